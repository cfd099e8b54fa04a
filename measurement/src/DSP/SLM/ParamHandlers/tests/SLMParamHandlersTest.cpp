// The level meter's parameter handlers of the signal-processing thread: the
// family claims each of its parameters once, and a table of handlers against
// the settings and objects they reach, the real level engine included.

#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/LevelStatistics.h"
#include "DSP/SLM/ParamHandlers/SLMHandlerNeighbours.h"
#include "DSP/SLM/ParamHandlers/SLMParamHandlers.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "DSP/Thread/SignalProcThread.h"
#include "testing/LogCapture.h"
#include "threads/MsgPayloadHeap.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace slm_param_handlers_test
{

using namespace Qor_Engine;

namespace
{
using P = CParams;

// Every parameter of the level meter's handler tables, and the measurement
// function.
const CParams::Enum kaeFamilyIds[] = {
    P::SLM_SPECTRUM_SIGNAL_SELECT_DASH, P::SLM_SPECTRUM_SIGNAL_SELECT_BAR, P::SLM_SPECTRUM_OCTRES,
    P::RT60_OCTAVE_RESOLUTION, P::SI_OCTAVE_RESOLUTION, P::SLM_SPECTRUM_FWTW, P::SLM_SPECTRUM_CURSOR_MODE,
    P::SI_SPECTRUM_CURSOR_MODE, P::CURSOR_POSITION, P::CURSOR_POSITION_INCREMENT, P::SPECTRUM_CURSOR_WB_LABEL,
    P::CURSOR_FREQUENCY, P::SLM_SPECTRUM_HOLD_TIME, P::SLM_SPECTRUM_ZOOM_X_START_IDX,
    P::SLM_SPECTRUM_ZOOM_X_STOP_IDX, P::SLM_SPECTRUM_ZOOM_PAN_X, P::SLM_SPECTRUM_VISIBLE, P::SLM_PERCENTILE_1,
    P::SLM_PERCENTILE_2, P::SLM_PERCENTILE_3, P::SLM_PERCENTILE_4, P::SLM_PERCENTILE_5, P::SLM_PERCENTILE_6,
    P::SLM_PERCENTILE_7, P::SLM_WB_PERCENTILE_SOURCE_SELECTION, P::SLM_GLIDLEQ_1, P::SLM_GLIDLEQ_2,
    P::SLM_GLIDLEQ_3, P::SLM_GLIDLEQ_4, P::SLM_PANEL_1_SIGNAL, P::SLM_PANEL_2_SIGNAL, P::SLM_PANEL_3_SIGNAL,
    P::SLM_PANEL_4_SIGNAL, P::SLM_PANEL_5_SIGNAL, P::SLM_PANEL_1_VISIBLE, P::SLM_PANEL_2_VISIBLE,
    P::SLM_PANEL_3_VISIBLE, P::SLM_PANEL_4_VISIBLE, P::SLM_PANEL_5_VISIBLE, P::SLM_PANEL_1_LIMIT_ON,
    P::SLM_PANEL_2_LIMIT_ON, P::SLM_PANEL_3_LIMIT_ON, P::SLM_PANEL_4_LIMIT_ON, P::SLM_PANEL_5_LIMIT_ON,
    P::SLM_PANEL_1_LIMIT_RED_LEVEL, P::SLM_PANEL_2_LIMIT_RED_LEVEL, P::SLM_PANEL_3_LIMIT_RED_LEVEL,
    P::SLM_PANEL_4_LIMIT_RED_LEVEL, P::SLM_PANEL_5_LIMIT_RED_LEVEL, P::SLM_PANEL_1_LIMIT_AMBER_LEVEL,
    P::SLM_PANEL_2_LIMIT_AMBER_LEVEL, P::SLM_PANEL_3_LIMIT_AMBER_LEVEL, P::SLM_PANEL_4_LIMIT_AMBER_LEVEL,
    P::SLM_PANEL_5_LIMIT_AMBER_LEVEL, P::SENSOR_SENSITIVITY, P::SENSOR_MODEL_NUMBER, P::SENSOR_CALIBRATOR_LEVEL,
    P::SENSOR_SOUND_FIELD_CORRECTIONS, P::SENSOR_ACCESSORY_CORRECTION, P::SENSOR_CALIB_ON_CORE_STAT_EVENT,
    P::SLM_K_SET_MEAS_TIME, P::SLM_K_SET_START_EVENT, P::SLM_K_SET_STOP_EVENT, P::SLM_K1, P::SLM_K2,
    P::SLM_BACK_ERASE, P::SLM_TIMER_SET, P::SLM_TIMER_MODE, P::SLM_RECORDING_INTERVAL, P::SLM_RECORDING_ON,
    P::SLM_WEATHER_RECORDING_INTERVAL, P::SLM_RECORDING_WB_SETUP, P::SLM_RESET_DSP_RESULT,
    P::SLM_RECORDING_AUDIO_MODE, P::RT60_RECORDING_AUDIO_MODE, P::SLM_RECORDING_AUDIO_FORMAT,
    P::SLM_MEAS_SPLIT_INTERVAL_SECONDS, P::SLM_SPLIT_TIME_SINCE_MIDNIGHT, P::SLM_RECORDING_FOLDER_STRUCTURE,
    P::SLM_RESULT, P::SLM_MEAS_SERIES_ENABLED, P::SLM_MEAS_SERIES_RESET, P::SLM_MEAS_SERIES_LOAD_START,
    P::SLM_MEAS_SERIES_LOAD_END, P::SLM_MEAS_SERIES_ACTIVATE, P::SLM_MEAS_SERIES_FINISH,
    P::SLM_MEAS_SERIES_LAST_POSITION_ACTION, P::SLM_MEAS_SERIES_POSITION_INCR, P::SLM_MEAS_SERIES_VISIBLE_POSITION,
    P::SLM_ENABLE_DISABLE_POS_VALUES, P::REMOTE_MEASURE_INITIATE, P::SLM_REM_WB_REQUEST_ABS,
    P::SLM_REM_WB_REQUEST_DT, P::SLM_REM_SPECTRUM_REQUEST_ABS, P::SLM_REM_SPECTRUM_REQUEST_DT, P::UNITS_NONE,
    P::UNITS_LEVEL, P::UNITS_LEVEL_SLM_SPECTRUM, P::UNITS_LEVEL_SLM, P::UNITS_DB, P::UNITS_PROMINENCE,
    P::UNITS_PERCENTILE, P::UNITS_SENSITIVITY, P::UNITS_FREQUENCY, P::SOUND_INSULATION_ACTIVE,
    P::SI_SPECTRUM_VISIBLE, P::SI_PARTITION_TYPE, P::SI_STANDARD, P::SI_TOP_MENU_SELECT, P::SI_SEND_B2_MEAS_IN_L2,
    P::SI_B2_SPECTRUM_RESULTS, P::SLM_XT_CHART_GRAPH_1_SIGNAL, P::SLM_XT_CHART_GRAPH_2_SIGNAL,
    P::SLM_XT_CHART_VISIBLE, P::SLM_XT_CHART_DATA, P::M8_DIGI_IO_PIN2, P::M8_DIGI_IO_PIN4, P::STIPA_MEASURE_MODE,
    P::SLM_MARKER_AUDIO_REC_WRITTEN_ACK, P::SLM_MARKER_AUDIO_PRE_REC_TIME, P::SLM_MARKER_AUDIO_MIN_DURATION,
    P::SLM_MARKER_REC_DATA, P::SLM_MARKER_LVL_TRIG_EVALUATION, P::SLM_MARKER_LVL_TRIG_SIGNAL,
    P::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, P::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE,
    P::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, P::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD,
    P::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, P::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD,
    P::SLM_MARKER_LVL_TRIG_OPERATION, P::SLM_LEGACY_EVT_START_TRIGGER, P::EVENTS_SETTINGS_SCREEN_OPEN,
    P::SLM_MARKER_LVL_TRIG_MAX_RECORDING, P::SLM_MARKER_PERIODIC_DURATION, P::SLM_MARKER_PERIODIC_INTERVAL,
    P::SLM_MARKER_PERIODIC_OFFSET, P::SLM_MARKER_BUTTON_MAX_DURATION, P::SLM_MARKER_BUTTON_IS_ANY_ACTIVE,
    P::SLM_MARKER_LVL_ACTIVE, P::SLM_MARKER_PERIODIC_ACTIVE, P::NOISELOC_ACTIVE,
    P::ACCESSORY_NOISELOC_DETAILEDVIEW_VISIBLE, P::SLM_DSP_CIC_DATA_REQUEST, P::UNITS_CALIBRATOR_LEVEL,
    P::SLM_TRAFFIC_LIGHT_ON, P::MEAS_FUNCTION,
};

// A hand-driven clock: both readings come from the one counter, so monotonic and epoch time cannot
// drift apart. At the start value 5000000 the epoch reads 1700005000000, and time stands still
// until a test adds to m_u64Mono.
class CClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return m_u64Mono; }
    uint64_t epochMs() override { return 1700000000000ull + m_u64Mono; }
    uint64_t m_u64Mono = 5000000;
};

