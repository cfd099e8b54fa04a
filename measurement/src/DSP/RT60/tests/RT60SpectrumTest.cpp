// The reverberation-time front end of the signal processing at 10 ms blocks:
// what it sends the displays and when, the block peak it hands the analyser,
// the analyser's start, pause and stop, the minimum trigger level and the
// level markers, driven partly through the reverberation handlers of the
// signal processing as the core's messages reach them.

#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "DSP/RT60/DspRT60ParamHandlers.h"
#include "DSP/RT60/RT60Spectrum.h"
#include "DSP/RT60/tests/RT60DspTestSupport.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "LogCapture.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace rt60_spectrum_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using Res = CTwelfthSpectrumOctRes;
constexpr unsigned N = 960;

// Runs the front end on a real filter bank; the clock, the outputs and the wideband context are
// the test's own. SLMParam and RT60BandsContainer are global, so what a test changes there stays
// until TearDown() or a later test sets it again.
class CRT60SpectrumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CNSamples::SetNSamples(N);
        m_eSavedFunction = SLMParam.GetMeasFunction();
        SLMParam.SetMeasFunction(CMeasFunction::REVERBERATION_TIME);
        SLMParam.m_bRT60LiveVisible = true;
        SLMParam.m_bRT60LevelMarkerRequest = false;
        CSL_Wideband::SetContext(&m_Context);
        // The bank is built first because the front end takes it by reference.
        m_pBank = std::make_unique<CCom_Spectrum>(DSP);
        m_pBank->SetOutputs(&m_Sent);
        m_pBank->SetSpectrumResolution(Res::OCT_1_3, true);
        m_pFront = std::make_unique<CRT60_Spectrum>(DSP, *m_pBank);
        m_pFront->SetClock(&m_Clock);
        m_Z.assign(N, 0.001f);
        m_A.assign(N, 0.001f);
        // Messages sent while the bank and the front end were being set up do not count for the
        // test.
        m_Sent.clear();
    }
    void TearDown() override
    {
        m_pFront->SetRT60StartStopState(CRT60::RT60_STOP);
        // The front end refers to the bank and therefore has to go before it.
        m_pFront.reset();
        m_pBank.reset();
        CSL_Wideband::SetContext(nullptr);
        SLMParam.SetMeasFunction(m_eSavedFunction);
        SLMParam.m_bRT60LiveVisible = false;
        SLMParam.m_bRT60LevelMarkerRequest = false;
    }

    // One 10 ms block; its number from 1 on.
    unsigned block(uint8_t u8Range = CRangeViolation::SIGNAL_IN_RANGE)
    {
        CMeasAttr::SData attr{};
        attr.RangeViolation = u8Range;
        // The same samples serve as band input and as wideband Z signal. The block is taken in
        // before the results are sent, so an overload can go out with the block it occurred in.
        m_pFront->run(m_Z.data(), m_A.data(), m_Z.data(), attr);
        m_pFront->SendResultsToUI(attr);
        // Moves after the block has run, so a block that comes n blocks later sees a clock 10 x n
        // ms further on.
        m_Clock.advance(10);
        return ++m_u32Blocks;
    }
    // The block numbers at which a parameter went out, from the given block on.
    std::vector<unsigned> blocksOf(uint32_t u32Id, unsigned u32Blocks)
    {
        std::vector<unsigned> v;
        for (unsigned i = 0; i < u32Blocks; ++i)
        {
            // Emptied for each block, so that a hit belongs to this block alone. Messages kept
            // from before the call are lost.
            m_Sent.clear();
            const unsigned u32Block = block();
            if (!m_Sent.of(u32Id).empty())
                v.push_back(u32Block);
        }
        return v;
    }
    static std::vector<unsigned> gaps(const std::vector<unsigned>& v)
    {
        // Differences do not depend on the block at which an interval began. Fewer than two
        // entries give no gap.
        std::vector<unsigned> g;
        for (std::size_t i = 1; i < v.size(); ++i)
            g.push_back(v[i] - v[i - 1]);
        return g;
    }
    template <class THandler>
    static void dispatch(THandler& handler, CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        handler.handleParam(msg);
    }

    CMeasFunction::Enum m_eSavedFunction = CMeasFunction::SLM;
    CLogCapture m_Log;
    wbtest::CFakeContext m_Context;
    CRT60Clock m_Clock;
    CRT60Outputs m_Sent;
    std::unique_ptr<CCom_Spectrum> m_pBank;
    std::unique_ptr<CRT60_Spectrum> m_pFront;
    std::vector<float> m_Z, m_A;
    // Counts on through the whole test, so the numbers from successive blocksOf() calls continue
    // each other.
    unsigned m_u32Blocks = 0;
};

