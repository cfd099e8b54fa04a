// The core's side of configuration loads: the remote load's answer held
// until an automatic start, the load error kept for the popups, the popups,
// and the current configuration's name.

#include "Core/Config/ConfigLoadHandlers.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/Storage/StorageSelector.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"
#include "Payloads/StorageExplorer.h"
#include "tests/TestRoot.h"

namespace config_load_handlers_test
{
namespace
{
using namespace Qor_Engine;

constexpr uint32_t LOCAL = 0x10000;
constexpr uint64_t LOAD_OK = static_cast<uint64_t>(CParams::REMOTE_LOAD_CONFIG_FROM_FILE);

uint64_t& testNowMs()
{
    static uint64_t s_u64Now = 1000;
    return s_u64Now;
}
uint64_t testClock()
{
    return testNowMs();
}

class CConfigLoadHandlersTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        RunStatusHandler.setClock(&testClock);
        testNowMs() = 1000;
        ParamData.setValue(CParams::SLM_AUTO_RUN, 0u);
        ParamData.setValue(CParams::RUN_STATUS, 0u);
        if (RunStatusHandler.isAnswerHeld())
            RunStatusHandler.dropHeldAnswer("test start");
        PopupManager.cleanAllPopups();
        clearAll();
    }
    void TearDown() override
    {
        RunStatusHandler.setClock(nullptr);
        PopupManager.cleanAllPopups();
        setStorage("");
        zeltest::restoreDefaults({CParams::CURRENT_CONFIG, CParams::CONFIG_LOAD_ERROR, CParams::CONFIG_LOAD_PARSER_ERROR_TEXT,
                                  CParams::SLM_AUTO_RUN, CParams::RUN_STATUS});
    }
    // The storage selector's current medium: one stick, or nothing.
    static void setStorage(const char* pszMountPath)
    {
        CStorageDeviceList::SData list{};
        if (pszMountPath[0] != '\0')
        {
            CStorageDeviceItem::SData& item = list.Devices[0];
            item.Type = CStorageDeviceType::USB;
            item.DeviceState = CDiskDeviceState::NO_ERRORS;
            item.DeviceNo = 1;
            CStorageDeviceItem::setDevicePath(item, "/dev/sda1");
            CStorageDeviceItem::setMountPath(item, pszMountPath);
            list.NumOfDevices = 1;
        }
        StorageSelector.setStorageList(&list);
    }
    zeltest::CTestRoot m_Root;
    std::vector<zeltest::SSeenMsg> answers() { return of(m_Kolt.taken(), CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE); }
    void dispatchText(Enum eId, uint32_t u32Source, const std::string& strText, uint32_t u32Client = 0)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::memcpy(h.dataptr(), strText.data(), std::min<std::size_t>(strText.size(), 115));
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), h);
        msg.setClient(u32Client);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
};

