/*
 * Gives fixed layouts to the storage, explorer, configuration and project messages; fields() tells
 * a visitor which members are enumerated, may be undefined or are records of their own. Lists hold
 * their entries by value, so an entry type must be complete before its list, and a list passes its
 * whole array on in one call. Text sits in CString blocks of 116 bytes, apart from three paths
 * kept in character arrays with their own setters and readers. The asserts behind each class tie
 * its layout to numbers, so a changed member stops the build there.
 */
#pragma once
// Records of the storage devices, the measurement and configuration
// explorers, the project and file-history lists, the current measurement
// folder and the push-service file notification.
//
// The scrolling lists share one pattern: a fixed array of entries (always
// sent and converted whole), NumOfAllEntries (entries of the whole list),
// ViewPanStart (list index of array entry 0) and ViewPanStop (list index of
// the last row of the view). Entries past the end of the list keep what the
// sender's zero-filled buffer held.

#include "PayloadStruct.h"
#include "Payloads/RemoteStreaming.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/SensorSystemSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Qor_Engine
{
// Unlike the CString members elsewhere, the two paths are bare character arrays. Write them with
// the setters and read them with the readers below, which take care of the terminator and the end
// of the array.
class CStorageDeviceItem : public TFieldStruct<CStorageDeviceItem, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStorageDeviceItem";
    struct SData
    {
        uint32_t Type;         // CStorageDeviceType
        uint32_t DeviceState;  // CDiskDeviceState
        uint32_t DeviceNo;     // the partition's number
        // A float keeps about seven significant digits. Whole byte counts are exact up to 16777216
        // (2 to the power of 24); above that the value is rounded, so compare sizes with some
        // tolerance.
        float Capacity;        // bytes; may be undefined
        float FreeSpace;       // bytes; may be undefined
        // Five 4-byte members end at 20, this array fills bytes 20 to 35 and MountPath 36 to 87,
        // which makes 88 without a gap.
        char DevicePath[16];   // the block device
        char MountPath[52];    // the mount point
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // DeviceNo and the two paths are not named here: a plain number and plain characters.
        v.member(StorageDeviceType, d.Type);
        v.member(DiskDeviceState, d.DeviceState);
        v.undefined(d.Capacity);
        v.undefined(d.FreeSpace);
    }

    // A path that fills its array would leave it without a terminator, and
    // every reader would run into the next field: the writers cut the path
    // so that the terminator always fits and answer false when they had to.
    static bool setDevicePath(SData& d, std::string_view strPath);
    // Holds at most 51 characters. The shortened text is stored even when the answer is false, so
    // a caller that cannot use a cut path has to check the result.
    static bool setMountPath(SData& d, std::string_view strPath);
    // The readers stop at the end of the array, so a record from a peer that
    // wrote no terminator is never read past its field.
    static std::string_view devicePath(const SData& d) { return payloadText(d.DevicePath); }
    // A string_view owns no characters: it must not outlive the record, and a later setMountPath()
    // on the same record changes what it shows.
    static std::string_view mountPath(const SData& d) { return payloadText(d.MountPath); }
};
extern const CStorageDeviceItem StorageDeviceItem;
static_assert(sizeof(CStorageDeviceItem::SData) == 88);
static_assert(offsetof(CStorageDeviceItem::SData, DeviceState) == 4);
static_assert(offsetof(CStorageDeviceItem::SData, DeviceNo) == 8);
static_assert(offsetof(CStorageDeviceItem::SData, Capacity) == 12);
static_assert(offsetof(CStorageDeviceItem::SData, FreeSpace) == 16);
static_assert(offsetof(CStorageDeviceItem::SData, DevicePath) == 20);
static_assert(offsetof(CStorageDeviceItem::SData, MountPath) == 36);

