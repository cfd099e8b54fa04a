/*
 * Computes SHA-256 over input that arrives in pieces of any length. update collects bytes in a
 * 64-byte block and compresses each block as it fills; truncatedFinal adds the padding and the bit
 * length, writes out the digest and restarts. The 64-bit byte count, held in two words, also tells
 * how full the block is, so count, chaining words and block must stay consistent and are saved and
 * loaded together.
 */
#include "SHA256.h"

#include <cstring>
#include <string.h>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t kaInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr uint32_t kaRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// n must lie between 1 and 31, because a shift by 32 is undefined; the callers here use 2 to 25.
constexpr uint32_t rotr(uint32_t x, unsigned n) { return (x >> n) | (x << (32 - n)); }

void putBigEndian(unsigned char* p, uint32_t u32)
{
    p[0] = static_cast<unsigned char>(u32 >> 24);
    p[1] = static_cast<unsigned char>(u32 >> 16);
    p[2] = static_cast<unsigned char>(u32 >> 8);
    p[3] = static_cast<unsigned char>(u32);
}
}  // namespace

SHA256::SHA256()
{
    restart();
}

SHA256::~SHA256()
{
    // The state may belong to a signed file; leave nothing of it behind.
    ::explicit_bzero(m_au32State, sizeof(m_au32State));
    ::explicit_bzero(m_au8Block, sizeof(m_au8Block));
}

void SHA256::restart()
{
    init();
    m_u32CountLow = 0;
    m_u32CountHigh = 0;
    std::memset(m_au8Block, 0, sizeof(m_au8Block));
}

void SHA256::init()
{
    std::memcpy(m_au32State, kaInitial, sizeof(m_au32State));
}

void SHA256::compressBlock()
{
    // The first 16 words are the block read as big-endian, whatever the processor's byte order;
    // the other 48 are derived from earlier ones.
    uint32_t w[64];
    for (unsigned t = 0; t < 16; ++t)
    {
        const unsigned char* p = m_au8Block + 4 * t;
        w[t] = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    }
    for (unsigned t = 16; t < 64; ++t)
    {
        const uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }

    uint32_t a = m_au32State[0], b = m_au32State[1], c = m_au32State[2], d = m_au32State[3];
    uint32_t e = m_au32State[4], f = m_au32State[5], g = m_au32State[6], h = m_au32State[7];
    for (unsigned t = 0; t < 64; ++t)
    {
        const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kaRound[t] + w[t];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The working variables are added to the old chaining value, not stored over it, which links
    // each block to all blocks before it.
    m_au32State[0] += a;
    m_au32State[1] += b;
    m_au32State[2] += c;
    m_au32State[3] += d;
    m_au32State[4] += e;
    m_au32State[5] += f;
    m_au32State[6] += g;
    m_au32State[7] += h;
    ::explicit_bzero(w, sizeof(w));
}

void SHA256::update(const unsigned char* pData, unsigned length)
{
    if (pData == nullptr)
        return;
    while (length > 0)
    {
        // The low word alone is enough, even after it has wrapped, because 2^32 is a multiple of
        // 64.
        const unsigned used = m_u32CountLow % 64;
        const unsigned n = length < 64 - used ? length : 64 - used;
        std::memcpy(m_au8Block + used, pData, n);
        const uint32_t u32Before = m_u32CountLow;
        m_u32CountLow += n;
        // An unsigned sum smaller than before has wrapped: 0xFFFFFFC0 + 64 gives 0, so the high
        // word takes the carry.
        if (m_u32CountLow < u32Before)
            ++m_u32CountHigh;
        pData += n;
        length -= n;
        // A full block is compressed at once, so at most 63 bytes are pending between calls and
        // truncatedFinal has room for its 0x80 byte.
        if (used + n == 64)
            compressBlock();
    }
}

void SHA256::truncatedFinal(unsigned char* pDigest, unsigned length)
{
    // Length in bits, taken before the padding changes the count.
    const uint32_t u32BitsHigh = (m_u32CountHigh << 3) | (m_u32CountLow >> 29);
    // The three bits shifted out here are the ones the high word took over: a count of 0x20000005
    // gives high 1 and low 0x28.
    const uint32_t u32BitsLow = m_u32CountLow << 3;

    unsigned used = m_u32CountLow % 64;
    m_au8Block[used++] = 0x80;
    // The length needs the last 8 bytes. With 55 pending bytes, used is now 56 and it still fits;
    // with 56 it is 57, so this block is filled with zeros and the length goes into another one.
    if (used > 56)
    {
        std::memset(m_au8Block + used, 0, 64 - used);
        compressBlock();
        used = 0;
    }
    std::memset(m_au8Block + used, 0, 56 - used);
    putBigEndian(m_au8Block + 56, u32BitsHigh);
    putBigEndian(m_au8Block + 60, u32BitsLow);
    compressBlock();

    unsigned char au8Digest[DIGEST_SIZE];
    for (unsigned i = 0; i < 8; ++i)
        putBigEndian(au8Digest + 4 * i, m_au32State[i]);
    if (pDigest != nullptr)
        std::memcpy(pDigest, au8Digest, length < DIGEST_SIZE ? length : DIGEST_SIZE);
    ::explicit_bzero(au8Digest, sizeof(au8Digest));
    // Clears the count and the block as well, so no padding is taken for input of the next
    // message.
    restart();
}

void SHA256::saveState(unsigned char* pState) const
{
    std::memcpy(pState + 0, &m_u32CountLow, 4);
    std::memcpy(pState + 4, &m_u32CountHigh, 4);
    std::memcpy(pState + 8, m_au32State, 32);
    std::memcpy(pState + 40, m_au8Block, 64);
}

// Overwrites all the members that update and truncatedFinal work on, so nothing hashed in this
// object before has an effect.
void SHA256::loadState(const unsigned char* pState)
{
    std::memcpy(&m_u32CountLow, pState + 0, 4);
    std::memcpy(&m_u32CountHigh, pState + 4, 4);
    std::memcpy(m_au32State, pState + 8, 32);
    std::memcpy(m_au8Block, pState + 40, 64);
}

// Ties the public size to the offsets 0, 4, 8 and 40 used above; a changed layout must change
// both.
static_assert(SHA256::STATE_SIZE == 4 + 4 + 8 * 4 + 64);
}  // namespace Qor_Engine
