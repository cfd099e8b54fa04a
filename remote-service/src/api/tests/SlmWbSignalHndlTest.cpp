// The wideband signal selection: which level type each keyword of
// "MEASure:SLM:123?" asks for, by its own table, by the mirrored gliding
// times and by the mirrored percentiles. Expected level types are the
// members the level-type table gives them (LAS 0 ... ImpLvlDif 141).

#include "api/SlmWbSignalHndl.h"
#include "ControlApiTestSupport.h"
#include "mirror/MirrorData.h"
#include "parser/ParserCmdTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace slm_wb_signal_hndl_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using L = CSlmLevelType;
using H = CSlmWbSignalHndl;

// The item index of the n-th item that reads strKeyword (n from 0).
uint32_t itemOf(const std::string& strKeyword, unsigned nOccurrence = 0)
{
    for (uint32_t u = 0; u < SlmWbSignalSelect::NUM_ITEMS; ++u)
    {
        const std::string_view item =
            CParserCmdTypes::getKeyword(SlmWbSignalSelect::SelectString, SlmWbSignalSelect::NUM_ITEMS, u);
        if (item == strKeyword && nOccurrence-- == 0)
            return u;
    }
    ADD_FAILURE() << "no item " << strKeyword;
    return SlmWbSignalSelect::NUM_ITEMS;
}

class CSlmWbSignal : public ::testing::Test
{
protected:
    void SetUp() override { fillMirror(m_Mirror, CMeasFunction::SLM); }

    void setGliding(CGlidingTime::Enum e1, CGlidingTime::Enum e2, CGlidingTime::Enum e3, CGlidingTime::Enum e4)
    {
        const CGlidingTime::Enum ae[] = {e1, e2, e3, e4};
        for (unsigned u = 0; u < 4; ++u)
            m_Mirror.setGlidingEqTime(static_cast<CParams::Enum>(CParams::SLM_GLIDLEQ_1 + u), ae[u]);
    }
    void setPercentiles(const float (&af)[7])
    {
        for (unsigned u = 0; u < 7; ++u)
            m_Mirror.setPercentileValue(static_cast<CParams::Enum>(CParams::SLM_PERCENTILE_1 + u), af[u]);
    }

    CMirrorData m_Mirror;
    H m_Select{m_Mirror};
};

TEST_F(CSlmWbSignal, TheListHoldsNinetyEightForwardItemsNineGlidingSelectorsAndOnePercentile)
{
    unsigned anCount[H::FCN_SELECT_N] = {};
    for (uint32_t u = 0; u < SlmWbSignalSelect::NUM_ITEMS; ++u)
    {
        ++anCount[m_Select.fcnSelect(u)];
        // Every forward item names a level type.
        if (m_Select.fcnSelect(u) == H::FORWARD)
        {
            EXPECT_NE(m_Select.forwardSignal(u), H::NOT_AVAILABLE) << "item " << u;
        }
    }
    EXPECT_EQ(anCount[H::FORWARD], 98u);
    for (unsigned f = H::GLIDING_LAEQ; f <= H::GLIDING_LCEQ_MINUS_LAEQ; ++f)
        EXPECT_EQ(anCount[f], 11u) << "selector " << f;
    EXPECT_EQ(anCount[H::PERCENTILE], 1u);
}

