#include "LogCapture.h"
#include "ProgramHeapFixture.h"
#include "ProgramProfile.h"
#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace msg_payload_heap_test
{

using namespace Qor_Engine;

namespace
{
constexpr uint32_t kInvalid = INVALID_PAYLOAD_HEAPOBJECT;

using zeltest::heapCounts;
using SCounts = zeltest::SHeapCounts;
SCounts countsOf(CMsgPayloadHeap& heap)
{
    return heapCounts(heap);
}

// A heap of the largest program's size (1664 blocks), empty for each test.
class CLargeProgramHeap : public ::testing::Test
{
protected:
    CLargeProgramHeap() : m_Heap(1664) {}
    uint32_t blocks() const { return m_Heap.blocks(); }
    // Takes every block as a standard buffer; returns the handles by block.
    std::vector<hheapobj_t> takeAllBlocks()
    {
        std::vector<hheapobj_t> ah(blocks());
        for (uint32_t i = 0; i < blocks(); ++i)
        {
            const hheapobj_t h = m_Heap.alloc(4000);
            ah[h.idx() / 32] = h;
        }
        return ah;
    }
    CMsgPayloadHeap m_Heap;
};

using CProgramHeap = zeltest::CProgramHeapTest;
}  // namespace

TEST(MsgPayloadHeapHandle, FieldsAndRawWordAgree)
{
    const hheapobj_t h(CMsgPayloadHeapDefs::HEAP_ID_PAYLOAD, CMsgPayloadHeapDefs::BUFF_CTRL_LARGE, 0xCF80);
    EXPECT_EQ(static_cast<uint32_t>(h), 0x0103CF80u);
    EXPECT_EQ(h.idx(), 0xCF80u);
    EXPECT_EQ(h.ctrl(), 3u);
    EXPECT_EQ(h.heapid(), 1u);
    EXPECT_EQ(hheapobj_t(0x0103CF80), h);
    EXPECT_EQ(CMsgPayloadHeap::getHeapCtrlHandle(0x21, 2, 1), hheapobj_t(0x01020021));
    EXPECT_EQ(static_cast<uint32_t>(hheapobj_t()), 0xFFFFFFFFu);
}

TEST_F(CProgramHeap, SizeDecidesTheKindUpTo16372DataBytes)
{
    struct SCase
    {
        unsigned u32Size;
        uint32_t u32Kind;
        uint32_t u32TrueSize;
    };
    const SCase aCases[] = {
        {0, 2, 128},       {116, 2, 128},       {117, 1, 4096}, {4084, 1, 4096},
        {4085, 3, 16384}, {16372, 3, 16384},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Size);
        int iErr = -99;
        const hheapobj_t h = take(c.u32Size, &iErr);
        ASSERT_NE(h, kInvalid);
        EXPECT_EQ(iErr, 0);
        EXPECT_EQ(h.ctrl(), c.u32Kind);
        EXPECT_EQ(h.heapid(), 1u);
        EXPECT_EQ(h.getTrueBufferSize(), c.u32TrueSize);
        EXPECT_EQ(h.getAllocatedSize(), c.u32TrueSize - 12);
        EXPECT_EQ(static_cast<uint8_t*>(h.dataptr()) - static_cast<uint8_t*>(h.datagramptr()), 12);
        // The whole buffer is usable.
        std::memset(h.datagramptr(), 0xA5, h.getTrueBufferSize());
    }
}

TEST_F(CProgramHeap, TooLargeRequestFailsWithCode1AndLogsBothLines)
{
    zeltest::CLogCapture log;
    for (unsigned u32Size : {16373u, 0xFFFFFFFFu, 0xFFFFFFF8u})  // the last two would wrap in 32 bits
    {
        SCOPED_TRACE(u32Size);
        log.clear();
        int iErr = 0;
        EXPECT_EQ(take(u32Size, &iErr), kInvalid);
        EXPECT_EQ(iErr, 1);
        const auto records = log.records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].level, ERROR);
        EXPECT_NE(records[0].strText.find("Message pyload heap alloc failed: Requested number bytes ("),
                  std::string::npos);
        EXPECT_NE(records[0].strText.find(") for a data block exceeds maximum."), std::string::npos);
        EXPECT_EQ(records[1].level, ERROR);
        EXPECT_NE(records[1].strText.find("Message pyload heap: Failed to alloc " + std::to_string(u32Size) +
                                          " bytes by "),
                  std::string::npos);
        EXPECT_NE(records[1].strText.find(" with error 1 (#:0|0|0)."), std::string::npos);
    }
    log.clear();
    take(16373);
    EXPECT_EQ(log.count(ERROR, "Requested number bytes (16385) for a data block exceeds maximum."), 1u);
}

