// Screen menus and tab bars on the test clock: rows in provider order,
// rebuilds, horizontal mode, tab widths, screen requests, the tabs of the
// open screen's group, and the weighted tabs with their growing bar.
#include "Components/ComponentsMenuView_Screens.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTreeNode.h"
#include "ListBench.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace components_menu_view_test
{
namespace
{
using namespace displaytest;

std::vector<std::string> texts(ComponentsMenuView_Screens* pMenu)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < pMenu->CountItems(); ++i)
        out.push_back(static_cast<ComponentsListItem*>(pMenu->ItemAt(i))->Caption.FormatString.ToUtf8());
    return out;
}

std::vector<int32_t> widths(ComponentsMenuView_Screens* pMenu)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < pMenu->CountItems(); ++i)
    {
        const KitRect b = static_cast<CoreRectView*>(pMenu->ItemAt(i))->Bounds;
        if (pMenu->ItemAt(i)->HasState(KitViewStateVisible))
            out.push_back(b.Point2.X - b.Point1.X);
    }
    return out;
}

class ComponentsMenuViewTest : public WidgetBench
{
};

TEST_F(ComponentsMenuViewTest, RowsFollowTheProvidersOrderOrItsReverse)
{
    for (const bool bInvert : {false, true})
    {
        SCOPED_TRACE(bInvert ? "inverted" : "in order");
        auto* pMenu = AddWidget<ComponentsMenuView_Screens>(EwNewRect(0, 100, 420, 400));
        pMenu->OnSetInvertListOrder(bInvert);
        pMenu->OnSetTopMenuProvider(MakeProvider({{"A"}, {"B"}, {"C"}}));
        Settle();
        EXPECT_EQ(texts(pMenu),
                  bInvert ? (std::vector<std::string>{"C", "B", "A"}) : (std::vector<std::string>{"A", "B", "C"}));
        // Top to bottom, one row height apart.
        EXPECT_EQ(static_cast<CoreRectView*>(pMenu->ItemAt(1))->Bounds.Point1.Y, 75);
        Container()->CoreGroup::Remove(pMenu);
    }
}

TEST_F(ComponentsMenuViewTest, ANewProviderRebuildsEveryRow)
{
    auto* pMenu = AddWidget<ComponentsMenuView_Screens>(EwNewRect(0, 100, 420, 400));
    pMenu->OnSetTopMenuProvider(MakeProvider({{"A", 0, false, 3}, {"B"}, {"C"}}));
    Settle();
    KitRef<ComponentsListItemBase> first = pMenu->ItemAt(0);
    EXPECT_EQ(static_cast<ComponentsMenuItem_Screen_Popup*>(first.get())->Screen, 3);
    pMenu->OnSetTopMenuProvider(MakeProvider({{"X", 0, false, 9}, {"Y", 33}}));
    Settle();
    EXPECT_EQ(texts(pMenu), (std::vector<std::string>{"X", "Y"}));
    EXPECT_NE(pMenu->ItemAt(0), first.get());
    EXPECT_EQ(first->Owner(), nullptr);
    EXPECT_EQ(static_cast<ComponentsMenuItem_Screen_Popup*>(pMenu->ItemAt(0))->Screen, 9);
    EXPECT_FALSE(pMenu->ItemAt(1)->HasState(KitViewStateEnabled));
}

