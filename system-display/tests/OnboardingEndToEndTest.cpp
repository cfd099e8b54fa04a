// A first start as a new user meets it: ZelNonTA, PavoCore, Frontis and Pavo
// as processes on a fresh root, without the onboarding switch. The setup
// pages show through Frontis; the user walks them by touch to "START", and
// PavoCore closes them and keeps the completion, so that the level meter
// follows within 2 s and the next start on the same root shows it at once.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "DisplayProgramsFixture.h"
#include "FreeTypeAdvance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/wait.h>

namespace onboarding_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

// The title row of a setup page (the screen begins below the 40-row strip)
// and the next button in the lower bar, in frame coordinates.
constexpr KitRect kTitleRow{{0, 178}, {480, 234}};
constexpr KitRect kNextButton{{240, 735}, {460, 790}};
constexpr int32_t kNextX = 350;
constexpr int32_t kNextY = 762;

// Pixels of the area that differ from its top left one.
int inkIn(const KitPngImage& image, KitRect area)
{
    int iInk = 0;
    const uint8_t* pPlate = image.At(area.Point1.X, area.Point1.Y);
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            iInk += std::memcmp(image.At(x, y), pPlate, 3) != 0;
    return iInk;
}

// The width of the ink in the title row; 0 without.
int32_t titleWidth(const KitPngImage& image)
{
    int32_t iFirst = -1;
    int32_t iLast = -1;
    const uint8_t* pPlate = image.At(kTitleRow.Point1.X, kTitleRow.Point1.Y);
    for (int32_t y = kTitleRow.Point1.Y; y < kTitleRow.Point2.Y; ++y)
        for (int32_t x = kTitleRow.Point1.X; x < kTitleRow.Point2.X; ++x)
            if (std::memcmp(image.At(x, y), pPlate, 3) != 0)
            {
                iFirst = iFirst < 0 ? x : std::min(iFirst, x);
                iLast = std::max(iLast, x);
            }
    return iFirst < 0 ? 0 : iLast - iFirst + 1;
}

class OnboardingEndToEndTest : public displaytest::DisplayProgramsFixture
{
protected:
    static int32_t advance(const char* pszTitle)
    {
        return displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, ResFontZ4.PixelSize, pszTitle);
    }
    // Pavo's frame shows a page whose title is about the advance's width.
    bool pavoShowsTitle(const char* pszTitle, Clock::duration deadline)
    {
        const int32_t iAdvance = advance(pszTitle);
        return waitFor(
            [&] {
                KitPngImage pavo;
                if (!snapshot(EFrame::Pavo, pavo))
                    return false;
                const int32_t iWidth = titleWidth(pavo);
                return iWidth > iAdvance * 3 / 4 && iWidth <= iAdvance + 4;
            },
            deadline);
    }
    bool nextShown(Clock::duration deadline)
    {
        return waitFor(
            [&] {
                KitPngImage pavo;
                return snapshot(EFrame::Pavo, pavo) && inkIn(pavo, kNextButton) > 50;
            },
            deadline);
    }
    // The network manager's one word that it is there, as it tells PavoCore;
    // nothing else of it runs here, so the LAN has no address.
    bool reportNetworkManagerAvailable() { return input({"network-available"}); }
    void tapNext() { ASSERT_TRUE(input({"touch", std::to_string(kNextX), std::to_string(kNextY)})); }
    void pressKey(int iCode) { ASSERT_TRUE(input({"key", std::to_string(iCode), "tap"})); }
    // The page's title changes from the one of the picture to another one.
    bool titleLeaves(int32_t iWidth, Clock::duration deadline)
    {
        return waitFor(
            [&] {
                KitPngImage pavo;
                return snapshot(EFrame::Pavo, pavo) && titleWidth(pavo) > 0 && titleWidth(pavo) != iWidth;
            },
            deadline);
    }
    void stopAll()
    {
        shared()->GlobalShutdown = 1;
        for (auto* p : {&m_pPavo, &m_pFrontis})
            ASSERT_TRUE((*p)->waitForExit(10s)) << logs();
        for (auto* p : {&m_pMeasurement, &m_pSystemService})
        {
            (*p)->signal(SIGTERM);
            ASSERT_TRUE((*p)->waitForExit(20s)) << logs();
        }
    }
};

