#pragma once
// Block devices as a run under a private root (a test, the desktop) plays
// them, so that the service never touches the machine's devices, mounts or
// helper programs:
//   "/sim/storage/devices"  the devices present at start, one "<node> [<type>]"
//                           per line (a missing file: none)
//   "/sim/storage/events"   a FIFO of "add <node> [<type>]", "remove <node>",
//                           "change <node>" lines
// The file-system type of a line is what blkid answers for the node; a mount
// (mount(2) or a FUSE mounter) adds the node's line to the root's
// "/proc/mounts", an unmount removes it, so that the unchanged parser reads
// them. Everything runs on the block-device monitor thread.

#include "UdevMonitor/CommandRunner.h"
#include "UdevMonitor/DeviceEventSource.h"
#include "UdevMonitor/MountOperations.h"

#include <map>
#include <memory>
#include <string>

namespace Qor_Engine
{
class CSimulatedStorage final : public IDeviceEventSource, public ICommandRunner, public IMountOperations
{
public:
    static constexpr const char* DEVICES_FILE = "/sim/storage/devices";
    static constexpr const char* EVENTS_FIFO = "/sim/storage/events";

    CSimulatedStorage() = default;
    ~CSimulatedStorage() override;
    CSimulatedStorage(const CSimulatedStorage&) = delete;
    CSimulatedStorage& operator=(const CSimulatedStorage&) = delete;

    // Opens (and makes, when missing) the events FIFO.
    bool open() override;
    std::vector<SDeviceEvent> enumerate() override;
    std::optional<SDeviceEvent> next(std::chrono::milliseconds timeout) override;

    // blkid answers the node's type; the FUSE mounters mount.
    SCommandResult run(const std::vector<std::string>& astrArgv, std::chrono::milliseconds timeout) override;

    int mountFs(const std::string& strNode, const std::string& strMountPoint, const std::string& strType,
                unsigned long ulFlags, const std::string& strOptions) override;
    int unmountFs(const std::string& strMountPoint) override;

    // "add <node> [<type>]" and its kin; nothing for a line that is none.
    std::optional<SDeviceEvent> parseLine(const std::string& strLine);

private:
    void addMountLine(const std::string& strNode, const std::string& strMountPoint, const std::string& strType);

    std::map<std::string, std::string> m_FsTypes;  // node -> type
    int m_iFifo = -1;
    std::string m_strPending;  // a line read in part
};
}  // namespace Qor_Engine
