// The level meter's spectrum fed from the bank: interval spectra restart when
// read, a paused measurement stands still while its intervals go on, the
// spectrum record for the displays with its wideband bars and its
// sound-insulation records, the remote snapshot and answer, the spectral
// percentiles and capture, series positions and the measurement-chain check.

#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/ParamHandlers/SpectrumHandlerRefs.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "DSP/Spectrum/SLSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/RemoteStreaming.h"
#include "threads/MsgPayloadHeap.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace sl_spectrum_test
{

using namespace Qor_Engine;
using wbtest::CFakeContext;
using wbtest::isUndef;

namespace
{
// Stands in for the real outputs. Records of interest are copied by value and counted, so a test
// can look at the latest one long after its message is gone.
class CRecordingOutputs final : public CDspOutputs
{
public:
    void sendToAllClients(CStdMsg& msg) override
    {
        if (msg.getParam() == CParams::SLM_SPECTRUM_RESULT)
        {
            m_Last = *static_cast<const CSpectrumResults::SData*>(msg.hheapobj().dataptr());
            ++m_u32Records;
        }
        if (msg.getParam() == CParams::SI_B2_SPECTRUM_RESULTS)
        {
            m_LastB2 = *static_cast<const CSpectrumResults::SData*>(msg.hheapobj().dataptr());
            // Holds the number of spectrum records seen so far. If it still equals m_u32Records
            // later, no spectrum record has come after this one.
            m_u32B2Sent = m_u32Records;  // the spectrum record it followed
            ++m_u32B2Records;
        }
        // Done for all messages, recorded or not, because the receiver has to release the payload.
        // The copies above must come first.
        msg.freePayload();
    }
    void sendToCore(CStdMsg& msg) override
    {
        if (msg.getParam() == CParams::SLM_REM_SPECTRUM_RESULT)
        {
            m_Remote = *static_cast<const CRemSlmSpectrumResult::SData*>(msg.hheapobj().dataptr());
            ++m_u32Remote;
        }
        if (msg.getParam() == CParams::SLM_DSP_CIC_DATA)
        {
            // The two levels travel in the message's value words.
            EXPECT_FALSE(msg.hasPayload());
            msg.getValue64(&m_Cic);
            m_u32CicClient = msg.getClient();
            ++m_u32Cic;
        }
        msg.freePayload();
    }
    void sendToPostProc(CStdMsg& msg) override { msg.freePayload(); }
    void sendToSystemService(CStdMsg& msg) override { msg.freePayload(); }

    CSpectrumResults::SData m_Last{};
    unsigned m_u32Records = 0;
    CSpectrumResults::SData m_LastB2{};
    unsigned m_u32B2Records = 0;
    unsigned m_u32B2Sent = 0;
    CRemSlmSpectrumResult::SData m_Remote{};
    unsigned m_u32Remote = 0;
    CCicResult::SData m_Cic{};
    // Starts at a value other than 0, so a test expecting client 0 can't pass on a field that was
    // never written.
    uint32_t m_u32CicClient = 0xFFFFFFFF;
    unsigned m_u32Cic = 0;
};

class CSLSpectrumTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // 960 samples at the 96000 per second used for the test sine make 10 ms, the same step by
        // which run() moves the fake clock.
        CNSamples::SetNSamples(960);
        SLMParam.SetMeasFunction(CMeasFunction::SLM);
        SLMParam.m_eSpectrumSignalBar = CSlmSpectrumSignalSelect::LIVE;
        SLMParam.m_eSpectrumSignalDash = CSlmSpectrumSignalSelect::EQ;
        CSL_Wideband::SetContext(&m_Context);
        // The bank is built first because the spectrum is constructed on a reference to it;
        // TearDown() releases the two in the opposite order.
        m_Bank = std::make_unique<CCom_Spectrum>(DSP);
        m_Bank->SetOutputs(&m_Out);
        m_Bank->SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_3, true);
        m_Bank->SetSpectrumType(CSlmSpectrumFwtw::A_FAST, true);
        m_Spectrum = std::make_unique<CSL_Spectrum>(*m_Bank);
    }
    void TearDown() override
    {
        // SLMParam outlives the fixture. Left set, the flag would make later tests start with
        // display records switched on.
        SLMParam.m_bSpectrumVisible = false;
        m_Spectrum.reset();
        m_Bank.reset();
        // The context is a member of this fixture, so the static pointer to it must be cleared
        // before the fixture goes away.
        CSL_Wideband::SetContext(nullptr);
    }
    // Feeds nBlocks blocks of a sine with amplitude 1, whose mean square is 0.5, the level
    // expected in its band throughout these tests. A block is processed first, then offered for
    // output, and then the clock advances, so the output step sees the time at which the block was
    // run.
    void run(unsigned nBlocks, double f = 1000.0, CMeasAttr::SData attr = CMeasAttr::SData{0, 0, 1, 4})
    {
        std::vector<float> block(960);
        for (unsigned b = 0; b < nBlocks; ++b)
        {
            for (unsigned i = 0; i < 960; ++i)
                block[i] = static_cast<float>(std::sin(m_Phase + 2.0 * std::numbers::pi * f * i / 96000.0));
            // Carries the phase over to the next block and the next call, so the sine has no jump
            // at block edges that would spread energy into other bands. At 1000 Hz a block holds
            // 10 whole cycles, at 500 Hz it holds 5.
            m_Phase = std::fmod(m_Phase + 2.0 * std::numbers::pi * f * 0.01, 2.0 * std::numbers::pi);
            m_Spectrum->run(block.data(), attr);
            m_Spectrum->SendResultsToUI(attr);
            m_Context.m_u64NowMs += 10;
        }
    }

    CFakeContext m_Context;
    CRecordingOutputs m_Out;
    std::unique_ptr<CCom_Spectrum> m_Bank;
    std::unique_ptr<CSL_Spectrum> m_Spectrum;
    double m_Phase = 0.0;
};

