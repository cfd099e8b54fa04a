// The streaming API end to end: Kolt as a process under a temporary root,
// TCP clients on its four streaming ports, a fake ZelNonTA (control pair for
// the mirror, recording-stream pair for the stream data) and a fake PavoCore
// on the configuration-setup pair. Datagrams of the recording side are read
// with Python's struct.

#include "PythonOracle.h"
#include "TempRoot.h"
#include "stream/tests/StreamTestSupport.h"
#include "tests/FakePeers.h"
#include "tests/KoltRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace stream_process_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace
{
using P = CParams;

// ZelNonTA's recording thread: what Kolt asks of it, and its blocks.
class CFakeRecording
{
public:
    CFakeRecording()
        : m_Peer(SocketPath::FromRemStreamToRecording, SocketPath::FromRecordingToRemStream, [this](const Bytes& d) {
              std::lock_guard lock(m_Lock);
              m_Received.push_back(d);
          })
    {
    }
    bool isBound() const { return m_Peer.isBound(); }
    // Indexes count from the start of the test and datagrams are never removed, so one can be
    // asked for long after it came. Nothing is returned if it does not arrive within the polling
    // time.
    std::optional<Bytes> received(std::size_t index)
    {
        // The lock is not held while polling: count() takes it itself, and a std::mutex must not
        // be locked twice by one thread.
        if (!pollUntil([&] { return count() > index; }))
            return std::nullopt;
        std::lock_guard lock(m_Lock);
        return m_Received[index];
    }
    std::size_t count()
    {
        std::lock_guard lock(m_Lock);
        return m_Received.size();
    }
    bool block(uint32_t u32Channel, uint32_t u32Ccid, uint32_t u32BlockId, uint32_t u32Content,
               const std::string& strData, uint32_t u32Mode)
    {
        Bytes payload = cat({le32(u32Channel), le32(u32Ccid), le32(u32BlockId), le32(u32Content), le32(u32Mode),
                             le32(static_cast<uint32_t>(strData.size())), Bytes(strData.begin(), strData.end())});
        // Six 32-bit words make 24 bytes, and 2072 leaves 2048 for data. The block always has its
        // full size; the size word, 3 for "hdr", tells which bytes count and which are padding.
        payload.resize(2072, 0);
        return m_Peer.send(datagram(wireIdOf(P::STREAMING_DATA), payload));
    }
    bool close(uint32_t u32Channel, uint32_t u32Ccid)
    {
        return m_Peer.send(datagram(wireIdOf(P::STREAMING_CLOSE_CHANNEL), cat({le32(u32Channel), le32(u32Ccid)})));
    }

private:
    std::mutex m_Lock;
    std::vector<Bytes> m_Received;
    // Declared last on purpose: the peer's callback uses the lock and the vector, so they must be
    // built before it and outlive it.
    CServedPeer m_Peer;
};

// Python's reading of datagrams from Kolt: the 12-byte header, then by wire
// id: a stream request (socket, connection id, channel, packaging, mode,
// start), a 64-bit acknowledgement (channel, block) or a 32-bit channel.
std::vector<std::string> decode(const std::vector<Bytes>& datagrams)
{
    std::vector<std::string> args;
    for (const Bytes& d : datagrams)
    {
        std::string str;
        for (const uint8_t u : d)
        {
            // Two hex digits and the closing NUL.
            char sz[3];
            std::snprintf(sz, sizeof(sz), "%02x", u);
            str += sz;
        }
        args.push_back(str);
    }
    // Datagrams travel as hex, since a program argument cannot hold a NUL byte. The payload's
    // length tells the kinds apart: 816 bytes are a request, 8 an acknowledgement. A connection id
    // is printed only as "none" or "set", so expected lines do not depend on its value.
    const SPythonResult r = runPythonScript(R"(
import struct, sys
for h in sys.argv[1:]:
    b = bytes.fromhex(h)
    client, force, wire = struct.unpack_from('<III', b, 0)
    p = b[12:]
    if len(p) == 816:
        sock, ccid, chan, pack, mode = struct.unpack_from('<IIIII', p, 0)
        start, = struct.unpack_from('<q', p, 32)
        print(wire, 'request', sock, 'ccid', 'none' if ccid == 0 else 'set', chan, pack, mode, start)
    elif len(p) == 8:
        print(wire, 'ack', *struct.unpack('<II', p))
    else:
        print(wire, 'channel', *struct.unpack('<I', p))
)",
                                            args);
    EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
    return splitLines(r.strOutput);
}

