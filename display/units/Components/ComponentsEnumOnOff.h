#pragma once
// Push buttons that show an on/off parameter as their selected look and
// flip it when activated: ComponentsEnumOnOff, and ComponentsCheckboxSelector,
// the same drawn as a check box with its caption beside it. The activation
// only publishes the new value; the selected look follows the answer.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsEnumOnOff : public ComponentsPushButton
{
    KIT_CLASS(ComponentsEnumOnOff, ComponentsPushButton, "Components::EnumOnOff")
public:
    // A disabled button is never shown selected.
    void OnSetEnabled(bool bEnabled) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void onActivateFunction(KitObject* pSender) override;
};

class ComponentsCheckboxSelector : public ComponentsEnumOnOff
{
    KIT_CLASS(ComponentsCheckboxSelector, ComponentsEnumOnOff, "Components::CheckboxSelector")
public:
    ComponentsCheckboxSelector();

    // With a label, the box sits at the left edge and the caption beside it.
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
};
