#include "Payloads/RecordingSetup.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qor_Engine;
using namespace zeltest::payload;
using zelgolden::EKind;
using zelgolden::expectConverterKinds;
using zelgolden::SConverterKinds;

namespace
{
// Level types with their log type and wire id from the level-type table:
// LAS (0) is never logged, OFF_STD (130) is the empty level.
constexpr uint32_t LAS = 0, LAFMAX = 8, LAFINST = 12, LAEQ = 23, LAEQ_LOG_ABS = 24, LAIEQ = 46, LCEQ = 77,
                   LZPEAKMAX = 113, LZEQ = 115, OFF = 130;
}  // namespace

TEST(RecordingSelectedSignals, SelectionSkipsTheEmptyParametersAndFillsTheTailWithThem)
{
    struct SCase
    {
        const char* pszName;
        uint32_t au32Selection[10];
        uint32_t u32Count;
        uint32_t au32Signals[10];
    };
    const SCase aCases[] = {
        {"three of ten empty",
         {LAEQ, OFF, LAFMAX, OFF, LAEQ_LOG_ABS, OFF, LAIEQ, LCEQ, LZEQ, LZPEAKMAX},
         7,
         {LAEQ, LAFMAX, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZEQ, LZPEAKMAX, OFF, OFF, OFF}},
        {"none", {OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF}, 0, {OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
        {"all ten",
         {LAS, LAFMAX, LAFINST, LAEQ, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZPEAKMAX, LZEQ, LAS},
         10,
         {LAS, LAFMAX, LAFINST, LAEQ, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZPEAKMAX, LZEQ, LAS}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const CRecordingSelectedSignals::SData d = CRecordingSelectedSignals::fromSelection(c.au32Selection);
        EXPECT_EQ(d.NumOfActiveSignals, c.u32Count);
        EXPECT_EQ(std::vector<uint32_t>(d.Signals, d.Signals + 10), std::vector<uint32_t>(c.au32Signals, c.au32Signals + 10));
    }
}

TEST(RecordingSelectedSignals, ADisplaysRecordKeepsLoggableTypesOnceAndCutsTheCountToTen)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Count;
        uint32_t au32Signals[10];
        uint32_t au32Selection[10];
    };
    const SCase aCases[] = {
        {"count 12 is applied as 10",
         12,
         {LAEQ, LAFMAX, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZEQ, LZPEAKMAX, LAFINST, 2, 16},
         {LAEQ, LAFMAX, LAEQ_LOG_ABS, LAIEQ, LCEQ, LZEQ, LZPEAKMAX, LAFINST, 2, 16}},
        {"entries beyond the count are ignored",
         3,
         {LAEQ, LCEQ, LZEQ, LAFMAX, LAIEQ, OFF, OFF, OFF, OFF, OFF},
         {LAEQ, LCEQ, LZEQ, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
        {"live-only, empty, repeated and unknown types are left out",
         7,
         {LAS, LAEQ, OFF, LAEQ, 500, LCEQ, LAEQ_LOG_ABS, OFF, OFF, OFF},
         {LAEQ, LCEQ, LAEQ_LOG_ABS, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
        {"count 0 empties the selection", 0, {LAEQ, LCEQ}, {OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF, OFF}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CRecordingSelectedSignals::SData d{};
        d.NumOfActiveSignals = c.u32Count;
        std::copy(c.au32Signals, c.au32Signals + 10, d.Signals);
        uint32_t au32Selection[10];
        std::fill(au32Selection, au32Selection + 10, 7777u);  // whatever the parameters held before
        CRecordingSelectedSignals::toSelection(d, au32Selection);
        EXPECT_EQ(std::vector<uint32_t>(au32Selection, au32Selection + 10),
                  std::vector<uint32_t>(c.au32Selection, c.au32Selection + 10));
    }
}

TEST(RecordingSelectedSignals, SelectionSurvivesTheTripThroughADisplay)
{
    const uint32_t au32Selection[10] = {OFF, LZEQ, OFF, LAEQ, LAFINST, OFF, OFF, LCEQ, OFF, LAFMAX};
    CRecordingSelectedSignals::SData d = CRecordingSelectedSignals::fromSelection(au32Selection);
    RecordingSelectedSignals.getIdFromEnum(&d, sizeof d);
    RecordingSelectedSignals.getEnumFromId(&d, sizeof d);
    uint32_t au32Back[10];
    CRecordingSelectedSignals::toSelection(d, au32Back);
    EXPECT_EQ(std::vector<uint32_t>(au32Back, au32Back + 10),
              (std::vector<uint32_t>{LZEQ, LAEQ, LAFINST, LCEQ, LAFMAX, OFF, OFF, OFF, OFF, OFF}));
}

namespace
{
// Offsets of the general and path set-ups.
constexpr uint32_t GEN_DECIMAL = 8, GEN_TIME_ZONE = 12, GEN_DST = 16, GEN_CONFIG_NAME = 50;
constexpr uint32_t PATH_DRIVE = 28, PATH_MEAS_FUNCTION = 376, PATH_MAPPED = 380, PATH_IDX_FCN = 392,
                   PATH_FOLDERS = 400, PATH_LOG_FORMAT = 404, PATH_SI_BASE = 408;

std::vector<SPatch> text(uint32_t u32Offset, const std::string& str)
{
    std::vector<SPatch> v;
    for (std::size_t i = 0; i < str.size(); ++i)
        v.push_back({static_cast<uint32_t>(u32Offset + i), 1, static_cast<uint8_t>(str[i])});
    return v;
}
}  // namespace

TEST(RecordingSetupRecords, GoldenWireImages)
{
    // Wire ids of the level-type table: LAFINST 134, LAEQ 18, OFF_STD 114.
    expectGolden({"CRecordingSelectedSignals", &RecordingSelectedSignals, 44,
                  std::vector<SPatch>{{0, 4, 3}, {4, 4, LAFINST}, {8, 4, LAEQ}} + words(12, 8, OFF),
                  std::vector<SPatch>{{0, 4, 3}, {4, 4, 134}, {8, 4, 18}} + words(12, 8, 114)});

    const std::vector<SPatch> general = std::vector<SPatch>{{0, 8, 1700000000123}, {GEN_DECIMAL, 4, 1},
                                                            {GEN_TIME_ZONE, 4, 373}, {GEN_DST, 4, 1}, {20, 4, 7},
                                                            {24, 4, 0x7FFFFFFF}, {48, 1, 1}} +
                                        text(28, "nineteen characters") + text(GEN_CONFIG_NAME, "Traffic night");
    expectGolden({"CRecordingGeneralSetup", &RecordingGeneralSetup, 168, general, general});

    // The noise-curves function (member 4) goes out as 5; the event and
    // series words of a measurement without them pass unchanged.
    const std::vector<SPatch> pathCommon =
        std::vector<SPatch>{{0, 8, 1700000000000}, {8, 8, 0x7FFFFFFFFFFFFFFF}, {16, 4, 0x7FFFFFFF},
                            {20, 4, 0x7FFFFFFF},   {24, 4, 0x7FFFFFFF},        {PATH_MAPPED, 4, 3},
                            {384, 4, 12},          {388, 4, 4},                {PATH_IDX_FCN, 4, 1},
                            {396, 4, 0x7FFFFFFF},  {PATH_FOLDERS, 4, 1},       {PATH_LOG_FORMAT, 4, 2},
                            {PATH_SI_BASE, 4, 10}, {412, 4, 3},                {416, 7, 0x01010101010101}} +
        text(PATH_DRIVE, "/media/SdCard1") + text(144, "2024-05-17") + text(260, "Site");
    expectGolden({"CRecordingPathSetup", &RecordingPathSetup, 424,
                  pathCommon + std::vector<SPatch>{{PATH_MEAS_FUNCTION, 4, 4}},
                  pathCommon + std::vector<SPatch>{{PATH_MEAS_FUNCTION, 4, 5}}});

    const std::vector<SPatch> markers = text(0, "Horn") + text(5 * 116, "Train") + text(6 * 116, "Zel Periodic") +
                                        text(7 * 116, "Zel Level");
    expectGolden({"CRecordingMarkerSetup", &RecordingMarkerSetup, 928, markers, markers});

    // Audio samples and set-up values are not enumerated: nothing changes.
    expectGolden({"CRecordingAudioData", &RecordingAudioData, 4080,
                  std::vector<SPatch>{{0, 8, 0x1122334455667788}, {8, 4, 1016}, {12, 4, 0xFFFFFFFF}} +
                      words(16, 1016, UNDEF32),
                  std::vector<SPatch>{{0, 8, 0x1122334455667788}, {8, 4, 1016}, {12, 4, 0xFFFFFFFF}} +
                      words(16, 1016, UNDEF32)});
    expectGolden({"CDspSetupData", &DspSetupData, 512, words(0, 128, 0xFFFFFFFF), words(0, 128, 0xFFFFFFFF)});
}

TEST(RecordingSetupRecords, EnumeratedFieldsNameTheirSets)
{
    expectFieldsNameTheirSets("CRecordingSelectedSignals", RecordingSelectedSignals, 44,
                              {{4, 4, "CSlmLevelType: EnumMember >= 142"}, {40, 4, "CSlmLevelType: EnumMember >= 142"}});
    expectFieldsNameTheirSets("CRecordingGeneralSetup", RecordingGeneralSetup, 168,
                              {{GEN_DECIMAL, 4, "CDecimalSeparator: EnumMember >= 2"},
                               {GEN_TIME_ZONE, 4, "CTimeZone: EnumMember >= 374"},
                               {GEN_DST, 4, "CBoolean: EnumMember >= 2"}});
    expectFieldsNameTheirSets("CRecordingPathSetup", RecordingPathSetup, 424,
                              {{PATH_MEAS_FUNCTION, 4, "CMeasFunction: EnumMember >= 5"},
                               {PATH_MAPPED, 4, "CMeasFunction: EnumMember >= 5"},
                               {PATH_IDX_FCN, 4, "CMeasIdxFcn: EnumMember >= 2"},
                               {PATH_FOLDERS, 4, "CRecordingFolderStructure: EnumMember >= 2"},
                               {PATH_LOG_FORMAT, 4, "CRecordingLogFileFormat: EnumMember >= 3"},
                               {PATH_SI_BASE, 4, "CSiBaseMeasurement: EnumMember >= 11"}});
}

TEST(RecordingSetupRecords, ConverterKinds)
{
    const SConverterKinds aRows[] = {
        {"CRecordingGeneralSetup", RecordingGeneralSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingPathSetup", RecordingPathSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingMarkerSetup", RecordingMarkerSetup, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingSelectedSignals", RecordingSelectedSignals, EKind::CHECKED, EKind::EMPTY},
        {"CRecordingAudioData", RecordingAudioData, EKind::EMPTY, EKind::EMPTY},
        {"CDspSetupData", DspSetupData, EKind::EMPTY, EKind::EMPTY},
    };
    for (const SConverterKinds& row : aRows)
        expectConverterKinds(row);
}
