// A microphone calibration started from the display as a user does it, with
// ZelNonTA on ZelSimTone's 94 dB tone (the calibrator's level), PavoCore,
// Frontis and Pavo as processes and every step a touch through the input
// tool: the quick menu's sensor tile asks the measurement program for its
// calibration screen, which Frontis then shows; START begins the
// calibration in ZelNonTA; its result window comes up over the darkened
// screen; and APPLY makes ZelNonTA take the new sensitivity.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include "FramePixels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace calibration_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;

// The calibration page lies below the settings frame's header (y 40..100);
// its own coordinates are offset by 100.
constexpr int32_t kPageTop = 100;
// The header's title, right of the place a back button would take.
constexpr KitRect kTitleArea{{70, 45}, {400, 95}};
constexpr KitPoint kHeaderGround{75, 50};
// The microphone picture where neither sound field nor windscreen covers it.
constexpr KitRect kMicrophoneArea{{395, kPageTop + 400}, {415, kPageTop + 450}};
// White ground of the page left of where a window's panel would lie.
constexpr KitPoint kaPageGround[] = {{10, kPageTop + 160}, {10, kPageTop + 520}};
constexpr KitPoint kStartButton{395, kPageTop + 652};
constexpr KitPoint kCalibratorLevel{230, kPageTop + 660};
// The number keyboard rolled up from the bottom edge: its backspace, the
// digits 9 and 4, and OK.
constexpr KitPoint kBackspaceKey{416, 541};
constexpr KitPoint kDigit9Key{298, 685};
constexpr KitPoint kDigit4Key{66, 613};
constexpr KitPoint kOkKey{416, 740};
// Where a wipe down opens the quick menu, and its sensor tile.
constexpr KitPoint kQuickMenuSensorTile{80, 135};
// Popups of the measurement program's calibration: running, the results,
// and the failures (input signal, sensitivity range, deviation, overload).
constexpr const char* kRunningOpened = "Opened Popup 1\n";
constexpr const char* kaResultsOpened[] = {"Opened Popup 6\n", "Opened Popup 7\n"};
constexpr const char* kaFailuresOpened[] = {"Opened Popup 2\n", "Opened Popup 3\n", "Opened Popup 4\n", "Opened Popup 5\n"};

// The quick menu's own background down to y 280 and the dimmed screen
// below it, at probes where no tile or button lies.
bool showsTheQuickMenu(const KitPngImage& image)
{
    const auto samePixel = [&](KitPoint a, KitPoint b) { return std::memcmp(image.At(a.X, a.Y), image.At(b.X, b.Y), 3) == 0; };
    return samePixel({160, 60}, {160, 275}) && samePixel({160, 60}, {20, 275}) && !samePixel({160, 60}, {160, 290});
}

int brightness(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[0] + p[1] + p[2];
}
// Some pixel inside the area other than the ground's colour.
bool inked(const KitPngImage& image, KitRect area, KitPoint ground)
{
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (!same(image, {x, y}, ground))
                return true;
    return false;
}
bool dark(const KitPngImage& image, KitRect area)
{
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (brightness(image, {x, y}) > 3 * 0x60)
                return false;
    return true;
}
std::string arg(int32_t i) { return std::to_string(i); }
// A window's panel bottom, which is its button row's: from below, the first
// light pixel past the shadow; -1 when there is none.
int32_t panelBottom(const KitPngImage& image)
{
    for (int32_t y = image.Height - 80; y > 400; --y)
        if (brightness(image, {420, y}) > 3 * 0xC0)
            return y;
    return -1;
}

class CalibrationEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    size_t count(const char* pszLine) const
    {
        const std::string strLog = zeltest::logOf(m_pMeasurement);
        size_t n = 0;
        for (size_t at = strLog.find(pszLine); at != std::string::npos; at = strLog.find(pszLine, at + 1))
            ++n;
        return n;
    }
    bool waitForLog(const char* pszLine, Clock::duration deadline, size_t uAfter = 0)
    {
        return waitFor([&] { return count(pszLine) > uAfter; }, deadline);
    }
    template <class TPred>
    bool waitForFrame(KitPngImage& frame, TPred done, Clock::duration deadline)
    {
        return waitFor([&] { return snapshot(EFrame::Frontis, frame) && done(frame); }, deadline);
    }
    bool touch(KitPoint at) { return input({"touch", arg(at.X), arg(at.Y)}); }
    // Still above the live level, which moves twice a second.
    bool waitUntilStill(KitPngImage& frame) { return waitUntilRowsStill(frame, 40, kPageTop + 585); }
    // The page: a title in the settings frame's header, the microphone
    // drawn, and the calibration panel's START.
    static bool showsCalibrationPage(const KitPngImage& f)
    {
        return inked(f, kTitleArea, kHeaderGround) && dark(f, kMicrophoneArea) &&
               brightness(f, kaPageGround[0]) == 3 * 0xFF && brightness(f, kaPageGround[1]) == 3 * 0xFF;
    }
};

