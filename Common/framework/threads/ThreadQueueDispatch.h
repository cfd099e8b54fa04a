#pragma once
// A queue thread that hands each received message to the handler its thread
// registered for the message's parameter id: one table entry per
// CParams::Enum member, filled by the derived thread's constructor (before
// main) and only read afterwards, by the thread itself.
//
// A derived thread registers its member functions in its own
// registerMessageHandlers(), called from its constructor:
//
//     registerFn(CParams::MEAS_FUNCTION, &CThrdExample::onMeasFunction);  // unsigned (const CStdMsg&)
//     registerFn(CParams::RUN_STATUS, &CThrdExample::onRunStatus);        // unsigned ()
//
// and its _run() follows the pattern of every queue thread: register its
// timers, dispatchUntilTerminated(), then remove its timers and stop its
// helper threads.

#include "CParams.h"
#include "threads/ThreadQueueBase.h"

#include <array>
#include <concepts>
#include <cstdint>

namespace Qor_Engine
{
class CThreadQueueDispatch : public CThreadQueueBase
{
public:
    static constexpr unsigned DISPATCH_NO_HANDLER = 0xFFFFFFFF;

    // SCHED_RR, no processor core of its own.
    CThreadQueueDispatch(EThreadXID eId, int iQueueDepth, int32_t i32Priority);
    // i32Priority is the nice level under POLICY_OTHER.
    CThreadQueueDispatch(EThreadXID eId, int iQueueDepth, int32_t i32Priority, int32_t i32Policy,
                         EThreadCpuAssignment eCpu);

    // The registered handler's result, or DISPATCH_NO_HANDLER (one ERROR
    // line) when the id has none. Frees nothing: the run loop owns the
    // payload.
    unsigned dispatchMessage(const CStdMsg& msg);

protected:
    using PfnWithMsg = unsigned (CThreadQueueDispatch::*)(const CStdMsg&);
    using PfnWithoutArg = unsigned (CThreadQueueDispatch::*)();

    // A later registration of the same id replaces the earlier one; an id
    // beyond the table is ignored.
    template <class TThread>
        requires std::derived_from<TThread, CThreadQueueDispatch>
    void registerFn(CParams::Enum eId, unsigned (TThread::*pfnHandler)(const CStdMsg&))
    {
        registerWithMsg(eId, static_cast<PfnWithMsg>(pfnHandler));
    }
    template <class TThread>
        requires std::derived_from<TThread, CThreadQueueDispatch>
    void registerFn(CParams::Enum eId, unsigned (TThread::*pfnHandler)())
    {
        registerWithoutArg(eId, static_cast<PfnWithoutArg>(pfnHandler));
    }

    // Hidden, not overridden, by each derived thread's own.
    void registerMessageHandlers() {}

    // Receives from the thread's queue (receiveNext, blocking) and dispatches
    // until TERMINATE_THREAD arrives, which is not dispatched. The payload of
    // every message is freed after its dispatch, whether a handler took it or
    // not. pszReceiveError: as receiveNext's.
    void dispatchUntilTerminated(const char* pszReceiveError = nullptr);

private:
    enum EHandlerKind : uint32_t
    {
        HANDLER_NONE = 0,
        HANDLER_WITHOUT_ARG = 1,
        HANDLER_WITH_MSG = 2,
    };
    struct SHandlerEntry
    {
        EHandlerKind eKind = HANDLER_NONE;
        PfnWithoutArg pfnWithoutArg = nullptr;
        PfnWithMsg pfnWithMsg = nullptr;
    };

    void registerWithMsg(CParams::Enum eId, PfnWithMsg pfn);
    void registerWithoutArg(CParams::Enum eId, PfnWithoutArg pfn);

    std::array<SHandlerEntry, CParams::ENUM_N> m_aDispatchTable{};
};
}  // namespace Qor_Engine
