/*
 * Holds helpers the drivers share: bounded copies of identification and serial text, and fillers
 * that mark a group's readings undefined.
 */
#include "weather/SensorBase.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
void ZeSensorBase::setIdentification(const std::string& strIdentification)
{
    m_strIdentification = strIdentification.substr(0, IDENTIFICATION_SIZE - 1);
}

void ZeSensorBase::copySerial(CWeatherSensorListEntry::SData& entry, const std::string& strSerial)
{
    // Clearing the whole field and keeping one byte back leaves the text terminated, with no
    // remains of a longer serial.
    std::memset(entry.SerialNumber, 0, sizeof(entry.SerialNumber));
    const std::size_t length = std::min(strSerial.size(), sizeof(entry.SerialNumber) - 1);
    std::memcpy(entry.SerialNumber, strSerial.data(), length);
}

void setWindUndefined(CWeatherWindDataValues::SData& wind)
{
    // The undefined float is -0.0f, which compares equal to a measured 0.0; its sign bit tells
    // them apart.
    wind.SpeedMin = wind.SpeedAvg = wind.SpeedMax = WEATHER_UNDEF_FLOAT;
    wind.DirectionMin = wind.DirectionAvg = wind.DirectionMax = WEATHER_UNDEF_DIRECTION;
}

void setPtuUndefined(CWeatherPtuDataValues::SData& ptu)
{
    ptu.Temperature = ptu.RelHumidity = ptu.AirPressure = WEATHER_UNDEF_FLOAT;
}

void setPrecipitationUndefined(CWeatherPrecipitationDataValues::SData& precipitation)
{
    precipitation.RainIntensity = precipitation.HailIntensity = WEATHER_UNDEF_FLOAT;
}
}  // namespace Qor_Engine
