// Keys and touches reaching their handlers through the root.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace core_input_test
{
namespace
{
// Shared by the panels of a test and alive for the whole program. Entries stand in the order the
// handlers ran, which the tests compare exactly.
std::vector<std::string> g_Log;

// A group that writes down what its handlers see.
class TestPanel : public CoreGroup
{
    KIT_CLASS(TestPanel, CoreGroup, "Test::Panel")
public:
    void OnPress(KitObject* p) { Note("press", p); }
    void OnHold(KitObject* p) { Note("hold", p); }
    void OnRelease(KitObject* p) { Note("release", p); }
    void OnTouchPress(KitObject* p) { Note("touch", p); }
    void OnTouchRelease(KitObject* p) { Note("lift", p); }
    // A key handler is logged with the code of the key that arrived, not with its filter, so a
    // category handler of panel p that takes key 4 writes "p:4 press". Other senders leave the
    // code out: "p touch".
    void Note(const char* pszWhat, KitObject* pSender)
    {
        char line[64];
        if (auto* pKey = EwCastObject<CoreKeyPressHandler>(pSender))
            std::snprintf(line, sizeof line, "%s:%d %s", Name, static_cast<int>(pKey->Code), pszWhat);
        else
            std::snprintf(line, sizeof line, "%s %s", Name, pszWhat);
        g_Log.emplace_back(line);
    }
    // A key handler is attached through OnSetOwner; a touch handler goes in among the panel's
    // children with Add, so there the order of calls decides which one lies in front.
    CoreKeyPressHandler* NewKeyHandler(int32_t iFilter)
    {
        auto* p = KitNew<CoreKeyPressHandler>();
        p->OnSetOwner(this);
        p->Filter = iFilter;
        p->OnPress = KitSlot(this, &TestPanel::OnPress);
        p->OnHold = KitSlot(this, &TestPanel::OnHold);
        p->OnRelease = KitSlot(this, &TestPanel::OnRelease);
        return p;
    }
    CoreSimpleTouchHandler* NewTouchHandler(KitRect area)
    {
        auto* p = KitNew<CoreSimpleTouchHandler>();
        p->SetArea(area);
        p->OnPress = KitSlot(this, &TestPanel::OnTouchPress);
        p->OnRelease = KitSlot(this, &TestPanel::OnTouchRelease);
        Add(p, 0);
        return p;
    }
    const char* Name = "";
};

// Each test gets its own kit and a 480 x 800 root without panels. The log is cleared because it
// survives from the test before.
class CoreInputTest : public ::testing::Test
{
protected:
    CoreInputTest()
    {
        g_Log.clear();
        m_pRoot = KitNew<CoreRoot>();
        EwLockObject(m_pRoot);
        m_pRoot->Initialize(KitPoint{480, 800});
    }
    TestPanel* NewPanel(const char* pszName, CoreGroup* pOwner, KitRect bounds)
    {
        auto* p = KitNew<TestPanel>();
        p->Name = pszName;
        p->OnSetBounds(bounds);
        pOwner->Add(p, 0);
        return p;
    }
    // A member, so it is constructed before the constructor's body makes the root.
    KitHarness m_Kit;
    CoreRoot* m_pRoot;
};

// on and off filter the same key, but on lies on the focus path and off does not: the log shows
// that the focus, and not the filter alone, decides.
TEST_F(CoreInputTest, KeyReachesTheHandlerOnTheFocusPathOnly)
{
    TestPanel* pOn = NewPanel("on", m_pRoot, EwNewRect(0, 0, 480, 400));
    TestPanel* pOff = NewPanel("off", m_pRoot, EwNewRect(0, 400, 480, 800));
    TestPanel* pInner = NewPanel("inner", pOn, EwNewRect(0, 0, 100, 100));
    pOn->NewKeyHandler(150);
    pOff->NewKeyHandler(150);
    // inner takes 149 and not 150, so a 150 has to travel past it to on.
    pInner->NewKeyHandler(149);
    pInner->ObtainFocus(nullptr);   // the path: root, on, inner
    EXPECT_TRUE(pInner->HasState(KitViewStateFocused));
    EXPECT_FALSE(pOff->HasState(KitViewStateFocused));

    EXPECT_TRUE(m_pRoot->DriveKeyboardHitting(150, 0, true));
    EXPECT_TRUE(m_pRoot->DriveKeyboardHitting(150, 0, true));   // held
    EXPECT_TRUE(m_pRoot->DriveKeyboardHitting(150, 0, false));
    EXPECT_EQ(g_Log, (std::vector<std::string>{"on:150 press", "on:150 hold", "on:150 release"}));

    // The innermost handler comes first; a key nobody filters goes nowhere.
    g_Log.clear();
    m_pRoot->DriveKeyboardHitting(149, 0, true);
    EXPECT_FALSE(m_pRoot->DriveKeyboardHitting(3, 0, true));
    EXPECT_EQ(g_Log, std::vector<std::string>{"inner:149 press"});

    // With the focus moved over, the other panel's handler takes it.
    g_Log.clear();
    pOff->ObtainFocus(nullptr);
    m_pRoot->DriveKeyboardHitting(150, 0, true);
    m_pRoot->DriveKeyboardHitting(150, 0, false);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"off:150 press", "off:150 release"}));
}

