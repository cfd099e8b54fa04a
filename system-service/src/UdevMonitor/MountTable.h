#pragma once
// What "/proc/mounts" (under the runtime root) says: whether a node is
// mounted and whether a mount point is mounted read-only.

#include <string>

namespace Qor_Engine
{
// A comma-separated option field that holds the element "ro".
bool isOptionReadOnly(const std::string& strOptions);
// A line's device has the node's base name.
bool isMounted(const char* pszDevNode);
// A line for exactly this mount point has the "ro" option.
bool isMountPointReadOnly(const std::string& strMountPath);
}  // namespace Qor_Engine
