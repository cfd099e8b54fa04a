// The measurement display's shell as a user meets it without the system
// display: ZelNonTA, PavoCore and Frontis as processes, onboarding reported
// completed, Frontis started before ZelNonTA or once ZelNonTA has opened
// its displays. Frontis starts black, shows the level meter's frame once the
// measurement program names its screen, starts and stops a measurement on
// the keypad, goes black again while a restarted ZelNonTA has not yet
// answered, and ends on the shared shutdown word.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "DisplayProgramsFixture.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace shell_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

// A fresh root's colour scheme, the light one.
constexpr uint32_t kMenuTopBar = 0x034D86;   // ResColorMenuTopBar
constexpr uint32_t kStatusBar = 0x0060A9;    // ResColoStatusBar

uint32_t rgbAt(const KitPngImage& image, int32_t x, int32_t y)
{
    const uint8_t* p = image.At(x, y);
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// The starting overlay: opaque black from corner to corner (a file frame
// nobody drew on is transparent black).
bool showsTheOverlay(const KitPngImage& image)
{
    for (const KitPoint p : {KitPoint{0, 0}, KitPoint{479, 799}})
        if (rgbAt(image, p.X, p.Y) != 0 || image.At(p.X, p.Y)[3] != 0xFF)
            return false;
    return true;
}

// Screen 1's frame: the control bar's band (0, 710)-(480, 800) and the tabs'
// band (0, 90)-(480, 150) in the menu-bar colour, the status strip
// (0, 0)-(480, 40) in its own; probed at their edges and corners, away from
// the texts and buttons they hold.
bool showsTheLevelMetersFrame(const KitPngImage& image)
{
    for (int32_t x : {0, 479})
        for (int32_t y : {710, 755, 799, 90, 120, 149})
            if (rgbAt(image, x, y) != kMenuTopBar)
                return false;
    for (int32_t x : {0, 240, 479})
        for (int32_t y : {710, 799, 90})
            if (rgbAt(image, x, y) != kMenuTopBar)
                return false;
    for (int32_t x : {0, 479})
        for (int32_t y : {0, 20, 39})
            if (rgbAt(image, x, y) != kStatusBar)
                return false;
    return true;
}

std::string probes(const KitPngImage& image)
{
    std::string str = "shown:";
    char sz[40];
    for (const KitPoint p : {KitPoint{0, 0}, KitPoint{479, 39}, KitPoint{0, 90}, KitPoint{240, 90}, KitPoint{479, 149},
                             KitPoint{0, 710}, KitPoint{240, 799}, KitPoint{479, 799}})
    {
        std::snprintf(sz, sizeof sz, " (%d, %d) #%06X", p.X, p.Y, image.Width ? rgbAt(image, p.X, p.Y) : 0u);
        str += sz;
    }
    return str + "\n";
}

struct SOrder
{
    const char* Name;
    bool FrontisFirst;
    bool FrontisLast;
};
void PrintTo(const SOrder& order, std::ostream* pOut)
{
    *pOut << order.Name;
}

class ShellEndToEndTest : public displaytest::DisplayProgramsFixture, public ::testing::WithParamInterface<SOrder>
{
protected:
    // Frontis's frame satisfies the predicate within the deadline; the
    // snapshot that saw it is kept for the failure message.
    template <class TPred>
    bool frontisShows(TPred shows, Clock::duration deadline)
    {
        return waitFor([&] { return snapshot(EFrame::Frontis, m_Shown) && shows(m_Shown); }, deadline);
    }
    bool measurementLogged(const char* pszLine, Clock::duration deadline)
    {
        return waitFor([&] { return zeltest::logOf(m_pMeasurement).find(pszLine) != std::string::npos; }, deadline);
    }
    std::string failure() { return probes(m_Shown) + logs(); }
    // A stop signal is delivered, not obeyed, when kill() returns: on a busy
    // machine the program may still run a while. True once it has stopped.
    // Not the fixture's wait, which gives up at once while a program has
    // ended, as the killed measurement program has here.
    bool stopped(const zeltest::CProgramProcess& process)
    {
        return zeltest::pollUntil(
            [&] {
                std::ifstream stat("/proc/" + std::to_string(process.pid()) + "/stat");
                std::string strStat((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
                // The state follows the command's closing parenthesis.
                const size_t uEnd = strStat.rfind(')');
                return uEnd != std::string::npos && uEnd + 2 < strStat.size() && strStat[uEnd + 2] == 'T';
            },
            std::chrono::seconds(10));
    }

    KitPngImage m_Shown;
};

TEST_P(ShellEndToEndTest, FollowsTheMeasurementProgramThroughKeysAndARestartAndEndsOnTheShutdownWord)
{
    if (!startPrograms({.bPavo = false, .bFrontisFirst = GetParam().FrontisFirst, .bFrontisLast = GetParam().FrontisLast}))
        return;
    // Nobody asks this root's user to set up the instrument.
    ASSERT_TRUE(reportOnboarded());
    if (GetParam().FrontisFirst)
    {
        // ZelNonTA is not up yet: black with "Working".
        ASSERT_TRUE(frontisShows(showsTheOverlay, 20s)) << failure();
    }
    ASSERT_TRUE(frontisShows(showsTheLevelMetersFrame, kStartDeadline)) << failure();

    // The start key through the input tool starts a measurement in ZelNonTA,
    // the stop key stops it.
    ASSERT_TRUE(input({"key", "50", "tap"}));
    EXPECT_TRUE(measurementLogged("started measurement", 20s)) << failure();
    ASSERT_TRUE(input({"key", "53", "tap"}));
    EXPECT_TRUE(measurementLogged("stop measurement", 20s)) << failure();

    // ZelNonTA dies and comes back. Its new announcement brings the overlay
    // back until it answers which screen to show. Frontis is held while the
    // new program starts, and ZelNonTA once it has logged its announcement
    // (sent before the line), so that the time between announcement
    // and answer is the test's to look at.
    m_pMeasurement->signal(SIGKILL);
    ASSERT_TRUE(m_pMeasurement->waitForExit(10s));
    m_pFrontis->signal(SIGSTOP);
    ASSERT_TRUE(stopped(*m_pFrontis));
    startMeasurement();
    const bool bAnnounced = measurementLogged("displays open", kStartDeadline);
    m_pMeasurement->signal(SIGSTOP);
    // Frontis runs again only once ZelNonTA cannot answer it.
    ASSERT_TRUE(stopped(*m_pMeasurement));
    m_pFrontis->signal(SIGCONT);
    ASSERT_TRUE(bAnnounced) << failure();
    EXPECT_TRUE(frontisShows(showsTheOverlay, 10s)) << failure();
    m_pMeasurement->signal(SIGCONT);
    EXPECT_TRUE(frontisShows(showsTheLevelMetersFrame, 20s)) << failure();

    shared()->GlobalShutdown = 1;
    ASSERT_TRUE(m_pFrontis->waitForExit(10s)) << "Frontis did not end\n" << logs();
    ASSERT_TRUE(WIFEXITED(m_pFrontis->status())) << "Frontis ended by signal " << WTERMSIG(m_pFrontis->status());
    EXPECT_EQ(WEXITSTATUS(m_pFrontis->status()), 187) << logs();
}

INSTANTIATE_TEST_SUITE_P(EitherStartOrder, ShellEndToEndTest,
                         ::testing::Values(SOrder{"FrontisFirst", true, false}, SOrder{"MeasurementProgramFirst", false, true}),
                         [](const ::testing::TestParamInfo<SOrder>& info) { return info.param.Name; });
}  // namespace
#endif
}  // namespace shell_end_to_end_test
