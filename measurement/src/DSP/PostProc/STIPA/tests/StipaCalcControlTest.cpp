// The STIPA post-processing through the post-processing thread's dispatch
// table, as the signal processing's results and the core's settings reach
// it: validity of a finished measurement, the fault checks, the ambient-noise
// correction, the averaging of cycles, the report records and the loading of
// stored results. Expected indices come from the Python IEC computation.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/PostProc/STIPA/StipaCalcControl.h"
#include "DSP/PostProc/STIPA/StipaPostProcHandlers.h"
#include "DSP/PostProc/STIPA/tests/StipaOracle.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <sstream>

namespace stipa_calc_control_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Larger than 32 bits can hold, so a start time cut short on its way into the report would be
// noticed.
constexpr int64_t START_MS = 1'714'550'400'000;

// Satisfies the thread's constructor with a link that does nothing; the tests call the dispatch
// table directly.
class CNoCalcServer final : public CCalcServerLink
{
public:
    void EnableLink() override {}
    void Run() override {}
    void HandleSetup(const CStdMsg&) override {}
};

// Undefined values are negative zero. A float comparison could not tell them from 0.0, so the bits
// are compared.
bool isUndef(float f)
{
    return std::bit_cast<uint32_t>(f) == 0x80000000u;
}

// A record with the same ratio and level in all bands. LAeq is set 8 dB above the band level, so
// 70 dB bands give 78 dB and the tests can tell the two levels apart. The elapsed time decides
// whether a finished result is kept or discarded.
CStipaMeasResult::SData resultOf(float f32M, float f32LevelDb, uint32_t u32ElapsedMs, int64_t i64Start = START_MS)
{
    CStipaMeasResult::SData r{};
    r.StartTime = i64Start;
    r.ElapsedMs = u32ElapsedMs;
    r.LAeq = {f32LevelDb + 8.0f, {0, 0, 0, 4}};
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
    {
        r.MfTable.LZeq[j] = f32LevelDb;
        r.MfTable.MF1[j] = f32M;
        r.MfTable.MF2[j] = f32M;
        r.MfTable.Status[j] = CResultErrorState::OK;
    }
    return r;
}

// Index of uniform tables (every band m at 70 dB) by the Python computation,
// rounded as the averaging rounds.
std::vector<double> oracleIndices(const std::vector<double>& af64M)
{
    // The ratios become one argument such as "0.5,0.57,", whose trailing comma the script strips.
    // The stream writes six significant digits, enough for the two-decimal ratios used here.
    std::ostringstream args;
    for (double m : af64M)
        args << m << ",";
    const SCommandResult r = runPythonScript(stipaOraclePython() + R"PY(
import sys
for m in sys.argv[1].strip(',').split(','):
    print(repr(sti(1, [70.0] * 7, [float(m)] * 7, [float(m)] * 7)))
)PY",
                                             {args.str()});
    // ASSERT cannot be used in a function that returns a value. After a failed script the vector
    // may be short, so callers check its size before indexing.
    EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
    std::vector<double> v;
    for (const std::string& s : splitLines(r.strOutput))
        v.push_back(std::stod(s));
    // The values are as the script printed them; callers apply round3 where they compare with a
    // rounded index.
    return v;
}

// Rounds like RoundStipaIndex, halves away from zero, but in double, so comparisons with float
// results need a small tolerance.
double round3(double x)
{
    return std::round(1000.0 * x) / 1000.0;
}

