#pragma once
// The payload heap: a fixed pool of buffers for message payloads that do not
// fit into the eight value bytes of a CStdMsg. A message carries a 32-bit
// handle instead of the data, and whoever holds the message owns the buffer.
//
// Every buffer starts with a 12-byte reserve so that a socket pair can write
// the datagram header in front of the data and send the buffer in place.
// Buffer kinds (true size, reserve included):
//   small     128 bytes, one of the 32 slots of a 4096-byte block
//   standard  4096 bytes, one whole block
//   large     16384 bytes, four adjoining blocks
// Small buffers gather at the low end of the data area, whole blocks are
// taken from the high end, which keeps runs of free blocks for large buffers.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <pthread.h>

namespace Qor_Engine
{
class CMsgPayloadHeap;

struct CMsgPayloadHeapDefs
{
    enum EBufferCtrl : uint32_t
    {
        BUFF_CTRL_STANDARD = 1,
        BUFF_CTRL_SMALL = 2,
        BUFF_CTRL_LARGE = 3,
    };
    enum EHeapId : uint32_t
    {
        HEAP_ID_PAYLOAD = 1,
    };

    static constexpr uint32_t RESERVE_SIZE = 12;  // room for the datagram header
    static constexpr uint32_t BLOCK_SIZE = 4096;
    static constexpr uint32_t SLOT_SIZE = 128;
    static constexpr uint32_t SLOTS_PER_BLOCK = BLOCK_SIZE / SLOT_SIZE;
    static constexpr uint32_t LARGE_BLOCKS = 4;
    static constexpr uint32_t TRUE_SIZE_SMALL = SLOT_SIZE;
    static constexpr uint32_t TRUE_SIZE_STANDARD = BLOCK_SIZE;
    static constexpr uint32_t TRUE_SIZE_LARGE = LARGE_BLOCKS * BLOCK_SIZE;

    // Results of an allocation.
    static constexpr int RESULT_INTERNAL_FAULT = -2;
    static constexpr int RESULT_LOCK_FAILED = -1;
    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_TOO_LARGE = 1;
    static constexpr int RESULT_OUT_OF_MEMORY = 2;
};

constexpr uint32_t INVALID_PAYLOAD_HEAPOBJECT = 0xFFFFFFFF;

// Handle of a payload-heap buffer: 0x01000000 | kind << 16 | index, the index
// counted in 128-byte units from the start of the heap's data area.
class hheapobj_t
{
public:
    constexpr hheapobj_t() = default;
    constexpr explicit hheapobj_t(uint32_t u32Raw) : m_u32Raw(u32Raw) {}
    constexpr hheapobj_t(CMsgPayloadHeapDefs::EHeapId eHeapId, CMsgPayloadHeapDefs::EBufferCtrl eCtrl, uint32_t u32Idx)
        : m_u32Raw((static_cast<uint32_t>(eHeapId) << 24) | ((static_cast<uint32_t>(eCtrl) & 0xFF) << 16) |
                   (u32Idx & 0xFFFF))
    {
    }

    constexpr operator uint32_t() const { return m_u32Raw; }
    constexpr bool operator==(const hheapobj_t&) const = default;

    constexpr uint32_t idx() const { return m_u32Raw & 0xFFFF; }
    constexpr uint32_t ctrl() const { return (m_u32Raw >> 16) & 0xFF; }
    constexpr uint32_t heapid() const { return m_u32Raw >> 24; }

    // A buffer with at least u32Size data bytes from the program's heap, or
    // INVALID_PAYLOAD_HEAPOBJECT; the result code goes to *piErr when given.
    static hheapobj_t alloc(unsigned u32Size, int* piErr = nullptr);
    // An invalid handle is ignored.
    void free() const;
    void* dataptr() const;      // past the reserve; nullptr for an invalid handle
    void* datagramptr() const;  // the reserve; nullptr for an invalid handle
    uint32_t getTrueBufferSize() const;
    uint32_t getAllocatedSize() const;
    void zeroBuffer() const;
    // A new buffer of the same kind holding the whole true buffer, or
    // INVALID_PAYLOAD_HEAPOBJECT (nothing stays allocated then).
    hheapobj_t deepcopy() const;
    // A new small buffer with the first 128 bytes of this one (reserve and
    // the first 116 data bytes), for the message tracer.
    hheapobj_t tracecopy() const;
    static const char* excodeErrorText(int iCode);

