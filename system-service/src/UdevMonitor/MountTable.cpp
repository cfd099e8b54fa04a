/*
 * Answers questions about mounts by reading the mount table afresh on each call, so nothing is
 * cached. anyLine walks the lines, while isMounted and isMountPointReadOnly supply the test for a
 * match.
 */
#include "UdevMonitor/MountTable.h"

#include "RuntimeEnv.h"
#include "UdevMonitor/DeviceNaming.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace Qor_Engine
{
namespace
{
// Each line with at least device, mount point, type and options; stops when
// the visitor answers true.
bool anyLine(const std::function<bool(const std::string&, const std::string&, const std::string&)>& visit)
{
    // A table that cannot be opened yields no lines, so the answer is false.
    std::ifstream in(RuntimeEnv::path("/proc/mounts"));
    std::string strLine;
    while (std::getline(in, strLine))
    {
        std::istringstream fields(strLine);
        std::string strDevice, strMountPoint, strType, strOptions;
        if (!(fields >> strDevice >> strMountPoint >> strType >> strOptions))
            continue;
        if (visit(strDevice, strMountPoint, strOptions))
            return true;
    }
    return false;
}
}  // namespace

bool isOptionReadOnly(const std::string& strOptions)
{
    std::istringstream elements(strOptions);
    std::string strElement;
    // Whole elements are compared: ro,nosuid matches, while rw,errors=remount-ro does not.
    while (std::getline(elements, strElement, ','))
        if (strElement == "ro")
            return true;
    return false;
}

bool isMounted(const char* pszDevNode)
{
    const std::string strBase = getBaseNode(pszDevNode);
    return anyLine([&](const std::string& strDevice, const std::string&, const std::string&) {
        // Only base names count, so sda1 matches a line for /dev/sda1.
        return getBaseNode(strDevice.c_str()) == strBase;
    });
}

bool isMountPointReadOnly(const std::string& strMountPath)
{
    return anyLine([&](const std::string&, const std::string& strMountPoint, const std::string& strOptions) {
        // The path must equal the table's text exactly. A false result can also mean that nothing
        // is mounted there.
        return strMountPoint == strMountPath && isOptionReadOnly(strOptions);
    });
}
}  // namespace Qor_Engine
