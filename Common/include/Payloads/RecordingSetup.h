#pragma once
// The set-up records that the core hands to the recording thread when a
// recording starts, splits or resumes, and the block of values that
// initialises a measurement function's signal processing. They never leave
// the measurement program (only the selected signals go to the displays), so
// their floats are never converted; their enumerated converters exist so that
// they can be traced and stored like any other payload. All of them travel in
// the payload heap.

#include "PayloadStruct.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/TimeZones.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Time zone, decimal separator and configuration name for the file headers.
class CRecordingGeneralSetup : public TFieldStruct<CRecordingGeneralSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingGeneralSetup";
    struct SData
    {
        int64_t StartTime;          // ms since 1970-01-01 UTC
        uint32_t DecimalSeparator;  // CDecimalSeparator
        uint32_t TimeZone;          // CTimeZone
        uint32_t DaylightSaving;    // CBoolean: in force now
        uint32_t FileNumber;        // audio file within the measurement, from 1; else 0
        int32_t ReportIndex;        // 1, or the position in a measurement series
        char ReportComment[20];
        uint8_t UseUtc;             // 1 when text files carry UTC times
        uint8_t Reserved3;
        CString::SData ConfigName;  // empty or blank-led: the function's standard name
        uint8_t Padding[2];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(DecimalSeparator, d.DecimalSeparator);
        v.member(TimeZone, d.TimeZone);
        v.member(Boolean, d.DaylightSaving);
        v.record(String, d.ConfigName);
    }
};
extern const CRecordingGeneralSetup RecordingGeneralSetup;

// The sensor and device data for the file headers.
class CRecordingHwsetup : public TFieldStruct<CRecordingHwsetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingHwsetup";
    struct SData
    {
        CMeasVal::SData Sensitivity;    // SENSOR_SENSITIVITY scaled for display
        int64_t SensitivityTime;        // its calibration time
        uint32_t SensitivityStatus;     // CSensitivityStatus
        uint32_t ManufacturerId;
        uint32_t ModelNumber;
        uint32_t SerialNumber;
        uint32_t SoundFieldCorrection;  // CSensorSoundFieldCorrections
        uint32_t AccessoryCorrection;   // CSensorAccessoryCorrections
        char DeviceSerial[16];          // the instrument's serial number
        uint8_t SensorDetected;
        uint8_t Padding[3];
        CNoiseLocInformation::SData NoiseLocInfo;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(MeasVal, d.Sensitivity);
        v.member(SensitivityStatus, d.SensitivityStatus);
        v.member(SensorSoundFieldCorrections, d.SoundFieldCorrection);
        v.member(SensorAccessoryCorrections, d.AccessoryCorrection);
        v.record(NoiseLocInformation, d.NoiseLocInfo);
    }
};
extern const CRecordingHwsetup RecordingHwsetup;

// Where the files go and how they are named.
class CRecordingPathSetup : public TFieldStruct<CRecordingPathSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingPathSetup";
    // The event and series words of a measurement without them.
    static constexpr int64_t NO_EVENT_TIME = 0x7FFFFFFFFFFFFFFF;
    static constexpr int32_t NONE = 0x7FFFFFFF;
    struct SData
    {
        int64_t CreateTime;         // ms since 1970-01-01 UTC
        int64_t EventTime;          // ms since 1970-01-01 UTC, or NO_EVENT_TIME
        int32_t EventCount;         // or NONE
        int32_t EventFolderIdx;     // or NONE
        int32_t EventFolderSubIdx;  // or NONE
        CString::SData DrivePath;
        CString::SData DateFolder;
        CString::SData NamePrefix;
        uint32_t MeasFunction;        // CMeasFunction
        uint32_t MappedMeasFunction;  // CMeasFunction: the one the files are named after
        uint32_t MeasIdx;
        int32_t NameStyle;            // 4 for a new measurement
        uint32_t MeasIdxFcn;          // CMeasIdxFcn
        int32_t MeasSeriesPos;        // or NONE
        uint32_t FolderStructure;     // CRecordingFolderStructure
        uint32_t LogFileFormat;       // CRecordingLogFileFormat
        uint32_t SiBaseMeasurement;   // CSiBaseMeasurement
        uint32_t FileSubIndex;
        uint8_t UseFileSubIndex;
        uint8_t PushLock;
        uint8_t ScreensFolder;
        uint8_t SeriesStarted;  // the work-folder log is deleted at report end only when 0
        uint8_t Resumed;
        uint8_t ResumeAction;
        uint8_t EventRecording;
        uint8_t Padding;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.DrivePath);
        v.record(String, d.DateFolder);
        v.record(String, d.NamePrefix);
        v.member(MeasFunction, d.MeasFunction);
        v.member(MeasFunction, d.MappedMeasFunction);
        v.member(MeasIdxFcn, d.MeasIdxFcn);
        v.member(RecordingFolderStructure, d.FolderStructure);
        v.member(RecordingLogFileFormat, d.LogFileFormat);
        v.member(SiBaseMeasurement, d.SiBaseMeasurement);
    }
};
extern const CRecordingPathSetup RecordingPathSetup;

