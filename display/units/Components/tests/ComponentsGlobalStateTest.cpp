// Conditions on the global-state words hide and disable widgets; the words
// arrive as the measurement program's GLOBAL_STATE_SET_A and _B messages.
#include "Components/ComponentsGroup.h"
#include "WidgetBench.h"
#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace components_global_state_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kAll = 0xFFFFFFFF;
constexpr uint32_t kBit18 = 1u << 18;

using Conditions = std::array<uint32_t, ComponentsGroup::GLOBAL_STATE_COUNT>;

class ComponentsGlobalStateTest : public WidgetBench
{
protected:
    // A widget with its conditions, set as a creator sets them: right after
    // construction.
    ComponentsGroup* withConditions(const Conditions& conditions, CoreGroup* pOwner = nullptr)
    {
        auto* p = AddWidget<ComponentsGroup>(EwNewRect(0, 0, 100, 50), pOwner);
        uint32_t* apFields[] = {&p->GlobalState0, &p->GlobalState1, &p->GlobalState2, &p->GlobalState3,
                                &p->GlobalState4, &p->GlobalState5, &p->GlobalState6, &p->GlobalState7};
        for (size_t i = 0; i < conditions.size(); ++i)
            *apFields[i] = conditions[i];
        return p;
    }
    static bool hidden(ComponentsGroup* p) { return !p->HasState(KitViewStateVisible); }
    static bool disabled(ComponentsGroup* p) { return !p->HasState(KitViewStateEnabled); }
};

