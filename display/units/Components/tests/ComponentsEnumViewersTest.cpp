// Choice grids, drop-down rows, value viewers and enumeration buttons on the
// test clock, through the root: what a choice writes and publishes, which
// values a grid offers, the texts, icons and badges shown, and their layout.
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsEnumListItem.h"
#include "Components/ComponentsEnumSelectedItem.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsTreeNode.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace components_enum_viewers_test
{
namespace
{
using namespace displaytest;

// An enumeration of iCount members 0..iCount-1, "Item n" (short "In"); one
// of them may be disabled, one hidden.
class CTestEnum : public ParameterTypeEnum
{
    KIT_CLASS(CTestEnum, ParameterTypeEnum, "Test::Enum")
public:
    // The count and the two exceptions are stored before LookupValid is cleared and the elements
    // are counted, so the count is taken from the new set-up and not from an earlier one. The
    // default -1 equals no member id, so without further arguments no member is disabled or
    // hidden.
    void setUp(int32_t iCount, int32_t iDisabled = -1, int32_t iHidden = -1)
    {
        NoOfEntries = iCount;
        m_iDisabled = iDisabled;
        m_iHidden = iHidden;
        LookupValid = false;
        GetNoOfValidElements();
    }
    // German: "Punkt n".
    KitString GetTextByEnum(int32_t iId) override
    {
        // Composed anew on each call from the current language, with nothing kept, so a caller
        // that asks again after KitSetLanguage(1) gets "Punkt 4" where it had "Item 4".
        return KitString(KitGetLanguage() == 1 ? "Punkt " : "Item ") + EwNewStringInt(iId, 1, 10);
    }
    KitString GetTextShortByEnum(int32_t iId) override { return KitString("I") + EwNewStringInt(iId, 1, 10); }
    KitString GetTypeByEnum(int32_t /*iId*/) override { return KitString("MEMBER"); }
    int32_t GetNumbersOfValidEntry() override { return GetNoOfValidElements(); }
    bool GetHideByEnum(int32_t iId) override { return iId == m_iHidden; }
    bool GetDisableByEnum(int32_t iId) override { return iId == m_iDisabled; }
    KitString GetEnumName(int32_t iId) override { return GetTextByEnum(iId); }
    // Index and id are the same number here. Outside the range the answer is -1: with 13 entries,
    // index 12 gives 12 and index 13 gives -1.
    int32_t GetIDByIndex(int32_t iIndex) override { return iIndex >= 0 && iIndex < NoOfEntries ? iIndex : -1; }

private:
    int32_t m_iDisabled = -1;
    int32_t m_iHidden = -1;
};

// The value a popup keeps for its grid.
class COutletOwner : public KitObject
{
    KIT_CLASS(COutletOwner, KitObject, "Test::OutletOwner")
public:
    int32_t OnGetValue() { return Value; }
    // Setting the value already held returns early and notifies nobody. Otherwise the value is
    // stored before the notification, so an observer that reads back through the reference gets
    // the new one.
    void OnSetValue(int32_t iValue)
    {
        if (iValue == Value)
            return;
        Value = iValue;
        EwNotifyRefObservers(ref());
    }
    // Each call builds a fresh reference from the same object, getter and setter. The grid is
    // handed one of these, and OnSetValue notifies through another built the same way, so both
    // must keep naming the same accessors.
    KitPropRef<int32_t> ref()
    {
        return KitPropRef<int32_t>(this, &COutletOwner::OnGetValue, &COutletOwner::OnSetValue);
    }
    // -1 is no member of the enumerations used here, so it stands for "nothing chosen yet". A test
    // that finds it unchanged knows that no choice was written.
    int32_t Value = -1;
};

// A unit set built on unit 6. The decimals expected of values shown with it come from that unit,
// and the float viewer test first asserts that unit 6 has two.
class CTwoDecimals final : public TUnitsUnitSet<6>
{
    KIT_CLASS(CTwoDecimals, ParameterTypeUnitSet, "Test::TwoDecimals")
};

// The helpers below read the widgets back in the form the expectations use: views as ids, plain
// texts as escaped labels, sent messages without the requests.
class ComponentsEnumViewersTest : public WidgetBench
{
protected:
    // The tests count on Sent() handing over what was sent since the previous call. That is why a
    // bare Sent() serves to drop the traffic of a set-up, and why a second published() lists just
    // the later message.
    std::vector<SSent> published() { return WithoutRequests(Sent()); }
    // Walks the views of the grid's outline in their order, starting from null. A view of another
    // class is kept as a null entry instead of being skipped, so it still counts in the result.
    static std::vector<ComponentsEnumSelectedItem*> items(ComponentsEnumGrid* pGrid)
    {
        std::vector<ComponentsEnumSelectedItem*> found;
        for (CoreView* p = pGrid->Outline.FindNextView(nullptr, 0); p; p = pGrid->Outline.FindNextView(p, 0))
            found.push_back(EwCastObject<ComponentsEnumSelectedItem>(p));
        return found;
    }
    // Turns the null entries of items() into -1, so a foreign view among the buttons makes the
    // comparison with the expected ids fail instead of crashing the test.
    static std::vector<int32_t> ids(ComponentsEnumGrid* pGrid)
    {
        std::vector<int32_t> found;
        for (auto* pItem : items(pGrid))
            found.push_back(pItem ? pItem->EnumID : -1);
        return found;
    }
    // Expected texts pass through the same escaping as the button labels, so a character that is
    // special in a label does not make a correct text compare as different.
    static KitString shown(const KitString& text) { return ComponentsPushButton::EscapeText(text); }
    // The digits after the decimal point of a value text.
    static int32_t decimalsOf(const KitString& text)
    {
        // Counts the digits that directly follow the first point and stops at the first other
        // character. For "94.27 dB" the point is at 2 and the scan ends at 5, so the result is 5 -
        // 2 - 1 = 2. A text without a point gives 0.
        const std::u16string s(text.View());
        const size_t dot = s.find(u'.');
        if (dot == std::u16string::npos)
            return 0;
        size_t end = dot + 1;
        while (end < s.size() && s[end] >= u'0' && s[end] <= u'9')
            ++end;
        return static_cast<int32_t>(end - dot - 1);
    }
};

TEST_F(ComponentsEnumViewersTest, AGridOffersItsRangeInMemberOrderAndWritesTheChoiceIntoTheOutletOnly)
{
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    auto* pOutlet = KitNew<COutletOwner>();
    pOutlet->Value = 7;
    auto* pGrid = AddWidget<ComponentsEnumGrid>(EwNewRect(10, 100, 470, 311));
    // Range and outlet are in place before the enumeration is attached, so the first build already
    // has the limits 5 and 10 and the value 7 to mark.
    pGrid->FirstEnumID = 5;
    pGrid->LastEnumID = 10;
    pGrid->OnSetOutletValue(pOutlet->ref());
    pGrid->OnSetParameter(pEnum);
    Settle();
    // Drops whatever was sent while the grid was built, so the check after the tap sees the effect
    // of the tap alone.
    Sent();
    ASSERT_EQ(ids(pGrid), (std::vector<int32_t>{5, 6, 7, 8, 9, 10}));
    for (auto* pItem : items(pGrid))
    {
        EXPECT_EQ(pItem->Bounds.Point2.X - pItem->Bounds.Point1.X, 82);
        EXPECT_EQ(pItem->Bounds.Point2.Y - pItem->Bounds.Point1.Y, 40);
        EXPECT_EQ(pItem->Selected, pItem->EnumID == 7) << pItem->EnumID;
    }
    auto* pStyle = EwGetAutoObject(ConfigsEnumSelectedItemConfig);
    // Index 2 is id 7, the value held by the outlet, and so carries the pressed tint. Index 0 is
    // id 5 and shows the default one.
    EXPECT_EQ(items(pGrid)[2]->Face.Color, pStyle->FaceTintPressed);
    EXPECT_EQ(items(pGrid)[0]->Face.Color, pStyle->OnGetFaceTintDefault());
    EXPECT_EQ(items(pGrid)[0]->Label, shown(KitString("Item 5")));

    // The fourth: 8.
    ComponentsEnumSelectedItem* pFourth = items(pGrid)[3];
    // Item bounds are relative to the grid, while a tap is given in the coordinates the grid was
    // placed with. The grid's corner (10, 100) is therefore added to the centre of the item.
    const KitRect r = pFourth->Bounds;
    Tap(KitPoint{10 + (r.Point1.X + r.Point2.X) / 2, 100 + (r.Point1.Y + r.Point2.Y) / 2}, 80);
    Settle();
    EXPECT_EQ(pOutlet->Value, 8);
    // The enumeration is just the source of the choices here. Its own ID stays at 0, and since no
    // parameter value changes, nothing is published.
    EXPECT_EQ(pEnum->ID, 0);
    EXPECT_TRUE(published().empty());
    // The pointer was taken before the tap and is read again here, so this also relies on a choice
    // restyling the existing buttons rather than building new ones.
    EXPECT_TRUE(pFourth->Selected);
    EXPECT_FALSE(items(pGrid)[2]->Selected);
    EXPECT_EQ(pFourth->Face.Color, pStyle->FaceTintPressed);
}

TEST_F(ComponentsEnumViewersTest, AGridLeftAtLastId99OffersNothingFirstAndEverythingFromTheFirstIdNext)
{
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    auto* pGrid = AddWidget<ComponentsEnumGrid>(EwNewRect(10, 100, 470, 311));
    // LastEnumID is deliberately left unset here, unlike in the test before, because its starting
    // value is the case under test.
    pGrid->FirstEnumID = 5;
    pGrid->OnSetParameter(pEnum);
    Settle();
    EXPECT_TRUE(ids(pGrid).empty());
    // The first pass offers no button but brings the last id down to the highest member, 13 - 1 =
    // 12. The next update then finds a usable range.
    EXPECT_EQ(pGrid->LastEnumID, 12);

    // No value changes here. The notification alone makes the grid build again, now with the range
    // 5 to 12, which gives eight buttons.
    pEnum->notifyThis();
    Settle();
    EXPECT_EQ(ids(pGrid), (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ComponentsEnumViewersTest, AGridOverNoValidEntriesOrAnObjectThatIsNoEnumerationShowsNothing)
{
    auto* pEmpty = KitNew<CTestEnum>();
    pEmpty->setUp(0);
    auto* pGrid = AddWidget<ComponentsEnumGrid>(EwNewRect(10, 100, 470, 311));
    pGrid->FirstEnumID = 0;
    pGrid->LastEnumID = 4;
    pGrid->OnSetParameter(pEmpty);
    Settle();
    EXPECT_TRUE(ids(pGrid).empty());
    // No entries bring the last id below the first.
    EXPECT_EQ(pGrid->LastEnumID, -1);
    // The empty enumeration has left the last id at -1, and the range would stay empty for the
    // next one as well. Setting it back to 4 gives ids 0 to 4, the five buttons counted below.
    pGrid->LastEnumID = 4;

    // A full grid, then a float: the buttons go.
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    pGrid->OnSetParameter(pEnum);
    Settle();
    EXPECT_EQ(ids(pGrid).size(), 5u);
    pGrid->OnSetParameter(KitNew<ParameterTypeFloat>());
    Settle();
    EXPECT_TRUE(ids(pGrid).empty());
}

TEST_F(ComponentsEnumViewersTest, AListItemShowsItsIdWithoutParameterAndTheTextAndDisabledStateWithOne)
{
    auto* pItem = AddWidget<ComponentsEnumListItem>(EwNewRect(0, 100, 300, 148));
    // With no enumeration to ask for a text, the row falls back to the id in digits and stays
    // enabled.
    pItem->OnSetEnumID(3);
    Settle();
    EXPECT_EQ(pItem->Label, KitString("3"));
    EXPECT_TRUE(pItem->HasState(KitViewStateEnabled));

    auto* pEnum = KitNew<CTestEnum>();
    // Member 3, the very id of the row, is the disabled one, so text and state both come from the
    // enumeration once it is attached.
    pEnum->setUp(13, 3);
    pItem->OnSetParameter(pEnum);
    pItem->UpdateItem();
    Settle();
    EXPECT_EQ(pItem->Label, shown(KitString("Item 3")));
    EXPECT_FALSE(pItem->HasState(KitViewStateEnabled));
    // The text from x 20 over the row.
    EXPECT_EQ(pItem->Caption.Bounds, EwNewRect(20, 0, 300, 48));
    // A tap on the disabled row sets nothing.
    Tap(KitPoint{150, 124}, 80);
    Settle();
    // 0 is the value the enumeration started with. Had the tap been taken, it would be 3, the id
    // of the row.
    EXPECT_EQ(pEnum->ID, 0);
}

TEST_F(ComponentsEnumViewersTest, ActivatingARowSetsAndPublishesItsValueWhileBuildingItsTextPublishesNothing)
{
    EnumsE_OFF_ON* pOnOff = EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED);
    // The value arrives as four little-endian bytes, like a message from outside. Starting from 0
    // makes the later choice of 1 a real change that has to be published.
    Receive(pOnOff, le32(0));
    auto* pEnumRow = AddWidget<ComponentsEnumListItem>(EwNewRect(0, 100, 300, 148));
    pEnumRow->OnSetParameter(pOnOff);
    pEnumRow->OnSetEnumID(1);

    UnitsE_UNITSET_SPL* pUnits = EwGetAutoObject(ParametersUNITS_LEVEL_SLM);
    Receive(pUnits, le32(0));
    auto* pUnitRow = AddWidget<ComponentsUnitListItem>(EwNewRect(0, 200, 300, 248));
    pUnitRow->OnSetParameter(pUnits);
    // Item numbers count from 0, so 1 is the second unit of the set. Its text is compared below
    // with that of unit 7.
    pUnitRow->OnSetItemNo(1);
    Settle();
    // Attaching parameters and composing the row texts must not send a value. This is checked
    // before any tap, while both parameters still hold the received 0.
    EXPECT_TRUE(published().empty());
    EXPECT_EQ(pUnits->ID, 0);
    // The unit set's text of its second unit, spaces unbreakable.
    std::u16string unit(EwGetAutoObject(UnitsUnits)->GetTextByUnit(7).View());
    // The unit's own text has ordinary spaces, while the row shows no-break spaces. They are
    // replaced in the expected text before it is escaped and compared.
    for (char16_t& c : unit)
        if (c == u' ')
            c = u'\u00A0';
    EXPECT_EQ(pUnitRow->Label, shown(KitString(std::u16string_view(unit))));

    Tap(KitPoint{150, 124}, 80);
    // Exactly one message is expected: the id of the parameter with the value 1 as four bytes.
    // Reading it also empties the list for the next check.
    EXPECT_EQ(published(), (std::vector<SSent>{{static_cast<uint32_t>(pOnOff->Pid), le32(1)}}));
    // Moves the test clock on, so the tap on the other row comes well after the first one.
    m_Kit.Advance(1000);
    Tap(KitPoint{150, 224}, 80);
    EXPECT_EQ(published(), (std::vector<SSent>{{static_cast<uint32_t>(pUnits->Pid), le32(1)}}));
    EXPECT_EQ(pUnits->ID, 1);
}

TEST_F(ComponentsEnumViewersTest, AnIdThatIsNoMemberShowsNothingAndCannotBeChosen)
{
    EnumsE_OFF_ON* pOnOff = EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED);
    Receive(pOnOff, le32(0));
    auto* pRow = AddWidget<ComponentsEnumListItem>(EwNewRect(0, 100, 300, 148));
    pRow->OnSetParameter(pOnOff);
    // The off/on enumeration has no member 7. The row, which would write to the parameter, and the
    // choice button below, which would write to the outlet, are given the same id so that both
    // paths are covered.
    pRow->OnSetEnumID(7);
    auto* pOutlet = KitNew<COutletOwner>();
    auto* pChoice = AddWidget<ComponentsEnumSelectedItem>(EwNewRect(0, 200, 82, 240));
    pChoice->OnSetParameter(pOnOff);
    pChoice->OnSetOutlet(pOutlet->ref());
    pChoice->OnSetEnumID(7);
    Settle();
    Sent();
    EXPECT_TRUE(pRow->Label.IsEmpty());
    EXPECT_TRUE(pChoice->Label.IsEmpty());
    EXPECT_FALSE(pRow->HasState(KitViewStateEnabled));
    EXPECT_FALSE(pChoice->HasState(KitViewStateEnabled));

    Tap(KitPoint{150, 124}, 80);
    m_Kit.Advance(1000);
    Tap(KitPoint{40, 220}, 80);
    Settle();
    EXPECT_TRUE(published().empty());
    EXPECT_EQ(pOnOff->ID, 0);
    // The outlet still has its starting value -1. A choice that slipped through would have left 7
    // here.
    EXPECT_EQ(pOutlet->Value, -1);
}

TEST_F(ComponentsEnumViewersTest, AUnitScaleRowAppendsTheUnitOfItsSecondParameter)
{
    auto* pRow = AddWidget<ComponentsUnitScaleListItem>(EwNewRect(0, 100, 300, 148));
    auto* pLevel = KitNew<ParameterTypeFloat>();
    pLevel->OnSetParamUnit(KitNew<CTwoDecimals>());
    pRow->OnSetParameter1(pLevel);
    pRow->OnSetLabel(KitString("k"));
    // The unit follows the label directly, with no space added in between. The expected unit text
    // is taken from the float parameter itself, so the test does not depend on which unit that is.
    EXPECT_EQ(pRow->Label, KitString("k") + pLevel->getUnitAsString());
}

TEST_F(ComponentsEnumViewersTest, AnEnumViewerShowsTheValueTextAndHidesTheSubscriptOnRequest)
{
    // A level type whose text holds a subscript.
    auto* pLevel = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    // Searches the first 200 ids for a text with a back quote, which marks the start of the
    // subscript. The position must be greater than 0, so that something is left to show once the
    // subscript is cut off.
    int32_t iWithSubscript = -1;
    for (int32_t i = 0; i < 200 && iWithSubscript < 0; ++i)
        if (pLevel->GetTextByEnum(i).FindChar(u'`') > 0)
            iWithSubscript = i;
    ASSERT_GE(iWithSubscript, 0);
    const KitString full = pLevel->GetTextByEnum(iWithSubscript);
    // Keeps what stands before the back quote. A text "AB`CD", with the mark at position 2, would
    // give "AB".
    const KitString front = full.Left(full.FindChar(u'`'));
    pLevel->SetIDPure(iWithSubscript);

    auto* pViewer = AddWidget<ComponentsGenericEnumViewer>(EwNewRect(0, 100, 180, 160));
    pViewer->OnSetParameter(pLevel);
    Settle();
    EXPECT_EQ(pViewer->Label, shown(full));
    // The label is compared right after the setter, without Settle(), so the setter itself has to
    // rebuild the text.
    pViewer->OnSetHideTheSubscription(true);
    EXPECT_EQ(pViewer->Label, shown(front));
    // It stays hidden when the value comes again.
    pLevel->notifyThis();
    Settle();
    EXPECT_EQ(pViewer->Label, shown(front));
    pViewer->OnSetHideTheSubscription(false);
    EXPECT_EQ(pViewer->Label, shown(full));

    // ShowShortText is a plain field, and writing it rebuilds nothing. The notification that
    // follows makes the viewer read the text again.
    pViewer->ShowShortText = true;
    pLevel->notifyThis();
    Settle();
    EXPECT_EQ(pViewer->Label, shown(pLevel->GetTextShortByEnum(iWithSubscript)));
}

TEST_F(ComponentsEnumViewersTest, AFloatViewerTakesItsDecimalsOrTheUnitsAndAnyValueGivesAText)
{
    auto* pValue = KitNew<StructsS_MEAS_VAL>();
    pValue->OnSetParamUnit(KitNew<CTwoDecimals>());
    // A precondition of the test: the fallback checked further down can be told from the explicit
    // setting of 1 only if the unit gives a different number.
    ASSERT_EQ(EwGetAutoObject(UnitsUnits)->GetDecimalsByUnit(6), 2);
    pValue->Value = 94.27f;
    auto* pViewer = AddWidget<ComponentsGenericFloatParameterViewer>(EwNewRect(0, 100, 180, 160));
    pViewer->Decimals = 1;
    pViewer->OnSetParameter(pValue);
    Settle();
    EXPECT_EQ(decimalsOf(pViewer->Label), 1) << std::string(pViewer->Label.ToUtf8());
    // A negative count hands the choice to the unit of the value, here two decimals. The field is
    // plain, so UpdateLabel() has to be called for the label to follow.
    pViewer->Decimals = -1;
    pViewer->UpdateLabel();
    EXPECT_EQ(decimalsOf(pViewer->Label), 2) << std::string(pViewer->Label.ToUtf8());

    // A float parameter: its own text; NaN the not-defined one, infinities
    // some text.
    auto* pFloat = KitNew<ParameterTypeFloat>();
    pFloat->OnSetParamUnit(KitNew<CTwoDecimals>());
    pViewer->OnSetParameter(pFloat);
    UtilsMeasValueHelper* pHelper = EwGetAutoObject(UtilsValueHelper);
    // The ordinary 12.5 runs through the same comparison as the special values. The expected text
    // comes from the helper, so the viewer may add nothing to it but the escaping.
    for (const float f : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), 12.5f})
    {
        pFloat->Value = f;
        pViewer->UpdateLabel();
        EXPECT_EQ(pViewer->Label, shown(pHelper->GetValueFromFloatParameter(pFloat, false))) << f;
        EXPECT_FALSE(pViewer->Label.IsEmpty()) << f;
    }
    pFloat->Value = std::numeric_limits<float>::quiet_NaN();
    pViewer->UpdateLabel();
    // Searching backwards from position 0 can match at the very start only, so a result of 0 means
    // that the text begins with two dashes.
    EXPECT_EQ(std::string(pViewer->Label.ToUtf8()).rfind("--", 0), 0u) << std::string(pViewer->Label.ToUtf8());

    // The value ends 10 px before the right edge.
    Settle();
    // The viewer is 180 px wide and bounds are relative to it: 180 - 10 = 170.
    EXPECT_EQ(pViewer->Caption.Bounds.Point2.X, 170);
}

