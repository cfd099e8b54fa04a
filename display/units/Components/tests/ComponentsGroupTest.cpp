// The widget base on the widget bench: binding of the nine parameter slots,
// the style object, identifiers within a view, and the reset that makes the
// next arrival of a value a change.
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsView.h"
#include "Components/ComponentsWidgetConfig.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace components_group_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kSlots = 9;

// A widget that counts the runs of its nine handlers (slot order:
// Parameter, Parameter1 to Parameter7, Parameter10) and of OnUpdate.
class CBoundWidget : public ComponentsGroup
{
    KIT_CLASS(CBoundWidget, ComponentsGroup, "Test::BoundWidget")
public:
    CBoundWidget() { OnUpdate = KitSlot(this, &CBoundWidget::Updated); }
    void UpdateParameterData(KitObject* p) override { Ran(0); ComponentsGroup::UpdateParameterData(p); }
    void UpdateParameterData1(KitObject* p) override { Ran(1); ComponentsGroup::UpdateParameterData1(p); }
    void UpdateParameterData2(KitObject* p) override { Ran(2); ComponentsGroup::UpdateParameterData2(p); }
    void UpdateParameterData3(KitObject* p) override { Ran(3); ComponentsGroup::UpdateParameterData3(p); }
    void UpdateParameterData4(KitObject* p) override { Ran(4); ComponentsGroup::UpdateParameterData4(p); }
    void UpdateParameterData5(KitObject* p) override { Ran(5); ComponentsGroup::UpdateParameterData5(p); }
    void UpdateParameterData6(KitObject* p) override { Ran(6); ComponentsGroup::UpdateParameterData6(p); }
    void UpdateParameterData7(KitObject* p) override { Ran(7); ComponentsGroup::UpdateParameterData7(p); }
    void UpdateParameterData10(KitObject* p) override { Ran(8); ComponentsGroup::UpdateParameterData10(p); }
    void Updated(KitObject*) { ++iUpdates; }

    std::vector<int32_t> Runs() const { return std::vector<int32_t>(aiRuns, aiRuns + kSlots); }
    int32_t aiRuns[kSlots] = {};
    int32_t iUpdates = 0;

private:
    void Ran(int32_t iSlot) { ++aiRuns[iSlot]; }
};

struct SSlot
{
    const char* Name;
    void (ComponentsGroup::*Set)(ParameterParameter*);
    KitRef<ParameterParameter> ComponentsGroup::*Field;
};
const SSlot kaSlots[kSlots] = {
    {"Parameter", &ComponentsGroup::OnSetParameter, &ComponentsGroup::Parameter},
    {"Parameter1", &ComponentsGroup::OnSetParameter1, &ComponentsGroup::Parameter1},
    {"Parameter2", &ComponentsGroup::OnSetParameter2, &ComponentsGroup::Parameter2},
    {"Parameter3", &ComponentsGroup::OnSetParameter3, &ComponentsGroup::Parameter3},
    {"Parameter4", &ComponentsGroup::OnSetParameter4, &ComponentsGroup::Parameter4},
    {"Parameter5", &ComponentsGroup::OnSetParameter5, &ComponentsGroup::Parameter5},
    {"Parameter6", &ComponentsGroup::OnSetParameter6, &ComponentsGroup::Parameter6},
    {"Parameter7", &ComponentsGroup::OnSetParameter7, &ComponentsGroup::Parameter7},
    {"Parameter10", &ComponentsGroup::OnSetParameter10, &ComponentsGroup::Parameter10},
};

// Counts of every slot but one.
std::vector<int32_t> only(int32_t iSlot, int32_t iRuns)
{
    std::vector<int32_t> runs(kSlots, 0);
    runs[static_cast<size_t>(iSlot)] = iRuns;
    return runs;
}

