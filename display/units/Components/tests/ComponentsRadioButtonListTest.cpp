// Radio button lists on the test clock, through the root: rows in the
// enumeration's order with the mark on the current value, reuse when the
// valid values change, what a tap publishes, the formations, a disabled
// list and more valid values than rows; the looks on PNG renders.
#include "Components/ComponentsRadioButtonListParameter.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_radio_button_list_test
{
namespace
{
using namespace displaytest;
using T = EEnumsMemberType;

// The id under which a chosen timer mode appears in Sent().
constexpr uint32_t kPidTimerMode = 85;
// Condition 134 holds while word B bit 1 (a measurement runs) is set.
constexpr uint32_t kMeasurementRuns = 1u << 1;

const KitStringConstant kaChoiceTexts[] = {
    {{u"Choice 0"}}, {{u"Choice 1"}}, {{u"Choice 2"}}, {{u"Choice 3"}},  {{u"Choice 4"}},  {{u"Choice 5"}},
    {{u"Choice 6"}}, {{u"Choice 7"}}, {{u"Choice 8"}}, {{u"Choice 9"}}, {{u"Choice 10"}}, {{u"Choice 11"}},
};
constexpr int8_t N = kEnumsNoRule;
// Each id equals its index, so bit n of a hide mask stands for row n of this table. C0 is the
// default member.
const SEnumsMember kaChoices[] = {
    {0, "C0", &kaChoiceTexts[0], nullptr, T::Default, N, N}, {1, "C1", &kaChoiceTexts[1], nullptr, T::Member, N, N},
    {2, "C2", &kaChoiceTexts[2], nullptr, T::Member, N, N},  {3, "C3", &kaChoiceTexts[3], nullptr, T::Member, N, N},
    {4, "C4", &kaChoiceTexts[4], nullptr, T::Member, N, N},  {5, "C5", &kaChoiceTexts[5], nullptr, T::Member, N, N},
    {6, "C6", &kaChoiceTexts[6], nullptr, T::Member, N, N},  {7, "C7", &kaChoiceTexts[7], nullptr, T::Member, N, N},
    {8, "C8", &kaChoiceTexts[8], nullptr, T::Member, N, N},  {9, "C9", &kaChoiceTexts[9], nullptr, T::Member, N, N},
    {10, "C10", &kaChoiceTexts[10], nullptr, T::Member, N, N}, {11, "C11", &kaChoiceTexts[11], nullptr, T::Member, N, N},
};
const SEnumsTable kChoiceTable = EnumsTable(kaChoices);

// Twelve values; which are valid the test decides by hiding ids.
class CChoices : public EnumsTableClass
{
    KIT_CLASS(CChoices, EnumsTableClass, "Test::Choices")
public:
    CChoices() : EnumsTableClass(kChoiceTable) {}
    // Only the first n ids are valid.
    void keepFirst(int32_t n) { OnSetManualHideByID(n >= 32 ? 0 : ~((1u << n) - 1u)); }
};

class ComponentsRadioButtonListTest : public WidgetBench
{
protected:
    static constexpr int32_t X0 = 20;
    static constexpr int32_t Y0 = 100;

    // The timer mode is an object the tests share, so a hide mask set by one test would reach the
    // next. Zero hides nothing; it is set while the bench is still up.
    void TearDown() override
    {
        EwGetAutoObject(ParametersSLM_TIMER_MODE)->OnSetManualHideByID(0);
        WidgetBench::TearDown();
    }
    ComponentsRadioButtonListParameter* addList(ParameterParameter* pEnum, int32_t iWidth = 440)
    {
        auto* pList = AddWidget<ComponentsRadioButtonListParameter>(EwNewRect(X0, Y0, X0 + iWidth, Y0 + 290));
        pList->OnSetAppearance(EwGetAutoObject(ConfigsRadioButtonConfig));
        pList->OnSetParameter(pEnum);
        Settle();
        return pList;
    }
    // items can hold empty slots, which is why each entry is tested first; the result is the ids
    // of the rows shown, in slot order.
    static std::vector<int32_t> ids(const ComponentsRadioButtonListParameter* pList)
    {
        std::vector<int32_t> result;
        for (const auto& row : pList->items)
            if (row)
                result.push_back(row->EnumID);
        return result;
    }
    // Frame 1 is the checked mark, frame 0 the unchecked one, so the position of the 1 tells which
    // row is current.
    static std::vector<int32_t> marks(const ComponentsRadioButtonListParameter* pList)
    {
        std::vector<int32_t> result;
        for (const auto& row : pList->items)
            if (row)
                result.push_back(row->Face.FrameNumber);
        return result;
    }
    // Rows that are children of the list, in order of the list's views.
    static std::vector<CoreView*> children(ComponentsRadioButtonListParameter* pList)
    {
        // Other views of the list fall out, as EwCastObject gives null for them. Comparing these
        // pointers before and after a change tells a reused row from a new one.
        std::vector<CoreView*> result;
        for (int32_t i = 0; i < pList->CountViews(); ++i)
            if (auto* pRow = EwCastObject<ComponentsRadioButtonListItem>(pList->GetViewAtIndex(i)))
                result.push_back(pRow);
        return result;
    }
    // The middle of row i's mark on the display.
    static KitPoint markOf(const ComponentsRadioButtonListParameter* pList, int32_t i)
    {
        // The mark takes 0..24 by 8..32 of a row, so its middle is at 12, 20. Row bounds count
        // from the list's corner, hence X0 and Y0: row 1 of a plain column, at y 50, gives 100 +
        // 50 + 20 = 170.
        const ComponentsRadioButtonListItem* pRow = pList->items[i];
        return {X0 + pRow->Bounds.Point1.X + 12, Y0 + pRow->Bounds.Point1.Y + 20};
    }
    static KitPoint textOf(const ComponentsRadioButtonListParameter* pList, int32_t i)
    {
        const ComponentsRadioButtonListItem* pRow = pList->items[i];
        return {X0 + pRow->Bounds.Point1.X + 60, Y0 + pRow->Bounds.Point1.Y + 20};
    }
};

TEST_F(ComponentsRadioButtonListTest, ThreeValidValuesGiveThreeRowsWithTheMarkOnTheCurrentOne)
{
    auto* pMode = EwGetAutoObject(ParametersSLM_TIMER_MODE);
    // Hides id 1 alone. Ids 0, 2 and 3 move up, so the current value 2 is found in row 1; id and
    // row index must not be mixed up.
    pMode->OnSetManualHideByID(1u << 1);
    Receive(pMode, le32(2));
    auto* pList = addList(pMode);
    EXPECT_EQ(ids(pList), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(children(pList).size(), 3u);
    EXPECT_EQ(marks(pList), (std::vector<int32_t>{0, 1, 0}));
    for (int32_t i = 0; i < 3; ++i)
    {
        const ComponentsRadioButtonListItem* pRow = pList->items[i];
        EXPECT_EQ(pRow->Checked, i == 1);
        // The caption is a format string, so the text has to be escaped the same way before the
        // two can be equal.
        EXPECT_EQ(pRow->Caption.FormatString, ComponentsPushButton::EscapeText(pMode->GetTextByEnum(pRow->EnumID)));
        // One below the other, 10 pixels apart.
        EXPECT_EQ(pRow->Bounds, EwNewRect(0, 50 * i, 440, 50 * i + 40));
    }
    // The unchecked marks in the default tint; the checked one in the
    // pressed look, which has none of its own.
    Render();
    const SRgb unchecked = RgbOf(EwGetVariantOfColor(ResColorScreenText));
    // The marks are drawn; the chosen one differs from the others.
    const auto mark = [&](int32_t i) {
        // One flag for each pixel of the 24 x 24 square, true where it has the unchecked colour.
        // Positions are relative to the mark, so marks of different rows can be compared.
        std::vector<bool> covered;
        const KitPoint at = markOf(pList, i);
        for (int32_t y = at.Y - 12; y < at.Y + 12; ++y)
            for (int32_t x = at.X - 12; x < at.X + 12; ++x)
                covered.push_back(Rgb(x, y) == unchecked);
        return covered;
    };
    // Needed for the comparison after it: two marks that were not drawn at all would be equal too.
    EXPECT_TRUE(ShowsColour(EwNewRect(markOf(pList, 0).X - 12, markOf(pList, 0).Y - 12, markOf(pList, 0).X + 12,
                                      markOf(pList, 0).Y + 12), unchecked));
    EXPECT_EQ(mark(0), mark(2));
    EXPECT_NE(mark(1), mark(0));
    EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "showing the value sends nothing";
}

TEST_F(ComponentsRadioButtonListTest, FewerValidValuesRemoveTheLastRowsAndReuseTheFirst)
{
    KitRef<CChoices> choices = KitNew<CChoices>();
    // The mask is ~((1 << 5) - 1) = ~0x1F, which hides every id from 5 up and leaves 0 to 4.
    choices->keepFirst(5);
    auto* pList = addList(choices);
    ASSERT_EQ(ids(pList), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    const std::vector<CoreView*> before = children(pList);
    // The reference keeps the row alive after the list has dropped it; without it the owner check
    // at the end could read a freed object.
    const KitRef<CoreView> fourth = before[3];

    // 0, 1 and 4 stay valid: the third row gets the new value.
    choices->OnSetManualHideByID((1u << 2) | (1u << 3) | ~0x1Fu);
    Settle();
    EXPECT_EQ(ids(pList), (std::vector<int32_t>{0, 1, 4}));
    const std::vector<CoreView*> after = children(pList);
    ASSERT_EQ(after.size(), 3u);
    // Same pointers in the same order: the third row, which showed id 2, now shows 4 and was not
    // built again.
    EXPECT_EQ(after, (std::vector<CoreView*>{before[0], before[1], before[2]}));
    // Choice 4 in its escaped form: the blank has become a no-break space followed by ^.
    EXPECT_EQ(pList->items[2]->Caption.FormatString, KitString("Choice\u00A0^4"));
    EXPECT_FALSE(pList->items[3]);
    EXPECT_FALSE(pList->items[4]);
    EXPECT_FALSE(fourth->Owner());
}

TEST_F(ComponentsRadioButtonListTest, ATapOnAnUncheckedRowPublishesItsValueAndMovesTheMark)
{
    auto* pMode = EwGetAutoObject(ParametersSLM_TIMER_MODE);
    Receive(pMode, le32(0));
    auto* pList = addList(pMode);
    ASSERT_EQ(ids(pList), (std::vector<int32_t>{0, 1, 2, 3}));
    Sent();
    // The touch lands on the text, not on the mark, so the row as a whole has to react.
    Tap(textOf(pList, 2), 60);
    RunFor(100);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPidTimerMode, le32(2)}}));
    EXPECT_EQ(marks(pList), (std::vector<int32_t>{0, 0, 1, 0}));

    // The row already current changes nothing.
    Tap(textOf(pList, 2), 60);
    RunFor(100);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_EQ(marks(pList), (std::vector<int32_t>{0, 0, 1, 0}));
}

