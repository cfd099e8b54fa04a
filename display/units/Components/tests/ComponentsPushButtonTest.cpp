// The push button on the test clock, through the root: when a tap
// activates, what a disabled button shows, the actions owners connect and
// the records they send, label escaping, hiding, selector-tree captions,
// and the layout and looks on PNG renders.
#include "Components/ComponentsBigIconButton.h"
#include "Components/ComponentsCircleButton.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTreeNode.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace components_push_button_test
{
namespace
{
using namespace displaytest;

// Unit sets of one unit each (units of UnitsCUnits).
#define TEST_UNIT_SET(Name, iUnit)                                            \
    class Name final : public TUnitsUnitSet<iUnit>                            \
    {                                                                         \
        KIT_CLASS(Name, ParameterTypeUnitSet, "Test::" #Name)                 \
    }
// Sends touches through the root to push buttons and checks when OnActivate fires, which records
// leave the display and what the button draws. CTestButton connects OnActivate to itself and logs
// how long after the last press each activation came, so most timing checks compare one vector.
// Time moves when a test runs or advances the clock, and Settle() applies pending changes before
// state is read. Pixels need Render() after that. Sent() is called once before an action to clear
// what the setup sent, and again to read the result.
TEST_UNIT_SET(CUnitDb, 4);
TEST_UNIT_SET(CUnitDbV, 2);
TEST_UNIT_SET(CUnitHz, 15);
TEST_UNIT_SET(CUnitPercent, 9);
#undef TEST_UNIT_SET

// Writes down each activation with the time since the last press.
class CTestButton : public ComponentsPushButton
{
    KIT_CLASS(CTestButton, ComponentsPushButton, "Test::PushButton")
public:
    // The button is its own receiver, so a test that needs the log must not connect OnActivate to
    // something else.
    CTestButton() { OnActivate = KitSlot(this, &CTestButton::activated); }
    void onPressTouch(KitObject* pSender) override
    {
        // The time is taken before the base class handles the press. If that press activates a tap
        // still waiting, the activation is therefore measured from the new press and logs 0.
        u32PressedAt = KitGetTicks();
        ComponentsPushButton::onPressTouch(pSender);
    }
    void activated(KitObject*) { aiActivatedAfter.push_back(static_cast<int32_t>(KitGetTicks() - u32PressedAt)); }
    // The look the face shows, by its tint.
    KitColor faceTint() const { return Face.Color; }

    // One entry in milliseconds for each activation, so the size is also the number of
    // activations.
    std::vector<int32_t> aiActivatedAfter;
    uint32_t u32PressedAt = 0;
};

// A leaf of the level-type selector.
class CLevelLeaf : public ComponentsTreeNode
{
    KIT_CLASS(CLevelLeaf, ComponentsTreeNode, "Test::LevelLeaf")
public:
    // The same number is used below to look up the text of the node.
    int32_t GetIdByMenuBranch() override { return 21; }
};

// What owners connect to buttons: start a measurement, open a screen,
// open a popup.
class CActions : public KitObject
{
    KIT_CLASS(CActions, KitObject, "Test::ButtonActions")
public:
    // Each action changes one shared object, and the test then looks for the record that this
    // change sends: ID 1, screen 7, or popup 23 with 1.
    void start(KitObject*) { EwGetAutoObject(ParametersUI_RUNSTAT_EVENT)->OnSetID(1); }
    void openScreen(KitObject*) { EwGetAutoObject(DeviceDevice)->OnSetScreen(7); }
    void openPopup(KitObject*) { EwGetAutoObject(DeviceDevice)->SetPopup(23, 1); }
};

class ComponentsPushButtonTest : public WidgetBench
{
protected:
    // The button is 145 by 48, and kInside is near its centre, at (70, 24) in its own coordinates.
    static constexpr KitRect kBounds{{100, 200}, {245, 248}};
    static constexpr KitPoint kInside{170, 224};

    CTestButton* addButton(KitRect bounds = kBounds) { return AddWidget<CTestButton>(bounds); }
    // The style a new button has when no test sets another. It is a shared object, so tests read
    // its values and do not change them.
    static ConfigsPushButtonConfigClass* mainStyle() { return EwGetAutoObject(ConfigsPushButtonMainConfig); }
    static KitColor pressedTint() { return mainStyle()->FaceTintPressed; }
    static KitColor defaultTint() { return mainStyle()->OnGetFaceTintDefault(); }
};

TEST_F(ComponentsPushButtonTest, AQuickTapKeepsThePressedLookUntilTheMinimumTimeALongOneActivatesAtTheRelease)
{
    auto* pButton = addButton();
    Settle();
    ASSERT_EQ(pButton->faceTint(), defaultTint());

    // 30 ms: pressed until 50 ms after the press, then activated.
    Press(kInside);
    Settle();
    EXPECT_EQ(pButton->faceTint(), pressedTint());
    // Steps of 1 ms make the logged times exact to the millisecond.
    RunFor(30, 1);
    Release();
    Settle();
    // Released at 30 ms, below the minimum of 50, so the activation is still to come.
    EXPECT_TRUE(pButton->aiActivatedAfter.empty());
    EXPECT_EQ(pButton->faceTint(), pressedTint());
    // Runs on to 60 ms and so passes the mark at 50, where the look ends and the button activates.
    RunFor(30, 1);
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{50});
    EXPECT_EQ(pButton->faceTint(), defaultTint());

    // 80 ms: at the release.
    pButton->aiActivatedAfter.clear();
    m_Kit.Advance(1000);
    Press(kInside);
    // 80 ms is past the minimum, so there is nothing left to wait for and the release itself
    // activates.
    RunFor(80, 1);
    Release();
    Settle();
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{80});
    EXPECT_EQ(pButton->faceTint(), defaultTint());
    // A timer left over from the press would show here as a second entry.
    RunFor(100);
    EXPECT_EQ(pButton->aiActivatedAfter.size(), 1u);
}

TEST_F(ComponentsPushButtonTest, ASecondPressWhileTheFirstTapWaitsActivatesItAtOnce)
{
    auto* pButton = addButton();
    Press(kInside);
    // Pressed at 0 and released at 10 ms. At 20 ms the tap is still waiting for its 50 ms.
    RunFor(10, 1);
    Release();
    RunFor(10, 1);
    ASSERT_TRUE(pButton->aiActivatedAfter.empty());
    Press(kInside);   // 20 ms after the first press
    Settle();
    // The waiting tap is not lost. It activates within the second press, whose time was already
    // taken, hence 0 and not 20.
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{0});
    RunFor(10, 1);
    Release();
    RunFor(100, 1);
    // The second tap activates 50 ms after its own press.
    EXPECT_EQ(pButton->aiActivatedAfter, (std::vector<int32_t>{0, 50}));
}