    // The program's heap. Built on first use, so that globals may allocate
    // during static initialisation, and never destroyed, so that threads
    // still running at exit do not touch a dead heap.
    static CMsgPayloadHeap& thePayloadHeap();

private:
    uint32_t m_u32Raw = INVALID_PAYLOAD_HEAPOBJECT;
};
static_assert(sizeof(hheapobj_t) == 4);

class CMsgPayloadHeap : public CMsgPayloadHeapDefs
{
public:
    // u32Blocks blocks of 4096 bytes; at most 2048, the most a 16-bit index
    // can address.
    explicit CMsgPayloadHeap(uint32_t u32Blocks);
    ~CMsgPayloadHeap();
    CMsgPayloadHeap(const CMsgPayloadHeap&) = delete;
    CMsgPayloadHeap& operator=(const CMsgPayloadHeap&) = delete;

    static constexpr uint32_t MAX_BLOCKS = 0x10000 / SLOTS_PER_BLOCK;

    hheapobj_t alloc(unsigned u32Size, int* piErr = nullptr);
    // 0, or the lock's error; an invalid handle is ignored.
    int free(hheapobj_t h);

    // Valid handles only; nullptr otherwise. No lock: a buffer has one owner.
    void* dataptr(hheapobj_t h) const;
    void* buffptr(hheapobj_t h) const;
    static uint32_t getTrueBufferSize(hheapobj_t h);
    static uint32_t getAllocatedSize(hheapobj_t h);

    bool isValidHeapHandle(hheapobj_t h) const;
    static bool isValidHeapCtrlInfo(uint32_t u32Ctrl, uint32_t u32HeapId);
    bool isBlockAllocated(uint32_t u32Ctrl, uint32_t u32Idx) const;
    static const char* excodeErrorText(int iCode);
    static constexpr uint32_t getAllocatableSizeOfSmallestBuffer() { return TRUE_SIZE_SMALL - RESERVE_SIZE; }
    static constexpr uint32_t getTrueBufferSizeOfSmallestBuffer() { return TRUE_SIZE_SMALL; }
    static constexpr hheapobj_t getHeapCtrlHandle(uint32_t u32Idx, uint32_t u32Ctrl, uint32_t u32HeapId)
    {
        return hheapobj_t((u32HeapId << 24) | ((u32Ctrl & 0xFF) << 16) | (u32Idx & 0xFFFF));
    }

    uint32_t blocks() const { return m_u32Blocks; }

    // Diagnostics.
    // Per cent of whole blocks in use (+1 while small slots are in use and
    // the heap is not nearly full); -1 when the lock fails.
    int heapUsage();
    // Copies at most u32Len bytes, terminator included; returns the number of
    // characters copied.
    std::size_t getDebugHeapUsageText(char* pszDst, std::size_t u32Len);
    void debugGetBufferCounts(uint32_t& u32Small, uint32_t& u32Standard, uint32_t& u32Large);
    void heapWalker();
    void debugPrintProperties() const;

private:
    static constexpr uint32_t BLOCK_FREE = 0;
    static constexpr uint32_t BLOCK_FULL = 0xFFFFFFFF;

    bool lock();
    void unlock();
    uint32_t ctrlWord(uint32_t u32Block) const { return m_pCtrl[u32Block].load(std::memory_order_relaxed); }
    void setCtrlWord(uint32_t u32Block, uint32_t u32Word)
    {
        m_pCtrl[u32Block].store(u32Word, std::memory_order_relaxed);
    }
    hheapobj_t allocLocked(uint32_t u32TrueSize);
    hheapobj_t allocSmallLocked();

    pthread_mutex_t m_Mutex;
    int m_iMutexAttrResult = 0;
    int m_iMutexResult = 0;
    const uint32_t m_u32Blocks;
    std::unique_ptr<uint8_t[]> m_pData;
    // 0 free; 0xFFFFFFFF a standard buffer, a part of a large one or 32 used
    // small slots; otherwise the bitmap of the used slots of a small block.
    // Written under the mutex, read without it by the validity check.
    std::unique_ptr<std::atomic<uint32_t>[]> m_pCtrl;
    uint32_t m_u32StandardCount = 0;
    uint32_t m_u32SmallCount = 0;
    uint32_t m_u32LargeCount = 0;
};
}  // namespace Qor_Engine
