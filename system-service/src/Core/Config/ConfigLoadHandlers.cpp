/*
 * Routes configuration loads and run states between the control API, the file explorer, the
 * displays and the measurement program. A load request goes to the file explorer, and its response
 * is either passed on at once or held until the measurement runs. A held answer is only a flag and
 * a time in RunStatusHandler: a later run status sends a newly built answer or drops it as too
 * old, and a new load request drops it too. Names, errors and run states are kept in ParamData,
 * from which later requests are answered.
 */
#include "Core/Config/ConfigLoadHandlers.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupsOs.h"
#include "Core/Storage/StorageSelector.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/StorageExplorer.h"
#include "ZelLog.h"
#include "time/TimeStamp.h"

#include <cstring>

namespace Qor_Engine
{
// The handlers reach each other through these objects, but only from their message methods, so the
// order of construction does not matter.
CAsciiRemConfigLoadFromFileHandler AsciiRemConfigLoadFromFileHandler;
CConfigFromFileResponseHandler ConfigFromFileResponseHandler;
CAsciiRemConfigLoadResponseHandler AsciiRemConfigLoadResponseHandler;
CConfigLoadErrorHandler ConfigLoadErrorHandler;
CConfigLoadParserErrorTextHandler ConfigLoadParserErrorTextHandler;
CConfigLoadErrorPopupHandler ConfigLoadErrorPopupHandler;
CConfigLoadFinishedHandler ConfigLoadFinishedHandler;
CCurrentConfigNameHandler CurrentConfigNameHandler;
CSlmAutoRunHandler SlmAutoRunHandler;
CRunStatusHandler RunStatusHandler;

namespace
{
constexpr uint32_t kRunStatusRunning = 10;
constexpr uint32_t kRunStatusRecording = 11;
constexpr uint32_t kRunStatusPause = 13;

// Uptime does not jump when the time of day is set, so a clock change cannot make a held answer
// expire.
uint64_t monotonicMs()
{
    return CTimeStamp::GetUpTimeInMs();
}

// Returns the stored text in a new heap buffer. When the heap has none, dataptr() is null, and
// callers have to check it.
hheapobj_t storedText(CParams::Enum eId)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CString::SData));
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText != nullptr)
    {
        std::memset(pText, 0, sizeof(*pText));
        ParamData.getValue(eId, pText, sizeof(*pText));
        pText->String[sizeof(pText->String) - 1] = '\0';
    }
    return h;
}
}  // namespace

void CAsciiRemConfigLoadFromFileHandler::handleKoltParam(CStdMsg& msg)
{
    // Must come before the new request goes out: otherwise the next running state would answer the
    // new load with the old load's success.
    if (RunStatusHandler.isAnswerHeld())
        RunStatusHandler.dropHeldAnswer("a new configuration load from the control API");
    sendToFileExplorer(msg);
}

void CConfigFromFileResponseHandler::handleFileExplorerParam(CStdMsg& msg)
{
    // The error code is in the upper 32 bits, the parameter id in the lower ones.
    const uint32_t u32Code = static_cast<uint32_t>(msg.getUInt64() >> 32);
    // Holding makes sense only if a start is still to come: the load succeeded, auto run is on,
    // nothing runs yet and the storage is valid. In the other cases the response goes out now.
    const bool bHold = u32Code == 0 && ParamData.getUint32Value(CParams::SLM_AUTO_RUN) == 1 &&
                       !CRunStatusHandler::isRunning(ParamData.getUint32Value(CParams::RUN_STATUS)) &&
                       StorageSelector.isStorageValid();
    if (bHold)
    {
        // The message itself is not kept; handleMfCoreParam() builds the answer anew.
        RunStatusHandler.setSendRemoteResponseOnNextRunning();
        return;
    }
    sendToKoltSetup(msg);
}

void CAsciiRemConfigLoadResponseHandler::handleFileExplorerParam(CStdMsg& msg)
{
    const auto* pResponse =
        msg.hasPayload() ? static_cast<const CConfigLoadResponse::SData*>(msg.hheapobj().dataptr()) : nullptr;
    if (pResponse == nullptr)
        return;
    ParamData.setValue(CParams::CONFIG_LOAD_ERROR, pResponse->Response.Error);
    // The payload is read-only here, so the text is copied before its end is forced to a
    // terminator.
    CString::SData text = pResponse->ErrorText;
    text.String[sizeof(text.String) - 1] = '\0';
    ParamData.setValue(CParams::CONFIG_LOAD_PARSER_ERROR_TEXT, &text);
}

void CConfigLoadParserErrorTextHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = storedText(eId);
    if (h.dataptr() != nullptr)
        sendToUi(eId, h, u32Client);
}

