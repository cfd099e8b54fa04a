/*
 * Exercises the ring buffer's write position, overwritten values, weighted sum, copies and
 * storage. The order of the entries is checked through a helper that unrolls the ring from its
 * write position, since the raw array starts at an arbitrary age.
 */
#include "DSP/LevelBlocks/RingBuffer.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ring_buffer_test
{
namespace
{
using Qor_Engine::CRingBuffer;

// Entries oldest first, read from the write position on.
std::vector<float> oldestFirst(const CRingBuffer<float>& ring)
{
    std::vector<float> entries;
    // After 1 to 4 went into three taps the array is 4, 2, 3 with index 1, so slots 1, 2, 0 give
    // 2, 3, 4.
    for (int i = 0; i < ring.GetTaps(); ++i)
        entries.push_back(ring.GetBuffer()[(ring.GetIndex() + i) % ring.GetTaps()]);
    return entries;
}

TEST(RingBuffer, PushReturnsTheOverwrittenEntryAndWraps)
{
    CRingBuffer<float> ring(3);
    // A new buffer holds zeros, so the first three pushes return 0.
    EXPECT_EQ(ring.Push(1.0f), 0.0f);
    EXPECT_EQ(ring.Push(2.0f), 0.0f);
    EXPECT_EQ(ring.Push(3.0f), 0.0f);
    EXPECT_EQ(ring.GetIndex(), 0);
    EXPECT_EQ(ring.Push(4.0f), 1.0f);
    EXPECT_EQ(oldestFirst(ring), (std::vector<float>{2.0f, 3.0f, 4.0f}));
}

TEST(RingBuffer, CrossSumWeightsTheOldestEntryOne)
{
    CRingBuffer<float> ring(4);
    for (float x : {9.0f, 9.0f, 1.0f, 2.0f, 3.0f, 4.0f})  // the 9s are overwritten
        ring.Push(x);
    // The newest entry weighs as much as there are taps: 1 + 4 + 9 + 16 = 30.
    EXPECT_DOUBLE_EQ(ring.GetCrossSum(), 1 * 1.0 + 2 * 2.0 + 3 * 3.0 + 4 * 4.0);
}

TEST(RingBuffer, FillClearSetTapsAndDeepCopy)
{
    CRingBuffer<float> ring(3);
    ring.Push(5.0f);
    ring.Fill(7.0f);
    EXPECT_EQ(ring.GetIndex(), 0);
    EXPECT_EQ(oldestFirst(ring), (std::vector<float>{7.0f, 7.0f, 7.0f}));

    ring.Push(1.0f);
    CRingBuffer<float> copy(ring);
    CRingBuffer<float> assigned(1);
    // The target had one tap, so size, entries and write position must all be taken over.
    assigned = ring;
    ring.Push(2.0f);  // the copies own their entries
    EXPECT_EQ(oldestFirst(copy), (std::vector<float>{7.0f, 7.0f, 1.0f}));
    EXPECT_EQ(oldestFirst(assigned), (std::vector<float>{7.0f, 7.0f, 1.0f}));

    ring.Clear();
    EXPECT_EQ(ring.GetIndex(), 0);
    ring.SetTaps(5);
    EXPECT_EQ(ring.GetTaps(), 5);
    EXPECT_EQ(ring.GetIndex(), 0);
}

TEST(RingBuffer, ExternalStorageIsUsedInPlace)
{
    float af32Storage[2] = {3.0f, 4.0f};
    CRingBuffer<float> ring(af32Storage, 2);
    // Returning 3 shows that the caller's contents are not cleared.
    EXPECT_EQ(ring.Push(5.0f), 3.0f);
    EXPECT_EQ(af32Storage[0], 5.0f);
}

TEST(RingBuffer, NoTapsIsAnAssertedCallerErrorAndGivesOneEntry)
{
    zeltest::CLogCapture log;
    CRingBuffer<float> ring(0);
    EXPECT_EQ(log.count(Qor_Engine::CRIT, "nTaps > 0"), 1u);
    EXPECT_EQ(ring.GetTaps(), 1);
    ring.Push(1.0f);
    EXPECT_EQ(ring.Push(2.0f), 1.0f);
}
}  // namespace
}  // namespace ring_buffer_test
