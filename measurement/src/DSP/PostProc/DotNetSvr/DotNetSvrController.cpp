/*
 * Joins the socket pair and the state machine on the post-processing thread: a pass first polls
 * the socket, then steps the machine, whose messages leave through send() here.
 */
#include "DSP/PostProc/DotNetSvr/DotNetSvrController.h"

#include "DSP/PostProc/PostProcThread.h"
#include "ThreadIdsMeasurement.h"
#include "threads/StdMsg.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CDotNetSvrController::CDotNetSvrController()
    : m_pPair(std::make_unique<CDotNetSvrSocketPair>(POSTPROC, SocketPath::FromMFCorePostProcToDotNetServer,
                                                     SocketPath::FromDotNetServerToMFCorePostProc))
{
    m_pFsm = std::make_unique<CDotNetSvrControllerFSM>(*this);
}

CDotNetSvrController::~CDotNetSvrController()
{
    m_pPair->cancel(true);
    // The machine goes before the pair: its destructor still runs the current state's exit, and it
    // reaches the pair through this controller.
    m_pFsm.reset();
    m_pPair.reset();
}

void CDotNetSvrController::send(CStdMsg& msg)
{
    m_pPair->Send(msg);
    msg.freePayload();
}

void CDotNetSvrController::EnableLink()
{
    m_pPair->SetForwardToCoreEnabled(true);
    m_pPair->SetSendingEnabled(true);
}

void CDotNetSvrController::Run()
{
    // At most one datagram, never waiting.
    if (m_pPair->getState() == UDPUnixSocketPair::PAIR_READY)
        m_pPair->_exec();
    m_pFsm->Exec();
}

void CDotNetSvrController::HandleSetup(const CStdMsg& msg)
{
    // A set-up bearing the server's own client id does not cause a refresh.
    if (msg.getClient() != CDotNetSvrSocketPair::CLIENT_ID)
        m_pFsm->HandleEventNXRCalcSetup();
}

CDotNetSvrController* CDotNetSvrController::Active()
{
    return dynamic_cast<CDotNetSvrController*>(CThreadPostProcedures::CalcServer());
}
}  // namespace Qor_Engine
