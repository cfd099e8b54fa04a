#include "Unattended/DailyMeasManager.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/ThreadAccessors.h"
#include "Unattended/PowerSaveSleep.h"
#include "Unattended/SchedulerTools.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"


namespace Qor_Engine
{
CDailyMeasManager DailyMeasManagerObj;
CDailyMeasOnHandler DailyMeasOnHandler;
CDailyMeasHoursHandler DailyMeasHoursHandler;
CDailyMeasMinutesHandler DailyMeasMinutesHandler;
CDailyMeasPwrSaveDelayHandler DailyMeasPwrSaveDelayHandler;
CDailyMeasStartTriggerHandler DailyMeasStartTriggerHandler;
CDailyMeasEndTriggerHandler DailyMeasEndTriggerHandler;
CDailyMeasPowerSaveTriggerHandler DailyMeasPowerSaveTriggerHandler;
CDailyMeasPopupCloseHandler DailyMeasPopupCloseHandler;

namespace
{
uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}

uint32_t shadowed(CParams::Enum eId)
{
    uint32_t u32Value = 0;
    ShadowParamData.at(eId).element().get(&u32Value, sizeof(u32Value));
    return u32Value;
}

bool isPowerSaveOn()
{
    return stored(CParams::SLM_DAILY_MEAS_POWER_SAVE) == 1;
}

// A one-shot timer of the core, planned anew: a timer of the id that is
// still there (fired or not) would refuse the registration.
void planTimer(CParams::Enum eId, int64_t i64Ms)
{
    // A delay of 0 would leave the timer disabled; the earliest is the next tick.
    const unsigned u32Ms = i64Ms < 1 ? 1u : static_cast<unsigned>(i64Ms);
    coreTimers()->removeTimer(eId);
    coreTimers()->registerTimer(eId, u32Ms, ICommQSCore(), CPeriodicEvent::TIMER_ONE_SHOT);
}
}  // namespace

bool CDailyMeasManager::isEnabled() const
{
    return stored(CParams::MEAS_FUNCTION) == CMeasFunction::SLM && stored(CParams::SLM_DAILY_MEAS_ON) != 0;
}

bool CDailyMeasManager::isEnabledInShadow() const
{
    return shadowed(CParams::SLM_DAILY_MEAS_ON) != 0;
}

bool CDailyMeasManager::isDisablingRequired() const
{
    if (m_i64ActivationTime == 0)
        return false;
    return shadowed(CParams::SLM_DAILY_MEAS_ON) == 0 ||
           shadowed(CParams::SLM_DAILY_MEAS_START_HOUR) != m_u32StartHour ||
           shadowed(CParams::SLM_DAILY_MEAS_START_MINUTE) != m_u32StartMinute ||
           shadowed(CParams::SLM_DAILY_MEAS_END_HOUR) != m_u32EndHour ||
           shadowed(CParams::SLM_DAILY_MEAS_END_MINUTE) != m_u32EndMinute;
}

void CDailyMeasManager::calcTodaysUtcTimes()
{
    m_i64ActivationTime = CSchedulerTools::now();
    m_u32StartHour = stored(CParams::SLM_DAILY_MEAS_START_HOUR);
    m_u32StartMinute = stored(CParams::SLM_DAILY_MEAS_START_MINUTE);
    m_u32EndHour = stored(CParams::SLM_DAILY_MEAS_END_HOUR);
    m_u32EndMinute = stored(CParams::SLM_DAILY_MEAS_END_MINUTE);
    m_i64StartTime = CSchedulerTools::getTodaysUtcTime(m_u32StartHour * 3600 + m_u32StartMinute * 60);
    ZEL_LOG(DEBUG, "calculated start time %02d:%02d to %lld", static_cast<int>(m_u32StartHour),
            static_cast<int>(m_u32StartMinute), static_cast<long long>(m_i64StartTime));
    m_i64EndTime = CSchedulerTools::getTodaysUtcTime(m_u32EndHour * 3600 + m_u32EndMinute * 60);
    // The same start and end: a window of one day less 5 s.
    if (m_i64EndTime == m_i64StartTime)
        m_i64EndTime = m_i64EndTime - 5 + CSchedulerTools::SECONDS_PER_DAY;
    else if (m_i64EndTime < m_i64StartTime)
        m_i64EndTime += CSchedulerTools::SECONDS_PER_DAY;
    ZEL_LOG(DEBUG, "calculated end time %02d:%02d to %lld", static_cast<int>(m_u32EndHour),
            static_cast<int>(m_u32EndMinute), static_cast<long long>(m_i64EndTime));
    PowerSaveSleep.setDelay(60u * stored(CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES));
    PowerSaveSleep.clearPlannedSleepTime();
}

