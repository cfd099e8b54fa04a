/*
 * Runs the state machine of a measurement. Requests and acknowledgements move m_eStatus, in a
 * normal run from STOPPED over STARTING, RUNNING and STOPPING to SAVING and back, with AUTO_CIC
 * and CLOSE_FILES in between when needed. Start and stop take two steps: a command goes to the
 * signal processing, and its acknowledgement in handleDspEvent moves the state on. m_eUiRunStatus
 * holds what the displays show and is set separately. m_bRemoteResponsePending carries the answer
 * owed to the remote service across these steps until sendRemoteResponse pays it.
 */
#include "Core/RunStatus/RunStatusManager.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Popups/ProgramLostHandler.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

namespace Qor_Engine
{
// Indexed by EStatus, like the two tables below. A new state needs its entry at the same position
// in all three; an entry left out at the end would become null or false without a compile error.
const char* const CRunStatusManager::m_DbgTxtTable[STATUS_N] = {
    "STOPPED", "STARTING", "START_ABORTING", "FILE_ERR_ABORTING", "DSP_ERR_ABORTING",
    "RUNNING", "PAUSED",   "FREEZE",         "STOPPING",          "CLOSE_FILES",
    "SAVING",  "MANUAL_SAVING_SOPPED", "MANUAL_SAVING_FROZEN", "AUTO_CIC",
};
// False just for STOPPED (index 0) and FREEZE (index 7). The aborting, closing and saving states
// still count as running, so MEAS_RUNNING stays set until the run has ended completely.
const bool CRunStatusManager::m_IsRunningTable[STATUS_N] = {
    false, true, true, true, true, true, true, false, true, true, true, true, true, true,
};
// True for STARTING, RUNNING and PAUSED, the same states that handleUiStop can stop.
// isStopCommandNeededForStopping reads this table too, so a change here alters that query as well
// as the resume after a power loss.
const bool CRunStatusManager::m_PwrLossResumeTable[STATUS_N] = {
    false, true, false, false, false, true, true, false, false, false, false, false, false, false,
};

namespace
{
// The value stored, then shown on every display.
void storeAndSendToAllUis(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
    CoreOutbox.sendToAllUis(eId, u32Value);
}

// The marker counters that a new measurement starts from 0, in this order.
constexpr CParams::Enum kaMarkerCounts[] = {
    CParams::SLM_MARKER_LVL_COUNT,      CParams::SLM_MARKER_PERIODIC_COUNT, CParams::SLM_MARKER_BUTTON_1_COUNT,
    CParams::SLM_MARKER_BUTTON_2_COUNT, CParams::SLM_MARKER_BUTTON_3_COUNT, CParams::SLM_MARKER_BUTTON_4_COUNT,
    CParams::SLM_MARKER_BUTTON_5_COUNT, CParams::SLM_MARKER_BUTTON_6_COUNT,
};

constexpr uint32_t kDriveErrorPopupCloseMs = 5000;
// Tells the series to skip its current position.
constexpr uint32_t kSeriesSkipPosition = 1;

const char* journalTextOf(CFileError::Enum eError)
{
    // The error number is cast from a received word without a check, so the range is tested here
    // before it is used as an index.
    return eError < CFileError::ENUM_N ? CFileError::m_pi8JournalTextTable[eError] : "unknown file error";
}
}  // namespace

CRunStatusManager RunStatusManager;

// State and published run status.
void CRunStatusManager::setStatus(EStatus eStatus)
{
    // State changes go through this method so that the resume trigger, the running flag and the
    // message to PavoCore follow the state. The displays are not told here; callers add
    // setUiStatus where the shown status changes too.
    m_eStatus = eStatus;
    // At a system shutdown the trigger keeps what the running measurement
    // set, so that the measurement is resumed after the next power-up.
    if (!GlobalStateB.isSet(CGlobalStateSetB::SYSTEM_SHUTDOWN))
        StartupMeasResumeManager.setPowerLossResumeTrigger(m_PwrLossResumeTable[eStatus] ? CBoolean::TRUE_
                                                                                          : CBoolean::FALSE_);
    const bool bRunning = m_IsRunningTable[eStatus];
    if (bRunning)
        GlobalStateB.setBits(CGlobalStateSetB::MEAS_RUNNING);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::MEAS_RUNNING);
    GlobalStateB.publish();
    CoreOutbox.sendToPavoCore(CParams::MEASUREMENT_IS_RUNNING, bRunning ? 1u : 0u);
}

void CRunStatusManager::updateUiRunstatus()
{
    // The mapped value replaces the one that was set. A call without a new setUiStatus before it
    // therefore maps the already mapped value once more.
    const CRunStatus::Enum eMapped = DailyMeasManager().isEnabled() ? CRunStatus::m_eMapSchedulerTable[m_eUiRunStatus]
                                                                    : CRunStatus::m_eMapPlainTable[m_eUiRunStatus];
    m_eUiRunStatus = eMapped;
    storeAndSendToAllUis(CParams::RUN_STATUS, eMapped);
    CoreOutbox.sendToPavoCore(CParams::RUN_STATUS, eMapped);
}

