/*
 * Keeps a group's child views in a linked chain and routes focus, events, touches, drawing and
 * dialogs through it. Structural changes don't lay anything out at once: they set pending bits on
 * the group and mark the path up to the root, and RunPendingUpdates later works down that path.
 * Events descend to the topmost dialog or else the focus, and come back up until something takes
 * them. Dialogs are ordinary children that also have a record on a stack, so child chain, stack
 * and focus bits must be changed together, with UpdateFocusStates run after the other two.
 */
#include "kit/core/Core.h"
#include "kit/effects/Effects.h"

#include <algorithm>
#include <vector>

// One presented dialog, in a chain from the topmost down.
class KitDialogRecord : public KitObject
{
    KIT_CLASS(KitDialogRecord, KitObject, "Kit::DialogRecord")
public:
    KitRef<CoreGroup> Dialog;
    // Run when this dialog is dismissed, unless the DismissDialog call brings its own transition.
    KitRef<EffectsTransition> Dismiss;
    // Run on this dialog when another one is presented above it.
    KitRef<EffectsTransition> Overlay;
    // Run on this dialog when the one above it is dismissed and it becomes the topmost again.
    KitRef<EffectsTransition> Restore;
    KitRef<KitObject> Below;   // the record of the dialog underneath
};

namespace
{
// The links are typed as KitObject and the cast is unchecked, so nothing but a KitDialogRecord may
// ever be stored in m_TopDialog or Below. An empty link gives null, which ends the walks.
KitDialogRecord* Top(const KitRef<KitObject>& link)
{
    return static_cast<KitDialogRecord*>(link.get());
}

// The group's area in its own coordinates, with the origin at 0,0. Children's extents and the
// areas given to InvalidateArea use this system, while Bounds itself is in the owner's.
KitRect LocalBounds(const KitRect& bounds)
{
    return KitRect{{0, 0}, KitRectSize(bounds)};
}

}   // namespace

CoreGroup::CoreGroup()
{
    // Both updates start out pending, so the first RunPendingUpdates calls UpdateLayout and
    // UpdateViewState once even if nothing was changed after construction.
    m_u32ViewState |= KitViewStateFocusable | KitViewStatePendingLayout | KitViewStatePendingViewState;
    m_bChildrenPending = true;
}

CoreGroup::~CoreGroup() = default;

// Expects a view that is in no chain, and a pBefore that is null or in this one; the callers check
// this. It requests no update and no redraw, which is also left to them.
void CoreGroup::Link(CoreView* pView, CoreView* pBefore)
{
    // pBefore: the view that will lie directly in front of pView; null puts
    // it at the front.
    pView->m_Owner = this;
    pView->m_Next = pBefore;
    // Must be read before pBefore's m_Prev is redirected to pView further down.
    pView->m_Prev = pBefore ? pBefore->m_Prev.get() : m_Last.get();
    if (pView->m_Prev)
        pView->m_Prev->m_Next = pView;
    else
        m_First = pView;
    if (pBefore)
        pBefore->m_Prev = pView;
    else
        m_Last = pView;
}

// Changes only the chain and the owner. Focus, dialog records and state bits stay, so Restack and
// RestackBehind can move a view with Unlink and Link without losing them; Remove clears those
// itself.
void CoreGroup::Unlink(CoreView* pView)
{
    (pView->m_Prev ? pView->m_Prev->m_Next : m_First) = pView->m_Next.get();
    (pView->m_Next ? pView->m_Next->m_Prev : m_Last) = pView->m_Prev.get();
    pView->m_Next = nullptr;
    pView->m_Prev = nullptr;
    pView->m_Owner = nullptr;
}

void CoreGroup::Add(CoreView* pView, int32_t iOrder)
{
    // A view that already has an owner is ignored, not moved: it has to be removed there first.
    if (!pView || pView == this || pView->m_Owner)
        return;
    CoreView* pBefore = nullptr;
    // iOrder places behind the front: walk that many from the front.
    CoreView* pFrontMost = m_Last;
    // With the chain A, B, C and iOrder -2, pBefore becomes C and then B, giving A, new, B, C. A
    // count beyond the back stops at the first view, and 0 leaves pBefore null, which means the
    // front.
    for (int32_t i = 0; i < -iOrder && pFrontMost; ++i)
    {
        pBefore = pFrontMost;
        pFrontMost = pFrontMost->m_Prev;
    }
    for (int32_t i = 0; i < iOrder && pBefore; ++i)
        pBefore = pBefore->m_Next;
    Link(pView, pBefore);
    pView->initLayoutContext(Bounds, nullptr);
    pView->InvalidateOwnArea();
    // Updates requested while the group had no owner could not reach this tree. Passing 0 sets no
    // bit here and only marks the path to the root, so that RunPendingUpdates finds its way down
    // to the group.
    if (auto* pGroup = EwCastObject<CoreGroup>(pView))
        if (pGroup->m_bChildrenPending || (pGroup->m_u32ViewState & (KitViewStatePendingLayout | KitViewStatePendingViewState)))
            RequestUpdate(0);
    RequestUpdate(KitViewStatePendingArrange);
}