bool CDailyMeasManager::isBeforeWindow() const
{
    return m_i64ActivationTime + 2 < m_i64StartTime;
}

bool CDailyMeasManager::shouldMeasurementBeOngoing()
{
    m_i64ActivationTime = CSchedulerTools::now();
    return !isBeforeWindow() && m_i64ActivationTime + 1 < m_i64EndTime;
}

bool CDailyMeasManager::isAfterWindow() const
{
    return m_i64ActivationTime + 1 >= m_i64EndTime;
}

void CDailyMeasManager::scheduleStartMeasurement(uint32_t u32Source)
{
    const int64_t i64Ms = m_i64StartTime * 1000 - CSchedulerTools::nowMs() - START_LEAD_MS;
    planTimer(CParams::SLM_DAILY_MEAS_START_TRIGGER, i64Ms);
    ZEL_LOG(INFO, "schedule measurement to start in %d milliseconds", static_cast<int>(i64Ms));
    if (isPowerSaveOn())
        schedulePowerSaveSleep(u32Source);
}

void CDailyMeasManager::scheduleStopMeasurement()
{
    const int64_t i64Ms = m_i64EndTime * 1000 - CSchedulerTools::nowMs() - END_LEAD_MS;
    planTimer(CParams::SLM_DAILY_MEAS_END_TRIGGER, i64Ms);
    ZEL_LOG(INFO, "schedule measurement to end in %d milliseconds", static_cast<int>(i64Ms));
}

void CDailyMeasManager::scheduleMesurementForTomorrow(uint32_t u32Source)
{
    m_i64StartTime = CSchedulerTools::getSameTimeNextDay(m_i64StartTime);
    m_i64EndTime = CSchedulerTools::getSameTimeNextDay(m_i64EndTime);
    scheduleStartMeasurement(u32Source);
}

void CDailyMeasManager::schedulePowerSaveSleep(uint32_t u32Source)
{
    switch (u32Source)
    {
    case SRC_CONFIG_LOAD_KIND_1:
        if (PowerSaveSleep.getDelay() != 0 && PowerSaveSleep.getWakeUpTime() != 0)
            return;
        PowerSaveSleep.setDelay(0);
        m_u32WatchdogId = 0;
        PowerSaveSleep.schedule(m_i64StartTime);
        return;
    case SRC_NEXT_DAY:
        PowerSaveSleep.setDelay(60u * stored(CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES));
        PowerSaveSleep.clearPlannedSleepTime();
        PowerSaveSleep.schedule(m_i64StartTime);
        return;
    case SRC_RESUME_OR_USER:
    case SRC_CONFIG_LOAD:
        PowerSaveSleep.setDelay(0);
        [[fallthrough]];
    case SRC_TIME_JUMP:
        if (PowerSaveSleep.isEnoughTimeForSleep(m_i64StartTime) && m_u32WatchdogId == 0)
            m_u32WatchdogId =
                UserInteractionWatchDog.startRetriggering(RESTART_WAIT_S, &CDailyMeasManager::startInitialPowerSaveSleepNow);
        return;
    default:
        return;
    }
}

void CDailyMeasManager::initMeasurementStart(uint32_t u32StartSource)
{
    if (isEnabled())
    {
        ZEL_LOG(INFO, "activate");
        calcTodaysUtcTimes();
        if (isBeforeWindow())
            scheduleStartMeasurement(u32StartSource);
        else if (shouldMeasurementBeOngoing())
        {
            if (RunStatusManager.isMeasurementRunning())
                CicScheduler().stop();
            else
                startMeasurementImmediately();
        }
        else
            scheduleMesurementForTomorrow(u32StartSource);
    }
    updateGlobalState();
    RunStatusManager.updateUiRunstatus();
}

