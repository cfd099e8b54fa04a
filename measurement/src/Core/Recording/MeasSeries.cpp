/*
 * Controls measurement series from the core: the series mode, the series button with its popups,
 * and the messages to the DSP and to post-processing, which hold the series themselves. The mode
 * and whether a series is active are shared through bits of GlobalStateA. A button press only
 * opens a popup; the answer starts the series, or asks for its end, and the series becomes
 * inactive once onSeriesFinished is called. The split-time handlers work on one stored number of
 * seconds, in which a negative value means 24 hours after the start. The weather handlers pass
 * payloads on between the remote core, the DSP and the recording.
 */
#include "Core/Recording/MeasSeries.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/SiVisibleSeriesPosition.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/RecordingManager.h"
#include "Core/Recording/Rt60ResultDataManager.h"
#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SlmResultDataManager.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ZelLog.h"

#include <cstring>
#include <ctime>

namespace Qor_Engine
{
CSlmMeasSeriesEnableHandler SlmMeasSeriesEnableHandler;
CSlmMeasSeriesNumPositionsHandler SlmMeasSeriesNumPositionsHandler;
CSlmMeasSeriesPositionVisibleHandler SlmMeasSeriesPositionVisibleHandler;
CSlmMeasSeriesIncrCycleHandler SlmMeasSeriesIncrCycleHandler;
CMeasSeriesButtonEventHandler MeasSeriesButtonEventHandlerObj;
CSlmMeasSeriesFinishAvrgHandler SlmMeasSeriesFinishAvrgHandler;
CMeasSeriesStartResponseHandler MeasSeriesStartResponseHandler;
CMeasSeriesAddSkipResponseHandler MeasSeriesAddSkipResponseHandler;
CSlmMeasSeriesFinalReportTriggerHandler SlmMeasSeriesFinalReportTriggerHandler;
CSlmMeasSeriesFullHandler SlmMeasSeriesFullHandler;
// The three split-time objects call one another: the UI setter goes through SplitTimeHandler,
// which in turn refreshes the view object.
CSplitTimeHandler SplitTimeHandler;
CSplitTimeUiSetHandler SplitTimeUiSetHandler;
CSplitTimeUiViewHandler SplitTimeUiViewHandlerObj;
CSlmMeasSplitIntervalSecondsHandler SlmMeasSplitIntervalSecondsHandler;
CWeatherHandlers WeatherHandlers;
CWeatherDataHandler WeatherDataHandler;

namespace
{
constexpr uint32_t NOISE_MONITORING = 1;  // CRecordingFolderStructure

bool isSoundInsulation()
{
    return isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

bool isNoiseMonitoringFolder()
{
    return ParamData.getValue(CParams::SLM_RECORDING_FOLDER_STRUCTURE) == NOISE_MONITORING;
}

void storeValue(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}

void setSeriesActiveBit(bool bActive)
{
    if (bActive)
        GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    else
        GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    GlobalStateA.publish();
}

// A message with its payload handed on: the core frees nothing afterwards.
CStdMsg handOver(CStdMsg& msg)
{
    // The copy has to be taken while msg still has its payload. After payloadForwarded the
    // returned message is the one that carries it, so the caller must send that one.
    CStdMsg forward;
    msg.plaincopy(forward);
    msg.payloadForwarded();
    return forward;
}

CMeasFunction::Enum seriesFunction()
{
    // During sound insulation the current function is SOUND_INSULATION itself, which
    // triggerMeasSeriesFinish has no case for; the mapped function names the measurement behind
    // it.
    return isSoundInsulation() ? getMappedMeasFunction() : getCurrentMeasFunction();
}
}  // namespace

// Series mode.

void CMeasSeriesEnableHandlerBase::setSaveButtonState(uint32_t u32Value, bool bActive)
{
    // Two bits form the index: mode off gives 0 or 1, mode on without a series 2, mode on with an
    // active series 3.
    const uint32_t u32Index = 2 * (u32Value != 0 ? 1u : 0u) + (bActive ? 1u : 0u);
    SaveButtonStatusObj.setText(m_SaveButtonState[u32Index]);
    // Series mode needs the button, so it is shown. Without the mode it is hidden when auto save
    // is on; with auto save off its visibility stays as it was.
    if (u32Value != 0)
        SaveButtonStatusObj.setVisible(true);
    else if (ParamData.getValue(CParams::AUTO_SAVE_MODE) != CAutoSaveMode::OFF)
        SaveButtonStatusObj.setVisible(false);
}

void CMeasSeriesEnableHandlerBase::updateMarkersAvailable()
{
    static constexpr CParams::Enum kaeMarkers[] = {
        CParams::SLM_MARKER_PERIODIC_ACTIVE, CParams::SLM_MARKER_LVL_ACTIVE,      CParams::SLM_MARKER_BUTTON_1_ACTIVE,
        CParams::SLM_MARKER_BUTTON_2_ACTIVE, CParams::SLM_MARKER_BUTTON_3_ACTIVE, CParams::SLM_MARKER_BUTTON_4_ACTIVE,
        CParams::SLM_MARKER_BUTTON_5_ACTIVE, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
    };
    bool bAnyMarker = false;
    for (CParams::Enum eId : kaeMarkers)
        bAnyMarker = bAnyMarker || ParamData.getValue(eId) != 0;
    // The keypad matters only when it is the source of the marker buttons (value 1); then its
    // status must be 1 as well. Any other source passes.
    const bool bKeypadOk = ParamData.getValue(CParams::SLM_MARKER_BUTTON_SOURCE) != 1 ||
                           ParamData.getValue(CParams::ACCESSORY_KEYPAD_STATUS) == 1;
    // Every condition must hold. Series mode rules markers out, and so does a recording interval
    // of 0.
    const bool bMarkers = isMeasFunctionActive(CMeasFunction::SLM) &&
                          ParamData.getValue(CParams::SLM_RECORDING_INTERVAL_UI) != 0 &&
                          !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED) && bKeypadOk && bAnyMarker;
    if (bMarkers)
        GlobalStateB.setBits(CGlobalStateSetB::MARKERS_ENABLED);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::MARKERS_ENABLED);
    GlobalStateB.publish();
}

