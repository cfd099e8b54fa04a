// A configuration loaded by the remote service as one transaction: the
// start, the sets of the configuration pair, the finish or abort, each
// dispatched as the core thread dispatches it; the answers read at the
// remote service's pairs, the displays' and the signal processing's side at
// their links and queue.

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Core/ThrdParamAndStatus.h"
#include "RuntimeEnv.h"
#include "Soh/CoreStateOfHealth.h"
#include "Unattended/AutorunRestartTimer.h"
#include "Unattended/DailyMeasManager.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "DefaultValue.h"
#include "Payloads/StorageExplorer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace config_load_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using P = CParams;
using RE = CRemoteResponseError;
using A = CAsciiRemConfigLoadFinishedHandler;

constexpr uint16_t EXPLORER = 0;
constexpr uint16_t CONTROL_API = 1;

// Counts the resets of the results of the function whose slot it takes.
class CCountingResults final : public CResultDataManagerBase
{
public:
    void resetResult() override { ++m_iResets; }
    int m_iResets = 0;
};

// Sound insulation has no result manager of its own in the program: the
// counting one takes its slot for the whole test process.
CCountingResults& siResults()
{
    static CCountingResults results;
    static const bool bRegistered = ResultDataManagerObj.registerObject(&results, CMeasFunction::SOUND_INSULATION);
    EXPECT_TRUE(bRegistered || ResultDataManagerObj.manager(CMeasFunction::SOUND_INSULATION) == &results);
    return results;
}

class CConfigLoadTest : public CRunStatusTest
{
protected:
    CConfigLoadTest()
    {
        CThrdParamAndStatus::initDispatchTable();
        watchQueue(m_PostProc);  // the set-up lists of the signal processing
        ConfigurationLoadStatusObj = CConfigurationLoadStatus{};
        setStored(P::SLM_AUTO_RUN, 0);
        setStored(P::SLM_DAILY_MEAS_ON, 0);
        setStored(P::CONFIG_IS_LOADING, 0);
        m_Links.clear();
    }
    ~CConfigLoadTest() override
    {
        ConfigurationLoadStatusObj = CConfigurationLoadStatus{};
        DailyMeasManagerObj.reset();
        setStored(P::SLM_AUTO_RUN, 0);
    }

    static void dispatch(CStdMsg& msg) { ParamDispatchTabObj.handleParam(msg, "test"); }
    static void start(uint16_t u16SetupMode, uint16_t u16Source, CMeasFunction::Enum eFunction = CMeasFunction::SLM)
    {
        const CConfigurationLoadStartParam::SData start{u16SetupMode, u16Source, eFunction};
        uint64_t u64 = 0;
        std::memcpy(&u64, &start, sizeof(u64));
        CStdMsg msg(P::CONFIG_LOAD_START, KOLT, u64);
        dispatch(msg);
    }
    static void configure(P::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(KOLTCONFIG, eId, u32Value);
        dispatch(msg);
    }
    static void configure(P::Enum eId, float f32Value) { configure(eId, std::bit_cast<uint32_t>(f32Value)); }
    static void finish()
    {
        CStdMsg msg = messageFrom(KOLT, P::CONFIG_LOAD_FINISH, 0);
        dispatch(msg);
    }
    static void abort()
    {
        CStdMsg msg = messageFrom(KOLT, P::CONFIG_LOAD_ABORT, 0);
        dispatch(msg);
    }
    // The system service's echo of the loaded autorun.
    static void echoAutorun()
    {
        CStdMsg msg = messageFrom(PAVOCORE, P::SLM_AUTO_RUN, ParamData.getValue(P::SLM_AUTO_RUN));
        dispatch(msg);
    }

    // Codes of REMOTE_SET_RESPONSE for a parameter, on the data pair or on the
    // configuration pair.
    std::vector<uint32_t> answersFor(P::Enum eId, EThreadXID eLink = KOLT) const
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(eLink))
            if (s.u32Id == P::REMOTE_SET_RESPONSE && s.low() == static_cast<uint32_t>(eId))
                au32.push_back(s.high());
        return au32;
    }
    bool reachedDisplays(P::Enum eId) const
    {
        for (EThreadXID eDisplay : {LOCALUI, REMOTEUI})
            for (const SSent& s : m_Links.to(eDisplay))
                if (s.u32Id == eId)
                    return true;
        return false;
    }
    static uint32_t defaultOf(P::Enum eId)
    {
        uint32_t u32 = 0;
        CDefaultValue::get(eId, &u32, sizeof(u32));
        return u32;
    }
    // The daily measurement's switch has no handler before the daily
    // manager comes: its value goes into the shadow as the base puts it.
    static void putDailyInShadow(bool bOn)
    {
        const uint32_t u32 = bOn ? 1 : 0;
        ShadowParamData.at(P::SLM_DAILY_MEAS_ON).setValue(&u32, false);
    }

    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};