TEST_F(ComponentsMenuViewTest, HorizontalModeRunsRightToLeftAndHidesTheScrollbar)
{
    auto* pMenu = AddWidget<ComponentsMenuView_Screens>(EwNewRect(0, 100, 420, 160));
    pMenu->OnSetItemWidth(100);
    pMenu->OnSetItemHeight(60);
    pMenu->OnSetHorizontalMode(true);
    pMenu->OnSetTopMenuProvider(NumberedProvider(6));
    Settle();
    EXPECT_FALSE(pMenu->Scrollbar.HasState(KitViewStateVisible));
    EXPECT_TRUE(pMenu->SlideHandler.SlideHorz);
    EXPECT_FALSE(pMenu->SlideHandler.SlideVert);
    // The first entry at the right edge, the next to its left.
    EXPECT_EQ(static_cast<CoreRectView*>(pMenu->ItemAt(0))->Bounds, EwNewRect(320, 0, 420, 60));
    EXPECT_EQ(static_cast<CoreRectView*>(pMenu->ItemAt(1))->Bounds, EwNewRect(220, 0, 320, 60));

    pMenu->OnSetHorizontalMode(false);
    Settle();
    EXPECT_FALSE(pMenu->SlideHandler.SlideHorz);
    EXPECT_TRUE(pMenu->SlideHandler.SlideVert);
}

TEST_F(ComponentsMenuViewTest, AProviderOfTooManyEntriesBuildsAtMostItsCount)
{
    auto* pMenu = AddWidget<ComponentsMenuView_Screens>(EwNewRect(0, 100, 420, 400));
    pMenu->OnSetTopMenuProvider(NumberedProvider(600));
    Settle();
    EXPECT_EQ(pMenu->EntryCount, 501);
    EXPECT_EQ(pMenu->CountItems(), 501);
    // The scrollbar knows the whole content.
    EXPECT_EQ(pMenu->Scrollbar.ContentArea, 501 * 75);
}

TEST_F(ComponentsMenuViewTest, GalleryMenuWithScrollbar)
{
    // On the screen's background, as a settings screen shows it.
    AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    auto* pMenu = AddWidget<ComponentsMenuView_Screens>(EwNewRect(20, 100, 440, 400));
    pMenu->OnSetTopMenuProvider(MakeProvider({{"Sound level meter"},
                                              {"Sound insulation"},
                                              {"Reverberation time"},
                                              {"STIPA"},
                                              {"Noise curves"},
                                              {"Settings"}}));
    Settle();
    const KitPngImage image = Gallery("MenuView_Screens-scrollbar");
    EXPECT_TRUE(pMenu->Scrollbar.HasState(KitViewStateVisible));
    // The thumb at the top of the bar, along the right edge.
    EXPECT_EQ(Rgb(435, 115), RgbOf(EwGetVariantOfColor(ResColorScrollBarThumb)));
    (void)image;
}

// The screen tabs.

class ComponentsScreenTabsTest : public WidgetBench
{
protected:
    // Held as the application holds it, so that its observers stay.
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Screens = EwGetAutoObject(UtilsScreenManager);
    }
    KitRef<UtilsScreenManagerClass> m_Screens;
    static std::vector<SMenuEntry> screens(std::vector<std::pair<int32_t, int32_t>> screenAndGroup)
    {
        std::vector<SMenuEntry> out;
        for (auto [iScreen, iGroup] : screenAndGroup)
            out.push_back({"Tab " + std::to_string(iScreen), 0, false, iScreen, 0, iGroup});
        return out;
    }
    void openScreen(int32_t iScreen)
    {
        Device()->Screen = static_cast<uint8_t>(iScreen);
        Device()->CurrentScreen = iScreen;
        EwNotifyRefObservers(
            KitPropRef<bool>(EwGetAutoObject(UtilsScreenManager), &UtilsScreenManagerClass::OnGetonOpeningNewScreen));
        Settle();
    }
};

TEST_F(ComponentsScreenTabsTest, UpToFiveTabsShareTheWidthAndMoreScrollAtAHundredPixels)
{
    const std::pair<int32_t, std::vector<int32_t>> aCases[] = {
        {1, {420}},
        {2, {210, 210}},
        {3, {140, 140, 140}},
        {5, {84, 84, 84, 84, 84}},
        {4, {105, 105, 105, 105}},
        {6, std::vector<int32_t>(6, 100)},
        {8, std::vector<int32_t>(8, 100)},
    };
    for (const auto& [iCount, aWidths] : aCases)
    {
        SCOPED_TRACE(iCount);
        auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenTabs>(EwNewRect(0, 100, 420, 130));
        pTabs->OnSetTopMenuProvider(NumberedProvider(iCount));
        Settle();
        EXPECT_EQ(widths(pTabs), aWidths);
        // Only a row wider than the bar can be dragged.
        EXPECT_EQ(pTabs->SlideHandler.MinOffset.X, std::min(0, 420 - iCount * aWidths[0]));
        Container()->CoreGroup::Remove(pTabs);
    }
}

