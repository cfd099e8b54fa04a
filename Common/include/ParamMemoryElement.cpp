#include "ParamMemoryElement.h"

#include "DefaultValue.h"
#include "ParamDataTypes.h"
#include "ZelLog.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Qor_Engine
{
namespace
{
// The largest size whose length in whole words still fits a signed 32-bit length.
constexpr uint32_t MAX_SIZE = 0x7FFFFFFBu;
}  // namespace

void CParamMemoryElement::init(CParams::Enum member)
{
    // Only members with a default have a cell; the default table ends there.
    ZEL_ASSERT(member < CParams::DFLT_N);
    if (member >= CParams::DFLT_N)
        return;

    const uint32_t u32Size =
        std::max(4u, CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[member])->getSizeOfBasicType());
    if (u32Size > MAX_SIZE)
        throw std::bad_array_new_length();
    auto pu32Value = std::make_unique<uint32_t[]>((u32Size + 3) / 4);
    CDefaultValue::get(member, pu32Value.get(), u32Size);

    m_pu32Value = std::move(pu32Value);
    m_eParam = member;
    m_Size = u32Size;
}

// Word by word, each word one load or store: a cell the core writes is read
// on other threads without its lock (the signal processing asks the file
// switches), and a word must never be read half written. No lock, no
// allocation: the signal-processing thread may call it.
void CParamMemoryElement::get(void* dst, unsigned int size) const
{
    const uint32_t u32Bytes = std::min(size, m_Size);
    auto* pu8Dst = static_cast<uint8_t*>(dst);
    for (uint32_t u32At = 0; u32At < u32Bytes; u32At += 4)
    {
        const uint32_t u32Word = __atomic_load_n(&m_pu32Value[u32At / 4], __ATOMIC_RELAXED);
        std::memcpy(pu8Dst + u32At, &u32Word, std::min(4u, u32Bytes - u32At));
    }
}

void CParamMemoryElement::storeWord(uint32_t u32At, const void* pSrc, uint32_t u32Bytes)
{
    uint32_t u32Word = __atomic_load_n(&m_pu32Value[u32At / 4], __ATOMIC_RELAXED);
    std::memcpy(&u32Word, pSrc, u32Bytes);
    __atomic_store_n(&m_pu32Value[u32At / 4], u32Word, __ATOMIC_RELAXED);
}

void CParamMemoryElement::set(const void* src)
{
    const auto* pu8Src = static_cast<const uint8_t*>(src);
    for (uint32_t u32At = 0; u32At < m_Size; u32At += 4)
        storeWord(u32At, pu8Src + u32At, std::min(4u, m_Size - u32At));
}

bool CParamMemoryElement::isAligned32(const void* p) const
{
    return reinterpret_cast<uintptr_t>(p) % 4 == 0 && m_Size % 4 == 0;
}

bool CParamMemoryElement::isEqual(const void* value) const
{
    return isAligned32(value) ? isEqual32(value) : isEqual8(value);
}

bool CParamMemoryElement::isEqual8(const void* value) const
{
    if (m_Size == 0)
        return true;
    const auto* pu8Mine = reinterpret_cast<const uint8_t*>(m_pu32Value.get());
    const auto* pu8Other = static_cast<const uint8_t*>(value);
    for (uint32_t i = 0; i < m_Size; ++i)
        if (pu8Mine[i] != pu8Other[i])
            return false;
    return true;
}

bool CParamMemoryElement::isEqual32(const void* value) const
{
    // Whole words only; a caller that compares a size that is no multiple
    // of 4 goes through isEqual, which takes the byte comparison then.
    const uint32_t u32Words = m_Size / 4;
    const auto* pu8Other = static_cast<const uint8_t*>(value);
    for (uint32_t i = 0; i < u32Words; ++i)
    {
        uint32_t u32Other;
        std::memcpy(&u32Other, pu8Other + 4 * i, sizeof(u32Other));
        if (m_pu32Value[i] != u32Other)
            return false;
    }
    return true;
}

CParamMemoryElement& CParamMemoryElement::operator=(const CParamMemoryElement& src)
{
    if (this == &src)
        return *this;
    ZEL_ASSERT(m_Size == src.m_Size);
    // Word by word as set(): the core copies its shadow values in while
    // other threads read the cell.
    const uint32_t u32Size = std::min(m_Size, src.m_Size);
    for (uint32_t u32At = 0; u32At < u32Size; u32At += 4)
    {
        const uint32_t u32Src = __atomic_load_n(&src.m_pu32Value[u32At / 4], __ATOMIC_RELAXED);
        storeWord(u32At, &u32Src, std::min(4u, u32Size - u32At));
    }
    return *this;
}
}  // namespace Qor_Engine
