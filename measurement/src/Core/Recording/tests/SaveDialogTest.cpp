// Saving after a measurement: what the save dialog does by auto-save mode,
// series, storage and stop source, the popups and their answers, the saving
// popup, the save button, the series button and series family, the split
// time and the weather relay. Timed popups are driven by ticking the core's
// timers, never by waiting.

#include "AsciiRemoteCtrl/KoltCoreSocket.h"
#include "Core/Remote/ConfigLoadHandlers.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/MeasSeries.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/ResultsIndexHelper.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/RunStatusHandlers.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Payloads/WeatherRecords.h"
#include "pevent/PeriodicEvent.h"
#include "threads/msgtrace/MsgTracing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace save_dialog_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CRunStatusManager;
constexpr int64_t kStart = 1714557600000;  // 2024-05-01 10:00 UTC

// A result manager that says what the test tells it and counts the reports.
class CTestResultManager final : public CResultDataManagerBase
{
public:
    bool isRecordingData() override { return m_bRecording; }
    bool isFinalReportAllowed() override { return m_bFinalAllowed; }
    // Stores nothing and posts nothing. The tests see from the counter whether the dialog asked
    // for a report, and play the recording thread's answer themselves with filesClosed().
    void sendResultToRecording(bool bManual) override
    {
        ++m_iReports;
        m_bLastManual = bManual;
    }
    bool isAlreadyStoredToReport() override { return m_bInReport; }

    bool m_bRecording = false;
    // Decides which question the assisted mode asks: with a final report allowed the popup offers
    // a comment, without it there is no comment and saving writes no report.
    bool m_bFinalAllowed = true;
    bool m_bInReport = false;
    bool m_bLastManual = false;
    // Counts up for the whole test, so a test with several phases sets it back to 0 itself.
    int m_iReports = 0;
};

// Lets a test play the display, the signal processing and the recording thread around the core's
// real save dialog. The core's timers are replaced by the fixture's own, whose events go to the
// core queue, where elapse() picks them up.
class CSaveDialogTest : public CRunStatusTest
{
protected:
    CSaveDialogTest()
    {
        setCoreTimers(&m_Timers);
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        // From here on the dialog asks the test's manager about SLM results. It reports a valid
        // result, without which the save button would do nothing.
        ResultDataManagerObj.setFunctionManager(CMeasFunction::SLM, &m_Results);
        m_Results.setResultValid();
        SavePathObj = CSavePath();
        SavePathObj.init("P");
        setMedium(true);
        watchQueue(m_Core);
        m_Links.clear();
    }
    ~CSaveDialogTest() override
    {
        // The globals hold plain pointers to m_Results and m_Timers. These members are destroyed
        // right after this body, so both pointers have to be taken back here.
        ResultDataManagerObj.setFunctionManager(CMeasFunction::SLM, nullptr);
        SaveDialogObj.reset();
        setCoreTimers(nullptr);
        closeUiPopups();
        PopupManager.cleanAllPopups();
        StartTime.setInvalid();
        SavePathObj = CSavePath();
        MeasSeriesButtonEventHandlerObj.setSeriesInactive();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
    }

    static void fromUi(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg = messageFrom(LOCALUI, eId, u32Value, CLIENT_ID_LOCAL_UI);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    // Start, acknowledged, stopped, acknowledged.
    void runAndStop(bool bRecords = false)
    {
        // Set on each call, so a call without an argument also switches off what an earlier call
        // or test step had switched on.
        m_RecordingMember.m_bRecords = bRecords;
        CStdMsg start(CParams::UI_RUNSTAT_EVENT, LOCALUI, 1u);
        UiRunstatEventHandlerObj.handleParam(start);
        CStdMsg started(CParams::DSP_RUNSTAT_EVENT, DSP, 9u);
        DspRunstatEventHandlerObj.handleParam(started);
        CStdMsg stop(CParams::UI_RUNSTAT_EVENT, LOCALUI, 0u);
        UiRunstatEventHandlerObj.handleParam(stop);
        CStdMsg stopped(CParams::DSP_RUNSTAT_EVENT, DSP, 10u);
        DspRunstatEventHandlerObj.handleParam(stopped);
    }
    static void start()
    {
        CStdMsg msg(CParams::UI_RUNSTAT_EVENT, LOCALUI, 1u);
        UiRunstatEventHandlerObj.handleParam(msg);
    }
    // The recording thread's word that its files are closed. Where log files and a report are
    // written, the tests send it twice: first for the log files, then for the report.
    static void filesClosed()
    {
        CStdMsg msg(CParams::FILE_RUNSTAT_EVENT, REC, uint64_t{1});
        FileRunstatEventHandlerObj.handleParam(msg);
    }
    static uint32_t topPopup() { return ScreenFocusSelectManagerMf.getTopLayer().Popup.ID; }
    static void closeUiPopups()
    {
        // Closing the top popup can uncover another one, hence the loop. The limit of 10 keeps a
        // popup that refuses to close from hanging the test.
        for (int i = 0; i < 10 && topPopup() != 0; ++i)
            ScreenFocusSelectManagerMf.handlePopup(static_cast<CPopups::Enum>(topPopup()), CUiPopupCommand::CLOSE);
    }
    // Ticks the core's timers for that long; what they fire is handled.
    void elapse(unsigned u32Ms)
    {
        // One tick stands for 100 ms, so 6900 ms are 69 ticks, and a remainder below 100 ms is
        // dropped.
        for (unsigned i = 0; i < u32Ms / 100; ++i)
        {
            m_Timers.tick();
            CStdMsg msg;
            // The queue is emptied after each tick, not at the end, so an event that fires at one
            // tick has taken effect before the next one.
            while (m_Core.next(msg))
            {
                ParamDispatchTabObj.handleParam(msg, "test");
                msg.freePayload();
            }
        }
    }
    static int index(const char* pszDate)
    {
        return CResultsIndexHelper().GetIndex(CResultsIndexHelper::MakeHash("P", pszDate, "SLM", "default"));
    }
    // Reading empties the queue, so a second call returns only what was posted since.
    std::vector<uint32_t> idsTo(CQueueReader& queue)
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : queue.takeAll())
            au32.push_back(s.u32Id);
        return au32;
    }

    CTestResultManager m_Results;
    // Timer events find their queue through this function. Only the core's thread has one here;
    // the others get a null pointer.
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};

