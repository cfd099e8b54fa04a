/*
 * Implements the network popups: LAN and WLAN address details, joining a hidden network, the menus
 * for the current network and for further Wi-Fi actions, and data usage. The details popups share
 * one layout, bound to either set of parameters by assignRightParam; their edits take effect or
 * are dropped through an apply parameter sent on OK or Cancel. The hidden network popup edits a
 * record, shows only the rows its security needs and opens its OK button when the entries suffice.
 * The menus publish a request or pass on to another popup, closing their own first.
 */
#include "Popups/PopupsNetwork.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsNetwork.h"
#include "Strings/StringsPopups.h"
#include "Structs/Structs.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr uint16_t kPopupWifiMore = 20;
constexpr uint16_t kPopupForgetAll = 46;
constexpr uint16_t kPopupAddHidden = 61;
constexpr uint16_t kPopupHiddenSsid = 62;
constexpr uint16_t kPopupHiddenUser = 63;
constexpr uint16_t kPopupHiddenPassword = 64;
constexpr uint16_t kPopupConnectedWifi = 95;
// Each is the first of four keyboards, and the two sets interleave: LAN uses 139, 141, 143 and
// 145, WLAN 140, 142, 144 and 146. bindRows therefore steps by 2.
constexpr uint16_t kPopupLanAddress = 139;
constexpr uint16_t kPopupWlanAddress = 140;

constexpr int32_t kSecurityNone = 0;
// IDs 5 to 7 ask for a user name as well as a password; other IDs above 0 ask for a password only.
constexpr int32_t kFirstEnterprise = 5;
constexpr int32_t kLastEnterprise = 7;

constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;

UtilsPopupManagerHelperClass* popups()
{
    return EwGetAutoObject(UtilsPopupManagerHelper);
}

void placeLabel(ComponentsEntry& label, KitRect bounds, const KitString& text)
{
    label.OnSetBounds(bounds);
    label.OnSetTextToShow(text);
    label.OnSetAlignment(kAlignLeft);
    label.OnSetWrapText(false);
}

void placeTitle(ComponentsEntryTitle& title, KitRect bounds, const KitString& text)
{
    title.OnSetBounds(bounds);
    title.OnSetTitle(text);
    title.OnSetFont(KitLoadFont(ResFontH4));
}

void placeEditor(ComponentsGenericStringEditor& editor, KitRect bounds)
{
    editor.OnSetBounds(bounds);
    editor.OnSetAlignment(kAlignRight);
    editor.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    editor.OnSetLabel(KitString("---"));
}

void placeItem(ComponentsEnumListItem& item, KitRect bounds, const KitString& text, const KitSlot& action)
{
    item.OnSetBounds(bounds);
    item.OnSetAppearance(EwGetAutoObject(ConfigsDropDownItemConfig));
    item.OnSetLabel(text);
    item.OnActivate = action;
}

// A missing string counts as an empty one, so callers can test and copy the result without a null
// check of their own.
KitString textOf(StructsS_STRING* pString)
{
    return pString ? pString->String : KitString();
}
}  // namespace

// ---------------------------------------------------------------------------
// LAN and WLAN details

