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
    // One writer of each documentation file at a time.
    static std::mutex m_CfgDocuGen;
    static std::mutex m_CfgDefaultDocuGen;
};
}  // namespace Qor_Engine
