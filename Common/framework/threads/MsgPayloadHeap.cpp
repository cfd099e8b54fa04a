#include "threads/MsgPayloadHeap.h"

#include "ProgramProfile.h"
#include "ZelLog.h"

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace Qor_Engine
{
namespace
{
uint32_t trueSizeOfKind(uint32_t u32Ctrl)
{
    switch (u32Ctrl)
    {
    case CMsgPayloadHeapDefs::BUFF_CTRL_SMALL:
        return CMsgPayloadHeapDefs::TRUE_SIZE_SMALL;
    case CMsgPayloadHeapDefs::BUFF_CTRL_STANDARD:
        return CMsgPayloadHeapDefs::TRUE_SIZE_STANDARD;
    case CMsgPayloadHeapDefs::BUFF_CTRL_LARGE:
        return CMsgPayloadHeapDefs::TRUE_SIZE_LARGE;
    default:
        return 0;
    }
}
}  // namespace

// ---------------------------------------------------------------------------
// hheapobj_t

CMsgPayloadHeap& hheapobj_t::thePayloadHeap()
{
    static CMsgPayloadHeap* const s_pHeap = new CMsgPayloadHeap(programProfile().u32HeapBlocks);
    return *s_pHeap;
}

hheapobj_t hheapobj_t::alloc(unsigned u32Size, int* piErr)
{
    CMsgPayloadHeap& heap = thePayloadHeap();
    int iErr = CMsgPayloadHeapDefs::RESULT_SUCCESS;
    const hheapobj_t h = heap.alloc(u32Size, &iErr);
    if (h == INVALID_PAYLOAD_HEAPOBJECT)
    {
        char szThread[16] = "?";
        pthread_getname_np(pthread_self(), szThread, sizeof(szThread));
        uint32_t u32Small = 0, u32Standard = 0, u32Large = 0;
        heap.debugGetBufferCounts(u32Small, u32Standard, u32Large);
        ZEL_LOG(ERROR, "Message pyload heap: Failed to alloc %u bytes by %s with error %i (#:%u|%u|%u).", u32Size,
                szThread, iErr, u32Small, u32Standard, u32Large);
    }
    if (piErr != nullptr)
        *piErr = iErr;
    return h;
}

void hheapobj_t::free() const
{
    thePayloadHeap().free(*this);
}

void* hheapobj_t::dataptr() const
{
    return thePayloadHeap().dataptr(*this);
}

void* hheapobj_t::datagramptr() const
{
    return thePayloadHeap().buffptr(*this);
}

uint32_t hheapobj_t::getTrueBufferSize() const
{
    return CMsgPayloadHeap::getTrueBufferSize(*this);
}

uint32_t hheapobj_t::getAllocatedSize() const
{
    return CMsgPayloadHeap::getAllocatedSize(*this);
}

void hheapobj_t::zeroBuffer() const
{
    void* p = datagramptr();
    if (p != nullptr)
        std::memset(p, 0, getTrueBufferSize());
}

hheapobj_t hheapobj_t::deepcopy() const
{
    const void* pSrc = datagramptr();
    if (pSrc == nullptr)
        return hheapobj_t();
    const hheapobj_t hCopy = alloc(getAllocatedSize());
    void* pDst = hCopy.datagramptr();
    if (pDst == nullptr)
        return hheapobj_t();
    std::memcpy(pDst, pSrc, getTrueBufferSize());
    return hCopy;
}

hheapobj_t hheapobj_t::tracecopy() const
{
    const void* pSrc = datagramptr();
    if (pSrc == nullptr)
        return hheapobj_t();
    const hheapobj_t hCopy = alloc(CMsgPayloadHeap::getAllocatableSizeOfSmallestBuffer());
    void* pDst = hCopy.datagramptr();
    if (pDst == nullptr)
        return hheapobj_t();
    std::memcpy(pDst, pSrc, CMsgPayloadHeap::getTrueBufferSizeOfSmallestBuffer());
    return hCopy;
}

const char* hheapobj_t::excodeErrorText(int iCode)
{
    return CMsgPayloadHeap::excodeErrorText(iCode);
}

// ---------------------------------------------------------------------------
// CMsgPayloadHeap

CMsgPayloadHeap::CMsgPayloadHeap(uint32_t u32Blocks)
    : m_u32Blocks(std::min(u32Blocks, MAX_BLOCKS)),
      m_pData(std::make_unique_for_overwrite<uint8_t[]>(static_cast<std::size_t>(m_u32Blocks) * BLOCK_SIZE)),
      m_pCtrl(std::make_unique<std::atomic<uint32_t>[]>(m_u32Blocks))
{
    ZEL_ASSERT(u32Blocks <= MAX_BLOCKS);
    // Error-checking, not recursive: no heap operation calls another while
    // it holds the lock, so a second lock by the same thread is a fault and
    // must fail instead of deadlocking.
    pthread_mutexattr_t attr;
    m_iMutexAttrResult = pthread_mutexattr_init(&attr);
    if (m_iMutexAttrResult == 0)
    {
        m_iMutexAttrResult = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ERRORCHECK);
        m_iMutexResult = pthread_mutex_init(&m_Mutex, &attr);
        pthread_mutexattr_destroy(&attr);
    }
    else
    {
        m_iMutexResult = pthread_mutex_init(&m_Mutex, nullptr);
    }
    for (uint32_t i = 0; i < m_u32Blocks; ++i)
        setCtrlWord(i, BLOCK_FREE);
}

