// The system display's status strip and quick menu as a user meets them,
// with ZelNonTA, PavoCore, Frontis and Pavo as processes: the strip on top of
// the level meter is Pavo's, a wipe down in it brings Pavo's quick menu over
// the whole display, its screenshot button leaves a screenshot file without
// the menu, and a stopped Pavo takes its strip off the screen.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "DisplayProgramsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace pavo_menus_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

constexpr int32_t kStripHeight = 40;
constexpr int32_t kQuickMenuHeight = 280;

bool samePixel(const KitPngImage& image, KitPoint a, KitPoint b)
{
    return std::memcmp(image.At(a.X, a.Y), image.At(b.X, b.Y), 3) == 0;
}

// The quick menu's own background down to y 280 and the dimmed screen
// below it, at probes where no tile or button lies.
bool showsTheQuickMenu(const KitPngImage& image)
{
    return samePixel(image, {160, 60}, {160, kQuickMenuHeight - 5}) &&
           samePixel(image, {160, 60}, {20, kQuickMenuHeight - 5}) &&
           !samePixel(image, {160, 60}, {160, kQuickMenuHeight + 10});
}

// Of the pixels the quick menu draws on its background between the strip
// and its lower edge (tiles, slider, buttons), the share another picture
// holds alike.
double menuInkKept(const KitPngImage& image, const KitPngImage& menu)
{
    int64_t iInk = 0;
    int64_t iKept = 0;
    for (int32_t y = kStripHeight; y < kQuickMenuHeight; ++y)
        for (int32_t x = 0; x < menu.Width; ++x)
            if (!samePixel(menu, {x, y}, {160, 60}))
            {
                ++iInk;
                iKept += std::memcmp(image.At(x, y), menu.At(x, y), 3) == 0;
            }
    return iInk > 0 ? static_cast<double>(iKept) / static_cast<double>(iInk) : 1.0;
}

class PavoMenusEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    // The PNG files the measurement program stored on the card; one still
    // being written has a hidden name until it is renamed into place.
    std::vector<std::filesystem::path> screenshots() const
    {
        std::vector<std::filesystem::path> found;
        const std::filesystem::path media = m_Root / "/media";
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(media, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().extension() == ".png" && !it->path().filename().string().starts_with("."))
                found.push_back(it->path());
        return found;
    }
    // Frontis shows its own screen below the strip, and the strip is Pavo's.
    bool stripOverOwnScreen()
    {
        KitPngImage frontis;
        KitPngImage pavo;
        return snapshot(EFrame::Pavo, pavo) && snapshot(EFrame::Frontis, frontis) &&
               !sameRows(frontis, pavo, kStripHeight) && sameRows(frontis, pavo, 0, kStripHeight);
    }
};

TEST_F(PavoMenusEndToEndTest, TheStripIsPavosAndItsQuickMenuTakesAScreenshotWithoutItself)
{
    if (!startPrograms({.bPavo = true}))
        return;
    // The onboarding frame first, the whole of Frontis's screen Pavo's.
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
    // The level meter with the strip, pixel for pixel rows 0..39 of Pavo's
    // frame.
    ASSERT_TRUE(waitFor([&] { return stripOverOwnScreen(); }, 10s)) << logs();
    // Pavo has no frame under the level meter: its status bar draws the
    // strip itself, with the time in white at its left.
    KitPngImage strip;
    ASSERT_TRUE(snapshot(EFrame::Frontis, strip));
    const auto isWhite = [&](int32_t x, int32_t y) {
        const uint8_t* p = strip.At(x, y);
        return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
    };
    for (int32_t x : {2, 240, 470})
        EXPECT_FALSE(isWhite(x, 2)) << "the strip's ground at " << x;
    int32_t iTimeInk = 0;
    for (int32_t y = 2; y < 38; ++y)
        for (int32_t x = 20; x < 110; ++x)
            iTimeInk += isWhite(x, y);
    EXPECT_GT(iTimeInk, 20) << "the time in the strip";

    // A wipe down in the strip: the measurement program hears of it, the
    // system service opens the quick menu and hands Pavo the display.
    ASSERT_TRUE(input({"touch", "240", "10", "drag", "240", "200"}));
    KitPngImage menu;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage frontis;
            return snapshot(EFrame::Pavo, menu) && showsTheQuickMenu(menu) && snapshot(EFrame::Frontis, frontis) &&
                   sameRows(frontis, menu);
        },
        10s))
        << logs();

    // Its screenshot button: the menu goes, and the shot shows the screen
    // without it.
    ASSERT_TRUE(screenshots().empty());
    ASSERT_TRUE(input({"touch", "370", "25"}));
    std::vector<std::filesystem::path> shots;
    ASSERT_TRUE(waitFor([&] { return !(shots = screenshots()).empty(); }, 20s)) << logs();
    EXPECT_EQ(shots.size(), 1u);
    KitPngImage shot;
    ASSERT_TRUE(KitReadPng(shots[0].string(), shot)) << shots[0];
    ASSERT_EQ(shot.Width, menu.Width);
    ASSERT_EQ(shot.Height, menu.Height);
    EXPECT_FALSE(showsTheQuickMenu(shot));
    EXPECT_LT(menuInkKept(shot, menu), 0.2) << "the menu's tiles and buttons are gone";
    KitPngImage pavo;
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Pavo, pavo) && !showsTheQuickMenu(pavo); }, 5s)) << logs();

    // Back on its own screen, Frontis keeps the strip while Pavo runs; a
    // stopped Pavo sends no keep-alive and is taken off within 3 s of its
    // last one, give or take the keep-alive's second and a snapshot.
    ASSERT_TRUE(waitFor([&] { return stripOverOwnScreen(); }, 10s)) << logs();
    m_pPavo->signal(SIGSTOP);
    EXPECT_TRUE(waitFor(
        [&] {
            KitPngImage frontis;
            return snapshot(EFrame::Pavo, pavo) && snapshot(EFrame::Frontis, frontis) &&
                   !sameRows(frontis, pavo, 0, kStripHeight);
        },
        4s))
        << logs();
    m_pPavo->signal(SIGCONT);
}
}  // namespace
#endif
}  // namespace pavo_menus_end_to_end_test
