#pragma once
// Shipping mode of the battery controller (the MSP): once the root service
// is up and the battery thread has read the status for the first time, the
// shipping-mode thread (BATTSHIP) waits a second, asks the root service to
// send the battery-manager command, and polls the battery status until the
// controller reports shipping mode as set; 30 failed sends or 30 checks
// without the confirmation end in a failure popup. The production mode of
// the screen-focus manager starts the thread; main does not.

#include "BatteryStatus/MspBatteryStatus.h"
#include "StateMachine/StateMachine.h"
#include "threads/ThreadBase.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Qor_Engine
{
class CThrdBattStatus;

// What the machine needs of the rest of the service; the tests give their
// own.
class IShippingModeLink
{
public:
    virtual ~IShippingModeLink() = default;
    // The root service has announced itself, its socket pair exists and the
    // battery thread's first status read is done.
    virtual bool isReady() = 0;
    // BATT_MGR_SEND_COMMAND to the root service: 0 sent, -1 lost (the
    // payload is freed either way).
    virtual int sendCommand(CStdMsg& msg) = 0;
    // The battery status file from its start, at most 512 bytes; read's result.
    virtual int fetchStatus(char* pBuffer) = 0;
    // The popup BATTERY_SHIPPING_MODE_FAILED.
    virtual void requestFailurePopup() = 0;
    // Monotonic microseconds.
    virtual uint64_t nowUs() = 0;
};

// The link of the running service: the host-service handshake, the
// root-service socket pair, the battery thread and the core thread.
class CShippingModeServiceLink : public IShippingModeLink
{
public:
    bool isReady() override;
    int sendCommand(CStdMsg& msg) override;
    int fetchStatus(char* pBuffer) override;
    // The popup manager belongs to the core thread: the request travels
    // there as a message.
    void requestFailurePopup() override;
    uint64_t nowUs() override;

protected:
    virtual bool isRootServiceUp();
};

enum EShippingModeState : int
{
    SM_INIT = 0,
    SM_INITIAL_DELAY = 1,
    SM_SEND_COMMAND = 2,
    SM_DELAY = 3,
    SM_CHECK_RESPONSE = 4,
    SM_ERROR = 5,
    SM_DONE = 6,
};

// The machine's context.
class CShippingModeData
{
public:
    static constexpr std::size_t BUFFER_SIZE = 512;

    explicit CShippingModeData(IShippingModeLink& link) : m_rLink(link) {}

    uint32_t IncRetries() { return ++m_u32Retries; }
    void ClrRetries() { m_u32Retries = 0; }
    uint32_t GetRetries() const { return m_u32Retries; }
    void SetStartTimestamp() { m_u64StartUs = m_rLink.nowUs(); }
    float GetElapsedTime_ms() const { return static_cast<float>(m_rLink.nowUs() - m_u64StartUs) / 1000.0f; }
    MspBatteryStatus& GetMspBatteryStatus() { return m_Status; }
    char* GetMspBuffer() { return m_acBuffer; }
    IShippingModeLink& GetLink() { return m_rLink; }

    // The state that made the last transition; the waiting states clear the
    // retry count only when entered from the state before them.
    EShippingModeState m_ePrevious = SM_INIT;

private:
    IShippingModeLink& m_rLink;
    MspBatteryStatus m_Status;
    uint64_t m_u64StartUs = 0;
    uint32_t m_u32Retries = 0;
    char m_acBuffer[BUFFER_SIZE] = {};
};

class CShippingModeFSM;
using CShippingModeState = CStateMachineState<CShippingModeData>;

// The states; each runs only on the shipping-mode thread.
class CShippingModeInitState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>*) override {}
    void Exec(CStateMachine<CShippingModeData>* pMachine) override;
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};
class CShippingModeInitialDelayState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>* pMachine) override;
    void Exec(CStateMachine<CShippingModeData>* pMachine) override;
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};
class CShippingModeSendCommandState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>*) override {}
    void Exec(CStateMachine<CShippingModeData>* pMachine) override;
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};
class CShippingModeDelayState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>* pMachine) override;
    void Exec(CStateMachine<CShippingModeData>* pMachine) override;
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};
class CShippingModeCheckResponseState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>* pMachine) override;
    void Exec(CStateMachine<CShippingModeData>* pMachine) override;
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};
class CShippingModeErrorState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>*) override {}
    void Exec(CStateMachine<CShippingModeData>* pMachine) override;
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};
class CShippingModeDoneState final : public CShippingModeState
{
public:
    void OnEnter(CStateMachine<CShippingModeData>*) override {}
    void Exec(CStateMachine<CShippingModeData>*) override {}
    void OnExit(CStateMachine<CShippingModeData>*) override {}
};

// The context and the states, built before the machine and destroyed after
// it: the machine's destructor still leaves its current state.
struct SShippingModeParts
{
    explicit SShippingModeParts(IShippingModeLink& link) : m_Context(link) {}
    CShippingModeData m_Context;
    CShippingModeInitState m_Init;
    CShippingModeInitialDelayState m_InitialDelay;
    CShippingModeSendCommandState m_SendCommand;
    CShippingModeDelayState m_Delay;
    CShippingModeCheckResponseState m_CheckResponse;
    CShippingModeErrorState m_Error;
    CShippingModeDoneState m_Done;
};

class CShippingModeFSM final : private SShippingModeParts, public CStateMachine<CShippingModeData>
{
public:
    // Attempts of either kind before the failure popup.
    static constexpr uint32_t MAX_RETRIES = 30;
    // A wait is over once more than this many whole milliseconds have gone by.
    static constexpr uint32_t INITIAL_DELAY_MS = 999;
    static constexpr uint32_t CHECK_DELAY_MS = 354;

    // The seven states under their ids, then state SM_INIT.
    explicit CShippingModeFSM(IShippingModeLink& link);

    EShippingModeState currentState() { return static_cast<EShippingModeState>(GetCurrentStateKey()); }
};

// The shipping-mode thread: one step of the machine every 47 ms.
class CThrdShippingMode final : public CThreadBase
{
public:
    static constexpr std::chrono::milliseconds STEP{47};

    explicit CThrdShippingMode(IShippingModeLink& link);
    ~CThrdShippingMode() override;

    // Stops the thread at its next step (it never waits on anything else);
    // only while it runs.
    int cancel(bool bWait) override;
    int terminate() override { return cancel(true); }

    // The shipping-mode thread only, or a test that drives the machine
    // without the thread.
    CShippingModeFSM& machine() { return m_Machine; }

protected:
    void _run() override;

private:
    CShippingModeFSM m_Machine;
    std::mutex m_StopLock;
    std::condition_variable m_StopCond;
    bool m_bStop = false;
};
}  // namespace Qor_Engine