TEST_F(ComponentsEnumViewersTest, ALevelTypeViewerWithoutScaleShowsErrVal)
{
    auto* pFloat = KitNew<ParameterTypeFloat>();
    pFloat->Value = 50.0f;
    auto* pViewer = AddWidget<ComponentsGenericFloatParameterViewer>(EwNewRect(0, 100, 180, 160));
    pViewer->OnSetParameter(pFloat);
    // The value 50 is an ordinary number that a viewer with a single parameter would show as text.
    // It is the level type as second parameter that leads to the error text.
    pViewer->OnSetParameter2(KitNew<EnumsE_SLM_LEVEL_TYPE>());
    Settle();
    EXPECT_EQ(pViewer->Label, KitString("ErrVal"));
}

TEST_F(ComponentsEnumViewersTest, ATitledFloatViewerStartsTheValueAt35WithATitleAnd10Without)
{
    auto* pViewer = AddWidget<ComponentsGenericFloatParameterViewerWithTitle>(EwNewRect(0, 100, 180, 160));
    Settle();
    EXPECT_EQ(pViewer->Caption.Bounds.Point1.X, 10);
    EXPECT_EQ(pViewer->Caption.Bounds.Point2.X, 170);
    pViewer->OnSetTitleText(KitString("L1"));
    Settle();
    // The title takes x 10 to 35, and the value starts exactly where it ends. The right edge of
    // the value stays bound to the width of the viewer.
    EXPECT_EQ(pViewer->Caption.Bounds.Point1.X, 35);
    EXPECT_EQ(pViewer->Title.Bounds.Point1.X, 10);
    EXPECT_EQ(pViewer->Title.Bounds.Point2.X, 35);
    EXPECT_EQ(pViewer->IconImage.Bounds, pViewer->Title.Bounds);
    // An empty title gives its space back, so the value returns to x 10 and the layout does not
    // depend on earlier titles.
    pViewer->OnSetTitleText(KitString());
    Settle();
    EXPECT_EQ(pViewer->Caption.Bounds.Point1.X, 10);
}

