// The system service's shutdown request, with a fake system service and fake
// displays on the sockets the program really sends to.

#include "Core/ClientIds.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ScreenFocus/ShutdownHandler.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "PavoCoreController/PavoCoreController.h"
#include "UIController/UIController.h"
#include "UIController/tests/FakePeer.h"

#include <gtest/gtest.h>

#include <vector>

namespace shutdown_handler_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr uint32_t SHUTDOWN_BIT = 0x800;

class CShutdownHandlerTest : public CCoreTest
{
protected:
    CShutdownHandlerTest()
        : m_SystemService("", PavoCoreCtrl()->pair()->txPath()),
          m_LocalDisplay("", UICtrl()->localPair()->txPath())
    {
        m_Links.releaseDisplays();
    }

    void SetUp() override
    {
        CCoreTest::SetUp();
        ASSERT_TRUE(m_SystemService.isBound() && m_LocalDisplay.isBound());
        restore();
        watchQueue(m_Dsp);
        drainPeers();
    }
    void TearDown() override
    {
        restore();
        drainPeers();
        CCoreTest::TearDown();
    }
    // The program's state word and display pairs outlive the test.
    static void restore()
    {
        GlobalStateB.clearBits(CGlobalStateSetB::SYSTEM_SHUTDOWN);
        GlobalStateB.publish();
        UICtrl()->localPair()->enableSending();
        UICtrl()->remotePair()->enableSending();
    }
    void drainPeers()
    {
        m_SystemService.drain();
        m_LocalDisplay.drain();
    }

    static std::vector<uint32_t> paramsOf(const std::vector<SDatagram>& a)
    {
        std::vector<uint32_t> result;
        for (const SDatagram& d : a)
            result.push_back(d.eParam);
        return result;
    }
    // Every datagram up to and including the first of eLast.
    static std::vector<SDatagram> until(CFakePeer& peer, CParams::Enum eLast)
    {
        std::vector<SDatagram> result;
        while (auto d = peer.next())
        {
            result.push_back(*d);
            if (d->eParam == eLast)
                break;
        }
        return result;
    }

    CFakePeer m_SystemService;
    // The remote displays' pair counts unacknowledged datagrams and skips
    // ordinary messages beyond a few; with no receiving thread in these
    // tests its count never falls, so only the local display listens.
    CFakePeer m_LocalDisplay;
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
};

TEST_F(CShutdownHandlerTest, WhileIdleTheAnswerGoesOutAtOnceAndTheDisplaysHearNothingMore)
{
    CStdMsg request = messageFrom(PAVOCORE, CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, 0);
    ShutdownHandler.handleParam(request);

    // The system service first learns the state word, then the answer.
    const std::vector<SDatagram> toService = until(m_SystemService, CParams::CORE_SYSTEM_SHUTDOWN_FINISHED);
    ASSERT_EQ(paramsOf(toService),
              (std::vector<uint32_t>{CParams::GLOBAL_STATE_SET_B, CParams::CORE_SYSTEM_SHUTDOWN_FINISHED}));
    EXPECT_EQ(toService[0].word(), GlobalStateB.getCurrentWord());
    EXPECT_EQ(toService[0].word() & SHUTDOWN_BIT, SHUTDOWN_BIT);
    EXPECT_EQ(toService[1].word(), 0u);
    EXPECT_EQ(toService[1].u32Client, 0u);
    EXPECT_EQ(m_Log.count(INFO, "ShutdownHandler sent CORE_SYSTEM_SHUTDOWN_FINISHED parameter to PAVO"), 1u);

    // The M8 pin 2 output is switched off.
    std::vector<std::pair<uint32_t, uint32_t>> aToDsp;
    for (const SSent& s : m_Dsp.takeAll())
        aToDsp.emplace_back(s.u32Id, s.low());
    EXPECT_EQ(aToDsp, (std::vector<std::pair<uint32_t, uint32_t>>{{CParams::M8_DIGI_IO_PIN2, 0}}));

    // The display got the state word before it was shut out; after that an
    // ordinary message no longer leaves, only a silent one does.
    const auto word = m_LocalDisplay.nextOf(CParams::GLOBAL_STATE_SET_B);
    ASSERT_TRUE(word.has_value());
    EXPECT_EQ(word->word() & SHUTDOWN_BIT, SHUTDOWN_BIT);
    EXPECT_FALSE(UICtrl()->localPair()->isSendingEnabled());
    EXPECT_FALSE(UICtrl()->remotePair()->isSendingEnabled());
    CStdMsg ordinary(CParams::INPUT_CONTROL_STATUS, MFCORE, 1u);
    UICtrl()->sendToAllClients(ordinary);
    CStdMsg silent(CParams::CORE_IS_STARTED, MFCORE, 0u);
    silent.setSilentSendFailure();
    UICtrl()->sendToAllClients(silent);
    const auto next = m_LocalDisplay.next();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->eParam, CParams::CORE_IS_STARTED);
}

TEST_F(CShutdownHandlerTest, ARepeatedRequestIsAnsweredAgainWithoutRepublishingTheWord)
{
    struct SStep
    {
        EThreadXID eFrom;
        std::vector<uint32_t> toService;
    };
    const SStep kaSteps[] = {
        {PAVOCORE, {CParams::GLOBAL_STATE_SET_B, CParams::CORE_SYSTEM_SHUTDOWN_FINISHED}},
        {SWTEST, {CParams::CORE_SYSTEM_SHUTDOWN_FINISHED}},
        {PAVOCORE, {CParams::CORE_SYSTEM_SHUTDOWN_FINISHED}},
    };
    for (const SStep& step : kaSteps)
    {
        SCOPED_TRACE(step.eFrom);
        CStdMsg request = messageFrom(step.eFrom, CParams::CORE_SYSTEM_SHUTDOWN_REQUEST, 0);
        ShutdownHandler.handleParam(request);
        EXPECT_EQ(paramsOf(until(m_SystemService, CParams::CORE_SYSTEM_SHUTDOWN_FINISHED)), step.toService);
        EXPECT_NE(GlobalStateB.getCurrentWord() & SHUTDOWN_BIT, 0u);
    }
}
}  // namespace
}  // namespace shutdown_handler_test
