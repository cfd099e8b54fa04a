#pragma once
// STAND-IN for the wait of a command for ZelNonTA's answer (the answer syncs
// of the links to ZelNonTA), until those links are part of the program. No
// handler built so far sends to ZelNonTA, so nothing is ever waited for; a
// wait that happens all the same fails at once with 300.

#include <cstdint>

namespace Qor_Engine
{
void resetRemoteWaitForResponseFromCore();
uint32_t remoteWaitForResponseFromCore(int64_t i64TimeoutMs);
}  // namespace Qor_Engine
