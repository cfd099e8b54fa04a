// The switch to speech intelligibility as a remote user makes it, on the
// whole system: ZelNonTA, PavoCore, Kolt, Frontis and Pavo as processes,
// onboarding reported completed. "MEASure:FUNCtion STIPA" on Kolt's control
// API makes the measurement program ask for the numerical STIPA screen;
// Frontis then shows it above the taller STIPA bar: the bar's background
// from 710 down and its rating band above it. The simulated card hears the
// STIPA test signal of a room with a reverberation time of 1 s; a run
// started with the start key ends with the index that ZelNonTA's trace log
// shows it sending to the display, on the numerical screen (ink as wide as
// the value with two decimals) and as the rating band's bar. Built where
// the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "FramePixels.h"
#include "FreeTypeAdvance.h"
#include "MeasurementFunctionFixture.h"
#include "StipaTestSignal.h"
#include "ToneWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace stipa_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;

constexpr int32_t kRatingTop = 630;
constexpr int32_t kBarTop = 710;
// The index's text on the numerical screen, which starts at 150, and a
// point of the top area beside it.
constexpr KitRect kIndexText{{124, 150 + 53}, {460, 150 + 190}};
constexpr KitPoint kIndexGround{470, 150 + 100};
constexpr int32_t kIndexPixels = 110;
// The rating band's bar: from x 103 on, 359 px for an index of 1 less the
// track's insets.
constexpr KitPoint kValueBarStart{103, kRatingTop + 20};
constexpr int32_t kTrackWidth = 359;
constexpr int32_t kTrackInsets = 4;
// Each octave band carries 70 dB SPL at the default sensitivity.
constexpr double kCarrierVolts = 0.001789;

