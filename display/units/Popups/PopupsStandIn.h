#pragma once
// The stand-in for every popup id whose popup is not built yet: a framed
// popup with the id's caption, its buttons and its name, so that opening
// the id visibly works and OK and Cancel follow the popup protocol. Chosen
// where the program is wired, for the rows of the popup table still empty.
//
// GUI thread only.

#include "Components/ComponentsTextView.h"
#include "Popups/PopupsFrames.h"

class PopupsPopupStandIn : public PopupsMediumPopup
{
    KIT_CLASS(PopupsPopupStandIn, PopupsMediumPopup, "Popups::PopupStandIn")
public:
    PopupsPopupStandIn();

    void onUpdatePopup(KitObject* pSender) override;

    ComponentsTextView Name;
};