TEST_F(ComponentsRadioButtonListTest, TheFormationSetsTheRowWidth)
{
    auto* pMode = EwGetAutoObject(ParametersSLM_TIMER_MODE);
    // An odd width shows the rounding: 441 / 2 = 220, with the remainder dropped. Formations 1 and
    // 2 give the row the full 441.
    auto* pList = addList(pMode, 441);
    struct SCase
    {
        int32_t Formation;
        int32_t Width;
    };
    // Each case differs from the one before it, as an unchanged formation keeps its rows. From 2
    // to 1 the width stays 441 and the rows are still built anew.
    const SCase aCases[] = {{5, 220}, {2, 441}, {1, 441}, {6, 220}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Formation);
        const std::vector<CoreView*> before = children(pList);
        // Kept alive, so that a new row cannot take an old one's address.
        const std::vector<KitRef<CoreView>> kept(before.begin(), before.end());
        pList->OnSetFormation(c.Formation);
        Settle();
        ASSERT_EQ(children(pList).size(), 4u);
        EXPECT_NE(children(pList)[0], before[0]) << "built anew";
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(pList->items[i]->Bounds.Point2.X - pList->items[i]->Bounds.Point1.X, c.Width);
    }
    // Two a line under formation 6, the first on the right.
    EXPECT_EQ(pList->items[0]->Bounds.Point1.Y, pList->items[1]->Bounds.Point1.Y);
    EXPECT_GT(pList->items[0]->Bounds.Point1.X, pList->items[1]->Bounds.Point1.X);

    // The same formation again keeps the rows.
    const std::vector<CoreView*> before = children(pList);
    pList->OnSetFormation(6);
    Settle();
    EXPECT_EQ(children(pList), before);
}

