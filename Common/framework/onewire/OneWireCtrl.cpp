/*
 * Drives one 1-wire bus master through its sysfs files and switches the GPIO line that powers the
 * bus. Bus operations other than stopping the search first ask refuseWhileDetached(), then hand a
 * path built on m_strMasterPath to the sysfs helpers. attach() sets the power line up inactive, so
 * setActive(true) has to follow before the bus has power. findSlaveDevice() and
 * removeAllSlaveDevices() work on the kernel's slave list, cut into names by splitLines().
 */
#include "OneWireCtrl.h"

#include "RuntimeEnv.h"
#include "SysfsAttr.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace Qor_Engine
{
namespace
{
constexpr std::size_t kSearchReadSize = 64;
// A name such as 2d-00000a1b2c3d takes 16 bytes with its line feed, so one read holds 64 slaves.
constexpr std::size_t kSlaveListReadSize = 1024;
constexpr std::size_t kSlaveCountReadSize = 127;

// The line is high exactly when "active high" and "active" agree. ACTIVE_LOW with bActive true
// compares false == true and gives LOW; with bActive false it compares false == false and gives
// HIGH.
GPIO::ELevelValue levelOf(OneWireCtrl::EActiveLevel eLevel, bool bActive)
{
    const bool bHigh = (eLevel == OneWireCtrl::ACTIVE_HIGH) == bActive;
    return bHigh ? GPIO::HIGH : GPIO::LOW;
}

// The kernel ends every name with a line feed; a last name without one is a
// list cut by the read size or written by a driver that omits it, and is
// still a slave on the bus.
std::vector<std::string> splitLines(const std::string& strText)
{
    std::vector<std::string> names;
    std::size_t uStart = 0;
    while (uStart < strText.size())
    {
        std::size_t uEnd = strText.find('\n', uStart);
        if (uEnd == std::string::npos)
            uEnd = strText.size();
        // An empty line gives no name, so callers never search for or remove an empty one.
        if (uEnd > uStart)
            names.emplace_back(strText, uStart, uEnd - uStart);
        // After an unterminated last name this lies one past the size, which ends the loop.
        uStart = uEnd + 1;
    }
    return names;
}
}  // namespace

// The search path is built from m_strMasterPath, so that member has to stay declared before
// m_strSearchPath. The inactive level is passed to the power line in both modes; the status
// decides only whether the setup happens now or in attach().
OneWireCtrl::OneWireCtrl(EOneWireMaster eMaster, int iGpioNumber, EActiveLevel eActiveLevel, EHwCtrlStatus eStatus)
    : m_eHwCtrlStatus(eStatus), m_eActiveLevel(eActiveLevel), m_eMaster(eMaster),
      m_iMasterNumber(eMaster == MASTER_1 ? 1 : 2),
      m_PowerLine(iGpioNumber, GPIO::OUTPUT, levelOf(eActiveLevel, false),
                  eStatus == HW_ATTACHED ? GPIO::SETUP_AT_CONSTRUCTION : GPIO::SETUP_DEFERRED),
      m_strMasterPath(std::string(m_pszRootPath) + (eMaster == MASTER_1 ? m_pszMaster1 : m_pszMaster2)),
      m_strSearchPath(m_strMasterPath + m_pszSearch)
{
}

GPIO::ELevelValue OneWireCtrl::activeLevel() const { return levelOf(m_eActiveLevel, true); }
GPIO::ELevelValue OneWireCtrl::inactiveLevel() const { return levelOf(m_eActiveLevel, false); }

// True means the caller must stop and return its own failure value. pszOperation appears in the
// log line, so it should match the caller's name.
bool OneWireCtrl::refuseWhileDetached(const char* pszOperation) const
{
    if (m_eHwCtrlStatus == HW_ATTACHED)
        return false;
    ZEL_LOG(ERROR, "OneWireCtrl (master%d): %s called in detached status", m_iMasterNumber, pszOperation);
    return true;
}

void OneWireCtrl::attach()
{
    if (m_eHwCtrlStatus != HW_DETACHED)
        return;
    if (!m_PowerLine.isSetUp())
        m_PowerLine.initialSetup(inactiveLevel());
    m_eHwCtrlStatus = HW_ATTACHED;
}

void OneWireCtrl::detach()
{
    if (m_eHwCtrlStatus != HW_ATTACHED)
        return;
    // Dropping the setup mark makes the next attach() configure the line again, as the hardware
    // behind it may have been exchanged.
    m_PowerLine.clearSetUp();
    m_eHwCtrlStatus = HW_DETACHED;
}

bool OneWireCtrl::setActive(bool bActive)
{
    if (refuseWhileDetached("setActive"))
        return false;
    return m_PowerLine.setValue(bActive ? activeLevel() : inactiveLevel());
}

// The file holds the number of searches to run, so "1" asks for a single one.
bool OneWireCtrl::initiate_search()
{
    if (refuseWhileDetached("initiate_search"))
        return false;
    return sysfs::writeText(m_strSearchPath, "1", O_WRONLY);
}

// Has no status check, so a search can still be ended after detach().
bool OneWireCtrl::stop_continuous_search()
{
    return sysfs::writeText(m_strSearchPath, "0", O_WRONLY);
}

// A search without end also reads as -1, so that result alone does not prove a failure.
int OneWireCtrl::get_search_count()
{
    if (refuseWhileDetached("get_search_count"))
        return -1;
    const std::optional<long> count = sysfs::readNumber(m_strSearchPath, kSearchReadSize);
    return count ? static_cast<int>(*count) : -1;
}

std::string OneWireCtrl::readSlaveDevicesList()
{
    if (refuseWhileDetached("readSlaveDevicesList"))
        return {};
    return sysfs::readText(m_strMasterPath + m_pszSlaves, kSlaveListReadSize).value_or(std::string());
}

unsigned OneWireCtrl::readSlaveDevicesCount()
{
    if (refuseWhileDetached("readSlaveDevicesCount"))
        return 0;
    const std::optional<long> count = sysfs::readNumber(m_strMasterPath + m_pszSlaveCount, kSlaveCountReadSize);
    // A negative number is turned into 0 before the cast; -1 would otherwise become a huge
    // unsigned count.
    return (count && *count > 0) ? static_cast<unsigned>(*count) : 0;
}

bool OneWireCtrl::removeSlaveDevice(const std::string& strName)
{
    if (refuseWhileDetached("removeSlaveDevice"))
        return false;
    return sysfs::writeText(m_strMasterPath + m_pszRemove, strName, O_WRONLY);
}

bool OneWireCtrl::removeAllSlaveDevices()
{
    if (refuseWhileDetached("removeAllSlaveDevices"))
        return false;
    // Read directly because readSlaveDevicesList() returns the same empty text for an unreadable
    // file and an empty bus. Here the first is a failure, while the second leaves nothing to
    // remove and succeeds.
    const std::optional<std::string> list = sysfs::readText(m_strMasterPath + m_pszSlaves, kSlaveListReadSize);
    if (!list)
        return false;
    bool bAllRemoved = true;
    // The write stands left of && so that it still runs for the remaining slaves after one has
    // failed.
    for (const std::string& strName : splitLines(*list))
        bAllRemoved = sysfs::writeText(m_strMasterPath + m_pszRemove, strName, O_WRONLY) && bAllRemoved;
    return bAllRemoved;
}

bool OneWireCtrl::w1EnableStrongPullup(bool bEnable)
{
    if (refuseWhileDetached("w1EnableStrongPullup"))
        return false;
    return sysfs::writeText(m_strMasterPath + m_pszPullup, bEnable ? "0" : "1", O_WRONLY);
}

int OneWireCtrl::findSlaveDevice(uint8_t u8Family, std::string& strResult, bool bFirstOnly)
{
    // Cleared before the status check, so a refused call leaves no earlier result behind.
    strResult.clear();
    if (refuseWhileDetached("findSlaveDevice"))
        return 0;
    char szPrefix[8];
    // The kernel writes family codes as two lower-case hex digits: 0x2D gives "2d-" and 0x05 gives
    // "05-".
    std::snprintf(szPrefix, sizeof(szPrefix), "%02x-", u8Family);

    // A zero or unreadable count ends the search without reading the list.
    if (readSlaveDevicesCount() == 0)
        return 0;
    int iFound = 0;
    for (const std::string& strName : splitLines(readSlaveDevicesList()))
    {
        if (!strName.starts_with(szPrefix))
            continue;
        if (bFirstOnly)
        {
            ZEL_LOG(INFO, "OneWireCtrl (master%d): returning slave %s of family %s", m_iMasterNumber, strName.c_str(),
                    szPrefix);
            strResult = strName;
            return 1;
        }
        // The separator goes in front of each name after the first, so the text does not end in a
        // line feed.
        if (iFound > 0)
            strResult += '\n';
        strResult += strName;
        ++iFound;
    }
    return iFound;
}

std::string OneWireCtrl::getDeviceFullPathname(const std::string& strName) const
{
    return m_strMasterPath + "/" + strName;
}

bool OneWireCtrl::tryopen(const std::string& strPath) const
{
    const int fd = ::open(RuntimeEnv::path(strPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        // Saved at once, because later calls may overwrite errno.
        const int iErr = errno;
        ZEL_LOG(ERROR, "OneWireCtrl (master%d): (err %d, %s) failed to open %s", m_iMasterNumber, iErr,
                std::strerror(iErr), strPath.c_str());
        return false;
    }
    ::close(fd);
    return true;
}
}  // namespace Qor_Engine
