/*
 * Carries messages between the post-processing thread and the calculation server over a pair of
 * datagram sockets. Outgoing messages pass a sending switch and incoming ones for the core a
 * forwarding switch; both start off, so messages are dropped until someone turns them on. A polled
 * datagram is built into a message and queued to the home thread rather than handled on the spot.
 * Socket and data type errors end in the log here.
 */
#include "DSP/PostProc/DotNetSvr/DotNetSvrSocketPair.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "DataTypeBase.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadCommItf.h"

#include <fstream>
#include <sys/socket.h>
#include <unistd.h>

namespace Qor_Engine
{
CDotNetSvrSocketPair::CDotNetSvrSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath)
{
    // Polled from the post-processing loop: a receive never waits.
    m_iRxFlags |= MSG_DONTWAIT;
    // The list is read once, at construction; a changed file takes effect only with a new pair.
    acceptSendersOnly(readAllowedUids());
}

std::vector<uint32_t> CDotNetSvrSocketPair::readAllowedUids()
{
    std::vector<uint32_t> au32Uids;
    std::ifstream in(RuntimeEnv::path(ALLOWED_UIDS_FILE));
    unsigned long ulUid = 0;
    // Reading stops at the first token that is not a number. 0xFFFFFFFF is skipped because it is
    // (uid_t)-1, "no user"; an entry of -1 wraps to the largest unsigned long and is skipped too.
    while (in >> ulUid)
        if (ulUid <= 0xFFFFFFFEul)
            au32Uids.push_back(static_cast<uint32_t>(ulUid));
    // Also reached when every entry was skipped, so the list is never empty.
    if (au32Uids.empty())
        au32Uids.push_back(static_cast<uint32_t>(::getuid()));
    return au32Uids;
}

void CDotNetSvrSocketPair::Send(const CStdMsg& msg)
{
    if (getState() != PAIR_READY)
        return;
    if (msg.getClient() == CLIENT_ID_NONE)
        ZEL_LOG(ERROR, "Send a message to DotNetSvr with undefined client ID: %s by %s", getMsgParamName(msg.id()),
                threadName());
    if (!m_bSendingEnabled.load())
    {
        ZEL_LOG(DEBUG, "blocked a message to DotNetSvr: %s by %s", getMsgParamName(msg.id()), threadName());
        return;
    }
    try
    {
        sendBase(msg);
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "Send to DotNetSvr socket (%s) error: %s", threadName(), ex.what());
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "DatatypeException in send to DotNetSvr socket (%s) : %s", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to DotNetSvr socket (%s)", threadName());
    }
}

int CDotNetSvrSocketPair::send(CStdMsg& msg)
{
    // The payload is freed even when blocked, so the caller must not use it after -1.
    if (!m_bSendingEnabled.load())
    {
        ZEL_LOG(DEBUG, "blocked a message to DotNetSvr: %s by %s", getMsgParamName(msg.id()), threadName());
        msg.freePayload();
        return -1;
    }
    return CtrlSocketPairBase::send(msg);
}

int CDotNetSvrSocketPair::receive(CStdMsg& msg)
{
    try
    {
        return receiveBase(msg) ? 1 : 0;
    }
    catch (const udpsocket_exception& ex)
    {
        // The error code is looked up as a heap code only when the heap was the cause.
        ZEL_LOG(ERROR, "DotNetSvr socket (%s) receive error: %s %s", threadName(), ex.what(),
                ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "");
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "UDPUnixSocketPair (%s): DatatypeException in receive() : %s", threadName(), ex.what());
    }
    return 0;
}

int CDotNetSvrSocketPair::Receive(CStdMsg& msg)
{
    return getState() == PAIR_READY ? receive(msg) : 0;
}

void CDotNetSvrSocketPair::handleReception()
{
    CStdMsg msg;
    if (receive(msg) == 0)
        return;
    CThreadCommBase* pHome = m_pHome != nullptr ? m_pHome : ThreadCommItf::getThreadCommBaseByXId(POSTPROC);
    if (pHome == nullptr)
    {
        // No queue takes the message over, so its payload would leak.
        msg.freePayload();
        return;
    }
    // The queue logs and frees what it cannot take.
    pHome->send(msg);
}

void CDotNetSvrSocketPair::sendToCore(CStdMsg& msg)
{
    if (!m_bForwardToCore.load())
    {
        msg.freePayload();
        return;
    }
    PostProcOutputs().sendToCore(msg);
}

void CDotNetSvrSocketPair::convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size)
{
    pType->convertFloatUndefToNan(pData, u32Size);
}
}  // namespace Qor_Engine
