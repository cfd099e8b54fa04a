/*
 * Checks the table of sound level types, in which one member number indexes many parallel columns:
 * wire id, text, gliding slot, k value, log type, accessors, disable masks and default limits. The
 * tests walk all members and compare columns with each other or with short lists of exceptions, so
 * a row shifted in one column shows up against the rest. Two helpers rebuild what users of the
 * table derive from it, the printed name and the list of logged signals. The last tests cover the
 * small sets that the level columns refer to.
 */
#include "ValueSets/LevelTypes.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace level_types_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
// Bound of the loops over members; each level column is read at indexes 0 to kN - 1.
constexpr unsigned kN = CSlmLevelType::ENUM_N;

// The name of a level as a file header prints it: the placeholder byte
// replaced by the gliding time of the level's slot, then the k-value text.
std::string levelName(unsigned member, const CGlidingTime::Enum (&aeGliding)[4])
{
    // The text is a template and the slot says which of the four gliding times fills it. Member
    // 134 has two placeholders and slot 0, so with sixty minutes in slot 0 it becomes
    // "LCeq_g60'-LAeq_g60'".
    std::string name = SlmLevelType.getReportText(member);
    const int32_t i32Slot = CSlmLevelType::m_i32GlideEqIndexTable[member];
    // The search is repeated until no placeholder is left. The slot test keeps a negative slot
    // from being used as an index and also ends the loop for percentiles, whose placeholder stays
    // in the name.
    for (size_t pos = name.find('\xA7'); pos != std::string::npos && i32Slot >= 0; pos = name.find('\xA7'))
        name.replace(pos, 1, GlidingTime.getReportText(aeGliding[i32Slot]));
    return name + KValueAdd.getReportText(CSlmLevelType::m_eKValueAddTable[member]);
}

std::vector<unsigned> allSignals(bool bResultData)
{
    std::vector<unsigned> list;
    for (unsigned m = 0; m < kN; ++m)
    {
        const CLogTypes::Enum eAll = CSlmLevelType::m_eLogAllTypeTable[m];
        // Both kinds that include running logging count as signals; members of any other log type
        // are passed over.
        if (eAll != CLogTypes::RUNNING && eAll != CLogTypes::RUNNING_AND_INTERVAL)
            continue;
        // DX_PREVIOUS marks the running-value twin of the member before it. Result data drops the
        // twin and keeps the level itself, for example 23 without 24.
        if (bResultData && CSlmLevelType::m_eDxRequiredTable[m] == CSlmLevelType::DX_PREVIOUS)
            continue;
        list.push_back(m);
    }
    return list;
}

bool contains(const std::vector<unsigned>& list, unsigned m)
{
    return std::find(list.begin(), list.end(), m) != list.end();
}
}  // namespace

TEST(SlmLevelType, WireIdsOfOutOfSequenceMembersAndTheirWayBack)
{
    struct SCase
    {
        unsigned member;
        unsigned id;
    };
    // Pairs where member and id differ, apart from the first. Some cross over: member 12 is sent
    // as 134, while member 13 takes id 12.
    const SCase aToWire[] = {
        {0, 0},     {12, 134},  {13, 12},   {19, 44},   {25, 133},  {64, 135},  {108, 136},
        {117, 131}, {129, 137}, {130, 114}, {134, 138}, {137, 141}, {138, 127}, {141, 130},
    };
    for (const SCase& c : aToWire)
        EXPECT_EQ(SlmLevelType.getIdFromEnum(c.member), c.id) << "member " << c.member;

    // The fields keep their order, so the input is now the second number: {130, 137} means that id
    // 137 yields member 130, although member 129 is the one that sends 137. Ids 127 to 130 yield
    // member 6, which is also the default.
    const SCase aFromWire[] = {
        {12, 134}, {130, 137}, {6, 127}, {6, 128}, {6, 129}, {6, 130}, {130, 114}, {23, 18}, {137, 141},
    };
    for (const SCase& c : aFromWire)
        EXPECT_EQ(SlmLevelType.getEnumFromId(c.id), c.member) << "id " << c.id;

    // Valid ids and members both end at 141; the texts quote the count.
    EXPECT_EQ(errorOf([] { SlmLevelType.getEnumFromId(142u); }), "CSlmLevelType: Id > 142");
    EXPECT_EQ(errorOf([] { SlmLevelType.getIdFromEnum(142u); }), "CSlmLevelType: EnumMember >= 142");
    EXPECT_EQ(SlmLevelType.getNumOfMembers(), 142u);
    EXPECT_EQ(SlmLevelType.getDefaultValue(), 6u);
}

