// The stream servers in this process on ports of their own, with plain TCP
// clients and a recording receiver in place of the stream core: greetings,
// the requests the commands build (decoded by Python's struct), and the error
// packages of failed commands.

#include "stream/StreamSocketServer.h"

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "PythonOracle.h"
#include "ScopedTz.h"
#include "TempRoot.h"
#include "api/tests/ControlApiTestSupport.h"
#include "links/AnswerSyncs.h"
#include "links/ConfigSocketsItf.h"
#include "stream/StreamCmdHandlers.h"
#include "stream/tests/StreamTestSupport.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "tests/NonReadingClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace stream_server_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace
{
std::string hex(const Bytes& b)
{
    static const char* const kpszDigits = "0123456789abcdef";
    std::string str;
    for (const uint8_t u : b)
    {
        // The high half comes first, so 0x5A becomes "5a", the order bytes.fromhex expects.
        str += kpszDigits[u >> 4];
        str += kpszDigits[u & 15];
    }
    return str;
}

// Python's reading of stream requests (CDataStreamingQueryData, 816 bytes),
// one line per request: socket, connection id, channel, packaging, stream
// mode, audio ms, block limit (signed), start time, then "signal/band" per
// signal.
std::vector<std::string> decodeRequests(const std::vector<Bytes>& payloads)
{
    std::vector<std::string> args;
    for (const Bytes& b : payloads)
        args.push_back(hex(b));
    // "<" switches off Python's own alignment, so the filler word before the start time is read by
    // name. Eight words end at 32, where the start lies; the signal count is at 40 and the pairs
    // of 8 bytes each begin at 44. A payload of another size stops the script.
    const SPythonResult r = runPythonScript(R"(
import struct, sys
for h in sys.argv[1:]:
    b = bytes.fromhex(h)
    assert len(b) == 816, len(b)
    sock, ccid, chan, pack, mode, audio, blocks, pad, start = struct.unpack_from('<IIIIIIiIq', b, 0)
    n, = struct.unpack_from('<I', b, 40)
    sigs = [struct.unpack_from('<Ii', b, 44 + 8 * i) for i in range(n)]
    print(sock, ccid, chan, pack, mode, audio, blocks, start, ' '.join('%d/%d' % s for s in sigs))
)",
                                            args);
    EXPECT_EQ(r.iExitCode, 0) << r.strOutput;
    return splitLines(r.strOutput);
}

class CStreamServers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // State shared between tests is reset and the mirror filled before a server runs, so the
        // first command already finds valid data.
        resetControlApiState();
        fillMirror(remoteMirrorData, CMeasFunction::SLM);
        // Both pointers are cast to the base because a braced list in a range loop needs one
        // common type.
        for (CStreamSocketSvrBase* p : {static_cast<CStreamSocketSvrBase*>(&m_Binary),
                                        static_cast<CStreamSocketSvrBase*>(&m_Text)})
        {
            ASSERT_EQ(p->createThread(), 0);
            p->start();
        }
        // The tests ask localPort() where to connect, which needs servers that already listen.
        ASSERT_TRUE(pollUntil([&] { return m_Binary.isListening() && m_Text.isListening(); }));
    }
    void TearDown() override
    {
        // Both servers are cancelled before the shared state is reset, because their threads work
        // with it.
        m_Binary.cancel(true);
        m_Text.cancel(true);
        resetControlApiState();
    }

    // The index-th request that reached the stream core.
    Bytes request(std::size_t index)
    {
        // Messages stay recorded, so the index counts from the start of the test, not from the
        // last call.
        const std::optional<SRecordedMsg> m = m_StreamCore.waitFor(index, 5s);
        EXPECT_TRUE(m.has_value()) << "request " << index << " did not come";
        if (!m)
            return {};
        EXPECT_EQ(m->u32Id, CParams::STREAMING_QUERY_DATA);
        // The message's buffer may be larger than the request, so only the first 816 bytes are
        // taken. The minimum keeps a shorter one from being read past its end, and the Python
        // check then rejects it.
        return Bytes(m->payload.begin(), m->payload.begin() + std::min<std::size_t>(m->payload.size(), 816));
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CRecordingReceiver m_StreamCore{STREAMCORE};
    CBinaryStreamSocketServer m_Binary{BSTREAM1, 0, CStreamingSocketId::SOCKET_A};
    CTextStreamSocketServer m_Text{TSTREAM1, 0, CStreamingSocketId::SOCKET_C};
    // Built last, since it hands out the addresses of the receiver and the servers above. Slots 0
    // and 2 match SOCKET_A and SOCKET_C, the socket numbers seen in the decoded requests.
    CKoltTestObjectsScope m_Scope{[this] {
        SKoltTestObjects o;
        o.pStreamCore = &m_StreamCore;
        o.apStreamServers[0] = &m_Binary;
        o.apStreamServers[2] = &m_Text;
        return o;
    }()};
};

