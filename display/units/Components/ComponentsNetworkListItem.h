#pragma once
// The Wi-Fi and accessory rows of the system screens.
//
// ComponentsNetworkListItem is a row of the Wi-Fi list (Parameter: an access
// point) or, placed alone, the active connection (Parameter1: the
// connection state), which opens the password or the error popup when the
// connection needs it. A touched list row shows waiting dots until its next
// data update.
//
// GUI thread only.

#include "Components/ComponentsListItem.h"
#include "Components/ComponentsTextView.h"
#include "Components/ComponentsWatingDot.h"

class StructsS_WIFI_CONNECTION_STATE;

class ComponentsNetworkListItem : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsNetworkListItem, ComponentsMenuItem_Screen_Popup, "Components::NetworkListItem")
public:
    static constexpr int32_t ICON_WIDTH = 75;
    // The icon strip's frame that shows no signal.
    static constexpr int32_t NO_SIGNAL_FRAME = 99;

    ComponentsNetworkListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Then, for an enabled list row, the waiting dots until the next data
    // update.
    void onActivate(KitObject* pSender) override;

    void OnSetStatusReasonVisible(bool bVisible);
    // Every change of Parameter or Parameter1 runs it.
    void updateItemData(KitObject* pSender);
    // The connection item: a new state opens the popup it needs.
    void updateStatus(KitObject* pSender);

    ComponentsWatingDotProperty WaitIndicator;
    ViewsText StatusText;
    // The state last shown.
    KitRef<StructsS_WIFI_CONNECTION_STATE> ConnectionState;
    // Signalled after each data update.
    KitSlot UpdatedEntry;
    bool StatusReasonVisible = false;
};

// A connected or known accessory: its type as icon and title, its details
// below in the dimmed colour.
class ComponentsAccessoryListItem : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsAccessoryListItem, ComponentsMenuItem_Screen_Popup, "Components::AccessoryListItem")
public:
    static constexpr int32_t ICON_WIDTH = 76;

    ComponentsAccessoryListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // An entry without its type or its details changes nothing.
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetDeviceType(int32_t iType);

    ComponentsTextView SubTitle;
    ViewsLine Separator;
    int32_t DeviceType = 0;
};
