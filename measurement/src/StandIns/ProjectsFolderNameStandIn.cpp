/*
 * Writes one fixed folder name into the caller's buffer.
 */
#include "StandIns/ProjectsFolderNameStandIn.h"

#include <cstdio>

namespace Qor_Engine
{
bool CProjectsFolderNameStandIn::getString(char* pszBuffer, unsigned size)
{
    if (pszBuffer == nullptr || size == 0)
        return false;
    const int n = std::snprintf(pszBuffer, size, "%s", NAME);
    // n leaves out the terminating zero, so the 18-character name needs a size of at least 19.
    return n >= 0 && static_cast<unsigned>(n) < size;
}
}  // namespace Qor_Engine
