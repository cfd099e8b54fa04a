/*
 * Hands each message received on the pair's socket to the recording thread's queue, logs a failed
 * reception without passing anything on, and gives the receiving socket file to the service user
 * at construction.
 */
#include "RemoteStreamController/RemoteStreamController.h"

#include "Core/ThreadAccessors.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

#include <cstdio>

namespace Qor_Engine
{
CRemoteStreamSocketPair::CRemoteStreamSocketPair(CThreadCommBase* pRecording)
    : CtrlSocketPairBase(REMSTREAM, SocketPath::FromRecordingToRemStream, SocketPath::FromRemStreamToRecording),
      m_pRecording(pRecording)
{
    // The remote service runs as the service user and posts into this file.
    giveSocketFileToServiceUser(rxPath(), threadName());
}

void CRemoteStreamSocketPair::sendToRecording(CStdMsg& msg)
{
    // Without a receiver from the constructor, the recording thread is looked up anew for each
    // message rather than stored.
    CThreadCommBase* pRecording = m_pRecording != nullptr ? m_pRecording : ICommQSRecording();
    if (pRecording->send(msg) == 0)
        return;
    // Reached after a failed send alone; on success the payload has gone to the receiver and must
    // not be freed here.
    msg.freePayload();
    ZEL_LOG(ERROR, "PavoCoreCtrlSocketPair: Failed to send message to Core");
    std::fprintf(stderr, "RootServiceController Sockect Pair: send to core: Failed to send message to Core\n");
}

void CRemoteStreamSocketPair::handleReception()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        std::fprintf(stderr, "RemoteStream socket (%s) receive error: %s\n", threadName(), ex.what());
        // The error code is turned into heap text just for a HEAPOBJ_ERROR cause; for other causes
        // the last field stays empty.
        ZEL_LOG(ERROR, "PavoCoreCtrl socket (%s) receive error: %s %s", threadName(), ex.what(),
                ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "");
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "PavoCoreCtrlSocketPair (%s): DatatypeEx in receive() : %s", threadName(), ex.what());
        return;
    }
    sendToRecording(msg);
}
}  // namespace Qor_Engine