TEST_F(OnboardingEndToEndTest, AFirstStartIsWalkedByTouchToStartAndTheNextStartShowsTheLevelMeterAtOnce)
{
    if (!startPrograms({.bPavo = true}))
        return;
    // The preparation page waits for the network manager, then moves on by
    // itself to the general settings.
    ASSERT_TRUE(pavoShowsTitle("WELCOME", kStartDeadline)) << logs();
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline)) << logs();
    ASSERT_TRUE(reportNetworkManagerAvailable());
    ASSERT_TRUE(nextShown(20s)) << logs();

    // General settings, then Wi-Fi (the LAN page is skipped without an
    // address), the web server and the closing page: each "NEXT" shows
    // another title, the last "FINISH".
    const int32_t iFinish = advance("FINISH");
    bool bFinish = false;
    for (int iTap = 0; iTap < 4 && !bFinish; ++iTap)
    {
        KitPngImage before;
        ASSERT_TRUE(snapshot(EFrame::Pavo, before));
        const int32_t iBefore = titleWidth(before);
        tapNext();
        ASSERT_TRUE(waitFor(
            [&] {
                KitPngImage pavo;
                return snapshot(EFrame::Pavo, pavo) && titleWidth(pavo) > 0 && titleWidth(pavo) != iBefore;
            },
            10s))
            << "tap " << iTap << "\n"
            << logs();
        KitPngImage after;
        ASSERT_TRUE(snapshot(EFrame::Pavo, after));
        const int32_t iWidth = titleWidth(after);
        bFinish = iWidth > iFinish * 3 / 4 && iWidth <= iFinish + 4;
    }
    ASSERT_TRUE(bFinish) << logs();
    ASSERT_TRUE(nextShown(5s)) << logs();

    // "START": PavoCore closes the setup and gives the screen back; Frontis's
    // own screen below the strip within 2 s, the strip still Pavo's.
    const auto started = Clock::now();
    tapNext();
    EXPECT_TRUE(waitFor([&] { return frontisShowsPavo(false, 40); }, 2s - (Clock::now() - started))) << logs();
    EXPECT_TRUE(waitFor(
        [&] {
            KitPngImage frontis;
            KitPngImage pavo;
            return snapshot(EFrame::Pavo, pavo) && snapshot(EFrame::Frontis, frontis) && sameRows(frontis, pavo, 0, 40);
        },
        5s))
        << logs();

    // The same root again: no setup pages, the level meter at once.
    stopAll();
    if (HasFatalFailure())
        return;
    shared()->GlobalShutdown = 0;
    if (!startPrograms({.bPavo = true}))
        return;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage frontis;
            KitPngImage pavo;
            return snapshot(EFrame::Pavo, pavo) && snapshot(EFrame::Frontis, frontis) && !sameRows(frontis, pavo, 40) &&
                   sameRows(frontis, pavo, 0, 40);
        },
        kStartDeadline))
        << logs();
    KitPngImage pavo;
    ASSERT_TRUE(snapshot(EFrame::Pavo, pavo));
    EXPECT_EQ(titleWidth(pavo), 0) << "no setup page on the second start\n" << logs();
}

TEST_F(OnboardingEndToEndTest, TheOkKeyMovesOnAndTheBackKeyReturnsWhereTheirButtonsShow)
{
    if (!startPrograms({.bPavo = true}))
        return;
    ASSERT_TRUE(pavoShowsTitle("WELCOME", kStartDeadline)) << logs();
    ASSERT_TRUE(reportNetworkManagerAvailable());
    ASSERT_TRUE(nextShown(20s)) << logs();
    KitPngImage general;
    ASSERT_TRUE(snapshot(EFrame::Pavo, general));
    const int32_t iGeneral = titleWidth(general);
    ASSERT_GT(iGeneral, 0);

    // Back on the general page: no back button, nothing happens.
    pressKey(150);
    EXPECT_FALSE(titleLeaves(iGeneral, 2s)) << "the general page has no way back";
    // OK: the next page; back: the general page again.
    pressKey(1);
    ASSERT_TRUE(titleLeaves(iGeneral, 10s)) << logs();
    pressKey(150);
    EXPECT_TRUE(waitFor(
        [&] {
            KitPngImage pavo;
            return snapshot(EFrame::Pavo, pavo) && titleWidth(pavo) == iGeneral;
        },
        10s))
        << logs();
}
}  // namespace
#endif
}  // namespace onboarding_end_to_end_test
