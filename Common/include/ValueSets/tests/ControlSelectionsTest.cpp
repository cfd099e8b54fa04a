/*
 * Checks the value sets behind the control selections through the numbers they tie together: the
 * member number that indexes the static tables, the wire id exchanged for it, and the value or
 * text kept for it. One table-driven test puts the listed sets through the shared contract. The
 * tests after it pin single members, ids, texts and table values, which the contract cannot judge
 * because it compares a set mostly with itself. Each test stands alone and calls getters on global
 * set objects or reads class tables, so the tests can run in any order.
 */
#include "ValueSets/ControlSelections.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace control_selections_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(ControlSelectionsCatalogue, EverySetKeepsTheFamilyContract)
{
    // After the class name come the members, the wire ids and the default. The class name also
    // heads the expected error texts, so the timer row with 45 demands "CTimerSetSingle:
    // EnumMember >= 45" and "CTimerSetSingle: Id > 45". No row fills aRemapped, so each set listed
    // must map ids and members both ways without exception; a set whose ids fold onto another
    // member needs those pairs in its row.
    const zeltest::SSetRow aRows[] = {
        {&RunStatusSoh, "CRunStatusSoh", 7, 7, 0},
        {&RunStatus, "CRunStatus", 24, 24, 0},
        {&OnUiRunstatEvent, "COnUiRunstatEvent", 4, 4, 0},
        {&RemoteMeasFunction, "CRemoteMeasFunction", 4, 4, 0},
        {&MarkerShortTimeDuration, "CMarkerShortTimeDuration", 9, 9, 1},
        {&MarkerLongTimeDuration, "CMarkerLongTimeDuration", 11, 11, 1},
        {&SlmMarkerPreRecTimeUI, "CSlmMarkerPreRecTimeUI", 7, 7, 1},
        {&LegacyEvtStartTrigger, "CLegacyEvtStartTrigger", 4, 4, 0},
        {&MarkerStopTrigger, "CMarkerStopTrigger", 2, 2, 0},
        {&MarkerThrsLvlOperation, "CMarkerThrsLvlOperation", 2, 2, 0},
        {&MarkerLevelEvaluation, "CMarkerLevelEvaluation", 2, 2, 0},
        {&SlmMarkerButtonSource, "CSlmMarkerButtonSource", 2, 2, 1},
        {&SlmMarkerButtonMode, "CSlmMarkerButtonMode", 2, 2, 0},
        {&TimerMode, "CTimerMode", 4, 4, 0},
        {&TimerSetRepeat, "CTimerSetRepeat", 11, 11, 0},
        {&TimerSetSingle, "CTimerSetSingle", 45, 45, 0},
        {&DailySplitTime, "CDailySplitTime", 25, 25, 0},
        {&KSetMeasTime, "CKSetMeasTime", 4, 4, 0},
        {&KSetLocation, "CKSetLocation", 2, 2, 0},
        {&KSetValueStatus, "CKSetValueStatus", 4, 4, 0},
        {&KSetK2Select, "CKSetK2Select", 2, 2, 0},
        {&KSetLocationRunButton, "CKSetLocationRunButton", 2, 2, 0},
        {&RangeViolation, "CRangeViolation", 3, 3, 0},
        {&LimitViolation, "CLimitViolation", 3, 3, 0},
        {&MeasurementOverload, "CMeasurementOverload", 2, 2, 0},
        {&OffOn, "COffOn", 2, 2, 0},
    };
    // An ASSERT that fails inside the helper returns from the helper alone, so the remaining rows
    // are still checked in the same run.
    for (const zeltest::SSetRow& row : aRows)
        zeltest::expectFamilyContract(row);
}

