/*
 * Finds the file-system type of a mounted card as a statfs magic number. On the instrument statfs
 * gives it; under a private root the type name in the simulated mount table is mapped to the same
 * numbers, so callers compare one set of values.
 */
#include "Core/Storage/CardFileSystem.h"

#include "RuntimeEnv.h"

#include <fstream>
#include <sstream>
#include <string>
#include <sys/vfs.h>

namespace Qor_Engine
{
namespace
{
// The statfs magic numbers of the types a card is formatted with.
long magicOf(const std::string& strType)
{
    if (strType == "vfat" || strType == "msdos")
        return 0x4D44;
    if (strType == "exfat")
        return 0x2011BAB0;
    if (strType == "ext4" || strType == "ext3" || strType == "ext2")
        return 0xEF53;
    if (strType == "ntfs" || strType == "ntfs-3g" || strType == "fuseblk")
        return 0x65735546;
    // An unlisted type gives 0, and the caller still reports the mount as found.
    return 0;
}
}  // namespace

bool cardFileSystemType(const char* pszMountPath, long& lType)
{
    if (!RuntimeEnv::root().empty())
    {
        std::ifstream in(RuntimeEnv::path("/proc/mounts"));
        std::string strLine;
        while (std::getline(in, strLine))
        {
            std::istringstream fields(strLine);
            std::string strDevice, strMountPoint, strType;
            if ((fields >> strDevice >> strMountPoint >> strType) && strMountPoint == pszMountPath)
            {
                lType = magicOf(strType);
                return true;
            }
        }
        return false;
    }
    struct statfs st{};
    // The suffix makes the path resolve as a directory, so a plain file there fails.
    if (::statfs((std::string(pszMountPath) + "/./").c_str(), &st) != 0)
        return false;
    lType = static_cast<long>(st.f_type);
    return true;
}
}  // namespace Qor_Engine
