// The level meter's settings in the core: the limit table in the settings
// database and the panels' limit levels, the configuration slots of a load,
// the timer, the percentages and gliding times with their reset commands,
// the time chart and the spectrum view's signal manager. Each handler is
// driven through the core's dispatch table as a display, the remote service
// or the signal processing would; what reaches the displays and the signal
// processing is read from the links and the program's queue.

#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/ClientIds.h"
#include "Core/RunStatus/tests/RunStatusDriver.h"
#include "Core/SlmSettings/LevelSettings.h"
#include "Core/SlmSettings/LimitSettings.h"
#include "Core/SlmSettings/SpectrumSettings.h"
#include "Core/SlmSettings/TimerSettings.h"
#include "Core/tests/CoreTestSupport.h"
#include "PythonOracle.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace slm_settings_test
{

using namespace Qor_Engine;
using namespace zeltest;

// The settings' units hold only self-registering handlers; one object of each
// brings its unit into the test program, which links the library piecemeal.
extern const void* const g_apSlmSettingsUnits[];
const void* const g_apSlmSettingsUnits[] = {&TimerModeHandler, &PercentileHandler, &SpectrumOctResHandler,
                                            &LimitSignalHandler};

namespace
{
// Level types as the raw numbers that go into messages, the parameter store and the signal column
// of the limit table, so LAeq is the row that starts with 23.
constexpr uint32_t LAEQ = 23;
constexpr uint32_t LAF = 6;
constexpr uint32_t LAE = 24;

// Fixture that gives the tests a limit database, registered handlers and a reader on the queue to
// the signal processing. A test sends a message through the dispatch table, then compares the
// store, the recorded links, the collected queue messages or the database file. The links and
// m_DspSeen accumulate, so a test clears them before the action it wants to count.
class CSlmSettingsTest : public CCoreTest
{
public:
    CSlmSettingsTest()
    {
        m_strDb = (m_Root.path() / "root" / "ZelCore.sqlite3").string();
        // SQLite creates a missing database file but not a missing directory, so the directory has
        // to exist before CLimitData gets the path.
        std::filesystem::create_directories(m_Root.path() / "root");
        m_pLimits = std::make_unique<CLimitData>(m_strDb.c_str());
        SetLimitData(m_pLimits.get());
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        // The panels start with level types 6, 7, 8 and so on, all different, so that a test which
        // wants panels to share a type has to set that itself.
        for (unsigned p = 0; p < CSlmPanel::ENUM_N; ++p)
            setStored(CSlmPanel::m_eSignalParamTable[p], LAF + p);
        // Walks the linked list of self-registered handlers and enters them into the dispatch
        // table. Without this, handleParam and getObj would not find the handlers by parameter id.
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_Dsp);
    }
    ~CSlmSettingsTest() override
    {
        // The loading flag and the limit pointer are globals that outlive the fixture, so they are
        // put back here, also after a test that an ASSERT ended early. The pointer is cleared in
        // the body because m_pLimits is destroyed right after it.
        setMeasurementRunning(false);
        SetLimitData(nullptr);
        ConfigurationLoadStatusObj.m_iLoading = 0;
    }

    void fromUi(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // The float travels as its bit pattern in the 32-bit value, not as a converted number: 85.0f
    // is sent as 0x42AA0000.
    void fromUiFloat(CParams::Enum eId, float f32Value) { fromUi(eId, std::bit_cast<uint32_t>(f32Value)); }
    // Builds the message by hand because fromUi carries 32 bits only. It serves parameters that
    // pack two 32-bit halves into one value, such as a zoom and pan pair.
    void fromUi64(CParams::Enum eId, uint64_t u64Value)
    {
        CStdMsg msg(eId, LOCALUI);
        msg.setUInt64(u64Value);
        msg.setClient(CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // Same path as fromUi, but with the configuration channel as the source and no client id. The
    // tests set m_iLoading to 1 before they use it.
    void fromConfig(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(KOLTCONFIG, eId, u32Value);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void request(CParams::Enum eId, uint32_t u32Client = CLIENT_ID_LOCAL_UI)
    {
        ParamDispatchTabObj.getObj(eId);
        // Calls the handler's request method directly instead of sending a message through
        // handleParam. The cast is unchecked, so the id must belong to a registered
        // CCoreParamHandler.
        static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId))->handleUiRequest(eId, u32Client);
    }

    // What the signal processing got, by id.
    std::vector<SSent> toDsp(CParams::Enum eId)
    {
        // Searches what collectDsp has already moved over, in order of arrival. Messages still in
        // the queue are not seen, so collectDsp has to run first. Nothing is removed, and a second
        // call gives the same result.
        std::vector<SSent> v;
        for (SSent& s : m_DspSeen)
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    // Empties the queue into m_DspSeen and keeps what was there. Clearing m_DspSeen alone does not
    // discard messages still queued; a test that must not count them also drains m_Dsp or collects
    // before it clears.
    void collectDsp()
    {
        for (SSent& s : m_Dsp.takeAll())
            m_DspSeen.push_back(std::move(s));
    }
    // The messages with this id that reached the local display since the last m_Links.clear().
    // Unlike toDsp, it needs no collecting step.
    std::vector<SSent> shown(CParams::Enum eId)
    {
        std::vector<SSent> v;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    // Queries the file with the sqlite3 command-line tool, so the result is what was really
    // written to disk and not what the CLimitData object holds in memory. The tool must be on the
    // path. Its error output and exit status are not evaluated: a failed call shows up as an empty
    // or incomplete string in the comparison.
    std::string sql(const std::string& strQuery)
    {
        // popen hands the command to a shell, so the path and the query are quoted to keep spaces,
        // semicolons and the star from being interpreted there.
        const std::string strCommand = "sqlite3 " + shellQuoted(m_strDb) + " " + shellQuoted(strQuery);
        std::string strOut;
        FILE* pPipe = ::popen(strCommand.c_str(), "r");
        if (pPipe == nullptr)
            return strOut;
        char ac[256];
        // fgets returns at most 255 characters at a time; a longer line is put together from
        // several reads.
        while (std::fgets(ac, sizeof(ac), pPipe) != nullptr)
            strOut += ac;
        ::pclose(pPipe);
        return strOut;
    }
    // Reads the stored 32 bits as a float, so it is meant for parameters that hold one.
    static float storedFloat(CParams::Enum eId) { return std::bit_cast<float>(ParamData.getValue(eId)); }

    std::string m_strDb;
    // Owns the object to which the global limit pointer refers. Before it is replaced or
    // destroyed, SetLimitData(nullptr) must be called, or the global would dangle.
    std::unique_ptr<CLimitData> m_pLimits;
    // The comma expression calls ICommQSDsp() first and then passes just the queue's name to the
    // reader.
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    std::vector<SSent> m_DspSeen;
};
}  // namespace

// Follows one row from the empty table through a change, a change back to the default and a
// reopening of the database.
TEST_F(CSlmSettingsTest, LimitTableStartsEmptyAndKeepsOneRowPerChangedLevelType)
{
    // The primary key on signal is what limits the table to one row per level type.
    EXPECT_NE(sql(".schema LimitData")
                  .find("signal INTEGER NOT NULL, threshold REAL NOT NULL, warn_offset REAL NOT NULL, scaling "
                        "INTEGER NOT NULL, PRIMARY KEY(signal)"),
              std::string::npos);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM LimitData;"), "0\n");

    // Panels 1 and 3 now share LAeq, while the others keep the types from the constructor.
    setStored(CSlmPanel::m_eSignalParamTable[1], LAEQ);
    setStored(CSlmPanel::m_eSignalParamTable[3], LAEQ);
    // Selects the level type that the following limit changes apply to, so it has to come before
    // the red level.
    fromUi(CParams::SLM_WB_LIMIT_SIGNAL, LAEQ);
    fromUiFloat(CParams::SLM_WB_LIMIT_RED_LVL, 85.0f);
    // Just the red level was sent; 90.0 and the scaling 4 are the defaults that complete the new
    // row.
    EXPECT_EQ(sql("SELECT signal, threshold, warn_offset, scaling FROM LimitData;"), "23|85.0|90.0|4\n");

    // Every panel that shows LAeq gets the new red level, and only those.
    collectDsp();
    std::vector<uint32_t> aRed;
    for (unsigned p = 0; p < CSlmPanel::ENUM_N; ++p)
        for (const SSent& s : toDsp(CSlmPanel::m_eRedLimitLevelParamTable[p]))
            aRed.push_back(p * 1000 + static_cast<uint32_t>(std::bit_cast<float>(s.low())));
    EXPECT_EQ(aRed, (std::vector<uint32_t>{1085, 3085}));

    // A row equal to the defaults stays where it is.
    fromUiFloat(CParams::SLM_WB_LIMIT_RED_LVL, 100.0f);
    // The assignment below builds the new object before it destroys the old one. The global is
    // cleared first so that it never refers to the destroyed object.
    SetLimitData(nullptr);
    m_pLimits = std::make_unique<CLimitData>(m_strDb.c_str());
    SetLimitData(m_pLimits.get());
    EXPECT_EQ(sql("SELECT signal, threshold, warn_offset, scaling FROM LimitData;"), "23|100.0|90.0|4\n");
    // Read through the reopened object, so the 100 comes from the file and not from memory kept
    // since the change.
    EXPECT_EQ((*m_pLimits)[CSlmLevelType::LAEQ].getRedLevel(), 100.0f);
}

// Panels with the same level type share one configuration slot, and slots are given out in the
// order in which the types first appear.
TEST_F(CSlmSettingsTest, PanelsShareTheSlotOfTheirLevelTypeAndLeftoverSlotsAreUndefined)
{
    // Types 23, 6, 23, 24, 6 give slots 0, 1, 0, 2, 1: panel 2 repeats the type of panel 0 and
    // panel 4 that of panel 1.
    const uint32_t aTypes[] = {LAEQ, LAF, LAEQ, LAE, LAF};
    for (unsigned p = 0; p < CSlmPanel::ENUM_N; ++p)
        setStored(CSlmPanel::m_eSignalParamTable[p], aTypes[p]);
    // The map from panels to slots has to exist before the panels' data can be put into the slots,
    // hence the two passes.
    ConfigLimitDataManagerObject.generateConfigMapTable();
    for (unsigned p = 0; p < CSlmPanel::ENUM_N; ++p)
        ConfigLimitDataManagerObject.updateFromPanel(static_cast<CSlmPanel::Enum>(p));
    const uint32_t aSlots[] = {0, 1, 0, 2, 1};
    for (unsigned p = 0; p < CSlmPanel::ENUM_N; ++p)
        EXPECT_EQ(ConfigLimitDataManagerObject.getSlot(p), aSlots[p]) << "panel " << p;
    EXPECT_EQ(ParamData.getValue(CSlmPanel::m_eConfigLevelParamTable[2]), LAE);
    // Three different types occupy slots 0 to 2. The two left over must carry type 130 and limits
    // of 0, not values from an earlier map.
    for (unsigned s : {3u, 4u})
    {
        EXPECT_EQ(ParamData.getValue(CSlmPanel::m_eConfigLevelParamTable[s]), 130u) << s;
        EXPECT_EQ(storedFloat(CSlmPanel::m_eConfigRedLimitParamTable[s]), 0.0f) << s;
        EXPECT_EQ(storedFloat(CSlmPanel::m_eConfigAmberLimitParamTable[s]), 0.0f) << s;
    }
}

// A level type opens a sequence in which the red and then the amber limit of the same slot must
// follow. The level types are sent as messages; the limits are put to checkNextParam directly.
TEST_F(CSlmSettingsTest, AConfigurationLoadTakesItsLimitsInOrderOnly)
{
    ConfigurationLoadStatusObj.m_iLoading = 1;
    auto load = [&](CParams::Enum eId, uint32_t u32Value) {
        m_Links.clear();
        fromConfig(eId, u32Value);
    };
    // Slot 2 then slot 3, each level type, red, amber: all accepted.
    for (unsigned s : {2u, 3u})
    {
        // Slots 2 and 3 get the different types 25 and 26.
        load(CSlmPanel::m_eConfigLevelParamTable[s], LAEQ + s);
        EXPECT_TRUE(ConfigLimitDataManagerObject.checkNextParam(CSlmPanel::m_eConfigRedLimitParamTable[s]));
        EXPECT_TRUE(ConfigLimitDataManagerObject.checkNextParam(CSlmPanel::m_eConfigAmberLimitParamTable[s]));
        // The amber limit completes the set. The step returns to NO_LOAD, from which the next
        // slot's level type can start a new one.
        EXPECT_EQ(ConfigLimitDataManagerObject.getLoadStep(), CConfigLimitDataManager::NO_LOAD);
    }
    // A level type followed by its amber value: refused with 12, later sets pass.
    load(CSlmPanel::m_eConfigLevelParamTable[0], LAEQ);
    EXPECT_FALSE(ConfigLimitDataManagerObject.checkNextParam(CSlmPanel::m_eConfigAmberLimitParamTable[0]));
    // The refusal ends the broken sequence, so a parameter that has nothing to do with limits is
    // accepted right after it.
    EXPECT_TRUE(ConfigLimitDataManagerObject.checkNextParam(CParams::SLM_TIMER_MODE));

    // The finish puts the slots' limits into the table, scale 4.
    setStored(CSlmPanel::m_eSignalParamTable[0], LAEQ);
    setStored(CSlmPanel::m_eConfigLevelParamTable[0], LAEQ);
    const float f32Red = 77.5f, f32Amber = 70.0f;
    ParamData.setValue(CSlmPanel::m_eConfigRedLimitParamTable[0], &f32Red, 4);
    ParamData.setValue(CSlmPanel::m_eConfigAmberLimitParamTable[0], &f32Amber, 4);
    ConfigLimitDataManagerObject.updateFromConfig();
    // Searches for the row instead of comparing the whole output, as rows of other level types may
    // stand beside it.
    EXPECT_NE(sql("SELECT signal, threshold, warn_offset, scaling FROM LimitData;").find("23|77.5|70.0|4"),
              std::string::npos);
}

// The cases run in order on one fixture and build on each other: the third sets only the mode and
// relies on the 5 minutes of the second, and the last relies on the single mode of the fourth.
// Reordering them changes the expected values.
TEST_F(CSlmSettingsTest, TimerLengthsAndRecordsFollowTheModeAndItsLimits)
{
    struct SCase
    {
        const char* pszName;
        std::function<void(CSlmSettingsTest&)> fSet;
        // The length for the signal processing in milliseconds and the same length for the display
        // as hours, minutes, seconds and a defined flag: 300000 ms is {0, 5, 0, 1}. Continuous
        // mode has no length, so its record is all zero and not defined.
        uint32_t u32TimerSet;
        CTimer::SData record;
    };
    const SCase kaCases[] = {
        {"continuous", [](CSlmSettingsTest& t) { t.fromUi(CParams::SLM_TIMER_MODE, CTimerMode::CONTINUOUS); }, 0,
         {0, 0, 0, 0}},
        {"repeat 5 min, mode 2",
         [](CSlmSettingsTest& t) {
             t.fromUi(CParams::SLM_TIMER_MODE, 2);
             t.fromUi(CParams::SLM_TIMER_SET_REPEAT_UI, CTimerSetRepeat::REPEAT_5_MIN);
         },
         300000, {0, 5, 0, 1}},
        {"repeat 5 min, mode 3", [](CSlmSettingsTest& t) { t.fromUi(CParams::SLM_TIMER_MODE, 3); }, 300000,
         {0, 5, 0, 1}},
        {"single 24 h",
         [](CSlmSettingsTest& t) {
             t.fromUi(CParams::SLM_TIMER_MODE, CTimerMode::SINGLE);
             // 24 h is 24 * 3600 * 1000 = 86400000 ms, and the record shows 24 hours instead of
             // wrapping to 0.
             t.fromUi(CParams::SLM_TIMER_SET_SINGLE, 86400000);
         },
         86400000, {24, 0, 0, 1}},
        {"single 500 ms is 1 s", [](CSlmSettingsTest& t) { t.fromUi(CParams::SLM_TIMER_SET_SINGLE, 500); }, 1000,
         {0, 0, 1, 1}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Links.clear();
        m_DspSeen.clear();
        c.fSet(*this);
        collectDsp();
        const std::vector<SSent> aSet = toDsp(CParams::SLM_TIMER_SET);
        ASSERT_FALSE(aSet.empty());
        // A case may send several settings, and each can produce a message; the last one reflects
        // the final state.
        EXPECT_EQ(aSet.back().low(), c.u32TimerSet);
        const std::vector<SSent> aRecords = shown(CParams::SLM_UI_TIMER_SET);
        ASSERT_FALSE(aRecords.empty());
        EXPECT_EQ(aRecords.back().low(), std::bit_cast<uint32_t>(c.record));
    }
    // From a configuration the same 500 ms fails with code 1.
    ConfigurationLoadStatusObj.m_iLoading = 1;
    fromConfig(CParams::SLM_TIMER_SET_SINGLE, 500);
    // 1000 is what the last case left in the store; the 500 must not replace it.
    EXPECT_EQ(ParamData.getValue(CParams::SLM_TIMER_SET_SINGLE), 1000u);
    // While measuring, a mode change comes back unchanged.
    setMeasurementRunning(true);
    m_Links.clear();
    fromUi(CParams::SLM_TIMER_MODE, CTimerMode::CONTINUOUS);
    // The mode is still the single mode of the fourth case. The display is sent this stored value,
    // so it does not go on showing the choice that was not taken.
    EXPECT_EQ(ParamData.getValue(CParams::SLM_TIMER_MODE), static_cast<uint32_t>(CTimerMode::SINGLE));
    ASSERT_FALSE(shown(CParams::SLM_TIMER_MODE).empty());
    EXPECT_EQ(shown(CParams::SLM_TIMER_MODE).back().low(), static_cast<uint32_t>(CTimerMode::SINGLE));
}

// The running time from the signal processing goes to every display as hours,
// minutes and seconds, defined; a display asking later gets the same record.
TEST_F(CSlmSettingsTest, TheRunningTimeReachesTheDisplaysAsAnHoursMinutesSecondsRecord)
{
    struct SCase
    {
        uint32_t u32Ms;
        CTimer::SData record;
    };
    // 3723 s is 1 * 3600 + 2 * 60 + 3, and 90061 s is 25 * 3600 + 60 + 1. A running time of 0 is
    // still a defined record, unlike the zero length of the continuous timer.
    const SCase kaCases[] = {
        {0, {0, 0, 0, 1}},
        {1999, {0, 0, 1, 1}},              // cut to whole seconds, not rounded
        {59000, {0, 0, 59, 1}},
        {3723000, {1, 2, 3, 1}},           // 1 h 2 min 3 s
        {90061000, {25, 1, 1, 1}},         // whole hours, not modulo 24
    };
    // The records of the running time each display got.
    const auto records = [&](EThreadXID eDisplay) {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(eDisplay))
            if (s.u32Id == CParams::SLM_UI_TIMER_VAL)
                au32.push_back(s.low());
        return au32;
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32Ms);
        // A list with one element, so the comparisons also require that a display gets exactly one
        // record.
        const std::vector<uint32_t> aExpected{std::bit_cast<uint32_t>(c.record)};
        m_Links.clear();
        CStdMsg msg = messageFrom(DSP, CParams::SLM_TIMER_VAL, c.u32Ms);
        ParamDispatchTabObj.handleParam(msg, "test");
        // The store keeps the milliseconds as received; 1999 is cut to one second in the record
        // alone.
        EXPECT_EQ(ParamData.getValue(CParams::SLM_TIMER_VAL), c.u32Ms);
        EXPECT_EQ(records(LOCALUI), aExpected);
        EXPECT_EQ(records(REMOTEUI), aExpected);

        m_Links.clear();
        request(CParams::SLM_UI_TIMER_VAL);
        EXPECT_EQ(records(LOCALUI), aExpected);
        // A request is answered to the display that asked, whereas a new running time goes to
        // both.
        EXPECT_TRUE(records(REMOTEUI).empty());
    }
}

// Display values outside 0.1 to 99.9 are moved to the nearer limit, not refused. The second half
// compares the reset command during a measurement and after it.
TEST_F(CSlmSettingsTest, PercentagesAreClampedAndTheirDefaultsRestoredWhileStopped)
{
    fromUiFloat(CParams::SLM_PERCENTILE_3, 0.0f);
    EXPECT_EQ(storedFloat(CParams::SLM_PERCENTILE_3), 0.1f);
    fromUiFloat(CParams::SLM_PERCENTILE_3, 100.0f);
    EXPECT_EQ(storedFloat(CParams::SLM_PERCENTILE_3), 99.9f);
    collectDsp();
    ASSERT_EQ(toDsp(CParams::SLM_PERCENTILE_3).size(), 2u);
    // The signal processing gets the limited 0.1, not the 0 that the display sent.
    EXPECT_EQ(std::bit_cast<float>(toDsp(CParams::SLM_PERCENTILE_3)[0].low()), 0.1f);
    EXPECT_EQ(std::bit_cast<float>(shown(CParams::SLM_PERCENTILE_3).back().low()), 99.9f);

    // The reset command while measuring does nothing; stopped it restores all seven.
    setMeasurementRunning(true);
    m_Links.clear();
    m_DspSeen.clear();
    fromUi(CParams::SLM_PERCENTILE_RESET_TO_DEFAULT, 1);
    collectDsp();
    EXPECT_TRUE(m_Links.to(LOCALUI).empty());
    setMeasurementRunning(false);
    m_Links.clear();
    // Discards whatever has been queued up to here, so that the counts below belong to this reset.
    m_Dsp.drain();
    m_DspSeen.clear();
    fromUi(CParams::SLM_PERCENTILE_RESET_TO_DEFAULT, 1);
    collectDsp();
    const float kaDefaults[] = {1, 5, 10, 50, 90, 95, 99};
    unsigned u32Shown = 0, u32ToDsp = 0;
    for (unsigned k = 0; k < 7; ++k)
    {
        // Relies on the seven percentile ids following each other without a gap in the enum.
        const auto eId = static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + k);
        EXPECT_EQ(storedFloat(eId), kaDefaults[k]) << k;
        // Added up over the seven ids; the expected 7 corresponds to one message per percentage to
        // the display, and likewise to the signal processing.
        u32Shown += static_cast<unsigned>(shown(eId).size());
        u32ToDsp += static_cast<unsigned>(toDsp(eId).size());
    }
    EXPECT_EQ(u32Shown, 7u);
    EXPECT_EQ(u32ToDsp, 7u);

    // Moves the second gliding time off its default first, so the 7 expected below can only come
    // from the reset.
    fromUi(CParams::SLM_GLIDLEQ_2, 3);
    fromUi(CParams::SLM_GLIDING_RESET_TO_DEFAULT, 1);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_GLIDLEQ_1), 1u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_GLIDLEQ_2), 7u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_GLIDLEQ_3), 8u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_GLIDLEQ_4), 10u);
}

