// The three weightings together: panel values every 500 ms with their
// attributes, the overload hold, the series view of the panels, the remote
// snapshot and answer, the percentile source, settling and the markers.

#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "Payloads/RemoteStreaming.h"
#include "testing/LogCapture.h"
#include "threads/MsgPayloadHeap.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace wideband_acz_test
{
namespace
{
using namespace Qor_Engine;
using namespace wbtest;

// Levels in dB re 1 (k values and differences as amplitude ratios).
class CFakeUnits final : public CWidebandUnits
{
public:
    // Ratios given as amplitudes take 20 lg and mean squares 10 lg, so a mean square of 100
    // becomes 20 dB. An undefined value is left as it is, so a test can still recognise it in the
    // message.
    int convertValueInplace(CParams::Enum eUnitSet, float* pf32Value) override
    {
        if (!isUndef(*pf32Value))
            *pf32Value = static_cast<float>((eUnitSet == CParams::UNITS_DB ? 20.0 : 10.0) * std::log10(*pf32Value));
        return 0;
    }
    CUnits::Enum GetCurrentUnit(CParams::Enum eUnitSet) const override
    {
        return eUnitSet == CParams::UNITS_DB ? CUnits::DB_RELATIVE : CUnits::DBSPL;
    }
};

// One panel message in unpacked form, so that tests compare plain fields and not message bytes.
struct SSent
{
    uint32_t u32Id;
    uint32_t u32Source;
    float f32Value;
    CMeasAttr::SData attr;
};

// Stands in for both receivers and keeps what they were sent, in order of arrival.
class CFakeOutput final : public CWidebandOutput
{
public:
    void sendToAllClients(CStdMsg& msg) override
    {
        SSent s{msg.id(), msg.source(), 0.0f, {}};
        // The 64-bit message value carries two halves: the float in bytes 0 to 3 and the
        // attributes in bytes 4 to 7. Copying bytes avoids reading the buffer through a pointer of
        // another type.
        uint8_t au8[8];
        msg.getValue64(au8);
        std::memcpy(&s.f32Value, au8, 4);
        std::memcpy(&s.attr, au8 + 4, 4);
        m_aToUi.push_back(s);
    }
    void sendToCore(CStdMsg& msg) override
    {
        m_aCoreIds.push_back({msg.id(), msg.source()});
        const auto* p = static_cast<const CRemSlmWbResult::SData*>(msg.hheapobj().dataptr());
        // In a helper like this the assertion only leaves the function: the test is marked as
        // failed but goes on, with an id stored and no matching result.
        ASSERT_NE(p, nullptr);
        // The result has to be copied before freePayload, since p points into the payload that is
        // released there. As the receiving end, the fake does the freeing.
        m_aRemote.push_back(*p);
        msg.freePayload();
    }
    std::vector<SSent> m_aToUi;
    // Id and source of each message to the core; entry i belongs to entry i of m_aRemote.
    std::vector<std::pair<uint32_t, uint32_t>> m_aCoreIds;
    std::vector<CRemSlmWbResult::SData> m_aRemote;
};

// A series whose view and stored values a test sets directly. Values are mean squares, as the
// levels hold them, and not dB.
class CFakeSeries final : public CWidebandSeriesView
{
public:
    bool IsAverageShown() const override { return m_bAverageShown; }
    unsigned GetSelectedPosition() const override { return m_u32Position; }
    float GetStoredValue(unsigned u32Position, CSlmLevelType::Enum eType) const override
    {
        const auto it = m_Stored.find({u32Position, eType});
        // A level that a test did not store reads as 0 and not as undefined.
        return it == m_Stored.end() ? 0.0f : it->second;
    }
    bool m_bAverageShown = false;
    unsigned m_u32Position = 0;
    std::map<std::pair<unsigned, CSlmLevelType::Enum>, float> m_Stored;
};

// Counts the trigger runs and writes each setting down as text. Comparing one list thus checks
// which setter was reached, with what value and in which order.
class CFakeMarkers final : public CWidebandMarkers
{
public:
    bool IsLevelMarkerActive() const override { return m_bLevelActive; }
    bool IsPeriodicMarkerActive() const override { return m_bPeriodicActive; }
    void RunLevelTrigger() override { ++m_u32LevelRuns; }
    void RunPeriodicTrigger() override { ++m_u32PeriodicRuns; }
    void RunEventMarkers() override { ++m_u32EventRuns; }
    void SetSignalType(CSlmLevelType::Enum e) override { m_Calls.push_back("signal " + std::to_string(e)); }
    void SetDiffSignalType(CSlmLevelType::Enum e) override { m_Calls.push_back("diff signal " + std::to_string(e)); }
    void SetEvaluation(CMarkerLevelEvaluation::Enum e) override
    {
        m_Calls.push_back("evaluation " + std::to_string(e));
    }
    // std::to_string prints a float with six decimals, so 85 is recorded as "85.000000".
    void SetThreshold(float f) override { m_Calls.push_back("threshold " + std::to_string(f)); }
    void SetDiffThreshold(float f) override { m_Calls.push_back("diff threshold " + std::to_string(f)); }
    void SetThresholdHold(float f) override { m_Calls.push_back("threshold hold " + std::to_string(f)); }
    void SetHysteresis(float f) override { m_Calls.push_back("hysteresis " + std::to_string(f)); }
    void SetHysteresisHold(float f) override { m_Calls.push_back("hysteresis hold " + std::to_string(f)); }
    void SetPeriodInterval(unsigned u) override { m_Calls.push_back("interval " + std::to_string(u)); }
    void SetPeriodOffset(unsigned u) override { m_Calls.push_back("offset " + std::to_string(u)); }

    bool m_bLevelActive = false;
    bool m_bPeriodicActive = false;
    unsigned m_u32LevelRuns = 0, m_u32PeriodicRuns = 0, m_u32EventRuns = 0;
    std::vector<std::string> m_Calls;
};

// The last field is the unit scale, and 4 is the value a level without a prefix carries. The first
// is the range violation, where 2 means overload.
constexpr CMeasAttr::SData kPlainBlock{0, 0, 0, 4};
constexpr CMeasAttr::SData kOverloadBlock{2, 0, 0, 4};

// Holds five default panels with fake units and output. A test sets up panels and links, then
// feeds blocks through run or nextPanels and reads the messages from m_Output.
class CWidebandACZTest : public CWidebandFixture
{
protected:
    CWidebandACZTest()
    {
        for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
            m_aPanels[i].initDefault(i);
        // Series and markers are absent by default. A test that needs one puts it into m_Links
        // before it constructs the CSL_WbACZ.
        m_Links = {m_aPanels, &m_Units, &m_Output, nullptr, nullptr};
    }
    // UnderAndOverload is global and some tests give it sensor limits. Without this they would
    // still hold in the next test and mark its levels as under range.
    ~CWidebandACZTest() override { UnderAndOverload = CUnderAndOverload(); }

    // n blocks of the same mean square in all three weightings, the panel
    // send after each, as the level engine does.
    void run(CSL_WbACZ& wb, float f32MeanSquare, unsigned n, CMeasAttr::SData attr = kPlainBlock)
    {
        const float* p = constantBlock(f32MeanSquare);
        for (unsigned i = 0; i < n; ++i)
        {
            wb.Run(p, p, p, attr);
            wb.SendWidebandResultsToUI(attr);
            // The clock moves only after Run and the send, so both see the same time for one
            // block.
            m_Ctx.m_u64NowMs += 10;
        }
    }
    // The panel messages of the next 500 ms.
    std::vector<SSent> nextPanels(CSL_WbACZ& wb, float f32MeanSquare, CMeasAttr::SData attr = kPlainBlock)
    {
        // 50 blocks of 10 ms hold exactly one panel message set, wherever in the period the call
        // starts. Earlier messages are dropped first, so the result is that set alone.
        m_Output.m_aToUi.clear();
        run(wb, f32MeanSquare, 50, attr);
        return m_Output.m_aToUi;
    }

    CWidebandPanel m_aPanels[CWidebandPanel::PANELS_N];
    CFakeUnits m_Units;
    CFakeOutput m_Output;
    SWidebandLinks m_Links;
};

TEST_F(CWidebandACZTest, VisiblePanelsAreSentEveryHalfSecondInPanelOrder)
{
    CSL_WbACZ wb(DSP, m_Links);
    // A hidden panel leaves no gap: the third message must be that of panel 4.
    m_aPanels[2].m_u32Visible = 0;
    m_aPanels[0].setSignal(CSlmLevelType::LZF);
    // 49 blocks are 490 ms, one short of the period, so nothing may have gone out yet; the next
    // block completes it.
    run(wb, 100.0f, 49);
    EXPECT_TRUE(m_Output.m_aToUi.empty());
    run(wb, 100.0f, 1);
    const CParams::Enum aeExpected[] = {CParams::SLM_PANEL_1_VALUE, CParams::SLM_PANEL_2_VALUE,
                                        CParams::SLM_PANEL_4_VALUE, CParams::SLM_PANEL_5_VALUE};
    ASSERT_EQ(m_Output.m_aToUi.size(), std::size(aeExpected));
    for (unsigned i = 0; i < std::size(aeExpected); ++i)
    {
        EXPECT_EQ(m_Output.m_aToUi[i].u32Id, static_cast<uint32_t>(aeExpected[i]));
        EXPECT_EQ(m_Output.m_aToUi[i].u32Source, static_cast<uint32_t>(DSP));
    }
    EXPECT_FLOAT_EQ(m_Output.m_aToUi[0].f32Value, 20.0f);  // LZF of 100, in dB
    // Sends that wait (a pending set-up) do not queue up: one set per 500 ms.
    const float* p = constantBlock(100.0f);
    // 1.2 s of blocks without a send cover two full periods. The clock stands still meanwhile, so
    // the period has to be counted in Run calls.
    for (unsigned i = 0; i < 120; ++i)
        wb.Run(p, p, p, kPlainBlock);
    m_Output.m_aToUi.clear();
    wb.SendWidebandResultsToUI(kPlainBlock);
    wb.SendWidebandResultsToUI(kPlainBlock);
    // Both calls together send four messages, one for each visible panel: the first serves what is
    // due and the second finds nothing left.
    EXPECT_EQ(m_Output.m_aToUi.size(), 4u);
}

TEST_F(CWidebandACZTest, PanelAttributesTellRangeLimitAndResult)
{
    CSL_WbACZ wb(DSP, m_Links);
    m_aPanels[0].setSignal(CSlmLevelType::LAF);
    m_aPanels[1].setSignal(CSlmLevelType::K1);
    m_aPanels[2].setSignal(CSlmLevelType::LAEQ);  // undefined while nothing was measured
    m_aPanels[3].setSignal(CSlmLevelType::LCF);
    m_aPanels[4].setSignal(CSlmLevelType::LZF);
    // All limits are switched on first, so that panel 5, switched off again below, proves the
    // switch: its 40 dB lies far above its red limit of 0 but must show no violation.
    for (CWidebandPanel& panel : m_aPanels)
        panel.m_u32LimitsOn = 1;
    m_aPanels[0].m_f32RedLimit = 50.0f, m_aPanels[0].m_f32AmberLimit = 30.0f;  // 40 dB: amber
    // Limits this low would be exceeded by nearly any number, so a 0 here shows that an undefined
    // value is not compared at all.
    m_aPanels[2].m_f32RedLimit = -10.0f, m_aPanels[2].m_f32AmberLimit = -20.0f;
    m_aPanels[3].m_f32RedLimit = 39.0f, m_aPanels[3].m_f32AmberLimit = 30.0f;  // red
    m_aPanels[4].m_u32LimitsOn = 0;
    m_aPanels[4].m_f32RedLimit = 0.0f;

    struct SExpected
    {
        uint8_t u8Range, u8Limit, u8State, u8Scale;
    };
    // The values are range, limit, state and scale, in panel order. For the limit 1 is amber and 2
    // is red; for the state 0 is an undefined value and 1 a valid one.
    auto check = [](const std::vector<SSent>& sent, const SExpected (&expected)[5]) {
        ASSERT_EQ(sent.size(), 5u);
        for (unsigned i = 0; i < 5; ++i)
        {
            SCOPED_TRACE(testing::Message() << "panel " << i + 1);
            EXPECT_EQ(sent[i].attr.RangeViolation, expected[i].u8Range);
            EXPECT_EQ(sent[i].attr.LimitViolation, expected[i].u8Limit);
            EXPECT_EQ(sent[i].attr.State, expected[i].u8State);
            EXPECT_EQ(sent[i].attr.UnitScale, expected[i].u8Scale);
        }
    };
    // The block's unit scale goes with the values; k1 has no prefix.
    const CMeasAttr::SData milli{0, 0, 0, 3};
    check(nextPanels(wb, 1e4f, milli), {{0, 1, 1, 3}, {0, 0, 1, 4}, {0, 0, 0, 3}, {0, 2, 1, 3}, {0, 0, 1, 3}});

    // One overloaded block: the range shows overload for a second after it.
    run(wb, 1e4f, 49);
    // Clearing after 49 blocks makes the overloaded block the one that completes the period, so
    // the messages checked next come from that very block.
    m_Output.m_aToUi.clear();
    run(wb, 1e4f, 1, kOverloadBlock);
    // The overload comes from the signal, so it also marks the undefined LAEQ. k1 is a setting and
    // not a measured level, so its range stays 0.
    check(m_Output.m_aToUi, {{2, 1, 1, 4}, {0, 0, 1, 4}, {2, 0, 0, 4}, {2, 2, 1, 4}, {2, 0, 1, 4}});
    check(nextPanels(wb, 1e4f), {{2, 1, 1, 4}, {0, 0, 1, 4}, {2, 0, 0, 4}, {2, 2, 1, 4}, {2, 0, 1, 4}});
    // This set follows the overloaded block by exactly 1000 ms, which is already outside the hold;
    // the set before it, at 500 ms, was inside.
    check(nextPanels(wb, 1e4f), {{0, 1, 1, 4}, {0, 0, 1, 4}, {0, 0, 0, 4}, {0, 2, 1, 4}, {0, 0, 1, 4}});

    // Below the under-range limit of the sensor.
    SSensorRangeModel model;
    model.af32PreampNoiseV = {1e-3f, 1e-3f, 1e-3f};
    UnderAndOverload.UpdateLimits(model, CMicSensitivity());
    // A tenth of the mean square is 10 dB below the limit.
    const float f32Low = UnderAndOverload.GetULLimitSqr(CSlmLevelType::LAF) / 10.0f;
    // The level filters still carry the 1e4 of the blocks before. They are settled anew so that
    // the panels can show the low level within the next 500 ms.
    wb.DoFastSettling();
    // The undefined LAEQ must not count as under range, although it did show the overload before.
    check(nextPanels(wb, f32Low), {{1, 0, 1, 4}, {0, 0, 1, 4}, {0, 0, 0, 4}, {1, 0, 1, 4}, {1, 0, 1, 4}});
}

// The sign belongs to the value the panel shows: every value under the limit
// carries it, and it stays for a second from the first value that shows the
// rise, wherever the level rose between two panel messages.
TEST_F(CWidebandACZTest, UnderRangeIsHeldOneSecondFromTheFirstPanelValueAboveTheLimit)
{
    SSensorRangeModel model;
    model.af32PreampNoiseV = {1e-3f, 1e-3f, 1e-3f};
    UnderAndOverload.UpdateLimits(model, CMicSensitivity());
    const float f32Limit = UnderAndOverload.GetULLimitSqr(CSlmLevelType::LAF);
    const float f32LimitDb = static_cast<float>(dB(f32Limit));
    for (unsigned i = 1; i < CWidebandPanel::PANELS_N; ++i)
        m_aPanels[i].m_u32Visible = 0;

    // Positions of the step within the 500 ms period: both ends, the blocks next to them and the
    // middle. At 0 the step comes at 2000 ms and is first shown at 2490; at 490 the step block is
    // itself a message block.
    for (unsigned u32StepMs : {0u, 10u, 250u, 480u, 490u})
    {
        SCOPED_TRACE(testing::Message() << "step " << u32StepMs << " ms after a panel message");
        CSL_WbACZ wb(DSP, m_Links);
        m_aPanels[0].setSignal(CSlmLevelType::LZF);  // a fresh hold
        m_aPanels[0].setSignal(CSlmLevelType::LAF);
        m_Output.m_aToUi.clear();
        // Two seconds low (messages at 490, 990, ... ms after the start), then
        // the step, then three seconds high.
        const unsigned u32LowBlocks = 200 + u32StepMs / 10;
        // Filled in when the first high block is reached, and only read after the loop.
        uint64_t u64StepMs = 0;
        struct SShown
        {
            uint64_t u64Ms;
            float f32Db;
            uint8_t u8Range;
        };
        std::vector<SShown> aShown;
        for (unsigned b = 0; b < u32LowBlocks + 300; ++b)
        {
            if (b == u32LowBlocks)
                u64StepMs = m_Ctx.m_u64NowMs;
            // 10 dB below the limit, then 30 dB above it. The wide margins leave no doubt on which
            // side a shown value lies once the level has followed.
            const float* p = constantBlock(b < u32LowBlocks ? f32Limit / 10.0f : f32Limit * 1000.0f);
            wb.Run(p, p, p, kPlainBlock);
            wb.SendWidebandResultsToUI(kPlainBlock);
            for (const SSent& sent : m_Output.m_aToUi)
                aShown.push_back({m_Ctx.m_u64NowMs, sent.f32Value, sent.attr.RangeViolation});
            // Emptied after every block, so each message is recorded once, with the time of the
            // block that sent it.
            m_Output.m_aToUi.clear();
            m_Ctx.m_u64NowMs += 10;
        }
        const auto itUp = std::find_if(aShown.begin(), aShown.end(), [&](const SShown& v) { return v.f32Db > f32LimitDb; });
        ASSERT_NE(itUp, aShown.end());
        const uint64_t u64UpMs = itUp->u64Ms;
        EXPECT_GE(u64UpMs, u64StepMs);
        // Messages are 500 ms apart, so the first one after the step has to show the rise already.
        EXPECT_LT(u64UpMs, u64StepMs + 500);
        for (const SShown& v : aShown)
        {
            // The hold counts from the message that first shows the rise, not from the step. The
            // messages at that time and 500 ms later carry the sign, the one at 1000 ms does not.
            const bool bSign = v.u64Ms < u64UpMs + CULHold::HOLD_MS;
            // Signed, because messages before the step have a negative distance to it.
            const auto i64Ms = static_cast<int64_t>(v.u64Ms - u64StepMs);
            // Checks the values apart from the sign: they are low up to the rise and never fall
            // below the limit again.
            EXPECT_EQ(v.f32Db < f32LimitDb, v.u64Ms < u64UpMs) << "at " << i64Ms << " ms";
            EXPECT_EQ(v.u8Range, bSign ? CRangeViolation::SIGNAL_UNDERLOAD : CRangeViolation::SIGNAL_IN_RANGE)
                << v.f32Db << " dB at " << i64Ms << " ms after the step";
        }
    }
}

TEST_F(CWidebandACZTest, OverloadHoldLastsOneSecondAfterTheLastOverload)
{
    COVHold hold;
    hold.update(false, 5000);
    EXPECT_FALSE(hold.isHeld());
    hold.update(true, 10000);
    // The second overload moves the end of the hold: it counts from 10010, so 11009 is still held
    // after 999 ms and 11010 is free again at 1000 ms.
    hold.update(true, 10010);
    EXPECT_TRUE(hold.isHeld());
    EXPECT_TRUE(hold.takeNewOverload());  // once per overload period
    EXPECT_FALSE(hold.takeNewOverload());
    hold.update(false, 11009);
    EXPECT_TRUE(hold.isHeld());
    hold.update(false, 11010);
    EXPECT_FALSE(hold.isHeld());
    hold.update(true, 12000);
    // The hold ended at 11010, so the overload at 12000 starts a new period and is reported once
    // more.
    EXPECT_TRUE(hold.takeNewOverload());
}

// An overloaded block of a running measurement: the live level's overload
// clears a second later, the integrated values (Leq, exposure, maximum,
// peak maximum) keep it until the next measurement starts; a timer cycle
// does not clear it, an overload while stopped does not set it.
TEST_F(CWidebandACZTest, IntegratedValuesShowAnOverloadUntilTheNextMeasurement)
{
    CSL_WbACZ wb(DSP, m_Links);
    const CSlmLevelType::Enum kaTypes[] = {CSlmLevelType::LAF, CSlmLevelType::LAEQ, CSlmLevelType::LAE,
                                           CSlmLevelType::LAFMAX, CSlmLevelType::LCPEAKMAX};
    for (unsigned i = 0; i < 5; ++i)
        m_aPanels[i].setSignal(kaTypes[i]);
    // Plain integers, so that one comparison covers all panels and a failure prints readable
    // numbers.
    auto ranges = [](const std::vector<SSent>& sent) {
        std::vector<int> v;
        for (const SSent& s : sent)
            v.push_back(s.attr.RangeViolation);
        return v;
    };
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    run(wb, 1e4f, 100);
    run(wb, 1e4f, 1, kOverloadBlock);
    // Together with the 50 blocks of nextPanels the overload lies two seconds back, well past the
    // hold. The live LAF is clear again, and the 2 of the others can only come from the
    // measurement.
    run(wb, 1e4f, 150);  // 1.5 s later
    EXPECT_EQ(ranges(nextPanels(wb, 1e4f)), (std::vector<int>{0, 2, 2, 2, 2}));

    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_TIMER_CYCLE;
    // The start type tells why the reset happens and has to be set before the call. The same
    // RST_ALL keeps the overload mark at a timer cycle and clears it at a start.
    CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
    EXPECT_EQ(ranges(nextPanels(wb, 1e4f)), (std::vector<int>{0, 2, 2, 2, 2}));
    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
    CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
    EXPECT_EQ(ranges(nextPanels(wb, 1e4f)), (std::vector<int>{0, 0, 0, 0, 0}));

    // The 1.5 s that follow let the live hold run out, so any 2 left in the panels would be a mark
    // wrongly set while stopped.
    m_Ctx.m_u32State = WB_STATE_STOPPED;
    run(wb, 1e4f, 1, kOverloadBlock);
    run(wb, 1e4f, 150);
    EXPECT_EQ(ranges(nextPanels(wb, 1e4f)), (std::vector<int>{0, 0, 0, 0, 0}));
    m_Ctx.m_u32State = WB_STATE_STOPPED;
}

// Audio lost while a measurement runs: the integrated values say their
// result is faulty until the next measurement starts; the live level does
// not, and a stopped meter marks nothing.
TEST_F(CWidebandACZTest, LostAudioMarksTheIntegratedValuesUntilTheNextMeasurement)
{
    CSL_WbACZ wb(DSP, m_Links);
    const CSlmLevelType::Enum kaTypes[] = {CSlmLevelType::LAF, CSlmLevelType::LAEQ, CSlmLevelType::LAE,
                                           CSlmLevelType::LAFMAX, CSlmLevelType::LCPEAKMAX};
    for (unsigned i = 0; i < 5; ++i)
        m_aPanels[i].setSignal(kaTypes[i]);
    auto states = [](const std::vector<SSent>& sent) {
        std::vector<int> v;
        for (const SSent& s : sent)
            v.push_back(s.attr.State);
        return v;
    };
    m_Ctx.m_u32State = WB_STATE_STOPPED;
    // Has to be without effect: the measurement started right after it shows state 1, a valid
    // result, on every panel.
    wb.MarkAudioLost();
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    EXPECT_EQ(states(nextPanels(wb, 1e4f)), (std::vector<int>{1, 1, 1, 1, 1}));
    wb.MarkAudioLost();
    // State 2 stands for the faulty result. LAF stays at 1 because it is a live level and covers
    // no measurement time.
    EXPECT_EQ(states(nextPanels(wb, 1e4f)), (std::vector<int>{1, 2, 2, 2, 2}));
    // A remote client's answer carries the same mark.
    auto remoteStates = [&] {
        m_Output.m_aRemote.clear();
        // The snapshot is taken anew on each call, so the answers show the marks as they are now
        // and not those of an earlier snapshot.
        wb.RemoteDoWidebandMeasurementSnapshot(false);
        for (const CSlmLevelType::Enum eType : kaTypes)
            wb.SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, eType);
        std::vector<int> v;
        for (const CRemSlmWbResult::SData& r : m_Output.m_aRemote)
            v.push_back(r.Attr.State);
        return v;
    };
    EXPECT_EQ(remoteStates(), (std::vector<int>{1, 2, 2, 2, 2}));
    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
    CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
    EXPECT_EQ(states(nextPanels(wb, 1e4f)), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(remoteStates(), (std::vector<int>{1, 1, 1, 1, 1}));
    m_Ctx.m_u32State = WB_STATE_STOPPED;
}

TEST_F(CWidebandACZTest, PanelsShowTheCurrentValuesAStoredPositionOrTheSeriesAverage)
{
    CFakeSeries series;
    m_Links.pSeries = &series;
    CSL_WbACZ wb(DSP, m_Links);
    m_aPanels[0].setSignal(CSlmLevelType::LAF);     // live: always the current level
    m_aPanels[1].setSignal(CSlmLevelType::LAFMAX);  // accumulated
    m_aPanels[2].setSignal(CSlmLevelType::LCEQ);
    m_aPanels[3].m_u32Visible = m_aPanels[4].m_u32Visible = 0;
    // Current values as a stopped measurement keeps them.
    const float f32Current = 100.0f;
    GetLevelSetter(CSlmLevelType::LAFMAX)(&f32Current);
    GetLevelSetter(CSlmLevelType::LCEQ)(&f32Current);
    const float f32Average = 1e3f;
    GetLevelMSAvgSetter(CSlmLevelType::LAFMAX)(&f32Average);
    GetLevelMSAvgSetter(CSlmLevelType::LCEQ)(&f32Average);
    series.m_Stored[{7, CSlmLevelType::LAFMAX}] = 1e5f;
    series.m_Stored[{7, CSlmLevelType::LCEQ}] = 1e6f;
    // A trap: LAF is live, so the 70 dB stored for it must not appear at any position.
    series.m_Stored[{7, CSlmLevelType::LAF}] = 1e7f;

    struct SCase
    {
        const char* pszName;
        bool bAverageShown;
        unsigned u32Position;
        float af32Db[3];
    };
    // The stored 1e5 and 1e6 show as 50 and 60 dB, the average of 1e3 as 30 dB. In the last case
    // position 7 is still selected, which shows that the average view takes precedence over it.
    const SCase aCases[] = {
        {"current measurement", false, 0, {20.0f, 20.0f, 20.0f}},
        {"stored position", false, 7, {20.0f, 50.0f, 60.0f}},
        {"average position", false, CWidebandSeriesView::AVERAGE_POSITION_IDENT, {20.0f, 30.0f, 30.0f}},
        {"average shown", true, 7, {20.0f, 30.0f, 30.0f}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        series.m_bAverageShown = c.bAverageShown;
        series.m_u32Position = c.u32Position;
        const std::vector<SSent> sent = nextPanels(wb, 100.0f);
        ASSERT_EQ(sent.size(), 3u);
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_NEAR(sent[i].f32Value, c.af32Db[i], 1e-4f) << "panel " << i + 1;
    }
}

TEST_F(CWidebandACZTest, RemoteSnapshotAndAnswer)
{
    CSL_WbACZ wb(KOLT, m_Links);
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    run(wb, 100.0f, 30);
    wb.RemoteDoWidebandMeasurementSnapshot(false);
    // The snapshot interval starts again; the whole measurement goes on.
    EXPECT_TRUE(isUndef(*GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_REMOTE, MAXHOLD_LIVE)));
    EXPECT_FLOAT_EQ(*GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), 100.0f);
    // More blocks at a higher level make the snapshot distinguishable: the running LCEQ is now (30
    // * 100 + 10 * 10000) / 40 = 2575, but the snapshot must still answer 100.
    run(wb, 1e4f, 10);
    EXPECT_FLOAT_EQ(wb.getSnapshotValue(MEAS_TYPE_MEASUREMENT, CSlmLevelType::LCEQ), 100.0f);
    EXPECT_FLOAT_EQ(wb.getSnapshotValue(MEAS_TYPE_REMOTE, CSlmLevelType::LZSMAX), 100.0f);

    wb.SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmLevelType::LCEQ);
    wb.SendWidebandResultsToRemote(MEAS_TYPE_REMOTE, CSlmLevelType::LCEQmLAEQ);
    ASSERT_EQ(m_Output.m_aRemote.size(), 2u);
    EXPECT_EQ(m_Output.m_aCoreIds[0], std::make_pair(static_cast<uint32_t>(CParams::SLM_REM_WB_RESULT),
                                                     static_cast<uint32_t>(KOLT)));
    const CRemSlmWbResult::SData& leq = m_Output.m_aRemote[0];
    EXPECT_FLOAT_EQ(leq.Value, 20.0f);
    EXPECT_EQ(leq.LevelType, static_cast<uint32_t>(CSlmLevelType::LCEQ));
    EXPECT_EQ(leq.Unit, static_cast<uint32_t>(CUnits::DBSPL));
    uint32_t u32Attr = 0;
    // Seen as one little-endian word, the attributes have the range in the lowest byte and the
    // unit scale in the highest. 0x04010000 thus means scale 4, state 1, no limit and no range
    // violation.
    std::memcpy(&u32Attr, &leq.Attr, 4);
    EXPECT_EQ(u32Attr, 0x04010000u);
    EXPECT_FLOAT_EQ(m_Output.m_aRemote[1].Value, 0.0f);  // the same level in C and A: 0 dB
    EXPECT_EQ(m_Output.m_aRemote[1].Unit, static_cast<uint32_t>(CUnits::DB_RELATIVE));

    // Overload at the snapshot, then a level under the range.
    wb.RemoteDoWidebandMeasurementSnapshot(true);
    wb.SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmLevelType::LAEQ);
    EXPECT_EQ(m_Output.m_aRemote.back().Attr.RangeViolation, 2u);
    SSensorRangeModel model;
    model.af32PreampNoiseV = {100.0f, 100.0f, 100.0f};  // every level here lies below
    UnderAndOverload.UpdateLimits(model, CMicSensitivity());
    // The new limits are in place before both the snapshot and the answer, and without an overload
    // the range turns to 1.
    wb.RemoteDoWidebandMeasurementSnapshot(false);
    wb.SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmLevelType::LAEQ);
    EXPECT_EQ(m_Output.m_aRemote.back().Attr.RangeViolation, 1u);

    // Only the measurement and the snapshot interval are kept.
    zeltest::CLogCapture log;
    wb.SendWidebandResultsToRemote(MEAS_TYPE_LOGGING, CSlmLevelType::LAEQ);
    // A request for an interval that is not kept still gets an answer, with an undefined value, so
    // the client does not wait in vain.
    EXPECT_TRUE(isUndef(m_Output.m_aRemote.back().Value));
    EXPECT_EQ(log.count(CRIT, "Assertion Failed Expression : 0"), 1u);
    wb.SendWidebandResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmLevelType::OFF_STD);  // the empty level
    // The count runs on from the logging request, so 2 means one more assertion for this one.
    EXPECT_EQ(log.count(CRIT, "Assertion Failed Expression : 0"), 2u);
    EXPECT_EQ(m_Output.m_aRemote.back().LevelType, static_cast<uint32_t>(CSlmLevelType::OFF_STD));
}