// A display offers every duration by its wire id; the odd hours used to come
// back as member 0, so a five-hour timer ran for one second.
TEST(TimerSetSingle, EveryWireIdRunsTheDurationItNames)
{
    // Milliseconds throughout; the longest duration, 24 * H = 86400000, fits well within 32 bits.
    constexpr uint32_t S = 1000, MIN = 60 * S, H = 60 * MIN;
    // Wire ids and the durations their names give: 0..9 one to ten seconds,
    // 17..40 one to twenty-four hours, the others as listed.
    struct SCase
    {
        unsigned uId;
        uint32_t u32Ms;
    };
    // The eleven ids that follow no formula. They are not ordered by length: 16 is thirty minutes,
    // 41 twenty minutes and 42 twenty seconds.
    std::vector<SCase> aCases = {{10, 15 * S}, {11, 30 * S}, {12, 1 * MIN}, {13, 5 * MIN}, {14, 10 * MIN},
                                 {15, 15 * MIN}, {16, 30 * MIN}, {41, 20 * MIN}, {42, 20 * S}, {43, 2 * MIN},
                                 {44, 3 * MIN}};
    for (unsigned k = 0; k < 10; ++k)
        aCases.push_back({k, (k + 1) * S});
    // k = 4 gives wire id 21 and 5 * H = 18000000 ms, the five-hour case pinned again below.
    for (unsigned k = 0; k < 24; ++k)
        aCases.push_back({17 + k, (k + 1) * H});
    // 11 + 10 + 24 rows, one for each wire id 0..44. A row dropped from the lists stops the test
    // here instead of leaving an id unchecked.
    ASSERT_EQ(aCases.size(), 45u);

    for (const SCase& c : aCases)
    {
        SCOPED_TRACE("wire id " + std::to_string(c.uId));
        // The value table is indexed by member, not by wire id, so the id is converted first: id
        // 44 becomes member 15, and entry 15 must hold 180000. The way back then catches two ids
        // that share one member.
        const unsigned uMember = TimerSetSingle.getEnumFromId(c.uId);
        EXPECT_EQ(CTimerSetSingle::m_u32ValueMsTable[uMember], c.u32Ms);
        EXPECT_EQ(TimerSetSingle.getIdFromEnum(uMember), c.uId);
    }
    // Fixed numbers beside the loop, which would still pass if the members and their tables were
    // shuffled together.
    EXPECT_EQ(TimerSetSingle.getEnumFromId(21), CTimerSetSingle::SINGLE_5_HOURS);
    EXPECT_EQ(TimerSetSingle.getEnumFromId(44), 15u);
    EXPECT_EQ(TimerSetSingle.getEnumFromId(0), 0u);
    // The text quotes the number of ids, so 45 is itself the first id refused and 44 the last one
    // accepted.
    EXPECT_EQ(errorOf([] { TimerSetSingle.getEnumFromId(45); }), "CTimerSetSingle: Id > 45");
}

// Inserting a member in the middle shifts those behind it, and a number saved earlier would then
// name another duration even though ids and values still agree with each other.
TEST(TimerSetSingle, MembersKeepTheirNumbers)
{
    // Stored settings and the default of the display choice name these.
    EXPECT_EQ(CTimerSetSingle::SINGLE_1_SEC, 0u);
    EXPECT_EQ(CTimerSetSingle::SINGLE_20_SEC, 11u);
    EXPECT_EQ(CTimerSetSingle::SINGLE_1_MIN, 13u);
    EXPECT_EQ(CTimerSetSingle::SINGLE_24_HOURS, 34u);
    // Member 11 is twenty seconds and goes out as 42; member numbers and wire ids are separate
    // numberings.
    EXPECT_EQ(TimerSetSingle.getIdFromEnum(11), 42u);
}

TEST(RunStatus, SchedulerMappingAndItsWayBack)
{
    struct SCase
    {
        CRunStatus::Enum eShown;
        CRunStatus::Enum eWithScheduler;
    };
    const SCase aCases[] = {
        {CRunStatus::STOP, CRunStatus::SCHEDULER_PENDING},
        {CRunStatus::RUNNING, CRunStatus::SCHEDULER_RUNNING},
        {CRunStatus::RECORDING, CRunStatus::SCHEDULER_RECORDING},
    };
    for (const SCase& c : aCases)
    {
        // One table leads to the scheduler form and the other back: STOP becomes
        // SCHEDULER_PENDING, and SCHEDULER_PENDING becomes STOP again.
        EXPECT_EQ(CRunStatus::m_eMapSchedulerTable[c.eShown], c.eWithScheduler);
        EXPECT_EQ(CRunStatus::m_eMapPlainTable[c.eWithScheduler], c.eShown);
        // Switching the scheduler on twice, or off twice, changes nothing more.
        EXPECT_EQ(CRunStatus::m_eMapSchedulerTable[c.eWithScheduler], c.eWithScheduler);
        EXPECT_EQ(CRunStatus::m_eMapPlainTable[c.eShown], c.eShown);
    }
    for (unsigned u = 0; u < CRunStatus::ENUM_N; ++u)
    {
        // These six numbers are the members of the three pairs above. The others, such as PAUSE or
        // SAVING, must map to themselves in both tables. A new pair needs a row above and its two
        // numbers here.
        if (u == 0 || u == 10 || u == 11 || (u >= 20 && u <= 22))
            continue;
        EXPECT_EQ(CRunStatus::m_eMapSchedulerTable[u], u);
        EXPECT_EQ(CRunStatus::m_eMapPlainTable[u], u);
    }
    EXPECT_STREQ(RunStatus.getReportText(CRunStatus::SCHEDULER_RUNNING), "Running");
}

