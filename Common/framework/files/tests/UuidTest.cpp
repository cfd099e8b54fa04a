/*
 * Checks how identifiers are generated, where their random bytes come from and which texts are
 * parsed. A plain file at "/dev/hwrng" under a temporary root plays the hardware source, so a test
 * can choose the bytes, cut them short or take the source away. Generated texts are judged by
 * Python as an independent reader, while parsing is checked field by field.
 */
#include "files/Uuid.h"
#include "files/tests/FilesTestTools.h"
#include "PythonOracle.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace uuid_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
// Python's uuid module judges the text: canonical lower-case form, RFC 4122
// variant, version 4, the time fields within a minute of the clock, and no
// two nodes alike.
constexpr const char* kpszUuidOracle = R"PY(
import sys, time, uuid
now, nodes = time.time(), set()
for text in sys.argv[1:]:
    u = uuid.UUID(text)
    if str(u) != text: print('FAIL text', text); sys.exit(1)
    if u.variant != uuid.RFC_4122 or u.version != 4: print('FAIL kind', text); sys.exit(1)
    seconds = (u.time - 0x01B21DD213814000) / 1e7
    if abs(seconds - now) > 60: print('FAIL time', text, seconds, now); sys.exit(1)
    nodes.add(u.node)
if len(nodes) != len(sys.argv) - 1: print('FAIL repeated node'); sys.exit(1)
print('OK')
)PY";

// Used negated on buffers prefilled with a sentinel: false means that at least one byte was
// overwritten. An empty range counts as true.
bool allBytesAre(const uint8_t* pu8, std::size_t size, uint8_t u8)
{
    for (std::size_t i = 0; i < size; ++i)
        if (pu8[i] != u8)
            return false;
    return true;
}
}  // namespace

// "/dev/hwrng" under the test's root does not exist, so every identifier
// here draws on the kernel's source.
TEST(Uuid, NewIdentifiersAreValidVersion4TextsWithoutTheHardwareSource)
{
    zeltest::CTempRoot root;
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i)
    {
        UUID uuid;
        EXPECT_TRUE(uuid.generateNew());
        texts.push_back(uuid.getText());
        EXPECT_EQ(texts.back().size(), 36u);
    }
    // All 40 texts go to one run of the script, since only then can it compare their nodes with
    // each other.
    const zeltest::SPythonResult result = zeltest::runPythonScript(kpszUuidOracle, texts);
    EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
    EXPECT_EQ(result.strOutput, "OK\n");
}

TEST(Uuid, TheHardwareSourceFillsTheBuffer)
{
    zeltest::CTempRoot root;
    std::string strBytes;
    // The step 7 is odd, so the 64 values differ modulo 256, from 3 for the first to 188 for the
    // last (63 * 7 + 3 = 444). A byte that is swapped, repeated or left out therefore fails the
    // comparison.
    for (int i = 0; i < 64; ++i)
        strBytes += static_cast<char>(i * 7 + 3);
    zeltest::makeFile(root / "/dev/hwrng", strBytes);
    uint8_t au8[64];
    ASSERT_TRUE(UUID::fillrandom(au8, sizeof(au8)));
    EXPECT_EQ(std::memcmp(au8, strBytes.data(), sizeof(au8)), 0);

    // Random bytes 8 and 9 (high, low) give the clock sequence's low 14
    // bits, bytes 10 to 15 the node.
    zeltest::makeFile(root / "/dev/hwrng", std::string("\x00\x01\x02\x03\x04\x05\x06\x07\xF8\x09\x0A\x0B\x0C\x0D\x0E\x0F", 16));
    UUID uuid;
    EXPECT_TRUE(uuid.generateNew());
    // Position 19 is where the clock sequence starts, after 8, 4 and 4 digits and three dashes.
    // Bytes F8 09 keep their low 14 bits, 0x3809, and the variant bits 10 on top make 0xB809. The
    // groups before it hold the time and cannot be compared with a fixed text.
    EXPECT_EQ(uuid.getText().substr(19), "b809-0a0b0c0d0e0f");
    // Position 14 is the first digit of the third group, the version.
    EXPECT_EQ(uuid.getText()[14], '4');
}

