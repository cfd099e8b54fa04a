/*
 * Builds the logging page as a column of titled rows, each with a drop-down menu tied to one or
 * two parameters, and keeps the set of visible rows in step with four of them. The constructor
 * takes references to the logging interval, audio mode, audio format and signal choice, places the
 * rows, fills in the titles and attaches one observer to all four. When any of them changes,
 * updateFieldsVisibility() passes their values to ApplicationReportRowsShown(), a function without
 * side effects, and applies the answer to the rows. The destructor detaches the same observer.
 */
#include "Application/ApplicationSLM_Set_ReportRecording.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsPopup.h"

namespace
{
const KitStringConstant kSpectra{{u"Spectra"}};
const KitStringConstant kLoggingInterval{{u"Logging Interval"}};
const KitStringConstant kAudio{{u"Audio"}};
const KitStringConstant kAudioFormat{{u"Audio Format"}};
const KitStringConstant kSamplingFreq{{u"Sampling Freq."}};
const KitStringConstant kRange{{u"Range (L`Zpk^)"}};
const KitStringConstant kPreRecording{{u"Pre-recording"}};
const KitStringConstant kMinMarkerDuration{{u"Min Marker duration"}};
const KitStringConstant kNewDaily{{u"New Daily Measurement"}};
const KitStringConstant kAutomaticNew{{u"Automatic New Measurement"}};
const KitStringConstant kLevels{{u"Levels"}};
const KitStringConstant kWeather{{u"Weather Logging Interval"}};

// Hidden while audio recording is not available (A23); the split rows show
// one at a time by A12, which the measurement program clears while the split
// interval is daily.
constexpr uint32_t kHiddenWithoutAudio = 92;
constexpr uint32_t kHiddenUnlessDaily = 48;
constexpr uint32_t kHiddenWhileDaily = 49;

constexpr int32_t kControlWidth = 200;

// A null pointer counts as no member, so callers can pass a reference's raw pointer unchecked.
bool isMember(ParameterTypeEnum* pEnum)
{
    return pEnum && pEnum->HoldsMember();
}
}  // namespace

// Works on plain numbers, so the rule can be followed without the page. Interval 2, mode 3, format
// 2 and signals 1 set all five flags; with interval 0 instead, only LevelsList stays set, because
// it does not depend on logging.
SApplicationReportRows ApplicationReportRowsShown(int32_t iInterval, int32_t iAudioMode, int32_t iAudioFormat,
                                                  int32_t iAllSignals)
{
    SApplicationReportRows rows;
    rows.Logging = iInterval != 0;
    rows.Audio = rows.Logging && iAudioMode != 0;
    rows.MarkersOnly = rows.Logging && iAudioMode == 3;
    // Built on rows.Audio, so it also needs logging to be on; formats 0 and 1 do not count as
    // compressed.
    rows.Compressed = rows.Audio && iAudioFormat > 1;
    rows.LevelsList = iAllSignals == 1;
    return rows;
}

