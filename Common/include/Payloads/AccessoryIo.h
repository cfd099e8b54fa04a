/*
 * Declares fixed-layout records, each with a class whose fields() tells a visitor which members to
 * convert and with which value set. The visitor receives references into the record, so it can
 * rewrite values in place, while members that fields() leaves out are not handed to it. Larger
 * records pass their nested ones on through record(), naming the nested type's shared const
 * object, so that type and object have to be declared first. The static_asserts pin sizes and
 * offsets, so a moved, widened or added member stops the build instead of silently shifting the
 * bytes.
 */
#pragma once
// Records of the accessory explorer (the list of known accessories and the
// detail view of one), of the four digital inputs and outputs of the keypad
// or I/O adapter on the M8 connector, and of the power LED. The explorer
// records have display records of the same layout.

#include "PayloadStruct.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/SpectrumSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <cstddef>
#include <cstdint>

namespace Qor_Engine
{
// One known accessory: three enumerated codes followed by a fixed text buffer. Details is not
// visited because it is plain text without a value set, and its 32nd byte is needed for the
// terminating zero.
class CAccessorySensorListEntry : public TFieldStruct<CAccessorySensorListEntry, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessorySensorListEntry";
    struct SData
    {
        uint32_t DeviceType;     // CAccessoryDeviceType
        uint32_t InterfaceType;  // CAccessoryInterfaceType
        uint32_t Device;         // CAccessoryDevice
        char Details[32];        // serial number or model, at most 31 characters
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(AccessoryDeviceType, d.DeviceType);
        v.member(AccessoryInterfaceType, d.InterfaceType);
        v.member(AccessoryDevice, d.Device);
    }
};
extern const CAccessorySensorListEntry AccessorySensorListEntry;
// Three 4-byte codes and 32 characters make 44 bytes without padding. CAccessoryDevicesList builds
// on this figure: 4 + 8 * 44 = 356.
static_assert(sizeof(CAccessorySensorListEntry::SData) == 44);
static_assert(offsetof(CAccessorySensorListEntry::SData, InterfaceType) == 4);
static_assert(offsetof(CAccessorySensorListEntry::SData, Device) == 8);
static_assert(offsetof(CAccessorySensorListEntry::SData, Details) == 12);

// The explorer's own list; carried by no parameter.
class CAccessoryDevicesList : public TFieldStruct<CAccessoryDevicesList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryDevicesList";
    static constexpr unsigned int MAX_DEVICES = 8;
    struct SData
    {
        // Number of used entries and at the same time the index add() writes to next, so it has to
        // be 0 before the first add(). At 7 the entry goes to Devices[7] and the count becomes 8;
        // the next call is refused.
        uint32_t NumOfDevices;
        CAccessorySensorListEntry::SData Devices[MAX_DEVICES];  // in the order they were added
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The array is handed over whole, without NumOfDevices, so entries past the count reach
        // the visitor too and should hold defined values.
        v.record(AccessorySensorListEntry, d.Devices);
    }
    // Appends the entry; a full list stays as it is and answers false.
    static bool add(SData& d, const CAccessorySensorListEntry::SData& entry);
};
extern const CAccessoryDevicesList AccessoryDevicesList;
static_assert(sizeof(CAccessoryDevicesList::SData) == 356);
static_assert(offsetof(CAccessoryDevicesList::SData, Devices) == 4);

// One line of the explorer list. EntryType draws on the same value set as DeviceType of the sensor
// list entry, but the details are a nested string record here, not a bare character array, and so
// are visited with record().
class CAccessoryExplorerEntry : public TFieldStruct<CAccessoryExplorerEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryExplorerEntry";
    struct SData
    {
        uint32_t EntryType;  // CAccessoryDeviceType
        CString::SData ItemDetails;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(AccessoryDeviceType, d.EntryType);
        v.record(String, d.ItemDetails);
    }
};
extern const CAccessoryExplorerEntry AccessoryExplorerEntry;
// The string record takes 116 of these bytes. If its size changes, this assertion fails, and so do
// those of the entries list and the detail records, which embed it as well.
static_assert(sizeof(CAccessoryExplorerEntry::SData) == 120);
static_assert(offsetof(CAccessoryExplorerEntry::SData, ItemDetails) == 4);

