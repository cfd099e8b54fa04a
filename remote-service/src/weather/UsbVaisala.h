#pragma once
// A Vaisala weather transmitter on a USB serial adapter ("ttyUSB<n>_Vaisala_..."
// or "ttyACM<n>_Vaisala_..."), polled in Vaisala's ASCII protocol at 19200 8N1.
// Used by the weather thread only; the port is opened for each set-up and
// query and closed after it.

#include "weather/SensorBase.h"
#include "weather/VaisalaBase.h"

#include <string>

namespace Qor_Engine
{
class ZeUsbVaisala : public ZeUsbSensorBase, public ZeVaisalaBase
{
public:
    static constexpr const char* m_weather_port_name_prefixACM = "ttyACM";
    static constexpr const char* m_weather_port_name_infix = "_Vaisala_";

    // Finds the adapter and opens it; false (logged) when there is none or
    // it does not open.
    bool openPort();
    using ZeUsbSensorBase::openPort;

    // Asks the serial number ("0XF"); a station that answers nothing is not
    // set up. Then the configuration for the interval.
    bool initialSetup(uint32_t u32IntervalMs) override;
    // The configuration again, for a new interval.
    void reinitSetup(uint32_t u32IntervalMs);
    // Set up and an adapter found.
    bool isSensorAvailable() const override;

    std::string getSerial() const override { return m_strSerial; }
    CWeatherSensorType::Enum getType() const override { return CWeatherSensorType::VAISALA; }
    // QUERY_OK when every group asked for was read, else QUERY_INCOMPLETE.
    EQueryDataResult queryWeatherData(CSensorWeatherData::SData& entry) override;
    void getSensorListData(CWeatherSensorListEntry::SData& entry) const override;
    void getDefaultWeatherData(CSensorWeatherData::SData& entry) const override;

protected:
    std::string vaisalaQuery(const std::string& strCommand) override { return portQuery(strCommand, 0); }
    const char* commandPrefix() const override { return "0"; }
    const char* communicationMode() const override { return "P"; }
    void detectCapabilities() override;

private:
    std::string m_strSerial;
    bool m_bAvailable = false;
};
}  // namespace Qor_Engine
