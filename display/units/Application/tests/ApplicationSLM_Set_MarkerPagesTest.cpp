// The level meter's marker pages on the widget bench: the rows the source,
// mode and "All keys = Marker 1" show; the level marker's column and second
// signal; its stop level; the flag that tells the measurement program the
// level page is open; and the periodic page's column.
#include "Application/ApplicationSLM_Set_MarkerPages.h"

#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace application_slm_set_marker_pages_test
{
namespace
{
using namespace displaytest;

// These ids are played in to drive the pages. The one for the open screen is also read back, as
// the level page itself sends it.
constexpr uint32_t kPidSource = 705;
constexpr uint32_t kPidMode = 706;
constexpr uint32_t kPidAllAsOne = 680;
constexpr uint32_t kPidLevelActive = 707;
constexpr uint32_t kPidEvaluation = 656;
constexpr uint32_t kPidOperation = 684;
constexpr uint32_t kPidThreshold = 659;
constexpr uint32_t kPidDiffThreshold = 681;
constexpr uint32_t kPidHysteresis = 661;
constexpr uint32_t kPidScreenOpen = 679;
constexpr uint32_t kPidPeriodicActive = 708;

class ApplicationSLM_Set_MarkerPagesTest : public SettingsPagesBench
{
protected:
    // Gives the number of items shown but not which ones, so a caller that cares about the first
    // item has to check it separately.
    static int32_t itemsShown(ApplicationSLM_Set_Mark_Manual& page)
    {
        int32_t iShown = 0;
        for (ComponentsMarkerSettingItem& item : page.Items)
            iShown += shown(item) ? 1 : 0;
        return iShown;
    }
};

TEST_F(ApplicationSLM_Set_MarkerPagesTest, TheManualRuleAsATable)
{
    using R = SApplicationManualMarkerRows;
    // Items is a count. Source 1 lists 4 items, or 1 when all keys act as one; source 0 lists 6
    // whatever AllAsOne says and hides the toggle. MaxDuration depends on Mode alone and shows for
    // 0.
    struct SCase { int32_t Source, Mode, AllAsOne; R Rows; };
    const SCase aCases[] = {
        {1, 0, 1, R{.AllKeysToggle = true, .MaxDuration = true, .Items = 1}},   // keypad, all keys one marker
        {1, 1, 0, R{.AllKeysToggle = true, .MaxDuration = false, .Items = 4}},  // keypad, hold
        {0, 0, 1, R{.AllKeysToggle = false, .MaxDuration = true, .Items = 6}},  // screen: the toggle means nothing
        {0, 1, 0, R{.AllKeysToggle = false, .MaxDuration = false, .Items = 6}},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(ApplicationManualMarkerRows(c.Source, c.Mode, c.AllAsOne), c.Rows)
            << c.Source << " " << c.Mode << " " << c.AllAsOne;
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, TheManualPageListsTheMarkerItemsTheSourceServes)
{
    auto* pPage = addPage<ApplicationSLM_Set_Mark_Manual>();
    // The same rule seen on the page, with plain flags in place of the rule's own result, so an
    // error in the rule cannot confirm itself here.
    struct SCase { int32_t Source, Mode, AllAsOne; bool Toggle, MaxDuration; int32_t Items; };
    const SCase aCases[] = {
        {1, 0, 1, true, true, 1}, {1, 0, 0, true, true, 4}, {0, 0, 1, false, true, 6}, {0, 1, 0, false, false, 6},
        {1, 1, 1, true, false, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Source << " " << c.Mode << " " << c.AllAsOne);
        // Each value arrives by itself and the rows may change in between; the checks look only at
        // the state after the third.
        receiveValue(kPidSource, c.Source);
        receiveValue(kPidMode, c.Mode);
        receiveValue(kPidAllAsOne, c.AllAsOne);
        EXPECT_EQ(shown(pPage->AllKeysToggle), c.Toggle);
        EXPECT_EQ(shown(pPage->MaxDurationRow), c.MaxDuration);
        EXPECT_EQ(itemsShown(*pPage), c.Items);
        EXPECT_TRUE(shown(pPage->Items[0]));
    }
    // The listed items follow each other without gaps.
    receiveValue(kPidSource, 0);
    // The lower edge of one item must be the upper edge of the next. Source 0 was set first
    // because both items have to be shown for their places to mean anything.
    EXPECT_EQ(displayRect(pPage->Items[1]).Point1.Y, displayRect(pPage->Items[0]).Point2.Y);
    // A source that is no member keeps the rows, with one trace.
    m_Kit.ClearConsole();
    // Six items are shown from source 0, so a fallback to source 1 would show as 4 or 1.
    receiveValue(kPidSource, 9);
    EXPECT_EQ(itemsShown(*pPage), 6);
    const std::string console = m_Kit.Console();
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, TheManualItemsOpenTheirNameKeyboardsAndTheDurationItsPopup)
{
    auto* pPage = addPage<ApplicationSLM_Set_Mark_Manual>();
    // Source 0 is needed for Items[5], as the other source lists at most four, and mode 0 is
    // needed for the duration row. Otherwise the taps below would have nothing to hit.
    receiveValue(kPidSource, 0);
    receiveValue(kPidMode, 0);
    Sent();
    tapOn(pPage->Items[0].NameEditor);
    tapOn(pPage->Items[5].NameEditor);
    tapOn(pPage->MaxDuration);
    // The keyboards follow the item index: 163 + 0 for the first and 163 + 5 = 168 for the last.
    EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{163, 168, 151}));
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, TheLevelPageShowsItsColumnWhileActiveAndTheSecondSignalForADifference)
{
    auto* pPage = addPage<ApplicationSLM_Set_Mark_Thresh>();
    // The rows for a second signal need both Active and Evaluation to be 1. The rows in the list
    // after this one follow Active alone.
    const std::vector<CoreView*> aDifference = {&pPage->SignalDiffRow, &pPage->DiffLineRow, &pPage->LiveDifference};
    const std::vector<CoreView*> aAlways = {&pPage->EvaluationRow, &pPage->SignalRow, &pPage->OperationRow,
                                            &pPage->StartRow, &pPage->StopRow, &pPage->HysteresisRow,
                                            &pPage->MaxRecordingRow};
    struct SCase { int32_t Active, Evaluation; bool Column, Difference; uint16_t StartPopup; };
    // The start popup goes with the evaluation, 162 for a difference and 156 for a single signal.
    // In the inactive cases the number is filled in but not used.
    const SCase aCases[] = {
        {0, 1, false, false, 162}, {1, 0, true, false, 156}, {1, 1, true, true, 162}, {0, 0, false, false, 156},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Active << " " << c.Evaluation);
        receiveValue(kPidLevelActive, c.Active);
        receiveValue(kPidEvaluation, c.Evaluation);
        // The rule and the page are checked with the same inputs, so a failure tells whether the
        // rule is off or the page does not follow it.
        EXPECT_EQ(ApplicationLevelMarkerRows(c.Active, c.Evaluation),
                  (SApplicationLevelMarkerRows{.Column = c.Column, .Difference = c.Difference}));
        EXPECT_TRUE(shown(pPage->ActiveToggle));
        for (CoreView* p : aAlways)
            EXPECT_EQ(shown(*p), c.Column);
        for (CoreView* p : aDifference)
            EXPECT_EQ(shown(*p), c.Difference);
        // Without the column the start threshold is not on show, so there is no popup to ask for.
        if (!c.Column)
            continue;
        Sent();
        tapOn(pPage->StartThreshold);
        EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{c.StartPopup}));
    }
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, TheStopLevelIsTheThresholdLessOrPlusTheHysteresis)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    struct SCase { int32_t Operation; float Threshold, Hysteresis; const char* Text; };
    // Operation 0 takes the hysteresis off, 80 - 3 = 77 and -10 - 2.5 = -12.5; operation 1 adds
    // it, 80 + 3 = 83. A threshold or hysteresis that is not finite gives dashes, and so does an
    // operation other than these two.
    const SCase aCases[] = {
        {0, 80.0f, 3.0f, "77.0 dB"}, {1, 80.0f, 3.0f, "83.0 dB"}, {0, fNaN, 3.0f, "--.- dB"},
        {1, 80.0f, fNaN, "--.- dB"}, {0, fInf, 3.0f, "--.- dB"}, {1, 80.0f, -fInf, "--.- dB"},
        {2, 80.0f, 3.0f, "--.- dB"}, {0, -10.0f, 2.5f, "-12.5 dB"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(ApplicationMarkerStopText(c.Operation, c.Threshold, c.Hysteresis).ToUtf8(), c.Text)
            << c.Operation << " " << c.Threshold << " " << c.Hysteresis;

    // On the page, from the peer, with the threshold the evaluation uses.
    auto* pPage = addPage<ApplicationSLM_Set_Mark_Thresh>();
    receiveValue(kPidLevelActive, 1);
    receiveValue(kPidEvaluation, 0);
    // The two thresholds, 80 and 10, lie far apart, so the text shows which one was used.
    // Evaluation 0 takes the 80 and gives 77.0 dB although the 10 has arrived as well.
    receiveFloat(kPidThreshold, 80.0f);
    receiveFloat(kPidHysteresis, 3.0f);
    receiveFloat(kPidDiffThreshold, 10.0f);
    receiveValue(kPidOperation, 0);
    EXPECT_EQ(pPage->StopValue.TextToShow.ToUtf8(), "77.0 dB");
    receiveValue(kPidOperation, 1);
    EXPECT_EQ(pPage->StopValue.TextToShow.ToUtf8(), "83.0 dB");
    // Only the evaluation changes here. The operation is still 1, so the text becomes 10 + 3 =
    // 13.0 dB without a new threshold being received.
    receiveValue(kPidEvaluation, 1);
    EXPECT_EQ(pPage->StopValue.TextToShow.ToUtf8(), "13.0 dB");
    // The difference threshold is the one in use now, so its loss must reach the text. The other
    // threshold still holds 80, and falling back to it would give 83.0 dB.
    receiveFloat(kPidDiffThreshold, fNaN);
    EXPECT_EQ(pPage->StopValue.TextToShow.ToUtf8(), "--.- dB");
    receiveFloat(kPidDiffThreshold, fInf);
    EXPECT_EQ(pPage->StopValue.TextToShow.ToUtf8(), "--.- dB");
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, EnteringAndLeavingTheLevelPageAlwaysTellTheMeasurementProgram)
{
    auto* pPage = addPage<ApplicationSLM_Set_Mark_Thresh>();
    struct SCase { int32_t Held; bool Enter; uint32_t Sent; };
    // In the second and fourth case the value held already equals the one to be sent. A page that
    // sent only on a change would stay silent there, and the measurement program would not hear of
    // the entering or leaving.
    const SCase aCases[] = {{0, true, 1}, {1, true, 1}, {1, false, 0}, {0, false, 0}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Held << " " << c.Enter);
        receiveValue(kPidScreenOpen, c.Held);
        // Emptied after the held value has been played in, so only what the hook sends is
        // compared.
        Sent();
        // The hooks are called directly and not by opening and closing the page, with null as the
        // sender.
        if (c.Enter)
            pPage->onEnterFunc(nullptr);
        else
            pPage->onLeaveFunc(nullptr);
        EXPECT_EQ(valuesSent(Sent(), kPidScreenOpen), (std::vector<uint32_t>{c.Sent}));
    }
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, ThePeriodicPageShowsItsRowsWhileActive)
{
    auto* pPage = addPage<ApplicationSLM_Set_Mark_Period>();
    // Shown, hidden and shown again, which proves both directions. The last 1 also leaves the rows
    // on the page for the taps after the loop.
    for (int32_t iActive : {1, 0, 1})
    {
        SCOPED_TRACE(iActive);
        receiveValue(kPidPeriodicActive, iActive);
        EXPECT_TRUE(shown(pPage->ActiveToggle));
        for (CoreView* p : std::vector<CoreView*>{&pPage->IntervalRow, &pPage->DurationRow, &pPage->OffsetRow})
            EXPECT_EQ(shown(*p), iActive == 1);
    }
    Sent();
    tapOn(pPage->Interval);
    tapOn(pPage->Duration);
    tapOn(pPage->Offset);
    // Interval, duration and offset give 154, 155 and 171. The last number does not continue the
    // row, so it cannot be worked out from the index.
    EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{154, 155, 171}));
    // This comes after the taps because a series greys the offset as well as the toggle.
    ReceiveGlobalState(kSeriesActiveA, 0);
    EXPECT_FALSE(enabled(pPage->ActiveToggle));
    EXPECT_FALSE(enabled(pPage->Offset));
}

