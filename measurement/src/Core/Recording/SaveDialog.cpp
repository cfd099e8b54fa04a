/*
 * Decides what becomes of a result when a measurement stops or the save button is pressed: store
 * it at once, ask in a popup, or discard it. CSaveDialog holds the saving state open with two
 * flags, m_bPopupOpen for an unanswered popup and m_bReportPending for files the recording side
 * has not yet closed. Whichever is cleared last calls handleSavingFinished, so a path that clears
 * one has to look at the other. Small handlers pass UI, timer and system-service messages to the
 * dialog, while CSavingPopup and CSaveButtonStatus show progress and button state.
 */
#include "Core/Recording/SaveDialog.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/ResultDataManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ThreadAccessors.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <cstring>
#include <exception>

namespace Qor_Engine
{
CSaveDialog SaveDialogObj;
CSavingPopup SavingPopup;
CSaveButtonStatus SaveButtonStatusObj;
CStoreScreenshotHandler StoreScreenshotHandler;
CStoreScreenshotResponseHandler StoreScreenshotResponseHandler;
CSaveButtonStateHandler SaveButtonStateHandler;
CAutoSaveModeHandler AutoSaveModeHandler;
CAutoSaveCloseEventHandler AutoSaveCloseEventHandler;
CSaveDialogResponseHandler SaveDialogResponseHandler;
CSaveButtonPressedHandler SaveButtonPressedHandler;
CProjectExplorerListScrollIndexHandler ProjectExplorerListScrollIndexHandler;
CFileHistoryHandler FileHistoryHandler;

// Static, so reset(), which assigns a fresh object over this one, leaves these three requests as
// they are.
bool CSaveDialog::m_bStayOpen = false;
bool CSaveDialog::m_bAutoSaveRequest = false;
bool CSaveDialog::m_bRemote = false;

namespace
{
// A set bit hides the button, so setVisible(true) clears it.
constexpr uint32_t SAVE_BUTTON_HIDDEN = 1u << 2;
constexpr uint32_t SYSTEM_SHUTDOWN = CGlobalStateSetB::SYSTEM_SHUTDOWN;

uint32_t autoSaveMode()
{
    return ParamData.getValue(CParams::AUTO_SAVE_MODE);
}

bool isSkip(uint32_t u32Button)
{
    return u32Button == CPopupButton::CANCEL || u32Button == CPopupButton::SKIP || u32Button == CPopupButton::STOP;
}

// Sends the current path set-up to the recording thread under the given id. Without a valid
// set-up, bNewWhenInvalid decides whether one is made for the present time or nothing is sent.
void sendPathSetupToRecording(CParams::Enum eId, bool bNewWhenInvalid)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData));
    auto* pPath = static_cast<CRecordingPathSetup::SData*>(h.dataptr());
    if (pPath == nullptr)
        return;
    if (SavePathObj.isValid())
        SavePathObj.get(pPath);
    else if (bNewWhenInvalid)
    {
        SavePathObj.getNow(pPath);
        SavePathObj.decrMeasIdx();
    }
    else
    {
        // No message takes the heap object on this path, so it is released here.
        h.free();
        return;
    }
    CStdMsg msg = CCoreOutbox::makeMsg(eId, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}
}  // namespace

// The save dialog.

void CSaveDialog::reset()
{
    *this = CSaveDialog();
}

// A recording made with auto-save off is still handled as assisted, so the mode alone does not
// tell; m_bAssistedInManual marks that case.
bool CSaveDialog::isManuallySaving() const
{
    return autoSaveMode() == CAutoSaveMode::OFF && !m_bAssistedInManual;
}

bool CSaveDialog::wasDataRecorded() const
{
    return ResultDataManagerObj.isRecordingData();
}

// Called wherever a popup goes away. If a report is still pending, nothing happens here and
// setFileClosed ends the saving state later.
void CSaveDialog::finishWithoutPendingReport()
{
    if (!m_bReportPending)
        RunStatusManager.handleSavingFinished();
}

