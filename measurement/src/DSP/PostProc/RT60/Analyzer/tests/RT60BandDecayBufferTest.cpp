/*
 * Checks the pool of decay buffers and the recording, ownership and dumping of a single buffer.
 * Each fixture test works on its own pool and takes buffers through a helper that remembers them,
 * so that the destructor can return what the test still holds. The single-buffer tests build on
 * this with one buffer taken in advance, and the dump tests add a file switch and a folder that
 * outlive a test and are therefore reset around it. One test without a fixture runs two threads
 * against a shared pool.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60BandDecayBuffer.h"

#include "DSP/PostProc/RT60/Analyzer/tests/RT60TestBand.h"
#include "FileSwitch/FileSwitchManager.h"
#include "LogCapture.h"
#include "PythonOracle.h"
#include "RuntimeEnv.h"
#include "ScreenFocus/CoreUiLink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace rt60_band_decay_buffer_test
{
namespace
{
using namespace Qor_Engine;
using Owner = CRT60BandDecayBuffer::ERT60BufferOwner;

// A pool of its own per test: the program's pool stays as the program left it.
class CDecayBufferPoolTest : public ::testing::Test
{
protected:
    // A pool deletes only the buffers it holds: the test's are given back first.
    ~CDecayBufferPoolTest() override
    {
        // Buffers already given back are skipped, as a second release would be refused and logged.
        // This also covers a buffer that was taken several times and so is listed more than once.
        for (CRT60BandDecayBuffer* pBuffer : m_Taken)
            if (pBuffer->GetOwner() != CRT60BandDecayBuffer::OWNER_FREE)
                m_pPool->ReleaseItem(pBuffer, false);
    }
    // Takes a buffer and notes it for the destructor. A null from an empty pool is passed on but
    // not noted, because the destructor dereferences each entry.
    CRT60BandDecayBuffer* take(Owner eOwner = CRT60BandDecayBuffer::OWNER_REALTIME)
    {
        CRT60BandDecayBuffer* pBuffer = m_pPool->GetItem(eOwner);
        if (pBuffer != nullptr)
            m_Taken.push_back(pBuffer);
        return pBuffer;
    }

    std::unique_ptr<CRT60BandDecayBufferPool> m_pPool = std::make_unique<CRT60BandDecayBufferPool>();
    std::vector<CRT60BandDecayBuffer*> m_Taken;
    zeltest::CLogCapture m_Log;
};

TEST_F(CDecayBufferPoolTest, StatusFollowsTheFreeCountDownToEmpty)
{
    EXPECT_EQ(m_pPool->GetMaxPoolSize(), 100);
    EXPECT_EQ(m_pPool->GetStatus(), CRT60BandDecayBufferPool::STATUS_NORMAL);
    std::vector<CRT60BandDecayBuffer*> taken;
    for (int i = 1; i <= 100; ++i)
    {
        taken.push_back(take());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_EQ(taken.back()->GetOwner(), CRT60BandDecayBuffer::OWNER_REALTIME);
        // The status turns low below 10 free buffers: after 90 takes 10 are left and it is still
        // normal, after 91 takes 9 are left and it is low.
        const CRT60BandDecayBufferPool::EStatus eExpected = i == 100 ? CRT60BandDecayBufferPool::STATUS_EMPTY
                                                            : i >= 91 ? CRT60BandDecayBufferPool::STATUS_LOW
                                                                      : CRT60BandDecayBufferPool::STATUS_NORMAL;
        EXPECT_EQ(m_pPool->GetStatus(), eExpected) << "take " << i;
        if (i == 91)
        {
            EXPECT_EQ(m_pPool->GetFreeItemCount(), 9);
        }
    }
    // Taking the last buffer is no error in itself; the critical message comes with the first
    // request that cannot be served.
    EXPECT_EQ(m_Log.count(CRIT, "Pool is out of buffers"), 0u);
    EXPECT_EQ(m_pPool->GetItem(CRT60BandDecayBuffer::OWNER_REALTIME), nullptr);
    EXPECT_EQ(m_Log.count(CRIT, "Pool is out of buffers"), 1u);
    EXPECT_EQ(m_pPool->GetStatus(), CRT60BandDecayBufferPool::STATUS_EMPTY);

    // The destructor finds these buffers free afterwards and leaves them alone.
    for (CRT60BandDecayBuffer* pBuffer : taken)
        m_pPool->ReleaseItem(pBuffer, false);
    EXPECT_EQ(m_pPool->GetFreeItemCount(), 100);
    EXPECT_EQ(m_pPool->GetStatus(), CRT60BandDecayBufferPool::STATUS_NORMAL);
}

TEST_F(CDecayBufferPoolTest, TheBufferGivenBackLastIsTakenNext)
{
    CRT60BandDecayBuffer* pA = take();
    CRT60BandDecayBuffer* pB = take();
    // B goes back first and A last, so A has to come out before B. A first-in, first-out list
    // would hand them out the other way round.
    m_pPool->ReleaseItem(pB, false);
    m_pPool->ReleaseItem(pA, false);
    EXPECT_EQ(take(CRT60BandDecayBuffer::OWNER_POSTPROC), pA);
    EXPECT_EQ(take(CRT60BandDecayBuffer::OWNER_POSTPROC), pB);
}

TEST_F(CDecayBufferPoolTest, EveryTakeAndGiveBackClearsTheBuffer)
{
    const zeltest::CRT60TestBand band(7);
    CRT60BandDecayBuffer* pBuffer = take();
    pBuffer->SetBand(band);
    // Each recorded value is made nonzero first, so the zeros checked below can only come from the
    // clearing.
    pBuffer->HandleWidebandTrigger(1234);
    pBuffer->AddSample(0);
    pBuffer->AddFullSample(3);
    m_pPool->ReleaseItem(pBuffer, false);
    // The buffer may still be read after its release, because the pool keeps it and only marks it
    // free.
    EXPECT_EQ(pBuffer->GetOwner(), CRT60BandDecayBuffer::OWNER_FREE);
    EXPECT_EQ(pBuffer->GetDecaySampleCount(), 0);
    EXPECT_EQ(pBuffer->GetFullHistoryCount(), 0);
    EXPECT_EQ(pBuffer->EvalInfo().m_u64TriggerTime, 0u);
}

TEST_F(CDecayBufferPoolTest, GivingBackTwiceIsRefusedAndCountedOnce)
{
    const zeltest::CRT60TestBand band(4);
    CRT60BandDecayBuffer* pBuffer = take();
    pBuffer->SetBand(band);
    m_pPool->ReleaseItem(pBuffer, false);
    EXPECT_EQ(m_pPool->GetFreeItemCount(), 100);
    m_pPool->ReleaseItem(pBuffer, false);
    // The message still names band 4, so the clearing at the first release must leave the band ID
    // in place.
    EXPECT_EQ(m_Log.count(ERROR, "ReleaseItem: releasing already free buffer (band ID: 4)"), 1u);
    EXPECT_EQ(m_pPool->GetFreeItemCount(), 100);
    // A null pointer takes the same refusal path and is reported with -1 in place of a band ID.
    m_pPool->ReleaseItem(nullptr, false);
    EXPECT_EQ(m_Log.count(ERROR, "ReleaseItem: releasing already free buffer (band ID: -1)"), 1u);
    // The free list is still whole: all 100 come out once more.
    for (int i = 0; i < 100; ++i)
        ASSERT_NE(take(), nullptr);
    // A buffer entered twice in the free list would make this 101st take succeed.
    EXPECT_EQ(take(), nullptr);
}

// The signal-processing thread takes live buffers while the post-processing
// thread gives evaluated ones back; a buffer handed to both at once would
// be written by both (a race the thread sanitizer reports).
TEST(RT60DecayBufferPoolThreadSafety, TwoThreadsTakingAndGivingBackKeepTheCountExact)
{
    CRT60BandDecayBufferPool pool;
    const auto run = [&pool](int32_t i32Mark) {
        for (int i = 0; i < 10000; ++i)
        {
            // Each thread holds one buffer at a time, so at most 2 of the 100 are out and a null
            // here is a real failure.
            CRT60BandDecayBuffer* pBuffer = pool.GetItem(CRT60BandDecayBuffer::OWNER_REALTIME);
            ASSERT_NE(pBuffer, nullptr);
            // The marks differ, 1 and 2, so if both threads held the same buffer, the check after
            // the write could read the other's mark.
            pBuffer->SetResolutionFlag(i32Mark);
            pBuffer->AddFullSample(i32Mark);
            ASSERT_EQ(pBuffer->GetResolutionFlag(), i32Mark);
            // The owner changes only after the recording, since AddFullSample refuses a buffer
            // that is not owned by the real-time side.
            pBuffer->SetOwner(CRT60BandDecayBuffer::OWNER_POSTPROC);
            pool.ReleaseItem(pBuffer, false);
        }
    };
    std::thread other(run, 2);
    run(1);
    other.join();
    // Read only after the join, when no buffer is out any more; a lost update of the count would
    // show here.
    EXPECT_EQ(pool.GetFreeItemCount(), 100);
    EXPECT_EQ(pool.GetStatus(), CRT60BandDecayBufferPool::STATUS_NORMAL);
}

class CDecayBufferTest : public CDecayBufferPoolTest
{
protected:
    // Bound while the fixture is built, after the base class has made its pool. A fresh pool has
    // free buffers, so the pointer is not null, and the default owner lets the tests record at
    // once.
    CRT60BandDecayBuffer& m_Buffer = *take();
};

TEST_F(CDecayBufferTest, DecaySeriesEndsAtTwelveThousandSamples)
{
    CRT60DecayEvalInfo& info = m_Buffer.EvalInfo();
    for (int i = 0; i < 12000; ++i)
    {
        // AddSample takes its values from the evaluation info. The three levels differ for each i
        // above 0, so series stored in the wrong place would be noticed.
        info.m_f32DelayedLevel = static_cast<float>(i);
        info.m_f32FilteredLevel = static_cast<float>(-i);
        info.m_f32DelayedLinearLevel = static_cast<float>(2 * i);
        ASSERT_EQ(m_Buffer.AddSample(0), 0);
    }
    // The full series refuses sample 12001 with -1 and keeps its count, unlike the history, which
    // wraps.
    EXPECT_EQ(m_Buffer.AddSample(0), -1);
    EXPECT_EQ(m_Buffer.GetDecaySampleCount(), 12000);
    EXPECT_EQ(m_Buffer.GetRawSampleCount(), 12000);
    EXPECT_EQ(m_Buffer.DelayedLevelsDb()[11999], 11999.0f);
    EXPECT_EQ(m_Buffer.FilteredLevelsDb()[11999], -11999.0f);
    EXPECT_EQ(m_Buffer.DelayedLevelsLinear()[11999], 23998.0f);
}

TEST_F(CDecayBufferTest, HistoryWrapsAfter24000Inputs)
{
    CRT60DecayEvalInfo& info = m_Buffer.EvalInfo();
    for (int i = 1; i <= 24001; ++i)
    {
        info.m_f32DelayedLevel = static_cast<float>(i);
        info.m_f32FloorLevel = static_cast<float>(-i);
        ASSERT_EQ(m_Buffer.AddFullSample(i % 9), 0);
    }
    // The count goes on past the capacity of 24000, so it tells the number of inputs and not the
    // number of entries held.
    EXPECT_EQ(m_Buffer.GetFullHistoryCount(), 24001);
    using H = CRT60BandDecayBuffer;
    EXPECT_EQ(m_Buffer.History(H::HISTORY_DELAYED_DB)[0], 24001.0f);  // input 1 overwritten
    EXPECT_EQ(m_Buffer.History(H::HISTORY_DELAYED_DB)[1], 2.0f);
    EXPECT_EQ(m_Buffer.History(H::HISTORY_FLOOR)[0], -24001.0f);
    // 24001 % 9 is 7, while input 1 had left a 1 in this place, so the state key is shown to wrap
    // with the levels.
    EXPECT_EQ(m_Buffer.History(H::HISTORY_STATE_KEY)[0], static_cast<float>(24001 % 9));
}

TEST_F(CDecayBufferTest, OnlyTheRealTimeOwnerRecords)
{
    for (Owner eOwner : {CRT60BandDecayBuffer::OWNER_FREE, CRT60BandDecayBuffer::OWNER_POSTPROC})
    {
        m_Buffer.SetOwner(eOwner);
        // The code -2 for a wrong owner is distinct from the -1 of a full series.
        EXPECT_EQ(m_Buffer.AddSample(0), -2);
        EXPECT_EQ(m_Buffer.AddFullSample(1), -2);
    }
    EXPECT_EQ(m_Buffer.GetDecaySampleCount(), 0);
    EXPECT_EQ(m_Buffer.GetFullHistoryCount(), 0);
    // The buffer must not end as OWNER_FREE, because the fixture's destructor would then pass over
    // it.
    m_Buffer.SetOwner(CRT60BandDecayBuffer::OWNER_REALTIME);
}

TEST_F(CDecayBufferTest, FirstTriggerTimeStays)
{
    EXPECT_EQ(m_Buffer.HandleWidebandTrigger(5000), 0);
    // A later trigger is answered with 1 instead of 0 and leaves the stored time as it is.
    EXPECT_EQ(m_Buffer.HandleWidebandTrigger(7000), 1);
    EXPECT_EQ(m_Buffer.EvalInfo().m_u64TriggerTime, 5000u);
}

TEST_F(CDecayBufferTest, BandGivesRateIdAndBroadbandness)
{
    EXPECT_EQ(m_Buffer.GetBandID(), -1);
    EXPECT_FALSE(m_Buffer.IsWideband());
    const zeltest::CRT60TestBand band(8, 8);
    // This sample is there to be dropped: the count of 0 at the end shows that SetBand restarts
    // the regression, whose sums depend on the sample interval.
    m_Buffer.EvalInfo().m_DecayRegression.AddSample(1.0f);
    m_Buffer.SetBand(band);
    EXPECT_EQ(m_Buffer.GetBandID(), 8);
    EXPECT_TRUE(m_Buffer.IsWideband());
    EXPECT_EQ(m_Buffer.EvalInfo().m_f32LevelRate, 100.0f);
    // The interval is the inverse of the level rate: 100 levels per second give 0.01 s.
    EXPECT_FLOAT_EQ(m_Buffer.EvalInfo().m_DecayRegression.GetDt(), 0.01f);
    EXPECT_FLOAT_EQ(m_Buffer.EvalInfo().m_LevelRegression.GetDt(), 0.01f);
    EXPECT_EQ(m_Buffer.EvalInfo().m_DecayRegression.GetCount(), 0.0f);
}

// Dumps land under the runtime root, as on the storage card.
class CDecayBufferDumpTest : public CDecayBufferTest
{
protected:
    // Removes dumps left by an earlier run, so that a file found later was written by this test.
    CDecayBufferDumpTest() { CRT60BandDecayBufferPool::DeleteDecayBuffers(); }
    ~CDecayBufferDumpTest() override
    {
        // The switch is not a member of the fixture and would otherwise stay on for the tests that
        // follow.
        coreUiLink().setParamValue(CParams::FILE_SWITCH, 0);
        CRT60BandDecayBufferPool::DeleteDecayBuffers();
    }
    static void dumpSwitch(bool bOn)
    {
        // The parameter is a bit mask with one bit per switch; writing it whole also turns the
        // other switches off.
        coreUiLink().setParamValue(CParams::FILE_SWITCH, bOn ? 1u << CFileSwitchManager::FS_RT_DUMP_BUF : 0u);
    }
    static std::filesystem::path folder() { return RuntimeEnv::path(CRT60BandDecayBufferPool::DUMP_FOLDER); }

    const zeltest::CRT60TestBand m_Band{3};
};

TEST_F(CDecayBufferDumpTest, GivenBackWithTheSwitchOnWritesTheRecordOfItsTriggerSecond)
{
    dumpSwitch(true);
    m_Buffer.SetBand(m_Band);
    CRT60DecayEvalInfo& info = m_Buffer.EvalInfo();
    info.m_f32DelayedLevel = 61.5f;
    info.m_f32FilteredLevel = 60.25f;
    // Three decay samples against five history inputs, so that the two counts cannot be mistaken
    // for each other in the file.
    for (int i = 0; i < 3; ++i)
        m_Buffer.AddSample(0);
    for (int i = 0; i < 5; ++i)
        m_Buffer.AddFullSample(3);
    m_Buffer.HandleWidebandTrigger(1714558530250ull);  // 2024-05-01 10:15:30.250 UTC
    // Has to follow the recording, which only the real-time owner may do; the file is expected to
    // show this owner as 2.
    m_Buffer.SetOwner(CRT60BandDecayBuffer::OWNER_POSTPROC);
    m_pPool->ReleaseItem(&m_Buffer, true);

    // The folder name comes from the trigger time in whole seconds, the 250 ms being dropped, and
    // the file name from the band ID 3.
    const std::filesystem::path file = folder() / "Cycle_20240501_101530" / "RT60BandDecayBuffer03.bin";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Reads the file independently of the C++ types, little-endian and at fixed offsets. The
    // filtered series starts 48000 bytes after the delayed one, which is 12000 floats of 4 bytes.
    // Inserting or resizing a member of the record shifts these offsets and fails the test.
    const zeltest::SPythonResult reader = zeltest::runPythonScript(R"PY(
import struct, sys
data = open(sys.argv[1], 'rb').read()
magic, version, size, band = struct.unpack_from('<IIIi', data, 0)
nominal, rate, width, exact = struct.unpack_from('<ffff', data, 16)
rec = data[size:]
decay, raw = struct.unpack_from('<ii', rec, 12)
resolution, = struct.unpack_from('<i', rec, 24)
trigger, = struct.unpack_from('<Q', rec, 32 + 160)
owner, = struct.unpack_from('<I', rec, 1056)
first_delayed, = struct.unpack_from('<f', rec, 1060)
first_filtered, = struct.unpack_from('<f', rec, 49060)
history, excitation = struct.unpack_from('<ii', rec, 145060)
key, = struct.unpack_from('<f', rec, 529068)
print('%x %x %d %d %g %g %g %g %d %d %d %d %d %g %g %d %d %g %d' % (magic, version, size, band, nominal, rate, width,
      exact, len(rec), decay, raw, trigger, owner, first_delayed, first_filtered, history, excitation, key, resolution))
)PY",
                                                                   {file.string()});
    ASSERT_EQ(reader.iExitCode, 0) << reader.strOutput;
    // The counts 3 and 5 and the owner 2 show that the dump is written before the release clears
    // and frees the buffer.
    EXPECT_EQ(reader.strOutput,
              "42445452 10007 32 3 1000 100 230.77 1000 721072 3 3 1714558530250 2 61.5 60.25 5 0 3 1\n");
}

TEST_F(CDecayBufferDumpTest, WithoutTriggerTimeIntoOneFolderAndWithTheSwitchOffNothing)
{
    m_Buffer.SetBand(m_Band);
    m_Buffer.SetOwner(CRT60BandDecayBuffer::OWNER_POSTPROC);
    m_pPool->ReleaseItem(&m_Buffer, true);
    // The release asked for a dump, so the missing folder is due to the switch alone.
    EXPECT_FALSE(std::filesystem::exists(folder()));

    dumpSwitch(true);
    CRT60BandDecayBuffer* pBuffer = take(CRT60BandDecayBuffer::OWNER_POSTPROC);
    pBuffer->SetBand(m_Band);
    m_pPool->ReleaseItem(pBuffer, true);
    EXPECT_TRUE(std::filesystem::exists(folder() / "Cycle_Without_Timestamp" / "RT60BandDecayBuffer03.bin"));
    // Asked not to dump: nothing more.
    pBuffer = take(CRT60BandDecayBuffer::OWNER_POSTPROC);
    m_pPool->ReleaseItem(pBuffer, false);
    // A default-constructed iterator marks the end, so the distance is the number of entries:
    // still the one file from before.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder() / "Cycle_Without_Timestamp"),
                            std::filesystem::directory_iterator()),
              1);

    CRT60BandDecayBufferPool::DeleteDecayBuffers();
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(CDecayBufferDumpTest, TooLongANameWritesNothing)
{
    // With the switch on, the missing output below must come from the arguments themselves.
    dumpSwitch(true);
    m_Buffer.SetBand(m_Band);
    CRT60BandDecayBufferPool::DumpDecayBuffer(&m_Buffer, std::string(100, 'x').c_str());
    CRT60BandDecayBufferPool::DumpDecayBuffer(nullptr, "RT60LiveBandDecayBuffer");
    // The buffer has no trigger time, so this is the folder a dump of it would have gone to.
    EXPECT_FALSE(std::filesystem::exists(folder() / "Cycle_Without_Timestamp"));
}
}  // namespace
}  // namespace rt60_band_decay_buffer_test
