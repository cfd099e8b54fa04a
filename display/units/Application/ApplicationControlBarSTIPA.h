#pragma once
// The speech-intelligibility bar below the STIPA screens: the rating strip
// of the last index on top, then measurement time, run state, overload,
// save or series start, and the button that opens the averaging. The save
// and series buttons act as the level meter's do. On the ambient-noise
// screen the frame hides the averaging, save and series buttons.
//
// Blinking follows the device's time-driven toggle, as on the level meter's
// bar: while a flag is set its view takes the toggle as visibility.
//
// GUI thread only.

#include "Application/ApplicationContentContainer.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsRatingBarStipa.h"
#include "Components/ComponentsTimerComponent.h"

class ApplicationControlBarSTIPA : public ApplicationControlBar
{
    KIT_CLASS(ApplicationControlBarSTIPA, ApplicationControlBar, "Application::ControlBarSTIPA")
public:
    static constexpr uint16_t AVERAGING_POPUP = 119;
    static constexpr int32_t RATING_HEIGHT = 80;

    ApplicationControlBarSTIPA();
    ~ApplicationControlBarSTIPA() override;

    void UpdateViewState(uint32_t u32State) override;
    // Run state.
    void UpdateParameterData1(KitObject* pSender) override;
    // Overload.
    void UpdateParameterData2(KitObject* pSender) override;
    // The base's conditions, then the series button's highlight from A16.
    void onGlobalStateEvent(KitObject* pSender) override;
    // What the frame says; the bar's own name for it is HideCtrlButtons.
    void OnSetControlButtonsVisible(bool bVisible) override;
    void OnSetHideCtrlButtons(bool bHide);

    void averagePressed(KitObject* pSender);
    void onSave(KitObject* pSender);
    void onStartMesSeriesButtonPressed(KitObject* pSender);
    void TimeCallback(KitObject* pSender);

    ComponentsRatingBarStipa RatingBar;
    ViewsRectangle Background;
    ComponentsTimerWithStructuredTimeParameter TimeView;
    ComponentsGenericEnumViewer RunStatusViewer;
    ComponentsGenericEnumViewer OverloadViewer;
    ComponentsEnumButton SeriesButton;
    ComponentsEnumButton SaveButton;
    ComponentsPushButton WarningButton;
    ComponentsPushButton AverageButton;

    bool HideCtrlButtons = false;
    bool StatusBlinking = false;
    bool OverloadBlinking = false;

private:
    // The last members received: a value outside the enumerations leaves
    // the bar as it was.
    int32_t m_iRunStatus = 0;
    int32_t m_iOverload = 0;
};