class CAccessoryExplorerEntriesList
    : public TFieldStruct<CAccessoryExplorerEntriesList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryExplorerEntriesList";
    static constexpr unsigned int ROWS = 13;
    struct SData
    {
        // A window onto a longer list: row i shows list index ViewPanStart + i. ViewPanStop is
        // inclusive, so a full window starting at 5 ends at 17, which is 17 - 5 + 1 = 13 rows.
        // NumOfAllEntries counts the whole list and may exceed ROWS.
        CAccessoryExplorerEntry::SData ListOfEntries[ROWS];  // the visible part of the list
        uint32_t NumOfAllEntries;
        int32_t ViewPanStart;  // list index of entry 0
        int32_t ViewPanStop;   // list index of the last visible entry
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Only the rows contain enumerated values. The total and the two pan positions are plain
        // numbers, and running them through a value set would corrupt them.
        v.record(AccessoryExplorerEntry, d.ListOfEntries);
    }
};
extern const CAccessoryExplorerEntriesList AccessoryExplorerEntriesList;
static_assert(sizeof(CAccessoryExplorerEntriesList::SData) == 1572);
static_assert(offsetof(CAccessoryExplorerEntriesList::SData, NumOfAllEntries) == 1560);
static_assert(offsetof(CAccessoryExplorerEntriesList::SData, ViewPanStart) == 1564);
static_assert(offsetof(CAccessoryExplorerEntriesList::SData, ViewPanStop) == 1568);

class CAccessoryExplorerListEntryAction
    : public TFieldStruct<CAccessoryExplorerListEntryAction, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryExplorerListEntryAction";
    struct SData
    {
        uint32_t SelectedEntryIndex;
        uint32_t Action;  // CAccessoryExplorerEntryAction: one member
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // SelectedEntryIndex is a position, not a member of a value set, and therefore stays out.
        v.member(AccessoryExplorerEntryAction, d.Action);
    }
};
extern const CAccessoryExplorerListEntryAction AccessoryExplorerListEntryAction;
static_assert(sizeof(CAccessoryExplorerListEntryAction::SData) == 8);
static_assert(offsetof(CAccessoryExplorerListEntryAction::SData, Action) == 4);

// One row of the detail view: a key saying what is shown, the value as ready text, and the unit
// with its scaling. The unit is kept apart from the text.
class CAccessoryDetailedInfoRow : public TFieldStruct<CAccessoryDetailedInfoRow, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryDetailedInfoRow";
    struct SData
    {
        uint32_t ItemKey;  // CAccessoryDetailedViewItem
        CString::SData ValueText;
        // Already the wire id of a CUnits member when the explorer fills the
        // row, so the converters leave it alone; 0 for a row without unit.
        int32_t UnitMemberId;
        uint32_t UnitScaling;  // CUnitScale; X1 (no prefix) unless set
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(AccessoryDetailedViewItem, d.ItemKey);
        v.record(String, d.ValueText);
        // UnitMemberId is passed over between the text and the scaling. Adding it here would treat
        // a finished wire id as a member value and convert it a second time.
        v.member(UnitScale, d.UnitScaling);
    }
};
extern const CAccessoryDetailedInfoRow AccessoryDetailedInfoRow;
static_assert(sizeof(CAccessoryDetailedInfoRow::SData) == 128);
static_assert(offsetof(CAccessoryDetailedInfoRow::SData, ValueText) == 4);
static_assert(offsetof(CAccessoryDetailedInfoRow::SData, UnitMemberId) == 120);
static_assert(offsetof(CAccessoryDetailedInfoRow::SData, UnitScaling) == 124);

