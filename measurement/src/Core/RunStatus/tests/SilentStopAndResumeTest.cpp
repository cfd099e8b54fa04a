/*
 * Exercises the silent stop, the resume after a power loss and the stored start time through the
 * core's global objects. A silent stop brings the run status to rest, saving on the way, and only
 * then calls the finishing step it was given; the tests play the signal processing and the user by
 * feeding events to RunStatusManager. The resume tests report four parts as ready (signal
 * processing, ASD, noise locator, storage) and check that the start waits for the last one. The
 * objects under test are global, so loops over cases call resetRunStatus and restore what the
 * previous case changed before they go on.
 */
#include "Core/RunStatus/StartTime.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "Core/StartupSync/StartupSync.h"
#include "ScreenFocus/BlockingPopup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace silent_stop_and_resume_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CRunStatusManager;

// The finishing step is passed as a plain function and has no object to count in, hence the
// globals. The second pair tells whether a request that should be ignored ran after all.
int g_iFinished = 0;
void countFinish() { ++g_iFinished; }
int g_iOtherFinished = 0;
void countOtherFinish() { ++g_iOtherFinished; }

class CSilentStopTest : public CRunStatusTest
{
protected:
    // GoogleTest builds a new fixture for each test, so the counts start at 0 there. Loops inside
    // one test have to reset them by hand.
    CSilentStopTest()
    {
        g_iFinished = 0;
        g_iOtherFinished = 0;
    }

    // Brings a measurement up and then discards the events, messages and log lines this caused, so
    // that later expectations see only what the silent stop adds.
    void run()
    {
        startMeasurement();
        takeDspEvents();
        m_Links.clear();
        m_Log.clear();
    }
    static void dsp(COnDspRunstatEvent::Enum eEvent) { RunStatusManager.handleDspEvent(eEvent); }
};
}  // namespace

TEST_F(CSilentStopTest, AtRestTheFinishingStepRunsAtOnce)
{
    SilentStop.start(&countFinish, CSilentStop::CIC_NORMAL);
    // The step has run before start returns, so no event has to be fed in, and the silent stop is
    // inactive again by then.
    EXPECT_EQ(g_iFinished, 1);
    EXPECT_FALSE(SilentStop.isActive());
    EXPECT_EQ(m_Log.count(DEBUG, "Silent Stop: start"), 1u);
    EXPECT_EQ(m_Log.count(DEBUG, "Silent Stop: setup and finish"), 1u);
    EXPECT_TRUE(takeDspEvents().empty());
    // A finishing step that the popups keep from closing still runs.
    PopupManager.storePopup(static_cast<CPopupWindow::Enum>(51), nullptr, nullptr);
    SilentStop.start(&countFinish, CSilentStop::CIC_NORMAL);
    // The count goes on from the first call: 2 means one run for each start.
    EXPECT_EQ(g_iFinished, 2);
}

TEST_F(CSilentStopTest, AMeasurementIsStoppedAndSavedBeforeTheFinishingStep)
{
    run();
    SilentStop.start(&countFinish, CSilentStop::CIC_NO_AUTO_MEAS);
    EXPECT_TRUE(SilentStop.isActive());
    EXPECT_EQ(SilentStop.getCicMode(), CSilentStop::CIC_NO_AUTO_MEAS);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
    // Exactly one event went to the signal processing. The finishing step stays uncalled until its
    // MEAS_STOPPED report comes back further down.
    EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{1});
    // Stopped as a remote reset: saved without asking, no restart timers.
    EXPECT_TRUE(CSaveDialog::m_bAutoSaveRequest);
    EXPECT_TRUE(CSaveDialog::m_bRemote);
    EXPECT_EQ(g_iFinished, 0);

    // A second start while this one runs is ignored.
    SilentStop.start(&countOtherFinish, CSilentStop::CIC_NORMAL);
    // The log has not been cleared since run(), so a count of 1 covers both calls of start.
    EXPECT_EQ(m_Log.count(DEBUG, "Silent Stop: start"), 1u);

    dsp(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    EXPECT_EQ(g_iFinished, 1);
    // The ignored request is not queued for later either: its step has still not run after the
    // first one finished.
    EXPECT_EQ(g_iOtherFinished, 0);
    EXPECT_FALSE(SilentStop.isActive());
    // The mode passed to start holds only while the silent stop runs. Once it has finished,
    // CIC_NORMAL is read instead of CIC_NO_AUTO_MEAS.
    EXPECT_EQ(SilentStop.getCicMode(), CSilentStop::CIC_NORMAL);
    EXPECT_EQ(UserInteractionWatchDog.getNumOfTimers(), 0u);  // no restart waits
}