TEST_F(CoreInputTest, KeyCategoriesFilterTheirKeys)
{
    TestPanel* pPanel = NewPanel("p", m_pRoot, EwNewRect(0, 0, 480, 800));
    pPanel->NewKeyHandler(KitKeyCategoryCursorKeys);
    pPanel->ObtainFocus(nullptr);
    // 3 and 8 are the codes just outside the cursor range 4 to 7, and 149 is Enter; none of the
    // three may show up in the log.
    for (int32_t iCode : {3, 4, 5, 6, 7, 8, 149})
    {
        m_pRoot->DriveKeyboardHitting(iCode, 0, true);
        m_pRoot->DriveKeyboardHitting(iCode, 0, false);
    }
    EXPECT_EQ(g_Log, (std::vector<std::string>{"p:4 press", "p:4 release", "p:5 press", "p:5 release", "p:6 press", "p:6 release",
                                               "p:7 press", "p:7 release"}));

    g_Log.clear();
    auto* pChars = pPanel->NewKeyHandler(KitKeyCategoryCharacterKeys);
    pChars->OnSetOwner(nullptr);
    pChars->OnSetOwner(pPanel);
    // Code 0 with a character passes the character filter; 44 has no character and is no cursor
    // key, so neither handler logs it.
    m_pRoot->DriveKeyboardHitting(0, u'a', true);
    m_pRoot->DriveKeyboardHitting(44, 0, true);
    EXPECT_EQ(g_Log, std::vector<std::string>{"p:0 press"});
}

TEST_F(CoreInputTest, TouchReachesTheTopMostEnabledHandlerUnderTheFinger)
{
    TestPanel* pPanel = NewPanel("p", m_pRoot, EwNewRect(0, 100, 480, 800));
    auto* pBack = pPanel->NewTouchHandler(EwNewRect(0, 0, 480, 700));
    auto* pFront = pPanel->NewTouchHandler(EwNewRect(100, 100, 200, 200));
    auto* pOnTop = pPanel->NewTouchHandler(EwNewRect(150, 150, 300, 300));
    pOnTop->OnSetEnabled(false);

    // (160, 260) on the display is (160, 160) in the panel: all three hold
    // it; the disabled one on top is passed over.
    EXPECT_TRUE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{160, 260}));
    EXPECT_TRUE(pFront->Down);
    EXPECT_FALSE(pBack->Down);
    // HittingPos is in the panel's coordinates: 260 less the panel's top of 100.
    EXPECT_EQ(pFront->HittingPos, (KitPoint{160, 160}));
    m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{160, 260});
    EXPECT_FALSE(pFront->Down);
    // Inside stays true after the lift, which tells a finger lifted on the handler from one
    // dragged off first; the hold test below checks the other outcome.
    EXPECT_TRUE(pFront->Inside);

    m_Kit.Advance(1000);
    // This is (50, 50) in the panel, outside pFront's area, so pBack gets it.
    m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{50, 150});
    EXPECT_TRUE(pBack->Down);
    m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{50, 150});
    // Outside the panel nothing takes it.
    EXPECT_FALSE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{50, 50}));
}