ApplicationSLM_Set_ReportRecording::ApplicationSLM_Set_ReportRecording()
{
    // These references are kept for the life of the page: the observers are attached to these very
    // objects, and the destructor has to find them again.
    LoggingInterval = EwGetAutoObject(ParametersSLM_RECORDING_INTERVAL_UI);
    AudioMode = EwGetAutoObject(ParametersSLM_RECORDING_AUDIO_MODE);
    AudioFormat = EwGetAutoObject(ParametersSLM_RECORDING_AUDIO_FORMAT);
    AllSignals = EwGetAutoObject(ParametersSLM_RECORDING_ALL_SIGNALS);

    // Rows go in with an empty title, since setTitles() writes all titles later. The second
    // parameter is for the menus that pair an enumeration with a value or a view; without one,
    // OnSetParameter1() is not called.
    const auto menuRow = [this](ApplicationSettingsRow& row, ComponentsDropDownMenuBase& menu, ParameterParameter* pParameter,
                                ParameterParameter* pParameter1 = nullptr) {
        ApplicationSetStandardConditions(menu);
        menu.OnSetParameter(pParameter);
        if (pParameter1)
            menu.OnSetParameter1(pParameter1);
        row.place(menu, kControlWidth);
        addRow(row, KitString());
    };
    const auto line = [this](ComponentsSeparationLine& separation) {
        separation.OnSetBounds(EwNewRect(0, 0, ApplicationSettingsRow::WIDTH, 20));
        embed(separation);
    };

    menuRow(SpectraRow, Spectra, EwGetAutoObject(ParametersSLM_RECORDING_SPECTRA));
    menuRow(IntervalRow, Interval, LoggingInterval);
    // This condition is separate from the logging rule that updateFieldsVisibility() applies to
    // the same line and row.
    AudioLine.GlobalState0 = kHiddenWithoutAudio;
    line(AudioLine);
    AudioRow.GlobalState0 = kHiddenWithoutAudio;
    menuRow(AudioRow, Audio, AudioMode);
    // Starts hidden because updateFieldsVisibility() leaves the rows as they stand while one of
    // its parameters holds no member of its list.
    FormatRow.OnSetVisible(false);
    menuRow(FormatRow, Format, AudioFormat);
    SampleRateRow.OnSetVisible(false);
    menuRow(SampleRateRow, SampleRate, EwGetAutoObject(ParametersSLM_RECORDING_AUDIO_SAMPLE_RATE));
    menuRow(RangeRow, Range, EwGetAutoObject(ParametersSLM_RECORDING_AUDIO_ADPCM_0DBFS));
    PreRecordingRow.OnSetVisible(false);
    PreRecording.OnSetPopupToOpenIfNotDefault(SLM_MARKER_PRE_REC_SETTER);
    menuRow(PreRecordingRow, PreRecording, EwGetAutoObject(ParametersSLM_MARKER_AUDIO_PRE_REC_TIME_UI_ENUM),
            EwGetAutoObject(ParametersSLM_MARKER_AUDIO_PRE_REC_TIME_UI_VAL));
    MinDuration.OnSetPopupToOpenIfNotDefault(SLM_MARKER_MIN_DURATION_SETTER);
    menuRow(MinDurationRow, MinDuration, EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MIN_DURATION_UI_ENUM),
            EwGetAutoObject(ParametersSLM_MARKER_BUTTON_MIN_DURATION_UI_VAL));
    line(SplitLine);
    // The two split rows depend on their conditions alone; updateFieldsVisibility() does not touch
    // them.
    DailyRow.GlobalState0 = kHiddenUnlessDaily;
    menuRow(DailyRow, Daily, EwGetAutoObject(ParametersSLM_SET_SPLIT_TIME_SINCE_MIDNIGHT_UI),
            EwGetAutoObject(ParametersSLM_VIEW_SPLIT_TIME_SINCE_MIDNIGHT_UI));
    AutomaticRow.GlobalState0 = kHiddenWhileDaily;
    // A display of the split interval, not an input. It is placed by hand, without the standard
    // conditions that menuRow applies.
    Automatic.OnSetReadOnly(true);
    Automatic.OnSetParameter(EwGetAutoObject(ParametersSLM_SPLIT_INTERVAL));
    AutomaticRow.place(Automatic, kControlWidth);
    addRow(AutomaticRow, KitString());
    line(LevelsLine);
    menuRow(LevelsRow, Levels, AllSignals);

    ApplicationSetStandardConditions(LevelsList);
    // The list is embedded directly instead of being placed in a row, so it has no title and is
    // shown or hidden by itself.
    LevelsList.OnSetBounds(EwNewRect(20, 700, 460, 750));
    LevelsList.OnSetItemClass(ComponentsRecordingListItem::Class());
    LevelsList.OnSetParameter(EwGetAutoObject(ParametersSLM_RECORDING_SELECTED_SIGNALS));
    LevelsList.OnAdd = KitSlot(this, &ApplicationSLM_Set_ReportRecording::onAddSignal);
    embed(LevelsList);

    line(WeatherLine);
    menuRow(WeatherRow, Weather, EwGetAutoObject(ParametersSLM_WEATHER_RECORDING_INTERVAL));
    Filler.OnSetBounds(EwNewRect(20, 810, 460, 825));
    embed(Filler);

    setTitles();
    // The same four parameters are listed here, in the destructor and in updateFieldsVisibility().
    // A parameter that joins the rule has to be added in all three.
    for (ParameterTypeEnum* pEnum : {LoggingInterval.get(), AudioMode.get(), AudioFormat.get(), AllSignals.get()})
        EwAttachObjObserver(KitSlot(this, &ApplicationSLM_Set_ReportRecording::updateFieldsVisibility), pEnum, 0);
    // The observers run only on later notifications, so the first state of the rows is set by
    // hand.
    updateFieldsVisibility(this);
}

