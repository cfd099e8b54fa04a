#pragma once
// The program-wide payload heap as a test sees it: empty at the start, and
// left empty again at the end (a failing test frees what it took, so that
// the tests after it in the same process still start from an empty heap).

#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeltest
{
struct SHeapCounts
{
    uint32_t u32Small, u32Standard, u32Large;
    bool operator==(const SHeapCounts&) const = default;
};

inline SHeapCounts heapCounts(Qor_Engine::CMsgPayloadHeap& heap = Qor_Engine::hheapobj_t::thePayloadHeap())
{
    SHeapCounts c{};
    heap.debugGetBufferCounts(c.u32Small, c.u32Standard, c.u32Large);
    return c;
}

inline std::ostream& operator<<(std::ostream& os, const SHeapCounts& c)
{
    return os << c.u32Small << "|" << c.u32Standard << "|" << c.u32Large;
}

class CProgramHeapTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(heapCounts(), (SHeapCounts{0, 0, 0})); }
    void TearDown() override
    {
        for (Qor_Engine::hheapobj_t h : m_ahTaken)
            h.free();
        m_ahTaken.clear();
        EXPECT_EQ(heapCounts(), (SHeapCounts{0, 0, 0}));
    }
    // An allocation that TearDown frees unless the test hands it on.
    Qor_Engine::hheapobj_t take(unsigned u32Size, int* piErr = nullptr)
    {
        const Qor_Engine::hheapobj_t h = Qor_Engine::hheapobj_t::alloc(u32Size, piErr);
        if (h != Qor_Engine::INVALID_PAYLOAD_HEAPOBJECT)
            m_ahTaken.push_back(h);
        return h;
    }
    // Takes every free block of the program heap as a standard buffer.
    void exhaustStandardBlocks()
    {
        for (;;)
        {
            int iErr = 0;
            const Qor_Engine::hheapobj_t h = Qor_Engine::hheapobj_t::thePayloadHeap().alloc(1000, &iErr);
            if (h == Qor_Engine::INVALID_PAYLOAD_HEAPOBJECT)
                break;
            m_ahTaken.push_back(h);
        }
    }
    std::vector<Qor_Engine::hheapobj_t> m_ahTaken;
};
}  // namespace zeltest
