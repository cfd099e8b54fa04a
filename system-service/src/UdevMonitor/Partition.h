#pragma once
// One partition of an SD card or a USB drive, and how it is detected,
// mounted under "/media" and unmounted. Everything here runs on the
// block-device monitor thread; the helpers and the kernel calls go through
// the seams it is given, so that a run under a private root touches no
// device of the machine.

#include "UdevMonitor/CommandRunner.h"
#include "UdevMonitor/MountOperations.h"
#include "ValueSets/RecordingSelections.h"

#include <chrono>
#include <string>
#include <vector>

namespace Qor_Engine
{
struct SStorageSeams
{
    ICommandRunner& runner;
    IMountOperations& mounts;
};

// The most a helper program may take before it is killed.
constexpr std::chrono::milliseconds STORAGE_HELPER_TIMEOUT{10000};
// Removable media never run programs, devices or set-id files.
constexpr unsigned long REMOVABLE_MOUNT_FLAGS = 0xC0ED0000ul | 0x2ul | 0x4ul | 0x8ul;  // MS_MGC_VAL|NOSUID|NODEV|NOEXEC
constexpr const char* REMOVABLE_FUSE_OPTIONS = "nosuid,nodev,noexec";

class CPartition
{
public:
    // Detects the file-system type and chooses options and mount point.
    CPartition(std::string strDevPath, unsigned u32Number, const std::string& strPrefix,
               CStorageDeviceType::Enum eType, CDiskDeviceState::Enum eState, ICommandRunner& runner);

    void setState(CDiskDeviceState::Enum eState) { m_eState = eState; }
    // The type detected ("ntfs" becomes "ntfs-3g"); false, with state 4 (or
    // 5 when the helper hung), for a type that cannot be mounted.
    bool setFileSystemOptions(ICommandRunner& runner);
    // The mount(2) data or FUSE options for the type: owner ids and masks
    // for vfat and ntfs-3g, empty otherwise.
    std::string getMountOptions(const std::string& strFsType) const;
    static std::string getMountPath(CStorageDeviceType::Enum eType, const std::string& strPrefix, int iNumber);

    std::string m_strDevPath;
    std::string m_strMountPath;
    std::string m_strFsType;
    std::string m_strMountOptions;
    std::string m_strPrefix;
    unsigned m_u32Number = 0;
    CDiskDeviceState::Enum m_eState = CDiskDeviceState::UNKNOWN;
    CStorageDeviceType::Enum m_eType = CStorageDeviceType::UNKNOWN;
};

// One whole block device of the monitor's map and its partitions.
struct Device
{
    Device(std::string strName, CStorageDeviceType::Enum eType) : m_strName(std::move(strName)), m_eType(eType) {}
    void addPartition(const CPartition& partition) { m_vPartitions.push_back(partition); }

    std::string m_strName;
    CStorageDeviceType::Enum m_eType = CStorageDeviceType::UNKNOWN;
    std::vector<CPartition> m_vPartitions;
};

// blkid's answer for the node, without its line feed; empty when it gave
// none. bHung: it had to be killed.
std::string getFilesystemType(const char* pszDevNode, ICommandRunner& runner, bool& bHung);
// Mounts the partition unless the node is mounted already: the mount point
// (made when missing) or empty when nothing was mounted; the partition's
// state says how it went.
std::string mountDevice(const char* pszDevNode, CPartition& partition, const SStorageSeams& seams);
// A result of 0 is a mount: state 3 when it came up read-only, else 6;
// anything else state 5. pszWhy: the failure's reason.
void handleMountResult(int iResult, const char* pszDevNode, CPartition& partition, const char* pszWhy);
// A lazy unmount of the node's mount point, which is removed after it.
void unmountDevice(const char* pszDevNode, const SStorageSeams& seams);
}  // namespace Qor_Engine
