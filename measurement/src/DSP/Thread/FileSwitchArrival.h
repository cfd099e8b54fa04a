#pragma once
// The hand-over of the file switches from the system service, which the
// signal-processing thread waits for at its start before it reads any
// switch. The core's FILE_SWITCH handler implements it; the program hands it
// to the thread where it is wired together.

#include <cstdint>

namespace Qor_Engine
{
class CFileSwitchArrival
{
public:
    virtual ~CFileSwitchArrival() = default;
    // Whether switches (other than none) have arrived. Any thread.
    virtual bool switchesReceived() const = 0;
    // The flag at once when set; else waits a short while for it.
    virtual bool waitForFileSwitches() = 0;
    // The switches last received, 0 before any. Any thread: the signal
    // processing reads them here, not from the core's parameter memory,
    // which the core writes meanwhile.
    virtual uint32_t receivedSwitches() const = 0;
};
}  // namespace Qor_Engine