PopupsLANNetworkDetails::PopupsLANNetworkDetails()
{
    using Self = PopupsLANNetworkDetails;
    Background.OnSetBounds(EwNewRect(40, 93, 440, 651));

    placeTitle(TcpIpTitle, EwNewRect(60, 210, 420, 250), StringsTXT_NW_TCP_IP.Get());
    Add(&TcpIpTitle, 0);
    placeLabel(ConfigurationLabel, EwNewRect(60, 255, 260, 295), StringsTXT_NW_CONFIGURATION.Get());
    Add(&ConfigurationLabel, 0);
    Configuration.OnSetBounds(EwNewRect(260, 255, 420, 295));
    Configuration.OnSetListTitle(StringsTXT_NW_CONFIGURATION.Get());
    Configuration.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    Configuration.OnSetonContentChanged(KitSlot(this, &Self::updateInputStatus));
    Add(&Configuration, 0);
    const struct
    {
        ComponentsEntry* pLabel;
        ComponentsGenericStringEditor* pEditor;
        const KitStringConstant* pText;
    } aRows[] = {{&AddressLabel, &AddressEditor, &StringsTXT_IP_ADDRESS},
                 {&SubnetLabel, &SubnetEditor, &StringsTXT_NW_SUBNET_MASK},
                 {&GatewayLabel, &GatewayEditor, &StringsTXT_NW_GATEWAY},
                 {&DnsLabel, &DnsEditor, &StringsTXT_NW_DNS_SERVER}};
    // The rows start at 300, 345, 390 and 435. The last ends at 475, just above the hardware title
    // at 480, so a fifth row would not fit without moving the lower block.
    int32_t iTop = 300;
    for (const auto& row : aRows)
    {
        placeLabel(*row.pLabel, EwNewRect(60, iTop, 260, iTop + 40), row.pText->Get());
        Add(row.pLabel, 0);
        placeEditor(*row.pEditor, EwNewRect(260, iTop, 420, iTop + 40));
        // Read-only until updateInputStatus has seen the mode STATIC.
        row.pEditor->OnSetReadOnly(true);
        Add(row.pEditor, 0);
        iTop += 45;
    }
    placeTitle(HardwareTitle, EwNewRect(60, 480, 420, 520), StringsTXT_NW_HARDWARE.Get());
    Add(&HardwareTitle, 0);
    placeLabel(MacLabel, EwNewRect(60, 525, 260, 565), StringsTXT_NW_MAC_ADDRESS.Get());
    Add(&MacLabel, 0);
    MacValue.OnSetBounds(EwNewRect(260, 525, 420, 565));
    MacValue.OnSetAlignment(kAlignRight);
    MacValue.OnSetScrolling(true);
    MacValue.OnSetReplaceString(KitString("---"));
    Add(&MacValue, 0);
}

PopupsLANNetworkDetails::~PopupsLANNetworkDetails() = default;

// Gives the address editors an index in the order address, subnet, gateway, DNS, which bindRows
// relies on to match parameters to rows. Beyond index 3 the result is null; the loops here stay
// within 0 to 3 and use it unchecked where they set the editors.
ComponentsGenericStringEditor* PopupsLANNetworkDetails::editors(size_t i)
{
    ComponentsGenericStringEditor* apEditors[] = {&AddressEditor, &SubnetEditor, &GatewayEditor, &DnsEditor};
    return i < std::size(apEditors) ? apEditors[i] : nullptr;
}

void PopupsLANNetworkDetails::initSlot(KitObject* pSender)
{
    PopupsMediumPopup::initSlot(pSender);
    // Binding waits for initSlot because a call made in the base constructor could not reach the
    // WLAN popup's own assignRightParam.
    assignRightParam();
}

void PopupsLANNetworkDetails::assignRightParam()
{
    bindRows({EwGetAutoObject(ParametersNM_LAN_NETWORK_CONFIGURATION), EwGetAutoObject(ParametersNM_LAN_IP_ADDRESS_SET),
              EwGetAutoObject(ParametersNM_LAN_SUBNET_MASK_SET), EwGetAutoObject(ParametersNM_LAN_GATEWAY_IP_SET),
              EwGetAutoObject(ParametersNM_LAN_DNS_IP_SET), EwGetAutoObject(ParametersNM_LAN_MAC_ADDRESS),
              EwGetAutoObject(ParametersNM_LAN_CONFIG_APPLY), kPopupLanAddress});
}

