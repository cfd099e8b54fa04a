// The spectrum front end: the band cursor over the zoom window and the two
// wideband bars, the automatic maximum, the cursor messages, band look-ups
// and what a resolution or weighting change does to the bank.

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/LevelSpectrum.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace com_spectrum_test
{

using namespace Qor_Engine;
using wbtest::CFakeContext;
using wbtest::isUndef;

namespace
{
using Res = CTwelfthSpectrumOctRes;

// Keeps a copy of each message by destination, in sending order, so that a test can check
// afterwards both what went out and how often. Messages to the system service are dropped.
class CRecordingOutputs final : public CDspOutputs
{
public:
    void sendToAllClients(CStdMsg& msg) override { m_aDisplays.push_back(msg); }
    void sendToCore(CStdMsg& msg) override { m_aCore.push_back(msg); }
    void sendToPostProc(CStdMsg& msg) override { m_aPostProc.push_back(msg); }
    void sendToSystemService(CStdMsg&) override {}

    std::vector<CStdMsg> m_aDisplays, m_aCore, m_aPostProc;
};

// Gives each test a new spectrum front end at third-octave resolution with A-fast weighting, which
// means 36 bands at display positions 0 to 35. SLMParam is shared by the whole process, so the
// settings changed here are put back afterwards; otherwise one test's measurement function or
// signal choice would leak into the next.
class CComSpectrumTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_eSavedFunction = SLMParam.GetMeasFunction();
        m_eSavedBar = SLMParam.m_eSpectrumSignalBar;
        m_eSavedDash = SLMParam.m_eSpectrumSignalDash;
        SLMParam.SetMeasFunction(CMeasFunction::SLM);
        SLMParam.m_bSISpectrumVisible = false;
        SLMParam.m_eSpectrumSignalBar = CSlmSpectrumSignalSelect::LIVE;
        SLMParam.m_eSpectrumSignalDash = CSlmSpectrumSignalSelect::OFF;
        // The context is set before the front end is built, and TearDown goes the other way round:
        // the front end is destroyed while the context is still in place.
        CSL_Wideband::SetContext(&m_Context);
        m_Spec = std::make_unique<CCom_Spectrum>(DSP);
        m_Spec->SetOutputs(&m_Out);
        m_Spec->SetSpectrumResolution(Res::OCT_1_3, true);
        m_Spec->SetSpectrumType(CSlmSpectrumFwtw::A_FAST, true);
    }
    void TearDown() override
    {
        m_Spec.reset();
        CSL_Wideband::SetContext(nullptr);
        SLMParam.SetMeasFunction(m_eSavedFunction);
        SLMParam.m_eSpectrumSignalBar = m_eSavedBar;
        SLMParam.m_eSpectrumSignalDash = m_eSavedDash;
        SLMParam.m_bSISpectrumVisible = false;
    }
    // Cursor position alone, for tests that don't look at the value GetPosition writes through its
    // pointer. Negative results are the wideband bars, -1 and -2.
    int32_t position()
    {
        float f;
        return m_Spec->GetCursor().GetPosition(&f);
    }

    CMeasFunction::Enum m_eSavedFunction = CMeasFunction::SLM;
    CSlmSpectrumSignalSelect::Enum m_eSavedBar = CSlmSpectrumSignalSelect::LIVE;
    CSlmSpectrumSignalSelect::Enum m_eSavedDash = CSlmSpectrumSignalSelect::OFF;
    CFakeContext m_Context;
    CRecordingOutputs m_Out;
    std::unique_ptr<CCom_Spectrum> m_Spec;
};
}  // namespace

