// Every codec against Python's hashlib, zlib and base64 on the same random
// buffers: lengths around the block and group boundaries and a few large ones.

#include "codec/Base64.h"
#include "codec/CRC32.h"
#include "codec/SHA256.h"
#include "HexBytes.h"
#include "PythonOracle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace codec_differential_test
{

using namespace Qor_Engine;

namespace
{
// The fixed seed yields the same buffers on each run. Each buffer gives one line of five fields:
// data in hex, SHA-256, CRC-32, and Base64 in both alphabets. None of these encodings uses a
// comma, so it can separate them. The lengths 0 to 139 pass two SHA-256 block ends and all
// remainders modulo 3.
const char* const kpszOracle = R"(
import base64, hashlib, random, zlib
r = random.Random(112)
lengths = list(range(0, 140)) + [183, 184, 191, 192, 255, 256, 1000, 4096, 65537]
lengths += [r.randrange(0, 5000) for _ in range(40)]
for n in lengths:
    d = r.randbytes(n)
    print(",".join([d.hex(), hashlib.sha256(d).hexdigest(), "%08x" % zlib.crc32(d),
                    base64.b64encode(d).decode(), base64.urlsafe_b64encode(d).decode()]))
)";

// The members are filled by position, so their order must match the fields the program prints.
struct SOracleRow
{
    std::vector<unsigned char> data;
    std::string strSha, strCrc, strBase64, strBase64Url;
};

std::vector<SOracleRow> oracleRows()
{
    std::vector<SOracleRow> rows;
    for (const std::string& strLine : zeltest::splitLines(zeltest::runPython(kpszOracle)))
    {
        // Starts with one empty field, so the line of the zero-length buffer, which begins with a
        // comma, still splits into five.
        std::vector<std::string> fields(1);
        for (char c : strLine)
        {
            if (c == ',')
                fields.emplace_back();
            else
                fields.back().push_back(c);
        }
        if (fields.size() != 5)
        {
            // A bad line fails the test but does not end it; the remaining rows are still
            // compared.
            ADD_FAILURE() << "bad oracle line: " << strLine;
            continue;
        }
        rows.push_back({zeltest::hexBytes(fields[0]), fields[1], fields[2], fields[3], fields[4]});
    }
    return rows;
}

// Feeds the buffer in random pieces, some of them empty.
template <class T>
void feedInPieces(T& algorithm, const std::vector<unsigned char>& data, std::mt19937& rng)
{
    std::size_t at = 0;
    while (at < data.size())
    {
        // Pieces of 0 to 149 bytes may end inside a block, fill it exactly or span several. An
        // empty piece makes no progress, but later draws do, so the loop ends. For an empty buffer
        // update is not called at all.
        const std::size_t n = std::min<std::size_t>(data.size() - at, rng() % 150);
        algorithm.update(data.data() + at, static_cast<unsigned>(n));
        at += n;
    }
}

std::string hex32(uint32_t u32)
{
    char sz[9];
    std::snprintf(sz, sizeof(sz), "%08x", u32);
    return sz;
}
}  // namespace

TEST(CodecDifferential, AgreesWithPythonOnRandomBuffers)
{
    const std::vector<SOracleRow> rows = oracleRows();
    // The program makes 140 + 9 + 40 = 189 rows. Without this check, a failed oracle would leave
    // the loop below with nothing to compare.
    ASSERT_GT(rows.size(), 180u);
    // Seeded with a constant, so a failure comes back with the same pieces and split points.
    std::mt19937 rng(7);
    for (const SOracleRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "length " << row.data.size());
        const unsigned length = static_cast<unsigned>(row.data.size());
        unsigned char au8Digest[32];

        SHA256 sha;
        sha.update(row.data.data(), length);
        sha.truncatedFinal(au8Digest, 32);
        EXPECT_EQ(zeltest::toHex(au8Digest, 32), row.strSha);

        SHA256 pieces;
        feedInPieces(pieces, row.data, rng);
        pieces.truncatedFinal(au8Digest, 32);
        EXPECT_EQ(zeltest::toHex(au8Digest, 32), row.strSha);

        // Save anywhere, continue in a fresh object.
        const unsigned split = length == 0 ? 0 : static_cast<unsigned>(rng() % (length + 1));
        unsigned char au8State[SHA256::STATE_SIZE];
        {
            // The scope destroys this object before hashing goes on, so only the saved bytes carry
            // the state over.
            SHA256 before;
            before.update(row.data.data(), split);
            before.saveState(au8State);
        }
        SHA256 after;
        after.loadState(au8State);
        // The split may be 0 or the whole length, so either half can be empty.
        after.update(row.data.data() + split, length - split);
        after.truncatedFinal(au8Digest, 32);
        EXPECT_EQ(zeltest::toHex(au8Digest, 32), row.strSha) << "saved after " << split;

        CRC32 crc;
        crc.update(row.data.data(), length);
        EXPECT_EQ(hex32(crc.result()), row.strCrc);
        CRC32 crcPieces;
        feedInPieces(crcPieces, row.data, rng);
        EXPECT_EQ(hex32(crcPieces.result()), row.strCrc);

        // Room for exactly the text; the area holds the terminator as well.
        const unsigned room = static_cast<unsigned>(row.strBase64.size());
        std::vector<char> text(room + 1);
        EXPECT_EQ(CBase64::encodeData(CBase64::m_lpszBase64Table, row.data.data(), length, text.data(), room), room);
        EXPECT_EQ(std::string(text.data()), row.strBase64);
        // The area is used again; both alphabets give texts of equal length, so the second
        // replaces the first completely.
        EXPECT_EQ(CBase64::encodeData(CBase64::m_lpszBase64UrlTable, row.data.data(), length, text.data(), room),
                  room);
        EXPECT_EQ(std::string(text.data()), row.strBase64Url);

        // For an empty buffer decodeString returns 0, the same as for a refusal, so the check
        // would prove nothing.
        if (length > 0)
        {
            std::vector<unsigned char> decoded(length);
            // The room is exactly the data size, so a last group of one or two bytes must not ask
            // for three.
            EXPECT_EQ(CBase64::decodeString(row.strBase64.c_str(), -1, decoded.data(), length), length);
            EXPECT_EQ(decoded, row.data);
        }
    }
}
}  // namespace codec_differential_test