// Stands in for both the wideband output and the message sink of the engine and the run state. A
// message ends here, so each route has to free the payload; otherwise its heap block would stay
// allocated after the test.
class CDrop final : public CWidebandOutput, public CDspMsgSink
{
public:
    void sendToAllClients(CStdMsg& msg) override { msg.freePayload(); }
    void sendToCore(CStdMsg& msg) override { msg.freePayload(); }
    void send(CStdMsg& msg) override { msg.freePayload(); }
};

// The gate given to the engine answers that no set-up is pending, whatever the test does, so no
// real set-up has to be run to completion first.
class CNoSetup final : public CDspSetupGate
{
public:
    bool isSetupPending() const override { return false; }
};

// The neighbours the handlers reach, as a record of what they were told.
class CNeighbours final : public CSlmHandlerNeighbours
{
public:
    void SetMicCalibrationCoreEvent(uint32_t) override {}
    // The flag starts as false, so a test meets the refusing path first and has to switch the M8
    // on itself.
    bool IsM8Ready() const override { return m_bM8Ready; }
    void M8Pin2Set(uint32_t u32Value) override { m_aPin2.push_back(u32Value); }
    // Only the source is kept, not the message, which comes by reference. dispatch() sends as
    // MFCORE, so a recorded DSP shows that the handler put in its own sender before it forwarded.
    void ForwardToM8OneWire(const CStdMsg& msg) override { m_aForwardedFrom.push_back(msg.getSource()); }
    void M8Pin4Set(uint32_t u32Function) override { m_aPin4.push_back(u32Function); }
    void SetAudioRecWrittenAck(uint32_t) override {}
    void SetPreRecBufferMs(uint32_t u32Ms) override { m_aPreRec.push_back(u32Ms); }
    void SensitivityChanged(float f32OutputScale) override { m_aOutputScale.push_back(f32OutputScale); }
    // The model is written even when the answer is false, so the return value alone tells the
    // caller whether a table was there.
    bool GetSensorRangeModel(uint32_t, SSensorRangeModel& model) override
    {
        model = m_Model;
        return m_bSensorTable;
    }

