// The reverberation-time handlers of the core, driven through the core's
// dispatch table as a display, the post-processing or the signal processing
// would; what they pass on is read from the displays' links and the
// program's queues.

#include "Core/ClientIds.h"
#include "Core/Rt60/Rt60CoreHandlers.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/tests/CoreTestSupport.h"
#include "Core/SI/SiPartition.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace rt60_core_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using T = CRT60TMeas;

// Fixture that puts the store in a known state, registers the core's handlers and plays one
// message or request at a time through the dispatch table. A test then reads three places: the
// store through ParamData, the displays' links through shown(), and the two thread queues through
// m_Dsp and m_PostProc. setStored writes the store alone, so it sets a scene without any handler
// reacting.
class CRt60CoreHandlersTest : public CCoreTest
{
protected:
    CRt60CoreHandlersTest()
    {
        // The values are stored before the handlers are registered, because registration takes the
        // stored selections as those last sent to the post-processing. Each test therefore starts
        // with T30 and T20 as the sent state.
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
        setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
        setStored(CParams::SI_RT_MODE, CSiRtMode::T20);
        select({1, 1, 0, 0});
        setStored(CParams::RT60_T_MEAS_BAR, T::T30);
        setStored(CParams::RT60_T_MEAS_DASH, T::T20);
        setStored(CParams::RT60_OCTAVE_RESOLUTION, CRt60SpectrumOctRes::OCT_1_3);
        // Walks the linked list of all core handlers, not just the reverberation-time ones, so
        // that handleParam and getObj find an object for every id the tests use.
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        watchQueue(m_Dsp);
        watchQueue(m_PostProc);
        // Drops whatever set-up showed to the displays, so that the counts in a test start from
        // zero.
        m_Links.clear();
    }
    // The global state outlives the fixture, and some tests end with the guard still set. Without
    // this the next test would find its settings locked.
    ~CRt60CoreHandlersTest() override { GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE); }

    // The settings of a measurement may not change while it runs, nor while
    // its series is active: the same guard, without starting a measurement.
    static void startRunning() { GlobalStateA.setBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE); }
    static void stopRunning() { GlobalStateA.clearBits(CGlobalStateSetA::MEAS_SERIES_ACTIVE); }

    // T30, T20, T15, EDT as stored.
    static void select(const std::array<uint32_t, 4>& au32)
    {
        // Index i must follow the handler's own table order T30, T20, T15, EDT. Only the store
        // changes; the handler still remembers the earlier selections as sent until
        // selectionsSent() or updateDashAndBarSelection().
        for (std::size_t i = 0; i < au32.size(); ++i)
            setStored(CLevelDiffHandler::m_ParamTable[i], au32[i]);
    }
    // The selections as last sent to the post-processing: the stored ones.
    static void selectionsSent() { Rt60LevelDiffHandler.registerObjectToDispatcher(); }

    void from(EThreadXID eFrom, CParams::Enum eId, uint64_t u64Value)
    {
        // The source thread travels in the message. Only the local display gets a client id here;
        // messages from the processing threads carry client 0.
        CStdMsg msg(eId, eFrom);
        msg.setUInt64(u64Value);
        msg.setClient(eFrom == LOCALUI ? CLIENT_ID_LOCAL_UI : 0);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    void fromUi(CParams::Enum eId, uint64_t u64Value) { from(LOCALUI, eId, u64Value); }
    void request(CParams::Enum eId)
    {
        // The id must belong to a handler registered in the constructor, since the object found is
        // used as a CCoreParamHandler straight away.
        static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId))->handleUiRequest(eId, CLIENT_ID_LOCAL_UI);
    }
    // What the local display got of the parameter.
    std::vector<SSent> shown(CParams::Enum eId)
    {
        // Reading does not empty the links, so a test can call this repeatedly and gets everything
        // since the last m_Links.clear(). takeAll() on a queue, by contrast, removes what it
        // returns.
        std::vector<SSent> v;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    // Reduces messages to id and value, so that a whole sequence can be compared at once, order
    // included. Source and client are checked separately where they matter.
    static std::vector<std::pair<uint32_t, uint64_t>> idValues(const std::vector<SSent>& sent)
    {
        std::vector<std::pair<uint32_t, uint64_t>> v;
        for (const SSent& s : sent)
            v.emplace_back(s.u32Id, s.u64Value);
        return v;
    }

    // The inner parentheses make this a comma expression: ICommQSDsp() is evaluated first, its
    // result is dropped, and the reader gets just the queue name. As member initialisers, both
    // readers exist before the constructor body passes them to watchQueue.
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};

