/*
 * Keeps a list of timers that advance by questions and answers instead of reading a clock. The
 * first timer added starts a periodic parameter, whose handler adds 2 s to the timers and sends
 * the question. An answer comes back through the response handler to update(), which decides which
 * timers expire. Expired timers run their callback and leave the list, and when the list runs
 * empty the periodic parameter ends.
 */
#include "Unattended/UserInteractionWatchDog.h"

#include "Core/CoreOutbox.h"
#include "Core/ThreadAccessors.h"
#include "pevent/PeriodicEvent.h"

#include <vector>

namespace Qor_Engine
{
uint32_t CTimerObject::m_IdCounter = 1;

CUserInteractionWatchDog UserInteractionWatchDog;
CUiInteractionRequestHandler UiInteractionRequestHandler;
CUiInteractionResponseHandler UiInteractionResponseHandler;

CTimerObject::CTimerObject(EType eType, uint32_t u32TimeOut, Callback pfnCallback, uint32_t u32Elapsed)
    : m_eType(eType), m_u32Id(m_IdCounter), m_u32Elapsed(u32Elapsed), m_u32TimeOut(u32TimeOut),
      m_pfnCallback(pfnCallback)
{
    // Ids run 1, 3, 5. After 0xFFFFFFFF the sum wraps to 0 and the | 1 turns it into 1, so 0 stays
    // free as "no timer".
    m_IdCounter = (m_u32Id + 1) | 1u;
}

uint32_t CUserInteractionWatchDog::startRetriggering(uint32_t u32Seconds, CTimerObject::Callback pfnCallback,
                                                     uint32_t u32StartElapsed)
{
    return registerTimer(CTimerObject(CTimerObject::RETRIGGERING, u32Seconds, pfnCallback, u32StartElapsed));
}

uint32_t CUserInteractionWatchDog::startDetection(uint32_t u32Seconds, CTimerObject::Callback pfnCallback)
{
    return registerTimer(CTimerObject(CTimerObject::DETECTION, u32Seconds, pfnCallback, 0));
}

void CUserInteractionWatchDog::changeTimeOut(uint32_t u32Id, uint32_t u32Seconds)
{
    const Iterator it = findTimer(u32Id);
    if (it == m_aTimers.end())
        return;
    it->m_u32Elapsed = 0;
    it->m_u32TimeOut = u32Seconds;
}

void CUserInteractionWatchDog::stop(uint32_t u32Id)
{
    const Iterator it = findTimer(u32Id);
    if (it != m_aTimers.end())
        removeTimer(it);
}

uint32_t CUserInteractionWatchDog::getElapsedTime(uint32_t u32Id) const
{
    for (const CTimerObject& timer : m_aTimers)
        if (timer.m_u32Id == u32Id)
            return timer.m_u32Elapsed;
    return 0;
}

bool CUserInteractionWatchDog::isActive() const
{
    for (const CTimerObject& timer : m_aTimers)
        if (timer.m_eType == CTimerObject::RETRIGGERING)
            return true;
    return false;
}

void CUserInteractionWatchDog::triggerInteractionRequest()
{
    // Nobody answered the last question: as if the answer was "no".
    if (m_bRequestUnanswered)
        update(false);
    // The old question is settled before the 2 s are added: a 20-s timer reaches 20 at the 10th
    // unanswered request and expires at the 11th.
    for (CTimerObject& timer : m_aTimers)
        timer.m_u32Elapsed += REQUEST_PERIOD_S;
    // The update above may have removed the last timer; then no answer is awaited.
    m_bRequestUnanswered = !m_aTimers.empty();
    CoreOutbox.sendToAllUis(CParams::WAS_ANY_USER_INTERACTION, 0u);
    CoreOutbox.sendToPavoCore(CParams::WAS_ANY_USER_INTERACTION, 0u);
}

// Adds no time itself, so several answers to one question do not make the timers run faster.
void CUserInteractionWatchDog::update(bool bInteraction)
{
    m_bRequestUnanswered = false;
    // Collect first: a callback may start or stop timers.
    std::vector<std::pair<uint32_t, CTimerObject::Callback>> aExpired;
    for (CTimerObject& timer : m_aTimers)
    {
        bool bExpires = false;
        if (!bInteraction)
            bExpires = timer.m_u32Elapsed >= timer.m_u32TimeOut;
        else if (timer.m_eType == CTimerObject::RETRIGGERING)
        {
            timer.m_u32Elapsed = 0;
            // A time-out of 0 is already over at the interaction itself.
            bExpires = timer.m_u32TimeOut == 0;
        }
        else
        {
            // The callback can still read this value with getElapsedTime(), because its timer
            // leaves the list after the call.
            timer.m_u32Elapsed = timer.m_u32TimeOut + 1;
            bExpires = true;
        }
        if (bExpires)
            aExpired.emplace_back(timer.m_u32Id, timer.m_pfnCallback);
    }
    // A timer that the callback starts has its own id and survives the stop(). The list also does
    // not run empty in between, so the periodic request goes on. If the callback has stopped its
    // own timer, the stop() here finds nothing.
    for (const auto& [u32Id, pfnCallback] : aExpired)
    {
        if (pfnCallback != nullptr)
            pfnCallback();
        stop(u32Id);
    }
}

CUserInteractionWatchDog::Iterator CUserInteractionWatchDog::findTimer(uint32_t u32Id)
{
    for (Iterator it = m_aTimers.begin(); it != m_aTimers.end(); ++it)
        if (it->m_u32Id == u32Id)
            return it;
    return m_aTimers.end();
}

uint32_t CUserInteractionWatchDog::registerTimer(CTimerObject timer)
{
    const uint32_t u32Id = timer.m_u32Id;
    if (m_aTimers.empty())
    {
        m_bRequestUnanswered = false;
        coreTimers()->registerTimer(CParams::TRIGGER_USER_INTERACTION_REQUEST, REQUEST_PERIOD_MS, ICommQSCore(),
                                    CPeriodicEvent::TIMER_PERIODIC);
    }
    m_aTimers.push_back(timer);
    ++m_u32NumOfTimers;
    return u32Id;
}

void CUserInteractionWatchDog::removeTimer(Iterator it)
{
    m_aTimers.erase(it);
    --m_u32NumOfTimers;
    if (m_aTimers.empty())
    {
        m_bRequestUnanswered = false;
        coreTimers()->removeTimer(CParams::TRIGGER_USER_INTERACTION_REQUEST);
    }
}

void CUiInteractionRequestHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    UserInteractionWatchDog.triggerInteractionRequest();
}

void CUiInteractionResponseHandler::handleUiParam(CStdMsg& msg)
{
    UserInteractionWatchDog.update(msg.getUInt() == 1);
}

void CUiInteractionResponseHandler::handlePavoCoreParam(CStdMsg& msg)
{
    UserInteractionWatchDog.update(msg.getUInt() == 1);
}
}  // namespace Qor_Engine