void CoreGroup::AddBehind(CoreView* pView, CoreView* pSibling)
{
    // Unlike RestackBehind, a null sibling is accepted here, but one from another group is
    // refused.
    if (!pView || pView->m_Owner || (pSibling && pSibling->m_Owner != this))
        return;
    // Behind no sibling: at the back.
    Link(pView, pSibling ? pSibling : m_First.get());
    pView->initLayoutContext(Bounds, nullptr);
    pView->InvalidateOwnArea();
    if (auto* pGroup = EwCastObject<CoreGroup>(pView))
        if (pGroup->m_bChildrenPending || (pGroup->m_u32ViewState & (KitViewStatePendingLayout | KitViewStatePendingViewState)))
            RequestUpdate(0);
    RequestUpdate(KitViewStatePendingArrange);
}

void CoreGroup::Remove(CoreView* pView)
{
    if (!pView || pView->m_Owner != this)
        return;
    // Done while pView still has its owner, because the area to redraw is passed up through the
    // owners.
    pView->InvalidateOwnArea();
    if (m_Focus == pView)
        OnSetFocus(nullptr);
    // A dialog removed outright leaves the dialog stack too.
    KitRef<KitObject>* pLink = &m_TopDialog;
    // pLink addresses the link itself, so the topmost record and a deeper one are cut out the same
    // way. One match is enough, since PresentDialog refuses a dialog already on the stack.
    while (KitDialogRecord* pRecord = Top(*pLink))
    {
        if (pRecord->Dialog == pView)
        {
            *pLink = pRecord->Below.get();
            break;
        }
        pLink = &pRecord->Below;
    }
    Unlink(pView);
    // These bits only make sense under an owner. UpdateFocusStates walks the chain and no longer
    // meets pView, so a focused bit left here would stay set.
    pView->ChangeViewState(0, KitViewStateSelected | KitViewStateFocused | KitViewStateDialog);
    RequestUpdate(KitViewStatePendingArrange);
    if (CoreRoot* pRoot = GetRoot())
        pRoot->UpdateFocusStates();
}

void CoreGroup::RemoveAll()
{
    // Each Remove takes the front view off and moves m_Last back, until the chain is empty. Focus
    // and dialog records are cleared along the way.
    while (m_Last)
        Remove(m_Last);
}

void CoreGroup::Restack(CoreView* pView, int32_t iOrder)
{
    if (!pView || pView->m_Owner != this || iOrder == 0)
        return;
    // Starts at the view pView already lies behind, so each step passes one neighbour. With A, B,
    // C, D, moving B by 1 takes pBefore from C to D and gives A, C, B, D; running off the end
    // gives null, the front.
    CoreView* pBefore = pView->m_Next;
    if (iOrder > 0)
        for (int32_t i = 0; i < iOrder && pBefore; ++i)
            pBefore = pBefore->m_Next;
    else
    {
        pBefore = pView;
        for (int32_t i = 0; i < -iOrder && pBefore->m_Prev; ++i)
            pBefore = pBefore->m_Prev;
        // Already at the back. Going on would link pView in front of itself and break the chain.
        if (pBefore == pView)
            return;
    }
    Unlink(pView);
    Link(pView, pBefore);
    pView->InvalidateOwnArea();
    RequestUpdate(KitViewStatePendingArrange);
}

void CoreGroup::RestackTop(CoreView* pView)
{
    // The count only has to be larger than the chain is long, as the walk in Restack stops at the
    // end. It can also be negated without overflow.
    Restack(pView, 0x7FFFFFF);
}

void CoreGroup::RestackBack(CoreView* pView)
{
    Restack(pView, -0x7FFFFFF);
}

void CoreGroup::RestackBehind(CoreView* pView, CoreView* pSibling)
{
    if (!pView || pView->m_Owner != this || !pSibling || pSibling->m_Owner != this || pView == pSibling)
        return;
    Unlink(pView);
    Link(pView, pSibling);
    pView->InvalidateOwnArea();
    RequestUpdate(KitViewStatePendingArrange);
}

