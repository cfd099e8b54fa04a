/*
 * Holds the texts by which the members of the value sets are known to remote control, one constant
 * array for each type, with the member number as index. getRemoteText gives the text of a member,
 * and findMemberByRemoteText searches the same texts from 0 upwards, without regard to letter
 * case, to find the member of a text. An empty entry keeps the numbering intact for a member that
 * has no keyword, and a text used twice reads back as its lowest member. The assertion behind each
 * array ties its length to the enumeration.
 */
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

#include <iterator>

// Remote keywords of the value sets, as the command language writes them:
// capitals mark the short form of a mixed-case keyword ("CONTinuous"), and
// "\xA7" stands where a number goes (a percentile, a gliding time).

namespace Qor_Engine
{
// TValueSetKeywords is explicitly specialised for each of these types, which is why the members
// are defined without "template <>". The arrays hold nothing but pointers to string literals, so
// they are filled by constant initialisation and can be read by constructors of static objects in
// other source files.
const char* const TValueSetKeywords<CAmbientNoiseSource>::m_pi8RemoteTextTable[] = {
    "DEFAULT", "MANUALLY_EDITED", "MEASURED", "IMPORTED_FROM_FILE",
};
// The assertion compares lengths alone. A new member without a text stops the build, but a text
// inserted at the wrong place together with one dropped elsewhere does not, so the order has to be
// compared with the enumeration by eye.
static_assert(std::size(TValueSetKeywords<CAmbientNoiseSource>::m_pi8RemoteTextTable) == CAmbientNoiseSource::ENUM_N);

const char* const TValueSetKeywords<CAnlgOutInterfaceType>::m_pi8RemoteTextTable[] = {
    "UNBALANCED", "BALANCED",
};
static_assert(std::size(TValueSetKeywords<CAnlgOutInterfaceType>::m_pi8RemoteTextTable) ==
              CAnlgOutInterfaceType::ENUM_N);

// The unit is part of the keyword: "HP20HZ" matches member 1, while "HP20" matches nothing, as the
// comparison runs to the end of both texts.
const char* const TValueSetKeywords<CAnlgOutXlrinFilter>::m_pi8RemoteTextTable[] = {
    "OFF", "HP20HZ", "HP100HZ",
};
static_assert(std::size(TValueSetKeywords<CAnlgOutXlrinFilter>::m_pi8RemoteTextTable) == CAnlgOutXlrinFilter::ENUM_N);

const char* const TValueSetKeywords<CAnlgOutXlrinScaleSlct>::m_pi8RemoteTextTable[] = {
    "GAIN", "FIX_SPL",
};
static_assert(std::size(TValueSetKeywords<CAnlgOutXlrinScaleSlct>::m_pi8RemoteTextTable) ==
              CAnlgOutXlrinScaleSlct::ENUM_N);

// Members 0, 4 and 5 have no keyword. The search passes over them, so a text can lead to members 1
// to 3 and to no other.
const char* const TValueSetKeywords<CChargingStatus>::m_pi8RemoteTextTable[] = {
    "", "CHARGING", "FAST_CHARGING", "INSUFF_CHARGING_POWER", "", "",
};
static_assert(std::size(TValueSetKeywords<CChargingStatus>::m_pi8RemoteTextTable) == CChargingStatus::ENUM_N);

// Both keywords are in lower case, which leaves no more than the underscore as a short form. Such
// a list has to be searched with LONG_ONLY.
const char* const TValueSetKeywords<CConfigLoadSource>::m_pi8RemoteTextTable[] = {
    "config_explorer", "control_api",
};
static_assert(std::size(TValueSetKeywords<CConfigLoadSource>::m_pi8RemoteTextTable) == CConfigLoadSource::ENUM_N);

// Without capitals these keywords have an empty short form, so "auto" matches nothing in either
// keyword form, while "AUTOMATIC" matches member 0.
const char* const TValueSetKeywords<CCursorMode>::m_pi8RemoteTextTable[] = {
    "automatic", "manual",
};
static_assert(std::size(TValueSetKeywords<CCursorMode>::m_pi8RemoteTextTable) == CCursorMode::ENUM_N);

// Digits belong to the short form, so under SHORT_OR_LONG the text "5" would stop at "5sec",
// member 0, and not reach "5min", member 3. The whole keyword tells the two apart. The last member
// has no keyword.
const char* const TValueSetKeywords<CDisplayOffTimes>::m_pi8RemoteTextTable[] = {
    "5sec", "30sec", "1min", "5min", "10min", "60min", "",
};
static_assert(std::size(TValueSetKeywords<CDisplayOffTimes>::m_pi8RemoteTextTable) == CDisplayOffTimes::ENUM_N);

// Runs upwards in time, with the unit changing from seconds to minutes at member 5. The text
// "1min" finds that member, whereas "60sec" finds none, because texts are compared and not
// durations.
const char* const TValueSetKeywords<CGlidingTime>::m_pi8RemoteTextTable[] = {
    "1sec", "5sec", "10sec", "15sec", "30sec", "1min", "5min", "10min", "15min", "30min", "60min",
};
static_assert(std::size(TValueSetKeywords<CGlidingTime>::m_pi8RemoteTextTable) == CGlidingTime::ENUM_N);

// The mixed case follows the way the level is written and does not mark a short form by design of
// the list: read as one, "LCeq" would shrink to "LC". With LONG_ONLY, "LCEQ" finds member 1.
const char* const TValueSetKeywords<CKSetK2Select>::m_pi8RemoteTextTable[] = {
    "LCPK", "LCeq",
};
static_assert(std::size(TValueSetKeywords<CKSetK2Select>::m_pi8RemoteTextTable) == CKSetK2Select::ENUM_N);

// Both words begin with their one capital, so the short form of either is "S". Under SHORT_OR_LONG
// that text would give member 0, "Start"; the whole words stay distinct.
const char* const TValueSetKeywords<CKSetLocationRunButton>::m_pi8RemoteTextTable[] = {
    "Start", "Stop",
};
static_assert(std::size(TValueSetKeywords<CKSetLocationRunButton>::m_pi8RemoteTextTable) ==
              CKSetLocationRunButton::ENUM_N);

// "OFF" is the one text that leads back to a member here. For members 1 to 3 a caller of
// getRemoteText has to expect a text that cannot be read back.
const char* const TValueSetKeywords<CLegacyEvtStartTrigger>::m_pi8RemoteTextTable[] = {
    "OFF", "", "", "",
};
static_assert(std::size(TValueSetKeywords<CLegacyEvtStartTrigger>::m_pi8RemoteTextTable) ==
              CLegacyEvtStartTrigger::ENUM_N);

// Success is member 0 here, unlike in CNoiseLocErrorCode below, where "OK" is member 1.
const char* const TValueSetKeywords<CLumexLiveDataError>::m_pi8RemoteTextTable[] = {
    "Success", "NotInSoundLevelMeter",
};
static_assert(std::size(TValueSetKeywords<CLumexLiveDataError>::m_pi8RemoteTextTable) == CLumexLiveDataError::ENUM_N);

// "SDI12" is written without a hyphen, but CWeatherSensorInterface writes "SDI-12". The comparison
// skips no punctuation, so neither text is found in the other list.
const char* const TValueSetKeywords<CM8DigiIoPin2>::m_pi8RemoteTextTable[] = {
    "SDI12", "SPDIF_OUT",
};
static_assert(std::size(TValueSetKeywords<CM8DigiIoPin2>::m_pi8RemoteTextTable) == CM8DigiIoPin2::ENUM_N);

const char* const TValueSetKeywords<CM8DigiIoPin4>::m_pi8RemoteTextTable[] = {
    "1WIRE", "SPDIF_IN", "PPS_IN",
};
static_assert(std::size(TValueSetKeywords<CM8DigiIoPin4>::m_pi8RemoteTextTable) == CM8DigiIoPin4::ENUM_N);

// The first four members have the same texts and numbers as CRemoteMeasFunction; "NC" at 4 has no
// counterpart there. A change to the order of one list breaks this agreement without any assertion
// noticing.
const char* const TValueSetKeywords<CMeasFunction>::m_pi8RemoteTextTable[] = {
    "SLM", "SI", "RT", "STIPA", "NC",
};
static_assert(std::size(TValueSetKeywords<CMeasFunction>::m_pi8RemoteTextTable) == CMeasFunction::ENUM_N);

// "OFF" at member 2 is the one keyword of this list. The empty texts in front of it are needed to
// hold it at that index.
const char* const TValueSetKeywords<CNMActiveConnectionState>::m_pi8RemoteTextTable[] = {
    "", "", "OFF", "", "", "", "", "", "", "", "", "", "",
};
static_assert(std::size(TValueSetKeywords<CNMActiveConnectionState>::m_pi8RemoteTextTable) ==
              CNMActiveConnectionState::ENUM_N);

// The digits at the end are part of the keyword: a text "NC" matches neither "NC_2019" at 1 nor
// "NC_1995" at 3, since a prefix is not a match.
const char* const TValueSetKeywords<CNoiseCurvesMeasure>::m_pi8RemoteTextTable[] = {
    "NR_1996", "NC_2019", "RNC_2019", "NC_1995", "RC_1995", "PNC_1971", "GK",
};
static_assert(std::size(TValueSetKeywords<CNoiseCurvesMeasure>::m_pi8RemoteTextTable) == CNoiseCurvesMeasure::ENUM_N);

// "OK" is member 1 and member 0 reports that no locator was found, so a test of the number against
// zero does not tell success from failure. The texts contain spaces, which have to be matched as
// they stand.
const char* const TValueSetKeywords<CNoiseLocErrorCode>::m_pi8RemoteTextTable[] = {
    "No Noise Locator Found", "OK", "Read Failure", "Already in use",
};
static_assert(std::size(TValueSetKeywords<CNoiseLocErrorCode>::m_pi8RemoteTextTable) == CNoiseLocErrorCode::ENUM_N);

const char* const TValueSetKeywords<CNoiseLocResponseContent>::m_pi8RemoteTextTable[] = {
    "BROADBAND", "ALL_DATA", "MIC_LP_DATA",
};
static_assert(std::size(TValueSetKeywords<CNoiseLocResponseContent>::m_pi8RemoteTextTable) ==
              CNoiseLocResponseContent::ENUM_N);

// The finer interval comes first, so a higher member number means fewer responses. "1SEC" is not
// found as "1000MS".
const char* const TValueSetKeywords<CNoiseLocResponseInterval>::m_pi8RemoteTextTable[] = {
    "100MS", "1SEC",
};
static_assert(std::size(TValueSetKeywords<CNoiseLocResponseInterval>::m_pi8RemoteTextTable) ==
              CNoiseLocResponseInterval::ENUM_N);

// Hyphens join the words here, where other lists use underscores or spaces. A text has to use the
// same sign, as no separator is treated as equal to another.
const char* const TValueSetKeywords<CNoiseLocRunStatus>::m_pi8RemoteTextTable[] = {
    "Idle", "DSP-Streaming", "Text-Streaming",
};
static_assert(std::size(TValueSetKeywords<CNoiseLocRunStatus>::m_pi8RemoteTextTable) == CNoiseLocRunStatus::ENUM_N);

const char* const TValueSetKeywords<CNoiseLocType>::m_pi8RemoteTextTable[] = {
    "NONE", "RI1",
};
static_assert(std::size(TValueSetKeywords<CNoiseLocType>::m_pi8RemoteTextTable) == CNoiseLocType::ENUM_N);

// The text is the member number plus one: "1" is member 0 and "4" is member 3. A number taken from
// a command must therefore go through the lookup or have one subtracted before it serves as a
// member.
const char* const TValueSetKeywords<CNumOfSpeakerPositions>::m_pi8RemoteTextTable[] = {
    "1", "2", "3", "4",
};
static_assert(std::size(TValueSetKeywords<CNumOfSpeakerPositions>::m_pi8RemoteTextTable) ==
              CNumOfSpeakerPositions::ENUM_N);

// "OFF" at 0 and "ON" at 1 agree with the numeric values of false and true. The digits themselves
// are not keywords: the text "1" matches nothing in this list.
const char* const TValueSetKeywords<COffOn>::m_pi8RemoteTextTable[] = {
    "OFF", "ON",
};
static_assert(std::size(TValueSetKeywords<COffOn>::m_pi8RemoteTextTable) == COffOn::ENUM_N);

// Members 2 and 3 are both reported as "PAUSE". Reading that text back gives 2, so a round trip
// through the text turns member 3 into member 2.
const char* const TValueSetKeywords<COnUiRunstatEvent>::m_pi8RemoteTextTable[] = {
    "STOPPED", "Start", "PAUSE", "PAUSE",
};
static_assert(std::size(TValueSetKeywords<COnUiRunstatEvent>::m_pi8RemoteTextTable) == COnUiRunstatEvent::ENUM_N);

// "Stop" is the one keyword. Because empty texts are never matched, no other button can be named
// by a text, and the blanks around it keep the list as long as the enumeration.
const char* const TValueSetKeywords<CPopupButton>::m_pi8RemoteTextTable[] = {
    "", "", "", "", "", "", "", "", "", "Stop", "", "",
};
static_assert(std::size(TValueSetKeywords<CPopupButton>::m_pi8RemoteTextTable) == CPopupButton::ENUM_N);

const char* const TValueSetKeywords<CPowerSource>::m_pi8RemoteTextTable[] = {
    "NONE", "USB", "WALLADAPTER",
};
static_assert(std::size(TValueSetKeywords<CPowerSource>::m_pi8RemoteTextTable) == CPowerSource::ENUM_N);

// The same four texts stand in CRT60TMeas one place later: "T20" is member 2 here and member 3
// there. Values pass between the two types by text or with that offset, not by a plain cast of the
// number.
const char* const TValueSetKeywords<CRT60RemoteTSelect>::m_pi8RemoteTextTable[] = {
    "EDT", "T15", "T20", "T30",
};
static_assert(std::size(TValueSetKeywords<CRT60RemoteTSelect>::m_pi8RemoteTextTable) == CRT60RemoteTSelect::ENUM_N);

// The dashes at member 0 are an ordinary non-empty text to the search, so "---" reads back as
// member 0; an empty text there would not.
const char* const TValueSetKeywords<CRT60TMeas>::m_pi8RemoteTextTable[] = {
    "---", "EDT", "T15", "T20", "T30",
};
static_assert(std::size(TValueSetKeywords<CRT60TMeas>::m_pi8RemoteTextTable) == CRT60TMeas::ENUM_N);

const char* const TValueSetKeywords<CRainScoreValue>::m_pi8RemoteTextTable[] = {
    "NO_RAIN", "LIGHT_RAIN", "MODERATE_RAIN", "HEAVY_RAIN",
};
static_assert(std::size(TValueSetKeywords<CRainScoreValue>::m_pi8RemoteTextTable) == CRainScoreValue::ENUM_N);

// The levels fall as the member number rises, from 140 at member 1 to 100 at member 3, while
// member 0 names no level.
const char* const TValueSetKeywords<CRecordingAudioAdpcm0dBFS>::m_pi8RemoteTextTable[] = {
    "AGC", "140DBSPL", "120DBSPL", "100DBSPL",
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioAdpcm0dBFS>::m_pi8RemoteTextTable) ==
              CRecordingAudioAdpcm0dBFS::ENUM_N);

