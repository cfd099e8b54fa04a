// STAND-IN: see Rt60LevelDiffStandIn.h.

#include "StandIns/Rt60LevelDiffStandIn.h"

#include "ZelLog.h"

namespace Qor_Engine
{
CLevelDiffHandler Rt60LevelDiffHandler;

// Keeps no state: bSelect only reaches the log line, as 1 or 0, so both values act alike.
void CLevelDiffHandler::updateDashAndBarSelection(bool bSelect)
{
    ZEL_LOG(DEBUG, "Rt60LevelDiffHandler stand-in: updateDashAndBarSelection(%d)", bSelect ? 1 : 0);
}
}  // namespace Qor_Engine