TEST_F(ComponentsPushButtonTest, LiftingOutsideOrHandingTheDragToAListDoesNotActivate)
{
    // A slide handler over the whole area stands for a scrolling list. It goes in at position 0,
    // behind the button, and takes vertical drags only.
    auto* pSlide = KitNew<CoreSlideTouchHandler>();
    pSlide->OnSetBounds(EwNewRect(0, 0, 480, 800));
    pSlide->SlideHorz = false;
    Container()->Add(pSlide, 0);
    auto* pButton = addButton();

    // Out of the button and lifted there; back and forth is fine.
    Press(kInside);
    RunFor(100);
    // Row 300 is well below the button, which ends at 248. The pressed look goes as soon as the
    // finger has left, before the release.
    MoveTo(KitPoint{170, 300});
    Settle();
    EXPECT_EQ(pButton->faceTint(), defaultTint());
    Release();
    RunFor(100);
    EXPECT_TRUE(pButton->aiActivatedAfter.empty());

    // A vertical drag: the list behind takes the finger.
    m_Kit.Advance(1000);
    Press(kInside);
    Settle();
    // The finger goes down 23 px in all but stays inside the button, whose last row is 247.
    // Without the handover the release would activate it.
    MoveTo(KitPoint{171, 246});
    MoveTo(KitPoint{172, 247});
    // Finger 0 now belongs to the slide handler, so the release goes there and not to the button.
    EXPECT_EQ(Root()->GetGrabbedView(0), pSlide);
    Release();
    RunFor(100);
    EXPECT_TRUE(pButton->aiActivatedAfter.empty());
}

TEST_F(ComponentsPushButtonTest, ADisabledButtonShowsItsReasonAtTheReleaseAndDoesNotActivate)
{
    auto* pButton = addButton();
    // 134 is 33 * 4 + 2, the bit number above the two lowest bits. Bit 33 is bit 1 of the second
    // word, which is the 0x2 sent next.
    pButton->GlobalState0 = 134;   // disabled while bit 33 is set
    ReceiveGlobalState(0, 0x2);
    ASSERT_FALSE(pButton->HasState(KitViewStateEnabled));

    Press(kInside);
    RunFor(100, 10);
    // Holding a disabled button shows nothing yet. The reason comes with the release.
    EXPECT_TRUE(Tooltips().empty());
    Release();
    Settle();
    // Compares the whole list, so the tooltip must come exactly once and at the touched point.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Ongoing measurement"), kInside}}));
    EXPECT_TRUE(pButton->aiActivatedAfter.empty());
    EXPECT_EQ(pButton->faceTint(), mainStyle()->OnGetFaceTintDisabled());
}

