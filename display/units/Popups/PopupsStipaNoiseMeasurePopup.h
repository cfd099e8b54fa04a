#pragma once
// The progress of an ambient-noise measurement of the STIPA function. The
// measurement program opens and closes it; STOP and the stop key only ask
// it to stop (UI_RUNSTAT_EVENT STOP, published again when it already holds
// STOP), and the end of the progress does nothing.
//
// GUI thread only.

#include "Popups/PopupsKSetMeasurePopup.h"

class PopupsStipaNoiseMeasurePopup : public PopupsKSetMeasurePopup
{
    KIT_CLASS(PopupsStipaNoiseMeasurePopup, PopupsKSetMeasurePopup, "Popups::StipaNoiseMeasurePopup")
public:
    static constexpr int32_t KEY_STOP = 53;

    PopupsStipaNoiseMeasurePopup();
    ~PopupsStipaNoiseMeasurePopup() override;

    void onCancel(KitObject* pSender) override;
    void onMaxReached(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;

    CoreKeyPressHandler StopKeyHandler;
};