// The chart resolution is derived from the logging interval at the time of the request: intervals
// 0 and 1 give 0, interval 2 gives 1.
TEST_F(CSlmSettingsTest, ChartResolutionZoomAndDataRequests)
{
    for (const auto& [u32Interval, u32Resolution] : {std::pair{0u, 0u}, {1u, 0u}, {2u, 1u}})
    {
        setStored(CParams::SLM_RECORDING_INTERVAL_UI, u32Interval);
        m_Links.clear();
        request(CParams::SLM_XT_CHART_RESOLUTION);
        ASSERT_EQ(shown(CParams::SLM_XT_CHART_RESOLUTION).size(), 1u);
        EXPECT_EQ(shown(CParams::SLM_XT_CHART_RESOLUTION)[0].low(), u32Resolution) << u32Interval;
    }
    // A zoom change reaches every display, the sender included; a request
    // returns the stored pair.
    m_Links.clear();
    // The upper half is the integer 2, the lower half the bits of 35.0f, together
    // 0x00000002420C0000. The 2 is widened to 64 bits before the shift, since shifting a 32-bit
    // value by 32 is undefined.
    const uint64_t u64Pair = (uint64_t{2} << 32) | std::bit_cast<uint32_t>(35.0f);
    fromUi64(CParams::SLM_XT_CHART_ZOOM_PAN_Y, u64Pair);
    EXPECT_EQ(shown(CParams::SLM_XT_CHART_ZOOM_PAN_Y).size(), 1u);
    EXPECT_FALSE(m_Links.to(REMOTEUI).empty());
    m_Links.clear();
    request(CParams::SLM_XT_CHART_ZOOM_PAN_Y);
    ASSERT_EQ(shown(CParams::SLM_XT_CHART_ZOOM_PAN_Y).size(), 1u);
    EXPECT_EQ(shown(CParams::SLM_XT_CHART_ZOOM_PAN_Y)[0].u64Value, u64Pair);

    // The chart data: the request goes to the signal processing with the
    // client; its answer to that client.
    request(CParams::SLM_XT_CHART_DATA, 0x20001);
    collectDsp();
    const std::vector<SSent> aRequests = toDsp(CParams::PARAM_REQUEST);
    ASSERT_EQ(aRequests.size(), 1u);
    // PARAM_REQUEST carries the wanted parameter's id as its value, with the asking client beside
    // it.
    EXPECT_EQ(aRequests[0].low(), static_cast<uint32_t>(CParams::SLM_XT_CHART_DATA));
    EXPECT_EQ(aRequests[0].u32Client, 0x20001u);
}