TEST(SlmLevelType, EveryWireIdIsSentOnceAndOnlyImpulseAndCounterDoNotComeBack)
{
    std::set<unsigned> ids;
    for (unsigned m = 0; m < kN; ++m)
    {
        const unsigned id = SlmLevelType.getIdFromEnum(m);
        EXPECT_LT(id, kN);
        // insert reports false for an id already seen. Together with the range check, this makes
        // the ids sent a permutation of 0..141.
        EXPECT_TRUE(ids.insert(id).second) << "wire id " << id << " sent twice";
        // Five members do not survive the round trip: 129 returns as OFF_STD, and 138 to 141
        // return as LAF. The others must return as themselves.
        unsigned expected = m;
        if (m == 129)
            expected = CSlmLevelType::OFF_STD;
        else if (m >= 138)
            expected = CSlmLevelType::LAF;
        EXPECT_EQ(SlmLevelType.getEnumFromId(id), expected) << "member " << m;
    }
    EXPECT_EQ(ids.size(), kN);
}

TEST(SlmLevelType, AllSignalsLeaveOutLiveValuesAndKVariants)
{
    // The all-column is the log column for a level without k value and "not
    // logged" for every k variant.
    for (unsigned m = 0; m < kN; ++m)
    {
        // The expected value is derived from two other columns, so changing the k value or the log
        // type of a level means changing its all-column too.
        const CLogTypes::Enum eExpected = CSlmLevelType::m_eKValueAddTable[m] == CKValueAdd::NONE
                                              ? CSlmLevelType::m_eLogTypeTable[m]
                                              : CLogTypes::NOT_LOGGED;
        EXPECT_EQ(CSlmLevelType::m_eLogAllTypeTable[m], eExpected) << "member " << m;
    }

    const std::vector<unsigned> all = allSignals(false);
    for (unsigned m : {1u, 27u, 81u, 0u, 6u, 129u, 130u})
        EXPECT_FALSE(contains(all, m)) << "member " << m;
    for (unsigned m : {2u, 23u, 24u, 78u, 116u, 120u, 134u, 141u})
        EXPECT_TRUE(contains(all, m)) << "member " << m;

    // The result data keeps the equivalent levels but not their running values.
    const std::vector<unsigned> result = allSignals(true);
    for (unsigned m : {24u, 78u, 116u})
        EXPECT_FALSE(contains(result, m)) << "member " << m;
    for (unsigned m : {23u, 77u, 115u})
        EXPECT_TRUE(contains(result, m)) << "member " << m;
    // Members 24, 78 and 116 were found in the first list and not in the second, so a difference
    // of three proves that nothing else was removed.
    EXPECT_EQ(all.size() - result.size(), 3u);
}

TEST(SlmLevelType, RunningValueVariantsFollowTheirEquivalentLevel)
{
    // dx 1 brings the next member, dx 2 is that next member; both share text.
    for (unsigned m = 0; m < kN; ++m)
    {
        if (CSlmLevelType::m_eDxRequiredTable[m] != CSlmLevelType::DX_NEXT)
            continue;
        // ASSERT rather than EXPECT, because the lines below read entry m + 1, and a DX_NEXT in
        // the last row would lead past the end of the tables.
        ASSERT_LT(m + 1, kN);
        EXPECT_EQ(CSlmLevelType::m_eDxRequiredTable[m + 1], CSlmLevelType::DX_PREVIOUS) << "member " << m;
        // Since the pair shares its text, a printed name alone does not tell the level from its
        // running value.
        EXPECT_STREQ(SlmLevelType.getReportText(m), SlmLevelType.getReportText(m + 1));
        EXPECT_EQ(CSlmLevelType::m_eLogTypeTable[m + 1], CLogTypes::RUNNING);
    }
}

