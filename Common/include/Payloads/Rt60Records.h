#pragma once
// The reverberation-time records: the per-band result of one evaluation, the
// four evaluations together, the table the displays show, and the report
// records (set-up, one decay cycle or the average, one position of a
// measurement series) that the result store keeps in wire form. The result
// records go to the displays and convert their floats; the report records
// stay in the measurement program and do not.

#include "PayloadStruct.h"
#include "Payloads/RecordingSetup.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// One evaluation (T30, T20, T15 or EDT) over the bands.
class CRt60Result : public TFieldStruct<CRt60Result, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60Result";
    static constexpr unsigned BANDS_N = 36;
    struct SData
    {
        float Data[BANDS_N];       // s; each may be undefined
        uint32_t Status[BANDS_N];  // CToplineStatus
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Data);
        v.member(ToplineStatus, d.Status);
    }
};
extern const CRt60Result Rt60Result;

class CRt60ReportData : public TFieldStruct<CRt60ReportData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60ReportData";
    struct SData
    {
        CRt60Result::SData T30;
        CRt60Result::SData T20;
        CRt60Result::SData T15;
        CRt60Result::SData EDT;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(Rt60Result, d.T30);
        v.record(Rt60Result, d.T20);
        v.record(Rt60Result, d.T15);
        v.record(Rt60Result, d.EDT);
    }
};
extern const CRt60ReportData Rt60ReportData;

// RT60_RESULT_TABLE, to all displays. The four evaluations travel whole,
// whatever NumValidBands says.
class CRt60ResultTable : public TFieldStruct<CRt60ResultTable, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60ResultTable";
    struct SData
    {
        uint32_t NumValidBands;
        CRt60ReportData::SData Data;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(Rt60ReportData, d.Data);
    }
};
extern const CRt60ResultTable Rt60ResultTable;

// RT60_REPORT_SETUP and RT60_MEAS_SERIES_REP_SETUP. The post-processing
// thread fills StartTime and Duration, the core the rest.
class CRt60ReportSetup : public TFieldStruct<CRt60ReportSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60ReportSetup";
    struct SData
    {
        CRecordingPathSetup::SData PathSetup;
        CRecordingHwsetup::SData HwSetup;
        CRecordingGeneralSetup::SData GeneralSetup;  // StartTime: the measurement start
        uint32_t Duration;          // ms
        uint32_t OctaveResolution;  // CTwelfthSpectrumOctRes
        uint32_t SelectT30;         // COffOn
        uint32_t SelectT20;         // COffOn
        uint32_t SelectT15;         // COffOn
        uint32_t SelectEDT;         // COffOn
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(RecordingPathSetup, d.PathSetup);
        v.record(RecordingHwsetup, d.HwSetup);
        v.record(RecordingGeneralSetup, d.GeneralSetup);
        v.member(TwelfthSpectrumOctRes, d.OctaveResolution);
        v.member(OffOn, d.SelectT30);
        v.member(OffOn, d.SelectT20);
        v.member(OffOn, d.SelectT15);
        v.member(OffOn, d.SelectEDT);
    }

    // The core keeps the start and the duration in whole seconds.
    static void cutToWholeSeconds(SData& d)
    {
        d.GeneralSetup.StartTime -= d.GeneralSetup.StartTime % 1000;
        d.Duration -= d.Duration % 1000;
    }
};
extern const CRt60ReportSetup Rt60ReportSetup;

// RT60_REPORT_CYCLE (one decay cycle) and RT60_REPORT_AVERAGE (all cycles).
class CRt60ReportCycle : public TFieldStruct<CRt60ReportCycle, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60ReportCycle";
    // The average carries this cycle number and start 0.
    static constexpr uint32_t AVERAGE_CYCLE = 0x7FFFFFFF;
    struct SData
    {
        uint32_t StartMs;  // from the measurement start, 0 when the cycle began before it
        uint32_t Cycle;    // or AVERAGE_CYCLE
        uint32_t NumValidBands;
        uint32_t Flag;     // CBoolean
        CRt60ReportData::SData Data;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Flag);
        v.record(Rt60ReportData, d.Data);
    }
};
extern const CRt60ReportCycle Rt60ReportCycle;

