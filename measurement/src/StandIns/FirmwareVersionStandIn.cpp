/*
 * Copies a fixed version text into the caller's buffer; a text cut short returns false.
 */
#include "StandIns/FirmwareVersionStandIn.h"

#include <cstdio>

namespace Qor_Engine
{
bool CFirmwareVersionStandIn::getString(char* pszBuffer, unsigned size)
{
    return pszBuffer != nullptr && size > 0 && std::snprintf(pszBuffer, size, "%s", TEXT) < static_cast<int>(size);
}
}  // namespace Qor_Engine
