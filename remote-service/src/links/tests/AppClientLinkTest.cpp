// The data and control sockets to ZelNonTA with a fake ZelNonTA on the real
// paths under a temporary root: round trips of a command, the time-outs, and
// answers that come too late.

#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "links/AnswerSyncs.h"
#include "links/AppClientSocket.h"
#include "api/KoltMirrorLinks.h"
#include "api/RemoteResponseHandlers.h"
#include "links/RemCmdHandlers.h"
#include "mirror/MirrorData.h"
#include "mirror/RemCtrlResponseHandlers.h"
#include "mirror/ThrdCtrlWorker.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace app_client_link_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr const char* kToMf = SocketPath::FromKoltToMFCore;
constexpr const char* kToKolt = SocketPath::FromMFCoreToKolt;
constexpr const char* kCtlToMf = SocketPath::FromKoltCtlToMFCore;
constexpr const char* kCtlToKolt = SocketPath::FromMFCoreToKoltCtl;

struct SCommandResult
{
    uint32_t u32Error;
    long long llElapsedMs;
};

class CAppClientLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        koltsync.reset();
        koltsync.forgetOverdueAnswers();
        m_pCtrl = std::make_unique<CAppClientSocketCtrl>(m_DataHandlers, m_CtlHandlers, m_Worker);
        SKoltTestObjects objects;
        objects.pAppClient = m_pCtrl.get();
        m_pObjects = std::make_unique<CKoltTestObjectsScope>(objects);
        m_pPeer = std::make_unique<CRawPeer>(real(kToMf));
        m_pCtlPeer = std::make_unique<CRawPeer>(real(kCtlToMf));
        ASSERT_TRUE(m_pPeer->isBound());
        ASSERT_TRUE(m_pCtlPeer->isBound());
        ASSERT_EQ(m_pCtrl->createThread(), 0);
        m_pCtrl->start();
    }
    void TearDown() override
    {
        m_pCtrl->terminate();
        m_pObjects.reset();
        m_pCtrl.reset();
        koltsync.forgetOverdueAnswers();
        koltsync.reset();
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }

    std::string real(const char* pszPath) const { return RuntimeEnv::path(pszPath); }

    // A command of the control API, as the server's thread runs it.
    static std::future<SCommandResult> command(CParams::Enum eId, uint64_t u64Value, int64_t i64TimeoutMs)
    {
        return std::async(std::launch::async, [=] {
            const Clock::time_point tp = Clock::now();
            const uint32_t u32Error = CRemCmdHandlers::transferRemoteCmdToMfCore(eId, KOLTREMOTE, u64Value,
                                                                               i64TimeoutMs);
            return SCommandResult{u32Error,
                                  std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - tp).count()};
        });
    }

    // The command's datagram as ZelNonTA gets it.
    Bytes commandDatagram()
    {
        std::optional<Bytes> data = m_pPeer->receive();
        EXPECT_TRUE(data.has_value()) << "no command arrived";
        return data.value_or(Bytes{});
    }

    void answer(const Bytes& data) { ASSERT_TRUE(m_pPeer->sendTo(real(kToKolt), data)); }

    CTempRoot m_Root;
    CLogCapture m_Log;
    // As the program builds them: outliving the sockets that use them.
    CRemoteResponseHandlers m_DataHandlers{remoteMirrorData};
    CRemCtrlResponseHandlers m_CtlHandlers{remoteMirrorData};
    CThrdCtrlWorker m_Worker{CTRLWORKER, remoteMirrorData};
    std::unique_ptr<CAppClientSocketCtrl> m_pCtrl;
    std::unique_ptr<CKoltTestObjectsScope> m_pObjects;
    std::unique_ptr<CRawPeer> m_pPeer;
    std::unique_ptr<CRawPeer> m_pCtlPeer;
};

TEST_F(CAppClientLink, ARoundTripReturnsTheAnswersErrorNumber)
{
    struct SCase
    {
        CParams::Enum eId;
        uint64_t u64Value;
        uint32_t u32WireId;
        uint32_t u32WireValue;
        uint32_t u32Code;      // CRemoteResponseError in ZelNonTA's answer
        uint32_t u32Expected;  // 0, or 1000 plus the code
    };
    const SCase aCases[] = {
        {CParams::REMOTE_STAR_RESET, 0, WIRE_REMOTE_STAR_RESET, 0, 0, 0},
        {CParams::REMOTE_STAR_RESET, 0, WIRE_REMOTE_STAR_RESET, 0, 2, 1002},   // measurement is running
        {CParams::REMOTE_STAR_RESET, 0, WIRE_REMOTE_STAR_RESET, 0, 35, 1035},  // measurement series is active
        // A query names the parameter, which travels as its wire id.
        {CParams::PARAM_REQUEST, CParams::MEAS_FUNCTION, WIRE_PARAM_REQUEST, WIRE_MEAS_FUNCTION, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "wire id " << c.u32WireId << ", code " << c.u32Code);
        std::future<SCommandResult> result = command(c.eId, c.u64Value, 0);
        const Bytes sent = commandDatagram();
        ASSERT_EQ(sent.size(), 16u);
        EXPECT_EQ(readLe32(sent, 8), c.u32WireId);
        EXPECT_EQ(readLe32(sent, 12), c.u32WireValue);
        answer(setResponse(c.u32WireId, c.u32Code));
        const SCommandResult r = result.get();
        EXPECT_EQ(r.u32Error, c.u32Expected);
        EXPECT_LT(r.llElapsedMs, 2000);
    }
}