// The marker names for the file headers.
class CRecordingMarkerSetup : public TFieldStruct<CRecordingMarkerSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingMarkerSetup";
    static constexpr unsigned NAMES_N = 8;
    // Entries 0..5 are the names of the six marker buttons.
    static constexpr unsigned PERIODIC_MARKER = 6;
    static constexpr unsigned LEVEL_MARKER = 7;
    static constexpr const char* PERIODIC_MARKER_NAME = "Zel Periodic";
    static constexpr const char* LEVEL_MARKER_NAME = "Zel Level";
    struct SData
    {
        CString::SData Name[NAMES_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
    }
};
extern const CRecordingMarkerSetup RecordingMarkerSetup;

// SLM_RECORDING_SELECTED_SIGNALS: the level types selected for logging, as a
// display edits them.
class CRecordingSelectedSignals : public TFieldStruct<CRecordingSelectedSignals, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingSelectedSignals";
    static constexpr unsigned SIGNALS_N = 10;
    struct SData
    {
        uint32_t NumOfActiveSignals;
        uint32_t Signals[SIGNALS_N];  // CSlmLevelType; OFF_STD from NumOfActiveSignals on
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SlmLevelType, d.Signals);
    }

    // The record of the ten selection parameters SLM_RECORDING_SIGNAL_SEL_1..10:
    // the selected ones in parameter order, the empty ones (OFF_STD) after them.
    static SData fromSelection(const uint32_t (&au32Selection)[SIGNALS_N]);

    // What a display's record makes of the ten selection parameters. A count
    // above ten is cut to ten; a level type that cannot be logged, or that is
    // already taken, is left out; the parameters not filled become OFF_STD.
    static void toSelection(const SData& d, uint32_t (&au32Selection)[SIGNALS_N]);
};
extern const CRecordingSelectedSignals RecordingSelectedSignals;

// SLM_RECORDING_WB_SETUP: the level meter's logging set-up. 2560 bytes:
// keep it in the payload heap or a member, never on a thread's stack.
class CRecordingSlmSetup : public TFieldStruct<CRecordingSlmSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingSlmSetup";
    static constexpr unsigned GLIDING_TIMES_N = 4;
    static constexpr unsigned PERCENTILES_N = 7;
    static constexpr unsigned SIGNALS_N = CSlmLevelType::ENUM_N;
    static constexpr unsigned VISUALIZE_N = 4;
    struct SData
    {
        CRecordingPathSetup::SData PathSetup;
        CRecordingHwsetup::SData HwSetup;
        CRecordingGeneralSetup::SData GeneralSetup;
        CRecordingMarkerSetup::SData MarkerSetup;
        int64_t KSetTimeStamp;
        uint32_t RecordingOn;                    // COffOn
        uint32_t RecordingInterval;
        uint32_t WeatherInterval;                // CSlmWeatherLogInterval
        uint32_t AudioMode;                      // CRecordingAudioMode
        uint32_t AudioFormat;                    // CRecordingAudioFormat
        uint32_t Adpcm0dBFS;                     // CRecordingAudioAdpcm0dBFS
        uint32_t TimerMode;                      // CTimerMode
        uint32_t TimerSet;
        uint32_t GlidingTimes[GLIDING_TIMES_N];  // CGlidingTime
        float Percentiles[PERCENTILES_N];
        uint32_t NumOfSignals;
        uint32_t Signals[SIGNALS_N];             // CSlmLevelType, in the order added; all converted
        float K1;
        float K2;
        uint32_t KSetValueStatus;                // CKSetValueStatus
        uint32_t RecordingSpectra;               // CRecordingSpectrum
        uint32_t SpectrumOctRes;                 // CTwelfthSpectrumOctRes
        uint32_t SpectrumFwtw;                   // CSlmSpectrumFwtw
        uint32_t SpectrumVisualize[VISUALIZE_N]; // CSlmSpectrumFwtwVisualize
        uint32_t SpectrumUnit;                   // the unit of UNITS_LEVEL_SLM_SPECTRUM
        uint32_t ReportStatus;                   // CSlmResultReportStatus
        uint32_t PercentileSource;               // CSlmWBPercentileSourceSelection
        int32_t SplitTime;
        uint32_t SplitIntervalSeconds;
        uint32_t Reserved;
        uint32_t AudioFileSplit;
        int32_t AudioClockShift;
        uint8_t IsSplit;                         // 1 when it continues a measurement after a split
        uint8_t HasClockShift;
        uint8_t MarkersOn;                       // the logs carry a Markers column and row
        uint8_t Valid;                           // set last when filling the set-up
        uint8_t Padding[4];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(RecordingPathSetup, d.PathSetup);
        v.record(RecordingHwsetup, d.HwSetup);
        v.record(RecordingGeneralSetup, d.GeneralSetup);
        v.record(RecordingMarkerSetup, d.MarkerSetup);
        v.member(OffOn, d.RecordingOn);
        v.member(SlmWeatherLogInterval, d.WeatherInterval);
        v.member(RecordingAudioMode, d.AudioMode);
        v.member(RecordingAudioFormat, d.AudioFormat);
        v.member(RecordingAudioAdpcm0dBFS, d.Adpcm0dBFS);
        v.member(TimerMode, d.TimerMode);
        v.member(GlidingTime, d.GlidingTimes);
        v.member(SlmLevelType, d.Signals);
        v.member(KSetValueStatus, d.KSetValueStatus);
        v.member(RecordingSpectrum, d.RecordingSpectra);
        v.member(TwelfthSpectrumOctRes, d.SpectrumOctRes);
        v.member(SlmSpectrumFwtw, d.SpectrumFwtw);
        v.member(SlmSpectrumFwtwVisualize, d.SpectrumVisualize);
        v.member(SlmResultReportStatus, d.ReportStatus);
        v.member(SlmWBPercentileSourceSelection, d.PercentileSource);
    }
};
extern const CRecordingSlmSetup RecordingSlmSetup;

