/*
 * Drives the level meter's measurement series block by block and checks its states, position
 * counters, engine calls and sent messages. Fakes take the place of the message sink, the level
 * engine and the run state; they record what reaches them or give simple preset answers. The
 * fixture connects them to one series, and its helpers turn lists of event numbers into steps.
 * Tests that compare recorded lists clear the records first where earlier steps would have left
 * entries, because the lists are compared whole.
 */
#include "DSP/Series/MSStateCtrl.h"

#include "LogCapture.h"

#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ms_state_ctrl_test
{

using namespace Qor_Engine;
using E = CMeasurementSeriesStateEvent;

namespace
{
struct SSent
{
    uint32_t u32Id;
    uint32_t u32Value;
    uint32_t u32Source;
};

class CFakeSink final : public CDspMsgSink
{
public:
    void send(CStdMsg& msg) override { m_Sent.push_back({msg.id(), msg.getUInt(), msg.source()}); }
    // Gives the values sent under one id, oldest first. Comparing the whole vector therefore also
    // checks how often the message was sent, and an empty one means it was not sent.
    std::vector<uint32_t> valuesOf(CParams::Enum eId) const
    {
        std::vector<uint32_t> v;
        for (const SSent& s : m_Sent)
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s.u32Value);
        return v;
    }
    std::vector<SSent> m_Sent;
};

// Logs the series calls as text, so one list shows both the calls and their order. The position
// query is left out of the log, so a display refresh with the run stopped does not disturb the
// expected lists.
class CFakeSeriesEngine final : public CSLSeriesItf
{
public:
    void MeasSeriesCopyActPositionResultsToMS(unsigned u32Pos) override
    {
        m_Calls.push_back("copy " + std::to_string(u32Pos));
    }
    int MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::Enum eStatus, unsigned u32Pos) override
    {
        m_Calls.push_back("line " + std::to_string(eStatus) + " " + std::to_string(u32Pos));
        return m_iLineResult;
    }
    SPositionParam MeasSequenceGetPositionParam(unsigned u32Pos) override
    {
        // The answer depends on the position, which shows a test which one was asked for: position
        // 2 gives 2000 with the flag set, position 5 gives 5000 without it.
        return {0, 1000u * u32Pos, u32Pos == 2};
    }
    void MeasSeriesAvgAddPosition() override { m_Calls.push_back("avg add"); }
    void MeasSeriesAvgDelPosition() override { m_Calls.push_back("avg del"); }
    void MeasSeriesMinMaxAddPosition() override { m_Calls.push_back("minmax add"); }
    void MeasSeriesMinMaxDelPosition() override { m_Calls.push_back("minmax del"); }

    std::vector<std::string> m_Calls;
    // The series takes 0 as a failed line and other values as written, so reports succeed unless a
    // test sets this to 0.
    int m_iLineResult = 1;
};

class CFakeRunState final : public CMSRunStateView
{
public:
    bool isStoppedOrFrozen() const override { return m_bStopped; }
    bool m_bStopped = false;
};

class CMSStateCtrlTest : public ::testing::Test
{
protected:
    CMSStateCtrlTest()
    {
        m_Series.setSink(m_Sink);
        m_Series.setLevelEngine(&m_Engine);
        m_Series.setRunStateView(&m_RunState);
    }
    // Each entry is one block: its event (0 none) is pushed, then one step.
    void run(const std::vector<uint32_t>& au32Blocks)
    {
        for (uint32_t u32Event : au32Blocks)
        {
            // An event is taken by the step right after it, so the queue does not build up and
            // each list entry matches one state change at most.
            if (u32Event != 0)
                m_Series.PushEvent(static_cast<E::Enum>(u32Event));
            m_Series.UpdateState();
        }
    }
    // Activated, and n positions measured and kept, back in state 4.
    void keepPositions(unsigned n)
    {
        // These blocks lead to states 2, 4, 5 and 7, with position 1 counted. Each further
        // NEXT_POSITION and empty block pass 5 and 7 and add one. Only the last position goes
        // through state 9, so the engine gets a single copy call, with number n. The series has to
        // be in state 0 at the start.
        run({E::SWITCHED_ON, E::ACTIVATE, E::MEAS_STARTED, 0});
        for (unsigned i = 1; i < n; ++i)
            run({E::NEXT_POSITION, 0});
        run({E::LAST_POSITION_KEEP, 0});
    }