// "ADPCM" is the beginning of "ADPCM_AGC", which is tried first. At member 2 the end of the text
// meets the underscore and fails, and the search goes on to member 3. Searching by prefix would
// give the wrong format.
const char* const TValueSetKeywords<CRecordingAudioFormat>::m_pi8RemoteTextTable[] = {
    "PCM_FLOAT32", "PCM_INT24", "ADPCM_AGC", "ADPCM",
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioFormat>::m_pi8RemoteTextTable) ==
              CRecordingAudioFormat::ENUM_N);

// The first two entries agree with COffOn in text and number, and two further modes follow. Letter
// case is ignored on the way back, so "EVENTS_ONLY" finds member 2.
const char* const TValueSetKeywords<CRecordingAudioMode>::m_pi8RemoteTextTable[] = {
    "OFF", "ON", "events_only", "markers_only",
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioMode>::m_pi8RemoteTextTable) == CRecordingAudioMode::ENUM_N);

// The rates fall by half from member to member: 96000 shifted right by the member number gives the
// rate, as in 96000 >> 3 = 12000. A rate inserted out of this order would break that relation.
const char* const TValueSetKeywords<CRecordingAudioSampleRate>::m_pi8RemoteTextTable[] = {
    "96000HZ", "48000HZ", "24000HZ", "12000HZ",
};
static_assert(std::size(TValueSetKeywords<CRecordingAudioSampleRate>::m_pi8RemoteTextTable) ==
              CRecordingAudioSampleRate::ENUM_N);