TEST_F(ComponentsScreenTabsTest, TabsBuiltBeforeTheFirstLayoutTakeTheBarsWidth)
{
    // The bar's height is already the row height, so only its width tells
    // that the tabs were sized for no bar.
    // Held while it lies outside the tree.
    KitRef<ComponentsHorizontalMenuScreenTabs> held = KitNew<ComponentsHorizontalMenuScreenTabs>();
    ComponentsHorizontalMenuScreenTabs* pTabs = held;
    pTabs->OnSetBounds(EwNewRect(0, 100, 420, 175));
    pTabs->OnSetTopMenuProvider(NumberedProvider(3));
    Settle();
    ASSERT_EQ(pTabs->CountItems(), 3);
    Container()->Add(pTabs, 0);
    Settle();
    EXPECT_EQ(widths(pTabs), (std::vector<int32_t>{140, 140, 140}));
}

TEST_F(ComponentsScreenTabsTest, ATapOnATabRequestsItsScreenOnce)
{
    auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenTabs>(EwNewRect(0, 100, 420, 130));
    pTabs->OnSetTopMenuProvider(MakeProvider(screens({{20, 4}, {21, 4}, {22, 4}})));
    Settle();
    Sent();
    Tap(KitPoint{350, 115});
    Settle();
    const std::vector<SScreenRequest> requests = ScreenRequests(Sent());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Screen, 22);
    EXPECT_EQ(pTabs->OnGetSelectedItem(), 2);

    // A disabled tab only says why.
    pTabs->OnSetTopMenuProvider(MakeProvider({{"Tab", 0, false, 20}, {"Tab", 33, false, 21}}));
    Settle();
    ClearTooltips();
    Tap(KitPoint{300, 115});
    Settle();
    EXPECT_TRUE(ScreenRequests(Sent()).empty());
    EXPECT_EQ(Tooltips().size(), 1u);
}

TEST_F(ComponentsScreenTabsTest, TheMeasurementFunctionChoosesTheIconStrip)
{
    auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenSelection>(EwNewRect(0, 100, 420, 130));
    KitRef<EnumsE_MEAS_FUNCTION> function = KitNew<EnumsE_MEAS_FUNCTION>();
    pTabs->OnSetParameter(function);
    const std::pair<int32_t, const KitBitmapResource*> aCases[] = {
        {0, &ResSLM_TABS}, {1, &ResSI_TABS}, {2, &ResRT_TABS}, {3, &ResSTIPA_TABS}, {5, &ResSTIPA_TABS},  // kept
    };
    for (const auto& [iFunction, pStrip] : aCases)
    {
        SCOPED_TRACE(iFunction);
        function->ID = iFunction;
        pTabs->UpdateParameterData(function);
        Settle();
        EXPECT_EQ(pTabs->IconForTabs.get(), KitLoadBitmap(*pStrip));
    }
}

