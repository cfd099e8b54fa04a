#include "NoiseLocController/NoiseLocController.h"

#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"
#include "threads/msgtrace/MsgTracingItf.h"
#include "threads/sockets/SocketPaths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Qor_Engine
{
CNoiseLocSocketPair::CNoiseLocSocketPair()
    : CtrlSocketPairBase(NOISELOC, SocketPath::FromZelDspToNoiseLocDeamon, SocketPath::FromNoiseLocDeamonToZelDsp),
      m_HandOverQueue(CThreadBaseData::getQueueName(NOISELOC), CThreadBaseData::queueSetup(NOISELOC).i32Depth)
{
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

void CNoiseLocSocketPair::onRunBegin()
{
    // The daemon may not be there yet: that is no failure worth a CRIT line.
    CStdMsg msg(CParams::NOISELOC_IDENTIFICATION_REQ, NOISELOC);
    msg.setUInt(0);
    msg.setSilentSendFailure();
    // The request is not repeated: without its answer the start-up resume
    // waits for the noise locator for good, which would look like a power
    // loss nobody resumed.
    if (send(msg) != 0)
        ZEL_LOG(WARNING, "noise-locator daemon not reached: the noise locator never reports ready, so no "
                         "measurement starts by itself after power-up (power-loss resume, switch file, daily "
                         "measurement, autorun)");
}

void CNoiseLocSocketPair::handleReception()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "CNoiseLocSocketPair socket (%s) receive error: %s %s", threadName(), ex.what(),
                hheapobj_t::excodeErrorText(ex.errorcode()));
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "CNoiseLocSocketPair (%s): DatatypeEx in receive() : %s", threadName(), ex.what());
        return;
    }
    route(msg);
}

void CNoiseLocSocketPair::route(CStdMsg& msg)
{
    if (msg.getParam() != CParams::NOISELOC_IDENTIFICATION_RESPONSE)
    {
        toHandOverQueue(msg);
        return;
    }
    CThreadCommBase* pCore = ThreadCommItf::getThreadCommBaseByXId(MFCORE);
    if (pCore == nullptr)
    {
        msg.freePayload();
        return;
    }
    // The core's queue logs and frees what it cannot take.
    pCore->send(msg);
}

void CNoiseLocSocketPair::toHandOverQueue(CStdMsg& msg)
{
    const uint64_t u64Timestamp = MsgTracingItf::GetTraceMsgTimeStamp();
    const hheapobj_t hCopy = MsgTracingItf::PreTraceMessagePEx(msg);
    const int iResult = m_HandOverQueue.send(msg);
    const int iErr = errno;
    const long lCount = m_HandOverQueue.getNumOfMsgs();
    MsgTracingItf::TraceMessagePEx(msg, NOISELOC, hCopy, iResult, lCount, u64Timestamp);
    if (iResult == 0)
    {
        msg.payloadForwarded();
        int32_t i32Max = m_i32MaxNumOfMsgs.load(std::memory_order_relaxed);
        while (lCount > i32Max &&
               !m_i32MaxNumOfMsgs.compare_exchange_weak(i32Max, static_cast<int32_t>(lCount), std::memory_order_relaxed))
        {
        }
        return;
    }
    msg.freePayload();
    m_u32LostMsgs.fetch_add(1, std::memory_order_relaxed);
    notifyMessageLost();
    ZEL_LOG(ERROR, "Failed to send msg %u (%s) to %s queue from %s : %s (#msgs: %li)", msg.id(),
            getMsgParamName(msg.id()), CThreadBaseData::getQueueName(NOISELOC), threadName(), std::strerror(iErr),
            lCount);
}
}  // namespace Qor_Engine
