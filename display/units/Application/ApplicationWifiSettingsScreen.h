#pragma once
// The Wi-Fi page of the system settings: the switch, and while Wi-Fi is on
// the current network with its more-options button, the networks in reach
// and the link to the advanced Wi-Fi popup. Connecting, forgetting and
// hidden networks are the list's and the popups' business.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsNetworkListItem.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsWifiNetworkList.h"

class EnumsE_OFF_ON;

class ApplicationWifiSettingsScreen : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationWifiSettingsScreen, ApplicationContentScreen, "Application::WifiSettingsScreen")
public:
    // Global-state condition: disabled while bit 37 (the network manager
    // has not reported itself) is set.
    static constexpr uint32_t DISABLED_WHILE_NETWORK_STARTING = 150;

    ApplicationWifiSettingsScreen();

    void Init();
    // The network part follows the switch's parameter.
    void onEnableWifiChanged(KitObject* pSender);
    // The more-options button only for a network that has a name.
    void onConnectionMade(KitObject* pSender);
    void onMoreOptionsNetwork(KitObject* pSender);
    bool NetworkPartVisible() const { return m_bNetworkPart; }
    // The system service scans for networks while this page is in front.
    void onEnterFunc(KitObject* pSender) override;
    void onLeaveFunc(KitObject* pSender) override;

    ComponentsGenericToggleButtonForParameter WifiSwitch;
    ComponentsSeparationLine Line;
    ComponentsEntryTitle CurrentTitle;
    ComponentsNetworkListItem CurrentNetwork;
    ComponentsPushButton MoreButton;
    ComponentsEntryTitle AvailableTitle;
    ComponentsWifiNetworkList NetworkList;
    ComponentsHyperLinkOpenPopup AdvancedLink;
    KitRef<EnumsE_OFF_ON> FocusSelect;

private:
    void showNetworkPart(bool bShow);
    bool m_bNetworkPart = false;
};