TEST_F(ComponentsEnumViewersTest, AnIconViewShowsTheValueAsItsFrame)
{
    auto* pView = AddWidget<ComponentsEnumIconView>(EwNewRect(10, 100, 60, 150));
    pView->OnSetIconBitmap(KitLoadBitmap(ResourcesSymbolIconsMedium));
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    pEnum->SetIDPure(4);
    pView->OnSetParameter(pEnum);
    Settle();
    EXPECT_EQ(pView->Image.FrameNumber, 4);
    // Detaching the parameter must bring the view back to frame 0, not leave the frame of the last
    // value standing.
    pView->OnSetParameter(nullptr);
    Settle();
    EXPECT_EQ(pView->Image.FrameNumber, 0);
}

TEST_F(ComponentsEnumViewersTest, Gallery)
{
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    auto* pOutlet = KitNew<COutletOwner>();
    pOutlet->Value = 2;
    auto* pGrid = AddWidget<ComponentsEnumGrid>(EwNewRect(10, 100, 470, 311));
    pGrid->FirstEnumID = 0;
    pGrid->LastEnumID = 4;
    pGrid->OnSetOutletValue(pOutlet->ref());
    pGrid->OnSetParameter(pEnum);
    Settle();
    Gallery("EnumGrid-choice");
    // The viewers that follow are placed over the same area, so the grid has to go before the
    // second picture is taken.
    Container()->Remove(pGrid);

    auto* pLevel = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    auto* pEnumViewer = AddWidget<ComponentsGenericEnumViewer>(EwNewRect(10, 100, 190, 160));
    pEnumViewer->OnSetParameter(pLevel);
    auto* pValue = KitNew<StructsS_MEAS_VAL>();
    pValue->OnSetParamUnit(KitNew<CTwoDecimals>());
    pValue->Value = 94.27f;
    auto* pFloatViewer = AddWidget<ComponentsGenericFloatParameterViewerWithTitle>(EwNewRect(10, 200, 190, 260));
    pFloatViewer->OnSetTitleText(KitString("L1"));
    pFloatViewer->OnSetParameter(pValue);
    auto* pRow = AddWidget<ComponentsEnumListItem>(EwNewRect(10, 300, 310, 348));
    pRow->OnSetParameter(pEnum);
    pRow->OnSetEnumID(6);
    Settle();
    Gallery("EnumViewers-viewers");
}
// Enumeration buttons.