bool sameArea(const KitPngImage& a, const KitPngImage& b, int32_t iTop, int32_t iBottom)
{
    for (int32_t y = iTop; y < iBottom; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

// The bar's background (0, 710)-(480, 800) holds one colour at its corners
// and along its top edge; the rating band above it is drawn in others.
bool showsTheStipaBar(const KitPngImage& frame)
{
    const int32_t x0 = 0, y0 = kBarTop;
    for (auto [x, y] : {std::pair{479, kBarTop}, std::pair{0, 799}, std::pair{479, 799}, std::pair{160, kBarTop + 1},
                        std::pair{320, kBarTop + 1}})
        if (!same(frame, {x0, y0}, {x, y}))
            return false;
    bool bBand = false;
    for (int32_t x = 0; x < 480 && !bBand; x += 4)
        bBand = !same(frame, {x0, y0}, {x, (kRatingTop + kBarTop) / 2});
    return bBand;
}

// The width of the ink in the area: from its first to its last column that
// differs from the ground point; 0 when there is none.
int32_t inkWidth(const KitPngImage& image, KitRect area, KitPoint ground)
{
    int32_t iFirst = -1;
    int32_t iLast = -1;
    for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            if (!same(image, {x, y}, {ground.X, ground.Y}))
            {
                iFirst = iFirst < 0 ? x : std::min(iFirst, x);
                iLast = std::max(iLast, x);
            }
    return iFirst < 0 ? 0 : iLast - iFirst + 1;
}

// How far the bar's colour runs to the right of its start.
int32_t barWidth(const KitPngImage& image)
{
    int32_t x = kValueBarStart.X;
    while (x < image.Width && same(image, {x, kValueBarStart.Y}, {kValueBarStart.X, kValueBarStart.Y}))
        ++x;
    return x - kValueBarStart.X;
}

// The measurement input through a named pipe for as long as the test runs:
// the signal in the card's capture words, always ahead of the card's clock
// by the pipe's content. The pipe is held open for reading as well, so that
// the card may close and open it again and nothing here ever blocks.
class CStipaCapture
{
public:
    CStipaCapture(const std::filesystem::path& fifo, zeltest::CStipaTestSignal signal) : m_Signal(signal)
    {
        std::filesystem::create_directories(fifo.parent_path());
        if (::mkfifo(fifo.c_str(), 0600) != 0)
            return;
        m_iFd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_iFd < 0)
            return;
        // More than any period of the card: its reads stay whole.
        ::fcntl(m_iFd, F_SETPIPE_SZ, 1 << 20);
        m_Thread = std::thread([this] { feed(); });
    }
    ~CStipaCapture()
    {
        m_bStop = true;
        if (m_Thread.joinable())
            m_Thread.join();
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    bool isOpen() const { return m_iFd >= 0; }

private:
    void feed()
    {
        using namespace Qor_Engine::SimInput;
        std::vector<float> volts(960);
        std::vector<int32_t> words(CHANNELS * volts.size());
        while (!m_bStop)
        {
            m_Signal.fill(volts.data(), static_cast<unsigned>(volts.size()));
            for (std::size_t i = 0; i < volts.size(); ++i)
            {
                for (unsigned u32Path = 0; u32Path < 3; ++u32Path)
                    words[CHANNELS * i + u32Path] = wordOf(volts[i], u32Path);
                words[CHANNELS * i + 3] = 0;
            }
            const auto* pu8 = reinterpret_cast<const uint8_t*>(words.data());
            std::size_t u32Left = words.size() * sizeof(int32_t);
            while (u32Left > 0 && !m_bStop)
            {
                pollfd p{m_iFd, POLLOUT, 0};
                if (::poll(&p, 1, 100) <= 0)
                    continue;
                const ssize_t n = ::write(m_iFd, pu8, u32Left);
                if (n > 0)
                {
                    pu8 += n;
                    u32Left -= static_cast<std::size_t>(n);
                }
            }
        }
    }

    zeltest::CStipaTestSignal m_Signal;
    int m_iFd = -1;
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

class StipaEndToEndTest : public displaytest::MeasurementFunctionFixture
{
protected:
    // ZelNonTA traces from its start into its trace log what its core sends
    // the display of STIPA_VALUE (parameter 1049) and RUN_STATUS (346), the
    // values as the display receives them.
    void traceTheIndex()
    {
        const std::filesystem::path cfg = m_Root / "/var/log/msgtracecfg.yaml";
        std::filesystem::create_directories(cfg.parent_path());
        std::ofstream(cfg) << "FILTERCFG:\n  AutoRun: enabled\n"
                              "  filter0:\n    filter: enabled\n    source: MFCORE\n    target: LOCALUI\n    npid: 1049\n"
                              "  filter1:\n    filter: enabled\n    source: MFCORE\n    target: LOCALUI\n    npid: 346\n";
    }
    std::string traceLog() const
    {
        std::ifstream in(m_Root / "/var/log/zel/msgtrace.log");
        std::stringstream content;
        content << in.rdbuf();
        return "ZelNonTA's trace log:\n" + content.str();
    }
    // The index of the run the trace log shows ended: the last value of
    // STIPA_VALUE it sent the display after the run status went RUNNING (10)
    // once it went back to STOPPED (0); none before.
    std::optional<float> measuredIndex() const
    {
        constexpr uint32_t kRunning = 10;
        constexpr uint32_t kStopped = 0;
        std::ifstream in(m_Root / "/var/log/zel/msgtrace.log");
        bool bRunning = false;
        bool bEnded = false;
        std::optional<float> last;
        for (std::string strLine; std::getline(in, strLine);)
        {
            const std::size_t at = strLine.find("PYLD=#");
            if (at == std::string::npos || strLine.size() < at + 6 + 16)
                continue;
            // The value's word is the low one: the last eight digits.
            const auto u32Value = static_cast<uint32_t>(std::stoul(strLine.substr(at + 6 + 8, 8), nullptr, 16));
            if (strLine.find("\"RUN_STATUS\"") != std::string::npos)
            {
                bEnded = bEnded || (bRunning && u32Value == kStopped);
                bRunning = bRunning || u32Value == kRunning;
            }
            else if (bRunning && strLine.find("\"STIPA_VALUE\"") != std::string::npos)
                last = std::bit_cast<float>(u32Value);
        }
        return bEnded ? last : std::nullopt;
    }
};

TEST_F(StipaEndToEndTest, TheControlApiSwitchesToStipaAndARunOnTheKeypadEndsWithItsIndexOnScreenAndBar)
{
    traceTheIndex();
    CStipaCapture capture(m_Root / "/sim/capture.fifo", zeltest::CStipaTestSignal::reverberant(1.0, kCarrierVolts));
    ASSERT_TRUE(capture.isOpen());
    // The level meter's frame, settled: two snapshots agree.
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop, (m_Root / "/sim/capture.fifo").string()) || !switchFunction("STIPA"))
        return;

    // The rating band lies where the level meter showed its content.
    KitPngImage stipa;
    EXPECT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, stipa) && !sameArea(levelMeter, stipa, kRatingTop, kBarTop) &&
                   showsTheStipaBar(stipa);
        },
        20s))
        << logs();

    // Nothing measured yet: "-.--".
    const int32_t iNotDefined = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, kIndexPixels, "-.--");
    ASSERT_GT(iNotDefined, 0);
    KitPngImage frame;
    ASSERT_TRUE(waitFor(
        [&] {
            const int32_t iInk = snapshot(EFrame::Frontis, frame) ? inkWidth(frame, kIndexText, kIndexGround) : 0;
            return iInk <= iNotDefined && iInk >= iNotDefined * 9 / 10;
        },
        20s))
        << logs();
    EXPECT_FALSE(measuredIndex().has_value()) << traceLog();

    // A run of the 15 s the method takes, after its settling.
    ASSERT_TRUE(input({"key", "50", "tap"}));
    ASSERT_TRUE(waitFor([&] { return measuredIndex().has_value(); }, 90s)) << traceLog() << logs();

    // The last value may reach the display after the run status.
    float fIndex = NAN;
    int32_t iAdvance = 0;
    int32_t iInk = 0;
    int32_t iBar = 0;
    int32_t iExpectedBar = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            fIndex = measuredIndex().value_or(NAN);
            char acText[16];
            std::snprintf(acText, sizeof(acText), "%.2f", static_cast<double>(fIndex));
            iAdvance = displaytest::freeTypeAdvance(ZEL_KIT_FONT_SANS_BOLD, kIndexPixels, acText);
            iExpectedBar = static_cast<int32_t>(static_cast<float>(kTrackWidth) * fIndex - static_cast<float>(kTrackInsets));
            if (!std::isfinite(fIndex) || !snapshot(EFrame::Frontis, frame))
                return false;
            iInk = inkWidth(frame, kIndexText, kIndexGround);
            iBar = barWidth(frame);
            return iInk <= iAdvance && iInk >= iAdvance * 9 / 10 && std::abs(iBar - iExpectedBar) <= 1;
        },
        20s))
        << "index " << fIndex << ": ink " << iInk << " for an advance of " << iAdvance << ", bar " << iBar << " for "
        << iExpectedBar << "\n"
        << traceLog() << logs();
    // The room lowers the index well below 1: the bar ends inside its track.
    EXPECT_GT(fIndex, 0.3f) << traceLog();
    EXPECT_LT(fIndex, 0.9f) << traceLog();

    stopPrograms();
}
}  // namespace
#endif
}  // namespace stipa_end_to_end_test
