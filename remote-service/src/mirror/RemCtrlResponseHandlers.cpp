/*
 * Fills a table that maps message parameters to handlers, one for each kind of item or event. A
 * dispatched message reaches its handler, which unpacks the value as text, integer, float or a
 * packed 64-bit answer and passes it to the shared mirror or to the mirror's links. The handler
 * returns the result as unsigned and sets bComplete, true where a query may be waiting and false
 * for news that answers none. Handlers for mirrored items set the flag before anything can fail,
 * so a refused value still ends the wait.
 */
#include "mirror/RemCtrlResponseHandlers.h"

#include "Payloads/RemoteStreaming.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "mirror/MirrorData.h"
#include "threads/ThreadBaseData.h"

#include <cstring>
#include <ctime>

namespace Qor_Engine
{
namespace
{
// The same bit pattern that asResult makes of a setter's -1, so a caller sees a missing payload
// and a refused value alike.
constexpr unsigned kNoPayload = static_cast<unsigned>(-1);
// "File I/O: Error while writing data to file".
constexpr uint32_t kFileWriteError = 587;

// The text of a message's payload: at most the mirror's text length, and
// never beyond the payload, which need not hold a terminating zero.
bool payloadText(const CStdMsg& msg, const char*& pText, std::size_t& length)
{
    if (!msg.hasPayload()) {
        return false;
    }
    // The text is not copied: pText points into the message's payload, so it must be used before
    // that payload is freed.
    const hheapobj_t hPayload = msg.hheapobj();
    pText = static_cast<const char*>(hPayload.dataptr());
    if (pText == nullptr) {
        return false;
    }
    const std::size_t size = hPayload.getAllocatedSize();
    length = strnlen(pText, size < CMirrorData::MAX_TEXT_LENGTH ? size : CMirrorData::MAX_TEXT_LENGTH);
    return true;
}

// The mirror's setters report refusal as -1, which becomes the largest unsigned value here; 0
// stays 0.
unsigned asResult(int iResult)
{
    return static_cast<unsigned>(iResult);
}
}  // namespace

// The mirror is held by reference and must outlive this object.
CRemCtrlResponseHandlers::CRemCtrlResponseHandlers(CMirrorData& mirror) : m_Mirror(mirror)
{
    initialSetup();
}

void CRemCtrlResponseHandlers::initialSetup()
{
    CResponseHandlerBase::initialSetup();
    // Both loops rely on consecutive enumerators. One handler serves the whole range, because the
    // message's parameter goes along and tells the mirror which slot is meant.
    for (uint32_t u = CParams::SLM_GLIDLEQ_1; u <= CParams::SLM_GLIDLEQ_4; ++u) {
        registerFn(static_cast<CParams::Enum>(u), &CRemCtrlResponseHandlers::remctrlGlidingTime);
    }
    for (uint32_t u = CParams::SLM_PERCENTILE_1; u <= CParams::SLM_PERCENTILE_7; ++u) {
        registerFn(static_cast<CParams::Enum>(u), &CRemCtrlResponseHandlers::remctrlPercentile);
    }
    registerFn(CParams::FW_VERSION, &CRemCtrlResponseHandlers::remctrlFirmwareVersion);
    registerFn(CParams::SERIAL_NO_STRING, &CRemCtrlResponseHandlers::remctrlSerialNumber);
    registerFn(CParams::PROGRAM_LOST, &CRemCtrlResponseHandlers::remctrlProgramLost);
    registerFn(CParams::TIME_ZONE_SET_SUCCESS, &CRemCtrlResponseHandlers::remctrlTimeZoneSetSuccess);
    registerFn(CParams::SLM_SPECTRUM_HOLD_TIME, &CRemCtrlResponseHandlers::remctrlSpectrumHoldTime);
    registerFn(CParams::MEAS_FUNCTION, &CRemCtrlResponseHandlers::remctrlMeasFunction);
    registerFn(CParams::CORE_IS_STARTED, &CRemCtrlResponseHandlers::remctrlCoreIsStarted);
    registerFn(CParams::REMOTE_SET_RESPONSE, &CRemCtrlResponseHandlers::remctrlSetResponse);
}

unsigned CRemCtrlResponseHandlers::remctrlFirmwareVersion(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                          bool& bComplete)
{
    bComplete = true;
    const char* pText = nullptr;
    std::size_t length = 0;
    // bComplete is already true here, so an answer without text fails at once instead of leaving
    // the query to its time-out.
    if (!payloadText(msg, pText, length)) {
        return kNoPayload;
    }
    return asResult(m_Mirror.setProductVersion(msg.getParam(), pText, length));
}

unsigned CRemCtrlResponseHandlers::remctrlSerialNumber(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                       bool& bComplete)
{
    bComplete = true;
    const char* pText = nullptr;
    std::size_t length = 0;
    if (!payloadText(msg, pText, length)) {
        return kNoPayload;
    }
    return asResult(m_Mirror.setProductSerialNumber(msg.getParam(), pText, length));
}

unsigned CRemCtrlResponseHandlers::remctrlProgramLost(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    bComplete = true;
    // The receiving thread goes along because the mirror may have to tell the stream core, not
    // just store the state.
    return asResult(m_Mirror.setProgramLostState(msg.getParam(), msg.getUInt(), eReceiver));
}

unsigned CRemCtrlResponseHandlers::remctrlTimeZoneSetSuccess(const CStdMsg& /*msg*/, EThreadXID /*eReceiver*/,
                                                             bool& bComplete)
{
    // This is news and no answer, so a query that happens to be waiting must not be woken by it.
    bComplete = false;
    ZEL_LOG(INFO, "RemoteResponse: Time Zone information received from MF Core");
    // The local times of the replies follow the zone that was just set.
    ::tzset();
    return 0;
}

unsigned CRemCtrlResponseHandlers::remctrlGlidingTime(const CStdMsg& msg, EThreadXID /*eReceiver*/, bool& bComplete)
{
    bComplete = true;
    return asResult(m_Mirror.setGlidingEqTime(msg.getParam(), msg.getUInt()));
}

unsigned CRemCtrlResponseHandlers::remctrlPercentile(const CStdMsg& msg, EThreadXID /*eReceiver*/, bool& bComplete)
{
    bComplete = true;
    // The mirror takes 0 to 100. For 120 it returns -1 and leaves the item's update bit unset, so
    // the query ends but the mirror does not become valid.
    return asResult(m_Mirror.setPercentileValue(msg.getParam(), msg.getFloat()));
}

unsigned CRemCtrlResponseHandlers::remctrlSpectrumHoldTime(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                           bool& bComplete)
{
    bComplete = true;
    return asResult(m_Mirror.setSpectrumHoldTime(msg.getParam(), msg.getUInt()));
}

unsigned CRemCtrlResponseHandlers::remctrlMeasFunction(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                       bool& bComplete)
{
    bComplete = true;
    const int iResult = m_Mirror.setMeasFunction(msg.getParam(), msg.getUInt());
    // Called after the setter, so that whoever reacts to it finds the new function already stored.
    m_Mirror.links().measFunctionMirrored();
    return asResult(iResult);
}

unsigned CRemCtrlResponseHandlers::remctrlCoreIsStarted(const CStdMsg& /*msg*/, EThreadXID eReceiver,
                                                        bool& bComplete)
{
    bComplete = false;
    // ZelNonTA (re)started: everything mirrored may have changed.
    CStdMsg sync(CParams::KOLT_MIRROR_DATA_SYNC, eReceiver);
    // The synchronisation is handed over and not run here: its queries wait for answers that this
    // socket's thread has to receive, so it would block itself.
    m_Mirror.links().sendToControlWorker(sync);
    return 0;
}

unsigned CRemCtrlResponseHandlers::remctrlSetResponse(const CStdMsg& msg, EThreadXID /*eReceiver*/,
                                                      bool& bComplete)
{
    bComplete = true;
    // No command waits on this socket for a set: an answer with an error is
    // ZelNonTA's news of a failure of its own, which the client finds in its
    // error queue. The medium's is a measurement ended because the card took
    // no more data.
    CRemoteSetResponse::SData answer{};
    // The 64-bit value carries the parameter in its low half and the error in its high half.
    msg.getValue64(&answer);
    if (answer.Error == CRemoteResponseError::OK) {
        return 0;
    }
    // The parameter decides first: CURRENT_STORAGE_INFO with REQUEST_FORBIDDEN gives 587, whatever
    // the translation would say. RUN_STATUS with INTERNAL_MEMORY_ERROR goes through the
    // translation and gives 1006.
    const uint32_t u32Number = answer.Param == CParams::CURRENT_STORAGE_INFO
                                   ? kFileWriteError
                                   : translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error);
    ZEL_LOG(WARNING, "RemoteResponse: the measurement program reports error %u without a command", u32Number);
    m_Mirror.links().queueError(u32Number);
    return 0;
}
}  // namespace Qor_Engine
