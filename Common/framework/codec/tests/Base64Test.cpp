/*
 * Checks the Base64 encoder and decoder against fixed texts and at the edges of their buffers. The
 * helpers turn literals into byte vectors and encode into an area of exactly the needed size, so
 * the encoding tests also prove that this size is enough. The other tests call the codec directly
 * with too little room, odd counts or padding, and use filler bytes to show which places were left
 * alone.
 */
#include "codec/Base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace base64_test
{

using namespace Qor_Engine;

namespace
{
std::string encode(const char* pszAlphabet, const std::vector<unsigned char>& data)
{
    // Room for the rounded-up groups plus the terminator: 4 bytes need 4 * 2 + 1 = 9. The 'x'
    // filler keeps a zeroed vector from hiding a terminator that was not written.
    std::vector<char> text(4 * ((data.size() + 2) / 3) + 1, 'x');
    const unsigned n = CBase64::encodeData(pszAlphabet, data.data(), static_cast<unsigned>(data.size()),
                                             text.data(), static_cast<unsigned>(text.size() - 1));
    EXPECT_EQ(n, text.size() - 1);
    return std::string(text.data());
}

std::vector<unsigned char> bytes(const char* psz)
{
    // Stops at the first zero byte, so it suits only text; binary input is given as a list
    // instead.
    return std::vector<unsigned char>(psz, psz + std::strlen(psz));
}
}  // namespace

// RFC 4648, section 10; also the 4- and 5-byte inputs with two and one pad.
TEST(Base64, EncodesAndDecodesTheRfcVectors)
{
    struct SCase
    {
        const char* pszPlain;
        const char* pszEncoded;
    };
    const SCase aCases[] = {
        {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszPlain);
        EXPECT_EQ(encode(CBase64::m_lpszBase64Table, bytes(c.pszPlain)), c.pszEncoded);
        // The same text is expected from both alphabets, since none of these inputs produces the
        // values 62 or 63, where the two differ.
        EXPECT_EQ(encode(CBase64::m_lpszBase64UrlTable, bytes(c.pszPlain)), c.pszEncoded);

        unsigned char au8Out[8] = {};
        const unsigned n = CBase64::decodeString(c.pszEncoded, -1, au8Out, sizeof(au8Out));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(au8Out), n), c.pszPlain);
    }
    EXPECT_EQ(encode(CBase64::m_lpszBase64Table, {1, 2, 3, 4}), "AQIDBA==");
    EXPECT_EQ(encode(CBase64::m_lpszBase64Table, {1, 2, 3, 4, 5}), "AQIDBAU=");
}

TEST(Base64, SixTagBytesInTheUrlAlphabetGiveEightCharactersWithoutPadding)
{
    // The first three bytes split into 62, 63, 60 and 62 and the last character is 63, so both
    // differing characters appear. Six bytes are two whole groups, hence no padding.
    const std::vector<unsigned char> tag = {0xfb, 0xff, 0x3e, 0x10, 0x04, 0xff};
    EXPECT_EQ(encode(CBase64::m_lpszBase64Table, tag), "+/8+EAT/");
    EXPECT_EQ(encode(CBase64::m_lpszBase64UrlTable, tag), "-_8-EAT_");
}

TEST(Base64, EncodingStopsWhenTheNextGroupDoesNotFit)
{
    const unsigned char au8Data[6] = {'a', 'b', 'c', 'd', 'e', 'f'};
    char szText[10];

    std::memset(szText, 'x', sizeof(szText));
    EXPECT_EQ(CBase64::encodeData(CBase64::m_lpszBase64Table, au8Data, 3, szText, 3), 0u);

    std::memset(szText, 'x', sizeof(szText));
    EXPECT_EQ(CBase64::encodeData(CBase64::m_lpszBase64Table, au8Data, 3, szText, 4), 4u);
    // Six characters are compared, with an explicit length because of the zero inside: the text,
    // its terminator and one filler that must be untouched.
    EXPECT_EQ(std::string(szText, 6), std::string("YWJj\0x", 6));  // terminator is the fifth byte

    // The first group fits into 7 characters, but the second would need 8, so the call fails
    // halfway.
    EXPECT_EQ(CBase64::encodeData(CBase64::m_lpszBase64Table, au8Data, 6, szText, 7), 0u);

    std::memset(szText, 'x', sizeof(szText));
    // Returns 0 just as a failure does, but here the text is terminated, which the next check
    // tells apart.
    EXPECT_EQ(CBase64::encodeData(CBase64::m_lpszBase64Table, au8Data, 0, szText, 0), 0u);
    EXPECT_EQ(szText[0], '\0');

    std::memset(szText, 'x', sizeof(szText));
    CBase64::encodeBytes(CBase64::m_lpszBase64Table, au8Data, szText, 0);
    EXPECT_EQ(szText[0], 'x');
}

