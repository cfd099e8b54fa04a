/*
 * Follows the battery driver through two files: one holds the current status, the other delivers
 * events. The thread opens both, takes the current status as a starting point, then turns each
 * event record into values that go to the core queue and the log. Failed reads are spaced out more
 * and more until the files are closed and opened afresh, which repeats the starting step. The
 * status file is also read for other threads, so its reads are serialised by m_StatusLock; the
 * event file is read by this thread alone.
 */
#include "BatteryStatus/ThrdBattStatus.h"

#include "Core/ThreadAccessors.h"
#include "Payloads/HealthBattery.h"
#include "RuntimeEnv.h"
#include "ThreadIdsSystemService.h"
#include "ZelLog.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t FLAG_SHUTDOWN = 0x01;
constexpr uint32_t FLAG_ATTACH = 0x10;
// Any one of these three bits is enough to have the status sent.
constexpr uint32_t FLAG_STATUS_EVENTS = 0x20 | 0x40 | 0x80;
// Sets the attach bit and the three status bits but not FLAG_SHUTDOWN, so the starting update
// reports everything and cannot ask for a shutdown.
constexpr uint32_t kAllStatusEvents = 0xF0;

// Copies the bytes because the offset in a char buffer need not be aligned for a 32-bit read. The
// buffer must hold at least four bytes from the offset.
uint32_t wordAt(const char* pBuffer, std::size_t uOffset)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, pBuffer + uOffset, sizeof(u32));
    return u32;
}

// A FIFO, as a test plays the driver with, cannot seek; that is no error.
void rewind(int iFd)
{
    ::lseek(iFd, 0, SEEK_SET);
}
}  // namespace

CThrdBattStatus::CThrdBattStatus() : CThreadBase(BATTSTAT, 3, POLICY_RR) {}

// The thread is cancelled before the files are closed, since its loop reads from them.
CThrdBattStatus::~CThrdBattStatus()
{
    cancel(true);
    closeFiles();
}

// Both files or neither: if one fails, the other is closed again, so a retry does not leak a
// descriptor.
bool CThrdBattStatus::openFiles()
{
    m_iStatusFd = ::open(RuntimeEnv::path(m_pszStatusFileName).c_str(), O_RDONLY | O_CLOEXEC);
    m_iEventFd = ::open(RuntimeEnv::path(m_pszEventFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (m_iStatusFd >= 0 && m_iEventFd >= 0)
        return true;
    closeFiles();
    return false;
}

void CThrdBattStatus::closeFiles()
{
    std::lock_guard lock(m_StatusLock);
    if (m_iStatusFd >= 0)
        ::close(m_iStatusFd);
    if (m_iEventFd >= 0)
        ::close(m_iEventFd);
    // Resetting to -1 lets fetchStatus detect closed files and makes a second call harmless.
    m_iStatusFd = m_iEventFd = -1;
}

// Seek and read share one lock, because the shipping-mode thread reads through the same descriptor
// and could otherwise move the position in between. The caller's buffer must hold BUFFER_SIZE
// bytes. Returns the byte count, 0 at the end of the file or -1 on failure or while the files are
// closed.
int CThrdBattStatus::fetchStatus(char* pBuffer)
{
    std::lock_guard lock(m_StatusLock);
    if (m_iStatusFd < 0)
        return -1;
    rewind(m_iStatusFd);
    return static_cast<int>(::read(m_iStatusFd, pBuffer, BUFFER_SIZE));
}

// Sends m_Values as they stand, so callers must store the new values first. Without memory for the
// payload nothing is sent.
void CThrdBattStatus::sendBatteryStatus()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CBatteryStatus::SData));
    if (h.dataptr() == nullptr)
        return;
    CBatteryStatus::SData data{};
    data.ChargingStatus = m_Values.u32ChargingStatus;
    data.PowerSource = m_Values.u32PowerSource;
    data.StateOfCharge = m_Values.i32StateOfCharge;
    data.StateOfChargeInfo = m_Values.u32StateOfChargeInfo;
    data.TemperatureException = m_Values.u32TemperatureException;
    data.BatteryException = m_Values.u32BatteryException;
    std::memcpy(h.dataptr(), &data, sizeof(data));
    CStdMsg msg(CParams::BATT_STATUS, BATTSTAT, h);
    ICommQSCore()->send(msg);  // a refused message's payload is freed there
}

