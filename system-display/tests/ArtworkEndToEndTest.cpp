// The artwork on the live system, as a user sees it once onboarding is
// done: in the level meter's snapshot the four tabs, the pause key, the
// timer-mode icon and the status strip's storage mark show icons, each
// drawn with ink beside its ground (a missing picture was a solid block, or
// nothing), and the settings tab's rows each show their icon. The snapshots
// go into the gallery under the build folder (display/gallery/Live-*.png).
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include "FramePixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
using displaytest::EFrame;

// The share of the area's pixels unlike its ground (the colour at its top
// left corner): 0 nothing, 1 a block.
double inkShare(const KitPngImage& frame, KitRect area)
{
    const uint8_t* pGround = frame.At(area.Point1.X, area.Point1.Y);
    int32_t iInk = 0;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            iInk += std::memcmp(frame.At(x, y), pGround, 3) != 0;
    return static_cast<double>(iInk) / ((area.Point2.X - area.Point1.X) * (area.Point2.Y - area.Point1.Y));
}

void keep(const std::filesystem::path& png, const char* pszName)
{
    const std::filesystem::path gallery = std::filesystem::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery";
    std::error_code ec;
    std::filesystem::create_directories(gallery, ec);
    std::filesystem::copy_file(png, gallery / (std::string("Live-") + pszName + ".png"),
                               std::filesystem::copy_options::overwrite_existing, ec);
}

class ArtworkEndToEndTest : public displaytest::DisplayProgramsFixture
{
};

TEST_F(ArtworkEndToEndTest, TheLevelMetersTabsKeysStatusStripAndSettingsRowsShowTheirIcons)
{
    displaytest::SDisplayPrograms programs;
    programs.strCapture = startTone();
    if (!startPrograms(programs))
        return;
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline)) << logs();
    ASSERT_TRUE(reportOnboarded());
    KitPngImage frame;
    ASSERT_TRUE(waitForReady(frame));
    ASSERT_TRUE(waitUntilRowsStill(frame, 0));
    keep(m_Root / "/frontis.png", "LevelMeter-numerical");

    struct SIcon
    {
        const char* What;
        KitRect Area;
    };
    // Display coordinates: the tabs in the row 100..140, 120 wide; the
    // control bar's pause key (inside its ring) and timer-mode icon at y 710
    // + their places in the bar (marker and save keys stay hidden until a
    // measurement asks for them); the strip's storage mark (no card in the
    // simulated slot).
    const SIcon aIcons[] = {
        {"numerical tab", {{2, 102}, {118, 140}}}, {"chart tab", {{122, 102}, {238, 140}}},
        {"spectrum tab", {{242, 102}, {358, 140}}}, {"settings tab", {{362, 102}, {478, 140}}},
        {"pause key", {{418, 743}, {442, 767}}},    {"timer-mode icon", {{120, 755}, {150, 785}}},
        {"status strip", {{100, 0}, {160, 40}}},
    };
    for (const SIcon& icon : aIcons)
    {
        SCOPED_TRACE(icon.What);
        const double fInk = inkShare(frame, icon.Area);
        EXPECT_GT(fInk, 0.02) << "nothing drawn";
        EXPECT_LT(fInk, 0.8) << "a block";
    }

    // Key 152 twice: the chart, then the spectrum, each tab underlined in
    // white in turn.
    for (const KitPoint underline : {KitPoint{180, 144}, KitPoint{300, 144}})
    {
        ASSERT_TRUE(input({"key", "152", "tap"}));
        ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, frame) && displaytest::white(frame, underline); },
                            std::chrono::seconds(10)))
            << logs();
    }
    ASSERT_TRUE(waitUntilRowsStill(frame, 0, 150));
    EXPECT_GT(inkShare(frame, {{242, 102}, {358, 140}}), 0.02) << "the spectrum tab's icon";
    keep(m_Root / "/frontis.png", "LevelMeter-spectrum");

    // The settings tab: the level meter's settings rows, 85 high from y 155,
    // each with its icon at the left.
    ASSERT_TRUE(input({"touch", "420", "120"}));
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, frame) && inkShare(frame, {{0, 150}, {70, 230}}) > 0.02; },
                        std::chrono::seconds(10)))
        << logs();
    ASSERT_TRUE(waitUntilRowsStill(frame, 0));
    keep(m_Root / "/frontis.png", "LevelMeter-settings");
    for (int32_t iRow = 0; iRow < 4; ++iRow)
    {
        SCOPED_TRACE(testing::Message() << "settings row " << iRow);
        const int32_t y = 155 + iRow * 85;
        const double fInk = inkShare(frame, {{5, y + 10}, {70, y + 75}});
        EXPECT_GT(fInk, 0.02) << "nothing drawn";
        EXPECT_LT(fInk, 0.8) << "a block";
    }
}
}  // namespace
#endif
