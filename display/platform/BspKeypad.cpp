#include "BoardSupport.h"
#include "BspForm.h"

#include "RuntimeEnv.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <linux/input.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace
{
// Written by the keypad thread, read once per pass by the GUI thread.
std::atomic<uint32_t> g_ShutDown{0};
std::atomic<uint8_t> g_KeyChar_1{0};
std::atomic<uint8_t> g_KeyChar_2{0};
std::atomic<uint8_t> g_processedKeyChar{0};
// A key reported and released before the GUI's pass looked would never
// reach the GUI: a pass that draws can take longer than a quick press
// lasts. Each report is counted, the GUI notes the count it has read, and
// a release of a key it has not read is left to that read.
std::atomic<uint32_t> g_uReports{0};
std::atomic<uint32_t> g_uReportsRead{0};
std::atomic<bool> g_bReleaseDeferred{false};
volatile SlaveInfo* g_pKeypadInfo = nullptr;
bool g_KeypadStarted = false;
// Raised by EwBspKeyPadDone: the reader sleeps in poll() until a key or
// this comes.
const int g_iStopFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

constexpr auto kChordWindow = std::chrono::milliseconds(50);
// How long the start waits for the reader to have its device: past that
// the GUI starts all the same, and keys come once the device is there.
constexpr auto kDeviceWait = std::chrono::seconds(1);

// The reader's answer to the start: whether it has tried its device yet.
// Never destroyed: the detached reader may still signal it while the program
// ends and runs the destructors of its globals.
std::mutex& g_DeviceMutex = *new std::mutex;
std::condition_variable& g_DeviceTried = *new std::condition_variable;
bool g_bDeviceTried = false;

void deviceTried()
{
    {
        const std::lock_guard<std::mutex> lock(g_DeviceMutex);
        g_bDeviceTried = true;
    }
    g_DeviceTried.notify_all();
}

void report(uint8_t u8Key)
{
    g_bReleaseDeferred = false;
    g_processedKeyChar = u8Key;
    g_uReports.fetch_add(1);
    EwBspWakeGui();
}

void release()
{
    if (g_processedKeyChar.load() != 0 && g_uReportsRead.load() != g_uReports.load() &&
        BspForm_GuiTakesInput(g_pKeypadInfo))
        g_bReleaseDeferred = true;
    else
        g_processedKeyChar = 0;
    EwBspWakeGui();
}

// Nothing left to read: sleeps until the device has an event or the reader
// is stopped, so an idle keypad costs no wake-up, and a key is read as soon
// as it comes.
void waitForKeys(int iFd)
{
    pollfd aFds[2] = {{iFd, POLLIN, 0}, {g_iStopFd, POLLIN, 0}};
    if (::poll(aFds, 2, -1) > 0 && (aFds[0].revents & POLLIN) == 0 && (aFds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
    {
        // A device that went away answers every poll at once; the reader
        // looks again at the rate it read before rather than spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

uint8_t chordOf(uint8_t u8First, uint8_t u8Second)
{
    auto is = [&](uint8_t a, uint8_t b) { return (u8First == a && u8Second == b) || (u8First == b && u8Second == a); };
    if (is(150, 152))
        return 86;
    if (is(6, 7))
        return 85;
    return 0;
}

void KeyPadEventThread()
{
    const int iFd = ::open(Qor_Engine::RuntimeEnv::path("/dev/input/event0").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFd < 0)
    {
        std::printf("Error: failed to open KeyPad input device.\n");
        std::fflush(stdout);
        deviceTried();
        return;
    }
    deviceTried();
    bool bPending = false;
    while (g_ShutDown == 0)
    {
        input_event event{};
        const ssize_t n = ::read(iFd, &event, sizeof(event));
        if (n == static_cast<ssize_t>(sizeof(event)) && event.type == EV_KEY && event.value == 1)
        {
            const auto u8Code = static_cast<uint8_t>(event.code);
            if (!bPending)
            {
                g_KeyChar_1 = u8Code;
                bPending = true;
                std::this_thread::sleep_for(kChordWindow);
            }
            else
            {
                g_KeyChar_2 = u8Code;
                const uint8_t u8Chord = chordOf(g_KeyChar_1, u8Code);
                if (u8Chord != 0)
                    report(u8Chord);
                bPending = false;
            }
        }
        else if (n == static_cast<ssize_t>(sizeof(event)) && event.type == EV_KEY && event.value == 0)
        {
            release();
            g_KeyChar_1 = 0;
            g_KeyChar_2 = 0;
            bPending = false;
        }
        else if (n != static_cast<ssize_t>(sizeof(event)))
        {
            if (bPending)
            {
                report(g_KeyChar_1.load());
                bPending = false;
            }
            else if (n >= 0)
            {
                std::printf("ERROR: bytes read from input events: %d \n", static_cast<int>(n));
                std::fflush(stdout);
            }
            waitForKeys(iFd);
        }
        // What comes while the other program has the input stays unread
        // until the input is back.
        BspForm_WaitWhileReaderIdles(g_pKeypadInfo, g_ShutDown);
    }
    ::close(iFd);
}
}  // namespace

void EwBspKeyPadInit()
{
    g_ShutDown = 0;
    uint64_t u64Stops = 0;   // a stop left from an earlier run
    [[maybe_unused]] const ssize_t nStops = ::read(g_iStopFd, &u64Stops, sizeof(u64Stops));
    g_processedKeyChar = 0;
    g_bReleaseDeferred = false;
    if (!g_pKeypadInfo)
        g_pKeypadInfo = ShadowFrameBuffer_MapControlBlock();
    if (!g_pKeypadInfo)
    {
        std::printf("Error: failed to open Shadow Frame Buffer device.\n");
        return;
    }
    g_pKeypadInfo->GlobalShutdown = 0;
    // Detached: a failed start-up ends the program without teardown.
    if (!g_KeypadStarted)
    {
        {
            const std::lock_guard<std::mutex> lock(g_DeviceMutex);
            g_bDeviceTried = false;
        }
        std::thread(KeyPadEventThread).detach();
    }
    g_KeypadStarted = true;
    // The first key pressed once the GUI runs is read, not lost to a reader
    // that has not yet opened its device.
    std::unique_lock<std::mutex> lock(g_DeviceMutex);
    g_DeviceTried.wait_for(lock, kDeviceWait, [] { return g_bDeviceTried; });
}

void EwBspKeyPadDone()
{
    g_ShutDown = 1;
    const uint64_t u64One = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_iStopFd, &u64One, sizeof(u64One));
    SlaveInfo_WakeActiveWaiters(g_pKeypadInfo);
    g_KeypadStarted = false;
}

uint8_t EwBspGetKey()
{
    // The count before the key: a key reported in between is read again in
    // the next pass rather than taken as read.
    const uint32_t uReports = g_uReports.load();
    const uint8_t u8Key = g_processedKeyChar.load();
    if (g_bReleaseDeferred.exchange(false))
    {
        // Read now for the one pass; a key reported meanwhile stays.
        uint8_t u8Expected = u8Key;
        g_processedKeyChar.compare_exchange_strong(u8Expected, 0);
    }
    if (!BspForm_GuiTakesInput(g_pKeypadInfo))
        return 0;
    if (u8Key != 0)
        g_uReportsRead = uReports;
    return u8Key;
}

bool Keypad_SlaveView_IsAlive()
{
    return SlaveInfo_IsAlive(g_pKeypadInfo);
}

void SetGlobalShutdown()
{
    if (g_pKeypadInfo)
        g_pKeypadInfo->GlobalShutdown = 1;
}

int32_t GetGlobalShutdownVal()
{
    return g_pKeypadInfo ? static_cast<int32_t>(g_pKeypadInfo->GlobalShutdown) : 0;
}
