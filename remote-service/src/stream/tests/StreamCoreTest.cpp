// The stream core with real stream servers and TCP clients in this process;
// a recording receiver stands for the recording-stream socket, and the
// recording thread's data blocks and closes are posted to the core's queue
// as the socket would post them.

#include "stream/ThrdStreamCore.h"

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "TempRoot.h"
#include "api/tests/ControlApiTestSupport.h"
#include "stream/StreamSocketServer.h"
#include "stream/tests/StreamTestSupport.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace stream_core_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
using K = CStreamingContentId;
constexpr uint32_t SPLLOG = CStreamingChannelId::SPLLOG;
constexpr uint32_t WEATHER = CStreamingChannelId::WEATHER;

// Commands travel from a TCP client through its server and m_Core to m_Recording. The way back is
// played by block() and close(), which post to the core's queue, and its packages are read at the
// clients. The core runs in its own thread, so a test must wait for an effect before it checks a
// count.
class CStreamCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetControlApiState();
        fillMirror(remoteMirrorData, CMeasFunction::SLM);
        // The core runs before the servers, which post their clients' requests to it.
        ASSERT_EQ(m_Core.createThread(), 0);
        m_Core.start();
        for (CStreamSocketSvrBase* p : servers())
        {
            ASSERT_EQ(p->createThread(), 0);
            p->start();
        }
        // The servers are given port 0, so the port a client needs is known only once each of them
        // listens.
        ASSERT_TRUE(pollUntil([&] {
            return m_Binary.isListening() && m_Text.isListening() && m_SecondText.isListening();
        }));
        ASSERT_TRUE(connect(m_BinaryClient, m_Binary));
        ASSERT_TRUE(connect(m_TextClient, m_Text));
    }
    void TearDown() override
    {
        // Clients go first, then the servers, then the core, so that whoever still posts a message
        // ends before its receiver.
        m_BinaryClient.close();
        m_TextClient.close();
        for (CStreamSocketSvrBase* p : servers())
            p->cancel(true);
        m_Core.terminate();
        resetControlApiState();
    }
    std::vector<CStreamSocketSvrBase*> servers() { return {&m_Binary, &m_Text, &m_SecondText}; }

    static bool connect(CStreamClient& client, CStreamSocketSvrBase& server)
    {
        // The server sends a line on connecting. Reading it here shows that the client was
        // accepted and leaves the stream empty, so that the next read of a test gets the first
        // answer to its own command.
        return client.connect(server.localPort()) && client.readLine().has_value();
    }

    // What the core forwarded to the recording thread, from the index-th on.
    std::optional<SRecordedMsg> recorded(std::size_t index) { return m_Recording.waitFor(index, 5s); }
    std::size_t recordedCount() { return m_Recording.messages().size(); }

    // The request of a stream command, as the recording thread gets it: its
    // channel connection id.
    uint32_t open(CStreamClient& client, const std::string& strLine)
    {
        // Taken before the line is sent; afterwards the request might already be counted, and the
        // wait would be for a message that never comes.
        const std::size_t index = recordedCount();
        EXPECT_TRUE(client.sendLine(strLine));
        const std::optional<SRecordedMsg> m = recorded(index);
        EXPECT_TRUE(m.has_value()) << strLine;
        // 0 stands for a failed opening here; the tests expect a real connection id to be other
        // than 0.
        if (!m)
            return 0;
        EXPECT_EQ(m->u32Id, CParams::STREAMING_QUERY_DATA);
        EXPECT_EQ(m->u32Source, static_cast<uint32_t>(STREAMCORE));
        EXPECT_GE(m->payload.size(), 816u);
        // The connection id is the little-endian 32-bit value at byte 4 of the request. The tests
        // put it into their blocks and closes, as the core tells openings of one channel apart by
        // it.
        return readLe32(m->payload, 4);
    }

    // A block of the recording thread.
    void block(uint32_t u32Channel, uint32_t u32Ccid, uint32_t u32BlockId, uint32_t u32Content,
               const std::string& strData, uint32_t u32Mode, uint32_t u32Claimed = 0xFFFFFFFF)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CStreamingData::SData));
        ASSERT_NE(h, INVALID_PAYLOAD_HEAPOBJECT);
        auto* p = static_cast<CStreamingData::SData*>(h.dataptr());
        // Cleared as a whole, so that the fields not set below and the bytes behind the data have
        // a known value.
        std::memset(p, 0, sizeof(*p));
        p->ChannelId = u32Channel;
        p->ConnectionId = u32Ccid;
        p->BlockId = u32BlockId;
        p->ContentId = u32Content;
        p->PackagingMode = u32Mode;
        CStreamingData::setData(*p, strData.data(), strData.size());
        // The default keeps the length that belongs to strData. Another value replaces it, which
        // has to happen after setData or it would be overwritten.
        if (u32Claimed != 0xFFFFFFFF)
            p->NumOfBytes = u32Claimed;
        CStdMsg msg(CParams::STREAMING_DATA, RECSTRSOCK, h);
        ASSERT_EQ(m_Core.send(msg), 0);
    }
    void close(uint32_t u32Channel, uint32_t u32Ccid)
    {
        const CStreamingCloseChannelData::SData data{u32Channel, u32Ccid};
        CStdMsg msg(CParams::STREAMING_CLOSE_CHANNEL, RECSTRSOCK);
        msg.setValue64ByRef(&data);
        ASSERT_EQ(m_Core.send(msg), 0);
    }
    // The acknowledgements and channel closes the core sent, from index on.
    std::vector<SRecordedMsg> recordedSince(std::size_t index)
    {
        const std::vector<SRecordedMsg> all = m_Recording.messages();
        // An index beyond the end is cut to the size and gives an empty list instead of an
        // iterator out of range. Both iterators come from the one local copy, as the receiver may
        // record more meanwhile.
        return std::vector<SRecordedMsg>(all.begin() + static_cast<long>(std::min(index, all.size())), all.end());
    }
    // The channel is in the low word and the block id in the high word: channel 2 with block 21
    // gives 0x1500000002.
    static uint64_t ack(uint32_t u32Channel, uint32_t u32Block) { return u32Channel | uint64_t{u32Block} << 32; }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CRecordingReceiver m_Recording{RECSTRSOCK};
    CThrdStreamCore m_Core;
    CBinaryStreamSocketServer m_Binary{BSTREAM1, 0, CStreamingSocketId::SOCKET_A};
    CTextStreamSocketServer m_Text{TSTREAM1, 0, CStreamingSocketId::SOCKET_C};
    CTextStreamSocketServer m_SecondText{TSTREAM2, 0, CStreamingSocketId::SOCKET_D};
    // Declared after the core, the receiver and the servers it points to, so it is destroyed
    // before them.
    CKoltTestObjectsScope m_Scope{[this] {
        SKoltTestObjects o;
        o.pStreamCore = &m_Core;
        o.pRecording = &m_Recording;
        // The slot is the server's socket id, by which the core finds the server to answer on: A
        // is 0, C is 2 and D is 3. Slot 1 stays unset, as no test uses that server.
        o.apStreamServers[0] = &m_Binary;
        o.apStreamServers[2] = &m_Text;
        o.apStreamServers[3] = &m_SecondText;
        return o;
    }()};
    CStreamClient m_BinaryClient;
    CStreamClient m_TextClient;
};