class CStreamEndToEnd : public ::testing::Test
{
protected:
    // The fakes are members and so already exist here; their sockets are checked before Kolt
    // starts and looks for its peers.
    void SetUp() override
    {
        ASSERT_TRUE(m_Mf.isBound());
        ASSERT_TRUE(m_Recording.isBound());
        ASSERT_TRUE(m_Pavo.isBound());
        m_pKolt = std::make_unique<CKoltRun>();
        ASSERT_TRUE(m_pKolt->started());
    }
    void TearDown() override
    {
        // Null when SetUp stopped at a fake that was not bound.
        if (m_pKolt)
        {
            EXPECT_TRUE(m_pKolt->end()) << m_pKolt->log();
        }
    }
    // Connected and greeted, once the mirror has been filled.
    void connect(CStreamClient& client, unsigned uSocket)
    {
        // Sixteen queries are taken as the sign that the mirror is filled. A command sent earlier
        // could be answered with error 401, as the test without a measurement program shows.
        ASSERT_TRUE(pollUntil([&] { return m_Mf.mirrorQueries() >= 16; })) << m_pKolt->log();
        ASSERT_TRUE(client.connect(m_pKolt->streamPort(uSocket))) << m_pKolt->log();
        // The greeting is taken off here, so the next line or package a test reads is an answer.
        ASSERT_TRUE(client.readLine().has_value());
    }
    // The connection id of the request that arrives as the index-th datagram.
    uint32_t requestAt(std::size_t index)
    {
        const std::optional<Bytes> d = m_Recording.received(index);
        EXPECT_TRUE(d.has_value()) << m_pKolt->log();
        // The id is the second word of the payload: 12 header bytes plus 4. A missing datagram or
        // one of another size gives 0, which decode() would print as "none".
        return d && d->size() == 12 + 816 ? readLe32(*d, 12 + 4) : 0;
    }

    // The root stands first because the peers and Kolt use paths below it; members are destroyed
    // in reverse, so Kolt goes first and the folder last.
    CTempRoot m_Root;
    CFakeZelNonTA m_Mf;
    CFakeRecording m_Recording;
    CFakePavoCore m_Pavo;
    std::unique_ptr<CKoltRun> m_pKolt;
};

// Without a measurement program the mirror is never filled.
TEST(CStreamAlone, GreetingsOnEveryPortAndOneClientAtATime)
{
    CTempRoot root;
    CKoltRun kolt;
    ASSERT_TRUE(kolt.started());
    const char* const apszNames[] = {"Binary", "Binary", "Text", "Text"};
    // Port 2 is left to the second half, which needs it free.
    for (unsigned u : {0u, 1u, 3u})
    {
        CStreamClient client;
        ASSERT_TRUE(client.connect(kolt.streamPort(u))) << kolt.log();
        // Serial number and firmware are placeholders, because no mirror data has come.
        EXPECT_EQ(client.readLine(), std::string("Zel Streaming API ") + apszNames[u] + ", B7R-xxxxx-xx, 0.0.0.0");
    }
    CStreamClient text;
    ASSERT_TRUE(text.connect(kolt.streamPort(2)));
    EXPECT_EQ(text.readLine(), "Zel Streaming API Text, B7R-xxxxx-xx, 0.0.0.0");
    // Nothing is known of ZelNonTA yet.
    ASSERT_TRUE(text.sendLine("SPLLOG 0,LAEQ"));
    // The line reads: content 1 for an error, channel 1 for SPLLOG, the error number, its text.
    EXPECT_EQ(text.readLine(), "1;1;401;Access to uninitialized mirror data");

    CStreamClient waiting;
    ASSERT_TRUE(waiting.connect(kolt.streamPort(2)));
    // The connection itself succeeds, but the port serves one client at a time, so the greeting
    // comes only after the first has closed.
    EXPECT_FALSE(waiting.readLine(300ms).has_value());
    text.close();
    EXPECT_EQ(waiting.readLine(), "Zel Streaming API Text, B7R-xxxxx-xx, 0.0.0.0");
    waiting.close();
    EXPECT_TRUE(kolt.end()) << kolt.log();
}