TEST(RunStatus, WireIdsAndStateOfHealthForm)
{
    struct SCase
    {
        CRunStatus::Enum eMember;
        unsigned uId;
        CRunStatusSoh::Enum eSoh;
        const char* pszText;
    };
    // Several states fold into one state of health: RECORDING, EVENT and DECAY give RUNNING, so
    // the status cannot be recovered from that form. The id has its own column because it can
    // differ from the member number, as for RECORDING, which is sent as 15.
    const SCase aCases[] = {
        {CRunStatus::STOP, 0, CRunStatusSoh::STOPPED, "Stopped"},
        {CRunStatus::SETTLING_5, 5, CRunStatusSoh::STARTING, "Settling 5"},
        {CRunStatus::RECORDING, 15, CRunStatusSoh::RUNNING, "Recording"},
        {CRunStatus::EVENT, 16, CRunStatusSoh::RUNNING, "Marker"},
        {CRunStatus::PAUSE, 11, CRunStatusSoh::PAUSE, "Pause"},
        {CRunStatus::FREEZE, 12, CRunStatusSoh::FROZEN, "Frozen"},
        {CRunStatus::STOPPING, 13, CRunStatusSoh::STOPPING, "Stopping"},
        {CRunStatus::SAVING, 14, CRunStatusSoh::SAVING, "Saving"},
        {CRunStatus::DECAY, 19, CRunStatusSoh::RUNNING, "Decay"},
        {CRunStatus::SCHEDULER_PENDING, 20, CRunStatusSoh::STOPPED, ""},
        {CRunStatus::SCHEDULER_RECORDING, 22, CRunStatusSoh::RUNNING, "Recording"},
        {CRunStatus::AUTO_CIC, 23, CRunStatusSoh::STOPPING, ""},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(RunStatus.getIdFromEnum(c.eMember), c.uId);
        EXPECT_EQ(CRunStatus::m_eMAP_SOHTable[c.eMember], c.eSoh);
        EXPECT_STREQ(RunStatus.getReportText(c.eMember), c.pszText);
    }
}

TEST(MarkerDurations, ValuesAndTheUnselectedMember)
{
    EXPECT_EQ(CMarkerShortTimeDuration::m_u32ValueMsTable[CMarkerShortTimeDuration::DURATION_10_SEC], 10000u);
    EXPECT_EQ(CMarkerShortTimeDuration::m_u32ValueMsTable[CMarkerShortTimeDuration::DURATION_10_MIN], 600000u);
    EXPECT_EQ(CMarkerLongTimeDuration::m_u32ValueMsTable[CMarkerLongTimeDuration::DURATION_1_MIN], 60000u);
    EXPECT_EQ(CMarkerLongTimeDuration::m_u32ValueMsTable[CMarkerLongTimeDuration::DURATION_12_HOUR], 43200000u);
    // Ids do not follow the length of the duration: one minute is sent as 9, while id 1 means five
    // minutes.
    EXPECT_EQ(MarkerLongTimeDuration.getIdFromEnum(CMarkerLongTimeDuration::DURATION_1_MIN), 9u);
    EXPECT_EQ(MarkerLongTimeDuration.getEnumFromId(1), CMarkerLongTimeDuration::DURATION_5_MIN);
    EXPECT_EQ(CSlmMarkerPreRecTimeUI::m_u32ValueMsTable[CSlmMarkerPreRecTimeUI::OFF], 0u);
    EXPECT_EQ(CSlmMarkerPreRecTimeUI::m_u32ValueMsTable[CSlmMarkerPreRecTimeUI::PRE_REC_5_SEC], 5000u);
    EXPECT_EQ(CSlmMarkerPreRecTimeUI::m_u32ValueMsTable[CSlmMarkerPreRecTimeUI::PRE_REC_30_SEC], 30000u);

    // Bit 15 of word A is always set: the unselected members always test as
    // disabled, every real duration stays available.
    constexpr uint32_t u32AlwaysSet = 0x8000;
    EXPECT_TRUE(MarkerShortTimeDuration.isDisabled(0, u32AlwaysSet, 0));
    EXPECT_TRUE(MarkerLongTimeDuration.isDisabled(0, u32AlwaysSet, 0));
    EXPECT_TRUE(SlmMarkerPreRecTimeUI.isDisabled(0, u32AlwaysSet, 0));
    // With both words fully set, a mask bit in either one would disable its member, so this shows
    // that the real short durations carry none. Counting starts at 1 because member 0 is the
    // unselected one.
    for (unsigned u = 1; u < CMarkerShortTimeDuration::ENUM_N; ++u)
        EXPECT_FALSE(MarkerShortTimeDuration.isDisabled(u, 0xFFFFFFFFu, 0xFFFFFFFFu));
    // With bit 15 clear even member 0 is available: the answer depends on the word passed in, not
    // on the member alone.
    EXPECT_FALSE(MarkerShortTimeDuration.isDisabled(0, 0, 0));
}

