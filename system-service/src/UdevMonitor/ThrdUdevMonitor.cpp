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

void CThrdUdevMonitor::_run()
{
    CUdev udev(m_rSource, m_Seams);
    if (!udev.init())
        return;  // no device source: the thread ends, terminate() only joins it
    udev.scanDevices();
    for (;;)
        udev.monitorDevices();
}
}  // namespace Qor_Engine
