#pragma once
// The M8 connector's I/O adapter on the second one-wire bus: four inputs
// (keys), four outputs (lamps, relays). The thread finds the adapter, polls
// its inputs every 200 ms while pin 4 is set to one-wire, reports presses,
// releases and the adapter's presence to the core, and sets the outputs on
// request. Outside one-wire mode it only serves its queue.
//
// The adapter is an eight-channel addressable switch (family 0x29) used
// through the kernel driver's "state" and "output" files: the upper four
// lines are the inputs, active low; the lower four the outputs, a cleared
// latch bit switching an output on.

#include "Payloads/AccessoryIo.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "onewire/GPIO.h"
#include "onewire/OneWireCtrl.h"
#include "threads/ThreadQueueDispatch.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace Qor_Engine
{
// Where the thread's messages go; the program's core and displays by default.
class CM8OneWireOutputs
{
public:
    virtual ~CM8OneWireOutputs() = default;
    virtual void sendToCore(CStdMsg& msg);
    // To the display client that the message names (0: every display).
    virtual void sendToDisplays(CStdMsg& msg);
};

class CM8OneWire : public CThreadQueueDispatch
{
public:
    static constexpr uint8_t FAMILY_IO_ADAPTER = 0x29;
    static constexpr int ADAPTER_ENABLE_GPIO = 49;
    static constexpr int QUEUE_DEPTH = 24;
    static constexpr int32_t PRIORITY = 3;
    static constexpr uint32_t CYCLES_PER_SEARCH = 15;
    // A search that has not ended by then finds no adapter.
    static constexpr unsigned SEARCH_LIMIT_MS = 3000;

    // Whether the one-wire slave drivers are loaded, waiting at most the
    // milliseconds; the program's is the sensor data thread's notice.
    using FnWaitSetup = bool (*)(unsigned u32TimeoutMs);

    explicit CM8OneWire(CM8OneWireOutputs* pOutputs = nullptr, FnWaitSetup pfnWaitSetup = nullptr);

    // The drivers are loaded: the thread may use its bus.
    void notify1wireInitComplete();
    // Tests: the poll period and the waits after a line change.
    void setCyclePeriod(std::chrono::milliseconds period) { m_CyclePeriod = period; }

    bool isOneWireMode() const { return m_bOneWireMode; }
    bool isAdapterPresent() const { return m_bPresent; }
    uint8_t getOutputLatch() const { return m_u8Latch; }
    const OneWireCtrl& master() const { return m_OneWire; }

    // One pass of the one-wire mode: search when due, poll the inputs, report.
    void oneWireCycle();
    // The pin-4 set-up of an internal function.
    void setupPin4(CM8Pin4::Enum eFunction);
    // Outputs 1 to 4: the value bytes where the mask byte is 1.
    void doM8LedOut(const uint8_t* pu8Values, const uint8_t* pu8Mask);
    void setM8Output(uint32_t u32Selector, COffOn::Enum eState);

protected:
    void _run() override;

private:
    unsigned onPin4(const CStdMsg& msg);
    unsigned onLedOut(const CStdMsg& msg);
    unsigned onAdapterOutput(const CStdMsg& msg);
    unsigned onParamRequest(const CStdMsg& msg);

    void searchAndSetup();
    bool readState(uint8_t& u8State);
    void writeLatch();
    void sendOutputStatus();
    void sendToCore(CParams::Enum eId, uint64_t u64Value);
    void sendOutputToDisplays(uint32_t u32Output, uint32_t u32Client);
    void setEnableLine(GPIO::ELevelValue eLevel);
    void handle(CStdMsg& msg);
    void waitForSetup();

    FnWaitSetup m_pfnWaitSetup;
    std::mutex m_SetupLock;
    std::condition_variable m_SetupCond;
    bool m_bSetupComplete = false;
    CM8OneWireOutputs m_DefaultOutputs;
    CM8OneWireOutputs& m_Outputs;
    OneWireCtrl m_OneWire;
    COneWireGPIO m_EnableLine;
    GPIO::ELevelValue m_eEnableWritten = GPIO::LOW;
    std::string m_strAdapterName;
    std::string m_strOutputPath;
    std::string m_strStatePath;
    bool m_bPresent = false;
    bool m_bPrevPresent = false;
    uint8_t m_u8Inputs = 0;
    uint8_t m_u8Latch = 0xFF;
    bool m_bOneWireMode = false;
    bool m_bSearchStopped = false;
    uint32_t m_u32SearchCounter = 0;
    uint8_t m_au8OutputValues[4] = {};
    uint8_t m_au8OutputChanged[4] = {};
    uint8_t m_au8DisplayValues[4] = {};
    uint8_t m_au8DisplayChanged[4] = {};
    bool m_bRunning = true;
    std::chrono::milliseconds m_CyclePeriod{200};
};
}  // namespace Qor_Engine
