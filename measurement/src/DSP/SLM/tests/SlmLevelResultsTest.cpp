// The level-result tables: the static columns of every level type against
// the rules its accessor name follows, and the getters and setters over the
// three wideband objects.

#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace slm_level_results_test
{
namespace
{
using namespace Qor_Engine;
using namespace wbtest;

// The accessor name of every level type, in member order.
const char* const kapszNames[CSlmLevelType::ENUM_N] = {
    "A_SLOW_Live", "A_SLOW_Live_K1", "A_SLOW_Max", "A_SLOW_Max_K1", "A_SLOW_Min", "A_SLOW_Min_K1", "A_FAST_Live",
    "A_FAST_Live_K1", "A_FAST_Max", "A_FAST_Max_K1", "A_FAST_Min", "A_FAST_Min_K1", "A_FAST_Inst", "A_IMPULS_Live",
    "A_IMPULS_Live_K1", "A_IMPULS_Max", "A_IMPULS_Max_K1", "A_IMPULS_Min", "A_IMPULS_Min_K1", "A_PeakSquare",
    "A_PeakSquareMax", "A_Expo", "A_Expo_K1", "A_Eq", "A_Eq_logabs", "A_Eq_dt", "A_Eq_K1", "A_Eq_logabs_K1",
    "A_Eq_Pre", "A_Eq_Pre_K1", "A_GLeq_1", "A_GLeq_1_K1", "A_GLeq_1_Max", "A_GLeq_1_Max_K1", "A_GLeq_2",
    "A_GLeq_2_K1", "A_GLeq_2_Max", "A_GLeq_2_Max_K1", "A_GLeq_3", "A_GLeq_3_K1", "A_GLeq_3_Max", "A_GLeq_3_Max_K1",
    "A_GLeq_4", "A_GLeq_4_K1", "A_GLeq_4_Max", "A_GLeq_4_Max_K1", "A_IMPULS_Eq", "A_IMPULS_Eq_K1", "A_FAST_t3max",
    "A_FAST_t3maxEq", "A_FAST_t5max", "A_FAST_t5maxEq", "C_SLOW_Live", "C_SLOW_Live_K2", "C_SLOW_Max",
    "C_SLOW_Max_K2", "C_SLOW_Min", "C_SLOW_Min_K2", "C_FAST_Live", "C_FAST_Live_K2", "C_FAST_Max", "C_FAST_Max_K2",
    "C_FAST_Min", "C_FAST_Min_K2", "C_FAST_Inst", "C_IMPULS_Live", "C_IMPULS_Live_K2", "C_IMPULS_Max",
    "C_IMPULS_Max_K2", "C_IMPULS_Min", "C_IMPULS_Min_K2", "C_PeakSquare", "C_PeakSquare_K2", "C_PeakSquareMax",
    "C_PeakSquareMax_K2", "C_Expo", "C_Expo_K2", "C_Eq", "C_Eq_logabs", "C_Eq_dt", "C_Eq_K2", "C_Eq_logabs_K2",
    "C_Eq_Pre", "C_Eq_Pre_K2", "C_GLeq_1", "C_GLeq_1_K2", "C_GLeq_1_Max", "C_GLeq_1_Max_K2", "C_GLeq_2",
    "C_GLeq_2_K2", "C_GLeq_2_Max", "C_GLeq_2_Max_K2", "C_GLeq_3", "C_GLeq_3_K2", "C_GLeq_3_Max", "C_GLeq_3_Max_K2",
    "C_GLeq_4", "C_GLeq_4_K2", "C_GLeq_4_Max", "C_GLeq_4_Max_K2", "C_IMPULS_Eq", "C_IMPULS_Eq_K2", "Z_SLOW_Live",
    "Z_SLOW_Max", "Z_SLOW_Min", "Z_FAST_Live", "Z_FAST_Max", "Z_FAST_Min", "Z_FAST_Inst", "Z_IMPULS_Live",
    "Z_IMPULS_Max", "Z_IMPULS_Min", "Z_PeakSquare", "Z_PeakSquareMax", "Z_Expo", "Z_Eq", "Z_Eq_logabs", "Z_Eq_dt",
    "Z_Eq_Pre", "Z_IMPULS_Eq", "Perz_P1", "Perz_P2", "Perz_P3", "Perz_P4", "Perz_P5", "Perz_P6", "Perz_P7", "k1",
    "k2", "EvtCount", "undef", "LAFTm5eq_m_LAEQ", "LAIEQ_m_LAEQ", "LCEQ_m_LAEQ", "GLCEQ_m_GLAEQ_1", "GLCEQ_m_GLAEQ_2",
    "GLCEQ_m_GLAEQ_3", "GLCEQ_m_GLAEQ_4", "Prominence", "ProminenceMax", "OnSetRate", "LevelDiff",
};

// Finds the part anywhere in the name, so "_PeakSquare" also hits names that end in
// "_PeakSquareMax". Use endsWith where the two must be told apart.
bool has(const std::string& s, const char* pszPart)
{
    return s.find(pszPart) != std::string::npos;
}
// The size test has to come first: the lengths are unsigned, so for "k1" against "_Live" the start
// position would wrap round and compare would throw.
bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// Searching backwards from position 0 can only match at index 0, so this is a prefix test that
// does not scan the rest of the string.
bool startsWith(const std::string& s, const char* pszHead)
{
    return s.rfind(pszHead, 0) == 0;
}

// The name without its K suffix, and which K it carries.
struct SName
{
    std::string strBase;
    // 0 means the name carries no K suffix; 1 and 2 are also the values expected in the K column.
    unsigned u32K = 0;
    char cWeighting = 0;  // 'A', 'C', 'Z' or 0
};
// Splits a name into what the rules below need: "A_Eq_logabs_K1" gives base "A_Eq_logabs", K 1 and
// weighting 'A'. A K variant thereby falls under the same rules as its base level, except where a
// check looks at u32K itself.
SName parse(const char* pszName)
{
    SName n{pszName};
    for (const char* pszK : {"_K1", "_K2"})
    {
        // The search is case-sensitive and needs the underscore, so the levels "k1" and "k2" pass
        // through whole and keep u32K at 0.
        const std::size_t pos = n.strBase.find(pszK);
        if (pos != std::string::npos)
        {
            n.u32K = pszK[2] - '0';
            n.strBase.erase(pos, 3);
        }
    }
    // A weighting counts only as a single letter before an underscore. "LCEQ_m_LAEQ" has 'C' at
    // index 1 and "k1" is too short, so both keep 0. Here "ACZ" is the text searched and the
    // name's first letter is the part looked for.
    if (n.strBase.size() > 2 && n.strBase[1] == '_' && has("ACZ", std::string(1, n.strBase[0]).c_str()))
        n.cWeighting = n.strBase[0];
    return n;
}

// Matches the gliding levels and their maxima. The differences "GLCEQ_m_GLAEQ_1" to "_4" do not
// contain "_GLeq_" and are handled by isDifference.
bool isGliding(const std::string& b)
{
    return has(b, "_GLeq_");
}
// The substring also covers the "t3maxEq" and "t5maxEq" names, so callers that want only the clock
// maximum itself compare the full name.
bool isClockMax(const std::string& b)
{
    return has(b, "_FAST_t3max") || has(b, "_FAST_t5max");
}
// "LevelDiff" is deliberately not matched: it shares the dB unit with these names but none of
// their other columns.
bool isDifference(const std::string& b)
{
    return b == "LAFTm5eq_m_LAEQ" || b == "LAIEQ_m_LAEQ" || b == "LCEQ_m_LAEQ" || startsWith(b, "GLCEQ_m_GLAEQ_");
}
// Zero-based number of the gliding interval, or -1 for a level without one. In "A_GLeq_3_Max" the
// tag starts at 1 and is 6 characters long, so index 7 holds '3' and the result is 2; the "_Max"
// behind it does not matter. "GLCEQ_m_GLAEQ_4" gives 3 from its last character.
int glidingIndex(const std::string& b)
{
    if (isGliding(b))
        return b[b.find("_GLeq_") + 6] - '1';
    if (startsWith(b, "GLCEQ_m_GLAEQ_"))
        return b.back() - '1';
    return -1;
}

TEST(CSlmLevelTypeColumns, EveryColumnFollowsTheRuleOfTheLevelsName)
{
    // The index is at once the enum value, the table row and the position in kapszNames. A new
    // level type therefore needs its name at the same position, or every row after it is checked
    // against the wrong rule.
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        const SName n = parse(kapszNames[i]);
        const std::string& b = n.strBase;
        SCOPED_TRACE(testing::Message() << i << " " << kapszNames[i]);

        // "_PeakSquare" is matched at the end only, which keeps "_PeakSquareMax" out. The two
        // clock maxima are compared in full for the same reason: their "Eq" partners are not live.
        // Because the base name is used, "A_SLOW_Live_K1" counts as live like "A_SLOW_Live".
        const bool bLive = endsWith(b, "_Live") || endsWith(b, "_FAST_Inst") || endsWith(b, "_PeakSquare") ||
                           (isGliding(b) && !endsWith(b, "_Max")) || b == "A_FAST_t3max" || b == "A_FAST_t5max" ||
                           startsWith(b, "GLCEQ_m_GLAEQ_") || b == "EvtCount";
        // Comparing two truth values checks both directions: a live level missing its mark fails,
        // and so does a mark on a level that is not live.
        EXPECT_EQ(CSlmLevelType::m_eLiveResultTable[i] == CSlmLevelType::RESULT_LIVE, bLive);

        // 3 is the value of every level that no branch names, such as the maxima, minima, "_Eq"
        // and "_Expo". "_FAST_Inst" also keeps 3 although it is live, and so does "ProminenceMax",
        // because "Prominence" is compared in full.
        unsigned u32Log = 3;
        if (endsWith(b, "_Live") || endsWith(b, "_PeakSquare") || endsWith(b, "_Eq_dt") || endsWith(b, "_Eq_Pre") ||
            b == "k1" || b == "k2" || b == "EvtCount" || b == "Prominence")
            u32Log = 0;
        else if (b == "undef")
            u32Log = 1;
        else if (endsWith(b, "_Eq_logabs") || isGliding(b) || isClockMax(b) || startsWith(b, "Perz_") ||
                 isDifference(b))
            u32Log = 2;
        EXPECT_EQ(CSlmLevelType::m_eLogTypeTable[i], u32Log);
        // The second log column differs from the first only for K variants: "A_Eq" has 3 in both,
        // "A_Eq_K1" has 3 in the first and 0 here.
        EXPECT_EQ(CSlmLevelType::m_eLogAllTypeTable[i], n.u32K != 0 ? 0u : u32Log);

        EXPECT_EQ(CSlmLevelType::m_eKValueAddTable[i], n.u32K);
        if (n.u32K != 0)
        {
            EXPECT_EQ(n.u32K, n.cWeighting == 'A' ? 1u : 2u);  // K1 belongs to A, K2 to C
        }
        EXPECT_EQ(CSlmLevelType::m_i32GlideEqIndexTable[i], glidingIndex(b));

        // Levels are in the SLM level unit unless a branch says otherwise. The prefix test gives
        // "Prominence" and "ProminenceMax" the same unit set.
        CParams::Enum eUnitSet = CParams::UNITS_LEVEL_SLM;
        if (b == "k1" || b == "k2" || isDifference(b) || b == "OnSetRate" || b == "LevelDiff")
            eUnitSet = CParams::UNITS_DB;
        else if (b == "EvtCount")
            eUnitSet = CParams::UNITS_NONE;
        else if (startsWith(b, "Prominence"))
            eUnitSet = CParams::UNITS_PROMINENCE;
        EXPECT_EQ(CSlmLevelType::m_eUnitSetTable[i], eUnitSet);

        unsigned u32Underload = 0;
        if (n.cWeighting != 0)
        {
            // The position in "ACZ" is the offset within a block of three: 1 to 3 for A, C and Z
            // levels, 4 to 6 for their peaks. "C_PeakSquareMax" gives 4 + 1 = 5. Percentiles have
            // 7 and levels without a weighting 0.
            const unsigned u32Weighting = static_cast<unsigned>(std::string("ACZ").find(n.cWeighting));
            u32Underload = (has(b, "_PeakSquare") ? 4u : 1u) + u32Weighting;
        }
        else if (startsWith(b, "Perz_"))
            u32Underload = 7;
        EXPECT_EQ(CSlmLevelType::m_eUnderloadSrcTable[i], u32Underload);

        // The order of the branches matters: isDifference also accepts "LAFTm5eq_m_LAEQ" and
        // "LAIEQ_m_LAEQ", so their own groups 6 and 7 must be tested before 8. "A_Eq" is compared
        // in full because "A_IMPULS_Eq" has the same ending but stays in group 0. Only A and C
        // have gliding levels, so "not A" means C here.
        unsigned u32Group = 0;
        if (b == "A_Eq" || b == "C_Eq" || b == "Z_Eq")
            u32Group = 1;
        else if (endsWith(b, "_Eq_logabs"))
            u32Group = 2;
        else if (isGliding(b))
            u32Group = n.cWeighting == 'A' ? 3 : 4;
        else if (isClockMax(b))
            u32Group = 5;
        else if (b == "LAFTm5eq_m_LAEQ")
            u32Group = 6;
        else if (b == "LAIEQ_m_LAEQ")
            u32Group = 7;
        else if (isDifference(b))
            u32Group = 8;
        else if (b == "ProminenceMax")
            u32Group = 9;
        EXPECT_EQ(CSlmLevelType::m_eDxRequiredTable[i], u32Group);

        // The amber default lies below the red one in each pair, so a rising value passes amber
        // first.
        float f32Red = 100.0f, f32Amber = 90.0f;
        if (b == "EvtCount" || isDifference(b))
            f32Red = 15.0f, f32Amber = 10.0f;
        else if (startsWith(b, "Prominence"))
            f32Red = 10.0f, f32Amber = 5.0f;
        EXPECT_EQ(CSlmLevelType::m_f32DefaultRedLimitLevelTable[i], f32Red);
        EXPECT_EQ(CSlmLevelType::m_f32DefaultAmberLimitLevelTable[i], f32Amber);

        // Getter and setter of member i are the accessor pair i.
        EXPECT_EQ(static_cast<unsigned>(CSlmLevelType::m_eGetterFcnTable[i]), i);
        EXPECT_EQ(static_cast<unsigned>(CSlmLevelType::m_eSetterFcnTable[i]), i);
    }
}

TEST(CSlmLevelTypeColumns, FifteenLevelsHaveASeriesAverage)
{
    // The SLOW and FAST maxima and the Leq of each weighting, with their K variant.
    const unsigned au32WithAverage[] = {2, 3, 8, 9, 23, 26, 54, 55, 60, 61, 77, 80, 103, 106, 115};
    // Serves both as the cursor into the list and as the number of the last average found.
    unsigned u32Next = 0;
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        // The cursor only moves on when its entry is met, so the list has to stay in ascending
        // order; an entry out of order would never match and would block those behind it. The
        // bound is tested first, which prevents a read past the end once index 115 is done.
        const bool bAverage = u32Next < std::size(au32WithAverage) && au32WithAverage[u32Next] == i;
        // The averages are numbered in member order after undef (0).
        const unsigned u32Expected = bAverage ? ++u32Next : 0;
        EXPECT_EQ(static_cast<unsigned>(CSlmLevelType::m_eMSAvgGetterFcnTable[i]), u32Expected) << i;
        EXPECT_EQ(static_cast<unsigned>(CSlmLevelType::m_eMSAvgSetterFcnTable[i]), u32Expected) << i;
    }
    // Shows that the cursor passed the whole list: LASMAX at 2 took number 1 and LZEQ at 115 took
    // number 15.
    EXPECT_EQ(u32Next, 15u);
}

