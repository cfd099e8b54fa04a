// The switch to reverberation time as a remote user makes it, on the whole
// system: ZelNonTA, PavoCore, Kolt, Frontis and Pavo as processes, onboarding
// reported completed. "MEASure:FUNCtion RT" on Kolt's control API makes
// the measurement program ask for the live screen; Frontis then shows new
// content above the reverberation bar: its pause button, and its own
// background where the level meter's bar may show its marker button; a run
// started with the start key changes the run state the bar shows. Built where the service programs
// are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "MeasurementFunctionFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

constexpr int32_t kBarTop = 710;
constexpr int32_t kStripBottom = displaytest::MeasurementFunctionFixture::kStripBottom;

bool samePixel(const KitPngImage& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return std::memcmp(image.At(x1, y1), image.At(x2, y2), 3) == 0;
}

// The bar's band holds one colour at its corners, and the place where the
// level meter's bar has its marker button reads it too.
bool showsTheBarWithoutMarkerButton(const KitPngImage& frame)
{
    const int32_t x0 = 2, y0 = kBarTop + 2;   // the bar's own background
    for (auto [x, y] : {std::pair{477, kBarTop + 2}, std::pair{2, 797}, std::pair{477, 797}, std::pair{370, kBarTop + 45},
                        std::pair{345, kBarTop + 20}, std::pair{395, kBarTop + 70}})
        if (!samePixel(frame, x0, y0, x, y))
            return false;
    // The pause button the reverberation bar keeps of the level meter's.
    bool bPause = false;
    for (int32_t y = kBarTop + 15; y < kBarTop + 75 && !bPause; ++y)
        for (int32_t x = 400; x < 460 && !bPause; ++x)
            bPause = !samePixel(frame, x0, y0, x, y);
    if (!bPause)
        return false;
    // Not the content's colour: a band of its own.
    return !samePixel(frame, x0, y0, x0, kBarTop - 5) || !samePixel(frame, 240, y0, 240, kBarTop - 5);
}

bool sameContent(const KitPngImage& a, const KitPngImage& b)
{
    for (int32_t y = kStripBottom; y < kBarTop; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

// The bar's run-state text.
bool sameRunState(const KitPngImage& a, const KitPngImage& b)
{
    for (int32_t y = kBarTop + 10; y < kBarTop + 50; ++y)
        for (int32_t x = 44; x < 179; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

class ReverberationEndToEndTest : public displaytest::MeasurementFunctionFixture
{
};

TEST_F(ReverberationEndToEndTest, TheControlApiSwitchesTheDisplayToTheReverberationScreenAndBar)
{
    // The level meter's frame, settled: two snapshots agree.
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop) || !switchFunction("RT"))
        return;

    KitPngImage reverberation;
    EXPECT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, reverberation) && !sameContent(levelMeter, reverberation) &&
                   showsTheBarWithoutMarkerButton(reverberation);
        },
        20s))
        << logs();

    // A run started with the start key: the bar's run state follows what
    // the measurement program reports, the pause button stays. Before it,
    // the ready state stands still.
    KitPngImage ready;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage again;
            return snapshot(EFrame::Frontis, ready) && snapshot(EFrame::Frontis, again) && sameRunState(ready, again);
        },
        20s))
        << logs();
    ASSERT_TRUE(input({"key", "50", "tap"}));
    KitPngImage running;
    EXPECT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, running) && showsTheBarWithoutMarkerButton(running) && !sameRunState(ready, running);
        },
        20s))
        << logs();

    stopPrograms();
}
}  // namespace
#endif
