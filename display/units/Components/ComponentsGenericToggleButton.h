#pragma once
// The slide switch of the settings screens and its settings row.
//
// ComponentsGenericToggleButton: a track with a round knob, left while off
// and right while on, switching an on/off parameter (or its own Active
// state when it has none) at the release of a tap. With WaitForAnswer the
// switch greys out after a tap until the measurement program's next value
// of the parameter arrives: idle -> waiting (disabled) -> idle.
//
// ComponentsGenericToggleButtonForParameter: a title on the left and an
// 80 pixel switch on the right; the row reacts to the right half only, and
// at the press, so that the switch follows the finger at once.
//
// GUI thread only.

#include "Components/ComponentsEntry.h"
#include "Components/ComponentsTouchControl.h"

class ParameterTypeEnum;

class ComponentsGenericToggleButton : public ComponentsGroup
{
    KIT_CLASS(ComponentsGenericToggleButton, ComponentsGroup, "Components::GenericToggleButton")
public:
    ComponentsGenericToggleButton();

    // The parameter as an on/off (or boolean) enumeration; null for any
    // other object.
    static ParameterTypeEnum* OnOffParameter(ParameterParameter* pParameter);

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void OnSetEnabled(bool bEnabled) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetActive(bool bActive);
    void OnSetReadOnly(bool bReadOnly);
    // Nothing while disabled.
    void Toggle();
    void onPressTouch(KitObject* pSender);
    void onReleaseTouch(KitObject* pSender);

    CoreSimpleTouchHandler TouchHandler;
    ViewsImage Track;
    ViewsImage Knob;

    bool Active = false;
    bool ReadOnly = false;
    bool WaitForAnswer = false;
    // Signalled after Active changed through the parameter or a tap.
    KitSlot OnChange;

    bool waitingForAnswer = false;
    // The enabled state to restore when the answer arrives.
    bool enabledBeforeWait = true;
};

class ComponentsGenericToggleButtonForParameter : public ComponentsTouchControl
{
    KIT_CLASS(ComponentsGenericToggleButtonForParameter, ComponentsTouchControl,
              "Components::GenericToggleButtonForParameter")
public:
    static constexpr int32_t SWITCH_WIDTH = 80;

    ComponentsGenericToggleButtonForParameter();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // The switch holds the parameter.
    void OnSetParameter(ParameterParameter* pParameter) override;
    void onActivate(KitObject* pSender) override;

    // Each stores a changed value only.
    void OnSetTextForToggleButton(const KitString& text);
    void OnSetActive(bool bActive);
    void OnSetReadOnly(bool bReadOnly);
    void OnSetWaitForAnswer(bool bWait);
    void OnSetonUserInteraction(const KitSlot& slot);
    void updateFromToggle(KitObject* pSender);

    ComponentsGenericToggleButton Switch;
    ComponentsEntryTitle Title;

    KitString TextForToggleButton;
    bool Active = false;
    bool ReadOnly = false;
    bool WaitForAnswer = false;
    KitSlot onUserInteraction;
};