void CRunStatusManager::setUiStatus(CRunStatus::Enum eUiStatus)
{
    // An unchanged status is not sent again. The comparison is with the mapped value, so a status
    // that the table turns into another one is published again when it is set a second time.
    if (eUiStatus == m_eUiRunStatus)
        return;
    m_eUiRunStatus = eUiStatus;
    updateUiRunstatus();
}

void CRunStatusManager::setUiStatusToRunning()
{
    setUiStatus(runningOrRecording());
}

CRunStatus::Enum CRunStatusManager::runningOrRecording() const
{
    return RecordingManager().getMode() == 1 ? CRunStatus::RECORDING : CRunStatus::RUNNING;
}

void CRunStatusManager::sendToDsp(COnCoreRunstatEvent::Enum eEvent)
{
    // The run state must reach the signal processing whatever function is
    // active and whatever the message in progress was refused for.
    CoreOutbox.sendToDspBypassChecks(CParams::CORE_RUNSTAT_EVENT, static_cast<uint32_t>(eEvent));
}

void CRunStatusManager::sendRemoteResponse(CRemoteResponseError::Enum eError)
{
    // Several paths may report an outcome for the same request. The first one clears the flag and
    // sends, and the later ones end here, which keeps it to one answer per request. Local requests
    // also pass through here and send nothing if no answer is owed.
    if (!m_bRemoteResponsePending)
        return;
    m_bRemoteResponsePending = false;
    CoreOutbox.sendAsciiRemoteSetResponse(CParams::UI_RUNSTAT_EVENT, eError);
}

void CRunStatusManager::storeRemoteSource(EUiEventSrc eSrc)
{
    // A local request leaves the flag as it is, so that it does not cancel an answer still owed
    // for an earlier remote one.
    if (eSrc == SRC_REMOTE)
        m_bRemoteResponsePending = true;
}

void CRunStatusManager::setBlockFileCloseEvent(bool bBlock)
{
    m_bBlockFileCloseEvent = bBlock;
}

// Queries.
bool CRunStatusManager::isMeasurementRunning() const
{
    return m_IsRunningTable[m_eStatus];
}

bool CRunStatusManager::isMeasurementSaving() const
{
    return m_eStatus == SAVING || m_eStatus == MANUAL_SAVING_SOPPED || m_eStatus == MANUAL_SAVING_FROZEN;
}

bool CRunStatusManager::isStartTimeValid() const
{
    return m_eStatus == RUNNING || m_eStatus == PAUSED || m_eStatus == STOPPING;
}

bool CRunStatusManager::isStopCommandNeededForStopping() const
{
    return m_PwrLossResumeTable[m_eStatus];
}

bool CRunStatusManager::isAutoSaveManual() const
{
    return ParamData.getValue(CParams::AUTO_SAVE_MODE) == CAutoSaveMode::OFF && !ResultDataManager().isRecordingData();
}

bool CRunStatusManager::isStorageNeeded() const
{
    // Spelled out, storage is needed when auto save is on, when recording data exists or when a
    // measurement series is enabled. With auto save off, no recording data and no series, a
    // measurement may start without a medium.
    return !(isAutoSaveManual() && !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED));
}

// Requests.
void CRunStatusManager::handleUiEvent(COnUiRunstatEvent::Enum eEvent, EUiEventSrc eSrc)
{
    // Noted before the switch, because the handlers below may already send the answer.
    storeRemoteSource(eSrc);
    switch (eEvent)
    {
    case COnUiRunstatEvent::STOP:
        // An accepted stop sets the request either way: a plain local stop passes false and so
        // withdraws an auto save left from before. A refused stop leaves the save dialog alone.
        if (handleUiStop())
            SaveDialog().setAutoSaveRequest(isAutoSaveNeeded(eSrc));
        break;
    case COnUiRunstatEvent::START:
        // True just for a new measurement. Resuming from PAUSED returns false as well, so the
        // restart timers and the auto save request stay untouched then.
        if (handleUiStart())
        {
            AutorunRestartTimer().deactivate();
            DailyMeasManager().deactivateRestartTimer();
            if (isAutoSaveNeeded(eSrc))
                SaveDialog().setAutoSaveRequest(true);
        }
        // Kept for restartAfterDiskPerformanceStop, which repeats the start with the same source.
        m_bStartFromRemote = eSrc == SRC_REMOTE;
        break;
    case COnUiRunstatEvent::PAUSE_START:
    case COnUiRunstatEvent::PAUSE_STOP:
        handleUiPause();
        // A pause toggle is done at once, or refused with nothing to do.
        sendRemoteResponse(CRemoteResponseError::OK);
        break;
    default:
        ZEL_LOG(ERROR, "unknown run status event %u", static_cast<unsigned>(eEvent));
        sendRemoteResponse(CRemoteResponseError::OUT_OF_RANGE);
        break;
    }
}

