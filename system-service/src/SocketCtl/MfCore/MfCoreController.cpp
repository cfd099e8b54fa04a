/*
 * Passes messages to the measurement core over a datagram socket pair and turns send failures into
 * log entries, so that the sending side carries on. The controller hands each message to its pair
 * and then releases the payload.
 */
#include "SocketCtl/MfCore/MfCoreController.h"

#include "ThreadIdsSystemService.h"
#include "ZelLog.h"
#include "threads/sockets/SocketPaths.h"

#include <cstdio>

namespace Qor_Engine
{
namespace
{
constexpr CPeerSocketPair::STexts kTexts = {
    "PavoCoreCtrl socket (%s) receive error: %s %s",
    "PavoCoreCtrlSocketPair (%s): DatatypeEx in receive() : %s",
    "PavoCoreCtrlSocketPair: Failed to send message to Core",
    nullptr,
};
}  // namespace

CMfCoreCtrlSocketPair::CMfCoreCtrlSocketPair()
    : CPeerSocketPair(MFCORECTL, SocketPath::FromPavoCoreToMFCore, SocketPath::FromMFCoreToPavoCore, kTexts, false)
{
}

void CMfCoreCtrlSocketPair::Send(const CStdMsg& msg)
{
    try
    {
        sendBase(msg);
        // A success ends the current run of failures, so the next failure is reported again.
        noteSent(true);
    }
    catch (const udpsocket_exception& ex)
    {
        // Once per run of failures: a measurement program that stopped
        // reading would otherwise fill the journal, message by message.
        if (!noteSent(false))
            return;
        ZEL_LOG(ERROR, "Send to PavoCoreCtrl socket (%s) error: %s", threadName(), ex.what());
        std::fprintf(stderr, "Send to PavoCoreCtrl socket (%s) error: %s\n", threadName(), ex.what());
    }
    catch (const CDataTypeException& ex)
    {
        // Unlike socket errors, a message that cannot be converted is logged each time and does
        // not count towards the run of failures.
        ZEL_LOG(ERROR, "DatatypeException in send to PavoCoreCtrl socket (%s) : %s", threadName(), ex.what());
        std::fprintf(stderr, "DatatypeException in send to PavoCoreCtrl socket (%s) : %s\n", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to PavoCoreCtrl socket (%s)", threadName());
    }
}

void CMfCoreController::doSendToPavoCore(CStdMsg& msg)
{
    m_Pair.Send(msg);
    // Send() handles its own failures, so the payload is released whether or not the message went
    // out; the caller must not use it afterwards.
    msg.freePayload();
}
}  // namespace Qor_Engine