TEST_F(CStreamCore, ALiveStreamReachesItsClientAndIsAcknowledged)
{
    const uint32_t u32Ccid = open(m_BinaryClient, "SPLLOG:LIVE LAEQ");
    EXPECT_NE(u32Ccid, 0u);
    const std::size_t afterOpen = recordedCount();
    // Block id 0 asks for no acknowledgement, which is why only block 7 shows up in the list
    // below.
    block(SPLLOG, u32Ccid, 0, K::BEGIN_OF_STREAM, "hdr", 0);
    block(SPLLOG, u32Ccid, 7, K::DATA, "abc", 0);
    close(SPLLOG, u32Ccid);
    // The binary header names the channel first and the content second (1, 2), while the text line
    // has them the other way round ("2;1;hdr"). Content 2 is the begin, 3 data and 4 the end of
    // the stream.
    EXPECT_EQ(m_BinaryClient.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 2, 3, 0, 'h', 'd', 'r'}));
    EXPECT_EQ(m_BinaryClient.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 3, 3, 0, 'a', 'b', 'c'}));
    // No block was posted for this package: the core makes it from the close message. One thread
    // handles the queue in order, so once it is read, block 7 has been dealt with and its
    // acknowledgement can be checked without waiting.
    EXPECT_EQ(m_BinaryClient.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 4, 0, 0}));
    // Only the block that asked for it is acknowledged.
    const std::vector<SRecordedMsg> acks = recordedSince(afterOpen);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].u32Id, CParams::STREAMING_DATA_ACK);
    EXPECT_EQ(acks[0].u64Value, ack(SPLLOG, 7));

    // The same blocks on a text port, with a fresh connection id.
    const uint32_t u32Next = open(m_TextClient, "SPLLOG 0,LAEQ");
    EXPECT_NE(u32Next, u32Ccid);
    EXPECT_NE(u32Next, 0u);
    block(SPLLOG, u32Next, 0, K::BEGIN_OF_STREAM, "hdr", 1);
    block(SPLLOG, u32Next, 8, K::DATA, "abc", 1);
    close(SPLLOG, u32Next);
    EXPECT_EQ(m_TextClient.readLine(), "2;1;hdr");
    EXPECT_EQ(m_TextClient.readLine(), "3;1;abc");
    EXPECT_EQ(m_TextClient.readLine(), "4;1");
}