TEST_F(CSaveDialogTest, ManualModeWithNothingRecordedGivesTheIndexBackAndFinishes)
{
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);
    runAndStop();
    // No files were opened and no report is written, so there is nothing to wait for and the
    // status is STOPPED without a call of filesClosed().
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    EXPECT_EQ(topPopup(), 0u);
    EXPECT_FALSE(SavePathObj.isValid()) << "the index given back";
    EXPECT_EQ(m_Results.m_iReports, 0);
}

// Two things must end before the status leaves SAVING: the notice has closed and the report's
// files are closed. The test runs through both orders.
TEST_F(CSaveDialogTest, AutomaticSavingShowsItsNoticeAndFinishesWithTheFilesAndTheNotice)
{
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ON);
    // With log files in the recording, the report has to wait until these are closed; only then
    // does the dialog ask for it.
    runAndStop(true);
    filesClosed();  // the log files
    EXPECT_EQ(m_Results.m_iReports, 1) << "the report";
    EXPECT_EQ(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_ON));
    EXPECT_EQ(RunStatusManager.getStatus(), S::SAVING);
    // The notice closes after 7 s; the report's files are still open.
    elapse(6900);
    EXPECT_EQ(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_ON));
    // 6900 + 300 = 7200 ms lies past the 7 s of the notice. It closes, but the open report files
    // still hold the status at SAVING.
    elapse(300);
    EXPECT_NE(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_ON));
    EXPECT_EQ(RunStatusManager.getStatus(), S::SAVING);
    filesClosed();  // the report files
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    // The other way round: the report's files close while the notice shows,
    // and the saving finishes with the notice.
    resetRunStatus();
    // The run status and the dialog both keep state from the first round and have to be reset
    // together before the second.
    SaveDialogObj.reset();
    runAndStop(true);
    filesClosed();  // the log files
    ASSERT_EQ(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_ON));
    filesClosed();  // the report files
    EXPECT_EQ(RunStatusManager.getStatus(), S::SAVING) << "while the notice shows";
    elapse(7200);
    EXPECT_NE(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_ON));
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    elapse(1000);  // the saving popup's second
}

// Each case is one answer to the question. The messages to the recording thread are compared with
// their order: a cancel deletes the measurement first and only then releases the push lock.
TEST_F(CSaveDialogTest, PromptModeAsksWithOrWithoutTheCommentAndTheAnswerDecides)
{
    struct SCase
    {
        bool bFinalAllowed;
        uint32_t u32Button;
        CPopups::Enum ePopup;
        int iReports;
        std::vector<uint32_t> au32ToRecording;
    };
    const SCase aCases[] = {
        // The push lock that the start took (logging) goes with the answer.
        {true, CPopupButton::SAVE, CPopups::AUTO_SAVE_ASSISTED_COMMENT, 1, {CParams::REMOVE_PUSH_LOCK_FILE}},
        {false, CPopupButton::SAVE, CPopups::AUTO_SAVE_ASSISTED_NO_COMMENT, 0, {CParams::REMOVE_PUSH_LOCK_FILE}},
        {true, CPopupButton::CANCEL, CPopups::AUTO_SAVE_ASSISTED_COMMENT, 0,
         {CParams::DELETE_MEASUREMENT, CParams::REMOVE_PUSH_LOCK_FILE}},
    };
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ASSISTED);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "final " << c.bFinalAllowed << " button " << c.u32Button);
        resetRunStatus();
        SaveDialogObj.reset();
        m_Results.m_iReports = 0;
        m_Results.m_bFinalAllowed = c.bFinalAllowed;
        m_Results.m_bRecording = true;
        runAndStop();
        EXPECT_EQ(topPopup(), static_cast<uint32_t>(c.ePopup));
        EXPECT_EQ(RunStatusManager.getStatus(), S::SAVING);
        // Removes what the start and stop posted, so that only the messages caused by the answer
        // are compared.
        m_Recording.drain();
        fromUi(CParams::SAVE_DIALOG_RESPONSE, c.u32Button);
        EXPECT_EQ(m_Results.m_iReports, c.iReports);
        EXPECT_EQ(idsTo(m_Recording), c.au32ToRecording);
        if (c.u32Button == CPopupButton::CANCEL)
        {
            // A cancelled measurement gives its index back at once, but the status waits until the
            // recording thread has deleted the folder, which it reports in the same way as closed
            // files.
            EXPECT_FALSE(SavePathObj.isValid()) << "the index given back";
            filesClosed();  // the folder deleted
        }
        else if (c.iReports > 0)
            filesClosed();
        // When saving is chosen but no final report is allowed, no files are pending, so STOPPED
        // is reached without filesClosed().
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
        ScreenFocusSelectManagerMf.handlePopup(c.ePopup, CUiPopupCommand::CLOSE);
        elapse(1000);  // the saving popup's second
    }
}

