#pragma once
// The sound-insulation records: the averaged spectrum or reverberation result
// of a base measurement, all base measurements of a partition, the report
// set-ups, report lines and final results, the trigger that puts the
// reverberation cycles of a position into the report, the import of base
// measurements from earlier measurements, and the rating on the result screen.
// Base measurements are the members of CSiBaseMeasurement: L1-1..L1-4 (1..4),
// L2-1..L2-4 (5..8), B2 (9) and T2 (10). All records but the import records
// and the rating stay in the measurement program and convert no floats.

#include "PayloadStruct.h"
#include "Payloads/CalcServerRecords.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/Rt60Records.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/Units.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// The averaged band levels of one base measurement.
class CSiSpectrumData : public TFieldStruct<CSiSpectrumData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiSpectrumData";
    struct SData
    {
        CSpectrumData::SData Spectrum;
        uint32_t NumOfAverages;  // 0 when there is none
        uint32_t Valid;          // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SpectrumData, d.Spectrum);
        v.member(Boolean, d.Valid);
    }

    // A spectrum counts only when it is valid and averages something.
    static bool isPresent(const SData& d) { return d.Valid != 0 && d.NumOfAverages != 0; }
};
extern const CSiSpectrumData SiSpectrumData;

// The averaged reverberation time T2 of the receiving room.
class CSiRt60Data : public TFieldStruct<CSiRt60Data, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiRt60Data";
    struct SData
    {
        CRt60Result::SData Rt60;
        uint32_t NumOfAverages;  // positions averaged
        uint32_t Valid;          // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(Rt60Result, d.Rt60);
        v.member(Boolean, d.Valid);
    }
};
extern const CSiRt60Data SiRt60Data;

// SI_MEAS_AVERAGES: every base measurement of a partition. 5624 bytes: keep
// it in the payload heap or a member, never on a thread's stack.
class CSiMeasAverages : public TFieldStruct<CSiMeasAverages, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiMeasAverages";
    static constexpr unsigned SPECTRA_N = 9;
    struct SData
    {
        CSiSpectrumData::SData Spectra[SPECTRA_N];  // entry k: base measurement k + 1 (L1-1 .. B2)
        CSiRt60Data::SData T2;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SiSpectrumData, d.Spectra);
        v.record(SiRt60Data, d.T2);
    }
};
extern const CSiMeasAverages SiMeasAverages;

// SI_REPORTING_SETUP: the set-up of a partition's report.
class CSiReportingSetup : public TFieldStruct<CSiReportingSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiReportingSetup";
    struct SData
    {
        CRecordingPathSetup::SData PathSetup;        // MeasSeriesPos none, SiBaseMeasurement 0
        CRecordingHwsetup::SData HwSetup;
        CRecordingGeneralSetup::SData GeneralSetup;  // the partition's start in whole seconds
        uint32_t Duration;                           // ms, stop minus start
        uint32_t ZoomStartIdx;                       // the first band of the evaluation
        uint32_t ZoomStopIdx;                        // the last band
        uint32_t OctaveResolution;                   // CTwelfthSpectrumOctRes
        uint32_t Standard;                           // CSiStandard
        uint32_t PartitionType;                      // CSiPartitionType
        float PartitionArea;
        float ReceivingRoomVolume;
        float SendingRoomVolume;                     // the angle of incidence for an ASTM facade
        uint32_t RtMode;                             // CRT60TMeas
        uint32_t NumOfSpeakerPositions;              // CNumOfSpeakerPositions
        uint32_t ImpactSource;                       // CSiImpactSource
        uint32_t FacadeMethod;                       // CSiFacadeMethod
        uint32_t Reserved;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        commonFields(d, v);
    }

    // The 948 bytes this set-up shares with CSiReportSetup.
    template <class TData, class TVisit>
    static void commonFields(TData& d, const TVisit& v)
    {
        v.record(RecordingPathSetup, d.PathSetup);
        v.record(RecordingHwsetup, d.HwSetup);
        v.record(RecordingGeneralSetup, d.GeneralSetup);
        v.member(TwelfthSpectrumOctRes, d.OctaveResolution);
        v.member(SiStandard, d.Standard);
        v.member(SiPartitionType, d.PartitionType);
        v.member(RT60TMeas, d.RtMode);
        v.member(NumOfSpeakerPositions, d.NumOfSpeakerPositions);
        v.member(SiImpactSource, d.ImpactSource);
        v.member(SiFacadeMethod, d.FacadeMethod);
    }
};
extern const CSiReportingSetup SiReportingSetup;

