// Switches, switch rows, on/off buttons, check boxes and on/off pills on the
// test clock, through the root: what a tap publishes, the wait for the
// measurement program's answer, disabled and read-only switches, and the
// looks on PNG renders.
#include "Components/ComponentsEnumOnOff.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsOnOffViewer_Text.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace components_toggle_buttons_test
{
namespace
{
using namespace displaytest;

// Drives the widgets with touches and received messages, then checks sent messages, widget state
// and rendered pixels. Most tests bind a widget to the one shared off/on parameter, answer with 0
// and drain Sent(), so that published() later holds just what the test's own touches caused. After
// a touch the usual order is published(), a Receive() where an answer is needed, Settle(), then
// the state checks; Rgb() reads the picture made by the last Render(). Advance() puts 1000 ms
// between separate touches.
class ComponentsToggleButtonsTest : public WidgetBench
{
protected:
    // The switch at (100, 100), 60 x 60: the knob's half lies left of 130
    // while off and right of it while on.
    static constexpr KitRect kSwitch{{100, 100}, {160, 160}};
    // The two points are the centres of the halves: 100 + 60 / 4 = 115 and 100 + 3 * 60 / 4 = 145,
    // both at half height. One lies on the knob and the other on bare track, and the two change
    // places when the switch flips.
    static constexpr KitPoint kLeftHalf{115, 130};
    static constexpr KitPoint kRightHalf{145, 130};

    // Each call looks up the same shared object, so a test sees through onOff()->ID what a widget
    // wrote, and pid() is the id to expect in published().
    static EnumsE_OFF_ON* onOff() { return EwGetAutoObject(ParametersSLM_MEAS_SERIES_ENABLED); }
    static uint32_t pid() { return static_cast<uint32_t>(onOff()->Pid); }
    static ConfigsToggleConfig* toggleStyle() { return EwGetAutoObject(ConfigsToggleItemDefaultConfig); }

    // Sets the waiting mode before binding, then answers with 0 so that the switch starts from a
    // known off value. A test gets it settled and with nothing pending in the sent list.
    ComponentsGenericToggleButton* addSwitch(bool bWait)
    {
        auto* pSwitch = AddWidget<ComponentsGenericToggleButton>(kSwitch);
        pSwitch->WaitForAnswer = bWait;
        pSwitch->OnSetParameter(onOff());
        Receive(onOff(), le32(0));
        Settle();
        // The result is dropped on purpose: whatever binding sent would otherwise turn up in the
        // test's first published().
        Sent();
        return pSwitch;
    }
    // Reading also empties the list, so a second call sees just what was sent since the first.
    // Call it once per step and before the next touch.
    std::vector<SSent> published() { return WithoutRequests(Sent()); }

    // The colour drawn at alpha over the background.
    static SRgb blended(SRgb c, SRgb background, int32_t iAlpha)
    {
        // The arithmetic is signed because v - b may be negative, and the division truncates
        // towards zero. With v = 200, b = 50 and alpha 77 it gives 50 + 11550 / 255 = 95; swapped,
        // 200 - 45 = 155. Alpha 0 yields the background and 255 the colour itself.
        const auto mix = [iAlpha](int32_t v, int32_t b) { return static_cast<uint8_t>(b + (v - b) * iAlpha / 255); };
        return {mix(c.R, background.R), mix(c.G, background.G), mix(c.B, background.B)};
    }
    static SRgb blended(KitColor color, SRgb background, int32_t iAlpha)
    {
        return blended(RgbOf(color), background, iAlpha);
    }
    // Allows 2 steps per channel, because blended() truncates and a colour blended twice collects
    // two roundings: 95 matches 97 but not 98.
    static bool near(SRgb a, SRgb b)
    {
        return std::abs(a.R - b.R) <= 2 && std::abs(a.G - b.G) <= 2 && std::abs(a.B - b.B) <= 2;
    }
};

TEST_F(ComponentsToggleButtonsTest, ASwitchThatWaitsGreysOutUntilTheNextMessageEvenOneRepeatingTheOldValue)
{
    auto* pSwitch = addSwitch(true);
    ConfigsToggleConfig* pStyle = toggleStyle();
    // The expected colours below are computed with the literal 77, so the test stops here if the
    // style's opacity is changed without them.
    ASSERT_EQ(pStyle->DisabledAlpha, 77);
    Render();
    // (50, 50) lies outside the switch, which starts at 100, so this is the bare background that
    // the greyed colours are later mixed with. It has to be read after Render().
    const SRgb background = Rgb(50, 50);
    EXPECT_EQ(Rgb(kLeftHalf.X, kLeftHalf.Y), RgbOf(pStyle->KnobColorOff));
    EXPECT_EQ(Rgb(kRightHalf.X, kRightHalf.Y), RgbOf(pStyle->SwitchColorOff));

    Tap(kRightHalf);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
    Settle();
    // While waiting, the switch keeps showing the old value: Active stays false although 1 has
    // been sent.
    EXPECT_FALSE(pSwitch->HasState(KitViewStateEnabled));
    EXPECT_FALSE(pSwitch->Active);
    Render();
    // The knob is drawn over the track, both at the disabled opacity.
    const SRgb track = blended(pStyle->SwitchColorOff, background, 77);
    // The right half is track alone, one blend over the background. The left half takes that
    // already blended track as its own background, so the track colour must be computed first.
    EXPECT_PRED2(near, Rgb(kRightHalf.X, kRightHalf.Y), track);
    EXPECT_PRED2(near, Rgb(kLeftHalf.X, kLeftHalf.Y), blended(pStyle->KnobColorOff, track, 77));

    // A tap meanwhile does nothing.
    m_Kit.Advance(1000);
    // 1000 ms have passed without an answer, so this also shows that the wait does not run out by
    // itself within that time.
    Tap(kRightHalf);
    EXPECT_TRUE(published().empty());

    // The answer repeats the old value: the switch is back, still off.
    Receive(onOff(), le32(0));
    Settle();
    // The message carries the value the parameter already holds. A switch that reacted just to
    // changes of value would stay grey here.
    EXPECT_TRUE(pSwitch->HasState(KitViewStateEnabled));
    EXPECT_FALSE(pSwitch->Active);
    Render();
    EXPECT_EQ(Rgb(kLeftHalf.X, kLeftHalf.Y), RgbOf(pStyle->KnobColorOff));
    // Coming back does not send the unanswered 1 a second time.
    EXPECT_TRUE(published().empty());

    // This time the answer takes the new value.
    m_Kit.Advance(1000);
    Tap(kRightHalf);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
    Receive(onOff(), le32(1));
    Settle();
    EXPECT_TRUE(pSwitch->HasState(KitViewStateEnabled));
    EXPECT_TRUE(pSwitch->Active);
    Render();
    EXPECT_EQ(Rgb(kRightHalf.X, kRightHalf.Y), RgbOf(pStyle->KnobColorOn));
    EXPECT_EQ(Rgb(kLeftHalf.X, kLeftHalf.Y), RgbOf(pStyle->SwitchColorOn));
}

TEST_F(ComponentsToggleButtonsTest, ASwitchThatDoesNotWaitPublishesAndFollowsAtOnce)
{
    auto* pSwitch = addSwitch(false);
    int iChanges = 0;
    // KitSlot() takes an object and one of its methods, hence this small receiver. It counts
    // through p, which must be set before the slot is connected and must point to a counter that
    // outlives the touches.
    struct CCounter : KitObject
    {
        int* p = nullptr;
        void changed(KitObject*) { ++*p; }
    };
    auto* pCounter = KitNew<CCounter>();
    pCounter->p = &iChanges;
    pSwitch->OnChange = KitSlot(pCounter, &CCounter::changed);

    // This tap lands on the knob, while the waiting test taps the empty half; either half flips
    // the switch.
    Tap(kLeftHalf);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
    Settle();
    EXPECT_TRUE(pSwitch->Active);
    EXPECT_TRUE(pSwitch->HasState(KitViewStateEnabled));
    EXPECT_EQ(iChanges, 1);
    // The parameter object itself already holds 1, although no message has been received since the
    // tap. The next tap therefore sends 0.
    EXPECT_EQ(onOff()->ID, 1);

    m_Kit.Advance(1000);
    Tap(kLeftHalf);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(0)}}));
    Settle();
    EXPECT_FALSE(pSwitch->Active);

    // A drag handed on is no tap.
    m_Kit.Advance(1000);
    Press(kLeftHalf);
    // The finger goes from (115, 130) to (115, 190), below the switch's lower edge at 160, then to
    // (215, 190), and lifts there. The press began on the switch, yet nothing may be sent.
    MoveTo(KitPoint{kLeftHalf.X, kLeftHalf.Y + 60});
    MoveTo(KitPoint{kLeftHalf.X + 100, kLeftHalf.Y + 60});
    Release();
    Settle();
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsToggleButtonsTest, ASwitchWithoutParameterTogglesItself)
{
    auto* pSwitch = AddWidget<ComponentsGenericToggleButton>(kSwitch);
    Settle();
    // With nothing bound there is no parameter to publish to, so the tap changes Active directly
    // and the sent list stays empty.
    Tap(kLeftHalf);
    Settle();
    EXPECT_TRUE(pSwitch->Active);
    EXPECT_TRUE(published().empty());
    Render();
    EXPECT_EQ(Rgb(kRightHalf.X, kRightHalf.Y), RgbOf(toggleStyle()->KnobColorOn));
}