class CStorageDeviceList : public TFieldStruct<CStorageDeviceList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CStorageDeviceList";
    static constexpr unsigned int MAX_DEVICES = 10;
    struct SData
    {
        // Nothing in the record limits this number. Loop with numOfDevices() instead, which turns
        // 12 into 10 and leaves 3 as it is.
        uint32_t NumOfDevices;
        // Ten items of 88 bytes behind the 4-byte count give the 884 bytes checked below.
        CStorageDeviceItem::SData Devices[MAX_DEVICES];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Passes on the ten slots and not just the devices in use, so the sender has to give
        // unused slots defined contents.
        v.record(StorageDeviceItem, d.Devices);
    }
    // The devices a receiver takes: never more than the array holds.
    static unsigned int numOfDevices(const SData& d)
    {
        // The smaller of the two numbers: a count equal to MAX_DEVICES gives the same answer on
        // either branch, and 0 stays 0, so a loop over it does not run.
        return d.NumOfDevices < MAX_DEVICES ? d.NumOfDevices : MAX_DEVICES;
    }
};
extern const CStorageDeviceList StorageDeviceList;
static_assert(sizeof(CStorageDeviceList::SData) == 884);
static_assert(offsetof(CStorageDeviceList::SData, Devices) == 4);

// Travels as the message's 64-bit value.
class CCurrentStorageInfo : public TFieldStruct<CCurrentStorageInfo, EConv::EMPTY, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CCurrentStorageInfo";
    struct SData
    {
        // Two 4-byte floats fill the 64 bits completely, so there is no room for another member or
        // for a double.
        float Capacity;   // bytes; may be undefined
        float FreeSpace;  // bytes; may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.undefined(d.Capacity);
        v.undefined(d.FreeSpace);
    }
};
extern const CCurrentStorageInfo CurrentStorageInfo;
static_assert(sizeof(CCurrentStorageInfo::SData) == 8);
static_assert(offsetof(CCurrentStorageInfo::SData, FreeSpace) == 4);

class CDriveSpace : public TFieldStruct<CDriveSpace, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CDriveSpace";
    struct SData
    {
        // Applies to Capacity and not to FreeSpace. Two steps above X1, for example, 512 * 1024 *
        // 1024 bytes are stored as a Capacity of 512.
        uint32_t Scale;   // CUnitScale, X1 to TERA in steps of 1024 bytes
        float Capacity;   // in Scale; may be undefined
        // The free amount in the unit of Scale is Capacity * FreeSpace / 100: 25 percent of 512 is
        // 128. That needs both values to be defined.
        float FreeSpace;  // percent of the capacity; may be undefined
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(UnitScale, d.Scale);
        v.undefined(d.Capacity);
        v.undefined(d.FreeSpace);
    }
};
extern const CDriveSpace DriveSpace;
static_assert(sizeof(CDriveSpace::SData) == 12);
static_assert(offsetof(CDriveSpace::SData, Capacity) == 4);
static_assert(offsetof(CDriveSpace::SData, FreeSpace) == 8);

// Measurement explorer.

class CExplorerEntrys : public TFieldStruct<CExplorerEntrys, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CExplorerEntrys";
    struct SData
    {
        uint32_t EntryType;  // CExplorerEntryType
        // With EntryType this makes an 8-byte head; the two strings follow at 8 and 124 and end
        // the entry at 240.
        uint32_t Resumable;  // CBoolean
        CString::SData Name;
        CString::SData SubTitle;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryType, d.EntryType);
        v.member(Boolean, d.Resumable);
        // A string is a record of its own here, so it goes through record() with the String object
        // and not through member().
        v.record(String, d.Name);
        v.record(String, d.SubTitle);
    }
};
extern const CExplorerEntrys ExplorerEntrys;
static_assert(sizeof(CExplorerEntrys::SData) == 240);
static_assert(offsetof(CExplorerEntrys::SData, Resumable) == 4);
static_assert(offsetof(CExplorerEntrys::SData, Name) == 8);
static_assert(offsetof(CExplorerEntrys::SData, SubTitle) == 124);