// The bank puts the highest band first, the displays the lowest. With 36 bands, bank index 13 is
// display index 35 - 13 = 22, the index used for 1 kHz in the display and remote records.
constexpr unsigned BAND_1K = 13;  // bank order at third octave
}  // namespace

TEST_F(CSLSpectrumTest, IntervalMaximumRestartsWhenRead)
{
    // 1.2 s with the meter stopped lets the band filter and the time weighting settle, so the
    // running part starts from a steady level near 0.5.
    run(120);
    m_Context.m_u32State = WB_STATE_RUNNING;
    run(5);
    const float* pMax = m_Spectrum->GetBandArray(MEAS_TYPE_LOGGING, CSlmSpectrumSignalSelect::MAX);
    EXPECT_NEAR(pMax[BAND_1K], 0.5f, 0.01f);
    // The read above returned the finished interval and began a new one. With no block in between,
    // the new interval is empty and reads as undefined rather than as zero; a single block is
    // enough to give it a value again.
    pMax = m_Spectrum->GetBandArray(MEAS_TYPE_LOGGING, CSlmSpectrumSignalSelect::MAX);
    EXPECT_TRUE(isUndef(pMax[BAND_1K]));
    run(1);
    pMax = m_Spectrum->GetBandArray(MEAS_TYPE_LOGGING, CSlmSpectrumSignalSelect::MAX);
    EXPECT_FALSE(isUndef(pMax[BAND_1K]));
}

TEST_F(CSLSpectrumTest, PausedWholeMeasurementStandsStillWhileIntervalsAccumulate)
{
    run(50);
    m_Context.m_u32State = WB_STATE_RUNNING;
    run(20);
    // The value is copied out, not the pointer kept, because the array behind it may change with
    // later blocks.
    const float f32Eq0 = m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ)[BAND_1K];
    const float f32E0 = m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EXPOSURE)[BAND_1K];
    m_Spectrum->GetBandArray(MEAS_TYPE_REMOTE, CSlmSpectrumSignalSelect::EQ);  // restart the interval
    m_Context.m_u32State = WB_STATE_PAUSED;
    // Changing the frequency makes the two paths tell apart: a block leaking into the paused
    // measurement would pull its 1 kHz level down, while the interval has to show the new tone.
    run(60, 500.0);
    // Exact equality is intended, since a paused measurement must not take in even one block.
    EXPECT_EQ(m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ)[BAND_1K], f32Eq0);
    EXPECT_EQ(m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EXPOSURE)[BAND_1K], f32E0);
    // The interval took only the 500 Hz blocks (and the band's decay).
    const float* pInterval = m_Spectrum->GetBandArray(MEAS_TYPE_REMOTE, CSlmSpectrumSignalSelect::EQ);
    // Two percent of about 0.5 is 0.01, which leaves room for the decay of the 1 kHz band but not
    // for a share of the earlier tone. 500 Hz lies three third-octave bands lower, hence at a bank
    // index three higher.
    EXPECT_LT(pInterval[BAND_1K], 0.02f * f32Eq0);
    EXPECT_NEAR(pInterval[BAND_1K + 3], 0.5f, 0.05f);  // 500 Hz
}

