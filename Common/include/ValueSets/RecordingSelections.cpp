#include "ValueSets/RecordingSelections.h"

namespace Qor_Engine
{
// CRecordingInterval
const CRecordingInterval RecordingInterval;
const uint32_t CRecordingInterval::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CRecordingInterval::Enum CRecordingInterval::m_eEnumTable[ID_N] = {
    OFF, SEC1, MSEC100
};
const char* const CRecordingInterval::m_pi8ReportTextTable[ENUM_N] = {
    "off", "", ""
};
const COffOn::Enum CRecordingInterval::m_eRecordingOnTable[ENUM_N] = {
    COffOn::OFF, COffOn::ON, COffOn::ON
};
const uint32_t CRecordingInterval::m_u32IntervalMillisecondsTable[ENUM_N] = {
    1000, 1000, 100
};
const CXtChartResolution::Enum CRecordingInterval::m_eXtChartResolutionTable[ENUM_N] = {
    CXtChartResolution::TRES_1_SECOND, CXtChartResolution::TRES_1_SECOND, CXtChartResolution::TRES_100_MILLISECONDS,
};

// CRecordingSpectrum
const CRecordingSpectrum RecordingSpectrum;
const uint32_t CRecordingSpectrum::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 4, 3
};
const CRecordingSpectrum::Enum CRecordingSpectrum::m_eEnumTable[ID_N] = {
    NO, LEQ, LEQ_LMAX_LMIN, ALL, LEQ_INST
};
const char* const CRecordingSpectrum::m_pi8ReportTextTable[ENUM_N] = {
    "off", "", "", "", ""
};

// CRecordingAllSignals
const CRecordingAllSignals RecordingAllSignals;
const uint32_t CRecordingAllSignals::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CRecordingAllSignals::Enum CRecordingAllSignals::m_eEnumTable[ID_N] = {
    ALL, SELECTED
};
const char* const CRecordingAllSignals::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};

// CRecordingAudioMode
const CRecordingAudioMode RecordingAudioMode;
const uint32_t CRecordingAudioMode::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRecordingAudioMode::Enum CRecordingAudioMode::m_eEnumTable[ID_N] = {
    OFF, ON, MARKERS, MARKERS
};
const char* const CRecordingAudioMode::m_pi8ReportTextTable[ENUM_N] = {
    "off", "on", "events only", "markers only"
};
const uint32_t CRecordingAudioMode::m_u32DisableMaskATable[ENUM_N] = {
    0, 0x800000, 0x808000, 0x800000
};

// CRecordingAudioSampleRate
const CRecordingAudioSampleRate RecordingAudioSampleRate;
const uint32_t CRecordingAudioSampleRate::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRecordingAudioSampleRate::Enum CRecordingAudioSampleRate::m_eEnumTable[ID_N] = {
    KHZ_96, KHZ_48, KHZ_24, KHZ_12
};
const char* const CRecordingAudioSampleRate::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};
const uint32_t CRecordingAudioSampleRate::m_u32DisableMaskBTable[ENUM_N] = {
    0x80, 0x80, 0, 0
};
const uint32_t CRecordingAudioSampleRate::m_u32SampleRateTable[ENUM_N] = {
    96000, 48000, 24000, 12000
};

// CRecordingAudioFormat
const CRecordingAudioFormat RecordingAudioFormat;
const uint32_t CRecordingAudioFormat::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRecordingAudioFormat::Enum CRecordingAudioFormat::m_eEnumTable[ID_N] = {
    FLOAT_32BIT, INT_24BIT, COMPRESSED_ADPCM, COMPRESSED_ADPCM
};
const char* const CRecordingAudioFormat::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};
const uint32_t CRecordingAudioFormat::m_u32DisableMaskATable[ENUM_N] = {
    0, 0, 0x8000, 0
};
const uint32_t CRecordingAudioFormat::m_eGlobalStateSetBEnableTable[ENUM_N] = {
    0, 0, 0x80, 0x80
};
const uint32_t CRecordingAudioFormat::m_eGlobalStateSetBDisableTable[ENUM_N] = {
    0x80, 0x80, 0, 0
};
const CRecordingAudioSampleRate::Enum CRecordingAudioFormat::m_eMaxSampleRateTable[ENUM_N] = {
    CRecordingAudioSampleRate::KHZ_96, CRecordingAudioSampleRate::KHZ_96, CRecordingAudioSampleRate::KHZ_24,
    CRecordingAudioSampleRate::KHZ_24
};