// Three stops in assisted mode that do not ask the usual question: on a full medium, on a missing
// one and at shutdown.
TEST_F(CSaveDialogTest, AStopOnAFullOrMissingMediumShowsItsStoragePopup)
{
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ASSISTED);
    m_Results.m_bRecording = true;
    // Full: the report is still written, window 19 closes itself after 10 s.
    m_RecordingMember.m_bRecords = false;
    start();
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED);
    // The reason arrives while the measurement still runs and is remembered; report and popup
    // follow when the signal processing confirms the stop.
    RunStatusManager.handleDiskFull();
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(m_Results.m_iReports, 1);
    EXPECT_TRUE(PopupManager.isPopupCurrent());
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_FULL_MEAS_STOP);
    filesClosed();
    EXPECT_EQ(RunStatusManager.getStatus(), S::SAVING) << "while the popup shows";
    // 9900 ms are just short of the popup's 10 s; the next 200 ms close it. As the files were
    // closed before, the status changes together with the popup.
    elapse(9900);
    EXPECT_TRUE(PopupManager.isPopupCurrent());
    elapse(200);
    EXPECT_FALSE(PopupManager.isPopupCurrent());
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    // Missing: window 20, no report.
    resetRunStatus();
    SaveDialogObj.reset();
    m_Results.m_iReports = 0;
    start();
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED);
    RunStatusManager.handleDiskMissing();
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_MISSING_MEAS_STOP);
    EXPECT_EQ(m_Results.m_iReports, 0);
    // With no report pending, the popup alone holds the status at SAVING, so its timeout is enough
    // and filesClosed() is not called.
    elapse(10100);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    // A shutdown stores without asking.
    resetRunStatus();
    SaveDialogObj.reset();
    GlobalStateB.setBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    runAndStop();
    // Cleared directly after the stop, because this fixture's destructor resets only GlobalStateA.
    GlobalStateB.clearBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
    // The report is written although the assisted mode is set, and no popup is shown that nobody
    // could answer.
    EXPECT_EQ(m_Results.m_iReports, 1);
    EXPECT_EQ(topPopup(), 0u);
    filesClosed();
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
}

// In a series the question is whether the last measurement belongs to it. The answer goes to the
// signal processing as action 0 (keep) or 1 (drop), and a drop also takes back the position the
// start had counted.
TEST_F(CSaveDialogTest, TheSeriesPopupAddsOrSkipsAndARemoteResetKeepsOrSaves)
{
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ASSISTED);
    GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED | CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    struct SCase
    {
        uint32_t u32Button;
        uint32_t u32Action;
        int i32IndexChange;
    };
    // Buttons 1, 6 and 9 drop the measurement and take the index from 3 to 2. Button 7 keeps it at
    // 3. Button 0 is the empty button: it logs a critical message but is then treated like
    // keeping, so no measurement is lost.
    for (const SCase& c : {SCase{1, 1, -1}, SCase{6, 1, -1}, SCase{9, 1, -1}, SCase{7, 0, 0}, SCase{0, 0, 0}})
    {
        SCOPED_TRACE(c.u32Button);
        resetRunStatus();
        SaveDialogObj.reset();
        MeasSeriesFolderIdxObj.set(2);
        runAndStop();  // the start counted position 3
        ASSERT_EQ(MeasSeriesFolderIdxObj.get(), 3);
        ASSERT_EQ(topPopup(), static_cast<uint32_t>(CPopups::MEAS_SERIES_ADD_MEASUREMENT));
        m_Dsp.drain();
        m_Log.clear();
        fromUi(CParams::MEAS_SERIES_ADD_SKIP_RESPONSE, c.u32Button);
        EXPECT_EQ(m_Log.count(CRIT, "Button != CPopupButton::EMPTY"), c.u32Button == 0 ? 1u : 0u);
        EXPECT_EQ(MeasSeriesFolderIdxObj.get(), 3 + c.i32IndexChange);
        std::vector<uint32_t> au32Actions;
        // Other messages may go to the signal processing too, so only the actions are collected.
        // Comparing the whole vector also shows that exactly one was sent.
        for (const SSent& s : m_Dsp.takeAll())
            if (s.u32Id == CParams::SLM_MEAS_SERIES_LAST_POSITION_ACTION)
                au32Actions.push_back(s.low());
        EXPECT_EQ(au32Actions, std::vector<uint32_t>{c.u32Action});
        if (m_Results.m_iReports > 0)
            filesClosed();
        m_Results.m_iReports = 0;
        EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
        ScreenFocusSelectManagerMf.handlePopup(CPopups::MEAS_SERIES_ADD_MEASUREMENT, CUiPopupCommand::CLOSE);
    }

    // A remote reset keeps the last series measurement, and saves outside
    // a series.
    resetRunStatus();
    SaveDialogObj.reset();
    // The reset arrives while the popup is still open and takes the place of its answer.
    runAndStop();
    m_Dsp.drain();
    EXPECT_TRUE(SaveDialogObj.handleRemoteReset());
    std::vector<uint32_t> au32Actions;
    for (const SSent& s : m_Dsp.takeAll())
        if (s.u32Id == CParams::SLM_MEAS_SERIES_LAST_POSITION_ACTION)
            au32Actions.push_back(s.low());
    EXPECT_EQ(au32Actions, std::vector<uint32_t>{0});
    if (SaveDialogObj.isReportPending())
        filesClosed();
    GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE | CGlobalStateSetA::MEAS_SERIES_ENABLED);
    // The popup of the series is still in the layers and could otherwise be taken for the question
    // of the next measurement.
    closeUiPopups();
    resetRunStatus();
    SaveDialogObj.reset();
    m_Results.m_iReports = 0;
    m_Results.m_bRecording = true;
    runAndStop();
    ASSERT_EQ(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_ASSISTED_COMMENT));
    EXPECT_TRUE(SaveDialogObj.handleRemoteReset());
    // Outside a series the reset counts as the answer "save", so the report is requested once
    // although no button was pressed.
    EXPECT_EQ(m_Results.m_iReports, 1) << "saved";
    filesClosed();
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    elapse(1000);
}

