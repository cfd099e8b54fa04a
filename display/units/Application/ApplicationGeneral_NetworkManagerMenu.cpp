#include "Application/ApplicationGeneral_NetworkManagerMenu.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Strings/StringsNetwork.h"
#include "Utils/UtilsPopup.h"

namespace
{

constexpr uint8_t kScreenWifi = 13;
constexpr uint16_t kPopupWebPassword = 35;
constexpr uint16_t kPopupDataUsage = 108;
constexpr uint16_t kPopupLanDetails = 137;
constexpr uint16_t kPopupWlanDetails = 138;
constexpr int32_t kOn = 1;
constexpr uint32_t kWifiDisabledBitOfB = 42 - 32;
// The info button's distance from the remote-connection title's left edge.
constexpr int32_t kInfoOffset = 160;

constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;

void placeTitle(ComponentsEntryTitle& title, KitRect bounds, const KitString& text)
{
    title.OnSetBounds(bounds);
    title.OnSetTitle(text);
    title.OnSetFont(KitLoadFont(ResFontH4));
}

void placeLabel(ComponentsEntry& label, KitRect bounds, const KitString& text)
{
    label.OnSetBounds(bounds);
    label.OnSetTextToShow(text);
    label.OnSetAlignment(kAlignLeft);
}

void placeValue(ComponentsNetworkValueText& value, KitRect bounds, ParameterParameter* pParameter, const char* pszNone)
{
    value.OnSetBounds(bounds);
    value.OnSetAlignment(kAlignRight);
    value.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    value.OnSetReplaceString(KitString(pszNone));
    if (pParameter)
        value.OnSetParameter(pParameter);
}

void placeIconButton(ComponentsPushButton& button, KitRect bounds, const KitBitmapResource& icon)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    button.OnSetIcon(KitLoadBitmap(icon));
}

UtilsPopupManagerHelperClass* popups()
{
    return EwGetAutoObject(UtilsPopupManagerHelper);
}
}  // namespace