// Counts from the back, so index 0 is the view drawn first. Null or a view of another group gives
// -1.
int32_t CoreGroup::GetIndexOfView(CoreView* pView)
{
    int32_t i = 0;
    for (CoreView* p = m_First; p; p = p->m_Next, ++i)
        if (p == pView)
            return i;
    return -1;
}

CoreView* CoreGroup::GetViewAtIndex(int32_t iIndex)
{
    CoreView* p = m_First;
    for (int32_t i = 0; p && i < iIndex; ++i)
        p = p->m_Next;
    // A negative index never enters the loop and would otherwise return the first view. An index
    // past the end has already made p null.
    return iIndex >= 0 ? p : nullptr;
}

int32_t CoreGroup::CountViews()
{
    int32_t n = 0;
    for (CoreView* p = m_First; p; p = p->m_Next)
        ++n;
    return n;
}

// Searches towards the front, starting behind everything when pView is null. pView itself is not
// considered.
CoreView* CoreGroup::FindNextView(CoreView* pView, uint32_t u32Filter)
{
    for (CoreView* p = pView ? pView->m_Next.get() : m_First.get(); p; p = p->m_Next)
        if (p->HasState(u32Filter))
            return p;
    return nullptr;
}

// The nearest match in front of pView wins; only if there is none does the search turn towards the
// back. From B in A, B, C it tries C, then A.
CoreView* CoreGroup::FindSiblingView(CoreView* pView, uint32_t u32Filter)
{
    if (!pView || pView->m_Owner != this)
        return nullptr;
    for (CoreView* p = pView->m_Next; p; p = p->m_Next)
        if (p->HasState(u32Filter))
            return p;
    for (CoreView* p = pView->m_Prev; p; p = p->m_Prev)
        if (p->HasState(u32Filter))
            return p;
    return nullptr;
}

CoreView* CoreGroup::FindViewAtPosition(CoreView* pView, KitRect area, uint32_t u32Filter)
{
    // From the front, or from behind pView.
    for (CoreView* p = pView ? pView->m_Prev.get() : m_Last.get(); p; p = p->m_Prev)
        if (p->HasState(u32Filter) && !KitIsRectEmpty(KitIntersectRect(p->GetExtent(), area)))
            return p;
    return nullptr;
}

// Compares centres and picks the nearest one on the wanted side. Only the sign along the key's
// axis counts: for right, a view offset by (10, 50) has squared distance 2600 and beats one at
// (60, 0) with 3600. On a tie the view further back stays, and a code other than the four
// directions finds nothing.
CoreView* CoreGroup::FindViewInDirection(CoreView* pView, int32_t iDirection, uint32_t u32Filter)
{
    if (!pView)
        return FindNextView(nullptr, u32Filter);
    const KitRect from = pView->GetExtent();
    CoreView* pBest = nullptr;
    int64_t i64Best = INT64_MAX;
    for (CoreView* p = m_First; p; p = p->m_Next)
    {
        if (p == pView || !p->HasState(u32Filter))
            continue;
        const KitRect to = p->GetExtent();
        const int32_t dx = (to.Point1.X + to.Point2.X - from.Point1.X - from.Point2.X) / 2;
        const int32_t dy = (to.Point1.Y + to.Point2.Y - from.Point1.Y - from.Point2.Y) / 2;
        const bool bInDirection = (iDirection == KitKeyLeft && dx < 0) || (iDirection == KitKeyRight && dx > 0) ||
                                  (iDirection == KitKeyUp && dy < 0) || (iDirection == KitKeyDown && dy > 0);
        // Widened before multiplying, since the square of a large offset does not fit in 32 bits.
        const int64_t i64Distance = int64_t(dx) * dx + int64_t(dy) * dy;
        if (bInDirection && i64Distance < i64Best)
        {
            i64Best = i64Distance;
            pBest = p;
        }
    }
    return pBest;
}

void CoreGroup::OnSetFocus(CoreView* pView)
{
    // A foreign or unfocusable view leaves the present focus as it was. Null passes and clears the
    // focus.
    if (pView && (pView->m_Owner != this || !pView->HasState(KitViewStateFocusable)))
        return;
    if (pView == m_Focus)
        return;
    if (m_Focus)
        m_Focus->ChangeViewState(0, KitViewStateSelected);
    m_Focus = pView;
    // Selected marks the focus within its own group, whether or not that group is on the focus
    // path; the focused bit is left to UpdateFocusStates, which reads m_Focus and so has to run
    // after it is set.
    if (pView)
        pView->ChangeViewState(KitViewStateSelected, 0);
    if (CoreRoot* pRoot = GetRoot())
        pRoot->UpdateFocusStates();
}

