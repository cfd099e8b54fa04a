// The system service's link to the measurement program when the program
// stops reading: the core thread sending to it waits once for room, then
// loses messages without waiting, and waits again once the program reads.

#include "CParams.h"
#include "LogCapture.h"
#include "RawPeer.h"
#include "RuntimeEnv.h"
#include "SocketCtl/MfCore/MfCoreController.h"
#include "TempRoot.h"
#include "ThreadIdsSystemService.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace mf_core_send_test
{
namespace
{
using namespace std::chrono_literals;
using namespace Qor_Engine;
using Clock = std::chrono::steady_clock;

class CMfCoreSendTest : public ::testing::Test
{
protected:
    // One message through the path the core's handlers take; how long the
    // send held the caller.
    Clock::duration sendOne()
    {
        CStdMsg msg(CParams::DISPLAY_OFF_TIME_VALUE, MFCORECTL, 4u);
        const auto start = Clock::now();
        m_Pair.Send(msg);
        return Clock::now() - start;
    }
    // Sends until one has to wait for room; that send's wait, or zero when
    // the socket never filled.
    Clock::duration fill()
    {
        for (int i = 0; i < 10000; ++i)
            if (const Clock::duration waited = sendOne(); waited > CPeerSocketPair::ROOM_WAIT / 2)
                return waited;
        return Clock::duration::zero();
    }
    int drain()
    {
        int iTaken = 0;
        while (m_Program.receive(50ms))
            ++iTaken;
        return iTaken;
    }

    zeltest::CTempRoot m_Root;
    // The measurement program's socket, which reads only when the test says.
    zeltest::CRawPeer m_Program{RuntimeEnv::pathForCreate(SocketPath::FromPavoCoreToMFCore)};
    CMfCoreCtrlSocketPair m_Pair;
};
}  // namespace

TEST_F(CMfCoreSendTest, AProgramThatStopsReadingCostsTheCoreOneWaitAndThenOnlyMessages)
{
    ASSERT_TRUE(m_Program.isBound());
    ASSERT_EQ(m_Pair.getState(), UDPUnixSocketPair::PAIR_READY);
    zeltest::CLogCapture log;

    const Clock::duration firstWait = fill();
    EXPECT_GE(firstWait, CPeerSocketPair::ROOM_WAIT - 50ms);
    EXPECT_LT(firstWait, 3 * CPeerSocketPair::ROOM_WAIT);
    // The sends after it lose their messages at once, through either send:
    // none waits for room (a busy machine may still hold a send up a little).
    Clock::duration longest{};
    for (int i = 0; i < 50; ++i)
        longest = std::max(longest, sendOne());
    for (int i = 0; i < 50; ++i)
    {
        CStdMsg msg(CParams::DISPLAY_OFF_TIME_VALUE, MFCORECTL, 5u);
        const auto start = Clock::now();
        EXPECT_EQ(m_Pair.send(msg), -1);
        longest = std::max(longest, Clock::now() - start);
    }
    EXPECT_LT(longest, CPeerSocketPair::ROOM_WAIT / 2);
    // One line for the run of losses, not one per message.
    EXPECT_EQ(log.count(zellog_level::ERROR, "Send to PavoCoreCtrl socket"), 1u);
    EXPECT_EQ(log.count(zellog_level::CRIT, "Failed to send datagram"), 1u);

    // Read again: the next message arrives, and a full socket is waited
    // for again.
    EXPECT_GT(drain(), 0);
    sendOne();
    const std::optional<zeltest::Bytes> next = m_Program.receive(1s);
    ASSERT_TRUE(next.has_value());
    EXPECT_GE(fill(), CPeerSocketPair::ROOM_WAIT - 50ms);
}
}  // namespace mf_core_send_test