TEST_F(ComponentsEnumViewersTest, AnEnumButtonSwitchesToTheShortTextOnlyWhenTheLongOneIsWiderThanTheLabel)
{
    const KitString longText("Item 12");
    // Measured in ResFontH4, which must be the font the caption has when no style is set. If that
    // font changes, the widths below no longer sit on the edge between long and short text.
    const int32_t iAdvance = TextAdvance(ResFontH4, longText);
    struct SCase
    {
        int32_t iWidth;
        const char* Shown;
    };
    // One pixel less than the text needs gives the short form, while an exact fit still counts as
    // fitting. The last two widths show that more room changes nothing.
    for (const SCase& c : {SCase{iAdvance - 1, "I12"}, SCase{iAdvance, "Item 12"}, SCase{iAdvance + 1, "Item 12"},
                           SCase{iAdvance + 40, "Item 12"}})
    {
        SCOPED_TRACE(c.iWidth);
        auto* pButton = AddWidget<ComponentsEnumButton>(EwNewRect(10, 100, 10 + c.iWidth, 160));
        // Without a style the caption keeps its own font.
        pButton->OnSetAppearance(nullptr);
        Settle();
        auto* pEnum = KitNew<CTestEnum>();
        pEnum->setUp(13);
        pEnum->SetIDPure(12);
        pButton->OnSetParameter(pEnum);
        Settle();
        EXPECT_EQ(pButton->Label, shown(KitString(c.Shown)));
        Container()->Remove(pButton);
    }

    // Not an enumeration: no caption.
    auto* pButton = AddWidget<ComponentsEnumButton>(EwNewRect(10, 100, 190, 160));
    pButton->OnSetParameter(KitNew<ParameterTypeFloat>());
    Settle();
    EXPECT_TRUE(pButton->Label.IsEmpty());
}

