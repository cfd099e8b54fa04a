/*
 * Watches the XLR input with two threads that report to a target thread by message. One forwards
 * each hardware switch event as it comes. The other waits for notifyPhanInitComplete, then reads
 * the phantom current from an ADC file once per period, gives the reading to the detector and
 * sends whatever the detector asks for. The detector does no file access or sending itself: begin
 * sets its starting state, then step turns each reading into microphone, short-circuit and current
 * reports.
 */
#include "sensor/XlrDetection.h"

#include "CParams.h"
#include "RuntimeEnv.h"
#include "ZelLog.h"
#include "sensor/PhantomPowerCtl.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr int32_t kDetectionPriority = 3;

// Lets a thread that otherwise runs with cancellation disabled be cancelled within one scope. The
// destructor puts back the state found on entry, so it has to enclose the blocking call and
// nothing that must run to its end.
class CCancellableWait
{
public:
    CCancellableWait() { pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &m_iOld); }
    ~CCancellableWait() { pthread_setcancelstate(m_iOld, nullptr); }
    CCancellableWait(const CCancellableWait&) = delete;
    CCancellableWait& operator=(const CCancellableWait&) = delete;

private:
    int m_iOld = PTHREAD_CANCEL_DISABLE;
};
}  // namespace

ThrdXlrPlugDet::ThrdXlrPlugDet(CThreadCommBase* pTarget)
    : CThreadHwSwitchEventBase(m_pszDeviceNamePart, XLRPLUGDET, kDetectionPriority), m_pTarget(pTarget)
{
}

// Keeps no state: every event is forwarded, even one that repeats the last.
void ThrdXlrPlugDet::onHardwareEvent(CEventSwitch::Enum eState)
{
    CStdMsg msg(CParams::HW_XLR_SWITCH_EVENT, XLRPLUGDET, static_cast<int>(eState));
    m_pTarget->send(msg);
}

namespace SensorEvents
{
const char* text(uint32_t u32State)
{
    switch (u32State)
    {
    case PHAN_IMON_READ_FAILURE: return "read failure/indetermined";
    case PHAN_IMON_MIC_NOT_SUPPLIED: return "mic not supplied (open input)";
    case PHAN_IMON_MIC_SUPPLIED: return "mic connected and supplied";
    default: return "unknown";
    }
}
}  // namespace SensorEvents

namespace PhantomEvents
{
const char* text(uint32_t u32State)
{
    switch (u32State)
    {
    case PHAN_IMON_READ_FAILURE: return "read failure/indetermined";
    case PHAN_IMON_NORMAL: return "phantom power inside normal condition";
    case PHAN_IMON_SHORT_CIRCUIT: return "phantom power short circuit";
    default: return "unknown";
    }
}
}  // namespace PhantomEvents

void CPhantomDetector::remember(uint32_t u32Reading)
{
    // While reads keep failing, the previous value stays at the last reading before the failure
    // instead of being overwritten by failure markers.
    if (m_u32Mic != SensorEvents::PHAN_IMON_READ_FAILURE)
        m_u32Previous = m_u32Current;
    m_u32Current = u32Reading;
    m_au32Ring[m_uRingIndex] = u32Reading;
    m_uRingIndex = (m_uRingIndex + 1) % RING_SIZE;
    if (m_uRingFill < RING_SIZE)
        ++m_uRingFill;
}

// Sends nothing. A good first read starts as "not supplied" whatever its value, so a microphone
// already present is reported by the first step, while an open input causes no message.
void CPhantomDetector::begin(bool bReadOk, uint32_t u32Reading)
{
    remember(u32Reading);
    m_u32Mic = bReadOk ? SensorEvents::PHAN_IMON_MIC_NOT_SUPPLIED : SensorEvents::PHAN_IMON_READ_FAILURE;
    m_u32ShortCircuit = bReadOk ? PhantomEvents::PHAN_IMON_NORMAL : PhantomEvents::PHAN_IMON_READ_FAILURE;
    m_u32Passes = 0;
    m_bErrorLogged = false;
}