void CoreGroup::ObtainFocus(CoreView* pView)
{
    OnSetFocus(pView);
    // Each owner in turn focuses the group below it. If one refuses, its focus stays as it is and
    // the climb still continues.
    if (Owner())
        Owner()->ObtainFocus(this);
}

void CoreGroup::UpdateFocusStates()
{
    // Focused: on the path from the root along the focus (or the topmost
    // dialog) of every group.
    const bool bOnPath = HasState(KitViewStateFocused);
    CoreView* pActive = FindCurrentDialog();
    if (!pActive)
        pActive = m_Focus;
    // A child's bit is settled before its own UpdateFocusStates reads it. Groups off the path are
    // visited too, so that old focused bits below them are cleared.
    for (CoreView* p = m_First; p; p = p->m_Next)
    {
        const bool bFocused = bOnPath && p == pActive;
        // Only real differences are passed on, because a changed bit makes a group request a
        // view-state update and a redraw.
        if (bFocused != p->HasState(KitViewStateFocused))
            p->ChangeViewState(bFocused ? KitViewStateFocused : 0, bFocused ? 0 : KitViewStateFocused);
        if (auto* pGroup = EwCastObject<CoreGroup>(p))
            pGroup->UpdateFocusStates();
    }
}

void CoreGroup::OnSetBuffered(bool bBuffered)
{
    Buffered = bBuffered;
}

// The field only mirrors the state bit. Event dispatch and hit tests read the bit, so assigning
// Enabled directly would not change what the group takes; the same holds for Visible.
void CoreGroup::OnSetEnabled(bool bEnabled)
{
    Enabled = bEnabled;
    ChangeViewState(bEnabled ? KitViewStateEnabled : 0, bEnabled ? 0 : KitViewStateEnabled);
}

void CoreGroup::OnSetVisible(bool bVisible)
{
    Visible = bVisible;
    ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}

void CoreGroup::OnSetOpacity(int32_t iOpacity)
{
    // Clamped before the comparison, so 300 on a group already at 255 counts as no change.
    iOpacity = std::clamp(iOpacity, 0, 255);
    if (iOpacity == Opacity)
        return;
    Opacity = iOpacity;
    InvalidateArea(LocalBounds(Bounds));
}

// An embedded view is left out of its owner's ArrangeChildren, as an outline places it instead.
void CoreGroup::OnSetEmbedded(bool bEmbedded)
{
    ChangeViewState(bEmbedded ? KitViewStateEmbedded : 0, bEmbedded ? 0 : KitViewStateEmbedded);
}

void CoreGroup::OnSetAlphaBlended(bool bBlended)
{
    ChangeViewState(bBlended ? KitViewStateAlphaBlended : 0, bBlended ? 0 : KitViewStateAlphaBlended);
    InvalidateArea(LocalBounds(Bounds));
}

void CoreGroup::ChangeViewState(uint32_t u32Set, uint32_t u32Clear)
{
    const uint32_t u32Old = m_u32ViewState;
    CoreView::ChangeViewState(u32Set, u32Clear);
    // The pending bits are masked out because InvalidateViewState sets one itself; they are
    // bookkeeping, not a change to show. Setting a bit that is already set has no effect either.
    const uint32_t u32Changed = (u32Old ^ m_u32ViewState) & ~(KitViewStatePendingLayout | KitViewStatePendingViewState | KitViewStatePendingArrange);
    if (u32Changed)
        InvalidateViewState();
}

void CoreGroup::OnSetBounds(KitRect bounds)
{
    if (bounds == Bounds)
        return;
    const KitPoint oldSize = KitRectSize(Bounds);
    CoreRectView::OnSetBounds(bounds);
    const KitPoint newSize = KitRectSize(bounds);
    // A pure move ends here: children are placed relative to the group and need no new layout.
    if (oldSize == newSize)
        return;
    ArrangeChildren(oldSize, newSize);
    RequestUpdate(KitViewStatePendingLayout | KitViewStatePendingArrange);
    // An outline in the owner placed this group by its size, so the neighbours may have to shift.
    // When the new bounds come from a layout in progress, asking for another would be needless.
    if (Owner() && HasState(KitViewStateEmbedded) && !m_bInLayout)
        Owner()->RequestUpdate(KitViewStatePendingArrange);
}

