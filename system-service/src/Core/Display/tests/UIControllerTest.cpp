// The display links on real sockets under a temporary root, the displays
// played by raw datagram peers that speak wire ids.

#include "Core/Display/UIController.h"
#include "DatagramPeer.h"
#include "PollUntil.h"
#include "tests/TestRoot.h"
#include "ThreadIdsSystemService.h"
#include "tests/SystemServiceTestProgram.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

namespace ui_controller_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;
using zeltest::CPairEnd;

// The display side speaks in bare numbers, not in CParams values, so each comparison in these
// tests also checks that the controller translates ids between a message and the socket, in both
// directions.
constexpr uint32_t WIRE_PARAM_REQUEST = 7;
constexpr uint32_t WIRE_DISPLAY_BRIGHTNESS = 185;
constexpr uint32_t WIRE_CORE_IS_STARTED = 228;
constexpr uint32_t WIRE_DEVICE_NAME = 298;
// The client id that stands for the local display: it selects the local link when sending, and the
// tests expect it on whatever passes over that link.
constexpr uint32_t LOCAL = 0x10000;

// Runs a real controller between two display peers and a recording core. The member order matters:
// members are built from top to bottom and destroyed in reverse, so the controller comes last and
// is gone before the sockets and the receiver it works with.
class CUIControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, so no test runs against a peer without a
        // socket.
        ASSERT_TRUE(m_Local.isBound() && m_Remote.isBound());
        m_Ui.createThreads();
        m_Ui.start();
    }
    void TearDown() override { m_Ui.cancel(); }

    static CStdMsg value(CParams::Enum eId, uint32_t u32Value, uint32_t u32Client)
    {
        CStdMsg msg(eId, OSCORE, u32Value);
        msg.setClient(u32Client);
        return msg;
    }
    // Builds a text message in a buffer of 116 bytes. The buffer is zeroed first because a test
    // compares whole payloads, not just the text, and strcpy limits the text to 115 characters
    // plus its terminator.
    static CStdMsg text(const char* pszText, uint32_t u32Client)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::strcpy(static_cast<char*>(h.dataptr()), pszText);
        CStdMsg msg(CParams::DEVICE_NAME, OSCORE, h);
        msg.setClient(u32Client);
        return msg;
    }

    zeltest::CTestRoot m_Root;
    CPairEnd m_Local{SocketPath::FromPavoCoreToOSLocalUI, SocketPath::FromOSLocalUIToPavoCore};
    CPairEnd m_Remote{SocketPath::FromPavoCoreToOSRemoteUI, SocketPath::FromOSRemoteUIToPavoCore};
    zeltest::CRecordingReceiver m_Core{OSCORE};
    // Puts m_Core in the place of the core thread, so that what the controller hands to the core
    // can be read back with taken(). It has to stand before m_Ui starts its threads.
    zeltest::CTestObjectsScope m_Scope{zeltest::SSystemServiceTestObjects{.pCore = &m_Core}};
    CUIController m_Ui;
};

// Follows one link from closed to open: an ordinary message is dropped, a message marked for
// silent failure gets through, and its delivery opens the link for ordinary ones.
TEST_F(CUIControllerTest, OnlySilentMessagesLeaveUntilOneHasReachedTheDisplay)
{
    CStdMsg ordinary = value(CParams::DISPLAY_BRIGHTNESS, 3, LOCAL);
    m_Ui.sendToClient(ordinary);
    // Proving that nothing arrives costs the whole wait, hence the short 200 ms; where a datagram
    // is expected the limit is 2 s, which a passing run does not use up.
    EXPECT_FALSE(m_Local.receive(200ms));

    CStdMsg silent = value(CParams::CORE_IS_STARTED, 0, LOCAL);
    silent.setSilentSendFailure();
    m_Ui.sendToClient(silent);
    auto d = m_Local.receive(2s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->u32Wire, WIRE_CORE_IS_STARTED);

    // Delivered once: the link is open for good.
    CStdMsg after = value(CParams::DISPLAY_BRIGHTNESS, 5, LOCAL);
    // The value differs from the first one on purpose: receiving 5 and not 3 shows that the early
    // message was dropped rather than queued until the link opened.
    m_Ui.sendToClient(after);
    d = m_Local.receive(2s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->u32Wire, WIRE_DISPLAY_BRIGHTNESS);
    EXPECT_EQ(d->u32(), 5u);
    // The remote link is still closed.
    CStdMsg remote = value(CParams::DISPLAY_BRIGHTNESS, 5, 7);
    // Client 7 belongs to the remote side. Its silence shows that each link opens by its own
    // delivery and not by the other's.
    m_Ui.sendToClient(remote);
    EXPECT_FALSE(m_Remote.receive(200ms));
}

