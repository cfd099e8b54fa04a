// A stop signal can land while main is still starting the threads: main then
// terminates a thread a moment after it opened its start gate, before the
// thread has begun its body. Each thread that has no queue (it is cancelled,
// not told) must end all the same, and at once.

#include "BatteryStatus/ThrdBattStatus.h"
#include "UdevMonitor/DeviceEventSource.h"
#include "UdevMonitor/SimulatedStorage.h"
#include "UdevMonitor/ThrdUdevMonitor.h"
#include "tests/SystemServiceTestProgram.h"
#include "tests/TestRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace stop_while_starting_test
{
namespace
{
using namespace Qor_Engine;
using namespace std::chrono_literals;

// No devices and no events; the wait is a cancellation point, as the
// kernel's is.
class CQuietDevices final : public IDeviceEventSource
{
public:
    bool open() override { return true; }
    std::vector<SDeviceEvent> enumerate() override { return {}; }
    std::optional<SDeviceEvent> next(std::chrono::milliseconds timeout) override
    {
        std::this_thread::sleep_for(timeout);
        return std::nullopt;
    }
};

struct SUdevMonitor
{
    CQuietDevices devices;
    CSimulatedStorage storage;
    CThrdUdevMonitor thread{devices, SStorageSeams{storage, storage}};
};

struct SBatteryStatus
{
    CThrdBattStatus thread;  // no driver files: it retries until stopped
};

// Created, started and terminated at once, as main does when the stop came
// during the start-up, then destroyed. The objects live on the heap of the
// worker, so that one that never ends leaves the test nothing dangling.
template <typename TObjects>
void startAndStopAtOnce()
{
    auto pObjects = std::make_unique<TObjects>();
    CThreadBase& thread = pObjects->thread;
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    EXPECT_EQ(thread.terminate(), 0);
    EXPECT_FALSE(thread.isRunning());
}

// False when fn did not end within the time; its thread is then left stuck.
bool endsWithin(std::function<void()> fn, std::chrono::seconds limit)
{
    auto pDone = std::make_shared<std::promise<void>>();
    std::future<void> done = pDone->get_future();
    std::thread([fn = std::move(fn), pDone] {
        fn();
        pDone->set_value();
    }).detach();
    return done.wait_for(limit) == std::future_status::ready;
}

class CStopWhileStartingTest : public ::testing::Test
{
protected:
    zeltest::CTestRoot m_Root;
    zeltest::CRecordingReceiver m_Core{OSCORE};
    zeltest::CTestObjectsScope m_Scope{zeltest::SSystemServiceTestObjects{.pCore = &m_Core}};
};

TEST_F(CStopWhileStartingTest, ThreadsWithoutAQueueEndWhenStoppedRightAfterTheirStart)
{
    struct SCase
    {
        const char* pszThread;
        void (*pfnRun)();
    };
    const SCase aCases[] = {
        {"UDEVMON", &startAndStopAtOnce<SUdevMonitor>},
        {"BATTSTAT", &startAndStopAtOnce<SBatteryStatus>},
    };
    // The window is a few microseconds wide; each round lands in it unless
    // the new thread happens to run before the stop.
    constexpr int ROUNDS = 20;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszThread);
        for (int i = 0; i < ROUNDS; ++i)
            ASSERT_TRUE(endsWithin(c.pfnRun, 5s)) << "round " << i << ": terminate() or the destructor never returned";
    }
}
}  // namespace
}  // namespace stop_while_starting_test
