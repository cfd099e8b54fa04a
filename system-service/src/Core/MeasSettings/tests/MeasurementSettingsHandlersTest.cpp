// Settings that pass through the core between the displays, the remote
// service, the network manager, the root service and the measurement
// program.

#include "Core/MeasSettings/MeasurementSettingsHandlers.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "GlobalStateBits.h"

namespace measurement_settings_handlers_test
{
namespace
{
using namespace Qor_Engine;

constexpr uint32_t LOCAL = 0x10000;
constexpr uint32_t FOR_NWM = 0x10001;

class CMeasurementSettingsTest : public zeltest::CCoreHandlerFixture
{
protected:
    void SetUp() override
    {
        setWords(0, 0);
        if (RemoteMeasFunctionHandler.isResponsePending())
            dispatch(CParams::REMOTE_MEAS_FUNCTION, MFCORECTL, 0);
        clearAll();
    }
    void TearDown() override
    {
        setWords(0, 0);
        zeltest::restoreDefaults({CParams::USER_NAME, CParams::DEVICE_NAME, CParams::LOCK_PASSWORD,
                                  CParams::WEBSOCKET_CLIENT_COUNT, CParams::HEADPHONE_JACK_STATUS,
                                  CParams::AUDIO_REC_PERMANENTLY_DISABLED, CParams::MEAS_FUNCTION});
    }
    static void setWords(uint32_t u32A, uint32_t u32B)
    {
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, u32A);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, u32B);
    }
    void dispatchText(Enum eId, uint32_t u32Source, const std::string& strText, uint32_t u32Client = LOCAL)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::memcpy(h.dataptr(), strText.data(), std::min<std::size_t>(strText.size(), 115));
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), h);
        msg.setClient(u32Client);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    std::vector<uint64_t> remoteAnswers()
    {
        std::vector<uint64_t> all;
        for (const zeltest::SSeenMsg& m : of(m_Kolt.taken(), CParams::MEAS_FUNCTION_REMOTE_RESPONSE))
            all.push_back(m.u64Value);
        return all;
    }
    static uint64_t answer(uint32_t u32Code)
    {
        return static_cast<uint64_t>(CParams::REMOTE_MEAS_FUNCTION) | (static_cast<uint64_t>(u32Code) << 32);
    }
};

