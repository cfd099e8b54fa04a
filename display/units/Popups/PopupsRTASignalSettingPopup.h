#pragma once
// The spectrum's weighting and its two overlay readings (popup 18): three
// tabs, the frequency and time weighting (Parameter), the dashed reading
// (Parameter1) and the bar reading (Parameter2). OK writes the three after
// the close request, in that order. The pickers are disabled while a
// configuration is active, the weighting also while a measurement runs.
//
// GUI thread only.

#include "Popups/PopupsSignalPickerPopup.h"

class PopupsRTASignalSettingPopup : public PopupsTabbedSignalPopup
{
    KIT_CLASS(PopupsRTASignalSettingPopup, PopupsTabbedSignalPopup, "Popups::RTASignalSettingPopup")
public:
    PopupsRTASignalSettingPopup();

    void onOkDelayed(KitObject* pSender) override;

protected:
    const KitClass* rootClassOf(int32_t iPicker) override;
    ParameterParameter* preselectionOf(int32_t iPicker) override;
};