TEST_F(ComponentsScreenTabsTest, ASystemScreenHighlightsTheSystemSettingsTabWithoutLeavingIt)
{
    ASSERT_EQ(EwGetAutoObject(DeviceScreenHelper)->ToScreenType(12), 5);
    ASSERT_EQ(EwGetAutoObject(DeviceScreenHelper)->ToScreenType(1), 0);
    auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenSelection>(EwNewRect(0, 100, 420, 130));
    pTabs->OnSetTopMenuProvider(MakeProvider(screens({{1, 4}, {11, 4}})));
    Settle();
    Sent();
    openScreen(12);
    auto* pSlm = static_cast<ComponentsScreenSelectButton*>(pTabs->ItemAt(0));
    auto* pSystem = static_cast<ComponentsScreenSelectButton*>(pTabs->ItemAt(1));
    EXPECT_TRUE(pSystem->Highlighted);
    EXPECT_TRUE(pSystem->HighlightBar.HasState(KitViewStateVisible));
    EXPECT_FALSE(pSlm->Highlighted);
    EXPECT_EQ(pTabs->OnGetSelectedItem(), 1);
    EXPECT_TRUE(ScreenRequests(Sent()).empty());

    openScreen(1);
    EXPECT_TRUE(pSlm->Highlighted);
    EXPECT_FALSE(pSystem->Highlighted);
    EXPECT_FALSE(pSystem->HighlightBar.HasState(KitViewStateVisible));
}

TEST_F(ComponentsScreenTabsTest, OnlyTheTabsOfTheOpenScreensGroupShow)
{
    auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenSelection>(EwNewRect(0, 100, 420, 130));
    pTabs->OnSetTopMenuProvider(MakeProvider(screens({{20, 0}, {21, 0}, {22, 0}, {30, 4}, {31, 4}, {40, 1}})));
    Settle();
    const std::pair<int32_t, std::vector<int32_t>> aCases[] = {
        {21, {140, 140, 140}},  // group 0
        {40, {420}},            // group 1
        {99, {210, 210}},       // named by no entry: group 4
    };
    for (const auto& [iScreen, aWidths] : aCases)
    {
        SCOPED_TRACE(iScreen);
        openScreen(iScreen);
        EXPECT_EQ(widths(pTabs), aWidths);
    }
    Render();
    EXPECT_EQ(static_cast<CoreRectView*>(pTabs->ItemAt(4))->Bounds.Point1.X, 210);
}

TEST_F(ComponentsScreenTabsTest, AGlobalStateChangeRebuildsTheTabs)
{
    auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenSelection>(EwNewRect(0, 100, 420, 130));
    CTableProvider* pProvider = MakeProvider(screens({{20, 4}, {21, 4}, {22, 4}}));
    pTabs->OnSetTopMenuProvider(pProvider);
    Settle();
    EXPECT_EQ(pTabs->CountItems(), 3);
    // A disabled entry gets no tab.
    pProvider->Entries[1].Disable = 33;
    ReceiveGlobalState(0, 2);
    EXPECT_EQ(pTabs->CountItems(), 2);
    EXPECT_EQ(widths(pTabs), (std::vector<int32_t>{210, 210}));
}

TEST_F(ComponentsScreenTabsTest, GalleryScreenTabsWithTheHighlight)
{
    // Under the header, on its colour.
    AddWidget<ViewsRectangle>(EwNewRect(0, 100, WIDTH, 145))->OnSetColor(EwGetVariantOfColor(ResColoStatusBar));
    auto* pTabs = AddWidget<ComponentsHorizontalMenuScreenSelection>(EwNewRect(0, 100, 420, 145));
    pTabs->OnSetIconForTabs(KitLoadBitmap(ResSLM_TABS));
    pTabs->OnSetTopMenuProvider(MakeProvider(screens({{20, 4}, {21, 4}, {22, 4}})));
    Settle();
    const KitPngImage plain = Render();
    openScreen(21);
    const KitPngImage highlighted = Gallery("HorizontalMenuScreenSelection-highlight");
    EXPECT_TRUE(Differs(plain, highlighted, EwNewRect(140, 100, 280, 145)));
    // The bar along the bottom of the middle tab.
    EXPECT_EQ(Rgb(200, 100 + 45 - 6), (SRgb{255, 255, 255}));
}

// The weighted tabs.

class ComponentsGenericTabsTest : public WidgetBench
{
protected:
    static constexpr int32_t kTop = 100;
    static constexpr int32_t kBarY = kTop + 83 - 6;