TEST_F(CAppClientLink, WithoutAnAnswerTheCommandEndsWith300AfterItsTimeOut)
{
    struct SCase
    {
        int64_t i64Requested;
        long long llExpectedMs;
    };
    // Below 100 ms the default of 2500 ms applies, however short the request.
    const SCase aCases[] = {{0, 2500}, {50, 2500}, {100, 100}, {400, 400}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "requested " << c.i64Requested << " ms");
        std::future<SCommandResult> result = command(CParams::REMOTE_STAR_RESET, 0, c.i64Requested);
        commandDatagram();
        const SCommandResult r = result.get();
        EXPECT_EQ(r.u32Error, 300u);
        EXPECT_GE(r.llElapsedMs, c.llExpectedMs);
        EXPECT_LT(r.llElapsedMs, c.llExpectedMs + 900);
        // The answer that never came is no longer expected by the next test row.
        koltsync.forgetOverdueAnswers();
    }
}

TEST_F(CAppClientLink, ALateAnswerDoesNotCompleteTheNextCommand)
{
    std::future<SCommandResult> first = command(CParams::REMOTE_STAR_RESET, 0, 200);
    commandDatagram();
    ASSERT_EQ(first.get().u32Error, 300u);

    std::future<SCommandResult> next = command(CParams::REMOTE_STAR_RESET, 0, 0);
    commandDatagram();
    // Answers no command, so it is not taken for the first command's answer.
    answer(setResponse(WIRE_REMOTE_HAS_STARTED, 0));
    answer(setResponse(WIRE_REMOTE_STAR_RESET, 2));  // the first command's, too late
    answer(setResponse(WIRE_REMOTE_STAR_RESET, 0));  // the next command's own
    EXPECT_EQ(next.get().u32Error, 0u);
    EXPECT_EQ(m_Log.count(WARNING, "arrived after the wait of round"), 1u);
    EXPECT_EQ(m_Log.count(WARNING, "dropped"), 1u);
}

TEST_F(CAppClientLink, ALateAnswerWhileNothingWaitsReachesNoHandler)
{
    std::future<SCommandResult> first = command(CParams::REMOTE_STAR_RESET, 0, 200);
    commandDatagram();
    ASSERT_EQ(first.get().u32Error, 300u);
    // A value answer: had it reached the handlers, one without a handler for
    // it would have said so.
    answer(datagram(WIRE_MEAS_FUNCTION, le32(0)));
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(WARNING, "dropped") == 1; }));
    EXPECT_EQ(m_Log.count(ERROR, "no handler registered"), 0u);

    std::future<SCommandResult> next = command(CParams::REMOTE_STAR_RESET, 0, 0);
    commandDatagram();
    answer(setResponse(WIRE_REMOTE_STAR_RESET, 0));
    EXPECT_EQ(next.get().u32Error, 0u);
}

TEST_F(CAppClientLink, ACommandThatCouldNotBeSentWaitsItsTimeOutAndOwesNoAnswer)
{
    m_pPeer.reset();  // ZelNonTA is not there
    std::future<SCommandResult> lost = command(CParams::REMOTE_STAR_RESET, 0, 200);
    const SCommandResult r = lost.get();
    EXPECT_EQ(r.u32Error, 300u);
    EXPECT_GE(r.llElapsedMs, 200);

    m_pPeer = std::make_unique<CRawPeer>(real(kToMf));
    std::future<SCommandResult> next = command(CParams::REMOTE_STAR_RESET, 0, 0);
    commandDatagram();
    answer(setResponse(WIRE_REMOTE_STAR_RESET, 0));
    EXPECT_EQ(next.get().u32Error, 0u);
}