void CoreGroup::ArrangeChildren(KitPoint oldSize, KitPoint newSize)
{
    for (CoreView* p = m_First; p; p = p->m_Next)
    {
        // Views without layout flags keep their extent, and embedded ones belong to an outline.
        if (p->Layout == 0 || p->HasState(KitViewStateEmbedded))
            continue;
        // The extent and owner size from before the first resize are kept as the reference. Later
        // sizes are computed from that reference rather than from the last result, so rounding
        // does not add up over many resizes.
        if (!p->m_bHasLayoutContext)
        {
            p->m_LayoutExtent = p->GetExtent();
            p->m_LayoutOwnerSize = oldSize;
            p->m_bHasLayoutContext = true;
        }
        const KitRect from = p->GetExtent();
        const KitRect to = kit_core::ApplyLayout(p->Layout, p->m_LayoutExtent, p->m_LayoutOwnerSize, newSize);
        p->m_bInLayout = true;
        if (auto* pRect = EwCastObject<CoreRectView>(p))
            pRect->OnSetBounds(to);
        else
        {
            // Points keep their place inside the extent.
            const KitPoint fs = KitRectSize(from), ts = KitRectSize(to);
            // Scales a point from the old extent to the new one, multiplying before dividing to
            // keep precision. With X from 10..30 to 100..140, 15 becomes 100 + 5 * 40 / 20 = 110.
            // An extent without width or height puts the point on the new top-left edge instead of
            // dividing by zero.
            const auto map = [&](KitPoint q) {
                return KitPoint{to.Point1.X + (fs.X ? (q.X - from.Point1.X) * ts.X / fs.X : 0),
                                to.Point1.Y + (fs.Y ? (q.Y - from.Point1.Y) * ts.Y / fs.Y : 0)};
            };
            if (auto* pQuad = EwCastObject<CoreQuadView>(p))
            {
                const KitPoint a[4] = {map(pQuad->Point1), map(pQuad->Point2), map(pQuad->Point3), map(pQuad->Point4)};
                pQuad->OnSetPoint1(a[0]);
                pQuad->OnSetPoint2(a[1]);
                pQuad->OnSetPoint3(a[2]);
                pQuad->OnSetPoint4(a[3]);
            }
            else if (auto* pLine = EwCastObject<CoreLineView>(p))
            {
                const KitPoint a = map(pLine->Point1), b = map(pLine->Point2);
                pLine->OnSetPoint1(a);
                pLine->OnSetPoint2(b);
            }
        }
        p->m_bInLayout = false;
    }
}

// An outline covers the embedded views that follow it, so adding, removing or restacking any child
// can change its result. That is why those methods request KitViewStatePendingArrange.
void CoreGroup::ArrangeOutlines()
{
    for (CoreView* p = m_First; p; p = p->m_Next)
        if (auto* pOutline = EwCastObject<CoreOutline>(p))
            pOutline->Arrange();
}

// Empty here; a derived group overrides it to place its views. RunPendingUpdates calls it with the
// current size.
void CoreGroup::UpdateLayout(KitPoint)
{
}

// The counterpart for appearance: a derived group adapts its views to the state bits it is given.
void CoreGroup::UpdateViewState(uint32_t)
{
}

void CoreGroup::InvalidateViewState()
{
    RequestUpdate(KitViewStatePendingViewState);
    InvalidateArea(LocalBounds(Bounds));
}

void CoreGroup::RequestUpdate(uint32_t u32PendingBits)
{
    m_u32ViewState |= u32PendingBits;
    // The walk goes on to the top even when a group is already marked, so the root is always told.
    for (CoreGroup* p = this; p; p = p->Owner())
    {
        p->m_bChildrenPending = true;
        if (auto* pRoot = EwCastObject<CoreRoot>(p))
            pRoot->NotifyPendingUpdate();
    }
}

// The order matters: a view-state update requested by UpdateLayout still runs in this pass, while
// an arrange requested there waits for the next. Each bit is cleared before its work starts, so a
// request made during that work is not lost.
bool CoreGroup::RunPendingUpdates()
{
    bool bRan = false;
    if (m_u32ViewState & KitViewStatePendingArrange)
    {
        m_u32ViewState &= ~KitViewStatePendingArrange;
        ArrangeOutlines();
        bRan = true;
    }
    if (m_u32ViewState & KitViewStatePendingLayout)
    {
        m_u32ViewState &= ~KitViewStatePendingLayout;
        UpdateLayout(KitRectSize(Bounds));
        bRan = true;
    }
    if (m_u32ViewState & KitViewStatePendingViewState)
    {
        m_u32ViewState &= ~KitViewStatePendingViewState;
        UpdateViewState(m_u32ViewState);
        bRan = true;
    }
    if (m_bChildrenPending)
    {
        // Cleared before the walk, so a child that requests something while it runs leaves the
        // mark for the next pass.
        m_bChildrenPending = false;
        // The recursive call stands left of the ||, so every child group runs even when bRan is
        // already true.
        for (CoreView* p = m_First; p; p = p->m_Next)
            if (auto* pGroup = EwCastObject<CoreGroup>(p))
                bRan = pGroup->RunPendingUpdates() || bRan;
    }
    return bRan;
}

