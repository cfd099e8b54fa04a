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
#include "CompilerQuirks.h"
#include "MeasurementFunctionFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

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
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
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
ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END
}  // namespace
#endif
