/*
 * Answers questions about a WAV file from a copy of its first 1024 bytes. The chunk queries walk
 * the chunk list afresh on each call and give null, 0 or false when a chunk is absent, so the
 * buffer has to be filled before the first question. The test for RIFF and WAVE stands apart: the
 * other queries do not make it themselves.
 */
#include "recording/AudioWaveHeader.h"

#include <cstddef>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr uint8_t kaFloatGuid[16] = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                     0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

uint32_t u32At(const uint8_t* p)
{
    // A chunk may start at any byte, so the value is copied out instead of read through a cast
    // pointer. The bytes keep the processor's own order.
    uint32_t u32 = 0;
    std::memcpy(&u32, p, 4);
    return u32;
}

uint16_t u16At(const uint8_t* p)
{
    uint16_t u16 = 0;
    std::memcpy(&u16, p, 2);
    return u16;
}
}  // namespace

const uint8_t* CNMAudioWaveHeaderBase::seekChunkBase(const char* pszId, unsigned begin, unsigned end) const
{
    // A chunk is a 4-byte id, a 4-byte size and the data. With "fmt " at 12 and a size of 40, the
    // data start at 20 and the next chunk at 60.
    for (unsigned pos = begin; pos + 8 <= end;)
    {
        const uint32_t size = u32At(m_au8Header + pos + 4);
        if (std::memcmp(m_au8Header + pos, pszId, 4) == 0)
            return m_au8Header + pos + 8;
        // The samples follow "data", so the search ends there. Refusing a size above the end also
        // keeps the addition below from wrapping round.
        if (std::memcmp(m_au8Header + pos, "data", 4) == 0 || size > end)
            return nullptr;
        pos += 8 + size;
    }
    return nullptr;
}

const uint8_t* CNMAudioWaveHeaderBase::seekChunkData(const char* pszId, unsigned bytes) const
{
    const uint8_t* p = seekChunk(pszId);
    // "bext" needs 346 bytes, for example, so its data may start at byte 678 at the latest.
    return p != nullptr && static_cast<std::size_t>(p - m_au8Header) + bytes <= HEADER_SIZE ? p : nullptr;
}

const uint8_t* CNMAudioWaveHeaderBase::getFactChunk() const
{
    const uint8_t* p = seekChunkData("fact", FACT_BYTES);
    return p != nullptr ? p - 8 : nullptr;
}

bool CNMAudioWaveHeaderBase::isRiffWaveFile() const
{
    return std::memcmp(m_au8Header, "RIFF", 4) == 0 && std::memcmp(m_au8Header + 8, "WAVE", 4) == 0;
}

bool CNMAudioWaveHeaderBase::isIntPcmFormat() const
{
    const uint8_t* f = getFmtEx();
    return f != nullptr && u16At(f) == 1 && u16At(f + 2) == 1 && u16At(f + 12) == 3 && u16At(f + 14) == 24;
}

bool CNMAudioWaveHeaderBase::isImaAdPcmFormat() const
{
    const uint8_t* f = getFmtEx();
    // A mono block of 256 bytes has a 4-byte head that holds one sample, and 252 bytes with two
    // samples each: 1 + 504 = 505.
    return f != nullptr && u16At(f) == 0x11 && u16At(f + 12) == 256 && u16At(f + 14) == 4 && u16At(f + 18) == 505;
}

bool CNMAudioWaveHeaderBase::isFloatPcmFormat() const
{
    const uint8_t* f = getFmtEx();
    return f != nullptr && u16At(f) == 0xFFFE && u16At(f + 12) == 4 && u16At(f + 14) == 32 && u32At(f + 20) == 0 &&
           std::memcmp(f + 24, kaFloatGuid, sizeof(kaFloatGuid)) == 0;
}

uint32_t CNMAudioWaveHeaderBase::sampleRate() const
{
    const uint8_t* f = getFmtEx();
    return f != nullptr ? u32At(f + 4) : 0;
}

uint32_t CNMAudioWaveHeaderBase::dataSize() const
{
    const uint8_t* p = seekChunk("data");
    // The size field lies directly before the data, so it is readable even when the samples start
    // right at the header's end.
    return p != nullptr ? u32At(p - 4) : 0;
}

uint32_t CNMAudioWaveHeaderBase::factSamples() const
{
    const uint8_t* p = getFactChunk();
    return p != nullptr ? u32At(p + 8) : 0;
}
}  // namespace Qor_Engine
