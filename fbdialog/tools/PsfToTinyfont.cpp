// Converts a PC screen font (PSF 2, plain or gzip-compressed, as the
// console fonts of Debian ship) into the dialog library's "tinyfont" file.
// The library looks each byte of a text up as a character code, so the
// glyphs of the Latin-1 range 0x20..0xFF are kept, under their Unicode
// values from the font's table.
//
//   pixdlg_psf2tinyfont <font.psf[.gz]> <out.tf>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include <zlib.h>

namespace
{
// Compared byte by byte, so the check does not depend on the host's byte order.
constexpr uint8_t kau8Psf2Magic[4] = {0x72, 0xb5, 0x4a, 0x86};
constexpr uint32_t kPsf2HasUnicodeTable = 1;
constexpr uint32_t kFirstCode = 0x20;
constexpr uint32_t kLastCode = 0xFF;

// Does no bounds check: the caller must ensure that offset + 3 lies inside data. Each byte is
// widened before its shift, because a plain uint8_t would become a signed int and a high byte of
// 0x80 or more would reach the sign bit.
uint32_t le32(const std::vector<uint8_t>& data, size_t offset)
{
    return static_cast<uint32_t>(data[offset]) | static_cast<uint32_t>(data[offset + 1]) << 8 |
           static_cast<uint32_t>(data[offset + 2]) << 16 | static_cast<uint32_t>(data[offset + 3]) << 24;
}

void putLe32(std::vector<uint8_t>& out, uint32_t u)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Appends to data, which may hold a partial file when the result is false.
bool readAll(const char* pszPath, std::vector<uint8_t>& data)
{
    gzFile f = gzopen(pszPath, "rb");  // reads uncompressed files as they are
    if (f == nullptr)
        return false;
    uint8_t au8Chunk[65536];
    int n = 0;
    while ((n = gzread(f, au8Chunk, sizeof(au8Chunk))) > 0)
        data.insert(data.end(), au8Chunk, au8Chunk + n);
    gzclose(f);
    // gzread ends the loop with 0 at the end of the file and with a negative value on an error.
    return n == 0;
}

// One UTF-8 sequence from the table; false at a malformed byte.
bool decodeUtf8(const std::vector<uint8_t>& data, size_t& pos, uint32_t& code)
{
    const uint8_t b = data[pos];
    int iMore = 0;
    if (b < 0x80)
        code = b;
    else if ((b & 0xE0) == 0xC0)
        code = b & 0x1F, iMore = 1;
    else if ((b & 0xF0) == 0xE0)
        code = b & 0x0F, iMore = 2;
    else if ((b & 0xF8) == 0xF0)
        code = b & 0x07, iMore = 3;
    else
        return false;
    ++pos;
    for (int i = 0; i < iMore; ++i, ++pos)
    {
        if (pos >= data.size() || (data[pos] & 0xC0) != 0x80)
            return false;
        code = code << 6 | (data[pos] & 0x3F);
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <font.psf[.gz]> <out.tf>\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> data;
    // The size test comes before the compare and covers the header reads below, the last of which
    // takes bytes 28 to 31.
    if (!readAll(argv[1], data) || data.size() < 32 || std::memcmp(data.data(), kau8Psf2Magic, 4) != 0)
    {
        std::fprintf(stderr, "%s: not a readable PSF 2 font\n", argv[1]);
        return 1;
    }
    const uint32_t uHeaderSize = le32(data, 8);
    const uint32_t uFlags = le32(data, 12);
    const uint32_t uCount = le32(data, 16);
    const uint32_t uBytesPerGlyph = le32(data, 20);
    const uint32_t uHeight = le32(data, 24);
    const uint32_t uWidth = le32(data, 28);
    // Rows are padded to whole bytes: a width of 9 takes 2.
    const uint32_t uRowBytes = (uWidth + 7) / 8;
    // Widened to 64 bits, since the product of two 32-bit fields can wrap and slip past the size
    // check.
    const uint64_t u64GlyphEnd = uHeaderSize + static_cast<uint64_t>(uCount) * uBytesPerGlyph;
    if (uWidth == 0 || uHeight == 0 || uBytesPerGlyph < uRowBytes * uHeight || u64GlyphEnd > data.size())
    {
        std::fprintf(stderr, "%s: inconsistent PSF 2 header\n", argv[1]);
        return 1;
    }

    // Character code -> glyph index; a font without table is indexed by code.
    std::map<uint32_t, uint32_t> codeToGlyph;
    if ((uFlags & kPsf2HasUnicodeTable) != 0)
    {
        size_t pos = static_cast<size_t>(u64GlyphEnd);
        // The table has no glyph numbers: the n-th entry ended by 0xFF belongs to glyph n.
        for (uint32_t uGlyph = 0; uGlyph < uCount && pos < data.size(); ++uGlyph)
        {
            bool bInSequence = false;  // after 0xFE: combining sequences, not single codes
            while (pos < data.size() && data[pos] != 0xFF)
            {
                if (data[pos] == 0xFE)
                {
                    bInSequence = true;
                    ++pos;
                    continue;
                }
                uint32_t uCode = 0;
                if (!decodeUtf8(data, pos, uCode))
                {
                    std::fprintf(stderr, "%s: malformed Unicode table\n", argv[1]);
                    return 1;
                }
                // Codes inside sequences are still decoded, to move pos on, but dropped. emplace
                // keeps the first glyph that claims a code.
                if (!bInSequence && uCode >= kFirstCode && uCode <= kLastCode)
                    codeToGlyph.emplace(uCode, uGlyph);
            }
            ++pos;
        }
    }
    else
        for (uint32_t uCode = kFirstCode; uCode <= kLastCode && uCode < uCount; ++uCode)
            codeToGlyph.emplace(uCode, uCode);

    // Eight letters, padded with four zero bytes.
    const char acMagic[12] = "tinyfont";
    std::vector<uint8_t> out(acMagic, acMagic + sizeof(acMagic));
    putLe32(out, static_cast<uint32_t>(codeToGlyph.size()));
    putLe32(out, uHeight);
    putLe32(out, uWidth);
    for (const auto& [uCode, uGlyph] : codeToGlyph)
        putLe32(out, uCode);
    // Same map, same ascending order as the code list, so the n-th bitmap belongs to the n-th
    // code.
    for (const auto& [uCode, uGlyph] : codeToGlyph)
    {
        // One output byte per pixel, leftmost pixel in the top bit: column 10 tests 0x20 of the
        // row's second byte.
        const uint8_t* pu8Glyph = data.data() + uHeaderSize + static_cast<size_t>(uGlyph) * uBytesPerGlyph;
        for (uint32_t r = 0; r < uHeight; ++r)
            for (uint32_t c = 0; c < uWidth; ++c)
                out.push_back((pu8Glyph[r * uRowBytes + c / 8] & (0x80 >> (c % 8))) != 0 ? 0xFF : 0x00);
    }

    // Written beside the target and renamed only once complete, so a failed write leaves an
    // existing output file untouched.
    const std::string strTemp = std::string(argv[2]) + ".tmp";
    FILE* f = std::fopen(strTemp.c_str(), "wb");
    const bool bWritten = f != nullptr && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose runs before bWritten is tested, so the file is closed after a short write too, and
    // errors in flushing count.
    if (f == nullptr || std::fclose(f) != 0 || !bWritten || std::rename(strTemp.c_str(), argv[2]) != 0)
    {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        std::remove(strTemp.c_str());
        return 1;
    }
    return 0;
}
