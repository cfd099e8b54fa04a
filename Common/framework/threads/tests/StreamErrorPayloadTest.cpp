/*
 * Checks the byte layout, the returned length and the truncation of the two payload forms, binary
 * and readable text.
 */
#include "threads/StreamErrorPayload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace stream_error_payload_test
{

using namespace Qor_Engine;

TEST(StreamErrorPayload, BinaryFormIsTheCodeThenTheTerminatedText)
{
    struct SCase
    {
        std::size_t u32TextLen;
        unsigned u32Expected;
    };
    // The length counts the 4 code bytes and the text but not the terminator, so 13 characters
    // give 17. It stops at 1023: 1019 characters just fit, 1020 lose one.
    const SCase aCases[] = {{0, 4}, {13, 17}, {1019, 1023}, {1020, 1023}, {5000, 1023}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32TextLen);
        const std::string strText(c.u32TextLen, 'e');
        CStreamErrorPayload payload;
        EXPECT_EQ(payload.createBinaryErrorPayload(0x01020304, strText.c_str()), c.u32Expected);
        const uint8_t* p = payload.payloadptr();
        const uint8_t au8Code[4] = {0x04, 0x03, 0x02, 0x01};  // little-endian, as on the board
        EXPECT_EQ(std::memcmp(p, au8Code, 4), 0);
        const char* pszText = reinterpret_cast<const char*>(p + 4);
        EXPECT_EQ(std::string(pszText), strText.substr(0, c.u32Expected - 4));
    }
    CStreamErrorPayload payload;
    // A null text is taken as an empty one: the length is that of the code alone.
    EXPECT_EQ(payload.createBinaryErrorPayload(7, nullptr), 4u);
}

TEST(StreamErrorPayload, TextFormIsCodeSemicolonText)
{
    CStreamErrorPayload payload;
    EXPECT_EQ(payload.createTextErrorPayload(970, "Program lost"), 16u);
    EXPECT_STREQ(reinterpret_cast<const char*>(payload.payloadptr()), "970;Program lost");

    const std::string strLong(3000, 'x');
    EXPECT_EQ(payload.createTextErrorPayload(4294967295u, strLong.c_str()), 1023u);
    // The ten digits and the semicolon take 11 of the 1023 characters, which leaves 1012 for the
    // text.
    const std::string strExpected = "4294967295;" + strLong.substr(0, 1023 - 11);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload.payloadptr())), strExpected);
}
}  // namespace stream_error_payload_test
