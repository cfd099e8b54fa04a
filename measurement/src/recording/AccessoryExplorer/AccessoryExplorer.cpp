/*
 * Lists the connected accessories and sends the core pages of that list and a detailed view of one
 * selected entry. The list is rebuilt from the stored health, weather and keypad data when a
 * client asks for it or a scan finishes; scrolling only sends another page of the list as it
 * stands. Selecting an item stores its list index and opens the view, which ticks and incoming
 * data then redraw until it is closed. Weather scans, measurement open and close messages and data
 * requests are held back while logging runs. Everything leaves through m_pCore, and without a core
 * nothing is sent.
 */
#include "recording/AccessoryExplorer/AccessoryExplorer.h"

#include "ValueSets/Units.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"
#include "threads/ThreadCommItf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// These are the bits of negative zero, which compares equal to 0.0f, so the mark can only be told
// from a measured zero by its bits.
constexpr uint32_t UNDEFINED_FLOAT_BITS = 0x80000000u;
constexpr int32_t UNDEFINED_INT = 0x7FFFFFFF;
constexpr unsigned SHOWN_ENTRIES = CAccessoryExplorerEntriesList::ROWS;
// Not zero, so clearing a row with memset is not enough; preInitializeDetailedDeviceInfo() has to
// write this value into each row.
constexpr uint32_t SCALE_NONE = 4;
constexpr uint32_t SCALE_MILLI = 3;

// Both tables are indexed by the number of decimals, 0 to 3, and must keep the same length as the
// clamp in value2str().
const char* const kFormats[4] = {"%.0f", "%.1f", "%.2f", "%.3f"};
const char* const kUndefined[4] = {"---", "-.-", "-.--", "-.---"};

void copyString(char* pszDst, std::size_t size, const char* pszSrc, std::size_t srcSize)
{
    // The shortest of three limits wins: the source text, the room before the terminator, and
    // DETAILS_MAX even if the target is larger. The source needs no terminator within srcSize, but
    // size must be at least 1, since size - 1 would wrap at 0.
    const std::size_t n = std::min({strnlen(pszSrc, srcSize), size - 1, std::size_t{CAccessoryList::DETAILS_MAX}});
    std::memcpy(pszDst, pszSrc, n);
    pszDst[n] = '\0';
}

uint32_t unitId(CUnits::Enum eUnit)
{
    return Units.getIdFromEnum(eUnit);
}

// The next row of a view.
CAccessoryDetailedInfoRow::SData& addRow(CAccessoryDetailedDeviceInfo::SData& view, CAccessoryDetailedViewItem::Enum eItem)
{
    // In a full view the index stays on the last row, so a further item overwrites that row
    // instead of writing past the array, and NumberOfRows stops at ROWS.
    CAccessoryDetailedInfoRow::SData& row = view.InfoRows[std::min(view.NumberOfRows, CAccessoryDetailedDeviceInfo::ROWS - 1)];
    row.ItemKey = eItem;
    if (view.NumberOfRows < CAccessoryDetailedDeviceInfo::ROWS)
        ++view.NumberOfRows;
    return row;
}

// Leaves unit and scaling as the initialisation set them. Fixed arrays that may lack a terminator
// must pass their own size; the default suits terminated texts.
void textRow(CAccessoryDetailedDeviceInfo::SData& view, CAccessoryDetailedViewItem::Enum eItem, const char* pszText,
             std::size_t srcSize = CAccessoryList::DETAILS_MAX + 1)
{
    CAccessoryDetailedInfoRow::SData& row = addRow(view, eItem);
    copyString(row.ValueText.String, sizeof(row.ValueText.String), pszText, srcSize);
}

// Fills text, unit and scaling together. The scaling only labels the row: the caller must already
// have multiplied the value to match it.
void valueRow(CAccessoryDetailedDeviceInfo::SData& view, CAccessoryDetailedViewItem::Enum eItem, float f32Value,
              unsigned precision, uint32_t u32UnitId, uint32_t u32Scale = SCALE_NONE)
{
    CAccessoryDetailedInfoRow::SData& row = addRow(view, eItem);
    CAccessoryListDataString::value2str(row.ValueText.String, sizeof(row.ValueText.String), f32Value, precision);
    row.UnitMemberId = static_cast<int32_t>(u32UnitId);
    row.UnitScaling = u32Scale;
}

bool isUndefined(float f32Value)
{
    return std::bit_cast<uint32_t>(f32Value) == UNDEFINED_FLOAT_BITS;
}

