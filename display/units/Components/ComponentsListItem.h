#pragma once
// The rows of every menu and list: a row shows one entry of a menu provider,
// looks pressed while it is touched, activates on release or on its key,
// reports a long press and says why it is disabled.
//
// Press timing of a row: the pressed look waits 50 ms after the finger went
// down (PressDelayTimer), so that a finger that only starts a vertical drag
// of the list behind never flashes the row; a release earlier than the
// style's minimum pressed time lets FlashTimer keep the look up until then
// and activates afterwards. A second press while an activation is pending
// runs the pending one at once, so no tap is lost.
//
// GUI thread only.

#include "Components/ComponentsAverageTextView.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTouchControl.h"

class DeviceMenuProvider;

class ComponentsListItemBase : public ComponentsTouchControl
{
    KIT_CLASS(ComponentsListItemBase, ComponentsTouchControl, "Components::ListItemBase")
public:
    // The provider's reason (its disable bit as a global-state condition)
    // before the widget base's.
    KitString getDisabledReason() override;
    void onLongPress(KitObject* pSender) override;

    // The slots of the method table, after the touch control's.
    // Shows entry iIndex of the provider.
    virtual void UpdateData(int32_t iIndex);
    // Activation without a touch, on the next signal pass.
    virtual void Activate();

    void OnSetMenuProvider(DeviceMenuProvider* pProvider) { MenuProvider = pProvider; }
    void OnSetOnLongPress(const KitSlot& slot)
    {
        if (EwCompSlot(slot, OnLongPress) != 0)
            OnLongPress = slot;
    }

    KitRef<DeviceMenuProvider> MenuProvider;
    KitSlot OnLongPress;  // sender: the row
    int32_t ItemIndex = 0;
    // Set by a long press, consumed by the next release.
    bool longPressed = false;
};

class ComponentsListItem : public ComponentsListItemBase
{
    KIT_CLASS(ComponentsListItem, ComponentsListItemBase, "Components::ListItem")
public:
    static constexpr int32_t FLASH_MS = 10;
    static constexpr int32_t PRESS_DELAY_MS = 50;

    ComponentsListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onConfigChanged(KitObject* pSender) override;
    void onReleaseTouch(KitObject* pSender) override;
    void onHold(KitObject* pSender) override;
    void UpdateData(int32_t iIndex) override;
    void Activate() override;

    void onPressTouch(KitObject* pSender);
    void onEnterLeaveTouch(KitObject* pSender);
    void onPressKey(KitObject* pSender);
    void onFlashTimer(KitObject* pSender);
    void delayedPressedSlot(KitObject* pSender);
    void startPressDelay(KitObject* pSender);

    // Whether background and text show the pressed look now.
    bool IsPressedLook() const;

    CoreTimer FlashTimer;
    ComponentsRoundedVectorRectangle Background;
    ComponentsAverageTextView Caption;
    CoreKeyPressHandler KeyHandler;
    CoreTimer PressDelayTimer;

protected:
    // The text colour of the last view-state update.
    KitColor m_TextColor;

private:
    int32_t m_iKeyCode = KitKeyEnter;
};

// A row of a screen or popup menu: an icon beside the caption (or, with an
// icon strip, the picture alone), and the screen and popup of its entry.
class ComponentsMenuItem_Screen_Popup : public ComponentsListItem
{
    KIT_CLASS(ComponentsMenuItem_Screen_Popup, ComponentsListItem, "Components::MenuItem_Screen_Popup")
public:
    ComponentsMenuItem_Screen_Popup();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateData(int32_t iIndex) override;

    void OnSetBitmap(ResourcesBitmap* pBitmap);

    KitRef<ResourcesBitmap> Bitmap;
    ViewsImage IconImage;
    int32_t Screen = 0;  // EnumsE_SCREENS id, 0: none
    int32_t Popup = 0;   // EnumsE_POPUPS id, 0: none
};
