/*
 * Runs the resume or load of a stored measurement as a chain of messages with the recording
 * thread. handleAction() keeps the request and asks for the settings, onCoreSettingsLoaded()
 * checks them and asks for the value tables, and onTablesLoaded() puts everything into effect. The
 * request and the id of the working message are kept between the steps, and failures end in
 * abortResume(). The remaining handlers answer the displays' questions about the loaded
 * measurement.
 */
#include "Core/Resume/ResumeHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Resume/LoadResumeParams.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/SlmSettings/TimerSettings.h"
#include "ScreenFocus/BlockingPopup.h"
#include "files/FileName.h"
#include "ZelLog.h"

#include <cstring>
#include <exception>

namespace Qor_Engine
{
namespace
{
using P = CParams;

std::string textOf(const CString::SData& text)
{
    // The length is bounded by the field, so a text that fills it without a terminator is not read
    // past its end.
    return std::string(text.String, strnlen(text.String, sizeof(text.String)));
}
void setText(CString::SData& text, const std::string& str)
{
    // A longer text is cut to leave room for the terminator.
    const std::size_t n = std::min(str.size(), sizeof(text.String) - 1);
    std::memcpy(text.String, str.data(), n);
    text.String[n] = '\0';
}

// A payload handle that goes back to the heap unless it was handed on.
class CPayloadGuard
{
public:
    explicit CPayloadGuard(hheapobj_t h) : m_h(h) {}
    ~CPayloadGuard()
    {
        if (m_h.dataptr() != nullptr)
            m_h.free();
    }
    CPayloadGuard(const CPayloadGuard&) = delete;
    CPayloadGuard& operator=(const CPayloadGuard&) = delete;
    hheapobj_t release()
    {
        // The guard is left with an empty handle, so its destructor frees nothing and the caller
        // now owns the block.
        const hheapobj_t h = m_h;
        m_h = hheapobj_t{};
        return h;
    }
    void* data() const { return m_h.dataptr(); }

private:
    hheapobj_t m_h;
};
}  // namespace

CResumeMeasurementHandler ResumeMeasurementHandlerObj;
CMeasStartTimeStrLoadHandler MeasStartTimeStrLoadHandler;
CTimeSinceStartLoadHandler TimeSinceStartLoadHandler;
CLoadedMeasPathHandler LoadedMeasPathHandler;

// ---- resume ----

bool CResumeMeasurementHandler::isResumeAllowed()
{
    return !GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ACTIVE | CGlobalStateSetA::SI_PARTITION_ACTIVE) &&
           !GlobalStateB.isSet(CGlobalStateSetB::CONFIG_ACTIVE);
}

void CResumeMeasurementHandler::handleAction(CStdMsg& msg)
{
    // A request that is not allowed or too short is dropped without a popup, since no working
    // message has been opened yet.
    if (!isResumeAllowed())
        return;
    uint32_t u32Available = 0;
    const void* pAction = msg.hasPayload() ? valueOf(msg, u32Available) : nullptr;
    if (pAction == nullptr || u32Available < sizeof(m_Action))
        return;
    // Copied into the member because the later steps still need it when this message is long gone.
    std::memcpy(&m_Action, pAction, sizeof(m_Action));
    m_u32PopupId = BlockingPopup.open(CWorkingMessage::WORKING);
    startResume();
}

void CResumeMeasurementHandler::startResume()
{
    try
    {
        // The path object must be in resume mode before get() below fills the set-up from it.
        SavePathObj.initResumeMode(&m_Action);
        // The guard frees the block if anything throws before release() hands it to the message.
        CPayloadGuard setup(hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData)));
        if (setup.data() == nullptr)
        {
            abortResume();
            return;
        }
        ZEL_LOG(DEBUG, "Resume measurement %s/%s", textOf(m_Action.SubTitle).c_str(), textOf(m_Action.Name).c_str());
        SavePathObj.get(static_cast<CRecordingPathSetup::SData*>(setup.data()));
        CStdMsg msg = CCoreOutbox::makeMsg(P::LOAD_CORE_SETTINGS_FROM_TEST, setup.release(), 0);
        CoreOutbox.sendToRecording(msg);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "Resume of a stored measurement failed: %s", ex.what());
        abortResume();
    }
}