TEST(TimerSetRepeat, PeriodsInRisingOrderWithTheirOwnWireIds)
{
    const uint32_t au32Ms[] = {5000, 10000, 15000, 30000, 60000, 300000, 600000, 900000, 1200000, 1800000, 3600000};
    // The bound is ENUM_N, so au32Ms needs an entry for each member; a new period goes into the
    // list at the index of its member.
    for (unsigned u = 0; u < CTimerSetRepeat::ENUM_N; ++u)
        EXPECT_EQ(CTimerSetRepeat::m_u32ValueMsTable[u], au32Ms[u]) << u;
    EXPECT_EQ(TimerSetRepeat.getIdFromEnum(CTimerSetRepeat::REPEAT_20_MIN), 10u);
    EXPECT_EQ(TimerSetRepeat.getEnumFromId(8), CTimerSetRepeat::REPEAT_30_MIN);
}

TEST(DailySplitTime, OffsetsSinceMidnight)
{
    // -1 marks the member without a fixed time of day, since 0 is a real offset, midnight, held by
    // member 1. Member k + 1 holds hour k in seconds, so member 24 holds 23 * 3600 = 82800.
    EXPECT_EQ(CDailySplitTime::m_i32OffsetTable[CDailySplitTime::SPLIT_24_HOURS_AFTER_START], -1);
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(CDailySplitTime::m_i32OffsetTable[k + 1], 3600 * k) << k;
}

TEST(KValues, StatusWireIdsAndMeasuringTimes)
{
    EXPECT_EQ(KSetValueStatus.getIdFromEnum(CKSetValueStatus::CLEARED), 2u);
    EXPECT_EQ(KSetValueStatus.getEnumFromId(2), CKSetValueStatus::CLEARED);
    EXPECT_EQ(KSetValueStatus.getEnumFromId(0), CKSetValueStatus::MEASURED);
    // Seconds here, unlike the millisecond tables of the marker and timer durations.
    const uint32_t au32Seconds[] = {5, 10, 15, 20};
    for (unsigned u = 0; u < CKSetMeasTime::ENUM_N; ++u)
        EXPECT_EQ(CKSetMeasTime::m_u32SecondsTable[u], au32Seconds[u]);
    EXPECT_STREQ(KSetK2Select.getReportText(CKSetK2Select::LC_PEAK), "LCPK");
}

TEST(TimerMode, OnlyTimedModesHaveAValue)
{
    const uint8_t au8Defined[] = {0, 1, 1, 1};
    for (unsigned u = 0; u < CTimerMode::ENUM_N; ++u)
        EXPECT_EQ(CTimerMode::m_u8TimerValDefinedTable[u], au8Defined[u]);
    // The plain text "Repeated" belongs to the synchronised mode, and REPEATED is the one that
    // says it has no sync, so the texts must not be matched to the member names by eye.
    EXPECT_STREQ(TimerMode.getReportText(CTimerMode::REPEATED), "Repeated no sync");
    EXPECT_STREQ(TimerMode.getReportText(CTimerMode::REPEATED_SYNC), "Repeated");
}
}  // namespace control_selections_test
