#include "LogCapture.h"
#include "Payloads/StorageExplorer.h"
#include "ProgramHeapFixture.h"
#include "SocketPairProbes.h"
#include "TempRoot.h"
#include "TestProgramIds.h"
#include "threads/sockets/CtrlSocketPairBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace ctrl_socket_pair_test
{

using namespace Qor_Engine;
using zeltest::Bytes;
using zeltest::cat;
using zeltest::CProbePair;
using zeltest::CRawPeer;
using zeltest::header;
using zeltest::le32;

namespace
{
// The measurement program's side of the local display link and the display's
// side, both in this process.
constexpr const char* kToUi = "/sockets_priv/FromCoreToDisplay";
constexpr const char* kToCore = "/sockets_priv/FromDisplayToCore";
constexpr const char* kMarker = "/unpriv_shm/messages_lost";

// Parameters of the catalogue and their wire ids.
constexpr uint32_t kWireMeasFunction = 3;        // MEAS_FUNCTION, CMeasFunction
constexpr uint32_t kWireSensitivity = 81;        // SENSOR_SENSITIVITY, CFloat32
constexpr uint32_t kWireProgressBar = 136;       // SLM_K_SET_AUDIENCE_PROGRESS_BAR, Uint32, may be dropped
constexpr uint32_t kWireFwVersion = 255;         // FW_VERSION, 116-byte text
constexpr uint32_t kWirePushLockTime = 639;      // PUSH_LOCK_TIME, CInt64
constexpr uint32_t kNcMember = 4, kNcWire = 5;  // CMeasFunction: member NC travels as 5
constexpr uint32_t kWireConfigContent = 99;     // CONFIG_CONTENT, CConfigEntryList

class CSocketPairTest : public zeltest::CProgramHeapTest
{
protected:
    void SetUp() override
    {
        CProgramHeapTest::SetUp();
        CNoExceptObj::clearErrMsgs();
    }

    std::string real(const char* pszPath) const { return (m_Root / pszPath).string(); }
    bool markerExists() const { return std::filesystem::exists(m_Root / kMarker); }
    void removeMarker() const { std::filesystem::remove(m_Root / kMarker); }
    static std::string messageOf(const std::string& strRecord) { return strRecord.substr(strRecord.find("] ") + 2); }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
};

hheapobj_t textPayload(const char* pszText, unsigned u32Size)
{
    const hheapobj_t h = hheapobj_t::alloc(u32Size);
    std::memset(h.dataptr(), 0, u32Size);
    std::strcpy(static_cast<char*>(h.dataptr()), pszText);
    return h;
}

CStdMsg fromWords(uint32_t u32Id, uint32_t u32Ctrl, uint32_t u32Client, uint32_t u32Word4, uint32_t u32Word5 = 0)
{
    CStdMsg msg;
    const uint32_t au32[6] = {u32Id, u32Ctrl, CORE, u32Client, u32Word4, u32Word5};
    msg.loadWords(au32);
    return msg;
}

uint32_t floatBits(float f)
{
    uint32_t u32;
    std::memcpy(&u32, &f, 4);
    return u32;
}
}  // namespace

TEST_F(CSocketPairTest, TwoPairsExchangeValuesWideValuesAndPayloads)
{
    CProbePair core(DISPLAY, kToUi, kToCore);
    CProbePair display(REMOTEDISP, kToCore, kToUi);
    ASSERT_EQ(core.getState(), UDPUnixSocketPair::PAIR_READY);
    ASSERT_EQ(display.getState(), UDPUnixSocketPair::PAIR_READY);
    display.run();

    CStdMsg measFunction(CParams::MEAS_FUNCTION, CORE, kNcMember);
    measFunction.setClient(0x10000);
    EXPECT_EQ(core.send(measFunction), 0);

    CStdMsg wide(CParams::PUSH_LOCK_TIME, CORE, 0x0102030405060708ULL);
    EXPECT_EQ(core.send(wide), 0);

    // 116 bytes: more than the message's own eight.
    CStdMsg text(CParams::FW_VERSION, CORE, textPayload("4.2.1-rc3", 116));
    text.setClient(7);
    EXPECT_EQ(core.send(text), 0);
    EXPECT_FALSE(text.hasPayload());  // the sender's buffer is freed after the send

    const auto r0 = display.waitForReception(0);
    const auto r1 = display.waitForReception(1);
    const auto r2 = display.waitForReception(2);
    ASSERT_TRUE(r0 && r1 && r2);
    // Sender is the receiving pair's own id; the peer's client id is mapped.
    const uint32_t au32Meas[6] = {22, 0, REMOTEDISP, 0x10001, kNcMember, 0};
    EXPECT_EQ(std::memcmp(r0->au32Words, au32Meas, sizeof(au32Meas)), 0);
    const uint32_t au32Wide[6] = {375, CTRL_FLAG_64BITS_VALUE, REMOTEDISP, CLIENT_ID_NONE + 1, 0x05060708, 0x01020304};
    EXPECT_EQ(std::memcmp(r1->au32Words, au32Wide, sizeof(au32Wide)), 0);

    EXPECT_EQ(r2->strError, "");
    EXPECT_EQ(r2->au32Words[0], 20u);
    EXPECT_EQ(r2->au32Words[1], CTRL_FLAG_PAYLOAD);
    EXPECT_EQ(r2->au32Words[3], 8u);
    Bytes expected = cat({header(7, 1, kWireFwVersion), Bytes(116, 0)});
    std::memcpy(expected.data() + 12, "4.2.1-rc3", 9);
    EXPECT_EQ(r2->datagram, expected);  // the heap buffer starts with the received header
}

TEST_F(CSocketPairTest, DatagramsLeaveInWireForm)
{
    CRawPeer display(real(kToUi));
    ASSERT_TRUE(display.isBound());
    CProbePair plain(DISPLAY, kToUi, kToCore);
    struct SCase
    {
        const char* pszWhat;
        CStdMsg msg;
        Bytes datagram;
    };
    SCase aCases[] = {
        {"member to wire id", fromWords(22, 0, 0x10000, kNcMember),
         cat({header(0x10000, 1, kWireMeasFunction), le32(kNcWire)})},
        {"may be dropped", fromWords(857, 0, 3, 42), cat({header(3, 0, kWireProgressBar), le32(42)})},
        {"forced", fromWords(857, CTRL_FLAG_FORCE_TO_UI, 3, 42), cat({header(3, 1, kWireProgressBar), le32(42)})},
        {"undefined float stays -0.0", fromWords(28, 0, 0, floatBits(-0.0f)),
         cat({header(0, 1, kWireSensitivity), le32(0x80000000)})},
        {"64 bits", fromWords(375, CTRL_FLAG_64BITS_VALUE, 0, 0x05060708, 0x01020304),
         cat({header(0, 1, kWirePushLockTime), le32(0x05060708), le32(0x01020304)})},
    };
    for (SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(plain.send(c.msg), 0);
        EXPECT_EQ(display.receive(), c.datagram);
    }
}

TEST_F(CSocketPairTest, APairWhosePeerReadsNanSendsUndefinedFloatsAsNan)
{
    CRawPeer display(real(kToUi));
    CProbePair toDisplay(DISPLAY, kToUi, kToCore, true);
    const std::pair<uint32_t, uint32_t> aCases[] = {
        {floatBits(-0.0f), 0x7FFFFFFF},   // undefined
        {floatBits(0.0f), 0x00000000},    // a real zero stays zero
        {floatBits(0.02f), floatBits(0.02f)},
    };
    for (const auto& [u32In, u32Out] : aCases)
    {
        CStdMsg msg = fromWords(28, 0, 0, u32In);
        EXPECT_EQ(toDisplay.send(msg), 0);
        EXPECT_EQ(display.receive(), cat({header(0, 1, kWireSensitivity), le32(u32Out)})) << std::hex << u32In;
    }
}

TEST_F(CSocketPairTest, ReceivedDatagramsAreCheckedForLengthAndId)
{
    CProbePair core(DISPLAY, kToUi, kToCore);
    core.run();
    CRawPeer display;
    struct SCase
    {
        const char* pszWhat;
        Bytes datagram;
        int iCause;
        const char* pszError;
    };
    const SCase aCases[] = {
        {"15 bytes", Bytes(15, 0), 6, "received packet does not have the minimum size"},
        {"16 bytes of a 4-byte type", cat({header(9, 0, kWireProgressBar), le32(42)}), -1, ""},
        {"20 bytes of a 4-byte type", cat({header(9, 0, kWireProgressBar), le32(42), le32(43)}), 7,
         "received packet does not fit to expected size"},
        {"12 bytes of a 116-byte type", cat({header(9, 0, kWireFwVersion), le32(1)}), 7,
         "received packet does not fit to expected size"},
        {"no such wire id", cat({header(9, 0, 786), le32(1)}), -1, "CParams: Id >= 786"},
        {"wire to member", cat({header(9, 0, kWireMeasFunction), le32(kNcWire)}), -1, ""},
    };
    std::size_t index = 0;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        ASSERT_TRUE(display.sendTo(real(kToCore), c.datagram));
        const auto r = core.waitForReception(index++);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->iCause, c.iCause);
        EXPECT_EQ(r->strError, c.pszError);
    }
    const auto r2 = core.receptions()[2];
    EXPECT_EQ(r2.iErrorCode, 20);
    EXPECT_EQ(r2.iBytes, 16);
    const uint32_t au32Accepted[6] = {857, 0, DISPLAY, 10, 42, 0};
    EXPECT_EQ(std::memcmp(core.receptions()[1].au32Words, au32Accepted, sizeof(au32Accepted)), 0);
    EXPECT_EQ(core.receptions()[5].au32Words[0], 22u);
    EXPECT_EQ(core.receptions()[5].au32Words[4], kNcMember);
    EXPECT_EQ(
        m_Log.count(DEBUG, "Throwing a udpsocket_exception (DISPLAY): cause 6 - err/sent 0 - bytes 0 - pid UNDEF"), 1u);
    EXPECT_EQ(m_Log.count(DEBUG, "Throwing a udpsocket_exception (DISPLAY): cause 7 - err/sent 20 - bytes 16 - pid "
                                 "SLM_K_SET_AUDIENCE_PROGRESS_BAR"),
              1u);
}

