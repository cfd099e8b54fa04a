// Keypad chords and touch fingers through fake devices, the main loop's
// keys and sleeps on a test clock, and the slave view's shared words.
#include "BoardSupport.h"
#include "DeviceDriver.h"
#include "FakeInputDevices.h"
#include "Frontis.h"
#include "ShadowFrameBuffer.h"
#include "PollUntil.h"
#include "RawPeer.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/input.h>
#include <mqueue.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace board_support_test
{
namespace
{
using namespace std::chrono_literals;

using displaytest::CFakeKeypad;
using displaytest::CFakeTouchPanel;
using SEvent = displaytest::STouch;
using displaytest::touchEvents;

TEST(KeypadTest, ChordsAndSingleKeysReachTheGuiAsTabled)
{
    displaytest::expectTheKeypadTable(CFakeKeypad::instance());
}

TEST(KeypadTest, ALiveActiveSlaveOwnsTheKeys)
{
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    SlaveInfo* pInfo = keypad.info();
    ASSERT_NE(pInfo, nullptr);
    keypad.send(9, 1);
    // Read once no second key came within the chord window.
    ASSERT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 9; }));
    SlaveInfo_SetActive(pInfo, 1);
    pInfo->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds() - 2);
    EXPECT_EQ(EwBspGetKey(), 0);
    pInfo->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds() - 3);
    // The thread stops backing off (it looks every 10 ms) and must not lose
    // the key held meanwhile.
    EXPECT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 9; }));
    // Alive again but no longer active: the keys stay here.
    pInfo->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    SlaveInfo_SetActive(pInfo, 0);
    EXPECT_EQ(EwBspGetKey(), 9);
    SlaveInfo_SetActive(pInfo, 0);
    pInfo->KeepAlive = 0;
    keypad.send(9, 0);
    // The release is read before the next test looks at the keys.
    EXPECT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 0; }));
}

TEST(ControlBlockTest, IsNeverShorterThanItsWordsNorShrunk)
{
    zeltest::CTempRoot root;
    SlaveInfo* pInfo = ShadowFrameBuffer_MapControlBlock();
    ASSERT_NE(pInfo, nullptr);
    pInfo->GlobalShutdown = 1;   // no SIGBUS: the object has its 56 bytes
    const std::string strShm = "/dev/shm/" + Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).substr(1);
    struct stat st{};
    ASSERT_EQ(::stat(strShm.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 56);
    ::truncate(strShm.c_str(), 4096);
    SlaveInfo* pAgain = ShadowFrameBuffer_MapControlBlock();
    ASSERT_EQ(::stat(strShm.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 4096);
    EXPECT_EQ(pAgain->GlobalShutdown, 1u);
    ::munmap(pInfo, sizeof(SlaveInfo));
    ::munmap(pAgain, sizeof(SlaveInfo));
    ::shm_unlink(Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName).c_str());
}

// The two display programs map the object at once at their start, one the
// control block, the other the whole frame: the smaller map must never cut
// the object below the larger one, whose pixels would then end the other
// program with SIGBUS.
TEST(ControlBlockTest, TwoProgramsMappingAtOnceLeaveTheLargerSize)
{
    zeltest::CTempRoot root;
    const std::string strName = Qor_Engine::RuntimeEnv::ipcName(kShadowFrameBufferName);
    constexpr size_t kFrame = 1u << 20;
    for (int iRound = 0; iRound < 200; ++iRound)
    {
        SCOPED_TRACE(iRound);
        ::shm_unlink(strName.c_str());
        std::atomic<int> ready{0};
        auto mapAtOnce = [&](size_t uSize) {
            ready.fetch_add(1);
            while (ready.load() < 2)
            {
            }
            return ShadowFrameBuffer_Map(uSize);
        };
        void* pFrame = nullptr;
        std::thread frame([&] { pFrame = mapAtOnce(kFrame); });
        void* pBlock = mapAtOnce(sizeof(SlaveInfo));
        frame.join();
        ASSERT_NE(pFrame, nullptr);
        ASSERT_NE(pBlock, nullptr);
        struct stat st{};
        ASSERT_EQ(::stat(("/dev/shm/" + strName.substr(1)).c_str(), &st), 0);
        EXPECT_EQ(st.st_size, static_cast<off_t>(kFrame));
        ::munmap(pFrame, kFrame);
        ::munmap(pBlock, sizeof(SlaveInfo));
        if (HasFailure())
            break;
    }
    ::shm_unlink(strName.c_str());
}

