#pragma once
// The popups of the network settings:
// - PopupsLANNetworkDetails, PopupsWLANNetworkDetails: the TCP/IP settings
//   of the wired and the wireless connection. Each edit reaches the service
//   at once; APPLY and CANCEL only tell the network manager to take the
//   edits or not. After a CANCEL the rows ask for their values again, so
//   they show what the service holds rather than the edits dropped.
// - PopupsAddHiddenNetwork: joins a network that does not announce itself;
//   OK sends the one record with all four fields.
// - PopupsConnectedWifiMenu: disconnect from or forget the current network.
// - PopupsWifiMore: add a network, forget all passwords; each replaces the
//   popup with the one that does it.
// - PopupsDataUsagePopup: the remote connection's traffic of this month.
//
// Passwords are shown only as set or not set and never traced.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumListItem.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsNetworkValueText.h"
#include "Components/ComponentsValueViewer.h"
#include "Popups/PopupsFrames.h"

class EnumsE_BOOLEAN;
class EnumsE_NETWORK_CONFIG_MODE;
class EnumsE_WIFI_SECURITY;
class StructsS_STRING;
class StructsS_WIFI_ACCESS_POINT_ITEM;

class PopupsLANNetworkDetails : public PopupsMediumPopup
{
    KIT_CLASS(PopupsLANNetworkDetails, PopupsMediumPopup, "Popups::LANNetworkDetails")
public:
    static constexpr int32_t MODE_DHCP = 0;
    static constexpr int32_t MODE_STATIC = 1;

    PopupsLANNetworkDetails();
    ~PopupsLANNetworkDetails() override;

    void initSlot(KitObject* pSender) override;
    // Binds the rows to the parameters of its connection.
    virtual void assignRightParam();
    // The address editors are read-only while the configuration is DHCP.
    void updateInputStatus(KitObject* pSender);
    void onOkDelayed(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;

    ComponentsEntryTitle TcpIpTitle;
    ComponentsEntry ConfigurationLabel;
    ComponentsDropDownMenuEnum Configuration;
    ComponentsEntry AddressLabel;
    ComponentsGenericStringEditor AddressEditor;
    ComponentsEntry SubnetLabel;
    ComponentsGenericStringEditor SubnetEditor;
    ComponentsEntry GatewayLabel;
    ComponentsGenericStringEditor GatewayEditor;
    ComponentsEntry DnsLabel;
    ComponentsGenericStringEditor DnsEditor;
    ComponentsEntryTitle HardwareTitle;
    ComponentsEntry MacLabel;
    ComponentsNetworkValueText MacValue;

    KitRef<EnumsE_NETWORK_CONFIG_MODE> Mode;
    KitRef<EnumsE_BOOLEAN> Apply;

protected:
    struct SRows
    {
        EnumsE_NETWORK_CONFIG_MODE* pMode;
        StructsS_STRING* pAddress;
        StructsS_STRING* pSubnet;
        StructsS_STRING* pGateway;
        StructsS_STRING* pDns;
        StructsS_STRING* pMac;
        EnumsE_BOOLEAN* pApply;
        uint16_t u16FirstKeyboard;   // the address keyboard; the others follow every second id
    };
    void bindRows(const SRows& rows);
    void publishApply(int32_t iValue);
    ComponentsGenericStringEditor* editors(size_t i);
};

class PopupsWLANNetworkDetails : public PopupsLANNetworkDetails
{
    KIT_CLASS(PopupsWLANNetworkDetails, PopupsLANNetworkDetails, "Popups::WLANNetworkDetails")
public:
    // NewState of an active connection.
    static constexpr int32_t STATE_ACTIVATED = 10;

    PopupsWLANNetworkDetails();

    void assignRightParam() override;
    // Only an active connection can be changed.
    void UpdateParameterData7(KitObject* pSender) override;
};

class PopupsAddHiddenNetwork : public UtilsPopupView
{
    KIT_CLASS(PopupsAddHiddenNetwork, UtilsPopupView, "Popups::AddHiddenNetwork")
public:
    static constexpr int32_t ROW_HEIGHT = 100;
    // The panel's height beyond its rows, and the room below the rows.
    static constexpr int32_t FRAME_HEIGHT = 160;
    static constexpr int32_t BOTTOM_ROOM = 70;

    PopupsAddHiddenNetwork();
    ~PopupsAddHiddenNetwork() override;

    void onUpdatePopup(KitObject* pSender) override;
    void UpdateParameterData(KitObject* pSender) override;
    void NetworkNameChanged(KitObject* pSender);
    void SecurityChanged(KitObject* pSender);
    void PasswordChanged(KitObject* pSender);
    void UpdateOkButton();
    void onUpdateSecurity(KitObject* pSender);
    void changeHeight();
    void onFinishedAnimation(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;

    ComponentsEntryTitle NameTitle;
    ComponentsGenericStringEditor NameEditor;
    ComponentsEntryTitle SecurityTitle;
    ComponentsDropDownMenuEnum SecurityMenu;
    ComponentsEntryTitle UserTitle;
    ComponentsGenericStringEditor UserEditor;
    ComponentsEntryTitle PasswordTitle;
    ComponentsEditableTextFieldPassword PasswordEditor;

    KitRef<EnumsE_WIFI_SECURITY> Security;
    bool NameEntered = false;
    bool PasswordEntered = false;

private:
    // The security chosen, or -1 for an id outside the enumeration.
    int32_t security() const;
    void placeRows();
};

class PopupsConnectedWifiMenu : public PopupsMediumPopup
{
    KIT_CLASS(PopupsConnectedWifiMenu, PopupsMediumPopup, "Popups::ConnectedWifiMenu")
public:
    PopupsConnectedWifiMenu();

    void onDisconnect(KitObject* pSender);
    void onForgetActualConnection(KitObject* pSender);
    void popupClosed(KitObject* pSender);

    ComponentsEnumListItem DisconnectItem;
    ComponentsEnumListItem ForgetItem;

private:
    void sendToCurrentAccessPoint(StructsS_WIFI_ACCESS_POINT_ITEM* pTarget);
};

class PopupsWifiMore : public PopupsMediumPopup
{
    KIT_CLASS(PopupsWifiMore, PopupsMediumPopup, "Popups::WifiMore")
public:
    PopupsWifiMore();

    void onAddNetwork(KitObject* pSender);
    void onForgetAllNetworks(KitObject* pSender);
    void delayAddNetworkPopup(KitObject* pSender);
    void delayForgetPopup(KitObject* pSender);

    ComponentsEnumListItem AddItem;
    ComponentsEnumListItem ForgetAllItem;
};

class PopupsDataUsagePopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsDataUsagePopup, PopupsMediumPopup, "Popups::DataUsagePopup")
public:
    // Global-state conditions on bit 6 of word A: hides, and disables.
    static constexpr uint32_t HIDDEN_WHILE_LIMITED = 24;
    static constexpr uint32_t DISABLED_WHILE_LIMITED = 26;

    PopupsDataUsagePopup();

    // The popup only shows values: OK ends it and sends nothing.
    void onOk(KitObject* pSender) override;

    ComponentsEntry MonthLabel;
    ComponentsValueViewer MonthValue;
    ComponentsEntry LimitNote;
};
