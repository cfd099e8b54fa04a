/*
 * Drives the battery controller into shipping mode with a state machine that a thread steps at a
 * fixed pace. Each state's Exec either stays or calls moveTo; the waiting states note the time on
 * entry and pass on once it has run out. Sending and checking each loop back through their own
 * waiting state, and both share one retry counter, which is cleared on first entry to the wait and
 * kept on a loop back. The outside world is reached only through the link, whose readiness is
 * tested once, in the first state.
 */
#include "BatteryStatus/ShippingMode.h"

#include "BatteryStatus/ThrdBattStatus.h"
#include "Core/StartupSync/StartupHandshake.h"
#include "Core/ThreadAccessors.h"
#include "Payloads/HealthBattery.h"
#include "ThreadIdsSystemService.h"
#include "ValueSets/ScreenSelections.h"
#include "ZelLog.h"
#include "time/TimeStamp.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
using Machine = CStateMachine<CShippingModeData>;

// Indexed by EShippingModeState, so the names must stay in the order of the enum's values.
constexpr const char* kapszStateNames[] = {
    "SM_INIT", "SM_INITIAL_DELAY", "SM_SEND_COMMAND", "SM_DELAY", "SM_CHECK_RESPONSE", "SM_ERROR", "SM_DONE",
};

// The previous state is stored before the transition because OnEnter of the waiting states reads
// it to decide whether the retry counter starts afresh.
void moveTo(Machine* pMachine, EShippingModeState eFrom, EShippingModeState eTo)
{
    // The step from the error to the end is the popup's, and not logged.
    if (eFrom != SM_ERROR)
        ZEL_LOG(INFO, "%s: transitioning to state %s", "Exec", kapszStateNames[eTo]);
    pMachine->GetContext().m_ePrevious = eFrom;
    pMachine->Transition(eTo);
}

// The cast drops the fraction, so with a limit of 999 an elapsed 999.9 ms is not over and 1000 ms
// is. At steps of exactly 47 ms the initial wait would still hold at 987 ms and end at 1034 ms.
bool isOver(const CShippingModeData& data, uint32_t u32Ms)
{
    return static_cast<uint32_t>(data.GetElapsedTime_ms()) > u32Ms;
}
}  // namespace

bool CShippingModeServiceLink::isRootServiceUp()
{
    return HostServiceStartedHandler.isRootServiceUp();
}

// Also guards sendCommand, which uses the root service's socket pair without a null check. Nothing
// may send before this has returned true.
bool CShippingModeServiceLink::isReady()
{
    const CThrdBattStatus* pBattery = IBaseBatteryStatus();
    return isRootServiceUp() && ICommQSRSvcCtrl() != nullptr && pBattery != nullptr && pBattery->isFirstStatusRead();
}

int CShippingModeServiceLink::sendCommand(CStdMsg& msg)
{
    return ICommQSRSvcCtrl()->send(msg);
}

int CShippingModeServiceLink::fetchStatus(char* pBuffer)
{
    CThrdBattStatus* pBattery = IBaseBatteryStatus();
    return pBattery != nullptr ? pBattery->fetchStatus(pBuffer) : -1;
}

// A popup that cannot be queued is only logged: the error state moves on to its end regardless and
// does not ask again.
void CShippingModeServiceLink::requestFailurePopup()
{
    CStdMsg msg(CParams::POPUP_OPEN, BATTSTAT, static_cast<uint32_t>(CPopupWindow::BATTERY_SHIPPING_MODE_FAILED));
    if (ICommQSCore()->send(msg) != 0)
        ZEL_LOG(ERROR, "shipping mode: the failure popup could not be queued");
}

uint64_t CShippingModeServiceLink::nowUs()
{
    return CTimeStamp::GetUpTimeInUs();
}

void CShippingModeInitState::Exec(Machine* pMachine)
{
    if (pMachine->GetContext().GetLink().isReady())
        moveTo(pMachine, SM_INIT, SM_INITIAL_DELAY);
}

// Entered from SM_INIT the counter starts at 0; entered again after a failed send it keeps its
// count, otherwise the limit would never be reached.
void CShippingModeInitialDelayState::OnEnter(Machine* pMachine)
{
    CShippingModeData& data = pMachine->GetContext();
    data.SetStartTimestamp();
    if (data.m_ePrevious == SM_INIT)
        data.ClrRetries();
}

void CShippingModeInitialDelayState::Exec(Machine* pMachine)
{
    if (isOver(pMachine->GetContext(), CShippingModeFSM::INITIAL_DELAY_MS))
        moveTo(pMachine, SM_INITIAL_DELAY, SM_SEND_COMMAND);
}

// A failed send goes back through the initial delay, so attempts are about a second apart.
void CShippingModeSendCommandState::Exec(Machine* pMachine)
{
    CShippingModeData& data = pMachine->GetContext();
    // A new payload is needed for each attempt, because sending gives it up even when it fails.
    // Running out of memory goes straight to the error state without using the retries.
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CBatteryManagerCommand::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "%s: Error allocating message payload", "Exec");
        moveTo(pMachine, SM_SEND_COMMAND, SM_ERROR);
        return;
    }
    auto* pCommand = static_cast<CBatteryManagerCommand::SData*>(h.dataptr());
    std::memset(pCommand, 0, sizeof(*pCommand));
    pCommand->Command = CBatteryManagerCommand::COMMAND_SHIPPING_MODE;
    pCommand->Argument1 = 1;
    pCommand->Argument2 = 0;
    CStdMsg msg(CParams::BATT_MGR_SEND_COMMAND, BATTSTAT, h);
    if (data.GetLink().sendCommand(msg) == 0)
    {
        moveTo(pMachine, SM_SEND_COMMAND, SM_DELAY);
        return;
    }
    // Counts first, then compares: the 29th failure still loops back, the 30th ends in the error
    // state.
    if (data.IncRetries() >= CShippingModeFSM::MAX_RETRIES)
    {
        ZEL_LOG(ERROR, "%s: Too many retries sending command", "Exec");
        moveTo(pMachine, SM_SEND_COMMAND, SM_ERROR);
        return;
    }
    moveTo(pMachine, SM_SEND_COMMAND, SM_INITIAL_DELAY);
}