TEST(TouchTest, AQuickSecondTouchKeepsItsFingerAFarOneTakesTheFirstFree)
{
    // A panel of 960 x 1600 raw points under the 480 x 800 GUI.
    const CFakeTouchPanel& panel = CFakeTouchPanel::instance(960, 1600);
    SlaveInfo* pInfo = panel.info();
    ASSERT_NE(pInfo, nullptr);
    KitHarness kit(1000);
    panel.contact(0, 10, 200, 200);   // finger 0
    panel.contact(1, 11, 400, 400);   // finger 1
    panel.contact(2, 12, 600, 600);   // finger 2
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{100, 100, 0, 1}, {200, 200, 1, 1}, {300, 300, 2, 1}}));
    panel.contact(2, -1);
    panel.contact(1, -1);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{200, 200, 1, 3}, {300, 300, 2, 3}}));

    // Down again 400 ms later, 7 GUI pixels from where finger 2 left: finger 2,
    // although finger 1 is the first free one.
    kit.Advance(400);
    panel.contact(1, 13, 614, 610);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{307, 305, 2, 1}}));
    panel.contact(1, 13, 620, 610);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{310, 305, 2, 2}}));
    EXPECT_TRUE(touchEvents().empty());   // unchanged: nothing
    panel.contact(1, -1);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{310, 305, 2, 3}}));

    // 20 pixels away: the first free record.
    kit.Advance(100);
    panel.contact(1, 14, 660, 610);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{330, 305, 1, 1}}));
    panel.contact(1, -1);
    touchEvents();
    // Too late for the same finger: 600 ms after finger 2 left.
    kit.Advance(600);
    panel.contact(1, 15, 620, 610);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{310, 305, 1, 1}}));
    panel.contact(1, -1);
    touchEvents();

    // Outside the panel's raw area: no event; the finger held meanwhile stays.
    panel.contact(1, 16, 0, 500);
    panel.contact(2, 17, 961, 500);
    panel.contact(3, 18, 500, 1601);
    EXPECT_TRUE(touchEvents().empty());
    panel.contact(0, -1);
    panel.contact(1, -1);
    panel.contact(2, -1);
    panel.contact(3, -1);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{100, 100, 0, 3}}));

    // A live, active system display owns the panel: nothing reaches this
    // GUI. Deactivated, the contact it held back arrives.
    pInfo->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    SlaveInfo_SetActive(pInfo, 1);
    panel.contact(0, 20, 400, 600);
    EXPECT_TRUE(touchEvents().empty());
    SlaveInfo_SetActive(pInfo, 0);
    std::vector<SEvent> aHeldBack;
    EXPECT_TRUE(zeltest::pollUntil([&] {
        for (const SEvent& e : touchEvents())
            aHeldBack.push_back(e);
        return !aHeldBack.empty();
    }));
    EXPECT_EQ(aHeldBack, (std::vector<SEvent>{{200, 300, 0, 1}}));
    panel.contact(0, -1);
    EXPECT_EQ(touchEvents(), (std::vector<SEvent>{{200, 300, 0, 3}}));
    pInfo->KeepAlive = 0;

    // A tap whose lift reaches the reader before the GUI reads again still
    // arrives whole: its press, then its release.
    kit.Advance(1000);
    panel.tap(0, 21, 100, 100);
    std::vector<SEvent> aTap;
    EXPECT_TRUE(zeltest::pollUntil([&] {
        for (const SEvent& e : touchEvents())
            aTap.push_back(e);
        return aTap.size() >= 2;
    }));
    EXPECT_EQ(aTap, (std::vector<SEvent>{{50, 50, 0, 1}, {50, 50, 0, 3}}));
}

// Everything the GUI has until it has had the count asked for.
std::vector<SEvent> touchEventsUpTo(size_t uCount)
{
    std::vector<SEvent> aEvents;
    zeltest::pollUntil([&] {
        for (const SEvent& e : touchEvents())
            aEvents.push_back(e);
        return aEvents.size() >= uCount;
    });
    return aEvents;
}

TEST(TouchTest, EveryLiftReachesTheGuiBeforeTheNextPress)
{
    const CFakeTouchPanel& panel = CFakeTouchPanel::instance(960, 1600);
    SlaveInfo* pInfo = panel.info();
    ASSERT_NE(pInfo, nullptr);
    KitHarness kit(1000);
    kit.Advance(5000);   // past the quick-touch time of every finger so far

    // Two taps right after each other under one tracking id, the second
    // on another key: two taps, not one finger dragged from the first key
    // to the second.
    panel.tap(0, 30, 100, 100);
    panel.tap(0, 30, 600, 600);
    EXPECT_EQ(touchEventsUpTo(4), (std::vector<SEvent>{{50, 50, 0, 1}, {50, 50, 0, 3}, {300, 300, 0, 1}, {300, 300, 0, 3}}));

    // A finger of a higher number lifted and a new one came down on a lower
    // number while the system display held the panel: the release first.
    kit.Advance(1000);
    panel.contact(0, 31, 200, 200);   // finger 0
    panel.contact(1, 32, 400, 400);   // finger 1
    panel.contact(0, -1);
    EXPECT_EQ(touchEventsUpTo(3), (std::vector<SEvent>{{100, 100, 0, 1}, {200, 200, 1, 1}, {100, 100, 0, 3}}));
    kit.Advance(1000);
    pInfo->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    SlaveInfo_SetActive(pInfo, 1);
    panel.contact(1, -1);
    panel.contact(1, 33, 800, 800);
    SlaveInfo_SetActive(pInfo, 0);
    EXPECT_EQ(touchEventsUpTo(2), (std::vector<SEvent>{{200, 200, 1, 3}, {400, 400, 0, 1}}));
    pInfo->KeepAlive = 0;
    panel.contact(1, -1);
    EXPECT_EQ(touchEventsUpTo(1), (std::vector<SEvent>{{400, 400, 0, 3}}));
}

