#pragma once
// The base of every widget that reacts to the finger: one touch handler over
// the whole widget, the timing of press, long press and repeat, activation
// with its notification, the reason tooltip of a disabled widget at the
// finger, and a Selected state that derived classes draw.
//
// One touch: pressed (activation) -> the first hold notification starts the
// long-press timer -> 500 ms later the long press starts the repeat timer ->
// every 500 ms a repeat; lifting the finger or leaving the widget stops both
// timers, and lifting it arms the hold detection again.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsTouchControl : public ComponentsGroup
{
    KIT_CLASS(ComponentsTouchControl, ComponentsGroup, "Components::TouchControl")
public:
    static constexpr int32_t LONG_PRESS_MS = 500;
    static constexpr int32_t REPEAT_MS = 500;

    ComponentsTouchControl();

    // The group's layout, then the touch handler over the whole size.
    void UpdateLayout(KitPoint size) override;

    // The slots of the method table, in order.
    virtual void onReleaseTouch(KitObject* pSender);
    virtual void OnSetSelected(bool bSelected);
    // The press: activation of an enabled widget, the reason tooltip of a
    // disabled one.
    virtual void onActivate(KitObject* pSender);
    virtual void onLongPress(KitObject* pSender);
    virtual void onHold(KitObject* pSender);
    // Called at activation before OnActivate is posted; the base does nothing.
    virtual void onActivateFunction(KitObject* pSender);

    void onEnter(KitObject* pSender);
    void onLeave(KitObject* pSender);
    void onHoldRepeated(KitObject* pSender);

protected:
    // At a release inside: activation now when the finger was down for the
    // style's minimum pressed time, otherwise when the widget's flash timer
    // fires, so that the pressed look stays up that long.
    void activateOrFlash(CoreTimer& flashTimer, int32_t iMinPressedMs);

public:
    // Its only own child; first finger only, up to 100 taps; horizontal
    // wipes go to a touch handler behind (a scrolling list).
    CoreSimpleTouchHandler TouchHandler;
    CoreTimer LongPressTimer;
    CoreTimer RepeatTimer;

    // Posted with the widget as sender.
    KitSlot OnActivate;
    KitSlot OnPressAndHold;
    // Signalled with the widget as sender.
    KitSlot OnHoldRepeat;
    // Not signalled here; list items signal it after Selected changed.
    KitSlot OnSelectedChanged;
    bool Selected = false;

private:
    void stopTimers();
    // The reason of a disabled widget, at the touch recorded by the hit test.
    void showDisabledReason();
};
