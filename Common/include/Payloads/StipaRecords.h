#pragma once
// The speech-intelligibility (STIPA) records: the modulation table of the
// seven octave bands (125 Hz to 8 kHz, in this order), one measurement result,
// the averaging of up to eight cycles as the display shows it, the rating of
// the index, the deletion of averaged cycles, the report records and the
// ambient-noise spectrum with its export, import and list.

#include "Payloads/RecordingSetup.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
constexpr unsigned int STIPA_NUM_BANDS = 7;
constexpr unsigned int STIPA_NUM_CYCLES = 8;

// STIPA_MF_TABLE_DATA.
class CStipaMfTable final : public TWalkedPayloadStruct<CStipaMfTable>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaMfTable";

    struct SData
    {
        float LZeq[STIPA_NUM_BANDS];  // dB; each may be undefined
        float MF1[STIPA_NUM_BANDS];
        float MF2[STIPA_NUM_BANDS];
        uint32_t Status[STIPA_NUM_BANDS];  // CResultErrorState
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(ResultErrorState, d.Status);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        SData& d = record(p, size, "convertFloatUndefToNan");
        undefToNan(d.LZeq);
        undefToNan(d.MF1);
        undefToNan(d.MF2);
    }
};
static_assert(sizeof(CStipaMfTable::SData) == 112);
static_assert(offsetof(CStipaMfTable::SData, MF1) == 28);
static_assert(offsetof(CStipaMfTable::SData, MF2) == 56);
static_assert(offsetof(CStipaMfTable::SData, Status) == 84);

// STIPA_RATING.
class CStiRating final : public TWalkedPayloadStruct<CStiRating>
{
public:
    static constexpr const char* CLASS_NAME = "CStiRating";

    struct SData
    {
        uint32_t ValueRating;  // CStiValueRating
        uint32_t BarRating;    // CStiBarRating
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(StiValueRating, d.ValueRating);
        TDir::value(StiBarRating, d.BarRating);
    }
};
static_assert(sizeof(CStiRating::SData) == 8);
static_assert(offsetof(CStiRating::SData, BarRating) == 4);

// One cycle of the averaging popup.
class CStipaAveragingCycle final : public TWalkedPayloadStruct<CStipaAveragingCycle>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAveragingCycle";

    struct SData
    {
        float StiValue;      // may be undefined
        float LAeqValue;     // may be undefined
        uint32_t Status;     // CResultErrorState
        uint32_t Active;     // CBoolean: counts in the average
        uint32_t Deletable;  // CBoolean
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(ResultErrorState, d.Status);
        TDir::value(Boolean, d.Active);
        TDir::value(Boolean, d.Deletable);
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        SData& d = record(p, size, "convertFloatUndefToNan");
        undefToNan(d.StiValue);
        undefToNan(d.LAeqValue);
    }
};
static_assert(sizeof(CStipaAveragingCycle::SData) == 20);
static_assert(offsetof(CStipaAveragingCycle::SData, Status) == 8);
static_assert(offsetof(CStipaAveragingCycle::SData, Deletable) == 16);

// STIPA_DELETE_AVRG_CYCLES: entry i true deletes cycle i.
class CStipaAvrgCycleDelete final : public TWalkedPayloadStruct<CStipaAvrgCycleDelete>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAvrgCycleDelete";

    struct SData
    {
        uint32_t Cycles[STIPA_NUM_CYCLES];  // CBoolean
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(Boolean, d.Cycles);
    }
};
static_assert(sizeof(CStipaAvrgCycleDelete::SData) == 32);

// STIPA_AN_SET_SPECTRUM: the ambient-noise levels, dB.
class CStipaAmbientNoiseSpectrum final : public TPayloadStruct<CStipaAmbientNoiseSpectrum>
{
public:
    static constexpr const char* CLASS_NAME = "CStipaAmbientNoiseSpectrum";

    struct SData
    {
        float Bands[STIPA_NUM_BANDS];  // STIPA_AN_SPEC_125 .. STIPA_AN_SPEC_8K
        float LAeq;
    };
};
static_assert(sizeof(CStipaAmbientNoiseSpectrum::SData) == 32);
static_assert(offsetof(CStipaAmbientNoiseSpectrum::SData, LAeq) == 28);

extern const CStipaMfTable StipaMfTable;
extern const CStiRating StiRating;
extern const CStipaAveragingCycle StipaAveragingCycle;
extern const CStipaAvrgCycleDelete StipaAvrgCycleDelete;
extern const CStipaAmbientNoiseSpectrum StipaAmbientNoiseSpectrum;
}  // namespace Qor_Engine
