// The measurement explorer as a user meets it, with ZelNonTA on ZelSimTone's
// 94 dB tone, PavoCore, Frontis and Pavo as processes and every step a key
// or a touch through the input tool: a measurement kept from the save
// popup, the main menu opened with the menu key and the explorer chosen in
// it by touch; the system display, which then has the input, shows a row
// per stored measurement, and "more", Delete and OK make the system service
// take the measurement's folder off the medium and the row go.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include "FramePixels.h"
#include "FreeTypeAdvance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace measurement_explorer_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::inkColumns;
using displaytest::same;
using displaytest::white;
namespace fs = std::filesystem;

// The level meter's numerical tab (white while selected), its first
// panel's value, and the save popup's title bar, panel and SAVE button.
// On the tab's underline, white while the tab is selected.
constexpr KitPoint kNumericalTab{60, 144};
constexpr KitRect kPanel1Value{{170, 240}, {480, 400}};
constexpr KitPoint kPanelBackground{470, 260};
constexpr KitPoint kSaveTitleBar{240, 180};
constexpr KitPoint kSavePanel{240, 260};
// In the save button, left of its caption.
constexpr KitPoint kSaveButton{270, 604};
// The main menu: its title bar left of "Menu", and the middle of the three
// system tiles, the explorer's (the column's dark background beside it).
constexpr KitPoint kMenuTitleBar{100, 34};
// On the left edge of the explorer tile's folder icon (white ink).
constexpr KitPoint kExplorerTile{268, 619};
constexpr KitPoint kTilesBackground{100, 619};
// The explorer below the system screen's header: the path bar, then rows
// of 65 px from y 150, each with its icon at the left and, for all but the
// parent folder, "more" at the right.
constexpr KitPoint kPathBar{240, 125};
constexpr int32_t kFirstRowTop = 150;
constexpr int32_t kRowHeight = 65;
constexpr int32_t kMoreX = 450;
// The action popup's title bar (left of its title) and its Delete button;
// the confirmation's amber title bar and OK; the deletion progress's title
// bar and the OK it shows once done.
constexpr KitPoint kActionTitleBar{60, 185};
constexpr KitPoint kLoadAction{240, 477};
constexpr KitPoint kDeleteAction{240, 523};
constexpr KitPoint kConfirmTitleBar{60, 240};
constexpr KitPoint kConfirmOk{340, 549};
constexpr KitPoint kProgressTitleBar{60, 250};
constexpr KitPoint kProgressOk{340, 539};
// The load popup: its entry header (dark, where a message's blue title bar
// would be), its panel below it and, beside "Measurement loaded
// successfully", the blue button to the loaded measurement's details.
// Right of the file's name in the dark strip, the white panel under the
// text, and the info icon's blue ring left of its letter.
constexpr KitPoint kLoadHeader{420, 340};
constexpr KitPoint kLoadPanel{120, 500};
constexpr KitPoint kLoadInfoButton{372, 452};
// Below every popup and row: white on the explorer, dimmed under a popup.
constexpr KitPoint kScreenBottom{240, 760};

const uint8_t* rgb(const KitPngImage& image, KitPoint at)
{
    return image.At(at.X, at.Y);
}
bool blue(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = rgb(image, at);
    return p[2] > p[0] + 60;
}
bool amber(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = rgb(image, at);
    return p[0] > 200 && p[1] > 120 && p[2] < 100;
}
// Any pixel inside the area other than the white ground.
bool inked(const KitPngImage& image, KitRect area)
{
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (!white(image, {x, y}))
                return true;
    return false;
}
// The first and last column inside the area that differ from the
// background point, or {-1, -1}.
bool dark(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = rgb(image, at);
    return p[0] < 90 && p[1] < 90 && p[2] < 90;
}
// The load popup over the dimmed level meter.
bool showsTheLoadPopup(const KitPngImage& image)
{
    return dark(image, kLoadHeader) && white(image, kLoadPanel) && blue(image, kLoadInfoButton) &&
           !white(image, kScreenBottom);
}
int32_t rowTop(int32_t iRow)
{
    return kFirstRowTop + iRow * kRowHeight;
}
KitPoint rowMiddle(int32_t iRow)
{
    return {200, rowTop(iRow) + kRowHeight / 2};
}
// The rows the explorer shows: bands with ink from the top, on the white
// screen with no popup over it. -1 while something else shows.
int32_t explorerRows(const KitPngImage& image)
{
    if (!blue(image, kPathBar) || !white(image, kScreenBottom))
        return -1;
    int32_t iRows = 0;
    while (rowTop(iRows + 1) <= kScreenBottom.Y && inked(image, {{5, rowTop(iRows) + 5}, {475, rowTop(iRows + 1) - 5}}))
        ++iRows;
    // Nothing drawn below the last row.
    return inked(image, {{5, rowTop(iRows) + 5}, {475, kScreenBottom.Y}}) ? -1 : iRows;
}

class MeasurementExplorerEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    size_t logCount(const char* pszLine) const
    {
        const std::string strLog = zeltest::logOf(m_pMeasurement);
        size_t uCount = 0;
        for (size_t u = strLog.find(pszLine); u != std::string::npos; u = strLog.find(pszLine, u + 1))
            ++uCount;
        return uCount;
    }
    template <class TPred>
    bool waitForFrame(TPred done, Clock::duration deadline)
    {
        KitPngImage frame;
        return waitFor([&] { return snapshot(EFrame::Frontis, frame) && done(frame); }, deadline);
    }
    bool touch(KitPoint at) { return input({"touch", std::to_string(at.X), std::to_string(at.Y)}); }
    // Still below the strip.
    bool waitUntilStill()
    {
        KitPngImage frame;
        return waitUntilRowsStill(frame, 40);
    }

    // A measurement on the tone, from the start key until panel 1 reads
    // the level (ink as wide as "94.0" in the panel's face), then the stop
    // key and SAVE in the save popup; true once its folder is on the medium
    // and the bar reads "READY" again.
    bool saveMeasurement(size_t uSaved)
    {
        const size_t uStarts = logCount("DSP Acknowledged measurement start");
        const size_t uStops = logCount("stop measurement");
        const int32_t iValue = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, 90, "94.0");
        EXPECT_GT(iValue, 0);
        // Each step named, so that a failure says where it stopped.
        const char* pszStep = "start";
        const bool bSaved =
            input({"key", "50", "tap"}) &&
            waitFor([&] { return logCount("DSP Acknowledged measurement start") > uStarts; }, 30s) &&
            (pszStep = "level", waitForFrame(
                                    [&](const KitPngImage& f) {
                                        const auto [iFirst, iLast] = inkColumns(f, kPanel1Value, kPanelBackground);
                                        return iFirst >= 0 && iLast - iFirst + 1 <= iValue &&
                                               iLast - iFirst + 1 >= iValue * 9 / 10;
                                    },
                                    20s)) &&
            (pszStep = "stop", input({"key", "53", "tap"})) &&
            waitFor([&] { return logCount("stop measurement") > uStops; }, 10s) &&
            (pszStep = "save popup", waitForFrame(
                                         [](const KitPngImage& f) {
                                             return blue(f, kSaveTitleBar) && white(f, kSavePanel) &&
                                                    white(f, kSaveButton);
                                         },
                                         20s)) &&
            waitUntilStill() && touch(kSaveButton) &&
            (pszStep = "folder", waitFor([&] { return measurementFolders().size() == uSaved; }, 30s)) &&
            (pszStep = "ready again", waitForFrame(
                                          [&](const KitPngImage& f) {
                                              return !blue(f, kSaveTitleBar) && white(f, kNumericalTab) &&
                                                     barReadsReady(f);
                                          },
                                          20s));
        EXPECT_TRUE(bSaved) << "measurement " << uSaved << " not saved: " << pszStep << "\n"
                            << mediumListing() << logs();
        return bSaved;
    }

    // The programs on the tone, onboarding reported and the level meter at
    // rest before the first measurement: the start key sent while it is
    // still being built may be lost.
    bool startOnTheLevelMeter()
    {
        displaytest::SDisplayPrograms programs;
        programs.strCapture = startTone();
        if (!startPrograms(programs))
            return false;
        const bool bStarted = waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline) && reportOnboarded() &&
                              waitForReady() &&
                              waitForFrame([](const KitPngImage& f) { return white(f, kNumericalTab); }, 10s) &&
                              waitUntilStill();
        EXPECT_TRUE(bStarted) << "the level meter never came to rest\n" << logs();
        return bStarted;
    }

    // The menu key, the explorer's tile and the one project the level meter
    // saved into: the system display, which then has the input, lists the
    // project's parent and its measurements, a "more" beside each
    // measurement. True once that list stands still.
    bool openTheProject(int32_t iMeasurements)
    {
        const char* pszStep = "main menu";
        const bool bOpen =
            input({"key", "149", "tap"}) &&
            waitForFrame(
                [](const KitPngImage& f) {
                    return blue(f, kMenuTitleBar) && white(f, kExplorerTile) && !white(f, kTilesBackground);
                },
                10s) &&
            waitUntilStill() && touch(kExplorerTile) &&
            (pszStep = "explorer with the project",
             waitForFrame([](const KitPngImage& f) { return explorerRows(f) == 1; }, 20s)) &&
            // The copy follows Pavo's frame on the slave view's next look.
            (pszStep = "system display's frame", waitFor([&] { return frontisShowsPavo(true); }, 10s)) &&
            touch(rowMiddle(0)) &&
            (pszStep = "the project's measurements",
             waitForFrame(
                 [&](const KitPngImage& f) {
                     if (explorerRows(f) != iMeasurements + 1 || !white(f, {kMoreX, rowMiddle(0).Y}))
                         return false;
                     for (int32_t iRow = 1; iRow <= iMeasurements; ++iRow)
                         if (!blue(f, {kMoreX, rowMiddle(iRow).Y}))
                             return false;
                     return true;
                 },
                 20s)) &&
            waitUntilStill();
        EXPECT_TRUE(bOpen) << "no " << pszStep << "\n" << logs();
        return bOpen;
    }

    // "more" on a measurement's row: the action popup.
    bool openTheActions(int32_t iRow)
    {
        const bool bOpen =
            touch({kMoreX, rowMiddle(iRow).Y}) &&
            waitForFrame([](const KitPngImage& f) { return blue(f, kActionTitleBar) && !white(f, kScreenBottom); },
                         10s) &&
            waitUntilStill();
        EXPECT_TRUE(bOpen) << "no action popup\n" << logs();
        return bOpen;
    }

    // The last snapshot of Frontis, into the PNG gallery.
    void keepLastFrame(const char* pszName) const
    {
        const fs::path gallery = fs::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery";
        std::error_code error;
        fs::create_directories(gallery, error);
        fs::copy_file(m_Root / "/frontis.png", gallery / (std::string("system-") + pszName + ".png"),
                      fs::copy_options::overwrite_existing, error);
    }

    // The measurement folders ZelNonTA keeps on the medium
    // ("…_Projects/<folder>/<name>/").
    std::vector<fs::path> measurementFolders() const
    {
        std::vector<fs::path> found;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(m_Root / "/media", error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (it->is_directory() && it->path().filename().string().find("_SLM_") != std::string::npos &&
                it->path().parent_path().parent_path().filename().string().ends_with("_Projects"))
                found.push_back(it->path());
        return found;
    }
    // What lies on the medium, for failure messages.
    std::string mediumListing() const
    {
        std::string out;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(m_Root / "/media", error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            out += it->path().lexically_relative(m_Root.path()).string() + "\n";
        return out;
    }
};

TEST_F(MeasurementExplorerEndToEndTest, AMeasurementDeletedInTheExplorerLeavesTheMediumAndTheList)
{
    // Two measurements kept, so that a deletion that takes more than the
    // one chosen shows.
    if (!startOnTheLevelMeter() || !saveMeasurement(1) || !saveMeasurement(2) || !openTheProject(2) ||
        !openTheActions(1))
        return;

    // Delete on the first measurement, OK.
    ASSERT_TRUE(touch(kDeleteAction));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return amber(f, kConfirmTitleBar); }, 10s))
        << "no delete confirmation\n"
        << logs();
    ASSERT_TRUE(waitUntilStill()) << logs();
    ASSERT_TRUE(touch(kConfirmOk));

    // PavoCore takes that measurement's folder, and only it, off the medium;
    // the progress says when it is done, and behind it one measurement is
    // left in the list.
    EXPECT_TRUE(waitFor([&] { return measurementFolders().size() == 1; }, 20s)) << mediumListing() << logs();
    ASSERT_TRUE(
        waitForFrame([](const KitPngImage& f) { return blue(f, kProgressTitleBar) && white(f, kProgressOk); }, 20s))
        << "no deletion progress\n"
        << logs();
    ASSERT_TRUE(waitUntilStill()) << logs();
    ASSERT_TRUE(touch(kProgressOk));
    EXPECT_TRUE(waitForFrame([](const KitPngImage& f) { return explorerRows(f) == 2; }, 10s)) << logs();
    EXPECT_EQ(measurementFolders().size(), 1u) << mediumListing();
}

// Load in the action popup hands the stored measurement to ZelNonTA, which
// reads its result file back and takes its settings and values over; the
// measurement display then tells the user so in its load popup.
TEST_F(MeasurementExplorerEndToEndTest, ALoadFromTheExplorerReadsTheResultFileAndSaysSo)
{
    if (!startOnTheLevelMeter() || !saveMeasurement(1) || !openTheProject(1) || !openTheActions(1))
        return;
    keepLastFrame("explorer-actions");
    ASSERT_TRUE(touch(kLoadAction));

    EXPECT_TRUE(waitFor([&] { return logCount("Copied core_settings table from") == 1; }, 20s)) << logs();
    EXPECT_EQ(logCount("Resume Measurement failed"), 0u) << logs();
    EXPECT_TRUE(waitForFrame(showsTheLoadPopup, 20s)) << logs();
    keepLastFrame("explorer-load-popup");
}
}  // namespace
#endif
}  // namespace measurement_explorer_end_to_end_test