TEST_F(CRt60CoreHandlersTest, TheLastSelectedResultCannotBeSwitchedOff)
{
    select({0, 1, 0, 0});
    // T20 is the only result selected, so the request is refused: the store keeps 1 and that 1
    // goes back to the display, which would otherwise show it as off.
    fromUi(CParams::RT60_RESULT_SELECT_T20, 0);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_RESULT_SELECT_T20), 1u);
    ASSERT_EQ(shown(CParams::RT60_RESULT_SELECT_T20).size(), 1u);
    EXPECT_EQ(shown(CParams::RT60_RESULT_SELECT_T20)[0].low(), 1u) << "the display learns it stays on";

    select({1, 1, 0, 0});
    fromUi(CParams::RT60_RESULT_SELECT_T30, 0);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_RESULT_SELECT_T30), 0u) << "another one is left";
    EXPECT_TRUE(m_PostProc.takeAll().empty()) << "the post-processing hears of it when the screen is left";

    startRunning();
    fromUi(CParams::RT60_RESULT_SELECT_T15, 1);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_RESULT_SELECT_T15), 0u) << "not while its measurement runs";
    // T30 went off above, so T20 is again the only one left, and both the running guard and the
    // last-result rule keep it at 1.
    fromUi(CParams::RT60_RESULT_SELECT_T20, 0);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_RESULT_SELECT_T20), 1u);
}

// The curves after the settings screen is left, derived by hand from the
// order of preference T30, T20, T15, EDT.
TEST_F(CRt60CoreHandlersTest, CurvesMoveOffResultsNoLongerSelected)
{
    struct SCase
    {
        const char* pszWhat;
        std::array<uint32_t, 4> au32Selected;  // T30, T20, T15, EDT
        T::Enum eBar, eDash;
        bool bForce;
        T::Enum eBarAfter, eDashAfter;
    };
    // Bar and dash never end on the same result. In the first row T30 goes and T20 is the only
    // choice, so the bar takes it and the dash turns OFF. In the forced row the bar's T15 is still
    // selected, yet it moves to T30, the best one that is not the dash's T20; unforced it would
    // stay. A curve that is OFF stays OFF.
    const SCase kaCases[] = {
        {"bar unselected, dash still selected: the dash takes the bar", {0, 1, 0, 0}, T::T30, T::T20, false, T::T20, T::OFF},
        {"both still selected", {1, 1, 0, 0}, T::T30, T::T20, false, T::T30, T::T20},
        {"bar unselected without a dash", {0, 1, 1, 0}, T::T30, T::OFF, false, T::T20, T::OFF},
        {"dash unselected: the next one not shown as bar", {1, 0, 0, 1}, T::T30, T::T20, false, T::T30, T::EDT},
        {"forced: the bar becomes the best other than the dash", {1, 1, 1, 0}, T::T15, T::T20, true, T::T30, T::T20},
        {"no bar, dash unselected", {0, 1, 0, 0}, T::OFF, T::T30, false, T::OFF, T::T20},
        {"nothing selected at all", {0, 0, 0, 0}, T::T30, T::T20, false, T::OFF, T::OFF},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        select(c.au32Selected);
        // Marks this row's selections as already sent, and the drain below empties the queue, so
        // what is read afterwards comes from updateDashAndBarSelection alone.
        selectionsSent();
        setStored(CParams::RT60_T_MEAS_BAR, c.eBar);
        setStored(CParams::RT60_T_MEAS_DASH, c.eDash);
        m_PostProc.drain();
        Rt60LevelDiffHandler.updateDashAndBarSelection(c.bForce);
        EXPECT_EQ(ParamData.getValue(CParams::RT60_T_MEAS_BAR), static_cast<uint32_t>(c.eBarAfter));
        EXPECT_EQ(ParamData.getValue(CParams::RT60_T_MEAS_DASH), static_cast<uint32_t>(c.eDashAfter));
        // Whatever moved was told to the post-processing as well.
        for (const SSent& s : m_PostProc.takeAll())
        {
            // Only the values are compared here, because a curve that stays put sends nothing. The
            // exact messages and their order are fixed by the next test.
            if (s.u32Id == CParams::RT60_T_MEAS_BAR)
            {
                EXPECT_EQ(s.low(), static_cast<uint32_t>(c.eBarAfter));
            }
            else if (s.u32Id == CParams::RT60_T_MEAS_DASH)
            {
                EXPECT_EQ(s.low(), static_cast<uint32_t>(c.eDashAfter));
            }
        }
    }
}