class ComponentsGroupTest : public WidgetBench
{
protected:
    // A bound value object whose own request has left already.
    ParameterTypeUint32* boundValue(int32_t iPid)
    {
        auto* p = KitNew<ParameterTypeUint32>();
        m_aKeep.push_back(p);
        p->OnSetPid(iPid);
        Sent();
        return p;
    }
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(ComponentsGroupTest, EachSlotAsksForItsValueAndTakesOneUpdatePerBurst)
{
    for (int32_t i = 0; i < kSlots; ++i)
    {
        const SSlot& slot = kaSlots[i];
        SCOPED_TRACE(slot.Name);
        auto* pWidget = AddWidget<CBoundWidget>(EwNewRect(0, 0, 100, 50));
        const int32_t iPid = 500 + i;
        ParameterTypeUint32* pValue = boundValue(iPid);

        // Bound: the value is asked for once, the handler shows it next pass.
        (pWidget->*slot.Set)(pValue);
        EXPECT_EQ((pWidget->*slot.Field).get(), pValue);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(RequestedIds(sent), std::vector<uint32_t>{static_cast<uint32_t>(iPid)});
        EXPECT_TRUE(WithoutRequests(sent).empty());
        EXPECT_EQ(pWidget->Runs(), only(i, 1));
        EXPECT_EQ(pWidget->iUpdates, 1);

        // The same object again: nothing.
        (pWidget->*slot.Set)(pValue);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(pWidget->Runs(), only(i, 1));

        // Ten values in one pass: one handler run next pass, OnUpdate after it.
        for (uint32_t u32 = 1; u32 <= 10; ++u32)
            Receive(pValue, le32(u32));
        Pass();
        EXPECT_EQ(pWidget->Runs(), only(i, 2));
        EXPECT_EQ(pWidget->iUpdates, 1);
        Pass();
        EXPECT_EQ(pWidget->iUpdates, 2);
        Settle();
        EXPECT_EQ(pWidget->Runs(), only(i, 2));
        EXPECT_EQ(pWidget->iUpdates, 2);
        EXPECT_EQ(pValue->Value, 10u);

        // None: one last update, then the object is not followed any more.
        (pWidget->*slot.Set)(nullptr);
        EXPECT_EQ((pWidget->*slot.Field).get(), nullptr);
        Settle();
        EXPECT_EQ(pWidget->Runs(), only(i, 3));
        EXPECT_EQ(pWidget->iUpdates, 3);
        Receive(pValue, le32(11));
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(pWidget->Runs(), only(i, 3));
    }
}

TEST_F(ComponentsGroupTest, OneObjectInTwoSlotsRunsBothHandlersAndIsAskedForOnce)
{
    for (int32_t i = 0; i < kSlots; ++i)
    {
        const int32_t j = (i + 1) % kSlots;
        SCOPED_TRACE(std::string(kaSlots[i].Name) + " and " + kaSlots[j].Name);
        auto* pWidget = AddWidget<CBoundWidget>(EwNewRect(0, 0, 100, 50));
        ParameterTypeUint32* pValue = boundValue(600 + i);
        (pWidget->*kaSlots[i].Set)(pValue);
        (pWidget->*kaSlots[j].Set)(pValue);
        EXPECT_EQ(RequestedIds(Sent()), std::vector<uint32_t>{static_cast<uint32_t>(600 + i)});

        const std::vector<int32_t> before = pWidget->Runs();
        Receive(pValue, le32(42));
        Settle();
        std::vector<int32_t> expected = before;
        ++expected[static_cast<size_t>(i)];
        ++expected[static_cast<size_t>(j)];
        EXPECT_EQ(pWidget->Runs(), expected);
    }
}

TEST_F(ComponentsGroupTest, AConsumedValueIsNeitherSentNorSeenAndItsNextArrivalIsAChange)
{
    struct SCase
    {
        const char* Name;
        ParameterParameter* (*Make)();
        Bytes Five;   // the wire form of 5
    };
    uint32_t u32FiveBits = 0;
    const float fFive = 5.0f;
    std::memcpy(&u32FiveBits, &fFive, 4);
    const SCase aCases[] = {
        {"uint32", [] { return static_cast<ParameterParameter*>(KitNew<ParameterTypeUint32>()); }, le32(5)},
        {"enumeration", [] { return static_cast<ParameterParameter*>(KitNew<EnumsE_OFF_ON>()); }, le32(5)},
        {"float", [] { return static_cast<ParameterParameter*>(KitNew<ParameterTypeFloat>()); }, le32(u32FiveBits)},
    };
    int32_t iPid = 700;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        auto* pWidget = AddWidget<CBoundWidget>(EwNewRect(0, 0, 100, 50));
        ParameterParameter* pValue = c.Make();
        m_aKeep.push_back(pValue);
        pValue->OnSetPid(iPid++);
        pWidget->OnSetParameter(pValue);
        Receive(pValue, c.Five);
        Sent();
        const int32_t iRuns = pWidget->aiRuns[0];

        // The same value again is no change.
        Receive(pValue, c.Five);
        Settle();
        EXPECT_EQ(pWidget->aiRuns[0], iRuns);

        ComponentsGroup::ConsumeValue(pValue);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(pWidget->aiRuns[0], iRuns);
        EXPECT_FALSE(pValue->SendingLocked);
        EXPECT_FALSE(pValue->LocalUpdateLocked);
        Receive(pValue, c.Five);
        Settle();
        EXPECT_EQ(pWidget->aiRuns[0], iRuns + 1);
    }