TEST_F(CRT60SpectrumTest, LiveRecordsCursorValuesAndOverloadFollowTheirIntervals)
{
    // 90 ms are 9 blocks, so 100 blocks hold 11 sends with 10 gaps between them.
    EXPECT_EQ(gaps(blocksOf(CParams::RT60_LEVEL_LIVE, 100)), std::vector<unsigned>(10, 9u));
    const std::vector<unsigned> cursor = blocksOf(CParams::RT60_LIVE_CURSOR_VALUE, 200);
    ASSERT_GE(cursor.size(), 4u);
    // 370 ms are 37 blocks, which gives five or six sends in 200 blocks; the 300 ms of the
    // overload are 30 blocks and give six or seven.
    EXPECT_EQ(gaps(cursor), std::vector<unsigned>(cursor.size() - 1, 37u));
    const std::vector<unsigned> overload = blocksOf(CParams::RT60_INPUT_OVERLOAD_INDICATION, 200);
    ASSERT_GE(overload.size(), 6u);
    EXPECT_EQ(gaps(overload), std::vector<unsigned>(overload.size() - 1, 30u));

    // The live record: 36 third octaves, ascending, with both wideband values.
    m_Sent.clear();
    // Nine blocks are exactly one live interval, so they hold one record wherever the interval
    // stands.
    for (int i = 0; i < 9; ++i)
        block();
    const auto live = m_Sent.of(CParams::RT60_LEVEL_LIVE);
    ASSERT_EQ(live.size(), 1u);
    const auto rec = live[0].record<CSpectrumResults::SData>();
    EXPECT_EQ(rec.NumValidBands, 36u);
    EXPECT_FALSE(std::isnan(rec.DataBar.Wb1));
    EXPECT_FALSE(std::isnan(rec.DataBar.Wb2));
    // 0x80000000 marks an undefined value. As a float it is minus zero, which compares equal to
    // 0.0f, so only the bits tell an undefined value from a real zero.
    EXPECT_EQ(std::bit_cast<uint32_t>(rec.DataDash.Band[0]), 0x80000000u) << "no dash spectrum";
}

TEST_F(CRT60SpectrumTest, AnOverloadShowsAtOnceAndClearsWithTheFirstRegularSendASecondLater)
{
    for (int i = 0; i < 45; ++i)
        block();
    m_Sent.clear();
    // The send checked next cannot wait for the 300 ms interval, since the list was emptied just
    // before this one block.
    const unsigned u32Overload = block(CRangeViolation::SIGNAL_OVERLOAD);
    auto sent = m_Sent.of(CParams::RT60_INPUT_OVERLOAD_INDICATION);
    ASSERT_EQ(sent.size(), 1u) << "in the same block";
    EXPECT_EQ(sent[0].low(), 1u);
    EXPECT_EQ(sent[0].u32Client, 0x00010000u);
    // The regular sends: 1 while less than 1000 ms have passed, then 0.
    for (int i = 0; i < 200; ++i)
    {
        m_Sent.clear();
        const unsigned u32Block = block();
        sent = m_Sent.of(CParams::RT60_INPUT_OVERLOAD_INDICATION);
        if (sent.empty())
            continue;
        // Each block is 10 ms on the clock. If a regular send comes 140 ms after the overload, the
        // next ones follow at 440, 740 and 1040 ms: the first three still show 1, the last shows
        // 0.
        const unsigned u32MsAfter = (u32Block - u32Overload) * 10;
        EXPECT_EQ(sent[0].low(), u32MsAfter < 1000 ? 1u : 0u) << u32MsAfter << " ms after the overload";
    }
}

