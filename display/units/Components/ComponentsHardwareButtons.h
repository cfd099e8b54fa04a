#pragma once
// The on-screen copy of the device's keypad: eight buttons in two rows of
// four that drive the keypad's key codes into the root as if the physical
// keys had been pressed, a power button that asks for the system shutdown,
// and a long press on the first button that asks to toggle the screen lock.
//
// The first button's release action has two states: it sends key 152, or,
// after a long press, it skips the key once and goes back to sending.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsHardwareButton : public ComponentsPushButton
{
    KIT_CLASS(ComponentsHardwareButton, ComponentsPushButton, "Components::HardwareButton")
public:
    ComponentsHardwareButton();

    // Both replace the push button's: a fixed face, no style looks.
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // The release action first, at every release (also outside), then the
    // push button's release handling.
    void onReleaseTouch(KitObject* pSender) override;

    void OnSetFrameNumber(int32_t iFrame);

    int32_t FrameNumber = 0;
    int32_t HardwareKeyCode = 0;
    // Signalled at once with the button as sender.
    KitSlot OnReleaseAction;
};

class ComponentsHardwareButtons : public ComponentsGroup
{
    KIT_CLASS(ComponentsHardwareButtons, ComponentsGroup, "Components::HardwareButtons")
public:
    static constexpr int32_t BUTTON_COUNT = 8;

    ComponentsHardwareButtons();

    void UpdateLayout(KitPoint size) override;

    // The sender's key, pressed and released at once.
    void onRelease(KitObject* pSender);
    void onHoldForScreenLock(KitObject* pSender);
    void preventReleaseAction(KitObject* pSender);
    void onOff(KitObject* pSender);

    ViewsRectangle Background;
    // In the order added: 152, 50, power, 6, 7, 53, 150, 149.
    ComponentsHardwareButton Buttons[BUTTON_COUNT];
};