void CMeasSeriesEnableHandlerBase::handleUiParam(CStdMsg& msg)
{
    // Runs before the value is stored, so that a change arriving during a measurement is replaced
    // by the current value.
    overwriteWithCurrentValueIfRunning(msg);
    storeMsgValue(msg);
    // Read back instead of taken from the message, because getValue may force the mode: during
    // sound insulation a 0 from the UI is passed on as 1.
    const uint32_t u32Value = getValue(m_eId);
    msg.setUInt(u32Value);
    // Each receiver gets a copy of its own. If a copy fails, only that receiver goes without the
    // message.
    CStdMsg toProcessing;
    if (toProcessing.copy(msg))
        sendToProcessing(toProcessing);
    m_pManager->resetResult();
    CStdMsg toUis;
    if (toUis.copy(msg))
        CoreOutbox.sendToAllUis(toUis);
    // The global bits and the save button belong to the active function. A change for the other
    // function is stored and sent, but leaves them alone.
    if (isMeasFunctionActive(m_eFunction))
    {
        const uint32_t u32Index = u32Value != 0 ? 1 : 0;
        GlobalStateA.setBits(m_EnableTable[u32Index]);
        GlobalStateA.clearBits(m_DisableTable[u32Index]);
        GlobalStateA.publish();
        setSaveButtonState(u32Value, GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE));
        sendResetToProcessing();
    }
    // Comes last because it reads MEAS_SERIES_ENABLED from the global state, which the lines above
    // may have changed.
    updateMarkersAvailable();
}

void CMeasSeriesEnableHandlerBase::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, getValue(eId), u32Client);
}

