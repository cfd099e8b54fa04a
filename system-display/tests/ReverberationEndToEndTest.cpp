// The switch to reverberation time as a remote user makes it, on the whole
// system: ZelNonTA, PavoCore, Kolt, Frontis and Pavo as processes, onboarding
// reported completed. "MEASure:FUNCtion RT" on Kolt's control API makes
// the measurement program ask for the live screen; Frontis then shows new
// content above the reverberation bar: its pause button, and its own
// background where the level meter's bar may show its marker button; a run
// started with the start key changes the run state the bar shows. The
// result screen's table, two result-screen keys on, has a column for the
// one evaluation a fresh root selects (T20) beside the frequencies.
// Built where the service programs are (system-display/CMakeLists.txt).
#if defined(ZEL_NONTA_PATH)
#include "FramePixels.h"
#include "MeasurementFunctionFixture.h"
#include "ToneWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace reverberation_end_to_end_test
{
namespace
{
using namespace std::chrono_literals;
using displaytest::EFrame;
using displaytest::same;

constexpr int32_t kBarTop = 710;
constexpr int32_t kStripBottom = displaytest::MeasurementFunctionFixture::kStripBottom;

// The bar's band holds one colour at its corners, and the place where the
// level meter's bar has its marker button reads it too.
bool showsTheBarWithoutMarkerButton(const KitPngImage& frame)
{
    const int32_t x0 = 2, y0 = kBarTop + 2;   // the bar's own background
    for (auto [x, y] : {std::pair{477, kBarTop + 2}, std::pair{2, 797}, std::pair{477, 797}, std::pair{370, kBarTop + 45},
                        std::pair{345, kBarTop + 20}, std::pair{395, kBarTop + 70}})
        if (!same(frame, {x0, y0}, {x, y}))
            return false;
    // The pause button the reverberation bar keeps of the level meter's.
    bool bPause = false;
    for (int32_t y = kBarTop + 15; y < kBarTop + 75 && !bPause; ++y)
        for (int32_t x = 400; x < 460 && !bPause; ++x)
            bPause = !same(frame, {x0, y0}, {x, y});
    if (!bPause)
        return false;
    // Not the content's colour: a band of its own.
    return !same(frame, {x0, y0}, {x0, kBarTop - 5}) || !same(frame, {240, y0}, {240, kBarTop - 5});
}

bool sameContent(const KitPngImage& a, const KitPngImage& b)
{
    for (int32_t y = kStripBottom; y < kBarTop; ++y)
        for (int32_t x = 0; x < a.Width; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

// The bar's run-state text.
bool sameRunState(const KitPngImage& a, const KitPngImage& b)
{
    for (int32_t y = kBarTop + 10; y < kBarTop + 50; ++y)
        for (int32_t x = 44; x < 179; ++x)
            if (std::memcmp(a.At(x, y), b.At(x, y), 3) != 0)
                return false;
    return true;
}

// The result table on the frame: the screen's content from y 150 places it
// at (20, 170)-(460, 635), its cells inside a border of 3 px; the header's
// two lines below the border. The frequency column weighs 2, each result
// column 3, so the column edges lie at these x.
constexpr int32_t kTableLeft = 20 + 3;
constexpr int32_t kTableRight = 460 - 3;
constexpr int32_t kHeaderTop = 173;
constexpr int32_t kHeaderBottom = 222;
std::vector<int32_t> columnEdges(int32_t iResultColumns)
{
    const int32_t iTotal = 2 + 3 * iResultColumns;
    std::vector<int32_t> edges;
    for (int32_t i = 0; i <= iResultColumns; ++i)
        edges.push_back(kTableLeft + (kTableRight - kTableLeft) * (2 + 3 * i) / iTotal);
    return edges;
}

// The right ends of the header's labels: runs of columns with ink on the
// header's background, apart by more than a letter's gap. Each column's
// label is right-aligned, so there is one run per column, ending a little
// left of the column's edge.
std::vector<int32_t> headerLabelEnds(const KitPngImage& frame)
{
    const KitPoint background{kTableLeft + 4, kHeaderTop + 4};
    std::vector<int32_t> ends;
    int32_t iLastInk = -100;
    for (int32_t x = kTableLeft; x < kTableRight; ++x)
    {
        bool bInk = false;
        for (int32_t y = kHeaderTop; y < kHeaderBottom && !bInk; ++y)
            bInk = !same(frame, {x, y}, background);
        if (!bInk)
            continue;
        if (x - iLastInk > 12)
            ends.push_back(x);
        else
            ends.back() = x;
        iLastInk = x;
    }
    return ends;
}

// The labels end where the table's weights put the edges of a frequency
// column and iResultColumns result columns.
bool tableHasResultColumns(const KitPngImage& frame, int32_t iResultColumns)
{
    const std::vector<int32_t> ends = headerLabelEnds(frame);
    const std::vector<int32_t> edges = columnEdges(iResultColumns);
    if (ends.size() != edges.size())
        return false;
    for (size_t i = 0; i < ends.size(); ++i)
        if (ends[i] > edges[i] || ends[i] < edges[i] - 15)
            return false;
    return true;
}

class ReverberationEndToEndTest : public displaytest::MeasurementFunctionFixture
{
protected:
    bool logged(const char* pszLine) const { return zeltest::logOf(m_pMeasurement).find(pszLine) != std::string::npos; }
    std::size_t occurrences(const char* pszLine) const
    {
        const std::string strLog = zeltest::logOf(m_pMeasurement);
        std::size_t n = 0;
        for (std::size_t at = strLog.find(pszLine); at != std::string::npos; at = strLog.find(pszLine, at + 1))
            ++n;
        return n;
    }

    // ZelNonTA traces from its start what its core sends the display of
    // RT60_NUM_OF_CYCLES (parameter 401), the decays counted so far.
    void traceTheDecays()
    {
        const std::filesystem::path cfg = m_Root / "/var/log/msgtracecfg.yaml";
        std::filesystem::create_directories(cfg.parent_path());
        std::ofstream(cfg) << "FILTERCFG:\n  AutoRun: enabled\n"
                              "  filter0:\n    filter: enabled\n    source: MFCORE\n    target: LOCALUI\n    npid: 401\n";
    }
    // The most decays the core has told the display of.
    uint32_t decaysCounted() const
    {
        std::ifstream in(m_Root / "/var/log/zel/msgtrace.log");
        uint32_t u32Most = 0;
        for (std::string strLine; std::getline(in, strLine);)
        {
            const std::size_t at = strLine.find("PYLD=#");
            if (at == std::string::npos || strLine.size() < at + 6 + 16 ||
                strLine.find("\"RT60_NUM_OF_CYCLES\"") == std::string::npos)
                continue;
            u32Most = std::max(u32Most, static_cast<uint32_t>(std::stoul(strLine.substr(at + 6 + 8, 8), nullptr, 16)));
        }
        return u32Most;
    }
    // The files of the reverberation measurements on the medium.
    std::vector<std::string> resultFiles() const
    {
        std::vector<std::string> files;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(m_Root / "/media", error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file() && it->path().parent_path().filename().string().find("_RT_") != std::string::npos)
                files.push_back(it->path().filename().string());
        std::sort(files.begin(), files.end());
        return files;
    }
    // The function switched to reverberation time and its bar shown.
    bool onTheReverberationBar(const std::string& strCapture)
    {
        KitPngImage levelMeter;
        KitPngImage reverberation;
        if (!startOnTheLevelMeter(levelMeter, kBarTop, strCapture) || !switchFunction("RT"))
            return false;
        const bool bShown = waitFor(
            [&] {
                return snapshot(EFrame::Frontis, reverberation) && !sameContent(levelMeter, reverberation) &&
                       showsTheBarWithoutMarkerButton(reverberation) && barReadsReady(reverberation);
            },
            20s);
        EXPECT_TRUE(bShown) << logs();
        return bShown;
    }
};

TEST_F(ReverberationEndToEndTest, TheControlApiSwitchesTheDisplayToTheReverberationScreenAndBar)
{
    // The level meter's frame, settled: two snapshots agree.
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop) || !switchFunction("RT"))
        return;

    KitPngImage reverberation;
    EXPECT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, reverberation) && !sameContent(levelMeter, reverberation) &&
                   showsTheBarWithoutMarkerButton(reverberation);
        },
        20s))
        << logs();

    // A run started with the start key: the bar's run state follows what
    // the measurement program reports, the pause button stays. Before it,
    // the ready state stands still.
    KitPngImage ready;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage again;
            return snapshot(EFrame::Frontis, ready) && snapshot(EFrame::Frontis, again) && sameRunState(ready, again);
        },
        20s))
        << logs();
    ASSERT_TRUE(input({"key", "50", "tap"}));
    KitPngImage running;
    EXPECT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, running) && showsTheBarWithoutMarkerButton(running) && !sameRunState(ready, running);
        },
        20s))
        << logs();

    stopPrograms();
}