// Sends messages through the thread's real dispatch table while the thread itself is not started
// by the fixture, so handlers run synchronously in the test and m_Sent can be checked right after
// a dispatch.
class CStipaCalcControlTest : public CCoreTest
{
protected:
    CStipaCalcControlTest()
    {
        // The thread is constructed under this fixture's own IPC prefix, and the prefix of the
        // process is put back directly afterwards. The reload after each setenv makes the changed
        // variable take effect.
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThreadPostProcedures>(m_CalcServer);
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        m_pThread->initDispatchTable();
        // Two spot checks that ids lead to the STIPA handlers; if they did not, the later failures
        // would be hard to explain.
        EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::STIPA_MEAS_RESULT), &StipaPostProcMeasValHandler);
        EXPECT_EQ(m_pThread->GetDispatchTable().getObj(CParams::SENSOR_SENSITIVITY), &StipaPostProcSensorSensitivity);
        // The control is a global that keeps its state from one test to the next, so it is set
        // back both here and in the destructor.
        StipaCalcControl.Reinitialise();
        // After Reinitialise no view is visible. The tests expect single values to be sent, so the
        // numeric view is switched on, and the messages this causes are then cleared.
        dispatch(CParams::STIPA_NUMERIC_SCREEN_VISIBLE, 1);
        m_Sent.clear();
    }
    ~CStipaCalcControlTest() override { StipaCalcControl.Reinitialise(); }

    void dispatch(CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        msg.setClient(u32Client);
        m_pThread->GetDispatchTable().handleParam(msg, "test");
    }
    template <class TRecord>
    void dispatchRecord(CParams::Enum eId, const TRecord& record, EThreadXID eFrom = DSP)
    {
        // Mirrors the life of a real payload: allocated, filled, handled, then freed by the side
        // that called the handler. A handler that kept the pointer would be left with freed
        // memory.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TRecord));
        // ASSERT leaves only this helper, not the calling test, which goes on without the message.
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TRecord));
        CStdMsg msg(eId, eFrom, h);
        m_pThread->GetDispatchTable().handleParam(msg, "test");
        msg.freePayload();
    }
    // A request travels as PARAM_REQUEST with the wanted id as its value; the table turns it into
    // a requestParam call for that id.
    void request(CParams::Enum eId, uint32_t u32Client) { dispatch(CParams::PARAM_REQUEST, eId, u32Client); }
    // A whole measurement: one intermediate result, the first half, the
    // finished result.
    void measurement(float f32M, float f32LevelDb = 70.0f, int64_t i64Start = START_MS)
    {
        dispatchRecord(CParams::STIPA_MEAS_RESULT, resultOf(f32M, f32LevelDb, 500, i64Start));
        dispatchRecord(CParams::STIPA_1ST_HALF_MEAS_RESULT, resultOf(f32M, f32LevelDb, 8000, i64Start));
        dispatchRecord(CParams::STIPA_FINISHED_MEAS_RESULT, resultOf(f32M, f32LevelDb, 16010, i64Start));
    }
    float lastValue(CParams::Enum eId) const
    {
        const std::vector<SPostProcSent> v = m_Sent.of(eId);
        EXPECT_FALSE(v.empty()) << eId;
        // The large number stands in when nothing was sent: it fails the caller's comparison
        // without reading the back of an empty vector.
        return v.empty() ? 1e9f : v.back().asFloat();
    }

    CPostProcCapture m_Sent;
    // Declared before the thread, which receives it by reference, so that it is destroyed after
    // the thread.
    CNoCalcServer m_CalcServer;
    std::unique_ptr<CThreadPostProcedures> m_pThread;
};
}  // namespace

// A finished result of at most 14.5 s is a stopped measurement: discarded.
// Every finished result, with or without its record, unlocks the views.
TEST_F(CStipaCalcControlTest, FinishedResultsOfStoppedAndCompleteMeasurements)
{
    struct SCase
    {
        uint32_t u32ElapsedMs;
        uint32_t u32Valid;
    };
    // The two values lie directly on either side of the limit: 14,500 ms is still discarded and
    // 14,501 ms is kept.
    for (const SCase& c : {SCase{14500, 0}, SCase{14501, 1}})
    {
        SCOPED_TRACE(c.u32ElapsedMs);
        m_Sent.clear();
        dispatchRecord(CParams::STIPA_FINISHED_MEAS_RESULT, resultOf(0.8f, 70.0f, c.u32ElapsedMs));
        ASSERT_EQ(m_Sent.of(CParams::STIPA_VALID_CYCLE_FINISHED).size(), 1u);
        EXPECT_EQ(m_Sent.of(CParams::STIPA_VALID_CYCLE_FINISHED)[0].low(), c.u32Valid);
        EXPECT_EQ(m_Sent.of(CParams::STIPA_UNLOCK_VISIBILITY).size(), 1u);
        // The unlock must be the last message to the core, after the results of the calculation.
        EXPECT_EQ(m_Sent.ids(ETo::CORE).back(), CParams::STIPA_UNLOCK_VISIBILITY);
        const CStipaMeasResult::SData& last = StipaCalcControl.GetLast();
        // A discarded measurement leaves the default record behind, with no elapsed time and
        // undefined levels, and not the values that were just received.
        EXPECT_EQ(last.ElapsedMs, c.u32Valid == 1 ? c.u32ElapsedMs : 0u);
        EXPECT_EQ(isUndef(last.MfTable.LZeq[0]), c.u32Valid == 0);
        // Only a kept measurement makes a report.
        EXPECT_EQ(m_Sent.of(CParams::STIPA_REPORT_AVERAGE).size(), c.u32Valid);
    }
    m_Sent.clear();
    // With no payload there is nothing to calculate, so not even a cycle verdict may be sent; the
    // unlock alone remains.
    CStdMsg empty(CParams::STIPA_FINISHED_MEAS_RESULT, DSP);
    m_pThread->GetDispatchTable().handleParam(empty, "test");
    EXPECT_EQ(m_Sent.ids(ETo::CORE), (std::vector<uint32_t>{CParams::STIPA_UNLOCK_VISIBILITY}));
}

