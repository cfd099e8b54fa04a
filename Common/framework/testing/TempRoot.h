#pragma once
// A private ZEL_ROOT and ZEL_IPC_PREFIX for one test, so that tests run side
// by side (ctest -j) without sharing files, sockets, queues or ports.

#include "RuntimeEnv.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
        // The trace console (50400 + offset) of a program started by the test
        // lands on a port that was free a moment ago, not on one that another
        // test or a running instrument program holds.
        ::setenv("ZEL_PORT_OFFSET", std::to_string(freeUdpPort() - 50400).c_str(), 1);
        RuntimeEnv::reload();
    }
    ~CTempRoot()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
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
    static int freeUdpPort()
    {
        int iPort = 50400;
        const int iSocket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        if (iSocket >= 0 && ::bind(iSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
            ::getsockname(iSocket, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            iPort = ntohs(addr.sin_port);
        if (iSocket >= 0)
            ::close(iSocket);
        return iPort;
    }

    std::filesystem::path m_Path;
    std::string m_strPrefix;
};
}  // namespace zeltest
