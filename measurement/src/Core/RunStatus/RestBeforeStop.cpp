/*
 * Lets main wait until the core thread has brought a running measurement to rest. bringToRest
 * clears g_bAtRest, posts the request and sleeps on g_Cond. On the core thread handleRequest
 * starts the silent stop, or leaves it pending behind one already active, and answer wakes main.
 */
#include "Core/RunStatus/RestBeforeStop.h"

#include "Core/RunStatus/SilentStop.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <condition_variable>
#include <mutex>

namespace Qor_Engine
{
namespace
{
std::mutex g_Mutex;
std::condition_variable g_Cond;
bool g_bAtRest = false;
// Core thread only: a request waits for another silent stop to finish.
bool g_bPending = false;

void answer()
{
    {
        std::lock_guard lock(g_Mutex);
        g_bAtRest = true;
    }
    g_Cond.notify_all();
}

void startSilentStop()
{
    g_bPending = false;
    SilentStop.start(&answer, CSilentStop::CIC_NO_AUTO_MEAS);
}
}  // namespace

bool CRestBeforeStop::bringToRest(std::chrono::milliseconds timeout)
{
    {
        std::lock_guard lock(g_Mutex);
        // Cleared before the send, because the core thread may answer before the wait begins;
        // clearing it later would lose that answer and run into the timeout.
        g_bAtRest = false;
    }
    // From main, which heads every thread table.
    CStdMsg msg(CORE_REST_BEFORE_STOP, static_cast<EThreadXID>(0));
    if (ICommQSCore()->send(msg) < 0)
        return false;
    std::unique_lock lock(g_Mutex);
    return g_Cond.wait_for(lock, timeout, [] { return g_bAtRest; });
}

void CRestBeforeStop::handleRequest()
{
    ZEL_LOG(INFO, "Stop requested: the measurement is brought to rest first");
    if (SilentStop.isActive())
    {
        g_bPending = true;
        return;
    }
    startSilentStop();
}

void CRestBeforeStop::onSilentStopAdvanced()
{
    if (g_bPending && !SilentStop.isActive())
        startSilentStop();
}
}  // namespace Qor_Engine
