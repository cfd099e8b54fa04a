// The records the level meter leaves behind, through the real level engine
// and its run-state control: logging lines of each interval and the final
// line, the level-versus-time chart, and the result records of a
// measurement series, stored, averaged and loaded back.
//
// The input: a 1 kHz tone of 94.0 dB SPL at the default sensitivity of
// 0.02 V/Pa is 0.0200475 V RMS, 0.0283514 V peak; A-weighting is 0 dB at
// 1 kHz.

#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/SL.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Series/MSStateCtrl.h"
#include "DSP/Time/TimeControl.h"
#include "LogCapture.h"
#include "Payloads/SlmResults.h"
#include "Payloads/UiPopupChartMarker.h"
#include "threads/MsgPayloadHeap.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace report_and_logging_test
{
namespace
{
using namespace Qor_Engine;

constexpr double TONE_PEAK_V = 0.0283514;

class CClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return m_u64Mono; }
    uint64_t epochMs() override { return 1700000000000ull + m_u64Mono; }
    uint64_t m_u64Mono = 5000000;
};

class CNoSetup final : public CDspSetupGate
{
public:
    bool isSetupPending() const override { return false; }
};

struct SRecord
{
    CParams::Enum eId;
    uint32_t u32Client;
    std::vector<uint8_t> bytes;
    uint32_t u32Value;
};

// Keeps a copy of every message: payloads as bytes.
class CKeepAll final : public CWidebandOutput, public CDspMsgSink
{
public:
    void sendToAllClients(CStdMsg& msg) override { keep(msg, m_aDisplays); }
    void sendToCore(CStdMsg& msg) override { keep(msg, m_aCore); }
    void send(CStdMsg& msg) override { keep(msg, m_aCore); }

    std::vector<SRecord> of(const std::vector<SRecord>& v, CParams::Enum eId) const
    {
        std::vector<SRecord> out;
        for (const SRecord& r : v)
            if (r.eId == eId)
                out.push_back(r);
        return out;
    }
    template <class TRecord>
    static const TRecord& as(const SRecord& r)
    {
        return *reinterpret_cast<const TRecord*>(r.bytes.data());
    }

    std::vector<SRecord> m_aDisplays, m_aCore;

private:
    static void keep(CStdMsg& msg, std::vector<SRecord>& v)
    {
        SRecord r{msg.getParam(), msg.getClient(), {}, msg.getUInt()};
        if (msg.hasPayload() && msg.hheapobj().dataptr() != nullptr)
        {
            const auto* p = static_cast<const uint8_t*>(msg.hheapobj().dataptr());
            r.bytes.assign(p, p + msg.hheapobj().getAllocatedSize());
        }
        msg.freePayload();
        v.push_back(std::move(r));
    }
};

class CRecordsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CNSamples::SetNSamples(CNSamples::MAX_NSAMPLES);
        SLMParam.SetMeasFunction(CMeasFunction::SLM);
        m_u32SavedLogging = SLMParam.m_u32LoggingOn;
        DSPSLMRunState.setSink(m_Out);
        DSPSLMRunState.setClock(m_Clock);
        DSPSLMRunState.Reset();
        DSPSlmMSStateCtrl.setSink(m_Out);
        TimeControl.getRecording().SetIntervalMs(1000.0f);
        m_pEngine = std::make_unique<CSL>(DSP, SSLLinks{&m_Out, &m_NoSetup, &m_Clock});
        CBackErase::Init();
        const CSlmLevelType::Enum aeSelected[] = {CSlmLevelType::LAEQ, CSlmLevelType::LAFMAX};
        m_pEngine->SetRecordingWBSignalSelection(2, const_cast<CSlmLevelType::Enum*>(aeSelected));
        m_pEngine->SetXTChartUIUpdateRate();
        SLMParam.m_u32LoggingOn = 1;
    }
    void TearDown() override
    {
        m_pEngine.reset();
        DSPSLMRunState.Reset();
        DSPSLMRunState.setSink(DspToCore());
        DSPSLMRunState.setClock(SystemRunStateClock());
        // A series switched on by a test ends with it.
        DSPSlmMSStateCtrl = CDSPSlmMSStateCtrl(&DSPSLMRunState);
        SLMParam.m_u32LoggingOn = m_u32SavedLogging;
        SLMParam.m_bXTChartVisible = false;
    }

    // n blocks of the tone (amplitude in volts).
    void run(unsigned n, double f64Peak = TONE_PEAK_V)
    {
        std::vector<float> block(CNSamples::MAX_NSAMPLES);
        for (unsigned b = 0; b < n; ++b)
        {
            for (unsigned i = 0; i < block.size(); ++i)
                block[i] = static_cast<float>(f64Peak * std::sin(2.0 * std::numbers::pi * 1000.0 * i / 96000.0));
            CMeasAttr::SData attr{0, 0, 1, 4};
            m_pEngine->RunSL(block.data(), attr);
            m_Clock.m_u64Mono += 10;
        }
    }
    void startMeasurement()
    {
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        for (unsigned i = 0; i < 3000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
            run(1);
        ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::RUNNING);
    }
    void stopMeasurement()
    {
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
        for (unsigned i = 0; i < 100 && DSPSLMRunState.getState() != CDspRunStateCtrl::STOPPED; ++i)
            run(1);
    }
    std::vector<CRecordingSlmWbData::SData> lines(CParams::Enum eId) const
    {
        std::vector<CRecordingSlmWbData::SData> out;
        for (const SRecord& r : m_Out.of(m_Out.m_aCore, eId))
        {
            EXPECT_GE(r.bytes.size(), sizeof(CRecordingSlmWbData::SData));
            out.push_back(CKeepAll::as<CRecordingSlmWbData::SData>(r));
        }
        return out;
    }

    CClock m_Clock;
    CNoSetup m_NoSetup;
    CKeepAll m_Out;
    std::unique_ptr<CSL> m_pEngine;
    uint32_t m_u32SavedLogging = 0;
};
}  // namespace

TEST_F(CRecordsTest, OneLineASecondCarriesTheIntervalAndTheFinalLineTheMeasurement)
{
    run(300);  // the weightings settle
    startMeasurement();
    run(350);
    const std::vector<CRecordingSlmWbData::SData> aLines = lines(CParams::SLM_RECORDING_WB_DATA);
    ASSERT_GE(aLines.size(), 3u);
    for (std::size_t i = 0; i < aLines.size(); ++i)
    {
        SCOPED_TRACE(i);
        if (i > 0)
        {
            EXPECT_EQ(aLines[i].ElapsedMs - aLines[i - 1].ElapsedMs, 1000u);
        }
        EXPECT_NEAR(aLines[i].Levels[0], 94.0f, 0.1f);  // LAeq of the second
        EXPECT_NEAR(aLines[i].Levels[1], 94.0f, 0.2f);  // LAFmax: the tone's steady FAST level
        for (uint32_t u32 : aLines[i].RangeViolations)
            EXPECT_EQ(u32, 0u);
        EXPECT_EQ(aLines[i].Paused, 0u);
    }
    // The spectrum line of each interval: the 1 kHz band at the tone's level.
    const auto aSpectra = m_Out.of(m_Out.m_aCore, CParams::SLM_RECORDING_SPECTRUM_DATA);
    ASSERT_EQ(aSpectra.size(), aLines.size());
    ASSERT_GE(aSpectra.back().bytes.size(), sizeof(CRecordingSlmSpectrumData::SData));
    EXPECT_NEAR(CKeepAll::as<CRecordingSlmSpectrumData::SData>(aSpectra.back()).Spectrum1[22], 94.0f, 0.2f);

    // The final line: the whole measurement, and no instantaneous spectrum.
    stopMeasurement();
    const auto aFinal = lines(CParams::SLM_RECORDING_WB_DATA_FINAL);
    ASSERT_EQ(aFinal.size(), 1u);
    EXPECT_NEAR(aFinal[0].Levels[0], 94.0f, 0.1f);
    EXPECT_GE(aFinal[0].ElapsedMs, 3000u);
    const auto aFinalSpectrum = m_Out.of(m_Out.m_aCore, CParams::SLM_RECORDING_SPECTRUM_DATA_FINAL);
    ASSERT_EQ(aFinalSpectrum.size(), 1u);
    const auto& spectrum = CKeepAll::as<CRecordingSlmSpectrumData::SData>(aFinalSpectrum[0]);
    EXPECT_NEAR(spectrum.Spectrum1[22], 94.0f, 0.2f);
    EXPECT_TRUE(CUndefFloat::is(spectrum.Spectrum4[22]));
}