TEST_F(ComponentsPushButtonTest, ConnectedActionsSendTheirRecordsOnlyWhenTheButtonActivates)
{
    auto* pActions = KitNew<CActions>();
    auto* pStart = AddWidget<ComponentsPushButton>(EwNewRect(0, 100, 145, 148));
    pStart->OnActivate = KitSlot(pActions, &CActions::start);
    auto* pScreen = AddWidget<ComponentsPushButton>(EwNewRect(0, 200, 145, 248));
    pScreen->OnActivate = KitSlot(pActions, &CActions::openScreen);
    auto* pPopup = AddWidget<ComponentsPushButton>(EwNewRect(0, 300, 145, 348));
    pPopup->OnActivate = KitSlot(pActions, &CActions::openPopup);
    Settle();
    // Throws away what the setup sent, so that the checks below see only what the taps cause.
    Sent();

    // Pressed and held: nothing yet.
    Press(KitPoint{70, 120});
    RunFor(200);
    // Requests may go out at any time and are filtered out. Held for 200 ms, the button has sent
    // nothing else.
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    Release();
    const uint32_t u32Pid = static_cast<uint32_t>(EwGetAutoObject(ParametersUI_RUNSTAT_EVENT)->Pid);
    // The release alone is enough, since the press lasted longer than the minimum. The record
    // carries the parameter's ID and the value 1 as four bytes, lowest first.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{u32Pid, le32(1)}}));

    m_Kit.Advance(1000);
    // Held for 80 ms, so the request is there without running the clock on.
    Tap(KitPoint{70, 220}, 80);
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(ScreenRequests(sent), (std::vector<SScreenRequest>{{7, 0, 0}}));
    EXPECT_TRUE(PopupRequests(sent).empty());

    // A quick tap sends when the pressed look ends.
    m_Kit.Advance(1000);
    Tap(KitPoint{70, 320}, 10);
    Settle();
    // After 10 ms of touch the action still waits. The 50 ms that follow take it past the minimum
    // time.
    EXPECT_TRUE(Sent().empty());
    RunFor(50);
    sent = Sent();
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{23, 1, 0}}));
}

TEST_F(ComponentsPushButtonTest, LabelsAreEscapedSoTheyShowLiterallyAndWrapOnlyBetweenWords)
{
    struct SCase
    {
        const char16_t* Given;
        const char16_t* Escaped;
    };
    // "%" is doubled, and "^", "~" and the soft hyphen get a "%" in front. A space becomes a
    // no-break space and "^", the mark where a line may break. A no-break space that was given
    // stays as it is, without a mark.
    const SCase cases[] = {
        {u"", u""},
        {u"OK", u"OK"},
        {u"50% off", u"50%%\u00A0^off"},
        {u"a^b~c\u00ADd", u"a%^b%~c%\u00ADd"},
        {u"%%", u"%%%%"},
        {u"  ", u"\u00A0^\u00A0^"},
        {u"\u00A0", u"\u00A0"},
    };
    auto* pButton = addButton();
    for (const SCase& c : cases)
    {
        EXPECT_EQ(ComponentsPushButton::EscapeText(KitString(c.Given)), KitString(c.Escaped)) << KitString(c.Given).ToUtf8();
        pButton->OnSetLabel(KitString(c.Given));
        EXPECT_EQ(pButton->Label, KitString(c.Escaped));
        // The value passes through the same escaping as the label, and the getter returns the
        // escaped text.
        pButton->OnSetParamValue(KitString(c.Given));
        EXPECT_EQ(pButton->OnGetParamValue(), KitString(c.Escaped));
    }

    // Capitals: the label last given, escaped once; back to false keeps it.
    pButton->OnSetLabel(KitString(u"Start 50%"));
    pButton->OnSetuseCapitalLetters(true);
    // The capitals are made from the label as given. Escaping the stored text a second time would
    // turn "50%%" into "50%%%%".
    EXPECT_EQ(pButton->Label, KitString(u"START\u00A0^50%%"));
    // Switching back does not bring the small letters back. That takes a new OnSetLabel.
    pButton->OnSetuseCapitalLetters(false);
    EXPECT_EQ(pButton->Label, KitString(u"START\u00A0^50%%"));
}

TEST_F(ComponentsPushButtonTest, TheValueBeforeAUnitIsTheNumberAndOneNoBreakSpace)
{
    struct SCase
    {
        ParameterTypeUnitSet* Unit;
        float Value;
        const char16_t* Expected;
    };
    // The unit decides the number of decimals: one for CUnitDb and CUnitDbV, two for CUnitHz, four
    // for CUnitPercent, none without a unit. NaN shows dashes in the same pattern.
    const SCase cases[] = {
        {KitNew<CUnitDb>(), 94.0f, u"94.0\u00A0"},
        {KitNew<CUnitDbV>(), 94.0f, u"94.0\u00A0"},
        {KitNew<CUnitHz>(), 94.0f, u"94.00\u00A0"},
        {KitNew<CUnitPercent>(), 50.0f, u"50.0000\u00A0"},
        {KitNew<CUnitDb>(), NAN, u"--.-\u00A0"},
        {nullptr, 94.0f, u"94\u00A0"},   // no unit: no decimals
    };
    for (const SCase& c : cases)
    {
        KitRef<ParameterTypeFloat> value = KitNew<ParameterTypeFloat>();
        value->ParamUnit = c.Unit;
        value->Value = c.Value;
        // Both sides are compared as UTF-8, and the parameter's full text is printed if they
        // differ.
        EXPECT_EQ(ComponentsPushButton::ValueBeforeUnit(value).ToUtf8(), KitString(c.Expected).ToUtf8()) << value->GetValueAsString().ToUtf8();
    }
    // Not a float: the not-defined number.
    KitRef<ParameterTypeUint32> other = KitNew<ParameterTypeUint32>();
    EXPECT_EQ(ComponentsPushButton::ValueBeforeUnit(other), KitString(u"--.-\u00A0"));
}