// RECORDING_AUDIO_START and RECORDING_AUDIO_SPLITTING: one audio file. The
// file's time stamp is GeneralSetup.StartTime + SamplePos * 1000 / 96000 ms.
class CRecordingAudioSetup : public TFieldStruct<CRecordingAudioSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingAudioSetup";
    struct SData
    {
        uint32_t WaveType;    // CRecordingWaveType
        uint32_t Reserved;
        uint64_t SamplePos;   // samples at 96000 per second where the file starts
        CRecordingHwsetup::SData HwSetup;
        CRecordingGeneralSetup::SData GeneralSetup;
        CRecordingPathSetup::SData PathSetup;
        uint32_t AudioFormat; // CRecordingAudioFormat
        uint32_t SampleRate;  // CRecordingAudioSampleRate
        uint32_t Adpcm0dBFS;  // CRecordingAudioAdpcm0dBFS
        uint32_t Reserved2;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RecordingWaveType, d.WaveType);
        v.record(RecordingHwsetup, d.HwSetup);
        v.record(RecordingGeneralSetup, d.GeneralSetup);
        v.record(RecordingPathSetup, d.PathSetup);
        v.member(RecordingAudioFormat, d.AudioFormat);
        v.member(RecordingAudioSampleRate, d.SampleRate);
        v.member(RecordingAudioAdpcm0dBFS, d.Adpcm0dBFS);
    }
};
extern const CRecordingAudioSetup RecordingAudioSetup;

// RECORDING_AUDIO_DATA: one block of recorded audio, full scale 1.0. 4080
// bytes: keep it in the payload heap, never on a thread's stack.
class CRecordingAudioData : public TPayloadStruct<CRecordingAudioData>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingAudioData";
    static constexpr unsigned SAMPLES_N = 1016;
    struct SData
    {
        uint8_t Reserved[8];
        uint32_t NumOfSamples;
        uint32_t Reserved2;
        float Samples[SAMPLES_N];  // 0 after NumOfSamples
    };
};
extern const CRecordingAudioData RecordingAudioData;

// The values of a measurement function's initialisation list, entry i for the
// list's i-th parameter; the receiving thread sets them in list order.
class CDspSetupData : public TPayloadStruct<CDspSetupData>
{
public:
    static constexpr const char* CLASS_NAME = "CDspSetupData";
    static constexpr unsigned VALUES_N = 128;
    struct SData
    {
        uint32_t Values[VALUES_N];
    };
};
extern const CDspSetupData DspSetupData;