// ---------------------------------------------------------------------------
// Getters and setters

class CSlmLevelResultsTest : public CWidebandFixture
{
protected:
    CSlmLevelResultsTest()
    {
        // The static getters take no object, yet they find these three: constructing one is what
        // makes its weighting reachable. The objects therefore have to live for the whole test.
        m_pA = std::make_unique<CSL_Wideband>(WEIGHTING_A);
        m_pC = std::make_unique<CSL_Wideband>(WEIGHTING_C);
        m_pZ = std::make_unique<CSL_Wideband>(WEIGHTING_Z);
    }
    // The k values belong to the class and outlive the three objects, so they go back to 0 dB
    // here. Otherwise the factor of one test would scale the K levels of the next.
    ~CSlmLevelResultsTest() override
    {
        CSL_Wideband::Setk1DB(0.0f);
        CSL_Wideband::Setk2DB(0.0f);
    }

    // Copies the value out at once, so a test can read several levels and compare them without
    // holding on to the getter's pointer.
    static float get(CSlmLevelType::Enum t, EMeasType eType = MEAS_TYPE_MEASUREMENT, EMaxHoldType eSlot = MAXHOLD_LIVE)
    {
        return *GetLevelGetter(t)(eType, eSlot);
    }
    // The setter gets the address of the by-value parameter, which is valid only until this
    // function returns.
    static void set(CSlmLevelType::Enum t, float v) { GetLevelSetter(t)(&v); }
    void feedAll(float f32MeanSquare, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
        {
            // All three weightings get their block before the clock moves on, so they see the same
            // time for it. One block stands for 10 ms.
            for (CSL_Wideband* p : {m_pA.get(), m_pC.get(), m_pZ.get()})
                p->run(constantBlock(f32MeanSquare));
            m_Ctx.m_u64NowMs += 10;
        }
    }