TEST_F(CComSpectrumTest, ManualCursorStepsFromTheZoomStopOntoTheWidebandBarsAndBack)
{
    // The zoom stops at 30 although bands go up to 35, so the first step up shows that the cursor
    // leaves for the bars at the zoom stop and not at the last band.
    m_Spec->SetZoom(4, 30);
    m_Spec->SetMode(CCursorMode::MANUAL);
    m_Spec->SetPosition(30);
    struct SStep
    {
        int32_t delta;
        int32_t position;
        CSlmSpectrumFwtwVisualize::Enum label;
    };
    // Each row continues from the position the row before it left, so the order matters. The third
    // step up stays at -2, the outer bar, and the way back passes -1 before it re-enters the
    // window at 30.
    const SStep kaSteps[] = {
        {+1, -1, CSlmSpectrumFwtwVisualize::A_FAST}, {+1, -2, CSlmSpectrumFwtwVisualize::Z_FAST},
        {+1, -2, CSlmSpectrumFwtwVisualize::Z_FAST}, {-1, -1, CSlmSpectrumFwtwVisualize::A_FAST},
        {-1, 30, CSlmSpectrumFwtwVisualize::EMPTY},  {-1, 29, CSlmSpectrumFwtwVisualize::EMPTY},
    };
    for (const SStep& s : kaSteps)
    {
        m_Spec->PositionIncrement(s.delta);
        float f;
        EXPECT_EQ(m_Spec->GetCursor().GetPosition(&f), s.position) << s.delta;
        // A wideband bar has no mid-band frequency, so the value is undefined exactly when the
        // position is negative.
        EXPECT_EQ(isUndef(f), s.position < 0);
        EXPECT_EQ(m_Spec->GetCursorLabel(), s.label) << s.position;
    }
    // The label of bar -1 follows the selected weighting: it read A_FAST above and must read
    // A_SLOW after this change.
    m_Spec->SetSpectrumType(CSlmSpectrumFwtw::A_SLOW, false);
    m_Spec->SetPosition(-1);
    EXPECT_EQ(m_Spec->GetCursorLabel(), CSlmSpectrumFwtwVisualize::A_SLOW);
}

TEST_F(CComSpectrumTest, WithTheInsulationSpectrumOpenABarRequestLandsOnTheLastBand)
{
    SLMParam.m_bSISpectrumVisible = true;
    m_Spec->SetMode(CCursorMode::MANUAL);
    m_Spec->SetPosition(-1);
    // Position 35 is the last of the 36 third-octave bands; the bar at -1 can't be selected in
    // this state.
    EXPECT_EQ(position(), 35);
}

TEST_F(CComSpectrumTest, AutomaticCursorFindsTheMaximumAndEqualMaximaGoToTheLowerBand)
{
    // The buffers hold 132 values, the band count of the finest resolution, though only 36 are in
    // use here. They are in bank order, highest band first, so display position = 35 - index:
    // index 10 is display 25 and index 20 is display 15.
    std::vector<float> bar(132, 1.0f), dash(132, -0.0f);
    const float wb[2] = {5.0f, 6.0f};
    bar[10] = 7.0f;  // display 25
    bar[20] = 7.0f;  // display 15, lower
    float fb, fd, hz;
    EXPECT_EQ(m_Spec->GetCursor().UpdateAndGetCursor(bar.data(), dash.data(), wb, wb, &fb, &fd, &hz), 15);
    EXPECT_EQ(fb, 7.0f);
    // Third-octave display band 12 is 100 Hz, and three bands make an octave, so band 15 is 200
    // Hz.
    EXPECT_EQ(hz, 200.0f);
    EXPECT_TRUE(m_Spec->GetCursor().HasAutoCursorChanged());

    // Neither signal: bank index 0, the highest band, valid.
    SLMParam.m_eSpectrumSignalBar = CSlmSpectrumSignalSelect::OFF;
    EXPECT_EQ(m_Spec->GetCursor().UpdateAndGetCursor(bar.data(), dash.data(), wb, wb, &fb, &fd, &hz), 35);
    // A dash signal with nothing defined and no bar: index 0, validity kept.
    SLMParam.m_eSpectrumSignalDash = CSlmSpectrumSignalSelect::EQ;
    // The update before this one left a valid position, so it has to be invalidated first; only
    // then does NO_BAND show that an update without any defined level doesn't make the cursor
    // valid again.
    m_Spec->InvalidateAutoCursorValue();
    m_Spec->GetCursor().UpdateAndGetCursor(bar.data(), dash.data(), wb, wb, &fb, &fd, &hz);
    EXPECT_EQ(position(), static_cast<int32_t>(CCursor::NO_BAND));
}