TEST_F(CRt60CoreHandlersTest, LeavingTheSettingsSendsChangedSelectionsThenTheMovedCurves)
{
    selectionsSent();  // T30 and T20 on
    // Against the sent state {1, 1, 0, 0} only T30 and EDT differ, so T20 is not sent again.
    select({0, 1, 0, 1});
    Rt60LevelDiffHandler.updateDashAndBarSelection(false);
    // The bar (T30) moves to the best selected result other than the dash's
    // T20: EDT; the dash stays.
    const std::vector<std::pair<uint32_t, uint64_t>> kaExpected = {
        {CParams::RT60_RESULT_SELECT_T30, 0},
        {CParams::RT60_RESULT_SELECT_EDT, 1},
        {CParams::RT60_T_MEAS_BAR, T::EDT},
    };
    // The order counts: the post-processing learns that EDT is selected before the bar moves to
    // it.
    EXPECT_EQ(idValues(m_PostProc.takeAll()), kaExpected);
    ASSERT_EQ(shown(CParams::RT60_T_MEAS_BAR).size(), 1u);
    EXPECT_EQ(shown(CParams::RT60_T_MEAS_BAR)[0].low(), static_cast<uint32_t>(T::EDT));
    EXPECT_TRUE(shown(CParams::RT60_T_MEAS_DASH).empty());

    // The first call made the new selections the last sent ones, so a second call finds no
    // difference.
    Rt60LevelDiffHandler.updateDashAndBarSelection(false);
    EXPECT_TRUE(m_PostProc.takeAll().empty()) << "nothing changed since";
}

TEST_F(CRt60CoreHandlersTest, LevelMarkersDescribeTheBestSelectedResult)
{
    struct SCase
    {
        std::array<uint32_t, 4> au32Selected;  // T30, T20, T15, EDT
        T::Enum eDescr;
    };
    // The first selected result in the order T30, T20, T15, EDT is described, and T20 when none is
    // selected. The stored bar stays T30 in every row, so the answer follows the selections and
    // not the bar.
    const SCase kaCases[] = {
        {{0, 0, 0, 0}, T::T20}, {{1, 1, 1, 1}, T::T30}, {{0, 0, 1, 1}, T::T15}, {{0, 0, 0, 1}, T::EDT},
    };
    for (const SCase& c : kaCases)
    {
        select(c.au32Selected);
        // The links keep earlier answers; without this the second row would find two and fail the
        // size check.
        m_Links.clear();
        request(CParams::RT60_LEVEL_MARKER_DESCR);
        const auto answer = shown(CParams::RT60_LEVEL_MARKER_DESCR);
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].low(), static_cast<uint32_t>(c.eDescr));
        EXPECT_EQ(answer[0].u32Client, CLIENT_ID_LOCAL_UI);
    }
}

