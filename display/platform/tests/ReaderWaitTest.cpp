// The waits of the display's input readers and of its idle main loop:
// what wakes them. Named for the ThreadSanitizer build, which runs them
// beside the reader threads they wait on.

#include "BoardSupport.h"
#include "DeviceDriver.h"
#include "FakeInputDevices.h"
#include "PollUntil.h"
#include "RawPeer.h"
#include "ShadowFrameBuffer.h"
#include "TempRoot.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace
{
using displaytest::CFakeKeypad;
using displaytest::CFakeTouchPanel;

// The idle wait ends for every kind of work there is, and only then: a key
// the reader reports or lets go of, a contact, a message in the queue, and
// what was raised between the pass's look at the input and its wait.
TEST(ReaderWaitThreadSafety, TheIdleWaitEndsForAKeyAContactAMessageAndNothingElse)
{
    // Long enough that a wake-up that never comes fails the test, not the
    // run; each wait below returns as soon as its cause has come.
    constexpr int32_t kNever = 20000;
    const auto waited = [](int iQueue) {
        const auto start = std::chrono::steady_clock::now();
        const bool bWoken = EwBspWaitForWork(iQueue, kNever);
        return bWoken && std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kNever / 2);
    };
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    keypad.settle();

    EwBspWakeClear();
    EXPECT_FALSE(EwBspWaitForWork(-1, 20)) << "nothing raised: the wait times out";

    EwBspWakeClear();
    keypad.send(9, 1);
    EXPECT_TRUE(waited(-1));
    EXPECT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 9; }));
    EwBspWakeClear();
    keypad.send(9, 0);
    EXPECT_TRUE(waited(-1));
    EXPECT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 0; }));

    const CFakeTouchPanel& panel = CFakeTouchPanel::instance(960, 1600);
    EwBspWakeClear();
    panel.contact(0, 40, 100, 100);
    EXPECT_TRUE(waited(-1));
    EwBspTouchGetEvents(nullptr);   // the GUI's read, which the lift waits for
    EwBspWakeClear();
    panel.contact(0, -1);
    EXPECT_TRUE(waited(-1));
    EwBspTouchGetEvents(nullptr);

    // Raised after the clear and before the wait: not lost.
    EwBspWakeClear();
    EwBspWakeGui();
    EXPECT_TRUE(waited(-1));

    KitHarness kit;   // the link's device object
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
    EXPECT_TRUE(waited(iQueue));
    DeviceDriver_ApplyOneMessage(iQueue);
    DeviceDriver_Deinitialize();
}

// A reader that left the keys to the system display reads what came
// meanwhile once the master takes the input back.
TEST(ReaderWaitThreadSafety, AnIdleReaderReadsTheKeyWhenTheInputComesBack)
{
    const CFakeKeypad& keypad = CFakeKeypad::instance();
    SlaveInfo* pInfo = keypad.info();
    ASSERT_NE(pInfo, nullptr);
    keypad.settle();
    pInfo->KeepAlive = static_cast<uint32_t>(SlaveInfo_MonotonicSeconds());
    SlaveInfo_SetActive(pInfo, 1);
    keypad.send(9, 1);
    EXPECT_EQ(EwBspGetKey(), 0);
    SlaveInfo_SetActive(pInfo, 0);
    EXPECT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 9; }));
    pInfo->KeepAlive = 0;
    keypad.send(9, 0);
    EXPECT_TRUE(zeltest::pollUntil([] { return EwBspGetKey() == 0; }));
}

}  // namespace
