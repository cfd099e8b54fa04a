/*
 * Hands out buffers from one static area of 96 blocks and names them by handle instead of by
 * pointer. A block serves either one standard buffer or up to 32 small slots; a control word and a
 * kind byte per block hold the whole state. alloc and free change that state under the mutex,
 * while dataptr checks a handle and computes its address without it.
 */
#include "PayloadHeap.h"

#include <bit>

CMsgPayloadHeap hheapobj_t::m_thePayloadHeap;

namespace
{
constexpr uint32_t HEAP_ID = 1;

// The largest index is 96 x 32 - 1 = 3071, so it never reaches the kind bits. Block 95 as a
// standard buffer has index 3040 and handle 0x01010BE0.
constexpr uint32_t makeHandle(uint32_t u32Kind, uint32_t u32Index)
{
    return HEAP_ID << 24 | u32Kind << 16 | u32Index;
}

// Locks for the scope; the receive thread and the GUI thread share the heap.
class CLock
{
public:
    // bUsable is tested first because a mutex that was never initialised must not be locked; the
    // destructor unlocks only what this object locked.
    CLock(pthread_mutex_t& mutex, bool bUsable) : m_Mutex(mutex), m_bLocked(bUsable && ::pthread_mutex_lock(&mutex) == 0) {}
    ~CLock()
    {
        if (m_bLocked)
            ::pthread_mutex_unlock(&m_Mutex);
    }
    bool locked() const { return m_bLocked; }

private:
    pthread_mutex_t& m_Mutex;
    bool m_bLocked;
};
}  // namespace

CMsgPayloadHeap::CMsgPayloadHeap()
{
    // Error checking: a thread that frees while it allocates gets an error,
    // not a deadlock.
    pthread_mutexattr_t attr;
    if (::pthread_mutexattr_init(&attr) == 0)
    {
        ::pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ERRORCHECK);
        m_bMutexOk = ::pthread_mutex_init(&m_Mutex, &attr) == 0;
        ::pthread_mutexattr_destroy(&attr);
    }
}

CMsgPayloadHeap::~CMsgPayloadHeap()
{
    if (m_bMutexOk)
        ::pthread_mutex_destroy(&m_Mutex);
}

uint32_t CMsgPayloadHeap::alloc(uint32_t u32Size, int* piErr)
{
    int iResult = RESULT_SUCCESS;
    uint32_t u32Handle = INVALID_HANDLE;
    // Added in 64 bits, so a size near the 32-bit limit cannot wrap round to a small sum. The
    // largest request that passes is 4096 - 12 = 4084 bytes.
    if (static_cast<uint64_t>(u32Size) + RESERVE_SIZE > BLOCK_SIZE)
        iResult = RESULT_TOO_LARGE;
    else
    {
        CLock lock(m_Mutex, m_bMutexOk);
        if (!lock.locked())
            iResult = RESULT_LOCK_FAILED;
        else
        {
            // 116 bytes plus the reserve just fill a slot; 117 take a whole block.
            u32Handle = u32Size + RESERVE_SIZE <= SLOT_SIZE ? allocSmall() : allocStandard();
            if (u32Handle == INVALID_HANDLE)
                iResult = RESULT_OUT_OF_MEMORY;
        }
    }
    if (piErr)
        *piErr = iResult;
    return u32Handle;
}

uint32_t CMsgPayloadHeap::allocSmall()
{
    // Small slots gather in the lowest blocks, so whole blocks stay free at
    // the top for standard buffers.
    int iTarget = -1;
    for (uint32_t b = 0; b < BLOCKS && iTarget < 0; ++b)
        if (m_au8Kind[b] == KIND_SMALL && m_au32Ctrl[b] != BLOCK_FULL)
            iTarget = static_cast<int>(b);
    for (uint32_t b = 0; b < BLOCKS && iTarget < 0; ++b)
        if (m_au32Ctrl[b] == BLOCK_FREE)
            iTarget = static_cast<int>(b);
    if (iTarget < 0)
        return INVALID_HANDLE;
    const uint32_t u32Block = static_cast<uint32_t>(iTarget);
    // Counts the ones from the low end to find the first free slot: 0b10111 gives slot 3. A full
    // word would give 32 and an invalid shift, but the loops above pick only blocks with a free
    // slot.
    const uint32_t u32Slot = static_cast<uint32_t>(std::countr_one(m_au32Ctrl[u32Block].load()));
    m_au32Ctrl[u32Block] |= 1u << u32Slot;
    m_au8Kind[u32Block] = KIND_SMALL;
    return makeHandle(KIND_SMALL, u32Block * SLOTS_PER_BLOCK + u32Slot);
}

