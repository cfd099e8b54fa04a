// The touch control on the test clock: press, long press and repeat, the
// hand-over of a wipe, and the reason tooltip of a disabled widget at the
// finger.
#include "Components/ComponentsTouchControl.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_touch_control_test
{
namespace
{
using namespace displaytest;

// Writes down its notifications with the time since the last press.
class CTestControl : public ComponentsTouchControl
{
    KIT_CLASS(CTestControl, ComponentsTouchControl, "Test::TouchControl")
public:
    CTestControl()
    {
        OnActivate = KitSlot(this, &CTestControl::activated);
        OnPressAndHold = KitSlot(this, &CTestControl::longPressed);
        OnHoldRepeat = KitSlot(this, &CTestControl::repeated);
    }
    void onActivate(KitObject* pSender) override
    {
        u32PressedAt = KitGetTicks();
        ComponentsTouchControl::onActivate(pSender);
    }
    void onHold(KitObject* pSender) override
    {
        note("hold");
        ComponentsTouchControl::onHold(pSender);
    }
    void activated(KitObject*) { note("activate"); }
    void longPressed(KitObject*) { note("long press"); }
    void repeated(KitObject*) { note("repeat"); }
    void note(const char* pszWhat) { Log.push_back(std::string(pszWhat) + " " + std::to_string(KitGetTicks() - u32PressedAt)); }

    std::vector<std::string> Log;
    uint32_t u32PressedAt = 0;
};

class ComponentsTouchControlTest : public WidgetBench
{
protected:
    // Time of the first hold notification of the log, in ms after the press.
    static int32_t firstHold(const std::vector<std::string>& log)
    {
        for (const std::string& s : log)
            if (s.rfind("hold ", 0) == 0)
                return std::stoi(s.substr(5));
        return -1;
    }
    static std::string at(const char* pszWhat, int32_t iMs) { return std::string(pszWhat) + " " + std::to_string(iMs); }
};

TEST_F(ComponentsTouchControlTest, HoldingGivesTheLongPressThenRepeatsUntilTheFingerIsLifted)
{
    auto* pControl = AddWidget<CTestControl>(EwNewRect(100, 200, 300, 300));
    Settle();
    ASSERT_TRUE(Press(KitPoint{150, 250}));
    EXPECT_EQ(Container()->Focus(), pControl);
    Settle();
    EXPECT_EQ(pControl->Log, std::vector<std::string>{"activate 0"});

    RunFor(200);
    const int32_t iHold = firstHold(pControl->Log);
    ASSERT_GT(iHold, 0);
    RunFor(static_cast<uint32_t>(iHold) + 1700 - 200);
    // Only the first hold notification counts; the long press comes 500 ms
    // after it, the repeats every 500 ms after that.
    EXPECT_EQ(pControl->Log, (std::vector<std::string>{"activate 0", at("hold", iHold), at("long press", iHold + 500),
                                                        at("repeat", iHold + 1000), at("repeat", iHold + 1500)}));
    Release();
    RunFor(1000);
    EXPECT_EQ(pControl->Log.size(), 5u);

    // The next press is detected again.
    pControl->Log.clear();
    m_Kit.Advance(1000);
    Press(KitPoint{150, 250});
    Settle();
    RunFor(static_cast<uint32_t>(iHold) + 510);
    Release();
    EXPECT_EQ(pControl->Log, (std::vector<std::string>{"activate 0", at("hold", iHold), at("long press", iHold + 500)}));
}

TEST_F(ComponentsTouchControlTest, LeavingTheWidgetStopsTheTimersAndALaterPressHoldsAgain)
{
    auto* pControl = AddWidget<CTestControl>(EwNewRect(100, 200, 300, 300));
    Press(KitPoint{150, 250});
    RunFor(700);
    ASSERT_EQ(pControl->Log.size(), 3u);   // activation, hold, long press
    MoveTo(KitPoint{150, 350});
    EXPECT_EQ(Container()->Focus(), nullptr);
    RunFor(1500);
    EXPECT_EQ(pControl->Log.size(), 3u);
    Release();   // outside

    pControl->Log.clear();
    m_Kit.Advance(1000);
    Press(KitPoint{150, 250});
    RunFor(700);
    ASSERT_EQ(pControl->Log.size(), 3u);
    EXPECT_EQ(pControl->Log[2].rfind("long press ", 0), 0u) << pControl->Log[2];
    Release();
}

TEST_F(ComponentsTouchControlTest, AHorizontalWipeHandsTheFingerToTheSlideHandlerBehind)
{
    // A scrolling list behind the row.
    auto* pSlide = KitNew<CoreSlideTouchHandler>();
    pSlide->OnSetBounds(EwNewRect(0, 0, 480, 800));
    pSlide->SlideVert = false;
    Container()->Add(pSlide, 0);
    auto* pControl = AddWidget<CTestControl>(EwNewRect(0, 200, 480, 300));

    // Down the row: it stays with the row.
    Press(KitPoint{200, 210});
    MoveTo(KitPoint{202, 290});
    EXPECT_EQ(Root()->GetGrabbedView(0), &pControl->TouchHandler);
    Release();
    Settle();

    pControl->Log.clear();
    m_Kit.Advance(1000);
    Press(KitPoint{200, 250});
    Settle();
    MoveTo(KitPoint{160, 252});
    EXPECT_EQ(Root()->GetGrabbedView(0), pSlide);
    EXPECT_TRUE(pSlide->Sliding);
    // The row was let go: no long press follows.
    RunFor(1000);
    Release();
    Settle();
    EXPECT_EQ(pControl->Log, std::vector<std::string>{"activate 0"});
}

TEST_F(ComponentsTouchControlTest, ADisabledWidgetShowsItsReasonAtTheFingerAtThePressAndTheLongPress)
{
    // Inside a panel, so that the finger's display position is not the
    // widget's own.
    auto* pPanel = AddWidget<ComponentsGroup>(EwNewRect(20, 30, 460, 600));
    auto* pControl = AddWidget<CTestControl>(EwNewRect(10, 10, 210, 110), pPanel);
    pControl->GlobalState0 = 134;
    ReceiveGlobalState(0, 0x2);
    ASSERT_FALSE(pControl->HasState(KitViewStateEnabled));

    Press(KitPoint{130, 90});
    const SShownTooltip reason{KitString("Ongoing measurement"), KitPoint{130, 90}};
    EXPECT_EQ(Tooltips(), std::vector<SShownTooltip>{reason});
    EXPECT_EQ(pControl->DisabledTouchPosition, (KitPoint{130, 90}));
    RunFor(700);
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{reason, reason}));
    Release();
    Settle();
    // Neither activated nor long-pressed.
    for (const std::string& s : pControl->Log)
        EXPECT_EQ(s.rfind("hold ", 0), 0u) << s;

    // Enabled again, a touch clears the recorded position.
    ReceiveGlobalState(0, 0);
    m_Kit.Advance(1000);
    Press(KitPoint{130, 90});
    EXPECT_EQ(pControl->DisabledTouchPosition, (KitPoint{-1, 0}));
    Release();
    EXPECT_EQ(Tooltips().size(), 2u);
}

