// The markers in the core: names, level-trigger and duration settings from a
// display and from a configuration, the legacy conversion, the trigger
// reports of the signal processing with the running bits, counters and
// status flags, the end of a measurement, and the availability bit. Each
// handler is driven through the core's dispatch table; what reaches the
// displays, the configuration channel and the signal processing is read from
// the links and the program's queue.

#include "Accessory/MarkerButtons.h"
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/SlmSettings/MarkerSettings.h"
#include "Core/tests/CoreTestSupport.h"
#include "DefaultValue.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace marker_settings_test
{

using namespace Qor_Engine;
using namespace zeltest;

extern const void* const g_apMarkerSettingsUnits[];
const void* const g_apMarkerSettingsUnits[] = {&MarkerHandler};

namespace
{
constexpr uint32_t LAEQ = 23;
constexpr uint32_t EVT_COUNT = 129;
constexpr uint32_t UNDEFINED_TYPE = 130;

class CMarkerSettingsTest : public CCoreTest
{
public:
    CMarkerSettingsTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_Dsp);
        RunningMarkerManager.m_runningMarkers = 0;
    }
    ~CMarkerSettingsTest() override
    {
        setMeasurementRunning(false);
        ConfigurationLoadStatusObj.m_iLoading = 0;
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        MarkerHandlerUtils::setKeypadStatus(0);
        RunningMarkerManager.m_runningMarkers = 0;
    }

    void fromUi(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void fromDsp(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(DSP, eId, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // The code of the configuration channel's answer; -1 without one.
    int fromConfig(CParams::Enum eId, uint32_t u32Value)
    {
        m_Links.clear();
        CStdMsg msg = messageFrom(KOLTCONFIG, eId, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
        return configAnswer(eId);
    }
    int configAnswer(CParams::Enum eId)
    {
        for (const SSent& s : m_Links.all())
            if (s.u32Id == CParams::REMOTE_SET_RESPONSE && s.low() == static_cast<uint32_t>(eId))
                return static_cast<int>(s.high());
        return -1;
    }
    CStdMsg textMsg(EThreadXID eFrom, CParams::Enum eId, const std::string& str)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
        auto* p = static_cast<CString::SData*>(h.dataptr());
        std::memset(p, 0, sizeof(*p));
        std::memcpy(p->String, str.data(), std::min(str.size(), sizeof(p->String) - 1));
        CStdMsg msg = CCoreOutbox::makeMsg(eId, h, eFrom == LOCALUI ? CLIENT_ID_LOCAL_UI : 0u);
        msg.setSource(eFrom);
        return msg;
    }
    static std::string storedName(CParams::Enum eId)
    {
        CString::SData text{};
        ParamData.get(eId, &text, sizeof(text));
        return text.String;
    }
    static std::string shadowName(CParams::Enum eId)
    {
        CString::SData text{};
        ShadowParamData.at(eId).element().get(&text, sizeof(text));
        return text.String;
    }
    static uint32_t shadowU32(CParams::Enum eId)
    {
        uint32_t u32 = 0;
        ShadowParamData.at(eId).element().get(&u32, sizeof(u32));
        return u32;
    }

    std::vector<SSent> toDsp(CParams::Enum eId)
    {
        for (SSent& s : m_Dsp.takeAll())
            m_DspSeen.push_back(std::move(s));
        std::vector<SSent> v;
        for (const SSent& s : m_DspSeen)
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    std::vector<uint32_t> shown(CParams::Enum eId)
    {
        std::vector<uint32_t> v;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s.low());
        return v;
    }

    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    std::vector<SSent> m_DspSeen;
};

std::string defaultName(CParams::Enum eId)
{
    CString::SData text{};
    CDefaultValue::get(eId, &text, sizeof(text));
    return text.String;
}
}  // namespace

// What a name becomes from a display (the default when refused) and what a
// configuration answers (54 when refused). UTF-8: 15 characters, whatever
// their bytes.
TEST_F(CMarkerSettingsTest, NamesAreTrimmedRefusedOrCutAtFifteenCharacters)
{
    struct SCase
    {
        const char* pszIn;
        const char* pszStored;  // nullptr: refused
    };
    const SCase kaCases[] = {
        {"  Door slam \t", "Door slam"},
        {"-Door", nullptr},
        {"Door, left", nullptr},
        {"<Door", nullptr},
        {"Door>", nullptr},
        {"   ", nullptr},
        {"", nullptr},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4"
         "\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6",  // 17 two-byte characters
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4"
         "\xC3\xB6\xC3\xBC"},
        {"12345678901234\xE2\x82\xAC\xE2\x82\xAC", "12345678901234\xE2\x82\xAC"},  // the 15th is a euro sign
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"ab\xFF" "cd", "ab"},       // an invalid lead byte ends the walk
        {"abc\xE2\x82", "abc"},      // a character cut off by the end
    };
    const CParams::Enum eId = CParams::SLM_MARKER_BUTTON_2_NAME;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "\"" << c.pszIn << "\"");
        m_Links.clear();
        CStdMsg ui = textMsg(LOCALUI, eId, c.pszIn);
        ParamDispatchTabObj.handleParam(ui, "test");
        const std::string strExpected = c.pszStored != nullptr ? c.pszStored : defaultName(eId);
        EXPECT_EQ(storedName(eId), strExpected);
        bool bShown = false;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                bShown = std::string(reinterpret_cast<const char*>(s.au8Payload.data())) == strExpected;
        EXPECT_TRUE(bShown);

        ConfigurationLoadStatusObj.m_iLoading = 1;
        ShadowParamData.setValueToDefault(eId);
        m_Links.clear();
        CStdMsg cfg = textMsg(KOLTCONFIG, eId, c.pszIn);
        ParamDispatchTabObj.handleParam(cfg, "test");
        cfg.freePayload();  // as the core thread does after every message
        EXPECT_EQ(configAnswer(eId), c.pszStored != nullptr ? 0 : 54);
        EXPECT_EQ(shadowName(eId), c.pszStored != nullptr ? c.pszStored : defaultName(eId));
        ConfigurationLoadStatusObj.m_iLoading = 0;
    }
}

