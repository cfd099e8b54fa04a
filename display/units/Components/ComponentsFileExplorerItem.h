#pragma once
// The rows of the service program's file lists: the measurement explorer,
// the project selector, the sound-insulation import, the file history and
// the ambient-noise history. The list hands each row its entry record as
// Parameter and the entry's index through UpdateData; the row shows the
// record and keeps nothing else.
//
// GUI thread only.

#include "Components/ComponentsListItem.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"

// A folder or measurement: its type's icon, the name above a subtitle (one
// centred line when either is empty), a badge on the icon when the
// measurement can be resumed, and "More", which asks for the entry's
// details.
class ComponentsFileExplorerItem : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsFileExplorerItem, ComponentsMenuItem_Screen_Popup, "Components::FileExplorerItem")
public:
    ComponentsFileExplorerItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    // Publishes the entry's index as the selection, then the action
    // GET_METADATA for it, then opens the explorer's "More" popup. An index
    // outside the list publishes nothing.
    void onMorePressed(KitObject* pSender);

    ViewsText SubTitle;
    ComponentsPushButton MoreButton;
    ComponentsRoundedVectorRectangle ResumeBadge;
    ViewsImage ResumeIcon;

private:
    // The texts as received, unescaped.
    KitString m_Name;
    KitString m_SubTitle;
};

// A project: the folder picture and the project's name.
class ComponentsProjectItem : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsProjectItem, ComponentsMenuItem_Screen_Popup, "Components::ProjectItem")
public:
    ComponentsProjectItem();

    void UpdateLayout(KitPoint size) override;
    // Name and picture in one colour; a focused row looks like a default one.
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
};

// A stored measurement to import: its name and subtitle beside the icons of
// the two kinds of measurement it holds.
class ComponentsSIImportListItem : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsSIImportListItem, ComponentsMenuItem_Screen_Popup, "Components::SIImportListItem")
public:
    static constexpr int32_t TYPE_ICON_WIDTH = 37;

    ComponentsSIImportListItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    ComponentsTextView SubTitle;
    ViewsImage MeasTypeIcon;
};

// A file of the history: its name.
class ComponentsFileHistoryItem : public ComponentsListItem
{
    KIT_CLASS(ComponentsFileHistoryItem, ComponentsListItem, "Components::FileHistoryItem")
public:
    ComponentsFileHistoryItem();

    void UpdateParameterData(KitObject* pSender) override;
};

// An ambient-noise file: its name.
class ComponentsNoiseHistoryItem : public ComponentsListItem
{
    KIT_CLASS(ComponentsNoiseHistoryItem, ComponentsListItem, "Components::NoiseHistoryItem")
public:
    ComponentsNoiseHistoryItem();

    void UpdateParameterData(KitObject* pSender) override;
};
