#pragma once
// Network, battery and accessory records. Part of Structs/Structs.h, which
// includes it where the record shape is known.

// The battery's state (CBatteryStatus). StateOfCharge is percent, negative
// while not known; it stands third on the wire.
#define STRUCTS_S_BATTERY_STATUS_FIELDS(X)                       \
    X(NESTED, ChargingStatus, EnumsE_CHARGING_STATUS)            \
    X(NESTED, PowerSource, EnumsE_POWER_SOURCE)                  \
    X(INT32, StateOfCharge, 0)                                   \
    X(NESTED, StateOfChargeInfo, EnumsE_STATE_OF_CHARGE_INFO)    \
    X(NESTED, TemperatureException, EnumsE_BATTERY_TEMPERATURE_EXCEPTION) \
    X(NESTED, BatteryException, EnumsE_BATTERY_EXCEPTIONS)
class StructsS_BATTERY_STATUS : public StructsRecord
{
    KIT_CLASS(StructsS_BATTERY_STATUS, StructsRecord, "Structs::S_BATTERY_STATUS")
    STRUCTS_RECORD_BODY(StructsS_BATTERY_STATUS, 24, STRUCTS_S_BATTERY_STATUS_FIELDS)
};

// One wireless access point (CWIFIConnectionItem). Sent alone, it asks to
// connect to, forget or leave the network named by SSID.
#define STRUCTS_S_WIFI_ACCESS_POINT_ITEM_FIELDS(X)                  \
    X(NESTED, SSID, StructsS_STRING)                                \
    X(NESTED, SECURE, EnumsE_OFF_ON)                                \
    X(NESTED, CONNECTION_STRENGTH, EnumsE_WIFI_SIGNAL_STRENGTH)
class StructsS_WIFI_ACCESS_POINT_ITEM : public StructsRecord
{
    KIT_CLASS(StructsS_WIFI_ACCESS_POINT_ITEM, StructsRecord, "Structs::S_WIFI_ACCESS_POINT_ITEM")
    STRUCTS_RECORD_BODY(StructsS_WIFI_ACCESS_POINT_ITEM, 124, STRUCTS_S_WIFI_ACCESS_POINT_ITEM_FIELDS)
};

// The access points found (CWifiEntriesList).
#define STRUCTS_S_WIFI_ENTRIES_LIST_FIELDS(X) STRUCTS_PAGED_LIST_FIELDS(X, StructsS_WIFI_ACCESS_POINT_ITEM, 30)
class StructsS_WIFI_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_WIFI_ENTRIES_LIST, StructsRecord, "Structs::S_WIFI_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_WIFI_ENTRIES_LIST, 3732, STRUCTS_S_WIFI_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_WIFI_ACCESS_POINT_ITEM)
};

// A request to join a network that does not announce itself
// (CWIFIHiddenNetwork). PASSWORD is the user's pass phrase: nothing here
// prints or traces a value, and it must stay so.
#define STRUCTS_S_WIFI_HIDDEN_NETWORK_FIELDS(X)          \
    X(NESTED, SECURITY, EnumsE_WIFI_SECURITY)            \
    X(NESTED, SSID, StructsS_STRING)                     \
    X(NESTED, USERNAME, StructsS_STRING)                 \
    X(NESTED, PASSWORD, StructsS_STRING)
class StructsS_WIFI_HIDDEN_NETWORK : public StructsRecord
{
    KIT_CLASS(StructsS_WIFI_HIDDEN_NETWORK, StructsRecord, "Structs::S_WIFI_HIDDEN_NETWORK")
    STRUCTS_RECORD_BODY(StructsS_WIFI_HIDDEN_NETWORK, 352, STRUCTS_S_WIFI_HIDDEN_NETWORK_FIELDS)
};

// A change of the active wireless connection, the access point in its last
// bytes (CWifiConnectionState).
#define STRUCTS_S_WIFI_CONNECTION_STATE_FIELDS(X)                   \
    X(NESTED, NewState, EnumsE_NM_ACTIVE_CONNECTION_STATE)          \
    X(NESTED, OldState, EnumsE_NM_ACTIVE_CONNECTION_STATE)          \
    X(NESTED, Reason, StructsS_STRING)                              \
    X(NESTED, AP, StructsS_WIFI_ACCESS_POINT_ITEM)
class StructsS_WIFI_CONNECTION_STATE : public StructsRecord
{
    KIT_CLASS(StructsS_WIFI_CONNECTION_STATE, StructsRecord, "Structs::S_WIFI_CONNECTION_STATE")
    STRUCTS_RECORD_BODY(StructsS_WIFI_CONNECTION_STATE, 248, STRUCTS_S_WIFI_CONNECTION_STATE_FIELDS)
};

// One connected or known accessory (CAccessoryExplorerEntry).
#define STRUCTS_S_ACCESSORY_EXPLORER_ENTRY_FIELDS(X)          \
    X(NESTED, EntryType, EnumsE_ACCESSORY_DEVICE_TYPE)        \
    X(NESTED, ItemDetails, StructsS_STRING)
