/*
 * Feeds the run-status manager with inputs from the displays, the signal processing, the recording
 * thread and the save dialog, and checks the state, the events sent, the displayed status, the
 * remote answers, the popups and the log. Inputs are written as SIn values and delivered by
 * apply(); a path of them brings the manager from STOPPED to the state in which a case begins. The
 * managers are global objects, so the loops that drive them call resetRunStatus() before each
 * case, and they drop the traffic of the path where only the last input is to be judged.
 */
#include "Core/Recording/Rt60ResultDataManager.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "RuntimeEnv.h"
#include "pevent/PeriodicEvent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace run_status_manager_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace Qor_Engine
{
extern CRt60ResultAbortHandler Rt60ResultAbortHandler;
}

namespace
{
using S = CRunStatusManager;

// DSP, FILE_ERROR, RT60 and MARKER read SIn::u32Value; the other kinds ignore it.
enum class EIn
{
    START,
    STOP,
    PAUSE,
    DSP,         // DSP_RUNSTAT_EVENT value
    FILE_ERROR,  // FILE_RUNSTAT_EVENT kind 0 with the error
    FILES_CLOSED,
    SAVE_BUTTON,
    SAVING_FINISHED,
    RT60,  // RT60_DSP_RUNSTAT_EVENT value
    MARKER,
};

// One step of a path. The default value lets an input without a number be written as {EIn::START}.
struct SIn
{
    EIn eIn;
    uint32_t u32Value = 0;
};

// The inputs as the handlers deliver them (displays, DSP, recording thread),
// the save dialog's calls straight to the manager.
void apply(const SIn& in)
{
    switch (in.eIn)
    {
    case EIn::START:
    case EIn::STOP:
    case EIn::PAUSE:
    {
        // The event values on the wire are 1 for start, 0 for stop and 2 for pause, which is not
        // the order of EIn.
        const uint32_t u32Event = in.eIn == EIn::START ? 1 : in.eIn == EIn::STOP ? 0 : 2;
        // The source makes this a request from a local display, which gets no remote answer. Cases
        // that need a remote request build their own message with KOLT as the source.
        CStdMsg msg(CParams::UI_RUNSTAT_EVENT, LOCALUI, u32Event);
        UiRunstatEventHandlerObj.handleParam(msg);
        break;
    }
    case EIn::DSP:
    {
        CStdMsg msg(CParams::DSP_RUNSTAT_EVENT, DSP, in.u32Value);
        DspRunstatEventHandlerObj.handleParam(msg);
        break;
    }
    case EIn::FILE_ERROR:
    case EIn::FILES_CLOSED:
    {
        // The record carries the kind in its low 32 bits and the error in its high 32 bits. Files
        // closed is plain 1, while file error 3 is 3 shifted left by 32, which leaves kind 0 below
        // it.
        const uint64_t u64Record = in.eIn == EIn::FILES_CLOSED ? 1u : (static_cast<uint64_t>(in.u32Value) << 32);
        CStdMsg msg(CParams::FILE_RUNSTAT_EVENT, REC, u64Record);
        FileRunstatEventHandlerObj.handleParam(msg);
        break;
    }
    case EIn::SAVE_BUTTON:
        RunStatusManager.handleSaveButtonPressed();
        break;
    case EIn::SAVING_FINISHED:
        RunStatusManager.handleSavingFinished();
        break;
    case EIn::RT60:
    {
        CStdMsg msg(CParams::RT60_DSP_RUNSTAT_EVENT, DSP, in.u32Value);
        Rt60RunStatHandler.handleParam(msg);
        break;
    }
    case EIn::MARKER:
        // Zero ends a marker and anything else begins one.
        RunStatusManager.toggleRunStatusForEvent(in.u32Value != 0);
        break;
    }
}

const std::vector<SIn> kToStarting = {{EIn::START}};
// DSP value 9 acknowledges a start and value 10 a stop. Without the 9 the manager would stay in
// STARTING, and a following stop would lead to START_ABORTING instead of STOPPING.
const std::vector<SIn> kToRunning = {{EIn::START}, {EIn::DSP, 9}};
const std::vector<SIn> kToPaused = {{EIn::START}, {EIn::DSP, 9}, {EIn::PAUSE}};
// Ends before the stop is acknowledged, so a case can send DSP value 10 as its own input and watch
// what follows.
const std::vector<SIn> kToStopping = {{EIn::START}, {EIn::DSP, 9}, {EIn::STOP}};
// A pause while stopped freezes the display; no measurement has to run for it.
const std::vector<SIn> kToFreeze = {{EIn::PAUSE}};

// One row of the state table. The path leads from STOPPED to the state under test, then the single
// input is applied and everything below is compared. For the row "pause", START and DSP 9 reach
// RUNNING; PAUSE must then give PAUSED, send event 2 and show 13.
struct STransition
{
    const char* pszName;
    std::vector<SIn> path;  // from "STOPPED"
    SIn in;
    S::EStatus eState;
    // Only what the last input sends, in order; an empty list demands silence. The rows use 0 for
    // start, 1 for stop, 2 for pause, 3 for continue, 4 for freeze and 5 for unfreeze.
    std::vector<uint32_t> au32DspEvents;  // CORE_RUNSTAT_EVENT values
    // The member number, not the wire id. While the signal processing settles it is one above the
    // reported step: step 0 shows 1 and step 8 shows 9.
    uint32_t u32Displayed;                 // RUN_STATUS member
    // With open files an acknowledged stop must wait in CLOSE_FILES until the recording thread
    // reports them closed; without them it goes straight on to saving.
    bool bFilesOpen = false;               // the recording has files to close
    // When false, saving completes inside the call that began it, so a row sees STOPPED right
    // after the acknowledgement. Rows that want to look at SAVING have to set this.
    bool bDialogStaysOpen = false;         // the save dialog waits for the user
};

// Expected states, events and displayed values as the run-state description
// gives them.
const STransition kaTransitions[] = {
    {"start", {}, {EIn::START}, S::STARTING, {0}, 0},
    {"settling step", kToStarting, {EIn::DSP, 0}, S::STARTING, {}, 1},
    {"last settling step", kToStarting, {EIn::DSP, 8}, S::STARTING, {}, 9},
    {"start acknowledged", kToStarting, {EIn::DSP, 9}, S::RUNNING, {}, 10},
    {"stop while starting", kToStarting, {EIn::STOP}, S::START_ABORTING, {1}, 15},
    {"aborted start acknowledged", {{EIn::START}, {EIn::STOP}}, {EIn::DSP, 10}, S::STOPPED, {}, 0},
    {"pause", kToRunning, {EIn::PAUSE}, S::PAUSED, {2}, 13},
    {"pause again", kToPaused, {EIn::PAUSE}, S::RUNNING, {3}, 10},
    {"start while paused continues", kToPaused, {EIn::START}, S::RUNNING, {3}, 10},
    {"continue acknowledged while paused", kToPaused, {EIn::DSP, 16}, S::RUNNING, {}, 10},
    {"continue acknowledged while running", kToRunning, {EIn::DSP, 16}, S::RUNNING, {}, 10},
    {"stop", kToRunning, {EIn::STOP}, S::STOPPING, {1}, 15},
    {"stop while paused", kToPaused, {EIn::STOP}, S::STOPPING, {1}, 15},
    {"stop acknowledged, saved at once", kToStopping, {EIn::DSP, 10}, S::STOPPED, {}, 0},
    {"stop acknowledged, dialog open", kToStopping, {EIn::DSP, 10}, S::SAVING, {}, 16, false, true},
    {"stop acknowledged with open files", kToStopping, {EIn::DSP, 10}, S::CLOSE_FILES, {}, 15, true},
    {"files closed", {{EIn::START}, {EIn::DSP, 9}, {EIn::STOP}, {EIn::DSP, 10}}, {EIn::FILES_CLOSED},
     S::SAVING, {}, 16, true, true},
    {"saving finished", {{EIn::START}, {EIn::DSP, 9}, {EIn::STOP}, {EIn::DSP, 10}}, {EIn::SAVING_FINISHED},
     S::STOPPED, {}, 0, false, true},
    {"freeze", {}, {EIn::PAUSE}, S::FREEZE, {4}, 14},
    {"unfreeze", kToFreeze, {EIn::PAUSE}, S::STOPPED, {5}, 0},
    {"start while frozen", kToFreeze, {EIn::START}, S::STARTING, {0}, 14},
    {"save button while stopped", {}, {EIn::SAVE_BUTTON}, S::MANUAL_SAVING_SOPPED, {}, 16},
    {"manual saving finished", {{EIn::SAVE_BUTTON}}, {EIn::SAVING_FINISHED}, S::STOPPED, {}, 0},
    {"save button while frozen", kToFreeze, {EIn::SAVE_BUTTON}, S::MANUAL_SAVING_FROZEN, {}, 16},
    {"frozen manual saving finished", {{EIn::PAUSE}, {EIn::SAVE_BUTTON}}, {EIn::SAVING_FINISHED}, S::FREEZE, {},
     14},
    {"save button while running", kToRunning, {EIn::SAVE_BUTTON}, S::RUNNING, {}, 10},
    {"DSP error", kToRunning, {EIn::DSP, 11}, S::DSP_ERR_ABORTING, {}, 10},
    {"DSP error acknowledged", {{EIn::START}, {EIn::DSP, 9}, {EIn::DSP, 11}}, {EIn::DSP, 10}, S::STOPPED, {}, 0},
    {"file error while running", kToRunning, {EIn::FILE_ERROR, 3}, S::FILE_ERR_ABORTING, {1}, 10},
    {"file error while paused", kToPaused, {EIn::FILE_ERROR, 1}, S::FILE_ERR_ABORTING, {1}, 13},
    {"error 0 while running", kToRunning, {EIn::FILE_ERROR, 0}, S::RUNNING, {}, 10},
    {"file error stop acknowledged", {{EIn::START}, {EIn::DSP, 9}, {EIn::FILE_ERROR, 3}}, {EIn::DSP, 10}, S::STOPPED,
     {}, 0},
    {"files closed after a file error", {{EIn::START}, {EIn::DSP, 9}, {EIn::FILE_ERROR, 3}}, {EIn::FILES_CLOSED},
     S::STOPPED, {}, 0},
    {"file error while saving", {{EIn::START}, {EIn::DSP, 9}, {EIn::STOP}, {EIn::DSP, 10}}, {EIn::FILE_ERROR, 3},
     S::STOPPED, {}, 0, false, true},
    {"file error while closing files", {{EIn::START}, {EIn::DSP, 9}, {EIn::STOP}, {EIn::DSP, 10}},
     {EIn::FILE_ERROR, 4}, S::STOPPED, {}, 0, true},
    {"file error in frozen manual saving", {{EIn::PAUSE}, {EIn::SAVE_BUTTON}}, {EIn::FILE_ERROR, 3}, S::FREEZE, {},
     14},
    {"file error in manual saving", {{EIn::SAVE_BUTTON}}, {EIn::FILE_ERROR, 3}, S::STOPPED, {}, 0},
    {"file error while stopped", {}, {EIn::FILE_ERROR, 3}, S::STOPPED, {}, 0},
    {"reverberation memory full", kToRunning, {EIn::DSP, 12}, S::STOPPING, {}, 10},
    {"reverberation overload abort", kToRunning, {EIn::DSP, 15}, S::DSP_ERR_ABORTING, {}, 10},
    {"reverberation abort while stopped", {}, {EIn::DSP, 14}, S::STOPPED, {}, 0},
    {"armed", kToRunning, {EIn::RT60, 0}, S::RUNNING, {}, 17},
    {"decay", kToRunning, {EIn::RT60, 2}, S::RUNNING, {}, 19},
    {"reverberation state while paused", kToPaused, {EIn::RT60, 1}, S::PAUSED, {}, 13},
    {"marker", kToRunning, {EIn::MARKER, 1}, S::RUNNING, {}, 12},
    {"marker ends", {{EIn::START}, {EIn::DSP, 9}, {EIn::MARKER, 1}}, {EIn::MARKER, 0}, S::RUNNING, {}, 11},
    {"marker while paused", kToPaused, {EIn::MARKER, 1}, S::PAUSED, {}, 13},
    {"stop while stopped", {}, {EIn::STOP}, S::STOPPED, {}, 0},
    {"start while running", kToRunning, {EIn::START}, S::RUNNING, {}, 10},
    {"pause while starting", kToStarting, {EIn::PAUSE}, S::STARTING, {}, 0},
    {"pause while stopping", kToStopping, {EIn::PAUSE}, S::STOPPING, {}, 15},
    {"pause while aborting shows stopping", {{EIn::START}, {EIn::DSP, 9}, {EIn::DSP, 11}}, {EIn::PAUSE},
     S::DSP_ERR_ABORTING, {}, 15},
    {"stop acknowledged while stopped", {}, {EIn::DSP, 10}, S::STOPPED, {}, 0},
};

// The running flag of each state.
constexpr bool kaRunning[CRunStatusManager::STATUS_N] = {false, true, true,  true, true, true, true,
                                                         false, true, true,  true, true, true, true};
}  // namespace

