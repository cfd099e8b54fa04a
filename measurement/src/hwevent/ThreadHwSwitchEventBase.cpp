/*
 * Finds an input device in the kernel's list, opens its event file and turns each successful read
 * into a call of the subclass's onHardwareEvent. The search and the opening run in createThread,
 * on the caller's thread; the descriptor and the open flag they leave behind decide whether _run
 * enters the read loop or just logs and ends. Once in the loop the thread leaves it only by
 * cancellation, which is enabled just around the blocking read and the pauses.
 */
#include "hwevent/ThreadHwSwitchEventBase.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <pthread.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
// Cancellation reaches the thread only inside this scope, where it waits and
// holds nothing that another thread could need (a log lock, a heap buffer).
class CCancellableWait
{
public:
    // The previous state is kept and put back by the destructor, so the scope restores whatever
    // the caller had set instead of assuming it was disabled.
    CCancellableWait() { pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &m_iOld); }
    ~CCancellableWait() { pthread_setcancelstate(m_iOld, nullptr); }
    CCancellableWait(const CCancellableWait&) = delete;
    CCancellableWait& operator=(const CCancellableWait&) = delete;

private:
    int m_iOld = PTHREAD_CANCEL_DISABLE;
};

// A failing device is read again after this pause, not in a tight loop.
constexpr std::chrono::milliseconds kFailedReadPause{100};
}  // namespace

void CThreadHwSwitchEventBase::sleepCancellable(std::chrono::milliseconds duration)
{
    // The nanosecond part has to stay below one second, hence the split: 1500 ms becomes 1 s and
    // 500000000 ns.
    timespec ts{static_cast<time_t>(duration.count() / 1000), static_cast<long>(duration.count() % 1000) * 1000000L};
    CCancellableWait wait;
    // When a signal interrupts the sleep, nanosleep writes the remaining time back into ts, so the
    // loop sleeps only the rest and not the whole duration again.
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR)
    {
    }
}

CThreadHwSwitchEventBase::CThreadHwSwitchEventBase(const char* pszDeviceNamePart, EThreadXID eId,
                                                   int32_t i32Priority)
    : CThreadBase(eId, i32Priority, POLICY_RR), m_pszDeviceNamePart(pszDeviceNamePart)
{
}

CThreadHwSwitchEventBase::~CThreadHwSwitchEventBase()
{
    if (m_iEventFd >= 0)
        ::close(m_iEventFd);
}

int CThreadHwSwitchEventBase::createThread()
{
    const int iResult = CThreadBase::createThread();
    // The outcome of the wait is not part of the return value: without the device the thread is
    // still created, and _run then finds the event file not open.
    waitUntilHwEventIsAvailable();
    return iResult;
}

bool CThreadHwSwitchEventBase::findEventInText(const std::string& strDevices, const char* pszNamePart,
                                               std::string& strHandlers)
{
    std::istringstream in(strDevices);
    std::string strLine;
    bool bNameFound = false;
    while (std::getline(in, strLine))
    {
        if (!bNameFound)
        {
            // Handler lines before the matching name belong to other devices, so they are passed
            // over until the name has been seen.
            bNameFound = strLine.starts_with("N:") && strLine.find(pszNamePart) != std::string::npos;
            continue;
        }
        if (!strLine.starts_with("H:"))
            continue;
        const std::size_t uEq = strLine.find('=');
        std::string strText = uEq == std::string::npos ? std::string() : strLine.substr(uEq + 1);
        // The text becomes the end of a file path, so trailing blanks must go: "H: Handlers=event2
        // " yields "event2", which setupEvent opens as "/dev/input/event2".
        while (!strText.empty() && (strText.back() == ' ' || strText.back() == '\t' || strText.back() == '\r'))
            strText.pop_back();
        strHandlers = strText;
        return true;
    }
    return false;
}

