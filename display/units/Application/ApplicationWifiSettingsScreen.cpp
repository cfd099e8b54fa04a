/*
 * Stacks the Wi-Fi switch, the current network, the list of networks and the advanced link on one
 * page, and shows all but the switch only while Wi-Fi is on. The constructor binds the rows, hides
 * the network part and then requests the two values that decide what appears. The switch's
 * parameter drives showNetworkPart, and the connection record drives the more-options button,
 * which needs both a named network and a visible network part. Entering and leaving the page also
 * switches the Wi-Fi focus parameter.
 */
#include "Application/ApplicationWifiSettingsScreen.h"

#include "Application/ApplicationGeneral_NetworkManagerMenu.h"
#include "Application/ApplicationWifiFocus.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsNetwork.h"
#include "Strings/StringsPopups.h"
#include "Structs/Structs.h"
#include "Utils/UtilsPopup.h"

namespace
{

// Popup 20 belongs to the advanced link, popup 95 to the more-options button beside the current
// network.
constexpr uint16_t kPopupWifiMore = 20;
constexpr uint16_t kPopupConnectedWifiMore = 95;
constexpr int32_t kOff = 0;

void placeTitle(ComponentsEntryTitle& title, KitRect bounds, const KitString& text)
{
    title.OnSetBounds(bounds);
    title.OnSetTitle(text);
    title.OnSetFont(KitLoadFont(ResFontH4));
}
}  // namespace

ApplicationWifiSettingsScreen::ApplicationWifiSettingsScreen()
{
    using Self = ApplicationWifiSettingsScreen;
    OnSetBounds(EwNewRect(0, 0, 480, 700));
    // Keeps the focus parameter alive as long as the page, although no method here reads the
    // member.
    FocusSelect = EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT);

    WifiSwitch.OnSetBounds(EwNewRect(20, 10, 460, 60));
    WifiSwitch.OnSetTextForToggleButton(StringsTXT_WIFI.Get());
    WifiSwitch.OnSetParameter(EwGetAutoObject(ParametersNM_ENABLE_WIFI));
    WifiSwitch.OnSetWaitForAnswer(true);
    // The two conditions stand side by side: one for Wi-Fi itself being disabled, one for the
    // network manager not having reported.
    WifiSwitch.GlobalState0 = ApplicationGeneral_NetworkManagerMenu::DISABLED_WHILE_WIFI_DISABLED;
    // The switch waits for the network manager's answer; while there is no
    // network manager it would wait, grey, for ever.
    WifiSwitch.GlobalState1 = DISABLED_WHILE_NETWORK_STARTING;
    WifiSwitch.OnSetonUserInteraction(KitSlot(this, &Self::onEnableWifiChanged));
    Add(&WifiSwitch, 0);
    Line.OnSetBounds(EwNewRect(20, 60, 460, 80));
    Add(&Line, 0);

    placeTitle(CurrentTitle, EwNewRect(19, 80, 459, 130), StringsTXT_CURRENT_NETWORK.Get());
    Add(&CurrentTitle, 0);
    CurrentNetwork.OnSetBounds(EwNewRect(20, 130, 380, 190));
    CurrentNetwork.OnSetParameter1(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS));
    // Runs onConnectionMade when the row reports an update, so the more-options button follows the
    // network name.
    CurrentNetwork.UpdatedEntry = KitSlot(this, &Self::onConnectionMade);
    Add(&CurrentNetwork, 0);
    MoreButton.OnSetBounds(EwNewRect(399, 130, 459, 190));
    MoreButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    MoreButton.OnSetIcon(KitLoadBitmap(ResMoreButton36));
    MoreButton.OnSetIconFrameNumber(0);
    MoreButton.OnActivate = KitSlot(this, &Self::onMoreOptionsNetwork);
    Add(&MoreButton, 0);
    placeTitle(AvailableTitle, EwNewRect(20, 190, 460, 240), StringsTXT_AVAILABLE_NETWORKS.Get());
    Add(&AvailableTitle, 0);
    NetworkList.OnSetBounds(EwNewRect(20, 240, 460, 640));
    Add(&NetworkList, 0);
    AdvancedLink.OnSetBounds(EwNewRect(19, 640, 240, 700));
    AdvancedLink.OnSetTextToShow(StringsTXT_SYS_SETTINGS_ADVANCED.Get());
    AdvancedLink.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    AdvancedLink.OnSetShowBottomLine(false);
    AdvancedLink.OnSetAppearance(EwGetAutoObject(ConfigsHyperlinkButtonConfig));
    AdvancedLink.LinkPopup = kPopupWifiMore;
    Add(&AdvancedLink, 0);

    // Hidden until the switch's value says Wi-Fi is on; the more-options
    // button until a connection with a name is known.
    showNetworkPart(false);
    // Comes last, when the switch and the current network's row are bound to the parameters being
    // requested.
    Init();
}

void ApplicationWifiSettingsScreen::Init()
{
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    pDevice->ParamRequest(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS)->Pid);
    pDevice->ParamRequest(EwGetAutoObject(ParametersNM_ENABLE_WIFI)->Pid);
}

void ApplicationWifiSettingsScreen::showNetworkPart(bool bShow)
{
    // Has to be stored before onConnectionMade runs at the end, which reads it to decide on the
    // more-options button.
    m_bNetworkPart = bShow;
    // The more-options button is left out of this list because Wi-Fi being on is not enough to
    // show it.
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{&CurrentTitle, &CurrentNetwork,
                                                                         &AvailableTitle, &NetworkList, &AdvancedLink})
    {
        pView->OnSetVisible(bShow);
        pView->OnSetEnabled(bShow);
    }
    // Hiding is unconditional; showing goes through the name check, which uses the connection
    // record already held.
    if (!bShow)
        MoreButton.OnSetVisible(false);
    else
        onConnectionMade(this);
}

void ApplicationWifiSettingsScreen::onEnableWifiChanged(KitObject* /*pSender*/)
{
    // The value is read from the inner switch's parameter. The screen's own state changes only
    // when that is an enumeration.
    auto* pEnable = EwCastObject<ParameterTypeEnum>(WifiSwitch.Switch.Parameter.get());
    if (!pEnable)
        return;
    const bool bShow = pEnable->ID != kOff;
    // An answer that repeats the known value changes nothing, so the views are not switched again.
    if (bShow != m_bNetworkPart)
        showNetworkPart(bShow);
}

void ApplicationWifiSettingsScreen::onConnectionMade(KitObject* /*pSender*/)
{
    auto* pState = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(CurrentNetwork.Parameter1.get());
    // A record without an access point or an SSID object leaves the button as it stands.
    if (!pState || !pState->AP || !pState->AP->SSID)
        return;
    const KitString ssid = pState->AP->SSID->String;
    // Besides a blank text, the words "empty" and "---" stand for no network, so neither brings up
    // the button.
    const bool bNamed = !(ssid.IsEmpty() || ssid == KitString("empty") || ssid == KitString("---"));
    MoreButton.OnSetVisible(bNamed && m_bNetworkPart);
}

void ApplicationWifiSettingsScreen::onMoreOptionsNetwork(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupConnectedWifiMore);
}

void ApplicationWifiSettingsScreen::onEnterFunc(KitObject* pSender)
{
    ApplicationContentScreen::onEnterFunc(pSender);
    ApplicationWifiFocus_onEnterWifiSettings();
}

void ApplicationWifiSettingsScreen::onLeaveFunc(KitObject* pSender)
{
    ApplicationContentScreen::onLeaveFunc(pSender);
    ApplicationWifiFocus_onLeaveWifiSettings();
}
