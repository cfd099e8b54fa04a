// The system as a user meets it on a fresh root: ZelNonTA, PavoCore, Frontis
// and Pavo as processes, in either start order. The system service hands the
// screen to its first-start page, so Frontis shows Pavo's frame until
// onboarding is reported completed; a stopped Pavo is no longer shown; the
// shared shutdown word ends both display programs and SIGTERM the services.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "DisplayProgramsFixture.h"
#include "FreeTypeAdvance.h"
#include "TcpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace display_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;

// The pixels of the frame below the strip that differ from its background
// (the bottom left corner, which no stand-in draws on).
int inkOf(const KitPngImage& image)
{
    int iInk = 0;
    for (int32_t y = 40; y < image.Height; ++y)
        for (int32_t x = 0; x < image.Width; ++x)
            iInk += std::memcmp(image.At(x, y), image.At(0, image.Height - 1), 3) != 0;
    return iInk;
}

// The row of the first-start page's title in the onboarding frame, whose
// screens begin below the status strip.
constexpr KitRect kTitlePlate{{20, 178}, {460, 234}};

// The first and last column of the title plate with ink, or -1.
std::pair<int32_t, int32_t> titleColumns(const KitPngImage& image)
{
    int32_t iFirst = -1;
    int32_t iLast = -1;
    const uint8_t* pPlate = image.At(kTitlePlate.Point1.X + 1, kTitlePlate.Point1.Y + 1);
    for (int32_t y = kTitlePlate.Point1.Y; y < kTitlePlate.Point2.Y; ++y)
        for (int32_t x = kTitlePlate.Point1.X; x < kTitlePlate.Point2.X; ++x)
            if (std::memcmp(image.At(x, y), pPlate, 3) != 0)
            {
                iFirst = iFirst < 0 ? x : std::min(iFirst, x);
                iLast = std::max(iLast, x);
            }
    return {iFirst, iLast};
}

struct SOrder
{
    const char* Name;
    bool PavoFirst;
    bool Kolt;
};
void PrintTo(const SOrder& order, std::ostream* pOut)
{
    *pOut << order.Name;
}

class DisplayEndToEndTest : public displaytest::DisplayProgramsFixture, public ::testing::WithParamInterface<SOrder>
{
protected:
    // Pavo's committed frame with ink (a title) or without, within the
    // deadline; the snapshot that saw it decides, as Pavo goes on drawing.
    bool pavoShowsATitle(bool bTitle, Clock::duration deadline)
    {
        return waitFor(
            [&] {
                KitPngImage pavo;
                return snapshot(EFrame::Pavo, pavo) && (bTitle ? inkOf(pavo) > 50 : inkOf(pavo) == 0);
            },
            deadline);
    }
    void expectExit(zeltest::CProgramProcess& program, const char* pszName, int iStatus, Clock::duration deadline)
    {
        ASSERT_TRUE(program.waitForExit(deadline)) << pszName << " did not end\n" << logs();
        ASSERT_TRUE(WIFEXITED(program.status())) << pszName << " ended by signal " << WTERMSIG(program.status()) << "\n"
                                                 << logs();
        EXPECT_EQ(WEXITSTATUS(program.status()), iStatus) << pszName << "\n" << logs();
    }
};

