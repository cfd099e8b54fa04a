#pragma once
// A sensor data thread of the test's own on a simulated microphone bus: its
// queue and timer thread under the test's IPC prefix, the core and recording
// queues of the program under the process's, where the test reads what the
// thread reports.

#include "Core/tests/CoreTestSupport.h"
#include "RuntimeEnv.h"
#include "pevent/PeriodicEvent.h"
#include "sensor/SensorHistoryLog.h"
#include "sensor/ThreadSensorData.h"
#include "sensor/tests/SensorFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zeltest
{
using namespace std::chrono_literals;

// The sensor data thread with a bus that can be told to return different
// data on every second read of a range, or a changed byte on every read.
class CTestSensorThread final : public Qor_Engine::ThreadSensorData
{
public:
    using ThreadSensorData::ThreadSensorData;

    std::atomic<bool> m_bDifferingReads{false};
    std::atomic<bool> m_bCorruptReads{false};

protected:
    ssize_t readRange(int fd, off_t offset, uint8_t* pu8Buffer, std::size_t size) override
    {
        const ssize_t iRead = ThreadSensorData::readRange(fd, offset, pu8Buffer, size);
        if (iRead > 0 && (m_bCorruptReads || (m_bDifferingReads && (++m_uReads % 2) == 0)))
            pu8Buffer[iRead - 1] ^= 0x40;
        return iRead;
    }

private:
    std::size_t m_uReads = 0;
};

class CHistoryCapture final : public Qor_Engine::CSensorHistoryLogItf
{
public:
    void logCalibration(const Qor_Engine::CSensorCalibHistoryData::SData& entry) override
    {
        std::lock_guard lock(m_Lock);
        m_aCal.push_back(entry);
    }
    void logCic(const Qor_Engine::CSensorCicHistoryData::SData& entry) override
    {
        std::lock_guard lock(m_Lock);
        m_aCic.push_back(entry);
    }
    std::size_t calibrations() const
    {
        std::lock_guard lock(m_Lock);
        return m_aCal.size();
    }
    std::size_t cics() const
    {
        std::lock_guard lock(m_Lock);
        return m_aCic.size();
    }

private:
    mutable std::mutex m_Lock;
    std::vector<Qor_Engine::CSensorCalibHistoryData::SData> m_aCal;
    std::vector<Qor_Engine::CSensorCicHistoryData::SData> m_aCic;
};

class CSensorDataThreadTest : public CCoreTest
{
protected:
    CSensorDataThreadTest()
    {
        watchQueue(m_Core);
        watchQueue(m_Recording);
        // The drivers: the test's runner notes what the thread asks for.
        RuntimeEnv::setCommandRunner([this](const std::vector<std::string>& args, RuntimeEnv::ECommandPrivilege) {
            std::lock_guard lock(m_CommandLock);
            m_aCommands.push_back(args);
            return RuntimeEnv::SCommandResult{true, 0, 0};
        });
    }
    ~CSensorDataThreadTest() override { RuntimeEnv::setCommandRunner(nullptr); }

    void TearDown() override
    {
        stopThread();
        CCoreTest::TearDown();
    }

    // Builds the thread and its timer thread under the test's prefix and
    // starts the thread; returns the first SENSOR_DATA.
    std::optional<SSent> startThread()
    {
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pTimers = std::make_unique<Qor_Engine::CPeriodicEvent>(
            Qor_Engine::PEVENT, Qor_Engine::MFCORE,
            [this](Qor_Engine::EThreadXID eId) -> Qor_Engine::CThreadCommBase* {
                return eId == Qor_Engine::SENSORDATA ? m_pThread.get() : nullptr;
            });
        m_pThread = std::make_unique<CTestSensorThread>(
            Qor_Engine::ThreadSensorData::SLinks{m_pTimers.get(), &m_History, nullptr});
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        m_pThread->createThread();
        m_pThread->start();
        return awaitCore(Qor_Engine::CParams::SENSOR_DATA, 10s);
    }

    void stopThread()
    {
        if (m_pThread && m_pThread->isCreated())
            m_pThread->terminate();
        m_pThread.reset();
        m_pTimers.reset();
    }

    void send(Qor_Engine::CParams::Enum eId, uint64_t u64Value)
    {
        Qor_Engine::CStdMsg msg(eId, Qor_Engine::MFCORE, u64Value);
        m_pThread->send(msg);
    }
    void sendUInt(Qor_Engine::CParams::Enum eId, uint32_t u32Value)
    {
        Qor_Engine::CStdMsg msg(eId, Qor_Engine::MFCORE, u32Value);
        m_pThread->send(msg);
    }
    template <class TRecord>
    void sendRecord(Qor_Engine::CParams::Enum eId, const TRecord& record)
    {
        Qor_Engine::hheapobj_t h = Qor_Engine::hheapobj_t::alloc(sizeof(TRecord));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TRecord));
        Qor_Engine::CStdMsg msg(eId, Qor_Engine::MFCORE, h);
        m_pThread->send(msg);
    }

    // The next message of the id that the thread sent to the core; what came
    // before it is kept for notSent().
    std::optional<SSent> awaitCore(uint32_t u32Id, std::chrono::milliseconds timeout = 10s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            for (SSent& s : m_Core.takeAll())
                m_aPending.push_back(std::move(s));
            for (auto it = m_aPending.begin(); it != m_aPending.end(); ++it)
            {
                if (it->u32Id == u32Id)
                {
                    SSent found = std::move(*it);
                    m_aPending.erase(it);
                    return found;
                }
            }
            if (std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            std::this_thread::sleep_for(2ms);
        }
    }
    // Waits until the thread has handled everything sent so far: a page
    // request is answered after all of it.
    void settle()
    {
        send(Qor_Engine::CParams::SENSOR_VMD_PAGE_REQUEST, uint64_t{99} << 32);
        ASSERT_TRUE(awaitCore(Qor_Engine::CParams::SENSOR_VMD_PAGE_RESPONSE).has_value());
    }
    // Whether a message of the id is among those that came before.
    bool received(uint32_t u32Id)
    {
        for (SSent& s : m_Core.takeAll())
            m_aPending.push_back(std::move(s));
        return std::any_of(m_aPending.begin(), m_aPending.end(), [&](const SSent& s) { return s.u32Id == u32Id; });
    }
    // (request, code) of a REMOTE_SET_RESPONSE or SENSOR_CAL_SWITCH_SET_RESPONSE.
    static std::pair<uint32_t, uint32_t> response(const SSent& s) { return {s.low(), s.high()}; }

    static Qor_Engine::CSensorData::SData sensorData(const SSent& s)
    {
        Qor_Engine::CSensorData::SData d{};
        std::memcpy(&d, s.au8Payload.data(), std::min(sizeof(d), s.au8Payload.size()));
        return d;
    }

    // One 100 ms tick of the timer thread, at the moment of the call.
    void tickTimers(unsigned uTicks)
    {
        for (unsigned i = 0; i < uTicks; ++i)
            m_pTimers->tick();
    }

    CQueueReader m_Core{(Qor_Engine::ICommQSCore(), "qorQueueMfCore")};
    CQueueReader m_Recording{(Qor_Engine::ICommQSRecording(), "qorQueueRecording")};
    CFakeSensorHardware m_Hardware{m_Root.path()};
    CHistoryCapture m_History;
    std::unique_ptr<Qor_Engine::CPeriodicEvent> m_pTimers;
    std::unique_ptr<CTestSensorThread> m_pThread;
    std::vector<SSent> m_aPending;
    std::mutex m_CommandLock;
    std::vector<std::vector<std::string>> m_aCommands;
};
}  // namespace zeltest
