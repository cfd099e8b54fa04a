#pragma once
// What the socket-pair tests talk to: a pair that records what it receives,
// and a bare datagram socket that plays the peer program byte by byte.

#include "PollUntil.h"
#include "threads/sockets/CtrlSocketPairBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zeltest
{
using Bytes = std::vector<uint8_t>;

inline Bytes le32(uint32_t u32)
{
    return {static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
            static_cast<uint8_t>(u32 >> 24)};
}

// Concatenation of byte strings, for hand-built datagrams.
inline Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& b : parts)
        all.insert(all.end(), b.begin(), b.end());
    return all;
}

inline Bytes header(uint32_t u32Client, uint32_t u32Force, uint32_t u32WireId)
{
    return cat({le32(u32Client), le32(u32Force), le32(u32WireId)});
}

// One received datagram as the pair made it into a message, or why it could
// not.
struct SReception
{
    uint32_t au32Words[6] = {};
    Bytes datagram;          // a heap payload's buffer from its start: header and data
    int iCause = -1;         // udpsocket_exception cause, -1 for none
    std::string strError;    // what() of the exception, empty for none
    int iErrorCode = 0;
    int iBytes = 0;
};

// A display-side or peer-side pair as the tests need it: client ids of the
// peer map to id + 1, the text records travel unconverted (they have no
// enumerated field), and on request undefined floats leave as NaN like the
// pairs to the display programs.
class CProbePair : public Qor_Engine::CtrlSocketPairBase
{
public:
    CProbePair(Qor_Engine::EThreadXID xid, const char* pszTx, const char* pszRx, bool bNanPeer = false)
        : CtrlSocketPairBase(xid, pszTx, pszRx), m_bNanPeer(bNanPeer)
    {
    }
    ~CProbePair() override { terminate(); }

    // Creates and starts the receiving thread.
    void run()
    {
        ASSERT_EQ(createThread(), 0);
        start();
    }

    std::vector<SReception> receptions()
    {
        std::lock_guard lock(m_Lock);
        return m_aReceptions;
    }
    std::optional<SReception> waitForReception(std::size_t index)
    {
        if (!pollUntil([&] { return receptions().size() > index; }, std::chrono::seconds(10)))
            return std::nullopt;
        return receptions()[index];
    }

protected:
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId + 1; }

    void convertPayloadParamToId(Qor_Engine::CParams::Enum eId, const Qor_Engine::CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override
    {
        if (!isText(eId))
            CtrlSocketPairBase::convertPayloadParamToId(eId, pType, pData, u32Size);
    }
    void convertPayloadIdToParam(Qor_Engine::CParams::Enum eId, const Qor_Engine::CDataTypeBase* pType, void* pData,
                                 unsigned u32Size) override
    {
        if (!isText(eId))
            CtrlSocketPairBase::convertPayloadIdToParam(eId, pType, pData, u32Size);
    }
    void convertPayloadFloatUndefToNan(const Qor_Engine::CDataTypeBase* pType, void* pData, unsigned u32Size) override
    {
        if (m_bNanPeer)
            pType->convertFloatUndefToNan(pData, u32Size);
    }

    void handleReception() override
    {
        SReception r;
        Qor_Engine::CStdMsg msg;
        try
        {
            receiveBase(msg);
            msg.storeWords(r.au32Words);
            if (msg.hasPayload())
            {
                const auto* p = static_cast<const uint8_t*>(msg.hheapobj().datagramptr());
                r.datagram.assign(p, p + static_cast<std::size_t>(m_iRxLength));
            }
            msg.freePayload();
        }
        catch (const Qor_Engine::udpsocket_exception& ex)
        {
            r.iCause = ex.cause();
            r.strError = ex.what();
            r.iErrorCode = ex.errorcode();
            r.iBytes = ex.bytes();
        }
        catch (const std::exception& ex)
        {
            r.strError = ex.what();
        }
        std::lock_guard lock(m_Lock);
        m_aReceptions.push_back(r);
    }

private:
    static bool isText(Qor_Engine::CParams::Enum eId)
    {
        return eId == Qor_Engine::CParams::FW_VERSION || eId == Qor_Engine::CParams::DOTNETSVR_NXR_STATUS_STRING;
    }

    bool m_bNanPeer;
    std::mutex m_Lock;
    std::vector<SReception> m_aReceptions;
};

// A bare datagram socket bound at a real path, standing for the peer program.
class CRawPeer
{
public:
    // strBindPath empty: an unbound socket that only sends.
    explicit CRawPeer(const std::string& strBindPath = "")
    {
        m_iSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (strBindPath.empty())
            return;
        const sockaddr_un addr = address(strBindPath);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(strBindPath).parent_path(), ec);
        ::unlink(strBindPath.c_str());
        m_bBound = ::bind(m_iSocket, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
        m_strPath = strBindPath;
    }
    ~CRawPeer()
    {
        ::close(m_iSocket);
        if (m_bBound)
            ::unlink(m_strPath.c_str());
    }
    CRawPeer(const CRawPeer&) = delete;
    CRawPeer& operator=(const CRawPeer&) = delete;

    bool isBound() const { return m_bBound; }

    bool sendTo(const std::string& strPath, const Bytes& data)
    {
        const sockaddr_un addr = address(strPath);
        return ::sendto(m_iSocket, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&addr),
                        sizeof(addr)) == static_cast<ssize_t>(data.size());
    }

    // The next datagram, or nothing within the time.
    std::optional<Bytes> receive(std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        pollfd pfd = {m_iSocket, POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(timeout.count())) != 1)
            return std::nullopt;
        Bytes data(8192);
        const ssize_t n = ::recv(m_iSocket, data.data(), data.size(), 0);
        if (n < 0)
            return std::nullopt;
        data.resize(static_cast<std::size_t>(n));
        return data;
    }

private:
    static sockaddr_un address(const std::string& strPath)
    {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, strPath.c_str(), sizeof(addr.sun_path) - 1);
        return addr;
    }

    int m_iSocket = -1;
    bool m_bBound = false;
    std::string m_strPath;
};
}  // namespace zeltest
