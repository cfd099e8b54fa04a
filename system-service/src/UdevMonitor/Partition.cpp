#include "UdevMonitor/Partition.h"

#include "Core/GlobalState/GlobalState.h"
#include "RuntimeEnv.h"
#include "UdevMonitor/DeviceNaming.h"
#include "UdevMonitor/MountTable.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
bool createDirectory(const std::string& strPath)
{
    const std::string strReal = RuntimeEnv::pathForCreate(strPath);
    struct stat st{};
    if (::stat(strReal.c_str(), &st) == 0)
        return true;
    if (::mkdir(strReal.c_str(), 0755) == 0)
        return true;
    ZEL_LOG(ERROR, "Failed to create directory %s: %s", strPath.c_str(), std::strerror(errno));
    return false;
}

void removeDirectory(const std::string& strPath)
{
    if (::rmdir(RuntimeEnv::path(strPath).c_str()) != 0)
        ZEL_LOG(ERROR, "Failed to remove directory %s: %s", strPath.c_str(), std::strerror(errno));
    else
        ZEL_LOG(INFO, "Removed directory %s", strPath.c_str());
}

// The FUSE mounter's command line: options joined with the removable-media
// restrictions, then node and mount point as arguments of their own.
std::vector<std::string> fuseCommand(const char* pszProgram, const CPartition& partition)
{
    std::string strOptions = partition.m_strMountOptions;
    strOptions += strOptions.empty() ? REMOVABLE_FUSE_OPTIONS : std::string(",") + REMOVABLE_FUSE_OPTIONS;
    return {pszProgram, "-o", strOptions, partition.m_strDevPath, RuntimeEnv::path(partition.m_strMountPath)};
}
}  // namespace

std::string getFilesystemType(const char* pszDevNode, ICommandRunner& runner, bool& bHung)
{
    const SCommandResult result =
        runner.run({"blkid", "-o", "value", "-s", "TYPE", pszDevNode}, STORAGE_HELPER_TIMEOUT);
    bHung = result.bTimedOut;
    if (!result.bStarted)
    {
        ZEL_LOG(ERROR, "File-system detection of %s failed: blkid could not be run", pszDevNode);
        return {};
    }
    std::string strType = result.strOutput;
    if (!strType.empty() && strType.back() == '\n')
        strType.pop_back();
    return strType;
}

CPartition::CPartition(std::string strDevPath, unsigned u32Number, const std::string& strPrefix,
                       CStorageDeviceType::Enum eType, CDiskDeviceState::Enum eState, ICommandRunner& runner)
    : m_strDevPath(std::move(strDevPath)), m_strPrefix(strPrefix), m_u32Number(u32Number), m_eState(eState),
      m_eType(eType)
{
    setFileSystemOptions(runner);
    m_strMountPath = getMountPath(eType, strPrefix, static_cast<int>(u32Number));
}

bool CPartition::setFileSystemOptions(ICommandRunner& runner)
{
    bool bHung = false;
    m_strFsType = getFilesystemType(m_strDevPath.c_str(), runner, bHung);
    if (m_strFsType == "ntfs")
        m_strFsType = "ntfs-3g";
    if (m_strFsType != "ext4" && m_strFsType != "vfat" && m_strFsType != "exfat" && m_strFsType != "ntfs-3g")
    {
        m_eState = bHung ? CDiskDeviceState::MOUNT_FAIL : CDiskDeviceState::INCOMPATIBLE;
        std::fprintf(stderr, "Cannot recognize FileSystem %s for device %s\n", m_strFsType.c_str(),
                     m_strDevPath.c_str());
        return false;
    }
    m_strMountOptions = getMountOptions(m_strFsType);
    return true;
}

std::string CPartition::getMountOptions(const std::string& strFsType) const
{
    // In the CEM state the SD card belongs to the service alone.
    const bool bOwnerOnly = m_eType == CStorageDeviceType::SDCARD && CGlobalStateB::isStateActive(CGlobalStateSetB::CEM_ENABLED);
    const std::string strUid = bOwnerOnly ? "0" : "165536";
    const std::string strMask = bOwnerOnly ? "022" : "000";
    if (strFsType == "vfat")
        return "uid=" + strUid + ",gid=" + strUid + ",dmask=" + strMask + ",fmask=" + strMask;
    if (strFsType == "ntfs-3g")
        return "nls=utf8,umask=0" + strMask + ",uid=" + strUid + ",gid=" + strUid;
    return {};
}

std::string CPartition::getMountPath(CStorageDeviceType::Enum eType, const std::string& strPrefix, int iNumber)
{
    return Qor_Engine::getMountPath(eType, strPrefix, iNumber);
}

void handleMountResult(int iResult, const char* pszDevNode, CPartition& partition, const char* pszWhy)
{
    if (iResult != 0)
    {
        ZEL_LOG(ERROR, "Failed to mount %s at %s: %s", pszDevNode, partition.m_strMountPath.c_str(), pszWhy);
        partition.setState(CDiskDeviceState::MOUNT_FAIL);
    }
    else if (isMountPointReadOnly(partition.m_strMountPath))
    {
        ZEL_LOG(INFO, "Mounted %s at %s as read-only due to device error", pszDevNode,
                partition.m_strMountPath.c_str());
        partition.setState(CDiskDeviceState::READ_ONLY);
    }
    else
    {
        ZEL_LOG(INFO, "Mounted %s at %s", pszDevNode, partition.m_strMountPath.c_str());
        partition.setState(CDiskDeviceState::NO_ERRORS);
    }
}

std::string mountDevice(const char* pszDevNode, CPartition& partition, const SStorageSeams& seams)
{
    if (isMounted(pszDevNode))
        return {};
    if (!createDirectory(partition.m_strMountPath))
        return {};
    if (partition.m_strFsType == "exfat" || partition.m_strFsType == "ntfs-3g")
    {
        const char* pszProgram = partition.m_strFsType == "exfat" ? "mount.exfat-fuse" : "mount.ntfs-3g";
        const SCommandResult result = seams.runner.run(fuseCommand(pszProgram, partition), STORAGE_HELPER_TIMEOUT);
        const std::string strWhy = !result.bStarted ? std::string(pszProgram) + " could not be run"
                                   : result.bTimedOut ? std::string(pszProgram) + " hung and was killed"
                                                      : "exit status " + std::to_string(result.iExitStatus);
        handleMountResult(result.succeeded() ? 0 : -1, pszDevNode, partition, strWhy.c_str());
    }
    else
    {
        const int iResult = seams.mounts.mountFs(partition.m_strDevPath, RuntimeEnv::path(partition.m_strMountPath),
                                                 partition.m_strFsType, REMOVABLE_MOUNT_FLAGS,
                                                 partition.m_strMountOptions);
        handleMountResult(iResult, pszDevNode, partition, iResult != 0 ? std::strerror(errno) : "");
    }
    return partition.m_strMountPath;
}

void unmountDevice(const char* pszDevNode, const SStorageSeams& seams)
{
    std::string strPrefix;
    int iNumber = 0;
    const CStorageDeviceType::Enum eType = getDeviceTypeAndPrefix(pszDevNode, strPrefix, iNumber);
    const std::string strMountPath = getMountPath(eType, strPrefix, iNumber);
    if (seams.mounts.unmountFs(RuntimeEnv::path(strMountPath)) != 0)
    {
        ZEL_LOG(ERROR, "Failed to unmount %s: %s", strMountPath.c_str(), std::strerror(errno));
        return;
    }
    ZEL_LOG(INFO, "Unmounted %s", strMountPath.c_str());
    removeDirectory(strMountPath);
}
}  // namespace Qor_Engine
