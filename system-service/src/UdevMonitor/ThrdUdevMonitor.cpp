#include "UdevMonitor/ThrdUdevMonitor.h"

#include "ThreadIdsSystemService.h"

namespace Qor_Engine
{
CThrdUdevMonitor::CThrdUdevMonitor(IDeviceEventSource& source, const SStorageSeams& seams)
    : CThreadBase(UDEVMON, PRIORITY, POLICY_RR), m_rSource(source), m_Seams(seams)
{
}

CThrdUdevMonitor::~CThrdUdevMonitor()
{
    cancel(true);
}

int CThrdUdevMonitor::cancel(bool bWait)
{
    // A thread that ended by itself (no device source) is only joined.
    if (!m_bRunning.load() && isStarted())
        return join();
    return CThreadBase::cancel(bWait);
}

void CThrdUdevMonitor::_run()
{
    m_bRunning = true;
    CUdev udev(m_rSource, m_Seams);
    if (!udev.init())
    {
        m_bRunning = false;
        return;
    }
    udev.scanDevices();
    while (m_bRunning.load())
        udev.monitorDevices();
}
}  // namespace Qor_Engine
