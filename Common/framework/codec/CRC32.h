#pragma once
// CRC-32 of ISO-HDLC (the one of zlib and IEEE 802.3): reflected polynomial
// 0xEDB88320, register starting at all ones, result inverted.

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CRC32
{
public:
    static const std::array<uint32_t, 256> m_tab;

    CRC32() = default;
    virtual ~CRC32() = default;

    void update(const unsigned char* pData, unsigned length);

    // The CRC of all bytes added so far: the register inverted.
    uint32_t result() const { return m_u32Crc ^ 0xFFFFFFFFu; }

private:
    uint32_t m_u32Crc = 0xFFFFFFFFu;
};
}  // namespace Qor_Engine
