#include "AsciiRemoteCtrl/AsciiRemoteController.h"

#include "Payloads/RemoteStreaming.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CArcDataSocketPair::CArcDataSocketPair()
    : ARCSocketPair(KOLT, SocketPath::FromMFCoreToKolt, SocketPath::FromKoltToMFCore, MFCORE)
{
}

void CArcDataSocketPair::deliver(CStdMsg& msg)
{
    const CParams::Enum eId = msg.getParam();
    m_AnswerSent.reset();
    sendToCoreThread(msg);
    // The remote service sends its next command only after this one's
    // answer; a core that is slow to answer must not let commands pile up.
    if (!m_AnswerSent.wait(ANSWER_WAIT_MS))
        ZEL_LOG(WARNING, "ARC socket pair: parameter %s did not respond within 1 second",
                eId < CParams::ENUM_N ? CParams::m_pi8ParamNameTable[eId] : "---");
}

void CArcDataSocketPair::onReceiveFailed(const CStdMsg& msg, EFailure eFailure)
{
    // The remote service waits for an answer to every command: a command
    // that could not be read is answered at once.
    answerWithError(msg.id(), eFailure == DATATYPE_FAILURE ? CRemoteResponseError::OUT_OF_RANGE
                                                           : CRemoteResponseError::INTERNAL_MEMORY_ERROR);
}

void CArcDataSocketPair::onSendDone(const CStdMsg& msg, bool bSent, EFailure eFailure)
{
    if (bSent || eFailure == SOCKET_FAILURE)
        m_AnswerSent.set();
    // An answer that cannot be converted still answers its command; an error
    // answer that fails the same way is not answered again.
    if (!bSent && eFailure == DATATYPE_FAILURE && msg.id() != CParams::REMOTE_SET_RESPONSE)
        answerWithError(msg.id(), CRemoteResponseError::OUT_OF_RANGE);
}

void CArcDataSocketPair::answerWithError(uint32_t u32Param, uint32_t u32Error)
{
    const CRemoteSetResponse::SData answer{u32Param, u32Error};
    CStdMsg msg(CParams::REMOTE_SET_RESPONSE, MFCORE);
    msg.setValue64ByRef(&answer);
    send(msg);
}

CAsciiRemoteController::CAsciiRemoteController()
    : m_ControlPair(KOLTCTL, SocketPath::FromMFCoreToKoltCtl, SocketPath::FromKoltCtlToMFCore, MFCORE),
      m_ConfigPair(KOLTCONFIG, SocketPath::FromMFCoreToKoltConfig, SocketPath::FromKoltConfigToMFCore, MFCORE)
{
}

CAsciiRemoteController::~CAsciiRemoteController()
{
    terminate();
}

int CAsciiRemoteController::createThread()
{
    const int iData = m_DataPair.createThread();
    const int iControl = m_ControlPair.createThread();
    const int iConfig = m_ConfigPair.createThread();
    return iData != 0 ? iData : (iControl != 0 ? iControl : iConfig);
}

void CAsciiRemoteController::start()
{
    m_ControlPair.start();
    m_DataPair.start();
    m_ConfigPair.start();
}

int CAsciiRemoteController::terminate()
{
    const int iData = m_DataPair.cancel(true);
    const int iControl = m_ControlPair.cancel(true);
    const int iConfig = m_ConfigPair.cancel(true);
    return iData != 0 ? iData : (iControl != 0 ? iControl : iConfig);
}
}  // namespace Qor_Engine
