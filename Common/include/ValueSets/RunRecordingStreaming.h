/*
 * Gives each closed set of run, file, recording and streaming values its own class, made of an
 * unscoped enum, the counts of members and ids, a default member and tables that are indexed by
 * member or by id. Each class hands itself to the base template TValueSet, so code there can reach
 * these public constants and tables by name. A member becomes an id through m_u32IdTable and an id
 * becomes a member through m_eEnumTable. Further tables in some sets attach popups, masks, seconds
 * or signal properties to a member. The tables and the extern objects are only declared here, so a
 * source file has to define them once.
 */
#pragma once
// Value sets of the measurement run, file errors, splitting and scheduling, recording and voice
// notes, data-stream signals and stream packaging, and the network state.

#include "ValueSet.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// Run events that the measurement core sends to the signal processing.
class COnCoreRunstatEvent : public TValueSet<COnCoreRunstatEvent>
{
public:
    // The fixed uint32_t base makes every 32-bit number legal to hold in an Enum, also one that
    // names no member. A raw number from outside therefore has to be compared with ENUM_N before
    // it serves as a table index: here 5 is the last valid index and 6 already lies past the end.
    enum Enum : uint32_t
    {
        // Start and stop come in pairs, the start with an even value and its stop with the next
        // odd one, such as FREEZE_START 4 and FREEZE_STOP 5. A member inserted in between shifts
        // the later values and with them the rows of every table of this set.
        MEAS_START = 0,
        MEAS_STOP = 1,
        PAUSE_START = 2,
        PAUSE_STOP = 3,
        FREEZE_START = 4,
        FREEZE_STOP = 5,
    };
    // One more than the highest member, because the values run from 0 without a gap. It has to
    // stand above the tables, which use it as their bound. A new member needs this count raised
    // together with one more entry in each table sized by it.
    static constexpr unsigned ENUM_N = 6;
    // Bound of the id-to-member table. It equals ENUM_N in this set; if ids ever had gaps, it
    // would have to be one more than the highest id, with filler entries for the unused ids.
    static constexpr unsigned ID_N = 6;
    // An ordinary member, not a marker for "no value": a variable that was only set to DEFAULT
    // cannot be told from one that holds a real MEAS_START.
    static constexpr Enum DEFAULT = MEAS_START;
    static constexpr const char* CLASS_NAME = "COnCoreRunstatEvent";
    // Member to id, indexed by the member's value. Id and value are separate numbers even where
    // they are equal, so code that exchanges ids has to convert instead of casting.
    static const uint32_t m_u32IdTable[ENUM_N];
    // Id to member, the reverse of m_u32IdTable. Both tables have to change together: if the
    // member with value m has id i, entry i here must be that member, or a value changes on the
    // way to an id and back.
    static const Enum m_eEnumTable[ID_N];
    // Indexed by the member's value, not by its id. Both the characters and the pointers are
    // const, so an entry can't be redirected at run time.
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
// The extern is needed because a const object at namespace scope is otherwise local to its source
// file. With it, all users share the single object that one source file defines.
extern const COnCoreRunstatEvent OnCoreRunstatEvent;

// Run events that the signal processing sends to the measurement core; while settling the
// run status shown is the member plus one.
class COnDspRunstatEvent : public TValueSet<COnDspRunstatEvent>
{
public:
    enum Enum : uint32_t
    {
        // The number in the name falls while the value rises: number = 9 - value, from SETTLING_9
        // with 0 to SETTLING_1 with 8. With the plus-one rule these nine give the run statuses 1
        // to 9. From MEAS_STARTED (9) on, the values are no settling steps and the rule does not
        // apply.
        SETTLING_9 = 0,
        SETTLING_8 = 1,
        SETTLING_7 = 2,
        SETTLING_6 = 3,
        SETTLING_5 = 4,
        SETTLING_4 = 5,
        SETTLING_3 = 6,
        SETTLING_2 = 7,
        SETTLING_1 = 8,
        MEAS_STARTED = 9,
        MEAS_STOPPED = 10,
        DSP_ERROR_ABORT = 11,
        // The same two RT60 causes appear first with _STOP and then with _ABORT, in the same
        // order. Adding 2 leads from the stop to the abort of one cause: 12 to 14 for the full
        // cycle memory, 13 to 15 for the decay overload.
        RT60_CYCLE_MEMORY_FULL_STOP = 12,
        RT60_DECAY_OVERLOAD_STOP = 13,
        RT60_CYCLE_MEMORY_FULL_ABORT = 14,
        RT60_DECAY_OVERLOAD_ABORT = 15,
        PAUSE_RESUMED = 16,
    };
    static constexpr unsigned ENUM_N = 17;
    static constexpr unsigned ID_N = 17;
    static constexpr Enum DEFAULT = SETTLING_9;
    static constexpr const char* CLASS_NAME = "COnDspRunstatEvent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const COnDspRunstatEvent OnDspRunstatEvent;

// Run events of the file handling.
class COnFileRunstatEvent : public TValueSet<COnFileRunstatEvent>
{
public:
    enum Enum : uint32_t
    {
        // The names only repeat the values, so the meaning of an event has to be looked up where
        // it is raised and handled.
        EVENT_0 = 0,
        EVENT_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = EVENT_0;
    static constexpr const char* CLASS_NAME = "COnFileRunstatEvent";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const COnFileRunstatEvent OnFileRunstatEvent;

// Errors of the measurement files.
class CFileError : public TValueSet<CFileError>
{
public:
    enum Enum : uint32_t
    {
        // Zero and DEFAULT both mean no error, so every non-zero member is a failure. Opening has
        // two separate causes, permission and path; writing and closing have one each.
        NONE = 0,
        OPEN_PERMISSION_ERROR = 1,
        OPEN_PATH_ERROR = 2,
        WRITE_ERROR = 3,
        CLOSE_ERROR = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CFileError";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const char* const m_pi8JournalTextTable[ENUM_N];  // logged for the error
    // The entries are members of CPopupWindow, so the buttons and texts of the chosen popup come
    // from that set's own tables. NONE has an entry too, and popup value 0 is itself a popup
    // (TEST), so a caller has to test for NONE before the lookup.
    static const CPopupWindow::Enum m_eErrMsgRunningTable[ENUM_N];  // shown while the measurement runs
    // Indexed by the same error as the table above; the caller picks the table by the phase in
    // which the error occurred. An error added to the enum needs an entry in both.
    static const CPopupWindow::Enum m_eErrMsgSavingTable[ENUM_N];  // shown while it is saved
};
extern const CFileError FileError;

// Status with which the level meter's signal processing sends a reporting line.
class CSlmResultReportStatus : public TValueSet<CSlmResultReportStatus>
{
public:
    enum Enum : uint32_t
    {
        STATUS_0 = 0,
        STATUS_1 = 1,
        STATUS_2 = 2,
        STATUS_3 = 3,
        STATUS_4 = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = STATUS_0;
    static constexpr const char* CLASS_NAME = "CSlmResultReportStatus";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSlmResultReportStatus SlmResultReportStatus;

class CMeasIdxFcn : public TValueSet<CMeasIdxFcn>
{
public:
    enum Enum : uint32_t
    {
        FCN_0 = 0,
        FCN_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = FCN_0;
    static constexpr const char* CLASS_NAME = "CMeasIdxFcn";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMeasIdxFcn MeasIdxFcn;

// Action at the last position of a measurement series.
class CMeasSeriesLastPositionAction : public TValueSet<CMeasSeriesLastPositionAction>
{
public:
    enum Enum : uint32_t
    {
        // KEEP is both 0 and DEFAULT, so an action that was never chosen keeps the last position
        // instead of discarding it.
        KEEP = 0,
        DISCARD = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = KEEP;
    static constexpr const char* CLASS_NAME = "CMeasSeriesLastPositionAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMeasSeriesLastPositionAction MeasSeriesLastPositionAction;

// Interval at which a running measurement is split into files; members by decreasing interval.
class CMeasSplitInterval : public TValueSet<CMeasSplitInterval>
{
public:
    enum Enum : uint32_t
    {
        // DAILY is the default, and no member stands for "do not split", so that decision has to
        // be made before this set is consulted. Except for DAILY, each interval divides the hour
        // evenly: EVERY_20_MIN gives 60 / 20 = 3 parts an hour, EVERY_5_MIN gives 12.
        DAILY = 0,
        HOURLY = 1,
        EVERY_30_MIN = 2,
        EVERY_20_MIN = 3,
        EVERY_15_MIN = 4,
        EVERY_10_MIN = 5,
        EVERY_5_MIN = 6,
    };
    static constexpr unsigned ENUM_N = 7;
    static constexpr unsigned ID_N = 7;
    static constexpr Enum DEFAULT = DAILY;
    static constexpr const char* CLASS_NAME = "CMeasSplitInterval";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    // Bits of global state word A that choosing a member sets and clears.
    static const uint32_t m_eGlobalStateSetAEnableTable[ENUM_N];
    // Entries belong to the same member as in the set table above. A bit that stood in both tables
    // for one member would make the result depend on which of the two is applied last.
    static const uint32_t m_eGlobalStateSetADisableTable[ENUM_N];
    // Indexed by member, so the unit has to be kept when an interval is added: twenty minutes, for
    // example, are 20 * 60 = 1200.
    static const uint32_t m_u32SecondsTable[ENUM_N];  // seconds
};
extern const CMeasSplitInterval MeasSplitInterval;

// Kind of split that a running level-meter recording performs.
class CMeasSplitType : public TValueSet<CMeasSplitType>
{
public:
    enum Enum : uint32_t
    {
        TYPE_0 = 0,
        TYPE_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = TYPE_0;
    static constexpr const char* CLASS_NAME = "CMeasSplitType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CMeasSplitType MeasSplitType;

class CSlmSchedulerMode : public TValueSet<CSlmSchedulerMode>
{
public:
    enum Enum : uint32_t
    {
        // CMeasSplitInterval also has a DAILY, but with value 0, while here it is 1 and 0 means
        // OFF. The enums are unscoped within their classes, so the class name in front decides
        // which one is meant; raw numbers must not be passed between the two sets.
        OFF = 0,
        DAILY = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CSlmSchedulerMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSlmSchedulerMode SlmSchedulerMode;

class CResultErrorState : public TValueSet<CResultErrorState>
{
public:
    enum Enum : uint32_t
    {
        // Three states, so this is not a truth value: OK is 1 and FAULT is 2, and a test for
        // non-zero would take a fault for a good result. DEFAULT is UNDEFINED, which keeps a
        // result that was not yet judged apart from both.
        UNDEFINED = 0,
        OK = 1,
        FAULT = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = UNDEFINED;
    static constexpr const char* CLASS_NAME = "CResultErrorState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CResultErrorState ResultErrorState;

class CXtChartScale : public TValueSet<CXtChartScale>
{
public:
    enum Enum : uint32_t
    {
        // The number in the name is the value plus one, so ZOOM_3 is 2. A zoom number has to be
        // lowered by one before it is used as an index.
        ZOOM_1 = 0,
        ZOOM_2 = 1,
        ZOOM_3 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = ZOOM_1;
    static constexpr const char* CLASS_NAME = "CXtChartScale";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CXtChartScale XtChartScale;

class CAsyncScanResult : public TValueSet<CAsyncScanResult>
{
public:
    enum Enum : uint32_t
    {
        // Success is 0 here and also the default, unlike CResultErrorState, where OK is 1. A
        // result set only to DEFAULT therefore already reads as successful, so completion of the
        // scan has to be tracked separately. CANCELED is its own outcome and not a kind of
        // FAILURE.
        SUCCESSFUL = 0,
        FAILURE = 1,
        CANCELED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = SUCCESSFUL;
    static constexpr const char* CLASS_NAME = "CAsyncScanResult";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAsyncScanResult AsyncScanResult;

class CRecordingWaveType : public TValueSet<CRecordingWaveType>
{
public:
    enum Enum : uint32_t
    {
        // Tells two wave sources apart, the main converter and the voice microphone. DEFAULT is
        // the main converter, so a voice recording has to set its type explicitly.
        MAIN_ADC = 0,
        VOICE_MIC = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = MAIN_ADC;
    static constexpr const char* CLASS_NAME = "CRecordingWaveType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRecordingWaveType RecordingWaveType;

class CVoicenotePlaynextReqCmd : public TValueSet<CVoicenotePlaynextReqCmd>
{
public:
    enum Enum : uint32_t
    {
        // One command for each step of a block-wise playback: first block, following block, stop.
        // DEFAULT is STARTBLOCK, so a command left at its default asks for a start and not for a
        // continuation.
        STARTBLOCK = 0,
        NEXTBLOCK = 1,
        STOPBLOCK = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = STARTBLOCK;
    static constexpr const char* CLASS_NAME = "CVoicenotePlaynextReqCmd";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CVoicenotePlaynextReqCmd VoicenotePlaynextReqCmd;

// Content ids of stream packages.
class CStreamingContentId : public TValueSet<CStreamingContentId>
{
public:
    enum Enum : uint32_t
    {
        // UNUSED is 0, so a content id in zeroed memory does not pass for DATA. The three stream
        // ids rise in the order in which a stream uses them, begin 2, data 3, end 4, while ERROR
        // lies below them with 1.
        UNUSED = 0,
        ERROR = 1,
        BEGIN_OF_STREAM = 2,
        DATA = 3,
        END_OF_STREAM = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = UNUSED;
    static constexpr const char* CLASS_NAME = "CStreamingContentId";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStreamingContentId StreamingContentId;

class CStreamPackagingMode : public TValueSet<CStreamPackagingMode>
{
public:
    enum Enum : uint32_t
    {
        // BINARY is the default; text packaging has to be chosen explicitly.
        BINARY = 0,
        ASCII_TEXT = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = BINARY;
    static constexpr const char* CLASS_NAME = "CStreamPackagingMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStreamPackagingMode StreamPackagingMode;

class CStreamMode : public TValueSet<CStreamMode>
{
public:
    enum Enum : uint32_t
    {
        MODE_0 = 0,
        MODE_1 = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = MODE_0;
    static constexpr const char* CLASS_NAME = "CStreamMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStreamMode StreamMode;

class CNetworkConfigMode : public TValueSet<CNetworkConfigMode>
{
public:
    enum Enum : uint32_t
    {
        // With DHCP, the default, a server hands out the address settings; with STATIC they have
        // to be configured on the device itself.
        DHCP = 0,
        STATIC = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DHCP;
    static constexpr const char* CLASS_NAME = "CNetworkConfigMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CNetworkConfigMode NetworkConfigMode;

class CQorConnectStatusEnum : public TValueSet<CQorConnectStatusEnum>
{
public:
    enum Enum : uint32_t
    {
        // A test for CONNECTED alone leaves out THROTTLED, which is a state of its own. Code has
        // to decide for each use whether THROTTLED belongs with it.
        DISCONNECTED = 0,
        CONNECTED = 1,
        THROTTLED = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = DISCONNECTED;
    static constexpr const char* CLASS_NAME = "CQorConnectStatusEnum";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CQorConnectStatusEnum QorConnectStatusEnum;

class CLumexLiveDataError : public TValueSet<CLumexLiveDataError>
{
public:
    enum Enum : uint32_t
    {
        // Zero is success, so any non-zero value is an error. A new error belongs at the end, with
        // ENUM_N and ID_N raised.
        SUCCESS = 0,
        NOTINSOUNDLEVELMETER = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = SUCCESS;
    static constexpr const char* CLASS_NAME = "CLumexLiveDataError";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CLumexLiveDataError LumexLiveDataError;

class CDataStreamSignalType : public TValueSet<CDataStreamSignalType>
{
public:
    enum Enum : uint32_t
    {
        // This class has to stand before CDataStreamSignal, whose m_eSignalTypeTable holds one of
        // these members for each signal. Spectra and noise locator octaves come as a whole and as
        // a single band (_BIN), which lets code choose the handling by type instead of testing
        // hundreds of signals.
        NONE = 0,
        WIDEBAND = 1,
        SPECTRUM = 2,
        SPECTRUM_BIN = 3,
        WIDEBAND_GEQ = 4,
        WIDEBAND_PERZ = 5,
        NOISE_LOCATOR_BROADBAND = 6,
        NOISE_LOCATOR_OCT = 7,
        NOISE_LOCATOR_OCT_BIN = 8,
        NOISE_LOCATOR_BROADBAND_INDIVIDUAL = 9,
        NOISE_LOCATOR_OCT_BIN_INDIVIDUAL = 10,
    };
    static constexpr unsigned ENUM_N = 11;
    static constexpr unsigned ID_N = 11;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CDataStreamSignalType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CDataStreamSignalType DataStreamSignalType;

// The signals that a level log stream or file can carry. The section sign (Latin-1 0xA7)
// in a text marks where the number of a single band is inserted.
class CDataStreamSignal : public TValueSet<CDataStreamSignal>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
        // Three blocks of ten follow, for the weightings A, C and Z, each in the same order.
        // Adding 10 keeps the quantity and changes the weighting: LAEQ 7, LCEQ 17, LZEQ 27. MAX
        // stands before MIN here.
        LASMAX = 1,
        LASMIN = 2,
        LAFMAX = 3,
        LAFMIN = 4,
        LAIMAX = 5,
        LAIMIN = 6,
        LAEQ = 7,
        LAIEQ = 8,
        LAE = 9,
        LAPKMAX = 10,
        LCSMAX = 11,
        LCSMIN = 12,
        LCFMAX = 13,
        LCFMIN = 14,
        LCIMAX = 15,
        LCIMIN = 16,
        LCEQ = 17,
        LCIEQ = 18,
        LCE = 19,
        LCPKMAX = 20,
        LZSMAX = 21,
        LZSMIN = 22,
        LZFMAX = 23,
        LZFMIN = 24,
        LZIMAX = 25,
        LZIMIN = 26,
        LZEQ = 27,
        LZIEQ = 28,
        LZE = 29,
        LZPKMAX = 30,
        // Four blocks of fifteen follow: OCT from 31, OCT3 from 46, OCT_BAND from 61 and OCT3_BAND
        // from 76. Each holds five results for A, then C, then Z. Adding 15 gives the same result
        // in the next block: OCT_CFMAX 38, OCT3_CFMAX 53, OCT_BAND_CFMAX 68. Unlike the wideband
        // levels, MIN stands before MAX.
        OCT_AEQ = 31,
        OCT_AFMIN = 32,
        OCT_AFMAX = 33,
        OCT_ASMIN = 34,
        OCT_ASMAX = 35,
        OCT_CEQ = 36,
        OCT_CFMIN = 37,
        OCT_CFMAX = 38,
        OCT_CSMIN = 39,
        OCT_CSMAX = 40,
        OCT_ZEQ = 41,
        OCT_ZFMIN = 42,
        OCT_ZFMAX = 43,
        OCT_ZSMIN = 44,
        OCT_ZSMAX = 45,
        OCT3_AEQ = 46,
        OCT3_AFMIN = 47,
        OCT3_AFMAX = 48,
        OCT3_ASMIN = 49,
        OCT3_ASMAX = 50,
        OCT3_CEQ = 51,
        OCT3_CFMIN = 52,
        OCT3_CFMAX = 53,
        OCT3_CSMIN = 54,
        OCT3_CSMAX = 55,
        OCT3_ZEQ = 56,
        OCT3_ZFMIN = 57,
        OCT3_ZFMAX = 58,
        OCT3_ZSMIN = 59,
        OCT3_ZSMAX = 60,
        // A band signal names its result but not its band, so the member has to travel together
        // with a band number; two bands of one spectrum share the same member.
        OCT_BAND_AEQ = 61,
        OCT_BAND_AFMIN = 62,
        OCT_BAND_AFMAX = 63,
        OCT_BAND_ASMIN = 64,
        OCT_BAND_ASMAX = 65,
        OCT_BAND_CEQ = 66,
        OCT_BAND_CFMIN = 67,
        OCT_BAND_CFMAX = 68,
        OCT_BAND_CSMIN = 69,
        OCT_BAND_CSMAX = 70,
        OCT_BAND_ZEQ = 71,
        OCT_BAND_ZFMIN = 72,
        OCT_BAND_ZFMAX = 73,
        OCT_BAND_ZSMIN = 74,
        OCT_BAND_ZSMAX = 75,
        OCT3_BAND_AEQ = 76,
        OCT3_BAND_AFMIN = 77,
        OCT3_BAND_AFMAX = 78,
        OCT3_BAND_ASMIN = 79,
        OCT3_BAND_ASMAX = 80,
        OCT3_BAND_CEQ = 81,
        OCT3_BAND_CFMIN = 82,
        OCT3_BAND_CFMAX = 83,
        OCT3_BAND_CSMIN = 84,
        OCT3_BAND_CSMAX = 85,
        OCT3_BAND_ZEQ = 86,
        OCT3_BAND_ZFMIN = 87,
        OCT3_BAND_ZFMAX = 88,
        OCT3_BAND_ZSMIN = 89,
        OCT3_BAND_ZSMAX = 90,
        LAEQ_G1 = 91,
        LAEQ_G2 = 92,
        LAEQ_G3 = 93,
        LAEQ_G4 = 94,
        LCEQ_G1 = 95,
        LCEQ_G2 = 96,
        LCEQ_G3 = 97,
        LCEQ_G4 = 98,
        LAFT3 = 99,
        LAFT5 = 100,
        // Twelve members, three weightings for each of OCT, OCT3, OCT_BAND and OCT3_BAND. They
        // stand apart from the blocks at 31 to 90, so the step of 15 used there does not reach
        // them.
        OCT_AE = 101,
        OCT_CE = 102,
        OCT_ZE = 103,
        OCT3_AE = 104,
        OCT3_CE = 105,
        OCT3_ZE = 106,
        OCT_BAND_AE = 107,
        OCT_BAND_CE = 108,
        OCT_BAND_ZE = 109,
        OCT3_BAND_AE = 110,
        OCT3_BAND_CE = 111,
        OCT3_BAND_ZE = 112,
        // The spectrum percentiles take twelve members for each N: six OCT, then six OCT3, each in
        // the order AF, AS, CF, CS, ZF, ZS. The first of a group is 113 + 12 * (N - 1). OCT3_CSN3
        // is thus 113 + 24 + 6 + 3 = 146.
        OCT_AFN1 = 113,
        OCT_ASN1 = 114,
        OCT_CFN1 = 115,
        OCT_CSN1 = 116,
        OCT_ZFN1 = 117,
        OCT_ZSN1 = 118,
        OCT3_AFN1 = 119,
        OCT3_ASN1 = 120,
        OCT3_CFN1 = 121,
        OCT3_CSN1 = 122,
        OCT3_ZFN1 = 123,
        OCT3_ZSN1 = 124,
        OCT_AFN2 = 125,
        OCT_ASN2 = 126,
        OCT_CFN2 = 127,
        OCT_CSN2 = 128,
        OCT_ZFN2 = 129,
        OCT_ZSN2 = 130,
        OCT3_AFN2 = 131,
        OCT3_ASN2 = 132,
        OCT3_CFN2 = 133,
        OCT3_CSN2 = 134,
        OCT3_ZFN2 = 135,
        OCT3_ZSN2 = 136,
        OCT_AFN3 = 137,
        OCT_ASN3 = 138,
        OCT_CFN3 = 139,
        OCT_CSN3 = 140,
        OCT_ZFN3 = 141,
        OCT_ZSN3 = 142,
        OCT3_AFN3 = 143,
        OCT3_ASN3 = 144,
        OCT3_CFN3 = 145,
        OCT3_CSN3 = 146,
        OCT3_ZFN3 = 147,
        OCT3_ZSN3 = 148,
        OCT_AFN4 = 149,
        OCT_ASN4 = 150,
        OCT_CFN4 = 151,
        OCT_CSN4 = 152,
        OCT_ZFN4 = 153,
        OCT_ZSN4 = 154,
        OCT3_AFN4 = 155,
        OCT3_ASN4 = 156,
        OCT3_CFN4 = 157,
        OCT3_CSN4 = 158,
        OCT3_ZFN4 = 159,
        OCT3_ZSN4 = 160,
        OCT_AFN5 = 161,
        OCT_ASN5 = 162,
        OCT_CFN5 = 163,
        OCT_CSN5 = 164,
        OCT_ZFN5 = 165,
        OCT_ZSN5 = 166,
        OCT3_AFN5 = 167,
        OCT3_ASN5 = 168,
        OCT3_CFN5 = 169,
        OCT3_CSN5 = 170,
        OCT3_ZFN5 = 171,
        OCT3_ZSN5 = 172,
        OCT_AFN6 = 173,
        OCT_ASN6 = 174,
        OCT_CFN6 = 175,
        OCT_CSN6 = 176,
        OCT_ZFN6 = 177,
        OCT_ZSN6 = 178,
        OCT3_AFN6 = 179,
        OCT3_ASN6 = 180,
        OCT3_CFN6 = 181,
        OCT3_CSN6 = 182,
        OCT3_ZFN6 = 183,
        OCT3_ZSN6 = 184,
        OCT_AFN7 = 185,
        OCT_ASN7 = 186,
        OCT_CFN7 = 187,
        OCT_CSN7 = 188,
        OCT_ZFN7 = 189,
        OCT_ZSN7 = 190,
        OCT3_AFN7 = 191,
        OCT3_ASN7 = 192,
        OCT3_CFN7 = 193,
        OCT3_CSN7 = 194,
        OCT3_ZFN7 = 195,
        OCT3_ZSN7 = 196,
        // The single-band percentiles repeat the 84 members from 113 to 196 in the same order, so
        // adding 84 leads to the band signal: OCT3_CSN3 146 becomes OCT3_BAND_CSN3 230.
        OCT_BAND_AFN1 = 197,
        OCT_BAND_ASN1 = 198,
        OCT_BAND_CFN1 = 199,
        OCT_BAND_CSN1 = 200,
        OCT_BAND_ZFN1 = 201,
        OCT_BAND_ZSN1 = 202,
        OCT3_BAND_AFN1 = 203,
        OCT3_BAND_ASN1 = 204,
        OCT3_BAND_CFN1 = 205,
        OCT3_BAND_CSN1 = 206,
        OCT3_BAND_ZFN1 = 207,
        OCT3_BAND_ZSN1 = 208,
        OCT_BAND_AFN2 = 209,
        OCT_BAND_ASN2 = 210,
        OCT_BAND_CFN2 = 211,
        OCT_BAND_CSN2 = 212,
        OCT_BAND_ZFN2 = 213,
        OCT_BAND_ZSN2 = 214,
        OCT3_BAND_AFN2 = 215,
        OCT3_BAND_ASN2 = 216,
        OCT3_BAND_CFN2 = 217,
        OCT3_BAND_CSN2 = 218,
        OCT3_BAND_ZFN2 = 219,
        OCT3_BAND_ZSN2 = 220,
        OCT_BAND_AFN3 = 221,
        OCT_BAND_ASN3 = 222,
        OCT_BAND_CFN3 = 223,
        OCT_BAND_CSN3 = 224,
        OCT_BAND_ZFN3 = 225,
        OCT_BAND_ZSN3 = 226,
        OCT3_BAND_AFN3 = 227,
        OCT3_BAND_ASN3 = 228,
        OCT3_BAND_CFN3 = 229,
        OCT3_BAND_CSN3 = 230,
        OCT3_BAND_ZFN3 = 231,
        OCT3_BAND_ZSN3 = 232,
        OCT_BAND_AFN4 = 233,
        OCT_BAND_ASN4 = 234,
        OCT_BAND_CFN4 = 235,
        OCT_BAND_CSN4 = 236,
        OCT_BAND_ZFN4 = 237,
        OCT_BAND_ZSN4 = 238,
        OCT3_BAND_AFN4 = 239,
        OCT3_BAND_ASN4 = 240,
        OCT3_BAND_CFN4 = 241,
        OCT3_BAND_CSN4 = 242,
        OCT3_BAND_ZFN4 = 243,
        OCT3_BAND_ZSN4 = 244,
        OCT_BAND_AFN5 = 245,
        OCT_BAND_ASN5 = 246,
        OCT_BAND_CFN5 = 247,
        OCT_BAND_CSN5 = 248,
        OCT_BAND_ZFN5 = 249,
        OCT_BAND_ZSN5 = 250,
        OCT3_BAND_AFN5 = 251,
        OCT3_BAND_ASN5 = 252,
        OCT3_BAND_CFN5 = 253,
        OCT3_BAND_CSN5 = 254,
        OCT3_BAND_ZFN5 = 255,
        OCT3_BAND_ZSN5 = 256,
        OCT_BAND_AFN6 = 257,
        OCT_BAND_ASN6 = 258,
        OCT_BAND_CFN6 = 259,
        OCT_BAND_CSN6 = 260,
        OCT_BAND_ZFN6 = 261,
        OCT_BAND_ZSN6 = 262,
        OCT3_BAND_AFN6 = 263,
        OCT3_BAND_ASN6 = 264,
        OCT3_BAND_CFN6 = 265,
        OCT3_BAND_CSN6 = 266,
        OCT3_BAND_ZFN6 = 267,
        OCT3_BAND_ZSN6 = 268,
        OCT_BAND_AFN7 = 269,
        OCT_BAND_ASN7 = 270,
        OCT_BAND_CFN7 = 271,
        OCT_BAND_CSN7 = 272,
        OCT_BAND_ZFN7 = 273,
        OCT_BAND_ZSN7 = 274,
        OCT3_BAND_AFN7 = 275,
        OCT3_BAND_ASN7 = 276,
        OCT3_BAND_CFN7 = 277,
        OCT3_BAND_CSN7 = 278,
        OCT3_BAND_ZFN7 = 279,
        OCT3_BAND_ZSN7 = 280,
        LN1 = 281,
        LN2 = 282,
        LN3 = 283,
        LN4 = 284,
        LN5 = 285,
        LN6 = 286,
        LN7 = 287,
        LAFT3EQ = 288,
        LAFT5EQ = 289,
        LCEQ_MINUS_LAEQ = 290,
        LAFINST = 291,
        LCFINST = 292,
        LZFINST = 293,
        // Differences for the four G numbers in rising order, so the two operands lie at fixed
        // distances: LCEQ_G2 is 96, LAEQ_G2 is 92 and their difference is 295.
        LCEQ_G1_MINUS_LAEQ_G1 = 294,
        LCEQ_G2_MINUS_LAEQ_G2 = 295,
        LCEQ_G3_MINUS_LAEQ_G3 = 296,
        LCEQ_G4_MINUS_LAEQ_G4 = 297,
        NL = 298,
        OCT_NL = 299,
        OCT_BAND_NL = 300,
        NL_LP = 301,
        NL_LI = 302,
        NL_AZ = 303,
        NL_EL = 304,
        OCT_BAND_NL_LP = 305,
        OCT_BAND_NL_LI = 306,
        OCT_BAND_NL_AZ = 307,
        OCT_BAND_NL_EL = 308,
        // Four groups of six: OCT, OCT3, OCT_BAND, OCT3_BAND. The order inside is AF, CF, ZF, AS,
        // CS, ZS and so differs from the percentiles, which alternate F and S; index arithmetic
        // from there gives the wrong signal here.
        OCT_AFINST = 309,
        OCT_CFINST = 310,
        OCT_ZFINST = 311,
        OCT_ASINST = 312,
        OCT_CSINST = 313,
        OCT_ZSINST = 314,
        OCT3_AFINST = 315,
        OCT3_CFINST = 316,
        OCT3_ZFINST = 317,
        OCT3_ASINST = 318,
        OCT3_CSINST = 319,
        OCT3_ZSINST = 320,
        OCT_BAND_AFINST = 321,
        OCT_BAND_CFINST = 322,
        OCT_BAND_ZFINST = 323,
        OCT_BAND_ASINST = 324,
        OCT_BAND_CSINST = 325,
        OCT_BAND_ZSINST = 326,
        OCT3_BAND_AFINST = 327,
        OCT3_BAND_CFINST = 328,
        OCT3_BAND_ZFINST = 329,
        OCT3_BAND_ASINST = 330,
        OCT3_BAND_CSINST = 331,
        OCT3_BAND_ZSINST = 332,
    };
    // Has to follow the last member, 332. With this many rows, a new signal is easiest to add at
    // the end, since one in the middle would shift the rows of all eight tables below and the
    // block distances above.
    static constexpr unsigned ENUM_N = 333;
    static constexpr unsigned ID_N = 333;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CDataStreamSignal";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CDataStreamSignalType::Enum m_eSignalTypeTable[ENUM_N];
    // The wideband level the signal carries; "---" (member 130) for every other signal.
    static const CSlmLevelType::Enum m_eSlmLevelTypeTable[ENUM_N];
    // For the spectra: resolution, result and frequency weighting of the spectrum.
    static const CSlmSpectrumOctRes::Enum m_eSpectrumOctResTable[ENUM_N];
    // Read together with the resolution and weighting tables at the same index; the three entries
    // describe one spectrum only if they come from the same signal.
    static const CSlmSpectrumSignalSelect::Enum m_eSpectrumSelectTable[ENUM_N];
    // An entry has to agree with the letter in the member's name, such as C for OCT_CFMAX, because
    // code that reads the table never sees the name.
    static const CSlmSpectrumFwtwVisualize::Enum m_eSpectrumWeightingTable[ENUM_N];
};
extern const CDataStreamSignal DataStreamSignal;

}  // namespace Qor_Engine