// Capitals mark real short forms here: under SHORT_OR_LONG, "STAN" and "STANDARD" both give member
// 0. A length in between, such as "STAND", matches neither form.
const char* const TValueSetKeywords<CRecordingFolderStructure>::m_pi8RemoteTextTable[] = {
    "STANdard", "NOISemonitoring",
};
static_assert(std::size(TValueSetKeywords<CRecordingFolderStructure>::m_pi8RemoteTextTable) ==
              CRecordingFolderStructure::ENUM_N);

// The intervals are not in rising order: "1s" is member 1 and the shorter "100ms" is member 2.
// Comparing member numbers says nothing about which interval is longer.
const char* const TValueSetKeywords<CRecordingInterval>::m_pi8RemoteTextTable[] = {
    "OFF", "1s", "100ms",
};
static_assert(std::size(TValueSetKeywords<CRecordingInterval>::m_pi8RemoteTextTable) == CRecordingInterval::ENUM_N);

// "BINary" can be shortened to "BIN", while the other two are all capitals and have the same long
// and short form. The underscore after TEXT occurs in member 0 but not in member 2, and has to be
// given accordingly.
const char* const TValueSetKeywords<CRecordingLogFileFormat>::m_pi8RemoteTextTable[] = {
    "TEXT_TSV", "BINary", "TEXTTSV_AND_BINARY",
};
static_assert(std::size(TValueSetKeywords<CRecordingLogFileFormat>::m_pi8RemoteTextTable) ==
              CRecordingLogFileFormat::ENUM_N);