TEST_F(CStreamServers, OpeningCommandsBuildTheirRequests)
{
    // A time zone far from UTC: a date-time is taken as written.
    CScopedTz tz("ZZZ-9");
    struct SCase
    {
        bool bText;
        // The last number of a SPLLOG line limits the blocks: 5 is raised to 10, 5000 lowered to
        // 1000, a missing one becomes 1000, and -1 stays while -7 becomes 10. For AUDIO it is
        // seconds, kept between 1000 and 3600000 ms and cut to whole ones: 12.3456 gives 12345,
        // not 12346.
        const char* pszLine;
        // "0 0 0 0 0 0 10 1710074096789 7/0" reads: socket 0, connection id 0, channel 0, binary,
        // from history, no audio time, 10 blocks, the start, signal 7 without a band. Without
        // signals the line ends in a blank, because the script prints an empty list after it.
        const char* pszDecoded;
    };
    // 2024-03-10 12:34:56.789 UTC is 1710074096789 ms after 1970 (Python's datetime).
    const SCase aCases[] = {
        {false, "SPLLOG:FROM \"2024-03-10 12:34:56.789\",LAEQ,5", "0 0 0 0 0 0 10 1710074096789 7/0"},
        {false, "SPLLOG:FROM \"2024-03-10 12:34:56\",LAEQ,-1", "0 0 0 0 0 0 -1 1710074096000 7/0"},
        {false, "SPLLOG:FROM \"2024-03-10 12:34:56\",LAEQ,5000", "0 0 0 0 0 0 1000 1710074096000 7/0"},
        {false, "SPLLOG:FROM \"2024-03-10 12:34:56\",LAEQ", "0 0 0 0 0 0 1000 1710074096000 7/0"},
        {false, "SPLLOG 1000,LAEQ OCT12_AEQ 3OCT36_AEQ,-7", "0 0 0 0 0 0 10 1000 7/0 61/12 76/36"},
        {false, "AUDIO 5,0.5", "0 0 1 0 0 1000 0 5 "},
        {false, "AUDIO 5,7200", "0 0 1 0 0 3600000 0 5 "},
        {false, "SPLLOG:LIVE LAEQ", "0 0 0 0 1 0 0 9223372036854775807 7/0"},
        {false, "WEATHER 42", "0 0 2 0 0 0 1000 42 "},
        {true, "WEATHER 42,20", "2 0 2 1 0 0 20 42 "},
        {false, "WEATHER:LIVE", "0 0 2 0 1 0 0 9223372036854775807 "},
        {true, "SOH", "2 0 3 1 1 0 0 9223372036854775807 "},
        {true, "SPLREP:FROM \"2024-03-10 12:34:56\",LCEQ", "2 0 4 1 0 0 1000 1710074096000 17/0"},
        {true, "AUDIO:FROM \"2024-03-10 12:34:56\",12.3456", "2 0 1 1 0 12345 0 1710074096000 "},
    };
    CStreamClient binary;
    CStreamClient text;
    ASSERT_TRUE(binary.connect(m_Binary.localPort()));
    ASSERT_TRUE(text.connect(m_Text.localPort()));
    ASSERT_TRUE(binary.readLine().has_value());
    ASSERT_TRUE(text.readLine().has_value());
    std::vector<Bytes> requests;
    for (std::size_t i = 0; i < std::size(aCases); ++i)
    {
        SCOPED_TRACE(aCases[i].pszLine);
        ASSERT_TRUE((aCases[i].bText ? text : binary).sendLine(aCases[i].pszLine));
        // Waiting here before the next line is sent keeps the requests in table order; the two
        // servers run on threads of their own and could otherwise overtake each other.
        requests.push_back(request(i));
    }
    const std::vector<std::string> decoded = decodeRequests(requests);
    // Checked first, since the loop below indexes both lists together.
    ASSERT_EQ(decoded.size(), std::size(aCases));
    for (std::size_t i = 0; i < std::size(aCases); ++i)
        EXPECT_EQ(decoded[i], aCases[i].pszDecoded) << aCases[i].pszLine;
    // An opening command does not answer: the stream core does.
    EXPECT_FALSE(text.readLine(100ms).has_value());
    // Each request came from the server's thread.
    EXPECT_EQ(m_StreamCore.messages()[0].u32Source, static_cast<uint32_t>(BSTREAM1));
}