void CThrdBattStatus::initialUpdate()
{
    if (fetchStatus(m_acEvent) < 1)
    {
        ZEL_LOG(ERROR, "Initial update of byttery status: Failed to read status file!");
        return;
    }
    // This is what the shipping mode waits for. It says that bytes arrived, not that the record
    // was valid; processStatus judges that afterwards.
    m_bFirstStatusRead = true;
    m_Status.translateBatteryStatus(reinterpret_cast<const MspBatteryStatus::xchg_status*>(m_acEvent));
    // Every value counts as new: all are reported and logged once.
    m_Status.fields().u32EventFlags = kAllStatusEvents;
    const SBatteryValues now = computeBatteryValues(m_Status, m_bMspDead);
    // Stored before processStatus runs, so that its comparison finds no difference and the lines
    // are not logged twice, provided m_bMspDead was already false.
    m_Values = now;
    logBatteryChanges(m_Values, CHANGE_ALL);
    processStatus();
}

// Tries up to three times with a pause before the second and third, and stops at the first read
// whose word at byte 24 is nonzero. A short silence of the controller is thus not taken for a
// failure.
bool CThrdBattStatus::isMspAlive()
{
    for (int iAttempt = 0; iAttempt < 3; ++iAttempt)
    {
        if (iAttempt > 0)
            std::this_thread::sleep_for(ALIVE_RETRY);
        if (fetchStatus(m_acAlive) > 0 && wordAt(m_acAlive, 24) != 0)
            return true;
    }
    return false;
}

void CThrdBattStatus::handleEvent(const char* pBuffer, long lBytes)
{
    // Records of any other length are ignored, as the fixed offsets below rely on the full layout.
    if (lBytes != static_cast<long>(RECORD_SIZE))
        return;
    // A nonzero word here marks a record that calls for an alive check. It is not decoded, and
    // m_Status keeps the last status.
    if (wordAt(pBuffer, 48) != 0)
    {
        m_bMspDead = !isMspAlive();
        if (m_bMspDead)
            ZEL_LOG(CRIT, "Battery Management (MSP) seems to be dead!");
        // Only a changed result is sent. A second failed check in a row adds another CRIT line but
        // no further message.
        if (m_bMspDead != m_bPreviousMspDead)
        {
            // Uses the last decoded status again; only the dead flag differs, and it overrides the
            // other battery exceptions.
            const SBatteryValues now = computeBatteryValues(m_Status, m_bMspDead);
            const uint32_t u32Mask = batteryChangeMask(m_Values, now);
            m_Values = now;
            sendBatteryStatus();
            logBatteryChanges(m_Values, u32Mask);
            m_bPreviousMspDead = m_bMspDead;
        }
        return;
    }
    m_Status.translateBatteryStatus(reinterpret_cast<const MspBatteryStatus::xchg_status*>(pBuffer));
    processStatus();
}

// Enters the same path as an event record, but with the decoding already done.
void CThrdBattStatus::handleDecodedStatus(const MspBatteryStatus& status)
{
    m_Status = status;
    processStatus();
}