    // Locks an editor holds stay with it.
    auto* pHeld = KitNew<ParameterTypeUint32>();
    m_aKeep.push_back(pHeld);
    pHeld->lockSending();
    ComponentsGroup::ConsumeValue(pHeld);
    EXPECT_TRUE(pHeld->SendingLocked);
    EXPECT_FALSE(pHeld->LocalUpdateLocked);
}

// A style that writes down who asked it to load its values.
class CStyle : public ComponentsWidgetConfig
{
    KIT_CLASS(CStyle, ComponentsWidgetConfig, "Test::Style")
public:
    void OnStyleChanged(KitObject* pSender) override
    {
        apAskedBy.push_back(pSender);
        ComponentsWidgetConfig::OnStyleChanged(pSender);
    }
    std::vector<KitObject*> apAskedBy;
};

class CStyledWidget : public ComponentsGroup
{
    KIT_CLASS(CStyledWidget, ComponentsGroup, "Test::StyledWidget")
public:
    void onConfigChanged(KitObject* pSender) override
    {
        ++iConfigChanges;
        ComponentsGroup::onConfigChanged(pSender);
    }
    void OnSetBounds(KitRect bounds) override
    {
        aBoundsSet.push_back(bounds);
        ComponentsGroup::OnSetBounds(bounds);
    }
    void UpdateViewState(uint32_t u32State) override
    {
        ++iViewStates;
        ComponentsGroup::UpdateViewState(u32State);
    }
    int32_t iConfigChanges = 0;
    int32_t iViewStates = 0;
    std::vector<KitRect> aBoundsSet;
};

TEST_F(ComponentsGroupTest, AStyleLoadsOnceAtItsCreationAndAtOnceWhenAWidgetTakesIt)
{
    const KitRef<CStyle> style = KitNew<CStyle>();
    EXPECT_TRUE(style->apAskedBy.empty());
    Pass();
    EXPECT_EQ(style->apAskedBy, std::vector<KitObject*>{style.get()});

    auto* pWidget = AddWidget<CStyledWidget>(EwNewRect(10, 20, 110, 70));
    Settle();
    pWidget->aBoundsSet.clear();
    const int32_t iViewStates = pWidget->iViewStates;
    pWidget->OnSetAppearance(style);
    EXPECT_EQ(style->apAskedBy, (std::vector<KitObject*>{style.get(), pWidget}));
    Settle();
    EXPECT_GE(pWidget->iConfigChanges, 1);
    // The bounds went through the widget's own setter again, unchanged, and
    // the looks were drawn again.
    ASSERT_FALSE(pWidget->aBoundsSet.empty());
    EXPECT_EQ(pWidget->aBoundsSet.back(), EwNewRect(10, 20, 110, 70));
    EXPECT_GT(pWidget->iViewStates, iViewStates);

    // Taken again: nothing.
    const int32_t iChanges = pWidget->iConfigChanges;
    pWidget->OnSetAppearance(style);
    Settle();
    EXPECT_EQ(style->apAskedBy.size(), 2u);
    EXPECT_EQ(pWidget->iConfigChanges, iChanges);
}

TEST_F(ComponentsGroupTest, AStylesChangeReachesEachWidgetOfTheStyleOnceAndAnEqualSetNone)
{
    const KitRef<CStyle> shared = KitNew<CStyle>();
    const KitRef<CStyle> other = KitNew<CStyle>();
    CStyledWidget* apWidgets[3] = {};
    for (CStyledWidget*& p : apWidgets)
        p = AddWidget<CStyledWidget>(EwNewRect(0, 0, 100, 50));
    apWidgets[0]->OnSetAppearance(shared);
    apWidgets[1]->OnSetAppearance(shared);
    apWidgets[2]->OnSetAppearance(other);
    Settle();
    const auto changes = [&] {
        return std::vector<int32_t>{apWidgets[0]->iConfigChanges, apWidgets[1]->iConfigChanges, apWidgets[2]->iConfigChanges};
    };
    const std::vector<int32_t> before = changes();
    shared->apAskedBy.clear();
    other->apAskedBy.clear();

    KitSetStyles(KitGetStyles() ^ 2);
    // Each widget asks its style at once.
    EXPECT_EQ(shared->apAskedBy, (std::vector<KitObject*>{apWidgets[0], apWidgets[1]}));
    EXPECT_EQ(other->apAskedBy, std::vector<KitObject*>{apWidgets[2]});
    Settle();
    EXPECT_EQ(changes(), (std::vector<int32_t>{before[0] + 1, before[1] + 1, before[2] + 1}));

    // A styles event that changes nothing.
    const KitRef<CoreStylesEvent> same = KitNew<CoreStylesEvent>();
    same->OldStyles = same->NewStyles = KitGetStyles();
    Root()->BroadcastEvent(same);
    Settle();
    EXPECT_EQ(shared->apAskedBy.size(), 2u);
    EXPECT_EQ(changes(), (std::vector<int32_t>{before[0] + 1, before[1] + 1, before[2] + 1}));

    // A widget that took another style no longer hears of the first one.
    apWidgets[0]->OnSetAppearance(other);
    Settle();
    const std::vector<int32_t> moved = changes();
    shared->OnStyleChanged(nullptr);
    Settle();
    EXPECT_EQ(changes(), (std::vector<int32_t>{moved[0], moved[1] + 1, moved[2]}));
}