void CMeasSeriesEnableHandlerBase::initGlobalState()
{
    if (!isMeasFunctionActive(m_eFunction))
        return;
    // Sets the same bits as handleUiParam, but from the value in force and without messages to the
    // processing or a reset of results.
    const uint32_t u32Index = getValue(m_eId) != 0 ? 1 : 0;
    GlobalStateA.setBits(m_EnableTable[u32Index]);
    GlobalStateA.clearBits(m_DisableTable[u32Index]);
    GlobalStateA.publish();
    // No series is active yet, so this selects entry 2 of the button table. With the mode off the
    // button is not touched.
    if (u32Index == 1)
        setSaveButtonState(1, false);
}

CSlmMeasSeriesEnableHandler::CSlmMeasSeriesEnableHandler()
    : CMeasSeriesEnableHandlerBase(CParams::SLM_MEAS_SERIES_ENABLED, CMeasFunction::SLM, &SlmResultDataManagerObj)
{
}

uint32_t CSlmMeasSeriesEnableHandler::getValue(CParams::Enum eId)
{
    // Asked first, so sound insulation gives 1 even with the noise-monitoring folder structure.
    // The stored setting is not altered and counts again afterwards.
    if (isSoundInsulation())
        return 1;
    // Noise monitoring logs one long measurement, never a series.
    if (isNoiseMonitoringFolder())
        return 0;
    return CCoreParamHandler::getValue(eId);
}

void CSlmMeasSeriesEnableHandler::sendToProcessing(CStdMsg& msg)
{
    // The level series is held by the DSP, the reverberation-time series by post-processing.
    // Enable, reset, activate and finish must go to the same side.
    CoreOutbox.sendToDsp(msg);
}

void CSlmMeasSeriesEnableHandler::sendResetToProcessing()
{
    CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_RESET, 0u);
}

CRt60MeasSeriesEnableHandler::CRt60MeasSeriesEnableHandler()
    : CMeasSeriesEnableHandlerBase(CParams::RT60_MEAS_SERIES_ENABLED, CMeasFunction::REVERBERATION_TIME,
                                   &Rt60ResultDataManagerObj)
{
}

uint32_t CRt60MeasSeriesEnableHandler::getValue(CParams::Enum eId)
{
    // Only sound insulation forces the mode here; the folder structure plays no part, unlike in
    // the level handler.
    return isSoundInsulation() ? 1u : CCoreParamHandler::getValue(eId);
}

void CRt60MeasSeriesEnableHandler::sendToProcessing(CStdMsg& msg)
{
    CoreOutbox.sendToPostProc(msg);
}

void CRt60MeasSeriesEnableHandler::sendResetToProcessing()
{
    CoreOutbox.sendToPostProc(CParams::RT60_MEAS_SERIES_RESET, 0u);
}

// The series button.

bool CMeasSeriesButtonEventHandler::isSeriesFunction()
{
    // The mapped function is used so that the measurements inside sound insulation count as series
    // functions too.
    const CMeasFunction::Enum eFunction = getMappedMeasFunction();
    return (eFunction == CMeasFunction::SLM || eFunction == CMeasFunction::REVERBERATION_TIME) &&
           GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED);
}

void CMeasSeriesButtonEventHandler::handleUiParam(CStdMsg&)
{
    // Presses during a running measurement are ignored, so a series is neither started nor ended
    // in the middle of one.
    if (!isSeriesFunction() || RunStatusManager.isMeasurementRunning())
        return;
    if (m_bSeriesActive)
    {
        // Only asks; the series goes on until onEndSeriesConfirm receives OK. Any other answer
        // leaves it active.
        PopupManager.storePopup(CPopupWindow::END_MEASUREMENT_SERIES, nullptr,
                                new CTypedConfirm<CMeasSeriesButtonEventHandler>(
                                    *this, &CMeasSeriesButtonEventHandler::onEndSeriesConfirm));
        return;
    }
    // A series saves its measurements, so without a selected storage path the user gets the
    // missing-disk popup instead of the start popup.
    if (StorageSelectorObj.getSelectedPath().empty())
    {
        SaveDialogObj.openDiskMissingSeriesPopup();
        return;
    }
    // The start popup opens only while the resume value is -1; with any other value the press has
    // no effect.
    if (ResumeMeasurementHandler().getValue() == -1)
        openStartSeriesPopup();
}

