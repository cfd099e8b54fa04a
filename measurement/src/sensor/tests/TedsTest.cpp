// The TEDS coder against pages written bit by bit from the memory layout.

#include "sensor/Teds.h"
#include "sensor/tests/TedsBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace teds_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Joins three pages into 96 bytes: page 0 at offset 0, page 1 at 32 and page 2 at 64. Pages left
// out are 32 zero bytes, which carry no marker.
std::vector<uint8_t> eeprom(const std::vector<uint8_t>& p0, const std::vector<uint8_t>& p1 = std::vector<uint8_t>(32),
                            const std::vector<uint8_t>& p2 = std::vector<uint8_t>(32))
{
    std::vector<uint8_t> bytes(p0);
    bytes.insert(bytes.end(), p1.begin(), p1.end());
    bytes.insert(bytes.end(), p2.begin(), p2.end());
    return bytes;
}

// Drops the return value of DecodeEeprom; callers look at bTemplateValid instead. The decoder gets
// a bare pointer without a length, so the vector must hold all three pages.
CTedsTools decode(const std::vector<uint8_t>& bytes)
{
    CTedsTools record;
    TEDS::DecodeEeprom(record, bytes.data());
    return record;
}
}  // namespace

TEST(CTedsTest, BasicTedsFieldsSitInTheFirst64Bits)
{
    // Every field at its maximum next to neighbours of zero shows a field
    // that starts or ends one bit off.
    struct SCase
    {
        uint32_t u32Manufacturer, u32Model, u32Letter, u32Version, u32Serial;
    };
    // The last row holds ordinary values in all five fields at once, after the rows that fill one
    // field each.
    const SCase kaCases[] = {
        {0x3FFF, 0, 0, 0, 0},      {0, 0x7FFF, 0, 0, 0}, {0, 0, 31, 0, 0},
        {0, 0, 0, 63, 0},          {0, 0, 0, 0, 0xFFFFFF}, {17, 4201, 2, 7, 123456},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32Manufacturer);
        // The fields not set here keep their defaults, among them template 27, so the page stays
        // valid whatever the basic fields hold.
        SPage0Fields f;
        f.u32Manufacturer = c.u32Manufacturer;
        f.u32Model = c.u32Model;
        f.u32VersionLetter = c.u32Letter;
        f.u32VersionNumber = c.u32Version;
        f.u32Serial = c.u32Serial;
        const CTedsTools record = decode(eeprom(page0(f)));
        EXPECT_TRUE(record.bTemplateValid);
        EXPECT_EQ(record.Basic.u32ManufacturerId, c.u32Manufacturer);
        EXPECT_EQ(record.Basic.u32ModelNumber, c.u32Model);
        // The string is indexed by the five-bit code: 0 is a space, 1 to 26 are the letters and 27
        // to 31 the five signs. Code 2 gives 'B', code 31 gives '@'.
        EXPECT_EQ(record.Basic.cVersionLetter, " ABCDEFGHIJKLMNOPQRSTUVWXYZ,./_@"[c.u32Letter]);
        EXPECT_EQ(record.Basic.u32VersionNumber, c.u32Version);
        EXPECT_EQ(record.Basic.u32SerialNumber, c.u32Serial);
        // Encoding gives back the same 24 bytes, and zeros after them.
        std::vector<uint8_t> out(32, 0xEE);
        // The 0xEE fill makes a byte that the encoder leaves untouched show up in the comparison.
        ASSERT_TRUE(TEDS::EncodePage0(record, out.data()));
        std::vector<uint8_t> expected = page0(f);
        std::fill(expected.begin() + 24, expected.end(), 0);
        // The comparison covers the whole page, so the template fields must survive decoding and
        // encoding too, for example sensitivity code 42590 after its trip through a float.
        EXPECT_EQ(out, expected);
    }
}