TEST_F(CStreamServers, StopCommandsNameTheirChannel)
{
    CStreamClient text;
    ASSERT_TRUE(text.connect(m_Text.localPort()));
    ASSERT_TRUE(text.readLine().has_value());
    // Each from the root: behind "SPLLOG:STOP" a command is read below "SPLLOG:".
    ASSERT_TRUE(text.sendLine("SPLLOG:STOP;:WEATHER:STOP;:SOH:STOP;:SPLREP:STOP"));
    // Index 3 is the fourth message; once it is there the other three are too.
    ASSERT_TRUE(m_StreamCore.waitFor(3).has_value());
    const std::vector<SRecordedMsg> m = m_StreamCore.messages();
    // AUDIO, channel 1, is left out: the command tables have no stop row for it.
    const uint32_t au32Channels[] = {0, 2, 3, 4};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(m[i].u32Id, CParams::STREAMING_STOP_CHANNEL);
        EXPECT_EQ(m[i].u64Value, au32Channels[i]);
    }
}

TEST_F(CStreamServers, FailedCommandsAnswerOnTheirChannel)
{
    struct SCase
    {
        const char* pszLine;
        // Each begins with 1 for an error, then the wire channel and the error number. "XYZ" names
        // no channel and is answered on 0.
        const char* pszAnswer;  // the start of the error package's line
    };
    const SCase aCases[] = {
        // Live forms exist on the binary ports only; the keyword gives the channel.
        {"SPLLOG:LIVE LAEQ", "1;1;70;"},
        {"WEATHER:LIVE", "1;4;70;"},
        {"XYZ", "1;0;70;"},
        {"SPLLOG:FROM \"2024-03-10 12:34\",OCT0_AEQ", "1;1;88;Numeric insertion value is out of range"},
        {"SPLLOG:FROM \"2024-03-10 12:34\",OCT13_AEQ", "1;1;88;"},
        {"SPLLOG:FROM \"2024-03-10 12:34\",3OCT37_AEQ", "1;1;88;"},
        {"SPLLOG:FROM \"2024-03-10 12:34\",OCT-2_AEQ", "1;1;88;"},
        {"SPLLOG:FROM \"2024-03-10 12:34\",OCT5.0_AEQ", "1;1;87;Value in numeric insertion must be integer value"},
        {"SPLREP:FROM \"2024-03-10 12:34\",LAEQ,5.5", "1;5;40;"},
        {"SPLLOG:FROM \"2024-13-10 12:34\",LAEQ", "1;1;151;"},
        {"WEATHER:FROM \"yesterday\"", "1;4;150;"},
    };
    CStreamClient text;
    ASSERT_TRUE(text.connect(m_Text.localPort()));
    ASSERT_TRUE(text.readLine().has_value());
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszLine);
        ASSERT_TRUE(text.sendLine(c.pszLine));
        // One answer is read for each line sent, so a command that answered twice would shift the
        // cases after it.
        const std::optional<std::string> answer = text.readLine();
        ASSERT_TRUE(answer.has_value());
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test.
        EXPECT_EQ(answer->rfind(c.pszAnswer, 0), 0u) << *answer;
    }
    // A command that fails must not post a request as well.
    EXPECT_TRUE(m_StreamCore.messages().empty());

    // After an error in a line's first command the next one still runs.
    ASSERT_TRUE(text.sendLine("SPLLOG:LIVE LAEQ;WEATHER 7"));
    EXPECT_EQ(text.readLine()->rfind("1;1;70;", 0), 0u);
    // Nothing was posted before, so the request of WEATHER has to be message 0.
    const std::optional<SRecordedMsg> weather = m_StreamCore.waitFor(0);
    ASSERT_TRUE(weather.has_value());
    EXPECT_EQ(weather->u32Id, CParams::STREAMING_QUERY_DATA);

    // On a binary port the error is a binary package.
    CStreamClient binary;
    ASSERT_TRUE(binary.connect(m_Binary.localPort()));
    ASSERT_TRUE(binary.readLine().has_value());
    ASSERT_TRUE(binary.sendLine("SPLLOG:LIVE OCT13_AEQ"));
    const std::optional<Bytes> package = binary.readPackage();
    ASSERT_TRUE(package.has_value());
    const std::string strText = "Numeric insertion value is out of range";
    // The live form is known on this port, so the band 13 is what fails. The text has 39
    // characters; with four bytes of error number the length is 43, which fits the low byte and
    // leaves the high one 0.
    EXPECT_EQ(*package, cat({{0x5A, 0x45, 8, 0, 1, 1, static_cast<uint8_t>(4 + strText.size()), 0}, le32(88),
                             Bytes(strText.begin(), strText.end())}));
}