    SSensorRangeModel m_Model;
    bool m_bSensorTable = true;
    bool m_bM8Ready = false;
    std::vector<uint32_t> m_aPin2, m_aPin4, m_aPreRec;
    std::vector<uint32_t> m_aForwardedFrom;
    std::vector<float> m_aOutputScale;
};

// Runs a real CSL engine against recorded neighbours. The handlers write to process-wide objects
// (SLMParam, MarkerIndication, DSPUnit, the run state, the percentiles), so SetUp saves or presets
// what the tests change and TearDown puts it back; otherwise the result of one test would depend
// on those before it.
class CSLMParamHandlersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The block size comes before the engine is built, and the tests later hand RunSL blocks
        // of exactly MAX_NSAMPLES floats.
        CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
        // Both values are read before SetMeasFunction below changes the function, or TearDown
        // would restore the test's own setting.
        m_eSavedFunction = SLMParam.m_eMeasFunction;
        m_eSavedRes = SLMParam.m_eSpectrumOctRes;
        // The braces fill SPanel by position: visible, limits on, red, amber. A new order of its
        // members has to be followed here.
        for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
            m_aSavedPanels[i] = {SLMParam.m_aPanels[i].m_u32Visible, SLMParam.m_aPanels[i].m_u32LimitsOn,
                                 SLMParam.m_aPanels[i].m_f32RedLimit, SLMParam.m_aPanels[i].m_f32AmberLimit};
        m_SavedMarkers = MarkerIndication;
        SLMParam.SetMeasFunction(CMeasFunction::SLM);
        // Sink and clock go in before the reset, so whatever the reset reports lands in m_Drop and
        // is timed by the test's clock.
        DSPSLMRunState.setSink(m_Drop);
        DSPSLMRunState.setClock(m_Clock);
        DSPSLMRunState.Reset();
        // The engine gets plain pointers to three members of the fixture, so these have to live
        // longer than the engine does.
        m_pEngine = std::make_unique<CSL>(DSP, SSLLinks{&m_Drop, &m_NoSetup, &m_Clock});
        SetSlmHandlerNeighbours(&m_Neighbours);
        // Each test runs this walk again over the same handler objects. That works because a
        // repeated registration of the same object is accepted, which the first test checks.
        for (CDspParamHandler* p = CDspParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
    }
    void TearDown() override
    {
        // The neighbours are unhooked first: m_Neighbours dies with the fixture, and the global
        // pointer would otherwise still lead to it.
        SetSlmHandlerNeighbours(nullptr);
        // The engine goes while its sink, gate and clock still exist and before the run state gets
        // its real ones back.
        m_pEngine.reset();
        // The reset still runs against m_Drop. After the next line the same reports would go to
        // the real way to the core.
        DSPSLMRunState.Reset();
        DSPSLMRunState.setSink(DspToCore());
        DSPSLMRunState.setClock(SystemRunStateClock());
        // The saved words are written straight into the fields, as no engine is left that could
        // follow a change.
        SLMParam.m_eMeasFunction = m_eSavedFunction;
        SLMParam.m_eSpectrumOctRes = m_eSavedRes;
        for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
        {
            CWidebandPanel& panel = SLMParam.m_aPanels[i];
            panel.m_u32Visible = m_aSavedPanels[i].u32Visible;
            panel.m_u32LimitsOn = m_aSavedPanels[i].u32LimitsOn;
            panel.m_f32RedLimit = m_aSavedPanels[i].f32Red;
            panel.m_f32AmberLimit = m_aSavedPanels[i].f32Amber;
        }
        MarkerIndication = m_SavedMarkers;
        // Sensitivity and percentiles go back to fixed values, not to saved ones: the next test
        // finds the default sensitivity and 1, 5, 10, 50, 90, 95 and 99 percent.
        DSPUnit.SetSensitivity(CDSPUnit::DEFAULT_SENSITIVITY_V_PER_PA);
        for (unsigned k = 0; k < CLevelStatistics::N_PERCENTILES; ++k)
            CLevelStatistics::setPerzentile(k, kaDefaultPercentiles[k]);
    }

    // Sends the word the way the thread does, through its dispatch table and with the core as the
    // sender. The handler has run when this returns, so a test can check the effect on its next
    // line.
    static void dispatch(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        CThrdSignalProc::DispatchTable().handleParam(msg, "test");
    }
    // For parameters whose payload is a float. Passing such a value to dispatch() would convert it
    // to an integer first, so 0.03 would arrive as 0.
    static void dispatchFloat(CParams::Enum eId, float f32Value)
    {
        CStdMsg msg(eId, MFCORE);
        msg.setFloat(f32Value);
        CThrdSignalProc::DispatchTable().handleParam(msg, "test");
    }
    // The engine runs until its measurement is running.
    void startMeasurement()
    {
        std::vector<float> block(CNSamples::MAX_NSAMPLES, 0.0f);
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        // The run state needs blocks and time to get from the start event to running. The bound of
        // 3000 blocks of 10 ms each, 30 s on the test clock, ends the loop if it never gets there.
        for (unsigned i = 0; i < 3000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
        {
            CMeasAttr::SData attr{0, 0, 1, 4};
            m_pEngine->RunSL(block.data(), attr);
            // RunSL does not move the test clock; without this step every block would carry the
            // same time.
            m_Clock.m_u64Mono += 10;
        }
        // A fatal assertion leaves only this helper. The calling test goes on, with the failure
        // recorded.
        ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::RUNNING);
    }

    // The index is the one of the percentile parameters: entry k belongs to SLM_PERCENTILE_1 + k.
    static constexpr float kaDefaultPercentiles[CLevelStatistics::N_PERCENTILES] = {1, 5, 10, 50, 90, 95, 99};
    // The engine is declared after the four objects it and the handlers point to. Members are
    // destroyed in reverse order, so it would go before them even if TearDown had not already
    // released it.
    CClock m_Clock;
    CDrop m_Drop;
    CNoSetup m_NoSetup;
    CNeighbours m_Neighbours;
    std::unique_ptr<CSL> m_pEngine;
    // The four settings of a panel that the tests may change, in the order in which SetUp fills
    // them.
    struct SPanel
    {
        uint32_t u32Visible, u32LimitsOn;
        float f32Red, f32Amber;
    };
    CMeasFunction::Enum m_eSavedFunction = CMeasFunction::SLM;
    CTwelfthSpectrumOctRes::Enum m_eSavedRes = CTwelfthSpectrumOctRes::OCT_1_3;
    SPanel m_aSavedPanels[CWidebandPanel::PANELS_N]{};
    CMarkerIndication m_SavedMarkers;
};
}  // namespace

