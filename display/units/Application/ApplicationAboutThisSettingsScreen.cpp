#include "Application/ApplicationAboutThisSettingsScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsPopups.h"
#include "Strings/StringsSettingsScreens.h"
#include "Strings/StringsSystem.h"
#include "Structs/Structs.h"
#include "Utils/UtilsConvert.h"

namespace
{
// Update states (FW_UPDATE_STATUS_UI) whose text takes the new version.
constexpr int32_t kNewAvailable = 2;
constexpr int32_t kDownloading = 3;
constexpr int32_t kReadyToInstall = 5;
constexpr int32_t kReadyToInstallRunning = 6;
constexpr int32_t kReadyBatteryLow = 9;
constexpr int32_t kServiceStarting = 12;
constexpr int32_t kInstallNow = 3;   // FW_UPDATE_BUTTON_STATUS
constexpr int32_t kLocked = 1;       // FW_UPDATE_LOCK_STATUS
constexpr int32_t kLockable = 2;
constexpr int32_t kSpanish = 4;

// Global-state conditions.
constexpr uint32_t kHiddenWhileNetworkStarting = 148;
constexpr uint32_t kShownWhileNetworkStarting = 149;
constexpr uint32_t kDisabledWhileMeasuring = 134;
constexpr uint32_t kDisabledWhileSeries = 66;
constexpr uint32_t kDisabledWhilePartition = 70;
constexpr uint32_t kDisabledWhileRestricted = 186;
constexpr uint32_t kHiddenForServiceLocked = 124;

constexpr uint16_t kPopupDeviceName = 99;
constexpr uint16_t kPopupChecksum = 147;
constexpr uint16_t kPopupSensorLock = 148;
constexpr uint16_t kPopupFirmwareLock = 115;
constexpr uint16_t kPopupDetails = 65;

constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;

KitString replaceAll(const KitString& text, const KitString& what, const KitString& with)
{
    KitString result;
    int32_t iFrom = 0;
    for (int32_t iAt = text.Find(what); iAt >= 0; iAt = text.Find(what, iFrom))
    {
        result += text.Mid(iFrom, iAt - iFrom) + with;
        iFrom = iAt + what.Length();
    }
    return result + text.Mid(iFrom, text.Length() - iFrom);
}

// A string constant, so that the title follows a change of language.
void placeTitle(ComponentsEntry& entry, KitRect bounds, const KitStringConstant& text)
{
    entry.OnSetBounds(bounds);
    entry.OnSetTextToShow(text);
}

// A row is one line high: a serial number or version longer than its value
// box scrolls, as wrapped it would stand over the rows around it, and cut it
// would lose the characters that tell builds apart.
void placeValue(ComponentsDisplay_StringValue& value, KitRect bounds)
{
    value.OnSetBounds(bounds);
    value.OnSetAlignment(kAlignRight);
    value.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    value.OnSetScrolling(true);
}

void placeStateLine(ComponentsEntry& entry)
{
    entry.OnSetBounds(EwNewRect(20, 240, 460, 310));
    entry.OnSetAlignment(kAlignLeft);
    entry.OnSetFont(KitLoadFont(ResFontH3));
}

void placeLink(ComponentsHyperLinkOpenPopup& link, KitRect bounds, const KitString& text, uint16_t u16Popup)
{
    link.OnSetBounds(bounds);
    link.OnSetTextToShow(text);
    link.OnSetAlignment(kAlignLeft);
    link.OnSetShowBottomLine(false);
    link.LinkPopup = u16Popup;
    link.OnSetVisible(false);
}
}  // namespace

