/*
 * Defines the constant lookup tables behind a family of enum classes for run-state events, file
 * errors, measurement splitting, recording and data streaming. In each class m_u32IdTable turns an
 * enumerator into its id and m_eEnumTable turns an id back into the enumerator, so the two must
 * stay inverse. The remaining tables are indexed by enumerator, like the first. CDataStreamSignal
 * spreads one signal over several parallel tables, and position i must describe the same signal in
 * each of them. The arrays are plain, so a caller has to keep its index below ENUM_N or ID_N.
 */
#include "ValueSets/RunRecordingStreaming.h"

namespace Qor_Engine
{
// COnCoreRunstatEvent
const COnCoreRunstatEvent OnCoreRunstatEvent;
// The initialisers are constants, so the table is filled before constructors of global objects run
// and may be read from them. Position i holds i in this class, so index and id are the same number
// here. That is no general rule: CMeasSplitInterval further down has ids that differ from the
// index.
const uint32_t COnCoreRunstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
// Indexed by id, not by enumerator. The events come in pairs, an even id for the start and the
// next odd id for the matching stop: 0 and 1 for the measurement, 2 and 3 for pause, 4 and 5 for
// freeze. Id 3 therefore gives PAUSE_STOP.
const COnCoreRunstatEvent::Enum COnCoreRunstatEvent::m_eEnumTable[ID_N] = {
    MEAS_START, MEAS_STOP, PAUSE_START, PAUSE_STOP, FREEZE_START, FREEZE_STOP
};
// Each slot is a string literal, so a lookup with a valid enumerator yields a usable pointer and
// not null. If a literal were dropped, the array would still compile and its last slot would
// become a null pointer.
const char* const COnCoreRunstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", ""
};

// COnDspRunstatEvent
const COnDspRunstatEvent OnDspRunstatEvent;
// Seventeen entries, 0 to 16, match the seventeen enumerators in the table below. A list longer
// than ENUM_N stops the build, but a shorter one is padded with 0, which would give the last
// events the id of the first.
const uint32_t COnDspRunstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16
};
// The settling events count down while the id counts up: for ids 0 to 8 the number in the name is
// 9 minus the id, so id 0 is SETTLING_9, id 3 is SETTLING_6 and id 8 is SETTLING_1. MEAS_STARTED
// follows directly at id 9. The two RT60 causes appear twice, as _STOP at ids 12 and 13 and as
// _ABORT at 14 and 15, so adding 2 to a _STOP id gives the _ABORT event of the same cause.
const COnDspRunstatEvent::Enum COnDspRunstatEvent::m_eEnumTable[ID_N] = {
    SETTLING_9, SETTLING_8, SETTLING_7, SETTLING_6, SETTLING_5, SETTLING_4, SETTLING_3, SETTLING_2, SETTLING_1,
    MEAS_STARTED, MEAS_STOPPED, DSP_ERROR_ABORT, RT60_CYCLE_MEMORY_FULL_STOP, RT60_DECAY_OVERLOAD_STOP,
    RT60_CYCLE_MEMORY_FULL_ABORT, RT60_DECAY_OVERLOAD_ABORT, PAUSE_RESUMED
};
// Needs one literal for each of the seventeen events, in enumerator order.
const char* const COnDspRunstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""
};

// COnFileRunstatEvent
const COnFileRunstatEvent OnFileRunstatEvent;
// With two entries the mapping is its own inverse, so mixing up index and id would go unnoticed
// here and only show in a class where they differ.
const uint32_t COnFileRunstatEvent::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The number in the name is the id: id 1 gives EVENT_1.
const COnFileRunstatEvent::Enum COnFileRunstatEvent::m_eEnumTable[ID_N] = {
    EVENT_0, EVENT_1
};
const char* const COnFileRunstatEvent::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CFileError
const CFileError FileError;
// NONE has id 0, so an id field that was cleared to zero reads as "no error".
const uint32_t CFileError::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// The order follows the life of a file: the two open errors at ids 1 and 2, then writing at 3 and
// closing at 4. The text and popup tables below rely on the same order.
const CFileError::Enum CFileError::m_eEnumTable[ID_N] = {
    NONE, OPEN_PERMISSION_ERROR, OPEN_PATH_ERROR, WRITE_ERROR, CLOSE_ERROR
};
// Separate from the journal texts below; a new error needs an entry in both tables.
const char* const CFileError::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};
// Gives each of the five outcomes wording of its own, including index 0, where NONE reads
// "success". The journal can therefore tell a failed close from a failed write, which the popup
// tables below do not.
const char* const CFileError::m_pi8JournalTextTable[ENUM_N] = {
    "success", "file open permission error", "file open path error", "file write error", "file close error"
};
// WRITE_ERROR at index 3 and CLOSE_ERROR at index 4 both map to WRITE_ERROR_RUNNING, so a failed
// close is shown as a write error. The mapping cannot be reversed: a popup value does not tell
// which of the two occurred. Index 0 holds CPopupWindow::TEST, an ordinary window value and not a
// "no popup" marker, so a caller has to rule out NONE before it uses the entry.
const CPopupWindow::Enum CFileError::m_eErrMsgRunningTable[ENUM_N] = {
    CPopupWindow::TEST, CPopupWindow::OPEN_PERMISSION_ERROR_RUNNING, CPopupWindow::OPEN_PATH_ERROR_RUNNING,
    CPopupWindow::WRITE_ERROR_RUNNING, CPopupWindow::WRITE_ERROR_RUNNING
};
// Mirrors the running table slot by slot with the _SAVING windows, including the shared entry for
// write and close errors. Error 2, OPEN_PATH_ERROR, gives OPEN_PATH_ERROR_SAVING here and
// OPEN_PATH_ERROR_RUNNING above. A new file error needs a slot in both tables; with one missing,
// the last slot would silently hold the enum's zero value.
const CPopupWindow::Enum CFileError::m_eErrMsgSavingTable[ENUM_N] = {
    CPopupWindow::TEST, CPopupWindow::OPEN_PERMISSION_ERROR_SAVING, CPopupWindow::OPEN_PATH_ERROR_SAVING,
    CPopupWindow::WRITE_ERROR_SAVING, CPopupWindow::WRITE_ERROR_SAVING
};

// CSlmResultReportStatus
const CSlmResultReportStatus SlmResultReportStatus;
// Index and id agree for the five states.
const uint32_t CSlmResultReportStatus::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// The names carry only the number, which equals the id: id 4 gives STATUS_4. Five entries fill ids
// 0 to 4, so an id of 5 would already read past the end.
const CSlmResultReportStatus::Enum CSlmResultReportStatus::m_eEnumTable[ID_N] = {
    STATUS_0, STATUS_1, STATUS_2, STATUS_3, STATUS_4
};
const char* const CSlmResultReportStatus::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", ""
};

