// The level meter as a user meets it once onboarding is done: ZelNonTA on
// the simulated sound card fed with ZelSimTone's 1 kHz tone at 94 dB SPL,
// PavoCore, Frontis and Pavo as processes; keys and touches through the
// input tool, and what Frontis shows read from its snapshots: "READY", the
// measurement started on the keypad read live at the tone's level, a pause
// and its blinking ring, the level-time chart and the spectrum with
// its highest bar on the 1 kHz band, and the stop.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "DisplayProgramsFixture.h"
#include "FramePixels.h"
#include "MeasurementFunctionFixture.h"
#include "FreeTypeAdvance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace level_meter_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;
using displaytest::white;
using displaytest::inkColumns;

// Display coordinates: the bar lies at y 710..800, its run-state area and
// ground are the fixture's. The time view lies at y 750..790; its digits
// below the run-state area's blinking text.
constexpr KitRect kTimeDigits{{20, 761}, {116, 790}};
constexpr KitRect kPauseRing{{400, 725}, {460, 785}};
// The numerical screen's three panels: their labels at the left, panel 1's
// value between its label and its unit.
constexpr KitRect kPanelLabels{{0, 150}, {170, 710}};
constexpr KitRect kPanel1Value{{170, 240}, {480, 400}};
constexpr KitPoint kPanelBackground{470, 260};
// The menu's tabs, the selected one underlined in white: numerical, chart,
// spectrum; points on each tab's underline.
constexpr KitPoint kaTabs[] = {{60, 144}, {180, 144}, {300, 144}};
// The spectrum's bands, 1/3 octave from 6.3 Hz to 20 kHz: the axis labels
// "6.3Hz" and "20k" stand under the centres of the first and the last.
constexpr int32_t kBandsTop = 180;
constexpr int32_t kBandsBase = 550;
constexpr int32_t kFirstBandX = 80;
constexpr int32_t kLastBandX = 393;
constexpr int32_t kBandCount = 36;
constexpr int32_t kBand1kHz = 22;   // 6.3 Hz x 10^(22/10)
// The level axis: 20 dB at the base, 120 dB at y 190.
constexpr double kPixelsPerDb = (550.0 - 190.0) / 100.0;

// The pixels in which the frames differ.
std::vector<KitPoint> differences(const KitPngImage& a, const KitPngImage& b)
{
    std::vector<KitPoint> out;
    for (int32_t y = 0; y < a.Height; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                out.push_back({x, y});
    return out;
}
bool inside(KitPoint p, KitRect r)
{
    return p.X >= r.Point1.X && p.X < r.Point2.X && p.Y >= r.Point1.Y && p.Y < r.Point2.Y;
}
bool differsIn(const std::vector<KitPoint>& diff, KitRect area)
{
    return std::any_of(diff.begin(), diff.end(), [&](KitPoint p) { return inside(p, area); });
}

struct SBar
{
    int32_t Centre = -1;
    int32_t Height = 0;
};
// The highest bar of the spectrum: per column the pixels of a bar colour
// (blue or the cursor's amber, never the grey grid or the white ground);
// a bar is a run of such columns, as high as its lowest column, so that the
// cursor's thin line over its band adds nothing.
SBar highestBar(const KitPngImage& image)
{
    auto barColour = [&](int32_t x, int32_t y) {
        const uint8_t* p = image.At(x, y);
        return std::abs(p[0] - p[2]) > 40;
    };
    SBar best;
    int32_t iRunStart = -1;
    int32_t iRunHeight = 0;
    for (int32_t x = kFirstBandX - 10; x <= kLastBandX + 10; ++x)
    {
        int32_t iHeight = 0;
        for (int32_t y = kBandsTop; y < kBandsBase; ++y)
            iHeight += barColour(x, y);
        if (iHeight > 0)
        {
            iRunHeight = iRunStart < 0 ? iHeight : std::min(iRunHeight, iHeight);
            iRunStart = iRunStart < 0 ? x : iRunStart;
            continue;
        }
        if (iRunStart >= 0 && iRunHeight > best.Height)
            best = {(iRunStart + x - 1) / 2, iRunHeight};
        iRunStart = -1;
    }
    return best;
}

class LevelMeterEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    bool logged(const char* pszLine) const { return zeltest::logOf(m_pMeasurement).find(pszLine) != std::string::npos; }
    bool waitForLog(const char* pszLine, Clock::duration deadline)
    {
        return waitFor([&] { return logged(pszLine); }, deadline);
    }
    // The first snapshot within the deadline for which the condition holds.
    template <class TPred>
    bool waitForFrame(KitPngImage& frame, TPred done, Clock::duration deadline)
    {
        return waitFor([&] { return snapshot(EFrame::Frontis, frame) && done(frame); }, deadline);
    }

    // The programs on the tone, onboarding reported, the level meter
    // showing "READY" (in the bar's 24 px face), then the start key and the
    // measurement running.
    bool startMeasuring()
    {
        displaytest::SDisplayPrograms programs;
        programs.strCapture = startTone();
        if (!startPrograms(programs))
            return false;
        const auto fail = [&](const char* pszWhat) {
            ADD_FAILURE() << pszWhat << "\n" << logs();
            return false;
        };
        if (!waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline))
            return fail("Frontis never showed Pavo's first-start page");
        if (!reportOnboarded() || !waitForReady())
            return false;
        if (!input({"key", "50", "tap"}) || !waitForLog("started measurement", 10s))
            return fail("the start key started nothing");
        if (!waitForLog("DSP Acknowledged measurement start", 30s))
            return fail("the measurement did not start running");
        return true;
    }
};

