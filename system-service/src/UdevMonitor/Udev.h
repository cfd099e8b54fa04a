#pragma once
// The block-device monitor's work: the map of block devices and their
// partitions, the start-up scan, one event at a time afterwards, and the
// reports to the core thread. Runs on the monitor thread only.

#include "UdevMonitor/DeviceEventSource.h"
#include "UdevMonitor/Partition.h"

#include <list>
#include <map>
#include <string>

namespace Qor_Engine
{
// The partitions waiting to be reported, in the order they changed. A
// report without a heap buffer stays queued for the next pass (logged).
class CCoreNotifier
{
public:
    void add(const CPartition& partition) { m_Entries.push_back({partition, false}); }
    void remove(const CPartition& partition) { m_Entries.push_back({partition, true}); }
    // STORAGE_DEVICE_STATE with the first ten queued partitions.
    void handleScan();
    // STORAGE_DEVICE_MOUNT or STORAGE_DEVICE_EJECT, one per queued entry.
    void handleMonitor();
    bool isEmpty() const { return m_Entries.empty(); }

private:
    struct SNotifyEntry
    {
        CPartition partition;
        bool bRemoved;
    };
    std::list<SNotifyEntry> m_Entries;
};

class CUdev
{
public:
    CUdev(IDeviceEventSource& source, const SStorageSeams& seams) : m_rSource(source), m_Seams(seams) {}

    bool initSuccess() const { return m_bInit; }
    bool init() { return m_bInit = m_rSource.open(); }
    void scanDevices();
    // One step of the event loop: waits at most 100 ms for an event.
    void monitorDevices();
    void handleDeviceAction(const SDeviceEvent& event);
    void handleDeviceAddition(const SDeviceEvent& event);
    void handleDeviceRemoval(const std::string& strNode);

    const std::map<std::string, Device>& devices() const { return m_Devices; }

private:
    void addPartition(const SDeviceEvent& event, const std::string& strKey);

    IDeviceEventSource& m_rSource;
    SStorageSeams m_Seams;
    std::map<std::string, Device> m_Devices;
    CCoreNotifier m_Notifier;
    bool m_bInit = false;
};
}  // namespace Qor_Engine