CPhantomDetector::SOutput CPhantomDetector::step(bool bReadOk, uint32_t u32Reading)
{
    SOutput out;
    remember(u32Reading);
    if (!bReadOk)
    {
        m_u32Mic = SensorEvents::PHAN_IMON_READ_FAILURE;
        m_u32ShortCircuit = PhantomEvents::PHAN_IMON_READ_FAILURE;
        // Only the first failure of a series is logged; the next good read arms the log again.
        out.bLogReadFailure = !m_bErrorLogged;
        m_bErrorLogged = true;
    }
    else
    {
        const uint32_t r = u32Reading;
        // Two thresholds give hysteresis: a reading between them keeps the present state, so noise
        // around one limit does not cause a stream of events.
        switch (m_u32Mic)
        {
        case SensorEvents::PHAN_IMON_MIC_SUPPLIED:
            if (r <= MIC_ABSENT_AT_OR_BELOW)
            {
                m_u32Mic = SensorEvents::PHAN_IMON_MIC_NOT_SUPPLIED;
                out.bSendMic = true;
            }
            break;
        case SensorEvents::PHAN_IMON_MIC_NOT_SUPPLIED:
            if (r > MIC_PRESENT_ABOVE)
            {
                m_u32Mic = SensorEvents::PHAN_IMON_MIC_SUPPLIED;
                out.bSendMic = true;
            }
            break;
        // After a failed read the old state is gone, so the upper threshold alone decides and the
        // result is sent even if it equals the state before the failure.
        default:
            m_u32Mic = r > MIC_PRESENT_ABOVE ? SensorEvents::PHAN_IMON_MIC_SUPPLIED
                                             : SensorEvents::PHAN_IMON_MIC_NOT_SUPPLIED;
            out.bSendMic = true;
            break;
        }
        out.u32Mic = m_u32Mic;

        // A short circuit needs SHORT_CIRCUIT_COUNT high readings without a lower one between
        // them. If that were 3, the first two would still give normal and the third the short
        // circuit; one lower reading ends it at once. A failed read leaves the count as it is.
        uint32_t u32Sc = PhantomEvents::PHAN_IMON_NORMAL;
        if (r < SHORT_CIRCUIT_FROM)
            m_u32HighCount = 0;
        else
        {
            // The count stops at the limit, so a lasting short circuit cannot overflow it.
            if (m_u32HighCount < SHORT_CIRCUIT_COUNT)
                ++m_u32HighCount;
            if (m_u32HighCount >= SHORT_CIRCUIT_COUNT)
                u32Sc = PhantomEvents::PHAN_IMON_SHORT_CIRCUIT;
        }
        // Sent on change only. A failed read has set the state to read failure, so the next good
        // read always sends.
        if (u32Sc != m_u32ShortCircuit)
        {
            m_u32ShortCircuit = u32Sc;
            out.bSendShortCircuit = true;
        }
        out.u32ShortCircuit = m_u32ShortCircuit;
        m_bErrorLogged = false;
    }
    // Failed reads count as passes too, so the current report keeps its rhythm.
    if (++m_u32Passes >= CURRENT_REPORT_PASSES)
    {
        m_u32Passes = 0;
        out.bSendCurrent = true;
        // A failed read leaves no reading to report: undefined, not amperes
        // made from the failure marker.
        out.f32CurrentA = m_u32Current == FAILED_READING ? -0.0f
                                                         : static_cast<float>(m_u32Current) * AMPERES_PER_COUNT;
    }
    return out;
}

std::string CPhantomDetector::strVoltageQueue() const
{
    std::string str;
    // Oldest reading first. Until the ring is full that is slot 0; afterwards it is the slot to be
    // written next. With 8 slots and the index at 3, the order is 3 to 7, then 0 to 2.
    const std::size_t uStart = m_uRingFill < RING_SIZE ? 0 : m_uRingIndex;
    for (std::size_t i = 0; i < m_uRingFill; ++i)
    {
        if (i > 0)
            str += ", ";
        str += std::to_string(m_au32Ring[(uStart + i) % RING_SIZE]);
    }
    return str.substr(0, 255);
}

ThrdXlrPhanDet::ThrdXlrPhanDet(CThreadCommBase* pTarget)
    : CThreadBase(XLRPHANDET, kDetectionPriority, POLICY_RR), m_pTarget(pTarget)
{
    sem_init(&m_StartupDone, 0, 0);
    m_iAdcFd = ::open(RuntimeEnv::path(m_pszVoltagePhanIMonFileName).c_str(), O_RDONLY | O_CLOEXEC);
    m_bAdcFileOpen = m_iAdcFd >= 0;
}

// The running thread uses both the file and the semaphore, so it must have ended before they are
// released.
ThrdXlrPhanDet::~ThrdXlrPhanDet()
{
    if (m_iAdcFd >= 0)
        ::close(m_iAdcFd);
    sem_destroy(&m_StartupDone);
}