float undefinedFloat()
{
    return std::bit_cast<float>(UNDEFINED_FLOAT_BITS);
}
}  // namespace

// Value texts.

void CAccessoryListDataString::value2str(char* pszBuffer, std::size_t size, float f32Value, unsigned precision)
{
    // More than three decimals are cut to three, which keeps the index inside both format tables.
    const unsigned p = std::min(precision, 3u);
    if (isUndefined(f32Value))
        std::snprintf(pszBuffer, size, "%s", kUndefined[p]);
    else
    {
        // Positive infinity is shown as 999.9, which gives "999.9" with one decimal but rounds to
        // "1000" with none. Negative infinity and NaN go to snprintf unchanged.
        const double value = std::isinf(f32Value) && f32Value > 0 ? 999.9 : static_cast<double>(f32Value);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The format is not a literal here, hence the silenced warning; each entry of kFormats
        // takes exactly one double.
        std::snprintf(pszBuffer, size, kFormats[p], value);
#pragma GCC diagnostic pop
    }
}

void CAccessoryListDataString::value2str(char* pszBuffer, std::size_t size, int32_t i32Value, unsigned precision)
{
    // The mark must be caught before the conversion, since as a float it would become the ordinary
    // number 2147483648. Other integers beyond 16777216 may lose their last digits in the float.
    if (i32Value == UNDEFINED_INT)
        std::snprintf(pszBuffer, size, "%s", kUndefined[std::min(precision, 3u)]);
    else
        value2str(pszBuffer, size, static_cast<float>(i32Value), precision);
}

// The list.

bool CAccessoryList::add(const CAccessorySensorListEntry::SData& entry, const char* pszDetails)
{
    // A full list stays as it is. createAccessoryList() ignores the result, so entries beyond
    // MAX_ENTRIES are simply not shown.
    if (m_u32Count >= MAX_ENTRIES)
        return false;
    m_aEntries[m_u32Count] = entry;
    // Entry and text share one index, so both must be written before the count goes up.
    copyString(m_aszDetails[m_u32Count], sizeof(m_aszDetails[m_u32Count]), pszDetails, DETAILS_MAX + 1);
    ++m_u32Count;
    return true;
}

void CAccessoryList::fillViewList(uint32_t u32First, CAccessoryExplorerEntriesList::SData* pList)
{
    if (pList == nullptr)
    {
        ZEL_LOG(ERROR, "pList != nullptr");
        return;
    }
    // Rows beyond the end of the list stay zero and so read as empty texts.
    std::memset(pList, 0, sizeof(*pList));
    uint32_t u32Shown = SHOWN_ENTRIES;
    validateAndAdjustScrollSizes(u32First, u32Shown, m_u32Count);
    m_u32FirstVisibleIndex = u32First;
    pList->NumOfAllEntries = m_u32Count;
    pList->ViewPanStart = static_cast<int32_t>(u32First);
    // The last visible index is inclusive: first 10 with 5 shown gives 14. With nothing shown from
    // index 0 it is -1, which is why the cast to signed comes before the subtraction.
    pList->ViewPanStop = static_cast<int32_t>(u32First + u32Shown) - 1;
    // The second condition keeps the copy within the filled entries, whatever page size was
    // settled on above.
    for (uint32_t i = 0; i < u32Shown && u32First + i < m_u32Count; ++i)
    {
        pList->ListOfEntries[i].EntryType = m_aEntries[u32First + i].DeviceType;
        copyString(pList->ListOfEntries[i].ItemDetails.String, sizeof(pList->ListOfEntries[i].ItemDetails.String),
                   m_aszDetails[u32First + i], DETAILS_MAX + 1);
    }
}

// If the allocation fails, the returned handle has a null dataptr(), which the caller has to check
// before using it.
hheapobj_t CAccessoryList::getScrollViewList(uint32_t u32First)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CAccessoryExplorerEntriesList::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "CAccessoryList: Failed to allocate explorer contents message buffer from heap");
        return h;
    }
    fillViewList(u32First, static_cast<CAccessoryExplorerEntriesList::SData*>(h.dataptr()));
    return h;
}

// The explorer.

CAccessoryExplorer::CAccessoryExplorer(EThreadXID eId) : m_eId(eId), m_List(eId) {}

// Types 2 to 4 share one device. Type 0 and types from 5 up become UNKNOWN, so such a station is
// still listed.
uint32_t CAccessoryExplorer::translateWeatherSensorType(uint32_t u32Type)
{
    if (u32Type == 1)
        return CAccessoryDevice::VAISALA;
    if (u32Type >= 2 && u32Type <= 4)
        return CAccessoryDevice::LCJ_CAPTEURS;
    return CAccessoryDevice::UNKNOWN;
}

