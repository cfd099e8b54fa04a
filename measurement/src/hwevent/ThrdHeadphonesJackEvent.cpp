/*
 * Waits for the sound card's gate, polls the jack control until a read succeeds or the time runs
 * out, reports that state and then hands the thread to the base class's event loop. The first
 * state and the later events both go through onHardwareEvent, so the target sees one kind of
 * message. Cancellation is disabled first and let in only by the cancellable waits.
 */
#include "hwevent/ThrdHeadphonesJackEvent.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Thread/AlsaGate.h"
#include "ZelLog.h"

#include <pthread.h>

namespace Qor_Engine
{
ThrdHeadphonesJackEvent::ThrdHeadphonesJackEvent(CThreadCommBase* pTarget, CAlsaGate* pGate)
    : CThreadHwSwitchEventBase(m_pszDeviceNamePart, HPJEVENT, PRIORITY), m_pTarget(pTarget), m_pGate(pGate)
{
}

int ThrdHeadphonesJackEvent::readJack(bool* pbPlugged)
{
    return AlsaControl.get_ctl_value<bool>(m_pszJackControl, pbPlugged);
}

void ThrdHeadphonesJackEvent::onHardwareEvent(CEventSwitch::Enum eState)
{
    CStdMsg msg(CParams::HW_HPJACK_SWITCH_EVENT, HPJEVENT, static_cast<int>(eState));
    if (m_pTarget != nullptr)
        m_pTarget->send(msg);
}

void ThrdHeadphonesJackEvent::_run()
{
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
    // The gate is only looked at, never taken: others wait at it too.
    const auto gateDeadline = std::chrono::steady_clock::now() + m_Times.gateWait;
    while (m_pGate != nullptr && !m_pGate->isOpen())
    {
        if (std::chrono::steady_clock::now() >= gateDeadline)
        {
            ZEL_LOG(ERROR, "Wait for ALSA Timed out");
            ZEL_ASSERT(false, "0");
            // Returning here also skips the base class's loop, so no switch event is watched after
            // a gate timeout.
            return;
        }
        sleepCancellable(m_Times.gatePoll);
    }

    bool bPlugged = false;
    int iResult = -1;
    int iTrials = 0;
    const auto readStart = std::chrono::steady_clock::now();
    do
    {
        iResult = readJack(&bPlugged);
        ++iTrials;
        // The pause follows a successful read too. With the default 300 ms and 10 s, reads that
        // return at once are tried at most 34 times.
        sleepCancellable(m_Times.readPause);
    } while (iResult < 0 && std::chrono::steady_clock::now() - readStart < m_Times.readWait);
    if (iResult >= 0)
        ZEL_LOG(DEBUG, "AlsaControl <Headphones Jack> Plugged Reading - Jack = %s successful after TrialCounts = %d",
                bPlugged ? "ATTACHED" : "DETACHED", iTrials);
    else
    {
        ZEL_LOG(ERROR, "AlsaControl <Headphones Jack> Plugged Reading failed. Timeout= %d sec (Counts = %d)",
                static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(m_Times.readWait).count()), iTrials);
        // A failed reading is reported as not plugged, whatever readJack left in the flag.
        bPlugged = false;
    }
    onHardwareEvent(bPlugged ? CEventSwitch::PLUGGED : CEventSwitch::NOT_PLUGGED);
    CThreadHwSwitchEventBase::_run();
}
}  // namespace Qor_Engine
