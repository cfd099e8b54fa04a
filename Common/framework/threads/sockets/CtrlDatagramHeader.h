#pragma once
// The first 12 bytes of every datagram between the programs of the system.
// The three words are little-endian on the wire whatever the host; the
// parameter's payload follows them, exactly as many bytes as its data type's
// size.

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
struct CtrlDatagramHeader
{
    uint32_t u32ClientId;   // the sender's client id; the receiver maps it to its own
    uint32_t u32ForceToUi;  // 0 or 1; not read on receipt
    uint32_t u32ParamId;    // the parameter's wire id

    static constexpr std::size_t SIZE = 12;
    // The smallest payload is one 4-byte value.
    static constexpr std::size_t MIN_DATAGRAM_SIZE = SIZE + 4;

    void store(void* pDst) const
    {
        auto* p = static_cast<uint8_t*>(pDst);
        storeU32(p, u32ClientId);
        storeU32(p + 4, u32ForceToUi);
        storeU32(p + 8, u32ParamId);
    }
    static CtrlDatagramHeader load(const void* pSrc)
    {
        const auto* p = static_cast<const uint8_t*>(pSrc);
        return {loadU32(p), loadU32(p + 4), loadU32(p + 8)};
    }

private:
    static void storeU32(uint8_t* p, uint32_t u32)
    {
        p[0] = static_cast<uint8_t>(u32);
        p[1] = static_cast<uint8_t>(u32 >> 8);
        p[2] = static_cast<uint8_t>(u32 >> 16);
        p[3] = static_cast<uint8_t>(u32 >> 24);
    }
    static uint32_t loadU32(const uint8_t* p)
    {
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[3]) << 24;
    }
};
static_assert(sizeof(CtrlDatagramHeader) == CtrlDatagramHeader::SIZE);
static_assert(offsetof(CtrlDatagramHeader, u32ClientId) == 0);
static_assert(offsetof(CtrlDatagramHeader, u32ForceToUi) == 4);
static_assert(offsetof(CtrlDatagramHeader, u32ParamId) == 8);
}  // namespace Qor_Engine
