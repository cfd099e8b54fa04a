#pragma once
// The system's ports moved by one ZEL_PORT_OFFSET onto a block of ports that
// no other test process holds while this one lives.
//
// An offset taken from a port that was free a moment ago lands in the
// ephemeral range: another test's programs, moved by an offset of their own,
// or any outgoing connection may take one of this test's ports before its
// programs bind them, and a client then meets the wrong server, or none.
// Blocks lie below the ephemeral range, where the kernel hands out no port
// by itself, and a test holds its block by a lock on a file of the block's
// own, which ends with the process at the latest.

#include <arpa/inet.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zeltest
{
class CPortBlock
{
public:
    // The system's lowest and highest port (the trace console and the
    // second text stream) and the ports between them it uses.
    static constexpr int kLowestSystemPort = 50400;
    static constexpr int kHighestSystemPort = 51313;
    static constexpr int kaSystemPorts[] = {50400, 51300, 51310, 51311, 51312, 51313};

    CPortBlock()
    {
        const int iFirstPort = 1024;
        const int iBlockWidth = kHighestSystemPort - kLowestSystemPort + 1;
        const int iBlocks = (ephemeralLow() - iFirstPort) / iBlockWidth;
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zel-port-blocks";
        // Open to every user: tests of one run may run as different users.
        if (std::filesystem::create_directories(dir, ec))
            std::filesystem::permissions(dir, std::filesystem::perms::all | std::filesystem::perms::sticky_bit, ec);
        // Each process starts its search elsewhere: a block let go is not
        // taken again at once, while a program of its last holder may still
        // be closing its ports.
        const int iStart = iBlocks > 0 ? static_cast<int>(::getpid()) % iBlocks : 0;
        for (int i = 0; i < iBlocks && m_iLockFd < 0; ++i)
        {
            const int iBlock = (iStart + i) % iBlocks;
            const int iOffset = iFirstPort + iBlock * iBlockWidth - kLowestSystemPort;
            const std::string strLock = (dir / ("block-" + std::to_string(iBlock))).string();
            // Read only: a lock file another user made is locked as well.
            const int iFd = ::open(strLock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
            if (iFd < 0)
                continue;
            if (::flock(iFd, LOCK_EX | LOCK_NB) == 0 && portsFree(iOffset))
            {
                m_iLockFd = iFd;
                m_iOffset = iOffset;
            }
            else
                ::close(iFd);
        }
        // No block to be had (every one held, or no room below the
        // ephemeral range): a port free now, as the best left.
        if (m_iLockFd < 0)
            m_iOffset = freeUdpPort() - kLowestSystemPort;
    }
    ~CPortBlock()
    {
        if (m_iLockFd >= 0)
            ::close(m_iLockFd);
    }
    CPortBlock(const CPortBlock&) = delete;
    CPortBlock& operator=(const CPortBlock&) = delete;

    int offset() const { return m_iOffset; }
    bool reserved() const { return m_iLockFd >= 0; }

    // The lowest port the kernel hands out by itself.
    static int ephemeralLow()
    {
        int iLow = 32768;
        if (FILE* pFile = std::fopen("/proc/sys/net/ipv4/ip_local_port_range", "r"))
        {
            if (std::fscanf(pFile, "%d", &iLow) != 1)
                iLow = 32768;
            std::fclose(pFile);
        }
        return iLow;
    }

private:
    // Whether a socket of the type binds the loopback port.
    static bool binds(int iType, int iPort)
    {
        const int iSocket = ::socket(AF_INET, iType | SOCK_CLOEXEC, 0);
        if (iSocket < 0)
            return false;
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(iPort));
        const bool bBound = ::bind(iSocket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
        ::close(iSocket);
        return bBound;
    }
    // A service of the machine's own may listen in the block.
    static bool portsFree(int iOffset)
    {
        for (int iPort : kaSystemPorts)
            if (!binds(SOCK_STREAM, iPort + iOffset) || !binds(SOCK_DGRAM, iPort + iOffset))
                return false;
        return true;
    }
    static int freeUdpPort()
    {
        int iPort = kLowestSystemPort;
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

    int m_iLockFd = -1;
    int m_iOffset = 0;
};
}  // namespace zeltest