// Passes the area up level by level, clipped to each group and moved into its owner's coordinates.
// In a group at (10, 20) sized 100 by 50, X 90..120 is cut to 90..100 and goes up as 100..110. A
// hidden or ownerless group ends the climb.
void CoreGroup::InvalidateArea(KitRect area)
{
    if (!HasState(KitViewStateVisible) || !Owner())
        return;
    const KitRect clipped = KitIntersectRect(area, LocalBounds(Bounds));
    if (!KitIsRectEmpty(clipped))
        Owner()->InvalidateArea(KitMoveRect(clipped, Bounds.Point1));
}

void CoreGroup::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    const KitRect area = KitIntersectRect(clip, KitMoveRect(Bounds, offset));
    if (KitIsRectEmpty(area))
        return;
    // Opacities multiply down the tree, with 255 as full: 128 inside 128 gives (16384 + 127) / 255
    // = 64, and 255 inside 255 stays 255.
    const int32_t iOwnOpacity = (iOpacity * Opacity + 127) / 255;
    DrawChildren(pCanvas, area, KitPoint{offset.X + Bounds.Point1.X, offset.Y + Bounds.Point1.Y}, iOwnOpacity, bBlend);
}

void CoreGroup::DrawChildren(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (iOpacity <= 0)
        return;
    // Blending is handed down: once a group is translucent or marked as blended, everything below
    // it is drawn blended too.
    for (CoreView* p = m_First; p; p = p->m_Next)
        if (p->HasState(KitViewStateVisible) && !KitIsRectEmpty(KitIntersectRect(clip, KitMoveRect(p->GetExtent(), offset))))
            p->Draw(pCanvas, clip, offset, iOpacity, bBlend || iOpacity < 255 || p->HasState(KitViewStateAlphaBlended));
}

KitObject* CoreGroup::HandleEvent(CoreEvent*)
{
    return nullptr;
}

KitObject* CoreGroup::DispatchEvent(CoreEvent* pEvent)
{
    if (!pEvent)
        return nullptr;
    CoreView* pTarget = FindCurrentDialog();
    if (!pTarget)
        pTarget = m_Focus;
    // A hidden or disabled target is passed over, but this group still gets its chance. Since the
    // target is asked first, the innermost group on the path can take an event before its owners
    // see it.
    if (pTarget && pTarget->HasState(KitViewStateVisible | KitViewStateEnabled))
    {
        KitObject* pTaken = nullptr;
        if (auto* pGroup = EwCastObject<CoreGroup>(pTarget))
            pTaken = pGroup->DispatchEvent(pEvent);
        else
            pTaken = pTarget->HandleEvent(pEvent);
        if (pTaken)
            return pTaken;
    }
    if (auto* pKey = EwCastObject<CoreKeyEvent>(pEvent))
        for (CoreKeyPressHandler* p = m_FirstKeyHandler; p; p = p->m_NextHandler)
            if (p->HandleKey(pKey))
                return p;
    return HandleEvent(pEvent);
}

// Nobody can stop the event: later views and this group get it even after one took it. The result
// is the first taker, with children counting before the group itself.
KitObject* CoreGroup::BroadcastEvent(CoreEvent* pEvent)
{
    KitObject* pTaken = nullptr;
    for (CoreView* p = m_First; p; p = p->m_Next)
    {
        KitObject* pResult = nullptr;
        if (auto* pGroup = EwCastObject<CoreGroup>(p))
            pResult = pGroup->BroadcastEvent(pEvent);
        else
            pResult = p->HandleEvent(pEvent);
        if (!pTaken)
            pTaken = pResult;
    }
    KitObject* pOwn = HandleEvent(pEvent);
    return pTaken ? pTaken : pOwn;
}

bool CoreGroup::CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                              CoreCursorHit& hit)
{
    if (!HasState(KitViewStateVisible | KitViewStateEnabled))
        return false;
    if (KitIsRectEmpty(KitIntersectRect(area, Bounds)))
        return false;
    // Children are tested in this group's coordinates, so the area is shifted by the group's
    // origin.
    const KitRect local = KitMoveRect(area, KitPoint{-Bounds.Point1.X, -Bounds.Point1.Y});
    return CursorHitTestChildren(local, iFinger, iStrikeCount, pDedicated, u32RetargetReason, KitViewStateVisible | KitViewStateEnabled, hit);
}

