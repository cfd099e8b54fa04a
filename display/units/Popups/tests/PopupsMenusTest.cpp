// The quick menu and the main menu on the test clock: which touches close
// them, what their buttons ask for, and what the global state blocks.

#include "Popups/PopupsMenus.h"
#include "Enums/Enums.h"
#include "IconInk.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "PopupBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace popups_menus_test
{
namespace
{
using namespace displaytest;

constexpr uint8_t QUICK_MENU = 41;
constexpr uint8_t MAIN_MENU = 59;
// What a request to close looks like: the popup id, command 2, and 0. The bench only records it
// and leaves the popup open, so one test can provoke several in a row.
const std::vector<SPopupRequest> kCloseQuickMenu{{QUICK_MENU, 2, 0}};
const std::vector<SPopupRequest> kCloseMainMenu{{MAIN_MENU, 2, 0}};

// A page of stored configurations as the measurement program sends it.
Bytes configurations(const std::vector<std::string>& names)
{
    // Ten records of a 116-byte name and a 4-byte word, 1200 bytes, then four words: the count,
    // the first and last index, and a closing 0. "Room A", "Plain" and "Night" fill records 0 to
    // 2, the other seven stay zero, and the words are 3, 0, 2 and 0. At least one name is needed,
    // as the last index is the count minus 1.
    Bytes bytes;
    const auto append = [&bytes](const Bytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); };
    for (size_t r = 0; r < 10; ++r)
    {
        Bytes name(116, 0);
        // The copy has no limit of its own, so a name must fit into 116 bytes, and into 115 if a
        // zero is to end it.
        if (r < names.size())
            std::copy(names[r].begin(), names[r].end(), name.begin());
        append(name);
        append(le32(0));
    }
    append(le32(static_cast<uint32_t>(names.size())));
    append(le32(0));
    append(le32(static_cast<uint32_t>(names.size()) - 1));
    append(le32(0));
    return bytes;
}

// Opens the menus without the popup table: the class comes from the template argument and the id
// from the caller. The tests then touch fixed screen positions, so a change of layout has to be
// followed here.
class PopupsMenusTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        Settle();
    }

    template <class T>
    T* open(uint8_t u8Id)
    {
        // The popup data is referenced from m_aKeep as soon as it exists, so that it outlives this
        // function and is still there while the popup is open.
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = T::Class();
        pData->PopupId = u8Id;
        return OpenShown<T>(pData);
    }

    void tap(KitPoint at)
    {
        Tap(at);
        RunFor(300);
    }
    // Moves the finger in two steps with time between them, so the touch travels rather than
    // jumps. A wipe from x 300 to x 100 passes through 200.
    void wipe(KitPoint from, KitPoint to)
    {
        Press(from);
        RunFor(20);
        MoveTo(KitPoint{(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        RunFor(20);
        MoveTo(to);
        RunFor(20);
        Release();
        RunFor(300);
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsMenusTest, QuickMenuClosesOnATapBelowItButNotOnATapOnIt)
{
    ASSERT_NE(open<PopupsQuickMenu>(QUICK_MENU), nullptr);
    Render();
    Gallery("PopupsQuickMenu-open");
    // The menu's own background down to y 280, the dimmed screen below it.
    EXPECT_EQ(Rgb(160, 60), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
    EXPECT_EQ(Rgb(160, 275), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
    EXPECT_NE(Rgb(160, 290), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));

    // Three points above the lower edge at y 280, two of them close to a side of the screen. They
    // must cause no message other than requests.
    for (KitPoint at : {KitPoint{160, 60}, KitPoint{5, 270}, KitPoint{470, 250}})
        tap(at);
    EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "a tap on the menu";

    // One pixel below the edge, and then far down the screen. The second tap needs no new open,
    // because the first one only sent a request and the menu is still up.
    tap(KitPoint{240, 281});
    EXPECT_EQ(PopupRequests(Sent()), kCloseQuickMenu);
    tap(KitPoint{10, 790});
    EXPECT_EQ(PopupRequests(Sent()), kCloseQuickMenu);
}

TEST_F(PopupsMenusTest, QuickMenuButtonsCloseItAndSettingsAsksForTheSystemSettings)
{
    ASSERT_NE(open<PopupsQuickMenu>(QUICK_MENU), nullptr);
    tap(KitPoint{435, 25});
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(PopupRequests(sent), kCloseQuickMenu);
    // The request to close counts as a screen record too, so the settings screen is looked for in
    // the last one and not in the first.
    const std::vector<SScreenRequest> screens = ScreenRequests(sent);
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().Screen, PopupsQuickMenu::SYSTEM_SETTINGS);

    // In the measurement display the screenshot entry only closes the menu.
    tap(KitPoint{370, 25});
    // Extra time, so that a screenshot request sent with a delay would still be caught by the
    // checks below.
    RunFor(500);
    sent = Sent();
    EXPECT_EQ(PopupRequests(sent), kCloseQuickMenu);
    EXPECT_EQ(ScreenRequests(sent).size(), 1u) << "only the close record";
    EXPECT_TRUE(RequestedIds(sent).empty());
}

TEST_F(PopupsMenusTest, QuickMenuBrightnessIsPublishedAtOnceWithoutClosingTheMenu)
{
    ParameterTypeEnum* pBrightness = EwGetAutoObject(ParametersDISPLAY_BRIGHTNESS);
    // The two ends of the slider must be different entries, or the taps below would prove nothing.
    const int32_t iLast = pBrightness->GetNumbersOfValidEntry() - 1;
    ASSERT_GT(iLast, 0);
    auto* pMenu = open<PopupsQuickMenu>(QUICK_MENU);
    ASSERT_NE(pMenu, nullptr);
    // The slider has the focus from the start, without a touch.
    EXPECT_EQ(pMenu->Focus(), &pMenu->BrightnessSlider);
    const uint32_t u32Pid = static_cast<uint32_t>(pBrightness->Pid);
    struct SCase
    {
        int32_t x;
        int32_t iIndex;
    };
    // x 395 is the upper end of the slider and x 85 the lower. The second tap has to bring the
    // value all the way from the last entry to the first.
    for (const SCase& c : {SCase{395, iLast}, SCase{85, 0}})
    {
        SCOPED_TRACE(c.x);
        tap(KitPoint{c.x, 220});
        const std::vector<SSent> sent = Sent();
        // What goes out is the id of the entry at that index, not the index itself. Comparing the
        // whole list also shows that nothing else was sent, a request to close included.
        EXPECT_EQ(WithoutRequests(sent),
                  (std::vector<SSent>{{u32Pid, le32(static_cast<uint32_t>(pBrightness->GetIDByIndex(c.iIndex)))}}));
        // The touch must not leave sending locked, or later changes of the brightness would not go
        // out.
        EXPECT_FALSE(pBrightness->SendingLocked);
    }
}

TEST_F(PopupsMenusTest, QuickMenuNetworkTileIsBlockedWhileTheNetworkIsNotYetAvailable)
{
    auto* pMenu = open<PopupsQuickMenu>(QUICK_MENU);
    ASSERT_NE(pMenu, nullptr);
    // Bit 5 of the second state word blocks the network tile alone; the sensor tile beside it
    // stays enabled.
    ReceiveGlobalState(0, 1u << 5);
    EXPECT_FALSE(pMenu->NetworkTile.HasState(KitViewStateEnabled));
    EXPECT_TRUE(pMenu->SensorTile.HasState(KitViewStateEnabled));
    Gallery("PopupsQuickMenu-networkNotAvailable");
    // Tooltips from before are dropped, so the one counted below belongs to this tap.
    ClearTooltips();
    tap(KitPoint{240, 135});
    // A blocked tile does not even close the menu; the tap is answered with the reason instead.
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(Tooltips().size(), 1u);
    EXPECT_EQ(Tooltips()[0].Text, KitString("The network is not yet available"));

    // The open menu follows the state: the tile comes back without the menu being opened again.
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(pMenu->NetworkTile.HasState(KitViewStateEnabled));
    tap(KitPoint{240, 135});
    EXPECT_EQ(PopupRequests(Sent()), kCloseQuickMenu);
}

TEST_F(PopupsMenusTest, MainMenuClosesOnAReleaseInTheStripOrAWipeOverTheColumn)
{
    ASSERT_NE(open<PopupsMainMenu>(MAIN_MENU), nullptr);
    Render();
    Gallery("PopupsMainMenu-open");

    // Pressed and released in separate steps, because the close must wait for the release. A tap
    // would not show which of the two sent it.
    Press(KitPoint{445, 400});
    RunFor(100);
    EXPECT_TRUE(Sent().empty()) << "the press alone";
    Release();
    RunFor(100);
    EXPECT_EQ(PopupRequests(Sent()), kCloseMainMenu);

    // The wipe runs at about the height of the top bar, where the plain tap below does nothing. So
    // it is the movement that closes the menu, not the place.
    wipe(KitPoint{300, 30}, KitPoint{100, 30});
    EXPECT_EQ(PopupRequests(Sent()), kCloseMainMenu);

    // The column's own top bar does not close it.
    tap(KitPoint{200, 34});
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(PopupsMenusTest, MainMenuBackClosesAndShutdownStacksThePopupOverIt)
{
    auto* pMenu = open<PopupsMainMenu>(MAIN_MENU);
    ASSERT_NE(pMenu, nullptr);
    tap(KitPoint{376, 34});
    // Command 1 opens. The shutdown popup is asked for without closing the menu, so the menu
    // remains the current popup.
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{PopupsMainMenu::SHUT_DOWN, 1, 0}}));
    EXPECT_EQ(m_pManager->GetCurrentPopup(), pMenu);

    tap(KitPoint{34, 34});
    EXPECT_EQ(PopupRequests(Sent()), kCloseMainMenu);
}

TEST_F(PopupsMenusTest, MainMenuMeasurementFunctionsAreBlockedWithTheirReasonWhileBusy)
{
    struct SCase
    {
        uint32_t u32A;
        uint32_t u32B;
        const char* pReason;
    };
    // The reason depends on the word as well as the bit: bit 17 of the first word reports an
    // active partition, bit 17 of the second that the system is loading.
    const SCase aCases[] = {
        {1u << 16, 0, "Measurement series active"},
        {1u << 17, 0, "Partition active"},
        {0, 1u << 1, "Ongoing measurement"},
        {0, 1u << 17, "System loading…"},
    };
    KitRef<StructsS_CONFIG_ENTRIES_LIST> content = EwGetAutoObject(ParametersCONFIG_CONTENT);
    auto* pMenu = open<PopupsMainMenu>(MAIN_MENU);
    ASSERT_NE(pMenu, nullptr);
    // The configurations arrive after the menu is open, so its list has to fill while it is shown.
    Receive(content, configurations({"Room A", "Plain", "Night"}));
    Settle();
    // Empties the record of what opening and filling the menu sent, before the first case counts.
    Sent();
    // y comes to 68 + 85 + 40 = 193, on the second entry, "Plain". Its index 1 is what the choice
    // at the end of the test must send.
    const KitPoint secondRow{200, 68 + 85 + 40};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pReason);
        ReceiveGlobalState(c.u32A, c.u32B);
        // Only the measurement half is blocked; the system functions stay usable in all four
        // states.
        EXPECT_FALSE(pMenu->MeasurementFunctions.HasState(KitViewStateEnabled));
        EXPECT_TRUE(pMenu->SystemFunctions.HasState(KitViewStateEnabled));
        ClearTooltips();
        m_Kit.Advance(1000);
        tap(secondRow);
        EXPECT_TRUE(WithoutRequests(Sent()).empty());
        EXPECT_TRUE(PopupRequests(Sent()).empty());
        ASSERT_EQ(Tooltips().size(), 1u);
        EXPECT_EQ(Tooltips()[0].Text, KitString(c.pReason));
    }
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(pMenu->MeasurementFunctions.HasState(KitViewStateEnabled));
    // Free again, a choice loads the configuration and closes the menu.
    m_Kit.Advance(1000);
    Tap(secondRow, 80);
    RunFor(300);
    const std::vector<SSent> sent = Sent();
    const SSent choice{static_cast<uint32_t>(EwGetAutoObject(ParametersCONFIG_SELECT_IDX)->Pid), le32(1)};
    // The choice is counted because other messages may surround it. It must go out exactly once,
    // so that one tap does not load the configuration twice.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), choice), 1);
    EXPECT_EQ(PopupRequests(sent), kCloseMainMenu);
}

