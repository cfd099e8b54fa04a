#pragma once
// The level meter's three marker pages: manual markers (screen 38), set by
// the marker keys of the keypad or on the screen; level markers (screen 39),
// set while a level, or the difference of two, lies beyond a threshold; and
// periodic markers (screen 40).
//
// GUI thread only.

#include "Application/ApplicationSettingsColumn.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsSLMMarkerButton.h"
#include "Components/ComponentsSeparationLine.h"

#include <array>
#include <cstdint>

class ParameterTypeEnum;
class ParameterTypeFloat;

// Manual page: what source, mode and "All keys = Marker 1" show.
struct SApplicationManualMarkerRows
{
    bool AllKeysToggle = false;
    bool MaxDuration = false;
    int32_t Items = 1;   // marker items 1..Items are listed
    friend bool operator==(const SApplicationManualMarkerRows&, const SApplicationManualMarkerRows&) = default;
};
SApplicationManualMarkerRows ApplicationManualMarkerRows(int32_t iSource, int32_t iMode, int32_t iAllAsOne);

// Level page: the column shows while the level marker is active; the rows
// of the second signal while the evaluation is a level difference.
struct SApplicationLevelMarkerRows
{
    bool Column = false;
    bool Difference = false;
    friend bool operator==(const SApplicationLevelMarkerRows&, const SApplicationLevelMarkerRows&) = default;
};
SApplicationLevelMarkerRows ApplicationLevelMarkerRows(int32_t iActive, int32_t iEvaluation);

// The level at which a level marker stops: the threshold less the
// hysteresis above it, plus the hysteresis below it; "--.- dB" while any
// of them is undefined.
KitString ApplicationMarkerStopText(int32_t iOperation, float fThreshold, float fHysteresis);

class ApplicationSLM_Set_Mark_Manual : public ApplicationSettingsColumnPage
{
    KIT_CLASS(ApplicationSLM_Set_Mark_Manual, ApplicationSettingsColumnPage, "Application::SLM_Set_Mark_Manual")
public:
    static constexpr int32_t ITEMS = 6;
    static constexpr uint16_t SLM_MARKER_MAX_DURATION_SETTER = 151;
    static constexpr uint16_t SLM_MARKER_MANUAL_NAME_SET_1 = 163;

    ApplicationSLM_Set_Mark_Manual();
    ~ApplicationSLM_Set_Mark_Manual() override;
    void ReInit() override;

    void updateSubfieldsVisibility(KitObject* pSender);

    ApplicationSettingsRow SourceRow;
    ComponentsDropDownMenuEnum Source;
    ApplicationSettingsRow ModeRow;
    ComponentsDropDownMenuEnum Mode;
    ComponentsGenericToggleButtonForParameter AllKeysToggle;
    ApplicationSettingsRow MaxDurationRow;
    ComponentsDropDownMenuWithTimerTitle MaxDuration;
    ApplicationSettingsRow ListTitle;
    std::array<ComponentsMarkerSettingItem, ITEMS> Items;

    KitRef<ParameterTypeEnum> SourceValue;
    KitRef<ParameterTypeEnum> ModeValue;
    KitRef<ParameterTypeEnum> AllAsOne;

private:
    void setTitles();
};

class ApplicationSLM_Set_Mark_Thresh : public ApplicationSettingsColumnPage
{
    KIT_CLASS(ApplicationSLM_Set_Mark_Thresh, ApplicationSettingsColumnPage, "Application::SLM_Set_Mark_Thresh")
public:
    // The group index of the second signal's rows.
    static constexpr int32_t DIFFERENCE_GROUP = 4;
    static constexpr uint16_t SLM_MARKER_MAX_RECORDING_SETTER = 153;
    static constexpr uint16_t SLM_MARKER_SIG_START_THRESH = 156;
    static constexpr uint16_t SLM_MARKER_SIG_HYSTERESIS_VALUE = 157;
    static constexpr uint16_t SLM_MARKER_SIG_START_HOLD_TIME = 158;
    static constexpr uint16_t SLM_MARKER_SIG_HYST_HOLD_TIME = 159;
    static constexpr uint16_t SLM_MARKER_SIGNAL_SELECTION = 160;
    static constexpr uint16_t SLM_MARKER_SIGNAL_DIFF_SELECTION = 161;
    static constexpr uint16_t SLM_MARKER_SIG_DIFF_START_THRESH = 162;