TEST_F(CSlmWbSignal, ForwardItemsNameTheirLevelTypeAndATwiceStandingKeywordTheNextOne)
{
    const struct
    {
        const char* pszItem;
        unsigned nOccurrence;
        L::Enum eLevel;
    } aCases[] = {
        {"LAS", 0, L::LAS},
        {"LAS+K1", 0, L::LAS_K1},
        {"LAPK", 0, L::LAPEAK},
        {"LAEQ", 0, L::LAEQ},
        {"LAEQ", 1, L::LAEQ_LOG_ABS},
        {"LAEQ_DT", 0, L::LAEQ_DT},
        {"LAEQ+K1", 0, static_cast<L::Enum>(26)},
        {"LAEQ+K1", 1, static_cast<L::Enum>(27)},
        {"PREV_LAEQ", 0, static_cast<L::Enum>(28)},
        {"LAIEQ", 0, static_cast<L::Enum>(46)},
        {"LAFT5EQ", 0, static_cast<L::Enum>(51)},
        {"LCS", 0, static_cast<L::Enum>(52)},
        {"LCEQ", 0, static_cast<L::Enum>(77)},
        {"LCEQ", 1, static_cast<L::Enum>(78)},
        {"LCEQ+K2", 1, static_cast<L::Enum>(81)},
        {"LZEQ", 0, L::LZEQ},
        {"LZEQ", 1, L::LZEQ_LOG_ABS},
        {"LZIEQ", 0, L::LZIEQ},
        {"K1", 0, L::K1},
        {"EVTCOUNT", 0, L::EvtCount},
        {"LAFT5EQ-LAEQ", 0, L::LAFT5mEQ},
        {"LCEQ-LAEQ", 0, L::LCEQmLAEQ},
        {"IMPPENALTY", 0, L::IMP_PNLTY},
        {"IMPLVLDIF", 0, static_cast<L::Enum>(141)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(std::string(c.pszItem) + " #" + std::to_string(c.nOccurrence));
        const uint32_t u32Item = itemOf(c.pszItem, c.nOccurrence);
        EXPECT_EQ(m_Select.fcnSelect(u32Item), H::FORWARD);
        EXPECT_EQ(m_Select.getSignal(u32Item, 0, 0), c.eLevel);
    }
}

TEST_F(CSlmWbSignal, GlidingItemsTakeTheFirstSlotThatHoldsTheirTime)
{
    using G = CGlidingTime;
    setGliding(G::SECONDS_1, G::SECONDS_10, G::SECONDS_10, G::MINUTES_5);
    const struct
    {
        const char* pszItem;
        L::Enum eLevel;
    } aCases[] = {
        {"LAEQ_G1SEC", L::LAEQG1},
        // 10 s stands in slots 2 and 3: the first counts.
        {"LAEQ_G10SEC", L::LAEQG2},
        {"LAEQ_G10SEC+K1", L::LAEQG2_K1},
        {"LAEQ_G10SECMAX", L::LAEQG2MAX},
        {"LAEQ_G5MINMAX+K1", L::LAEQG4MAX_K1},
        {"LCEQ_G1SEC", L::LCEQG1},
        {"LCEQ_G10SECMAX+K2", L::LCEQG2MAX_K2},
        {"LCEQ_G5MIN+K2", L::LCEQG4_K2},
        {"LCEQ_G5MINMAX", L::LCEQG4MAX},
        {"LCEQ_G1SEC-LAEQ_G1SEC", L::LCEQG1mLAEQG1},
        {"LCEQ_G5MIN-LAEQ_G5MIN", L::LCEQG4mLAEQG4},
        // In no slot.
        {"LAEQ_G1MIN", H::NOT_AVAILABLE},
        {"LCEQ_G60MIN-LAEQ_G60MIN", H::NOT_AVAILABLE},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszItem);
        EXPECT_EQ(m_Select.getSignal(itemOf(c.pszItem), 0, 0), c.eLevel);
    }
}

TEST_F(CSlmWbSignal, PercentilesAreComparedInTenthsOfAPercent)
{
    setPercentiles({1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.0f, 99.0f});
    const uint32_t u32Percentile = itemOf("L\xA7%");
    const struct
    {
        uint32_t u32Digits;
        uint32_t u32Decimals;
        L::Enum eLevel;
    } aCases[] = {
        {95, 0, static_cast<L::Enum>(125)},
        {9504, 2, static_cast<L::Enum>(125)},  // 95.04 rounds to 95.0
        {95049, 3, static_cast<L::Enum>(125)},
        {9505, 2, H::NOT_AVAILABLE},  // 95.05 rounds to 95.1
        {950, 1, static_cast<L::Enum>(125)},
        {1, 0, L::PERZ1},
        {96, 2, L::PERZ1},  // 0.96 rounds to 1.0
        {99, 0, L::PERZ7},
        {96, 0, H::NOT_AVAILABLE},
        {95, 10, H::NOT_AVAILABLE},  // more than 9 decimals: 0
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(std::to_string(c.u32Digits) + " with " + std::to_string(c.u32Decimals) + " decimals");
        EXPECT_EQ(m_Select.getSignal(u32Percentile, c.u32Digits, c.u32Decimals), c.eLevel);
    }
    // A setting of 95.5 % is found as 95.5.
    setPercentiles({1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.5f, 99.0f});
    EXPECT_EQ(m_Select.getSignal(u32Percentile, 955, 1), static_cast<L::Enum>(125));
    EXPECT_EQ(m_Select.getSignal(u32Percentile, 95, 0), H::NOT_AVAILABLE);
}

TEST_F(CSlmWbSignal, AnUnfilledMirrorFailsOnlyTheItemsThatNeedIt)
{
    m_Mirror.resetMirror();
    EXPECT_EQ(m_Select.getSignal(itemOf("LAF"), 0, 0), L::LAF);
    EXPECT_THROW(m_Select.getSignal(itemOf("LAEQ_G5SEC"), 0, 0), mirrordata_exception);
    EXPECT_THROW(m_Select.getSignal(itemOf("L\xA7%"), 95, 0), mirrordata_exception);
}
}  // namespace
}  // namespace slm_wb_signal_hndl_test
