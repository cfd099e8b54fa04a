/*
 * Drives the message tracer from outside: commands go in as UDP datagrams, messages pass through
 * real queues and a datagram pair, and trace lines come back to the client or go into a log file.
 * Two threads share the work: the console receives the datagrams, and the tracer takes console
 * requests and trace records from one queue. startTracer() runs both, while some tests start only
 * the console, or neither, to let that queue fill. As the queue is handled in order, the answer to
 * a listing shows that everything queued earlier has been dealt with, and the tests use this
 * instead of sleeping.
 */
#include "ProgramProfile.h"
#include "CParams.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "TestProgramIds.h"
#include "threads/ThreadQueueBase.h"
#include "threads/msgtrace/MsgTracing.h"
#include "PollUntil.h"
#include "threads/tests/ProgramHeapFixture.h"
#include "threads/tests/SocketPairProbes.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace msg_tracing_test
{

using namespace Qor_Engine;

namespace
{
// Marks a time-out. An empty datagram gives an empty string instead, so the two can be told apart.
constexpr const char* kNothing = "<nothing>";

// A console client: a UDP socket of its own on the loopback address.
class CConsoleClient
{
public:
    CConsoleClient()
    {
        // The port stays 0, so the system picks a free one and several clients can exist side by
        // side.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_iSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        // Limits the wait for a missing answer to five seconds; the test then fails on kNothing
        // instead of hanging.
        setTimeout(5000);
    }
    ~CConsoleClient() { ::close(m_iSocket); }

    void setTimeout(int iMs)
    {
        // timeval takes seconds and microseconds: 5000 ms become {5, 0} and 200 ms become {0,
        // 200000}.
        timeval tv{iMs / 1000, (iMs % 1000) * 1000};
        ::setsockopt(m_iSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    }
    // Does not wait for anything. Commands that are not answered, such as "r", "s" or an accepted
    // "f -clr", have to be sent this way, because ask() would wait for the time-out.
    void send(uint16_t u16Port, const std::string& str, const char* pszTo = "127.0.0.1") const
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(u16Port);
        ::inet_pton(AF_INET, pszTo, &addr.sin_addr);
        ::sendto(m_iSocket, str.data(), str.size(), 0, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
    // The next datagram, or kNothing after the time-out.
    std::string receive() const
    {
        // Larger than any UDP payload over IPv4, so no datagram is cut off.
        std::string str(65536, '\0');
        const ssize_t n = ::recv(m_iSocket, str.data(), str.size(), 0);
        if (n < 0)
            return kNothing;
        str.resize(static_cast<std::size_t>(n));
        return str;
    }
    // Takes the next datagram as the answer, whatever it is. Trace lines still waiting in the
    // socket must be read first, or they are mistaken for the reply.
    std::string ask(uint16_t u16Port, const std::string& str) const
    {
        send(u16Port, str);
        return receive();
    }

private:
    int m_iSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
};

// A queue thread that never runs: the test posts to it and drains it.
class CSinkQueue : public CThreadQueueBase
{
public:
    explicit CSinkQueue(EThreadXID eId) : CThreadQueueBase(eId, 64, 0, POLICY_OTHER, 0, 0, CPU_ASSIGN_NONE) {}
    ~CSinkQueue() override { drain(); }
    // Does the receiver's part: takes messages without blocking until the queue is empty and frees
    // each payload. The destructor calls it too, so unread messages do not leave payloads in the
    // heap.
    void drain()
    {
        CStdMsg msg;
        while (m_MsgQueue.receiveNB(msg) >= 0)
            msg.freePayload();
    }

protected:
    void _run() override {}
};

// The block is zeroed first, so the bytes behind the text are defined. strcpy() limits the text to
// 115 characters plus the terminator. Whoever receives the message frees the payload.
hheapobj_t textPayload(const char* pszText)
{
    const hheapobj_t h = hheapobj_t::alloc(116);
    std::memset(h.dataptr(), 0, 116);
    std::strcpy(static_cast<char*>(h.dataptr()), pszText);
    return h;
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Standard error is merged into the output, so a missing yaml module appears as a traceback in the
// failed comparison.
std::string runPython(const std::string& strScript, const std::string& strArg)
{
    const std::string strCmd = "python3 -c '" + strScript + "' '" + strArg + "' 2>&1";
    std::string strOut;
    if (FILE* p = ::popen(strCmd.c_str(), "r"))
    {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0)
            strOut.append(buf, n);
        ::pclose(p);
    }
    return strOut;
}

class CMsgTracingTest : public zeltest::CProgramHeapTest
{
protected:
    void TearDown() override
    {
        // Records waiting in the tracer and messages waiting in the sink both hold heap objects,
        // so the two are destroyed before the base class tears down its part.
        m_pTracer.reset();
        m_pDsp.reset();
        CProgramHeapTest::TearDown();
    }

    // Built and started as main does; start() returns once the
    // configuration is read.
    void startTracer()
    {
        buildTracer();
        // These two calls bring up the console thread as well. Tests that need the halves apart
        // use console() and the CThreadBase versions instead.
        ASSERT_EQ(m_pTracer->createThread(), 0);
        m_pTracer->start();
    }
    void buildTracer()
    {
        m_pTracer = std::make_unique<CMsgTracing>(0, htonl(INADDR_LOOPBACK));
        // The port is known as soon as the tracer is constructed, before any thread runs, so
        // clients can already send and their datagrams wait in the socket.
        ASSERT_NE(m_pTracer->console().localPort(), 0);
        ASSERT_EQ(CMsgTracing::active(), m_pTracer.get());
    }
    uint16_t port() const { return m_pTracer->console().localPort(); }
    // "r" or "s", and wait until the tracer thread has switched.
    void startTracing(bool bOn)
    {
        m_Client.send(port(), bOn ? "r" : "s");
        // Neither command is answered, so the filter's state is polled. A message sent before the
        // switch has taken effect could go untraced.
        ASSERT_TRUE(zeltest::pollUntil([&] { return m_pTracer->filter().isTracingOn() == bOn; }));
    }
    std::string ask(const std::string& str) const { return m_Client.ask(port(), str); }
    // Created at the first call, so a test that sends nothing has no WORKER queue thread.
    CSinkQueue& dsp()
    {
        if (!m_pDsp)
            m_pDsp = std::make_unique<CSinkQueue>(WORKER);
        return *m_pDsp;
    }
    std::string cfgPath() const { return RuntimeEnv::pathForCreate(programProfile().pszTraceCfgFile); }
    std::string logPath() const { return RuntimeEnv::path(programProfile().pszTraceLogFile); }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    CConsoleClient m_Client;
    std::unique_ptr<CSinkQueue> m_pDsp;
    std::unique_ptr<CMsgTracing> m_pTracer;
};

// Every line of a text.
std::vector<std::string> linesOf(const std::string& str)
{
    std::vector<std::string> a;
    std::istringstream in(str);
    // getline() drops the newline and adds no empty element after the last one: "a\nb\n" gives two
    // lines.
    for (std::string s; std::getline(in, s);)
        a.push_back(s);
    return a;
}

// The part of a listing line behind the state column, without a newline because linesOf() removes
// it. It also fits an enabled entry that has no conditions.
const char* const kDefaultEntry =
    "from: any        - to: any        - data: -----                - PID: I:all  |N:all   \"***\"";
}  // namespace

TEST_F(CMsgTracingTest, ConsoleAnswersHelpAndWhatDoesNotParse)
{
    startTracer();
    const std::string strHelp = ask("h");
    EXPECT_EQ(strHelp, MsgTraceSocket::helpText());
    EXPECT_NE(strHelp.find("   Valid source names:  CORE|WORKER|HELPER|RECORDER|DISPLAY|"), std::string::npos);
    EXPECT_NE(strHelp.find("      valid queue names: CORE|WORKER|HELPER|RECORDER|MTRACE|"), std::string::npos);

    struct SCase
    {
        const char* pszCommand;
        const char* pszAnswer;
    };
    // An unrecognised command word gives "Unknown command"; the other refusals concern the
    // options. 4294967296 is 2^32, one more than the 32 bits of -data can hold. Blanks alone are
    // answered with a bare newline.
    const SCase aCases[] = {
        {" \t", "\n"},
        {"x", "Unknown command\n"},
        {"l 3", "Unknown command\n"},
        {"f -n 4 -i 5", "Invalid parameters\n"},
        {"f -p x", "Invalid parameters\n"},
        {"f -data 4294967296", "Invalid parameters\n"},
        {"f -save -a +", "invalid input\n"},
        {"f -e +", "invalid input\n"},
        {"q CORE", "invalid input\n"},
        {"q cor -c", "Invalid parameters\n"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(ask(c.pszCommand), c.pszAnswer) << c.pszCommand;

    // A wire id beyond the table is logged by the console and not answered;
    // so is a text that ends before its first character.
    m_Client.send(port(), "f -i 786");
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero byte and be empty.
    m_Client.send(port(), std::string("\0h", 2));
    // The two datagrams before this one get no answer, so the first one to arrive must belong to
    // "x".
    EXPECT_EQ(ask("x"), "Unknown command\n");
    EXPECT_EQ(m_Log.count(ERROR, "Socket MsgTraceSock: exception : CParams: Id >= 786"), 1u);
}

TEST_F(CMsgTracingTest, FilterCommandsFillTheEntries)
{
    startTracer();
    // Without a digit the command takes the lowest free entry, here 0 and then 1; with a digit, as
    // in "f3", it addresses that entry.
    EXPECT_EQ(ask("f -n 4"), "OK!\n");
    const std::regex entry0(R"(\[ 0\] :  ENABLED : from: any        - to: any        - )"
                            R"(data: -----                - PID: I:[-\d]{5}\|N:00004 ".+"\n)");
    EXPECT_TRUE(std::regex_match(ask("l0"), entry0));
    EXPECT_EQ(ask("f -n 458"), "OK!\n");  // the next free entry
    EXPECT_EQ(ask("l1"), "[ 1] :  ENABLED : from: any        - to: any        - data: -----                - "
                         "PID: I:00117|N:00458 \"NM_WIFI_PSK\"\n");
    EXPECT_EQ(ask("f3 -e +"), "OK!\n");
    EXPECT_EQ(ask("l3"), std::string("[ 3] :  ENABLED : ") + kDefaultEntry + "\n");
    // Names are accepted in lower case. As no -n is given, the entry keeps matching all pids.
    EXPECT_EQ(ask("f3 -e + -s DISPLAY -d worker -data 0x1F"), "OK!\n");
    EXPECT_EQ(ask("l3"), "[ 3] :  ENABLED : from: DISPLAY    - to: WORKER     - data: 0x0000001F           - "
                         "PID: I:all  |N:all   \"***\"\n");
    // "-data *" removes only the comparison; source and target stay as they were.
    EXPECT_EQ(ask("f3 -data *"), "OK!\n");
    EXPECT_EQ(ask("l3"), "[ 3] :  ENABLED : from: DISPLAY    - to: WORKER     - data: -----                - "
                         "PID: I:all  |N:all   \"***\"\n");

    // Digits 8 and 9: entries fail, global switches do not.
    EXPECT_EQ(ask("f8 -n 4"), "FAILED!\n");
    // Together with an entry option the switch does not save the command: it fails as a whole,
    // while "-v +" alone succeeds in the next step.
    EXPECT_EQ(ask("f9 -v + -n 4"), "FAILED!\n");
    EXPECT_EQ(ask("f8 -v +"), "OK!\n");
    EXPECT_EQ(ask("l8"), "Invalid filter index\n");
    EXPECT_EQ(ask("f3 -save"), "FAILED!\n");

    // The remaining entries 2, 4 .. 7; then a global switch finds none free.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ask("f -n *"), "OK!\n");
    EXPECT_EQ(ask("f -a +"), "REJECTED!\n");
    EXPECT_EQ(ask("f -n 4"), "REJECTED!\n");

    // Clearing answers nothing: the next answer is that of the listing.
    m_Client.send(port(), "f2 -clr");
    EXPECT_EQ(ask("l2"), std::string("[ 2] : DISABLED : ") + kDefaultEntry + "\n");
    // Only entry 2 was cleared. 18 characters are the index and state columns.
    EXPECT_EQ(ask("l1").substr(0, 18), "[ 1] :  ENABLED : ");
    m_Client.send(port(), "f -clr");
    const std::vector<std::string> astrAll = linesOf(ask("l"));
    ASSERT_EQ(astrAll.size(), 11u);
    EXPECT_EQ(astrAll[0], "AutoRun: disabled");
    EXPECT_EQ(astrAll[1], "ShowPayload: disabled");  // cleared with the entries
    EXPECT_EQ(astrAll[2], "PyldSizeEx: disabled");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(astrAll[3 + i], "[ " + std::to_string(i) + "] : DISABLED : " + kDefaultEntry);
}

TEST_F(CMsgTracingTest, RunningStateGatesTheCommands)
{
    startTracer();
    startTracing(true);
    // Even help is refused while tracing runs. An unknown word is still reported as unknown, so
    // that answer takes precedence over the state.
    for (const char* psz : {"l", "h", "f -n 4", "q CORE -c"})
        EXPECT_EQ(ask(psz), "Command not valid in Running state\n") << psz;
    EXPECT_EQ(ask("x"), "Unknown command\n");
    startTracing(false);
    EXPECT_EQ(ask("l0"), std::string("[ 0] : DISABLED : ") + kDefaultEntry + "\n");
}

TEST_F(CMsgTracingTest, QueueStatus)
{
    // Three traced messages wait while only the console runs.
    buildTracer();
    ASSERT_EQ(m_pTracer->console().createThread(), 0);
    m_pTracer->console().start();
    // Set directly, because no tracer thread is running yet that could carry out an "r" command.
    m_pTracer->filter().setTracingOn(true);
    // No entry is active, and yet these messages are counted below: with tracing on they enter the
    // trace queue whether or not an entry matches.
    for (uint32_t i = 0; i < 3; ++i)
    {
        CStdMsg msg(static_cast<CParams::Enum>(4), CORE, i);
        ASSERT_EQ(dsp().send(msg), 0);
    }
    // Console requests do not count, traced messages do.
    m_Client.send(port(), "q MTRACE -c");
    // The qualified calls start the tracer thread alone, as the console is already running.
    ASSERT_EQ(m_pTracer->CThreadBase::createThread(), 0);
    m_pTracer->CThreadBase::start();
    // The request stands behind the three records, so they have been taken out by the time it is
    // answered: count is 0, and the maximum stays at 3 instead of 4.
    EXPECT_EQ(m_Client.receive(), "Queue MTRACE:\n   count = 0, max count = 3, max = 128, lost = 0\n");

    // "-r" prints only the heading and resets the maximum, which the next query shows as 0.
    EXPECT_EQ(ask("q mtrace -r"), "Queue MTRACE:\n");
    EXPECT_EQ(ask("q MTRACE -c"), "Queue MTRACE:\n   count = 0, max count = 0, max = 128, lost = 0\n");
    // The registry's threads: no queue thread behind CORE in this process.
    EXPECT_EQ(ask("q CORE -c"), "Queue CORE:\n???\n");
    // With both options given, no counts are printed.
    EXPECT_EQ(ask("q WORKER -r -c"), "Queue WORKER:\n");
}

TEST_F(CMsgTracingTest, QueueAndDatagramSendsBecomeTraceLines)
{
    startTracer();
    // Entry 0: parameter 4 to WORKER; entry 1: NM_WIFI_PSK to anyone, payload shown.
    EXPECT_EQ(ask("f -n 4 -d WORKER"), "OK!\n");
    EXPECT_EQ(ask("f -n 458"), "OK!\n");
    EXPECT_EQ(ask("f -v +"), "OK!\n");
    startTracing(true);

    CStdMsg first(static_cast<CParams::Enum>(4), CORE, 7u);
    ASSERT_EQ(dsp().send(first), 0);
    const std::string strFirst = m_Client.receive();
    const std::string strName = CParams::m_pi8ParamNameTable[4];
    // The first line has no predecessor, so its delta is +0. The number behind "Q:success:" is the
    // depth of the receiving queue, 1 here since the sink was empty. A plain value ends in V, a
    // heap payload in H.
    const std::regex firstLine(R"(\[\d{12}\]           \+0   <I: [-\d ]{6} \| N: 4     >  from: CORE        )"
                               R"(to: WORKER      CLID= UNDEF     Q:success:  1  PYLD=#0000000000000007 : V  ")" +
                               strName + "\"\n");
    EXPECT_TRUE(std::regex_match(strFirst, firstLine)) << strFirst;

    // Not passed: another parameter to WORKER, parameter 4 to another queue.
    CStdMsg other(static_cast<CParams::Enum>(5), CORE, 1u);
    // Nothing is read after these two sends. If one of them were traced, its line would arrive
    // ahead of the next expected one and fail the comparison there.
    ASSERT_EQ(dsp().send(other), 0);
    CSinkQueue rec(RECORDER);
    CStdMsg elsewhere(static_cast<CParams::Enum>(4), CORE, 1u);
    ASSERT_EQ(rec.send(elsewhere), 0);

    // A secret with its payload: masked in the dump.
    CStdMsg psk(CParams::NM_WIFI_PSK, DISPLAY, textPayload("hunter2-secret"));
    psk.setClient(2);
    ASSERT_EQ(dsp().send(psk), 0);
    const std::string strPsk = m_Client.receive();
    const std::vector<std::string> astrPsk = linesOf(strPsk);
    ASSERT_EQ(astrPsk.size(), 2u) << strPsk;
    // The depth is 3: first, other and psk all wait in the sink, which nobody drains, and the
    // message that was not traced counts as well. The client number set above appears in the CLID
    // column.
    const std::regex pskLine(R"(\[\d{12}\]   [ +\d]{10}   <I: 117    \| N: 458   >  from: DISPLAY     to: WORKER      )"
                             R"(CLID= 2         Q:success:  3  PYLD=#00000000[0-9A-F]{8} : H  "NM_WIFI_PSK")");
    EXPECT_TRUE(std::regex_match(astrPsk[0], pskLine)) << astrPsk[0];
    // The delta is to the previous printed line.
    const long long llFirst = std::stoll(strFirst.substr(1, 12));
    const long long llPsk = std::stoll(astrPsk[0].substr(1, 12));
    // Characters 1 to 12 hold the time stamp and 17 to 26 the signed delta. stoll() skips the
    // leading blanks and accepts the plus sign.
    EXPECT_EQ(std::stoll(astrPsk[0].substr(17, 10)), llPsk - llFirst);
    // 2A is the ASCII code of the asterisk. The dump shows 32 of them for a text of 14 characters,
    // so the length of the secret is hidden too.
    EXPECT_EQ(astrPsk[1], "                 PYLD DATA: 2A2A2A2A  2A2A2A2A  2A2A2A2A  2A2A2A2A 2A2A2A2A  2A2A2A2A  "
                          "2A2A2A2A  2A2A2A2A");

    // A datagram to a peer that is not there: the pair's send is traced as
    // failed, without a queue depth.
    {
        zeltest::CProbePair pair(DISPLAY, "/sockets_priv/FromCoreToDisplay", "/sockets_priv/FromDisplayToCore");
        CStdMsg toUi(CParams::NM_WIFI_PSK, CORE, textPayload("abc"));
        EXPECT_EQ(pair.send(toUi), -1);
    }
    const std::string strPair = m_Client.receive();
    // Entry 1 names no target and therefore also catches a message to DISPLAY. A datagram send is
    // marked S instead of Q, and dashes replace the depth.
    EXPECT_NE(strPair.find("  from: CORE        to: DISPLAY     CLID= UNDEF     S: failed:---  PYLD=#"),
              std::string::npos)
        << strPair;
    EXPECT_NE(strPair.find("PYLD DATA: 2A2A2A2A"), std::string::npos);

    startTracing(false);
    ASSERT_EQ(dsp().send(first), 0);  // no longer traced
    EXPECT_EQ(ask("x"), "Unknown command\n");
    rec.drain();
}

TEST_F(CMsgTracingTest, SenderBeyondTheTableIsAssertedAndStillTraced)
{
    startTracer();
    EXPECT_EQ(ask("f -n 4"), "OK!\n");
    startTracing(true);
    // UNKNOWN lies outside the range of thread ids that the assertion checks. The failure is
    // logged, but execution goes on and the line is still printed.
    CStdMsg msg(static_cast<CParams::Enum>(4), UNKNOWN, 1u);
    ASSERT_EQ(dsp().send(msg), 0);
    EXPECT_NE(m_Client.receive().find("  from: UNKNOWN     to: WORKER  "), std::string::npos);
    // The expected text is the asserted condition word for word, so a change to that condition
    // means a change here.
    EXPECT_EQ(m_Log.count(CRIT, "tmsg.source() < static_cast<uint32_t>(treadxidLastEntry) && "
                                "tmsg.source() >= static_cast<uint32_t>(threadxidBaseId)"),
              1u);
}

TEST_F(CMsgTracingTest, NoActiveEntryMeansNoLines)
{
    startTracer();
    startTracing(true);
    CStdMsg msg(static_cast<CParams::Enum>(4), CORE, 7u);
    ASSERT_EQ(dsp().send(msg), 0);
    // The tracer handles its queue in order: a line would come first.
    startTracing(false);
    // startTracing() reads no datagram, so a trace line would still be waiting in the socket and
    // be taken for this answer.
    EXPECT_EQ(ask("l0"), std::string("[ 0] : DISABLED : ") + kDefaultEntry + "\n");
}

TEST_F(CMsgTracingTest, AnswersGoOnlyToTheirRequester)
{
    // The console runs, the tracer does not yet: requests wait in the queue.
    buildTracer();
    ASSERT_EQ(m_pTracer->console().createThread(), 0);
    m_pTracer->console().start();
    CConsoleClient other;
    m_Client.send(port(), "l0");
    // The console answers help by itself, while "l0" has to wait for the tracer. If replies simply
    // went to the last sender, the listing would later reach this client instead of m_Client.
    EXPECT_EQ(other.ask(port(), "h"), MsgTraceSocket::helpText());  // now the last sender

    ASSERT_EQ(m_pTracer->CThreadBase::createThread(), 0);
    m_pTracer->CThreadBase::start();
    EXPECT_EQ(m_Client.receive(), std::string("[ 0] : DISABLED : ") + kDefaultEntry + "\n");
    EXPECT_EQ(other.ask(port(), "x"), "Unknown command\n");  // nothing else came its way
}

TEST_F(CMsgTracingTest, ConsoleListensOnLoopbackOnly)
{
    startTracer();
    CConsoleClient stranger;
    stranger.send(port(), "h", "127.0.0.2");  // reaches this host, not the console
    // If the console listened on all local addresses, the help text would arrive first and this
    // comparison would fail.
    EXPECT_EQ(stranger.ask(port(), "x"), "Unknown command\n");

    const char* pszSaved = std::getenv("ZEL_TRACE_CONSOLE_ADDR");
    // Copied because the pointer from getenv() may become invalid once the environment is changed.
    const std::string strSaved = pszSaved != nullptr ? pszSaved : "";
    ::unsetenv("ZEL_TRACE_CONSOLE_ADDR");
    RuntimeEnv::reload();
    EXPECT_EQ(CMsgTracing::consoleAddressFromEnvironment(), htonl(INADDR_LOOPBACK));
    ::setenv("ZEL_TRACE_CONSOLE_ADDR", "0.0.0.0", 1);
    RuntimeEnv::reload();
    EXPECT_EQ(CMsgTracing::consoleAddressFromEnvironment(), htonl(INADDR_ANY));
    ::setenv("ZEL_TRACE_CONSOLE_ADDR", "192.0.2.7", 1);
    RuntimeEnv::reload();
    // The constant holds the four parts of the address one per byte: C0 is 192, followed by 0, 2
    // and 7. htonl() puts them into network order.
    EXPECT_EQ(CMsgTracing::consoleAddressFromEnvironment(), htonl(0xC0000207));
    ::setenv("ZEL_TRACE_CONSOLE_ADDR", "every", 1);
    RuntimeEnv::reload();
    // Text that does not parse falls back to loopback and logs one warning.
    EXPECT_EQ(CMsgTracing::consoleAddressFromEnvironment(), htonl(INADDR_LOOPBACK));
    EXPECT_EQ(m_Log.count(WARNING, "ZEL_TRACE_CONSOLE_ADDR 'every' is no IPv4 address"), 1u);
    if (pszSaved != nullptr)
        ::setenv("ZEL_TRACE_CONSOLE_ADDR", strSaved.c_str(), 1);
    else
        ::unsetenv("ZEL_TRACE_CONSOLE_ADDR");
    // Reloaded after the restore as well, so later tests do not see the last value set here.
    RuntimeEnv::reload();
}

TEST_F(CMsgTracingTest, AutorunTracesTheStartIntoATruncatedLogFile)
{
    std::ofstream(cfgPath()) << "FILTERCFG:\n  AutoRun: enabled\n  filter0:\n    filter: enabled\n    target: WORKER\n";
    // An older, longer trace.
    std::filesystem::create_directories(std::filesystem::path(logPath()).parent_path());
    // Far longer than the single new line, so leftover X characters would reveal a file that was
    // overwritten without being truncated.
    std::ofstream(logPath()) << std::string(20000, 'X');

    startTracer();
    // start() has returned: the configuration is read and autorun is on.
    EXPECT_TRUE(m_pTracer->isAutorunInProgress());
    EXPECT_EQ(m_Log.count(INFO, "Message Tracing: Now enabled by Autorun"), 1u);
    EXPECT_EQ(m_Log.count(INFO, "Successfully opend msg trace log file (autorun): "), 1u);

    CStdMsg msg(static_cast<CParams::Enum>(4), CORE, 7u);
    ASSERT_EQ(dsp().send(msg), 0);
    // The trace line went into the log file, so the next datagram is the listing. Unlike tracing
    // started with "r", an autorun trace still allows "l".
    const std::string strList = ask("l");
    EXPECT_EQ(strList.substr(0, 16), "AutoRun: enabled");
    // 47 is the length of the closing line including its newline.
    EXPECT_EQ(strList.substr(strList.size() - 47), "AUTORUN IN PROGRESS - use command 's' to stop!\n");
    EXPECT_EQ(ask("f -n 4"), "REJECTED! (autorun in progress)\n");
    EXPECT_EQ(ask("f -clr"), "REJECTED! (autorun in progress)\n");

    m_Client.send(port(), "s");  // stops the autorun trace and closes the file
    // "s" is not answered. The reply to "l0" shows that the tracer has handled it, so the log file
    // is closed and complete before it is read.
    EXPECT_EQ(ask("l0").substr(0, 18), "[ 0] :  ENABLED : ");
    const std::string strLog = readFile(logPath());
    const std::vector<std::string> astrLines = linesOf(strLog);
    ASSERT_EQ(astrLines.size(), 1u) << strLog;
    EXPECT_EQ(strLog.find('X'), std::string::npos);
    EXPECT_TRUE(std::regex_match(astrLines[0], std::regex(R"(\[\d{12}\]           \+0   <I: .*  from: CORE        )"
                                                          R"(to: WORKER      CLID= UNDEF     Q:success:  1  .*)")));

    // Autorun is still set, the file closed: a started trace goes nowhere.
    startTracing(true);
    ASSERT_EQ(dsp().send(msg), 0);
    startTracing(false);
    // No trace line arrives ahead of this answer, and the log file is unchanged: the second trace
    // reached neither place.
    EXPECT_EQ(ask("l0").substr(0, 18), "[ 0] :  ENABLED : ");
    EXPECT_EQ(readFile(logPath()), strLog);
}

TEST_F(CMsgTracingTest, AutorunWithoutALogFileSwitchesTracingOff)
{
    std::ofstream(cfgPath()) << "FILTERCFG:\n  AutoRun: enabled\n  filter0:\n    filter: enabled\n";
    // Opening a directory for writing fails even for root, whom missing permissions would not
    // stop.
    std::filesystem::create_directories(logPath());  // a folder where the file should be
    startTracer();
    EXPECT_FALSE(m_pTracer->filter().isTracingOn());
    EXPECT_EQ(m_Log.count(ERROR, "Failed to open msg trace log file (autorun): "), 1u);
    // The failure also switches autorun itself off, although the configuration file asks for it.
    EXPECT_EQ(ask("l").substr(0, 18), "AutoRun: disabled\n");
}

TEST_F(CMsgTracingTest, SavedFilterComesBackAfterARestart)
{
    startTracer();
    EXPECT_EQ(ask("f -n 458 -s DISPLAY"), "OK!\n");
    // Leaves entries 1 to 4 unused, so a reload has to restore the position too. 0x123456789 is
    // 4886718345 and needs more than 32 bits.
    EXPECT_EQ(ask("f5 -d CORE -data64 0x123456789"), "OK!\n");
    EXPECT_EQ(ask("f -vx +"), "OK!\n");
    EXPECT_EQ(ask("f -a +"), "OK!\n");
    EXPECT_EQ(ask("f -save"), "OK!\n");
    const std::string strBefore = ask("l");

    EXPECT_EQ(runPython("import yaml,sys; d=yaml.safe_load(open(sys.argv[1]))[\"FILTERCFG\"]; "
                        "print(d[\"AutoRun\"], d[\"PyldSizeEx\"], d[\"filter0\"][\"npid\"], "
                        "d[\"filter5\"][\"pyldvalue\"])",
                        cfgPath()),
              "enabled enabled 458 4886718345\n");

    // Without this the assignment in buildTracer() would construct the second tracer while the
    // first one still exists.
    m_pTracer.reset();
    // Autorun starts tracing into the log file, which needs its folder.
    startTracer();
    EXPECT_TRUE(m_pTracer->isAutorunInProgress());
    // Autorun has to end first; otherwise the listing would carry the extra autorun line and
    // differ from strBefore.
    startTracing(false);
    EXPECT_EQ(ask("l"), strBefore);
}

TEST_F(CMsgTracingTest, LostTraceRecordFreesItsCopy)
{
    // Nobody drains the trace queue: the tracer thread is not running.
    buildTracer();
    // No entry is active. Switching the payload display on is enough to have payloads copied into
    // the trace records.
    m_pTracer->filter().setShowPayload(true, false);
    m_pTracer->filter().setTracingOn(true);
    CThreadBase::QUEUE_INFO info{};
    ASSERT_EQ(m_pTracer->getQueueInfo(&info), 0);
    const int iCapacity = info.i32QueueDepth;
    ASSERT_GT(iCapacity, 0);

    // Each traced payload costs one small copy while its record waits.
    const int iSends = iCapacity + 3;
    // With a capacity of 128 these are 131 sends: the first 128 records fill the queue and the
    // last three find no room.
    for (int i = 0; i < iSends; ++i)
    {
        CStdMsg msg(CParams::CURRENT_CONFIG, CORE, textPayload("cfg"));
        // A lost trace record does not affect the traced message, whose send still succeeds.
        EXPECT_EQ(dsp().send(msg), 0);
        dsp().drain();  // the receiver frees the payload itself
    }
    ASSERT_EQ(m_pTracer->getQueueInfo(&info), 0);
    EXPECT_EQ(info.i32MsgsInQueue, iCapacity);
    EXPECT_EQ(info.i32MaxMsgsSeen, iCapacity);
    EXPECT_EQ(info.i32LostMsgs, 3);
    // The original payloads are freed by now, so one block remains per queued record. If the three
    // lost records had kept their copies, the count would be iCapacity + 3.
    EXPECT_EQ(zeltest::heapCounts().u32Small, static_cast<uint32_t>(iCapacity));
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send tracing message (cmd: 0xFF00AA02): "), 3u);
    EXPECT_TRUE(std::filesystem::exists(m_Root / "/unpriv_shm/messages_lost"));
    // The records still queued give their copies back with the tracer.
}

TEST_F(CMsgTracingTest, TerminationStopsBothThreads)
{
    startTracer();
    EXPECT_EQ(ask("x"), "Unknown command\n");
    EXPECT_EQ(m_pTracer->terminateTracing(), 0);
    EXPECT_FALSE(m_pTracer->isRunning());
    EXPECT_FALSE(m_pTracer->console().isRunning());
    // Silence is the expected result here, so the shorter time-out saves a wait of five seconds.
    m_Client.setTimeout(200);
    EXPECT_EQ(ask("x"), kNothing);
}
}  // namespace msg_tracing_test