TEST_F(ComponentsEnumViewersTest, AnEnumButtonShowsTheIconFrameOfEveryValueInItsMask)
{
    auto* pButton = AddWidget<ComponentsEnumButton>(EwNewRect(10, 100, 190, 160));
    pButton->OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsMedium));
    // Bit n of the mask stands for value n. 5 is binary 101, so values 0 and 2 have an icon and
    // value 1 has none.
    pButton->IconMask = 5;
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(40);
    pButton->OnSetParameter(pEnum);
    // A value of 32 or more, or a negative one, never reads the mask.
    pButton->IconMask = 0xFFFFFFFF;
    for (const int32_t iValue : {-1, 32, 39})
    {
        pEnum->SetIDPure(iValue);
        // Follows each SetIDPure() so that the button reads the new value and decides again about
        // its icon.
        pEnum->notifyThis();
        Settle();
        EXPECT_FALSE(pButton->IconImage.Bitmap) << iValue;
    }
    pButton->IconMask = 5;
    for (const int32_t iValue : {0, 1, 2})
    {
        pEnum->SetIDPure(iValue);
        pEnum->notifyThis();
        Settle();
        if (iValue == 1)
            EXPECT_FALSE(pButton->IconImage.Bitmap);
        else
        {
            EXPECT_EQ(pButton->IconImage.Bitmap.get(), pButton->Icon.get()) << iValue;
            EXPECT_EQ(pButton->IconImage.FrameNumber, iValue);
        }
    }
}