// CRecordingAudioAdpcm0dBFS
const CRecordingAudioAdpcm0dBFS RecordingAudioAdpcm0dBFS;
const uint32_t CRecordingAudioAdpcm0dBFS::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CRecordingAudioAdpcm0dBFS::Enum CRecordingAudioAdpcm0dBFS::m_eEnumTable[ID_N] = {
    AGC, LEVEL_140DB, LEVEL_120DB, LEVEL_100DB
};
const char* const CRecordingAudioAdpcm0dBFS::m_pi8ReportTextTable[ENUM_N] = {
    "AGC", "140dBSPL", "120dBSPL", "100dBSPL"
};
const float CRecordingAudioAdpcm0dBFS::m_f32ValueTable[ENUM_N] = {
    200.0f, 140.0f, 120.0f, 100.0f
};

// CRecordingFolderStructure
const CRecordingFolderStructure RecordingFolderStructure;
const uint32_t CRecordingFolderStructure::m_u32IdTable[ENUM_N] = {
    0, 1
};
const CRecordingFolderStructure::Enum CRecordingFolderStructure::m_eEnumTable[ID_N] = {
    STANDARD, NOISE_MONITORING
};
const char* const CRecordingFolderStructure::m_pi8ReportTextTable[ENUM_N] = {
    "", ""
};
const uint32_t CRecordingFolderStructure::m_eGlobalStateSetAEnableTable[ENUM_N] = {
    0, 0x2000
};
const uint32_t CRecordingFolderStructure::m_eGlobalStateSetADisableTable[ENUM_N] = {
    0x2000, 0
};

// CRecordingLogFileFormat
const CRecordingLogFileFormat RecordingLogFileFormat;
const uint32_t CRecordingLogFileFormat::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CRecordingLogFileFormat::Enum CRecordingLogFileFormat::m_eEnumTable[ID_N] = {
    TEXT_TSV, BINARY, TEXT_TSV_BINARY
};
const char* const CRecordingLogFileFormat::m_pi8ReportTextTable[ENUM_N] = {
    "Text TSV", "Binary", "Text TSV + Binary"
};
const uint32_t CRecordingLogFileFormat::m_eGlobalStateSetAEnableTable[ENUM_N] = {
    0, 0x4000, 0x4000
};
const uint32_t CRecordingLogFileFormat::m_eGlobalStateSetADisableTable[ENUM_N] = {
    0x4000, 0, 0
};

// CAutoSaveMode
const CAutoSaveMode AutoSaveMode;
const uint32_t CAutoSaveMode::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CAutoSaveMode::Enum CAutoSaveMode::m_eEnumTable[ID_N] = {
    OFF, ASSISTED, ON
};
const char* const CAutoSaveMode::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CSaveButtonSubtitleState
const CSaveButtonSubtitleState SaveButtonSubtitleState;
const uint32_t CSaveButtonSubtitleState::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CSaveButtonSubtitleState::Enum CSaveButtonSubtitleState::m_eEnumTable[ID_N] = {
    EMPTY, SERIES, PARTITION
};
const char* const CSaveButtonSubtitleState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CSaveButtonState
const CSaveButtonState SaveButtonState;
const uint32_t CSaveButtonState::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5
};
const CSaveButtonState::Enum CSaveButtonState::m_eEnumTable[ID_N] = {
    SAVE, SAVE_DATA_AVAILABLE, START_SERIES, END_SERIES, START_PARTITION, END_PARTITION
};
const char* const CSaveButtonState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", ""
};
const CSaveButtonSubtitleState::Enum CSaveButtonState::m_eSubTitleStateTable[ENUM_N] = {
    CSaveButtonSubtitleState::EMPTY, CSaveButtonSubtitleState::EMPTY, CSaveButtonSubtitleState::SERIES,
    CSaveButtonSubtitleState::SERIES, CSaveButtonSubtitleState::PARTITION, CSaveButtonSubtitleState::PARTITION
};

