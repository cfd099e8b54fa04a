// The display programs' link to their service program: a raw datagram peer
// plays the service program on the real paths under a private root; the GUI
// thread's passes are run by the test. Frontis's link, and the settings of
// both links where they differ.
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

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mqueue.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace display_link_test
{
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
        m_MeasurementSide = std::make_unique<zeltest::CRawPeer>(Qor_Engine::RuntimeEnv::pathForCreate(link().SendPath));
        m_iQueue = DeviceDriver_Initialize(link());
        ASSERT_GE(m_iQueue, 0);
    }
    void TearDown() override { DeviceDriver_Deinitialize(); }
    virtual const SDeviceDriverLink& link() const { return kMeasurementDisplayLink; }

    long queued() const
    {
        mq_attr attr{};
        ::mq_getattr(m_iQueue, &attr);
        return attr.mq_curmsgs;
    }
    bool send(const Bytes& bytes) { return m_MeasurementSide->sendTo(path(link().BindPath), bytes); }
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
    std::unique_ptr<zeltest::CRawPeer> m_MeasurementSide;
    int m_iQueue = -1;
    std::vector<KitRef<ParameterTypeUint32>> m_aObjects;
};

// What the two display programs' links share and where they differ: paths,
// queue name and depth, as the service programs and the system expect them.
struct SLinkCase
{
    const char* Name;
    const SDeviceDriverLink* Link;
    const char* SendPath;
    const char* BindPath;
    const char* QueueName;
    long QueueDepth;
};
const SLinkCase kaLinks[] = {
    {"Frontis", &kMeasurementDisplayLink, SocketPath::FromLocalUiToMFCore, SocketPath::FromMFCoreToLocalUi, "/Socket_Messages_Ui", 500},
    {"SystemDisplay", &kSystemDisplayLink, SocketPath::FromOSLocalUIToPavoCore, SocketPath::FromPavoCoreToOSLocalUI, "/Socket_Messages_Pavo", 300},
};

void PrintTo(const SLinkCase& c, std::ostream* pOut)
{
    *pOut << c.Name;
}

class EveryLinkTest : public DisplayLinkTest, public ::testing::WithParamInterface<SLinkCase>
{
protected:
    const SDeviceDriverLink& link() const override { return *GetParam().Link; }
};
INSTANTIATE_TEST_SUITE_P(Links, EveryLinkTest, ::testing::ValuesIn(kaLinks),
                         [](const ::testing::TestParamInfo<SLinkCase>& info) { return std::string(info.param.Name); });