TEST_F(CRt60CoreHandlersTest, SoundInsulationFixesTheReverberationSettingsToItsMode)
{
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::T2);
    // The store still holds bar T30, dash T20 and both results selected. The handlers' getValue
    // must ignore these and derive from the mode: 0 gives T20 alone, 1 gives T30 alone, with no
    // dash in either case.
    for (uint32_t u32Mode : {0u, 1u})
    {
        SCOPED_TRACE(u32Mode);
        setStored(CParams::SI_RT_MODE, u32Mode);
        const T::Enum eResult = u32Mode == 1 ? T::T30 : T::T20;
        EXPECT_EQ(Rt60BarSelectorHandler.getValue(CParams::RT60_T_MEAS_BAR), static_cast<uint32_t>(eResult));
        EXPECT_EQ(Rt60DashSelectorHandler.getValue(CParams::RT60_T_MEAS_DASH), 0u);
        EXPECT_EQ(Rt60LevelDiffHandler.getValue(CParams::RT60_RESULT_SELECT_T30), u32Mode == 1 ? 1u : 0u);
        EXPECT_EQ(Rt60LevelDiffHandler.getValue(CParams::RT60_RESULT_SELECT_T20), u32Mode == 1 ? 0u : 1u);
        EXPECT_EQ(Rt60LevelDiffHandler.getValue(CParams::RT60_RESULT_SELECT_EDT), 0u);
        EXPECT_EQ(LevelMarkerDescrHandler.getValue(CParams::RT60_LEVEL_MARKER_DESCR), static_cast<uint32_t>(eResult));
    }
    EXPECT_EQ(SoundInsulationActiveHandler.getValue(CParams::SOUND_INSULATION_ACTIVE), 1u);

    // Its resolution is its own setting.
    setStored(CParams::SI_OCTAVE_RESOLUTION, CRt60SpectrumOctRes::OCT_1_1);
    // The change is dropped silently: the store keeps 1/3 octave, neither thread is told and the
    // display gets no echo.
    fromUi(CParams::RT60_OCTAVE_RESOLUTION, CRt60SpectrumOctRes::OCT_1_1);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_OCTAVE_RESOLUTION), static_cast<uint32_t>(CRt60SpectrumOctRes::OCT_1_3));
    EXPECT_TRUE(m_Dsp.takeAll().empty());
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    EXPECT_TRUE(shown(CParams::RT60_OCTAVE_RESOLUTION).empty());
    // One setting has two codings. getValue returns the CTwelfthSpectrumOctRes value that the
    // threads work with, while the display's request below is answered in CRt60SpectrumOctRes.
    EXPECT_EQ(Rt60OctaveResolutionHandler.getValue(CParams::RT60_OCTAVE_RESOLUTION),
              static_cast<uint32_t>(CTwelfthSpectrumOctRes::OCT_1_1));
    request(CParams::RT60_OCTAVE_RESOLUTION);
    ASSERT_EQ(shown(CParams::RT60_OCTAVE_RESOLUTION).size(), 1u);
    EXPECT_EQ(shown(CParams::RT60_OCTAVE_RESOLUTION)[0].low(), static_cast<uint32_t>(CRt60SpectrumOctRes::OCT_1_1));

    // Positions are counted for the selected measurement; the visible one is
    // the sound insulation's too.
    from(POSTPROC, CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS, 0x00010002);
    // The count lands in the T2 parameter because T2 is the measurement chosen in the top menu
    // above. The word is stored and shown unchanged.
    EXPECT_EQ(ParamData.getValue(CParams::SI_NUM_OF_POSITIONS_T2), 0x00010002u);
    ASSERT_EQ(shown(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS).size(), 1u);
    EXPECT_EQ(shown(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS)[0].low(), 0x00010002u);
    // The bit and SiVisibleSeriesPositionObj are both global and the fixture's destructor resets
    // neither, so the test puts them back itself.
    GlobalStateA.setBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    from(POSTPROC, CParams::RT60_MEAS_SERIES_VISIBLE_POSITION, 2);
    EXPECT_EQ(SiVisibleSeriesPositionObj.get(), 2u);
    GlobalStateA.clearBits(CGlobalStateSetA::SI_PARTITION_ACTIVE);
    SiVisibleSeriesPositionObj.reset();
    EXPECT_EQ(ParamData.getValue(CParams::RT60_MEAS_SERIES_VISIBLE_POSITION), 2u);
}

