#pragma once
// The level that triggers level markers (popup 160) or the level whose
// difference does (161): one tab, one picker on the level tree that offers
// only levels of the sound-level unit set. OK writes the choice into
// Parameter, which the confirmation after the close request publishes.
//
// GUI thread only.

#include "Popups/PopupsSignalPickerPopup.h"

class PopupsSLMEventSignalPopup : public PopupsTabbedSignalPopup
{
    KIT_CLASS(PopupsSLMEventSignalPopup, PopupsTabbedSignalPopup, "Popups::SLMEventSignalPopup")
public:
    PopupsSLMEventSignalPopup();

    void onOk(KitObject* pSender) override;

protected:
    const KitClass* rootClassOf(int32_t iPicker) override;
    ParameterParameter* preselectionOf(int32_t iPicker) override;
};
