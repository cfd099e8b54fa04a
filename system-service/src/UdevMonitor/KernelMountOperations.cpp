/*
 * Passes mount and unmount straight to the kernel and leaves errno for the caller.
 */
#include "UdevMonitor/MountOperations.h"

#include <sys/mount.h>

namespace Qor_Engine
{
int CKernelMountOperations::mountFs(const std::string& strNode, const std::string& strMountPoint,
                                    const std::string& strType, unsigned long ulFlags, const std::string& strOptions)
{
    return ::mount(strNode.c_str(), strMountPoint.c_str(), strType.c_str(), ulFlags, strOptions.c_str());
}

int CKernelMountOperations::unmountFs(const std::string& strMountPoint)
{
    // MNT_DETACH removes the mount point at once even while files on it are open; the kernel
    // finishes when they are closed.
    return ::umount2(strMountPoint.c_str(), MNT_DETACH);
}
}  // namespace Qor_Engine