TEST_F(ComponentsTouchControlTest, AnEnabledControlInADisabledPanelNeitherActivatesNorLongPresses)
{
    auto* pOuter = AddWidget<ComponentsGroup>(EwNewRect(20, 30, 460, 600));
    auto* pPanel = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 440, 570), pOuter);
    auto* pControl = AddWidget<CTestControl>(EwNewRect(10, 10, 210, 110), pPanel);
    for (ComponentsGroup* pDisabled : {pPanel, pOuter})
    {
        SCOPED_TRACE(pDisabled == pPanel ? "its panel disabled" : "the panel's owner disabled");
        pDisabled->OnSetEnabled(false);
        Settle();
        ASSERT_TRUE(pControl->HasState(KitViewStateEnabled));
        pControl->Log.clear();
        Press(KitPoint{130, 90});
        RunFor(700);
        Release();
        Settle();
        for (const std::string& s : pControl->Log)
            EXPECT_EQ(s.rfind("hold ", 0), 0u) << s;
        pDisabled->OnSetEnabled(true);
        Settle();
        m_Kit.Advance(1000);
    }
    // Both enabled: the same tap acts.
    pControl->Log.clear();
    Press(KitPoint{130, 90});
    Release();
    Settle();
    ASSERT_EQ(pControl->Log.size(), 1u);
    EXPECT_EQ(pControl->Log[0].rfind("activate ", 0), 0u) << pControl->Log[0];
}

TEST_F(ComponentsTouchControlTest, ADisabledWidgetWithoutAReasonShowsNothing)
{
    auto* pControl = AddWidget<CTestControl>(EwNewRect(100, 200, 300, 300));
    pControl->OnSetEnabled(false);
    Settle();
    Press(KitPoint{150, 250});
    RunFor(700);
    Release();
    Settle();
    EXPECT_TRUE(Tooltips().empty());
    EXPECT_EQ(pControl->DisabledTouchPosition, (KitPoint{150, 250}));
}
}  // namespace
}  // namespace components_touch_control_test
