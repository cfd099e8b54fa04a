/*
 * Runs the post-processing loop: each pass takes at most one message from the queue, hands it to
 * the handler registered for its id, then lets the reverberation evaluation and the calculation
 * server work. Before the loop the thread waits a limited time for the analyser, fills its
 * dispatch table from the list of handler objects and enables the server link. The handlers find
 * the table and the server link through a global pointer to the active thread, which is set when
 * the table is filled and cleared by the destructor.
 */
#include "DSP/PostProc/PostProcThread.h"

#include "DSP/PostProc/PostProcParamHandler.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "ftrace/FTraceLogger.h"
#include "threads/StdMsg.h"
#include "threads/ThreadCommItf.h"
#include "time/TimeStamp.h"

#include <exception>
#include <thread>

namespace Qor_Engine
{
namespace
{
// The thread whose table was filled last.
std::atomic<CThreadPostProcedures*> g_pActive{nullptr};

// Built at the first exception that is traced, so nothing is set up while the file switch stays
// off.
CFTraceLogger& traceLogger()
{
    static CFTraceLogger s_Logger;
    return s_Logger;
}
}  // namespace

CThreadPostProcedures::CThreadPostProcedures(CCalcServerLink& calcServer)
    : CThreadQueueBase(POSTPROC, QUEUE_DEPTH, PRIORITY, CPU_ASSIGN_CORE0), m_CalcServer(calcServer)
{
}

CThreadPostProcedures::~CThreadPostProcedures()
{
    CThreadPostProcedures* pSelf = this;
    // Clears the pointer only if it still names this object; a thread that filled its table later
    // stays active. The exchange overwrites its expected value on failure, hence the local copy.
    g_pActive.compare_exchange_strong(pSelf, nullptr);
}

CParamDispatchTable& CThreadPostProcedures::DispatchTable()
{
    CThreadPostProcedures* pActive = g_pActive.load();
    // Before any table is filled, the thread registered under POSTPROC is used; the cast gives
    // null if that is an object of another type.
    if (pActive == nullptr)
        pActive = dynamic_cast<CThreadPostProcedures*>(ThreadCommItf::getThreadCommBaseByXId(POSTPROC));
    if (pActive != nullptr)
        return pActive->m_DispatchTable;
    // A program without the thread: its handlers register nowhere that runs.
    static CParamDispatchTable s_Unused;
    return s_Unused;
}

CCalcServerLink* CThreadPostProcedures::CalcServer()
{
    CThreadPostProcedures* pActive = g_pActive.load();
    // No look-up by thread id here: until a table has been filled the result is null, and callers
    // have to check for it.
    return pActive != nullptr ? &pActive->m_CalcServer : nullptr;
}

void CThreadPostProcedures::initDispatchTable()
{
    // Has to come before the walk, since each handler claims its slots through DispatchTable(),
    // which follows this pointer. A handler whose claim fails is logged and the walk goes on with
    // the next.
    g_pActive.store(this);
    for (CPostProcParamHandler* p = CPostProcParamHandler::firstObj(); p != nullptr; p = p->nextObj())
    {
        if (p->registerObjectToDispatcher())
            continue;
        CZelLog::safe_printf("PID not Registered dispatch Table - Filename: %s, Line:%d, Function: %s \n", __FILE__,
                             __LINE__, "initDispatchTable");
        ZEL_LOG(CRIT, "PID not Registered in dispatch Table");
    }
}

void CThreadPostProcedures::createTimeResultOnce()
{
    // Called again on each pass, so an analyser that appears after the start is still picked up;
    // once created, the evaluation is kept.
    if (m_pRT60TimeResult == nullptr && GetRT60() != nullptr)
        m_pRT60TimeResult = std::make_unique<CRT60_TimeResult>(POSTPROC, GetRT60());
}

void CThreadPostProcedures::reportException(const char* pszWhere, const char* pszWhat)
{
    CZelLog::safe_printf("%s caught an exception: %s\n", pszWhere, pszWhat);
    ZEL_LOG(ERROR, "Unhandled exception in %s: %s", pszWhere, pszWhat);
    if (FileSwitchManager.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS))
        traceLogger().Log("%s caught an exception: %s", pszWhere, pszWhat);
}

void CThreadPostProcedures::dispatch(CStdMsg& msg)
{
    // The handler is called here, not through the table's own guard, so that
    // a failing handler is reported as this thread's and the loop goes on.
    try
    {
        // Ids from ENUM_N upwards have no slot in the table; such a message is dropped and only
        // its payload is freed.
        if (msg.id() < CParams::ENUM_N)
        {
            CParamHandlerBase* pHandler = m_DispatchTable.getObj(msg.getParam());
            if (pHandler != &ParamHandlerBaseObj)
                pHandler->handleParam(msg);
        }
    }
    catch (const std::exception& ex)
    {
        reportException("_run", ex.what());
    }
    catch (...)
    {
        CZelLog::safe_printf("Unhandled Exception in Message Handling \n");
    }
    // Also reached after an exception, as both catch blocks swallow it, so a failing handler
    // doesn't leak the payload.
    msg.freePayload();
}

bool CThreadPostProcedures::RunPass()
{
    createTimeResultOnce();
    CStdMsg msg;
    if (m_MsgQueue.receiveNB(msg) > 0)
    {
        // Ends the loop before the evaluation of this pass; messages still queued behind it are
        // not dispatched.
        if (msg.id() == TERMINATE_THREAD)
            return false;
        dispatch(msg);
    }
    try
    {
        // If this throws, the calculation server misses its turn in this pass, and both are called
        // again in the next.
        if (m_pRT60TimeResult != nullptr)
            m_pRT60TimeResult->Run();
        m_CalcServer.Run();
    }
    catch (const std::exception& ex)
    {
        reportException("_run", ex.what());
    }
    catch (...)
    {
        CZelLog::safe_printf("Unhandled Exception in m_RT60TimeResult->Run() \n");
    }
    return true;
}

void CThreadPostProcedures::_run()
{
    const uint64_t u64Start = CTimeStamp::GetUpTimeInUs();
    // The wait is set in milliseconds and compared with an uptime in microseconds: 500 ms become
    // 500000. This time comes straight from CTimeStamp, so clocks set through CPostProcClock don't
    // influence it.
    const auto u64WaitUs = static_cast<uint64_t>(m_Timings.analyserWait.count()) * 1000;
    while (GetRT60() == nullptr && CTimeStamp::GetUpTimeInUs() - u64Start <= u64WaitUs)
        std::this_thread::sleep_for(m_Timings.analyserPoll);  // resumes after a signal by itself
    if (GetRT60() == nullptr)
    {
        // The signal processing may still be waiting for the audio stack:
        // everything else is served now, and the evaluation starts when the
        // analyser comes.
        ZEL_LOG(CRIT, "CThreadPostProcedures m_pRT60 Initialization failed");
        ZEL_ASSERT(GetRT60() != nullptr);
    }
    createTimeResultOnce();
    // The table has to be full before the first pass, or early messages would find no handler and
    // be dropped.
    initDispatchTable();
    m_CalcServer.EnableLink();
    while (RunPass())
        std::this_thread::sleep_for(m_Timings.pass);
    // Destroys the evaluation in the thread that ran it, not later in the destructor.
    m_pRT60TimeResult.reset();
}
}  // namespace Qor_Engine
