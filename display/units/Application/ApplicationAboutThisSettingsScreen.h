#pragma once
// The about page of the system settings: the instrument's identity and the
// user's side of the firmware update. The update itself runs in the service
// programs; this page shows their state and sends the presses of its one
// button, whose meaning the service sets. A long press on the versions
// shows, for 10 s, the unshortened versions and, where updates can be
// locked, the checksum and lock links.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsSeparationLine.h"

class EnumsE_BOOLEAN;
class EnumsE_FW_UPDATE_BUTTON_STATUS;
class EnumsE_FW_UPDATE_LOCK_STATUS;
class EnumsE_FW_UPDATE_STATUS_UI;
class ParameterTypeFloat;
class StructsS_STRING;

class ApplicationAboutThisSettingsScreen : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationAboutThisSettingsScreen, ApplicationContentScreen, "Application::AboutThisSettingsScreen")
public:
    // How long the long press shows the hidden links and raw versions.
    static constexpr int32_t REVEAL_MS = 10000;

    ApplicationAboutThisSettingsScreen();
    ~ApplicationAboutThisSettingsScreen() override;

    // Tells the service that the user looks at the update state.
    void onEnterFunc(KitObject* pSender) override;

    void updateStatusFunc(KitObject* pSender);
    // Which of the status, starting and locked lines and the button show.
    void updateStateLines();
    // Also the end of the long press's reveal.
    void currenBootFwVersions(KitObject* pSender);
    void disableUpdate(KitObject* pSender);
    void buttonStatusUpdate(KitObject* pSender);
    void FWlockChanged(KitObject* pSender);
    void fwButtonPress(KitObject* pSender);
    void onLongPressFW(KitObject* pSender);

    ComponentsEntry SerialTitle;
    ComponentsDisplay_StringValue SerialValue;
    ComponentsEntry DeviceNameTitle;
    ComponentsGenericStringEditor DeviceNameEditor;
    ComponentsSeparationLine UpperLine;
    ComponentsEntry BootloaderTitle;
    ComponentsDisplay_StringValue BootloaderValue;
    ComponentsEntry FirmwareTitle;
    ComponentsDisplay_StringValue FirmwareValue;
    ComponentsPushButton VersionArea;
    ComponentsEntry StatusLine;
    ComponentsEntry StartingLine;
    ComponentsEntry LockedLine;
    ComponentsEnumButton UpdateButton;
    CoreTimer RevealTimer;
    ComponentsSeparationLine LowerLine;
    ComponentsHyperLinkOpenPopup ChecksumLink;
    ComponentsHyperLinkOpenPopup RestrictionLink;
    ComponentsHyperLinkOpenPopup DisableLink;
    ComponentsHyperLinkOpenPopup DebugLink;

    KitRef<EnumsE_FW_UPDATE_STATUS_UI> Status;
    KitRef<ParameterTypeFloat> Progress;
    KitRef<StructsS_STRING> NewVersion;
    KitRef<EnumsE_BOOLEAN> ButtonDisable;
    KitRef<StructsS_STRING> FirmwareVersion;
    KitRef<EnumsE_FW_UPDATE_BUTTON_STATUS> ButtonStatus;
    KitRef<EnumsE_FW_UPDATE_LOCK_STATUS> LockStatus;
    KitRef<StructsS_STRING> BootloaderVersion;

    // 0 with every new page, so that entering during a download shows
    // "..." until the next progress value.
    int32_t PreviousStatus = 0;

private:
    void observe(bool bAttach);
};
