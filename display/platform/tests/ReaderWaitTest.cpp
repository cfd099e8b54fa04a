// The waits of the display's input readers and of its idle main loop:
// what wakes them. Named for the ThreadSanitizer build, which runs them
// beside the reader threads they wait on.

#include "BoardSupport.h"
#include "FakeInputDevices.h"
#include "PollUntil.h"
#include "ShadowFrameBuffer.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace reader_wait_test
{
namespace
{
using displaytest::CFakeKeypad;
using displaytest::CFakeTouchPanel;

// The idle wait ends for what the readers hand the GUI, and only then: a
// key the reader reports or lets go of, a contact, and what was raised
// between the pass's look at the input and its wait. (A message in the
// queue: LoopTest, as the sanitizer cannot see the queue order the link's
// hand-over of its buffers relies on.)
TEST(ReaderWaitThreadSafety, TheIdleWaitEndsForAKeyOrAContactAndNothingElse)
{
    KitHarness kit;   // the touch events' clock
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
}  // namespace reader_wait_test
