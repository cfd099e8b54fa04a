#pragma once
// A private ZEL_ROOT and ZEL_IPC_PREFIX for one test, so that tests run side
// by side (ctest -j) without sharing files, sockets, queues or ports.

#include "PortBlock.h"
#include "RuntimeEnv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mqueue.h>
#include <sched.h>
#include <string>
#include <linux/mount.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeltest
{
using namespace Qor_Engine;
}
namespace zeltest
{
class CTempRoot
{
public:
    CTempRoot()
    {
        std::string strTemplate = (std::filesystem::temp_directory_path() / "zelroot.XXXXXX").string();
        const char* psz = ::mkdtemp(strTemplate.data());
        m_Path = psz != nullptr ? psz : strTemplate;
        m_strPrefix = "zt" + std::to_string(::getpid()) + "_" + m_Path.filename().string().substr(8) + "_";
        ::setenv("ZEL_ROOT", m_Path.c_str(), 1);
        ::setenv("ZEL_IPC_PREFIX", m_strPrefix.c_str(), 1);
        // The ports of the programs the test starts (the trace console at
        // 50400 + offset, the remote service's from 51300 + offset) lie in a
        // block no other test holds meanwhile.
        ::setenv("ZEL_PORT_OFFSET", std::to_string(m_Ports.offset()).c_str(), 1);
        RuntimeEnv::reload();
    }
    ~CTempRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
        removeSharedMemoryNames();
        removeQueueNames();
        ::unsetenv("ZEL_ROOT");
        ::unsetenv("ZEL_IPC_PREFIX");
        ::unsetenv("ZEL_PORT_OFFSET");
        RuntimeEnv::reload();
    }
    CTempRoot(const CTempRoot&) = delete;
    CTempRoot& operator=(const CTempRoot&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    // The real location of an absolute path of the system.
    std::filesystem::path operator/(const std::string& strAbsolute) const { return RuntimeEnv::path(strAbsolute); }
    const std::string& ipcPrefix() const { return m_strPrefix; }

private:
    // The named semaphores and shared-memory objects made under this root's
    // prefix (a program's lock semaphore, the display programs' shared
    // frame): a program that is killed, or that keeps its names for the
    // board's next start, would leave them behind test after test.
    void removeSharedMemoryNames() const
    {
        std::error_code ec;
        for (std::filesystem::directory_iterator it("/dev/shm", ec), end; !ec && it != end; it.increment(ec))
        {
            const std::string strName = it->path().filename().string();
            if (strName.starts_with(m_strPrefix) || strName.starts_with("sem." + m_strPrefix))
            {
                std::error_code ignored;
                std::filesystem::remove(it->path(), ignored);
            }
        }
    }

    // The message queues of the prefix. A test run keeps them in a queue
    // namespace of its own, which goes with its process; a root used
    // outside it (a test executable run by hand, a tool) would leave every
    // program's queues in the machine's, charged to the user. The queue
    // file system lists them: where it is not mounted, a child mounts it
    // privately for the look (as root; an ordinary user without the mount
    // keeps them).
    void removeQueueNames() const
    {
        const auto unlinkOurs = [this](const char* pszFolder) {
            std::error_code ec;
            for (std::filesystem::directory_iterator it(pszFolder, ec), end; !ec && it != end; it.increment(ec))
                if (const std::string strName = it->path().filename().string(); strName.starts_with(m_strPrefix))
                    ::mq_unlink(("/" + strName).c_str());
        };
        struct stat st{};
        if (::stat("/dev/mqueue", &st) == 0 && S_ISDIR(st.st_mode) && queueFolderIsMounted("/dev/mqueue"))
        {
            unlinkOurs("/dev/mqueue");
            return;
        }
        if (::geteuid() != 0)
            return;
        std::string strFolder = (std::filesystem::temp_directory_path() / "zelmq.XXXXXX").string();
        if (::mkdtemp(strFolder.data()) == nullptr)
            return;
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            // The mount call itself: <sys/mount.h> would bring macros
            // (BLOCK_SIZE) into every test that includes this header.
            if (::unshare(CLONE_NEWNS) == 0 &&
                ::syscall(SYS_mount, nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                ::syscall(SYS_mount, "mqueue", strFolder.c_str(), "mqueue", 0, nullptr) == 0)
                unlinkOurs(strFolder.c_str());
            ::_exit(0);
        }
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        ::rmdir(strFolder.c_str());
    }
    static bool queueFolderIsMounted(const char* pszFolder)
    {
        std::ifstream mounts("/proc/self/mounts");
        for (std::string strDevice, strPoint, strType, strRest; mounts >> strDevice >> strPoint >> strType;)
        {
            std::getline(mounts, strRest);
            if (strPoint == pszFolder && strType == "mqueue")
                return true;
        }
        return false;
    }

    CPortBlock m_Ports;
    std::filesystem::path m_Path;
    std::string m_strPrefix;
};
}  // namespace zeltest
