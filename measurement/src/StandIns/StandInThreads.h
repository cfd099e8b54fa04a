#pragma once
// STAND-INS for the threads and socket pairs of the measurement program that
// are not built yet. Each keeps what main relies on -- the
// thread id, the queue with its depth, the scheduling, and create, start and
// terminate -- and nothing else:
// - a queue thread takes every message from its queue and drops it;
// - a link stands where a socket pair to another program will be: it has no
//   socket, so what is sent to it is dropped and reported as not delivered;
// - an event thread waits until it is cancelled.
// Delete each stand-in as the real thread replaces it.

#include "threads/MsgQueue.h"
#include "threads/ThreadQueueBase.h"
#include "ThreadIdsMeasurement.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace Qor_Engine::StandIn
{
// Tests watch what the program hands to links and controllers that do not
// exist yet. The observer runs on the sender's thread; while one is set, a
// message sent to a stand-in link counts as delivered.
using FObserver = std::function<void(EThreadXID eTo, const CStdMsg& msg)>;
void setObserver(FObserver fObserver);
// True when an observer took the message.
bool notifyObserver(EThreadXID eTo, const CStdMsg& msg);
}  // namespace Qor_Engine::StandIn

namespace Qor_Engine
{
// A queue thread of the thread table: queue depth, SCHED_RR priority and
// processor core come from the thread table (CThreadBaseData::queueSetup).
class CStandInQueueThread : public CThreadQueueBase
{
public:
    explicit CStandInQueueThread(EThreadXID eId);

protected:
    void _run() override;
    // Drops the message (payload freed) with a DEBUG line.
    virtual void handle(CStdMsg& msg);
};

// A socket-pair thread without its socket.
class CStandInLink : public CThreadCommBase
{
public:
    explicit CStandInLink(EThreadXID eId);

    // -1 (the message did not reach the peer) unless a test observer took it;
    // the payload is freed either way.
    int send(CStdMsg& msg) override;

protected:
    void _run() override;

private:
    std::atomic<bool> m_bDropLogged{false};
};

// A thread that waits for events (a plug, a jack, a console socket); its
// stand-in waits until it is cancelled.
class CStandInEventThread : public CThreadBase
{
public:
    // eId may be NO_THREAD_XID for a thread outside the thread table, which
    // then goes by pszName.
    CStandInEventThread(EThreadXID eId, int32_t i32Priority, int32_t i32Policy, const char* pszName = nullptr);
    const char* threadName() const override;

protected:
    void _run() override;

private:
    const char* m_pszName;
};

// A controller that owns up to three threads and creates, starts and
// terminates them in the orders its real counterpart uses.
class CStandInController : public CThreadCtrlBase
{
public:
    static constexpr std::size_t MAX_THREADS = 3;

    int createThread() override;
    void start() override;
    int terminate() override;

protected:
    CStandInController() = default;
    // Threads in creation order; the orders are indices into that list.
    void setThreads(std::initializer_list<CThreadBase*> threads, std::initializer_list<uint8_t> startOrder,
                    std::initializer_list<uint8_t> terminateOrder);
    CThreadBase* thread(std::size_t u32Index) const { return m_apThreads[u32Index]; }

private:
    std::array<CThreadBase*, MAX_THREADS> m_apThreads{};
    std::array<uint8_t, MAX_THREADS> m_au8StartOrder{};
    std::array<uint8_t, MAX_THREADS> m_au8TerminateOrder{};
    std::size_t m_u32Count = 0;
};

// A controller of one socket pair (software test, system service, weather
// sensor, remote stream, remote core, live data).
class CStandInLinkController : public CStandInController
{
public:
    explicit CStandInLinkController(EThreadXID eId);
    CStandInLink* link() { return &m_Link; }

private:
    CStandInLink m_Link;
};
}  // namespace Qor_Engine