TEST_F(CAppClientLink, ADatagramThatIsNoMessageIsLoggedAndDropped)
{
    struct SCase
    {
        const char* pszTarget;
        Bytes data;
        const char* pszLog;
    };
    const SCase aCases[] = {
        {kToKolt, Bytes(8, 0), "Ascii Remote socket (MFCORESOCK) receive error: "},
        {kToKolt, datagram(WIRE_REMOTE_SET_RESPONSE, le32(0)), "Ascii Remote socket (MFCORESOCK) receive error: "},
        {kCtlToKolt, Bytes(8, 0), "Ascii Remote control socket (MFCCTLSOCK) receive error: "},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszLog);
        m_Log.clear();
        ASSERT_TRUE(m_pPeer->sendTo(real(c.pszTarget), c.data));
        EXPECT_TRUE(pollUntil([&] { return m_Log.count(ERROR, c.pszLog) == 1; }));
    }
    // The pair goes on working.
    std::future<SCommandResult> result = command(CParams::REMOTE_STAR_RESET, 0, 0);
    commandDatagram();
    answer(setResponse(WIRE_REMOTE_STAR_RESET, 0));
    EXPECT_EQ(result.get().u32Error, 0u);
}

TEST_F(CAppClientLink, TheControlSocketCompletesMirrorQueriesAndPassesTheCoreStartOn)
{
    koltctrlsync.reset();
    CStdMsg query(CParams::PARAM_REQUEST, CTRLWORKER, static_cast<unsigned>(CParams::MEAS_FUNCTION));
    ASSERT_EQ(m_pCtrl->sendCtlMsgToApp(query), 0);
    const std::optional<Bytes> sent = m_pCtlPeer->receive();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(readLe32(*sent, 8), WIRE_PARAM_REQUEST);
    EXPECT_EQ(readLe32(*sent, 12), WIRE_MEAS_FUNCTION);

    ASSERT_TRUE(m_pCtlPeer->sendTo(real(kCtlToKolt), setResponse(WIRE_MEAS_FUNCTION, 0)));
    EXPECT_TRUE(koltctrlsync.wait(5000));
    EXPECT_EQ(koltctrlsync.returnedError(), 0u);

    // ZelNonTA's start makes the control worker synchronise the mirror
    // again: its first query comes out on the control socket. The links
    // outlive the test, as the worker may still wait for that answer.
    static CKoltMirrorLinks links;
    remoteMirrorData.setLinks(&links);
    ASSERT_TRUE(m_pCtlPeer->sendTo(real(kCtlToKolt), datagram(WIRE_CORE_IS_STARTED, le32(0))));
    const std::optional<Bytes> sync = m_pCtlPeer->receive();
    remoteMirrorData.setLinks(nullptr);
    ASSERT_TRUE(sync.has_value());
    EXPECT_EQ(readLe32(*sync, 8), WIRE_PARAM_REQUEST);
    EXPECT_EQ(readLe32(*sync, 12), 24u);  // SLM_GLIDLEQ_1, the first item of the mirror
}

TEST_F(CAppClientLink, BoundSocketFilesAreGivenToTheServiceUser)
{
    for (const char* pszPath : {kToKolt, kCtlToKolt})
    {
        SCOPED_TRACE(pszPath);
        struct stat st{};
        ASSERT_EQ(::stat(real(pszPath).c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        if (::geteuid() == 0)
        {
            EXPECT_EQ(st.st_uid, 165536u);
            EXPECT_EQ(st.st_gid, 165536u);
        }
    }
    // Where the user may not give files away (the process tests run Kolt as
    // such a user), the refusal is a warning, said once per process.
    if (::geteuid() == 0)
    {
        EXPECT_EQ(m_Log.count(WARNING, "165536"), 0u);
    }
    else
    {
        EXPECT_LE(m_Log.count(WARNING, "165536"), 1u);
    }
}
}  // namespace

namespace
{
// A program without the link to ZelNonTA (these tests, a partial build):
// a command's message is lost with its payload, and its wait runs out.
TEST(CAppClientLinkMissing, AMessageIsLostAndItsCommandTimesOut)
{
    CLogCapture log;
    ASSERT_EQ(appclisock(), nullptr);
    const hheapobj_t h = hheapobj_t::alloc(116);
    ASSERT_NE(h, INVALID_PAYLOAD_HEAPOBJECT);
    CStdMsg msg(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, KOLTREMOTE, h);
    EXPECT_EQ(CRemCmdHandlers::sendToZelApp(msg), -1);
    EXPECT_EQ(payloadBuffersInUse(), 0u);
    EXPECT_EQ(log.count(ERROR, "No data socket to ZelNonTA"), 1u);

    koltsync.reset();
    EXPECT_EQ(CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::REMOTE_STAR_RESET, KOLTREMOTE, 0, 100), 300u);
    koltsync.forgetOverdueAnswers();
    koltsync.reset();
}
}  // namespace
}  // namespace app_client_link_test
