#pragma once
// Storage, explorer and file-list records: the current storage device and
// drive space, the measurement explorer with its entries, actions and
// information, and the configuration, project and file-history lists. Text
// fields are StructsS_STRING objects. Part of Structs/Structs.h, which
// includes it where the record shape is known.

// The storage device that holds the measurements (CStorageDeviceItem).
// Capacity and FreeSpace are bytes, NaN until a message sets them. The two
// paths are raw bytes, zero-terminated unless they fill their field; the
// rows are the bytes of DevicePath, as signed values.
#define STRUCTS_S_STORAGE_DEVICE_ITEM_FIELDS(X)           \
    X(NESTED, Type, EnumsE_STORAGE_DEVICE_TYPE)           \
    X(NESTED, DeviceState, EnumsE_DISK_DEVICE_STATE)      \
    X(UINT32, DeviceNo, 0)                                \
    X(FLOAT, Capacity, 0)                                 \
    X(FLOAT, FreeSpace, 0)                                \
    X(ARRAY, DevicePath, 16, 1)                           \
    X(ARRAY, MountPath, 52, 1)
class StructsS_STORAGE_DEVICE_ITEM : public StructsRecord
{
    KIT_CLASS(StructsS_STORAGE_DEVICE_ITEM, StructsRecord, "Structs::S_STORAGE_DEVICE_ITEM")
    STRUCTS_RECORD_BODY(StructsS_STORAGE_DEVICE_ITEM, 88, STRUCTS_S_STORAGE_DEVICE_ITEM_FIELDS)
public:
    int32_t GetNoOfData() override { return rowsOf(DevicePath); }
    int32_t GetInt32Data(int32_t iIndex) override { return int8At(DevicePath, iIndex); }
    // The paths as texts, read no further than their fields: a peer may fill
    // a field to its end without a terminator.
    KitString OnGetDevicePathText() { return textOf(DevicePath); }
    KitString OnGetMountPathText() { return textOf(MountPath); }
};

// The selected drive (CDriveSpace): Capacity in Scale, FreeSpace the percent
// free; both NaN until set.
#define STRUCTS_S_DRIVE_SPACE_FIELDS(X)   \
    X(NESTED, Scale, EnumsE_UNIT_SCALE)   \
    X(FLOAT, Capacity, 0)                 \
    X(FLOAT, FreeSpace, 0)
class StructsS_DRIVE_SPACE : public StructsRecord
{
    KIT_CLASS(StructsS_DRIVE_SPACE, StructsRecord, "Structs::S_DRIVE_SPACE")
    STRUCTS_RECORD_BODY(StructsS_DRIVE_SPACE, 12, STRUCTS_S_DRIVE_SPACE_FIELDS)
};

// One folder or measurement of the measurement explorer (CExplorerEntrys).
#define STRUCTS_S_EXPLORER_ENTRY_FIELDS(X)             \
    X(NESTED, EntryType, EnumsE_EXPLORER_ENTRY_TYPE)   \
    X(NESTED, Resumable, EnumsE_BOOLEAN)               \
    X(NESTED, Name, StructsS_STRING)                   \
    X(NESTED, SubTitle, StructsS_STRING)
class StructsS_EXPLORER_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_EXPLORER_ENTRY, StructsRecord, "Structs::S_EXPLORER_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_EXPLORER_ENTRY, 240, STRUCTS_S_EXPLORER_ENTRY_FIELDS)
};

// The explorer's window of a folder (CExplorerEntryList): ActualPath is the
// folder shown, ProgressBarValue the progress of a running operation.
#define STRUCTS_S_EXPLORER_ENTRIES_LIST_FIELDS(X)               \
    STRUCTS_PAGED_LIST_FIELDS(X, StructsS_EXPLORER_ENTRY, 13)   \
    X(NESTED, SortedBy, EnumsE_EXPLORER_ENTRY_SORT_TYPE)        \
    X(NESTED, ActualPath, StructsS_STRING)                      \
    X(INT32, ProgressBarValue, 0)
