/*
 * Draws square tiles with an icon, a thin line and a caption, and turns touches and the Enter key
 * into one action per tile. Parameter changes arrive through OnUpdate at the virtual
 * parametersUpdated, which sets colours, icon frame and label. Presses meet in onActivate, which
 * posts the virtual onIconPressed, so a variant changes its action by overriding that method.
 * Style and parameter colours go to the same child views, so the method that ran last decides what
 * shows. The battery tile takes its text and frame from a battery record and animates its icon on
 * a device toggle.
 */
#include "Components/ComponentsMultiPushButton.h"

#include "Components/ComponentsPushButton.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsFrames.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"

#include <algorithm>

namespace
{

// EnumsE_SCREENS
constexpr uint8_t kScreenConnections = 12;
constexpr uint8_t kScreenBatteryManagement = 14;
// EnumsE_NM_ICON_STATE
constexpr int32_t kIconEthernet = 1;
// Both ends of the Wi-Fi and mobile ranges are included, so states 2, 3 and 4 count as Wi-Fi and
// 5, 6 and 7 as mobile. State 0 lies in no range and reads as not connected.
constexpr int32_t kIconWifiFirst = 2;
constexpr int32_t kIconWifiLast = 4;
constexpr int32_t kIconMobileFirst = 5;
constexpr int32_t kIconMobileLast = 7;

// True for either of the two-valued parameter types. parametersUpdated uses it to tell a plain on
// or off from an enum whose ID selects an icon frame.
bool isOnOff(ParameterParameter* pParameter)
{
    return EwCastObject<EnumsE_OFF_ON>(pParameter) || EwCastObject<EnumsE_BOOLEAN>(pParameter);
}

// The SSID a connection record names, or "---" for none: the service
// program sends "empty" or "---" while no access point is connected.
KitString connectedSsid(StructsS_WIFI_CONNECTION_STATE* pConnection)
{
    const KitString none("---");
    StructsS_WIFI_ACCESS_POINT_ITEM* pAp = pConnection->AP;
    // A missing access point and a missing SSID string count as no connection. pConnection itself
    // must not be null; the caller passes it only after a successful cast.
    if (!pAp || !pAp->SSID)
        return none;
    const KitString ssid = pAp->SSID->String;
    if (ssid == KitString("empty") || ssid == none)
        return none;
    return ssid;
}
}  // namespace

// ComponentsMultiPushButton

ComponentsMultiPushButton::ComponentsMultiPushButton()
{
    OnSetBounds(EwNewRect(0, 0, 150, 150));

    Face.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutAlignToBottom);
    Face.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    Add(&Face, 0);
    IconImage.OnSetBounds(EwNewRect(0, 0, ICON_WIDTH, ICON_HEIGHT));
    IconImage.OnSetBitmap(KitLoadBitmap(ResourcesDefaultBitmap));
    Add(&IconImage, 0);
    Caption.OnSetEllipsis(true);
    Caption.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Caption.OnSetScrolling(true);
    Caption.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
    Caption.OnSetFont(KitLoadFont(ResFontT3));
    Caption.OnSetScriptFont(KitLoadFont(ResFontT6));
    Caption.OnSetFormatString(KitString("---"));
    // The caption reads its replacement text through this reference to ParamValue, which is why
    // OnSetParamValue has to notify the observers of the same reference.
    Caption.OnSetReplacement(
        KitPropRef<KitString>(this, &ComponentsMultiPushButton::OnGetParamValue, &ComponentsMultiPushButton::OnSetParamValue));
    Add(&Caption, 0);
    Separator.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    Add(&Separator, 0);

    KeyHandler.Filter = KitKeyEnter;
    KeyHandler.OnPress = KitSlot(this, &ComponentsMultiPushButton::onPressKey);
    KeyHandler.OnSetOwner(this);
    FlashTimer.OnSetPeriod(0);
    FlashTimer.OnTrigger = KitSlot(this, &ComponentsMultiPushButton::onFlashTimer);

    TouchHandler.OnEnter = KitSlot(this, &ComponentsMultiPushButton::onEnterLeaveTouch);
    TouchHandler.OnLeave = KitSlot(this, &ComponentsMultiPushButton::onEnterLeaveTouch);
    TouchHandler.OnPress = KitSlot(this, &ComponentsMultiPushButton::onPressTouch);

    ChangeViewState(KitViewStateFocusable, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    // The slot names a virtual method, so a variant's own parametersUpdated runs on an update
    // without being connected again.
    OnUpdate = KitSlot(this, &ComponentsMultiPushButton::parametersUpdated);
}