TEST_F(CSocketPairTest, AMessageThatCannotTakeWireFormIsLostBeforeAnythingIsSent)
{
    CRawPeer display(real(kToUi));
    CProbePair core(DISPLAY, kToUi, kToCore);

    struct SCase
    {
        const char* pszWhat;
        CStdMsg msg;
        const char* pszTranslationLine;
    };
    SCase aCases[] = {
        {"internal-only parameter", CStdMsg(CParams::SENSOR_CALIB_TIME_LOWER, CORE, 5u),
         "Exception in DISPLAY during message translation to datagram SENSOR_CALIB_TIME_LOWER: SENSOR_CALIB_TIME_LOWER "
         "is not allowed to send to UI"},
        {"no parameter", CStdMsg(static_cast<CParams::Enum>(1094), CORE, 5u),
         "Exception in DISPLAY during message translation to datagram unknown: CParams: EnumMember >= 1094"},
        {"a text without its buffer", CStdMsg(CParams::FW_VERSION, CORE, 5u),
         "Exception in DISPLAY during message translation to datagram FW_VERSION: a payload of 116 bytes needs a "
         "heap buffer"},
        // 500 bytes do not fit the 128-byte buffer the message carries.
        {"a buffer too small", CStdMsg(CParams::DOTNETSVR_NXR_STATUS_STRING, CORE, textPayload("ok", 16)),
         "Exception in DISPLAY during message translation to datagram DOTNETSVR_NXR_STATUS_STRING: a payload of 500 "
         "bytes does not fit its buffer of 116"},
    };
    uint32_t u32Lost = 0;
    for (SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        m_Log.clear();
        removeMarker();
        EXPECT_EQ(core.send(c.msg), -1);
        EXPECT_FALSE(c.msg.hasPayload());
        EXPECT_EQ(core.getLostMessagesCount(), ++u32Lost);
        EXPECT_TRUE(markerExists());
        EXPECT_EQ(m_Log.count(ERROR, c.pszTranslationLine), 1u);
        EXPECT_EQ(m_Log.count(ERROR, "Send to tx socket of socket pair (DISPLAY) error: rethrown standard type "
                                     "exception"),
                  1u);
        EXPECT_EQ(m_Log.count(CRIT, ""), 0u);
    }
    // Nothing left before this one.
    CStdMsg next(CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR, CORE, 1u);
    EXPECT_EQ(core.send(next), 0);
    EXPECT_EQ(display.receive(), cat({header(CLIENT_ID_NONE, 0, kWireProgressBar), le32(1)}));
}

