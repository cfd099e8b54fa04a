#include "UdevMonitor/SimulatedStorage.h"

#include "RuntimeEnv.h"
#include "UdevMonitor/DeviceNaming.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// A real path below the root as the system path it stands for.
std::string systemPathOf(const std::string& strReal)
{
    const std::string strRoot = RuntimeEnv::root();
    if (!strRoot.empty() && strReal.rfind(strRoot, 0) == 0)
        return strReal.substr(strRoot.size());
    return strReal;
}
}  // namespace

CSimulatedStorage::~CSimulatedStorage()
{
    if (m_iFifo >= 0)
        ::close(m_iFifo);
}

bool CSimulatedStorage::open()
{
    const std::string strFifo = RuntimeEnv::pathForCreate(EVENTS_FIFO);
    if (::mkfifo(strFifo.c_str(), 0660) != 0 && errno != EEXIST)
    {
        ZEL_LOG(ERROR, "Simulated storage: cannot make %s: %s", strFifo.c_str(), std::strerror(errno));
        return false;
    }
    // Read and write: the FIFO never reads as ended while no writer is there.
    m_iFifo = ::open(strFifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_iFifo < 0)
    {
        ZEL_LOG(ERROR, "Simulated storage: cannot open %s: %s", strFifo.c_str(), std::strerror(errno));
        return false;
    }
    ZEL_LOG(INFO, "Simulated storage: block devices from %s and %s under the runtime root", DEVICES_FILE,
            EVENTS_FIFO);
    return true;
}

std::optional<SDeviceEvent> CSimulatedStorage::parseLine(const std::string& strLine)
{
    std::istringstream words(strLine);
    SDeviceEvent event;
    std::string strType;
    if (!(words >> event.strAction >> event.strNode))
        return std::nullopt;
    words >> strType;
    event.strDevType = isPartition(event.strNode.c_str()) ? "partition" : "disk";
    if (event.strAction == "add")
        m_FsTypes[event.strNode] = strType;
    return event;
}

std::vector<SDeviceEvent> CSimulatedStorage::enumerate()
{
    std::vector<SDeviceEvent> events;
    std::ifstream in(RuntimeEnv::path(DEVICES_FILE));
    std::string strLine;
    while (std::getline(in, strLine))
        if (auto event = parseLine("add " + strLine))
            events.push_back(*event);
    return events;
}

std::optional<SDeviceEvent> CSimulatedStorage::next(std::chrono::milliseconds timeout)
{
    for (;;)
    {
        const std::size_t newline = m_strPending.find('\n');
        if (newline != std::string::npos)
        {
            const std::string strLine = m_strPending.substr(0, newline);
            m_strPending.erase(0, newline + 1);
            if (auto event = parseLine(strLine))
                return event;
            continue;
        }
        if (m_iFifo < 0)
            return std::nullopt;
        pollfd pfd = {m_iFifo, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(timeout.count())) <= 0)
            return std::nullopt;
        char acBuffer[256];
        const ssize_t n = ::read(m_iFifo, acBuffer, sizeof(acBuffer));
        if (n <= 0)
            return std::nullopt;
        m_strPending.append(acBuffer, static_cast<std::size_t>(n));
    }
}

SCommandResult CSimulatedStorage::run(const std::vector<std::string>& astrArgv, std::chrono::milliseconds)
{
    SCommandResult result;
    if (astrArgv.empty())
        return result;
    result.bStarted = true;
    if (astrArgv[0] == "blkid" && !astrArgv.empty())
    {
        const auto it = m_FsTypes.find(astrArgv.back());
        result.iExitStatus = it != m_FsTypes.end() && !it->second.empty() ? 0 : 2;
        if (result.iExitStatus == 0)
            result.strOutput = it->second + "\n";
        return result;
    }
    if ((astrArgv[0] == "mount.exfat-fuse" || astrArgv[0] == "mount.ntfs-3g") && astrArgv.size() >= 3)
    {
        const std::string& strNode = astrArgv[astrArgv.size() - 2];
        addMountLine(strNode, systemPathOf(astrArgv.back()), astrArgv[0] == "mount.exfat-fuse" ? "exfat" : "fuseblk");
        result.iExitStatus = 0;
        return result;
    }
    result.bStarted = false;
    return result;
}

void CSimulatedStorage::addMountLine(const std::string& strNode, const std::string& strMountPoint,
                                     const std::string& strType)
{
    std::ofstream out(RuntimeEnv::pathForCreate("/proc/mounts"), std::ios::app);
    out << strNode << ' ' << strMountPoint << ' ' << strType << " rw,nosuid,nodev,noexec,relatime 0 0\n";
}

int CSimulatedStorage::mountFs(const std::string& strNode, const std::string& strMountPoint,
                               const std::string& strType, unsigned long, const std::string&)
{
    addMountLine(strNode, systemPathOf(strMountPoint), strType);
    return 0;
}

int CSimulatedStorage::unmountFs(const std::string& strMountPoint)
{
    const std::string strSystem = systemPathOf(strMountPoint);
    const std::string strFile = RuntimeEnv::path("/proc/mounts");
    std::ifstream in(strFile);
    std::string strLine;
    std::string strKept;
    bool bFound = false;
    while (std::getline(in, strLine))
    {
        std::istringstream fields(strLine);
        std::string strDevice, strMountPoint2;
        fields >> strDevice >> strMountPoint2;
        if (strMountPoint2 == strSystem)
            bFound = true;
        else
            strKept += strLine + "\n";
    }
    in.close();
    if (!bFound)
    {
        errno = EINVAL;
        return -1;
    }
    std::ofstream(strFile, std::ios::trunc) << strKept;
    return 0;
}
}  // namespace Qor_Engine
