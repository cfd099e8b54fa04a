/*
 * Runs the overrun recorder only while its switch is on. An overrun's marker is logged before the
 * snapshot, so that the snapshot can contain it.
 */
#include "ftrace/SignalProcXRunStandIn.h"

namespace Qor_Engine
{
bool CSignalProcXRunStandIn::onThreadStart()
{
    if (!isOn())
        return false;
    CFTraceManager::OptIn();
    m_Recorder.Enable();
    return true;
}

bool CSignalProcXRunStandIn::onCaptureOverrun(int32_t i32Count)
{
    if (!isOn())
        return false;
    m_Recorder.Log("capture xrun #%d", static_cast<int>(i32Count));
    m_Recorder.Gotcha(i32Count);
    return true;
}
}  // namespace Qor_Engine