// A handle that names no buffer has nothing to send; the message is lost and
// must be reported as such.
TEST_F(CSocketPairTest, AMessageWithoutAValidBufferIsLostNotReportedAsSent)
{
    CRawPeer display(real(kToUi));
    CProbePair core(DISPLAY, kToUi, kToCore);
    CStdMsg msg = fromWords(20, CTRL_FLAG_PAYLOAD, 0, INVALID_PAYLOAD_HEAPOBJECT);
    EXPECT_EQ(core.send(msg), -1);
    EXPECT_EQ(core.getLostMessagesCount(), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Send to tx socket of socket pair (DISPLAY) error: hheapobj_t error :"), 1u);
    EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram in DISPLAY (message lost is FW_VERSION): hheapobj_t error :"),
              1u);
    EXPECT_TRUE(markerExists());

    CStdMsg next(CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR, CORE, 1u);
    EXPECT_EQ(core.send(next), 0);
    EXPECT_EQ(display.receive(), cat({header(CLIENT_ID_NONE, 0, kWireProgressBar), le32(1)}));
}

// The peer is away, then a silent message fails, then the peer comes back.
TEST_F(CSocketPairTest, FailedSendsAreReportedOnceAtCritThenAtErrorUntilTheNextSuccess)
{
    CProbePair core(DISPLAY, kToUi, kToCore);
    std::optional<CRawPeer> display;
    struct SStep
    {
        const char* pszWhat;
        bool bPeerThere;
        bool bSilent;
        int iResult;
        std::size_t critLines, infoLines, debugLines;
        bool bMarker;
    };
    const SStep aSteps[] = {
        {"silent, peer away", false, true, -1, 0, 1, 0, false},
        {"first loss", false, false, -1, 1, 0, 0, true},
        {"second loss", false, false, -1, 0, 0, 0, false},
        {"silent while failing", false, true, -1, 0, 0, 0, false},
        {"peer back", true, false, 0, 0, 0, 1, false},
        {"sent again", true, false, 0, 0, 0, 0, false},
        {"peer away again", false, false, -1, 1, 0, 0, true},
    };
    for (const SStep& s : aSteps)
    {
        SCOPED_TRACE(s.pszWhat);
        if (s.bPeerThere && !display)
            display.emplace(real(kToUi));
        if (!s.bPeerThere)
            display.reset();
        m_Log.clear();
        removeMarker();

        CStdMsg msg(CParams::MEAS_FUNCTION, CORE, 1u);
        if (s.bSilent)
            msg.setSilentSendFailure();
        EXPECT_EQ(core.send(msg), s.iResult);
        EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram in DISPLAY (message lost is MEAS_FUNCTION): " +
                                        std::string(std::strerror(ENOENT))),
                  s.critLines);
        EXPECT_EQ(m_Log.count(CRIT, ""), s.critLines);
        EXPECT_EQ(
            m_Log.count(INFO, "Silently failed to send datagram in DISPLAY (message not sent is MEAS_FUNCTION): "),
            s.infoLines);
        EXPECT_EQ(
            m_Log.count(DEBUG, "First successful attempt to send datagram after failure in DISPLAY: MEAS_FUNCTION"),
            s.debugLines);
        EXPECT_EQ(m_Log.count(ERROR, "Send to tx socket of socket pair (DISPLAY) error: socket error"),
                  s.iResult < 0 ? 1u : 0u);
        EXPECT_EQ(markerExists(), s.bMarker);
        if (s.iResult == 0)
        {
            EXPECT_EQ(display->receive(), cat({header(CLIENT_ID_NONE, 1, kWireMeasFunction), le32(1)}));
        }
    }
    EXPECT_EQ(core.getLostMessagesCount(), 5u);
}

