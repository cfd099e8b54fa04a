#pragma once
// SHA-256 of FIPS 180-4 whose running state can be saved and loaded again, so
// that hashing a recording can go on after the program has restarted.

#include <cstdint>

namespace Qor_Engine
{
class SHA256
{
public:
    static constexpr unsigned DIGEST_SIZE = 32;
    static constexpr unsigned STATE_SIZE = 104;  // see saveState

    SHA256();
    virtual ~SHA256();
    SHA256(const SHA256&) = default;
    SHA256& operator=(const SHA256&) = default;

    // Initial hash values and a zero byte count.
    void restart();
    // Initial hash values only; the byte count stays.
    void init();

    void update(const unsigned char* pData, unsigned length);

    // Pads, writes the first length bytes (at most 32) of the big-endian
    // digest and restarts, ready for the next message.
    void truncatedFinal(unsigned char* pDigest, unsigned length);

    // 104 bytes, words in the processor's byte order: byte count low, high;
    // the 8 chaining words; the 64-byte block whose first (count mod 64)
    // bytes are input not hashed yet.
    void saveState(unsigned char* pState) const;
    void loadState(const unsigned char* pState);

private:
    void compressBlock();

    static constexpr unsigned DIGEST_WORDS = 8;
    static constexpr unsigned BLOCK_WORDS = 16;

    unsigned char m_au8Block[BLOCK_WORDS * 4];
    uint32_t m_au32State[DIGEST_WORDS];
    uint32_t m_u32CountLow = 0;
    uint32_t m_u32CountHigh = 0;
};
}  // namespace Qor_Engine