// The function switch sends the display the function's values in one burst,
// longer than its socket queues: the selection must not be lost on the way.
TEST_F(ReverberationEndToEndTest, WithOnlyT20SelectedTheTableShowsTheFrequencyAndT20Columns)
{
    KitPngImage levelMeter;
    if (!startOnTheLevelMeter(levelMeter, kBarTop) || !switchFunction("RT"))
        return;
    KitPngImage reverberation;
    ASSERT_TRUE(waitFor(
        [&] {
            return snapshot(EFrame::Frontis, reverberation) && !sameContent(levelMeter, reverberation) &&
                   showsTheBarWithoutMarkerButton(reverberation);
        },
        20s))
        << logs();

    // The result-screen key twice: the decay over time, then the table, its
    // frequency column and the T20 column only. The screen the first key
    // shows is waited for, so that the second is not taken by the first.
    ASSERT_TRUE(input({"key", "152", "tap"}));
    KitPngImage decay;
    ASSERT_TRUE(waitFor(
        [&] {
            KitPngImage again;
            return snapshot(EFrame::Frontis, decay) && !sameContent(reverberation, decay) &&
                   snapshot(EFrame::Frontis, again) && sameContent(decay, again);
        },
        20s))
        << logs();
    ASSERT_TRUE(input({"key", "152", "tap"}));
    KitPngImage table;
    EXPECT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, table) && tableHasResultColumns(table, 1); }, 20s))
        << "header labels ending at" <<
        [&] {
            std::string s;
            for (int32_t x : headerLabelEnds(table))
                s += " " + std::to_string(x);
            return s;
        }()
        << "\n"
        << logs();
    EXPECT_FALSE(tableHasResultColumns(table, 4));

    stopPrograms();
}

