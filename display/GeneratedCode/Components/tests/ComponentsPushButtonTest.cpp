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
#include <vector>

namespace
{
using namespace displaytest;

// Unit sets of one unit each (units of UnitsCUnits).
#define TEST_UNIT_SET(Name, iUnit)                                            \
    class Name final : public TUnitsUnitSet<iUnit>                            \
    {                                                                         \
        KIT_CLASS(Name, ParameterTypeUnitSet, "Test::" #Name)                 \
    }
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
    CTestButton() { OnActivate = KitSlot(this, &CTestButton::activated); }
    void onPressTouch(KitObject* pSender) override
    {
        u32PressedAt = KitGetTicks();
        ComponentsPushButton::onPressTouch(pSender);
    }
    void activated(KitObject*) { aiActivatedAfter.push_back(static_cast<int32_t>(KitGetTicks() - u32PressedAt)); }
    // The look the face shows, by its tint.
    KitColor faceTint() const { return Face.Color; }

    std::vector<int32_t> aiActivatedAfter;
    uint32_t u32PressedAt = 0;
};

// What owners connect to buttons: start a measurement, open a screen,
// open a popup.
class CActions : public KitObject
{
    KIT_CLASS(CActions, KitObject, "Test::ButtonActions")
public:
    void start(KitObject*) { EwGetAutoObject(ParametersUI_RUNSTAT_EVENT)->OnSetID(1); }
    void openScreen(KitObject*) { EwGetAutoObject(DeviceDevice)->OnSetScreen(7); }
    void openPopup(KitObject*) { EwGetAutoObject(DeviceDevice)->SetPopup(23, 1); }
};

class ComponentsPushButtonTest : public WidgetBench
{
protected:
    static constexpr KitRect kBounds{{100, 200}, {245, 248}};
    static constexpr KitPoint kInside{170, 224};

    CTestButton* addButton(KitRect bounds = kBounds) { return AddWidget<CTestButton>(bounds); }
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
    RunFor(30, 1);
    Release();
    Settle();
    EXPECT_TRUE(pButton->aiActivatedAfter.empty());
    EXPECT_EQ(pButton->faceTint(), pressedTint());
    RunFor(30, 1);
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{50});
    EXPECT_EQ(pButton->faceTint(), defaultTint());

    // 80 ms: at the release.
    pButton->aiActivatedAfter.clear();
    m_Kit.Advance(1000);
    Press(kInside);
    RunFor(80, 1);
    Release();
    Settle();
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{80});
    EXPECT_EQ(pButton->faceTint(), defaultTint());
    RunFor(100);
    EXPECT_EQ(pButton->aiActivatedAfter.size(), 1u);
}

TEST_F(ComponentsPushButtonTest, ASecondPressWhileTheFirstTapWaitsActivatesItAtOnce)
{
    auto* pButton = addButton();
    Press(kInside);
    RunFor(10, 1);
    Release();
    RunFor(10, 1);
    ASSERT_TRUE(pButton->aiActivatedAfter.empty());
    Press(kInside);   // 20 ms after the first press
    Settle();
    EXPECT_EQ(pButton->aiActivatedAfter, std::vector<int32_t>{0});
    RunFor(10, 1);
    Release();
    RunFor(100, 1);
    // The second tap activates 50 ms after its own press.
    EXPECT_EQ(pButton->aiActivatedAfter, (std::vector<int32_t>{0, 50}));
}

TEST_F(ComponentsPushButtonTest, LiftingOutsideOrHandingTheDragToAListDoesNotActivate)
{
    auto* pSlide = KitNew<CoreSlideTouchHandler>();
    pSlide->OnSetBounds(EwNewRect(0, 0, 480, 800));
    pSlide->SlideHorz = false;
    Container()->Add(pSlide, 0);
    auto* pButton = addButton();

    // Out of the button and lifted there; back and forth is fine.
    Press(kInside);
    RunFor(100);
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
    MoveTo(KitPoint{171, 246});
    MoveTo(KitPoint{172, 247});
    EXPECT_EQ(Root()->GetGrabbedView(0), pSlide);
    Release();
    RunFor(100);
    EXPECT_TRUE(pButton->aiActivatedAfter.empty());
}

