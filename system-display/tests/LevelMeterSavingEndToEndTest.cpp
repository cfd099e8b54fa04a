// The level meter's logging and saving as a user meets them, with ZelNonTA
// on ZelSimTone's 94 dB tone, PavoCore, Frontis and Pavo as processes and
// every step a touch or a key through the input tool: the logging interval
// set on the report page by touches, its rows following on the screen, and
// a measurement that then leaves its level log on the medium; the save
// popup the default (prompting) saving mode opens after the stop, a comment
// typed on its keyboard, and the measurement kept under the name the popup
// shows with that comment in its report.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include "FramePixels.h"
#include "FreeTypeAdvance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace level_meter_saving_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;
using displaytest::white;
using displaytest::inkColumns;
namespace fs = std::filesystem;

// The menu's tabs (numerical first, settings last); the selected one white.
// On the tab's underline, white while the tab is selected.
constexpr KitPoint kNumericalTab{60, 144};
constexpr KitPoint kSettingsTab{420, 144};
// The settings overview's first entry, its title's band, and the page's
// title bar under the tabs once a page is open.
constexpr KitPoint kReportEntry{240, 195};
constexpr KitRect kReportEntryTitle{{80, 165}, {390, 200}};
constexpr KitPoint kPageTitleBar{400, 180};
// The report page's "Logging Interval" drop-down and its list's members.
constexpr KitPoint kIntervalDropDown{360, 310};
constexpr KitPoint kListTitle{400, 290};
constexpr KitPoint kListOff{240, 365};
constexpr KitPoint kListOneSecond{240, 435};
// Row bands of the page's titles: with logging on "Levels" and the weather
// row lie here, with logging off nothing (the page ends above).
constexpr KitRect kaLoggingOnlyBands[] = {{{20, 530}, {250, 570}}, {{20, 605}, {250, 660}}};
// The numerical screen's first panel value, as the level meter's own test
// reads it.
constexpr KitRect kPanel1Value{{170, 240}, {480, 400}};
constexpr KitPoint kPanelBackground{470, 260};
// The save popup with a comment: its title bar, the comment editor, the
// SAVE button; the keyboard's edit line and keys once the editor is touched.
constexpr KitPoint kSaveTitleBar{240, 180};
constexpr KitPoint kSavePanel{240, 260};
constexpr KitPoint kCommentEditor{220, 525};
constexpr KitRect kCommentEditorArea{{45, 510}, {395, 540}};
// The name display, in the face of value texts (T3).
constexpr KitRect kNameDisplay{{40, 398}, {440, 443}};
// In the save button, left of its caption.
constexpr KitPoint kSaveButton{270, 604};
constexpr KitRect kKeyboardEditLine{{10, 455}, {470, 495}};
constexpr KitPoint kKeyboardOk{418, 768};
// Inside the key, clear of its letter.
constexpr KitPoint kKeyboardKeyQ{12, 570};
struct SKey
{
    char Letter;
    KitPoint At;
};
constexpr SKey kaQwertyRow[] = {{'q', {28, 589}}, {'w', {75, 589}},  {'e', {121, 589}}, {'r', {168, 589}},
                                {'t', {215, 589}}, {'y', {262, 589}}, {'u', {309, 589}}, {'i', {356, 589}},
                                {'o', {403, 589}}, {'p', {450, 589}}};