// RT60_MEAS_SERIES_REP_POSITION (one position) and
// RT60_MEAS_SERIES_REP_POS_AVERAGE (the average of the positions).
class CRt60MeasSeriesPosition : public TFieldStruct<CRt60MeasSeriesPosition, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CRt60MeasSeriesPosition";
    static constexpr uint32_t NO_POSITION = 0;
    static constexpr uint32_t AVERAGE_POSITION = 0x7FFFFFFF;
    struct SData
    {
        int64_t PositionTime;  // ms since 1970-01-01 UTC
        uint32_t Duration;     // ms
        uint32_t Position;     // 1..99, NO_POSITION or AVERAGE_POSITION
        uint32_t NumValidBands;
        uint32_t Overload;     // CBoolean
        CRt60ReportData::SData Data;
        uint8_t Used;          // 1 when the position counts in the average
        uint8_t Padding[7];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Overload);
        v.record(Rt60ReportData, d.Data);
    }

    // A result that belongs to no position never counts, whatever Used holds.
    static bool isUsedPosition(const SData& d) { return d.Position != NO_POSITION && d.Used != 0; }
};
extern const CRt60MeasSeriesPosition Rt60MeasSeriesPosition;

static_assert(sizeof(CRt60Result::SData) == 288);
static_assert(offsetof(CRt60Result::SData, Status) == 144);

static_assert(sizeof(CRt60ReportData::SData) == 1152);
static_assert(offsetof(CRt60ReportData::SData, T20) == 288);
static_assert(offsetof(CRt60ReportData::SData, T15) == 576);
static_assert(offsetof(CRt60ReportData::SData, EDT) == 864);

static_assert(sizeof(CRt60ResultTable::SData) == 1156);
static_assert(offsetof(CRt60ResultTable::SData, Data) == 4);

static_assert(sizeof(CRt60ReportSetup::SData) == 920);
static_assert(offsetof(CRt60ReportSetup::SData, HwSetup) == 424);
static_assert(offsetof(CRt60ReportSetup::SData, GeneralSetup) == 728);
static_assert(offsetof(CRt60ReportSetup::SData, Duration) == 896);
static_assert(offsetof(CRt60ReportSetup::SData, OctaveResolution) == 900);
static_assert(offsetof(CRt60ReportSetup::SData, SelectT30) == 904);
static_assert(offsetof(CRt60ReportSetup::SData, SelectT20) == 908);
static_assert(offsetof(CRt60ReportSetup::SData, SelectT15) == 912);
static_assert(offsetof(CRt60ReportSetup::SData, SelectEDT) == 916);

static_assert(sizeof(CRt60ReportCycle::SData) == 1168);
static_assert(offsetof(CRt60ReportCycle::SData, Cycle) == 4);
static_assert(offsetof(CRt60ReportCycle::SData, NumValidBands) == 8);
static_assert(offsetof(CRt60ReportCycle::SData, Flag) == 12);
static_assert(offsetof(CRt60ReportCycle::SData, Data) == 16);

static_assert(sizeof(CRt60MeasSeriesPosition::SData) == 1184);
static_assert(offsetof(CRt60MeasSeriesPosition::SData, Duration) == 8);
static_assert(offsetof(CRt60MeasSeriesPosition::SData, Position) == 12);
static_assert(offsetof(CRt60MeasSeriesPosition::SData, NumValidBands) == 16);
static_assert(offsetof(CRt60MeasSeriesPosition::SData, Overload) == 20);
static_assert(offsetof(CRt60MeasSeriesPosition::SData, Data) == 24);
static_assert(offsetof(CRt60MeasSeriesPosition::SData, Used) == 1176);
}  // namespace Qor_Engine