// Takes each row on a manager in its initial state. As an example, "files closed" sets both flags:
// START, DSP 9, STOP and DSP 10 end in CLOSE_FILES showing 15, and the closing report must then
// lead to SAVING showing 16, with no event to the signal processing.
TEST_F(CRunStatusTest, EveryTransitionOfTheStateTable)
{
    for (const STransition& t : kaTransitions)
    {
        SCOPED_TRACE(t.pszName);
        resetRunStatus();
        // resetRunStatus() replaces the manager but leaves the parameter memory alone. Without
        // this, a row whose display stays at 0 would be compared with the value the row before had
        // stored.
        setStored(CParams::RUN_STATUS, 0);
        // This flag is static and outlives the manager's reset, so every row sets it, also to
        // false.
        CSaveDialog::m_bStayOpen = t.bDialogStaysOpen;
        PopupManager.cleanAllPopups();
        // Set before the path runs, because the path may already hold the stop whose outcome
        // depends on it.
        m_RecordingMember.m_bRecords = t.bFilesOpen;
        for (const SIn& in : t.path)
            apply(in);
        // Throws away what the path sent. Otherwise "stop" would report the 0 of its START along
        // with the expected 1.
        takeDspEvents();
        m_Links.clear();
        // Has to be read before the input is applied. The manager publishes only a value that
        // differs from the last one, so this decides whether a message is due at all: "pause while
        // starting" shows 0 before and after and must send nothing.
        const bool bChangesDisplay = RunStatusManager.getUiRunStatus() != t.u32Displayed;

        apply(t.in);

        // The states are compared by their names, so that a failure prints words instead of two
        // numbers.
        EXPECT_STREQ(CRunStatusManager::m_DbgTxtTable[RunStatusManager.getStatus()],
                     CRunStatusManager::m_DbgTxtTable[t.eState]);
        EXPECT_EQ(takeDspEvents(), t.au32DspEvents);
        EXPECT_EQ(static_cast<uint32_t>(RunStatusManager.getUiRunStatus()), t.u32Displayed);
        EXPECT_EQ(ParamData.getValue(CParams::RUN_STATUS), t.u32Displayed);
        // A changed display goes to every display and the system service.
        const std::vector<uint32_t> shown = sentValues(REMOTEUI, CParams::RUN_STATUS);
        const std::vector<uint32_t> toPavo = sentValues(PAVOCORE, CParams::RUN_STATUS);
        if (bChangesDisplay)
        {
            ASSERT_FALSE(shown.empty());
            // Only the last value is checked, since one input may pass through more than one
            // displayed status.
            EXPECT_EQ(shown.back(), t.u32Displayed);
            ASSERT_FALSE(toPavo.empty());
            EXPECT_EQ(toPavo.back(), t.u32Displayed);
        }
        else
        {
            EXPECT_TRUE(shown.empty());
        }
        // The table is indexed by the state number. Only STOPPED (0) and FREEZE (7) count as not
        // running; both kinds of manual saving count as running, although they begin from those
        // two states.
        const bool bRunning = kaRunning[t.eState];
        // Bit 1 of word B, the stored flag and the manager's own answer have to agree, since other
        // code may ask either one.
        EXPECT_EQ((GlobalStateB.getCurrentWord() & (1u << 1)) != 0, bRunning);
        EXPECT_EQ(RunStatusManager.isMeasurementRunning(), bRunning);
    }
}