// Level types of another unit set, rounded ranges, and the threshold that
// lands in the difference threshold in difference evaluation.
TEST_F(CMarkerSettingsTest, LevelTriggerSettingsAreCheckedAndConverted)
{
    fromUi(CParams::SLM_MARKER_LVL_TRIG_SIGNAL, EVT_COUNT);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_TRIG_SIGNAL), UNDEFINED_TYPE);
    ASSERT_EQ(toDsp(CParams::SLM_MARKER_LVL_TRIG_SIGNAL).size(), 1u);
    EXPECT_EQ(toDsp(CParams::SLM_MARKER_LVL_TRIG_SIGNAL)[0].low(), UNDEFINED_TYPE);
    EXPECT_EQ(shown(CParams::SLM_MARKER_LVL_TRIG_SIGNAL), std::vector<uint32_t>{UNDEFINED_TYPE});
    fromUi(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, LAEQ);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF), LAEQ);

    ConfigurationLoadStatusObj.m_iLoading = 1;
    struct SCase
    {
        CParams::Enum eId;
        uint32_t u32Value;
        int iCode;
    };
    auto f = [](float x) { return std::bit_cast<uint32_t>(x); };
    const SCase kaCases[] = {
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL, EVT_COUNT, 53},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, LAEQ, 0},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, f(200.04f), 0},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, f(200.06f), 1},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, f(-200.1f), 1},
        {CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, f(-199.96f), 0},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, f(-0.04f), 0},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, f(99.96f), 1},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, f(-0.1f), 1},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, f(99.9f), 0},
        {CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, f(std::numeric_limits<float>::quiet_NaN()), 1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << CParams::m_pi8ParamNameTable[c.eId] << " " << c.u32Value);
        ShadowParamData.setValueToDefault(c.eId);
        const uint32_t u32Before = shadowU32(c.eId);
        EXPECT_EQ(fromConfig(c.eId, c.u32Value), c.iCode);
        // The value as received, not rounded; nothing on a refusal.
        EXPECT_EQ(shadowU32(c.eId), c.iCode == 0 ? c.u32Value : u32Before);
    }

    // Difference evaluation in the configuration: the threshold is the
    // difference threshold's, answered for the threshold's id.
    const uint32_t u32ThresholdBefore = shadowU32(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE);
    EXPECT_EQ(fromConfig(CParams::SLM_MARKER_LVL_TRIG_EVALUATION, CMarkerLevelEvaluation::LEVEL_DIFFERENCE), 0);
    EXPECT_EQ(fromConfig(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, f(6.5f)), 0);
    EXPECT_EQ(shadowU32(CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE), f(6.5f));
    EXPECT_EQ(shadowU32(CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE), u32ThresholdBefore);
}

