/*
 * Pins the byte layout and the conversions of the STIPA payload records, each given by its name,
 * its converter object, its size in bytes and patches at byte offsets. Golden wire images come
 * first, then the pass that turns undefined floats into NaN, then the errors for enumeration
 * numbers out of range, and last the kind of each record's two converters. The cases share no
 * state and can run in any order. Nested records are addressed by adding offsets, so the layout of
 * CStipaMeasResult also enters the numbers for CStipaReportCycle.
 */
#include "Payloads/StipaRecords.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stipa_records_test
{

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

namespace
{
// Offsets inside CStipaMeasResult and CMeasVal.
constexpr uint32_t RESULT_STATE = 12, RESULT_LAEQ = 16, RESULT_TABLE = 24, TABLE_STATUS = 84, MEASVAL_RANGE = 4;
}  // namespace

// A case lists the patches of the record and then those of its wire image. The same list twice
// states that conversion alters no value; a difference between the two is the renumbering under
// test.
TEST(StipaRecords, GoldenWireImages)
{
    // Every set here keeps its member numbers on the wire.
    expectGolden({"CStipaMfTable", &StipaMfTable, 112,
                  words(0, 21, FLOAT_1_5) + words(84, 7, 2), words(0, 21, FLOAT_1_5) + words(84, 7, 2)});
    // 12 and 5 are the last members of their sets, whose limits are 13 and 6, so the upper edge
    // must still pass.
    expectGolden({"CStiRating", &StiRating, 8, {{0, 4, 12}, {4, 4, 5}}, {{0, 4, 12}, {4, 4, 5}}});
    expectGolden({"CStipaAveragingCycle", &StipaAveragingCycle, 20,
                  {{0, 4, UNDEF32}, {4, 4, FLOAT_1_5}, {8, 4, 1}, {12, 4, 1}, {16, 4, 1}},
                  {{0, 4, UNDEF32}, {4, 4, FLOAT_1_5}, {8, 4, 1}, {12, 4, 1}, {16, 4, 1}}});
    // No entry set deletes nothing: all false stays all false.
    expectGolden({"CStipaAvrgCycleDelete", &StipaAvrgCycleDelete, 32, {}, {}});
    // Eight words fill all 32 bytes, so no bit of the spectrum may change on the way out.
    expectGolden({"CStipaAmbientNoiseSpectrum", &StipaAmbientNoiseSpectrum, 32, words(0, 8, 0xFFFFFFFF),
                  words(0, 8, 0xFFFFFFFF)});
    // The range of the level is a single byte at 16 + 4 = 20, hence the width 1. The seven status
    // words start at 24 + 84 = 108 and end at 136, exactly the record size.
    const std::vector<SPatch> result = std::vector<SPatch>{{0, 8, 1700000000000}, {8, 4, 15000},
                                                           {RESULT_STATE, 4, 1}, {RESULT_LAEQ, 4, FLOAT_1_5},
                                                           {RESULT_LAEQ + MEASVAL_RANGE, 1, 2}} +
                                       words(RESULT_TABLE + TABLE_STATUS, 7, 2);
    expectGolden({"CStipaMeasResult", &StipaMeasResult, 136, result, result});
    // Cycles start at 16 and take 20 bytes each. The patches hit the third cycle at 16 + 40 + 12 =
    // 68 and the last word of the eighth at 16 + 140 + 16 = 172, so a wrong stride shows up.
    const std::vector<SPatch> averaging = std::vector<SPatch>{{0, 4, FLOAT_1_5}, {8, 4, UNDEF32}} +
                                          std::vector<SPatch>{{16 + 2 * 20 + 12, 4, 1}, {16 + 7 * 20 + 16, 4, 1}};
    expectGolden({"CStipaAveraging", &StipaAveraging, 176, averaging, averaging});
    // The result is nested at 24, which puts its status words at 24 + 24 + 84 = 132; seven of them
    // end at 160, the record size.
    const std::vector<SPatch> cycle =
        std::vector<SPatch>{{0, 4, 3}, {4, 4, FLOAT_1_5}, {4 + MEASVAL_RANGE, 1, 1}, {12 + MEASVAL_RANGE, 1, 2}} +
        words(24 + RESULT_TABLE + TABLE_STATUS, 7, 1);
    expectGolden({"CStipaReportCycle", &StipaReportCycle, 160, cycle, cycle});
    // The report set-up nests the three set-ups (noise curves 4 goes out as
    // 5); the index unit and the ambient-noise levels pass unchanged.
    const std::vector<SPatch> setup = std::vector<SPatch>{{728, 8, 1700000000000}, {896, 4, 3}, {900, 4, 0xFFFFFFFF},
                                                          {904, 4, 1}, {940, 4, 0xFFFFFFFF}, {944, 8, 1690000000000},
                                                          {952, 4, 3}, {956, 4, 0xFFFFFFFF}} +
                                      words(908, 8, UNDEF32);
    // Both images share the patches in setup and differ in the word at 376 alone, where member 4
    // becomes id 5. A renumbering of one of the shared words would fail here.
    expectGolden({"CStipaReportSetup", &StipaReportSetup, 960, setup + std::vector<SPatch>{{376, 4, 4}},
                  setup + std::vector<SPatch>{{376, 4, 5}}});
    // A file name of 115 characters travels whole, with its terminator.
    const std::string strName(115, 'n');
    // Text fields take 116 bytes each, so 115 characters and the terminator fill the third one
    // from 232 up to 348. The byte there is followed by a gap, since the words resume at the
    // four-byte boundary 352.
    const std::vector<SPatch> exportRecord = text(0, "/media/SdCard1") + text(116, "Hall") + text(232, strName) +
                                             std::vector<SPatch>{{348, 1, 1}} + words(352, 7, 0x7FFFFFFF);
    expectGolden({"CStipaAmbientNoiseExport", &StipaAmbientNoiseExport, 380, exportRecord, exportRecord});
    const std::vector<SPatch> importRecord = text(0, "/media/SdCard1") + text(116, "AmbientNoise");
    expectGolden({"CStipaAmbientNoiseImport", &StipaAmbientNoiseImport, 232, importRecord, importRecord});
    // The second name goes into the last of ten slots, at 9 * 116 = 1044; the three words behind
    // the slots start at 1160.
    const std::vector<SPatch> list = text(0, "office.txt") + text(9 * 116, "hall.txt") +
                                     std::vector<SPatch>{{1160, 4, 10}, {1164, 4, 0}, {1168, 4, 9}};
    expectGolden({"CStipaAmbientNoiseEntriesList", &StipaAmbientNoiseEntriesList, 1172, list, list});
}

// The pass goes by field, not by bit pattern: the same UNDEF32 turns into NAN32 in a converted
// float and stays as it is in an enumeration word.
TEST(StipaRecords, UndefinedFloatsBecomeNanWhereTheRecordLeavesTheProgram)
{
    // The whole record is filled with UNDEF32: 21 floats in the first 84 bytes change, the seven
    // status words after them do not.
    expectFloatPass({"CStipaMfTable", &StipaMfTable, 112, words(0, 28, UNDEF32),
                     words(0, 21, NAN32) + words(84, 7, UNDEF32)});
    expectFloatPass({"CStipaAveragingCycle", &StipaAveragingCycle, 20, words(0, 5, UNDEF32),
                     words(0, 2, NAN32) + words(8, 3, UNDEF32)});
    // These words stay undefined, which agrees with the EMPTY second converter of this record in
    // ConverterKinds.
    expectFloatPass({"CStipaAmbientNoiseSpectrum", &StipaAmbientNoiseSpectrum, 32, words(0, 8, UNDEF32),
                     words(0, 8, UNDEF32)});
    // The averaging carries all eight cycles, whatever number are in use.
    expectFloatPass({"CStipaAveraging", &StipaAveraging, 176,
                     std::vector<SPatch>{{0, 4, UNDEF32}, {8, 4, UNDEF32}} + words(16 + 7 * 20, 2, UNDEF32) +
                         std::vector<SPatch>{{16 + 7 * 20 + 8, 4, UNDEF32}},
                     std::vector<SPatch>{{0, 4, NAN32}, {8, 4, NAN32}} + words(16 + 7 * 20, 2, NAN32) +
                         std::vector<SPatch>{{16 + 7 * 20 + 8, 4, UNDEF32}}});
    // Results and report records stay in the measurement program.
    expectFloatPass({"CStipaMeasResult", &StipaMeasResult, 136, {{RESULT_LAEQ, 4, UNDEF32}, {RESULT_TABLE, 4, UNDEF32}},
                     {{RESULT_LAEQ, 4, UNDEF32}, {RESULT_TABLE, 4, UNDEF32}}});
    expectFloatPass({"CStipaReportCycle", &StipaReportCycle, 160, {{4, 4, UNDEF32}}, {{4, 4, UNDEF32}}});
}

// The expected text names the set as well as its limit. That tells apart sets of equal size, such
// as CBoolean and COffOn, which both end at 2, so a field tied to the wrong one fails.
TEST(StipaRecords, EnumeratedFieldsNameTheirSets)
{
    // First and last of the seven status words: 84 and 84 + 6 * 4 = 108. Checking both ends shows
    // that the conversion covers the whole array.
    expectFieldsNameTheirSets("CStipaMfTable", StipaMfTable, 112,
                              {{84, 4, "CResultErrorState: EnumMember >= 3"},
                               {108, 4, "CResultErrorState: EnumMember >= 3"}});
    expectFieldsNameTheirSets("CStiRating", StiRating, 8,
                              {{0, 4, "CStiValueRating: EnumMember >= 13"}, {4, 4, "CStiBarRating: EnumMember >= 6"}});
    expectFieldsNameTheirSets("CStipaAveragingCycle", StipaAveragingCycle, 20,
                              {{8, 4, "CResultErrorState: EnumMember >= 3"},
                               {12, 4, "CBoolean: EnumMember >= 2"},
                               {16, 4, "CBoolean: EnumMember >= 2"}});
    expectFieldsNameTheirSets("CStipaAvrgCycleDelete", StipaAvrgCycleDelete, 32,
                              {{0, 4, "CBoolean: EnumMember >= 2"}, {28, 4, "CBoolean: EnumMember >= 2"}});
    // The sums keep the start of a nested part apart from the offset within it: 424 + 36 = 460 and
    // 728 + 16 = 744.
    expectFieldsNameTheirSets("CStipaReportSetup", StipaReportSetup, 960,
                              {{376, 4, "CMeasFunction: EnumMember >= 5"},
                               {424 + 36, 4, "CSensorAccessoryCorrections: EnumMember >= 12"},
                               {728 + 16, 4, "CBoolean: EnumMember >= 2"},
                               {896, 4, "CStipaEdition: EnumMember >= 4"},
                               {904, 4, "COffOn: EnumMember >= 2"},
                               {952, 4, "CAmbientNoiseSource: EnumMember >= 4"}});
    // The last status word lies at 24 + 84 + 24 = 132.
    expectFieldsNameTheirSets("CStipaMeasResult", StipaMeasResult, 136,
                              {{RESULT_STATE, 4, "CResultErrorState: EnumMember >= 3"},
                               {RESULT_LAEQ + MEASVAL_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {RESULT_TABLE + TABLE_STATUS + 24, 4, "CResultErrorState: EnumMember >= 3"}});
    // Three cycles in use: the eighth is converted all the same.
    expectFieldsNameTheirSets("CStipaAveraging", StipaAveraging, 176,
                              {{MEASVAL_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {8 + MEASVAL_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {16 + 7 * 20 + 12, 4, "CBoolean: EnumMember >= 2"}});
    expectFieldsNameTheirSets("CStipaReportCycle", StipaReportCycle, 160,
                              {{4 + MEASVAL_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {12 + MEASVAL_RANGE, 1, "CRangeViolation: EnumMember >= 3"},
                               {24 + RESULT_STATE, 4, "CResultErrorState: EnumMember >= 3"}});
}

TEST(StipaRecords, ConverterKinds)
{
    // The first kind belongs to the enumeration conversion, the second to the NaN pass. CStiRating
    // has two enumerations and no float, hence CHECKED and EMPTY.
    const SConverterKinds aRows[] = {
        {"CStipaMfTable", StipaMfTable, EKind::CHECKED, EKind::CHECKED},
        {"CStiRating", StiRating, EKind::CHECKED, EKind::EMPTY},
        {"CStipaAveragingCycle", StipaAveragingCycle, EKind::CHECKED, EKind::CHECKED},
        {"CStipaAvrgCycleDelete", StipaAvrgCycleDelete, EKind::CHECKED, EKind::EMPTY},
        {"CStipaMeasResult", StipaMeasResult, EKind::CHECKED, EKind::EMPTY},
        {"CStipaAveraging", StipaAveraging, EKind::CHECKED, EKind::CHECKED},
        {"CStipaReportSetup", StipaReportSetup, EKind::CHECKED, EKind::EMPTY},
        {"CStipaReportCycle", StipaReportCycle, EKind::CHECKED, EKind::EMPTY},
        {"CStipaAmbientNoiseSpectrum", StipaAmbientNoiseSpectrum, EKind::EMPTY, EKind::EMPTY},
        {"CStipaAmbientNoiseExport", StipaAmbientNoiseExport, EKind::CHECKED, EKind::EMPTY},
        {"CStipaAmbientNoiseImport", StipaAmbientNoiseImport, EKind::CHECKED, EKind::EMPTY},
        {"CStipaAmbientNoiseEntry", StipaAmbientNoiseEntry, EKind::CHECKED, EKind::CHECKED},
        {"CStipaAmbientNoiseEntriesList", StipaAmbientNoiseEntriesList, EKind::CHECKED, EKind::CHECKED},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
}  // namespace stipa_records_test
