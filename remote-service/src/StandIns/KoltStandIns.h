#pragma once
// STAND-INS for the parts of Kolt that are not built yet: the stream servers
// and stream core, the recording-stream socket, the configuration sockets,
// the weather thread, the answer handlers of the data socket, and message
// tracing. Each does the least that start-up, shutdown and the links to
// ZelNonTA need, and its log lines say that it is a stand-in. When a real part
// lands, its stand-in goes.

#include "threads/MsgQueue.h"
#include "threads/ThreadBase.h"
#include "threads/ThreadQueueBase.h"

#include <cstdint>

namespace Qor_Engine
{
// A controller that owns no thread yet.
class CControllerStandIn : public CThreadCtrlBase
{
public:
    explicit CControllerStandIn(const char* pszWhat) : m_pszWhat(pszWhat) {}
    int createThread() override { return 0; }
    void start() override;
    int terminate() override { return 0; }
    const char* what() const { return m_pszWhat; }

private:
    const char* m_pszWhat;
};

// The configuration sockets to ZelNonTA and PavoCore.
class CConfigSocketsStandIn : public CControllerStandIn
{
public:
    CConfigSocketsStandIn() : CControllerStandIn("configuration sockets (MFCONFIG, PAVOCONFIG, PAVOCSETUP)") {}
    // The message is lost (logged, payload freed): -1.
    virtual int sendSetupMsgToPavoCore(CStdMsg& msg);
};

// A thread id whose receiver is not built: every message is lost, reported
// like any lost message.
class CReceiverStandIn final : public CThreadCommBase, public CLostMessagesMarker
{
public:
    explicit CReceiverStandIn(EThreadXID eId) : CThreadCommBase(eId, 0, POLICY_OTHER) {}
    int send(CStdMsg& msg) override;

protected:
    void _run() override {}
};

// A queue thread that takes its messages and drops them, so that senders
// see a working queue (the stream core, the weather thread, the control
// worker).
class CQueueThreadStandIn final : public CThreadQueueBase
{
public:
    CQueueThreadStandIn(EThreadXID eId, int iQueueDepth) : CThreadQueueBase(eId, iQueueDepth, 3) {}

protected:
    void _run() override;
};

// The answer handlers of the data socket: a set's result code becomes the
// command's error number; nothing else has a handler yet.
class CRemoteResponseHandlersStandIn
{
public:
    // The error number; bComplete tells whether the waiting command is done.
    unsigned dispatchMessage(const CStdMsg& msg, EThreadXID eReceiver, bool& bComplete);
    // An answer that belongs to no command: ZelNonTA's acknowledgement of the
    // start-up announcement.
    static bool answersNoCommand(const CStdMsg& msg);
    // 0 for OK, else 1000 plus the code's wire id; 751 when it has none.
    static unsigned translateRemSetRespErrorToAsciiRemoteErrorCode(uint32_t u32Code);
};

}  // namespace Qor_Engine
