#pragma once
// Golden wire images of payload records and the checks that use them.
//
// An image is a record size and the runs of bytes that are not zero; every
// byte that no run covers is zero. A run is written as hex bytes in wire
// order, optionally repeated. The images are the record as a display program
// receives it (enumerated fields as wire ids, undefined floats as NaN), so the
// display programs' own copies of the records must produce the same bytes.

#include "DataTypeBase.h"
#include "DataTypeChecks.h"
#include "HexBytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace zelgolden
{
using zeltest::hexBytes;

struct SRun
{
    unsigned u32Offset;
    std::string strHex;  // "00 00 80 7f"
    unsigned u32Repeat = 1;
};

struct SImage
{
    unsigned u32Size;
    std::vector<SRun> runs;
};

// The hex of a text, for runs written from a string.
inline std::string textHex(const char* pszText)
{
    return zeltest::toHex(pszText, std::strlen(pszText), true);
}

inline std::vector<uint8_t> expand(const SImage& image)
{
    std::vector<uint8_t> bytes(image.u32Size, 0);
    for (const SRun& run : image.runs)
    {
        const std::vector<uint8_t> pattern = hexBytes(run.strHex);
        std::size_t pos = run.u32Offset;
        for (unsigned r = 0; r < run.u32Repeat; ++r)
            for (uint8_t u8 : pattern)
            {
                EXPECT_LT(pos, bytes.size()) << "golden run beyond the record at offset " << run.u32Offset;
                if (pos < bytes.size())
                    bytes[pos] = u8;
                ++pos;
            }
    }
    return bytes;
}

inline ::testing::AssertionResult sameBytes(const void* pData, std::size_t size, const std::vector<uint8_t>& expected)
{
    if (size != expected.size())
        return ::testing::AssertionFailure() << "size " << size << ", expected " << expected.size();
    const auto* pu8 = static_cast<const uint8_t*>(pData);
    for (std::size_t i = 0; i < size; ++i)
        if (pu8[i] != expected[i])
        {
            char ai8Text[96];
            std::snprintf(ai8Text, sizeof(ai8Text), "first difference at offset %zu: 0x%02x, expected 0x%02x", i,
                          pu8[i], expected[i]);
            return ::testing::AssertionFailure() << ai8Text;
        }
    return ::testing::AssertionSuccess();
}

// The 32-bit words of a record that hold a given pattern.
template <class TData>
unsigned countWords(const TData& d, uint32_t u32Pattern)
{
    static_assert(sizeof(TData) % 4 == 0);
    unsigned n = 0;
    for (std::size_t off = 0; off < sizeof(TData); off += 4)
    {
        uint32_t u32;
        std::memcpy(&u32, reinterpret_cast<const char*>(&d) + off, 4);
        n += u32 == u32Pattern;
    }
    return n;
}

// The record in internal form goes out the way the display channel sends it
// (enumerated fields, then the float pass) and must give the golden image;
// the image coming back in must give the internal record again, with its
// undefined floats left as the NaN they arrived as.
template <class TStruct>
void expectGolden(const TStruct& type, const typename TStruct::SData& internal, const SImage& image)
{
    SCOPED_TRACE(TStruct::CLASS_NAME);
    const std::vector<uint8_t> golden = expand(image);
    ASSERT_EQ(type.getSizeOfBasicType(), golden.size());

    typename TStruct::SData wire = internal;
    type.getIdFromEnum(&wire, sizeof(wire));
    type.convertFloatUndefToNan(&wire, sizeof(wire));
    EXPECT_TRUE(sameBytes(&wire, sizeof(wire), golden)) << "outgoing";

    typename TStruct::SData received;
    std::memcpy(&received, golden.data(), sizeof(received));
    type.getEnumFromId(&received, sizeof(received));
    typename TStruct::SData back = internal;
    type.convertFloatUndefToNan(&back, sizeof(back));
    const auto* pu8Back = reinterpret_cast<const uint8_t*>(&back);
    EXPECT_TRUE(sameBytes(&received, sizeof(received), std::vector<uint8_t>(pu8Back, pu8Back + sizeof(back))))
        << "incoming";
}

using zeltest::errorOf;
using zeltest::expectConverterKinds;
using zeltest::SConverterKinds;
using EKind = zeltest::EConverterKind;
}  // namespace zelgolden
