// The display's payload heap: which buffer a datagram gets, and what a
// release ignores.
#include "PayloadHeap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace payload_heap_test
{
namespace
{
// A datagram of n bytes takes a buffer of n + 8 (the head in front of it).
constexpr uint32_t datagram(uint32_t u32Bytes)
{
    return u32Bytes + 8;
}

class PayloadHeapTest : public ::testing::Test
{
protected:
    std::unique_ptr<CMsgPayloadHeap> m_pHeap = std::make_unique<CMsgPayloadHeap>();
};

TEST_F(PayloadHeapTest, DatagramsTakeTheSameSlotsAsOnTheBoard)
{
    struct SCase
    {
        uint32_t u32Datagram;
        uint32_t u32Handle;   // on an empty heap
        int iResult;
    };
    const SCase aCases[] = {
        {100, 0x01020000, CMsgPayloadHeap::RESULT_SUCCESS},   // small slot 0 of block 0
        {108, 0x01020000, CMsgPayloadHeap::RESULT_SUCCESS},   // 108 + 8 + 12 = 128: still small
        {109, 0x01010BE0, CMsgPayloadHeap::RESULT_SUCCESS},   // a whole block, the highest: 95 x 32
        {200, 0x01010BE0, CMsgPayloadHeap::RESULT_SUCCESS},
        {4076, 0x01010BE0, CMsgPayloadHeap::RESULT_SUCCESS},  // 4076 + 8 + 12 = 4096
        {4077, CMsgPayloadHeap::INVALID_HANDLE, CMsgPayloadHeap::RESULT_TOO_LARGE},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Datagram);
        auto pHeap = std::make_unique<CMsgPayloadHeap>();   // empty for every case
        int iResult = -99;
        const uint32_t u32Handle = pHeap->alloc(datagram(c.u32Datagram), &iResult);
        EXPECT_EQ(u32Handle, c.u32Handle);
        EXPECT_EQ(iResult, c.iResult);
        if (u32Handle != CMsgPayloadHeap::INVALID_HANDLE)
        {
            EXPECT_NE(pHeap->dataptr(u32Handle), nullptr);
        }
    }
}

TEST_F(PayloadHeapTest, SmallSlotsFillLowBlocksAndWholeBlocksComeFromTheTop)
{
    std::vector<uint32_t> aSmall;
    for (int i = 0; i < 33; ++i)
        aSmall.push_back(m_pHeap->alloc(16));
    EXPECT_EQ(aSmall[31], 0x0102001Fu);   // block 0 slot 31
    EXPECT_EQ(aSmall[32], 0x01020020u);   // block 1 slot 0
    EXPECT_EQ(m_pHeap->alloc(1000), 0x01010BE0u);
    EXPECT_EQ(m_pHeap->alloc(1000), 0x01010BC0u);   // block 94

    // A slot freed in the full block 0 is taken before block 1's next one;
    // the full block is not mistaken for a standard buffer.
    m_pHeap->free(aSmall[5]);
    EXPECT_EQ(m_pHeap->dataptr(aSmall[5]), nullptr);
    EXPECT_EQ(m_pHeap->dataptr(0x01010000), nullptr);
    EXPECT_EQ(m_pHeap->alloc(16), aSmall[5]);
    m_pHeap->free(0x01010000);
    EXPECT_NE(m_pHeap->dataptr(aSmall[0]), nullptr);
    // Buffers do not overlap: the data of neighbouring slots are 128 bytes apart.
    EXPECT_EQ(static_cast<uint8_t*>(m_pHeap->dataptr(aSmall[1])) - static_cast<uint8_t*>(m_pHeap->dataptr(aSmall[0])), 128);
}

TEST_F(PayloadHeapTest, RunsOutAfterNinetySixBlocks)
{
    for (int i = 0; i < 96; ++i)
        ASSERT_NE(m_pHeap->alloc(2000), CMsgPayloadHeap::INVALID_HANDLE) << i;
    int iResult = 0;
    EXPECT_EQ(m_pHeap->alloc(2000, &iResult), CMsgPayloadHeap::INVALID_HANDLE);
    EXPECT_EQ(iResult, CMsgPayloadHeap::RESULT_OUT_OF_MEMORY);
    EXPECT_EQ(m_pHeap->alloc(16, &iResult), CMsgPayloadHeap::INVALID_HANDLE);
    EXPECT_EQ(iResult, CMsgPayloadHeap::RESULT_OUT_OF_MEMORY);
    EXPECT_STREQ(CMsgPayloadHeap::excodeErrorText(iResult), "out of heap memory");
}

TEST_F(PayloadHeapTest, FreeIgnoresWhatItDidNotHandOut)
{
    const uint32_t u32Small = m_pHeap->alloc(16);
    const uint32_t u32Block = m_pHeap->alloc(1000);
    const uint32_t aIgnored[] = {
        0x01030000,   // a large buffer: no such kind here
        0x02020000,   // another heap
        0x01020C00,   // index 3072: beyond the heap
        0x01020001,   // a small slot never handed out
        0x01010BC0,   // a block never handed out
        0x01010BE1,   // inside a standard buffer, not its start
        CMsgPayloadHeap::INVALID_HANDLE,
    };
    for (uint32_t u32 : aIgnored)
    {
        SCOPED_TRACE(u32);
        EXPECT_EQ(m_pHeap->dataptr(u32), nullptr);
        m_pHeap->free(u32);
        EXPECT_TRUE(m_pHeap->isAllocated(u32Small));
        EXPECT_TRUE(m_pHeap->isAllocated(u32Block));
    }
    m_pHeap->free(u32Block);
    m_pHeap->free(u32Block);   // twice: the second is ignored
    EXPECT_EQ(m_pHeap->dataptr(u32Block), nullptr);
    EXPECT_EQ(m_pHeap->alloc(1000), u32Block);
}
}  // namespace
}  // namespace payload_heap_test
