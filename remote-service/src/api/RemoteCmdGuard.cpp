#include "api/RemoteCmdGuard.h"

namespace Qor_Engine
{
std::mutex RemoteCmdGuard::m_CfgLoadLock;
std::mutex RemoteCmdGuard::m_CfgDocuGen;
std::mutex RemoteCmdGuard::m_CfgDefaultDocuGen;
}  // namespace Qor_Engine
