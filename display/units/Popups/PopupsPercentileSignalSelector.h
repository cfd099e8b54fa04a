#pragma once
// The source of the percentile statistics (popup 40), chosen in the
// percentile tree. The parameter is not held back: the picker follows its
// value as it arrives, and OK sets it after the close request, which
// publishes it.
//
// GUI thread only.

#include "Popups/PopupsSignalPickerPopup.h"

class PopupsPercentileSignalSelector : public PopupsSignalSelectorPopup
{
    KIT_CLASS(PopupsPercentileSignalSelector, PopupsSignalSelectorPopup, "Popups::PercentileSignalSelector")
public:
    PopupsPercentileSignalSelector();

    // Leaves sending as it is.
    void UpdateParameterData(KitObject* pSender) override;
    void onOkDelayed(KitObject* pSender) override;

protected:
    ParameterParameter* preselection() override;
};