class CExplorerEntryList : public TFieldStruct<CExplorerEntryList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CExplorerEntryList";
    // 13 entries of 240 bytes end at 3120, the offset of NumOfAllEntries. Another row count moves
    // the members behind the array and fails the asserts.
    static constexpr unsigned int ROWS = 13;
    struct SData
    {
        CExplorerEntrys::SData ListOfEntries[ROWS];
        // May be far above ROWS, so it is no bound for a loop over the array. With ViewPanStart
        // 20, array entry 3 is list entry 23, and it holds a real entry if 23 is below this count.
        uint32_t NumOfAllEntries;
        int32_t ViewPanStart;
        // Names the last row itself and not the one behind it: a view from 20 to 32 covers 32 - 20
        // + 1 = 13 rows.
        int32_t ViewPanStop;
        uint32_t SortedBy;  // CExplorerEntrySortType
        // One path for the whole list; the entries themselves carry just a name and a subtitle.
        CString::SData ActualPath;
        int32_t ProgressBarValue;  // percent
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // One call covers the 13 rows, filled or not. The count, the pan bounds and the progress
        // value are plain numbers and are not visited.
        v.record(ExplorerEntrys, d.ListOfEntries);
        v.member(ExplorerEntrySortType, d.SortedBy);
        v.record(String, d.ActualPath);
    }
};
extern const CExplorerEntryList ExplorerEntryList;
static_assert(sizeof(CExplorerEntryList::SData) == 3256);
static_assert(offsetof(CExplorerEntryList::SData, NumOfAllEntries) == 3120);
static_assert(offsetof(CExplorerEntryList::SData, ViewPanStart) == 3124);
static_assert(offsetof(CExplorerEntryList::SData, ViewPanStop) == 3128);
static_assert(offsetof(CExplorerEntryList::SData, SortedBy) == 3132);
static_assert(offsetof(CExplorerEntryList::SData, ActualPath) == 3136);
static_assert(offsetof(CExplorerEntryList::SData, ProgressBarValue) == 3252);

class CExplorerEntryActionStruct : public TFieldStruct<CExplorerEntryActionStruct, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CExplorerEntryActionStruct";
    struct SData
    {
        // The record carries an index and no name, so its meaning depends on sender and receiver
        // holding the same list. If the list changes in between, the same index stands for another
        // entry.
        uint32_t SelectedEntryIndex;
        uint32_t Action;  // CExplorerEntryAction
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryAction, d.Action);
    }
};
extern const CExplorerEntryActionStruct ExplorerEntryActionStruct;
static_assert(sizeof(CExplorerEntryActionStruct::SData) == 8);
static_assert(offsetof(CExplorerEntryActionStruct::SData, Action) == 4);

class CExplorerMeasInfo : public TFieldStruct<CExplorerMeasInfo, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CExplorerMeasInfo";
    struct SData
    {
        // Uses the value set that CExplorerEntrys has for its EntryType, under a shorter member
        // name.
        uint32_t Type;  // CExplorerEntryType
        CString::SData Name;
        CString::SData SubTitle;
        CString::SData Info;
        // Kept as text and not as a time value. ISO-8601 strings of one format and time zone sort
        // by date when they are compared as plain text.
        CString::SData LastChanged;  // ISO-8601
        // Four strings behind the 4-byte type put this member at 4 + 4 * 116 = 468.
        uint32_t ListIndex;
        uint32_t Resumable;            // CBoolean
        uint32_t ShowProgressBar;      // CBoolean
        uint32_t UseRestrictedDelete;  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryType, d.Type);
        v.record(String, d.Name);
        v.record(String, d.SubTitle);
        v.record(String, d.Info);
        v.record(String, d.LastChanged);
        // ListIndex, which lies between LastChanged and this flag, is a plain number and is
        // skipped; the other members are visited in storage order.
        v.member(Boolean, d.Resumable);
        v.member(Boolean, d.ShowProgressBar);
        v.member(Boolean, d.UseRestrictedDelete);
    }
};
extern const CExplorerMeasInfo ExplorerMeasInfo;
static_assert(sizeof(CExplorerMeasInfo::SData) == 484);
static_assert(offsetof(CExplorerMeasInfo::SData, Name) == 4);
static_assert(offsetof(CExplorerMeasInfo::SData, SubTitle) == 120);
static_assert(offsetof(CExplorerMeasInfo::SData, Info) == 236);
static_assert(offsetof(CExplorerMeasInfo::SData, LastChanged) == 352);
static_assert(offsetof(CExplorerMeasInfo::SData, ListIndex) == 468);
static_assert(offsetof(CExplorerMeasInfo::SData, Resumable) == 472);
static_assert(offsetof(CExplorerMeasInfo::SData, ShowProgressBar) == 476);
static_assert(offsetof(CExplorerMeasInfo::SData, UseRestrictedDelete) == 480);

