/*
 * Passes sample blocks from a writing thread to a reading thread through two fixed buffers,
 * without a lock. write fills a free buffer and publishes it; the reader waits for isFilled, uses
 * the samples and hands the buffer back through forceBufferEmpty, after which write accepts that
 * index again.
 */
#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"

#include "ZelLog.h"

#include <cstring>

namespace Qor_Engine
{
CVoiceNotePlaySharedMem VoiceNotePlaySharedMem;

bool CVoiceNotePlaySharedMem::write(uint32_t u32Index, const float* pf32Samples, uint32_t count, bool bFinal)
{
    if (!isIndexValid(u32Index) || m_aBuffers[u32Index].filled.load(std::memory_order_acquire) != 0 ||
        m_aBuffers[u32Index].count.load(std::memory_order_relaxed) != 0)
    {
        ZEL_LOG(ERROR, "Unexpected write operation to a used voice note play samples buffer was blocked (idx %u)",
                u32Index);
        return false;
    }
    if (count > max_samples_per_block)
    {
        ZEL_ASSERT(false, "numberOfSamples <= max_samples_per_block");
        count = max_samples_per_block;
    }
    // A final block is cut to whole steps of 960: 2500 samples become 1920, and fewer than 960
    // become 0, yet the buffer is still marked filled and final.
    if (bFinal)
        count -= count % final_block_granularity;
    SBuffer& b = m_aBuffers[u32Index];
    if (pf32Samples != nullptr && count > 0)
        std::memcpy(b.samples, pf32Samples, count * sizeof(float));
    b.count.store(count, std::memory_order_relaxed);
    b.final.store(bFinal ? 1 : 0, std::memory_order_relaxed);
    b.filled.store(1, std::memory_order_release);
    return true;
}

void CVoiceNotePlaySharedMem::forceBufferEmpty(uint32_t u32Index)
{
    if (!isIndexValid(u32Index))
    {
        ZEL_ASSERT(false, "isIndexValid(bufferIndex)");
        return;
    }
    // Count is cleared first, so a writer that sees filled at 0 also sees the 0 count that write
    // demands.
    m_aBuffers[u32Index].count.store(0, std::memory_order_relaxed);
    m_aBuffers[u32Index].filled.store(0, std::memory_order_release);
}

bool CVoiceNotePlaySharedMem::isFilled(uint32_t u32Index) const
{
    return isIndexValid(u32Index) && m_aBuffers[u32Index].filled.load(std::memory_order_acquire) != 0;
}
}  // namespace Qor_Engine