TEST_F(ComponentsRadioButtonListTest, ADisabledListDisablesEveryRowAndATouchShowsTheReason)
{
    auto* pMode = EwGetAutoObject(ParametersSLM_TIMER_MODE);
    Receive(pMode, le32(0));
    auto* pList = AddWidget<ComponentsRadioButtonListParameter>(EwNewRect(X0, Y0, X0 + 440, Y0 + 290));
    // Set before the parameter is bound, which addList leaves no room for; the list is therefore
    // made by hand here. While condition 134 holds, the list is disabled.
    pList->GlobalState0 = 134;
    pList->OnSetAppearance(EwGetAutoObject(ConfigsRadioButtonConfig));
    pList->OnSetParameter(pMode);
    Settle();
    ReceiveGlobalState(0, kMeasurementRuns);
    ASSERT_EQ(children(pList).size(), 4u);
    for (CoreView* pRow : children(pList))
        EXPECT_FALSE(pRow->HasState(KitViewStateEnabled));
    // The checked row keeps its mark while disabled.
    EXPECT_EQ(marks(pList), (std::vector<int32_t>{1, 0, 0, 0}));
    Sent();
    ClearTooltips();
    // Row 1 is unchecked, so in an enabled list this tap would publish 1; here it must bring up
    // the reason alone.
    const KitPoint at = textOf(pList, 1);
    Tap(at, 60);
    RunFor(100);
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Ongoing measurement"), at}}));
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_EQ(pMode->ID, 0);

    ReceiveGlobalState(0, 0);
    for (CoreView* pRow : children(pList))
        EXPECT_TRUE(pRow->HasState(KitViewStateEnabled));
}

