// The cursor keys of a chart through the root: what reaches the wire, on
// the test clock; and the indicator of the cursor mode.

#include "Components/ComponentsCursorController.h"
#include "Components/ComponentsCursorIndicator.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_cursor_test
{
namespace
{
using namespace displaytest;

// The parameter id that Step() expects on the wire. It is a fixed number here, whereas Mode()
// reads its id from the parameter, so a step published under another id fails the comparisons.
constexpr uint32_t kIncrementPid = 293;

// A chart's owner as the spectrum views are: the cursor keys go to its
// controller.
class CCursorOwner : public ComponentsGroup
{
    KIT_CLASS(CCursorOwner, ComponentsGroup, "Test::CursorOwner")
public:
    CCursorOwner() : Keys(this)
    {
        Keys.Filter = KitKeyCategoryCursorKeys;
        // Press, hold and release go to three separate slots. A second KeyDown without a KeyUp
        // between them is what reaches the controller as a hold.
        Keys.OnPress = KitSlot(&Controller, &ComponentsCursorController::onPressCursorKey);
        Keys.OnHold = KitSlot(&Controller, &ComponentsCursorController::onHoldCursorKey);
        Keys.OnRelease = KitSlot(&Controller, &ComponentsCursorController::onReleaseCursorKey);
    }
    CoreKeyPressHandler Keys;
    // Constructed after Keys, but before the constructor's body binds the slots to its address.
    ComponentsCursorController Controller;
};

class ComponentsCursorTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pOwner = AddWidget<CCursorOwner>(EwNewRect(0, 0, 480, 400));
        // The keys reach the owner's handler through the focus, so this has to come before the
        // first key of a test.
        Container()->ObtainFocus(m_pOwner);
        m_pMode = EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_MODE);
        m_pOwner->Controller.IncrementParameter = EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT);
        m_pOwner->Controller.ModeParameter = m_pMode;
        Settle();
        // Drops what the set-up itself put on the wire; the tests then see what their own keys
        // cause.
        Sent();
    }
    // The mode received from the measurement program.
    void ReceiveMode(int32_t iMode)
    {
        Receive(m_pMode, le32(static_cast<uint32_t>(iMode)));
        Settle();
    }
    static SSent Step(int32_t iStep) { return {kIncrementPid, le32(static_cast<uint32_t>(iStep))}; }
    SSent Mode(int32_t iMode) const
    {
        return {static_cast<uint32_t>(m_pMode->Pid), le32(static_cast<uint32_t>(iMode))};
    }
    // Taking the messages also empties the record: a second call right after the first finds
    // nothing, which the checks for silence between two steps rely on.
    std::vector<SSent> Published() { return WithoutRequests(Sent()); }

    CCursorOwner* m_pOwner = nullptr;
    EnumsE_CURSOR_MODE* m_pMode = nullptr;
};

TEST_F(ComponentsCursorTest, InAutomaticModeRightSwitchesToManualAtOnceAndStepsOneHundredMsLater)
{
    ReceiveMode(0);
    auto* pIndicator = AddWidget<ComponentsCursorIndicator>(EwNewRect(400, 0, 440, 40));
    pIndicator->OnSetParameter(m_pMode);
    Settle();
    EXPECT_EQ(pIndicator->Letter.String, KitString("A"));

    // The key is still down when the mode is checked, so the switch to manual hangs on the press
    // and not on the release.
    KeyDown(KitKeyRight);
    Settle();
    EXPECT_EQ(Published(), (std::vector<SSent>{Mode(1)}));
    EXPECT_EQ(pIndicator->Letter.String, KitString("M"));
    // Released before the step is due: the step that waits is sent all the same, at 90 + 10 = 100
    // ms, and the 300 ms after it bring no repetition.
    KeyUp(KitKeyRight);
    RunFor(90);
    EXPECT_TRUE(Published().empty());
    RunFor(10);
    EXPECT_EQ(Published(), (std::vector<SSent>{Step(1)}));
    RunFor(300);
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsCursorTest, InManualModeEachLeftPressSendsMinusOne)
{
    ReceiveMode(1);
    Key(KitKeyLeft);
    Settle();
    Key(KitKeyLeft);
    Settle();
    // Two equal steps stay two messages; they are neither merged into one of -2 nor dropped as
    // unchanged.
    EXPECT_EQ(Published(), (std::vector<SSent>{Step(-1), Step(-1)}));
    Key(KitKeyRight);
    Settle();
    EXPECT_EQ(Published(), (std::vector<SSent>{Step(1)}));
}

