#pragma once
// The block-device monitor thread (UDEVMON): the only thread that mounts
// under "/media". It scans at start and then follows the device events,
// reporting each change to the core thread. It has no queue.

#include "UdevMonitor/Udev.h"
#include "threads/ThreadBase.h"

#include <atomic>

namespace Qor_Engine
{
class CThrdUdevMonitor final : public CThreadBase
{
public:
    static constexpr int32_t PRIORITY = 3;

    // The device source and the seams are the program's choice (main.cpp).
    CThrdUdevMonitor(IDeviceEventSource& source, const SStorageSeams& seams);
    ~CThrdUdevMonitor() override;

    // Cancels the thread only while it runs its loop.
    int cancel(bool bWait) override;
    int terminate() override { return cancel(true); }

protected:
    void _run() override;

private:
    IDeviceEventSource& m_rSource;
    SStorageSeams m_Seams;
    std::atomic<bool> m_bRunning{false};
};
}  // namespace Qor_Engine