// A pair to a peer outside the system, which a PC lacks all along: the first
// loss of a run is reported as for any pair, the losses after it only at
// DEBUG, and a peer that comes and goes again is reported again.
TEST_F(CSocketPairTest, AnOutsidePeerThatIsAwayIsReportedOncePerRunOfFailures)
{
    struct COutsidePeerPair : zeltest::CProbePair
    {
        COutsidePeerPair() : CProbePair(DISPLAY, kToUi, kToCore) { m_bQuietRepeatedSendFailures = true; }
    } core;
    std::optional<CRawPeer> peer;
    struct SStep
    {
        const char* pszWhat;
        bool bPeerThere;
        std::size_t critLines, errorLines, debugLossLines;
    };
    const SStep aSteps[] = {
        {"first loss", false, 1, 1, 0},
        {"second loss", false, 0, 0, 1},
        {"third loss", false, 0, 0, 1},
        {"peer there", true, 0, 0, 0},
        {"peer away again", false, 1, 1, 0},
    };
    for (const SStep& s : aSteps)
    {
        SCOPED_TRACE(s.pszWhat);
        if (s.bPeerThere)
            peer.emplace(real(kToUi));
        else
            peer.reset();
        m_Log.clear();
        CStdMsg msg(CParams::MEAS_FUNCTION, CORE, 1u);
        EXPECT_EQ(core.send(msg), s.bPeerThere ? 0 : -1);
        EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram in DISPLAY"), s.critLines);
        EXPECT_EQ(m_Log.count(ERROR, ""), s.errorLines);
        EXPECT_EQ(m_Log.count(DEBUG, "Send to tx socket of socket pair (DISPLAY) error: socket error"),
                  s.debugLossLines);
    }
    EXPECT_EQ(core.getLostMessagesCount(), 4u) << "every loss is still counted";
}

