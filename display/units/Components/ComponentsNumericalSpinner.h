#pragma once
// An up/down selector of one integer: an up button, the value and a down
// button in a column. The timer popups put several side by side for hours,
// minutes and seconds, set the limits and the start value, and read
// CurrentVal when the user confirms.
//
// A tap steps once at the release; a held button steps every
// HoldTimeInterval ms after the long press, and once more at the release.
// Stepping past a limit continues at the other one while wrapAround is set.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"

class ComponentsNumericalSpinner : public ComponentsGroup
{
    KIT_CLASS(ComponentsNumericalSpinner, ComponentsGroup, "Components::NumericalSpinner")
public:
    // The value before the first set: nothing shows.
    static constexpr int32_t UNSET = -9999;
    static constexpr int32_t BUTTON_HEIGHT = 50;
    static constexpr int32_t VALUE_GAP = 20;

    ComponentsNumericalSpinner();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // A value outside the limits becomes the opposite limit with
    // wrapAround, else the nearer one.
    void OnSetCurrentVal(int32_t iValue);
    // Each moves a value outside the new limit onto it.
    void OnSetMinVal(int32_t iMin);
    void OnSetMaxVal(int32_t iMax);
    void OnSetHoldTimeInterval(int32_t iMs);
    void OnSetFont(ResourcesFont* pFont);
    void onTouch(KitObject* pSender);

    ComponentsPushButton UpButton;
    ComponentsTextView ValueView;
    ComponentsPushButton DownButton;

    int32_t CurrentVal = UNSET;
    int32_t MinVal = -10;
    int32_t MaxVal = 10;
    int32_t HoldTimeInterval = 500;
    KitRef<ResourcesFont> Font;
    int32_t valueDigits = 2;
    bool wrapAround = true;
    KitPropRef<KitColor> valueColor;
};
