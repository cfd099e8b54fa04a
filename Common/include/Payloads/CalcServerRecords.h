#pragma once
// The records exchanged with the external sound-insulation calculation
// server: the calculation set-up, the measured data of all base measurements
// and the results of up to four ratings. Its socket pair converts enumerated
// fields to wire ids and undefined floats to NaN on the way out, and wire ids
// back on receipt (a NaN that arrives stays NaN).
//
// Every band array holds the bands ZoomStartIdx..ZoomStopIdx of the set-up.

#include "Payloads/RecordingSetup.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
constexpr unsigned int CALC_SERVER_NUM_BANDS = 21;

// DOTNETSVR_NXR_CALC_SETUP.
class CDotNetSvrNXRCalcSetup final : public TWalkedPayloadStruct<CDotNetSvrNXRCalcSetup>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcSetup";

    struct SData
    {
        uint32_t Standard;             // CSiStandard
        uint32_t PartitionType;        // CSiPartitionType
        uint32_t ImpactSource;         // CSiImpactSource
        uint32_t FacadeMethod;         // CSiFacadeMethod
        uint32_t OctaveResolution;     // CTwelfthSpectrumOctRes
        float SendingRoomVolume;       // the angle of incidence for an ASTM facade
        float ReceivingRoomVolume;
        float PartitionArea;
        uint32_t RtMode;               // CRT60TMeas
        uint32_t ZoomStartIdx;
        uint32_t ZoomStopIdx;
        uint32_t NumOfSpeakerPositions;  // CNumOfSpeakerPositions
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(SiStandard, d.Standard);
        TDir::value(SiPartitionType, d.PartitionType);
        TDir::value(SiImpactSource, d.ImpactSource);
        TDir::value(SiFacadeMethod, d.FacadeMethod);
        TDir::value(TwelfthSpectrumOctRes, d.OctaveResolution);
        TDir::value(RT60TMeas, d.RtMode);
        TDir::value(NumOfSpeakerPositions, d.NumOfSpeakerPositions);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        SData& d = record(p, size, "convertFloatUndefToNan");
        undefToNan(d.SendingRoomVolume);
        undefToNan(d.ReceivingRoomVolume);
        undefToNan(d.PartitionArea);
    }
};
static_assert(sizeof(CDotNetSvrNXRCalcSetup::SData) == 48);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, OctaveResolution) == 16);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, SendingRoomVolume) == 20);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, PartitionArea) == 28);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, RtMode) == 32);
static_assert(offsetof(CDotNetSvrNXRCalcSetup::SData, NumOfSpeakerPositions) == 44);

// The averaged values of one base measurement.
class CDotNetSvrNXRMeasAverage final : public TWalkedPayloadStruct<CDotNetSvrNXRMeasAverage>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRMeasAverage";

    struct SData
    {
        uint32_t BaseMeasurement;  // CSiBaseMeasurement; member 0 for an empty entry
        float Values[CALC_SERVER_NUM_BANDS];
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(SiBaseMeasurement, d.BaseMeasurement);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        undefToNan(record(p, size, "convertFloatUndefToNan").Values);
    }
};
static_assert(sizeof(CDotNetSvrNXRMeasAverage::SData) == 88);
static_assert(offsetof(CDotNetSvrNXRMeasAverage::SData, Values) == 4);

extern const CDotNetSvrNXRMeasAverage DotNetSvrNXRMeasAverage;

// DOTNETSVR_NXR_CALC_REQUEST: one entry per base measurement, L1-1 to T2.
class CDotNetSvrNXRMeasData final : public TWalkedPayloadStruct<CDotNetSvrNXRMeasData>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRMeasData";
    static constexpr unsigned int NUM_ENTRIES = 10;

    struct SData
    {
        CDotNetSvrNXRMeasAverage::SData Entries[NUM_ENTRIES];
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::nested(DotNetSvrNXRMeasAverage, d.Entries);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        for (CDotNetSvrNXRMeasAverage::SData& e : record(p, size, "convertFloatUndefToNan").Entries)
            DotNetSvrNXRMeasAverage.convertFloatUndefToNan(&e, sizeof e);
    }
};
static_assert(sizeof(CDotNetSvrNXRMeasData::SData) == 880);

// The result of one rating.
class CDotNetSvrNXRCalcResult final : public TWalkedPayloadStruct<CDotNetSvrNXRCalcResult>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcResult";
    static constexpr unsigned int NUM_TERMS = 8;
    // The rating a cleared result holds.
    static constexpr uint32_t CLEARED_RATING = CSiTopMenuSelect::SETTINGS;

    struct SData
    {
        float Values[CALC_SERVER_NUM_BANDS];     // bars
        float Reference[CALC_SERVER_NUM_BANDS];  // dashes
        float SingleNumber;
        int32_t TermValues[NUM_TERMS];           // whole dB; never converted
        uint32_t Terms[NUM_TERMS];               // CSiSpectrumAdaptionTerms
        uint32_t NumOfTerms;                     // 0..8; all eight Terms convert
        uint32_t Rating;                         // CSiTopMenuSelect
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(SiSpectrumAdaptionTerms, d.Terms);
        TDir::value(SiTopMenuSelect, d.Rating);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        SData& d = record(p, size, "convertFloatUndefToNan");
        undefToNan(d.Values);
        undefToNan(d.Reference);
        undefToNan(d.SingleNumber);
    }
};
static_assert(sizeof(CDotNetSvrNXRCalcResult::SData) == 244);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, Reference) == 84);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, SingleNumber) == 168);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, TermValues) == 172);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, Terms) == 204);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, NumOfTerms) == 236);
static_assert(offsetof(CDotNetSvrNXRCalcResult::SData, Rating) == 240);

extern const CDotNetSvrNXRCalcResult DotNetSvrNXRCalcResult;

// DOTNETSVR_NXR_CALC_RESULTS and SI_REPORTING_RESULT.
class CDotNetSvrNXRCalcResults final : public TWalkedPayloadStruct<CDotNetSvrNXRCalcResults>
{
public:
    static constexpr const char* CLASS_NAME = "CDotNetSvrNXRCalcResults";
    static constexpr unsigned int NUM_RESULTS = 4;

    struct SData
    {
        CDotNetSvrNXRCalcResult::SData Results[NUM_RESULTS];
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::nested(DotNetSvrNXRCalcResult, d.Results);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        for (CDotNetSvrNXRCalcResult::SData& r : record(p, size, "convertFloatUndefToNan").Results)
            DotNetSvrNXRCalcResult.convertFloatUndefToNan(&r, sizeof r);
    }
};
static_assert(sizeof(CDotNetSvrNXRCalcResults::SData) == 976);

extern const CDotNetSvrNXRCalcSetup DotNetSvrNXRCalcSetup;
extern const CDotNetSvrNXRMeasData DotNetSvrNXRMeasData;
extern const CDotNetSvrNXRCalcResults DotNetSvrNXRCalcResults;
}  // namespace Qor_Engine