// The signal-processing thread's send: a peer that stops reading fills its
// socket, after which every message is dropped at once -- no wait, no
// exception, no log line on the sending thread -- and counted; someone else
// reports the drops, at most once per interval.
TEST_F(CSocketPairTest, AFullPeerCostsTheRealTimeSenderCountedDropsReportedLater)
{
    CRawPeer display(real(kToUi));  // never reads
    ASSERT_TRUE(display.isBound());
    CProbePair core(DISPLAY, kToUi, kToCore);
    m_Log.clear();

    constexpr int kSends = 40;
    std::vector<int> aiResults;
    bool bKept = false;
    std::promise<void> done;
    std::thread realTime([&] {
        for (int i = 0; i < kSends; ++i)
        {
            const CStdMsg msg(CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR, CORE, static_cast<uint32_t>(i));
            aiResults.push_back(core.sendOrDrop(msg));
        }
        // A payload the full socket does not take stays with its sender.
        CStdMsg text(CParams::FW_VERSION, CORE, textPayload("dropped", 116));
        aiResults.push_back(core.sendOrDrop(text));
        bKept = text.hasPayload();
        text.freePayload();
        done.set_value();
    });
    const bool bFinished = done.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    while (!bFinished && display.receive(std::chrono::milliseconds(100)))
    {
        // A sender that waits for room would hang here: let it finish, then fail.
    }
    realTime.join();
    ASSERT_TRUE(bFinished) << "the real-time send waited for the peer";

    const auto firstDrop = std::find(aiResults.begin(), aiResults.end(), -1);
    ASSERT_NE(firstDrop, aiResults.end());
    EXPECT_GT(firstDrop - aiResults.begin(), 0);  // the socket took some first
    EXPECT_TRUE(std::all_of(aiResults.begin(), firstDrop, [](int i) { return i == 0; }));
    EXPECT_TRUE(std::all_of(firstDrop, aiResults.end(), [](int i) { return i == -1; }));
    const auto u32Drops = static_cast<uint32_t>(aiResults.end() - firstDrop);
    EXPECT_EQ(core.getDroppedCount(), u32Drops);
    EXPECT_EQ(core.getLostMessagesCount(), 0u);
    EXPECT_TRUE(bKept);
    EXPECT_TRUE(m_Log.records().empty());
    EXPECT_FALSE(markerExists());
    // What did leave is whole and in order.
    const auto first = display.receive(std::chrono::milliseconds(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, cat({header(CLIENT_ID_NONE, 0, kWireProgressBar), le32(0)}));

    // Another thread reports them: one line, the marker, then quiet for the
    // interval even though more are dropped.
    core.reportDrops();
    EXPECT_EQ(m_Log.count(WARNING, "DISPLAY: " + std::to_string(u32Drops) +
                                       " messages dropped since the last report (last: " +
                                       std::strerror(EAGAIN) + ")"),
              1u);
    EXPECT_TRUE(markerExists());
    m_Log.clear();
    core.reportDrops();  // nothing new
    while (display.receive(std::chrono::milliseconds(0)))
    {
    }
    CStdMsg internal(CParams::SENSOR_CALIB_TIME_LOWER, CORE, 5u);  // has no wire form
    EXPECT_EQ(core.sendOrDrop(internal), -1);
    EXPECT_EQ(core.getDroppedCount(), u32Drops + 1);
    core.reportDrops();
    EXPECT_TRUE(m_Log.records().empty());
}

// A blocking send waits for room in the peer's socket: a peer that lags
// behind a burst loses nothing. One that stops reading costs the sender one
// bounded wait, and then each message is lost at once by the link's rule
// (counted, reported), until a message goes through again; the sender is
// never held for good.
TEST_F(CSocketPairTest, AStalledPeerCostsABlockingSenderOneBoundedWaitAndThenOnlyMessages)
{
    CRawPeer display(real(kToUi));
    ASSERT_TRUE(display.isBound());
    CProbePair core(DISPLAY, kToUi, kToCore);
    constexpr int kSends = 30;  // more than a local datagram socket queues
    const auto burst = [&](std::vector<int>& aiResults) {
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        std::thread sender([&core, &aiResults, done = std::move(done)]() mutable {
            for (int i = 0; i < kSends; ++i)
            {
                CStdMsg msg(CParams::MEAS_FUNCTION, CORE, 1u);
                aiResults.push_back(core.send(msg));
            }
            done.set_value();
        });
        return std::pair{std::move(sender), std::move(finished)};
    };

    // Lagging: the peer reads only after a third of the wait.
    {
        SCOPED_TRACE("a peer that lags");
        std::vector<int> aiResults;
        auto [sender, finished] = burst(aiResults);
        std::this_thread::sleep_for(CtrlSocketPairBase::DEFAULT_ROOM_WAIT / 3);
        int iReceived = 0;
        while (iReceived < kSends && display.receive(std::chrono::seconds(10)))
            ++iReceived;
        sender.join();
        EXPECT_EQ(iReceived, kSends);
        EXPECT_EQ(std::count(aiResults.begin(), aiResults.end(), 0), kSends);
        EXPECT_EQ(core.getLostMessagesCount(), 0u);
    }

    // Stalled: nobody reads.
    {
        SCOPED_TRACE("a peer that stopped reading");
        m_Log.clear();
        std::vector<int> aiResults;
        const auto started = std::chrono::steady_clock::now();
        auto [sender, finished] = burst(aiResults);
        const bool bEnded =
            finished.wait_for(CtrlSocketPairBase::DEFAULT_ROOM_WAIT + std::chrono::seconds(4)) == std::future_status::ready;
        const auto took = std::chrono::steady_clock::now() - started;
        while (!bEnded && display.receive(std::chrono::milliseconds(100)))
        {
            // A sender held for good would hang the test: free it, then fail.
        }
        sender.join();
        ASSERT_TRUE(bEnded) << "the sender waited for the stalled peer without bound";
        EXPECT_GE(took, CtrlSocketPairBase::DEFAULT_ROOM_WAIT) << "a full socket was not waited on";
        const auto firstLoss = std::find(aiResults.begin(), aiResults.end(), -1);
        ASSERT_NE(firstLoss, aiResults.end());
        EXPECT_GT(firstLoss - aiResults.begin(), 0);  // the socket took some first
        EXPECT_TRUE(std::all_of(firstLoss, aiResults.end(), [](int i) { return i == -1; }));
        const auto u32Lost = static_cast<uint32_t>(aiResults.end() - firstLoss);
        EXPECT_EQ(core.getLostMessagesCount(), u32Lost);
        EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram in DISPLAY (message lost is MEAS_FUNCTION): " +
                                        std::string(std::strerror(EAGAIN))),
                  1u);
        EXPECT_EQ(m_Log.count(ERROR, "Send to tx socket of socket pair (DISPLAY) error: "), u32Lost);
        EXPECT_TRUE(markerExists());
    }

    // Reading again: the next message goes at once, and a full socket is
    // waited on again.
    while (display.receive(std::chrono::milliseconds(0)))
    {
    }
    m_Log.clear();
    CStdMsg msg(CParams::MEAS_FUNCTION, CORE, 1u);
    EXPECT_EQ(core.send(msg), 0);
    EXPECT_EQ(m_Log.count(DEBUG, "First successful attempt to send datagram after failure in DISPLAY: MEAS_FUNCTION"),
              1u);
    std::vector<int> aiResults;
    auto [sender, finished] = burst(aiResults);
    std::this_thread::sleep_for(CtrlSocketPairBase::DEFAULT_ROOM_WAIT / 3);
    int iReceived = 0;
    while (iReceived < kSends + 1 && display.receive(std::chrono::seconds(10)))
        ++iReceived;
    sender.join();
    EXPECT_EQ(std::count(aiResults.begin(), aiResults.end(), 0), kSends);
}

