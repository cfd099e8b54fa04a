// The reverberation-time bar on the widget bench, where the content
// container puts it (display y 710..800): the marker button stays away
// whatever the global state says, the timer cannot be set, and what it
// keeps of the level meter's bar still acts.
#include "Application/ApplicationControlBarRT60.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_control_bar_rt60_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kTop = 710;
constexpr uint32_t kPidRunStatus = 66;
constexpr uint32_t kPidRunstatEvent = 67;
constexpr uint32_t kMarkersB = 1u << 15;
constexpr KitPoint kPause{430, kTop + 45};
constexpr KitPoint kMarker{370, kTop + 45};
constexpr KitPoint kTimer{70, kTop + 20};

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

class ApplicationControlBarRT60Test : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Bar = AddWidget<ApplicationControlBarRT60>(EwNewRect(0, kTop, 480, 800));
        // The state in which the level meter's bar shows its marker button.
        ReceiveGlobalState(0, kMarkersB);
        Sent();
    }
    KitRef<ApplicationControlBarRT60> m_Bar;
};

TEST_F(ApplicationControlBarRT60Test, NoMarkerButtonNoTimerButTheLevelMetersPauseAndRunState)
{
    EXPECT_FALSE(visible(m_Bar->MarkerButton));
    EXPECT_FALSE(enabled(m_Bar->MarkerButton));
    EXPECT_FALSE(enabled(m_Bar->TimerButton));
    EXPECT_FALSE(visible(m_Bar->TimerModeIcon));
    EXPECT_EQ(m_Bar->TimerModeIcon.Parameter.get(), nullptr);

    // Neither place opens a popup.
    Tap(kMarker);
    Tap(kTimer);
    RunFor(200);
    EXPECT_TRUE(PopupRequests(Sent()).empty());

    // The run state and the pause are the level meter's.
    Receive(kPidRunStatus, le32(10));
    Settle();
    EXPECT_EQ(m_Bar->RunStatusViewer.Label, ComponentsPushButton::EscapeText(KitString("RUNNING")));
    Tap(kPause);
    RunFor(200);
    const std::vector<SSent> sent = WithoutRequests(Sent());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (SSent{kPidRunstatEvent, le32(ApplicationControlBarSLM::PAUSE_START)}));

    // A timer mode arriving does not bring the icon back.
    Receive(EwGetAutoObject(ParametersSLM_TIMER_MODE), le32(1));
    Settle();
    EXPECT_FALSE(visible(m_Bar->TimerModeIcon));
}

TEST_F(ApplicationControlBarRT60Test, Gallery)
{
    Gallery("ControlBarRT60-ready");
    // Where the level meter's bar has its marker button, the bar's own
    // background shows.
    const SRgb bar = RgbOf(EwGetVariantOfColor(ResColorMenuTopBar));
    EXPECT_EQ(Rgb(kMarker.X, kMarker.Y), bar);
    EXPECT_EQ(Rgb(345, kTop + 20), bar);
}
}  // namespace
}  // namespace application_control_bar_rt60_test