// Two messages with different rules: MEASUREMENT_IS_RUNNING goes out with each state change, even
// when its value stays the same, while word B is sent only when the running bit changes.
TEST_F(CRunStatusTest, EveryStateChangeTellsTheSystemServiceWhetherAMeasurementRuns)
{
    apply({EIn::START});
    EXPECT_EQ(sentValues(PAVOCORE, CParams::MEASUREMENT_IS_RUNNING), std::vector<uint32_t>{1});
    // Word B with the running bit, to the system service and the displays.
    const std::vector<uint32_t> wordB = sentValues(PAVOCORE, CParams::GLOBAL_STATE_SET_B);
    // Exactly one copy is expected, because STOPPED to STARTING is the only step that sets the
    // bit.
    ASSERT_EQ(wordB.size(), 1u);
    EXPECT_EQ(wordB[0], CGlobalStateSetB::INITIAL | 0x2u);
    EXPECT_EQ(sentValues(REMOTEUI, CParams::GLOBAL_STATE_SET_B), wordB);

    m_Links.clear();
    apply({EIn::DSP, 9});  // still running: word B unchanged, not sent again
    EXPECT_EQ(sentValues(PAVOCORE, CParams::MEASUREMENT_IS_RUNNING), std::vector<uint32_t>{1});
    EXPECT_TRUE(sentValues(PAVOCORE, CParams::GLOBAL_STATE_SET_B).empty());

    m_Links.clear();
    apply({EIn::STOP});
    apply({EIn::DSP, 10});
    // STOP and its acknowledgement each change the state, so several values arrive here; the last
    // one has to say that nothing runs.
    EXPECT_EQ(sentValues(PAVOCORE, CParams::MEASUREMENT_IS_RUNNING).back(), 0u);
    // One message for the whole stop: the bit stays set in STOPPING and is cleared on reaching
    // STOPPED.
    EXPECT_EQ(sentValues(PAVOCORE, CParams::GLOBAL_STATE_SET_B), std::vector<uint32_t>{CGlobalStateSetB::INITIAL});
}

