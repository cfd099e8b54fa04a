/*
 * Gives the shared peer socket pair the root service's thread id, paths and log texts.
 */
#include "SocketCtl/RootService/RootServiceController.h"

#include "ThreadIdsSystemService.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
namespace
{
constexpr CPeerSocketPair::STexts kTexts = {
    "RootSvcCtrl socket (%s) receive error: %s %s",
    "RootSvcCtrlSocketPair (%s): DatatypeEx in receive() : %s",
    "RootSvcCtrlSocketPair: Failed to send message to Core",
    "RootServiceController Sockect Pair: send to core: Failed to send message to Core",
};
}  // namespace

// The last argument is false because this peer is privileged: the bound receive file is not handed
// to the service user.
RootSvcCtrlSocketPair::RootSvcCtrlSocketPair()
    : CPeerSocketPair(ROOTSVC, SocketPath::FromMFCoreToRootSvc, SocketPath::FromRootSvcToMFCore, kTexts, false)
{
}
}  // namespace Qor_Engine
