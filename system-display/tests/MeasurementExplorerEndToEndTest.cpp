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
constexpr KitPoint kDeleteAction{240, 523};
constexpr KitPoint kConfirmTitleBar{60, 240};
constexpr KitPoint kConfirmOk{340, 549};
constexpr KitPoint kProgressTitleBar{60, 250};
constexpr KitPoint kProgressOk{340, 539};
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
    displaytest::SDisplayPrograms programs;
    programs.strCapture = startTone();
    if (!startPrograms(programs))
        return;
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline)) << logs();
    ASSERT_TRUE(reportOnboarded());
    // The level meter at rest before the first measurement: the start key
    // sent while it is still being built may be lost.
    ASSERT_TRUE(waitForReady());
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return white(f, kNumericalTab); }, 10s)) << logs();
    ASSERT_TRUE(waitUntilStill()) << logs();

    // Two measurements kept, so that a deletion that takes more than the
    // one chosen shows.
    if (!saveMeasurement(1) || !saveMeasurement(2))
        return;

    // The menu key: the system display takes the input and shows its main
    // menu through the measurement display.
    ASSERT_TRUE(input({"key", "149", "tap"}));
    ASSERT_TRUE(waitForFrame(
        [](const KitPngImage& f) {
            return blue(f, kMenuTitleBar) && white(f, kExplorerTile) && !white(f, kTilesBackground);
        },
        10s))
        << "no main menu\n"
        << logs();
    ASSERT_TRUE(waitUntilStill()) << logs();
    ASSERT_TRUE(touch(kExplorerTile));

    // The explorer opens on the projects, the one project the level meter
    // saved into; opened, it lists its parent and both measurements, a
    // "more" beside each measurement. All of it the system display's.
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return explorerRows(f) == 1; }, 20s))
        << "no explorer with the project\n"
        << logs();
    ASSERT_TRUE(frontisShowsPavo(true));
    ASSERT_TRUE(touch(rowMiddle(0)));
    ASSERT_TRUE(waitForFrame(
        [](const KitPngImage& f) {
            return explorerRows(f) == 3 && blue(f, {kMoreX, rowMiddle(1).Y}) && blue(f, {kMoreX, rowMiddle(2).Y}) &&
                   white(f, {kMoreX, rowMiddle(0).Y});
        },
        20s))
        << "the project's measurements are not listed\n"
        << logs();
    ASSERT_TRUE(waitUntilStill()) << logs();

    // "more" on the first measurement, Delete, OK.
    ASSERT_TRUE(touch({kMoreX, rowMiddle(1).Y}));
    ASSERT_TRUE(
        waitForFrame([](const KitPngImage& f) { return blue(f, kActionTitleBar) && !white(f, kScreenBottom); }, 10s))
        << "no action popup\n"
        << logs();
    ASSERT_TRUE(waitUntilStill()) << logs();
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
}  // namespace
#endif