// The comparison is made on the escaped text, the form that m_LastLabel keeps. The caption takes a
// format string, so a raw label must not be handed to it directly.
void ComponentsMultiPushButton::OnSetLabel(const KitString& label)
{
    const KitString escaped = ComponentsPushButton::EscapeText(label);
    if (escaped == m_LastLabel)
        return;
    m_LastLabel = escaped;
    Label = escaped;
    Caption.OnSetFormatString(escaped);
}

// Icon starts out null while IconImage already shows the default bitmap, so a null given first
// leaves that default in place.
void ComponentsMultiPushButton::OnSetIcon(ResourcesBitmap* pIcon)
{
    if (pIcon == Icon.get())
        return;
    Icon = pIcon;
    IconImage.OnSetBitmap(pIcon);
}

void ComponentsMultiPushButton::OnSetIconFrameNumber(int32_t iFrame)
{
    if (iFrame == IconFrameNumber)
        return;
    IconFrameNumber = iFrame;
    IconImage.OnSetFrameNumber(iFrame);
}

// Observers hear of a value only when it differs from the stored one, and after it is stored, so a
// read from the notification gets the new text.
void ComponentsMultiPushButton::OnSetParamValue(KitString value)
{
    if (value == ParamValue)
        return;
    ParamValue = value;
    EwNotifyRefObservers(
        KitPropRef<KitString>(this, &ComponentsMultiPushButton::OnGetParamValue, &ComponentsMultiPushButton::OnSetParamValue));
}

// Stacks icon, line and caption from the top, each placed from the bottom edge of the one before.
// At 150 by 150 the icon starts at x = (150 - 64) / 2 = 43 and spans y 3 to 70, the line takes y
// 70 to 72, and the caption gets the rest down to 150. Changing the icon height moves the other
// two along.
void ComponentsMultiPushButton::UpdateLayout(KitPoint size)
{
    ComponentsTouchControl::UpdateLayout(size);
    const int32_t w = size.X;
    Face.OnSetBounds(KitRect{{0, 0}, size});
    const int32_t x = (w - ICON_WIDTH) / 2;
    IconImage.OnSetBounds(EwNewRect(x, 3, x + ICON_WIDTH, 3 + ICON_HEIGHT));
    const int32_t iIconBottom = IconImage.Bounds.Point2.Y;
    Separator.OnSetBounds(EwNewRect(5, iIconBottom, w - 5, iIconBottom + 2));
    Caption.OnSetBounds(EwNewRect(0, Separator.Bounds.Point2.Y, w, size.Y));
}

// Picks the look in the order disabled, pressed, default, so a disabled tile never looks pressed.
// The line and caption get plain colours first, which stand if the appearance is not a push button
// style; otherwise the look recolours the icon and caption.
void ComponentsMultiPushButton::UpdateViewState(uint32_t u32State)
{
    ComponentsTouchControl::UpdateViewState(u32State);
    Separator.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    Caption.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(Appearance.get());
    if (!pStyle)
        return;
    if (pStyle->LabelFont)
        Caption.OnSetFont(pStyle->LabelFont);
    // A running FlashTimer counts as pressed, which keeps the pressed look visible after a very
    // short tap has already ended.
    const bool bPressed = (TouchHandler.Down && TouchHandler.Inside) || FlashTimer.Enabled;
    const SConfigsButtonLook look = !(u32State & KitViewStateEnabled) ? pStyle->DisabledLook()
                                    : bPressed                        ? pStyle->PressedLook()
                                                                      : pStyle->DefaultLook();
    Face.OnSetBitmap(look.pFace);
    Face.OnSetFrameNumber(look.iFrame);
    Face.OnSetColor(look.Tint);
    IconImage.OnSetColor(look.Text);
    Caption.OnSetColor(look.Text);
}

