// STAND-IN: see AnswerWaitStandIn.h.

#include "api/AnswerWaitStandIn.h"

#include "ZelLog.h"

namespace Qor_Engine
{
// With no answer state kept, the reset has nothing to clear, and the wait ignores its timeout.
void resetRemoteWaitForResponseFromCore() {}

uint32_t remoteWaitForResponseFromCore(int64_t /*i64TimeoutMs*/)
{
    ZEL_LOG(ERROR, "No link to ZelNonTA yet (stand-in): the command's answer cannot come");
    return 300;
}
}  // namespace Qor_Engine