TEST_F(ComponentsEnumViewersTest, ASubtitleTakesTheLowerPartAndClearingItCentresTheCaptionAgain)
{
    auto* pButton = AddWidget<ComponentsEnumButton>(EwNewRect(10, 100, 190, 160));
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    auto* pSub = KitNew<CTestEnum>();
    pSub->setUp(13);
    pSub->SetIDPure(4);
    pButton->OnSetParameter(pEnum);
    pButton->OnSetParameter1(pSub);
    Settle();
    EXPECT_EQ(pButton->Subtitle, shown(KitString("Item 4")));
    // The button is 180 by 60 and is split at y 33. The caption sits at the bottom of the upper
    // part and the subtitle at the top of the lower 27 px, so the two texts meet at the split.
    EXPECT_EQ(pButton->Caption.Bounds, EwNewRect(0, 0, 180, 33));
    EXPECT_EQ(pButton->SubtitleView.Bounds, EwNewRect(0, 33, 180, 60));
    EXPECT_EQ(pButton->Caption.Alignment, KitTextAlignHorzCenter | KitTextAlignBottom);
    EXPECT_EQ(pButton->SubtitleView.Alignment, KitTextAlignHorzCenter | KitTextAlignTop);
    EXPECT_EQ(pButton->SubtitleView.Color, pButton->Caption.Color);

    // The second parameter stays attached. The empty subtitle alone is enough to give the caption
    // the full height and its vertical centring back.
    pButton->OnSetSubtitle(KitString());
    Settle();
    EXPECT_EQ(pButton->Caption.Bounds, EwNewRect(0, 0, 180, 60));
    EXPECT_EQ(pButton->Caption.Alignment, KitTextAlignHorzCenter | KitTextAlignVertCenter);
}

