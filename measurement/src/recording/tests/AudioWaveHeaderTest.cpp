// The stored WAV header as its readers see it: a chunk is found where the
// sizes before it place it, but only what lies within the 1024 bytes is
// ever read, however the file's sizes point.

#include "recording/AudioWaveHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zeltest
{
namespace audio_wave_header_test
{
namespace
{
using Qor_Engine::CNMAudioWaveHeaderBase;

void put32(uint8_t* p, uint32_t u32)
{
    std::memcpy(p, &u32, 4);
}

void put16(uint8_t* p, uint16_t u16)
{
    std::memcpy(p, &u16, 2);
}

// "RIFF"/"WAVE", a "JUNK" chunk that moves the chunk behind it so that its
// data begin at dataAt, then that chunk's id and size.
class CPlacedChunk
{
public:
    CPlacedChunk(const char* pszId, unsigned dataAt, uint32_t u32Size)
    {
        uint8_t* h = m_Header.headerBuffer();
        std::memcpy(h, "RIFF", 4);
        std::memcpy(h + 8, "WAVE", 4);
        std::memcpy(h + 12, "JUNK", 4);
        put32(h + 16, dataAt - 8 - 20);
        std::memcpy(h + dataAt - 8, pszId, 4);
        put32(h + dataAt - 4, u32Size);
    }
    uint8_t* data(unsigned at) { return m_Header.headerBuffer() + at; }
    const CNMAudioWaveHeaderBase& header() const { return m_Header; }

private:
    CNMAudioWaveHeaderBase m_Header;
};

// An extensible float "fmt " as the float writer makes it.
void floatFmt(uint8_t* f)
{
    static const uint8_t kaGuid[16] = {0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                       0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    put16(f, 0xFFFE);
    put16(f + 2, 1);
    put32(f + 4, 48000);
    put16(f + 12, 4);
    put16(f + 14, 32);
    std::memcpy(f + 24, kaGuid, sizeof(kaGuid));
}

TEST(AudioWaveHeaderTest, AChunkCountsOnlyWhenWhatIsReadOfItLiesWithinTheHeader)
{
    struct SCase
    {
        const char* pszId;
        unsigned dataAt;
        bool bFound;
    };
    // 1024 less the bytes read: fmt 40, bext 346, nmrx 96, WSID 16.
    const SCase cases[] = {
        {"fmt ", 984, true},  {"fmt ", 992, false}, {"fmt ", 1016, false},
        {"bext", 678, true},  {"bext", 680, false}, {"nmrx", 928, true},
        {"nmrx", 936, false}, {"WSID", 1008, true}, {"WSID", 1016, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszId) + " at " + std::to_string(c.dataAt));
        CPlacedChunk placed(c.pszId, c.dataAt, 0);
        const CNMAudioWaveHeaderBase& h = placed.header();
        ASSERT_NE(h.seekChunk(c.pszId), nullptr) << "the chunk itself is where the sizes put it";
        const uint8_t* p = std::string(c.pszId) == "fmt "   ? h.getFmtEx()
                           : std::string(c.pszId) == "bext" ? h.getBext()
                           : std::string(c.pszId) == "nmrx" ? h.getNMRefExt()
                                                            : h.getWsidChunk();
        EXPECT_EQ(p != nullptr, c.bFound);
    }
}

TEST(AudioWaveHeaderTest, TheFormatAndCountsOfChunksAtTheHeadersEnd)
{
    // A float "fmt " whose 40 bytes end exactly at byte 1024 is read...
    CPlacedChunk fits("fmt ", 984, 40);
    floatFmt(fits.data(984));
    EXPECT_TRUE(fits.header().isFloatPcmFormat());
    EXPECT_EQ(fits.header().sampleRate(), 48000u);

    // ...one that would run past it is no format at all (the bytes 8 on
    // from its start say float).
    CPlacedChunk past("fmt ", 1016, 40);
    put16(past.data(1016), 0xFFFE);
    put32(past.data(1020), 48000);
    EXPECT_FALSE(past.header().isFloatPcmFormat());
    EXPECT_FALSE(past.header().isIntPcmFormat());
    EXPECT_FALSE(past.header().isImaAdPcmFormat());
    EXPECT_EQ(past.header().sampleRate(), 0u);

    // "fact" with its count in the last four bytes; "data" whose samples
    // begin right behind the header.
    CPlacedChunk fact("fact", 1020, 4);
    put32(fact.data(1020), 505);
    EXPECT_EQ(fact.header().factSamples(), 505u);
    CPlacedChunk data("data", 1024, 96000);
    EXPECT_EQ(data.header().dataSize(), 96000u);
}
}  // namespace
}  // namespace audio_wave_header_test
}  // namespace zeltest