class CExplorerDeletedInfo : public TFieldStruct<CExplorerDeletedInfo, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CExplorerDeletedInfo";
    struct SData
    {
        uint32_t Type;  // CExplorerEntryType
        CString::SData Name;
        CString::SData Info;
        // Sits behind two strings at 4 + 2 * 116 = 236 and closes the block at 240.
        // CExplorerEntrys has the same size but another layout, so equal sizes do not make the two
        // interchangeable.
        uint32_t OperationDone;  // CBoolean
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryType, d.Type);
        v.record(String, d.Name);
        v.record(String, d.Info);
        v.member(Boolean, d.OperationDone);
    }
};
extern const CExplorerDeletedInfo ExplorerDeletedInfo;
static_assert(sizeof(CExplorerDeletedInfo::SData) == 240);
static_assert(offsetof(CExplorerDeletedInfo::SData, Name) == 4);
static_assert(offsetof(CExplorerDeletedInfo::SData, Info) == 120);
static_assert(offsetof(CExplorerDeletedInfo::SData, OperationDone) == 236);

class CExplorerLoadToMfAction : public TFieldStruct<CExplorerLoadToMfAction, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CExplorerLoadToMfAction";
    struct SData
    {
        // The action travels with the entry's type, name and folder and not with an index as in
        // CExplorerEntryActionStruct, so the receiver can find the measurement without a copy of
        // the list.
        uint32_t Action;     // CExplorerEntryAction
        uint32_t EntryType;  // CExplorerEntryType
        CString::SData Name;
        CString::SData SubTitle;  // the folder that holds the measurement
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryAction, d.Action);
        v.member(ExplorerEntryType, d.EntryType);
        v.record(String, d.Name);
        v.record(String, d.SubTitle);
    }
};
extern const CExplorerLoadToMfAction ExplorerLoadToMfAction;
static_assert(sizeof(CExplorerLoadToMfAction::SData) == 240);
static_assert(offsetof(CExplorerLoadToMfAction::SData, EntryType) == 4);
static_assert(offsetof(CExplorerLoadToMfAction::SData, Name) == 8);
static_assert(offsetof(CExplorerLoadToMfAction::SData, SubTitle) == 124);

class CLoadSuccessInfo : public TFieldStruct<CLoadSuccessInfo, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CLoadSuccessInfo";
    struct SData
    {
        // There is no Action in front as in CExplorerLoadToMfAction, so the strings start at 4 and
        // 120 instead of 8 and 124. Copy between the two records member by member.
        uint32_t Type;  // CExplorerEntryType
        CString::SData Name;
        CString::SData SubTitle;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(ExplorerEntryType, d.Type);
        v.record(String, d.Name);
        v.record(String, d.SubTitle);
    }
};
extern const CLoadSuccessInfo LoadSuccessInfo;
static_assert(sizeof(CLoadSuccessInfo::SData) == 236);
static_assert(offsetof(CLoadSuccessInfo::SData, Name) == 4);
static_assert(offsetof(CLoadSuccessInfo::SData, SubTitle) == 120);