void CResumeMeasurementHandler::onCoreSettingsLoaded(uint32_t u32Result)
{
    if (u32Result == 0)
    {
        abortResume();
        return;
    }
    const auto eFunction = static_cast<CMeasFunction::Enum>(SavePathObj.getResumeMeasFunction());
    // The function the measurement was recorded with must match the one in its settings. The
    // recording thread is told the outcome in both cases, 0 following the abort.
    const bool bChecked = LoadResumeParams.check(eFunction);
    if (!bChecked)
        abortResume();
    CoreOutbox.sendToRecording(P::LOAD_MEAS_VAL_TABLES_FROM_TEST, bChecked ? 1u : 0u);
}

void CResumeMeasurementHandler::onTablesLoaded(uint32_t u32Result)
{
    if (u32Result == 0)
    {
        abortResume();
        return;
    }
    MeasFunctionHandler.disableDspMeasurementSeries();
    // The settings are published before the function is switched, so the switch already finds the
    // loaded values.
    LoadResumeParams.publish();
    // As if the system service had switched the function.
    CStdMsg function(P::MEAS_FUNCTION, PAVOCORE, static_cast<uint32_t>(LoadResumeParams.getMeasFunction()));
    MeasFunctionHandler.handlePavoCoreParam(function);
    // Asked after the switch, so this tests the function of the loaded measurement and not the
    // previous one.
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
        SiAverageManager().loadFromStorage();

    if (m_Action.Action == CExplorerEntryAction::LOAD)
    {
        // Loading only shows the measurement: its information is copied, and the success message
        // waits until a display asks for it. Otherwise the measurement is continued, and the
        // system service gets its project name.
        LoadResumeParams.copyLoadInfoParams();
        SavePathObj.setPartitionFlag(false);
        LoadedMeasPathHandler.setPending();
    }
    else if (const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData)); h.dataptr() != nullptr)
    {
        auto* pName = static_cast<CString::SData*>(h.dataptr());
        // Zeroed first, so no old heap content travels in the unused part of the text. If the heap
        // has no block, only the project name is left out and the resume goes on.
        std::memset(pName, 0, sizeof(*pName));
        SavePathObj.getProjectName(pName->String, sizeof(pName->String));
        CStdMsg msg = CCoreOutbox::makeMsg(P::SET_PROJECT_NAME_ON_RESUME, h, 0);
        CoreOutbox.sendToPavoCore(msg);
    }
    // The working message closes only now, with the new settings in place, and then the displays
    // are told to start over.
    closeWorkingMessage();
    CoreOutbox.sendToAllUis(P::CORE_IS_STARTED, 0u);
    CoreOutbox.sendToPavoCore(P::FILE_EXPLORER_LOAD_ACTION_DONE, 0u);
}

void CResumeMeasurementHandler::abortResume()
{
    // Takes back the partition flag and the working message before the failure popup is stored.
    // That popup needs an emit and a confirm callback, but there is nothing to do in either.
    SavePathObj.setPartitionFlag(false);
    closeWorkingMessage();
    PopupManager.storePopup(
        CPopupWindow::RESUME_FAILED,
        new CTypedEmit<CResumeMeasurementHandler>(*this, &CResumeMeasurementHandler::emitNothing),
        new CTypedConfirm<CResumeMeasurementHandler>(*this, &CResumeMeasurementHandler::confirmNothing));
    ZEL_LOG(DEBUG, "Resuming of measurement aborted");
}

void CResumeMeasurementHandler::closeWorkingMessage()
{
    // The popup was opened under this id, and the screen focus has to be told separately that it
    // is gone.
    BlockingPopup.close(m_u32PopupId);
    ScreenFocusSelectManagerMf.handlePopup(CPopups::WORKING_MESSAGE, CScreenFocusSelectManager::POPUP_CLOSE);
}

void CCopyCoreSettingsResponseHandler::handleRecordingParam(CStdMsg& msg)
{
    ResumeMeasurementHandlerObj.onCoreSettingsLoaded(msg.getUInt());
}

void CCopyDataTablesResponseHandler::handleRecordingParam(CStdMsg& msg)
{
    ResumeMeasurementHandlerObj.onTablesLoaded(msg.getUInt());
}

// ---- loaded measurement ----