// Of the SDI-12 addresses only 0 and 1 have an interface type of their own; a station at address 2
// is listed with an unknown interface.
uint32_t CAccessoryExplorer::translateWeatherSensorInterface(const CWeatherSensorDescr::SData& descr)
{
    if (descr.Interface == CWeatherSensorInterface::USB)
        return CAccessoryInterfaceType::USB;
    if (descr.Interface == CWeatherSensorInterface::SDI_12 && descr.Address == 0)
        return CAccessoryInterfaceType::SDI12_A0;
    if (descr.Interface == CWeatherSensorInterface::SDI_12 && descr.Address == 1)
        return CAccessoryInterfaceType::SDI12_A1;
    return CAccessoryInterfaceType::UNKNOWN;
}

void CAccessoryExplorer::createItemDetails(const CAccessorySensorListEntry::SData& entry, char* pszDetails,
                                           std::size_t size) const
{
    const char* pszInterface = AccessoryInterfaceType.getReportText(entry.InterfaceType);
    // Details may fill its array without a terminator, so the length is bounded before the text
    // goes to "%s".
    const std::string strId(entry.Details, strnlen(entry.Details, sizeof(entry.Details)));
    char szText[256] = {};
    switch (entry.DeviceType)
    {
    case CAccessoryDeviceType::WEATHER_STATION:
        std::snprintf(szText, sizeof(szText), "%s, %s, %s", AccessoryDevice.getReportText(entry.Device),
                      strId.c_str(), pszInterface);
        break;
    case CAccessoryDeviceType::GPS:
        std::snprintf(szText, sizeof(szText), "%s", pszInterface);
        break;
    case CAccessoryDeviceType::KEYPAD:
        std::snprintf(szText, sizeof(szText), "Qor Audio, Digital I/O");
        break;
    case CAccessoryDeviceType::NOISE_LOCATOR:
        std::snprintf(szText, sizeof(szText), "Qor Audio, %s, %s", strId.c_str(), pszInterface);
        break;
    // The health monitor entry ends up here too and is listed with an empty detail text.
    default:
        break;
    }
    copyString(pszDetails, size, szText, sizeof(szText));
}

// Rebuilds the list from nothing in a fixed order: health monitors, noise locator, GPS, weather
// stations, keypad. An index is therefore valid only for the current list; if the GPS disappears,
// each later entry moves up by one.
void CAccessoryExplorer::createAccessoryList()
{
    m_List.resetList();
    char szDetails[CAccessoryList::DETAILS_MAX + 1];
    const auto add = [&](uint32_t u32Type, uint32_t u32Interface, uint32_t u32Device, const char* pszId,
                         std::size_t idSize) {
        CAccessorySensorListEntry::SData e{};
        e.DeviceType = u32Type;
        e.InterfaceType = u32Interface;
        e.Device = u32Device;
        if (pszId != nullptr)
        {
            // At most size - 1 bytes go into the zeroed entry, so a long serial number is cut and
            // still terminated.
            const std::size_t n = std::min(strnlen(pszId, idSize), sizeof(e.Details) - 1);
            std::memcpy(e.Details, pszId, n);
        }
        createItemDetails(e, szDetails, sizeof(szDetails));
        m_List.add(e, szDetails);
    };
    add(CAccessoryDeviceType::SOH_MONITORS, CAccessoryInterfaceType::INTERNAL, CAccessoryDevice::SOH_MONITORS_DATA,
        nullptr, 0);
    if (m_Soh.NoiseLocInfo.Type == 1)
        add(CAccessoryDeviceType::NOISE_LOCATOR, CAccessoryInterfaceType::USB, CAccessoryDevice::KT9,
            m_Soh.NoiseLocInfo.SerialNumber.String, 32);
    if (m_Soh.GpsLocation.FixStatus != CGpsFixStatus::NO_GPS)
        add(CAccessoryDeviceType::GPS, CAccessoryInterfaceType::USB, CAccessoryDevice::GPS, nullptr, 0);
    // Must be taken just before the stations are added, because list index minus this value is the
    // station number. With noise locator and GPS present it is 3, so list entry 4 is station 1.
    m_u32FirstWeatherIndex = m_List.count();
    const CWeatherSensorsList::SData& stations = m_Weather.ListAndData.SensorsList;
    // The reported sensor count is limited to the array size, so a larger number cannot lead past
    // Sensors.
    for (unsigned i = 0; i < std::min<uint32_t>(stations.NumOfSensors, CWeatherSensorsList::MAX_SENSORS); ++i)
        add(CAccessoryDeviceType::WEATHER_STATION, translateWeatherSensorInterface(stations.Sensors[i].Descr),
            translateWeatherSensorType(stations.Sensors[i].SensorType), stations.Sensors[i].SerialNumber,
            sizeof(stations.Sensors[i].SerialNumber));
    if (m_u32KeypadStatus == 1)
        add(CAccessoryDeviceType::KEYPAD, CAccessoryInterfaceType::DIGITAL_IO, CAccessoryDevice::KEYPAD_IO_ADAPTER,
            nullptr, 0);
}