// As a 32-bit value, the first word of CAccessoryM8DigiInputStatus.
class CAccessoryDigiIoInputStatus : public TFieldStruct<CAccessoryDigiIoInputStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryDigiIoInputStatus";
    // Single bytes keep the four inputs addressable as one word. On a little-endian machine Input1
    // is the lowest byte, so a 1 in Input3 alone reads as 0x00010000; reordering the members would
    // change that value.
    struct SData
    {
        uint8_t Input1;  // CBoolean
        uint8_t Input2;  // CBoolean
        uint8_t Input3;  // CBoolean
        uint8_t Input4;  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Input1);
        v.member(Boolean, d.Input2);
        v.member(Boolean, d.Input3);
        v.member(Boolean, d.Input4);
    }
};
extern const CAccessoryDigiIoInputStatus AccessoryDigiIoInputStatus;
static_assert(sizeof(CAccessoryDigiIoInputStatus::SData) == 4);
static_assert(offsetof(CAccessoryDigiIoInputStatus::SData, Input2) == 1);
static_assert(offsetof(CAccessoryDigiIoInputStatus::SData, Input3) == 2);
static_assert(offsetof(CAccessoryDigiIoInputStatus::SData, Input4) == 3);

class CAccessoryDetailedDeviceInfo
    : public TFieldStruct<CAccessoryDetailedDeviceInfo, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryDetailedDeviceInfo";
    static constexpr unsigned int ROWS = 12;
    struct SData
    {
        uint32_t SelectedEntryIndex;
        uint32_t EntryType;  // CAccessoryDeviceType
        // Says how many of the ROWS slots are in use, so it must not exceed 12. The slots behind
        // it still belong to the record, whose size does not vary.
        uint32_t NumberOfRows;
        CAccessoryDetailedInfoRow::SData InfoRows[ROWS];
        CAccessoryDigiIoInputStatus::SData IOAdapterInputStatus;  // sent as it is
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(AccessoryDeviceType, d.EntryType);
        // IOAdapterInputStatus is left out on purpose although its own class has a fields(): a
        // nested record is converted only if the enclosing one names it.
        v.record(AccessoryDetailedInfoRow, d.InfoRows);
    }
};
extern const CAccessoryDetailedDeviceInfo AccessoryDetailedDeviceInfo;
static_assert(sizeof(CAccessoryDetailedDeviceInfo::SData) == 1552);
static_assert(offsetof(CAccessoryDetailedDeviceInfo::SData, EntryType) == 4);
static_assert(offsetof(CAccessoryDetailedDeviceInfo::SData, NumberOfRows) == 8);
static_assert(offsetof(CAccessoryDetailedDeviceInfo::SData, InfoRows) == 12);
static_assert(offsetof(CAccessoryDetailedDeviceInfo::SData, IOAdapterInputStatus) == 1548);

class CAccessoryM8DigiInputStatus : public TFieldStruct<CAccessoryM8DigiInputStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryM8DigiInputStatus";
    struct SData
    {
        // Index 0 stands for input 1, and the same index in InputEvents refers to the same input.
        // Level and event are separate, so a reader can tell a held input from one that has just
        // changed.
        uint8_t Inputs[4];       // CBoolean: level of inputs 1 to 4
        uint8_t InputEvents[4];  // CBoolean: a press or release in this notification
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Inputs);
        v.member(Boolean, d.InputEvents);
    }
};
extern const CAccessoryM8DigiInputStatus AccessoryM8DigiInputStatus;
static_assert(sizeof(CAccessoryM8DigiInputStatus::SData) == 8);
static_assert(offsetof(CAccessoryM8DigiInputStatus::SData, InputEvents) == 4);

class CAccessoryM8DigiOutputStatus
    : public TFieldStruct<CAccessoryM8DigiOutputStatus, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CAccessoryM8DigiOutputStatus";
    struct SData
    {
        uint8_t Outputs[4];         // CBoolean: requested state of outputs 1 to 4
        // Runs parallel to Outputs: index 2 in both arrays means output 3.
        uint8_t OutputsChanged[4];  // CBoolean: set by the last output command
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Outputs);
        v.member(Boolean, d.OutputsChanged);
    }
};
extern const CAccessoryM8DigiOutputStatus AccessoryM8DigiOutputStatus;
static_assert(sizeof(CAccessoryM8DigiOutputStatus::SData) == 8);
static_assert(offsetof(CAccessoryM8DigiOutputStatus::SData, OutputsChanged) == 4);

