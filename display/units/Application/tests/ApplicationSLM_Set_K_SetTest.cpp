// The level meter's correction page on the widget bench: the controls the
// value status allows, START as an event that reaches the measurement
// program on every press, and the controls greyed while a measurement runs
// or a series is active.
#include "Application/ApplicationSLM_Set_K_Set.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace application_slm_set_k_set_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidAudienceRun = 47;
constexpr uint32_t kPidMeasureRun = 135;
constexpr uint32_t kPidValueStatus = 156;

// Adds nothing to the bench; each test puts up its own page, so the table test can do without one.
class ApplicationSLM_Set_K_SetTest : public SettingsPagesBench
{
};

// The rule is a plain function of the status, checked here without a page. Statuses 0 and 3 give
// the same view, and only 1 offers Undo and enables the tag.
TEST_F(ApplicationSLM_Set_K_SetTest, TheStatusRuleAsATable)
{
    using V = SApplicationKSetStatusView;
    EXPECT_EQ(ApplicationKSetStatusView(0), (V{.UndoShown = false, .ClearAllShown = true, .TagEnabled = false}));
    EXPECT_EQ(ApplicationKSetStatusView(1), (V{.UndoShown = true, .ClearAllShown = false, .TagEnabled = true}));
    EXPECT_EQ(ApplicationKSetStatusView(2), (V{.UndoShown = false, .ClearAllShown = false, .TagEnabled = false}));
    EXPECT_EQ(ApplicationKSetStatusView(3), (V{.UndoShown = false, .ClearAllShown = true, .TagEnabled = false}));
    // 4 and -1 lie just outside the members 0 to 3. An empty result stands for no view at all,
    // which differs from a view with everything hidden, as status 2 gives.
    EXPECT_EQ(ApplicationKSetStatusView(4), std::nullopt);
    EXPECT_EQ(ApplicationKSetStatusView(-1), std::nullopt);
}

// What the page should show for one received status. An empty Tag means that the label reads as
// empty.
struct SStatusRow
{
    int32_t Status;
    bool Undo;
    bool ClearAll;
    const char* Tag;
};

TEST_F(ApplicationSLM_Set_K_SetTest, TheValueStatusFromThePeerShowsTheButtonsItAllows)
{
    auto* pPage = addPage<ApplicationSLM_Set_K_Set>();
    // Status 1 stands first and last: the tag has to return after being emptied, and the page ends
    // with Undo shown, which the check of the unknown status below relies on.
    const SStatusRow aRows[] = {
        {1, true, false, "Manually adjusted"},
        {0, false, true, ""},
        {2, false, false, ""},
        {3, false, true, ""},
        {1, true, false, "Manually adjusted"},
    };
    for (const SStatusRow& row : aRows)
    {
        SCOPED_TRACE(row.Status);
        receiveValue(kPidValueStatus, row.Status);
        EXPECT_EQ(shown(pPage->UndoButton), row.Undo);
        EXPECT_EQ(shown(pPage->ClearAllButton), row.ClearAll);
        EXPECT_EQ(readable(pPage->StatusTag.Label), row.Tag);
        EXPECT_EQ(enabled(pPage->StatusTag), row.Status == 1);
    }
    // A status that is no member changes nothing, with one trace.
    m_Kit.ClearConsole();
    // The last row left Undo shown and Clear All hidden, so an unknown 4 treated like 0 or 2 would
    // show up in one of these two checks.
    receiveValue(kPidValueStatus, 4);
    EXPECT_TRUE(shown(pPage->UndoButton));
    EXPECT_FALSE(shown(pPage->ClearAllButton));
    const std::string console = m_Kit.Console();
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
}

