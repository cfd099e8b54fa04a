// The vertical list on the test clock: touch scrolling through the root,
// recycling of rows, empty and bad settings, keys for a selected item
// scrolled away, animated moves, the closed child list; and the scrollbar.
#include "Components/ComponentsVerticalList.h"
#include "Components/ComponentsVertScrollbar.h"
#include "ListBench.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_vertical_list_test
{
namespace
{
using namespace displaytest;

// Counts every row made, so that recycling shows.
class CCountedRow : public ComponentsListItem
{
    KIT_CLASS(CCountedRow, ComponentsListItem, "Test::CountedRow")
public:
    CCountedRow()
    {
        ++s_iMade;
        OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
    }
    static inline int32_t s_iMade = 0;
    int32_t Item = -1;
};

// A row that takes key presses and says for which item it was filled.
class CKeyRow : public CoreGroup
{
    KIT_CLASS(CKeyRow, CoreGroup, "Test::KeyRow")
public:
    CKeyRow() : Keys(this)
    {
        ChangeViewState(KitViewStateFocusable, 0);
        OnSetBounds(EwNewRect(0, 0, 200, 50));
        Keys.Filter = KitKeyEnter;
        Keys.OnPress = KitSlot(this, &CKeyRow::pressed);
    }
    void pressed(KitObject*) { s_aPressedFor.push_back(Item); }
    CoreKeyPressHandler Keys;
    int32_t Item = -1;
    static inline std::vector<int32_t> s_aPressedFor;
};

// The list's owner: fills the rows, counts the updates and completions.
class COwner : public KitObject
{
    KIT_CLASS(COwner, KitObject, "Test::ListOwner")
public:
    void load(KitObject*)
    {
        if (auto* pRow = EwCastObject<CCountedRow>(List->ViewToLoad))
        {
            pRow->Item = List->ItemToLoad;
            pRow->OnSetBounds(EwNewRect(0, 0, 400, List->ItemHeight));
            pRow->Caption.OnSetFormatString(EwNewStringInt(List->ItemToLoad, 0, 10));
        }
        if (auto* pRow = EwCastObject<CKeyRow>(List->ViewToLoad))
            pRow->Item = List->ItemToLoad;
        ++Loads;
    }
    void updated(KitObject*) { ++Updates; }
    void done(KitObject*) { ++Done; }
    ComponentsVerticalList* List = nullptr;
    int32_t Loads = 0;
    int32_t Updates = 0;
    int32_t Done = 0;
};

class ComponentsVerticalListTest : public WidgetBench
{
protected:
    static constexpr int32_t kTop = 100;

    // 100 rows of 50 px in a 400-px list at (0, 100), a slide handler behind.
    ComponentsVerticalList* makeList(int32_t iCount = 100, const KitClass* pClass = CCountedRow::Class())
    {
        m_Slide = AddWidget<CoreSlideTouchHandler>(EwNewRect(0, kTop, 400, kTop + 400));
        m_Slide->SlideHorz = false;
        auto* pList = AddWidget<ComponentsVerticalList>(EwNewRect(0, kTop, 400, kTop + 400));
        m_Owner = KitNew<COwner>();
        m_Owner->List = pList;
        pList->OnLoadItem = KitSlot(m_Owner.get(), &COwner::load);
        pList->OnItemsUpdated = KitSlot(m_Owner.get(), &COwner::updated);
        pList->OnSetItemClass(pClass);
        pList->OnSetItemHeight(50);
        pList->OnSetNoOfItems(iCount);
        pList->OnSetSlideHandler(m_Slide);
        Settle();
        return pList;
    }
    static int32_t topOf(ComponentsVerticalList* pList, int32_t iItem)
    {
        CoreView* pRow = pList->GetViewForItem(iItem);
        return pRow ? pRow->GetExtent().Point1.Y : -99999;
    }
    KitRef<CoreSlideTouchHandler> m_Slide;
    KitRef<COwner> m_Owner;
};

TEST_F(ComponentsVerticalListTest, ADragThroughTheRootMovesTheContentWithTheFinger)
{
    ComponentsVerticalList* pList = makeList();
    EXPECT_EQ(topOf(pList, 2), 100);
    const KitColor pressed = EwGetVariantOfColor(ResColorItemPressedBg);
    // The finger starts on row 4 and goes up 200 px within the row's
    // press delay: the row never looks pressed, the list scrolls.
    Press(KitPoint{300, kTop + 225});
    Settle();
    for (int32_t y = kTop + 215; y >= kTop + 25; y -= 10)
    {
        MoveTo(KitPoint{300, y});
        RunFor(2, 2);
        Render();
        EXPECT_NE(Rgb(5, kTop + 210), RgbOf(pressed)) << y;
    }
    Release();
    Settle();
    EXPECT_EQ(pList->ScrollOffset, -200);
    EXPECT_EQ(topOf(pList, 4), 0);
    EXPECT_EQ(topOf(pList, 10), 300);
    EXPECT_EQ(pList->GetItemAtPosition(KitPoint{10, kTop + 10}), 4);
}

TEST_F(ComponentsVerticalListTest, ScrollingThroughAllRowsCreatesNoRowsOnceWarm)
{
    ComponentsVerticalList* pList = makeList();
    const auto sweep = [&] {
        for (int32_t o = 0; o >= -4600; o -= 25)
        {
            pList->OnSetScrollOffset(o);
            Settle();
            // Every visible row shows its own item.
            for (int32_t i = -o / 50; i <= (399 - o) / 50 && i < 100; ++i)
                ASSERT_EQ(EwCastObject<CCountedRow>(pList->GetViewForItem(i))->Item, i) << o;
        }
        for (int32_t o = -4600; o <= 0; o += 25)
        {
            pList->OnSetScrollOffset(o);
            Settle();
        }
    };
    sweep();
    const int32_t iMade = CCountedRow::s_iMade;
    sweep();
    EXPECT_EQ(CCountedRow::s_iMade, iMade);
    // A page of 8 and its read-ahead, never the whole list.
    EXPECT_LE(pList->LastLoadedItem() - pList->FirstLoadedItem() + 1, 8 + 4 + 2);
}

TEST_F(ComponentsVerticalListTest, EmptyAndOutOfRangeSettings)
{
    ComponentsVerticalList* pList = makeList(0);
    EXPECT_GT(m_Owner->Updates, 0);
    EXPECT_EQ(pList->FirstView(), nullptr);
    EXPECT_EQ(pList->GetItemAtPosition(KitPoint{10, kTop + 10}), -1);
    EXPECT_TRUE(KitIsRectEmpty(pList->GetItemsArea(0, 5)));

    pList->OnSetItemHeight(0);
    pList->OnSetNoOfItems(-5);
    pList->OnSetSelectedItem(-7);
    EXPECT_EQ(pList->ItemHeight, 1);
    EXPECT_EQ(pList->NoOfItems, 0);
    EXPECT_EQ(pList->SelectedItem, -1);

    // Positions outside the rows of a filled list.
    pList->OnSetItemHeight(50);
    pList->OnSetNoOfItems(3);
    Settle();
    const std::pair<KitPoint, int32_t> aCases[] = {
        {{10, kTop}, 0}, {{399, kTop + 149}, 2}, {{10, kTop + 150}, -1}, {{400, kTop + 10}, -1}, {{10, kTop - 1}, -1},
    };
    for (const auto& [point, iItem] : aCases)
        EXPECT_EQ(pList->GetItemAtPosition(point), iItem) << point.X << "," << point.Y;
    EXPECT_EQ(pList->GetItemsArea(-3, 9), EwNewRect(0, kTop, 400, kTop + 150));
}

TEST_F(ComponentsVerticalListTest, ASelectedItemScrolledAwayStillGetsItsKeys)
{
    CKeyRow::s_aPressedFor.clear();
    ComponentsVerticalList* pList = makeList(100, CKeyRow::Class());
    pList->OnSetSelectedItem(3);
    Container()->ObtainFocus(pList);
    Settle();
    Key(KitKeyEnter);
    pList->OnSetScrollOffset(-3000);
    Settle();
    ASSERT_EQ(pList->GetViewForItem(3), nullptr);
    EXPECT_EQ(pList->Focus(), nullptr);
    Key(KitKeyEnter);
    EXPECT_EQ(CKeyRow::s_aPressedFor, (std::vector<int32_t>{3, 3}));
    // The temporary row is gone again.
    EXPECT_EQ(pList->GetViewForItem(pList->LastLoadedItem())->Next(), nullptr);
}

TEST_F(ComponentsVerticalListTest, AnimatedMovesEndWhereTheyShouldOnTheTestClock)
{
    ComponentsVerticalList* pList = makeList();
    KitRef<EffectsInt32Effect> effect = KitNew<EffectsInt32Effect>();
    effect->OnSetCycleDuration(200);
    // Item 50 below the list: scrolled up until its bottom meets the list's.
    pList->EnsureVisible(50, true, effect, KitSlot(m_Owner.get(), &COwner::done));
    RunFor(100);
    EXPECT_LT(pList->ScrollOffset, 0);
    EXPECT_GT(pList->ScrollOffset, -2150);
    EXPECT_EQ(m_Owner->Done, 0);
    RunFor(150);
    EXPECT_EQ(pList->ScrollOffset, -2150);
    EXPECT_EQ(m_Owner->Done, 1);
    EXPECT_EQ(topOf(pList, 50) + 50, 400);

    // Above: its top meets the list's top, without an effect at once.
    pList->EnsureVisible(10, false, nullptr, KitSlot(m_Owner.get(), &COwner::done));
    EXPECT_EQ(pList->ScrollOffset, -500);
    EXPECT_EQ(m_Owner->Done, 2);

    // Taller than the list: its top meets the list's top.
    pList->OnSetItemHeight(500);
    pList->OnSetScrollOffset(0);
    pList->EnsureVisible(2, true, nullptr, KitSlot());
    EXPECT_EQ(pList->ScrollOffset, -1000);
    pList->OnSetItemHeight(50);

    // Dragged below the top: back to 0.
    pList->OnSetScrollOffset(30);
    pList->AdjustList(nullptr, KitSlot(m_Owner.get(), &COwner::done));
    EXPECT_EQ(pList->ScrollOffset, 0);
    EXPECT_EQ(m_Owner->Done, 3);
}

TEST_F(ComponentsVerticalListTest, ShortContentCannotBeDraggedAwayFromTheTop)
{
    ComponentsVerticalList* pList = makeList(3);
    Press(KitPoint{300, kTop + 125});
    for (int32_t y = kTop + 115; y >= kTop + 15; y -= 10)
        MoveTo(KitPoint{300, y});
    Release();
    RunFor(500);
    EXPECT_EQ(pList->ScrollOffset, 0);
    EXPECT_EQ(m_Slide->MinOffset.Y, m_Slide->MaxOffset.Y);
}

using ComponentsVerticalListDeathTest = ComponentsVerticalListTest;
TEST_F(ComponentsVerticalListDeathTest, AddingAViewFromOutsideHalts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ComponentsVerticalList* pList = makeList(3);
    EXPECT_EXIT(pList->Add(KitNew<ViewsText>(), 0), testing::ExitedWithCode(1),
                "The method Add\\(\\) is not available in Components::VerticalList.\nPANIC: System halted");
    // One handler scrolls one view.
    auto* pOther = AddWidget<ComponentsVerticalList>(EwNewRect(0, 0, 100, 100));
    EXPECT_EXIT(
        pOther->OnSetSlideHandler(m_Slide), testing::ExitedWithCode(1),
        "The Slide Touch Handler is already connected with a view to scroll its content.\nPANIC: System halted");
}

class ComponentsVertScrollbarTest : public WidgetBench
{
};

TEST_F(ComponentsVertScrollbarTest, TheThumbFollowsTheExtentsAndHidesWhenAllFits)
{
    struct SCase
    {
        int32_t iHeight, iView, iContent, iPosition;
        int32_t iThumbTop, iThumbLength;
        bool bVisible;
    };
    const SCase aCases[] = {
        {200, 10, 100, 0, 0, 20, true},      // a tenth of the height
        {60, 10, 100, 0, 0, 10, true},       // never shorter than 10 px
        {200, 10, 100, 90, 180, 20, true},   // at the end
        {200, 10, 100, 500, 180, 20, true},  // clamped to the end
        {200, 100, 100, 0, 0, 200, false},   // all fits
        {200, 120, 100, 0, 0, 200, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.iHeight << " " << c.iView << "/" << c.iContent << " at " << c.iPosition);
        auto* pBar = AddWidget<ComponentsVertScrollbar>(EwNewRect(400, 100, 420, 100 + c.iHeight));
        pBar->OnSetViewArea(c.iView);
        pBar->OnSetContentArea(c.iContent);
        pBar->OnSetPosition(c.iPosition);
        Settle();
        EXPECT_EQ(pBar->Thumb.Bounds.Point1.Y, c.iThumbTop);
        EXPECT_EQ(pBar->Thumb.Bounds.Point2.Y - pBar->Thumb.Bounds.Point1.Y, c.iThumbLength);
        EXPECT_EQ(pBar->HasState(KitViewStateVisible), c.bVisible);
        EXPECT_EQ(pBar->OnGetPosition(), std::min(c.iPosition, std::max(0, c.iContent - c.iView)));
        Container()->CoreGroup::Remove(pBar);
        Settle();
    }
    auto* pBar = AddWidget<ComponentsVertScrollbar>(EwNewRect(400, 100, 420, 300));
    pBar->OnSetPosition(-5);
    pBar->OnSetViewArea(-1);
    EXPECT_EQ(pBar->Position, 0);
    EXPECT_EQ(pBar->ViewArea, 0);
}

TEST_F(ComponentsVertScrollbarTest, TheThumbIsDrawnWhereItLies)
{
    auto* pBar = AddWidget<ComponentsVertScrollbar>(EwNewRect(400, 100, 420, 300));
    pBar->OnSetPosition(45);
    Settle();
    Render();
    // Thumb from 90 to 110 of the bar; the track beside it.
    const SRgb thumb = RgbOf(EwGetVariantOfColor(ResColorScrollBarThumb));
    EXPECT_EQ(Rgb(402, 100 + 100), thumb);
    EXPECT_NE(Rgb(402, 100 + 80), thumb);
    EXPECT_NE(Rgb(402, 100 + 115), thumb);
}
}  // namespace
}  // namespace components_vertical_list_test