uint32_t CMsgPayloadHeap::allocStandard()
{
    for (uint32_t b = BLOCKS; b-- > 0;)
        if (m_au32Ctrl[b] == BLOCK_FREE)
        {
            m_au32Ctrl[b] = BLOCK_FULL;
            m_au8Kind[b] = KIND_STANDARD;
            return makeHandle(KIND_STANDARD, b * SLOTS_PER_BLOCK);
        }
    return INVALID_HANDLE;
}

bool CMsgPayloadHeap::isAllocated(uint32_t u32Handle) const
{
    const uint32_t u32Kind = u32Handle >> 16 & 0xFF;
    const uint32_t u32Index = u32Handle & 0xFFFF;
    if (u32Handle >> 24 != HEAP_ID || u32Index >= BLOCKS * SLOTS_PER_BLOCK)
        return false;
    const uint32_t u32Block = u32Index / SLOTS_PER_BLOCK;
    const uint32_t u32Slot = u32Index % SLOTS_PER_BLOCK;
    // Read without the lock: a buffer has one owner, and only the owner asks.
    const uint32_t u32Ctrl = m_au32Ctrl[u32Block].load(std::memory_order_relaxed);
    if (u32Kind != m_au8Kind[u32Block].load(std::memory_order_relaxed))
        return false;
    // A standard buffer spans its block, so only the index of slot 0 names it.
    if (u32Kind == KIND_STANDARD)
        return u32Slot == 0 && u32Ctrl == BLOCK_FULL;
    if (u32Kind == KIND_SMALL)
        return (u32Ctrl >> u32Slot & 1u) != 0;
    return false;
}

void CMsgPayloadHeap::free(uint32_t u32Handle)
{
    CLock lock(m_Mutex, m_bMutexOk);
    if (!lock.locked() || !isAllocated(u32Handle))
        return;
    const uint32_t u32Index = u32Handle & 0xFFFF;
    const uint32_t u32Block = u32Index / SLOTS_PER_BLOCK;
    if ((u32Handle >> 16 & 0xFF) == KIND_STANDARD)
        m_au32Ctrl[u32Block] = BLOCK_FREE;
    else
        m_au32Ctrl[u32Block] &= ~(1u << u32Index % SLOTS_PER_BLOCK);
    // Once its last small slot is back, the block loses its kind and can serve either sort again.
    if (m_au32Ctrl[u32Block] == BLOCK_FREE)
        m_au8Kind[u32Block] = 0;
}

void* CMsgPayloadHeap::dataptr(uint32_t u32Handle) const
{
    if (!isAllocated(u32Handle))
        return nullptr;
    // The reserve puts the data 12 bytes past a 16-byte boundary, so the pointer is aligned to 4
    // bytes and no more.
    return const_cast<uint8_t*>(m_au8Data) + static_cast<size_t>(u32Handle & 0xFFFF) * SLOT_SIZE + RESERVE_SIZE;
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
        return "unknown";
    }
}

uint32_t pheap_alloc(uint32_t u32Size, int* piErr)
{
    return hheapobj_t::m_thePayloadHeap.alloc(u32Size, piErr);
}

void* pheap_dataptr(uint32_t u32Handle)
{
    return hheapobj_t::m_thePayloadHeap.dataptr(u32Handle);
}

void pheap_free(uint32_t u32Handle)
{
    hheapobj_t::m_thePayloadHeap.free(u32Handle);
}