TEST_F(CSLSpectrumTest, DisplayRecordCarriesTheBandsInDisplayOrderEveryThirtyMilliseconds)
{
    SLMParam.m_bSpectrumVisible = true;
    run(60);
    // 60 blocks of 10 ms are 600 ms, and one record per 30 ms gives 20.
    EXPECT_EQ(m_Out.m_u32Records, 20u);
    EXPECT_EQ(m_Out.m_Last.NumValidBands, 36u);
    // 1 kHz is display band 22; the bar is the live level in the spectrum
    // unit, 3 dB below the sine's peak level.
    const float f32Live = m_Out.m_Last.DataBar.Band[22];
    EXPECT_GT(f32Live, m_Out.m_Last.DataBar.Band[21] + 20.0f);
    EXPECT_GT(f32Live, m_Out.m_Last.DataBar.Band[23] + 20.0f);
    // Valid bands are 0 to 35, so index 36 is the first unused one and has to be undefined. The
    // line is undefined from band 0 on, as SetUp() chooses signals just for bar and dash.
    EXPECT_TRUE(isUndef(m_Out.m_Last.DataBar.Band[36]));
    EXPECT_TRUE(isUndef(m_Out.m_Last.DataLine.Band[0]));
    SLMParam.m_bSpectrumVisible = false;
    run(10);
    EXPECT_EQ(m_Out.m_u32Records, 20u);
}

// An overloaded block of a running measurement stays in the integrated
// spectra: their records keep the overload until the next measurement
// starts, while the live spectrum shows each block's own range.
TEST_F(CSLSpectrumTest, IntegratedSpectraKeepAnOverloadUntilTheMeasurementRestarts)
{
    using S = CSlmSpectrumSignalSelect;
    struct SCase
    {
        S::Enum eBar, eDash;
        uint32_t u32RangeAfter;  // once the overload has passed
    };
    // The record's range covers both signals shown. Live alone returns to 0, but live with EQ as
    // the dash stays at 2, because one integrated spectrum on display is enough to keep the
    // overload.
    const SCase kaCases[] = {
        {S::LIVE, S::OFF, 0}, {S::EQ, S::OFF, 2}, {S::MAX, S::OFF, 2}, {S::EXPOSURE, S::OFF, 2},
        {S::LIVE, S::EQ, 2},  {S::OFF, S::MAX, 2},
    };
    const CMeasAttr::SData kOverload{2, 0, 1, 4};
    SLMParam.m_bSpectrumVisible = true;
    run(120);
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "bar " << c.eBar << " dash " << c.eDash);
        SLMParam.m_eSpectrumSignalBar = c.eBar;
        SLMParam.m_eSpectrumSignalDash = c.eDash;
        // Clears what the previous case left in the integrated spectra. Without it the check for 0
        // below would fail from the second case on.
        CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);  // a measurement start
        m_Context.m_u32State = WB_STATE_RUNNING;
        run(30);
        EXPECT_EQ(m_Out.m_Last.RangeViolation, 0u);
        // Three blocks span one record period, so one record falls within them wherever the 30 ms
        // cycle happens to stand. The same holds for the other runs of three: the last record then
        // belongs to the phase being checked.
        run(3, 1000.0, kOverload);
        EXPECT_EQ(m_Out.m_Last.RangeViolation, 2u);
        run(3);
        EXPECT_EQ(m_Out.m_Last.RangeViolation, c.u32RangeAfter);
        // Two seconds of clean blocks show that the overload does not fade out with time.
        run(200);
        EXPECT_EQ(m_Out.m_Last.RangeViolation, c.u32RangeAfter);
        // A stopped meter keeps it; the next start clears it.
        m_Context.m_u32State = WB_STATE_STOPPED;
        run(3);
        EXPECT_EQ(m_Out.m_Last.RangeViolation, c.u32RangeAfter);
        CBandAndReset::ResetObjects(CBandAndReset::RST_ALL);
        run(3);
        EXPECT_EQ(m_Out.m_Last.RangeViolation, 0u);
    }
    // An overload while no measurement runs goes into no integrated spectrum.
    SLMParam.m_eSpectrumSignalBar = S::EQ;
    run(3, 1000.0, kOverload);
    run(3);
    EXPECT_EQ(m_Out.m_Last.RangeViolation, 0u);
    // These are global settings changed by the loop, so they go back to what SetUp() chose.
    SLMParam.m_eSpectrumSignalBar = S::LIVE;
    SLMParam.m_eSpectrumSignalDash = S::EQ;
}

TEST_F(CSLSpectrumTest, SnapshotKeepsTheBandCountItWasTakenWith)
{
    run(120);
    // The argument is the overload state to store with the snapshot. It reads back as true
    // although the blocks themselves ran without a range violation.
    m_Spectrum->RemoteDoMeasurementSnapshot(true);
    EXPECT_EQ(m_Spectrum->GetSnapshotBandCount(), 36u);
    EXPECT_TRUE(m_Spectrum->GetLastSnapshotOverload());
    EXPECT_NEAR(m_Spectrum->GetSnapshot(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::LIVE)[BAND_1K], 0.5f, 0.02f);
    // After the change the bank has a new band count, but the snapshot's values still belong to 36
    // bands. A reader has to use the stored count, not the bank's.
    m_Bank->SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_1, false);
    EXPECT_NE(m_Spectrum->GetSnapshotBandCount(), m_Bank->GetNumBands());
}