TEST_F(CStipaCalcControlTest, FaultChecksOfTheModulationRatiosAndTheHalves)
{
    // A ratio above 1.305 in a band marks that band and the measurement.
    for (float f32Mf : {1.305f, 1.3051f})
    {
        SCOPED_TRACE(f32Mf);
        // Starts from a clean control, so that neither a fault nor a half from the previous pass
        // can influence this one.
        StipaCalcControl.Reinitialise();
        dispatch(CParams::STIPA_NUMERIC_SCREEN_VISIBLE, 1);
        CStipaMeasResult::SData r = resultOf(0.9f, 70.0f, 16010);
        // The first half is sent before the ratio is changed, so the high value appears only in
        // the finished record. The 1.305 pass staying OK also shows that this single changed band
        // does not trip the comparison of the halves.
        dispatchRecord(CParams::STIPA_1ST_HALF_MEAS_RESULT, r);
        r.MfTable.MF1[2] = f32Mf;
        dispatchRecord(CParams::STIPA_FINISHED_MEAS_RESULT, r);
        const bool bFault = f32Mf > 1.305f;
        const CStipaMeasResult::SData& last = StipaCalcControl.GetLast();
        EXPECT_EQ(last.State, bFault ? CResultErrorState::FAULT : CResultErrorState::OK);
        // The fault must stay with band 2; marking the whole table would hide which band caused
        // it.
        for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
            EXPECT_EQ(last.MfTable.Status[j], bFault && j == 2 ? CResultErrorState::FAULT : CResultErrorState::OK)
                << j;
    }

    // Halves of about 0.50 and 0.54 agree, 0.50 and 0.56 do not.
    const std::vector<double> af64Sti = oracleIndices({0.50, 0.57, 0.60});
    ASSERT_EQ(af64Sti.size(), 3u);
    // These two checks guard the test's own inputs: the pairs must lie on opposite sides of 0.05
    // before the states below mean anything. From 0.50 to 0.57 the index moves by about 1.22 dB /
    // 30 = 0.041, to 0.60 by about 1.76 dB / 30 = 0.059.
    ASSERT_LT(std::fabs(af64Sti[1] - af64Sti[0]), 0.05);
    ASSERT_GT(std::fabs(af64Sti[2] - af64Sti[0]), 0.05);
    for (const float f32Second : {0.57f, 0.60f})
    {
        SCOPED_TRACE(f32Second);
        StipaCalcControl.Reinitialise();
        dispatch(CParams::STIPA_NUMERIC_SCREEN_VISIBLE, 1);
        dispatchRecord(CParams::STIPA_1ST_HALF_MEAS_RESULT, resultOf(0.50f, 70.0f, 8000));
        dispatchRecord(CParams::STIPA_FINISHED_MEAS_RESULT, resultOf(f32Second, 70.0f, 16010));
        // 0.58 is no limit of the control; it only separates the two ratios of this loop.
        EXPECT_EQ(StipaCalcControl.GetLast().State,
                  f32Second > 0.58f ? CResultErrorState::FAULT : CResultErrorState::OK);
    }
}