// What a display shows as one signal is stored as a selection plus a hold time that bar and dash
// share. The test first covers the level meter, then sound insulation, where the measurement
// settings decide the signal, and last reverberation time.
TEST_F(CSlmSettingsTest, SignalManagerMapsTheDisplaysSignalsOntoTheSelectionsAndOneHoldTime)
{
    using Ui = CSlmSpectrumSignalUi;
    // Bar to hold 10 s while the dash shows hold 3 s.
    fromUi(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH, Ui::HOLD_3_SEC);
    m_Links.clear();
    m_DspSeen.clear();
    // Setting the dash has already queued messages; they are drained so that the single hold time
    // message below is the bar's.
    m_Dsp.drain();
    fromUi(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR, Ui::HOLD_10_SEC);
    collectDsp();
    ASSERT_EQ(toDsp(CParams::SLM_SPECTRUM_HOLD_TIME).size(), 1u);
    EXPECT_EQ(toDsp(CParams::SLM_SPECTRUM_HOLD_TIME)[0].low(), 2u);
    // Hold with 10 s is split into selection 5 and hold time index 2.
    EXPECT_EQ(ParamData.getValue(CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR), 5u);
    ASSERT_FALSE(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH).empty());
    // The dash was not touched, but it holds too and there is one hold time, so it is shown again
    // with 6, the same as the bar.
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH).back().low(), 6u);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR).back().low(), 6u);

    // The visualised weighting of the dash with FW/TW 3 (C, slow).
    setStored(CParams::SLM_SPECTRUM_FWTW, 3);
    // The maximum shows the stored weighting index 3 itself, while eq and capture map to 9 and 12.
    for (const auto& [eUi, u32Visualize] : {std::pair{Ui::EQ_STD, 9u}, {Ui::CAPTURE, 12u}, {Ui::MAX_STD, 3u}})
    {
        m_Links.clear();
        fromUi(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH, eUi);
        ASSERT_FALSE(shown(CParams::SLM_SPECTRUM_FWTW_VISUALIZE_DASH).empty());
        EXPECT_EQ(shown(CParams::SLM_SPECTRUM_FWTW_VISUALIZE_DASH).back().low(), u32Visualize) << eUi;
    }
    // A stored "inst" is shown as "---".
    setStored(CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR, CSlmSpectrumSignalSelect::INST);
    m_Links.clear();
    request(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR).back().low(), 16u);

    // In sound insulation: eq and "Z" without a rubber ball.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    m_Links.clear();
    request(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR);
    request(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR).back().low(), 1u);
    // Nobody asked for the weighting by its own id; it is sent along with the answer for the
    // signal.
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_FWTW_VISUALIZE_BAR).back().low(), 10u);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_FWTW_VISUALIZE_DASH).back().low(), 10u);
    // With the rubber ball: max and its weighting.
    setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::IMPACT);
    setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::RUBBER_BALL);
    m_Links.clear();
    request(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR);
    request(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH);
    // The answers are already recorded in the links, so the settings can be put back before they
    // are compared.
    setStored(CParams::SI_PARTITION_TYPE, CSiPartitionType::AIRBORNE);
    setStored(CParams::SI_IMPACT_SOURCE, CSiImpactSource::TAPPING_MACHINE);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_BAR).back().low(), 3u);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_SIGNAL_UI_DASH).back().low(), 3u);
    // The stored weighting is still 3, so the 4 shows that the rubber ball's weighting does not
    // come from the store.
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_FWTW_VISUALIZE_BAR).back().low(), 4u);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_FWTW_VISUALIZE_DASH).back().low(), 4u);
    // The resolution set in sound insulation changes and sends nothing.
    const uint32_t u32Res = ParamData.getValue(CParams::SLM_SPECTRUM_OCTRES);
    m_Links.clear();
    m_DspSeen.clear();
    // Picks a resolution that differs from the stored one, so that an accepted change would be
    // visible.
    fromUi(CParams::SLM_SPECTRUM_OCTRES, u32Res == 0 ? 1 : 0);
    collectDsp();
    EXPECT_EQ(ParamData.getValue(CParams::SLM_SPECTRUM_OCTRES), u32Res);
    EXPECT_TRUE(m_Links.to(LOCALUI).empty());
    EXPECT_TRUE(toDsp(CParams::SLM_SPECTRUM_OCTRES).empty());
    // A zoom answer in sound insulation reaches the display but is not stored.
    const uint32_t u32StopBefore = ParamData.getValue(CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX);
    CStdMsg answer(CParams::SLM_SPECTRUM_ZOOM_PAN_X, DSP);
    // The upper half carries the stop index and the lower half 1. The stop index is 3 above the
    // stored one, so storing it by mistake would be noticed.
    answer.setUInt64((uint64_t{u32StopBefore + 3} << 32) | 1);
    answer.setClient(CLIENT_ID_LOCAL_UI);
    ParamDispatchTabObj.handleParam(answer, "test");
    EXPECT_EQ(ParamData.getValue(CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX), u32StopBefore);
    EXPECT_FALSE(shown(CParams::SLM_SPECTRUM_ZOOM_PAN_X).empty());

    // A zoom request while reverberation time is active sends nothing.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    m_DspSeen.clear();
    // Empties the queue as well as the collected list, so that a message from the steps above is
    // not taken for an answer to this request.
    m_Dsp.drain();
    request(CParams::SLM_SPECTRUM_ZOOM_PAN_X);
    collectDsp();
    EXPECT_TRUE(toDsp(CParams::SLM_SPECTRUM_ZOOM_PAN_X).empty());
}