TEST_F(CConfigLoadHandlersTest, TheRemoteAnswerWaitsForTheAutomaticStartOnlyWhenOneWillCome)
{
    struct SCase
    {
        const char* pszCase;
        uint32_t u32Code;
        uint32_t u32AutoRun;
        uint32_t u32RunStatus;
        const char* pszStorage;
        bool bHeld;
    };
    constexpr SCase aCases[] = {
        {"auto start ahead", 0, 1, 0, "/media/SdCard1", true},
        {"already paused", 0, 1, 13, "/media/SdCard1", false},
        {"already running", 0, 1, 10, "/media/SdCard1", false},
        {"recording", 0, 1, 11, "/media/SdCard1", false},
        {"no automatic start", 0, 0, 0, "/media/SdCard1", false},
        {"no medium", 0, 1, 0, "", false},
        {"failed load", 49, 1, 0, "/media/SdCard1", false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        if (RunStatusHandler.isAnswerHeld())
            RunStatusHandler.dropHeldAnswer("next case");
        ParamData.setValue(CParams::SLM_AUTO_RUN, c.u32AutoRun);
        ParamData.setValue(CParams::RUN_STATUS, c.u32RunStatus);
        setStorage(c.pszStorage);
        clearAll();
        dispatch64(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, FILEEXPL, LOAD_OK | (uint64_t{c.u32Code} << 32));
        const auto sent = answers();
        ASSERT_EQ(sent.size(), c.bHeld ? 0u : 1u);
        EXPECT_EQ(RunStatusHandler.isAnswerHeld(), c.bHeld);
        if (!c.bHeld)
        {
            EXPECT_EQ(sent[0].u64Value, LOAD_OK | (uint64_t{c.u32Code} << 32));
        }
    }
}

TEST_F(CConfigLoadHandlersTest, TheHeldAnswerGoesAtTheFirstRunningStatus)
{
    ParamData.setValue(CParams::SLM_AUTO_RUN, 1u);
    setStorage("/media/UsbDrvA1");
    dispatch64(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, FILEEXPL, LOAD_OK);
    // Settling, then running: one answer, at the running status.
    dispatch(CParams::RUN_STATUS, MFCORECTL, 9);
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(toDisplays(CParams::RUN_STATUS).size(), 1u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::RUN_STATUS), 9u);
    dispatch(CParams::RUN_STATUS, MFCORECTL, 10);
    auto sent = answers();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u64Value, LOAD_OK);
    dispatch(CParams::RUN_STATUS, MFCORECTL, 11);
    EXPECT_EQ(answers().size(), 1u);

    // A second load before the start: one answer; a new load drops a held one.
    ParamData.setValue(CParams::RUN_STATUS, 0u);
    clearAll();
    dispatch64(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, FILEEXPL, LOAD_OK);
    dispatch64(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, FILEEXPL, LOAD_OK);
    dispatch(CParams::RUN_STATUS, MFCORECTL, 13);
    EXPECT_EQ(answers().size(), 1u);

    ParamData.setValue(CParams::RUN_STATUS, 0u);
    clearAll();
    dispatch64(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, FILEEXPL, LOAD_OK);
    EXPECT_TRUE(RunStatusHandler.isAnswerHeld());
    dispatchText(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, ARSOCK, "cfg2");
    EXPECT_EQ(toExplorer(CParams::REMOTE_LOAD_CONFIG_FROM_FILE).size(), 1u);
    EXPECT_FALSE(RunStatusHandler.isAnswerHeld());
    EXPECT_EQ(m_Log.count(WARNING, "held answer of a configuration load from the control API dropped"), 1u);
    dispatch(CParams::RUN_STATUS, MFCORECTL, 10);
    EXPECT_TRUE(answers().empty());

    // Beyond the remote service's own wait (50 + 2 s) the answer is dropped.
    ParamData.setValue(CParams::RUN_STATUS, 0u);
    clearAll();
    dispatch64(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, FILEEXPL, LOAD_OK);
    EXPECT_TRUE(RunStatusHandler.isAnswerHeld());
    testNowMs() += 52001;
    dispatch(CParams::RUN_STATUS, MFCORECTL, 10);
    EXPECT_TRUE(answers().empty());
    EXPECT_FALSE(RunStatusHandler.isAnswerHeld());
    EXPECT_EQ(m_Log.count(WARNING, "the measurement did not start in time"), 1u);
}