TEST_F(CSaveDialogTest, TheSavingPopupStaysAtLeastOneSecond)
{
    CBlockingPopup& blocking = BlockingPopup;
    // Other parts of the program can block the screen as well, so the test compares with the count
    // found here and not with zero.
    const std::size_t before = blocking.getCount();
    SavingPopup.open();
    SavingPopup.setSavingFinished();
    EXPECT_EQ(blocking.getCount(), before + 1) << "finished, but not a second yet";
    // The saving has finished, but 900 ms are less than the popup's second. After 1100 ms in all
    // it is gone.
    elapse(900);
    EXPECT_EQ(blocking.getCount(), before + 1);
    elapse(200);
    EXPECT_EQ(blocking.getCount(), before);
    // The second may pass first: then it closes when the saving finishes.
    SavingPopup.open();
    elapse(1100);
    EXPECT_EQ(blocking.getCount(), before + 1);
    // The second is already over, so the popup closes within this call and no further tick is
    // needed.
    SavingPopup.setSavingFinished();
    EXPECT_EQ(blocking.getCount(), before);
}

// Goes through the conditions of the button one by one: manual mode, a valid result, no running
// measurement and a medium. Only when these hold does a press lead to the question.
TEST_F(CSaveDialogTest, TheSaveButtonSavesAFinishedResultInManualModeOnly)
{
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);
    m_Results.m_bRecording = false;
    runAndStop();
    ASSERT_EQ(RunStatusManager.getStatus(), S::STOPPED);

    // Another mode, or no valid result: nothing.
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ASSISTED);
    fromUi(CParams::SAVE_BUTTON_PRESSED, 1);
    EXPECT_EQ(topPopup(), 0u);
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);
    m_Results.setResultInvalid();
    fromUi(CParams::SAVE_BUTTON_PRESSED, 1);
    EXPECT_EQ(topPopup(), 0u);
    m_Results.setResultValid();

    // While a measurement runs: nothing.
    start();
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED);
    ASSERT_TRUE(RunStatusManager.isMeasurementRunning());
    // The start may already have put something on the screen, so the test remembers what is shown
    // and checks that the press changes nothing.
    const uint32_t u32Shown = topPopup();
    const bool bWindow = PopupManager.isPopupCurrent();
    fromUi(CParams::SAVE_BUTTON_PRESSED, 1);
    EXPECT_EQ(topPopup(), u32Shown);
    EXPECT_EQ(PopupManager.isPopupCurrent(), bWindow);
    EXPECT_TRUE(RunStatusManager.isMeasurementRunning());
    EXPECT_EQ(m_Results.m_iReports, 0);
    resetRunStatus();
    closeUiPopups();

    // Without a medium: window 21 and nothing else.
    setMedium(false);
    // The name is compared afterwards, because a press that cannot save must not use up a new one.
    const std::string strName = SavePathObj.getCurrentMeasName();
    fromUi(CParams::SAVE_BUTTON_PRESSED, 1);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STORAGE_MISSING_SAVE);
    EXPECT_EQ(RunStatusManager.getStatus(), S::STOPPED);
    EXPECT_EQ(m_Results.m_iReports, 0);
    EXPECT_EQ(SavePathObj.getCurrentMeasName(), strName);
    PopupManager.cleanAllPopups();
    setMedium(true);

    // A result already in a report gets a new name; saving it asks (73).
    m_Results.m_bInReport = true;
    SavePathObj.setCreateTime(kStart);
    SavePathObj.setup();
    const std::string strBefore = SavePathObj.getCurrentMeasName();
    fromUi(CParams::SAVE_BUTTON_PRESSED, 1);
    // The report with the old name exists already; a second save under the same name would meet
    // its files.
    EXPECT_NE(SavePathObj.getCurrentMeasName(), strBefore);
    EXPECT_EQ(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_OFF));
    EXPECT_TRUE(RunStatusManager.isMeasurementSaving());
    fromUi(CParams::SAVE_DIALOG_RESPONSE, CPopupButton::SAVE);
    EXPECT_EQ(m_Results.m_iReports, 1);
    // Tells a save by the button's question from an automatic one; the flag is passed on to
    // sendResultToRecording().
    EXPECT_TRUE(m_Results.m_bLastManual);
    filesClosed();
    EXPECT_FALSE(RunStatusManager.isMeasurementSaving());
    elapse(1000);
}