namespace
{
// Converts to whatever unit is selected at the moment, so the expected values follow the setting.
// The argument is taken by value because the conversion overwrites it, and the caller's level must
// stay a mean square.
float inSpectrumUnit(float f32MeanSquare)
{
    DSPUnit.convertValueInplace(CParams::UNITS_LEVEL_SLM_SPECTRUM, &f32MeanSquare);
    return f32MeanSquare;
}

// The spectrum with the wideband levels beside it, as the level engine runs them.
class CSLSpectrumWithWidebandTest : public CSLSpectrumTest
{
protected:
    // The base fixture comes first, as it sets the static wideband context. Teardown runs the
    // other way round, so the wideband object is gone before that context is cleared.
    void SetUp() override
    {
        CSLSpectrumTest::SetUp();
        m_Wideband = std::make_unique<CSL_WbACZ>(DSP);
    }
    void TearDown() override
    {
        m_Wideband.reset();
        CSLSpectrumTest::TearDown();
    }
    // Blocks until the next spectrum record has gone out.
    void runToRecord()
    {
        // Needs m_bSpectrumVisible to be set beforehand: without records the counter never moves
        // and the loop does not end.
        const unsigned u32Before = m_Out.m_u32Records;
        std::vector<float> block(960);
        while (m_Out.m_u32Records == u32Before)
        {
            for (unsigned i = 0; i < 960; ++i)
                block[i] = static_cast<float>(std::sin(m_Phase + 2.0 * std::numbers::pi * 1000.0 * i / 96000.0));
            m_Phase = std::fmod(m_Phase + 2.0 * std::numbers::pi * 10.0, 2.0 * std::numbers::pi);
            m_Spectrum->run(block.data(), CMeasAttr::SData{0, 0, 1, 4});
            // Runs between the spectrum and the sending, so the levels put into the record already
            // include this block. The loop stops right after the record, leaving those levels
            // unchanged for the test to compare exactly.
            m_Wideband->Run(block.data(), block.data(), block.data(), CMeasAttr::SData{0, 0, 1, 4});
            m_Spectrum->SendResultsToUI(CMeasAttr::SData{0, 0, 1, 4});
            m_Context.m_u64NowMs += 10;
        }
    }
    std::unique_ptr<CSL_WbACZ> m_Wideband;
};
}  // namespace

TEST_F(CSLSpectrumWithWidebandTest, WidebandBarsCarryTheAAndZValuesOfTheBarAndDashSignals)
{
    SLMParam.m_bSpectrumVisible = true;
    m_Context.m_u32State = WB_STATE_RUNNING;
    // Ten records take about 300 ms of running measurement, which gives the equivalent level for
    // the dash something to integrate.
    for (int i = 0; i < 10; ++i)
        runToRecord();
    const CSpectrumResults::SData& rec = m_Out.m_Last;
    // Bar "live" with the fast spectrum: the FAST live levels; dash "eq": the
    // equivalent levels of the measurement.
    EXPECT_EQ(rec.DataBar.Wb1, inSpectrumUnit(*m_Wideband->getA().getLiveCopy(FAST)));
    EXPECT_EQ(rec.DataBar.Wb2, inSpectrumUnit(*m_Wideband->getZ().getLiveCopy(FAST)));
    EXPECT_EQ(rec.DataDash.Wb1, inSpectrumUnit(m_Wideband->getA().m_aLeq[0].getLeq(false)[0]));
    EXPECT_EQ(rec.DataDash.Wb2, inSpectrumUnit(m_Wideband->getZ().m_aLeq[0].getLeq(false)[0]));
    EXPECT_TRUE(isUndef(rec.DataLine.Wb1));

    // The slow spectrum shows the SLOW levels; inst has no wideband value.
    m_Bank->SetSpectrumType(CSlmSpectrumFwtw::A_SLOW, false);
    SLMParam.m_eSpectrumSignalDash = CSlmSpectrumSignalSelect::INST;
    runToRecord();
    EXPECT_EQ(m_Out.m_Last.DataBar.Wb1, inSpectrumUnit(*m_Wideband->getA().getLiveCopy(SLOW)));
    EXPECT_TRUE(isUndef(m_Out.m_Last.DataDash.Wb1));
    EXPECT_TRUE(isUndef(m_Out.m_Last.DataDash.Wb2));
}