// The whole family takes its place in the dispatch table without a conflict
// with any other handler of the thread: each of its parameters has exactly
// one owner, and 121 objects own them (five per panel class).
TEST_F(CSLMParamHandlersTest, FamilyClaimsEachParameterOnceWithItsObjects)
{
    // SetUp has registered every handler already, so this second pass also shows that an object
    // may claim its own parameters again without a conflict.
    for (CDspParamHandler* p = CDspParamHandler::firstObj(); p != nullptr; p = p->nextObj())
        EXPECT_TRUE(p->registerObjectToDispatcher());
    // A set keeps each owner once, however many parameters lead to it; its size is thus the number
    // of handler objects.
    std::set<CParamHandlerBase*> owners;
    for (CParams::Enum eId : kaeFamilyIds)
    {
        CParamHandlerBase* pOwner = CThrdSignalProc::DispatchTable().getObj(eId);
        // A parameter that the table gives to ParamHandlerBaseObj counts as unclaimed; the message
        // names it.
        EXPECT_NE(pOwner, &ParamHandlerBaseObj) << CParams::m_pi8ParamNameTable[eId];
        owners.insert(pOwner);
    }
    // 147 parameters against 121 owners leaves 26 more parameters than objects, so some handlers
    // own several. A new parameter has to be added to the list and both numbers checked.
    EXPECT_EQ(std::size(kaeFamilyIds), 147u);
    EXPECT_EQ(owners.size(), 121u);
    // Every member of the family owns one of them.
    for (CDspSLMParamHandler* p = CDspSLMParamHandler::firstOfFamily(); p != nullptr; p = p->nextOfFamily())
        EXPECT_EQ(owners.count(p), 1u);
}