class StructsS_EXPLORER_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_EXPLORER_ENTRIES_LIST, StructsRecord, "Structs::S_EXPLORER_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_EXPLORER_ENTRIES_LIST, 3256, STRUCTS_S_EXPLORER_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_EXPLORER_ENTRY)
};

// What the display asks the explorer to do with an entry, counted over all
// entries (CExplorerEntryActionStruct).
#define STRUCTS_S_EXPLORER_ENTRY_ACTION_FIELDS(X)        \
    X(UINT32, SelectedEntryIndex, 0)                     \
    X(NESTED, Action, EnumsE_EXPLORER_ENTRY_ACTION)
class StructsS_EXPLORER_ENTRY_ACTION : public StructsRecord
{
    KIT_CLASS(StructsS_EXPLORER_ENTRY_ACTION, StructsRecord, "Structs::S_EXPLORER_ENTRY_ACTION")
    STRUCTS_RECORD_BODY(StructsS_EXPLORER_ENTRY_ACTION, 8, STRUCTS_S_EXPLORER_ENTRY_ACTION_FIELDS)
};

// Details of one measurement (CExplorerMeasInfo); ListIndex stands before
// the three flags.
#define STRUCTS_S_EXPLORER_MEAS_INFO_FIELDS(X)           \
    X(NESTED, Type, EnumsE_EXPLORER_ENTRY_TYPE)          \
    X(NESTED, Name, StructsS_STRING)                     \
    X(NESTED, SubTitle, StructsS_STRING)                 \
    X(NESTED, Info, StructsS_STRING)                     \
    X(NESTED, LastChanged, StructsS_STRING)              \
    X(UINT32, ListIndex, 0)                              \
    X(NESTED, Resumable, EnumsE_BOOLEAN)                 \
    X(NESTED, ShowProgressBar, EnumsE_BOOLEAN)           \
    X(NESTED, UseRestrictedDelete, EnumsE_BOOLEAN)
class StructsS_EXPLORER_MEAS_INFO : public StructsRecord
{
    KIT_CLASS(StructsS_EXPLORER_MEAS_INFO, StructsRecord, "Structs::S_EXPLORER_MEAS_INFO")
    STRUCTS_RECORD_BODY(StructsS_EXPLORER_MEAS_INFO, 484, STRUCTS_S_EXPLORER_MEAS_INFO_FIELDS)
};

// A deleted entry and whether the deletion has finished
// (CExplorerDeletedInfo).
#define STRUCTS_S_EXPLORER_DELETED_INFO_FIELDS(X)        \
    X(NESTED, Type, EnumsE_EXPLORER_ENTRY_TYPE)          \
    X(NESTED, Name, StructsS_STRING)                     \
    X(NESTED, Info, StructsS_STRING)                     \
    X(NESTED, OperationDone, EnumsE_BOOLEAN)
class StructsS_EXPLORER_DELETED_INFO : public StructsRecord
{
    KIT_CLASS(StructsS_EXPLORER_DELETED_INFO, StructsRecord, "Structs::S_EXPLORER_DELETED_INFO")
    STRUCTS_RECORD_BODY(StructsS_EXPLORER_DELETED_INFO, 240, STRUCTS_S_EXPLORER_DELETED_INFO_FIELDS)
};

// The measurement that was loaded (CLoadSuccessInfo).
#define STRUCTS_S_LOAD_SUCCESS_INFO_FIELDS(X)            \
    X(NESTED, Type, EnumsE_EXPLORER_ENTRY_TYPE)          \
    X(NESTED, Name, StructsS_STRING)                     \
    X(NESTED, SubTitle, StructsS_STRING)
class StructsS_LOAD_SUCCESS_INFO : public StructsRecord
{
    KIT_CLASS(StructsS_LOAD_SUCCESS_INFO, StructsRecord, "Structs::S_LOAD_SUCCESS_INFO")
    STRUCTS_RECORD_BODY(StructsS_LOAD_SUCCESS_INFO, 236, STRUCTS_S_LOAD_SUCCESS_INFO_FIELDS)
};

