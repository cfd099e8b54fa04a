#pragma once
// The XLR input's phantom-power switch (GPIO 46). Phantom power is off from
// the program's start until the sensor data thread switches it on; that
// thread alone switches it, the phantom detection thread reads the flag.

#include "onewire/GPIO.h"

#include <atomic>

namespace Qor_Engine
{
class PhantomPowerCtl
{
public:
    static constexpr int PHANTOM_POWER_GPIO = 46;
    // The supply needs this long after the pin goes high before a present
    // microphone draws its current.
    static constexpr unsigned ENABLE_SETTLE_MS = 100;

    // On: pin 1, wait, then the flag. Off: the flag first, then pin 0, so
    // that the detection never takes the falling supply for a microphone
    // that went away.
    static void enablePhantomPower(bool bEnable);
    // The flag from the pin, once at the sensor data thread's start.
    static void pinControlSetup();
    static bool readPhantomPowerState();

    static GPIO& m_ctrl_gpio();
    static std::atomic<bool> m_bPhantomPowerEnabled;
};
}  // namespace Qor_Engine
