#include "Components/ComponentsNetworkListItem.h"

#include "Components/ComponentsPushButton.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{

const KitStringConstant StringsTXT_WIFI_SELECT_NETWORK{{u"Select Network"}};

// EnumsE_NM_ACTIVE_CONNECTION_STATE
constexpr int32_t kStateUnknown = 0;
constexpr int32_t kStateNeedAuth = 6;
constexpr int32_t kStateFailed = 12;
// EnumsE_POPUPS
constexpr uint16_t kPopupWifiPasswordSetter = 34;
constexpr uint16_t kPopupWifiConnectionError = 36;

constexpr int32_t kAlignLeftBottom = KitTextAlignLeft | KitTextAlignBottom;
constexpr int32_t kAlignLeftTop = KitTextAlignLeft | KitTextAlignTop;
constexpr int32_t kAlignLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;

ConfigsListItemConfig* listItemStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsListItemConfig>(pStyle);
}

// The SSID of an access point; false when it has none.
bool ssidOf(StructsS_WIFI_ACCESS_POINT_ITEM* pAp, KitString& ssid)
{
    if (!pAp || !pAp->SSID)
        return false;
    ssid = pAp->SSID->String;
    return true;
}
}  // namespace

// ComponentsNetworkListItem

ComponentsNetworkListItem::ComponentsNetworkListItem()
{
    IconImage.OnSetBounds(EwNewRect(0, 0, ICON_WIDTH, 75));
    IconImage.OnSetBitmap(KitLoadBitmap(ResWifiIcons));
    IconImage.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    IconImage.OnSetFrameNumber(NO_SIGNAL_FRAME);

    WaitIndicator.OnSetBounds(EwNewRect(400, 0, 480, 80));
    WaitIndicator.OnSetVisible(false);
    Add(&WaitIndicator, 0);

    StatusText.OnSetBounds(EwNewRect(75, 37, 430, 75));
    StatusText.OnSetAlignment(kAlignLeftTop);
    StatusText.OnSetFont(KitLoadFont(ResFontT6));
    ComponentsShowView(StatusText, false);
    Add(&StatusText, 0);

    ConnectionState = KitNew<StructsS_WIFI_CONNECTION_STATE>();
    if (ConnectionState)
    {
        ConnectionState->OnSetOldState(KitNew<EnumsE_NM_ACTIVE_CONNECTION_STATE>());
        ConnectionState->OnSetNewState(KitNew<EnumsE_NM_ACTIVE_CONNECTION_STATE>());
        ConnectionState->OnSetReason(KitNew<StructsS_STRING>());
    }
    OnUpdate = KitSlot(this, &ComponentsNetworkListItem::updateItemData);
}

void ComponentsNetworkListItem::OnSetStatusReasonVisible(bool bVisible)
{
    if (bVisible == StatusReasonVisible)
        return;
    StatusReasonVisible = bVisible;
    ComponentsShowView(StatusText, bVisible);
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsNetworkListItem::updateItemData(KitObject* /*pSender*/)
{
    KitString ssid;
    if (auto* pAp = EwCastObject<StructsS_WIFI_ACCESS_POINT_ITEM>(Parameter.get()))
    {
        if (ssidOf(pAp, ssid))
        {
            Caption.OnSetFormatString(ComponentsPushButton::EscapeText(ssid));
            if (pAp->CONNECTION_STRENGTH)
                IconImage.OnSetFrameNumber(pAp->CONNECTION_STRENGTH->ID);
            OnSetStatusReasonVisible(false);
        }
    }
    else if (auto* pConnection = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(Parameter1.get()))
    {
        StructsS_WIFI_ACCESS_POINT_ITEM* pAp = pConnection->AP;
        if (ssidOf(pAp, ssid))
        {
            // The service names no network "empty" or "---".
            if (ssid != KitString("empty") && ssid != KitString("---"))
            {
                Caption.OnSetFormatString(ComponentsPushButton::EscapeText(ssid));
                if (pAp->CONNECTION_STRENGTH)
                    IconImage.OnSetFrameNumber(pAp->CONNECTION_STRENGTH->ID);
            }
            else
            {
                Caption.OnSetFormatString(ComponentsPushButton::EscapeText(StringsTXT_WIFI_SELECT_NETWORK.Get()));
                IconImage.OnSetFrameNumber(NO_SIGNAL_FRAME);
                EwSignal(UpdatedEntry, this);
            }
            OnSetStatusReasonVisible(true);
        }
    }
    WaitIndicator.OnSetAnimate(false);
    WaitIndicator.OnSetVisible(false);
    EwSignal(UpdatedEntry, this);
    if (StatusReasonVisible)
        EwPostSignal(KitSlot(this, &ComponentsNetworkListItem::updateStatus), this);
}

void ComponentsNetworkListItem::updateStatus(KitObject* /*pSender*/)
{
    auto* pConnection = EwCastObject<StructsS_WIFI_CONNECTION_STATE>(Parameter1.get());
    if (!pConnection || !pConnection->NewState || !pConnection->OldState || !pConnection->Reason)
        return;
    if (!ConnectionState || !ConnectionState->NewState || !ConnectionState->OldState || !ConnectionState->Reason)
        return;
    const int32_t iNew = pConnection->NewState->ID;
    const int32_t iOld = pConnection->OldState->ID;
    const KitString reason = pConnection->Reason->String;
    if (iNew == ConnectionState->NewState->ID && iOld == ConnectionState->OldState->ID &&
        reason == ConnectionState->Reason->String)
        return;
    ConnectionState->NewState->SetIDPure(iNew);
    ConnectionState->OldState->SetIDPure(iOld);
    ConnectionState->Reason->OnSetString(reason);
    if (iOld == kStateUnknown && iNew == kStateNeedAuth)
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupWifiPasswordSetter);
    else if (iNew == kStateFailed)
        EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(kPopupWifiConnectionError);
    StatusText.OnSetString(pConnection->NewState->GetTextByEnum(iNew));
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsNetworkListItem::onActivate(KitObject* pSender)
{
    ComponentsMenuItem_Screen_Popup::onActivate(pSender);
    // A disabled row asked for nothing (it showed its reason): no answer
    // would end the dots.
    if (!EwCastObject<StructsS_WIFI_ACCESS_POINT_ITEM>(Parameter.get()) || !HasState(KitViewStateEnabled))
        return;
    WaitIndicator.OnSetVisible(true);
    WaitIndicator.OnSetAnimate(true);
}

void ComponentsNetworkListItem::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitPoint origin = IconImage.Bounds.Point1;
    IconImage.OnSetBounds(EwNewRect(origin.X, origin.Y, origin.X + ICON_WIDTH, h));
    const int32_t x = IconImage.Bounds.Point2.X;
    StatusText.OnSetBounds(EwNewRect(x, h / 2, w, h));
    if (StatusReasonVisible)
    {
        Caption.OnSetBounds(EwNewRect(x, 0, w, h / 2));
        Caption.OnSetAlignment(kAlignLeftBottom);
    }
    else
    {
        Caption.OnSetBounds(EwNewRect(x, 0, w, h));
        Caption.OnSetAlignment(kAlignLeftMiddle);
    }
    WaitIndicator.OnSetBounds(EwNewRect(w - 80, WaitIndicator.Bounds.Point1.Y, w, h));
}

void ComponentsNetworkListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    if (listItemStyle(Appearance))
        StatusText.OnSetColor(Caption.Color);
}

// ComponentsAccessoryListItem

ComponentsAccessoryListItem::ComponentsAccessoryListItem()
{
    SubTitle.OnSetBounds(EwNewRect(20, 0, 480, 80));
    SubTitle.OnSetAlignment(kAlignLeftTop);
    SubTitle.OnSetScrolling(true);
    SubTitle.OnSetFont(KitLoadFont(ResFontT4));
    SubTitle.OnSetFormatString(KitString("Text"));
    Add(&SubTitle, 0);
    Separator.OnSetWidth(2);
    Separator.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Separator, 0);
    IconImage.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    IconImage.OnSetBitmap(KitLoadBitmap(ResAccessoryType36p));
    OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
}

void ComponentsAccessoryListItem::OnSetDeviceType(int32_t iType)
{
    if (iType == DeviceType)
        return;
    DeviceType = iType;
    // The system service may know device types this display has no picture
    // for: those show the unknown device's (frame 0).
    const ResourcesBitmap* pIcons = IconImage.Bitmap;
    const bool bDrawn = pIcons && iType >= 0 && iType < pIcons->NoOfFrames;
    IconImage.OnSetFrameNumber(bDrawn ? iType : 0);
}

void ComponentsAccessoryListItem::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pEntry = EwCastObject<StructsS_ACCESSORY_EXPLORER_ENTRY>(Parameter.get());
    if (!pEntry || !pEntry->EntryType || !pEntry->ItemDetails)
        return;
    const int32_t iType = pEntry->EntryType->ID;
    Caption.OnSetFormatString(ComponentsPushButton::EscapeText(pEntry->EntryType->GetTextByEnum(iType)));
    SubTitle.OnSetFormatString(ComponentsPushButton::EscapeText(pEntry->ItemDetails->String));
    OnSetDeviceType(iType);
    InvalidateViewState();
}

void ComponentsAccessoryListItem::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitPoint origin = IconImage.Bounds.Point1;
    IconImage.OnSetBounds(EwNewRect(origin.X, origin.Y, origin.X + ICON_WIDTH, IconImage.Bounds.Point2.Y));
    const int32_t x = IconImage.Bounds.Point2.X;
    Caption.OnSetBounds(EwNewRect(x, 10, x + w - ICON_WIDTH, 10 + 35));
    const int32_t y = Caption.Bounds.Point2.Y + 3;
    SubTitle.OnSetBounds(EwNewRect(x, y, x + w - ICON_WIDTH, y + 28));
    Separator.OnSetPoint1({x, h - 1});
    Separator.OnSetPoint2({w - 15, h - 1});
}

void ComponentsAccessoryListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    if (ConfigsListItemConfig* pStyle = listItemStyle(Appearance))
        SubTitle.OnSetColor(pStyle->TextColorDisabled);
}
