// The level meter's own popups as a user meets them, with ZelNonTA on
// ZelSimTone's 94 dB tone, PavoCore, Frontis and Pavo as processes and
// every step a touch or a key through the input tool: a panel's level
// chosen in its settings popup, walked level by level down the tree, and
// then read from the measurement program in the panel; and a marker set on
// the marker keypad during a measurement that lands in its level log.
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
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace level_meter_popups_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;
using displaytest::white;
namespace fs = std::filesystem;

// The menu's tabs (numerical first, settings last); the selected one white.
// On the tab's underline, white while the tab is selected.
constexpr KitPoint kNumericalTab{60, 144};
constexpr KitPoint kSettingsTab{420, 144};
// The numerical screen's first panel: its settings button with the level's
// name at the left, its value between that and the unit.
constexpr KitPoint kPanel1Settings{100, 200};
constexpr KitRect kPanel1Label{{0, 150}, {170, 262}};
constexpr KitPoint kLabelBackground{5, 160};
constexpr KitRect kPanel1Value{{170, 240}, {480, 400}};
constexpr KitPoint kPanelBackground{470, 260};
// The label's faces: the level's letter in the panel button's label font
// (T1), its subscript in its script font (T3); the value's 90 px bold face.
constexpr int32_t kValuePixels = 90;

// The settings popup's panel: white, its tab strip on top in the popup blue,
// the dimmed screen beside it. Its nominal frame; the panel shrinks to its
// content within it and stays centred.
constexpr KitRect kBigPopupFrame{{40, 49}, {440, 759}};
constexpr uint8_t kaPopupBlue[] = {0, 96, 169};
// The light ground of drop-downs and the marker keypad.
constexpr uint8_t kaInputGround[] = {226, 247, 255};
// The picker's buttons, four to a row: the column centres, and the rows of
// the tree's levels below the panel's top while A, eq and live are chosen
// (the frequency weightings, the second row of time weightings, the
// readings, the corrections). OK lies in the button row at the bottom.
constexpr int32_t kaPickerColumns[] = {101, 193, 285, 377};
constexpr int32_t kFrequencyRow = 161;
constexpr int32_t kSecondTimeRow = 317;
constexpr int32_t kReadingRow = 425;
constexpr int32_t kCorrectionRow = 533;
constexpr int32_t kOkX = 339;
constexpr int32_t kOkAboveBottom = 30;

// The settings overview's "Markers" entry, the markers page's "Manual"
// entry, the manual page's "Source" drop-down and its list's "Screen".
constexpr KitPoint kMarkersEntry{240, 280};
constexpr KitPoint kManualEntry{240, 250};
constexpr KitPoint kSourceDropDown{360, 250};
constexpr KitPoint kListTitle{240, 320};
constexpr KitPoint kListScreen{240, 400};
constexpr KitPoint kPageTitleBar{400, 180};
// The bar's marker button (its ring's top) beside the pause button, and
// the keypad that opens over the screen: its light ground, the first manual
// button (its name shows while its marker runs) and the close button.
constexpr KitPoint kMarkerButton{370, 755};
constexpr KitPoint kMarkerRing{370, 732};
constexpr KitPoint kKeypadGround{15, 600};
constexpr KitPoint kMarker1{115, 475};
constexpr KitRect kMarker1Name{{22, 445}, {180, 505}};
constexpr KitPoint kKeypadClose{370, 755};
constexpr KitRect kTimeDigits{{20, 761}, {116, 790}};
// The save popup after the stop.
constexpr KitPoint kSaveTitleBar{240, 180};
constexpr KitPoint kSavePanel{240, 260};
// In the save button, left of its caption.
constexpr KitPoint kSaveButton{270, 604};