TEST_F(CStreamCore, AnOpenChannelBelongsToItsFirstRequester)
{
    const uint32_t u32Ccid = open(m_BinaryClient, "SPLLOG:LIVE LAEQ");
    block(SPLLOG, u32Ccid, 0, K::BEGIN_OF_STREAM, "hdr", 0);
    // Reading the begin makes sure that the channel is already streaming when the second client
    // asks for it.
    ASSERT_TRUE(m_BinaryClient.readPackage().has_value());
    const std::size_t before = recordedCount();
    ASSERT_TRUE(m_TextClient.sendLine("SPLLOG 0,LAEQ"));
    EXPECT_EQ(m_TextClient.readLine(), "1;1;9001;Attempt to use an already opened channel: Stream SPLLOG Channel");
    // The refusal has been read by now, so the request is handled, and the unchanged count shows
    // that it was not forwarded to the recording thread.
    EXPECT_EQ(recordedCount(), before);
    block(SPLLOG, u32Ccid, 0, K::DATA, "abc", 0);
    EXPECT_EQ(m_BinaryClient.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 3, 3, 0, 'a', 'b', 'c'}));
}

TEST_F(CStreamCore, AnErrorBlockClosesAChannelOnlyBeforeItsStreamBegan)
{
    // Opened: the error ends the opening.
    uint32_t u32Ccid = open(m_TextClient, "WEATHER 0");
    // The error comes before any begin of stream, so the client gets it and the channel is free
    // again; the second opening below could not succeed otherwise. No end line "4;4" follows, as
    // the next line read is "2;4;h".
    block(WEATHER, u32Ccid, 0, K::ERROR, "12;no data", 1);
    EXPECT_EQ(m_TextClient.readLine(), "1;4;12;no data");
    u32Ccid = open(m_TextClient, "WEATHER 0");
    EXPECT_NE(u32Ccid, 0u);

    // Streaming: the error is passed on, the channel stays.
    block(WEATHER, u32Ccid, 0, K::BEGIN_OF_STREAM, "h", 1);
    block(WEATHER, u32Ccid, 0, K::ERROR, "13;gap", 1);
    EXPECT_EQ(m_TextClient.readLine(), "2;4;h");
    EXPECT_EQ(m_TextClient.readLine(), "1;4;13;gap");
    // A further request probes the state from outside: the refusal with 9001 shows that the
    // channel is still open after the error.
    ASSERT_TRUE(m_TextClient.sendLine("WEATHER 0"));
    EXPECT_EQ(m_TextClient.readLine()->rfind("1;4;9001;", 0), 0u);
}

TEST_F(CStreamCore, AnOlderOpeningsCloseAndBlocksLeaveTheNewerStreamAlone)
{
    const uint32_t u32Old = open(m_TextClient, "WEATHER 0");
    close(WEATHER, u32Old);
    // The package number of a channel is not its internal id: Weather is 2 in messages and 4 in
    // packages.
    EXPECT_EQ(m_TextClient.readLine(), "4;4");
    const uint32_t u32New = open(m_TextClient, "WEATHER 0");
    const std::size_t before = recordedCount();
    // Had this close been taken for the newer opening, the client would read "4;4" before
    // "3;4;new".
    close(WEATHER, u32Old);
    // A block with an old connection id is dropped but still acknowledged, because the recording
    // thread's flow control counts it whoever it was for.
    block(WEATHER, u32Old, 21, K::DATA, "old", 1);
    block(WEATHER, u32New, 22, K::DATA, "new", 1);
    EXPECT_EQ(m_TextClient.readLine(), "3;4;new");
    // The client may have its line before the acknowledgement is recorded, so the count is waited
    // for.
    ASSERT_TRUE(pollUntil([&] { return recordedCount() == before + 2; }));
    const std::vector<SRecordedMsg> acks = recordedSince(before);
    EXPECT_EQ(acks[0].u64Value, ack(WEATHER, 21));
    EXPECT_EQ(acks[1].u64Value, ack(WEATHER, 22));
}