// SI_REPORT_SETUP: the reporting set-up and the report's spectrum adaptation
// terms. No parameter of the measurement program sends it.
class CSiReportSetup : public TFieldStruct<CSiReportSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiReportSetup";
    static constexpr unsigned TERMS_N = 8;
    struct SData
    {
        CRecordingPathSetup::SData PathSetup;
        CRecordingHwsetup::SData HwSetup;
        CRecordingGeneralSetup::SData GeneralSetup;
        uint32_t Duration;
        uint32_t ZoomStartIdx;
        uint32_t ZoomStopIdx;
        uint32_t OctaveResolution;
        uint32_t Standard;
        uint32_t PartitionType;
        float PartitionArea;
        float ReceivingRoomVolume;
        float SendingRoomVolume;
        uint32_t RtMode;
        uint32_t NumOfSpeakerPositions;
        uint32_t ImpactSource;
        uint32_t FacadeMethod;
        uint32_t Reserved;
        uint32_t SpectrumAdaptionTerms[TERMS_N];  // CSiSpectrumAdaptionTerms
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        CSiReportingSetup::commonFields(d, v);
        v.member(SiSpectrumAdaptionTerms, d.SpectrumAdaptionTerms);
    }
};
extern const CSiReportSetup SiReportSetup;

// The band values and single-number rating of a report line or result.
class CSiReportData : public TFieldStruct<CSiReportData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiReportData";
    static constexpr unsigned TERMS_N = 8;
    // A term value that is not set.
    static constexpr int32_t NO_TERM_VALUE = 0x7FFFFFFF;
    struct SData
    {
        CSpectrumData::SData Spectrum;  // bands outside the evaluation range undefined
        float SingleNumber;             // undefined when there is none
        int32_t TermValues[TERMS_N];    // whole dB, or NO_TERM_VALUE
        uint32_t Rating;                // CSiTopMenuSelect
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SpectrumData, d.Spectrum);
        v.member(SiTopMenuSelect, d.Rating);
    }
};
extern const CSiReportData SiReportData;

// SI_REPORT_RESULT_LINE: one position of a base measurement in the report.
class CSiReportResultLine : public TFieldStruct<CSiReportResultLine, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiReportResultLine";
    static constexpr uint32_t NO_CYCLE = 0x7FFFFFFF;
    struct SData
    {
        int64_t Time;       // start of the position's measurement, ms since 1970-01-01 UTC
        uint32_t Rating;    // CSiTopMenuSelect: the base measurement (T2 for reverberation lines)
        uint32_t Position;
        uint32_t Cycle;     // NO_CYCLE
        uint32_t Duration;  // ms
        uint32_t Unit;      // CUnits: dB for level lines, seconds for reverberation lines
        uint32_t Used;      // CBoolean
        CSiReportData::SData Data;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SiTopMenuSelect, d.Rating);
        v.member(Units, d.Unit);
        v.member(Boolean, d.Used);
        v.record(SiReportData, d.Data);
    }
};
extern const CSiReportResultLine SiReportResultLine;

// SI_FINAL_RESULT: the four results of the calculation server, in its order.
// 2496 bytes: keep it in the payload heap, never on a thread's stack.
class CSiFinalResult : public TFieldStruct<CSiFinalResult, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiFinalResult";
    static constexpr unsigned RESULTS_N = 4;
    struct SData
    {
        CSiReportData::SData Results[RESULTS_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SiReportData, d.Results);
    }

    // The server's results as the report shows them: every band and both
    // wideband values undefined, then the server's band values from the
    // evaluation's first band on (as far as the spectrum reaches); a NaN
    // single number becomes undefined; term values and rating as they are.
    static void fromCalcResults(const CDotNetSvrNXRCalcResults::SData& results, uint32_t u32FirstBand, SData& d);
};
extern const CSiFinalResult SiFinalResult;

// SI_STORE_T2_CYCLES_TO_REPORT: put the reverberation cycles of one position
// into the report.
class CSiT2CyclesOfPosReportTrigger
    : public TFieldStruct<CSiT2CyclesOfPosReportTrigger, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiT2CyclesOfPosReportTrigger";
    struct SData
    {
        CRecordingPathSetup::SData PathSetup;  // SiBaseMeasurement T2, MeasSeriesPos the position
        int64_t PositionTime;
        uint32_t Used;    // CBoolean: false when the position has no number
        uint32_t RtMode;  // CSiRtMode
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(RecordingPathSetup, d.PathSetup);
        v.member(Boolean, d.Used);
        v.member(SiRtMode, d.RtMode);
    }
};
extern const CSiT2CyclesOfPosReportTrigger SiT2CyclesOfPosReportTrigger;

