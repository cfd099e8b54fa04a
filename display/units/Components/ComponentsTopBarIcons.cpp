#include "Components/ComponentsTopBarIcons.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace
{
// The enumeration's value, or -1 when the object is none.
int32_t enumValue(ParameterParameter* pParameter)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(pParameter);
    return pEnum ? pEnum->ID : -1;
}

KitRect withSize(KitRect bounds, KitPoint size)
{
    return EwNewRect(bounds.Point1.X, bounds.Point1.Y, bounds.Point1.X + size.X, bounds.Point1.Y + size.Y);
}

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}
}  // namespace

// ---------------------------------------------------------------------------

ComponentsTopBarIcon::ComponentsTopBarIcon()
{
    OnSetBounds(EwNewRect(0, 0, 24, 24));
    Icon.OnSetBounds(EwNewRect(0, 0, 24, 24));
    Icon.OnSetBitmap(KitLoadBitmap(ResourcesDefaultBitmap));
    Add(&Icon, 0);
    LabelText.OnSetBounds(EwNewRect(0, 0, 24, 24));
    LabelText.OnSetFont(KitLoadFont(ResourcesDefaultFont));
    ComponentsShowView(LabelText, false);
    Add(&LabelText, 0);
}

ComponentsTopBarIcon::~ComponentsTopBarIcon()
{
    EwDetachRefObserver(KitSlot(this, &ComponentsTopBarIcon::Blink), toggle());
}

KitPropRef<bool> ComponentsTopBarIcon::toggle()
{
    return KitPropRef<bool>(device(), &DeviceDeviceClass::OnGetTimeDrivenToggle);
}

bool ComponentsTopBarIcon::toggleValue()
{
    return device()->TimeDrivenToggle;
}

void ComponentsTopBarIcon::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    for (CoreRectView* pView : {static_cast<CoreRectView*>(&Icon), static_cast<CoreRectView*>(&LabelText)})
        pView->OnSetBounds(KitRect{pView->Bounds.Point1, size});
}

void ComponentsTopBarIcon::Blink(KitObject*)
{
    if (!HasState(KitViewStateVisible))
        return;
    ComponentsShowView(LabelText, toggleValue());
    ComponentsShowView(Icon, toggleValue());
}

void ComponentsTopBarIcon::OnSetLabel(const KitString& label)
{
    if (label == Label)
        return;
    Label = label;
    LabelText.OnSetString(label);
    ComponentsShowView(Icon, false);
}

void ComponentsTopBarIcon::OnSetBlinking(bool bBlinking)
{
    if (bBlinking == Blinking)
        return;
    Blinking = bBlinking;
    const KitSlot blink(this, &ComponentsTopBarIcon::Blink);
    EwDetachRefObserver(blink, toggle());
    if (bBlinking)
        EwAttachRefObserver(blink, toggle());
}

// ---------------------------------------------------------------------------

ComponentsBatteryPowerIcon::ComponentsBatteryPowerIcon()
{
    Icon.OnSetBitmap(KitLoadBitmap(ResBatteryIcons_SOC_24px));
    Icon.OnSetBounds(EwNewRect(0, 0, 30, 40));
    Icon.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    LabelText.Layout = 40;
    LabelText.OnSetBounds(EwNewRect(0, 4, 34, 37));
    LabelText.OnSetAutoSize(true);
    LabelText.OnSetAlignment(0x14);
    LabelText.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    LabelText.OnSetFont(KitLoadFont(ResFontT5));
    ComponentsShowView(LabelText, true);
    OnSetBounds(EwNewRect(0, 0, 80, 40));
    OnSetLabel(KitString("---%%"));
    // The label tells a change of its text; the width follows it.
    LabelText.OnUpdate = KitSlot(this, &ComponentsBatteryPowerIcon::StringUpdated);
    ComponentsShowView(Icon, true);
    EwAttachRefObserver(KitSlot(this, &ComponentsBatteryPowerIcon::triggerAnimation), toggle());
}

ComponentsBatteryPowerIcon::~ComponentsBatteryPowerIcon()
{
    EwDetachRefObserver(KitSlot(this, &ComponentsBatteryPowerIcon::triggerAnimation), toggle());
}