TEST_F(ComponentsPushButtonTest, ADisabledButtonShowsItsReasonAtTheReleaseAndDoesNotActivate)
{
    auto* pButton = addButton();
    pButton->GlobalState0 = 134;   // disabled while bit 33 is set
    ReceiveGlobalState(0, 0x2);
    ASSERT_FALSE(pButton->HasState(KitViewStateEnabled));

    Press(kInside);
    RunFor(100, 10);
    EXPECT_TRUE(Tooltips().empty());
    Release();
    Settle();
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
    Sent();

    // Pressed and held: nothing yet.
    Press(KitPoint{70, 120});
    RunFor(200);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    Release();
    const uint32_t u32Pid = static_cast<uint32_t>(EwGetAutoObject(ParametersUI_RUNSTAT_EVENT)->Pid);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{u32Pid, le32(1)}}));

    m_Kit.Advance(1000);
    Tap(KitPoint{70, 220}, 80);
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(ScreenRequests(sent), (std::vector<SScreenRequest>{{7, 0, 0}}));
    EXPECT_TRUE(PopupRequests(sent).empty());

    // A quick tap sends when the pressed look ends.
    m_Kit.Advance(1000);
    Tap(KitPoint{70, 320}, 10);
    Settle();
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
        pButton->OnSetParamValue(KitString(c.Given));
        EXPECT_EQ(pButton->OnGetParamValue(), KitString(c.Escaped));
    }

    // Capitals: the label last given, escaped once; back to false keeps it.
    pButton->OnSetLabel(KitString(u"Start 50%"));
    pButton->OnSetuseCapitalLetters(true);
    EXPECT_EQ(pButton->Label, KitString(u"START\u00A0^50%%"));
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
        EXPECT_EQ(ComponentsPushButton::ValueBeforeUnit(value).ToUtf8(), KitString(c.Expected).ToUtf8()) << value->GetValueAsString().ToUtf8();
    }
    // Not a float: the not-defined number.
    KitRef<ParameterTypeUint32> other = KitNew<ParameterTypeUint32>();
    EXPECT_EQ(ComponentsPushButton::ValueBeforeUnit(other), KitString(u"--.-\u00A0"));
}

TEST_F(ComponentsPushButtonTest, AHideParameterHidesAtZeroAndEveryArrivalCountsWithoutBeingPublished)
{
    auto* pButton = addButton();
    const KitRef<ParameterTypeEnum> hide = EwGetAutoObject(ParametersRUN_STATUS);
    ParameterTypeEnum* pHide = hide.get();
    pButton->OnSetHideParameter(pHide);
    Settle();
    Sent();

    struct SStep
    {
        uint32_t Value;
        bool Visible;
    };
    for (const SStep s : {SStep{0, false}, SStep{2, true}, SStep{2, true}, SStep{0, false}, SStep{0, false}})
    {
        // Shown or hidden by hand in between: only the arrival decides.
        pButton->OnSetVisible(!s.Visible);
        Settle();
        Receive(pHide, le32(s.Value));
        Settle();
        EXPECT_EQ(pButton->HasState(KitViewStateVisible), s.Visible) << s.Value;
    }
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_FALSE(pHide->SendingLocked);
    EXPECT_FALSE(pHide->LocalUpdateLocked);

    // Another object: the old one is no longer followed.
    pButton->OnSetHideParameter(nullptr);
    Settle();
    pButton->OnSetVisible(true);
    Receive(pHide, le32(0));
    Settle();
    EXPECT_TRUE(pButton->HasState(KitViewStateVisible));
}

TEST_F(ComponentsPushButtonTest, ASelectedNodeTakesItsParametersFromTheOutermostParameterNode)
{
    // A level-type leaf whose id names "LAeq"-like text, below two
    // parameter nodes.
    class CLeaf : public ComponentsTreeNode
    {
    public:
        int32_t GetIdByMenuBranch() override { return 21; }
    };
    KitRef<ComponentsTreeNodeParam> outer = KitNew<ComponentsTreeNodeParam>();
    KitRef<ComponentsTreeNodeParam> inner = KitNew<ComponentsTreeNodeParam>();
    KitRef<CLeaf> leaf = new CLeaf();
    outer->Add(inner);
    inner->Add(leaf);

    KitRef<ParameterTypeFloat> outerValue = KitNew<ParameterTypeFloat>();
    outerValue->ParamUnit = KitNew<CUnitDb>();
    outerValue->Value = 94.0f;
    KitRef<ParameterTypeFloat> innerValue = KitNew<ParameterTypeFloat>();
    innerValue->Value = 12.0f;
    KitRef<ParameterTypeEnum> outerSecond = EwGetAutoObject(ParametersRUN_STATUS);
    outer->FirstParameter = outerValue;
    outer->SecondParameter = outerSecond;
    inner->FirstParameter = innerValue;
    inner->SecondParameter = innerValue;

    auto* pButton = addButton();
    pButton->OnSetlastSelectedNode(leaf);
    EXPECT_EQ(pButton->Parameter4.get(), outerValue.get());
    EXPECT_EQ(pButton->Parameter5.get(), outerSecond.get());
    Settle();
    EXPECT_EQ(pButton->OnGetParamValue(), KitString(u"94.0\u00A0"));

    const KitString nodeText = KitNew<EnumsE_SLM_LEVEL_TYPE>()->GetTextByEnum(21);
    ASSERT_GT(nodeText.Length(), 2);
    EXPECT_EQ(pButton->Caption.FormatString, outerSecond->GetValueAsString() + nodeText.Mid(2, nodeText.Length() - 2));

    // No node: parameters unbound, value emptied.
    pButton->OnSetlastSelectedNode(nullptr);
    EXPECT_EQ(pButton->Parameter4.get(), nullptr);
    EXPECT_EQ(pButton->Parameter5.get(), nullptr);
    EXPECT_TRUE(pButton->OnGetParamValue().IsEmpty());
}
}  // namespace