    std::unique_ptr<CSL_Wideband> m_pA, m_pC, m_pZ;
};

// The level type of an accessor name.
CSlmLevelType::Enum typeOf(const std::string& strName)
{
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
        if (strName == kapszNames[i])
            return static_cast<CSlmLevelType::Enum>(i);
    // Marks the test as failed but carries on, so the caller still gets a valid enum value to
    // index with.
    ADD_FAILURE() << "no level type " << strName;
    return CSlmLevelType::OFF_STD;
}

TEST_F(CSlmLevelResultsTest, StoredValuesComeBackThroughTheirOwnLevelType)
{
    // Every level type with storage of its own, a distinct value each, all set
    // before any is read: a row wired to another level's storage reads wrong.
    auto stores = [](const std::string& b) {
        // Left out on purpose are the names without storage of their own, such as "_FAST_Inst",
        // "_Eq_logabs", "_Eq_dt", the differences and k1/k2; some of them are checked separately
        // at the end.
        return endsWith(b, "_Live") || endsWith(b, "_Max") || endsWith(b, "_Min") || endsWith(b, "_Eq") ||
               endsWith(b, "_Expo") || endsWith(b, "_Eq_Pre") || isGliding(b) || isClockMax(b) ||
               endsWith(b, "_PeakSquare") || endsWith(b, "_PeakSquareMax") || startsWith(b, "Perz_");
    };
    // A few blocks of a running measurement come first, so the setters have to replace computed
    // values and not merely fill untouched objects.
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    feedAll(1.0f, 3);
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
        if (parse(kapszNames[i]).u32K == 0 && stores(kapszNames[i]))
            set(static_cast<CSlmLevelType::Enum>(i), 1000.0f + static_cast<float>(i));

    // Set after the values were written, so the factors can only take effect on reading. Two
    // different values with opposite signs also expose a K1 row that uses k2 or the reverse.
    CSL_Wideband::Setk1DB(3.0f);
    CSL_Wideband::Setk2DB(-2.0f);
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        const SName n = parse(kapszNames[i]);
        if (!stores(n.strBase))
            continue;
        SCOPED_TRACE(kapszNames[i]);
        // A K row has to show the storage of its base level. "A_Eq_K1" is row 26, but the value
        // expected is that of "A_Eq", row 23: 1023 times 10^0.3, about 2041.2.
        const float f32Stored = 1000.0f + static_cast<float>(typeOf(n.strBase));
        const double dFactor = n.u32K == 1 ? std::pow(10.0, 0.3) : n.u32K == 2 ? std::pow(10.0, -0.2) : 1.0;
        EXPECT_NEAR(get(static_cast<CSlmLevelType::Enum>(i)), f32Stored * dFactor, f32Stored * dFactor * 1e-6);
    }
    // Read-only types show what they derive from.
    auto stored = [](CSlmLevelType::Enum t) { return 1000.0f + static_cast<float>(t); };
    EXPECT_EQ(get(CSlmLevelType::LAFINST), stored(CSlmLevelType::LAF));
    EXPECT_EQ(get(CSlmLevelType::LCEQ_LOG_ABS), stored(CSlmLevelType::LCEQ));
    EXPECT_NEAR(get(CSlmLevelType::LAEQ_K1_LOG_ABS), stored(CSlmLevelType::LAEQ) * std::pow(10.0, 0.3), 1e-2);
    // A read-only type ignores a value.
    set(CSlmLevelType::LAEQ_LOG_ABS, 5.0f);
    set(CSlmLevelType::LAEQ_K1, 5.0f);
    // Neither the running Leq nor the K variant may write through to the storage they read, so
    // LAEQ still holds its 1023.
    EXPECT_EQ(get(CSlmLevelType::LAEQ), stored(CSlmLevelType::LAEQ));
}