TEST_F(CoreInputTest, HeldFingerReportsHoldsAndMovesInAndOut)
{
    TestPanel* pPanel = NewPanel("p", m_pRoot, EwNewRect(0, 0, 480, 800));
    auto* pHandler = pPanel->NewTouchHandler(EwNewRect(0, 0, 100, 100));
    int iHolds = 0, iLeaves = 0;
    // KitSlot takes an object and a method, so the counting sits in a small KitObject. KitNew
    // makes it without arguments, so its pointers to the test's locals are set afterwards, before
    // the first touch.
    struct Counter : KitObject
    {
        int* pHolds;
        int* pLeaves;
        void Hold(KitObject*) { ++*pHolds; }
        void Leave(KitObject*) { ++*pLeaves; }
    };
    auto* pCounter = KitNew<Counter>();
    pCounter->pHolds = &iHolds;
    pCounter->pLeaves = &iLeaves;
    pHandler->OnHold = KitSlot(pCounter, &Counter::Hold);
    pHandler->OnLeave = KitSlot(pCounter, &Counter::Leave);
    EwLockObject(pCounter);

    m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{10, 10});
    m_Kit.RunFor(500, 10);
    EXPECT_GE(iHolds, 5);
    EXPECT_GE(pHandler->HoldPeriod, 450);
    // x = 150 is past the area's right edge of 100. That counts as one leave, and lifting the
    // finger out there adds no second.
    m_pRoot->DriveMultiTouchMovement(0, KitPoint{150, 10});
    EXPECT_FALSE(pHandler->Inside);
    EXPECT_EQ(iLeaves, 1);
    m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{150, 10});
    EXPECT_FALSE(pHandler->Inside);   // lifted outside
    EXPECT_EQ(iLeaves, 1);
}