CMsgPayloadHeap::~CMsgPayloadHeap()
{
    if (m_iMutexResult == 0)
        pthread_mutex_destroy(&m_Mutex);
}

bool CMsgPayloadHeap::lock()
{
    return m_iMutexResult == 0 && pthread_mutex_lock(&m_Mutex) == 0;
}

void CMsgPayloadHeap::unlock()
{
    pthread_mutex_unlock(&m_Mutex);
}

hheapobj_t CMsgPayloadHeap::alloc(unsigned u32Size, int* piErr)
{
    int iDummy = 0;
    int& iErr = piErr != nullptr ? *piErr : iDummy;

    // 64 bits, so that a size near 4 GiB cannot wrap into a small buffer.
    const uint64_t u64Total = static_cast<uint64_t>(u32Size) + RESERVE_SIZE;
    if (u64Total > TRUE_SIZE_LARGE)
    {
        ZEL_LOG(ERROR,
                "Message pyload heap alloc failed: Requested number bytes (%u) for a data block exceeds maximum.",
                static_cast<unsigned>(std::min<uint64_t>(u64Total, UINT32_MAX)));
        iErr = RESULT_TOO_LARGE;
        return hheapobj_t();
    }
    if (!lock())
    {
        iErr = RESULT_LOCK_FAILED;
        return hheapobj_t();
    }
    const hheapobj_t h = allocLocked(static_cast<uint32_t>(u64Total));
    unlock();
    if (h == INVALID_PAYLOAD_HEAPOBJECT)
    {
        iErr = RESULT_OUT_OF_MEMORY;
        return h;
    }
    iErr = RESULT_SUCCESS;
    return h;
}

hheapobj_t CMsgPayloadHeap::allocLocked(uint32_t u32TrueSize)
{
    if (u32TrueSize > TRUE_SIZE_STANDARD)
    {
        for (uint32_t u32Start = m_u32Blocks >= LARGE_BLOCKS ? m_u32Blocks - LARGE_BLOCKS + 1 : 0; u32Start-- > 0;)
        {
            bool bFree = true;
            for (uint32_t i = 0; i < LARGE_BLOCKS && bFree; ++i)
                bFree = ctrlWord(u32Start + i) == BLOCK_FREE;
            if (!bFree)
                continue;
            for (uint32_t i = 0; i < LARGE_BLOCKS; ++i)
                setCtrlWord(u32Start + i, BLOCK_FULL);
            ++m_u32LargeCount;
            return hheapobj_t(HEAP_ID_PAYLOAD, BUFF_CTRL_LARGE, u32Start * SLOTS_PER_BLOCK);
        }
        return hheapobj_t();
    }
    if (u32TrueSize > TRUE_SIZE_SMALL)
    {
        for (uint32_t u32Block = m_u32Blocks; u32Block-- > 0;)
        {
            if (ctrlWord(u32Block) != BLOCK_FREE)
                continue;
            setCtrlWord(u32Block, BLOCK_FULL);
            ++m_u32StandardCount;
            return hheapobj_t(HEAP_ID_PAYLOAD, BUFF_CTRL_STANDARD, u32Block * SLOTS_PER_BLOCK);
        }
        return hheapobj_t();
    }
    return allocSmallLocked();
}