void ComponentsBatteryPowerIcon::StringUpdated(KitObject*)
{
    const int32_t iIcon = Icon.Bounds.Point2.X - Icon.Bounds.Point1.X;
    const int32_t iLabel = LabelText.Bounds.Point2.X - LabelText.Bounds.Point1.X;
    const int32_t iWidth = iIcon + (LabelText.String.IsEmpty() ? 0 : iLabel + 5);
    OnSetBounds(EwNewRect(Bounds.Point1.X, Bounds.Point1.Y, Bounds.Point1.X + iWidth, Bounds.Point2.Y));
}

void ComponentsBatteryPowerIcon::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const KitRect label = EwNewRect(5, 0, size.X - 30, size.Y);
    LabelText.OnSetBounds(label);
    const int32_t iIconWidth = Icon.Bounds.Point2.X - Icon.Bounds.Point1.X;
    Icon.OnSetBounds(EwNewRect(label.Point2.X, 0, label.Point2.X + iIconWidth, size.Y));
}

void ComponentsBatteryPowerIcon::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    auto* pRecord = EwCastObject<StructsS_BATTERY_STATUS>(Parameter.get());
    if (!pRecord)
        return;
    StateOfCharge = static_cast<int8_t>(std::clamp(pRecord->StateOfCharge, -128, 127));
    BatteryStatus = EwGetAutoObject(UtilsHelper)->BatterySOCupdate(pRecord, EwGetVariantOfColor(ResColorBarText));
    if (!BatteryStatus)
        return;
    OnSetLabel(BatteryStatus->Text);
    ComponentsShowView(Icon, true);
    Icon.OnSetColor(BatteryStatus->Color);
    Icon.OnSetFrameNumber(BatteryStatus->ImageFrame);
    LabelText.OnSetColor(BatteryStatus->Color);
}

void ComponentsBatteryPowerIcon::triggerAnimation(KitObject*)
{
    if (!BatteryStatus)
        return;
    switch (BatteryStatus->State)
    {
    case UtilsBatteryUIStatus::STATE_NORMAL:
        Icon.OnSetFrameNumber(BatteryStatus->ImageFrame);
        return;
    case UtilsBatteryUIStatus::STATE_ALARM:
        ComponentsShowView(Icon, toggleValue());
        return;
    case UtilsBatteryUIStatus::STATE_FAST_CHARGING:
        Phase = true;
        step();
        return;
    default:
    {
        const bool bWasSet = Phase;
        Phase = !Phase;
        if (!bWasSet)
            step();
        return;
    }
    }
}

void ComponentsBatteryPowerIcon::step()
{
    // The charge frames end at 7; the animation restarts at the frame the
    // charge itself shows (1 + charge / 15), never past the last frame.
    constexpr int32_t kLastChargeFrame = 7;
    if (Icon.FrameNumber < kLastChargeFrame)
        Icon.OnSetFrameNumber(Icon.FrameNumber + 1);
    else
        Icon.OnSetFrameNumber(std::min(
            kLastChargeFrame,
            1 + static_cast<int32_t>(EwGetAutoObject(UtilsHelper)->getImageFrameByBatteryPercentage(StateOfCharge))));
}

// ---------------------------------------------------------------------------