TEST_F(CSLMParamHandlersTest, PanelsVisibilityIsTheFirstPanelsAndLimitsArePerPanel)
{
    dispatch(P::SLM_PANEL_1_VISIBLE, 0);
    for (const CWidebandPanel& panel : SLMParam.m_aPanels)
        EXPECT_EQ(panel.m_u32Visible, 0u);
    // The word is the opposite of what the panels hold, so any effect of panel 3's parameter would
    // show. Panel 1's word set all panels just before.
    dispatch(P::SLM_PANEL_3_VISIBLE, 1);
    for (const CWidebandPanel& panel : SLMParam.m_aPanels)
        EXPECT_EQ(panel.m_u32Visible, 0u);
    // Parameter names count from 1 and the array from 0: panel 4 is entry 3. Entry 2, checked
    // last, shows that the neighbouring panel is left alone.
    dispatch(P::SLM_PANEL_4_LIMIT_ON, 1);
    dispatchFloat(P::SLM_PANEL_4_LIMIT_RED_LEVEL, 85.0f);
    dispatchFloat(P::SLM_PANEL_4_LIMIT_AMBER_LEVEL, 80.0f);
    EXPECT_EQ(SLMParam.m_aPanels[3].m_u32LimitsOn, 1u);
    EXPECT_EQ(SLMParam.m_aPanels[3].m_f32RedLimit, 85.0f);
    EXPECT_EQ(SLMParam.m_aPanels[3].m_f32AmberLimit, 80.0f);
    EXPECT_EQ(SLMParam.m_aPanels[2].m_u32LimitsOn, 0u);
}

