/*
 * Defines the shared record objects of the storage and explorer messages and the three setters
 * that copy a path into a fixed character array. The device and mount setters store what fits and
 * report a cut, while the push-file setter checks the length before it touches the record.
 */
#include "Payloads/StorageExplorer.h"

namespace Qor_Engine
{
// Constant-initialised, so records nesting these convert correctly even
// from other units' static initialisers.
constinit const CStorageDeviceItem StorageDeviceItem;
// With constinit, an initialiser that cannot run at build time is an error, so the rule above
// cannot be lost unnoticed.
constinit const CStorageDeviceList StorageDeviceList;
constinit const CCurrentStorageInfo CurrentStorageInfo;
constinit const CDriveSpace DriveSpace;
constinit const CExplorerEntrys ExplorerEntrys;
constinit const CExplorerEntryList ExplorerEntryList;
constinit const CExplorerEntryActionStruct ExplorerEntryActionStruct;
constinit const CExplorerMeasInfo ExplorerMeasInfo;
constinit const CExplorerDeletedInfo ExplorerDeletedInfo;
constinit const CExplorerLoadToMfAction ExplorerLoadToMfAction;
constinit const CLoadSuccessInfo LoadSuccessInfo;
constinit const CConfigEntry ConfigEntry;
constinit const CConfigEntryList ConfigEntryList;
constinit const CConfigLoadData ConfigLoadData;
constinit const CConfigLoadResponse ConfigLoadResponse;
constinit const CConfigurationLoadStartParam ConfigurationLoadStartParam;
constinit const CMeasConfiguration MeasConfiguration;
constinit const CMeasConfigFavourites MeasConfigFavourites;
constinit const CProjectEntry ProjectEntry;
constinit const CProjectEntryList ProjectEntryList;
constinit const CFileHistoryEntry FileHistoryEntry;
constinit const CFileHistoryEntryList FileHistoryEntryList;
constinit const CCurrentMeasFolder CurrentMeasFolder;
constinit const CPushServiceFileNotify PushServiceFileNotify;

bool CStorageDeviceItem::setDevicePath(SData& d, std::string_view strPath)
{
    setPayloadText(d.DevicePath, strPath);
    // Equal size already counts as too long, because one byte belongs to the terminator: 15
    // characters fit, 16 are cut.
    return strPath.size() < sizeof(d.DevicePath);
}

bool CStorageDeviceItem::setMountPath(SData& d, std::string_view strPath)
{
    setPayloadText(d.MountPath, strPath);
    return strPath.size() < sizeof(d.MountPath);
}

bool CPushServiceFileNotify::setPath(SData& d, std::string_view strPath)
{
    // Tested before the write: 1023 characters pass, 1024 do not.
    if (strPath.size() >= sizeof(d.Path))
        return false;
    setPayloadText(d.Path, strPath);
    return true;
}
}  // namespace Qor_Engine
