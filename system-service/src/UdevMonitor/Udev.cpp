#include "UdevMonitor/Udev.h"

#include "Core/ThreadAccessors.h"
#include "Payloads/StorageExplorer.h"
#include "RuntimeEnv.h"
#include "ThreadIdsSystemService.h"
#include "UdevMonitor/DeviceNaming.h"
#include "UdevMonitor/MountTable.h"
#include "ZelLog.h"
#include "threads/ThreadBase.h"

#include <algorithm>
#include <cstring>
#include <sys/statvfs.h>

namespace Qor_Engine
{
namespace
{
// The item of a partition; an ejected one has nothing to measure any more.
void fillItem(CStorageDeviceItem::SData& item, const CPartition& partition, bool bRemoved)
{
    std::memset(&item, 0, sizeof(item));
    item.Type = partition.m_eType;
    item.DeviceState = partition.m_eState;
    item.DeviceNo = partition.m_u32Number;
    if (!bRemoved)
    {
        struct statvfs st{};
        if (::statvfs(RuntimeEnv::path(partition.m_strMountPath).c_str(), &st) == 0 &&
            partition.m_eState != CDiskDeviceState::INCOMPATIBLE)
        {
            item.Capacity = static_cast<float>(st.f_blocks) * static_cast<float>(st.f_frsize);
            item.FreeSpace = static_cast<float>(st.f_bfree) * static_cast<float>(st.f_frsize);
        }
    }
    CStorageDeviceItem::setDevicePath(item, partition.m_strDevPath);
    CStorageDeviceItem::setMountPath(item, partition.m_strMountPath);
}

bool sendToCore(CParams::Enum eId, hheapobj_t h)
{
    CStdMsg msg(eId, UDEVMON, h);
    return ICommQSCore()->send(msg) == 0;
}
}  // namespace

void CCoreNotifier::handleScan()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CStorageDeviceList::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "storage list not reported: no payload buffer; it goes with the next report");
        return;
    }
    auto* pList = static_cast<CStorageDeviceList::SData*>(h.dataptr());
    std::memset(pList, 0, sizeof(*pList));
    uint32_t u32Count = 0;
    for (const SNotifyEntry& entry : m_Entries)
    {
        if (u32Count == CStorageDeviceList::MAX_DEVICES)
            break;  // beyond the list's room: never reported
        fillItem(pList->Devices[u32Count++], entry.partition, false);
    }
    pList->NumOfDevices = u32Count;
    m_Entries.clear();
    sendToCore(CParams::STORAGE_DEVICE_STATE, h);
}

void CCoreNotifier::handleMonitor()
{
    while (!m_Entries.empty())
    {
        const SNotifyEntry& entry = m_Entries.front();
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CStorageDeviceItem::SData));
        if (h.dataptr() == nullptr)
        {
            ZEL_LOG(ERROR, "storage change of %s not reported: no payload buffer; it goes with the next report",
                    entry.partition.m_strDevPath.c_str());
            return;
        }
        fillItem(*static_cast<CStorageDeviceItem::SData*>(h.dataptr()), entry.partition, entry.bRemoved);
        sendToCore(entry.bRemoved ? CParams::STORAGE_DEVICE_EJECT : CParams::STORAGE_DEVICE_MOUNT, h);
        m_Entries.pop_front();
    }
}

void CUdev::scanDevices()
{
    for (const SDeviceEvent& event : m_rSource.enumerate())
        if (!event.strNode.empty() && !shouldIgnoreDevice(event.strNode.c_str()))
            handleDeviceAddition(event);
    m_Notifier.handleScan();
}

void CUdev::monitorDevices()
{
    const std::optional<SDeviceEvent> event = m_rSource.next(std::chrono::milliseconds(100));
    if (!event)
    {
        // A report that found no buffer goes now.
        if (!m_Notifier.isEmpty())
            m_Notifier.handleMonitor();
        return;
    }
    if (event->strNode.empty() || shouldIgnoreDevice(event->strNode.c_str()))
        return;
    handleDeviceAction(*event);
    m_Notifier.handleMonitor();
}