ApplicationGeneral_NetworkManagerMenu::ApplicationGeneral_NetworkManagerMenu()
{
    using Self = ApplicationGeneral_NetworkManagerMenu;
    InternetStatus = EwGetAutoObject(ParametersNM_INTERNET_STATUS);
    OnSetBounds(EwNewRect(0, 0, 480, 700));

    WifiButton.OnSetBounds(EwNewRect(20, 10, 460, 80));
    WifiButton.OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    WifiButton.OnSetLabel(StringsTXT_SYS_CONNECTIONS_WLAN.Get());
    WifiButton.OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsMedium));
    WifiButton.OnSetIconFrameNumber(3);
    WifiButton.OnSetParameter(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS));
    WifiButton.GlobalState0 = DISABLED_WHILE_WIFI_DISABLED;
    WifiButton.OnActivate = KitSlot(this, &Self::onMenuItemActivated);
    Add(&WifiButton, 0);

    placeTitle(WebServerTitle, EwNewRect(20, 85, 460, 135), StringsTXT_SYS_CONNECTIONS_WEBSERVER.Get());
    Add(&WebServerTitle, 0);
    placeLabel(PasswordLabel, EwNewRect(20, 135, 260, 185), StringsTXT_PASSWORD.Get());
    Add(&PasswordLabel, 0);
    PasswordField.OnSetBounds(EwNewRect(260, 140, 459, 180));
    PasswordField.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    PasswordField.TapPopup = kPopupWebPassword;
    PasswordField.OnSetParameter(EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH));
    Add(&PasswordField, 0);
    UpperLine.OnSetBounds(EwNewRect(21, 185, 461, 195));
    Add(&UpperLine, 0);

    placeTitle(RemoteTitle, EwNewRect(20, 195, 460, 245), StringsTXT_QOR_CONNECT.Get());
    Add(&RemoteTitle, 0);
    placeIconButton(InfoButton, EwNewRect(180, 195, 216, 245), ResInfoIcon);
    InfoButton.OnActivate = KitSlot(this, &Self::onInfoQorConnect);
    Add(&InfoButton, 0);
    placeLabel(StateLabel, EwNewRect(20, 250, 250, 300), StringsTXT_STATUS.Get());
    Add(&StateLabel, 0);
    StateViewer.OnSetBounds(EwNewRect(250, 250, 460, 300));
    StateViewer.OnSetAlignment(kAlignRight);
    StateViewer.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    StateViewer.OnSetParameter(EwGetAutoObject(ParametersNM_QOR_CONNECT_STATUS));
    Add(&StateViewer, 0);
    placeLabel(UrlLabel, EwNewRect(20, 300, 130, 350), StringsTXT_CONNECTION_URL.Get());
    Add(&UrlLabel, 0);
    placeValue(UrlValue, EwNewRect(130, 300, 459, 350), EwGetAutoObject(ParametersGATEWAY_SERVER), URL_SAMPLE);
    UrlValue.OnSetScrolling(true);
    Add(&UrlValue, 0);
    placeLabel(KeyLabel, EwNewRect(20, 350, 259, 405), StringsTXT_NWM_DEVICE_ID.Get());
    Add(&KeyLabel, 0);
    placeValue(KeyValue, EwNewRect(259, 350, 459, 405), EwGetAutoObject(ParametersCLOUD_ID), CONNECT_KEY_SAMPLE);
    Add(&KeyValue, 0);
    MiddleLine.OnSetBounds(EwNewRect(20, 405, 460, 415));
    Add(&MiddleLine, 0);

    placeTitle(InternetTitle, EwNewRect(20, 415, 250, 465),
               StringsTXT_INTERNET.Get() + KitString(" ") + StringsTXT_STATUS.Get());
    Add(&InternetTitle, 0);
    // Bound once a state has come: the enumeration's default would read as
    // a state the service never sent.
    placeValue(InternetValue, EwNewRect(250, 415, 460, 465), nullptr, "---");
    Add(&InternetValue, 0);

    WifiLine.OnSetBounds(EwNewRect(20, 465, 460, 475));
    placeTitle(WifiTitle, EwNewRect(20, 475, 410, 525), StringsTXT_SYS_CONNECTIONS_WLAN.Get());
    placeIconButton(WifiDetailsButton, EwNewRect(410, 475, 460, 525), ResSettingsListUpper);
    WifiDetailsButton.OnActivate = KitSlot(this, &Self::WifiDetailsOpen);
    placeLabel(WifiAddressLabel, EwNewRect(20, 525, 250, 575), StringsTXT_IP_ADDRESS.Get());
    placeValue(WifiAddressValue, EwNewRect(250, 525, 460, 575), EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4), "---");
    LanLine.OnSetBounds(EwNewRect(21, 575, 461, 585));
    placeTitle(LanTitle, EwNewRect(20, 585, 410, 635), StringsTXT_SYS_CONNECTIONS_LAN.Get());
    placeIconButton(LanDetailsButton, EwNewRect(410, 585, 460, 635), ResSettingsListUpper);
    LanDetailsButton.OnActivate = KitSlot(this, &Self::LanDetailsOpen);
    placeLabel(LanAddressLabel, EwNewRect(20, 635, 250, 685), StringsTXT_IP_ADDRESS.Get());
    placeValue(LanAddressValue, EwNewRect(250, 635, 460, 685), EwGetAutoObject(ParametersNM_LAN_IPV4), "---");
    for (ComponentsGroup* pWifi : std::initializer_list<ComponentsGroup*>{&WifiLine, &WifiTitle, &WifiDetailsButton,
                                                                         &WifiAddressLabel, &WifiAddressValue})
    {
        pWifi->GlobalState0 = HIDDEN_WHILE_WIFI_DISABLED;
        pWifi->OnSetVisible(false);
        Add(pWifi, 0);
    }
    for (ComponentsGroup* pLan : std::initializer_list<ComponentsGroup*>{&LanLine, &LanTitle, &LanDetailsButton,
                                                                        &LanAddressLabel, &LanAddressValue})
    {
        pLan->OnSetVisible(false);
        Add(pLan, 0);
    }

    const auto row = [](int32_t iTop, int32_t iBottom, std::initializer_list<ComponentsGroup*> views,
                        bool (Self::*pfnShown)() const = nullptr) {
        SRow r{iTop, iBottom, {}, pfnShown};
        for (ComponentsGroup* pView : views)
            r.Views.push_back({pView, pView->Bounds});
        return r;
    };
    m_aRows = {
        row(10, 85, {&WifiButton}),
        row(85, 195, {&WebServerTitle, &PasswordLabel, &PasswordField, &UpperLine}),
        row(195, 415, {&RemoteTitle, &InfoButton, &StateLabel, &StateViewer, &UrlLabel, &UrlValue, &KeyLabel, &KeyValue,
                       &MiddleLine}),
        row(415, 465, {&InternetTitle, &InternetValue}),
        row(465, 575, {&WifiLine, &WifiTitle, &WifiDetailsButton, &WifiAddressLabel, &WifiAddressValue}, &Self::wifiShown),
        row(575, 685, {&LanLine, &LanTitle, &LanDetailsButton, &LanAddressLabel, &LanAddressValue}, &Self::lanShown),
    };

    OnSetParameter(EwGetAutoObject(ParametersNM_ENABLE_WIFI));
    OnSetParameter1(EwGetAutoObject(ParametersNM_ENABLE_LAN));
    observe(true);
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    for (ParameterParameter* pParameter : std::initializer_list<ParameterParameter*>{
             EwGetAutoObject(ParametersNM_ENABLE_WIFI), EwGetAutoObject(ParametersNM_ENABLE_LAN),
             EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS), InternetStatus.get(),
             EwGetAutoObject(ParametersNM_QOR_CONNECT_STATUS), EwGetAutoObject(ParametersGATEWAY_SERVER),
             EwGetAutoObject(ParametersCLOUD_ID), EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4),
             EwGetAutoObject(ParametersNM_LAN_IPV4), EwGetAutoObject(ParametersWEB_ADMIN_PWD_HASH)})
        pDevice->ParamRequest(pParameter->Pid);
    // A state other than the default has come already.
    if (InternetStatus->ID != 0)
        internetStatusArrived(this);
}