TEST_F(CoreInputTest, HorizontalDragHandsTheFingerToTheSlideHandlerAndTheOutlineSnaps)
{
    // A row of three screens, 480 wide each, over a slide handler.
    auto* pSlide = KitNew<CoreSlideTouchHandler>();
    pSlide->OnSetBounds(EwNewRect(0, 0, 480, 800));
    pSlide->SnapNext = KitPoint{480, 0};
    pSlide->ResetSpace = 50;
    pSlide->SpeedLimit = 480.0f;
    pSlide->SlideVert = false;
    // Added before the outline and the screens, the slide handler lies behind them: the press goes
    // to pRow first, and the drag hands the finger on.
    m_pRoot->Add(pSlide, 0);
    auto* pOutline = KitNew<CoreOutline>();
    pOutline->OnSetBounds(EwNewRect(0, 0, 480, 800));
    pOutline->OnSetFormation(3);
    pOutline->OnSetSlideHandler(pSlide);
    m_pRoot->Add(pOutline, 0);
    std::vector<TestPanel*> screens;
    for (const char* pszName : {"s0", "s1", "s2"})
    {
        TestPanel* p = NewPanel(pszName, m_pRoot, EwNewRect(0, 0, 480, 800));
        // An embedded view is arranged by the outline before it, so the screens are added after
        // the outline. They all start at x = 0 and the update spreads them.
        p->OnSetEmbedded(true);
        screens.push_back(p);
    }
    auto* pRow = screens[1]->NewTouchHandler(EwNewRect(0, 0, 480, 800));
    pRow->RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight;
    pRow->RetargetOffset = 16;
    // Runs the pending layout. The screens land at 0, 480 and 960, and scrolling the last one to x
    // = 0 takes an offset of -960, the smallest allowed.
    m_pRoot->DoesNeedUpdate();
    EXPECT_EQ(screens[1]->Bounds.Point1.X, 480);
    EXPECT_EQ(pSlide->MinOffset.X, -960);

    // Show the second screen, then drag it 200 pixels to the left.
    pOutline->EnsureVisible(screens[1], true, false);
    EXPECT_EQ(pOutline->ScrollOffset.X, -480);
    EXPECT_EQ(screens[1]->Bounds.Point1.X, 0);
    m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{300, 400});
    EXPECT_TRUE(pRow->Down);
    // 10 pixels are less than the RetargetOffset of 16, so pRow keeps the finger.
    m_pRoot->DriveMultiTouchMovement(0, KitPoint{290, 402});   // not far enough yet
    EXPECT_EQ(m_pRoot->GetGrabbedView(0), pRow);
    m_pRoot->DriveMultiTouchMovement(0, KitPoint{100, 405});
    EXPECT_EQ(m_pRoot->GetGrabbedView(0), pSlide);
    EXPECT_FALSE(pRow->Down);
    EXPECT_TRUE(pRow->AutoDeflected);
    // The outline follows the whole way since the press, 100 - 300 = -200, and not just the part
    // after the hand-over: -480 - 200 = -680.
    EXPECT_EQ(pOutline->ScrollOffset.X, -680);
    m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{100, 405});
    EXPECT_TRUE(pOutline->IsScrollEffectActive());
    // From -680 the nearer stop is -480, 200 away against 280 for -960. The row still goes on to
    // -960, since the drag of 200 is beyond the ResetSpace of 50.
    m_Kit.RunFor(1000, 5);
    EXPECT_FALSE(pOutline->IsScrollEffectActive());
    EXPECT_EQ(pOutline->ScrollOffset.X, -960);
    EXPECT_EQ(screens[2]->Bounds.Point1.X, 0);

    // A short drag snaps back.
    m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{300, 400});
    // 30 pixels exceed the RetargetOffset of 16 but not the ResetSpace of 50, so the row returns
    // to -960.
    m_pRoot->DriveMultiTouchMovement(0, KitPoint{330, 400});
    m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{330, 400});
    m_Kit.RunFor(1000, 5);
    EXPECT_EQ(pOutline->ScrollOffset.X, -960);
}

TEST_F(CoreInputTest, OwnersHearOfGrabbedAndReleasedFingers)
{
    struct GrabPanel : TestPanel
    {
        KitObject* HandleEvent(CoreEvent* pEvent) override
        {
            if (auto* pGrab = EwCastObject<CoreCursorGrabEvent>(pEvent))
                g_Log.push_back(pGrab->Down ? "grab" : "ungrab");
            return nullptr;
        }
    };
    auto* pPanel = KitNew<GrabPanel>();
    pPanel->OnSetBounds(EwNewRect(0, 0, 480, 800));
    m_pRoot->Add(pPanel, 0);
    pPanel->NewTouchHandler(EwNewRect(0, 0, 480, 800));
    m_pRoot->DriveMultiTouchHitting(true, 3, KitPoint{5, 5});
    m_pRoot->DriveMultiTouchHitting(false, 3, KitPoint{5, 5});
    // The owner hears of the grab before the handler's press, and of the release after its lift.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"grab", " touch", " lift", "ungrab"}));
}
// A group that searches its disabled children too, as groups that tell the
// user why a widget is disabled need.
class VisibleChildrenGroup : public CoreGroup
{
    KIT_CLASS(VisibleChildrenGroup, CoreGroup, "Test::VisibleChildrenGroup")
public:
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                       CoreCursorHit& hit) override
    {
        // The group's own enabled bit is not asked for, so a disabled group still searches its
        // children, provided its owner passes the search down to it.
        if (!HasState(KitViewStateVisible) || KitIsRectEmpty(KitIntersectRect(area, Bounds)))
            return false;
        // Children lie in this group's coordinates, so its corner is taken off: a touch at 150 in
        // a group at 100 is searched at 50. The mask names the state a child needs; with the
        // visible bit alone, disabled children take part and hidden ones do not.
        return CursorHitTestChildren(KitMoveRect(area, KitPoint{-Bounds.Point1.X, -Bounds.Point1.Y}), iFinger, iStrikeCount, pDedicated,
                                     u32RetargetReason, KitViewStateVisible, hit);
    }
};