// A pair that could not bind its receive path never sends; a message given to
// it is lost, and that must show: -1, counted, logged, marked.
TEST_F(CSocketPairTest, APairThatIsNotReadyReportsEveryMessageAsLost)
{
    // A file where the folder of the receive path should be.
    std::ofstream(m_Root.path() / "sockets_priv") << "not a folder";
    CRawPeer display;  // the peer's path would not even be needed
    CProbePair core(DISPLAY, kToUi, kToCore);
    EXPECT_EQ(core.getState(), UDPUnixSocketPair::PAIR_NOT_READY);
    EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), 1u);
    CNoExceptObj::logErrorMessages();
    EXPECT_EQ(m_Log.count(DEBUG, "UDPUnixSocketPair: rx socket bind error: -1"), 1u);

    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        m_Log.clear();
        CStdMsg msg(CParams::FW_VERSION, CORE, textPayload("lost", 116));
        EXPECT_EQ(core.send(msg), -1);
        EXPECT_FALSE(msg.hasPayload());
        EXPECT_EQ(zeltest::heapCounts(), (zeltest::SHeapCounts{0, 0, 0}));
        EXPECT_EQ(m_Log.count(ERROR, "Send to tx socket of socket pair (DISPLAY) error: socket pair is not ready to "
                                     "send"),
                  1u);
        EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram in DISPLAY (message lost is FW_VERSION): socket pair is "
                                    "not ready to send"),
                  i == 0 ? 1u : 0u);
    }
    EXPECT_EQ(core.getLostMessagesCount(), 2u);
    EXPECT_TRUE(markerExists());
}

TEST_F(CSocketPairTest, TheReceiveSocketFileIsNotWritableByOthersWhateverTheUmask)
{
    for (const mode_t umaskNow : {mode_t{0}, mode_t{022}, mode_t{077}})
    {
        SCOPED_TRACE(umaskNow);
        const mode_t old = ::umask(umaskNow);
        CProbePair core(DISPLAY, kToUi, kToCore);
        ::umask(old);
        struct stat st{};
        ASSERT_EQ(::lstat(real(kToCore).c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        // The owner and the group of the service programs may post; nobody else.
        EXPECT_EQ(st.st_mode & 07777, 0660u);
    }
}

TEST_F(CSocketPairTest, ASocketFileLeftByAnEarlierRunIsReplaced)
{
    // A run that ended without removing its socket file.
    std::filesystem::create_directories(m_Root / "/sockets_priv");
    {
        const std::string strPath = real(kToCore);
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, strPath.c_str(), sizeof(addr.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)), 0);
        ::close(fd);
        ASSERT_TRUE(std::filesystem::exists(strPath));
    }

    CProbePair core(DISPLAY, kToUi, kToCore);
    EXPECT_EQ(core.getState(), UDPUnixSocketPair::PAIR_READY);
    EXPECT_EQ(CNoExceptObj::getErrMsgsCount(), 0u);
    core.run();
    CRawPeer display;
    ASSERT_TRUE(display.sendTo(real(kToCore), cat({header(0, 1, kWireMeasFunction), le32(0)})));
    const auto r = core.waitForReception(0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->au32Words[0], 22u);
}