TEST_F(CWidebandACZTest, PercentileSourceSelection)
{
    CSL_WbACZ wb(DSP, m_Links);
    struct SCase
    {
        CSlmWBPercentileSourceSelection::Enum eSelection;
        // The object and the address of the value inside it. Addresses are compared, so no block
        // has to be run, and a selection of the right level in the wrong weighting is caught.
        CSL_Wideband* pObj;
        const float* pf32Value;
    };
    const SCase aCases[] = {
        {CSlmWBPercentileSourceSelection::A_FAST, &wb.getA(), &wb.getA().m_aFastHold[0].max},
        {CSlmWBPercentileSourceSelection::A_SLOW, &wb.getA(), &wb.getA().m_aSlowHold[0].max},
        {CSlmWBPercentileSourceSelection::A_EQ, &wb.getA(), &wb.getA().m_f32PercentileLeq},
        {CSlmWBPercentileSourceSelection::C_FAST, &wb.getC(), &wb.getC().m_aFastHold[0].max},
        {CSlmWBPercentileSourceSelection::C_SLOW, &wb.getC(), &wb.getC().m_aSlowHold[0].max},
        {CSlmWBPercentileSourceSelection::C_EQ, &wb.getC(), &wb.getC().m_f32PercentileLeq},
        {CSlmWBPercentileSourceSelection::Z_FAST, &wb.getZ(), &wb.getZ().m_aFastHold[0].max},
        {CSlmWBPercentileSourceSelection::Z_SLOW, &wb.getZ(), &wb.getZ().m_aSlowHold[0].max},
        {CSlmWBPercentileSourceSelection::Z_EQ, &wb.getZ(), &wb.getZ().m_f32PercentileLeq},
        {static_cast<CSlmWBPercentileSourceSelection::Enum>(9), &wb.getA(), &wb.getA().m_aFastHold[0].max},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.eSelection);
        wb.SetWBPercentileSourceSelection(c.eSelection);
        // The two static pointers have to change together, so that the value always belongs to the
        // selected object.
        EXPECT_EQ(CSL_Wideband::m_pSelectedObjForPercentiles, c.pObj);
        EXPECT_EQ(CSL_Wideband::m_pSelectedSPLForPercentiles, c.pf32Value);
    }
}