bool is(const KitPngImage& image, KitPoint at, const uint8_t* pRgb)
{
    return std::memcmp(image.At(at.X, at.Y), pRgb, 3) == 0;
}
bool blue(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[2] > p[0] + 60;
}
int32_t whitePixels(const KitPngImage& image, KitRect area)
{
    int32_t n = 0;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            n += white(image, {x, y});
    return n;
}
// The width of the ink inside the area (pixels other than the background
// point's), 0 without ink.
int32_t inkWidth(const KitPngImage& image, KitRect area, KitPoint background)
{
    int32_t iFirst = -1;
    int32_t iLast = -1;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (!same(image, {x, y}, background))
            {
                iFirst = iFirst < 0 ? x : std::min(iFirst, x);
                iLast = std::max(iLast, x);
            }
    return iFirst < 0 ? 0 : iLast - iFirst + 1;
}
// Ink as wide as a text laid with this advance: never wider, and no more
// narrow than the side bearings of its first and last glyph make it.
bool inkOf(int32_t iInk, int32_t iAdvance)
{
    return iAdvance > 0 && iInk <= iAdvance && iInk >= iAdvance * 9 / 10;
}
bool differsIn(const KitPngImage& a, const KitPngImage& b, KitRect area)
{
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return true;
    return false;
}

// The settings popup's panel in a frame: from the top of its tab strip to
// the last row of its white button row, its sides where the dimmed screen
// meets white; empty when no such panel shows.
struct SPanel
{
    KitRect Bounds{};
    bool Shown = false;
};
SPanel popupPanel(const KitPngImage& f)
{
    SPanel panel;
    int32_t iTop = -1;
    for (int32_t y = 40; y < 420 && iTop < 0; ++y)
        if (is(f, {60, y}, kaPopupBlue))
            iTop = y;
    if (iTop < 0)
        return panel;
    int32_t iBottom = -1;
    for (int32_t y = f.Height - 1; y > iTop && iBottom < 0; --y)
        if (white(f, {240, y}))
            iBottom = y + 1;
    if (iBottom < 0)
        return panel;
    // The sides, halfway down, where the picker's ground reaches them.
    const int32_t y = (iTop + iBottom) / 2;
    int32_t iLeft = -1;
    int32_t iRight = -1;
    for (int32_t x = 0; x < 240 && iLeft < 0; ++x)
        if (white(f, {x, y}))
            iLeft = x;
    for (int32_t x = f.Width - 1; x > 240 && iRight < 0; --x)
        if (white(f, {x, y}))
            iRight = x + 1;
    panel.Bounds = KitRect{{iLeft, iTop}, {iRight, iBottom}};
    panel.Shown = iLeft > 0 && iRight < f.Width;
    return panel;
}

std::string text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The level log's rows whose marker column ("\t -------- ", a place per
// marker, '1' while it runs) shows marker n running.
int32_t rowsMarkedBy(const std::string& strLog, size_t n)
{
    int32_t iRows = 0;
    std::istringstream in(strLog);
    for (std::string strRow; std::getline(in, strRow);)
        for (size_t at = strRow.find("\t "); at != std::string::npos; at = strRow.find("\t ", at + 1))
        {
            const std::string strField = strRow.substr(at + 2, 9);
            if (strField.size() == 9 && strField.back() == ' ' && strField.find_first_not_of("-1") == 8)
            {
                iRows += strField[n - 1] == '1';
                break;
            }
        }
    return iRows;
}

class LevelMeterPopupsEndToEndTest : public displaytest::DisplayProgramsFixture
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
    bool touch(KitPoint at) { return input({"touch", std::to_string(at.X), std::to_string(at.Y)}); }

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
    bool startMeasuring()
    {
        return input({"key", "50", "tap"}) && waitFor([&] { return logged("DSP Acknowledged measurement start"); }, 30s);
    }

    // Until the settings popup's panel shows (other than in the frame
    // before, when it changes), and two snapshots in a row agree on it: its
    // transition is over and nothing moves what the next touch aims at. The
    // screen behind it goes on showing live values.
    bool waitForPanelAfter(const KitPngImage& before, KitPngImage& now, SPanel& panel, bool bChanges = true)
    {
        KitPngImage last;
        SPanel lastPanel;
        return waitFor(
            [&] {
                if (!snapshot(EFrame::Frontis, now))
                    return false;
                panel = popupPanel(now);
                const bool bStill = panel.Shown && lastPanel.Shown && panel.Bounds == lastPanel.Bounds &&
                                    !differsIn(now, last, panel.Bounds) && (!bChanges || differsIn(now, before, panel.Bounds));
                last = now;
                lastPanel = panel;
                return bStill;
            },
            10s);
    }
};

