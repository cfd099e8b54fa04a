#pragma once
// The records that carry the level meter's logged and reported values from
// the signal-processing thread through the core to the recording thread and
// the result store, the file-status event of the recording thread and the two
// records of voice-note playback. None of them leaves the measurement program.
//
// Every logged or reported record starts with two time words: ElapsedMs, the
// measurement time at the end of the interval, ms, and Interval, the length of
// the interval in hundredths of a second.

#include "PayloadStruct.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/NoiseLocLiveData.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/UiPopupChartMarker.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
constexpr unsigned SLM_SPECTRUM_BANDS_N = CSpectrumData::BANDS_N;

// SLM_RECORDING_WB_DATA (a logged interval) and SLM_RECORDING_WB_DATA_FINAL
// (the final line). In a logged line entry i of Levels belongs to the i-th
// signal of the set-up's Signals; inside CSlmResult to member i of
// CSlmLevelType, and only the time words, Levels and RangeViolations are set.
class CRecordingSlmWbData : public TFieldStruct<CRecordingSlmWbData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingSlmWbData";
    static constexpr unsigned LEVELS_N = CSlmLevelType::ENUM_N;
    // LAeq, LCeq, LZeq, LAPKmax, LCPKmax and LZPKmax, in this order.
    static constexpr unsigned RANGE_VIOLATIONS_N = 6;
    struct SData
    {
        uint32_t ElapsedMs;
        uint32_t Interval;
        float Levels[LEVELS_N];                       // in the units of their level types
        uint32_t RangeViolations[RANGE_VIOLATIONS_N]; // CRangeViolation
        uint32_t Paused;                              // CBoolean
        uint32_t Reserved1;
        CSlmMarkerLabels::SData MarkerLabels;
        uint32_t Reserved2;
        CNoiseLocResults::SData NoiseLocResults;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RangeViolation, d.RangeViolations);
        v.member(Boolean, d.Paused);
        v.record(SlmMarkerLabels, d.MarkerLabels);
        v.record(NoiseLocResults, d.NoiseLocResults);
    }
};
extern const CRecordingSlmWbData RecordingSlmWbData;

// SLM_RECORDING_SPECTRUM_DATA (a logged interval) and
// SLM_RECORDING_SPECTRUM_DATA_FINAL (the final line). Each spectrum holds as
// many bands as the current resolution has, from the first entry on. 2316
// bytes: keep it in the payload heap, never on a thread's stack.
class CRecordingSlmSpectrumData
    : public TFieldStruct<CRecordingSlmSpectrumData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingSlmSpectrumData";
    struct SData
    {
        uint32_t ElapsedMs;
        uint32_t Interval;
        float Spectrum1[SLM_SPECTRUM_BANDS_N];  // equivalent level; dB, may be undefined
        float Spectrum2[SLM_SPECTRUM_BANDS_N];  // minimum
        float Spectrum3[SLM_SPECTRUM_BANDS_N];  // maximum
        float Spectrum4[SLM_SPECTRUM_BANDS_N];  // instantaneous; undefined on a final line
        uint32_t RangeViolation;                // CRangeViolation
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RangeViolation, d.RangeViolation);
    }
};
extern const CRecordingSlmSpectrumData RecordingSlmSpectrumData;

// The spectra of one report interval inside CSlmResult. Entry i of Spectra is
// the spectrum of member i of CSlmSpectrumSignalSelect; the live and hold
// spectra (members 0 and 5) are never filled. 8780 bytes: never on a
// thread's stack.
class CSlmResultSpectrumData : public TFieldStruct<CSlmResultSpectrumData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSlmResultSpectrumData";
    static constexpr unsigned SPECTRA_N = 15;
    struct SData
    {
        uint32_t NumValidBands;   // bands of each spectrum at the current resolution
        uint32_t ElapsedMs;
        uint32_t Interval;
        uint32_t RangeViolation;  // CRangeViolation
        uint32_t Reserved;
        CSpectrumData::SData Spectra[SPECTRA_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RangeViolation, d.RangeViolation);
        v.record(SpectrumData, d.Spectra);
    }
};
extern const CSlmResultSpectrumData SlmResultSpectrumData;

// SLM_RESULT, SLM_REPORT_RESULT_END and SLM_REPORT_RESULT_REPEAT: all results
// of one report interval or of one position of a measurement series, the
// largest payload of the system. 12104 bytes: keep it in the payload heap or
// a member, never on a thread's stack.
class CSlmResult : public TFieldStruct<CSlmResult, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSlmResult";
    struct SData
    {
        CRecordingSlmSetup::SData Setup;
        CRecordingSlmWbData::SData WbData;
        CSlmResultSpectrumData::SData SpectrumData;
        uint8_t PositionEnabled;  // 0 for a disabled position: kept, but not averaged
        uint8_t Padding[11];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(RecordingSlmSetup, d.Setup);
        v.record(RecordingSlmWbData, d.WbData);
        v.record(SlmResultSpectrumData, d.SpectrumData);
    }
};
extern const CSlmResult SlmResult;