// Both menus in the light and the dark scheme, for a person to look at:
// gallery PopupsQuickMenu-<scheme>.png and PopupsMainMenu-<scheme>.png.
TEST_F(PopupsMenusTest, GalleryOfBothMenusInBothSchemes)
{
    const struct
    {
        uint32_t Styles;
        const char* Name;
    } aSchemes[] = {{4, "light"}, {2, "dark"}};
    for (const auto& scheme : aSchemes)
    {
        SCOPED_TRACE(scheme.Name);
        KitSetStyles(scheme.Styles);
        ASSERT_NE(open<PopupsQuickMenu>(QUICK_MENU), nullptr);
        Gallery(std::string("PopupsQuickMenu-") + scheme.Name);
        // The expected colour is resolved again under the scheme just set, so the same line checks
        // both the light and the dark background.
        EXPECT_EQ(Rgb(160, 60), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
        CloseAllPopups();
        ASSERT_NE(open<PopupsMainMenu>(MAIN_MENU), nullptr);
        Gallery(std::string("PopupsMainMenu-") + scheme.Name);
        CloseAllPopups();
    }
    // Takes the scheme off again, as the dark one would otherwise stay set beyond this loop.
    KitSetStyles(0);
}

// The sensor tile shows the microphone (crossed out while none is
// detected), as the Wi-Fi and battery tiles show theirs.
TEST_F(PopupsMenusTest, TheQuickMenusSensorTileShowsTheMicrophone)
{
    auto* pMenu = open<PopupsQuickMenu>(QUICK_MENU);
    ASSERT_NE(pMenu, nullptr);
    // The icon is found by difference: one picture with it and one after it is removed. What the
    // first has in addition, within the top 70 px of the tile, is the ink of the icon. Cutting the
    // area there keeps the lower part of the tile out of the comparison.
    const KitPngImage with = Render();
    const KitRect tile = pMenu->SensorTile.Bounds;
    pMenu->SensorTile.OnSetIcon(nullptr);
    // The tile has to be redrawn without its icon before the second picture is taken, or both
    // would be the same.
    Settle();
    EXPECT_TRUE(looksLikeAnIcon(addedInk(with, Render(), EwNewRect(tile.Point1.X, tile.Point1.Y, tile.Point2.X, tile.Point1.Y + 70))));
}
}  // namespace
}  // namespace popups_menus_test