TEST(Base64, DecodeCharsCountsTheDataBytesOfAGroup)
{
    struct SCase
    {
        const char* pszGroup;
        int iBytes;
        const char* pszPlain;
    };
    // One case for each possible count; only the counted bytes are compared, as decodeChars also
    // writes the rest of the three.
    const SCase aCases[] = {{"QUJD", 3, "ABC"}, {"QUI=", 2, "AB"}, {"QQ==", 1, "A"}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszGroup);
        unsigned char au8Out[3] = {};
        EXPECT_EQ(CBase64::decodeChars(c.pszGroup, au8Out), c.iBytes);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(au8Out), static_cast<std::size_t>(c.iBytes)), c.pszPlain);
    }
}

TEST(Base64, DecodeStringRefusesEmptyMalformedAndOversizedInput)
{
    unsigned char au8Out[16];
    struct SCase
    {
        const char* pszWhy;
        const char* pszText;
        int iCount;
        unsigned room;
        unsigned expected;
    };
    // Each row changes one condition. A count may shorten the text but not lengthen it, and the
    // room is compared with the real data bytes, so "Zg==" fits into one byte.
    const SCase aCases[] = {
        {"room 0", "Zm9v", -1, 0, 0},
        {"empty text", "", -1, 16, 0},
        {"count 0", "Zm9v", 0, 16, 0},
        {"count limits the text", "Zm9vYmFy", 4, 16, 3},
        {"count beyond the terminator", "Zm9v", 100, 16, 3},
        {"length not a multiple of 4", "Zm9vY", -1, 16, 0},
        {"count cuts a group", "Zm9vYmFy", 6, 16, 0},
        {"first group does not fit", "Zm9v", -1, 2, 0},
        {"one byte needs one byte of room", "Zg==", -1, 1, 1},
        {"second group does not fit", "Zm9vYmFy", -1, 5, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhy);
        EXPECT_EQ(CBase64::decodeString(c.pszText, c.iCount, au8Out, c.room), c.expected);
    }
}

// A saved hash state: 160 bytes, 216 characters. The last group carries one
// byte; it must not need the room of three.
TEST(Base64, DecodesABlockIntoExactlyItsOwnSize)
{
    // 160 bytes are 53 full groups and one single byte, so 54 groups or 216 characters.
    std::vector<unsigned char> block(160);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(i * 37 + 11);
    const std::string strText = encode(CBase64::m_lpszBase64Table, block);
    ASSERT_EQ(strText.size(), 216u);

    // 163 leaves spare room, while 160 leaves only one byte for the last group after 53 groups
    // have filled 159.
    for (unsigned room : {163u, 160u})
    {
        SCOPED_TRACE(room);
        // The eight extra bytes lie outside the room passed on and show any write beyond it.
        std::vector<unsigned char> out(room + 8, 0xAA);
        EXPECT_EQ(CBase64::decodeString(strText.c_str(), 216, out.data(), room), 160u);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), out.begin()));
        EXPECT_EQ(out[room], 0xAA);  // nothing written behind the room
    }
    std::vector<unsigned char> out(170, 0xAA);
    // The 53 full groups fill all 159 bytes; the last byte no longer fits, so the result is 0 and
    // index 159 keeps its filler.
    EXPECT_EQ(CBase64::decodeString(strText.c_str(), 216, out.data(), 159), 0u);
    EXPECT_EQ(out[159], 0xAA);
}
}  // namespace base64_test
