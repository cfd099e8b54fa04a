#pragma once
// STAND-IN for the sound insulation's visible series position, which is not
// built yet: it keeps the last position it was given and logs it at DEBUG.
// Delete this file and its .cpp when the sound-insulation core lands.

#include "Core/Neighbours/SiVisibleSeriesPosition.h"

namespace Qor_Engine::StandIn
{
class CSiVisibleSeriesPosition final : public CSiVisibleSeriesPositionItf
{
public:
    void set(uint32_t u32Position) override;
    uint32_t get() const override { return m_u32Last; }
    uint32_t m_u32Last = 0;
    unsigned m_u32Calls = 0;
};
extern CSiVisibleSeriesPosition SiVisibleSeriesPosition;
}  // namespace Qor_Engine::StandIn