// Three blocks the capture device did not deliver, in the middle of a
// measurement: its final line and its result record (wideband range words
// and the spectrum's) say out of range, and the stop logs the loss once, as
// 3 blocks of 960 samples at 96 kHz, 30 ms. A block lost while no
// measurement runs belongs to none: the next measurement's records are in
// range and log nothing.
TEST_F(CRecordsTest, LostAudioMarksTheFinalLineAndTheResultRecordOfItsMeasurementOnly)
{
    zeltest::CLogCapture logs;
    const auto lastResult = [&] {
        const auto aResults = m_Out.of(m_Out.m_aCore, CParams::SLM_RESULT);
        EXPECT_FALSE(aResults.empty());
        EXPECT_GE(aResults.empty() ? 0u : aResults.back().bytes.size(), sizeof(CSlmResult::SData));
        return aResults.empty() ? CSlmResult::SData{} : CKeepAll::as<CSlmResult::SData>(aResults.back());
    };
    struct SCase
    {
        const char* pszName;
        bool bLoseInside;
        uint32_t u32Range;
    };
    const SCase kaCases[] = {{"audio lost", true, CRangeViolation::SIGNAL_OVERLOAD},
                             {"the next measurement", false, CRangeViolation::SIGNAL_IN_RANGE}};
    run(300);  // the weightings settle
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Out.m_aCore.clear();
        ASSERT_NO_FATAL_FAILURE(startMeasurement());
        run(150);
        if (c.bLoseInside)
            for (int i = 0; i < 3; ++i)
                m_pEngine->OnBlockLost();
        run(150);
        stopMeasurement();
        // The stop comes on the whole second.
        for (unsigned i = 0; i < 200 && DSPSLMRunState.getState() != CDspRunStateCtrl::STOPPED; ++i)
            run(1);
        ASSERT_EQ(DSPSLMRunState.getState(), CDspRunStateCtrl::STOPPED);
        const auto aFinal = lines(CParams::SLM_RECORDING_WB_DATA_FINAL);
        ASSERT_EQ(aFinal.size(), 1u);
        for (uint32_t u32 : aFinal[0].RangeViolations)
            EXPECT_EQ(u32, c.u32Range) << "final line";
        EXPECT_NEAR(aFinal[0].Levels[0], 94.0f, 0.1f) << "the values themselves are kept";
        const CSlmResult::SData result = lastResult();
        EXPECT_EQ(result.Setup.ReportStatus, CSlmResultReportStatus::STATUS_0);
        for (uint32_t u32 : result.WbData.RangeViolations)
            EXPECT_EQ(u32, c.u32Range) << "result record";
        EXPECT_EQ(result.SpectrumData.RangeViolation, c.u32Range) << "result spectrum";
        // Lost between the measurements: counted for none.
        m_pEngine->OnBlockLost();
    }
    EXPECT_EQ(logs.count(WARNING, "Audio lost in the measurement: 3 blocks (30 ms)"), 1u);
    EXPECT_EQ(logs.count(WARNING, "Audio lost in the measurement"), 1u);
}

