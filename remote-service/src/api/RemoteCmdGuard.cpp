#include "api/RemoteCmdGuard.h"

namespace Qor_Engine
{
std::mutex RemoteCmdGuard::m_CfgLoadLock;
}  // namespace Qor_Engine
