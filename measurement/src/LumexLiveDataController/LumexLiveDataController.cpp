#include "LumexLiveDataController/LumexLiveDataController.h"

#include "Core/ThreadAccessors.h"
#include "ThreadIdsMeasurement.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CLumexLiveDataCtrlSocketPair::CLumexLiveDataCtrlSocketPair()
    : CtrlSocketPairBase(LIVEDATA, SocketPath::FromMFCoreToLiveDataSvc, SocketPath::FromLiveDataSvcToMFCore)
{
    // The service outside the system runs unprivileged.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

void CLumexLiveDataCtrlSocketPair::handleReception()
{
    forwardToCore(*ICommQSCore(), "CLumexLiveDataCtrl", "CLumexLiveDataCtrl");
}
}  // namespace Qor_Engine
