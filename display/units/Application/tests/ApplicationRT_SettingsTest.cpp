// The reverberation time's settings page on the widget bench: what a
// running measurement and an active series lock, what a tap sends, and
// that the trigger level opens its keyboard.
#include "Application/ApplicationRT_Settings.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_rt_settings_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kSeriesActiveA = 1u << 16;
constexpr uint32_t kRunningB = 1u << 1;

bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

class ApplicationRT_SettingsTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Screen = AddWidget<ApplicationRT_Settings>(EwNewRect(0, 0, 480, 560));
        Settle();
        Sent();
    }
    std::vector<const CoreGroup*> editors() const
    {
        return {&m_Screen->T30Check,           &m_Screen->T20Check,  &m_Screen->T15Check,    &m_Screen->EDTCheck,
                &m_Screen->ResolutionMenu,     &m_Screen->AudioMenu, &m_Screen->SeriesSwitch,
                &m_Screen->TriggerLevelButton};
    }
    static KitPoint centre(const CoreGroup& view)
    {
        const KitRect b = view.Bounds;
        return {(b.Point1.X + b.Point2.X) / 2, (b.Point1.Y + b.Point2.Y) / 2};
    }
    KitRef<ApplicationRT_Settings> m_Screen;
};

TEST_F(ApplicationRT_SettingsTest, ARunningMeasurementLocksEveryEditorAndAnActiveSeriesTheSeriesSwitch)
{
    const struct
    {
        const char* Name;
        uint32_t WordA;
        uint32_t WordB;
        bool EditorsEnabled;
        bool SeriesSwitchEnabled;
    } aRows[] = {
        {"idle", 0, 0, true, true},
        {"running", 0, kRunningB, false, false},
        {"series active", kSeriesActiveA, 0, true, false},
        {"idle again", 0, 0, true, true},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        ReceiveGlobalState(row.WordA, row.WordB);
        for (size_t i = 0; i < editors().size(); ++i)
        {
            const CoreGroup* pEditor = editors()[i];
            const bool bExpected = pEditor == &m_Screen->SeriesSwitch ? row.SeriesSwitchEnabled : row.EditorsEnabled;
            EXPECT_EQ(enabled(*pEditor), bExpected) << "editor " << i;
        }
    }
}

TEST_F(ApplicationRT_SettingsTest, ACheckBoxSendsItsNewSelectionOnlyWhileNothingRuns)
{
    EnumsE_OFF_ON* pT20 = EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20);
    Receive(pT20, le32(1));
    Settle();
    ReceiveGlobalState(0, kRunningB);
    Tap(centre(m_Screen->T20Check));
    RunFor(200);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());

    ReceiveGlobalState(0, 0);
    Tap(centre(m_Screen->T20Check));
    RunFor(200);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{static_cast<uint32_t>(pT20->Pid), le32(0)}}));
}

TEST_F(ApplicationRT_SettingsTest, TheTriggerLevelOpensItsKeyboardUnlessRunning)
{
    Tap(centre(m_Screen->TriggerLevelButton));
    RunFor(200);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{ApplicationRT_Settings::TRIGGER_LEVEL_POPUP, 1, 0}}));
    ReceiveGlobalState(0, kRunningB);
    Tap(centre(m_Screen->TriggerLevelButton));
    RunFor(200);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(ApplicationRT_SettingsTest, Gallery)
{
    Receive(EwGetAutoObject(ParametersRT60_MINIMUM_TRIGGER_LEVEL), le32(0xC2200000));   // -40.0
    Settle();
    const KitPngImage idle = Gallery("RT_Settings-idle");
    ReceiveGlobalState(0, kRunningB);
    const KitPngImage running = Gallery("RT_Settings-running");
    EXPECT_TRUE(Differs(idle, running, EwNewRect(20, 55, 460, 105)));
}
}  // namespace
}  // namespace application_rt_settings_test