// CMeasIdxFcn
const CMeasIdxFcn MeasIdxFcn;
// Both directions are identities for this pair of functions.
const uint32_t CMeasIdxFcn::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Id 0 gives FCN_0 and id 1 gives FCN_1; swapping the two would break the round trip through the
// table above.
const CMeasIdxFcn::Enum CMeasIdxFcn::m_eEnumTable[ID_N] = {
    FCN_0, FCN_1
};
const char* const CMeasIdxFcn::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CMeasSeriesLastPositionAction
const CMeasSeriesLastPositionAction MeasSeriesLastPositionAction;
// KEEP has id 0 and DISCARD id 1, the same as their positions.
const uint32_t CMeasSeriesLastPositionAction::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Order matters more than usual here: an id of zero means KEEP, so a cleared setting retains the
// last position. Swapping the entries would turn ids that meant KEEP into DISCARD.
const CMeasSeriesLastPositionAction::Enum CMeasSeriesLastPositionAction::m_eEnumTable[ID_N] = {
    KEEP, DISCARD
};
const char* const CMeasSeriesLastPositionAction::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CMeasSplitInterval
const CMeasSplitInterval MeasSplitInterval;
// Here the id differs from the index. The enumerators run from the longest interval to the
// shortest (daily, hourly, 30, 20, 15, 10, 5 minutes), as m_u32SecondsTable shows, while the ids
// number the 15, 10 and 5 minute intervals before the 30 and 20 minute ones. EVERY_30_MIN at index
// 2 therefore has id 5, and EVERY_15_MIN at index 4 has id 2. Casting between enumerator and id
// would pick the wrong interval without any error.
const uint32_t CMeasSplitInterval::m_u32IdTable[ENUM_N] = {
    0, 1, 5, 6, 2, 3, 4
};
// The inverse of the table above, ordered by id. Round trip for EVERY_20_MIN: index 3 holds id 6,
// and entry 6 here is EVERY_20_MIN again. EVERY_5_MIN goes from index 6 to id 4 and back the same
// way. Only DAILY and HOURLY have equal index and id, so a change to one table calls for the
// matching change in the other.
const CMeasSplitInterval::Enum CMeasSplitInterval::m_eEnumTable[ID_N] = {
    DAILY, HOURLY, EVERY_15_MIN, EVERY_10_MIN, EVERY_5_MIN, EVERY_30_MIN, EVERY_20_MIN
};
// Ordered by enumerator, so slot 2 belongs to EVERY_30_MIN and not to id 2, which is EVERY_15_MIN.
const char* const CMeasSplitInterval::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", ""
};
// Splits the intervals into two groups: DAILY at index 0 contributes no bit, the six shorter
// intervals contribute the same single bit 0x4000. Since those six entries are equal, this mask
// can tell "daily" from "not daily" but not one short interval from another.
const uint32_t CMeasSplitInterval::m_u32DisableMaskATable[ENUM_N] = {
    0, 0x4000, 0x4000, 0x4000, 0x4000, 0x4000, 0x4000
};
// Works as a pair with the disable table that follows. The six intervals shorter than a day name
// the bit 0x1000 here, and DAILY names none.
const uint32_t CMeasSplitInterval::m_eGlobalStateSetAEnableTable[ENUM_N] = {
    0, 0x1000, 0x1000, 0x1000, 0x1000, 0x1000, 0x1000
};
// The complement of the enable table: for each interval exactly one of the two holds 0x1000 and
// the other 0. DAILY has enable 0 and disable 0x1000, HOURLY has enable 0x1000 and disable 0. An
// interval with the bit in both tables would ask for opposite things, and one with it in neither
// would leave the state as the previous interval set it, so a new interval needs exactly one of
// them.
const uint32_t CMeasSplitInterval::m_eGlobalStateSetADisableTable[ENUM_N] = {
    0x1000, 0, 0, 0, 0, 0, 0
};
// Lengths in seconds by enumerator: 24 x 3600 = 86400 for DAILY, 3600 for HOURLY, then 30, 20, 15,
// 10 and 5 minutes times 60. Look up with the enumerator and not the id: EVERY_15_MIN is index 4
// and gives 900, while its id 2 used as an index would give 1800. Each length divides a day
// without remainder, for example 86400 / 1200 = 72 intervals of 20 minutes.
const uint32_t CMeasSplitInterval::m_u32SecondsTable[ENUM_N] = {
    86400, 3600, 1800, 1200, 900, 600, 300
};

// CMeasSplitType
const CMeasSplitType MeasSplitType;
// Index equals id for both types.
const uint32_t CMeasSplitType::m_u32IdTable[ENUM_N] = {
    0, 1
};
// TYPE_0 and TYPE_1 carry their id in the name; this class is separate from CMeasSplitInterval,
// which holds the interval lengths.
const CMeasSplitType::Enum CMeasSplitType::m_eEnumTable[ID_N] = {
    TYPE_0, TYPE_1
};
const char* const CMeasSplitType::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CSlmSchedulerMode
const CSlmSchedulerMode SlmSchedulerMode;
// OFF has id 0, so a cleared id means that no schedule is active.
const uint32_t CSlmSchedulerMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
// This DAILY belongs to CSlmSchedulerMode and has id 1, while the DAILY of CMeasSplitInterval has
// id 0. Ids are meaningful only together with their class.
const CSlmSchedulerMode::Enum CSlmSchedulerMode::m_eEnumTable[ID_N] = {
    OFF, DAILY
};
const char* const CSlmSchedulerMode::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CResultErrorState
const CResultErrorState ResultErrorState;
// Three states with ids 0 to 2, equal to their positions.
const uint32_t CResultErrorState::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// Zero is UNDEFINED and not OK, so a result that was cleared and not yet judged cannot pass for a
// good one. Code that asks for success has to compare with OK; testing for "not FAULT" would let
// UNDEFINED through.
const CResultErrorState::Enum CResultErrorState::m_eEnumTable[ID_N] = {
    UNDEFINED, OK, FAULT
};
// Indexes 1 and 2 give "OK" and "Fault".
const char* const CResultErrorState::m_pi8ReportTextTable[ENUM_N] = {
    "", "OK", "Fault"
};

// CXtChartScale
const CXtChartScale XtChartScale;
// The ids start at 0 although the zoom names start at 1.
const uint32_t CXtChartScale::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// The number in the name is the id plus one: id 0 is ZOOM_1 and id 2 is ZOOM_3. Passing the zoom
// number as an id would select the next step, and zoom 3 would read past the end.
const CXtChartScale::Enum CXtChartScale::m_eEnumTable[ID_N] = {
    ZOOM_1, ZOOM_2, ZOOM_3
};
const char* const CXtChartScale::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CAsyncScanResult
const CAsyncScanResult AsyncScanResult;
// SUCCESSFUL has id 0, so a cleared id cannot be told from a finished, successful scan; whether a
// scan has ended at all has to be known from elsewhere.
const uint32_t CAsyncScanResult::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// CANCELED has an id of its own, so a scan that was stopped does not count as FAILURE. A check for
// FAILURE alone misses it.
const CAsyncScanResult::Enum CAsyncScanResult::m_eEnumTable[ID_N] = {
    SUCCESSFUL, FAILURE, CANCELED
};
// Lower-case phrases that already contain the word "scan", so a caller that adds the word again
// would double it.
const char* const CAsyncScanResult::m_pi8ReportTextTable[ENUM_N] = {
    "scan successful", "scan failure", "scan canceled"
};

// CRecordingWaveType
const CRecordingWaveType RecordingWaveType;
// The main converter has id 0 and the voice microphone id 1.
const uint32_t CRecordingWaveType::m_u32IdTable[ENUM_N] = {
    0, 1
};
// Tells the two sources of a wave recording apart; a cleared id reads as MAIN_ADC.
const CRecordingWaveType::Enum CRecordingWaveType::m_eEnumTable[ID_N] = {
    MAIN_ADC, VOICE_MIC
};
// The prefix "Wave Type" is part of each text, so it can be printed without a label.
const char* const CRecordingWaveType::m_pi8ReportTextTable[ENUM_N] = {
    "Wave Type Main ADC", "Wave Type Voice Mic"
};

// CVoicenotePlaynextReqCmd
const CVoicenotePlaynextReqCmd VoicenotePlaynextReqCmd;
// The three commands are numbered in the order in which one playback uses them.
const uint32_t CVoicenotePlaynextReqCmd::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// One STARTBLOCK opens the sequence, NEXTBLOCK continues it and STOPBLOCK ends it. A zero id is
// STARTBLOCK, so this class has no neutral value for "no command".
const CVoicenotePlaynextReqCmd::Enum CVoicenotePlaynextReqCmd::m_eEnumTable[ID_N] = {
    STARTBLOCK, NEXTBLOCK, STOPBLOCK
};
// Mixed-case spelling without spaces, unlike the enumerators, so a text comparison has to use
// exactly this form.
const char* const CVoicenotePlaynextReqCmd::m_pi8ReportTextTable[ENUM_N] = {
    "StartBlock", "NextBlock", "StopBlock"
};

// CStreamingContentId
const CStreamingContentId StreamingContentId;
// Ids 2, 3 and 4 belong to a running stream; 0 and 1 lie outside that sequence.
const uint32_t CStreamingContentId::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
// BEGIN_OF_STREAM, DATA and END_OF_STREAM have rising ids 2, 3 and 4 in the order in which a
// stream delivers them. Zero is UNUSED, so a cleared block is not mistaken for data, and ERROR at
// 1 is distinct from a regular end.
const CStreamingContentId::Enum CStreamingContentId::m_eEnumTable[ID_N] = {
    UNUSED, ERROR, BEGIN_OF_STREAM, DATA, END_OF_STREAM
};
// Position 2 reads "Begin of Stream", matching id 2.
const char* const CStreamingContentId::m_pi8ReportTextTable[ENUM_N] = {
    "Unused", "Error", "Begin of Stream", "Data", "End of Stream"
};

