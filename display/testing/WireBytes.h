// The bytes of a datagram between the display and its peers, as the tests
// build them: little-endian words, the order of both programs' wire.
#pragma once

#include <cstdint>
#include <vector>

namespace displaytest
{
using Bytes = std::vector<uint8_t>;

inline Bytes le32(uint32_t u32)
{
    return {static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
            static_cast<uint8_t>(u32 >> 24)};
}
}  // namespace displaytest