uint32_t CAccessoryExplorer::getAccessoryType(unsigned index) const
{
    // The selection outlives a rebuild and may lie beyond a shorter list. It then counts as
    // UNKNOWN, and the tick does nothing for it.
    return index < m_List.count() ? m_List.entry(index).DeviceType : CAccessoryDeviceType::UNKNOWN;
}

// Messages.

void CAccessoryExplorer::sendExplorerContent(uint32_t u32First, uint32_t u32Client)
{
    const hheapobj_t h = m_List.getScrollViewList(u32First);
    // The page is built before the core is checked, so without a core the handle has to be freed
    // here. Otherwise it goes out with the message and is not freed here.
    if (h.dataptr() == nullptr || m_pCore == nullptr)
    {
        h.free();
        return;
    }
    CStdMsg msg(CParams::ACCESSORY_EXPLORER_CONTENT, m_eId, h);
    msg.setClient(u32Client);
    m_pCore->send(msg);
}

void CAccessoryExplorer::sendToCore(CParams::Enum eId, unsigned u32Value)
{
    if (m_pCore == nullptr)
        return;
    CStdMsg msg(eId, m_eId, u32Value);
    msg.setClient(m_eId);
    m_pCore->send(msg);
}

// Rebuilds first, so the client that asked gets the current accessories from the top; the content
// after a scroll or a scan goes out with client 0 instead.
void CAccessoryExplorer::onMsgRequestAccessoryContent(const CStdMsg& msg)
{
    createAccessoryList();
    sendExplorerContent(0, msg.getClient());
}

// Deliberately no rebuild: the pages of one scroll sequence must come from the same list, or
// entries could be skipped or repeated.
void CAccessoryExplorer::onMsgScrollAccessoryList(const CStdMsg& msg)
{
    sendExplorerContent(msg.getUInt(), 0);
}

void CAccessoryExplorer::onMsgAccessoryScan(const CStdMsg&)
{
    if (isLogging())
        return;
    sendToCore(CParams::WEATHER_SENSOR_ACCESSORY_SCAN, 0);
}

void CAccessoryExplorer::onMsgAccessoryScanFinished(const CStdMsg& msg)
{
    // While logging the whole result is dropped, payload included, and the list stays as it was.
    if (isLogging())
        return;
    // The size is checked before the cast. A missing or short payload keeps the previous weather
    // data, and the list is still rebuilt and sent.
    if (msg.hasPayload() && msg.hheapobj().getAllocatedSize() >= sizeof(CRecordingWeatherData::SData))
        updateWeatherData(*static_cast<const CRecordingWeatherData::SData*>(msg.getpValue()));
    onPostScanListUpdate();
}

void CAccessoryExplorer::onPostScanListUpdate()
{
    createAccessoryList();
    sendExplorerContent(0, 0);
}

void CAccessoryExplorer::onMsgAccessoryItemAction(const CStdMsg& msg)
{
    // Flag and selection come first because the calls below read them. The view goes out at once
    // with the data already stored; fresh values follow through ticks and updates.
    m_bViewOpen = true;
    m_u32Selected = msg.getUInt();
    doCreateAndSendAccessoryItemDetailedView();
    enableDetailedViewExternalTriggerTick();
    if (!isWeatherEntry(m_u32Selected))
        return;
    // No measurement is opened during logging. The flag remembers this, so that closing the view
    // does not send a close without an open.
    if (isLogging())
        m_bWeatherViewDeferred = true;
    else
    {
        m_bWeatherViewDeferred = false;
        sendToCore(CParams::ACCESSORY_WEATHER_MEAS_OPEN, 0);
    }
}

