#include "Components/ComponentsHardwareButtons.h"

#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

namespace
{

struct SButtonRow
{
    KitRect Bounds;
    int32_t KeyCode;
    int32_t IconFrame;
    int32_t FaceFrame;
};
// The power button's code is never sent: its activation asks for the
// shutdown instead.
constexpr SButtonRow kaButtons[ComponentsHardwareButtons::BUTTON_COUNT] = {
    {{{0, 2}, {120, 50}}, 152, 0, 2},   {{{360, 2}, {480, 50}}, 50, 2, 2},
    {{{0, 50}, {120, 98}}, 80, 6, 0},   {{{120, 50}, {240, 98}}, 6, 7, 2},
    {{{240, 50}, {360, 98}}, 7, 1, 2},  {{{360, 50}, {480, 98}}, 53, 3, 1},
    {{{120, 2}, {240, 50}}, 150, 4, 2}, {{{240, 2}, {360, 50}}, 149, 5, 2},
};
constexpr int32_t kScreenLockButton = 0;
constexpr int32_t kPowerButton = 2;
constexpr int32_t kRepeatingButtons[] = {3, 4};
}  // namespace

// ComponentsHardwareButton

ComponentsHardwareButton::ComponentsHardwareButton()
{
    OnSetBounds(EwNewRect(0, 0, 110, 50));
    // Only a sideways wipe leaves the button: a key held while the finger
    // wanders up or down still counts.
    TouchHandler.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight;
    Face.OnSetBounds(EwNewRect(0, 0, 120, 50));
    Face.OnSetColor(EwGetVariantOfColor(ResColorBtnFocusedBg));
    Face.OnSetBitmap(KitLoadBitmap(ResHWButtonsBG));
    IconImage.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Caption.OnSetBounds(EwNewRect(0, 0, 120, 50));
}

void ComponentsHardwareButton::OnSetFrameNumber(int32_t iFrame)
{
    if (iFrame == FrameNumber)
        return;
    FrameNumber = iFrame;
    Face.OnSetFrameNumber(iFrame);
}

void ComponentsHardwareButton::UpdateLayout(KitPoint size)
{
    ComponentsTouchControl::UpdateLayout(size);
    for (CoreRectView* pView : {static_cast<CoreRectView*>(&Caption), static_cast<CoreRectView*>(&IconImage)})
    {
        const KitPoint origin = pView->Bounds.Point1;
        pView->OnSetBounds(KitRect{origin, {origin.X + size.X, origin.Y + size.Y}});
    }
    Face.OnSetBounds(KitRect{{0, 0}, size});
}

void ComponentsHardwareButton::UpdateViewState(uint32_t u32State)
{
    ComponentsTouchControl::UpdateViewState(u32State);
    const bool bPressed = (TouchHandler.Down && TouchHandler.Inside) || FlashTimer.Enabled;
    Face.OnSetBitmap(KitLoadBitmap(bPressed ? ResHWButtonsBG_Pressed : ResHWButtonsBG));
}

void ComponentsHardwareButton::onReleaseTouch(KitObject* pSender)
{
    EwSignal(OnReleaseAction, this);
    ComponentsPushButton::onReleaseTouch(pSender);
}

// ComponentsHardwareButtons

ComponentsHardwareButtons::ComponentsHardwareButtons()
{
    OnSetBounds(EwNewRect(0, 0, 480, 100));
    Background.OnSetBounds(EwNewRect(0, 0, 480, 100));
    Background.OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(&Background, 0);

    ResourcesBitmap* pIcons = KitLoadBitmap(ResHWButtonsIcons);
    for (int32_t i = 0; i < BUTTON_COUNT; ++i)
    {
        ComponentsHardwareButton& button = Buttons[i];
        const SButtonRow& row = kaButtons[i];
        button.OnSetBounds(row.Bounds);
        button.HardwareKeyCode = row.KeyCode;
        button.OnSetIcon(pIcons);
        button.OnSetIconFrameNumber(row.IconFrame);
        button.OnSetFrameNumber(row.FaceFrame);
        if (i != kPowerButton)
            button.OnReleaseAction = KitSlot(this, &ComponentsHardwareButtons::onRelease);
        Add(&button, 0);
    }
    Buttons[kScreenLockButton].OnPressAndHold = KitSlot(this, &ComponentsHardwareButtons::onHoldForScreenLock);
    Buttons[kPowerButton].OnActivate = KitSlot(this, &ComponentsHardwareButtons::onOff);
    for (const int32_t i : kRepeatingButtons)
        Buttons[i].OnHoldRepeat = KitSlot(this, &ComponentsHardwareButtons::onRelease);
}

void ComponentsHardwareButtons::UpdateLayout(KitPoint size)
{
    CoreGroup::UpdateLayout(size);
}

void ComponentsHardwareButtons::onRelease(KitObject* pSender)
{
    auto* pButton = EwCastObject<ComponentsHardwareButton>(pSender);
    CoreRoot* pRoot = GetRoot();
    if (!pButton || !pRoot)
        return;
    pRoot->DriveKeyboardHitting(pButton->HardwareKeyCode, 0, true);
    pRoot->DriveKeyboardHitting(pButton->HardwareKeyCode, 0, false);
}

void ComponentsHardwareButtons::onHoldForScreenLock(KitObject* pSender)
{
    ParameterTypeUint32* pToggle = EwGetAutoObject(ParametersSCREEN_LOCK_TOGGLE);
    // The request is the message itself: a 0 already there goes out again.
    if (pToggle->Value != 0)
        pToggle->OnSetValue(0);
    else
        pToggle->Publish();
    if (auto* pButton = EwCastObject<ComponentsHardwareButton>(pSender))
        pButton->OnReleaseAction = KitSlot(this, &ComponentsHardwareButtons::preventReleaseAction);
}

void ComponentsHardwareButtons::preventReleaseAction(KitObject* pSender)
{
    if (auto* pButton = EwCastObject<ComponentsHardwareButton>(pSender))
        pButton->OnReleaseAction = KitSlot(this, &ComponentsHardwareButtons::onRelease);
}

void ComponentsHardwareButtons::onOff(KitObject* /*pSender*/)
{
    ParameterTypeUint32* pRequest = EwGetAutoObject(ParametersSYSTEM_SHUT_DOWN_REQUEST);
    pRequest->lockSending();
    pRequest->lockLocalUpdate();
    pRequest->OnSetValue(1);
    pRequest->unlockLocalUpdate();
    pRequest->unlockSending();
    pRequest->Publish();
}