ComponentsNetworkIcon::ComponentsNetworkIcon()
{
    OnSetBounds(EwNewRect(0, 0, 27, 40));
    Icon.OnSetBitmap(KitLoadBitmap(ResNetworkIcons_24px));
    Icon.OnSetBounds(EwNewRect(0, 12, 24, 32));
    LabelText.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    WatchdogImage.OnSetBounds(EwNewRect(3, 1, 21, 13));
    WatchdogImage.OnSetColor(EwGetVariantOfColor(ResColorWHITE));
    WatchdogImage.OnSetAlignment(0x11);
    WatchdogImage.OnSetBitmap(KitLoadBitmap(ResNetworkWatchdog24));
    ComponentsShowView(WatchdogImage, false);
    Add(&WatchdogImage, 0);
    TrafficImage.OnSetBounds(EwNewRect(22, 2, 27, 16));
    TrafficImage.OnSetBitmap(KitLoadBitmap(ResTrafficData));
    ComponentsShowView(TrafficImage, false);
    Add(&TrafficImage, 0);
    ErrorImage.OnSetBounds(EwNewRect(15, 35, 27, 47));
    ErrorImage.OnSetColor(EwGetVariantOfColor(ResSignalRed));
    ErrorImage.OnSetBitmap(KitLoadBitmap(ResNetworkError));
    ComponentsShowView(ErrorImage, false);
    Add(&ErrorImage, 0);
    OnSetParameter10(EwGetAutoObject(ParametersINPUT_CONTROL_STATUS));
    Timer.OnSetPeriod(TICK_MS);
    Timer.OnTrigger = KitSlot(this, &ComponentsNetworkIcon::TimerElapsed);

    DataTransfer = static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_ICON_DATATRANSFER));
    Watchdog = static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_CONNECTION_WATCHDOG_ACTIVE));
    // Sending stays locked: the icon only reads the pulse and never
    // publishes the 99 it leaves in it.
    ConsumeValue(DataTransfer);
    DataTransfer->lockSending();
    EwAttachObjObserver(KitSlot(this, &ComponentsNetworkIcon::UpdateParameterData), Watchdog.get(), 0);
    EwAttachObjObserver(KitSlot(this, &ComponentsNetworkIcon::DataTransferRefreshed), DataTransfer.get(), 0);
    EwAttachRefObserver(KitSlot(this, &ComponentsNetworkIcon::ToggleWatchdogIcon), toggle());
    EwPostSignal(KitSlot(this, &ComponentsNetworkIcon::UpdateParameterData), this);
}

ComponentsNetworkIcon::~ComponentsNetworkIcon()
{
    Timer.OnSetEnabled(false);
    EwDetachObjObserver(KitSlot(this, &ComponentsNetworkIcon::UpdateParameterData), Watchdog.get(), 0);
    EwDetachObjObserver(KitSlot(this, &ComponentsNetworkIcon::DataTransferRefreshed), DataTransfer.get(), 0);
    EwDetachRefObserver(KitSlot(this, &ComponentsNetworkIcon::ToggleWatchdogIcon), toggle());
}

bool ComponentsNetworkIcon::watchdogActive()
{
    return enumValue(Watchdog) == 1;
}

int32_t ComponentsNetworkIcon::networkState()
{
    return enumValue(Parameter);
}

void ComponentsNetworkIcon::DataTransferRefreshed(KitObject*)
{
    // 99 again, so that an equal message next time is a change again.
    ConsumeValue(DataTransfer);
    TrafficCountdown = TRAFFIC_MS / TICK_MS;
    Timer.OnSetEnabled(true);
    UpdateParameterData(this);
}

void ComponentsNetworkIcon::TimerElapsed(KitObject*)
{
    if (TrafficCountdown < 1)
    {
        Timer.OnSetEnabled(false);
        UpdateParameterData(this);
        return;
    }
    --TrafficCountdown;
}

void ComponentsNetworkIcon::UpdateParameterData(KitObject*)
{
    if (!Parameter)
        return;
    const int32_t iState = networkState();
    OnSetVisible(iState != 0 || watchdogActive());
    Icon.OnSetFrameNumber(iState);
    ComponentsShowView(TrafficImage, TrafficCountdown > 0);
    ComponentsShowView(ErrorImage, false);
}

void ComponentsNetworkIcon::UpdateParameterData10(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData10(pSender);
    InvalidateViewState();
}

void ComponentsNetworkIcon::ToggleWatchdogIcon(KitObject*)
{
    ComponentsShowView(Icon, true);
    ComponentsShowView(WatchdogImage, false);
    if (!watchdogActive())
        return;
    auto* pTime = EwGetAutoObject(ParametersSYSTEM_TIME);
    const bool bEvenSecond = pTime && pTime->Seconds % 2 == 0;
    if ((toggleValue() && bEvenSecond) || networkState() == 0)
    {
        ComponentsShowView(Icon, false);
        ComponentsShowView(WatchdogImage, true);
    }
}