TEST_F(CStreamCore, ALeavingClientClosesOnlyItsOwnChannels)
{
    CStreamClient second;
    ASSERT_TRUE(connect(second, m_SecondText));
    const uint32_t u32SplLog = open(m_TextClient, "SPLLOG 0,LAEQ");
    const uint32_t u32Weather = open(m_TextClient, "WEATHER 0");
    const uint32_t u32Soh = open(second, "SOH");
    const std::size_t before = recordedCount();
    // Only the TCP connection ends here; no stop command is sent. The core has to find the
    // channels of that server itself and report each one to the recording thread.
    m_TextClient.close();
    ASSERT_TRUE(pollUntil([&] { return recordedCount() == before + 2; }));
    const std::vector<SRecordedMsg> closed = recordedSince(before);
    EXPECT_EQ(closed[0].u32Id, CParams::STREAMING_CHANNEL_CLOSED);
    EXPECT_EQ(closed[0].u64Value, SPLLOG);
    EXPECT_EQ(closed[1].u32Id, CParams::STREAMING_CHANNEL_CLOSED);
    EXPECT_EQ(closed[1].u64Value, WEATHER);

    // A block that comes after its client left is acknowledged, sent nowhere.
    block(SPLLOG, u32SplLog, 30, K::DATA, "late", 1);
    ASSERT_TRUE(pollUntil([&] { return recordedCount() == before + 3; }));
    EXPECT_EQ(recordedSince(before)[2].u64Value, ack(SPLLOG, 30));
    (void)u32Weather;

    // The other port's stream goes on.
    block(CStreamingChannelId::SOH, u32Soh, 0, K::DATA, "soh", 1);
    // That this line arrives shows that the SOH channel kept its server when the text client's
    // channels were cleared.
    EXPECT_EQ(second.readLine(), "3;3;soh");
}

TEST_F(CStreamCore, ALostMeasurementProgramEndsEveryOpenChannel)
{
    // The connection ids are not kept, as no block is posted in this test.
    open(m_TextClient, "SPLLOG 0,LAEQ");
    open(m_TextClient, "WEATHER 0");
    const std::size_t before = recordedCount();
    CStdMsg lost(CParams::PROGRAM_LOST, MFCCTLSOCK, 1u);
    ASSERT_EQ(m_Core.send(lost), 0);
    // Each open channel gets its error and then its end before the next channel's turn, so a
    // client can close one stream after the other.
    EXPECT_EQ(m_TextClient.readLine(), "1;1;970;PROGRAM LOST");
    EXPECT_EQ(m_TextClient.readLine(), "4;1");
    EXPECT_EQ(m_TextClient.readLine(), "1;4;970;PROGRAM LOST");
    EXPECT_EQ(m_TextClient.readLine(), "4;4");
    ASSERT_TRUE(pollUntil([&] { return recordedCount() == before + 2; }));
    const std::vector<SRecordedMsg> closed = recordedSince(before);
    EXPECT_EQ(closed[0].u64Value, SPLLOG);
    EXPECT_EQ(closed[1].u64Value, WEATHER);
    EXPECT_EQ(closed[1].u32Id, CParams::STREAMING_CHANNEL_CLOSED);
}

// The length comes from the other program; the package holds 2048 bytes.
TEST_F(CStreamCore, ABlockClaimingMoreThan2048BytesIsNotSent)
{
    const uint32_t u32Ccid = open(m_TextClient, "WEATHER 0");
    const std::size_t before = recordedCount();
    // The block carries one byte but claims 5000. It is dropped before the client sees anything,
    // and the first line read is that of the block after it.
    block(WEATHER, u32Ccid, 40, K::DATA, "x", 1, 5000);
    block(WEATHER, u32Ccid, 41, K::DATA, "ok", 1);
    EXPECT_EQ(m_TextClient.readLine(), "3;4;ok");
    ASSERT_TRUE(pollUntil([&] { return recordedCount() == before + 2; }));
    // The refused block is acknowledged too; without that the recording thread would go on
    // counting it as outstanding.
    EXPECT_EQ(recordedSince(before)[0].u64Value, ack(WEATHER, 40));
    EXPECT_EQ(m_Log.count(ERROR, "claims 5000 bytes"), 1u);
}

TEST_F(CStreamCore, StopsAreForwardedAndTheChannelWaitsForItsClose)
{
    const uint32_t u32Ccid = open(m_TextClient, "SPLLOG 0,LAEQ");
    const std::size_t before = recordedCount();
    ASSERT_TRUE(m_TextClient.sendLine("SPLLOG:STOP"));
    const std::optional<SRecordedMsg> stop = recorded(before);
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->u32Id, CParams::STREAMING_STOP_CHANNEL);
    EXPECT_EQ(stop->u64Value, SPLLOG);
    // The sender is the stream core and not the text server, which shows that the stop went
    // through the core.
    EXPECT_EQ(stop->u32Source, static_cast<uint32_t>(STREAMCORE));
    // A stop does not clear the channel: data still under way reaches the client, and only the
    // recording thread's close brings the end line.
    block(SPLLOG, u32Ccid, 0, K::DATA, "tail", 1);
    EXPECT_EQ(m_TextClient.readLine(), "3;1;tail");
    close(SPLLOG, u32Ccid);
    EXPECT_EQ(m_TextClient.readLine(), "4;1");
}
}  // namespace
}  // namespace stream_core_test
