// The display controller over real sockets: fake local and remote displays
// bound under this test's own root.

#include "Core/ClientIds.h"
#include "LogCapture.h"
#include "ParamDataTypes.h"
#include "TempRoot.h"
#include "UIController/UIController.h"
#include "UIController/tests/FakePeer.h"
#include "threads/MsgPayloadHeap.h"
#include "ThreadIdsMeasurement.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace ui_controller_test
{
namespace
{
using namespace Qor_Engine;
using zeltest::CFakePeer;

constexpr const char* kLocalDisplay = SocketPath::FromMFCoreToLocalUi;
constexpr const char* kRemoteDisplay = SocketPath::FromMFCoreToRemoteUi;
constexpr const char* kRemoteToCore = SocketPath::FromRemoteUiToMFCore;

// A plain u32 parameter that the force-to-UI table marks (or not).
CParams::Enum firstValueParam(bool bForced)
{
    for (uint32_t u32Id = 0; u32Id < CParams::ENUM_N; ++u32Id)
    {
        const auto eId = static_cast<CParams::Enum>(u32Id);
        if ((CParams::m_eForceToUiTable[eId] != 0) == bForced && CParams::m_eDataTypeTable[eId] == CParamDataTypes::DT_Uint32)
            return eId;
    }
    return CParams::UNDEF;
}

class CUIControllerTest : public ::testing::Test
{
protected:
    CUIControllerTest()
    {
        m_Ctrl.localPair()->enableSending();
        m_Ctrl.remotePair()->enableSending();
    }

    static CStdMsg valueMsg(CParams::Enum eId, uint32_t u32Value, uint32_t u32Client)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        msg.setClient(u32Client);
        return msg;
    }

    zeltest::CTempRoot m_Root;
    CFakePeer m_Local{kLocalDisplay};
    CFakePeer m_Remote{kRemoteDisplay};
    CUIController m_Ctrl;
};

TEST_F(CUIControllerTest, EveryDisplayGetsTheSamePayloadBytes)
{
    ASSERT_TRUE(m_Local.isBound() && m_Remote.isBound());
    const char szName[] = "Traffic noise, north side";
    const hheapobj_t h = hheapobj_t::thePayloadHeap().alloc(116);
    ASSERT_NE(h.dataptr(), nullptr);
    h.zeroBuffer();
    std::memcpy(h.dataptr(), szName, sizeof(szName));
    CStdMsg msg(CParams::CURRENT_CONFIG, MFCORE, h);
    msg.setClient(CLIENT_ID_ALL_UIS);
    m_Ctrl.sendToClient(msg);

    const auto remote = m_Remote.next();
    const auto local = m_Local.next();
    ASSERT_TRUE(remote && local);
    EXPECT_EQ(remote->eParam, CParams::CURRENT_CONFIG);
    EXPECT_EQ(remote->u32Client, CLIENT_ID_ALL_UIS);
    EXPECT_EQ(local->u32Client, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(remote->au8Payload, local->au8Payload);
    EXPECT_EQ(std::memcmp(local->au8Payload.data(), szName, sizeof(szName)), 0);
}

TEST_F(CUIControllerTest, SendToAllExceptSkipsTheSender)
{
    const CParams::Enum eParam = firstValueParam(true);
    // From the local display: only the remote displays, all of them.
    CStdMsg fromLocal = valueMsg(eParam, 7, CLIENT_ID_LOCAL_UI);
    m_Ctrl.sendToAllExcept(fromLocal);
    EXPECT_EQ(fromLocal.getClient(), CLIENT_ID_LOCAL_UI);  // restored
    // From remote client 5: the local display and every remote one but 5.
    CStdMsg fromRemote = valueMsg(eParam, 8, 5);
    m_Ctrl.sendToAllExcept(fromRemote);

    const auto r1 = m_Remote.next();
    const auto r2 = m_Remote.next();
    ASSERT_TRUE(r1 && r2);
    EXPECT_EQ(r1->word(), 7u);
    EXPECT_EQ(r1->u32Client, CLIENT_ID_ALL_UIS);
    EXPECT_EQ(r2->word(), 8u);
    EXPECT_EQ(r2->u32Client, static_cast<uint32_t>(-5));
    // The local display's first message is the second one.
    const auto l1 = m_Local.next();
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->word(), 8u);
    EXPECT_EQ(l1->u32Client, CLIENT_ID_LOCAL_UI);
}

TEST_F(CUIControllerTest, NothingLeavesBeforeSendingIsEnabledExceptSilentMessages)
{
    UISocketPair pair;  // a second local pair, still closed
    const CParams::Enum eParam = firstValueParam(true);
    EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, 1, CLIENT_ID_LOCAL_UI)), -2);
    CStdMsg silent = valueMsg(CParams::CORE_IS_STARTED, 0, CLIENT_ID_LOCAL_UI);
    silent.setSilentSendFailure();
    EXPECT_EQ(pair.sendKeepingPayload(silent), 0);
    EXPECT_TRUE(pair.isSendingEnabled());  // the first message out opens it
    EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, 2, CLIENT_ID_LOCAL_UI)), 0);

    const auto first = m_Local.next();
    const auto second = m_Local.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->eParam, CParams::CORE_IS_STARTED);
    EXPECT_EQ(second->word(), 2u);
}

