#pragma once
// The level meter's marker widgets. ComponentsSLMMarkerButton is one key of
// the marker keypad popup: it sets its marker while the finger is down
// (reported by OnPressChanged) and shows in a badge how often the marker was
// set. ComponentsMarkerSettingItem is one row of the manual-marker settings
// screen: the marker's number, a name editor and an on/off switch.
//
// GUI thread only.

#include "Components/ComponentsAverageTextView.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"

class ComponentsSLMMarkerButton : public ComponentsPushButton
{
    KIT_CLASS(ComponentsSLMMarkerButton, ComponentsPushButton, "Components::SLMMarkerButton")
public:
    // The badge has room for three digits.
    static constexpr int32_t MAX_SHOWN_COUNT = 999;

    // Parameter: how often the marker was set (uint32); Parameter1: whether
    // it is on (on/off enumeration).
    ComponentsSLMMarkerButton();

    void UpdateLayout(KitPoint size) override;
    // The pressed look shows only while the marker is on, not under the
    // finger.
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void onReleaseTouch(KitObject* pSender) override;
    void onEnterLeaveTouch(KitObject* pSender) override;
    void onPressTouch(KitObject* pSender) override;
    void OnSetLabel(const KitString& label) override;

    void OnSetCounter(int32_t iCount);
    void OnSetArrayIndex(int32_t iIndex);
    void OnSetReadOnly(bool bReadOnly);

    ComponentsRoundedVectorRectangle Badge;
    ComponentsAverageTextView BadgeText;

    int32_t Counter = -1;
    int32_t ArrayIndex = -1;
    bool ReadOnly = false;
    bool pressed = false;
    // Signalled at once when pressed changes.
    KitSlot OnPressChanged;
    // Posted when Counter changes.
    KitSlot OnCounterChanged;

private:
    void setPressed(bool bPressed);
};

class ComponentsMarkerSettingItem : public ComponentsPushButton
{
    KIT_CLASS(ComponentsMarkerSettingItem, ComponentsPushButton, "Components::MarkerSettingItem")
public:
    // Parameter: the marker name (string), handed to the editor; Parameter1:
    // the marker switch, handed to the switch.
    ComponentsMarkerSettingItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // While a condition disables the row, its own touch handler lies on top,
    // so a touch anywhere on the row shows why.
    void onGlobalStateEvent(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void OnSetSelected(bool bSelected) override;
    void OnSetHeight(int32_t iHeight) override;

    // An EnumsE_POPUPS number: the name editor's popup.
    void OnSetPopupToOpenString(int32_t iPopup);

    ComponentsGenericStringEditor NameEditor;
    ComponentsGenericToggleButton Switch;

    int32_t PopupToOpenString = 0;
    bool selectable = true;
    // The number stays in the disabled colour.
    bool dimmed = false;
};