namespace
{
// A pair that tries again as the remote control's flush does: trySend while
// the peer's socket is full, then a send that may wait.
class CRetryingPair : public CProbePair
{
public:
    using CProbePair::CProbePair;
    using CtrlSocketPairBase::trySend;
};

// Small values until the peer that never reads refuses the next one.
void fillPeer(CtrlSocketPairBase& pair)
{
    const CStdMsg filler(CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR, CORE, 0u);
    for (int i = 0; i < 100000 && pair.sendOrDrop(filler) == 0; ++i)
    {
    }
}

void drain(CRawPeer& peer)
{
    while (peer.receive(std::chrono::milliseconds(0)))
    {
    }
}

Bytes dataOf(const CStdMsg& msg, std::size_t size)
{
    if (!msg.hasPayload())
    {
        // An inline value has 8 bytes at most, whatever size was asked for.
        uint8_t au8[8];
        msg.getValue64(au8);
        return Bytes(au8, au8 + std::min(size, sizeof(au8)));
    }
    const auto* p = static_cast<const uint8_t*>(msg.hheapobj().dataptr());
    return Bytes(p, p + size);
}

using SConfigList = CConfigEntryList::SData;

// A configuration list in internal form: entry i of function aMembers[i].
hheapobj_t configList(const std::vector<uint32_t>& aMembers)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(SConfigList));
    auto* pList = static_cast<SConfigList*>(h.dataptr());
    std::memset(pList, 0, sizeof(SConfigList));
    for (std::size_t i = 0; i < aMembers.size(); ++i)
    {
        std::snprintf(pList->ListOfEntries[i].Name.String, sizeof(pList->ListOfEntries[i].Name.String), "cfg %zu", i);
        pList->ListOfEntries[i].MeasFunction = aMembers[i];
    }
    pList->NumOfAllEntries = static_cast<uint32_t>(aMembers.size());
    pList->Active = 2;
    return h;
}

// The wire form, by the functions' wire numbering rather than the set's code.
Bytes configListOnWire(const Bytes& internal)
{
    Bytes wire = internal;
    for (unsigned i = 0; i < CConfigEntryList::ROWS; ++i)
    {
        const std::size_t offset = i * sizeof(CConfigEntry::SData) + offsetof(CConfigEntry::SData, MeasFunction);
        uint32_t u32;
        std::memcpy(&u32, wire.data() + offset, 4);
        u32 = u32 == kNcMember ? kNcWire : u32;  // SLM to STIPA keep their numbers
        std::memcpy(wire.data() + offset, &u32, 4);
    }
    return wire;
}
}  // namespace

// The remote control's flush: the same message tried while the peer's socket
// is full, then sent once there is room. Every try starts from the internal
// form, so the peer gets each function converted once: NC as 5, where a
// second conversion would find no member 5 and lose the message.
TEST_F(CSocketPairTest, AMessageTriedWhileThePeerIsFullLeavesInItsWireFormOnceThereIsRoom)
{
    CRawPeer display(real(kToUi));
    ASSERT_TRUE(display.isBound());
    CRetryingPair core(DISPLAY, kToUi, kToCore);
    CStdMsg msg(CParams::CONFIG_CONTENT, CORE, configList({0, kNcMember, 3, kNcMember, 1}));
    const Bytes internal = dataOf(msg, sizeof(SConfigList));

    fillPeer(core);
    for (int iTry = 0; iTry < 3; ++iTry)
    {
        SCOPED_TRACE(iTry);
        EXPECT_EQ(core.trySend(msg), udpsocket_exception::RESOURCE_UNAVAILABLE);
        EXPECT_EQ(dataOf(msg, sizeof(SConfigList)), internal);
    }
    drain(display);
    EXPECT_NO_THROW(core.sendBase(msg));
    const auto datagram = display.receive();
    ASSERT_TRUE(datagram);
    ASSERT_EQ(datagram->size(), 12 + sizeof(SConfigList));
    EXPECT_EQ(Bytes(datagram->begin() + 8, datagram->begin() + 12), le32(kWireConfigContent));
    EXPECT_EQ(Bytes(datagram->begin() + 12, datagram->end()), configListOnWire(internal));
    // Sent, it is still the caller's as it was: another pair may take it.
    EXPECT_EQ(dataOf(msg, sizeof(SConfigList)), internal);
    msg.freePayload();
}

// The list converts entry by entry; an entry of no function refuses the
// message after those before it were converted. None of that may stay in
// the data: mended, the message leaves with every entry converted once.
TEST_F(CSocketPairTest, AConversionRefusedPartWayLeavesTheDataAsItWas)
{
    CRawPeer display(real(kToUi));
    CRetryingPair core(DISPLAY, kToUi, kToCore);
    CStdMsg msg(CParams::CONFIG_CONTENT, CORE, configList({kNcMember, kNcMember, 2, 9, kNcMember}));
    const Bytes internal = dataOf(msg, sizeof(SConfigList));

    EXPECT_EQ(core.sendOrDrop(msg), -1);
    EXPECT_EQ(core.getDroppedCount(), 1u);
    EXPECT_EQ(dataOf(msg, sizeof(SConfigList)), internal);
    EXPECT_FALSE(display.receive(std::chrono::milliseconds(0)));

    static_cast<SConfigList*>(msg.hheapobj().dataptr())->ListOfEntries[3].MeasFunction = kNcMember;
    const Bytes mended = dataOf(msg, sizeof(SConfigList));
    EXPECT_EQ(core.sendOrDrop(msg), 0);
    const auto datagram = display.receive();
    ASSERT_TRUE(datagram);
    EXPECT_EQ(Bytes(datagram->begin() + 12, datagram->end()), configListOnWire(mended));
    msg.freePayload();
}