TEST_F(CSlmLevelResultsTest, SeriesAveragesComeBackThroughTheirOwnLevelType)
{
    // Nine averages are stored but fifteen can be read: the A and C levels each have a K variant
    // that scales the same stored value. The offset of 500 plus the enum value keeps the nine
    // distinct.
    const CSlmLevelType::Enum aeStored[] = {CSlmLevelType::LASMAX, CSlmLevelType::LAFMAX, CSlmLevelType::LAEQ,
                                            CSlmLevelType::LCSMAX, CSlmLevelType::LCFMAX, CSlmLevelType::LCEQ,
                                            CSlmLevelType::LZSMAX, CSlmLevelType::LZFMAX, CSlmLevelType::LZEQ};
    for (CSlmLevelType::Enum t : aeStored)
    {
        const float v = 500.0f + static_cast<float>(t);
        GetLevelMSAvgSetter(t)(&v);
    }
    CSL_Wideband::Setk1DB(1.0f);
    CSL_Wideband::Setk2DB(2.0f);
    struct SCase
    {
        // The level that is read; eStored is the one whose setter supplied the value. For LCEQ_K2
        // that is LCEQ, so the result is 577 times 10^0.2, about 914.5.
        CSlmLevelType::Enum eType;
        CSlmLevelType::Enum eStored;
        double dFactor;
    };
    const double k1 = std::pow(10.0, 0.1), k2 = std::pow(10.0, 0.2);
    const SCase aCases[] = {
        {CSlmLevelType::LASMAX, CSlmLevelType::LASMAX, 1.0}, {CSlmLevelType::LASMAX_K1, CSlmLevelType::LASMAX, k1},
        {CSlmLevelType::LAFMAX, CSlmLevelType::LAFMAX, 1.0}, {CSlmLevelType::LAFMAX_K1, CSlmLevelType::LAFMAX, k1},
        {CSlmLevelType::LAEQ, CSlmLevelType::LAEQ, 1.0},     {CSlmLevelType::LAEQ_K1, CSlmLevelType::LAEQ, k1},
        {CSlmLevelType::LCSMAX, CSlmLevelType::LCSMAX, 1.0}, {CSlmLevelType::LCSMAX_K2, CSlmLevelType::LCSMAX, k2},
        {CSlmLevelType::LCFMAX, CSlmLevelType::LCFMAX, 1.0}, {CSlmLevelType::LCFMAX_K2, CSlmLevelType::LCFMAX, k2},
        {CSlmLevelType::LCEQ, CSlmLevelType::LCEQ, 1.0},     {CSlmLevelType::LCEQ_K2, CSlmLevelType::LCEQ, k2},
        {CSlmLevelType::LZSMAX, CSlmLevelType::LZSMAX, 1.0}, {CSlmLevelType::LZFMAX, CSlmLevelType::LZFMAX, 1.0},
        {CSlmLevelType::LZEQ, CSlmLevelType::LZEQ, 1.0},
    };
    for (const SCase& c : aCases)
        EXPECT_NEAR(*GetLevelMSAvgGetter(c.eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE),
                    (500.0 + static_cast<double>(c.eStored)) * c.dFactor, 1e-3)
            << kapszNames[c.eType];
    // Any other level type has no average.
    EXPECT_TRUE(isUndef(*GetLevelMSAvgGetter(CSlmLevelType::LAF)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE)));
}

