// Branch buttons of the selector trees and expander titles on the test
// clock: taking a branch and coming back to it, the other branches of the
// level, the node leaving, the node's parameter as value, and their looks.
#include "Components/ComponentsMenuBranchDisplay.h"
#include "Components/ComponentsTreeNode.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_menu_branch_display_test
{
namespace
{
using namespace displaytest;

// The value the branches of a level write their selectors into.
class COutletHolder : public KitObject
{
    KIT_CLASS(COutletHolder, KitObject, "Test::OutletHolder")
public:
    int32_t OnGetValue() { return Value; }
    void OnSetValue(int32_t iValue) { Value = iValue; ++Writes; }
    KitPropRef<int32_t> Ref() { return {this, &COutletHolder::OnGetValue, &COutletHolder::OnSetValue}; }
    int32_t Value = 0;
    int32_t Writes = 0;
};

class CSignals : public KitObject
{
    KIT_CLASS(CSignals, KitObject, "Test::Signals")
public:
    void changed(KitObject*) { ++Changed; }
    void backInTree(KitObject*) { ++BackInTree; }
    void backOtherTree(KitObject*) { ++BackOtherTree; }
    int32_t Changed = 0;
    int32_t BackInTree = 0;
    int32_t BackOtherTree = 0;
};

class ComponentsMenuBranchDisplayTest : public WidgetBench
{
protected:
    static constexpr KitPoint kFirst{60, 125};
    static constexpr KitPoint kSecond{180, 125};

    void SetUp() override
    {
        WidgetBench::SetUp();
        m_Root = KitNew<ComponentsTreeNode>();
        m_Outlet = KitNew<COutletHolder>();
        m_Signals = KitNew<CSignals>();
        m_Outlet->Value = -1;   // no branch taken
        for (int32_t i = 0; i < 2; ++i)
        {
            KitRef<ComponentsTreeNode> node = KitNew<ComponentsTreeNode>();
            m_Root->Add(node);
            auto* pHeadline = AddWidget<ViewsText>(EwNewRect(10 + 120 * i, 60, 110 + 120 * i, 90));
            pHeadline->OnSetString(KitString(u"Level"));
            auto* pButton = AddWidget<ComponentsMenuBranchDisplay>(EwNewRect(10 + 120 * i, 100, 110 + 120 * i, 150));
            pButton->OnSetCaption(i == 0 ? KitString(u"Fast") : KitString(u"Slow"));
            pButton->OutletSelector = i + 1;
            pButton->OnSetOutlet(m_Outlet->Ref());
            pButton->HeadLineView = pHeadline;
            pButton->OnSetNode(node);
            pButton->OnSelectedChanged = KitSlot(m_Signals.get(), &CSignals::changed);
            pButton->OnSelectedBackInTree = KitSlot(m_Signals.get(), &CSignals::backInTree);
            pButton->OnSelectedBackOtherTree = KitSlot(m_Signals.get(), &CSignals::backOtherTree);
            m_apButtons[i] = pButton;
        }
        Settle();
    }
    void tap(KitPoint at)
    {
        m_Kit.Advance(1000);
        Tap(at, 80);
        RunFor(100);
    }
    bool shows(KitRect area, SRgb rgb)
    {
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
                if (Rgb(x, y) == rgb)
                    return true;
        return false;
    }
    static ConfigsPushButtonConfigClass* style() { return EwGetAutoObject(ConfigsEnumSelectedItemConfig); }

    KitRef<ComponentsTreeNode> m_Root;
    KitRef<COutletHolder> m_Outlet;
    KitRef<CSignals> m_Signals;
    ComponentsMenuBranchDisplay* m_apButtons[2] = {};
};

TEST_F(ComponentsMenuBranchDisplayTest, TheFirstActivationTakesTheBranchAndTheSecondGoesBackInTheTree)
{
    ComponentsMenuBranchDisplay* pFast = m_apButtons[0];
    EXPECT_TRUE(pFast->GetNodeText() == KitString(u"Fast"));
    tap(kFirst);
    EXPECT_EQ(m_Outlet->Value, 1);
    EXPECT_EQ(m_Outlet->Writes, 1);
    EXPECT_EQ(m_Signals->Changed, 1);
    EXPECT_EQ(m_Signals->BackInTree, 0);
    EXPECT_TRUE(pFast->Selected);
    EXPECT_TRUE(pFast->opened);

    // Coming back to it: the tree goes back, the outlet is not written.
    m_Outlet->Value = 7;
    tap(kFirst);
    EXPECT_EQ(m_Signals->BackInTree, 1);
    EXPECT_EQ(m_Signals->Changed, 1);
    EXPECT_EQ(m_Outlet->Value, 7);
    EXPECT_EQ(m_Outlet->Writes, 1);
}

TEST_F(ComponentsMenuBranchDisplayTest, WhileAnotherBranchHoldsTheOutletAButtonLooksDisabledUntilTheLevelIsSelectableAgain)
{
    ComponentsMenuBranchDisplay* pFast = m_apButtons[0];
    ComponentsMenuBranchDisplay* pSlow = m_apButtons[1];
    tap(kFirst);
    Settle();
    EXPECT_TRUE(pSlow->otherBranch);
    EXPECT_FALSE(pSlow->Selected);
    EXPECT_EQ(pSlow->Caption.Color, style()->TextColorDisabled);
    EXPECT_EQ(pSlow->Face.FrameNumber, style()->FaceFrameDisabled);
    // The taken branch shows the pressed look: the filled face.
    EXPECT_EQ(pFast->Face.FrameNumber, style()->FaceFramePressed);
    // The faces share one colour in this style; the texts tell the looks
    // apart: the taken branch's in the pressed colour, the other's in the
    // face's own, so it fades into the face.
    Render();
    EXPECT_TRUE(shows(pFast->Bounds, RgbOf(style()->TextColorPressed)));
    EXPECT_FALSE(shows(pSlow->Bounds, RgbOf(style()->TextColorPressed)));

    tap(kSecond);
    EXPECT_EQ(m_Signals->BackOtherTree, 1);
    EXPECT_EQ(m_Outlet->Value, 1);

    // The level can be chosen from again: the other branch is taken.
    pFast->Node->Release();
    Settle();
    EXPECT_FALSE(pSlow->otherBranch);
    EXPECT_FALSE(pFast->opened);
    EXPECT_FALSE(pFast->Selected);
    tap(kSecond);
    EXPECT_EQ(m_Outlet->Value, 2);
    EXPECT_EQ(m_Signals->Changed, 2);
}

TEST_F(ComponentsMenuBranchDisplayTest, LeavingTheParentTakesTheButtonsAndTheirHeadlinesAway)
{
    KitRef<ComponentsMenuBranchDisplay> pFast = m_apButtons[0];
    KitRef<ComponentsMenuBranchDisplay> pSlow = m_apButtons[1];
    KitRef<CoreView> pHeadline = pFast->HeadLineView;
    ASSERT_EQ(pFast->Owner(), Container());
    m_Root->Leave();
    Settle();
    EXPECT_EQ(pFast->Owner(), nullptr);
    EXPECT_EQ(pHeadline->Owner(), nullptr);
    EXPECT_EQ(pSlow->Owner(), nullptr);
    EXPECT_EQ(pSlow->HeadLineView->Owner(), nullptr);
    // Nothing to tap any more.
    tap(kFirst);
    EXPECT_EQ(m_Outlet->Writes, 0);
}

TEST_F(ComponentsMenuBranchDisplayTest, ANodesParameterIsTheButtonsValue)
{
    KitRef<ComponentsTreeNodeParam> node = KitNew<ComponentsTreeNodeParam>();
    KitRef<EnumsE_OFF_ON> onOff = KitNew<EnumsE_OFF_ON>();
    node->FirstParameter = onOff;
    auto* pButton = AddWidget<ComponentsMenuBranchDisplay>(EwNewRect(10, 300, 110, 350));
    pButton->OnSetNode(node);
    Settle();
    EXPECT_TRUE(pButton->ParamValue == ComponentsPushButton::EscapeText(onOff->GetValueAsString()));
    const KitString before = pButton->ParamValue;
    onOff->OnSetID(1);
    Settle();
    EXPECT_TRUE(pButton->ParamValue == ComponentsPushButton::EscapeText(onOff->GetValueAsString()));
    EXPECT_FALSE(pButton->ParamValue == before);
    // A plain node has none.
    pButton->OnSetNode(KitNew<ComponentsTreeNode>());
    onOff->OnSetID(0);
    Settle();
    EXPECT_FALSE(pButton->ParamValue == ComponentsPushButton::EscapeText(onOff->GetValueAsString()));
}

TEST_F(ComponentsMenuBranchDisplayTest, Gallery)
{
    const KitRect area = EwNewRect(0, 100, 240, 150);
    const KitPngImage fresh = Gallery("MenuBranchDisplay-fresh");
    m_apButtons[1]->OnSetPreSelected(true);
    Settle();
    EXPECT_TRUE(Differs(fresh, Gallery("MenuBranchDisplay-preselected"), area));
    m_apButtons[1]->OnSetPreSelected(false);
    tap(kFirst);
    Settle();
    EXPECT_TRUE(Differs(fresh, Gallery("MenuBranchDisplay-taken-and-other"), area));
}

class ComponentsMenuExpanderTitleTest : public WidgetBench
{
};

TEST_F(ComponentsMenuExpanderTitleTest, TheTitleShowsTheChoiceOrTheUnitAndTellsItsOwner)
{
    auto* pTitle = AddWidget<ComponentsMenuExpanderTitle>(EwNewRect(10, 100, 470, 160));
    int32_t iChanges = 0;
    struct CCounter : KitObject
    {
        int32_t* p = nullptr;
        void count(KitObject*) { ++*p; }
    };
    KitRef<CCounter> counter = KitNew<CCounter>();
    counter->p = &iChanges;
    pTitle->OnSetonContentChanged(KitSlot(counter.get(), &CCounter::count));
    KitRef<EnumsE_OFF_ON> onOff = KitNew<EnumsE_OFF_ON>();
    onOff->SetIDPure(1);
    pTitle->OnSetParameter(onOff);
    Settle();
    EXPECT_TRUE(pTitle->Label == ComponentsPushButton::EscapeText(onOff->GetTextByEnum(1)));
    EXPECT_EQ(iChanges, 1);

    KitRef<UnitsE_UNITSET_DB> units = KitNew<UnitsE_UNITSET_DB>();
    pTitle->OnSetParameter(units);
    Settle();
    EXPECT_TRUE(pTitle->Label == ComponentsPushButton::EscapeText(EwGetAutoObject(UnitsUnits)->GetTextByUnit(5)));
    EXPECT_EQ(iChanges, 2);
    // The arrow at the right, the text from 10 to 30 before the edge.
    EXPECT_EQ(pTitle->IconImage.Bounds, EwNewRect(0, 0, 455, 60));
    EXPECT_EQ(pTitle->Caption.Bounds, EwNewRect(10, 0, 430, 60));
    const KitPngImage unit = Gallery("MenuExpanderTitle-unit");
    pTitle->OnSetParameter(onOff);
    Settle();
    EXPECT_TRUE(Differs(unit, Gallery("MenuExpanderTitle-choice"), pTitle->Bounds));
}
}  // namespace
}  // namespace components_menu_branch_display_test