TEST_F(CSaveDialogTest, TheSeriesButtonStartsAndEndsASeries)
{
    // Storing the value alone does not set the global state bit. The same value sent from the
    // display below runs the handler, which sets the bit and the state of the button.
    setStored(CParams::SLM_MEAS_SERIES_ENABLED, 1);
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 0);
    fromUi(CParams::SLM_MEAS_SERIES_ENABLED, 1);
    EXPECT_TRUE(GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED));
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::START_SERIES));

    // During a measurement the button does nothing. (A start in series mode
    // asks to start a series first, so this one runs outside it.)
    GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
    start();
    RunStatusManager.handleDspEvent(COnDspRunstatEvent::MEAS_STARTED);
    ASSERT_TRUE(RunStatusManager.isMeasurementRunning());
    GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ENABLED);
    fromUi(CParams::MEAS_SERIES_BTN_PRESS_EVT, 1);
    EXPECT_EQ(topPopup(), 0u);
    resetRunStatus();

    // A declined start gives the index taken for it back.
    fromUi(CParams::MEAS_SERIES_BTN_PRESS_EVT, 1);
    EXPECT_EQ(topPopup(), static_cast<uint32_t>(CPopups::AUTO_SAVE_SERIES));
    EXPECT_TRUE(SavePathObj.isValid());
    fromUi(CParams::MEAS_SERIES_START_RESPONSE, CPopupButton::CANCEL);
    EXPECT_FALSE(SavePathObj.isValid());
    ScreenFocusSelectManagerMf.handlePopup(CPopups::AUTO_SAVE_SERIES, CUiPopupCommand::CLOSE);

    // Started: the series bit, "end series" on the button, the signal
    // processing reset and activated, the split 24 h after the start.
    fromUi(CParams::MEAS_SERIES_BTN_PRESS_EVT, 1);
    // Drops what the press itself may have posted, so that the three messages below come from the
    // answer.
    m_Dsp.drain();
    fromUi(CParams::MEAS_SERIES_START_RESPONSE, CPopupButton::OK);
    EXPECT_TRUE(GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE));
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::END_SERIES));
    const std::vector<SSent> toDsp = m_Dsp.takeAll();
    std::vector<uint32_t> au32Ids;
    for (const SSent& s : toDsp)
        au32Ids.push_back(s.u32Id);
    EXPECT_EQ(au32Ids, (std::vector<uint32_t>{CParams::SLM_MEAS_SERIES_RESET, CParams::SLM_MEAS_SERIES_ACTIVATE,
                                              CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT}));
    // The comparison above does not stop the test when it fails, so the size is asserted before
    // the third element is read.
    ASSERT_EQ(toDsp.size(), 3u);
    // This is -1 as a signed number, no time of day: the signal processing then splits 24 h after
    // the start.
    EXPECT_EQ(toDsp[2].low(), 0xFFFFFFFFu);
    ScreenFocusSelectManagerMf.handlePopup(CPopups::AUTO_SAVE_SERIES, CUiPopupCommand::CLOSE);

    // With the series active the button asks to end it (window 41); its
    // confirm asks the signal processing to finish, whose answer ends it.
    fromUi(CParams::MEAS_SERIES_BTN_PRESS_EVT, 1);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::END_MEASUREMENT_SERIES);
    // The instance number says which showing of the window is meant, so it is read at the moment
    // of the confirmation.
    PopupManager.confirmCurrentPopup(CPopupButton::OK, PopupManager.getCurrentInstance());
    std::vector<uint32_t> au32Finish;
    for (const SSent& s : m_Dsp.takeAll())
        au32Finish.push_back(s.u32Id);
    EXPECT_EQ(au32Finish, std::vector<uint32_t>{CParams::SLM_MEAS_SERIES_FINISH});
    // The core only asked for the end. The series stays active until the signal processing sends
    // this message back.
    CStdMsg finished(CParams::SLM_MEAS_SERIES_FINISH, DSP, 0u);
    ParamDispatchTabObj.handleParam(finished, "test");
    EXPECT_FALSE(GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE));
    EXPECT_EQ(ParamData.getValue(CParams::SAVE_BUTTON_STATE), static_cast<uint32_t>(CSaveButtonState::START_SERIES));

    // Noise monitoring never runs a series.
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 1);
    // The stored setting is 1 throughout. Only the value read is 0 while the folder structure
    // belongs to noise monitoring, so the user's choice is back as soon as the structure changes.
    EXPECT_EQ(SlmMeasSeriesEnableHandler.getValue(CParams::SLM_MEAS_SERIES_ENABLED), 0u);
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 0);
    EXPECT_EQ(SlmMeasSeriesEnableHandler.getValue(CParams::SLM_MEAS_SERIES_ENABLED), 1u);

    // Markers only outside series mode.
    setStored(CParams::SLM_RECORDING_INTERVAL_UI, 1);
    setStored(CParams::SLM_MARKER_BUTTON_SOURCE, 0);
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 1);
    // The marker parameters are the same for both messages, so the change of the bit comes from
    // the series mode alone.
    fromUi(CParams::SLM_MEAS_SERIES_ENABLED, 1);
    EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED));
    fromUi(CParams::SLM_MEAS_SERIES_ENABLED, 0);
    EXPECT_TRUE(GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED));
    setStored(CParams::SLM_MARKER_PERIODIC_ACTIVE, 0);
}

