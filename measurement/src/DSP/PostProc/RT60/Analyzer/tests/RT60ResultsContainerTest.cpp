/*
 * Exercises the static results container in two halves: the queue that groups decay buffers by
 * trigger time until they can be evaluated, and the cycles that collect, average and rate the band
 * results. Because that state is static, the fixture resets it before a test and afterwards checks
 * that no pool buffer went missing. Uptime comes from a manual clock, so waiting rules are checked
 * to the millisecond without sleeping. Queue tests pass buffers from the factory through queueing,
 * next() and evaluated(); cycle tests place finished buffers and read back lists, averages and
 * getters. The last test stands outside the fixture and sets the resolution from a second thread.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <thread>
#include <atomic>
#include <vector>

namespace rt60_results_container_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CToplineStatus;
using K = CRT60DecayDetectionFSM;
// Buffers with this same trigger time belong to one excitation and share a group; an offset such
// as T + 5000 opens another group.
constexpr unsigned long long T = 1714558530250ULL;  // a trigger time, epoch ms

// Owns the captures, the clock and the buffer factory, and wraps the container's static calls in
// short helpers. A test that takes a buffer out with next() must hand it to evaluated(), or the
// count in TearDown no longer adds up.
class CRT60ResultsContainerTest : public ::testing::Test
{
protected:
    CRT60ResultsContainerTest()
    {
        // Overloaded decays are refused unless a test turns this switch on itself. The resolution
        // set next has 24 fractional bands, so band id 24 is the broadband one throughout these
        // tests.
        setFileSwitch(CFileSwitchManager::FS_RT_ALLOW_OVLD, false);
        resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
        CManualClocks::s_u64UptimeMs = 0;
        // The baseline for TearDown has to be read after the reset and before the test takes its
        // first buffer.
        m_u32FreeBuffers = CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount();
        m_Sent.clear();
    }
    // The destructor body runs before the members are destroyed, so the captures and the factory
    // still exist while the container is cleared.
    ~CRT60ResultsContainerTest() override
    {
        K::m_RunMode = K::RUN_MODE_STOPPED;
        CRT60ResultsContainer::ClearPostProcessQueue();
        CRT60ResultsContainer::Clear();
        // The container remembers its last exception and can hold on to it, so a value left here
        // would carry over into the next test.
        CRT60ResultsContainer::m_LastRunStateException = CRT60RunStateException::NO_EXCEPTION;
    }
    // Clearing the queue first returns the buffers still waiting in groups. What is then free,
    // plus what the factory still holds, must equal the count at the start: three buffers queued
    // and never fetched are no loss, one fetched and not given back is.
    void TearDown() override
    {
        K::m_RunMode = K::RUN_MODE_STOPPED;
        CRT60ResultsContainer::ClearPostProcessQueue();
        EXPECT_EQ(CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount() + m_Factory.held(),
                  m_u32FreeBuffers)
            << "decay buffers lost";
    }

    static void at(unsigned long long u64Uptime) { CManualClocks::s_u64UptimeMs = u64Uptime; }
    static CRT60BandDecayBuffer* next() { return CRT60ResultsContainer::GetNextBufferForPostProcessing(); }
    // Stands in for the evaluation step. A delivered buffer has left its group, so clearing the
    // queue no longer reaches it and it must go back to the pool from here.
    static void evaluated(CRT60BandDecayBuffer* p)
    {
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(p, true);
    }
    // Walks the list from its head, so the result shows both the numbering and the list order.
    // cycleStarts() walks the same way, which makes equal positions in the two vectors describe
    // the same cycle.
    static std::vector<int> cycleNumbers()
    {
        std::vector<int> numbers;
        for (const CRT60CycleResults* p = CRT60ResultsContainer::m_Cycles.GetHead(); p != nullptr; p = p->m_pNext)
            numbers.push_back(p->m_i32CycleNumber);
        return numbers;
    }
    static std::vector<unsigned long long> cycleStarts()
    {
        std::vector<unsigned long long> starts;
        for (const CRT60CycleResults* p = CRT60ResultsContainer::m_Cycles.GetHead(); p != nullptr; p = p->m_pNext)
            starts.push_back(p->m_u64StartTime);
        return starts;
    }
    // Asks for the average over the valid cycles at the moment of the call, so it follows
    // placements and deletions made just before. The value is the undefined float when no cycle
    // has a usable value for the band.
    static float average(CRT60TMeas::Enum eMeasure, int i32Band)
    {
        return CRT60ResultsContainer::GetCyclesAverage().GetBandResult(eMeasure, i32Band).f32Value;
    }
    static S::Enum averageStatus(CRT60TMeas::Enum eMeasure, int i32Band)
    {
        return CRT60ResultsContainer::GetCyclesAverage().GetBandResult(eMeasure, i32Band).eStatus;
    }

    // Members are constructed before the constructor body runs, so the captures are already in
    // place when the container is reset there.
    CLogCapture m_Log;
    CManualClocks m_Clocks;
    CPostProcCapture m_Sent;
    CBufferFactory m_Factory;
    int m_u32FreeBuffers = 0;
};

// --- The queue.

TEST_F(CRT60ResultsContainerTest, GroupWithoutBroadbandIsReadyThreeSecondsAfterItOpened)
{
    // The group opens at 1000 ms. Band 4 joins it at 2500 ms through the equal trigger time but
    // does not restart the wait; otherwise the group would be only 1501 ms old at 4001 and next()
    // would still return null.
    at(1000);
    ASSERT_EQ(CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(3, T)), 1);
    at(2500);
    ASSERT_EQ(CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(4, T)), 1);
    EXPECT_EQ(CRT60ResultsContainer::m_DecayBuffersPostProcessList.GetCount(), 1) << "one excitation, one group";
    at(4000);
    EXPECT_EQ(next(), nullptr) << "exactly 3000 ms is not yet more than 3000 ms";
    at(4001);
    CRT60BandDecayBuffer* pFirst = next();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetBandID(), 3) << "bands in arrival order";
    CRT60BandDecayBuffer* pSecond = next();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetBandID(), 4);
    EXPECT_EQ(next(), nullptr);
    evaluated(pFirst);
    evaluated(pSecond);
}

// Broadband is what a group waits for. With band 24 in, the group is ready at uptime 1000 without
// the 3 s wait, and band 24 is handed out ahead of 3 and 5, which keep their arrival order.
TEST_F(CRT60ResultsContainerTest, BroadbandArrivingLastIsDeliveredFirstAtOnce)
{
    at(1000);
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(3, T));
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(5, T));
    EXPECT_EQ(next(), nullptr);
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(24, T));
    std::vector<int> order;
    // The loop ends on the null pointer that next() returns once nothing is ready.
    while (CRT60BandDecayBuffer* p = next())
    {
        order.push_back(p->GetBandID());
        evaluated(p);
    }
    EXPECT_EQ(order, (std::vector<int>{24, 3, 5}));
}

// The group at T holds only band 3 and still waits, while the group at T + 5000 already has its
// broadband. The search for a ready group must therefore go past one that is not ready instead of
// stopping at it. Band 3 stays queued and is returned by the clearing in TearDown.
TEST_F(CRT60ResultsContainerTest, ReadyLaterGroupIsServedBeforeAWaitingEarlierOne)
{
    at(1000);
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(3, T));
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(24, T + 5000));
    CRT60BandDecayBuffer* p = next();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->EvalInfo().m_u64TriggerTime, T + 5000);
    evaluated(p);
}

// The number of open groups is limited by the group pool, not by the buffer pool. When no group
// can be opened, queueing returns 0 and the container itself releases the buffer, so the caller
// must not release it again.
TEST_F(CRT60ResultsContainerTest, EleventhOpenGroupDropsItsBuffer)
{
    // Trigger times 1000 ms apart keep the buffers from joining one another, so each one uses up a
    // group.
    for (int i = 0; i < CRT60DecayBuffersPostProcessListPool::POOL_SIZE; ++i)
        ASSERT_EQ(CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(1, T + 1000ULL * i)), 1);
    // Read before take() removes one more buffer. An equal count afterwards means that this buffer
    // went back.
    const int iFree = CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount();
    EXPECT_EQ(CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(7, T + 99000)), 0);
    EXPECT_EQ(m_Log.count(CRIT, "QueueBufferForPostProcessing: out of process list buffers, decay buffer for band #7 dropped"), 1u);
    EXPECT_EQ(CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount(), iFree) << "the dropped buffer is back";
}

// In stopped mode next() does more than return null: without a valid cycle it empties the queue.
// The group has its broadband and would otherwise be ready, yet both buffers return to the pool
// and the group disappears.
TEST_F(CRT60ResultsContainerTest, StoppedWithoutValidCycleGivesEverythingBack)
{
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(3, T));
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(24, T));
    const int iFree = CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount();
    K::m_RunMode = K::RUN_MODE_STOPPED;
    EXPECT_EQ(next(), nullptr);
    EXPECT_EQ(CRT60ResultsContainer::m_BandDecayBufferPool.GetFreeItemCount(), iFree + 2);
    EXPECT_TRUE(CRT60ResultsContainer::IsPostProcessingIdle());
}

TEST_F(CRT60ResultsContainerTest, StoppedWithAValidCycleStillDelivers)
{
    // A cycle made this way counts as valid even without band results. It starts 20 s before the
    // decay, so it is the mere existence of a valid cycle that keeps the queue alive after a stop,
    // not a cycle matching the buffer.
    CRT60ResultsContainer::CreateNewCycle(T - 20000);
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(24, T));
    K::m_RunMode = K::RUN_MODE_STOPPED;
    CRT60BandDecayBuffer* p = next();
    ASSERT_NE(p, nullptr);
    evaluated(p);
}

// An emptied group stays open for late bands, and its lifetime counts from the last addition.
// Added at 1000, it is exactly 10000 ms old at 11000 and stays. Band 3 joins at that moment and
// restarts the count, so the group goes at 21001, when it is 10001 ms old.
TEST_F(CRT60ResultsContainerTest, EmptiedGroupLivesTenSecondsWhileRunning)
{
    at(1000);
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(24, T));
    // Takes out the only buffer, which leaves an empty group in the list.
    evaluated(next());
    at(11000);
    CRT60ResultsContainer::PostProcessListMaintenance();
    ASSERT_EQ(CRT60ResultsContainer::m_DecayBuffersPostProcessList.GetCount(), 1) << "10 s after the last addition";

    // A late band of the same excitation joins it and is ready at once.
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(3, T));
    EXPECT_EQ(CRT60ResultsContainer::m_DecayBuffersPostProcessList.GetCount(), 1);
    CRT60BandDecayBuffer* p = next();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetBandID(), 3);
    evaluated(p);

    at(21001);
    CRT60ResultsContainer::PostProcessListMaintenance();
    EXPECT_TRUE(CRT60ResultsContainer::IsPostProcessingIdle());
}

// Outside a running measurement no late band is waited for. The clock does not move here, so the
// group goes because of the run mode and not because of its age, and its list returns to the group
// pool.
TEST_F(CRT60ResultsContainerTest, EmptiedGroupGoesAtOnceWhenNotRunning)
{
    at(1000);
    CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(24, T));
    evaluated(next());
    K::m_RunMode = K::RUN_MODE_PAUSED;
    CRT60ResultsContainer::PostProcessListMaintenance();
    EXPECT_TRUE(CRT60ResultsContainer::IsPostProcessingIdle());
    EXPECT_EQ(CRT60ResultsContainer::m_DecayBuffersPostProcListPool.GetFreeItemCount(),
              CRT60DecayBuffersPostProcessListPool::POOL_SIZE);
}

// The exception has hysteresis: an exhausted group pool raises it, and it goes only when the pool
// has free groups again and the list is empty. A check of the pool alone would drop it too early,
// while one group is still waiting.
TEST_F(CRT60ResultsContainerTest, RunStateExceptionTwoIsHeldUntilDrainedAndRecovered)
{
    EXPECT_EQ(CRT60ResultsContainer::GetRT60RunStateException(), CRT60RunStateException::NO_EXCEPTION);
    // Fill every group: the group pool is empty (state 3).
    for (int i = 0; i < CRT60DecayBuffersPostProcessListPool::POOL_SIZE; ++i)
        CRT60ResultsContainer::QueueBufferForPostProcessing(m_Factory.take(1, T + 1000ULL * i));
    EXPECT_EQ(CRT60ResultsContainer::GetRT60RunStateException(), CRT60RunStateException::EXCEPTION_2);
    // Nine groups emptied and given back: the pool is fine again, but a group remains.
    at(100000);
    for (int i = 0; i < CRT60DecayBuffersPostProcessListPool::POOL_SIZE - 1; ++i)
        evaluated(next());
    // Pausing makes the maintenance remove emptied groups at once; while running they would stay
    // for 10 s after their last addition.
    K::m_RunMode = K::RUN_MODE_PAUSED;
    CRT60ResultsContainer::PostProcessListMaintenance();
    ASSERT_EQ(CRT60ResultsContainer::m_DecayBuffersPostProcessList.GetCount(), 1);
    EXPECT_EQ(CRT60ResultsContainer::GetRT60RunStateException(), CRT60RunStateException::EXCEPTION_2);
    // Draining the last group completes the second condition, and the held exception is released.
    evaluated(next());
    CRT60ResultsContainer::PostProcessListMaintenance();
    EXPECT_EQ(CRT60ResultsContainer::GetRT60RunStateException(), CRT60RunStateException::NO_EXCEPTION);
}

// An exhausted cycle pool is reported as a different exception. Unlike the one for groups it is
// not held: it ends as soon as the items are back.
TEST_F(CRT60ResultsContainerTest, EmptyCyclePoolGivesExceptionOne)
{
    // The pool is static, so the items taken have to be remembered and returned for the tests that
    // follow.
    std::vector<CRT60CycleResults*> taken;
    while (CRT60CycleResults* p = CRT60ResultsContainer::m_CycleResultsPool.GetItem())
        taken.push_back(p);
    EXPECT_EQ(CRT60ResultsContainer::GetRT60RunStateException(), CRT60RunStateException::EXCEPTION_1);
    for (CRT60CycleResults* p : taken)
        CRT60ResultsContainer::m_CycleResultsPool.ReleaseItem(p);
    EXPECT_EQ(CRT60ResultsContainer::GetRT60RunStateException(), CRT60RunStateException::NO_EXCEPTION);
}

// --- The cycles.

TEST_F(CRT60ResultsContainerTest, BandResultsWithin100MsShareACycle)
{
    // A band joins a cycle when it lies within 100 ms of it. 10050 is 50 ms after the start at
    // 10000 and joins; 10200 is 200 ms after it and opens cycle 2. The start time remains that of
    // the band that opened the cycle.
    EXPECT_EQ(m_Factory.place(m_Factory.valid(3, 10000, 1.0f)), 1);
    EXPECT_EQ(m_Factory.place(m_Factory.valid(4, 10050, 1.0f)), 1);
    EXPECT_EQ(m_Factory.place(m_Factory.valid(5, 10200, 1.0f)), 1);
    EXPECT_EQ(cycleNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(cycleStarts(), (std::vector<unsigned long long>{10000, 10200}));
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetHead()->m_i32ValidBandCount, 8) << "two bands, four ranges each";
    EXPECT_EQ(RT60CycleCount.GetNumberOfCycles(), 2u);
}

// A cycle without a valid band waits in the temporary list and has no number, which the buffer
// shows as -1. The valid band at 10030 lies within 100 ms, so it moves that cycle into the valid
// list, where it follows cycle 1 and becomes number 2.
TEST_F(CRT60ResultsContainerTest, TemporaryCycleBecomesValidWithItsFirstValidBand)
{
    CRT60ResultsContainer::CreateNewCycle(5000);
    CRT60BandDecayBuffer* pInvalid = m_Factory.invalid(3, 10000);
    // Placed directly first, so that the cycle number written into the buffer can be read before
    // the factory's place() is called with it. Placing the same buffer twice adds no second cycle,
    // as the count of 1 confirms.
    CRT60ResultsContainer::PlaceBandResults(pInvalid);
    EXPECT_EQ(pInvalid->EvalInfo().m_i32CycleNumber, -1);
    m_Factory.place(pInvalid);
    EXPECT_EQ(CRT60ResultsContainer::m_Temp.GetCount(), 1);

    CRT60BandDecayBuffer* pValid = m_Factory.valid(4, 10030, 1.0f);
    CRT60ResultsContainer::PlaceBandResults(pValid);
    EXPECT_EQ(pValid->EvalInfo().m_i32CycleNumber, 2) << "n + 1";
    m_Factory.place(pValid);
    EXPECT_EQ(CRT60ResultsContainer::m_Temp.GetCount(), 0);
    EXPECT_EQ(cycleNumbers(), (std::vector<int>{1, 2}));
}

// Valid cycles are kept in order of start time, not of arrival. The band for 10000 comes last but
// goes to the head, and the cycles at 20000 and 30000 move from numbers 1 and 2 to 2 and 3.
TEST_F(CRT60ResultsContainerTest, OlderCycleValidatedLaterBecomesCycleOne)
{
    m_Factory.place(m_Factory.invalid(3, 10000));
    m_Factory.place(m_Factory.valid(3, 20000, 1.0f));
    m_Factory.place(m_Factory.valid(3, 30000, 1.0f));
    ASSERT_EQ(cycleStarts(), (std::vector<unsigned long long>{20000, 30000}));
    m_Factory.place(m_Factory.valid(4, 10000, 1.0f));
    EXPECT_EQ(cycleStarts(), (std::vector<unsigned long long>{10000, 20000, 30000}));
    EXPECT_EQ(cycleNumbers(), (std::vector<int>{1, 2, 3}));
}

// The first valid result of a band in a cycle wins. The later 2.0 has the same start time and band
// and is ignored, and the invalid decay after it changes neither value nor status.
TEST_F(CRT60ResultsContainerTest, ValidBandResultIsNeverOverwritten)
{
    m_Factory.place(m_Factory.valid(3, 10000, 1.0f));
    m_Factory.place(m_Factory.valid(3, 10000, 2.0f));
    m_Factory.place(m_Factory.invalid(3, 10000));
    const CRT60BandUIResult& r = CRT60ResultsContainer::m_Cycles.GetHead()->GetBandResult(CRT60TMeas::T20, 3);
    EXPECT_FLOAT_EQ(r.f32Value, 1.0f);
    EXPECT_EQ(r.eStatus, S::MEAS_OK);
}

// A decay with attribute status 2 goes into the overload list even though its values are valid, so
// it stays out of the valid cycles and their average. The return value is still 1, because the
// result was placed and not dropped.
TEST_F(CRT60ResultsContainerTest, OverloadedDecayIsKeptApartUnlessAllowed)
{
    CRT60BandDecayBuffer* p = m_Factory.valid(3, 10000, 1.0f);
    p->EvalInfo().m_i32AttributeStatus = 2;
    EXPECT_EQ(m_Factory.place(p), 1);
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 0);
    EXPECT_EQ(CRT60ResultsContainer::m_Overflowed.GetCount(), 1);

    // The switch is consulted when a result is placed. The new start time is 30 s later, so the
    // result cannot join the earlier overload cycle.
    setFileSwitch(CFileSwitchManager::FS_RT_ALLOW_OVLD, true);
    CRT60BandDecayBuffer* pAllowed = m_Factory.valid(3, 40000, 1.0f);
    pAllowed->EvalInfo().m_i32AttributeStatus = 2;
    m_Factory.place(pAllowed);
    setFileSwitch(CFileSwitchManager::FS_RT_ALLOW_OVLD, false);
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 1);
}

// Age is the distance between cycle start times and the time of the band being placed; the manual
// uptime stays at 0 here. At 20000 the temporary cycle is exactly 10000 ms old and survives. At
// 20600 the ages are 10600 and 10100 ms, and both lists are emptied.
TEST_F(CRT60ResultsContainerTest, TemporaryAndOverloadCyclesExpireAfterTenSeconds)
{
    m_Factory.place(m_Factory.invalid(3, 10000));
    CRT60BandDecayBuffer* p = m_Factory.valid(3, 10500, 1.0f);
    p->EvalInfo().m_i32AttributeStatus = 2;
    m_Factory.place(p);
    m_Factory.place(m_Factory.valid(3, 20000, 1.0f));
    EXPECT_EQ(CRT60ResultsContainer::m_Temp.GetCount(), 1) << "10 s old is not yet more";
    EXPECT_EQ(CRT60ResultsContainer::m_Overflowed.GetCount(), 1);
    m_Factory.place(m_Factory.valid(3, 20600, 1.0f));
    EXPECT_EQ(CRT60ResultsContainer::m_Temp.GetCount(), 0);
    EXPECT_EQ(CRT60ResultsContainer::m_Overflowed.GetCount(), 0);
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 2) << "valid cycles never expire";
}

TEST_F(CRT60ResultsContainerTest, BufferOfAnotherResolutionIsDropped)
{
    // The buffer describes 8 fractional bands while the container works with 24, so band 3 would
    // mean another frequency. TearDown counts only what m_Factory holds, so the rejected buffer
    // also has to be back in the pool by then.
    CBufferFactory octaves(8);
    EXPECT_EQ(octaves.place(octaves.valid(3, 10000, 1.0f)), 0);
    EXPECT_EQ(m_Log.count(ERROR, "Unexpected cycle results octave resolution (band #3 results dropped)"), 1u);
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 0);
}

// --- Averages: the arithmetic mean of the valid cycles, rated by the B x T,
// 72 s and curvature rules.

struct SAverageCase
{
    const char* pszWhat;
    CTwelfthSpectrumOctRes::Enum eResolution;
    int i32Band;
    std::vector<float> af32T20;  // one value per cycle
    float f32Average;
    S::Enum eStatus;
};

TEST_F(CRT60ResultsContainerTest, AverageOfCyclesFollowsTheStatusRules)
{
    // The two 63 Hz cases lie on either side of the B x T limit: with a bandwidth of about 14.6
    // Hz, 2.0 s gives 29 and 1.0 s gives 14.6. In the octave case the mean is (1.0 + 1.2) / 2 =
    // 1.1. A rating changes the status only; the value 80.0 is still reported.
    const SAverageCase kaCases[] = {
        {"1 kHz octave", CTwelfthSpectrumOctRes::OCT_1_1, 3, {1.0f, 1.2f}, 1.1f, S::MEAS_OK},
        {"63 Hz third octave, B x T 29", CTwelfthSpectrumOctRes::OCT_1_3, 22, {2.0f}, 2.0f, S::MEAS_OK},
        {"63 Hz third octave, B x T 14.6", CTwelfthSpectrumOctRes::OCT_1_3, 22, {1.0f}, 1.0f, S::DECAY_TOO_SHORT},
        {"beyond 72 s", CTwelfthSpectrumOctRes::OCT_1_3, 10, {80.0f}, 80.0f, S::DECAY_TOO_LONG},
    };
    for (const SAverageCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // Removes the cycles of the previous case and sets the resolution. The band count of the
        // factory below has to agree with it, or the placements are dropped.
        resetResultsContainer(c.eResolution);
        CBufferFactory factory(c.eResolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 8 : 24);
        unsigned long long u64Time = 10000;
        for (float f32 : c.af32T20)
        {
            factory.place(factory.valid(c.i32Band, u64Time, f32));
            // Far more than 100 ms, so that each value gets a cycle of its own and the mean is
            // really taken over cycles.
            u64Time += 20000;
        }
        EXPECT_NEAR(average(CRT60TMeas::T20, c.i32Band), c.f32Average, 1e-6f);
        EXPECT_EQ(averageStatus(CRT60TMeas::T20, c.i32Band), c.eStatus);
    }
}

TEST_F(CRT60ResultsContainerTest, AverageT30DisagreeingWithT20ByMoreThanTenPercentIsCurved)
{
    for (float f32T30 : {1.2f, 1.08f})
    {
        SCOPED_TRACE(f32T30);
        resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
        m_Factory.place(m_Factory.evaluated(10, 10000, {1.0f, 1.0f, 1.0f, f32T30}, {S::MEAS_OK, S::MEAS_OK, S::MEAS_OK, S::MEAS_OK}));
        EXPECT_EQ(averageStatus(CRT60TMeas::T30, 10), f32T30 > 1.1f ? S::DECAY_CURVATURE : S::MEAS_OK);
    }
}

// A value enters the mean only if its status is valid and the value itself is defined. For band 10
// the second cycle contributes just its T15, giving (1.0 + 2.0) / 2 = 1.5; the other three ranges
// keep the 1.0 of the first cycle.
TEST_F(CRT60ResultsContainerTest, AverageLeavesOutInvalidAndUndefinedValues)
{
    m_Factory.place(m_Factory.valid(10, 10000, 1.0f));
    // The order is EDT, T15, T20, T30. The -0.0f is the undefined marker, here with a valid status
    // on purpose: counted as a number it would pull the T20 mean down to 0.5.
    m_Factory.place(m_Factory.evaluated(10, 30000, {2.0f, 2.0f, -0.0f, 5.0f}, {S::LOW_SNR, S::MEAS_OK, S::MEAS_OK, S::DECAY_NOT_LINEAR}));
    m_Factory.place(m_Factory.valid(11, 30000, 1.0f));  // makes the second cycle valid
    ASSERT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 2);
    EXPECT_FLOAT_EQ(average(CRT60TMeas::EDT, 10), 1.0f);
    EXPECT_FLOAT_EQ(average(CRT60TMeas::T15, 10), 1.5f);
    EXPECT_FLOAT_EQ(average(CRT60TMeas::T20, 10), 1.0f) << "an undefined value counts for nothing";
    EXPECT_FLOAT_EQ(average(CRT60TMeas::T30, 10), 1.0f);
    EXPECT_TRUE(isUndefinedFloat(average(CRT60TMeas::T20, 12)));
    EXPECT_EQ(averageStatus(CRT60TMeas::T20, 12), S::NO_MEAS);
}

// The same rating applied to rows supplied by the caller, with the statuses rewritten in place. A
// T30 that disagrees with T20 is marked on the T30 row only.
TEST_F(CRT60ResultsContainerTest, UpdateRT60StatusRatesExternalRows)
{
    // Octave rows: 1 kHz (band 3) and 63 Hz (band 7, 44.46 Hz).
    resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_1);
    float af32Edt[9] = {}, af32T15[9] = {}, af32T20[9] = {}, af32T30[9] = {};
    S::Enum aeEdt[9] = {}, aeT15[9] = {}, aeT20[9] = {}, aeT30[9] = {};
    af32T20[3] = 1.0f, aeT20[3] = S::MEAS_OK;
    af32T30[3] = 1.2f, aeT30[3] = S::MEAS_OK;
    af32T20[7] = 0.3f, aeT20[7] = S::MEAS_OK;      // B x T 13.3
    af32T30[7] = 0.3f, aeT30[7] = S::LOW_SNR;      // not valid: not rated
    // A curved decay is still rated, so the 72 s rule replaces its status. The LOW_SNR entry above
    // keeps its status, although its 0.3 s would be too short as well.
    af32Edt[5] = 73.0f, aeEdt[5] = S::DECAY_CURVATURE;
    float* apf32[4] = {af32Edt, af32T15, af32T20, af32T30};
    S::Enum* apeS[4] = {aeEdt, aeT15, aeT20, aeT30};
    EXPECT_EQ(CRT60ResultsContainer::UpdateRT60Status(apf32, apeS, -1), 0);
    EXPECT_EQ(aeT30[3], S::DECAY_CURVATURE);
    EXPECT_EQ(aeT20[3], S::MEAS_OK);
    EXPECT_EQ(aeT20[7], S::DECAY_TOO_SHORT);
    EXPECT_EQ(aeT30[7], S::LOW_SNR);
    EXPECT_EQ(aeEdt[5], S::DECAY_TOO_LONG);

    // One missing row is refused just like a missing table, with -13.
    S::Enum* apeMissing[4] = {aeEdt, aeT15, nullptr, aeT30};
    EXPECT_EQ(CRT60ResultsContainer::UpdateRT60Status(apf32, apeMissing, -1), -13);
    EXPECT_EQ(CRT60ResultsContainer::UpdateRT60Status(nullptr, apeS, -1), -13);
}

// --- Getters, deletion, clearing.

TEST_F(CRT60ResultsContainerTest, GettersWithoutCyclesFillUndefinedAndRejectCycleZero)
{
    // Without cycles, both -1 and 0x7FFFFFFF are accepted and fill the array with undefined
    // values; the 5.0 written first shows that the entries are really overwritten. Cycle 0 is
    // refused with a null pointer, while success returns the caller's own array.
    float af32[24];
    std::fill(std::begin(af32), std::end(af32), 5.0f);
    EXPECT_EQ(CRT60ResultsContainer::GetRT60MeasResults(-1, CRT60TMeas::T20, af32), af32);
    for (float f : af32)
        EXPECT_TRUE(isUndefinedFloat(f));
    EXPECT_EQ(CRT60ResultsContainer::GetRT60MeasResults(0x7FFFFFFF, CRT60TMeas::T20, af32), af32);

    EXPECT_EQ(CRT60ResultsContainer::GetRT60MeasResults(0, CRT60TMeas::T20, af32), nullptr);
    EXPECT_EQ(m_Log.count(CRIT, "[RT60ResultsContainer:"), 1u) << "the assertion, from the container";
    S::Enum ae[24];
    EXPECT_EQ(CRT60ResultsContainer::GetRT60MeasStatus(0, CRT60TMeas::T20, ae), nullptr);
    EXPECT_EQ(m_Log.count("Assertion"), 1u) << "the status getter does not assert";
    // With a cycle present the measure is looked up in it, and OFF has no results there, so the
    // getter throws instead of returning null.
    CRT60ResultsContainer::CreateNewCycle(10000);
    EXPECT_THROW(CRT60ResultsContainer::GetRT60MeasResults(-1, CRT60TMeas::OFF, af32), std::range_error);
}

TEST_F(CRT60ResultsContainerTest, GettersCopyTheFractionalBandsOfACycle)
{
    // Equal start times put the three bands into one cycle. The array has one entry more than
    // there are fractional bands, and its 7.0 reveals a write past entry 23.
    m_Factory.place(m_Factory.valid(0, 10000, 0.5f));
    m_Factory.place(m_Factory.valid(23, 10000, 2.5f));
    m_Factory.place(m_Factory.valid(24, 10000, 9.0f));  // broadband: not in the vectors
    float af32[25];
    std::fill(std::begin(af32), std::end(af32), 7.0f);
    CRT60ResultsContainer::GetRT60MeasResults(1, CRT60TMeas::T30, af32);
    EXPECT_FLOAT_EQ(af32[0], 0.5f);
    EXPECT_FLOAT_EQ(af32[23], 2.5f);
    EXPECT_TRUE(isUndefinedFloat(af32[1]));
    EXPECT_FLOAT_EQ(af32[24], 7.0f) << "only 24 entries written";
    S::Enum ae[24];
    CRT60ResultsContainer::GetRT60MeasStatus(-1, CRT60TMeas::EDT, ae);
    EXPECT_EQ(ae[23], S::MEAS_OK);
    EXPECT_EQ(ae[5], S::NO_MEAS);
    EXPECT_EQ(CRT60ResultsContainer::GetRT60CycleStartTimestamp_ms(1), 10000u);
    EXPECT_EQ(CRT60ResultsContainer::GetRT60CycleStartTimestamp_ms(-1), 10000u);
    // A cycle that does not exist gives the timestamp 0.
    EXPECT_EQ(CRT60ResultsContainer::GetRT60CycleStartTimestamp_ms(2), 0u);
}

// DeleteResultCycle closes the gap in the numbering, so former cycle 3 becomes 2 and asking for 3
// then returns 0. DeletePosition leaves the other numbers alone and the list reads 1, 3. After it,
// a cycle's number no longer equals its place in the list.
TEST_F(CRT60ResultsContainerTest, DeleteResultCycleRenumbersDeletePositionDoesNot)
{
    for (unsigned long long t : {10000ULL, 30000ULL, 50000ULL})
        m_Factory.place(m_Factory.valid(3, t, 1.0f + static_cast<float>(t) / 100000.0f));
    EXPECT_EQ(CRT60ResultsContainer::DeleteResultCycle(2), 1);
    EXPECT_EQ(cycleNumbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(cycleStarts(), (std::vector<unsigned long long>{10000, 50000}));
    EXPECT_EQ(RT60CycleCount.GetNumberOfCycles(), 2u);
    EXPECT_NEAR(average(CRT60TMeas::T20, 3), (1.1f + 1.5f) / 2, 1e-6f);
    EXPECT_EQ(CRT60ResultsContainer::DeleteResultCycle(3), 0);

    resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
    for (unsigned long long t : {10000ULL, 30000ULL, 50000ULL})
        m_Factory.place(m_Factory.valid(3, t, 1.0f));
    EXPECT_EQ(CRT60ResultsContainer::DeletePosition(2), 1);
    EXPECT_EQ(cycleNumbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(CRT60ResultsContainer::DeletePosition(0), 0);
}

// SetResolution only records the request; ApplyPendingResolution clears the cycles and changes the
// band count. Results placed between the two calls still belong to the old resolution.
TEST_F(CRT60ResultsContainerTest, ResolutionChangeClearsAtTheNextPassOnly)
{
    m_Factory.place(m_Factory.valid(3, 10000, 1.0f));
    CRT60ResultsContainer::SetResolution(CTwelfthSpectrumOctRes::OCT_1_1);
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 1) << "noted, not applied";
    EXPECT_EQ(CRT60ResultsContainer::m_Resolution, CTwelfthSpectrumOctRes::OCT_1_3);
    CRT60ResultsContainer::ApplyPendingResolution();
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 0);
    EXPECT_EQ(CRT60ResultsContainer::m_Resolution, CTwelfthSpectrumOctRes::OCT_1_1);
    EXPECT_EQ(CRT60ResultsContainer::GetBandCount(), 8);
    // The last cycle count sent out is 0, so receivers learn that the cycles are gone.
    EXPECT_EQ(m_Sent.of(CParams::RT60_NUM_OF_CYCLES).back().low(), 0u);

    // The same resolution again changes nothing.
    CBufferFactory octaves(8);
    octaves.place(octaves.valid(3, 10000, 1.0f));
    CRT60ResultsContainer::SetResolution(CTwelfthSpectrumOctRes::OCT_1_1);
    CRT60ResultsContainer::ApplyPendingResolution();
    EXPECT_EQ(CRT60ResultsContainer::m_Cycles.GetCount(), 1);
}
}  // namespace

namespace
{
// The signal processing changes the resolution while the post-processing
// places results: the change waits for the next pass, so a pass never sees
// the lists half cleared.
TEST(RT60ResultsContainerThreadSafety, ResolutionChangesFromAnotherThreadNeverOverlapAPass)
{
    // No fixture here, so the test captures messages, resets the container and clears it at the
    // end by itself.
    CPostProcCapture sent;
    CLogCapture log;
    resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
    CBufferFactory thirds(24);
    CBufferFactory octaves(8);
    std::atomic<bool> bDone{false};
    std::thread changer([&] {
        for (int i = 0; i < 1000 && !bDone; ++i)
        {
            CRT60ResultsContainer::SetResolution(i % 2 == 0 ? CTwelfthSpectrumOctRes::OCT_1_1
                                                            : CTwelfthSpectrumOctRes::OCT_1_3);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 1000; ++i)
    {
        // The resolution in use changes only in this call, on this thread. The factory chosen next
        // therefore stays the right one until the placement is done, however often the other
        // thread calls SetResolution meanwhile; a switch in between would make place() return 0.
        CRT60ResultsContainer::ApplyPendingResolution();
        CBufferFactory& factory = CRT60ResultsContainer::m_Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? octaves : thirds;
        // The start times repeat after 40 steps, from 10000 to 49000, so the valid list never
        // grows beyond 40 cycles, and both new cycles and additions to existing ones occur.
        ASSERT_EQ(factory.place(factory.valid(3, 10000ULL + 1000ULL * static_cast<unsigned>(i % 40), 1.0f)), 1);
        // A half cleared list would show up as a gap in the numbers 1, 2, 3 and so on, or as a
        // count that differs from the nodes found.
        int n = 0;
        for (const CRT60CycleResults* p = CRT60ResultsContainer::m_Cycles.GetHead(); p != nullptr; p = p->m_pNext)
            ASSERT_EQ(p->m_i32CycleNumber, ++n);
        ASSERT_EQ(n, CRT60ResultsContainer::m_Cycles.GetCount());
    }
    bDone = true;
    changer.join();
    // After the join no new request can arrive, so this applies the last one and leaves none
    // pending before the container is cleared.
    CRT60ResultsContainer::ApplyPendingResolution();
    CRT60ResultsContainer::Clear();
}
}  // namespace
}  // namespace rt60_results_container_test
