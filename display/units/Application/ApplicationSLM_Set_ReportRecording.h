#pragma once
// The level meter's report and logging page (screen 4): what its logs and
// reports hold. The page shows only the rows that apply: the audio rows
// only while logging is on, the format rows only while audio is recorded,
// the range row only for compressed audio, the marker rows only for
// marker-only audio, the list of logged levels only for "selected".
//
// GUI thread only.

#include "Application/ApplicationSettingsColumn.h"
#include "Components/ComponentsDropDownMenu.h"
#include "Components/ComponentsInteractiveList.h"
#include "Components/ComponentsSeparationLine.h"

#include <cstdint>

class ParameterTypeEnum;

// The rows that the page's own rule shows (their conditions aside).
struct SApplicationReportRows
{
    bool Logging = false;      // the audio row, the weather row and their lines
    bool Audio = false;        // format and sampling rate
    bool MarkersOnly = false;  // pre-recording and minimum marker duration
    bool Compressed = false;   // range
    bool LevelsList = false;   // the list of logged levels
    friend bool operator==(const SApplicationReportRows&, const SApplicationReportRows&) = default;
};
SApplicationReportRows ApplicationReportRowsShown(int32_t iInterval, int32_t iAudioMode, int32_t iAudioFormat,
                                                  int32_t iAllSignals);

class ApplicationSLM_Set_ReportRecording : public ApplicationSettingsColumnPage
{
    KIT_CLASS(ApplicationSLM_Set_ReportRecording, ApplicationSettingsColumnPage, "Application::SLM_Set_ReportRecording")
public:
    static constexpr uint16_t RECORDING_SIGNAL_ADD = 58;
    static constexpr uint16_t SLM_MARKER_PRE_REC_SETTER = 150;
    static constexpr uint16_t SLM_MARKER_MIN_DURATION_SETTER = 152;

    ApplicationSLM_Set_ReportRecording();
    ~ApplicationSLM_Set_ReportRecording() override;
    void ReInit() override;

    // A value that is no member of its enumeration leaves the rows as they
    // are.
    void updateFieldsVisibility(KitObject* pSender);
    void onAddSignal(KitObject* pSender);

    ApplicationSettingsRow SpectraRow;
    ComponentsDropDownMenuEnum Spectra;
    ApplicationSettingsRow IntervalRow;
    ComponentsDropDownMenuEnum Interval;
    ComponentsSeparationLine AudioLine;
    ApplicationSettingsRow AudioRow;
    ComponentsDropDownMenuEnum Audio;
    ApplicationSettingsRow FormatRow;
    ComponentsDropDownMenuEnum Format;
    ApplicationSettingsRow SampleRateRow;
    ComponentsDropDownMenuEnum SampleRate;
    ApplicationSettingsRow RangeRow;
    ComponentsDropDownMenuEnum Range;
    ApplicationSettingsRow PreRecordingRow;
    ComponentsDropDownMenuWithTimerTitle PreRecording;
    ApplicationSettingsRow MinDurationRow;
    ComponentsDropDownMenuWithTimerTitle MinDuration;
    ComponentsSeparationLine SplitLine;
    ApplicationSettingsRow DailyRow;
    ComponentsDropDownMenuWithTimerTitle Daily;
    ApplicationSettingsRow AutomaticRow;
    ComponentsDropDownMenuEnum Automatic;
    ComponentsSeparationLine LevelsLine;
    ApplicationSettingsRow LevelsRow;
    ComponentsDropDownMenuEnum Levels;
    ComponentsInteractiveList LevelsList;
    ComponentsSeparationLine WeatherLine;
    ApplicationSettingsRow WeatherRow;
    ComponentsDropDownMenuEnum Weather;
    ComponentsGroup Filler;

    KitRef<ParameterTypeEnum> LoggingInterval;
    KitRef<ParameterTypeEnum> AudioMode;
    KitRef<ParameterTypeEnum> AudioFormat;
    KitRef<ParameterTypeEnum> AllSignals;

private:
    void setTitles();
};