TEST_F(CSLSpectrumWithWidebandTest, SoundInsulationShowsTheSeriesAverageWithLiveBarsAndFollowsWithTheB2Record)
{
    SLMParam.m_bSpectrumVisible = true;
    SLMParam.m_eSpectrumSignalBar = CSlmSpectrumSignalSelect::EQ;
    m_Context.m_u32State = WB_STATE_RUNNING;
    for (int i = 0; i < 12; ++i)
        runToRecord();
    // The running measurement has to be added to the series first, otherwise there would be no
    // average for the sound-insulation record to show.
    m_Spectrum->MSAvgAddPositionToCumulated();
    SIIndication.m_u32Word = 1;
    CSiSpectrumData::SData b2{};
    // Everything is marked undefined before band 22 alone gets a level. This lets the test check
    // both a band with a value and a neighbour without one.
    CUndefFloat::fill(b2.Spectrum.Band, CSpectrumData::BANDS_N);
    b2.Spectrum.Wb1 = b2.Spectrum.Wb2 = CUndefFloat::VALUE;
    b2.Spectrum.Band[22] = 40.0f;
    b2.Valid = 1;
    b2.NumOfAverages = 1;
    m_Spectrum->SetB2(&b2);
    runToRecord();
    // Switched off as soon as the record is out; the record was copied, so the checks below are
    // not affected.
    SIIndication.m_u32Word = 0;

    const CSpectrumResults::SData& rec = m_Out.m_Last;
    unsigned n = 0;
    float af32Avg[144];
    // Reads the average through its special position index, in display order and unit, so it
    // compares directly with the bar. The bar signal is EQ, yet the wideband value beside it is
    // the live FAST level.
    m_Spectrum->GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32Avg, &n,
                                   CSL_Spectrum::AVERAGE_POSITION);
    EXPECT_EQ(rec.DataBar.Band[22], af32Avg[22]);
    EXPECT_EQ(rec.DataBar.Wb1, inSpectrumUnit(*m_Wideband->getA().getLiveCopy(FAST)));
    EXPECT_TRUE(isUndef(rec.DataDash.Wb1));
    EXPECT_TRUE(isUndef(rec.DataDash.Wb2));

    // The background-noise record right after the spectrum record: B2 and
    // B2 plus the two distances (6 and 10 dB for ISO 16283).
    ASSERT_EQ(m_Out.m_u32B2Records, 1u);
    EXPECT_EQ(m_Out.m_u32B2Sent, m_Out.m_u32Records);
    EXPECT_EQ(m_Out.m_LastB2.NumValidBands, 36u);
    EXPECT_EQ(m_Out.m_LastB2.DataBar.Band[22], 40.0f);
    // The distances are added in dB to the 40 of band 22: 40 + 6 = 46 for the dash and 40 + 10 =
    // 50 for the line. Band 21 has no level, and undefined must stay undefined instead of becoming
    // undefined plus 6.
    EXPECT_EQ(m_Out.m_LastB2.DataDash.Band[22], 46.0f);
    EXPECT_EQ(m_Out.m_LastB2.DataLine.Band[22], 50.0f);
    EXPECT_TRUE(isUndef(m_Out.m_LastB2.DataDash.Band[21]));

    // Unchanged B2 is not sent again until a display asks for it.
    SIIndication.m_u32Word = 1;
    runToRecord();
    EXPECT_EQ(m_Out.m_u32B2Records, 1u);
    m_Spectrum->RequestB2Update();
    runToRecord();
    // The second record after the request shows that it is served once: the count goes from 1 to 2
    // and not to 3.
    runToRecord();
    EXPECT_EQ(m_Out.m_u32B2Records, 2u);
    SIIndication.m_u32Word = 0;
}

TEST_F(CSLSpectrumTest, RemoteAnswerComesFromTheSnapshotOrSaysNothingAfterAResolutionChange)
{
    m_Context.m_u32State = WB_STATE_RUNNING;
    run(120);
    m_Spectrum->RemoteDoMeasurementSnapshot(true);
    // Expected values are taken from the snapshot and not from the live arrays, since the answers
    // sent below have to come from the same frozen data.
    const float f32Live = m_Spectrum->GetSnapshot(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::LIVE)[BAND_1K];
    const float f32Eq2 = m_Spectrum->GetSnapshot(MEAS_TYPE_REMOTE, CSlmSpectrumSignalSelect::EQ)[BAND_1K];
    m_Spectrum->SendResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::LIVE);
    ASSERT_EQ(m_Out.m_u32Remote, 1u);
    EXPECT_EQ(m_Out.m_Remote.NumOfBands, 36u);
    EXPECT_EQ(m_Out.m_Remote.Values[22], inSpectrumUnit(f32Live));  // 1 kHz in display order
    EXPECT_EQ(m_Out.m_Remote.SignalSelect, static_cast<uint32_t>(CSlmSpectrumSignalSelect::LIVE));
    EXPECT_EQ(m_Out.m_Remote.Unit, static_cast<uint32_t>(DSPUnit.GetCurrentUnit(CParams::UNITS_LEVEL_SLM_SPECTRUM)));
    // This 2 stems from the overload passed to the snapshot; the blocks ran with a range violation
    // of 0.
    EXPECT_EQ(m_Out.m_Remote.Attr.RangeViolation, 2u);
    EXPECT_EQ(m_Out.m_Remote.Attr.State, 1u);
    EXPECT_EQ(m_Out.m_Remote.Attr.UnitScale, 4u);
    m_Spectrum->SendResultsToRemote(MEAS_TYPE_REMOTE, CSlmSpectrumSignalSelect::EQ);
    EXPECT_EQ(m_Out.m_Remote.Values[22], inSpectrumUnit(f32Eq2));

    m_Bank->SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_1, false);
    // The snapshot still holds 36 third-octave bands while the bank now works in octaves. An
    // answer is still sent, but with a count of 0, undefined values out to index 131 and state 0,
    // so old bands can't be taken for new ones.
    m_Spectrum->SendResultsToRemote(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::LIVE);
    EXPECT_EQ(m_Out.m_Remote.NumOfBands, 0u);
    EXPECT_TRUE(isUndef(m_Out.m_Remote.Values[0]));
    EXPECT_TRUE(isUndef(m_Out.m_Remote.Values[131]));
    EXPECT_EQ(m_Out.m_Remote.Attr.State, 0u);
}