TEST_F(CStreamServers, BandsAreCheckedBySignal)
{
    using H = DataStreamCmdHndlBase;
    struct SCase
    {
        uint32_t u32Signal;
        CParserCmdTypes::strNumInsData insertion;
        uint32_t u32Error;
        int32_t i32Band;
    };
    const auto band = [](uint32_t u, uint8_t u8Decimals = 0, uint8_t u8Negative = 0) {
        // The leading 1 marks an insertion as present; the empty braces in the table leave it 0,
        // meaning the signal was written without a band.
        return CParserCmdTypes::strNumInsData{1, u, u8Decimals, u8Negative};
    };
    // A number with a decimal is refused by its form: 50 with one decimal is 5.0, a whole value,
    // and still gives 87. The sign is a flag of its own, so 5 with it set is reported as band -5.
    const SCase aCases[] = {
        {7, {}, 0, 0},              // LAEQ without a band
        {7, band(3), 88, 3},        // LAEQ with one
        {61, band(1), 0, 1},        // OCT§_AEQ: octaves 1..12
        {61, band(12), 0, 12},
        {61, band(0), 88, 0},
        {61, band(13), 88, 13},
        {61, {}, 88, 0},            // a band signal needs its band
        {76, band(36), 0, 36},      // 3OCT§_AEQ: third octaves 1..36
        {76, band(37), 88, 37},
        {76, band(50, 1), 87, 0},   // "5.0"
        {76, band(5, 0, 1), 88, -5},
        {300, band(7), 0, 7},       // OCT§_NL: noise-locator octaves 1..7
        {300, band(8), 88, 8},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "signal " << c.u32Signal << " band " << c.insertion.u32Value);
        // No case expects -99, so a call that leaves the band unwritten is noticed, also where it
        // returns 88.
        int32_t i32Band = -99;
        EXPECT_EQ(H::validateSignalBand(c.u32Signal, c.insertion, i32Band), c.u32Error);
        // With error 87 there is no whole number to report, so the band is not compared.
        if (c.u32Error != 87)
        {
            EXPECT_EQ(i32Band, c.i32Band);
        }
    }
    // The lower bound is 10, for small and negative numbers alike. The exception is -1, which an
    // opening command passes on unchanged.
    EXPECT_EQ(CStreamCmdHndlLimits::validateMaxHistoryDataBlocks(-2), 10);
    EXPECT_EQ(CStreamCmdHndlLimits::validateMaxHistoryDataBlocks(9), 10);
    EXPECT_EQ(CStreamCmdHndlLimits::validateMaxHistoryDataBlocks(1000), 1000);
}

TEST_F(CStreamServers, TheMirrorDecidesWhetherCommandsRun)
{
    CStreamClient text;
    ASSERT_TRUE(text.connect(m_Text.localPort()));
    ASSERT_TRUE(text.readLine().has_value());
    // The loss comes after the greeting, so it is met by the commands on an open connection.
    fillMirror(remoteMirrorData, CMeasFunction::SLM, CProgramLostState::PROGRAM_LOST);
    // Both commands of the line are refused one by one, each on its own channel: 1 for SPLLOG, 0
    // for the system command.
    ASSERT_TRUE(text.sendLine("SPLLOG 0,LAEQ;SYST:CONF \"c1\",QUJD"));
    EXPECT_EQ(text.readLine(), "1;1;970;PROGRAM LOST");
    EXPECT_EQ(text.readLine(), "1;0;970;PROGRAM LOST");
    // An emptied mirror is a different case from a lost program, and has its own error number, 401
    // instead of 970.
    remoteMirrorData.resetMirror();
    ASSERT_TRUE(text.sendLine("WEATHER 0"));
    EXPECT_EQ(text.readLine(), "1;4;401;Access to uninitialized mirror data");
    EXPECT_TRUE(m_StreamCore.messages().empty());
}