    // The series holds plain pointers to the three fakes. They are declared before it and so are
    // destroyed after it.
    CFakeSink m_Sink;
    CFakeSeriesEngine m_Engine;
    CFakeRunState m_RunState;
    CDSPSlmMSStateCtrl m_Series;
};
}  // namespace

TEST_F(CMSStateCtrlTest, EveryTransitionOfTheStateTable)
{
    struct SCase
    {
        const char* pszWhat;
        std::vector<uint32_t> au32Blocks;
        uint32_t u32State;
    };
    // The numbers are the event values, with 0 for a block without an event. For "12 stays for the
    // next line" the states are 2, 4, 5, 7, 5, 7, 9, 4, 10, 11, 12, 12: two positions were
    // measured and only the first line is written. States 6 and 14 are not expected results here;
    // the tests of the full series and of the failed line pass through them.
    const SCase aCases[] = {
        {"off, switched on", {1}, 2},
        {"off, finish", {9}, 1},
        {"1 goes back to off", {9, 0}, 0},
        {"off drops other events", {3}, 0},
        {"on, switched off", {1, 2}, 0},
        {"on, reset", {1, 3}, 2},
        {"on, load starts", {1, 4}, 3},
        {"on, activated", {1, 7}, 4},
        {"on drops a measurement start", {1, 8}, 2},
        {"loading aborted", {1, 4, 5}, 2},
        {"loading finished", {1, 4, 6}, 2},
        {"loading drops other events", {1, 4, 7}, 3},
        {"active, measurement started", {1, 7, 8}, 5},
        {"active, finish", {1, 7, 9}, 10},
        {"active, reset", {1, 7, 3}, 4},
        {"new position", {1, 7, 8, 0}, 7},
        {"measured, repeat", {1, 7, 8, 0, 10}, 8},
        {"delete back to active", {1, 7, 8, 0, 10, 0}, 4},
        {"measured, keep", {1, 7, 8, 0, 11}, 9},
        {"keep back to active", {1, 7, 8, 0, 11, 0}, 4},
        {"measured, next position", {1, 7, 8, 0, 12}, 5},
        {"measured drops a finish", {1, 7, 8, 0, 9}, 7},
        {"finish with positions", {1, 7, 8, 0, 11, 0, 9, 0}, 11},
        {"finish without positions", {1, 7, 9, 0}, 15},
        {"11 to the lines", {1, 7, 8, 0, 11, 0, 9, 0, 0}, 12},
        {"12 stays for the next line", {1, 7, 8, 0, 12, 0, 11, 0, 9, 0, 0, 0}, 12},
        {"12 after the last line", {1, 7, 8, 0, 11, 0, 9, 0, 0, 0}, 13},
        {"13 to the end", {1, 7, 8, 0, 11, 0, 9, 0, 0, 0, 0}, 15},
        {"15 back to idle", {1, 7, 8, 0, 11, 0, 9, 0, 0, 0, 0, 0}, 2},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // A new series per case starts in state 0, so no case depends on the one before.
        CDSPSlmMSStateCtrl series;
        series.setSink(m_Sink);
        series.setLevelEngine(&m_Engine);
        for (uint32_t u32Event : c.au32Blocks)
        {
            if (u32Event != 0)
                series.PushEvent(static_cast<E::Enum>(u32Event));
            series.UpdateState();
        }
        EXPECT_EQ(series.getState(), c.u32State);
    }
}

