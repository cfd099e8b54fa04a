#pragma once
// The spectrum's general settings (popup 19): its octave resolution and its
// cursor mode, each a radio list on its parameter. The lists edit their
// parameters in place while sending is held back; OK publishes both, Cancel
// asks the measurement program for both again. The resolution is fixed
// while a measurement runs, a configuration is active or a measurement
// series is.
//
// GUI thread only.

#include "Components/ComponentsRadioButtonListParameter.h"
#include "Popups/PopupsFrames.h"

class PopupsRTA_Settings_Right : public PopupsBigPopup
{
    KIT_CLASS(PopupsRTA_Settings_Right, PopupsBigPopup, "Popups::RTA_Settings_Right")
public:
    static constexpr int32_t FORMATION = 5;

    PopupsRTA_Settings_Right();

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;

    ViewsText SpectrumLabel;
    ComponentsRadioButtonListParameter SpectrumList;
    ViewsRectangle Separator;
    ViewsText CursorModeLabel;
    ComponentsRadioButtonListParameter CursorModeList;
};