TEST_F(ComponentsEnumViewersTest, TheBadgesShowBothHalvesOfTheCountsSideBySide)
{
    auto* pButton = AddWidget<ComponentsEnumButtonPosIndicators>(EwNewRect(10, 100, 190, 160));
    auto* pCounts = KitNew<ParameterTypeUint32>();
    pButton->OnSetParameter2(pCounts);
    struct SCase
    {
        uint32_t u32Value;
        bool bFirst;
        const char* First;
        bool bSecond;
        const char* Second;
        // The second badge stands left of the first, at 180 - 52 = 128, while the first is shown.
        // When the first is hidden it moves into the corner, at 180 - 26 = 154.
        int32_t iSecondLeft;
    };
    // One 32-bit value carries two counts, the first in the low 16 bits and the second in the high
    // 16. (2 << 16) | 3 shows 3 and 2, and all bits set shows 65535 twice. A count of 0 hides its
    // badge, though its text is still kept as "0".
    const SCase aCases[] = {
        {(2u << 16) | 3u, true, "3", true, "2", 180 - 52},
        {2u << 16, false, "0", true, "2", 180 - 26},
        {0xFFFFFFFFu, true, "65535", true, "65535", 180 - 52},
        {0, false, "0", false, "0", 180 - 26},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32Value);
        pCounts->OnSetValue(c.u32Value);
        Settle();
        EXPECT_EQ(pButton->Badge.Visible, c.bFirst);
        EXPECT_EQ(pButton->SubtitleView.HasState(KitViewStateVisible), c.bFirst);
        EXPECT_EQ(pButton->SubtitleView.FormatString, KitString(c.First));
        // The first badge keeps its place in the corner even while it is hidden. Only the second
        // one moves.
        EXPECT_EQ(pButton->Badge.Bounds, EwNewRect(180 - 26, 0, 180, 26));
        EXPECT_EQ(pButton->SubtitleView.Bounds, pButton->Badge.Bounds);
        EXPECT_EQ(pButton->DisabledBadge.Visible, c.bSecond);
        EXPECT_EQ(pButton->DisabledCount.FormatString, KitString(c.Second));
        EXPECT_EQ(pButton->DisabledBadge.Bounds, EwNewRect(c.iSecondLeft, 0, c.iSecondLeft + 26, 26));
        EXPECT_EQ(pButton->DisabledCount.Bounds, pButton->DisabledBadge.Bounds);
    }
    // The frame leaves the corner to the badges.
    EXPECT_EQ(pButton->Face.Bounds, EwNewRect(0, 10, 170, 60));
    EXPECT_EQ(pButton->Caption.Bounds, pButton->Face.Bounds);
}

TEST_F(ComponentsEnumViewersTest, AValueTheEnumerationHidesKeepsTheStaticButtonInvisible)
{
    auto* pEnum = KitNew<CTestEnum>();
    // No member is disabled and member 6 is hidden, so the values 5, 6 and 7 below go from shown
    // to hidden and back.
    pEnum->setUp(13, -1, 6);
    auto* pButton = AddWidget<ComponentsStaticEnumButtonWithNotification>(EwNewRect(10, 100, 190, 160));
    pButton->OnSetEnum(pEnum);
    pButton->OnSetEnumValue(5);
    EXPECT_TRUE(pButton->Visible);
    EXPECT_EQ(pButton->Label, shown(KitString("Item 5")));
    pButton->OnSetEnumValue(6);
    EXPECT_FALSE(pButton->Visible);
    // An explicit request to show the button loses against the hidden member for as long as that
    // value is set.
    pButton->OnSetVisible(true);
    EXPECT_FALSE(pButton->Visible);
    // Leaving the hidden value is enough to bring the button back, with no further call to
    // OnSetVisible().
    pButton->OnSetEnumValue(7);
    EXPECT_TRUE(pButton->Visible);

    // The caption does not follow a parameter.
    auto* pOther = KitNew<CTestEnum>();
    pOther->setUp(13);
    pOther->SetIDPure(2);
    // The other enumeration holds 2, but the caption stays with the text of the value given by
    // OnSetEnumValue(), here 7.
    pButton->OnSetParameter(pOther);
    Settle();
    EXPECT_EQ(pButton->Label, shown(KitString("Item 7")));
}

// A level-type branch: a parameter node (the chosen level's own), below an
// outer parameter node.
struct SBranch
{
    // build() is called through a plain function pointer and has no object to store into, so it
    // leaves its nodes in these statics for the test to compare with. Another call replaces them.
    static inline ComponentsTreeNodeParam* pOuter = nullptr;
    static inline ComponentsTreeNodeParam* pLeaf = nullptr;
    static ComponentsTreeNode* build(int32_t /*iId*/)
    {
        pOuter = KitNew<ComponentsTreeNodeParam>();
        pLeaf = KitNew<ComponentsTreeNodeParam>();
        pOuter->Add(pLeaf);
        // Four separate parameter objects, so that comparing pointers tells which of the two nodes
        // a parameter was taken from.
        pOuter->FirstParameter = KitNew<ParameterTypeFloat>();
        pOuter->SecondParameter = KitNew<ParameterTypeFloat>();
        pLeaf->FirstParameter = KitNew<ParameterTypeFloat>();
        pLeaf->SecondParameter = KitNew<ParameterTypeFloat>();
        // Hands back the inner node, not the top of the branch. The button has to climb from here
        // to reach the outer node's parameters.
        return pLeaf;
    }
};

