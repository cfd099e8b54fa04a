#pragma once
// The level meter's bar below its measurement screens: measurement time, run
// state, overload and timer mode, and the buttons that act on a running
// measurement (pause, marker, save or series, timer). Every action is one
// publish or one popup request; whether it is accepted is the measurement
// program's to decide, and what is not available the global state greys out
// or hides.
//
// Blinking follows the device's time-driven toggle: while a flag is set its
// view takes the toggle's value as visibility; a view whose flag is clear
// keeps what the run-state and overload handlers gave it.
//
// GUI thread only.

#include "Application/ApplicationContentContainer.h"
#include "Components/ComponentsCircleButton.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTimerComponent.h"

class ApplicationControlBarSLM : public ApplicationControlBar
{
    KIT_CLASS(ApplicationControlBarSLM, ApplicationControlBar, "Application::ControlBarSLM")
public:
    // Run states the bar treats apart.
    static constexpr int32_t RUN_RUNNING = 10;
    static constexpr int32_t RUN_PAUSE = 11;
    static constexpr int32_t RUN_FREEZE = 12;
    static constexpr int32_t RUN_RECORDING = 15;
    static constexpr int32_t RUN_EVENT = 16;
    static constexpr int32_t RUN_ARMED = 17;
    static constexpr int32_t RUN_SCHEDULER_PENDING = 20;
    static constexpr int32_t RUN_SCHEDULER_RUNNING = 21;
    static constexpr int32_t RUN_SCHEDULER_RECORDING = 22;
    // Values of UI_RUNSTAT_EVENT the pause button sends.
    static constexpr int32_t PAUSE_START = 2;
    static constexpr int32_t PAUSE_STOP = 3;
    static constexpr uint16_t MARKER_KEYPAD_POPUP = 170;
    static constexpr uint16_t SET_TIMER = 42;

    ApplicationControlBarSLM();
    ~ApplicationControlBarSLM() override;

    void UpdateViewState(uint32_t u32State) override;
    // Run state.
    void UpdateParameterData1(KitObject* pSender) override;
    // Overload.
    void UpdateParameterData2(KitObject* pSender) override;
    // The base's conditions, then the series button's highlight from A16.
    void onGlobalStateEvent(KitObject* pSender) override;

    // What every measurement bar shows alike; each bar places them itself.
    // The series button also takes its conditions, the save button only
    // its icon: the order of its conditions decides the reason it names.
    static void setUpTimeView(ComponentsTimerWithStructuredTimeParameter& view, KitRect bounds);
    static void setUpOverloadViewer(ComponentsGenericEnumViewer& viewer, KitRect bounds);
    static void setUpSeriesAndSave(ComponentsEnumButton& series, ComponentsEnumButton& save, KitRect bounds);
    // The series button is highlighted while a series runs (A16).
    static void showSeriesActive(ComponentsEnumButton& series);
    // Events: the value carries no meaning, they must reach the program on
    // every press.
    static void publishSave();
    static void publishSeriesPress();

    void onPause(KitObject* pSender);
    void onMarkerPopup(KitObject* pSender);
    void onSave(KitObject* pSender);
    void onStartMesSeriesButtonPressed(KitObject* pSender);
    void onTimerSet(KitObject* pSender);
    void TimeCallback(KitObject* pSender);

    ViewsRectangle Background;
    ComponentsTimerWithStructuredTimeParameter TimeView;
    ComponentsOutline StatusOutline;
    ViewsImage ScheduleIcon;
    ComponentsGenericEnumViewer RunStatusViewer;
    ComponentsCircleButton PauseButton;
    ComponentsGenericEnumViewer OverloadViewer;
    ComponentsCircleButton MarkerButton;
    ComponentsPushButton TimerButton;
    ComponentsEnumButton SeriesButton;
    ComponentsEnumButton SaveButton;
    ComponentsEnumIconView TimerModeIcon;

    bool StatusBlinking = false;
    bool PauseBlinking = false;
    bool OverloadBlinking = false;
    bool MarkerBlinking = false;

private:
    // The last run state and overload value that were members; a value
    // that is not one leaves the bar showing these.
    int32_t m_iRunStatus = 0;
    int32_t m_iOverload = 0;
};