// Coming from the send state means the command went out, so the count of failed sends is dropped
// and the checks get all their attempts. Coming back from a check keeps the count.
void CShippingModeDelayState::OnEnter(Machine* pMachine)
{
    CShippingModeData& data = pMachine->GetContext();
    data.SetStartTimestamp();
    if (data.m_ePrevious == SM_SEND_COMMAND)
        data.ClrRetries();
}

void CShippingModeDelayState::Exec(Machine* pMachine)
{
    if (isOver(pMachine->GetContext(), CShippingModeFSM::CHECK_DELAY_MS))
        moveTo(pMachine, SM_DELAY, SM_CHECK_RESPONSE);
}

// Reads and decodes once per entry, leaving the verdict to Exec. The buffer is cleared first so
// that a confirmation from an earlier read cannot be taken for a new one.
void CShippingModeCheckResponseState::OnEnter(Machine* pMachine)
{
    CShippingModeData& data = pMachine->GetContext();
    char* pBuffer = data.GetMspBuffer();
    std::memset(pBuffer, 0, CShippingModeData::BUFFER_SIZE);
    // A short or failed read leaves zeros: a record whose valid word is 0.
    data.GetLink().fetchStatus(pBuffer);
    data.GetMspBatteryStatus().translateBatteryStatus(reinterpret_cast<const MspBatteryStatus::xchg_status*>(pBuffer));
}

void CShippingModeCheckResponseState::Exec(Machine* pMachine)
{
    CShippingModeData& data = pMachine->GetContext();
    const MspBatteryStatus& status = data.GetMspBatteryStatus();
    // The valid word is tested as well as the bit, so a failed read counts as one more unconfirmed
    // check.
    if (status.fields().u32StatusValid != 0 && status.isExtraCtrlStatusBitSet(MspBatteryStatus::EXTRA_CTRL_SHIPPING_MODE))
    {
        ZEL_LOG(INFO, "%s: shipping mode set successfully", "Exec");
        moveTo(pMachine, SM_CHECK_RESPONSE, SM_DONE);
        return;
    }
    if (data.IncRetries() >= CShippingModeFSM::MAX_RETRIES)
    {
        ZEL_LOG(ERROR, "%s: Too many retries", "Exec");
        moveTo(pMachine, SM_CHECK_RESPONSE, SM_ERROR);
        return;
    }
    moveTo(pMachine, SM_CHECK_RESPONSE, SM_DELAY);
}

void CShippingModeErrorState::Exec(Machine* pMachine)
{
    pMachine->GetContext().GetLink().requestFailurePopup();
    moveTo(pMachine, SM_ERROR, SM_DONE);
}

// The parts are the first base, so the context exists when its address goes to the machine. The
// first transition comes after all states are registered under their ids.
CShippingModeFSM::CShippingModeFSM(IShippingModeLink& link)
    : SShippingModeParts(link), CStateMachine<CShippingModeData>(&m_Context)
{
    AddState(SM_INIT, m_Init);
    AddState(SM_INITIAL_DELAY, m_InitialDelay);
    AddState(SM_SEND_COMMAND, m_SendCommand);
    AddState(SM_DELAY, m_Delay);
    AddState(SM_CHECK_RESPONSE, m_CheckResponse);
    AddState(SM_ERROR, m_Error);
    AddState(SM_DONE, m_Done);
    Transition(SM_INIT);
}

// The machine keeps a reference to the link, which must therefore outlive this thread object.
CThrdShippingMode::CThrdShippingMode(IShippingModeLink& link) : CThreadBase(BATTSHIP, 3, POLICY_RR), m_Machine(link)
{
}

// Waits for the thread here, while the machine, lock and condition it uses still exist.
CThrdShippingMode::~CThrdShippingMode()
{
    cancel(true);
}

// The flag is set under the lock so that the loop cannot test it, miss the change and then sleep
// through the notification. It is never cleared, so an object cancelled once does not step its
// machine again.
int CThrdShippingMode::cancel(bool bWait)
{
    {
        std::lock_guard lock(m_StopLock);
        m_bStop = true;
    }
    m_StopCond.notify_all();
    if (!isCreated())
        return 0;
    // A thread still at its start gate never looks at the flag.
    if (!isStarted())
        return CThreadBase::cancel(bWait);
    return bWait ? join() : 0;
}

// The lock is released during a step, so cancel does not have to wait for it to set the flag. The
// pause comes on top of the step's own duration, and a stop ends it early. After SM_DONE the loop
// keeps running empty steps until cancelled.
void CThrdShippingMode::_run()
{
    std::unique_lock lock(m_StopLock);
    while (!m_bStop)
    {
        lock.unlock();
        m_Machine.Exec();
        lock.lock();
        m_StopCond.wait_for(lock, STEP, [this] { return m_bStop; });
    }
}
}  // namespace Qor_Engine
