// The artwork on the live system, as a user sees it once onboarding is
// done: in the level meter's snapshot the four tabs, the pause key, the
// timer-mode icon and the status strip's storage mark show icons, each
// drawn with ink beside its ground (a missing picture was a solid block, or
// nothing), and the settings tab's rows each show their icon; around a
// measurement the bar's pause, marker and save keys show theirs, the save
// key with its caption. The snapshots go into the gallery under the build
// folder (display/gallery/Live-*.png).
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include "CParams.h"
#include "DataBase/ParamDbInterface.h"
#include "FramePixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

namespace artwork_end_to_end_test
{
namespace
{
using displaytest::EFrame;

// The share of the area's pixels unlike its ground (the colour at the
// ground point, by default the area's top left corner): 0 nothing, 1 a block.
double inkShare(const KitPngImage& frame, KitRect area, KitPoint ground)
{
    const uint8_t* pGround = frame.At(ground.X, ground.Y);
    int32_t iInk = 0;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            iInk += std::memcmp(frame.At(x, y), pGround, 3) != 0;
    return static_cast<double>(iInk) / ((area.Point2.X - area.Point1.X) * (area.Point2.Y - area.Point1.Y));
}

double inkShare(const KitPngImage& frame, KitRect area) { return inkShare(frame, area, area.Point1); }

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
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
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
// The level meter's bar keys around a measurement, with the two stored
// settings that put them in the bar: saving by hand (with the default
// prompt the save popup takes the save key's place) and the marker key on
// the screen (by default it is the keypad's, which is not connected). The
// start/pause key shows its pause symbol while the measurement runs; after
// the stop the marker key its flag and the save key its icon beside its
// caption.
TEST_F(ArtworkEndToEndTest, TheBarKeysShowTheirIconsAndCaptionsWhileMeasuringAndAfterTheStop)
{
    {
        const std::filesystem::path settings = m_Root / "/root/ZelCore.sqlite3";
        std::filesystem::create_directories(settings.parent_path());
        Qor_Engine::CParamDbInterface database(settings.c_str());
        const uint32_t u32ByHand = 0;
        const uint32_t u32OnScreen = 0;
        ASSERT_TRUE(database.SetParam(Qor_Engine::CParams::getMemIdFromEnum(Qor_Engine::CParams::AUTO_SAVE_MODE), &u32ByHand, sizeof u32ByHand));
        ASSERT_TRUE(database.SetParam(Qor_Engine::CParams::getMemIdFromEnum(Qor_Engine::CParams::SLM_MARKER_BUTTON_SOURCE), &u32OnScreen,
                                      sizeof u32OnScreen));
    }
    displaytest::SDisplayPrograms programs;
    programs.strCapture = startTone();
    if (!startPrograms(programs))
        return;
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
    KitPngImage frame;
    ASSERT_TRUE(waitForReady(frame));
    // Beside the run state, where nothing but the bar's ground lies; a
    // popup's dim layer darkens it.
    std::array<uint8_t, 3> barGround{};
    std::memcpy(barGround.data(), frame.At(kControlBarGround.X, kControlBarGround.Y), 3);
    const auto dimmed = [&](const KitPngImage& f) {
        return std::memcmp(f.At(kControlBarGround.X, kControlBarGround.Y), barGround.data(), 3) != 0;
    };

    struct SIcon
    {
        const char* What;
        KitRect Area;
        KitPoint Ground;
    };
    // Display coordinates: the bar from y 710; the pause key (400..460) and
    // the marker key (340..400), their symbols inside their rings on the
    // bar's ground; the save key's face (175..305, 728..783) with its icon
    // left of its caption once there is a result to save.
    const SIcon pauseSymbol{"pause symbol", {{418, 743}, {442, 767}}, kControlBarGround};
    const SIcon markerFlag{"marker flag", {{355, 740}, {385, 770}}, kControlBarGround};
    const KitPoint saveFace{180, 733};
    const SIcon saveIcon{"save icon", {{200, 737}, {262, 774}}, saveFace};
    const SIcon saveCaption{"save caption \"?\"", {{266, 737}, {300, 774}}, saveFace};
    const auto expectIcons = [&](std::initializer_list<SIcon> icons) {
        for (const SIcon& icon : icons)
        {
            SCOPED_TRACE(icon.What);
            const double fInk = inkShare(frame, icon.Area, icon.Ground);
            EXPECT_GT(fInk, 0.02) << "nothing drawn";
            EXPECT_LT(fInk, 0.8) << "a block";
        }
    };

    // Running: the measurement program has acknowledged the start, and the
    // bar says so (no longer "READY").
    ASSERT_TRUE(input({"key", "50", "tap"}));
    ASSERT_TRUE(waitFor(
        [&] {
            return zeltest::logOf(m_pMeasurement).find("DSP Acknowledged measurement start") != std::string::npos &&
                   snapshot(EFrame::Frontis, frame) && !barReadsReady(frame) && !dimmed(frame);
        },
        std::chrono::seconds(30)))
        << logs();
    keep(m_Root / "/frontis.png", "LevelMeter-running");
    expectIcons({pauseSymbol, markerFlag});

    // Stopped: the save popup that may follow the stop is cancelled; then
    // the bar reads "READY" again and the save key offers the result.
    ASSERT_TRUE(input({"key", "53", "tap"}));
    bool bCancelled = false;
    ASSERT_TRUE(waitFor(
        [&] {
            if (!snapshot(EFrame::Frontis, frame))
                return false;
            if (dimmed(frame))
            {
                // The popup's CANCEL, at the left of its button row.
                if (!bCancelled)
                    bCancelled = input({"touch", "130", "605"});
                return false;
            }
            return barReadsReady(frame) && inkShare(frame, saveCaption.Area, saveCaption.Ground) > 0.02;
        },
        std::chrono::seconds(30)))
        << logs();
    keep(m_Root / "/frontis.png", "LevelMeter-stopped");
    expectIcons({pauseSymbol, markerFlag, saveIcon, saveCaption});
}
}  // namespace
#endif
}  // namespace artwork_end_to_end_test