TEST_F(CMeasurementSettingsTest, TheRemoteMeasurementFunctionAsATable)
{
    struct SCase
    {
        const char* pszCase;
        uint32_t u32A;
        uint32_t u32B;
        uint32_t u32Code;  // answered at once unless 0
    };
    constexpr SCase aCases[] = {
        {"running", 0, CGlobalStateSetB::MEAS_RUNNING, 2},
        {"running in a series", CGlobalStateSetA::MEAS_SERIES_ACTIVE, CGlobalStateSetB::MEAS_RUNNING, 2},
        {"series", CGlobalStateSetA::MEAS_SERIES_ACTIVE, 0, 35},
        {"idle", 0, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        setWords(c.u32A, c.u32B);
        clearAll();
        dispatch(CParams::REMOTE_MEAS_FUNCTION, ARSOCK, CMeasFunction::REVERBERATION_TIME);
        if (c.u32Code != 0)
        {
            EXPECT_EQ(remoteAnswers(), (std::vector<uint64_t>{answer(c.u32Code)}));
            EXPECT_TRUE(toExplorer(CParams::REMOTE_MEAS_FUNCTION).empty());
            continue;
        }
        EXPECT_TRUE(remoteAnswers().empty());
        ASSERT_EQ(toExplorer(CParams::REMOTE_MEAS_FUNCTION).size(), 1u);
        // A second switch before the measurement program confirms: one answer.
        dispatch(CParams::REMOTE_MEAS_FUNCTION, ARSOCK, CMeasFunction::STIPA);
        dispatch(CParams::REMOTE_MEAS_FUNCTION, MFCORECTL, CMeasFunction::STIPA);
        dispatch(CParams::REMOTE_MEAS_FUNCTION, MFCORECTL, CMeasFunction::STIPA);
        EXPECT_EQ(remoteAnswers(), (std::vector<uint64_t>{answer(0)}));
    }
}

TEST_F(CMeasurementSettingsTest, TheMeasurementFunctionGoesToTheExplorersAndBack)
{
    dispatch(CParams::MEAS_FUNCTION, MFCORECTL, CMeasFunction::SOUND_INSULATION);
    EXPECT_EQ(toExplorer(CParams::MEAS_FUNCTION).size(), 1u);
    EXPECT_TRUE(m_Displays.sent.empty());
    EXPECT_TRUE(toMf(CParams::MEAS_FUNCTION).empty());

    dispatch(CParams::MEAS_FUNCTION, FILEEXPL, CMeasFunction::STIPA);
    EXPECT_EQ(ParamData.getUint32Value(CParams::MEAS_FUNCTION), static_cast<uint32_t>(CMeasFunction::STIPA));
    ASSERT_EQ(toDisplays(CParams::MEAS_FUNCTION).size(), 1u);
    ASSERT_EQ(toMf(CParams::MEAS_FUNCTION).size(), 1u);
    EXPECT_EQ(toMf(CParams::MEAS_FUNCTION)[0].u32(), static_cast<uint32_t>(CMeasFunction::STIPA));
}

TEST_F(CMeasurementSettingsTest, DisplaySettingsTakeTheirRoutes)
{
    // No accessory scan during a measurement.
    dispatch(CParams::ACCESSORY_SCAN, LOCALUI, 1, LOCAL);
    EXPECT_EQ(toMf(CParams::ACCESSORY_SCAN).size(), 1u);
    setWords(0, CGlobalStateSetB::MEAS_RUNNING);
    dispatch(CParams::ACCESSORY_SCAN, LOCALUI, 1, LOCAL);
    EXPECT_EQ(toMf(CParams::ACCESSORY_SCAN).size(), 1u);
    setWords(0, 0);

    // The screen lock only from the remote system display, to the local one.
    clearAll();
    dispatch(CParams::SCREEN_LOCK_TOGGLE, LOCALUI, 1, LOCAL);
    EXPECT_TRUE(m_Displays.sent.empty());
    dispatch(CParams::SCREEN_LOCK_TOGGLE, REMOTEUI, 1, 8);
    ASSERT_EQ(m_Displays.sent.size(), 1u);
    EXPECT_EQ(m_Displays.sent[0].eWay, zeltest::CRecordingDisplays::TO_CLIENT);
    EXPECT_EQ(m_Displays.sent[0].msg.u32Client, LOCAL);

    // The web-socket count only under the remote display's own client id.
    clearAll();
    dispatch(CParams::WEBSOCKET_CLIENT_COUNT, REMOTEUI, 3, 8);
    EXPECT_TRUE(m_Displays.sent.empty());
    dispatch(CParams::WEBSOCKET_CLIENT_COUNT, REMOTEUI, 3, 0x10002);
    EXPECT_EQ(toDisplays(CParams::WEBSOCKET_CLIENT_COUNT).size(), 1u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::WEBSOCKET_CLIENT_COUNT), 3u);
    EXPECT_EQ(m_Log.count(WARNING, "not implemented"), 0u);

    // The accessory explorer: asked of the measurement program for the display.
    clearAll();
    request(CParams::ACCESSORY_EXPLORER_CONTENT, LOCALUI, LOCAL);
    ASSERT_EQ(toMf(CParams::PARAM_REQUEST).size(), 1u);
    EXPECT_EQ(toMf(CParams::PARAM_REQUEST)[0].u32Client, LOCAL);
    dispatch(CParams::ACCESSORY_EXPLORER_CONTENT, MFCORECTL, 0, LOCAL);
    EXPECT_EQ(toDisplays(CParams::ACCESSORY_EXPLORER_CONTENT).size(), 1u);
    for (const Enum eId : {CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, CParams::ACCESSORY_EXPLORER_SCROLL_TO_LIST_IDX,
                           CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED})
    {
        dispatch(eId, LOCALUI, 2, LOCAL);
        EXPECT_EQ(toMf(eId).size(), 1u) << eId;
    }
    dispatch(CParams::ACCESSORY_EXPLORER_DETAILED_INFO, MFCORECTL, 0, 7);
    ASSERT_EQ(toDisplays(CParams::ACCESSORY_EXPLORER_DETAILED_INFO).size(), 1u);
    EXPECT_EQ(toDisplays(CParams::ACCESSORY_EXPLORER_DETAILED_INFO)[0].u32Client, 7u);
}

TEST_F(CMeasurementSettingsTest, ThePasswordLockIsABitOfTheMeasurementProgram)
{
    dispatch(CParams::LOCK_PASSWORD, LOCALUI, 1, LOCAL);
    EXPECT_EQ(toDisplays(CParams::LOCK_PASSWORD).size(), 1u);
    auto bits = toMf(CParams::SET_CLEAR_GLOBAL_STATE_B);
    ASSERT_EQ(bits.size(), 1u);
    EXPECT_EQ(bits[0].u64Value, uint64_t{CGlobalStateSetB::PASSWORD_LOCKED});
    // Asked by the measurement program: only the bit, no value.
    clearAll();
    request(CParams::LOCK_PASSWORD, MFCORECTL, 0);
    EXPECT_TRUE(toMf(CParams::LOCK_PASSWORD).empty());
    EXPECT_EQ(toMf(CParams::SET_CLEAR_GLOBAL_STATE_B).size(), 1u);
    dispatch(CParams::LOCK_PASSWORD, LOCALUI, 0, LOCAL);
    bits = toMf(CParams::SET_CLEAR_GLOBAL_STATE_B);
    EXPECT_EQ(bits.back().u64Value, uint64_t{CGlobalStateSetB::PASSWORD_LOCKED} << 32);
}