TEST_F(CMSStateCtrlTest, FlagsFollowTheSeries)
{
    run({E::SWITCHED_ON});
    EXPECT_TRUE(m_Series.isEnabled());
    run({E::LOAD_START});
    EXPECT_TRUE(m_Series.isLoading());
    run({E::LOAD_END, E::ACTIVATE});
    EXPECT_FALSE(m_Series.isLoading());
    EXPECT_TRUE(m_Series.isActive());
    run({E::MEAS_STARTED, 0, E::LAST_POSITION_KEEP, 0});
    EXPECT_TRUE(m_Series.isKept());
    // Keep sets the compare position to the newest position, here 1, after Increment had cleared
    // it.
    EXPECT_EQ(m_Series.getPositions().getComparePosition(), 1u);
    // The blocks lead to 10, 11, 12, 13, 15 and 2. The active and kept flags fall in the step that
    // leaves 15.
    run({E::FINISH, 0, 0, 0, 0, 0});
    EXPECT_EQ(m_Series.getState(), 2u);
    EXPECT_FALSE(m_Series.isActive());
    EXPECT_FALSE(m_Series.isKept());
    run({E::SWITCHED_OFF});
    EXPECT_FALSE(m_Series.isEnabled());
}

TEST_F(CMSStateCtrlTest, TheHundredthPositionSetsFullOnce)
{
    run({E::SWITCHED_ON, E::ACTIVATE, E::MEAS_STARTED, 0});
    // One position exists already, so 98 more fill the series to 99 without setting the full flag.
    for (int i = 0; i < 98; ++i)
        run({E::NEXT_POSITION, 0});
    EXPECT_EQ(m_Series.getPositions().getNPositions(), 99u);
    EXPECT_FALSE(m_Series.getPositions().isFull());
    EXPECT_TRUE(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_FULL_EVENT).empty());

    // The three blocks lead to 5, 6 and 7. The extra one is needed for state 6, which sends the
    // full event.
    run({E::NEXT_POSITION, 0, 0});
    EXPECT_EQ(m_Series.getState(), 7u);
    EXPECT_TRUE(m_Series.getPositions().isFull());
    EXPECT_EQ(m_Series.getPositions().getNPositions(), 99u);
    EXPECT_TRUE(m_Series.isFullHandled());
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_FULL_EVENT).size(), 1u);

    // With the event already handled, state 5 goes straight to 7 and the third block changes
    // nothing.
    run({E::NEXT_POSITION, 0, 0});
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_FULL_EVENT).size(), 1u) << "signalled once per series";

    // A kept position of a full series is not copied into it.
    m_Engine.m_Calls.clear();
    run({E::LAST_POSITION_KEEP, 0});
    EXPECT_TRUE(m_Engine.m_Calls.empty());
}

TEST_F(CMSStateCtrlTest, KeepingCopiesThePositionIntoTheSeries)
{
    keepPositions(2);
    // Position 1 was left with NEXT_POSITION and so is not copied; the copy of position 2 comes
    // before it is added to the averages and the minimum and maximum.
    EXPECT_EQ(m_Engine.m_Calls, (std::vector<std::string>{"copy 2", "avg add", "minmax add"}));
}

TEST_F(CMSStateCtrlTest, DeletingTheOnlyPositionResetsTheSeries)
{
    run({E::SWITCHED_ON, E::ACTIVATE, E::MEAS_STARTED, 0});
    // Delete does not touch this flag, so finding it cleared afterwards proves that the series was
    // reset.
    m_Series.getPositions().setShowAll(true);
    m_Engine.m_Calls.clear();
    run({E::LAST_POSITION_REPEAT, 0});
    EXPECT_EQ(m_Series.getState(), 4u);
    EXPECT_EQ(m_Series.getPositions().getNPositions(), 0u);
    EXPECT_FALSE(m_Series.getPositions().isShowAll()) << "only a reset leaves the all-positions view";
    // The engine is still told to take the position out, after the reset has run.
    EXPECT_EQ(m_Engine.m_Calls, (std::vector<std::string>{"avg del", "minmax del"}));

    // With two positions the first one stays.
    run({E::MEAS_STARTED, 0, E::NEXT_POSITION, 0});
    m_Series.getPositions().setShowAll(true);
    // The count falls from 2 to 1, which is not empty, so no reset follows and the view set above
    // remains.
    run({E::LAST_POSITION_REPEAT, 0});
    EXPECT_EQ(m_Series.getPositions().getNPositions(), 1u);
    EXPECT_TRUE(m_Series.getPositions().isShowAll());
    EXPECT_EQ(m_Series.getPositions().getVisiblePosition(), 1u);
}

