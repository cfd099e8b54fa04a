/*
 * Builds one table that sets each display enumeration beside a service value set, for tests to
 * walk through. The first call of pairs() constructs a CPairs, whose constructor has one block per
 * pair; each block names the service set as S, lists its members through the macro M and hands
 * both types to add. From the two types add takes the names, a maker function, the wire ids, the
 * member count and the default, and appends a record. Callers then read the finished vector by
 * reference; nothing changes it after construction.
 */
#pragma once
// The measurement enumerations of the display beside the measurement
// program's value sets they mirror: the display class, how to make a
// free-standing one, and the service set's members in its member order,
// named as the service set names them (a name that is not a member of the
// set does not compile). The display ids are the service's wire ids.

#include "Enums/Enums.h"

#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace enumstest
{
// One member of a service set as value and as spelling. The macro M fills both from the same
// token, so they cannot drift apart.
struct SServiceMember
{
    // The member's value in the service set, which serves as index into pu32WireIds; it is not the
    // id the display uses.
    uint32_t u32Member;
    // Points to a string literal, so it stays valid for the whole program and needs no owner.
    const char* pszName;
};

// One display class and its service set with the types removed, so that a single loop can go
// through pairs of quite different classes. add fills it by position: a new field, or a change in
// the order of the fields, needs the same change there.
struct SEnumsPair
{
    std::string strDisplay;  // "EnumsE_SLM_LEVEL_TYPE"
    std::string strService;  // "CSlmLevelType"
    // Makes a new object at each call and returns it as the common base class. The pointer is raw,
    // so take it into a KitRef at once, as the other tests here do with what KitNew gives them.
    ParameterTypeEnum* (*pfnNew)();
    // Written by hand in the constructor of CPairs. A wrong name fails to compile but a forgotten
    // one does not; comparing the size with u32MemberCount shows the gap.
    std::vector<SServiceMember> members;  // all of the set's, in member order
    // Points at the set's own static table and copies nothing. Valid indices are 0 to
    // u32MemberCount - 1; the wire id of a listed member m is pu32WireIds[m.u32Member].
    const uint32_t* pu32WireIds;          // by member
    // Comes from the set's ENUM_N and not from the list above, which makes it an independent check
    // on that list.
    uint32_t u32MemberCount;
    // A member value like u32Member, not a wire id: look it up in pu32WireIds before comparing it
    // with the ID of a display object.
    uint32_t u32DefaultMember;
};

// Texts compared as UTF-8, so that a difference reads as text.
inline std::string utf8(const KitString& s)
{
    return s.ToUtf8();
}

// "Enums::E_OFF_ON" is EnumsE_OFF_ON.
inline std::string displayName(const KitClass* pClass)
{
    std::string str = pClass->TypeName;
    // Finds the first "::" only: in "Enums::E_OFF_ON" it is at 5, and the two characters from
    // there are taken out. A second "::" further on would stay in the name.
    const size_t u = str.find("::");
    // A type name without "::" comes back unchanged. The test for npos must come first, since
    // erase throws std::out_of_range for a position past the end.
    return u == std::string::npos ? str : str.erase(u, 2);
}

// Collects the records while it is constructed and only hands them out afterwards. The order of
// the records is the order of the blocks in the constructor.
class CPairs
{
public:
    // To add an enumeration, add a block of the same form. The braces around each block are needed
    // because S names another set in each, and one scope cannot hold two different aliases S. The
    // using directive stays inside the constructor, so including this header does not open
    // Qor_Engine to the includer.
    CPairs()
    {
        using namespace Qor_Engine;
// M(LAS) becomes SServiceMember{S::LAS, "LAS"}. S is looked up where M is used, so the macro can
// stand before any S exists. The conversion to uint32_t inside braces is accepted only for
// constants that fit, so a negative member would not compile. The #undef after the last block
// keeps the one-letter macro from reaching the includer's code.
#define M(Name) SServiceMember{S::Name, #Name}
        {
            using S = CMeasFunction;
            // Five members here, while EnumsTest finds six entries in the display class: a check
            // over the pairs cannot demand equal counts for this one. The place in the list is no
            // id either, as NOISE_CURVES is fifth here, at position 4, and has the display id 5.
            add<S, EnumsE_MEAS_FUNCTION>(
                {M(SLM), M(SOUND_INSULATION), M(REVERBERATION_TIME), M(STIPA), M(NOISE_CURVES)});
        }
        {
            using S = CRunStatus;
            // The settling steps count down: position n, for 1 to 9, holds SETTLING_(10 - n), so
            // SETTLING_9 comes directly after STOP and SETTLING_1 directly before RUNNING.
            add<S, EnumsE_RUN_STATUS>({M(STOP),
                                       M(SETTLING_9),
                                       M(SETTLING_8),
                                       M(SETTLING_7),
                                       M(SETTLING_6),
                                       M(SETTLING_5),
                                       M(SETTLING_4),
                                       M(SETTLING_3),
                                       M(SETTLING_2),
                                       M(SETTLING_1),
                                       M(RUNNING),
                                       M(RECORDING),
                                       M(EVENT),
                                       M(PAUSE),
                                       M(FREEZE),
                                       M(STOPPING),
                                       M(SAVING),
                                       M(ARMED),
                                       M(NOISE),
                                       M(DECAY),
                                       M(SCHEDULER_PENDING),
                                       M(SCHEDULER_RUNNING),
                                       M(SCHEDULER_RECORDING),
                                       M(AUTO_CIC)});
        }
        {
            using S = COnUiRunstatEvent;
            // STOP comes before START here, whereas the K-set run button at the end of the
            // constructor lists START first. Equal names in two sets do not mean equal positions.
            add<S, EnumsE_ON_UI_RUNSTAT_EVENT>({M(STOP), M(START), M(PAUSE_START), M(PAUSE_STOP)});
        }
        {
            using S = CToplineStatus;
            // MEAS_PARTIAL_OK stands before MEAS_OK, at positions 1 and 2. OVERLOAD is at position
            // 11 here but at position 1 in CMeasurementOverload, so a member value means something
            // only together with its set.
            add<S, EnumsE_TOPLINE_STATUS>(
                {M(NO_MEAS), M(MEAS_PARTIAL_OK), M(MEAS_OK), M(MEAS_ERROR), M(LOW_SNR), M(DECAY_TOO_SHORT),
                 M(DECAY_TOO_LONG), M(DECAY_NOT_LINEAR), M(DECAY_CURVATURE), M(GENERIC), M(EQUAL_BIGGER), M(OVERLOAD),
                 M(ADJ_BAND_L1_X_EXCEEDED), M(SI_BG_NOISE_CORR_ALERT_MINOR), M(SI_BG_NOISE_CORR_ALERT_MAJOR)});
        }
        {
            using S = CResultErrorState;
            add<S, EnumsE_RESULT_ERROR_STATE>({M(UNDEFINED), M(OK), M(FAULT)});
        }
        {
            using S = CInputControlStatus;
            add<S, EnumsE_INPUT_CONTROL_STATUS>({M(MF), M(OS)});
        }
        {
            using S = CSaveButtonState;
            // The display class is spelt with SATE and the service set with State. Both spellings
            // must be used as declared, and neither name can be formed from the other by a rule;
            // the pair rests on this line alone.
            add<S, EnumsE_SAVE_BUTTON_SATE>({M(SAVE), M(SAVE_DATA_AVAILABLE), M(START_SERIES), M(END_SERIES),
                                             M(START_PARTITION), M(END_PARTITION)});
        }
        {
            using S = CSaveButtonSubtitleState;
            add<S, EnumsE_SAVE_BUTTON_SUBTITLE_STATE>({M(EMPTY), M(SERIES), M(PARTITION)});
        }
        {
            using S = CAutoSaveMode;
            add<S, EnumsE_AUTO_SAVE_MODE>({M(OFF), M(ASSISTED), M(ON)});
        }
        {
            using S = CSlmLevelType;
            // The groups are not parallel, so one cannot be copied into another by changing a
            // letter. The LA names carry _K1 and the LC names _K2, the LZ names have neither;
            // LAPEAK has no _K1 while LCPEAK has its _K2, and LAFT3 and LAFT5 have no counterpart
            // among LC and LZ. Case counts as well: EvtCount and the lower-case m in LCEQmLAEQ go
            // into the string exactly as written.
            add<S, EnumsE_SLM_LEVEL_TYPE>({M(LAS),
                                           M(LAS_K1),
                                           M(LASMAX),
                                           M(LASMAX_K1),
                                           M(LASMIN),
                                           M(LASMIN_K1),
                                           M(LAF),
                                           M(LAF_K1),
                                           M(LAFMAX),
                                           M(LAFMAX_K1),
                                           M(LAFMIN),
                                           M(LAFMIN_K1),
                                           M(LAFINST),
                                           M(LAI),
                                           M(LAI_K1),
                                           M(LAIMAX),
                                           M(LAIMAX_K1),
                                           M(LAIMIN),
                                           M(LAIMIN_K1),
                                           M(LAPEAK),
                                           M(LAPEAKMAX),
                                           M(LAE),
                                           M(LAE_K1),
                                           M(LAEQ),
                                           M(LAEQ_LOG_ABS),
                                           M(LAEQ_DT),
                                           M(LAEQ_K1),
                                           M(LAEQ_K1_LOG_ABS),
                                           M(LAEQ_PRE),
                                           M(LAEQ_PRE_K1),
                                           M(LAEQG1),
                                           M(LAEQG1_K1),
                                           M(LAEQG1MAX),
                                           M(LAEQG1MAX_K1),
                                           M(LAEQG2),
                                           M(LAEQG2_K1),
                                           M(LAEQG2MAX),
                                           M(LAEQG2MAX_K1),
                                           M(LAEQG3),
                                           M(LAEQG3_K1),
                                           M(LAEQG3MAX),
                                           M(LAEQG3MAX_K1),
                                           M(LAEQG4),
                                           M(LAEQG4_K1),
                                           M(LAEQG4MAX),
                                           M(LAEQG4MAX_K1),
                                           M(LAIEQ),
                                           M(LAIEQ_K1),
                                           M(LAFT3),
                                           M(LAFT3EQ),
                                           M(LAFT5),
                                           M(LAFT5EQ),
                                           M(LCS),
                                           M(LCS_K2),
                                           M(LCSMAX),
                                           M(LCSMAX_K2),
                                           M(LCSMIN),
                                           M(LCSMIN_K2),
                                           M(LCF),
                                           M(LCF_K2),
                                           M(LCFMAX),
                                           M(LCFMAX_K2),
                                           M(LCFMIN),
                                           M(LCFMIN_K2),
                                           M(LCFINST),
                                           M(LCI),
                                           M(LCI_K2),
                                           M(LCIMAX),
                                           M(LCIMAX_K2),
                                           M(LCIMIN),
                                           M(LCIMIN_K2),
                                           M(LCPEAK),
                                           M(LCPEAK_K2),
                                           M(LCPEAKMAX),
                                           M(LCPEAKMAX_K2),
                                           M(LCE),
                                           M(LCE_K2),
                                           M(LCEQ),
                                           M(LCEQ_LOG_ABS),
                                           M(LCEQ_DT),
                                           M(LCEQ_K2),
                                           M(LCEQ_K2_LOG_ABS),
                                           M(LCEQ_PRE),
                                           M(LCEQ_PRE_K2),
                                           M(LCEQG1),
                                           M(LCEQG1_K2),
                                           M(LCEQG1MAX),
                                           M(LCEQG1MAX_K2),
                                           M(LCEQG2),
                                           M(LCEQG2_K2),
                                           M(LCEQG2MAX),
                                           M(LCEQG2MAX_K2),
                                           M(LCEQG3),
                                           M(LCEQG3_K2),
                                           M(LCEQG3MAX),
                                           M(LCEQG3MAX_K2),
                                           M(LCEQG4),
                                           M(LCEQG4_K2),
                                           M(LCEQG4MAX),
                                           M(LCEQG4MAX_K2),
                                           M(LCIEQ),
                                           M(LCIEQ_K2),
                                           M(LZS),
                                           M(LZSMAX),
                                           M(LZSMIN),
                                           M(LZF),
                                           M(LZFMAX),
                                           M(LZFMIN),
                                           M(LZFINST),
                                           M(LZI),
                                           M(LZIMAX),
                                           M(LZIMIN),
                                           M(LZPEAK),
                                           M(LZPEAKMAX),
                                           M(LZE),
                                           M(LZEQ),
                                           M(LZEQ_LOG_ABS),
                                           M(LZEQ_DT),
                                           M(LZEQ_PRE),
                                           M(LZIEQ),
                                           M(PERZ1),
                                           M(PERZ2),
                                           M(PERZ3),
                                           M(PERZ4),
                                           M(PERZ5),
                                           M(PERZ6),
                                           M(PERZ7),
                                           M(K1),
                                           M(K2),
                                           M(EvtCount),
                                           M(OFF_STD),
                                           M(LAFT5mEQ),
                                           M(LAIEQmAEQ),
                                           M(LCEQmLAEQ),
                                           M(LCEQG1mLAEQG1),
                                           M(LCEQG2mLAEQG2),
                                           M(LCEQG3mLAEQG3),
                                           M(LCEQG4mLAEQG4),
                                           M(IMP_PNLTY),
                                           M(IMP_PNLTY_MAX),
                                           M(IMP_OSR),
                                           M(IMP_LVL_DIF)});
        }
        {
            using S = CSlmPanel;
            add<S, EnumsE_SLM_PANEL>({M(PANEL_1), M(PANEL_2), M(PANEL_3), M(PANEL_4), M(PANEL_5)});
        }
        {
            using S = CSlmPanelLayout;
            add<S, EnumsE_SLM_PANEL_LAYOUT>(
                {M(LAYOUT_1), M(LAYOUT_2), M(LAYOUT_3), M(LAYOUT_4), M(LAYOUT_5), M(LAYOUT_6)});
        }
        {
            using S = CGlidingTime;
            // The spelling changes from seconds to minutes after SECONDS_30. The weather log
            // interval further down stays with seconds throughout, so what is MINUTES_1 here is
            // SECONDS_60 there.
            add<S, EnumsE_GLIDING_TIME>({M(SECONDS_1), M(SECONDS_5), M(SECONDS_10), M(SECONDS_15), M(SECONDS_30),
                                         M(MINUTES_1), M(MINUTES_5), M(MINUTES_10), M(MINUTES_15), M(MINUTES_30),
                                         M(MINUTES_60)});
        }
        {
            using S = CUnitScale;
            // The scales rise from PICO to TERA with X1 in the middle, at position 4. A C++ name
            // cannot begin with a digit, so the factor one could not be written as 1X.
            add<S, EnumsE_UNIT_SCALE>(
                {M(PICO), M(NANO), M(MICRO), M(MILLI), M(X1), M(KILO), M(MEGA), M(GIGA), M(TERA)});
        }
        {
            using S = CRangeViolation;
            add<S, EnumsE_RANGE_VIOLATION>({M(SIGNAL_IN_RANGE), M(SIGNAL_UNDERLOAD), M(SIGNAL_OVERLOAD)});
        }
        {
            using S = CMeasurementOverload;
            add<S, EnumsE_MEASUREMENT_OVERLOAD>({M(IN_RANGE), M(OVERLOAD)});
        }
        {
            using S = CSlmSpectrumSignalUi;
            // The seven percentiles follow EXPOSITION without a gap, so PERCENTILE_n is at
            // position n + 8: PERCENTILE_1 at 9 and PERCENTILE_7 at 15. OFF_STD closes the list at
            // 16.
            add<S, EnumsE_SLM_SPECTRUM_SIGNAL_UI>({M(LIVE), M(EQ_STD), M(MIN), M(MAX_STD), M(HOLD_3_SEC), M(HOLD_5_SEC),
                                                   M(HOLD_10_SEC), M(CAPTURE), M(EXPOSITION), M(PERCENTILE_1),
                                                   M(PERCENTILE_2), M(PERCENTILE_3), M(PERCENTILE_4), M(PERCENTILE_5),
                                                   M(PERCENTILE_6), M(PERCENTILE_7), M(OFF_STD)});
        }
        {
            using S = CSlmSpectrumFwtw;
            add<S, EnumsE_SLM_SPECTRUM_FWTW>(
                {M(A_FAST), M(A_SLOW), M(C_FAST), M(C_SLOW), M(Z_FAST), M(Z_SLOW), M(INV_FAST), M(INV_SLOW)});
        }
        {
            using S = CSlmSpectrumFwtwVisualize;
            // Begins with the same eight names in the same order as CSlmSpectrumFwtw and goes on
            // with five more. The two remain separate types, and a new weighting in one of them
            // does not appear in the other.
            add<S, EnumsE_SLM_SPECTRUM_FWTW_VISUALIZE>({M(A_FAST), M(A_SLOW), M(C_FAST), M(C_SLOW), M(Z_FAST),
                                                        M(Z_SLOW), M(INV_FAST), M(INV_SLOW), M(A), M(C), M(Z), M(INV),
                                                        M(EMPTY)});
        }
        {
            using S = CSlmWBPercentileSourceSelection;
            // Each _EQ member stands directly behind its FAST and SLOW, so C_FAST is at position
            // 3, whereas it is at position 2 in the two sets before. The two class names also
            // differ in their ending, Selection being found on the service side only.
            add<S, EnumsE_SLM_WB_PERCENTILE_SOURCE>(
                {M(A_FAST), M(A_SLOW), M(A_EQ), M(C_FAST), M(C_SLOW), M(C_EQ), M(Z_FAST), M(Z_SLOW), M(Z_EQ)});
        }
        {
            using S = CTwelfthSpectrumOctRes;
            add<S, EnumsE_TWELFTH_SPECTRUM_OCTRES>({M(OCT_1_1), M(OCT_1_3), M(OCT_1_6), M(OCT_1_12)});
        }
        {
            using S = CCursorMode;
            add<S, EnumsE_CURSOR_MODE>({M(AUTOMATIC), M(MANUAL)});
        }
        {
            using S = CXtChartResolution;
            // The coarse step comes first, one second before 100 milliseconds, so a higher
            // position means a finer step.
            add<S, EnumsE_XT_CHART_RESOLUTION>({M(TRES_1_SECOND), M(TRES_100_MILLISECONDS)});
        }
        {
            using S = CXtChartScale;
            add<S, EnumsE_XT_CHART_SCALE>({M(ZOOM_1), M(ZOOM_2), M(ZOOM_3)});
        }
        {
            using S = CZoomResolution;
            add<S, EnumsE_ZOOM_RESOLUTION>({M(ZOOM_20), M(ZOOM_10), M(ZOOM_5), M(ZOOM_2z5)});
        }
        {
            using S = CRecordingInterval;
            add<S, EnumsE_RECORDING_INTERVAL>({M(OFF), M(SEC1), M(MSEC100)});
        }
        {
            using S = CRecordingSpectrum;
            // ALL is last here, at position 4, but first in CRecordingAllSignals below, at
            // position 0.
            add<S, EnumsE_RECORDING_SPECTRUM>({M(NO), M(LEQ), M(LEQ_LMAX_LMIN), M(LEQ_INST), M(ALL)});
        }
        {
            using S = CRecordingAllSignals;
            add<S, EnumsE_RECORDING_ALL_SIGNALS>({M(ALL), M(SELECTED)});
        }
        {
            using S = CRecordingAudioMode;
            add<S, EnumsE_RECORDING_AUDIO_MODE>({M(OFF), M(ON), M(EVENTS), M(MARKERS)});
        }
        {
            using S = CRecordingAudioSampleRate;
            // Falls from the highest rate to the lowest: KHZ_96 is at position 0 and KHZ_12 at
            // position 3, so a comparison of member values orders the rates the wrong way round.
            add<S, EnumsE_RECORDING_AUDIO_SAMPLE_RATE>({M(KHZ_96), M(KHZ_48), M(KHZ_24), M(KHZ_12)});
        }
        {
            using S = CRecordingAudioFormat;
            add<S, EnumsE_RECORDING_AUDIO_FORMAT>(
                {M(FLOAT_32BIT), M(INT_24BIT), M(COMPRESSED_4BIT), M(COMPRESSED_ADPCM)});
        }
        {
            using S = CRecordingAudioAdpcm0dBFS;
            add<S, EnumsE_RECORDING_AUDIO_ADPCM_0DBFS>({M(AGC), M(LEVEL_140DB), M(LEVEL_120DB), M(LEVEL_100DB)});
        }
        {
            using S = CSlmWeatherLogInterval;
            add<S, EnumsE_SLM_WEATHER_LOG_INTERVAL>({M(SECONDS_1), M(SECONDS_5), M(SECONDS_10), M(SECONDS_15),
                                                     M(SECONDS_30), M(SECONDS_60), M(SECONDS_300), M(SECONDS_600),
                                                     M(SECONDS_900), M(SECONDS_1800), M(SECONDS_3600)});
        }
        {
            using S = CWeatherSensorConnectionStatus;
            add<S, EnumsE_WEATHER_SENSOR_CONNECTION_STATUS>({M(NONE), M(CONNECTED), M(FAILURE)});
        }
        {
            using S = CSensitivityStatus;
            add<S, EnumsE_SENSITIVITY_STATUS>(
                {M(NOT_CALIBRATED), M(FACTORY), M(CAL_CENTER), M(MANUALLY_SET), M(CALIBRATOR)});
        }
        {
            using S = CSensorAccessoryCorrections;
            // The H and V forms do not alternate to the end: RV24_RS9 has an H form only, at
            // position 7. Up to there the H forms are at odd positions, 3, 5 and 7, after it at
            // even ones, 8 and 10.
            add<S, EnumsE_SENSOR_ACCESSORY_CORRECTIONS>(
                {M(OFF), M(WINDSCREEN_90), M(WINDSCREEN_50), M(RV12_WEATHER_PROTECTION_H), M(RV12_WEATHER_PROTECTION_V),
                 M(RV24_WEATHER_PROTECTION_H), M(RV24_WEATHER_PROTECTION_V), M(RV24_RS9_WEATHER_PROTECTION_H),
                 M(RV36_WEATHER_PROTECTION_H), M(RV36_WEATHER_PROTECTION_V), M(RV37_WEATHER_PROTECTION_H),
                 M(RV37_WEATHER_PROTECTION_V)});
        }
        {
            using S = CSensorSoundFieldCorrections;
            add<S, EnumsE_SENSOR_SOUND_FIELD_CORRECTIONS>(
                {M(OFF), M(K3XXX_DIFFUSE_FIELD_HALF), M(K7XXX_DIFFUSE_FIELD_QUARTER)});
        }
        {
            using S = CSensorModelSelect;
            add<S, EnumsE_SENSOR_MODEL_SELECT>({M(OTHER), M(QOR_SENSOR)});
        }
        {
            using S = CCicResultStatus;
            // NO_VERIFIVATION is the spelling of the service set. Changing it here alone would not
            // compile, and the string given to the comparison comes from the same token.
            add<S, EnumsE_CIC_RESULT_STATUS>({M(DONE), M(PASSED), M(FAILED), M(NO_REFERENCE), M(NO_VERIFIVATION),
                                              M(NO_VMD), M(TOO_NOISY), M(NOT_SUPPORTED), M(INTERNAL_ERROR),
                                              M(MEAS_SERIES_ENABLED)});
        }
        {
            using S = CCicAutoExecWarning;
            // Shares NOT_SUPPORTED and MEAS_SERIES_ENABLED with the result status above, but at
            // positions 2 and 4 instead of 7 and 9. A value of one set must not be read as a
            // member of the other.
            add<S, EnumsE_CIC_AUTO_EXEC_WARNING>(
                {M(NONE), M(NO_VMD_MIC_FOUND), M(NOT_SUPPORTED), M(REFERENCE_MISSING), M(MEAS_SERIES_ENABLED)});
        }
        {
            using S = CRt60SpectrumOctRes;
            // Has the first two names of the twelfth-octave resolution, at the same positions, but
            // not OCT_1_6 and OCT_1_12.
            add<S, EnumsE_RT60_SPECTRUM_OCTRES>({M(OCT_1_1), M(OCT_1_3)});
        }
        {
            using S = CRT60TMeas;
            // T20 and T30 are at positions 3 and 4 here; in CSiRtMode, which has no OFF, EDT or
            // T15, they are at 0 and 1.
            add<S, EnumsE_RT60_T_MEAS>({M(OFF), M(EDT), M(T15), M(T20), M(T30)});
        }
        {
            using S = CStiBarRating;
            add<S, EnumsE_STI_BAR_RATING>({M(UNDEFINED), M(BAD), M(POOR), M(FAIR), M(GOOD), M(EXCELLENT)});
        }
        {
            using S = CStiValueRating;
            // After UNDEFINED and U the letters run backwards from J at position 2 to A at
            // position 11, with A_PLUS last, because a plus sign cannot be part of a name.
            add<S, EnumsE_STI_VALUE_RATING>(
                {M(UNDEFINED), M(U), M(J), M(I), M(H), M(G), M(F), M(E), M(D), M(C), M(B), M(A), M(A_PLUS)});
        }
        {
            using S = CStipaEdition;
            // The newest edition comes first: the position is 5 minus the edition number, so
            // EDITION_5 is at 0 and EDITION_2 at 3.
            add<S, EnumsE_STIPA_EDITION>({M(EDITION_5), M(EDITION_4), M(EDITION_3), M(EDITION_2)});
        }
        {
            using S = CAmbientNoiseSource;
            // DEFAULT_VALUES is an ordinary member and not the DEFAULT that add reads from every
            // set; which member is the default is not stated by this list.
            add<S, EnumsE_AMBIENT_NOISE_SOURCE>({M(DEFAULT_VALUES), M(MANUALLY_EDITED), M(MEASURED), M(FROM_FILE)});
        }
        {
            using S = CStipaAnMeasureTime;
            // One minute is REPEAT_60_SEC here and REPEAT_1_MIN in CTimerSetRepeat. REPEAT_5_MIN
            // exists in both, at position 7 here and at 5 there, because this set also has 90
            // seconds and two minutes.
            add<S, EnumsE_STIPA_AN_MEASURE_TIME>({M(REPEAT_5_SEC), M(REPEAT_10_SEC), M(REPEAT_15_SEC), M(REPEAT_30_SEC),
                                                  M(REPEAT_60_SEC), M(REPEAT_90_SEC), M(REPEAT_2_MIN), M(REPEAT_5_MIN),
                                                  M(REPEAT_10_MIN)});
        }
        {
            using S = CSiTopMenuSelect;
            // SETTINGS is not the end of the list: it is at position 23, and the eight ASTM
            // entries follow it at 24 to 31. Code that takes SETTINGS for the last member would
            // lose these.
            add<S, EnumsE_SI_TOP_MENU_SELECT>({M(L1_1),
                                               M(L1_2),
                                               M(L1_3),
                                               M(L1_4),
                                               M(L2_1),
                                               M(L2_2),
                                               M(L2_3),
                                               M(L2_4),
                                               M(B2),
                                               M(T2),
                                               M(D),
                                               M(DN),
                                               M(DNT),
                                               M(R_PR),
                                               M(TM_L_PR_N),
                                               M(TM_L_PR_NT),
                                               M(RB_L_PR_FMAX),
                                               M(RB_L_PR_FMAX_VT),
                                               M(ELM_D),
                                               M(ELM_R_PR_45),
                                               M(GLM_DLS_2M),
                                               M(GLM_DLS_2MN),
                                               M(GLM_DLS_2MNT),
                                               M(SETTINGS),
                                               M(ASTM_NR),
                                               M(ASTM_NNR),
                                               M(ASTM_ATL),
                                               M(ASTM_ISPL),
                                               M(ASTM_ANISPL),
                                               M(ASTM_RTNISPL),
                                               M(ASTM_OINR),
                                               M(ASTM_AOITL)});
        }
        {
            using S = CNumOfSpeakerPositions;
            add<S, EnumsE_NUM_OF_SPEAKER_POSITIONS>({M(POS_1), M(POS_2), M(POS_3), M(POS_4)});
        }
        {
            using S = CSiMeasDuration;
            add<S, EnumsE_SI_MEAS_DURATION>({M(SEC_6), M(SEC_15), M(SEC_30), M(SEC_60)});
        }
        {
            using S = CSiRtMode;
            add<S, EnumsE_SI_RT_MODE>({M(T20), M(T30)});
        }
        {
            using S = CSiPartitionType;
            add<S, EnumsE_SI_PARTITION_TYPE>({M(AIRBORNE), M(IMPACT), M(FACADE)});
        }
        {
            using S = CSiSpectrumAdaptionTerms;
            // The four C terms and the four CTR terms have the same ranges in the same order, so a
            // CTR term is four positions after its C term: C_50_3150 at 2, CTR_50_3150 at 6. The
            // order is not by range, since C_100_5000 comes after C_50_5000.
            add<S, EnumsE_SI_SPECTRUM_ADAPTION_TERMS>({M(OFF), M(C_100_3150), M(C_50_3150), M(C_50_5000), M(C_100_5000),
                                                       M(CTR_100_3150), M(CTR_50_3150), M(CTR_50_5000), M(CTR_100_5000),
                                                       M(CI_100_2500), M(CI_50_2500)});
        }
        {
            using S = CSiImpactSource;
            add<S, EnumsE_SI_IMPACT_SOURCE>({M(TAPPING_MACHINE), M(RUBBER_BALL)});
        }
        {
            using S = CSiFacadeMethod;
            add<S, EnumsE_SI_FACADE_METHOD>(
                {M(ELEMENT_SPEAKERS), M(GLOBAL_SPEAKER), M(CALIBRATED_SOURCE), M(NEARBY_AVERAGE), M(FLUSH)});
        }
        {
            using S = CSiStandard;
            // The standards are not grouped by name: SIA_181 is at position 5 and SIA_181_2020 at
            // 9, with three others between them. Keep it so, or the list no longer follows the
            // order of the members.
            add<S, EnumsE_SI_STANDARD>({M(ISO_16283), M(ISO_140), M(DOC_E), M(ASTM), M(GBT_19889), M(SIA_181),
                                        M(DIN_4109), M(ISO_10140), M(BB_93), M(SIA_181_2020), M(NEN_5077)});
        }
        {
            using S = CSiImportDataExisting;
            add<S, EnumsE_SI_IMPORT_DATA_EXISTING>({M(L1), M(B2), M(T2), M(B2_AND_T2)});
        }
        {
            using S = CSiImportAction;
            // The same four names as in CSiImportDataExisting. The lists would therefore compile
            // with the two sets exchanged, so the compiler does not guard the choice of S against
            // the display class in these two blocks.
            add<S, EnumsE_SI_IMPORT_ACTION>({M(L1), M(B2), M(T2), M(B2_AND_T2)});
        }
        {
            using S = CSiDelMeasAction;
            // The first three names agree with the import sets, but position 3 is L2 here and
            // B2_AND_T2 there.
            add<S, EnumsE_SI_DEL_MEAS_ACTION>({M(L1), M(B2), M(T2), M(L2), M(ALL_RECEIVING)});
        }
        {
            using S = CDotNetSvrNXRCalcStatus;
            // A macro named ERROR, which some platform headers define, would be replaced in
            // S::Name but not in the string made by #Name. This line would then stop compiling, so
            // such a header must not come in before this one.
            add<S, EnumsE_DOTNETSVR_NXR_CALC_STATUS>(
                {M(OFFLINE), M(READY), M(SETUP_OK), M(CALC_OK), M(ERR_SETUP), M(ERR_CALC), M(WARNING), M(ERROR)});
        }
        {
            using S = CMarkerShortTimeDuration;
            add<S, EnumsE_MARKER_SHORT_TIME_DURATION>({M(DURATION_UNSELECTED), M(DURATION_10_SEC), M(DURATION_15_SEC),
                                                       M(DURATION_20_SEC), M(DURATION_30_SEC), M(DURATION_1_MIN),
                                                       M(DURATION_2_MIN), M(DURATION_5_MIN), M(DURATION_10_MIN)});
        }
        {
            using S = CMarkerLongTimeDuration;
            // DURATION_UNSELECTED is at position 0 in both duration sets, but the durations they
            // share are not at the same places: DURATION_1_MIN is at 1 here and at 5 in the short
            // one.
            add<S, EnumsE_MARKER_LONG_TIME_DURATION>({M(DURATION_UNSELECTED), M(DURATION_1_MIN), M(DURATION_2_MIN),
                                                      M(DURATION_5_MIN), M(DURATION_10_MIN), M(DURATION_15_MIN),
                                                      M(DURATION_30_MIN), M(DURATION_1_HOUR), M(DURATION_2_HOUR),
                                                      M(DURATION_6_HOUR), M(DURATION_12_HOUR)});
        }
        {
            using S = CMarkerThrsLvlOperation;
            add<S, EnumsE_MARKER_THRS_LVL_OPERATION>({M(LEVEL_ABOVE), M(LEVEL_BELOW)});
        }
        {
            using S = CMarkerLevelEvaluation;
            add<S, EnumsE_MARKER_LEVEL_EVALUATION>({M(LEVEL), M(LEVEL_DIFFERENCE)});
        }
        {
            using S = CSlmMarkerPreRecTimeUI;
            // PRE_REC_UNSELECTED and OFF are two different members, at positions 0 and 1. A test
            // against zero therefore does not find OFF in this set.
            add<S, EnumsE_SLM_MARKER_PRE_REC_TIME_UI>({M(PRE_REC_UNSELECTED), M(OFF), M(PRE_REC_5_SEC),
                                                       M(PRE_REC_10_SEC), M(PRE_REC_15_SEC), M(PRE_REC_20_SEC),
                                                       M(PRE_REC_30_SEC)});
        }
        {
            using S = CSlmMarkerButtonSource;
            add<S, EnumsE_SLM_MARKER_BUTTON_SOURCE>({M(SCREEN), M(KEYPAD)});
        }
        {
            using S = CSlmMarkerButtonMode;
            add<S, EnumsE_SLM_MARKER_BUTTON_MODE>({M(TOGGLE), M(HOLD)});
        }
        {
            using S = CTimerMode;
            add<S, EnumsE_TIMER_MODE>({M(CONTINUOUS), M(SINGLE), M(REPEATED), M(REPEATED_SYNC)});
        }
        {
            using S = CTimerSetRepeat;
            add<S, EnumsE_TIMER_SET_REPEAT>({M(REPEAT_5_SEC), M(REPEAT_10_SEC), M(REPEAT_15_SEC), M(REPEAT_30_SEC),
                                             M(REPEAT_1_MIN), M(REPEAT_5_MIN), M(REPEAT_10_MIN), M(REPEAT_15_MIN),
                                             M(REPEAT_20_MIN), M(REPEAT_30_MIN), M(REPEAT_60_MIN)});
        }
        {
            using S = CTimerSetSingle;
            // The times do not rise to the end. After SINGLE_24_HOURS, at position 34, come the
            // odd hours from 5 to 23, at 35 to 44. Sorting by time would move SINGLE_5_HOURS from
            // 35 to 25, and the list would no longer be in member order. Note also the singular in
            // SINGLE_1_HOUR.
            add<S, EnumsE_TIMER_SET_SINGLE>(
                {M(SINGLE_1_SEC),    M(SINGLE_2_SEC),    M(SINGLE_3_SEC),    M(SINGLE_4_SEC),    M(SINGLE_5_SEC),
                 M(SINGLE_6_SEC),    M(SINGLE_7_SEC),    M(SINGLE_8_SEC),    M(SINGLE_9_SEC),    M(SINGLE_10_SEC),
                 M(SINGLE_15_SEC),   M(SINGLE_20_SEC),   M(SINGLE_30_SEC),   M(SINGLE_1_MIN),    M(SINGLE_2_MIN),
                 M(SINGLE_3_MIN),    M(SINGLE_5_MIN),    M(SINGLE_10_MIN),   M(SINGLE_15_MIN),   M(SINGLE_20_MIN),
                 M(SINGLE_30_MIN),   M(SINGLE_1_HOUR),   M(SINGLE_2_HOURS),  M(SINGLE_3_HOURS),  M(SINGLE_4_HOURS),
                 M(SINGLE_6_HOURS),  M(SINGLE_8_HOURS),  M(SINGLE_10_HOURS), M(SINGLE_12_HOURS), M(SINGLE_14_HOURS),
                 M(SINGLE_16_HOURS), M(SINGLE_18_HOURS), M(SINGLE_20_HOURS), M(SINGLE_22_HOURS), M(SINGLE_24_HOURS),
                 M(SINGLE_5_HOURS),  M(SINGLE_7_HOURS),  M(SINGLE_9_HOURS),  M(SINGLE_11_HOURS), M(SINGLE_13_HOURS),
                 M(SINGLE_15_HOURS), M(SINGLE_17_HOURS), M(SINGLE_19_HOURS), M(SINGLE_21_HOURS), M(SINGLE_23_HOURS)});
        }
        {
            using S = CDailySplitTime;
            // The first entry is not a time of day, so the hour h is at position h + 1:
            // SPLIT_AT_00 at 1 and SPLIT_AT_23 at 24, which makes 25 members.
            add<S, EnumsE_DAILY_SPLIT_TIME>({M(SPLIT_24_HOURS_AFTER_START),
                                             M(SPLIT_AT_00),
                                             M(SPLIT_AT_01),
                                             M(SPLIT_AT_02),
                                             M(SPLIT_AT_03),
                                             M(SPLIT_AT_04),
                                             M(SPLIT_AT_05),
                                             M(SPLIT_AT_06),
                                             M(SPLIT_AT_07),
                                             M(SPLIT_AT_08),
                                             M(SPLIT_AT_09),
                                             M(SPLIT_AT_10),
                                             M(SPLIT_AT_11),
                                             M(SPLIT_AT_12),
                                             M(SPLIT_AT_13),
                                             M(SPLIT_AT_14),
                                             M(SPLIT_AT_15),
                                             M(SPLIT_AT_16),
                                             M(SPLIT_AT_17),
                                             M(SPLIT_AT_18),
                                             M(SPLIT_AT_19),
                                             M(SPLIT_AT_20),
                                             M(SPLIT_AT_21),
                                             M(SPLIT_AT_22),
                                             M(SPLIT_AT_23)});
        }
        {
            using S = CMeasSplitInterval;
            // The intervals get shorter from DAILY to EVERY_5_MIN, contrary to the timer and
            // duration sets above, which start with their short times.
            add<S, EnumsE_MEAS_SPLIT_INTERVAL>({M(DAILY), M(HOURLY), M(EVERY_30_MIN), M(EVERY_20_MIN), M(EVERY_15_MIN),
                                                M(EVERY_10_MIN), M(EVERY_5_MIN)});
        }
        {
            using S = CKSetMeasTime;
            add<S, EnumsE_K_SET_MEAS_TIME>({M(SECONDS_5), M(SECONDS_10), M(SECONDS_15), M(SECONDS_20)});
        }
        {
            using S = CKSetValueStatus;
            add<S, EnumsE_K_SET_VALUE_STATUS>(
                {M(CLEARED), M(JUST_ONE_LOCATION_MEASURED), M(MEASURED), M(MANUALLY_ADJUSTED)});
        }
        {
            using S = CKSetK2Select;
            // Written LC_PEAK and LC_EQ, with an underscore that LCPEAK and LCEQ in CSlmLevelType
            // do not have; the names cannot be exchanged between the two sets.
            add<S, EnumsE_K_SET_K2_SELECT>({M(LC_PEAK), M(LC_EQ)});
        }
        {
            using S = CKSetLocationRunButton;
            add<S, EnumsE_K_SET_LOCATION_RUN_BUTTON>({M(START), M(STOP)});
        }
#undef M
    }
    // The reference points into this object and is valid only as long as the object is; pairs()
    // keeps its CPairs until the program ends.
    const std::vector<SEnumsPair>& all() const
    {
        return m_Pairs;
    }

private:
    // Both types are given explicitly, since the argument, a plain list, tells nothing about them.
    // TSet must offer CLASS_NAME, m_u32IdTable, ENUM_N and DEFAULT, and TDisplay must have Class()
    // and derive from ParameterTypeEnum; a type that lacks one of these fails to compile.
    template <class TSet, class TDisplay>
    void add(std::vector<SServiceMember> members)
    {
        // The values stand in the order of the fields of SEnumsPair. The lambda captures nothing,
        // which is what lets it become a plain function pointer; TDisplay is fixed in it at
        // compile time. members was taken by value, so it can be moved into the record without
        // another copy of the list.
        m_Pairs.push_back({displayName(TDisplay::Class()), TSet::CLASS_NAME,
                           [] { return static_cast<ParameterTypeEnum*>(KitNew<TDisplay>()); }, std::move(members),
                           TSet::m_u32IdTable, TSet::ENUM_N, static_cast<uint32_t>(TSet::DEFAULT)});
    }
    std::vector<SEnumsPair> m_Pairs;
};

inline const std::vector<SEnumsPair>& pairs()
{
    // Constructed at the first call and then shared: the function is inline, so test files that
    // include this header in one program get the same object. Its construction is also guarded by
    // the language against two threads calling at once.
    static const CPairs s_Pairs;
    return s_Pairs.all();
}
}  // namespace enumstest
