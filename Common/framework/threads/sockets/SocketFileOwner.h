#pragma once
// The services that run unprivileged (the remote service, the network
// manager, the relay of the remote system display) post into socket files
// that a privileged program binds; such a file is given to their user and
// group.

#include <string>
#include <sys/types.h>

namespace Qor_Engine
{
constexpr uid_t SERVICE_SOCKET_OWNER_ID = 165536;  // user and group

// chown of a bound socket file. Where the system does not permit it (a
// desktop, a CI runner) one WARNING per process says so and the file keeps
// its owner; every other failure is an ERROR. True when the owner was set.
bool giveSocketFileToServiceUser(const std::string& strPath, const char* pszSocket);
}  // namespace Qor_Engine
