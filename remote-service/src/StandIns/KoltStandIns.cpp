// STAND-INS: see KoltStandIns.h.

#include "StandIns/KoltStandIns.h"

#include "CParams.h"
#include "KoltThreadIds.h"
#include "KoltThreads.h"
#include "Payloads/RemoteStreaming.h"
#include "ProgramProfile.h"
#include "RuntimeEnv.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "links/AppClientSocket.h"
#include "threads/ThreadBaseData.h"

#include <cerrno>
#include <cstring>

namespace Qor_Engine
{
// Absorbs messages whose receivers have no implementation here. The two senders log the loss, free
// the payload and return -1, while the queue thread accepts messages and discards them until it is
// told to terminate. The response handlers turn a set's result into an error number and a
// completion flag.
void CControllerStandIn::start()
{
    ZEL_LOG(NOTICE, "%s: not built yet (stand-in)", m_pszWhat);
}

// The payload is freed even though the call fails, so a caller that gets -1 cannot simply send the
// same message again.
int CConfigSocketsStandIn::sendSetupMsgToPavoCore(CStdMsg& msg)
{
    ZEL_LOG(ERROR, "Configuration-setup socket to PavoCore not built yet (stand-in): %s lost",
            CThreadBaseData::getParamName(msg.id()));
    msg.freePayload();
    CLostMessagesMarker::notifyMessageLost();
    return -1;
}

int CReceiverStandIn::send(CStdMsg& msg)
{
    ZEL_LOG(ERROR, "Failed to send msg %u (%s) to %s: not built yet (stand-in)", msg.id(),
            CThreadBaseData::getParamName(msg.id()), threadName());
    msg.freePayload();
    notifyMessageLost();
    return -1;
}

void CQueueThreadStandIn::_run()
{
    CStdMsg msg;
    for (;;)
    {
        if (m_MsgQueue.receive(msg) < 0)
        {
            // A signal that interrupts the wait is no queue failure; any other error ends the
            // thread, and nothing drains the queue afterwards.
            if (errno == EINTR)
                continue;
            ZEL_LOG(ERROR, "(%s): receive from queue failed: %s", threadName(), std::strerror(errno));
            return;
        }
        if (msg.id() == TERMINATE_THREAD)
            break;
        ZEL_LOG(DEBUG, "(%s): not built yet (stand-in), %s dropped", threadName(),
                CThreadBaseData::getParamName(msg.id()));
        msg.freePayload();
    }
}

unsigned CRemoteResponseHandlersStandIn::translateRemSetRespErrorToAsciiRemoteErrorCode(uint32_t u32Code)
{
    if (u32Code == CRemoteResponseError::OK)
        return 0;
    try
    {
        // Wire id 7 gives 1007; wire id 0 gives 0, the same number as OK. A code the lookup
        // rejects by throwing becomes 751.
        const unsigned u32WireId = RemoteResponseError.getIdFromEnum(u32Code);
        return u32WireId == 0 ? 0 : 1000 + u32WireId;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "Exception in translateRemSetRespErrorToAsciiRemoteErrorCode: enum %u - %s", u32Code,
                ex.what());
        return 751;
    }
}

bool CRemoteResponseHandlersStandIn::answersNoCommand(const CStdMsg& msg)
{
    if (msg.getParam() != CParams::REMOTE_SET_RESPONSE)
        return false;
    CRemoteSetResponse::SData answer{};
    msg.getValue64(&answer);
    return answer.Param == CParams::REMOTE_HAS_STARTED;
}

unsigned CRemoteResponseHandlersStandIn::dispatchMessage(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete)
{
    // Cleared first, so that each early return leaves the command waiting: a returned 0 means
    // success only when bComplete is true.
    bComplete = false;
    if (answersNoCommand(msg))
        return 0;
    if (msg.getParam() == CParams::REMOTE_SET_RESPONSE || msg.getParam() == CParams::SENSOR_CAL_SWITCH_SET_RESPONSE)
    {
        CRemoteSetResponse::SData answer{};
        msg.getValue64(&answer);
        // A set that failed also completes the command; the error travels in the return value.
        bComplete = true;
        return translateRemSetRespErrorToAsciiRemoteErrorCode(answer.Error);
    }
    ZEL_LOG(ERROR, "%s: Failed to dispatch message from CORE - no handler registered for %u (stand-in)",
            CThreadBaseData::getThreadName(eReceiver), msg.id());
    return 0;
}

}  // namespace Qor_Engine
