#pragma once
// The wire form of the records a benchmark feeds a screen: 32-bit words
// little-endian, texts in their fixed string field.

#include "Structs/Structs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline void put32(std::vector<uint8_t>& bytes, uint32_t u32)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(u32 >> (8 * i)));
}

// Cut to the field, which keeps its terminating zero.
inline void putText(std::vector<uint8_t>& bytes, const std::string& str)
{
    std::vector<uint8_t> field(StructsS_STRING::WIRE_SIZE, 0);
    std::memcpy(field.data(), str.data(), std::min(str.size(), field.size() - 1));
    bytes.insert(bytes.end(), field.begin(), field.end());
}
