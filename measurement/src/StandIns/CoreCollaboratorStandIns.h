#pragma once
// STAND-INS for the parts of the measurement core that the core thread, the
// handler base, the parameter memory and the set-up handlers call but that
// are not built yet (Core/Neighbours/CoreCollaborators.h). Each keeps the
// least behaviour that keeps the program sound without it (no measurement
// ever runs, no backup export or configuration load is ever open, start-up
// steps do nothing). Replace each by its real class in the program's wiring
// and delete it here.

#include "Core/Neighbours/CoreCollaborators.h"
#include "ValueSets/MeasFunction.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
// The state of health of the core: the record stays as it came (zeroed).
class CCoreStateOfHealthStandIn final : public CCoreStateOfHealthItf
{
public:
    void fillRecordingData(CRecordingStateOfHealthData::SData& /*record*/) override {}
};

// The measurement program reads the switches from its parameter memory only.
class CFileSwitchesFromParamMemory final : public CFileSwitchesItf
{
public:
    bool isOn(uint32_t u32Bit) const override;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CCoreStateOfHealthStandIn CoreStateOfHealth;
extern CFileSwitchesFromParamMemory FileSwitches;
}  // namespace Qor_Engine::StandIn
