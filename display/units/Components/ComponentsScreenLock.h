#pragma once
// The overlay of the locked display. The application root adds it over
// everything and plays the unlock animation once; a touch anywhere plays it
// again. At the end of the animation the overlay leaves and the current
// screen is announced to the service program again, so it learns that the
// screen is back.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsScreenLock : public ComponentsGroup
{
    KIT_CLASS(ComponentsScreenLock, ComponentsGroup, "Components::ScreenLock")
public:
    // In and out together.
    static constexpr int32_t ANIMATION_MS = 1000;
    // Enough repeated taps that a finger drumming on the locked screen is
    // still taken by the overlay, not by the screen below.
    static constexpr int32_t MAX_TAPS = 99;

    ComponentsScreenLock();

    void UpdateLayout(KitPoint size) override;

    // Ignored while the animation runs.
    void TriggerAnimation(KitObject* pSender);
    void onAnimationEnd(KitObject* pSender);

    KitColor OnGetLockColor() { return LockImage.Color; }
    void OnSetLockColor(KitColor color) { LockImage.OnSetColor(color); }

    CoreSimpleTouchHandler TouchHandler;
    ViewsImage LockImage;
    EffectsColorEffect Fade;
    bool Animating = false;
};