void CSaveDialog::openUiPopup(CPopups::Enum ePopup)
{
    m_bPopupOpen = true;
    ScreenFocusSelectManagerMf.handlePopup(ePopup, CUiPopupCommand::OPEN);
}

void CSaveDialog::closeUiPopup(CPopups::Enum ePopup)
{
    ScreenFocusSelectManagerMf.handlePopup(ePopup, CUiPopupCommand::CLOSE);
}

CPopups::Enum CSaveDialog::getCurrentPopup() const
{
    return static_cast<CPopups::Enum>(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID);
}

bool CSaveDialog::openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus)
{
    // Stored before the early returns, because a STIPA result comes later and openAtResultReceived
    // then still needs the disk status.
    m_eDiskStatus = eDiskStatus;
    if (m_bStayOpen)
        return true;
    // STIPA opens the dialog when its average arrives.
    if (isMeasFunctionActive(CMeasFunction::STIPA))
    {
        RunStatusManager.handleSavingFinished();
        return false;
    }
    openAtResultReceived();
    // openAtResultReceived reads this flag, so it is cleared only afterwards and covers a single
    // stop.
    m_bRemote = false;
    return m_bPopupOpen;
}

// The first matching case wins: disk trouble, then shutdown, then a running series, then an
// explicit auto-save request, and last the configured mode. A full disk during a series therefore
// shows the storage popup, not the question whether to add the position.
void CSaveDialog::openAtResultReceived()
{
    ReportComment.clear();
    if (m_eDiskStatus == CRunStatusManager::DISK_FULL)
    {
        openDiskFullPopup();
        return;
    }
    if (m_eDiskStatus == CRunStatusManager::DISK_MISSING)
    {
        openDiskMissingStopPopup();
        return;
    }
    // During shutdown no popup is opened, as it would hold up the end of saving until someone
    // answered.
    if (GlobalStateB.isSet(SYSTEM_SHUTDOWN))
    {
        storeReport();
        finishWithoutPendingReport();
        return;
    }
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
    {
        // A remote stop gets no question: the position is kept as if ADD had been pressed.
        if (m_bRemote)
        {
            storeReport();
            notifyMeasSeriesLastCycleActionToDsp(KEEP_LAST_POSITION);
            finishWithoutPendingReport();
        }
        else
            openUiPopup(CPopups::MEAS_SERIES_ADD_MEASUREMENT);
        return;
    }
    if (m_bAutoSaveRequest)
    {
        // Cleared before acting, so one request applies to one result only.
        m_bAutoSaveRequest = false;
        if (m_bRemote)
        {
            storeReport();
            finishWithoutPendingReport();
        }
        else
            openAutoOnPopup();
        return;
    }
    switch (autoSaveMode())
    {
    case CAutoSaveMode::ASSISTED: openAutoAssistedPopup(); break;
    case CAutoSaveMode::ON: openAutoOnPopup(); break;
    default:
        // Auto-save is off, but recorded files already exist and the user must choose to keep or
        // delete them. Without recorded data nothing is asked; the measurement index is stepped
        // back and saving ends.
        if (wasDataRecorded())
        {
            m_bAssistedInManual = true;
            openAutoAssistedPopup();
        }
        else
        {
            SavePathObj.decrMeasIdx();
            RunStatusManager.handleSavingFinished();
        }
        break;
    }
}

void CSaveDialog::sendReport()
{
    // Taken first because it decides two things: a manual save skips the final-report check, and
    // the recording side is told which kind it is.
    const bool bManual = isManuallySaving();
    // Lifted even when no report follows, since the early return below comes after it.
    RunStatusManager.setBlockFileCloseEvent(false);
    if (!bManual && !ResultDataManagerObj.isFinalReportAllowed())
        return;
    // A function without a result manager of its own sends no report, and
    // no file-closed answer would ever end a wait for one.
    if (ResultDataManagerObj.manager(CResultDataManager::getMeasFunction()) != &ResultDataMangerDefaultObj)
        m_bReportPending = true;
    // The pending flag is set before this call, so a file-closed answer cannot find it still
    // unset.
    ResultDataManagerObj.sendResultToRecording(bManual);
}