class StructsS_ACCESSORY_EXPLORER_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_ACCESSORY_EXPLORER_ENTRY, StructsRecord, "Structs::S_ACCESSORY_EXPLORER_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_ACCESSORY_EXPLORER_ENTRY, 120, STRUCTS_S_ACCESSORY_EXPLORER_ENTRY_FIELDS)
};

// The accessories (CAccessoryExplorerEntriesList).
#define STRUCTS_S_ACCESSORY_EXPLORER_ENTRIES_LIST_FIELDS(X) \
    STRUCTS_PAGED_LIST_FIELDS(X, StructsS_ACCESSORY_EXPLORER_ENTRY, 13)
class StructsS_ACCESSORY_EXPLORER_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_ACCESSORY_EXPLORER_ENTRIES_LIST, StructsRecord, "Structs::S_ACCESSORY_EXPLORER_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_ACCESSORY_EXPLORER_ENTRIES_LIST, 1572, STRUCTS_S_ACCESSORY_EXPLORER_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_ACCESSORY_EXPLORER_ENTRY)
};

// What the display asks of an accessory, counted over all entries
// (CAccessoryExplorerListEntryAction).
#define STRUCTS_S_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION_FIELDS(X)      \
    X(UINT32, SelectedEntryIndex, 0)                                  \
    X(NESTED, Action, EnumsE_ACCESSORY_EXPLORER_ENTRY_ACTION)
class StructsS_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION : public StructsRecord
{
    KIT_CLASS(StructsS_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION, StructsRecord, "Structs::S_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION")
    STRUCTS_RECORD_BODY(StructsS_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION, 8, STRUCTS_S_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION_FIELDS)
};

// One line of an accessory's detail table (CAccessoryDetailedInfoRow):
// UnitMemberId, a unit of the unit table, stands before UnitScaling.
#define STRUCTS_S_ACCESSORY_DETAILED_INFO_ROW_FIELDS(X)               \
    X(NESTED, ItemKey, EnumsE_ACCESSORY_DETAILED_VIEW_ITEM)           \
    X(NESTED, ValueText, StructsS_STRING)                             \
    X(INT32, UnitMemberId, 0)                                         \
    X(NESTED, UnitScaling, EnumsE_UNIT_SCALE)
class StructsS_ACCESSORY_DETAILED_INFO_ROW : public StructsRecord
{
    KIT_CLASS(StructsS_ACCESSORY_DETAILED_INFO_ROW, StructsRecord, "Structs::S_ACCESSORY_DETAILED_INFO_ROW")
    STRUCTS_RECORD_BODY(StructsS_ACCESSORY_DETAILED_INFO_ROW, 128, STRUCTS_S_ACCESSORY_DETAILED_INFO_ROW_FIELDS)
};

// The inputs of the digital-I/O adapter, 0 inactive, any other value active
// (CAccessoryDigiIoInputStatus).
#define STRUCTS_S_ACCESSORY_DIGI_IO_INPUT_STATUS_FIELDS(X) \
    X(UINT8, Input1, 0)                                    \
    X(UINT8, Input2, 0)                                    \
    X(UINT8, Input3, 0)                                    \
    X(UINT8, Input4, 0)
class StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS : public StructsRecord
{
    KIT_CLASS(StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS, StructsRecord, "Structs::S_ACCESSORY_DIGI_IO_INPUT_STATUS")
    STRUCTS_RECORD_BODY(StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS, 4, STRUCTS_S_ACCESSORY_DIGI_IO_INPUT_STATUS_FIELDS)
};

// The detail view of one accessory (CAccessoryDetailedDeviceInfo): the rows
// are all twelve lines of InfoRows, of which NumberOfRows are shown.
#define STRUCTS_S_ACCESSORY_DETAILED_DEVICE_INFO_FIELDS(X)                          \
    X(UINT32, SelectedEntryIndex, 0)                                                \
    X(NESTED, EntryType, EnumsE_ACCESSORY_DEVICE_TYPE)                              \
    X(UINT32, NumberOfRows, 0)                                                      \
    X(ARRAY, InfoRows, 12, StructsS_ACCESSORY_DETAILED_INFO_ROW::WIRE_SIZE)         \
    X(NESTED, IOAdapterInputStatus, StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS)
class StructsS_ACCESSORY_DETAILED_DEVICE_INFO : public StructsRecord
{
    KIT_CLASS(StructsS_ACCESSORY_DETAILED_DEVICE_INFO, StructsRecord, "Structs::S_ACCESSORY_DETAILED_DEVICE_INFO")
    STRUCTS_RECORD_BODY(StructsS_ACCESSORY_DETAILED_DEVICE_INFO, 1552, STRUCTS_S_ACCESSORY_DETAILED_DEVICE_INFO_FIELDS)
    STRUCTS_OBJECT_ROWS(InfoRows, StructsS_ACCESSORY_DETAILED_INFO_ROW)
};
