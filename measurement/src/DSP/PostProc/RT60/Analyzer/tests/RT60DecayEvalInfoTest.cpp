/*
 * Checks the evaluation record of a decay by writing its fields directly, with no signal fed. A
 * default-built record is a cleared one, so fields that a test leaves alone hold their cleared
 * values. The first tests cover the values that are updated while inputs arrive and what passes on
 * to the next buffer. The later ones cover SelectResults, which picks one of three methods for
 * each range from the statuses, the ξ values and, if given, the broadband result of the cycle, and
 * records the choice with its reason.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60DecayEvalInfo.h"

#include "DSP/PostProc/RT60/Analyzer/tests/RT60TestBand.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace rt60_decay_eval_info_test
{
namespace
{
using namespace Qor_Engine;
using Info = CRT60DecayEvalInfo;

// These are positions in the record's arrays and start at zero. The CRT60TMeas values used in
// calls are one higher, so the two must not be mixed.
constexpr int EDT = 0, T15 = 1, T20 = 2, T30 = 3;
constexpr int RAW = Info::METHOD_RAW, BACKWARD = Info::METHOD_BACKWARD, FILTERED = Info::METHOD_FILTERED;

bool isUndefined(float f32Value)
{
    // The pattern is that of negative zero, which compares equal to 0.0f. Only a comparison of the
    // bits tells an undefined result from a real zero.
    return std::bit_cast<uint32_t>(f32Value) == 0x80000000u;
}

TEST(RT60DecayEvalInfo, ClearedRecordHasNoBackgroundAndNoResults)
{
    const Info info;
    EXPECT_EQ(info.m_f32FloorLevel, -120.0f);
    EXPECT_EQ(info.m_f32NoiseReference, -144.4944f);
    EXPECT_EQ(info.m_f32TriggerThreshold, -95.0f);
    EXPECT_EQ(info.m_f32FilteredMaximum, -144.4944f);
    for (int r = 0; r < Info::RANGES_N; ++r)
    {
        // A method of -1 means that nothing is selected, since 0 is already the raw method.
        EXPECT_EQ(info.m_ai32SelectedMethod[r], -1);
        for (int m = 0; m < Info::METHODS_N; ++m)
        {
            EXPECT_TRUE(isUndefined(info.m_aResults[r][m].f32Value));
            EXPECT_EQ(info.m_aResults[r][m].eStatus, CToplineStatus::NO_MEAS);
        }
    }
}

TEST(RT60DecayEvalInfo, PropagateKeepsTheRunningValuesAndDropsTheDecay)
{
    // The levels are all different, so a value copied into the wrong field would be noticed.
    Info live;
    live.m_f32LevelRate = 100.0f;
    live.m_f32FloorLevel = 30.0f;
    live.m_f32NoiseReference = 70.0f;
    live.m_f32TriggerThreshold = 54.0f;
    live.m_f32FilteredLevel = 61.0f;
    live.m_f32DelayedLevel = 62.0f;
    live.m_f32PrevFilteredLevel = 63.0f;
    live.m_f32PrevDelayedLevel = 64.0f;
    live.m_f32FilteredMaximum = 80.0f;
    live.m_u64TriggerTime = 1714558530250ull;
    live.m_u32Flags = Info::FLAG_PLATEAU_EXCITATION | Info::FLAG_FLOOR_REESTIMATED;
    live.m_i64DecayIndex = 321;
    live.m_aResults[T20][FILTERED] = {1.0f, 80.0f, CToplineStatus::MEAS_OK};
    live.m_ai32SelectedMethod[T20] = FILTERED;
    // One sample makes the regression non-empty, so the count of zero further down shows that it
    // was cleared and not copied.
    live.m_LevelRegression.AddSample(1.0f);

    Info fresh;
    fresh.m_u64TriggerTime = 99;  // whatever the buffer held before
    fresh.Propagate(live);
    EXPECT_EQ(fresh.m_f32LevelRate, 100.0f);
    EXPECT_EQ(fresh.m_f32FloorLevel, 30.0f);
    EXPECT_EQ(fresh.m_f32NoiseReference, 70.0f);
    EXPECT_EQ(fresh.m_f32TriggerThreshold, 54.0f);
    EXPECT_EQ(fresh.m_f32FilteredLevel, 61.0f);
    EXPECT_EQ(fresh.m_f32DelayedLevel, 62.0f);
    EXPECT_EQ(fresh.m_f32PrevFilteredLevel, 63.0f);
    EXPECT_EQ(fresh.m_f32PrevDelayedLevel, 64.0f);
    // The filtered level is carried on, but its maximum belongs to the old decay and returns to
    // the cleared value.
    EXPECT_EQ(fresh.m_f32FilteredMaximum, -144.4944f);
    EXPECT_EQ(fresh.m_u64TriggerTime, 0u);
    EXPECT_EQ(fresh.m_u32Flags, 0u);
    EXPECT_EQ(fresh.m_i64DecayIndex, 0);
    EXPECT_TRUE(isUndefined(fresh.m_aResults[T20][FILTERED].f32Value));
    EXPECT_EQ(fresh.m_aResults[T20][FILTERED].eStatus, CToplineStatus::NO_MEAS);
    EXPECT_EQ(fresh.m_ai32SelectedMethod[T20], -1);
    EXPECT_EQ(fresh.m_LevelRegression.GetCount(), 0.0f);
}

TEST(RT60DecayEvalInfo, NoiseReferenceRisesAtOnceAndFallsSlowly)
{
    struct SCase
    {
        float f32Reference, f32Filtered, f32Expected;
    };
    // At 100 inputs per second: 0.01 s is one input, 50 s are 5000.
    for (const SCase& c : {SCase{60.0f, 80.0f, 80.0f}, SCase{60.0f, 40.0f, 59.996f}, SCase{60.0f, 60.0f, 60.0f}})
    {
        // A rise from 60 to 80 dB is taken over in one input. A fall covers only 1/5000 of the
        // distance per input: from 60 towards 40 dB that is 20 / 5000 = 0.004, which gives 59.996.
        Info info;
        info.m_f32LevelRate = 100.0f;
        info.m_f32NoiseReference = c.f32Reference;
        info.m_f32FilteredLevel = c.f32Filtered;
        info.UpdateNoiseReference(17);
        EXPECT_NEAR(info.m_f32NoiseReference, c.f32Expected, 1e-5f) << c.f32Filtered;
        // The running maximum follows the reference with the input count.
        EXPECT_EQ(info.m_f32RunningMaximum, info.m_f32NoiseReference);
        EXPECT_EQ(info.m_i64RunningMaximumIndex, 17);
    }
    Info info;
    info.m_f32LevelRate = 100.0f;
    // The running maximum is replaced only by a higher reference. The reference rises to 80 dB
    // here, below the 90 dB already held, so neither the maximum nor its index changes.
    info.m_f32RunningMaximum = 90.0f;
    info.m_f32NoiseReference = 60.0f;
    info.m_f32FilteredLevel = 80.0f;
    info.UpdateNoiseReference(5);
    EXPECT_EQ(info.m_f32RunningMaximum, 90.0f);
    EXPECT_EQ(info.m_i64RunningMaximumIndex, 0);
}

TEST(RT60DecayEvalInfo, MaximaAndCrossingIndex)
{
    Info info;
    info.m_f32DelayedLevel = 70.0f;
    info.m_f32FilteredLevel = 65.0f;
    // The two maxima are kept independently: the delayed level falls from 70 to 60 dB and its
    // maximum stays, while the filtered level rises from 65 to 66 dB and its maximum follows.
    info.UpdateMaxima();
    info.m_f32DelayedLevel = 60.0f;
    info.m_f32FilteredLevel = 66.0f;
    info.UpdateMaxima();
    EXPECT_EQ(info.m_f32DelayedMaximum, 70.0f);
    EXPECT_EQ(info.m_f32FilteredMaximum, 66.0f);

    info.m_i64DecayIndex = 500;
    // The crossing cannot lie beyond the current decay index, so 700 is limited to 500. There is
    // no lower limit: -3 is stored as it is, and it replaces the earlier value.
    info.UpdateNoiseFloorCrossIndex(700);
    EXPECT_EQ(info.m_i64NoiseFloorCrossIndex, 500);
    info.UpdateNoiseFloorCrossIndex(-3);
    EXPECT_EQ(info.m_i64NoiseFloorCrossIndex, -3);
}

// Every range and method valid at 1 s, ξ 0: the start of most selection cases.
void allValid(Info& info, float f32Value = 1.0f)
{
    for (int r = 0; r < Info::RANGES_N; ++r)
        for (int m = 0; m < Info::METHODS_N; ++m)
            info.m_aResults[r][m] = {f32Value, 80.0f, CToplineStatus::MEAS_OK};
}

// One row of the selection table: fSetUp fills a cleared record, and the arrays hold the expected
// method and reason for each range.
struct SSelectCase
{
    const char* pszName;
    std::function<void(Info&)> fSetUp;
    int aiMethod[4];  // EDT, T15, T20, T30
    int aiReason[4];
    uint32_t u32Flags;
};

TEST(RT60DecayEvalInfo, SelectResultsByCase)
{
    using S = CToplineStatus;
    // The reasons appear as numbers: 1 is the first valid method, 2 and 3 are a change from
    // backward to filtered or to raw because of ξ, 4 is a change from filtered to raw, 5 is a
    // filtered result that is usable though not valid, and 6 is raw as the last resort. Where a
    // case alters a single range, the others keep reason 1, because each range is decided for
    // itself.
    const SSelectCase aCases[] = {
        {"normal decay: backward-integrated first", [](Info& i) { allValid(i); }, {1, 1, 1, 1}, {1, 1, 1, 1}, 0},
        {"short decay prefers the raw levels", [](Info& i) { allValid(i, 0.2f); }, {0, 0, 0, 0}, {1, 1, 1, 1},
         Info::FLAG_SHORT_DECAY},
        {"short by T15 when T20 is not valid",
         [](Info& i) {
             // With the filtered T20 no longer valid, the T15 of 0.2 s decides that the decay is
             // short. The raw levels are then preferred in all four ranges, including T20.
             allValid(i, 0.2f);
             i.m_aResults[T20][FILTERED].eStatus = S::DECAY_NOT_LINEAR;
         },
         {0, 0, 0, 0}, {1, 1, 1, 1}, Info::FLAG_SHORT_DECAY},
        {"backward ξ 160 against filtered 100",
         [](Info& i) {
             // The ξ of the first choice is 160 - 100 = 60 above that of the filtered method. This
             // is more than the 50 allowed, so the choice moves.
             allValid(i);
             i.m_aDecayProperties[T20][BACKWARD].f32Xi = 160.0f;
             i.m_aDecayProperties[T20][FILTERED].f32Xi = 100.0f;
         },
         {1, 1, 2, 1}, {1, 1, 2, 1}, 0},
        {"backward ξ against raw when filtered is invalid",
         [](Info& i) {
             // The filtered ξ of 10 would be the best, but an invalid method does not take part in
             // the comparison. Raw does, and 160 - 100 = 60 is again above 50.
             allValid(i);
             i.m_aResults[T30][FILTERED].eStatus = S::DECAY_NOT_LINEAR;
             i.m_aDecayProperties[T30][BACKWARD].f32Xi = 160.0f;
             i.m_aDecayProperties[T30][FILTERED].f32Xi = 10.0f;
             i.m_aDecayProperties[T30][RAW].f32Xi = 100.0f;
         },
         {1, 1, 1, 0}, {1, 1, 1, 3}, 0},
        {"filtered ξ against raw",
         [](Info& i) {
             // Without a valid backward result the filtered one is the first choice, and its ξ is
             // 151 - 100 = 51 above raw, just past the limit.
             allValid(i);
             i.m_aResults[T15][BACKWARD].eStatus = S::LOW_SNR;
             i.m_aDecayProperties[T15][FILTERED].f32Xi = 151.0f;
             i.m_aDecayProperties[T15][RAW].f32Xi = 100.0f;
         },
         {1, 0, 1, 1}, {1, 4, 1, 1}, 0},
        {"a difference of exactly 50 keeps the choice",
         [](Info& i) {
             // The limit has to be exceeded: 150 - 100 is exactly 50 and changes nothing.
             allValid(i);
             i.m_aDecayProperties[T20][BACKWARD].f32Xi = 150.0f;
             i.m_aDecayProperties[T20][FILTERED].f32Xi = 100.0f;
         },
         {1, 1, 1, 1}, {1, 1, 1, 1}, 0},
        {"nothing valid: the usable filtered result, else raw",
         [](Info& i) {
             allValid(i);
             for (int m = 0; m < 3; ++m)
             {
                 // Too short still counts as usable, so T20 falls back on the filtered result.
                 // GENERIC in T30 does not, which leaves raw.
                 i.m_aResults[T20][m].eStatus = m == FILTERED ? S::DECAY_TOO_SHORT : S::DECAY_TOO_LONG;
                 i.m_aResults[T30][m].eStatus = S::GENERIC;
             }
         },
         {1, 1, 2, 0}, {1, 1, 5, 6}, 0},
        {"T30 12 % above T20 is curved",
         [](Info& i) {
             // A curved decay changes the status of the T30 result only. Method, reason and flags
             // stay as in the normal case, which is what this row and the next one pin down.
             allValid(i);
             i.m_aResults[T30][BACKWARD].f32Value = 1.12f;
         },
         {1, 1, 1, 1}, {1, 1, 1, 1}, 0},
        {"T30 8 % above T20 is not",
         [](Info& i) {
             allValid(i);
             i.m_aResults[T30][BACKWARD].f32Value = 1.08f;
         },
         {1, 1, 1, 1}, {1, 1, 1, 1}, 0},
    };
    const zeltest::CRT60TestBand band(10);
    for (const SSelectCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        Info info;
        c.fSetUp(info);
        EXPECT_EQ(info.SelectResults(&band), 0);
        for (int r = 0; r < Info::RANGES_N; ++r)
        {
            EXPECT_EQ(info.m_ai32SelectedMethod[r], c.aiMethod[r]) << "range " << r;
            EXPECT_EQ(info.m_ai32SelectionReason[r], c.aiReason[r]) << "range " << r;
        }
        EXPECT_EQ(info.m_u32Flags, c.u32Flags);
    }
}

TEST(RT60DecayEvalInfo, CurvatureMarksTheSelectedT30)
{
    const zeltest::CRT60TestBand band(10);
    for (const auto& [f32T30, eExpected] : {std::pair{1.12f, CToplineStatus::DECAY_CURVATURE},
                                            std::pair{1.08f, CToplineStatus::MEAS_OK}})
    {
        // T20 is 1 s in both passes, so T30 is 12 % or 8 % longer. The mark goes to the T30 result
        // of the selected method, here the backward one, and T20 keeps its status.
        Info info;
        allValid(info);
        info.m_aResults[T30][BACKWARD].f32Value = f32T30;
        info.SelectResults(&band);
        EXPECT_EQ(info.m_aResults[T30][BACKWARD].eStatus, eExpected) << f32T30;
        EXPECT_EQ(info.m_aResults[T20][BACKWARD].eStatus, CToplineStatus::MEAS_OK);
    }
}

TEST(RT60DecayEvalInfo, WithoutBandOnlyTheDurationIsFlagged)
{
    Info info;
    allValid(info, 0.1f);
    // A null band is accepted. The duration of 0.1 s is still judged, but no method is selected
    // and the call returns 0 all the same.
    EXPECT_EQ(info.SelectResults(nullptr), 0);
    EXPECT_EQ(info.m_u32Flags, static_cast<uint32_t>(Info::FLAG_SHORT_DECAY));
    for (int r = 0; r < Info::RANGES_N; ++r)
        EXPECT_EQ(info.m_ai32SelectedMethod[r], -1);
}

TEST(RT60DecayEvalInfo, TheMethodClosestToTheBroadbandResultWins)
{
    CRT60UICycleResults cycle;
    // Broadband of a third-octave cycle: column 24.
    cycle.GetBandResult(CRT60TMeas::T20, 24) = {1.05f, 80.0f, CToplineStatus::MEAS_OK};
    // This T30 has a value but not a usable status, so it must not steer the choice, although the
    // raw T30 of 1.04 s below would be the closest to it.
    cycle.GetBandResult(CRT60TMeas::T30, 24) = {1.05f, 80.0f, CToplineStatus::DECAY_TOO_LONG};
    const auto select = [&cycle](const zeltest::CRT60TestBand& band) {
        Info info;
        allValid(info);
        // The distances to the broadband T20 of 1.05 s are 0.01 for raw, 0.05 for backward at 1 s
        // and 0.15 for filtered, so raw wins over the usual first choice.
        info.m_aResults[T20][RAW].f32Value = 1.04f;
        info.m_aResults[T20][FILTERED].f32Value = 1.2f;
        info.m_aResults[T30][RAW].f32Value = 1.04f;
        info.SelectResults(&band, &cycle);
        return info;
    };
    const Info fractional = select(zeltest::CRT60TestBand(10));
    EXPECT_EQ(fractional.m_ai32SelectedMethod[T20], RAW);
    EXPECT_EQ(fractional.m_ai32SelectionReason[T20], Info::REASON_BROADBAND_AGREEMENT);
    // No usable broadband T30, no broadband EDT: the band's own choice stays.
    EXPECT_EQ(fractional.m_ai32SelectedMethod[T30], BACKWARD);
    EXPECT_EQ(fractional.m_ai32SelectionReason[T30], Info::REASON_FIRST_VALID);
    EXPECT_EQ(fractional.m_ai32SelectionReason[EDT], Info::REASON_FIRST_VALID);

    // Band 24 is the broadband column itself. It is not measured against its own result and keeps
    // the backward method.
    const Info broadband = select(zeltest::CRT60TestBand(24));
    EXPECT_EQ(broadband.m_ai32SelectedMethod[T20], BACKWARD);
}

// A band whose own decay differs from the broadband one keeps its first
// choice: only a method within 10 % of the broadband time replaces it.
TEST(RT60DecayEvalInfo, OnlyAMethodWithinTenPercentOfTheBroadbandResultReplacesTheFirstChoice)
{
    struct SCase
    {
        float f32RawOverBroadband;
        int iMethod;
        int iReason;
    };
    const SCase kaCases[] = {
        {1.05f, RAW, Info::REASON_BROADBAND_AGREEMENT},
        {0.95f, RAW, Info::REASON_BROADBAND_AGREEMENT},
        {1.15f, BACKWARD, Info::REASON_FIRST_VALID},
        {0.85f, BACKWARD, Info::REASON_FIRST_VALID},
    };
    // The broadband time is 1 s, so the factors in the table read directly as deviations: 1.05 and
    // 0.95 are 5 % off and inside the limit, 1.15 and 0.85 are 15 % off and outside.
    constexpr float V = 1.0f;
    CRT60UICycleResults cycle;
    cycle.GetBandResult(CRT60TMeas::T20, 24) = {V, 80.0f, CToplineStatus::MEAS_OK};
    const zeltest::CRT60TestBand band(10);
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "raw at " << c.f32RawOverBroadband << " of the broadband time");
        Info info;
        allValid(info, 1.6f * V);  // the band's own decay, well apart from the broadband one
        // Backward at 1.6 s and filtered at 1.7 s are far outside the limit, so raw is the closest
        // method in each case. Being the closest is not enough without the 10 %.
        info.m_aResults[T20][FILTERED].f32Value = 1.7f * V;
        info.m_aResults[T20][RAW].f32Value = c.f32RawOverBroadband * V;
        info.SelectResults(&band, &cycle);
        EXPECT_EQ(info.m_ai32SelectedMethod[T20], c.iMethod);
        EXPECT_EQ(info.m_ai32SelectionReason[T20], c.iReason);
    }
}

TEST(RT60DecayEvalInfo, DecayPropertiesOutOfRangeThrow)
{
    Info info;
    // The accessor returns a reference into the record, so the value written here has to appear in
    // the array. SMOOTHING_2 leads to the filtered method.
    info.GetDecayProperties(CRT60TMeas::T30, CRT60SignalSmoothing::SMOOTHING_2).f32Xi = 7.0f;
    EXPECT_EQ(info.m_aDecayProperties[T30][FILTERED].f32Xi, 7.0f);
    try
    {
        // The value 3 is one past the last method. The call has to throw before it returns a
        // reference, otherwise the next line reports the failure.
        info.GetDecayProperties(CRT60TMeas::T20, static_cast<CRT60SignalSmoothing::Enum>(3));
        ADD_FAILURE() << "no exception";
    }
    catch (const std::range_error& e)
    {
        // The message names the offending index. An exception of another type would not be caught
        // here and would fail the test.
        EXPECT_STREQ(e.what(), "GetDecayProperties: index out of range: 3");
    }
}
}  // namespace
}  // namespace rt60_decay_eval_info_test
