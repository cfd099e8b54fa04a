// The STIPA settings page on the widget bench: the closed edition menu
// names the edition short, the unit and noise-time menus their values, and
// a running measurement or an active series locks what it must.
#include "Application/ApplicationSTIPA_Settings.h"

#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace application_stipa_settings_test
{
namespace
{
using namespace displaytest;

// The series flag is a bit of the first state word and the running flag a bit of the second, so
// they must be passed to ReceiveGlobalState in that order.
constexpr uint32_t kSeriesActiveA = 1u << 16;
constexpr uint32_t kRunningB = 1u << 1;

bool enabled(const CoreView& view) { return view.HasState(KitViewStateEnabled); }

// The page is built once in SetUp and each test then changes it through received values or the
// global state.
class ApplicationSTIPA_SettingsTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // Held before the page is added and until the test ends, so their values do not depend on
        // the page alone keeping the parameters alive.
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_EDITION)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersUNITS_STI)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSTIPA_AN_MEASURE_TIME))})
            m_Held.emplace_back(p);
        m_Screen = AddWidget<ApplicationSTIPA_Settings>(EwNewRect(0, 0, 480, 560));
        Settle();
    }
    void receive(ParameterParameter* p, int32_t iValue)
    {
        Receive(p, le32(static_cast<uint32_t>(iValue)));
        Settle();
    }
    KitRef<ApplicationSTIPA_Settings> m_Screen;
    std::vector<KitRef<ParameterParameter>> m_Held;
};

TEST_F(ApplicationSTIPA_SettingsTest, TheClosedMenusShowTheirValues)
{
    // Edition numbers count from the newest down: 0 is "ed5.0" and 3 is "ed2.0".
    const struct
    {
        int32_t Edition;
        const char* Short;
    } aEditions[] = {{0, "ed5.0"}, {1, "ed4.0"}, {2, "ed3.0"}, {3, "ed2.0"}};
    for (const auto& row : aEditions)
    {
        receive(EwGetAutoObject(ParametersSTIPA_EDITION), row.Edition);
        EXPECT_EQ(m_Screen->EditionMenu.Title.Label, ComponentsPushButton::EscapeText(KitString(row.Short)));
    }
    // Beyond the editions: no text of one.
    receive(EwGetAutoObject(ParametersSTIPA_EDITION), 9);
    // Checks against every known name, as the menu was showing "ed2.0" just before and must not
    // keep it.
    for (const auto& row : aEditions)
        EXPECT_NE(m_Screen->EditionMenu.Title.Label, ComponentsPushButton::EscapeText(KitString(row.Short)));

    // The value is an entry's number and not a time: 4 reads one minute and 8 reads ten.
    receive(EwGetAutoObject(ParametersSTIPA_AN_MEASURE_TIME), 4);
    EXPECT_EQ(m_Screen->NoiseTimeMenu.Title.Label.ToUtf8(), "00:01:00");
    receive(EwGetAutoObject(ParametersSTIPA_AN_MEASURE_TIME), 8);
    EXPECT_EQ(m_Screen->NoiseTimeMenu.Title.Label.ToUtf8(), "00:10:00");
}

TEST_F(ApplicationSTIPA_SettingsTest, ARunLocksEveryMenuAndASeriesEditionAndUnit)
{
    // A run locks all three menus, while an active series leaves the noise time free. The rows
    // share one page, so the last one proves that the locks are released again.
    const struct
    {
        const char* Name;
        uint32_t WordA;
        uint32_t WordB;
        bool EditionAndUnit;
        bool NoiseTime;
    } aRows[] = {
        {"idle", 0, 0, true, true},
        {"running", 0, kRunningB, false, false},
        {"series active", kSeriesActiveA, 0, false, true},
        {"idle again", 0, 0, true, true},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // Both words are sent for each row, so the running flag is cleared before the series row
        // is checked.
        ReceiveGlobalState(row.WordA, row.WordB);
        Settle();
        EXPECT_EQ(enabled(m_Screen->EditionMenu), row.EditionAndUnit);
        EXPECT_EQ(enabled(m_Screen->UnitMenu), row.EditionAndUnit);
        EXPECT_EQ(enabled(m_Screen->NoiseTimeMenu), row.NoiseTime);
    }
}

TEST_F(ApplicationSTIPA_SettingsTest, Gallery)
{
    receive(EwGetAutoObject(ParametersSTIPA_EDITION), 1);
    Gallery("STIPA_Settings");
}
}  // namespace
}  // namespace application_stipa_settings_test