TEST_F(CoreInputTest, AGroupMaySearchItsDisabledChildrenWithTheKitsSearch)
{
    // root > outer (a plain group or one that searches disabled children)
    // > a disabled group that searches its own children > touch handler.
    const auto build = [&](CoreGroup* pOuter) {
        pOuter->OnSetBounds(EwNewRect(0, 0, 480, 800));
        m_pRoot->Add(pOuter, 0);
        auto* pDisabled = KitNew<VisibleChildrenGroup>();
        pDisabled->OnSetBounds(EwNewRect(100, 100, 300, 300));
        pOuter->Add(pDisabled, 0);
        pDisabled->OnSetEnabled(false);
        auto* pHandler = KitNew<CoreSimpleTouchHandler>();
        pHandler->SetArea(EwNewRect(0, 0, 200, 200));
        pDisabled->Add(pHandler, 0);
        return std::pair{pDisabled, pHandler};
    };
    auto* pPlain = KitNew<CoreGroup>();
    build(pPlain);
    // The plain group passes over its disabled child, so the handler is not found, although that
    // child would search its own children.
    EXPECT_FALSE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{150, 150}));
    m_pRoot->Remove(pPlain);

    auto* pOuter = KitNew<VisibleChildrenGroup>();
    auto [pDisabled, pHandler] = build(pOuter);
    ASSERT_TRUE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{150, 150}));
    EXPECT_EQ(m_pRoot->GetGrabbedView(0), pHandler);
    EXPECT_EQ(pHandler->HittingPos, (KitPoint{50, 50}));
    m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{150, 150});

    // A hidden child is still passed over.
    pDisabled->OnSetVisible(false);
    m_Kit.Advance(1000);
    EXPECT_FALSE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{150, 150}));
    pDisabled->OnSetVisible(true);

    // While a dialog is up, only the dialog takes touches.
    auto* pDialog = KitNew<CoreGroup>();
    pDialog->OnSetBounds(EwNewRect(0, 400, 480, 800));
    auto* pDialogHandler = KitNew<CoreSimpleTouchHandler>();
    pDialogHandler->SetArea(EwNewRect(0, 0, 480, 400));
    pDialog->Add(pDialogHandler, 0);
    // The dialog covers y 400 to 800 of pOuter. The touch at (150, 150) lies outside it, on the
    // handler that took it before, and must be refused all the same.
    pOuter->PresentDialog(pDialog, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    m_Kit.Settle();
    EXPECT_FALSE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{150, 150}));
    EXPECT_TRUE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{150, 500}));
    EXPECT_EQ(m_pRoot->GetGrabbedView(0), pDialogHandler);
}