// Opens both links directly, so that only the client id decides where a message goes.
TEST_F(CUIControllerTest, TheClientIdChoosesTheLink)
{
    m_Ui.enableLocalSending();
    m_Ui.enableRemoteSending();
    struct SRow
    {
        uint32_t u32Client;
        bool bLocal;
        bool bRemote;
        uint32_t u32RemoteClient;
    };
    // The local id goes to the local link alone, 7 to the remote link alone, and 0 to both. For 0
    // the two displays see different clients: the local one reads its own id 0x10000, the remote
    // one reads 0.
    const SRow aRows[] = {
        {LOCAL, true, false, 0},
        {7, false, true, 7},
        {0, true, true, 0},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.u32Client);
        CStdMsg msg = value(CParams::DISPLAY_BRIGHTNESS, 2, row.u32Client);
        m_Ui.sendToClient(msg);
        const auto local = m_Local.receive(row.bLocal ? 2000ms : 200ms);
        const auto remote = m_Remote.receive(row.bRemote ? 2000ms : 200ms);
        // These are fatal because a datagram left unread on a socket would be taken for the answer
        // of the next row.
        ASSERT_EQ(local.has_value(), row.bLocal);
        ASSERT_EQ(remote.has_value(), row.bRemote);
        if (local)
        {
            EXPECT_EQ(local->u32Client, LOCAL);
        }
        if (remote)
        {
            EXPECT_EQ(remote->u32Client, row.u32RemoteClient);
        }
    }
}

// Sends one heap payload over both links. Comparing the payloads covers the zeroed bytes behind
// the text as well, while text() checks only the readable part.
TEST_F(CUIControllerTest, APayloadForAllDisplaysReachesBothAsTheSameBytes)
{
    m_Ui.enableLocalSending();
    m_Ui.enableRemoteSending();
    CStdMsg msg = text("Hall 2, north", 0);
    m_Ui.sendToAllClients(msg);
    const auto local = m_Local.receive(2s);
    const auto remote = m_Remote.receive(2s);
    ASSERT_TRUE(local && remote);
    EXPECT_EQ(local->u32Wire, WIRE_DEVICE_NAME);
    EXPECT_EQ(local->payload, remote->payload);
    EXPECT_EQ(local->text(), "Hall 2, north");
    EXPECT_EQ(local->u32Client, LOCAL);
    EXPECT_EQ(remote->u32Client, 0u);
}

// Checks how an exclusion is expressed: a remote client is left out by a negative id on the wire,
// the local display by not sending to it.
TEST_F(CUIControllerTest, AllButOneLeavesOutTheNamedClient)
{
    m_Ui.enableLocalSending();
    m_Ui.enableRemoteSending();
    CStdMsg exceptRemote = text("one", 5);
    m_Ui.sendToAllExcept(exceptRemote);
    auto local = m_Local.receive(2s);
    auto remote = m_Remote.receive(2s);
    ASSERT_TRUE(local && remote);
    EXPECT_EQ(local->u32Client, LOCAL);
    // Leaving out client 5 still needs a datagram on the remote link, for the other remote
    // clients. The id is negated, so 5 travels as 4294967291, which is -5 in 32 bits.
    EXPECT_EQ(remote->u32Client, static_cast<uint32_t>(-5));
    EXPECT_EQ(local->payload, remote->payload);

    // With the local display excluded, the remote side gets client 0, the same id as for a message
    // to everyone, and the local socket stays silent.
    CStdMsg exceptLocal = value(CParams::DISPLAY_BRIGHTNESS, 1, LOCAL);
    m_Ui.sendToAllExcept(exceptLocal);
    remote = m_Remote.receive(2s);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->u32Client, 0u);
    EXPECT_FALSE(m_Local.receive(200ms));
}