void CDailyMeasManager::startMeasurementImmediately()
{
    if (m_u32WatchdogId != 0)
        ZEL_LOG(DEBUG, "stop user interaction watchdog, id: %d", static_cast<int>(m_u32WatchdogId));
    else
        ZEL_LOG(DEBUG, "user interaction watchdog was not active (id: 0)");
    stopWait();
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
    ZEL_LOG(INFO, "daily measurement: start measurement now");
}

void CDailyMeasManager::onStartTimerExpired()
{
    m_i64ActivationTime = CSchedulerTools::now();
    coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_START_TRIGGER);
    startMeasurementImmediately();
}

bool CDailyMeasManager::isMeasurementStartForbidden()
{
    if (!isEnabled())
        return false;
    calcTodaysUtcTimes();
    if (shouldMeasurementBeOngoing())
    {
        coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_END_TRIGGER);
        scheduleStopMeasurement();
        return false;
    }
    coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_START_TRIGGER);
    if (isBeforeWindow())
        scheduleStartMeasurement(SRC_RESUME_OR_USER);
    else
        scheduleMesurementForTomorrow(SRC_NEXT_DAY);
    return true;
}

void CDailyMeasManager::showForbiddenStartPopup()
{
    if (m_bPopupShown)
        return;
    m_u32PopupId = PopupManager.storePopup(CPopupWindow::BLOCK_MEAS_WHILE_SCHEDULING, nullptr,
                                           new CTypedConfirm<CDailyMeasManager>(*this, &CDailyMeasManager::onPopupConfirm));
    m_bPopupShown = true;
    coreTimers()->registerTimer(CParams::SLM_DAILY_MEAS_POPUP_CLOSE, POPUP_CLOSE_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CDailyMeasManager::onPopupConfirm(CPopupButton::Enum /*eButton*/)
{
    m_bPopupShown = false;
    coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_POPUP_CLOSE);
}

void CDailyMeasManager::closeForbiddenStartPopup()
{
    PopupManager.closePopup(m_u32PopupId);
    m_bPopupShown = false;
    coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_POPUP_CLOSE);
}

void CDailyMeasManager::stopMeasurementNow()
{
    ZEL_LOG(INFO, "stop measurement now, stop timer expired");
    const uint32_t u32Elapsed = UserInteractionWatchDog.getElapsedTime(m_u32WatchdogId);
    if (m_u32WatchdogId != 0)
    {
        stopWait();
        if (isPowerSaveOn())
            PowerSaveSleep.block(u32Elapsed);
    }
    m_i64ActivationTime = CSchedulerTools::now();
    coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_END_TRIGGER);
    SilentStop.start(&CDailyMeasManager::scheduleNextMeasurement, CSilentStop::CIC_NORMAL);
}

void CDailyMeasManager::scheduleNextMeasurement()
{
    DailyMeasManagerObj.scheduleMesurementForTomorrow(SRC_NEXT_DAY);
}

void CDailyMeasManager::startRestartTimer()
{
    if (!isEnabled() || !shouldMeasurementBeOngoing())
        return;
    ZEL_LOG(DEBUG, "start restart timer");
    stopWait();
    m_u32WatchdogId = UserInteractionWatchDog.startRetriggering(RESTART_WAIT_S, &CDailyMeasManager::prepareStartNow);
}

void CDailyMeasManager::prepareStartNow()
{
    ZEL_LOG(DEBUG, "prepare start now, user interaction watchdog expired");
    DailyMeasManagerObj.m_u32WatchdogId = 0;
    SilentStop.start(&CDailyMeasManager::startNow, CSilentStop::CIC_NORMAL);
}

void CDailyMeasManager::startNow()
{
    ZEL_LOG(DEBUG, "start now");
    DailyMeasManagerObj.m_i64ActivationTime = CSchedulerTools::now();
    DailyMeasManagerObj.startMeasurementImmediately();
}

void CDailyMeasManager::startInitialPowerSaveSleepNow()
{
    DailyMeasManagerObj.m_u32WatchdogId = 0;
    PowerSaveSleep.setDelay(0);
    PowerSaveSleep.schedule(DailyMeasManagerObj.m_i64StartTime);
}

void CDailyMeasManager::deactivateRestartTimer()
{
    if (!isEnabled() || m_u32WatchdogId == 0)
        return;
    ZEL_LOG(DEBUG, "Deactivate restart timer");
    stopWait();
}

