#include "ValueSets/Keywords/ConfigStrings.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <iterator>

// Configuration keywords of the value sets. The sets that leaves of the
// configuration tree use have a keyword for every member, none differing from
// another of its set in letter case alone, because a document is read back
// without regard to case.

namespace Qor_Engine
{
using namespace ConfigStrings;

const char* const TValueSetKeywords<CAnlgOutInterfaceType>::m_pi8ConfigTextTable[] = {
    TXT_UNBALANCED, TXT_BALANCED,
};
static_assert(std::size(TValueSetKeywords<CAnlgOutInterfaceType>::m_pi8ConfigTextTable) ==
              CAnlgOutInterfaceType::ENUM_N);

const char* const TValueSetKeywords<CAnlgOutXlrinFilter>::m_pi8ConfigTextTable[] = {
    SWITCH_IS_OFF, TXT_HP20HZ, TXT_HP100HZ,
};
static_assert(std::size(TValueSetKeywords<CAnlgOutXlrinFilter>::m_pi8ConfigTextTable) == CAnlgOutXlrinFilter::ENUM_N);

const char* const TValueSetKeywords<CAnlgOutXlrinScaleSlct>::m_pi8ConfigTextTable[] = {
    TXT_GAIN, TXT_FIX_SPL,
};
static_assert(std::size(TValueSetKeywords<CAnlgOutXlrinScaleSlct>::m_pi8ConfigTextTable) ==
              CAnlgOutXlrinScaleSlct::ENUM_N);

const char* const TValueSetKeywords<CApperanceColorScheme>::m_pi8ConfigTextTable[] = {
    TXT_DARK, TXT_BLUE, TXT_LIGHT,
};
static_assert(std::size(TValueSetKeywords<CApperanceColorScheme>::m_pi8ConfigTextTable) ==
              CApperanceColorScheme::ENUM_N);

const char* const TValueSetKeywords<CApperanceLanguage>::m_pi8ConfigTextTable[] = {
    TXT_ENGLISH, TXT_GERMAN, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
};
static_assert(std::size(TValueSetKeywords<CApperanceLanguage>::m_pi8ConfigTextTable) == CApperanceLanguage::ENUM_N);

const char* const TValueSetKeywords<CAutoSaveMode>::m_pi8ConfigTextTable[] = {
    TXT_MANUALLY, TXT_PROMPT, TXT_AUTOMATIC,
};
static_assert(std::size(TValueSetKeywords<CAutoSaveMode>::m_pi8ConfigTextTable) == CAutoSaveMode::ENUM_N);

const char* const TValueSetKeywords<CCursorMode>::m_pi8ConfigTextTable[] = {
    TXT_AUTOMATIC, TXT_MANUAL,
};
static_assert(std::size(TValueSetKeywords<CCursorMode>::m_pi8ConfigTextTable) == CCursorMode::ENUM_N);

const char* const TValueSetKeywords<CDecimalSeparator>::m_pi8ConfigTextTable[] = {
    TXT_DOT, TXT_COMMA,
};
static_assert(std::size(TValueSetKeywords<CDecimalSeparator>::m_pi8ConfigTextTable) == CDecimalSeparator::ENUM_N);

const char* const TValueSetKeywords<CDisplayOffTimes>::m_pi8ConfigTextTable[] = {
    TXT_5_SEC, TXT_30_SEC, TXT_1_MIN, TXT_5_MIN, TXT_10_MIN, TXT_60_MIN, EMPTY,
};
static_assert(std::size(TValueSetKeywords<CDisplayOffTimes>::m_pi8ConfigTextTable) == CDisplayOffTimes::ENUM_N);

const char* const TValueSetKeywords<CGlidingTime>::m_pi8ConfigTextTable[] = {
    TXT_1_SEC, TXT_5_SEC, TXT_10_SEC, TXT_15_SEC, TXT_30_SEC, TXT_1_MIN, TXT_5_MIN, TXT_10_MIN, TXT_15_MIN,
    TXT_30_MIN, TXT_60_MIN,
};
static_assert(std::size(TValueSetKeywords<CGlidingTime>::m_pi8ConfigTextTable) == CGlidingTime::ENUM_N);

const char* const TValueSetKeywords<CKSetK2Select>::m_pi8ConfigTextTable[] = {
    LVL_LCPK, LVL_LCeq,
};
static_assert(std::size(TValueSetKeywords<CKSetK2Select>::m_pi8ConfigTextTable) == CKSetK2Select::ENUM_N);

const char* const TValueSetKeywords<CKSetMeasTime>::m_pi8ConfigTextTable[] = {
    TXT_5_S, TXT_10_S, TXT_15_S, TXT_20_S,
};
static_assert(std::size(TValueSetKeywords<CKSetMeasTime>::m_pi8ConfigTextTable) == CKSetMeasTime::ENUM_N);

const char* const TValueSetKeywords<CLegacyEvtStartTrigger>::m_pi8ConfigTextTable[] = {
    SWITCH_IS_OFF, TXT_ON_EXT_KEY_PRESS, TXT_ON_LEVEL_THRESHOLD, TXT_PERIODICALLY,
};
static_assert(std::size(TValueSetKeywords<CLegacyEvtStartTrigger>::m_pi8ConfigTextTable) ==
              CLegacyEvtStartTrigger::ENUM_N);

const char* const TValueSetKeywords<CM8DigiIoPin2>::m_pi8ConfigTextTable[] = {
    TXT_SDI12, TXT_SPDIF_OUT,
};
static_assert(std::size(TValueSetKeywords<CM8DigiIoPin2>::m_pi8ConfigTextTable) == CM8DigiIoPin2::ENUM_N);

const char* const TValueSetKeywords<CM8DigiIoPin4>::m_pi8ConfigTextTable[] = {
    TXT_1WIRE, TXT_SPDIF_IN, TXT_PPS_IN,
};
static_assert(std::size(TValueSetKeywords<CM8DigiIoPin4>::m_pi8ConfigTextTable) == CM8DigiIoPin4::ENUM_N);

const char* const TValueSetKeywords<CMarkerLevelEvaluation>::m_pi8ConfigTextTable[] = {
    TXT_LEVEL1, TXT_LEVEL1_LEVEL1,
};
static_assert(std::size(TValueSetKeywords<CMarkerLevelEvaluation>::m_pi8ConfigTextTable) ==
              CMarkerLevelEvaluation::ENUM_N);

const char* const TValueSetKeywords<CMarkerStopTrigger>::m_pi8ConfigTextTable[] = {
    TXT_ON_EXT_KEY_PRESS, TXT_EXT_KEY_RELEASE,
};
static_assert(std::size(TValueSetKeywords<CMarkerStopTrigger>::m_pi8ConfigTextTable) == CMarkerStopTrigger::ENUM_N);

const char* const TValueSetKeywords<CMarkerThrsLvlOperation>::m_pi8ConfigTextTable[] = {
    TXT_ON_LEVEL_ABOVE, TXT_ON_LEVEL_BELOW,
};
static_assert(std::size(TValueSetKeywords<CMarkerThrsLvlOperation>::m_pi8ConfigTextTable) ==
              CMarkerThrsLvlOperation::ENUM_N);

const char* const TValueSetKeywords<CMeasFunction>::m_pi8ConfigTextTable[] = {
    TXT_SLM, TXT_SI, TXT_RT, TXT_STIPA, TXT_NOISE_CURVES,
};
static_assert(std::size(TValueSetKeywords<CMeasFunction>::m_pi8ConfigTextTable) == CMeasFunction::ENUM_N);

const char* const TValueSetKeywords<CMeasSplitInterval>::m_pi8ConfigTextTable[] = {
    TXT_DAILY, TXT_HOURLY, TXT_30_MIN, TXT_20_MIN, TXT_15_MIN, TXT_10_MIN, TXT_5_MIN,
};
static_assert(std::size(TValueSetKeywords<CMeasSplitInterval>::m_pi8ConfigTextTable) == CMeasSplitInterval::ENUM_N);

const char* const TValueSetKeywords<CNMActiveConnectionState>::m_pi8ConfigTextTable[] = {
    EMPTY, EMPTY, SWITCH_IS_OFF, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
};
static_assert(std::size(TValueSetKeywords<CNMActiveConnectionState>::m_pi8ConfigTextTable) ==
              CNMActiveConnectionState::ENUM_N);

const char* const TValueSetKeywords<CNoiseCurvesMeasure>::m_pi8ConfigTextTable[] = {
    TXT_ISO_1996_NR, TXT_ANSI_2019_NC, TXT_ANSI_2019_RNC, TXT_ANSI_1995_NC, TXT_ANSI_1995_RC, TXT_ASA_1971_PNC,
    TXT_DIN_15996_GK,
};
static_assert(std::size(TValueSetKeywords<CNoiseCurvesMeasure>::m_pi8ConfigTextTable) == CNoiseCurvesMeasure::ENUM_N);

const char* const TValueSetKeywords<CNumOfSpeakerPositions>::m_pi8ConfigTextTable[] = {
    TXT_1, TXT_2, TXT_3, TXT_4,
};
static_assert(std::size(TValueSetKeywords<CNumOfSpeakerPositions>::m_pi8ConfigTextTable) ==
              CNumOfSpeakerPositions::ENUM_N);

const char* const TValueSetKeywords<COffOn>::m_pi8ConfigTextTable[] = {
    SWITCH_IS_OFF, SWITCH_IS_ON,
};
static_assert(std::size(TValueSetKeywords<COffOn>::m_pi8ConfigTextTable) == COffOn::ENUM_N);

const char* const TValueSetKeywords<CPhantomPwrAtStartup>::m_pi8ConfigTextTable[] = {
    TXT_LOAD_LAST_SETUP, TXT_KEEP_SWITCHED_OFF,
};
static_assert(std::size(TValueSetKeywords<CPhantomPwrAtStartup>::m_pi8ConfigTextTable) ==
              CPhantomPwrAtStartup::ENUM_N);

const char* const TValueSetKeywords<CRT60RemoteTSelect>::m_pi8ConfigTextTable[] = {
    TXT_EDT, TXT_T15, TXT_T20, TXT_T30,
};
static_assert(std::size(TValueSetKeywords<CRT60RemoteTSelect>::m_pi8ConfigTextTable) == CRT60RemoteTSelect::ENUM_N);

const char* const TValueSetKeywords<CRT60TMeas>::m_pi8ConfigTextTable[] = {
    TXT_DASHES, TXT_EDT, TXT_T15, TXT_T20, TXT_T30,
};
static_assert(std::size(TValueSetKeywords<CRT60TMeas>::m_pi8ConfigTextTable) == CRT60TMeas::ENUM_N);

const char* const TValueSetKeywords<CRecordingAllSignals>::m_pi8ConfigTextTable[] = {
    TXT_ALL, TXT_SELECTED,
};
static_assert(std::size(TValueSetKeywords<CRecordingAllSignals>::m_pi8ConfigTextTable) ==
              CRecordingAllSignals::ENUM_N);

const char* const TValueSetKeywords<CRecordingAudioAdpcm0dBFS>::m_pi8ConfigTextTable[] = {
    TXT_AGC, TXT_140_DBSPL, TXT_120_DBSPL, TXT_100_DBSPL,
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioAdpcm0dBFS>::m_pi8ConfigTextTable) ==
              CRecordingAudioAdpcm0dBFS::ENUM_N);