TEST_F(CWidebandACZTest, SettlingIsTheLongestOfTheThreeWeightings)
{
    CSL_WbACZ wb(DSP, m_Links);
    run(wb, 1.0f, 1);
    // The block took 10 of the 8000 ms. Of the three weightings the answer follows the slowest, Z.
    EXPECT_EQ(wb.GetMaxSettlingTimeMs(), 7990u);  // Z: 8 s from the first block
    m_Ctx.m_u64NowMs += 7990;
    // The end is reached to the millisecond; the rest must be exactly 0 there.
    EXPECT_EQ(wb.GetMaxSettlingTimeMs(), 0u);
}

TEST_F(CWidebandACZTest, MarkersRunEveryBlockAndTakeTheirSettings)
{
    CFakeMarkers markers;
    m_Links.pMarkers = &markers;
    CSL_WbACZ wb(DSP, m_Links);
    run(wb, 1.0f, 3);
    markers.m_bLevelActive = true;
    run(wb, 1.0f, 2);
    markers.m_bPeriodicActive = true;
    run(wb, 1.0f, 1);
    // Level runs come from the last 2 + 1 blocks and the periodic run from the last one alone. The
    // event markers need no switch and run in all 3 + 2 + 1 = 6.
    EXPECT_EQ(markers.m_u32LevelRuns, 3u);
    EXPECT_EQ(markers.m_u32PeriodicRuns, 1u);
    EXPECT_EQ(markers.m_u32EventRuns, 6u);

    CSL_WbACZBase* pHandlers = CSL_WbACZBase::GetRegistered();
    // Constructing the object registers it, and the parameter handlers reach it through this base
    // class pointer.
    ASSERT_EQ(pHandlers, &wb);
    pHandlers->SetSignalType(CSlmLevelType::LAS);
    pHandlers->SetDiffSignalType(CSlmLevelType::LCEQ);
    pHandlers->SetEvaluation(CMarkerLevelEvaluation::LEVEL_DIFFERENCE);
    pHandlers->SetThreshold(85.0f);
    pHandlers->SetDiffThreshold(6.0f);
    pHandlers->SetThresholdHold(2.0f);
    pHandlers->SetHysteresis(3.0f);
    pHandlers->SetHysteresisHold(1.0f);
    pHandlers->SetPeriodInterval(60000);
    pHandlers->SetPeriodOffset(500);
    // Enum settings appear as numbers: LAS is 0, LCEQ is 77 and LEVEL_DIFFERENCE is 1. Inserting a
    // level type before LCEQ changes the second entry.
    const std::vector<std::string> expected = {
        "signal 0", "diff signal 77", "evaluation 1", "threshold 85.000000", "diff threshold 6.000000",
        "threshold hold 2.000000", "hysteresis 3.000000", "hysteresis hold 1.000000", "interval 60000", "offset 500"};
    EXPECT_EQ(markers.m_Calls, expected);

    // These two settings are read back from the object itself and not from the marker fake.
    pHandlers->SetSettingsScreenOpen(CBoolean::TRUE_);
    pHandlers->SetMarkerThrsLvlOperation(CMarkerThrsLvlOperation::LEVEL_BELOW);
    EXPECT_TRUE(wb.isSettingsScreenOpen());
    EXPECT_EQ(wb.getThrsLvlOperation(), CMarkerThrsLvlOperation::LEVEL_BELOW);
}