ApplicationAboutThisSettingsScreen::ApplicationAboutThisSettingsScreen()
{
    Status = EwGetAutoObject(ParametersFW_UPDATE_STATUS_UI);
    Progress = EwGetAutoObject(ParametersFW_UPDATE_DOWNLOAD_PROGRESS);
    NewVersion = EwGetAutoObject(ParametersFW_UPDATE_NEW_FW_VERSION);
    ButtonDisable = EwGetAutoObject(ParametersFW_UPDATE_BUTTON_DISABLE);
    FirmwareVersion = EwGetAutoObject(ParametersFW_VERSION);
    ButtonStatus = EwGetAutoObject(ParametersFW_UPDATE_BUTTON_STATUS);
    LockStatus = EwGetAutoObject(ParametersFW_UPDATE_LOCK_STATUS);
    BootloaderVersion = EwGetAutoObject(ParametersVERSION_UBOOT);

    OnSetBounds(EwNewRect(0, 0, 480, 700));

    placeTitle(SerialTitle, EwNewRect(20, 20, 260, 70), StringsTXT_ABOUT_SERIAL_NUMBER);
    Add(&SerialTitle, 0);
    placeValue(SerialValue, EwNewRect(260, 20, 460, 70));
    SerialValue.OnSetParameter(EwGetAutoObject(ParametersSERIAL_NO_STRING));
    Add(&SerialValue, 0);

    placeTitle(DeviceNameTitle, EwNewRect(20, 70, 260, 120), StringsTXT_ABOUT_DEVICE_NAME);
    Add(&DeviceNameTitle, 0);
    DeviceNameEditor.OnSetBounds(EwNewRect(260, 75, 460, 115));
    DeviceNameEditor.OnSetAlignment(kAlignRight);
    DeviceNameEditor.TapPopup = kPopupDeviceName;
    DeviceNameEditor.OnSetParameter(EwGetAutoObject(ParametersDEVICE_NAME));
    Add(&DeviceNameEditor, 0);

    UpperLine.OnSetBounds(EwNewRect(20, 115, 460, 145));
    Add(&UpperLine, 0);

    // A product name, never translated.
    BootloaderTitle.OnSetBounds(EwNewRect(20, 140, 260, 190));
    BootloaderTitle.OnSetTextToShow(KitString("Bootloader"));
    Add(&BootloaderTitle, 0);
    placeValue(BootloaderValue, EwNewRect(210, 140, 460, 190));
    BootloaderValue.OnSetReplaceString(KitString());
    Add(&BootloaderValue, 0);
    placeTitle(FirmwareTitle, EwNewRect(20, 190, 260, 240), StringsTXT_ABOUT_FIRMWARE);
    Add(&FirmwareTitle, 0);
    placeValue(FirmwareValue, EwNewRect(210, 190, 460, 240));
    FirmwareValue.OnSetReplaceString(KitString());
    Add(&FirmwareValue, 0);

    VersionArea.OnSetBounds(EwNewRect(210, 145, 460, 239));
    VersionArea.OnSetAppearance(EwGetAutoObject(ConfigsNoBackgroundB1));
    VersionArea.OnPressAndHold = KitSlot(this, &ApplicationAboutThisSettingsScreen::onLongPressFW);
    Add(&VersionArea, 0);

    placeStateLine(StatusLine);
    StatusLine.GlobalState0 = kHiddenWhileNetworkStarting;
    Add(&StatusLine, 0);
    placeStateLine(StartingLine);
    StartingLine.OnSetTextToShow(StringsTXT_FW_UPD_NM_NOT_AVAILABLE);
    StartingLine.GlobalState0 = kShownWhileNetworkStarting;
    Add(&StartingLine, 0);
    placeStateLine(LockedLine);
    LockedLine.OnSetTextToShow(StringsTXT_FIRMWARE_UPDATE_LOCKED);
    LockedLine.OnSetVisible(false);
    Add(&LockedLine, 0);

    UpdateButton.OnSetBounds(EwNewRect(20, 302, 460, 350));
    UpdateButton.OnSetAlignment(kAlignLeft);
    UpdateButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    UpdateButton.OnSetParameter(ButtonStatus);
    UpdateButton.GlobalState0 = kHiddenWhileNetworkStarting;
    UpdateButton.OnActivate = KitSlot(this, &ApplicationAboutThisSettingsScreen::fwButtonPress);
    Add(&UpdateButton, 0);

    RevealTimer.OnSetPeriod(REVEAL_MS);
    RevealTimer.OnTrigger = KitSlot(this, &ApplicationAboutThisSettingsScreen::currenBootFwVersions);

    LowerLine.OnSetBounds(EwNewRect(20, 505, 460, 520));
    LowerLine.OnSetVisible(false);
    Add(&LowerLine, 0);
    placeLink(ChecksumLink, EwNewRect(20, 520, 440, 580), StringsTXT_FW_CHECKSUM.Get(), kPopupChecksum);
    Add(&ChecksumLink, 0);
    placeLink(RestrictionLink, EwNewRect(20, 580, 440, 640), StringsTXT_LOCK_CEM_RESTRICTION.Get(),
              kPopupSensorLock);
    RestrictionLink.GlobalState0 = kDisabledWhileRestricted;
    Add(&RestrictionLink, 0);
    placeLink(DisableLink, EwNewRect(20, 640, 440, 700), StringsTXT_FIRMWARE_LOCKING_BUTTON.Get(),
              kPopupFirmwareLock);
    Add(&DisableLink, 0);
    // A service entry, reachable by any user unless the service lock is set.
    DebugLink.OnSetBounds(EwNewRect(460, 580, 480, 700));
    DebugLink.OnSetTextToShow(KitString("Debug"));
    DebugLink.OnSetTextVertical(true);
    // Vertical text stacks one letter a row at the wrapping caption's row
    // distance; the link face's letters are taller than that row and run
    // into each other, the small bold face's stand apart in it, and no two
    // of them fit side by side in the strip.
    DebugLink.Button.Caption.OnSetFont(KitLoadFont(ResFontT7));
    DebugLink.LinkPopup = kPopupDetails;
    DebugLink.GlobalState0 = kHiddenForServiceLocked;
    Add(&DebugLink, 0);

    observe(true);
    EwPostSignal(KitSlot(this, &ApplicationAboutThisSettingsScreen::updateStatusFunc), this);
    EwPostSignal(KitSlot(this, &ApplicationAboutThisSettingsScreen::currenBootFwVersions), this);
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    for (ParameterParameter* pParameter :
         {static_cast<ParameterParameter*>(Status.get()), static_cast<ParameterParameter*>(Progress.get()),
          static_cast<ParameterParameter*>(NewVersion.get()), static_cast<ParameterParameter*>(FirmwareVersion.get()),
          static_cast<ParameterParameter*>(BootloaderVersion.get()),
          static_cast<ParameterParameter*>(ButtonDisable.get()), static_cast<ParameterParameter*>(LockStatus.get())})
        pDevice->ParamRequest(pParameter->Pid);
}

