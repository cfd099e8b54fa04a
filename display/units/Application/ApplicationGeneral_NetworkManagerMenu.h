#pragma once
// The connections page of the system settings: the Wi-Fi entry, the web
// server's password, the remote connection, the internet state and the
// Wi-Fi and LAN addresses, and the buttons that open their details. The
// network manager behind the values is outside the system; the page only
// shows and sets the values its service exchanges with it.
//
// The rows stand one below the other; a hidden part (Wi-Fi or LAN off, or
// Wi-Fi disabled by the device state) takes no room, and the rows below it
// move up.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsNetworkValueText.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsWifiButton.h"

#include <vector>

class EnumsE_OFF_ON;
class EnumsE_NM_INTERNET_STATUS;

class ApplicationGeneral_NetworkManagerMenu : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationGeneral_NetworkManagerMenu, ApplicationContentScreen, "Application::General_NetworkManagerMenu")
public:
    // Global-state conditions: Wi-Fi disabled (bit 42) hides, or disables.
    static constexpr uint32_t HIDDEN_WHILE_WIFI_DISABLED = 168;
    static constexpr uint32_t DISABLED_WHILE_WIFI_DISABLED = 170;
    // Shown until the service sends the first value; the forms are those of
    // the values.
    static constexpr const char* URL_SAMPLE = "192.0.2.1";
    static constexpr const char* CONNECT_KEY_SAMPLE = "AB12C-3DE45";

    ApplicationGeneral_NetworkManagerMenu();
    ~ApplicationGeneral_NetworkManagerMenu() override;

    void initSlot(KitObject* pSender) override;

    void onMenuItemActivated(KitObject* pSender);
    void onInfoQorConnect(KitObject* pSender);
    void WifiDetailsOpen(KitObject* pSender);
    void LanDetailsOpen(KitObject* pSender);
    // The Wi-Fi part and the LAN part follow their enable parameters.
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    // Stacks the visible rows and keeps the info button beside its title.
    void ArrangementUpdated(KitObject* pSender);
    void internetStatusArrived(KitObject* pSender);

    ComponentsWifiButton WifiButton;
    ComponentsEntryTitle WebServerTitle;
    ComponentsEntry PasswordLabel;
    ComponentsEditableTextFieldPassword PasswordField;
    ComponentsSeparationLine UpperLine;
    ComponentsEntryTitle RemoteTitle;
    ComponentsPushButton InfoButton;
    ComponentsEntry StateLabel;
    ComponentsGenericEnumViewer StateViewer;
    ComponentsEntry UrlLabel;
    ComponentsNetworkValueText UrlValue;
    ComponentsEntry KeyLabel;
    ComponentsNetworkValueText KeyValue;
    ComponentsSeparationLine MiddleLine;
    ComponentsEntryTitle InternetTitle;
    ComponentsNetworkValueText InternetValue;
    ComponentsSeparationLine WifiLine;
    ComponentsEntryTitle WifiTitle;
    ComponentsPushButton WifiDetailsButton;
    ComponentsEntry WifiAddressLabel;
    ComponentsNetworkValueText WifiAddressValue;
    ComponentsSeparationLine LanLine;
    ComponentsEntryTitle LanTitle;
    ComponentsPushButton LanDetailsButton;
    ComponentsEntry LanAddressLabel;
    ComponentsNetworkValueText LanAddressValue;

    KitRef<EnumsE_NM_INTERNET_STATUS> InternetStatus;

private:
    struct SPlaced
    {
        ComponentsGroup* pView;
        KitRect Bounds;   // as laid out with every row shown
    };
    struct SRow
    {
        int32_t Top;
        int32_t Bottom;
        std::vector<SPlaced> Views;
        // Null: always shown.
        bool (ApplicationGeneral_NetworkManagerMenu::*pfnShown)() const = nullptr;
    };
    bool wifiShown() const;
    bool lanShown() const;
    void observe(bool bAttach);
    std::vector<SRow> m_aRows;
};
