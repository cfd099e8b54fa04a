#include "ProgramProfile.h"

#include <cstring>

namespace Qor_Engine
{
EThreadXID SProgramProfile::threadByName(const char* pszName) const
{
    for (uint32_t i = 0; i < u32ThreadCount; ++i)
        if (std::strcmp(pThreadInfo[i].pszName, pszName) == 0)
            return static_cast<EThreadXID>(i);
    return unknownThread();
}
}  // namespace Qor_Engine
