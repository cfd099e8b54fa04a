// Keypad and touch panel in the slave form, through fake devices: the
// system display takes input only while it is alive and Frontis shows it
// (word 1 is 1), and its readers leave the devices alone while it is alive
// and not shown.
#include "FakeInputDevices.h"
#include "SlaveDisplay.h"
#include "PollUntil.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace slave_input_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::CFakeKeypad;
using displaytest::CFakeTouchPanel;
using displaytest::STouch;
using displaytest::touchEvents;

// The slave's main loop as far as the readers care: its keep-alive, once
// per pass.
class CAliveSlave
{
public:
    explicit CAliveSlave(SlaveInfo* pInfo) : m_pInfo(pInfo)
    {
        beat();
        m_Thread = std::thread([this] {
            while (!m_bStop)
            {
                if (m_bBeating)
                    beat();
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    ~CAliveSlave()
    {
        m_bStop = true;
        m_Thread.join();
        __atomic_store_n(&m_pInfo->KeepAlive, 0u, __ATOMIC_RELAXED);
        SlaveInfo_SetActive(m_pInfo, 0);
    }
    // A slave whose loop has not run for 3 s.
    void stall()
    {
        m_bBeating = false;
        __atomic_store_n(&m_pInfo->KeepAlive, static_cast<uint32_t>(SlaveInfo_MonotonicSeconds() - 3), __ATOMIC_RELAXED);
    }
    void resume()
    {
        beat();
        m_bBeating = true;
    }

private:
    // One word, as the readers load it: the beat runs on a thread of its own.
    void beat()
    {
        __atomic_store_n(&m_pInfo->KeepAlive, static_cast<uint32_t>(SlaveInfo_MonotonicSeconds()), __ATOMIC_RELAXED);
    }
    SlaveInfo* m_pInfo;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bBeating{true};
    std::thread m_Thread;
};

TEST(SlaveKeypadTest, ChordsAndSingleKeysReachTheGuiAsTabledWhileShown)
{
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    CAliveSlave slave(keypad.info());
    keypad.info()->Active = 1;
    displaytest::expectTheKeypadTable(keypad);
}

TEST(SlaveKeypadTest, NoKeyReachesTheGuiUnlessTheSlaveIsAliveAndShown)
{
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    SlaveInfo* pInfo = keypad.info();
    CAliveSlave slave(pInfo);

    // Not shown: the key stays in the device, for the master.
    SlaveInfo_SetActive(pInfo, 0);
    std::this_thread::sleep_for(30ms);   // the reader's turn to idle
    keypad.send(9, 1);
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(keypad.unread(), static_cast<int>(sizeof(input_event)));
    EXPECT_EQ(EwBspGetKey(), 0);
    // Shown: the reader takes it.
    SlaveInfo_SetActive(pInfo, 1);
    ASSERT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 9; }, 1s));
    EXPECT_EQ(keypad.unread(), 0);

    // Stalled while shown: the key held is no longer the GUI's.
    slave.stall();
    EXPECT_EQ(EwBspGetKey(), 0);
    slave.resume();
    EXPECT_EQ(EwBspGetKey(), 9);
    // Any word 1 other than 1 is not shown.
    SlaveInfo_SetActive(pInfo, 2);
    EXPECT_EQ(EwBspGetKey(), 0);
    SlaveInfo_SetActive(pInfo, 1);
    keypad.send(9, 0);
    ASSERT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 0; }, 1s));
}

TEST(SlaveKeypadTest, TheKeypadStartClearsAShutdownWordLeftSet)
{
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    keypad.info()->GlobalShutdown = 1;
    EwBspKeyPadInit();
    EXPECT_EQ(keypad.info()->GlobalShutdown, 0u);
    EXPECT_EQ(GetGlobalShutdownVal(), 0);
    SetGlobalShutdown();
    EXPECT_EQ(keypad.info()->GlobalShutdown, 1u);
    keypad.info()->GlobalShutdown = 0;
}

// The system display's GUI and panel are both 480 x 800: coordinates pass
// unscaled.
TEST(SlaveTouchTest, FingersAsTheGuiSeesThemWhileShown)
{
    const CFakeTouchPanel& panel = CFakeTouchPanel::instance(480, 800);
    SlaveInfo* pInfo = panel.info();
    CAliveSlave slave(pInfo);
    SlaveInfo_SetActive(pInfo, 1);
    EXPECT_TRUE(EwBspTouchSlaveAliveAndActive());
    KitHarness kit(1000);

    panel.contact(0, 10, 100, 200);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{100, 200, 0, 1}}));
    // Still: nothing after its down, however often the panel reports it.
    panel.contact(0, 10, 100, 200);
    EXPECT_TRUE(touchEvents().empty());
    EXPECT_TRUE(touchEvents().empty());
    panel.contact(0, 10, 103, 200);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{103, 200, 0, 2}}));

    // Both lifted, and one set down again 300 ms later 10 pixels from where
    // finger 1 left: finger 1, though finger 0 is the first free one.
    panel.contact(1, 11, 300, 400);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{300, 400, 1, 1}}));
    panel.contact(0, -1);
    panel.contact(1, -1);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{103, 200, 0, 3}, {300, 400, 1, 3}}));
    kit.Advance(300);
    panel.contact(0, 12, 310, 395);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{310, 395, 1, 1}}));
    panel.contact(0, -1);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{310, 395, 1, 3}}));

    // Outside the panel: nothing.
    kit.Advance(1000);
    for (auto [x, y] : {std::pair{0, 100}, std::pair{481, 100}, std::pair{100, 0}, std::pair{100, 801}})
    {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        panel.contact(2, 20, x, y);
        EXPECT_TRUE(touchEvents().empty());
        panel.contact(2, -1);
        EXPECT_TRUE(touchEvents().empty());
    }
    // The edges themselves are on it.
    panel.contact(2, 21, 480, 800);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{480, 800, 0, 1}}));
    panel.contact(2, -1);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{480, 800, 0, 3}}));
}

TEST(SlaveTouchTest, NoTouchReachesTheGuiUnlessTheSlaveIsAliveAndShown)
{
    const CFakeTouchPanel& panel = CFakeTouchPanel::instance(480, 800);
    SlaveInfo* pInfo = panel.info();
    CAliveSlave slave(pInfo);
    KitHarness kit(1000);

    // Not shown: no events, and the reader leaves the panel to the master.
    SlaveInfo_SetActive(pInfo, 0);
    EXPECT_FALSE(EwBspTouchSlaveAliveAndActive());
    panel.contact(0, 30, 50, 60);
    EXPECT_TRUE(touchEvents().empty());
    SlaveInfo_SetActive(pInfo, 1);
    // The reader wakes on the flag and takes the contact the panel holds.
    std::vector<STouch> shown;
    EXPECT_TRUE(zeltest::pollUntil([&] { return !(shown = touchEvents()).empty(); }));
    EXPECT_EQ(shown, (std::vector<STouch>{{50, 60, 0, 1}}));

    // Stalled: nothing, whatever the panel says.
    slave.stall();
    EXPECT_FALSE(EwBspTouchSlaveAliveAndActive());
    panel.contact(0, 30, 70, 60);
    EXPECT_TRUE(touchEvents().empty());
    slave.resume();
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{70, 60, 0, 2}}));
    panel.contact(0, -1);
    EXPECT_EQ(touchEvents(), (std::vector<STouch>{{70, 60, 0, 3}}));
}
}  // namespace
}  // namespace slave_input_test
