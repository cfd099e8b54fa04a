#pragma once
// The two playback buffers of a voice note, shared without a lock between
// the recording thread, which decodes the note's file into an empty buffer,
// and the signal-processing thread, which plays a filled one and empties it.
// The filled mark is written last by the writer (release) and cleared by the
// reader after use; a buffer is written only while it is empty.

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CVoiceNotePlaySharedMemDefinitions
{
public:
    static constexpr uint32_t max_samples_per_block = 9600;  // 100 ms at 96 kHz
    static constexpr uint32_t buffer_count = 2;
    // The last block of a note is cut to whole audio blocks.
    static constexpr uint32_t audio_block = 960;
};

class CVoiceNotePlaySharedMem : public CVoiceNotePlaySharedMemDefinitions
{
public:
    struct SBuffer
    {
        std::atomic<uint8_t> u8Filled{0};
        uint8_t u8Last = 0;
        uint32_t u32Count = 0;
        float af32Samples[max_samples_per_block] = {};
    };

    // The recording thread. Fills an empty buffer only; false (and an ERROR
    // line) for one still in use.
    bool write(uint32_t u32Index, const float* pf32Samples, uint32_t u32Count, bool bLast);
    // Count 0 and not filled.
    void forceBufferEmpty(uint32_t u32Index);

    // The reader's view; an index above 1 reads as an empty buffer.
    bool isFilled(uint32_t u32Index) const;
    bool isLast(uint32_t u32Index) const;
    uint32_t getCount(uint32_t u32Index) const;
    const float* getSamples(uint32_t u32Index) const;

    static bool isIndexValid(uint32_t u32Index) { return u32Index < buffer_count; }

private:
    SBuffer m_aBuffers[buffer_count];
};
extern CVoiceNotePlaySharedMem VoiceNotePlaySharedMem;
}  // namespace Qor_Engine