// Single values: the index, and with the correction the corrected one as
// STIPA_VALUE; without any ambient spectrum the correction changes nothing,
// with one it lowers the index as the Python computation says.
TEST_F(CStipaCalcControlTest, SingleValuesWithAndWithoutTheAmbientNoiseCorrection)
{
    measurement(0.8f);
    const std::vector<double> af64Sti = oracleIndices({0.8});
    ASSERT_EQ(af64Sti.size(), 1u);
    // The sent value is already rounded to 0.001, while the script's is not, hence round3.
    EXPECT_NEAR(lastValue(CParams::STIPA_VALUE), round3(af64Sti[0]), 1e-6);
    EXPECT_NEAR(lastValue(CParams::STIPA_LAEQ), 78.0f, 1e-5f);
    // With the correction off only one index is sent; the separate measured value appears once
    // there are two to tell apart.
    EXPECT_TRUE(m_Sent.of(CParams::STIPA_MEASURED_VALUE).empty());

    m_Sent.clear();
    // Switching the correction alone sends new values from the stored result, without another
    // measurement. No spectrum has been set yet, so both indices must agree.
    dispatch(CParams::STIPA_NOISE_ADDED, 1);
    EXPECT_EQ(lastValue(CParams::STIPA_VALUE), lastValue(CParams::STIPA_MEASURED_VALUE));
    EXPECT_NEAR(lastValue(CParams::STIPA_MEASURED_VALUE), round3(af64Sti[0]), 1e-6);

    CStipaAmbientNoiseSpectrum::SData noise{};
    // Noise 10 dB below the 70 dB signal has a tenth of its intensity, so a ratio of 0.8 falls to
    // about 0.8 / 1.1 = 0.727 before masking is counted.
    for (float& f : noise.Bands)
        f = 60.0f;
    m_Sent.clear();
    // Setting the spectrum also recalculates the stored result; the values checked below come from
    // this message alone.
    dispatchRecord(CParams::STIPA_AN_SET_SPECTRUM, noise, MFCORE);
    const SCommandResult r = runPythonScript(stipaOraclePython() + "print(repr(sti(1, [70.0]*7, [0.8]*7, [0.8]*7, [60.0]*7)))");
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    EXPECT_NEAR(lastValue(CParams::STIPA_VALUE), round3(std::stod(r.strOutput)), 1e-6);
    // The measured value must not move: the ambient noise enters only the corrected index.
    EXPECT_NEAR(lastValue(CParams::STIPA_MEASURED_VALUE), round3(af64Sti[0]), 1e-6);
    EXPECT_LT(lastValue(CParams::STIPA_VALUE), lastValue(CParams::STIPA_MEASURED_VALUE));
}

// The single report: the setup record, all zero but the start time at byte
// 728, then the result as the average record with cycle 0.
TEST_F(CStipaCalcControlTest, SingleMeasurementReportRecords)
{
    measurement(0.8f);
    const std::vector<SPostProcSent> setup = m_Sent.of(CParams::STIPA_REPORT_SETUP);
    // Exactly one setup record, although the measurement delivered three results: only the
    // finished one makes a report.
    ASSERT_EQ(setup.size(), 1u);
    ASSERT_GE(setup[0].au8Payload.size(), 960u);
    for (std::size_t i = 0; i < 960; ++i)
    {
        // The start time is a 64-bit number and fills bytes 728 to 735; those are skipped here and
        // checked below.
        if (i < 728 || i >= 736)
        {
            ASSERT_EQ(setup[0].au8Payload[i], 0) << i;
        }
    }
    int64_t i64Start = 0;
    std::memcpy(&i64Start, &setup[0].au8Payload[728], sizeof(i64Start));
    EXPECT_EQ(i64Start, START_MS);
    const std::vector<SPostProcSent> avg = m_Sent.of(CParams::STIPA_REPORT_AVERAGE);
    ASSERT_EQ(avg.size(), 1u);
    const auto rec = avg[0].record<CStipaReportCycle::SData>();
    // Cycle 0 marks the average or single record, while the cycles of a series count from 1.
    EXPECT_EQ(rec.Cycle, 0u);
    EXPECT_EQ(rec.Reserved, 0u);
    EXPECT_EQ(rec.Result.ElapsedMs, 16010u);
    EXPECT_EQ(rec.Sti.Value, lastValue(CParams::STIPA_VALUE));
    EXPECT_TRUE(m_Sent.of(CParams::STIPA_REPORT_CYCLE).empty());
}