TEST_F(CComSpectrumTest, ManualCursorKeepsItsFrequencyAcrossAResolutionChange)
{
    struct SCase
    {
        uint32_t thirdBand;
        int32_t octaveBand;
    };
    // Band 22 is 1 kHz and maps straight onto octave band 7. Band 23 is 1.25 kHz, which is 250 Hz
    // from the 1 kHz octave and 750 Hz from the 2 kHz one, so it lands on band 7 too.
    for (const SCase& c : {SCase{22, 7}, SCase{23, 7}})  // 1 kHz and 1.25 kHz -> 1 kHz
    {
        // The previous pass ended in octaves, where 22 and 23 are not valid bands, so thirds must
        // be set again before the cursor is placed.
        m_Spec->SetSpectrumResolution(Res::OCT_1_3, false);
        m_Spec->SetMode(CCursorMode::MANUAL);
        m_Spec->SetPosition(static_cast<int32_t>(c.thirdBand));
        m_Spec->SetSpectrumResolution(Res::OCT_1_1, false);
        EXPECT_EQ(position(), c.octaveBand);
        EXPECT_EQ(m_Spec->GetCursorFrequency(), 1000.0f);
        EXPECT_TRUE(m_Spec->GetCursor().IsManualCursorPosUpdateRequired());
        EXPECT_EQ(m_Spec->GetDisplayCounter(), CCom_Spectrum::COUNTER_RESTART);
    }
}

TEST_F(CComSpectrumTest, CursorFrequencyGoesOutInKilohertzFromOneKilohertzOn)
{
    m_Spec->SetMode(CCursorMode::MANUAL);
    struct SCase
    {
        int32_t band;
        float value;
        CUnitScale::Enum scale;
    };
    for (const SCase& c : {SCase{23, 1.25f, CUnitScale::KILO}, SCase{21, 800.0f, CUnitScale::X1}})
    {
        // Emptied in place, because the front end holds the address of this object. The size
        // checks below then count only the messages of this case.
        m_Out = {};
        m_Spec->SetPosition(c.band);
        m_Spec->GetCursor().SendCursorParametertoUI(CSlmSpectrumFwtw::A_FAST);
        ASSERT_EQ(m_Out.m_aCore.size(), 1u);
        EXPECT_EQ(m_Out.m_aCore[0].getParam(), CParams::CURSOR_POSITION);
        EXPECT_EQ(m_Out.m_aCore[0].getClient(), 0x00010000u);
        EXPECT_EQ(m_Out.m_aCore[0].getSInt(), c.band);
        ASSERT_EQ(m_Out.m_aPostProc.size(), 1u);
        ASSERT_EQ(m_Out.m_aDisplays.size(), 2u);
        EXPECT_EQ(m_Out.m_aDisplays[0].getParam(), CParams::CURSOR_FREQUENCY);
        const uint64_t u64 = m_Out.m_aDisplays[0].getUInt64();
        CMeasVal::SData v;
        // The 64-bit parameter carries the value and its attributes as raw bytes, so they are
        // copied back into the record. For 1250 Hz it holds 1.25 with scale KILO, for 800 Hz it
        // holds 800 with scale X1.
        std::memcpy(&v, &u64, sizeof(v));
        EXPECT_FLOAT_EQ(v.Value, c.value);
        EXPECT_EQ(v.Attr.UnitScale, c.scale);
        EXPECT_EQ(m_Out.m_aDisplays[1].getParam(), CParams::SPECTRUM_CURSOR_WB_LABEL);
    }
}

TEST_F(CComSpectrumTest, BandLookUpsClampAndPreferTheUpperBandWhenExactlyBetween)
{
    EXPECT_EQ(m_Spec->GetBandFromFrequency(1.0f), 0u);
    EXPECT_EQ(m_Spec->GetBandFromFrequency(40000.0f), 35u);
    // 1125 Hz is 125 Hz from both neighbours, bands 22 and 23, and the tie goes to the upper one.
    EXPECT_EQ(m_Spec->GetBandFromFrequency(1125.0f), 23u);  // between 1000 and 1250
    EXPECT_TRUE(isUndef(m_Spec->GetNominalMidBandFrequency(CCursor::NO_BAND)));
    EXPECT_EQ(m_Spec->GetSIValidBandIdx().StartBand, 12u);  // 100 Hz
    EXPECT_EQ(m_Spec->GetSIValidBandIdx().StopBand, 28u);   // 4 kHz
    EXPECT_EQ(m_Spec->GetWideBandIdx().StartBand, 9u);      // 50 Hz
    EXPECT_EQ(m_Spec->GetWideBandIdx().StopBand, 29u);      // 5 kHz
}