// Every member but "OFF" is without a keyword, so a spectrum that is switched on has an empty
// remote text and cannot be chosen through this list.
const char* const TValueSetKeywords<CRecordingSpectrum>::m_pi8RemoteTextTable[] = {
    "OFF", "", "", "", "",
};
static_assert(std::size(TValueSetKeywords<CRecordingSpectrum>::m_pi8RemoteTextTable) == CRecordingSpectrum::ENUM_N);

const char* const TValueSetKeywords<CRemoteMeasFunction>::m_pi8RemoteTextTable[] = {
    "SLM", "SI", "RT", "STIPA",
};
static_assert(std::size(TValueSetKeywords<CRemoteMeasFunction>::m_pi8RemoteTextTable) == CRemoteMeasFunction::ENUM_N);

// Member 10 is reserved and has no keyword.
const char* const TValueSetKeywords<CRemoteResponseError>::m_pi8RemoteTextTable[] = {
    /*  0 */ "ok", "value out of range", "measurement is running", "not implemented", "parameter not available",
    /*  5 */ "request forbidden", "internal memory error", "VMD device not found", "VMD page out of range",
    /*  9 */ "VMD operation failed", "", "Configuration is not in Loading state",
    /* 12 */ "SLM Limit configuration incomplete", "Configuration file I/O error", "Configuration file memory error",
    /* 15 */ "Configuration file format is invalid", "Configuration file header is invalid",
    /* 17 */ "Failed to parse configuration", "Internal error (timeout)", "Memory error while loading configuration",
    /* 20 */ "Internal error (unknown)", "Internal error (not specified)",
    /* 22 */ "Sample Rate forbidden in Compressed Audio", "Unrecognized value", "Type mismatch: Enum expected",
    /* 25 */ "Type mismatch: Float expected", "Type mismatch: SINT expected", "Type mismatch: UINT expected",
    /* 28 */ "Type mismatch: Text expected", "Configuration contains unknown entries",
    /* 30 */ "accessory mismatch to microphone", "diff field correction mismatch to microphone",
    /* 32 */ "Sensor does't support this functionality", "No microphone connected", "Sensor device operation failed",
    /* 35 */ "Measurement series is active", "mic was disconnected", "preamplifier is not supported by this tool",
    /* 38 */ "Unexpected change of preamplifier", "preamplifier doesn't fit to the data from Qor server",
    /* 40 */ "Updating Mic Model Number failed", "Updating Capsule Type failed", "Updating Mic sensitivity failed",
    /* 43 */ "Unexpected change of adapter", "Cannot update to VD907",
    /* 45 */ "Model number of connected adapter not supported", "Failed to update adapter serial number",
    /* 47 */ "Meas function is not RT", "Measurement series is enabled", "Config file not found",
    /* 50 */ "Local operation active", "set system datetime not allowed", "failed to set system datetime",
    /* 53 */ "Setting not supported", "Name contains forbidden characters", "Audio recording permanently disabled",
    /* 56 */ "Noise Locator not present", "Noise Locator operation failed", "Noise Locator operation error",
};
// 59 texts, members 0 to 58, have to meet ENUM_N. The empty text at 10 counts as one of them:
// without it "Config file not found" would move from 49 to 48, and with another text added at the
// end the assertion would still hold. The index comments on the rows are the means to find such a
// shift.
static_assert(std::size(TValueSetKeywords<CRemoteResponseError>::m_pi8RemoteTextTable) ==
              CRemoteResponseError::ENUM_N);

// Member 0 has no text, so "OK" is 1 and "FAULT" is 2. A reply built from member 0 is empty and
// matches nothing when read back.
const char* const TValueSetKeywords<CResultErrorState>::m_pi8RemoteTextTable[] = {
    "", "OK", "FAULT",
};
static_assert(std::size(TValueSetKeywords<CResultErrorState>::m_pi8RemoteTextTable) == CResultErrorState::ENUM_N);

// Has the same texts in the same order as CSlmSpectrumOctRes, and both form the start of
// CTwelfthSpectrumOctRes, so "1/3" is member 1 in all three.
const char* const TValueSetKeywords<CRt60SpectrumOctRes>::m_pi8RemoteTextTable[] = {
    "1/1", "1/3",
};
static_assert(std::size(TValueSetKeywords<CRt60SpectrumOctRes>::m_pi8RemoteTextTable) == CRt60SpectrumOctRes::ENUM_N);

// Many states are folded into few words. Members 1 to 9 all say "SETTLING" and read back as 1;
// "RUNNING" stands for 10 to 12, 15 to 19, 21 and 22 and reads back as 10. Members 20 and 23 have
// no keyword. The text is thus fit to report a state, but the exact member cannot be regained from
// it.
const char* const TValueSetKeywords<CRunStatus>::m_pi8RemoteTextTable[] = {
    "STOPPED", "SETTLING", "SETTLING", "SETTLING", "SETTLING", "SETTLING", "SETTLING", "SETTLING", "SETTLING",
    "SETTLING", "RUNNING", "RUNNING", "RUNNING", "PAUSE", "FROZEN", "RUNNING", "RUNNING", "RUNNING", "RUNNING",
    "RUNNING", "", "RUNNING", "RUNNING", "",
};
static_assert(std::size(TValueSetKeywords<CRunStatus>::m_pi8RemoteTextTable) == CRunStatus::ENUM_N);

// A shorter list with other numbers than CRunStatus: "RUNNING" is first found at 2 here and at 10
// there, and the phase before it is called "STARTING" and not "SETTLING". Members 5 and 6 repeat
// "RUNNING" and read back as 2.
const char* const TValueSetKeywords<CRunStatusSoh>::m_pi8RemoteTextTable[] = {
    "STOPPED", "STARTING", "RUNNING", "PAUSE", "FROZEN", "RUNNING", "RUNNING",
};
static_assert(std::size(TValueSetKeywords<CRunStatusSoh>::m_pi8RemoteTextTable) == CRunStatusSoh::ENUM_N);

