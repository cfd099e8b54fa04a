#pragma once
// The display's link under a private root, with a raw datagram peer on the
// measurement program's path: what the display sends is read back, what
// the measurement program would send is applied as the main loop does it.
// The test runs the GUI thread's passes itself (KitHarness).

#include "Device/Device.h"
#include "DeviceDriver.h"
#include "PollUntil.h"
#include "RawPeer.h"
#include "TempRoot.h"
#include "WireBytes.h"
#include "kit/testing/KitHarness.h"
#include "threads/sockets/SocketPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <cstdint>
#include <vector>

namespace displaytest
{
using zeltest::Bytes;
using zeltest::le32;

// A datagram as the display sends it (client id 0x00010000).
inline Bytes message(uint32_t u32Id, const Bytes& payload, uint32_t u32Client = 0x10000)
{
    Bytes bytes = le32(u32Client);
    for (const Bytes& part : {le32(0), le32(u32Id), payload})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

inline Bytes request(uint32_t u32Id)
{
    return message(7, le32(u32Id));
}

class DisplayLinkFixture : public ::testing::Test
{
protected:
    // The system display's tests take its link: the peer is then PavoCore.
    explicit DisplayLinkFixture(const SDeviceDriverLink& link = kMeasurementDisplayLink) : m_Link(link) {}

    void SetUp() override
    {
        m_iQueue = DeviceDriver_Initialize(m_Link);
        ASSERT_GE(m_iQueue, 0);
        // The measurement side reads all the time, as the program does: the
        // display's bursts are not cut by the socket's small queue.
        m_Reader = std::thread([this] {
            while (!m_bStop)
                if (auto d = m_MeasurementSide.receive(std::chrono::milliseconds(20)))
                {
                    std::lock_guard<std::mutex> lock(m_Mutex);
                    m_aReceived.push_back(std::move(*d));
                }
        });
    }
    void TearDown() override
    {
        m_bStop = true;
        if (m_Reader.joinable())
            m_Reader.join();
        DeviceDriver_Deinitialize();
    }

    DeviceDeviceClass* device() { return EwGetAutoObject(DeviceDevice); }
    // Opens the device as the answered handshake does, and drops the
    // requests of the objects that exist by then.
    void ready()
    {
        device()->setDeviceReady(true);
        sent(true);
    }
    // Everything sent since the last call, after the pending signals ran;
    // PARAM_REQUEST messages only when asked for.
    std::vector<Bytes> sent(bool bWithRequests = false)
    {
        m_Kit.Settle();
        // Sends are synchronous: what left is in the socket or already read.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        std::vector<Bytes> received;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            received.swap(m_aReceived);
        }
        std::vector<Bytes> all;
        for (Bytes& d : received)
            if (bWithRequests || d.size() < 12 || d[8] != 7)
                all.push_back(std::move(d));
        return all;
    }
    // A message of the measurement program, applied as the main loop does.
    void receive(uint32_t u32Id, const Bytes& payload)
    {
        ASSERT_TRUE(m_MeasurementSide.sendTo(Qor_Engine::RuntimeEnv::path(m_Link.BindPath),
                                             message(u32Id, payload, 0)));
        ASSERT_TRUE(zeltest::pollUntil([&] { return DeviceDriver_ApplyOneMessage(m_iQueue); }, std::chrono::seconds(5)));
        m_Kit.Settle();
    }

    const SDeviceDriverLink& m_Link;
    zeltest::CTempRoot m_Root;
    KitHarness m_Kit;
    zeltest::CRawPeer m_MeasurementSide{Qor_Engine::RuntimeEnv::pathForCreate(m_Link.SendPath)};
    int m_iQueue = -1;

private:
    std::thread m_Reader;
    std::atomic<bool> m_bStop{false};
    std::mutex m_Mutex;
    std::vector<Bytes> m_aReceived;
};
}  // namespace displaytest
