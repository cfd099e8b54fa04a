#pragma once
// Groups, the root, outlines and dialogs of the kit. Part of the core group;
// include "kit/core/Core.h".

#include "kit/core/CoreTimer.h"
#include "kit/core/CoreView.h"

#include <functional>

class CoreKeyPressHandler;
class CoreSlideTouchHandler;
class EffectsTransition;
class KitFader;

// A view that holds views. Children are kept in a chain from the back (first)
// to the front (last); drawing goes back to front, touches front to back.
class CoreGroup : public CoreRectView
{
    KIT_CLASS(CoreGroup, CoreRectView, "Core::Group")
public:
    CoreGroup();
    ~CoreGroup() override;

    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                       CoreCursorHit& hit) override;
    void ChangeViewState(uint32_t u32Set, uint32_t u32Clear) override;
    void OnSetBounds(KitRect bounds) override;

    // The slots of the method table, in order.
    virtual void OnSetFocus(CoreView* pView);
    virtual void OnSetBuffered(bool bBuffered);
    virtual void OnSetEnabled(bool bEnabled);
    virtual void OnSetOpacity(int32_t iOpacity);
    virtual void OnSetVisible(bool bVisible);
    virtual void DismissDialog(CoreGroup* pDialog, EffectsTransition* pOverrideDismiss, EffectsTransition* pOverrideOverlay,
                               EffectsTransition* pOverrideRestore, KitSlot onComplete, KitSlot onCancel, bool bCombine);
    virtual void PresentDialog(CoreGroup* pDialog, EffectsTransition* pPresent, EffectsTransition* pDismiss, EffectsTransition* pOverlay,
                               EffectsTransition* pRestore, EffectsTransition* pOverrideOverlay, EffectsTransition* pOverrideRestore,
                               KitSlot onComplete, KitSlot onCancel, bool bCombine);
    // Hands the event down the focus path (the topmost dialog first, else
    // the focus), then to this group's key handlers and HandleEvent; the
    // object that took it, or null.
    virtual KitObject* DispatchEvent(CoreEvent* pEvent);
    // Every view below this group receives the event (HandleEvent).
    virtual KitObject* BroadcastEvent(CoreEvent* pEvent);
    virtual void UpdateLayout(KitPoint size);
    virtual void UpdateViewState(uint32_t u32State);
    virtual void InvalidateViewState();
    virtual void InvalidateArea(KitRect area);
    virtual int32_t GetIndexOfView(CoreView* pView);
    virtual CoreView* GetViewAtIndex(int32_t iIndex);
    virtual int32_t CountViews();
    virtual CoreView* FindViewInDirection(CoreView* pView, int32_t iDirection, uint32_t u32Filter);
    virtual CoreView* FindViewAtPosition(CoreView* pView, KitRect area, uint32_t u32Filter);
    virtual CoreView* FindNextView(CoreView* pView, uint32_t u32Filter);
    virtual CoreView* FindSiblingView(CoreView* pView, uint32_t u32Filter);
    virtual void RestackBehind(CoreView* pView, CoreView* pSibling);
    virtual void RestackBack(CoreView* pView);
    virtual void RestackTop(CoreView* pView);
    // Moves the view iOrder places towards the front (negative: the back).
    virtual void Restack(CoreView* pView, int32_t iOrder);
    virtual void Remove(CoreView* pView);
    virtual void AddBehind(CoreView* pView, CoreView* pSibling);
    // Adds the view iOrder places behind the front (0: at the front).
    virtual void Add(CoreView* pView, int32_t iOrder);

    void RemoveAll();
    void OnSetEmbedded(bool bEmbedded);
    void OnSetAlphaBlended(bool bBlended);
    // Makes pView the focus of this group and this group the focus of its
    // owners up to the root.
    void ObtainFocus(CoreView* pView);
    CoreView* FirstView() const { return m_First; }
    CoreView* LastView() const { return m_Last; }
    CoreView* Focus() const { return m_Focus; }
    int32_t Opacity = 255;
    bool Enabled = true;
    bool Visible = true;
    bool Buffered = false;

    // Dialogs: 0 is the topmost one.
    int32_t CountDialogs() const;
    CoreGroup* GetDialogAtIndex(int32_t iIndex) const;
    CoreGroup* FindCurrentDialog() const { return GetDialogAtIndex(0); }
    bool IsDialog(CoreGroup* pView) const;
    bool IsCurrentDialog() const;

    // Key handlers of this group, in the order they were attached.
    void AttachKeyHandler(CoreKeyPressHandler* pHandler);
    void DetachKeyHandler(CoreKeyPressHandler* pHandler);

    // Sets the focused state along the focus path below this group.
    void UpdateFocusStates();
    // Marks a pending layout or view-state update and tells the root.
    void RequestUpdate(uint32_t u32PendingBits);
    // Runs the pending updates of this group and its descendants; true when
    // anything ran.
    bool RunPendingUpdates();

protected:
    void DrawChildren(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend);
    // The search of CursorHitTest below the group, for groups that choose
    // which children take part: the area in this group's coordinates; while
    // dialogs are up only the topmost one, else every child that has all of
    // u32ChildStates, from the front to the back; a hit with a smaller
    // deviation replaces the one found so far, and deviation 0 ends it.
    bool CursorHitTestChildren(KitRect localArea, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                               uint32_t u32ChildStates, CoreCursorHit& hit);