// CStreamPackagingMode
const CStreamPackagingMode StreamPackagingMode;
// Index equals id for both packaging modes.
const uint32_t CStreamPackagingMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
// BINARY is id 0 and thus what a cleared id selects; ASCII_TEXT has to be asked for with 1.
const CStreamPackagingMode::Enum CStreamPackagingMode::m_eEnumTable[ID_N] = {
    BINARY, ASCII_TEXT
};
// Lower-case names, with an underscore in "ascii_text" where other tables in this group use
// spaces.
const char* const CStreamPackagingMode::m_pi8ReportTextTable[ENUM_N] = {
    "binary", "ascii_text"
};

// CStreamMode
const CStreamMode StreamMode;
// Two modes, each with its position as id.
const uint32_t CStreamMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The digit in the name is the id, so MODE_1 is id 1.
const CStreamMode::Enum CStreamMode::m_eEnumTable[ID_N] = {
    MODE_0, MODE_1
};
const char* const CStreamMode::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CNetworkConfigMode
const CNetworkConfigMode NetworkConfigMode;
// DHCP has id 0 and STATIC id 1.
const uint32_t CNetworkConfigMode::m_u32IdTable[ENUM_N] = {
    0, 1
};
// A cleared id means DHCP, so static addressing takes effect only when it is set on purpose.
const CNetworkConfigMode::Enum CNetworkConfigMode::m_eEnumTable[ID_N] = {
    DHCP, STATIC
};
const char* const CNetworkConfigMode::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CQorConnectStatusEnum
const CQorConnectStatusEnum QorConnectStatusEnum;
// Three states, numbered by position.
const uint32_t CQorConnectStatusEnum::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
// THROTTLED at id 2 is a state of its own beside CONNECTED, so a comparison with CONNECTED is
// false for it. Code that must treat both alike has to name both.
const CQorConnectStatusEnum::Enum CQorConnectStatusEnum::m_eEnumTable[ID_N] = {
    DISCONNECTED, CONNECTED, THROTTLED
};
const char* const CQorConnectStatusEnum::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CLumexLiveDataError
const CLumexLiveDataError LumexLiveDataError;
// SUCCESS is id 0, in the usual manner of error codes, so any non-zero id is a failure.
const uint32_t CLumexLiveDataError::m_u32IdTable[ENUM_N] = {
    0, 1
};
// The single failure has id 1. A further error belongs after it, so that the two present ids keep
// their meaning.
const CLumexLiveDataError::Enum CLumexLiveDataError::m_eEnumTable[ID_N] = {
    SUCCESS, NOTINSOUNDLEVELMETER
};
// The texts are single words without spaces, "Success" and "NotInSoundLevelMeter".
const char* const CLumexLiveDataError::m_pi8ReportTextTable[ENUM_N] = {
    "Success", "NotInSoundLevelMeter"
};

// CDataStreamSignalType
const CDataStreamSignalType DataStreamSignalType;
// Eleven types with ids 0 to 10. CDataStreamSignal::m_eSignalTypeTable stores these enumerators as
// one of its columns, so a type added here has an effect only once signals are assigned to it
// there.
const uint32_t CDataStreamSignalType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
};
// The _BIN types stand for single bands and the plain ones for whole spectra; the _INDIVIDUAL
// types separate the parts of a noise locator result. Octave and third-octave signals share
// SPECTRUM and SPECTRUM_BIN, so the type alone does not give the number of bands:
// m_eSpectrumOctResTable has to be read as well.
const CDataStreamSignalType::Enum CDataStreamSignalType::m_eEnumTable[ID_N] = {
    NONE, WIDEBAND, SPECTRUM, SPECTRUM_BIN, WIDEBAND_GEQ, WIDEBAND_PERZ, NOISE_LOCATOR_BROADBAND,
    NOISE_LOCATOR_OCT, NOISE_LOCATOR_OCT_BIN, NOISE_LOCATOR_BROADBAND_INDIVIDUAL,
    NOISE_LOCATOR_OCT_BIN_INDIVIDUAL
};
// The texts are the enumerators in lower case, index by index: 3 gives "spectrum_bin" for
// SPECTRUM_BIN. Keep the spelling in step with the enumerator when a type is added.
const char* const CDataStreamSignalType::m_pi8ReportTextTable[ENUM_N] = {
    "none", "wideband", "spectrum", "spectrum_bin", "wideband_geq", "wideband_perz", "noise_locator_broadband",
    "noise_locator_oct", "noise_locator_oct_bin", "noise_locator_broadband_individual",
    "noise_locator_oct_bin_individual"
};

