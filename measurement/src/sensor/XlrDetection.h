#pragma once
// The two threads that watch the analogue side of the XLR input and feed the
// sensor data thread:
// - ThrdXlrPlugDet reports each change of the socket's plug switch;
// - ThrdXlrPhanDet samples the phantom-power supply current every 200 ms and
//   reports whether a powered microphone is present and whether the supply
//   is short-circuited.
// Neither has a queue; both end by cancellation.

#include "hwevent/ThreadHwSwitchEventBase.h"
#include "threads/ThreadBase.h"

#include <array>
#include <cstdint>
#include <semaphore.h>
#include <string>

namespace Qor_Engine
{
class ThrdXlrPlugDet final : public CThreadHwSwitchEventBase
{
public:
    static constexpr const char* m_pszDeviceNamePart = "Microphone";

    // pTarget receives HW_XLR_SWITCH_EVENT: the sensor data thread.
    explicit ThrdXlrPlugDet(CThreadCommBase* pTarget);

protected:
    void onHardwareEvent(CEventSwitch::Enum eState) override;

private:
    CThreadCommBase* m_pTarget;
};

// Microphone status (SensorEvents::EPhanIMonStates) and short-circuit status
// (PhantomEvents::EPhanIMonStates) of the phantom supply.
namespace SensorEvents
{
enum EPhanIMonStates : uint32_t
{
    PHAN_IMON_READ_FAILURE = 0,
    PHAN_IMON_MIC_NOT_SUPPLIED = 1,
    PHAN_IMON_MIC_SUPPLIED = 2,
};
const char* text(uint32_t u32State);
}  // namespace SensorEvents
namespace PhantomEvents
{
enum EPhanIMonStates : uint32_t
{
    PHAN_IMON_READ_FAILURE = 0,
    PHAN_IMON_NORMAL = 1,
    PHAN_IMON_SHORT_CIRCUIT = 2,
};
const char* text(uint32_t u32State);
}  // namespace PhantomEvents

// What the phantom detection decides from its readings, apart from the
// thread, the file and the clock.
class CPhantomDetector
{
public:
    static constexpr uint32_t MIC_PRESENT_ABOVE = 280;
    static constexpr uint32_t MIC_ABSENT_AT_OR_BELOW = 200;
    static constexpr uint32_t SHORT_CIRCUIT_FROM = 4050;
    static constexpr uint32_t SHORT_CIRCUIT_COUNT = 8;
    static constexpr uint32_t CURRENT_REPORT_PASSES = 75;
    static constexpr float AMPERES_PER_COUNT = 1.0986328561557457e-05f;  // 0.045 A over 4096 counts
    static constexpr uint32_t FAILED_READING = 0xFFFFFFFF;
    static constexpr std::size_t RING_SIZE = 8;

    struct SOutput
    {
        bool bSendMic = false;
        uint32_t u32Mic = 0;
        bool bSendShortCircuit = false;
        uint32_t u32ShortCircuit = 0;
        bool bSendCurrent = false;
        float f32CurrentA = 0.0f;  // -0.0 when the last read failed
        bool bLogReadFailure = false;
    };

    // The first reading: both statuses 1 when it succeeded, 0 when not;
    // nothing is reported.
    void begin(bool bReadOk, uint32_t u32Reading);
    // One reading every period after the first.
    SOutput step(bool bReadOk, uint32_t u32Reading);

    uint32_t micStatus() const { return m_u32Mic; }
    uint32_t shortCircuitStatus() const { return m_u32ShortCircuit; }
    // The last 8 readings, oldest first, "%u" separated by ", ".
    std::string strVoltageQueue() const;

private:
    void remember(uint32_t u32Reading);

    uint32_t m_u32Current = 0;
    uint32_t m_u32Previous = 0;
    uint32_t m_u32Mic = 0;
    uint32_t m_u32ShortCircuit = 0;
    uint32_t m_u32HighCount = 0;
    uint32_t m_u32Passes = 0;
    bool m_bErrorLogged = false;
    std::array<uint32_t, RING_SIZE> m_au32Ring{};
    std::size_t m_uRingIndex = 0;
    std::size_t m_uRingFill = 0;
};

class ThrdXlrPhanDet final : public CThreadBase
{
public:
    static constexpr const char* m_pszVoltagePhanIMonFileName = "/sys/bus/iio/devices/iio:device0/in_voltage0_raw";
    static constexpr unsigned PERIOD_MS = 200;

    // Opens the ADC file now; pTarget (the sensor data thread) receives the
    // statuses and the current.
    explicit ThrdXlrPhanDet(CThreadCommBase* pTarget);
    ~ThrdXlrPhanDet() override;

    // The sensor data thread has set its pins up: the detection may begin.
    void notifyPhanInitComplete();
    std::string strVoltageQueue() const { return m_Detector.strVoltageQueue(); }
    bool isAdcFileOpen() const { return m_bAdcFileOpen; }

protected:
    void _run() override;

private:
    [[noreturn]] void runEventLoop();
    // The reading: the ADC while phantom power is on, else 0.
    bool readPhantomVoltage(uint32_t& u32Reading);
    void send(uint32_t u32Param, uint32_t u32Value);
    void sendCurrent(float f32Amperes);

    CThreadCommBase* m_pTarget;
    int m_iAdcFd = -1;
    bool m_bAdcFileOpen = false;
    sem_t m_StartupDone;  // posted once; a semaphore wait can be cancelled cleanly
    CPhantomDetector m_Detector;
    char m_acReadBuffer[256] = {};
};
}  // namespace Qor_Engine