TEST_F(CSlmLevelResultsTest, KFactorsFromDecibels)
{
    struct SCase
    {
        float f32K1Db;
        double dFactor;
    };
    // Both signs and zero, against the one LAEQ stored above. Since that value is never written
    // again, a factor applied to the storage itself would show in the next case.
    const SCase aCases[] = {{3.0f, std::pow(10.0, 0.3)}, {0.0f, 1.0}, {-3.0f, std::pow(10.0, -0.3)}};
    set(CSlmLevelType::LAEQ, 2.0f);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32K1Db);
        CSL_Wideband::Setk1DB(c.f32K1Db);
        // Levels are mean squares, so k enters as 10^(k/10): 3 dB turns 2.0 into about 3.99. The k
        // value itself is 10^(k/20), about 1.413.
        EXPECT_NEAR(get(CSlmLevelType::LAEQ_K1), 2.0 * c.dFactor, 1e-6);
        // The k value itself is the amplitude factor: 20 lg of it is k in dB.
        EXPECT_NEAR(20.0 * std::log10(get(CSlmLevelType::K1)), c.f32K1Db, 1e-5);
    }
    // An undefined value stays undefined.
    set(CSlmLevelType::LAEQ, CUndefFloat::VALUE);
    // k1 is still -3 dB from the last case, so a sentinel that was scaled like a number would no
    // longer be recognised.
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LAEQ_K1)));
}