// Sliding in or out changes TouchHandler.Inside, which decides between the pressed and the default
// look.
void ComponentsMultiPushButton::onEnterLeaveTouch(KitObject* /*pSender*/)
{
    InvalidateViewState();
}

void ComponentsMultiPushButton::onPressTouch(KitObject* /*pSender*/)
{
    if (Owner())
        Owner()->OnSetFocus(this);
    InvalidateViewState();
    // A running timer means the previous tap still waits for its activation. It is stopped before
    // onActivate so that it can't fire for the same tap again; the new press then gets its own
    // activation at release.
    if (FlashTimer.Enabled)
    {
        FlashTimer.OnSetEnabled(false);
        onActivate(this);
    }
}

void ComponentsMultiPushButton::onReleaseTouch(KitObject* pSender)
{
    ComponentsTouchControl::onReleaseTouch(pSender);
    InvalidateViewState();
    // A finger lifted outside the tile, or a touch that the handler has deflected, activates
    // nothing. The view state is invalidated before this test so that the pressed look goes away
    // in these cases too.
    if (!TouchHandler.Inside || TouchHandler.AutoDeflected)
        return;
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(Appearance.get());
    // Without a push button style the minimum pressed time is 0, so no tap counts as too short.
    activateOrFlash(FlashTimer, pStyle ? pStyle->MinPressedDuration : 0);
}

// The timer is switched off first because UpdateViewState reads its Enabled flag as pressed; left
// on, the tile would keep the pressed look.
void ComponentsMultiPushButton::onFlashTimer(KitObject* /*pSender*/)
{
    FlashTimer.OnSetEnabled(false);
    InvalidateViewState();
    onActivate(this);
}

void ComponentsMultiPushButton::onPressKey(KitObject* /*pSender*/)
{
    // Holding Enter activates once, since repeated key events are dropped, and the key does
    // nothing while a finger is on the tile. Unlike a touch, the key activates on the press
    // itself.
    if (TouchHandler.Down || KeyHandler.Repetition != 0)
        return;
    InvalidateViewState();
    onActivate(this);
}

void ComponentsMultiPushButton::onActivate(KitObject* pSender)
{
    ComponentsTouchControl::onActivate(pSender);
    // Posting lets the press handler finish before the action runs, which may close the popup that
    // holds this tile. The enabled state can change in between, so variants test it in
    // onIconPressed.
    EwPostSignal(KitSlot(this, &ComponentsMultiPushButton::onIconPressed), this);
}

// Writes only to an EnumsE_OFF_ON parameter: 0 becomes 1 and any other ID becomes 0. Other
// parameter types, EnumsE_BOOLEAN included, are left alone.
void ComponentsMultiPushButton::onIconPressed(KitObject* /*pSender*/)
{
    if (auto* pOnOff = EwCastObject<EnumsE_OFF_ON>(Parameter.get()))
        pOnOff->OnSetID(pOnOff->ID == 0 ? 1 : 0);
}

void ComponentsMultiPushButton::onLabelPressed(KitObject* /*pSender*/)
{
}

void ComponentsMultiPushButton::colourAll(KitColor icon, KitColor separator, KitColor caption)
{
    IconImage.OnSetColor(icon);
    Separator.OnSetColor(separator);
    Caption.OnSetColor(caption);
}