TEST_F(CRecordsTest, LoggingOffSendsNothingAndTheNextLineCoversOnlyItsOwnInterval)
{
    run(300);
    startMeasurement();
    SLMParam.m_u32LoggingOn = 0;
    run(150, TONE_PEAK_V * 10.0);  // 114 dB while nothing is logged
    EXPECT_TRUE(lines(CParams::SLM_RECORDING_WB_DATA).empty());
    run(50);
    SLMParam.m_u32LoggingOn = 1;
    run(100);
    const auto aLines = lines(CParams::SLM_RECORDING_WB_DATA);
    ASSERT_FALSE(aLines.empty());
    // Had the unlogged seconds stayed in the interval, it would read above 94 dB.
    EXPECT_NEAR(aLines.back().Levels[0], 94.0f, 0.2f);
}

TEST_F(CRecordsTest, ChartKeepsTheLast390SamplesNewestFirstAndNoneOfAPausedInterval)
{
    SLMParam.m_aeXTChartSignal[0] = CSlmLevelType::LAEQ_DT;
    SLMParam.m_aeXTChartSignal[1] = CSlmLevelType::LAFMAX;
    SLMParam.m_bXTChartVisible = true;
    run(300);
    startMeasurement();
    run(320);
    CXtChart::SData chart{};
    m_pEngine->GetLogging().GetXTChartLoggingResults(&chart);
    // Three samples so far, the newest first (entry 0 is "now" for the
    // displays); the older entries are undefined.
    EXPECT_NEAR(chart.Line1.Value[0], 94.0f, 0.1f);
    EXPECT_NEAR(chart.Line1.Value[2], 94.0f, 0.1f);
    EXPECT_TRUE(CUndefFloat::is(chart.Line1.Value[3]));
    EXPECT_TRUE(CUndefFloat::is(chart.Line1.Value[389]));
    EXPECT_NEAR(chart.Line2.Value[0], 94.0f, 0.2f);

    // A paused interval adds no sample.
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::PAUSE_START);
    run(150);
    m_pEngine->GetLogging().GetXTChartLoggingResults(&chart);
    EXPECT_TRUE(CUndefFloat::is(chart.Line1.Value[3]));

    // The chart goes to every display at its interval: 500 ms at a logging
    // interval of 1 s, 100 ms below 120 ms.
    EXPECT_EQ(m_pEngine->GetLogging().GetXTChartIntervalBlocks(), 50u);
    TimeControl.getRecording().SetIntervalMs(100.0f);
    m_pEngine->SetXTChartUIUpdateRate();
    EXPECT_EQ(m_pEngine->GetLogging().GetXTChartIntervalBlocks(), 10u);
    TimeControl.getRecording().SetIntervalMs(1000.0f);

    // A request is answered to its client alone, through the core.
    m_pEngine->SendXTChartToUI(0x20003);
    const auto aAnswers = m_Out.of(m_Out.m_aCore, CParams::SLM_XT_CHART_DATA);
    ASSERT_EQ(aAnswers.size(), 1u);
    EXPECT_EQ(aAnswers[0].u32Client, 0x20003u);
    EXPECT_GE(aAnswers[0].bytes.size(), sizeof(CXtChart::SData));
    EXPECT_FALSE(m_Out.of(m_Out.m_aDisplays, CParams::SLM_XT_CHART_DATA).empty());

    // After a reset every entry is undefined.
    m_pEngine->ResetLoggingAndXTChart();
    m_pEngine->GetLogging().GetXTChartLoggingResults(&chart);
    EXPECT_TRUE(CUndefFloat::is(chart.Line1.Value[0]));
    EXPECT_EQ(chart.DataAreValid, 0u);
}

