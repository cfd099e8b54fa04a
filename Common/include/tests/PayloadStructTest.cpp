#include "PayloadStruct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace Qor_Engine;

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

std::string errorOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const CDataTypeException& e)
    {
        return e.what();
    }
    return "";
}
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
