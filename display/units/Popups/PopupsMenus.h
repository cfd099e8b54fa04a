#pragma once
// The system display's two menus: the quick menu rolled down from the top
// edge and the main menu slid in from the left as a column. Neither holds
// logic of its own: the widgets inside show and publish their parameters,
// and every choice made in one closes the menu through the popup's exit.
//
// GUI thread only.

#include "Components/ComponentsDateTimeViewer.h"
#include "Components/ComponentsMeasurementFunctionsMenu.h"
#include "Components/ComponentsMenuTopBar.h"
#include "Components/ComponentsMultiPushButton.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsSlider.h"
#include "Components/ComponentsSystemFunctions.h"
#include "Components/ComponentsTopBarIcons.h"
#include "Popups/PopupsFrames.h"
#include "kit/Kit.h"


// Popup 41.
class PopupsQuickMenu : public PopupsRollDownPopup
{
    KIT_CLASS(PopupsQuickMenu, PopupsRollDownPopup, "Popups::QuickMenu")
public:
    static constexpr int32_t MENU_HEIGHT = 280;
    static constexpr uint8_t SYSTEM_SETTINGS = 11;

    PopupsQuickMenu();

    void initSlot(KitObject* pSender) override;
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void onScreenShot(KitObject* pSender);
    void onOpenGeneralSettings(KitObject* pSender);

    ComponentsRoundedVectorRectangle MenuBackground;
    ComponentsEnumSlider BrightnessSlider;
    ViewsImage BrightnessLow;
    ViewsImage BrightnessHigh;
    ViewsFrame SliderFrameUpper;
    ViewsFrame SliderFrameLower;
    ComponentsMultiButtonWifiMultiButton NetworkTile;
    ComponentsMultiButtonSensorManagement SensorTile;
    ComponentsStateOfCharge BatteryTile;
    ComponentsPushButton ScreenShotButton;
    ComponentsPushButton SettingsButton;
    ComponentsDateTimeViewer DateTime;
};

// Popup 59: a 410 px column over the whole screen; the strip right of it
// closes the menu.
class PopupsMainMenu : public UtilsPopup
{
    KIT_CLASS(PopupsMainMenu, UtilsPopup, "Popups::MainMenu")
public:
    static constexpr int32_t COLUMN_WIDTH = 410;
    static constexpr uint16_t SHUT_DOWN = 88;

    PopupsMainMenu();

    void UpdateLayout(KitPoint size) override;

    void onShutdown(KitObject* pSender);

    CoreSimpleTouchHandler MenuTouchHandler;
    CoreWipeTouchHandler WipeHandler;
    ComponentsMenuTopBar TopBar;
    ComponentsPushButton BackButton;
    ViewsText Title;
    ComponentsPushButton ShutdownButton;
    ComponentsMeasurementFunctionsMenu MeasurementFunctions;
    ComponentsSystemFunctions SystemFunctions;
    ComponentsSeparationLine Separation;
    ComponentsSpaceMenuContent StorageSpace;

private:
    KitSlot cancel() { return KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onCancel); }
};