TEST_F(LevelMeterEndToEndTest, AMeasurementStartedOnTheKeypadIsSeenLiveAtTheTonesLevel)
{
    if (!startMeasuring())
        return;

    // Two frames a toggle of the status text apart (it blinks while the
    // measurement runs) differ there and nowhere in the panels' labels.
    KitPngImage first;
    ASSERT_TRUE(snapshot(EFrame::Frontis, first));
    KitPngImage later;
    ASSERT_TRUE(waitForFrame(later, [&](const KitPngImage& f) { return differsIn(differences(first, f), kRunStateArea); }, 10s))
        << logs();
    EXPECT_FALSE(differsIn(differences(first, later), kPanelLabels));

    // Panel 1 reads the tone's level: ink as wide as "94.0" in the panel's
    // 90 px bold face (93.9 and 94.1 have the same width; "--.-", a wider
    // or narrower number do not).
    const int32_t iValue = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, 90, "94.0");
    ASSERT_GT(iValue, 0);
    KitPngImage frame;
    ASSERT_TRUE(waitForFrame(
        frame,
        [&](const KitPngImage& f) {
            const auto [iFirst, iLast] = inkColumns(f, kPanel1Value, kPanelBackground);
            return iFirst >= 0 && iLast - iFirst + 1 <= iValue && iLast - iFirst + 1 >= iValue * 9 / 10;
        },
        10s))
        << logs();

    // The level-time chart, then the spectrum: the tone's band is the
    // highest, at its level.
    ASSERT_TRUE(input({"key", "152", "tap"}));
    EXPECT_TRUE(waitForFrame(frame, [&](const KitPngImage& f) { return white(f, kaTabs[1]) && !white(f, kaTabs[0]); }, 5s))
        << logs();
    ASSERT_TRUE(input({"key", "152", "tap"}));
    // Its first frames may still show the bars rising.
    const double dPitch = double(kLastBandX - kFirstBandX) / (kBandCount - 1);
    SBar bar;
    EXPECT_TRUE(waitForFrame(
        frame,
        [&](const KitPngImage& f) {
            if (!white(f, kaTabs[2]))
                return false;
            bar = highestBar(f);
            return bar.Height > 0 && std::lround((bar.Centre - kFirstBandX) / dPitch) == kBand1kHz &&
                   std::abs(20.0 + bar.Height / kPixelsPerDb - 94.0) <= 2.0;
        },
        10s))
        << "highest bar at x " << bar.Centre << ", " << 20.0 + bar.Height / kPixelsPerDb << " dB\n" << logs();

    // A tap on the pause button pauses; while paused the ring blinks: of the
    // bar only the ring and the status text change from one toggle to the
    // next, the ring surely.
    ASSERT_TRUE(input({"touch", "430", "755"}));
    ASSERT_TRUE(waitForLog("handle pause: state was RUNNING, new state is PAUSED", 5s)) << logs();
    ASSERT_TRUE(waitForFrame(first, [&](const KitPngImage& f) { return !same(f, {430, 732}, kControlBarGround); }, 5s))
        << logs();
    ASSERT_TRUE(waitForFrame(later, [&](const KitPngImage& f) { return same(f, {430, 732}, kControlBarGround); }, 10s))
        << logs();
    const std::vector<KitPoint> blink = differences(first, later);
    EXPECT_TRUE(differsIn(blink, kPauseRing));
    for (const KitPoint p : blink)
    {
        if (p.Y >= 710)
        {
            EXPECT_TRUE(inside(p, kPauseRing) || inside(p, kRunStateArea)) << p.X << ", " << p.Y;
        }
    }

    ASSERT_TRUE(input({"touch", "430", "755"}));
    EXPECT_TRUE(waitForLog("handle pause: state was PAUSED, new state is RUNNING", 5s)) << logs();

    ASSERT_TRUE(input({"key", "53", "tap"}));
    EXPECT_TRUE(waitForLog("stop measurement", 5s)) << logs();
}

