#include "StandIns/CoreCollaboratorStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "ZelLog.h"


namespace Qor_Engine
{
CCoreStateOfHealthStandIn StandIn::CoreStateOfHealth;
CFileSwitchesFromParamMemory StandIn::FileSwitches;

bool CFileSwitchesFromParamMemory::isOn(uint32_t u32Bit) const
{
    // The range is tested first, as shifting a 32-bit value by 32 or more is undefined.
    return u32Bit < 32 && (ParamData.getValue(CParams::FILE_SWITCH) & (1u << u32Bit)) != 0;
}
}  // namespace Qor_Engine