void ComponentsNetworkIcon::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const KitPoint frame = Icon.Bitmap ? Icon.Bitmap->FrameSize : KitPoint{24, 20};
    const KitPoint at{(size.X - frame.X) / 2 - 1, (size.Y - frame.Y) / 2};
    const KitRect icon = withSize(KitRect{at, at}, frame);
    Icon.OnSetBounds(icon);
    const KitPoint traffic{icon.Point2.X - 2, icon.Point1.Y + 2};
    TrafficImage.OnSetBounds(withSize(KitRect{traffic, traffic}, {5, 14}));
    const KitPoint error{icon.Point2.X - 10, icon.Point2.Y - 12};
    ErrorImage.OnSetBounds(withSize(KitRect{error, error}, {12, 12}));
    WatchdogImage.OnSetBounds(icon);
}

// ---------------------------------------------------------------------------

ComponentsMicrophoneIcon::ComponentsMicrophoneIcon()
{
    Icon.OnSetBitmap(KitLoadBitmap(ResMicIcon_24px));
    Icon.OnSetFrameNumber(0);
    Overlay.OnSetBounds(EwNewRect(0, 0, 24, 24));
    Overlay.OnSetBitmap(KitLoadBitmap(ResMicIcon_24px));
    Overlay.OnSetFrameNumber(2);
    ComponentsShowView(Overlay, false);
    Add(&Overlay, 0);
    OnSetVisible(false);
}

void ComponentsMicrophoneIcon::UpdateLayout(KitPoint size)
{
    ComponentsTopBarIcon::UpdateLayout(size);
    Icon.OnSetBounds(EwNewRect(Icon.Bounds.Point1.X, Icon.Bounds.Point1.Y, size.X, size.Y));
    Overlay.OnSetBounds(Icon.Bounds);
}

void ComponentsMicrophoneIcon::UpdateViewState(uint32_t u32State)
{
    ComponentsTopBarIcon::UpdateViewState(u32State);
    Overlay.OnSetColor(EwGetVariantOfColor(ResSignalBlue));
}

void ComponentsMicrophoneIcon::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    changeMicIcon();
}

void ComponentsMicrophoneIcon::UpdateParameterData1(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData1(pSender);
    changeMicIcon();
}

void ComponentsMicrophoneIcon::changeMicIcon()
{
    if (!Parameter1)
    {
        OnSetVisible(false);
        return;
    }
    std::string model = Parameter1->GetValueAsString().ToUtf8();
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool bNoModel = model.find("unknown") != std::string::npos || model.find("other") != std::string::npos;
    if (bNoModel || enumValue(Parameter) < 1)
    {
        OnSetVisible(false);
        return;
    }
    OnSetVisible(true);
    Icon.OnSetFrameNumber(0);
    ComponentsShowView(Overlay, true);
}

void ComponentsMicrophoneIcon::Blink(KitObject* pSender)
{
    ComponentsTopBarIcon::Blink(pSender);
    if (HasState(KitViewStateVisible))
        ComponentsShowView(Overlay, toggleValue());
}

// ---------------------------------------------------------------------------

ComponentsRemoteConnectionsIcon::ComponentsRemoteConnectionsIcon()
{
    OnSetBounds(EwNewRect(0, 0, 40, 40));
    LabelText.OnSetBounds(EwNewRect(0, 0, 30, 20));
    LabelText.OnSetAlignment(0x14);
    LabelText.OnSetString(KitString("9"));
    LabelText.OnSetFont(KitLoadFont(ResFontT10));
    ComponentsShowView(LabelText, true);
    // The number stands over the picture.
    Remove(&LabelText);
    Add(&LabelText, 0);
    Icon.OnSetBitmap(KitLoadBitmap(ResRemoteConnections_24px));
    Icon.OnSetBounds(EwNewRect(0, 0, 40, 40));
    Icon.OnSetFrameNumber(2);
}

void ComponentsRemoteConnectionsIcon::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const KitPoint at{size.X / 2 - 12, size.Y / 2 - 12};
    Icon.OnSetBounds(withSize(KitRect{at, at}, {24, 24}));
    LabelText.OnSetBounds(EwNewRect(LabelText.Bounds.Point1.X, LabelText.Bounds.Point1.Y, Icon.Bounds.Point2.X + 3,
                                    Icon.Bounds.Point2.Y));
}