// Colours and caption are chosen in two separate steps. An on/off parameter sets colours only,
// blue for ID 1 and the disabled colour otherwise, while any other enum uses its ID as the icon
// frame, so ID 3 shows frame 3.
void ComponentsMultiPushButton::parametersUpdated(KitObject* /*pSender*/)
{
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        if (isOnOff(pEnum) && pEnum->ID == 1)
            colourAll(EwGetVariantOfColor(ResSignalBlue), EwGetVariantOfColor(ResColorBtnNormalText),
                      EwGetVariantOfColor(ResSignalBlue));
        else if (isOnOff(pEnum))
        {
            const KitColor off = EwGetVariantOfColor(ResColorBtnDisabledBg);
            colourAll(off, off, off);
        }
        else
        {
            OnSetIconFrameNumber(pEnum->ID);
            const KitColor normal = EwGetVariantOfColor(ResColorBtnNormalText);
            colourAll(normal, normal, normal);
        }
    }
    auto* pOnOff = EwCastObject<EnumsE_OFF_ON>(Parameter.get());
    // Off shows dashes, and on leaves the caption as it stands. An EnumsE_BOOLEAN does not match
    // this cast, so its caption comes from Parameter1 in both states.
    if (pOnOff && pOnOff->ID == 0)
        OnSetLabel(KitString("---"));
    else if (pOnOff && pOnOff->ID == 1)
        return;
    else if (auto* pText = EwCastObject<StructsS_STRING>(Parameter1.get()))
        OnSetLabel(pText->String);
    else if (auto* pEnum1 = EwCastObject<ParameterTypeEnum>(Parameter1.get()))
        OnSetLabel(pEnum1->OnGetText());
}

// Climbs the chain of owners and stops at the first roll-down popup. Without one the loop simply
// ends, so a tile placed elsewhere can call this too.
void ComponentsMultiPushButton::closeQuickMenu()
{
    for (CoreGroup* pOwner = Owner(); pOwner; pOwner = pOwner->Owner())
        if (auto* pMenu = EwCastObject<PopupsRollDownPopup>(pOwner))
        {
            EwSignal(KitSlot(pMenu, &PopupsRollDownPopup::onCloseMenu), this);
            return;
        }
}

// ComponentsMultiButtonWifiMultiButton

ComponentsMultiButtonWifiMultiButton::ComponentsMultiButtonWifiMultiButton()
{
    ErrorBadge.OnSetBitmap(KitLoadBitmap(ResNetworkError32));
    ErrorBadge.OnSetBounds(EwNewRect(0, 0, 32, 32));
    ComponentsShowView(ErrorBadge, false);
    Add(&ErrorBadge, 0);
    Caption.OnSetFont(KitLoadFont(ResFontT3));
}

void ComponentsMultiButtonWifiMultiButton::UpdateLayout(KitPoint size)
{
    ComponentsMultiPushButton::UpdateLayout(size);
    // The badge overlaps the icon's top right corner and sticks out by 5 pixels. In a tile 150
    // wide the icon ends at x = 107, so the badge spans 80 to 112.
    const int32_t x = IconImage.Bounds.Point2.X - 27;
    const int32_t y = IconImage.Bounds.Point1.Y;
    ErrorBadge.OnSetBounds(EwNewRect(x, y, x + 32, y + 32));
}

// The base call paints the style's colours over those of the network state, so the parameters have
// to be applied again afterwards.
void ComponentsMultiButtonWifiMultiButton::UpdateViewState(uint32_t u32State)
{
    ComponentsMultiPushButton::UpdateViewState(u32State);
    // The colours follow enabling and disabling.
    EwPostSignal(KitSlot(this, &ComponentsMultiButtonWifiMultiButton::parametersUpdated), this);
}