TEST_F(CSlmLevelResultsTest, DifferencesAreAmplitudeRatiosOfTheTwoLevels)
{
    // Turns dB into the mean square that the setters take. For 80 dB against 74 dB the mean
    // squares have the ratio 3.98, the amplitudes 1.995, and 20 lg of that is the expected 6 dB.
    auto level = [](double dDb) { return static_cast<float>(std::pow(10.0, dDb / 10.0)); };
    set(CSlmLevelType::LCEQ, level(80.0));
    set(CSlmLevelType::LAEQ, level(74.0));
    set(CSlmLevelType::LAIEQ, level(77.5));
    set(CSlmLevelType::LAFT5EQ, level(79.0));
    set(CSlmLevelType::LCEQG2, level(60.0));
    set(CSlmLevelType::LAEQG2, level(61.0));
    struct SCase
    {
        CSlmLevelType::Enum eType;
        double dDb;
    };
    // The expected values are the first level minus the second, in dB: 77.5 - 74 = 3.5 and 79 - 74
    // = 5. The gliding pair gives 60 - 61 = -1, so a ratio below 1 is covered as well.
    const SCase aCases[] = {
        {CSlmLevelType::LCEQmLAEQ, 6.0},
        {CSlmLevelType::LAIEQmAEQ, 3.5},
        {CSlmLevelType::LAFT5mEQ, 5.0},
        {CSlmLevelType::LCEQG2mLAEQG2, -1.0},
    };
    for (const SCase& c : aCases)
        EXPECT_NEAR(20.0 * std::log10(get(c.eType)), c.dDb, 1e-4) << c.eType;
    // Either side undefined, or no energy to compare with: undefined.
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LCEQG1mLAEQG1)));
    set(CSlmLevelType::LAEQ, 0.0f);
    // A zero LAEQ would be the divisor here, so the difference has to turn undefined and not
    // infinite.
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LCEQmLAEQ)));
    set(CSlmLevelType::LAEQ, level(74.0));
    set(CSlmLevelType::LCEQ, CUndefFloat::VALUE);
    // LAEQ was given a usable value again first, so the undefined LCEQ is the only possible cause.
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LCEQmLAEQ)));
}