bool CRunStatusManager::isAutoSaveNeeded(EUiEventSrc eSrc)
{
    // With manual saving a remote request falls through to the last line and gets false, just as a
    // local one does. The remote mark in the save dialog is set as a side effect of this query.
    if (eSrc == SRC_REMOTE && !isAutoSaveManual())
    {
        SaveDialog().setRemote(true);
        return true;
    }
    return eSrc == SRC_DISK_PERFORMANCE;
}

bool CRunStatusManager::isStartRefusedByRule()
{
    // The first rule that applies decides, so the order fixes which popup or log line appears.
    // This is more than a query: it opens popups, may answer the remote service and, for sound
    // insulation, updates the displays.
    if (ProgramLostHandler.isLost())
    {
        CProgramLostHandler::showPopup();
        ZEL_LOG(DEBUG, "refused to start measurement: Program lost");
        return true;
    }
    if (ProgramLostHandler.isOverlayAltered())
    {
        CProgramLostHandler::showPopup();
        ZEL_LOG(DEBUG, "refused to start measurement: Overlay altered");
        return true;
    }
    // Any value other than -1 counts as a load or resume in progress.
    if (ResumeMeasurementHandler().getValue() != -1)
    {
        ZEL_LOG(DEBUG, "refused to start measurement: Load/Resume process is active");
        return true;
    }
    if (DailyMeasManager().isMeasurementStartForbidden())
    {
        DailyMeasManager().showForbiddenStartPopup();
        ZEL_LOG(DEBUG, "refused to start measurement: daily measurement scheduler is active");
        return true;
    }
    if (ConfigLoadStateHandler().getValue() == 1)
    {
        ZEL_LOG(DEBUG, "refused to start measurement: configuration is loading");
        return true;
    }
    if (CicMeasControl().isBusy())
    {
        ZEL_LOG(DEBUG, "refused to start measurement: CIC measurement is running");
        return true;
    }
    if (CicScheduler().getState() == CCicSchedulerItf::STATE_START_PENDING)
    {
        ZEL_LOG(DEBUG, "refused to start measurement: measurement is going to be started within the next seconds "
                       "after CIC verification");
        return true;
    }
    const bool bPartitionActive = GlobalStateA.isSet(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
    {
        const char* pszChanging = "refused to start measurement: Sound Insulation measurement function change is in "
                                  "progress";
        const char* pszNotStarted = "refused to start measurement: Sound Insulation partition is not started";
        // With the mapped function active as well, each path refuses the start. Without it, the
        // start passes if no function change is in progress and the partition is active.
        if (isMappedMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        {
            if (bPartitionActive)
            {
                ZEL_LOG(DEBUG, "refused to start measurement: Sound Insulation is in result screen");
                return true;
            }
            if (TopMenuSelectHandler().isMeasFunctionChangeInProgress())
            {
                ZEL_LOG(DEBUG, "%s", pszChanging);
                return true;
            }
            PartitionBtnPressedHandler().openStartPartitionPopup();
            ZEL_LOG(DEBUG, "%s", pszNotStarted);
            return true;
        }
        if (TopMenuSelectHandler().isMeasFunctionChangeInProgress())
        {
            ZEL_LOG(DEBUG, "%s", pszChanging);
            return true;
        }
        if (!bPartitionActive)
        {
            PartitionBtnPressedHandler().openStartPartitionPopup();
            ZEL_LOG(DEBUG, "%s", pszNotStarted);
            return true;
        }
        SiToggleLiveValuesVisibilityHandler().sendSpectrumAndUpdateDspWithLiveStatus();
        CoreOutbox.sendToAllUis(CParams::SI_TOGGLE_LIVE_VALUES_VISIBILITY, 0u);
        // Returning here leaves out the measurement series rules below.
        return false;
    }
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
    {
        if (m_bRemoteResponsePending)
        {
            // Sent here to give the specific reason. The general REQUEST_FORBIDDEN in
            // handleUiStart then finds no answer pending and sends nothing.
            sendRemoteResponse(CRemoteResponseError::MEASUREMENT_SERIES_IS_ENABLED);
            ZEL_LOG(DEBUG, "refused to start measurement: start in measurement series via control API is not "
                           "supported");
            return true;
        }
        if (!GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        {
            MeasSeriesButtonEventHandler().openStartSeriesPopup();
            ZEL_LOG(DEBUG, "refused to start measurement: measurement series is not started");
            return true;
        }
    }
    return false;
}

bool CRunStatusManager::isStartButtonBlocked()
{
    bool bBlocked = isStartRefusedByRule();
    // Checked whatever the rules said, so that a missing or full medium is
    // shown with the other reason.
    if (isStorageNeeded() && !StorageSelector().isMeasStartPossible())
    {
        ZEL_LOG(DEBUG, "refused to start measurement: no storage available");
        bBlocked = true;
    }
    return bBlocked;
}

bool CRunStatusManager::handleUiStart()
{
    if (isStartButtonBlocked())
    {
        // The remote service waits for exactly one answer to its set. A full
        // medium is refused as a missing one is: the answers have no code
        // for a full card, and "internal memory" names the instrument's own
        // memory, not the card (the display's popup says "full").
        sendRemoteResponse(CRemoteResponseError::REQUEST_FORBIDDEN);
        return false;
    }
    switch (m_eStatus)
    {
    // A new measurement starts from either state. No remote answer is sent yet: it stays owed
    // until the signal processing reports MEAS_STARTED, or until the start is aborted.
    case STOPPED:
    case FREEZE:
        PushLockState().set(true);
        MeasSeriesFolderIdx().increment();
        SavePath().resetNoiseMonitoringSetup();
        SavePath().setSetupInvalid();
        // The recording setup goes to the signal processing before MEAS_START, so that the
        // measurement begins with it.
        RecordingManager().setupDsp();
        sendToDsp(COnCoreRunstatEvent::MEAS_START);
        setStatus(STARTING);
        AudioFileSetupHandler().resetFileIndex();
        for (CParams::Enum eId : kaMarkerCounts)
            storeAndSendToAllUis(eId, 0);
        // Forgets why the previous measurement was stopped. Otherwise triggerSaving would hand an
        // old DISK_FULL or DISK_MISSING to the save dialog.
        m_eDiskStatus = DISK_NONE;
        ICommQSRecording()->resetMaxNumOfMsgs();
        ZEL_LOG(INFO, "started measurement");
        return true;
    // Resuming does not wait for an acknowledgement: the state, the display and the remote answer
    // change at once.
    case PAUSED:
        sendToDsp(COnCoreRunstatEvent::PAUSE_STOP);
        setStatus(RUNNING);
        setUiStatus(runningOrRecording());
        sendRemoteResponse(CRemoteResponseError::OK);
        return false;
    // Reached while stopping, closing files or saving too, so the remote service gets
    // MEASUREMENT_IS_RUNNING until the previous run is finished.
    default:
        ZEL_LOG(DEBUG, "refused to start measurement: It's already running (state: %s)", m_DbgTxtTable[m_eStatus]);
        sendRemoteResponse(CRemoteResponseError::MEASUREMENT_IS_RUNNING);
        return false;
    }
}

bool CRunStatusManager::handleUiStop()
{
    const bool bStoppable = m_eStatus == STARTING || m_eStatus == RUNNING || m_eStatus == PAUSED;
    // Refused to the remote service just when there is something to stop. In the other states the
    // request goes on to the default branch below and is answered with OK.
    if (m_bRemoteResponsePending && bStoppable && GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
    {
        sendRemoteResponse(CRemoteResponseError::MEASUREMENT_SERIES_IS_ACTIVE);
        ZEL_LOG(DEBUG, "refused to stop measurement: stop in measurement series via control API is not supported");
        return false;
    }
    EStatus eNext = STOPPED;
    switch (m_eStatus)
    {
    case STARTING:
        // Takes back the increment made by handleUiStart, so that an aborted start uses up no
        // folder: an index raised from 4 to 5 returns to 4.
        MeasSeriesFolderIdx().decrement();
        eNext = START_ABORTING;
        break;
    case RUNNING:
    case PAUSED:
        eNext = STOPPING;
        break;
    // Nothing to stop, or the end is already under way. The remote service gets OK, since its
    // request needs no further action.
    default:
        sendRemoteResponse(CRemoteResponseError::OK);
        ZEL_LOG(DEBUG, "refused to stop measurement: current state is: %s", m_DbgTxtTable[m_eStatus]);
        return false;
    }
    CicScheduler().stop();
    // An accepted stop is not answered here. The state waits for MEAS_STOPPED, and setStatusStop
    // sends the OK once the run is over.
    sendToDsp(COnCoreRunstatEvent::MEAS_STOP);
    setStatus(eNext);
    setUiStatus(CRunStatus::STOPPING);
    ZEL_LOG(INFO, "stop measurement");
    return true;
}

void CRunStatusManager::handleUiPause()
{
    // The switch picks the next state, the command and the shown status together, and the lines
    // after it apply them in one place. From STOPPED and FREEZE the toggle freezes or releases the
    // display without a measurement; from RUNNING and PAUSED it halts or continues one.
    struct SToggle
    {
        EStatus eNext;
        COnCoreRunstatEvent::Enum eEvent;
        CRunStatus::Enum eShown;
    };
    SToggle toggle{};
    switch (m_eStatus)
    {
    case STOPPED:
        toggle = {FREEZE, COnCoreRunstatEvent::FREEZE_START, CRunStatus::FREEZE};
        break;
    case RUNNING:
        toggle = {PAUSED, COnCoreRunstatEvent::PAUSE_START, CRunStatus::PAUSE};
        break;
    case PAUSED:
        toggle = {RUNNING, COnCoreRunstatEvent::PAUSE_STOP, runningOrRecording()};
        break;
    case FREEZE:
        toggle = {STOPPED, COnCoreRunstatEvent::FREEZE_STOP, CRunStatus::STOP};
        break;
    // A measurement that is ending cannot be paused. The display is set back to STOPPING, in case
    // it shows something else, and the request is then refused like the others.
    case START_ABORTING:
    case FILE_ERR_ABORTING:
    case DSP_ERR_ABORTING:
    case STOPPING:
    case CLOSE_FILES:
        setUiStatus(CRunStatus::STOPPING);
        [[fallthrough]];
    default:
        ZEL_LOG(DEBUG, "refused to pause measurement: current state is: %s", m_DbgTxtTable[m_eStatus]);
        return;
    }
    ZEL_LOG(DEBUG, "handle pause: state was %s, new state is %s", m_DbgTxtTable[m_eStatus], m_DbgTxtTable[toggle.eNext]);
    setStatus(toggle.eNext);
    sendToDsp(toggle.eEvent);
    setUiStatus(toggle.eShown);
}

// Acknowledgements of the signal processing.
void CRunStatusManager::handleDspEvent(COnDspRunstatEvent::Enum eEvent)
{
    switch (eEvent)
    {
    case COnDspRunstatEvent::SETTLING_9:
    case COnDspRunstatEvent::SETTLING_8:
    case COnDspRunstatEvent::SETTLING_7:
    case COnDspRunstatEvent::SETTLING_6:
    case COnDspRunstatEvent::SETTLING_5:
    case COnDspRunstatEvent::SETTLING_4:
    case COnDspRunstatEvent::SETTLING_3:
    case COnDspRunstatEvent::SETTLING_2:
    case COnDspRunstatEvent::SETTLING_1:
        // Relies on the settling values of CRunStatus lying exactly one above those of the event,
        // in the same order. A value inserted in one enum must be matched in the other.
        setUiStatus(static_cast<CRunStatus::Enum>(eEvent + 1));
        break;
    case COnDspRunstatEvent::MEAS_STARTED:
        ZEL_LOG(INFO, "DSP Acknowledged measurement start in state %s", m_DbgTxtTable[m_eStatus]);
        setStatus(RUNNING);
        setUiStatus(runningOrRecording());
        // Files are opened after the acknowledgement, not at the request. A start aborted before
        // this point has opened none here and goes straight to setStatusStop without saving.
        RecordingManager().openFiles();
        ResultDataManager().resetResult();
        // Pays the answer that handleUiStart left owed.
        sendRemoteResponse(CRemoteResponseError::OK);
        SplitTimeUiViewHandler().updateAtMeasStart();
        AutorunFailIndicator().remove();
        if (CicAutoMeasOnHandler().isOn() && !DailyMeasManager().isEnabled())
            CicScheduler().start();
        break;
    case COnDspRunstatEvent::MEAS_STOPPED:
        if (isMeasFunctionActive(CMeasFunction::SLM))
            M8DigitalIoHandler().handleMeasStop();
        // Opens the way for the files-closed event of the run that ends now; handleFilesClosed
        // would drop it while the block from an earlier save is set.
        m_bBlockFileCloseEvent = false;
        ZEL_LOG(INFO, "DSP Acknowledged measurement stop in state %s", m_DbgTxtTable[m_eStatus]);
        switch (m_eStatus)
        {
        case DSP_ERR_ABORTING:
            RecordingManager().abortRecording();
            [[fallthrough]];
        case START_ABORTING:
        case FILE_ERR_ABORTING:
            // These paths do not reach triggerSaving, which would otherwise reset the flag. Left
            // set, it would suppress the restart timers after the next measurement.
            m_bNoRestartTimers = false;
            setStatusStop();
            break;
        // RUNNING is accepted beside STOPPING, so a stop that was not requested here is saved in
        // the same way.
        case RUNNING:
        case STOPPING:
            // The automatic verification runs before saving unless a silent stop has ruled it out,
            // as CRestBeforeStop does with CIC_NO_AUTO_MEAS. In AUTO_CIC the saving waits for
            // onAutoCicDone.
            if (CicAutoMeasOnHandler().isOn() &&
                !(SilentStop.isActive() && SilentStop.getCicMode() == CSilentStop::CIC_NO_AUTO_MEAS))
            {
                setStatus(AUTO_CIC);
                CicScheduler().startVerification(&CRunStatusManager::onAutoCicDone);
            }
            else
            {
                startSaving();
            }
            break;
        default:
            ZEL_LOG(ERROR, "DSP measurement stop NOT expected in state %s", m_DbgTxtTable[m_eStatus]);
            break;
        }
        break;
    case COnDspRunstatEvent::DSP_ERROR_ABORT:
        // Needed before abortRecording: a block left set would make handleFilesClosed ignore the
        // closing of the aborted files, which may be what leads DSP_ERR_ABORTING to STOPPED.
        m_bBlockFileCloseEvent = false;
        setStatus(DSP_ERR_ABORTING);
        RecordingManager().abortRecording();
        break;
    case COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_STOP:
    case COnDspRunstatEvent::RT60_DECAY_OVERLOAD_STOP:
    case COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_ABORT:
    case COnDspRunstatEvent::RT60_DECAY_OVERLOAD_ABORT:
    {
        // In the other states no reverberation-time run is left to end, so neither a popup nor a
        // state change follows.
        if (m_eStatus != FILE_ERR_ABORTING && m_eStatus != DSP_ERR_ABORTING && m_eStatus != RUNNING &&
            m_eStatus != STOPPING)
            break;
        const bool bMemoryFull = eEvent == COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_STOP ||
                                 eEvent == COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_ABORT;
        const bool bStop = eEvent == COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_STOP ||
                           eEvent == COnDspRunstatEvent::RT60_DECAY_OVERLOAD_STOP;
        PopupManager.storePopup(bMemoryFull ? CPopupWindow::RT60_CYCLE_MEMORY_FULL : CPopupWindow::RT60_DECAY_OVERLOAD,
                                nullptr,
                                new CTypedConfirm<CRunStatusManager>(*this, &CRunStatusManager::onRt60AbortConfirm));
        // The state chosen here decides what the confirmed popup does. RT60_DECAY_OVERLOAD_STOP,
        // for example, gives the overload popup and STOPPING, so the result is saved;
        // RT60_DECAY_OVERLOAD_ABORT gives the same popup but DSP_ERR_ABORTING, so the recording is
        // aborted.
        setStatus(bStop ? STOPPING : DSP_ERR_ABORTING);
        break;
    }
    case COnDspRunstatEvent::PAUSE_RESUMED:
        // After a resume through handleUiStart or handleUiPause the state is RUNNING already and
        // the event changes nothing. It takes effect when the measurement is still PAUSED here.
        if (m_eStatus == PAUSED)
        {
            setStatus(RUNNING);
            setUiStatus(runningOrRecording());
        }
        break;
    default:
        ZEL_LOG(ERROR, "unknown DSP run status event %u", static_cast<unsigned>(eEvent));
        break;
    }
}

void CRunStatusManager::onAutoCicDone()
{
    RunStatusManager.startSaving();
}

void CRunStatusManager::onRt60AbortConfirm(CPopupButton::Enum)
{
    // The confirmation stands in for the acknowledgement of the signal processing, so the run ends
    // through the same branch as any other stop.
    handleDspEvent(COnDspRunstatEvent::MEAS_STOPPED);
}

void CRunStatusManager::mapRt60Runstatus(uint32_t u32Rt60State)
{
    // Indexed by the received state, so the order must follow COnRt60DspRunstatEvent: a value of 1
    // shows NOISE.
    static constexpr CRunStatus::Enum kaUiRunStatTable[COnRt60DspRunstatEvent::ENUM_N] = {
        CRunStatus::ARMED, CRunStatus::NOISE, CRunStatus::DECAY};
    if (m_eStatus != RUNNING)
        return;
    if (u32Rt60State >= COnRt60DspRunstatEvent::ENUM_N)
    {
        ZEL_LOG(ERROR, "unknown reverberation-time run state %u", u32Rt60State);
        return;
    }
    setUiStatus(kaUiRunStatTable[u32Rt60State]);
}

void CRunStatusManager::toggleRunStatusForEvent(bool bMarker)
{
    // Changes just what is shown; the measurement stays in RUNNING.
    if (m_eStatus == RUNNING)
        setUiStatus(bMarker ? CRunStatus::EVENT : CRunStatus::RECORDING);
}

// Files.
void CRunStatusManager::handleFileEvent(const CFileRunstatEvent::SData& event)
{
    if (event.Event == COnFileRunstatEvent::EVENT_0)
        handleFileIoError(static_cast<CFileError::Enum>(event.Error));
    else if (event.Event == COnFileRunstatEvent::EVENT_1)
        handleFilesClosed();
    else
        ZEL_LOG(ERROR, "unknown file run status event %u", event.Event);
}

void CRunStatusManager::handleFileIoError(CFileError::Enum eError)
{
    // Taken before the switch changes the state, so that the log names the state in which the
    // error arrived.
    const char* pszState = m_DbgTxtTable[m_eStatus];
    const char* pszError = journalTextOf(eError);
    bool bStopping = false;
    switch (m_eStatus)
    {
    case RUNNING:
    case PAUSED:
        if (eError != CFileError::NONE)
        {
            // MEAS_STOPPED then finds FILE_ERR_ABORTING and ends the run through setStatusStop,
            // without the save dialog.
            setStatus(FILE_ERR_ABORTING);
            sendToDsp(COnCoreRunstatEvent::MEAS_STOP);
            ZEL_LOG(WARNING, "Stop measurement in State %s because of %s", pszState, pszError);
            bStopping = true;
        }
        break;
    // The files could not be closed properly, so the run ends here and SAVING is left out.
    case CLOSE_FILES:
        setStatusStop();
        m_bNoRestartTimers = false;
        break;
    case MANUAL_SAVING_FROZEN:
        setStatus(FREEZE);
        setUiStatus(CRunStatus::FREEZE);
        break;
    case MANUAL_SAVING_SOPPED:
        setStatus(STOPPED);
        setUiStatus(CRunStatus::STOP);
        break;
    case START_ABORTING:
    case FILE_ERR_ABORTING:
    case DSP_ERR_ABORTING:
    case SAVING:
        m_bNoRestartTimers = false;
        setStatus(STOPPED);
        setUiStatus(CRunStatus::STOP);
        break;
    default:
        if (eError == CFileError::NONE)
        {
            // The recording thread answers "no error" to a report that was
            // aborted before it had opened anything: the reverberation time
            // does so when a measurement ends without a complete decay.
            ZEL_LOG(DEBUG, "file answer without error in status %s", pszState);
            // Returns ahead of the common part below, so that no series position is skipped and no
            // failure is reported for an answer without an error.
            return;
        }
        ZEL_LOG(ERROR, "File IO error unexpected in status %s : %s ", pszState, pszError);
        break;
    }
    if (!bStopping)
        ZEL_LOG(WARNING, "File IO error in status %s : %s ", pszState, pszError);
    skipSeriesPosition();
    // The flag tells the recording manager whether this error has just stopped a running
    // measurement.
    RecordingManager().setFileError(eError, bStopping);
    if (SlmAutoRunHandler().isAutorunActive())
        AutorunFailIndicator().create("File IO error");
}

void CRunStatusManager::handleFilesClosed()
{
    // Set once a close has been dealt with, so that a repeated event does not start the saving or
    // notify the save dialog a second time.
    if (m_bBlockFileCloseEvent)
        return;
    switch (m_eStatus)
    {
    case START_ABORTING:
    case FILE_ERR_ABORTING:
    case DSP_ERR_ABORTING:
        setStatusStop();
        break;
    case CLOSE_FILES:
        m_bBlockFileCloseEvent = true;
        setStatus(SAVING);
        triggerSaving();
        break;
    // The save dialog is already at work here, so it is told about the close and the state stays
    // as it is.
    case SAVING:
    case MANUAL_SAVING_SOPPED:
    case MANUAL_SAVING_FROZEN:
        m_bBlockFileCloseEvent = true;
        SaveDialog().setFileClosed();
        break;
    default:
        break;
    }
}

// Saving.
void CRunStatusManager::startSaving()
{
    // True means that the close is under way: handleFilesClosed continues from CLOSE_FILES when
    // the recording thread reports it. With nothing to close, the saving begins at once, and the
    // block keeps a late event from disturbing it.
    if (RecordingManager().closeFiles())
    {
        setStatus(CLOSE_FILES);
        return;
    }
    m_bBlockFileCloseEvent = true;
    setStatus(SAVING);
    triggerSaving();
}

void CRunStatusManager::triggerSaving()
{
    // The disk status of the last stop goes along, so the dialog knows whether the medium was full
    // or missing. The display changes to SAVING just when the dialog reports true.
    if (SaveDialog().openAtMeasStop(m_eDiskStatus))
        setUiStatus(CRunStatus::SAVING);
    // The flag, set by a remote reset, holds for one save. It is cleared afterwards so that the
    // next measurement gets its restart timers again.
    if (!m_bNoRestartTimers)
    {
        DailyMeasManager().startRestartTimer();
        AutorunRestartTimer().start();
    }
    m_bNoRestartTimers = false;
}

void CRunStatusManager::setStatusStop()
{
    // The state is STOPPED before SilentStop.exec runs, so that whatever the silent stop does next
    // finds the measurement at rest.
    setStatus(STOPPED);
    setUiStatus(CRunStatus::STOP);
    // While a silent stop is active the OK is held back. This is asked before exec, which may
    // finish the silent stop and change the result.
    if (!SilentStop.isActive())
        sendRemoteResponse(CRemoteResponseError::OK);
    m_bBlockFileCloseEvent = false;
    SilentStop.exec();
    PushLockState().set(false);
    SplitTimeUiViewHandler().updateAtMeasStop();
}

void CRunStatusManager::handleSaveButtonPressed()
{
    // Two saving states remember where the save began, so that handleSavingFinished can return to
    // STOPPED or to FREEZE. In the other states the button has no effect.
    if (m_eStatus == STOPPED)
        setStatus(MANUAL_SAVING_SOPPED);
    else if (m_eStatus == FREEZE)
        setStatus(MANUAL_SAVING_FROZEN);
    else
        return;
    setUiStatus(CRunStatus::SAVING);
}

void CRunStatusManager::handleSavingFinished()
{
    switch (m_eStatus)
    {
    case MANUAL_SAVING_SOPPED:
        setStatus(STOPPED);
        setUiStatus(CRunStatus::STOP);
        // A silent stop may have been waiting for this manual save. This branch does not pass
        // through setStatusStop, so it has to move the silent stop on itself.
        SilentStop.exec();
        break;
    case MANUAL_SAVING_FROZEN:
        setStatus(FREEZE);
        setUiStatus(CRunStatus::FREEZE);
        break;
    case SAVING:
        setStatusStop();
        // Comes after setStatusStop, because handleUiStart refuses a start while the state is
        // still SAVING.
        if (m_bDiskPerformanceStop)
            restartAfterDiskPerformanceStop();
        break;
    default:
        break;
    }
}

void CRunStatusManager::resetPauseAtMeasFunctionChange()
{
    // Ends a frozen display, even during its manual save. A measurement in progress is not
    // touched.
    if (m_eStatus == FREEZE || m_eStatus == MANUAL_SAVING_FROZEN)
        setStatusStop();
}

// Storage.
void CRunStatusManager::skipSeriesPosition()
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE))
        SaveDialog().notifyMeasSeriesLastCycleActionToDsp(kSeriesSkipPosition);
}

void CRunStatusManager::handleDiskStop(EDiskStatus eDiskStatus)
{
    handleUiStop();
    skipSeriesPosition();
    // Read by triggerSaving after the signal processing has acknowledged the stop; the next start
    // sets it back to DISK_NONE.
    m_eDiskStatus = eDiskStatus;
}

void CRunStatusManager::handleDiskFull()
{
    handleDiskStop(DISK_FULL);
}

void CRunStatusManager::handleDiskMissing()
{
    handleDiskStop(DISK_MISSING);
}

void CRunStatusManager::handleRemoteReset()
{
    // Both the flag and the save requests are in place before the stop, so that the save that
    // follows runs without asking and starts no restart timers. handleUiStop is called directly,
    // so no new remote answer is recorded as owed.
    m_bNoRestartTimers = true;
    SaveDialog().setAutoSaveRequest(true);
    SaveDialog().setRemote(true);
    handleUiStop();
}

// Disk performance.
void CRunStatusManager::stopFromInsufficientDiskPerformance()
{
    // Tested before the flag is set. A flag set with nothing to stop would make the next ordinary
    // save restart the measurement.
    if (m_eStatus != RUNNING && m_eStatus != PAUSED)
        return;
    m_bDiskPerformanceStop = true;
    handleUiEvent(COnUiRunstatEvent::STOP, SRC_DISK_PERFORMANCE);
    ZEL_LOG(WARNING, "Stopping measurement because of disk performance problem");
}

void CRunStatusManager::restartAfterDiskPerformanceStop()
{
    // Cleared before the start, so that one disk performance stop leads to one restart.
    m_bDiskPerformanceStop = false;
    // A remote source makes the start owe the remote service its answer again.
    handleUiEvent(COnUiRunstatEvent::START, m_bStartFromRemote ? SRC_REMOTE : SRC_LOCAL);
    ZEL_LOG(WARNING, "automatic measurement restart after disk performance problem");
    m_u32DiskPerformancePopup = PopupManager.storePopup(
        CPopupWindow::RESTART_AFTER_DRIVE_ERROR,
        new CTypedEmit<CRunStatusManager>(*this, &CRunStatusManager::onDiskPerformancePopupEmit),
        new CTypedConfirm<CRunStatusManager>(*this, &CRunStatusManager::onDiskPerformancePopupConfirm));
}

void CRunStatusManager::onDiskPerformancePopupEmit()
{
    // The 5 seconds count from the moment the popup is emitted, not from when it was stored. When
    // they are over, CDiskPerformancePopupHandler calls closeDriveErrorPopup.
    coreTimers()->registerTimer(CParams::CLOSE_DRIVE_ERROR_POPUP, kDriveErrorPopupCloseMs, ICommQSCore(),
                           CPeriodicEvent::TIMER_ONE_SHOT);
}

void CRunStatusManager::onDiskPerformancePopupConfirm(CPopupButton::Enum)
{
    // The popup is gone after the confirmation. Forgetting its number keeps a late timer event
    // from closing a popup by an outdated number.
    m_u32DiskPerformancePopup = NO_POPUP;
    removeDriveErrorPopupTimer();
}

void CRunStatusManager::closeDriveErrorPopup()
{
    // May run with no popup left, for instance when the timer event was already on its way at the
    // confirmation; then just the timer is removed.
    if (m_u32DiskPerformancePopup != NO_POPUP)
        PopupManager.closePopup(m_u32DiskPerformancePopup);
    m_u32DiskPerformancePopup = NO_POPUP;
    removeDriveErrorPopupTimer();
}

void CRunStatusManager::removeDriveErrorPopupTimer()
{
    coreTimers()->removeTimer(CParams::CLOSE_DRIVE_ERROR_POPUP);
}
}  // namespace Qor_Engine
