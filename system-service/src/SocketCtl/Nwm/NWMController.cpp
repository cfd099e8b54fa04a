/*
 * Builds the socket pair to the network manager from its thread id, its two socket paths and its
 * own log texts.
 */
#include "SocketCtl/Nwm/NWMController.h"

#include "ThreadIdsSystemService.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
namespace
{
// The base class keeps only a reference to these texts, so they need static storage.
constexpr CPeerSocketPair::STexts kTexts = {
    "NWM socket (%s) receive error: %s %s",
    "NWMSocketPair (%s): DatatypeEx in receive() : %s",
    "sendToParamAndStatus : Failed to send message to Core (ParamAndStatusThread)",
    "NWMController::sendToParamAndStatus : Failed to send message",
};
}  // namespace

NWMSocketPair::NWMSocketPair()
    : CPeerSocketPair(NWMGR, SocketPath::FromMFCoreToNWMgr, SocketPath::FromNWMgrToMFCore, kTexts, true)
{
}
}  // namespace Qor_Engine