TEST_F(ComponentsToggleButtonsTest, ADisabledSwitchTogglesNothingAndShowsNoReason)
{
    auto* pSwitch = addSwitch(false);
    pSwitch->GlobalState0 = 134;
    ReceiveGlobalState(0, 0x2);
    // With this setting, state 0x2 disables the switch and state 0 enables it again. The test
    // stops here if that no longer holds, since the empty lists below would then prove nothing
    // about disabled switches.
    ASSERT_FALSE(pSwitch->HasState(KitViewStateEnabled));
    Tap(kLeftHalf);
    Settle();
    EXPECT_FALSE(pSwitch->Active);
    EXPECT_TRUE(published().empty());
    EXPECT_TRUE(Tooltips().empty());
    // X is still -1 after a tap at x = 115, so the switch did not take over the position. A row in
    // the same state does show a tooltip at the touch, as
    // ADisabledRowShowsItsReasonAndDisablesItsSwitch checks.
    EXPECT_EQ(pSwitch->DisabledTouchPosition.X, -1);

    // Enabled again, the next tap switches.
    ReceiveGlobalState(0, 0);
    m_Kit.Advance(1000);
    Tap(kLeftHalf);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
}

TEST_F(ComponentsToggleButtonsTest, AReadOnlySwitchHidesTheKnobShowsTheReadOnlyTrackAndIgnoresTaps)
{
    auto* pSwitch = addSwitch(false);
    pSwitch->OnSetReadOnly(true);
    Settle();
    EXPECT_FALSE(pSwitch->Knob.HasState(KitViewStateVisible));
    EXPECT_EQ(pSwitch->Track.FrameNumber, 1);
    Render();
    // The track where the knob was.
    EXPECT_EQ(Rgb(kLeftHalf.X, kLeftHalf.Y), RgbOf(toggleStyle()->SwitchColorOff));
    Tap(kLeftHalf);
    Settle();
    EXPECT_FALSE(pSwitch->Active);
    EXPECT_TRUE(published().empty());

    pSwitch->OnSetReadOnly(false);
    Settle();
    EXPECT_TRUE(pSwitch->Knob.HasState(KitViewStateVisible));
    EXPECT_EQ(pSwitch->Track.FrameNumber, 0);
}

