#include "Payloads/CalcServerRecords.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

namespace calc_server_records_test
{

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

TEST(CalcServerRecords, AnAverageOfUndefinedValuesReachesTheServerAsNan)
{
    auto pData = std::make_unique<CDotNetSvrNXRMeasAverage::SData>();
    pData->BaseMeasurement = 10;  // T2
    for (float& f : pData->Values)
        f = -0.0f;
    DotNetSvrNXRMeasAverage.getIdFromEnum(pData.get(), sizeof *pData);
    DotNetSvrNXRMeasAverage.convertFloatUndefToNan(pData.get(), sizeof *pData);
    EXPECT_EQ(pData->BaseMeasurement, 10u);
    for (float f : pData->Values)
    {
        uint32_t u32;
        std::memcpy(&u32, &f, 4);
        EXPECT_EQ(u32, 0x7FFFFFFFu);
    }
}

TEST(CalcServerRecords, GoldenWireImages)
{
    // A facade set-up: ASTM (3), facade (2), with the angle of incidence where
    // the sending-room volume would be; 1/3 octave (member 1) has wire id 2.
    expectGolden({"CDotNetSvrNXRCalcSetup", &DotNetSvrNXRCalcSetup, 48,
                  {{0, 4, 3}, {4, 4, 2}, {8, 4, 1}, {12, 4, 4}, {16, 4, 1}, {20, 4, 0x42340000}, {24, 4, UNDEF32},
                   {32, 4, 4}, {36, 4, 5}, {40, 4, 25}, {44, 4, 3}},
                  {{0, 4, 3}, {4, 4, 2}, {8, 4, 1}, {12, 4, 4}, {16, 4, 2}, {20, 4, 0x42340000}, {24, 4, UNDEF32},
                   {32, 4, 4}, {36, 4, 5}, {40, 4, 25}, {44, 4, 3}}});
    // Ratings 23 (cleared) and 14 (L'n) have wire ids 17 and 18; the eight
    // terms convert whatever NumOfTerms says; TermValues are plain numbers.
    const std::vector<SPatch> resultIn = std::vector<SPatch>{{168, 4, FLOAT_1_5}, {172, 4, 0xFFFFFFFF}} +
                                         words(204, 8, 10) + std::vector<SPatch>{{236, 4, 2}, {240, 4, 14}};
    const std::vector<SPatch> resultOut = std::vector<SPatch>{{168, 4, FLOAT_1_5}, {172, 4, 0xFFFFFFFF}} +
                                          words(204, 8, 10) + std::vector<SPatch>{{236, 4, 2}, {240, 4, 18}};
    expectGolden({"CDotNetSvrNXRCalcResult", &DotNetSvrNXRCalcResult, 244, resultIn, resultOut});
    // Four results: each zero rating stays 0, the last one is 20 (Dls,2m) -> 14.
    expectGolden({"CDotNetSvrNXRCalcResults", &DotNetSvrNXRCalcResults, 976,
                  {{0 * 244 + 240, 4, 23}, {3 * 244 + 240, 4, 20}},
                  {{0 * 244 + 240, 4, 17}, {3 * 244 + 240, 4, 14}}});
    expectGolden({"CDotNetSvrNXRMeasData", &DotNetSvrNXRMeasData, 880,
                  {{0, 4, 1}, {9 * 88, 4, 10}, {9 * 88 + 4, 4, UNDEF32}},
                  {{0, 4, 1}, {9 * 88, 4, 10}, {9 * 88 + 4, 4, UNDEF32}}});
}

TEST(CalcServerRecords, UndefinedFloatsBecomeNanAndNothingElseDoes)
{
    // Set-up: the three floats; +0.0 and 1.5 stay.
    expectFloatPass({"CDotNetSvrNXRCalcSetup", &DotNetSvrNXRCalcSetup, 48,
                     {{0, 4, UNDEF32}, {20, 4, UNDEF32}, {24, 4, 0}, {28, 4, UNDEF32}, {32, 4, UNDEF32}},
                     {{0, 4, UNDEF32}, {20, 4, NAN32}, {24, 4, 0}, {28, 4, NAN32}, {32, 4, UNDEF32}}});
    // Result: values, reference and single number; never the term values.
    expectFloatPass({"CDotNetSvrNXRCalcResult", &DotNetSvrNXRCalcResult, 244,
                     words(0, 43, UNDEF32) + words(172, 8, UNDEF32) + words(204, 8, 0) +
                         std::vector<SPatch>{{236, 4, UNDEF32}, {240, 4, UNDEF32}},
                     words(0, 43, NAN32) + words(172, 8, UNDEF32) + words(204, 8, 0) +
                         std::vector<SPatch>{{236, 4, UNDEF32}, {240, 4, UNDEF32}}});
    // All four results and all ten averages are walked.
    expectFloatPass({"CDotNetSvrNXRCalcResults", &DotNetSvrNXRCalcResults, 976,
                     {{3 * 244 + 168, 4, UNDEF32}, {0, 4, UNDEF32}},
                     {{3 * 244 + 168, 4, NAN32}, {0, 4, NAN32}}});
    expectFloatPass({"CDotNetSvrNXRMeasData", &DotNetSvrNXRMeasData, 880,
                     {{0, 4, UNDEF32}, {4, 4, UNDEF32}, {9 * 88 + 84, 4, UNDEF32}},
                     {{0, 4, UNDEF32}, {4, 4, NAN32}, {9 * 88 + 84, 4, NAN32}}});
}

TEST(CalcServerRecords, EnumeratedFieldsNameTheirSets)
{
    expectFieldsNameTheirSets("CDotNetSvrNXRCalcSetup", DotNetSvrNXRCalcSetup, 48,
                              {{0, 4, "CSiStandard: EnumMember >= 11"},
                               {4, 4, "CSiPartitionType: EnumMember >= 3"},
                               {8, 4, "CSiImpactSource: EnumMember >= 2"},
                               {12, 4, "CSiFacadeMethod: EnumMember >= 5"},
                               {16, 4, "CTwelfthSpectrumOctRes: EnumMember >= 4"},
                               {32, 4, "CRT60TMeas: EnumMember >= 5"},
                               {44, 4, "CNumOfSpeakerPositions: EnumMember >= 4"}});
    expectFieldsNameTheirSets("CDotNetSvrNXRMeasAverage", DotNetSvrNXRMeasAverage, 88,
                              {{0, 4, "CSiBaseMeasurement: EnumMember >= 11"}});
    expectFieldsNameTheirSets("CDotNetSvrNXRMeasData", DotNetSvrNXRMeasData, 880,
                              {{9 * 88, 4, "CSiBaseMeasurement: EnumMember >= 11"}});
    expectFieldsNameTheirSets("CDotNetSvrNXRCalcResult", DotNetSvrNXRCalcResult, 244,
                              {{204, 4, "CSiSpectrumAdaptionTerms: EnumMember >= 11"},
                               {232, 4, "CSiSpectrumAdaptionTerms: EnumMember >= 11"},
                               {240, 4, "CSiTopMenuSelect: EnumMember >= 32"}});
    expectFieldsNameTheirSets("CDotNetSvrNXRCalcResults", DotNetSvrNXRCalcResults, 976,
                              {{3 * 244 + 240, 4, "CSiTopMenuSelect: EnumMember >= 32"}});
}

TEST(CalcServerRecords, ReceivedWireIdsComeBackAsMembersAndNanStays)
{
    CDotNetSvrNXRCalcResult::SData d{};
    d.Rating = 17;  // wire id of SETTINGS
    d.SingleNumber = std::numeric_limits<float>::quiet_NaN();
    DotNetSvrNXRCalcResult.getEnumFromId(&d, sizeof d);
    EXPECT_EQ(d.Rating, CDotNetSvrNXRCalcResult::CLEARED_RATING);
    EXPECT_TRUE(d.SingleNumber != d.SingleNumber);
    d.Rating = 32;
    EXPECT_EQ(errorOf([&] { DotNetSvrNXRCalcResult.getEnumFromId(&d, sizeof d); }), "CSiTopMenuSelect: Id > 32");
}

TEST(CalcServerRecords, ConverterKinds)
{
    const SConverterKinds aRows[] = {
        {"CDotNetSvrNXRCalcSetup", DotNetSvrNXRCalcSetup, EKind::CHECKED, EKind::CHECKED},
        {"CDotNetSvrNXRMeasAverage", DotNetSvrNXRMeasAverage, EKind::CHECKED, EKind::CHECKED},
        {"CDotNetSvrNXRMeasData", DotNetSvrNXRMeasData, EKind::CHECKED, EKind::CHECKED},
        {"CDotNetSvrNXRCalcResult", DotNetSvrNXRCalcResult, EKind::CHECKED, EKind::CHECKED},
        {"CDotNetSvrNXRCalcResults", DotNetSvrNXRCalcResults, EKind::CHECKED, EKind::CHECKED},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
}  // namespace calc_server_records_test