// Averaging: a cycle per measurement, indices rounded to 0.001 and averaged
// arithmetically, levels energetically, a fault in any cycle marks the mean.
TEST_F(CStipaCalcControlTest, AveragingOfCycles)
{
    // Switching averaging on with nothing measured adds nothing.
    dispatch(CParams::STIPA_MEAS_AVRG_ACTIVE, 1);
    EXPECT_EQ(StipaCalcControl.GetAverage().GetCount(), 0u);
    EXPECT_TRUE(m_Sent.of(CParams::STIPA_AVERAGE_DATA).empty());

    const std::vector<double> af64Sti = oracleIndices({0.6});
    ASSERT_EQ(af64Sti.size(), 1u);
    measurement(0.6f, 70.0f);
    // A different level for this cycle makes the energetic mean differ from the arithmetic one, so
    // a mix-up of the two would be seen.
    measurement(0.7f, 60.0f);
    // The third with a fault in one band.
    dispatchRecord(CParams::STIPA_MEAS_RESULT, resultOf(0.9f, 70.0f, 500));
    CStipaMeasResult::SData faulty = resultOf(0.9f, 70.0f, 16010);
    dispatchRecord(CParams::STIPA_1ST_HALF_MEAS_RESULT, faulty);
    // Above the 1.305 limit, in one band of the second ratio set. The first half went out before
    // this change and is not affected.
    faulty.MfTable.MF2[5] = 1.4f;
    dispatchRecord(CParams::STIPA_FINISHED_MEAS_RESULT, faulty);

    CStipaAverage& avg = StipaCalcControl.GetAverage();
    ASSERT_EQ(avg.GetCount(), 3u);
    // The 60 dB cycle and the faulty one have indices of their own.
    const SCommandResult r = runPythonScript(stipaOraclePython() +
                                             "print(repr(sti(1, [60.0]*7, [0.7]*7, [0.7]*7)))\n"
                                             "print(repr(sti(1, [70.0]*7, [0.9]*7, [0.9]*5 + [1.4, 0.9])))");
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const std::vector<std::string> lines = splitLines(r.strOutput);
    ASSERT_EQ(lines.size(), 2u);
    // Each index is rounded before the mean is taken. Averaging first and rounding afterwards
    // could differ in the third decimal.
    const double af64Rounded[3] = {round3(af64Sti[0]), round3(std::stod(lines[0])), round3(std::stod(lines[1]))};
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_NEAR(avg.GetCycle(i).Sti.Value, af64Rounded[i], 1e-6) << i;
    EXPECT_NEAR(avg.GetMeanSti().Value, (af64Rounded[0] + af64Rounded[1] + af64Rounded[2]) / 3.0, 1e-6);
    EXPECT_EQ(avg.GetMeanSti().Attr.State, CResultErrorState::FAULT);
    EXPECT_EQ(avg.GetCombinedState(), CResultErrorState::FAULT);
    EXPECT_NEAR(avg.GetMeanTable().MF1[0], (0.6 + 0.7 + 0.9) / 3.0, 1e-6);
    EXPECT_NEAR(avg.GetMeanTable().MF2[5], (0.6 + 0.7 + 1.4) / 3.0, 1e-6);
    // The mean of the intensities 10^7, 10^6 and 10^7 is 7 * 10^6, which is 68.45 dB; the
    // arithmetic mean of the levels would be 66.67 dB.
    const double f64EnergeticLZeq = 10.0 * std::log10((2.0 * 1e7 + 1e6) / 3.0);
    EXPECT_NEAR(avg.GetMeanTable().LZeq[3], f64EnergeticLZeq, 1e-4);
    // The 8 dB offset is the same factor in all three cycles, so it comes through the energetic
    // mean unchanged.
    EXPECT_NEAR(avg.GetMeanLAeq(), f64EnergeticLZeq + 8.0, 1e-4);
    // Status is combined band by band, so one faulty cycle marks band 5 and leaves its neighbour
    // OK.
    EXPECT_EQ(avg.GetMeanTable().Status[5], CResultErrorState::FAULT);
    EXPECT_EQ(avg.GetMeanTable().Status[4], CResultErrorState::OK);

    // The displays' record: the mean, the delta's attribute and three cycles.
    const auto rec = m_Sent.of(CParams::STIPA_AVERAGE_DATA).back().record<CStipaAveraging::SData>();
    EXPECT_EQ(rec.AverageValue.Value, avg.GetMeanSti().Value);
    EXPECT_TRUE(isUndef(rec.DeltaValue.Value));
    EXPECT_EQ(rec.DeltaValue.Attr.State, 1);
    for (unsigned i = 0; i < STIPA_CYCLES_N; ++i)
    {
        SCOPED_TRACE(i);
        if (i < 3)
        {
            EXPECT_NEAR(rec.Cycles[i].StiValue, af64Rounded[i], 1e-6);
            EXPECT_EQ(rec.Cycles[i].Active, 1u);
            EXPECT_EQ(rec.Cycles[i].Deletable, 1u);
        }
        else
        {
            // Unused entries must hold the undefined marker, as a plain 0 would read as a measured
            // index of zero.
            EXPECT_TRUE(isUndef(rec.Cycles[i].StiValue));
            EXPECT_EQ(rec.Cycles[i].Active, 0u);
        }
    }
    EXPECT_EQ(rec.Cycles[2].Status, CResultErrorState::FAULT);

    // The averaging report when averaging is switched off: setup, the cycles
    // from 1, the average with its start words.
    m_Sent.clear();
    dispatch(CParams::STIPA_MEAS_AVRG_ACTIVE, 0);
    EXPECT_EQ(m_Sent.of(CParams::STIPA_RESULT_IS_AVERAGE).back().low(), 1u);
    // Only the report's ids are collected, since other messages to the core may lie between them.
    // What counts is the relative order: setup, cycles, average.
    std::vector<uint32_t> aReport;
    for (uint32_t u32Id : m_Sent.ids(ETo::CORE))
        if (u32Id == CParams::STIPA_REPORT_SETUP || u32Id == CParams::STIPA_REPORT_CYCLE ||
            u32Id == CParams::STIPA_REPORT_AVERAGE)
            aReport.push_back(u32Id);
    EXPECT_EQ(aReport, (std::vector<uint32_t>{CParams::STIPA_REPORT_SETUP, CParams::STIPA_REPORT_CYCLE,
                                              CParams::STIPA_REPORT_CYCLE, CParams::STIPA_REPORT_CYCLE,
                                              CParams::STIPA_REPORT_AVERAGE}));
    const std::vector<SPostProcSent> cycles = m_Sent.of(CParams::STIPA_REPORT_CYCLE);
    for (unsigned i = 0; i < cycles.size(); ++i)
        EXPECT_EQ(cycles[i].record<CStipaReportCycle::SData>().Cycle, i + 1);
    const auto average = m_Sent.of(CParams::STIPA_REPORT_AVERAGE)[0].record<CStipaReportCycle::SData>();
    EXPECT_EQ(average.Cycle, 0u);
    // Made unsigned before it is split into words, so that the shift brings in no sign bits.
    const auto u64Start = static_cast<uint64_t>(average.Result.StartTime);
    EXPECT_EQ(static_cast<uint32_t>(u64Start), 0xFFFFFFFFu);
    // Both words together are the largest signed 64-bit number, and the elapsed time is the
    // largest signed 32-bit one. An average has no single start or duration, so these take their
    // place.
    EXPECT_EQ(static_cast<uint32_t>(u64Start >> 32), 0x7FFFFFFFu);
    EXPECT_EQ(average.Result.ElapsedMs, 0x7FFFFFFFu);
    EXPECT_EQ(average.Result.State, CResultErrorState::FAULT);
    EXPECT_EQ(average.Sti.Value, avg.GetMeanSti().Value);
}

