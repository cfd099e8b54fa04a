/*
 * Runs the thread that polls an input/output adapter on the one-wire bus and carries out pin 4 and
 * output requests. Messages pass through a queue to registered handlers, so bus access and the
 * latch stay on this thread. In one-wire mode it alternates between draining the queue and a bus
 * cycle; otherwise it blocks on the queue. Input edges, adapter presence and output states go to
 * the core, output values also to the displays.
 */
#include "DSP/M8/M8OneWire.h"

#include "DSP/M8/M8FunctionControl.h"
#include "DSP/Thread/DspOutputs.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/ThreadCommItf.h"

#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
constexpr std::chrono::milliseconds kSearchPoll{80};
constexpr std::chrono::milliseconds kLineSettle{100};

// Eight bytes of a record to and from the message's 64-bit value (the
// board's byte order, as the wire carries it).
uint64_t valueOf(const uint8_t* pu8Low, const uint8_t* pu8High)
{
    // The first record lands in bytes 0 to 3 and the second in 4 to 7; onLedOut() unpacks the same
    // layout.
    uint8_t au8[8];
    std::memcpy(au8, pu8Low, 4);
    std::memcpy(au8 + 4, pu8High, 4);
    uint64_t u64 = 0;
    std::memcpy(&u64, au8, sizeof(u64));
    return u64;
}
}  // namespace

// Without a core thread the message is dropped.
void CM8OneWireOutputs::sendToCore(CStdMsg& msg)
{
    CThreadCommBase* pCore = ThreadCommItf::getThreadCommBaseByXId(MFCORE);
    if (pCore != nullptr)
        pCore->send(msg);
}

void CM8OneWireOutputs::sendToDisplays(CStdMsg& msg)
{
    DspOutputs().sendToAllClients(msg);
}

CM8OneWire::CM8OneWire(CM8OneWireOutputs* pOutputs, FnWaitSetup pfnWaitSetup)
    : CThreadQueueDispatch(M8ONEWIRE, QUEUE_DEPTH, PRIORITY),
      m_pfnWaitSetup(pfnWaitSetup),
      m_Outputs(pOutputs != nullptr ? *pOutputs : m_DefaultOutputs),
      m_OneWire(OneWireCtrl::MASTER_2, -1, OneWireCtrl::ACTIVE_LOW, OneWireCtrl::HW_DETACHED),
      m_EnableLine(ADAPTER_ENABLE_GPIO, GPIO::OUTPUT, GPIO::LOW, GPIO::SETUP_DEFERRED)
{
    registerFn(CParams::M8_DIGI_IO_PIN4, &CM8OneWire::onPin4);
    registerFn(CParams::M8_DIGI_IO_LED_OUT, &CM8OneWire::onLedOut);
    // The four outputs share one handler, which finds the output from the message id.
    for (const CParams::Enum eId : {CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2,
                                    CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_4})
        registerFn(eId, &CM8OneWire::onAdapterOutput);
    registerFn(CParams::PARAM_REQUEST, &CM8OneWire::onParamRequest);
}

void CM8OneWire::notify1wireInitComplete()
{
    {
        std::lock_guard lock(m_SetupLock);
        // The flag is kept under the lock, so a completion signalled before the thread starts
        // waiting is not lost.
        m_bSetupComplete = true;
    }
    m_SetupCond.notify_all();
}

void CM8OneWire::waitForSetup()
{
    // Both waits are cancellation points: a stop before the drivers are
    // loaded still ends the thread.
    for (;;)
    {
        // Two sources can report the setup, the given function and the notification; they are
        // asked in turn until one of them succeeds.
        if (m_pfnWaitSetup != nullptr && m_pfnWaitSetup(100))
            return;
        std::unique_lock lock(m_SetupLock);
        if (m_SetupCond.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_bSetupComplete; }))
            return;
    }
}

