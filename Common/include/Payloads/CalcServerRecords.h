#pragma once
// The records exchanged with the external sound-insulation calculation
// server: the calculation set-up, the measured data of all base measurements
// and the results of up to four ratings. Its socket pair converts enumerated
// fields to wire ids and undefined floats to NaN on the way out, and wire ids
// back on receipt (a NaN that arrives stays NaN).
//
// Every band array holds the bands ZoomStartIdx..ZoomStopIdx of the set-up.

#include "PayloadStruct.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
constexpr unsigned CALC_SERVER_BANDS_N = 21;

// DOTNETSVR_NXR_CALC_SETUP.
class CDotNetSvrNXRCalcSetup : public TFieldStruct<CDotNetSvrNXRCalcSetup, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcSetup";
    struct SData
    {
        uint32_t Standard;               // CSiStandard
        uint32_t PartitionType;          // CSiPartitionType
        uint32_t ImpactSource;           // CSiImpactSource
        uint32_t FacadeMethod;           // CSiFacadeMethod
        uint32_t OctaveResolution;       // CTwelfthSpectrumOctRes
        float SendingRoomVolume;         // the angle of incidence for an ASTM facade
        float ReceivingRoomVolume;
        float PartitionArea;
        uint32_t RtMode;                 // CRT60TMeas
        uint32_t ZoomStartIdx;
        uint32_t ZoomStopIdx;
        uint32_t NumOfSpeakerPositions;  // CNumOfSpeakerPositions
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SiStandard, d.Standard);
        v.member(SiPartitionType, d.PartitionType);
        v.member(SiImpactSource, d.ImpactSource);
        v.member(SiFacadeMethod, d.FacadeMethod);
        v.member(TwelfthSpectrumOctRes, d.OctaveResolution);
        v.undefined(d.SendingRoomVolume);
        v.undefined(d.ReceivingRoomVolume);
        v.undefined(d.PartitionArea);
        v.member(RT60TMeas, d.RtMode);
        v.member(NumOfSpeakerPositions, d.NumOfSpeakerPositions);
    }
};
extern const CDotNetSvrNXRCalcSetup DotNetSvrNXRCalcSetup;

// The averaged values of one base measurement.
class CDotNetSvrNXRMeasAverage : public TFieldStruct<CDotNetSvrNXRMeasAverage, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRMeasAverage";
    struct SData
    {
        uint32_t BaseMeasurement;  // CSiBaseMeasurement; member 0 for an empty entry
        float Values[CALC_SERVER_BANDS_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(SiBaseMeasurement, d.BaseMeasurement);
        v.undefined(d.Values);
    }
};
extern const CDotNetSvrNXRMeasAverage DotNetSvrNXRMeasAverage;

// DOTNETSVR_NXR_CALC_REQUEST: one entry per base measurement, L1-1 to T2.
class CDotNetSvrNXRMeasData : public TFieldStruct<CDotNetSvrNXRMeasData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRMeasData";
    static constexpr unsigned ENTRIES_N = 10;
    struct SData
    {
        CDotNetSvrNXRMeasAverage::SData Entries[ENTRIES_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(DotNetSvrNXRMeasAverage, d.Entries);
    }
};
extern const CDotNetSvrNXRMeasData DotNetSvrNXRMeasData;

// The result of one rating. A cleared result has Values, SingleNumber and
// TermValues 0 and Rating CLEARED_RATING.
class CDotNetSvrNXRCalcResult : public TFieldStruct<CDotNetSvrNXRCalcResult, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcResult";
    static constexpr unsigned TERMS_N = 8;
    static constexpr uint32_t CLEARED_RATING = CSiTopMenuSelect::SETTINGS;
    struct SData
    {
        float Values[CALC_SERVER_BANDS_N];     // bars
        float Reference[CALC_SERVER_BANDS_N];  // dashes
        float SingleNumber;
        int32_t TermValues[TERMS_N];           // whole dB; never converted
        uint32_t Terms[TERMS_N];               // CSiSpectrumAdaptionTerms, all eight converted
        uint32_t NumOfTerms;                   // 0..8
        uint32_t Rating;                       // CSiTopMenuSelect
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Values);
        v.undefined(d.Reference);
        v.undefined(d.SingleNumber);
        v.member(SiSpectrumAdaptionTerms, d.Terms);
        v.member(SiTopMenuSelect, d.Rating);
    }
};
extern const CDotNetSvrNXRCalcResult DotNetSvrNXRCalcResult;

// DOTNETSVR_NXR_CALC_RESULTS and SI_REPORTING_RESULT.
class CDotNetSvrNXRCalcResults : public TFieldStruct<CDotNetSvrNXRCalcResults, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcResults";
    static constexpr unsigned RESULTS_N = 4;
    struct SData
    {
        CDotNetSvrNXRCalcResult::SData Results[RESULTS_N];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(DotNetSvrNXRCalcResult, d.Results);
    }
};
extern const CDotNetSvrNXRCalcResults DotNetSvrNXRCalcResults;

static_assert(sizeof(CDotNetSvrNXRCalcSetup::SData) == 48);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, PartitionType) == 4);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, ImpactSource) == 8);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, FacadeMethod) == 12);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, OctaveResolution) == 16);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, SendingRoomVolume) == 20);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, ReceivingRoomVolume) == 24);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, PartitionArea) == 28);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, RtMode) == 32);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, ZoomStartIdx) == 36);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, ZoomStopIdx) == 40);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, NumOfSpeakerPositions) == 44);

static_assert(sizeof(CDotNetSvrNXRMeasAverage::SData) == 88);
static_assert(offsetof(CDotNetSvrNXRMeasAverage::SData, Values) == 4);

static_assert(sizeof(CDotNetSvrNXRMeasData::SData) == 880);

static_assert(sizeof(CDotNetSvrNXRCalcResult::SData) == 244);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, Reference) == 84);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, SingleNumber) == 168);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, TermValues) == 172);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, Terms) == 204);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, NumOfTerms) == 236);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, Rating) == 240);

static_assert(sizeof(CDotNetSvrNXRCalcResults::SData) == 976);
}  // namespace Qor_Engine