// FILE_RUNSTAT_EVENT: what happened to the measurement files.
class CFileRunstatEvent : public TFieldStruct<CFileRunstatEvent, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CFileRunstatEvent";
    struct SData
    {
        uint32_t Event;  // COnFileRunstatEvent
        uint32_t Error;  // CFileError
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(OnFileRunstatEvent, d.Event);
        v.member(FileError, d.Error);
    }
};
extern const CFileRunstatEvent FileRunstatEvent;

// VOICENOTE_PLAY_NEXT_BLOCK_REQ, from the audio output to the recording thread.
class CVoiceNotePlaynextReqData
    : public TFieldStruct<CVoiceNotePlaynextReqData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CVoiceNotePlaynextReqData";
    struct SData
    {
        uint32_t Cmd;    // CVoicenotePlaynextReqCmd
        uint32_t Block;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(VoicenotePlaynextReqCmd, d.Cmd);
    }
};
extern const CVoiceNotePlaynextReqData VoiceNotePlaynextReqData;

// VOICENOTE_PLAY_DEBUG_IS_BLOCK_FILLED_RESP: for a block above 1 every field
// but Block is 0.
class CVoiceNotePlayDebugBlockStatus
    : public TFieldStruct<CVoiceNotePlayDebugBlockStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CVoiceNotePlayDebugBlockStatus";
    struct SData
    {
        uint8_t Block;   // 0 or 1
        uint8_t Filled;  // CBoolean
        uint8_t Last;    // CBoolean: the block's second state flag
        uint8_t Reserved;
        uint32_t NumOfSamples;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Filled);
        v.member(Boolean, d.Last);
    }
};
extern const CVoiceNotePlayDebugBlockStatus VoiceNotePlayDebugBlockStatus;

static_assert(sizeof(CRecordingSlmWbData::SData) == 752);
static_assert(offsetof(CRecordingSlmWbData::SData, Levels) == 8);
static_assert(offsetof(CRecordingSlmWbData::SData, RangeViolations) == 576);
static_assert(offsetof(CRecordingSlmWbData::SData, Paused) == 600);
static_assert(offsetof(CRecordingSlmWbData::SData, Reserved1) == 604);
static_assert(offsetof(CRecordingSlmWbData::SData, MarkerLabels) == 608);
static_assert(offsetof(CRecordingSlmWbData::SData, Reserved2) == 616);
static_assert(offsetof(CRecordingSlmWbData::SData, NoiseLocResults) == 620);

static_assert(sizeof(CRecordingSlmSpectrumData::SData) == 2316);
static_assert(offsetof(CRecordingSlmSpectrumData::SData, Spectrum1) == 8);
static_assert(offsetof(CRecordingSlmSpectrumData::SData, Spectrum2) == 584);
static_assert(offsetof(CRecordingSlmSpectrumData::SData, Spectrum3) == 1160);
static_assert(offsetof(CRecordingSlmSpectrumData::SData, Spectrum4) == 1736);
static_assert(offsetof(CRecordingSlmSpectrumData::SData, RangeViolation) == 2312);

static_assert(sizeof(CSlmResultSpectrumData::SData) == 8780);
static_assert(offsetof(CSlmResultSpectrumData::SData, ElapsedMs) == 4);
static_assert(offsetof(CSlmResultSpectrumData::SData, Interval) == 8);
static_assert(offsetof(CSlmResultSpectrumData::SData, RangeViolation) == 12);
static_assert(offsetof(CSlmResultSpectrumData::SData, Reserved) == 16);
static_assert(offsetof(CSlmResultSpectrumData::SData, Spectra) == 20);

static_assert(sizeof(CSlmResult::SData) == 12104);
static_assert(offsetof(CSlmResult::SData, WbData) == 2560);
static_assert(offsetof(CSlmResult::SData, SpectrumData) == 3312);
static_assert(offsetof(CSlmResult::SData, PositionEnabled) == 12092);

static_assert(sizeof(CFileRunstatEvent::SData) == 8);
static_assert(offsetof(CFileRunstatEvent::SData, Error) == 4);

static_assert(sizeof(CVoiceNotePlaynextReqData::SData) == 8);
static_assert(offsetof(CVoiceNotePlaynextReqData::SData, Block) == 4);

static_assert(sizeof(CVoiceNotePlayDebugBlockStatus::SData) == 8);
static_assert(offsetof(CVoiceNotePlayDebugBlockStatus::SData, Last) == 2);
static_assert(offsetof(CVoiceNotePlayDebugBlockStatus::SData, NumOfSamples) == 4);
}  // namespace Qor_Engine
