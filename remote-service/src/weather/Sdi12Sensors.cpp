/*
 * Turns SDI-12 replies into weather records and picks the driver for a transmitter from its
 * identification text. A driver sends its commands through the port with its own address;
 * queryGroup hands the reply to the parser, then to a translate callback, and folds the outcome
 * into one result code. The Vaisala driver reads wind first, then the groups whose capability bits
 * are set, and returns the worst result. Groups that could not be read carry undefined values, so
 * a failed query leaves no numbers of an earlier reading in them.
 */
#include "weather/Sdi12Sensors.h"

#include "ZelLog.h"
#include "weather/Sdi12Port.h"
#include "weather/SensorParser.h"

#include <new>

namespace Qor_Engine
{
ZeSdi12SensorBase::ZeSdi12SensorBase(ZeSdi12& port, unsigned uAddress, const std::string& strIdentification)
    : m_Port(port), m_uAddress(uAddress)
{
    // The stored text is cut to 63 characters, so getSerial can yield at most 40 of them. The
    // factory matches the uncut text.
    setIdentification(strIdentification);
}

std::string ZeSdi12SensorBase::getIdentification() const
{
    // substr throws when the offset lies past the end, hence the size test. "013VAISALA_WXT530"
    // gives "VAISALA_WXT530"; three characters or fewer give an empty string.
    return m_strIdentification.size() > IDENTIFICATION_OFFSET ? m_strIdentification.substr(IDENTIFICATION_OFFSET)
                                                              : std::string();
}

std::string ZeSdi12SensorBase::getSerial() const
{
    // A transmitter that answers a short identification has no serial
    // number in it; reading from the 24th character would run past its end.
    return m_strIdentification.size() > SERIAL_OFFSET ? m_strIdentification.substr(SERIAL_OFFSET) : std::string();
}

std::string ZeSdi12SensorBase::query(const std::string& strCommand)
{
    return m_Port.portQuery(strCommand, m_uAddress);
}

template <typename TTranslate>
ZeSensorBase::EQueryDataResult ZeSdi12SensorBase::queryGroup(const char* pszCommand, TTranslate translate)
{
    // The reply needs a name of its own: parsed keeps a pointer into its characters, so it has to
    // live until translate has run.
    const std::string strReply = query(pszCommand);
    if (strReply.empty())
        return QUERY_NO_ANSWER;
    ZeSensorParser::PARSED_ROW_DATA parsed;
    if (!ZeSensorParser::parseSdi12Response(strReply, parsed) || !translate(parsed))
        return QUERY_INCOMPLETE;
    return QUERY_OK;
}

bool ZeSdi12SensorVaisalaWXT530::initialSetup(uint32_t u32IntervalMs)
{
    setupSensor(u32IntervalMs);
    return true;
}

void ZeSdi12SensorVaisalaWXT530::detectCapabilities()
{
    // Cleared first, so that a repeated detection drops a group that no longer answers.
    m_u32Capabilities = 0;
    ZeSensorParser::PARSED_ROW_DATA parsed;
    // The first item is the address, so a second one means at least one value: "0" leaves the bit
    // clear, "0+21.5" sets it. Nothing but the item count may be read afterwards, because the
    // temporary reply that parsed points into is gone by then.
    if (ZeSensorParser::parseSdi12Response(query("0R2"), parsed) && parsed.uItems > 1)
        m_u32Capabilities |= CAP_PTU;
    if (ZeSensorParser::parseSdi12Response(query("0R3"), parsed) && parsed.uItems > 1)
        m_u32Capabilities |= CAP_PRECIPITATION;
    ZEL_LOG(DEBUG, "SDI-12 A%u: Vaisala extended capabilities = 0x%08X", m_uAddress,
            static_cast<unsigned>(m_u32Capabilities));
}

ZeSensorBase::EQueryDataResult ZeSdi12SensorVaisalaWXT530::queryWeatherData(CSensorWeatherData::SData& entry)
{
    entry.ExtCap = {};
    EQueryDataResult eResult = queryGroup("0R1", [&entry](const ZeSensorParser::PARSED_ROW_DATA& parsed) {
        return ZeSensorParser::translateSdi12Wind(parsed, entry.Wind.Values);
    });
    // The wind translation writes nothing unless all six values are good, so a failure would
    // otherwise leave the entry's old numbers in place.
    if (eResult != QUERY_OK)
        setWindUndefined(entry.Wind.Values);
    entry.Wind.Units = m_Units.Wind;

    if ((m_u32Capabilities & CAP_PTU) != 0)
    {
        // Set ahead of the query, as the translation overwrites the values on full success alone.
        // HasPtu is set even when the query fails: it tells that the station has the group, not
        // that the values are good.
        setPtuUndefined(entry.Ptu.Values);
        entry.Ptu.Units = m_Units.Ptu;
        entry.ExtCap.HasPtu = 1;
        // The larger result wins: wind read (0) with this group unanswered (2) gives
        // QUERY_NO_ANSWER for the whole entry.
        eResult = combine(eResult, queryGroup("0R2", [&entry](const ZeSensorParser::PARSED_ROW_DATA& parsed) {
                              return ZeSensorParser::translateSdi12Ptu(parsed, entry.Ptu.Values);
                          }));
    }
    if ((m_u32Capabilities & CAP_PRECIPITATION) != 0)
    {
        setPrecipitationUndefined(entry.Precipitation.Values);
        entry.Precipitation.Units = m_Units.Precipitation;
        entry.ExtCap.HasPrecipitation = 1;
        eResult = combine(eResult, queryGroup("0R3", [&entry](const ZeSensorParser::PARSED_ROW_DATA& parsed) {
                              return ZeSensorParser::translateSdi12Precipitation(parsed, entry.Precipitation.Values);
                          }));
    }
    return eResult;
}

void ZeSdi12SensorVaisalaWXT530::getSensorListData(CWeatherSensorListEntry::SData& entry) const
{
    entry.SensorType = getType();
    copySerial(entry, getSerial());
    fillListUnitsAndCapabilities(entry);
}

void ZeSdi12SensorVaisalaWXT530::getDefaultWeatherData(CSensorWeatherData::SData& entry) const
{
    fillDefaultWeatherData(entry);
}

ZeSensorBase::EQueryDataResult ZeSdi12SensorLcjCapteursCV7::queryWeatherData(CSensorWeatherData::SData& entry)
{
    entry.ExtCap = {};
    // Wind is this sensor's one group, asked with 0R0 but laid out like the Vaisala 0R1 reply, so
    // both drivers share the translation.
    const EQueryDataResult eResult = queryGroup("0R0", [&entry](const ZeSensorParser::PARSED_ROW_DATA& parsed) {
        return ZeSensorParser::translateSdi12Wind(parsed, entry.Wind.Values);
    });
    if (eResult != QUERY_OK)
        setWindUndefined(entry.Wind.Values);
    entry.Wind.Units = {};
    return eResult;
}

void ZeSdi12SensorLcjCapteursCV7::getSensorListData(CWeatherSensorListEntry::SData& entry) const
{
    entry.SensorType = getType();
    copySerial(entry, getSerial());
    entry.Units = {};
    entry.ExtCap = {};
}

void ZeSdi12SensorLcjCapteursCV7::getDefaultWeatherData(CSensorWeatherData::SData& entry) const
{
    // All three groups are filled, though a query of this sensor touches wind alone, so that no
    // group keeps numbers from an earlier use of the entry.
    setWindUndefined(entry.Wind.Values);
    setPtuUndefined(entry.Ptu.Values);
    setPrecipitationUndefined(entry.Precipitation.Values);
    entry.Wind.Units = {};
    entry.Ptu.Units = {};
    entry.Precipitation.Units = {};
}

std::unique_ptr<ZeSdi12SensorBase> ZeSdi12Fct::createSensorObject(const std::string& strIdentification,
                                                                  ZeSdi12& port, unsigned uAddress)
{
    if (strIdentification.empty())
    {
        ZEL_LOG(WARNING, "Attempt to create SDI-12 sensor device object without identification");
        return nullptr;
    }
    std::unique_ptr<ZeSdi12SensorBase> pSensor;
    // Searched anywhere in the text, because address and version stand before the vendor. Both
    // models share one driver; which groups a unit delivers is found by asking it in
    // detectCapabilities, not from its name.
    if (strIdentification.find("VAISALA_WMT530") != std::string::npos ||
        strIdentification.find("VAISALA_WXT530") != std::string::npos)
        pSensor.reset(new (std::nothrow) ZeSdi12SensorVaisalaWXT530(port, uAddress, strIdentification));
    else if (strIdentification.find("LCJ_CAPTCV7") != std::string::npos)
        pSensor.reset(new (std::nothrow) ZeSdi12SensorLcjCapteursCV7(port, uAddress, strIdentification));
    else
    {
        ZEL_LOG(WARNING, "Unknown sdi12 device, unable to create object: %s", strIdentification.c_str());
        return nullptr;
    }
    // The nothrow new gives null when memory runs out, so a caller gets null for an empty or
    // unknown identification and for a failed allocation alike, and has to test for it.
    if (pSensor)
        ZEL_LOG(INFO, "SDI-12 sensor device object created for %s", strIdentification.c_str());
    else
        ZEL_LOG(ERROR, "Failed to create SDI-12 sensor device object for %s", strIdentification.c_str());
    return pSensor;
}
}  // namespace Qor_Engine
