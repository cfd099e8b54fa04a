#pragma once
// Key and touch handlers of the kit. Part of the core group; include
// "kit/core/Core.h".

#include "kit/core/CoreGroup.h"
#include "kit/core/CoreTimer.h"

// Takes the keys that pass Filter (an exact code, or category 145, 147 or
// 148) while its group lies on the focus path. A press signals OnPress, a
// press of a key already held OnHold (Repetition counts them), the release
// OnRelease; the handler that took a press also gets that key's holds and
// release.
class CoreKeyPressHandler : public KitObject
{
    KIT_CLASS(CoreKeyPressHandler, KitObject, "Core::KeyPressHandler")
public:
    // Attached to pOwner's key handlers when given.
    explicit CoreKeyPressHandler(CoreGroup* pOwner = nullptr);
    ~CoreKeyPressHandler() override;
    void OnSetOwner(CoreGroup* pOwner);
    CoreGroup* Owner() const { return m_Owner; }

    // Whether it takes the event; signals the matching slot when it does.
    virtual bool HandleKey(CoreKeyEvent* pEvent);

    int32_t Filter = KitKeyCategoryAnyKey;
    bool Enabled = true;
    KitSlot OnPress;
    KitSlot OnHold;
    KitSlot OnRelease;
    // The key of the last event taken.
    int32_t Code = 0;
    char16_t CharCode = 0;
    int32_t Repetition = 0;
    bool Down = false;

private:
    friend class CoreGroup;
    KitRef<CoreGroup> m_Owner;
    KitRef<CoreKeyPressHandler> m_NextHandler;
};

// A touch area (a quadrangle). It takes a finger that goes down inside it,
// follows it until it goes up and signals OnPress, OnDrag, OnHold,
// OnRelease, OnEnter and OnLeave. Positions are in its owner's coordinates.
class CoreSimpleTouchHandler : public CoreQuadView
{
    KIT_CLASS(CoreSimpleTouchHandler, CoreQuadView, "Core::SimpleTouchHandler")
public:
    CoreSimpleTouchHandler();
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                       CoreCursorHit& hit) override;

    void OnSetEnabled(bool bEnabled);
    // The four corners as the rectangle's.
    void SetArea(KitRect area);

    KitSlot OnPress;
    KitSlot OnDrag;
    KitSlot OnHold;
    KitSlot OnRelease;
    KitSlot OnEnter;
    KitSlot OnLeave;
    bool Enabled = true;
    int32_t MaxStrikeCount = 1;
    // -1: any finger; otherwise only that finger.
    int32_t LimitToFinger = -1;
    // A drag of more than RetargetOffset pixels in a direction of
    // RetargetCondition hands the finger to a handler below that takes it.
    uint32_t RetargetCondition = 0;
    int32_t RetargetOffset = 16;

    // State of the current touch.
    bool Down = false;
    bool Inside = false;
    bool AutoDeflected = false;
    int32_t Finger = -1;
    int32_t StrikeCount = 0;
    int32_t HoldPeriod = 0;
    KitPoint CurrentPos;
    KitPoint HittingPos;
};

// Slides an offset by dragging and snaps it to steps of SnapNext when the
// finger goes up; an outline bound to it scrolls with the offset.
class CoreSlideTouchHandler : public CoreRectView
{
    KIT_CLASS(CoreSlideTouchHandler, CoreRectView, "Core::SlideTouchHandler")
public:
    CoreSlideTouchHandler();
    ~CoreSlideTouchHandler() override;
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                       CoreCursorHit& hit) override;

    void OnSetEnabled(bool bEnabled);
    void OnSetOffset(KitPoint offset);
    // Stops a running snap where it is.
    void StopSliding();
    bool IsSliding() const { return m_bAnimating; }

    KitSlot OnStart;
    KitSlot OnSlide;
    KitSlot OnEnd;
    bool Enabled = true;
    bool SlideHorz = true;
    bool SlideVert = true;
    KitPoint SnapNext;          // 0: no snapping on that axis
    int32_t ResetSpace = 0;     // a shorter drag snaps back
    float SpeedLimit = 0.0f;    // px per second of the snap, 0: 1000
    KitPoint Offset;
    KitPoint MinOffset{-0x7FFFFFF, -0x7FFFFFF};
    KitPoint MaxOffset{0x7FFFFFF, 0x7FFFFFF};
    bool Sliding = false;       // a finger drags it

private:
    friend class CoreOutline;
    void OnSnapTick(KitObject* pSender);
    void SnapTo(KitPoint target);
    KitPoint m_StartOffset;
    KitPoint m_From, m_To;
    uint32_t m_u32SnapStart = 0;
    int32_t m_iSnapDuration = 0;
    bool m_bAnimating = false;
    KitRef<CoreTimer> m_SnapTimer;
    KitRef<CoreOutline> m_Outline;
};

// Recognises a wipe: a quick straight drag that signals OnLeft, OnRight,
// OnUp or OnDown when the finger goes up.
class CoreWipeTouchHandler : public CoreRectView
{
    KIT_CLASS(CoreWipeTouchHandler, CoreRectView, "Core::WipeTouchHandler")
public:
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    bool CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated, uint32_t u32RetargetReason,
                       CoreCursorHit& hit) override;

    KitSlot OnLeft, OnRight, OnUp, OnDown;
    bool Enabled = true;
    int32_t MinDistance = 50;
    KitPoint HittingPos;
    KitPoint CurrentPos;
};
