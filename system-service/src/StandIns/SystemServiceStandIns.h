#pragma once
// STAND-INS for the parts of the system service that are not built yet: the
// file-explorer thread and the handlers of the parameters kept in step with
// the measurement program. Each does the least that start-up, the handshake
// and shutdown need, and its log lines say that it is a stand-in. Only the
// program's wiring (main.cpp) names them; when a real part lands, its
// stand-in goes.

#include "Core/CoreParamHandler.h"
#include "threads/ThreadQueueBase.h"

namespace Qor_Engine
{
// A queue thread that takes its messages and drops them, so that senders
// see a working queue.
class CQueueThreadStandIn final : public CThreadQueueBase
{
public:
    CQueueThreadStandIn(EThreadXID eId, int iQueueDepth, const char* pszWhat);
    ~CQueueThreadStandIn() override;

protected:
    void _run() override;

private:
    const char* m_pszWhat;
};

// The handler of one parameter that the measurement program owns: it is
// requested at start-up, and the value that comes back is kept in the
// parameter memory (where the member has a row).
class CKeptInStepHandlerStandIn final : public CCoreParamHandler
{
public:
    explicit CKeptInStepHandlerStandIn(CParams::Enum eId);
    bool registerObjectToDispatcher() override { return registerMyParam(m_eId); }
    void handleMfCoreParam(CStdMsg& msg) override;

private:
    CParams::Enum m_eId;
};
}  // namespace Qor_Engine