// Member 10, "RT", is the one screen with a remote keyword. The row comments count the blanks; one
// blank too few in the first row would move "RT" to 9, which the assertion misses if the second
// row has one more.
const char* const TValueSetKeywords<CScreens>::m_pi8RemoteTextTable[] = {
    /*  0 */ "", "", "", "", "", "", "", "", "", "", "RT", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    /* 26 */ "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};
static_assert(std::size(TValueSetKeywords<CScreens>::m_pi8RemoteTextTable) == CScreens::ENUM_N);

// Shares three texts with CSensitivityStatus but not their numbers: "Calibrated" is member 2 here
// and member 4 there. The last member has no text.
const char* const TValueSetKeywords<CSensitivitySource>::m_pi8RemoteTextTable[] = {
    "Please calibrate!", "Manually set", "Calibrated", "",
};
static_assert(std::size(TValueSetKeywords<CSensitivitySource>::m_pi8RemoteTextTable) == CSensitivitySource::ENUM_N);

// "Initial" and "Cal. Center" are inserted at 1 and 2, which moves the two texts behind them two
// places on from where CSensitivitySource has them. The exclamation mark and the full stop are
// part of the keywords.
const char* const TValueSetKeywords<CSensitivityStatus>::m_pi8RemoteTextTable[] = {
    "Please calibrate!", "Initial", "Cal. Center", "Manually set", "Calibrated",
};
static_assert(std::size(TValueSetKeywords<CSensitivityStatus>::m_pi8RemoteTextTable) == CSensitivityStatus::ENUM_N);

// Community and Aircraft come in pairs except at member 7, which has a Community text alone.
// Community therefore falls on odd members up to 7 and on even ones from 8, so the variant cannot
// be worked out from the parity of the number.
const char* const TValueSetKeywords<CSensorAccessoryCorrections>::m_pi8RemoteTextTable[] = {
    "No Accessory", "Wind Screen 90 mm", "Wind Screen 50 mm", "RV12 Community", "RV12 Aircraft", "RV24 Community",
    "RV24 Aircraft", "RV24+2ndRS9 Community", "RV36 Community", "RV36 Aircraft", "RV37 Community", "RV37 Aircraft",
};
static_assert(std::size(TValueSetKeywords<CSensorAccessoryCorrections>::m_pi8RemoteTextTable) ==
              CSensorAccessoryCorrections::ENUM_N);

// "Initial" and "Cal. Center" have the numbers 1 and 2 as in CSensitivityStatus, but member 0 is
// without a text here and member 3 is "User" and not "Manually set".
const char* const TValueSetKeywords<CSensorCalibStat>::m_pi8RemoteTextTable[] = {
    "", "Initial", "Cal. Center", "User",
};
static_assert(std::size(TValueSetKeywords<CSensorCalibStat>::m_pi8RemoteTextTable) == CSensorCalibStat::ENUM_N);

const char* const TValueSetKeywords<CSensorCapsuleXchgStatus>::m_pi8RemoteTextTable[] = {
    "NO_MIC", "SUPPORTED", "NOT_SUPPORTED",
};
static_assert(std::size(TValueSetKeywords<CSensorCapsuleXchgStatus>::m_pi8RemoteTextTable) ==
              CSensorCapsuleXchgStatus::ENUM_N);

// Members 1 and 2 differ in a single digit, so the size of the capsule must be given in full;
// "Diffuse Field" alone matches neither.
const char* const TValueSetKeywords<CSensorSoundFieldCorrections>::m_pi8RemoteTextTable[] = {
    "Free Field", "Diffuse Field 1/2 Inch", "Diffuse Field 1/4 Inch",
};
static_assert(std::size(TValueSetKeywords<CSensorSoundFieldCorrections>::m_pi8RemoteTextTable) ==
              CSensorSoundFieldCorrections::ENUM_N);

const char* const TValueSetKeywords<CSensorTedsLightCaldateVisibility>::m_pi8RemoteTextTable[] = {
    "HIDE_CAL_DATE", "SHOW_CAL_DATE",
};
static_assert(std::size(TValueSetKeywords<CSensorTedsLightCaldateVisibility>::m_pi8RemoteTextTable) ==
              CSensorTedsLightCaldateVisibility::ENUM_N);

// "off" takes member 0, so the measurements start at 1. CSiTopMenuSelect begins with the same ten
// names at 0: "L2-1" is 5 here and 4 there, and "T2" is 10 here and 9 there.
const char* const TValueSetKeywords<CSiBaseMeasurement>::m_pi8RemoteTextTable[] = {
    "off", "L1-1", "L1-2", "L1-3", "L1-4", "L2-1", "L2-2", "L2-3", "L2-4", "B2", "T2",
};
static_assert(std::size(TValueSetKeywords<CSiBaseMeasurement>::m_pi8RemoteTextTable) == CSiBaseMeasurement::ENUM_N);

const char* const TValueSetKeywords<CSiFacadeMethod>::m_pi8RemoteTextTable[] = {
    "ELEMENT_SPEAKERS", "GLOBAL_SPEAKER", "CALIBRATED_SOURCE", "NEARBY_AVERAGE", "FLUSH",
};
static_assert(std::size(TValueSetKeywords<CSiFacadeMethod>::m_pi8RemoteTextTable) == CSiFacadeMethod::ENUM_N);

const char* const TValueSetKeywords<CSiImpactSource>::m_pi8RemoteTextTable[] = {
    "TAPPING_MACHINE", "RUBBER_BALL",
};
static_assert(std::size(TValueSetKeywords<CSiImpactSource>::m_pi8RemoteTextTable) == CSiImpactSource::ENUM_N);

// Durations rise with the member number, and the seconds are written with a bare "s", unlike the
// "sec" of CGlidingTime. "30sec" is not found here.
const char* const TValueSetKeywords<CSiMeasDuration>::m_pi8RemoteTextTable[] = {
    "6s", "15s", "30s", "60s",
};
static_assert(std::size(TValueSetKeywords<CSiMeasDuration>::m_pi8RemoteTextTable) == CSiMeasDuration::ENUM_N);

const char* const TValueSetKeywords<CSiPartitionType>::m_pi8RemoteTextTable[] = {
    "AIRBORNE", "IMPACT", "FACADE",
};
static_assert(std::size(TValueSetKeywords<CSiPartitionType>::m_pi8RemoteTextTable) == CSiPartitionType::ENUM_N);

// Offers two of the texts of CRT60RemoteTSelect under other numbers: "T20" is 0 here and 2 there.
const char* const TValueSetKeywords<CSiRtMode>::m_pi8RemoteTextTable[] = {
    "T20", "T30",
};
static_assert(std::size(TValueSetKeywords<CSiRtMode>::m_pi8RemoteTextTable) == CSiRtMode::ENUM_N);

// "D" stands at 10 and again at 18, so the text always reads back as 10. "RPrime" at 13 has the
// short form "RP", which is also how "RP45DEG" at 19 begins; that keyword still needs its whole
// text. The members after "DLS_2MNT" at 22 have no remote keyword.
const char* const TValueSetKeywords<CSiTopMenuSelect>::m_pi8RemoteTextTable[] = {
    "L1-1", "L1-2", "L1-3", "L1-4", "L2-1", "L2-2", "L2-3", "L2-4", "B2", "T2", "D", "DN", "DNT", "RPrime", "LPN",
    "LPNT", "LPI_FMAX", "LPI_FMAX_VT", "D", "RP45DEG", "DLS_2M", "DLS_2MN", "DLS_2MNT", "", "", "", "", "", "", "",
    "", "",
};
static_assert(std::size(TValueSetKeywords<CSiTopMenuSelect>::m_pi8RemoteTextTable) == CSiTopMenuSelect::ENUM_N);

const char* const TValueSetKeywords<CSlmMarkerButtonMode>::m_pi8RemoteTextTable[] = {
    "Toggle", "Hold",
};
static_assert(std::size(TValueSetKeywords<CSlmMarkerButtonMode>::m_pi8RemoteTextTable) ==
              CSlmMarkerButtonMode::ENUM_N);

const char* const TValueSetKeywords<CSlmMarkerButtonSource>::m_pi8RemoteTextTable[] = {
    "Screen", "Keypad",
};
static_assert(std::size(TValueSetKeywords<CSlmMarkerButtonSource>::m_pi8RemoteTextTable) ==
              CSlmMarkerButtonSource::ENUM_N);

// "OFF" is member 1, as the empty member 0 comes before it. Code that takes "off" to be zero, as
// it is in COffOn, picks a member without a keyword here.
const char* const TValueSetKeywords<CSlmMarkerPreRecTimeUI>::m_pi8RemoteTextTable[] = {
    "", "OFF", "", "", "", "", "",
};
static_assert(std::size(TValueSetKeywords<CSlmMarkerPreRecTimeUI>::m_pi8RemoteTextTable) ==
              CSlmMarkerPreRecTimeUI::ENUM_N);

// The order is that of the first eight members of CSlmSpectrumFwtwVisualize, so a number means the
// same weighting in both lists. New texts in this list have to keep that in mind.
const char* const TValueSetKeywords<CSlmSpectrumFwtw>::m_pi8RemoteTextTable[] = {
    "AF", "AS", "CF", "CS", "ZF", "ZS", "X-1F", "X-1S",
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumFwtw>::m_pi8RemoteTextTable) == CSlmSpectrumFwtw::ENUM_N);

