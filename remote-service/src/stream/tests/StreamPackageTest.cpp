// Stream packages as a client reads them, byte by byte.

#include "stream/StreamPackage.h"

#include "LogCapture.h"
#include "threads/StreamErrorPayload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace stream_package_test
{

using namespace Qor_Engine;
using Bytes = std::vector<uint8_t>;

namespace
{
// The mode picks the framing that the expected bytes spell out. Binary has eight header bytes,
// with channel in byte 4, content id in byte 5 and payload length low byte first in bytes 6 and 7.
// Text is content, channel and payload joined by semicolons and ended by a newline.
constexpr uint32_t BINARY = CStreamPackagingMode::BINARY;
constexpr uint32_t TEXT = CStreamPackagingMode::ASCII_TEXT;

Bytes bytesOf(const CStreamPackage& p)
{
    return Bytes(p.dataptr(), p.dataptr() + p.datalen());
}
Bytes bytesOf(const std::string& str)
{
    return Bytes(str.begin(), str.end());
}

TEST(CStreamPackageBytes, DataAndEndOfStreamInBothForms)
{
    using C = CStreamingChannelId;
    using K = CStreamingContentId;
    struct SCase
    {
        const char* pszWhat;
        uint32_t u32Mode;
        uint32_t u32Channel;
        uint32_t u32Content;
        std::string strPayload;
        Bytes expected;
    };
    // The text form puts the content id before the channel, the reverse of the binary order. An
    // empty payload drops its separator too, so end of stream on SPLLOG is "4;1\n" and not
    // "4;1;\n".
    const SCase aCases[] = {
        {"end of stream on Audio, binary", BINARY, C::AUDIO, K::END_OF_STREAM, "",
         {0x5A, 0x45, 0x08, 0x00, 0x02, 0x04, 0x00, 0x00}},
        {"data on Weather, binary", BINARY, C::WEATHER, K::DATA, "abc",
         {0x5A, 0x45, 0x08, 0x00, 0x04, 0x03, 0x03, 0x00, 'a', 'b', 'c'}},
        {"data on Weather, text", TEXT, C::WEATHER, K::DATA, "abc", bytesOf("3;4;abc\n")},
        {"end of stream on SPLLOG, text", TEXT, C::SPLLOG, K::END_OF_STREAM, "", bytesOf("4;1\n")},
        // Weather comes before SOH among the members, after it on the wire.
        {"begin on SOH, text", TEXT, C::SOH, K::BEGIN_OF_STREAM, "h", bytesOf("2;3;h\n")},
        {"data on SPLREP, binary", BINARY, C::SPLREP, K::DATA, "x",
         {0x5A, 0x45, 0x08, 0x00, 0x05, 0x03, 0x01, 0x00, 'x'}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CStreamPackage package(c.u32Mode);
        const std::size_t length = package.createPackage(c.u32Channel, c.u32Content, c.strPayload.data(),
                                                         c.strPayload.size());
        EXPECT_EQ(length, c.expected.size());
        EXPECT_EQ(bytesOf(package), c.expected);
    }
}

TEST(CStreamPackageBytes, ErrorPackagesOnStreamAndSystemChannels)
{
    CStreamErrorPayload payload;

    // Error 9001 on SPLREP, text.
    unsigned n = payload.createTextErrorPayload(9001, "Attempt to use an already opened channel");
    // One package object serves two errors in turn, so the second result must not keep bytes of
    // the longer first one.
    CStreamPackage text(TEXT);
    text.createErrorPackage(payload.payloadptr(), n, CStreamingChannelId::SPLREP);
    EXPECT_EQ(bytesOf(text), bytesOf("1;5;9001;Attempt to use an already opened channel\n"));

    // "OK" on the system channel, text and binary.
    n = payload.createTextErrorPayload(0, "OK");
    // Without a channel argument the error goes out on channel 0, the system channel.
    text.createErrorPackage(payload.payloadptr(), n);
    EXPECT_EQ(bytesOf(text), bytesOf("1;0;0;OK\n"));
    // The payload object is filled anew, so n must come from this call: four bytes of error number
    // plus two of "OK" give the length 6 expected below.
    n = payload.createBinaryErrorPayload(0, "OK");
    CStreamPackage binary(BINARY);
    binary.createErrorPackage(payload.payloadptr(), n);
    EXPECT_EQ(bytesOf(binary), (Bytes{0x5A, 0x45, 0x08, 0x00, 0x00, 0x01, 0x06, 0x00, 0, 0, 0, 0, 'O', 'K'}));
}

TEST(CStreamPackageBytes, UnknownIdsAndModesAreLoggedAndBuildNoGarbage)
{
    zeltest::CLogCapture log;
    CStreamPackage binary(BINARY);
    binary.createPackage(7, 3, "a", 1);
    // An unknown channel does not stop the package: 7 becomes channel 0 and the payload still
    // follows.
    EXPECT_EQ(bytesOf(binary), (Bytes{0x5A, 0x45, 0x08, 0x00, 0x00, 0x03, 0x01, 0x00, 'a'}));
    EXPECT_EQ(log.count(ERROR, "Failed to translate an unknown streaming channel ID (7) to true channel ID"), 1u);
    binary.createPackage(CStreamingChannelId::SPLLOG, 9, "a", 1);
    // Byte 5 holds the content id; the unknown 9 is sent as 0.
    EXPECT_EQ(binary.dataptr()[5], 0u);
    EXPECT_EQ(log.count(ERROR, "Preparing data block - translate content ID error: unknown id 9"), 1u);

    // Mode 2 is neither binary nor text, so nothing is built and both lengths stay 0.
    CStreamPackage none(2);
    EXPECT_EQ(none.createPackage(CStreamingChannelId::SPLLOG, 3, "a", 1), 0u);
    EXPECT_EQ(none.datalen(), 0u);

    // A payload beyond a data block is cut, never written past the buffer.
    const std::string strLong(3000, 'z');
    // The text length is "3;1;" with 4 bytes, the cut payload, and 1 for the newline, which must
    // survive the cut.
    CStreamPackage text(TEXT);
    EXPECT_EQ(text.createPackage(CStreamingChannelId::SPLLOG, 3, strLong.data(), strLong.size()),
              4u + CStreamPackage::MAX_PAYLOAD + 1u);
    EXPECT_EQ(binary.createPackage(CStreamingChannelId::SPLLOG, 3, strLong.data(), strLong.size()),
              8u + CStreamPackage::MAX_PAYLOAD);
    // The length field must state the cut size, not 3000: 2048 is 0x0800, so byte 6 is 0 and byte
    // 7 is 8.
    EXPECT_EQ(binary.dataptr()[6] | binary.dataptr()[7] << 8, 2048);
}
}  // namespace
}  // namespace stream_package_test