bool blue(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[2] > p[0] + 60;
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
std::string touchArg(int32_t i) { return std::to_string(i); }

class LevelMeterSavingEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    bool logged(const char* pszLine) const { return zeltest::logOf(m_pMeasurement).find(pszLine) != std::string::npos; }
    template <class TPred>
    bool waitForFrame(KitPngImage& frame, TPred done, Clock::duration deadline)
    {
        return waitFor([&] { return snapshot(EFrame::Frontis, frame) && done(frame); }, deadline);
    }
    template <class TPred>
    bool waitForFrame(TPred done, Clock::duration deadline)
    {
        KitPngImage frame;
        return waitForFrame(frame, done, deadline);
    }
    bool touch(KitPoint at) { return input({"touch", touchArg(at.X), touchArg(at.Y)}); }
    // Still between the strip and the bar.
    bool waitUntilStill()
    {
        KitPngImage frame;
        return waitUntilRowsStill(frame, 40, 710);
    }

    // The programs on the tone, onboarding reported, the level meter back
    // on the numerical screen.
    bool startLevelMeter()
    {
        displaytest::SDisplayPrograms programs;
        programs.strCapture = startTone();
        if (!startPrograms(programs))
            return false;
        if (!waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline))
        {
            ADD_FAILURE() << "Frontis never showed Pavo's first-start page\n" << logs();
            return false;
        }
        if (!reportOnboarded() || !waitForReady() ||
            !waitForFrame([](const KitPngImage& f) { return white(f, kNumericalTab); }, 10s))
        {
            ADD_FAILURE() << "the level meter did not come back after onboarding\n" << logs();
            return false;
        }
        return true;
    }
    // The start key, the measurement running until panel 1 reads the
    // tone's level (ink as wide as "94.0" in the panel's face), then the
    // stop key and the save popup with its panel.
    void measureAndStop()
    {
        // The start key starts only a ready measurement program: after a
        // start or a save the bar reads "READY" once it is.
        ASSERT_TRUE(waitForReady());
        ASSERT_TRUE(input({"key", "50", "tap"}));
        ASSERT_TRUE(waitFor([&] { return logged("DSP Acknowledged measurement start"); }, 30s)) << logs();
        const int32_t iValue = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, 90, "94.0");
        ASSERT_GT(iValue, 0);
        ASSERT_TRUE(waitForFrame(
            [&](const KitPngImage& f) {
                const auto [iFirst, iLast] = inkColumns(f, kPanel1Value, kPanelBackground);
                return iFirst >= 0 && iLast - iFirst + 1 <= iValue && iLast - iFirst + 1 >= iValue * 9 / 10;
            },
            20s))
            << logs();
        ASSERT_TRUE(input({"key", "53", "tap"}));
        ASSERT_TRUE(waitFor([&] { return logged("stop measurement"); }, 10s)) << logs();
        ASSERT_TRUE(waitForFrame(
            m_SavePopup,
            [](const KitPngImage& f) { return blue(f, kSaveTitleBar) && white(f, kSavePanel) && white(f, kSaveButton); },
            20s))
            << "no save popup\n" << logs();
    }

    // The measurement folders ZelNonTA keeps on the medium
    // ("…_Projects/<folder>/<name>/"), each with its files; hidden names are
    // files still being written.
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
    static std::string text(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The saved file of the one measurement once it is in place.
    bool waitForFile(const char* pszSuffix, fs::path& file)
    {
        return waitFor(
            [&] {
                const std::vector<fs::path> folders = measurementFolders();
                if (folders.size() != 1)
                    return false;
                file = folders[0] / (folders[0].filename().string() + pszSuffix);
                return fs::exists(file) && fs::file_size(file) > 0;
            },
            30s);
    }

    // The save popup as it first showed after the stop.
    KitPngImage m_SavePopup;
};

TEST_F(LevelMeterSavingEndToEndTest, TheLoggingIntervalSetByTouchGrowsThePageAndLeavesALevelLog)
{
    if (!startLevelMeter())
        return;
    // The settings tab, its overview, the report page.
    ASSERT_TRUE(touch(kSettingsTab));
    ASSERT_TRUE(waitForFrame(
        [](const KitPngImage& f) {
            return white(f, kSettingsTab) && !white(f, kNumericalTab) && inked(f, kReportEntryTitle);
        },
        10s))
        << logs();
    ASSERT_TRUE(touch(kReportEntry));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return !white(f, kPageTitleBar) && !blue(f, kPageTitleBar); }, 10s))
        << logs();

    // Logging off, then "1 s", each picked from the drop-down's list: the
    // list opens on the tap, and the rows that only logging brings go and
    // come back.
    struct SStep
    {
        KitPoint Member;
        bool LoggingRows;
    };
    for (const SStep& step : {SStep{kListOff, false}, SStep{kListOneSecond, true}})
    {
        SCOPED_TRACE(step.LoggingRows ? "1 s" : "off");
        ASSERT_TRUE(touch(kIntervalDropDown));
        ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return blue(f, kListTitle); }, 10s))
            << "the drop-down's list did not open\n" << logs();
        ASSERT_TRUE(touch(step.Member));
        KitPngImage page;
        EXPECT_TRUE(waitForFrame(
            page,
            [&](const KitPngImage& f) {
                return !blue(f, kListTitle) && std::all_of(std::begin(kaLoggingOnlyBands), std::end(kaLoggingOnlyBands),
                                                           [&](KitRect band) { return inked(f, band) == step.LoggingRows; });
            },
            10s))
            << logs();
    }

    // Back on the numerical screen, a measurement kept from the save popup
    // leaves the level log beside its report.
    ASSERT_TRUE(touch(kNumericalTab));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return white(f, kNumericalTab); }, 10s)) << logs();
    measureAndStop();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(touch(kSaveButton));
    fs::path logFile;
    ASSERT_TRUE(waitForFile("_Log.txt", logFile)) << logFile << "\n" << mediumListing() << logs();
    EXPECT_NE(text(logFile).find("LAeq"), std::string::npos) << text(logFile);
}