// The members from 8 on drop the last letter: "A" is 8 while "AF" is 0. Since the comparison needs
// both texts to end together, "A" passes over "AF" and "AS" and stops at 8, and "X-1" likewise
// passes over 6 and 7 to reach 11.
const char* const TValueSetKeywords<CSlmSpectrumFwtwVisualize>::m_pi8RemoteTextTable[] = {
    "AF", "AS", "CF", "CS", "ZF", "ZS", "X-1F", "X-1S", "A", "C", "Z", "X-1", "L",
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumFwtwVisualize>::m_pi8RemoteTextTable) ==
              CSlmSpectrumFwtwVisualize::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumHoldTime>::m_pi8RemoteTextTable[] = {
    "3sec", "5sec", "10sec",
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumHoldTime>::m_pi8RemoteTextTable) ==
              CSlmSpectrumHoldTime::ENUM_N);

const char* const TValueSetKeywords<CSlmSpectrumOctRes>::m_pi8RemoteTextTable[] = {
    "1/1", "1/3",
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumOctRes>::m_pi8RemoteTextTable) == CSlmSpectrumOctRes::ENUM_N);

// "\xA7" puts exactly one byte into the text whatever encoding the source file has. A hex escape
// takes in all hex digits that follow it; the percent sign is none, so it ends there, but a letter
// from A to F or a digit would be swallowed. The percentile members share one text, and "\xA7%"
// reads back as 8, the first of them.
const char* const TValueSetKeywords<CSlmSpectrumSignalSelect>::m_pi8RemoteTextTable[] = {
    "live", "EQ", "min", "max", "inst", "hol", "Capt", "E", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%",
    "\xA7%", "---",
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumSignalSelect>::m_pi8RemoteTextTable) ==
              CSlmSpectrumSignalSelect::ENUM_N);

// Lists "hol" three times, at 4 to 6, where CSlmSpectrumSignalSelect has "inst" and one "hol".
// From there on the numbers differ by one: "Capt" is 7 here and 6 there. "hol" reads back as 4, so
// the text does not tell the three hold members apart.
const char* const TValueSetKeywords<CSlmSpectrumSignalUi>::m_pi8RemoteTextTable[] = {
    "live", "EQ", "min", "max", "hol", "hol", "hol", "Capt", "E", "\xA7%", "\xA7%", "\xA7%", "\xA7%", "\xA7%",
    "\xA7%", "\xA7%", "---",
};
static_assert(std::size(TValueSetKeywords<CSlmSpectrumSignalUi>::m_pi8RemoteTextTable) ==
              CSlmSpectrumSignalUi::ENUM_N);

