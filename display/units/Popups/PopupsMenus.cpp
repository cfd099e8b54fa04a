/*
 * Builds the quick menu and the main menu and handles their buttons. The constructors place the
 * child views at fixed coordinates, bind them to shared parameter objects and connect their slots;
 * UpdateLayout then fits the touch area outside each menu to the actual size. The quick menu
 * closes itself before it starts a screenshot or changes the screen, while the main menu mostly
 * hands closing to slots of its base classes.
 */
#include "Popups/PopupsMenus.h"

#include "Application/ApplicationPavo.h"
#include "Configs/ConfigsPresets.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Device/DeviceBuild.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"


namespace
{
constexpr KitColor WHITE{255, 255, 255, 255};

// Global-state conditions: the state bit, disabling.
constexpr uint32_t disabledWhile(uint32_t u32Bit)
{
    // The bit number sits above two low bits, which hold 2 for disabling. Bit 16 gives 16 * 4 + 2
    // = 66, and B5, passed as 32 + 5 = 37, gives 150. B bits are therefore counted from 32, after
    // the A bits.
    return u32Bit << 2 | 2;
}

// The label is set empty, so these buttons show just the chosen frame of an icon bitmap.
void setUpButton(ComponentsPushButton& button, KitRect bounds, ComponentsWidgetConfig* pStyle, ResourcesBitmap* pIcon,
                 int32_t iFrame)
{
    button.OnSetBounds(bounds);
    button.OnSetAppearance(pStyle);
    button.OnSetLabel(KitString());
    button.OnSetIcon(pIcon);
    button.OnSetIconFrameNumber(iFrame);
}

void setUpTile(ComponentsMultiPushButton& tile, KitRect bounds)
{
    tile.OnSetBounds(bounds);
    tile.OnSetAppearance(EwGetAutoObject(ConfigsQuickMenuButtonConfig));
}
}  // namespace

// Quick menu.

PopupsQuickMenu::PopupsQuickMenu()
{
    OnSetBounds(ConfigsScreenSize);
    // MenuBackground takes the place of the inherited panel, which stays hidden but is still laid
    // out in UpdateLayout.
    Background.OnSetVisible(false);

    MenuBackground.OnSetBounds(EwNewRect(0, 0, 480, MENU_HEIGHT));
    MenuBackground.OnSetEdges(25);
    MenuBackground.OnSetColor(UTILS_COLOR_REF(ColorScreenBg));
    Add(&MenuBackground, 0);

    // Only the band below the menu closes it; a tap on the menu does not.
    OutsideTouchHandler.OnPress = KitSlot(static_cast<PopupsRollDownPopup*>(this), &PopupsRollDownPopup::onCloseMenu);

    // The slider shares its rows, 195 to 245, with the two symbols and ends about ten pixels short
    // of each.
    BrightnessSlider.OnSetBounds(EwNewRect(80, 195, 400, 245));
    BrightnessSlider.OnSetParameter(EwGetAutoObject(ParametersDISPLAY_BRIGHTNESS));
    Add(&BrightnessSlider, 0);

    BrightnessLow.OnSetBounds(EwNewRect(20, 195, 69, 245));
    BrightnessHigh.OnSetBounds(EwNewRect(410, 195, 460, 245));
    for (ViewsImage* pSymbol : {&BrightnessLow, &BrightnessHigh})
    {
        pSymbol->OnSetBitmap(KitLoadBitmap(ResDisplayBrightness));
        Add(pSymbol, 0);
    }
    // Both symbols use the same bitmap; the frame number alone tells high from low.
    BrightnessHigh.OnSetFrameNumber(1);

    SliderFrameUpper.OnSetBounds(EwNewRect(220, 263, 260, 265));
    SliderFrameLower.OnSetBounds(EwNewRect(220, 270, 260, 272));
    for (ViewsFrame* pFrame : {&SliderFrameUpper, &SliderFrameLower})
    {
        pFrame->OnSetBitmap(KitLoadBitmap(ResSwitchBackground));
        Add(pFrame, 0);
    }

    // The three tiles are 130 wide and stand 30 apart in one row, whatever the order in which they
    // are set up here.
    setUpTile(NetworkTile, EwNewRect(175, 80, 305, 190));
    NetworkTile.OnSetParameter(EwGetAutoObject(ParametersNM_ICON_STATUS));
    NetworkTile.OnSetParameter1(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS));
    NetworkTile.OnSetParameter2(EwGetAutoObject(ParametersNM_ENABLE_LAN));
    NetworkTile.OnSetParameter3(EwGetAutoObject(ParametersNM_ENABLE_WIFI));
    NetworkTile.OnSetIcon(KitLoadBitmap(ResNetworkIcons_64px));
    NetworkTile.OnSetIconFrameNumber(2);
    // The condition value is 150. It disables this tile alone; the sensor and battery tiles get no
    // condition here.
    NetworkTile.GlobalState0 = disabledWhile(32 + 5);   // B5: the network is not yet available
    Add(&NetworkTile, 0);

    setUpTile(SensorTile, EwNewRect(15, 80, 145, 190));
    SensorTile.OnSetParameter(EwGetAutoObject(ParametersSENSOR_DETECTED));
    SensorTile.OnSetParameter1(EwGetAutoObject(ParametersSENSOR_MODEL_STRING));
    SensorTile.OnSetIcon(KitLoadBitmap(ResMicIcon_64px));
    Add(&SensorTile, 0);

    setUpTile(BatteryTile, EwNewRect(335, 80, 465, 190));
    BatteryTile.OnSetParameter(EwGetAutoObject(ParametersBATT_STATUS));
    Add(&BatteryTile, 0);

    setUpButton(ScreenShotButton, EwNewRect(345, 0, 395, 50), EwGetAutoObject(ConfigsQuickMenuButtonConfig),
                KitLoadBitmap(ResScreenShot_40px), 1);
    ScreenShotButton.OnActivate = KitSlot(this, &PopupsQuickMenu::onScreenShot);
    Add(&ScreenShotButton, 0);

    setUpButton(SettingsButton, EwNewRect(410, 0, 460, 50), EwGetAutoObject(ConfigsQuickMenuButtonConfig),
                KitLoadBitmap(ResourcesSymbolIconsMedium), 7);
    SettingsButton.OnActivate = KitSlot(this, &PopupsQuickMenu::onOpenGeneralSettings);
    Add(&SettingsButton, 0);

    DateTime.OnSetBounds(EwNewRect(20, 0, 325, 40));
    DateTime.OnSetParameter(EwGetAutoObject(ParametersSYSTEM_DATE));
    DateTime.OnSetParameter1(EwGetAutoObject(ParametersSYSTEM_TIME));
    DateTime.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&DateTime, 0);
}