TEST_F(CSlmLevelResultsTest, MeasurementTypesOfTheAccumulatedLevels)
{
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    feedAll(2.0f, 20);
    // Restarts the logging interval alone. The remote interval and the whole measurement keep the
    // 20 blocks already fed, which the next lines rely on.
    CBandAndReset::ResetDtObjects(MEAS_TYPE_LOGGING);
    // Right after the interval restarted: nothing in it yet.
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LASMAX, MEAS_TYPE_LOGGING)));
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LAEQ, MEAS_TYPE_LOGGING)));
    EXPECT_FALSE(isUndef(get(CSlmLevelType::LASMAX, MEAS_TYPE_REMOTE)));
    // The running Leq is the whole measurement's, whatever is asked.
    feedAll(8.0f, 20);
    // 20 blocks of 2 and 20 of 8 average to (40 + 160) / 40 = 5 over the measurement, while the
    // logging interval holds only the second half and gives 8.
    EXPECT_FLOAT_EQ(get(CSlmLevelType::LAEQ_LOG_ABS, MEAS_TYPE_LOGGING), 5.0f);
    EXPECT_FLOAT_EQ(get(CSlmLevelType::LAEQ, MEAS_TYPE_LOGGING), 8.0f);
    EXPECT_FLOAT_EQ(get(CSlmLevelType::LZE, MEAS_TYPE_MEASUREMENT), 40 * 5.0f / 100.0f);  // 0.4 s of 5
}

