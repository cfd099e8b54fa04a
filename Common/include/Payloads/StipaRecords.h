/*
 * Pairs each SData block with a class that describes it. Except for the ambient-noise spectrum,
 * which is bare floats, fields() hands a visitor the members that hold an enumerated value, a
 * level that may be undefined or a nested record, together with the object for that member's type.
 * Nesting works through those objects: the report cycle passes on StipaMeasResult, which in turn
 * passes on StipaMfTable. A nested type has to be defined before its user because SData holds it
 * by value. The asserts at the end tie the layouts to numbers, so a changed member stops the
 * build.
 */
#pragma once
// The speech-intelligibility (STIPA) records: the modulation table of the
// seven octave bands (125 Hz to 8 kHz, in this order), one measurement result,
// the averaging of up to eight cycles as the display shows it, the rating of
// the index, the deletion of averaged cycles, the report records and the
// ambient-noise spectrum with its export, import and list.

#include "PayloadStruct.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/RecordingSetup.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Length of the per-band arrays. With 4-byte entries one array takes 28 bytes, the step between
// the offsets 0, 28, 56 and 84 in CStipaMfTable, so a change here also shifts the records that
// nest these arrays.
constexpr unsigned STIPA_BANDS_N = 7;
// Shared by CStipaAveraging and CStipaAvrgCycleDelete, so there is a delete flag for each cycle
// that the averaging record can hold.
constexpr unsigned STIPA_CYCLES_N = 8;

// STIPA_MF_TABLE_DATA.
class CStipaMfTable : public TFieldStruct<CStipaMfTable, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaMfTable";
    struct SData
    {
        // The four arrays run in parallel: index i is the same octave band in each, so the 500 Hz
        // band has its level, its two modulation values and its status at index 2.
        float LZeq[STIPA_BANDS_N];  // dB; each may be undefined
        float MF1[STIPA_BANDS_N];   // each may be undefined
        float MF2[STIPA_BANDS_N];   // each may be undefined
        // Kept per band, apart from the single State that CStipaMeasResult holds for the whole
        // result.
        uint32_t Status[STIPA_BANDS_N];  // CResultErrorState
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The float arrays are passed whole, seven entries at a time. They go through undefined()
        // and not member() because an entry may hold no value.
        v.undefined(d.LZeq);
        v.undefined(d.MF1);
        v.undefined(d.MF2);
        v.member(ResultErrorState, d.Status);
    }
};
extern const CStipaMfTable StipaMfTable;

// STIPA_MEAS_RESULT and the half and finished results.
class CStipaMeasResult : public TFieldStruct<CStipaMeasResult, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaMeasResult";
    struct SData
    {
        // Placed first so that the 8-byte value sits at offset 0; with ElapsedMs and State it
        // fills 16 bytes, and LAeq follows without a gap.
        int64_t StartTime;    // as the signal-processing run state keeps it
        uint32_t ElapsedMs;
        uint32_t State;       // CResultErrorState
        CMeasVal::SData LAeq; // range byte overload when the input was overloaded
        // Held by value: the 112 bytes start at 24 and end the block at 136, a multiple of 8, so
        // StartTime's alignment adds no bytes at the tail.
        CStipaMfTable::SData MfTable;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // StartTime and ElapsedMs are plain numbers and are not visited. The visits follow the
        // order of the members in SData.
        v.member(ResultErrorState, d.State);
        v.record(MeasVal, d.LAeq);
        v.record(StipaMfTable, d.MfTable);
    }
};
extern const CStipaMeasResult StipaMeasResult;

// STIPA_RATING.
class CStiRating : public TFieldStruct<CStiRating, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStiRating";
    struct SData
    {
        // The two ratings use different value sets, so a number taken from one must not be stored
        // in the other.
        uint32_t ValueRating;  // CStiValueRating
        uint32_t BarRating;    // CStiBarRating
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(StiValueRating, d.ValueRating);
        v.member(StiBarRating, d.BarRating);
    }
};
extern const CStiRating StiRating;

// One cycle of the averaging popup.
class CStipaAveragingCycle : public TFieldStruct<CStipaAveragingCycle, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAveragingCycle";
    struct SData
    {
        float StiValue;      // may be undefined
        float LAeqValue;     // may be undefined
        uint32_t Status;     // CResultErrorState
        // Separate from Status and Deletable, so the record can describe a cycle that holds values
        // but does not count in the average.
        uint32_t Active;     // CBoolean: counts in the average
        uint32_t Deletable;  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The two floats may be undefined and the three words behind them are enumerated, which
        // makes 5 * 4 = 20 bytes per cycle.
        v.undefined(d.StiValue);
        v.undefined(d.LAeqValue);
        v.member(ResultErrorState, d.Status);
        v.member(Boolean, d.Active);
        v.member(Boolean, d.Deletable);
    }
};
extern const CStipaAveragingCycle StipaAveragingCycle;