TEST_F(CRt60CoreHandlersTest, ResolutionGoesMappedToBothThreadsAndIsGuardedWhileRunning)
{
    // Stored in the display's coding, but queued to both threads in CTwelfthSpectrumOctRes.
    fromUi(CParams::RT60_OCTAVE_RESOLUTION, CRt60SpectrumOctRes::OCT_1_1);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_OCTAVE_RESOLUTION), static_cast<uint32_t>(CRt60SpectrumOctRes::OCT_1_1));
    const std::vector<std::pair<uint32_t, uint64_t>> kaOctave = {
        {CParams::RT60_OCTAVE_RESOLUTION, CTwelfthSpectrumOctRes::OCT_1_1}};
    EXPECT_EQ(idValues(m_PostProc.takeAll()), kaOctave);
    EXPECT_EQ(idValues(m_Dsp.takeAll()), kaOctave);
    EXPECT_EQ(shown(CParams::RT60_OCTAVE_RESOLUTION).size(), 1u);

    startRunning();
    // Empties the queue so that anything found after the refused change could only come from that
    // change.
    m_Dsp.drain();
    fromUi(CParams::RT60_OCTAVE_RESOLUTION, CRt60SpectrumOctRes::OCT_1_3);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_OCTAVE_RESOLUTION), static_cast<uint32_t>(CRt60SpectrumOctRes::OCT_1_1));
    EXPECT_TRUE(m_Dsp.takeAll().empty()) << "a refused change is not the signal processing's";
}

TEST_F(CRt60CoreHandlersTest, ZoomAndTriggerLevelAreStoredAndAnswered)
{
    // One message carries two settings: the upper 32 bits are the resolution (40), the lower 32
    // the start (120). The uint64_t is needed because shifting a 32-bit integer by 32 is
    // undefined.
    fromUi(CParams::RT60_LEVEL_ZOOM_PAN_Y, (uint64_t{40} << 32) | 120u);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_LEVEL_ZOOM_Y_START), 120u);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_LEVEL_ZOOM_Y_RESOLUTION), 40u);
    EXPECT_EQ(shown(CParams::RT60_LEVEL_ZOOM_PAN_Y).size(), 1u);
    m_Links.clear();
    // The answer is put together again from the two stored halves and must equal the word first
    // sent.
    request(CParams::RT60_LEVEL_ZOOM_PAN_Y);
    ASSERT_EQ(shown(CParams::RT60_LEVEL_ZOOM_PAN_Y).size(), 1u);
    EXPECT_EQ(shown(CParams::RT60_LEVEL_ZOOM_PAN_Y)[0].u64Value, (uint64_t{40} << 32) | 120u);

    // The X zoom is the signal processing's: its answer is stored and shown.
    from(DSP, CParams::RT60_ZOOM_PAN_X, (uint64_t{30} << 32) | 7u);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_ZOOM_X_START_IDX), 7u);
    EXPECT_EQ(ParamData.getValue(CParams::RT60_ZOOM_X_STOP_IDX), 30u);
    // Unlike the Y zoom, this request is not answered by the core. It is queued to the signal
    // processing with the stored range, start 7 and stop 30, and the client that asked.
    request(CParams::RT60_ZOOM_PAN_X);
    const auto asked = m_Dsp.takeAll();
    // A count of one also shows that neither the Y zoom nor the signal processing's own X report
    // was queued to it.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].u64Value, (uint64_t{30} << 32) | 7u);
    EXPECT_EQ(asked[0].u32Client, CLIENT_ID_LOCAL_UI) << "the signal processing answers the display";

    const float f32Stored = 30.0f;
    // The level travels as the bit pattern of a float in a 32-bit value, so it is converted with
    // bit_cast; a numeric conversion would store a different level.
    setStored(CParams::RT60_MINIMUM_TRIGGER_LEVEL, std::bit_cast<uint32_t>(f32Stored));
    startRunning();
    m_Dsp.drain();
    m_Links.clear();
    fromUi(CParams::RT60_MINIMUM_TRIGGER_LEVEL, std::bit_cast<uint32_t>(55.0f));
    EXPECT_EQ(std::bit_cast<float>(ParamData.getValue(CParams::RT60_MINIMUM_TRIGGER_LEVEL)), f32Stored);
    const auto level = shown(CParams::RT60_MINIMUM_TRIGGER_LEVEL);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(std::bit_cast<float>(level[0].low()), f32Stored) << "the display is put back";
    EXPECT_TRUE(m_Dsp.takeAll().empty());

    stopRunning();
    // The same 55 dB that was refused during the run now goes through, so the running state alone
    // made the difference.
    fromUi(CParams::RT60_MINIMUM_TRIGGER_LEVEL, std::bit_cast<uint32_t>(55.0f));
    const auto toDsp = m_Dsp.takeAll();
    ASSERT_EQ(toDsp.size(), 1u);
    EXPECT_EQ(std::bit_cast<float>(toDsp[0].low()), 55.0f);
}

