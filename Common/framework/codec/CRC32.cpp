#include "CRC32.h"

namespace Qor_Engine
{
namespace
{
constexpr std::array<uint32_t, 256> makeTable()
{
    std::array<uint32_t, 256> aTable{};
    for (uint32_t n = 0; n < 256; ++n)
    {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        aTable[n] = c;
    }
    return aTable;
}
}  // namespace

// Constant-initialised, so static constructors of other units may already use it.
constinit const std::array<uint32_t, 256> CRC32::m_tab = makeTable();

void CRC32::update(const unsigned char* pData, unsigned length)
{
    if (pData == nullptr)
        return;
    for (unsigned i = 0; i < length; ++i)
        m_u32Crc = m_tab[(m_u32Crc ^ pData[i]) & 0xFFu] ^ (m_u32Crc >> 8);
}
}  // namespace Qor_Engine