// Runs start, a repeated exec and the final exec against two reasons to wait. What counts is that
// a busy instrument delays the finishing step without losing it, and that asking more than once
// does not run it twice.
TEST_F(CSilentStopTest, EachStepWaitsForWhatKeepsTheInstrumentBusy)
{
    struct SCase
    {
        const char* pszName;
        bool bDialogOpen;     // a stop waits in the save dialog
        uint32_t u32WordA;    // series bits
        const char* pszStep;  // what the silent stop logs and waits for
    };
    constexpr uint32_t kA = CGlobalStateSetA::INITIAL;
    const SCase kaCases[] = {
        {"saving in progress", true, kA, "Silent Stop: wait for measurement series finish"},
        {"measurement series active", false, kA | (1u << 16), "Silent Stop: end measurement series"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        // The cases share one fixture object, so the run status and the counter are put back by
        // hand. Otherwise the second case would begin with g_iFinished at 1.
        resetRunStatus();
        g_iFinished = 0;
        // Keeps the save dialog open, so the stop further down halts in SAVING and does not run
        // through to STOPPED.
        CSaveDialog::m_bStayOpen = c.bDialogOpen;
        GlobalStateA.setWord(kA);
        if (c.bDialogOpen)
        {
            run();
            RunStatusManager.handleUiEvent(COnUiRunstatEvent::STOP, S::SRC_LOCAL);
            dsp(COnDspRunstatEvent::MEAS_STOPPED);
            ASSERT_EQ(RunStatusManager.getStatus(), S::SAVING);
        }
        // Set only after the preparation, which runs with the plain initial word. In the series
        // case this adds bit 16; in the dialog case it changes nothing.
        GlobalStateA.setWord(c.u32WordA);
        m_Log.clear();
        SilentStop.start(&countFinish, CSilentStop::CIC_NORMAL);
        EXPECT_EQ(m_Log.count(DEBUG, c.pszStep), 1u);
        EXPECT_EQ(g_iFinished, 0);
        // Asked again while still busy: the same step again.
        SilentStop.exec();
        // One line from start and one from exec. The step is logged again on every call that still
        // finds the instrument busy.
        EXPECT_EQ(m_Log.count(DEBUG, c.pszStep), 2u);
        EXPECT_EQ(g_iFinished, 0);

        // Once at rest, the next call finishes.
        if (c.bDialogOpen)
        {
            RunStatusManager.handleSavingFinished();  // calls exec itself
        }
        else
        {
            // Without bit 16 exec finds nothing left to wait for and goes straight on to the
            // finishing step.
            GlobalStateA.setWord(kA);
            SilentStop.exec();
        }
        EXPECT_EQ(g_iFinished, 1);
        EXPECT_FALSE(SilentStop.isActive());
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    }
}

// The remote start is answered once the measurement runs. The stop comes from the silent stop and
// not from a remote request, so its completion must not produce an answer nobody asked for.
TEST_F(CSilentStopTest, AStopThatCompletesDuringASilentStopOwesNoRemoteAnswer)
{
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, S::SRC_REMOTE);
    dsp(COnDspRunstatEvent::MEAS_STARTED);
    EXPECT_EQ(remoteAnswers(), std::vector<uint32_t>{0});
    // Drops the answer to the start, so that the empty list at the end speaks for the stop alone.
    m_Links.clear();
    SilentStop.start(&countFinish, CSilentStop::CIC_NORMAL);
    dsp(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(g_iFinished, 1);
    EXPECT_TRUE(remoteAnswers().empty());
}

namespace
{
class CResumeTest : public CRunStatusTest
{
protected:
    // Reports three of the four parts. The storage is left to the test, which thereby chooses the
    // moment of the decision.
    static void allReadyButStorage()
    {
        StartupMeasResumeManager.setDspIsInitialzed();
        StartupMeasResumeManager.setAsdInitialized();
        StartupMeasResumeManager.setNoiseLocatorInitialized();
    }
    // Reads the stored parameter, the same value that a resume at the next power-up depends on.
    uint32_t trigger() const { return ParamData.getValue(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME); }
};
}  // namespace

// The trigger is the stored note that a measurement was running. It has to be 1 while one runs or
// pauses, 0 after an ordinary stop, and must survive a stop that belongs to a shutdown.
TEST_F(CResumeTest, TheTriggerFollowsTheRunStateUnlessASeriesIsEnabledOrTheSystemShutsDown)
{
    struct SStep
    {
        const char* pszName;
        void (*pfnDo)();
        uint32_t u32Trigger;
    };
    // The order matters, since each step starts from the state the previous one left. PAUSE_START
    // appears twice for this reason: during a measurement the trigger stays 1, after the stop it
    // stays 0.
    const SStep kaSteps[] = {
        {"start", [] { RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, S::SRC_LOCAL); }, 1},
        {"running", [] { RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED); }, 1},
        {"paused", [] { RunStatusManager.handleUiEvent(COnUiRunstatEvent::PAUSE_START, S::SRC_LOCAL); }, 1},
        {"stopping", [] { RunStatusManager.handleUiEvent(COnUiRunstatEvent::STOP, S::SRC_LOCAL); }, 0},
        {"stopped", [] { RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED); }, 0},
        {"frozen", [] { RunStatusManager.handleUiEvent(COnUiRunstatEvent::PAUSE_START, S::SRC_LOCAL); }, 0},
    };
    for (const SStep& step : kaSteps)
    {
        SCOPED_TRACE(step.pszName);
        step.pfnDo();
        EXPECT_EQ(trigger(), step.u32Trigger);
    }
    // Six steps but one line for each value: the trigger goes 1, 1, 1, 0, 0, 0 and is logged only
    // where it changes.
    EXPECT_EQ(m_Log.count(DEBUG, "set power loss resume trigger to true"), 1u);
    EXPECT_EQ(m_Log.count(DEBUG, "set power loss resume trigger to false"), 1u);

    // With a series enabled the trigger is never set.
    resetRunStatus();
    // Has to be in place before the start, because the trigger already follows the START event, as
    // the first step above shows.
    GlobalStateA.setWord(CGlobalStateSetA::INITIAL | (1u << 18) | (1u << 16));
    startMeasurement();
    EXPECT_EQ(trigger(), 0u);

    // A shutdown leaves the trigger of the running measurement set.
    resetRunStatus();
    GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
    startMeasurement();
    ASSERT_EQ(trigger(), 1u);
    // Without this bit the same STOP would clear the trigger, as the "stopping" step above does.
    // With it the value 1 outlasts the stop.
    GlobalStateB.setBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::STOP, S::SRC_LOCAL);
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    EXPECT_EQ(trigger(), 1u);
}

