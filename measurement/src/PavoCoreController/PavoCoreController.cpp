/*
 * Posts each message that arrives on the pair's socket to the core queue, while a reception that
 * fails is logged and passes nothing on.
 */
#include "PavoCoreController/PavoCoreController.h"

#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "ThreadIdsMeasurement.h"
#include "threads/sockets/SocketPaths.h"

#include <cstdio>

namespace Qor_Engine
{
CPavoCoreCtrlSocketPair::CPavoCoreCtrlSocketPair()
    : CtrlSocketPairBase(PAVOCORE, SocketPath::FromMFCoreToPavoCore, SocketPath::FromPavoCoreToMFCore)
{
}

void CPavoCoreCtrlSocketPair::handleReception()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "PavoCoreCtrl socket (%s) receive error: %s %s", threadName(), ex.what(),
                hheapobj_t::excodeErrorText(ex.errorcode()));
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "PavoCoreCtrlSocketPair (%s): DatatypeEx in receive() : %s", threadName(), ex.what());
        return;
    }
    if (ICommQSCore()->send(msg) != 0)
    {
        // The core did not take the message, so its payload still belongs to this function and
        // would leak unless freed here. After a successful send it must be left alone.
        msg.freePayload();
        ZEL_LOG(ERROR, "PavoCoreCtrlSocketPair: Failed to send message to Core");
        std::fprintf(stderr, "PavoCoreCtrlSocketPair: send to core: Failed to send message to Core\n");
    }
}
}  // namespace Qor_Engine