void CMeasSeriesButtonEventHandler::onEndSeriesConfirm(CPopupButton::Enum eButton)
{
    if (eButton == CPopupButton::OK)
        triggerMeasSeriesFinish();
}

void CMeasSeriesButtonEventHandler::openStartSeriesPopup()
{
    PushLockStateObj.set(true);
    // The creation time is that of the button press, not of the later answer to the popup.
    SavePathObj.setCreateTimeToNow();
    ScreenFocusSelectManagerMf.handlePopup(CPopups::AUTO_SAVE_SERIES, CUiPopupCommand::OPEN);
}

void CMeasSeriesButtonEventHandler::markActive(bool bActive)
{
    // The member and the global bit change together: the button handler decides by the member, the
    // enable handlers read the bit for the button text.
    m_bSeriesActive = bActive;
    setSeriesActiveBit(bActive);
}

void CMeasSeriesButtonEventHandler::setSeriesActive()
{
    markActive(true);
    // Sound insulation keeps its own button text, here and when the series ends.
    if (!isSoundInsulation())
        SaveButtonStatusObj.setText(CSaveButtonState::END_SERIES);
    SavePathObj.startMeasSeries();
    SeriesStartTime.setToNow();
    if (getMappedMeasFunction() == CMeasFunction::REVERBERATION_TIME)
    {
        // Reset comes before activate, so that the new series starts without positions of the last
        // one. The return skips the DSP messages, which concern the level series only.
        CoreOutbox.sendToPostProc(CParams::RT60_MEAS_SERIES_RESET, 0u);
        CoreOutbox.sendToPostProc(CParams::RT60_MEAS_SERIES_ACTIVATE, 1u);
        return;
    }
    CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_RESET, 0u);
    CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_ACTIVATE, 1u);
    // During a series the files split only 24 hours after its start.
    CoreOutbox.sendToDsp(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT,
                         static_cast<uint32_t>(CSplitTimeHandler::SPLIT_24_HOURS_AFTER_START));
}

void CMeasSeriesButtonEventHandler::setSeriesInactive()
{
    markActive(false);
    if (!isSoundInsulation())
        SaveButtonStatusObj.setText(CSaveButtonState::START_SERIES);
    SavePathObj.setSeriesMode(false);
    // Within sound insulation the resume mode outlives the single series, so it is cleared only
    // outside it.
    if (!isSoundInsulation())
        SavePathObj.clearResumeMode();
    // A silent stop that is still active is carried out only now, after the series has been marked
    // inactive and the save path has left series mode.
    if (SilentStop.isActive())
        SilentStop.exec();
    // Gives the DSP the configured split time back. setSeriesActive replaced it in the DSP alone
    // and left the parameter as it was, which is why it can be read here.
    CoreOutbox.sendToDsp(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT,
                         ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT));
}

void CMeasSeriesButtonEventHandler::onSeriesFinished()
{
    // Comes before the pending actions below, so that a partition finish or a new top-menu
    // selection finds no active series. If both marks are set, only the partition finish runs.
    setSeriesInactive();
    if (!isSoundInsulation())
        return;
    // The pending marks tell why the series was asked to end: a change of
    // the top menu inside a partition finishes the series as well, and must
    // leave the partition running.
    if (PartitionBtnPressedHandler().isPartitionFinishPending())
        PartitionBtnPressedHandler().triggerPartitionFinish();
    else if (TopMenuSelectHandler().isSelectionChangePending())
        TopMenuSelectHandler().takeSelectionOver();
}

void CMeasSeriesButtonEventHandler::resumeSlmSeries()
{
    // Unlike setSeriesActive this sends no reset and sets no new start time, because the positions
    // measured so far must remain part of the series.
    markActive(true);
    SaveButtonStatusObj.setText(CSaveButtonState::END_SERIES);
    CoreOutbox.sendToDsp(CParams::SLM_MEAS_SERIES_ACTIVATE, 1u);
}