TEST_F(CSLMParamHandlersTest, ReverberationTimeTakesNoFinerResolutionThanThirdOctave)
{
    // The capture has to exist before the first dispatch, as the count at the end covers both
    // resolutions.
    zeltest::CLogCapture log;
    // As a level meter the engine accepts twelfth octaves: 132 bands, or 11 octaves of 12. This
    // also makes the later drop to 36 bands, 12 octaves of 3, a visible change.
    dispatch(P::SLM_SPECTRUM_OCTRES, CTwelfthSpectrumOctRes::OCT_1_12);
    EXPECT_EQ(m_pEngine->GetFilterBank().GetNumBands(), 132u);
    // The function is switched before the resolution is sent, because the limit depends on the
    // function in force when the handler runs.
    SLMParam.SetMeasFunction(CMeasFunction::REVERBERATION_TIME);
    dispatch(P::RT60_OCTAVE_RESOLUTION, CTwelfthSpectrumOctRes::OCT_1_12);
    // The refused resolution is replaced, not ignored: the setting falls from twelfth to third
    // octave and the filter bank follows at once.
    EXPECT_EQ(SLMParam.m_eSpectrumOctRes, CTwelfthSpectrumOctRes::OCT_1_3);
    EXPECT_EQ(m_pEngine->GetFilterBank().GetNumBands(), 36u);
    // Exactly one line: the level meter's own request for twelfth octaves must not have logged it.
    EXPECT_EQ(log.count(CRIT, "SLMParamHandler:  Spectrum Resolution not allowed. Set to OCT_1_3"), 1u);
}

TEST_F(CSLMParamHandlersTest, SettingsFrozenWhileMeasuringAreIgnoredThen)
{
    // The current value is the base, so adding 7 gives a word that differs from it whatever the
    // default is.
    const uint32_t u32Duration = MarkerIndication.m_u32PeriodicDuration;
    startMeasurement();
    dispatch(P::SLM_MARKER_PERIODIC_DURATION, u32Duration + 7);
    EXPECT_EQ(MarkerIndication.m_u32PeriodicDuration, u32Duration);
    // The pre-recording time lives with a neighbour, so being ignored means here that the
    // neighbour was never told.
    dispatch(P::SLM_MARKER_AUDIO_PRE_REC_TIME, 4000);
    EXPECT_TRUE(m_Neighbours.m_aPreRec.empty());
    // The button's maximum duration is taken at once (used from the next start).
    dispatch(P::SLM_MARKER_BUTTON_MAX_DURATION, 12000);
    EXPECT_EQ(MarkerIndication.m_u32ButtonMaxDuration, 12000u);

    // A result reset would clear the running measurement: nothing happens.
    CSL_Wideband& a = m_pEngine->GetWideband().getA();
    // A block with signal gives the running Leq a defined value, which a wrongly executed reset
    // would turn into the undefined one.
    std::vector<float> block(CNSamples::MAX_NSAMPLES, 0.01f);
    CMeasAttr::SData attr{0, 0, 1, 4};
    m_pEngine->RunSL(block.data(), attr);
    dispatch(P::SLM_RESET_DSP_RESULT, 1);
    EXPECT_FALSE(CUndefFloat::is(a.m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false)[0]));

    // The words refused above are sent again after the measurement has ended and now take effect,
    // so it was the run state that held them back and not their values.
    DSPSLMRunState.Reset();
    dispatch(P::SLM_MARKER_PERIODIC_DURATION, u32Duration + 7);
    EXPECT_EQ(MarkerIndication.m_u32PeriodicDuration, u32Duration + 7);
    dispatch(P::SLM_RESET_DSP_RESULT, 1);
    EXPECT_TRUE(CUndefFloat::is(a.m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false)[0]));
}

TEST_F(CSLMParamHandlersTest, HoldTimesAreFiveTenOrThreeSeconds)
{
    // Members 1 and 2 have times of their own; anything else falls back to 3000 ms, shown by 0 and
    // by 7.
    const struct
    {
        uint32_t u32Member;
        uint32_t u32Ms;
    } kaCases[] = {{1, 5000}, {2, 10000}, {0, 3000}, {7, 3000}};
    for (const auto& c : kaCases)
    {
        dispatch(P::SLM_SPECTRUM_HOLD_TIME, c.u32Member);
        EXPECT_EQ(m_pEngine->GetSpectrum().GetHoldTimeMs(), c.u32Ms) << c.u32Member;
    }
}