TEST_F(CConfigLoadTest, AFinishWithoutAStartAnswers11AndChangesNothing)
{
    setStored(P::SLM_PERCENTILE_1, std::bit_cast<uint32_t>(10.0f));
    finish();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::CFG_NOT_IN_LOADING_STATE});
    EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
    EXPECT_FALSE(reachedDisplays(P::CORE_IS_STARTED));
    // A set on the configuration pair outside a load is refused the same way.
    configure(P::SLM_PERCENTILE_1, 20.0f);
    EXPECT_EQ(answersFor(P::SLM_PERCENTILE_1, KOLTCONFIG), std::vector<uint32_t>{RE::CFG_NOT_IN_LOADING_STATE});
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), std::bit_cast<uint32_t>(10.0f));
}

TEST_F(CConfigLoadTest, AStartFromTheControlApiWaitsWhileTheUserWorksAtTheInstrument)
{
    struct SCase
    {
        uint16_t u16Source;
        uint16_t u16SetupMode;
        bool bUserActive;
        uint32_t u32Answer;
    };
    const SCase cases[] = {
        {EXPLORER, 0, true, RE::OK},
        {EXPLORER, 1, true, RE::OK},
        {CONTROL_API, 0, true, RE::LOCAL_OPERATION_ACTIVE},
        {CONTROL_API, 1, true, RE::LOCAL_OPERATION_ACTIVE},
        {CONTROL_API, 2, true, RE::OK},  // replaces every scope
        {CONTROL_API, 0, false, RE::OK},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "source " << c.u16Source << ", setup mode " << c.u16SetupMode
                                        << (c.bUserActive ? ", user active" : ""));
        ConfigurationLoadStatusObj = CConfigurationLoadStatus{};
        // The user at the instrument: a wait for the end of the interaction.
        const uint32_t u32Wait = c.bUserActive ? UserInteractionWatchDog.startRetriggering(60, nullptr) : 0;
        m_Links.clear();
        start(c.u16SetupMode, c.u16Source);
        EXPECT_EQ(answersFor(P::CONFIG_LOAD_START), std::vector<uint32_t>{c.u32Answer});
        EXPECT_EQ(ConfigurationLoadStatusObj.isLoading(), c.u32Answer == RE::OK);
        if (u32Wait != 0)
            UserInteractionWatchDog.stop(u32Wait);
    }
}

TEST_F(CConfigLoadTest, TheSetsFillTheShadowAbortDropsThemFinishAppliesThemAfterTheSystemServicesEcho)
{
    setStored(P::SLM_PERCENTILE_1, std::bit_cast<uint32_t>(10.0f));
    start(0, EXPLORER);
    configure(P::SLM_PERCENTILE_1, 33.0f);
    EXPECT_EQ(answersFor(P::SLM_PERCENTILE_1, KOLTCONFIG), std::vector<uint32_t>{RE::OK});
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), std::bit_cast<uint32_t>(10.0f));
    EXPECT_FALSE(reachedDisplays(P::SLM_PERCENTILE_1)) << "the displays see nothing of the load";

    abort();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_ABORT), std::vector<uint32_t>{RE::OK});
    EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), std::bit_cast<uint32_t>(10.0f));
    EXPECT_FALSE(reachedDisplays(P::CORE_IS_STARTED));

    // Again, to the end: the shadow is taken from the memory anew.
    m_Links.clear();
    start(0, EXPLORER);
    configure(P::SLM_PERCENTILE_2, 44.0f);
    finish();
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), std::bit_cast<uint32_t>(10.0f)) << "the aborted value";
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_2), std::bit_cast<uint32_t>(44.0f));
    EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
    // The displays ask for every parameter again; the system service gets the
    // autorun, whose echo ends the load.
    EXPECT_EQ(sentValues(LOCALUI, P::CORE_IS_STARTED), std::vector<uint32_t>{1});
    EXPECT_EQ(sentValues(PAVOCORE, P::SLM_AUTO_RUN), std::vector<uint32_t>{0});
    EXPECT_TRUE(answersFor(P::CONFIG_LOAD_FINISH).empty()) << "answered before the echo";
    // An autorun restart that was waiting goes with the autorun.
    setMedium(true);
    setStored(P::SLM_AUTO_RUN, 1);
    AutorunRestartTimerObj.start();
    setStored(P::SLM_AUTO_RUN, 0);
    ASSERT_TRUE(AutorunRestartTimerObj.isActive());
    echoAutorun();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::OK});
    EXPECT_FALSE(AutorunRestartTimerObj.isActive()) << "no autorun: its restart timer is off";
}