TEST_F(ComponentsToggleButtonsTest, ARowTogglesAtThePressOnItsRightHalfOnly)
{
    constexpr KitRect kRow{{0, 300}, {323, 360}};
    auto* pRow = AddWidget<ComponentsGenericToggleButtonForParameter>(kRow);
    pRow->OnSetParameter(onOff());
    Receive(onOff(), le32(0));
    Settle();
    Sent();
    // The switch takes the rightmost 80 pixels, 243 to 323, and the title ends where it begins.
    // Bounds count from the row's own corner, so y runs from 0 to 60 although the row lies at 300.
    EXPECT_EQ(pRow->Switch.Bounds, EwNewRect(323 - 80, 0, 323, 60));
    EXPECT_EQ(pRow->Title.Bounds.Point2, (KitPoint{323 - 80, 60}));

    Press(KitPoint{323 / 4, 330});
    Release();
    Settle();
    EXPECT_TRUE(published().empty());
    EXPECT_FALSE(pRow->Active);

    m_Kit.Advance(1000);
    // 3 * 323 / 4 is 242, right of the middle at 161 but one pixel left of the switch's edge at
    // 243. The press thus lands on the title and still toggles: the right half counts, not the
    // switch's picture.
    Press(KitPoint{3 * 323 / 4, 330});
    // At the press, before the finger is lifted.
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
    Settle();
    EXPECT_TRUE(pRow->Active);
    EXPECT_TRUE(pRow->Switch.Active);
    Release();
    Settle();
    // The release must add nothing, or one touch would switch the row on and straight off again.
    EXPECT_TRUE(published().empty());

    // Read-only: nothing.
    pRow->OnSetReadOnly(true);
    m_Kit.Advance(1000);
    Tap(KitPoint{3 * 323 / 4, 330});
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsToggleButtonsTest, ARowTellsItsOwnerOnceWhenConnectedAndAfterEverySwitch)
{
    // Stores the row's value at each call, so the list checks the number and the order of calls
    // together. pRow must be set before the slot is connected, because connecting already leads to
    // a call that reads it.
    struct CCounter : KitObject
    {
        std::vector<bool> aActive;
        ComponentsGenericToggleButtonForParameter* pRow = nullptr;
        void interacted(KitObject*) { aActive.push_back(pRow->Active); }
    };
    auto* pRow = AddWidget<ComponentsGenericToggleButtonForParameter>(EwNewRect(0, 300, 323, 360));
    auto* pCounter = KitNew<CCounter>();
    pCounter->pRow = pRow;
    pRow->OnSetonUserInteraction(KitSlot(pCounter, &CCounter::interacted));
    Settle();
    // This entry comes from connecting alone, without a touch, so a receiver must be ready to be
    // called with the current value.
    EXPECT_EQ(pCounter->aActive, std::vector<bool>{false});

    // Without a parameter the row switches itself.
    Press(KitPoint{300, 330});
    Release();
    Settle();
    EXPECT_TRUE(pRow->Active);
    EXPECT_EQ(pCounter->aActive, (std::vector<bool>{false, true}));
}