TEST(CTedsTest, OnlyTemplate27WithClearReservedBitsIsValid)
{
    struct SCase
    {
        const char* pszWhat;
        uint32_t u32Selector, u32TemplateId, u32Reserved74, u32Reserved2;
        bool bValid;
    };
    // Template 155 is 128 + 27, so a decoder that read seven bits of the number instead of eight
    // would take it for 27.
    const SCase kaCases[] = {
        {"template 27", 0, 27, 0, 0, true},       {"selector 1", 1, 27, 0, 0, false},
        {"selector 3", 3, 27, 0, 0, false},       {"template 26", 0, 26, 0, 0, false},
        {"template 155", 0, 155, 0, 0, false},    {"bit 74 set", 0, 27, 1, 0, false},
        {"bits 101/102 set", 0, 27, 0, 2, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        SPage0Fields f;
        f.u32Selector = c.u32Selector;
        f.u32TemplateId = c.u32TemplateId;
        f.u32Reserved2 = c.u32Reserved2;
        std::vector<uint8_t> p0 = page0(f);
        // Bit 74 lies between the template number, which ends at bit 73, and the sensitivity,
        // which starts at bit 75. SPage0Fields has no member for it, so it is set by hand.
        putBits(p0.data(), 74, 1, c.u32Reserved74);
        CTedsTools record;
        EXPECT_EQ(TEDS::DecodeEeprom(record, eeprom(p0).data()), c.bValid);
        EXPECT_EQ(record.bTemplateValid, c.bValid);
    }
}

TEST(CTedsTest, TemplateFieldsDecodeFromTheirBits)
{
    SPage0Fields f;
    f.u32Phantom = 2;
    f.u32SecondCode = 20;
    const CTedsTools record = decode(eeprom(page0(f)));
    ASSERT_TRUE(record.bTemplateValid);
    const TTEDSTemplate27Data& t = record.Template;
    // Neighbouring codes differ by a factor of 1.0002, so the relative tolerance of 1e-4 is half a
    // step. Code 42590 means 0.01 mV times 1.0002 to that power, about 50 mV.
    EXPECT_NEAR(t.f32Sensitivity, 50.0, 50.0 * 1e-4);
    // The second code counts steps of 3.5 % from 0.35, so 20 gives about 0.696.
    EXPECT_NEAR(t.f32SecondValue, 0.35 * std::pow(1.035, 20), 1e-6);
    EXPECT_EQ(t.i32Phantom, 2);
    EXPECT_EQ(t.u32Flag, 1u);
    EXPECT_EQ(t.u32CalYear, 2024u);
    EXPECT_EQ(t.u32CalMonth, 3u);
    EXPECT_EQ(t.u32CalDay, 5u);
    EXPECT_EQ(t.u32CalWeekDay, 2u);  // a Tuesday
    // 9560 days of 86400000 ms added to 883612800000, the time of day 0, give this value.
    EXPECT_EQ(t.i64CalTimeMs, 1709596800000LL);
    // The string ends at index 2. The capsule type sits behind the terminator at index 3 and needs
    // its own check.
    EXPECT_STREQ(t.acCalInitials, "KA");
    EXPECT_EQ(t.acCalInitials[3], 'A');
    EXPECT_EQ(t.u32CalPeriod, 365u);
    EXPECT_EQ(t.u32StatusLetter, static_cast<uint32_t>('G'));
}

TEST(CTedsTest, SensitivityCodesAreConRelResSteps)
{
    // Code 0 is the start value; codes between two steps round to the nearer.
    struct SCase
    {
        double f64MvPerPa;
        uint32_t u32Code;
    };
    // The 10.4 and 10.6 rows tell rounding from cutting off, which would give 10 for both. The
    // last row is the top of the 16-bit range, at about 4917 mV.
    const SCase kaCases[] = {
        {0.01, 0},
        {0.01 * std::pow(1.0002, 10.4), 10},
        {0.01 * std::pow(1.0002, 10.6), 11},
        {50.0, 42590},
        {0.01 * std::pow(1.0002, 65535), 65535},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.f64MvPerPa);
        CTedsTools record = decode(eeprom(page0({})));
        // Starting from a valid decoded record and changing one field leaves the sensitivity as
        // the sole reason for a different result.
        record.Template.f32Sensitivity = static_cast<float>(c.f64MvPerPa);
        std::vector<uint8_t> out(32);
        ASSERT_TRUE(TEDS::EncodePage0(record, out.data()));
        EXPECT_EQ(getBits(out.data(), 75, 16), c.u32Code);
    }
    SPage0Fields f;
    f.u32SensitivityCode = 0;
    EXPECT_FLOAT_EQ(decode(eeprom(page0(f))).Template.f32Sensitivity, 0.01f);

    // Outside the 16-bit code range nothing is written.
    CTedsTools record = decode(eeprom(page0({})));
    std::vector<uint8_t> out(32);
    // 0.009 lies below the start value and would need a negative code, while 6000 would need about
    // 66530. The logarithm of 0 or -1 is not a finite number. NAN compares false with every limit,
    // so a check for "too low or too high" alone would let it pass.
    for (float f32Bad : {0.0f, -1.0f, 0.009f, 6000.0f, NAN})
    {
        record.Template.f32Sensitivity = f32Bad;
        EXPECT_FALSE(TEDS::EncodePage0(record, out.data())) << f32Bad;
    }
}