TEST_F(CRunStatusTest, ANewStartClearsTheMarkerCountersInOrder)
{
    // Two counters start at 7 so that the reset shows in the stored values. The messages are
    // expected for all eight, whether or not this test changed them.
    for (CParams::Enum eId : {CParams::SLM_MARKER_LVL_COUNT, CParams::SLM_MARKER_BUTTON_6_COUNT})
        setStored(eId, 7);
    apply({EIn::START});
    std::vector<uint32_t> ids;
    // A start sends the displays other parameters too, so the range of ids picks out the counters.
    // The order of arrival is kept, which the comparison below depends on.
    for (const SSent& s : m_Links.to(REMOTEUI))
        if (s.u32Id >= CParams::SLM_MARKER_BUTTON_1_COUNT && s.u32Id <= CParams::SLM_MARKER_PERIODIC_COUNT)
        {
            ids.push_back(s.u32Id);
            EXPECT_EQ(s.low(), 0u);
            // Client 0 addresses every display.
            EXPECT_EQ(s.u32Client, 0u);
        }
    // The order is not that of the ids: the level and periodic counters come first, then the
    // buttons from 1 to 6.
    const std::vector<uint32_t> expected = {
        CParams::SLM_MARKER_LVL_COUNT,      CParams::SLM_MARKER_PERIODIC_COUNT, CParams::SLM_MARKER_BUTTON_1_COUNT,
        CParams::SLM_MARKER_BUTTON_2_COUNT, CParams::SLM_MARKER_BUTTON_3_COUNT, CParams::SLM_MARKER_BUTTON_4_COUNT,
        CParams::SLM_MARKER_BUTTON_5_COUNT, CParams::SLM_MARKER_BUTTON_6_COUNT};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_LVL_COUNT), 0u);
    EXPECT_EQ(ParamData.getValue(CParams::SLM_MARKER_BUTTON_6_COUNT), 0u);
    EXPECT_EQ(m_Log.count(INFO, "started measurement"), 1u);
}

// The members 11 to 16 are the ones whose numbers differ on the wire: paused is member 13 and
// travels as 11, while recording is member 11 and travels as 15. A cast in place of the table
// would show a display the wrong status, and the other values listed would hide the mistake
// because they are equal.
TEST_F(CRunStatusTest, TheDisplayedRunStatusTravelsByItsWireId)
{
    // Member -> wire id between the programs.
    const std::pair<uint32_t, uint32_t> kaWire[] = {{0, 0},   {1, 1},   {9, 9},   {10, 10}, {11, 15},
                                                    {12, 16}, {13, 11}, {14, 12}, {15, 13}, {16, 14},
                                                    {17, 17}, {19, 19}, {20, 20}, {22, 22}};
    for (const auto& [u32Member, u32Wire] : kaWire)
    {
        SCOPED_TRACE(u32Member);
        EXPECT_EQ(CRunStatus::m_u32IdTable[u32Member], u32Wire);
    }
}

// With the scheduler on, three statuses are replaced as they are published: stopped 0 becomes 20,
// running 10 becomes 21 and recording 11 becomes 22. The stored parameter must carry the replaced
// value as well.
TEST_F(CRunStatusTest, WithTheDailySchedulerStoppedRunningAndRecordingHaveTheirSchedulerForms)
{
    struct SCase
    {
        bool bScheduler;
        std::vector<SIn> path;
        uint32_t u32Displayed;
    };
    // The stopped cases pause twice because the manager already shows stopped after a reset and
    // would publish nothing. Freezing shows 14, and the second pause brings back stopped as a real
    // change.
    const SCase kaCases[] = {
        {true, {{EIn::PAUSE}, {EIn::PAUSE}}, 20},             // stopped again after a freeze
        {true, kToRunning, 21},                               // running
        {true, {{EIn::START}, {EIn::DSP, 9}, {EIn::MARKER, 0}}, 22},  // recording
        {true, kToPaused, 13},                                // others stay
        {false, {{EIn::PAUSE}, {EIn::PAUSE}}, 0},
        {false, kToRunning, 10},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.bScheduler << " " << c.u32Displayed);
        resetRunStatus();
        setDailyScheduler(c.bScheduler);
        m_Links.clear();
        for (const SIn& in : c.path)
            apply(in);
        EXPECT_EQ(sentValues(REMOTEUI, CParams::RUN_STATUS).back(), c.u32Displayed);
        EXPECT_EQ(ParamData.getValue(CParams::RUN_STATUS), c.u32Displayed);
    }
    // Switching the scheduler off maps the published value back.
    resetRunStatus();
    setDailyScheduler(true);
    for (const SIn& in : kToRunning)
        apply(in);
    setDailyScheduler(false);
    m_Links.clear();
    // No input arrives here. updateUiRunstatus() itself has to notice that running is now
    // published as 10 instead of 21, and must send it once.
    RunStatusManager.updateUiRunstatus();
    EXPECT_EQ(sentValues(REMOTEUI, CParams::RUN_STATUS), std::vector<uint32_t>{10});
}

