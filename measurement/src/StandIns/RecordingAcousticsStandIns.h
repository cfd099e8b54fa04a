#pragma once
// STAND-INS for what the measurement core calls of the recording and
// measurement files and of room and building acoustics before those are
// built (Core/Neighbours/RecordingAcousticsNeighbours.h). Each operation only
// logs at DEBUG that it was called ("<operation> stand-in"); replace each by
// the real class in the program's wiring and delete it here.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"

#include <cstdint>
#include <utility>

namespace Qor_Engine
{
// No time shift is collected yet, unless a test sets one.
class CAudioClockTimeShiftForSetup final : public CAudioClockTimeShiftItf
{
public:
    int32_t takeTimeShift() override { return std::exchange(m_i32Shift, 0); }
    int32_t m_i32Shift = 0;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CAudioClockTimeShiftForSetup AudioClockTimeShiftForSetup;
}  // namespace Qor_Engine::StandIn
