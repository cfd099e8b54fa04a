#pragma once
// Views and events of the kit. Part of the core group; include "kit/core/Core.h".

#include "kit/graphics/Graphics.h"
#include "kit/rte/Rte.h"

class CoreGroup;
class CoreRoot;
class CoreOutline;
class CoreView;

// View-state bits.
inline constexpr uint32_t KitViewStateVisible = 0x0001;
inline constexpr uint32_t KitViewStateEmbedded = 0x0002;        // arranged by the outline before it
inline constexpr uint32_t KitViewStateAlphaBlended = 0x0004;    // drawn blended with what lies below
inline constexpr uint32_t KitViewStateFocusable = 0x0008;       // may become its owner's focus
inline constexpr uint32_t KitViewStateEnabled = 0x0010;
inline constexpr uint32_t KitViewStateSelected = 0x0020;        // the focused child of its owner
inline constexpr uint32_t KitViewStateFocused = 0x0040;         // on the active focus path: gets key events
inline constexpr uint32_t KitViewStateModal = 0x0080;
inline constexpr uint32_t KitViewStateDialog = 0x0100;          // presented as a dialog of its owner
inline constexpr uint32_t KitViewStateTouchable = 0x0200;       // takes part in touch hit tests
inline constexpr uint32_t KitViewStatePendingViewState = 0x1000;
inline constexpr uint32_t KitViewStateUpdatingLayout = 0x2000;  // held while a view sets its own bounds
inline constexpr uint32_t KitViewStatePendingLayout = 0x4000;   // a new layout is due
inline constexpr uint32_t KitViewStatePendingArrange = 0x8000;  // its outlines must place their views again

// Layout bits: how a view follows its owner's resizing.
inline constexpr uint32_t KitLayoutResizeHorz = 1;   // the width follows the owner's width in proportion
inline constexpr uint32_t KitLayoutResizeVert = 2;
inline constexpr uint32_t KitLayoutAlignToLeft = 4;  // the edge keeps its distance to the owner's edge
inline constexpr uint32_t KitLayoutAlignToRight = 8;
inline constexpr uint32_t KitLayoutAlignToTop = 16;
inline constexpr uint32_t KitLayoutAlignToBottom = 32;

// Key codes of key events, and the categories key handlers filter by.
inline constexpr int32_t KitKeyUp = 4;
inline constexpr int32_t KitKeyDown = 5;
inline constexpr int32_t KitKeyLeft = 6;
inline constexpr int32_t KitKeyRight = 7;
inline constexpr int32_t KitKeyDelete = 44;
inline constexpr int32_t KitKeyEnter = 149;
inline constexpr int32_t KitKeyBackspace = 151;
inline constexpr int32_t KitKeyCategoryCharacterKeys = 145;   // any key with a character
inline constexpr int32_t KitKeyCategoryCursorKeys = 147;      // the four cursor keys
inline constexpr int32_t KitKeyCategoryAnyKey = 148;

// Retarget reasons of a touch hand-over: the direction of the wipe.
inline constexpr uint32_t KitRetargetWipeDown = 0x01;
inline constexpr uint32_t KitRetargetWipeUp = 0x02;
inline constexpr uint32_t KitRetargetWipeLeft = 0x04;
inline constexpr uint32_t KitRetargetWipeRight = 0x08;
inline constexpr uint32_t KitRetargetLongPress = 0x10;

class CoreEvent : public KitObject
{
    KIT_CLASS(CoreEvent, KitObject, "Core::Event")
public:
    uint32_t Time = 0;
};

class CoreKeyEvent : public CoreEvent
{
    KIT_CLASS(CoreKeyEvent, CoreEvent, "Core::KeyEvent")
public:
    int32_t Code = 0;
    char16_t CharCode = 0;
    bool Down = false;
    int32_t Repetition = 0;   // 0 for the press, counting holds
    // Whether the key passes a handler's filter: an exact code or a category.
    bool IsCode(int32_t iFilter) const;
};

// A finger's press, movement or release, in the receiving view's owner's
// coordinates.
class CoreCursorEvent : public CoreEvent
{
    KIT_CLASS(CoreCursorEvent, CoreEvent, "Core::CursorEvent")
public:
    bool Down = false;
    bool Hold = false;         // a hold report while the finger rests
    int32_t Finger = 0;
    KitPoint CurrentPos;
    KitPoint HittingPos;       // where the finger went down
    int32_t StrikeCount = 1;
    int32_t HoldPeriod = 0;    // ms since the finger went down
    bool AutoDeflected = false;   // the finger was handed to another handler
};

// Tells the owners of a touch handler that it took or released a finger.
class CoreCursorGrabEvent : public CoreEvent
{
    KIT_CLASS(CoreCursorGrabEvent, CoreEvent, "Core::CursorGrabEvent")
public:
    bool Down = false;
    int32_t Finger = 0;
    KitRef<CoreView> Target;
};

