// The switch to sound insulation as a remote user makes it, and a partition
// started by touch, on the whole system: ZelNonTA, PavoCore, Kolt, Frontis
// and Pavo as processes, onboarding reported completed. "MEASure:FUNCtion
// SI" on Kolt's control API brings the sound-insulation bar and the
// measurement selector's button in the title strip; the bar's start button
// makes the measurement program ask for the start-partition popup; its OK
// starts the partition and shows the level spectrum of the partial
// measurement (screen 22) with its settings bar, and the selector opened
// from the title strip then offers L1-1 to be measured.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH) && defined(ZEL_SIM_TONE_PATH)
#include "FramePixels.h"
#include "MeasurementFunctionFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

namespace sound_insulation_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;
using displaytest::white;

constexpr int32_t kBarTop = 710;
constexpr int32_t kStripBottom = displaytest::MeasurementFunctionFixture::kStripBottom;
// The selector's button in the container's title strip; its right end lies
// beyond the screen's edge.
constexpr KitRect kMenuButton{{356, 47}, {480, 87}};
// The bar's start button, in screen coordinates.
constexpr KitRect kStartButton{{175, kBarTop + 18}, {305, kBarTop + 73}};
// OK of the start-partition popup: the right half of its button row, which
// ends the panel. The panel's height follows its rows.
constexpr int32_t kPartitionOkX = 300;
constexpr int32_t kButtonRowHeight = 60;
// The settings bar of the level spectrum, above the control bar.
constexpr KitRect kSpectrumSettingsBar{{0, 600}, {480, kBarTop}};
constexpr KitPoint kStartButtonMiddle{(kStartButton.Point1.X + kStartButton.Point2.X) / 2,
                                      (kStartButton.Point1.Y + kStartButton.Point2.Y) / 2};
// The main menu: its first measurement function, the strip right of it that
// closes it, and where the reason for a disabled entry shows.
constexpr KitPoint kMenuTopBar{200, 10};
constexpr KitPoint kMenuFunctions{300, 130};
constexpr KitPoint kMenuListBottom{5, 560};
constexpr KitPoint kMenuOutside{450, 400};
constexpr KitRect kMenuColumn{{0, 0}, {410, 589}};
// The bar's switch of the live values, and where the live trace of the
// 94 dB, 1 kHz tone peaks in the level spectrum: 1 kHz near x 290, 94 dB
// near y 284 on the axis of 20 dB at y 550 and 120 dB at y 190.
constexpr KitPoint kLiveSwitch{357, 740};
constexpr KitRect kTonePeak{{265, 265}, {315, 320}};
// L1-1, the first button below the "Source Room" row of the selector.
constexpr KitRect kL1_1{{60, 311}, {145, 361}};

int32_t whitePixels(const KitPngImage& image, KitRect area)
{
    int32_t n = 0;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            n += white(image, {x, y}) ? 1 : 0;
    return n;
}
bool amber(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[0] > 200 && p[1] > 120 && p[2] < 100;
}
bool blue(const KitPngImage& image, KitPoint at)
{
    const uint8_t* p = image.At(at.X, at.Y);
    return p[2] > p[0] + 60;
}
// The live trace in blue where the tone peaks.
bool showsTheTonesPeak(const KitPngImage& image)
{
    int32_t n = 0;
    for (int32_t y = kTonePeak.Point1.Y; y < kTonePeak.Point2.Y; ++y)
        for (int32_t x = kTonePeak.Point1.X; x < kTonePeak.Point2.X; ++x)
            n += blue(image, {x, y}) ? 1 : 0;
    return n > 5;
}
// The main menu slid in over the screen, the screen dimmed beside it.
bool showsTheMainMenu(const KitPngImage& image)
{
    return blue(image, kMenuTopBar) && white(image, kMenuFunctions) && white(image, kMenuListBottom) &&
           !white(image, kMenuOutside);
}
// The amber tooltip that gives a disabled control's reason: more than a
// few amber pixels in the area.
bool showsAReason(const KitPngImage& image, KitRect area)
{
    int32_t n = 0;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; y += 2)
        for (int32_t x = area.Point1.X; x < area.Point2.X; x += 2)
            n += amber(image, {x, y}) ? 1 : 0;
    return n > 200;
}
bool hasOtherThan(const KitPngImage& image, KitRect area, int32_t x0, int32_t y0)
{
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (!same(image, {x0, y0}, {x, y}))
                return true;
    return false;
}