// SI_COPY_TABLE_FINISHED_EVT: the import has copied these tables.
class CSiCopyTableFinishedEvt : public TFieldStruct<CSiCopyTableFinishedEvt, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiCopyTableFinishedEvt";
    struct SData
    {
        uint32_t BaseMeasurements[4];  // CSiBaseMeasurement
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SiBaseMeasurement, d.BaseMeasurements);
    }
};
extern const CSiCopyTableFinishedEvt SiCopyTableFinishedEvt;

// One earlier measurement offered for import.
class CSiImportEntry : public TFieldStruct<CSiImportEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSiImportEntry";
    struct SData
    {
        uint32_t EntryType;         // CExplorerEntryType
        uint32_t AvailableMeas[2];  // CSiImportAvailableMeas; member 0 where none
        CString::SData Name;
        CString::SData SubTitle;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryType, d.EntryType);
        v.member(SiImportAvailableMeas, d.AvailableMeas);
        v.record(String, d.Name);
        v.record(String, d.SubTitle);
    }
};
extern const CSiImportEntry SiImportEntry;

// SI_IMPORT_SRC_ROOM_CONTENT and SI_IMPORT_RCV_ROOM_CONTENT. All 13 entries
// travel and convert whatever NumOfAllEntries says, so unused ones must hold
// valid members (zero-filled ones do). 3300 bytes: never on a thread's stack.
class CSiImportExplorerList : public TFieldStruct<CSiImportExplorerList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSiImportExplorerList";
    static constexpr unsigned ENTRIES_N = 13;
    struct SData
    {
        CSiImportEntry::SData ListOfEntries[ENTRIES_N];
        uint32_t NumOfAllEntries;
        int32_t ViewPanStart;
        int32_t ViewPanStop;
        CString::SData Project;  // whose measurements are listed
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SiImportEntry, d.ListOfEntries);
        v.record(String, d.Project);
    }
};
extern const CSiImportExplorerList SiImportExplorerList;

// SI_IMPORT_SRC_ROOM_ACTION and SI_IMPORT_RCV_ROOM_ACTION.
class CSiImportActionData : public TFieldStruct<CSiImportActionData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSiImportActionData";
    struct SData
    {
        uint32_t SelectedEntryIndex;
        uint32_t Action;  // CSiImportAction
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SiImportAction, d.Action);
    }
};
extern const CSiImportActionData SiImportActionData;

// SI_RATING_RESULT: the rating line of the result screen.
class CSiRatingResult : public TFieldStruct<CSiRatingResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSiRatingResult";
    static constexpr unsigned TERMS_N = 8;
    struct SData
    {
        CString::SData Title;
        CString::SData ValueStr;
        uint32_t SpecAdaptTerms[TERMS_N];  // CSiSpectrumAdaptionTerms
        int32_t SpecAdaptValues[TERMS_N];  // whole dB; not converted
        uint32_t ValidValues;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Title);
        v.record(String, d.ValueStr);
        v.member(SiSpectrumAdaptionTerms, d.SpecAdaptTerms);
    }
};
extern const CSiRatingResult SiRatingResult;

static_assert(sizeof(CSiSpectrumData::SData) == 592);
static_assert(offsetof(CSiSpectrumData::SData, NumOfAverages) == 584);
static_assert(offsetof(CSiSpectrumData::SData, Valid) == 588);

static_assert(sizeof(CSiRt60Data::SData) == 296);
static_assert(offsetof(CSiRt60Data::SData, NumOfAverages) == 288);
static_assert(offsetof(CSiRt60Data::SData, Valid) == 292);

static_assert(sizeof(CSiMeasAverages::SData) == 5624);
static_assert(offsetof(CSiMeasAverages::SData, T2) == 5328);

static_assert(sizeof(CSiReportingSetup::SData) == 952);
static_assert(offsetof(CSiReportingSetup::SData, HwSetup) == 424);
static_assert(offsetof(CSiReportingSetup::SData, GeneralSetup) == 728);
static_assert(offsetof(CSiReportingSetup::SData, Duration) == 896);
static_assert(offsetof(CSiReportingSetup::SData, ZoomStartIdx) == 900);
static_assert(offsetof(CSiReportingSetup::SData, ZoomStopIdx) == 904);
static_assert(offsetof(CSiReportingSetup::SData, OctaveResolution) == 908);
static_assert(offsetof(CSiReportingSetup::SData, Standard) == 912);
static_assert(offsetof(CSiReportingSetup::SData, PartitionType) == 916);
static_assert(offsetof(CSiReportingSetup::SData, PartitionArea) == 920);
static_assert(offsetof(CSiReportingSetup::SData, ReceivingRoomVolume) == 924);
static_assert(offsetof(CSiReportingSetup::SData, SendingRoomVolume) == 928);
static_assert(offsetof(CSiReportingSetup::SData, RtMode) == 932);
static_assert(offsetof(CSiReportingSetup::SData, NumOfSpeakerPositions) == 936);
static_assert(offsetof(CSiReportingSetup::SData, ImpactSource) == 940);
static_assert(offsetof(CSiReportingSetup::SData, FacadeMethod) == 944);
static_assert(offsetof(CSiReportingSetup::SData, Reserved) == 948);

