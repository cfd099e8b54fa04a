/*
 * Reads both clocks from the system's time stamps until SetClocks swaps either one; each pointer
 * is replaced separately.
 */
#include "DSP/PostProc/PostProcClock.h"

#include "time/TimeStamp.h"

namespace Qor_Engine
{
// Both pointers are constant-initialised, so a constructor of another global object can already
// read the clocks.
std::atomic<CPostProcClock::FNow> CPostProcClock::s_fnUptimeMs{&CPostProcClock::systemUptimeMs};
std::atomic<CPostProcClock::FNow> CPostProcClock::s_fnWallMs{&CPostProcClock::systemWallMs};

uint64_t CPostProcClock::systemUptimeMs()
{
    return CTimeStamp::GetUpTimeInMs();
}

uint64_t CPostProcClock::systemWallMs()
{
    return CTimeStamp::GetEPTimeInMs();
}

void CPostProcClock::SetClocks(FNow fnUptimeMs, FNow fnWallMs)
{
    s_fnUptimeMs.store(fnUptimeMs != nullptr ? fnUptimeMs : &systemUptimeMs, std::memory_order_relaxed);
    s_fnWallMs.store(fnWallMs != nullptr ? fnWallMs : &systemWallMs, std::memory_order_relaxed);
}
}  // namespace Qor_Engine