// An opening command whose request cannot reach the stream core must not
// leave its client waiting for ever.
TEST_F(CStreamServers, ARequestThatCannotBeMadeOrPostedIsAnError)
{
    CStreamClient text;
    ASSERT_TRUE(text.connect(m_Text.localPort()));
    ASSERT_TRUE(text.readLine().has_value());

    CRecordingReceiver refusing(STREAMCORE, -1);
    {
        // Starting from the objects in use keeps the servers registered; only the stream core is
        // exchanged, for the length of this block.
        SKoltTestObjects o = koltTestObjects();
        o.pStreamCore = &refusing;
        CKoltTestObjectsScope scope(o);
        ASSERT_TRUE(text.sendLine("WEATHER 0"));
        // The answer is awaited inside the block, because the server's thread may use the refusing
        // receiver until then.
        EXPECT_EQ(text.readLine()->rfind("1;4;750;", 0), 0u);
    }

    std::vector<hheapobj_t> taken;
    // Takes buffers until none is left for a request's 816 bytes, so the next command cannot build
    // its request.
    for (hheapobj_t h = hheapobj_t::alloc(816); h != INVALID_PAYLOAD_HEAPOBJECT; h = hheapobj_t::alloc(816))
        taken.push_back(h);
    ASSERT_TRUE(text.sendLine("SOH"));
    const std::optional<std::string> answer = text.readLine();
    // The buffers go back before the first assertion that could leave the test, or a failure here
    // would starve the tests after it.
    for (hheapobj_t h : taken)
        h.free();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->rfind("1;3;500;", 0), 0u) << *answer;
    EXPECT_TRUE(m_StreamCore.messages().empty());
    // Covers the refused request as well: its buffer must have been given back although nobody
    // received it.
    EXPECT_EQ(payloadBuffersInUse(), 0u);
}

TEST_F(CStreamServers, ClientsAreGreetedOneAtATime)
{
    // Undoes the mirror filled in SetUp, so the greetings show their placeholders.
    resetControlApiState();
    CStreamClient first;
    ASSERT_TRUE(first.connect(m_Text.localPort()));
    EXPECT_EQ(first.readLine(), "Zel Streaming API Text, B7R-xxxxx-xx, 0.0.0.0");
    CStreamClient binary;
    ASSERT_TRUE(binary.connect(m_Binary.localPort()));
    EXPECT_EQ(binary.readLine(), "Zel Streaming API Binary, B7R-xxxxx-xx, 0.0.0.0");

    // The listen backlog takes a second client, which waits.
    fillMirror(remoteMirrorData, CMeasFunction::SLM);
    CStreamClient second;
    ASSERT_TRUE(second.connect(m_Text.localPort()));
    EXPECT_FALSE(second.readLine(300ms).has_value());
    first.close();
    // The mirror was filled after the first greeting, and the second client sees its values: the
    // text is made for each client anew.
    EXPECT_EQ(second.readLine(), "Zel Streaming API Text, B7R-12345-67, 1.2.3.4");

    // The first client's leaving closed its channels.
    const std::optional<SRecordedMsg> closed = m_StreamCore.waitFor(0);
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->u32Id, CParams::STREAMING_CONNECTION_CLOSED);
    EXPECT_EQ(closed->u64Value, static_cast<uint64_t>(CStreamingSocketId::SOCKET_C));
    EXPECT_EQ(closed->u32Source, static_cast<uint32_t>(TSTREAM1));
}

