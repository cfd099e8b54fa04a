#include "StandIns/MeasFunctionTimeStandIns.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CAsciiRemRecordingFolderStructureHandler StandIn::AsciiRemRecordingFolderStructureHandler;

uint32_t CAsciiRemRecordingFolderStructureHandler::getValue()
{
    return isMeasFunctionActive(CMeasFunction::SLM) ? ParamData.getValue(CParams::SLM_RECORDING_FOLDER_STRUCTURE) : 0;
}

void CAsciiRemRecordingFolderStructureHandler::updateGlobalState()
{
    constexpr uint32_t kNoiseMonitoring = 1;
    if (getValue() == kNoiseMonitoring)
        GlobalStateA.setBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    else
        GlobalStateA.clearBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    GlobalStateA.publish();
}
}  // namespace Qor_Engine
