#pragma once
// The visible Wi-Fi networks of the Wi-Fi settings and setup screens: the
// service program's network list on a coloured panel. Touching a network
// asks the service to connect to it; the row waits with dots until the list
// changes.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsList.h"
#include "Components/ComponentsRoundedVectorRectangle.h"

class ComponentsWifiNetworkList : public ComponentsGroup
{
    KIT_CLASS(ComponentsWifiNetworkList, ComponentsGroup, "Components::WifiNetworkList")
public:
    static constexpr int32_t ITEM_HEIGHT = 66;
    static constexpr int32_t PAGE_LENGTH = 30;

    ComponentsWifiNetworkList();

    void OnSetEnabled(bool bEnabled) override;
    void UpdateLayout(KitPoint size) override;

    // A row was activated (sender: the row): its network becomes the
    // selected access point.
    void requestTheConnection(KitObject* pSender);

    ComponentsRoundedVectorRectangle Panel;
    ComponentsList List;
};