TEST_F(CMSStateCtrlTest, FinishWritesOneLinePerPositionThenTheSummary)
{
    keepPositions(2);
    m_Sink.m_Sent.clear();
    m_Engine.m_Calls.clear();
    // The states are 10, 11, 12, 12, 13, 15 and 2. State 12 is handled twice, once for each
    // position, and state 13 writes the summary.
    run({E::FINISH, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(m_Series.getState(), 2u);
    // The first number is the report status, 3 for a position and 4 for the summary; 2147483647 is
    // ALL_POSITIONS.
    EXPECT_EQ(m_Engine.m_Calls, (std::vector<std::string>{"line 3 1", "line 3 2", "line 4 2147483647"}));
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_DSP_FINALREPORT_TRIGGER).size(), 1u);
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_FINISH).size(), 1u);
    EXPECT_TRUE(m_Sink.valuesOf(CParams::RT60_REPORT_ABORT).empty());
}

TEST_F(CMSStateCtrlTest, AFailedLineAbortsTheReport)
{
    keepPositions(2);
    m_Engine.m_iLineResult = 0;
    m_Engine.m_Calls.clear();
    m_Sink.m_Sent.clear();
    run({E::FINISH, 0, 0, 0, 0});  // 10, 11, 12 fails, 14
    EXPECT_EQ(m_Series.getState(), 15u);
    // Neither the line of position 2 nor the summary is tried after the failure.
    EXPECT_EQ(m_Engine.m_Calls, (std::vector<std::string>{"line 3 1"}));
    ASSERT_EQ(m_Sink.valuesOf(CParams::RT60_REPORT_ABORT).size(), 1u);
    for (const SSent& s : m_Sink.m_Sent)
    {
        if (s.u32Id == static_cast<uint32_t>(CParams::RT60_REPORT_ABORT))
        {
            // The abort goes out under POSTPROC, unlike the series' other messages, which carry
            // DSP.
            EXPECT_EQ(s.u32Source, static_cast<uint32_t>(POSTPROC));
        }
    }
    run({0});
    EXPECT_EQ(m_Series.getState(), 2u);
}

TEST_F(CMSStateCtrlTest, FinishWithoutPositionsGoesStraightToIdle)
{
    run({E::SWITCHED_ON, E::ACTIVATE});
    m_Sink.m_Sent.clear();
    // The states are 10, 15 and 2: with no positions, the report states 11 to 13 are skipped, but
    // the finish message is still sent.
    run({E::FINISH, 0, 0});
    EXPECT_EQ(m_Series.getState(), 2u);
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_FINISH).size(), 1u);
    EXPECT_TRUE(m_Engine.m_Calls.empty());
}