TEST_F(CConfigLoadHandlersTest, LoadErrorsAreKeptAndShownInTheirPopup)
{
    CConfigLoadResponse::SData response{};
    response.Response.Param = CParams::EXPLORER_CONFIG_LOAD;
    response.Response.Error = 29;
    std::strcpy(response.ErrorText.String, "unknown key \"Foo\"");
    const hheapobj_t h = hheapobj_t::alloc(sizeof(response));
    std::memcpy(h.dataptr(), &response, sizeof(response));
    CStdMsg msg(CParams::EXPLORER_CONFIG_LOAD_RESPONSE, FILEEXPL, h);
    CCoreParamHandler::dispatchMessage(msg);
    msg.freePayload();
    EXPECT_EQ(ParamData.getUint32Value(CParams::CONFIG_LOAD_ERROR), 29u);
    request(CParams::CONFIG_LOAD_PARSER_ERROR_TEXT, LOCALUI, LOCAL);
    const auto text = toDisplays(CParams::CONFIG_LOAD_PARSER_ERROR_TEXT);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(text[0].payload.data()), "unknown key \"Foo\"");
    EXPECT_EQ(text[0].u32Client, LOCAL);
    // The remote service's answer goes on to the file explorer unchanged.
    dispatch(CParams::EXPLORER_CONFIG_LOAD_RESPONSE, ARSOCK, 0);
    EXPECT_EQ(toExplorer(CParams::EXPLORER_CONFIG_LOAD_RESPONSE).size(), 1u);

    for (const auto& [u32Mode, eWindow] : {std::pair{1u, CPopupWindow::CONFIG_LOAD_WARNING_RESPONSE},
                                           std::pair{0u, CPopupWindow::CONFIG_LOAD_ERROR_RESPONSE},
                                           std::pair{7u, CPopupWindow::CONFIG_LOAD_ERROR_RESPONSE}})
    {
        SCOPED_TRACE(u32Mode);
        PopupManager.cleanAllPopups();
        clearAll();
        dispatch(CParams::CONFIG_LOAD_ERROR_POPUP_SHOW, FILEEXPL, u32Mode);
        request(CParams::POPUP_OPEN, LOCALUI, LOCAL);
        ASSERT_EQ(toDisplays(CParams::POPUP_OPEN).size(), 1u);
        EXPECT_EQ(static_cast<uint32_t>(toDisplays(CParams::POPUP_OPEN)[0].u64Value), static_cast<uint32_t>(eWindow));
    }
    // The end of a load, to the display named.
    clearAll();
    dispatch(CParams::CONFIG_LOAD_FINISHED, FILEEXPL, 0, 0);
    ASSERT_EQ(m_Displays.sent.size(), 1u);
    EXPECT_EQ(m_Displays.sent[0].msg.u32Client, 0u);
}

TEST_F(CConfigLoadHandlersTest, TheCurrentConfigurationReachesTheDisplaysAndTheMeasurementProgram)
{
    dispatchText(CParams::CURRENT_CONFIG, FILEEXPL, "Hall");
    ASSERT_EQ(toDisplays(CParams::CURRENT_CONFIG).size(), 1u);
    EXPECT_EQ(m_Displays.sent[0].eWay, zeltest::CRecordingDisplays::TO_ALL);
    ASSERT_EQ(toMf(CParams::CURRENT_CONFIG).size(), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(toMf(CParams::CURRENT_CONFIG)[0].payload.data()), "Hall");

    struct SCase
    {
        const char* pszStored;
        const char* pszSent;
        uint64_t u64SetClear;
    };
    constexpr SCase aCases[] = {
        {"Hall", "Hall", CGlobalStateSetB::CONFIG_ACTIVE},
        {"", " ", static_cast<uint64_t>(CGlobalStateSetB::CONFIG_ACTIVE) << 32},
        {" ", " ", static_cast<uint64_t>(CGlobalStateSetB::CONFIG_ACTIVE) << 32},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszStored);
        dispatchText(CParams::CURRENT_CONFIG, FILEEXPL, c.pszStored);
        clearAll();
        request(CParams::CURRENT_CONFIG, MFCORECTL, 6);
        const auto sent = toMf(CParams::CURRENT_CONFIG);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].payload.data()), c.pszSent);
        EXPECT_EQ(sent[0].u32Client, 6u);
        const auto bits = toMf(CParams::SET_CLEAR_GLOBAL_STATE_B);
        ASSERT_EQ(bits.size(), 1u);
        EXPECT_EQ(bits[0].u64Value, c.u64SetClear);
        // The stored name stays as it was.
        CString::SData stored{};
        ParamData.getValue(CParams::CURRENT_CONFIG, &stored, sizeof(stored));
        EXPECT_STREQ(stored.String, c.pszStored);
    }
}

TEST_F(CConfigLoadHandlersTest, TheAutomaticStartSettingIsKeptAndEchoed)
{
    dispatch(CParams::SLM_AUTO_RUN, MFCORECTL, 1, 0);
    EXPECT_EQ(ParamData.getUint32Value(CParams::SLM_AUTO_RUN), 1u);
    const auto echo = toMf(CParams::SLM_AUTO_RUN);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].u32(), 1u);
}
}  // namespace
}  // namespace config_load_handlers_test