TEST_F(LevelMeterPopupsEndToEndTest, APanelsLevelChosenByTouchesIsTheOneTheMeasurementProgramSends)
{
    if (!startLevelMeter())
        return;
    const int32_t iLAeq = displaytest::freeTypeAdvance(ResFontT1, "L") + displaytest::freeTypeAdvance(ResFontT3, "Aeq");
    const int32_t iTone = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, kValuePixels, "94.0");
    const int32_t iUndefined = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, kValuePixels, "--.-");
    ASSERT_GT(iLAeq, 0);
    // The panel shows another level first (the one a fresh root has).
    KitPngImage frame;
    ASSERT_TRUE(waitForFrame(frame, [](const KitPngImage& f) { return inkWidth(f, kPanel1Label, kLabelBackground) > 0; }, 10s))
        << logs();
    ASSERT_FALSE(inkOf(inkWidth(frame, kPanel1Label, kLabelBackground), iLAeq));

    // The tap asks the measurement program for the panel's settings; the
    // popup opens on its answer.
    ASSERT_TRUE(touch(kPanel1Settings));
    SPanel panel;
    KitPngImage shown;
    ASSERT_TRUE(waitForPanelAfter(frame, shown, panel)) << "no settings popup\n" << logs();
    EXPECT_EQ(panel.Bounds.Point1.X, kBigPopupFrame.Point1.X);
    EXPECT_EQ(panel.Bounds.Point2.X, kBigPopupFrame.Point2.X);
    EXPECT_GE(panel.Bounds.Point1.Y, kBigPopupFrame.Point1.Y);
    EXPECT_LE(panel.Bounds.Point2.Y, kBigPopupFrame.Point2.Y);

    // A, eq, live, off, each on the level the one before opened; the panel
    // follows its content, so each touch aims from where the panel is now.
    struct SStep
    {
        const char* pWhat;
        int32_t iColumn;
        int32_t iBelowTop;
        // Whether the popup then shows otherwise: the preselected A stays
        // chosen, and eq opens the rest of its path at live and off.
        bool bChanges;
    };
    for (const SStep& step : {SStep{"A", 0, kFrequencyRow, false}, SStep{"eq", 1, kSecondTimeRow, true},
                              SStep{"live", 0, kReadingRow, false}, SStep{"off", 0, kCorrectionRow, false}})
    {
        SCOPED_TRACE(step.pWhat);
        const KitPngImage before = shown;
        ASSERT_TRUE(touch({kaPickerColumns[step.iColumn], panel.Bounds.Point1.Y + step.iBelowTop}));
        ASSERT_TRUE(waitForPanelAfter(before, shown, panel, step.bChanges)) << logs();
    }
    ASSERT_TRUE(touch({kOkX, panel.Bounds.Point2.Y - kOkAboveBottom}));
    ASSERT_TRUE(waitForFrame(frame, [](const KitPngImage& f) { return !popupPanel(f).Shown && white(f, kNumericalTab); }, 10s))
        << "the popup did not close on OK\n" << logs();

    // The measurement program takes the level and sends the panel its
    // name and values: "LAeq" with its subscript, undefined before a
    // measurement and the tone's level during one.
    int32_t iLabel = 0;
    EXPECT_TRUE(waitForFrame(
        [&](const KitPngImage& f) { return inkOf(iLabel = inkWidth(f, kPanel1Label, kLabelBackground), iLAeq); }, 10s))
        << "label " << iLabel << " px wide, \"LAeq\" " << iLAeq << "\n" << logs();
    int32_t iValue = 0;
    EXPECT_TRUE(waitForFrame(
        [&](const KitPngImage& f) { return inkOf(iValue = inkWidth(f, kPanel1Value, kPanelBackground), iUndefined); }, 10s))
        << "value " << iValue << " px wide, \"--.-\" " << iUndefined << "\n" << logs();
    ASSERT_TRUE(startMeasuring()) << logs();
    EXPECT_TRUE(waitForFrame(
        [&](const KitPngImage& f) { return inkOf(iValue = inkWidth(f, kPanel1Value, kPanelBackground), iTone); }, 20s))
        << "value " << iValue << " px wide, \"94.0\" " << iTone << "\n" << logs();
    ASSERT_TRUE(input({"key", "53", "tap"}));
    EXPECT_TRUE(waitFor([&] { return logged("stop measurement"); }, 10s)) << logs();
}

