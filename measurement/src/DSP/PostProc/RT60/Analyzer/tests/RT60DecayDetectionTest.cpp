/*
 * Drives one band of the RT60 analyser with synthetic levels and checks which states it passes
 * through, what it logs and which buffers it hands over. In the fixture, inputs go through
 * inputLinear, which notes the state key and the result after the band has dealt with the input,
 * so a test can ask about the path as well as the end. The band records into a live buffer that is
 * exchanged for a pool buffer at a hand-over, so a test that compares buffers must remember the
 * address beforehand. The last test runs the whole analyser and counts heap allocations.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60DecayDetectionFSM.h"

#include "AllocationCounter.h"
#include "DSP/PostProc/RT60/Analyzer/tests/RT60AnalyzerTestSupport.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rt60_decay_detection_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::meanSquare;
using K = CRT60DecayDetectionFSM;
using Info = CRT60DecayEvalInfo;

// One band of a container of its own, fed level by level at 100 inputs per
// second; the test decides which inputs carry the broadband trigger.
class CDecayDetectionTest : public ::testing::Test
{
protected:
    // The run mode is a static of the state machine and outlives the fixture, so its old value is
    // kept here and put back by the destructor. A test body starts 3 s into the signal, with 300
    // entries already in m_Keys and m_Results.
    CDecayDetectionTest()
    {
        m_i32RunMode = K::m_RunMode;
        K::m_RunMode = K::RUN_MODE_RUNNING;
        m_Container.SetSelectedRange(CRT60TMeas::T20);
        m_Container.GetTrigger().GetContext().m_u64TriggerTime = kTriggerTime;
        feed(20.0f, 300);  // start-up pause, swing-in, the background at 20 dB
    }
    ~CDecayDetectionTest() override { K::m_RunMode = m_i32RunMode; }

    // n inputs of one level; the keys seen are collected.
    int feed(float f32Db, int n, bool bTriggerFirst = false)
    {
        // With n at zero nothing is fed and 0 comes back. Otherwise the caller sees only the
        // result of the last input; the earlier ones are in m_Results.
        int iResult = 0;
        for (int i = 0; i < n; ++i)
            iResult = input(f32Db, bTriggerFirst && i == 0);
        return iResult;
    }
    int input(float f32Db, bool bTriggered = false) { return inputLinear(meanSquare(f32Db), bTriggered); }
    int inputLinear(float f32MeanSquare, bool bTriggered = false)
    {
        // The key is read after AddSample has returned, so a state that is entered and left within
        // one input leaves no trace in m_Keys.
        const int iResult = band().AddSample(f32MeanSquare, m_Attr, bTriggered);
        m_Keys.push_back(key());
        m_Results.push_back(iResult);
        return iResult;
    }
    // A plateau of 2 s at 80 dB, a decay of 60 dB/s and 3 s of background.
    void interruptedNoise(bool bTriggered)
    {
        // A trigger accompanies the first plateau input only. The ramp then loses 0.6 dB per
        // input: input 1 is 79.4 dB and input 100 is 20 dB, so the background follows without a
        // step.
        feed(80.0f, 200, bTriggered);
        for (int i = 1; i <= 100; ++i)
            input(80.0f - 0.6f * static_cast<float>(i));
        feed(20.0f, 300);
    }
    // The search covers the inputs since the fixture was built, start-up included, unless the test
    // clears m_Keys first.
    bool visited(int iKey) const { return std::find(m_Keys.begin(), m_Keys.end(), iKey) != m_Keys.end(); }
    int key() { return band().GetRealtime().GetDecayDetection().GetCurrentStateKey(); }
    CRT60Band& band() { return m_Container.GetBand(kBand); }
    // The band has a different live buffer after a hand-over, so a reference from live() or info()
    // must be fetched again after feeding.
    CRT60BandDecayBuffer& live() { return *band().GetRealtime().GetLiveBuffer(); }
    Info& info() { return live().EvalInfo(); }

    static constexpr int kBand = 10;  // 1 kHz
    static constexpr unsigned long long kTriggerTime = 1714558530250ull;

    // Members are destroyed in reverse order, so the queue also outlives the container and its
    // bands.
    zeltest::CPostProcQueue m_PostProc;  // the receiver exists before any band posts
    CRT60BandsContainer m_Container;
    CMeasAttr::SData m_Attr{};
    std::vector<int> m_Keys;
    std::vector<int> m_Results;
    zeltest::CLogCapture m_Log;
    int32_t m_i32RunMode = 0;
};

TEST_F(CDecayDetectionTest, TheBackgroundIsLearnedAfterTheStartUp)
{
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
    // Index 48 is the 49th input, 0.49 s after the start, and index 60 is the 61st.
    EXPECT_EQ(m_Keys[48], K::KEY_LOW_SAMPLE_COUNT);
    EXPECT_EQ(m_Keys[60], K::KEY_MEAS_SWING_IN);
    EXPECT_NEAR(info().m_f32FloorLevel, 20.0f, 1e-3f);
    // The threshold lies 24 dB above the learned background: 20 + 24 = 44.
    EXPECT_NEAR(info().m_f32TriggerThreshold, 44.0f, 1e-3f);
    // No level at all is the lowest level there is, not minus infinity.
    for (float f32Nothing : {0.0f, -0.0f, -1.0f})
        for (int i = 0; i < 10; ++i)
            inputLinear(f32Nothing);
    // The logarithm of zero is minus infinity and that of a negative number is not a number;
    // either would stay in a recursive filter. Both levels must therefore end at the finite
    // NO_SIGNAL_DB.
    EXPECT_FLOAT_EQ(info().m_f32FilteredLevel, Info::NO_SIGNAL_DB);
    EXPECT_EQ(info().m_f32DelayedLevel, Info::NO_SIGNAL_DB);
}

TEST_F(CDecayDetectionTest, AStepOf30DbIsAnExcitation)
{
    // From 20 to 50 dB is exactly 30 dB, so the limit itself already counts as an excitation, and
    // ten inputs are enough to see it. MeasTrigger does not show up as a key here, unlike with a
    // smaller rise.
    feed(50.0f, 10);
    EXPECT_EQ(key(), K::KEY_MEAS_NOISE);
    EXPECT_FALSE(visited(K::KEY_MEAS_TRIGGER));
    EXPECT_NEAR(info().m_f32NoiseReference, info().m_f32FilteredLevel, 1e-3f);
}

TEST_F(CDecayDetectionTest, ARiseHeldBelow30DbForASecondIsTheNewBackground)
{
    // A level of 47 dB is 27 dB above the background: past the threshold of 44 dB, but short of
    // the 30 dB step. 150 inputs last 1.5 s, longer than the second the rise has to hold. The
    // threshold then moves along with the background, 47 + 24 = 71.
    feed(47.0f, 150);
    EXPECT_TRUE(visited(K::KEY_MEAS_TRIGGER));
    EXPECT_FALSE(visited(K::KEY_MEAS_NOISE));
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
    EXPECT_NEAR(info().m_f32FloorLevel, 47.0f, 0.01f);
    EXPECT_NEAR(info().m_f32TriggerThreshold, 71.0f, 0.01f);
    EXPECT_EQ(live().GetDecaySampleCount(), 0);
}

TEST_F(CDecayDetectionTest, InterruptedNoiseIsHandedOverWithItsPlateau)
{
    // The address is kept now because live() returns the replacement once the decay is handed
    // over.
    CRT60BandDecayBuffer* pRecorded = &live();
    interruptedNoise(true);
    for (int iKey : {K::KEY_MEAS_NOISE, K::KEY_MEAS_DECAY, K::KEY_MEAS_WAIT_FOR_FLOOR})
        EXPECT_TRUE(visited(iKey)) << iKey;
    // The band acts on MeasSend in the same input: the key seen is MeasFloor.
    EXPECT_EQ(std::count(m_Results.begin(), m_Results.end(), 1), 1);
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
    EXPECT_NE(&live(), pRecorded);

    const std::vector<CRT60BandDecayBuffer*> posted = m_PostProc.takeBuffers();
    // ASSERT ends the test at once, so posted[0] is not read from an empty vector and the record
    // is not examined if it is the wrong buffer.
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_EQ(posted[0], pRecorded);
    const Info& recorded = pRecorded->EvalInfo();
    EXPECT_EQ(pRecorded->GetOwner(), CRT60BandDecayBuffer::OWNER_POSTPROC);
    EXPECT_EQ(pRecorded->GetBandID(), kBand);
    EXPECT_EQ(recorded.m_u64TriggerTime, kTriggerTime);
    EXPECT_NE(recorded.m_u32Flags & Info::FLAG_PLATEAU_EXCITATION, 0u);
    EXPECT_EQ(recorded.m_u32Flags & Info::FLAG_IMPULSIVE_EXCITATION, 0u);
    for (float f32Level : recorded.m_af32ExcitationLevel)
        EXPECT_NEAR(f32Level, 80.0f, 0.1f);
    // Recorded from the excitation to the background: 2 s, 1 s and the wait.
    EXPECT_GT(pRecorded->GetDecaySampleCount(), 300);
    // The level falls by 60 dB in 100 inputs, which is 1 s. The detection's own estimate is
    // allowed 10 % of error.
    EXPECT_NEAR(recorded.m_f32DetectionDecayTime, 1.0f, 0.1f);
    // The fresh buffer goes on with the learned background, without trigger.
    EXPECT_NEAR(info().m_f32FloorLevel, 20.0f, 0.5f);
    // A trigger time of zero means that no trigger belongs to the buffer. A decay recorded into it
    // is dropped unless a new trigger arrives.
    EXPECT_EQ(info().m_u64TriggerTime, 0u);
    EXPECT_EQ(live().GetOwner(), CRT60BandDecayBuffer::OWNER_REALTIME);
    zeltest::CPostProcQueue::giveBack(posted);
}

// Only a handed-over buffer is the post-processing's: the live one is still
// being written by the signal processing and is refused untouched.
TEST_F(CDecayDetectionTest, PostProcessingTakesOnlyAHandedOverBuffer)
{
    interruptedNoise(true);
    const std::vector<CRT60BandDecayBuffer*> posted = m_PostProc.takeBuffers();
    ASSERT_EQ(posted.size(), 1u);

    // The count is taken before the call, so that the comparison afterwards shows whether the
    // refused buffer was altered.
    const int i32LiveSamples = live().GetDecaySampleCount();
    EXPECT_EQ(band().PostProcess(&live()), -1);
    EXPECT_EQ(m_Log.count(ERROR, "RT60 post-processing received illegal band decay buffer for band 10"), 1u);
    EXPECT_EQ(live().GetOwner(), CRT60BandDecayBuffer::OWNER_REALTIME);
    EXPECT_EQ(live().GetDecaySampleCount(), i32LiveSamples);

    EXPECT_EQ(band().PostProcess(posted[0]), 0);
    // The log count is cumulative. It is still one, so the accepted buffer added no error.
    EXPECT_EQ(m_Log.count(ERROR, "RT60 post-processing received illegal band decay buffer"), 1u);
    // The evaluation ran: the 60 dB/s decay reads 1 s by the selected method.
    const Info& evaluated = posted[0]->EvalInfo();
    // The result arrays are indexed from zero, one below the CRT60TMeas value. A method of -1
    // stands for no selection, so it is ruled out before it serves as an index.
    const int i32Method = evaluated.m_ai32SelectedMethod[CRT60TMeas::T20 - 1];
    ASSERT_GE(i32Method, 0);
    EXPECT_NEAR(evaluated.m_aResults[CRT60TMeas::T20 - 1][i32Method].f32Value, 1.0f, 0.05f);
    zeltest::CPostProcQueue::giveBack(posted);
}

TEST_F(CDecayDetectionTest, WithoutTriggerOrWhileStoppedTheDecayIsDropped)
{
    // Each pass withholds one condition: the first runs without a trigger, the second has the
    // trigger but is stopped. The second pass goes on with the same band, which the first has left
    // in MeasFloor.
    for (const bool bRunning : {true, false})
    {
        SCOPED_TRACE(bRunning);
        K::m_RunMode = bRunning ? K::RUN_MODE_RUNNING : K::RUN_MODE_STOPPED;
        // Without this, visited() would also find the keys of the previous pass.
        m_Keys.clear();
        CRT60BandDecayBuffer* pRecorded = &live();
        interruptedNoise(!bRunning);  // the trigger alone is not enough
        EXPECT_TRUE(visited(K::KEY_MEAS_WAIT_FOR_FLOOR));
        EXPECT_FALSE(visited(K::KEY_MEAS_SEND));
        EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
        // A dropped decay causes no exchange: the band goes on with the same buffer and nothing is
        // posted.
        EXPECT_EQ(&live(), pRecorded);
        EXPECT_TRUE(m_PostProc.takeBuffers().empty());
    }
}

TEST_F(CDecayDetectionTest, AShortBurstIsAnImpulsiveExcitation)
{
    // One input lasts 0.01 s. The filter spreads so short a peak, which leaves the filtered
    // maximum at least 6.5 dB below the delayed one, while a plateau of 2 s brings the methods to
    // the same level. The raw and the filtered method each take the excitation level from their
    // own maximum.
    input(90.0f);
    feed(20.0f, 10);
    EXPECT_EQ(key(), K::KEY_MEAS_DECAY);
    EXPECT_NE(info().m_u32Flags & Info::FLAG_IMPULSIVE_EXCITATION, 0u);
    EXPECT_EQ(info().m_u32Flags & Info::FLAG_PLATEAU_EXCITATION, 0u);
    EXPECT_GE(info().m_f32DelayedMaximum - info().m_f32FilteredMaximum, 6.5f);
    EXPECT_FLOAT_EQ(info().m_af32ExcitationLevel[Info::METHOD_RAW], info().m_f32DelayedMaximum);
    EXPECT_FLOAT_EQ(info().m_af32ExcitationLevel[Info::METHOD_FILTERED], info().m_f32FilteredMaximum);
}

TEST_F(CDecayDetectionTest, WithoutAnEvaluationRangeTheDecayIsAbandoned)
{
    // This replaces the T20 chosen in the constructor. The excitation is still detected as usual;
    // the range is first missed when the decay begins.
    m_Container.SetSelectedRange(CRT60TMeas::OFF);
    feed(80.0f, 200, true);
    feed(20.0f, 30);
    EXPECT_EQ(m_Log.count(ERROR, "Band #10: FSM detected invalid tGuide 0, reverting to FLOOR state"), 1u);
    // One input in MeasDecay, then back to the background, nothing recorded.
    EXPECT_EQ(std::count(m_Keys.begin(), m_Keys.end(), K::KEY_MEAS_DECAY), 1);
    EXPECT_FALSE(visited(K::KEY_MEAS_WAIT_FOR_FLOOR));
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
}

TEST_F(CDecayDetectionTest, SignalLossReturnsToTheBackgroundAtOnce)
{
    // Half a second at 80 dB is enough to reach MeasNoise, from where the loss of signal has to
    // lead back within five inputs, 0.05 s.
    feed(80.0f, 50);
    ASSERT_EQ(key(), K::KEY_MEAS_NOISE);
    for (int i = 0; i < 5; ++i)  // the delayed level reaches the floor after the delay line
        inputLinear(0.0f);
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
}

TEST_F(CDecayDetectionTest, ASecondTriggerHandsTheBufferOverUnchanged)
{
    // The first trigger stamps its time into the live buffer. The second finds the buffer already
    // stamped, which causes the hand-over although no decay was detected. The time in the context
    // is moved by 4000 in between, so the two buffers can be told apart.
    feed(20.0f, 1, true);
    CRT60BandDecayBuffer* pFirst = &live();
    ASSERT_EQ(info().m_u64TriggerTime, kTriggerTime);
    m_Container.GetTrigger().GetContext().m_u64TriggerTime = kTriggerTime + 4000;
    EXPECT_EQ(input(20.0f, true), 1);

    const std::vector<CRT60BandDecayBuffer*> posted = m_PostProc.takeBuffers();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], pFirst);
    EXPECT_EQ(pFirst->EvalInfo().m_u64TriggerTime, kTriggerTime);
    EXPECT_NE(&live(), pFirst);
    EXPECT_EQ(info().m_u64TriggerTime, kTriggerTime + 4000);
    EXPECT_NEAR(info().m_f32FloorLevel, 20.0f, 1e-3f);
    EXPECT_EQ(live().GetFullHistoryCount(), 1);  // the input went to the new buffer
    zeltest::CPostProcQueue::giveBack(posted);
}

TEST_F(CDecayDetectionTest, AnEmptyPoolDropsTheDecayAndKeepsRecording)
{
    // The buffer needs a trigger of its own first, because only then does the next one call for a
    // hand-over.
    feed(20.0f, 1, true);
    CRT60BandDecayBuffer* pLive = &live();
    std::vector<CRT60BandDecayBuffer*> taken;
    // The loop ends when the pool returns null, so the band cannot get a replacement for its live
    // buffer.
    while (CRT60BandDecayBuffer* pBuffer = CRT60ResultsContainer::m_BandDecayBufferPool.GetItem(
               CRT60BandDecayBuffer::OWNER_REALTIME))
        taken.push_back(pBuffer);
    // The result tells the outcomes apart: 1 for a hand-over, -1 for a refused post and -2 when no
    // replacement buffer is available.
    EXPECT_EQ(input(20.0f, true), -2);
    EXPECT_EQ(m_Log.count(CRIT, "Band #10: dropping decay (no more buffers available)"), 1u);
    EXPECT_EQ(&live(), pLive);
    EXPECT_EQ(info().m_u64TriggerTime, 0u);
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
    EXPECT_TRUE(m_PostProc.takeBuffers().empty());
    // Once the pool is filled again, two triggers are needed: the drop has reset the trigger time
    // to zero, so the first one only stamps the buffer.
    for (CRT60BandDecayBuffer* pBuffer : taken)
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, false);
    // The next hand-over finds a buffer again.
    feed(20.0f, 1, true);
    EXPECT_EQ(input(20.0f, true), 1);
    zeltest::CPostProcQueue::giveBack(m_PostProc.takeBuffers());
}

TEST_F(CDecayDetectionTest, ARefusedPostKeepsTheLiveBufferAndGivesTheNewOneBack)
{
    feed(20.0f, 1, true);
    CRT60BandDecayBuffer* pLive = &live();
    ASSERT_TRUE(m_PostProc.isOpen());
    // The queue is open but filled, so it is the post that fails and not the search for a free
    // buffer.
    ASSERT_GT(m_PostProc.fill(), 0);
    // The count is taken just before the attempt. Finding it unchanged afterwards shows that the
    // replacement fetched for the exchange went back to the pool.
    const int iFree = m_Container.GetAvailableDecayBuffers();
    EXPECT_EQ(input(20.0f, true), -1);
    EXPECT_EQ(m_Log.count(ERROR, "Band #10 failed posting RT60 decay buffer for post-processing"), 1u);
    EXPECT_EQ(m_Container.GetAvailableDecayBuffers(), iFree);
    EXPECT_EQ(&live(), pLive);
    EXPECT_EQ(live().GetOwner(), CRT60BandDecayBuffer::OWNER_REALTIME);
    EXPECT_EQ(info().m_u64TriggerTime, 0u);
    EXPECT_EQ(key(), K::KEY_MEAS_FLOOR);
    EXPECT_TRUE(m_PostProc.takeBuffers().empty());
}

TEST_F(CDecayDetectionTest, NoFreeBufferAtTheEndOfADecayDropsIt)
{
    std::vector<CRT60BandDecayBuffer*> taken;
    feed(80.0f, 200, true);
    for (int i = 1; i <= 100; ++i)
        input(80.0f - 0.6f * static_cast<float>(i));
    // The pool is emptied only after the ramp, so a complete decay has been recorded and the
    // shortage is met when the state machine wants to finish it.
    while (CRT60BandDecayBuffer* pBuffer = CRT60ResultsContainer::m_BandDecayBufferPool.GetItem(
               CRT60BandDecayBuffer::OWNER_REALTIME))
        taken.push_back(pBuffer);
    feed(20.0f, 300);
    EXPECT_EQ(m_Log.count(CRIT, "Band #10: FSM dropping decay (no more buffers available)"), 1u);
    EXPECT_FALSE(visited(K::KEY_MEAS_SEND));
    // The plateau and the ramp alone are 300 inputs and 300 more have followed, so a count below
    // 300 is possible only if the buffer was cleared on the way.
    EXPECT_EQ(live().GetDecaySampleCount() < 300, true);  // cleared at the drop
    for (CRT60BandDecayBuffer* pBuffer : taken)
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, false);
}

// The whole analyser through its entry, with excitations the broadband
// trigger tags: 10 000 inputs to 25 bands take nothing from the heap.
TEST(RT60Analyzer, InputsAllocateNothing)
{
    if (!zeltest::CAllocationCounter::available())
        GTEST_SKIP() << "operator new belongs to the sanitizer in this build";
    zeltest::CPostProcQueue postProc;
    // The analyser's state is shared by the whole program, so it is reset before the test and
    // again at its end.
    zeltest::resetProgramAnalyser();
    zeltest::CRunStatusRecorder statuses;
    CRT60 rt60;
    std::array<float, 36> af32Levels{};
    CMeasAttr::SData attr{};
    // Interrupted noise every 50 s: 10 s of background, 2 s of noise with a
    // peak above the trigger level, a decay of 60 dB/s.
    const auto run = [&](int iInputs) {
        for (int i = 0; i < iInputs; ++i)
        {
            // The phase starts at zero with each call, so a run holds whole decays only if it is a
            // multiple of 5000 inputs. Input 1200 is at 79.4 dB, input 1299 at 20 dB, and std::max
            // keeps the rest at the background.
            const int t = i % 5000;
            float f32Db = 20.0f;
            if (t >= 1000 && t < 1200)
                f32Db = 80.0f;
            else if (t >= 1200)
                f32Db = std::max(20.0f, 80.0f - 0.6f * static_cast<float>(t - 1199));
            af32Levels.fill(meanSquare(f32Db));
            rt60.AddSample(af32Levels.data(), attr, t >= 1000 && t < 1200 ? 2.0f : 0.05f, meanSquare(f32Db));
        }
    };
    rt60.SetStartStopStatus(CRT60::RT60_START, 1000);
    run(5000);  // every path once before counting
    // One period gives one decay for each of the 25 bands. These buffers go back before the
    // counted run, which needs free ones for its own hand-overs.
    const std::vector<CRT60BandDecayBuffer*> warmUp = postProc.takeBuffers();
    EXPECT_EQ(warmUp.size(), 25u);
    zeltest::CPostProcQueue::giveBack(warmUp);

    std::size_t u32Allocations = 0;
    {
        const zeltest::CAllocationCounter counter;
        run(10000);
        // The count is stored before the checks below run, so their own allocations cannot enter
        // it.
        u32Allocations = counter.count();
    }
    EXPECT_EQ(u32Allocations, 0u);
    {
        // The counter itself sees an allocation.
        const zeltest::CAllocationCounter counter;
        const std::vector<int> one(1);
        EXPECT_EQ(counter.count(), 1u);
    }
    const std::vector<CRT60BandDecayBuffer*> posted = postProc.takeBuffers();
    // 10 000 inputs are two periods, and two decays in 25 bands make 50 buffers.
    EXPECT_EQ(posted.size(), 50u);
    for (const CRT60BandDecayBuffer* pBuffer : posted)
    {
        EXPECT_EQ(pBuffer->GetOwner(), CRT60BandDecayBuffer::OWNER_POSTPROC);
        EXPECT_NE(pBuffer->EvalInfo().m_u64TriggerTime, 0u);
    }
    zeltest::CPostProcQueue::giveBack(posted);
    zeltest::resetProgramAnalyser();
}
}  // namespace
}  // namespace rt60_decay_detection_test
