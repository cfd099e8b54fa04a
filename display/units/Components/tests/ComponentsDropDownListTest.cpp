// The drop-down window in its layer on the test clock, through the root: its
// size and place for a number of values, sliding or not, the marked row, the
// keys, choosing a row or nothing, and its pixels over the dimmed screen.
#include "Components/ComponentsDropDownList.h"
#include "Configs/ConfigsPresets.h"
#include "Parameter/Parameter.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_drop_down_list_test
{
namespace
{
using namespace displaytest;

// Members 0..iCount-1, "Item n"; one may be hidden.
class CListEnum : public ParameterTypeEnum
{
    KIT_CLASS(CListEnum, ParameterTypeEnum, "Test::ListEnum")
public:
    // The count and the hidden member are set before LookupValid is cleared, because
    // GetNoOfValidElements() then counts from the new values. With iCount 5 and iHidden 1 the list
    // later has four rows.
    void setUp(int32_t iCount, int32_t iHidden = -1)
    {
        NoOfEntries = iCount;
        m_iHidden = iHidden;
        LookupValid = false;
        GetNoOfValidElements();
    }
    KitString GetTextByEnum(int32_t iId) override { return KitString("Item ") + EwNewStringInt(iId, 1, 10); }
    KitString GetTextShortByEnum(int32_t iId) override { return KitString("I") + EwNewStringInt(iId, 1, 10); }
    KitString GetTypeByEnum(int32_t /*iId*/) override { return KitString("MEMBER"); }
    int32_t GetNumbersOfValidEntry() override { return GetNoOfValidElements(); }
    // Member ids start at 0, so the default of -1 for m_iHidden matches none of them and hides
    // nothing.
    bool GetHideByEnum(int32_t iId) override { return iId == m_iHidden; }
    bool GetDisableByEnum(int32_t /*iId*/) override { return false; }
    KitString GetEnumName(int32_t iId) override { return GetTextByEnum(iId); }
    // Index and id are the same number here, hidden member included. An index below 0 or past the
    // last member gives -1.
    int32_t GetIDByIndex(int32_t iIndex) override { return iIndex >= 0 && iIndex < NoOfEntries ? iIndex : -1; }

private:
    int32_t m_iHidden = -1;
};

// Three units give rows 0 to 2, so the test can start on the middle one and choose the last.
class CThreeUnits final : public TUnitsUnitSet<4, 7, 10>
{
    KIT_CLASS(CThreeUnits, ParameterTypeUnitSet, "Test::ThreeUnits")
};

// Counts the layer's activations.
class CActivations : public KitObject
{
    KIT_CLASS(CActivations, KitObject, "Test::Activations")
public:
    // It only counts and leaves the layer on the root, so a test can still look at the open list
    // after a choice.
    void activated(KitObject* /*pSender*/) { ++Count; }
    int32_t Count = 0;
};

class ComponentsDropDownListTest : public WidgetBench
{
protected:
    // The enum is bound to this id only in the tests that look at what was sent; it comes back as
    // the first part of the expected telegram.
    static constexpr int32_t kPid = 3001;

    // A white screen under the layer, so that the dimming shows.
    void SetUp() override
    {
        WidgetBench::SetUp();
        auto* pScreen = AddWidget<ViewsRectangle>(ConfigsScreenSize);
        pScreen->OnSetColor(KitColor::FromWord(0xFFFFFFFF));
    }

    // The returned pointer stays valid for the whole test because m_aKeep holds a reference to the
    // enum. The enum has no Pid yet, so a test that expects a telegram has to set one itself.
    CListEnum* makeEnum(int32_t iCount, int32_t iCurrent, int32_t iHidden = -1)
    {
        auto* pEnum = KitNew<CListEnum>();
        pEnum->setUp(iCount, iHidden);
        pEnum->SetIDPure(iCurrent);
        m_aKeep.push_back(pEnum);
        return pEnum;
    }

    // A new list of the parameter in the layer on the root, opened, the
    // dimming faded in.
    ComponentsDropDownList* open(ParameterParameter* pParameter, int32_t iRadius = 0,
                                 const KitClass* pClass = nullptr)
    {
        // The layer goes on the root at full screen size, not into the container, so it lies over
        // the white rectangle and the window is centred on the whole screen.
        m_pContent = AddWidget<ComponentsDropDownContent>(ConfigsScreenSize, Root());
        m_pActivations = KitNew<CActivations>();
        m_pContent->OnSetonActivate(KitSlot(m_pActivations.get(), &CActivations::activated));
        m_pContent->OnSetTitle(KitString("Weighting"));
        auto* pList = KitNew<ComponentsDropDownList>();
        // With radius 0 the window height is just the title plus the rows, which keeps the
        // expected sizes simple.
        pList->Background.OnSetEdgeRadius(iRadius);
        // A null class leaves the list with its default rows, ComponentsEnumListItem. Unit sets
        // pass their own row class.
        if (pClass)
            pList->OnSetItemClass(pClass);
        pList->OnSetParameter(pParameter);
        m_pContent->OnSetListContent(pList);
        m_pContent->openMenu(nullptr);
        Settle();
        // 300 ms is longer than the quarter second of the scroll to the selected row, so callers
        // find both the dimming and the scroll offset at rest.
        RunFor(300);
        return pList;
    }

    // The top is relative to the row list, not the screen. A row without a view gives a value far
    // outside the list, so the comparison fails instead of a null pointer being read.
    static int32_t rowTop(ComponentsDropDownList* pList, int32_t iItem)
    {
        CoreView* pRow = pList->Rows.GetViewForItem(iItem);
        return pRow ? pRow->GetExtent().Point1.Y : -99999;
    }

    KitRef<ComponentsDropDownContent> m_pContent;
    KitRef<CActivations> m_pActivations;
    // Holds the parameters of a test, which are otherwise passed around as plain pointers.
    std::vector<KitRef<KitObject>> m_aKeep;
};

// The height is that of the whole window, title included.
struct SSizeCase
{
    int32_t iValues;
    int32_t iHeight;
};

TEST_F(ComponentsDropDownListTest, TheWindowIsAsTallAsItsRowsUpToTheListPartAndCentredOnTheLayer)
{
    // 70 px a row under an 80-px title; the list part stops at 400, so 300
    // values scroll in the same window as 8.
    const SSizeCase aCases[] = {{3, 290}, {8, 480}, {300, 480}};
    // Three values need 3 * 70 + 80 = 290 px, so the window runs from 400 - 145 = 255 to 545.
    // Eight would need 560 px of rows; capped at 400 they give 480, from 160 to 640.
    for (const SSizeCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.iValues << " values");
        ComponentsDropDownList* pList = open(makeEnum(c.iValues, 0));
        EXPECT_EQ(pList->Bounds, EwNewRect(40, 400 - c.iHeight / 2, 440, 400 + c.iHeight / 2));
        EXPECT_EQ(pList->Rows.NoOfItems, c.iValues);

        // Window at x 40 and 439, the dimmed screen at 39 and 440: on the
        // title bar and on the rows' background.
        Render();
        // 40 px down is the middle of the 80-px title bar.
        const int32_t yTitle = pList->Bounds.Point1.Y + 40;
        // 5 px above the lower edge is still inside the rows' part, as this list has no edge
        // radius.
        const int32_t yRows = pList->Bounds.Point2.Y - 5;
        // At x 5 the point is well left of the window, so it shows the dimmed screen alone and
        // serves as reference for the pixels beside the window's edges.
        const SRgb dimmed = Rgb(5, yTitle);
        EXPECT_EQ(Rgb(40, yTitle), RgbOf(EwGetVariantOfColor(ResColoStatusBar)));
        EXPECT_EQ(Rgb(439, yTitle), RgbOf(EwGetVariantOfColor(ResColoStatusBar)));
        EXPECT_EQ(Rgb(39, yTitle), dimmed);
        EXPECT_EQ(Rgb(440, yTitle), dimmed);
        EXPECT_EQ(Rgb(40, yRows), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
        EXPECT_EQ(Rgb(439, yRows), RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
        EXPECT_EQ(Rgb(39, yRows), dimmed);
        EXPECT_EQ(Rgb(440, yRows), dimmed);
        // The dimming is black at alpha 204 over the white screen.
        EXPECT_EQ(dimmed, (SRgb{51, 51, 51}));
        // The layer has to go before the next case opens its own. Two layers on top of each other
        // would dim twice, and the white screen would come out near 10 instead of 51.
        Root()->Remove(m_pContent);
        Settle();
    }
}

TEST_F(ComponentsDropDownListTest, TheEdgeRadiusAddsToTheHeightBelowTheRows)
{
    // Three rows and the title make 290 px; the radius of 8 makes it 298, half of which is the 149
    // on either side of the centre.
    ComponentsDropDownList* pList = open(makeEnum(3, 0), 8);
    EXPECT_EQ(pList->OnGetbottomEdgeRadius(), 8);
    EXPECT_EQ(pList->Bounds, EwNewRect(40, 400 - 149, 440, 400 + 149));
    // The rows still end at 290, so the added 8 px lie below them and do not stretch the list
    // part.
    EXPECT_EQ(pList->Rows.Bounds.Point2.Y, 298 - 8);
}

TEST_F(ComponentsDropDownListTest, ALowWindowDoesNotSlideAndItsRowsKeepEveryWipe)
{
    struct SCase
    {
        int32_t iValues;
        bool bSlides;
        uint32_t u32RowRetarget;
    };
    // Three rows take 210 px and fit into the 400-px list part, so nothing slides. Eight take 560
    // px and do slide; only then do the rows carry a retarget condition other than 0.
    const SCase aCases[] = {{3, false, 0u}, {8, true, 15u}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.iValues << " values");
        CListEnum* pEnum = makeEnum(c.iValues, 0);
        ComponentsDropDownList* pList = open(pEnum);
        EXPECT_EQ(pList->SlideHandler.SlideVert, c.bSlides);
        // Rows 0 to 2 exist in both cases, the smaller list having exactly three.
        for (int32_t i = 0; i < 3; ++i)
        {
            auto* pRow = EwCastObject<ComponentsEnumListItem>(pList->Rows.GetViewForItem(i));
            ASSERT_NE(pRow, nullptr);
            EXPECT_EQ(pRow->TouchHandler.RetargetCondition, c.u32RowRetarget);
        }
        // A drag up over the rows.
        const int32_t y0 = pList->Bounds.Point1.Y + 200;
        // 200 px below the window's top is 120 px into the rows, so the press lands on row 1,
        // which is not the current value. A choice made by mistake would therefore show in the ID.
        Press(KitPoint{240, y0});
        // Fifteen steps of 10 px with time passing between them, so the movement is seen as a drag
        // and not as one jump.
        for (int32_t y = y0 - 10; y >= y0 - 150; y -= 10)
        {
            MoveTo(KitPoint{240, y});
            RunFor(2, 2);
        }
        Release();
        // A second after the release, any motion the drag has left behind is over before the
        // offset is read.
        RunFor(1000);
        if (c.bSlides)
            EXPECT_LT(pList->Rows.ScrollOffset, 0);
        else
            EXPECT_EQ(pList->Rows.ScrollOffset, 0);
        EXPECT_EQ(pEnum->ID, 0) << "a drag chose nothing";
        Root()->Remove(m_pContent);
        Settle();
    }
}

TEST_F(ComponentsDropDownListTest, TheCurrentValueMarksItsRowAndAnInvalidOneTheRowAtItsRawValue)
{
    struct SCase
    {
        int32_t iCurrent;
        int32_t iMarked;
    };
    // Member 1 is hidden: member 3 is the third valid value; the hidden 1
    // itself marks position 1.
    const SCase aCases[] = {{3, 2}, {0, 0}, {1, 1}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "current " << c.iCurrent);
        // Five members with number 1 hidden leave 0, 2, 3 and 4 in rows 0 to 3. Member 3 is
        // therefore in row 2, while the hidden member 1 has no row and marks row 1, which shows
        // member 2.
        ComponentsDropDownList* pList = open(makeEnum(5, c.iCurrent, 1));
        EXPECT_EQ(pList->Rows.NoOfItems, 4);
        EXPECT_EQ(pList->Rows.SelectedItem, c.iMarked);
        // The marked row is also the focused view of the list, not just a number in SelectedItem.
        EXPECT_EQ(pList->Rows.Focus(), pList->Rows.GetViewForItem(c.iMarked));
        auto* pRow = EwCastObject<ComponentsEnumListItem>(pList->Rows.GetViewForItem(2));
        ASSERT_NE(pRow, nullptr);
        // The row-to-member mapping does not depend on the current value: row 2 shows member 3 in
        // all three cases.
        EXPECT_EQ(pRow->EnumID, 3);
        Root()->Remove(m_pContent);
        Settle();
    }
}

TEST_F(ComponentsDropDownListTest, TheSelectedRowScrollsIntoViewInAQuarterSecond)
{
    ComponentsDropDownList* pList = open(makeEnum(20, 15));
    // open() ran 300 ms: the scroll is over and row 15 ends at the bottom
    // of the 400-px list part.
    EXPECT_EQ(rowTop(pList, 15) + 70, 400);

    // The second list is put together by hand because open() runs 300 ms, by which time the scroll
    // to be watched is already over.
    Root()->Remove(m_pContent);
    Settle();
    m_pContent = AddWidget<ComponentsDropDownContent>(ConfigsScreenSize, Root());
    auto* pSecond = KitNew<ComponentsDropDownList>();
    pSecond->Background.OnSetEdgeRadius(0);
    pSecond->OnSetParameter(makeEnum(20, 15));
    m_pContent->OnSetListContent(pSecond);
    m_pContent->openMenu(nullptr);
    Settle();
    // Row 15 ends at 16 * 70 = 1120 px. To bring that edge to the bottom of the 400-px list part
    // the rows move up by 720, so the target is -720.
    const int32_t iTarget = -(16 * 70 - 400);
    // A fast start: well over half the way after less than half the time.
    RunFor(100);
    const int32_t iMidway = pSecond->Rows.ScrollOffset;
    // Offsets are negative, so less than -360 means more than half the way has been covered. The
    // next check makes sure the end is not reached yet.
    EXPECT_LT(iMidway, iTarget / 2);
    EXPECT_GT(iMidway, iTarget);
    RunFor(100);
    EXPECT_GT(pSecond->Rows.ScrollOffset, iTarget) << "still on the way after 200 ms";
    RunFor(100);
    EXPECT_EQ(pSecond->Rows.ScrollOffset, iTarget);
}

TEST_F(ComponentsDropDownListTest, DownAtTheEndKeepsTheOffsetAndUpAtTheTopGoesToZero)
{
    ComponentsDropDownList* pList = open(makeEnum(8, 0));
    // Eight rows are 560 px against 400 visible, so the list has something to scroll. The keys
    // depend on that, as the test with three values shows.
    ASSERT_TRUE(pList->Scrollbar.HasState(KitViewStateVisible));
    Key(KitKeyUp);
    Settle();
    EXPECT_EQ(pList->Rows.ScrollOffset, 0);
    // The end lies where the rows that fit (5 of 70 px) stand after the
    // last one.
    std::vector<int32_t> aOffsets;
    for (int32_t i = 0; i < 5; ++i)
    {
        Key(KitKeyDown);
        Settle();
        aOffsets.push_back(pList->Rows.ScrollOffset);
    }
    // Each step is one row. The last offset is (8 - 5) * 70 = 210, which is 50 px further than the
    // 160 that would just bring the last row to the bottom edge; further presses change nothing.
    EXPECT_EQ(aOffsets, (std::vector<int32_t>{-70, -140, -210, -210, -210}));
    // 560 - 400 = 160 is the largest position of the scrollbar, so it stays there although the
    // rows stand at -210.
    EXPECT_EQ(pList->Scrollbar.OnGetPosition(), 160) << "the scrollbar follows, within its range";
    Key(KitKeyUp);
    Settle();
    EXPECT_EQ(pList->Rows.ScrollOffset, -140);
    // Between rows, one step up stops at the top.
    pList->Rows.OnSetScrollOffset(-30);
    // A full step from -30 would end at +40 and leave a gap above the first row; the offset is cut
    // to 0 instead.
    Key(KitKeyUp);
    Settle();
    EXPECT_EQ(pList->Rows.ScrollOffset, 0);
}

TEST_F(ComponentsDropDownListTest, KeysDoNotScrollAWindowWhoseRowsAllShow)
{
    // Three rows are 210 px high and fit into the list part, so there is no scrollbar and no
    // offset to change.
    ComponentsDropDownList* pList = open(makeEnum(3, 0));
    EXPECT_FALSE(pList->Scrollbar.HasState(KitViewStateVisible));
    Key(KitKeyDown);
    Settle();
    EXPECT_EQ(pList->Rows.ScrollOffset, 0);
}

TEST_F(ComponentsDropDownListTest, ARowChoiceWritesAndPublishesTheValueThenSignalsTheLayer)
{
    CListEnum* pEnum = makeEnum(4, 0);
    pEnum->OnSetPid(kPid);
    Settle();
    ComponentsDropDownList* pList = open(pEnum);
    // Takes away what binding and opening have sent, so that the later check sees only the
    // telegrams of the choice.
    Sent();
    // Row 2 lies from 80 + 140 below the window's top.
    Tap(KitPoint{200, pList->Bounds.Point1.Y + 80 + 2 * 70 + 35}, 80);
    Settle();
    // Exactly one telegram with the value as four little-endian bytes: the choice is published
    // once, even though the layer is signalled as well.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPid, le32(2)}}));
    EXPECT_EQ(pEnum->ID, 2);
    EXPECT_EQ(pList->Rows.SelectedItem, 2);
    EXPECT_EQ(m_pActivations->Count, 1);
}

TEST_F(ComponentsDropDownListTest, ATouchOutsideTheWindowOrTheEscapeKeyChoosesNothing)
{
    CListEnum* pEnum = makeEnum(4, 1);
    pEnum->OnSetPid(kPid);
    Settle();
    open(pEnum);
    Sent();
    // The window for four values is 360 px high and starts at y 220, so a touch at y 40 falls on
    // the dimmed part of the layer.
    Tap(KitPoint{240, 40}, 80);
    Settle();
    EXPECT_EQ(m_pActivations->Count, 1);
    m_Kit.Advance(1000);
    Key(ComponentsDropDownList::KEYCODE_ESCAPE);
    Settle();
    // The count runs on from the touch: one for the touch, then one each for the key going down
    // and up. Whoever listens to the layer must cope with being called twice for one key.
    EXPECT_EQ(m_pActivations->Count, 3) << "press and release of the escape key";
    // The enum is bound, so a value written by the touch or the key would show up here as a
    // telegram.
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_EQ(pEnum->ID, 1);
}

TEST_F(ComponentsDropDownListTest, AUnitSetOffersItsUnitsAndMarksTheCurrentOne)
{
    auto* pUnits = KitNew<CThreeUnits>();
    // The current unit is an index into the set, not one of the numbers 4, 7 and 10. Index 1 is
    // the middle unit and row 1.
    pUnits->ID = 1;
    m_aKeep.push_back(pUnits);
    ComponentsDropDownList* pList = open(pUnits, 0, ComponentsUnitListItem::Class());
    // The size follows the same rule as for enums: three rows and the title make 290 px.
    EXPECT_EQ(pList->Bounds, EwNewRect(40, 400 - 145, 440, 400 + 145));
    EXPECT_EQ(pList->Rows.SelectedItem, 1);
    auto* pRow = EwCastObject<ComponentsUnitListItem>(pList->Rows.GetViewForItem(2));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->ItemNo, 2);
    // The middle of the third row: 80 px of title, two rows of 70 and half a row.
    Tap(KitPoint{200, pList->Bounds.Point1.Y + 80 + 2 * 70 + 35}, 80);
    Settle();
    EXPECT_EQ(pUnits->ID, 2);
    EXPECT_EQ(m_pActivations->Count, 1);
}