TEST_F(CRT60SpectrumTest, AHiddenViewSendsNothingAndShowingItSendsTheMarkersNext)
{
    CStdMsg hide(CParams::RT60_LIVE_VISIBLE, MFCORE, 0u);
    DspRT60Visible.handleParam(hide);
    // Cleared so that the marker record expected at the end can come only from the request raised
    // by showing the view.
    SLMParam.m_bRT60LevelMarkerRequest = false;
    // The overload half way through covers the send that does not wait for an interval; it must
    // stay away too while the view is hidden.
    for (int i = 0; i < 100; ++i)
        block(i == 50 ? CRangeViolation::SIGNAL_OVERLOAD : CRangeViolation::SIGNAL_IN_RANGE);
    for (uint32_t u32Id : {CParams::RT60_LEVEL_LIVE, CParams::RT60_LIVE_CURSOR_VALUE,
                           CParams::RT60_INPUT_OVERLOAD_INDICATION, CParams::RT60_LEVEL_MARKER})
        EXPECT_TRUE(m_Sent.of(u32Id).empty()) << CParams::m_pi8ParamNameTable[u32Id];

    CStdMsg show(CParams::RT60_LIVE_VISIBLE, MFCORE, 1u);
    DspRT60Visible.handleParam(show);
    block();
    const auto markers = m_Sent.of(CParams::RT60_LEVEL_MARKER);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].record<CSpectrumTolerance::SData>().NumValidBands, 36u);
}

TEST_F(CRT60SpectrumTest, MoreThan36StatusesStore36)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSpectrumStatusData::SData));
    auto* pStatus = static_cast<CSpectrumStatusData::SData*>(h.dataptr());
    std::memset(pStatus, 0, sizeof(*pStatus));
    // Four more than the front end stores; the 40 entries filled below show where it cuts off.
    pStatus->NumValidBands = 40;
    for (unsigned b = 0; b < 40; ++b)
        pStatus->Status.Band[b] = 2;
    CStdMsg msg(CParams::RT60_LEVEL_RESULT_STATUS, POSTPROC, h);
    DspRT60LevelResultStatus.handleParam(msg);
    // The handler has taken what it needs, and the payload is still the test's to free.
    msg.freePayload();
    // The assertion is logged once and the run goes on with the first 36 statuses.
    EXPECT_EQ(m_Log.count("nBands <= m_MaxBands"), 1u);
    for (int i = 0; i < 9; ++i)
        block();
    const auto live = m_Sent.of(CParams::RT60_LEVEL_LIVE);
    ASSERT_FALSE(live.empty());
    const auto rec = live.back().record<CSpectrumResults::SData>();
    // Bands 36 to 39 were sent as 2 but read 0, because the output is cleared before the stored
    // statuses are copied into it.
    for (unsigned b = 0; b < 40; ++b)
        EXPECT_EQ(rec.TopStatus.Band[b], b < 36 ? 2u : 0u) << "band " << b;

    // Marks of another band count mark nothing.
    m_pBank->SetSpectrumResolution(Res::OCT_1_1, true);
    // The records of the third-octave bands must go, or back() could return one of them.
    m_Sent.clear();
    for (int i = 0; i < 9; ++i)
        block();
    const auto octave = m_Sent.of(CParams::RT60_LEVEL_LIVE).back().record<CSpectrumResults::SData>();
    EXPECT_EQ(octave.NumValidBands, 12u);
    // Band 3 was marked 2 among the 36 bands; with 12 bands the stored marks no longer fit and are
    // cleared.
    EXPECT_EQ(octave.TopStatus.Band[3], 0u);
}