static_assert(sizeof(CRecordingGeneralSetup::SData) == 168);
static_assert(offsetof(CRecordingGeneralSetup::SData, DecimalSeparator) == 8);
static_assert(offsetof(CRecordingGeneralSetup::SData, TimeZone) == 12);
static_assert(offsetof(CRecordingGeneralSetup::SData, DaylightSaving) == 16);
static_assert(offsetof(CRecordingGeneralSetup::SData, FileNumber) == 20);
static_assert(offsetof(CRecordingGeneralSetup::SData, ReportIndex) == 24);
static_assert(offsetof(CRecordingGeneralSetup::SData, ReportComment) == 28);
static_assert(offsetof(CRecordingGeneralSetup::SData, UseUtc) == 48);
static_assert(offsetof(CRecordingGeneralSetup::SData, Reserved3) == 49);
static_assert(offsetof(CRecordingGeneralSetup::SData, ConfigName) == 50);

static_assert(sizeof(CRecordingHwsetup::SData) == 304);
static_assert(offsetof(CRecordingHwsetup::SData, SensitivityTime) == 8);
static_assert(offsetof(CRecordingHwsetup::SData, SensitivityStatus) == 16);
static_assert(offsetof(CRecordingHwsetup::SData, ManufacturerId) == 20);
static_assert(offsetof(CRecordingHwsetup::SData, ModelNumber) == 24);
static_assert(offsetof(CRecordingHwsetup::SData, SerialNumber) == 28);
static_assert(offsetof(CRecordingHwsetup::SData, SoundFieldCorrection) == 32);
static_assert(offsetof(CRecordingHwsetup::SData, AccessoryCorrection) == 36);
static_assert(offsetof(CRecordingHwsetup::SData, DeviceSerial) == 40);
static_assert(offsetof(CRecordingHwsetup::SData, SensorDetected) == 56);
static_assert(offsetof(CRecordingHwsetup::SData, NoiseLocInfo) == 60);

static_assert(sizeof(CRecordingPathSetup::SData) == 424);
static_assert(offsetof(CRecordingPathSetup::SData, EventTime) == 8);
static_assert(offsetof(CRecordingPathSetup::SData, EventCount) == 16);
static_assert(offsetof(CRecordingPathSetup::SData, EventFolderIdx) == 20);
static_assert(offsetof(CRecordingPathSetup::SData, EventFolderSubIdx) == 24);
static_assert(offsetof(CRecordingPathSetup::SData, DrivePath) == 28);
static_assert(offsetof(CRecordingPathSetup::SData, DateFolder) == 144);
static_assert(offsetof(CRecordingPathSetup::SData, NamePrefix) == 260);
static_assert(offsetof(CRecordingPathSetup::SData, MeasFunction) == 376);
static_assert(offsetof(CRecordingPathSetup::SData, MappedMeasFunction) == 380);
static_assert(offsetof(CRecordingPathSetup::SData, MeasIdx) == 384);
static_assert(offsetof(CRecordingPathSetup::SData, NameStyle) == 388);
static_assert(offsetof(CRecordingPathSetup::SData, MeasIdxFcn) == 392);
static_assert(offsetof(CRecordingPathSetup::SData, MeasSeriesPos) == 396);
static_assert(offsetof(CRecordingPathSetup::SData, FolderStructure) == 400);
static_assert(offsetof(CRecordingPathSetup::SData, LogFileFormat) == 404);
static_assert(offsetof(CRecordingPathSetup::SData, SiBaseMeasurement) == 408);
static_assert(offsetof(CRecordingPathSetup::SData, FileSubIndex) == 412);
static_assert(offsetof(CRecordingPathSetup::SData, UseFileSubIndex) == 416);
static_assert(offsetof(CRecordingPathSetup::SData, PushLock) == 417);
static_assert(offsetof(CRecordingPathSetup::SData, ScreensFolder) == 418);
static_assert(offsetof(CRecordingPathSetup::SData, SeriesStarted) == 419);
static_assert(offsetof(CRecordingPathSetup::SData, Resumed) == 420);
static_assert(offsetof(CRecordingPathSetup::SData, ResumeAction) == 421);
static_assert(offsetof(CRecordingPathSetup::SData, EventRecording) == 422);

static_assert(sizeof(CRecordingMarkerSetup::SData) == 928);

static_assert(sizeof(CRecordingSelectedSignals::SData) == 44);
static_assert(offsetof(CRecordingSelectedSignals::SData, Signals) == 4);