void CSaveDialog::storeReport()
{
    sendReport();
    if (PushLockStateObj.isLockNeeded())
        removePushLockFile();
}

void CSaveDialog::removePushLockFile()
{
    sendPathSetupToRecording(CParams::REMOVE_PUSH_LOCK_FILE, true);
}

void CSaveDialog::deleteUnusedVoiceNote()
{
    sendPathSetupToRecording(CParams::VOICE_NOTE_REMOVE_FROM_DISK, false);
}

// Stores first and only then shows the notice. If the file closes before AUTO_SAVE_NOTICE_MS has
// passed, setFileClosed clears the pending flag but sees the popup open, and closeAutoSavePopup
// ends saving when the timer fires. If the file takes longer, the order is reversed.
void CSaveDialog::openAutoOnPopup()
{
    storeReport();
    coreTimers()->registerTimer(CParams::CLOSE_AUTO_SAVE_MSG_EVENT, AUTO_SAVE_NOTICE_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
    openUiPopup(CPopups::AUTO_SAVE_ON);
}

void CSaveDialog::closeAutoSavePopup()
{
    coreTimers()->removeTimer(CParams::CLOSE_AUTO_SAVE_MSG_EVENT);
    closeUiPopup(CPopups::AUTO_SAVE_ON);
    m_bPopupOpen = false;
    finishWithoutPendingReport();
}

// The popup variant with a comment is offered only when a final report may be written.
void CSaveDialog::openAutoAssistedPopup()
{
    openUiPopup(ResultDataManagerObj.isFinalReportAllowed() ? CPopups::AUTO_SAVE_ASSISTED_COMMENT
                                                            : CPopups::AUTO_SAVE_ASSISTED_NO_COMMENT);
}

void CSaveDialog::openAutoOffPopup()
{
    openUiPopup(CPopups::AUTO_SAVE_OFF);
}

bool CSaveDialog::isSaveButtonPressAllowed() const
{
    return autoSaveMode() == CAutoSaveMode::OFF && !RunStatusManager.isMeasurementRunning() &&
           ResultDataManagerObj.isResultValid();
}

void CSaveDialog::openAtSaveButtonPress()
{
    if (!isSaveButtonPressAllowed())
        return;
    // Checked before the path or run status is touched, so a press without storage changes
    // neither.
    if (StorageSelectorObj.getSelectedPath().empty())
    {
        openDiskMissingSavePopup();
        return;
    }
    // A result that is in a report already is saved under a new name.
    if (ResultDataManagerObj.isAlraedyStoredToReport() || !SavePathObj.isValid())
        SavePathObj.setCreateTimeAtSaveButton();
    // The run status is told before the popup opens, as handleResponse ignores answers outside the
    // saving state.
    RunStatusManager.handleSaveButtonPressed();
    openAutoOffPopup();
}

void CSaveDialog::deleteRecording()
{
    // Deletion borrows the report flag: saving stays open until setFileClosed reports the
    // recording side done.
    m_bReportPending = true;
    RunStatusManager.setBlockFileCloseEvent(false);
    try
    {
        RecordingManagerObj.deleteRecordedFiles();
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(ERROR, "Recorded files not deleted: %s", e.what());
        // After a failed request no answer is awaited, so the flag is taken back; otherwise the
        // saving state would not end.
        m_bReportPending = false;
    }
}

// SAVE sends the report and CANCEL deletes recorded files and steps the measurement index back;
// other buttons change nothing here.
void CSaveDialog::handleAssistedResponse(uint32_t u32Button)
{
    if (u32Button == CPopupButton::SAVE)
        sendReport();
    else if (u32Button == CPopupButton::CANCEL)
    {
        if (wasDataRecorded())
            deleteRecording();
        SavePathObj.decrMeasIdx();
    }
}

void CSaveDialog::handleOffResponse(uint32_t u32Button)
{
    // SAVE on a result that has become invalid is treated like a cancel: the voice note goes and
    // the index is stepped back.
    if (u32Button == CPopupButton::SAVE && ResultDataManagerObj.isResultValid())
        sendReport();
    else
    {
        deleteUnusedVoiceNote();
        SavePathObj.decrMeasIdxAtSaveButton();
    }
}

// Common end of the save popups. The mode is read once, so the same value picks the branch and
// decides about the saving popup. In mode ON the report went out when the notice opened, so only
// its timer is removed.
void CSaveDialog::handleResponse(uint32_t u32Button)
{
    if (!RunStatusManager.isMeasurementSaving())
        return;
    const uint32_t u32Mode = autoSaveMode();
    if (u32Mode == CAutoSaveMode::ASSISTED)
        handleAssistedResponse(u32Button);
    else if (u32Mode == CAutoSaveMode::OFF)
    {
        if (m_bAssistedInManual)
        {
            handleAssistedResponse(u32Button);
            // Cleared after the response, because sendReport asks isManuallySaving, which would
            // otherwise answer true and skip the final-report check.
            m_bAssistedInManual = false;
        }
        else
            handleOffResponse(u32Button);
    }
    else
        coreTimers()->removeTimer(CParams::CLOSE_AUTO_SAVE_MSG_EVENT);
    if (PushLockStateObj.isLockNeeded())
        removePushLockFile();
    // Cleared before the finish check, so a file-closed answer arriving later finds no popup and
    // can end the saving state.
    m_bPopupOpen = false;
    finishWithoutPendingReport();
    if (u32Mode != CAutoSaveMode::ON && u32Button == CPopupButton::SAVE)
    {
        SavingPopup.open();
        // open() has just reset the finished mark. With no report pending no file-closed answer
        // will set it, so it is set here; the popup then goes once its minimum time is over.
        if (!m_bReportPending)
            SavingPopup.setSavingFinished();
    }
}

// Answer to the question whether the last position joins the series. Skipping deletes its
// recording and steps the folder index back; any other button keeps it. Either way the signal
// processing is told, so that its series matches the stored one.
void CSaveDialog::handleMeasSeriesAddSkipResponse(uint32_t u32Button)
{
    if (!RunStatusManager.isMeasurementSaving())
        return;
    if (PushLockStateObj.isLockNeeded())
        removePushLockFile();
    ZEL_ASSERT(u32Button != CPopupButton::EMPTY, "Button != CPopupButton::EMPTY");
    if (isSkip(u32Button))
    {
        if (wasDataRecorded())
            deleteRecording();
        MeasSeriesFolderIdxObj.decrement();
        notifyMeasSeriesLastCycleActionToDsp(DISCARD_LAST_POSITION);
    }
    else
    {
        if (ResultDataManagerObj.isFinalReportAllowed())
            sendReport();
        notifyMeasSeriesLastCycleActionToDsp(KEEP_LAST_POSITION);
    }
    m_bPopupOpen = false;
    finishWithoutPendingReport();
}

void CSaveDialog::notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action)
{
    // Reverberation-time series are kept by the post-processing, those of other functions by the
    // DSP, each with its own parameter.
    if (getMappedMeasFunction() == CMeasFunction::REVERBERATION_TIME)
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION, u32Action);
    else
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_LAST_POSITION_ACTION, u32Action);
}

