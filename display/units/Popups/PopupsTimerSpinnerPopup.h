#pragma once
// A time of day as three spinners, hours : minutes : seconds, editing a
// time record (Parameter, a StructsS_TIMER) that stays unlocked: OK writes
// each field (a changed field publishes the record), then confirms, which
// publishes it once more. Defined is left as received.
//
// GUI thread only.

#include "Components/ComponentsNumericalSpinner.h"
#include "Popups/PopupsFrames.h"

class PopupsTimerSpinnerPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsTimerSpinnerPopup, PopupsMediumPopup, "Popups::TimerSpinnerPopup")
public:
    PopupsTimerSpinnerPopup();

    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void onOk(KitObject* pSender) override;

    ComponentsNumericalSpinner HoursSpinner;
    ViewsText HoursColon;
    ComponentsNumericalSpinner MinutesSpinner;
    ViewsText MinutesColon;
    ComponentsNumericalSpinner SecondsSpinner;
};