TEST(CTedsTest, CalibrationDatesCountDaysFrom1998)
{
    struct SCase
    {
        uint32_t u32Year, u32Month, u32Day;
        int64_t i64Days;
    };
    // 2000-02-29 is day 789: 365 for 1998, 365 for 1999 and 59 days before it in 2000. An expected
    // -1 stands for a date that has no day number: before 1998, 29 February outside a leap year,
    // or month 13.
    const SCase kaCases[] = {
        {1998, 1, 1, 0}, {1998, 12, 31, 364}, {2000, 2, 29, 789}, {2024, 3, 5, 9560},
        {1997, 12, 31, -1}, {2023, 2, 29, -1}, {2024, 13, 1, -1},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32Year << "-" << c.u32Month << "-" << c.u32Day);
        // The order is day, weekday, month, year. The weekday is passed as 0, and the right day
        // number is still expected.
        const int64_t i64Days = TEDS::CalculateNDaysFromCalDate({c.u32Day, 0, c.u32Month, c.u32Year});
        // Any negative result counts as a refusal, so the test does not fix which negative number
        // comes back.
        EXPECT_EQ(i64Days < 0 ? -1 : i64Days, c.i64Days);
        if (c.i64Days < 0)
            continue;
        const SCalDate date = TEDS::CalculateCalDateFromNdays(static_cast<uint32_t>(c.i64Days));
        EXPECT_EQ(date.u32Year, c.u32Year);
        EXPECT_EQ(date.u32Month, c.u32Month);
        EXPECT_EQ(date.u32Day, c.u32Day);
    }
    // Day 0 is Thursday 1998-01-01, midnight UTC.
    EXPECT_EQ(TEDS::CalculateCalDateFromNdays(0).u32WeekDay, 4u);
    EXPECT_EQ(TEDS::CalculateCalTimeSinceEpochFromDays(0), 883612800000LL);

    CTedsTools record = decode(eeprom(page0({})));
    record.Template.u32CalYear = 1998;
    record.Template.u32CalMonth = 1;
    record.Template.u32CalDay = 1;
    std::vector<uint8_t> out(32);
    // Day 0 is a real date, so encoding must succeed and write 0 instead of taking it for a
    // missing date.
    ASSERT_TRUE(TEDS::EncodePage0(record, out.data()));
    EXPECT_EQ(getBits(out.data(), 104, 16), 0u);
}

TEST(CTedsTest, InitialsAreFiveBitCharacters)
{
    struct SCase
    {
        char c0, c1, cType;
        uint32_t au32Codes[3];
    };
    // Together the rows reach both ends of the code range and the five signs after the letters,
    // with the space as code 0 and '@' as 31.
    const SCase kaCases[] = {
        {' ', 'A', 'M', {0, 1, 13}},
        {'Z', '@', 'B', {26, 31, 2}},
        {',', '.', 'A', {27, 28, 1}},
        {'/', '_', 'A', {29, 30, 1}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.c0 << c.c1 << '"');
        CTedsTools record = decode(eeprom(page0({})));
        record.Template.acCalInitials[0] = c.c0;
        record.Template.acCalInitials[1] = c.c1;
        // Index 3 takes the capsule type; index 2 is skipped because it holds the terminator,
        // which is checked again after decoding.
        record.Template.acCalInitials[3] = c.cType;
        std::vector<uint8_t> out(32);
        ASSERT_TRUE(TEDS::EncodePage0(record, out.data()));
        EXPECT_EQ(getBits(out.data(), 120, 5), c.au32Codes[0]);
        EXPECT_EQ(getBits(out.data(), 125, 5), c.au32Codes[1]);
        EXPECT_EQ(getBits(out.data(), 130, 5), c.au32Codes[2]);
        // And back.
        const CTedsTools back = decode(eeprom(out));
        EXPECT_EQ(back.Template.acCalInitials[0], c.c0);
        EXPECT_EQ(back.Template.acCalInitials[1], c.c1);
        EXPECT_EQ(back.Template.acCalInitials[2], '\0');
        EXPECT_EQ(back.Template.acCalInitials[3], c.cType);
    }
    // Any other character keeps its low five bits.
    EXPECT_EQ(TEDS::UIntToChr5Value('a'), 1u);
    // '0' is 0x30, and its low five bits are 0x10, so 16. In the same way 'a', 0x61, ends up at 1,
    // the code of 'A'.
    EXPECT_EQ(TEDS::UIntToChr5Value('0'), 16u);
}