TEST_F(ComponentsPushButtonTest, AHideParameterHidesAtZeroAndEveryArrivalCountsWithoutBeingPublished)
{
    auto* pButton = addButton();
    // The reference keeps the parameter object alive for the whole test, and the plain pointer is
    // there for the calls.
    const KitRef<ParameterTypeEnum> hide = EwGetAutoObject(ParametersRUN_STATUS);
    ParameterTypeEnum* pHide = hide.get();
    pButton->OnSetHideParameter(pHide);
    Settle();
    // Clears what binding the parameter sent.
    Sent();

    struct SStep
    {
        uint32_t Value;
        bool Visible;
    };
    // The values 2 and 0 each come twice in a row, because an arrival must count even when the
    // value has not changed.
    for (const SStep s : {SStep{0, false}, SStep{2, true}, SStep{2, true}, SStep{0, false}, SStep{0, false}})
    {
        // Shown or hidden by hand in between: only the arrival decides.
        pButton->OnSetVisible(!s.Visible);
        Settle();
        // The visibility was just set to the opposite of what is expected, so only this arrival
        // can make the check pass.
        Receive(pHide, le32(s.Value));
        Settle();
        EXPECT_EQ(pButton->HasState(KitViewStateVisible), s.Visible) << s.Value;
    }
    // The display must not send back what it received. The two locks below must also be open
    // again, or later changes of the parameter would stay stuck.
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_FALSE(pHide->SendingLocked);
    EXPECT_FALSE(pHide->LocalUpdateLocked);

    // Another object: the old one is no longer followed.
    pButton->OnSetHideParameter(nullptr);
    Settle();
    pButton->OnSetVisible(true);
    // A 0 would hide the button if it still followed this parameter.
    Receive(pHide, le32(0));
    Settle();
    EXPECT_TRUE(pButton->HasState(KitViewStateVisible));
}

TEST_F(ComponentsPushButtonTest, ASelectedNodeTakesItsParametersFromTheOutermostParameterNode)
{
    // A level-type leaf below two parameter nodes.
    KitRef<ComponentsTreeNodeParam> outer = KitNew<ComponentsTreeNodeParam>();
    KitRef<ComponentsTreeNodeParam> inner = KitNew<ComponentsTreeNodeParam>();
    KitRef<CLevelLeaf> leaf = KitNew<CLevelLeaf>();
    // The chain is outer, inner, leaf. The leaf has no parameters itself, so the button has to
    // look up the tree for them.
    outer->Add(inner);
    inner->Add(leaf);

    KitRef<ParameterTypeFloat> outerValue = KitNew<ParameterTypeFloat>();
    outerValue->ParamUnit = KitNew<CUnitDb>();
    outerValue->Value = 94.0f;
    KitRef<ParameterTypeFloat> innerValue = KitNew<ParameterTypeFloat>();
    // 12 differs from the outer 94, so the text shows which node was used. No unit is set here.
    innerValue->Value = 12.0f;
    KitRef<ParameterTypeEnum> outerSecond = EwGetAutoObject(ParametersRUN_STATUS);
    outer->FirstParameter = outerValue;
    outer->SecondParameter = outerSecond;
    inner->FirstParameter = innerValue;
    inner->SecondParameter = innerValue;

    auto* pButton = addButton();
    // Both parameter nodes above the leaf have values, and the one furthest up wins. Parameter4
    // takes its first parameter and Parameter5 its second, at once and without Settle().
    pButton->OnSetlastSelectedNode(leaf);
    EXPECT_EQ(pButton->Parameter4.get(), outerValue.get());
    EXPECT_EQ(pButton->Parameter5.get(), outerSecond.get());
    Settle();
    // The value text is the number before the unit, here with the single decimal of CUnitDb.
    EXPECT_EQ(pButton->OnGetParamValue(), KitString(u"94.0\u00A0"));

    const KitString nodeText = KitNew<EnumsE_SLM_LEVEL_TYPE>()->GetTextByEnum(21);
    // Mid() below drops the first two characters, so the text must be longer than that for the
    // check to mean anything.
    ASSERT_GT(nodeText.Length(), 2);
    // The caption is the text of the second parameter followed by the node's text from its third
    // character on.
    EXPECT_EQ(pButton->Caption.FormatString, outerSecond->GetValueAsString() + nodeText.Mid(2, nodeText.Length() - 2));

    // No node: parameters unbound, value emptied.
    pButton->OnSetlastSelectedNode(nullptr);
    // The bindings and the value are gone as soon as the setter returns, so a button without a
    // node cannot go on showing old data.
    EXPECT_EQ(pButton->Parameter4.get(), nullptr);
    EXPECT_EQ(pButton->Parameter5.get(), nullptr);
    EXPECT_TRUE(pButton->OnGetParamValue().IsEmpty());
}

// Layout and looks on the PNG.

