#pragma once
// Parts of the main menu popup and of the limit setter tabs:
// - ComponentsMenuTopBar: the coloured bar at the top of the main menu;
// - ComponentsSpaceMenuContent: the storage panel: the current drive
//   ("SdCard1", "UsbDrv2"; red while the drive reports a fault), the
//   folder (project) that new measurements go to, which opens the project
//   selector, and the drive's used space; its Parameter is the current
//   storage device (a StructsS_STORAGE_DEVICE_ITEM record);
// - ComponentsExpandMenuContentContainer: an empty group that holds the
//   expanded content of a limit setter tab.
//
// GUI thread only.

#include "Components/ComponentsDriveSpace.h"
#include "Components/ComponentsGenericStringEditor.h"

class ComponentsMenuTopBar : public ComponentsGroup
{
    KIT_CLASS(ComponentsMenuTopBar, ComponentsGroup, "Components::MenuTopBar")
public:
    ComponentsMenuTopBar();

    void UpdateLayout(KitPoint size) override;
    // The scheme's colour again: the variant may have changed.
    void UpdateViewState(uint32_t u32State) override;

    ViewsRectangle Background;
};

class ComponentsSpaceMenuContent : public ComponentsGroup
{
    KIT_CLASS(ComponentsSpaceMenuContent, ComponentsGroup, "Components::SpaceMenuContent")
public:
    // EnumsE_POPUPS PROJECT_SELECTOR.
    static constexpr int32_t PROJECT_SELECTOR_POPUP = 82;
    // The drive button: the current drive's details, its formatting and its
    // soft reset.
    static constexpr int32_t STORAGE_FORMAT_POPUP = 80;
    // EnumsE_STORAGE_DEVICE_TYPE and EnumsE_DISK_DEVICE_STATE values.
    static constexpr int32_t STORAGE_USB = 1;
    static constexpr int32_t STORAGE_SD_CARD = 2;
    static constexpr int32_t DISK_NO_ERRORS = 6;

    ComponentsSpaceMenuContent();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    ViewsRectangle Background;
    ComponentsDriveSpace DriveSpace;
    ComponentsGenericStringEditor ProjectButton;
    ComponentsGenericStringEditor DriveButton;
    ViewsText DriveCaption;
    ViewsText ProjectCaption;
};

class ComponentsExpandMenuContentContainer : public ComponentsGroup
{
    KIT_CLASS(ComponentsExpandMenuContentContainer, ComponentsGroup, "Components::ExpandMenuContentContainer")
public:
    ComponentsExpandMenuContentContainer() { OnSetBounds(EwNewRect(0, 0, 460, 420)); }
};
