#pragma once
// The small indicators of the top bar: a base icon (an image with an
// optional label that can blink with the device's seconds) and the icons
// built on it: battery, network, microphone, remote clients, an icon driven
// by any enumeration, an on/off icon and the screenshot result; and the
// framed battery warning line of the battery pages. The owner
// binds the parameters and lays them out; the icons never publish anything.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"

#include <cstdint>

class UtilsBatteryUIStatus;

class ComponentsTopBarIcon : public ComponentsGroup
{
    KIT_CLASS(ComponentsTopBarIcon, ComponentsGroup, "Components::TopBarIcon")
public:
    ComponentsTopBarIcon();
    ~ComponentsTopBarIcon() override;

    void UpdateLayout(KitPoint size) override;
    // The slot of the method table: each notification of the device's
    // toggle while blinking.
    virtual void Blink(KitObject* pSender);

    // A different text becomes the label's and hides the image.
    void OnSetLabel(const KitString& label);
    void OnSetBlinking(bool bBlinking);

    ViewsImage Icon;
    ViewsText LabelText;
    KitString Label;
    bool Blinking = false;

protected:
    static KitPropRef<bool> toggle();
    static bool toggleValue();
    void setShown(bool bShown) { OnSetVisible(bShown); }
};

class ComponentsBatteryPowerIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsBatteryPowerIcon, ComponentsTopBarIcon, "Components::BatteryPowerIcon")
public:
    ComponentsBatteryPowerIcon();
    ~ComponentsBatteryPowerIcon() override;

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;
    void StringUpdated(KitObject* pSender);
    void triggerAnimation(KitObject* pSender);

    KitRef<UtilsBatteryUIStatus> BatteryStatus;
    int8_t StateOfCharge = 0;
    bool Phase = false;

private:
    void step();
};

class ComponentsNetworkIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsNetworkIcon, ComponentsTopBarIcon, "Components::NetworkIcon")
public:
    static constexpr int32_t TICK_MS = 250;
    static constexpr int32_t TRAFFIC_MS = 6000;

    ComponentsNetworkIcon();
    ~ComponentsNetworkIcon() override;

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData10(KitObject* pSender) override;
    void DataTransferRefreshed(KitObject* pSender);
    void TimerElapsed(KitObject* pSender);
    void ToggleWatchdogIcon(KitObject* pSender);

    KitRef<ParameterParameter> DataTransfer;
    KitRef<ParameterParameter> Watchdog;
    CoreTimer Timer;
    int32_t TrafficCountdown = 0;
    ViewsImage WatchdogImage;
    ViewsImage TrafficImage;
    ViewsImage ErrorImage;

private:
    bool watchdogActive();
    int32_t networkState();
};

class ComponentsMicrophoneIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsMicrophoneIcon, ComponentsTopBarIcon, "Components::MicrophoneIcon")
public:
    ComponentsMicrophoneIcon();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void Blink(KitObject* pSender) override;
    void changeMicIcon();

    ViewsImage Overlay;
};

class ComponentsRemoteConnectionsIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsRemoteConnectionsIcon, ComponentsTopBarIcon, "Components::RemoteConnectionsIcon")
public:
    ComponentsRemoteConnectionsIcon();

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;
};

class ComponentsEnumDrivenIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsEnumDrivenIcon, ComponentsTopBarIcon, "Components::EnumDrivenIcon")
public:
    ComponentsEnumDrivenIcon();

    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetIcon(ResourcesBitmap* pIcon);
    void OnSetHideByIndexes(uint32_t u32Set);
    void OnSetItemsWithWarningColor(uint32_t u32Set);
    void OnSetDefaultColor(KitColor color);
    // Whether value v is in the bit set; values from 32 up are in none.
    static bool inSet(uint32_t u32Set, int32_t iValue);

    KitRef<ResourcesBitmap> IconBitmap;
    uint32_t HideByIndexes = 0xFFFFFFFF;
    uint32_t ItemsWithWarningColor = 0;
    uint32_t RedSet = 0;
    KitColor DefaultColor = KitColor::FromWord(0xFFFFFFFF);
};

class ComponentsOnOffIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsOnOffIcon, ComponentsTopBarIcon, "Components::OnOffIcon")
public:
    ComponentsOnOffIcon();

    void UpdateParameterData(KitObject* pSender) override;
    void OnSetIcon(ResourcesBitmap* pIcon);

    KitRef<ResourcesBitmap> IconBitmap;
};

class ComponentsScreenShotIcon : public ComponentsTopBarIcon
{
    KIT_CLASS(ComponentsScreenShotIcon, ComponentsTopBarIcon, "Components::ScreenShotIcon")
public:
    static constexpr int32_t SUCCESS_MS = 2000;
    static constexpr int32_t FAILURE_MS = 500;
    static constexpr int32_t FAILURE_CYCLES = 4;

    ComponentsScreenShotIcon();
    ~ComponentsScreenShotIcon() override;

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;
    void onEndOfScreenShotAnimation(KitObject* pSender);
    void LocalResetParameter();
    // The effects' outlet.
    KitColor OnGetIconColor() { return Icon.Color; }
    void OnSetIconColor(KitColor color) { Icon.OnSetColor(color); }

    EffectsColorEffect SuccessEffect;
    EffectsColorEffect FailureEffect;
    bool FirstUpdateDone = false;
};

// A framed amber warning line: an icon and a text of up to two rows.
class ComponentsBatteryWarningLabel : public ComponentsGroup
{
    KIT_CLASS(ComponentsBatteryWarningLabel, ComponentsGroup, "Components::BatteryWarningLabel")
public:
    ComponentsBatteryWarningLabel();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // Each stores a different value and hands it to the text.
    void OnSetFormatString(const KitString& text);
    void OnSetTextColor(KitColor color);
    void OnSetFont(ResourcesFont* pFont);

    ComponentsRoundedVectorRectangle Frame;
    ComponentsTextView Text;
    ViewsImage WarningIcon;
    KitString FormatString;
    KitColor TextColor;
    KitRef<ResourcesFont> Font;
};
