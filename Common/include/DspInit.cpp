/*
 * Builds the fixed parameter lists for each measuring function: which parameters a configuration
 * load resets, which ones make up the DSP setup, and which ones make up the post-processing setup.
 * Every list is a static table of CParams identifiers and holds no parameter values. The DspInit
 * tables, and the PostProcInit tables that add members of their own, come from join, which puts a
 * shared block in front of the function's own entries; the ResetOnConfig tables are written out
 * whole. Each table's length is part of its declared type, so the lists are fixed at compile time,
 * and a static_assert holds the setup lists to DSP_INIT_MAX_PARAMS. The constant objects at the
 * end give each list class one instance.
 */
#include "DspInit.h"

#include <algorithm>

namespace Qor_Engine
{
namespace
{
// Concatenates two lists at compile time, keeping the order within each and putting aFirst in
// front. The result type carries the length A + B, so a table declared with any other length does
// not compile: 33 common DSP members joined with 8 own ones give the 41 declared for
// CSound_InsulationDspInit. Duplicates are not removed, so a member already in the common block
// must not be repeated in a function's own part unless it is meant to appear twice.
template <std::size_t A, std::size_t B>
constexpr std::array<CParams::Enum, A + B> join(const std::array<CParams::Enum, A>& aFirst,
                                                const std::array<CParams::Enum, B>& aThen)
{
    // Value-initialised first, then fully overwritten: the two copies below fill A and B slots,
    // which together are all A + B of them, so no filler entry is left in the result.
    std::array<CParams::Enum, A + B> aAll{};
    std::copy(aFirst.begin(), aFirst.end(), aAll.begin());
    // The offset A is the first slot the previous copy left free. With A = 33 and B = 8, the first
    // copy fills indices 0 to 32 and this one fills 33 to 40.
    std::copy(aThen.begin(), aThen.end(), aAll.begin() + A);
    return aAll;
}

// The members that every DspInit list begins with: the unit choices, the
// sensor, the analogue output and the M8 pin 4 function.
constexpr auto kaDspInitCommon = std::to_array<CParams::Enum>({
    CParams::UNITS_NONE, CParams::UNITS_LEVEL, CParams::UNITS_LEVEL_SLM_SPECTRUM, CParams::UNITS_LEVEL_SLM,
    CParams::UNITS_LEVEL_RT60, CParams::UNITS_TIME_RT60, CParams::UNITS_TIME_SEC, CParams::UNITS_DB,
    CParams::UNITS_PROMINENCE, CParams::UNITS_PERCENTILE, CParams::UNITS_FREQUENCY, CParams::UNITS_SENSITIVITY,
    CParams::UNITS_CALIBRATOR_LEVEL, CParams::UNITS_AREA, CParams::UNITS_VOLUME, CParams::UNITS_ANGLE,
    CParams::UNITS_DB_TRIGGER, CParams::UNITS_STI, CParams::UNITS_LEVEL_HYSTERESIS, CParams::SENSOR_SENSITIVITY,
    CParams::SENSOR_MODEL_NUMBER, CParams::SENSOR_ACCESSORY_CORRECTION, CParams::SENSOR_SOUND_FIELD_CORRECTIONS,
    CParams::SENSOR_CALIBRATOR_LEVEL, CParams::VOICE_NOTE_PLAYBACK_GAIN, CParams::SOUND_INSULATION_ACTIVE,
    CParams::ANLG_OUT_INTERFACE_TYPE, CParams::ANLG_OUT_PEAK_MAX_LEVEL_DBU, CParams::ANLG_OUT_XLRIN_SCALE_SLCT,
    CParams::ANLG_OUT_XLRIN_SCALE_GAIN, CParams::ANLG_OUT_XLRIN_SCALE_FIX_SPL_REF,
    CParams::ANLG_OUT_XLRIN_SCALE_FILTER, CParams::M8_PIN4_DSP,
});

// The members that every PostProcInit list begins with.
constexpr auto kaPostProcInitCommon = std::to_array<CParams::Enum>({
    CParams::UNITS_DB, CParams::UNITS_STI, CParams::DOTNETSVR_STATUS, CParams::DOTNETSVR_STATUS_STRING,
});
}  // namespace

// ResetOnConfig lists.
const std::array<CParams::Enum, 4> CGlobalResetOnConfig::m_eParamTable = std::to_array<CParams::Enum>({
    CParams::AUTO_SAVE_MODE, CParams::CONFIG_DESCRIPTION, CParams::M8_DIGI_IO_PIN2, CParams::M8_DIGI_IO_PIN4,
});

// SLM_MARKER_BUTTON_1_COUNT, SLM_MARKER_LVL_COUNT and SLM_MARKER_PERIODIC_COUNT are
// left out: those counters keep their values across a configuration load.
const std::array<CParams::Enum, 142> CSlmResetOnConfig::m_eParamTable = std::to_array<CParams::Enum>({
    CParams::SLM_AUTO_RUN, CParams::SLM_PERCENTILE_1, CParams::SLM_PERCENTILE_2, CParams::SLM_PERCENTILE_3,
    CParams::SLM_PERCENTILE_4, CParams::SLM_PERCENTILE_5, CParams::SLM_PERCENTILE_6, CParams::SLM_PERCENTILE_7,
    CParams::SLM_WB_PERCENTILE_SOURCE_SELECTION, CParams::SLM_GLIDLEQ_1, CParams::SLM_GLIDLEQ_2,
    CParams::SLM_GLIDLEQ_3, CParams::SLM_GLIDLEQ_4, CParams::SLM_SPECTRUM_OCTRES, CParams::SLM_SPECTRUM_HOLD_TIME,
    CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH, CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR, CParams::SLM_SPECTRUM_FWTW,
    CParams::SLM_SPECTRUM_ZOOM_X_START_IDX, CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX, CParams::SLM_SPECTRUM_CURSOR_MODE,
    CParams::SLM_SPECTRUM_CURSOR_POSITION, CParams::SLM_SPECTRUM_ZOOM_Y_START,
    CParams::SLM_SPECTRUM_ZOOM_Y_RESOLUTION, CParams::SLM_PANEL_1_SIGNAL, CParams::SLM_PANEL_1_LIMIT_ON,
    CParams::SLM_PANEL_2_SIGNAL, CParams::SLM_PANEL_2_LIMIT_ON, CParams::SLM_PANEL_3_SIGNAL,
    CParams::SLM_PANEL_3_LIMIT_ON, CParams::SLM_PANEL_4_SIGNAL, CParams::SLM_PANEL_4_LIMIT_ON,
    CParams::SLM_PANEL_5_SIGNAL, CParams::SLM_PANEL_5_LIMIT_ON, CParams::SLM_LIMIT_DB_SIGNAL_1,
    CParams::SLM_LIMIT_DB_RED_VAL_1, CParams::SLM_LIMIT_DB_AMBER_VAL_1, CParams::SLM_LIMIT_DB_SIGNAL_2,
    CParams::SLM_LIMIT_DB_RED_VAL_2, CParams::SLM_LIMIT_DB_AMBER_VAL_2, CParams::SLM_LIMIT_DB_SIGNAL_3,
    CParams::SLM_LIMIT_DB_RED_VAL_3, CParams::SLM_LIMIT_DB_AMBER_VAL_3, CParams::SLM_LIMIT_DB_SIGNAL_4,
    CParams::SLM_LIMIT_DB_RED_VAL_4, CParams::SLM_LIMIT_DB_AMBER_VAL_4, CParams::SLM_LIMIT_DB_SIGNAL_5,
    CParams::SLM_LIMIT_DB_RED_VAL_5, CParams::SLM_LIMIT_DB_AMBER_VAL_5, CParams::SLM_TRAFFIC_LIGHT_ON,
    CParams::SLM_PANEL_LAYOUT, CParams::SLM_XT_CHART_GRAPH_1_SIGNAL, CParams::SLM_XT_CHART_GRAPH_2_SIGNAL,
    CParams::SLM_XT_CHART_ZOOM_Y_START, CParams::SLM_XT_CHART_ZOOM_Y_RESOLUTION, CParams::SLM_XT_CHART_ZOOM_X_SCALE,
    CParams::SLM_K_SET_MEAS_TIME, CParams::SLM_RECORDING_ON, CParams::SLM_SPLIT_INTERVAL,
    CParams::SLM_RECORDING_UTC_IN_TEXT_FILES, CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT,
    CParams::SLM_RECORDING_INTERVAL, CParams::SLM_RECORDING_INTERVAL_UI, CParams::SLM_RECORDING_LOGFILE_FORMAT,
    CParams::SLM_RECORDING_FOLDER_STRUCTURE, CParams::SLM_RECORDING_SIGNAL_SEL_1,
    CParams::SLM_RECORDING_SIGNAL_SEL_2, CParams::SLM_RECORDING_SIGNAL_SEL_3, CParams::SLM_RECORDING_SIGNAL_SEL_4,
    CParams::SLM_RECORDING_SIGNAL_SEL_5, CParams::SLM_RECORDING_SIGNAL_SEL_6, CParams::SLM_RECORDING_SIGNAL_SEL_7,
    CParams::SLM_RECORDING_SIGNAL_SEL_8, CParams::SLM_RECORDING_SIGNAL_SEL_9, CParams::SLM_RECORDING_SIGNAL_SEL_10,
    CParams::SLM_RECORDING_ALL_SIGNALS, CParams::SLM_RECORDING_SPECTRA, CParams::SLM_RECORDING_AUDIO_MODE,
    CParams::SLM_RECORDING_AUDIO_FORMAT, CParams::SLM_RECORDING_AUDIO_SAMPLE_RATE,
    CParams::SLM_RECORDING_AUDIO_ADPCM_0DBFS, CParams::SLM_TIMER_MODE, CParams::SLM_TIMER_SET_SINGLE_UI,
    CParams::SLM_TIMER_SET_SINGLE, CParams::SLM_TIMER_SET_REPEAT_UI, CParams::SLM_TIMER_SET_REPEAT,
    CParams::SLM_MEAS_SERIES_ENABLED, CParams::SLM_WEATHER_RECORDING_INTERVAL, CParams::SLM_LEGACY_EVT_PRE_REC_TIME,
    CParams::SLM_LEGACY_EVT_KEY_MAX_DURATION, CParams::SLM_LEGACY_EVT_START_TRIGGER,
    CParams::SLM_LEGACY_EVT_KEY_STOP_TRIGGER, CParams::SLM_LEGACY_EVT_KEY_MIN_DURATION,
    CParams::SLM_MARKER_AUDIO_PRE_REC_TIME, CParams::SLM_MARKER_AUDIO_MIN_DURATION,
    CParams::SLM_MARKER_BUTTON_MAX_DURATION, CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE,
    CParams::SLM_MARKER_BUTTON_MODE, CParams::SLM_MARKER_BUTTON_SOURCE, CParams::SLM_MARKER_BUTTON_1_NAME,
    CParams::SLM_MARKER_BUTTON_1_ACTIVE, CParams::SLM_MARKER_BUTTON_2_NAME, CParams::SLM_MARKER_BUTTON_2_ACTIVE,
    CParams::SLM_MARKER_BUTTON_2_COUNT, CParams::SLM_MARKER_BUTTON_3_NAME, CParams::SLM_MARKER_BUTTON_3_ACTIVE,
    CParams::SLM_MARKER_BUTTON_3_COUNT, CParams::SLM_MARKER_BUTTON_4_NAME, CParams::SLM_MARKER_BUTTON_4_ACTIVE,
    CParams::SLM_MARKER_BUTTON_4_COUNT, CParams::SLM_MARKER_BUTTON_5_NAME, CParams::SLM_MARKER_BUTTON_5_ACTIVE,
    CParams::SLM_MARKER_BUTTON_5_COUNT, CParams::SLM_MARKER_BUTTON_6_NAME, CParams::SLM_MARKER_BUTTON_6_ACTIVE,
    CParams::SLM_MARKER_BUTTON_6_COUNT, CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING, CParams::SLM_MARKER_LVL_ACTIVE,
    CParams::SLM_MARKER_LVL_TRIG_EVALUATION, CParams::SLM_MARKER_LVL_TRIG_SIGNAL,
    CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, CParams::SLM_MARKER_LVL_TRIG_OPERATION,
    CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD,
    CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE,
    CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, CParams::SLM_MARKER_PERIODIC_INTERVAL,
    CParams::SLM_MARKER_PERIODIC_ACTIVE, CParams::SLM_MARKER_PERIODIC_DURATION, CParams::SLM_MARKER_PERIODIC_OFFSET,
    CParams::REUSE_4, CParams::REUSE_5, CParams::REUSE_6, CParams::SLM_DAILY_MEAS_ON,
    CParams::SLM_DAILY_MEAS_START_HOUR, CParams::SLM_DAILY_MEAS_START_MINUTE, CParams::SLM_DAILY_MEAS_END_HOUR,
    CParams::SLM_DAILY_MEAS_END_MINUTE, CParams::SLM_DAILY_MEAS_POWER_SAVE,
    CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES, CParams::SLM_CIC_AUTO_MEAS_ON,
});

// Has no member in common with CSound_InsulationDspInit: the zoom entries here are for the Y axis,
// while the DSP list carries the X axis indices. The two room volumes, the partition area and the
// angle of incidence do appear again in CSound_InsulationPostProcInit, so a configuration load
// resets values that the post-processing setup also names. The standard, the partition type and
// the octave resolution are not in this list.
const std::array<CParams::Enum, 13> CSound_InsulationResetOnConfig::m_eParamTable = std::to_array<CParams::Enum>({
    CParams::SI_NUM_OF_SPEAKER_POSITIONS, CParams::SI_MEAS_DURATION, CParams::SI_RT_MODE,
    CParams::SI_RECEIVING_ROOM_VOLUME, CParams::SI_SENDING_ROOM_VOLUME, CParams::SI_PARTITION_AREA_SIZE,
    CParams::SI_ANGLE_OF_INCIDENCE, CParams::SI_MINIMUM_TRIGGER_LEVEL, CParams::SI_SPECTRUM_ZOOM_Y_START,
    CParams::SI_SPECTRUM_ZOOM_Y_RESOLUTION, CParams::SI_RESULT_AIRBORNE_ZOOM_Y_START,
    CParams::SI_RESULT_FACADE_ZOOM_Y_START, CParams::SI_RESULT_IMPACT_ZOOM_Y_START,
});

// Equals the function-specific members of the two reverberation setup lists taken together,
// leaving out CURSOR_POSITION. The DSP list contributes 5 and the post-processing list 8, and
// RT60_OCTAVE_RESOLUTION is in both, so 5 + 8 - 1 = 12. When a setting is added to one of those
// lists, decide here as well whether a configuration load should reset it.
const std::array<CParams::Enum, 12> CReverberation_TimeResetOnConfig::m_eParamTable = std::to_array<CParams::Enum>({
    CParams::RT60_T_MEAS_DASH, CParams::RT60_T_MEAS_BAR, CParams::RT60_OCTAVE_RESOLUTION,
    CParams::RT60_ZOOM_X_START_IDX, CParams::RT60_ZOOM_X_STOP_IDX, CParams::RT60_MINIMUM_TRIGGER_LEVEL,
    CParams::RT60_RESULT_SELECT_T30, CParams::RT60_RESULT_SELECT_T20, CParams::RT60_RESULT_SELECT_T15,
    CParams::RT60_RESULT_SELECT_EDT, CParams::RT60_RECORDING_AUDIO_MODE, CParams::RT60_MEAS_SERIES_ENABLED,
});

// Deliberately typed as a zero-length array, so the class offers the same m_eParamTable member as
// its siblings and a loop over it simply runs no iterations. Code using it must go by size() or
// begin() and end(); calling front() or back() on a zero-length std::array is undefined. To add a
// first entry, change the length here and in the class declaration together.
const std::array<CParams::Enum, 0> CStipaResetOnConfig::m_eParamTable = {};

// Empty for this function too, so STIPA and noise curves contribute no function-specific parameter
// to the reset on a configuration load.
const std::array<CParams::Enum, 0> CNoise_CurvesResetOnConfig::m_eParamTable = {};

// DspInit lists: the common members, the function's own, then CURSOR_POSITION.
const std::array<CParams::Enum, 116> CSlmDspInit::m_eParamTable = join(kaDspInitCommon, std::to_array<CParams::Enum>({
    CParams::SLM_PERCENTILE_1, CParams::SLM_PERCENTILE_2, CParams::SLM_PERCENTILE_3, CParams::SLM_PERCENTILE_4,
    CParams::SLM_PERCENTILE_5, CParams::SLM_PERCENTILE_6, CParams::SLM_PERCENTILE_7,
    CParams::SLM_WB_PERCENTILE_SOURCE_SELECTION, CParams::SLM_GLIDLEQ_1, CParams::SLM_GLIDLEQ_2,
    CParams::SLM_GLIDLEQ_3, CParams::SLM_GLIDLEQ_4, CParams::SLM_SPECTRUM_OCTRES, CParams::SLM_SPECTRUM_HOLD_TIME,
    CParams::SLM_SPECTRUM_SIGNAL_SELECT_DASH, CParams::SLM_SPECTRUM_SIGNAL_SELECT_BAR, CParams::SLM_SPECTRUM_FWTW,
    CParams::SLM_SPECTRUM_ZOOM_X_START_IDX, CParams::SLM_SPECTRUM_ZOOM_X_STOP_IDX, CParams::SLM_SPECTRUM_CURSOR_MODE,
    CParams::SLM_PANEL_1_SIGNAL, CParams::SLM_PANEL_1_LIMIT_ON, CParams::SLM_PANEL_2_SIGNAL,
    CParams::SLM_PANEL_2_LIMIT_ON, CParams::SLM_PANEL_3_SIGNAL, CParams::SLM_PANEL_3_LIMIT_ON,
    CParams::SLM_PANEL_4_SIGNAL, CParams::SLM_PANEL_4_LIMIT_ON, CParams::SLM_PANEL_5_SIGNAL,
    CParams::SLM_PANEL_5_LIMIT_ON, CParams::SLM_TRAFFIC_LIGHT_ON, CParams::SLM_XT_CHART_GRAPH_1_SIGNAL,
    CParams::SLM_XT_CHART_GRAPH_2_SIGNAL, CParams::SLM_K_SET_MEAS_TIME, CParams::SLM_K1, CParams::SLM_K2,
    CParams::SLM_RECORDING_ON, CParams::SLM_SPLIT_TIME_SINCE_MIDNIGHT, CParams::SLM_RECORDING_INTERVAL,
    CParams::SLM_RECORDING_FOLDER_STRUCTURE, CParams::SLM_RECORDING_AUDIO_MODE, CParams::SLM_TIMER_MODE,
    CParams::SLM_MEAS_SERIES_ENABLED, CParams::SLM_WEATHER_RECORDING_INTERVAL,
    CParams::SLM_MARKER_AUDIO_PRE_REC_TIME, CParams::SLM_MARKER_AUDIO_MIN_DURATION,
    CParams::SLM_MARKER_BUTTON_MAX_DURATION, CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING,
    CParams::SLM_MARKER_LVL_ACTIVE, CParams::SLM_MARKER_LVL_TRIG_EVALUATION, CParams::SLM_MARKER_LVL_TRIG_SIGNAL,
    CParams::SLM_MARKER_LVL_TRIG_SIGNAL_DIFF, CParams::SLM_MARKER_LVL_TRIG_OPERATION,
    CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_VALUE, CParams::SLM_MARKER_LVL_TRIG_SIGNAL_THRESH_TIME_HOLD,
    CParams::SLM_MARKER_LVL_TRIG_SIG_DIFF_THRESH_VALUE, CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_VALUE,
    CParams::SLM_MARKER_LVL_TRIG_SIGNAL_HYST_TIME_HOLD, CParams::SLM_MARKER_PERIODIC_INTERVAL,
    CParams::SLM_MARKER_PERIODIC_ACTIVE, CParams::SLM_MARKER_PERIODIC_DURATION, CParams::SLM_MARKER_PERIODIC_OFFSET,
    CParams::SLM_PANEL_1_VISIBLE, CParams::SLM_PANEL_2_VISIBLE, CParams::SLM_PANEL_3_VISIBLE,
    CParams::SLM_PANEL_4_VISIBLE, CParams::SLM_PANEL_5_VISIBLE, CParams::SLM_FILE_SPLIT_INTERVAL_SECONDS,
    CParams::SLM_MEAS_SPLIT_INTERVAL_SECONDS, CParams::SLM_PANEL_1_LIMIT_RED_LEVEL,
    CParams::SLM_PANEL_1_LIMIT_AMBER_LEVEL, CParams::SLM_PANEL_2_LIMIT_RED_LEVEL,
    CParams::SLM_PANEL_2_LIMIT_AMBER_LEVEL, CParams::SLM_PANEL_3_LIMIT_RED_LEVEL,
    CParams::SLM_PANEL_3_LIMIT_AMBER_LEVEL, CParams::SLM_PANEL_4_LIMIT_RED_LEVEL,
    CParams::SLM_PANEL_4_LIMIT_AMBER_LEVEL, CParams::SLM_PANEL_5_LIMIT_RED_LEVEL,
    CParams::SLM_PANEL_5_LIMIT_AMBER_LEVEL, CParams::SLM_TIMER_SET, CParams::SI_ADJ_BAND_L1_X_CHECK_ACTIVE,
    CParams::SLM_MARKER_BUTTON_IS_ANY_ACTIVE, CParams::CURSOR_POSITION,
}));

// 33 common members, then 8 of its own, make 41. SI_TOP_MENU_SELECT and SI_PARTITION_TYPE are also
// in CSound_InsulationPostProcInit, so both setups name them; a change to how either is used has
// to be checked on both sides.
const std::array<CParams::Enum, 41> CSound_InsulationDspInit::m_eParamTable = join(kaDspInitCommon, std::to_array<CParams::Enum>({
    CParams::SI_TOP_MENU_SELECT, CParams::SI_STANDARD, CParams::SI_PARTITION_TYPE, CParams::SI_OCTAVE_RESOLUTION,
    CParams::SI_SPECTRUM_ZOOM_X_START_IDX, CParams::SI_SPECTRUM_ZOOM_X_STOP_IDX, CParams::SI_SPECTRUM_CURSOR_MODE,
    CParams::CURSOR_POSITION,
}));

// The shortest kind of DSP list: the 33 common members plus one setting and the cursor position,
// 35 in all. Adding a member to kaDspInitCommon raises the required length of all five DspInit
// tables by one, so 116, 41, 35, 39 and 35 must change together, along with the matching class
// declarations.
const std::array<CParams::Enum, 35> CStipaDspInit::m_eParamTable = join(kaDspInitCommon, std::to_array<CParams::Enum>({
    CParams::STIPA_AN_MEASURE_TIME, CParams::CURSOR_POSITION,
}));

// 33 + 6 = 39. The result selections and the T_MEAS choices are left to the post-processing list;
// only the octave resolution is given to both setups.
const std::array<CParams::Enum, 39> CReverberation_TimeDspInit::m_eParamTable = join(kaDspInitCommon, std::to_array<CParams::Enum>({
    CParams::RT60_OCTAVE_RESOLUTION, CParams::RT60_ZOOM_X_START_IDX, CParams::RT60_ZOOM_X_STOP_IDX,
    CParams::RT60_MINIMUM_TRIGGER_LEVEL, CParams::RT60_RECORDING_AUDIO_MODE, CParams::CURSOR_POSITION,
}));

// Same length as the STIPA table, 33 + 2 = 35, but with a different own member. Equal lengths give
// both tables the same type, so the compiler cannot notice if their contents are swapped.
const std::array<CParams::Enum, 35> CNoise_CurvesDspInit::m_eParamTable = join(kaDspInitCommon, std::to_array<CParams::Enum>({
    CParams::NC_MEASURE_METHOD, CParams::CURSOR_POSITION,
}));

// PostProcInit lists.
const std::array<CParams::Enum, 4> CSlmPostProcInit::m_eParamTable = kaPostProcInitCommon;

// The 4 shared post-processing members come first, then 10 of its own, making 14. The room
// volumes, area and angle are here and not in the DSP list, whereas the menu selection and
// partition type are in both. The last two entries are status parameters specific to this
// function, next to the general status pair from the common block.
const std::array<CParams::Enum, 14> CSound_InsulationPostProcInit::m_eParamTable = join(kaPostProcInitCommon, std::to_array<CParams::Enum>({
    CParams::SI_TOP_MENU_SELECT, CParams::SI_RECEIVING_ROOM_VOLUME, CParams::SI_SENDING_ROOM_VOLUME,
    CParams::SI_PARTITION_AREA_SIZE, CParams::SI_ANGLE_OF_INCIDENCE, CParams::SI_IMPACT_SOURCE,
    CParams::SI_FACADE_METHOD, CParams::SI_PARTITION_TYPE, CParams::DOTNETSVR_NXR_CALC_STATUS,
    CParams::DOTNETSVR_NXR_STATUS_STRING,
}));

// 4 + 2 = 6. STIPA_MEAS_SERIES_ENABLED appears in this setup list but not in the reset list, which
// is empty, while the reverberation counterpart RT60_MEAS_SERIES_ENABLED is in both of its lists.
const std::array<CParams::Enum, 6> CStipaPostProcInit::m_eParamTable = join(kaPostProcInitCommon, std::to_array<CParams::Enum>({
    CParams::STIPA_MEAS_SERIES_ENABLED, CParams::STIPA_EDITION,
}));

// 4 + 8 = 12. All eight own members are also in CReverberation_TimeResetOnConfig. The X zoom
// indices, trigger level and audio mode go to the DSP list instead.
const std::array<CParams::Enum, 12> CReverberation_TimePostProcInit::m_eParamTable = join(kaPostProcInitCommon, std::to_array<CParams::Enum>({
    CParams::RT60_T_MEAS_DASH, CParams::RT60_T_MEAS_BAR, CParams::RT60_OCTAVE_RESOLUTION,
    CParams::RT60_RESULT_SELECT_T30, CParams::RT60_RESULT_SELECT_T20, CParams::RT60_RESULT_SELECT_T15,
    CParams::RT60_RESULT_SELECT_EDT, CParams::RT60_MEAS_SERIES_ENABLED,
}));

// Noise curves add nothing of their own, so the common block is copied directly without join, as
// for the SLM. A fifth member in kaPostProcInitCommon would therefore need 5 in these two tables,
// and 15, 7 and 13 in the three joined ones.
const std::array<CParams::Enum, 4> CNoise_CurvesPostProcInit::m_eParamTable = kaPostProcInitCommon;

// Checks the five DspInit and five PostProcInit lists at compile time, so a list that outgrows the
// setup record stops the build instead of overrunning at run time. The longest is the SLM DSP list
// with 116 entries, so DSP_INIT_MAX_PARAMS must be at least that. ResetOnConfig lists are not part
// of this check; the SLM one has 142 entries. A new setup list is covered only once it is added to
// this condition.
static_assert(CSlmDspInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CSound_InsulationDspInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CStipaDspInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CReverberation_TimeDspInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CNoise_CurvesDspInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CSlmPostProcInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CSound_InsulationPostProcInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CStipaPostProcInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CReverberation_TimePostProcInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS &&
                  CNoise_CurvesPostProcInit::m_eParamTable.size() <= DSP_INIT_MAX_PARAMS,
              "a setup list must fit the setup record");

// constinit makes the build fail if any of these objects would need run-time initialisation. They
// are therefore ready before dynamic initialisers in any translation unit run, and start-up code
// may use them without depending on link order. Constructors added to the list classes must stay
// usable in constant initialisation.
constinit const CGlobalResetOnConfig GlobalResetOnConfig;
constinit const CSlmResetOnConfig SlmResetOnConfig;
constinit const CSound_InsulationResetOnConfig Sound_InsulationResetOnConfig;
constinit const CReverberation_TimeResetOnConfig Reverberation_TimeResetOnConfig;
constinit const CStipaResetOnConfig StipaResetOnConfig;
constinit const CNoise_CurvesResetOnConfig Noise_CurvesResetOnConfig;
constinit const CSlmDspInit SlmDspInit;
constinit const CSound_InsulationDspInit Sound_InsulationDspInit;
constinit const CStipaDspInit StipaDspInit;
constinit const CReverberation_TimeDspInit Reverberation_TimeDspInit;
constinit const CNoise_CurvesDspInit Noise_CurvesDspInit;
constinit const CSlmPostProcInit SlmPostProcInit;
constinit const CSound_InsulationPostProcInit Sound_InsulationPostProcInit;
constinit const CStipaPostProcInit StipaPostProcInit;
constinit const CReverberation_TimePostProcInit Reverberation_TimePostProcInit;
constinit const CNoise_CurvesPostProcInit Noise_CurvesPostProcInit;
}  // namespace Qor_Engine