namespace
{
class CSeriesRecordsTest : public CRecordsTest
{
protected:
    // One position of the series at a tone level, closed as the series
    // control closes it; a block may go missing in its middle.
    void measurePosition(double f64Peak, bool bLoseABlock = false)
    {
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        for (unsigned i = 0; i < 3000 && DSPSLMRunState.getState() != CDspRunStateCtrl::RUNNING; ++i)
            run(1, f64Peak);
        run(50, f64Peak);
        if (bLoseABlock)
            m_pEngine->OnBlockLost();
        run(50, f64Peak);
        DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
        for (unsigned i = 0; i < 100 && DSPSLMRunState.getState() != CDspRunStateCtrl::STOPPED; ++i)
            run(1, f64Peak);
        CMSPosition& positions = DSPSlmMSStateCtrl.getPositions();
        positions.Increment(true);
        m_pEngine->MeasSeriesCopyActPositionResultsToMS(positions.getNPositions());
        m_pEngine->MeasSeriesAvgAddPosition();
        m_pEngine->MeasSeriesMinMaxAddPosition();
    }
    float averageLAeqDb() { return dB(*GetLevelMSAvgGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE)); }
    static float dB(float f32MeanSquare)
    {
        return static_cast<float>(10.0 * std::log10(f32MeanSquare / (0.02 * 0.02)) + 93.97940008672037);
    }
};
}  // namespace

TEST_F(CSeriesRecordsTest, DisablingAPositionAndEnablingItAgainGivesTheSameAverages)
{
    run(300);
    for (double f64Peak : {TONE_PEAK_V, TONE_PEAK_V * 2.0, TONE_PEAK_V * 4.0})
        measurePosition(f64Peak);
    const float f32Avg = averageLAeqDb();
    unsigned n = 0;
    float af32Before[144], af32After[144];
    m_pEngine->GetSpectrum().GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32Before, &n,
                                                CWidebandSeriesView::AVERAGE_POSITION_IDENT);

    // The series waits between its positions (its state 4) when a position
    // is switched off and on again.
    DSPSlmMSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::SWITCHED_ON);
    DSPSlmMSStateCtrl.PushEvent(CMeasurementSeriesStateEvent::ACTIVATE);
    DSPSlmMSStateCtrl.UpdateState();
    DSPSlmMSStateCtrl.UpdateState();
    ASSERT_EQ(DSPSlmMSStateCtrl.getState(), 4u);
    ASSERT_EQ(DSPSlmMSStateCtrl.getPositions().getNPositions(), 3u);
    DSPSlmMSStateCtrl.getPositions().IncVisiblePosition(-1);  // position 2
    m_pEngine->MSCalcAvgOnMSPositionEnableDisableEvent(false);
    // Positions of 94, 100 and 106 dB: without the second, the energetic mean
    // of the other two.
    EXPECT_NEAR(averageLAeqDb(), 10.0 * std::log10((std::pow(10.0, 9.4) + std::pow(10.0, 10.6)) / 2.0), 0.1);
    m_pEngine->MSCalcAvgOnMSPositionEnableDisableEvent(true);
    EXPECT_NEAR(averageLAeqDb(), f32Avg, 0.01f);
    m_pEngine->GetSpectrum().GetSpectrumResults(MEAS_TYPE_MEASUREMENT, CSlmSpectrumSignalSelect::EQ, af32After, &n,
                                                CWidebandSeriesView::AVERAGE_POSITION_IDENT);
    EXPECT_NEAR(af32After[22], af32Before[22], 0.01f);
}

TEST_F(CSeriesRecordsTest, TheAverageRecordSaysSoAndAResetStoreReadsZero)
{
    const CMSWideband* pStore = CMSWidebandMgr::GetStore();
    ASSERT_NE(pStore, nullptr);
    CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL);
    EXPECT_EQ(pStore->GetPosition(5)[CSlmLevelType::LAEQ], 0.0f);

    run(300);
    measurePosition(TONE_PEAK_V);
    ASSERT_EQ(m_pEngine->MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::STATUS_4, 1), 1);
    const auto aResults = m_Out.of(m_Out.m_aCore, CParams::SLM_RESULT);
    ASSERT_FALSE(aResults.empty());
    ASSERT_GE(aResults.back().bytes.size(), sizeof(CSlmResult::SData));
    const auto& result = CKeepAll::as<CSlmResult::SData>(aResults.back());
    EXPECT_EQ(result.Setup.GeneralSetup.StartTime, -1);
    EXPECT_EQ(static_cast<uint32_t>(result.Setup.GeneralSetup.ReportIndex), 0x7FFFFFFFu);
    EXPECT_EQ(result.Setup.ReportStatus, static_cast<uint32_t>(CSlmResultReportStatus::STATUS_4));
    EXPECT_NEAR(result.WbData.Levels[CSlmLevelType::LAEQ], 94.0f, 0.1f);
    EXPECT_EQ(result.SpectrumData.NumValidBands, 36u);
}

