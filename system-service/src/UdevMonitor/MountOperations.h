#pragma once
// The kernel's mount and unmount as the storage unit uses them. The
// instrument's is mount(2) and umount2(2); a run under a private root gets
// one that only keeps "/proc/mounts" there (SimulatedStorage.h).

#include <string>

namespace Qor_Engine
{
class IMountOperations
{
public:
    virtual ~IMountOperations() = default;
    // mount(2) of the node at the mount point (both system paths): 0, or -1
    // with errno.
    virtual int mountFs(const std::string& strNode, const std::string& strMountPoint, const std::string& strType,
                        unsigned long ulFlags, const std::string& strOptions) = 0;
    // A lazy unmount: 0, or -1 with errno.
    virtual int unmountFs(const std::string& strMountPoint) = 0;
};

class CKernelMountOperations final : public IMountOperations
{
public:
    int mountFs(const std::string& strNode, const std::string& strMountPoint, const std::string& strType,
                unsigned long ulFlags, const std::string& strOptions) override;
    int unmountFs(const std::string& strMountPoint) override;
};
}  // namespace Qor_Engine