// Three groups of three, in the order A, C, Z, each with F, S and EQ1. The member number is three
// times the group plus the place in it: "CEQ1" is 3 * 1 + 2 = 5.
const char* const TValueSetKeywords<CSlmWBPercentileSourceSelection>::m_pi8RemoteTextTable[] = {
    "AF", "AS", "AEQ1", "CF", "CS", "CEQ1", "ZF", "ZS", "ZEQ1",
};
static_assert(std::size(TValueSetKeywords<CSlmWBPercentileSourceSelection>::m_pi8RemoteTextTable) ==
              CSlmWBPercentileSourceSelection::ENUM_N);

// The same eleven durations as CGlidingTime in the same order, but all in seconds: member 5 is
// "SECONDS_60" here and "1min" there. "SECONDS_1" is the beginning of several others, yet
// "SECONDS_10" finds member 2, because a keyword that ends before the text does is no match.
const char* const TValueSetKeywords<CSlmWeatherLogInterval>::m_pi8RemoteTextTable[] = {
    "SECONDS_1", "SECONDS_5", "SECONDS_10", "SECONDS_15", "SECONDS_30", "SECONDS_60", "SECONDS_300", "SECONDS_600",
    "SECONDS_900", "SECONDS_1800", "SECONDS_3600",
};
static_assert(std::size(TValueSetKeywords<CSlmWeatherLogInterval>::m_pi8RemoteTextTable) ==
              CSlmWeatherLogInterval::ENUM_N);

const char* const TValueSetKeywords<CSohClockSource>::m_pi8RemoteTextTable[] = {
    "INTERNAL", "NTP", "GPS", "PPS",
};
static_assert(std::size(TValueSetKeywords<CSohClockSource>::m_pi8RemoteTextTable) == CSohClockSource::ENUM_N);

// The capitals mark the words of a name, not a short form for commands; read as one, "TimeStamp"
// would become "TS". Members 15 to 18 have no keyword and so cannot be requested by a text.
const char* const TValueSetKeywords<CSohStreamItem>::m_pi8RemoteTextTable[] = {
    "TimeStamp", "LocalTime", "TimeZone", "BatterySOC", "RunStatus", "WeatherStations", "VDcIn", "IPhantom",
    "FreeStorage", "GpsLocation", "Temperature", "AirPressure", "PowerSource", "ClockSource", "CpuTemperature", "",
    "", "", "",
};
static_assert(std::size(TValueSetKeywords<CSohStreamItem>::m_pi8RemoteTextTable) == CSohStreamItem::ENUM_N);

// The rating improves with the member number, and the dashes at 0 stand in front of the scale.
// Insertions have to keep the order if numbers are compared.
const char* const TValueSetKeywords<CStiBarRating>::m_pi8RemoteTextTable[] = {
    "---", "Bad", "Poor", "Fair", "Good", "Excellent",
};
static_assert(std::size(TValueSetKeywords<CStiBarRating>::m_pi8RemoteTextTable) == CStiBarRating::ENUM_N);

// Runs from "U" at 1 up to "A+" at 12, with the dashes at 0. "A" is found at 11 and is not
// confused with "A+", as the plus sign is compared like any other character.
const char* const TValueSetKeywords<CStiValueRating>::m_pi8RemoteTextTable[] = {
    "---", "U", "J", "I", "H", "G", "F", "E", "D", "C", "B", "A", "A+",
};
static_assert(std::size(TValueSetKeywords<CStiValueRating>::m_pi8RemoteTextTable) == CStiValueRating::ENUM_N);

// Member n is the band at 125 Hz times 2 to the power n: member 3 is 1000 Hz and member 6 is 8000
// Hz. From 1000 Hz on the text changes to KHZ, so "1000HZ" matches nothing.
const char* const TValueSetKeywords<CStipaANoiseFSpec>::m_pi8RemoteTextTable[] = {
    "125HZ", "250HZ", "500HZ", "1KHZ", "2KHZ", "4KHZ", "8KHZ",
};
static_assert(std::size(TValueSetKeywords<CStipaANoiseFSpec>::m_pi8RemoteTextTable) == CStipaANoiseFSpec::ENUM_N);

// The highest edition comes first: the member number is 5 minus the edition, so "ED2" is member 3.
// An edition put in front would renumber all the others.
const char* const TValueSetKeywords<CStipaEdition>::m_pi8RemoteTextTable[] = {
    "ED5", "ED4", "ED3", "ED2",
};
static_assert(std::size(TValueSetKeywords<CStipaEdition>::m_pi8RemoteTextTable) == CStipaEdition::ENUM_N);

const char* const TValueSetKeywords<CStreamPackagingMode>::m_pi8RemoteTextTable[] = {
    "binary", "ascii_text",
};
static_assert(std::size(TValueSetKeywords<CStreamPackagingMode>::m_pi8RemoteTextTable) ==
              CStreamPackagingMode::ENUM_N);

// These are labels of several words and share "Stream" and "Channel"; what tells them apart is the
// middle word, and a lookup needs the whole label with its single spaces.
const char* const TValueSetKeywords<CStreamingChannelId>::m_pi8RemoteTextTable[] = {
    "Stream SPLLOG Channel", "Stream Audio Channel", "Stream Weather Channel", "Stream SOH Channel",
    "Stream SPLREP Channel",
};
static_assert(std::size(TValueSetKeywords<CStreamingChannelId>::m_pi8RemoteTextTable) == CStreamingChannelId::ENUM_N);

// "Begin of Stream" at 2, "Data" at 3 and "End of Stream" at 4 follow the course of a stream,
// while 0 and 1 lie outside it.
const char* const TValueSetKeywords<CStreamingContentId>::m_pi8RemoteTextTable[] = {
    "Unused", "Error", "Begin of Stream", "Data", "End of Stream",
};
static_assert(std::size(TValueSetKeywords<CStreamingContentId>::m_pi8RemoteTextTable) == CStreamingContentId::ENUM_N);