TEST_P(DisplayEndToEndTest, FrontisShowsTheFirstStartPageOfPavoUntilOnboardingIsReportedAndBothEndOnTheShutdownWord)
{
    if (!startPrograms({.bPavo = true, .bPavoFirst = GetParam().PavoFirst, .bKolt = GetParam().Kolt}))
        return;

    if (m_pKolt)
    {
        // Kolt serves its control API on the fixture's port offset.
        zeltest::CTcpClient remote;
        ASSERT_TRUE(remote.connect(koltControlPort(), 20s)) << logs();
        ASSERT_TRUE(remote.sendLine("*IDN?"));
        const std::optional<std::string> idn = remote.readLine(20s);
        ASSERT_TRUE(idn.has_value()) << logs();
        EXPECT_FALSE(idn->empty());
    }

    // Pavo's handshake with PavoCore: the first-start page's title, once
    // the measurement program has synchronised with the system service.
    ASSERT_TRUE(pavoShowsATitle(true, kStartDeadline)) << logs();
    // On a fresh root that is screen 29's, the first-start setup, in the
    // onboarding frame: its first page's title, centred on the screen.
    {
        KitPngImage pavo;
        ASSERT_TRUE(snapshot(EFrame::Pavo, pavo));
        const int32_t iAdvance = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, ResFontZ4.PixelSize, "WELCOME");
        ASSERT_GT(iAdvance, 0);
        const auto [iFirst, iLast] = titleColumns(pavo);
        const int32_t iCentre = (kTitlePlate.Point1.X + kTitlePlate.Point2.X) / 2;
        EXPECT_GE(iFirst, iCentre - iAdvance / 2 - 2);
        EXPECT_LE(iLast, iCentre + iAdvance / 2 + 2);
        EXPECT_GT(iLast - iFirst, iAdvance * 3 / 4);
    }
    // The system service has the screen: Frontis shows Pavo's frame, every
    // pixel, the strip included — once the measurement program has named
    // Frontis's first screen, as its starting overlay lies in front of
    // everything until then, which may come well after Pavo's title.
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(true); }, kStartDeadline)) << logs();

    // Stopped, Pavo keeps no keep-alive: gone from Frontis's screen 3 s
    // after its last one, give or take the keep-alive's second and a
    // snapshot. Going on, it is shown again.
    m_pPavo->signal(SIGSTOP);
    EXPECT_TRUE(waitFor([&] { return frontisShowsPavo(false); }, 4s)) << logs();
    m_pPavo->signal(SIGCONT);
    ASSERT_TRUE(waitFor([&] { return frontisShowsPavo(true); }, 10s)) << logs();

    // Onboarding completed on the system display's link: the system service
    // closes the page and gives the screen back; Frontis's own screen below
    // the strip within 2 s, and Pavo shows no screen.
    const auto reported = Clock::now();
    ASSERT_TRUE(reportOnboarded());
    EXPECT_TRUE(waitFor([&] { return frontisShowsPavo(false, 40); }, 2s - (Clock::now() - reported))) << logs();
    EXPECT_TRUE(pavoShowsATitle(false, 10s)) << logs();
    // The strip is still the system display's while it is alive.
    EXPECT_TRUE(waitFor(
        [&] {
            KitPngImage frontis;
            KitPngImage pavo;
            return snapshot(EFrame::Pavo, pavo) && snapshot(EFrame::Frontis, frontis) && !sameRows(frontis, pavo, 40) &&
                   sameRows(frontis, pavo, 0, 40);
        },
        5s))
        << logs();

    shared()->GlobalShutdown = 1;
    expectExit(*m_pPavo, "Pavo", 187, 10s);
    expectExit(*m_pFrontis, "Frontis", 187, 10s);
    // The measurement program first: the system service reads what it
    // sends as it stops.
    for (auto* p : {&m_pKolt, &m_pMeasurement, &m_pSystemService})
        if (*p)
        {
            (*p)->signal(SIGTERM);
            expectExit(**p, p == &m_pKolt ? "Kolt" : p == &m_pMeasurement ? "ZelNonTA" : "PavoCore", 0, 20s);
        }
}

INSTANTIATE_TEST_SUITE_P(EitherStartOrder, DisplayEndToEndTest,
                         ::testing::Values(SOrder{"PavoFirst", true, false}, SOrder{"PavoLastWithKolt", false, true}),
                         [](const ::testing::TestParamInfo<SOrder>& info) { return info.param.Name; });
}  // namespace
#endif
}  // namespace display_end_to_end_test
