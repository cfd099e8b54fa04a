// Pavo's main loop in process, on a test clock, with fake input devices:
// keys reach its root only while Frontis shows it, with the display
// programs' key repeat; idle passes sleep until the next timer; the shared
// shutdown word ends the loop.
#include "Device/DeviceBuild.h"
#include "FakeInputDevices.h"
#include "Pavo.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace pavo_loop_test
{

static_assert(kSystemDisplayBuild, "Pavo links the display units' system display build");

namespace
{
using namespace std::chrono_literals;
using displaytest::CFakeKeypad;
using displaytest::CFakeTouchPanel;

// Records the keys it is driven with, at the test clock's time.
class CRecordingRoot : public CoreRoot
{
    KIT_CLASS(CRecordingRoot, CoreRoot, "Test::PavoRecordingRoot")
public:
    bool DriveKeyboardHitting(int32_t iCode, char16_t, bool bDown) override
    {
        aKeys.push_back({iCode, bDown, s_u64Now});
        return true;
    }
    bool DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos) override
    {
        aTouches.push_back({bDown ? "down" : "up", iFinger, pos.X, pos.Y});
        return true;
    }
    bool DriveMultiTouchMovement(int32_t iFinger, KitPoint pos) override
    {
        aTouches.push_back({"move", iFinger, pos.X, pos.Y});
        return true;
    }
    struct STouch
    {
        std::string strWhat;
        int32_t iFinger, iX, iY;
        bool operator==(const STouch&) const = default;
    };
    std::vector<STouch> aTouches;
    struct SKey
    {
        int32_t iCode;
        bool bDown;
        uint64_t u64At;
        bool operator==(const SKey&) const = default;
    };
    std::vector<SKey> aKeys;
    static inline uint64_t s_u64Now = 0;
};

std::vector<int32_t> g_aiSleeps;

class PavoLoopTest : public ::testing::Test
{
protected:
    PavoLoopTest()
        : m_Keypad(CFakeKeypad::instance()), m_pInfo(m_Keypad.info()), m_pGateInfo(CFakeTouchPanel::instance(480, 800).info())
    {
        PavoSetClock([] { return CRecordingRoot::s_u64Now; });
        PavoSetSleep([](int32_t iMs) { g_aiSleeps.push_back(iMs); });
        m_Root = KitNew<CRecordingRoot>();
        RootObject = m_Root;
        CRecordingRoot::s_u64Now = 100000;
        show(true);
    }
    ~PavoLoopTest() override
    {
        m_Keypad.send(1, 0);
        for (SlaveInfo* p : {m_pInfo, m_pGateInfo})
        {
            SlaveInfo_SetActive(p, 0);
            p->KeepAlive = 0;
        }
        RootObject = nullptr;
        PavoSetClock(nullptr);
        PavoSetSleep(nullptr);
    }
    // Frontis shows the system display (word 1) or takes the screen back.
    void show(bool bShown)
    {
        beat();
        for (SlaveInfo* p : {m_pInfo, m_pGateInfo})
            SlaveInfo_SetActive(p, bShown ? 1 : 0);
        std::this_thread::sleep_for(30ms);   // the reader's turn
    }
    // Passes every 10 ms of the test clock for the time given.
    void run(uint64_t u64Ms)
    {
        for (uint64_t t = 0; t < u64Ms; t += 10)
        {
            beat();
            EXPECT_EQ(EwProcess(), 1);
            CRecordingRoot::s_u64Now += 10;
        }
    }
    // The loop has no shared frame of its own here: the test keeps the
    // system display alive for the readers.
    void beat()
    {
        for (SlaveInfo* p : {m_pInfo, m_pGateInfo})
            p->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    }
    void waitForKey(uint8_t u8Key)
    {
        beat();
        for (int i = 0; i < 100 && EwBspGetKey() != u8Key; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_EQ(EwBspGetKey(), u8Key);
    }

    KitHarness m_Kit;
    const CFakeKeypad& m_Keypad;
    SlaveInfo* m_pInfo;
    // The touch reader's control block, the one the loop's input gate
    // reads; each fake device lives under a root of its own.
    SlaveInfo* m_pGateInfo;
    KitRef<CRecordingRoot> m_Root;
};

using K = CRecordingRoot::SKey;

TEST_F(PavoLoopTest, AHeldKeyRepeatsEvery750MsAndASecondKeyKeepsTheFirstKeysRhythm)
{
    m_Keypad.send(9, 1);
    waitForKey(9);
    run(1600);
    m_Keypad.send(9, 0);
    waitForKey(0);
    run(10);
    EXPECT_EQ(m_Root->aKeys, (std::vector<K>{{9, true, 100000}, {9, true, 100750}, {9, true, 101500}, {9, false, 101600}}));

    m_Root->aKeys.clear();
    m_Keypad.send(9, 1);
    waitForKey(9);
    run(500);
    m_Keypad.send(8, 1);
    waitForKey(8);
    run(300);
    m_Keypad.send(8, 0);
    waitForKey(0);
    run(10);
    ASSERT_FALSE(m_Root->aKeys.empty());
    const uint64_t t0 = m_Root->aKeys.front().u64At;
    EXPECT_EQ(m_Root->aKeys,
              (std::vector<K>{{9, true, t0}, {9, false, t0 + 500}, {8, true, t0 + 500}, {8, true, t0 + 750}, {8, false, t0 + 800}}));
}

TEST_F(PavoLoopTest, AKeyHeldWhileFrontisTakesTheScreenBackIsReleasedInTheFirstShownPass)
{
    m_Keypad.send(9, 1);
    waitForKey(9);
    run(10);
    ASSERT_EQ(m_Root->aKeys, (std::vector<K>{{9, true, 100000}}));

    // Not shown: no key is handed over, however long the key is held, and
    // the release waits in the device for the reader.
    show(false);
    m_Keypad.send(9, 0);
    run(1600);
    EXPECT_EQ(m_Root->aKeys.size(), 1u);

    show(true);
    waitForKey(0);
    run(10);
    EXPECT_EQ(m_Root->aKeys, (std::vector<K>{{9, true, 100000}, {9, false, 101610}}));
}

TEST_F(PavoLoopTest, TouchesDriveTheRootWhileShown)
{
    using T = CRecordingRoot::STouch;
    const CFakeTouchPanel& panel = CFakeTouchPanel::instance(480, 800);
    panel.contact(0, 30, 100, 200);
    run(10);
    panel.contact(0, 30, 110, 200);
    run(10);
    panel.contact(0, -1);
    run(10);
    EXPECT_EQ(m_Root->aTouches, (std::vector<T>{{"down", 0, 100, 200}, {"move", 0, 110, 200}, {"up", 0, 110, 200}}));
}

// Fires nothing; it only makes a timer due.
class CIdleTimerOwner : public KitObject
{
    KIT_CLASS(CIdleTimerOwner, KitObject, "Test::PavoIdleTimerOwner")
public:
    void Fire(KitObject*) {}
};

TEST_F(PavoLoopTest, AnIdlePassSleepsUntilTheNextTimerAtMostItsLongestWait)
{
    g_aiSleeps.clear();
    EXPECT_EQ(EwProcess(), 1);
    EXPECT_EQ(g_aiSleeps, (std::vector<int32_t>{kDisplayLoopIdleWaitMaxMs}));

    const KitRef<CIdleTimerOwner> owner = KitNew<CIdleTimerOwner>();
    const KitRef<CoreTimer> timer = KitNew<CoreTimer>();
    timer->OnTrigger = KitSlot(owner.get(), &CIdleTimerOwner::Fire);
    timer->OnSetPeriod(3);
    timer->OnSetEnabled(true);
    g_aiSleeps.clear();
    EXPECT_EQ(EwProcess(), 1);
    EXPECT_EQ(g_aiSleeps, (std::vector<int32_t>{3}));
}

TEST_F(PavoLoopTest, TheSharedShutdownWordEndsTheNextPass)
{
    run(10);
    m_pInfo->GlobalShutdown = 1;
    EXPECT_EQ(EwProcess(), -69);
    m_pInfo->GlobalShutdown = 0;
}
}  // namespace
}  // namespace pavo_loop_test