// Parameter holds the network state, Parameter1 the Wi-Fi connection record, Parameter2 and
// Parameter3 the LAN and Wi-Fi switches. The base runs first because it sets the icon frame from
// the state's ID, and the steps below override its colours and label.
void ComponentsMultiButtonWifiMultiButton::parametersUpdated(KitObject* pSender)
{
    ComponentsMultiPushButton::parametersUpdated(pSender);
    auto* pState = EwCastObject<ParameterTypeEnum>(Parameter.get());
    auto* pLanEnabled = EwCastObject<ParameterTypeEnum>(Parameter2.get());
    auto* pWifiEnabled = EwCastObject<ParameterTypeEnum>(Parameter3.get());
    // Until all three enums are bound, the tile keeps what the base call has set.
    if (!pState || !pLanEnabled || !pWifiEnabled)
        return;
    const int32_t s = pState->ID;
    // LAN and Wi-Fi count as up only when their switch is on as well: state 3 with Parameter3 at 1
    // is connected, with 0 it is not. A mobile state needs no switch.
    const bool bLanUp = s == kIconEthernet && pLanEnabled->ID == 1;
    const bool bWifiUp = s >= kIconWifiFirst && s <= kIconWifiLast && pWifiEnabled->ID == 1;
    const bool bConnected = (s >= kIconMobileFirst && s <= kIconMobileLast) || bLanUp || bWifiUp;
    const bool bEnabled = HasState(KitViewStateEnabled);
    if (bConnected && bEnabled)
    {
        const KitColor on = EwGetVariantOfColor(ResColorBtnNormalBg);
        colourAll(on, on, on);
    }
    else
    {
        const KitColor off = EwGetVariantOfColor(ResColorBtnDisabledBg);
        colourAll(off, off, off);
        ComponentsShowView(ErrorBadge, false);
    }
    if (!bEnabled)
    {
        OnSetIconFrameNumber(1);
        OnSetLabel(KitString("Starting"));
    }
    else if (bWifiUp)
    {
        if (auto* pConnection = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(Parameter1.get()))
            OnSetLabel(connectedSsid(pConnection));
    }
    else
        OnSetLabel(KitString(IconFrameNumber == 0 ? "Wi-Fi" : "LAN"));
}

void ComponentsMultiButtonWifiMultiButton::onIconPressed(KitObject* /*pSender*/)
{
    // onActivate posts this call for a disabled tile too, so the test has to be made here.
    if (!HasState(KitViewStateEnabled))
        return;
    closeQuickMenu();
    EwGetAutoObject(DeviceDevice)->OnSetScreen(kScreenConnections);
}

void ComponentsMultiButtonWifiMultiButton::onLabelPressed(KitObject* pSender)
{
    onIconPressed(pSender);
}

// ComponentsMultiButtonSensorManagement

ComponentsMultiButtonSensorManagement::ComponentsMultiButtonSensorManagement()
{
    MicIcon.OnSetBitmap(KitLoadBitmap(ResMicIcon_64px));
    MicIcon.OnSetFrameNumber(2);
    ComponentsShowView(MicIcon, false);
    Add(&MicIcon, 0);
}

void ComponentsMultiButtonSensorManagement::UpdateLayout(KitPoint size)
{
    ComponentsMultiPushButton::UpdateLayout(size);
    // The microphone picture shares the icon's rectangle, so it must be placed after the base has
    // laid out the icon.
    MicIcon.OnSetBounds(IconImage.Bounds);
}

void ComponentsMultiButtonSensorManagement::UpdateViewState(uint32_t u32State)
{
    ComponentsMultiPushButton::UpdateViewState(u32State);
    MicIcon.OnSetColor(EwGetVariantOfColor(ResSignalBlue));
    EwPostSignal(KitSlot(this, &ComponentsMultiButtonSensorManagement::parametersUpdated), this);
}

// Only ID 1 counts as detected. The frame is set after the base call, since that may have used the
// ID itself as the frame. The label is set again because for an on/off parameter the base writes
// dashes or leaves the caption alone, without reading Parameter1.
void ComponentsMultiButtonSensorManagement::parametersUpdated(KitObject* pSender)
{
    ComponentsMultiPushButton::parametersUpdated(pSender);
    auto* pDetected = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pDetected)
        return;
    const bool bDetected = pDetected->ID == 1;
    OnSetIconFrameNumber(bDetected ? 0 : 1);
    ComponentsShowView(MicIcon, bDetected);
    if (auto* pModel = EwCastObject<StructsS_STRING>(Parameter1.get()))
        OnSetLabel(pModel->String);
}

void ComponentsMultiButtonSensorManagement::onIconPressed(KitObject* /*pSender*/)
{
    if (!HasState(KitViewStateEnabled))
        return;
    closeQuickMenu();
    // Only publishes the request; the tile does not switch the screen itself, unlike the network
    // and battery tiles.
    EwGetAutoObject(ParametersOPEN_CALIB_SCREEN)->Publish();
}

void ComponentsMultiButtonSensorManagement::onLabelPressed(KitObject* pSender)
{
    onIconPressed(pSender);
}

// ComponentsStateOfCharge