const char* const TValueSetKeywords<CRecordingAudioFormat>::m_pi8ConfigTextTable[] = {
    TXT_PCM_FLOAT32, TXT_PCM_INT24, TXT_ADPCM_AGC, TXT_ADPCM,
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioFormat>::m_pi8ConfigTextTable) ==
              CRecordingAudioFormat::ENUM_N);

const char* const TValueSetKeywords<CRecordingAudioMode>::m_pi8ConfigTextTable[] = {
    SWITCH_IS_OFF, SWITCH_IS_ON, TXT_EVENTS_ONLY, TXT_MARKERS_ONLY,
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioMode>::m_pi8ConfigTextTable) == CRecordingAudioMode::ENUM_N);

const char* const TValueSetKeywords<CRecordingAudioSampleRate>::m_pi8ConfigTextTable[] = {
    TXT_96_KHZ, TXT_48_KHZ, TXT_24_KHZ, TXT_12_KHZ,
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioSampleRate>::m_pi8ConfigTextTable) ==
              CRecordingAudioSampleRate::ENUM_N);

const char* const TValueSetKeywords<CRecordingFolderStructure>::m_pi8ConfigTextTable[] = {
    TXT_STANDARD, TXT_NOISEMONITORING,
};
static_assert(std::size(TValueSetKeywords<CRecordingFolderStructure>::m_pi8ConfigTextTable) ==
              CRecordingFolderStructure::ENUM_N);