void ComponentsRemoteConnectionsIcon::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    auto* pCount = EwCastObject<ParameterTypeUint32>(Parameter.get());
    const uint32_t n = pCount ? pCount->Value : 0;
    OnSetVisible(true);
    LabelText.OnSetString(KitString());
    if (n == 0)
        OnSetVisible(false);
    else if (n == 1)
        Icon.OnSetFrameNumber(0);
    else if (n == 2)
        Icon.OnSetFrameNumber(1);
    else
    {
        Icon.OnSetFrameNumber(2);
        LabelText.OnSetString(n <= 9 ? EwNewStringInt(static_cast<int32_t>(n), 0, 10) : KitString("+"));
    }
}

// ---------------------------------------------------------------------------

ComponentsEnumDrivenIcon::ComponentsEnumDrivenIcon()
{
    Icon.OnSetFrameNumber(0);
}

bool ComponentsEnumDrivenIcon::inSet(uint32_t u32Set, int32_t iValue)
{
    const int32_t iLow = iValue & 0xFF;
    return iLow < 32 && (u32Set >> iLow) & 1u;
}

void ComponentsEnumDrivenIcon::OnSetIcon(ResourcesBitmap* pIcon)
{
    if (pIcon == IconBitmap.get())
        return;
    IconBitmap = pIcon;
    Icon.OnSetBitmap(pIcon);
}

void ComponentsEnumDrivenIcon::OnSetHideByIndexes(uint32_t u32Set)
{
    if (u32Set == HideByIndexes)
        return;
    HideByIndexes = u32Set;
    EwSignal(KitSlot(this, &ComponentsEnumDrivenIcon::UpdateParameterData), this);
}

void ComponentsEnumDrivenIcon::OnSetItemsWithWarningColor(uint32_t u32Set)
{
    ItemsWithWarningColor = u32Set;
}

void ComponentsEnumDrivenIcon::OnSetDefaultColor(KitColor color)
{
    DefaultColor = color;
}

void ComponentsEnumDrivenIcon::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    if (!EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        OnSetVisible(false);
        return;
    }
    const int32_t v = enumValue(Parameter);
    OnSetVisible(!inSet(HideByIndexes, v));
    Icon.OnSetFrameNumber(v);
    InvalidateViewState();
}

void ComponentsEnumDrivenIcon::UpdateViewState(uint32_t u32State)
{
    ComponentsTopBarIcon::UpdateViewState(u32State);
    const int32_t v = Icon.FrameNumber;
    if (inSet(ItemsWithWarningColor, v))
        Icon.OnSetColor(EwGetVariantOfColor(ResSignalAmber));
    else if (inSet(RedSet, v))
        Icon.OnSetColor(EwGetVariantOfColor(ResSignalRed));
    else
        Icon.OnSetColor(DefaultColor);
}

// ---------------------------------------------------------------------------

ComponentsOnOffIcon::ComponentsOnOffIcon()
{
    Icon.OnSetFrameNumber(0);
}

void ComponentsOnOffIcon::OnSetIcon(ResourcesBitmap* pIcon)
{
    if (pIcon == IconBitmap.get())
        return;
    IconBitmap = pIcon;
    Icon.OnSetBitmap(pIcon);
}

void ComponentsOnOffIcon::UpdateParameterData(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData(pSender);
    OnSetVisible(enumValue(Parameter) == 1);
}

// ---------------------------------------------------------------------------

ComponentsScreenShotIcon::ComponentsScreenShotIcon()
{
    Icon.OnSetBitmap(KitLoadBitmap(ResScreenShot_40px));
    Icon.OnSetColor(EwGetVariantOfColor(ResSignalAmber));
    LabelText.OnSetColor(EwGetVariantOfColor(ResSignalAmber));
    const struct
    {
        EffectsColorEffect* pEffect;
        int32_t iCycles;
        int32_t iMs;
        const KitColorResource* pTo;
    } aEffects[] = {
        {&SuccessEffect, 1, SUCCESS_MS, &ResSignalBlue},
        {&FailureEffect, FAILURE_CYCLES, FAILURE_MS, &ResSignalRed},
    };
    for (const auto& e : aEffects)
    {
        e.pEffect->OnSetNoOfCycles(e.iCycles);
        e.pEffect->OnSetCycleDuration(e.iMs);
        e.pEffect->Value1 = KitColor::FromWord(0x00FFFFFF);
        e.pEffect->Value2 = EwGetVariantOfColor(*e.pTo);
        e.pEffect->Outlet = KitPropRef<KitColor>(this, &ComponentsScreenShotIcon::OnGetIconColor,
                                                 &ComponentsScreenShotIcon::OnSetIconColor);
        e.pEffect->OnFinished = KitSlot(this, &ComponentsScreenShotIcon::onEndOfScreenShotAnimation);
    }
}