TEST_F(CLargeProgramHeap, EmptyHeapHandsOutTheDocumentedFirstHandles)
{
    ASSERT_EQ(blocks(), 1664u);
    EXPECT_EQ(m_Heap.alloc(1000), hheapobj_t(0x0101CFE0));  // block 1663
    EXPECT_EQ(m_Heap.alloc(10000), hheapobj_t(0x0103CF60));  // blocks 1659..1662: 1663 is taken
    EXPECT_EQ(m_Heap.alloc(1), hheapobj_t(0x01020000));
    EXPECT_EQ(m_Heap.alloc(116), hheapobj_t(0x01020001));
    EXPECT_EQ(countsOf(m_Heap), (SCounts{2, 1, 1}));

    CMsgPayloadHeap fresh(1664);
    EXPECT_EQ(fresh.alloc(5000), hheapobj_t(0x0103CF80));  // blocks 1660..1663
}

TEST_F(CLargeProgramHeap, SmallBufferPrefersAPartlyUsedBlockToAnEarlierFreeOne)
{
    std::vector<hheapobj_t> ahBlock0;
    for (int i = 0; i < 32; ++i)
        ahBlock0.push_back(m_Heap.alloc(50));
    EXPECT_EQ(ahBlock0.back(), hheapobj_t(0x0102001F));
    EXPECT_EQ(m_Heap.alloc(50), hheapobj_t(0x01020020));  // block 1, slot 0
    for (hheapobj_t h : ahBlock0)
        m_Heap.free(h);
    // Block 0 is free again, block 1 partly used: block 1 wins.
    EXPECT_EQ(m_Heap.alloc(50), hheapobj_t(0x01020021));
    // A freed slot inside a partly used block is taken again first.
    m_Heap.free(hheapobj_t(0x01020020));
    EXPECT_EQ(m_Heap.alloc(50), hheapobj_t(0x01020020));
}

TEST_F(CLargeProgramHeap, LargeBufferNeedsFourAdjoiningFreeBlocks)
{
    std::vector<hheapobj_t> ah = takeAllBlocks();
    int iErr = 0;
    EXPECT_EQ(m_Heap.alloc(100, &iErr), kInvalid);
    EXPECT_EQ(iErr, 2);
    // Free every other block: 832 free blocks, no two adjoining.
    for (uint32_t i = 0; i < blocks(); i += 2)
        m_Heap.free(ah[i]);
    EXPECT_EQ(m_Heap.alloc(5000, &iErr), kInvalid);
    EXPECT_EQ(iErr, 2);
    // Three adjoining (100..102) are still not enough; five (100..104) are,
    // and the highest four of them are taken.
    m_Heap.free(ah[101]);
    EXPECT_EQ(m_Heap.alloc(5000), kInvalid);
    m_Heap.free(ah[103]);
    EXPECT_EQ(m_Heap.alloc(5000, &iErr), hheapobj_t(0x01030000 | (101u << 5)));
    EXPECT_EQ(iErr, 0);
}

TEST_F(CLargeProgramHeap, ExhaustedHeapFailsWithCode2AndStaysAsItWas)
{
    takeAllBlocks();
    const SCounts before = countsOf(m_Heap);
    for (unsigned u32Size : {0u, 116u, 117u, 16372u})
    {
        SCOPED_TRACE(u32Size);
        int iErr = 0;
        EXPECT_EQ(m_Heap.alloc(u32Size, &iErr), kInvalid);
        EXPECT_EQ(iErr, 2);
    }
    EXPECT_EQ(countsOf(m_Heap), before);
    EXPECT_EQ(m_Heap.heapUsage(), 100);
}