// More than eight cycles: the means cover all, the displays see the eight
// oldest; while a cycle runs the last listed one cannot be deleted.
TEST_F(CStipaCalcControlTest, MoreThanEightCyclesAndDeletion)
{
    dispatch(CParams::STIPA_MEAS_AVRG_ACTIVE, 1);
    // The ratios run from 0.50 to 0.95, all below the fault limit and all different, so an entry
    // in the wrong place would show.
    for (unsigned i = 0; i < 10; ++i)
        measurement(0.5f + 0.05f * static_cast<float>(i));
    CStipaAverage& avg = StipaCalcControl.GetAverage();
    ASSERT_EQ(avg.GetCount(), 10u);
    double f64Sum = 0.0;
    for (unsigned i = 0; i < 10; ++i)
        f64Sum += avg.GetCycle(i).Sti.Value;
    // Divided by all ten cycles, including the two that the displays never list.
    EXPECT_NEAR(avg.GetMeanSti().Value, f64Sum / 10.0, 1e-6);
    auto rec = m_Sent.of(CParams::STIPA_AVERAGE_DATA).back().record<CStipaAveraging::SData>();
    for (unsigned i = 0; i < STIPA_CYCLES_N; ++i)
    {
        // The list starts with the oldest cycle, so entry i is cycle i, and the cycles with index
        // 8 and 9 are missing from it.
        EXPECT_EQ(rec.Cycles[i].StiValue, avg.GetCycle(i).f32Shown) << i;
        EXPECT_EQ(rec.Cycles[i].Active, 1u) << i;
        EXPECT_EQ(rec.Cycles[i].Deletable, 1u) << i;
    }

    // A new cycle runs: the listed cycles are not active, the last listed is
    // active but not deletable.
    dispatchRecord(CParams::STIPA_MEAS_RESULT, resultOf(0.8f, 70.0f, 500));
    // The first intermediate result already adds the new cycle to the list; it does not wait for
    // the finished one.
    ASSERT_EQ(avg.GetCount(), 11u);
    rec = m_Sent.of(CParams::STIPA_AVERAGE_DATA).back().record<CStipaAveraging::SData>();
    for (unsigned i = 0; i + 1 < STIPA_CYCLES_N; ++i)
        EXPECT_EQ(rec.Cycles[i].Active, 0u) << i;
    // The running cycle has index 10 and no entry of its own, so the last entry, 7, is the one
    // shown as active and locked against deletion.
    EXPECT_EQ(rec.Cycles[7].Active, 1u);
    EXPECT_EQ(rec.Cycles[7].Deletable, 0u);
}

