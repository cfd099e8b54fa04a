/*
 * Carries messages between a program's core thread and the remote service over a pair of Unix
 * datagram sockets. Outgoing messages pass from send() through the base class, which builds the
 * datagram and calls the id conversions; incoming ones pass from handleReception() through
 * receiveBase() and deliver() to the core thread's queue. ARCMemIdSocketPair replaces just the
 * conversions, so both classes share the same transfer and failure handling. The socket and data
 * type exceptions of a transfer end here as a log line and a call of a hook.
 */
#include "threads/sockets/ARCSocketPair.h"

#include "Payloads/RemoteStreaming.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "threads/ThreadCommItf.h"
#include "threads/sockets/SocketFileOwner.h"

#include <cerrno>
#include <cstring>

namespace Qor_Engine
{
namespace
{
// A value the remote service leaves undefined travels as it is.
constexpr uint32_t UNDEFINED_MARKER = 0x7FFFFFFF;

// Only a 4-byte value can be the marker; larger payloads are converted even if they begin with the
// same bytes.
bool isUndefinedMarker(const void* pData, unsigned u32Size)
{
    if (u32Size != sizeof(uint32_t))
        return false;
    uint32_t u32 = 0;
    std::memcpy(&u32, pData, sizeof(u32));
    return u32 == UNDEFINED_MARKER;
}

uint32_t loadWord(const void* pData)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, pData, sizeof(u32));
    return u32;
}

void storeWord(void* pData, uint32_t u32)
{
    std::memcpy(pData, &u32, sizeof(u32));
}
}  // namespace

// The base constructor calls waitForRoom(), which clears m_bNonBlockingSend, so the flag has to be
// set in the body, after it. sendBase() then passes MSG_DONTWAIT, and a full socket fails at once.
ARCSocketPair::ARCSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath, EThreadXID eCoreXid)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath), m_eCoreXid(eCoreXid)
{
    // The remote service may stop reading; the sender's thread must not wait.
    m_bNonBlockingSend = true;
    giveSocketFileToServiceUser(rxPath(), threadName());
}

// The members of a derived class are already gone when this runs. A hook that uses such members
// needs the thread stopped earlier, in the derived destructor.
ARCSocketPair::~ARCSocketPair()
{
    // The receiving thread uses this pair's members.
    cancel(true);
}

int ARCSocketPair::send(CStdMsg& msg)
{
    int iResult = -1;
    // Keeps this value after a successful send too, so onSendDone() has to look at bSent before it
    // reads the failure.
    EFailure eFailure = OTHER_FAILURE;
    try
    {
        sendBase(msg);
        iResult = 0;
    }
    catch (const udpsocket_exception& ex)
    {
        eFailure = SOCKET_FAILURE;
        ZEL_LOG(ERROR, "Send to ARC socket (%s) error: %s", threadName(), ex.what());
    }
    catch (const CDataTypeException& ex)
    {
        eFailure = DATATYPE_FAILURE;
        ZEL_LOG(ERROR, "DatatypeException in send to ARC socket (%s) : %s", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to ARC socket (%s)", threadName());
    }
    // Must come before freePayload(), as the hook may still read the payload.
    onSendDone(msg, iResult == 0, eFailure);
    msg.freePayload();
    return iResult;
}

void ARCSocketPair::handleReception()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        // Only HEAPOBJ_ERROR carries a heap error code. Other causes use the number differently;
        // UNEXPECTED_SIZE, for example, is raised with the received length.
        ZEL_LOG(ERROR, "ARC socket (%s) receive error: %s %s", threadName(), ex.what(),
                ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "");
        msg.freePayload();
        onReceiveFailed(msg, SOCKET_FAILURE);
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "ARCSocketPair (%s): DatatypeEx in receive() : %s", threadName(), ex.what());
        msg.freePayload();
        onReceiveFailed(msg, DATATYPE_FAILURE);
        return;
    }
    // Outside the try block, so that an exception from a hook is not reported as a failed
    // reception.
    deliver(msg);
}

void ARCSocketPair::sendToCoreThread(CStdMsg& msg)
{
    CThreadCommBase* pCore = ThreadCommItf::getThreadCommBaseByXId(m_eCoreXid);
    if (pCore != nullptr && pCore->send(msg) == 0)
        return;
    // Saved first, since freeing the payload and logging may change errno.
    const int iErr = errno;
    msg.freePayload();
    ZEL_LOG(ERROR, "ARC socket pair : Failed to send message to Core (%d)", iErr);
}

// translateAndSend() asks hasIdOnWire() first, which admits members below RMBR_N only, so a member
// without a memory id is refused before it gets here.
unsigned ARCMemIdSocketPair::convertParamToId(CParams::Enum eId)
{
    return CParams::getMemIdFromEnum(eId);
}

// receiveBase() calls this before it sets up the message. For an id that is refused here,
// onReceiveFailed() therefore gets a message without its parameter.
CParams::Enum ARCMemIdSocketPair::convertIdToParam(unsigned u32MemId)
{
    return CParams::getEnumFromMemId(u32MemId);
}

void ARCMemIdSocketPair::convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                                 unsigned u32Size)
{
    // Comes before the look-ups: as a PARAM_REQUEST, 0x7FFFFFFF would be taken for a member far
    // above 328 and refused.
    if (isUndefinedMarker(pData, u32Size))
        return;
    if (eId == CParams::PARAM_REQUEST && u32Size == sizeof(uint32_t))
    {
        storeWord(pData, CParams::getMemIdFromEnum(loadWord(pData)));
        return;
    }
    if (eId == CParams::REMOTE_SET_RESPONSE && u32Size == sizeof(CRemoteSetResponse::SData))
    {
        // Works on an aligned local copy and writes it back. pData points into the datagram being
        // built, so the sender's own payload keeps its member numbers and can be sent again.
        CRemoteSetResponse::SData answer{};
        std::memcpy(&answer, pData, sizeof(answer));
        answer.Param = CParams::getMemIdFromEnum(answer.Param);
        answer.Error = RemoteResponseError.getIdFromEnum(answer.Error);
        std::memcpy(pData, &answer, sizeof(answer));
        return;
    }
    CtrlSocketPairBase::convertPayloadParamToId(eId, pType, pData, u32Size);
}

// The reverse of convertPayloadParamToId(); both must treat the same parameters and sizes
// specially. It changes the receive buffer in place, before receiveBase() copies the data into the
// message.
void ARCMemIdSocketPair::convertPayloadIdToParam(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                                 unsigned u32Size)
{
    if (isUndefinedMarker(pData, u32Size))
        return;
    if (eId == CParams::PARAM_REQUEST && u32Size == sizeof(uint32_t))
    {
        storeWord(pData, CParams::getEnumFromMemId(loadWord(pData)));
        return;
    }
    if (eId == CParams::REMOTE_SET_RESPONSE && u32Size == sizeof(CRemoteSetResponse::SData))
    {
        CRemoteSetResponse::SData answer{};
        std::memcpy(&answer, pData, sizeof(answer));
        answer.Param = CParams::getEnumFromMemId(answer.Param);
        answer.Error = RemoteResponseError.getEnumFromId(answer.Error);
        std::memcpy(pData, &answer, sizeof(answer));
        return;
    }
    CtrlSocketPairBase::convertPayloadIdToParam(eId, pType, pData, u32Size);
}
}  // namespace Qor_Engine