// Interrupted noise as a loudspeaker in a room gives it: broadband noise of
// about 95 dB for 1.5 s, then its decay by 60 dB in kDecaySeconds, then the
// decay on to silence until the next burst, every kPeriodSeconds. Fed
// through a named pipe for as long as the test runs, ahead of the card's
// clock by the pipe's content; the pipe is held open for reading as well,
// so that nothing here ever blocks.
#ifdef ZEL_SIM_TONE_PATH
// The save popup over the screen: its blue title bar, its white panel and
// button row, and SAVE in that row.
constexpr KitPoint kSaveTitleBar{240, 180};
constexpr KitPoint kSavePanel{240, 300};
constexpr KitPoint kSaveRow{450, 590};
constexpr KitPoint kSaveButton{340, 604};
bool showsTheSavePopup(const KitPngImage& frame)
{
    const uint8_t* pTitle = frame.At(kSaveTitleBar.X, kSaveTitleBar.Y);
    return pTitle[2] > pTitle[0] + 60 && displaytest::white(frame, kSavePanel) && displaytest::white(frame, kSaveRow);
}

// The main menu: its white panel on the left, the dimmed screen to its right.
bool showsTheMenu(const KitPngImage& frame)
{
    const uint8_t* pRight = frame.At(450, 600);
    return displaytest::white(frame, {200, 480}) && displaytest::white(frame, {380, 450}) && pRight[0] < 110 &&
           pRight[1] < 110 && pRight[2] < 110;
}

class CDecayCapture
{
public:
    static constexpr double kDecaySeconds = 0.5;
    static constexpr double kPeriodSeconds = 4.0;