void CMeasSeriesButtonEventHandler::resumeRt60Series()
{
    markActive(true);
    SaveButtonStatusObj.setText(CSaveButtonState::END_SERIES);
    // Activated without a reset here too, so post-processing keeps the results it has.
    CoreOutbox.sendToPostProc(CParams::RT60_MEAS_SERIES_ACTIVATE, 1u);
}

void CMeasSeriesButtonEventHandler::triggerMeasSeriesFinish()
{
    // Sends a request only; m_bSeriesActive stays true until onSeriesFinished runs. Functions
    // without a series get no message.
    switch (seriesFunction())
    {
    case CMeasFunction::SLM:
        ZEL_LOG(DEBUG, "finish SLM measurement series");
        CoreOutbox.sendToDspBypassChecks(CParams::SLM_MEAS_SERIES_FINISH, 0u);
        break;
    case CMeasFunction::REVERBERATION_TIME:
        ZEL_LOG(DEBUG, "finish RT60 measurement series");
        CoreOutbox.sendToPostProcBypassChecks(CParams::RT60_MEAS_SERIES_FINISH, 0u);
        break;
    default: break;
    }
}

void CMeasSeriesStartResponseHandler::handleUiParam(CStdMsg& msg)
{
    // Tested again, as the function or the mode may have changed while the popup was open.
    if (!CMeasSeriesButtonEventHandler::isSeriesFunction())
        return;
    // Any answer other than OK starts nothing and takes the measurement index back by one.
    if (msg.getUInt() == CPopupButton::OK)
        MeasSeriesButtonEventHandlerObj.setSeriesActive();
    else
        SavePathObj.decrMeasIdx();
}

void CMeasSeriesAddSkipResponseHandler::handleUiParam(CStdMsg& msg)
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        SaveDialogObj.handleMeasSeriesAddSkipResponse(msg.getUInt());
}

void CSlmMeasSeriesIncrCycleHandler::handleUiParam(CStdMsg& msg)
{
    // By the mapped function, so the level measurement inside sound insulation can advance its
    // cycle as well.
    if (getMappedMeasFunction() != CMeasFunction::SLM)
        return;
    CStdMsg toDsp;
    if (toDsp.copy(msg))
        CoreOutbox.sendToDspBypassChecks(toDsp);
}

void CSlmMeasSeriesFinishAvrgHandler::handleDspParam(CStdMsg&)
{
    // The arrival of the message is the signal and its value is not read: the DSP has finished the
    // average, and the series can be closed.
    MeasSeriesButtonEventHandlerObj.onSeriesFinished();
}

void CSlmMeasSeriesFinalReportTriggerHandler::handleDspParam(CStdMsg&)
{
    // The DSP triggers the same path as a press of the save button. The block on the file-close
    // event is lifted only after that call.
    RunStatusManager.handleSaveButtonPressed();
    RunStatusManager.setBlockFileCloseEvent(false);
}

void CSlmMeasSeriesFullHandler::handleDspParam(CStdMsg&)
{
    PopupManager.storePopup(CPopupWindow::MEASUREMENT_SERIES_FULL, nullptr, nullptr);
}

void CSlmMeasSeriesPositionVisibleHandler::handleDspParam(CStdMsg& msg)
{
    storeAndSendToAllUis(msg);
    if (isSoundInsulation())
        SiVisibleSeriesPosition().set(msg.getUInt());
}

CParams::Enum CSlmMeasSeriesNumPositionsHandler::positionsParam()
{
    if (!isSoundInsulation())
        return CParams::SLM_MEAS_SERIES_NUM_OF_POSITIONS;
    // Sound insulation has a count of its own for each view of the top menu. A selection outside
    // the table gives UNDEF, which both callers must check before they use the parameter.
    const uint32_t u32View = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
    return u32View < CSiTopMenuSelect::ENUM_N ? CSiTopMenuSelect::m_eNumOfPositionsParamTable[u32View]
                                              : CParams::UNDEF;
}

