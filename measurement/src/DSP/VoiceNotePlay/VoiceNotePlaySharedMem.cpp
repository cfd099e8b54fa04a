#include "DSP/VoiceNotePlay/VoiceNotePlaySharedMem.h"

#include "ZelLog.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
CVoiceNotePlaySharedMem VoiceNotePlaySharedMem;

bool CVoiceNotePlaySharedMem::write(uint32_t u32Index, const float* pf32Samples, uint32_t u32Count, bool bLast)
{
    if (!isIndexValid(u32Index))
    {
        ZEL_ASSERT(false, "isIndexValid(bufferIndex)");
        return false;
    }
    SBuffer& buffer = m_aBuffers[u32Index];
    if (buffer.u8Filled.load(std::memory_order_acquire) != 0)
    {
        ZEL_LOG(ERROR, "Unexpected write operation to a used voice note play samples buffer was blocked (idx %u)",
                u32Index);
        return false;
    }
    if (u32Count > max_samples_per_block)
    {
        ZEL_ASSERT(false, "numberOfSamples <= max_samples_per_block");
        u32Count = max_samples_per_block;
    }
    // The player takes whole blocks: a short last buffer is cut to them.
    if (bLast && u32Count != 0)
        u32Count -= u32Count % audio_block;
    if (pf32Samples != nullptr && u32Count != 0)
        std::memcpy(buffer.af32Samples, pf32Samples, u32Count * sizeof(float));
    buffer.u32Count = u32Count;
    buffer.u8Last = bLast ? 1 : 0;
    buffer.u8Filled.store(1, std::memory_order_release);
    return true;
}

void CVoiceNotePlaySharedMem::forceBufferEmpty(uint32_t u32Index)
{
    if (!isIndexValid(u32Index))
    {
        ZEL_ASSERT(false, "isIndexValid(bufferIndex)");
        return;
    }
    m_aBuffers[u32Index].u32Count = 0;
    m_aBuffers[u32Index].u8Filled.store(0, std::memory_order_release);
}

bool CVoiceNotePlaySharedMem::isFilled(uint32_t u32Index) const
{
    return isIndexValid(u32Index) && m_aBuffers[u32Index].u8Filled.load(std::memory_order_acquire) != 0;
}

bool CVoiceNotePlaySharedMem::isLast(uint32_t u32Index) const
{
    return isIndexValid(u32Index) && m_aBuffers[u32Index].u8Last != 0;
}

uint32_t CVoiceNotePlaySharedMem::getCount(uint32_t u32Index) const
{
    return isIndexValid(u32Index) ? m_aBuffers[u32Index].u32Count : 0;
}

const float* CVoiceNotePlaySharedMem::getSamples(uint32_t u32Index) const
{
    return isIndexValid(u32Index) ? m_aBuffers[u32Index].af32Samples : nullptr;
}
}  // namespace Qor_Engine
