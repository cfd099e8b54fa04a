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

    // What the readers take of a chunk's data: the extensible "fmt " up to
    // its sub-format, "bext" up to its time reference, the whole "nmrx",
    // the 16 bytes of "WSID" and the count of "fact".
    static constexpr unsigned FMT_BYTES = 40;
    static constexpr unsigned BEXT_BYTES = 346;
    static constexpr unsigned NMRX_BYTES = 96;
    static constexpr unsigned WSID_BYTES = 16;
    static constexpr unsigned FACT_BYTES = 4;

    // A chunk's data, or null.
    const uint8_t* seekChunk(const char* pszId) const { return seekChunkBase(pszId, 12, HEADER_SIZE); }
    const uint8_t* seekChunkBase(const char* pszId, unsigned begin, unsigned end) const;
    // The chunk's data when its first bytes lie within the header, or null:
    // the sizes of the chunks before it come from the file and may place it
    // anywhere up to the header's end.
    const uint8_t* seekChunkData(const char* pszId, unsigned bytes) const;
    const uint8_t* getFmtEx() const { return seekChunkData("fmt ", FMT_BYTES); }
    // The chunk itself, its id first.
    const uint8_t* getFactChunk() const;
    const uint8_t* getBext() const { return seekChunkData("bext", BEXT_BYTES); }
    const uint8_t* getNMRefExt() const { return seekChunkData("nmrx", NMRX_BYTES); }
    const uint8_t* getWsidChunk() const { return seekChunkData("WSID", WSID_BYTES); }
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
