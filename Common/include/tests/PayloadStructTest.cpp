#include "PayloadStruct.h"
#include "ValueSets/SpectrumSelections.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>

namespace payload_struct_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
// A small structure of our own exercises the family shape: an enumerated byte,
// a float and an empty float converter elsewhere.
class CProbe : public TPayloadStruct<CProbe>
{
public:
    static constexpr const char* CLASS_NAME = "CProbe";
    struct SData
    {
        uint8_t u8Flag;
        uint8_t au8Pad[3];
        float f32Value;
    };
    void getIdFromEnum(void* p, unsigned int size) const override
    {
        SData& d = record(p, size, "getIdFromEnum");
        toWire(Boolean, d.u8Flag);
    }
    void getEnumFromId(void* p, unsigned int size) const override
    {
        SData& d = record(p, size, "getEnumFromId");
        fromWire(Boolean, d.u8Flag);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        undefToNan(record(p, size, "convertFloatUndefToNan").f32Value);
    }
};
const CProbe Probe;
}  // namespace

TEST(PayloadStructFamily, SizeCheckNamesClassAndOperationAndTouchesNothing)
{
    CProbe::SData d{};
    d.u8Flag = 7;  // beyond CBoolean, but the size check comes first
    EXPECT_EQ(Probe.getSizeOfBasicType(), 8u);
    EXPECT_EQ(errorOf([&] { Probe.getIdFromEnum(&d, 7); }), "CProbe::getIdFromEnum: DataSize is incorrect");
    EXPECT_EQ(errorOf([&] { Probe.getEnumFromId(&d, 9); }), "CProbe::getEnumFromId: DataSize is incorrect");
    EXPECT_EQ(errorOf([&] { Probe.convertFloatUndefToNan(&d, 4); }),
              "CProbe::convertFloatUndefToNan: DataSize is incorrect");
    EXPECT_EQ(d.u8Flag, 7);
    EXPECT_EQ(errorOf([&] { Probe.getIdFromEnum(&d, 8); }), "CBoolean: EnumMember >= 2");
}

TEST(PayloadStructFamily, OnlyMinusZeroBecomesNan)
{
    for (float f : {-0.0f, 0.0f, 1.5f})
    {
        CProbe::SData d{1, {}, f};
        Probe.convertFloatUndefToNan(&d, 8);
        uint32_t u32;
        std::memcpy(&u32, &d.f32Value, 4);
        uint32_t u32In;
        std::memcpy(&u32In, &f, 4);
        EXPECT_EQ(u32, u32In == 0x80000000u ? 0x7FFFFFFFu : u32In);
    }
    EXPECT_TRUE(isValueUndefined(-0.0f));
    EXPECT_FALSE(isValueUndefined(0.0f));
}

namespace
{
// A field-list structure nesting the probe above: an enumerated word whose
// wire ids differ from its members, a nested array, a float array and a
// trailing word, so that order and stopping points can be seen.
class CFieldProbe : public TFieldStruct<CFieldProbe, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CFieldProbe";
    struct SData
    {
        uint32_t u32Res;          // CTwelfthSpectrumOctRes: member 1 <-> wire id 2
        CProbe::SData aInner[2];  // each: CBoolean byte, undefined-able float
        float af32Values[2];
        uint32_t u32Tail;         // CTwelfthSpectrumOctRes
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(TwelfthSpectrumOctRes, d.u32Res);
        v.record(Probe, d.aInner);
        v.undefined(d.af32Values);
        v.member(TwelfthSpectrumOctRes, d.u32Tail);
    }
};
const CFieldProbe FieldProbe;

class CEmptyFloatProbe : public TFieldStruct<CEmptyFloatProbe, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CEmptyFloatProbe";
    struct SData
    {
        float f32Value;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.f32Value);
    }
};
const CEmptyFloatProbe EmptyFloatProbe;
}  // namespace

TEST(PayloadStructFamily, FieldListConvertsInOffsetOrderAndStopsAtTheBadField)
{
    CFieldProbe::SData d{1, {{1, {}, -0.0f}, {0, {}, 2.0f}}, {-0.0f, 0.0f}, 3};
    FieldProbe.getIdFromEnum(&d, sizeof(d));
    EXPECT_EQ(d.u32Res, 2u);
    EXPECT_EQ(d.u32Tail, 4u);
    EXPECT_EQ(std::bit_cast<uint32_t>(d.aInner[0].f32Value), 0x80000000u);  // the float pass is a call of its own
    EXPECT_EQ(std::bit_cast<uint32_t>(d.af32Values[0]), 0x80000000u);

    FieldProbe.convertFloatUndefToNan(&d, sizeof(d));
    EXPECT_EQ(std::bit_cast<uint32_t>(d.aInner[0].f32Value), 0x7FFFFFFFu);  // through the nested class
    EXPECT_EQ(std::bit_cast<uint32_t>(d.aInner[1].f32Value), std::bit_cast<uint32_t>(2.0f));
    EXPECT_EQ(std::bit_cast<uint32_t>(d.af32Values[0]), 0x7FFFFFFFu);
    EXPECT_EQ(std::bit_cast<uint32_t>(d.af32Values[1]), 0u);
    EXPECT_EQ(d.u32Tail, 4u);

    FieldProbe.getEnumFromId(&d, sizeof(d));
    EXPECT_EQ(d.u32Res, 1u);
    EXPECT_EQ(d.u32Tail, 3u);

    // The second nested record is bad: the word before it is converted, the
    // record's own later fields and the tail are not.
    CFieldProbe::SData bad{1, {{1, {}, 0.0f}, {5, {}, 0.0f}}, {}, 3};
    EXPECT_EQ(errorOf([&] { FieldProbe.getIdFromEnum(&bad, sizeof(bad)); }), "CBoolean: EnumMember >= 2");
    EXPECT_EQ(bad.u32Res, 2u);
    EXPECT_EQ(bad.aInner[1].u8Flag, 5);
    EXPECT_EQ(bad.u32Tail, 3u);
}

TEST(PayloadStructFamily, EmptyConvertersCheckNothing)
{
    CEmptyFloatProbe::SData d{-0.0f};
    EXPECT_EQ(errorOf([&] { EmptyFloatProbe.convertFloatUndefToNan(&d, 3); }), "");
    EmptyFloatProbe.convertFloatUndefToNan(&d, 4);
    EXPECT_EQ(std::bit_cast<uint32_t>(d.f32Value), 0x80000000u);
    EXPECT_EQ(errorOf([&] { EmptyFloatProbe.getIdFromEnum(&d, 3); }),
              "CEmptyFloatProbe::getIdFromEnum: DataSize is incorrect");
}

TEST(PayloadStructFamily, TextsAreCutToFitTheirTerminator)
{
    char ai8Text[4];
    setPayloadText(ai8Text, "abcdef");
    EXPECT_EQ(std::string(ai8Text), "abc");
    EXPECT_EQ(payloadText(ai8Text), "abc");
    const char ai8Full[3] = {'x', 'y', 'z'};
    EXPECT_EQ(payloadText(ai8Full), "xyz");
}
}  // namespace payload_struct_test