// CPersistDb
const CPersistDb PersistDb;
const uint32_t CPersistDb::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CPersistDb::Enum CPersistDb::m_eEnumTable[ID_N] = {
    NOT_STORED, STORED_MEASUREMENT, STORED_NEITHER, STORED_SYSTEM
};
const char* const CPersistDb::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CStorageDeviceType
const CStorageDeviceType StorageDeviceType;
const uint32_t CStorageDeviceType::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CStorageDeviceType::Enum CStorageDeviceType::m_eEnumTable[ID_N] = {
    UNKNOWN, USB, SDCARD
};
const char* const CStorageDeviceType::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CDiskDeviceState
const CDiskDeviceState DiskDeviceState;
const uint32_t CDiskDeviceState::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
const CDiskDeviceState::Enum CDiskDeviceState::m_eEnumTable[ID_N] = {
    UNKNOWN, MOUNTED, UNMOUNTED, READ_ONLY, INCOMPATIBLE, MOUNT_FAIL, NO_ERRORS, FORMATTING
};
const char* const CDiskDeviceState::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", ""
};

// CExplorerEntryType
const CExplorerEntryType ExplorerEntryType;
const uint32_t CExplorerEntryType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8
};
const CExplorerEntryType::Enum CExplorerEntryType::m_eEnumTable[ID_N] = {
    FILE, DIRECTORY, PARENT_DIRECTORY, TXT, WAV, RT, SI, SLM, STIPA
};
const char* const CExplorerEntryType::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", "", ""
};

// CExplorerEntrySortType
const CExplorerEntrySortType ExplorerEntrySortType;
const uint32_t CExplorerEntrySortType::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CExplorerEntrySortType::Enum CExplorerEntrySortType::m_eEnumTable[ID_N] = {
    BY_NAME, BY_SIZE, BY_DATE, BY_TYPE
};
const char* const CExplorerEntrySortType::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", ""
};

// CExplorerEntryAction
const CExplorerEntryAction ExplorerEntryAction;
const uint32_t CExplorerEntryAction::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4, 5, 6, 7
};
const CExplorerEntryAction::Enum CExplorerEntryAction::m_eEnumTable[ID_N] = {
    OPEN, DELETE, GET_INFO, VIEW, RESUME, LOAD, GET_METADATA, RESTRICTED_DELETE
};
const char* const CExplorerEntryAction::m_pi8ReportTextTable[ENUM_N] = {
    "", "", "", "", "", "", "", ""
};

// CConfigLoadSetupMode
const CConfigLoadSetupMode ConfigLoadSetupMode;
const uint32_t CConfigLoadSetupMode::m_u32IdTable[ENUM_N] = {
    0, 1, 2
};
const CConfigLoadSetupMode::Enum CConfigLoadSetupMode::m_eEnumTable[ID_N] = {
    APPLY_ONLY, RESET_FIRST, RESET_FIRST_ANY_STATE
};
const char* const CConfigLoadSetupMode::m_pi8ReportTextTable[ENUM_N] = {
    "", "", ""
};

// CStreamingChannelId
const CStreamingChannelId StreamingChannelId;
const uint32_t CStreamingChannelId::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3, 4
};
const CStreamingChannelId::Enum CStreamingChannelId::m_eEnumTable[ID_N] = {
    SPLLOG, AUDIO, WEATHER, SOH, SPLREP
};
const char* const CStreamingChannelId::m_pi8ReportTextTable[ENUM_N] = {
    "Stream SPLLOG Channel", "Stream Audio Channel", "Stream Weather Channel", "Stream SOH Channel",
    "Stream SPLREP Channel"
};

// CStreamingSocketId
const CStreamingSocketId StreamingSocketId;
const uint32_t CStreamingSocketId::m_u32IdTable[ENUM_N] = {
    0, 1, 2, 3
};
const CStreamingSocketId::Enum CStreamingSocketId::m_eEnumTable[ID_N] = {
    SOCKET_A, SOCKET_B, SOCKET_C, SOCKET_D
};
const char* const CStreamingSocketId::m_pi8ReportTextTable[ENUM_N] = {
    "Streaming Socket A", "Streaming Socket B", "Streaming Socket C", "Streaming Socket D"
};

}  // namespace Qor_Engine
