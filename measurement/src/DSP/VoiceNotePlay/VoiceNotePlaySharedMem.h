#pragma once
// The two sample buffers between the recording thread, which fills them
// with the voice note at 96 kHz, and the audio output of the signal
// processing, which plays and empties them. No lock: a buffer belongs to
// the writer while its filled mark is clear and to the reader while it is
// set; the mark is published last, with release semantics.

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CVoiceNotePlaySharedMemDefinitions
{
public:
    static constexpr uint32_t max_samples_per_block = 9600;  // 100 ms at 96 kHz
    static constexpr uint32_t final_block_granularity = 960;
    static constexpr uint32_t BUFFERS_N = 2;
};

class CVoiceNotePlaySharedMem : public CVoiceNotePlaySharedMemDefinitions
{
public:
    struct SBuffer
    {
        std::atomic<uint8_t> filled{0};
        std::atomic<uint8_t> final{0};
        std::atomic<uint32_t> count{0};
        float samples[max_samples_per_block] = {};
    };

    static bool isIndexValid(uint32_t u32Index) { return u32Index < BUFFERS_N; }

    // Recording thread: stores the block and then marks the buffer filled;
    // refused while the buffer is still in use.
    bool write(uint32_t u32Index, const float* pf32Samples, uint32_t count, bool bFinal);
    void forceBufferEmpty(uint32_t u32Index);

    // The reader's side: the buffer once its filled mark is seen (acquire),
    // and its release after playing.
    bool isFilled(uint32_t u32Index) const;
    const SBuffer& buffer(uint32_t u32Index) const { return m_aBuffers[u32Index < BUFFERS_N ? u32Index : 0]; }
    void release(uint32_t u32Index) { forceBufferEmpty(u32Index); }
    // The audio output's reading of a filled buffer; an index above 1 reads
    // as an empty buffer.
    bool isLast(uint32_t u32Index) const
    {
        return isIndexValid(u32Index) && m_aBuffers[u32Index].final.load(std::memory_order_relaxed) != 0;
    }
    uint32_t getCount(uint32_t u32Index) const
    {
        return isIndexValid(u32Index) ? m_aBuffers[u32Index].count.load(std::memory_order_relaxed) : 0;
    }
    const float* getSamples(uint32_t u32Index) const
    {
        return isIndexValid(u32Index) ? m_aBuffers[u32Index].samples : nullptr;
    }

private:
    SBuffer m_aBuffers[BUFFERS_N];
};

extern CVoiceNotePlaySharedMem VoiceNotePlaySharedMem;
}  // namespace Qor_Engine
