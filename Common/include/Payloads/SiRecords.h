#pragma once
// The sound-insulation records: the averaged spectrum or reverberation result
// of a base measurement, all base measurements of a partition, the report
// set-ups, report lines and final results, the trigger that puts the
// reverberation cycles of a position into the report, the import of base
// measurements from earlier measurements, and the rating on the result screen.
// Base measurements are the members of CSiBaseMeasurement: L1-1..L1-4 (1..4),
// L2-1..L2-4 (5..8), B2 (9) and T2 (10).

#include "Payloads/RecordingSetup.h"
#include "Payloads/Rt60Records.h"
#include "ValueSets/AcousticsSets.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// The averaged reverberation time T2 of the receiving room.
class CSiRt60Data final : public TWalkedPayloadStruct<CSiRt60Data>
{
public:
    static constexpr const char* CLASS_NAME = "CSiRt60Data";

    struct SData
    {
        CRt60Result::SData Rt60;
        uint32_t NumOfAverages;  // positions averaged
        uint32_t Valid;          // CBoolean
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::nested(Rt60Result, d.Rt60);
        TDir::value(Boolean, d.Valid);
    }
};
static_assert(sizeof(CSiRt60Data::SData) == 296);
static_assert(offsetof(CSiRt60Data::SData, NumOfAverages) == 288);
static_assert(offsetof(CSiRt60Data::SData, Valid) == 292);

// SI_COPY_TABLE_FINISHED_EVT: the import has copied these tables.
class CSiCopyTableFinishedEvt final : public TWalkedPayloadStruct<CSiCopyTableFinishedEvt>
{
public:
    static constexpr const char* CLASS_NAME = "CSiCopyTableFinishedEvt";

    struct SData
    {
        uint32_t BaseMeasurements[4];  // CSiBaseMeasurement
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(SiBaseMeasurement, d.BaseMeasurements);
    }
};
static_assert(sizeof(CSiCopyTableFinishedEvt::SData) == 16);

// SI_IMPORT_SRC_ROOM_ACTION and SI_IMPORT_RCV_ROOM_ACTION.
class CSiImportActionData final : public TWalkedPayloadStruct<CSiImportActionData>
{
public:
    static constexpr const char* CLASS_NAME = "CSiImportActionData";

    struct SData
    {
        uint32_t SelectedEntryIndex;
        uint32_t Action;  // CSiImportAction
    };

    template <class TDir>
    static void walk(SData& d)
    {
        TDir::value(SiImportAction, d.Action);
    }
};
static_assert(sizeof(CSiImportActionData::SData) == 8);
static_assert(offsetof(CSiImportActionData::SData, Action) == 4);

extern const CSiRt60Data SiRt60Data;
extern const CSiCopyTableFinishedEvt SiCopyTableFinishedEvt;
extern const CSiImportActionData SiImportActionData;
}  // namespace Qor_Engine