TEST_F(CUIControllerTest, RemoteFlowControlSkipsUnforcedMessagesWhileFifteenAreOnAir)
{
    const CParams::Enum eUnforced = firstValueParam(false);
    const CParams::Enum eForced = firstValueParam(true);
    ASSERT_NE(eUnforced, CParams::UNDEF);
    ASSERT_NE(eForced, CParams::UNDEF);
    m_Ctrl.createThread();
    m_Ctrl.start();
    UISocketPairRemote& remote = *m_Ctrl.remotePair();
    // A local datagram socket holds only a few unread datagrams before a
    // blocking send waits: the fake display reads as the test sends.
    std::vector<uint32_t> au32Values;
    const auto send = [&](CParams::Enum eId, uint32_t u32Value) {
        const int iResult = remote.sendKeepingPayload(valueMsg(eId, u32Value, 3));
        for (const auto& d : m_Remote.drain())
            au32Values.push_back(d.word());
        return iResult;
    };

    for (uint32_t u32 = 0; u32 < 15; ++u32)
        EXPECT_EQ(send(eUnforced, u32), 0) << u32;
    EXPECT_EQ(remote.getOnAir(), 15);
    EXPECT_EQ(send(eUnforced, 100), -1);  // skipped
    EXPECT_EQ(send(eForced, 101), 0);     // still goes
    EXPECT_EQ(remote.getOnAir(), 16);

    const auto waitForOnAir = [&](int32_t i32Wanted) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (remote.getOnAir() != i32Wanted && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return remote.getOnAir() == i32Wanted;
    };
    // Two acknowledgements bring it to 14, which lets the next one through.
    const uint8_t au8Ack[4] = {0x5A, 0x5A, 0x5A, 0x5A};
    ASSERT_TRUE(CFakePeer::post(kRemoteToCore, au8Ack, sizeof(au8Ack)));
    ASSERT_TRUE(waitForOnAir(15));
    EXPECT_EQ(send(eUnforced, 102), -1);
    ASSERT_TRUE(CFakePeer::post(kRemoteToCore, au8Ack, sizeof(au8Ack)));
    ASSERT_TRUE(waitForOnAir(14));
    EXPECT_EQ(send(eUnforced, 103), 0);
    // A reset clears the count.
    const uint8_t au8Reset[4] = {0x69, 0x69, 0x69, 0x69};
    ASSERT_TRUE(CFakePeer::post(kRemoteToCore, au8Reset, sizeof(au8Reset)));
    EXPECT_TRUE(waitForOnAir(0));

    ASSERT_EQ(au32Values.size(), 17u);
    EXPECT_EQ(au32Values[15], 101u);
    EXPECT_EQ(au32Values[16], 103u);
    m_Ctrl.terminate();
}
}  // namespace