bool CThreadHwSwitchEventBase::findEventByName(std::string& strHandlers, const char* pszNamePart)
{
    const int fd = ::open(RuntimeEnv::path(m_pszInputDevicesFile).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char acBuffer[DEVICES_READ_SIZE];
    const ssize_t iRead = ::read(fd, acBuffer, sizeof(acBuffer) - 1);
    ::close(fd);
    if (iRead <= 0)
        return false;
    return findEventInText(std::string(acBuffer, static_cast<std::size_t>(iRead)), pszNamePart, strHandlers);
}

CEventSwitch::Enum CThreadHwSwitchEventBase::handleSwitchEvent(const uint8_t* pu8Buffer, ssize_t length)
{
    // A read of 16 bytes, a single record, reports not plugged whatever its value; 32 bytes whose
    // first record has the value 1 report plugged.
    if (length <= static_cast<ssize_t>(sizeof(SInputEventRecord)))
        return CEventSwitch::NOT_PLUGGED;
    SInputEventRecord record;
    // Copied out because the byte buffer guarantees no alignment for the record's 32-bit members.
    std::memcpy(&record, pu8Buffer, sizeof(record));
    return record.i32Value != 0 ? CEventSwitch::PLUGGED : CEventSwitch::NOT_PLUGGED;
}

bool CThreadHwSwitchEventBase::setupEvent(const std::string& strHandlers)
{
    m_strEventPath = std::string(m_pszInputDevicePath) + strHandlers;
    // A repeated setup replaces the descriptor, and closing the old one first keeps it from
    // leaking.
    if (m_iEventFd >= 0)
        ::close(m_iEventFd);
    m_iEventFd = ::open(RuntimeEnv::path(m_strEventPath).c_str(), O_RDONLY | O_CLOEXEC);
    m_bEventFileOpen = m_iEventFd > 0;
    return m_bEventFileOpen;
}

bool CThreadHwSwitchEventBase::waitUntilHwEventIsAvailable()
{
    // Without the kernel's device list there is no input subsystem to wait
    // for (a desktop run whose root simulates no input devices): waiting
    // would only hold up the program's start.
    const std::string strDevices = RuntimeEnv::path(m_pszInputDevicesFile);
    if (::access(strDevices.c_str(), R_OK) != 0)
    {
        // Saved at once, since later calls may overwrite errno before the message is built.
        const int iErr = errno;
        ZEL_LOG(WARNING, "CThreadHwSwitchEventBase: no input devices for %s: %s: %s", m_pszDeviceNamePart,
                m_pszInputDevicesFile, std::strerror(iErr));
        return false;
    }
    for (unsigned uAttempt = 1; uAttempt <= DEVICE_WAIT_ATTEMPTS; ++uAttempt)
    {
        std::string strHandlers;
        if (findEventByName(strHandlers, m_pszDeviceNamePart))
        {
            ZEL_LOG(DEBUG, "CThreadHwSwitchEventBase: event found for %s after %u attempt(s)", m_pszDeviceNamePart,
                    uAttempt);
            return setupEvent(strHandlers);
        }
        // No pause follows the last look, so 16 attempts sleep 15 times and hold the caller for
        // about 7.5 s at most.
        if (uAttempt < DEVICE_WAIT_ATTEMPTS)
            std::this_thread::sleep_for(DEVICE_WAIT_INTERVAL);
    }
    ZEL_LOG(ERROR, "Failure: Polling for HW event for device %s has timed out", m_pszDeviceNamePart);
    return false;
}

void CThreadHwSwitchEventBase::_run()
{
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
    if (m_bEventFileOpen)
        runEventLoop();
    // Reached only when the event file was not open, because runEventLoop does not return.
    ZEL_LOG(WARNING, "%s: Could not open xlr event interface files: Is driver running?", threadName());
}

void CThreadHwSwitchEventBase::runEventLoop()
{
    // Remembers that the previous read failed: the first failure of a series is logged at ERROR,
    // the following ones at DEBUG, and a good read arms ERROR again.
    bool bReadFailing = false;
    for (;;)
    {
        ssize_t iRead = -1;
        ::lseek(m_iEventFd, 0, SEEK_SET);  // a device or pipe has no position; harmless
        {
            // The inner block ends this scope right after the read, so cancellation is off again
            // before the logging and onHardwareEvent below.
            CCancellableWait wait;
            iRead = ::read(m_iEventFd, m_au8ReadBuffer, sizeof(m_au8ReadBuffer));
        }
        // End of file, a result of 0, is treated like an error, since it brings no record to
        // evaluate.
        if (iRead < 1)
        {
            // Once at ERROR; a device that keeps failing would otherwise fill
            // the journal and spin a processor.
            ZEL_LOG(bReadFailing ? DEBUG : ERROR, "Failed to read event file: %d", static_cast<int>(iRead));
            bReadFailing = true;
            sleepCancellable(kFailedReadPause);
            continue;
        }
        bReadFailing = false;
        try
        {
            onHardwareEvent(handleSwitchEvent(m_au8ReadBuffer, iRead));
        }
        catch (const std::exception& ex)
        {
            // An exception from the handler costs only this one event; the loop goes on to the
            // next read.
            ZEL_LOG(ERROR, "CThreadHwSwitchEventBase: Unhandled exception: %s", ex.what());
        }
    }
}
}  // namespace Qor_Engine