class CoreStylesEvent : public CoreEvent
{
    KIT_CLASS(CoreStylesEvent, CoreEvent, "Core::StylesEvent")
public:
    uint32_t OldStyles = 0;
    uint32_t NewStyles = 0;
};

class CoreLanguageEvent : public CoreEvent
{
    KIT_CLASS(CoreLanguageEvent, CoreEvent, "Core::LanguageEvent")
public:
    int32_t OldLanguage = 0;
    int32_t NewLanguage = 0;
};

// The view a touch hit test found and how far the touch was from it.
struct CoreCursorHit
{
    KitRef<CoreView> View;
    KitPoint Offset;          // from the view's owner to the root
    int32_t Deviation = 0;    // 0: the touch lies on the view
};

class CoreView : public KitObject
{
    KIT_CLASS(CoreView, KitObject, "Core::View")
public:
    // The slots of the method table, in order.
    virtual void initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline);
    virtual CoreRoot* GetRoot();
    virtual void Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend);
    virtual KitObject* HandleEvent(CoreEvent* pEvent);
    virtual bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                               CoreCursorHit& hit);
    virtual KitPoint ArrangeView(KitRect bounds, int32_t iFormation);
    virtual void MoveView(KitPoint offset, bool bFastMove);
    virtual KitRect GetExtent();
    virtual void ChangeViewState(uint32_t u32Set, uint32_t u32Clear);

    uint32_t GetViewState() const { return m_u32ViewState; }
    bool HasState(uint32_t u32Bits) const { return (m_u32ViewState & u32Bits) == u32Bits; }
    void OnSetLayout(uint32_t u32Layout);
    uint32_t Layout = 0;

    CoreGroup* Owner() const { return m_Owner; }
    // Whether some of it would be drawn: it and every owner up to a root
    // visible and not transparent, and part of it inside each owner's box.
    // What draws only for the eye (a scroll, a blink) waits while it is not.
    bool IsShown();
    CoreView* Next() const { return m_Next; }
    CoreView* Prev() const { return m_Prev; }

protected:
    // Asks the owner to redraw the view's extent.
    void InvalidateOwnArea();
    uint32_t m_u32ViewState = KitViewStateVisible | KitViewStateEnabled;

private:
    friend class CoreGroup;
    KitRef<CoreGroup> m_Owner;
    KitRef<CoreView> m_Next;
    KitRef<CoreView> m_Prev;

protected:
    // The layout context: the view's extent and its owner's size when the
    // layout last took them, so proportional layouts do not drift.
    KitRect m_LayoutExtent;
    KitPoint m_LayoutOwnerSize;
    bool m_bHasLayoutContext = false;
    bool m_bInLayout = false;
    friend class CoreOutline;
};

class CoreRectView : public CoreView
{
    KIT_CLASS(CoreRectView, CoreView, "Core::RectView")
public:
    void initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline) override;
    KitPoint ArrangeView(KitRect bounds, int32_t iFormation) override;
    void MoveView(KitPoint offset, bool bFastMove) override;
    KitRect GetExtent() override;
    virtual void OnSetBounds(KitRect bounds);

    KitRect Bounds;
    KitRect OnGetBounds() { return Bounds; }
};

class CoreQuadView : public CoreView
{
    KIT_CLASS(CoreQuadView, CoreView, "Core::QuadView")
public:
    void initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline) override;
    KitPoint ArrangeView(KitRect bounds, int32_t iFormation) override;
    void MoveView(KitPoint offset, bool bFastMove) override;
    KitRect GetExtent() override;
    virtual void OnSetPoint1(KitPoint p);
    virtual void OnSetPoint2(KitPoint p);
    virtual void OnSetPoint3(KitPoint p);
    virtual void OnSetPoint4(KitPoint p);
    // Whether p lies inside the quadrangle (its edges in order).
    bool Contains(KitPoint p) const;

    KitPoint Point1, Point2, Point3, Point4;

protected:
    void SetPoints(const KitPoint (&apPoints)[4]);
};

class CoreLineView : public CoreView
{
    KIT_CLASS(CoreLineView, CoreView, "Core::LineView")
public:
    void initLayoutContext(KitRect ownerBounds, CoreOutline* pOutline) override;
    KitPoint ArrangeView(KitRect bounds, int32_t iFormation) override;
    void MoveView(KitPoint offset, bool bFastMove) override;
    KitRect GetExtent() override;
    virtual void OnSetPoint1(KitPoint p);
    virtual void OnSetPoint2(KitPoint p);

    KitPoint Point1, Point2;
};

namespace kit_core
{
// Where the layout bits put an extent when the owner changed size.
KitRect ApplyLayout(uint32_t u32Layout, const KitRect& extent, KitPoint oldOwner, KitPoint newOwner);
}