// PavoCore behind the set-up socket: answers a load by name at once, and the
// mirror follows with the measurement function.
class CLoadingPavoCore final : public CConfigSocketsItf
{
public:
    // Written on the server's thread. The test reads it after the answer line has come, when the
    // load is over.
    std::vector<std::string> loads;
    int sendSetupMsgToPavoCore(CStdMsg& msg) override
    {
        // The name is copied out of the payload before the payload is freed below.
        if (msg.id() == CParams::REMOTE_LOAD_CONFIG_FROM_FILE && msg.hasPayload())
            loads.emplace_back(static_cast<const char*>(msg.hheapobj().dataptr()));
        // Whoever receives the message has to free its payload, whether or not it was a load.
        msg.freePayload();
        // Both signals are set before the call returns, so the command finds them already there
        // when it comes to wait for PavoCore and for the mirror.
        configLoadFromFileFinishedSync.set(0);
        measFuncLoadMirrorUpdatedSync.set(0);
        return 0;
    }
    // Not needed for a load by name: the payload is still freed, and -1 reports that nothing was
    // sent.
    int sendCtrlMsgToMfCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    int sendCtrlMsgToPavoCore(CStdMsg& msg) override { msg.freePayload(); return -1; }
    std::string getMfCoreCfgCtrlResponse() const override { return {}; }
    float getMfCoreCfgCtrlFloat32Response() const override { return 0.0f; }
    uint32_t getMfCoreCfgCtrlUInt32Response() const override { return 0; }
    int32_t getMfCoreCfgCtrlSInt32Response() const override { return 0; }
    bool responseIsDefaultValue() const override { return false; }
};