TEST_F(CStreamEndToEnd, ALiveSplLogStreamEndToEnd)
{
    CStreamClient binary;
    CStreamClient text;
    connect(binary, 0);
    connect(text, 2);

    ASSERT_TRUE(binary.sendLine("SPLLOG:LIVE LAEQ"));
    // Kolt chooses the connection id, and the fake has to put it into its blocks and its close to
    // name the stream they belong to.
    const uint32_t u32Live = requestAt(0);
    // Content 2 opens the stream and 3 is data. Only the data block is acknowledged, as the four
    // datagrams compared below show.
    ASSERT_TRUE(m_Recording.block(0, u32Live, 0, 2, "hdr", 0));
    ASSERT_TRUE(m_Recording.block(0, u32Live, 7, 3, "abc", 0));
    ASSERT_TRUE(m_Recording.close(0, u32Live));
    EXPECT_EQ(binary.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 2, 3, 0, 'h', 'd', 'r'}));
    EXPECT_EQ(binary.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 3, 3, 0, 'a', 'b', 'c'}));
    // The recording side's close reaches the client as an end of stream with length 0.
    EXPECT_EQ(binary.readPackage(), (Bytes{0x5A, 0x45, 8, 0, 1, 4, 0, 0}));

    ASSERT_TRUE(text.sendLine("SPLLOG 1710074096000,LAEQ"));
    // Datagram 0 was the live request and 1 the acknowledgement of block 7, so this request is
    // number 2.
    const uint32_t u32History = requestAt(2);
    ASSERT_TRUE(m_Recording.block(0, u32History, 0, 2, "hdr", 1));
    ASSERT_TRUE(m_Recording.block(0, u32History, 8, 3, "abc", 1));
    ASSERT_TRUE(m_Recording.close(0, u32History));
    EXPECT_EQ(text.readLine(), "2;1;hdr");
    EXPECT_EQ(text.readLine(), "3;1;abc");
    EXPECT_EQ(text.readLine(), "4;1");

    std::vector<Bytes> sent;
    // A datagram that never came is passed on as an empty one; the script fails on it, and the
    // test reports that instead of reading an empty optional.
    for (std::size_t i = 0; i < 4; ++i)
        sent.push_back(m_Recording.received(i).value_or(Bytes{}));
    const std::string strQuery = std::to_string(wireIdOf(P::STREAMING_QUERY_DATA));
    const std::string strAck = std::to_string(wireIdOf(P::STREAMING_DATA_ACK));
    // Live requests carry the largest signed 64-bit number as start time, with mode 1. The text
    // port shows as socket 2 with packaging 1.
    EXPECT_EQ(decode(sent), (std::vector<std::string>{
                                strQuery + " request 0 ccid set 0 0 1 9223372036854775807",
                                strAck + " ack 0 7",
                                strQuery + " request 2 ccid set 0 1 0 1710074096000",
                                strAck + " ack 0 8",
                            }));
    // Both clients use channel 0, so only differing ids keep their streams apart.
    EXPECT_NE(u32Live, u32History);

    // The socket file of the recording side belongs to the services' user.
    struct stat st{};
    ASSERT_EQ(::stat(RuntimeEnv::path(SocketPath::FromRecordingToRemStream).c_str(), &st), 0);
    // Giving a file to another user takes root's rights, so other runs skip the check.
    if (::geteuid() == 0)
    {
        EXPECT_EQ(st.st_uid, 165536u);
        EXPECT_EQ(st.st_gid, 165536u);
    }
}

