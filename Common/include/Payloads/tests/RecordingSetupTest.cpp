#include "Payloads/RecordingSetup.h"
#include "Payloads/tests/RecordingSetupTestKit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qor_Engine;
using namespace zeltest::payload;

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

TEST(RecordingSetupRecords, GoldenWireImages)
{
    // Wire ids of the level-type table: LAFINST 134, LAEQ 18, OFF_STD 114.
    expectGolden({"CRecordingSelectedSignals", &RecordingSelectedSignals, 44,
                  std::vector<SPatch>{{0, 4, 3}, {4, 4, LAFINST}, {8, 4, LAEQ}} + words(12, 8, OFF),
                  std::vector<SPatch>{{0, 4, 3}, {4, 4, 134}, {8, 4, 18}} + words(12, 8, 114)});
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
}

TEST(RecordingSetupRecords, ConverterKinds)
{
    expectConverterKinds({
        {"CRecordingSelectedSignals", &RecordingSelectedSignals, 44, EKind::CHECKED, EKind::UNCHECKED},
        {"CRecordingAudioData", &RecordingAudioData, 4080, EKind::UNCHECKED, EKind::UNCHECKED},
        {"CDspSetupData", &DspSetupData, 512, EKind::UNCHECKED, EKind::UNCHECKED},
    });
}