bool CoreGroup::CursorHitTestChildren(KitRect localArea, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated,
                                      uint32_t u32RetargetReason, uint32_t u32ChildStates, CoreCursorHit& hit)
{
    // While dialogs are up, only the topmost one takes touches.
    CoreView* pOnly = FindCurrentDialog();
    bool bFound = false;
    // Going from the front with a strict comparison, the view in front wins between equal
    // deviations. A front view hit with 5 gives way to one behind it with 3.
    for (CoreView* p = m_Last; p; p = p->m_Prev)
    {
        if (pOnly && p != pOnly)
            continue;
        if (!p->HasState(u32ChildStates))
            continue;
        // A separate result for each child, so that a worse or failed test leaves the best hit so
        // far untouched.
        CoreCursorHit candidate;
        if (!p->CursorHitTest(localArea, iFinger, iStrikeCount, pDedicated, u32RetargetReason, candidate))
            continue;
        if (!bFound || candidate.Deviation < hit.Deviation)
        {
            hit = candidate;
            bFound = true;
        }
        if (hit.Deviation == 0)
            break;
    }
    return bFound;
}

int32_t CoreGroup::CountDialogs() const
{
    int32_t n = 0;
    for (KitDialogRecord* p = Top(m_TopDialog); p; p = Top(p->Below))
        ++n;
    return n;
}

CoreGroup* CoreGroup::GetDialogAtIndex(int32_t iIndex) const
{
    KitDialogRecord* p = Top(m_TopDialog);
    for (int32_t i = 0; p && i < iIndex; ++i)
        p = Top(p->Below);
    // Both a negative index and one beyond the stack give null, so FindCurrentDialog answers null
    // when no dialog is up.
    return p && iIndex >= 0 ? p->Dialog.get() : nullptr;
}

bool CoreGroup::IsDialog(CoreGroup* pView) const
{
    for (KitDialogRecord* p = Top(m_TopDialog); p; p = Top(p->Below))
        if (p->Dialog == pView)
            return true;
    return false;
}

// Asks the owner's stack, not this group's own; without an owner the answer is false.
bool CoreGroup::IsCurrentDialog() const
{
    return Owner() && Owner()->FindCurrentDialog() == this;
}

void CoreGroup::AttachKeyHandler(CoreKeyPressHandler* pHandler)
{
    // A handler belongs to one group at a time and must be detached before it can be attached
    // again. New ones go to the end and are asked last.
    if (!pHandler || pHandler->m_Owner)
        return;
    pHandler->m_Owner = this;
    pHandler->m_NextHandler = nullptr;
    KitRef<CoreKeyPressHandler>* pLink = &m_FirstKeyHandler;
    while (*pLink)
        pLink = &(*pLink)->m_NextHandler;
    *pLink = pHandler;
}

void CoreGroup::DetachKeyHandler(CoreKeyPressHandler* pHandler)
{
    if (!pHandler || pHandler->m_Owner != this)
        return;
    KitRef<CoreKeyPressHandler>* pLink = &m_FirstKeyHandler;
    while (*pLink && *pLink != pHandler)
        pLink = &(*pLink)->m_NextHandler;
    if (*pLink)
        *pLink = pHandler->m_NextHandler.get();
    // Cleared only after the chain has taken over the next handler; otherwise the rest of the
    // chain would be cut off.
    pHandler->m_NextHandler = nullptr;
    pHandler->m_Owner = nullptr;
}

