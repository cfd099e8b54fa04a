#pragma once
// A large tile: the icon in a 100 x 100 outlined square at the top, the
// label one line below it. The square's colour follows the style's default
// or disabled face tint.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsBigIconButton : public ComponentsPushButton
{
    KIT_CLASS(ComponentsBigIconButton, ComponentsPushButton, "Components::BigIconButton")
public:
    static constexpr int32_t SQUARE = 100;
    static constexpr int32_t CAPTION_GAP = 15;

    ComponentsBigIconButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
};
