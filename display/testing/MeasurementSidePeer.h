#pragma once
// The measurement program as a Frontis process sees it, for tests that run
// Frontis itself: a raw peer on the measurement program's path that takes
// everything Frontis sends, so that the display's requests never fill its
// socket, and sends what the test tells it to.

#include "RawPeer.h"
#include "RuntimeEnv.h"
#include "threads/sockets/SocketPaths.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace displaytest
{
class CMeasurementSide
{
public:
    CMeasurementSide() : m_Peer(Qor_Engine::RuntimeEnv::pathForCreate(Qor_Engine::SocketPath::FromLocalUiToMFCore))
    {
        m_Reader = std::thread([this] {
            while (!m_bStop)
                m_Peer.receive(std::chrono::milliseconds(20));
        });
    }
    ~CMeasurementSide()
    {
        m_bStop = true;
        m_Reader.join();
    }
    CMeasurementSide(const CMeasurementSide&) = delete;
    CMeasurementSide& operator=(const CMeasurementSide&) = delete;

    // One message of the parameter with the payload (client 0, not forced).
    bool send(uint32_t u32Id, const std::vector<uint8_t>& payload)
    {
        std::vector<uint8_t> bytes;
        for (uint32_t u32 : {0u, 0u, u32Id})
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(u32 >> (8 * i)));
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return m_Peer.sendTo(Qor_Engine::RuntimeEnv::path(Qor_Engine::SocketPath::FromMFCoreToLocalUi), bytes);
    }
    bool sendValue(uint32_t u32Id, uint32_t u32Value)
    {
        return send(u32Id, {static_cast<uint8_t>(u32Value), static_cast<uint8_t>(u32Value >> 8),
                            static_cast<uint8_t>(u32Value >> 16), static_cast<uint8_t>(u32Value >> 24)});
    }

private:
    zeltest::CRawPeer m_Peer;
    std::atomic<bool> m_bStop{false};
    std::thread m_Reader;
};
}  // namespace displaytest
