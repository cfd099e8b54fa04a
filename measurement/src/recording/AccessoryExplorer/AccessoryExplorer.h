#pragma once
// What the displays see of the connected accessories: one list entry per
// accessory (state-of-health monitors, noise locator, GPS, weather stations,
// keypad) and the live values of the selected one. The data come from the
// core as messages; lists and views go back to the core, which relays them
// to the display clients. Explorer thread only, except the logging flag.

#include "Payloads/AccessoryIo.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/WeatherRecords.h"
#include "explorer/ScrollListBase.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/StdMsg.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
class CThreadCommBase;

class CAccessoryListDataString
{
public:
    // precision 0-3 decimals; undefined prints as "---", "-.-", ...;
    // positive infinity as 999.9 in the chosen format.
    static void value2str(char* pszBuffer, std::size_t size, float f32Value, unsigned precision);
    // 0x7FFFFFFF is undefined.
    static void value2str(char* pszBuffer, std::size_t size, int32_t i32Value, unsigned precision);
};

class CAccessoryList : public CScrollListBase
{
public:
    static constexpr unsigned MAX_ENTRIES = CAccessoryDevicesList::MAX_DEVICES;
    static constexpr unsigned DETAILS_MAX = 115;

    explicit CAccessoryList(EThreadXID eOwner) : CScrollListBase(eOwner) {}
    void initialize() override { resetList(); }
    void resetList() override { m_u32Count = 0; }

    // A ninth entry is not taken.
    bool add(const CAccessorySensorListEntry::SData& entry, const char* pszDetails);
    unsigned count() const { return m_u32Count; }
    const CAccessorySensorListEntry::SData& entry(unsigned i) const { return m_aEntries[i]; }
    const char* details(unsigned i) const { return m_aszDetails[i]; }

    // The window of 13 entries from first, as the content message's payload;
    // an invalid handle when the heap has no room.
    hheapobj_t getScrollViewList(uint32_t u32First);
    void fillViewList(uint32_t u32First, CAccessoryExplorerEntriesList::SData* pList);

private:
    CAccessorySensorListEntry::SData m_aEntries[MAX_ENTRIES] = {};
    char m_aszDetails[MAX_ENTRIES][DETAILS_MAX + 1] = {};
    unsigned m_u32Count = 0;
};

class CAccessoryExplorer
{
public:
    explicit CAccessoryExplorer(EThreadXID eId);
    virtual ~CAccessoryExplorer() = default;

    // The core thread, which relays to the displays and supplies the data.
    void setCore(CThreadCommBase* pCore) { m_pCore = pCore; }

    // Written by the recording thread.
    void setLogging(bool bLogging) { m_bLogging.store(bLogging, std::memory_order_seq_cst); }
    bool isLogging() const { return m_bLogging.load(std::memory_order_seq_cst); }

    void onMsgRequestAccessoryContent(const CStdMsg& msg);
    void onMsgAccessoryItemAction(const CStdMsg& msg);
    void onMsgScrollAccessoryList(const CStdMsg& msg);
    void onMsgDetailedViewClosed(const CStdMsg& msg);
    void onMsgDetailedViewUpdateTick(const CStdMsg& msg);
    void onMsgAccessoryScan(const CStdMsg& msg);
    void onMsgAccessoryScanFinished(const CStdMsg& msg);

    void updateSohData(const CRecordingStateOfHealthData::SData& soh) { m_Soh = soh; }
    void updateWeatherData(const CRecordingWeatherData::SData& weather);
    void updateNoiseLocData(const CNoiseLocResults::SData& results);
    void updateKeypadStatus(uint32_t u32Status) { m_u32KeypadStatus = u32Status; }
    void updateKeypadInputStatusData(const uint8_t (&au8Status)[8]);
    void updateKeypadOutputStatusData(const uint8_t (&au8Status)[8]);
    void onPostScanListUpdate();

    void createAccessoryList();
    const CAccessoryList& list() const { return m_List; }
    uint32_t getAccessoryType(unsigned index) const;
    // The view of the selected entry; false when nothing is selected.
    bool createDetailedView(CAccessoryDetailedDeviceInfo::SData& view) const;
    static void preInitializeDetailedDeviceInfo(CAccessoryDetailedDeviceInfo::SData& view);
    static const char* scoreToValueText(float f32Score);
    static char getDigitalIOValue(uint8_t u8State) { return u8State == 1 ? '1' : '0'; }
    static uint32_t translateWeatherSensorType(uint32_t u32Type);
    static uint32_t translateWeatherSensorInterface(const CWeatherSensorDescr::SData& descr);
    void debug_print_viewlist(const CAccessoryExplorerEntriesList::SData& list) const;

private:
    void createItemDetails(const CAccessorySensorListEntry::SData& entry, char* pszDetails, std::size_t size) const;
    void doCreateAndSendAccessoryItemDetailedView();
    void enableDetailedViewExternalTriggerTick();
    void disableDetailedViewExternalTriggerTick();
    void sendExplorerContent(uint32_t u32First, uint32_t u32Client);
    void sendToCore(CParams::Enum eId, unsigned u32Value);
    void sendWeatherDataRequest();
    bool isWeatherEntry(unsigned index) const { return getAccessoryType(index) == 1; }

    void weatherView(CAccessoryDetailedDeviceInfo::SData& view, unsigned station) const;
    void gpsView(CAccessoryDetailedDeviceInfo::SData& view) const;
    void keypadView(CAccessoryDetailedDeviceInfo::SData& view) const;
    void sohView(CAccessoryDetailedDeviceInfo::SData& view) const;
    void noiseLocView(CAccessoryDetailedDeviceInfo::SData& view) const;

    EThreadXID m_eId;
    CThreadCommBase* m_pCore = nullptr;
    CAccessoryList m_List;
    unsigned m_u32FirstWeatherIndex = 0;
    std::atomic<bool> m_bLogging{false};
    unsigned m_u32Selected = 0;
    bool m_bViewOpen = false;
    bool m_bWeatherViewDeferred = false;
    CRecordingStateOfHealthData::SData m_Soh{};
    CRecordingWeatherData::SData m_Weather{};
    uint32_t m_u32KeypadStatus = 0;
    uint8_t m_au8KeypadInputs[8] = {};
    uint8_t m_au8KeypadOutputs[8] = {};
    CNoiseLocResults::SData m_NoiseLoc = NoiseLocatorDefaultMsgPayload::m_defaultResults;
};
}  // namespace Qor_Engine
