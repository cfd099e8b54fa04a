#pragma once
// Keeps a configuration load from interleaving with a control API command:
// the server holds the lock around each command's handler and its wait for
// ZelNonTA, and a configuration load or backup holds it for its whole run.

#include <mutex>

namespace Qor_Engine
{
struct RemoteCmdGuard
{
    static std::mutex m_CfgLoadLock;
};
}  // namespace Qor_Engine
