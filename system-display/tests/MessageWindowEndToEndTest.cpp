// A message of the measurement program as a user meets it: the system
// started without a storage medium, the start key refused by ZelNonTA with
// its window "No storage device found." in Frontis over the darkened
// screen, and the Enter key answering it until ZelNonTA closes it. ZelNonTA
// drops, with a log line, an answer that carries another instance than its
// window's.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "DisplayProgramsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace message_window_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

int brightness(const KitPngImage& image, int32_t x, int32_t y)
{
    const uint8_t* p = image.At(x, y);
    return p[0] + p[1] + p[2];
}

class MessageWindowEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    // The window is up: the screen around it dark, its panel light. The
    // probes outside the panel lie in the screen's own area, between the
    // menu bar and the control bar, which are dark in any case.
    bool windowShown(const KitPngImage& frame, int iLightBefore)
    {
        return brightness(frame, 20, 180) < iLightBefore / 2 && brightness(frame, 20, 680) < iLightBefore / 2 &&
               brightness(frame, 240, 400) > iLightBefore / 2 && brightness(frame, 60, 400) > iLightBefore / 2;
    }
};

TEST_F(MessageWindowEndToEndTest, AStartWithoutStorageIsRefusedWithAWindowThatEnterAnswers)
{
    // No medium: the simulated card the fixture lays out is taken away.
    std::filesystem::remove(m_Root / "/sim/storage/devices");
    if (!startPrograms({.bPavo = true}))
        return;
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
    // The level meter back, whose bar reads "READY" without a medium too.
    KitPngImage before;
    ASSERT_TRUE(waitForReady(before));
    const int iLight = brightness(before, 20, 180);
    ASSERT_GT(iLight, 300) << "a light screen, so that the shadow shows";

    ASSERT_TRUE(input({"key", "50", "tap"}));
    KitPngImage frame;
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, frame) && windowShown(frame, iLight); }, 10s))
        << logs();
    // The panel spans the width between the margins and no more.
    EXPECT_GT(brightness(frame, 45, 400), iLight / 2);
    EXPECT_LT(brightness(frame, 35, 400), iLight / 2);
    EXPECT_GT(brightness(frame, 435, 400), iLight / 2);
    EXPECT_LT(brightness(frame, 445, 400), iLight / 2);
    const auto shown = Clock::now();
    EXPECT_NE(zeltest::logOf(m_pMeasurement).find("refused to start measurement: no storage available"),
              std::string::npos)
        << logs();

    // Enter presses OK: the measurement program takes the answer for its
    // instance and closes the window, well before it would close it itself
    // (after 10 s).
    ASSERT_TRUE(input({"key", "149", "tap"}));
    EXPECT_TRUE(waitFor(
        [&] { return snapshot(EFrame::Frontis, frame) && brightness(frame, 20, 180) > iLight / 2; },
        8s - (Clock::now() - shown)))
        << logs();
    EXPECT_EQ(zeltest::logOf(m_pMeasurement).find("confirm of popup instance"), std::string::npos) << logs();
}
}  // namespace
#endif
}  // namespace message_window_end_to_end_test