void CAccessoryExplorer::onMsgDetailedViewUpdateTick(const CStdMsg&)
{
    if (!m_bViewOpen)
        return;
    switch (getAccessoryType(m_u32Selected))
    {
    case CAccessoryDeviceType::WEATHER_STATION:
        // Once set, the flag also stops requests after logging has ended; selecting the item again
        // outside logging clears it. The request itself draws nothing: the view follows when
        // updateWeatherData() gets the answer.
        if (isLogging())
            m_bWeatherViewDeferred = true;
        else if (!m_bWeatherViewDeferred)
            sendWeatherDataRequest();
        break;
    case CAccessoryDeviceType::GPS:
    case CAccessoryDeviceType::SOH_MONITORS:
        doCreateAndSendAccessoryItemDetailedView();
        break;
    // Noise locator and keypad need no tick, because their own update methods redraw the view.
    default:
        break;
    }
}

void CAccessoryExplorer::onMsgDetailedViewClosed(const CStdMsg&)
{
    if (m_bViewOpen && isWeatherEntry(m_u32Selected) && !isLogging() && !m_bWeatherViewDeferred)
        sendToCore(CParams::ACCESSORY_WEATHER_MEAS_CLOSE, 0);
    // Has to run before m_bViewOpen is cleared, since it tests that flag and would otherwise never
    // report the noise locator view as hidden.
    disableDetailedViewExternalTriggerTick();
    m_bViewOpen = false;
}

void CAccessoryExplorer::enableDetailedViewExternalTriggerTick()
{
    if (getAccessoryType(m_u32Selected) == CAccessoryDeviceType::NOISE_LOCATOR)
        sendToCore(CParams::ACCESSORY_NOISELOC_DETAILEDVIEW_VISIBLE, 1);
}

void CAccessoryExplorer::disableDetailedViewExternalTriggerTick()
{
    if (m_bViewOpen && getAccessoryType(m_u32Selected) == CAccessoryDeviceType::NOISE_LOCATOR)
        sendToCore(CParams::ACCESSORY_NOISELOC_DETAILEDVIEW_VISIBLE, 0);
}

void CAccessoryExplorer::sendWeatherDataRequest()
{
    if (m_pCore == nullptr)
        return;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingWeatherData::SData));
    // A failed allocation only costs this one request; the next tick tries again.
    if (h.dataptr() == nullptr)
        return;
    auto* p = static_cast<CRecordingWeatherData::SData*>(h.dataptr());
    std::memset(p, 0, sizeof(*p));
    // The request uses the same structure as the weather data itself, zeroed but for this interval
    // of one second.
    p->LogIntervalMs = 1000;
    CStdMsg msg(CParams::SLM_ACCESSORY_WEATHER_DATA, m_eId, h);
    m_pCore->send(msg);
}

void CAccessoryExplorer::updateWeatherData(const CRecordingWeatherData::SData& weather)
{
    // Stored even with no view open, because createAccessoryList() takes the stations from here.
    m_Weather = weather;
    if (m_bViewOpen)
        doCreateAndSendAccessoryItemDetailedView();
}

void CAccessoryExplorer::updateNoiseLocData(const CNoiseLocResults::SData& results)
{
    m_NoiseLoc = results;
    // Redraws whichever entry is selected, not only the noise locator; the selection decides which
    // data the view uses.
    if (m_bViewOpen)
        doCreateAndSendAccessoryItemDetailedView();
}

void CAccessoryExplorer::updateKeypadInputStatusData(const uint8_t (&au8Status)[8])
{
    std::memcpy(m_au8KeypadInputs, au8Status, sizeof(m_au8KeypadInputs));
    if (m_bViewOpen)
        doCreateAndSendAccessoryItemDetailedView();
}

void CAccessoryExplorer::updateKeypadOutputStatusData(const uint8_t (&au8Status)[8])
{
    // Stored without a redraw, so new output states appear when the view is next drawn, for
    // example at the next input update.
    std::memcpy(m_au8KeypadOutputs, au8Status, sizeof(m_au8KeypadOutputs));
}

// Views.

void CAccessoryExplorer::preInitializeDetailedDeviceInfo(CAccessoryDetailedDeviceInfo::SData& view)
{
    std::memset(&view, 0, sizeof(view));
    for (CAccessoryDetailedInfoRow::SData& row : view.InfoRows)
        row.UnitScaling = SCALE_NONE;
}