// A peer that numbers the first word of every parameter one higher: a
// conversion applied twice shows whatever the parameter and its size.
class CShiftedPeerPair : public CRetryingPair
{
public:
    using CRetryingPair::CRetryingPair;

protected:
    void convertPayloadParamToId(CParams::Enum eId, const CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override
    {
        CRetryingPair::convertPayloadParamToId(eId, pType, pData, u32Size);
        uint32_t u32;
        std::memcpy(&u32, pData, 4);
        ++u32;
        std::memcpy(pData, &u32, 4);
    }
};

// The wire form is made beside the data wherever the data is: a value, a
// payload that fills a small buffer, one with room behind it in its
// buffer, one that fills a standard buffer. Refused by a full peer, then
// sent, the data stays as it was, and the peer sees one conversion.
TEST_F(CSocketPairTest, EveryKindOfMessageKeepsItsDataThroughAFailedAndASuccessfulSend)
{
    CRawPeer display(real(kToUi));
    CShiftedPeerPair core(DISPLAY, kToUi, kToCore);
    struct SCase
    {
        const char* pszWhat;
        CParams::Enum eId;
        unsigned u32Size;  // 0: a value
    };
    const SCase aCases[] = {
        {"value", CParams::MEAS_FUNCTION, 0},
        {"fills a small buffer", CParams::FW_VERSION, 116},
        {"room behind the data", CParams::CONFIG_CONTENT, sizeof(SConfigList)},
        {"fills a standard buffer", CParams::NC_UI_RATING_CURVES, 4084},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // First word 0, a member of every set involved; the last word marks
        // the end of the data.
        const std::size_t size = c.u32Size != 0 ? c.u32Size : 4;
        hheapobj_t h;
        if (c.u32Size != 0)
        {
            h = hheapobj_t::alloc(c.u32Size);
            auto* p = static_cast<uint8_t*>(h.dataptr());
            std::memset(p, 0, c.u32Size);
            std::memset(p + c.u32Size - 4, 0xA5, 4);
        }
        CStdMsg msg = c.u32Size != 0 ? CStdMsg(c.eId, CORE, h) : CStdMsg(c.eId, CORE, 0u);
        const Bytes internal = dataOf(msg, size);
        Bytes wire = internal;
        wire[0] = 1;

        fillPeer(core);
        EXPECT_EQ(core.sendOrDrop(msg), -1);
        EXPECT_EQ(dataOf(msg, size), internal);
        drain(display);
        EXPECT_EQ(core.sendOrDrop(msg), 0);
        EXPECT_EQ(dataOf(msg, size), internal);
        const auto datagram = display.receive();
        ASSERT_TRUE(datagram);
        EXPECT_EQ(Bytes(datagram->begin() + 12, datagram->end()), wire);
        msg.freePayload();
    }
}

// The one send that borrows a buffer: with none left in the heap the message
// is lost like any failed send, reported as such, and still whole for a
// later try.
TEST_F(CSocketPairTest, APayloadThatFillsItsBufferIsLostWhileTheHeapHasNoBufferForItsWireForm)
{
    CRawPeer display(real(kToUi));
    CRetryingPair core(DISPLAY, kToUi, kToCore);
    constexpr unsigned kSize = 4084;
    const hheapobj_t h = hheapobj_t::alloc(kSize);
    std::memset(h.dataptr(), 0x11, kSize);
    static_cast<uint32_t*>(h.dataptr())[0] = 1;  // OCT_1_3, which travels as 2
    CStdMsg msg(CParams::NC_UI_RATING_CURVES, CORE, h);
    const Bytes internal = dataOf(msg, kSize);

    exhaustStandardBlocks();
    m_Log.clear();
    EXPECT_THROW(core.sendBase(msg), udpsocket_exception);
    EXPECT_EQ(core.trySend(msg), udpsocket_exception::HEAPOBJ_ERROR);
    EXPECT_EQ(m_Log.count(CRIT, "Failed to send datagram in DISPLAY (message lost is NC_UI_RATING_CURVES): "
                                "hheapobj_t error"),
              1u);
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(dataOf(msg, kSize), internal);
    EXPECT_FALSE(display.receive(std::chrono::milliseconds(0)));

    m_ahTaken.back().free();
    m_ahTaken.pop_back();
    EXPECT_EQ(core.trySend(msg), udpsocket_exception::NO_EXCEPTION);
    const auto datagram = display.receive();
    ASSERT_TRUE(datagram);
    Bytes wire = internal;
    wire[0] = 2;
    EXPECT_EQ(Bytes(datagram->begin() + 12, datagram->end()), wire);
    msg.freePayload();
}
}  // namespace ctrl_socket_pair_test
