// The reverberation time's live screen and its decay screen on the widget
// bench: the level-marker button's label and event, when it is greyed, the
// live levels gone after leaving, and when the decay screen is dimmed.
#include "Application/ApplicationRT_Main_Screen.h"
#include "Application/ApplicationRT_TimeScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace application_rt_live_screens_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kSeriesEnabledA = 1u << 18;
constexpr uint32_t kRunningB = 1u << 1;
constexpr KitPoint kMarkerButton{205, 467};
constexpr size_t kSpectrumResultsSize = 2344;

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

class ApplicationRT_LiveScreensTest : public WidgetBench
{
protected:
    template <class T>
    T* addScreen()
    {
        T* pScreen = AddWidget<T>(EwNewRect(0, 0, 480, 560));
        m_Held.emplace_back(pScreen);
        Settle();
        return pScreen;
    }
    void receive(ParameterParameter* pParameter, uint32_t u32Value)
    {
        Receive(pParameter, le32(u32Value));
        Settle();
    }
    std::vector<KitRef<KitObject>> m_Held;
};

TEST_F(ApplicationRT_LiveScreensTest, TheMarkerButtonNamesTheEvaluationAndSendsItsEventOnEveryPress)
{
    auto* pScreen = addScreen<ApplicationRT_Main_Screen>();
    const struct
    {
        int32_t Evaluation;
        const char* Label;
    } aRows[] = {{3, "Set Level Markers T20"}, {0, "Set Level Markers ---"}, {1, "Set Level Markers EDT"},
                 {2, "Set Level Markers T15"}, {4, "Set Level Markers T30"}};
    for (const auto& row : aRows)
    {
        receive(EwGetAutoObject(ParametersRT60_LEVEL_MARKER_DESCR), static_cast<uint32_t>(row.Evaluation));
        EXPECT_EQ(pScreen->LevelMarkerButton.Label, ComponentsPushButton::EscapeText(KitString(row.Label)));
    }

    ParameterTypeUint32* pSet = EwGetAutoObject(ParametersRT60_SET_LEVEL_MARKERS);
    receive(pSet, 7);
    Sent();
    for (int i = 0; i < 2; ++i)
    {
        Tap(kMarkerButton);
        RunFor(200);
    }
    const SSent once{static_cast<uint32_t>(pSet->Pid), le32(7)};
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{once, once}));

    // Greyed while a measurement runs: a press sends nothing.
    ReceiveGlobalState(0, kRunningB);
    EXPECT_FALSE(pScreen->LevelMarkerButton.HasState(KitViewStateEnabled));
    Tap(kMarkerButton);
    RunFor(200);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(pScreen->LevelMarkerButton.HasState(KitViewStateEnabled));
}

TEST_F(ApplicationRT_LiveScreensTest, LeavingTheLiveScreenEmptiesTheBandLevels)
{
    auto* pScreen = addScreen<ApplicationRT_Main_Screen>();
    Bytes live(kSpectrumResultsSize, 0);
    live[0] = 36;   // NumValidBands
    const float fLevel = 62.5f;
    for (size_t b = 0; b < 36; ++b)
        std::memcpy(&live[4 + 4 * b], &fLevel, 4);
    Receive(EwGetAutoObject(ParametersRT60_LEVEL_LIVE), live);
    Settle();
    ComponentsChartDataProvider* pProvider = pScreen->SpectrumView.DataProvider;
    ASSERT_NE(pProvider, nullptr);
    ASSERT_FLOAT_EQ(pProvider->GetFloatData(0, 12), fLevel);
    pScreen->onLeaveFunc(nullptr);
    Settle();
    EXPECT_TRUE(std::isnan(pProvider->GetFloatData(0, 12)));
}

TEST_F(ApplicationRT_LiveScreensTest, TheDecayScreenDimsOnlyWithSeriesEnabledNothingRunningAndPositionValuesOff)
{
    auto* pScreen = addScreen<ApplicationRT_TimeScreen>();
    const struct
    {
        const char* Name;
        uint32_t WordA;
        uint32_t WordB;
        uint32_t PositionValues;
        bool Faded;
    } aRows[] = {
        {"series, stopped, off", kSeriesEnabledA, 0, 0, true},
        {"series, running, off", kSeriesEnabledA, kRunningB, 0, false},
        {"no series, off", 0, 0, 0, false},
        {"series, stopped, on", kSeriesEnabledA, 0, 1, false},
        {"series, stopped, off again", kSeriesEnabledA, 0, 0, true},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        receive(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES), row.PositionValues);
        ReceiveGlobalState(row.WordA, row.WordB);
        EXPECT_EQ(visible(pScreen->FadeRect), row.Faded);
    }
}

TEST_F(ApplicationRT_LiveScreensTest, Gallery)
{
    auto* pMain = addScreen<ApplicationRT_Main_Screen>();
    receive(EwGetAutoObject(ParametersRT60_LEVEL_MARKER_DESCR), 3);
    const KitPngImage main = Gallery("RT_Main_Screen-T20");
    ReceiveGlobalState(0, kRunningB);
    const KitPngImage running = Gallery("RT_Main_Screen-running");
    EXPECT_TRUE(Differs(main, running, EwNewRect(70, 440, 340, 495)));
    pMain->OnSetVisible(false);
    ReceiveGlobalState(0, 0);
    addScreen<ApplicationRT_TimeScreen>();
    Gallery("RT_TimeScreen-empty");
}
}  // namespace
}  // namespace application_rt_live_screens_test