void CSlmMeasSeriesNumPositionsHandler::handleDspParam(CStdMsg& msg)
{
    // The count is stored under the parameter of the current view, but the UIs receive it under
    // the id the DSP used.
    const CParams::Enum eParam = positionsParam();
    if (eParam != CParams::UNDEF)
        storeValue(eParam, msg.getUInt());
    CStdMsg toUis;
    if (toUis.copy(msg))
        CoreOutbox.sendToAllUis(toUis);
}

void CSlmMeasSeriesNumPositionsHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const CParams::Enum eParam = positionsParam();
    // The client gets an answer even when the view has no count; the constant then stands in for
    // it.
    CoreOutbox.sendToUi(eId, eParam != CParams::UNDEF ? ParamData.getValue(eParam) : 0x7FFFFFFFu, u32Client);
}

// The split time.

void CSplitTimeHandler::handleUiParam(CStdMsg& msg)
{
    // Values from the UI are corrected, not refused: too large a value becomes MAX_SECONDS, and
    // any negative one the mark for 24 hours after the start.
    int32_t i32Seconds = msg.getSInt();
    if (i32Seconds > MAX_SECONDS)
        i32Seconds = MAX_SECONDS;
    if (i32Seconds < 0)
        i32Seconds = SPLIT_24_HOURS_AFTER_START;
    // The corrected value replaces the one in the message, so storage, UIs and the view all get
    // the same number.
    msg.setUInt(static_cast<uint32_t>(i32Seconds));
    storeAndSendToAllUis(msg);
    SplitTimeUiViewHandlerObj.update(i32Seconds);
}

void CSplitTimeHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    const int32_t i32Seconds = msg.getSInt();
    // Remote control gets an error reply for a value outside the range, and nothing is stored; the
    // UI path would correct it instead.
    if (i32Seconds < SPLIT_24_HOURS_AFTER_START || i32Seconds > MAX_SECONDS)
    {
        sendAsciiRemoteConfigSetResponse(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
    SplitTimeUiViewHandlerObj.update(i32Seconds);
}

uint32_t CSplitTimeHandler::getValue(CParams::Enum eId)
{
    // Noise monitoring splits at midnight, 0 seconds into the day, whatever is stored.
    return isNoiseMonitoringFolder() ? 0u : CCoreParamHandler::getValue(eId);
}

bool CSplitTimeHandler::isSplit24HoursAfterStart()
{
    return static_cast<int32_t>(ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT)) ==
           SPLIT_24_HOURS_AFTER_START;
}

uint32_t CSplitTimeUiSetHandler::indexOf(int32_t i32Seconds)
{
    if (i32Seconds < 0)
        return 0;
    // Rounds to the nearest hour, with exactly half an hour going down: 5400 gives 3600, 5401
    // gives 7200. An hour that the table lacks ends in index 0, like a negative value.
    const int32_t i32Hour = (i32Seconds + 1799) / 3600 * 3600;
    for (uint32_t i = 0; i < CDailySplitTime::ENUM_N; ++i)
        if (CDailySplitTime::m_i32OffsetTable[i] == i32Hour)
            return i;
    return 0;
}

void CSplitTimeUiSetHandler::handleUiParam(CStdMsg& msg)
{
    const uint32_t u32Index = msg.getUInt();
    // The index is used as a table subscript below, so a value past the end is dropped.
    if (u32Index >= CDailySplitTime::ENUM_N)
        return;
    // The choice is turned into seconds and handled as if the client had set them directly. Source
    // and client are carried over, and range check, storing and view update stay in one place.
    CStdMsg set(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, msg.getSource(),
                static_cast<uint32_t>(CDailySplitTime::m_i32OffsetTable[u32Index]));
    set.setClient(msg.getClient());
    SplitTimeHandler.handleUiParam(set);
}

void CSplitTimeUiSetHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CoreOutbox.sendToUi(eId, indexOf(static_cast<int32_t>(ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT))),
                        u32Client);
}

bool CSplitTimeUiViewHandler::registerObjectToDispatcher()
{
    // The record is filled before registration, so that the first request already finds the stored
    // split time.
    init();
    return registerMyParam(CParams::SLM_VIEW_SPLIT_TIME_SINCE_MIDNIGHT_UI);
}

