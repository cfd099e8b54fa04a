// Effects and dialog transitions on the test clock.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace effects_test
{
namespace
{
// Checks value effects, timing curves and dialog transitions by moving a test clock in exact steps
// and looking just before and at the expected moment. The fixture gives each test a fresh root and
// a watcher; effects and dialogs report to the watcher through slots, and the tests read its
// counters, last sender and tick stamps. The counters are never reset within a test, so an
// expected count includes what earlier steps added. The order of starting, running and checking
// therefore matters.
class TestWatcher : public KitObject
{
    KIT_CLASS(TestWatcher, KitObject, "Test::Watcher")
public:
    void OnFinished(KitObject*) { ++Finished; }
    void OnComplete(KitObject* pSender)
    {
        ++Completed;
        CompletedAt.push_back(KitGetTicks());
        LastSender = pSender;
    }
    void OnCancel(KitObject*) { ++Cancelled; }
    int32_t OnGetLevel() { return Level; }
    void OnSetLevel(int32_t v) { Level = v; }
    int Finished = 0, Completed = 0, Cancelled = 0;
    // Starts outside the 0 to 100 range of the effect, so reading 0 right after enabling proves
    // that the outlet was written.
    int32_t Level = -1;
    std::vector<uint32_t> CompletedAt;
    KitObject* LastSender = nullptr;
};

class EffectsTest : public ::testing::Test
{
protected:
    EffectsTest()
    {
        m_pWatcher = KitNew<TestWatcher>();
        EwLockObject(m_pWatcher);
        m_pRoot = KitNew<CoreRoot>();
        EwLockObject(m_pRoot);
        m_pRoot->Initialize(KitPoint{480, 800});
    }
    CoreGroup* NewDialog()
    {
        auto* p = KitNew<CoreGroup>();
        p->OnSetBounds(EwNewRect(0, 0, 480, 800));
        return p;
    }
    // Declared ahead of the pointers and built before the constructor body runs, so the harness
    // exists when the first kit object is created.
    KitHarness m_Kit;
    TestWatcher* m_pWatcher;
    CoreRoot* m_pRoot;
};

TEST_F(EffectsTest, LinearInt32EffectIsHalfWayAtHalfTimeAndFinishesOnce)
{
    auto* pEffect = KitNew<EffectsInt32Effect>();
    EwLockObject(pEffect);
    pEffect->Value1 = 0;
    pEffect->Value2 = 100;
    pEffect->OnSetCycleDuration(1000);
    pEffect->OnSetNoOfCycles(1);
    pEffect->Timing = KitTimingLinear;
    pEffect->Outlet = KitPropRef<int32_t>(m_pWatcher, &TestWatcher::OnGetLevel, &TestWatcher::OnSetLevel);
    pEffect->OnFinished = KitSlot(m_pWatcher, &TestWatcher::OnFinished);
    pEffect->OnSetEnabled(true);
    // No time has run yet: enabling the effect must itself push the start value through the
    // outlet.
    EXPECT_EQ(m_pWatcher->Level, 0);
    m_Kit.RunFor(500);
    EXPECT_NEAR(pEffect->Value, 50, 1);
    EXPECT_EQ(m_pWatcher->Level, pEffect->Value);
    // 500 + 499 = 999 ms, one short of the cycle; the next single millisecond must finish it.
    m_Kit.RunFor(499);
    EXPECT_EQ(m_pWatcher->Finished, 0);
    m_Kit.RunFor(1);
    EXPECT_EQ(pEffect->Value, 100);
    EXPECT_EQ(m_pWatcher->Finished, 1);
    EXPECT_FALSE(pEffect->Enabled);
    // Two more cycle lengths pass to show that a finished effect neither restarts nor reports
    // again.
    m_Kit.RunFor(2000, 10);
    EXPECT_EQ(m_pWatcher->Finished, 1);
}

TEST_F(EffectsTest, SymmetricReversedAndEndlessCycles)
{
    auto* pEffect = KitNew<EffectsInt32Effect>();
    EwLockObject(pEffect);
    pEffect->Value1 = 0;
    pEffect->Value2 = 100;
    pEffect->OnSetCycleDuration(100);
    pEffect->Symmetric = true;
    pEffect->OnSetInitialDelay(50);
    pEffect->OnSetEnabled(true);
    // The delay comes first: at 50 + 100 = 150 ms the value peaks, and at 250 ms it is back at
    // Value1.
    m_Kit.RunFor(50 + 100);   // forth
    EXPECT_EQ(pEffect->Value, 100);
    m_Kit.RunFor(100);   // and back
    EXPECT_EQ(pEffect->Value, 0);
    m_Kit.RunFor(1000, 5);
    EXPECT_TRUE(pEffect->Enabled);   // endless

    auto* pDown = KitNew<EffectsInt32Effect>();
    EwLockObject(pDown);
    pDown->Value1 = 0;
    pDown->Value2 = 100;
    pDown->OnSetCycleDuration(100);
    pDown->OnSetNoOfCycles(2);
    pDown->OnSetInterCycleDelay(30);
    pDown->Reversed = true;
    // The first effect is still running but has no OnFinished slot, so the count below belongs to
    // pDown alone.
    pDown->OnFinished = KitSlot(m_pWatcher, &TestWatcher::OnFinished);
    pDown->OnSetEnabled(true);
    // Reversed swaps the ends: the run starts at Value2 and has to end at Value1.
    EXPECT_EQ(pDown->Value, 100);
    // Two cycles with one pause between them take 100 + 30 + 100 = 230 ms, so 229 is the last
    // moment before the end.
    m_Kit.RunFor(229);
    EXPECT_EQ(m_pWatcher->Finished, 0);
    m_Kit.RunFor(1);
    EXPECT_EQ(m_pWatcher->Finished, 1);
    EXPECT_EQ(pDown->Value, 0);
}

TEST_F(EffectsTest, TimingCurvesRunMonotonicFromZeroToOne)
{
    for (int32_t iTiming : {KitTimingLinear, KitTimingFastInEaseOut, KitTimingPowerInOut, KitTimingEaseInEaseOut})
    {
        EXPECT_FLOAT_EQ(KitApplyTiming(iTiming, 3.0f, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(KitApplyTiming(iTiming, 3.0f, 1.0f), 1.0f);
        // Carries the previous sample; EXPECT_GE lets a curve stay level between two samples but
        // not fall.
        float fLast = 0.0f;
        for (int i = 1; i <= 100; ++i)
        {
            const float f = KitApplyTiming(iTiming, 3.0f, i / 100.0f);
            EXPECT_GE(f, fLast) << "timing " << iTiming << " at " << i;
            fLast = f;
        }
    }
}

TEST_F(EffectsTest, TopmostDialogFollowsPresentAndDismiss)
{
    CoreGroup* pFirst = NewDialog();
    KitRef<CoreGroup> pSecond = NewDialog();   // kept here once it is dismissed
    m_pRoot->PresentDialog(pFirst, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    m_pRoot->PresentDialog(pSecond, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    EXPECT_EQ(m_pRoot->CountDialogs(), 2);
    EXPECT_EQ(m_pRoot->FindCurrentDialog(), pSecond);
    EXPECT_TRUE(pSecond->HasState(KitViewStateFocused));
    EXPECT_FALSE(pFirst->HasState(KitViewStateFocused));

    m_pRoot->DismissDialog(pSecond, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    // Checked before Settle: the dismissed dialog stops being the current one at the call, not
    // when its transition has completed.
    EXPECT_EQ(m_pRoot->FindCurrentDialog(), pFirst);
    EXPECT_TRUE(pFirst->HasState(KitViewStateFocused));
    m_Kit.Settle();
    EXPECT_EQ(pSecond->Owner(), nullptr);   // gone once its dismiss completed
    EXPECT_EQ(pFirst->Owner(), m_pRoot);

    // Presenting one twice, or dismissing one not presented, is refused.
    m_pRoot->PresentDialog(pFirst, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(),
                           KitSlot(m_pWatcher, &TestWatcher::OnCancel), false);
    m_Kit.Settle();
    EXPECT_EQ(m_pWatcher->Cancelled, 1);
    m_pRoot->DismissDialog(pSecond, nullptr, nullptr, nullptr, KitSlot(), KitSlot(m_pWatcher, &TestWatcher::OnCancel), false);
    m_Kit.Settle();
    // Both refusals report to the same counter, hence 2; the dialog count of 1 shows that the
    // second present added nothing.
    EXPECT_EQ(m_pWatcher->Cancelled, 2);
    EXPECT_EQ(m_pRoot->CountDialogs(), 1);
}

TEST_F(EffectsTest, SlideCompletesAfterItsDurationAndAnImmediateOneInTheSamePass)
{
    auto* pSlide = KitNew<EffectsSlideTransition>();
    EwLockObject(pSlide);
    pSlide->Duration = 300;
    pSlide->Direction = KitDirectionUp;
    KitRef<CoreGroup> pDialog = NewDialog();
    // Serves both the arrival and the later dismissal, so Completed goes from 1 to 2 over the
    // test.
    const KitSlot done(m_pWatcher, &TestWatcher::OnComplete);
    m_pRoot->PresentDialog(pDialog, pSlide, nullptr, nullptr, nullptr, nullptr, nullptr, done, KitSlot(), false);
    EXPECT_GT(pDialog->Bounds.Point1.Y, 700);   // enters from below
    m_Kit.RunFor(150);
    EXPECT_GT(pDialog->Bounds.Point1.Y, 0);
    EXPECT_LT(pDialog->Bounds.Point1.Y, 800);
    // 150 + 149 = 299 ms, the last moment at which the slide must still be under way.
    m_Kit.RunFor(149);
    EXPECT_EQ(m_pWatcher->Completed, 0);
    m_Kit.RunFor(1);
    EXPECT_EQ(m_pWatcher->Completed, 1);
    // An absolute tick value: it holds because no time was run before PresentDialog.
    EXPECT_EQ(m_pWatcher->CompletedAt.back(), 300u);
    EXPECT_EQ(m_pWatcher->LastSender, pDialog);
    EXPECT_EQ(pDialog->Bounds, EwNewRect(0, 0, 480, 800));
    m_Kit.RunFor(500, 10);
    EXPECT_EQ(m_pWatcher->Completed, 1);

    auto* pNow = KitNew<EffectsScaleTransition>();
    EwLockObject(pNow);
    // Even with no duration the completion is not reported from inside DismissDialog; the count
    // stays at 1 until the next pass.
    pNow->Duration = 0;
    m_pRoot->DismissDialog(pDialog, pNow, nullptr, nullptr, done, KitSlot(), false);
    EXPECT_EQ(m_pWatcher->Completed, 1);
    m_Kit.Pass();
    EXPECT_EQ(m_pWatcher->Completed, 2);
    EXPECT_EQ(pDialog->Owner(), nullptr);
}
TEST_F(EffectsTest, DismissEndsEveryRunningTransitionOfTheDialog)
{
    auto* pSlide = KitNew<EffectsSlideTransition>();
    EwLockObject(pSlide);
    pSlide->Duration = 300;
    pSlide->Direction = KitDirectionLeft;
    KitRef<CoreGroup> pBelow = NewDialog();
    KitRef<CoreGroup> pAbove = NewDialog();
    const KitSlot done(m_pWatcher, &TestWatcher::OnComplete);
    // The lower dialog is still arriving when the upper one covers it.
    m_pRoot->PresentDialog(pBelow, pSlide, nullptr, pSlide, nullptr, nullptr, nullptr, done, KitSlot(), false);
    // Stops at 100 of 300 ms, so the arrival has 200 ms left when the dismissal comes.
    m_Kit.RunFor(100);
    m_pRoot->PresentDialog(pAbove, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    m_pRoot->DismissDialog(pBelow, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    m_Kit.Settle();
    // The dismissal was given an empty slot, so this one completion can only come from the
    // arrival.
    EXPECT_EQ(m_pWatcher->Completed, 1);   // its arrival, ended at once
    EXPECT_EQ(pBelow->Owner(), nullptr);
    // The test does not fix where the dialog ends up, just that it stays there; 500 ms outlast
    // what was left of the slide.
    const KitRect rest = pBelow->Bounds;
    m_Kit.RunFor(500, 5);
    EXPECT_EQ(pBelow->Bounds, rest);   // nothing moves it any more
    EXPECT_EQ(m_pWatcher->Completed, 1);
}
}   // namespace
}  // namespace effects_test