TEST_F(CoreInputTest, AFingerHeldWhenADialogComesLeavesItsHandlerDeflected)
{
    // p presents the dialog; q, beside p, is not covered by it.
    TestPanel* pPanel = NewPanel("p", m_pRoot, EwNewRect(0, 0, 480, 400));
    auto* pHeld = pPanel->NewTouchHandler(EwNewRect(0, 0, 480, 400));
    TestPanel* pOther = NewPanel("q", m_pRoot, EwNewRect(0, 400, 480, 800));
    auto* pBeside = pOther->NewTouchHandler(EwNewRect(0, 0, 480, 400));
    ASSERT_TRUE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{100, 100}));
    // A second finger, on q, shows that the dialog takes touches away in p and not beside it.
    ASSERT_TRUE(m_pRoot->DriveMultiTouchHitting(true, 1, KitPoint{100, 500}));
    g_Log.clear();

    auto* pDialog = KitNew<TestPanel>();
    pDialog->Name = "d";
    // The dialog spans y 200 to 400 of p. The finger at y = 100 is not under its box and still
    // loses its handler.
    pDialog->OnSetBounds(EwNewRect(0, 200, 480, 400));
    pDialog->NewTouchHandler(EwNewRect(0, 0, 480, 200));
    pPanel->PresentDialog(pDialog, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    m_Kit.Settle();
    // The covered handler hears its finger go, deflected, where it still is.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"p lift"}));
    EXPECT_FALSE(pHeld->Down);
    EXPECT_TRUE(pHeld->AutoDeflected);
    EXPECT_FALSE(pHeld->Inside);
    EXPECT_EQ(m_pRoot->GetGrabbedView(0), nullptr);
    EXPECT_EQ(m_pRoot->GetGrabbedView(1), pBeside);

    // The rest of that touch, even over the dialog, reaches no handler.
    g_Log.clear();
    // Finger 0 moves onto the dialog's own handler, which must not pick up a touch that began
    // before the dialog came.
    EXPECT_FALSE(m_pRoot->DriveMultiTouchMovement(0, KitPoint{100, 300}));
    EXPECT_FALSE(m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{100, 300}));
    EXPECT_TRUE(g_Log.empty());
    // The next one belongs to the dialog.
    m_Kit.Advance(1000);
    EXPECT_TRUE(m_pRoot->DriveMultiTouchHitting(true, 0, KitPoint{100, 300}));
    EXPECT_TRUE(m_pRoot->DriveMultiTouchHitting(false, 0, KitPoint{100, 300}));
    EXPECT_TRUE(m_pRoot->DriveMultiTouchHitting(false, 1, KitPoint{100, 500}));
    EXPECT_EQ(g_Log, (std::vector<std::string>{"d touch", "d lift", "q lift"}));
    EXPECT_TRUE(pBeside->Inside);
}

TEST_F(CoreInputTest, ALayerFindsTheViewsBehindItInDrawingOrder)
{
    // Views added later are drawn in front, so the order of these calls is what is tested: back,
    // layer, front. All three fill the root, so their positions give no hint.
    TestPanel* pBack = NewPanel("back", m_pRoot, EwNewRect(0, 0, 480, 800));
    auto* pInBack = pBack->NewTouchHandler(EwNewRect(0, 0, 10, 10));
    TestPanel* pLayer = NewPanel("layer", m_pRoot, EwNewRect(0, 0, 480, 800));
    auto* pInLayer = pLayer->NewTouchHandler(EwNewRect(0, 0, 10, 10));
    TestPanel* pFront = NewPanel("front", m_pRoot, EwNewRect(0, 0, 480, 800));
    auto* pInFront = pFront->NewTouchHandler(EwNewRect(0, 0, 10, 10));
    // Has no owner, so it is locked to stay alive until the unlock at the end.
    auto* pElsewhere = KitNew<CoreSimpleTouchHandler>();
    EwLockObject(pElsewhere);

    struct SCase { CoreView* View; bool Behind; const char* What; };
    // A view inside a sibling counts like that sibling. The root holds the layer, and a view
    // outside the tree has no place in the drawing order, so both give false. What names the case
    // that failed.
    for (const SCase& c : {SCase{pBack, true, "a sibling behind"}, SCase{pInBack, true, "inside a sibling behind"},
                           SCase{pLayer, false, "the layer"}, SCase{pInLayer, false, "inside the layer"},
                           SCase{pFront, false, "a sibling in front"}, SCase{pInFront, false, "inside a sibling in front"},
                           SCase{m_pRoot, false, "the root"}, SCase{pElsewhere, false, "outside the tree"}})
        EXPECT_EQ(CoreRoot::LiesBehind(c.View, pLayer), c.Behind) << c.What;
    EwUnlockObject(pElsewhere);
}

}   // namespace
}  // namespace core_input_test