void PopupsLANNetworkDetails::bindRows(const SRows& rows)
{
    // Mode is stored before Configuration is bound, since the menu's content-changed slot leads to
    // updateInputStatus, which reads Mode.
    Mode = rows.pMode;
    Apply = rows.pApply;
    Configuration.OnSetParameter(rows.pMode);
    StructsS_STRING* apAddresses[] = {rows.pAddress, rows.pSubnet, rows.pGateway, rows.pDns};
    for (size_t i = 0; i < std::size(apAddresses); ++i)
    {
        editors(i)->OnSetParameter(apAddresses[i]);
        editors(i)->TapPopup = rows.u16FirstKeyboard + static_cast<int32_t>(2 * i);
    }
    MacValue.OnSetParameter(rows.pMac);
    // Called directly as well, so that the editors match the newly bound mode even if the menu
    // reports no change.
    updateInputStatus(this);
}

void PopupsLANNetworkDetails::updateInputStatus(KitObject* /*pSender*/)
{
    // Any mode but STATIC, an unknown one included, leaves the addresses to
    // the network manager.
    const bool bStatic = Mode && Mode->ID == MODE_STATIC;
    for (size_t i = 0; i < 4; ++i)
        editors(i)->OnSetReadOnly(!bStatic);
}

// Sends 1 to apply the edits or 0 to drop them. The value is set between lockSending and
// unlockSending and then published explicitly, so two OKs in a row, 1 after 1, each reach Publish.
// Without a bound Apply nothing is sent.
void PopupsLANNetworkDetails::publishApply(int32_t iValue)
{
    if (!Apply)
        return;
    Apply->lockSending();
    Apply->OnSetID(iValue);
    Apply->unlockSending();
    Apply->Publish();
}

void PopupsLANNetworkDetails::onOkDelayed(KitObject* /*pSender*/)
{
    publishApply(1);
}

void PopupsLANNetworkDetails::onCancelDelayed(KitObject* /*pSender*/)
{
    // The 0 goes out before the requests below, which are meant to bring back the values as they
    // stand after the cancellation.
    publishApply(0);
    // The edits reached the service as they were made; ask for what it holds
    // now, or the rows would go on showing the edits just cancelled.
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    if (Mode)
        pDevice->ParamRequest(Mode->Pid);
    for (size_t i = 0; i < 4; ++i)
        if (ParameterParameter* pAddress = editors(i)->Parameter)
            pDevice->ParamRequest(pAddress->Pid);
}

// Everything starts disabled and is released by UpdateParameterData7 once the connection is known
// to be active.
PopupsWLANNetworkDetails::PopupsWLANNetworkDetails()
{
    Configuration.OnSetEnabled(false);
    for (size_t i = 0; i < 4; ++i)
        editors(i)->OnSetEnabled(false);
}

void PopupsWLANNetworkDetails::assignRightParam()
{
    bindRows({EwGetAutoObject(ParametersNM_WLAN_NETWORK_CONFIGURATION),
              EwGetAutoObject(ParametersNM_WLAN_IP_ADDRESS_SET), EwGetAutoObject(ParametersNM_WLAN_SUBNET_MASK_SET),
              EwGetAutoObject(ParametersNM_WLAN_GATEWAY_IP_SET), EwGetAutoObject(ParametersNM_WLAN_DNS_IP_SET),
              EwGetAutoObject(ParametersNM_WLAN_MAC_ADDRESS), EwGetAutoObject(ParametersNM_WLAN_CONFIG_APPLY),
              kPopupWlanAddress});
    // Only the WLAN popup binds this seventh parameter, the connection state read in
    // UpdateParameterData7.
    OnSetParameter7(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS));
}

void PopupsWLANNetworkDetails::UpdateParameterData7(KitObject* pSender)
{
    PopupsLANNetworkDetails::UpdateParameterData7(pSender);
    auto* pState = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(Parameter7.get());
    // A missing parameter or a missing state inside it counts as not connected.
    const bool bActive = pState && pState->NewState && pState->NewState->ID == STATE_ACTIVATED;
    Configuration.OnSetEnabled(bActive);
    // Enabled follows the connection, while read-only follows the mode in updateInputStatus. The
    // two are set independently, so an editor on an active connection is still read-only under any
    // mode but STATIC.
    for (size_t i = 0; i < 4; ++i)
        editors(i)->OnSetEnabled(bActive);
}