// The limits lie halfway between whole scores, so the rounded 2 from weatherView() falls between
// 1.5 and 2.5 and reads as moderate rain. NaN fails each comparison and gives the no-rain text.
const char* CAccessoryExplorer::scoreToValueText(float f32Score)
{
    if (f32Score >= 2.5f)
        return RainScoreValue.getReportText(CRainScoreValue::HEAVY_RAIN);
    if (f32Score >= 1.5f)
        return RainScoreValue.getReportText(CRainScoreValue::MODERATE_RAIN);
    if (f32Score >= 0.5f)
        return RainScoreValue.getReportText(CRainScoreValue::LIGHT_RAIN);
    return RainScoreValue.getReportText(CRainScoreValue::NO_RAIN);
}

void CAccessoryExplorer::weatherView(CAccessoryDetailedDeviceInfo::SData& view, unsigned station) const
{
    using I = CAccessoryDetailedViewItem;
    // Also catches a selection below the first station: the unsigned difference 2 - 3 wraps to
    // 4294967295. The view then keeps its header but gets no rows.
    if (station >= CWeatherSensorsList::MAX_SENSORS)
        return;
    const CAccessorySensorListEntry::SData& entry = m_List.entry(m_u32Selected);
    const CWeatherSensorListEntry::SData& descr = m_Weather.ListAndData.SensorsList.Sensors[station];
    const CSensorWeatherData::SData& values = m_Weather.ListAndData.WeatherData.Sensors[station];
    textRow(view, I::VENDOR, AccessoryDevice.getReportText(entry.Device));
    textRow(view, I::SERIAL_NUMBER, entry.Details, sizeof(entry.Details));
    textRow(view, I::CONNECTION, AccessoryInterfaceType.getReportText(entry.InterfaceType));
    valueRow(view, I::WIND_SPEED_AVG, values.Wind.Values.SpeedAvg, 1,
             unitId(UnitSetWindSpeed.getCurrentUnit(values.Wind.Units.SpeedUnit)));
    // Filled by hand so that the value2str() overload follows the type of DirectionAvg. valueRow()
    // would force a float first and turn an integer undefined mark into an ordinary number.
    CAccessoryDetailedInfoRow::SData& direction = addRow(view, I::WIND_DIRECTION_AVG);
    CAccessoryListDataString::value2str(direction.ValueText.String, sizeof(direction.ValueText.String),
                                        values.Wind.Values.DirectionAvg, 0);
    direction.UnitMemberId = static_cast<int32_t>(unitId(UnitSetWindDirection.getCurrentUnit(values.Wind.Units.DirectionUnit)));
    if (descr.ExtCap.HasPtu != 0 || descr.ExtCap.HasTemperature != 0)
    {
        valueRow(view, I::AIR_TEMPERATURE, values.Ptu.Values.Temperature, 1,
                 unitId(UnitSetTemperature.getCurrentUnit(values.Ptu.Units.TemperatureUnit)));
        // HasTemperature restricts the station to the temperature row even if HasPtu is set as
        // well; humidity and pressure need HasPtu alone.
        if (descr.ExtCap.HasTemperature == 0)
        {
            valueRow(view, I::AIR_REL_HUMIDITY, values.Ptu.Values.RelHumidity, 1,
                     unitId(UnitSetRelHumidity.getCurrentUnit(values.Ptu.Units.RelHumidityUnit)));
            valueRow(view, I::AIR_PRESSURE, values.Ptu.Values.AirPressure, 1,
                     unitId(UnitSetAirPressure.getCurrentUnit(values.Ptu.Units.AirPressureUnit)));
        }
    }
    if (descr.ExtCap.HasPrecipitation != 0)
    {
        valueRow(view, I::RAIN_INTENSITY, values.Precipitation.Values.RainIntensity, 1,
                 unitId(UnitSetRainIntensity.getCurrentUnit(values.Precipitation.Units.RainIntensityUnit)));
        valueRow(view, I::HAIL_INTENSITY, values.Precipitation.Values.HailIntensity, 1,
                 unitId(UnitSetHailIntensity.getCurrentUnit(values.Precipitation.Units.HailIntensityUnit)));
    }
    if (descr.ExtCap.HasRainScore != 0)
    {
        CAccessoryDetailedInfoRow::SData& row = addRow(view, I::RAIN_SCORE);
        const float f32Score = values.RainScore.Values.RainScore;
        // Undefined is handled apart because the other branch would print "---" followed by the
        // no-rain text, as if there were a reading.
        if (isUndefined(f32Score))
            CAccessoryListDataString::value2str(row.ValueText.String, sizeof(row.ValueText.String), f32Score, 0);
        else
        {
            // Rounded up, and number and word both use the result: 1.2 becomes 2 and is shown as
            // moderate rain, so the two cannot disagree.
            const float f32Rounded = std::ceil(f32Score);
            char szValue[32];
            CAccessoryListDataString::value2str(szValue, sizeof(szValue), f32Rounded, 0);
            std::snprintf(row.ValueText.String, sizeof(row.ValueText.String), "%s (%s)", szValue,
                          scoreToValueText(f32Rounded));
        }
        row.UnitMemberId =
            static_cast<int32_t>(unitId(UnitSetRainScore.getCurrentUnit(values.RainScore.Units.RainScoreUnit)));
    }
}

