/*
 * Polls the transmitter one group at a time: each command gets one reply line, which
 * ZeSensorParser splits and then translates into values. Opening finds the node, and the set-up
 * then needs that open port to ask for the serial number. The capability bits found by probing
 * decide which groups a query asks for besides wind, which is always read.
 */
#include "weather/UsbVaisala.h"

#include "ZelLog.h"
#include "weather/SensorParser.h"

#include <cstring>

namespace Qor_Engine
{
bool ZeUsbVaisala::openPort()
{
    const std::string strPath = findStationNode([](std::string_view name) {
        return isStationNode(name, m_weather_port_name_prefixA, m_weather_port_name_infix) ||
               isStationNode(name, m_weather_port_name_prefixACM, m_weather_port_name_infix);
    });
    // Not found or not opened at set-up: not listed, whatever an earlier
    // set-up found.
    m_bAvailable = false;
    if (strPath.empty())
    {
        // Without a path, reopenPort cannot go back to the node of an earlier set-up.
        forgetDevicePath();
        ZEL_LOG(DEBUG, "No Vaisala USB device found");
        return false;
    }
    if (!openPort(strPath))
    {
        const int iErr = lastError();
        ZEL_LOG(ERROR, "Open Vaisala USB port %s failed (%d : %s)", strPath.c_str(), iErr, std::strerror(iErr));
        return false;
    }
    return true;
}

bool ZeUsbVaisala::initialSetup(uint32_t u32IntervalMs)
{
    m_bAvailable = false;
    // The reply also serves as the sign of life: none within the query timeout ends the set-up.
    // One that cannot be parsed does not; the serial number is then empty.
    const std::string strReply = portQuery("0XF", 0);
    if (strReply.empty())
        return false;
    ZeSensorParser::PARSED_ROW_DATA parsed;
    m_strSerial = ZeSensorParser::parseParamResponse(strReply, parsed) ? ZeSensorParser::translateFactorySerial(parsed)
                                                                         : std::string();
    setupSensor(u32IntervalMs);
    m_bAvailable = true;
    return true;
}

void ZeUsbVaisala::reinitSetup(uint32_t u32IntervalMs)
{
    setupSensor(u32IntervalMs);
}

bool ZeUsbVaisala::isSensorAvailable() const
{
    return m_bAvailable && !devicePath().empty();
}

void ZeUsbVaisala::detectCapabilities()
{
    // Cleared first, so a group that no longer answers loses its bit.
    m_u32Capabilities = 0;
    ZeSensorParser::PARSED_ROW_DATA parsed;
    // The first row is looked at only after a successful parse. It needs at least three items: a
    // reply with two sets no bit, and queries then skip the group.
    if (ZeSensorParser::parseParamResponse(portQuery("0R2", 0), parsed) && parsed.aRows[0].u16Items > 2)
        m_u32Capabilities |= CAP_PTU;
    if (ZeSensorParser::parseParamResponse(portQuery("0R3", 0), parsed) && parsed.aRows[0].u16Items > 2)
        m_u32Capabilities |= CAP_PRECIPITATION;
    ZEL_LOG(DEBUG, "USB Vaisala extended capabilities = 0x%08X", static_cast<unsigned>(m_u32Capabilities));
}

ZeSensorBase::EQueryDataResult ZeUsbVaisala::queryWeatherData(CSensorWeatherData::SData& entry)
{
    entry.ExtCap = {};
    bool bAllRead = true;
    ZeSensorParser::PARSED_ROW_DATA parsed;

    // A reply without the group asked for has not delivered its values.
    std::string strReply = portQuery("0R1", 0);
    // Translation runs only on a reply that parsed. The wind values are set undefined after a
    // failure, so anything a failed translation wrote is overwritten.
    if (!ZeSensorParser::parseParamResponse(strReply, parsed) ||
        ZeSensorParser::translateWindGroup(parsed, entry.Wind.Values) != ZeSensorParser::GROUP_TRANSLATED)
    {
        setWindUndefined(entry.Wind.Values);
        bAllRead = false;
    }
    entry.Wind.Units = m_Units.Wind;

    // Set undefined before the capability test, so that a station without this group, or one that
    // does not reply, leaves no old values in the entry.
    setPtuUndefined(entry.Ptu.Values);
    entry.Ptu.Units = m_Units.Ptu;
    if ((m_u32Capabilities & CAP_PTU) != 0)
    {
        // Tells that the station has the group, not that this reading worked. With wind read but
        // no reply to "0R2", the flag is 1, the PTU values stay undefined and the result is
        // QUERY_INCOMPLETE.
        entry.ExtCap.HasPtu = 1;
        strReply = portQuery("0R2", 0);
        if (!ZeSensorParser::parseParamResponse(strReply, parsed) ||
            ZeSensorParser::translatePtuGroup(parsed, ZeSensorParser::METRIC_LETTERS, entry.Ptu.Values) !=
                ZeSensorParser::GROUP_TRANSLATED)
            bAllRead = false;
    }

    setPrecipitationUndefined(entry.Precipitation.Values);
    entry.Precipitation.Units = m_Units.Precipitation;
    if ((m_u32Capabilities & CAP_PRECIPITATION) != 0)
    {
        entry.ExtCap.HasPrecipitation = 1;
        strReply = portQuery("0R3", 0);
        if (!ZeSensorParser::parseParamResponse(strReply, parsed) ||
            ZeSensorParser::translatePrecipitationGroup(parsed, ZeSensorParser::METRIC_LETTERS,
                                                        entry.Precipitation.Values) != ZeSensorParser::GROUP_TRANSLATED)
            bAllRead = false;
    }
    // A group without its capability bit was not asked for and does not make the result
    // incomplete.
    return bAllRead ? QUERY_OK : QUERY_INCOMPLETE;
}

void ZeUsbVaisala::getSensorListData(CWeatherSensorListEntry::SData& entry) const
{
    entry.SensorType = getType();
    entry.Descr = {CWeatherSensorInterface::USB, 0};
    // Empty when the reply to "0XF" could not be parsed at set-up.
    copySerial(entry, m_strSerial);
    fillListUnitsAndCapabilities(entry);
}

void ZeUsbVaisala::getDefaultWeatherData(CSensorWeatherData::SData& entry) const
{
    fillDefaultWeatherData(entry);
}
}  // namespace Qor_Engine