void CM8OneWire::_run()
{
    waitForSetup();
    // If stopping the search fails here, the flag stays false and setupPin4() tries again when the
    // pin leaves one-wire mode.
    if (!m_bSearchStopped)
        m_bSearchStopped = m_OneWire.stop_continuous_search();
    if (!m_EnableLine.isSetUp())
        m_EnableLine.initialSetup(GPIO::LOW);
    CStdMsg msg;
    while (m_bRunning)
    {
        // With no bus to poll, the thread sleeps in the queue until a message arrives, such as the
        // one that selects one-wire mode.
        if (!m_bOneWireMode)
        {
            receiveNext(msg);
            handle(msg);
        }
        // Takes what is left without blocking. Both flags are tested again below, since a handled
        // message may have ended the thread or changed the mode.
        while (m_bRunning && m_MsgQueue.receiveNB(msg) > 0)
            handle(msg);
        if (m_bRunning && m_bOneWireMode)
        {
            oneWireCycle();
            std::this_thread::sleep_for(m_CyclePeriod);
        }
    }
}

void CM8OneWire::handle(CStdMsg& msg)
{
    if (msg.id() == TERMINATE_THREAD)
        m_bRunning = false;
    else
        dispatchMessage(msg);
    // Freed after dispatch for every message, so a handler must not keep a pointer into the
    // payload.
    msg.freePayload();
}

void CM8OneWire::oneWireCycle()
{
    // Zero means a search is due: setupPin4() sets it on entering one-wire mode, the end of this
    // method after enough cycles without an adapter.
    if (m_u32SearchCounter == 0)
        searchAndSetup();
    if (m_bPresent)
    {
        uint8_t u8State = 0;
        if (readState(u8State))
        {
            // The inputs are active low in the upper four bits: state 0xEF inverts to 0x10, and
            // the shift gives 1, input 0 active. The mask removes the ones that integer promotion
            // brings in.
            const uint8_t u8Inputs = static_cast<uint8_t>(~u8State >> 4) & 0x0F;
            // Edges against the previous reading: from 0b0001 to 0b0011, pressed is 0b0010 and
            // released is 0.
            const uint8_t u8Pressed = u8Inputs & ~m_u8Inputs;
            const uint8_t u8Released = m_u8Inputs & ~u8Inputs;
            m_u8Inputs = u8Inputs;
            if ((u8Pressed | u8Released) != 0)
            {
                uint8_t au8Pressed[4], au8Released[4], au8Active[4], au8Changed[4];
                for (unsigned k = 0; k < 4; ++k)
                {
                    au8Pressed[k] = (u8Pressed >> k) & 1;
                    au8Released[k] = (u8Released >> k) & 1;
                    au8Active[k] = (u8Inputs >> k) & 1;
                    au8Changed[k] = au8Pressed[k] | au8Released[k];
                }
                sendToCore(CParams::M8_DIGI_IO_INPUT_EVENT, valueOf(au8Pressed, au8Released));
                sendToCore(CParams::ACCESSORY_KEYPAD_INPUT_STATUS_DATA, valueOf(au8Active, au8Changed));
            }
        }
        else
            m_bPresent = false;
    }
    // Presence is reported on a change only, whether it came from the search or from a failed
    // read.
    if (m_bPresent != m_bPrevPresent)
    {
        sendToCore(CParams::ACCESSORY_KEYPAD_STATUS, m_bPresent ? 1u : 0u);
        m_bPrevPresent = m_bPresent;
    }
    // A new search every 15 cycles (3 s) while no adapter answers.
    ++m_u32SearchCounter;
    // The counter also runs while an adapter is present, so one lost after a long time is searched
    // for again in the very next cycle.
    if (!m_bPresent && m_u32SearchCounter >= CYCLES_PER_SEARCH)
        m_u32SearchCounter = 0;
}

