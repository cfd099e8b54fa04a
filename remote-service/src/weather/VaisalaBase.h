#pragma once
// What the two Vaisala drivers share: the configuration sequence for a
// logging interval, the capabilities found, the settings replies kept and
// the default values. The SDI-12 driver sends the extended commands ("0XWU")
// with "!" on the bus, the USB driver the plain ASCII ones ("0WU") with CR LF.

#include "Payloads/WeatherRecords.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class ZeVaisalaBase
{
public:
    enum ECapability : uint32_t
    {
        CAP_PTU = 0x1,
        CAP_PRECIPITATION = 0x2,
    };

    struct SIntervalAverageSpec
    {
        uint32_t u32IntervalMs;
        uint32_t u32UpdateS;   // update interval I
        uint32_t u32AverageS;  // averaging time A
    };
    static constexpr std::size_t INTERVAL_SPEC_N = 11;
    static const SIntervalAverageSpec m_IntervalAverageSpecs[INTERVAL_SPEC_N];
    // The first row whose interval is at least the one asked for; the 60000
    // row for anything longer than the table.
    static const SIntervalAverageSpec& intervalSpec(uint32_t u32IntervalMs);

    virtual ~ZeVaisalaBase() = default;

    uint32_t capabilities() const { return m_u32Capabilities; }
    const std::string& communicationSettings() const { return m_strCommSettings; }
    const std::string& windSettings() const { return m_strWindSettings; }
    const std::string& ptuSettings() const { return m_strPtuSettings; }
    const std::string& precipitationSettings() const { return m_strPrecipSettings; }

protected:
    // One command (address 0 form, without terminator) and the reply line.
    virtual std::string vaisalaQuery(const std::string& strCommand) = 0;
    // "0X" on SDI-12, "0" on USB.
    virtual const char* commandPrefix() const = 0;
    // The communication mode of step 2: "R" on SDI-12, "P" (polled) on USB.
    virtual const char* communicationMode() const = 0;
    // Sets m_u32Capabilities from the answers to "0R2" and "0R3".
    virtual void detectCapabilities() = 0;

    // The whole configuration for the interval, capability detection included.
    void setupSensor(uint32_t u32IntervalMs);

    // Wind, PTU and precipitation undefined, the units copied.
    void fillDefaultWeatherData(CSensorWeatherData::SData& entry) const;
    void fillListUnitsAndCapabilities(CWeatherSensorListEntry::SData& entry) const;

    uint32_t m_u32Capabilities = 0;
    std::string m_strCommSettings;
    std::string m_strWindSettings;
    std::string m_strPtuSettings;
    std::string m_strPrecipSettings;
    // All 0: the stations are configured metric.
    CWeatherSensorDataUnits::SData m_Units{};

private:
    std::string command(const char* pszBody) const;
    // A settings reply as stored: cut at its first CR.
    std::string settingsReply(const char* pszBody);
};
}  // namespace Qor_Engine
