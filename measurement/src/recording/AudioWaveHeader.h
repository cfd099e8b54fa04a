#pragma once
// The first 1024 bytes of a stored WAV file of this program, as its readers
// (voice-note playback, audio streaming) see them: the chunks searched from
// byte 12 up to "data", and the three sample formats the writers produce.

#include <cstdint>

namespace Qor_Engine
{
class CNMAudioWaveHeaderBase
{
public:
    static constexpr unsigned HEADER_SIZE = 1024;

    // A chunk's data, or null.
    const uint8_t* seekChunk(const char* pszId) const { return seekChunkBase(pszId, 12, HEADER_SIZE); }
    const uint8_t* seekChunkBase(const char* pszId, unsigned begin, unsigned end) const;
    const uint8_t* getFmtEx() const { return seekChunk("fmt "); }
    // The chunk itself, its id first.
    const uint8_t* getFactChunk() const;
    const uint8_t* getBext() const { return seekChunk("bext"); }
    const uint8_t* getNMRefExt() const { return seekChunk("nmrx"); }
    const uint8_t* getWsidChunk() const { return seekChunk("WSID"); }
    bool isRiffWaveFile() const;
    bool isIntPcmFormat() const;
    bool isImaAdPcmFormat() const;
    bool isFloatPcmFormat() const;
    uint32_t sampleRate() const;
    // The "data" chunk's size; 0 without one.
    uint32_t dataSize() const;
    uint32_t factSamples() const;

    uint8_t* headerBuffer() { return m_au8Header; }

protected:
    uint8_t m_au8Header[HEADER_SIZE] = {};
};
}  // namespace Qor_Engine
