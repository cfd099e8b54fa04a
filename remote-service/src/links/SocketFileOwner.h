#pragma once
// ZelNonTA and PavoCore run under other users than Kolt; the socket files that
// Kolt binds belong to the user and group of the unprivileged services, so
// that the peers may post into them.

#include <string>
#include <sys/types.h>

namespace Qor_Engine
{
constexpr uid_t KOLT_SOCKET_OWNER_ID = 165536;  // user and group

// chown of the bound socket file. Where the system does not permit it (a
// desktop, a CI runner) one WARNING per process says so and the file keeps
// its owner; every other failure is an ERROR. True when the owner was set.
bool giveSocketFileToServiceUser(const std::string& strPath, const char* pszSocket);
}  // namespace Qor_Engine