TEST(CTedsTest, UserCalibrationPage)
{
    // 2024-03-05 14:07:09 UTC: the seconds go in halves, 9 s as 4.
    const uint32_t u32Packed = TEDS::packUserCalDate(1709647629);
    EXPECT_EQ(u32Packed & 0x1Fu, 4u);
    // From the top: years since 1980 (44 is 2024), month, day, hour, minute and half seconds.
    EXPECT_EQ(u32Packed, (44u << 25) | (3u << 21) | (5u << 16) | (14u << 11) | (7u << 5) | 4u);
    // Half-second units cannot hold an odd second, so 14:07:09 comes back as 14:07:08, one less
    // than what went in.
    EXPECT_EQ(TEDS::unpackUserCalDate(u32Packed), 1709647628);

    const std::vector<uint8_t> raw = page1(0xA1, 'K', 49.5f, u32Packed);
    TMicUserData user{};
    TEDS::ParsePage2UserData(user, raw.data());
    EXPECT_EQ(user.u8Marker, 0xA1);
    EXPECT_EQ(user.u32Reserved, 0xCAFEF00Du);
    EXPECT_EQ(user.u8StatusLetter, 'K');
    EXPECT_EQ(user.f32Sensitivity, 49.5f);
    EXPECT_EQ(user.u32PackedDate, u32Packed);
    EXPECT_EQ(user.u8Reserved, 0x5A);
    std::vector<uint8_t> out(32, 0xEE);
    TEDS::EncodeUserData2Page2(out.data(), user);
    // The reserved values 0xCAFEF00D and 0x5A must come through decoding and encoding unchanged,
    // and the unused bytes must be written as zeros over the 0xEE fill.
    EXPECT_EQ(out, raw);
}

TEST(CTedsTest, CicReferencePageKeeps40BitsOfSeconds)
{
    // The low 32 bits go to bytes 1 to 4 and 0x12 to byte 5. The low word has its top bit set, so
    // treating it as signed on the way to 64 bits would spoil the sum.
    const uint64_t u64Seconds = (uint64_t{0x12} << 32) | 0x89ABCDEFu;
    const std::vector<uint8_t> raw = page2(0xC1, u64Seconds, 93.5f, 94.25f);
    const CTedsTools record = decode(eeprom(page0({}), std::vector<uint8_t>(32), raw));
    EXPECT_EQ(record.CicRef.u8Marker, 0xC1);
    EXPECT_EQ(record.cicReferenceSeconds(), static_cast<int64_t>(u64Seconds));
    EXPECT_GT(record.cicReferenceSeconds(), int64_t{1} << 32);
    EXPECT_EQ(record.CicRef.f32LevelF1, 93.5f);
    EXPECT_EQ(record.CicRef.f32LevelF2, 94.25f);
    std::vector<uint8_t> out(32, 0xEE);
    TEDS::EncodeCicReferenceDataToPage3(out.data(), record.CicRef);
    EXPECT_EQ(out, raw);
}

TEST(CTedsTest, PagesOneAndTwoAreReadOnlyFromAValidPageZero)
{
    SPage0Fields f;
    f.u32TemplateId = 26;
    // Both pages carry a marker and data, so the zero markers expected below can only mean that
    // the pages were not decoded.
    const CTedsTools record = decode(eeprom(page0(f), page1(0xA1, 'K', 49.5f, 1), page2(0xC1, 5, 1.0f, 2.0f)));
    EXPECT_FALSE(record.bTemplateValid);
    EXPECT_EQ(record.UserData.u8Marker, 0);
    EXPECT_EQ(record.CicRef.u8Marker, 0);
    // The raw pages are kept for the log.
    EXPECT_EQ(record.au8Page1Raw[0], 0xA1);
    EXPECT_EQ(record.au8Page2Raw[0], 0xC1);
}
}  // namespace teds_test