TEST_F(CWidebandACZTest, LiveDataPanelsCarryValueLimitsAndNoPrefix)
{
    CSL_WbACZ wb(DSP, m_Links);
    m_aPanels[3].m_u32LimitsOn = 1;
    m_aPanels[3].m_f32RedLimit = 15.0f;
    m_aPanels[3].m_f32AmberLimit = 10.0f;
    m_aPanels[3].setSignal(CSlmLevelType::LZS);
    // Five blocks are far short of the 500 ms period, so the live data cannot depend on a panel
    // message having gone out. The block's scale of 2 is there to be ignored.
    run(wb, 100.0f, 5, CMeasAttr::SData{0, 0, 0, 2});
    CLiveWbPanels::SData live;
    wb.GetLiveDataWidebandResults(live);
    EXPECT_EQ(live.Panels[3].LevelType, static_cast<uint32_t>(CSlmLevelType::LZS));
    EXPECT_FLOAT_EQ(live.Panels[3].Value.Value, 20.0f);
    // 20 dB lies above the red limit of 15, hence 2.
    EXPECT_EQ(live.Panels[3].Value.Attr.LimitViolation, 2u);
    EXPECT_EQ(live.Panels[3].Value.Attr.State, 1u);
    EXPECT_EQ(live.Panels[3].Value.Attr.UnitScale, 4u);
    EXPECT_EQ(live.Panels[3].LimitsOn, 1u);
    // The upper limit is the red one, the lower limit the amber one.
    EXPECT_EQ(live.Panels[3].UpperLimit, 15.0f);
    EXPECT_EQ(live.Panels[3].LowerLimit, 10.0f);
    EXPECT_EQ(live.Panels[0].LevelType, static_cast<uint32_t>(CSlmLevelType::LAF));  // the first panel's default
}