TEST_F(CConfigLoadTest, AFinishWhileMeasuringIsRefusedUnlessAnAutomaticStartTakesTheLoad)
{
    startMeasurement();
    setStored(P::SLM_PERCENTILE_1, std::bit_cast<uint32_t>(10.0f));
    start(1, EXPLORER);
    configure(P::SLM_PERCENTILE_1, 33.0f);
    finish();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::MEASUREMENT_IS_RUNNING});
    EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), std::bit_cast<uint32_t>(10.0f)) << "dropped";

    m_Links.clear();
    GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    start(1, EXPLORER);
    finish();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::MEASUREMENT_SERIES_IS_ACTIVE});
    GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);

    // Autorun on in the load: the finish takes it, with a stop first.
    m_Links.clear();
    start(1, EXPLORER);
    configure(P::SLM_AUTO_RUN, 1u);
    finish();
    EXPECT_TRUE(answersFor(P::CONFIG_LOAD_FINISH).empty());
    EXPECT_TRUE(SilentStop.isActive());
    EXPECT_TRUE(ConfigurationLoadStatusObj.isLoading()) << "until the stop has completed";
}

TEST_F(CConfigLoadTest, TheFinishChoosesTheAutorunActionFromTheOldAndTheLoadedSettings)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32OldAutorun;
        uint32_t u32NewAutorun;
        bool bDailyInLoad;
        bool bRunning;
        bool bSeriesEnabled;
        bool bRestartSettingChanged;
        A::EAction eAction;
    };
    const uint32_t u32Default = defaultOf(P::SLM_PERCENTILE_1);
    const uint32_t u32Other = std::bit_cast<uint32_t>(std::bit_cast<float>(u32Default) + 1.0f);
    const SCase cases[] = {
        {"new autorun, idle", 0, 1, false, false, false, false, A::ACTION_START},
        {"new autorun, series enabled", 0, 1, false, false, true, false, A::ACTION_STOP_AND_START},
        {"new autorun while running", 0, 1, false, true, false, false, A::ACTION_NONE},
        {"autorun kept, idle", 1, 1, false, false, false, false, A::ACTION_START},
        {"autorun kept while running", 1, 1, false, true, false, false, A::ACTION_NONE},
        {"autorun kept, restart setting changed", 1, 1, false, true, false, true, A::ACTION_STOP_AND_START},
        {"autorun off while running", 1, 0, false, true, false, false, A::ACTION_STOP},
        {"autorun off, idle", 1, 0, false, false, false, false, A::ACTION_NONE},
        {"daily measurement takes over", 1, 1, true, true, false, false, A::ACTION_STOP},
        {"daily measurement, no autorun before", 0, 1, true, false, false, false, A::ACTION_NONE},
        // Refused while running (2): nothing is chosen.
        {"neither, restart setting changed", 0, 0, false, true, false, true, A::ACTION_NONE},
        {"neither, restart setting changed, daily", 0, 0, true, true, false, true, A::ACTION_NONE},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        if (c.bSeriesEnabled)
            GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
        setStored(P::SLM_AUTO_RUN, c.u32OldAutorun);
        setStored(P::SLM_DAILY_MEAS_ON, 0);
        // Setup mode 1 starts the load from the level meter's defaults.
        setStored(P::SLM_PERCENTILE_1, u32Default);
        if (c.bRunning)
            startMeasurement();
        start(1, EXPLORER);
        configure(P::SLM_AUTO_RUN, c.u32NewAutorun);
        putDailyInShadow(c.bDailyInLoad);
        if (c.bRestartSettingChanged)
            configure(P::SLM_PERCENTILE_1, u32Other);
        finish();
        EXPECT_EQ(AsciiRemConfigLoadFinishedHandlerObj.nextAutorunAction(), c.eAction);
        // What a stop left open ends here, before the next case.
        if (SilentStop.isActive())
            RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
        ConfigurationLoadStatusObj = CConfigurationLoadStatus{};
        m_Dsp.drain();
        m_Recording.drain();
        m_Links.clear();
    }
    resetRunStatus();
}