void CAccessoryExplorer::gpsView(CAccessoryDetailedDeviceInfo::SData& view) const
{
    using I = CAccessoryDetailedViewItem;
    const CAccessorySensorListEntry::SData& entry = m_List.entry(m_u32Selected);
    textRow(view, I::CONNECTION, AccessoryInterfaceType.getReportText(entry.InterfaceType));
    const uint32_t u32Fix = m_Soh.GpsLocation.FixStatus;
    // A status outside the enumeration is shown with the text for 0 instead of being used for the
    // lookup.
    textRow(view, I::GPS_FIX_STATUS, GpsFixStatus.getReportText(u32Fix < CGpsFixStatus::ENUM_N ? u32Fix : 0));
    // Without a 2D or 3D fix the view ends after the status row, so no stale or zero position is
    // shown.
    if (u32Fix != CGpsFixStatus::MODE_2D && u32Fix != CGpsFixStatus::MODE_3D)
        return;
    for (const auto& [eItem, value] : {std::pair{I::GPS_LATITUDE, m_Soh.GpsLocation.Latitude},
                                       std::pair{I::GPS_LONGITUDE, m_Soh.GpsLocation.Longitude}})
    {
        CAccessoryDetailedInfoRow::SData& row = addRow(view, eItem);
        // Six decimals of a degree are about 0.11 m in latitude; valueRow() stops at three, which
        // is about 111 m.
        std::snprintf(row.ValueText.String, sizeof(row.ValueText.String), "%.6lf", value);
        row.UnitMemberId = static_cast<int32_t>(unitId(CUnits::DEGREE));
    }
}

void CAccessoryExplorer::keypadView(CAccessoryDetailedDeviceInfo::SData& view) const
{
    using I = CAccessoryDetailedViewItem;
    const CAccessorySensorListEntry::SData& entry = m_List.entry(m_u32Selected);
    textRow(view, I::CONNECTION, AccessoryInterfaceType.getReportText(entry.InterfaceType));
    char szStates[16];
    const uint8_t* in = m_au8KeypadInputs;
    const uint8_t* out = m_au8KeypadOutputs;
    // Shows the first four of the eight stored inputs, a space, then the first four outputs: nine
    // characters and the terminator, within the 16 bytes.
    std::snprintf(szStates, sizeof(szStates), "%c%c%c%c %c%c%c%c", getDigitalIOValue(in[0]), getDigitalIOValue(in[1]),
                  getDigitalIOValue(in[2]), getDigitalIOValue(in[3]), getDigitalIOValue(out[0]),
                  getDigitalIOValue(out[1]), getDigitalIOValue(out[2]), getDigitalIOValue(out[3]));
    textRow(view, I::DIGITAL_IO_IN_OUT, szStates, sizeof(szStates));
    // The raw input states go along for the receiver. As many bytes are copied as the target field
    // holds, which must not be more than the eight stored.
    std::memcpy(&view.IOAdapterInputStatus, m_au8KeypadInputs, sizeof(view.IOAdapterInputStatus));
}

void CAccessoryExplorer::sohView(CAccessoryDetailedDeviceInfo::SData& view) const
{
    using I = CAccessoryDetailedViewItem;
    const auto unitOf = [](uint32_t u32Unit) { return unitId(static_cast<CUnits::Enum>(u32Unit)); };
    valueRow(view, I::VMON_DC_IN, m_Soh.VDcIn, 2, unitOf(m_Soh.VDcInUnit));
    // The value is multiplied by 1000 to match the milli scaling: 0.0042 becomes 4.2 and is shown
    // as 4. The undefined mark is passed on without arithmetic.
    valueRow(view, I::IMON_PHANTOM, isUndefined(m_Soh.IPhantom) ? m_Soh.IPhantom : m_Soh.IPhantom * 1000.0f, 0,
             unitOf(m_Soh.IPhantomUnit), SCALE_MILLI);
    valueRow(view, I::CPU_TEMPERATURE, m_Soh.CpuTemperature, 1, unitOf(m_Soh.CpuTemperatureUnit));
}