void CUdev::handleDeviceAction(const SDeviceEvent& event)
{
    if (event.strAction == "add")
        handleDeviceAddition(event);
    else if (event.strAction == "remove")
        handleDeviceRemoval(event.strNode);
}

void CUdev::handleDeviceAddition(const SDeviceEvent& event)
{
    const std::string& strNode = event.strNode;
    std::string strPrefix;
    int iNumber = 0;
    const CStorageDeviceType::Enum eType = getDeviceTypeAndPrefix(strNode.c_str(), strPrefix, iNumber);
    if (isPartition(strNode.c_str()))
    {
        const std::string strKey = deviceKeyOf(strNode);
        const auto it = m_Devices.find(strKey);
        const bool bKnown = it != m_Devices.end() &&
                            std::any_of(it->second.m_vPartitions.begin(), it->second.m_vPartitions.end(),
                                        [&](const CPartition& p) { return p.m_strDevPath == strNode; });
        if (!bKnown)
            addPartition(event, strKey);
        return;
    }
    if (m_Devices.find(strNode) == m_Devices.end())
    {
        m_Devices.emplace(strNode, Device(strNode, eType));
        ZEL_LOG(INFO, "Parent device added: %s, Subsystem: %s, Device type: %s", strNode.c_str(),
                event.strSubsystem.c_str(), event.strDevType.c_str());
    }
}

void CUdev::addPartition(const SDeviceEvent& event, const std::string& strKey)
{
    const std::string& strNode = event.strNode;
    std::string strPrefix;
    int iNumber = 0;
    const CStorageDeviceType::Enum eType = getDeviceTypeAndPrefix(strNode.c_str(), strPrefix, iNumber);
    CPartition partition(strNode, static_cast<unsigned>(iNumber), strPrefix, eType, CDiskDeviceState::UNKNOWN,
                         m_Seams.runner);
    const bool bUsable = partition.m_eState != CDiskDeviceState::INCOMPATIBLE &&
                         partition.m_eState != CDiskDeviceState::MOUNT_FAIL;
    if (isMounted(strNode.c_str()))
    {
        // Mounted before this service started (a restart with the card in).
        partition.setState(isMountPointReadOnly(partition.m_strMountPath) ? CDiskDeviceState::READ_ONLY
                                                                         : CDiskDeviceState::NO_ERRORS);
    }
    else if (bUsable)
    {
        const std::string strPath = mountDevice(strNode.c_str(), partition, m_Seams);
        ZEL_LOG(INFO, "Device added: %s, Subsystem: %s, Device type: %s, FS: %s, Mount Path: %s", strNode.c_str(),
                event.strSubsystem.c_str(), event.strDevType.c_str(), partition.m_strFsType.c_str(), strPath.c_str());
    }
    auto it = m_Devices.find(strKey);
    if (it == m_Devices.end())
        it = m_Devices.emplace(strKey, Device(strKey, eType)).first;
    it->second.addPartition(partition);
    m_Notifier.add(partition);
}

void CUdev::handleDeviceRemoval(const std::string& strNode)
{
    if (isMounted(strNode.c_str()))
    {
        std::string strPrefix;
        int iNumber = 0;
        const CStorageDeviceType::Enum eType = getDeviceTypeAndPrefix(strNode.c_str(), strPrefix, iNumber);
        bool bHung = false;
        const std::string strFsType = getFilesystemType(strNode.c_str(), m_Seams.runner, bHung);
        unmountDevice(strNode.c_str(), m_Seams);
        ZEL_LOG(INFO, "Device removed: %s, FS: %s, Mount Path: %s", strNode.c_str(), strFsType.c_str(),
                getMountPath(eType, strPrefix, iNumber).c_str());
    }
    const auto it = m_Devices.find(deviceKeyOf(strNode));
    if (it == m_Devices.end())
        return;
    std::vector<CPartition>& partitions = it->second.m_vPartitions;
    const auto found = std::find_if(partitions.begin(), partitions.end(),
                                    [&](const CPartition& p) { return p.m_strDevPath == strNode; });
    if (found == partitions.end())
        return;
    m_Notifier.remove(*found);
    partitions.erase(found);
    if (partitions.empty())
        m_Devices.erase(it);
}
}  // namespace Qor_Engine
