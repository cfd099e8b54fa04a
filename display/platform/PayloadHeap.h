#pragma once
// The display's payload heap: where the receive thread puts each datagram
// until the GUI thread has applied it. The measurement program's heap cut
// down to 96 blocks, small and standard buffers only, without counters or
// log lines; handles and result codes are the same, so a handle reads alike
// on both sides of the link.
//
// Handle: 0x01000000 | kind << 16 | index, the index counted in 128-byte
// units from the start of the data area (block x 32 + slot); -1 is none.
// Every buffer starts with a 12-byte reserve; its data lie behind it.

#include <atomic>
#include <cstdint>
#include <pthread.h>

class CMsgPayloadHeap
{
public:
    static constexpr uint32_t BLOCKS = 96;
    static constexpr uint32_t BLOCK_SIZE = 4096;
    static constexpr uint32_t SLOT_SIZE = 128;
    static constexpr uint32_t SLOTS_PER_BLOCK = BLOCK_SIZE / SLOT_SIZE;
    static constexpr uint32_t RESERVE_SIZE = 12;
    static constexpr uint32_t KIND_STANDARD = 1;
    static constexpr uint32_t KIND_SMALL = 2;
    static constexpr uint32_t INVALID_HANDLE = 0xFFFFFFFF;

    static constexpr int RESULT_INTERNAL_FAULT = -2;
    static constexpr int RESULT_LOCK_FAILED = -1;
    static constexpr int RESULT_SUCCESS = 0;
    static constexpr int RESULT_TOO_LARGE = 1;
    static constexpr int RESULT_OUT_OF_MEMORY = 2;

    CMsgPayloadHeap();
    ~CMsgPayloadHeap();
    CMsgPayloadHeap(const CMsgPayloadHeap&) = delete;
    CMsgPayloadHeap& operator=(const CMsgPayloadHeap&) = delete;

    // Any thread. A buffer with at least u32Size data bytes, or
    // INVALID_HANDLE; the result code goes to *piErr when given.
    uint32_t alloc(uint32_t u32Size, int* piErr = nullptr);
    // Any thread. A handle of another kind, beyond the heap or not allocated
    // is ignored.
    void free(uint32_t u32Handle);
    // The data behind the reserve; null for a handle free() would ignore.
    void* dataptr(uint32_t u32Handle) const;
    bool isAllocated(uint32_t u32Handle) const;
    static const char* excodeErrorText(int iCode);

private:
    static constexpr uint32_t BLOCK_FREE = 0;
    static constexpr uint32_t BLOCK_FULL = 0xFFFFFFFF;

    uint32_t allocSmall();
    uint32_t allocStandard();

    pthread_mutex_t m_Mutex;
    bool m_bMutexOk = false;
    // Per block: 0 free, all ones a standard buffer, else the used small slots.
    // Written under the mutex, read without it by the owner of a buffer.
    std::atomic<uint32_t> m_au32Ctrl[BLOCKS] = {};
    // What a block holds: 0 nothing, else the kind of its buffers. A block
    // whose 32 small slots are all in use has the word of a standard buffer.
    std::atomic<uint8_t> m_au8Kind[BLOCKS] = {};
    alignas(16) uint8_t m_au8Data[BLOCKS * BLOCK_SIZE];
};

// The program's one heap, built before main.
struct hheapobj_t
{
    static CMsgPayloadHeap m_thePayloadHeap;
};

// C-callable wrappers of the program's heap.
uint32_t pheap_alloc(uint32_t u32Size, int* piErr);
void* pheap_dataptr(uint32_t u32Handle);
void pheap_free(uint32_t u32Handle);
