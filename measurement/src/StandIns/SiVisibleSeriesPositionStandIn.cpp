// STAND-IN: see SiVisibleSeriesPositionStandIn.h.

#include "StandIns/SiVisibleSeriesPositionStandIn.h"

#include "ZelLog.h"

namespace Qor_Engine::StandIn
{
CSiVisibleSeriesPosition SiVisibleSeriesPosition;

// Repeats count too: set(3) called twice leaves m_u32Last at 3 and raises m_u32Calls by 2.
void CSiVisibleSeriesPosition::set(uint32_t u32Position)
{
    m_u32Last = u32Position;
    ++m_u32Calls;
    ZEL_LOG(DEBUG, "SiVisibleSeriesPosition stand-in: set(%u)", u32Position);
}
}  // namespace Qor_Engine::StandIn