    ApplicationSLM_Set_Mark_Thresh();
    ~ApplicationSLM_Set_Mark_Thresh() override;
    void ReInit() override;
    // The measurement program learns that the level-marker settings are
    // being edited: ON on entering, OFF on leaving, sent even when unchanged.
    void onEnterFunc(KitObject* pSender) override;
    void onLeaveFunc(KitObject* pSender) override;

    void updateSubfieldsVisibility(KitObject* pSender);
    void updateStopValue(KitObject* pSender);
    void onStartThreshold(KitObject* pSender);
    void onSignal(KitObject* pSender);
    void onSignalDiff(KitObject* pSender);
    void onStartHold(KitObject* pSender);
    void onStopHold(KitObject* pSender);
    void onHysteresis(KitObject* pSender);

    ComponentsGenericToggleButtonForParameter ActiveToggle;
    ApplicationSettingsRow EvaluationRow;
    ComponentsDropDownMenuEnum Evaluation;
    ApplicationSettingsRow SignalRow;
    ComponentsEnumButtonSignalName Signal;
    ApplicationSettingsRow SignalDiffRow;
    ComponentsEnumButtonSignalName SignalDiff;
    ComponentsGroup DiffLineRow;
    ComponentsSeparationLine DiffLine;
    ComponentsGenericFloatParameterViewer LiveDifference;
    ApplicationSettingsRow OperationRow;
    ComponentsDropDownMenuEnum Operation;
    ApplicationSettingsRow StartRow;
    ComponentsGenericFloatParameterViewer StartThreshold;
    ViewsImage StartTimerIcon;
    ComponentsGenericFloatParameterViewer StartHold;
    ApplicationSettingsRow StopRow;
    ComponentsEntry StopValue;
    ViewsImage StopTimerIcon;
    ComponentsGenericFloatParameterViewer StopHold;
    ApplicationSettingsRow HysteresisRow;
    ComponentsGenericFloatParameterViewer Hysteresis;
    ApplicationSettingsRow MaxRecordingRow;
    ComponentsDropDownMenuWithTimerTitle MaxRecording;

    KitRef<ParameterTypeEnum> Active;
    KitRef<ParameterTypeEnum> EvaluationValue;
    KitRef<ParameterTypeEnum> OperationValue;
    KitRef<ParameterTypeFloat> Threshold;
    KitRef<ParameterTypeFloat> DiffThreshold;
    KitRef<ParameterTypeFloat> HysteresisValue;
    KitRef<ParameterTypeEnum> ScreenOpen;
    // Whether the evaluation is a level difference, as last applied.
    bool DifferenceEvaluation = false;

private:
    void setTitles();
};

class ApplicationSLM_Set_Mark_Period : public ApplicationSettingsColumnPage
{
    KIT_CLASS(ApplicationSLM_Set_Mark_Period, ApplicationSettingsColumnPage, "Application::SLM_Set_Mark_Period")
public:
    static constexpr uint16_t SLM_MARKER_PERIOD_INTERVAL_SETTER = 154;
    static constexpr uint16_t SLM_MARKER_PERIOD_DURATION_SETTER = 155;
    static constexpr uint16_t SLM_MARKER_PERIODIC_OFFSET = 171;

    ApplicationSLM_Set_Mark_Period();
    ~ApplicationSLM_Set_Mark_Period() override;
    void ReInit() override;

    void onActiveSwitch(KitObject* pSender);

    ComponentsGenericToggleButtonForParameter ActiveToggle;
    ApplicationSettingsRow IntervalRow;
    ComponentsDropDownMenuWithTimerTitle Interval;
    ApplicationSettingsRow DurationRow;
    ComponentsDropDownMenuWithTimerTitle Duration;
    ApplicationSettingsRow OffsetRow;
    ComponentsDropDownMenuWithTimerTitle Offset;

    KitRef<ParameterTypeEnum> Active;

private:
    void setTitles();
};

