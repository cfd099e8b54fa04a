#pragma once
// The link to the noise-locator daemon, a program outside the system that
// computes where a sound comes from. At its start the pair asks the daemon
// who it is; its answer goes to the core, and every result waits in the
// pair's own hand-over queue ("qorQueueNoiseLocToDsp") until the signal
// processing takes it, so that the block loop never reads a socket.

#include "threads/MsgQueue.h"
#include "threads/ThreadBase.h"
#include "threads/sockets/CtrlSocketPairBase.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CNoiseLocSocketPair final : public CtrlSocketPairBase
{
public:
    CNoiseLocSocketPair();
    ~CNoiseLocSocketPair() override { cancel(true); }

    // The queue the signal processing drains (never blocking).
    CMsgQueue& handOverQueue() { return m_HandOverQueue; }
    long getNumOfMsgQueueEntries() override { return m_HandOverQueue.getNumOfMsgs(); }
    // The queue's depth and fill; 0, or -1 when it cannot be read.
    using CtrlSocketPairBase::getQueueInfo;
    int getQueueInfo(long& lDepth, long& lCount) { return m_HandOverQueue.getMsgsInfo(lDepth, lCount); }
    // The thread statistics read it through the base: it overrides, so that
    // they do not get the base's -1.
    int getMaxNumOfMsgs() override { return m_i32MaxNumOfMsgs.load(std::memory_order_relaxed); }
    void resetMaxNumOfMsgs() override { m_i32MaxNumOfMsgs.store(0, std::memory_order_relaxed); }
    uint32_t getLostMsgsCnt() const { return m_u32LostMsgs.load(std::memory_order_relaxed); }
    void resetLostMsgsCnt() override { m_u32LostMsgs.store(0, std::memory_order_relaxed); }

    // A received message: the identification to the core, the rest into the
    // hand-over queue. Public for the tests of the routing.
    void route(CStdMsg& msg);

private:
    void onRunBegin() override;
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void toHandOverQueue(CStdMsg& msg);

    CMsgQueue m_HandOverQueue;
    std::atomic<int32_t> m_i32MaxNumOfMsgs{0};
    std::atomic<uint32_t> m_u32LostMsgs{0};
};

class CNoiseLocController final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    CNoiseLocSocketPair* pair() { return &m_Pair; }
    CMsgQueue& handOverQueue() { return m_Pair.handOverQueue(); }

private:
    CNoiseLocSocketPair m_Pair;
};
}  // namespace Qor_Engine
