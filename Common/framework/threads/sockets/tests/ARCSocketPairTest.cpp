// The socket pairs to the remote service on real sockets under a temporary
// root, the remote service played by a raw datagram peer. Memory ids and
// wire ids are written out as the peer knows them.

#include "DatagramPeer.h"
#include "LogCapture.h"
#include "PollUntil.h"
#include "TempRoot.h"
#include "TestProgramIds.h"
#include "threads/sockets/ARCSocketPair.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace arc_socket_pair_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;

constexpr char kTxPath[] = "/sockets_unpriv/FromServiceToRemoteTest";
constexpr char kRxPath[] = "/sockets_unpriv/FromRemoteTestToService";

// Memory ids.
constexpr uint32_t MEMID_DISPLAY_BRIGHTNESS = 31;
constexpr uint32_t MEMID_PARAM_REQUEST = 138;
constexpr uint32_t MEMID_REMOTE_SET_RESPONSE = 140;
constexpr uint32_t MEMID_CONFIG_DESCRIPTION = 329;  // the last one

class CARCMemIdSocketPairTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Peer.isBound());
        m_Pair.createThread();
        m_Pair.start();
    }
    void TearDown() override { m_Pair.terminate(); }

    zeltest::CTempRoot m_Root;
    zeltest::CLogCapture m_Log;
    zeltest::CPairEnd m_Peer{kTxPath, kRxPath};
    // Its core is the test program's, which loses every message with an
    // ERROR line: the line shows that a datagram got through.
    ARCMemIdSocketPair m_Pair{PEER, kTxPath, kRxPath, CORE};
};

TEST_F(CARCMemIdSocketPairTest, ParametersAndRequestsLeaveAsMemoryIds)
{
    CStdMsg request(CParams::PARAM_REQUEST, CORE, static_cast<unsigned>(CParams::DISPLAY_BRIGHTNESS));
    ASSERT_EQ(m_Pair.send(request), 0);
    auto d = m_Peer.receive(2s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->u32Wire, MEMID_PARAM_REQUEST);
    EXPECT_EQ(d->u32(), MEMID_DISPLAY_BRIGHTNESS);

    // A value the remote service leaves undefined passes as it is.
    CStdMsg undefined(CParams::DISPLAY_BRIGHTNESS, CORE, 0x7FFFFFFFu);
    ASSERT_EQ(m_Pair.send(undefined), 0);
    d = m_Peer.receive(2s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->u32Wire, MEMID_DISPLAY_BRIGHTNESS);
    EXPECT_EQ(d->u32(), 0x7FFFFFFFu);

    // A set answer: the member as memory id, the code as its wire id.
    CStdMsg answer(CParams::REMOTE_SET_RESPONSE, CORE);
    const uint32_t au32Answer[2] = {CParams::DISPLAY_BRIGHTNESS, 35};
    answer.setValue64ByRef(au32Answer);
    ASSERT_EQ(m_Pair.send(answer), 0);
    d = m_Peer.receive(2s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->u32Wire, MEMID_REMOTE_SET_RESPONSE);
    EXPECT_EQ(d->u32(0), MEMID_DISPLAY_BRIGHTNESS);
    EXPECT_EQ(d->u32(4), 35u);
}

TEST_F(CARCMemIdSocketPairTest, AMemberWithoutAMemoryIdCannotLeave)
{
    CStdMsg beyond(CParams::CORE_IS_STARTED, CORE, 0u);
    EXPECT_EQ(m_Pair.send(beyond), -1);
    EXPECT_FALSE(m_Peer.receive(200ms));
    EXPECT_GE(m_Log.count(ERROR, "CORE_IS_STARTED"), 1u);
}

TEST_F(CARCMemIdSocketPairTest, ReceivedMemoryIdsUpTo329AreTakenAndAbove329Refused)
{
    // Memory id 330 names no parameter.
    ASSERT_TRUE(m_Peer.sendU32(330, 1));
    ASSERT_TRUE(zeltest::pollUntil([&] { return m_Log.count(ERROR, "CParams: Id >= 330") == 1; }, 5s));
    EXPECT_EQ(m_Log.count(ERROR, "ARCSocketPair (PEER): DatatypeEx in receive() : CParams: Id >= 330"), 1u);

    // 329 is the last: a text, which reaches the core.
    std::vector<uint8_t> text(116, 0);
    std::memcpy(text.data(), "Noise survey", 12);
    ASSERT_TRUE(m_Peer.send(MEMID_CONFIG_DESCRIPTION, text));
    // A request names its parameter by memory id as well.
    ASSERT_TRUE(m_Peer.sendU32(MEMID_PARAM_REQUEST, MEMID_DISPLAY_BRIGHTNESS));
    ASSERT_TRUE(
        zeltest::pollUntil([&] { return m_Log.count(ERROR, "ARC socket pair : Failed to send message to Core") == 2; },
                           5s));
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg 75 (CONFIG_DESCRIPTION) to CORE"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "Failed to send msg 23 (PARAM_REQUEST) to CORE"), 1u);
    EXPECT_EQ(m_Log.count(ERROR, "DatatypeEx"), 1u);
}

TEST(ARCSocketPairTest, AFailedSendStillFreesThePayload)
{
    zeltest::CTempRoot root;
    zeltest::CLogCapture log;
    ARCSocketPair pair(PEER, kTxPath, kRxPath, CORE);  // nobody bound at kTxPath
    const hheapobj_t h = hheapobj_t::alloc(116);
    ASSERT_NE(h.dataptr(), nullptr);
    std::memset(h.dataptr(), 0, 116);
    CStdMsg msg(CParams::DEVICE_NAME, CORE, h);
    EXPECT_EQ(pair.send(msg), -1);
    EXPECT_FALSE(msg.hasPayload());
    EXPECT_EQ(log.count(ERROR, "Send to ARC socket (PEER) error:"), 1u);
}
}  // namespace
}  // namespace arc_socket_pair_test