// Configurations.

class CConfigEntry : public TFieldStruct<CConfigEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CConfigEntry";
    struct SData
    {
        CString::SData Name;
        // Stored behind the name, at 116. CMeasConfiguration keeps the same pair the other way
        // round, so the two blocks cannot stand in for each other.
        uint32_t MeasFunction;  // CMeasFunction
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
        // The first MeasFunction is the value-set object of the namespace, the second the member
        // of SData. They do not clash because the members of a nested struct are not in scope
        // inside fields().
        v.member(MeasFunction, d.MeasFunction);
    }
};
extern const CConfigEntry ConfigEntry;
static_assert(sizeof(CConfigEntry::SData) == 120);
static_assert(offsetof(CConfigEntry::SData, MeasFunction) == 116);

class CConfigEntryList : public TFieldStruct<CConfigEntryList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CConfigEntryList";
    // Ten entries of 120 bytes end at 1200, where NumOfAllEntries begins.
    static constexpr unsigned int ROWS = 10;
    struct SData
    {
        CConfigEntry::SData ListOfEntries[ROWS];
        uint32_t NumOfAllEntries;
        int32_t ViewPanStart;
        int32_t ViewPanStop;
        // Counts from the start of the list and not of the array: with ViewPanStart 10, Active 14
        // is array row 4. It lies outside the view when it is below ViewPanStart or above
        // ViewPanStop. Those two are signed and this one is not, so convert before comparing.
        uint32_t Active;  // list index of the configuration now loaded
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The four members behind the array are plain numbers and indexes and are not named to the
        // visitor, Active included.
        v.record(ConfigEntry, d.ListOfEntries);
    }
};
extern const CConfigEntryList ConfigEntryList;
static_assert(sizeof(CConfigEntryList::SData) == 1216);
static_assert(offsetof(CConfigEntryList::SData, NumOfAllEntries) == 1200);
static_assert(offsetof(CConfigEntryList::SData, ViewPanStart) == 1204);
static_assert(offsetof(CConfigEntryList::SData, ViewPanStop) == 1208);
static_assert(offsetof(CConfigEntryList::SData, Active) == 1212);

class CConfigLoadData : public TFieldStruct<CConfigLoadData, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CConfigLoadData";
    struct SData
    {
        CString::SData Name;  // the configuration file
        // The name takes the first 116 bytes; this word and Backup follow at 116 and 120 and end
        // the block at 124.
        uint32_t Source;      // CConfigLoadSource
        uint32_t Backup;      // CBoolean: the function's backup configuration
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
        v.member(ConfigLoadSource, d.Source);
        v.member(Boolean, d.Backup);
    }
};
extern const CConfigLoadData ConfigLoadData;
static_assert(sizeof(CConfigLoadData::SData) == 124);
static_assert(offsetof(CConfigLoadData::SData, Source) == 116);
static_assert(offsetof(CConfigLoadData::SData, Backup) == 120);

class CConfigLoadResponse : public TFieldStruct<CConfigLoadResponse, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CConfigLoadResponse";
    struct SData
    {
        // Fills the first 8 bytes. Read the outcome from here and not from whether ErrorText holds
        // text.
        CRemoteSetResponse::SData Response;  // its result code tells whether the load succeeded
        CString::SData ErrorText;
        uint32_t Source;  // CConfigLoadSource
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The response is visited as a nested record, so its own description decides which of its
        // members are treated.
        v.record(RemoteSetResponse, d.Response);
        v.record(String, d.ErrorText);
        v.member(ConfigLoadSource, d.Source);
    }
};
extern const CConfigLoadResponse ConfigLoadResponse;
static_assert(sizeof(CConfigLoadResponse::SData) == 128);
static_assert(offsetof(CConfigLoadResponse::SData, ErrorText) == 8);
static_assert(offsetof(CConfigLoadResponse::SData, Source) == 124);

