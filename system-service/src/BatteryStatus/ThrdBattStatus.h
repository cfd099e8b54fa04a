#pragma once
// The battery status thread (BATTSTAT): it waits for the battery
// controller's driver events, condenses each status into BATT_STATUS for the
// displays and the measurement program, logs every change, checks that the
// controller is alive when the driver asks, and starts the system shutdown
// on a very low battery.

#include "BatteryStatus/BatteryValues.h"
#include "threads/ThreadBase.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Qor_Engine
{
class CThrdBattStatus final : public CThreadBase
{
public:
    static constexpr const char* m_pszStatusFileName = "/sys/bus/spi/devices/spi1.0/battery_status";
    static constexpr const char* m_pszEventFileName = "/dev/qor_msp_battery";
    static constexpr std::size_t RECORD_SIZE = 336;
    static constexpr std::size_t BUFFER_SIZE = 512;
    static constexpr std::chrono::seconds REOPEN_INTERVAL{15};
    static constexpr std::chrono::milliseconds ALIVE_RETRY{50};

    CThrdBattStatus();
    ~CThrdBattStatus() override;

    // Cancels and joins the thread wherever it is, before its loop as well:
    // a stop that comes while the thread is still starting must not leave
    // it running.
    int terminate() override { return cancel(true); }

    bool isFirstStatusRead() const { return m_bFirstStatusRead.load(); }
    // The status file from its start, at most 512 bytes, under the lock that
    // keeps the shipping-mode thread's reads apart from this thread's.
    int fetchStatus(char* pBuffer);

    // One driver event of n bytes (public for the tests of the decisions).
    void handleEvent(const char* pBuffer, long lBytes);
    // A status decoded already, processed as an event's.
    void handleDecodedStatus(const MspBatteryStatus& status);
    const SBatteryValues& values() const { return m_Values; }
    // Failed event reads in a row so far (any thread).
    unsigned failedEventReads() const { return m_uFailedReads.load(); }

protected:
    void _run() override;

private:
    bool openFiles();
    void closeFiles();
    void initialUpdate();
    // False when the controller stayed silent for three reads.
    bool isMspAlive();
    void processStatus();
    void sendBatteryStatus();
    // Waits before the next read after a failed one: growing, up to the
    // reopen interval; true when the files should be opened again.
    bool backOff(long lResult);

    std::atomic<bool> m_bFirstStatusRead{false};
    int m_iStatusFd = -1;
    int m_iEventFd = -1;
    std::mutex m_StatusLock;
    char m_acEvent[BUFFER_SIZE] = {};
    char m_acAlive[BUFFER_SIZE] = {};
    bool m_bMspDead = false;
    bool m_bPreviousMspDead = false;
    MspBatteryStatus m_Status;
    SBatteryValues m_Values;
    // Failed event reads in a row, and the result last logged.
    std::atomic<unsigned> m_uFailedReads{0};
    long m_lLastFailure = 1;
};
}  // namespace Qor_Engine