TEST_F(ComponentsRadioButtonListTest, MoreThanTenValidValuesShowTheFirstTenAndTheListGoesOn)
{
    KitRef<CChoices> choices = KitNew<CChoices>();
    choices->keepFirst(3);
    auto* pList = addList(choices);
    ASSERT_EQ(children(pList).size(), 3u);
    choices->keepFirst(11);
    Settle();
    // Eleven values are valid but id 10 gets no row: the rows stop at ten, and the values beyond
    // are left out.
    EXPECT_EQ(ids(pList), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(children(pList).size(), 10u);
    // The looks and a global-state change run over the rows shown.
    Render();
    ReceiveGlobalState(0, kMeasurementRuns);
    choices->keepFirst(12);
    Settle();
    EXPECT_EQ(children(pList).size(), 10u);
    choices->keepFirst(3);
    Settle();
    EXPECT_EQ(ids(pList), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(children(pList).size(), 3u);
}

TEST_F(ComponentsRadioButtonListTest, ARowWithoutAnEnumerationKeepsItsPlaceholder)
{
    auto* pRow = AddWidget<ComponentsRadioButtonListItem>(EwNewRect(X0, Y0, X0 + 340, Y0 + 40));
    // This parameter is no enumeration, so there is no text to look up for id 3 and the row keeps
    // the caption it was created with.
    pRow->OnSetParameter(EwGetAutoObject(ParametersSYSTEM_SHUT_DOWN_REQUEST));
    pRow->OnSetEnumID(3);
    Settle();
    EXPECT_EQ(pRow->Caption.FormatString, KitString("Test\u00A0^Item"));
    EXPECT_FALSE(pRow->Checked);
    // The 24 pixel mark is centred in the 40 pixel row, (40 - 24) / 2 = 8, and the caption starts
    // 10 pixels after it.
    EXPECT_EQ(pRow->Face.Bounds, EwNewRect(0, 8, 24, 32));
    EXPECT_EQ(pRow->Caption.Bounds, EwNewRect(34, 0, 340, 40));
}

TEST_F(ComponentsRadioButtonListTest, Gallery)
{
    // Images are compared inside the list's rectangle alone, so differences elsewhere on the
    // screen do not count.
    constexpr KitRect kArea{{X0, Y0}, {X0 + 440, Y0 + 290}};
    // On the screen's background, as a popup shows the list.
    KitRef<ViewsRectangle> screen = KitNew<ViewsRectangle>();
    screen->OnSetBounds(EwNewRect(0, 0, WIDTH, HEIGHT));
    screen->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Container()->Add(screen, 0);
    auto* pMode = EwGetAutoObject(ParametersSLM_TIMER_MODE);
    Receive(pMode, le32(1));
    auto* pList = addList(pMode);
    const KitPngImage column = Gallery("RadioButtonListParameter-formation1");
    pList->OnSetFormation(5);
    Settle();
    EXPECT_TRUE(Differs(column, Gallery("RadioButtonListParameter-formation5"), kArea));
    pList->OnSetEnabled(false);
    Settle();
    EXPECT_TRUE(Differs(column, Gallery("RadioButtonListParameter-disabled"), kArea));
}
}  // namespace
}  // namespace components_radio_button_list_test