TEST_F(ApplicationSLM_Set_K_SetTest, EachStartPressSendsStartAndOpensTheLocationsProgressPopup)
{
    auto* pPage = addPage<ApplicationSLM_Set_K_Set>();
    struct SCase { ComponentsPushButton* Button; uint32_t Pid; uint16_t Popup; };
    // START is the value 0 and goes out on both presses, the second time without a change. Each
    // press also opens the popup of its own location, 11 for the audience and 12 for the position,
    // so a mix-up of the two buttons shows in the id and in the popup.
    for (const SCase& c : {SCase{&pPage->AudienceStart, kPidAudienceRun, 11}, SCase{&pPage->PositionStart, kPidMeasureRun, 12}})
    {
        SCOPED_TRACE(c.Pid);
        // The button held STOP: the first press sets START, the second
        // sends the unchanged START again.
        receiveValue(c.Pid, 1);
        Sent();
        tapOn(*c.Button);
        tapOn(*c.Button);
        // Taken once and searched twice, as a second Sent() would come back without these
        // messages.
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(valuesSent(sent, c.Pid), (std::vector<uint32_t>{0, 0}));
        EXPECT_EQ(popupsOpened(sent), (std::vector<uint16_t>{c.Popup, c.Popup}));
    }
}

TEST_F(ApplicationSLM_Set_K_SetTest, TheEditorsAndStatusButtonsOpenTheirPopups)
{
    auto* pPage = addPage<ApplicationSLM_Set_K_Set>();
    // No status shows both buttons, so the test changes the status midway: 0 offers Clear All, and
    // 1 then offers Undo.
    receiveValue(kPidValueStatus, 0);
    Sent();
    tapOn(pPage->K1);
    tapOn(pPage->K2);
    tapOn(pPage->ClearAllButton);
    receiveValue(kPidValueStatus, 1);
    tapOn(pPage->UndoButton);
    // The order is that of the taps, so Clear All gives 45 before Undo gives 44.
    EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{23, 24, 45, 44}));
}

TEST_F(ApplicationSLM_Set_K_SetTest, AMeasurementOrASeriesGreysEveryCorrectionControlButNotTheLock)
{
    auto* pPage = addPage<ApplicationSLM_Set_K_Set>();
    receiveValue(kPidValueStatus, 0);
    // Status 0 keeps Clear All on the page, which is why it is in the list and the hidden Undo is
    // not.
    const std::vector<CoreView*> aControls = {&pPage->LevelMenu, &pPage->AudienceStart, &pPage->PositionStart, &pPage->K1,
                                              &pPage->K2, &pPage->ClearAllButton, &pPage->TimeMenu};
    struct SCase { const char* Name; uint32_t A; uint32_t B; bool Enabled; };
    // A locked configuration leaves these controls enabled, in contrast to the average and
    // percentile pages, where it greys them.
    const SCase aCases[] = {{"idle", 0, 0, true},
                            {"running", 0, kMeasRunningB, false},
                            {"series", kSeriesActiveA, 0, false},
                            {"locked", 0, kConfigLockedB, true}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        ReceiveGlobalState(c.A, c.B);
        for (size_t i = 0; i < aControls.size(); ++i)
            EXPECT_EQ(enabled(*aControls[i]), c.Enabled) << i;
    }
    // The loop ended with the lock, under which START still works, so the running state has to be
    // set again before the tap.
    ReceiveGlobalState(0, kMeasRunningB);
    Sent();
    tapOn(pPage->AudienceStart);
    const std::vector<SSent> sent = Sent();
    EXPECT_TRUE(valuesSent(sent, kPidAudienceRun).empty());
    EXPECT_TRUE(popupsOpened(sent).empty());
}

TEST_F(ApplicationSLM_Set_K_SetTest, Gallery)
{
    addPage<ApplicationSLM_Set_K_Set>();
    receiveValue(kPidValueStatus, 0);
    const KitPngImage measured = Gallery("SLM_Set_K_Set-measured");
    receiveValue(kPidValueStatus, 1);
    // Both pictures are taken without a measurement running, so the strip from y 450 to 500
    // changes through the status alone.
    EXPECT_TRUE(Differs(measured, Gallery("SLM_Set_K_Set-manually-adjusted"), EwNewRect(20, 450, 460, 500)));
    ReceiveGlobalState(0, kMeasRunningB);
    // The status is still 1 here while the kept picture shows 0. The rectangle is therefore held
    // to y 170 to 215, away from the strip compared above, so that the running measurement has to
    // make the difference.
    EXPECT_TRUE(Differs(measured, Gallery("SLM_Set_K_Set-running"), EwNewRect(20, 170, 141, 215)));
}
}  // namespace
}  // namespace application_slm_set_k_set_test