// The configuration ranges of the durations, and the display forms: a
// choice stores its milliseconds, sends them on and shows the record; the
// offset shows as defined only while the interval is at least the offset.
TEST_F(CMarkerSettingsTest, DurationsHaveTheirRangesChoicesAndRecords)
{
    ConfigurationLoadStatusObj.m_iLoading = 1;
    struct SCase
    {
        CParams::Enum eId;
        uint32_t u32Ms;
        int iCode;
    };
    const SCase kaCases[] = {
        {CParams::SLM_MARKER_PERIODIC_INTERVAL, 59999, 1},   {CParams::SLM_MARKER_PERIODIC_INTERVAL, 60000, 0},
        {CParams::SLM_MARKER_PERIODIC_INTERVAL, 43200000, 0}, {CParams::SLM_MARKER_PERIODIC_INTERVAL, 43200001, 1},
        {CParams::SLM_MARKER_PERIODIC_OFFSET, 0, 0},          {CParams::SLM_MARKER_PERIODIC_OFFSET, 86399000, 0},
        {CParams::SLM_MARKER_PERIODIC_OFFSET, 86399001, 1},   {CParams::SLM_MARKER_AUDIO_MIN_DURATION, 999, 1},
        {CParams::SLM_MARKER_AUDIO_MIN_DURATION, 1000, 0},    {CParams::SLM_MARKER_BUTTON_MAX_DURATION, 9999, 1},
        {CParams::SLM_MARKER_PERIODIC_DURATION, 5000, 0},     {CParams::SLM_MARKER_AUDIO_PRE_REC_TIME, 30001, 1},
        {CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING, 600001, 1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << CParams::m_pi8ParamNameTable[c.eId] << " " << c.u32Ms);
        EXPECT_EQ(fromConfig(c.eId, c.u32Ms), c.iCode);
    }
    ConfigurationLoadStatusObj.m_iLoading = 0;

    // 15 min with a 20 min offset: the offset record is not defined.
    setStored(CParams::SLM_MARKER_PERIODIC_OFFSET, 1200000);
    m_Links.clear();
    fromUi(CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM, CMarkerLongTimeDuration::DURATION_15_MIN);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_PERIODIC_INTERVAL), 900000u);
    ASSERT_EQ(toDsp(CParams::SLM_MARKER_PERIODIC_INTERVAL).size(), 1u);
    EXPECT_EQ(toDsp(CParams::SLM_MARKER_PERIODIC_INTERVAL)[0].low(), 900000u);
    const std::vector<uint32_t> offset = shown(CParams::SLM_MARKER_PERIODIC_OFFSET_UI_VAL);
    ASSERT_EQ(offset.size(), 1u);
    EXPECT_EQ(std::bit_cast<CTimer::SData>(offset[0]).Defined, 0);
    const std::vector<uint32_t> interval = shown(CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_VAL);
    ASSERT_EQ(interval.size(), 1u);
    const auto rec = std::bit_cast<CTimer::SData>(interval[0]);
    EXPECT_EQ((std::vector<int>{rec.Hours, rec.Minutes, rec.Seconds, rec.Defined}), (std::vector<int>{0, 15, 0, 1}));

    // The offset from a display as a record: 10 min, now within the interval.
    m_Links.clear();
    fromUi(CParams::SLM_MARKER_PERIODIC_OFFSET_UI_VAL, std::bit_cast<uint32_t>(CTimer::SData{0, 10, 0, 1}));
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_PERIODIC_OFFSET), 600000u);
    ASSERT_EQ(shown(CParams::SLM_MARKER_PERIODIC_OFFSET_UI_VAL).size(), 1u);
    EXPECT_EQ(std::bit_cast<CTimer::SData>(shown(CParams::SLM_MARKER_PERIODIC_OFFSET_UI_VAL)[0]).Defined, 1);

    // A choice's request answers the index of the stored milliseconds.
    m_Links.clear();
    static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM))
        ->handleUiRequest(CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(shown(CParams::SLM_MARKER_PERIODIC_INTERVAL_UI_ENUM),
              std::vector<uint32_t>{CMarkerLongTimeDuration::DURATION_15_MIN});
}