hheapobj_t CMsgPayloadHeap::allocSmallLocked()
{
    // A partly used block wins over a free one that comes earlier, so that
    // small buffers do not spread over blocks that whole buffers could use.
    uint32_t u32Chosen = m_u32Blocks;
    for (uint32_t u32Block = 0; u32Block < m_u32Blocks; ++u32Block)
    {
        const uint32_t u32Word = ctrlWord(u32Block);
        if (u32Word != BLOCK_FREE && u32Word != BLOCK_FULL)
        {
            u32Chosen = u32Block;
            break;
        }
        if (u32Word == BLOCK_FREE && u32Chosen == m_u32Blocks)
            u32Chosen = u32Block;
    }
    if (u32Chosen == m_u32Blocks)
        return hheapobj_t();

    hheapobj_t hData;
    const uint32_t u32Word = ctrlWord(u32Chosen);
    const uint32_t u32Slot = static_cast<uint32_t>(std::countr_one(u32Word));
    if (u32Slot < SLOTS_PER_BLOCK)
    {
        setCtrlWord(u32Chosen, u32Word | (1u << u32Slot));
        ++m_u32SmallCount;
        hData = hheapobj_t(HEAP_ID_PAYLOAD, BUFF_CTRL_SMALL, u32Chosen * SLOTS_PER_BLOCK + u32Slot);
    }
    ZEL_ASSERT(hData != INVALID_PAYLOAD_HEAPOBJECT);
    return hData;
}

int CMsgPayloadHeap::free(hheapobj_t h)
{
    if (m_iMutexResult != 0)
        return m_iMutexResult;
    const int iLock = pthread_mutex_lock(&m_Mutex);
    if (iLock != 0)
        return iLock;
    if (isValidHeapHandle(h))
    {
        const uint32_t u32Block = h.idx() / SLOTS_PER_BLOCK;
        switch (h.ctrl())
        {
        case BUFF_CTRL_SMALL:
            setCtrlWord(u32Block, ctrlWord(u32Block) & ~(1u << (h.idx() % SLOTS_PER_BLOCK)));
            if (m_u32SmallCount > 0)
                --m_u32SmallCount;
            break;
        case BUFF_CTRL_STANDARD:
            setCtrlWord(u32Block, BLOCK_FREE);
            if (m_u32StandardCount > 0)
                --m_u32StandardCount;
            break;
        case BUFF_CTRL_LARGE:
            for (uint32_t i = 0; i < LARGE_BLOCKS; ++i)
                setCtrlWord(u32Block + i, BLOCK_FREE);
            if (m_u32LargeCount > 0)
                --m_u32LargeCount;
            break;
        default:
            break;
        }
    }
    unlock();
    return 0;
}

bool CMsgPayloadHeap::isValidHeapCtrlInfo(uint32_t u32Ctrl, uint32_t u32HeapId)
{
    return u32HeapId == HEAP_ID_PAYLOAD && u32Ctrl >= BUFF_CTRL_STANDARD && u32Ctrl <= BUFF_CTRL_LARGE;
}

bool CMsgPayloadHeap::isValidHeapHandle(hheapobj_t h) const
{
    if (!isValidHeapCtrlInfo(h.ctrl(), h.heapid()))
        return false;
    if (h.idx() >= m_u32Blocks * SLOTS_PER_BLOCK)
        return false;
    return isBlockAllocated(h.ctrl(), h.idx());
}

bool CMsgPayloadHeap::isBlockAllocated(uint32_t u32Ctrl, uint32_t u32Idx) const
{
    const int heapAllocBlocks = static_cast<int>(m_u32Blocks);
    const int index = static_cast<int>(u32Idx / SLOTS_PER_BLOCK);
    if (!(index >= 0 && index < heapAllocBlocks))
    {
        ZEL_ASSERT(index >= 0 && index < heapAllocBlocks);
        return false;
    }
    const uint32_t u32Block = static_cast<uint32_t>(index);
    switch (u32Ctrl)
    {
    case BUFF_CTRL_SMALL:
        return (ctrlWord(u32Block) & (1u << (u32Idx % SLOTS_PER_BLOCK))) != 0;
    case BUFF_CTRL_STANDARD:
        return ctrlWord(u32Block) == BLOCK_FULL;
    case BUFF_CTRL_LARGE:
        // A forged handle near the end must not make us read past the table.
        if (u32Block + LARGE_BLOCKS > m_u32Blocks)
            return false;
        for (uint32_t i = 0; i < LARGE_BLOCKS; ++i)
            if (ctrlWord(u32Block + i) != BLOCK_FULL)
                return false;
        return true;
    default:
        ZEL_ASSERT(false);
        return false;
    }
}

void* CMsgPayloadHeap::buffptr(hheapobj_t h) const
{
    if (!isValidHeapHandle(h))
        return nullptr;
    return m_pData.get() + static_cast<std::size_t>(h.idx()) * SLOT_SIZE;
}

void* CMsgPayloadHeap::dataptr(hheapobj_t h) const
{
    uint8_t* p = static_cast<uint8_t*>(buffptr(h));
    return p != nullptr ? p + RESERVE_SIZE : nullptr;
}

uint32_t CMsgPayloadHeap::getTrueBufferSize(hheapobj_t h)
{
    return trueSizeOfKind(h.ctrl());
}

