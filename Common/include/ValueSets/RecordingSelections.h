#pragma once
// Value sets of what a measurement records and where: logging interval, recorded spectra,
// audio recording, folder structure and log file format, saving, persistence class, storage
// devices, explorers, configuration loads and the streaming channels and sockets.

#include "ValueSet.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// Logging interval of the level meter.
class CRecordingInterval : public TValueSet<CRecordingInterval>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        SEC1 = 1,
        MSEC100 = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CRecordingInterval";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const COffOn::Enum m_eRecordingOnTable[ENUM_N];  // whether recording is on
    static const uint32_t m_u32IntervalMillisecondsTable[ENUM_N];  // milliseconds
    static const CXtChartResolution::Enum m_eXtChartResolutionTable[ENUM_N];  // the chart resolution that goes with it
};
extern const CRecordingInterval RecordingInterval;

// Which spectra are logged.
class CRecordingSpectrum : public TValueSet<CRecordingSpectrum>
{
public:
    enum Enum : uint32_t
    {
        NO = 0,
        LEQ = 1,
        LEQ_LMAX_LMIN = 2,
        LEQ_INST = 3,
        ALL = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = NO;
    static constexpr const char* CLASS_NAME = "CRecordingSpectrum";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRecordingSpectrum RecordingSpectrum;

class CRecordingAllSignals : public TValueSet<CRecordingAllSignals>
{
public:
    enum Enum : uint32_t
    {
        ALL = 0,
        SELECTED = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = ALL;
    static constexpr const char* CLASS_NAME = "CRecordingAllSignals";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CRecordingAllSignals RecordingAllSignals;

// Audio recording mode.
class CRecordingAudioMode : public TValueSet<CRecordingAudioMode>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        ON = 1,
        EVENTS = 2,
        MARKERS = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = OFF;
    static constexpr const char* CLASS_NAME = "CRecordingAudioMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
};
extern const CRecordingAudioMode RecordingAudioMode;

// Sample rate of recorded audio.
class CRecordingAudioSampleRate : public TValueSet<CRecordingAudioSampleRate>
{
public:
    enum Enum : uint32_t
    {
        KHZ_96 = 0,
        KHZ_48 = 1,
        KHZ_24 = 2,
        KHZ_12 = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = KHZ_24;
    static constexpr const char* CLASS_NAME = "CRecordingAudioSampleRate";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskBTable[ENUM_N];
    static const uint32_t m_u32SampleRateTable[ENUM_N];  // Hz
};
extern const CRecordingAudioSampleRate RecordingAudioSampleRate;

// Sample format of recorded audio.
class CRecordingAudioFormat : public TValueSet<CRecordingAudioFormat>
{
public:
    enum Enum : uint32_t
    {
        FLOAT_32BIT = 0,
        INT_24BIT = 1,
        COMPRESSED_4BIT = 2,
        COMPRESSED_ADPCM = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = FLOAT_32BIT;
    static constexpr const char* CLASS_NAME = "CRecordingAudioFormat";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const uint32_t m_u32DisableMaskATable[ENUM_N];
    // Bits of global state word B that choosing a member sets and clears.
    static const uint32_t m_eGlobalStateSetBEnableTable[ENUM_N];
    static const uint32_t m_eGlobalStateSetBDisableTable[ENUM_N];
    // The fastest allowed sample rate.
    static const CRecordingAudioSampleRate::Enum m_eMaxSampleRateTable[ENUM_N];
};
extern const CRecordingAudioFormat RecordingAudioFormat;

// The sound pressure level that full scale of compressed audio stands for.
class CRecordingAudioAdpcm0dBFS : public TValueSet<CRecordingAudioAdpcm0dBFS>
{
public:
    enum Enum : uint32_t
    {
        AGC = 0,
        LEVEL_140DB = 1,
        LEVEL_120DB = 2,
        LEVEL_100DB = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = AGC;
    static constexpr const char* CLASS_NAME = "CRecordingAudioAdpcm0dBFS";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const float m_f32ValueTable[ENUM_N];  // dB SPL; 200 stands for automatic gain
};
extern const CRecordingAudioAdpcm0dBFS RecordingAudioAdpcm0dBFS;

// Layout of the measurement folders.
class CRecordingFolderStructure : public TValueSet<CRecordingFolderStructure>
{
public:
    enum Enum : uint32_t
    {
        STANDARD = 0,
        NOISE_MONITORING = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = STANDARD;
    static constexpr const char* CLASS_NAME = "CRecordingFolderStructure";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Bits of global state word A that choosing a member sets and clears.
    static const uint32_t m_eGlobalStateSetAEnableTable[ENUM_N];
    static const uint32_t m_eGlobalStateSetADisableTable[ENUM_N];
};
extern const CRecordingFolderStructure RecordingFolderStructure;

// Log file format of the level meter.
class CRecordingLogFileFormat : public TValueSet<CRecordingLogFileFormat>
{
public:
    enum Enum : uint32_t
    {
        TEXT_TSV = 0,
        BINARY = 1,
        TEXT_TSV_BINARY = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = TEXT_TSV;
    static constexpr const char* CLASS_NAME = "CRecordingLogFileFormat";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // Bits of global state word A that choosing a member sets and clears.
    static const uint32_t m_eGlobalStateSetAEnableTable[ENUM_N];
    static const uint32_t m_eGlobalStateSetADisableTable[ENUM_N];
};
extern const CRecordingLogFileFormat RecordingLogFileFormat;

class CAutoSaveMode : public TValueSet<CAutoSaveMode>
{
public:
    enum Enum : uint32_t
    {
        OFF = 0,
        ASSISTED = 1,
        ON = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = ASSISTED;
    static constexpr const char* CLASS_NAME = "CAutoSaveMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CAutoSaveMode AutoSaveMode;

class CSaveButtonSubtitleState : public TValueSet<CSaveButtonSubtitleState>
{
public:
    enum Enum : uint32_t
    {
        EMPTY = 0,
        SERIES = 1,
        PARTITION = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = EMPTY;
    static constexpr const char* CLASS_NAME = "CSaveButtonSubtitleState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CSaveButtonSubtitleState SaveButtonSubtitleState;

// What the save button of a measurement screen does now.
class CSaveButtonState : public TValueSet<CSaveButtonState>
{
public:
    enum Enum : uint32_t
    {
        SAVE = 0,
        SAVE_DATA_AVAILABLE = 1,
        START_SERIES = 2,
        END_SERIES = 3,
        START_PARTITION = 4,
        END_PARTITION = 5,
    };
    static constexpr unsigned ENUM_N = 6;
    static constexpr unsigned ID_N = 6;
    static constexpr Enum DEFAULT = SAVE;
    static constexpr const char* CLASS_NAME = "CSaveButtonState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
    static const CSaveButtonSubtitleState::Enum m_eSubTitleStateTable[ENUM_N];  // the subtitle shown with it
};
extern const CSaveButtonState SaveButtonState;

// The persistence class of a parameter: which settings database keeps it.
class CPersistDb : public TValueSet<CPersistDb>
{
public:
    enum Enum : uint32_t
    {
        NOT_STORED = 0,
        STORED_MEASUREMENT = 1,
        STORED_NEITHER = 2,
        STORED_SYSTEM = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = NOT_STORED;
    static constexpr const char* CLASS_NAME = "CPersistDb";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CPersistDb PersistDb;

class CStorageDeviceType : public TValueSet<CStorageDeviceType>
{
public:
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        USB = 1,
        SDCARD = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CStorageDeviceType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStorageDeviceType StorageDeviceType;

class CDiskDeviceState : public TValueSet<CDiskDeviceState>
{
public:
    enum Enum : uint32_t
    {
        UNKNOWN = 0,
        MOUNTED = 1,
        UNMOUNTED = 2,
        READ_ONLY = 3,
        INCOMPATIBLE = 4,
        MOUNT_FAIL = 5,
        NO_ERRORS = 6,
        FORMATTING = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = UNKNOWN;
    static constexpr const char* CLASS_NAME = "CDiskDeviceState";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CDiskDeviceState DiskDeviceState;

class CExplorerEntryType : public TValueSet<CExplorerEntryType>
{
public:
    enum Enum : uint32_t
    {
        FILE = 0,
        DIRECTORY = 1,
        PARENT_DIRECTORY = 2,
        TXT = 3,
        WAV = 4,
        RT = 5,
        SI = 6,
        SLM = 7,
        STIPA = 8,
    };
    static constexpr unsigned ENUM_N = 9;
    static constexpr unsigned ID_N = 9;
    static constexpr Enum DEFAULT = FILE;
    static constexpr const char* CLASS_NAME = "CExplorerEntryType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CExplorerEntryType ExplorerEntryType;

class CExplorerEntrySortType : public TValueSet<CExplorerEntrySortType>
{
public:
    enum Enum : uint32_t
    {
        BY_NAME = 0,
        BY_SIZE = 1,
        BY_DATE = 2,
        BY_TYPE = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = BY_NAME;
    static constexpr const char* CLASS_NAME = "CExplorerEntrySortType";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CExplorerEntrySortType ExplorerEntrySortType;

class CExplorerEntryAction : public TValueSet<CExplorerEntryAction>
{
public:
    enum Enum : uint32_t
    {
        OPEN = 0,
        DELETE = 1,
        GET_INFO = 2,
        VIEW = 3,
        RESUME = 4,
        LOAD = 5,
        GET_METADATA = 6,
        RESTRICTED_DELETE = 7,
    };
    static constexpr unsigned ENUM_N = 8;
    static constexpr unsigned ID_N = 8;
    static constexpr Enum DEFAULT = OPEN;
    static constexpr const char* CLASS_NAME = "CExplorerEntryAction";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CExplorerEntryAction ExplorerEntryAction;

// How a configuration load treats the current settings.
class CConfigLoadSetupMode : public TValueSet<CConfigLoadSetupMode>
{
public:
    enum Enum : uint32_t
    {
        APPLY_ONLY = 0,
        RESET_FIRST = 1,
        RESET_FIRST_ANY_STATE = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = APPLY_ONLY;
    static constexpr const char* CLASS_NAME = "CConfigLoadSetupMode";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CConfigLoadSetupMode ConfigLoadSetupMode;

// The stream channels of the streaming service.
class CStreamingChannelId : public TValueSet<CStreamingChannelId>
{
public:
    enum Enum : uint32_t
    {
        SPLLOG = 0,
        AUDIO = 1,
        WEATHER = 2,
        SOH = 3,
        SPLREP = 4,
    };
    static constexpr unsigned ENUM_N = 5;
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = SPLLOG;
    static constexpr const char* CLASS_NAME = "CStreamingChannelId";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStreamingChannelId StreamingChannelId;

// The four streaming sockets.
class CStreamingSocketId : public TValueSet<CStreamingSocketId>
{
public:
    enum Enum : uint32_t
    {
        SOCKET_A = 0,
        SOCKET_B = 1,
        SOCKET_C = 2,
        SOCKET_D = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    static constexpr Enum DEFAULT = SOCKET_A;
    static constexpr const char* CLASS_NAME = "CStreamingSocketId";
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const char* const m_pi8ReportTextTable[ENUM_N];
};
extern const CStreamingSocketId StreamingSocketId;

}  // namespace Qor_Engine