// Each case stores what a power-up would find, reports the parts as ready and checks the popup,
// the decision and its logged reason. Either the trigger or bit 4 of the file switch is enough for
// a start, but only with SLM as the stored function and a valid storage.
TEST_F(CResumeTest, AfterPowerUpTheMeasurementResumesOnceEverythingIsReady)
{
    struct SCase
    {
        const char* pszName;
        CMeasFunction::Enum eFunction;
        uint32_t u32Trigger;
        uint32_t u32FileSwitch;
        bool bStorageValid;
        const char* pszReason;  // logged when the decision is taken
        bool bStarts;
    };
    const SCase kaCases[] = {
        {"power loss", CMeasFunction::SLM, 1, 0, true, "start measurement to resume after power loss", true},
        {"switch file", CMeasFunction::SLM, 0, 1u << 4, true, "start measurement triggered by file switch", true},
        {"nothing asks for it", CMeasFunction::SLM, 0, 0, true, "start measurement not triggered", false},
        {"another function", CMeasFunction::REVERBERATION_TIME, 1, 0, true,
         "no resume because measurement function is not SLM", false},
        {"invalid storage", CMeasFunction::SLM, 1, 0, false, nullptr, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        takeDspEvents();
        setStored(CParams::MEAS_FUNCTION, c.eFunction);
        setStored(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, c.u32Trigger);
        setStored(CParams::FILE_SWITCH, c.u32FileSwitch);
        m_Log.clear();
        // Popups are counted against this base, so one that is already open does not disturb the
        // check.
        const std::size_t u32Blocking = BlockingPopup.getCount();

        allReadyButStorage();
        // Waiting for the storage: the "starting" popup is up when a start is due.
        EXPECT_EQ(BlockingPopup.getCount(), u32Blocking + (c.bStarts || !c.bStorageValid ? 1u : 0u));
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

        if (c.bStorageValid)
            StartupMeasResumeManager.setStorageValid();
        else
            StartupMeasResumeManager.setStorageInvalid();
        // Valid or invalid, the storage report closes the popup. An invalid medium must not leave
        // it standing while no start follows.
        EXPECT_EQ(BlockingPopup.getCount(), u32Blocking);
        EXPECT_EQ(RunStatusManager.getStatus(), c.bStarts ? S::STARTING : S::STOPPED);
        EXPECT_EQ(takeDspEvents(), c.bStarts ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
        if (c.pszReason != nullptr)
        {
            EXPECT_EQ(m_Log.count(DEBUG, c.pszReason), 1u);
        }

        // Later reports change nothing once decided.
        StartupMeasResumeManager.setStorageValid();
        StartupMeasResumeManager.setNoiseLocatorInitialized();
        // Invalid storage leaves the decision open, so here the repeated report is the first valid
        // one and sends the start event 0. In the other cases the decision has been taken and no
        // second event may go out.
        if (c.bStorageValid)
        {
            EXPECT_TRUE(takeDspEvents().empty());
        }
        else
        {
            // A medium that becomes valid later still lets it start.
            EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{0});
        }
    }
    setStored(CParams::FILE_SWITCH, 0);
}

// The fourth report is not made directly here. It has to come out of MfCoreSyncedHandler once that
// has both the synced message and its own setDspInitialized call.
TEST_F(CResumeTest, TheSynchronisationWithTheSystemServiceReportsTheSignalProcessingReady)
{
    setStored(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, 1);
    StartupMeasResumeManager.setAsdInitialized();
    StartupMeasResumeManager.setNoiseLocatorInitialized();
    StartupMeasResumeManager.setStorageValid();
    // Three reports are in and a start is due, yet nothing moves without the signal processing.
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    CStdMsg synced(CParams::MF_CORE_IS_SYNCED, PAVOCORE, 0u);
    MfCoreSyncedHandler.handleParam(synced);
    MfCoreSyncedHandler.setDspInitialized();
    EXPECT_EQ(RunStatusManager.getStatus(), S::STARTING);
    EXPECT_TRUE(StartupMeasResumeManager.isResumeDone());
}

// The displays open with the signal processing's report; a starting popup
// opened for an earlier report was dropped on its way to them, so the report
// shows it again before the decision closes it.
TEST_F(CResumeTest, AStartingPopupOpenedBeforeTheDisplaysIsShownWhenTheyOpen)
{
    setStored(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, 1);
    StartupMeasResumeManager.setAsdInitialized();
    StartupMeasResumeManager.setNoiseLocatorInitialized();
    // Two reports are enough to open the popup; it does not wait for the signal processing.
    ASSERT_TRUE(StartupMeasResumeManager.isStartingPopupOpen());
    // Forgets the first showing, so the single value 0 expected below can only come from the
    // report of the signal processing.
    m_Links.clear();
    StartupMeasResumeManager.setDspIsInitialzed();
    EXPECT_EQ(sentValues(LOCALUI, CParams::SHOW_WORKING_MESSAGE), std::vector<uint32_t>{0});
    EXPECT_EQ(sentValues(LOCALUI, CParams::WORKING_MESSAGE_TEXT),
              std::vector<uint32_t>{CWorkingMessage::STARTING_MEASUREMENT});
    EXPECT_TRUE(sentValues(LOCALUI, CParams::HIDE_WORKING_MESSAGE).empty()) << "the storage is still to come";

    // The storage completes the decision: the popup closes, the start goes.
    m_Links.clear();
    StartupMeasResumeManager.setStorageValid();
    EXPECT_EQ(sentValues(LOCALUI, CParams::HIDE_WORKING_MESSAGE), std::vector<uint32_t>{0});
    EXPECT_EQ(RunStatusManager.getStatus(), S::STARTING);

    // Opened only once the displays are open, it is sent once.
    resetRunStatus();
    setStored(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, 1);
    m_Links.clear();
    StartupMeasResumeManager.setDspIsInitialzed();
    EXPECT_EQ(sentValues(LOCALUI, CParams::SHOW_WORKING_MESSAGE), std::vector<uint32_t>{0});
    StartupMeasResumeManager.setAsdInitialized();
    StartupMeasResumeManager.setNoiseLocatorInitialized();
    StartupMeasResumeManager.setStorageValid();
    EXPECT_FALSE(StartupMeasResumeManager.isStartingPopupOpen());
}

// Checks that the milliseconds are rounded down to a multiple of 1000, before 1970 as well.
// Rounding towards zero would turn -1 into 0; the expected value is -1000.
TEST(CStartTimeTest, AStartTimeIsAWholeSecond)
{
    struct SCase
    {
        int64_t i64Sent;
        int64_t i64Stored;
    };
    const SCase kaCases[] = {
        {1700000000123, 1700000000000}, {1700000000999, 1700000000000}, {1700000001000, 1700000001000},
        {999, 0},                       {-1, -1000},                    {-1000, -1000},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.i64Sent);
        // Starts from an invalid time, so isValid below proves that the handler stored something
        // and does not reflect the case before.
        StartTime.setInvalid();
        // The message carries an unsigned 64-bit word. A negative time passes through it as its
        // bit pattern and must come out negative again.
        CStdMsg msg(CParams::MEAS_START_TIME_64BIT, DSP, static_cast<uint64_t>(c.i64Sent));
        MeasStartTimeHandler.handleParam(msg);
        EXPECT_TRUE(StartTime.isValid());
        EXPECT_EQ(StartTime.get(), c.i64Stored);
    }

    const auto toMs = [](std::chrono::system_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    };
    const int64_t i64Before = toMs(std::chrono::system_clock::now());
    StartTime.setToNow();
    const int64_t i64After = toMs(std::chrono::system_clock::now());
    EXPECT_EQ(StartTime.get() % 1000, 0);
    // The stored second may lie up to 999 ms before the first reading: taken at 5400 it is 5000,
    // which is above 5400 - 999 = 4401.
    EXPECT_GE(StartTime.get(), i64Before - 999);
    EXPECT_LE(StartTime.get(), i64After);
    StartTime.setInvalid();
    EXPECT_FALSE(StartTime.isValid());
}
}  // namespace silent_stop_and_resume_test