// The running time in the bar's time view counts the seconds of the run: the
// digits change from one frame to a later one, and again from that one,
// while the panels' labels stay as they are.
TEST_F(LevelMeterEndToEndTest, TheMeasurementTimeCountsInTheBar)
{
    if (!startMeasuring())
        return;
    KitPngImage frame;
    ASSERT_TRUE(snapshot(EFrame::Frontis, frame));
    for (int iStep = 1; iStep <= 2; ++iStep)
    {
        SCOPED_TRACE(iStep);
        // A count takes a second; within three the digits differ.
        KitPngImage later;
        ASSERT_TRUE(
            waitForFrame(later, [&](const KitPngImage& f) { return differsIn(differences(frame, f), kTimeDigits); }, 3s))
            << logs();
        EXPECT_FALSE(differsIn(differences(frame, later), kPanelLabels));
        frame = later;
    }
}
// The same tone in 1/12 octave, set by a remote user: 121 bands in the
// chart's 350 pixels, two pixels each, every bar one pixel wide. The bars
// around 1 kHz stand apart from each other in the bar colour.
class LevelMeterTwelfthOctaveTest : public displaytest::MeasurementFunctionFixture
{
protected:
    // Runs of bar-coloured (blue, not the cursor's amber) columns one pixel
    // wide in the band area.
    static int narrowBars(const KitPngImage& image)
    {
        int iNarrow = 0;
        int32_t iRun = 0;
        for (int32_t x = kFirstBandX - 20; x <= kLastBandX + 20; ++x)
        {
            bool bBar = false;
            for (int32_t y = kBandsTop; y < kBandsBase && !bBar; ++y)
            {
                const uint8_t* p = image.At(x, y);
                bBar = p[2] > p[0] + 40;
            }
            if (bBar)
            {
                ++iRun;
                continue;
            }
            iNarrow += iRun == 1;
            iRun = 0;
        }
        return iNarrow;
    }
};

TEST_F(LevelMeterTwelfthOctaveTest, TheTonesSpectrumInTwelfthOctavesShowsItsBars)
{
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, 710, startTone()))
        return;
    zeltest::CTcpClient remote;
    ASSERT_TRUE(remote.connect(koltControlPort(), 20s)) << logs();
    ASSERT_TRUE(remote.sendLine("MEAS:SLM:RTA:RESO 1/12"));
    ASSERT_TRUE(input({"key", "50", "tap"}));
    ASSERT_TRUE(waitFor([&] { return zeltest::logOf(m_pMeasurement).find("DSP Acknowledged measurement start") !=
                                     std::string::npos; },
                        30s))
        << logs();
    // Numerical, chart, spectrum.
    KitPngImage frame;
    ASSERT_TRUE(input({"key", "152", "tap"}));
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, frame) && white(frame, kaTabs[1]); }, 5s)) << logs();
    ASSERT_TRUE(input({"key", "152", "tap"}));
    int iBars = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            if (!snapshot(EFrame::Frontis, frame) || !white(frame, kaTabs[2]))
                return false;
            iBars = narrowBars(frame);
            return iBars >= 3;
        },
        20s))
        << iBars << " one-pixel bars\n" << logs();
    {
        const std::filesystem::path gallery = std::filesystem::path(ZEL_TEST_BINARY_DIR) / "display" / "gallery";
        std::error_code error;
        std::filesystem::create_directories(gallery, error);
        std::filesystem::copy_file(std::filesystem::path(m_Root / "/frontis.png"), gallery / "LevelMeterEndToEnd-twelfth-octave.png",
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    ASSERT_TRUE(input({"key", "53", "tap"}));
    stopPrograms();
}
}  // namespace
#endif
}  // namespace level_meter_end_to_end_test
