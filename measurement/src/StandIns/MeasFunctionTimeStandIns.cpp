#include "StandIns/MeasFunctionTimeStandIns.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CAsciiRemRecordingFolderStructureHandler StandIn::AsciiRemRecordingFolderStructureHandler;
CSohStreamDataTickHandler StandIn::SohStreamDataTickHandler;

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

bool CSohStreamDataTickHandler::isStreamTick(uint32_t u32PackedTime)
{
    const auto minuteOf = [](uint32_t u32Time) { return (u32Time >> 8) & 0xFFu; };
    if (m_bFirst)
    {
        m_bFirst = false;
        m_u32LastTime = u32PackedTime;
        return false;
    }
    if (minuteOf(u32PackedTime) == minuteOf(m_u32LastTime))
        return false;
    m_u32LastTime = u32PackedTime;
    return true;
}

void CSohStreamDataTickHandler::onStreamTick()
{
    ZEL_LOG(DEBUG, "CSohStreamDataTickHandler::onStreamTick stand-in");
}
}  // namespace Qor_Engine
