/*
 * Configures a Vaisala station for a logging interval with a fixed sequence of text commands, and
 * fills default records and list entries from what was found. The interval asked for is mapped to
 * a table row, whose seconds go into the wind command. The derived driver supplies the transport,
 * the address prefix, the communication mode and the capability check. The capability bits decide
 * which further commands are sent and later which flags a list entry shows, so setup has to run
 * before those flags mean anything.
 */
#include "weather/VaisalaBase.h"

#include "weather/SensorBase.h"

#include <cstdio>

namespace Qor_Engine
{
// Rows must stay in ascending order of interval, as the lookup takes the first one that is long
// enough, and the 60000 row must stay at index 5, which the fallback uses.
const ZeVaisalaBase::SIntervalAverageSpec ZeVaisalaBase::m_IntervalAverageSpecs[INTERVAL_SPEC_N] = {
    {1000, 1, 1},       {5000, 1, 5},       {10000, 1, 10},     {15000, 2, 15},
    {30000, 5, 30},     {60000, 5, 60},     {300000, 30, 300},  {600000, 60, 600},
    {900000, 90, 900},  {1800000, 180, 1800}, {3600000, 360, 3600},
};

const ZeVaisalaBase::SIntervalAverageSpec& ZeVaisalaBase::intervalSpec(uint32_t u32IntervalMs)
{
    // 20000 ms passes over the 15000 row and gets the 30000 one, so I=5 and A=30; 0 gets the first
    // row.
    for (const SIntervalAverageSpec& spec : m_IntervalAverageSpecs)
        if (spec.u32IntervalMs >= u32IntervalMs)
            return spec;
    return m_IntervalAverageSpecs[5];
}

std::string ZeVaisalaBase::command(const char* pszBody) const
{
    return std::string(commandPrefix()) + pszBody;
}

std::string ZeVaisalaBase::settingsReply(const char* pszBody)
{
    std::string strReply = vaisalaQuery(command(pszBody));
    ZeSensorSerial::removeTrailingCRLF(strReply);
    return strReply;
}

void ZeVaisalaBase::setupSensor(uint32_t u32IntervalMs)
{
    const SIntervalAverageSpec& spec = intervalSpec(u32IntervalMs);
    char szInterval[64];
    std::snprintf(szInterval, sizeof(szInterval), "WU,I=%u,A=%u,G=1,F=4", static_cast<unsigned>(spec.u32UpdateS),
                  static_cast<unsigned>(spec.u32AverageS));

    vaisalaQuery(command("XU"));
    // The temporary string behind c_str() lives until the whole statement ends, so the pointer is
    // good for the call.
    vaisalaQuery(command((std::string("XU,M=") + communicationMode() + ",I=0").c_str()));
    m_strCommSettings = settingsReply("XU");
    vaisalaQuery(command("WU"));
    vaisalaQuery(command("WU,R=1111110001001000"));
    vaisalaQuery(command(szInterval));
    vaisalaQuery(command("WU,U=M"));
    m_Units = {};
    m_strWindSettings = settingsReply("WU");

    // Has to come before the two checks below, which read the bits it sets.
    detectCapabilities();

    if ((m_u32Capabilities & CAP_PTU) != 0)
    {
        for (const char* pszBody : {"TU", "TU,R=1101000011010000", "TU,I=5", "TU,P=H,T=C"})
            vaisalaQuery(command(pszBody));
        m_strPtuSettings = settingsReply("TU");
    }
    if ((m_u32Capabilities & CAP_PRECIPITATION) != 0)
    {
        for (const char* pszBody : {"RU", "RU,R=1111110010000000,M=T,Z=A", "RU,I=5", "RU,U=M,S=M"})
            vaisalaQuery(command(pszBody));
        m_strPrecipSettings = settingsReply("RU");
    }
}

void ZeVaisalaBase::fillDefaultWeatherData(CSensorWeatherData::SData& entry) const
{
    setWindUndefined(entry.Wind.Values);
    setPtuUndefined(entry.Ptu.Values);
    setPrecipitationUndefined(entry.Precipitation.Values);
    entry.Wind.Units = m_Units.Wind;
    entry.Ptu.Units = m_Units.Ptu;
    entry.Precipitation.Units = m_Units.Precipitation;
}

void ZeVaisalaBase::fillListUnitsAndCapabilities(CWeatherSensorListEntry::SData& entry) const
{
    entry.Units = m_Units;
    entry.ExtCap.HasPtu = (m_u32Capabilities & CAP_PTU) != 0 ? 1 : 0;
    entry.ExtCap.HasPrecipitation = (m_u32Capabilities & CAP_PRECIPITATION) != 0 ? 1 : 0;
}
}  // namespace Qor_Engine