TEST_F(CSLSpectrumTest, PercentilesCountOnlyWhileRunningAndCaptureLoadsAndClears)
{
    run(120);
    const float* pP50 = m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::PERCENTILE_4);
    EXPECT_TRUE(isUndef(pP50[BAND_1K]));  // nothing counted while stopped
    m_Context.m_u32State = WB_STATE_RUNNING;
    run(100);
    // Each percentile is the lower edge of its 1 dB class: within 1 dB below
    // the band level of the sine (mean square 0.5).
    for (auto eSignal : {CSlmSpectrumSignalSelect::PERCENTILE_1, CSlmSpectrumSignalSelect::PERCENTILE_7})
    {
        const float f32P = m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, eSignal)[BAND_1K];
        ASSERT_FALSE(isUndef(f32P)) << eSignal;
        // Distance in dB from the sine's mean square. With class edges 1 dB apart it must lie
        // above -1 and at most 0: a reading of -0.4 passes, +0.1 does not. The tone is steady, so
        // a low and a high percentile fall into the same window.
        const double d = 10.0 * std::log10(f32P / 0.5);
        EXPECT_LE(d, 0.0) << eSignal;
        EXPECT_GT(d, -1.0) << eSignal;
    }

    float af32Display[36];
    for (unsigned i = 0; i < 36; ++i)
        af32Display[i] = static_cast<float>(i + 1);
    m_Spectrum->SetSpectrumResults(af32Display, CSlmSpectrumSignalSelect::CAPTURE, 0);
    const float* pCapture = m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::CAPTURE);
    EXPECT_EQ(pCapture[0], 36.0f);  // the highest band first
    EXPECT_EQ(pCapture[35], 1.0f);
    // A loaded capture belongs to one measurement, so the reset at a measurement start has to make
    // it undefined again.
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
    EXPECT_TRUE(isUndef(m_Spectrum->GetBandArray(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::CAPTURE)[0]));
}

namespace
{
// One request to the chain check: the conditions it is made under, whether a report is expected,
// and which of its two levels should then be defined.
struct SCicCase
{
    const char* pszName;
    CCicValueRequest::Enum eRequest;
    CTwelfthSpectrumOctRes::Enum eRes;
    uint32_t u32State;
    bool bAnswered;
    bool bLevel1;  // 31.5 Hz
    bool bLevel2;  // 1 kHz
};
// A report is expected just with third-octave resolution and a stopped meter. The last three rows
// break one of these conditions at a time and keep the request the same as in the first row.
const SCicCase kaCic[] = {
    {"both", CCicValueRequest::AT_START, CTwelfthSpectrumOctRes::OCT_1_3, WB_STATE_STOPPED, true, true, true},
    {"31.5 Hz only", CCicValueRequest::AFTER_FIRST_SWITCH, CTwelfthSpectrumOctRes::OCT_1_3, WB_STATE_STOPPED, true,
     true, false},
    {"1 kHz only", CCicValueRequest::AFTER_SECOND_SWITCH, CTwelfthSpectrumOctRes::OCT_1_3, WB_STATE_STOPPED, true,
     false, true},
    {"octave", CCicValueRequest::AT_START, CTwelfthSpectrumOctRes::OCT_1_1, WB_STATE_STOPPED, false, false, false},
    {"measuring", CCicValueRequest::AT_START, CTwelfthSpectrumOctRes::OCT_1_3, WB_STATE_RUNNING, false, false, false},
    {"paused", CCicValueRequest::AT_START, CTwelfthSpectrumOctRes::OCT_1_3, WB_STATE_PAUSED, false, false, false},
};
}  // namespace