ApplicationAboutThisSettingsScreen::~ApplicationAboutThisSettingsScreen()
{
    observe(false);
}

void ApplicationAboutThisSettingsScreen::observe(bool bAttach)
{
    using Self = ApplicationAboutThisSettingsScreen;
    const struct
    {
        void (Self::*pfnSlot)(KitObject*);
        KitObject* pObject;
    } aObservers[] = {
        {&Self::updateStatusFunc, Status},         {&Self::updateStatusFunc, Progress},
        {&Self::updateStatusFunc, NewVersion},     {&Self::currenBootFwVersions, FirmwareVersion},
        {&Self::currenBootFwVersions, BootloaderVersion}, {&Self::disableUpdate, ButtonDisable},
        {&Self::buttonStatusUpdate, ButtonStatus}, {&Self::FWlockChanged, LockStatus},
    };
    for (const auto& observer : aObservers)
    {
        if (bAttach)
            EwAttachObjObserver(KitSlot(this, observer.pfnSlot), observer.pObject, 0);
        else
            EwDetachObjObserver(KitSlot(this, observer.pfnSlot), observer.pObject, 0);
    }
}

void ApplicationAboutThisSettingsScreen::onEnterFunc(KitObject* pSender)
{
    ApplicationContentScreen::onEnterFunc(pSender);
    EwGetAutoObject(ParametersFW_UPDATE_ANCHOR)->Publish();
}

void ApplicationAboutThisSettingsScreen::updateStatusFunc(KitObject* /*pSender*/)
{
    const int32_t iStatus = Status->ID;
    KitString text = Status->GetTextByEnum(iStatus);
    switch (iStatus)
    {
    case kNewAvailable:
    case kReadyToInstall:
    case kReadyToInstallRunning:
    case kReadyBatteryLow:
        text = replaceAll(text, KitString(u"\u00A7"), EwGetAutoObject(UtilsConvert)->fwToString(NewVersion->String));
        break;
    case kDownloading:
    {
        KitString value("...");
        if (PreviousStatus != kDownloading)
        {
            // The download has just begun: the last download's progress
            // must not show, and the service has no use for the reset.
            Progress->lockSending();
            Progress->OnSetValue(0.0f);
            Progress->unlockSending();
        }
        else if (Progress->Value != 0.0f)
            value = EwNewStringInt(static_cast<int32_t>(EwMathRound(Progress->Value * 100.0f)), 0, 10);
        text = replaceAll(text, KitString(u"\u00A7"), value);
        break;
    }
    default:
        break;
    }
    StatusLine.OnSetTextToShow(text);
    PreviousStatus = iStatus;
    updateStateLines();
}