TEST_F(ComponentsToggleButtonsTest, ADisabledRowShowsItsReasonAndDisablesItsSwitch)
{
    auto* pRow = AddWidget<ComponentsGenericToggleButtonForParameter>(EwNewRect(0, 300, 323, 360));
    pRow->OnSetParameter(onOff());
    pRow->GlobalState0 = 134;
    ReceiveGlobalState(0, 0x2);
    Sent();
    EXPECT_FALSE(pRow->Switch.HasState(KitViewStateEnabled));
    Press(KitPoint{300, 320});
    Release();
    Settle();
    // The tooltip appears where the finger went down, in root coordinates: y is 320, not the row's
    // centre at 330.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Ongoing measurement"), KitPoint{300, 320}}}));
    EXPECT_TRUE(published().empty());
    EXPECT_FALSE(pRow->Active);

    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(pRow->Switch.HasState(KitViewStateEnabled));
}

// The pill.

struct SPillCase
{
    const char* What;
    // Picks the parameter's type and with it the rule: an off/on value decides by itself, another
    // enumeration by its bit in the mask.
    bool bOnOff;
    int32_t iValue;
    // Bit n stands for value n, so just the values 0 to 31 can be marked.
    uint32_t u32Mask;
    bool bBlue;
};

TEST_F(ComponentsToggleButtonsTest, APillIsBlueForOnAndTheMaskedValuesAmberOtherwise)
{
    // The first two rows set the mask against the expected colour, which shows that off/on values
    // ignore it. The rows for 32, 40 and -1 use a full mask: shifting a 32-bit word by such a
    // count is undefined in C++, and hardware that wraps the count would turn 32 into bit 0 and
    // show blue. The range must therefore be tested before the shift.
    const SPillCase aCases[] = {
        {"off", true, 0, 0xFFFFFFFF, false},
        {"on", true, 1, 0, true},
        {"value 3, bit 3 set", false, 3, 1u << 3, true},
        {"value 3, bit 3 clear", false, 3, ~(1u << 3), false},
        {"value 31, bit 31", false, 31, 1u << 31, true},
        {"value 32", false, 32, 0xFFFFFFFF, false},
        {"value 40", false, 40, 0xFFFFFFFF, false},
        {"value -1", false, -1, 0xFFFFFFFF, false},
    };
    constexpr KitRect kPill{{100, 400}, {300, 440}};
    for (const SPillCase& c : aCases)
    {
        SCOPED_TRACE(c.What);
        auto* pViewer = AddWidget<ComponentsOnOffViewer_Text>(kPill);
        pViewer->OnSetOffText(KitString("Off"));
        pViewer->OnSetOnText(KitString("On"));
        pViewer->OnSetEnumValuesToShowOn(c.u32Mask);
        KitRef<ParameterTypeEnum> value;
        if (c.bOnOff)
            value = KitNew<EnumsE_OFF_ON>();
        else
            value = KitNew<EnumsE_SLM_LEVEL_TYPE>();
        value->SetIDPure(c.iValue);
        pViewer->OnSetParameter(value);
        Settle();
        const KitColor pill = EwGetVariantOfColor(c.bBlue ? ResSignalBlue : ResSignalAmber);
        EXPECT_EQ(pViewer->Pill.OnGetColor().Get(), pill);
        // Both texts are set in every case, so this also checks that a parameter other than off/on
        // shows its own value's text instead of them.
        if (c.bOnOff)
            EXPECT_EQ(pViewer->Text.FormatString, KitString(c.bBlue ? "On" : "Off"));
        else
            EXPECT_EQ(pViewer->Text.FormatString, value->GetValueAsString());
        // At y 420, half the height, the round ends reach furthest out, so 3 pixels in from the
        // pill's left edge is already full colour.
        Render();
        // Left of the text, inside the pill, which is as wide as its text.
        EXPECT_EQ(Rgb(kPill.Point1.X + pViewer->Pill.Bounds.Point1.X + 3, 420), RgbOf(pill));
        // The viewers share one rectangle, so an earlier pill left in place would lie under the
        // next one.
        Container()->Remove(pViewer);
    }
    // The loop compares pills with the same colour lookup they may use themselves; these literals
    // pin down the actual colours.
    EXPECT_EQ(RgbOf(EwGetVariantOfColor(ResSignalAmber)), (SRgb{0xF4, 0xAC, 0x2F}));
    EXPECT_EQ(RgbOf(EwGetVariantOfColor(ResSignalBlue)), (SRgb{0x42, 0xCD, 0xF7}));
}