// Travels as the message's 64-bit value; the two 16-bit members are
// converted at 16 bits.
class CConfigurationLoadStartParam
    : public TFieldStruct<CConfigurationLoadStartParam, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CConfigurationLoadStartParam";
    struct SData
    {
        // Two 16-bit members leave 32 bits for MeasFunction and so keep the block at 8 bytes. A
        // value above 65535 would lose its upper bits in either of them.
        uint16_t SetupMode;     // CConfigLoadSetupMode
        uint16_t Source;        // CConfigLoadSource
        uint32_t MeasFunction;  // CMeasFunction
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // The same member() call serves 16-bit and 32-bit members. Widening this one in SData
        // would change its conversion and also break the 64-bit size.
        v.member(ConfigLoadSetupMode, d.SetupMode);
        v.member(ConfigLoadSource, d.Source);
        v.member(MeasFunction, d.MeasFunction);
    }
};
extern const CConfigurationLoadStartParam ConfigurationLoadStartParam;
static_assert(sizeof(CConfigurationLoadStartParam::SData) == 8);
static_assert(offsetof(CConfigurationLoadStartParam::SData, Source) == 2);
static_assert(offsetof(CConfigurationLoadStartParam::SData, MeasFunction) == 4);

// Carried by no parameter.
class CMeasConfiguration : public TFieldStruct<CMeasConfiguration, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CMeasConfiguration";
    struct SData
    {
        uint32_t MeasFunction;  // CMeasFunction
        CString::SData Name;
        // Still belongs to the 124 bytes, so removing it would shift each entry after the first in
        // CMeasConfigFavourites.
        uint32_t Reserved;  // not converted
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.member(MeasFunction, d.MeasFunction);
        v.record(String, d.Name);
    }
};
extern const CMeasConfiguration MeasConfiguration;
static_assert(sizeof(CMeasConfiguration::SData) == 124);
static_assert(offsetof(CMeasConfiguration::SData, Name) == 4);
static_assert(offsetof(CMeasConfiguration::SData, Reserved) == 120);

// Carried by no parameter.
class CMeasConfigFavourites : public TFieldStruct<CMeasConfigFavourites, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CMeasConfigFavourites";
    struct SData
    {
        // Ten entries of 124 bytes make 1240. The record has no count of entries in use, so a
        // reader must judge each entry by its contents.
        CMeasConfiguration::SData Favourites[10];
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(MeasConfiguration, d.Favourites);
    }
};
extern const CMeasConfigFavourites MeasConfigFavourites;
static_assert(sizeof(CMeasConfigFavourites::SData) == 1240);

// Projects and file history.

class CProjectEntry : public TFieldStruct<CProjectEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    // CProjectEntry and CFileHistoryEntry have the same 116-byte layout but stay separate types:
    // each passes itself to its base class and has its own class name.
    static constexpr const char* CLASS_NAME = "CProjectEntry";
    struct SData
    {
        CString::SData Name;  // the project folder
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
    }
};
extern const CProjectEntry ProjectEntry;
static_assert(sizeof(CProjectEntry::SData) == 116);

class CProjectEntryList : public TFieldStruct<CProjectEntryList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CProjectEntryList";
    // Ten entries of 116 bytes end at 1160; the five 4-byte members behind them bring the list to
    // 1180.
    static constexpr unsigned int ROWS = 10;
    struct SData
    {
        CProjectEntry::SData ListOfEntries[ROWS];
        uint32_t NumOfAllEntries;
        int32_t ViewPanStart;
        int32_t ViewPanStop;
        // Signed because of the -1. Test for it before a comparison with NumOfAllEntries, where an
        // unsigned comparison would turn -1 into 4294967295.
        int32_t SelectedItem;       // -1 when none
        uint32_t HasBeenRequested;  // CBoolean: the list answers a request
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(ProjectEntry, d.ListOfEntries);
        // The flag lies behind SelectedItem, which is skipped with the count and the pan bounds.
        v.member(Boolean, d.HasBeenRequested);
    }
};
extern const CProjectEntryList ProjectEntryList;
static_assert(sizeof(CProjectEntryList::SData) == 1180);
static_assert(offsetof(CProjectEntryList::SData, NumOfAllEntries) == 1160);
static_assert(offsetof(CProjectEntryList::SData, ViewPanStart) == 1164);
static_assert(offsetof(CProjectEntryList::SData, ViewPanStop) == 1168);
static_assert(offsetof(CProjectEntryList::SData, SelectedItem) == 1172);
static_assert(offsetof(CProjectEntryList::SData, HasBeenRequested) == 1176);

