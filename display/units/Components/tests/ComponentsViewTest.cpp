// The focus view (focused component, selection by identifier, redraw on a
// language change) and the outline that enables what it arranges.
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsTouchControl.h"
#include "Components/ComponentsView.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

namespace components_view_test
{
namespace
{
using namespace displaytest;

// Its object must outlive the view's slot, since KitSlot is given a bare pointer; the test
// therefore keeps it in a KitRef.
class CCounter : public KitObject
{
    KIT_CLASS(CCounter, KitObject, "Test::Counter")
public:
    void Run(KitObject*) { ++iRuns; }
    int32_t iRuns = 0;
};

class CCountingView : public ComponentsView
{
    KIT_CLASS(CCountingView, ComponentsView, "Test::CountingView")
public:
    void UpdateViewState(uint32_t u32State) override
    {
        // Counts the call, then hands the state on to the base; without that second step the view
        // would no longer update itself as a ComponentsView does.
        ++iViewStates;
        ComponentsView::UpdateViewState(u32State);
    }
    int32_t iViewStates = 0;
};

using ComponentsViewTest = WidgetBench;

TEST_F(ComponentsViewTest, TheFocusedTouchControlIsSelectedByItsIdentifierOnce)
{
    auto* pView = AddWidget<ComponentsView>(EwNewRect(0, 0, 480, 800));
    const KitRef<CCounter> selected = KitNew<CCounter>();
    pView->OnSelect = KitSlot(selected.get(), &CCounter::Run);
    auto* pOther = AddWidget<ComponentsTouchControl>(EwNewRect(0, 0, 480, 100), pView);
    // The focus chain runs through a plain widget to the control.
    auto* pPanel = AddWidget<ComponentsGroup>(EwNewRect(0, 100, 480, 400), pView);
    auto* pControl = AddWidget<ComponentsTouchControl>(EwNewRect(0, 0, 480, 100), pPanel);

    // Nothing focused: nothing to select.
    pView->OnSetSelect(pControl->ID);
    EXPECT_EQ(pView->getFocusedComponent(), nullptr);

    // From here pOther is the control without focus and pControl the one with it. Both are touch
    // controls in the same view, so focus alone decides which identifier is accepted.
    pControl->ObtainFocus(nullptr);
    EXPECT_EQ(pView->getFocusedComponent(), pControl);
    EXPECT_EQ(pView->OnGetSelect(), 0);
    // The identifier of a control that is not focused.
    pView->OnSetSelect(pOther->ID);
    // Settling before the check lets a late OnSelect signal arrive, so that a wrong selection
    // would show up in the count.
    Settle();
    EXPECT_FALSE(pOther->Selected);
    EXPECT_EQ(selected->iRuns, 0);

    pView->OnSetSelect(pControl->ID);
    EXPECT_TRUE(pControl->Selected);
    EXPECT_EQ(pView->OnGetSelect(), pControl->ID);
    Settle();
    EXPECT_EQ(selected->iRuns, 1);
    // Selecting the control that is already selected raises no second signal, so the count stays
    // at 1.
    pView->OnSetSelect(pControl->ID);
    Settle();
    EXPECT_EQ(selected->iRuns, 1);

    // A focused widget that is no touch control is never selected.
    pPanel->OnSetFocus(nullptr);
    // Passing nullptr takes the focus from the control inside the panel, so the chain now ends at
    // the panel itself.
    EXPECT_EQ(pView->getFocusedComponent(), pPanel);
    EXPECT_EQ(pView->OnGetSelect(), 0);
    pView->OnSetSelect(pPanel->ID);
    Settle();
    EXPECT_EQ(selected->iRuns, 1);
}

TEST_F(ComponentsViewTest, AChangeOfLanguageRedrawsTheView)
{
    auto* pView = AddWidget<CCountingView>(EwNewRect(0, 0, 480, 800));
    Settle();
    // The first layout has already run UpdateViewState, so the test compares against this count
    // and not against 0.
    const int32_t iBefore = pView->iViewStates;
    KitSetLanguage(1);
    Settle();
    // Exactly one more pass: the language change must neither be missed nor update the view twice.
    EXPECT_EQ(pView->iViewStates, iBefore + 1);
    // An event that names the same language twice.
    const KitRef<CoreLanguageEvent> same = KitNew<CoreLanguageEvent>();
    same->OldLanguage = same->NewLanguage = 1;
    Root()->BroadcastEvent(same);
    Settle();
    EXPECT_EQ(pView->iViewStates, iBefore + 1);
}

TEST_F(ComponentsViewTest, HidingAnOutlineDisablesTheGroupsItArrangesAndShowingLeavesTheirConditions)
{
    // outline, a, b (disabled by 134), a kit rectangle, d not arranged, a
    // second outline, c.
    auto* pOutline = KitNew<ComponentsOutline>();
    pOutline->OnSetBounds(EwNewRect(0, 0, 480, 400));
    Container()->Add(pOutline, 0);
    auto* pA = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 480, 50));
    auto* pB = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 480, 50));
    // b gets a disabling condition of its own, independent of the outline, to show that the two
    // causes do not overwrite each other.
    pB->GlobalState0 = 134;
    auto* pRectangle = KitNew<ViewsRectangle>();
    pRectangle->OnSetBounds(EwNewRect(0, 0, 480, 50));
    Container()->Add(pRectangle, 0);
    auto* pD = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 480, 50));
    auto* pSecond = KitNew<ComponentsOutline>();
    pSecond->OnSetBounds(EwNewRect(0, 400, 480, 800));
    Container()->Add(pSecond, 0);
    auto* pC = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 480, 50));
    // Embedding marks a, b and c as arranged. Order matters as well: c follows the second outline
    // and so belongs to that one, not to the first.
    for (ComponentsGroup* p : {pA, pB, pC})
        p->OnSetEmbedded(true);
    // The rectangle is embedded too, so what sets it apart from a and b is that it is no
    // ComponentsGroup.
    pRectangle->ChangeViewState(KitViewStateEmbedded, 0);
    ReceiveGlobalState(0, 0x2);
    ASSERT_FALSE(pB->HasState(KitViewStateEnabled));

    pOutline->OnSetVisible(false);
    EXPECT_FALSE(pOutline->HasState(KitViewStateVisible));
    EXPECT_FALSE(pA->HasState(KitViewStateEnabled));
    // Reads the property rather than the view state: the global condition had already cleared b's
    // enabled state, so HasState would prove nothing about the outline.
    EXPECT_FALSE(pB->Enabled);
    EXPECT_TRUE(pD->HasState(KitViewStateEnabled));
    EXPECT_TRUE(pC->HasState(KitViewStateEnabled));
    EXPECT_TRUE(pRectangle->HasState(KitViewStateEnabled));

    pOutline->OnSetVisible(true);
    EXPECT_TRUE(pOutline->HasState(KitViewStateVisible));
    EXPECT_TRUE(pA->HasState(KitViewStateEnabled));
    EXPECT_FALSE(pB->HasState(KitViewStateEnabled));
    // Once the condition is lifted b becomes enabled, which shows that showing the outline had
    // restored its Enabled property.
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(pB->HasState(KitViewStateEnabled));
}
}  // namespace
}  // namespace components_view_test
