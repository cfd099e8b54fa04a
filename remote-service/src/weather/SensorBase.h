#pragma once
// What every weather-station driver offers the weather data manager and the
// SDI-12 bus manager: its set-up for a logging interval, its list entry and
// one reading per query.

#include "Payloads/WeatherRecords.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "weather/UsbSerial.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
// The unit system the stations are configured for. The service has no
// setting that changes it, so every station is configured metric and all
// unit fields of the records are 0.
class ZeSensorSystemData
{
public:
    CUnitSystem::Enum unitSystem() const { return m_eUnitSystem; }

protected:
    CUnitSystem::Enum m_eUnitSystem = CUnitSystem::SYSTEM_0;
};

class ZeSensorBase : public ZeSensorSystemData
{
public:
    // Ordered: two results of one query combine to the larger.
    enum EQueryDataResult : uint32_t
    {
        QUERY_OK = 0,          // every value read
        QUERY_INCOMPLETE = 1,  // the sensor answered, not every value could be read
        QUERY_NO_ANSWER = 2,
        QUERY_DEFAULTS = 3,    // no query made, defaults given
    };
    static EQueryDataResult combine(EQueryDataResult a, EQueryDataResult b) { return a > b ? a : b; }

    static constexpr std::size_t IDENTIFICATION_SIZE = 64;  // at most 63 characters

    virtual ~ZeSensorBase() = default;

    virtual bool initialSetup(uint32_t /*u32IntervalMs*/) { return true; }
    virtual std::string getIdentification() const { return m_strIdentification; }
    virtual std::string getSerial() const = 0;
    virtual CWeatherSensorType::Enum getType() const = 0;
    virtual EQueryDataResult queryWeatherData(CSensorWeatherData::SData& entry) = 0;
    virtual void getSensorListData(CWeatherSensorListEntry::SData& entry) const = 0;
    virtual void getDefaultWeatherData(CSensorWeatherData::SData& entry) const = 0;

protected:
    // Cut to IDENTIFICATION_SIZE - 1 characters.
    void setIdentification(const std::string& strIdentification);
    // The serial number into a list entry, at most 31 characters.
    static void copySerial(CWeatherSensorListEntry::SData& entry, const std::string& strSerial);

    std::string m_strIdentification;
};

// A station on a USB serial adapter.
class ZeUsbSensorBase : public ZeUsbSerial, public ZeSensorBase
{
public:
    bool initialSetup(uint32_t /*u32IntervalMs*/) override { return true; }
    // The station as the sensor-list log names it; empty by default.
    virtual std::string getLogSensorString() const { return {}; }
};

// The undefined values of the records.
constexpr float WEATHER_UNDEF_FLOAT = -0.0f;
constexpr int32_t WEATHER_UNDEF_DIRECTION = CWeatherWindDataValues::DIRECTION_UNDEFINED;

void setWindUndefined(CWeatherWindDataValues::SData& wind);
void setPtuUndefined(CWeatherPtuDataValues::SData& ptu);
void setPrecipitationUndefined(CWeatherPrecipitationDataValues::SData& precipitation);
}  // namespace Qor_Engine