// The semaphore keeps the post, so calling this before the thread reaches its wait is fine.
void ThrdXlrPhanDet::notifyPhanInitComplete()
{
    sem_post(&m_StartupDone);
}

void ThrdXlrPhanDet::_run()
{
    // Cancellation is allowed only in the two waits, so a cancel cannot interrupt a detector step
    // or a send halfway.
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
    {
        CCancellableWait wait;
        while (sem_wait(&m_StartupDone) != 0 && errno == EINTR)
        {
        }
    }
    if (m_bAdcFileOpen)
        runEventLoop();
    // Reached when the file did not open, as the event loop does not return.
    ZEL_LOG(WARNING, "XlrPhanDet: Could not open ADC voltage driver interface files!");
}

bool ThrdXlrPhanDet::readPhantomVoltage(uint32_t& u32Reading)
{
    // With phantom power off the file is not read: 0 counts as a good reading, which takes a
    // supplied microphone to "not supplied".
    if (!PhantomPowerCtl::m_bPhantomPowerEnabled.load(std::memory_order_relaxed))
    {
        u32Reading = 0;
        return true;
    }
    u32Reading = CPhantomDetector::FAILED_READING;
    // The descriptor stays open between passes, so each read has to go back to the start to get
    // the present value.
    if (::lseek(m_iAdcFd, 0, SEEK_SET) < 0)
        return false;
    const ssize_t iRead = ::read(m_iAdcFd, m_acReadBuffer, sizeof(m_acReadBuffer) - 1);
    if (iRead <= 0)
        return false;
    const char* p = m_acReadBuffer;
    const char* const pEnd = m_acReadBuffer + iRead;
    // from_chars does not skip leading blanks. It stops at the first non-digit, so " 123" with a
    // newline gives 123.
    while (p < pEnd && (*p == ' ' || *p == '\t'))
        ++p;
    uint32_t u32Value = 0;
    const auto [ptr, ec] = std::from_chars(p, pEnd, u32Value);
    // A number equal to the failure marker is refused, so a good reading can never be mistaken for
    // a failed one.
    if (ec != std::errc() || ptr == p || u32Value == CPhantomDetector::FAILED_READING)
        return false;
    u32Reading = u32Value;
    return true;
}

void ThrdXlrPhanDet::send(uint32_t u32Param, uint32_t u32Value)
{
    CStdMsg msg(static_cast<CParams::Enum>(u32Param), XLRPHANDET, u32Value);
    m_pTarget->send(msg);
}

void ThrdXlrPhanDet::sendCurrent(float f32Amperes)
{
    CStdMsg msg(CParams::SOH_IMON_PHAN, XLRPHANDET, f32Amperes);
    m_pTarget->send(msg);
}

void ThrdXlrPhanDet::runEventLoop()
{
    uint32_t u32Reading = 0;
    const bool bFirstOk = readPhantomVoltage(u32Reading);
    m_Detector.begin(bFirstOk, u32Reading);
    for (;;)
    {
        {
            // An interrupted sleep starts again with the whole period.
            CCancellableWait wait;
            // PERIOD_MS must stay below 1000: nanosleep rejects a nanosecond part of a full second
            // or more, and the loop would then run without pause.
            timespec period{0, static_cast<long>(PERIOD_MS) * 1000000L};
            while (::nanosleep(&period, nullptr) != 0 && errno == EINTR)
            {
            }
        }
        // An exception costs this pass only; the thread goes on with the next period.
        try
        {
            const bool bOk = readPhantomVoltage(u32Reading);
            const CPhantomDetector::SOutput out = m_Detector.step(bOk, u32Reading);
            if (out.bLogReadFailure)
                ZEL_LOG(ERROR, "ThrdXlrPhanDet: Failed to read phantom power ADC value file.");
            if (out.bSendMic)
                send(CParams::SENSOR_XLR_PHAN_MIC_EVENT, out.u32Mic);
            if (out.bSendShortCircuit)
                send(CParams::SENSOR_XLR_PHAN_SC_EVENT, out.u32ShortCircuit);
            if (out.bSendCurrent)
                sendCurrent(out.f32CurrentA);
        }
        catch (const std::exception& ex)
        {
            ZEL_LOG(ERROR, "Unhandled ThrdXlrPhanDet exception: %s", ex.what());
        }
    }
}
}  // namespace Qor_Engine