TEST_F(CSLMParamHandlersTest, SensitivitySetsTheOutputScaleAndTheRangeLimits)
{
    // Before any sensor model the limits stay open, and so they do for a
    // model number while no sensor table is connected.
    dispatchFloat(P::SENSOR_SENSITIVITY, 0.03f);
    // A limit above 1e30 V stands for no limit at all, as no real signal gets there.
    EXPECT_GT(UnderAndOverload.GetOverloadLimit(), 1e30f);
    // With the table off, the model lookup answers false. The model number and the next
    // sensitivity must then leave the limit open.
    m_Neighbours.m_bSensorTable = false;
    dispatch(P::SENSOR_MODEL_NUMBER, 0);
    dispatchFloat(P::SENSOR_SENSITIVITY, 0.04f);
    EXPECT_GT(UnderAndOverload.GetOverloadLimit(), 1e30f);
    m_Neighbours.m_bSensorTable = true;
    // A model that states its overload as 146 dB SPL: the limit in volts
    // follows the sensitivity.
    SSensorRangeModel model;
    // The level is entered with a minus sign: -146 here means 146 dB SPL.
    model.f32Overload = -146.0f;
    m_Neighbours.m_Model = model;
    // The sensitivity goes first, so the limit worked out for the model number already rests on
    // 0.02 V/Pa and can serve as the base of the ratio below.
    dispatchFloat(P::SENSOR_SENSITIVITY, 0.02f);
    dispatch(P::SENSOR_MODEL_NUMBER, 17);
    EXPECT_EQ(SLMParam.m_u32SensorModelNumber, 17u);
    const float f32LimitAt20mV = UnderAndOverload.GetOverloadLimit();
    ASSERT_GT(f32LimitAt20mV, 0.0f);

    dispatchFloat(P::SENSOR_SENSITIVITY, 0.05f);
    // The output scale is inversely proportional to the sensitivity: 0.00110976 / 0.05 gives about
    // 0.022195. The quotient is compared with 1, which makes the tolerance a relative one.
    EXPECT_NEAR(DSPUnit.GetOutputScale() / (0.0011097611526421866 / 0.05), 1.0, 1e-6);
    // The same sound pressure gives 0.05 / 0.02 = 2.5 times the voltage, so the overload limit in
    // volts has to grow by 2.5.
    EXPECT_NEAR(UnderAndOverload.GetOverloadLimit() / f32LimitAt20mV, 2.5, 1e-4);
    // Four sensitivities were sent (0.03, 0.04, 0.02, 0.05), and each told the neighbours once.
    // The two model numbers add no entry.
    ASSERT_EQ(m_Neighbours.m_aOutputScale.size(), 4u);
    EXPECT_EQ(m_Neighbours.m_aOutputScale.back(), DSPUnit.GetOutputScale());
    // TearDown does not restore this global object, so the test puts a fresh one with open limits
    // in its place.
    UnderAndOverload = CUnderAndOverload();
}

TEST_F(CSLMParamHandlersTest, M8CommandsBeforeTheAudioSetUpAreSkippedWithTheCritLine)
{
    zeltest::CLogCapture log;
    dispatch(P::M8_DIGI_IO_PIN2, 1);
    EXPECT_TRUE(m_Neighbours.m_aPin2.empty());
    // The searched text stops before the name of the sender, so it does not depend on how a thread
    // is printed.
    EXPECT_EQ(log.count(CRIT, "CONTROL M8 : CMD Msg = <M8_DIGI_IO_PIN2 1> sourced by = "), 1u);
    EXPECT_EQ(log.count(CRIT, "received prior to ALSA Init - execution skipped"), 1u);

    m_Neighbours.m_bM8Ready = true;
    dispatch(P::M8_DIGI_IO_PIN2, 1);
    dispatch(P::M8_DIGI_IO_PIN4, CM8DigiIoPin4::PPS_IN);
    // One entry only: the command sent before the M8 was ready was dropped and not kept for later.
    EXPECT_EQ(m_Neighbours.m_aPin2, std::vector<uint32_t>{1});
    ASSERT_EQ(m_Neighbours.m_aPin4.size(), 1u);
    // The parameter's word is an index. The handler translates it through the internal table, and
    // the neighbour gets the translated value.
    EXPECT_EQ(m_Neighbours.m_aPin4[0], static_cast<uint32_t>(CM8DigiIoPin4::m_eInternalEnumTable[CM8DigiIoPin4::PPS_IN]));
    // The one-wire thread gets the message as the signal processing's.
    EXPECT_EQ(m_Neighbours.m_aForwardedFrom, std::vector<uint32_t>{DSP});
}