TEST_F(ComponentsEnumViewersTest, ASignalNameButtonKeepsTheChosenNodeWithTheOutermostParameters)
{
    auto* pButton = AddWidget<ComponentsEnumButtonSignalName>(EwNewRect(10, 100, 190, 160));
    // With no parameter attached yet, the label comes from this default. It is compared with the
    // enumeration's own text for 9.
    pButton->OnSetDefaultSignalValue(9);
    KitRef<EnumsE_SLM_SPECTRUM_SIGNAL_UI> signals = KitNew<EnumsE_SLM_SPECTRUM_SIGNAL_UI>();
    EXPECT_EQ(pButton->Label, shown(signals->GetTextByEnum(9)));

    // The table of branches is shared state. It is put back after Settle(), once the button has
    // built its branch, and ahead of the first ASSERT, which could leave the test early and keep
    // the test's function in place for others.
    const SEnumsMenuBranches saved = EnumsMenuBranches;
    EnumsMenuBranches.LevelType = &SBranch::build;
    auto* pLevel = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    pLevel->SetIDPure(21);
    pButton->OnSetParameter(pLevel);
    Settle();
    EnumsMenuBranches = saved;

    // Set by build() alone, so this shows that the button did ask the replaced branch for its node
    // before the pointer is used below.
    ASSERT_NE(SBranch::pLeaf, nullptr);
    EXPECT_EQ(pButton->lastSelectedNode.get(), SBranch::pLeaf);
    // The chosen node's second parameter is let go; the outer node decides.
    EXPECT_EQ(SBranch::pLeaf->SecondParameter.get(), nullptr);
    EXPECT_EQ(pButton->Parameter4.get(), SBranch::pOuter->FirstParameter.get());
    EXPECT_EQ(pButton->Parameter5.get(), SBranch::pOuter->SecondParameter.get());
}

TEST_F(ComponentsEnumViewersTest, TextsFollowAChangeOfLanguage)
{
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    pEnum->SetIDPure(4);
    auto* pButton = AddWidget<ComponentsEnumButton>(EwNewRect(10, 100, 190, 160));
    pButton->OnSetParameter(pEnum);
    // The same enumeration feeds caption and subtitle, so one change of language has to reach both
    // texts of the button.
    pButton->OnSetParameter1(pEnum);
    auto* pRow = AddWidget<ComponentsEnumListItem>(EwNewRect(10, 200, 310, 248));
    pRow->OnSetParameter(pEnum);
    pRow->OnSetEnumID(5);
    auto* pViewer = AddWidget<ComponentsGenericEnumViewer>(EwNewRect(10, 300, 190, 360));
    pViewer->OnSetParameter(pEnum);
    Settle();
    ASSERT_EQ(pRow->Label, shown(KitString("Item 5")));

    // No parameter is notified and no value changes. The widgets have to fetch their texts again
    // because of the language alone.
    KitSetLanguage(1);
    Settle();
    EXPECT_EQ(pButton->Label, shown(KitString("Punkt 4")));
    EXPECT_EQ(pButton->Subtitle, shown(KitString("Punkt 4")));
    EXPECT_EQ(pRow->Label, shown(KitString("Punkt 5")));
    EXPECT_EQ(pViewer->Label, shown(KitString("Punkt 4")));
    // The language is global, so it is set back to 0 for whatever runs afterwards. The last check
    // also shows that the change works in both directions.
    KitSetLanguage(0);
    Settle();
    EXPECT_EQ(pViewer->Label, shown(KitString("Item 4")));
}

TEST_F(ComponentsEnumViewersTest, EnumButtonGallery)
{
    auto* pEnum = KitNew<CTestEnum>();
    pEnum->setUp(13);
    pEnum->SetIDPure(2);
    auto* pSub = KitNew<CTestEnum>();
    pSub->setUp(13);
    pSub->SetIDPure(4);
    auto* pSubtitled = AddWidget<ComponentsEnumButton>(EwNewRect(10, 100, 190, 160));
    pSubtitled->OnSetParameter(pEnum);
    pSubtitled->OnSetParameter1(pSub);
    auto* pIcon = AddWidget<ComponentsEnumButton>(EwNewRect(200, 100, 380, 160));
    pIcon->OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsMedium));
    // 4 is bit 2, which matches the value 2 of the enumeration, so the icon does appear in the
    // picture.
    pIcon->IconMask = 4;
    pIcon->OnSetParameter(pEnum);
    auto* pBadges = AddWidget<ComponentsEnumButtonPosIndicators>(EwNewRect(10, 200, 190, 260));
    pBadges->OnSetEnum(pEnum);
    pBadges->OnSetEnumValue(3);
    auto* pCounts = KitNew<ParameterTypeUint32>();
    // The low half 3 is the first count and the high half 2 the second, so the picture shows both
    // badges side by side.
    pCounts->Value = (2u << 16) | 3u;
    pBadges->OnSetParameter2(pCounts);
    Settle();
    Gallery("EnumButton-subtitle-icon-badges");
}
}  // namespace
}  // namespace components_enum_viewers_test