ApplicationSLM_Set_ReportRecording::~ApplicationSLM_Set_ReportRecording()
{
    // The slot, the object and the last argument repeat those of the attach call. The slot points
    // to this page, so it must not outlive it.
    for (ParameterTypeEnum* pEnum : {LoggingInterval.get(), AudioMode.get(), AudioFormat.get(), AllSignals.get()})
        EwDetachObjObserver(KitSlot(this, &ApplicationSLM_Set_ReportRecording::updateFieldsVisibility), pEnum, 0);
}

void ApplicationSLM_Set_ReportRecording::setTitles()
{
    SpectraRow.Title.OnSetTextToShow(kSpectra);
    IntervalRow.Title.OnSetTextToShow(kLoggingInterval);
    // The menu gets the string that Get() returns at this moment, so a changed text reaches the
    // list title only when setTitles() runs again, as it does in ReInit().
    Interval.OnSetListTitle(kLoggingInterval.Get());
    AudioRow.Title.OnSetTextToShow(kAudio);
    FormatRow.Title.OnSetTextToShow(kAudioFormat);
    SampleRateRow.Title.OnSetTextToShow(kSamplingFreq);
    RangeRow.Title.OnSetTextToShow(kRange);
    PreRecordingRow.Title.OnSetTextToShow(kPreRecording);
    MinDurationRow.Title.OnSetTextToShow(kMinMarkerDuration);
    DailyRow.Title.OnSetTextToShow(kNewDaily);
    AutomaticRow.Title.OnSetTextToShow(kAutomaticNew);
    LevelsRow.Title.OnSetTextToShow(kLevels);
    WeatherRow.Title.OnSetTextToShow(kWeather);
}

void ApplicationSLM_Set_ReportRecording::ReInit()
{
    ApplicationSettingsColumnPage::ReInit();
    setTitles();
}

void ApplicationSLM_Set_ReportRecording::updateFieldsVisibility(KitObject* /*pSender*/)
{
    // All four are checked before the first row is touched, so the rows never show a mix of old
    // and new values. The check also covers null, which the direct access to the IDs below relies
    // on.
    for (ParameterTypeEnum* pEnum : {LoggingInterval.get(), AudioMode.get(), AudioFormat.get(), AllSignals.get()})
    {
        if (!isMember(pEnum))
        {
            // A null reference is traced as -1 for both the parameter and its value.
            EwTrace("%s%i%s%i%s", "SLM_Set_ReportRecording: parameter ", pEnum ? pEnum->Pid : -1, " holds ",
                    pEnum ? pEnum->ID : -1, ", no member of its list; kept the rows");
            return;
        }
    }
    // With logging on, mode 1 and format 0, for example, the audio, weather, format and sampling
    // rate rows show, while the marker rows and the range row are hidden.
    const SApplicationReportRows rows =
        ApplicationReportRowsShown(LoggingInterval->ID, AudioMode->ID, AudioFormat->ID, AllSignals->ID);
    AudioLine.OnSetVisible(rows.Logging);
    AudioRow.OnSetVisible(rows.Logging);
    WeatherLine.OnSetVisible(rows.Logging);
    WeatherRow.OnSetVisible(rows.Logging);
    FormatRow.OnSetVisible(rows.Audio);
    SampleRateRow.OnSetVisible(rows.Audio);
    PreRecordingRow.OnSetVisible(rows.MarkersOnly);
    MinDurationRow.OnSetVisible(rows.MarkersOnly);
    RangeRow.OnSetVisible(rows.Compressed);
    LevelsList.OnSetVisible(rows.LevelsList);
}

void ApplicationSLM_Set_ReportRecording::onAddSignal(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(RECORDING_SIGNAL_ADD);
}