void PopupsQuickMenu::initSlot(KitObject* pSender)
{
    PopupsRollDownPopup::initSlot(pSender);
    // The brightness is what the keys change while the menu is open.
    OnSetFocus(&BrightnessSlider);
}

void PopupsQuickMenu::UpdateLayout(KitPoint size)
{
    PopupsRollDownPopup::UpdateLayout(size);
    // Read after the base layout, because the panel's vertical extent from there is kept and just
    // its sides are stretched to the full width.
    const KitRect panel = Background.Bounds;
    Background.OnSetBounds(EwNewRect(0, panel.Point1.Y, size.X, panel.Point2.Y));
    // Starts exactly at the menu's lower edge, so a change of MENU_HEIGHT moves the drawn panel
    // and the closing area together.
    OutsideTouchHandler.SetArea(EwNewRect(0, MENU_HEIGHT, size.X, size.Y));
}

void PopupsQuickMenu::UpdateViewState(uint32_t u32State)
{
    // The colours are fetched again on each view update, so they follow the colour variant in
    // force at that time.
    PopupsRollDownPopup::UpdateViewState(u32State);
    BrightnessLow.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    BrightnessHigh.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    SliderFrameUpper.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    SliderFrameLower.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
}

void PopupsQuickMenu::onScreenShot(KitObject* pSender)
{
    // The root is taken before the menu leaves its tree.
    auto* pRoot = kSystemDisplayBuild ? EwCastObject<ApplicationPavo>(GetRoot()) : nullptr;
    onCloseMenu(pSender);
    // Idle: the shot is asked for once the screen is drawn without the menu.
    if (pRoot)
        EwPostSignal(KitSlot(pRoot, &ApplicationPavo::RequestScreenShot), this);
}

void PopupsQuickMenu::onOpenGeneralSettings(KitObject* pSender)
{
    // The menu is closed first, then the device is told to change the screen.
    onCloseMenu(pSender);
    EwGetAutoObject(DeviceDevice)->OnSetScreen(SYSTEM_SETTINGS);
}

// Main menu.