// STIPA_AVERAGE_DATA: all eight cycles travel, whatever number are in use.
class CStipaAveraging : public TFieldStruct<CStipaAveraging, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAveraging";
    struct SData
    {
        // A CMeasVal takes 8 bytes, so the cycles begin at 16 and cycle i at 16 + 20 * i. Cycle 7
        // begins at 156 and ends at 176, the size of the block.
        CMeasVal::SData AverageValue;  // with the ambient-noise correction when it is on
        CMeasVal::SData DeltaValue;    // undefined unless one is computed
        CStipaAveragingCycle::SData Cycles[STIPA_CYCLES_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(MeasVal, d.AverageValue);
        v.record(MeasVal, d.DeltaValue);
        // The array goes to the visitor as a whole, so slots beyond the cycles in use are handed
        // over too and need defined contents from the sender.
        v.record(StipaAveragingCycle, d.Cycles);
    }
};
extern const CStipaAveraging StipaAveraging;

// STIPA_DELETE_AVRG_CYCLES: entry i true deletes cycle i.
class CStipaAvrgCycleDelete : public TFieldStruct<CStipaAvrgCycleDelete, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAvrgCycleDelete";
    struct SData
    {
        // One flag word per cycle lets a single record delete several cycles at once; eight words
        // of 4 bytes make the 32 bytes checked below.
        uint32_t Cycles[STIPA_CYCLES_N];  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Cycles);
    }
};
extern const CStipaAvrgCycleDelete StipaAvrgCycleDelete;

// STIPA_REPORT_CYCLE (one cycle) and STIPA_REPORT_AVERAGE (the average).
class CStipaReportCycle : public TFieldStruct<CStipaReportCycle, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaReportCycle";
    struct SData
    {
        uint32_t Cycle;
        // Both variants travel side by side, so a reader can compare them without computing the
        // index again from Result.
        CMeasVal::SData Sti;           // without the ambient-noise level, three decimals
        CMeasVal::SData StiCorrected;  // with the ambient-noise level, three decimals
        // Takes bytes 20 to 23, so that Result begins at 24, a multiple of 8 as its 64-bit
        // StartTime needs on platforms that align such values to 8 bytes.
        uint32_t Reserved;
        CStipaMeasResult::SData Result;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Cycle and Reserved are passed over. The result goes on as one nested record, whose own
        // fields() names its state, level and table.
        v.record(MeasVal, d.Sti);
        v.record(MeasVal, d.StiCorrected);
        v.record(StipaMeasResult, d.Result);
    }
};
extern const CStipaReportCycle StipaReportCycle;

// STIPA_AN_SET_SPECTRUM: the ambient-noise levels, dB.
class CStipaAmbientNoiseSpectrum : public TPayloadStruct<CStipaAmbientNoiseSpectrum>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAmbientNoiseSpectrum";
    struct SData
    {
        // Uses the band order of the modulation table, 125 Hz first, so one index serves both.
        float Bands[STIPA_BANDS_N];  // STIPA_AN_SPEC_125 .. STIPA_AN_SPEC_8K
        // A single level for the whole spectrum, stored right behind the seven bands at offset 28.
        float LAeq;
    };
};
extern const CStipaAmbientNoiseSpectrum StipaAmbientNoiseSpectrum;