// ---------------------------------------------------------------------------
// Add hidden network

PopupsAddHiddenNetwork::PopupsAddHiddenNetwork()
{
    using Self = PopupsAddHiddenNetwork;
    Background.OnSetBounds(EwNewRect(40, 121, 440, 680));
    placeTitle(NameTitle, EwNewRect(60, 206, 420, 256), StringsTXT_NW_NETWORK_NAME.Get());
    Add(&NameTitle, 0);
    placeEditor(NameEditor, EwNewRect(60, 259, 420, 299));
    NameEditor.TapPopup = kPopupHiddenSsid;
    NameEditor.OnValueShown = KitSlot(this, &Self::NetworkNameChanged);
    Add(&NameEditor, 0);
    placeTitle(SecurityTitle, EwNewRect(60, 306, 420, 356), StringsTXT_NW_SECURITY.Get());
    Add(&SecurityTitle, 0);
    SecurityMenu.OnSetBounds(EwNewRect(60, 359, 420, 399));
    SecurityMenu.OnSetListTitle(StringsTXT_NW_SECURITY.Get());
    SecurityMenu.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    Add(&SecurityMenu, 0);
    placeTitle(UserTitle, EwNewRect(60, 406, 420, 456), StringsTXT_NW_USER.Get());
    Add(&UserTitle, 0);
    placeEditor(UserEditor, EwNewRect(60, 459, 420, 499));
    UserEditor.TapPopup = kPopupHiddenUser;
    Add(&UserEditor, 0);
    placeTitle(PasswordTitle, EwNewRect(60, 506, 420, 556), StringsTXT_PASSWORD.Get());
    Add(&PasswordTitle, 0);
    placeEditor(PasswordEditor, EwNewRect(60, 559, 420, 599));
    PasswordEditor.TapPopup = kPopupHiddenPassword;
    PasswordEditor.OnValueShown = KitSlot(this, &Self::PasswordChanged);
    Add(&PasswordEditor, 0);
}

PopupsAddHiddenNetwork::~PopupsAddHiddenNetwork()
{
    // Security is created in onUpdatePopup; if that never ran, there is no observer to detach.
    if (Security)
        EwDetachObjObserver(KitSlot(this, &PopupsAddHiddenNetwork::onUpdateSecurity), Security, 0);
}

void PopupsAddHiddenNetwork::onUpdatePopup(KitObject* pSender)
{
    UtilsPopupView::onUpdatePopup(pSender);
    // The popup's own value, never sent: only the record goes out.
    if (!Security)
    {
        Security = KitNew<EnumsE_WIFI_SECURITY>();
        // The start value is set before the observer is attached, so it does not trigger
        // onUpdateSecurity. That is why the method is called directly below.
        Security->SetIDPure(kSecurityNone);
        EwAttachObjObserver(KitSlot(this, &PopupsAddHiddenNetwork::onUpdateSecurity), Security, 0);
        SecurityMenu.OnSetParameter(Security);
    }
    // Off only for the moment: onUpdateSecurity goes through SecurityChanged and PasswordChanged
    // to UpdateOkButton, which sets it from the actual entries.
    Background.RightButton.OnSetEnabled(false);
    onUpdateSecurity(this);
}

void PopupsAddHiddenNetwork::UpdateParameterData(KitObject* pSender)
{
    UtilsPopupView::UpdateParameterData(pSender);
    auto* pRecord = EwCastObject<StructsS_WIFI_HIDDEN_NETWORK>(Parameter.get());
    if (!pRecord)
        return;
    // The editors work directly on the record's own strings. A string that is absent leaves its
    // editor's binding unchanged.
    if (pRecord->SSID)
        NameEditor.OnSetParameter(pRecord->SSID);
    if (pRecord->USERNAME)
        UserEditor.OnSetParameter(pRecord->USERNAME);
    if (pRecord->PASSWORD)
        PasswordEditor.OnSetParameter(pRecord->PASSWORD);
    // A new record may bring other texts, so both entry flags are worked out again; otherwise the
    // OK button would go by the previous record.
    NetworkNameChanged(this);
    PasswordChanged(this);
}

