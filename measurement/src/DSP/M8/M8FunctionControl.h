#pragma once
// The M8 connector's two configurable pins as the audio codec and the
// connector lines see them: pin 2 carries SDI-12 or a digital audio output,
// pin 4 the one-wire bus, a digital audio input or a pulse-per-second input.
// Set through mixer controls and GPIO line 137.
//
// Signal-processing thread only, from Reset() on (the capture is open then).

#include "ValueSets/WeatherAccessoryIo.h"
#include "onewire/GPIO.h"

#include <chrono>

namespace Qor_Engine
{
class CM8FunctionControl
{
public:
    static constexpr int SPDIF_OUT_GPIO = 137;

    CM8FunctionControl();

    // Pin 2 to SDI-12, pin 4 to one-wire; from now on the pins follow
    // their settings.
    void Reset();
    bool IsReady() const { return m_bReady; }
    void M8Pin2Set(CM8DigiIoPin2::Enum eValue);
    void M8Pin4Set(CM8Pin4::Enum eValue);
    // Tests: as before Reset.
    void SetNotReady() { m_bReady = false; }
    void SetPpsWait(std::chrono::milliseconds wait) { m_PpsWait = wait; }

private:
    GPIO m_Gpio;
    bool m_bReady = false;
    std::chrono::milliseconds m_PpsWait{100};
};
extern CM8FunctionControl M8FunctionControl;

// The internal pin-4 function of a setting: production while file switch 2
// ("BattPackProduction.txt") is on.
namespace M8Conversions
{
CM8Pin4::Enum convert(CM8DigiIoPin4::Enum eSetting);
}
}  // namespace Qor_Engine
