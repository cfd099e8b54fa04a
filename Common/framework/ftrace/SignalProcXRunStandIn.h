#pragma once
// STAND-IN for the signal-processing thread's two uses of the overrun
// recorder; they move into that thread when it is built, and this file goes.
//
// Both act only while the switch file "LogAlsaXRuns.txt" is on. The thread's
// start is then where the program opts in to kernel tracing, so a program
// without the switch never mounts debugfs nor touches the tracer.

#include "FileSwitch/FileSwitchManager.h"
#include "ftrace/XRunFTraceManager.h"

#include <cstdint>

namespace Qor_Engine
{
class CSignalProcXRunStandIn
{
public:
    CSignalProcXRunStandIn(const CFileSwitchManager& switches, CXRunFTraceManager& recorder)
        : m_Switches(switches), m_Recorder(recorder)
    {
    }

    // At the thread's start: opts in and enables the recorder. Whether the
    // switch was on.
    bool onThreadStart();
    // On each capture overrun: the marker "capture xrun #<count>" and a
    // snapshot on the card. Whether the switch was on.
    bool onCaptureOverrun(int32_t i32Count);

private:
    bool isOn() const { return m_Switches.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS); }

    const CFileSwitchManager& m_Switches;
    CXRunFTraceManager& m_Recorder;  // also writes the overrun's marker
};
}  // namespace Qor_Engine