TEST_F(CSaveDialogTest, TheSplitTimeIsKeptWithinTheDayAndShownByTheHour)
{
    struct SCase
    {
        int32_t i32Set;
        int32_t i32Stored;
    };
    // The range is -1 to 86399, the last second of a day. 90000 is cut to 86399, -5 is raised to
    // -1, and 3600 stays as it is.
    for (const SCase& c : {SCase{90000, 86399}, SCase{-5, -1}, SCase{3600, 3600}})
    {
        // A negative value crosses as its unsigned bit pattern. The handler has to read it as
        // signed, since -5 taken as unsigned would be a huge number and end up at 86399.
        fromUi(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, static_cast<uint32_t>(c.i32Set));
        EXPECT_EQ(static_cast<int32_t>(ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT)), c.i32Stored);
    }
    // A configuration's 86400 is out of range.
    ConfigurationLoadStatusObj.m_iLoading = 1;
    m_Links.clear();
    // A display's value is cut to the range, while one from a configuration is refused: the sender
    // gets a response with code 1, found in the upper half of the value.
    CStdMsg config = messageFrom(KOLTCONFIG, CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 86400);
    ParamDispatchTabObj.handleParam(config, "test");
    ConfigurationLoadStatusObj.m_iLoading = 0;
    std::vector<uint32_t> au32Codes;
    for (const SSent& s : m_Links.to(KOLTCONFIG))
        if (s.u32Id == CParams::REMOTE_SET_RESPONSE)
            au32Codes.push_back(s.high());
    EXPECT_EQ(au32Codes, std::vector<uint32_t>{1});

    // The hour selector.
    for (const auto& [i32Stored, u32Index] : {std::pair{84700, 0u}, std::pair{82000, 24u}, std::pair{-1, 0u},
                                              std::pair{5399, 2u}})
    {
        setStored(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, static_cast<uint32_t>(i32Stored));
        // Index 0 means no hour; otherwise it is the nearest hour plus one. 82000 s is 22.8 h, so
        // 23 and index 24. 5399 s is just under 1.5 h, so 1 and index 2. 84700 s is 23.5 h and
        // would round to 24, past the last hour, which gives 0.
        EXPECT_EQ(CSplitTimeUiSetHandler::indexOf(i32Stored), u32Index) << i32Stored;
    }
    fromUi(CParams::SLM_SET_SPLIT_TIME_SINCE_MIDNIGHT_UI, 3);
    // The way back from the selector: index 3 is hour 2, and 2 * 3600 = 7200.
    EXPECT_EQ(ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT), 7200u);
    // The view: {hours, minutes, seconds, 1}.
    fromUi(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, 84700);
    // 84700 s = 23 * 3600 + 1900, and 1900 = 31 * 60 + 40, so the view shows 23:31:40.
    const CTimer::SData view = SplitTimeUiViewHandlerObj.view();
    EXPECT_EQ(view.Hours, 23u);
    EXPECT_EQ(view.Minutes, 31u);
    EXPECT_EQ(view.Seconds, 40u);
    EXPECT_EQ(view.Defined, 1u);
    // Noise monitoring splits by interval only.
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 1);
    EXPECT_EQ(SplitTimeHandler.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT), 0u);
    setStored(CParams::SLM_RECORDING_FOLDER_STRUCTURE, 0);
    setStored(CParams::SLM_SPLIT_INTERVAL, 2);
    // Selection 2 of the split interval reads as 1800 s, half an hour.
    EXPECT_EQ(SlmMeasSplitIntervalSecondsHandler.getValue(CParams::SLM_MEAS_SPLIT_INTERVAL_SECONDS), 1800u);
}

// The receivers of every queue post in the order the posts were made, as the
// program's message tracer records them (built with the program's objects,
// its thread not started here, so its queue keeps the records): the queues
// themselves do not show which of two threads was sent to first.
class CSendOrder
{
public:
    // Traces only while the object lives. Records left from before are thrown away first, so the
    // first call of receiversOf() sees nothing older than this object. Without a tracer the
    // pointer is null, which isTracing() reports and a test must check before calling
    // receiversOf().
    CSendOrder() : m_pTracer(CMsgTracing::active())
    {
        if (m_pTracer != nullptr)
        {
            (void)receiversOf(CParams::ENUM_N);
            m_pTracer->filter().setTracingOn(true);
        }
    }
    ~CSendOrder()
    {
        if (m_pTracer != nullptr)
        {
            // Tracing goes off before the queue is emptied; the other way round, a post made in
            // between would leave a record behind.
            m_pTracer->filter().setTracingOn(false);
            (void)receiversOf(CParams::ENUM_N);
        }
    }
    bool isTracing() const { return m_pTracer != nullptr && m_pTracer->queue().isOpen(); }
    // The receivers of the parameter's posts since the last call.
    std::vector<uint32_t> receiversOf(CParams::Enum eId)
    {
        std::vector<uint32_t> au32;
        CTraceMsg rec;
        // The receive does not block: a negative result means that the queue is empty and ends the
        // loop.
        while (m_pTracer->queue().receiveNB(rec) >= 0)
        {
            if (rec.m_u32Cmd == CTraceMsg::CMD_TRACE && rec.m_u32Id == static_cast<uint32_t>(eId))
                au32.push_back(rec.m_u32Target);
            // Records that do not match own a payload buffer just as well, so the release stands
            // outside the condition.
            rec.freeTracingPayloadDataBuffer();
        }
        return au32;
    }

private:
    CMsgTracing* m_pTracer;
};