// Trigger reports while a logged measurement runs: bits, counters, status,
// the run status, and the word to the signal processing; while paused or
// without logging nothing changes; the end of the measurement clears all.
TEST_F(CMarkerSettingsTest, TriggerReportsKeepTheRunningBitsCountersAndStatus)
{
    setStored(CParams::SLM_RECORDING_ON, 1);
    setStored(CParams::SLM_MARKER_LVL_COUNT, 4);
    // The start puts the counters to 0 (the run-status manager's part).
    setMeasurementRunning(true);
    ASSERT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_COUNT), 0u);

    m_Links.clear();
    fromDsp(CParams::SLM_MARKER_LVL_TRIG_RECEIVED, 1);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0x80u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_COUNT), 1u);
    EXPECT_EQ(shown(CParams::SLM_MARKER_LVL_COUNT), std::vector<uint32_t>{1});
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_STATUS), 1u);
    EXPECT_EQ(RunStatusManager.getUiRunStatus(), CRunStatus::EVENT);

    fromDsp(CParams::SLM_MARKER_PERIODIC_TRIG_RECEIVED, 1);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0xC0u);
    fromDsp(CParams::SLM_MARKER_PERIODIC_TRIG_RECEIVED, 0);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0x80u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_PERIODIC_STATUS), 0u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_PERIODIC_COUNT), 1u);
    // The level marker still runs: the run status stays on "marker".
    EXPECT_EQ(RunStatusManager.getUiRunStatus(), CRunStatus::EVENT);

    std::vector<uint32_t> aWords;
    for (const SSent& s : toDsp(CParams::SLM_MARKER_REC_DATA))
        aWords.push_back(s.low());
    EXPECT_EQ(aWords, (std::vector<uint32_t>{0x80, 0xC0, 0x80}));

    // The end of the measurement: every bit and status flag cleared.
    m_DspSeen.clear();
    m_Links.clear();
    M8DigiIoHandler.handleMeasurementStop();
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
    for (CParams::Enum eStatus : {CParams::SLM_MARKER_UI_BUTTON_1_STATUS, CParams::SLM_MARKER_UI_BUTTON_6_STATUS,
                                  CParams::SLM_MARKER_LVL_STATUS, CParams::SLM_MARKER_PERIODIC_STATUS})
    {
        EXPECT_EQ(ParamData.getValue(eStatus), 0u);
        EXPECT_EQ(shown(eStatus), std::vector<uint32_t>{0});
    }
    ASSERT_EQ(toDsp(CParams::SLM_MARKER_REC_DATA).size(), 1u);
    EXPECT_EQ(toDsp(CParams::SLM_MARKER_REC_DATA)[0].low(), 0u);

    // Paused, or not logging: dropped.
    RunStatusManager.handleUiEvent(static_cast<COnUiRunstatEvent::Enum>(2), CRunStatusManager::SRC_LOCAL);
    ASSERT_EQ(RunStatusManager.getStatus(), CRunStatusManager::PAUSED);
    fromDsp(CParams::SLM_MARKER_LVL_TRIG_RECEIVED, 1);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_COUNT), 1u);
    setMeasurementRunning(true);
    setStored(CParams::SLM_RECORDING_ON, 0);
    fromDsp(CParams::SLM_MARKER_LVL_TRIG_RECEIVED, 1);
    EXPECT_EQ(RunningMarkerManager.m_runningMarkers, 0u);
}

// The availability bit 0x8000 of GLOBAL_STATE_SET_B, one condition broken at
// a time.
TEST_F(CMarkerSettingsTest, MarkersAreAvailableOnlyWhenAllFiveConditionsHold)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Function, u32Interval, u32WordA, u32Source, u32Keypad;
        bool bAnyActive, bAvailable;
    };
    constexpr uint32_t SERIES = CGlobalStateSetA::MEAS_SERIES_ENABLED;
    constexpr uint32_t A0 = CGlobalStateSetA::INITIAL & ~SERIES;
    const SCase kaCases[] = {
        {"all hold", CMeasFunction::SLM, 3, A0, 0, 0, true, true},
        {"another function", CMeasFunction::REVERBERATION_TIME, 3, A0, 0, 0, true, false},
        {"no logging", CMeasFunction::SLM, 0, A0, 0, 0, true, false},
        {"series enabled", CMeasFunction::SLM, 3, A0 | SERIES, 0, 0, true, false},
        {"keypad source without keypad", CMeasFunction::SLM, 3, A0, 1, 0, true, false},
        {"keypad source with keypad", CMeasFunction::SLM, 3, A0, 1, 1, true, true},
        {"no marker active", CMeasFunction::SLM, 3, A0, 0, 0, false, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        setStored(CParams::MEAS_FUNCTION, c.u32Function);
        setStored(CParams::SLM_RECORDING_INTERVAL_UI, c.u32Interval);
        GlobalStateA.setWord(c.u32WordA);
        setStored(CParams::SLM_MARKER_BUTTON_SOURCE, c.u32Source);
        MarkerHandlerUtils::setKeypadStatus(c.u32Keypad);
        for (CParams::Enum e : {CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE,
                                CParams::SLM_MARKER_BUTTON_3_ACTIVE, CParams::SLM_MARKER_BUTTON_4_ACTIVE,
                                CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
                                CParams::SLM_MARKER_PERIODIC_ACTIVE})
            setStored(e, 0);
        // Set through the handler: the bit is recomputed there.
        fromUi(CParams::SLM_MARKER_LVL_ACTIVE, c.bAnyActive ? 1 : 0);
        EXPECT_EQ(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED), c.bAvailable);
    }
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
}