TEST_F(CalibrationEndToEndTest, ACalibrationStartedAndAppliedByTouchReachesTheMeasurementProgram)
{
    displaytest::SDisplayPrograms programs;
    programs.strCapture = startTone();
    if (!startPrograms(programs))
        return;
    ASSERT_TRUE(passTheFirstStartPage()) << logs();
    ASSERT_TRUE(waitForReady());

    // The quick menu's sensor tile: the system service passes the request
    // to the measurement program, which tells the displays the screen.
    // A wipe down in the strip opens it; a tap that came before the menu
    // did would land on the level meter, so the round is tried again.
    KitPngImage frame;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage shown;
            if (!input({"touch", "240", "10", "drag", "240", "200"}) ||
                !waitFor([&] { return snapshot(EFrame::Pavo, shown) && showsTheQuickMenu(shown); }, 5s) ||
                !touch(kQuickMenuSensorTile))
                return false;
            return waitForFrame(shown, showsCalibrationPage, 5s);
        },
        40s))
        << logs();
    ASSERT_TRUE(waitUntilStill(frame));
    const KitPngImage page = frame;

    // The calibrator's level to the tone's 94 dB on the number keyboard,
    // in place of the setting's 114 dB.
    ASSERT_TRUE(touch(kCalibratorLevel));
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, frame) && !sameRows(frame, page, 500, kPageTop + 585); }, 10s))
        << logs();
    ASSERT_TRUE(waitUntilStill(frame));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(touch(kBackspaceKey));
    for (KitPoint key : {kDigit9Key, kDigit4Key, kOkKey})
        ASSERT_TRUE(touch(key));
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, frame) && sameRows(frame, page, 500, 620); }, 10s))
        << "the keyboard did not close\n"
        << logs();

    // START: the measurement program opens its running window, then its
    // result. The tone comes through a pipe: on a machine too busy to feed
    // it in time the level is not what the calibrator gives, and the
    // program opens one of its failure windows. That is the feed's doing,
    // not the display's: after its OK the calibration is started again, at
    // most three times.
    ASSERT_EQ(count(kRunningOpened), 0u) << logs();
    const auto opened = [&](const auto& apszLines) {
        size_t n = 0;
        for (const char* pszLine : apszLines)
            n += count(pszLine);
        return n;
    };
    // A window over the page: its ground darkened, and the panel's button
    // row found; iBottom is that row's bottom.
    int32_t iBottom = -1;
    const auto windowShown = [&](const KitPngImage& f) {
        for (KitPoint at : kaPageGround)
            if (brightness(f, at) > brightness(page, at) / 2)
                return false;
        iBottom = panelBottom(f);
        return iBottom > 400;
    };
    for (size_t uAttempt = 1; opened(kaResultsOpened) == 0; ++uAttempt)
    {
        ASSERT_LE(uAttempt, 3u) << "the level was never the calibrator's\n" << logs();
        ASSERT_TRUE(touch(kStartButton));
        ASSERT_TRUE(waitFor([&] { return count(kRunningOpened) >= uAttempt; }, 10s)) << logs();
        ASSERT_TRUE(waitFor([&] { return opened(kaResultsOpened) > 0 || opened(kaFailuresOpened) >= uAttempt; }, 30s))
            << logs();
        if (opened(kaResultsOpened) > 0)
            break;
        // Its one button, OK, in the right half of the row; the answer
        // closes the window without a line in the log, so the page is
        // what tells.
        ASSERT_TRUE(waitForFrame(frame, windowShown, 10s)) << logs();
        ASSERT_TRUE(waitUntilStill(frame)) << logs();
        ASSERT_TRUE(windowShown(frame)) << logs();
        ASSERT_TRUE(touch({340, iBottom - 25}));
        ASSERT_TRUE(waitForFrame(frame, showsCalibrationPage, 10s)) << logs();
    }
    const auto resultShown = [&](const KitPngImage& f) {
        if (!windowShown(f) || brightness(f, {45, 400}) <= 3 * 0xC0 || brightness(f, {435, 400}) <= 3 * 0xC0)
            return false;
        return inked(f, {{60, iBottom - 45}, {220, iBottom - 10}}, {45, iBottom - 30});
    };
    ASSERT_TRUE(waitForFrame(frame, resultShown, 10s)) << logs();
    // Its presentation over: a touch that comes while the window still
    // slides in is not the window's.
    ASSERT_TRUE(waitUntilStill(frame)) << logs();
    ASSERT_TRUE(resultShown(frame)) << logs();
    // APPLY: the right half of the button row.
    ASSERT_TRUE(touch({340, iBottom - 25}));
    EXPECT_TRUE(waitForLog("calibration applied: sensitivity", 10s)) << logs();
    // The window goes and the page is back.
    EXPECT_TRUE(waitForFrame(frame, showsCalibrationPage, 10s)) << logs();
}
}  // namespace
#endif
}  // namespace calibration_end_to_end_test