static_assert(sizeof(CSiReportSetup::SData) == 984);
static_assert(offsetof(CSiReportSetup::SData, HwSetup) == 424);
static_assert(offsetof(CSiReportSetup::SData, GeneralSetup) == 728);
static_assert(offsetof(CSiReportSetup::SData, Duration) == 896);
static_assert(offsetof(CSiReportSetup::SData, ZoomStartIdx) == 900);
static_assert(offsetof(CSiReportSetup::SData, ZoomStopIdx) == 904);
static_assert(offsetof(CSiReportSetup::SData, OctaveResolution) == 908);
static_assert(offsetof(CSiReportSetup::SData, Standard) == 912);
static_assert(offsetof(CSiReportSetup::SData, PartitionType) == 916);
static_assert(offsetof(CSiReportSetup::SData, PartitionArea) == 920);
static_assert(offsetof(CSiReportSetup::SData, ReceivingRoomVolume) == 924);
static_assert(offsetof(CSiReportSetup::SData, SendingRoomVolume) == 928);
static_assert(offsetof(CSiReportSetup::SData, RtMode) == 932);
static_assert(offsetof(CSiReportSetup::SData, NumOfSpeakerPositions) == 936);
static_assert(offsetof(CSiReportSetup::SData, ImpactSource) == 940);
static_assert(offsetof(CSiReportSetup::SData, FacadeMethod) == 944);
static_assert(offsetof(CSiReportSetup::SData, Reserved) == 948);
static_assert(offsetof(CSiReportSetup::SData, SpectrumAdaptionTerms) == 952);

static_assert(sizeof(CSiReportData::SData) == 624);
static_assert(offsetof(CSiReportData::SData, SingleNumber) == 584);
static_assert(offsetof(CSiReportData::SData, TermValues) == 588);
static_assert(offsetof(CSiReportData::SData, Rating) == 620);

static_assert(sizeof(CSiReportResultLine::SData) == 656);
static_assert(offsetof(CSiReportResultLine::SData, Rating) == 8);
static_assert(offsetof(CSiReportResultLine::SData, Position) == 12);
static_assert(offsetof(CSiReportResultLine::SData, Cycle) == 16);
static_assert(offsetof(CSiReportResultLine::SData, Duration) == 20);
static_assert(offsetof(CSiReportResultLine::SData, Unit) == 24);
static_assert(offsetof(CSiReportResultLine::SData, Used) == 28);
static_assert(offsetof(CSiReportResultLine::SData, Data) == 32);

static_assert(sizeof(CSiFinalResult::SData) == 2496);

static_assert(sizeof(CSiT2CyclesOfPosReportTrigger::SData) == 440);
static_assert(offsetof(CSiT2CyclesOfPosReportTrigger::SData, PositionTime) == 424);
static_assert(offsetof(CSiT2CyclesOfPosReportTrigger::SData, Used) == 432);
static_assert(offsetof(CSiT2CyclesOfPosReportTrigger::SData, RtMode) == 436);

static_assert(sizeof(CSiCopyTableFinishedEvt::SData) == 16);

static_assert(sizeof(CSiImportEntry::SData) == 244);
static_assert(offsetof(CSiImportEntry::SData, AvailableMeas) == 4);
static_assert(offsetof(CSiImportEntry::SData, Name) == 12);
static_assert(offsetof(CSiImportEntry::SData, SubTitle) == 128);

static_assert(sizeof(CSiImportExplorerList::SData) == 3300);
static_assert(offsetof(CSiImportExplorerList::SData, NumOfAllEntries) == 3172);
static_assert(offsetof(CSiImportExplorerList::SData, ViewPanStart) == 3176);
static_assert(offsetof(CSiImportExplorerList::SData, ViewPanStop) == 3180);
static_assert(offsetof(CSiImportExplorerList::SData, Project) == 3184);

static_assert(sizeof(CSiImportActionData::SData) == 8);
static_assert(offsetof(CSiImportActionData::SData, Action) == 4);

static_assert(sizeof(CSiRatingResult::SData) == 300);
static_assert(offsetof(CSiRatingResult::SData, ValueStr) == 116);
static_assert(offsetof(CSiRatingResult::SData, SpecAdaptTerms) == 232);
static_assert(offsetof(CSiRatingResult::SData, SpecAdaptValues) == 264);
static_assert(offsetof(CSiRatingResult::SData, ValidValues) == 296);
}  // namespace Qor_Engine
