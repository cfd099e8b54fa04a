#pragma once
// The bytes of a datagram between the programs, as the tests build them:
// little-endian words, the order of every program's wire.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zeltest
{
using Bytes = std::vector<uint8_t>;

inline Bytes le32(uint32_t u32)
{
    return {static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
            static_cast<uint8_t>(u32 >> 24)};
}

// Concatenation of byte strings, for hand-built datagrams.
inline Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& b : parts)
        all.insert(all.end(), b.begin(), b.end());
    return all;
}
}  // namespace zeltest