TEST_F(CLargeProgramHeap, FreeingTwiceOrFreeingNoHandleChangesNothing)
{
    const hheapobj_t hStd = m_Heap.alloc(200);
    const hheapobj_t hLarge = m_Heap.alloc(9000);
    const hheapobj_t hSmall = m_Heap.alloc(20);
    m_Heap.free(hStd);
    m_Heap.free(hLarge);
    const hheapobj_t hKeep = m_Heap.alloc(200);  // takes the block hStd had
    ASSERT_EQ(hKeep, hStd);
    const SCounts before = countsOf(m_Heap);
    EXPECT_EQ(m_Heap.free(hheapobj_t()), 0);
    EXPECT_EQ(m_Heap.free(hLarge), 0);
    EXPECT_EQ(countsOf(m_Heap), before);
    EXPECT_NE(m_Heap.dataptr(hKeep), nullptr);
    EXPECT_NE(m_Heap.dataptr(hSmall), nullptr);
    EXPECT_EQ(m_Heap.dataptr(hLarge), nullptr);
}

TEST_F(CLargeProgramHeap, MalformedOrUnallocatedHandlesAreInvalid)
{
    const hheapobj_t hSmall = m_Heap.alloc(10);
    const hheapobj_t hStd = m_Heap.alloc(1000);
    const hheapobj_t hLarge = m_Heap.alloc(10000);
    ASSERT_TRUE(m_Heap.isValidHeapHandle(hSmall));
    ASSERT_TRUE(m_Heap.isValidHeapHandle(hStd));
    ASSERT_TRUE(m_Heap.isValidHeapHandle(hLarge));
    const uint32_t u32Limit = blocks() * 32;
    const uint32_t aBad[] = {
        0x02020000,                    // heap id 2
        0x00020000,                    // heap id 0
        0x01000000,                    // kind 0
        0x01040000,                    // kind 4
        0x01FF0000,                    // kind 255
        0x01020001,                    // free slot of a used block
        0x01010000 | (10u << 5),       // free block
        0x01010000 | u32Limit,         // one block beyond the heap
        0x01020000 | 40,               // slot 8 of the free block 1
        0x01030000 | ((blocks() - 2) << 5),  // a large buffer would run past the end
        0xFFFFFFFF,
    };
    for (uint32_t u32Raw : aBad)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << u32Raw);
        EXPECT_FALSE(m_Heap.isValidHeapHandle(hheapobj_t(u32Raw)));
        EXPECT_EQ(m_Heap.dataptr(hheapobj_t(u32Raw)), nullptr);
        EXPECT_EQ(m_Heap.buffptr(hheapobj_t(u32Raw)), nullptr);
    }
    EXPECT_FALSE(CMsgPayloadHeap::isValidHeapCtrlInfo(0, 1));
    EXPECT_TRUE(CMsgPayloadHeap::isValidHeapCtrlInfo(3, 1));
    EXPECT_FALSE(CMsgPayloadHeap::isValidHeapCtrlInfo(3, 2));

    zeltest::CLogCapture log;
    EXPECT_FALSE(m_Heap.isBlockAllocated(5, 0));
    EXPECT_EQ(log.count(CRIT, "Assertion Failed Expression : false"), 1u);
}

TEST_F(CLargeProgramHeap, BuffersDoNotOverlap)
{
    // Fill a mixture of kinds with distinct bytes, then check every one.
    std::vector<hheapobj_t> ah;
    for (int i = 0; i < 40; ++i)
        ah.push_back(m_Heap.alloc(i % 3 == 0 ? 100 : (i % 3 == 1 ? 3000 : 12000)));
    for (std::size_t i = 0; i < ah.size(); ++i)
        std::memset(m_Heap.buffptr(ah[i]), static_cast<int>(i + 1), m_Heap.getTrueBufferSize(ah[i]));
    for (std::size_t i = 0; i < ah.size(); ++i)
    {
        const uint8_t* p = static_cast<const uint8_t*>(m_Heap.buffptr(ah[i]));
        const uint32_t n = m_Heap.getTrueBufferSize(ah[i]);
        EXPECT_TRUE(std::all_of(p, p + n, [&](uint8_t b) { return b == i + 1; })) << "buffer " << i;
    }
}