// A negative-going impulse is as high a peak as its mirror image.
TEST_F(CRT60SpectrumTest, AnAWeightedBlockAndItsMirrorImageGiveTheSamePeak)
{
    for (unsigned i = 0; i < N; ++i)
        m_A[i] = 0.01f * std::sin(0.05f * static_cast<float>(i));
    // The sine reaches only 0.01, so 0.8 can come only from the magnitude of this sample; the
    // largest signed value would stay near 0.01.
    m_A[300] = -0.8f;
    block();
    const float f32Peak = m_pFront->GetLastPeak();
    for (float& f : m_A)
        f = -f;
    block();
    EXPECT_FLOAT_EQ(m_pFront->GetLastPeak(), f32Peak);
    EXPECT_FLOAT_EQ(f32Peak, 0.8f);
}

TEST_F(CRT60SpectrumTest, PauseKeepsTheBandsAStartAfterAStopClearsThemAndTakesItsTime)
{
    // Counts the inputs of one analyser band. The bands live in a global container, so the count
    // shows whether a start has cleared them.
    auto inputs = [] {
        return RT60BandsContainer.GetBand(3).GetRealtime().GetDecayDetection().GetCommonData().m_u64InputCounter;
    };
    // Stopping first makes the next call a start and not a resume, whatever state the analyser was
    // in.
    m_pFront->SetRT60StartStopState(CRT60::RT60_STOP);
    m_pFront->SetRT60StartStopState(CRT60::RT60_START, 1'700'000'000'123ULL);
    EXPECT_EQ(CRT60::m_StartTimestamp.load(), 1'700'000'000'123ULL);
    for (int i = 0; i < 20; ++i)
        block();
    const uint64_t u64Before = inputs();
    // Without any input counted, the comparison after the resume would hold even if the bands had
    // been cleared.
    ASSERT_GT(u64Before, 0u);
    m_pFront->SetRT60StartStopState(CRT60::RT60_PAUSE);
    // The time 5 is deliberately different: a resume must ignore it and keep the timestamp of the
    // original start.
    m_pFront->SetRT60StartStopState(CRT60::RT60_START, 5);
    EXPECT_GE(inputs(), u64Before) << "a resume keeps what the bands learned";
    EXPECT_EQ(CRT60::m_StartTimestamp.load(), 1'700'000'000'123ULL);
    m_pFront->SetRT60StartStopState(CRT60::RT60_STOP);
    m_pFront->SetRT60StartStopState(CRT60::RT60_START, 1'700'000'099'000ULL);
    // No block has run since the start, so the cleared counter is still 0.
    EXPECT_EQ(inputs(), 0u);
    EXPECT_EQ(CRT60::m_StartTimestamp.load(), 1'700'000'099'000ULL);
}

TEST_F(CRT60SpectrumTest, MinimumTriggerLevelReachesTheAnalyserAsAPeakVoltage)
{
    // 94 dB SPL at the default 20 mV/Pa: 20 µPa x 10^(94/20) x 0.02 V/Pa, as a sine's peak.
    const double dVolts = 20e-6 * std::pow(10.0, 94.0 / 20.0) * 0.02;
    // The level travels as the bits of a float in the message's 32-bit value, not as a number
    // converted to an integer.
    CStdMsg msg(CParams::RT60_MINIMUM_TRIGGER_LEVEL, MFCORE, std::bit_cast<uint32_t>(94.0f));
    DspRT60MinimumTriggerLevel.handleParam(msg);
    // 94 dB are about 1.002 Pa, which at 0.02 V/Pa makes 0.02005 V rms; times the square root of 2
    // the trigger level is about 0.02835 V.
    EXPECT_NEAR(RT60BandsContainer.GetTrigger().GetContext().m_f32TriggerLevel, dVolts * std::sqrt(2.0), 1e-6);
    // A new trigger level also asks for the markers to be sent again.
    EXPECT_TRUE(SLMParam.m_bRT60LevelMarkerRequest);
}

