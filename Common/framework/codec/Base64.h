#pragma once
// Base64 of RFC 4648 with "=" padding, in the standard and the URL-safe
// alphabet. Tags in measurement file names use the URL alphabet; streamed
// blocks and the saved hash state of recordings use the standard one, which
// is also the only alphabet that is ever decoded.

namespace Qor_Engine
{
class CBase64
{
public:
    static constexpr const char* m_lpszBase64Table =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr const char* m_lpszBase64UrlTable =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    static constexpr char m_cPad = '=';

    // Encodes length bytes with the alphabet into text and terminates it.
    // room counts characters without the terminator, so text must hold
    // room + 1 bytes. Returns the characters written, or 0 when the next group
    // of 4 would not fit (what was written stays, unterminated).
    static unsigned encodeData(const char* pszAlphabet, const unsigned char* pData, unsigned length, char* pText,
                                 unsigned room);

    // One group: n = 1, 2 or 3 bytes to 4 characters, padded with "=";
    // n = 0 writes nothing.
    static void encodeBytes(const char* pszAlphabet, const unsigned char* pData, char* pText, unsigned n);

    // Decodes count characters (-1: up to the terminator) of standard Base64
    // into at most room bytes; returns the bytes decoded, 0 for an empty or
    // malformed text (a length that is not a multiple of 4) or when the bytes
    // do not fit (the bytes of the groups before stay in the area).
    static unsigned decodeString(const char* pszText, int count, unsigned char* pData, unsigned room);

    // One group of 4 characters. Always writes 3 bytes; returns how many of
    // them are data (1 or 2 when the group ends in padding). A character
    // outside the standard alphabet, the pad included, counts as 63.
    static int decodeChars(const char* pszText, unsigned char* pData);
};
}  // namespace Qor_Engine
