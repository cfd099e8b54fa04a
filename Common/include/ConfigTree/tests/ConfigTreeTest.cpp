/*
 * Checks with GoogleTest that the configuration tree under ConfigTreeRoot matches the hand-kept
 * table kaExpected, row for row. walkBranch flattens the tree into a list of SVisit records,
 * walkTree starts it at the root, and the tests compare that list with the table or look up single
 * elements through findByPath. The comparison is by position, so the table rows must stand in the
 * order in which the walk meets the elements. Further tests tie the leaves to the parameter
 * catalogue in CParams and check class names through RTTI. Adding, moving or removing an element
 * means changing the table and the literal totals together.
 */
#include "BasicDataTypes.h"
#include "CParams.h"
#include "ConfigTree/ConfigTree.h"
#include "ConfigTree/ConfigTreeElements.h"
#include "ParamDataTypes.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace config_tree_test
{

using namespace Qor_Engine;

namespace
{
// Negative, so it cannot be mistaken for a child count. The full walk test uses it to choose
// between the leaf checks and the branch checks for a row.
constexpr int kLeaf = -1;

// One element of the configuration tree, in walk order.
struct SExpected
{
    // Element names from a top branch downwards, joined with "/". The root's empty name is not
    // part of it, so there is no leading slash. It is compared whole with SVisit::strPath and is
    // the lookup key in the value kind test.
    const char* pszPath;
    // For a branch this is the exact number of direct children, legacy ones included:
    // "SLM/report_logging/logging" has 8 with "events" among them, although a writer emits 7 keys
    // there.
    int iChildren;  // kLeaf for a leaf
    // Branch rows keep UNDEF, since the parameter is compared for leaves only.
    CParams::Enum eParam = CParams::UNDEF;
    // The number getDataType() must return for a leaf. Rows of kinds 4, 5 and 6 also name a value
    // set, rows of kinds 1, 2, 3 and 7 leave it empty, and branch rows hold 0, which is not
    // compared.
    uint32_t u32Kind = 0;
    // Written without the namespace; the value kind test puts "Qor_Engine::" in front before
    // comparing. It must be spelled exactly like the C++ class, so renaming a value set class
    // means changing each row that uses it.
    const char* pszValueSet = "";  // the value set's class, for an enumerated leaf
    // Has to be set on the legacy branch and repeated on each row below it, because the tests read
    // the flag row by row and do not derive it from the parent.
    bool bLegacy = false;
};

using enum CParams::Enum;

// clang-format off
const SExpected kaExpected[] = {
    {"system_settings", 6},
    {"system_settings/connections", 1},
    {"system_settings/connections/watchdog", kLeaf, NM_CONNECTION_WATCHDOG_ACTIVE, 6, "COffOn"},
    {"system_settings/sensor", 2},
    {"system_settings/sensor/setup", 2},
    {"system_settings/sensor/setup/accessory", kLeaf, SENSOR_ACCESSORY_CORRECTION, 6, "CSensorAccessoryCorrections"},
    {"system_settings/sensor/setup/sound_field", kLeaf, SENSOR_SOUND_FIELD_CORRECTIONS, 6, "CSensorSoundFieldCorrections"},
    {"system_settings/sensor/phantom_power", 1},
    {"system_settings/sensor/phantom_power/on_off", kLeaf, PHANTOM_POWER, 6, "COffOn"},
    {"system_settings/localization", 1},
    {"system_settings/localization/decimal_separator", kLeaf, DECIMAL_SEPARATOR, 6, "CDecimalSeparator"},
    {"system_settings/measurement", 2},
    {"system_settings/measurement/save_mode", kLeaf, AUTO_SAVE_MODE, 6, "CAutoSaveMode"},
    {"system_settings/measurement/name_prefix", kLeaf, MEASUREMENT_NAME_PREFIX, 7},
    {"system_settings/m8_dio", 1},
    {"system_settings/m8_dio/pin2", kLeaf, M8_DIGI_IO_PIN2, 6, "CM8DigiIoPin2"},
    {"system_settings/analog_output", 2},
    {"system_settings/analog_output/interface_type", kLeaf, ANLG_OUT_INTERFACE_TYPE, 6, "CAnlgOutInterfaceType"},
    {"system_settings/analog_output/source", 1},
    {"system_settings/analog_output/source/xlr_in", 2},
    {"system_settings/analog_output/source/xlr_in/scaling", 3},
    {"system_settings/analog_output/source/xlr_in/scaling/select", kLeaf, ANLG_OUT_XLRIN_SCALE_SLCT, 6, "CAnlgOutXlrinScaleSlct"},
    {"system_settings/analog_output/source/xlr_in/scaling/gain", 1},
    {"system_settings/analog_output/source/xlr_in/scaling/gain/value", kLeaf, ANLG_OUT_XLRIN_SCALE_GAIN, 3},
    {"system_settings/analog_output/source/xlr_in/scaling/fix_spl", 1},
    {"system_settings/analog_output/source/xlr_in/scaling/fix_spl/ref_0dBu", kLeaf, ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF, 3},
    {"system_settings/analog_output/source/xlr_in/filter", kLeaf, ANLG_OUT_XLRIN_SCALE_FILTER, 6, "CAnlgOutXlrinFilter"},
    {"SLM", 11},
    {"SLM/auto_run", kLeaf, SLM_AUTO_RUN, 6, "COffOn"},
    {"SLM/percentile", 8},
    {"SLM/percentile/1", kLeaf, SLM_PERCENTILE_1, 3},
    {"SLM/percentile/2", kLeaf, SLM_PERCENTILE_2, 3},
    {"SLM/percentile/3", kLeaf, SLM_PERCENTILE_3, 3},
    {"SLM/percentile/4", kLeaf, SLM_PERCENTILE_4, 3},
    {"SLM/percentile/5", kLeaf, SLM_PERCENTILE_5, 3},
    {"SLM/percentile/6", kLeaf, SLM_PERCENTILE_6, 3},
    {"SLM/percentile/7", kLeaf, SLM_PERCENTILE_7, 3},
    {"SLM/percentile/source", kLeaf, SLM_WB_PERCENTILE_SOURCE_SELECTION, 6, "CSlmWBPercentileSourceSelection"},
    {"SLM/gliding_eq", 1},
    {"SLM/gliding_eq/average_time", 4},
    {"SLM/gliding_eq/average_time/1", kLeaf, SLM_GLIDLEQ_1, 6, "CGlidingTime"},
    {"SLM/gliding_eq/average_time/2", kLeaf, SLM_GLIDLEQ_2, 6, "CGlidingTime"},
    {"SLM/gliding_eq/average_time/3", kLeaf, SLM_GLIDLEQ_3, 6, "CGlidingTime"},
    {"SLM/gliding_eq/average_time/4", kLeaf, SLM_GLIDLEQ_4, 6, "CGlidingTime"},
    {"SLM/spectrum", 3},
    {"SLM/spectrum/octres", kLeaf, SLM_SPECTRUM_OCTRES, 6, "CTwelfthSpectrumOctRes"},
    {"SLM/spectrum/hold_time", kLeaf, SLM_SPECTRUM_HOLD_TIME, 6, "CSlmSpectrumHoldTime"},
    {"SLM/spectrum/fwtw", kLeaf, SLM_SPECTRUM_FWTW, 6, "CSlmSpectrumFwtw"},
    {"SLM/screen", 3},
    {"SLM/screen/spectrum", 3},
    {"SLM/screen/spectrum/reading", 2},
    {"SLM/screen/spectrum/reading/dash", kLeaf, SLM_SPECTRUM_SIGNAL_SELECT_DASH, 5, "CSlmSpectrumSignalSelect"},
    {"SLM/screen/spectrum/reading/bar", kLeaf, SLM_SPECTRUM_SIGNAL_SELECT_BAR, 5, "CSlmSpectrumSignalSelect"},
    {"SLM/screen/spectrum/axis", 2},
    {"SLM/screen/spectrum/axis/x", 2},
    {"SLM/screen/spectrum/axis/x/start", kLeaf, SLM_SPECTRUM_ZOOM_X_START_IDX, 2},
    {"SLM/screen/spectrum/axis/x/stop", kLeaf, SLM_SPECTRUM_ZOOM_X_STOP_IDX, 2},
    {"SLM/screen/spectrum/axis/y", 2},
    {"SLM/screen/spectrum/axis/y/start", kLeaf, SLM_SPECTRUM_ZOOM_Y_START, 3},
    {"SLM/screen/spectrum/axis/y/resolution", kLeaf, SLM_SPECTRUM_ZOOM_Y_RESOLUTION, 6, "CZoomResolution"},
    {"SLM/screen/spectrum/cursor", 2},
    {"SLM/screen/spectrum/cursor/mode", kLeaf, SLM_SPECTRUM_CURSOR_MODE, 6, "CCursorMode"},
    {"SLM/screen/spectrum/cursor/position", kLeaf, SLM_SPECTRUM_CURSOR_POSITION, 1},
    {"SLM/screen/123", 3},
    {"SLM/screen/123/panel", 5},
    {"SLM/screen/123/panel/1", 2},
    {"SLM/screen/123/panel/1/level", kLeaf, SLM_PANEL_1_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/123/panel/1/limit_on", kLeaf, SLM_PANEL_1_LIMIT_ON, 6, "COffOn"},
    {"SLM/screen/123/panel/2", 2},
    {"SLM/screen/123/panel/2/level", kLeaf, SLM_PANEL_2_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/123/panel/2/limit_on", kLeaf, SLM_PANEL_2_LIMIT_ON, 6, "COffOn"},
    {"SLM/screen/123/panel/3", 2},
    {"SLM/screen/123/panel/3/level", kLeaf, SLM_PANEL_3_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/123/panel/3/limit_on", kLeaf, SLM_PANEL_3_LIMIT_ON, 6, "COffOn"},
    {"SLM/screen/123/panel/4", 2},
    {"SLM/screen/123/panel/4/level", kLeaf, SLM_PANEL_4_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/123/panel/4/limit_on", kLeaf, SLM_PANEL_4_LIMIT_ON, 6, "COffOn"},
    {"SLM/screen/123/panel/5", 2},
    {"SLM/screen/123/panel/5/level", kLeaf, SLM_PANEL_5_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/123/panel/5/limit_on", kLeaf, SLM_PANEL_5_LIMIT_ON, 6, "COffOn"},
    {"SLM/screen/123/limit", 5},
    {"SLM/screen/123/limit/1", 2},
    {"SLM/screen/123/limit/1/level", kLeaf, SLM_LIMIT_DB_SIGNAL_1, 4, "CSlmLevelType"},
    {"SLM/screen/123/limit/1/value", 2},
    {"SLM/screen/123/limit/1/value/red", kLeaf, SLM_LIMIT_DB_RED_VAL_1, 3},
    {"SLM/screen/123/limit/1/value/amber", kLeaf, SLM_LIMIT_DB_AMBER_VAL_1, 3},
    {"SLM/screen/123/limit/2", 2},
    {"SLM/screen/123/limit/2/level", kLeaf, SLM_LIMIT_DB_SIGNAL_2, 4, "CSlmLevelType"},
    {"SLM/screen/123/limit/2/value", 2},
    {"SLM/screen/123/limit/2/value/red", kLeaf, SLM_LIMIT_DB_RED_VAL_2, 3},
    {"SLM/screen/123/limit/2/value/amber", kLeaf, SLM_LIMIT_DB_AMBER_VAL_2, 3},
    {"SLM/screen/123/limit/3", 2},
    {"SLM/screen/123/limit/3/level", kLeaf, SLM_LIMIT_DB_SIGNAL_3, 4, "CSlmLevelType"},
    {"SLM/screen/123/limit/3/value", 2},
    {"SLM/screen/123/limit/3/value/red", kLeaf, SLM_LIMIT_DB_RED_VAL_3, 3},
    {"SLM/screen/123/limit/3/value/amber", kLeaf, SLM_LIMIT_DB_AMBER_VAL_3, 3},
    {"SLM/screen/123/limit/4", 2},
    {"SLM/screen/123/limit/4/level", kLeaf, SLM_LIMIT_DB_SIGNAL_4, 4, "CSlmLevelType"},
    {"SLM/screen/123/limit/4/value", 2},
    {"SLM/screen/123/limit/4/value/red", kLeaf, SLM_LIMIT_DB_RED_VAL_4, 3},
    {"SLM/screen/123/limit/4/value/amber", kLeaf, SLM_LIMIT_DB_AMBER_VAL_4, 3},
    {"SLM/screen/123/limit/5", 2},
    {"SLM/screen/123/limit/5/level", kLeaf, SLM_LIMIT_DB_SIGNAL_5, 4, "CSlmLevelType"},
    {"SLM/screen/123/limit/5/value", 2},
    {"SLM/screen/123/limit/5/value/red", kLeaf, SLM_LIMIT_DB_RED_VAL_5, 3},
    {"SLM/screen/123/limit/5/value/amber", kLeaf, SLM_LIMIT_DB_AMBER_VAL_5, 3},
    {"SLM/screen/123/layout", kLeaf, SLM_PANEL_LAYOUT, 6, "CSlmPanelLayout"},
    {"SLM/screen/xt_chart", 2},
    {"SLM/screen/xt_chart/graph", 2},
    {"SLM/screen/xt_chart/graph/1", 1},
    {"SLM/screen/xt_chart/graph/1/level", kLeaf, SLM_XT_CHART_GRAPH_1_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/xt_chart/graph/2", 1},
    {"SLM/screen/xt_chart/graph/2/level", kLeaf, SLM_XT_CHART_GRAPH_2_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/screen/xt_chart/axis", 2},
    {"SLM/screen/xt_chart/axis/y", 2},
    {"SLM/screen/xt_chart/axis/y/start", kLeaf, SLM_XT_CHART_ZOOM_Y_START, 3},
    {"SLM/screen/xt_chart/axis/y/resolution", kLeaf, SLM_XT_CHART_ZOOM_Y_RESOLUTION, 6, "CZoomResolution"},
    {"SLM/screen/xt_chart/axis/x", 1},
    {"SLM/screen/xt_chart/axis/x/resolution", kLeaf, SLM_XT_CHART_ZOOM_X_SCALE, 6, "CXtChartScale"},
    {"SLM/kset", 4},
    {"SLM/kset/meas_time", kLeaf, SLM_K_SET_MEAS_TIME, 6, "CKSetMeasTime"},
    {"SLM/kset/k1", kLeaf, SLM_K1, 3},
    {"SLM/kset/k2", kLeaf, SLM_K2, 3},
    {"SLM/kset/k2_level", kLeaf, SLM_K_SET_K2_SELECT, 6, "CKSetK2Select"},
    {"SLM/report_logging", 5},
    {"SLM/report_logging/splitting", 2},
    {"SLM/report_logging/splitting/interval", kLeaf, SLM_SPLIT_INTERVAL, 6, "CMeasSplitInterval"},
    {"SLM/report_logging/splitting/offset", kLeaf, SLM_SPLIT_TIME_SINCE_MIDNIGHT, 1},
    {"SLM/report_logging/logging", 8},
    {"SLM/report_logging/logging/utc_for_text_files", kLeaf, SLM_RECORDING_UTC_IN_TEXT_FILES, 6, "COffOn"},
    {"SLM/report_logging/logging/interval", kLeaf, SLM_RECORDING_INTERVAL_UI, 6, "CRecordingInterval"},
    {"SLM/report_logging/logging/file_format", kLeaf, SLM_RECORDING_LOGFILE_FORMAT, 6, "CRecordingLogFileFormat"},
    {"SLM/report_logging/logging/folder_struct", kLeaf, SLM_RECORDING_FOLDER_STRUCTURE, 6, "CRecordingFolderStructure"},
    {"SLM/report_logging/logging/audio", 5},
    {"SLM/report_logging/logging/audio/mode", kLeaf, SLM_RECORDING_AUDIO_MODE, 6, "CRecordingAudioMode"},
    {"SLM/report_logging/logging/audio/format", kLeaf, SLM_RECORDING_AUDIO_FORMAT, 6, "CRecordingAudioFormat"},
    {"SLM/report_logging/logging/audio/fs", kLeaf, SLM_RECORDING_AUDIO_SAMPLE_RATE, 6, "CRecordingAudioSampleRate"},
    {"SLM/report_logging/logging/audio/adpcm0dBFS", kLeaf, SLM_RECORDING_AUDIO_ADPCM_0DBFS, 6, "CRecordingAudioAdpcm0dBFS"},
    {"SLM/report_logging/logging/audio/markers_only", 1},
    {"SLM/report_logging/logging/audio/markers_only/pre_recording_ms", kLeaf, SLM_MARKER_AUDIO_PRE_REC_TIME, 2},
    {"SLM/report_logging/logging/weather_interval", kLeaf, SLM_WEATHER_RECORDING_INTERVAL, 6, "CSlmWeatherLogInterval"},
    {"SLM/report_logging/logging/events", 2, UNDEF, 0, "", true},
    {"SLM/report_logging/logging/events/pre_recording_ms", kLeaf, SLM_LEGACY_EVT_PRE_REC_TIME, 2, "", true},
    {"SLM/report_logging/logging/events/start_event", 2, UNDEF, 0, "", true},
    {"SLM/report_logging/logging/events/start_event/on_ext_key_press", 3, UNDEF, 0, "", true},
    {"SLM/report_logging/logging/events/start_event/on_ext_key_press/max_event_duration_ms", kLeaf, SLM_LEGACY_EVT_KEY_MAX_DURATION, 2, "", true},
    {"SLM/report_logging/logging/events/start_event/on_ext_key_press/stop_event", 1, UNDEF, 0, "", true},
    {"SLM/report_logging/logging/events/start_event/on_ext_key_press/stop_event/select", kLeaf, SLM_LEGACY_EVT_KEY_STOP_TRIGGER, 6, "CMarkerStopTrigger", true},
    {"SLM/report_logging/logging/events/start_event/on_ext_key_press/min_event_duration_ms", kLeaf, SLM_LEGACY_EVT_KEY_MIN_DURATION, 2, "", true},
    {"SLM/report_logging/logging/events/start_event/select", kLeaf, SLM_LEGACY_EVT_START_TRIGGER, 6, "CLegacyEvtStartTrigger", true},
    {"SLM/report_logging/logging/marker_trigger", 3},
    {"SLM/report_logging/logging/marker_trigger/button", 4},
    {"SLM/report_logging/logging/marker_trigger/button/max_duration_ms", kLeaf, SLM_MARKER_BUTTON_MAX_DURATION, 2},
    {"SLM/report_logging/logging/marker_trigger/button/treat_all_as_1", kLeaf, SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE, 6, "COffOn"},
    {"SLM/report_logging/logging/marker_trigger/button/mode", kLeaf, SLM_MARKER_BUTTON_MODE, 6, "CSlmMarkerButtonMode"},
    {"SLM/report_logging/logging/marker_trigger/button/source", kLeaf, SLM_MARKER_BUTTON_SOURCE, 6, "CSlmMarkerButtonSource"},
    {"SLM/report_logging/logging/marker_trigger/level", 6},
    {"SLM/report_logging/logging/marker_trigger/level/max_recording_duration_ms", kLeaf, SLM_MARKER_LVL_TRIG_MAX_RECORDING, 2},
    {"SLM/report_logging/logging/marker_trigger/level/active", kLeaf, SLM_MARKER_LVL_ACTIVE, 6, "COffOn"},
    {"SLM/report_logging/logging/marker_trigger/level/evaluation", 3},
    {"SLM/report_logging/logging/marker_trigger/level/evaluation/select", kLeaf, SLM_MARKER_LVL_TRIG_EVALUATION, 6, "CMarkerLevelEvaluation"},
    {"SLM/report_logging/logging/marker_trigger/level/evaluation/level1", kLeaf, SLM_MARKER_LVL_TRIG_SIGNAL, 4, "CSlmLevelType"},
    {"SLM/report_logging/logging/marker_trigger/level/evaluation/level2", kLeaf, SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, 4, "CSlmLevelType"},
    {"SLM/report_logging/logging/marker_trigger/level/trigger_condition", kLeaf, SLM_MARKER_LVL_TRIG_OPERATION, 6, "CMarkerThrsLvlOperation"},
    {"SLM/report_logging/logging/marker_trigger/level/start", 2},
    {"SLM/report_logging/logging/marker_trigger/level/start/threshold", kLeaf, SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, 3},
    {"SLM/report_logging/logging/marker_trigger/level/start/for_sec", kLeaf, SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD, 3},
    {"SLM/report_logging/logging/marker_trigger/level/stop", 2},
    {"SLM/report_logging/logging/marker_trigger/level/stop/hysteresis", kLeaf, SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE, 3},
    {"SLM/report_logging/logging/marker_trigger/level/stop/for_sec", kLeaf, SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, 3},
    {"SLM/report_logging/logging/marker_trigger/periodic", 4},
    {"SLM/report_logging/logging/marker_trigger/periodic/every_ms", kLeaf, SLM_MARKER_PERIODIC_INTERVAL, 2},
    {"SLM/report_logging/logging/marker_trigger/periodic/active", kLeaf, SLM_MARKER_PERIODIC_ACTIVE, 6, "COffOn"},
    {"SLM/report_logging/logging/marker_trigger/periodic/duration_ms", kLeaf, SLM_MARKER_PERIODIC_DURATION, 2},
    {"SLM/report_logging/logging/marker_trigger/periodic/offset_ms", kLeaf, SLM_MARKER_PERIODIC_OFFSET, 2},
    {"SLM/report_logging/level_sel", 10},
    {"SLM/report_logging/level_sel/1", kLeaf, SLM_RECORDING_SIGNAL_SEL_1, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/2", kLeaf, SLM_RECORDING_SIGNAL_SEL_2, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/3", kLeaf, SLM_RECORDING_SIGNAL_SEL_3, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/4", kLeaf, SLM_RECORDING_SIGNAL_SEL_4, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/5", kLeaf, SLM_RECORDING_SIGNAL_SEL_5, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/6", kLeaf, SLM_RECORDING_SIGNAL_SEL_6, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/7", kLeaf, SLM_RECORDING_SIGNAL_SEL_7, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/8", kLeaf, SLM_RECORDING_SIGNAL_SEL_8, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/9", kLeaf, SLM_RECORDING_SIGNAL_SEL_9, 4, "CSlmLevelType"},
    {"SLM/report_logging/level_sel/10", kLeaf, SLM_RECORDING_SIGNAL_SEL_10, 4, "CSlmLevelType"},
    {"SLM/report_logging/levels", kLeaf, SLM_RECORDING_ALL_SIGNALS, 6, "CRecordingAllSignals"},
    {"SLM/report_logging/spectra", kLeaf, SLM_RECORDING_SPECTRA, 6, "CRecordingSpectrum"},
    {"SLM/timer", 2},
    {"SLM/timer/mode", kLeaf, SLM_TIMER_MODE, 6, "CTimerMode"},
    {"SLM/timer/set", 2},
    {"SLM/timer/set/single_ms", kLeaf, SLM_TIMER_SET_SINGLE, 2},
    {"SLM/timer/set/repeated_ms", kLeaf, SLM_TIMER_SET_REPEAT, 2},
    {"SLM/measurement_series", kLeaf, SLM_MEAS_SERIES_ENABLED, 6, "COffOn"},
    {"SLM/scheduler", 4},
    {"SLM/scheduler/select", kLeaf, SLM_DAILY_MEAS_ON, 6, "CSlmSchedulerMode"},
    {"SLM/scheduler/daily", 2},
    {"SLM/scheduler/daily/start_time", 2},
    {"SLM/scheduler/daily/start_time/hour", kLeaf, SLM_DAILY_MEAS_START_HOUR, 2},
    {"SLM/scheduler/daily/start_time/minute", kLeaf, SLM_DAILY_MEAS_START_MINUTE, 2},
    {"SLM/scheduler/daily/end_time", 2},
    {"SLM/scheduler/daily/end_time/hour", kLeaf, SLM_DAILY_MEAS_END_HOUR, 2},
    {"SLM/scheduler/daily/end_time/minute", kLeaf, SLM_DAILY_MEAS_END_MINUTE, 2},
    {"SLM/scheduler/power_save", kLeaf, SLM_DAILY_MEAS_POWER_SAVE, 6, "COffOn"},
    {"SLM/scheduler/power_save_delay_minutes", kLeaf, SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, 2},
    {"SLM/cic", 1},
    {"SLM/cic/auto_verification", kLeaf, SLM_CIC_AUTO_MEAS_ON, 6, "COffOn"},
    {"RT", 5},
    {"RT/screen", 1},
    {"RT/screen/result_graph", 1},
    {"RT/screen/result_graph/reading", 2},
    {"RT/screen/result_graph/reading/dash", kLeaf, RT60_T_MEAS_DASH, 6, "CRT60TMeas"},
    {"RT/screen/result_graph/reading/bar", kLeaf, RT60_T_MEAS_BAR, 6, "CRT60TMeas"},
    {"RT/octres", kLeaf, RT60_OCTAVE_RESOLUTION, 6, "CRt60SpectrumOctRes"},
    {"RT/min_trigger_level", kLeaf, RT60_MINIMUM_TRIGGER_LEVEL, 3},
    {"RT/report", 5},
    {"RT/report/T30", kLeaf, RT60_RESULT_SELECT_T30, 6, "COffOn"},
    {"RT/report/T20", kLeaf, RT60_RESULT_SELECT_T20, 6, "COffOn"},
    {"RT/report/T15", kLeaf, RT60_RESULT_SELECT_T15, 6, "COffOn"},
    {"RT/report/EDT", kLeaf, RT60_RESULT_SELECT_EDT, 6, "COffOn"},
    {"RT/report/audio", 1},
    {"RT/report/audio/mode", kLeaf, RT60_RECORDING_AUDIO_MODE, 6, "COffOn"},
    {"RT/measurement_series", kLeaf, RT60_MEAS_SERIES_ENABLED, 6, "COffOn"},
    {"SI", 3},
    {"SI/setting", 3},
    {"SI/setting/speaker_positions", kLeaf, SI_NUM_OF_SPEAKER_POSITIONS, 6, "CNumOfSpeakerPositions"},
    {"SI/setting/meas_duration", kLeaf, SI_MEAS_DURATION, 6, "CSiMeasDuration"},
    {"SI/setting/rt", 2},
    {"SI/setting/rt/mode", kLeaf, SI_RT_MODE, 6, "CSiRtMode"},
    {"SI/setting/rt/min_trigger_level", kLeaf, SI_MINIMUM_TRIGGER_LEVEL, 3},
    {"SI/project", 4},
    {"SI/project/receiving_room_volume", kLeaf, SI_RECEIVING_ROOM_VOLUME, 3},
    {"SI/project/sending_room_volume", kLeaf, SI_SENDING_ROOM_VOLUME, 3},
    {"SI/project/common_area_size", kLeaf, SI_PARTITION_AREA_SIZE, 3},
    {"SI/project/angle_of_incidence", kLeaf, SI_ANGLE_OF_INCIDENCE, 3},
    {"SI/slm", 1},
    {"SI/slm/spectrum", 1},
    {"SI/slm/spectrum/axis", 1},
    {"SI/slm/spectrum/axis/y", 2},
    {"SI/slm/spectrum/axis/y/start", kLeaf, SI_SPECTRUM_ZOOM_Y_START, 3},
    {"SI/slm/spectrum/axis/y/resolution", kLeaf, SI_SPECTRUM_ZOOM_Y_RESOLUTION, 6, "CZoomResolution"},
};
// clang-format on

struct SVisit
{
    // Built by walkBranch from the names on the way down, as the tests never ask an element for
    // its own path.
    std::string strPath;
    // Not owned: it points at the element inside the tree, so it stays usable after the list of
    // visits is gone. findByPath relies on this.
    const CConfigTreeElementBase* pElement;
    // Equals the number of path components, for example 3 for "SLM/timer/mode".
    unsigned uDepth;  // the root is at depth 0
};

// Walks as every walker of the tree must: depth-first, pre-order, children
// in index order, the type read from getElementType() and confirmed by a
// checked downcast. A writer skips legacy elements with their subtrees.
void walkBranch(const CConfigTreeBranch& branch, const std::string& strPrefix, unsigned uDepth, bool bSkipLegacy,
                std::vector<SVisit>& visits)
{
    // The bound comes from the branch itself, so a null child means that the branch's count and
    // its accessor disagree.
    for (uint32_t u = 0; u < branch.getNumOfElements(); ++u)
    {
        const CConfigTreeElementBase* pChild = branch.getpElement(u);
        if (pChild == nullptr)
        {
            // ADD_FAILURE records the failure and lets the walk go on, so one null child does not
            // hide problems in its siblings.
            ADD_FAILURE() << "child " << u << " of \"" << strPrefix << "\" is null";
            continue;
        }
        // Skipping before the element is recorded and before the recursion drops the whole
        // subtree: with "events" left out, none of its 8 descendants is reached. A current element
        // placed below a legacy branch would vanish from the writer walk as well, which is why the
        // legacy test wants the flag to cover exactly one subtree.
        if (bSkipLegacy && pChild->isLegacy())
            continue;
        // An empty prefix marks the children of the root. Without this case their paths would
        // start with a slash, "/SLM" instead of "SLM", and match no table row.
        const std::string strPath = strPrefix.empty() ? pChild->getName() : strPrefix + "/" + pChild->getName();
        // Recording before the descent is what makes the walk pre-order. The element enters the
        // list even if the type check below fails, so a wrong type does not shift the rows after
        // it.
        visits.push_back({strPath, pChild, uDepth + 1});
        // The reported type picks the case and the downcast then has to agree, so an element whose
        // getElementType() contradicts its class is reported with its path.
        switch (pChild->getElementType())
        {
        case CConfigTreeElementBase::LEAF:
            EXPECT_NE(dynamic_cast<const CConfigTreeLeaf*>(pChild), nullptr) << strPath;
            break;
        // Here the cast result is also needed for the recursion. If the cast fails, the branch
        // stays in the list but its children are not visited, so the size check in the full walk
        // test is likely to fail too.
        case CConfigTreeElementBase::BRANCH:
            if (const auto* pBranch = dynamic_cast<const CConfigTreeBranch*>(pChild))
                walkBranch(*pBranch, strPath, uDepth + 1, bSkipLegacy, visits);
            else
                ADD_FAILURE() << strPath << " says BRANCH but is no CConfigTreeBranch";
            break;
        // A new element type would land here and fail each test that walks the tree, until the
        // walk has a case for it.
        default:
            ADD_FAILURE() << strPath << " has element type " << pChild->getElementType();
        }
    }
}

// The root is the starting point and is not recorded, so the list begins with its first child at
// depth 1. Pass true to walk as a writer does, false to see legacy elements as well.
std::vector<SVisit> walkTree(bool bSkipLegacy)
{
    std::vector<SVisit> visits;
    walkBranch(ConfigTreeRoot, "", 0, bSkipLegacy, visits);
    return visits;
}

// Gives null for a branch. Several tests use that to pick the leaves out of a walk, so the result
// must be checked before use.
const CConfigTreeLeaf* asLeaf(const SVisit& visit)
{
    return dynamic_cast<const CConfigTreeLeaf*>(visit.pElement);
}

// The counterpart of asLeaf, with null for an element that is no branch.
const CConfigTreeBranch* asBranch(const SVisit& visit)
{
    return dynamic_cast<const CConfigTreeBranch*>(visit.pElement);
}

// Makes a full walk for each lookup, legacy elements included, and returns the first element whose
// path matches exactly, upper and lower case included. The checks inside walkBranch run again each
// time, so a malformed tree also fails the tests that merely look something up.
const CConfigTreeElementBase* findByPath(const std::string& strPath)
{
    for (const SVisit& visit : walkTree(false))
        if (visit.strPath == strPath)
            return visit.pElement;
    // An unknown path gives null, which KeysAreShortAndUniqueAmongSiblings uses to show that a key
    // does not exist.
    return nullptr;
}

// Turns the mangled name that type.name() yields on this ABI into the qualified C++ name, for
// example "Qor_Engine::COffOn".
std::string demangledName(const std::type_info& type)
{
    int iStatus = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free and not
    // with delete. On failure it returns null, and unique_ptr does not call the deleter for null.
    std::unique_ptr<char, decltype(&std::free)> pName(abi::__cxa_demangle(type.name(), nullptr, nullptr, &iStatus),
                                                      &std::free);
    // The status is tested before the pointer is read, because building a std::string from null is
    // undefined. The raw name as fallback makes a comparison fail with a text that can still be
    // looked up.
    return iStatus == 0 ? std::string(pName.get()) : std::string(type.name());
}

// The naming rule: "C", then every path component and every "_"-separated
// word of it with the first character upper case and the rest lower case,
// then "CfgLeaf" or "CfgBranch".
std::string classNameOf(const std::string& strPath, bool bLeaf)
{
    // Example: the leaf "RT/report/EDT" gives "C", then "Rt", "Report" and "Edt", then "CfgLeaf",
    // which makes "CRtReportEdtCfgLeaf".
    std::string strName = "C";
    bool bWordStart = true;
    for (char c : strPath)
    {
        // Both separators are dropped and treated alike, so "a_b" and "a/b" give the same letters.
        // Two elements of the same type whose paths differ only in this way would need the same
        // class name.
        if (c == '/' || c == '_')
        {
            bWordStart = true;
            continue;
        }
        // toupper and tolower are defined for EOF and for values that fit an unsigned char; a
        // negative plain char would be undefined behaviour.
        const auto uc = static_cast<unsigned char>(c);
        // A digit is unchanged by toupper but still uses up the start of the word, so "0dBu"
        // becomes "0dbu" and not "0Dbu".
        strName += static_cast<char>(bWordStart ? std::toupper(uc) : std::tolower(uc));
        bWordStart = false;
    }
    return strName + (bLeaf ? "CfgLeaf" : "CfgBranch");
}
}  // namespace

TEST(ConfigTreeRoot, HoldsTheFourTopBranchesAndNothingBeyond)
{
    // Bound as a plain branch, so the checks go through the same interface that walkBranch uses.
    const CConfigTreeBranch& root = ConfigTreeRoot;
    EXPECT_EQ(root.getElementType(), CConfigTreeElementBase::BRANCH);
    EXPECT_STREQ(root.getName(), "");
    EXPECT_FALSE(root.isLegacy());
    // An ASSERT, because the loop below runs to a fixed bound of 4 and means nothing with another
    // count.
    ASSERT_EQ(root.getNumOfElements(), 4u);

    // The order counts: index order is walk order, so these names are also the order of the four
    // top-level blocks in kaExpected.
    const char* const apszTop[] = {"system_settings", "SLM", "RT", "SI"};
    for (unsigned u = 0; u < 4; ++u)
    {
        const CConfigTreeElementBase* pTop = root.getpElement(u);
        // Ends the test on null before the name is read through the pointer.
        ASSERT_NE(pTop, nullptr);
        EXPECT_STREQ(pTop->getName(), apszTop[u]);
        EXPECT_EQ(pTop->getElementType(), CConfigTreeElementBase::BRANCH);
        EXPECT_NE(dynamic_cast<const CConfigTreeBranch*>(pTop), nullptr);
    }
    // Compares addresses, so the root has to hold the global instance itself and not another
    // object of the same class.
    EXPECT_EQ(root.getpElement(3), &SiCfgBranch);
    // Index 4 is the first one past the end. Callers may probe beyond the count and get null.
    EXPECT_EQ(root.getpElement(4), nullptr);
    // The largest index guards against a bounds check that adds to it: UINT_MAX + 1 wraps to 0 and
    // would pass for a valid index.
    EXPECT_EQ(root.getpElement(UINT_MAX), nullptr);
}

TEST(ConfigTreeWalk, FullWalkMeetsEveryElementDepthFirstInIndexOrder)
{
    const std::vector<SVisit> visits = walkTree(false);
    // Has to be an ASSERT, as the loop uses the position in visits to index kaExpected and a
    // longer walk would read past the end of the table.
    ASSERT_EQ(visits.size(), std::size(kaExpected));

    unsigned uLeaves = 0;
    unsigned uBranches = 0;
    for (std::size_t i = 0; i < visits.size(); ++i)
    {
        const SExpected& expected = kaExpected[i];
        const SVisit& visit = visits[i];
        // Puts the row's path into each failure message of this pass, so the checks below need not
        // repeat it.
        SCOPED_TRACE(expected.pszPath);
        // Once an element is out of place the following rows may no longer line up, so the first
        // mismatch ends the test instead of producing a long run of follow-up failures.
        ASSERT_EQ(visit.strPath, expected.pszPath);
        EXPECT_EQ(visit.pElement->isLegacy(), expected.bLegacy);
        // The table, not the element, decides which checks apply, so a leaf that has turned into a
        // branch fails at the cast below.
        if (expected.iChildren == kLeaf)
        {
            ++uLeaves;
            const CConfigTreeLeaf* pLeaf = asLeaf(visit);
            ASSERT_NE(pLeaf, nullptr);
            EXPECT_EQ(pLeaf->getParam(), expected.eParam) << CParams::m_pi8ParamNameTable[pLeaf->getParam()];
            // The table holds kinds as plain numbers and not as enumerators, so renumbering the
            // kinds shows up here even if the code still compiles.
            EXPECT_EQ(static_cast<uint32_t>(pLeaf->getDataType()), expected.u32Kind);
        }
        else
        {
            ++uBranches;
            const CConfigTreeBranch* pBranch = asBranch(visit);
            ASSERT_NE(pBranch, nullptr);
            const auto u32Children = static_cast<uint32_t>(expected.iChildren);
            // Also protects the index arithmetic below: no branch row lists zero children, so once
            // the count agrees u32Children - 1 cannot wrap around.
            ASSERT_EQ(pBranch->getNumOfElements(), u32Children);
            // The last child is there, the index after it yields null.
            EXPECT_NE(pBranch->getpElement(u32Children - 1), nullptr);
            EXPECT_EQ(pBranch->getpElement(u32Children), nullptr);
            EXPECT_EQ(pBranch->getpElement(UINT_MAX), nullptr);
        }
    }
    // With the 90 branches this makes 241 visits, one for each row of kaExpected. The literals are
    // a second count, so adding an element together with its row still needs a deliberate change
    // here.
    EXPECT_EQ(uLeaves, 151u);
    EXPECT_EQ(uBranches, 90u);  // the root is not visited
}

TEST(ConfigTreeWalk, WriterWalkLeavesOutTheLegacySubtree)
{
    // Filtering keeps the table's order, so the writer walk must yield the remaining rows in the
    // same sequence and not just as the same set.
    std::vector<std::string> expectedPaths;
    for (const SExpected& expected : kaExpected)
        if (!expected.bLegacy)
            expectedPaths.emplace_back(expected.pszPath);

    const std::vector<SVisit> visits = walkTree(true);
    std::vector<std::string> paths;
    unsigned uLeaves = 0;
    for (const SVisit& visit : visits)
    {
        paths.push_back(visit.strPath);
        // Counts by the reported type; walkBranch has already checked that the type agrees with
        // the class.
        uLeaves += visit.pElement->getElementType() == CConfigTreeElementBase::LEAF ? 1 : 0;
    }
    EXPECT_EQ(paths, expectedPaths);
    // Nine elements fewer than in the full walk: 5 legacy leaves, 151 - 5 = 146, and 4 legacy
    // branches, 90 - 4 = 86.
    EXPECT_EQ(uLeaves, 146u);
    EXPECT_EQ(visits.size() - uLeaves, 86u);

    // The keys a writer emits under the logging branch: "events" is gone and
    // "marker_trigger" follows "weather_interval" directly.
    std::vector<std::string> loggingKeys;
    // rfind with start position 0 can match at the very beginning only, which makes it a prefix
    // test. Depth 4 keeps the direct children of "logging": "SLM" is at 1, "report_logging" at 2
    // and "logging" at 3, while "audio/mode" below it is at 5 and stays out.
    for (const SVisit& visit : visits)
        if (visit.strPath.rfind("SLM/report_logging/logging/", 0) == 0 && visit.uDepth == 4)
            loggingKeys.emplace_back(visit.pElement->getName());
    const std::vector<std::string> expectedKeys = {"utc_for_text_files", "interval", "file_format", "folder_struct",
                                                   "audio", "weather_interval", "marker_trigger"};
    EXPECT_EQ(loggingKeys, expectedKeys);
}

TEST(ConfigTreeLegacy, OnlyTheEventsBranchAndItsDescendantsAreLegacy)
{
    // dynamic_cast of a null pointer gives null, so the next check catches a missing path as well
    // as an element that is no branch.
    const auto* pLogging = dynamic_cast<const CConfigTreeBranch*>(findByPath("SLM/report_logging/logging"));
    ASSERT_NE(pLogging, nullptr);
    ASSERT_EQ(pLogging->getNumOfElements(), 8u);
    // The count of 8 asserted above guarantees that the indexes 5, 6 and 7 used here exist. The
    // legacy branch keeps its own index; it is left out by the walker and not by the accessor.
    const CConfigTreeElementBase* pEvents = pLogging->getpElement(6);
    ASSERT_NE(pEvents, nullptr);
    EXPECT_STREQ(pEvents->getName(), "events");
    EXPECT_EQ(pEvents->getElementType(), CConfigTreeElementBase::BRANCH);
    EXPECT_TRUE(pEvents->isLegacy());
    EXPECT_EQ(pEvents, &SlmReportLoggingLoggingEventsCfgBranch);
    // The neighbours on both sides, which become adjacent keys once a writer skips index 6.
    EXPECT_STREQ(pLogging->getpElement(5)->getName(), "weather_interval");
    EXPECT_STREQ(pLogging->getpElement(7)->getName(), "marker_trigger");

    // Legacy exactly below the events branch; a legacy branch has only legacy
    // descendants.
    const std::string strEvents = "SLM/report_logging/logging/events";
    unsigned uLegacy = 0;
    std::set<CParams::Enum> legacyLeafParams;
    unsigned uDeepest = 0;
    unsigned uDeepestCurrent = 0;
    for (const SVisit& visit : walkTree(false))
    {
        // The slash after the prefix keeps out a sibling whose name merely begins with "events";
        // the equality covers the branch itself.
        const bool bBelowEvents = visit.strPath == strEvents || visit.strPath.rfind(strEvents + "/", 0) == 0;
        // Works in both directions: a flag outside the subtree fails, and so does an element
        // inside it without the flag.
        EXPECT_EQ(visit.pElement->isLegacy(), bBelowEvents) << visit.strPath;
        uLegacy += visit.pElement->isLegacy() ? 1 : 0;
        // asLeaf gives null for the legacy branches, which have no parameter to collect.
        if (const CConfigTreeLeaf* pLeaf = asLeaf(visit); pLeaf != nullptr && pLeaf->isLegacy())
            legacyLeafParams.insert(pLeaf->getParam());
        uDeepest = std::max(uDeepest, visit.uDepth);
        if (!visit.pElement->isLegacy())
            uDeepestCurrent = std::max(uDeepestCurrent, visit.uDepth);
    }
    // The events branch, three branches below it and five leaves.
    EXPECT_EQ(uLegacy, 9u);
    // Reached by
    // "SLM/report_logging/logging/events/start_event/on_ext_key_press/stop_event/select", which
    // has 8 components.
    EXPECT_EQ(uDeepest, 8u);
    // Without legacy elements the deepest paths have 7 components, such as
    // "SLM/screen/123/limit/1/value/red".
    EXPECT_EQ(uDeepestCurrent, 7u);

    // The legacy leaves are exactly the parameters the catalogue flags as
    // legacy.
    std::set<CParams::Enum> flagged;
    // Looking below RMBR_N is enough, because EachParameterIsARememberedSettingOnOneLeafOnly
    // requires the parameter of each leaf to lie below that bound.
    for (uint32_t m = 0; m < CParams::RMBR_N; ++m)
        if (CParams::m_eLegacyTable[m] != 0)
            flagged.insert(static_cast<CParams::Enum>(m));
    // Comparing sets fails both for a flagged parameter that has no legacy leaf and for a legacy
    // leaf whose parameter is not flagged.
    EXPECT_EQ(legacyLeafParams, flagged);
    EXPECT_EQ(flagged.size(), 5u);
}

TEST(ConfigTreeLeaves, ValueKindAgreesWithTheParametersDataType)
{
    // Points into kaExpected, which lives as long as the program. The lookup further down uses
    // at(), so a path without a row throws and fails the test, whereas operator[] would insert a
    // null pointer that is then dereferenced.
    std::map<std::string, const SExpected*> expectedByPath;
    for (const SExpected& expected : kaExpected)
        expectedByPath[expected.pszPath] = &expected;

    std::map<uint32_t, unsigned> leavesOfKind;
    for (const SVisit& visit : walkTree(false))
    {
        const CConfigTreeLeaf* pLeaf = asLeaf(visit);
        if (pLeaf == nullptr)
            continue;
        SCOPED_TRACE(visit.strPath);
        const CParams::Enum eParam = pLeaf->getParam();
        // Must come before eParam is used as an index into m_eDataTypeTable.
        ASSERT_LT(eParam, CParams::ENUM_N);
        const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eParam]);
        // operator[] starts an unseen kind at 0, so an unexpected kind appears as an extra entry
        // in the comparison at the end.
        ++leavesOfKind[pLeaf->getDataType()];
        switch (pLeaf->getDataType())
        {
        // This and the following single-type cases compare addresses: the catalogue has to return
        // the very global type object that belongs to the leaf's kind.
        case CConfigTreeLeaf::DT_SINT32: EXPECT_EQ(pType, &Int32); break;
        case CConfigTreeLeaf::DT_UINT32: EXPECT_EQ(pType, &Uint32); break;
        case CConfigTreeLeaf::DT_FLOAT32: EXPECT_EQ(pType, &Float32); break;
        case CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL: EXPECT_EQ(pType, &SlmLevelType); break;
        case CConfigTreeLeaf::DT_SLM_SPECTRUM_SIGNAL: EXPECT_EQ(pType, &SlmSpectrumSignalSelect); break;
        case CConfigTreeLeaf::DT_TEXT: EXPECT_EQ(pType, &String); break;
        case CConfigTreeLeaf::DT_ENUM:
            // Any enumerated set but those with kinds of their own and the
            // parameter set itself.
            EXPECT_GT(pType->getNumOfMembers(), 0u);
            // Level and spectrum signal choices have kinds of their own, so a leaf on one of these
            // two sets that reports DT_ENUM fails here instead of passing as an ordinary
            // enumeration.
            EXPECT_NE(pType, &SlmLevelType);
            EXPECT_NE(pType, &SlmSpectrumSignalSelect);
            EXPECT_NE(pType, &Params);
            break;
        default: ADD_FAILURE() << "kind " << pLeaf->getDataType();
        }
        // An enumerated leaf takes the members of exactly the value set the
        // configuration lists for it.
        const SExpected& expected = *expectedByPath.at(visit.strPath);
        // Relies on the order of the enumerators: the wideband, spectrum and enum kinds must stay
        // together, with the kinds that have no value set outside the range. A kind inserted
        // between them would need a class name in its table rows.
        if (pLeaf->getDataType() >= CConfigTreeLeaf::DT_SLM_WIDEBAND_SIGNAL
            && pLeaf->getDataType() <= CConfigTreeLeaf::DT_ENUM)
        {
            // typeid on the dereferenced pointer gives the run-time class of the object, so two
            // different sets are told apart even when both satisfy the DT_ENUM checks above.
            EXPECT_EQ(demangledName(typeid(*pType)), std::string("Qor_Engine::") + expected.pszValueSet);
        }
    }
    // The counts add up to the leaf total of the full walk: 2 + 18 + 34 + 24 + 2 + 70 + 1 = 151.
    // Changing the kind of one leaf moves two of these numbers.
    const std::map<uint32_t, unsigned> expectedCounts = {{1, 2}, {2, 18}, {3, 34}, {4, 24}, {5, 2}, {6, 70}, {7, 1}};
    EXPECT_EQ(leavesOfKind, expectedCounts);
}

TEST(ConfigTreeLeaves, EachParameterIsARememberedSettingOnOneLeafOnly)
{
    // Keeps the path with the parameter so that a duplicate can be reported with both of its
    // places.
    std::map<CParams::Enum, std::string> leafOfParam;
    for (const SVisit& visit : walkTree(false))
    {
        const CConfigTreeLeaf* pLeaf = asLeaf(visit);
        if (pLeaf == nullptr)
            continue;
        const CParams::Enum eParam = pLeaf->getParam();
        // emplace does not overwrite: for a parameter already seen, bNew is false and the iterator
        // points at the earlier entry, whose path goes into the message.
        const auto [it, bNew] = leafOfParam.emplace(eParam, visit.strPath);
        EXPECT_TRUE(bNew) << CParams::m_pi8ParamNameTable[eParam] << " on " << it->second << " and " << visit.strPath;
        // A remembered setting: it has a memory id that leads back to it.
        ASSERT_LT(eParam, CParams::RMBR_N) << visit.strPath;
        // A round trip from parameter to memory id and back. If two leaf parameters shared one
        // memory id, the way back could return just one of them and the other would fail.
        EXPECT_EQ(CParams::getEnumFromMemId(CParams::getMemIdFromEnum(eParam)), eParam) << visit.strPath;
    }
    // A parameter used twice would leave the map smaller than the 151 leaves of the full walk.
    EXPECT_EQ(leafOfParam.size(), 151u);
}

TEST(ConfigTreeNames, ClassAndInstanceNamesFollowThePath)
{
    // Names that show each part of the rule.
    const std::map<std::string, std::string> examples = {
        {"system_settings/analog_output/source/xlr_in/scaling/fix_spl/ref_0dBu",
         "CSystemSettingsAnalogOutputSourceXlrInScalingFixSplRef0dbuCfgLeaf"},
        {"SLM/screen/123/panel/1", "CSlmScreen123Panel1CfgBranch"},
        {"RT/report/EDT", "CRtReportEdtCfgLeaf"},
        {"SLM/screen/123/limit/1/value/red", "CSlmScreen123Limit1ValueRedCfgLeaf"},
        {"SLM/screen/xt_chart", "CSlmScreenXtChartCfgBranch"},
        {"SLM/report_logging/logging/marker_trigger/button/treat_all_as_1",
         "CSlmReportLoggingLoggingMarkerTriggerButtonTreatAllAs1CfgLeaf"},
        {"SI/slm/spectrum/axis/y", "CSiSlmSpectrumAxisYCfgBranch"},
    };
    // These class names are written out by hand, so they check the tree without the help of
    // classNameOf, which the loop over all elements depends on.
    for (const auto& [strPath, strClass] : examples)
    {
        const CConfigTreeElementBase* pElement = findByPath(strPath);
        ASSERT_NE(pElement, nullptr) << strPath;
        // typeid needs the dereferenced pointer here; applied to the pointer itself it would name
        // the pointer type and not the element's class.
        EXPECT_EQ(demangledName(typeid(*pElement)), "Qor_Engine::" + strClass);
    }

    // Every element's class, by the rule.
    for (const SVisit& visit : walkTree(false))
    {
        // The suffix follows the reported type, so "CfgLeaf" and "CfgBranch" have to agree with
        // getElementType().
        const bool bLeaf = visit.pElement->getElementType() == CConfigTreeElementBase::LEAF;
        EXPECT_EQ(demangledName(typeid(*visit.pElement)), "Qor_Engine::" + classNameOf(visit.strPath, bLeaf));
    }
    // Checked apart because the walk does not visit the root and its name does not follow the
    // rule: classNameOf with an empty path would give "CCfgBranch".
    EXPECT_EQ(demangledName(typeid(ConfigTreeRoot)), "Qor_Engine::CConfigTreeRoot");

    // Instances are named like their classes without the "C".
    const std::map<std::string, const CConfigTreeElementBase*> instances = {
        {"system_settings", &SystemSettingsCfgBranch},
        {"system_settings/connections/watchdog", &SystemSettingsConnectionsWatchdogCfgLeaf},
        {"SLM", &SlmCfgBranch},
        {"SLM/scheduler/daily", &SlmSchedulerDailyCfgBranch},
        {"SLM/report_logging/logging/marker_trigger/button/treat_all_as_1",
         &SlmReportLoggingLoggingMarkerTriggerButtonTreatAllAs1CfgLeaf},
        {"RT", &RtCfgBranch},
        {"SI", &SiCfgBranch},
    };
    // Comparing addresses shows that the element reached through the tree is the named global
    // instance itself. A missing path gives null and fails as well.
    for (const auto& [strPath, pInstance] : instances)
        EXPECT_EQ(findByPath(strPath), pInstance) << strPath;
}

TEST(ConfigTreeNames, KeysAreShortAndUniqueAmongSiblings)
{
    // Keyed by the parent's path, because the same key may occur under different parents: "level"
    // is found under each of the five panels.
    std::map<std::string, std::set<std::string>> keysOfParent;
    for (const SVisit& visit : walkTree(false))
    {
        const std::string strKey = visit.pElement->getName();
        EXPECT_FALSE(strKey.empty()) << visit.strPath;
        // The longest key in the table, "max_recording_duration_ms", has exactly 25 characters, so
        // there is no room to spare.
        EXPECT_LE(strKey.size(), 25u) << visit.strPath;
        // Splits at the last slash: "SLM/timer/mode" gives the parent "SLM/timer". A top-level
        // path has no slash and is filed under the empty parent, which stands for the root.
        const std::size_t uSlash = visit.strPath.rfind('/');
        const std::string strParent = uSlash == std::string::npos ? "" : visit.strPath.substr(0, uSlash);
        // insert reports false in second when the key is already in the set, which means two
        // siblings with one name. Such a pair would have the same path, and findByPath could reach
        // the first one only.
        EXPECT_TRUE(keysOfParent[strParent].insert(strKey).second) << "two keys " << visit.strPath;
    }
    // Case matters: the top branch "SLM" and the branch "slm" under "SI" are
    // different keys.
    EXPECT_NE(findByPath("SI/slm"), nullptr);
    // The key below "SI" exists in lower case only, so a lookup that ignored case would fail here.
    EXPECT_EQ(findByPath("SI/SLM"), nullptr);
    // The reverse case at the top level, where the key exists as "SLM" and not as "slm".
    EXPECT_EQ(findByPath("slm"), nullptr);
}
}  // namespace config_tree_test
