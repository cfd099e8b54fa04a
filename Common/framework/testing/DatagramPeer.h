#pragma once
// A peer program of a socket pair as a test (or a desktop helper) plays it:
// it binds the path the program sends to and sends to the path the program
// binds, speaking the programs' datagrams: a 12-byte header of client id,
// force-to-display flag and wire id (little-endian u32 each), then the
// parameter's payload in wire form.
//
// Wire ids are the programs' external numbers; a peer writes them out and
// never takes them from a program's tables.

#include "RawPeer.h"
#include "RuntimeEnv.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zeltest
{
struct SDatagram
{
    uint32_t u32Client = 0;
    uint32_t u32Force = 0;
    uint32_t u32Wire = 0;
    std::vector<uint8_t> payload;

    uint32_t u32(std::size_t u32Offset = 0) const
    {
        uint32_t u32Value = 0;
        if (payload.size() >= u32Offset + 4)
            std::memcpy(&u32Value, payload.data() + u32Offset, 4);
        return u32Value;
    }
    float f32(std::size_t u32Offset = 0) const
    {
        float f32Value = NAN;
        if (payload.size() >= u32Offset + 4)
            std::memcpy(&f32Value, payload.data() + u32Offset, 4);
        return f32Value;
    }
    // The payload from the offset up to its first zero byte.
    std::string text(std::size_t u32Offset = 0) const
    {
        if (payload.size() <= u32Offset)
            return {};
        const char* psz = reinterpret_cast<const char*>(payload.data() + u32Offset);
        return std::string(psz, strnlen(psz, payload.size() - u32Offset));
    }
};

inline std::vector<uint8_t> encode(uint32_t u32Wire, const std::vector<uint8_t>& payload, uint32_t u32Client = 0)
{
    std::vector<uint8_t> bytes(12 + payload.size());
    const uint32_t au32Header[3] = {u32Client, 0, u32Wire};
    std::memcpy(bytes.data(), au32Header, sizeof(au32Header));
    if (!payload.empty())
        std::memcpy(bytes.data() + 12, payload.data(), payload.size());
    return bytes;
}

inline std::vector<uint8_t> u32Payload(uint32_t u32Value)
{
    std::vector<uint8_t> payload(4);
    std::memcpy(payload.data(), &u32Value, 4);
    return payload;
}

inline std::optional<SDatagram> decode(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 12)
        return std::nullopt;
    SDatagram d;
    std::memcpy(&d.u32Client, bytes.data(), 4);
    std::memcpy(&d.u32Force, bytes.data() + 4, 4);
    std::memcpy(&d.u32Wire, bytes.data() + 8, 4);
    d.payload.assign(bytes.begin() + 12, bytes.end());
    return d;
}

// One side of a socket pair: binds the path the program sends to and sends
// to the path the program binds (both system paths, placed under ZEL_ROOT).
class CPairEnd
{
public:
    CPairEnd(const std::string& strBindPath, const std::string& strPeerPath)
        : m_strBindPath(Qor_Engine::RuntimeEnv::pathForCreate(strBindPath)),
          m_pPeer(std::make_unique<CRawPeer>(m_strBindPath)),
          m_strPeerPath(Qor_Engine::RuntimeEnv::path(strPeerPath))
    {
    }

    bool isBound() const { return m_pPeer->isBound(); }
    // Whether the socket file this end bound is no longer there (a folder
    // made anew, a cleaner): what the program sends then reaches nobody.
    bool bindingGone() const
    {
        struct stat st{};
        return m_pPeer->isBound() && ::stat(m_strBindPath.c_str(), &st) != 0;
    }
    // Binds the path again, as at the start; the old socket goes first, as
    // its end unlinks the path.
    void rebind()
    {
        m_pPeer.reset();
        m_pPeer = std::make_unique<CRawPeer>(m_strBindPath);
    }

    // False while the program has not bound its end yet, or on any error.
    bool send(uint32_t u32Wire, const std::vector<uint8_t>& payload, uint32_t u32Client = 0)
    {
        return m_pPeer->sendTo(m_strPeerPath, encode(u32Wire, payload, u32Client));
    }
    bool sendU32(uint32_t u32Wire, uint32_t u32Value, uint32_t u32Client = 0)
    {
        return send(u32Wire, u32Payload(u32Value), u32Client);
    }
    bool sendRaw(const std::vector<uint8_t>& bytes) { return m_pPeer->sendTo(m_strPeerPath, bytes); }

    std::optional<SDatagram> receive(std::chrono::milliseconds timeout)
    {
        const std::optional<Bytes> bytes = m_pPeer->receive(timeout);
        if (!bytes)
            return std::nullopt;
        return decode(*bytes);
    }

private:
    std::string m_strBindPath;
    std::unique_ptr<CRawPeer> m_pPeer;
    std::string m_strPeerPath;
};
}  // namespace zeltest
