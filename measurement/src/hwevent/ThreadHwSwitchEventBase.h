#pragma once
// A thread that watches one switch of the kernel's input-event interface (the
// microphone socket, the headphone jack): it finds the device by a part of
// its name in "/proc/bus/input/devices", reads its event records and calls
// onHardwareEvent with the switch state of each read.
//
// The records are the board's: 16 bytes (two 32-bit time words, u16 type,
// u16 code, s32 value), also where a 64-bit kernel would write larger ones.
//
// The thread ends only by cancellation; it lets a cancellation in only while
// it waits (for a record or between failed reads), never while it logs or
// sends.

#include "ThreadIdsMeasurement.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "threads/ThreadBase.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace Qor_Engine
{
// One record as the board's kernel writes it.
struct SInputEventRecord
{
    uint32_t u32Seconds;
    uint32_t u32Microseconds;
    uint16_t u16Type;
    uint16_t u16Code;
    int32_t i32Value;
};
static_assert(sizeof(SInputEventRecord) == 16);

class CThreadHwSwitchEventBase : public CThreadBase
{
public:
    static constexpr const char* m_pszInputDevicesFile = "/proc/bus/input/devices";
    static constexpr const char* m_pszInputDevicePath = "/dev/input/";
    static constexpr std::size_t READ_BUFFER_SIZE = 256;
    static constexpr std::size_t DEVICES_READ_SIZE = 2048;
    static constexpr unsigned DEVICE_WAIT_ATTEMPTS = 16;
    static constexpr std::chrono::milliseconds DEVICE_WAIT_INTERVAL{500};

    // Round-robin at the priority; no deadline, no processor of its own.
    CThreadHwSwitchEventBase(const char* pszDeviceNamePart, EThreadXID eId, int32_t i32Priority);
    ~CThreadHwSwitchEventBase() override;

    // Creates the thread, then waits in the caller's thread until the input
    // device is there (at most 16 looks, 500 ms apart; none when there is no
    // device list at all).
    int createThread() override;

    // The handler text of the device whose "N:" line holds the name part, from
    // the text of "/proc/bus/input/devices"; false when there is none.
    static bool findEventInText(const std::string& strDevices, const char* pszNamePart, std::string& strHandlers);
    // The same from the file.
    static bool findEventByName(std::string& strHandlers, const char* pszNamePart);
    // The switch state of one read: 1 when more than one record came and the
    // first one's value is not 0.
    static CEventSwitch::Enum handleSwitchEvent(const uint8_t* pu8Buffer, ssize_t length);

    bool isEventFileOpen() const { return m_bEventFileOpen; }
    const std::string& eventFilePath() const { return m_strEventPath; }
    const char* deviceNamePart() const { return m_pszDeviceNamePart; }

protected:
    virtual void onHardwareEvent(CEventSwitch::Enum eState) = 0;
    void _run() override;

    bool waitUntilHwEventIsAvailable();
    // A wait that a cancellation may end; the thread holds nothing then.
    static void sleepCancellable(std::chrono::milliseconds duration);
    bool setupEvent(const std::string& strHandlers);
    [[noreturn]] void runEventLoop();

private:
    const char* m_pszDeviceNamePart;
    std::string m_strEventPath;
    int m_iEventFd = -1;
    uint8_t m_au8ReadBuffer[READ_BUFFER_SIZE] = {};
    bool m_bEventFileOpen = false;
};
}  // namespace Qor_Engine
