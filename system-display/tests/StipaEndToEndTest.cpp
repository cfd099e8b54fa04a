// The switch to speech intelligibility as a remote user makes it, on the
// whole system: ZelNonTA, PavoCore, Kolt, Frontis and Pavo as processes,
// onboarding reported completed. "MEASure:FUNCtion STIPA" on Kolt's control
// API makes the measurement program ask for the numerical STIPA screen;
// Frontis then shows it above the taller STIPA bar: the bar's background
// from 710 down and its rating band above it; a run started with the start
// key on the simulated card leaves an index where "-.--" stood. Built where
// the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "MeasurementFunctionFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

constexpr int32_t kRatingTop = 630;
constexpr int32_t kBarTop = 710;
// The index's text on the numerical screen, which starts at 150.
constexpr int32_t kIndexTop = 150 + 53;
constexpr int32_t kIndexBottom = 150 + 190;

bool samePixel(const KitPngImage& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return std::memcmp(image.At(x1, y1), image.At(x2, y2), 3) == 0;
}

bool sameArea(const KitPngImage& a, const KitPngImage& b, int32_t iTop, int32_t iBottom)
{
    for (int32_t y = iTop; y < iBottom; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

// The bar's background (0, 710)-(480, 800) holds one colour at its corners
// and along its top edge; the rating band above it is drawn in others.
bool showsTheStipaBar(const KitPngImage& frame)
{
    const int32_t x0 = 0, y0 = kBarTop;
    for (auto [x, y] : {std::pair{479, kBarTop}, std::pair{0, 799}, std::pair{479, 799}, std::pair{160, kBarTop + 1},
                        std::pair{320, kBarTop + 1}})
        if (!samePixel(frame, x0, y0, x, y))
            return false;
    bool bBand = false;
    for (int32_t x = 0; x < 480 && !bBand; x += 4)
        bBand = !samePixel(frame, x0, y0, x, (kRatingTop + kBarTop) / 2);
    return bBand;
}

class StipaEndToEndTest : public displaytest::MeasurementFunctionFixture
{
};

TEST_F(StipaEndToEndTest, TheControlApiSwitchesTheDisplayToTheStipaScreenAndBar)
{
    // The level meter's frame, settled: two snapshots agree.
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop) || !switchFunction("STIPA"))
        return;

    // The rating band lies where the level meter showed its content.
    KitPngImage stipa;
    EXPECT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, stipa) && !sameArea(levelMeter, stipa, kRatingTop, kBarTop) &&
                   showsTheStipaBar(stipa);
        },
        20s))
        << logs();

    // A run started with the start key on the simulated card ends with an
    // index where "-.--" stood.
    KitPngImage ready;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage again;
            return snapshot(EFrame::Frontis, ready) && snapshot(EFrame::Frontis, again) && sameArea(ready, again, kIndexTop, kIndexBottom);
        },
        20s))
        << logs();
    ASSERT_TRUE(input({"key", "50", "tap"}));
    KitPngImage measured;
    EXPECT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, measured) && !sameArea(ready, measured, kIndexTop, kIndexBottom); },
                        90s))
        << logs();

    stopPrograms();
}
}  // namespace
#endif