bool CDailyMeasManager::disable(void (*pfnCallback)())
{
    if (m_i64ActivationTime == 0)
        return false;
    ZEL_LOG(INFO, "disable");
    bool bStopping = false;
    if (isBeforeWindow())
        coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_START_TRIGGER);
    else if (!isAfterWindow())
    {
        coreTimers()->removeTimer(CParams::SLM_DAILY_MEAS_END_TRIGGER);
        if (RunStatusManager.isMeasurementRunning())
        {
            SilentStop.start(pfnCallback != nullptr ? pfnCallback : &CSilentStop::doNothing, CSilentStop::CIC_NORMAL);
            bStopping = true;
        }
    }
    PowerSaveSleep.disable();
    stopWait();
    m_i64StartTime = 0;
    m_i64EndTime = 0;
    m_i64ActivationTime = 0;
    PowerSaveSleep.setDelay(0);
    return bStopping;
}

void CDailyMeasManager::updateGlobalState()
{
    if (isEnabled() && isPowerSaveOn())
        GlobalStateB.setBits(CGlobalStateSetB::POWER_SAVE_SLEEP);
    else
        GlobalStateB.clearBits(CGlobalStateSetB::POWER_SAVE_SLEEP);
    GlobalStateB.publish();
}

void CDailyMeasManager::setUpdateInProgress()
{
    if (m_i64ActivationTime == 0)
        return;
    ZEL_LOG(INFO, "update in progress");
    if (m_u32WatchdogId != 0)
    {
        UserInteractionWatchDog.changeTimeOut(m_u32WatchdogId, UPDATE_WAIT_S);
        ZEL_LOG(INFO, "measurement restart timeout is set to %d seconds", static_cast<int>(UPDATE_WAIT_S));
    }
    else if (shouldMeasurementBeOngoing())
    {
        SilentStop.start(&CSilentStop::doNothing, CSilentStop::CIC_NORMAL);
        m_u32WatchdogId = UserInteractionWatchDog.startRetriggering(UPDATE_WAIT_S, &CDailyMeasManager::prepareStartNow);
        ZEL_LOG(INFO, "measurement restart timeout is set to %d seconds", static_cast<int>(UPDATE_WAIT_S));
    }
    else
        PowerSaveSleep.setUpdateInProgress();
}

void CDailyMeasManager::stopWait()
{
    UserInteractionWatchDog.stop(m_u32WatchdogId);
    m_u32WatchdogId = 0;
}

void CDailyMeasManager::reset()
{
    stopWait();
    if (m_bPopupShown)
        PopupManager.closePopup(m_u32PopupId);
    *this = CDailyMeasManager{};
}

// Handlers.
bool CDailyMeasOnHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_DAILY_MEAS_ON, CParams::SLM_DAILY_MEAS_POWER_SAVE};
    return registerMyParams(kaeIds);
}

void CDailyMeasRangeHandler::handleAsciiRemoteConfigParam(CStdMsg& msg)
{
    if (msg.getUInt() > m_u32Max)
    {
        sendAsciiRemoteConfigSetResponse(msg.getParam(), CRemoteResponseError::OUT_OF_RANGE);
        return;
    }
    CCoreParamHandler::handleAsciiRemoteConfigParam(msg);
}

bool CDailyMeasHoursHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_DAILY_MEAS_START_HOUR, CParams::SLM_DAILY_MEAS_END_HOUR};
    return registerMyParams(kaeIds);
}

bool CDailyMeasMinutesHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {CParams::SLM_DAILY_MEAS_START_MINUTE, CParams::SLM_DAILY_MEAS_END_MINUTE};
    return registerMyParams(kaeIds);
}

bool CDailyMeasPwrSaveDelayHandler::registerObjectToDispatcher()
{
    return registerMyParam(CParams::SLM_DAILY_MEAS_POWER_SAVE_DELAY_MINUTES);
}

void CDailyMeasStartTriggerHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    DailyMeasManagerObj.onStartTimerExpired();
}

void CDailyMeasEndTriggerHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    DailyMeasManagerObj.stopMeasurementNow();
}

void CDailyMeasPowerSaveTriggerHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    PowerSaveSleep.startNow();
}

void CDailyMeasPopupCloseHandler::handlePeriodicParam(CStdMsg& /*msg*/)
{
    DailyMeasManagerObj.closeForbiddenStartPopup();
}
}  // namespace Qor_Engine