class CFileHistoryEntry : public TFieldStruct<CFileHistoryEntry, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CFileHistoryEntry";
    struct SData
    {
        CString::SData Name;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.Name);
    }
};
extern const CFileHistoryEntry FileHistoryEntry;
static_assert(sizeof(CFileHistoryEntry::SData) == 116);

class CFileHistoryEntryList : public TFieldStruct<CFileHistoryEntryList, EConv::FIELDS, EConv::FIELDS>
{
public:
    static constexpr const char* CLASS_NAME = "CFileHistoryEntryList";
    struct SData
    {
        // Unlike the scrolling lists, this record has no pan bounds, so it cannot say that array
        // entry 0 is anything but the start of the list.
        CFileHistoryEntry::SData ListOfEntries[10];
        uint32_t NumOfAllEntries;
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        // Entries beyond NumOfAllEntries are handed over as well, since the call takes the array
        // and not the count.
        v.record(FileHistoryEntry, d.ListOfEntries);
    }
};
extern const CFileHistoryEntryList FileHistoryEntryList;
static_assert(sizeof(CFileHistoryEntryList::SData) == 1164);
static_assert(offsetof(CFileHistoryEntryList::SData, NumOfAllEntries) == 1160);

// Measurement folder and push notification.

// From the core to the recording thread; never leaves the program.
class CCurrentMeasFolder : public TFieldStruct<CCurrentMeasFolder, EConv::FIELDS, EConv::EMPTY>
{
public:
    static constexpr const char* CLASS_NAME = "CCurrentMeasFolder";
    struct SData
    {
        // Name and prefix are stored apart, each in a full string block, so neither limits the
        // length of the other.
        CString::SData MeasName;
        CString::SData NamePrefix;  // MEASUREMENT_NAME_PREFIX
    };
    template <class TVisit>
    static void fields(SData& d, const TVisit& v)
    {
        v.record(String, d.MeasName);
        v.record(String, d.NamePrefix);
    }
};
extern const CCurrentMeasFolder CurrentMeasFolder;
static_assert(sizeof(CCurrentMeasFolder::SData) == 232);
static_assert(offsetof(CCurrentMeasFolder::SData, NamePrefix) == 116);

// Has no fields() and derives from TPayloadStruct: the block is nothing but characters, with no
// enumerated value or nested record to name.
class CPushServiceFileNotify : public TPayloadStruct<CPushServiceFileNotify>
{
public:
    static constexpr const char* CLASS_NAME = "CPushServiceFileNotify";
    struct SData
    {
        char Path[1024];  // zero-terminated
    };
    // A path must fit whole with its terminator (at most 1023 characters): a
    // cut one would name another file. Answers false and leaves the record
    // as it was when it does not fit.
    static bool setPath(SData& d, std::string_view strPath);
    // The view points at the characters in the record, so copy the text if it is needed after the
    // record is reused or gone.
    static std::string_view path(const SData& d) { return payloadText(d.Path); }
};
extern const CPushServiceFileNotify PushServiceFileNotify;
// setPath() takes its limit from the array itself, so a new length would change the accepted paths
// without an edit there; this check makes such a change show up.
static_assert(sizeof(CPushServiceFileNotify::SData) == 1024);
}  // namespace Qor_Engine
