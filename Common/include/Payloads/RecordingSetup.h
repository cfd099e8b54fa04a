#pragma once
// The set-up records that the core hands to the recording thread when a
// recording starts, splits or resumes, and the block of values that
// initialises a measurement function's signal processing. They never leave
// the measurement program; their enumerated converters exist so that they can
// be traced and stored like any other payload.
//
// This header also holds the walker that the record headers of this folder
// share: a record lists its converted fields once, in ascending offset order,
// in a static walk<TDir>(SData&), and TWalkedPayloadStruct runs that list
// towards the wire (getIdFromEnum) or back (getEnumFromId), each after the
// family's size check. One list for both directions keeps them in step.

#include "PayloadStruct.h"
#include "ValueSets/LevelTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Qor_Engine
{
// Outward: members become wire ids.
struct SToWire
{
    static constexpr const char* OPERATION = "getIdFromEnum";

    template <class TSet, class TField>
    static void value(const TSet& set, TField& field)
    {
        static_assert(std::is_integral_v<TField>);
        field = static_cast<TField>(set.getIdFromEnum(static_cast<unsigned int>(field)));
    }
    template <class TSet, class TField, std::size_t N>
    static void value(const TSet& set, TField (&aField)[N])
    {
        for (TField& f : aField)
            value(set, f);
    }
    // A nested record goes through its own class, which repeats its own size check.
    template <class TStruct>
    static void nested(const TStruct& type, typename TStruct::SData& data)
    {
        type.getIdFromEnum(&data, sizeof data);
    }
    template <class TStruct, std::size_t N>
    static void nested(const TStruct& type, typename TStruct::SData (&aData)[N])
    {
        for (typename TStruct::SData& d : aData)
            nested(type, d);
    }
};

// Inward: wire ids become members.
struct SFromWire
{
    static constexpr const char* OPERATION = "getEnumFromId";

    template <class TSet, class TField>
    static void value(const TSet& set, TField& field)
    {
        static_assert(std::is_integral_v<TField>);
        field = static_cast<TField>(set.getEnumFromId(static_cast<unsigned int>(field)));
    }
    template <class TSet, class TField, std::size_t N>
    static void value(const TSet& set, TField (&aField)[N])
    {
        for (TField& f : aField)
            value(set, f);
    }
    template <class TStruct>
    static void nested(const TStruct& type, typename TStruct::SData& data)
    {
        type.getEnumFromId(&data, sizeof data);
    }
    template <class TStruct, std::size_t N>
    static void nested(const TStruct& type, typename TStruct::SData (&aData)[N])
    {
        for (typename TStruct::SData& d : aData)
            nested(type, d);
    }
};

template <class TStruct>
class TWalkedPayloadStruct : public TPayloadStruct<TStruct>
{
public:
    using TPayloadStruct<TStruct>::getEnumFromId;
    using TPayloadStruct<TStruct>::getIdFromEnum;

    void getIdFromEnum(void* p, unsigned int size) const override
    {
        TStruct::template walk<SToWire>(this->record(p, size, SToWire::OPERATION));
    }
    void getEnumFromId(void* p, unsigned int size) const override
    {
        TStruct::template walk<SFromWire>(this->record(p, size, SFromWire::OPERATION));
    }

protected:
    TWalkedPayloadStruct() = default;
};

// The level types selected for logging, as a display edits them.
class CRecordingSelectedSignals final : public TWalkedPayloadStruct<CRecordingSelectedSignals>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingSelectedSignals";
    static constexpr unsigned int MAX_SIGNALS = 10;

    struct SData
    {
        uint32_t NumOfActiveSignals;
        uint32_t Signals[MAX_SIGNALS];  // CSlmLevelType; OFF_STD from NumOfActiveSignals on
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(SlmLevelType, d.Signals);
    }

    // The record of the ten selection parameters SLM_RECORDING_SIGNAL_SEL_1..10:
    // the selected ones in parameter order, the empty ones (OFF_STD) after them.
    static SData fromSelection(const uint32_t (&au32Selection)[MAX_SIGNALS]);

    // What a display's record makes of the ten selection parameters. A count
    // above ten is cut to ten; a level type that cannot be logged, or that is
    // already taken, is left out; the parameters not filled become OFF_STD.
    static void toSelection(const SData& d, uint32_t (&au32Selection)[MAX_SIGNALS]);
};
static_assert(sizeof(CRecordingSelectedSignals::SData) == 44);
static_assert(offsetof(CRecordingSelectedSignals::SData, Signals) == 4);

// One block of recorded audio, full scale 1.0.
class CRecordingAudioData final : public TPayloadStruct<CRecordingAudioData>
{
public:
    static constexpr const char* CLASS_NAME = "CRecordingAudioData";
    static constexpr unsigned int MAX_SAMPLES = 1016;

    struct SData
    {
        uint8_t Reserved[8];
        uint32_t NumOfSamples;
        uint32_t Reserved2;
        float Samples[MAX_SAMPLES];  // 0 after NumOfSamples
    };
};
static_assert(sizeof(CRecordingAudioData::SData) == 4080);
static_assert(offsetof(CRecordingAudioData::SData, NumOfSamples) == 8);
static_assert(offsetof(CRecordingAudioData::SData, Reserved2) == 12);
static_assert(offsetof(CRecordingAudioData::SData, Samples) == 16);

// The values of a measurement function's initialisation list, entry i for the
// list's i-th parameter; the receiving thread sets them in list order.
class CDspSetupData final : public TPayloadStruct<CDspSetupData>
{
public:
    static constexpr const char* CLASS_NAME = "CDspSetupData";
    static constexpr unsigned int MAX_VALUES = 128;

    struct SData
    {
        uint32_t Values[MAX_VALUES];
    };
};
static_assert(sizeof(CDspSetupData::SData) == 512);

extern const CRecordingSelectedSignals RecordingSelectedSignals;
extern const CRecordingAudioData RecordingAudioData;
extern const CDspSetupData DspSetupData;
}  // namespace Qor_Engine