class ComponentsPushButtonLooksTest : public ComponentsPushButtonTest
{
protected:
    // The same origin as kBounds, so buttons made with the default bounds can be measured with
    // these helpers.
    static constexpr int32_t X0 = 100;
    static constexpr int32_t Y0 = 200;
    // A pixel of the widget at (X0, Y0), in its coordinates.
    SRgb at(int32_t x, int32_t y) const { return Rgb(X0 + x, Y0 + y); }
    // The columns with any pixel other than black in rows y1..y2 - 1 of
    // columns x1..x2 - 1 (widget coordinates): first and last, -1 when none.
    std::pair<int32_t, int32_t> inkColumns(int32_t x1, int32_t x2, int32_t y1, int32_t y2) const
    {
        // Goes through the columns from left to right, so the first hit is the left edge and the
        // last hit the right edge. One inked pixel is enough for a column, hence the break.
        // Anything not black counts, so a painted face would hide the text.
        int32_t iFirst = -1, iLast = -1;
        for (int32_t x = x1; x < x2; ++x)
            for (int32_t y = y1; y < y2; ++y)
                if (at(x, y) != SRgb{})
                {
                    if (iFirst < 0)
                        iFirst = x;
                    iLast = x;
                    break;
                }
        return {iFirst, iLast};
    }
    // The same search with the axes swapped: first and last inked row, or -1 and -1.
    std::pair<int32_t, int32_t> inkRows(int32_t x1, int32_t x2, int32_t y1, int32_t y2) const
    {
        int32_t iFirst = -1, iLast = -1;
        for (int32_t y = y1; y < y2; ++y)
            for (int32_t x = x1; x < x2; ++x)
                if (at(x, y) != SRgb{})
                {
                    if (iFirst < 0)
                        iFirst = y;
                    iLast = y;
                    break;
                }
        return {iFirst, iLast};
    }
    // Nothing drawn in a 10-px band around a w x h widget at (X0, Y0).
    bool cleanAround(int32_t w, int32_t h) const
    {
        // Covers the button and 10 px around it, and skips the inside. Nothing else may be drawn
        // in that band.
        for (int32_t y = -10; y < h + 10; ++y)
            for (int32_t x = -10; x < w + 10; ++x)
                if ((x < 0 || x >= w || y < 0 || y >= h) && at(x, y) != SRgb{})
                    return false;
        return true;
    }
    // Without a style the face draws nothing and the caption is white, so
    // text and icon ink show on the bench's black.
    CTestButton* addPlainButton(int32_t w, int32_t h)
    {
        auto* pButton = addButton(EwNewRect(X0, Y0, X0 + w, Y0 + h));
        // Taking the style away must come before measuring, since a painted face would count as
        // ink from edge to edge.
        pButton->OnSetAppearance(nullptr);
        return pButton;
    }
};

TEST_F(ComponentsPushButtonLooksTest, AHeightPaintsABandCentredVerticallyTheWholeButtonStaysTouchable)
{
    auto* pButton = addButton();
    const SRgb face = RgbOf(defaultTint());
    struct SCase
    {
        int32_t Height, Top, Bottom;   // the painted rows
    };
    // A height of 30 in 48 leaves (48 - 30) / 2 = 9 rows above, so rows 9 to 38 are painted. Zero
    // or less does not shrink the button: -1 and -5 paint all 48 rows, as do 48 itself and the too
    // large 60.
    for (const SCase c : {SCase{30, 9, 38}, SCase{60, 0, 47}, SCase{-1, 0, 47}, SCase{-5, 0, 47}, SCase{48, 0, 47}})
    {
        pButton->OnSetHeight(c.Height);
        Settle();
        Render();
        // The outline's straight top and bottom edges, half way along.
        EXPECT_EQ(at(72, c.Top), face) << c.Height;
        EXPECT_EQ(at(72, c.Bottom), face) << c.Height;
        // Only the narrower band leaves rows inside the button that must stay black.
        if (c.Top > 0)
        {
            EXPECT_EQ(at(72, c.Top - 1), SRgb{}) << c.Height;
            EXPECT_EQ(at(72, c.Bottom + 1), SRgb{}) << c.Height;
        }
        EXPECT_TRUE(cleanAround(145, 48)) << c.Height;
    }
    // Outside the band, inside the bounds: still the button's.
    pButton->OnSetHeight(30);
    // Row 2 lies above the band, which starts at row 9. Held for 80 ms, the touch activates at the
    // release.
    Tap(KitPoint{X0 + 70, Y0 + 2}, 80);
    Settle();
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{80});
}