TEST_F(CRunStatusTest, AStartIsRefusedByTheFirstMatchingRule)
{
    // Each row gives the conditions of a start and the one refusal expected. Several rows meet
    // more than one rule on purpose, to fix the order: the first has a lost program, an enabled
    // series and a remote request, and must be refused for the lost program with code 5, not for
    // the series with code 48.
    struct SCase
    {
        const char* pszName;
        // 1 leads to the refusal for a lost program, 2 to the one for an altered overlay, and 0 to
        // neither.
        uint32_t u32ProgramLost;
        CMeasFunction::Enum eFunction;
        // Looked at for sound insulation: 10 is the result screen and refuses a start even in a
        // started partition. Without a started partition that reason is given first, whatever the
        // menu shows.
        uint32_t u32SiTopMenu;  // SI_TOP_MENU_SELECT
        uint32_t u32WordA;
        bool bRemote;
        const char* pszRefusal;  // nullptr: started
        uint32_t u32RemoteCode;  // the answer when bRemote
    };
    constexpr uint32_t kA = CGlobalStateSetA::INITIAL;
    constexpr uint32_t kSeriesEnabled = 1u << 18;
    // Active without enabled does not hinder a start; it is the enabled bit that brings in the two
    // series rules. A local start then needs the active bit as well, and a remote one is refused
    // either way.
    constexpr uint32_t kSeriesActive = 1u << 16;
    constexpr uint32_t kPartition = 1u << 17;
    const char* pszSeriesRemote = "refused to start measurement: start in measurement series via control API is not "
                                  "supported";
    const SCase kaCases[] = {
        {"program lost before everything", 1, CMeasFunction::SLM, 0, kA | kSeriesEnabled, true,
         "refused to start measurement: Program lost", 5},
        {"overlay altered", 2, CMeasFunction::SLM, 0, kA, false, "refused to start measurement: Overlay altered", 0},
        {"sound insulation in its result screen", 0, CMeasFunction::SOUND_INSULATION, 10, kA | kPartition, false,
         "refused to start measurement: Sound Insulation is in result screen", 0},
        {"sound insulation partition not started", 0, CMeasFunction::SOUND_INSULATION, 10, kA, false,
         "refused to start measurement: Sound Insulation partition is not started", 0},
        {"level measurement of a partition not started", 0, CMeasFunction::SOUND_INSULATION, 0, kA, false,
         "refused to start measurement: Sound Insulation partition is not started", 0},
        {"level measurement of a started partition", 0, CMeasFunction::SOUND_INSULATION, 0, kA | kPartition, false,
         nullptr, 0},
        {"series enabled, from remote", 0, CMeasFunction::SLM, 0, kA | kSeriesEnabled | kSeriesActive, true,
         pszSeriesRemote, 48},
        {"series enabled, not started", 0, CMeasFunction::SLM, 0, kA | kSeriesEnabled, false,
         "refused to start measurement: measurement series is not started", 0},
        {"series enabled and active", 0, CMeasFunction::SLM, 0, kA | kSeriesEnabled | kSeriesActive, false, nullptr,
         0},
        {"series active but not enabled", 0, CMeasFunction::SLM, 0, kA | kSeriesActive, false, nullptr, 0},
        {"plain start", 0, CMeasFunction::SLM, 0, kA, true, nullptr, 0},
    };
    // With storage at hand: only the rules speak.
    setMedium(true, 1000.0);
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        setStored(CParams::PROGRAM_LOST, c.u32ProgramLost);
        setStored(CParams::MEAS_FUNCTION, c.eFunction);
        setStored(CParams::SI_TOP_MENU_SELECT, c.u32SiTopMenu);
        // Replaces the whole word, so nothing of the row before remains; this is why each row
        // repeats the INITIAL bits.
        GlobalStateA.setWord(c.u32WordA);
        m_Links.clear();
        m_Log.clear();
        CStdMsg msg(CParams::UI_RUNSTAT_EVENT, c.bRemote ? KOLT : LOCALUI, 1u);
        UiRunstatEventHandlerObj.handleParam(msg);

        // Counts the common beginning of all refusals. One line means that the first matching rule
        // ended the check and no later rule spoke too.
        EXPECT_EQ(m_Log.count(DEBUG, "refused to start measurement"), c.pszRefusal != nullptr ? 1u : 0u);
        if (c.pszRefusal != nullptr)
        {
            EXPECT_EQ(m_Log.count(DEBUG, c.pszRefusal), 1u);
            EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
            EXPECT_TRUE(takeDspEvents().empty());
        }
        else
        {
            EXPECT_EQ(RunStatusManager.getStatus(), S::STARTING);
            EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{0});
            // The displays hide the sound-insulation live values again.
            const bool bSi = c.eFunction == CMeasFunction::SOUND_INSULATION;
            // Sent for sound insulation only; a start in SLM must not touch this parameter.
            EXPECT_EQ(sentValues(REMOTEUI, CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY),
                      bSi ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
        }
        // A remote start is answered once: at once when refused, after the
        // DSP's acknowledgement when it starts.
        if (c.bRemote && c.pszRefusal == nullptr)
        {
            EXPECT_TRUE(remoteAnswers().empty());
            apply({EIn::DSP, 9});
        }
        // The whole list is compared, so a second answer fails as surely as a missing one. A local
        // request must give none, refused or not.
        EXPECT_EQ(remoteAnswers(), c.bRemote ? std::vector<uint32_t>{c.u32RemoteCode} : std::vector<uint32_t>{});
    }
}

