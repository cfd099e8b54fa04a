#pragma once
// A round or pill-shaped button: its outline is a rounded rectangle 5 px in
// from the edges whose radius makes the short side a half circle. Outlined
// or filled in FrameColor; disabled, in the disabled-button colour.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsCircleButton : public ComponentsPushButton
{
    KIT_CLASS(ComponentsCircleButton, ComponentsPushButton, "Components::CircleButton")
public:
    static constexpr int32_t INSET = 5;

    ComponentsCircleButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void OnSetFrameColor(const KitPropRef<KitColor>& color);
    void OnSetFrameFilled(bool bFilled);
    // Hides or shows the ring (the outline) whatever the look; blinking
    // owners drive it. Ignored when unchanged.
    void OnSetRingVisible(bool bVisible);

    KitPropRef<KitColor> FrameColor;
    bool FrameFilled = false;
    bool RingVisible = true;
};