TEST_F(ComponentsPushButtonLooksTest, IconAndLabelFormOneCentredGroupFiveApart)
{
    constexpr int32_t w = 300, h = 60;
    auto* pButton = addPlainButton(w, h);
    pButton->OnSetIcon(KitLoadBitmap(ResKreis_20px));
    pButton->OnSetLabel(KitString("Start"));
    Settle();
    const int32_t i = 20;
    const int32_t t = TextAdvance(ResFontH4, KitString("Start"));
    // Icon, gap and text are centred together. If the text were 50 wide, x would be (300 - 20 - 5
    // - 50) / 2 = 112, the icon would end at 132 and the caption would start at 137.
    const int32_t x = (w - i - 5 - t) / 2;
    EXPECT_EQ(pButton->IconImage.Bounds, EwNewRect(x, (h - i) / 2, x + i, (h - i) / 2 + i));
    // The caption reaches to the right edge of the button and does not end with the text.
    EXPECT_EQ(pButton->Caption.Bounds, EwNewRect(x + i + 5, 0, w, h));

    Render();
    // The icon's ink starts at its left edge.
    EXPECT_EQ(inkColumns(0, x + i, 0, h).first, x);
    // The caption's ink is centred in the caption and about t wide.
    const auto [iLeft, iRight] = inkColumns(x + i + 1, w, 0, h);
    // Stops at -1, which means no ink, before it could enter the sums below.
    ASSERT_GE(iLeft, 0);
    EXPECT_NEAR((iLeft + iRight + 1) / 2.0, (x + i + 5 + w) / 2.0, 1.0);
    // The ink may be up to 4 px narrower than the advance width, because glyphs keep some space at
    // their sides.
    EXPECT_LE(iRight + 1 - iLeft, t + 1);
    EXPECT_GE(iRight + 1 - iLeft, t - 4);
}

TEST_F(ComponentsPushButtonLooksTest, APercentSignShowsLiterallyAndTheLabelWrapsOnlyAtTheSpace)
{
    const KitString label("50% off");
    auto* pWide = addPlainButton(300, 48);
    pWide->OnSetLabel(label);
    Settle();
    Render();
    // A second "%" or a visible "^" would make the ink wider than the 4 px allowed below.
    const auto [iLeft, iRight] = inkColumns(0, 300, 0, 48);
    // The whole text, "%" once: as wide as FreeType sets it.
    EXPECT_NEAR(iRight + 1 - iLeft, TextAdvance(ResFontH4, label), 4);

    // Wrapping in a narrow button: "50%" on one row, "off" on the next.
    pWide->OnSetBounds(EwNewRect(X0, Y0, X0 + 60, Y0 + 80));
    // In 60 columns and with this switch on, the caption breaks into rows at the mark that stands
    // for the space.
    pWide->OnSetTextDirectionVertical(true);
    Settle();
    Render();
    EXPECT_EQ(pWide->Caption.TextView.GetNoOfRows(), 2);
    const auto rows = inkRows(0, 60, 0, 80);
    ASSERT_GE(rows.first, 0);
    // Find the gap between the rows and measure the first one.
    int32_t iGap = -1;
    // Starts at the first inked row and stops at the first empty one, which is the gap below
    // "50%".
    for (int32_t y = rows.first; y <= rows.second && iGap < 0; ++y)
        if (inkColumns(0, 60, y, y + 1).first < 0)
            iGap = y;
    // Without a gap iGap is still -1, and the range measured next would be empty.
    ASSERT_GT(iGap, 0);
    const auto first = inkColumns(0, 60, rows.first, iGap);
    EXPECT_NEAR(first.second + 1 - first.first, TextAdvance(ResFontH4, KitString("50%")), 3);
}

TEST_F(ComponentsPushButtonLooksTest, TheIconTakesIconColourOnlyWhenItIsNotTransparent)
{
    auto* pButton = addPlainButton(145, 48);
    pButton->OnSetIcon(KitLoadBitmap(ResKreis_20px));
    Settle();
    Render();
    // (72, 24) is the middle of the button and lies inside the icon, which covers columns 62 to
    // 81. Untinted, the icon shows its own white.
    const SRgb untinted = at(72, 24);
    EXPECT_EQ(untinted, (SRgb{0xFF, 0xFF, 0xFF}));
    pButton->OnSetIconColor(KitColor{0xF7, 0x42, 0x42, 0xFF});
    Settle();
    Render();
    EXPECT_EQ(at(72, 24), (SRgb{0xF7, 0x42, 0x42}));
    pButton->OnSetIconColor(KitColor{0x10, 0x20, 0x30, 0x00});
    // A second button checks the transparent colour, so the red tint set before cannot play a
    // part. It is then moved 100 px down, clear of the first.
    KitRef<CTestButton> fresh = addPlainButton(145, 48);
    fresh->OnSetBounds(EwNewRect(X0, Y0 + 100, X0 + 145, Y0 + 148));
    fresh->OnSetIcon(KitLoadBitmap(ResKreis_20px));
    fresh->OnSetIconColor(KitColor{0x10, 0x20, 0x30, 0x00});
    Settle();
    Render();
    // Row 124 here is row 24 of the second button, 100 px further down.
    EXPECT_EQ(at(72, 124), untinted);
}