const char* const TValueSetKeywords<CRecordingInterval>::m_pi8ConfigTextTable[] = {
    SWITCH_IS_OFF, TXT_1_S, TXT_100_MS,
};
static_assert(std::size(TValueSetKeywords<CRecordingInterval>::m_pi8ConfigTextTable) == CRecordingInterval::ENUM_N);

const char* const TValueSetKeywords<CRecordingLogFileFormat>::m_pi8ConfigTextTable[] = {
    TXT_TEXT_TSV, TXT_BINARY, TXT_TEXT_TSV_BINARY,
};
static_assert(std::size(TValueSetKeywords<CRecordingLogFileFormat>::m_pi8ConfigTextTable) ==
              CRecordingLogFileFormat::ENUM_N);

const char* const TValueSetKeywords<CRecordingSpectrum>::m_pi8ConfigTextTable[] = {
    SWITCH_IS_OFF, TXT_EQ, TXT_EQ_MAX_MIN, TXT_EQ_INST, TXT_ALL,
};
static_assert(std::size(TValueSetKeywords<CRecordingSpectrum>::m_pi8ConfigTextTable) == CRecordingSpectrum::ENUM_N);

const char* const TValueSetKeywords<CRemoteMeasFunction>::m_pi8ConfigTextTable[] = {
    TXT_SLM, TXT_SI, TXT_RT, TXT_STIPA,
};
static_assert(std::size(TValueSetKeywords<CRemoteMeasFunction>::m_pi8ConfigTextTable) == CRemoteMeasFunction::ENUM_N);