    ComponentsHorizontalMenuGenericTabs* makeTabs(std::vector<SMenuEntry> entries,
                                                  std::array<uint8_t, 3> weights = {1, 1, 1}, int32_t iSelected = 0)
    {
        auto* pTabs = AddWidget<ComponentsHorizontalMenuGenericTabs>(EwNewRect(0, kTop, 420, kTop + 83));
        for (int i = 0; i < 3; ++i)
            pTabs->TabWidthWeights[i] = weights[i];
        pTabs->SelectedTab = iSelected;
        pTabs->OnSetTopMenuProvider(MakeProvider(std::move(entries)));
        Settle();
        RunFor(300);
        Settle();
        return pTabs;
    }
    std::vector<bool> highlighted(ComponentsMenuView_Screens* pTabs)
    {
        std::vector<bool> out;
        for (int32_t i = 0; i < pTabs->CountItems(); ++i)
            out.push_back(static_cast<ComponentsTabSelectButton*>(pTabs->ItemAt(i))->Highlighted);
        return out;
    }
    bool barAt(int32_t x) { return Rgb(x, kBarY) == SRgb{255, 255, 255}; }
};

TEST_F(ComponentsGenericTabsTest, WeightsShareTheBarAndTheBarMarksTheChosenTabsEdges)
{
    auto* pTabs = makeTabs({{"L"}, {"M"}, {"N"}}, {3, 2, 1});
    EXPECT_EQ(widths(pTabs), (std::vector<int32_t>{210, 140, 70}));
    Render();
    EXPECT_TRUE(barAt(2));
    EXPECT_TRUE(barAt(208));
    EXPECT_FALSE(barAt(212));

    Tap(KitPoint{280, kTop + 40});
    RunFor(300);
    EXPECT_EQ(pTabs->SelectedTab, 1);
    EXPECT_EQ(highlighted(pTabs), (std::vector<bool>{false, true, false}));
    Render();
    EXPECT_FALSE(barAt(208));
    EXPECT_TRUE(barAt(212));
    EXPECT_TRUE(barAt(348));
    EXPECT_FALSE(barAt(352));

    auto* pFour = makeTabs({{"1"}, {"2"}, {"3"}, {"4"}}, {3, 2, 1});
    EXPECT_EQ(widths(pFour), (std::vector<int32_t>{140, 140, 140, 140}));
}

TEST_F(ComponentsGenericTabsTest, ADisabledSelectedTabPassesToTheNextEnabledOne)
{
    struct SCase
    {
        std::vector<int32_t> aDisable;
        int32_t iSelected;
        std::vector<bool> aHighlighted;
        int32_t iSelectedAfter;
    };
    const SCase aCases[] = {
        {{0, 33, 0}, 1, {false, false, true}, 2},
        {{0, 33, 33}, 1, {false, false, false}, 3},  // none follows: none is chosen
        {{0, 0, 0}, 1, {false, true, false}, 1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.iSelected);
        std::vector<SMenuEntry> entries;
        for (int32_t d : c.aDisable)
            entries.push_back({"Tab", d});
        auto* pTabs = makeTabs(entries, {1, 1, 1}, c.iSelected);
        EXPECT_EQ(highlighted(pTabs), c.aHighlighted);
        EXPECT_EQ(pTabs->SelectedTab, c.iSelectedAfter);
        Container()->CoreGroup::Remove(pTabs);
    }
}

TEST_F(ComponentsGenericTabsTest, AParameterValueIsEscapedForTheLabel)
{
    auto* pTab = AddWidget<ComponentsTabSelectButton>(EwNewRect(0, kTop, 140, kTop + 83));
    pTab->OnSetParamValue(KitString("a b%"));
    EXPECT_EQ(pTab->ParamValue, KitString(u"a\u00A0^b%%"));
    pTab->Caption.OnSetFormatString(KitString("%s"));
    Settle();
}