TEST_F(LevelMeterSavingEndToEndTest, TheSavePopupKeepsTheMeasurementUnderTheNameItShows)
{
    if (!startLevelMeter())
        return;
    measureAndStop();
    if (HasFatalFailure())
        return;
    // The popup's name once it has arrived: "YYYY-MM-DD_SLM_0001", as wide
    // in the display's face as any date of that form (the face's digits
    // have one width), 19 characters in all.
    const int32_t iAdvance = displaytest::freeTypeAdvance(ResFontT3, "0000-00-00_SLM_0001");
    ASSERT_GT(iAdvance, 0);
    const auto nameWidth = [](const KitPngImage& f) {
        const auto [iFirst, iLast] = inkColumns(f, kNameDisplay, {kNameDisplay.Point2.X - 2, kNameDisplay.Point1.Y + 2});
        return iFirst >= kNameDisplay.Point1.X ? iLast - iFirst + 1 : 0;
    };
    int32_t iShown = 0;
    EXPECT_TRUE(waitForFrame(
        [&](const KitPngImage& f) {
            iShown = nameWidth(f);
            return iShown <= iAdvance && iShown >= iAdvance * 9 / 10;
        },
        10s))
        << "name " << iShown << " px wide, expected up to " << iAdvance << "\n" << logs();

    // SAVE: the measurement's folder and its report bear that name.
    ASSERT_TRUE(waitUntilStill()) << logs();
    ASSERT_TRUE(touch(kSaveButton));
    fs::path report;
    ASSERT_TRUE(waitForFile("_Report.txt", report)) << report << "\n" << mediumListing() << logs();
    const std::string strName = report.parent_path().filename().string();
    EXPECT_EQ(strName.size(), 19u) << strName;
    EXPECT_TRUE(strName.ends_with("_SLM_0001")) << strName;
    EXPECT_EQ(displaytest::freeTypeAdvance(ResFontT3, strName.c_str()), iAdvance) << strName;
    // Kept, the popup goes.
    KitPngImage after;
    EXPECT_TRUE(waitForFrame(after, [](const KitPngImage& f) { return !blue(f, kSaveTitleBar); }, 10s)) << logs();
}

TEST_F(LevelMeterSavingEndToEndTest, ACommentTypedOnTheKeyboardGoesIntoTheReport)
{
    if (!startLevelMeter())
        return;
    measureAndStop();
    if (HasFatalFailure())
        return;

    // The comment editor opens the keyboard; "quiet" typed key by key shows
    // in its edit line, and OK brings it back into the popup's editor.
    ASSERT_TRUE(touch(kCommentEditor));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return white(f, kKeyboardKeyQ) && !blue(f, kSaveTitleBar); }, 10s))
        << "no keyboard\n" << logs();
    // The keys take touches once the keyboard has rolled up: its keys'
    // rows look the same in two frames in a row.
    const auto keysOf = [](const KitPngImage& f) {
        std::vector<uint8_t> rows;
        for (int32_t y = 560; y < 800; ++y)
            rows.insert(rows.end(), f.At(0, y), f.At(0, y) + 480 * 4);
        return rows;
    };
    KitPngImage before;
    ASSERT_TRUE(snapshot(EFrame::Frontis, before));
    ASSERT_TRUE(waitForFrame(
        [&](const KitPngImage& f) {
            const bool bStill = keysOf(f) == keysOf(before);
            before = f;
            return bStill;
        },
        10s))
        << "the keyboard did not come to rest\n" << logs();
    const auto editLineWidth = [](const KitPngImage& f) {
        const auto [iFirst, iLast] = inkColumns(f, kKeyboardEditLine, {kKeyboardEditLine.Point2.X + 5, 475});
        return iLast - iFirst;
    };
    const std::string strComment = "quiet";
    for (const char c : strComment)
    {
        const auto key = std::find_if(std::begin(kaQwertyRow), std::end(kaQwertyRow), [&](const SKey& k) { return k.Letter == c; });
        ASSERT_NE(key, std::end(kaQwertyRow));
        const int32_t iWidth = editLineWidth(before);
        ASSERT_TRUE(touch(key->At));
        // Each letter shows before the next is typed.
        ASSERT_TRUE(waitForFrame(
            [&](const KitPngImage& f) {
                before = f;
                return editLineWidth(f) > iWidth;
            },
            10s))
            << "'" << c << "' did not show\n" << logs();
    }
    ASSERT_TRUE(touch(kKeyboardOk));
    ASSERT_TRUE(waitForFrame(
        [](const KitPngImage& f) { return blue(f, kSaveTitleBar) && inkColumns(f, kCommentEditorArea, {220, 512}).first >= 0; },
        10s))
        << "the popup did not come back with the comment\n" << logs();

    // SAVE: the report holds the comment.
    ASSERT_TRUE(touch(kSaveButton));
    fs::path report;
    ASSERT_TRUE(waitForFile("_Report.txt", report)) << report << "\n" << mediumListing() << logs();
    EXPECT_NE(text(report).find(strComment), std::string::npos) << text(report);
}
}  // namespace
#endif
}  // namespace level_meter_saving_end_to_end_test