TEST_F(CMeasurementSettingsTest, NamesReachEveryoneWhoKeepsThem)
{
    dispatchText(CParams::DEVICE_NAME, LOCALUI, "Meter-7");
    for (const auto& sent : {toMf(CParams::DEVICE_NAME), toNwm(CParams::DEVICE_NAME), toRoot(CParams::DEVICE_NAME),
                             toDisplays(CParams::DEVICE_NAME)})
    {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_STREQ(reinterpret_cast<const char*>(sent[0].payload.data()), "Meter-7");
    }
    clearAll();
    dispatchText(CParams::USER_NAME, LOCALUI, "Ann");
    EXPECT_TRUE(toMf(CParams::USER_NAME).empty());
    EXPECT_TRUE(toRoot(CParams::USER_NAME).empty());
    EXPECT_EQ(toNwm(CParams::USER_NAME).size(), 1u);
    EXPECT_EQ(toDisplays(CParams::USER_NAME).size(), 1u);
    EXPECT_TRUE(toNwm(CParams::CORE_IS_STARTED).empty());

    // The network manager's, the root service's and the measurement program's requests.
    clearAll();
    request(CParams::USER_NAME, NWMGR);
    request(CParams::DEVICE_NAME, ROOTSVC);
    request(CParams::DEVICE_NAME, MFCORECTL, 4);
    ASSERT_EQ(toNwm(CParams::USER_NAME).size(), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(toNwm(CParams::USER_NAME)[0].payload.data()), "Ann");
    ASSERT_EQ(toRoot(CParams::DEVICE_NAME).size(), 1u);
    ASSERT_EQ(toMf(CParams::DEVICE_NAME).size(), 1u);
    EXPECT_EQ(toMf(CParams::DEVICE_NAME)[0].u32Client, 4u);
}

TEST_F(CMeasurementSettingsTest, ValuesOfTheMeasurementProgramAndTheRootServicePassOn)
{
    dispatch(CParams::HEADPHONE_JACK_STATUS, MFCORECTL, 1);
    EXPECT_EQ(toDisplays(CParams::HEADPHONE_JACK_STATUS).size(), 1u);
    EXPECT_EQ(ParamData.getUint32Value(CParams::HEADPHONE_JACK_STATUS), 1u);

    dispatch(CParams::SLM_RECORDING_FOLDER_STRUCTURE, MFCORECTL, 1, FOR_NWM);
    EXPECT_EQ(toNwm(CParams::SLM_RECORDING_FOLDER_STRUCTURE).size(), 1u);
    request(CParams::SLM_RECORDING_FOLDER_STRUCTURE, NWMGR);
    ASSERT_EQ(toMf(CParams::PARAM_REQUEST).size(), 1u);
    EXPECT_EQ(toMf(CParams::PARAM_REQUEST)[0].u32Client, FOR_NWM);
    dispatch(CParams::NM_PUSH_SERVICE_NOTIFY, MFCORECTL, 0);
    EXPECT_EQ(toNwm(CParams::NM_PUSH_SERVICE_NOTIFY).size(), 1u);

    const hheapobj_t h = hheapobj_t::alloc(64);
    std::memset(h.dataptr(), 0x5A, 64);
    CStdMsg timing(CParams::AUDIO_CAPTURE_TIMING, MFCORECTL, h);
    CCoreParamHandler::dispatchMessage(timing);
    timing.freePayload();
    ASSERT_EQ(toRoot(CParams::AUDIO_CAPTURE_TIMING).size(), 1u);
    EXPECT_EQ(toRoot(CParams::AUDIO_CAPTURE_TIMING)[0].payload[63], 0x5A);

    dispatch(CParams::AUDIO_REC_PERMANENTLY_DISABLED, ROOTSVC, 1);
    EXPECT_EQ(ParamData.getUint32Value(CParams::AUDIO_REC_PERMANENTLY_DISABLED), 1u);
    EXPECT_EQ(toMf(CParams::AUDIO_REC_PERMANENTLY_DISABLED).size(), 1u);
    request(CParams::AUDIO_REC_PERMANENTLY_DISABLED, MFCORECTL, 9);
    ASSERT_EQ(toMf(CParams::AUDIO_REC_PERMANENTLY_DISABLED).size(), 2u);
    EXPECT_EQ(toMf(CParams::AUDIO_REC_PERMANENTLY_DISABLED)[1].u32Client, 9u);
    EXPECT_EQ(toMf(CParams::AUDIO_REC_PERMANENTLY_DISABLED)[1].u32(), 1u);
}
}  // namespace
}  // namespace measurement_settings_handlers_test
