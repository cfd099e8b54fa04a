// The level meter's gliding-average and percentile pages on the widget
// bench: each value opens its own editing popup, the rows carry their
// numbers, and every control is greyed by a series, a locked configuration
// or a running measurement.
#include "Application/ApplicationSLM_Set_Averages.h"

#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace application_slm_set_averages_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidGliding1 = 24;
constexpr uint32_t kPidPercentile3 = 19;

// The helper is shared by both page tests, which differ only in the list of controls they hand in.
class ApplicationSLM_Set_AveragesTest : public SettingsPagesBench
{
protected:
    // Every control greyed by each of the three conditions, and enabled
    // again without them.
    void expectGreyedByEachCondition(const std::vector<CoreView*>& aControls)
    {
        // Each row sets one condition and clears the others, so a control that misses one of them
        // fails under that name. The idle rows at both ends show that the controls were enabled to
        // begin with and come back afterwards.
        struct SCase { const char* Name; uint32_t A; uint32_t B; bool Enabled; };
        const SCase aCases[] = {{"idle", 0, 0, true},
                                {"series", kSeriesActiveA, 0, false},
                                {"locked", 0, kConfigLockedB, false},
                                {"running", 0, kMeasRunningB, false},
                                {"idle again", 0, 0, true}};
        for (const SCase& c : aCases)
        {
            SCOPED_TRACE(c.Name);
            ReceiveGlobalState(c.A, c.B);
            for (size_t i = 0; i < aControls.size(); ++i)
                EXPECT_EQ(enabled(*aControls[i]), c.Enabled) << i;
        }
    }
};

TEST_F(ApplicationSLM_Set_AveragesTest, EachAverageTimeOpensItsPopupAndShowsItsValue)
{
    auto* pPage = addPage<ApplicationSLM_Set_Gliding_EQ>();
    receiveValue(kPidGliding1, 2);
    // The value is not a number of seconds: the 2 received reads as 10" on the row.
    EXPECT_EQ(readable(pPage->Values[0].Label), "10\"");
    Sent();
    tapOn(pPage->ResetLink);
    for (ComponentsMenuExpanderTitle& value : pPage->Values)
        tapOn(value);
    // The popups are read from the messages sent, in the order of the taps: 47 for the reset link,
    // then 75 to 78 for the four values.
    EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{47, 75, 76, 77, 78}));
    // The titles count from 1 while the array counts from 0, so Titles[3] carries the number 4.
    EXPECT_EQ(pPage->Titles[0].TextToShow.ToUtf8(), "Average Time § 1");
    EXPECT_EQ(pPage->Titles[3].TextToShow.ToUtf8(), "Average Time § 4");
    expectGreyedByEachCondition({&pPage->ResetLink, &pPage->Values[0], &pPage->Values[1], &pPage->Values[2],
                                 &pPage->Values[3]});
}

TEST_F(ApplicationSLM_Set_AveragesTest, EachPercentileOpensItsKeyboardAndTheSourceItsTree)
{
    auto* pPage = addPage<ApplicationSLM_Set_Level_Stat>();
    receiveFloat(kPidPercentile3, 90.0f);
    // Searching for 90 leaves the decimals and the unit of the label open. Percentile 3 sits at
    // index 2.
    EXPECT_NE(readable(pPage->Editors[2].Label).find("90"), std::string::npos)
        << readable(pPage->Editors[2].Label);
    Sent();
    tapOn(pPage->Source);
    tapOn(pPage->ResetLink);
    for (ComponentsGenericFloatParameterEditor& editor : pPage->Editors)
        tapOn(editor);
    // The source gives 40 and the reset link 43, then the seven editors give 25 to 31 in order. A
    // missing or swapped editor breaks the list at its place.
    EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{40, 43, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(pPage->Titles[6].TextToShow.ToUtf8(), "Percentile 7");
    // The editors are an array of the page, so their addresses are gathered by a loop. The indices
    // in a failure count from the source at 0, which puts the first editor at 2.
    std::vector<CoreView*> aControls = {&pPage->Source, &pPage->ResetLink};
    for (ComponentsGenericFloatParameterEditor& editor : pPage->Editors)
        aControls.push_back(&editor);
    expectGreyedByEachCondition(aControls);
}

TEST_F(ApplicationSLM_Set_AveragesTest, Gallery)
{
    auto* pGliding = addPage<ApplicationSLM_Set_Gliding_EQ>();
    const KitPngImage idle = Gallery("SLM_Set_Gliding_EQ-idle");
    ReceiveGlobalState(0, kMeasRunningB);
    EXPECT_TRUE(Differs(idle, Gallery("SLM_Set_Gliding_EQ-running"), EwNewRect(260, 80, 460, 120)));
    // The first page leaves the picture and the running state is cleared, so the next page is
    // shown alone and not greyed.
    pGliding->OnSetVisible(false);
    ReceiveGlobalState(0, 0);
    addPage<ApplicationSLM_Set_Level_Stat>();
    receiveFloat(kPidPercentile3, 90.0f);
    Gallery("SLM_Set_Level_Stat-values");
}
}  // namespace
}  // namespace application_slm_set_averages_test