TEST_P(EveryLinkTest, QueueAndSocketAreTheOwnersAlone)
{
    EXPECT_STREQ(link().SendPath, GetParam().SendPath);
    struct stat st{};
    ASSERT_EQ(::stat(path(GetParam().BindPath).c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    // The queue's mode shows only where the queue file system is mounted.
    const std::string strQueue = "/dev/mqueue/" + Qor_Engine::RuntimeEnv::ipcName(GetParam().QueueName).substr(1);
    if (::stat("/dev/mqueue", &st) == 0)
    {
        ASSERT_EQ(::stat(strQueue.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    mq_attr attr{};
    ASSERT_EQ(::mq_getattr(m_iQueue, &attr), 0);
    EXPECT_EQ(attr.mq_maxmsg, GetParam().QueueDepth);
    EXPECT_EQ(attr.mq_msgsize, 4);
    // What the display sends reaches the service program's path.
    SParamData* pHandle = I_AllocateData(16);
    EXPECT_TRUE(I_SocketSend(EwGetAutoObject(DeviceDevice)->Socket, pHandle));
    I_DeallocateData(pHandle);
    EXPECT_TRUE(m_MeasurementSide->receive(1s).has_value());
}

// Left behind, the socket file would look like a display that listens.
TEST_P(EveryLinkTest, TheEndOfTheLinkRemovesItsSocketFile)
{
    struct stat st{};
    ASSERT_EQ(::stat(path(link().BindPath).c_str(), &st), 0);
    DeviceDriver_Deinitialize();
    EXPECT_NE(::stat(path(link().BindPath).c_str(), &st), 0);
    m_iQueue = DeviceDriver_Initialize(link());
    ASSERT_GE(m_iQueue, 0);
    EXPECT_EQ(::stat(path(link().BindPath).c_str(), &st), 0);
}

// Without a socket pair the link is not half made: no queue is left behind
// to fill, and the result says so.
TEST_P(EveryLinkTest, WithoutASocketPairTheQueueIsRemovedAndTheResultIsMinusOne)
{
    DeviceDriver_Deinitialize();
    // A directory where the socket must be bound: the bind fails.
    std::filesystem::create_directories(path(link().BindPath));
    ::testing::internal::CaptureStderr();
    m_iQueue = DeviceDriver_Initialize(link());
    const std::string strErr = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(m_iQueue, -1);
    EXPECT_NE(strErr.find("Error binding socket"), std::string::npos) << strErr;
    const std::string strQueue = Qor_Engine::RuntimeEnv::ipcName(link().QueueName);
    EXPECT_EQ(::mq_open(strQueue.c_str(), O_RDONLY | O_CLOEXEC), static_cast<mqd_t>(-1));
    EXPECT_EQ(errno, ENOENT);
    std::filesystem::remove(path(link().BindPath));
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


TEST_P(EveryLinkTest, UnusableDatagramsAreConsumedWithoutEffect)
{
    ParameterTypeUint32* pObject = object(5);
    // Refusals are written at most once per interval: the first line comes
    // now only if none came in the interval before.
    const uint32_t u32RefusedBefore = SocketDriver_refusals().refused();
    SocketDriver_refusals().flush();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(send(Bytes(11, 0)));
    ASSERT_TRUE(send(datagram(2000, 7)));   // beyond the registry
    ASSERT_TRUE(send(datagram(6, 7)));      // nobody registered
    ASSERT_TRUE(send(datagram(0xFFFFFFFF, 7)));
    ASSERT_TRUE(waitQueued(4));
    EXPECT_EQ(passes(), 4);
    EXPECT_EQ(queued(), 0);
    // Refused: the one too short for its id, and the one whose id is no id.
    EXPECT_EQ(SocketDriver_refusals().refused() - u32RefusedBefore, 2u);
    const std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(strOut.empty() || strOut == "ERROR: Invalid data size ! Size: 4\n") << strOut;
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

TEST_P(EveryLinkTest, OrdinaryMessagesBeyondTheBacklogAreDroppedForcedOnesQueued)
{
    const long lDepth = GetParam().QueueDepth;
    for (uint32_t i = 0; i < 60; ++i)
        ASSERT_TRUE(send(datagram(100 + i, i)));
    ASSERT_TRUE(send(datagram(400, 1, 1)));
    ASSERT_TRUE(waitQueued(52)) << queued();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(queued(), 52);

    // Forced ones fill the queue up to its depth; the next one is refused.
    for (long i = 52; i < lDepth; ++i)
        ASSERT_TRUE(send(datagram(401, static_cast<uint32_t>(i), 1)));
    ASSERT_TRUE(waitQueued(lDepth));
    const uint32_t u32RefusedBefore = SocketDriver_refusals().refused();
    ASSERT_TRUE(send(datagram(402, 1, 1)));
    // Counted among the refused datagrams, told at most once per interval.
    EXPECT_TRUE(zeltest::pollUntil([&] { return SocketDriver_refusals().refused() == u32RefusedBefore + 1; }, 5s));
    EXPECT_EQ(queued(), lDepth);
    EXPECT_EQ(passes(), lDepth);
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
        const auto request = m_MeasurementSide->receive(1s);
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

TEST_F(DisplayLinkTest, ARequestIsAwaitedFromBeforeItLeaves)
{
    // The answer can reach the receive thread before the send returns; an
    // answer not yet awaited would be dropped behind a backlog. A peer that
    // does not read holds the request inside its send long enough to look.
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    SParamData* pFiller = I_AllocateData(16);
    while (I_SocketSend(pDevice->Socket, pFiller))
    {
    }
    I_DeallocateData(pFiller);

    constexpr int32_t kId = 1234;
    SParamData* pRequest = I_AllocateData(16);
    const uint32_t au32[4] = {0, 0, 7, kId};
    std::memcpy(pRequest->pData, au32, sizeof(au32));
    std::atomic<bool> bDone{false};
    std::atomic<bool> bSent{false};
    std::thread sender([&] {
        bSent = I_SocketSend(pDevice->Socket, pRequest);
        bDone = true;
    });
    bool bAwaitedInFlight = false;
    while (!bDone && !bAwaitedInFlight)
        bAwaitedInFlight = DeviceDriver_IsAwaited(kId);
    sender.join();
    EXPECT_TRUE(bAwaitedInFlight);
    // The full socket refused it: nothing answers a request that never left.
    ASSERT_FALSE(bSent);
    EXPECT_FALSE(DeviceDriver_IsAwaited(kId));

    // Once the peer reads again the request leaves, and its answer passes a
    // backlog of live values.
    while (m_MeasurementSide->receive(100ms).has_value())
    {
    }
    ASSERT_TRUE(I_SocketSend(pDevice->Socket, pRequest));
    I_DeallocateData(pRequest);
    ParameterTypeUint32* pAnswered = object(kId);
    object(900);
    for (uint32_t i = 0; i < 60; ++i)
        ASSERT_TRUE(send(datagram(900, i)));
    ASSERT_TRUE(zeltest::pollUntil([&] { return queued() > 50; }));
    ASSERT_TRUE(send(datagram(kId, 5)));
    ASSERT_TRUE(zeltest::pollUntil([&] { return !DeviceDriver_IsAwaited(kId); }));
    passes();
    EXPECT_EQ(pAnswered->Value, 5u);
}

TEST_P(EveryLinkTest, TheQueueStartsEmptyAtEveryStart)
{
    ASSERT_TRUE(send(datagram(5, 1)));
    ASSERT_TRUE(waitQueued(1));
    DeviceDriver_Deinitialize();
    m_iQueue = DeviceDriver_Initialize(link());
    ASSERT_GE(m_iQueue, 0);
    EXPECT_EQ(queued(), 0);

    // A run that was killed leaves its queue, smaller and with a handle into
    // a heap that is gone: it is made anew.
    DeviceDriver_Deinitialize();
    const std::string strQueue = Qor_Engine::RuntimeEnv::ipcName(link().QueueName);
    mq_attr attr{};
    attr.mq_maxmsg = 4;
    attr.mq_msgsize = 4;
    const mqd_t stale = ::mq_open(strQueue.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600, &attr);
    ASSERT_NE(stale, static_cast<mqd_t>(-1));
    const uint32_t u32Handle = 0x01010000;
    ASSERT_EQ(::mq_send(stale, reinterpret_cast<const char*>(&u32Handle), sizeof(u32Handle), 1), 0);
    ::mq_close(stale);
    m_iQueue = DeviceDriver_Initialize(link());
    ASSERT_GE(m_iQueue, 0);
    EXPECT_EQ(queued(), 0);
    ASSERT_EQ(::mq_getattr(m_iQueue, &attr), 0);
    EXPECT_EQ(attr.mq_maxmsg, GetParam().QueueDepth);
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
}  // namespace display_link_test