TEST(Uuid, WhatTheHardwareSourceCannotGiveComesFromTheKernel)
{
    zeltest::CTempRoot root;
    constexpr uint8_t kSentinel = 0xA5;
    // A short device: its bytes first, then the kernel's.
    zeltest::makeFile(root / "/dev/hwrng", "0123456789");
    uint8_t au8[64];
    std::memset(au8, kSentinel, sizeof(au8));
    ASSERT_TRUE(UUID::fillrandom(au8, sizeof(au8)));
    EXPECT_EQ(std::memcmp(au8, "0123456789", 10), 0);
    // The device gave 10 bytes, so the other 54 must come from the kernel. All of them matching
    // the sentinel by chance is practically impossible.
    EXPECT_FALSE(allBytesAre(au8 + 10, sizeof(au8) - 10, kSentinel));

    struct SSource
    {
        const char* pszName;
        void (*prepare)(const zeltest::CTempRoot&);
    };
    // The cases run in this order on one root, each starting from what the last one left. The
    // third must remove the empty file before a folder can take its name; reading a folder as a
    // file fails.
    const SSource aSources[] = {
        {"no device", [](const zeltest::CTempRoot& r) { fs::remove_all(r / "/dev/hwrng"); }},
        {"an empty device", [](const zeltest::CTempRoot& r) { zeltest::makeFile(r / "/dev/hwrng", ""); }},
        {"a device that cannot be read",
         [](const zeltest::CTempRoot& r) {
             fs::remove_all(r / "/dev/hwrng");
             fs::create_directories(r / "/dev/hwrng");
         }},
    };
    for (const SSource& source : aSources)
    {
        SCOPED_TRACE(source.pszName);
        source.prepare(root);
        uint8_t au8First[32], au8Second[32];
        std::memset(au8First, kSentinel, sizeof(au8First));
        std::memset(au8Second, kSentinel, sizeof(au8Second));
        EXPECT_TRUE(UUID::fillrandom(au8First, sizeof(au8First)));
        EXPECT_TRUE(UUID::fillrandom(au8Second, sizeof(au8Second)));
        EXPECT_FALSE(allBytesAre(au8First, sizeof(au8First), kSentinel));
        // Two fills that differ rule out a fallback that writes a constant pattern.
        EXPECT_NE(std::memcmp(au8First, au8Second, sizeof(au8First)), 0);

        UUID a, b;
        EXPECT_TRUE(a.generateNew());
        EXPECT_TRUE(b.generateNew());
        EXPECT_NE(std::memcmp(a.m_au8Node, b.m_au8Node, sizeof(a.m_au8Node)), 0);
    }

    uint8_t u8;
    // A null buffer and a size of zero are refused, not treated as trivially filled.
    EXPECT_FALSE(UUID::fillrandom(nullptr, 4));
    EXPECT_FALSE(UUID::fillrandom(&u8, 0));
}

TEST(Uuid, ParseTakesExactlyTheTextFormInEitherCase)
{
    UUID uuid;
    // Upper-case digits go in and lower-case ones come out of getText. The third group, 6978,
    // carries version 6, so parse takes versions other than the 4 that generateNew makes.
    ASSERT_EQ(uuid.parse("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"), 0);
    EXPECT_EQ(uuid.m_u32TimeLow, 0x0F1E2D3Cu);
    EXPECT_EQ(uuid.m_u16TimeMid, 0x4B5Au);
    EXPECT_EQ(uuid.m_u16TimeHiAndVersion, 0x6978u);
    EXPECT_EQ(uuid.m_u16ClockSeq, 0x8796u);
    const uint8_t au8Node[6] = {0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0};
    EXPECT_EQ(std::memcmp(uuid.m_au8Node, au8Node, 6), 0);
    EXPECT_EQ(uuid.getText(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

    // Kept to show that a rejected text leaves all fields as they were, with no half-parsed value.
    const UUID before = uuid;
    // Apart from the two wrong lengths and the empty text, the entries have the right 36
    // characters, so a length check alone would not reject them.
    const char* const apszBad[] = {
        "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f",    // 35 characters
        "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f00",  // 37
        "0f1e2d3-c4b5a-6978-8796-a5b4c3d2e1f0",   // "-" at 7
        "0f1e2d3c04b5a-6978-8796-a5b4c3d2e1f0",   // no "-" at 8
        "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1g0",   // not hexadecimal
        "0f1e2d3c-4b5a-6978-8796+a5b4c3d2e1f0",
        "",
    };
    for (const char* pszBad : apszBad)
    {
        EXPECT_EQ(uuid.parse(pszBad), -1) << pszBad;
        EXPECT_TRUE(uuid == before) << pszBad;
    }
}
}  // namespace uuid_test
