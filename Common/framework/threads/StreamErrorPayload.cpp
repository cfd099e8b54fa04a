#include "threads/StreamErrorPayload.h"

#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
unsigned CStreamErrorPayload::createBinaryErrorPayload(unsigned u32Code, const char* pszText)
{
    const uint32_t u32Word = u32Code;
    std::memcpy(m_au8Area, &u32Word, sizeof(u32Word));
    char* pszDst = reinterpret_cast<char*>(m_au8Area + sizeof(u32Word));
    const std::size_t u32Max = AREA_SIZE - sizeof(u32Word) - 1;
    const std::size_t u32Len = pszText != nullptr ? strnlen(pszText, u32Max) : 0;
    std::memcpy(pszDst, pszText != nullptr ? pszText : "", u32Len);
    pszDst[u32Len] = '\0';
    return static_cast<unsigned>(u32Len + sizeof(u32Word));
}

unsigned CStreamErrorPayload::createTextErrorPayload(unsigned u32Code, const char* pszText)
{
    char* pszDst = reinterpret_cast<char*>(m_au8Area);
    const int n = std::snprintf(pszDst, AREA_SIZE, "%u;%s", u32Code, pszText != nullptr ? pszText : "");
    // snprintf answers the length the whole text would have had; what was
    // written is at most the area less its terminator.
    if (n < 0)
    {
        pszDst[0] = '\0';
        return 0;
    }
    return static_cast<unsigned>(static_cast<std::size_t>(n) < AREA_SIZE ? n : AREA_SIZE - 1);
}
}  // namespace Qor_Engine
