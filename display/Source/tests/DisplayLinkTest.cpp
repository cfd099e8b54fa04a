// The link to the measurement program: a raw datagram peer plays the
// measurement program on the real paths under a private root; the GUI
// thread's passes are run by the test.
#include "DeviceDriver.h"
#include "Device/Device.h"
#include "ParamRegistry.h"
#include "PayloadHeap.h"
#include "Parameter/Parameter.h"
#include "PollUntil.h"
#include "RawPeer.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <mqueue.h>
#include <sys/stat.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using Qor_Engine::RuntimeEnv::path;
namespace SocketPath = Qor_Engine::SocketPath;

Bytes datagram(uint32_t u32Id, uint32_t u32Value, uint32_t u32Force = 0, uint32_t u32Client = 0)
{
    Bytes bytes(16);
    const uint32_t au32[4] = {u32Client, u32Force, u32Id, u32Value};
    std::memcpy(bytes.data(), au32, sizeof(au32));
    return bytes;
}

class DisplayLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_iQueue = DeviceDriver_Initialize();
        ASSERT_GE(m_iQueue, 0);
    }
    void TearDown() override { DeviceDriver_Deinitialize(); }

    long queued() const
    {
        mq_attr attr{};
        ::mq_getattr(m_iQueue, &attr);
        return attr.mq_curmsgs;
    }
    bool send(const Bytes& bytes) { return m_MeasurementSide.sendTo(path(SocketPath::FromMFCoreToLocalUi), bytes); }
    // The receive thread has queued n messages.
    bool waitQueued(long n) { return zeltest::pollUntil([&] { return queued() == n; }, 5s); }
    int32_t passes()
    {
        int32_t i = 0;
        while (DeviceDriver_ApplyOneMessage(m_iQueue))
            ++i;
        return i;
    }
    ParameterTypeUint32* object(int32_t iPid)
    {
        auto* p = KitNew<ParameterTypeUint32>();
        m_aObjects.push_back(p);
        p->OnSetPid(iPid);
        return p;
    }

    zeltest::CTempRoot m_Root;
    KitHarness m_Kit;
    zeltest::CRawPeer m_MeasurementSide{Qor_Engine::RuntimeEnv::pathForCreate(SocketPath::FromLocalUiToMFCore)};
    int m_iQueue = -1;
    std::vector<KitRef<ParameterTypeUint32>> m_aObjects;
};

