#pragma once
// The folder selector (popups 82 and 134): the folders of the medium, a
// page at a time (Parameter5, paged through the start index Parameter4),
// and a button that asks for a new folder by name (popup 83). Picking a
// folder writes its index into Parameter2, held back until the popup's OK,
// which the pick posts.
//
// GUI thread only.

#include "Components/ComponentsList.h"
#include "Components/ComponentsPushButton.h"
#include "Popups/PopupsFrames.h"

class PopupsProjectSelector : public PopupsMediumPopup
{
    KIT_CLASS(PopupsProjectSelector, PopupsMediumPopup, "Popups::ProjectSelector")
public:
    static constexpr int32_t ITEM_HEIGHT = 70;
    static constexpr int32_t PAGE_LENGTH = 10;
    static constexpr uint16_t PROJECT_NEW = 83;

    PopupsProjectSelector();

    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void onEntryActivate(KitObject* pItem);
    void onNewProject(KitObject* pSender);

    ComponentsList List;
    ComponentsPushButton NewProjectButton;
};