    explicit CDecayCapture(const std::filesystem::path& fifo)
    {
        std::filesystem::create_directories(fifo.parent_path());
        if (::mkfifo(fifo.c_str(), 0600) != 0)
            return;
        m_iFd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_iFd < 0)
            return;
        ::fcntl(m_iFd, F_SETPIPE_SZ, 1 << 20);
        m_Thread = std::thread([this] { feed(); });
    }
    ~CDecayCapture()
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
        const double dPeak = peakVoltsOf(95.0, 0.02) / std::sqrt(2.0);
        const uint64_t u64Period = static_cast<uint64_t>(kPeriodSeconds * SAMPLE_RATE_HZ);
        const uint64_t u64Burst = static_cast<uint64_t>(1.5 * SAMPLE_RATE_HZ);
        // 60 dB, a factor of 1000 in amplitude, in kDecaySeconds.
        const double dFall = std::pow(10.0, -3.0 / (kDecaySeconds * SAMPLE_RATE_HZ));
        std::vector<int32_t> words(CHANNELS * 960);
        uint64_t u64Sample = 0;
        uint32_t u32Noise = 12345;
        double dGain = 1.0;
        while (!m_bStop)
        {
            for (std::size_t i = 0; i < 960; ++i, ++u64Sample)
            {
                const uint64_t u64Phase = u64Sample % u64Period;
                dGain = u64Phase < u64Burst ? 1.0 : dGain * dFall;
                // Uniform noise of unit RMS: the sum of three uniform values.
                double dNoise = 0.0;
                for (int k = 0; k < 3; ++k)
                {
                    u32Noise = u32Noise * 1664525u + 1013904223u;
                    dNoise += (static_cast<double>(u32Noise) / 4294967296.0 - 0.5) * 2.0;
                }
                const double dVolts = dPeak * dGain * dNoise;
                for (unsigned u32Path = 0; u32Path < 3; ++u32Path)
                    words[CHANNELS * i + u32Path] = wordOf(dVolts, u32Path);
                words[CHANNELS * i + 3] = 0;
            }
            const auto* pu8 = reinterpret_cast<const uint8_t*>(words.data());
            std::size_t uLeft = words.size() * sizeof(int32_t);
            while (uLeft > 0 && !m_bStop)
            {
                pollfd p{m_iFd, POLLOUT, 0};
                if (::poll(&p, 1, 100) <= 0)
                    continue;
                const ssize_t n = ::write(m_iFd, pu8, uLeft);
                if (n > 0)
                {
                    pu8 += n;
                    uLeft -= static_cast<std::size_t>(n);
                }
            }
        }
    }

    int m_iFd = -1;
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread;
};

// Decays measured, the stop key and SAVE in the save popup: the result
// file and the report of the measurement are on the medium.
TEST_F(ReverberationEndToEndTest, AStoppedMeasurementOfDecaysIsSavedWithItsReport)
{
    traceTheDecays();
    CDecayCapture capture(m_Root / "/sim/capture.fifo");
    ASSERT_TRUE(capture.isOpen());
    if (!onTheReverberationBar((m_Root / "/sim/capture.fifo").string()))
        return;
    ASSERT_TRUE(input({"key", "50", "tap"}));
    ASSERT_TRUE(waitFor([&] { return decaysCounted() >= 2; }, 60s)) << logs();
    ASSERT_TRUE(input({"key", "53", "tap"}));
    KitPngImage popup;
    ASSERT_TRUE(waitFor([&] { return waitUntilRowsStill(popup, kStripBottom, kBarTop) && showsTheSavePopup(popup); }, 30s))
        << "no save popup\n" << logs();
    ASSERT_TRUE(input({"touch", std::to_string(kSaveButton.X), std::to_string(kSaveButton.Y)}));
    EXPECT_TRUE(waitFor(
        [&] {
            const std::vector<std::string> files = resultFiles();
            return files.size() == 2 && files[0].ends_with("_RT_0001.zel") && files[1].ends_with("_RT_0001_Report.txt");
        },
        30s))
        << logs();
    // Once the saving message has closed, the keys act at once: the start
    // key starts the next measurement, the menu key opens the menu (its
    // panel over the dimmed screen).
    ASSERT_TRUE(waitFor([&] { return logged("removing event CLOSE_SAVING_POPUP"); }, 10s)) << logs();
    const std::size_t nStarts = occurrences("started measurement");
    ASSERT_TRUE(input({"key", "50", "tap"}));
    EXPECT_TRUE(waitFor([&] { return occurrences("started measurement") > nStarts; }, 3s)) << logs();
    ASSERT_TRUE(input({"key", "149", "tap"}));
    KitPngImage menu;
    EXPECT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, menu) && showsTheMenu(menu); }, 3s)) << logs();
    stopPrograms();
}

