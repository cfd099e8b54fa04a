#include "Payloads/SiRecords.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

using namespace Qor_Engine;
using namespace zeltest::payload;

TEST(SiRecords, GoldenWireImages)
{
    expectGolden({"CSiRt60Data", &SiRt60Data, 296,
                  std::vector<SPatch>{{0, 4, FLOAT_1_5}, {144, 4, 2}, {288, 4, 3}, {292, 4, 1}},
                  std::vector<SPatch>{{0, 4, FLOAT_1_5}, {144, 4, 2}, {288, 4, 3}, {292, 4, 1}}});
    expectGolden({"CSiCopyTableFinishedEvt", &SiCopyTableFinishedEvt, 16, {{0, 4, 1}, {4, 4, 9}, {8, 4, 10}},
                  {{0, 4, 1}, {4, 4, 9}, {8, 4, 10}}});
    expectGolden({"CSiImportActionData", &SiImportActionData, 8, {{0, 4, 12}, {4, 4, 3}}, {{0, 4, 12}, {4, 4, 3}}});
}

TEST(SiRecords, EnumeratedFieldsNameTheirSets)
{
    expectFieldsNameTheirSets("CSiRt60Data", SiRt60Data, 296,
                              {{144, 4, "CToplineStatus: EnumMember >= 15"}, {292, 4, "CBoolean: EnumMember >= 2"}});
    expectFieldsNameTheirSets("CSiCopyTableFinishedEvt", SiCopyTableFinishedEvt, 16,
                              {{0, 4, "CSiBaseMeasurement: EnumMember >= 11"},
                               {12, 4, "CSiBaseMeasurement: EnumMember >= 11"}});
    expectFieldsNameTheirSets("CSiImportActionData", SiImportActionData, 8, {{4, 4, "CSiImportAction: EnumMember >= 4"}});
}

TEST(SiRecords, ConverterKinds)
{
    expectConverterKinds({
        {"CSiRt60Data", &SiRt60Data, 296, EKind::CHECKED, EKind::UNCHECKED},
        {"CSiCopyTableFinishedEvt", &SiCopyTableFinishedEvt, 16, EKind::CHECKED, EKind::UNCHECKED},
        {"CSiImportActionData", &SiImportActionData, 8, EKind::CHECKED, EKind::UNCHECKED},
    });
}