// While the network is not yet available the service-starting line stands
// in for the status, but only while the service itself says it is starting:
// one that reports a state of its own (no network manager to start, so
// offline) is shown as it reports, not as starting for ever.
void ApplicationAboutThisSettingsScreen::updateStateLines()
{
    const bool bLocked = LockStatus->ID == kLocked;
    const bool bStarting = Status->ID == kServiceStarting;
    // The button keeps its condition: without a network it has nothing to do.
    StatusLine.GlobalState0 = bStarting ? kHiddenWhileNetworkStarting : 0;
    LockedLine.OnSetVisible(bLocked);
    UpdateButton.OnSetVisible(!bLocked);
    StartingLine.OnSetVisible(!bLocked && bStarting);
    StatusLine.OnSetVisible(!bLocked);
    StatusLine.onGlobalStateEvent(this);
}

void ApplicationAboutThisSettingsScreen::currenBootFwVersions(KitObject* /*pSender*/)
{
    LowerLine.OnSetVisible(false);
    ChecksumLink.OnSetVisible(false);
    RestrictionLink.OnSetVisible(false);
    DisableLink.OnSetVisible(false);
    RevealTimer.OnSetEnabled(false);
    UtilsConvertClass* pConvert = EwGetAutoObject(UtilsConvert);
    if (!FirmwareVersion->String.IsEmpty())
        FirmwareValue.OnSetReplaceString(pConvert->fwToString(FirmwareVersion->String));
    if (!BootloaderVersion->String.IsEmpty())
        BootloaderValue.OnSetReplaceString(pConvert->fwToString(BootloaderVersion->String));
}

void ApplicationAboutThisSettingsScreen::disableUpdate(KitObject* /*pSender*/)
{
    UpdateButton.OnSetEnabled(ButtonDisable->ID == 0);
}

void ApplicationAboutThisSettingsScreen::buttonStatusUpdate(KitObject* /*pSender*/)
{
    // Installing stops everything; the other presses are harmless during a
    // measurement.
    const bool bInstall = ButtonStatus->ID == kInstallNow;
    UpdateButton.GlobalState1 = bInstall ? kDisabledWhileMeasuring : 0;
    UpdateButton.GlobalState2 = bInstall ? kDisabledWhileSeries : 0;
    UpdateButton.GlobalState3 = bInstall ? kDisabledWhilePartition : 0;
    UpdateButton.onGlobalStateEvent(this);
}

void ApplicationAboutThisSettingsScreen::FWlockChanged(KitObject* /*pSender*/)
{
    updateStateLines();
}

void ApplicationAboutThisSettingsScreen::fwButtonPress(KitObject* /*pSender*/)
{
    if (ButtonDisable->ID != 0)
        return;
    // Locked around the change so that a press equal to the last one is
    // still sent: the message is the request.
    EnumsE_FW_UPDATE_BUTTON_STATUS* pPressed = EwGetAutoObject(ParametersFW_UPDATE_BUTTON_PRESSED);
    pPressed->lockSending();
    pPressed->OnSetID(ButtonStatus->ID);
    pPressed->unlockSending();
    pPressed->Publish();
}

void ApplicationAboutThisSettingsScreen::onLongPressFW(KitObject* /*pSender*/)
{
    const int32_t iLock = LockStatus->ID;
    if (iLock == kLocked || iLock == kLockable)
    {
        ChecksumLink.OnSetVisible(true);
        DisableLink.OnSetVisible(true);
        DisableLink.OnSetEnabled(iLock == kLockable);
        LowerLine.OnSetVisible(true);
        if (KitGetLanguage() == kSpanish)
            RestrictionLink.OnSetVisible(true);
    }
    RevealTimer.StartTimer();
    RevealTimer.OnSetEnabled(true);
    if (!FirmwareVersion->String.IsEmpty())
        FirmwareValue.OnSetReplaceString(FirmwareVersion->String);
    if (!BootloaderVersion->String.IsEmpty())
        BootloaderValue.OnSetReplaceString(BootloaderVersion->String);
}
