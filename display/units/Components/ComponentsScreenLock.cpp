/*
 * Fades a full-size bitmap in and out once, then takes the group out of its owner.
 * TriggerAnimation starts the effect, which writes each step through the lock colour property into
 * LockImage, and its end lands in onAnimationEnd. Animating is set between the two and keeps a
 * second press from restarting the fade.
 */
#include "Components/ComponentsScreenLock.h"

#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

ComponentsScreenLock::ComponentsScreenLock()
{
    OnSetBounds(EwNewRect(0, 0, 480, 800));
    TouchHandler.SetArea(EwNewRect(0, 0, 480, 800));
    TouchHandler.MaxStrikeCount = MAX_TAPS;
    TouchHandler.OnPress = KitSlot(this, &ComponentsScreenLock::TriggerAnimation);
    Add(&TouchHandler, 0);

    LockImage.OnSetBounds(EwNewRect(0, 0, 480, 800));
    LockImage.OnSetBitmap(KitLoadBitmap(ResLockUnlock_Big));
    LockImage.OnSetFrameNumber(1);
    LockImage.OnSetColor(EwGetVariantOfColor(ResColorTransparent));
    Add(&LockImage, 0);

    Fade.Symmetric = true;
    Fade.OnSetNoOfCycles(1);
    // The kit runs a symmetric cycle forth and back, each way one cycle
    // duration long: half of it makes the whole fade one second.
    Fade.OnSetCycleDuration(ANIMATION_MS / 2);
    Fade.Outlet = KitPropRef<KitColor>(this, &ComponentsScreenLock::OnGetLockColor, &ComponentsScreenLock::OnSetLockColor);
    Fade.OnFinished = KitSlot(this, &ComponentsScreenLock::onAnimationEnd);
}

void ComponentsScreenLock::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    TouchHandler.SetArea(EwNewRect(0, 0, size.X, size.Y));
}

void ComponentsScreenLock::TriggerAnimation(KitObject* /*pSender*/)
{
    if (Animating)
        return;
    // Both ends share one colour and differ only in alpha, 0 and 255, so the image appears and
    // vanishes without changing hue.
    KitColor color = EwGetVariantOfColor(ResColorScreenText);
    color.Alpha = 0;
    Fade.Value1 = color;
    color.Alpha = 255;
    Fade.Value2 = color;
    Fade.OnSetEnabled(true);
    Animating = true;
}

void ComponentsScreenLock::onAnimationEnd(KitObject* /*pSender*/)
{
    Animating = false;
    KitRef<ComponentsScreenLock> keep = this;   // the owner may hold the last reference
    // Leaving comes before the announcement; without an owner only the announcement happens.
    if (CoreGroup* pOwner = Owner())
        pOwner->Remove(this);
    EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT)->Publish();
}