// CDataStreamSignal
const CDataStreamSignal DataStreamSignal;
// 333 signals with ids 0 to 332, each equal to its position. A signal appended at the end leaves
// the present ids alone; one inserted in the middle shifts the positions of those behind it, and
// their ids would then have to be written out to keep the old numbers. Because the row breaks
// follow the line width and not the signal groups, count with the index comments in the level type
// table further down.
const uint32_t CDataStreamSignal::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55,
    56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82,
    83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107,
    108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128,
    129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149,
    150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170,
    171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212,
    213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233,
    234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254,
    255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275,
    276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296,
    297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317,
    318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 332
};
// The order is regular, so a position can be worked out. Wideband levels start at 1 in blocks of
// ten for A, C and Z: LCEQ is 1 + 10 + 6 = 17. The octave, third-octave and two _BAND families
// start at 31, fifteen signals each: OCT3_BAND_ZFMAX is 31 + 45 + 10 + 2 = 88. Percentile spectra
// start at 113, twelve per percentile with octaves before third octaves: OCT3_CSN4 is 113 + 36 + 6
// + 3 = 158. The matching _BAND signal lies 84 further on, at 242. The descriptive tables depend
// on this order.
const CDataStreamSignal::Enum CDataStreamSignal::m_eEnumTable[ID_N] = {
    NONE, LASMAX, LASMIN, LAFMAX, LAFMIN, LAIMAX, LAIMIN, LAEQ, LAIEQ, LAE, LAPKMAX, LCSMAX, LCSMIN, LCFMAX,
    LCFMIN, LCIMAX, LCIMIN, LCEQ, LCIEQ, LCE, LCPKMAX, LZSMAX, LZSMIN, LZFMAX, LZFMIN, LZIMAX, LZIMIN, LZEQ,
    LZIEQ, LZE, LZPKMAX, OCT_AEQ, OCT_AFMIN, OCT_AFMAX, OCT_ASMIN, OCT_ASMAX, OCT_CEQ, OCT_CFMIN, OCT_CFMAX,
    OCT_CSMIN, OCT_CSMAX, OCT_ZEQ, OCT_ZFMIN, OCT_ZFMAX, OCT_ZSMIN, OCT_ZSMAX, OCT3_AEQ, OCT3_AFMIN,
    OCT3_AFMAX, OCT3_ASMIN, OCT3_ASMAX, OCT3_CEQ, OCT3_CFMIN, OCT3_CFMAX, OCT3_CSMIN, OCT3_CSMAX, OCT3_ZEQ,
    OCT3_ZFMIN, OCT3_ZFMAX, OCT3_ZSMIN, OCT3_ZSMAX, OCT_BAND_AEQ, OCT_BAND_AFMIN, OCT_BAND_AFMAX,
    OCT_BAND_ASMIN, OCT_BAND_ASMAX, OCT_BAND_CEQ, OCT_BAND_CFMIN, OCT_BAND_CFMAX, OCT_BAND_CSMIN,
    OCT_BAND_CSMAX, OCT_BAND_ZEQ, OCT_BAND_ZFMIN, OCT_BAND_ZFMAX, OCT_BAND_ZSMIN, OCT_BAND_ZSMAX,
    OCT3_BAND_AEQ, OCT3_BAND_AFMIN, OCT3_BAND_AFMAX, OCT3_BAND_ASMIN, OCT3_BAND_ASMAX, OCT3_BAND_CEQ,
    OCT3_BAND_CFMIN, OCT3_BAND_CFMAX, OCT3_BAND_CSMIN, OCT3_BAND_CSMAX, OCT3_BAND_ZEQ, OCT3_BAND_ZFMIN,
    OCT3_BAND_ZFMAX, OCT3_BAND_ZSMIN, OCT3_BAND_ZSMAX, LAEQ_G1, LAEQ_G2, LAEQ_G3, LAEQ_G4, LCEQ_G1, LCEQ_G2,
    LCEQ_G3, LCEQ_G4, LAFT3, LAFT5, OCT_AE, OCT_CE, OCT_ZE, OCT3_AE, OCT3_CE, OCT3_ZE, OCT_BAND_AE,
    OCT_BAND_CE, OCT_BAND_ZE, OCT3_BAND_AE, OCT3_BAND_CE, OCT3_BAND_ZE, OCT_AFN1, OCT_ASN1, OCT_CFN1, OCT_CSN1,
    OCT_ZFN1, OCT_ZSN1, OCT3_AFN1, OCT3_ASN1, OCT3_CFN1, OCT3_CSN1, OCT3_ZFN1, OCT3_ZSN1, OCT_AFN2, OCT_ASN2,
    OCT_CFN2, OCT_CSN2, OCT_ZFN2, OCT_ZSN2, OCT3_AFN2, OCT3_ASN2, OCT3_CFN2, OCT3_CSN2, OCT3_ZFN2, OCT3_ZSN2,
    OCT_AFN3, OCT_ASN3, OCT_CFN3, OCT_CSN3, OCT_ZFN3, OCT_ZSN3, OCT3_AFN3, OCT3_ASN3, OCT3_CFN3, OCT3_CSN3,
    OCT3_ZFN3, OCT3_ZSN3, OCT_AFN4, OCT_ASN4, OCT_CFN4, OCT_CSN4, OCT_ZFN4, OCT_ZSN4, OCT3_AFN4, OCT3_ASN4,
    OCT3_CFN4, OCT3_CSN4, OCT3_ZFN4, OCT3_ZSN4, OCT_AFN5, OCT_ASN5, OCT_CFN5, OCT_CSN5, OCT_ZFN5, OCT_ZSN5,
    OCT3_AFN5, OCT3_ASN5, OCT3_CFN5, OCT3_CSN5, OCT3_ZFN5, OCT3_ZSN5, OCT_AFN6, OCT_ASN6, OCT_CFN6, OCT_CSN6,
    OCT_ZFN6, OCT_ZSN6, OCT3_AFN6, OCT3_ASN6, OCT3_CFN6, OCT3_CSN6, OCT3_ZFN6, OCT3_ZSN6, OCT_AFN7, OCT_ASN7,
    OCT_CFN7, OCT_CSN7, OCT_ZFN7, OCT_ZSN7, OCT3_AFN7, OCT3_ASN7, OCT3_CFN7, OCT3_CSN7, OCT3_ZFN7, OCT3_ZSN7,
    OCT_BAND_AFN1, OCT_BAND_ASN1, OCT_BAND_CFN1, OCT_BAND_CSN1, OCT_BAND_ZFN1, OCT_BAND_ZSN1, OCT3_BAND_AFN1,
    OCT3_BAND_ASN1, OCT3_BAND_CFN1, OCT3_BAND_CSN1, OCT3_BAND_ZFN1, OCT3_BAND_ZSN1, OCT_BAND_AFN2,
    OCT_BAND_ASN2, OCT_BAND_CFN2, OCT_BAND_CSN2, OCT_BAND_ZFN2, OCT_BAND_ZSN2, OCT3_BAND_AFN2, OCT3_BAND_ASN2,
    OCT3_BAND_CFN2, OCT3_BAND_CSN2, OCT3_BAND_ZFN2, OCT3_BAND_ZSN2, OCT_BAND_AFN3, OCT_BAND_ASN3,
    OCT_BAND_CFN3, OCT_BAND_CSN3, OCT_BAND_ZFN3, OCT_BAND_ZSN3, OCT3_BAND_AFN3, OCT3_BAND_ASN3, OCT3_BAND_CFN3,
    OCT3_BAND_CSN3, OCT3_BAND_ZFN3, OCT3_BAND_ZSN3, OCT_BAND_AFN4, OCT_BAND_ASN4, OCT_BAND_CFN4, OCT_BAND_CSN4,
    OCT_BAND_ZFN4, OCT_BAND_ZSN4, OCT3_BAND_AFN4, OCT3_BAND_ASN4, OCT3_BAND_CFN4, OCT3_BAND_CSN4,
    OCT3_BAND_ZFN4, OCT3_BAND_ZSN4, OCT_BAND_AFN5, OCT_BAND_ASN5, OCT_BAND_CFN5, OCT_BAND_CSN5, OCT_BAND_ZFN5,
    OCT_BAND_ZSN5, OCT3_BAND_AFN5, OCT3_BAND_ASN5, OCT3_BAND_CFN5, OCT3_BAND_CSN5, OCT3_BAND_ZFN5,
    OCT3_BAND_ZSN5, OCT_BAND_AFN6, OCT_BAND_ASN6, OCT_BAND_CFN6, OCT_BAND_CSN6, OCT_BAND_ZFN6, OCT_BAND_ZSN6,
    OCT3_BAND_AFN6, OCT3_BAND_ASN6, OCT3_BAND_CFN6, OCT3_BAND_CSN6, OCT3_BAND_ZFN6, OCT3_BAND_ZSN6,
    OCT_BAND_AFN7, OCT_BAND_ASN7, OCT_BAND_CFN7, OCT_BAND_CSN7, OCT_BAND_ZFN7, OCT_BAND_ZSN7, OCT3_BAND_AFN7,
    OCT3_BAND_ASN7, OCT3_BAND_CFN7, OCT3_BAND_CSN7, OCT3_BAND_ZFN7, OCT3_BAND_ZSN7, LN1, LN2, LN3, LN4, LN5,
    LN6, LN7, LAFT3EQ, LAFT5EQ, LCEQ_MINUS_LAEQ, LAFINST, LCFINST, LZFINST, LCEQ_G1_MINUS_LAEQ_G1,
    LCEQ_G2_MINUS_LAEQ_G2, LCEQ_G3_MINUS_LAEQ_G3, LCEQ_G4_MINUS_LAEQ_G4, NL, OCT_NL, OCT_BAND_NL, NL_LP, NL_LI,
    NL_AZ, NL_EL, OCT_BAND_NL_LP, OCT_BAND_NL_LI, OCT_BAND_NL_AZ, OCT_BAND_NL_EL, OCT_AFINST, OCT_CFINST,
    OCT_ZFINST, OCT_ASINST, OCT_CSINST, OCT_ZSINST, OCT3_AFINST, OCT3_CFINST, OCT3_ZFINST, OCT3_ASINST,
    OCT3_CSINST, OCT3_ZSINST, OCT_BAND_AFINST, OCT_BAND_CFINST, OCT_BAND_ZFINST, OCT_BAND_ASINST,
    OCT_BAND_CSINST, OCT_BAND_ZSINST, OCT3_BAND_AFINST, OCT3_BAND_CFINST, OCT3_BAND_ZFINST, OCT3_BAND_ASINST,
    OCT3_BAND_CSINST, OCT3_BAND_ZSINST
};
// Mostly the enumerator names, with three changes: OCT3 becomes "3OCT", which no C++ identifier
// could start with; _BAND becomes the byte 0xA7; and _MINUS_ becomes "-", as in "LCEQ-LAEQ". The
// literal is closed after \xA7 because a hex escape takes in every hex digit that follows;
// adjacent literals are joined again, so "OCT\xA7" "_AEQ" is one string of 8 characters. The lone
// byte 0xA7 is not valid UTF-8, which matters to a reader that expects that encoding.
const char* const CDataStreamSignal::m_pi8ReportTextTable[ENUM_N] = {
    "", "LASMAX", "LASMIN", "LAFMAX", "LAFMIN", "LAIMAX", "LAIMIN", "LAEQ", "LAIEQ", "LAE", "LAPKMAX",
    "LCSMAX", "LCSMIN", "LCFMAX", "LCFMIN", "LCIMAX", "LCIMIN", "LCEQ", "LCIEQ", "LCE", "LCPKMAX", "LZSMAX",
    "LZSMIN", "LZFMAX", "LZFMIN", "LZIMAX", "LZIMIN", "LZEQ", "LZIEQ", "LZE", "LZPKMAX", "OCT_AEQ",
    "OCT_AFMIN", "OCT_AFMAX", "OCT_ASMIN", "OCT_ASMAX", "OCT_CEQ", "OCT_CFMIN", "OCT_CFMAX", "OCT_CSMIN",
    "OCT_CSMAX", "OCT_ZEQ", "OCT_ZFMIN", "OCT_ZFMAX", "OCT_ZSMIN", "OCT_ZSMAX", "3OCT_AEQ", "3OCT_AFMIN",
    "3OCT_AFMAX", "3OCT_ASMIN", "3OCT_ASMAX", "3OCT_CEQ", "3OCT_CFMIN", "3OCT_CFMAX", "3OCT_CSMIN",
    "3OCT_CSMAX", "3OCT_ZEQ", "3OCT_ZFMIN", "3OCT_ZFMAX", "3OCT_ZSMIN", "3OCT_ZSMAX", "OCT\xA7" "_AEQ",
    "OCT\xA7" "_AFMIN", "OCT\xA7" "_AFMAX", "OCT\xA7" "_ASMIN", "OCT\xA7" "_ASMAX", "OCT\xA7" "_CEQ",
    "OCT\xA7" "_CFMIN", "OCT\xA7" "_CFMAX", "OCT\xA7" "_CSMIN", "OCT\xA7" "_CSMAX", "OCT\xA7" "_ZEQ",
    "OCT\xA7" "_ZFMIN", "OCT\xA7" "_ZFMAX", "OCT\xA7" "_ZSMIN", "OCT\xA7" "_ZSMAX", "3OCT\xA7" "_AEQ",
    "3OCT\xA7" "_AFMIN", "3OCT\xA7" "_AFMAX", "3OCT\xA7" "_ASMIN", "3OCT\xA7" "_ASMAX", "3OCT\xA7" "_CEQ",
    "3OCT\xA7" "_CFMIN", "3OCT\xA7" "_CFMAX", "3OCT\xA7" "_CSMIN", "3OCT\xA7" "_CSMAX", "3OCT\xA7" "_ZEQ",
    "3OCT\xA7" "_ZFMIN", "3OCT\xA7" "_ZFMAX", "3OCT\xA7" "_ZSMIN", "3OCT\xA7" "_ZSMAX", "LAEQ_G1", "LAEQ_G2",
    "LAEQ_G3", "LAEQ_G4", "LCEQ_G1", "LCEQ_G2", "LCEQ_G3", "LCEQ_G4", "LAFT3", "LAFT5", "OCT_AE", "OCT_CE",
    "OCT_ZE", "3OCT_AE", "3OCT_CE", "3OCT_ZE", "OCT\xA7" "_AE", "OCT\xA7" "_CE", "OCT\xA7" "_ZE",
    "3OCT\xA7" "_AE", "3OCT\xA7" "_CE", "3OCT\xA7" "_ZE", "OCT_AFN1", "OCT_ASN1", "OCT_CFN1", "OCT_CSN1",
    "OCT_ZFN1", "OCT_ZSN1", "3OCT_AFN1", "3OCT_ASN1", "3OCT_CFN1", "3OCT_CSN1", "3OCT_ZFN1", "3OCT_ZSN1",
    "OCT_AFN2", "OCT_ASN2", "OCT_CFN2", "OCT_CSN2", "OCT_ZFN2", "OCT_ZSN2", "3OCT_AFN2", "3OCT_ASN2",
    "3OCT_CFN2", "3OCT_CSN2", "3OCT_ZFN2", "3OCT_ZSN2", "OCT_AFN3", "OCT_ASN3", "OCT_CFN3", "OCT_CSN3",
    "OCT_ZFN3", "OCT_ZSN3", "3OCT_AFN3", "3OCT_ASN3", "3OCT_CFN3", "3OCT_CSN3", "3OCT_ZFN3", "3OCT_ZSN3",
    "OCT_AFN4", "OCT_ASN4", "OCT_CFN4", "OCT_CSN4", "OCT_ZFN4", "OCT_ZSN4", "3OCT_AFN4", "3OCT_ASN4",
    "3OCT_CFN4", "3OCT_CSN4", "3OCT_ZFN4", "3OCT_ZSN4", "OCT_AFN5", "OCT_ASN5", "OCT_CFN5", "OCT_CSN5",
    "OCT_ZFN5", "OCT_ZSN5", "3OCT_AFN5", "3OCT_ASN5", "3OCT_CFN5", "3OCT_CSN5", "3OCT_ZFN5", "3OCT_ZSN5",
    "OCT_AFN6", "OCT_ASN6", "OCT_CFN6", "OCT_CSN6", "OCT_ZFN6", "OCT_ZSN6", "3OCT_AFN6", "3OCT_ASN6",
    "3OCT_CFN6", "3OCT_CSN6", "3OCT_ZFN6", "3OCT_ZSN6", "OCT_AFN7", "OCT_ASN7", "OCT_CFN7", "OCT_CSN7",
    "OCT_ZFN7", "OCT_ZSN7", "3OCT_AFN7", "3OCT_ASN7", "3OCT_CFN7", "3OCT_CSN7", "3OCT_ZFN7", "3OCT_ZSN7",
    "OCT\xA7" "_AFN1", "OCT\xA7" "_ASN1", "OCT\xA7" "_CFN1", "OCT\xA7" "_CSN1", "OCT\xA7" "_ZFN1",
    "OCT\xA7" "_ZSN1", "3OCT\xA7" "_AFN1", "3OCT\xA7" "_ASN1", "3OCT\xA7" "_CFN1", "3OCT\xA7" "_CSN1",
    "3OCT\xA7" "_ZFN1", "3OCT\xA7" "_ZSN1", "OCT\xA7" "_AFN2", "OCT\xA7" "_ASN2", "OCT\xA7" "_CFN2",
    "OCT\xA7" "_CSN2", "OCT\xA7" "_ZFN2", "OCT\xA7" "_ZSN2", "3OCT\xA7" "_AFN2", "3OCT\xA7" "_ASN2",
    "3OCT\xA7" "_CFN2", "3OCT\xA7" "_CSN2", "3OCT\xA7" "_ZFN2", "3OCT\xA7" "_ZSN2", "OCT\xA7" "_AFN3",
    "OCT\xA7" "_ASN3", "OCT\xA7" "_CFN3", "OCT\xA7" "_CSN3", "OCT\xA7" "_ZFN3", "OCT\xA7" "_ZSN3",
    "3OCT\xA7" "_AFN3", "3OCT\xA7" "_ASN3", "3OCT\xA7" "_CFN3", "3OCT\xA7" "_CSN3", "3OCT\xA7" "_ZFN3",
    "3OCT\xA7" "_ZSN3", "OCT\xA7" "_AFN4", "OCT\xA7" "_ASN4", "OCT\xA7" "_CFN4", "OCT\xA7" "_CSN4",
    "OCT\xA7" "_ZFN4", "OCT\xA7" "_ZSN4", "3OCT\xA7" "_AFN4", "3OCT\xA7" "_ASN4", "3OCT\xA7" "_CFN4",
    "3OCT\xA7" "_CSN4", "3OCT\xA7" "_ZFN4", "3OCT\xA7" "_ZSN4", "OCT\xA7" "_AFN5", "OCT\xA7" "_ASN5",
    "OCT\xA7" "_CFN5", "OCT\xA7" "_CSN5", "OCT\xA7" "_ZFN5", "OCT\xA7" "_ZSN5", "3OCT\xA7" "_AFN5",
    "3OCT\xA7" "_ASN5", "3OCT\xA7" "_CFN5", "3OCT\xA7" "_CSN5", "3OCT\xA7" "_ZFN5", "3OCT\xA7" "_ZSN5",
    "OCT\xA7" "_AFN6", "OCT\xA7" "_ASN6", "OCT\xA7" "_CFN6", "OCT\xA7" "_CSN6", "OCT\xA7" "_ZFN6",
    "OCT\xA7" "_ZSN6", "3OCT\xA7" "_AFN6", "3OCT\xA7" "_ASN6", "3OCT\xA7" "_CFN6", "3OCT\xA7" "_CSN6",
    "3OCT\xA7" "_ZFN6", "3OCT\xA7" "_ZSN6", "OCT\xA7" "_AFN7", "OCT\xA7" "_ASN7", "OCT\xA7" "_CFN7",
    "OCT\xA7" "_CSN7", "OCT\xA7" "_ZFN7", "OCT\xA7" "_ZSN7", "3OCT\xA7" "_AFN7", "3OCT\xA7" "_ASN7",
    "3OCT\xA7" "_CFN7", "3OCT\xA7" "_CSN7", "3OCT\xA7" "_ZFN7", "3OCT\xA7" "_ZSN7", "LN1", "LN2", "LN3", "LN4",
    "LN5", "LN6", "LN7", "LAFT3EQ", "LAFT5EQ", "LCEQ-LAEQ", "LAFINST", "LCFINST", "LZFINST", "LCEQ_G1-LAEQ_G1",
    "LCEQ_G2-LAEQ_G2", "LCEQ_G3-LAEQ_G3", "LCEQ_G4-LAEQ_G4", "NL", "OCT_NL", "OCT\xA7" "_NL", "NL_LP", "NL_LI",
    "NL_AZ", "NL_EL", "OCT\xA7" "_NL_LP", "OCT\xA7" "_NL_LI", "OCT\xA7" "_NL_AZ", "OCT\xA7" "_NL_EL",
    "OCT_AFINST", "OCT_CFINST", "OCT_ZFINST", "OCT_ASINST", "OCT_CSINST", "OCT_ZSINST", "3OCT_AFINST",
    "3OCT_CFINST", "3OCT_ZFINST", "3OCT_ASINST", "3OCT_CSINST", "3OCT_ZSINST", "OCT\xA7" "_AFINST",
    "OCT\xA7" "_CFINST", "OCT\xA7" "_ZFINST", "OCT\xA7" "_ASINST", "OCT\xA7" "_CSINST", "OCT\xA7" "_ZSINST",
    "3OCT\xA7" "_AFINST", "3OCT\xA7" "_CFINST", "3OCT\xA7" "_ZFINST", "3OCT\xA7" "_ASINST",
    "3OCT\xA7" "_CSINST", "3OCT\xA7" "_ZSINST"
};
// Sorts the signals by the shape of their data. Whole spectra are at 31 to 60, 101 to 106, 113 to
// 196 and 309 to 320; single bands at 61 to 90, 107 to 112, 197 to 280 and 321 to 332. The G1 to
// G4 levels at 91 to 98 and their differences at 294 to 297 are WIDEBAND_GEQ, LN1 to LN7 at 281 to
// 287 are WIDEBAND_PERZ, and 298 to 308 are noise locator types. The rows carry no index comments,
// and a dropped entry would move the following signals to a neighbour's type without stopping the
// build.
const CDataStreamSignalType::Enum CDataStreamSignal::m_eSignalTypeTable[ENUM_N] = {
    CDataStreamSignalType::NONE, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND_GEQ,
    CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND_GEQ,
    CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND_GEQ,
    CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::WIDEBAND_PERZ,
    CDataStreamSignalType::WIDEBAND_PERZ, CDataStreamSignalType::WIDEBAND_PERZ,
    CDataStreamSignalType::WIDEBAND_PERZ, CDataStreamSignalType::WIDEBAND_PERZ,
    CDataStreamSignalType::WIDEBAND_PERZ, CDataStreamSignalType::WIDEBAND_PERZ,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND, CDataStreamSignalType::WIDEBAND,
    CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND_GEQ,
    CDataStreamSignalType::WIDEBAND_GEQ, CDataStreamSignalType::WIDEBAND_GEQ,
    CDataStreamSignalType::NOISE_LOCATOR_BROADBAND, CDataStreamSignalType::NOISE_LOCATOR_OCT,
    CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN, CDataStreamSignalType::NOISE_LOCATOR_BROADBAND_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_BROADBAND_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_BROADBAND_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_BROADBAND_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL,
    CDataStreamSignalType::NOISE_LOCATOR_OCT_BIN_INDIVIDUAL, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM,
    CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN, CDataStreamSignalType::SPECTRUM_BIN,
    CDataStreamSignalType::SPECTRUM_BIN
};