static_assert(sizeof(CRecordingSlmSetup::SData) == 2560);
static_assert(offsetof(CRecordingSlmSetup::SData, HwSetup) == 424);
static_assert(offsetof(CRecordingSlmSetup::SData, GeneralSetup) == 728);
static_assert(offsetof(CRecordingSlmSetup::SData, MarkerSetup) == 896);
static_assert(offsetof(CRecordingSlmSetup::SData, KSetTimeStamp) == 1824);
static_assert(offsetof(CRecordingSlmSetup::SData, RecordingOn) == 1832);
static_assert(offsetof(CRecordingSlmSetup::SData, RecordingInterval) == 1836);
static_assert(offsetof(CRecordingSlmSetup::SData, WeatherInterval) == 1840);
static_assert(offsetof(CRecordingSlmSetup::SData, AudioMode) == 1844);
static_assert(offsetof(CRecordingSlmSetup::SData, AudioFormat) == 1848);
static_assert(offsetof(CRecordingSlmSetup::SData, Adpcm0dBFS) == 1852);
static_assert(offsetof(CRecordingSlmSetup::SData, TimerMode) == 1856);
static_assert(offsetof(CRecordingSlmSetup::SData, TimerSet) == 1860);
static_assert(offsetof(CRecordingSlmSetup::SData, GlidingTimes) == 1864);
static_assert(offsetof(CRecordingSlmSetup::SData, Percentiles) == 1880);
static_assert(offsetof(CRecordingSlmSetup::SData, NumOfSignals) == 1908);
static_assert(offsetof(CRecordingSlmSetup::SData, Signals) == 1912);
static_assert(offsetof(CRecordingSlmSetup::SData, K1) == 2480);
static_assert(offsetof(CRecordingSlmSetup::SData, K2) == 2484);
static_assert(offsetof(CRecordingSlmSetup::SData, KSetValueStatus) == 2488);
static_assert(offsetof(CRecordingSlmSetup::SData, RecordingSpectra) == 2492);
static_assert(offsetof(CRecordingSlmSetup::SData, SpectrumOctRes) == 2496);
static_assert(offsetof(CRecordingSlmSetup::SData, SpectrumFwtw) == 2500);
static_assert(offsetof(CRecordingSlmSetup::SData, SpectrumVisualize) == 2504);
static_assert(offsetof(CRecordingSlmSetup::SData, SpectrumUnit) == 2520);
static_assert(offsetof(CRecordingSlmSetup::SData, ReportStatus) == 2524);
static_assert(offsetof(CRecordingSlmSetup::SData, PercentileSource) == 2528);
static_assert(offsetof(CRecordingSlmSetup::SData, SplitTime) == 2532);
static_assert(offsetof(CRecordingSlmSetup::SData, SplitIntervalSeconds) == 2536);
static_assert(offsetof(CRecordingSlmSetup::SData, Reserved) == 2540);
static_assert(offsetof(CRecordingSlmSetup::SData, AudioFileSplit) == 2544);
static_assert(offsetof(CRecordingSlmSetup::SData, AudioClockShift) == 2548);
static_assert(offsetof(CRecordingSlmSetup::SData, IsSplit) == 2552);
static_assert(offsetof(CRecordingSlmSetup::SData, HasClockShift) == 2553);
static_assert(offsetof(CRecordingSlmSetup::SData, MarkersOn) == 2554);
static_assert(offsetof(CRecordingSlmSetup::SData, Valid) == 2555);

static_assert(sizeof(CRecordingAudioSetup::SData) == 928);
static_assert(offsetof(CRecordingAudioSetup::SData, Reserved) == 4);
static_assert(offsetof(CRecordingAudioSetup::SData, SamplePos) == 8);
static_assert(offsetof(CRecordingAudioSetup::SData, HwSetup) == 16);
static_assert(offsetof(CRecordingAudioSetup::SData, GeneralSetup) == 320);
static_assert(offsetof(CRecordingAudioSetup::SData, PathSetup) == 488);
static_assert(offsetof(CRecordingAudioSetup::SData, AudioFormat) == 912);
static_assert(offsetof(CRecordingAudioSetup::SData, SampleRate) == 916);
static_assert(offsetof(CRecordingAudioSetup::SData, Adpcm0dBFS) == 920);
static_assert(offsetof(CRecordingAudioSetup::SData, Reserved2) == 924);

static_assert(sizeof(CRecordingAudioData::SData) == 4080);
static_assert(offsetof(CRecordingAudioData::SData, NumOfSamples) == 8);
static_assert(offsetof(CRecordingAudioData::SData, Reserved2) == 12);
static_assert(offsetof(CRecordingAudioData::SData, Samples) == 16);

static_assert(sizeof(CDspSetupData::SData) == 512);
}  // namespace Qor_Engine
