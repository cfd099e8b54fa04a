/*
 * Builds a 480 by 40 strip of icons and gives most of them a system parameter to follow on their
 * own. The recording icon and the storage alert are driven from here instead, through the bar's
 * own two parameters: one update method turns the run state into a picture, a blink and a
 * visibility, the other hands the current storage item's state object to the alert. Both icons
 * stay hidden until such a value has arrived. A touch handler as large as the bar opens the quick
 * menu.
 */
#include "Application/ApplicationStatusBar.h"

#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Device/Device.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"


namespace
{
// EnumsE_RUN_STATUS values the recording icon tells apart.
constexpr int32_t kRunning = 10;
// The pair kFreeze and kSaving is used as the ends of a range, so 13 counts with them although it
// has no name here.
constexpr int32_t kFreeze = 12;
constexpr int32_t kSaving = 14;
constexpr int32_t kEvent = 16;
constexpr int32_t kSchedulerPending = 20;
constexpr int32_t kSchedulerRunning = 21;
constexpr int32_t kSchedulerRecording = 22;
constexpr int32_t kDiskNoErrors = 6;   // EnumsE_DISK_DEVICE_STATE

// The icons differ only in their left and right edges; top and bottom are the bar's own, 0 and 40.
KitRect column(int32_t iLeft, int32_t iRight)
{
    return EwNewRect(iLeft, 0, iRight, 40);
}

// Bit sets of enumeration values, as the icons take them.
constexpr uint32_t bit(int32_t iValue)
{
    // Defined for values 0 to 31 only, since the set is one 32-bit word. For example bit(4) is
    // 0x10.
    return 1u << iValue;
}
}  // namespace

ApplicationStatusBar::ApplicationStatusBar()
{
    OnSetBounds(EwNewRect(0, 0, 480, 40));
    Background.OnSetBounds(column(0, 480));
    Background.OnSetColor(EwGetVariantOfColor(ResColoStatusBar));
    Add(&Background, 0);
    DateTime.OnSetBounds(column(20, 110));
    DateTime.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    // The viewer reads a time record from its second slot; its first is a
    // date's, which the bar does not show.
    DateTime.OnSetParameter1(EwGetAutoObject(ParametersSYSTEM_TIME));
    Add(&DateTime, 0);
    Battery.OnSetBounds(column(397, 460));
    Battery.OnSetParameter(EwGetAutoObject(ParametersBATT_STATUS));
    Add(&Battery, 0);
    Network.OnSetBounds(column(367, 397));
    Network.OnSetParameter(EwGetAutoObject(ParametersNM_ICON_STATUS));
    Add(&Network, 0);
    Microphone.OnSetBounds(column(354, 380));
    Microphone.OnSetParameter(EwGetAutoObject(ParametersSENSOR_DETECTED));
    Microphone.OnSetParameter1(EwGetAutoObject(ParametersSENSOR_MODEL_STRING));
    Microphone.OnSetParameter2(EwGetAutoObject(ParametersSENSOR_MODEL_SELECT));
    Add(&Microphone, 0);
    LineOut.OnSetBounds(column(341, 367));
    LineOut.OnSetIcon(KitLoadBitmap(ResLineOut_24PX));
    LineOut.OnSetParameter(EwGetAutoObject(ParametersHEADPHONE_JACK_STATUS));
    Add(&LineOut, 0);
    RemoteConnections.OnSetBounds(column(328, 354));
    RemoteConnections.OnSetParameter(EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT));
    Add(&RemoteConnections, 0);
    WeatherStation.OnSetBounds(column(315, 341));
    WeatherStation.OnSetIcon(KitLoadBitmap(ResWeatherIcons_24px));
    // The mask is 1 << 1, so it names the enumeration value 1, not the first value.
    WeatherStation.OnSetHideByIndexes(bit(1));
    WeatherStation.OnSetItemsWithWarningColor(bit(4));
    WeatherStation.OnSetParameter(EwGetAutoObject(ParametersWEATHER_SENSOR_CONNECTION_STATUS));
    Add(&WeatherStation, 0);
    NoiseLocator.OnSetBounds(column(302, 328));
    NoiseLocator.OnSetIcon(KitLoadBitmap(ResNoiseLocator_24px));
    NoiseLocator.OnSetParameter(EwGetAutoObject(ParametersNOISELOC_CONNECTION_STATUS));
    Add(&NoiseLocator, 0);
    CloudSync.OnSetBounds(column(289, 315));
    CloudSync.OnSetIcon(KitLoadBitmap(ResCloudSyncIcons_24px));
    CloudSync.OnSetHideByIndexes(bit(1));
    CloudSync.OnSetParameter(EwGetAutoObject(ParametersCLOUD_FILE_SYNC_STATUS));
    Add(&CloudSync, 0);
    Gps.OnSetBounds(column(276, 302));
    Gps.OnSetIcon(KitLoadBitmap(ResGPSIcons_24px));
    Gps.OnSetHideByIndexes(bit(1));
    Gps.OnSetItemsWithWarningColor(bit(2));
    Gps.OnSetParameter(EwGetAutoObject(ParametersGPS_STATE));
    Add(&Gps, 0);
    StorageAlert.OnSetBounds(column(263, 289));
    StorageAlert.OnSetIcon(KitLoadBitmap(ResStorageAlert24p));
    // The state 6 gives the mask 0x40. No other state is in the set, so each of them leaves the
    // alert showing.
    StorageAlert.OnSetHideByIndexes(bit(kDiskNoErrors));
    StorageAlert.OnSetDefaultColor(EwGetVariantOfColor(ResSignalAmber));
    StorageAlert.OnSetBlinking(true);
    // The alert has no parameter yet. It gets one in UpdateParameterData1, once a storage item
    // with a state is there.
    StorageAlert.OnSetVisible(false);
    Add(&StorageAlert, 0);
    // Takes the same column as the storage alert, 263 to 289.
    Recording.OnSetBounds(column(263, 289));
    Recording.Icon.OnSetBitmap(KitLoadBitmap(ResRecordingIcon24));
    Recording.OnSetVisible(false);
    Add(&Recording, 0);
    ScreenShot.OnSetBounds(column(110, 150));
    ScreenShot.OnSetParameter(EwGetAutoObject(ParametersSTORE_SCREEN_SHOT_SUCCESS));
    Add(&ScreenShot, 0);
    QuickMenuStrip.OnSetBounds(EwNewRect(0, 0, 480, 40));
    QuickMenuStrip.OnDown = KitSlot(this, &ApplicationStatusBar::openQuickMenu);
    Add(&QuickMenuStrip, 0);

    // These two belong to the bar itself and are what UpdateParameterData and UpdateParameterData1
    // read. They are set after the icons have been configured, so an update finds them ready.
    OnSetParameter(EwGetAutoObject(ParametersRUN_STATUS));
    OnSetParameter1(EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT));
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    for (const char* pszName : {"BATT_STATUS", "RUN_STATUS", "STORAGE_DEVICE_CURRENT"})
        if (const SParametersRow* pRow = ParametersRowByName(pszName))
            pDevice->ParamRequest(pRow->Pid);
}