// Covers the way from the displays to the core: closed at first, then open, with the client id
// corrected on the local link and the flow-control words filtered out.
TEST_F(CUIControllerTest, DatagramsReachTheCoreOnlyOnceReceptionIsOpen)
{
    ASSERT_TRUE(m_Local.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 7));
    // Gives the receiving thread time to read and discard the request. If it were still waiting in
    // the socket when reception opens, it would show up as an extra entry in the final lists.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(m_Core.taken().empty());

    m_Ui.enableReceiving();
    // The local display is the local display, whatever client it claims.
    ASSERT_TRUE(m_Local.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 7));
    ASSERT_TRUE(m_Remote.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, 9));
    // The remote side's flow-control words never reach the core.
    for (uint32_t u32Word : {0x69696969u, 0x5A5A5A5Au})
    {
        // Both peers send both words. The lists below expect a single start request per display,
        // so such a datagram is dropped on the local link too, although its client would otherwise
        // be replaced by LOCAL.
        ASSERT_TRUE(m_Remote.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, u32Word));
        ASSERT_TRUE(m_Local.sendU32(WIRE_PARAM_REQUEST, WIRE_CORE_IS_STARTED, u32Word));
    }
    // One more request on each socket, for another value: once both have
    // arrived, everything sent before them has been handled, as each socket
    // keeps its order.
    ASSERT_TRUE(m_Local.sendU32(WIRE_PARAM_REQUEST, WIRE_DISPLAY_BRIGHTNESS, 7));
    ASSERT_TRUE(m_Remote.sendU32(WIRE_PARAM_REQUEST, WIRE_DISPLAY_BRIGHTNESS, 9));
    using SRequest = std::pair<uint32_t, uint32_t>;  // the value asked for, the client
    std::vector<SRequest> aLocal, aRemote;
    // Sorts everything taken so far by display and tells whether both are complete. The lists are
    // cleared first because every poll walks through all messages again and would otherwise add
    // them twice.
    auto split = [&] {
        aLocal.clear();
        aRemote.clear();
        for (const auto& msg : m_Core.taken())
        {
            EXPECT_EQ(msg.u32Id, CParams::PARAM_REQUEST);
            (msg.u32Source == LOCALUI ? aLocal : aRemote).push_back({msg.u32(), msg.u32Client});
        }
        // The brightness request was sent last, so a list that ends with it is complete. The empty
        // test comes first because back() needs an element.
        auto done = [](const std::vector<SRequest>& a) {
            return !a.empty() && a.back().first == static_cast<uint32_t>(CParams::DISPLAY_BRIGHTNESS);
        };
        return done(aLocal) && done(aRemote);
    };
    ASSERT_TRUE(zeltest::pollUntil(split, 5s));
    // Each display has its own receiving thread: the two may interleave.
    const uint32_t u32Started = CParams::CORE_IS_STARTED, u32Brightness = CParams::DISPLAY_BRIGHTNESS;
    // The local peer claimed client 7 and is reported as LOCAL; the remote peer's 9 is kept.
    // Comparing whole lists also rules out duplicates and the request sent before reception was
    // open.
    EXPECT_EQ(aLocal, (std::vector<SRequest>{{u32Started, LOCAL}, {u32Brightness, LOCAL}}));
    EXPECT_EQ(aRemote, (std::vector<SRequest>{{u32Started, 9u}, {u32Brightness, 9u}}));
    // The split files everything that is not from LOCALUI under remote, so the source itself still
    // has to be checked here.
    for (const auto& msg : m_Core.taken())
        EXPECT_TRUE(msg.u32Source == LOCALUI || msg.u32Source == REMOTEUI) << msg.u32Source;
}
}  // namespace
}  // namespace ui_controller_test
