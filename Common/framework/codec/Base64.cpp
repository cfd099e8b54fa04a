/*
 * Turns bytes into Base64 text and back, one group of three bytes or four characters at a time.
 * The encoder loop hands each group to encodeBytes with the caller's alphabet, while the decoder
 * loop uses decodeChars and a table built at compile time. Both loops check the room before a
 * group reaches the caller's area, and no state is kept between calls.
 */
#include "Base64.h"

#include <array>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr unsigned char kNotInAlphabet = 63;

constexpr std::array<unsigned char, 256> makeDecodeTable()
{
    std::array<unsigned char, 256> aTable{};
    for (unsigned char& u8 : aTable)
        u8 = kNotInAlphabet;
    for (unsigned i = 0; i < 64; ++i)
        aTable[static_cast<unsigned char>(CBase64::m_lpszBase64Table[i])] = static_cast<unsigned char>(i);
    return aTable;
}
constexpr std::array<unsigned char, 256> kDecodeTable = makeDecodeTable();
}  // namespace

void CBase64::encodeBytes(const char* pszAlphabet, const unsigned char* pData, char* pText, unsigned n)
{
    if (n == 0)
        return;
    const unsigned b0 = pData[0];
    // Missing bytes count as zero, so the unused low bits of the last real character are zero: "f"
    // (0x66) gives the values 25 and 32, hence "Zg==".
    const unsigned b1 = n > 1 ? pData[1] : 0u;
    const unsigned b2 = n > 2 ? pData[2] : 0u;
    pText[0] = pszAlphabet[b0 >> 2];
    pText[1] = pszAlphabet[((b0 & 0x03u) << 4) | (b1 >> 4)];
    pText[2] = n > 1 ? pszAlphabet[((b1 & 0x0Fu) << 2) | (b2 >> 6)] : m_cPad;
    pText[3] = n > 2 ? pszAlphabet[b2 & 0x3Fu] : m_cPad;
}

unsigned CBase64::encodeData(const char* pszAlphabet, const unsigned char* pData, unsigned length, char* pText,
                               unsigned room)
{
    if (pszAlphabet == nullptr || pText == nullptr || (pData == nullptr && length != 0))
        return 0;
    unsigned written = 0;
    for (unsigned i = 0; i < length; i += 3)
    {
        // Checked before the group is written, so the terminator lands at text[room] at the
        // latest.
        if (room < written + 4)
            return 0;
        const unsigned n = length - i < 3 ? length - i : 3;
        encodeBytes(pszAlphabet, pData + i, pText + written, n);
        written += 4;
    }
    pText[written] = '\0';
    return written;
}

int CBase64::decodeChars(const char* pszText, unsigned char* pData)
{
    const unsigned v0 = kDecodeTable[static_cast<unsigned char>(pszText[0])];
    const unsigned v1 = kDecodeTable[static_cast<unsigned char>(pszText[1])];
    const unsigned v2 = kDecodeTable[static_cast<unsigned char>(pszText[2])];
    const unsigned v3 = kDecodeTable[static_cast<unsigned char>(pszText[3])];
    pData[0] = static_cast<unsigned char>((v0 << 2) | (v1 >> 4));
    pData[1] = static_cast<unsigned char>((v1 << 4) | (v2 >> 2));
    pData[2] = static_cast<unsigned char>((v2 << 6) | v3);
    // The third character must be tested first: "QQ==" has a pad in both places and would
    // otherwise count as two bytes.
    if (pszText[2] == m_cPad)
        return 1;
    if (pszText[3] == m_cPad)
        return 2;
    return 3;
}

unsigned CBase64::decodeString(const char* pszText, int count, unsigned char* pData, unsigned room)
{
    if (room == 0 || pszText == nullptr || pData == nullptr || pszText[0] == '\0' || count == 0)
        return 0;
    // Never read past the terminator or the count, whichever comes first.
    const std::size_t length =
        count < 0 ? std::strlen(pszText) : ::strnlen(pszText, static_cast<std::size_t>(count));
    // Applies to the limited length, so a count of 6 on "Zm9vYmFy" is refused before anything is
    // decoded.
    if (length % 4 != 0)
        return 0;

    unsigned bytes = 0;
    for (std::size_t used = 0; used < length; used += 4)
    {
        // Each group decodes into a scratch group first, so a last group of
        // one or two bytes needs only that much room.
        unsigned char au8Group[3];
        const unsigned n = static_cast<unsigned>(decodeChars(pszText + used, au8Group));
        if (bytes + n > room)
            return 0;
        std::memcpy(pData + bytes, au8Group, n);
        bytes += n;
    }
    return bytes;
}
}  // namespace Qor_Engine