const char* const TValueSetKeywords<CRt60SpectrumOctRes>::m_pi8ConfigTextTable[] = {
    Oct_1_1, Oct_1_3,
};
static_assert(std::size(TValueSetKeywords<CRt60SpectrumOctRes>::m_pi8ConfigTextTable) == CRt60SpectrumOctRes::ENUM_N);

const char* const TValueSetKeywords<CScreens>::m_pi8ConfigTextTable[] = {
    /*  0 */ EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, TXT_RT, EMPTY, EMPTY, EMPTY, EMPTY,
    /* 15 */ EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    /* 30 */ EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    /* 45 */ EMPTY, EMPTY, EMPTY,
};
static_assert(std::size(TValueSetKeywords<CScreens>::m_pi8ConfigTextTable) == CScreens::ENUM_N);

const char* const TValueSetKeywords<CSensorAccessoryCorrections>::m_pi8ConfigTextTable[] = {
    TXT_NO_ACCESSORY, TXT_WIND_SCREEN_90_MM, TXT_WIND_SCREEN_50_MM, TXT_RV12_COMMUNITY, TXT_RV12_AIRCRAFT,
    TXT_RV24_COMMUNITY, TXT_RV24_AIRCRAFT, TXT_RV24_2NDRS9_COMMUNITY, TXT_RV36_COMMUNITY, TXT_RV36_AIRCRAFT,
    TXT_RV37_COMMUNITY, TXT_RV37_AIRCRAFT,
};
static_assert(std::size(TValueSetKeywords<CSensorAccessoryCorrections>::m_pi8ConfigTextTable) ==
              CSensorAccessoryCorrections::ENUM_N);

const char* const TValueSetKeywords<CSensorSoundFieldCorrections>::m_pi8ConfigTextTable[] = {
    TXT_FREE_FIELD, TXT_DIFFUSE_FIELD_1_2_INCH, TXT_DIFFUSE_FIELD_1_4_INCH,
};
static_assert(std::size(TValueSetKeywords<CSensorSoundFieldCorrections>::m_pi8ConfigTextTable) ==
              CSensorSoundFieldCorrections::ENUM_N);

const char* const TValueSetKeywords<CSiBaseMeasurement>::m_pi8ConfigTextTable[] = {
    LVL_SLCT_KOFF, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
};
static_assert(std::size(TValueSetKeywords<CSiBaseMeasurement>::m_pi8ConfigTextTable) == CSiBaseMeasurement::ENUM_N);

const char* const TValueSetKeywords<CSiFacadeMethod>::m_pi8ConfigTextTable[] = {
    TXT_ELEMENT_SPEAKERS, TXT_GLOBAL_SPEAKER, TXT_CALIBRATED_SOURCE, TXT_NEARBY_AVERAGE, TXT_FLUSH,
};
static_assert(std::size(TValueSetKeywords<CSiFacadeMethod>::m_pi8ConfigTextTable) == CSiFacadeMethod::ENUM_N);

