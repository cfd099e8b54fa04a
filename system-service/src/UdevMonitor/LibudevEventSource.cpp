/*
 * Reads block devices through libudev: a scan for those present and a netlink monitor for later
 * changes, both turned into SDeviceEvent by eventOf. open has to come first, since enumerate uses
 * its context and next its monitor and descriptor. The destructor releases both handles.
 */
#include "UdevMonitor/DeviceEventSource.h"

#include "ZelLog.h"

#include <libudev.h>
#include <sys/select.h>

namespace Qor_Engine
{
namespace
{
SDeviceEvent eventOf(udev_device* pDevice, const char* pszAction)
{
    // libudev owns the returned strings and drops them with the device, so they are copied here; a
    // null one becomes empty text.
    SDeviceEvent event;
    event.strAction = pszAction != nullptr ? pszAction : "";
    const char* pszNode = udev_device_get_devnode(pDevice);
    event.strNode = pszNode != nullptr ? pszNode : "";
    const char* pszSubsystem = udev_device_get_subsystem(pDevice);
    event.strSubsystem = pszSubsystem != nullptr ? pszSubsystem : "";
    const char* pszType = udev_device_get_devtype(pDevice);
    event.strDevType = pszType != nullptr ? pszType : "";
    return event;
}
}  // namespace

CLibudevEventSource::~CLibudevEventSource()
{
    if (m_pMonitor != nullptr)
        udev_monitor_unref(m_pMonitor);
    if (m_pUdev != nullptr)
        udev_unref(m_pUdev);
}

bool CLibudevEventSource::open()
{
    m_pUdev = udev_new();
    if (m_pUdev == nullptr)
    {
        ZEL_LOG(INFO, "Failed to create udev context");
        return false;
    }
    // If no monitor can be made, open still succeeds: enumerate works, while next finds no
    // descriptor and returns nothing.
    m_pMonitor = udev_monitor_new_from_netlink(m_pUdev, "udev");
    if (m_pMonitor != nullptr)
    {
        udev_monitor_filter_add_match_subsystem_devtype(m_pMonitor, "block", nullptr);
        // Events queue from here on, so a device added during a later enumerate is not missed,
        // though it may be reported twice.
        udev_monitor_enable_receiving(m_pMonitor);
        m_iFd = udev_monitor_get_fd(m_pMonitor);
    }
    return true;
}

std::vector<SDeviceEvent> CLibudevEventSource::enumerate()
{
    std::vector<SDeviceEvent> events;
    udev_enumerate* pEnumerate = udev_enumerate_new(m_pUdev);
    if (pEnumerate == nullptr)
        return events;
    udev_enumerate_add_match_subsystem(pEnumerate, "block");
    udev_enumerate_scan_devices(pEnumerate);
    udev_list_entry* pEntry = nullptr;
    udev_list_entry_foreach(pEntry, udev_enumerate_get_list_entry(pEnumerate))
    {
        udev_device* pDevice = udev_device_new_from_syspath(m_pUdev, udev_list_entry_get_name(pEntry));
        // The device may have gone since the scan.
        if (pDevice == nullptr)
            continue;
        events.push_back(eventOf(pDevice, "add"));
        udev_device_unref(pDevice);
    }
    udev_enumerate_unref(pEnumerate);
    return events;
}

std::optional<SDeviceEvent> CLibudevEventSource::next(std::chrono::milliseconds timeout)
{
    if (m_iFd < 0)
        return std::nullopt;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(m_iFd, &fds);
    // Split into seconds and microseconds: 1500 ms becomes 1 and 500000.
    timeval tv = {static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
    // A timeout, an error and an interrupting signal all count as no event, so the wait can end
    // early.
    if (select(m_iFd + 1, &fds, nullptr, nullptr, &tv) <= 0)
        return std::nullopt;
    udev_device* pDevice = udev_monitor_receive_device(m_pMonitor);
    if (pDevice == nullptr)
        return std::nullopt;
    SDeviceEvent event = eventOf(pDevice, udev_device_get_action(pDevice));
    udev_device_unref(pDevice);
    return event;
}
}  // namespace Qor_Engine
