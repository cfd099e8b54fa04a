/*
 * Passes the recording thread's push lock time and finished-file notices on to the system service,
 * each as a copy of the received message sent through the core outbox. If the copy fails, nothing
 * is sent.
 */
#include "Core/Recording/PushServiceHandlers.h"

#include "Core/CoreOutbox.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CPushLockTimeHandler PushLockTimeHandler;
CPushServiceNotifyHandler PushServiceNotifyHandler;

bool CPushLockTimeHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::PUSH_LOCK_TIME);
}

void CPushLockTimeHandler::handleRecordingParam(CStdMsg& msg)
{
    CStdMsg toPavoCore;
    if (toPavoCore.copy(msg))
        CoreOutbox.sendToPavoCore(toPavoCore);
}

bool CPushServiceNotifyHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::NM_PUSH_SERVICE_NOTIFY);
}

void CPushServiceNotifyHandler::handleRecordingParam(CStdMsg& msg)
{
    // Without a payload there is no pathname to pass on, so the message ends here.
    if (!msg.hasPayload())
    {
        ZEL_LOG(ERROR, "NM_PUSH_SERVICE_NOTIFY without payload ignored");
        return;
    }
    CStdMsg toPavoCore;
    if (!toPavoCore.copy(msg))
    {
        ZEL_LOG(ERROR, "Failed to copy NM_PUSH_SERVICE_NOTIFY for the system service");
        return;
    }
    CoreOutbox.sendToPavoCore(toPavoCore);
}
}  // namespace Qor_Engine
