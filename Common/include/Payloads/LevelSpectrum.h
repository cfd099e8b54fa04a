#pragma once
// Records of measured values: one value with its attributes, spectra of up to
// 144 bands with two wideband values, the status of every band, and the
// results of the two loudspeaker-check locations. The signal-processing and
// post-processing threads fill them; the core, the displays and the report
// and recording records read them.

#include "PayloadStruct.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// Each byte is converted on its own; there is no float.
class CMeasAttr : public TFieldStruct<CMeasAttr, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CMeasAttr";
    struct SData
    {
        uint8_t RangeViolation;  // CRangeViolation
        uint8_t LimitViolation;  // CLimitViolation
        uint8_t State;           // CResultErrorState
        uint8_t UnitScale;       // CUnitScale: the prefix the value is expressed with
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(RangeViolation, d.RangeViolation);
        v.member(LimitViolation, d.LimitViolation);
        v.member(ResultErrorState, d.State);
        v.member(UnitScale, d.UnitScale);
    }
};
extern const CMeasAttr MeasAttr;

// Travels as the message's 64-bit value.
class CMeasVal : public TFieldStruct<CMeasVal, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CMeasVal";
    struct SData
    {
        float Value;  // in the scale of Attr.UnitScale; may be undefined
        CMeasAttr::SData Attr;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Value);
        v.record(MeasAttr, d.Attr);
    }
};

class CSpectrumData : public TFieldStruct<CSpectrumData, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumData";
    static constexpr unsigned BANDS_N = 144;
    struct SData
    {
        float Band[BANDS_N];  // dB; each may be undefined
        float Wb1;            // the wideband values shown beside the spectrum
        float Wb2;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Band);
        v.undefined(d.Wb1);
        v.undefined(d.Wb2);
    }
};
extern const CSpectrumData SpectrumData;

class CSpectrumStatus : public TFieldStruct<CSpectrumStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumStatus";
    struct SData
    {
        uint32_t Band[CSpectrumData::BANDS_N];  // CToplineStatus
        uint32_t Wb1;                           // CToplineStatus
        uint32_t Wb2;                           // CToplineStatus
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ToplineStatus, d.Band);
        v.member(ToplineStatus, d.Wb1);
        v.member(ToplineStatus, d.Wb2);
    }
};
extern const CSpectrumStatus SpectrumStatus;

// Every array is converted over all 144 bands, whatever NumValidBands says.
class CSpectrumResults : public TFieldStruct<CSpectrumResults, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumResults";
    struct SData
    {
        uint32_t NumValidBands;  // 0..144, for every array of the record
        CSpectrumData::SData DataBar;
        CSpectrumData::SData DataDash;
        CSpectrumData::SData DataLine;
        CSpectrumStatus::SData TopStatus;
        uint32_t RangeViolation;  // CRangeViolation, of the whole result
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SpectrumData, d.DataBar);
        v.record(SpectrumData, d.DataDash);
        v.record(SpectrumData, d.DataLine);
        v.record(SpectrumStatus, d.TopStatus);
        v.member(RangeViolation, d.RangeViolation);
    }
};

class CSpectrumTolerance : public TFieldStruct<CSpectrumTolerance, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumTolerance";
    struct SData
    {
        uint32_t NumValidBands;
        CSpectrumData::SData LowerLimit;
        CSpectrumData::SData MiddleLimit;
        CSpectrumData::SData UpperLimit;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SpectrumData, d.LowerLimit);
        v.record(SpectrumData, d.MiddleLimit);
        v.record(SpectrumData, d.UpperLimit);
    }
};

// From the post-processing to the signal-processing thread only.
class CSpectrumStatusData : public TFieldStruct<CSpectrumStatusData, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CSpectrumStatusData";
    struct SData
    {
        uint32_t NumValidBands;
        CSpectrumStatus::SData Status;  // both wideband words 0
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(SpectrumStatus, d.Status);
    }
};

// The levels of one loudspeaker-check location; never leaves the program, so
// its floats are not converted.
class CKSetResults : public TFieldStruct<CKSetResults, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CKSetResults";
    struct SData
    {
        float LAeq;  // dB
        float LCeq;  // dB
        float LCpeak;  // dB
        CMeasAttr::SData Attr;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(MeasAttr, d.Attr);
    }
};

extern const CMeasVal MeasVal;
extern const CSpectrumResults SpectrumResults;
extern const CSpectrumTolerance SpectrumTolerance;
extern const CSpectrumStatusData SpectrumStatusData;
extern const CKSetResults KSetResults;

static_assert(sizeof(CMeasAttr::SData) == 4);
static_assert(offsetof(CMeasAttr::SData, RangeViolation) == 0);
static_assert(offsetof(CMeasAttr::SData, LimitViolation) == 1);
static_assert(offsetof(CMeasAttr::SData, State) == 2);
static_assert(offsetof(CMeasAttr::SData, UnitScale) == 3);

static_assert(sizeof(CMeasVal::SData) == 8);
static_assert(offsetof(CMeasVal::SData, Value) == 0);
static_assert(offsetof(CMeasVal::SData, Attr) == 4);

static_assert(sizeof(CSpectrumData::SData) == 584);
static_assert(offsetof(CSpectrumData::SData, Band) == 0);
static_assert(offsetof(CSpectrumData::SData, Wb1) == 576);
static_assert(offsetof(CSpectrumData::SData, Wb2) == 580);

static_assert(sizeof(CSpectrumStatus::SData) == 584);
static_assert(offsetof(CSpectrumStatus::SData, Band) == 0);
static_assert(offsetof(CSpectrumStatus::SData, Wb1) == 576);
static_assert(offsetof(CSpectrumStatus::SData, Wb2) == 580);

static_assert(sizeof(CSpectrumResults::SData) == 2344);
static_assert(offsetof(CSpectrumResults::SData, NumValidBands) == 0);
static_assert(offsetof(CSpectrumResults::SData, DataBar) == 4);
static_assert(offsetof(CSpectrumResults::SData, DataDash) == 588);
static_assert(offsetof(CSpectrumResults::SData, DataLine) == 1172);
static_assert(offsetof(CSpectrumResults::SData, TopStatus) == 1756);
static_assert(offsetof(CSpectrumResults::SData, RangeViolation) == 2340);

static_assert(sizeof(CSpectrumTolerance::SData) == 1756);
static_assert(offsetof(CSpectrumTolerance::SData, NumValidBands) == 0);
static_assert(offsetof(CSpectrumTolerance::SData, LowerLimit) == 4);
static_assert(offsetof(CSpectrumTolerance::SData, MiddleLimit) == 588);
static_assert(offsetof(CSpectrumTolerance::SData, UpperLimit) == 1172);

static_assert(sizeof(CSpectrumStatusData::SData) == 588);
static_assert(offsetof(CSpectrumStatusData::SData, NumValidBands) == 0);
static_assert(offsetof(CSpectrumStatusData::SData, Status) == 4);

static_assert(sizeof(CKSetResults::SData) == 16);
static_assert(offsetof(CKSetResults::SData, LAeq) == 0);
static_assert(offsetof(CKSetResults::SData, LCeq) == 4);
static_assert(offsetof(CKSetResults::SData, LCpeak) == 8);
static_assert(offsetof(CKSetResults::SData, Attr) == 12);
}  // namespace Qor_Engine