TEST(SlmLevelType, PrintedNamesTakeGlidingTimeAndKValue)
{
    // Four different times, so that a wrong slot shows in the name: member 35 must pick slot 1 and
    // print 5\", member 99 slot 3 and print 10'.
    const CGlidingTime::Enum aeGliding[4] = {CGlidingTime::MINUTES_60, CGlidingTime::SECONDS_5, CGlidingTime::MINUTES_5,
                                             CGlidingTime::MINUTES_10};
    struct SCase
    {
        unsigned member;
        const char* pszName;
    };
    const SCase aCases[] = {
        {134, "LCeq_g60'-LAeq_g60'"}, {30, "LAeq_g60'"}, {35, "LAeq_g5\"+k1"},
        {99, "LCeq_g10'max+k2"},      {66, "LCI+k2"},    {53, "LCS+k2"},
        {83, "Prev_Lceq+k2"},         {12, "LAFinst"},   {130, "---"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(levelName(c.member, aeGliding), c.pszName) << "member " << c.member;

    // The placeholder marks exactly the gliding levels (which have a slot) and
    // the percentiles (whose level number replaces it).
    for (unsigned m = 0; m < kN; ++m)
    {
        const bool bPlaceholder = std::strchr(SlmLevelType.getReportText(m), '\xA7') != nullptr;
        const bool bPercentile = m >= CSlmLevelType::PERZ1 && m <= CSlmLevelType::PERZ7;
        const bool bGliding = CSlmLevelType::m_i32GlideEqIndexTable[m] >= 0;
        // Equality demands a placeholder wherever there is a reason for one and none elsewhere;
        // the next check makes sure that a member does not have both reasons. The percentile range
        // relies on PERZ1 to PERZ7 being numbered without a gap.
        EXPECT_EQ(bPlaceholder, bPercentile || bGliding) << "member " << m;
        EXPECT_FALSE(bPercentile && bGliding) << "member " << m;
    }
    // The hex escape ends at the percent sign. A digit or a letter from a to f in its place would
    // be read as part of the escape.
    EXPECT_STREQ(SlmLevelType.getReportText(CSlmLevelType::PERZ4), "L\xA7%");
}

TEST(SlmLevelType, AlwaysDisabledMembersFollowBit15OfWordA)
{
    // Being disabled does not remove a member from the logged signals: 24, 78, 116 and 141 stand
    // here and are also expected in the list of all signals.
    const std::set<unsigned> disabled = {24, 27, 78, 81, 116, 129, 138, 139, 140, 141};
    for (unsigned m = 0; m < kN; ++m)
    {
        const bool bExpected = disabled.count(m) != 0;
        // Word B is passed with all bits set to show that it has no influence, which fits the mask
        // B of 0 checked below.
        EXPECT_EQ(SlmLevelType.isDisabled(m, 0x8000u, 0xFFFFFFFFu), bExpected) << "member " << m;
        EXPECT_EQ(SlmLevelType.getDisableMaskA(m), bExpected ? 0x8000u : 0u) << "member " << m;
        EXPECT_FALSE(SlmLevelType.isDisabled(m, 0u, 0xFFFFFFFFu)) << "member " << m;
        EXPECT_EQ(SlmLevelType.getDisableMaskB(m), 0u);
    }
}

TEST(SlmLevelType, AccessorsAndSeriesAverages)
{
    for (unsigned m = 0; m < kN; ++m)
    {
        // Reading and writing a level must name the same accessor; otherwise a value would be
        // stored in one place and fetched from another.
        EXPECT_EQ(CSlmLevelType::m_eGetterFcnTable[m], CSlmLevelType::m_eSetterFcnTable[m]) << "member " << m;
        EXPECT_EQ(CSlmLevelType::m_eMSAvgGetterFcnTable[m], CSlmLevelType::m_eMSAvgSetterFcnTable[m]);
    }
    EXPECT_EQ(CSlmLevelType::m_eGetterFcnTable[CSlmLevelType::OFF_STD], ESlmLevelAccessor::undef);
    EXPECT_EQ(CSlmLevelType::m_eGetterFcnTable[CSlmLevelType::LAFMAX], ESlmLevelAccessor::A_FAST_Max);
    EXPECT_EQ(CSlmLevelType::m_eGetterFcnTable[CSlmLevelType::LCEQG4mLAEQG4], ESlmLevelAccessor::GLCEQ_m_GLAEQ_4);

    using A = ESlmLevelMSAvgAccessor;
    struct SCase
    {
        unsigned member;
        A eAccessor;
    };
    // The fifteen members that have a series average. Among them, A-weighted levels pair with k1,
    // C-weighted ones with k2, and Z-weighted ones have no k variant.
    const SCase aWithAverage[] = {
        {2, A::A_SLOW_Max_MSAvg},     {3, A::A_SLOW_Max_K1_MSAvg},  {8, A::A_FAST_Max_MSAvg},
        {9, A::A_FAST_Max_K1_MSAvg},  {23, A::A_Eq_MSAvg},          {26, A::A_Eq_K1_MSAvg},
        {54, A::C_SLOW_Max_MSAvg},    {55, A::C_SLOW_Max_K2_MSAvg}, {60, A::C_FAST_Max_MSAvg},
        {61, A::C_FAST_Max_K2_MSAvg}, {77, A::C_Eq_MSAvg},          {80, A::C_Eq_K2_MSAvg},
        {103, A::Z_SLOW_Max_MSAvg},   {106, A::Z_FAST_Max_MSAvg},   {115, A::Z_Eq_MSAvg},
    };
    std::set<unsigned> withAverage;
    for (const SCase& c : aWithAverage)
    {
        EXPECT_EQ(CSlmLevelType::m_eMSAvgGetterFcnTable[c.member], c.eAccessor) << "member " << c.member;
        withAverage.insert(c.member);
    }
    // The rest must be undef, so giving another member an average also needs a row above. Member
    // 24 is among the rest, although its partner 23 has one.
    for (unsigned m = 0; m < kN; ++m)
    {
        if (withAverage.count(m) == 0)
        {
            EXPECT_EQ(CSlmLevelType::m_eMSAvgGetterFcnTable[m], A::undef) << "member " << m;
        }
    }
}

TEST(SlmLevelType, DefaultLimits)
{
    for (unsigned m = 0; m < kN; ++m)
    {
        float fAmber = 90.0f;
        float fRed = 100.0f;
        // Three groups of limits. Member 130 lies between the numbers of this group but keeps 90
        // and 100, as do 140 and 141 at the end.
        if (m == 129 || (m >= 131 && m <= 137))
        {
            fAmber = 10.0f;
            fRed = 15.0f;
        }
        else if (m == 138 || m == 139)
        {
            fAmber = 5.0f;
            fRed = 10.0f;
        }
        // Exact comparison of floats is sound here because these whole numbers have an exact float
        // representation.
        EXPECT_EQ(CSlmLevelType::m_f32DefaultAmberLimitLevelTable[m], fAmber) << "member " << m;
        EXPECT_EQ(CSlmLevelType::m_f32DefaultRedLimitLevelTable[m], fRed) << "member " << m;
    }
}

TEST(GlidingTime, TextsAndSecondsAgree)
{
    EXPECT_EQ(GlidingTime.getNumOfMembers(), 11u);
    EXPECT_EQ(GlidingTime.getDefaultValue(), 1u);
    // Starting at 0 makes the first entry positive, and the strict comparison below then rejects
    // equal or falling times.
    unsigned previous = 0;
    for (unsigned m = 0; m < GlidingTime.getNumOfMembers(); ++m)
    {
        // "30\"" is thirty seconds, "30'" thirty minutes.
        const std::string text = GlidingTime.getReportText(m);
        ASSERT_GE(text.size(), 2u);
        // stoul stops at the first character that is not a digit, so 30' gives 30, and the minute
        // sign turns it into 1800 seconds.
        const unsigned number = static_cast<unsigned>(std::stoul(text));
        const char unit = text.back();
        // Must hold before the conversion below, which takes anything other than the seconds sign
        // as minutes.
        ASSERT_TRUE(unit == '"' || unit == '\'') << text;
        EXPECT_EQ(CGlidingTime::m_u16SecondsTable[m], unit == '"' ? number : number * 60) << text;
        EXPECT_GT(CGlidingTime::m_u16SecondsTable[m], previous);
        previous = CGlidingTime::m_u16SecondsTable[m];
        EXPECT_EQ(GlidingTime.getEnumFromId(GlidingTime.getIdFromEnum(m)), m);
    }
    EXPECT_EQ(errorOf([] { GlidingTime.getEnumFromId(11u); }), "CGlidingTime: Id > 11");
}

TEST(LevelCompanionSets, MembersTextsAndDefaults)
{
    EXPECT_EQ(LogTypes.getNumOfMembers(), 5u);
    EXPECT_EQ(LogTypes.getDefaultValue(), 1u);
    EXPECT_STREQ(LogTypes.getReportText(3), "");
    EXPECT_EQ(errorOf([] { LogTypes.getIdFromEnum(5u); }), "CLogTypes: EnumMember >= 5");

    // levelName appends these texts, so "+k2" is what closes a name such as "LCI+k2".
    EXPECT_EQ(KValueAdd.getNumOfMembers(), 3u);
    EXPECT_EQ(KValueAdd.getDefaultValue(), 1u);
    EXPECT_STREQ(KValueAdd.getReportText(0), "");
    EXPECT_STREQ(KValueAdd.getReportText(2), "+k2");
    EXPECT_EQ(errorOf([] { KValueAdd.getEnumFromId(3u); }), "CKValueAdd: Id > 3");
}
}  // namespace level_types_test
