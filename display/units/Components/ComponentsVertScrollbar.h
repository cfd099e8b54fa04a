#pragma once
// A passive vertical scroll indicator: a track and a thumb whose length and
// place follow the visible extent, the whole extent and the position. It
// never takes touch (it is created disabled) and hides itself while the
// content fits.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsVertScrollbar : public ComponentsGroup
{
    KIT_CLASS(ComponentsVertScrollbar, ComponentsGroup, "Components::VertScrollbar")
public:
    static constexpr int32_t MIN_THUMB = 10;

    ComponentsVertScrollbar();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void updateVisibility(KitObject* pSender) override;

    // Each clamps at 0, stores a changed value and updates the look.
    void OnSetPosition(int32_t iPosition);
    void OnSetViewArea(int32_t iArea);
    void OnSetContentArea(int32_t iArea);
    // Clamped to 0..ContentArea - ViewArea, 0 while the content fits.
    int32_t OnGetPosition() const;

    int32_t Position = 0;
    int32_t ViewArea = 10;
    int32_t ContentArea = 100;

    ViewsRectangle Track;
    ViewsFrame Thumb;
};