// A client that reads nothing: the stream core's sends to it fill its socket
// and then wait, and with them every other client's stream. It is dropped
// once its socket has taken nothing for the stall time, and the others go on.
TEST_F(CStreamServers, AClientThatReadsNothingIsDroppedAndTheOthersAreServedOn)
{
    CNonReadingClient silent;
    ASSERT_TRUE(silent.connect(m_Binary.localPort()));
    // This client does not read its greeting, so the log line is what shows that it has been
    // accepted.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(INFO, "Connection accepted (API: Streaming Socket A)") == 1; }));
    CStreamClient reader;
    ASSERT_TRUE(reader.connect(m_Text.localPort()));
    ASSERT_TRUE(reader.readLine().has_value());

    // The stream core's part: a block to the silent client and a record to
    // the reader, in turn. On a thread of its own, so that a send that never
    // returns fails the test instead of hanging it.
    constexpr int kRounds = 400;
    // Shared by the sending thread and the test, hence atomic.
    std::atomic<bool> bDone{false};
    std::atomic<int> iRefused{0};
    std::atomic<long long> llLongestMs{0};
    std::thread core([&] {
        // 400 rounds of 16384 bytes are 6553600 bytes, meant to be more than the sockets' buffers
        // take, so that a send has to wait.
        const std::vector<uint8_t> block(16384, 0x55);
        for (int i = 0; i < kRounds; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            // Counts the send that ends with the drop and the later ones that find no client.
            if (m_Binary.streamToClient(block.data(), block.size()) != 0)
                ++iRefused;
            const long long llMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count();
            // Loading and storing are two steps, which is enough because no other thread writes
            // this value.
            llLongestMs = std::max(llLongestMs.load(), llMs);
            // The round number lets the reader notice a lost, doubled or reordered record.
            const std::string strRecord = "3;1;" + std::to_string(i) + ";94.0\n";
            m_Text.streamToClient(strRecord.data(), strRecord.size());
        }
        bDone = true;
    });
    int iReceived = 0;
    for (; iReceived < kRounds; ++iReceived)
    {
        // Five seconds outlast the stall time of 2000 ms, so the one pause while the silent client
        // is being dropped does not end the loop.
        const std::optional<std::string> record = reader.readLine(5s);
        if (!record)
            break;
        EXPECT_EQ(*record, "3;1;" + std::to_string(iReceived) + ";94.0");
    }
    // Joining a thread whose send never returns would hang the test, so it is given ten seconds,
    // and then the silent client is closed to free it.
    if (!pollUntil([&] { return bDone.load(); }, 10s))
    {
        ADD_FAILURE() << "the stream core still waits on the silent client";
        silent.close();  // lets its send fail
    }
    // The thread uses local variables by reference and must have ended before the test returns.
    core.join();
    EXPECT_EQ(iReceived, kRounds);
    EXPECT_GT(iRefused.load(), 0) << "the silent client was never dropped";
    // A single send may last the stall time; the extra second allows for a busy machine.
    EXPECT_LT(llLongestMs.load(), TCPSocket::STALLED_SEND_TIMEOUT.count() + 1000);
    EXPECT_EQ(m_Log.count(WARNING, "took nothing of a send for 2000 ms: dropped (1 so far)"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Send to stream socket"), 0u) << "the drop is its one line";
    EXPECT_EQ(m_Binary.droppedClients(), 1u);
    // Its channels close once.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(INFO, "Connection closed (API: Streaming Socket A)") == 1; }));
    // A second close would come late, so some time passes before the count is taken again.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(m_Log.count(INFO, "Connection closed (API: Streaming Socket A)"), 1u);
    // Only socket A is counted; the reader on socket C is still connected and has its own notice
    // to come.
    std::size_t uClosed = 0;
    for (const SRecordedMsg& m : m_StreamCore.messages())
        uClosed += m.u32Id == CParams::STREAMING_CONNECTION_CLOSED &&
                           m.u64Value == static_cast<uint64_t>(CStreamingSocketId::SOCKET_A)
                       ? 1
                       : 0;
    EXPECT_EQ(uClosed, 1u);
}

TEST_F(CStreamServers, AConfigurationIsStoredAndLoadedByName)
{
    const fs::path folder = m_Root.path() / "media" / "Configurations";
    fs::create_directories(folder);
    CLoadingPavoCore pavo;
    // A copy of the objects in use, with the loading PavoCore added; the stream core stays the
    // fixture's receiver, which the last check reads.
    SKoltTestObjects o = koltTestObjects();
    o.pConfigSockets = &pavo;
    CKoltTestObjectsScope scope(o);

    const std::string strFile = "{\"uuid\":\"1\"}\n##CONFIG:\n{\"SLM\":{}}\n";
    // Encoded by a separate tool and kept on one line, since a command ends at the line break.
    const std::string strBase64 = runCommand("printf %s " + shellQuoted(strFile) + " | base64 -w0");
    CStreamClient text;
    ASSERT_TRUE(text.connect(m_Text.localPort()));
    ASSERT_TRUE(text.readLine().has_value());
    ASSERT_TRUE(text.sendLine("SYST:CONF \"c1\"," + strBase64));
    EXPECT_EQ(text.readLine(), "1;0;0;OK");
    std::ifstream in(folder / "c1.zelcfg", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), strFile);
    // PavoCore is given the bare name, without the folder or ".zelcfg".
    EXPECT_EQ(pavo.loads, std::vector<std::string>{"c1"});

    struct SCase
    {
        std::string strLine;
        const char* pszAnswer;
    };
    // Names that are empty, are "..", or hold a slash or backslash are refused with 1054, as they
    // could lead out of the folder; one of 116 characters is refused as well, with a number of its
    // own.
    const SCase aCases[] = {
        {"SYST:CONF \"c2\",QUJDR", "1;0;586;Input is an invalid base64 encoded string"},
        {"SYST:CONF \"../c3\"," + strBase64, "1;0;1054;Name contains illegal characters"},
        {"SYST:CONF \"a\\b\"," + strBase64, "1;0;1054;Name contains illegal characters"},
        {"SYST:CONF \"..\"," + strBase64, "1;0;1054;Name contains illegal characters"},
        {"SYST:CONF \"\"," + strBase64, "1;0;1054;Name contains illegal characters"},
        {"SYST:CONF \"" + std::string(116, 'n') + "\"," + strBase64, "1;0;360;"},
        // Stored, but not a configuration file: nothing is loaded.
        {"SYST:CONF \"c4\",dGhpcyBpcyBub3QgYSBjb25maWd1cmF0aW9uIGZpbGU=", "1;0;552;"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.strLine.substr(0, 40));
        ASSERT_TRUE(text.sendLine(c.strLine));
        const std::optional<std::string> answer = text.readLine();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->rfind(c.pszAnswer, 0), 0u) << *answer;
    }
    // Still the one load of "c1": none of the failed cases reached PavoCore.
    EXPECT_EQ(pavo.loads.size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "c2.zelcfg"));
    // "../c3" would have ended up one level higher, so that is where to look.
    EXPECT_FALSE(fs::exists(m_Root.path() / "media" / "c3.zelcfg"));
    // The server's thread tells the stream core of the close through the
    // objects of this scope: it must be done before they go.
    text.close();
    // Waits for the closing notice of socket C, the last use the server's thread makes of these
    // objects for this client.
    EXPECT_TRUE(pollUntil([&] {
        for (const SRecordedMsg& m : m_StreamCore.messages())
            if (m.u32Id == CParams::STREAMING_CONNECTION_CLOSED &&
                m.u64Value == static_cast<uint64_t>(CStreamingSocketId::SOCKET_C))
                return true;
        return false;
    }));
}
}  // namespace
}  // namespace stream_server_test