// Returns -1 both before Security exists and when its ID is not in the enumeration. Callers need
// only test for >= 0, and the range tests in onUpdateSecurity then hide the user and password
// rows.
int32_t PopupsAddHiddenNetwork::security() const
{
    if (!Security || Security->GetIndexByID(Security->ID) < 0)
        return -1;
    return Security->ID;
}

void PopupsAddHiddenNetwork::NetworkNameChanged(KitObject* /*pSender*/)
{
    auto* pRecord = EwCastObject<StructsS_WIFI_HIDDEN_NETWORK>(Parameter.get());
    NameEntered = pRecord && !textOf(pRecord->SSID).IsEmpty();
    UpdateOkButton();
}

void PopupsAddHiddenNetwork::PasswordChanged(KitObject* /*pSender*/)
{
    // Read from the record, never from the field, which shows no text.
    auto* pRecord = EwCastObject<StructsS_WIFI_HIDDEN_NETWORK>(Parameter.get());
    // An open network needs no password: with ID 0 an empty one passes, with ID 5 it does not.
    PasswordEntered = security() == kSecurityNone || (pRecord && !textOf(pRecord->PASSWORD).IsEmpty());
    UpdateOkButton();
}

void PopupsAddHiddenNetwork::SecurityChanged(KitObject* pSender)
{
    PasswordChanged(pSender);
}

void PopupsAddHiddenNetwork::UpdateOkButton()
{
    // A security outside the enumeration is no choice: nothing to join with.
    Background.RightButton.OnSetEnabled(NameEntered && PasswordEntered && security() >= 0);
}

void PopupsAddHiddenNetwork::onUpdateSecurity(KitObject* pSender)
{
    const int32_t iSecurity = security();
    // ID 0 shows neither extra row, ID 3 the password only, ID 6 both user and password.
    const bool bUser = iSecurity >= kFirstEnterprise && iSecurity <= kLastEnterprise;
    const bool bPassword = iSecurity > kSecurityNone;
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{&UserTitle, &UserEditor})
    {
        pView->OnSetVisible(bUser);
        pView->OnSetEnabled(bUser);
    }
    for (ComponentsGroup* pView : std::initializer_list<ComponentsGroup*>{&PasswordTitle, &PasswordEditor})
    {
        pView->OnSetVisible(bPassword);
        pView->OnSetEnabled(bPassword);
    }
    // The choice alone can change whether the password suffices, as when 3 becomes 0 with nothing
    // typed, so the OK button is evaluated again.
    SecurityChanged(pSender);
    // Must follow the loops above, because the height is counted from the rows' visibility.
    changeHeight();
}

void PopupsAddHiddenNetwork::changeHeight()
{
    // Name and security are always there, which makes 2. ID 0 gives 2 rows, ID 3 gives 3 and ID 6
    // gives 4.
    const int32_t iRows = 2 + (UserEditor.Visible ? 1 : 0) + (PasswordEditor.Visible ? 1 : 0);
    ChangeHeightTo(iRows * ROW_HEIGHT + FRAME_HEIGHT);
}

// Stacks the visible rows so that they end BOTTOM_ROOM above the panel's lower edge: the start is
// moved up by one ROW_HEIGHT per visible row, then the loop goes down again. A hidden row takes no
// space, so without a user name the password comes third. The row count must agree with
// changeHeight.
void PopupsAddHiddenNetwork::placeRows()
{
    int32_t iTop = Background.Bounds.Point2.Y - BOTTOM_ROOM - 2 * ROW_HEIGHT;
    if (UserEditor.Visible)
        iTop -= ROW_HEIGHT;
    if (PasswordEditor.Visible)
        iTop -= ROW_HEIGHT;
    const struct
    {
        ComponentsGroup* pTitle;
        ComponentsGroup* pControl;
    } aRows[] = {{&NameTitle, &NameEditor}, {&SecurityTitle, &SecurityMenu}, {&UserTitle, &UserEditor},
                 {&PasswordTitle, &PasswordEditor}};
    for (const auto& row : aRows)
    {
        if (!row.pControl->Visible)
            continue;
        row.pTitle->OnSetBounds(EwNewRect(60, iTop, 420, iTop + 50));
        row.pControl->OnSetBounds(EwNewRect(60, iTop + 53, 420, iTop + 93));
        iTop += ROW_HEIGHT;
    }
}