// Event flags decide what is sent, the comparison decides what is logged. An unchanged status with
// a status event is still sent, while a changed one without such flags is stored and logged only.
// An invalid record leaves the values and the dead flag alone.
void CThrdBattStatus::processStatus()
{
    const MspBatteryStatus::SFields& f = m_Status.fields();
    if (f.u32StatusValid == 0)
    {
        ZEL_LOG(ERROR, "Read battery status is invalid, possible unexpected wakeup (%u)", f.au32DriverWord[1]);
        return;
    }
    // A valid record shows that the controller answers. This must precede the computation below,
    // or the exception would still read as dead.
    m_bMspDead = false;
    if ((f.u32EventFlags & FLAG_SHUTDOWN) != 0)
    {
        ZEL_LOG(EMERG, "BATTERY STATUS: Shutdown request from battery management: Very Low Battery!");
        ZEL_LOG(EMERG, "BATTERY STATUS: Now handle shutdown request from battery management!");
        CStdMsg shutdown(CParams::SYSTEM_SHUT_DOWN, BATTSTAT, 2u);
        // Processing goes on after the request, so the status that caused it can still be
        // reported.
        ICommQSCore()->send(shutdown);
    }
    bool bReport = false;
    // An attach event whose pack state is a driver read failure is not worth a report by itself; a
    // status event in the same record still forces one.
    if ((f.u32EventFlags & FLAG_ATTACH) != 0)
        bReport = f.u32BattPackCtrlStatus != MspBatteryStatus::PACK_CTRL_DRIVER_READ_FAILURE;
    if ((f.u32EventFlags & FLAG_STATUS_EVENTS) != 0)
        bReport = true;
    const SBatteryValues now = computeBatteryValues(m_Status, m_bMspDead);
    const uint32_t u32Mask = batteryChangeMask(m_Values, now);
    m_Values = now;
    if (bReport)
        sendBatteryStatus();
    logBatteryChanges(m_Values, u32Mask);
}

// The wait doubles with each failure in a row: 200, 400, 800 ms and so on, capped at
// REOPEN_INTERVAL. Limiting the shift to 8 keeps the product small however long the failures last.
// Returns true once the cap is reached, which tells the loop to reopen the files.
bool CThrdBattStatus::backOff(long lResult)
{
    ++m_uFailedReads;
    // One line per change of the failure, not one per read.
    if (lResult != m_lLastFailure)
        ZEL_LOG(ERROR, "Failed to read battery status on event: %ld", lResult);
    m_lLastFailure = lResult;
    const auto wait = std::min<std::chrono::milliseconds>(
        std::chrono::milliseconds(100L << std::min(m_uFailedReads.load(), 8u)), REOPEN_INTERVAL);
    std::this_thread::sleep_for(wait);
    return wait >= REOPEN_INTERVAL;
}

// The outer loop covers one opening of the files, the inner one the events read from them. Neither
// ends by itself; the thread runs until it is cancelled.
void CThrdBattStatus::_run()
{
    for (;;)
    {
        bool bWarned = false;
        while (!openFiles())
        {
            // On a machine without the driver: one WARNING, then quiet retries.
            ZEL_LOG(bWarned ? DEBUG : WARNING, "Could not open driver interface files: Is driver running?");
            bWarned = true;
            std::this_thread::sleep_for(REOPEN_INTERVAL);
        }
        ZEL_LOG(INFO, "Driver interface files opened, starting battery status event loop");
        initialUpdate();
        m_uFailedReads = 0;
        // Failed reads give 0 or less, so 1 matches none of them and the next failure is logged.
        m_lLastFailure = 1;
        for (;;)
        {
            rewind(m_iEventFd);
            const long lBytes = static_cast<long>(::read(m_iEventFd, m_acEvent, BUFFER_SIZE));
            // An empty read counts as a failure too, otherwise a file at its end would make this
            // loop spin without a pause.
            if (lBytes <= 0)
            {
                if (backOff(lBytes))
                    break;  // the driver went away: open its files again
                continue;
            }
            m_uFailedReads = 0;
            m_lLastFailure = 1;
            // An exception costs only the current record; uncaught, it would end the event loop.
            try
            {
                handleEvent(m_acEvent, lBytes);
            }
            catch (const std::exception& ex)
            {
                ZEL_LOG(ERROR, "Unhandled battery status exception: %s", ex.what());
            }
        }
        closeFiles();
    }
}
}  // namespace Qor_Engine
