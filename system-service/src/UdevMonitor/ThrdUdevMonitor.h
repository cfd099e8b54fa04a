#pragma once
// The block-device monitor thread (UDEVMON): the only thread that mounts
// under "/media". It scans at start and then follows the device events,
// reporting each change to the core thread. It has no queue.

#include "UdevMonitor/Udev.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class CThrdUdevMonitor final : public CThreadBase
{
public:
    static constexpr int32_t PRIORITY = 3;

    // The device source and the seams are the program's choice (main.cpp).
    CThrdUdevMonitor(IDeviceEventSource& source, const SStorageSeams& seams);
    ~CThrdUdevMonitor() override;

    // Cancels and joins the thread wherever it is: at its start gate, before
    // its loop or in it; one that ended by itself is joined. Deciding by a
    // flag the thread sets once it runs would wait for good when the stop
    // lands before that.
    int terminate() override { return cancel(true); }

protected:
    void _run() override;

private:
    IDeviceEventSource& m_rSource;
    SStorageSeams m_Seams;
};
}  // namespace Qor_Engine