TEST_F(ComponentsPushButtonLooksTest, AnOutlineStyleShowsTheOutlineOnlyWhileEnabled)
{
    auto* pButton = addButton();
    pButton->OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfigRED));
    // The style has to ask for an outline, or the pixels below would prove nothing.
    ASSERT_TRUE(EwGetAutoObject(ConfigsIconButtonConfigRED)->ShowRoundedRect);
    Settle();
    Render();
    const SRgb outline = RgbOf(EwGetVariantOfColor(ResColorInputOutline));
    // One pixel in from the left edge at half height, and below that one pixel in from the top
    // edge, so both directions of the line are checked.
    EXPECT_EQ(at(1, 24), outline);
    EXPECT_EQ(at(72, 1), outline);

    pButton->OnSetEnabled(false);
    Settle();
    Render();
    EXPECT_NE(at(1, 24), outline);
    EXPECT_NE(at(72, 1), outline);

    // The main style has no outline.
    pButton->OnSetEnabled(true);
    pButton->OnSetAppearance(mainStyle());
    Settle();
    Render();
    // The same pixel now shows the face, which reaches to the edge when there is no outline.
    EXPECT_EQ(at(1, 24), RgbOf(defaultTint()));
}

TEST_F(ComponentsPushButtonLooksTest, ACheckedButtonKeepsThePressedFrameWhileDisabled)
{
    ConfigsPushButtonConfigClass* pStyle = EwGetAutoObject(ConfigsCheckboxButton);
    auto* pButton = addButton();
    pButton->OnSetAppearance(pStyle);
    pButton->OnSetEnabled(false);
    Settle();
    // If both frames were the same, the frame check further down could not tell them apart.
    ASSERT_NE(pStyle->FaceFramePressed, pStyle->FaceFrameDisabled);
    EXPECT_EQ(pButton->Face.FrameNumber, pStyle->FaceFrameDisabled);
    EXPECT_EQ(pButton->Face.Bitmap.get(), pStyle->FaceDisabled.get());
    pButton->Checked = true;
    // Checked is a plain field and setting it redraws nothing. The view state has to be
    // invalidated by hand.
    pButton->InvalidateViewState();
    Settle();
    // Only the frame comes from the pressed look. The tint is still the disabled one.
    EXPECT_EQ(pButton->Face.FrameNumber, pStyle->FaceFramePressed);
    EXPECT_EQ(pButton->Face.Color, pStyle->OnGetFaceTintDisabled());
    // Enabled, Checked changes nothing.
    pButton->OnSetEnabled(true);
    Settle();
    // Checked is still true here, yet the enabled button shows its default frame.
    EXPECT_EQ(pButton->Face.FrameNumber, pStyle->FaceFrameDefault);
}

TEST_F(ComponentsPushButtonLooksTest, TheBigIconButtonPutsTheIconInASquareAboveTheCaption)
{
    auto* pButton = AddWidget<ComponentsBigIconButton>(EwNewRect(X0, Y0, X0 + 200, Y0 + 200));
    pButton->OnSetIcon(KitLoadBitmap(ResKreis_20px));
    Settle();
    // The square is half as wide as the button and centred: (200 - 100) / 2 = 50. The icon of 20
    // sits in its middle, at 50 + 40 = 90 across and at 40 down.
    EXPECT_EQ(pButton->Outline.Bounds, EwNewRect(50, 0, 150, 100));
    EXPECT_EQ(pButton->IconImage.Bounds, EwNewRect(90, 40, 110, 60));
    // One line of the caption's font (the style's label font once shown).
    ResourcesFont* pFont = pButton->Caption.Font.get();
    ASSERT_NE(pFont, nullptr);
    // The caption starts 15 px below the square and is as high as one line of its font.
    EXPECT_EQ(pButton->Caption.Bounds, EwNewRect(0, 115, 200, 115 + pFont->Ascent + pFont->Descent));
    Render();
    // The square's line, in the style's default face tint, width 5.
    const SRgb enabled = RgbOf(mainStyle()->OnGetFaceTintDefault());
    EXPECT_EQ(at(52, 50), enabled);
    EXPECT_EQ(at(100, 2), enabled);
    EXPECT_EQ(at(60, 20), SRgb{});
    // Searches below the square only. No ink would give -1 and fail too, so the caption must draw
    // something, and not above row 115.
    const auto rows = inkRows(0, 200, 101, 200);
    EXPECT_GE(rows.first, 115);

    pButton->OnSetEnabled(false);
    Settle();
    Render();
    EXPECT_EQ(at(52, 50), RgbOf(mainStyle()->OnGetFaceTintDisabled()));

    // Without an icon everything covers the button.
    pButton->OnSetIcon(nullptr);
    Settle();
    EXPECT_EQ(pButton->Outline.Bounds, EwNewRect(0, 0, 200, 200));
    EXPECT_EQ(pButton->Caption.Bounds, EwNewRect(0, 0, 200, 200));
}

