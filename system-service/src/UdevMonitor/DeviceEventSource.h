#pragma once
// Where the block-device monitor learns of block devices: the devices
// present at start and the later "add", "remove" and other events. On the
// instrument this is libudev; a run under a private root reads a simulated
// source there (SimulatedStorage.h).

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace Qor_Engine
{
struct SDeviceEvent
{
    std::string strAction;  // "add", "remove", "change", ...
    std::string strNode;    // empty: a device without node
    std::string strSubsystem = "block";
    std::string strDevType;  // "disk" or "partition"
};

class IDeviceEventSource
{
public:
    virtual ~IDeviceEventSource() = default;
    // False when there is no source to read (logged by the source).
    virtual bool open() = 0;
    // The block devices present now, as "add" events in enumeration order.
    virtual std::vector<SDeviceEvent> enumerate() = 0;
    // The next event, or nothing within the time.
    virtual std::optional<SDeviceEvent> next(std::chrono::milliseconds timeout) = 0;
};

// The kernel's events through libudev (subsystem "block").
class CLibudevEventSource final : public IDeviceEventSource
{
public:
    CLibudevEventSource() = default;
    ~CLibudevEventSource() override;
    CLibudevEventSource(const CLibudevEventSource&) = delete;
    CLibudevEventSource& operator=(const CLibudevEventSource&) = delete;

    bool open() override;
    std::vector<SDeviceEvent> enumerate() override;
    std::optional<SDeviceEvent> next(std::chrono::milliseconds timeout) override;

private:
    ::udev* m_pUdev = nullptr;
    ::udev_monitor* m_pMonitor = nullptr;
    int m_iFd = -1;
};
}  // namespace Qor_Engine
