// libFuzzer target: every input is the start of a WAV file as the programs
// read it back from a card, zero-filled to the 1024 bytes of its header: the
// header of voice-note playback (chunk search and format checks) and the one
// of the audio stream channel (validation, the times of "bext" and "nmrx",
// "WSID", and the stream header made from it at a position inside the
// file). The files are written by this program, but a card can hold
// anything.

#include "recording/NMAudioStreaming.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
using namespace Qor_Engine;

// As voice-note playback looks at the header it read.
class CPlaybackHeader final : public CNMAudioWaveHeaderBase
{
public:
    void inspect() const
    {
        if (!isRiffWaveFile())
            return;
        (void)isIntPcmFormat();
        (void)isImaAdPcmFormat();
        (void)isFloatPcmFormat();
        (void)sampleRate();
        (void)dataSize();
        (void)factSamples();
        (void)getBext();
        (void)getNMRefExt();
        (void)getWsidChunk();
    }
};

int g_iFd = -1;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The stream reader takes a descriptor: a file in memory, rewritten for
    // every input.
    g_iFd = ::memfd_create("WaveHeaderFuzz", MFD_CLOEXEC);
    if (g_iFd < 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    uint8_t au8Header[CNMAudioWaveHeaderBase::HEADER_SIZE] = {};
    std::memcpy(au8Header, pData, std::min(uSize, sizeof(au8Header)));

    CPlaybackHeader playback;
    std::memcpy(playback.headerBuffer(), au8Header, sizeof(au8Header));
    playback.inspect();

    if (::ftruncate(g_iFd, 0) != 0 || ::pwrite(g_iFd, au8Header, sizeof(au8Header), 0) != sizeof(au8Header))
        std::abort();
    CAudioWaveHeader header;
    if (header.readWaveHeader(g_iFd) != CAudioWaveHeader::HEADER_SIZE || !header.hasTimes())
        return 0;
    // A request at the file's first sample and one a second into it, as the
    // stream's run data positions them.
    const long long first = header.firstSampleTime();
    (void)header.checkTimeStamp(first);
    (void)header.checkTimeStamp(header.endTime());
    const uint32_t spb = header.samplesPerBlock();
    const uint64_t u64Blocks = header.dataSize() / header.blockAlign();
    const unsigned long long u64StartBlock = std::min<uint64_t>(u64Blocks, header.samplesPerMs() * 1000ULL / spb);
    (void)header.createStreamHeader(first, header.utcTimeReference(), static_cast<unsigned>(spb * u64Blocks),
                                    header.dataSize());
    long long second = 0;
    if (__builtin_add_overflow(first, 1000LL, &second))
        return 0;
    (void)header.createStreamHeader(second, u64StartBlock * spb + header.utcTimeReference(),
                                    static_cast<unsigned>(spb * (u64Blocks - u64StartBlock)),
                                    static_cast<unsigned>(header.blockAlign() * (u64Blocks - u64StartBlock)));
    return 0;
}
