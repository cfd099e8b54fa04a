/*
 * Holds the constant member lists behind the recording, audio, weather, sensor, reverberation,
 * speech intelligibility and sound insulation enumerations. Each array row pairs an id and a name
 * with the addresses of two string objects, a member type and two rule entries. EnumsTable turns
 * an array, in three cases together with a second array of reordered ids, into the SEnumsTable
 * constant of that enumeration. Ids tie the parts together: the order arrays and the facade flags
 * at the end refer to members by id, so renumbering a row reaches them too. The one method reads
 * its answer from such a flag array by the object's current ID.
 */
#include "Enums/Enums.h"

#include "Parameters/Parameters.h"
#include "Strings/Strings.h"

namespace
{
using T = EEnumsMemberType;
// Fills a rule column that has no rule. The Default row of each table below has it in both
// columns, so a default never depends on a state bit; keep that when the default moves to another
// row.
constexpr int8_t N = kEnumsNoRule;
// Global-state bits of the rules.
constexpr int8_t A20 = 20;
// The sensor corrections below are split by this bit and A20: a row with a rule there names
// exactly one of the two, and the "OFF" rows name neither.
constexpr int8_t A21 = 21;
// Used by the audio mode table alone, where it sits on each row except OFF.
constexpr int8_t A23 = 23;
// Bits of the other word are told apart from plain numbers such as 20 by the offset kEnumsWordB.
// The sum must still fit an int8_t, because this form of initialiser would convert a larger value
// instead of rejecting it. It appears in the second rule column, while the A constants appear in
// the first.
constexpr int8_t B7 = kEnumsWordB + 7;

// In this table and all those below, ids start at 0 and follow the row order without gaps, so a
// row's position and its id are the same number. Insert a member at the end, not in the middle, or
// the ids after it shift. The id is no duration: id 1 is one second and id 2 the shorter 100
// milliseconds.
constexpr SEnumsMember kaRecordingInterval[] = {
    {0, "OFF", &StringsSWITCH_IS_OFF, &StringsSWITCH_IS_OFF, T::Default, N, N},
    {1, "SEC1", &StringsRECORDER_1SEC, &StringsRECORDER_1SEC, T::Member, N, N},
    {2, "MSEC100", &StringsRECORDER_100MSEC, &StringsRECORDER_100MSEC, T::Member, N, N},
};

// LEQ_INST has id 4 although it belongs before ALL in the order below; its row stays last so that
// ids and positions agree.
constexpr SEnumsMember kaRecordingSpectrum[] = {
    {0, "NO", &StringsSWITCH_IS_OFF, &StringsSWITCH_IS_OFF, T::Default, N, N},
    {1, "LEQ", &StringsRECORDER_SPECTRUM_LEQ, &StringsRECORDER_SPECTRUM_LEQ, T::Member, N, N},
    {2, "LEQ_LMAX_LMIN", &StringsRECORDER_SPECTRUM_LEQ_LMAX_LMIN, &StringsRECORDER_SPECTRUM_LEQ_LMAX_LMIN, T::Member, N,
     N},
    {3, "ALL", &StringsRECORDER_ALL, &StringsRECORDER_ALL, T::Member, N, N},
    {4, "LEQ_INST", &StringsRECORDER_SPECTRUM_LEQ_LINST, &StringsRECORDER_SPECTRUM_LEQ_LINST, T::Member, N, N},
};
// Lists each id of kaRecordingSpectrum once, with 4 ahead of 3, so that ALL closes the sequence:
// NO, LEQ, LEQ_LMAX_LMIN, LEQ_INST, ALL. A new member needs an entry here as well as its row.
constexpr int32_t kaiRecordingSpectrumOrder[] = {0, 1, 2, 4, 3};

// ALL is id 0 here but id 3 in kaRecordingSpectrum, with the same string object behind both, so
// the text does not tell which enumeration an id came from.
constexpr SEnumsMember kaRecordingAllSignals[] = {
    {0, "ALL", &StringsRECORDER_ALL, &StringsRECORDER_ALL, T::Default, N, N},
    {1, "SELECTED", &StringsRECORDER_SELECTED, &StringsRECORDER_SELECTED, T::Member, N, N},
};

// OFF is the one mode without a rule; the others all name A23. EVENTS is marked Legacy but keeps
// its row and id 2, which leaves MARKERS at 3; deleting the row would break the match of ids and
// positions.
constexpr SEnumsMember kaRecordingAudioMode[] = {
    {0, "OFF", &StringsSWITCH_IS_OFF, &StringsSWITCH_IS_OFF, T::Default, N, N},
    {1, "ON", &StringsSWITCH_IS_ON, &StringsSWITCH_IS_ON, T::Member, A23, N},
    {2, "EVENTS", &StringsTXT_REC_AUDIO_MODE_EVENTS_ONLY, &StringsTXT_REC_AUDIO_MODE_EVENTS_ONLY, T::Legacy, A23, N},
    {3, "MARKERS", &StringsTXT_REC_AUDIO_MODE_MARKERS_ONLY, &StringsTXT_REC_AUDIO_MODE_MARKERS_ONLY, T::Member, A23, N},
};

// The rate halves with each id, so it equals 96 kHz shifted right by the id: id 0 gives 96, id 2
// gives 24, id 3 gives 12. The two highest rates carry B7, and the default is id 2, the highest
// rate without a rule, not id 0.
constexpr SEnumsMember kaRecordingAudioSampleRate[] = {
    {0, "KHZ_96", &StringsAUDIO_FORMAT_FS_96, &StringsEMPTY, T::Member, N, B7},
    {1, "KHZ_48", &StringsAUDIO_FORMAT_FS_48, &StringsEMPTY, T::Member, N, B7},
    {2, "KHZ_24", &StringsAUDIO_FORMAT_FS_24, &StringsEMPTY, T::Default, N, N},
    {3, "KHZ_12", &StringsAUDIO_FORMAT_FS_12, &StringsEMPTY, T::Member, N, N},
};

// Ids 2 and 3 have different long texts but share one short text, so the short form cannot tell
// the Legacy 4-bit format from the ADPCM one. Code that must distinguish them has to compare ids.
constexpr SEnumsMember kaRecordingAudioFormat[] = {
    {0, "FLOAT_32BIT", &StringsAUDIO_FORMAT_32BIT_FLOAT, &StringsAUDIO_FORMAT_32BIT_FLOAT_SHORT, T::Default, N, N},
    {1, "INT_24BIT", &StringsAUDIO_FORMAT_24BIT_INTEGER, &StringsAUDIO_FORMAT_24BIT_FLOAT_SHORT, T::Member, N, N},
    {2, "COMPRESSED_4BIT", &StringsAUDIO_FORMAT_COMPRESSED_4BIT, &StringsAUDIO_FORMAT_COMPRESSED_4BIT_SHORT, T::Legacy,
     N, N},
    {3, "COMPRESSED_ADPCM", &StringsAUDIO_FORMAT_COMPRESSED_4BIT_ADPCM, &StringsAUDIO_FORMAT_COMPRESSED_4BIT_SHORT,
     T::Member, N, N},
};

// For ids 1 to 3 the level is 160 minus 20 times the id: id 1 is 140 dB, id 2 is 120 dB, id 3 is
// 100 dB. Id 0 is AGC and has no fixed level, so it must be handled before any such calculation,
// which would yield 160.
constexpr SEnumsMember kaRecordingAudioAdpcm0dbfs[] = {
    {0, "AGC", &StringsTXT_AUDIO_ADPCM_0DBFS_AGC, &StringsEMPTY, T::Default, N, N},
    {1, "LEVEL_140DB", &StringsTXT_AUDIO_ADPCM_0DBFS_140DBSPL, &StringsEMPTY, T::Member, N, N},
    {2, "LEVEL_120DB", &StringsTXT_AUDIO_ADPCM_0DBFS_120DBSPL, &StringsEMPTY, T::Member, N, N},
    {3, "LEVEL_100DB", &StringsTXT_AUDIO_ADPCM_0DBFS_100DBSPL, &StringsEMPTY, T::Member, N, N},
};

// Ids rise with the interval but not in even steps, so seconds cannot be computed from an id: 4 is
// 30 s, 5 is 60 s and 6 is already 300 s. The default is id 5, one minute, so a zeroed id means
// one second and not the default.
constexpr SEnumsMember kaSlmWeatherLogInterval[] = {
    {0, "SECONDS_1", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_1, &StringsEMPTY, T::Member, N, N},
    {1, "SECONDS_5", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_5, &StringsEMPTY, T::Member, N, N},
    {2, "SECONDS_10", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_10, &StringsEMPTY, T::Member, N, N},
    {3, "SECONDS_15", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_15, &StringsEMPTY, T::Member, N, N},
    {4, "SECONDS_30", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_30, &StringsEMPTY, T::Member, N, N},
    {5, "SECONDS_60", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_60, &StringsEMPTY, T::Default, N, N},
    {6, "SECONDS_300", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_300, &StringsEMPTY, T::Member, N, N},
    {7, "SECONDS_600", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_600, &StringsEMPTY, T::Member, N, N},
    {8, "SECONDS_900", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_900, &StringsEMPTY, T::Member, N, N},
    {9, "SECONDS_1800", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_1800, &StringsEMPTY, T::Member, N, N},
    {10, "SECONDS_3600", &StringsTXT_WEATHER_LOG_INTERVAL_SECONDS_3600, &StringsEMPTY, T::Member, N, N},
};

// CONNECTED is 1 and FAILURE is 2, so a test for a non-zero id does not prove a connection;
// compare with 1.
constexpr SEnumsMember kaWeatherSensorConnectionStatus[] = {
    {0, "NONE", &StringsTXT_WEATHER_SENS_CONNSTATUS_NONE, &StringsEMPTY, T::Default, N, N},
    {1, "CONNECTED", &StringsTXT_WEATHER_SENS_CONNSTATUS_CONN, &StringsEMPTY, T::Member, N, N},
    {2, "FAILURE", &StringsTXT_WEATHER_SENS_CONNSTATUS_FAILURE, &StringsEMPTY, T::Member, N, N},
};

// Ids name the source of the sensitivity value and are no ranking. Only id 0 means that there is
// no calibration, while id 3 is a value entered by hand.
constexpr SEnumsMember kaSensitivityStatus[] = {
    {0, "NOT_CALIBRATED", &StringsSENSITIVITY_NOT_CALIBRATED, &StringsEMPTY, T::Default, N, N},
    {1, "FACTORY", &StringsCALIB_STAT_INITIAL, &StringsEMPTY, T::Member, N, N},
    {2, "CAL_CENTER", &StringsCALIB_STAT_CAL_CENTER, &StringsEMPTY, T::Member, N, N},
    {3, "MANUALLY_SET", &StringsSENSITIVITY_MANUALLY_SET, &StringsEMPTY, T::Member, N, N},
    {4, "CALIBRATOR", &StringsSENSITIVITY_CALIBRATED, &StringsEMPTY, T::Member, N, N},
};

// Rows with a rule depend on either A20 or A21, in the first rule column. Later additions such as
// id 11 sit at the end, apart from their relatives at 7 and 8; the order array below brings them
// together.
constexpr SEnumsMember kaSensorAccessoryCorrections[] = {
    {0, "OFF", &StringsNO_ACCESSORY, &StringsNO_ACCESSORY_SHORT, T::Default, N, N},
    {1, "RV12_WEATHER_PROTECTION_H", &StringsRV12_WEATHER_PROTECTION_H_STRING,
     &StringsRV12_WEATHER_PROTECTION_H_STRING_SHORT, T::Member, A21, N},
    {2, "RV12_WEATHER_PROTECTION_V", &StringsRV12_WEATHER_PROTECTION_V_STRING,
     &StringsRV12_WEATHER_PROTECTION_V_STRING_SHORT, T::Member, A21, N},
    {3, "WINDSCREEN_90", &StringsWINDSCREEN_90_STRING, &StringsWINDSCREEN_90_STRING_SHORT, T::Member, A21, N},
    {4, "WINDSCREEN_50", &StringsWINDSCREEN_50_STRING, &StringsWINDSCREEN_50_STRING_SHORT, T::Member, A21, N},
    {5, "RV36_WEATHER_PROTECTION_H", &StringsRV36_WEATHER_PROTECTION_H_STRING,
     &StringsRV36_WEATHER_PROTECTION_H_STRING_SHORT, T::Member, A20, N},
    {6, "RV36_WEATHER_PROTECTION_V", &StringsRV36_WEATHER_PROTECTION_V_STRING,
     &StringsRV36_WEATHER_PROTECTION_V_STRING_SHORT, T::Member, A20, N},
    {7, "RV24_WEATHER_PROTECTION_H", &StringsRV24_WEATHER_PROTECTION_H_STRING,
     &StringsRV24_WEATHER_PROTECTION_H_STRING_SHORT, T::Member, A21, N},
    {8, "RV24_WEATHER_PROTECTION_V", &StringsRV24_WEATHER_PROTECTION_V_STRING,
     &StringsRV24_WEATHER_PROTECTION_H_STRING_SHORT, T::Member, A21, N},
    {9, "RV37_WEATHER_PROTECTION_H", &StringsRV37_WEATHER_PROTECTION_H_STRING,
     &StringsRV37_WEATHER_PROTECTION_H_STRING_SHORT, T::Member, A20, N},
    {10, "RV37_WEATHER_PROTECTION_V", &StringsRV37_WEATHER_PROTECTION_V_STRING,
     &StringsRV37_WEATHER_PROTECTION_V_STRING_SHORT, T::Member, A20, N},
    {11, "RV24_RS9_WEATHER_PROTECTION_H", &StringsRV24_RS9_WEATHER_PROTECTION_H_STRING,
     &StringsRV24_RS9_WEATHER_PROTECTION_H_STRING_SHORT, T::Member, A21, N},
};
// Holds the 12 ids of kaSensorAccessoryCorrections once each. After OFF come the rows with A21 (3,
// 4, 1, 2, 7, 8, 11), then those with A20 (5, 6, 9, 10), so members that share a state bit stay in
// one run. Put a new id into the run of its bit.
constexpr int32_t kaiSensorAccessoryCorrectionsOrder[] = {0, 3, 4, 1, 2, 7, 8, 11, 5, 6, 9, 10};

// Uses the same two bits as the accessory table: id 1 goes with A21 and id 2 with A20, and OFF is
// free of both.
constexpr SEnumsMember kaSensorSoundFieldCorrections[] = {
    {0, "OFF", &StringsFREE_FIELD_DEFAULT, &StringsFREE_FIELD_DEFAULT_SHORT, T::Default, N, N},
    {1, "K3XXX_DIFFUSE_FIELD_HALF", &StringsK3XXX_DIFFUSE_FIELD_HALF_STRING,
     &StringsK3XXX_DIFFUSE_FIELD_HALF_STRING_SHORT, T::Member, A21, N},
    {2, "K7XXX_DIFFUSE_FIELD_QUARTER", &StringsK7XXX_DIFFUSE_FIELD_QUARTER_STRING,
     &StringsK7XXX_DIFFUSE_FIELD_QUARTER_STRING_SHORT, T::Member, A20, N},
};

// The default is id 1, so a zeroed id selects OTHER and not the default sensor.
constexpr SEnumsMember kaSensorModelSelect[] = {
    {0, "OTHER", &StringsSENSOR_SELECT_OTHER, &StringsEMPTY, T::Member, N, N},
    {1, "QOR_SENSOR", &StringsSENSOR_SELECT_QOR, &StringsEMPTY, T::Default, N, N},
};

// Only id 1 is a pass. Id 0 means merely done, and the ids from 2 up mix a failed check with
// reasons for having no verdict, so neither zero nor non-zero can stand for success.
constexpr SEnumsMember kaCicResultStatus[] = {
    {0, "DONE", &StringsTXT_DONE, &StringsEMPTY, T::Default, N, N},
    {1, "PASSED", &StringsTXT_PASSED, &StringsEMPTY, T::Member, N, N},
    {2, "FAILED", &StringsTXT_FAILED, &StringsEMPTY, T::Member, N, N},
    {3, "NO_REFERENCE", &StringsTXT_NO_REFERENCE, &StringsEMPTY, T::Member, N, N},
    {4, "NO_VERIFIVATION", &StringsTXT_NO_VERIFICATION, &StringsEMPTY, T::Member, N, N},
    {5, "NO_VMD", &StringsTXT_NO_VMD, &StringsEMPTY, T::Member, N, N},
    {6, "TOO_NOISY", &StringsTXT_TOO_NOISY, &StringsEMPTY, T::Member, N, N},
    {7, "NOT_SUPPORTED", &StringsTXT_NOT_SUPPORTED, &StringsEMPTY, T::Member, N, N},
    {8, "INTERNAL_ERROR", &StringsTXT_INTERNAL_ERROR, &StringsEMPTY, T::Member, N, N},
    {9, "MEAS_SERIES_ENABLED", &StringsTXT_MEAS_SERIES_ENABLED, &StringsEMPTY, T::Member, N, N},
};

// The numbering is separate from kaCicResultStatus: MEAS_SERIES_ENABLED is 4 here and 9 there with
// the same string, and NOT_SUPPORTED is 2 here and 7 there. Translate between the two by member,
// never by number.
constexpr SEnumsMember kaCicAutoExecWarning[] = {
    {0, "NONE", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "NO_VMD_MIC_FOUND", &StringsTXT_NO_VMD_MIC_FOUND, &StringsEMPTY, T::Member, N, N},
    {2, "NOT_SUPPORTED", &StringsTXT_MIC_NOT_SUPPORTED, &StringsEMPTY, T::Member, N, N},
    {3, "REFERENCE_MISSING", &StringsTXT_REFERENCE_MISSING, &StringsEMPTY, T::Member, N, N},
    {4, "MEAS_SERIES_ENABLED", &StringsTXT_MEAS_SERIES_ENABLED, &StringsEMPTY, T::Member, N, N},
};

// The names give the bandwidth as a fraction of an octave: id 0 is whole octaves and id 1 third
// octaves.
constexpr SEnumsMember kaRt60SpectrumOctres[] = {
    {0, "OCT_1_1", &StringsOct_1_1, &StringsOct_1_1_short, T::Default, N, N},
    {1, "OCT_1_3", &StringsOct_1_3, &StringsOct_1_3_short, T::Member, N, N},
};

// T20 at id 3 is the default, so a zeroed id means OFF. T20 and T30 are 3 and 4 here but 0 and 1
// in kaSiRtMode, which shows the same strings.
constexpr SEnumsMember kaRt60TMeas[] = {
    {0, "OFF", &StringsSLM_LEVEL_TYPE_OFF, &StringsEMPTY, T::Member, N, N},
    {1, "EDT", &StringsTXT_RT60_EDT, &StringsEMPTY, T::Member, N, N},
    {2, "T15", &StringsTXT_RT60_T15, &StringsEMPTY, T::Member, N, N},
    {3, "T20", &StringsTXT_RT60_T20, &StringsEMPTY, T::Default, N, N},
    {4, "T30", &StringsTXT_RT60_T30, &StringsEMPTY, T::Member, N, N},
};

// From 1 to 5 a higher id is a better rating. Id 0 is no rating at all, so a check such as "below
// FAIR" must exclude it first.
constexpr SEnumsMember kaStiBarRating[] = {
    {0, "UNDEFINED", &StringsTXT_UNDEF_DASHES, &StringsEMPTY, T::Default, N, N},
    {1, "BAD", &StringsTXT_STI_BAD, &StringsEMPTY, T::Member, N, N},
    {2, "POOR", &StringsTXT_STI_POOR, &StringsEMPTY, T::Member, N, N},
    {3, "FAIR", &StringsTXT_STI_FAIR, &StringsEMPTY, T::Member, N, N},
    {4, "GOOD", &StringsTXT_STI_GOOD, &StringsEMPTY, T::Member, N, N},
    {5, "EXCELLENT", &StringsTXT_STI_EXCELLENT, &StringsEMPTY, T::Member, N, N},
};

// Ids climb from U at 1 through J, I, H up to A at 11 and A_PLUS at 12, so greater means better,
// against the order of the alphabet. Id 0 is undefined and takes no part in comparisons; its
// dashes are the same string as in the bar rating.
constexpr SEnumsMember kaStiValueRating[] = {
    {0, "UNDEFINED", &StringsTXT_UNDEF_DASHES, &StringsEMPTY, T::Default, N, N},
    {1, "U", &StringsTXT_STI_RATING_U, &StringsEMPTY, T::Member, N, N},
    {2, "J", &StringsTXT_STI_RATING_J, &StringsEMPTY, T::Member, N, N},
    {3, "I", &StringsTXT_STI_RATING_I, &StringsEMPTY, T::Member, N, N},
    {4, "H", &StringsTXT_STI_RATING_H, &StringsEMPTY, T::Member, N, N},
    {5, "G", &StringsTXT_STI_RATING_G, &StringsEMPTY, T::Member, N, N},
    {6, "F", &StringsTXT_STI_RATING_F, &StringsEMPTY, T::Member, N, N},
    {7, "E", &StringsTXT_STI_RATING_E, &StringsEMPTY, T::Member, N, N},
    {8, "D", &StringsTXT_STI_RATING_D, &StringsEMPTY, T::Member, N, N},
    {9, "C", &StringsTXT_STI_RATING_C, &StringsEMPTY, T::Member, N, N},
    {10, "B", &StringsTXT_STI_RATING_B, &StringsEMPTY, T::Member, N, N},
    {11, "A", &StringsTXT_STI_RATING_A, &StringsEMPTY, T::Member, N, N},
    {12, "A_PLUS", &StringsTXT_STI_RATING_A_PLUS, &StringsEMPTY, T::Member, N, N},
};

// Numbered from the newest edition down: the edition is 5 minus the id, so id 0 is edition 5 and
// id 3 is edition 2. A later edition cannot be added at the front without renumbering the rest.
constexpr SEnumsMember kaStipaEdition[] = {
    {0, "EDITION_5", &StringsTXT_STIPA_EDITION_5, &StringsTXT_STIPA_EDITION_5_SHORT, T::Default, N, N},
    {1, "EDITION_4", &StringsTXT_STIPA_EDITION_4, &StringsTXT_STIPA_EDITION_4_SHORT, T::Member, N, N},
    {2, "EDITION_3", &StringsTXT_STIPA_EDITION_3, &StringsTXT_STIPA_EDITION_3_SHORT, T::Member, N, N},
    {3, "EDITION_2", &StringsTXT_STIPA_EDITION_2, &StringsTXT_STIPA_EDITION_2_SHORT, T::Member, N, N},
};

// The id records where the noise values came from; 0 means that the default values are in use, not
// that values are absent.
constexpr SEnumsMember kaAmbientNoiseSource[] = {
    {0, "DEFAULT_VALUES", &StringsTXT_AMBIENT_NOISE_SRC_DEFAULT, &StringsEMPTY, T::Default, N, N},
    {1, "MANUALLY_EDITED", &StringsTXT_AMBIENT_NOISE_SRC_MANUALLY, &StringsEMPTY, T::Member, N, N},
    {2, "MEASURED", &StringsTXT_AMBIENT_NOISE_SRC_MEASURED, &StringsEMPTY, T::Member, N, N},
    {3, "FROM_FILE", &StringsTXT_AMBIENT_NOISE_SRC_FROM_FILE, &StringsEMPTY, T::Member, N, N},
};

// The steps are uneven, so times need a lookup by id: 3 is 30 s, 4 is 60 s, 5 is 90 s and 6 is 2
// minutes. The string for id 4 is worded as one minute although the member is named in seconds.
constexpr SEnumsMember kaStipaAnMeasureTime[] = {
    {0, "REPEAT_5_SEC", &StringsTIMER_5_SEC, &StringsEMPTY, T::Default, N, N},
    {1, "REPEAT_10_SEC", &StringsTIMER_10_SEC, &StringsEMPTY, T::Member, N, N},
    {2, "REPEAT_15_SEC", &StringsTIMER_15_SEC, &StringsEMPTY, T::Member, N, N},
    {3, "REPEAT_30_SEC", &StringsTIMER_30_SEC, &StringsEMPTY, T::Member, N, N},
    {4, "REPEAT_60_SEC", &StringsTIMER_1_MIN, &StringsEMPTY, T::Member, N, N},
    {5, "REPEAT_90_SEC", &StringsTIMER_90_SEC, &StringsEMPTY, T::Member, N, N},
    {6, "REPEAT_2_MIN", &StringsTIMER_2_MIN, &StringsEMPTY, T::Member, N, N},
    {7, "REPEAT_5_MIN", &StringsTIMER_5_MIN, &StringsEMPTY, T::Member, N, N},
    {8, "REPEAT_10_MIN", &StringsTIMER_10_MIN, &StringsEMPTY, T::Member, N, N},
};

// Ids 10 and 22 show the same text for different members, so an entry has to be identified by id
// and not by its caption. SETTINGS is the one row with a short text of its own. The rows are in id
// order; the sequence by measurement group is in the array below.
constexpr SEnumsMember kaSiTopMenuSelect[] = {
    {0, "L1_1", &StringsTXT_SI_TOP_MENU_L1_1, &StringsEMPTY, T::Default, N, N},
    {1, "L1_2", &StringsTXT_SI_TOP_MENU_L1_2, &StringsEMPTY, T::Member, N, N},
    {2, "L1_3", &StringsTXT_SI_TOP_MENU_L1_3, &StringsEMPTY, T::Member, N, N},
    {3, "L1_4", &StringsTXT_SI_TOP_MENU_L1_4, &StringsEMPTY, T::Member, N, N},
    {4, "L2_1", &StringsTXT_SI_TOP_MENU_L2_1, &StringsEMPTY, T::Member, N, N},
    {5, "L2_2", &StringsTXT_SI_TOP_MENU_L2_2, &StringsEMPTY, T::Member, N, N},
    {6, "L2_3", &StringsTXT_SI_TOP_MENU_L2_3, &StringsEMPTY, T::Member, N, N},
    {7, "L2_4", &StringsTXT_SI_TOP_MENU_L2_4, &StringsEMPTY, T::Member, N, N},
    {8, "B2", &StringsTXT_SI_TOP_MENU_B2, &StringsEMPTY, T::Member, N, N},
    {9, "T2", &StringsTXT_SI_TOP_MENU_T2, &StringsEMPTY, T::Member, N, N},
    {10, "D", &StringsTXT_SI_TOP_MENU_D, &StringsEMPTY, T::Member, N, N},
    {11, "DN", &StringsTXT_SI_TOP_MENU_DN, &StringsEMPTY, T::Member, N, N},
    {12, "DNT", &StringsTXT_SI_TOP_MENU_DNT, &StringsEMPTY, T::Member, N, N},
    {13, "R_PR", &StringsTXT_SI_TOP_MENU_R, &StringsEMPTY, T::Member, N, N},
    {14, "GLM_DLS_2M", &StringsTXT_SI_TOP_MENU_DLS_2M, &StringsEMPTY, T::Member, N, N},
    {15, "GLM_DLS_2MN", &StringsTXT_SI_TOP_MENU_DLS_2MN, &StringsEMPTY, T::Member, N, N},
    {16, "GLM_DLS_2MNT", &StringsTXT_SI_TOP_MENU_DLS_2MNT, &StringsEMPTY, T::Member, N, N},
    {17, "SETTINGS", &StringsTXT_SI_SETTINGS, &StringsTXT_SI_SETTINGS_SHORT, T::Member, N, N},
    {18, "TM_L_PR_N", &StringsTXT_SI_TOP_MENU_L_PRIME_N, &StringsEMPTY, T::Member, N, N},
    {19, "TM_L_PR_NT", &StringsTXT_SI_TOP_MENU_L_PRIME_NT, &StringsEMPTY, T::Member, N, N},
    {20, "RB_L_PR_FMAX", &StringsTXT_SI_TOP_MENU_L_PRIME_FMAX, &StringsEMPTY, T::Member, N, N},
    {21, "RB_L_PR_FMAX_VT", &StringsTXT_SI_TOP_MENU_L_PRIME_FMAX_VT, &StringsEMPTY, T::Member, N, N},
    {22, "ELM_D", &StringsTXT_SI_TOP_MENU_D, &StringsEMPTY, T::Member, N, N},
    {23, "ELM_R_PR_45", &StringsTXT_SI_TOP_MENU_R_PRIME_45, &StringsEMPTY, T::Member, N, N},
    {24, "ASTM_NR", &StringsTXT_SI_TOPMENU_ASTM_NR, &StringsEMPTY, T::Member, N, N},
    {25, "ASTM_NNR", &StringsTXT_SI_TOPMENU_ASTM_NNR, &StringsEMPTY, T::Member, N, N},
    {26, "ASTM_ATL", &StringsTXT_SI_TOPMENU_ASTM_ATL, &StringsEMPTY, T::Member, N, N},
    {27, "ASTM_ISPL", &StringsTXT_SI_TOPMENU_ASTM_ISPL, &StringsEMPTY, T::Member, N, N},
    {28, "ASTM_ANISPL", &StringsTXT_SI_TOPMENU_ASTM_ANISPL, &StringsEMPTY, T::Member, N, N},
    {29, "ASTM_RTNISPL", &StringsTXT_SI_TOPMENU_ASTM_RTNISPL, &StringsEMPTY, T::Member, N, N},
    {30, "ASTM_OINR", &StringsTXT_SI_TOPMENU_ASTM_OINR, &StringsEMPTY, T::Member, N, N},
    {31, "ASTM_AOITL", &StringsTXT_SI_TOPMENU_ASTM_AOITL, &StringsEMPTY, T::Member, N, N},
};
// Holds the 32 ids once each. Ids 18 to 23, the impact and element loudspeaker results, move ahead
// of 14 to 17, so the global loudspeaker results and SETTINGS follow them, and the ASTM entries
// from 24 on stay last. The sequence runs 13, 18 to 23, 14 to 17, 24.
constexpr int32_t kaiSiTopMenuSelectOrder[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 18, 19,
                                               20, 21, 22, 23, 14, 15, 16, 17, 24, 25, 26, 27, 28, 29, 30, 31};

// The id is the number of positions minus one: id 0 is one position and id 3 is four. Add one
// before using it as a count or divisor.
constexpr SEnumsMember kaNumOfSpeakerPositions[] = {
    {0, "POS_1", &StringsTXT_POS_1, &StringsEMPTY, T::Default, N, N},
    {1, "POS_2", &StringsTXT_POS_2, &StringsEMPTY, T::Member, N, N},
    {2, "POS_3", &StringsTXT_POS_3, &StringsEMPTY, T::Member, N, N},
    {3, "POS_4", &StringsTXT_POS_4, &StringsEMPTY, T::Member, N, N},
};

// Ids stand for 6, 15, 30 and 60 seconds and give no duration by themselves; id 0 is a real
// duration, not "off".
constexpr SEnumsMember kaSiMeasDuration[] = {
    {0, "SEC_6", &StringsTXT_SI_MEAS_DURATION_6_SEC, &StringsEMPTY, T::Default, N, N},
    {1, "SEC_15", &StringsTXT_SI_MEAS_DURATION_15_SEC, &StringsEMPTY, T::Member, N, N},
    {2, "SEC_30", &StringsTXT_SI_MEAS_DURATION_30_SEC, &StringsEMPTY, T::Member, N, N},
    {3, "SEC_60", &StringsTXT_SI_MEAS_DURATION_60_SEC, &StringsEMPTY, T::Member, N, N},
};

// A smaller set than kaRt60TMeas with its own numbering: T30 is 1 here, while 1 there is EDT.
// Passing an id from one to the other selects a different quantity without any error.
constexpr SEnumsMember kaSiRtMode[] = {
    {0, "T20", &StringsTXT_RT60_T20, &StringsEMPTY, T::Default, N, N},
    {1, "T30", &StringsTXT_RT60_T30, &StringsEMPTY, T::Member, N, N},
};

constexpr SEnumsMember kaSiPartitionType[] = {
    {0, "AIRBORNE", &StringsTXT_SI_TYPE_AIRBORNE, &StringsEMPTY, T::Default, N, N},
    {1, "IMPACT", &StringsTXT_SI_TYPE_IMPACT, &StringsEMPTY, T::Member, N, N},
    {2, "FACADE", &StringsTXT_SI_TYPE_FACADE, &StringsEMPTY, T::Member, N, N},
};

// The C terms at 1 to 4 and the CTR terms at 5 to 8 list the same frequency ranges in the same
// order, so adding 4 to a C id gives its CTR partner: C_50_5000 is 3 and CTR_50_5000 is 7. The CI
// terms at 9 and 10 have other ranges and no partner. Inserting a row among the first eight breaks
// this pairing.
constexpr SEnumsMember kaSiSpectrumAdaptionTerms[] = {
    {0, "OFF", &StringsEMPTY, &StringsEMPTY, T::Default, N, N},
    {1, "C_100_3150", &StringsSAT_C_100_3150, &StringsEMPTY, T::Member, N, N},
    {2, "C_50_3150", &StringsSAT_C_50_3150, &StringsEMPTY, T::Member, N, N},
    {3, "C_50_5000", &StringsSAT_C_50_5000, &StringsEMPTY, T::Member, N, N},
    {4, "C_100_5000", &StringsSAT_C_100_5000, &StringsEMPTY, T::Member, N, N},
    {5, "CTR_100_3150", &StringsSAT_CTR_100_3150, &StringsEMPTY, T::Member, N, N},
    {6, "CTR_50_3150", &StringsSAT_CTR_50_3150, &StringsEMPTY, T::Member, N, N},
    {7, "CTR_50_5000", &StringsSAT_CTR_50_5000, &StringsEMPTY, T::Member, N, N},
    {8, "CTR_100_5000", &StringsSAT_CTR_100_5000, &StringsEMPTY, T::Member, N, N},
    {9, "CI_100_2500", &StringsSAT_CI_100_2500, &StringsEMPTY, T::Member, N, N},
    {10, "CI_50_2500", &StringsSAT_CI_50_2500, &StringsEMPTY, T::Member, N, N},
};

constexpr SEnumsMember kaSiImpactSource[] = {
    {0, "TAPPING_MACHINE", &StringsTXT_SI_TAPPING_MACHINE, &StringsEMPTY, T::Default, N, N},
    {1, "RUBBER_BALL", &StringsTXT_SI_RUBBER_BALL, &StringsEMPTY, T::Member, N, N},
};

constexpr SEnumsMember kaSiFacadeMethod[] = {
    {0, "ELEMENT_SPEAKERS", &StringsTXT_SI_ELEMENT_SPEAKERS, &StringsEMPTY, T::Default, N, N},
    {1, "GLOBAL_SPEAKER", &StringsTXT_SI_GLOBAL_SPEAKER, &StringsEMPTY, T::Member, N, N},
    {2, "CALIBRATED_SOURCE", &StringsTXT_SI_CALIBRATED_SOURCE, &StringsEMPTY, T::Member, N, N},
    {3, "NEARBY_AVERAGE", &StringsTXT_SI_NEARBY_AVERAGE, &StringsEMPTY, T::Member, N, N},
    {4, "FLUSH", &StringsTXT_SI_FLUSH, &StringsEMPTY, T::Member, N, N},
};

// The ids also index kabFacadeAvailable near the end, which has one flag for each of these 11
// rows. A standard added here needs its flag there at the same position.
constexpr SEnumsMember kaSiStandard[] = {
    {0, "ISO_16283", &StringsTXT_ISO_16283, &StringsEMPTY, T::Default, N, N},
    {1, "        ISO_140", &StringsTXT_ISO_140, &StringsEMPTY, T::Member, N, N},
    {2, "DOC_E", &StringsTXT_DOC_E, &StringsEMPTY, T::Member, N, N},
    {3, "ASTM", &StringsTXT_ASTM_E336, &StringsEMPTY, T::Member, N, N},
    {4, "        GBT_19889", &StringsTXT_GBT_19889, &StringsEMPTY, T::Member, N, N},
    {5, "        SIA_181", &StringsTXT_SIA_181, &StringsEMPTY, T::Member, N, N},
    {6, "        DIN_4109", &StringsTXT_DIN_4109, &StringsEMPTY, T::Member, N, N},
    {7, "        ISO_10140", &StringsTXT_ISO_10140, &StringsEMPTY, T::Member, N, N},
    {8, "        BB_93", &StringsTXT_BB_93, &StringsEMPTY, T::Member, N, N},
    {9, "        SIA_181_2020", &StringsTXT_SIA_181_2020, &StringsEMPTY, T::Member, N, N},
    {10, "        NEN_5077", &StringsTXT_NEN_5077, &StringsEMPTY, T::Member, N, N},
};

// The member names and ids match those of kaSiImportAction, with other strings. Id 3 equals 1 | 2,
// but L1 is 0 and so cannot be tested as a bit; treat the ids as plain choices.
constexpr SEnumsMember kaSiImportDataExisting[] = {
    {0, "L1", &StringsTXT_SI_IMPORT_EXISTING_L1, &StringsEMPTY, T::Default, N, N},
    {1, "B2", &StringsTXT_SI_IMPORT_EXISTING_B2, &StringsEMPTY, T::Member, N, N},
    {2, "T2", &StringsTXT_SI_IMPORT_EXISTING_T2, &StringsEMPTY, T::Member, N, N},
    {3, "B2_AND_T2", &StringsTXT_SI_IMPORT_EXISTING_B2_AND_T2, &StringsEMPTY, T::Member, N, N},
};

constexpr SEnumsMember kaSiImportAction[] = {
    {0, "L1", &StringsTXT_SI_IMPORT_ACTION_L1, &StringsEMPTY, T::Default, N, N},
    {1, "B2", &StringsTXT_SI_IMPORT_ACTION_B2, &StringsEMPTY, T::Member, N, N},
    {2, "T2", &StringsTXT_SI_IMPORT_ACTION_T2, &StringsEMPTY, T::Member, N, N},
    {3, "B2_AND_T2", &StringsTXT_SI_IMPORT_ACTION_B2_AND_T2, &StringsEMPTY, T::Member, N, N},
};

// Ids 0 to 2 agree with the import tables, but 3 is L2 here and B2_AND_T2 there, so an import id
// must not be reused as a delete action.
constexpr SEnumsMember kaSiDelMeasAction[] = {
    {0, "L1", &StringsTXT_SI_DEL_MEAS_L1, &StringsEMPTY, T::Default, N, N},
    {1, "B2", &StringsTXT_SI_DEL_MEAS_B2, &StringsEMPTY, T::Member, N, N},
    {2, "T2", &StringsTXT_SI_DEL_MEAS_T2, &StringsEMPTY, T::Member, N, N},
    {3, "L2", &StringsTXT_SI_DEL_MEAS_L2, &StringsEMPTY, T::Member, N, N},
    {4, "ALL_RECEIVING", &StringsTXT_SI_DEL_MEAS_RCV_ALL, &StringsEMPTY, T::Member, N, N},
};

// Ids 1 to 3 are the states without trouble and 4 to 7 the errors, but WARNING is 6, between them.
// A test for "4 or more" therefore counts a warning as an error, and id 0 is offline, not success.
constexpr SEnumsMember kaDotnetsvrNxrCalcStatus[] = {
    {0, "OFFLINE", &StringsTXT_DOTNETSVR_NXR_CALC_OFFLINE, &StringsEMPTY, T::Default, N, N},
    {1, "READY", &StringsTXT_DOTNETSVR_NXR_CALC_READY, &StringsEMPTY, T::Member, N, N},
    {2, "SETUP_OK", &StringsTXT_DOTNETSVR_NXR_CALC_SETUP_OK, &StringsEMPTY, T::Member, N, N},
    {3, "CALC_OK", &StringsTXT_DOTNETSVR_NXR_CALC_CALC_OK, &StringsEMPTY, T::Member, N, N},
    {4, "ERR_SETUP", &StringsTXT_DOTNETSVR_NXR_CALC_ERR_SETUP, &StringsEMPTY, T::Member, N, N},
    {5, "ERR_CALC", &StringsTXT_DOTNETSVR_NXR_CALC_ERR_CALC, &StringsEMPTY, T::Member, N, N},
    {6, "WARNING", &StringsTXT_DOTNETSVR_NXR_CALC_WARNING, &StringsEMPTY, T::Member, N, N},
    {7, "ERROR", &StringsTXT_DOTNETSVR_NXR_CALC_ERROR, &StringsEMPTY, T::Member, N, N},
};

}  // namespace