TEST_F(CMSStateCtrlTest, DisplayValuesOfThePositions)
{
    keepPositions(5);
    CMSPosition& pos = m_Series.getPositions();
    for (unsigned u32Disabled : {2u, 4u})
    {
        // The step is relative, so the target is turned into a difference: from 5 to 2 is -3, then
        // from 2 to 4 is +2.
        pos.IncVisiblePosition(static_cast<int>(u32Disabled) - static_cast<int>(pos.getVisiblePosition()));
        pos.EnableVisiblePosition(false);
    }
    pos.IncVisiblePosition(2 - static_cast<int>(pos.getVisiblePosition()));
    m_Sink.m_Sent.clear();
    m_RunState.m_bStopped = true;
    m_Series.UpdateUI();
    // Positions 1, 3 and 5 are enabled and 2 and 4 disabled, so the low half holds 3 and the high
    // half 2.
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_NUM_OF_POSITIONS), (std::vector<uint32_t>{3u | (2u << 16)}));
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_VISIBLE_POSITION), (std::vector<uint32_t>{2}));
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_ENABLE_DISABLE_POS_VALUES), (std::vector<uint32_t>{0}));
    // Stopped: the stored time and overload of the position shown.
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_TIMER_VAL), (std::vector<uint32_t>{2000}));
    EXPECT_EQ(m_Sink.valuesOf(CParams::MEASUREMENT_OVERLOAD), (std::vector<uint32_t>{1}));

    // Stepping past the last position shows them all.
    pos.IncVisiblePosition(10);
    // 2 + 10 = 12 lies past 5, so the visible position is clamped to 5 and the view switches.
    EXPECT_TRUE(pos.isShowAll());
    m_Sink.m_Sent.clear();
    m_RunState.m_bStopped = false;
    m_Series.UpdateUI();
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_VISIBLE_POSITION), (std::vector<uint32_t>{0x7FFFFFFF}));
    // In this view one enabled position is enough for a 1.
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_ENABLE_DISABLE_POS_VALUES), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(m_Sink.valuesOf(CParams::SLM_TIMER_VAL).empty()) << "a running measurement owns the timer";
    // Stepping back leaves the all-positions view on the position shown last.
    pos.IncVisiblePosition(-1);
    // The step back is used up by leaving the view, so position 5 is shown and not 4.
    EXPECT_FALSE(pos.isShowAll());
    EXPECT_EQ(pos.getVisiblePosition(), 5u);
}

TEST(CMSPosition, ComparePositionByKind)
{
    struct SCase
    {
        uint32_t u32Kind;
        unsigned n, u32Visible;
        unsigned u32Compare;
    };
    // Kind 6 gives 0 on the last of 3 positions, where kind 0 gives 3. The cases with visible 0
    // ask for a position below the first: it is raised to 1, which is also the last, so kind 5
    // gives 0 and kind 0 gives 1.
    const SCase aCases[] = {
        {0, 3, 2, 2}, {0, 3, 3, 3}, {6, 3, 2, 2}, {6, 3, 3, 0}, {5, 1, 0, 0}, {0, 1, 0, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.u32Kind << " n " << c.n << " visible " << c.u32Visible);
        CMSPosition pos(CMSState::MS_TYPE_SLM);
        pos.setPositionKind(c.u32Kind);
        for (unsigned i = 0; i < c.n; ++i)
            pos.Increment(true);
        // After the increments the last position is visible and the compare position is 0. Even a
        // difference of 0 makes the call recompute the compare position.
        pos.IncVisiblePosition(static_cast<int>(c.u32Visible) - static_cast<int>(c.n));
        EXPECT_EQ(pos.getVisiblePosition(), std::max(1u, c.u32Visible));
        EXPECT_EQ(pos.getComparePosition(), c.u32Compare);
    }
    EXPECT_STREQ(CMSPosition(CMSState::MS_TYPE_RT60).getDebugName(), "PostProc RT60");
}

TEST_F(CMSStateCtrlTest, NoDisplayValuesWhileASetUpIsPendingButTheSeriesGoesOn)
{
    struct CGate final : CDspSetupGate
    {
        bool isSetupPending() const override { return bPending; }
        bool bPending = true;
    } gate;
    m_Series.setSetupGate(&gate);
    // The gate holds back only the display values; the state steps and engine calls run as usual.
    keepPositions(2);
    EXPECT_EQ(m_Series.getPositions().getNPositions(), 2u);
    EXPECT_EQ(m_Engine.m_Calls.size(), 3u) << "the kept position went into the series";
    EXPECT_TRUE(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_NUM_OF_POSITIONS).empty());
    EXPECT_TRUE(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_VISIBLE_POSITION).empty());

    gate.bPending = false;
    // Opening the gate sends nothing by itself; the next update reports the current count, 2
    // enabled and none disabled.
    m_Series.UpdateUI();
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_MEAS_SERIES_NUM_OF_POSITIONS), (std::vector<uint32_t>{2}));
}
}  // namespace ms_state_ctrl_test