TEST_F(ComponentsDropDownListTest, ARowClassOfAnotherKindIsRefusedAndAParameterOfAnotherKindChangesNothing)
{
    // This list sits in the container at a fixed size and without a layer, so a change of its
    // bounds could come only from the list itself.
    auto* pList = AddWidget<ComponentsDropDownList>(EwNewRect(0, 0, 390, 240));
    // A push button is no list row. The list keeps its old class, and so does the inner row list,
    // which holds the class a second time.
    pList->OnSetItemClass(ComponentsPushButton::Class());
    EXPECT_EQ(pList->ItemClass, ComponentsEnumListItem::Class());
    EXPECT_EQ(pList->Rows.ItemClass, ComponentsEnumListItem::Class());

    pList->OnSetParameter(KitNew<ParameterTypeFloat>());
    Settle();
    // With a parameter it can list, the window would take its size and place from the number of
    // values. A float has none, so the bounds stay as given.
    pList->OnSetPositionofWindow(KitPoint{240, 400});
    Settle();
    EXPECT_EQ(pList->Bounds, EwNewRect(0, 0, 390, 240));
    // The row count the list has before any parameter it can list; the float does not set it to 0.
    EXPECT_EQ(pList->Rows.NoOfItems, 10);
}

TEST_F(ComponentsDropDownListTest, Gallery)
{
    // Value 3 of eight with rounded edges puts the title, a marked row, the scrollbar and the edge
    // radius into one picture.
    ComponentsDropDownList* pList = open(makeEnum(8, 3), 8);
    (void)pList;
    Gallery("ComponentsDropDownList-open");
}
}  // namespace
}  // namespace components_drop_down_list_test