TEST(MsgPayloadHeapUsage, CountsWholeBlocksAndOnePerCentForSmallSlots)
{
    struct SCase
    {
        int iStandard;
        int iSmall;
        int iExpected;
    };
    const SCase aCases[] = {
        {0, 0, 0}, {3, 0, 30}, {3, 1, 31}, {9, 1, 91}, {10, 0, 100}, {0, 32, 10}, {0, 33, 11},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(::testing::Message() << c.iStandard << " standard, " << c.iSmall << " small");
        CMsgPayloadHeap heap(10);
        for (int i = 0; i < c.iStandard; ++i)
            heap.alloc(1000);
        for (int i = 0; i < c.iSmall; ++i)
            heap.alloc(1);
        EXPECT_EQ(heap.heapUsage(), c.iExpected);
    }
    // 99 of 100 blocks whole: the small slots no longer add one.
    CMsgPayloadHeap heap(100);
    for (int i = 0; i < 99; ++i)
        heap.alloc(1000);
    heap.alloc(1);
    EXPECT_EQ(heap.heapUsage(), 99);
}

TEST(MsgPayloadHeapUsage, TextIsCutToTheDestination)
{
    CMsgPayloadHeap heap(10);
    heap.alloc(1000);
    heap.alloc(1000);
    heap.alloc(1000);
    heap.alloc(5);
    heap.alloc(6000);
    const std::string strExpected = "MSG Payload Heap Usage: 71% with 40960 Bytes - allocated buffer count: 1|3|1";
    char sz[200];
    EXPECT_EQ(heap.getDebugHeapUsageText(sz, sizeof(sz)), strExpected.size());
    EXPECT_EQ(std::string(sz), strExpected);
    char szShort[11];
    std::memset(szShort, 'x', sizeof(szShort));
    EXPECT_EQ(heap.getDebugHeapUsageText(szShort, 10), 9u);
    EXPECT_EQ(std::string(szShort), strExpected.substr(0, 9));
    EXPECT_EQ(szShort[10], 'x');
    EXPECT_EQ(heap.getDebugHeapUsageText(nullptr, 10), 0u);
    EXPECT_EQ(heap.getDebugHeapUsageText(sz, 0), 0u);
}

TEST(MsgPayloadHeapDiagnostics, PrintPropertiesAndWalk)
{
    CMsgPayloadHeap heap(6);
    heap.alloc(1000);  // block 5
    heap.alloc(1);     // block 0 slot 0
    heap.alloc(1);     // slot 1
    ::testing::internal::CaptureStdout();
    heap.debugPrintProperties();
    heap.heapWalker();
    const std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(strOut.find("MSG HEAP: std blocks; 6 - size: 24576 bytes\n   handle: idx 16 (0000FFFF), ctrl 8 "
                          "(00FF0000), hid 8 (FF000000)\n"),
              std::string::npos);
    EXPECT_NE(strOut.find(", size is 24576 Bytes\nAllocated blocks (#:2|1|0):"), std::string::npos);
    EXPECT_NE(strOut.find("\n[00000000]  @0x"), std::string::npos);
    EXPECT_NE(strOut.find("00000003 00000000 00000000 00000000"), std::string::npos);
    EXPECT_NE(strOut.find("\n[00016384]  @0x"), std::string::npos);
    EXPECT_NE(strOut.find("00000000 FFFFFFFF"), std::string::npos);
}