// Covers two rules: a display's change during a measurement is answered with the stored value, and
// while stopped a changed setting resets the result just when its value really differs.
TEST_F(CSlmSettingsTest, ChangesDuringAMeasurementComeBackAndRealChangesResetTheResultOnce)
{
    // Starting values that differ from the 0 and 2 sent below, so the answers show whether the old
    // or the new value came back.
    setStored(CParams::SLM_SPECTRUM_OCTRES, 1);
    setStored(CParams::SLM_SPECTRUM_FWTW, 0);
    setMeasurementRunning(true);
    m_Links.clear();
    fromUi(CParams::SLM_SPECTRUM_OCTRES, 0);
    fromUi(CParams::SLM_SPECTRUM_FWTW, 2);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_OCTRES).back().low(), 1u);
    EXPECT_EQ(shown(CParams::SLM_SPECTRUM_FWTW).back().low(), 0u);
    setMeasurementRunning(false);

    // Each reset of the level meter's result resets the signal processing's.
    collectDsp();
    m_DspSeen.clear();
    fromUi(CParams::SLM_SPECTRUM_OCTRES, 0);
    fromUi(CParams::SLM_SPECTRUM_OCTRES, 0);  // unchanged: no second reset
    fromUiFloat(CParams::SLM_PERCENTILE_2, 7.0f);
    fromUi(CParams::SLM_GLIDLEQ_3, 2);
    fromUi(CParams::SLM_SPECTRUM_FWTW, 2);  // the weighting resets nothing
    collectDsp();
    // The three are the first resolution change, the percentage and the gliding time. This needs
    // 7.0 and 2 to differ from the stored values, as they do from the defaults 5 and 8.
    EXPECT_EQ(toDsp(CParams::SLM_RESET_DSP_RESULT).size(), 3u);
}
}  // namespace slm_settings_test
