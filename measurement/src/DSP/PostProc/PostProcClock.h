#pragma once
// The two clocks of the post-processing: the uptime that paces the passes,
// groups decays and ages cycles, and the wall clock of measurement and cycle
// start times. Tests set both by hand.

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CPostProcClock
{
public:
    using FNow = uint64_t (*)();

    // Milliseconds of the monotonic clock.
    static uint64_t UptimeMs() { return s_fnUptimeMs.load(std::memory_order_relaxed)(); }
    // Milliseconds since the Unix epoch.
    static uint64_t WallMs() { return s_fnWallMs.load(std::memory_order_relaxed)(); }

    // nullptr puts the system's clock back.
    static void SetClocks(FNow fnUptimeMs, FNow fnWallMs);

private:
    static uint64_t systemUptimeMs();
    static uint64_t systemWallMs();

    static std::atomic<FNow> s_fnUptimeMs;
    static std::atomic<FNow> s_fnWallMs;
};
}  // namespace Qor_Engine