void CConfigLoadErrorPopupHandler::handleFileExplorerParam(CStdMsg& msg)
{
    // Only 1 is a warning; any other value, 0 included, opens the error window.
    const CPopupWindow::Enum eWindow =
        msg.getUInt() == 1 ? CPopupWindow::CONFIG_LOAD_WARNING_RESPONSE : CPopupWindow::CONFIG_LOAD_ERROR_RESPONSE;
    PopupManager.openPopup(eWindow, &CConfigLoadErrorPopupHandler::onShown, &CConfigLoadErrorPopupHandler::onConfirmed,
                           *this);
}

void CCurrentConfigNameHandler::handleFileExplorerParam(CStdMsg& msg)
{
    // The displays get the name even when the heap has no buffer for the
    // measurement program's copy.
    CStdMsg copy;
    if (copy.copy(msg))
        sendToMfCore(copy);
    storeAndSendToAllUis(msg);
}

// The first character decides: an empty name or one starting with a space clears CONFIG_ACTIVE,
// any other sets it. The space for an empty name is written into the buffer being sent, so the
// stored name stays empty.
void CCurrentConfigNameHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    const hheapobj_t h = storedText(eId);
    auto* pText = static_cast<CString::SData*>(h.dataptr());
    if (pText == nullptr)
        return;
    if (pText->String[0] == '\0')
    {
        // The measurement program keeps no empty name: a virtual
        // configuration is named " ".
        pText->String[0] = ' ';
        CGlobalStateB::clearBit(CGlobalStateSetB::CONFIG_ACTIVE);
    }
    else if (pText->String[0] == ' ')
    {
        CGlobalStateB::clearBit(CGlobalStateSetB::CONFIG_ACTIVE);
    }
    else
    {
        CGlobalStateB::setBit(CGlobalStateSetB::CONFIG_ACTIVE);
    }
    CStdMsg msg = makeMsg(eId, h, u32Client);
    sendToMfCore(msg);
}

void CSlmAutoRunHandler::handleMfCoreParam(CStdMsg& msg)
{
    ParamData.storeParam(msg);
    sendToMfCore(msg);
}

CRunStatusHandler::CRunStatusHandler() : m_pfnClock(&monotonicMs)
{
    m_bMfCoreSync = true;
}

void CRunStatusHandler::setClock(ClockMs pfnClock)
{
    // Null brings back the default, so the pointer can be called without a check. Change the clock
    // only while no answer is held: the start time comes from the old clock, and the unsigned
    // difference could wrap.
    m_pfnClock = pfnClock != nullptr ? pfnClock : &monotonicMs;
}

bool CRunStatusHandler::isRunning(uint32_t u32Status)
{
    // A paused measurement counts as running, because it has started. 12 does not count.
    return u32Status == kRunStatusRunning || u32Status == kRunStatusRecording || u32Status == kRunStatusPause;
}

void CRunStatusHandler::setSendRemoteResponseOnNextRunning()
{
    // There is room for one answer; a second call while one is held just restarts its time.
    m_bSendRemoteResponseOnNextRunning = true;
    m_u64HeldSinceMs = m_pfnClock();
}

void CRunStatusHandler::dropHeldAnswer(const char* pszWhy)
{
    ZEL_LOG(WARNING, "held answer of a configuration load from the control API dropped: %s", pszWhy);
    m_bSendRemoteResponseOnNextRunning = false;
}

void CRunStatusHandler::handleMfCoreParam(CStdMsg& msg)
{
    // Read before the message is handed on for storing and sending.
    const uint32_t u32Status = msg.getUInt();
    storeAndSendToAllUis(msg);
    if (!m_bSendRemoteResponseOnNextRunning)
        return;
    // The remote service has given up on an answer held this long: sent
    // now, it would answer some later load.
    if (m_pfnClock() - m_u64HeldSinceMs > HELD_ANSWER_LIFETIME_MS)
    {
        // The age is checked only when a run status arrives, and before the status itself, so even
        // a running state drops an answer that is too old.
        dropHeldAnswer("the measurement did not start in time");
        return;
    }
    // Other states leave the answer held for the next status.
    if (!isRunning(u32Status))
        return;
    // Cleared first, so that one held answer is sent once, however many running states follow.
    m_bSendRemoteResponseOnNextRunning = false;
    CRemoteSetResponse::SData respdata{};
    respdata.Param = CParams::REMOTE_LOAD_CONFIG_FROM_FILE;
    respdata.Error = 0;
    CStdMsg answer(CParams::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE, OSCORE);
    answer.setUInt64(static_cast<uint64_t>(respdata.Param) | (static_cast<uint64_t>(respdata.Error) << 32));
    sendToKoltSetup(answer);
}
}  // namespace Qor_Engine
