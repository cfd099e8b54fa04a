// The level meter's three measurement screens on the widget bench: which
// panels the layout value builds, when the results are dimmed, and what
// the level-time chart says while it has nothing to draw.
#include "Application/ApplicationSLM_NumericalContenScreen.h"
#include "Application/ApplicationSLM_RTAContentScreen.h"
#include "Application/ApplicationSLM_XTContentScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace application_slm_screens_test
{
namespace
{
using namespace displaytest;

// These are plain parameter numbers; Receive on the bench takes a number as well as a parameter
// object.
constexpr uint32_t kPidPanelLayout = 48;
constexpr uint32_t kPidPositionValues = 627;
constexpr uint32_t kPidChartData = 40;
constexpr uint32_t kPidLoggingInterval = 214;
// The series bit is number 18 of the first state word, the running bit number 1 of the second, so
// they must go to different arguments of ReceiveGlobalState.
constexpr uint32_t kSeriesEnabledA = 1u << 18;
constexpr uint32_t kRunningB = 1u << 1;
constexpr size_t kChartRecordSize = 3124;

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

class ApplicationSLMScreensTest : public WidgetBench
{
protected:
    // Returns a plain pointer that does not keep the screen alive; it can be used as long as the
    // bench holds the widget.
    template <class T>
    T* addScreen()
    {
        T* pScreen = AddWidget<T>(EwNewRect(0, 0, 480, 560));
        Settle();
        return pScreen;
    }
    void receiveEnum(uint32_t u32Pid, int32_t iValue)
    {
        Receive(u32Pid, le32(static_cast<uint32_t>(iValue)));
        Settle();
    }
    // A chart record whose only meaning here is whether its data are valid.
    void receiveChart(bool bValid)
    {
        Bytes payload(kChartRecordSize, 0);
        // The flag sits in the last four bytes, from 3124 - 4 = 3120 on, and is set through its
        // low byte. The rest stays zero.
        payload[kChartRecordSize - 4] = bValid ? 1 : 0;
        Receive(kPidChartData, payload);
        Settle();
    }
    // Measures only the first PanelCount entries, so the size of the result is also the number of
    // panels in use.
    static std::vector<int32_t> heights(const ComponentsSLM_Numerical_List& list)
    {
        std::vector<int32_t> aHeights;
        for (int32_t i = 0; i < list.PanelCount; ++i)
            aHeights.push_back(list.Panels[i]->Bounds.Point2.Y - list.Panels[i]->Bounds.Point1.Y);
        return aHeights;
    }
};

TEST_F(ApplicationSLMScreensTest, TheLayoutValueBuildsFiveThreeOrOnePanelAndTheSeriesRowShortensThem)
{
    auto* pScreen = addScreen<ApplicationSLM_NumericalContenScreen>();
    const ComponentsSLM_Numerical_List& list = pScreen->NumericalList;
    // The list shrinks from five to three to one and then grows back to five, so building panels
    // again is covered as well as removing them.
    for (auto [iLayout, iPanels] : {std::pair{0, 5}, std::pair{1, 3}, std::pair{2, 1}, std::pair{0, 5}})
    {
        receiveEnum(kPidPanelLayout, iLayout);
        EXPECT_EQ(list.PanelCount, iPanels) << iLayout;
    }
    receiveEnum(kPidPanelLayout, 1);
    const std::vector<int32_t> aPlain = heights(list);
    ASSERT_EQ(aPlain.size(), 3u);
    // The series row takes its space from the panels. With three of them each loses 55 / 3 = 18
    // pixels in whole numbers, 54 in all, so one pixel of the 55 is not taken from a panel.
    ReceiveGlobalState(kSeriesEnabledA, 0);
    const std::vector<int32_t> aWithSeries = heights(list);
    ASSERT_EQ(aWithSeries.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(aPlain[i] - aWithSeries[i], 55 / 3) << i;
    // A member without panels of its own shows none.
    receiveEnum(kPidPanelLayout, 4);
    EXPECT_EQ(list.PanelCount, 0);
}

TEST_F(ApplicationSLMScreensTest, ALayoutThatIsNoMemberLeavesThePanelsWithOneTrace)
{
    auto* pScreen = addScreen<ApplicationSLM_NumericalContenScreen>();
    receiveEnum(kPidPanelLayout, 1);
    ASSERT_EQ(pScreen->NumericalList.PanelCount, 3);
    // Clearing the console after the valid layout leaves only what the value 77 writes, which the
    // count of line ends below depends on.
    m_Kit.ClearConsole();
    receiveEnum(kPidPanelLayout, 77);
    EXPECT_EQ(pScreen->NumericalList.PanelCount, 3);
    // The parameter itself also keeps its last valid member, so the panels and the value they are
    // built from stay in step.
    EXPECT_EQ(EwGetAutoObject(ParametersSLM_PANEL_LAYOUT)->ID, 1);
    const std::string console = m_Kit.Console();
    EXPECT_NE(console.find("SLM_PANEL_LAYOUT 77"), std::string::npos) << console;
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
    // A valid value after the refused one must work as usual.
    receiveEnum(kPidPanelLayout, 2);
    EXPECT_EQ(pScreen->NumericalList.PanelCount, 1);
}

struct SFadeRow
{
    const char* Name;
    uint32_t WordA;
    uint32_t WordB;
    int32_t PositionValues;
    bool Faded;
};

TEST_F(ApplicationSLMScreensTest, ResultsDimOnlyWithSeriesEnabledNothingRunningAndPositionValuesOff)
{
    // The first row meets all three conditions. Each of the next three breaks just one: running,
    // no series, position values on. The last returns to the first, so the dimming must come back.
    const SFadeRow aRows[] = {
        {"series, stopped, off", kSeriesEnabledA, 0, 0, true},
        {"series, running, off", kSeriesEnabledA, kRunningB, 0, false},
        {"no series, off", 0, 0, 0, false},
        {"series, stopped, on", kSeriesEnabledA, 0, 1, false},
        {"series, stopped, off again", kSeriesEnabledA, 0, 0, true},
    };
    auto* pNumerical = addScreen<ApplicationSLM_NumericalContenScreen>();
    auto* pSpectrum = addScreen<ApplicationSLM_RTAContentScreen>();
    for (const SFadeRow& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // The position values and the state arrive one after the other, and both screens are
        // checked only when the pair is complete.
        receiveEnum(kPidPositionValues, row.PositionValues);
        ReceiveGlobalState(row.WordA, row.WordB);
        EXPECT_EQ(visible(pNumerical->FadeRect), row.Faded);
        EXPECT_EQ(visible(pSpectrum->FadeRect), row.Faded);
    }
    // The fade lies over the panels, not under them.
    EXPECT_EQ(pNumerical->LastView(), &pNumerical->FadeRect);
}

TEST_F(ApplicationSLMScreensTest, TheChartSaysWhyItIsEmptyUntilValidDataArrive)
{
    auto* pScreen = addScreen<ApplicationSLM_XTContentScreen>();
    // Without valid data the message follows the logging interval: 0 names the interval as the
    // reason, 1 asks for a measurement.
    receiveEnum(kPidLoggingInterval, 0);
    EXPECT_EQ(pScreen->Chart.OverlayMessage, KitString("No data\nLogging Interval is Off"));
    receiveEnum(kPidLoggingInterval, 1);
    EXPECT_EQ(pScreen->Chart.OverlayMessage, KitString("No data\nStart a measurement"));
    // Valid data remove the message, and the change of the interval that follows must not bring it
    // back.
    receiveChart(true);
    EXPECT_EQ(pScreen->Chart.OverlayMessage, KitString());
    receiveEnum(kPidLoggingInterval, 0);
    EXPECT_EQ(pScreen->Chart.OverlayMessage, KitString());
    // The interval went to 0 while the message was hidden. Once the data are invalid the text must
    // fit that newer interval and not the one shown last.
    receiveChart(false);
    EXPECT_EQ(pScreen->Chart.OverlayMessage, KitString("No data\nLogging Interval is Off"));
}

TEST_F(ApplicationSLMScreensTest, EnteringTheChartAsksForItsData)
{
    auto* pScreen = addScreen<ApplicationSLM_XTContentScreen>();
    // Drops the requests made while the screen was built; otherwise one of those could satisfy the
    // search below without onEnterFunc doing anything.
    Sent();
    pScreen->onEnterFunc(nullptr);
    const std::vector<uint32_t> aRequested = RequestedIds(Sent());
    EXPECT_NE(std::find(aRequested.begin(), aRequested.end(), kPidChartData), aRequested.end());
}

TEST_F(ApplicationSLMScreensTest, Gallery)
{
    auto* pNumerical = addScreen<ApplicationSLM_NumericalContenScreen>();
    receiveEnum(kPidPanelLayout, 0);
    // Taken before the series is enabled, as the reference the dimmed picture is compared with.
    const KitPngImage plain = Gallery("SLM_NumericalContenScreen-five");
    receiveEnum(kPidPositionValues, 0);
    ReceiveGlobalState(kSeriesEnabledA, 0);
    const KitPngImage faded = Gallery("SLM_NumericalContenScreen-series-faded");
    EXPECT_TRUE(Differs(plain, faded, EwNewRect(0, 0, 480, 450)));
    // Both screens get the same rectangle, so the first is hidden and the state cleared to keep
    // its panels and the dimming out of the last picture.
    pNumerical->OnSetVisible(false);
    ReceiveGlobalState(0, 0);
    addScreen<ApplicationSLM_RTAContentScreen>();
    Gallery("SLM_RTAContentScreen-empty");
}
}  // namespace
}  // namespace application_slm_screens_test
