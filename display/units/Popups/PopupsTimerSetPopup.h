#pragma once
// The measurement timer: its mode as a radio list and, for the modes with a
// duration, a slider over the mode's duration choices with the duration the
// measurement program holds beside it.
//
// The mode (Parameter) stays unlocked: a tap on a mode publishes it at once,
// so the measurement program answers with that mode's duration. The choice
// of the duration is held back while the popup is open: OK publishes the
// mode once more, then the choice; Cancel asks for both again.
//
// GUI thread only.

#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsRadioButtonListParameter.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsSlider.h"
#include "Popups/PopupsFrames.h"

class ParameterTypeUint32;

class PopupsTimerSetPopup : public PopupsMediumPopup
{
    KIT_CLASS(PopupsTimerSetPopup, PopupsMediumPopup, "Popups::TimerSetPopup")
public:
    static constexpr int32_t HEIGHT_WITH_DURATION = 470;
    static constexpr int32_t HEIGHT_WITHOUT_DURATION = 350;
    static constexpr int32_t MODE_CONTINUOUS = 0;
    static constexpr int32_t MODE_REPEATED = 2;   // not synced; not offered
    static constexpr int32_t MODE_REPEATED_SYNC = 3;

    PopupsTimerSetPopup();
    ~PopupsTimerSetPopup() override;

    void UpdateViewState(uint32_t u32State) override;
    void onUpdatePopup(KitObject* pSender) override;
    // A change of the mode: binds the mode's choice and duration, shows or
    // hides the duration. A value that is no mode is refused with a trace.
    void UpdateParameterData(KitObject* pSender) override;
    void SliderChanged(KitObject* pSender);
    void millisParamUpdated(KitObject* pSender);
    // Whole hours (not reduced to a day), minutes and seconds, two digits
    // each: 86 400 000 is "24:00:00".
    static KitString millisToTime(uint32_t u32Millis);
    void onShowSetValue(KitObject* pSender);
    void onHideSetValue(KitObject* pSender);
    void onOkDelayed(KitObject* pSender) override;
    void onCancelDelayed(KitObject* pSender) override;

    ViewsText ModeTitle;
    ComponentsRadioButtonListParameter TimerModeList;
    ComponentsOutline DurationOutline;
    ViewsText DurationTitle;
    ComponentsEnumSlider DurationSlider;
    ComponentsSeparationLine DurationLine;
    ComponentsDisplay_StringValue DurationValue;

    // The choice parameter bound to the slider, null for CONTINUOUS.
    KitRef<ParameterTypeEnum> Choice;
    // The duration the measurement program holds for the mode.
    KitRef<ParameterTypeUint32> Millis;

private:
    void showDuration(bool bShow);
    void observeMillis(ParameterTypeUint32* pMillis);
    // Lets a choice go that the popup held back, and asks for its value
    // again, so the display shows what the measurement program keeps.
    static void releaseChoice(ParameterTypeEnum* pChoice, bool bRestore);

    int32_t m_iMode = MODE_CONTINUOUS;
    bool m_bDurationShown = true;
};
