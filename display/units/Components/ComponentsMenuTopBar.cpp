#include "Components/ComponentsMenuTopBar.h"

#include "Configs/ConfigsStyles.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <string>

namespace
{
// The conditions of the panel's buttons: a measurement running, a
// partition or measurement series active, the noise-monitoring folder.
constexpr uint32_t kOngoingMeasurement = 134;
constexpr uint32_t kPartitionActive = 70;
constexpr uint32_t kSeriesActive = 66;
constexpr uint32_t kMonitoringFolder = 54;

void stretch(CoreRectView* pView, KitPoint size)
{
    pView->OnSetBounds(KitRect{pView->Bounds.Point1, {pView->Bounds.Point1.X + size.X, pView->Bounds.Point1.Y + size.Y}});
}
}  // namespace

// ComponentsMenuTopBar

ComponentsMenuTopBar::ComponentsMenuTopBar()
{
    OnSetBounds(EwNewRect(0, 0, 410, 70));
    Background.OnSetBounds(EwNewRect(0, 0, 410, 130));
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
    Add(&Background, 0);
}

void ComponentsMenuTopBar::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Background.OnSetBounds(KitRect{{0, 0}, size});
}

void ComponentsMenuTopBar::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
}

// ComponentsSpaceMenuContent

ComponentsSpaceMenuContent::ComponentsSpaceMenuContent()
{
    OnSetBounds(EwNewRect(0, 0, 410, 150));

    Background.OnSetBounds(EwNewRect(0, 0, 410, 70));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&Background, 0);

    DriveSpace.OnSetBounds(EwNewRect(20, 100, 390, 130));
    DriveSpace.OnSetParameter(EwGetAutoObject(ParametersSELECTED_DRIVE_SPACE));
    Add(&DriveSpace, 0);

    ProjectButton.OnSetBounds(EwNewRect(155, 41, 390, 81));
    ProjectButton.OnSetParameter(EwGetAutoObject(ParametersPROJECT_NAME_SAVE));
    ProjectButton.OnSetAppearance(EwGetAutoObject(ConfigsSpaceMenuEditButtonConfig));
    ProjectButton.TapPopup = PROJECT_SELECTOR_POPUP;
    ProjectButton.GlobalState0 = kOngoingMeasurement;
    ProjectButton.GlobalState1 = kPartitionActive;
    ProjectButton.GlobalState2 = kSeriesActive;
    ProjectButton.GlobalState3 = kMonitoringFolder;
    Add(&ProjectButton, 0);

    DriveButton.OnSetBounds(EwNewRect(20, 41, 137, 81));
    DriveButton.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    DriveButton.OnSetAppearance(EwGetAutoObject(ConfigsSpaceMenuEditButtonConfig));
    DriveButton.GlobalState0 = kOngoingMeasurement;
    DriveButton.GlobalState1 = kSeriesActive;
    DriveButton.GlobalState2 = kPartitionActive;
    DriveButton.GlobalState3 = kMonitoringFolder;
    DriveButton.TapPopup = STORAGE_FORMAT_POPUP;
    Add(&DriveButton, 0);

    DriveCaption.OnSetBounds(EwNewRect(21, 10, 131, 32));
    DriveCaption.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    DriveCaption.OnSetFont(KitLoadFont(ResFontT8));
    DriveCaption.OnSetString(StringsTXT_DRIVE.Get());
    Add(&DriveCaption, 0);

    ProjectCaption.OnSetBounds(EwNewRect(156, 10, 254, 32));
    ProjectCaption.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    ProjectCaption.OnSetFont(KitLoadFont(ResFontT8));
    ProjectCaption.OnSetString(StringsTXT_PROJECT.Get());
    Add(&ProjectCaption, 0);

    // The drive the panel names is always the current one: no menu that
    // holds the panel has another to give.
    OnSetParameter(EwGetAutoObject(ParametersSTORAGE_DEVICE_CURRENT));
}

void ComponentsSpaceMenuContent::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    stretch(&Background, size);
}

void ComponentsSpaceMenuContent::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}

void ComponentsSpaceMenuContent::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pDrive = EwCastObject<StructsS_STORAGE_DEVICE_ITEM>(Parameter.get());
    if (!pDrive)
        return;
    DriveButton.OnSetLabel(KitString(u"---"));
    DriveButton.OnSetAppearance(EwGetAutoObject(ConfigsSpaceMenuEditButtonConfig));
    DriveButton.OnSetEnabled(true);
    if (pDrive->Type)
    {
        // The number in full, unsigned, whatever the peer sent.
        const KitString number = KitString::FromUtf8(std::to_string(pDrive->DeviceNo));
        if (pDrive->Type->ID == STORAGE_SD_CARD)
            DriveButton.OnSetLabel(StringsTXT_STORAGE_SDCARD.Get() + number);
        else if (pDrive->Type->ID == STORAGE_USB)
            DriveButton.OnSetLabel(StringsTXT_STORAGE_USB_DRV.Get() + number);
        else
            DriveButton.OnSetEnabled(false);
    }
    if (pDrive->DeviceState && pDrive->DeviceState->ID != DISK_NO_ERRORS)
        DriveButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfigRED));
}