TEST(MsgPayloadHeapTexts, ResultCodes)
{
    const std::pair<int, const char*> aCases[] = {
        {-2, "internal fault"},
        {-1, "locking heap failed"},
        {0, "success"},
        {1, "requested size exceeds the allowed maximum"},
        {2, "out of heap memory"},
        {3, "unknown fault"},
        {-3, "unknown fault"},
    };
    for (const auto& [iCode, pszText] : aCases)
        EXPECT_STREQ(hheapobj_t::excodeErrorText(iCode), pszText) << iCode;
    EXPECT_EQ(CMsgPayloadHeap::getAllocatableSizeOfSmallestBuffer(), 116u);
    EXPECT_EQ(CMsgPayloadHeap::getTrueBufferSizeOfSmallestBuffer(), 128u);
}

TEST_F(CProgramHeap, CopiesCarryTheWholeBufferOrTheFirst128Bytes)
{
    const hheapobj_t hSrc = take(3000);
    uint8_t* pSrc = static_cast<uint8_t*>(hSrc.datagramptr());
    for (uint32_t i = 0; i < hSrc.getTrueBufferSize(); ++i)
        pSrc[i] = static_cast<uint8_t>(i * 7 + 3);

    const hheapobj_t hDeep = hSrc.deepcopy();
    m_ahTaken.push_back(hDeep);
    ASSERT_NE(hDeep, kInvalid);
    EXPECT_NE(hDeep, hSrc);
    EXPECT_EQ(hDeep.ctrl(), hSrc.ctrl());
    EXPECT_EQ(std::memcmp(hDeep.datagramptr(), pSrc, 4096), 0);

    const hheapobj_t hTrace = hSrc.tracecopy();
    m_ahTaken.push_back(hTrace);
    ASSERT_NE(hTrace, kInvalid);
    EXPECT_EQ(hTrace.ctrl(), 2u);
    EXPECT_EQ(std::memcmp(hTrace.dataptr(), hSrc.dataptr(), 116), 0);
    EXPECT_EQ(std::memcmp(hTrace.datagramptr(), pSrc, 12), 0);

    hDeep.zeroBuffer();
    const uint8_t* pDeep = static_cast<const uint8_t*>(hDeep.datagramptr());
    EXPECT_TRUE(std::all_of(pDeep, pDeep + 4096, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(pSrc[5], static_cast<uint8_t>(5 * 7 + 3));

    EXPECT_EQ(hheapobj_t().deepcopy(), kInvalid);
    EXPECT_EQ(hheapobj_t().tracecopy(), kInvalid);
    EXPECT_EQ(hheapobj_t().dataptr(), nullptr);
}

TEST(MsgPayloadHeapThreads, ConcurrentUsersNeverShareABuffer)
{
    CMsgPayloadHeap heap(64);
    std::atomic<bool> bOverlap{false};
    auto worker = [&](uint8_t u8Mark) {
        std::vector<hheapobj_t> ah;
        for (int iRound = 0; iRound < 300; ++iRound)
        {
            const unsigned u32Size = (iRound % 3 == 0) ? 50 : (iRound % 3 == 1 ? 2000 : 9000);
            const hheapobj_t h = heap.alloc(u32Size);
            if (h != kInvalid)
            {
                std::memset(heap.buffptr(h), u8Mark, heap.getTrueBufferSize(h));
                ah.push_back(h);
            }
            if (ah.size() > 4 || (h == kInvalid && !ah.empty()))
            {
                const hheapobj_t hOld = ah.front();
                const uint8_t* p = static_cast<const uint8_t*>(heap.buffptr(hOld));
                const auto isMine = [&](uint8_t b) { return b == u8Mark; };
                if (p == nullptr || !std::all_of(p, p + heap.getTrueBufferSize(hOld), isMine))
                    bOverlap = true;
                heap.free(hOld);
                ah.erase(ah.begin());
            }
        }
        for (hheapobj_t h : ah)
            heap.free(h);
    };
    std::vector<std::thread> aThreads;
    for (uint8_t i = 1; i <= 6; ++i)
        aThreads.emplace_back(worker, i);
    for (std::thread& t : aThreads)
        t.join();
    EXPECT_FALSE(bOverlap);
    EXPECT_EQ(countsOf(heap), (SCounts{0, 0, 0}));
    EXPECT_EQ(heap.heapUsage(), 0);
}
}  // namespace msg_payload_heap_test