// STIPA_REPORT_SETUP. The post-processing thread sends it zero-filled with
// the start time; the core fills the rest.
class CStipaReportSetup : public TFieldStruct<CStipaReportSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaReportSetup";
    struct SData
    {
        // The three general blocks take the first 896 bytes (424, 304 and 168). A change of size
        // in one of them therefore fails the asserts of this record as well.
        CRecordingPathSetup::SData PathSetup;
        CRecordingHwsetup::SData HwSetup;
        CRecordingGeneralSetup::SData GeneralSetup;  // StartTime in whole seconds
        uint32_t Edition;             // CStipaEdition
        // Not passed to fields(), unlike Edition before it and NoiseAdded after it.
        uint32_t StiUnit;             // the unit of UNITS_STI
        uint32_t NoiseAdded;          // COffOn
        CStipaAmbientNoiseSpectrum::SData AmbientNoise;
        // AmbientNoise ends at 940, which is not a multiple of 8; this word fills the gap so that
        // the 64-bit time starts at 944.
        uint32_t Reserved;
        int64_t AmbientNoiseTime;     // when the ambient-noise spectrum was set
        uint32_t AmbientNoiseSource;  // CAmbientNoiseSource
        // Brings the block to 960, a multiple of 8, so the last four bytes have a name instead of
        // being unnamed padding.
        uint32_t Reserved2;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The general blocks come first, as in SData. StiUnit, AmbientNoiseTime and the two
        // reserved words are left out of the visit.
        v.record(RecordingPathSetup, d.PathSetup);
        v.record(RecordingHwsetup, d.HwSetup);
        v.record(RecordingGeneralSetup, d.GeneralSetup);
        v.member(StipaEdition, d.Edition);
        v.member(OffOn, d.NoiseAdded);
        v.record(StipaAmbientNoiseSpectrum, d.AmbientNoise);
        v.member(AmbientNoiseSource, d.AmbientNoiseSource);
    }
};
extern const CStipaReportSetup StipaReportSetup;

// STIPA_AMBIENT_NOISE_EXPORT.
class CStipaAmbientNoiseExport : public TFieldStruct<CStipaAmbientNoiseExport, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAmbientNoiseExport";
    // A band level that is missing.
    static constexpr uint32_t MISSING_BAND = 0x7FFFFFFF;
    struct SData
    {
        CString::SData DrivePath;
        CString::SData ProjectName;
        CString::SData FileName;    // STIPA_AMBIENT_NOISE_FILENAME
        // The three strings end at 3 * 116 = 348. This byte and the three of Padding bring Bands
        // to 352, a 4-byte boundary.
        uint8_t Overwrite;          // 1 when an existing file may be overwritten
        uint8_t Padding[3];
        // Read as an IEEE 754 float, the pattern 0x7FFFFFFF is a NaN, which is unequal even to
        // itself. A missing band has to be found by comparing the 32 bits, not with == on the
        // float.
        float Bands[STIPA_BANDS_N]; // the bit pattern MISSING_BAND where missing
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The strings are the visited part; Overwrite and Bands, with its missing-band patterns,
        // are not handed to the visitor.
        v.record(String, d.DrivePath);
        v.record(String, d.ProjectName);
        v.record(String, d.FileName);
    }
};
extern const CStipaAmbientNoiseExport StipaAmbientNoiseExport;

// STIPA_AMBIENT_NOISE_IMPORT.
class CStipaAmbientNoiseImport : public TFieldStruct<CStipaAmbientNoiseImport, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAmbientNoiseImport";
    struct SData
    {
        CString::SData DrivePath;
        // The request names a folder and no single file, unlike the export record with its
        // FileName.
        CString::SData ImportFolder;  // STIPA_AMBIENT_NOISE_IMPORT_FOLDER
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.DrivePath);
        v.record(String, d.ImportFolder);
    }
};
extern const CStipaAmbientNoiseImport StipaAmbientNoiseImport;

// The name of one ambient-noise file.
class CStipaAmbientNoiseEntry : public TFieldStruct<CStipaAmbientNoiseEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAmbientNoiseEntry";
    struct SData
    {
        // The wrapper adds no bytes to the 116 of the string, but gives the list an entry type
        // with a class name of its own.
        CString::SData Name;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
    }
};
extern const CStipaAmbientNoiseEntry StipaAmbientNoiseEntry;

// STIPA_AMBIENT_NOISE_LIST.
class CStipaAmbientNoiseEntriesList
    : public TFieldStruct<CStipaAmbientNoiseEntriesList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAmbientNoiseEntriesList";
    // Ten entries of 116 bytes end at 1160, the offset of NumOfAllEntries; three 4-byte members
    // behind them make 1172.
    static constexpr unsigned ENTRIES_N = 10;
    struct SData
    {
        CStipaAmbientNoiseEntry::SData ListOfEntries[ENTRIES_N];
        // Can be larger than ENTRIES_N, so it must not serve as the bound of a loop over
        // ListOfEntries.
        uint32_t NumOfAllEntries;
        // Signed, while the count above is unsigned. In a direct comparison of the two a negative
        // index turns into a huge number, so test the sign first.
        int32_t ViewPanStart;
        int32_t ViewPanStop;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Hands over the ten slots whatever the count says, so slots without a file need defined
        // contents too.
        v.record(StipaAmbientNoiseEntry, d.ListOfEntries);
    }
};
extern const CStipaAmbientNoiseEntriesList StipaAmbientNoiseEntriesList;