const char* const TValueSetKeywords<CSiImpactSource>::m_pi8ConfigTextTable[] = {
    TXT_TAPPING_MACHINE, TXT_RUBBER_BALL,
};
static_assert(std::size(TValueSetKeywords<CSiImpactSource>::m_pi8ConfigTextTable) == CSiImpactSource::ENUM_N);

const char* const TValueSetKeywords<CSiMeasDuration>::m_pi8ConfigTextTable[] = {
    TXT_6S, TXT_15S, TXT_30S, TXT_60S,
};
static_assert(std::size(TValueSetKeywords<CSiMeasDuration>::m_pi8ConfigTextTable) == CSiMeasDuration::ENUM_N);

const char* const TValueSetKeywords<CSiRtMode>::m_pi8ConfigTextTable[] = {
    TXT_T20, TXT_T30,
};
static_assert(std::size(TValueSetKeywords<CSiRtMode>::m_pi8ConfigTextTable) == CSiRtMode::ENUM_N);

const char* const TValueSetKeywords<CSlmMarkerButtonMode>::m_pi8ConfigTextTable[] = {
    TXT_BUTTON_TOGGLE, TXT_BUTTON_HOLD,
};
static_assert(std::size(TValueSetKeywords<CSlmMarkerButtonMode>::m_pi8ConfigTextTable) ==
              CSlmMarkerButtonMode::ENUM_N);

const char* const TValueSetKeywords<CSlmMarkerButtonSource>::m_pi8ConfigTextTable[] = {
    TXT_SCREEN, TXT_KEYPAD,
};
static_assert(std::size(TValueSetKeywords<CSlmMarkerButtonSource>::m_pi8ConfigTextTable) ==
              CSlmMarkerButtonSource::ENUM_N);

const char* const TValueSetKeywords<CSlmMarkerPreRecTimeUI>::m_pi8ConfigTextTable[] = {
    EMPTY, TXT_PRE_REC_TIME_OFF, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
};
static_assert(std::size(TValueSetKeywords<CSlmMarkerPreRecTimeUI>::m_pi8ConfigTextTable) ==
              CSlmMarkerPreRecTimeUI::ENUM_N);

const char* const TValueSetKeywords<CSlmPanelLayout>::m_pi8ConfigTextTable[] = {
    TXT_LAYOUT_1, TXT_LAYOUT_2, TXT_LAYOUT_3, TXT_LAYOUT_4, TXT_LAYOUT_5, TXT_LAYOUT_6,
};
static_assert(std::size(TValueSetKeywords<CSlmPanelLayout>::m_pi8ConfigTextTable) == CSlmPanelLayout::ENUM_N);

const char* const TValueSetKeywords<CSlmSchedulerMode>::m_pi8ConfigTextTable[] = {
    TXT_SCHEDULER_MODE_OFF, TXT_DAILY,
};
static_assert(std::size(TValueSetKeywords<CSlmSchedulerMode>::m_pi8ConfigTextTable) == CSlmSchedulerMode::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumFwtw>::m_pi8ConfigTextTable[] = {
    TXT_AF, TXT_AS, TXT_CF, TXT_CS, TXT_ZF, TXT_ZS, TXT_X_1F, TXT_X_1S,
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumFwtw>::m_pi8ConfigTextTable) == CSlmSpectrumFwtw::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumFwtwVisualize>::m_pi8ConfigTextTable[] = {
    TXT_AF, TXT_AS, TXT_CF, TXT_CS, TXT_ZF, TXT_ZS, TXT_X_1F, TXT_X_1S, TXT_A, TXT_C, TXT_Z, TXT_X_1, TXT_L,
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumFwtwVisualize>::m_pi8ConfigTextTable) ==
              CSlmSpectrumFwtwVisualize::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumHoldTime>::m_pi8ConfigTextTable[] = {
    TXT_3_SEC, TXT_5_SEC, TXT_10_SEC,
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumHoldTime>::m_pi8ConfigTextTable) ==
              CSlmSpectrumHoldTime::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumOctRes>::m_pi8ConfigTextTable[] = {
    Oct_1_1, Oct_1_3,
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumOctRes>::m_pi8ConfigTextTable) == CSlmSpectrumOctRes::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumSignalSelect>::m_pi8ConfigTextTable[] = {
    TXT_LIVE, TXT_EQ, TXT_MIN, TXT_MAX, TXT_INST, TXT_HOLD, TXT_CAPTURE, TXT_E, TXT_PERCENTILE_1, TXT_PERCENTILE_2,
    TXT_PERCENTILE_3, TXT_PERCENTILE_4, TXT_PERCENTILE_5, TXT_PERCENTILE_6, TXT_PERCENTILE_7, TXT_DASHES,
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumSignalSelect>::m_pi8ConfigTextTable) ==
              CSlmSpectrumSignalSelect::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumSignalUi>::m_pi8ConfigTextTable[] = {
    TXT_LIVE, TXT_EQ, TXT_MIN, TXT_MAX, TXT_HOLD, TXT_HOLD, TXT_HOLD, TXT_CAPTURE, TXT_E, TXT_PERCENTILE_1,
    TXT_PERCENTILE_1, TXT_PERCENTILE_1, TXT_PERCENTILE_1, TXT_PERCENTILE_1, TXT_PERCENTILE_1, TXT_PERCENTILE_1,
    TXT_DASHES,
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumSignalUi>::m_pi8ConfigTextTable) ==
              CSlmSpectrumSignalUi::ENUM_N);