// A constexpr object at namespace scope has internal linkage unless an earlier declaration says
// extern. Each of these tables therefore needs its extern declaration in a header included above;
// without it, other sources fail to link against the table.
constexpr SEnumsTable kEnumsRecordingInterval = EnumsTable(kaRecordingInterval);
// The second argument supplies the order array; tables built from the member array alone have no
// separate order.
constexpr SEnumsTable kEnumsRecordingSpectrum = EnumsTable(kaRecordingSpectrum, kaiRecordingSpectrumOrder);
constexpr SEnumsTable kEnumsRecordingAllSignals = EnumsTable(kaRecordingAllSignals);
constexpr SEnumsTable kEnumsRecordingAudioMode = EnumsTable(kaRecordingAudioMode);
constexpr SEnumsTable kEnumsRecordingAudioSampleRate = EnumsTable(kaRecordingAudioSampleRate);
constexpr SEnumsTable kEnumsRecordingAudioFormat = EnumsTable(kaRecordingAudioFormat);
constexpr SEnumsTable kEnumsRecordingAudioAdpcm0dbfs = EnumsTable(kaRecordingAudioAdpcm0dbfs);
constexpr SEnumsTable kEnumsSlmWeatherLogInterval = EnumsTable(kaSlmWeatherLogInterval);
constexpr SEnumsTable kEnumsWeatherSensorConnectionStatus = EnumsTable(kaWeatherSensorConnectionStatus);
constexpr SEnumsTable kEnumsSensitivityStatus = EnumsTable(kaSensitivityStatus);
// Pass the order array of the same enumeration: all order arrays are plain int32_t lists, so the
// element type would not reveal a mix-up.
constexpr SEnumsTable kEnumsSensorAccessoryCorrections =
    EnumsTable(kaSensorAccessoryCorrections, kaiSensorAccessoryCorrectionsOrder);