// Follows a weather record through its routes. Records from the remote core go to the accessory
// explorer and the recording thread. Records from the signal processing become a request to the
// remote service, but only while files are open, and the service's answer then takes the first
// route.
TEST_F(CSaveDialogTest, WeatherDataGoWhereTheyAreRecorded)
{
    CQueueReader explorer((ICommQSAccessoryExpl(), "qorQueueAccessoryExpl"));
    watchQueue(explorer);
    auto pData = std::make_unique<CRecordingWeatherData::SData>();
    // The whole record is compared byte by byte later, padding included, so the memory is cleared
    // as a block and not field by field.
    std::memset(pData.get(), 0, sizeof(*pData));
    // Each call sends a fresh heap copy of *pData as it is at that moment, so a change of
    // ElapsedMs between calls marks the next record.
    const auto deliver = [&](EThreadXID eFrom) {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(*pData));
        std::memcpy(h.dataptr(), pData.get(), sizeof(*pData));
        CStdMsg msg(CParams::SLM_RECORDING_WEATHER_DATA, eFrom, h);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    };
    // From the remote core: a copy to the accessory explorer, then the
    // recording thread, which owns the record from then on.
    {
        // The inner block ends the tracing at its closing brace, before the rest of the test posts
        // anything more.
        CSendOrder order;
        ASSERT_TRUE(order.isTracing()) << "the program's message tracer or its queue is missing";
        pData->ElapsedMs = 0x1234;
        deliver(REMCORSOCK);
        // The order matters: the recording thread owns the record once it is sent and may free it,
        // so the copy for the explorer has to be made before.
        EXPECT_EQ(order.receiversOf(CParams::SLM_RECORDING_WEATHER_DATA),
                  (std::vector<uint32_t>{ACCESSEXPL, REC}));
    }
    const std::vector<SSent> toExplorer = explorer.takeAll();
    ASSERT_EQ(toExplorer.size(), 1u);
    EXPECT_EQ(toExplorer[0].u32Id, static_cast<uint32_t>(CParams::SLM_RECORDING_WEATHER_DATA));
    // The buffer may be larger than the record, so only a minimum is asserted, and it is asserted
    // before the bytes are compared.
    ASSERT_GE(toExplorer[0].au8Payload.size(), sizeof(*pData));
    EXPECT_EQ(std::memcmp(toExplorer[0].au8Payload.data(), pData.get(), sizeof(*pData)), 0);
    const std::vector<SSent> toRecording = m_Recording.takeAll();
    ASSERT_EQ(toRecording.size(), 1u);
    EXPECT_EQ(toRecording[0].u32Id, static_cast<uint32_t>(CParams::SLM_RECORDING_WEATHER_DATA));
    ASSERT_GE(toRecording[0].au8Payload.size(), sizeof(*pData));
    EXPECT_EQ(std::memcmp(toRecording[0].au8Payload.data(), pData.get(), sizeof(*pData)), 0);
    pData->ElapsedMs = 0;
    // From the signal processing: to the remote service's core while files
    // are open, which its link asks of the service as a data request once
    // the service has announced itself.
    CKoltCoreSocket& remoteCore = dynamic_cast<CKoltCoreSocket&>(*ICommKoltCoreCtrl());
    // The link asks the service for data only after this announcement. The first delivery below
    // must still produce no request, because no files are open yet.
    remoteCore.notifyRemoteHasStarted();
    m_Core.drain();
    m_Links.clear();
    deliver(DSP);
    EXPECT_TRUE(m_Links.to(REMCORSOCK).empty());
    m_RecordingMember.m_bRecords = true;
    StartTime.set(kStart);
    RecordingManagerObj.setupDsp();
    RecordingManagerObj.openFiles();
    // Opening the files posts messages of its own, which would spoil the comparisons below.
    m_Recording.drain();
    m_Links.clear();
    pData->ElapsedMs = 0x5A5A;  // the answer leaves the request's first words alone
    deliver(DSP);
    std::vector<SSent> toRemote;
    for (const SSent& s : m_Links.to(REMCORSOCK))
        if (s.u32Id == CParams::SLM_KOLT_REC_WEATHER_DATA_REQ)
            toRemote.push_back(s);
    ASSERT_EQ(toRemote.size(), 1u);
    // The low 16 bits of the upper half say what kind of request this is, so that the link can
    // tell its answer from others.
    EXPECT_EQ(toRemote[0].high() & 0xFFFF, static_cast<uint32_t>(CKoltWeatherSyncId::RECORDING_DATA));
    // The service's answer comes back to the core as the record it was
    // asked with, and goes where the remote core's records go.
    auto pAnswer = std::make_unique<CWeatherListAndData::SData>();
    std::memset(pAnswer.get(), 0, sizeof(*pAnswer));
    // The service returns the request's 64-bit value unchanged at the head of its answer. This is
    // how the link recognises what the answer belongs to.
    std::memcpy(&pAnswer->Sync, &toRemote[0].u64Value, sizeof(pAnswer->Sync));
    pAnswer->WeatherData.Timestamp = 123456789;
    const hheapobj_t hAnswer = hheapobj_t::alloc(sizeof(*pAnswer));
    ASSERT_NE(hAnswer.dataptr(), nullptr);
    std::memcpy(hAnswer.dataptr(), pAnswer.get(), sizeof(*pAnswer));
    CStdMsg answer(CParams::SLM_KOLT_REC_WEATHER_DATA_RESP, REMCORSOCK, hAnswer);
    ASSERT_EQ(remoteCore.translateAndSend(answer), 0);
    std::vector<uint32_t> au32Core;
    CStdMsg back;
    while (m_Core.next(back))
    {
        au32Core.push_back(back.getParam());
        if (back.getParam() == CParams::SLM_RECORDING_WEATHER_DATA)
        {
            // The source must be the remote core: with the signal processing as source, the record
            // would be sent out as a request again instead of being recorded.
            EXPECT_EQ(back.getSource(), REMCORSOCK);
            const auto* pBack = static_cast<const CRecordingWeatherData::SData*>(back.hheapobj().dataptr());
            ASSERT_NE(pBack, nullptr);
            // The answer holds only the service's data. The elapsed time comes from the record
            // that caused the request and must have been kept with it.
            EXPECT_EQ(pBack->ElapsedMs, 0x5A5Au);
            EXPECT_EQ(pBack->ListAndData.WeatherData.Timestamp, 123456789);
            ParamDispatchTabObj.handleParam(back, "test");
        }
        back.freePayload();
    }
    // Exactly one message came back to the core for the one answer.
    EXPECT_EQ(au32Core, std::vector<uint32_t>{CParams::SLM_RECORDING_WEATHER_DATA});
    EXPECT_EQ(idsTo(explorer), std::vector<uint32_t>{CParams::SLM_RECORDING_WEATHER_DATA});
    EXPECT_EQ(idsTo(m_Recording), std::vector<uint32_t>{CParams::SLM_RECORDING_WEATHER_DATA});
    // Once the files are closed the signal processing's records go nowhere.
    RecordingManagerObj.closeFiles();
    // Closing posts messages too; they are removed so that the empty queues below speak for the
    // weather record alone.
    m_Recording.drain();
    m_Links.clear();
    deliver(DSP);
    EXPECT_TRUE(m_Links.to(REMCORSOCK).empty());
    EXPECT_TRUE(idsTo(explorer).empty());
    EXPECT_TRUE(idsTo(m_Recording).empty());
    // The remote core's weather file messages go on to the recording thread.
    CStdMsg split(CParams::SLM_RECORDING_WEATHER_SPLIT, REMCORSOCK, 0u);
    ParamDispatchTabObj.handleParam(split, "test");
    EXPECT_EQ(idsTo(m_Recording), std::vector<uint32_t>{CParams::SLM_RECORDING_WEATHER_SPLIT});
}
}  // namespace