const char* const TValueSetKeywords<CSlmWBPercentileSourceSelection>::m_pi8ConfigTextTable[] = {
    TXT_AF, TXT_AS, TXT_AEQ1, TXT_CF, TXT_CS, TXT_CEQ1, TXT_ZF, TXT_ZS, TXT_ZEQ1,
};
static_assert(std::size(TValueSetKeywords<CSlmWBPercentileSourceSelection>::m_pi8ConfigTextTable) ==
              CSlmWBPercentileSourceSelection::ENUM_N);

const char* const TValueSetKeywords<CSlmWeatherLogInterval>::m_pi8ConfigTextTable[] = {
    TXT_1_SEC, TXT_5_SEC, TXT_10_SEC, TXT_15_SEC, TXT_30_SEC, TXT_1_MIN, TXT_5_MIN, TXT_10_MIN, TXT_15_MIN,
    TXT_30_MIN, TXT_60_MIN,
};
static_assert(std::size(TValueSetKeywords<CSlmWeatherLogInterval>::m_pi8ConfigTextTable) ==
              CSlmWeatherLogInterval::ENUM_N);

const char* const TValueSetKeywords<CTimerMode>::m_pi8ConfigTextTable[] = {
    TXT_CONTINUOUS, TXT_SINGLE, TXT_REPEATED_NOT_SYNCED, TXT_REPEATED,
};
static_assert(std::size(TValueSetKeywords<CTimerMode>::m_pi8ConfigTextTable) == CTimerMode::ENUM_N);

const char* const TValueSetKeywords<CTwelfthSpectrumOctRes>::m_pi8ConfigTextTable[] = {
    Oct_1_1, Oct_1_3, Oct_1_6, Oct_1_12,
};
static_assert(std::size(TValueSetKeywords<CTwelfthSpectrumOctRes>::m_pi8ConfigTextTable) ==
              CTwelfthSpectrumOctRes::ENUM_N);

const char* const TValueSetKeywords<CUnitScale>::m_pi8ConfigTextTable[] = {
    UNIT_SCALE_PICO, UNIT_SCALE_NANO, UNIT_SCALE_MICRO, UNIT_SCALE_MILLI, EMPTY, UNIT_SCALE_KILO, UNIT_SCALE_MEGA,
    UNIT_SCALE_GIGA, UNIT_SCALE_TERA,
};
static_assert(std::size(TValueSetKeywords<CUnitScale>::m_pi8ConfigTextTable) == CUnitScale::ENUM_N);

const char* const TValueSetKeywords<CXtChartScale>::m_pi8ConfigTextTable[] = {
    TXT_1, TXT_2, TXT_3,
};
static_assert(std::size(TValueSetKeywords<CXtChartScale>::m_pi8ConfigTextTable) == CXtChartScale::ENUM_N);

const char* const TValueSetKeywords<CZoomResolution>::m_pi8ConfigTextTable[] = {
    TXT_20_DB_DIV, TXT_10_DB_DIV, TXT_5_DB_DIV, TXT_2_5_DB_DIV,
};
static_assert(std::size(TValueSetKeywords<CZoomResolution>::m_pi8ConfigTextTable) == CZoomResolution::ENUM_N);

}  // namespace Qor_Engine