// A display that has gone away fails every send until it is back: one line
// for the first failure, then a count per report interval, never a line per
// message.
TEST_F(CUIControllerTest, ADisplayThatHasGoneAwayCostsOneLineAndThenACount)
{
    zeltest::CLogCapture log;
    static constexpr const char* pszAway = "/sockets_priv/FromMFCoreToAwayUi";
    struct CAwayPair : UISocketPair
    {
        CAwayPair() : UISocketPair(LOCALUI, pszAway, "/sockets_priv/FromAwayUiToMFCore") {}
    } pair;
    pair.enableSending();
    const CParams::Enum eParam = firstValueParam(true);
    for (uint32_t u = 0; u < 100; ++u)
        EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, u, CLIENT_ID_LOCAL_UI)), -1);
    EXPECT_EQ(log.count(ERROR, "Send to UI socket (LOCALUI) error: "), 1u);
    pair.reportDrops();
    pair.reportDrops();
    EXPECT_EQ(log.count(WARNING, "LOCALUI: 99 messages dropped since the last report (last: socket error)"), 1u);
    EXPECT_EQ(log.count(WARNING, "messages dropped"), 1u);

    // Back, then away again: a new run of failures is told again.
    {
        CFakePeer back{pszAway};
        EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, 1, CLIENT_ID_LOCAL_UI)), 0);
        EXPECT_TRUE(back.next());
    }
    EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, 2, CLIENT_ID_LOCAL_UI)), -1);
    EXPECT_EQ(log.count(ERROR, "Send to UI socket (LOCALUI) error: "), 2u);
}

TEST_F(CUIControllerTest, ABurstLongerThanTheSocketQueuesReachesADisplayThatReadsBehindIt)
{
    // A function switch: hundreds of values at once, against a socket that
    // queues ten datagrams and a reader that takes them as it is scheduled.
    constexpr uint32_t kBurst = 300;
    const CParams::Enum eParam = firstValueParam(true);
    std::vector<uint32_t> au32Received;
    std::thread reader([&] {
        while (au32Received.size() < kBurst)
        {
            const auto d = m_Local.next();
            if (!d)
                return;
            au32Received.push_back(d->word());
        }
    });
    for (uint32_t u = 0; u < kBurst; ++u)
    {
        CStdMsg msg = valueMsg(eParam, u, CLIENT_ID_LOCAL_UI);
        m_Ctrl.sendToClient(msg);
    }
    reader.join();
    ASSERT_EQ(au32Received.size(), kBurst);
    for (uint32_t u = 0; u < kBurst; ++u)
        ASSERT_EQ(au32Received[u], u);
}

TEST_F(CUIControllerTest, ADisplayThatStopsReadingCostsOneWaitAndThenNone)
{
    const CParams::Enum eParam = firstValueParam(true);
    UISocketPair& pair = *m_Ctrl.localPair();
    // Until the display's socket is full; it reads nothing meanwhile.
    uint32_t uQueued = 0;
    while (uQueued < 1000 && pair.sendKeepingPayload(valueMsg(eParam, uQueued, CLIENT_ID_LOCAL_UI)) == 0)
        ++uQueued;
    ASSERT_LT(uQueued, 1000u);
    // A hundred more: the wait was spent on the first that found no room;
    // these do not wait at all.
    constexpr int kMore = 100;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMore; ++i)
        EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, 7, CLIENT_ID_LOCAL_UI)), -1);
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, UISocketPair::ROOM_WAIT * 10);
    // Reading again: what it queued arrives, and the next message follows.
    EXPECT_EQ(m_Local.drain().size(), uQueued);
    EXPECT_EQ(pair.sendKeepingPayload(valueMsg(eParam, 8, CLIENT_ID_LOCAL_UI)), 0);
    const auto d = m_Local.next();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->word(), 8u);
}
}  // namespace ui_controller_test
