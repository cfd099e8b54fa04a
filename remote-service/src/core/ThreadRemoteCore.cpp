/*
 * Announces the process to the MF core, then dispatches queued messages to handlers registered by
 * parameter id. Commands and requests go on to the weather thread and responses to the MF core,
 * each as a copy that names REMOTECORE as its sender. The handlers share one flag, set by a
 * recording start request and cleared by its response, which decides whether a data request is
 * marked on its way through.
 */
#include "core/ThreadRemoteCore.h"

#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "Payloads/WeatherRecords.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "ZelLog.h"
#include "links/AnswerSyncs.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
namespace
{
const char* sentOrFailed(int iResult)
{
    return iResult == 0 ? "Successfully sent" : "Failed to send";
}

// The dispatch loop frees the payload of the message it dispatched, so a
// forwarded message travels as a copy that owns a payload of its own. False
// (logged) when the payload heap has no buffer for the copy.
bool forwardableCopy(const CStdMsg& msg, CStdMsg& copy)
{
    if (copy.copy(msg))
        return true;
    ZEL_LOG(ERROR, "(REMOTECORE): no payload buffer to forward %s; message lost",
            CThreadBaseData::getParamName(msg.id()));
    return false;
}

int sendAs(CThreadCommBase* pTarget, CStdMsg& msg)
{
    // Replaces the sender the message came with, so the receiver sees this thread and not, for
    // example, REMCORSOCK.
    msg.setSource(REMOTECORE);
    return pTarget->send(msg);
}
}  // namespace

CThreadRemoteCore::CThreadRemoteCore() : CThreadQueueDispatch(REMOTECORE, QUEUE_DEPTH, PRIORITY)
{
    // Done in the constructor, so the table is complete before createThread can be called and the
    // first message already finds its handler.
    registerMessageHandlers();
}

CThreadRemoteCore::~CThreadRemoteCore()
{
    terminate();
}

void CThreadRemoteCore::registerMessageHandlers()
{
    registerFn(CParams::CORE_IS_STARTED, &CThreadRemoteCore::onCoreIsStarted);
    registerFn(CParams::SLM_KOLT_REC_WEATHER_START_REQ, &CThreadRemoteCore::onWeatherStartRequest);
    registerFn(CParams::SLM_KOLT_REC_WEATHER_START_RESP, &CThreadRemoteCore::onWeatherStartResponse);
    registerFn(CParams::SLM_KOLT_REC_WEATHER_DATA_REQ, &CThreadRemoteCore::onWeatherDataRequest);
    // These are forwarded as they are. The start and data requests have handlers of their own
    // above because they set or read the pending flag.
    for (CParams::Enum eId : {CParams::SLM_KOLT_REC_WEATHER_LOOP_CMD, CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_REQ,
                              CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_REQ,
                              CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_REQ,
                              CParams::KOLT_WEATHER_ACCESSORY_POST_INITIAL_SCAN_DREQ,
                              CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_REQ, CParams::WEATHER_DEBUG_CMD})
        registerFn(eId, &CThreadRemoteCore::forwardToWeather);
    // The start response is not in this list, because it must also clear the pending flag.
    for (CParams::Enum eId : {CParams::SLM_KOLT_REC_WEATHER_DATA_RESP, CParams::SLM_KOLT_REC_WEATHER_LOOP_RESP,
                              CParams::KOLT_WEATHER_SENSOR_CONN_STATUS_RESP,
                              CParams::KOLT_WEATHER_SENSOR_INITIAL_SCAN_RESP,
                              CParams::KOLT_WEATHER_SENSOR_ACCESSORY_SCAN_RESP,
                              CParams::KOLT_ACCESSORY_WEATHER_MEAS_OPEN_RESP})
        registerFn(eId, &CThreadRemoteCore::forwardToMfCore);
}

void CThreadRemoteCore::_run()
{
    // The announcement goes out before the first queued message is handled, so a CORE_IS_STARTED
    // already waiting is answered after it.
    sendInitialRemStartedToMfCore();
    dispatchUntilTerminated();
}