TEST_F(LevelMeterPopupsEndToEndTest, AMarkerSetOnTheKeypadDuringAMeasurementLandsInItsLevelLog)
{
    if (!startLevelMeter())
        return;
    // Manual markers come from the screen, not from a keypad accessory:
    // settings, "Markers", "Manual", "Source" and "Screen".
    ASSERT_TRUE(touch(kSettingsTab));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return white(f, kSettingsTab) && !white(f, kNumericalTab); }, 10s))
        << logs();
    ASSERT_TRUE(touch(kMarkersEntry));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return !white(f, kPageTitleBar) && !blue(f, kPageTitleBar); }, 10s))
        << logs();
    ASSERT_TRUE(touch(kManualEntry));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return is(f, kSourceDropDown, kaInputGround); }, 10s))
        << "no manual markers page\n" << logs();
    ASSERT_TRUE(touch(kSourceDropDown));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return is(f, kListTitle, kaPopupBlue); }, 10s))
        << "the source's list did not open\n" << logs();
    ASSERT_TRUE(touch(kListScreen));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return !is(f, kListTitle, kaPopupBlue); }, 10s)) << logs();
    ASSERT_TRUE(touch(kNumericalTab));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return white(f, kNumericalTab); }, 10s)) << logs();

    // During the measurement the bar offers the marker button; it opens the
    // keypad, and a touch on the first button starts its marker, which the
    // measurement program reports back as running.
    ASSERT_TRUE(startMeasuring()) << logs();
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return !same(f, kMarkerRing, kControlBarGround); }, 10s))
        << "no marker button in the bar\n" << logs();
    ASSERT_TRUE(touch(kMarkerButton));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return is(f, kKeypadGround, kaInputGround) && blue(f, kMarker1); }, 10s))
        << "no marker keypad\n" << logs();
    KitPngImage keypad;
    ASSERT_TRUE(snapshot(EFrame::Frontis, keypad));
    ASSERT_LT(whitePixels(keypad, kMarker1Name), 100) << "a marker runs before the touch";
    ASSERT_TRUE(touch(kMarker1));
    ASSERT_TRUE(waitForFrame([](const KitPngImage& f) { return whitePixels(f, kMarker1Name) >= 100; }, 10s))
        << "the marker did not start\n" << logs();

    // The keypad closes; the marker runs on over two counts of the
    // measurement's time, so that rows of the log fall into it, until the
    // stop ends it.
    ASSERT_TRUE(touch(kKeypadClose));
    KitPngImage frame;
    ASSERT_TRUE(waitForFrame(frame, [](const KitPngImage& f) { return white(f, kKeypadGround); }, 10s)) << logs();
    for (int iCount = 0; iCount < 2; ++iCount)
    {
        KitPngImage later;
        ASSERT_TRUE(waitForFrame(later, [&](const KitPngImage& f) { return differsIn(frame, f, kTimeDigits); }, 3s)) << logs();
        frame = later;
    }
    ASSERT_TRUE(input({"key", "53", "tap"}));
    ASSERT_TRUE(waitFor([&] { return logged("stop measurement"); }, 10s)) << logs();

    // Kept from the save popup, the level log holds the marker.
    ASSERT_TRUE(waitForFrame(
        [](const KitPngImage& f) { return blue(f, kSaveTitleBar) && white(f, kSavePanel) && white(f, kSaveButton); }, 20s))
        << "no save popup\n" << logs();
    KitPngImage still;
    ASSERT_TRUE(waitUntilRowsStill(still, 40, 710));
    ASSERT_TRUE(touch(kSaveButton));
    fs::path logFile;
    ASSERT_TRUE(waitFor(
        [&] {
            std::error_code error;
            for (auto it = fs::recursive_directory_iterator(m_Root / "/media", error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error))
                // "<name>/<name>_Log.txt": the state-of-health, spectrum and
                // weather logs beside it end in "_Log.txt" as well.
                if (it->path().filename() == it->path().parent_path().filename().string() + "_Log.txt" &&
                    fs::file_size(it->path()) > 0)
                {
                    logFile = it->path();
                    return true;
                }
            return false;
        },
        30s))
        << logs();
    const std::string strLog = text(logFile);
    EXPECT_NE(strLog.find("Zel Marker 1"), std::string::npos) << strLog;
    EXPECT_GT(rowsMarkedBy(strLog, 1), 0) << strLog;
}
}  // namespace
#endif
}  // namespace level_meter_popups_end_to_end_test
