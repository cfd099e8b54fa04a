#pragma once
// The long waits of the weather-station drivers. The program keeps these
// values; tests and desktop runs shorten them before the threads start, so
// that a power-up or a 180 s readout period passes in a moment.

#include <chrono>

namespace Qor_Engine
{
struct SWeatherWaits
{
    // The SDI-12 sensors' start-up after the bus power comes on.
    std::chrono::milliseconds sdi12PowerUp{10000};
    // One second of the intermediate timers, whose periods count seconds.
    std::chrono::milliseconds timerTick{1000};
};
}  // namespace Qor_Engine