TEST_F(ComponentsGlobalStateTest, ConditionsHideAndDisableFromTheirStateBit)
{
    struct SCase
    {
        const char* Name;
        Conditions Conds;
        uint32_t A;
        uint32_t B;
        bool Hidden;
        bool Disabled;
    };
    const SCase aCases[] = {
        {"134 disables while bit 1 of B is 1", {134}, 0, 0x2, false, true},
        {"134 not while that bit is 0", {134}, kAll, ~0x2u, false, false},
        {"135 disables while bit 1 of B is 0", {135}, kAll, ~0x2u, false, true},
        {"135 not while it is 1", {135}, 0, 0x2, false, false},
        {"73 hides while bit 18 of A is 0", {73}, ~kBit18, kAll, true, false},
        {"73 not while it is 1", {73}, kBit18, 0, false, false},
        {"75 disables while bit 18 of A is 0", {75}, ~kBit18, kAll, false, true},
        {"1 hides while bit 0 of A is 0", {1}, ~1u, kAll, true, false},
        {"1 not while it is 1", {1}, 1, 0, false, false},
        {"a condition behind an empty one is not evaluated", {0, 134}, 0, 0x2, false, false},
        {"hide and disable together", {73, 134}, 0, 0x2, true, true},
        {"the later conditions count too", {74, 72, 134}, 0, 0x2, false, true},
        {"a condition above 255 uses its low byte", {256 + 134}, 0, 0x2, false, true},
        {"whose low byte is 0 it is empty", {256, 134}, 0, 0x2, false, false},
        {"bit 63 is bit 31 of B", {(63 << 2) | 2}, 0, 0x80000000, false, true},
        {"and not bit 31 of A", {(63 << 2) | 2}, 0x80000000, 0, false, false},
        {"bit 1 is bit 1 of A", {(1 << 2) | 2}, 0x2, 0, false, true},
        {"and not bit 1 of B", {(1 << 2) | 2}, 0, 0x2, false, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        ComponentsGroup* p = withConditions(c.Conds);
        // Words that make every condition of the table hold...
        ReceiveGlobalState(~c.A, ~c.B);
        // ...then the case's own.
        ReceiveGlobalState(c.A, c.B);
        EXPECT_EQ(hidden(p), c.Hidden);
        EXPECT_EQ(disabled(p), c.Disabled);
        EXPECT_EQ(p->hiddenByGlobalState, c.Hidden);
        EXPECT_EQ(p->disabledByGlobalState, c.Disabled);
    }
}

TEST_F(ComponentsGlobalStateTest, ARequestedStateAppliesOnlyWhileNoConditionHolds)
{
    ComponentsGroup* pDisable = withConditions({134});
    ComponentsGroup* pHide = withConditions({73});
    ReceiveGlobalState(0, 0x2);
    ASSERT_TRUE(disabled(pDisable));
    ASSERT_TRUE(hidden(pHide));

    pDisable->OnSetEnabled(false);
    pDisable->OnSetEnabled(true);
    pHide->OnSetVisible(false);
    pHide->OnSetVisible(true);
    EXPECT_TRUE(disabled(pDisable));
    EXPECT_TRUE(hidden(pHide));
    ReceiveGlobalState(kBit18, 0);
    EXPECT_FALSE(disabled(pDisable));
    EXPECT_FALSE(hidden(pHide));

    // Requested off, the end of a condition does not bring them back.
    pDisable->OnSetEnabled(false);
    pHide->OnSetVisible(false);
    ReceiveGlobalState(0, 0x2);
    ReceiveGlobalState(kBit18, 0);
    EXPECT_TRUE(disabled(pDisable));
    EXPECT_TRUE(hidden(pHide));
}

TEST_F(ComponentsGlobalStateTest, OnlyObservingWidgetsFollowTheWordsAndLaterConditionsWaitForTheNextWord)
{
    ReceiveGlobalState(0, 0);
    // No condition and observation off: never observes.
    ComponentsGroup* pQuiet = withConditions({});
    pQuiet->OnSetGlobalStateActive(false);
    // Observation off but a condition: observes all the same.
    ComponentsGroup* pConditioned = withConditions({134});
    pConditioned->OnSetGlobalStateActive(false);
    // Observing without a condition; one is set after the start.
    ComponentsGroup* pLate = withConditions({});
    Settle();
    EXPECT_FALSE(pQuiet->GlobalStateActive);
    EXPECT_TRUE(pConditioned->GlobalStateActive);

    pQuiet->GlobalState0 = 134;
    pLate->GlobalState0 = 134;
    Settle();
    EXPECT_FALSE(disabled(pLate));   // not evaluated before a word changes

    ReceiveGlobalState(0, 0x2);
    EXPECT_FALSE(disabled(pQuiet));
    EXPECT_TRUE(disabled(pConditioned));
    EXPECT_TRUE(disabled(pLate));

    // Switched off, a widget keeps the state it has.
    pConditioned->OnSetGlobalStateActive(false);
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(disabled(pConditioned));
    EXPECT_FALSE(disabled(pLate));
    // Switched on again, it evaluates at once.
    pConditioned->OnSetGlobalStateActive(true);
    Settle();
    EXPECT_FALSE(disabled(pConditioned));
}

TEST_F(ComponentsGlobalStateTest, ADisabledWidgetNamesTheReasonOfItsConditionOrOfItsContainer)
{
    ReceiveGlobalState(0, 0);
    ComponentsGroup* pMeasuring = withConditions({134});
    // Never disabled by the evaluation, which stops at the empty condition 0.
    ComponentsGroup* pBehindEmpty = withConditions({0, 134});
    // A container locked with the configuration (bit 40, bit 8 of B), and a
    // widget in it disabled by the container, as an outline does.
    ComponentsGroup* pContainer = withConditions({162});
    ComponentsGroup* pInside = withConditions({}, pContainer);
    ComponentsGroup* pPlain = withConditions({});
    ReceiveGlobalState(0, 0x2 | 0x100);

    EXPECT_EQ(pMeasuring->getDisabledReason(), KitString("Ongoing measurement"));
    ASSERT_FALSE(disabled(pBehindEmpty));
    EXPECT_EQ(pBehindEmpty->getDisabledReason(), KitString());
    pBehindEmpty->OnSetEnabled(false);
    EXPECT_EQ(pBehindEmpty->getDisabledReason(), KitString("Ongoing measurement"));

    pInside->OnSetEnabled(false);
    EXPECT_EQ(pInside->getDisabledReason(), KitString("Configuration locked"));
    // Disabled without a condition in an enabled container: no reason.
    pPlain->OnSetEnabled(false);
    EXPECT_EQ(pPlain->getDisabledReason(), KitString());

    // Without the screens' texts nothing names a reason.
    ComponentsDisabledReason = nullptr;
    EXPECT_EQ(pMeasuring->getDisabledReason(), KitString());
}

TEST_F(ComponentsGlobalStateTest, StatusOfEachConditionByIndex)
{
    ComponentsGroup* p = withConditions({0, 73, 134, 135});
    ReceiveGlobalState(0, 0x2);
    EXPECT_EQ(p->getGlobalStateStatus(0), 0);
    EXPECT_EQ(p->getGlobalStateStatus(1), 1);
    EXPECT_EQ(p->getGlobalStateStatus(2), 2);
    EXPECT_EQ(p->getGlobalStateStatus(3), 0);
    EXPECT_EQ(p->getGlobalStateStatus(7), 0);
    EXPECT_TRUE(p->CheckForAvlblGlobState());
    EXPECT_FALSE(withConditions({256})->CheckForAvlblGlobState());
}

TEST(ComponentsGlobalStateHaltTest, AStatusOutsideTheEightConditionsHaltsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    KitHarness kit;
    const KitRef<ComponentsGroup> widget = KitNew<ComponentsGroup>();
    EXPECT_EXIT(widget->getGlobalStateStatus(8), ::testing::ExitedWithCode(1),
                "\\[FATAL ERROR in .*ComponentsGroup\\.cpp:[0-9]+\\] Array index 8 out of bounds 8\n(.|\n)*PANIC: System halted");
}
}  // namespace
}  // namespace components_global_state_test