const char* const TValueSetKeywords<CStreamingSocketId>::m_pi8RemoteTextTable[] = {
    "Streaming Socket A", "Streaming Socket B", "Streaming Socket C", "Streaming Socket D",
};
static_assert(std::size(TValueSetKeywords<CStreamingSocketId>::m_pi8RemoteTextTable) == CStreamingSocketId::ENUM_N);

// Under SHORT_OR_LONG, "REPE" and "REPEATED" both fail at member 2, whose keyword goes on after
// them, and match member 3. "REPEATED_NOSYNC" has no lower-case letters, so it has to be given
// whole.
const char* const TValueSetKeywords<CTimerMode>::m_pi8RemoteTextTable[] = {
    "CONTinuous", "SINGle", "REPEATED_NOSYNC", "REPEated",
};
static_assert(std::size(TValueSetKeywords<CTimerMode>::m_pi8RemoteTextTable) == CTimerMode::ENUM_N);

// One character has to serve several states: "-" stands at 0 and 2, "?" at 1 and 10, "E" at 3 and
// 9, "L" at 7 and 12. They read back as 0, 1, 3 and 7, so this list is good for showing a state
// but not for restoring it.
const char* const TValueSetKeywords<CToplineStatus>::m_pi8RemoteTextTable[] = {
    "-", "?", "-", "E", "D", "<", ">", "L", "C", "E", "?", "", "L", "", "",
};
static_assert(std::size(TValueSetKeywords<CToplineStatus>::m_pi8RemoteTextTable) == CToplineStatus::ENUM_N);

// Continues the two octave lists with finer steps. "1/1" is the beginning of "1/12", but the text
// "1/12" does not stop at member 0: the keyword there ends while the text still has its 2.
const char* const TValueSetKeywords<CTwelfthSpectrumOctRes>::m_pi8RemoteTextTable[] = {
    "1/1", "1/3", "1/6", "1/12",
};
static_assert(std::size(TValueSetKeywords<CTwelfthSpectrumOctRes>::m_pi8RemoteTextTable) ==
              CTwelfthSpectrumOctRes::ENUM_N);

// SI prefixes in steps of a thousand around member 4, whose factor is 1 and which therefore has no
// letter. The power of ten is 3 * (member - 4): "u" at 2 gives -6 and "G" at 7 gives 9. In output
// the letter case carries meaning, "m" for milli and "M" for mega, but the remote lookup ignores
// case and stops at 3 for both.
const char* const TValueSetKeywords<CUnitScale>::m_pi8RemoteTextTable[] = {
    "p", "n", "u", "m", "", "k", "M", "G", "T",
};
static_assert(std::size(TValueSetKeywords<CUnitScale>::m_pi8RemoteTextTable) == CUnitScale::ENUM_N);

const char* const TValueSetKeywords<CWeatherSensorConnectionStatus>::m_pi8RemoteTextTable[] = {
    "NONE", "CONNECTED", "FAILURE",
};
static_assert(std::size(TValueSetKeywords<CWeatherSensorConnectionStatus>::m_pi8RemoteTextTable) ==
              CWeatherSensorConnectionStatus::ENUM_N);

const char* const TValueSetKeywords<CWeatherSensorInterface>::m_pi8RemoteTextTable[] = {
    "USB", "SDI-12",
};
static_assert(std::size(TValueSetKeywords<CWeatherSensorInterface>::m_pi8RemoteTextTable) ==
              CWeatherSensorInterface::ENUM_N);

const char* const TValueSetKeywords<CWeatherSensorManufacturer>::m_pi8RemoteTextTable[] = {
    "VAISALA", "LCJ CAPTEURS",
};
static_assert(std::size(TValueSetKeywords<CWeatherSensorManufacturer>::m_pi8RemoteTextTable) ==
              CWeatherSensorManufacturer::ENUM_N);

// Minimum, average and maximum take 0 to 2 for speed and 3 to 5 for direction. From member 6 on
// the keywords have short forms: "TEMP", "HUM", "PRES", "RINT", "HINT" and "RSC".
const char* const TValueSetKeywords<CWeatherSensorSignal>::m_pi8RemoteTextTable[] = {
    "SPEED_MIN", "SPEED_AVG", "SPEED_MAX", "DIR_MIN", "DIR_AVG", "DIR_MAX", "TEMPerature", "HUMidity", "PRESsure",
    "RINTensity", "HINTensity", "RSCore",
};
static_assert(std::size(TValueSetKeywords<CWeatherSensorSignal>::m_pi8RemoteTextTable) ==
              CWeatherSensorSignal::ENUM_N);

// "UNKNOWN" at 0 moves the two names known from CWeatherSensorManufacturer one place on. The
// longer texts at 3 and 4 repeat the one at 2 and add to it; a full comparison keeps the three
// apart.
const char* const TValueSetKeywords<CWeatherSensorType>::m_pi8RemoteTextTable[] = {
    "UNKNOWN", "VAISALA", "LCJ CAPTEURS", "LCJ CAPTEURS DLG", "LCJ CAPTEURS DLG RAIN",
};
static_assert(std::size(TValueSetKeywords<CWeatherSensorType>::m_pi8RemoteTextTable) == CWeatherSensorType::ENUM_N);

// "RUNNING" at member 1 is the one message with a keyword; the others give an empty text.
const char* const TValueSetKeywords<CWorkingMessage>::m_pi8RemoteTextTable[] = {
    "", "RUNNING", "", "", "",
};
static_assert(std::size(TValueSetKeywords<CWorkingMessage>::m_pi8RemoteTextTable) == CWorkingMessage::ENUM_N);

// As with CNumOfSpeakerPositions, the text is one higher than the member: "1" is member 0 and "3"
// is member 2.
const char* const TValueSetKeywords<CXtChartScale>::m_pi8RemoteTextTable[] = {
    "1", "2", "3",
};
static_assert(std::size(TValueSetKeywords<CXtChartScale>::m_pi8RemoteTextTable) == CXtChartScale::ENUM_N);

}  // namespace Qor_Engine
