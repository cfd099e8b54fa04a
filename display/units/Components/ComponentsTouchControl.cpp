/*
 * Turns the events of one touch handler and two timers into activation, long press and repeat. The
 * constructor wires every handler slot and timer trigger to a method here, and derived widgets
 * change the behaviour by overriding the virtual ones. Entering takes the owner's focus and
 * leaving gives it up. Pressing runs onActivate, which asks IsEnabledOnPath first, and the hold
 * path runs from onHold through onLongPress to onHoldRepeated.
 */
#include "Components/ComponentsTouchControl.h"

#include "Device/Device.h"

ComponentsTouchControl::ComponentsTouchControl()
{
    TouchHandler.LimitToFinger = 0;
    TouchHandler.MaxStrikeCount = 100;
    TouchHandler.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight;
    TouchHandler.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutAlignToBottom);
    TouchHandler.OnEnter = KitSlot(this, &ComponentsTouchControl::onEnter);
    TouchHandler.OnLeave = KitSlot(this, &ComponentsTouchControl::onLeave);
    TouchHandler.OnPress = KitSlot(this, &ComponentsTouchControl::onActivate);
    TouchHandler.OnHold = KitSlot(this, &ComponentsTouchControl::onHold);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsTouchControl::onReleaseTouch);
    Add(&TouchHandler, 0);

    LongPressTimer.OnSetPeriod(LONG_PRESS_MS);
    LongPressTimer.OnTrigger = KitSlot(this, &ComponentsTouchControl::onLongPress);
    RepeatTimer.OnSetPeriod(REPEAT_MS);
    RepeatTimer.OnTrigger = KitSlot(this, &ComponentsTouchControl::onHoldRepeated);
}

void ComponentsTouchControl::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    TouchHandler.SetArea(KitRect{{0, 0}, size});
}

void ComponentsTouchControl::stopTimers()
{
    LongPressTimer.OnSetEnabled(false);
    RepeatTimer.OnSetEnabled(false);
}

void ComponentsTouchControl::showDisabledReason()
{
    const KitString reason = getDisabledReason();
    // The device shows nothing for a negative x: the touch was not recorded
    // on this widget.
    if (!reason.IsEmpty())
        EwGetAutoObject(DeviceDevice)->EventuallyShowTooltip(reason, DisabledTouchPosition.X, DisabledTouchPosition.Y);
}

void ComponentsTouchControl::onEnter(KitObject* /*pSender*/)
{
    if (Owner())
        Owner()->OnSetFocus(this);
}

void ComponentsTouchControl::onLeave(KitObject* /*pSender*/)
{
    if (Owner())
        Owner()->OnSetFocus(nullptr);
    // Leaving stops the timers but does not arm OnHold again; that is left to onReleaseTouch.
    stopTimers();
}

void ComponentsTouchControl::onActivate(KitObject* /*pSender*/)
{
    if (!IsEnabledOnPath())
    {
        showDisabledReason();
        return;
    }
    // The hook runs directly, ahead of the posted signal, so a derived widget has done its own
    // work before the receiver of OnActivate hears of the press.
    onActivateFunction(this);
    if (OnActivate)
        EwPostSignal(OnActivate, this);
}

void ComponentsTouchControl::onActivateFunction(KitObject* /*pSender*/)
{
}

void ComponentsTouchControl::onHold(KitObject* /*pSender*/)
{
    // Only the first hold notification of a press counts.
    TouchHandler.OnHold = KitSlot();
    LongPressTimer.OnSetEnabled(true);
}

void ComponentsTouchControl::onLongPress(KitObject* /*pSender*/)
{
    if (!IsEnabledOnPath())
        showDisabledReason();
    else if (OnPressAndHold)
        EwPostSignal(OnPressAndHold, this);
    // The timer has a period and would trigger again, so it is switched off here to give one long
    // press per hold.
    LongPressTimer.OnSetEnabled(false);
    RepeatTimer.OnSetEnabled(true);
}

void ComponentsTouchControl::onHoldRepeated(KitObject* /*pSender*/)
{
    EwSignal(OnHoldRepeat, this);
}

void ComponentsTouchControl::activateOrFlash(CoreTimer& flashTimer, int32_t iMinPressedMs)
{
    // With a minimum of 100 ms, a finger held for 30 ms starts the flash timer with a delay of 70
    // ms, while one held for 100 ms or more activates at once. The activation goes through the
    // virtual onActivate, so an override applies here too.
    const int32_t iHeld = TouchHandler.HoldPeriod;
    if (iHeld >= iMinPressedMs)
        onActivate(this);
    else
    {
        flashTimer.OnSetBegin(iMinPressedMs - iHeld);
        flashTimer.OnSetEnabled(true);
    }
}

void ComponentsTouchControl::onReleaseTouch(KitObject* /*pSender*/)
{
    stopTimers();
    TouchHandler.OnHold = KitSlot(this, &ComponentsTouchControl::onHold);
}

void ComponentsTouchControl::OnSetSelected(bool bSelected)
{
    if (bSelected == Selected)
        return;
    // Stored before the invalidation, so that the view update it asks for draws the new state.
    Selected = bSelected;
    InvalidateViewState();
}
