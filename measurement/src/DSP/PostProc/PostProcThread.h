#pragma once
// The post-processing thread (POSTPROC, queue "qorQueuePostProc"): evaluates
// what needs more time than one audio block allows. Each pass of its loop
// takes at most one message without waiting and dispatches it, runs the
// reverberation-time evaluation and the calculation-server controller, then
// sleeps 40 ms; a burst of messages is so worked off at 25 a second while
// the evaluation keeps its pace.
//
// The signal-processing thread hands its reverberation-time analyser over
// by storing its address here once its level computation is built. The
// thread waits up to 2 s for it before it serves its queue; an analyser that
// comes later still gets its evaluation then, and until it comes everything
// else is served as usual.

#include "DSP/PostProc/CalcServerLink.h"
#include "threads/ParamDispatchTable.h"
#include "threads/ThreadQueueBase.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace Qor_Engine
{
class CRT60;
class CRT60_TimeResult;

class CThreadPostProcedures : public CThreadQueueBase
{
public:
    static constexpr int QUEUE_DEPTH = 75;
    static constexpr int32_t PRIORITY = 3;

    struct STimings
    {
        std::chrono::milliseconds analyserWait{2000};
        std::chrono::milliseconds analyserPoll{10};
        std::chrono::milliseconds pass{40};
    };

    explicit CThreadPostProcedures(CCalcServerLink& calcServer);
    ~CThreadPostProcedures() override;

    // The signal-processing thread, once: where its analyser is.
    void SetRT60(CRT60* pRT60) { m_pRT60.store(pRT60, std::memory_order_release); }
    CRT60* GetRT60() const { return m_pRT60.load(std::memory_order_acquire); }
    // The evaluation, once the analyser has come; for this thread.
    CRT60_TimeResult* GetRT60TimeResult() const { return m_pRT60TimeResult.get(); }

    // Every post-processing handler claims its parameters in this thread's table.
    void initDispatchTable();
    // One pass without its sleep: false when TERMINATE_THREAD came.
    bool RunPass();
    // Before start: shorter waits for tests.
    void SetTimings(const STimings& timings) { m_Timings = timings; }

    CParamDispatchTable& GetDispatchTable() { return m_DispatchTable; }
    // The dispatch table and the calculation server of the thread whose
    // table was filled last; the program's thread otherwise. For the handlers.
    static CParamDispatchTable& DispatchTable();
    static CCalcServerLink* CalcServer();

protected:
    void _run() override;

private:
    void dispatch(CStdMsg& msg);
    void createTimeResultOnce();
    void reportException(const char* pszWhere, const char* pszWhat);

    CParamDispatchTable m_DispatchTable;
    std::unique_ptr<CRT60_TimeResult> m_pRT60TimeResult;
    std::atomic<CRT60*> m_pRT60{nullptr};
    CCalcServerLink& m_CalcServer;
    STimings m_Timings;
};
}  // namespace Qor_Engine