// The recording side has closed its files. With a popup still open only the flag is cleared, and
// the popup's own closing path finishes the saving state.
void CSaveDialog::setFileClosed()
{
    m_bReportPending = false;
    SavingPopup.setSavingFinished();
    if (!m_bPopupOpen)
        RunStatusManager.handleSavingFinished();
}

void CSaveDialog::setPopupClosed()
{
    m_bPopupOpen = false;
    finishWithoutPendingReport();
}

// Answers an open popup as if ADD or SAVE had been pressed, so a remote reset keeps the result.
// Returns false when there was nothing to answer.
bool CSaveDialog::handleRemoteReset()
{
    if (!m_bPopupOpen)
        return false;
    // Read before closing, since afterwards the top layer may be a different one and the wrong
    // answer would be given.
    const CPopups::Enum eTop = getCurrentPopup();
    closeUiPopup(eTop);
    if (eTop == CPopups::MEAS_SERIES_ADD_MEASUREMENT)
        handleMeasSeriesAddSkipResponse(CPopupButton::ADD);
    else
        handleResponse(CPopupButton::SAVE);
    return true;
}

// Storage popups.

void CSaveDialog::openDiskStatePopup(CPopupWindow::Enum eWindow, bool bTimed)
{
    m_bStoragePopupTimed = false;
    // An untimed popup does not hold up the saving state, but it must not clear a flag another
    // popup has set.
    m_bPopupOpen = m_bPopupOpen || bTimed;
    const bool bTimer = bTimed;
    m_u32StoragePopup = PopupManager.storePopup(
        eWindow, bTimer ? new CTypedEmit<CSaveDialog>(*this, &CSaveDialog::onStoragePopupOpen) : nullptr,
        bTimer ? new CTypedConfirm<CSaveDialog>(*this, &CSaveDialog::onStoragePopupConfirm) : nullptr);
}

