/*
 * Sends commands to the bus, reads the one-line replies and controls the bus power. Construction
 * drives the power line high and notes the time, which powerupSdi12 later uses to wait only for
 * what is left of the power-up time. A query returns an empty string both when the write fails and
 * when no line arrives.
 */
#include "weather/Sdi12Port.h"

#include "ZelLog.h"

#include <thread>

namespace Qor_Engine
{
ZeSdi12::ZeSdi12()
    : m_PowerLine(POWER_GPIO, GPIO::OUTPUT, GPIO::HIGH, GPIO::STD_ROOT_PATH),
      m_PowerOnTime(std::chrono::steady_clock::now())
{
    setBaudRate(1200);
    setDataBits(7);
    setParity(PARITY_EVEN);
    setStopBits(1);
}

bool ZeSdi12::openPort()
{
    const bool bOpen = ZeSensorSerial::openPort(m_weather_port_name);
    if (!bOpen)
        ZEL_LOG(ERROR, "SDI-12: failed to open port (%u)", static_cast<unsigned>(lastError()));
    return bOpen;
}

bool ZeSdi12::portWriteCmd(const std::string& strCommand, unsigned uAddress)
{
    std::string strOut = strCommand;
    // "0I" for address 1 goes out as "1I!". An empty command has no character to replace and sends
    // the terminator alone.
    if (!strOut.empty())
        strOut[0] = static_cast<char>('0' + uAddress % 10);
    strOut += m_pszCmdTerm;
    clear(CLEAR_INPUT);
    // A partial write counts as a failure, and portQuery then returns without waiting for a reply.
    return portWrite(strOut.data(), strOut.size()) == static_cast<long>(strOut.size());
}

std::string ZeSdi12::portQuery(const std::string& strCommand, unsigned uAddress)
{
    if (!portWriteCmd(strCommand, uAddress))
        return {};
    return portReadLine(QUERY_TIMEOUT_MS);
}

bool ZeSdi12::enableSdi12Pwr(bool bOn)
{
    const bool bDone = m_PowerLine.setValue(bOn ? GPIO::HIGH : GPIO::LOW);
    // The warning appears once per object, but the result still reports each failure.
    if (!bDone && !m_bPowerWarned)
        ZEL_LOG(WARNING, "SDI-12: failed to switch the bus power %s (GPIO %d)", bOn ? "on" : "off", POWER_GPIO);
    m_bPowerWarned = m_bPowerWarned || !bDone;
    return bDone;
}

bool ZeSdi12::getSdi12PwrState() const
{
    return m_PowerLine.getValue() == GPIO::HIGH;
}

void ZeSdi12::powerupSdi12()
{
    // True only for the first call. If construction was 4 s ago and the wait is 10 s, about 6000
    // ms remain.
    if (m_bJustPowered)
    {
        m_bJustPowered = false;
        // Rounded up: a wait cut to whole milliseconds must not end early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(m_PowerOnTime + m_PowerUpWait - std::chrono::steady_clock::now());
        m_Stop.wait(left.count());
        return;
    }
    // Power that is already on is taken as settled, so repeated scans do not wait again.
    if (getSdi12PwrState())
        return;
    enableSdi12Pwr(true);
    m_Stop.wait(m_PowerUpWait.count());
}
}  // namespace Qor_Engine
