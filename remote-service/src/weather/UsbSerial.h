#pragma once
// A weather station on a USB serial adapter. The adapters appear under
// "/dev_passthrough" with names that tell the station ("ttyUSB0_Vaisala_...",
// "ttyUSB1_LCJCapteurs_<serial>"); after a reconnect the same station may
// come back under another number, so a port that no longer opens is looked
// for again by the driver (recoverPathname).

#include "weather/SerialPort.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Qor_Engine
{
class ZeUsbSerial : public ZeSensorSerial
{
public:
    static constexpr const char* m_pszCmdTerm = "\r\n";
    static constexpr const char* m_weather_port_name_folder = "/dev_passthrough";
    static constexpr const char* m_weather_port_name_prefixA = "ttyUSB";
    static constexpr unsigned QUERY_TIMEOUT_MS = 1000;

    ZeUsbSerial();

    // Remembers the path and the result.
    bool openPort(const std::string& strPath) override;
    // Open at once when open; otherwise opens the known path, and when that
    // path is gone, the one recoverPathname finds. The result is remembered.
    virtual bool reopenPort();
    virtual bool initialSetup(uint32_t /*u32IntervalMs*/) { return true; }
    virtual bool isSensorAvailable() const { return false; }
    // portWriteCmd, then one line within QUERY_TIMEOUT_MS (empty when none).
    virtual std::string portQuery(const std::string& strCommand, unsigned uAddress);
    // The command with a leading "0" replaced by the address digit, then CR LF.
    virtual bool portWriteCmd(const std::string& strCommand, unsigned uAddress);
    // The station's new path after its node was renamed; empty when none.
    virtual std::string recoverPathname() { return {}; }
    // Runs after a re-open that follows a failed open.
    virtual void onReopenedPortRecovery() {}

    const std::string& devicePath() const { return m_strDevicePath; }
    bool lastOpenSucceeded() const { return m_bLastOpenOk; }

    // "<prefix><one character><infix>...": the names the adapters get.
    static bool isStationNode(std::string_view name, std::string_view prefix, std::string_view infix);
    // The instrument path of the first entry of "/dev_passthrough" (sorted,
    // folders left out) that the test accepts; empty when there is none.
    static std::string findStationNode(const std::function<bool(std::string_view name)>& accept);

protected:
    void forgetDevicePath() { m_strDevicePath.clear(); }

private:
    std::string m_strDevicePath;
    bool m_bLastOpenOk = false;
};
}  // namespace Qor_Engine
