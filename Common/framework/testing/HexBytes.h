#pragma once
// Bytes written as hexadecimal text, for golden images and digests in tests.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeltest
{
// "01 0a ff" or "010aff": two digits a byte, blanks between bytes allowed.
// A text of another form fails the test, so a typing error in a golden image
// cannot pass as some other image.
inline std::vector<uint8_t> hexBytes(std::string_view hex)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size();)
    {
        if (hex[i] == ' ' || hex[i] == '\n')
        {
            ++i;
            continue;
        }
        const int iHigh = digit(hex[i]);
        const int iLow = i + 1 < hex.size() ? digit(hex[i + 1]) : -1;
        if (iHigh < 0 || iLow < 0)
        {
            ADD_FAILURE() << "not a hex byte at position " << i << " of \"" << hex << "\"";
            return bytes;
        }
        bytes.push_back(static_cast<uint8_t>(iHigh << 4 | iLow));
        i += 2;
    }
    return bytes;
}

// Lower-case digits; blanks between bytes and a line break after every
// sixteenth byte when bSpaced, which makes a failing comparison readable.
inline std::string toHex(const void* pData, std::size_t size, bool bSpaced = false)
{
    static constexpr char kacDigits[] = "0123456789abcdef";
    const auto* pu8 = static_cast<const uint8_t*>(pData);
    std::string str;
    for (std::size_t i = 0; i < size; ++i)
    {
        if (bSpaced && i != 0)
            str += i % 16 == 0 ? '\n' : ' ';
        str += kacDigits[pu8[i] >> 4];
        str += kacDigits[pu8[i] & 0x0F];
    }
    return str;
}

inline std::string toHex(const std::vector<uint8_t>& bytes, bool bSpaced = false)
{
    return toHex(bytes.data(), bytes.size(), bSpaced);
}
}  // namespace zeltest
