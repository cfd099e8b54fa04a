#pragma once
// A folder that takes only so many bytes, as a card that another writer has
// filled: where the process may mount (root), a tmpfs of that size over the
// folder in a mount namespace of the calling thread's own, so the machine's
// mounts stay as they are; elsewhere the process's file-size limit, so that
// a write beyond that many bytes of one file fails (EFBIG) as a full card's
// does (ENOSPC). Either way the write that crosses the end stores part of
// its bytes and the next one stores none. The tmpfs counts whole pages of
// 4096 bytes; a size that is a multiple of it makes both ends alike.

#include "FileSizeLimit.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <sched.h>
#include <string>
#include <sys/mount.h>
// Macros of the kernel's header that would replace constants of the same
// names in the program's own classes.
#undef BLOCK_SIZE
#undef BLOCK_SIZE_BITS

namespace zeltest
{
class CSmallFileSystem
{
public:
    CSmallFileSystem(const std::filesystem::path& folder, std::size_t bytes) : m_Folder(folder)
    {
        const std::string strOptions = "size=" + std::to_string(bytes) + ",mode=0755";
        m_bMounted = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                     ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, strOptions.c_str()) == 0;
        if (!m_bMounted)
            m_pLimit = std::make_unique<CFileSizeLimit>(bytes);
    }
    ~CSmallFileSystem()
    {
        if (m_bMounted)
            ::umount2(m_Folder.c_str(), MNT_DETACH);
    }
    CSmallFileSystem(const CSmallFileSystem&) = delete;
    CSmallFileSystem& operator=(const CSmallFileSystem&) = delete;

    // For a failure's message.
    std::string how() const { return m_bMounted ? "a small tmpfs" : "the file-size limit"; }

private:
    std::filesystem::path m_Folder;
    bool m_bMounted = false;
    std::unique_ptr<CFileSizeLimit> m_pLimit;
};
}  // namespace zeltest