void CThreadRemoteCore::sendInitialRemStartedToMfCore()
{
    ZEL_LOG(INFO, "Attempt to send REMOTE_HAS_STARTED to MF core");
    CStdMsg msg(CParams::REMOTE_HAS_STARTED, REMOTECORE, 0u);
    // ZelNonTA may start later; its CORE_IS_STARTED then asks again.
    msg.setSilentSendFailure();
    const int iResult = sendToMfCore(msg);
    ZEL_LOG(INFO, "%s REMOTE_HAS_STARTED to MF core", sentOrFailed(iResult));
}

int CThreadRemoteCore::sendToMfCore(CStdMsg& msg)
{
    return sendAs(ICommQSMfCore(), msg);
}

int CThreadRemoteCore::sendToWeather(CStdMsg& msg)
{
    return sendAs(ICommQSWeather(), msg);
}

int CThreadRemoteCore::sendToRecording(CStdMsg& msg)
{
    return sendAs(ICommQSRecording(), msg);
}

unsigned CThreadRemoteCore::onCoreIsStarted(const CStdMsg& /*msg*/)
{
    ZEL_LOG(INFO, "CORE_IS_STARTED received from MF core (REMCORSOCK) - respond now with REMOTE_HAS_STARTED");
    // A ZelNonTA that starts (again) answers nothing that its earlier run was
    // asked.
    koltsync.forgetOverdueAnswers();
    // Not marked silent, unlike the announcement: the other side has just spoken, so a failed send
    // is a real loss and is logged as one.
    CStdMsg answer(CParams::REMOTE_HAS_STARTED, REMOTECORE, 0u);
    const int iResult = sendToMfCore(answer);
    ZEL_LOG(INFO, "Responce: %s REMOTE_HAS_STARTED to MF core", sentOrFailed(iResult));
    return 0;
}

unsigned CThreadRemoteCore::onWeatherStartRequest(const CStdMsg& msg)
{
    // Messages are handled one at a time in this thread, so a data request dispatched after this
    // one sees the flag and is marked.
    m_bWeatherStartPending = true;
    return forwardToWeather(msg);
}

unsigned CThreadRemoteCore::onWeatherStartResponse(const CStdMsg& msg)
{
    // Cleared whatever value the response carries; data requests handled from now on pass
    // unmarked.
    m_bWeatherStartPending = false;
    return forwardToMfCore(msg);
}

unsigned CThreadRemoteCore::onWeatherDataRequest(const CStdMsg& msg)
{
    // The message is const and belongs to the dispatch loop, so the mark is written into the copy.
    CStdMsg request;
    if (!forwardableCopy(msg, request))
        return 0;
    if (m_bWeatherStartPending)
    {
        // The weather thread reads the mark as "this data request belongs to
        // the recording start still in progress".
        CKoltWeatherLoopSyncData::SData sync{};
        // The whole value is read, changed in one field and written back, which keeps the
        // transaction and sync ids. The bytes 04 03 02 01 02 00 00 00 become 04 03 02 01 02 00 01
        // 00.
        request.getValue64(&sync);
        sync.OpCode = CKoltWeatherSyncOpCode::OPCODE_1;
        request.setValue64ByRef(&sync);
    }
    // The result is dropped: a failed send is not reported to the dispatch loop and has already
    // freed the copy's payload.
    sendToWeather(request);
    return 0;
}

unsigned CThreadRemoteCore::forwardToWeather(const CStdMsg& msg)
{
    CStdMsg copy;
    if (forwardableCopy(msg, copy))
        sendToWeather(copy);
    return 0;
}

unsigned CThreadRemoteCore::forwardToMfCore(const CStdMsg& msg)
{
    CStdMsg copy;
    if (forwardableCopy(msg, copy))
        sendToMfCore(copy);
    return 0;
}
}  // namespace Qor_Engine
