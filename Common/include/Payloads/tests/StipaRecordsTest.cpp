#include "Payloads/StipaRecords.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

using namespace Qor_Engine;
using namespace zeltest::payload;

TEST(StipaRecords, GoldenWireImages)
{
    // Every set here keeps its member numbers on the wire.
    expectGolden({"CStipaMfTable", &StipaMfTable, 112,
                  words(0, 21, FLOAT_1_5) + words(84, 7, 2), words(0, 21, FLOAT_1_5) + words(84, 7, 2)});
    expectGolden({"CStiRating", &StiRating, 8, {{0, 4, 12}, {4, 4, 5}}, {{0, 4, 12}, {4, 4, 5}}});
    expectGolden({"CStipaAveragingCycle", &StipaAveragingCycle, 20,
                  {{0, 4, UNDEF32}, {4, 4, FLOAT_1_5}, {8, 4, 1}, {12, 4, 1}, {16, 4, 1}},
                  {{0, 4, UNDEF32}, {4, 4, FLOAT_1_5}, {8, 4, 1}, {12, 4, 1}, {16, 4, 1}}});
    // No entry set deletes nothing: all false stays all false.
    expectGolden({"CStipaAvrgCycleDelete", &StipaAvrgCycleDelete, 32, {}, {}});
    expectGolden({"CStipaAmbientNoiseSpectrum", &StipaAmbientNoiseSpectrum, 32, words(0, 8, 0xFFFFFFFF),
                  words(0, 8, 0xFFFFFFFF)});
}

TEST(StipaRecords, UndefinedFloatsBecomeNanWhereTheRecordLeavesTheProgram)
{
    expectFloatPass({"CStipaMfTable", &StipaMfTable, 112, words(0, 28, UNDEF32),
                     words(0, 21, NAN32) + words(84, 7, UNDEF32)});
    expectFloatPass({"CStipaAveragingCycle", &StipaAveragingCycle, 20, words(0, 5, UNDEF32),
                     words(0, 2, NAN32) + words(8, 3, UNDEF32)});
    expectFloatPass({"CStipaAmbientNoiseSpectrum", &StipaAmbientNoiseSpectrum, 32, words(0, 8, UNDEF32),
                     words(0, 8, UNDEF32)});
}

TEST(StipaRecords, EnumeratedFieldsNameTheirSets)
{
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
}

TEST(StipaRecords, ConverterKinds)
{
    expectConverterKinds({
        {"CStipaMfTable", &StipaMfTable, 112, EKind::CHECKED, EKind::CHECKED},
        {"CStiRating", &StiRating, 8, EKind::CHECKED, EKind::UNCHECKED},
        {"CStipaAveragingCycle", &StipaAveragingCycle, 20, EKind::CHECKED, EKind::CHECKED},
        {"CStipaAvrgCycleDelete", &StipaAvrgCycleDelete, 32, EKind::CHECKED, EKind::UNCHECKED},
        {"CStipaAmbientNoiseSpectrum", &StipaAmbientNoiseSpectrum, 32, EKind::UNCHECKED, EKind::UNCHECKED},
    });
}