void CSaveDialog::onStoragePopupOpen()
{
    // Set when the popup really opens, not when it is stored, so the display time counts from
    // then. Until then a confirm or timer event has no effect.
    m_bStoragePopupTimed = true;
    coreTimers()->registerTimer(CParams::CLOSE_STORAGE_FULL_POPUP_EVENT, STORAGE_POPUP_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CSaveDialog::onStoragePopupConfirm(CPopupButton::Enum)
{
    if (m_bStoragePopupTimed)
        setErrorPopupClosed();
}

void CSaveDialog::openDiskFullPopup()
{
    // The report is sent even with the disk full; the popup is then one of two things the end of
    // saving waits for.
    sendReport();
    openDiskStatePopup(CPopupWindow::STORAGE_FULL_MEAS_STOP, true);
}

void CSaveDialog::closeDiskFullPopupByTimer()
{
    if (!m_bStoragePopupTimed)
        return;
    // Copied because setErrorPopupClosed resets the id. That call comes first so that a confirm
    // raised by closing the popup finds m_bStoragePopupTimed false and does not finish saving
    // twice.
    const uint32_t u32Popup = m_u32StoragePopup;
    setErrorPopupClosed();
    PopupManager.closePopup(u32Popup);
}

void CSaveDialog::setErrorPopupClosed()
{
    m_bStoragePopupTimed = false;
    m_u32StoragePopup = NO_POPUP;
    coreTimers()->removeTimer(CParams::CLOSE_STORAGE_FULL_POPUP_EVENT);
    m_bPopupOpen = false;
    finishWithoutPendingReport();
}

// The saving popup.

void CSavingPopup::open()
{
    // Both marks start false, so a finished mark left by an earlier save cannot close this popup
    // early.
    m_bMinTimeElapsed = false;
    m_bSavingFinished = false;
    m_u32PopupId = BlockingPopup.open(CWorkingMessage::SAVING);
    coreTimers()->registerTimer(CParams::CLOSE_SAVING_POPUP, MIN_OPEN_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CSavingPopup::handlePeriodicParam(CStdMsg&)
{
    m_bMinTimeElapsed = true;
    close();
}

void CSavingPopup::setSavingFinished()
{
    m_bSavingFinished = true;
    close();
}

void CSavingPopup::forceClose()
{
    // Sets both marks, so close() waits for neither the minimum time nor the file.
    m_bMinTimeElapsed = true;
    m_bSavingFinished = true;
    close();
}

void CSavingPopup::close()
{
    // Needs both marks, in either order: if saving ends first, the popup stays until the timer
    // event; if the time runs out first, until setSavingFinished. The id check lets setFileClosed
    // call in when no popup is open.
    if (!m_bMinTimeElapsed || !m_bSavingFinished || m_u32PopupId == NO_ID)
        return;
    BlockingPopup.close(m_u32PopupId);
    m_u32PopupId = NO_ID;
    coreTimers()->removeTimer(CParams::CLOSE_SAVING_POPUP);
}

// The save button.

void CSaveButtonStatus::setText(CSaveButtonState::Enum eState)
{
    // 0, 1 -> 0; 2, 3 -> 1; 4, 5 -> 2.
    const uint32_t u32State = eState;
    const uint32_t u32Subtitle = u32State / 2;
    ParamData.setValue(CParams::SAVE_BUTTON_STATE, &u32State, sizeof(u32State));
    ParamData.setValue(CParams::SAVE_BUTTON_SUBTITLE_STATE, &u32Subtitle, sizeof(u32Subtitle));
    CoreOutbox.sendToAllUis(CParams::SAVE_BUTTON_STATE, u32State);
    CoreOutbox.sendToAllUis(CParams::SAVE_BUTTON_SUBTITLE_STATE, u32Subtitle);
}

void CSaveButtonStatus::setVisible(bool bVisible)
{
    if (bVisible)
        GlobalStateB.clearBits(SAVE_BUTTON_HIDDEN);
    else
        GlobalStateB.setBits(SAVE_BUTTON_HIDDEN);
    // The bit change alone stays local; publishing sends the state out.
    GlobalStateB.publish();
}

// In sound insulation or with a measurement series enabled the button text is left as it is, here
// and in setSavedState.
void CSaveButtonStateHandler::setUnsavedState()
{
    if (!isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) &&
        !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        SaveButtonStatusObj.setText(CSaveButtonState::SAVE_DATA_AVAILABLE);
}

void CSaveButtonStateHandler::setSavedState()
{
    if (!isMeasFunctionActive(CMeasFunction::SOUND_INSULATION) &&
        !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        SaveButtonStatusObj.setText(CSaveButtonState::SAVE);
}

bool CAutoSaveModeHandler::registerObjectToDispatcher()
{
    // Only the bit: the word goes out with the start-up's initialisation of
    // the global state.
    if (autoSaveMode() == CAutoSaveMode::OFF)
        GlobalStateB.clearBits(SAVE_BUTTON_HIDDEN);
    else
        GlobalStateB.setBits(SAVE_BUTTON_HIDDEN);
    return registerMyParam(CParams::AUTO_SAVE_MODE);
}

void CAutoSaveModeHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // Runs before the value is stored and echoed, so the sender gets back the value that was
    // actually kept.
    overwriteWithCurrentValueIfRunning(msg);
    storeMsgValue(msg);
    CStdMsg back;
    if (back.copy(msg))
        CoreOutbox.sendToPavoCore(back);
    // Reads the mode from ParamData, so it has to follow storeMsgValue.
    initGlobalState();
}

void CAutoSaveModeHandler::handlePavoCoreRequest(CParams::Enum eId, uint32_t)
{
    CoreOutbox.sendToPavoCore(eId, ParamData.getValue(eId));
}

void CAutoSaveModeHandler::initGlobalState()
{
    SaveButtonStatusObj.setVisible(autoSaveMode() == CAutoSaveMode::OFF);
}

void CSaveButtonPressedHandler::handleUiParam(CStdMsg&)
{
    SaveDialogObj.openAtSaveButtonPress();
}

void CSaveDialogResponseHandler::handleUiParam(CStdMsg& msg)
{
    SaveDialogObj.handleResponse(msg.getUInt());
}

void CAutoSaveCloseEventHandler::handlePeriodicParam(CStdMsg&)
{
    SaveDialogObj.closeAutoSavePopup();
}

void CStorageFullStopPopupHandler::handlePeriodicParam(CStdMsg&)
{
    SaveDialogObj.closeDiskFullPopupByTimer();
}

// Screenshots.

void CStoreScreenshotHandler::handleUiParam(CStdMsg& msg)
{
    store(msg);
}

void CStoreScreenshotHandler::handlePavoCoreParam(CStdMsg& msg)
{
    store(msg);
}

// Passes the request to the recording thread with a target path, and a copy to the system service.
// If the path cannot be allocated, the recording part is skipped but the copy still goes out.
void CStoreScreenshotHandler::store(CStdMsg& msg)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData));
    auto* pPath = static_cast<CRecordingPathSetup::SData*>(h.dataptr());
    if (pPath != nullptr)
    {
        const bool bSeries = GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
        // With a valid set-up and a running series or a valid start time, the screenshot is filed
        // with the measurement.
        if (SavePathObj.isValid() && (bSeries || StartTime.isValid()))
        {
            SavePathObj.get(pPath);
            pPath->SiBaseMeasurement = SavePathObj.getCurrentSiBaseMeasurement();
            // In a series without a valid start time, the picture is not tied to a position.
            if (!StartTime.isValid())
                pPath->MeasSeriesPos = CRecordingPathSetup::NONE;
        }
        else
        {
            // A screenshot of its own: the screenshot folder, a new name.
            const bool bSlm = isMeasFunctionActive(CMeasFunction::SLM);
            SavePathObj.setFolderStructure(bSlm ? ParamData.getValue(CParams::SLM_RECORDING_FOLDER_STRUCTURE) : 0);
            SavePathObj.setLogFileFormat(bSlm ? ParamData.getValue(CParams::SLM_RECORDING_LOGFILE_FORMAT) : 0);
            SavePathObj.setStateByte(0);
            SavePathObj.setScreenshot(true);
            SavePathObj.getNow(pPath);
            // Needed only while getNow builds the path; left on, it would affect the paths of
            // later measurements.
            SavePathObj.setScreenshot(false);
            pPath->PushLock = 0;
            pPath->SiBaseMeasurement = CSiBaseMeasurement::OFF;
            pPath->MappedMeasFunction = pPath->MeasFunction;
            // The set-up was made for this picture alone. Marking it invalid keeps the next save
            // from using it as the measurement's path.
            SavePathObj.setSetupInvalid();
        }
        CStdMsg internal = CCoreOutbox::makeMsg(CParams::STORE_SCREEN_SHOT_INTERNAL, h, CCoreOutbox::CLIENT_ALL);
        CoreOutbox.sendToRecording(internal);
    }
    CStdMsg toPavo;
    if (toPavo.copy(msg))
    {
        // Changed on the copy only; the caller's message keeps its client.
        toPavo.setClient(0);
        CoreOutbox.sendToPavoCore(toPavo);
    }
}

void CStoreScreenshotResponseHandler::handleRecordingParam(CStdMsg& msg)
{
    CStdMsg toPavo;
    if (toPavo.copy(msg))
        CoreOutbox.sendToPavoCore(toPavo);
}

// Lists of the system service.

void CSystemServiceListHandler::handleUiParam(CStdMsg& msg)
{
    CStdMsg toPavo;
    if (toPavo.copy(msg))
        CoreOutbox.sendToPavoCore(toPavo);
}

void CSystemServiceListHandler::handlePavoCoreParam(CStdMsg& msg)
{
    CStdMsg toUi;
    if (toUi.copy(msg))
        CoreOutbox.sendToUi(toUi);
}

void CSystemServiceListHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The wanted parameter travels as the value of PARAM_REQUEST, and the asking client's number
    // goes along with it.
    CStdMsg request = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToPavoCore(request);
}

bool CProjectExplorerListScrollIndexHandler::registerObjectToDispatcher()
{
    // A further list parameter needs an entry here to be registered.
    static constexpr CParams::Enum kaeIds[] = {CParams::PROJECT_LIST, CParams::PROJECT_LIST_SCROLL_IDX,
                                               CParams::PROJECT_SELECTED, CParams::STIPA_AN_FOLDER_SELECT};
    return registerMyParams(kaeIds);
}
}  // namespace Qor_Engine