CTimer::SData CSplitTimeUiViewHandler::recordOf(int32_t i32Seconds)
{
    // A split 24 hours after the start has no time of day yet, so the record is all zero until
    // updateAtMeasStart fills it in. Otherwise 45296 s becomes 12:34:56.
    if (i32Seconds < 0)
        return {0, 0, 0, 0};
    return CTimer::timeOfDay(static_cast<uint8_t>(i32Seconds / 3600), static_cast<uint8_t>(i32Seconds / 60 % 60),
                             static_cast<uint8_t>(i32Seconds % 60));
}

void CSplitTimeUiViewHandler::update(int32_t i32Seconds)
{
    m_View = recordOf(i32Seconds);
    // Reuses the answer to a request, addressed to all clients, as the broadcast.
    handleUiRequest(CParams::SLM_VIEW_SPLIT_TIME_SINCE_MIDNIGHT_UI, CLIENT_ALL);
}

void CSplitTimeUiViewHandler::init()
{
    m_View = recordOf(static_cast<int32_t>(ParamData.getValue(CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT)));
}

void CSplitTimeUiViewHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    uint32_t u32Record = 0;
    // The record travels as one 32-bit word, so CTimer::SData must be at least four bytes long;
    // the copy avoids reading it through a pointer of another type.
    std::memcpy(&u32Record, &m_View, sizeof(u32Record));
    CoreOutbox.sendToUi(eId, u32Record, u32Client);
}

void CSplitTimeUiViewHandler::updateAtMeasStart()
{
    // A fixed split time is already in the view and does not depend on the start.
    if (!CSplitTimeHandler::isSplit24HoursAfterStart())
        return;
    // Split 24 hours after the start: at the start's time of day.
    const time_t start = static_cast<time_t>(StartTime.get() / 1000);
    tm local{};
    localtime_r(&start, &local);
    // A start at 14:05:30 local time gives 50730 s. Only the view changes; the parameter keeps its
    // mark for 24 hours after the start.
    update(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

uint32_t CSlmMeasSplitIntervalSecondsHandler::getValue(CParams::Enum)
{
    // Derived from the interval setting, not stored itself. A setting outside the table falls back
    // to the first entry.
    const uint32_t u32Interval = ParamData.getValue(CParams::SLM_SPLIT_INTERVAL);
    return u32Interval < CMeasSplitInterval::ENUM_N ? CMeasSplitInterval::m_u32SecondsTable[u32Interval]
                                                    : CMeasSplitInterval::m_u32SecondsTable[0];
}

// Weather.

bool CWeatherHandlers::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_RECORDING_WEATHER_START, CParams::SLM_RECORDING_WEATHER_SPLIT,
                                               CParams::SLM_RECORDING_WEATHER_RESUME,
                                               CParams::RECORDING_WEATHER_CLOSE_FILE};
    return registerMyParams(kaeIds);
}

void CWeatherHandlers::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    // These messages are handed on without a copy, as the recording is their only receiver.
    CStdMsg forward = handOver(msg);
    CoreOutbox.sendToRecording(forward);
}

void CWeatherDataHandler::handleKoltRemoteCoreParam(CStdMsg& msg)
{
    // The copy for the explorer must be made before handOver takes the payload away from msg. If
    // it fails, only the explorer misses the data; the recording still gets the original.
    CStdMsg toExplorer;
    if (toExplorer.copy(msg))
        CoreOutbox.sendToAccessoryExplorer(toExplorer);
    else
        ZEL_LOG(ERROR, "Failed to create copy of weather data message payload for accessory explorer (%s)",
                "no payload buffer free");
    CStdMsg forward = handOver(msg);
    CoreOutbox.sendToRecording(forward);
}

void CWeatherDataHandler::handleDspParam(CStdMsg& msg)
{
    // Without open files the message is left as it is. Returning before handOver matters, as the
    // payload then stays with msg and is not marked as forwarded.
    if (!RecordingManagerObj.areFilesOpen())
        return;
    CStdMsg forward = handOver(msg);
    CoreOutbox.sendToKoltCore(forward);
}
}  // namespace Qor_Engine
