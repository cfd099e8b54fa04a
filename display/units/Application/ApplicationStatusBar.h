#pragma once
// The row of status icons at the top of the system display: time, battery,
// network, microphone, outputs, remote clients, accessories, the recording
// state and the screenshot result. The measurement display shows it through
// its slave strip and builds none itself.
//
// GUI thread only.

#include "Components/ComponentsDateTimeViewer.h"
#include "Components/ComponentsTopBarIcons.h"
#include "Components/ComponentsView.h"
#include "kit/Kit.h"

// The pictures of the icons this bar chooses itself.

class ApplicationStatusBar : public ComponentsView
{
    KIT_CLASS(ApplicationStatusBar, ComponentsView, "Application::StatusBar")
public:
    static constexpr uint16_t QUICK_MENU_POPUP = 41;

    ApplicationStatusBar();

    void OnSetEnabled(bool bEnabled) override;
    // RUN_STATUS: the recording icon, its picture and whether it blinks.
    void UpdateParameterData(KitObject* pSender) override;
    // STORAGE_DEVICE_CURRENT: the storage alert follows the item's state.
    void UpdateParameterData1(KitObject* pSender) override;
    void openQuickMenu(KitObject* pSender);

    // Which picture the recording icon shows for a run state; null: hidden.
    static const KitBitmapResource* RecordingIconOf(int32_t iRunState, bool& bBlinking);

    KitObject* HandleEvent(CoreEvent* pEvent) override;

    // The strip's own colour: the system display draws the bar over no
    // frame on the measurement screens, and the measurement display copies
    // those rows over its own strip.
    ViewsRectangle Background;
    ComponentsDateTimeViewer DateTime;
    ComponentsBatteryPowerIcon Battery;
    ComponentsNetworkIcon Network;
    ComponentsMicrophoneIcon Microphone;
    ComponentsOnOffIcon LineOut;
    ComponentsRemoteConnectionsIcon RemoteConnections;
    ComponentsEnumDrivenIcon WeatherStation;
    ComponentsOnOffIcon NoiseLocator;
    ComponentsEnumDrivenIcon CloudSync;
    ComponentsEnumDrivenIcon Gps;
    // Blinks with a picture per device state but "no errors", where it hides.
    ComponentsEnumDrivenIcon StorageAlert;
    ComponentsTopBarIcon Recording;
    ComponentsScreenShotIcon ScreenShot;
    CoreWipeTouchHandler QuickMenuStrip;
};
