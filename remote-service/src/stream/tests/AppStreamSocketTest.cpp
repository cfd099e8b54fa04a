// The recording-stream pair with a bare datagram peer on ZelNonTA's path
// under a temporary root.

#include "stream/AppStreamSocket.h"

#include "KoltThreadIds.h"
#include "LogCapture.h"
#include "Payloads/RemoteStreaming.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"
#include "tests/KoltTestProgram.h"
#include "tests/KoltTestSupport.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace app_stream_socket_test
{

using namespace Qor_Engine;
using namespace zeltest;
using namespace std::chrono_literals;

namespace
{
// These are the ids as they stand in the datagrams, written out as numbers so that the tests
// compare the bytes on the socket and not the program's own constants. The in-process side of each
// test uses the CParams names.
constexpr uint32_t WIRE_STREAMING_DATA = 364;
constexpr uint32_t WIRE_STREAMING_CLOSE_CHANNEL = 365;
constexpr uint32_t WIRE_STREAMING_DATA_ACK = 400;
constexpr uint32_t WIRE_STREAMING_STOP_CHANNEL = 475;
constexpr uint32_t WIRE_STREAMING_CHANNEL_CLOSED = 390;

// m_Recording plays the recording side of the socket pair and m_StreamCore collects what the pair
// passes on, so each test sees both ends of m_Ctrl.
class CAppStreamSocketRaw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Recording.isBound());
        ASSERT_EQ(m_Ctrl.createThread(), 0);
        m_Ctrl.start();
    }
    void TearDown() override
    {
        // The thread is ended before the count, so that a buffer still in its hands is not taken
        // for one that was left behind.
        m_Ctrl.terminate();
        EXPECT_EQ(payloadBuffersInUse(), 0u);
    }
    bool fromRecording(const Bytes& data)
    {
        return m_Recording.sendTo(RuntimeEnv::path(SocketPath::FromRecordingToRemStream), data);
    }

    CTempRoot m_Root;
    CLogCapture m_Log;
    CRawPeer m_Recording{RuntimeEnv::path(SocketPath::FromRemStreamToRecording)};
    CRecordingReceiver m_StreamCore{STREAMCORE};
    // Declared after the receiver it points to and before m_Ctrl: members are destroyed in reverse
    // order, so the controller goes while the registered stream core still exists.
    CKoltTestObjectsScope m_Scope{[this] {
        SKoltTestObjects o;
        o.pStreamCore = &m_StreamCore;
        return o;
    }()};
    CAppRecStreamSocketCtrl m_Ctrl;
};

TEST_F(CAppStreamSocketRaw, BlocksAndClosesGoToTheStreamCore)
{
    // Channel Weather (2), connection 9, block 7, content Data, text, 3 bytes.
    Bytes payload = cat({le32(2), le32(9), le32(7), le32(3), le32(1), le32(3), Bytes{'a', 'b', 'c'}});
    // Six 32-bit fields make 24 bytes and the data area holds 2048, so a full block is 2072 bytes
    // however little of it is used.
    payload.resize(2072, 0);
    ASSERT_TRUE(fromRecording(datagram(WIRE_STREAMING_DATA, payload)));
    ASSERT_TRUE(fromRecording(datagram(WIRE_STREAMING_CLOSE_CHANNEL, cat({le32(2), le32(9)}))));
    const std::optional<SRecordedMsg> data = m_StreamCore.waitFor(0);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->u32Id, CParams::STREAMING_DATA);
    // The recorded payload may be longer than the block, so only its first 2072 bytes are
    // compared.
    ASSERT_GE(data->payload.size(), 2072u);
    EXPECT_EQ(Bytes(data->payload.begin(), data->payload.begin() + 2072), payload);
    const std::optional<SRecordedMsg> close = m_StreamCore.waitFor(1);
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(close->u32Id, CParams::STREAMING_CLOSE_CHANNEL);
    EXPECT_EQ(close->u64Value, 2u | uint64_t{9} << 32);

    // A block of a channel that does not exist cannot become a message.
    Bytes bad = payload;
    // The first byte is the low byte of the little-endian channel id, which turns channel 2 into
    // 9, beyond the five channels.
    bad[0] = 9;
    ASSERT_TRUE(fromRecording(datagram(WIRE_STREAMING_DATA, bad)));
    // Waiting for the log entry first shows that the bad datagram has been handled; only then does
    // an unchanged message count prove anything.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(ERROR, "App Stream socket (RECSTRSOCK) receive error") == 1; }));
    EXPECT_EQ(m_StreamCore.messages().size(), 2u);
}

TEST_F(CAppStreamSocketRaw, RequestsLeaveInWireForm)
{
    CStdMsg stop(CParams::STREAMING_STOP_CHANNEL, STREAMCORE, 4u);
    EXPECT_EQ(m_Ctrl.sendMsgToApp(stop), 0);
    CStdMsg closed(CParams::STREAMING_CHANNEL_CLOSED, STREAMCORE, 3u);
    EXPECT_EQ(m_Ctrl.socket().send(closed), 0);
    const CStreamingAcknowledge::SData ack{0, 7};
    CStdMsg acknowledge(CParams::STREAMING_DATA_ACK, STREAMCORE);
    acknowledge.setValue64ByRef(&ack);
    EXPECT_EQ(m_Ctrl.socket().send(acknowledge), 0);
    // One 32-bit channel, a 16-byte datagram; the acknowledgement carries
    // the channel in the low and the block in the high word.
    // From the wire id on; client id and flag are the pair's.
    const auto idAndPayload = [&] {
        // A missing or short datagram gives empty bytes, which fail the comparison instead of
        // being read past their end.
        const std::optional<Bytes> d = m_Recording.receive();
        return d && d->size() >= 8 ? Bytes(d->begin() + 8, d->end()) : Bytes{};
    };
    EXPECT_EQ(idAndPayload(), cat({le32(WIRE_STREAMING_STOP_CHANNEL), le32(4)}));
    EXPECT_EQ(idAndPayload(), cat({le32(WIRE_STREAMING_CHANNEL_CLOSED), le32(3)}));
    EXPECT_EQ(idAndPayload(), cat({le32(WIRE_STREAMING_DATA_ACK), le32(0), le32(7)}));
}

TEST_F(CAppStreamSocketRaw, TheReceiveSocketBelongsToTheServiceUser)
{
    struct stat st{};
    ASSERT_EQ(::stat(RuntimeEnv::path(SocketPath::FromRecordingToRemStream).c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only root can give a file to another user, so an ordinary run checks no more than that the
    // path is a socket.
    if (::geteuid() == 0)
    {
        EXPECT_EQ(st.st_uid, 165536u);
        EXPECT_EQ(st.st_gid, 165536u);
    }
}
}  // namespace
}  // namespace app_stream_socket_test