TEST_F(ComponentsToggleButtonsTest, APillFollowsItsParameterAndAMaskChangeAtOnce)
{
    auto* pViewer = AddWidget<ComponentsOnOffViewer_Text>(EwNewRect(100, 400, 300, 440));
    auto* pLevel = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    pLevel->SetIDPure(5);
    pViewer->OnSetParameter(pLevel);
    Settle();
    EXPECT_FALSE(pViewer->HasState(KitViewStateEnabled));
    EXPECT_EQ(pViewer->Pill.OnGetColor().Get(), EwGetVariantOfColor(ResSignalAmber));
    // The value is 5 and 1u << 5 sets its bit. The colour is checked without Settle(), so the
    // setter itself must recolour the pill.
    pViewer->OnSetEnumValuesToShowOn(1u << 5);
    EXPECT_EQ(pViewer->Pill.OnGetColor().Get(), EwGetVariantOfColor(ResSignalBlue));
    // The pill is centred and round: 35 high in 40.
    EXPECT_EQ(pViewer->Pill.Bounds, EwNewRect(0, 2, 200, 37));
    EXPECT_EQ(pViewer->Pill.OnGetEdgeRadius(), 17);
}

// On/off buttons and check boxes.

TEST_F(ComponentsToggleButtonsTest, AnOnOffButtonFlipsItsValueAndTheAnswerSetsTheSelectedLook)
{
    auto* pButton = AddWidget<ComponentsEnumOnOff>(EwNewRect(100, 200, 245, 248));
    pButton->OnSetAppearance(EwGetAutoObject(ConfigsEnumSelectedItemConfig));
    pButton->OnSetParameter(onOff());
    Receive(onOff(), le32(0));
    Settle();
    Sent();
    auto* pStyle = EwGetAutoObject(ConfigsEnumSelectedItemConfig);
    EXPECT_FALSE(pButton->Selected);

    Tap(KitPoint{170, 224}, 80);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
    Receive(onOff(), le32(1));
    Settle();
    EXPECT_TRUE(pButton->Selected);
    // The selected look borrows the style's pressed colours, so they stay after the finger has
    // lifted.
    EXPECT_EQ(pButton->Face.Color, pStyle->FaceTintPressed);
    EXPECT_EQ(pButton->Caption.Color, pStyle->TextColorPressed);

    m_Kit.Advance(1000);
    Tap(KitPoint{170, 224}, 80);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(0)}}));
    Receive(onOff(), le32(0));
    Settle();
    EXPECT_FALSE(pButton->Selected);
    EXPECT_EQ(pButton->Face.Color, pStyle->OnGetFaceTintDefault());

    // Disabled: not selected, at once.
    Receive(onOff(), le32(1));
    Settle();
    ASSERT_TRUE(pButton->Selected);
    pButton->OnSetEnabled(false);
    // The parameter still holds 1, so Selected is not simply its value: disabling clears it inside
    // the setter. The colour is checked after Settle().
    EXPECT_FALSE(pButton->Selected);
    Settle();
    EXPECT_EQ(pButton->Face.Color, pStyle->OnGetFaceTintDisabled());
}