TEST_F(CRunStatusTest, StorageIsCheckedOnlyWhenAMeasurementStoresData)
{
    // A row sets the saving mode, the series bits and the medium. Manual saving outside a series
    // needs no storage and starts even without a medium, while automatic saving or a series
    // requires it.
    struct SCase
    {
        const char* pszName;
        uint32_t u32AutoSave;
        uint32_t u32WordA;
        bool bMedium;
        // The limit is 50 MiB and belongs to the accepted side: 49.9 is refused as too full, 50.0
        // starts. A negative value stands for a medium that cannot be read and is treated like a
        // missing one.
        double dFreeMiB;
        // 17 is the popup for no usable medium, 18 the one for a medium that is too full.
        uint32_t u32Popup;  // 0: none
        bool bStarts;
        // A refused start from the control API: request forbidden without a
        // medium, internal memory error on a full one; a series that the
        // control API may not start answers so first.
        uint32_t u32RemoteCode;
    };
    constexpr uint32_t kA = CGlobalStateSetA::INITIAL;
    // Both bits are set so that a local start gets past the series rules and reaches the storage
    // check.
    constexpr uint32_t kSeries = (1u << 18) | (1u << 16);
    const SCase kaCases[] = {
        {"manual saving, no series, no medium", 0, kA, false, 0.0, 0, true, 0},
        {"automatic saving, no medium", 1, kA, false, 0.0, 17, false, 5},
        {"manual saving in a series, no medium", 0, kA | kSeries, false, 0.0, 17, false, 48},
        {"automatic saving, 49.9 MiB free", 2, kA, true, 49.9, 18, false, 5},
        {"automatic saving, 50 MiB free", 2, kA, true, 50.0, 0, true, 0},
        {"unreadable medium", 1, kA, true, -1.0, 17, false, 5},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        // The popups are kept outside the run-status manager, so resetting that alone would leave
        // the popup of the row before on the screen.
        PopupManager.cleanAllPopups();
        setStored(CParams::AUTO_SAVE_MODE, c.u32AutoSave);
        GlobalStateA.setWord(c.u32WordA);
        setMedium(c.bMedium, c.dFreeMiB);
        m_Log.clear();

        apply({EIn::START});
        EXPECT_EQ(RunStatusManager.getStatus(), c.bStarts ? S::STARTING : S::STOPPED);
        EXPECT_EQ(m_Log.count(DEBUG, "refused to start measurement: no storage available"), c.bStarts ? 0u : 1u);
        EXPECT_EQ(PopupManager.isPopupCurrent(), c.u32Popup != 0);
        if (c.u32Popup == 0)
            continue;
        m_Links.clear();
        CStdMsg remote(CParams::UI_RUNSTAT_EVENT, KOLT, 1u);
        UiRunstatEventHandlerObj.handleParam(remote);
        EXPECT_EQ(remoteAnswers(), std::vector<uint32_t>{c.u32RemoteCode});
        // The refused remote start must leave the popup of the local one in place.
        EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), c.u32Popup);
        // Asked again while the popup is up: no second popup.
        const uint32_t u32Instance = PopupManager.getCurrentInstance();
        apply({EIn::START});
        // The same instance with an empty queue shows that the popup was neither replaced nor
        // lined up a second time behind itself.
        EXPECT_EQ(PopupManager.getCurrentInstance(), u32Instance);
        EXPECT_EQ(PopupManager.getQueuedCount(), 0u);
        // Once confirmed, the next refusal shows it again.
        PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(0), u32Instance);
        EXPECT_FALSE(PopupManager.isPopupCurrent());
        // The popup must not be suppressed for good after one showing: the unchanged medium
        // refuses again and the user has to be told again.
        apply({EIn::START});
        EXPECT_TRUE(PopupManager.isPopupCurrent());
        EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), c.u32Popup);
    }
}