CMeasStartTimeStrLoadHandler::CMeasStartTimeStrLoadHandler()
    : m_StartTime(P::MEAS_START_TIME_LOWER_LOAD, P::MEAS_START_TIME_UPPER_LOAD, CTimeStampParam::modeUtc)
{
}

void CMeasStartTimeStrLoadHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    // Without a heap block the request stays unanswered.
    if (pText == nullptr)
        return;
    std::memset(pText, 0, sizeof(*pText));
    m_StartTime.getTimeStr(pText->String, sizeof(pText->String));
    CStdMsg answer = CCoreOutbox::makeMsg(eId, h, u32Client);
    CoreOutbox.sendToUi(answer);
}

void CTimeSinceStartLoadHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // With no elapsed time known the answer is an all-zero timer, whose Defined flag of 0 tells it
    // from a real time of zero.
    CTimer::SData timer{};
    if (m_u32ElapsedMs != UNDEFINED)
    {
        CTimerManager::getTimerFromValueMs(timer, m_u32ElapsedMs);
        timer.Defined = 1;
    }
    uint32_t u32Value = 0;
    // The timer's bit pattern is sent as a plain 32-bit value, so no payload is needed.
    std::memcpy(&u32Value, &timer, sizeof(u32Value));
    CoreOutbox.sendToUi(eId, u32Value, u32Client);
}

std::pair<std::string, std::string> CLoadedMeasPathHandler::getMeasurementName(const std::string& strEntry)
{
    // Splits an entry at its third underscore from the right. With "1_2_3" as the suffix of
    // "Hall_A_1_2_3", 12 - 5 - 1 leaves 6 characters, "Hall_A"; the 1 drops the underscore between
    // them. A suffix as long as the entry means there was nothing to split, and the check also
    // keeps the subtraction from wrapping.
    const std::string strSuffix = getStrAfterNthCharOccurFromRight(strEntry, '_', 3);
    if (strSuffix.size() >= strEntry.size())
        return {strEntry, std::string()};
    return {strEntry.substr(0, strEntry.size() - strSuffix.size() - 1), strSuffix};
}

void CLoadedMeasPathHandler::handleUiRequest(CParams::Enum eId, uint32_t /*u32Client*/)
{
    // Each load is reported once: the first request takes the pending flag, and later ones get no
    // answer. A failed allocation uses it up as well.
    if (!m_bPending)
        return;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CLoadSuccessInfo::SData));
    auto* pInfo = static_cast<CLoadSuccessInfo::SData*>(h.dataptr());
    if (pInfo == nullptr)
    {
        m_bPending = false;
        return;
    }
    if (isMeasFunctionActive(CMeasFunction::SOUND_INSULATION))
    {
        // For sound insulation the start time and the elapsed time are marked as undefined, so
        // that no values of an earlier load are shown.
        MeasStartTimeStrLoadHandler.setUndefined();
        TimeSinceStartLoadHandler.setElapsedMs(CTimeSinceStartLoadHandler::UNDEFINED);
    }
    std::memset(pInfo, 0, sizeof(*pInfo));
    const CExplorerLoadToMfAction::SData& action = ResumeMeasurementHandlerObj.action();
    pInfo->Type = action.EntryType;
    const auto [strName, strSuffix] = getMeasurementName(textOf(action.Name));
    setText(pInfo->Name, strName);
    setText(pInfo->SubTitle, strSuffix);
    CStdMsg answer = CCoreOutbox::makeMsg(eId, h, 0);
    CoreOutbox.sendToUi(answer);
    // Set only when the load is reported, and published at once so that the others see the bit.
    GlobalStateB.setBits(CGlobalStateSetB::NO_VALID_RESULT);
    GlobalStateB.publish();
    m_bPending = false;
}

void CHeadphoneJackStatusHandler::handleDspParam(CStdMsg& msg)
{
    // Stored first, while the message still belongs to this handler, then the same message is
    // passed on.
    storeMsgValue(msg);
    CoreOutbox.sendToPavoCore(msg);
}

namespace
{
CCopyCoreSettingsResponseHandler CopyCoreSettingsResponseHandler;
CCopyDataTablesResponseHandler CopyDataTablesResponseHandler;
CHeadphoneJackStatusHandler HeadphoneJackStatusHandler;
}  // namespace
}  // namespace Qor_Engine