// The size alone would not notice a swap of members: with MF1 and MF2 exchanged the table still
// has 112 bytes, but the offset checks fail.
static_assert(sizeof(CStipaMfTable::SData) == 112);
static_assert(offsetof(CStipaMfTable::SData, MF1) == 28);
static_assert(offsetof(CStipaMfTable::SData, MF2) == 56);
static_assert(offsetof(CStipaMfTable::SData, Status) == 84);

static_assert(sizeof(CStipaMeasResult::SData) == 136);
static_assert(offsetof(CStipaMeasResult::SData, ElapsedMs) == 8);
static_assert(offsetof(CStipaMeasResult::SData, State) == 12);
static_assert(offsetof(CStipaMeasResult::SData, LAeq) == 16);
static_assert(offsetof(CStipaMeasResult::SData, MfTable) == 24);

static_assert(sizeof(CStiRating::SData) == 8);
static_assert(offsetof(CStiRating::SData, BarRating) == 4);

static_assert(sizeof(CStipaAveragingCycle::SData) == 20);
static_assert(offsetof(CStipaAveragingCycle::SData, LAeqValue) == 4);
static_assert(offsetof(CStipaAveragingCycle::SData, Status) == 8);
static_assert(offsetof(CStipaAveragingCycle::SData, Active) == 12);
static_assert(offsetof(CStipaAveragingCycle::SData, Deletable) == 16);

static_assert(sizeof(CStipaAveraging::SData) == 176);
static_assert(offsetof(CStipaAveraging::SData, DeltaValue) == 8);
static_assert(offsetof(CStipaAveraging::SData, Cycles) == 16);

static_assert(sizeof(CStipaAvrgCycleDelete::SData) == 32);

static_assert(sizeof(CStipaReportCycle::SData) == 160);
static_assert(offsetof(CStipaReportCycle::SData, Sti) == 4);
static_assert(offsetof(CStipaReportCycle::SData, StiCorrected) == 12);
static_assert(offsetof(CStipaReportCycle::SData, Reserved) == 20);
static_assert(offsetof(CStipaReportCycle::SData, Result) == 24);

static_assert(sizeof(CStipaAmbientNoiseSpectrum::SData) == 32);
static_assert(offsetof(CStipaAmbientNoiseSpectrum::SData, LAeq) == 28);

static_assert(sizeof(CStipaReportSetup::SData) == 960);
static_assert(offsetof(CStipaReportSetup::SData, HwSetup) == 424);
static_assert(offsetof(CStipaReportSetup::SData, GeneralSetup) == 728);
static_assert(offsetof(CStipaReportSetup::SData, Edition) == 896);
static_assert(offsetof(CStipaReportSetup::SData, StiUnit) == 900);
static_assert(offsetof(CStipaReportSetup::SData, NoiseAdded) == 904);
static_assert(offsetof(CStipaReportSetup::SData, AmbientNoise) == 908);
static_assert(offsetof(CStipaReportSetup::SData, Reserved) == 940);
static_assert(offsetof(CStipaReportSetup::SData, AmbientNoiseTime) == 944);
static_assert(offsetof(CStipaReportSetup::SData, AmbientNoiseSource) == 952);
static_assert(offsetof(CStipaReportSetup::SData, Reserved2) == 956);

static_assert(sizeof(CStipaAmbientNoiseExport::SData) == 380);
static_assert(offsetof(CStipaAmbientNoiseExport::SData, ProjectName) == 116);
static_assert(offsetof(CStipaAmbientNoiseExport::SData, FileName) == 232);
static_assert(offsetof(CStipaAmbientNoiseExport::SData, Overwrite) == 348);
static_assert(offsetof(CStipaAmbientNoiseExport::SData, Bands) == 352);

// Also pins the size of CString: the second string follows the first directly, so its offset of
// 116 is the length of one string block.
static_assert(sizeof(CStipaAmbientNoiseImport::SData) == 232);
static_assert(offsetof(CStipaAmbientNoiseImport::SData, ImportFolder) == 116);

static_assert(sizeof(CStipaAmbientNoiseEntry::SData) == 116);

static_assert(sizeof(CStipaAmbientNoiseEntriesList::SData) == 1172);
static_assert(offsetof(CStipaAmbientNoiseEntriesList::SData, NumOfAllEntries) == 1160);
static_assert(offsetof(CStipaAmbientNoiseEntriesList::SData, ViewPanStart) == 1164);
static_assert(offsetof(CStipaAmbientNoiseEntriesList::SData, ViewPanStop) == 1168);
}  // namespace Qor_Engine
