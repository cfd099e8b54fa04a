/*
 * Checks the reverberation time records for result tables, report set-ups, report cycles and
 * series positions. Offsets into nested records are built as sums from the constants for the four
 * evaluations, and lists of patches describe the bytes before and after a conversion. Shared
 * helpers apply these lists for the float pass, the wire images and the refusal of unknown enum
 * members. Two cases work on filled structs instead and test the rounding of a set-up's times and
 * the rule for a used position.
 */
#include "Payloads/Rt60Records.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <memory>

namespace rt60_records_test
{

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

namespace
{
// Offsets of the four evaluations inside CRt60ReportData and of the status
// words inside one evaluation.
constexpr uint32_t T30 = 0, T20 = 288, T15 = 576, EDT = 864, STATUS = 144;
}  // namespace

TEST(Rt60Records, AResultTableForADisplayConvertsAllBandsWhateverItShows)
{
    // One band shown; still all 144 values become NaN and the last status
    // word of EDT is checked against its set.
    const std::vector<SPatch> in =
        std::vector<SPatch>{{0, 4, 1}} + words(4 + T30, 36, UNDEF32) + words(4 + T20, 36, UNDEF32) +
        words(4 + T15, 36, UNDEF32) + words(4 + EDT, 36, UNDEF32);
    // The four evaluations of 288 bytes follow the word with the number of bands, so each offset
    // is shifted by 4: 4 + 4 * 288 = 1156, the size of the table. The leading 1 must come out
    // unchanged.
    const std::vector<SPatch> out = std::vector<SPatch>{{0, 4, 1}} + words(4 + T30, 36, NAN32) +
                                    words(4 + T20, 36, NAN32) + words(4 + T15, 36, NAN32) + words(4 + EDT, 36, NAN32);
    expectFloatPass({"CRt60ResultTable", &Rt60ResultTable, 1156, in, out});
    // The second offset is 4 + 864 + 144 + 35 * 4 = 1152, the last word of the record, which shows
    // that the status check does not stop at the one band shown either.
    expectFieldsNameTheirSets("CRt60ResultTable", Rt60ResultTable, 1156,
                              {{4 + T30 + STATUS, 4, "CToplineStatus: EnumMember >= 15"},
                               {4 + EDT + STATUS + 35 * 4, 4, "CToplineStatus: EnumMember >= 15"}});
}

TEST(Rt60Records, ResultFloatsOnlyUndefinedOnesBecomeNan)
{
    // Three words must survive: zero, 1.5 and the status word at 144. The status word holds the
    // undefined pattern too, but it is no float, so a pass that runs one word beyond the 36 values
    // would be caught here.
    expectFloatPass({"CRt60Result", &Rt60Result, 288,
                     {{0, 4, UNDEF32}, {4, 4, 0}, {8, 4, FLOAT_1_5}, {140, 4, UNDEF32}, {STATUS, 4, UNDEF32}},
                     {{0, 4, NAN32}, {4, 4, 0}, {8, 4, FLOAT_1_5}, {140, 4, NAN32}, {STATUS, 4, UNDEF32}}});
    // Each evaluation gets its undefined value in a different band, 0, 1, 2 and 35, so a pass that
    // handles one evaluation twice and misses another cannot match.
    expectFloatPass({"CRt60ReportData", &Rt60ReportData, 1152,
                     {{T30, 4, UNDEF32}, {T20 + 4, 4, UNDEF32}, {T15 + 8, 4, UNDEF32}, {EDT + 140, 4, UNDEF32}},
                     {{T30, 4, NAN32}, {T20 + 4, 4, NAN32}, {T15 + 8, 4, NAN32}, {EDT + 140, 4, NAN32}}});
    // The report records stay in the measurement program: no float pass.
    expectFloatPass({"CRt60ReportCycle", &Rt60ReportCycle, 1168, {{16, 4, UNDEF32}}, {{16, 4, UNDEF32}}});
    // Offset 24 is the first float of the nested report data, after the 24 bytes that lead the
    // position record. It keeps the undefined pattern although the same data converted on its own
    // would become NaN.
    expectFloatPass({"CRt60MeasSeriesPosition", &Rt60MeasSeriesPosition, 1184, {{24, 4, UNDEF32}}, {{24, 4, UNDEF32}}});
}

TEST(Rt60Records, GoldenWireImages)
{
    // The set-up nests path, hardware and general set-ups: noise curves (4)
    // goes out as 5, the accessory RV12 Community (3) as 1; 1/3 octave (1) as 2.
    const std::vector<SPatch> setup = {{728, 8, 1700000000000}, {896, 4, 12000}, {904, 4, 1}, {912, 4, 1}};
    // The patches in setup appear on both sides and so must pass unchanged; only the three added
    // ones differ between input and output.
    expectGolden({"CRt60ReportSetup", &Rt60ReportSetup, 920,
                  setup + std::vector<SPatch>{{376, 4, 4}, {424 + 36, 4, 3}, {900, 4, 1}},
                  setup + std::vector<SPatch>{{376, 4, 5}, {424 + 36, 4, 1}, {900, 4, 2}}});
    // Status words and flags keep their numbers on the wire; everything that
    // is not enumerated passes unchanged.
    expectGolden({"CRt60ReportCycle", &Rt60ReportCycle, 1168,
                  {{0, 4, 0}, {4, 4, CRt60ReportCycle::AVERAGE_CYCLE}, {8, 4, 36}, {12, 4, 1}, {16, 4, FLOAT_1_5},
                   {16 + EDT + STATUS + 35 * 4, 4, 14}},
                  {{0, 4, 0}, {4, 4, 0x7FFFFFFF}, {8, 4, 36}, {12, 4, 1}, {16, 4, FLOAT_1_5},
                   {16 + EDT + STATUS + 35 * 4, 4, 14}}});
    // The flag at 1176 is a single byte, and seven more fill the record up to 1184. They hold a
    // pattern to show that the converter writes the flag's neighbours back untouched.
    expectGolden({"CRt60MeasSeriesPosition", &Rt60MeasSeriesPosition, 1184,
                  {{0, 8, 1700000000123}, {8, 4, 12000}, {12, 4, 99}, {16, 4, 36}, {20, 4, 1}, {1176, 1, 1},
                   {1177, 7, 0xABABABABABABAB}},
                  {{0, 8, 1700000000123}, {8, 4, 12000}, {12, 4, 99}, {16, 4, 36}, {20, 4, 1}, {1176, 1, 1},
                   {1177, 7, 0xABABABABABABAB}}});
}

TEST(Rt60Records, EnumeratedFieldsNameTheirSets)
{
    // Each entry gives offset, width and the message expected when that field leaves its set.
    // Offsets such as 424 + 16 and 728 + 12 point into nested set-ups, so their converters must be
    // reached from the outer record.
    expectFieldsNameTheirSets("CRt60ReportSetup", Rt60ReportSetup, 920,
                              {{408, 4, "CSiBaseMeasurement: EnumMember >= 11"},
                               {424 + 16, 4, "CSensitivityStatus: EnumMember >= 5"},
                               {728 + 12, 4, "CTimeZone: EnumMember >= 374"},
                               {900, 4, "CTwelfthSpectrumOctRes: EnumMember >= 4"},
                               {904, 4, "COffOn: EnumMember >= 2"},
                               {908, 4, "COffOn: EnumMember >= 2"},
                               {912, 4, "COffOn: EnumMember >= 2"},
                               {916, 4, "COffOn: EnumMember >= 2"}});
    // The first and the last status word are probed: 144 + 35 * 4 = 284, the final word of the 288
    // bytes.
    expectFieldsNameTheirSets("CRt60Result", Rt60Result, 288,
                              {{STATUS, 4, "CToplineStatus: EnumMember >= 15"},
                               {284, 4, "CToplineStatus: EnumMember >= 15"}});
    // T20 and T15 are probed here; T30 and EDT are probed through the result table above, which
    // nests four evaluations in the same order.
    expectFieldsNameTheirSets("CRt60ReportData", Rt60ReportData, 1152,
                              {{T20 + STATUS, 4, "CToplineStatus: EnumMember >= 15"},
                               {T15 + STATUS, 4, "CToplineStatus: EnumMember >= 15"}});
    expectFieldsNameTheirSets("CRt60ReportCycle", Rt60ReportCycle, 1168,
                              {{12, 4, "CBoolean: EnumMember >= 2"},
                               {16 + T30 + STATUS, 4, "CToplineStatus: EnumMember >= 15"}});
    expectFieldsNameTheirSets("CRt60MeasSeriesPosition", Rt60MeasSeriesPosition, 1184,
                              {{20, 4, "CBoolean: EnumMember >= 2"},
                               {24 + EDT + STATUS, 4, "CToplineStatus: EnumMember >= 15"}});
}

TEST(Rt60Records, AReportSetupKeepsWholeSeconds)
{
    struct SCase
    {
        int64_t i64Start;
        uint32_t u32Duration;
        int64_t i64StoredStart;
        uint32_t u32StoredDuration;
    };
    // Times are in milliseconds and are cut, not rounded: a duration of 999 becomes 0 and 12345
    // becomes 12000. Whole seconds stay as they are. The largest 32-bit duration goes down to
    // 4294967000; rounding it up would overflow.
    for (const SCase& c :
         {SCase{1700000000123, 12345, 1700000000000, 12000}, SCase{1700000000999, 999, 1700000000000, 0},
          SCase{1700000001000, 12000, 1700000001000, 12000}, SCase{0, 4294967295u, 0, 4294967000u}})
    {
        SCOPED_TRACE(testing::Message() << "duration " << c.u32Duration);
        auto pSetup = std::make_unique<CRt60ReportSetup::SData>();
        pSetup->GeneralSetup.StartTime = c.i64Start;
        pSetup->Duration = c.u32Duration;
        CRt60ReportSetup::cutToWholeSeconds(*pSetup);
        EXPECT_EQ(pSetup->GeneralSetup.StartTime, c.i64StoredStart);
        EXPECT_EQ(pSetup->Duration, c.u32StoredDuration);
    }
}

TEST(Rt60Records, APositionCountsOnlyWithANumberAndItsUsedFlag)
{
    struct SCase
    {
        uint32_t u32Position;
        uint8_t u8Used;
        bool bCounts;
    };
    // Both conditions are needed: position 0 fails even with its flag set, and position 7 fails
    // without the flag.
    for (const SCase& c : {SCase{0, 1, false}, SCase{0, 0, false}, SCase{1, 1, true}, SCase{99, 1, true},
                           SCase{7, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << "position " << c.u32Position << " used " << int(c.u8Used));
        CRt60MeasSeriesPosition::SData d{};
        d.Position = c.u32Position;
        d.Used = c.u8Used;
        EXPECT_EQ(CRt60MeasSeriesPosition::isUsedPosition(d), c.bCounts);
    }
}

TEST(Rt60Records, ConverterKinds)
{
    // The three records with an empty float converter hold floats all the same, which is why the
    // float pass above expects their undefined values to stay. Giving one of them a float
    // conversion means changing both tests.
    const SConverterKinds aRows[] = {
        {"CRt60Result", Rt60Result, EKind::CHECKED, EKind::CHECKED},
        {"CRt60ReportData", Rt60ReportData, EKind::CHECKED, EKind::CHECKED},
        {"CRt60ResultTable", Rt60ResultTable, EKind::CHECKED, EKind::CHECKED},
        {"CRt60ReportSetup", Rt60ReportSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRt60ReportCycle", Rt60ReportCycle, EKind::CHECKED, EKind::EMPTY},
        {"CRt60MeasSeriesPosition", Rt60MeasSeriesPosition, EKind::CHECKED, EKind::EMPTY},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
}  // namespace rt60_records_test