private:
    friend class KitFader;
    struct SDialog;
    void Link(CoreView* pView, CoreView* pBefore);
    void Unlink(CoreView* pView);
    void ArrangeChildren(KitPoint oldSize, KitPoint newSize);
    void ArrangeOutlines();
    void FaderDone(KitFader* pFader);

    KitRef<CoreView> m_First;
    KitRef<CoreView> m_Last;
    KitRef<CoreView> m_Focus;
    KitRef<CoreKeyPressHandler> m_FirstKeyHandler;
    // The dialog stack is a chain through the dialogs' own records.
    KitRef<KitObject> m_TopDialog;
    // Running dialog transitions, kept here until they are done.
    KitRef<KitFader> m_FirstFader;
    bool m_bChildrenPending = false;   // a descendant has a pending update
};

// The root of a view tree: drives keys and touches into it, collects the
// area to redraw and draws it.
class CoreRoot : public CoreGroup
{
    KIT_CLASS(CoreRoot, CoreGroup, "Core::Root")
public:
    CoreRoot();
    ~CoreRoot() override;

    CoreRoot* GetRoot() override { return this; }
    void InvalidateArea(KitRect area) override;

    virtual CoreRoot* Initialize(KitPoint size);
    // A key press (bDown) or release; a press of the key already down is a
    // hold. True when a handler took it.
    virtual bool DriveKeyboardHitting(int32_t iCode, char16_t charCode, bool bDown);
    virtual bool DriveMultiTouchHitting(bool bDown, int32_t iFinger, KitPoint pos);
    virtual bool DriveMultiTouchMovement(int32_t iFinger, KitPoint pos);
    // Runs the pending layouts and view states; true when something must be
    // drawn.
    virtual bool DoesNeedUpdate();
    // Draws the area to redraw onto the canvas and returns it (empty when
    // nothing was to draw). Pixels outside it stay as they were.
    virtual KitRect UpdateGE20(GraphicsCanvas* pCanvas);

    // The finger's handler, null when the finger is up.
    CoreView* GetGrabbedView(int32_t iFinger) const;
    // Hands finger iFinger from its handler to the first handler below the
    // hitting position that takes the given reason; true when one did.
    bool RetargetCursor(int32_t iFinger, uint32_t u32Reason);
    // Takes every finger from the views for which bTaken answers true: each
    // sees its finger go up, deflected, and the rest of that touch reaches
    // no view. A view that stops taking touches (covered by a dialog or a
    // modal layer) must not get the release of a press begun before.
    void DeflectCursors(const std::function<bool(CoreView*)>& bTaken);
    // Whether pView lies behind pLayer in the drawing order of their tree;
    // views inside pLayer and views of another tree do not.
    static bool LiesBehind(const CoreView* pView, const CoreView* pLayer);
    // Whether pView is pGroup or lies inside it.
    static bool LiesInside(const CoreView* pView, const CoreView* pGroup);
    // Every live root, for the broadcast of style and language changes.
    static void BroadcastToAllRoots(CoreEvent* pEvent);
    // Where a view's owner lies in root coordinates.
    static KitPoint OwnerOrigin(CoreView* pView);

    void NotifyPendingUpdate() { m_bPending = true; }

private:
    struct SFinger
    {
        KitRef<CoreView> Grabber;
        KitPoint HittingPos;
        KitPoint CurrentPos;
        uint32_t u32DownTime = 0;
        uint32_t u32LastHold = 0;
        int32_t iStrikeCount = 0;
        uint32_t u32LastRelease = 0;
        KitPoint LastReleasePos;
    };
    void SendCursor(int32_t iFinger, CoreView* pTo, bool bDown, bool bHold, bool bDeflected);
    void SendGrab(CoreView* pHandler, int32_t iFinger, bool bDown);
    void OnHoldTimer(KitObject* pSender);

    KitRect m_Dirty;
    bool m_bPending = true;
    SFinger m_aFingers[10];
    bool m_bKeyHeld = false;
    int32_t m_iKeyDown = 0;
    char16_t m_KeyDownChar = 0;
    int32_t m_iKeyRepetition = 0;
    KitRef<KitObject> m_KeyTaker;   // the handler that took the held key
    KitRef<CoreTimer> m_HoldTimer;
};

// Arranges the views that follow it in its owner's chain and are embedded
// (up to the next outline) in a formation, scrolled by ScrollOffset.
class CoreOutline : public CoreRectView
{
    KIT_CLASS(CoreOutline, CoreRectView, "Core::Outline")
public:
    ~CoreOutline() override;
    void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend) override;
    void OnSetBounds(KitRect bounds) override;

    void OnSetFormation(int32_t iFormation);
    void OnSetSpaceHorz(int32_t iSpace);
    void OnSetSpaceVert(int32_t iSpace);
    void OnSetScrollOffset(KitPoint offset);
    void OnSetSlideHandler(CoreSlideTouchHandler* pHandler);
    // Scrolls (animated when bAnimate) so that the view lies inside the
    // outline.
    void EnsureVisible(CoreView* pView, bool bFullyVisible, bool bAnimate);
    bool IsScrollEffectActive() const;
    // The next embedded view after pView (the first for null) that has all
    // the filter's view-state bits.
    CoreView* FindNextView(CoreView* pView, uint32_t u32Filter) const;
    // The extent of everything it arranges, in owner coordinates, unscrolled.
    KitRect GetContentArea() const;
    // Lays the embedded views out now.
    void Arrange();

    int32_t Formation = 1;
    int32_t SpaceHorz = 0;
    int32_t SpaceVert = 0;
    KitPoint ScrollOffset;
    KitRef<CoreSlideTouchHandler> SlideHandler;

private:
    void RequestArrange();
    KitRect m_Content;
};