TEST_F(CStreamEndToEnd, ALostMeasurementProgramEndsTheStreams)
{
    CStreamClient text;
    connect(text, 2);
    ASSERT_TRUE(text.sendLine("SPLLOG 0,LAEQ"));
    // Waiting for each request makes sure the stream is open before the program is lost.
    requestAt(0);
    ASSERT_TRUE(text.sendLine("WEATHER 0"));
    requestAt(1);
    ASSERT_TRUE(m_Mf.tell(P::PROGRAM_LOST, le32(1)));
    // Each open stream gets its error first and then its end, SPLLOG before WEATHER.
    EXPECT_EQ(text.readLine(), "1;1;970;PROGRAM LOST");
    EXPECT_EQ(text.readLine(), "4;1");
    EXPECT_EQ(text.readLine(), "1;4;970;PROGRAM LOST");
    EXPECT_EQ(text.readLine(), "4;4");
    const std::string strClosed = std::to_string(wireIdOf(P::STREAMING_CHANNEL_CLOSED));
    // No blocks were sent, so no acknowledgements lie between: 0 and 1 are the requests, 2 and 3
    // the closings. Channels 0 and 2 here are 1 and 4 in the client's lines.
    EXPECT_EQ(decode({m_Recording.received(2).value_or(Bytes{}), m_Recording.received(3).value_or(Bytes{})}),
              (std::vector<std::string>{strClosed + " channel 0", strClosed + " channel 2"}));
    // A command while the program is lost.
    ASSERT_TRUE(text.sendLine("SOH"));
    EXPECT_EQ(text.readLine(), "1;3;970;PROGRAM LOST");
}

TEST_F(CStreamEndToEnd, AConfigurationFileThroughTheTextPort)
{
    fs::create_directories(m_Root.path() / "media" / "Configurations");
    const std::string strFile = "{\"uuid\":\"00000000-0000-0000-0000-000000000000\"}\n##CONFIG:\n{}\n";
    // The encoding comes from a separate tool, so Kolt's decoder is not tested against itself.
    // "-w0" keeps it on one line, as a line break would end the command.
    const std::string strBase64 = runCommand("printf %s " + shellQuoted(strFile) + " | base64 -w0");
    // PavoCore answers the load; the measurement program then reports its
    // measurement function.
    m_Pavo.onReceive([this](const Bytes& d) {
        // The wire id is the third header word, at offset 8; other messages to PavoCore are left
        // unanswered.
        if (readLe32(d, 8) != wireIdOf(P::REMOTE_LOAD_CONFIG_FROM_FILE))
            return;
        m_Pavo.send(P::REMOTE_LOAD_CONFIG_FROM_FILE_RESPONSE,
                    cat({le32(wireIdOf(P::REMOTE_LOAD_CONFIG_FROM_FILE)), le32(0)}));
        m_Mf.tell(P::MEAS_FUNCTION, le32(0));
    });
    CStreamClient text;
    connect(text, 2);
    ASSERT_TRUE(text.sendLine("SYSTem:CONFiguration \"c1\"," + strBase64));
    EXPECT_EQ(text.readLine(), "1;0;0;OK");
    std::ifstream in(m_Root.path() / "media" / "Configurations" / "c1.zelcfg", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The stored file must equal the text before encoding, byte for byte, under the name with
    // ".zelcfg" added.
    EXPECT_EQ(ss.str(), strFile);
    const std::optional<Bytes> request = m_Pavo.received(0);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(readLe32(*request, 8), wireIdOf(P::REMOTE_LOAD_CONFIG_FROM_FILE));
    // Behind the 12-byte header lies the bare name, ended by a NUL, without folder or extension.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(request->data() + 12)), "c1");

    // Five characters cannot be whole groups of four, so the input is refused. The keywords are
    // given in their short form.
    ASSERT_TRUE(text.sendLine("SYST:CONF \"c2\",QUJDR"));
    EXPECT_EQ(text.readLine(), "1;0;586;Input is an invalid base64 encoded string");
}
}  // namespace
}  // namespace stream_process_test