TEST_F(ApplicationSLM_Set_MarkerPagesTest, Gallery)
{
    auto* pManual = addPage<ApplicationSLM_Set_Mark_Manual>();
    receiveValue(kPidSource, 1);
    // Source 1 with all keys as one lists a single item, the shortest page. The picture after it
    // has six, so the two must differ in the area of the list.
    receiveValue(kPidAllAsOne, 1);
    const KitPngImage one = Gallery("SLM_Set_Mark_Manual-keypad-one-marker");
    receiveValue(kPidSource, 0);
    EXPECT_TRUE(Differs(one, Gallery("SLM_Set_Mark_Manual-screen"), EwNewRect(20, 130, 460, 580)));
    // Hidden so that the level page is pictured without the manual page.
    pManual->OnSetVisible(false);
    auto* pLevel = addPage<ApplicationSLM_Set_Mark_Thresh>();
    receiveValue(kPidLevelActive, 0);
    const KitPngImage inactive = Gallery("SLM_Set_Mark_Thresh-inactive");
    receiveValue(kPidLevelActive, 1);
    // Active with evaluation 1 shows the difference rows too, so this is the longest form of the
    // page set against the inactive one. Both numbers are played in, since without a finite
    // threshold and hysteresis the stop level would read as dashes.
    receiveValue(kPidEvaluation, 1);
    receiveFloat(kPidDiffThreshold, 10.0f);
    receiveFloat(kPidHysteresis, 3.0f);
    EXPECT_TRUE(Differs(inactive, Gallery("SLM_Set_Mark_Thresh-difference"), EwNewRect(20, 70, 460, 580)));
    pLevel->OnSetVisible(false);
    addPage<ApplicationSLM_Set_Mark_Period>();
    receiveValue(kPidPeriodicActive, 1);
    // Only the picture is taken here; there is nothing to compare it with, so this last step
    // checks no difference.
    Gallery("SLM_Set_Mark_Period-active");
}
}  // namespace
}  // namespace application_slm_set_marker_pages_test