TEST_F(ComponentsToggleButtonsTest, ACheckBoxShowsItsBoxAtTheLeftAndItsCaptionBesideIt)
{
    auto* pBox = AddWidget<ComponentsCheckboxSelector>(EwNewRect(20, 500, 320, 560));
    pBox->OnSetLabel(KitString("Auto store"));
    pBox->OnSetParameter(onOff());
    Receive(onOff(), le32(0));
    Settle();
    Sent();
    EXPECT_EQ(pBox->IconImage.Bounds.Point1.X, 5);
    EXPECT_EQ(pBox->IconImage.Bounds.Point2.X, 5 + 36);
    // Left margin 5, box 36 and gap 5 put the caption at 46, counted from the widget's own left
    // edge.
    EXPECT_EQ(pBox->Caption.Bounds.Point1.X, 5 + 36 + 5);
    EXPECT_EQ(pBox->Caption.Alignment, KitTextAlignLeft | KitTextAlignVertCenter);
    auto* pStyle = EwGetAutoObject(ConfigsCheckboxButton);
    EXPECT_EQ(pBox->IconImage.FrameNumber, pStyle->FaceFrameDefault);

    // x = 100 is 80 inside the widget, beyond the box that ends at 41, so touching the caption
    // ticks the box too.
    Tap(KitPoint{100, 530}, 80);
    EXPECT_EQ(published(), (std::vector<SSent>{{pid(), le32(1)}}));
    Receive(onOff(), le32(1));
    Settle();
    EXPECT_TRUE(pBox->Selected);
    EXPECT_EQ(pBox->IconImage.FrameNumber, pStyle->FaceFramePressed);
    EXPECT_EQ(pBox->IconImage.Color, pStyle->FaceTintPressed);
    EXPECT_EQ(pBox->Caption.Color, pStyle->TextColorPressed);

    pBox->OnSetEnabled(false);
    Settle();
    EXPECT_FALSE(pBox->Selected);
    EXPECT_EQ(pBox->IconImage.Color, pStyle->OnGetFaceTintDisabled());
    EXPECT_EQ(pBox->Caption.Color, pStyle->TextColorDisabled);
}