TEST_F(CConfigLoadTest, TheFinishChoosesTheDailyMeasurementActionFromTheScheduleAndTheLoad)
{
    struct SCase
    {
        const char* pszName;
        bool bDailyInLoad;
        bool bStarted;
        bool bSeriesEnabled;
        bool bRestartSettingChanged;
        A::EAction eAction;
    };
    const uint32_t u32Default = defaultOf(P::SLM_PERCENTILE_1);
    const uint32_t u32Other = std::bit_cast<uint32_t>(std::bit_cast<float>(u32Default) + 1.0f);
    const SCase cases[] = {
        {"switched off while started", false, true, false, false, A::ACTION_STOP},
        {"off and not started", false, false, false, false, A::ACTION_NONE},
        {"on, series enabled", true, true, true, false, A::ACTION_STOP_AND_START},
        {"on, not started yet", true, false, false, false, A::ACTION_START},
        {"on and started, restart setting changed", true, true, false, true, A::ACTION_STOP_AND_START},
        {"on and started, nothing that needs a restart", true, true, false, false, A::ACTION_NONE},
    };
    setMedium(true);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        if (c.bSeriesEnabled)
            GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
        // A schedule on now lets the load finish; a started one has a window
        // twelve hours away, so that nothing is measured yet.
        setStored(P::SLM_DAILY_MEAS_ON, 1);
        DailyMeasManagerObj.reset();
        if (c.bStarted)
        {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            setStored(P::SLM_DAILY_MEAS_START_HOUR, static_cast<uint32_t>((local.tm_hour + 12) % 24));
            setStored(P::SLM_DAILY_MEAS_START_MINUTE, 0);
            setStored(P::SLM_DAILY_MEAS_END_HOUR, static_cast<uint32_t>((local.tm_hour + 13) % 24));
            setStored(P::SLM_DAILY_MEAS_END_MINUTE, 0);
            DailyMeasManagerObj.initMeasurementStart(0);
            ASSERT_TRUE(DailyMeasManagerObj.isStarted());
        }
        m_Log.clear();
        setStored(P::SLM_PERCENTILE_1, u32Default);
        start(1, CONTROL_API);
        putDailyInShadow(c.bDailyInLoad);
        // The load keeps the started schedule's window.
        for (const P::Enum eId : {P::SLM_DAILY_MEAS_START_HOUR, P::SLM_DAILY_MEAS_START_MINUTE,
                                  P::SLM_DAILY_MEAS_END_HOUR, P::SLM_DAILY_MEAS_END_MINUTE})
        {
            const uint32_t u32 = ParamData.getValue(eId);
            ShadowParamData.at(eId).setValue(&u32, false);
        }
        if (c.bRestartSettingChanged)
            configure(P::SLM_PERCENTILE_1, u32Other);
        finish();
        EXPECT_EQ(AsciiRemConfigLoadFinishedHandlerObj.nextDailyAction(), c.eAction);
        EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
        const bool bStarts = c.eAction == A::ACTION_START || c.eAction == A::ACTION_STOP_AND_START;
        // "activate", not the "deactivate ..." of a stop.
        EXPECT_EQ(m_Log.count(INFO, "activate") - m_Log.count(INFO, "deactivate"), bStarts ? 1u : 0u)
            << "the schedule starts";
        EXPECT_EQ(m_Log.count(INFO, "disable"),
                  c.eAction == A::ACTION_STOP || c.eAction == A::ACTION_STOP_AND_START ? 1u : 0u);
        DailyMeasManagerObj.disable(nullptr);
        m_Log.clear();
        m_Dsp.drain();
        m_Links.clear();
    }
}

TEST_F(CConfigLoadTest, AnAutorunSwitchedOnWhileIdleStartsAMeasurementAfterTheFinish)
{
    setMedium(true);
    start(1, CONTROL_API);
    configure(P::SLM_AUTO_RUN, 1u);
    finish();
    EXPECT_EQ(m_Log.count(INFO, "loaded configuration with active autorun -> start measurement"), 1u);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{COnCoreRunstatEvent::MEAS_START});
    EXPECT_EQ(ParamData.getValue(P::SLM_AUTO_RUN), 1u);
    EXPECT_EQ(sentValues(PAVOCORE, P::SLM_AUTO_RUN), std::vector<uint32_t>{1});
    const std::size_t deactivations = m_Log.count(INFO, "autorun restart timer is deactivated");
    echoAutorun();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::OK});
    EXPECT_EQ(m_Log.count(INFO, "autorun restart timer is deactivated"), deactivations) << "autorun stays armed";
}

