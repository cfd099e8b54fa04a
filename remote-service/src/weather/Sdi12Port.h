#pragma once
// The SDI-12 connector: a serial device at 1200 baud 7E1 and the GPIO line
// that powers the bus. Used by the SDI-12 thread only.

#include "onewire/GPIO.h"
#include "pevent/Event.h"
#include "weather/SerialPort.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class ZeSdi12 : public ZeSensorSerial
{
public:
    static constexpr const char* m_weather_port_name = "/dev_passthrough/ttysdi12mxc4";
    static constexpr const char* m_pszCmdTerm = "!";
    static constexpr int POWER_GPIO = 137;
    static constexpr unsigned QUERY_TIMEOUT_MS = 1000;
    // The sensors need this long after the bus power comes on.
    static constexpr std::chrono::milliseconds POWER_UP_WAIT{10000};

    // Switches the bus power on and notes the time.
    ZeSdi12();

    bool openPort();
    using ZeSensorSerial::openPort;
    // The command with its first character replaced by the address digit,
    // then "!"; the input is flushed first, so a late reply to an earlier
    // command is never read as the answer to this one.
    bool portWriteCmd(const std::string& strCommand, unsigned uAddress);
    // portWriteCmd, then one line within QUERY_TIMEOUT_MS; empty when none.
    std::string portQuery(const std::string& strCommand, unsigned uAddress);

    // Before every scan: the first time waits until the power-up wait has
    // passed since construction; later, switches a bus power that is off on
    // and waits the whole power-up wait.
    void powerupSdi12();
    bool enableSdi12Pwr(bool bOn);
    // Any thread: the program stops; a power-up wait ends at once, and so
    // does every later one.
    void stopWaiting() { m_Stop.set(); }
    bool getSdi12PwrState() const;

    // Tests and desktop runs: a shorter power-up wait (before the first scan).
    void setPowerUpWait(std::chrono::milliseconds wait) { m_PowerUpWait = wait; }

private:
    GPIO m_PowerLine;
    std::chrono::steady_clock::time_point m_PowerOnTime;
    bool m_bJustPowered = true;
    bool m_bPowerWarned = false;  // a desktop has no such line: say so once
    std::chrono::milliseconds m_PowerUpWait = POWER_UP_WAIT;
    CEvent m_Stop{false};
};
}  // namespace Qor_Engine