void CoreGroup::PresentDialog(CoreGroup* pDialog, EffectsTransition* pPresent, EffectsTransition* pDismiss, EffectsTransition* pOverlay,
                              EffectsTransition* pRestore, EffectsTransition* pOverrideOverlay, EffectsTransition* pOverrideRestore,
                              KitSlot onComplete, KitSlot onCancel, bool bCombine)
{
    // Refused with onCancel: null, the group itself, a dialog already on the stack, or a view that
    // belongs to another group.
    if (!pDialog || pDialog == this || IsDialog(pDialog) || (pDialog->Owner() && pDialog->Owner() != this))
    {
        EwPostSignal(onCancel, pDialog);
        return;
    }
    // The restore of the dialog below is given when this one goes.
    (void)pOverrideRestore;
    // A dialog still going from an earlier dismiss ends that first.
    KitFader::FinishAllOf(this, pDialog, bCombine);
    // A plain child is taken out first, since Add ignores views with an owner. This must precede
    // the new record, because Remove would drop it again. The owner is checked only now, as ending
    // a transition may already have removed the dialog.
    if (pDialog->Owner() == this)
        Remove(pDialog);

    // Runs before the new record is pushed, while Top still gives the dialog about to be covered.
    if (KitDialogRecord* pBelow = Top(m_TopDialog))
    {
        EffectsTransition* pCover = pOverrideOverlay ? pOverrideOverlay : pBelow->Overlay.get();
        if (pCover)
            KitFader::Run(this, pBelow->Dialog, pCover, false, pBelow->Dialog->Bounds, false, KitSlot());
    }
    auto* pRecord = KitNew<KitDialogRecord>();
    if (!pRecord)
    {
        EwPostSignal(onCancel, pDialog);
        return;
    }
    pRecord->Dialog = pDialog;
    pRecord->Dismiss = pDismiss;
    pRecord->Overlay = pOverlay;
    pRecord->Restore = pRestore;
    pRecord->Below = m_TopDialog.get();
    m_TopDialog = pRecord;
    // Record and child must both be in place before the focus update below, which finds the active
    // dialog through the stack but sets its bit through the chain.
    Add(pDialog, 0);
    pDialog->ChangeViewState(KitViewStateDialog, 0);
    if (CoreRoot* pRoot = GetRoot())
    {
        pRoot->UpdateFocusStates();
        // From now on only the new dialog takes this group's touches.
        pRoot->DeflectCursors([this, pDialog](CoreView* p) { return CoreRoot::LiesInside(p, this) && !CoreRoot::LiesInside(p, pDialog); });
    }
    const KitRect rest = pPresent ? pPresent->RestingBounds(pDialog, KitRectSize(Bounds)) : pDialog->Bounds;
    // Called even without a transition, because onComplete is handed on only here.
    KitFader::Run(this, pDialog, pPresent, true, rest, false, onComplete);
}

void CoreGroup::DismissDialog(CoreGroup* pDialog, EffectsTransition* pOverrideDismiss, EffectsTransition* pOverrideOverlay,
                              EffectsTransition* pOverrideRestore, KitSlot onComplete, KitSlot onCancel, bool bCombine)
{
    (void)pOverrideOverlay;
    KitRef<KitObject>* pLink = &m_TopDialog;
    KitDialogRecord* pRecord = Top(*pLink);
    while (pRecord && pRecord->Dialog != pDialog)
    {
        pLink = &pRecord->Below;
        pRecord = Top(*pLink);
    }
    if (!pRecord)
    {
        EwPostSignal(onCancel, pDialog);
        return;
    }
    // Read before the link is changed, since afterwards the record is no longer on the stack.
    const bool bWasTop = pRecord == Top(m_TopDialog);
    // Holds on to the record after the chain lets go of it, because its Dismiss transition is
    // still read below.
    KitRef<KitDialogRecord> keep = pRecord;
    *pLink = pRecord->Below.get();
    // The dialog leaves the stack at once, so focus goes back before the transition has run. It
    // stays a child meanwhile, to be drawn until FaderDone removes it.
    pDialog->ChangeViewState(0, KitViewStateDialog);
    if (CoreRoot* pRoot = GetRoot())
        pRoot->UpdateFocusStates();
    KitFader::FinishAllOf(this, pDialog, bCombine);
    EffectsTransition* pGo = pOverrideDismiss ? pOverrideDismiss : pRecord->Dismiss.get();
    KitFader::Run(this, pDialog, pGo, false, pDialog->Bounds, true, onComplete);
    // Only dismissing the topmost dialog uncovers another. With C over B over A, dismissing C
    // restores B, while dismissing B leaves C on top and restores nothing.
    if (bWasTop)
        if (KitDialogRecord* pUncovered = Top(m_TopDialog))
        {
            EffectsTransition* pBack = pOverrideRestore ? pOverrideRestore : pUncovered->Restore.get();
            if (pBack)
                KitFader::Run(this, pUncovered->Dialog, pBack, true,
                              pBack->RestingBounds(pUncovered->Dialog, KitRectSize(Bounds)), false, KitSlot());
        }
}

void CoreGroup::FaderDone(KitFader* pFader)
{
    CoreGroup* pDialog = pFader->Dialog();
    // By the time the transition ends the dialog may have been removed, moved to another group or
    // presented again, and in those cases it must be left alone.
    if (pFader->RemoveWhenDone && pDialog && pDialog->Owner() == this && !IsDialog(pDialog))
        Remove(pDialog);
}
