/*
 * Checks SHA-256 digests, truncated output and the saved state. Short messages are compared with
 * fixed digests, and the others with values computed by Python while the test runs. Several tests
 * write a state by hand and load it, which reaches byte counts of 4 GiB and more without hashing
 * that much data; they depend on the byte offsets of saveState, which one test pins down.
 */
#include "codec/SHA256.h"
#include "HexBytes.h"
#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sha256_test
{

using namespace Qor_Engine;

namespace
{
// Takes the object by reference and leaves it restarted, so a caller can hash the next message
// with it. Bytes added before the call count as the start of the message.
std::string digestOf(SHA256& sha, const std::string& str)
{
    sha.update(reinterpret_cast<const unsigned char*>(str.data()), static_cast<unsigned>(str.size()));
    unsigned char au8Digest[32];
    sha.truncatedFinal(au8Digest, sizeof(au8Digest));
    return zeltest::toHex(au8Digest, sizeof(au8Digest));
}

// Copies in the processor's byte order, as saveState does, and works at any alignment.
uint32_t word(const unsigned char* p)
{
    uint32_t u32;
    std::memcpy(&u32, p, 4);
    return u32;
}
}  // namespace

// FIPS 180-4 examples (one block, two blocks, a padding block of its own,
// one million "a") and the empty message.
TEST(Sha256, DigestsOfTheStandardExamples)
{
    struct SCase
    {
        std::string strMessage;
        const char* pszDigest;
    };
    // The 56-byte message leaves no place for the length after its 0x80 byte, so it forces the
    // extra padding block. The 112-byte one ends 48 bytes into its second block, where the padding
    // still fits.
    const SCase aCases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopq"
         "rstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.strMessage.substr(0, 20));
        SHA256 sha;
        EXPECT_EQ(digestOf(sha, c.strMessage), c.pszDigest);
    }
}