ComponentsStateOfCharge::ComponentsStateOfCharge()
{
    OnSetBounds(EwNewRect(0, 0, 130, 150));
    OnSetIcon(KitLoadBitmap(ResBatteryIcons_SOC_64px));
    IconImage.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    OnSetIconFrameNumber(4);
    // The caption takes a format string, so the doubled sign stands for one percent sign.
    Caption.OnSetFormatString(KitString("100%%"));
    Caption.OnSetFont(KitLoadFont(ResFontT3));
    EwAttachRefObserver(KitSlot(this, &ComponentsStateOfCharge::triggerAnimation),
                        KitPropRef<bool>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetTimeDrivenToggle));
}

ComponentsStateOfCharge::~ComponentsStateOfCharge()
{
    // Slot and property must match those of the constructor. Left attached, the device's toggle
    // would signal a tile that no longer exists.
    EwDetachRefObserver(KitSlot(this, &ComponentsStateOfCharge::triggerAnimation),
                        KitPropRef<bool>(EwGetAutoObject(DeviceDevice), &DeviceDeviceClass::OnGetTimeDrivenToggle));
}

// The update is posted before the record is checked, so it goes out for other parameter types too.
// Without a status the last caption and frame stay.
void ComponentsStateOfCharge::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pRecord = EwCastObject<StructsS_BATTERY_STATUS>(Parameter.get());
    if (!pRecord)
        return;
    StateOfCharge = pRecord->StateOfCharge;
    BatteryStatus = EwGetAutoObject(UtilsHelper)->BatterySOCupdate(pRecord, EwGetVariantOfColor(ResColorBarText));
    if (!BatteryStatus)
        return;
    Caption.OnSetFormatString(BatteryStatus->Text.IsEmpty() ? KitString("---") : BatteryStatus->Text);
    // The blinking of an alarm may have left the icon hidden, and only this line brings it back
    // once the state has changed.
    ComponentsShowView(IconImage, true);
    OnSetIconFrameNumber(BatteryStatus->ImageFrame);
}

// Runs at each change of the device's toggle. Normal restores the frame that stepping may have
// moved, alarm shows or hides the icon with the toggle's value, and fast charging steps every
// time.
void ComponentsStateOfCharge::triggerAnimation(KitObject* /*pSender*/)
{
    if (!BatteryStatus)
        return;
    switch (BatteryStatus->State)
    {
    case UtilsBatteryUIStatus::STATE_NORMAL:
        OnSetIconFrameNumber(BatteryStatus->ImageFrame);
        return;
    case UtilsBatteryUIStatus::STATE_ALARM:
        ComponentsShowView(IconImage, EwGetAutoObject(DeviceDevice)->TimeDrivenToggle);
        return;
    case UtilsBatteryUIStatus::STATE_FAST_CHARGING:
        step();
        return;
    default:
        // Other states step on every second toggle, half as fast as fast charging. m_bPhase starts
        // false, so the first toggle steps.
        m_bPhase = !m_bPhase;
        if (m_bPhase)
            step();
        return;
    }
}

// With a charge of 50 the start frame is 1 + 3 = 4 and the icon runs 4, 5, 6, 7 and back to 4. At
// 100 the start is 1 + 6 = 7, so the icon stands still.
void ComponentsStateOfCharge::step()
{
    // The icon fills up step by step and starts again from the frame the
    // charge itself shows (1 + charge / 15), never past the last charge
    // frame: a fault or unknown frame (8, 9) also starts again there.
    if (IconFrameNumber < LAST_CHARGE_FRAME)
        OnSetIconFrameNumber(IconFrameNumber + 1);
    else
        OnSetIconFrameNumber(std::min(
            LAST_CHARGE_FRAME,
            1 + static_cast<int32_t>(EwGetAutoObject(UtilsHelper)->getImageFrameByBatteryPercentage(StateOfCharge))));
}

void ComponentsStateOfCharge::onIconPressed(KitObject* /*pSender*/)
{
    closeQuickMenu();
    EwGetAutoObject(DeviceDevice)->OnSetScreen(kScreenBatteryManagement);
}

void ComponentsStateOfCharge::onLabelPressed(KitObject* pSender)
{
    onIconPressed(pSender);
}