class CM8DigiIoEvents : public TFieldStruct<CM8DigiIoEvents, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CM8DigiIoEvents";
    struct SData
    {
        // Two arrays instead of one state per key, so a single record can report a press and a
        // release of the same key.
        uint8_t Pressed[4];   // CBoolean, keys 1 to 4
        uint8_t Released[4];  // CBoolean, keys 1 to 4
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Pressed);
        v.member(Boolean, d.Released);
    }
};
extern const CM8DigiIoEvents M8DigiIoEvents;
static_assert(sizeof(CM8DigiIoEvents::SData) == 8);
static_assert(offsetof(CM8DigiIoEvents::SData, Released) == 4);

class CM8DigiIoLedActivation : public TFieldStruct<CM8DigiIoLedActivation, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CM8DigiIoLedActivation";
    struct SData
    {
        uint8_t On[4];  // CBoolean: new state of outputs 1 to 4
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.On);
    }
};
extern const CM8DigiIoLedActivation M8DigiIoLedActivation;
static_assert(sizeof(CM8DigiIoLedActivation::SData) == 4);

class CM8DigiIoLedUpdateMask : public TFieldStruct<CM8DigiIoLedUpdateMask, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CM8DigiIoLedUpdateMask";
    struct SData
    {
        uint8_t Update[4];  // CBoolean: outputs whose state is to be set
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(Boolean, d.Update);
    }
};
extern const CM8DigiIoLedUpdateMask M8DigiIoLedUpdateMask;
static_assert(sizeof(CM8DigiIoLedUpdateMask::SData) == 4);

// Pairs new output states with a mask selecting the outputs they apply to. With On true, false,
// false, false and Update true, true, false, false, output 1 goes on, output 2 goes off, and
// outputs 3 and 4 keep their state, whatever On says for them.
class CM8DigiIoLedOut : public TFieldStruct<CM8DigiIoLedOut, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CM8DigiIoLedOut";
    struct SData
    {
        CM8DigiIoLedActivation::SData Activation;
        CM8DigiIoLedUpdateMask::SData UpdateMask;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(M8DigiIoLedActivation, d.Activation);
        v.record(M8DigiIoLedUpdateMask, d.UpdateMask);
    }
};
extern const CM8DigiIoLedOut M8DigiIoLedOut;
static_assert(sizeof(CM8DigiIoLedOut::SData) == 8);
static_assert(offsetof(CM8DigiIoLedOut::SData, UpdateMask) == 4);

class CPowerLedSetup : public TFieldStruct<CPowerLedSetup, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CPowerLedSetup";
    struct SData
    {
        // One byte wide, unlike the 32-bit codes of the explorer records, so a visitor's member()
        // has to accept both widths, and arrays of bytes too.
        uint8_t State;       // CPowerLedState
        uint8_t Pattern[7];  // brightness and timing, for the root service only
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Pattern holds raw bytes without a value set and is not visited.
        v.member(PowerLedState, d.State);
    }
    // The three set-ups the system service chooses from.
    static constexpr SData IDLE{2, {0xFF, 0x14, 0x00, 0x1E, 0x01, 0x00, 0x00}};       // no popup, no measurement
    // Shares State 2 with the other two set-ups; only the Pattern bytes tell the three apart, so
    // comparing State alone cannot show which one is active.
    static constexpr SData MEASURING{2, {0xFF, 0x01, 0x00, 0x01, 0x09, 0x00, 0x00}};  // a measurement runs
    static constexpr SData POPUP{2, {0xFF, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00}};      // a popup is shown
};
extern const CPowerLedSetup PowerLedSetup;
static_assert(sizeof(CPowerLedSetup::SData) == 8);
static_assert(offsetof(CPowerLedSetup::SData, Pattern) == 1);
}  // namespace Qor_Engine