TEST_F(CWidebandACZTest, StoredPositionsFeedTheSeriesAverages)
{
    CFakeSeries series;
    m_Links.pSeries = &series;
    CSL_WbACZ wb(DSP, m_Links);
    // Whole tenths of a dB, which the averages keep as they are.
    series.m_Stored[{1, CSlmLevelType::LAEQ}] = 100.0f;
    // Levels that are not stored here read as 0 from the fake, so only LAEQ and LZFMAX are
    // checked.
    series.m_Stored[{2, CSlmLevelType::LAEQ}] = 1000.0f;
    series.m_Stored[{1, CSlmLevelType::LZFMAX}] = 10.0f;
    series.m_Stored[{2, CSlmLevelType::LZFMAX}] = 10.0f;
    wb.MSAvgLoadMSPositionToAverage(1, 0);
    wb.MSAvgLoadMSPositionToAverage(2, 0);
    // The average is formed over mean squares: (100 + 1000) / 2 = 550, about 27.4 dB. Averaging
    // the 20 and 30 dB themselves would give 25 dB, or 316.
    EXPECT_NEAR(wb.getA().m_MSAvgLeq.getAverage()[0], 550.0f, 1e-2f);
    EXPECT_NEAR(wb.getZ().m_MSAvgFastMax.getAverage()[0], 10.0f, 1e-4f);
    wb.MSAvgReset();
    // An emptied average is undefined and not 0, so it cannot be taken for a very low level.
    EXPECT_TRUE(isUndef(wb.getA().m_MSAvgLeq.getAverage()[0]));
}
}  // namespace
}  // namespace wideband_acz_test
