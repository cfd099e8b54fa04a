/*
 * Checks sizes, texts and conversions of the basic value types through their shared objects, on
 * raw bit patterns instead of floating-point values. Inside the program an undefined number is
 * minus zero, and on the wire it is a NaN; the 4-byte and the 8-byte float differ in which calls
 * make that change. Refusals are compared by their exception text, which errorOf returns.
 */
#include "BasicDataTypes.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace basic_data_types_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(Float32Undefined, OnlyMinusZeroBecomesNanOnTheWayOut)
{
    struct SCase
    {
        uint32_t u32In;
        uint32_t u32Out;
    };
    const SCase aCases[] = {
        {0x80000000u, 0x7FFFFFFFu},  // undefined
        {0x00000000u, 0x00000000u},  // +0.0 is a value
        {0x7FFFFFFFu, 0x7FFFFFFFu},  // an incoming NaN stays
        {0x3F800000u, 0x3F800000u},
    };
    for (const SCase& c : aCases)
    {
        // The conversion works in place, so each case runs on its own copy. Integers carry the
        // patterns because a NaN compares unequal even to itself, while minus zero and plus zero
        // compare equal.
        uint32_t u32 = c.u32In;
        Float32.convertFloatUndefToNan(&u32, 4);
        EXPECT_EQ(u32, c.u32Out) << std::hex << c.u32In;
        // No conversion on receipt.
        Float32.getEnumFromId(&u32, 4);
        EXPECT_EQ(u32, c.u32Out);
    }
    // The wide variable starts with the pattern a 4-byte call would change, so a write made before
    // the size check would show below.
    uint64_t u64 = 0x80000000u;
    EXPECT_EQ(errorOf([&] { Float32.convertFloatUndefToNan(&u64, 8); }),
              "CFloat32::convertFloatUndefToNan: DataSize is incorrect");
    EXPECT_EQ(u64, 0x80000000u);
}

TEST(Float64Undefined, CrossesBothWaysAndEveryNanComesBackUndefined)
{
    uint64_t u64 = 0x8000000000000000ull;
    Float64.getIdFromEnum(&u64, 8);
    EXPECT_EQ(u64, 0x7FFFFFFFFFFFFFFFull);
    Float64.getEnumFromId(&u64, 8);
    EXPECT_EQ(u64, 0x8000000000000000ull);

    // A positive quiet NaN, a negative one with a payload bit and a signalling one: sign and
    // payload are lost on receipt.
    for (uint64_t nan : {0x7FF8000000000000ull, 0xFFF8000000000001ull, 0x7FF0000000000001ull})
    {
        uint64_t v = nan;
        Float64.getEnumFromId(&v, 8);
        EXPECT_EQ(v, 0x8000000000000000ull) << std::hex << nan;
    }
    // Only exactly -0.0 is undefined.
    uint64_t almost = 0x8000000000000001ull;
    Float64.getIdFromEnum(&almost, 8);
    EXPECT_EQ(almost, 0x8000000000000001ull);

    uint32_t u32 = 0;
    EXPECT_EQ(errorOf([&] { Float64.getEnumFromId(&u32, 4); }),
              "CFloat64::convertFloatUndefToNan: DataSize is incorrect");
    EXPECT_EQ(errorOf([&] { Float64.getIdFromEnum(&u32, 4); }),
              "CFloat64::convertFloatUndefToNan: DataSize is incorrect");
}

TEST(BasicTypes, SizesAndConversionErrors)
{
    uint8_t a[100] = {1, 2, 3};
    // Int64 takes 3 and 100 bytes alike and leaves the buffer as it was, whereas the 32-bit types
    // insist on exactly 4.
    EXPECT_NO_THROW(Int64.getIdFromEnum(a, 3));
    EXPECT_NO_THROW(Int64.getEnumFromId(a, 100));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(errorOf([&] { Uint32.getIdFromEnum(a, 8); }), "getIdFromEnum: Id data size is not 4");
    EXPECT_EQ(errorOf([&] { Int32.getEnumFromId(a, 2); }), "getEnumFromId: Enum data size is not 4");
    EXPECT_EQ(Float64.getSizeOfBasicType(), 8u);
    EXPECT_EQ(Int64.getSizeOfBasicType(), 8u);
    EXPECT_EQ(Uint32.getSizeOfBasicType(), 4u);
    EXPECT_STREQ(Uint32.getReportText(3), "");
    EXPECT_STREQ(Uint32.getRemoteText(3), "");
    EXPECT_EQ(Uint32.getDisableMaskA(3), 0u);
}

TEST(BasicTypes, CopyPayloadRefusesASmallerDestination)
{
    // A 116-byte record stands for every fixed payload.
    class CText : public CValue32
    {
    public:
        // copyPayload goes by this virtual size, so a destination of 116 bytes is just enough and
        // one of 115 is refused before the first byte is copied.
        unsigned int getSizeOfBasicType() const override { return 116; }
    } text;
    std::vector<char> src(116, 'x');
    std::vector<char> dst(120, '-');
    text.copyPayload(src.data(), dst.data(), 116);
    EXPECT_EQ(std::string(dst.begin(), dst.begin() + 116), std::string(116, 'x'));
    EXPECT_EQ(dst[116], '-');
    std::vector<char> small(115, '-');
    EXPECT_EQ(errorOf([&] { text.copyPayload(src.data(), small.data(), 115); }),
              "copyPayload: destination buffer too small");
    EXPECT_EQ(small[0], '-');
}

TEST(BooleanSet, MembersTextsAndBounds)
{
    EXPECT_EQ(Boolean.getIdFromEnum(1u), 1u);
    EXPECT_EQ(Boolean.getEnumFromId(0u), 0u);
    EXPECT_STREQ(Boolean.getConfigText(0), "false");
    EXPECT_STREQ(Boolean.getReportText(1), "True");
    EXPECT_STREQ(Boolean.getRemoteText(1), "TRUE");
    EXPECT_EQ(errorOf([] { Boolean.getEnumFromId(2u); }), "CBoolean: Id > 2");
    EXPECT_EQ(errorOf([] { Boolean.getIdFromEnum(2u); }), "CBoolean: EnumMember >= 2");
}
}  // namespace basic_data_types_test
