#include "api/KoltMirrorLinks.h"

#include "KoltThreads.h"
#include "ZelLog.h"
#include "api/RemCmdApiHandlers.h"
#include "api/RemoteErrorQueue.h"
#include "links/AnswerSyncs.h"
#include "links/AppClientSocket.h"

namespace Qor_Engine
{
namespace
{
// The sockets to ZelNonTA and the worker, or none in a program that has no
// link (some tests): the message is then lost, freed.
CAppClientSocketCtrl* appClient(CStdMsg& msg)
{
    CAppClientSocketCtrl* const pCtrl = appclisock();
    if (pCtrl == nullptr) {
        ZEL_LOG(ERROR, "Mirror data: no sockets to ZelNonTA, %u not sent", msg.id());
        msg.freePayload();
    }
    return pCtrl;
}
}  // namespace

int CKoltMirrorLinks::sendQueryToMfCore(CStdMsg& msg)
{
    CAppClientSocketCtrl* const pCtrl = appClient(msg);
    if (pCtrl == nullptr) {
        return -1;
    }
    if (!msg.hasSilentSendFailure()) {
        return pCtrl->sendCtlMsgToApp(msg);
    }
    // ZelNonTA not running yet is the normal case at start: the pair reports
    // the failed send at INFO, and nothing more is said here.
    int iResult = 0;
    try {
        pCtrl->controlSocket().sendBase(msg);
    } catch (const udpsocket_exception&) {
        iResult = -1;
    } catch (const CDataTypeException&) {
        iResult = -1;
    }
    msg.freePayload();
    return iResult;
}

void CKoltMirrorLinks::resetQueryAnswer()
{
    koltctrlsync.reset();
}

bool CKoltMirrorLinks::waitForQueryAnswer(int64_t i64TimeoutMs)
{
    return koltctrlsync.wait(i64TimeoutMs);
}

void CKoltMirrorLinks::sendToStreamCore(CStdMsg& msg)
{
    ICommQSStreamCore()->send(msg);
}

void CKoltMirrorLinks::writeConfigDocumentation(EThreadXID eSender)
{
    CRemCmdApiHandlers::savePrettyConfigDocumentationToFile(eSender);
    CRemCmdApiHandlers::savePrettyConfigDefaultValuesDocumentationToFile(eSender);
}

int CKoltMirrorLinks::sendToControlWorker(CStdMsg& msg)
{
    CAppClientSocketCtrl* const pCtrl = appClient(msg);
    return pCtrl != nullptr ? pCtrl->sendMsgToWorker(msg) : -1;
}

void CKoltMirrorLinks::synchronousSyncDone(uint32_t u32Result)
{
    configSynchronousMirrorDataSync.set(u32Result);
}

void CKoltMirrorLinks::measFunctionMirrored()
{
    measFuncLoadMirrorUpdatedSync.set(0);
}

void CKoltMirrorLinks::queueError(uint32_t u32Number)
{
    kolt_errorqueue.push(u32Number);
}
}  // namespace Qor_Engine