TEST_F(CSlmLevelResultsTest, PeakReadTwiceThroughOneSlotInOneBlockIsTheSame)
{
    feedAll(9.0f, 1);
    EXPECT_FLOAT_EQ(get(CSlmLevelType::LZPEAK, MEAS_TYPE_MEASUREMENT, MAXHOLD_2), 9.0f);
    // No block lies between the two reads, so the first one must not empty the slot for the
    // second.
    EXPECT_FLOAT_EQ(get(CSlmLevelType::LZPEAK, MEAS_TYPE_MEASUREMENT, MAXHOLD_2), 9.0f);
}

TEST_F(CSlmLevelResultsTest, GlidingMaximumIsUndefinedUntilReached)
{
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LAEQG1MAX)));
    // The K variant is read too, because its factor must not turn an undefined maximum into a
    // number.
    EXPECT_TRUE(isUndef(get(CSlmLevelType::LCEQG4MAX_K2)));
}

// A plain TEST without the fixture, so that no wideband object exists. Each getter must still
// return a pointer that can be dereferenced.
TEST(CSlmLevelResultsWithoutLevels, EveryGetterIsUndefinedAndSettersDoNothing)
{
    // As in the programs without level computation: no wideband object.
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        const auto t = static_cast<CSlmLevelType::Enum>(i);
        for (EMeasType eType : {MEAS_TYPE_MEASUREMENT, MEAS_TYPE_LOGGING, MEAS_TYPE_REMOTE})
            EXPECT_TRUE(isUndef(*GetLevelGetter(t)(eType, MAXHOLD_1))) << kapszNames[i];
        EXPECT_TRUE(isUndef(*GetLevelMSAvgGetter(t)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE))) << kapszNames[i];
    }
    // Opened after the getter loop, so only messages from the setter calls are counted.
    zeltest::CLogCapture log;
    const float v = 1.0f;
    for (unsigned i = 0; i < CSlmLevelType::ENUM_N; ++i)
    {
        GetLevelSetter(static_cast<CSlmLevelType::Enum>(i))(&v);
        GetLevelMSAvgSetter(static_cast<CSlmLevelType::Enum>(i))(&v);
    }
    // Only the first setter tells.
    EXPECT_EQ(log.count(CRIT, "Assertion Failed Expression : 0"), 1u);
}
}  // namespace
}  // namespace slm_level_results_test