TEST_F(CConfigLoadTest, WithoutStorageTheAutorunFailsVisiblyAndNothingStarts)
{
    std::filesystem::create_directories(RuntimeEnv::path("/unpriv_shm"));
    setMedium(false);
    start(1, EXPLORER);
    configure(P::SLM_AUTO_RUN, 1u);
    finish();
    EXPECT_TRUE(takeDspEvents().empty());
    std::ifstream indicator(RuntimeEnv::path(CAutoRunFailIndicator::m_pszPath));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(indicator), {}), "no storage available");
    AutoRunFailIndicator.remove();
    EXPECT_EQ(
        m_Log.count(WARNING,
                    "loaded configuration with active autorun but no storage available -> measurement NOT started"),
        1u);
}

TEST_F(CConfigLoadTest, AKeptAutorunRestartsTheMeasurementOnlyForARestartRequiredSetting)
{
    // Setup mode 1 starts the load from the level meter's defaults.
    const uint32_t u32Default = defaultOf(P::SLM_PERCENTILE_1);
    const uint32_t u32Other = std::bit_cast<uint32_t>(std::bit_cast<float>(u32Default) + 1.0f);
    setMedium(true);
    setStored(P::SLM_AUTO_RUN, 1);
    setStored(P::SLM_PERCENTILE_1, u32Default);
    startMeasurement();
    takeDspEvents();

    // Nothing that needs a restart: the measurement runs on.
    start(1, EXPLORER);
    configure(P::SLM_AUTO_RUN, 1u);
    finish();
    EXPECT_FALSE(SilentStop.isActive());
    EXPECT_TRUE(takeDspEvents().empty());
    EXPECT_TRUE(RunStatusManager.isMeasurementRunning());
    echoAutorun();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::OK});

    // A percentile changed: stopped silently, then started again.
    m_Links.clear();
    start(1, EXPLORER);
    configure(P::SLM_AUTO_RUN, 1u);
    configure(P::SLM_PERCENTILE_1, u32Other);
    finish();
    EXPECT_TRUE(SilentStop.isActive());
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{COnCoreRunstatEvent::MEAS_STOP});
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), u32Default) << "applied after the stop";
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(ParamData.getValue(P::SLM_PERCENTILE_1), u32Other);
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{COnCoreRunstatEvent::MEAS_START});
    EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
    echoAutorun();
    EXPECT_EQ(answersFor(P::CONFIG_LOAD_FINISH), std::vector<uint32_t>{RE::OK});
}

TEST_F(CConfigLoadTest, SetupModeZeroKeepsTheResultsOfTheFunctionTheOthersResetThem)
{
    CCountingResults& results = siResults();
    for (uint16_t u16Mode : {0, 1, 2})
    {
        SCOPED_TRACE(testing::Message() << "setup mode " << u16Mode);
        results.m_iResets = 0;
        start(u16Mode, EXPLORER, CMeasFunction::SOUND_INSULATION);
        finish();
        EXPECT_EQ(results.m_iResets, u16Mode == 0 ? 0 : 1);
        EXPECT_FALSE(ConfigurationLoadStatusObj.isLoading());
        echoAutorun();
        m_Dsp.drain();
        m_Links.clear();
    }
}

TEST_F(CConfigLoadTest, SetupModesOneAndTwoStartTheLoadFromTheFunctionsDefaults)
{
    // A global-scope or level-meter setting that the reset lists name.
    const P::Enum eId = P::SLM_PERCENTILE_1;
    const uint32_t u32Default = defaultOf(eId);
    const uint32_t u32Other = std::bit_cast<uint32_t>(std::bit_cast<float>(u32Default) + 1.0f);
    for (uint16_t u16Mode : {0, 1})
    {
        SCOPED_TRACE(testing::Message() << "setup mode " << u16Mode);
        setStored(eId, u32Other);
        start(u16Mode, EXPLORER);
        finish();
        echoAutorun();
        EXPECT_EQ(ParamData.getValue(eId), u16Mode == 0 ? u32Other : u32Default);
        m_Dsp.drain();
        m_Links.clear();
    }
}
}  // namespace
}  // namespace config_load_test
