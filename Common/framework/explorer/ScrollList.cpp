/*
 * Empties the listing and its scroll position together, so no index into old entries survives, and
 * finds names by a plain front-to-back comparison.
 */
#include "explorer/ScrollList.h"

#include <cstring>

namespace Qor_Engine
{
void CScrollList::resetList()
{
    m_Directory.deleteContents();
    m_u32FirstVisibleIndex = 0;
}

int CScrollList::findName(const char* pszName) const
{
    if (pszName == nullptr)
        return -1;
    for (std::size_t i = 0; i < m_Directory.count(); ++i)
        if (std::strcmp(m_Directory[i].m_szName, pszName) == 0)
            return static_cast<int>(i);
    return -1;
}
}  // namespace Qor_Engine