TEST_F(CStipaCalcControlTest, DeletingEveryCycleLeavesTheDefaultResult)
{
    dispatch(CParams::STIPA_MEAS_AVRG_ACTIVE, 1);
    for (float m : {0.6f, 0.7f, 0.8f})
        measurement(m);
    ASSERT_EQ(StipaCalcControl.GetAverage().GetCount(), 3u);

    // Deleting the middle one keeps the others in order.
    CStipaAvrgCycleDelete::SData flags{};
    // Flags go by position in the list; the others stay 0, which keeps their cycles.
    flags.Cycles[1] = 1;
    dispatchRecord(CParams::STIPA_DELETE_AVRG_CYCLES, flags, MFCORE);
    ASSERT_EQ(StipaCalcControl.GetAverage().GetCount(), 2u);
    // The third cycle moves up to index 1 with its whole result, recognised here by its ratio of
    // 0.8.
    EXPECT_EQ(StipaCalcControl.GetAverage().GetCycle(1).Result.MfTable.MF1[0], 0.8f);

    m_Sent.clear();
    // Sets all flags, whatever the number of cycles left.
    std::fill(std::begin(flags.Cycles), std::end(flags.Cycles), 1u);
    dispatchRecord(CParams::STIPA_DELETE_AVRG_CYCLES, flags, MFCORE);
    EXPECT_EQ(StipaCalcControl.GetAverage().GetCount(), 0u);
    EXPECT_TRUE(isUndef(StipaCalcControl.GetAverage().GetMeanSti().Value));
    // Deleting the last cycles also resets the last result, so no single measurement stays behind
    // in place of the average.
    EXPECT_TRUE(isUndef(StipaCalcControl.GetLast().MfTable.LZeq[3]));
    EXPECT_EQ(StipaCalcControl.GetLast().State, CResultErrorState::UNDEFINED);
    // The undefined value has to be sent as well, or the displays would keep showing the old
    // index.
    EXPECT_TRUE(isUndef(lastValue(CParams::STIPA_VALUE)));
}

// Loading a stored series: start, the cycles, finish 0 computes every cycle
// and sends the averages; finish 1 resets.
TEST_F(CStipaCalcControlTest, LoadingStoredCycles)
{
    dispatch(CParams::STIPA_REPORT_LOAD_START, 0);
    // The start message withdraws the average mark before any cycle is loaded.
    EXPECT_EQ(m_Sent.of(CParams::STIPA_RESULT_IS_AVERAGE).back().low(), 0u);
    const std::vector<double> af64Sti = oracleIndices({0.6, 0.7, 0.8});
    ASSERT_EQ(af64Sti.size(), 3u);
    for (unsigned i = 0; i < 3; ++i)
    {
        CStipaReportCycle::SData cycle{};
        cycle.Cycle = i + 1;
        // The stored index in the record stays zero, so the indices checked later can only come
        // from a new calculation.
        cycle.Result = resultOf(0.6f + 0.1f * static_cast<float>(i), 70.0f, 16010, START_MS + i * 20000);
        dispatchRecord(CParams::STIPA_REPORT_CYCLE, cycle, MFCORE);
    }
    // Loading a cycle only stores it; sending averages after each one would show half-loaded
    // series.
    EXPECT_TRUE(m_Sent.of(CParams::STIPA_AVERAGE_DATA).empty());
    dispatch(CParams::STIPA_REPORT_LOAD_FINISH, 0);
    CStipaAverage& avg = StipaCalcControl.GetAverage();
    ASSERT_EQ(avg.GetCount(), 3u);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_NEAR(avg.GetCycle(i).Sti.Value, round3(af64Sti[i]), 1e-6) << i;
    const auto rec = m_Sent.of(CParams::STIPA_AVERAGE_DATA).back().record<CStipaAveraging::SData>();
    EXPECT_NEAR(rec.Cycles[2].StiValue, round3(af64Sti[2]), 1e-6);
    // The average mark goes out last, once the averages themselves have been sent.
    EXPECT_EQ(m_Sent.ids(ETo::CORE).back(), CParams::STIPA_RESULT_IS_AVERAGE);
    EXPECT_EQ(m_Sent.of(CParams::STIPA_RESULT_IS_AVERAGE).back().low(), 1u);

    // Works without a preceding start message and empties the list that was just computed.
    dispatch(CParams::STIPA_REPORT_LOAD_FINISH, 1);
    EXPECT_EQ(avg.GetCount(), 0u);
    EXPECT_EQ(m_Sent.of(CParams::STIPA_RESULT_IS_AVERAGE).back().low(), 0u);
}