TEST_F(ComponentsCursorTest, HoldingRightRepeatsEvery80MsAfterTheHoldUntilTheRelease)
{
    ReceiveMode(1);
    KeyDown(KitKeyRight);
    Settle();
    EXPECT_EQ(Published(), (std::vector<SSent>{Step(1)}));
    RunFor(300);
    EXPECT_TRUE(Published().empty()) << "no repetition before the hold report";
    // Time alone with the key down starts no repetition, as the 300 ms above show. The period
    // counts from this report: nothing after 70 ms, one step after 80.
    KeyDown(KitKeyRight);  // the hold report
    Settle();
    RunFor(70);
    EXPECT_TRUE(Published().empty());
    RunFor(10);
    EXPECT_EQ(Published().size(), 1u);
    KeyDown(KitKeyRight);  // later hold reports do not restart it
    RunFor(160);
    // 160 ms hold two periods of 80 ms, hence two steps.
    EXPECT_EQ(Published(), (std::vector<SSent>{Step(1), Step(1)}));
    KeyUp(KitKeyRight);
    // Five periods' worth of time, so a repetition that outlived the release would show.
    RunFor(400);
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsCursorTest, UpAndDownSendNothingAndKeepModeNeverTouchesTheMode)
{
    ReceiveMode(0);
    for (int32_t iKey : {KitKeyUp, KitKeyDown})
    {
        Key(iKey);
        RunFor(200);
    }
    EXPECT_TRUE(Published().empty());
    EXPECT_EQ(m_pMode->ID, 0) << "nor do they leave automatic mode";

    // With KeepMode the same key in automatic mode sends its step alone, without the Mode(1) that
    // goes first in the automatic test.
    m_pOwner->Controller.KeepMode = true;
    Key(KitKeyLeft);
    RunFor(200);
    EXPECT_EQ(Published(), (std::vector<SSent>{Step(-1)}));
    EXPECT_EQ(m_pMode->ID, 0);
}

TEST_F(ComponentsCursorTest, WithoutParametersNothingIsSent)
{
    m_pOwner->Controller.IncrementParameter = nullptr;
    // An object is present here but of the wrong class, so a check for null alone would not be
    // enough to keep the controller silent.
    m_pOwner->Controller.ModeParameter = KitNew<ParameterTypeInt32>();  // another class counts as none
    Key(KitKeyRight);
    RunFor(200);
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsCursorTest, AnIndicatorWithoutAModeParameterShowsM)
{
    auto* pPlain = AddWidget<ComponentsCursorIndicator>(EwNewRect(400, 0, 440, 40));
    auto* pWrong = AddWidget<ComponentsCursorIndicator>(EwNewRect(400, 50, 440, 90));
    // A parameter, but not one of the cursor mode; the indicator falls back to the same letter as
    // with none.
    pWrong->OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    Settle();
    EXPECT_EQ(pPlain->Letter.String, KitString("M"));
    EXPECT_EQ(pWrong->Letter.String, KitString("M"));
    EXPECT_EQ(pPlain->Letter.Bounds, EwNewRect(20, 0, 40, 20));
}

TEST_F(ComponentsCursorTest, Gallery)
{
    ReceiveMode(0);
    auto* pIndicator = AddWidget<ComponentsCursorIndicator>(EwNewRect(200, 200, 242, 255));
    pIndicator->OnSetParameter(m_pMode);
    Settle();
    // The letter takes the upper right quarter, with halves rounded down: the area is 42 x 55, so
    // it starts at 21 and ends at 55 / 2 = 27.
    EXPECT_EQ(pIndicator->Letter.Bounds, EwNewRect(21, 0, 42, 27));
    const KitPngImage automatic = Gallery("CursorIndicator-automatic");
    ReceiveMode(1);
    const KitPngImage manual = Gallery("CursorIndicator-manual");
    EXPECT_TRUE(Differs(automatic, manual, EwNewRect(200, 200, 242, 255)));
}
}  // namespace
}  // namespace components_cursor_test