TEST_F(CRunStatusTest, EveryRemoteRequestIsAnsweredOnce)
{
    // Each path is driven locally, and only the request under test comes from the remote service,
    // so the single answer belongs to that request.
    struct SCase
    {
        const char* pszName;
        std::vector<SIn> path;
        uint32_t u32WordA;
        uint32_t u32Event;  // UI_RUNSTAT_EVENT from the remote service
        S::EStatus eState;
        // 2 says that a measurement is already running, 35 that a stop in a series is not
        // supported, and 0 that the wish is met. A stop while stopped is logged as refused, yet
        // answered with 0.
        uint32_t u32Code;
        const char* pszLog;
    };
    constexpr uint32_t kA = CGlobalStateSetA::INITIAL;
    constexpr uint32_t kSeriesActive = 1u << 16;
    const SCase kaCases[] = {
        {"start while running", kToRunning, kA, 1, S::RUNNING, 2,
         "refused to start measurement: It's already running (state: RUNNING)"},
        {"start while stopping", kToStopping, kA, 1, S::STOPPING, 2,
         "refused to start measurement: It's already running (state: STOPPING)"},
        {"stop in an active series", kToRunning, kA | kSeriesActive, 0, S::RUNNING, 35,
         "refused to stop measurement: stop in measurement series via control API is not supported"},
        {"stop while stopped", {}, kA, 0, S::STOPPED, 0, "refused to stop measurement: current state is: STOPPED"},
        {"pause while running", kToRunning, kA, 2, S::PAUSED, 0, "handle pause: state was RUNNING, new state is PAUSED"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        // Set before the path, whose local start still works because an active series that is not
        // enabled refuses nothing.
        GlobalStateA.setWord(c.u32WordA);
        for (const SIn& in : c.path)
            apply(in);
        // Clears the messages and the log of the path, which has received run-status events of its
        // own and would upset the counts below.
        m_Links.clear();
        m_Log.clear();
        CStdMsg msg(CParams::UI_RUNSTAT_EVENT, KOLT, c.u32Event);
        UiRunstatEventHandlerObj.handleParam(msg);
        EXPECT_EQ(RunStatusManager.getStatus(), c.eState);
        EXPECT_EQ(remoteAnswers(), std::vector<uint32_t>{c.u32Code});
        EXPECT_EQ(m_Log.count(DEBUG, c.pszLog), 1u);
        EXPECT_EQ(m_Log.count(DEBUG, "received run status event"), 1u);
    }

    // A remote stop of a running measurement is answered when the stop is
    // complete; a local stop in an active series is accepted.
    for (const bool bRemote : {true, false})
    {
        SCOPED_TRACE(bRemote ? "remote stop" : "local stop in a series");
        resetRunStatus();
        GlobalStateA.setWord(bRemote ? kA : kA | kSeriesActive);
        for (const SIn& in : kToRunning)
            apply(in);
        m_Links.clear();
        CStdMsg stop(CParams::UI_RUNSTAT_EVENT, bRemote ? KOLT : LOCALUI, 0u);
        UiRunstatEventHandlerObj.handleParam(stop);
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
        // The stop has only been issued so far. An answer at this point would report success
        // before the signal processing has confirmed it.
        EXPECT_TRUE(remoteAnswers().empty());
        apply({EIn::DSP, 10});
        // In a series the save dialog asks whether the measurement is added.
        if (!bRemote)
            SaveDialogObj.handleMeasSeriesAddSkipResponse(CPopupButton::ADD);
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
        // One answer with code 0 for the remote stop, and none for the local one even after the
        // series dialog.
        EXPECT_EQ(remoteAnswers(), bRemote ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
    }
}

TEST_F(CRunStatusTest, AFileErrorIsLoggedWithTheStateAndTheErrorText)
{
    // The states fall into three groups. In RUNNING and PAUSED the error stops the measurement; in
    // a manual saving it is expected and gives a warning only; in STOPPED and STOPPING it is
    // unexpected and is logged as an error too.
    struct SCase
    {
        std::vector<SIn> path;
        // The texts show the numbers: 1 is an open permission error, 2 an open path error, 3 a
        // write error and 4 a close error.
        uint32_t u32Error;
        bool bStops;
        const char* pszWarning;
        const char* pszError;  // nullptr: none
    };
    const SCase kaCases[] = {
        {kToRunning, 3, true, "Stop measurement in State RUNNING because of file write error", nullptr},
        {{}, 3, false, "File IO error in status STOPPED : file write error ",
         "File IO error unexpected in status STOPPED : file write error "},
        {kToStopping, 1, false, "File IO error in status STOPPING : file open permission error ",
         "File IO error unexpected in status STOPPING : file open permission error "},
        {{{EIn::SAVE_BUTTON}}, 2, false, "File IO error in status MANUAL_SAVING_SOPPED : file open path error ",
         nullptr},
        {kToPaused, 4, true, "Stop measurement in State PAUSED because of file close error", nullptr},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWarning);
        resetRunStatus();
        PopupManager.cleanAllPopups();
        for (const SIn& in : c.path)
            apply(in);
        m_Log.clear();
        apply({EIn::FILE_ERROR, c.u32Error});
        EXPECT_EQ(m_Log.count(WARNING, c.pszWarning), 1u);
        // The two warning texts exclude each other: a stop is logged with its own sentence and
        // never with the general one.
        EXPECT_EQ(m_Log.count(WARNING, "File IO error in status"), c.bStops ? 0u : 1u);
        // The recording manager learns the error and whether it stopped: its
        // popup is the one of the measurement or of the saving.
        ASSERT_TRUE(PopupManager.isPopupCurrent());
        // The same error has a different popup depending on bStops, so both values go into the
        // expected window.
        EXPECT_EQ(PopupManager.getCurrentWindow(),
                  CRecordingManager::getFileErrMsg(static_cast<CFileError::Enum>(c.u32Error), c.bStops));
        EXPECT_EQ(m_Log.count(ERROR, "File IO error unexpected"), c.pszError != nullptr ? 1u : 0u);
        if (c.pszError != nullptr)
        {
            EXPECT_EQ(m_Log.count(ERROR, c.pszError), 1u);
        }
    }
}

// The answer to a report aborted before it had opened anything carries no
// error: the stop goes on as it was, nothing is shown and nothing logged as
// a fault.
TEST_F(CRunStatusTest, AnAnswerWithoutErrorWhileStoppingLeavesTheStop)
{
    resetRunStatus();
    PopupManager.cleanAllPopups();
    for (const SIn& in : kToStopping)
        apply(in);
    m_Log.clear();
    // Error 0 makes the whole record zero, which still reads as a file event of kind 0. The same
    // state with error 1 would log an error and open a popup, so it is the error number that has
    // to be tested for.
    apply({EIn::FILE_ERROR, 0});
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_EQ(m_Log.count(ERROR, "File IO error"), 0u);
    EXPECT_EQ(m_Log.count(WARNING, "File IO error"), 0u);
    // Shows that the stop is still alive: the acknowledgement must be accepted and lead out of
    // STOPPING.
    apply({EIn::DSP, 10});
    EXPECT_NE(RunStatusManager.getStatus(), S::STOPPING);
}

// A reverberation stop before the first decay ends in an aborted report and
// no save dialog: the user is told why. An abort with decays (a hand-over
// that failed) or one the signal processing's own fault caused while running
// (its own message tells) adds nothing.
TEST_F(CRunStatusTest, AReverberationStopWithoutADecayTellsTheUserWhy)
{
    // The popup needs both conditions, a stop under way and no decay counted. The second and third
    // rows each take one of them away.
    struct SCase
    {
        const char* pszName;
        std::vector<SIn> path;
        uint32_t u32Cycles;
        bool bTold;
    };
    const SCase kaCases[] = {
        {"stopped without a decay", kToStopping, 0, true},
        {"stopped with decays", kToStopping, 3, false},
        {"running without a decay", kToRunning, 0, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        resetRunStatus();
        PopupManager.cleanAllPopups();
        // The number of decays is read from the parameter memory, which the reset does not touch,
        // so each row writes its own count.
        setStored(CParams::RT60_NUM_OF_CYCLES, c.u32Cycles);
        for (const SIn& in : c.path)
            apply(in);
        CStdMsg abort(CParams::RT60_REPORT_ABORT, POSTPROC, 0u);
        // Handed straight to the handler, as a message from the post-processing. The run-status
        // manager takes part only through the state the path has left it in.
        Rt60ResultAbortHandler.handlePostProcParam(abort);
        // Asserted rather than expected, because the window can be read only if a popup is up.
        ASSERT_EQ(PopupManager.isPopupCurrent(), c.bTold);
        if (c.bTold)
        {
            EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::RT60_NO_DECAY);
            // The wire id the displays know the window by.
            EXPECT_EQ(PopupWindow.getIdFromEnum(CPopupWindow::RT60_NO_DECAY), 71u);
        }
    }
}

TEST_F(CRunStatusTest, AFullOrMissingDiskStopsAndTellsTheSaveDialogWhy)
{
    for (const bool bFull : {true, false})
    {
        SCOPED_TRACE(bFull ? "full" : "missing");
        resetRunStatus();
        // The dialog is held open, so saving has not finished when its disk status is read.
        CSaveDialog::m_bStayOpen = true;
        for (const SIn& in : kToRunning)
            apply(in);
        takeDspEvents();
        if (bFull)
            RunStatusManager.handleDiskFull();
        else
            RunStatusManager.handleDiskMissing();
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
        // The signal processing gets an ordinary stop; the cause is kept on this side only.
        EXPECT_EQ(takeDspEvents(), std::vector<uint32_t>{1});
        // The cause is held by the manager from the moment of the stop, and is passed to the save
        // dialog after the acknowledgement. The reset at the top of the loop puts it back to
        // DISK_NONE for the second case.
        EXPECT_EQ(RunStatusManager.getDiskStatus(), bFull ? S::DISK_FULL : S::DISK_MISSING);
        apply({EIn::DSP, 10});
        EXPECT_EQ(SaveDialogObj.diskStatus(), bFull ? S::DISK_FULL : S::DISK_MISSING);
    }
}

namespace
{
// The periodic-event thread's timers, ticked by the test; due timers go to
// the core queue.
class CCoreTimers
{
public:
    CCoreTimers() { setCoreTimers(&m_Timers); }
    // Takes the pointer away before m_Timers is destroyed, so that later tests do not reach a dead
    // object.
    ~CCoreTimers() { setCoreTimers(nullptr); }
    CPeriodicEvent& timers() { return m_Timers; }

private:
    // Only timers addressed to the core thread find a queue; the lookup returns null for any other
    // thread.
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
};
}  // namespace

// Follows the whole cycle: the stop, the saving without a question, the restart with its popup,
// the popup's timeout and a normal end. No real time passes, since the test ticks the timers
// itself and carries the timer message from the queue to its handler.
TEST_F(CRunStatusTest, ADiskTooSlowStopsSavesAndRestartsOnceWithAPopupThatClosesAfterFiveSeconds)
{
    // The comma operator calls ICommQSCore() first and discards the result; the reader is given
    // only the name.
    CQueueReader core((ICommQSCore(), "qorQueueMfCore"));
    watchQueue(core);
    CCoreTimers coreTimers;
    for (const SIn& in : kToRunning)
        apply(in);
    takeDspEvents();

    RunStatusManager.stopFromInsufficientDiskPerformance();
    EXPECT_EQ(m_Log.count(WARNING, "Stopping measurement because of disk performance problem"), 1u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
    EXPECT_TRUE(CSaveDialog::m_bAutoSaveRequest);  // saved without asking
    // A slow disk may be reported again while the stop is in progress. The second report must not
    // log or issue another stop.
    RunStatusManager.stopFromInsufficientDiskPerformance();  // already stopping
    EXPECT_EQ(m_Log.count(WARNING, "Stopping measurement because of disk performance problem"), 1u);

    // Saving finishes once the auto-save notice has closed: the measurement
    // starts again with the restart popup.
    apply({EIn::DSP, 10});
    SaveDialogObj.closeAutoSavePopup();
    EXPECT_EQ(m_Log.count(WARNING, "automatic measurement restart after disk performance problem"), 1u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STARTING);
    // 1 is the stop and 0 the new start, in this order and with nothing between them. The START of
    // the path was removed before.
    EXPECT_EQ(takeDspEvents(), (std::vector<uint32_t>{1, 0}));
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), 51u);

    // The popup closes by itself after 5 s of 100 ms ticks, not before.
    for (int i = 0; i < 49; ++i)
        coreTimers.timers().tick();
    // 49 ticks of 100 ms make 4.9 s, so no timer may have fired yet.
    EXPECT_TRUE(core.takeAll().empty());
    std::vector<SSent> fired;
    for (int i = 0; i < 3 && fired.empty(); ++i)
    {
        // Allows up to three more ticks and leaves at the first message, so the timer has to fire
        // between 5.0 and 5.2 s.
        coreTimers.timers().tick();
        fired = core.takeAll();
    }
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].u32Id, static_cast<uint32_t>(CParams::CLOSE_DRIVE_ERROR_POPUP));
    // Rebuilds the queued message with the value it carried, so that the handler sees what the
    // timer sent.
    CStdMsg timeout(CParams::CLOSE_DRIVE_ERROR_POPUP, PEVENT, fired[0].low());
    DiskPerformancePopupHandler.handleParam(timeout);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    coreTimers.timers().tick();
    // The timer must serve once and be gone after the next tick, or it would come round again and
    // close a later popup.
    EXPECT_EQ(coreTimers.timers().getTimer(CParams::CLOSE_DRIVE_ERROR_POPUP), nullptr);

    // The restarted measurement ends as any other: no second restart.
    apply({EIn::DSP, 9});
    apply({EIn::STOP});
    apply({EIn::DSP, 10});
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    // The count is still the one from the first restart, so the disk stop must have been forgotten
    // once it was served. Otherwise each later stop would start another measurement.
    EXPECT_EQ(m_Log.count(WARNING, "automatic measurement restart after disk performance problem"), 1u);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
}