void PopupsAddHiddenNetwork::onFinishedAnimation(KitObject* pSender)
{
    UtilsPopupView::onFinishedAnimation(pSender);
    // The rows are measured from Background's bounds, which are final only when the panel has
    // stopped moving.
    placeRows();
}

void PopupsAddHiddenNetwork::onOk(KitObject* pSender)
{
    // The Enter key reaches here as well as the button.
    if (!(NameEntered && PasswordEntered && security() >= 0))
        return;
    auto* pRecord = EwCastObject<StructsS_WIFI_HIDDEN_NETWORK>(Parameter.get());
    if (pRecord)
    {
        const auto text = [](const KitString& value) {
            KitRef<StructsS_STRING> pString = KitNew<StructsS_STRING>();
            pString->OnSetString(value);
            return pString;
        };
        // All texts are taken out before the record is written, so nothing the setters trigger can
        // change them. A text whose row is hidden goes out empty: a password typed under ID 3 is
        // not sent along after a switch to ID 0.
        const KitString name = textOf(pRecord->SSID);
        const KitString user = UserEditor.Visible ? textOf(pRecord->USERNAME) : KitString();
        const KitString password = PasswordEditor.Visible ? textOf(pRecord->PASSWORD) : KitString();
        if (!pRecord->SECURITY)
            pRecord->OnSetSECURITY(KitNew<EnumsE_WIFI_SECURITY>());
        pRecord->SECURITY->OnSetID(security());
        // New string objects replace those in the record, so the ones the editors are bound to are
        // not rewritten here.
        pRecord->OnSetSSID(text(name));
        pRecord->OnSetUSERNAME(text(user));
        pRecord->OnSetPASSWORD(text(password));
    }
    // Comes last, because the record has to be complete before the popup's own OK handling goes
    // on.
    UtilsPopupView::onOk(pSender);
}

// ---------------------------------------------------------------------------
// Current network and Wi-Fi more

PopupsConnectedWifiMenu::PopupsConnectedWifiMenu()
{
    using Self = PopupsConnectedWifiMenu;
    Background.OnSetBounds(EwNewRect(40, 200, 440, 433));
    placeItem(DisconnectItem, EwNewRect(40, 283, 440, 358), StringsTXT_NW_DISCONNECT.Get(),
              KitSlot(this, &Self::onDisconnect));
    Add(&DisconnectItem, 0);
    placeItem(ForgetItem, EwNewRect(40, 358, 440, 433), StringsTXT_NW_FORGET_NETWORK.Get(),
              KitSlot(this, &Self::onForgetActualConnection));
    Add(&ForgetItem, 0);
}

// Disconnect and forget share these steps and differ only in the parameter that carries the
// request. The network is named by its SSID alone. With no access point or SSID in the connection
// state, nothing is sent and the popup stays open.
void PopupsConnectedWifiMenu::sendToCurrentAccessPoint(StructsS_WIFI_ACCESS_POINT_ITEM* pTarget)
{
    auto* pState = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(Parameter.get());
    if (!pState || !pState->AP || !pState->AP->SSID)
        return;
    // A string of its own keeps the request from sharing the object held by the connection state.
    KitRef<StructsS_STRING> pSsid = KitNew<StructsS_STRING>();
    pSsid->OnSetString(pState->AP->SSID->String);
    pTarget->lockSending();
    pTarget->OnSetSSID(pSsid);
    pTarget->unlockSending();
    // Published explicitly, so a second request for the same SSID goes out too.
    pTarget->Publish();
    popups()->ClosePopupbyID(kPopupConnectedWifi);
}