TEST_F(CSLSpectrumTest, ChainCheckCapturesTheThirdOctaveLevelsOverThreeSecondsAfterOne)
{
    for (const SCicCase& c : kaCic)
    {
        SCOPED_TRACE(c.pszName);
        m_Bank->SetSpectrumResolution(c.eRes, false);
        m_Context.m_u32State = c.u32State;
        run(200);
        // The counter keeps growing over the cases, so the checks compare against its value before
        // the request.
        const unsigned u32Before = m_Out.m_u32Cic;
        m_Spectrum->SetCICCoreEvent(COnCoreCICStatEvent::START, c.eRequest);
        // The block that takes the request up, then 1 s + 3 s + two blocks
        // (the start of the integration and the report).
        run(402);
        EXPECT_EQ(m_Out.m_u32Cic, u32Before);
        run(1);
        // Holds for refused requests as well: they are dropped, not left pending, so the next case
        // starts with nothing waiting.
        EXPECT_FALSE(m_Spectrum->GetCIC().IsRequestPending());
        if (!c.bAnswered)
        {
            EXPECT_EQ(m_Out.m_u32Cic, u32Before);
            continue;
        }
        ASSERT_EQ(m_Out.m_u32Cic, u32Before + 1);
        EXPECT_EQ(m_Out.m_u32CicClient, 0u);
        // A level that was not asked for is still in the report, but undefined.
        EXPECT_EQ(isUndef(m_Out.m_Cic.Level1), !c.bLevel1);
        EXPECT_EQ(isUndef(m_Out.m_Cic.Level2), !c.bLevel2);
        if (c.bLevel2)
        {
            float f32Expected = 0.5f;  // the sine's mean square
            DSPUnit.convertValueInplace(CParams::UNITS_LEVEL_SLM, &f32Expected);
            EXPECT_NEAR(m_Out.m_Cic.Level2, f32Expected, 0.1f);
        }
        if (c.bLevel1 && c.bLevel2)
        {
            // The 1 kHz sine puts next to nothing into the 31.5 Hz band, so a gap of more than 40
            // dB shows that the two levels were not swapped or read from the same band.
            EXPECT_LT(m_Out.m_Cic.Level1, m_Out.m_Cic.Level2 - 40.0f);
        }
    }
    m_Context.m_u32State = WB_STATE_STOPPED;
}

TEST_F(CSLSpectrumTest, ASecondChainCheckRequestWaitsForTheFirstReport)
{
    run(200);
    m_Spectrum->SetCICCoreEvent(COnCoreCICStatEvent::START, CCicValueRequest::AT_START);
    run(100);
    m_Spectrum->SetCICCoreEvent(COnCoreCICStatEvent::START, CCicValueRequest::AFTER_SECOND_SWITCH);
    // 100 + 305 = 405 blocks are just past the 403 the first request needs. The second one, made
    // after 100 blocks, must neither restart that run nor change the levels it reports.
    run(305);
    ASSERT_EQ(m_Out.m_u32Cic, 1u);
    EXPECT_FALSE(isUndef(m_Out.m_Cic.Level1));  // the first request's values
    // The second request begins its own full run after the first report, so another 405 blocks are
    // enough for it. It asks for 1 kHz alone, which leaves Level1 undefined.
    run(405);
    ASSERT_EQ(m_Out.m_u32Cic, 2u);
    EXPECT_TRUE(isUndef(m_Out.m_Cic.Level1));
}

// A request during a measurement is refused at once rather than answered
// whenever the measurement ends; the next request after it is served.
TEST_F(CSLSpectrumTest, AChainCheckRequestDuringAMeasurementGetsNoLateAnswer)
{
    run(200);
    m_Context.m_u32State = WB_STATE_RUNNING;
    m_Spectrum->SetCICCoreEvent(COnCoreCICStatEvent::START, CCicValueRequest::AT_START);
    // The request is taken up by a block, so some must run while the meter is still measuring;
    // that is where it gets refused.
    run(10);
    m_Context.m_u32State = WB_STATE_STOPPED;
    // Longer than the 403 blocks of a complete check, so a request merely postponed would have
    // reported by now.
    run(500);
    EXPECT_EQ(m_Out.m_u32Cic, 0u);
    m_Spectrum->SetCICCoreEvent(COnCoreCICStatEvent::START, CCicValueRequest::AT_START);
    run(405);
    EXPECT_EQ(m_Out.m_u32Cic, 1u);
}

