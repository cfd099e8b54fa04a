#include "DefaultValue.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Qor_Engine
{
namespace
{
const CDefaultValBase* defaultOf(CParams::Enum member)
{
    return member < CParams::DFLT_N ? CParams::m_peDefaultValueObjTable[member] : nullptr;
}

// Every default is at least one word long (the size census of the table).
uint32_t firstWord(const CDefaultValBase& dflt)
{
    uint32_t u32Word;
    std::memcpy(&u32Word, dflt.getpData(), sizeof(u32Word));
    return u32Word;
}
}  // namespace

unsigned int CDefaultValue::get(CParams::Enum member)
{
    const CDefaultValBase* pDflt = defaultOf(member);
    return pDflt ? firstWord(*pDflt) : 0x7FFFFFFFu;
}

void CDefaultValue::get(CParams::Enum member, void* dst, unsigned int size)
{
    const CDefaultValBase* pDflt = defaultOf(member);
    if (!pDflt)
        return;
    // A caller that asks for more than the default holds gets the default
    // only: reading on would copy whatever constant follows it.
    std::memcpy(dst, pDflt->getpData(), std::min(size, pDflt->getSize()));
}

const void* CDefaultValue::getPtr(CParams::Enum member)
{
    const CDefaultValBase* pDflt = defaultOf(member);
    return pDflt ? pDflt->getpData() : nullptr;
}

float CDefaultValue::getFloat(CParams::Enum member)
{
    const CDefaultValBase* pDflt = defaultOf(member);
    return pDflt ? std::bit_cast<float>(firstWord(*pDflt)) : -0.0f;
}
}  // namespace Qor_Engine