void PopupsConnectedWifiMenu::onDisconnect(KitObject* /*pSender*/)
{
    sendToCurrentAccessPoint(EwGetAutoObject(ParametersNM_WIFI_DISCONNECT_AP));
}

void PopupsConnectedWifiMenu::onForgetActualConnection(KitObject* /*pSender*/)
{
    sendToCurrentAccessPoint(EwGetAutoObject(ParametersNM_WIFI_FORGET_AP));
}

void PopupsConnectedWifiMenu::popupClosed(KitObject* /*pSender*/)
{
    popups()->ClosePopupbyID(kPopupConnectedWifi);
}

PopupsWifiMore::PopupsWifiMore()
{
    using Self = PopupsWifiMore;
    Background.OnSetBounds(EwNewRect(40, 200, 440, 433));
    placeItem(AddItem, EwNewRect(40, 283, 440, 358), StringsTXT_ADD_NETWORK.Get(), KitSlot(this, &Self::onAddNetwork));
    Add(&AddItem, 0);
    placeItem(ForgetAllItem, EwNewRect(40, 358, 440, 433), StringsTXT_NW_FORGET_ALL_PASSWORDS.Get(),
              KitSlot(this, &Self::onForgetAllNetworks));
    Add(&ForgetAllItem, 0);
}

void PopupsWifiMore::onAddNetwork(KitObject* /*pSender*/)
{
    popups()->ClosePopupbyID(kPopupWifiMore);
    // The next popup is opened from an idle signal, after this handler has returned, so that
    // closing popup 20 and opening 61 do not run inside one call. onForgetAllNetworks does the
    // same with popup 46.
    EwIdleSignal(KitSlot(this, &PopupsWifiMore::delayAddNetworkPopup), this);
}

void PopupsWifiMore::onForgetAllNetworks(KitObject* /*pSender*/)
{
    popups()->ClosePopupbyID(kPopupWifiMore);
    EwIdleSignal(KitSlot(this, &PopupsWifiMore::delayForgetPopup), this);
}

void PopupsWifiMore::delayAddNetworkPopup(KitObject* /*pSender*/)
{
    popups()->OpenPopupByID(kPopupAddHidden);
}

void PopupsWifiMore::delayForgetPopup(KitObject* /*pSender*/)
{
    popups()->OpenPopupByID(kPopupForgetAll);
}

// ---------------------------------------------------------------------------
// Data usage

PopupsDataUsagePopup::PopupsDataUsagePopup()
{
    Background.OnSetBounds(EwNewRect(40, 252, 440, 548));
    placeLabel(MonthLabel, EwNewRect(60, 352, 290, 402), StringsTXT_NW_CURRENT_MONTH.Get());
    Add(&MonthLabel, 0);
    MonthValue.OnSetBounds(EwNewRect(290, 357, 420, 397));
    MonthValue.OnSetAlignment(kAlignRight);
    MonthValue.OnSetParameter(EwGetAutoObject(ParametersNM_QOR_CONNECT_TRAFFIC_TOTAL_CUR_M));
    Add(&MonthValue, 0);
    placeLabel(LimitNote, EwNewRect(60, 402, 420, 487), StringsTXT_NW_DATA_RATE_LIMITED.Get());
    LimitNote.OnSetWrapText(true);
    LimitNote.GlobalState0 = HIDDEN_WHILE_LIMITED;
    LimitNote.GlobalState1 = DISABLED_WHILE_LIMITED;
    Add(&LimitNote, 0);
}

// Leaves straight through the exit without the base's OK handling: the popup only displays values
// and has nothing to confirm.
void PopupsDataUsagePopup::onOk(KitObject* /*pSender*/)
{
    onExit(this);
}