class CLevelNode : public ComponentsTreeNodeParam
{
    KIT_CLASS(CLevelNode, ComponentsTreeNodeParam, "Test::LevelNode")
public:
    int32_t GetIdByMenuBranch() override { return Level; }
    int32_t Level = 0;
};

TEST_F(ComponentsGenericTabsTest, ADisplayedNodeTitlesTheTabWithTheOutermostParameters)
{
    auto* pTab = AddWidget<ComponentsTabSelectButton>(EwNewRect(0, kTop, 140, kTop + 83));
    const auto function = [](int32_t iId) {
        EnumsE_MEAS_FUNCTION* p = KitNew<EnumsE_MEAS_FUNCTION>();
        p->ID = iId;
        return p;
    };
    KitRef<CLevelNode> outer = KitNew<CLevelNode>();
    outer->FirstParameter = function(1);
    outer->SecondParameter = function(2);
    KitRef<CLevelNode> inner = KitNew<CLevelNode>();
    inner->FirstParameter = function(0);
    inner->SecondParameter = function(3);
    inner->Level = 5;
    outer->Add(inner);

    pTab->OnSetDisplayedNode(inner);
    Settle();
    const KitString level = KitRef<EnumsE_SLM_LEVEL_TYPE>(KitNew<EnumsE_SLM_LEVEL_TYPE>())->GetTextByEnum(5);
    ASSERT_GT(level.Length(), 2);
    EXPECT_EQ(pTab->Parameter4.get(), outer->FirstParameter.get());
    EXPECT_EQ(pTab->ParamValue, ComponentsPushButton::EscapeText(outer->FirstParameter->GetValueAsString()));
    EXPECT_EQ(pTab->Caption.FormatString, outer->SecondParameter->GetValueAsString() + level.Mid(2, level.Length()));

    // No node: no parameters, no value.
    pTab->OnSetDisplayedNode(nullptr);
    Settle();
    EXPECT_EQ(pTab->Parameter4.get(), nullptr);
    EXPECT_TRUE(pTab->ParamValue.IsEmpty());
}

TEST_F(ComponentsGenericTabsTest, TheBarGrowsFromTheMiddleOfTheBottomEdgeWithinAHundredMilliseconds)
{
    auto* pTabs = makeTabs({{"L"}, {"M"}, {"N"}});
    auto* pTab = static_cast<ComponentsTabSelectButton*>(pTabs->ItemAt(1));
    Tap(KitPoint{210, kTop + 40});
    Settle();
    ASSERT_TRUE(pTab->Highlighted);
    const uint32_t u32Start = KitGetTicks();
    int32_t iLastWidth = -1;
    while (KitGetTicks() - u32Start < 90)
    {
        const KitRect bar = pTab->HighlightBar.Bounds;
        // Centred on the middle of the 140-px tab all the way.
        EXPECT_NEAR((bar.Point1.X + bar.Point2.X) / 2.0, 70.0, 1.0);
        EXPECT_GE(bar.Point2.X - bar.Point1.X, iLastWidth);
        iLastWidth = bar.Point2.X - bar.Point1.X;
        RunFor(10);
    }
    EXPECT_LT(iLastWidth, 140);
    RunFor(20);
    EXPECT_EQ(pTab->HighlightBar.Bounds, EwNewRect(0, 75, 140, 79));
}

TEST_F(ComponentsGenericTabsTest, GalleryGenericTabs)
{
    auto* pTabs = makeTabs({{"Overview"}, {"Spectrum"}, {"Settings"}}, {3, 2, 1});
    pTabs->SetTitleInItem(1, KitString("Spectrum"));
    pTabs->SetTitleInItem(7, KitString("ignored"));
    Settle();
    Gallery("HorizontalMenuGenericTabs-default");
    // The status-bar colour behind the tabs.
    EXPECT_EQ(Rgb(300, kTop + 30), RgbOf(EwGetVariantOfColor(ResColoStatusBar)));
}
}  // namespace
}  // namespace components_menu_view_test