// The loop's keys on a test clock, through a root that records what it is
// driven with.
class CRecordingRoot : public CoreRoot
{
    KIT_CLASS(CRecordingRoot, CoreRoot, "Test::RecordingRoot")
public:
    bool DriveKeyboardHitting(int32_t iCode, char16_t, bool bDown) override
    {
        aKeys.push_back({iCode, bDown, s_u64Now});
        return true;
    }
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

class LoopTest : public ::testing::Test
{
protected:
    LoopTest()
    {
        CFakeKeypad::instance();
        FrontisSetClock([] { return CRecordingRoot::s_u64Now; });
        FrontisSetSleep([](int32_t iMs) { g_aiSleeps.push_back(iMs); });
        m_Root = KitNew<CRecordingRoot>();
        RootObject = m_Root;
    }
    ~LoopTest() override
    {
        RootObject = nullptr;
        FrontisSetClock(nullptr);
        FrontisSetSleep(nullptr);
    }
    // Passes every 10 ms of the test clock for the time given.
    void run(uint64_t u64Ms)
    {
        for (uint64_t t = 0; t < u64Ms; t += 10)
        {
            EXPECT_EQ(EwProcess(), 1);
            CRecordingRoot::s_u64Now += 10;
        }
    }
    static void waitForKey(uint8_t u8Key)
    {
        for (int i = 0; i < 100 && EwBspGetKey() != u8Key; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_EQ(EwBspGetKey(), u8Key);
    }

    KitHarness m_Kit;
    KitRef<CRecordingRoot> m_Root;
};

TEST_F(LoopTest, AHeldKeyRepeatsEvery750MsAndAChangedKeyIsReleasedFirst)
{
    using K = CRecordingRoot::SKey;
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    CRecordingRoot::s_u64Now = 100000;
    keypad.send(9, 1);
    waitForKey(9);
    run(2000);
    keypad.send(9, 0);
    waitForKey(0);
    run(10);
    EXPECT_EQ(m_Root->aKeys, (std::vector<K>{{9, true, 100000}, {9, true, 100750}, {9, true, 101500}, {9, false, 102000}}));

    // From one held key to another without a release between: release, then
    // press; the repeat keeps the old key's time.
    m_Root->aKeys.clear();
    keypad.send(9, 1);
    waitForKey(9);
    run(500);
    keypad.send(8, 1);   // a second single press replaces the reported key
    waitForKey(8);
    run(300);
    keypad.send(8, 0);
    waitForKey(0);
    run(10);
    const uint64_t t0 = m_Root->aKeys.front().u64At;
    EXPECT_EQ(m_Root->aKeys, (std::vector<K>{{9, true, t0}, {9, false, t0 + 500}, {8, true, t0 + 500}, {8, true, t0 + 750}, {8, false, t0 + 800}}));
}

// Fires nothing; it only makes a timer due.
class CIdleTimerOwner : public KitObject
{
    KIT_CLASS(CIdleTimerOwner, KitObject, "Test::IdleTimerOwner")
public:
    void Fire(KitObject*) {}
};

TEST_F(LoopTest, AnIdlePassSleepsUntilTheNextTimerAtMostItsLongestWait)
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