TEST_F(ComponentsToggleButtonsTest, Gallery)
{
    constexpr KitRect kArea{{100, 100}, {160, 160}};
    auto* pSwitch = addSwitch(true);
    const KitPngImage off = Gallery("GenericToggleButton-off");
    pSwitch->OnSetActive(true);
    Settle();
    EXPECT_TRUE(Differs(off, Gallery("GenericToggleButton-on"), kArea));
    // Back to off first, so that the next picture differs from the baseline by the disabled look
    // and not by the knob's side.
    pSwitch->OnSetActive(false);
    pSwitch->OnSetEnabled(false);
    Settle();
    EXPECT_TRUE(Differs(off, Gallery("GenericToggleButton-disabled"), kArea));
    pSwitch->OnSetEnabled(true);
    pSwitch->OnSetReadOnly(true);
    Settle();
    EXPECT_TRUE(Differs(off, Gallery("GenericToggleButton-readonly"), kArea));
    pSwitch->OnSetReadOnly(false);
    // Read-only must be lifted first or the tap would be ignored. No answer is delivered, so the
    // switch, created in waiting mode, is still greyed out in the picture.
    Tap(kRightHalf);
    Settle();
    EXPECT_TRUE(Differs(off, Gallery("GenericToggleButton-waiting"), kArea));
    Container()->Remove(pSwitch);

    auto* pRow = AddWidget<ComponentsGenericToggleButtonForParameter>(EwNewRect(0, 100, 323, 160));
    pRow->OnSetTextForToggleButton(KitString("Auto store"));
    pRow->OnSetActive(true);
    Settle();
    Gallery("GenericToggleButtonForParameter-on");
    Container()->Remove(pRow);

    auto* pBox = AddWidget<ComponentsCheckboxSelector>(EwNewRect(20, 100, 320, 160));
    pBox->OnSetLabel(KitString("Auto store"));
    Settle();
    Gallery("CheckboxSelector-unchecked");
    // No parameter is bound here, so the ticked look is set directly.
    pBox->OnSetSelected(true);
    Settle();
    Gallery("CheckboxSelector-checked");
    Container()->Remove(pBox);

    auto* pOff = AddWidget<ComponentsOnOffViewer_Text>(EwNewRect(20, 100, 200, 140));
    auto* pOn = AddWidget<ComponentsOnOffViewer_Text>(EwNewRect(220, 100, 400, 140));
    for (auto* pViewer : {pOff, pOn})
    {
        pViewer->OnSetOffText(KitString("Off"));
        pViewer->OnSetOnText(KitString("On"));
    }
    auto* pOffValue = KitNew<EnumsE_OFF_ON>();
    auto* pOnValue = KitNew<EnumsE_OFF_ON>();
    pOnValue->SetIDPure(1);
    pOff->OnSetParameter(pOffValue);
    pOn->OnSetParameter(pOnValue);
    Settle();
    Gallery("OnOffViewer_Text-off-on");
}
}  // namespace
}  // namespace components_toggle_buttons_test