// The spectrum columns as the four tables below write them.
namespace
{
// Fills the level column for spectrum and noise locator signals and for position 0.
constexpr CSlmLevelType::Enum NO_LEVEL = CSlmLevelType::OFF_STD;  // "---": no wideband level
// Means an octave spectrum only where the select column is not S_NONE. For wideband and noise
// locator signals it is merely the filler of the resolution column.
constexpr CSlmSpectrumOctRes::Enum R_1_1 = CSlmSpectrumOctRes::OCT_1_1;
// Appears only in rows of third-octave signals, the ones whose names begin with OCT3, so unlike
// R_1_1 it can be taken at face value.
constexpr CSlmSpectrumOctRes::Enum R_1_3 = CSlmSpectrumOctRes::OCT_1_3;
// Goes with a plain weighting W_A, W_C or W_Z, because an equivalent level is averaged over energy
// and has no fast or slow time constant.
constexpr CSlmSpectrumSignalSelect::Enum S_EQ = CSlmSpectrumSignalSelect::EQ;
// A minimum depends on the time constant, so this value is paired with a fast or a slow weighting:
// OCT_AFMIN takes W_AF, OCT_ASMIN takes W_AS.
constexpr CSlmSpectrumSignalSelect::Enum S_MIN = CSlmSpectrumSignalSelect::MIN;
// Follows S_MIN in the rows, once for fast and once for slow.
constexpr CSlmSpectrumSignalSelect::Enum S_MAX = CSlmSpectrumSignalSelect::MAX;
// Used in the last 24 positions, 309 to 332, with fast and slow weightings.
constexpr CSlmSpectrumSignalSelect::Enum S_INST = CSlmSpectrumSignalSelect::INST;
// Used at 101 to 112 for the signals that end in AE, CE or ZE. Like S_EQ it takes a plain
// weighting, as exposure is a sum over time.
constexpr CSlmSpectrumSignalSelect::Enum S_E = CSlmSpectrumSignalSelect::EXPOSURE;
// S_N1 to S_N7 follow the suffix N1 to N7 of the signal name one to one. Each of them fills 24
// positions: six weightings, two resolutions, and both whole-spectrum and single-band signals.
constexpr CSlmSpectrumSignalSelect::Enum S_N1 = CSlmSpectrumSignalSelect::PERCENTILE_1;
constexpr CSlmSpectrumSignalSelect::Enum S_N2 = CSlmSpectrumSignalSelect::PERCENTILE_2;
constexpr CSlmSpectrumSignalSelect::Enum S_N3 = CSlmSpectrumSignalSelect::PERCENTILE_3;
constexpr CSlmSpectrumSignalSelect::Enum S_N4 = CSlmSpectrumSignalSelect::PERCENTILE_4;
constexpr CSlmSpectrumSignalSelect::Enum S_N5 = CSlmSpectrumSignalSelect::PERCENTILE_5;
constexpr CSlmSpectrumSignalSelect::Enum S_N6 = CSlmSpectrumSignalSelect::PERCENTILE_6;
constexpr CSlmSpectrumSignalSelect::Enum S_N7 = CSlmSpectrumSignalSelect::PERCENTILE_7;
// Marks a signal that is not a spectrum. It is the entry to test first, since resolution and
// weighting of such a row can be fillers.
constexpr CSlmSpectrumSignalSelect::Enum S_NONE = CSlmSpectrumSignalSelect::OFF;
// The six values from W_AF to W_ZS join a frequency weighting (A, C, Z) with a time weighting
// (fast, slow). They stand with minimum, maximum, instantaneous and percentile spectra.
constexpr CSlmSpectrumFwtwVisualize::Enum W_AF = CSlmSpectrumFwtwVisualize::A_FAST;
constexpr CSlmSpectrumFwtwVisualize::Enum W_AS = CSlmSpectrumFwtwVisualize::A_SLOW;
constexpr CSlmSpectrumFwtwVisualize::Enum W_CF = CSlmSpectrumFwtwVisualize::C_FAST;
constexpr CSlmSpectrumFwtwVisualize::Enum W_CS = CSlmSpectrumFwtwVisualize::C_SLOW;
constexpr CSlmSpectrumFwtwVisualize::Enum W_ZF = CSlmSpectrumFwtwVisualize::Z_FAST;
constexpr CSlmSpectrumFwtwVisualize::Enum W_ZS = CSlmSpectrumFwtwVisualize::Z_SLOW;
// The three plain weightings have no time part and belong to S_EQ and S_E. W_A also serves as the
// filler for position 0 and the wideband levels after it.
constexpr CSlmSpectrumFwtwVisualize::Enum W_A = CSlmSpectrumFwtwVisualize::A;
constexpr CSlmSpectrumFwtwVisualize::Enum W_C = CSlmSpectrumFwtwVisualize::C;
constexpr CSlmSpectrumFwtwVisualize::Enum W_Z = CSlmSpectrumFwtwVisualize::Z;
// Used for LN1 to LN7, the LAFT3EQ and LAFT5EQ levels, the level differences and the noise locator
// signals.
constexpr CSlmSpectrumFwtwVisualize::Enum W_L = CSlmSpectrumFwtwVisualize::EMPTY;  // "L": no weighting of its own
}  // namespace