uint32_t CMsgPayloadHeap::getAllocatedSize(hheapobj_t h)
{
    const uint32_t u32True = trueSizeOfKind(h.ctrl());
    return u32True > RESERVE_SIZE ? u32True - RESERVE_SIZE : 0;
}

const char* CMsgPayloadHeap::excodeErrorText(int iCode)
{
    switch (iCode)
    {
    case RESULT_INTERNAL_FAULT:
        return "internal fault";
    case RESULT_LOCK_FAILED:
        return "locking heap failed";
    case RESULT_SUCCESS:
        return "success";
    case RESULT_TOO_LARGE:
        return "requested size exceeds the allowed maximum";
    case RESULT_OUT_OF_MEMORY:
        return "out of heap memory";
    default:
        return "unknown fault";
    }
}

int CMsgPayloadHeap::heapUsage()
{
    if (!lock())
        return -1;
    uint32_t u32Full = 0;
    bool bPartly = false;
    for (uint32_t i = 0; i < m_u32Blocks; ++i)
    {
        const uint32_t u32Word = ctrlWord(i);
        if (u32Word == BLOCK_FULL)
            ++u32Full;
        else if (u32Word != BLOCK_FREE)
            bPartly = true;
    }
    unlock();
    if (m_u32Blocks == 0)
        return 0;
    int iUsage = static_cast<int>(u32Full * 100 / m_u32Blocks);
    if (bPartly && u32Full * 100 < m_u32Blocks * 99)
        ++iUsage;
    return iUsage;
}

std::size_t CMsgPayloadHeap::getDebugHeapUsageText(char* pszDst, std::size_t u32Len)
{
    if (pszDst == nullptr || u32Len == 0)
        return 0;
    const int iUsage = heapUsage();
    uint32_t u32Small = 0, u32Standard = 0, u32Large = 0;
    debugGetBufferCounts(u32Small, u32Standard, u32Large);
    char szText[512];
    std::snprintf(szText, sizeof(szText),
                  "MSG Payload Heap Usage: %u%% with %d Bytes - allocated buffer count: %u|%u|%u",
                  static_cast<unsigned>(iUsage), static_cast<int>(m_u32Blocks * BLOCK_SIZE), u32Small, u32Standard,
                  u32Large);
    const std::size_t u32Copy = std::min(std::strlen(szText), u32Len - 1);
    std::memcpy(pszDst, szText, u32Copy);
    pszDst[u32Copy] = '\0';
    return u32Copy;
}

void CMsgPayloadHeap::debugGetBufferCounts(uint32_t& u32Small, uint32_t& u32Standard, uint32_t& u32Large)
{
    if (!lock())
    {
        u32Small = u32Standard = u32Large = 0;
        return;
    }
    u32Small = m_u32SmallCount;
    u32Standard = m_u32StandardCount;
    u32Large = m_u32LargeCount;
    unlock();
}

void CMsgPayloadHeap::heapWalker()
{
    if (!lock())
        return;
    // Addresses take as many digits as the machine's pointers need.
    CZelLog::safe_printf("MSG Payload Heap @0x%08" PRIXPTR ", size is %d Bytes\nAllocated blocks (#:%u|%u|%u):",
                         reinterpret_cast<uintptr_t>(m_pData.get()), static_cast<int>(m_u32Blocks * BLOCK_SIZE),
                         m_u32SmallCount, m_u32StandardCount, m_u32LargeCount);
    for (uint32_t i = 0; i < m_u32Blocks; i += 4)
    {
        char szLine[128];
        const uint8_t* pBlock = m_pData.get() + static_cast<std::size_t>(i) * BLOCK_SIZE;
        int n = std::snprintf(szLine, sizeof(szLine), "\n[%08d]  @0x%08" PRIXPTR ":\t",
                              static_cast<int>(i * BLOCK_SIZE), reinterpret_cast<uintptr_t>(pBlock));
        for (uint32_t j = i; j < i + 4 && j < m_u32Blocks && n > 0 && static_cast<std::size_t>(n) < sizeof(szLine); ++j)
            n += std::snprintf(szLine + n, sizeof(szLine) - static_cast<std::size_t>(n), "%08X ", ctrlWord(j));
        CZelLog::safe_printf("%s", szLine);
    }
    CZelLog::safe_printf("\n");
    unlock();
}

void CMsgPayloadHeap::debugPrintProperties() const
{
    CZelLog::safe_printf("MSG HEAP: std blocks; %u - size: %u bytes\n   handle: idx %u (%08X), ctrl %u (%08X), hid %u "
                         "(%08X)\n",
                         m_u32Blocks, m_u32Blocks * BLOCK_SIZE, 16u, 0xFFFFu, 8u, 0xFF0000u, 8u, 0xFF000000u);
}
}  // namespace Qor_Engine