TEST_F(CSLMParamHandlersTest, NoiseCurvesStopTheRunStatesAndAskForNoSetUp)
{
    // The run state has to be running first, or STOPPED below would prove nothing.
    startMeasurement();
    dispatch(P::MEAS_FUNCTION, 4);
    EXPECT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::STOPPED);
    EXPECT_FALSE(DSPSetupCtrl.IsAnySetupInProgress());
    // The function stays the level meter: the word 4 stops the measurement but is not stored as a
    // function.
    EXPECT_EQ(SLMParam.GetMeasFunction(), CMeasFunction::SLM);
}

// Every percentage the core keeps is taken by each of the seven; outside it
// the console says what was refused and the statistics keep theirs.
TEST_F(CSLMParamHandlersTest, PercentilesTakeEveryValueTheCoreKeepsAndRefuseTheRest)
{
    for (unsigned k = 0; k < CLevelStatistics::N_PERCENTILES; ++k)
    {
        // Relies on the seven percentile parameters following each other in the enumeration.
        const auto eId = static_cast<CParams::Enum>(P::SLM_PERCENTILE_1 + k);
        // 0.1 and 99.9 are the ends of the accepted range. 99.9 comes last because the refused
        // values below are checked against it.
        for (float f32Percent : {0.1f, 0.5f, 42.0f, 99.4f, 99.9f})
        {
            dispatchFloat(eId, f32Percent);
            EXPECT_EQ(CLevelStatistics::m_pPerzUI[k], f32Percent) << "percentile " << k + 1;
        }
        // Two values just outside the range, and not-a-number, which fails every comparison and so
        // slips through a check that only asks for too small or too large.
        for (float f32Bad : {0.05f, 99.95f, std::numeric_limits<float>::quiet_NaN()})
        {
            // The capture covers a single dispatch. It has to be fetched before the next round
            // starts a new one.
            testing::internal::CaptureStdout();
            dispatchFloat(eId, f32Bad);
            const std::string strOut = testing::internal::GetCapturedStdout();
            EXPECT_EQ(CLevelStatistics::m_pPerzUI[k], 99.9f) << "percentile " << k + 1 << " took " << f32Bad;
            EXPECT_NE(strOut.find(std::string("Received Param ") + CParams::m_pi8ParamNameTable[eId] +
                                  " : MsgID National(N) = " + std::to_string(eId)),
                      std::string::npos)
                << strOut;
        }
    }
}

// The background noise arrives as the 592-byte record of the sound insulation.
TEST_F(CSLMParamHandlersTest, BackgroundNoiseRecordReachesTheSpectrum)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSiSpectrumData::SData));
    ASSERT_NE(h.dataptr(), nullptr);
    // The record crosses threads as raw bytes, so a change of its layout has to stop the build
    // here.
    static_assert(sizeof(CSiSpectrumData::SData) == 592);
    auto* pB2 = static_cast<CSiSpectrumData::SData*>(h.dataptr());
    *pB2 = {};
    // All bands start as undefined, so band 22 is the only level that can arrive.
    CUndefFloat::fill(pB2->Spectrum.Band, CSpectrumData::BANDS_N);
    pB2->Spectrum.Band[22] = 41.5f;
    pB2->NumOfAverages = 3;
    pB2->Valid = 1;
    CStdMsg msg(P::SI_SEND_B2_MEAS_IN_L2, MFCORE, h);
    CThrdSignalProc::DispatchTable().handleParam(msg, "test");
    // The payload is freed before the checks, so the values read below have to come from the
    // spectrum's own copy.
    msg.freePayload();
    const CSiSpectrumData::SData& b2 = m_pEngine->GetSpectrum().GetB2().getData();
    EXPECT_EQ(b2.Spectrum.Band[22], 41.5f);
    EXPECT_EQ(b2.NumOfAverages, 3u);
}

TEST_F(CSLMParamHandlersTest, SoundInsulationIsActiveOnlyForOne)
{
    // The core's handler sends 1 or 0; a core without it sends its undefined
    // word, which must not switch the level meter's top-line checks on.
    for (const auto& [u32Word, bActive] : {std::pair{1u, true}, {0u, false}, {0x7FFFFFFFu, false}})
    {
        // Only the exact word 1 switches it on; a test for non-zero would take 0x7FFFFFFF as
        // active.
        dispatch(P::SOUND_INSULATION_ACTIVE, u32Word);
        EXPECT_EQ(SIIndication.IsActive(), bActive) << u32Word;
    }
}
}  // namespace slm_param_handlers_test