TEST_F(CRT60SpectrumTest, LevelMarkersHoldTheBaseAndTheOffsetInTheEvaluatedBandsOnly)
{
    // Asks for the markers and returns the one record that the next block sends.
    auto markerRecord = [this] {
        m_Sent.clear();
        SLMParam.m_bRT60LevelMarkerRequest = true;
        block();
        const auto sent = m_Sent.of(CParams::RT60_LEVEL_MARKER);
        // A fatal ASSERT_EQ needs a function returning void, so the lambda expects instead and
        // returns an empty record if nothing came.
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? CSpectrumTolerance::SData{} : sent[0].record<CSpectrumTolerance::SData>();
    };
    // Checks the whole row, including the entries past the valid bands, by bit pattern.
    auto allUndefined = [](const CSpectrumData::SData& row) {
        for (float f : row.Band)
            if (std::bit_cast<uint32_t>(f) != 0x80000000u)
                return false;
        return true;
    };
    // Before any marker is set, and without a guiding range: nothing to show.
    dispatch(DspRT60TGuide, CParams::RT60_T_GUIDE, CRT60TMeas::T20);
    auto rec = markerRecord();
    EXPECT_TRUE(allUndefined(rec.LowerLimit));
    EXPECT_TRUE(allUndefined(rec.UpperLimit));

    // Each analyser band's level as its decay detection sees it, in dBV.
    const int i32Bands = RT60BandsContainer.GetBandCount();
    ASSERT_EQ(i32Bands, 24);
    // Each band gets a level of its own, band 0 at -60 dBV and band 23 at -37 dBV, so that a
    // mix-up in the band order shows in the record.
    for (int k = 0; k <= i32Bands; ++k)
        RT60BandsContainer.GetBand(k).GetRealtime().GetDecayDetection().GetContext().EvalInfo().m_f32FilteredLevel =
            -60.0f + static_cast<float>(k);
    dispatch(DspRT60SetLevelMarkers, CParams::RT60_SET_LEVEL_MARKERS, 1);
    // The bands restart their background from the marker.
    const auto& info = RT60BandsContainer.GetBand(5).GetRealtime().GetDecayDetection().GetContext().EvalInfo();
    // Band 5 was put at -60 + 5 = -55 dBV, and its trigger threshold lies 24 dB above that.
    EXPECT_FLOAT_EQ(info.m_f32FloorLevel, -55.0f);
    EXPECT_FLOAT_EQ(info.m_f32TriggerThreshold, -31.0f);
    EXPECT_EQ(RT60BandsContainer.GetBand(5).GetRealtime().GetDecayDetection().GetCurrentStateKey(),
              CRT60DecayDetectionFSM::KEY_MEAS_FLOOR);
    rec = markerRecord();

    // dBV to dB SPL at 20 mV/Pa: + 20 lg(1 / 0.02) + 20 lg(1 / 20 µPa).
    const double dToSpl = -20.0 * std::log10(0.02) - 20.0 * std::log10(20e-6);
    const double dOffset = 35.0;  // T20's range ends at -25 dB; the marker sits 10 dB below
    EXPECT_EQ(rec.NumValidBands, 36u);
    for (unsigned row = 0; row < 36; ++row)
    {
        SCOPED_TRACE(row);
        // 10 kHz (analyser band 0) is display row 32, 50 Hz (band 23) row 9.
        const int k = 32 - static_cast<int>(row);
        // Rows 33 to 35 give a negative band and rows 0 to 8 give 24 or more. These 12 rows have
        // no analyser band and must stay undefined.
        if (k < 0 || k >= i32Bands)
        {
            EXPECT_EQ(std::bit_cast<uint32_t>(rec.LowerLimit.Band[row]), 0x80000000u);
            EXPECT_EQ(std::bit_cast<uint32_t>(rec.UpperLimit.Band[row]), 0x80000000u);
            continue;
        }
        const double dBase = -60.0 + k + dToSpl;
        EXPECT_NEAR(rec.LowerLimit.Band[row], dBase, 0.01);
        EXPECT_NEAR(rec.UpperLimit.Band[row], dBase + dOffset, 0.01);
    }
    EXPECT_TRUE(allUndefined(rec.MiddleLimit));

    // No guiding range: undefined again.
    dispatch(DspRT60TGuide, CParams::RT60_T_GUIDE, CRT60TMeas::OFF);
    // Only the guiding range has changed since the last record, so it alone makes the base levels
    // disappear.
    rec = markerRecord();
    EXPECT_TRUE(allUndefined(rec.LowerLimit));
}
}  // namespace
}  // namespace rt60_spectrum_test