// The bar's band, 710 down, holds one colour at its corners and edges and
// is not the content's; its start button stands out of it.
bool showsTheSoundInsulationBar(const KitPngImage& frame)
{
    const int32_t x0 = 2, y0 = kBarTop + 2;
    for (auto [x, y] : {std::pair{477, kBarTop + 2}, std::pair{2, 797}, std::pair{477, 797}, std::pair{160, kBarTop + 2},
                        std::pair{320, 797}})
        if (!same(frame, {x0, y0}, {x, y}))
            return false;
    if (!hasOtherThan(frame, kStartButton, x0, y0))
        return false;
    return !same(frame, {x0, y0}, {x0, kBarTop - 5}) || !same(frame, {240, y0}, {240, kBarTop - 5});
}

// The selector's button writes the selected measurement in black on its
// light blue pill.
bool showsTheMenuButton(const KitPngImage& frame)
{
    int32_t iInk = 0;
    for (int32_t y = kMenuButton.Point1.Y; y < kMenuButton.Point2.Y; ++y)
        for (int32_t x = kMenuButton.Point1.X; x < kMenuButton.Point2.X; ++x)
        {
            const uint8_t* p = frame.At(x, y);
            iInk += p[0] < 0x40 && p[1] < 0x40 && p[2] < 0x40 ? 1 : 0;
        }
    return iInk > 20;
}

// The popup's panel is white over the dimmed screen: its lowest white row.
int32_t panelBottom(const KitPngImage& frame, int32_t x)
{
    for (int32_t y = kBarTop - 1; y > kStripBottom; --y)
        if (white(frame, {x, y}))
            return y + 1;
    return -1;
}

// Screen 22: the spectrum's settings bar is a dark band where the settings
// overview the function opens on leaves the screen white.
bool showsTheLevelSpectrum(const KitPngImage& frame)
{
    const int32_t y0 = kSpectrumSettingsBar.Point1.Y + 2;
    const int32_t y1 = kSpectrumSettingsBar.Point2.Y - 4;
    return !white(frame, {240, y0}) && same(frame, {240, y0}, {470, y0}) && same(frame, {240, y0}, {300, y1}) &&
           showsTheSoundInsulationBar(frame);
}