ComponentsScreenShotIcon::~ComponentsScreenShotIcon()
{
    SuccessEffect.StopEffect();
    FailureEffect.StopEffect();
}

void ComponentsScreenShotIcon::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Icon.OnSetBounds(EwNewRect(Icon.Bounds.Point1.X, Icon.Bounds.Point1.Y, size.X, size.Y));
}

void ComponentsScreenShotIcon::UpdateParameterData(KitObject* pSender)
{
    if (!FirstUpdateDone)
    {
        // The value already there when the icon was bound is an old result.
        FirstUpdateDone = true;
        LocalResetParameter();
        return;
    }
    ComponentsGroup::UpdateParameterData(pSender);
    const int32_t v = enumValue(Parameter);
    if (v != 0 && v != 1)
        return;
    Icon.OnSetFrameNumber(v);
    OnSetVisible(true);
    (v == 1 ? SuccessEffect : FailureEffect).OnSetEnabled(true);
}

void ComponentsScreenShotIcon::onEndOfScreenShotAnimation(KitObject*)
{
    OnSetVisible(false);
    SuccessEffect.OnSetEnabled(false);
    FailureEffect.OnSetEnabled(false);
    LocalResetParameter();
}

void ComponentsScreenShotIcon::LocalResetParameter()
{
    ConsumeValue(Parameter);
}

// ---------------------------------------------------------------------------

ComponentsBatteryWarningLabel::ComponentsBatteryWarningLabel()
{
    OnSetBounds(EwNewRect(20, 400, 460, 460));
    TextColor = EwGetVariantOfColor(ResColorBarText);
    Font = KitLoadFont(ResFontT4);

    Frame.OnSetBounds(EwNewRect(0, 0, 440, 60));
    Frame.OnSetFilled(false);
    Frame.OnSetWidth(2);
    Frame.OnSetColor(UTILS_COLOR_REF(SignalAmber));
    Add(&Frame, 0);

    Text.OnSetBounds(EwNewRect(65, 0, 440, 60));
    Text.OnSetEllipsis(true);
    Text.OnSetWrapText(true);
    Text.OnSetAlignment(0x11);
    Text.OnSetColor(TextColor);
    Text.OnSetFormatString(KitString("---"));
    Text.OnSetScrolling(true);
    Text.OnSetFont(Font);
    Text.OnSetScriptFont(KitLoadFont(ResFontT5));
    Add(&Text, 0);

    WarningIcon.OnSetBounds(EwNewRect(0, 0, 65, 60));
    WarningIcon.OnSetBitmap(KitLoadBitmap(ResourcesSymbolIconsMedium));
    WarningIcon.OnSetFrameNumber(5);
    WarningIcon.OnSetColor(EwGetVariantOfColor(ResSignalAmber));
    Add(&WarningIcon, 0);
}

void ComponentsBatteryWarningLabel::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    for (CoreRectView* pView : {static_cast<CoreRectView*>(&Frame), static_cast<CoreRectView*>(&Text),
                                static_cast<CoreRectView*>(&WarningIcon)})
        pView->OnSetBounds(EwNewRect(pView->Bounds.Point1.X, 0, pView->Bounds.Point2.X, size.Y));
}

void ComponentsBatteryWarningLabel::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Text.OnSetColor(TextColor);
}

void ComponentsBatteryWarningLabel::OnSetFormatString(const KitString& text)
{
    if (text == FormatString)
        return;
    FormatString = text;
    Text.OnSetFormatString(text);
}

void ComponentsBatteryWarningLabel::OnSetTextColor(KitColor color)
{
    if (color == TextColor)
        return;
    TextColor = color;
    Text.OnSetColor(color);
}

void ComponentsBatteryWarningLabel::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font.get())
        return;
    Font = pFont;
    Text.OnSetFont(pFont);
}