TEST_F(ComponentsPushButtonLooksTest, TheCircleButtonsOutlineIsAPillFiveIn)
{
    auto* pButton = AddWidget<ComponentsCircleButton>(EwNewRect(X0, Y0, X0 + 140, Y0 + 60));
    Settle();
    // 5 px in on each side leaves 130 by 50, whose shorter side gives the radius 50 / 2 - 1 = 24.
    EXPECT_EQ(pButton->Outline.Bounds, EwNewRect(5, 5, 135, 55));
    EXPECT_EQ(pButton->Outline.OnGetEdgeRadius(), 24);   // min(130, 50) / 2 - 1
    Render();
    const SRgb frame = RgbOf(EwGetVariantOfColor(ResTextColorOnDarkBG));
    EXPECT_EQ(at(70, 6), frame);    // the top edge
    EXPECT_EQ(at(6, 30), frame);    // the left end's middle
    EXPECT_EQ(at(7, 7), SRgb{});    // outside the round end
    // The round ends must not spill over the bounds either.
    EXPECT_TRUE(cleanAround(140, 60));

    pButton->OnSetEnabled(false);
    Settle();
    Render();
    EXPECT_EQ(at(70, 6), RgbOf(EwGetVariantOfColor(ResColorBtnDisabledBg)));

    // A square button makes a circle.
    pButton->OnSetBounds(EwNewRect(X0, Y0, X0 + 60, Y0 + 60));
    Settle();
    // 60 by 60 becomes 50 by 50 inside. The shorter side is the same as before and so is the
    // radius, which now rounds the whole outline.
    EXPECT_EQ(pButton->Outline.OnGetEdgeRadius(), 24);
}

TEST_F(ComponentsPushButtonLooksTest, OddInputNeitherCrashesNorDrawsOutside)
{
    auto* pLong = addButton();
    // 500 wide letters cannot fit in 145 px. What matters is that they are cut off at the button's
    // edge.
    pLong->OnSetLabel(KitString(std::string(500, 'W').c_str()));
    pLong->OnSetIcon(KitLoadBitmap(ResKreis_30px));
    Settle();
    Render();
    EXPECT_TRUE(cleanAround(145, 48));

    pLong->OnSetLabel(KitString());
    // A negative height counts as none, so the full 48 rows are used.
    pLong->OnSetHeight(-40);
    Settle();
    Render();
    EXPECT_TRUE(cleanAround(145, 48));
    // Without a label there is no group to lay out, and the icon's view covers the whole button.
    EXPECT_EQ(pLong->IconImage.Bounds, EwNewRect(0, 0, 145, 48));

    // The same long text once more with wrapping on, as one word without a place to break.
    pLong->OnSetTextDirectionVertical(true);
    pLong->OnSetLabel(KitString(std::string(500, 'W').c_str()));
    Settle();
    Render();
    EXPECT_TRUE(cleanAround(145, 48));
}

TEST_F(ComponentsPushButtonLooksTest, Gallery)
{
    auto* pButton = addButton();
    pButton->OnSetLabel(KitString("Start"));
    Settle();
    // The base picture. Each state below is compared with it, and then undone so that the next one
    // starts from the default look.
    const KitPngImage normal = Gallery("PushButton-default");
    const KitRect area = EwNewRect(X0, Y0, X0 + 145, Y0 + 48);

    Press(KitPoint{X0 + 70, Y0 + 24});
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("PushButton-pressed"), area));
    Release();
    // Lets the pressed look run out, or it would still show in the next picture.
    RunFor(100);

    pButton->OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfigRED));
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("PushButton-outlined"), area));
    pButton->OnSetAppearance(mainStyle());

    Container()->OnSetFocus(pButton);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("PushButton-focused"), area));
    // The focus is taken away again, so that it does not show in the disabled picture.
    Container()->OnSetFocus(nullptr);

    pButton->OnSetEnabled(false);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("PushButton-disabled"), area));
    pButton->OnSetEnabled(true);

    // Without a style, so that icon and label show white.
    pButton->OnSetAppearance(nullptr);
    pButton->OnSetIcon(KitLoadBitmap(ResKreis_20px));
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("PushButton-icon"), area));
    pButton->OnSetIcon(nullptr);
    pButton->OnSetAppearance(mainStyle());

    pButton->OnSetHeight(30);
    Settle();
    EXPECT_TRUE(Differs(normal, Gallery("PushButton-height30"), area));
    // The big button goes to the same place, so the small one has to be hidden first.
    pButton->OnSetVisible(false);

    auto* pBig = AddWidget<ComponentsBigIconButton>(EwNewRect(X0, Y0, X0 + 200, Y0 + 200));
    pBig->OnSetIcon(KitLoadBitmap(ResKreis_33px));
    pBig->OnSetLabel(KitString("Measure"));
    // Starts 20 px below the big button, so that both fit in one picture.
    auto* pCircle = AddWidget<ComponentsCircleButton>(EwNewRect(X0, Y0 + 220, X0 + 140, Y0 + 280));
    pCircle->OnSetLabel(KitString("OK"));
    Settle();
    Gallery("BigIconButton-default");
    pCircle->OnSetFrameFilled(true);
    // The colour is given as a reference to a property, with its getter and setter, and not as a
    // fixed value.
    pCircle->OnSetFrameColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGetSignalAmber,
                                                  &UtilsColorsHelperClass::OnSetSignalAmber));
    Settle();
    Gallery("CircleButton-filled");
}
}  // namespace
}  // namespace components_push_button_test