constexpr SEnumsTable kEnumsSensorSoundFieldCorrections = EnumsTable(kaSensorSoundFieldCorrections);
constexpr SEnumsTable kEnumsSensorModelSelect = EnumsTable(kaSensorModelSelect);
constexpr SEnumsTable kEnumsCicResultStatus = EnumsTable(kaCicResultStatus);
constexpr SEnumsTable kEnumsCicAutoExecWarning = EnumsTable(kaCicAutoExecWarning);
constexpr SEnumsTable kEnumsRt60SpectrumOctres = EnumsTable(kaRt60SpectrumOctres);
constexpr SEnumsTable kEnumsRt60TMeas = EnumsTable(kaRt60TMeas);
constexpr SEnumsTable kEnumsStiBarRating = EnumsTable(kaStiBarRating);
constexpr SEnumsTable kEnumsStiValueRating = EnumsTable(kaStiValueRating);
constexpr SEnumsTable kEnumsStipaEdition = EnumsTable(kaStipaEdition);
constexpr SEnumsTable kEnumsAmbientNoiseSource = EnumsTable(kaAmbientNoiseSource);
constexpr SEnumsTable kEnumsStipaAnMeasureTime = EnumsTable(kaStipaAnMeasureTime);
constexpr SEnumsTable kEnumsSiTopMenuSelect = EnumsTable(kaSiTopMenuSelect, kaiSiTopMenuSelectOrder);
constexpr SEnumsTable kEnumsNumOfSpeakerPositions = EnumsTable(kaNumOfSpeakerPositions);
constexpr SEnumsTable kEnumsSiMeasDuration = EnumsTable(kaSiMeasDuration);
constexpr SEnumsTable kEnumsSiRtMode = EnumsTable(kaSiRtMode);
constexpr SEnumsTable kEnumsSiPartitionType = EnumsTable(kaSiPartitionType);
constexpr SEnumsTable kEnumsSiSpectrumAdaptionTerms = EnumsTable(kaSiSpectrumAdaptionTerms);
constexpr SEnumsTable kEnumsSiImpactSource = EnumsTable(kaSiImpactSource);
constexpr SEnumsTable kEnumsSiFacadeMethod = EnumsTable(kaSiFacadeMethod);
// Its ids select the facade flag in the getter below.
constexpr SEnumsTable kEnumsSiStandard = EnumsTable(kaSiStandard);
constexpr SEnumsTable kEnumsSiImportDataExisting = EnumsTable(kaSiImportDataExisting);
constexpr SEnumsTable kEnumsSiImportAction = EnumsTable(kaSiImportAction);
constexpr SEnumsTable kEnumsSiDelMeasAction = EnumsTable(kaSiDelMeasAction);
constexpr SEnumsTable kEnumsDotnetsvrNxrCalcStatus = EnumsTable(kaDotnetsvrNxrCalcStatus);

namespace
{
// By id: Document E, ISO 10140 and BB 93 have no facade measurement.
constexpr bool kabFacadeAvailable[] = {true, true, false, true, true, true, true, false, false, true, true};
}  // namespace

// Tells whether the standard in ID offers a facade measurement. It depends on nothing but the
// current ID, so a caller sets the ID first and then reads.
bool EnumsE_SI_STANDARD::OnGetFacadeAvailable()
{
    // ID picks the flag by position: 2 (DOC_E) gives false, 3 (ASTM) gives true, 7 (ISO_10140)
    // gives false, and 9 and 10 give true. A flag out of step with kaSiStandard would answer for
    // the neighbouring standard.
    return EnumsPropertyOf(kabFacadeAvailable, ID, true);
}