    // Due now: the pass fires it and does not sleep.
    m_Kit.Advance(3);
    g_aiSleeps.clear();
    EXPECT_EQ(EwProcess(), 1);
    EXPECT_TRUE(g_aiSleeps.empty());
}
// An idle pass sleeps until the first of: the next timer, the held key's
// next repeat, the longest wait. The repeat's clock is 32 bits wide, as the
// key handling reads it, so a press just before the wrap repeats on time.
TEST_F(LoopTest, AnIdlePassWakesForTheHeldKeysRepeat)
{
    struct SCase
    {
        const char* pszName;
        uint8_t u8Held;
        uint64_t u64PressedAt;
        uint64_t u64Now;
        int32_t iTimerMs;   // 0: none
        int32_t iWait;
    };
    constexpr uint64_t kWrap = uint64_t{1} << 32;
    const SCase aCases[] = {
        {"no key, no timer", 0, 0, 5000, 0, kDisplayLoopIdleWaitMaxMs},
        {"a key just pressed", 9, 5000, 5010, 0, kDisplayLoopIdleWaitMaxMs},
        {"50 ms before the repeat", 9, 5000, 5700, 0, 50},
        {"1 ms before the repeat", 9, 5000, 5749, 0, 1},
        {"the repeat due", 9, 5000, 5750, 0, 0},
        {"the repeat overdue", 9, 5000, 9000, 0, 0},
        {"a timer before the repeat", 9, 5000, 5700, 3, 3},
        {"pressed before the clock's wrap, 200 ms before the repeat", 9, kWrap - 50, kWrap + 500, 0, 200},
        {"pressed before the clock's wrap, 20 ms before the repeat", 9, kWrap - 50, kWrap + 680, 0, 20},
    };
    const KitRef<CIdleTimerOwner> owner = KitNew<CIdleTimerOwner>();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const KitRef<CoreTimer> timer = KitNew<CoreTimer>();
        timer->OnTrigger = KitSlot(owner.get(), &CIdleTimerOwner::Fire);
        timer->OnSetPeriod(c.iTimerMs);
        timer->OnSetEnabled(c.iTimerMs > 0);
        SDisplayLoopKeys keys;
        keys.Previous = c.u8Held;
        keys.PressTime = c.u64PressedAt;
        EXPECT_EQ(DisplayLoop_IdleWaitMs(keys, c.u64Now), c.iWait);
        timer->OnSetEnabled(false);
    }
}

// A message the link queues ends the idle wait; an empty queue does not.
TEST_F(LoopTest, TheIdleWaitEndsForAMessageInTheQueue)
{
    constexpr int32_t kNever = 20000;
    zeltest::CTempRoot root;
    const int iQueue = DeviceDriver_Initialize();
    ASSERT_GE(iQueue, 0);
    EwBspWakeClear();
    EXPECT_FALSE(EwBspWaitForWork(iQueue, 20)) << "an empty queue: the wait times out";
    zeltest::CRawPeer measurementSide(Qor_Engine::RuntimeEnv::pathForCreate(Qor_Engine::SocketPath::FromLocalUiToMFCore));
    const uint32_t au32Message[4] = {0, 0, 300, 1};
    const std::vector<uint8_t> datagram(reinterpret_cast<const uint8_t*>(au32Message),
                                        reinterpret_cast<const uint8_t*>(au32Message) + sizeof(au32Message));
    ASSERT_TRUE(measurementSide.sendTo(Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToLocalUi), datagram));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(EwBspWaitForWork(iQueue, kNever));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kNever / 2));
    DeviceDriver_ApplyOneMessage(iQueue);
    DeviceDriver_Deinitialize();
}

// At start-up hundreds of answers wait in the queue, one per pass: a pass
// that applied one goes straight on to the next.
TEST_F(LoopTest, APassThatAppliedAMessageDoesNotSleep)
{
    zeltest::CTempRoot root;
    const int iQueue = DeviceDriver_Initialize();
    ASSERT_GE(iQueue, 0);
    FrontisSetQueue(iQueue);
    zeltest::CRawPeer measurementSide(Qor_Engine::RuntimeEnv::pathForCreate(Qor_Engine::SocketPath::FromLocalUiToMFCore));
    const uint32_t au32Message[4] = {0, 0, 300, 1};   // a value for nobody: taken and dropped
    const std::vector<uint8_t> datagram(reinterpret_cast<const uint8_t*>(au32Message),
                                        reinterpret_cast<const uint8_t*>(au32Message) + sizeof(au32Message));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(measurementSide.sendTo(Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToLocalUi), datagram));
    ASSERT_TRUE(zeltest::pollUntil([&] {
        mq_attr attr{};
        return ::mq_getattr(iQueue, &attr) == 0 && attr.mq_curmsgs == 2;
    }));
    g_aiSleeps.clear();
    EXPECT_EQ(EwProcess(), 1);
    EXPECT_EQ(EwProcess(), 1);
    EXPECT_TRUE(g_aiSleeps.empty());
    EXPECT_EQ(EwProcess(), 1);   // the queue is empty: an idle pass again
    EXPECT_EQ(g_aiSleeps, (std::vector<int32_t>{kDisplayLoopIdleWaitMaxMs}));
    FrontisSetQueue(-1);
    DeviceDriver_Deinitialize();
}
}  // namespace
}  // namespace board_support_test
