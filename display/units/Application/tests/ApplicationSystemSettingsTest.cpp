// The system settings overview and the general settings page on the widget
// bench: which page a row asks for, which drop-downs the device state greys
// and the reason they give, and the scroll bar that follows the column.
#include "Application/ApplicationGeneral_Overview.h"
#include "Application/ApplicationSettings_General.h"

#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"
#include "SettingsPageBench.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace application_system_settings_test
{
namespace
{
using namespace displaytest;

// Word A carries state bits 0 to 31, so bitA(16) is 0x10000.
constexpr uint32_t bitA(int iBit)
{
    return 1u << iBit;
}
// Bit numbers run on from word A: word B holds 32 to 63, and bitB(33) is 1 << 1. A number below 32
// would shift by a negative count, which does not compile in a constexpr constant.
constexpr uint32_t bitB(int iBit)
{
    return 1u << (iBit - 32);
}
constexpr uint32_t kRunning = bitB(33);
constexpr uint32_t kNetworkStarting = bitB(37);
constexpr uint32_t kConfigurationLocked = bitB(40);
constexpr uint32_t kSeries = bitA(16);
constexpr uint32_t kPartition = bitA(17);

bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

class ApplicationSystemSettingsTest : public SettingsPageBench
{
};

// Rows lie 85 pixels apart and each tap lands 40 below a row's top, so row 3 is touched at y 295.
// Comparing whole lists of requested pages catches a doubled request as well as a missing one.
TEST_F(ApplicationSystemSettingsTest, EachOverviewRowAsksForItsPageAndAGreyedOneForNothing)
{
    addPage<ApplicationGeneral_Overview>();
    ReceiveGlobalState(0, kNetworkStarting);
    // Takes out what was sent so far, so that the first row's check sees only its own tap.
    Sent();
    const struct
    {
        const char* Name;
        int32_t Row;
        std::vector<uint8_t> Screens;
    } aRows[] = {
        {"general", 0, {15}}, {"connections while the network starts", 1, {}}, {"battery", 2, {14}},
        {"accessories", 3, {41}}, {"about", 4, {17}},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        Tap(KitPoint{150, 85 * row.Row + 40}, 80);
        RunFor(100);
        std::vector<uint8_t> aScreens;
        for (const SScreenRequest& request : ScreenRequests(Sent()))
            aScreens.push_back(request.Screen);
        EXPECT_EQ(aScreens, row.Screens);
    }
    // With the state cleared the same connections row asks for one page, so its silence above came
    // from the greying and not from a tap that missed.
    ReceiveGlobalState(0, 0);
    Tap(KitPoint{150, 85 + 40}, 80);
    RunFor(100);
    ASSERT_EQ(ScreenRequests(Sent()).size(), 1u);
    Gallery("General_Overview");
}

TEST_F(ApplicationSystemSettingsTest, TheDeviceStateGreysOnlyTheDropDownsItForbidsWithItsReason)
{
    auto* pPage = addPage<ApplicationSettings_General>();
    // Wire ids of the bound parameters, in page order.
    const std::array<int32_t, 7> aPids = {224, 57, 189, 219, 233, 223, 192};
    for (size_t i = 0; i < aPids.size(); ++i)
        EXPECT_EQ(pPage->DropDowns[i].Parameter->Pid, aPids[i]) << i;

    using Row = std::array<bool, 7>;   // language, keyboard, zone, separator, save, colours, timeout
    // A null Reason skips the tap, while an empty one demands that no tooltip appears. "network
    // starting" greys the zone alone, a row the tap below does not pick, so it has no text to
    // compare.
    const struct
    {
        const char* Name;
        uint32_t WordA, WordB;
        Row Enabled;
        const char* Reason;
    } aCases[] = {
        {"idle", 0, 0, {1, 1, 1, 1, 1, 1, 1}, ""},
        {"measuring", 0, kRunning, {1, 1, 0, 0, 0, 1, 1}, "Ongoing measurement"},
        {"network starting", 0, kNetworkStarting, {1, 1, 0, 1, 1, 1, 1}, nullptr},
        {"configuration locked", 0, kConfigurationLocked, {1, 1, 1, 1, 0, 1, 1}, "Configuration locked"},
        {"series", kSeries, 0, {1, 1, 0, 0, 0, 1, 1}, nullptr},
        {"partition", kPartition, 0, {1, 1, 0, 0, 0, 1, 1}, nullptr},
        {"idle again", 0, 0, {1, 1, 1, 1, 1, 1, 1}, ""},
    };
    const int32_t aTops[] = {65, 125, 185, 245, 305, 435, 495};
    // Each case replaces both state words, so "idle again" shows that rows greyed by earlier cases
    // come back.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        ReceiveGlobalState(c.WordA, c.WordB);
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(enabled(pPage->DropDowns[i]), c.Enabled[i]) << i;
        if (!c.Reason)
            continue;
        // The last row it greys tells why when touched; a free one opens
        // no tooltip.
        ClearTooltips();
        // Under a locked configuration Enabled[4] is 0, so the tap goes to the save row at y 305 +
        // 30 = 335. Otherwise it goes to the language row, which no case greys.
        const int32_t iRow = c.Enabled[4] ? 0 : 4;
        Tap(KitPoint{360, aTops[iRow] + 30}, 80);
        RunFor(100);
        if (*c.Reason)
        {
            ASSERT_EQ(Tooltips().size(), 1u);
            EXPECT_EQ(Tooltips()[0].Text.ToUtf8(), c.Reason);
        }
        else
            EXPECT_TRUE(Tooltips().empty());
        Settle();
        // A tap on a free row can leave its menu open, where it would get in the way of the next
        // case's tap.
        for (ComponentsDropDownMenuEnum& dropDown : pPage->DropDowns)
            dropDown.CloseMenu(&dropDown);
        Settle();
    }
    ReceiveGlobalState(0, kRunning);
    Gallery("Settings_General-measuring");
}

TEST_F(ApplicationSystemSettingsTest, TheScrollBarWaitsForTheLayoutAndThenFollowsEverySlide)
{
    // Not settled yet, so the bar can be seen before the first layout has given it any sizes.
    auto* pPage = AddWidget<ApplicationSettings_General>(EwNewRect(0, 0, 480, 700));
    m_Page = pPage;
    EXPECT_FALSE(pPage->Scrollbar.Visible);
    Settle();
    ASSERT_TRUE(pPage->Scrollbar.Visible);
    EXPECT_EQ(pPage->Scrollbar.ViewArea, 695);
    EXPECT_EQ(pPage->Scrollbar.ContentArea, 550);
    EXPECT_EQ(pPage->Scrollbar.Position, 0);
    EXPECT_FALSE(pPage->Scrollbar.HasState(KitViewStateVisible)) << "the column fits";

    // A window shorter than the column, so that it can slide.
    pPage->Outline.OnSetBounds(EwNewRect(20, 5, 460, 305));
    // The new bounds give a view of 305 - 5 = 300 pixels for a column of 550, which leaves 250 to
    // slide.
    pPage->updateScrollbar(pPage);
    Settle();
    EXPECT_EQ(pPage->Scrollbar.ViewArea, 300);
    EXPECT_TRUE(pPage->Scrollbar.HasState(KitViewStateVisible));
    Press(KitPoint{100, 280});
    // The finger climbs from 280 to 120 and comes back to 160. It stays above its starting point,
    // so the column remains slid up at every step.
    for (int32_t iY : {250, 200, 120, 160})
    {
        MoveTo(KitPoint{100, iY});
        Settle();
        EXPECT_LT(pPage->Outline.ScrollOffset.Y, 0) << iY;
        // The outline counts an upward slide as negative, the bar counts the same distance as
        // positive.
        EXPECT_EQ(pPage->Scrollbar.Position, -pPage->Outline.ScrollOffset.Y) << iY;
    }
    Release();
    // The column may go on moving after the finger lifts, and the bar has to agree with it at the
    // end of that too.
    RunFor(2000, 20);
    EXPECT_EQ(pPage->Scrollbar.Position, -pPage->Outline.ScrollOffset.Y);
}
}  // namespace
}  // namespace application_system_settings_test
