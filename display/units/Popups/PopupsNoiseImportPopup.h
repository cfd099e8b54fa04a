#pragma once
// The ambient-noise files of the speech-intelligibility measurement:
//
//   PopupsNoiseExportPopup      130  the name to export under (Parameter4,
//                                    published as it changes), its history;
//                                    OK confirms the export
//   PopupsNoiseImportPopup      131  the folder and its files (Parameter5,
//                                    paged through Parameter4); picking one
//                                    imports it at once, the popup stays
//                                    until the measurement program closes it
//   PopupsNoiseFileHistoryList  132  earlier names; picking one makes it the
//                                    export name, also when it is the same
//
// GUI thread only.

#include "Components/ComponentsGenericStringEditor.h"
#include "Components/ComponentsList.h"
#include "Popups/PopupsFrames.h"

class PopupsNoiseExportPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsNoiseExportPopup, PopupsMediumPopup, "Popups::NoiseExportPopup")
public:
    static constexpr uint16_t NOISE_FILE_NAME_SETTER = 133;
    static constexpr uint16_t NOISE_HISTORY = 132;

    PopupsNoiseExportPopup();

    void onUpdatePopup(KitObject* pSender) override;
    void onOkDelayed(KitObject* pSender) override;
    void onHistory(KitObject* pSender);

    ViewsText NameTitle;
    ComponentsGenericStringEditor NameEditor;
    ComponentsPushButton HistoryButton;
};

// The list of a noise popup: files of 70 px, pages of 10.
class PopupsNoiseListPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsNoiseListPopup, PopupsMediumPopup, "Popups::NoiseListPopup")
public:
    static constexpr int32_t ITEM_HEIGHT = 70;
    static constexpr int32_t PAGE_LENGTH = 10;

    PopupsNoiseListPopup();

    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    virtual void onEntryActivate(KitObject* pItem);

    ComponentsList List;
};

class PopupsNoiseImportPopup : public PopupsNoiseListPopup
{
    KIT_CLASS(PopupsNoiseImportPopup, PopupsNoiseListPopup, "Popups::NoiseImportPopup")
public:
    static constexpr uint16_t FOLDER_SELECTOR = 134;
    static constexpr uint32_t NOISE_FOLDER_DISABLES = 54;

    PopupsNoiseImportPopup();

    // Enter and the OK key do nothing: the import ends it.
    void onOk(KitObject* pSender) override;
    void onEntryActivate(KitObject* pItem) override;

    ViewsText FolderTitle;
    ComponentsGenericStringEditor FolderEditor;
    ViewsText SourceTitle;
};

class PopupsNoiseFileHistoryList : public PopupsNoiseListPopup
{
    KIT_CLASS(PopupsNoiseFileHistoryList, PopupsNoiseListPopup, "Popups::NoiseFileHistoryList")
public:
    PopupsNoiseFileHistoryList();

    void onEntryActivate(KitObject* pItem) override;
};