PopupsMainMenu::PopupsMainMenu()
{
    OnSetBounds(ConfigsScreenSize);

    // A release in the strip right of the column closes; the press does not.
    OutsideTouchHandler.OnPress = KitSlot();
    OutsideTouchHandler.OnRelease = cancel();

    // Covers the whole column, edge to edge with the outside strip that UpdateLayout sets, so the
    // two areas do not overlap.
    MenuTouchHandler.SetArea(EwNewRect(0, 0, COLUMN_WIDTH, 800));
    Add(&MenuTouchHandler, 0);
    WipeHandler.OnSetBounds(EwNewRect(0, 0, COLUMN_WIDTH, 800));
    // A wipe in any of the four directions cancels the menu, just as the back button does.
    for (KitSlot* pSlot : {&WipeHandler.OnLeft, &WipeHandler.OnRight, &WipeHandler.OnUp, &WipeHandler.OnDown})
        *pSlot = cancel();
    Add(&WipeHandler, 0);

    TopBar.OnSetBounds(EwNewRect(0, 0, COLUMN_WIDTH, 68));
    Add(&TopBar, 0);

    setUpButton(BackButton, EwNewRect(0, 0, 68, 68), EwGetAutoObject(ConfigsHeaderButtonConfig),
                KitLoadBitmap(ResourcesNavigationIconsMedium), 2);
    BackButton.OnActivate = cancel();
    Add(&BackButton, 0);

    // Fills the top bar between the back button, which ends at 68, and the shutdown button, which
    // begins at 342.
    Title.OnSetBounds(EwNewRect(68, 0, 342, 68));
    Title.OnSetString(KitString("Menu"));
    Title.OnSetColor(WHITE);
    Title.OnSetFont(KitLoadFont(ResFontT3));
    Title.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Add(&Title, 0);

    setUpButton(ShutdownButton, EwNewRect(342, 0, COLUMN_WIDTH, 68), EwGetAutoObject(ConfigsEntryConfigSmallOnDark),
                KitLoadBitmap(ResHerunterfahren_36px), 0);
    ShutdownButton.OnActivate = KitSlot(this, &PopupsMainMenu::onShutdown);
    Add(&ShutdownButton, 0);

    // From here the entries stack without gaps: 68 to 589, 589 to 649, the separation to 651 and
    // the storage space to 800. Changing one height means moving its neighbours too.
    MeasurementFunctions.OnSetBounds(EwNewRect(0, 68, COLUMN_WIDTH, 589));
    // The four conditions come out as 66, 70, 134 and 198. They apply to the measurement
    // functions; the system functions below get none here and so are not greyed by these states.
    MeasurementFunctions.GlobalState0 = disabledWhile(16);        // A16 measurement series active
    MeasurementFunctions.GlobalState1 = disabledWhile(17);        // A17 partition active
    MeasurementFunctions.GlobalState2 = disabledWhile(32 + 1);    // B1 ongoing measurement
    MeasurementFunctions.GlobalState3 = disabledWhile(32 + 17);   // B17 system loading
    // Choosing a function also leaves the menu. The cast gives the slot an object of the class
    // that its method is named from.
    MeasurementFunctions.OnFunctionSelected = KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onExit);
    Add(&MeasurementFunctions, 0);

    SystemFunctions.OnSetBounds(EwNewRect(0, 589, COLUMN_WIDTH, 649));
    SystemFunctions.OnFunctionSelected = KitSlot(static_cast<UtilsPopup*>(this), &UtilsPopup::onExit);
    Add(&SystemFunctions, 0);

    Separation.OnSetBounds(EwNewRect(0, 649, COLUMN_WIDTH, 651));
    Separation.OnSetWidth(2);
    Add(&Separation, 0);

    StorageSpace.OnSetBounds(EwNewRect(0, 651, COLUMN_WIDTH, 800));
    Add(&StorageSpace, 0);
}

void PopupsMainMenu::UpdateLayout(KitPoint size)
{
    UtilsPopup::UpdateLayout(size);
    // Set after the base layout so that this narrower area is the one that stands; it leaves the
    // column itself out, where a release must not close the menu.
    OutsideTouchHandler.SetArea(EwNewRect(COLUMN_WIDTH, 0, size.X, size.Y));
}

void PopupsMainMenu::onShutdown(KitObject*)
{
    // The shutdown popup is opened by its ID through the shared popup manager; nothing here closes
    // the menu or shuts the device down directly.
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(SHUT_DOWN);
}