namespace
{
TEST_F(CSaveDialogTest, ScreenshotsAndTheSystemServicesListsPassThroughTheCore)
{
    // A screenshot outside a measurement: a folder of its own, no push lock.
    fromUi(CParams::STORE_SCREEN_SHOT, 1);
    const std::vector<SSent> toRecording = m_Recording.takeAll();
    ASSERT_EQ(toRecording.size(), 1u);
    EXPECT_EQ(toRecording[0].u32Id, static_cast<uint32_t>(CParams::STORE_SCREEN_SHOT_INTERNAL));
    CRecordingPathSetup::SData path{};
    // The size is asserted first, because the copy below reads sizeof(path) bytes from the vector.
    ASSERT_GE(toRecording[0].au8Payload.size(), sizeof(path));
    std::memcpy(&path, toRecording[0].au8Payload.data(), sizeof(path));
    EXPECT_EQ(path.PushLock, 0u);
    EXPECT_EQ(path.MappedMeasFunction, path.MeasFunction);
    EXPECT_FALSE(SavePathObj.isValid()) << "the screenshot's name is not the next measurement's";
    std::vector<SSent> toPavo = m_Links.to(PAVOCORE);
    // back() on an empty vector is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(toPavo.empty());
    EXPECT_EQ(toPavo.back().u32Id, static_cast<uint32_t>(CParams::STORE_SCREEN_SHOT));
    EXPECT_EQ(toPavo.back().u32Client, 0u);
    // Its result goes on to the system service.
    m_Links.clear();
    CStdMsg done(CParams::STORE_SCREEN_SHOT_SUCCESS, REC, 1u);
    ParamDispatchTabObj.handleParam(done, "test");
    toPavo = m_Links.to(PAVOCORE);
    ASSERT_EQ(toPavo.size(), 1u);
    EXPECT_EQ(toPavo[0].u32Id, static_cast<uint32_t>(CParams::STORE_SCREEN_SHOT_SUCCESS));

    // The file history: a display's request is the system service's to answer.
    m_Links.clear();
    FileHistoryHandler.handleUiRequest(CParams::FILE_HISTORY_CONTENT, CLIENT_ID_LOCAL_UI);
    toPavo = m_Links.to(PAVOCORE);
    ASSERT_EQ(toPavo.size(), 1u);
    EXPECT_EQ(toPavo[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
    // The request carries the wanted parameter in its value and the asking client beside it, so
    // the system service can address its answer to that display.
    EXPECT_EQ(toPavo[0].low(), static_cast<uint32_t>(CParams::FILE_HISTORY_CONTENT));
    EXPECT_EQ(toPavo[0].u32Client, static_cast<uint32_t>(CLIENT_ID_LOCAL_UI));
    // Its answer reaches the display that asked.
    m_Links.clear();
    CStdMsg answer = messageFrom(PAVOCORE, CParams::PROJECT_LIST_SCROLL_IDX, 4, CLIENT_ID_LOCAL_UI);
    ParamDispatchTabObj.handleParam(answer, "test");
    // The client number in the answer selects the receiver: the local display gets the value, the
    // remote one gets nothing.
    EXPECT_EQ(sentValues(LOCALUI, CParams::PROJECT_LIST_SCROLL_IDX), std::vector<uint32_t>{4});
    EXPECT_TRUE(sentValues(REMOTEUI, CParams::PROJECT_LIST_SCROLL_IDX).empty());
}
}  // namespace
}  // namespace save_dialog_test