// The legacy start trigger "on_ext_key_press" makes buttons 1 .. 4 active
// and the keypad the source; any other value switches every marker off.
// Stop trigger "ext key release" becomes mode "Hold".
TEST_F(CMarkerSettingsTest, LegacyEventSettingsAreConverted)
{
    const CParams::Enum kaeButtons[] = {
        CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE, CParams::SLM_MARKER_BUTTON_3_ACTIVE,
        CParams::SLM_MARKER_BUTTON_4_ACTIVE, CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
    };
    auto legacy = [](CParams::Enum eId, uint32_t u32Value) {
        setStored(eId, u32Value);
        static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId))->handleLegacyLoad(eId);
    };
    for (CParams::Enum e : kaeButtons)
        setStored(e, 0);
    setStored(CParams::SLM_MARKER_BUTTON_6_ACTIVE, 1);
    setStored(CParams::SLM_MARKER_BUTTON_SOURCE, CSlmMarkerButtonSource::SCREEN);
    legacy(CParams::SLM_LEGACY_EVT_START_TRIGGER, CLegacyEvtStartTrigger::EXTERNAL_KEY);
    std::vector<uint32_t> aActive;
    for (CParams::Enum e : kaeButtons)
        aActive.push_back(ParamData.getValue(e));
    EXPECT_EQ(aActive, (std::vector<uint32_t>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_BUTTON_SOURCE), CSlmMarkerButtonSource::KEYPAD);
    EXPECT_EQ(shown(CParams::SLM_MARKER_BUTTON_1_ACTIVE), std::vector<uint32_t>{1});

    setStored(CParams::SLM_MARKER_LVL_ACTIVE, 1);
    legacy(CParams::SLM_LEGACY_EVT_START_TRIGGER, CLegacyEvtStartTrigger::PERIODIC);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_BUTTON_1_ACTIVE), 0u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_ACTIVE), 0u);

    legacy(CParams::SLM_LEGACY_EVT_KEY_STOP_TRIGGER, CMarkerStopTrigger::KEY_RELEASE);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_BUTTON_MODE), CSlmMarkerButtonMode::HOLD);
    legacy(CParams::SLM_LEGACY_EVT_KEY_MIN_DURATION, 20000);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_AUDIO_MIN_DURATION), 20000u);
}

// Treat all keys as one: button 1 alone; off again: buttons 1 .. 4.
TEST_F(CMarkerSettingsTest, TreatingAllKeysAsOneLeavesButtonOneActive)
{
    const CParams::Enum kaeButtons[] = {CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_ACTIVE,
                                        CParams::SLM_MARKER_BUTTON_3_ACTIVE, CParams::SLM_MARKER_BUTTON_4_ACTIVE,
                                        CParams::SLM_MARKER_BUTTON_5_ACTIVE};
    for (CParams::Enum e : kaeButtons)
        setStored(e, 1);
    auto active = [&]() {
        std::vector<uint32_t> v;
        for (CParams::Enum e : kaeButtons)
            v.push_back(ParamData.getValue(e));
        return v;
    };
    fromUi(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 1);
    EXPECT_EQ(active(), (std::vector<uint32_t>{1, 0, 0, 0, 1}));
    fromUi(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 0);
    EXPECT_EQ(active(), (std::vector<uint32_t>{1, 1, 1, 1, 1}));
}
}  // namespace marker_settings_test
