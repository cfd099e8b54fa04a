#pragma once
// A program at the other end of one of the measurement program's socket
// pairs: binds the path the program sends to, reads its datagrams with a
// deadline, and posts raw datagrams to the path the program binds.

#include "CParams.h"
#include "RuntimeEnv.h"
#include "threads/sockets/CtrlDatagramHeader.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zeltest
{
struct SDatagram
{
    uint32_t u32Client;
    uint32_t u32Force;
    Qor_Engine::CParams::Enum eParam;
    std::vector<uint8_t> au8Payload;  // after the 12-byte header

    uint32_t word(std::size_t u32Index = 0) const
    {
        uint32_t u32 = 0;
        if (au8Payload.size() >= (u32Index + 1) * 4)
            std::memcpy(&u32, au8Payload.data() + u32Index * 4, 4);
        return u32;
    }
};

class CFakePeer
{
public:
    // strBindPath: the absolute system path the program sends to, placed in
    // the current root.
    explicit CFakePeer(const std::string& strBindPath) : CFakePeer(Qor_Engine::RuntimeEnv::path(strBindPath), 0) {}
    // Under another root than the current one: the program's global pairs
    // keep the paths of the root they were built in.
    CFakePeer(const std::string& strRoot, const std::string& strBindPath) : CFakePeer(strRoot + strBindPath, 0) {}

private:
    CFakePeer(const std::string& strFullPath, int) : m_strPath(strFullPath)
    {
        std::filesystem::create_directories(std::filesystem::path(m_strPath).parent_path());
        ::unlink(m_strPath.c_str());
        m_iFd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, m_strPath.c_str(), sizeof(addr.sun_path) - 1);
        m_bBound = ::bind(m_iFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
public:
    ~CFakePeer()
    {
        ::close(m_iFd);
        ::unlink(m_strPath.c_str());
    }
    CFakePeer(const CFakePeer&) = delete;
    CFakePeer& operator=(const CFakePeer&) = delete;

    bool isBound() const { return m_bBound; }

    // The next datagram within the deadline.
    std::optional<SDatagram> next(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000))
    {
        pollfd pfd{m_iFd, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(timeout.count())) <= 0)
            return std::nullopt;
        uint8_t au8Buf[4096];
        const ssize_t iLen = ::recv(m_iFd, au8Buf, sizeof(au8Buf), 0);
        if (iLen < static_cast<ssize_t>(Qor_Engine::CtrlDatagramHeader::SIZE))
            return std::nullopt;
        const auto header = Qor_Engine::CtrlDatagramHeader::load(au8Buf);
        SDatagram d{header.u32ClientId, header.u32ForceToUi,
                    static_cast<Qor_Engine::CParams::Enum>(Qor_Engine::Params.getEnumFromId(header.u32ParamId)),
                    std::vector<uint8_t>(au8Buf + Qor_Engine::CtrlDatagramHeader::SIZE, au8Buf + iLen)};
        return d;
    }
    // The next datagram of this parameter, skipping others.
    std::optional<SDatagram> nextOf(Qor_Engine::CParams::Enum eParam,
                                    std::chrono::milliseconds timeout = std::chrono::milliseconds(2000))
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                     std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            auto d = next(left);
            if (!d || d->eParam == eParam)
                return d;
        }
    }
    // Every datagram already waiting.
    std::vector<SDatagram> drain()
    {
        std::vector<SDatagram> all;
        while (auto d = next(std::chrono::milliseconds(0)))
            all.push_back(*d);
        return all;
    }

    // A raw datagram to the path the program binds.
    static bool post(const std::string& strProgramPath, const void* pData, std::size_t length)
    {
        const std::string strPath = Qor_Engine::RuntimeEnv::path(strProgramPath);
        const int iFd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, strPath.c_str(), sizeof(addr.sun_path) - 1);
        const ssize_t iSent =
            ::sendto(iFd, pData, length, 0, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::close(iFd);
        return iSent == static_cast<ssize_t>(length);
    }
    // A message in wire form: header and a 4-byte value.
    static bool postValue(const std::string& strProgramPath, Qor_Engine::CParams::Enum eParam, uint32_t u32Value,
                          uint32_t u32Client = 0)
    {
        uint8_t au8Buf[16];
        Qor_Engine::CtrlDatagramHeader{u32Client, 0, Qor_Engine::Params.getIdFromEnum(eParam)}.store(au8Buf);
        std::memcpy(au8Buf + 12, &u32Value, 4);
        return post(strProgramPath, au8Buf, sizeof(au8Buf));
    }

private:
    std::string m_strPath;
    int m_iFd = -1;
    bool m_bBound = false;
};
}  // namespace zeltest