void CAccessoryExplorer::noiseLocView(CAccessoryDetailedDeviceInfo::SData& view) const
{
    using I = CAccessoryDetailedViewItem;
    const CAccessorySensorListEntry::SData& entry = m_List.entry(m_u32Selected);
    textRow(view, I::MODEL, AccessoryDevice.getReportText(entry.Device));
    textRow(view, I::VENDOR, "Qor Audio");
    textRow(view, I::SERIAL_NUMBER, entry.Details, sizeof(entry.Details));
    textRow(view, I::FIRMWARE_VERSION, m_Soh.NoiseLocInfo.FwVersion.String, sizeof(m_Soh.NoiseLocInfo.FwVersion.String));
    textRow(view, I::CONNECTION, AccessoryInterfaceType.getReportText(entry.InterfaceType));
    // With any other error code the rows stay in place but show dashes, "---" for the angles and
    // "-.-" for the levels, so old results are not taken for current ones.
    const bool bValid = m_NoiseLoc.ErrorCode == CNoiseLocErrorCode::OK;
    const CNoiseLocBroadbandResults::SData& bb = m_NoiseLoc.Broadband;
    const uint32_t u32Degree = unitId(CUnits::DEGREE);
    const uint32_t u32Db = unitId(CUnits::DB_RELATIVE);
    valueRow(view, I::NOISELOC_AZIMUTH, bValid ? bb.Direction.Azimuth : undefinedFloat(), 0, u32Degree);
    valueRow(view, I::NOISELOC_ELEVATION, bValid ? bb.Direction.Elevation : undefinedFloat(), 0, u32Degree);
    valueRow(view, I::NOISELOC_LEVEL_LI, bValid ? bb.Li : undefinedFloat(), 1, u32Db);
    valueRow(view, I::NOISELOC_LEVEL_LP, bValid ? bb.Lp : undefinedFloat(), 1, u32Db);
}

bool CAccessoryExplorer::createDetailedView(CAccessoryDetailedDeviceInfo::SData& view) const
{
    preInitializeDetailedDeviceInfo(view);
    // Returns false with a cleared view if the selection is not in the list, and the caller then
    // sends nothing. The view methods rely on this check when they read the entry at
    // m_u32Selected.
    if (m_u32Selected >= m_List.count())
        return false;
    view.SelectedEntryIndex = m_u32Selected;
    view.EntryType = getAccessoryType(m_u32Selected);
    switch (view.EntryType)
    {
    case CAccessoryDeviceType::WEATHER_STATION:
        weatherView(view, m_u32Selected - m_u32FirstWeatherIndex);
        break;
    case CAccessoryDeviceType::GPS:
        gpsView(view);
        break;
    case CAccessoryDeviceType::KEYPAD:
        keypadView(view);
        break;
    case CAccessoryDeviceType::SOH_MONITORS:
        sohView(view);
        break;
    case CAccessoryDeviceType::NOISE_LOCATOR:
        noiseLocView(view);
        break;
    default:
        break;
    }
    return true;
}

void CAccessoryExplorer::doCreateAndSendAccessoryItemDetailedView()
{
    // Built on the stack first, so no heap payload is allocated, and none has to be freed, when
    // there is nothing to send or no core to send it to.
    CAccessoryDetailedDeviceInfo::SData view;
    if (!createDetailedView(view) || m_pCore == nullptr)
        return;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(view));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to allocate payload for ACCESSORY_EXPLORER_DETAILED_INFO, no update sent to UI");
        return;
    }
    std::memcpy(h.dataptr(), &view, sizeof(view));
    CStdMsg msg(CParams::ACCESSORY_EXPLORER_DETAILED_INFO, m_eId, h);
    msg.setClient(0);
    m_pCore->send(msg);
}

void CAccessoryExplorer::debug_print_viewlist(const CAccessoryExplorerEntriesList::SData& list) const
{
    CZelLog::safe_printf("NumOfAllEntries:\t%d\n", static_cast<int>(list.NumOfAllEntries));
    CZelLog::safe_printf("ViewPanStart:\t%d\n", list.ViewPanStart);
    CZelLog::safe_printf("ViewPanStop:\t%d\n", list.ViewPanStop);
    // Prints the full page; rows beyond the end of the list come out empty because fillViewList()
    // cleared them.
    for (unsigned i = 0; i < SHOWN_ENTRIES; ++i)
    {
        CZelLog::safe_printf("Entry#%02d:   ", i);
        CZelLog::safe_printf("%s\n", list.ListOfEntries[i].ItemDetails.String);
    }
}
}  // namespace Qor_Engine