void CM8OneWire::searchAndSetup()
{
    m_OneWire.removeAllSlaveDevices();
    bool bEnded = false;
    if (m_OneWire.initiate_search())
    {
        // The steady clock keeps the limit independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SEARCH_LIMIT_MS);
        int iCount = -1;
        do
        {
            std::this_thread::sleep_for(kSearchPoll);
            iCount = m_OneWire.get_search_count();
        } while (iCount > 0 && std::chrono::steady_clock::now() < deadline);
        // Only a count of 0 is a finished search; a negative count or the deadline leaves the
        // adapter absent.
        bEnded = iCount == 0;
    }
    std::string strName;
    if (!bEnded || m_OneWire.findSlaveDevice(FAMILY_IO_ADAPTER, strName, true) < 1)
    {
        m_bPresent = false;
        return;
    }
    m_strAdapterName = strName;
    const std::string strDevice = m_OneWire.getDeviceFullPathname(strName);
    m_strOutputPath = strDevice + "/output";
    m_strStatePath = strDevice + "/state";
    // Both files must open, as one carries the outputs and the other the inputs.
    m_bPresent = m_OneWire.tryopen(m_strOutputPath) && m_OneWire.tryopen(m_strStatePath);
}

bool CM8OneWire::readState(uint8_t& u8State)
{
    // Opened anew for each reading, so the single byte is read from the start of the file.
    const int fd = ::open(RuntimeEnv::path(m_strStatePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bRead = ::read(fd, &u8State, 1) == 1;
    ::close(fd);
    return bRead;
}

void CM8OneWire::writeLatch()
{
    const int fd = ::open(RuntimeEnv::path(m_strOutputPath).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return;  // the adapter keeps its outputs; the latch and the reports go on
    if (::write(fd, &m_u8Latch, 1) != 1)
        ZEL_LOG(DEBUG, "M8 adapter: output latch not written to %s", m_strOutputPath.c_str());
    ::close(fd);
}

// Entering one-wire mode attaches the bus before the enable line drops. Leaving it goes the other
// way: polling off, search stopped, line set, and the bus detached last.
void CM8OneWire::setupPin4(CM8Pin4::Enum eFunction)
{
    if (eFunction == CM8Pin4::ONE_WIRE)
    {
        if (!m_OneWire.isAttached())
        {
            m_OneWire.attach();
            if (m_eEnableWritten == GPIO::HIGH)
            {
                setEnableLine(GPIO::LOW);
                std::this_thread::sleep_for(kLineSettle);
            }
        }
        m_bOneWireMode = true;
        m_u32SearchCounter = 0;
        return;
    }
    // Functions beyond this one change nothing, neither the mode nor the line.
    if (eFunction > CM8Pin4::PPS_IN)
        return;
    m_bOneWireMode = false;
    if (!m_bSearchStopped)
        m_bSearchStopped = m_OneWire.stop_continuous_search();
    const GPIO::ELevelValue eWanted = eFunction == CM8Pin4::SPDIF_IN ? GPIO::HIGH : GPIO::LOW;
    if (eWanted != m_eEnableWritten)
    {
        setEnableLine(eWanted);
        // Only the change to low needs time to settle.
        if (eWanted == GPIO::LOW)
            std::this_thread::sleep_for(kLineSettle);
    }
    if (m_OneWire.isAttached())
        m_OneWire.detach();
}

void CM8OneWire::setEnableLine(GPIO::ELevelValue eLevel)
{
    if (!m_EnableLine.isSetUp())
        m_EnableLine.initialSetup(GPIO::LOW);
    // Remembered only when the write succeeded; after a failure the comparison in setupPin4()
    // still sees the old level.
    if (m_EnableLine.setValue(eLevel))
        m_eEnableWritten = eLevel;
}

void CM8OneWire::doM8LedOut(const uint8_t* pu8Values, const uint8_t* pu8Mask)
{
    for (unsigned k = 0; k < 4; ++k)
    {
        // Outputs not selected by a mask byte of 1 keep their value and latch bit.
        if (pu8Mask[k] != 1)
            continue;
        m_au8OutputValues[k] = pu8Values[k];
        m_au8OutputChanged[k] = 1;
        // A cleared bit means on: switching on output 1 turns latch 0x0F into 0x0D. Values other
        // than 1 switch off.
        if (pu8Values[k] == 1)
            m_u8Latch = static_cast<uint8_t>(m_u8Latch & ~(1u << k));
        else
            m_u8Latch = static_cast<uint8_t>(m_u8Latch | (1u << k));
    }
    // Copied before sendOutputStatus() clears the changed flags, which onLedOut() still needs for
    // the displays.
    std::memcpy(m_au8DisplayValues, m_au8OutputValues, 4);
    std::memcpy(m_au8DisplayChanged, m_au8OutputChanged, 4);
    // Without an adapter only the latch changes; the next write with one present carries all the
    // bits.
    if (m_bPresent)
        writeLatch();
    sendOutputStatus();
}

void CM8OneWire::setM8Output(uint32_t u32Selector, COffOn::Enum eState)
{
    if (u32Selector > 3)
        return;
    uint8_t au8Values[4] = {};
    uint8_t au8Mask[4] = {};
    au8Values[u32Selector] = eState == COffOn::ON ? 1 : 0;
    au8Mask[u32Selector] = 1;
    doM8LedOut(au8Values, au8Mask);
}

void CM8OneWire::sendOutputStatus()
{
    sendToCore(CParams::ACCESSORY_KEYPAD_OUTPUT_STATUS_DATA, valueOf(m_au8OutputValues, m_au8OutputChanged));
    std::memset(m_au8OutputChanged, 0, sizeof(m_au8OutputChanged));
}

void CM8OneWire::sendToCore(CParams::Enum eId, uint64_t u64Value)
{
    CStdMsg msg(eId, M8ONEWIRE, u64Value);
    m_Outputs.sendToCore(msg);
}

void CM8OneWire::sendOutputToDisplays(uint32_t u32Output, uint32_t u32Client)
{
    static constexpr CParams::Enum kaeOutputs[] = {
        CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_2,
        CParams::ACCESSORY_IO_ADAPTER_OUTPUT_3, CParams::ACCESSORY_IO_ADAPTER_OUTPUT_4};
    if (u32Output > 3)
        return;
    // The shift binds tighter than the mask; the inverted bit yields 1 for on.
    CStdMsg msg(kaeOutputs[u32Output], M8ONEWIRE, (m_u8Latch >> u32Output & 1u) == 0 ? 1u : 0u);
    msg.setClient(u32Client);
    m_Outputs.sendToDisplays(msg);
}

unsigned CM8OneWire::onPin4(const CStdMsg& msg)
{
    setupPin4(M8Conversions::convert(static_cast<CM8DigiIoPin4::Enum>(msg.getUInt())));
    return 0;
}

unsigned CM8OneWire::onLedOut(const CStdMsg& msg)
{
    uint8_t au8[8];
    const uint64_t u64 = msg.getUInt64();
    std::memcpy(au8, &u64, sizeof(au8));
    doM8LedOut(au8, au8 + 4);
    for (uint32_t k = 0; k < 4; ++k)
        if (m_au8DisplayChanged[k] != 0)
            sendOutputToDisplays(k, 0);
    return 0;
}

unsigned CM8OneWire::onAdapterOutput(const CStdMsg& msg)
{
    // Relies on consecutive ids. A smaller id would wrap to a huge number, which the range checks
    // reject.
    const uint32_t u32Selector = msg.id() - CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1;
    setM8Output(u32Selector, msg.getUInt() == 1 ? COffOn::ON : COffOn::OFF);
    sendOutputToDisplays(u32Selector, 0);
    sendOutputStatus();  // its changed flags are clear now
    return 0;
}

unsigned CM8OneWire::onParamRequest(const CStdMsg& msg)
{
    const uint32_t u32Requested = msg.getUInt();
    if (u32Requested >= CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1 &&
        u32Requested <= CParams::ACCESSORY_IO_ADAPTER_OUTPUT_4)
    {
        sendOutputToDisplays(u32Requested - CParams::ACCESSORY_IO_ADAPTER_OUTPUT_1, msg.getClient());
        return 0;
    }
    // Other parameters are answered with 0, to the client that asked; an id out of range is
    // replaced by 0 before the cast.
    CStdMsg answer(static_cast<CParams::Enum>(u32Requested < CParams::ENUM_N ? u32Requested : 0), M8ONEWIRE, 0u);
    answer.setClient(msg.getClient());
    m_Outputs.sendToDisplays(answer);
    return 0;
}
}  // namespace Qor_Engine