TEST_F(CRunStatusTest, ConfirmingTheRestartPopupRemovesItsTimer)
{
    CQueueReader core((ICommQSCore(), "qorQueueMfCore"));
    watchQueue(core);
    CCoreTimers coreTimers;
    for (const SIn& in : kToRunning)
        apply(in);
    RunStatusManager.stopFromInsufficientDiskPerformance();
    apply({EIn::DSP, 10});
    SaveDialogObj.closeAutoSavePopup();
    // Removes what stopping and restarting have put in the queue, so that a message found at the
    // end can only come from the timer.
    core.drain();
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    coreTimers.timers().tick();
    // Proves that the timer exists before the popup is confirmed. Without this, the checks below
    // would also pass if no timer had ever been started.
    ASSERT_NE(coreTimers.timers().getTimer(CParams::CLOSE_DRIVE_ERROR_POPUP), nullptr);

    PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(0), PopupManager.getCurrentInstance());
    for (int i = 0; i < 60; ++i)
        coreTimers.timers().tick();
    // 60 ticks are 6 s, well past the 5 s limit. A timer left over would have fired by now and put
    // its message in the queue.
    EXPECT_EQ(coreTimers.timers().getTimer(CParams::CLOSE_DRIVE_ERROR_POPUP), nullptr);
    EXPECT_TRUE(core.takeAll().empty());
}

TEST_F(CRunStatusTest, AReverberationAbortPopupConfirmActsAsTheStopAcknowledgement)
{
    for (const SIn& in : kToRunning)
        apply(in);
    // Value 13 is an abort the user has to confirm: popup 47 opens and the manager waits in
    // STOPPING. No DSP value 10 follows in this test.
    apply({EIn::DSP, 13});
    ASSERT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(static_cast<uint32_t>(PopupManager.getCurrentWindow()), 47u);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPING);
    PopupManager.confirmCurrentPopup(static_cast<CPopupButton::Enum>(0), PopupManager.getCurrentInstance());
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    // The log line is the one for a real acknowledgement, which shows that the confirmation takes
    // the same way as DSP value 10 and not a shortcut to STOPPED.
    EXPECT_EQ(m_Log.count(INFO, "DSP Acknowledged measurement stop in state STOPPING"), 1u);
}
}  // namespace run_status_manager_test