bool sameArea(const KitPngImage& a, const KitPngImage& b, int32_t iTop, int32_t iBottom)
{
    for (int32_t y = iTop; y < iBottom; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

// L1-1 shown, enabled and selected: its face in the button colour, its
// caption in white. Disabled, the caption takes the face's colour; hidden,
// the popup's white stands there.
bool showsL1_1Enabled(const KitPngImage& frame)
{
    const int32_t iCaption = whitePixels(frame, {{kL1_1.Point1.X + 4, kL1_1.Point1.Y + 4}, {kL1_1.Point2.X - 4, kL1_1.Point2.Y - 4}});
    const int32_t iArea = (kL1_1.Point2.X - kL1_1.Point1.X - 8) * (kL1_1.Point2.Y - kL1_1.Point1.Y - 8);
    return iCaption > 20 && iCaption < iArea / 2;
}

class SoundInsulationEndToEndTest : public displaytest::MeasurementFunctionFixture
{
protected:
    bool logged(const char* pszLine) const { return zeltest::logOf(m_pMeasurement).find(pszLine) != std::string::npos; }
    bool touch(KitPoint at) { return input({"touch", std::to_string(at.X), std::to_string(at.Y)}); }
    // Still between the strip and the bar.
    bool waitUntilStill(KitPngImage& frame) { return waitUntilRowsStill(frame, kStripBottom, kBarTop, 20s); }

    // The bar's start button, then OK in the start-partition popup: true
    // once the partition runs and its level spectrum stands still.
    bool startPartition()
    {
        KitPngImage level;
        KitPngImage popup;
        KitPngImage started;
        const char* pszStep = "the sound-insulation bar";
        bool bStarted =
            waitFor([&] { return snapshot(EFrame::Frontis, level) && showsTheSoundInsulationBar(level) && showsTheMenuButton(level); },
                    20s) &&
            waitUntilStill(level) && touch(kStartButtonMiddle) &&
            (pszStep = "the start-partition popup",
             waitFor([&] { return waitUntilStill(popup) && !sameArea(level, popup, kStripBottom, kBarTop); }, 30s));
        const int32_t iPanelBottom = bStarted ? panelBottom(popup, kPartitionOkX) : -1;
        bStarted = bStarted && iPanelBottom > kStripBottom + kButtonRowHeight &&
                   touch({kPartitionOkX, iPanelBottom - kButtonRowHeight / 2}) &&
                   (pszStep = "the partition", waitFor([&] { return logged("set partition active"); }, 20s)) &&
                   (pszStep = "the level spectrum",
                    waitFor([&] { return waitUntilStill(started) && showsTheLevelSpectrum(started); }, 20s));
        EXPECT_TRUE(bStarted) << "no " << pszStep << "\n" << logs();
        return bStarted;
    }

    // A query's reply, after the replies still on their way are read off.
    std::optional<std::string> remoteQuery(const std::string& strQuery)
    {
        while (remote().readLine(std::chrono::milliseconds(300)))
        {
        }
        return remote().query(strQuery);
    }
    // "MEASure:FUNCtion <function>" as the remote user sends it, and the
    // function the measurement program then names.
    std::string remoteSwitch(const std::string& strFunction)
    {
        remote().sendLine("MEASure:FUNCtion " + strFunction);
        std::string strNow;
        waitFor(
            [&] {
                strNow = remoteQuery("MEASure:FUNCtion?").value_or("");
                return strNow == strFunction;
            },
            10s);
        return strNow;
    }
};

TEST_F(SoundInsulationEndToEndTest, TheControlApiSwitchesToSoundInsulationAndATouchedPartitionStarts)
{
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop) || !switchFunction("SI"))
        return;

    KitPngImage level;
    ASSERT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, level) && !sameArea(levelMeter, level, kStripBottom, kBarTop) &&
                   showsTheSoundInsulationBar(level) && showsTheMenuButton(level);
        },
        20s))
        << logs();

    // The start button asks the measurement program, which asks for the
    // start-partition popup; its OK answers it.
    ASSERT_TRUE(waitUntilStill(level)) << logs();
    ASSERT_TRUE(touch({(kStartButton.Point1.X + kStartButton.Point2.X) / 2, (kStartButton.Point1.Y + kStartButton.Point2.Y) / 2}));
    KitPngImage popup;
    ASSERT_TRUE(waitFor([&] { return waitUntilStill(popup) && !sameArea(level, popup, kStripBottom, kBarTop); }, 30s))
        << logs();
    const int32_t iPanelBottom = panelBottom(popup, kPartitionOkX);
    ASSERT_GT(iPanelBottom, kStripBottom + kButtonRowHeight);
    ASSERT_TRUE(touch({kPartitionOkX, iPanelBottom - kButtonRowHeight / 2}));
    ASSERT_TRUE(waitFor([&] { return logged("set partition active"); }, 20s)) << logs();
    KitPngImage started;
    ASSERT_TRUE(waitFor([&] { return waitUntilStill(started) && showsTheLevelSpectrum(started); }, 20s)) << logs();

    // The selector from the title strip: the partition's first measurement
    // is there to be chosen.
    ASSERT_TRUE(touch({(kMenuButton.Point1.X + kMenuButton.Point2.X) / 2, (kMenuButton.Point1.Y + kMenuButton.Point2.Y) / 2}));
    KitPngImage selector;
    EXPECT_TRUE(waitFor([&] { return waitUntilStill(selector) && showsL1_1Enabled(selector); }, 30s)) << logs();

    stopPrograms();
}
// Inside a partition the function stays: the control API's switch to the
// level meter is refused with an error code, the main menu's functions say
// why when touched. "END Partition" and OK end the partition, and then the
// same switch leaves sound insulation.
TEST_F(SoundInsulationEndToEndTest, APartitionKeepsTheFunctionUntilItsEndIsConfirmed)
{
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop, startTone()) || !switchFunction("SI") || !startPartition())
        return;

    // The remote user's switch: refused, with a code other than 0.
    EXPECT_EQ(remoteSwitch("SLM"), "SI");
    const std::optional<std::string> error = remoteQuery("SYSTem:ERRor?");
    ASSERT_TRUE(error) << logs();
    EXPECT_NE(error->substr(0, error->find(',')), "0") << *error;

    // The main menu's functions: touched, the reason shows in the amber
    // tooltip over the menu; the function stays.
    ASSERT_TRUE(input({"key", "149", "tap"}));
    KitPngImage menu;
    int32_t iShown = 0;
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, menu) && (iShown = showsTheMainMenu(menu) ? iShown + 1 : 0) >= 2; }, 20s))
        << "no main menu\n" << logs();
    ASSERT_TRUE(touch(kMenuFunctions));
    EXPECT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, menu) && showsAReason(menu, kMenuColumn); }, 10s))
        << "no reason shown\n" << logs();
    EXPECT_EQ(remoteQuery("MEASure:FUNCtion?").value_or(""), "SI");
    ASSERT_TRUE(touch(kMenuOutside));
    KitPngImage bar;
    ASSERT_TRUE(waitFor([&] { return waitUntilStill(bar) && showsTheLevelSpectrum(bar); }, 20s)) << logs();

    // "END Partition", OK: the partition ends, the function may go.
    ASSERT_TRUE(touch(kStartButtonMiddle));
    KitPngImage popup;
    ASSERT_TRUE(waitFor([&] { return waitUntilStill(popup) && !sameArea(bar, popup, kStripBottom, kBarTop); }, 30s))
        << "no end-partition popup\n" << logs();
    const int32_t iPanelBottom = panelBottom(popup, kPartitionOkX);
    ASSERT_GT(iPanelBottom, kStripBottom + kButtonRowHeight);
    ASSERT_TRUE(touch({kPartitionOkX, iPanelBottom - kButtonRowHeight / 2}));
    EXPECT_TRUE(waitFor([&] { return logged("set partition inactive"); }, 20s)) << logs();
    EXPECT_EQ(remoteSwitch("SLM"), "SLM") << logs();

    stopPrograms();
}

// The measurement program started again under the running displays: the
// level spectrum it shows again streams, and its live trace shows the tone
// peaking at 1 kHz.
TEST_F(SoundInsulationEndToEndTest, AfterTheMeasurementProgramStartsAgainTheLiveSpectrumShowsTheTone)
{
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop, startTone()) || !switchFunction("SI") || !startPartition())
        return;
    m_pMeasurement->signal(SIGTERM);
    ASSERT_TRUE(m_pMeasurement->waitForExit(20s));
    startMeasurement();
    ASSERT_TRUE(waitFor([&] { return logged("start-up synchronisation complete: displays open"); }, kStartDeadline))
        << logs();
    KitPngImage again;
    ASSERT_TRUE(waitFor([&] { return waitUntilStill(again) && showsTheLevelSpectrum(again); }, 30s)) << logs();
    ASSERT_TRUE(touch(kLiveSwitch));
    EXPECT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, again) && showsTheTonesPeak(again); }, 20s)) << logs();
    stopPrograms();
}

}  // namespace
#endif
}  // namespace sound_insulation_end_to_end_test