// Requests of the displays and the remote service, the ambient-noise view.
TEST_F(CStipaCalcControlTest, RequestsAndTheAmbientNoiseView)
{
    measurement(0.8f, 65.0f);
    m_Sent.clear();
    request(CParams::STIPA_MF_TABLE_DATA, 0x00010005);
    ASSERT_EQ(m_Sent.of(CParams::STIPA_MF_TABLE_DATA).size(), 1u);
    const SPostProcSent table = m_Sent.of(CParams::STIPA_MF_TABLE_DATA)[0];
    // The reply goes to the core but carries the id of the client that asked, so that it can be
    // told apart from a general update.
    EXPECT_EQ(table.u32Client, 0x00010005u);
    EXPECT_EQ(table.eTo, ETo::CORE);
    EXPECT_EQ(table.record<CStipaMfTable::SData>().LZeq[2], 65.0f);

    request(CParams::STIPA_REMOTE_RESULT, 0x00010005);
    ASSERT_EQ(m_Sent.of(CParams::STIPA_REMOTE_RESULT).size(), 1u);
    const SPostProcSent remote = m_Sent.of(CParams::STIPA_REMOTE_RESULT)[0];
    ASSERT_EQ(remote.au8Payload.size() >= 148u, true);
    // 37 words of 4 bytes make up the 148 bytes checked above.
    std::vector<uint32_t> au32Words(37);
    std::memcpy(au32Words.data(), remote.au8Payload.data(), 148);
    EXPECT_EQ(std::bit_cast<float>(au32Words[0]), StipaCalcControl.GetSti().Value);
    // LAeq is 65 + 8 = 73 dB.
    EXPECT_EQ(std::bit_cast<float>(au32Words[2]), 73.0f);
    EXPECT_EQ(au32Words[5], CResultErrorState::OK);
    for (unsigned w : {3u, 4u, 6u, 7u, 8u})
        EXPECT_EQ(au32Words[w], 0u) << w;
    // The table begins at word 9 with its levels, so 9 + 2 is LZeq[2].
    EXPECT_EQ(std::bit_cast<float>(au32Words[9 + 2]), 65.0f);

    // While the ambient-noise view is shown every result is an ambient-noise
    // measurement: its levels go to entries 4 .. 10 of the spectrum record.
    m_Sent.clear();
    // The numeric view is switched off first, so that only the ambient-noise view is visible when
    // the result arrives.
    dispatch(CParams::STIPA_NUMERIC_SCREEN_VISIBLE, 0);
    dispatch(CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE, 1);
    CStipaMeasResult::SData noise = resultOf(0.0f, 40.0f, 5000);
    // Levels from 40 to 46 dB, one step per band, so a spectrum shifted by one entry would fail.
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
        noise.MfTable.LZeq[j] = 40.0f + static_cast<float>(j);
    dispatchRecord(CParams::STIPA_MEAS_RESULT, noise);
    const std::vector<SPostProcSent> spectra = m_Sent.of(CParams::STIPA_AN_MEASURE_DATA);
    ASSERT_EQ(spectra.size(), 1u);
    const auto s = spectra[0].record<CSpectrumData::SData>();
    // Entry 4 holds band 0 with 40 dB and entry 10 holds band 6 with 46 dB; entries without a
    // STIPA band stay at 0.
    for (unsigned i = 0; i < CSpectrumData::BANDS_N; ++i)
        EXPECT_EQ(s.Band[i], i >= 4 && i <= 10 ? 40.0f + static_cast<float>(i - 4) : 0.0f) << i;
    EXPECT_EQ(StipaCalcControl.GetAmbientNoise().MfTable.LZeq[6], 46.0f);
    // The last record is not touched by an ambient-noise result.
    EXPECT_EQ(StipaCalcControl.GetLast().MfTable.LZeq[2], 65.0f);
}
}  // namespace stipa_calc_control_test