TEST_F(CRt60CoreHandlersTest, ViewsAndCommandsReachTheThreadsTheyBelongTo)
{
    fromUi(CParams::RT60_TABLE_VISIBLE, 1);
    const std::vector<std::pair<uint32_t, uint64_t>> kaVisible = {{CParams::RT60_TABLE_VISIBLE, 1}};
    EXPECT_EQ(idValues(m_PostProc.takeAll()), kaVisible);
    EXPECT_EQ(idValues(m_Dsp.takeAll()), kaVisible);

    fromUi(CParams::RT60_CYCLE_INCR, 1);
    fromUi(CParams::RT60_SET_LEVEL_MARKERS, 1);
    // Each command reaches one thread only: comparing the whole queue content would also reveal
    // the other command if it were sent here.
    EXPECT_EQ(idValues(m_PostProc.takeAll()), (std::vector<std::pair<uint32_t, uint64_t>>{{CParams::RT60_CYCLE_INCR, 1}}));
    EXPECT_EQ(idValues(m_Dsp.takeAll()), (std::vector<std::pair<uint32_t, uint64_t>>{{CParams::RT60_SET_LEVEL_MARKERS, 1}}));

    // Not while the level meter measures.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
    // The same two commands as above, now with the level meter as the function, leave both queues
    // empty.
    fromUi(CParams::RT60_CYCLE_INCR, 1);
    fromUi(CParams::RT60_SET_LEVEL_MARKERS, 1);
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    EXPECT_TRUE(m_Dsp.takeAll().empty());
    EXPECT_EQ(SoundInsulationActiveHandler.getValue(CParams::SOUND_INSULATION_ACTIVE), 0u);
    // Back to reverberation time, so that the rest of the test runs under the function it is
    // about.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);

    // The table is the post-processing's to answer, to the client that asked.
    request(CParams::RT60_RESULT_TABLE);
    const auto asked = m_PostProc.takeAll();
    ASSERT_EQ(asked.size(), 1u);
    // The core passes the request on as a PARAM_REQUEST whose value is the id asked for. The
    // source is the core, as it is the sender; the client id is what still names the display.
    EXPECT_EQ(asked[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
    EXPECT_EQ(asked[0].low(), static_cast<uint32_t>(CParams::RT60_RESULT_TABLE));
    EXPECT_EQ(asked[0].u32Client, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(asked[0].u32Source, static_cast<uint32_t>(MFCORE));

    // The cycles the post-processing counts are stored and shown.
    from(POSTPROC, CParams::RT60_NUM_OF_CYCLES, 3);
    // A count from the post-processing takes the opposite way to a setting: into the store and on
    // to the display.
    EXPECT_EQ(ParamData.getValue(CParams::RT60_NUM_OF_CYCLES), 3u);
    ASSERT_EQ(shown(CParams::RT60_NUM_OF_CYCLES).size(), 1u);
    EXPECT_EQ(shown(CParams::RT60_NUM_OF_CYCLES)[0].low(), 3u);
}
}  // namespace
}  // namespace rt60_core_handlers_test