// One stored configuration (CConfigEntry).
#define STRUCTS_S_CONFIG_ENTRY_FIELDS(X)                 \
    X(NESTED, Name, StructsS_STRING)                     \
    X(NESTED, MeasFunction, EnumsE_MEAS_FUNCTION)
class StructsS_CONFIG_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_CONFIG_ENTRY, StructsRecord, "Structs::S_CONFIG_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_CONFIG_ENTRY, 120, STRUCTS_S_CONFIG_ENTRY_FIELDS)
};

// The stored configurations (CConfigEntryList); Active is the one in use,
// counted over all entries, 0xFFFFFFFF when it is not in the list.
#define STRUCTS_S_CONFIG_ENTRIES_LIST_FIELDS(X)              \
    STRUCTS_PAGED_LIST_FIELDS(X, StructsS_CONFIG_ENTRY, 10)  \
    X(UINT32, Active, 0)
class StructsS_CONFIG_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_CONFIG_ENTRIES_LIST, StructsRecord, "Structs::S_CONFIG_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_CONFIG_ENTRIES_LIST, 1216, STRUCTS_S_CONFIG_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_CONFIG_ENTRY)
};

// One project (CProjectEntry).
#define STRUCTS_S_PROJECT_ENTRY_FIELDS(X) X(NESTED, Name, StructsS_STRING)
class StructsS_PROJECT_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_PROJECT_ENTRY, StructsRecord, "Structs::S_PROJECT_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_PROJECT_ENTRY, 116, STRUCTS_S_PROJECT_ENTRY_FIELDS)
};

// The projects (CProjectEntryList): SelectedItem counted over all entries;
// HasBeenRequested marks the answer to a request of the display.
#define STRUCTS_S_PROJECT_ENTRIES_LIST_FIELDS(X)              \
    STRUCTS_PAGED_LIST_FIELDS(X, StructsS_PROJECT_ENTRY, 10)  \
    X(INT32, SelectedItem, 0)                                 \
    X(NESTED, HasBeenRequested, EnumsE_BOOLEAN)
class StructsS_PROJECT_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_PROJECT_ENTRIES_LIST, StructsRecord, "Structs::S_PROJECT_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_PROJECT_ENTRIES_LIST, 1180, STRUCTS_S_PROJECT_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_PROJECT_ENTRY)
};

// One file of the history (CFileHistoryEntry).
#define STRUCTS_S_FILE_HISTORY_ENTRY_FIELDS(X) X(NESTED, Name, StructsS_STRING)
class StructsS_FILE_HISTORY_ENTRY : public StructsRecord
{
    KIT_CLASS(StructsS_FILE_HISTORY_ENTRY, StructsRecord, "Structs::S_FILE_HISTORY_ENTRY")
    STRUCTS_RECORD_BODY(StructsS_FILE_HISTORY_ENTRY, 116, STRUCTS_S_FILE_HISTORY_ENTRY_FIELDS)
};

// The file history (CFileHistoryEntryList): a list without a window, entry
// i in row i, NumOfAllEntries of them valid.
#define STRUCTS_S_FILE_HISTORY_ENTRIES_LIST_FIELDS(X) STRUCTS_LIST_FIELDS(X, StructsS_FILE_HISTORY_ENTRY, 10)
class StructsS_FILE_HISTORY_ENTRIES_LIST : public StructsRecord
{
    KIT_CLASS(StructsS_FILE_HISTORY_ENTRIES_LIST, StructsRecord, "Structs::S_FILE_HISTORY_ENTRIES_LIST")
    STRUCTS_RECORD_BODY(StructsS_FILE_HISTORY_ENTRIES_LIST, 1164, STRUCTS_S_FILE_HISTORY_ENTRIES_LIST_FIELDS)
    STRUCTS_LIST_ROWS(StructsS_FILE_HISTORY_ENTRY)
};