// The message window over the dimmed screen: its blue title bar, its white
// panel, dark text lines in the middle, and its one button, OK, in blue.
constexpr KitPoint kMessageTitleBar{240, 290};
constexpr KitRect kMessageText{{100, 375}, {380, 435}};
constexpr KitRect kMessageOk{{315, 490}, {365, 522}};
bool blue(const uint8_t* p)
{
    return p[2] > p[0] + 60;
}
bool showsTheMessageWindow(const KitPngImage& frame)
{
    if (!blue(frame.At(kMessageTitleBar.X, kMessageTitleBar.Y)) || !displaytest::white(frame, {60, 360}) ||
        !displaytest::white(frame, {420, 460}))
        return false;
    int32_t iText = 0, iOk = 0;
    for (int32_t y = kMessageText.Point1.Y; y < kMessageText.Point2.Y; ++y)
        for (int32_t x = kMessageText.Point1.X; x < kMessageText.Point2.X; ++x)
            iText += frame.At(x, y)[0] < 80 && frame.At(x, y)[2] < 80 ? 1 : 0;
    for (int32_t y = kMessageOk.Point1.Y; y < kMessageOk.Point2.Y; ++y)
        for (int32_t x = kMessageOk.Point1.X; x < kMessageOk.Point2.X; ++x)
            iOk += blue(frame.At(x, y)) ? 1 : 0;
    return iText > 200 && iOk > 20;
}

// A steady tone has no decay: the stop ends the measurement with nothing
// to save, without a fault logged on the way, and the user is told why in
// a message window; OK closes it over the ready bar.
TEST_F(ReverberationEndToEndTest, AMeasurementWithoutADecayStopsWithoutAFaultAndSaysWhy)
{
    if (!onTheReverberationBar(startTone()))
        return;
    KitPngImage before;
    ASSERT_TRUE(snapshot(EFrame::Frontis, before));
    EXPECT_FALSE(showsTheMessageWindow(before));
    ASSERT_TRUE(input({"key", "50", "tap"}));
    ASSERT_TRUE(waitFor([&] { return logged("DSP Acknowledged measurement start"); }, 30s)) << logs();
    ASSERT_TRUE(input({"key", "53", "tap"}));
    ASSERT_TRUE(waitFor([&] { return logged("changed from ABORT_MEASUREMENT to STOPPED"); }, 30s)) << logs();
    KitPngImage message;
    ASSERT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, message) && showsTheMessageWindow(message); }, 10s))
        << "no message window\n" << logs();
    EXPECT_TRUE(logged("Opened Popup 71")) << logs();
    ASSERT_TRUE(input({"key", "1", "tap"}));
    KitPngImage ready;
    EXPECT_TRUE(waitForReady(ready));
    EXPECT_TRUE(waitFor([&] { return snapshot(EFrame::Frontis, ready) && !showsTheMessageWindow(ready); }, 10s));
    // The control API reads the stop as done (answers to the function
    // queries before may still come first).
    EXPECT_TRUE(waitFor(
        [&] {
            const std::optional<std::string> state = remote().query("INIT:STAT?");
            return state && state->find("STOPPED") != std::string::npos;
        },
        5s));
    EXPECT_FALSE(logged("File IO error")) << logs();
    EXPECT_TRUE(resultFiles().empty());
    stopPrograms();
}
#endif
}  // namespace
#endif
}  // namespace reverberation_end_to_end_test