TEST_F(ComponentsGroupTest, AViewsWidgetsAreNumberedFromItsCounter)
{
    // Screens, popups and the menu bar start their counters apart. The
    // views lie inside the bench's container, itself a view: a view's
    // widgets still take its own numbers.
    Container()->IDCounter = 300;
    for (const int32_t iCounter : {50, 180, 10})
    {
        SCOPED_TRACE(iCounter);
        auto* pView = KitNew<ComponentsView>();
        pView->IDCounter = iCounter;
        Container()->Add(pView, 0);
        auto* pFirst = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pView);
        auto* pSecond = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pView);
        EXPECT_EQ(pFirst->ID, iCounter + 1);
        EXPECT_EQ(pSecond->ID, iCounter + 2);
        EXPECT_EQ(pView->IDCounter, iCounter + 2);

        // The kit's own Add numbers nothing; a removed widget keeps its
        // identifier and the counter goes on.
        auto* pPlain = KitNew<ComponentsGroup>();
        pView->CoreGroup::Add(pPlain, 0);
        EXPECT_EQ(pPlain->ID, 0);
        pView->Remove(pSecond);
        auto* pThird = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pView);
        EXPECT_EQ(pSecond->ID, iCounter + 2);
        EXPECT_EQ(pThird->ID, iCounter + 3);
    }
}

TEST_F(ComponentsGroupTest, AGroupFilledOutsideAViewIsNumberedDepthFirstWhenAdded)
{
    // outer > a (> a1), b, plain kit group (> c), d with an identifier (> d1)
    auto* pOuter = KitNew<ComponentsGroup>();
    auto* pA = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pOuter);
    auto* pA1 = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pA);
    auto* pB = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pOuter);
    auto* pPlain = AddWidget<CoreGroup>(EwNewRect(0, 0, 10, 10), pOuter);
    auto* pC = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pPlain);
    auto* pD = KitNew<ComponentsGroup>();
    pD->ID = 77;
    pOuter->Add(pD, 0);
    auto* pD1 = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pD);
    for (ComponentsGroup* p : {pOuter, pA, pA1, pB, pC, pD1})
        EXPECT_EQ(p->ID, 0);

    Container()->IDCounter = 50;
    Container()->Add(pOuter, 0);
    EXPECT_EQ(pOuter->ID, 51);
    EXPECT_EQ(pA->ID, 52);
    EXPECT_EQ(pA1->ID, 53);
    EXPECT_EQ(pB->ID, 54);
    // Not below a ComponentsGroup, and not inside one that had its number.
    EXPECT_EQ(pC->ID, 0);
    EXPECT_EQ(pD->ID, 77);
    EXPECT_EQ(pD1->ID, 0);

    // Added later inside the view: numbered at once.
    auto* pLate = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 10, 10), pA1);
    EXPECT_EQ(pLate->ID, 55);

    // Search: the group itself for its own identifier, else depth first.
    EXPECT_EQ(pOuter->GetComponentByID(51), pOuter);
    EXPECT_EQ(pOuter->GetComponentByID(53), pA1);
    EXPECT_EQ(pOuter->GetComponentByID(55), pLate);
    EXPECT_EQ(Container()->GetComponentByID(54), pB);
    EXPECT_EQ(pOuter->GetComponentByID(99), nullptr);
    // The first match in child order wins.
    pB->ID = 53;
    EXPECT_EQ(pOuter->GetComponentByID(53), pA1);
}
}  // namespace
}  // namespace components_group_test
