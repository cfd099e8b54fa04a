#pragma once
// STAND-INS for what a change of the measurement function and the display
// clock call of neighbours that are not built yet
// (Core/Neighbours/MeasFunctionTimeNeighbours.h). Each keeps the behaviour
// its callers rely on; an operation whose behaviour is not simple enough to
// keep only logs at DEBUG that it was called ("<operation> stand-in").
// Replace each by the real class in the program's wiring and delete it here.

#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"

#include <cstdint>

namespace Qor_Engine
{
class CSohStreamDataTickHandler final : public CSohStreamDataTickItf
{
public:
    // The first call only remembers the packed time; later calls are true
    // when its minute byte differs from the remembered one, which they then
    // remember.
    bool isStreamTick(uint32_t u32PackedTime) override;
    void onStreamTick() override;

private:
    uint32_t m_u32LastTime = 0;
    bool m_bFirst = true;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CSohStreamDataTickHandler SohStreamDataTickHandler;
}  // namespace Qor_Engine::StandIn