TEST_F(CComSpectrumTest, FastToSlowRestartsTheWeightingOnlyWhileAnotherWeightingResetsTheFilters)
{
    // The clock is moved past the bank's ready deadline, but the bank only takes note of that when
    // a block is run, hence the single block of silence.
    m_Context.m_u64NowMs += 200;
    CFractOctFilterBank& bank = m_Spec->GetFilterBank();
    const std::vector<float> silence(960, 0.0f);
    bank.Run(silence.data());
    ASSERT_TRUE(bank.IsReady());
    m_Spec->SetSpectrumType(CSlmSpectrumFwtw::A_SLOW, false);
    EXPECT_TRUE(bank.IsReady());
    EXPECT_FALSE(m_Spec->IsWeightingFast());
    // Going from A to C restarts the filters, whereas A fast to A slow above only changed the time
    // weighting and left the bank ready.
    m_Spec->SetSpectrumType(CSlmSpectrumFwtw::C_SLOW, false);
    EXPECT_FALSE(bank.IsReady());
}

TEST_F(CComSpectrumTest, ResolutionChangeResizesTheBankAndItsSettling)
{
    m_Spec->SetSpectrumResolution(Res::OCT_1_12, false);
    EXPECT_EQ(m_Spec->GetNumBands(), 132u);
    // The settling time of the lowest twelfth-octave band, 9054 ms, plus a margin of 1000 ms.
    EXPECT_EQ(m_Spec->GetRemainingSettlingTimeMs(), 9054u + 1000u);
    uint32_t start, stop;
    m_Spec->GetZoom(&start, &stop);
    // Display 130 is bank index 1, since 131 - 1 = 130, so the stop is one band short of the top.
    EXPECT_EQ(stop, 130u);  // 20.5 kHz, the band nearest the kept 20 kHz
    m_Spec->SetSpectrumResolution(static_cast<Res::Enum>(7), false);  // taken as the twelfth octave
    EXPECT_EQ(m_Spec->GetResolution(), Res::OCT_1_12);
}

// With reverberation time active the analyser's bands follow the resolution;
// the resolutions it has no bands for never reach it (they would make it
// throw on the signal-processing thread).
TEST_F(CComSpectrumTest, ReverberationBandsFollowOctaveAndThirdOctaveOnly)
{
    // The container is shared beyond this fixture and TearDown doesn't restore it, so the test
    // puts its resolution back itself.
    const CTwelfthSpectrumOctRes::Enum eSaved = RT60BandsContainer.GetResolution();
    SLMParam.SetMeasFunction(CMeasFunction::REVERBERATION_TIME);
    m_Spec->SetSpectrumResolution(Res::OCT_1_1, false);
    EXPECT_EQ(RT60BandsContainer.GetResolution(), Res::OCT_1_1);
    EXPECT_NO_THROW(m_Spec->SetSpectrumResolution(Res::OCT_1_12, false));
    // Still octaves: the twelfth-octave request changed the spectrum but was not passed on to the
    // container.
    EXPECT_EQ(RT60BandsContainer.GetResolution(), Res::OCT_1_1);
    m_Spec->SetSpectrumResolution(Res::OCT_1_3, false);
    EXPECT_EQ(RT60BandsContainer.GetResolution(), Res::OCT_1_3);
    // The level meter leaves the analyser alone.
    SLMParam.SetMeasFunction(CMeasFunction::SLM);
    m_Spec->SetSpectrumResolution(Res::OCT_1_1, false);
    EXPECT_EQ(RT60BandsContainer.GetResolution(), Res::OCT_1_3);
    RT60BandsContainer.SetResolution(eSaved);
}

// The zoom answer names client 0, which the core passes on to every display.
TEST_F(CComSpectrumTest, ZoomGoesToTheCoreForEveryDisplay)
{
    m_Spec->SetZoom(6, 20);
    // Cleared so that the size check counts only what SendZoomToUI sends, whatever the zoom change
    // itself put out.
    m_Out.m_aCore.clear();
    m_Spec->GetZoom().SendZoomToUI();
    ASSERT_EQ(m_Out.m_aCore.size(), 1u);
    const CStdMsg& msg = m_Out.m_aCore[0];
    EXPECT_EQ(msg.getParam(), CParams::SLM_SPECTRUM_ZOOM_PAN_X);
    EXPECT_EQ(msg.getClient(), 0u);
    CSpectrumZoomXResponse::SData zoom{};
    const uint64_t u64 = msg.getUInt64();
    std::memcpy(&zoom, &u64, sizeof(zoom));
    EXPECT_EQ(zoom.idxStart, 6u);
    EXPECT_EQ(zoom.idxStop, 20u);
}
}  // namespace com_spectrum_test