ApplicationGeneral_NetworkManagerMenu::~ApplicationGeneral_NetworkManagerMenu()
{
    observe(false);
}

void ApplicationGeneral_NetworkManagerMenu::observe(bool bAttach)
{
    using Self = ApplicationGeneral_NetworkManagerMenu;
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    const KitSlot arrange(this, &Self::ArrangementUpdated);
    const KitSlot internet(this, &Self::internetStatusArrived);
    const KitPropRef<uint32_t> wordB(pDevice, &DeviceDeviceClass::OnGetGlobalStateB);
    if (bAttach)
    {
        EwAttachRefObserver(arrange, wordB);
        EwAttachObjObserver(internet, InternetStatus, 0);
    }
    else
    {
        EwDetachRefObserver(arrange, wordB);
        EwDetachObjObserver(internet, InternetStatus, 0);
    }
}

void ApplicationGeneral_NetworkManagerMenu::initSlot(KitObject* pSender)
{
    ApplicationContentScreen::initSlot(pSender);
    UpdateParameterData(pSender);
    UpdateParameterData1(pSender);
}

void ApplicationGeneral_NetworkManagerMenu::internetStatusArrived(KitObject* /*pSender*/)
{
    if (!InternetValue.Parameter)
        InternetValue.OnSetParameter(InternetStatus);
}

void ApplicationGeneral_NetworkManagerMenu::onMenuItemActivated(KitObject* /*pSender*/)
{
    EwGetAutoObject(DeviceDevice)->OnSetScreen(kScreenWifi);
}

void ApplicationGeneral_NetworkManagerMenu::onInfoQorConnect(KitObject* /*pSender*/)
{
    popups()->OpenPopupByID(kPopupDataUsage);
}

void ApplicationGeneral_NetworkManagerMenu::WifiDetailsOpen(KitObject* /*pSender*/)
{
    popups()->OpenPopupByID(kPopupWlanDetails);
}

void ApplicationGeneral_NetworkManagerMenu::LanDetailsOpen(KitObject* /*pSender*/)
{
    popups()->OpenPopupByID(kPopupLanDetails);
}

void ApplicationGeneral_NetworkManagerMenu::UpdateParameterData(KitObject* pSender)
{
    ApplicationContentScreen::UpdateParameterData(pSender);
    auto* pEnable = EwCastObject<ParameterTypeEnum>(Parameter.get());
    const bool bOn = pEnable && pEnable->ID == kOn;
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{&WifiLine, &WifiTitle, &WifiDetailsButton,
                                                                         &WifiAddressLabel, &WifiAddressValue})
        pView->OnSetVisible(bOn);
    ArrangementUpdated(this);
}

void ApplicationGeneral_NetworkManagerMenu::UpdateParameterData1(KitObject* pSender)
{
    ApplicationContentScreen::UpdateParameterData1(pSender);
    auto* pEnable = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    const bool bOn = pEnable && pEnable->ID == kOn;
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{&LanLine, &LanTitle, &LanDetailsButton,
                                                                        &LanAddressLabel, &LanAddressValue})
        pView->OnSetVisible(bOn);
    ArrangementUpdated(this);
}

bool ApplicationGeneral_NetworkManagerMenu::wifiShown() const
{
    auto* pEnable = EwCastObject<ParameterTypeEnum>(Parameter.get());
    const bool bDisabled = ((EwGetAutoObject(DeviceDevice)->OnGetGlobalStateB() >> kWifiDisabledBitOfB) & 1) != 0;
    return pEnable && pEnable->ID == kOn && !bDisabled;
}

bool ApplicationGeneral_NetworkManagerMenu::lanShown() const
{
    auto* pEnable = EwCastObject<ParameterTypeEnum>(Parameter1.get());
    return pEnable && pEnable->ID == kOn;
}

void ApplicationGeneral_NetworkManagerMenu::ArrangementUpdated(KitObject* /*pSender*/)
{
    int32_t iTop = m_aRows.empty() ? 0 : m_aRows.front().Top;
    for (const SRow& row : m_aRows)
    {
        if (row.pfnShown && !(this->*row.pfnShown)())
            continue;
        const KitPoint shift{0, iTop - row.Top};
        for (const SPlaced& placed : row.Views)
            placed.pView->OnSetBounds(KitMoveRect(placed.Bounds, shift));
        iTop += row.Bottom - row.Top;
    }
    // The info button keeps its size beside the title wherever the title
    // went.
    const KitRect title = RemoteTitle.Bounds;
    const KitPoint size = KitRectSize(InfoButton.Bounds);
    const KitPoint at{title.Point1.X + kInfoOffset, title.Point1.Y};
    InfoButton.OnSetBounds(KitRect{at, {at.X + size.X, at.Y + size.Y}});
}
