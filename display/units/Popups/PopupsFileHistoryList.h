#pragma once
// The name-prefix history of the save popups (popup 87): the earlier names
// of the file history (Parameter) in a list; picking one makes it the name
// prefix (Parameter4, published at once) and closes the list. Picking the
// name the prefix holds already publishes it again, so the pick is never
// lost.
//
// GUI thread only.

#include "Components/ComponentsList.h"
#include "Popups/PopupsFrames.h"

class PopupsFileHistoryList : public PopupsMediumPopup
{
    KIT_CLASS(PopupsFileHistoryList, PopupsMediumPopup, "Popups::FileHistoryList")
public:
    static constexpr int32_t ITEM_HEIGHT = 70;
    static constexpr int32_t PAGE_LENGTH = 10;

    PopupsFileHistoryList();

    void UpdateParameterData(KitObject* pSender) override;
    void onEntryActivate(KitObject* pItem);

    ComponentsList List;
};
