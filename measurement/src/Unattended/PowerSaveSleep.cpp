#include "Unattended/PowerSaveSleep.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "Payloads/HealthBattery.h"
#include "UIController/UIController.h"
#include "Unattended/SchedulerTools.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"
#include "threads/MsgPayloadHeap.h"

#include <ctime>

namespace Qor_Engine
{
CPowerSaveSleep PowerSaveSleep;
bool ShutDownDone = false;

bool CPowerSaveSleep::isEnoughTimeForSleep(int64_t i64Wake)
{
    const int64_t i64Now = CSchedulerTools::now();
    if (i64Now + m_u32Delay + MIN_SLEEP_S >= i64Wake)
    {
        ZEL_LOG(INFO, "not enough time for power save sleep");
        return false;
    }
    m_i64WakeUpTime = i64Wake;
    if (m_i64PlannedSleepTime == 0)
        m_i64PlannedSleepTime = i64Now + m_u32Delay;
    ZEL_LOG(INFO, "enough time for power save sleep");
    return true;
}

void CPowerSaveSleep::schedule(int64_t i64Wake)
{
    if (ParamData.getValue(CParams::SLM_DAILY_MEAS_POWER_SAVE) != 1 || !isEnoughTimeForSleep(i64Wake))
        return;
    m_bStarted = false;
    if (m_u32Delay == 0)
    {
        startNow();
        return;
    }
    if (!m_bBlocked)
        m_u32WatchdogId = UserInteractionWatchDog.startDetection(m_u32Delay, &CPowerSaveSleep::onUiInteractionDetected);
    coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER);
    coreTimers()->registerTimer(CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER, m_u32Delay * 1000u, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
    ZEL_LOG(INFO, "Schedule shutdown in %d seconds", static_cast<int>(m_u32Delay));
}

uint32_t CPowerSaveSleep::startNow()
{
    m_bStarted = true;
    if (m_u32Delay != 0)
        coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER);
    if (m_bBlocked)
        return 0;
    const uint32_t u32Result = shutDownUntil(m_i64WakeUpTime - WAKE_UP_LEAD_S, CPowerDownReason::POWER_SAVING_SLEEP);
    m_i64WakeUpTime = 0;
    return u32Result;
}

uint32_t CPowerSaveSleep::shutDownUntil(int64_t i64Time, CPowerDownReason::Enum eReason)
{
    using SRecord = CRtcLocalWakeUpTime::SData;
    hheapobj_t h = hheapobj_t::alloc(sizeof(SRecord));
    auto* pRecord = static_cast<SRecord*>(h.dataptr());
    if (pRecord == nullptr)
        return 0;
    const time_t t = static_cast<time_t>(i64Time);
    std::tm local{};
    ::localtime_r(&t, &local);
    *pRecord = SRecord{static_cast<uint32_t>(local.tm_year + 1900),
                       static_cast<uint32_t>(local.tm_mon + 1),
                       static_cast<uint32_t>(local.tm_mday),
                       static_cast<uint32_t>(local.tm_hour),
                       static_cast<uint32_t>(local.tm_min),
                       static_cast<uint32_t>(local.tm_sec),
                       static_cast<uint32_t>(eReason)};
    ZEL_LOG(INFO, "Shutdown now because of %s, next wake up at %d-%02d-%02d %02d:%02d",
            eReason < CPowerDownReason::ENUM_N ? CPowerDownReason::m_pi8ReportTextTable[eReason] : "---",
            static_cast<int>(pRecord->Year), static_cast<int>(pRecord->Month), static_cast<int>(pRecord->Day),
            static_cast<int>(pRecord->Hour), static_cast<int>(pRecord->Minute));
    CoreOutbox.send(CCoreOutbox::PAVO_CORE, CParams::RTC_LOCAL_WAKE_UP_TIME, h);
    // As at a system shutdown: nothing more to the displays.
    UICtrl()->disableSending();
    return 1;
}

uint32_t CPowerSaveSleep::shutdownForGivenTime(uint32_t u32Seconds, CPowerDownReason::Enum eReason)
{
    if (ShutDownDone)
        return 0;
    const uint32_t u32Result = shutDownUntil(CSchedulerTools::now() + u32Seconds, eReason);
    ShutDownDone = u32Result != 0;
    return u32Result;
}

void CPowerSaveSleep::block(uint32_t u32Elapsed)
{
    m_bBlocked = true;
    stopWait();
    m_u32WatchdogId = UserInteractionWatchDog.startRetriggering(BLOCK_WAIT_S, &CPowerSaveSleep::unblock, u32Elapsed);
    ZEL_LOG(DEBUG, "power save sleep is blocked because of local interaction");
}

void CPowerSaveSleep::resume()
{
    m_bBlocked = false;
    // The wait that ended here is gone; a detection wait started below is
    // the one that stop and disable reach from now on.
    m_u32WatchdogId = 0;
    if (m_bStarted)
    {
        if (CSchedulerTools::now() + MIN_SLEEP_S >= m_i64WakeUpTime)
        {
            disable();
            ZEL_LOG(INFO, "power save shut down not possible, to less time for sleep");
        }
        else if (startNow() == 0)
        {
            disable();
            ZEL_LOG(INFO, "power save shut down could not be executed - missing message buffer");
        }
        return;
    }
    const int64_t i64Left = m_i64PlannedSleepTime - CSchedulerTools::now();
    const uint32_t u32Left = i64Left > 0 ? static_cast<uint32_t>(i64Left) : 0u;
    m_u32WatchdogId = UserInteractionWatchDog.startDetection(u32Left, &CPowerSaveSleep::onUiInteractionDetected);
    ZEL_LOG(DEBUG, "power save shut down is planned in %d seconds", static_cast<int>(u32Left));
}

void CPowerSaveSleep::disable()
{
    stopWait();
    if (m_u32Delay != 0 && m_i64WakeUpTime != 0)
        coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER);
    m_i64WakeUpTime = 0;
    m_u32Delay = 0;
    CoreOutbox.sendToPavoCore(CParams::RTC_DISABLE_WAKE_UP, 0u);
}

void CPowerSaveSleep::setUpdateInProgress()
{
    if (ParamData.getValue(CParams::SLM_DAILY_MEAS_POWER_SAVE) != 1)
        return;
    if (m_bBlocked)
        UserInteractionWatchDog.changeTimeOut(m_u32WatchdogId, UPDATE_WAIT_S);
    else
    {
        m_bBlocked = true;
        stopWait();
        m_u32WatchdogId = UserInteractionWatchDog.startRetriggering(UPDATE_WAIT_S, &CPowerSaveSleep::unblock);
    }
    ZEL_LOG(INFO, "power save shut down timeout is set to %d seconds", static_cast<int>(UPDATE_WAIT_S));
}

void CPowerSaveSleep::reset()
{
    stopWait();
    *this = CPowerSaveSleep{};
    ShutDownDone = false;
}

void CPowerSaveSleep::onUiInteractionDetected()
{
    PowerSaveSleep.block(0);
}

void CPowerSaveSleep::unblock()
{
    PowerSaveSleep.resume();
}

void CPowerSaveSleep::stopWait()
{
    UserInteractionWatchDog.stop(m_u32WatchdogId);
    m_u32WatchdogId = 0;
}
}  // namespace Qor_Engine