TEST_F(CSLSpectrumTest, SeriesPositionsKeepTheirSpectraAndLoadBackFromAResultRecord)
{
    run(120);  // settled before the measurement: its Leq stays put
    m_Context.m_u32State = WB_STATE_RUNNING;
    run(150);
    unsigned n = 0;
    float af32Now[144], af32Stored[144];
    // Without a position argument this reads the running measurement; the call with 1 further down
    // reads the stored copy. Both are in display order.
    m_Spectrum->GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32Now, &n);
    m_Spectrum->CopyActPositionResultsToMS(1, SPositionParam{1700000000000ull, 1500, true});
    m_Spectrum->GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32Stored, &n, 1);
    // The arrays have room for 144 values, but just the first 36 are compared, the number of bands
    // at this resolution.
    EXPECT_EQ(std::vector<float>(af32Stored, af32Stored + 36), std::vector<float>(af32Now, af32Now + 36));
    const CSL_MSSpectrum::SRecord* pRec = m_Spectrum->GetMSStore().GetRecord(1);
    EXPECT_EQ(pRec->Header.u64StartTime, 1700000000000ull);
    EXPECT_EQ(pRec->Header.u32NumValidBands, 36u);
    EXPECT_EQ(pRec->Header.u8Flag, 1u);

    // The series average of one position: the Leq rounded to tenths of a dB.
    m_Spectrum->MSAvgAddPositionToCumulated();
    float af32Avg[144];
    m_Spectrum->GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32Avg, &n,
                                   CSL_Spectrum::AVERAGE_POSITION);
    // Rounding to 0.1 dB moves a level by at most 0.05, for example 90.97 to 91.0 by 0.03. The
    // extra 0.001 covers float error.
    EXPECT_NEAR(af32Avg[22], af32Now[22], 0.051f);

    // A result record read back into another position gives the same spectra.
    auto pRecord = std::make_unique<CSlmResultSpectrumData::SData>();
    m_Spectrum->GetAllSpectrumResults(MEAS_TYPE_MEASUREMENT, false, pRecord.get(), 0);
    EXPECT_EQ(pRecord->NumValidBands, 36u);
    // The record's levels are in the display unit, so the loader is told which unit that is in
    // order to convert them back.
    const CUnits::Enum eUnit = DSPUnit.GetCurrentUnit(CParams::UNITS_LEVEL_SLM_SPECTRUM);
    m_Spectrum->SetMSPositionParam(SPositionParam{0, 0, false}, 2);
    ASSERT_TRUE(m_Spectrum->SetAllSpectrumResults(pRecord.get(), eUnit, 2));
    for (auto eSignal : {CSlmSpectrumSignalSelect::EQ, CSlmSpectrumSignalSelect::MAX,
                         CSlmSpectrumSignalSelect::PERCENTILE_4})
    {
        m_Spectrum->GetSpectrumResults(MEAS_TYPE_MEASUREMENT, eSignal, af32Stored, &n, 2);
        // Not exact, because the levels went through the unit conversion in both directions. Bands
        // 22 and 0 together would also reveal a wrong band order.
        EXPECT_NEAR(af32Stored[22], pRecord->Spectra[eSignal].Band[22], 0.001f) << eSignal;
        EXPECT_NEAR(af32Stored[0], pRecord->Spectra[eSignal].Band[0], 0.001f) << eSignal;
    }
    // Measured at another resolution: nothing is loaded.
    pRecord->NumValidBands = 12;
    // A recognizable level is planted so that a partial load would show: position 2 must be
    // untouched after the refusal, not just reported as failed.
    pRecord->Spectra[CSlmSpectrumSignalSelect::EQ].Band[22] = 10.0f;
    EXPECT_FALSE(m_Spectrum->SetAllSpectrumResults(pRecord.get(), eUnit, 2));
    m_Spectrum->GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32Stored, &n, 2);
    EXPECT_NE(af32Stored[22], 10.0f);
}

TEST_F(CSLSpectrumTest, TheHandlersReachTheSpectrumWhileItExists)
{
    // The getters return the addresses of the objects SetUp() built, without the test having
    // registered them: construction makes them known and destruction sets the references back to
    // null.
    EXPECT_EQ(GetSLSpectrumRefOfSLMParamHandler(), m_Spectrum.get());
    EXPECT_EQ(GetCOMSpectrumRefOfSLMParamHandler(), m_Bank.get());
    EXPECT_EQ(GetCOMSpectrumRefOfRT60ParamHandler(), m_Bank.get());
    EXPECT_TRUE(IsSpectrumParentValid());
    m_Spectrum.reset();
    EXPECT_EQ(GetSLSpectrumRefOfSLMParamHandler(), nullptr);
    // Already false while the bank still exists, so this validity depends on the spectrum. The
    // bank's own references end with the bank.
    EXPECT_FALSE(IsSpectrumParentValid());
    m_Bank.reset();
    EXPECT_EQ(GetCOMSpectrumRefOfSLMParamHandler(), nullptr);
    EXPECT_EQ(GetCOMSpectrumRefOfRT60ParamHandler(), nullptr);
}
}  // namespace sl_spectrum_test