// Links a wideband signal to the sound level meter's own level type. Names differ in places:
// LAPKMAX maps to LAPEAKMAX, LN1 to LN7 map to PERZ1 to PERZ7, and LCEQ_MINUS_LAEQ at 290 maps to
// LCEQmLAEQ. Real levels stand at 1 to 30, 91 to 100 and 281 to 297. Where a level is given, the
// select table holds S_NONE, and where a spectrum is selected, this table holds NO_LEVEL. Position
// 0 and the noise locator signals at 298 to 308 have neither, so for them only the signal type
// decides. The index in each row comment is that of the row's first entry.
const CSlmLevelType::Enum CDataStreamSignal::m_eSlmLevelTypeTable[ENUM_N] = {
    /*   0 */ NO_LEVEL,
    /*   1 */ CSlmLevelType::LASMAX, CSlmLevelType::LASMIN, CSlmLevelType::LAFMAX, CSlmLevelType::LAFMIN,
    /*   5 */ CSlmLevelType::LAIMAX, CSlmLevelType::LAIMIN, CSlmLevelType::LAEQ, CSlmLevelType::LAIEQ,
    /*   9 */ CSlmLevelType::LAE, CSlmLevelType::LAPEAKMAX,
    /*  11 */ CSlmLevelType::LCSMAX, CSlmLevelType::LCSMIN, CSlmLevelType::LCFMAX, CSlmLevelType::LCFMIN,
    /*  15 */ CSlmLevelType::LCIMAX, CSlmLevelType::LCIMIN, CSlmLevelType::LCEQ, CSlmLevelType::LCIEQ,
    /*  19 */ CSlmLevelType::LCE, CSlmLevelType::LCPEAKMAX,
    /*  21 */ CSlmLevelType::LZSMAX, CSlmLevelType::LZSMIN, CSlmLevelType::LZFMAX, CSlmLevelType::LZFMIN,
    /*  25 */ CSlmLevelType::LZIMAX, CSlmLevelType::LZIMIN, CSlmLevelType::LZEQ, CSlmLevelType::LZIEQ,
    /*  29 */ CSlmLevelType::LZE, CSlmLevelType::LZPEAKMAX,
    /*  31 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  36 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  41 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  46 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  51 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  56 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  61 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  66 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  71 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  76 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  81 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  86 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /*  91 */ CSlmLevelType::LAEQG1, CSlmLevelType::LAEQG2, CSlmLevelType::LAEQG3, CSlmLevelType::LAEQG4,
    /*  95 */ CSlmLevelType::LCEQG1, CSlmLevelType::LCEQG2, CSlmLevelType::LCEQG3, CSlmLevelType::LCEQG4,
    /*  99 */ CSlmLevelType::LAFT3, CSlmLevelType::LAFT5,
    /* 101 */ NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 104 */ NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 107 */ NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 110 */ NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 113 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 119 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 125 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 131 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 137 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 143 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 149 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 155 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 161 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 167 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 173 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 179 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 185 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 191 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 197 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 203 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 209 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 215 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 221 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 227 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 233 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 239 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 245 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 251 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 257 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 263 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 269 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 275 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 281 */ CSlmLevelType::PERZ1, CSlmLevelType::PERZ2, CSlmLevelType::PERZ3, CSlmLevelType::PERZ4,
    /* 285 */ CSlmLevelType::PERZ5, CSlmLevelType::PERZ6, CSlmLevelType::PERZ7,
    /* 288 */ CSlmLevelType::LAFT3EQ, CSlmLevelType::LAFT5EQ, CSlmLevelType::LCEQmLAEQ,
    /* 291 */ CSlmLevelType::LAFINST, CSlmLevelType::LCFINST, CSlmLevelType::LZFINST,
    /* 294 */ CSlmLevelType::LCEQG1mLAEQG1, CSlmLevelType::LCEQG2mLAEQG2, CSlmLevelType::LCEQG3mLAEQG3,
    /* 297 */ CSlmLevelType::LCEQG4mLAEQG4,
    /* 298 */ NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 301 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 305 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 309 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 315 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 321 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
    /* 327 */ NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL, NO_LEVEL,
};
// Separates signals that the type table puts together: OCT_AEQ at 31 and OCT3_AEQ at 46 are both
// SPECTRUM, and only R_1_1 against R_1_3 tells them apart. A _BAND signal has the resolution of
// the spectrum it is taken from. Traced for OCT3_BAND_ZFMAX at 88: R_1_3 here, S_MAX in the select
// table, W_ZF in the weighting table and SPECTRUM_BIN as type. OCT_NL at 299 also reads R_1_1, but
// so does the wideband LAEQ at 7, so the value means something only together with the signal's
// type.
const CSlmSpectrumOctRes::Enum CDataStreamSignal::m_eSpectrumOctResTable[ENUM_N] = {
    /*   0 */ R_1_1,
    /*   1 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  11 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  21 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  31 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  36 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  41 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  46 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /*  51 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /*  56 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /*  61 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  66 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  71 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /*  76 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /*  81 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /*  86 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /*  91 */ R_1_1, R_1_1, R_1_1, R_1_1,
    /*  95 */ R_1_1, R_1_1, R_1_1, R_1_1,
    /*  99 */ R_1_1, R_1_1,
    /* 101 */ R_1_1, R_1_1, R_1_1,
    /* 104 */ R_1_3, R_1_3, R_1_3,
    /* 107 */ R_1_1, R_1_1, R_1_1,
    /* 110 */ R_1_3, R_1_3, R_1_3,
    /* 113 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 119 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 125 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 131 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 137 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 143 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 149 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 155 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 161 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 167 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 173 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 179 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 185 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 191 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 197 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 203 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 209 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 215 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 221 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 227 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 233 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 239 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 245 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 251 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 257 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 263 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 269 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 275 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 281 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 288 */ R_1_1, R_1_1, R_1_1,
    /* 291 */ R_1_1, R_1_1, R_1_1,
    /* 294 */ R_1_1, R_1_1, R_1_1, R_1_1,
    /* 298 */ R_1_1, R_1_1, R_1_1,
    /* 301 */ R_1_1, R_1_1, R_1_1, R_1_1,
    /* 305 */ R_1_1, R_1_1, R_1_1, R_1_1,
    /* 309 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 315 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
    /* 321 */ R_1_1, R_1_1, R_1_1, R_1_1, R_1_1, R_1_1,
    /* 327 */ R_1_3, R_1_3, R_1_3, R_1_3, R_1_3, R_1_3,
};
// Gives the quantity that a spectrum shows. In rows 31 to 90 the five entries are equivalent
// level, then minimum and maximum for fast, then minimum and maximum for slow; the time constant
// itself is only in the weighting table. From 113 each percentile fills two rows, first octave and
// then third octave, and the sequence N1 to N7 repeats from 197 for the single-band signals.
// OCT_CFN2 at 127 and OCT_BAND_CFN2 at 211 thus both hold S_N2. S_NONE covers the wideband and
// noise locator signals and position 0.
const CSlmSpectrumSignalSelect::Enum CDataStreamSignal::m_eSpectrumSelectTable[ENUM_N] = {
    /*   0 */ S_NONE,
    /*   1 */ S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE,
    /*  11 */ S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE,
    /*  21 */ S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE,
    /*  31 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  36 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  41 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  46 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  51 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  56 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  61 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  66 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  71 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  76 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  81 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  86 */ S_EQ, S_MIN, S_MAX, S_MIN, S_MAX,
    /*  91 */ S_NONE, S_NONE, S_NONE, S_NONE,
    /*  95 */ S_NONE, S_NONE, S_NONE, S_NONE,
    /*  99 */ S_NONE, S_NONE,
    /* 101 */ S_E, S_E, S_E,
    /* 104 */ S_E, S_E, S_E,
    /* 107 */ S_E, S_E, S_E,
    /* 110 */ S_E, S_E, S_E,
    /* 113 */ S_N1, S_N1, S_N1, S_N1, S_N1, S_N1,
    /* 119 */ S_N1, S_N1, S_N1, S_N1, S_N1, S_N1,
    /* 125 */ S_N2, S_N2, S_N2, S_N2, S_N2, S_N2,
    /* 131 */ S_N2, S_N2, S_N2, S_N2, S_N2, S_N2,
    /* 137 */ S_N3, S_N3, S_N3, S_N3, S_N3, S_N3,
    /* 143 */ S_N3, S_N3, S_N3, S_N3, S_N3, S_N3,
    /* 149 */ S_N4, S_N4, S_N4, S_N4, S_N4, S_N4,
    /* 155 */ S_N4, S_N4, S_N4, S_N4, S_N4, S_N4,
    /* 161 */ S_N5, S_N5, S_N5, S_N5, S_N5, S_N5,
    /* 167 */ S_N5, S_N5, S_N5, S_N5, S_N5, S_N5,
    /* 173 */ S_N6, S_N6, S_N6, S_N6, S_N6, S_N6,
    /* 179 */ S_N6, S_N6, S_N6, S_N6, S_N6, S_N6,
    /* 185 */ S_N7, S_N7, S_N7, S_N7, S_N7, S_N7,
    /* 191 */ S_N7, S_N7, S_N7, S_N7, S_N7, S_N7,
    /* 197 */ S_N1, S_N1, S_N1, S_N1, S_N1, S_N1,
    /* 203 */ S_N1, S_N1, S_N1, S_N1, S_N1, S_N1,
    /* 209 */ S_N2, S_N2, S_N2, S_N2, S_N2, S_N2,
    /* 215 */ S_N2, S_N2, S_N2, S_N2, S_N2, S_N2,
    /* 221 */ S_N3, S_N3, S_N3, S_N3, S_N3, S_N3,
    /* 227 */ S_N3, S_N3, S_N3, S_N3, S_N3, S_N3,
    /* 233 */ S_N4, S_N4, S_N4, S_N4, S_N4, S_N4,
    /* 239 */ S_N4, S_N4, S_N4, S_N4, S_N4, S_N4,
    /* 245 */ S_N5, S_N5, S_N5, S_N5, S_N5, S_N5,
    /* 251 */ S_N5, S_N5, S_N5, S_N5, S_N5, S_N5,
    /* 257 */ S_N6, S_N6, S_N6, S_N6, S_N6, S_N6,
    /* 263 */ S_N6, S_N6, S_N6, S_N6, S_N6, S_N6,
    /* 269 */ S_N7, S_N7, S_N7, S_N7, S_N7, S_N7,
    /* 275 */ S_N7, S_N7, S_N7, S_N7, S_N7, S_N7,
    /* 281 */ S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE, S_NONE,
    /* 288 */ S_NONE, S_NONE, S_NONE,
    /* 291 */ S_NONE, S_NONE, S_NONE,
    /* 294 */ S_NONE, S_NONE, S_NONE, S_NONE,
    /* 298 */ S_NONE, S_NONE, S_NONE,
    /* 301 */ S_NONE, S_NONE, S_NONE, S_NONE,
    /* 305 */ S_NONE, S_NONE, S_NONE, S_NONE,
    /* 309 */ S_INST, S_INST, S_INST, S_INST, S_INST, S_INST,
    /* 315 */ S_INST, S_INST, S_INST, S_INST, S_INST, S_INST,
    /* 321 */ S_INST, S_INST, S_INST, S_INST, S_INST, S_INST,
    /* 327 */ S_INST, S_INST, S_INST, S_INST, S_INST, S_INST,
};
// Completes a spectrum with its weighting, and the order inside a row changes between blocks.
// Percentile rows run AF, AS, CF, CS, ZF, ZS, but the instantaneous rows from 309 run AF, CF, ZF,
// AS, CS, ZS. The fourth entry is therefore W_CS at 158 for OCT3_CSN4, but W_AS at 318 for
// OCT3_ASINST; copying a row from one block to the other would swap weightings unnoticed.
// Positions 1 to 30 hold W_A also for the C and Z levels, so take the weighting of a wideband
// signal from its level type: LCEQ at 17 reads W_A here and LCEQ there.
const CSlmSpectrumFwtwVisualize::Enum CDataStreamSignal::m_eSpectrumWeightingTable[ENUM_N] = {
    /*   0 */ W_A,
    /*   1 */ W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A,
    /*  11 */ W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A,
    /*  21 */ W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A, W_A,
    /*  31 */ W_A, W_AF, W_AF, W_AS, W_AS,
    /*  36 */ W_C, W_CF, W_CF, W_CS, W_CS,
    /*  41 */ W_Z, W_ZF, W_ZF, W_ZS, W_ZS,
    /*  46 */ W_A, W_AF, W_AF, W_AS, W_AS,
    /*  51 */ W_C, W_CF, W_CF, W_CS, W_CS,
    /*  56 */ W_Z, W_ZF, W_ZF, W_ZS, W_ZS,
    /*  61 */ W_A, W_AF, W_AF, W_AS, W_AS,
    /*  66 */ W_C, W_CF, W_CF, W_CS, W_CS,
    /*  71 */ W_Z, W_ZF, W_ZF, W_ZS, W_ZS,
    /*  76 */ W_A, W_AF, W_AF, W_AS, W_AS,
    /*  81 */ W_C, W_CF, W_CF, W_CS, W_CS,
    /*  86 */ W_Z, W_ZF, W_ZF, W_ZS, W_ZS,
    /*  91 */ W_A, W_A, W_A, W_A,
    /*  95 */ W_C, W_C, W_C, W_C,
    /*  99 */ W_A, W_A,
    /* 101 */ W_A, W_C, W_Z,
    /* 104 */ W_A, W_C, W_Z,
    /* 107 */ W_A, W_C, W_Z,
    /* 110 */ W_A, W_C, W_Z,
    /* 113 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 119 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 125 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 131 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 137 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 143 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 149 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 155 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 161 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 167 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 173 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 179 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 185 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 191 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 197 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 203 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 209 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 215 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 221 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 227 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 233 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 239 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 245 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 251 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 257 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 263 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 269 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 275 */ W_AF, W_AS, W_CF, W_CS, W_ZF, W_ZS,
    /* 281 */ W_L, W_L, W_L, W_L, W_L, W_L, W_L,
    /* 288 */ W_L, W_L, W_L,
    /* 291 */ W_A, W_C, W_Z,
    /* 294 */ W_L, W_L, W_L, W_L,
    /* 298 */ W_L, W_L, W_L,
    /* 301 */ W_L, W_L, W_L, W_L,
    /* 305 */ W_L, W_L, W_L, W_L,
    /* 309 */ W_AF, W_CF, W_ZF, W_AS, W_CS, W_ZS,
    /* 315 */ W_AF, W_CF, W_ZF, W_AS, W_CS, W_ZS,
    /* 321 */ W_AF, W_CF, W_ZF, W_AS, W_CS, W_ZS,
    /* 327 */ W_AF, W_CF, W_ZF, W_AS, W_CS, W_ZS,
};

}  // namespace Qor_Engine