TEST_F(DisplayLinkTest, QueueAndSocketAreTheOwnersAlone)
{
    struct stat st{};
    ASSERT_EQ(::stat(path(SocketPath::FromMFCoreToLocalUi).c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    // The queue's mode shows only where the queue file system is mounted.
    const std::string strQueue = "/dev/mqueue/" + Qor_Engine::RuntimeEnv::ipcName("/Socket_Messages_Ui").substr(1);
    if (::stat("/dev/mqueue", &st) == 0)
    {
        ASSERT_EQ(::stat(strQueue.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    mq_attr attr{};
    ASSERT_EQ(::mq_getattr(m_iQueue, &attr), 0);
    EXPECT_EQ(attr.mq_maxmsg, 500);
    EXPECT_EQ(attr.mq_msgsize, 4);
}

// Left behind, the socket file would look like a display that listens.
TEST_F(DisplayLinkTest, TheEndOfTheLinkRemovesItsSocketFile)
{
    struct stat st{};
    ASSERT_EQ(::stat(path(SocketPath::FromMFCoreToLocalUi).c_str(), &st), 0);
    DeviceDriver_Deinitialize();
    EXPECT_NE(::stat(path(SocketPath::FromMFCoreToLocalUi).c_str(), &st), 0);
    m_iQueue = DeviceDriver_Initialize();
    ASSERT_GE(m_iQueue, 0);
    EXPECT_EQ(::stat(path(SocketPath::FromMFCoreToLocalUi).c_str(), &st), 0);
}

TEST_F(DisplayLinkTest, MessagesReachTheirObjectOnePerPass)
{
    ParameterTypeUint32* pLast = object(1999);
    ParameterTypeUint32* pOther = object(300);
    ASSERT_TRUE(send(datagram(1999, 41)));
    ASSERT_TRUE(send(datagram(300, 42)));
    ASSERT_TRUE(waitQueued(2));
    EXPECT_TRUE(DeviceDriver_ApplyOneMessage(m_iQueue));
    EXPECT_EQ(pLast->Value, 41u);
    EXPECT_EQ(pOther->Value, 0u);
    EXPECT_TRUE(DeviceDriver_ApplyOneMessage(m_iQueue));
    EXPECT_EQ(pOther->Value, 42u);
    EXPECT_FALSE(DeviceDriver_ApplyOneMessage(m_iQueue));
}

TEST_F(DisplayLinkTest, UnusableDatagramsAreConsumedWithoutEffect)
{
    ParameterTypeUint32* pObject = object(5);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(send(Bytes(11, 0)));
    ASSERT_TRUE(send(datagram(2000, 7)));   // beyond the registry
    ASSERT_TRUE(send(datagram(6, 7)));      // nobody registered
    ASSERT_TRUE(send(datagram(0xFFFFFFFF, 7)));
    ASSERT_TRUE(waitQueued(4));
    EXPECT_EQ(passes(), 4);
    EXPECT_EQ(queued(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Invalid data size ! Size: 4\nReceived invalid Pid: -1\nReceived invalid Pid: -1\n");
    EXPECT_EQ(pObject->Value, 0u);
    // Every buffer went back: the whole heap is free again.
    std::vector<uint32_t> aBlocks;
    for (int i = 0; i < 96; ++i)
        aBlocks.push_back(pheap_alloc(4000, nullptr));
    for (uint32_t u32 : aBlocks)
    {
        EXPECT_NE(u32, CMsgPayloadHeap::INVALID_HANDLE);
        pheap_free(u32);
    }
}

TEST_F(DisplayLinkTest, OrdinaryMessagesBeyondTheBacklogAreDroppedForcedOnesQueued)
{
    for (uint32_t i = 0; i < 60; ++i)
        ASSERT_TRUE(send(datagram(100 + i, i)));
    ASSERT_TRUE(send(datagram(400, 1, 1)));
    ASSERT_TRUE(waitQueued(52)) << queued();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(queued(), 52);

    // Forced ones fill the queue up to its 500; the next one is refused.
    for (uint32_t i = 0; i < 448; ++i)
        ASSERT_TRUE(send(datagram(401, i, 1)));
    ASSERT_TRUE(waitQueued(500));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(send(datagram(402, 1, 1)));
    std::this_thread::sleep_for(200ms);   // the receive thread's turn
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_NE(strErr.find("mq_send Error: "), std::string::npos) << strErr;
    EXPECT_EQ(queued(), 500);
    EXPECT_EQ(passes(), 500);
}

TEST_F(DisplayLinkTest, AnswersToOwnRequestsPassTheBacklog)
{
    // 300 requests leave; their answers arrive mixed with 100 live values
    // of a shown screen before the GUI takes any.
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    pDevice->setDeviceReady(true);
    std::vector<ParameterTypeUint32*> apAnswered;
    for (int32_t i = 0; i < 300; ++i)
    {
        apAnswered.push_back(object(1000 + i));
        pDevice->ParamRequest(1000 + i);
        const auto request = m_MeasurementSide.receive(1s);
        ASSERT_TRUE(request.has_value());
        ASSERT_EQ(*request, datagram(7, static_cast<uint32_t>(1000 + i), 0, 0x10000));
    }
    ParameterTypeUint32* pLive = object(900);
    uint32_t u32Answer = 1000;
    for (uint32_t i = 0; i < 400; ++i)
        ASSERT_TRUE(send(i % 4 == 3 ? datagram(900, i) : datagram(u32Answer++, 1)));
    ASSERT_TRUE(zeltest::pollUntil([&] { return queued() >= 300; }));
    std::this_thread::sleep_for(50ms);
    const long lQueued = queued();
    EXPECT_LE(lQueued, 300 + 51);
    EXPECT_EQ(passes(), lQueued);
    int32_t iAnswered = 0;
    for (ParameterTypeUint32* p : apAnswered)
        iAnswered += p->Value == 1 ? 1 : 0;
    EXPECT_EQ(iAnswered, 300);
    EXPECT_NE(pLive->Value, 0u);
}

TEST_F(DisplayLinkTest, TheQueueStartsEmptyAtEveryStart)
{
    ASSERT_TRUE(send(datagram(5, 1)));
    ASSERT_TRUE(waitQueued(1));
    DeviceDriver_Deinitialize();
    m_iQueue = DeviceDriver_Initialize();
    ASSERT_GE(m_iQueue, 0);
    EXPECT_EQ(queued(), 0);
}

TEST_F(DisplayLinkTest, SendsNeverHangTheGui)
{
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    SParamData* pHandle = I_AllocateData(16);
    // A peer that does not read: its socket fills after a few datagrams, and
    // each further send gives up after its short wait.
    const auto start = std::chrono::steady_clock::now();
    int32_t iFailed = 0;
    for (int i = 0; i < 20; ++i)
        iFailed += I_SocketSend(pDevice->Socket, pHandle) ? 0 : 1;
    EXPECT_GT(iFailed, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // No measurement program at all: a send fails at once.
    ::unlink(path(SocketPath::FromLocalUiToMFCore).c_str());
    EXPECT_FALSE(I_SocketSend(pDevice->Socket, pHandle));
    I_DeallocateData(pHandle);
}
}  // namespace
