#pragma once
// The sound-insulation bar: the level meter's run state, pause and overload,
// a start button that starts and ends a partition, the "LIVE" switch of the
// level screens and, on the two result screens, a warning button that shows
// what the calculation server reported. Markers, series and saving are the
// level meter's own and stay away here.
//
// What the frame allows for the screen shown arrives through the
// ApplicationControlBar setters; each does nothing for its current value.
//
// GUI thread only.

#include "Application/ApplicationControlBarSLM.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericToggleButton.h"

class ApplicationControlBarSoundInsulation : public ApplicationControlBarSLM
{
    KIT_CLASS(ApplicationControlBarSoundInsulation, ApplicationControlBarSLM, "Application::ControlBarSoundInsulation")
public:
    static constexpr uint16_t NXR_STATUS_POPUP = 114;
    // Calculation states of DOTNETSVR_NXR_CALC_STATUS the warning button shows.
    static constexpr int32_t CALC_ERR_SETUP = 4;
    static constexpr int32_t CALC_ERR_CALC = 5;
    static constexpr int32_t CALC_WARNING = 6;
    static constexpr int32_t CALC_ERROR = 7;

    ApplicationControlBarSoundInsulation();

    // The level meter's run state; the status stays away while the frame
    // hides the measurement views.
    void UpdateParameterData1(KitObject* pSender) override;
    // Calculation status.
    void UpdateParameterData3(KitObject* pSender) override;

    void OnSetTimerModeEnabled(bool bEnabled) override;
    void OnSetLiveSwitchEnabled(bool bEnabled) override;
    void OnSetPauseButtonEnabled(bool bEnabled) override;
    void OnSetMeasureButtonsVisible(bool bVisible) override;
    void OnSetWarningButtonEnabled(bool bEnabled) override;

    void onStartPartition(KitObject* pSender);
    void warningPressed(KitObject* pSender);

    ComponentsEnumButton StartButton;
    ComponentsPushButton WarningButton;
    ComponentsGenericToggleButton LiveSwitch;
    ComponentsEntryTitle LiveTitle;
};
