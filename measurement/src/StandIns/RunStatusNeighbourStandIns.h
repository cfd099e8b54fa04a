#pragma once
// STAND-INS for what the run-status manager, the silent stop and the start-up
// measurement resume call of neighbours that are not built yet
// (Core/Neighbours/RunStatusNeighbours.h). Each keeps the least behaviour
// that keeps a measurement's run sound without it; an operation without
// behaviour of its own logs at DEBUG that it was called ("<operation>
// stand-in"). Replace each by its real class in the program's wiring and
// delete it here.
//
// Core thread only.

#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Popups/PopupManager.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
// The loaded start and elapsed time are kept for the tests, shown nowhere.
class CLoadedMeasurementTime final : public CLoadedMeasurementTimeItf
{
public:
    void setLoadedStartTime(int64_t i64Ms) override { m_i64StartMs = i64Ms; }
    void setLoadedElapsedTime(uint32_t u32Ms) override { m_u32ElapsedMs = u32Ms; }
    int64_t m_i64StartMs = 0;
    uint32_t m_u32ElapsedMs = 0x7FFFFFFF;
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CLoadedMeasurementTime LoadedMeasurementTime;
}  // namespace Qor_Engine::StandIn