// Three positions, the second with a block the capture device did not
// deliver: only the second position's record is out of range.
TEST_F(CSeriesRecordsTest, APositionThatLostAudioHasItsOwnRecordOutOfRange)
{
    run(300);
    for (bool bLose : {false, true, false})
        measurePosition(TONE_PEAK_V, bLose);
    const uint32_t kaExpected[3] = {CRangeViolation::SIGNAL_IN_RANGE, CRangeViolation::SIGNAL_OVERLOAD,
                                    CRangeViolation::SIGNAL_IN_RANGE};
    for (unsigned p = 1; p <= 3; ++p)
    {
        SCOPED_TRACE(p);
        ASSERT_EQ(m_pEngine->MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::STATUS_3, p), 1);
        // A copy: the list of records is a temporary.
        const auto result = CKeepAll::as<CSlmResult::SData>(m_Out.of(m_Out.m_aCore, CParams::SLM_RESULT).back());
        for (uint32_t u32 : result.WbData.RangeViolations)
            EXPECT_EQ(u32, kaExpected[p - 1]);
        EXPECT_EQ(result.SpectrumData.RangeViolation, kaExpected[p - 1]);
    }
}

TEST_F(CSeriesRecordsTest, ALoadedRecordOfAnotherResolutionLoadsNothingAndAnOverloadedOneIsReportedOnce)
{
    run(300);
    measurePosition(TONE_PEAK_V);
    ASSERT_EQ(m_pEngine->MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::STATUS_3, 1), 1);
    auto pRecord = std::make_unique<CSlmResult::SData>(
        CKeepAll::as<CSlmResult::SData>(m_Out.of(m_Out.m_aCore, CParams::SLM_RESULT).back()));
    const float f32LAeqBefore = *GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);

    // Measured at 1/3 octave, loaded at 1/1: nothing changes.
    m_pEngine->GetFilterBank().SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_1, false);
    pRecord->WbData.Levels[CSlmLevelType::LAEQ] = 60.0f;
    m_pEngine->LoadMSSLMPosition(pRecord.get());
    EXPECT_EQ(*GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), f32LAeqBefore);

    // At its own resolution it loads; an overloaded record tells the core once.
    m_pEngine->GetFilterBank().SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_3, false);
    pRecord->WbData.RangeViolations[0] = 2;
    const std::size_t u32OverloadsBefore = m_Out.of(m_Out.m_aCore, CParams::MEASUREMENT_OVERLOAD).size();
    DSPSLMRunState.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    run(1);
    DSPSLMRunState.Reset();
    const std::size_t u32AfterReset = m_Out.of(m_Out.m_aCore, CParams::MEASUREMENT_OVERLOAD).size();
    ASSERT_GE(u32AfterReset, u32OverloadsBefore);
    m_pEngine->LoadMSSLMPosition(pRecord.get());
    m_pEngine->LoadMSSLMPosition(pRecord.get());
    std::vector<uint32_t> aOverloads;
    const auto aAll = m_Out.of(m_Out.m_aCore, CParams::MEASUREMENT_OVERLOAD);
    for (std::size_t i = u32AfterReset; i < aAll.size(); ++i)
        aOverloads.push_back(aAll[i].u32Value);
    EXPECT_EQ(aOverloads, std::vector<uint32_t>{1});
    EXPECT_NEAR(dB(*GetLevelGetter(CSlmLevelType::LAEQ)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE)), 60.0f, 0.01f);
}
}  // namespace report_and_logging_test