TEST(Sha256, TruncatedFinalWritesThePrefixAndStartsANewMessage)
{
    SHA256 sha;
    sha.update(reinterpret_cast<const unsigned char*>("abc"), 3);
    // One byte more than a digest, so that a write past the 32 bytes would hit the 0xEE filler.
    unsigned char au8Digest[33];
    std::memset(au8Digest, 0xEE, sizeof(au8Digest));
    sha.truncatedFinal(au8Digest, 16);
    EXPECT_EQ(zeltest::toHex(au8Digest, 16), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(au8Digest[16], 0xEE);

    // A length beyond the digest writes the digest only.
    EXPECT_EQ(digestOf(sha, "abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The object has already finished two messages, so this one also depends on the restart.
    sha.update(reinterpret_cast<const unsigned char*>("abc"), 3);
    sha.truncatedFinal(au8Digest, 40);
    EXPECT_EQ(au8Digest[32], 0xEE);
}

TEST(Sha256, HashingGoesOnFromASavedState)
{
    std::vector<unsigned char> message(100);
    for (std::size_t i = 0; i < message.size(); ++i)
        message[i] = static_cast<unsigned char>(i * 7 + 3);

    unsigned char au8State[SHA256::STATE_SIZE];
    {
        SHA256 first;
        // 70 bytes are one compressed block and 6 pending bytes, so the saved state must carry
        // both the chaining words and the block.
        first.update(message.data(), 70);
        first.saveState(au8State);
    }
    SHA256 second;
    second.loadState(au8State);
    second.update(message.data() + 70, 30);
    unsigned char au8Resumed[32];
    second.truncatedFinal(au8Resumed, 32);

    // The remainder modulo 256 matches the cast to unsigned char above, so both sides hash the
    // same 100 bytes. Splitting into lines removes the line feed that print adds.
    const std::string strExpected = zeltest::splitLines(zeltest::runPython(
        "import hashlib\nprint(hashlib.sha256(bytes((i * 7 + 3) % 256 for i in range(100))).hexdigest())"))[0];
    EXPECT_EQ(zeltest::toHex(au8Resumed, 32), strExpected);
}

TEST(Sha256, SavedStateLayout)
{
    unsigned char au8State[SHA256::STATE_SIZE];
    SHA256 sha;
    sha.saveState(au8State);
    EXPECT_EQ(word(au8State + 0), 0u);
    EXPECT_EQ(word(au8State + 4), 0u);
    EXPECT_EQ(word(au8State + 8), 0x6a09e667u);
    // The last of the eight chaining words: 8 + 7 * 4 = 36.
    EXPECT_EQ(word(au8State + 36), 0x5be0cd19u);

    unsigned char au8Input[70];
    for (unsigned i = 0; i < sizeof(au8Input); ++i)
        au8Input[i] = static_cast<unsigned char>(0x40 + i);
    sha.update(au8Input, sizeof(au8Input));
    sha.saveState(au8State);
    EXPECT_EQ(word(au8State + 0), 70u);
    EXPECT_EQ(word(au8State + 4), 0u);
    EXPECT_NE(word(au8State + 8), 0x6a09e667u);  // one block compressed
    // Only the 6 pending bytes are compared; the rest of the block still holds bytes of the block
    // already compressed.
    EXPECT_EQ(0, std::memcmp(au8State + 40, au8Input + 64, 6));
}

// The byte count carries into its high word after 4 GiB.
TEST(Sha256, ByteCountCarriesIntoTheHighWord)
{
    unsigned char au8State[SHA256::STATE_SIZE] = {};
    // 64 bytes short of 2^32 and a multiple of 64, so no input is pending and one full block
    // brings the low word to exactly 0. The chaining words may stay zero, as only the count is
    // checked.
    const uint32_t u32Low = 0xFFFFFFC0u;
    std::memcpy(au8State, &u32Low, 4);
    SHA256 sha;
    sha.loadState(au8State);
    const unsigned char au8Block[64] = {};
    sha.update(au8Block, sizeof(au8Block));
    sha.saveState(au8State);
    EXPECT_EQ(word(au8State + 0), 0u);
    EXPECT_EQ(word(au8State + 4), 1u);
}

// Files beyond 512 MiB put bits into the high word of the bit length. The
// oracle is a plain SHA-256 compression in Python that pads the same block
// with a length it is told, starting from the initial hash values.
TEST(Sha256, LongMessagesEncodeTheirFullBitLength)
{
    const char* const pszOracle = R"(
import struct
K = [int(x, 16) for x in """428a2f98 71374491 b5c0fbcf e9b5dba5 3956c25b 59f111f1 923f82a4 ab1c5ed5 d807aa98 12835b01
243185be 550c7dc3 72be5d74 80deb1fe 9bdc06a7 c19bf174 e49b69c1 efbe4786 0fc19dc6 240ca1cc 2de92c6f 4a7484aa 5cb0a9dc
76f988da 983e5152 a831c66d b00327c8 bf597fc7 c6e00bf3 d5a79147 06ca6351 14292967 27b70a85 2e1b2138 4d2c6dfc 53380d13
650a7354 766a0abb 81c2c92e 92722c85 a2bfe8a1 a81a664b c24b8b70 c76c51a3 d192e819 d6990624 f40e3585 106aa070 19a4c116
1e376c08 2748774c 34b0bcb5 391c0cb3 4ed8aa4a 5b9cca4f 682e6ff3 748f82ee 78a5636f 84c87814 8cc70208 90befffa a4506ceb
bef9a3f7 c67178f2""".split()]
M = 0xFFFFFFFF
def rotr(x, n): return ((x >> n) | (x << (32 - n))) & M
def compress(h, block):
    w = list(struct.unpack(">16I", block))
    for t in range(16, 64):
        s0 = rotr(w[t-15], 7) ^ rotr(w[t-15], 18) ^ (w[t-15] >> 3)
        s1 = rotr(w[t-2], 17) ^ rotr(w[t-2], 19) ^ (w[t-2] >> 10)
        w.append((w[t-16] + s0 + w[t-7] + s1) & M)
    a, b, c, d, e, f, g, hh = h
    for t in range(64):
        t1 = (hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[t] + w[t]) & M
        t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) & M
        a, b, c, d, e, f, g, hh = (t1 + t2) & M, a, b, c, (d + t1) & M, e, f, g
    return [(x + y) & M for x, y in zip(h, [a, b, c, d, e, f, g, hh])]
H0 = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]
for count in (0x20000005, 0x100000005, 0x7A0000005):
    block = b"abcde" + b"\x80" + bytes(50) + (count * 8).to_bytes(8, "big")
    print(struct.pack(">8I", *compress(H0, block)).hex())
)";
    const std::vector<std::string> expected = zeltest::splitLines(zeltest::runPython(pszOracle));
    // Must stop the test here, because the loop below indexes all three lines.
    ASSERT_EQ(expected.size(), 3u);

    // The same counts in the same order as in the Python loop. Each leaves 5 pending bytes modulo
    // 64. The first has a zero high word and gets its high bit only from the low one; the last
    // combines both: 7 * 8 + 5 = 0x3D as the high word of the bit length.
    const uint64_t au64Counts[] = {0x20000005ull, 0x100000005ull, 0x7A0000005ull};
    for (std::size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        unsigned char au8State[SHA256::STATE_SIZE] = {};
        SHA256 fresh;
        // Saved only to obtain the initial chaining words; the count and the first five block
        // bytes are then replaced.
        fresh.saveState(au8State);  // initial hash values
        const uint32_t u32Low = static_cast<uint32_t>(au64Counts[i]);
        const uint32_t u32High = static_cast<uint32_t>(au64Counts[i] >> 32);
        std::memcpy(au8State + 0, &u32Low, 4);
        std::memcpy(au8State + 4, &u32High, 4);
        // The pending bytes must agree with the count, whose remainder of 5 tells truncatedFinal
        // where to put the 0x80 byte.
        std::memcpy(au8State + 40, "abcde", 5);

        SHA256 sha;
        sha.loadState(au8State);
        unsigned char au8Digest[32];
        sha.truncatedFinal(au8Digest, 32);
        EXPECT_EQ(zeltest::toHex(au8Digest, 32), expected[i]);
    }
}
}  // namespace sha256_test