// The background holds a colour already resolved for the styles of that moment, so a change of
// styles has to resolve it again. The event goes on to the base class in either case.
KitObject* ApplicationStatusBar::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
        Background.OnSetColor(EwGetVariantOfColor(ResColoStatusBar));
    return ComponentsView::HandleEvent(pEvent);
}

// The touch handler has an enabled flag of its own, which has to follow the bar's or the quick
// menu would still open from a disabled bar.
void ApplicationStatusBar::OnSetEnabled(bool bEnabled)
{
    ComponentsView::OnSetEnabled(bEnabled);
    QuickMenuStrip.Enabled = bEnabled;
}

// The tests run from the exclusions to the special cases, and what is left gets the plain picture.
// So 9 and 13 give null, 10 the plain picture blinking, 16 the event picture blinking, 20 the
// schedule picture steady and 21 the same picture blinking.
const KitBitmapResource* ApplicationStatusBar::RecordingIconOf(int32_t iRunState, bool& bBlinking)
{
    bBlinking = false;
    if (iRunState < kRunning || (iRunState >= kFreeze && iRunState <= kSaving))
        return nullptr;
    // Has to return before the blink is switched on: a pending schedule shares its picture with a
    // running one and differs only in standing still.
    if (iRunState == kSchedulerPending)
        return &ResRecordingScheduleIcon24;
    bBlinking = true;
    if (iRunState == kEvent)
        return &ResRecordingEventIcon24;
    if (iRunState == kSchedulerRunning || iRunState == kSchedulerRecording)
        return &ResRecordingScheduleIcon24;
    // Also reached by values without a name here, such as 11 or 15.
    return &ResRecordingIcon24;
}

void ApplicationStatusBar::UpdateParameterData(KitObject* pSender)
{
    // The cast gives null when no enumeration is bound; the icon then keeps its last look.
    if (auto* pRunState = EwCastObject<ParameterTypeEnum>(Parameter))
    {
        bool bBlinking = false;
        const KitBitmapResource* pIcon = RecordingIconOf(pRunState->ID, bBlinking);
        // Without a picture the old bitmap stays loaded, which does not show because the icon is
        // hidden below.
        if (pIcon)
            Recording.Icon.OnSetBitmap(KitLoadBitmap(*pIcon));
        Recording.OnSetBlinking(bBlinking);
        Recording.OnSetVisible(pIcon != nullptr);
    }
    ComponentsView::UpdateParameterData(pSender);
}

void ApplicationStatusBar::UpdateParameterData1(KitObject* pSender)
{
    // An item that carries no state leaves the alert bound to the state object it had before.
    if (auto* pItem = EwCastObject<StructsS_STORAGE_DEVICE_ITEM>(Parameter1.get()); pItem && pItem->DeviceState)
    {
        StorageAlert.OnSetParameter(pItem->DeviceState.get());
        // A new record fills the same state object: the icon reads it again.
        StorageAlert.UpdateParameterData(pItem);
    }
    ComponentsView::UpdateParameterData1(pSender);
}

void ApplicationStatusBar::openQuickMenu(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(QUICK_MENU_POPUP);
}
