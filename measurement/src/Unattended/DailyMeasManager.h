#pragma once
// Daily measurement: the level meter runs every day in a fixed local time
// window. Periodic-event timers start it 2 s before the window and stop it
// 1 s before its end, then the next day is planned; between two windows the
// instrument may sleep (PowerSaveSleep). A start by anybody outside the
// window is refused with a popup that closes by itself after 20 s. A
// measurement that a user stopped inside the window starts again after 60 s
// without user interaction.
//
// All times are seconds since 1970-01-01 UTC. Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CDailyMeasManager final : public CDailyMeasManagerItf
{
public:
    enum ESchedStartSrc : uint32_t
    {
        SRC_RESUME_OR_USER = 0,
        SRC_CONFIG_LOAD_KIND_1 = 1,
        SRC_CONFIG_LOAD = 2,
        SRC_NEXT_DAY = 3,
        SRC_TIME_JUMP = START_SRC_TIME_JUMP,
    };
    static constexpr uint32_t RESTART_WAIT_S = 60;
    static constexpr uint32_t UPDATE_WAIT_S = 600;
    static constexpr uint32_t POPUP_CLOSE_MS = 20000;
    static constexpr int64_t START_LEAD_MS = 2000;
    static constexpr int64_t END_LEAD_MS = 1000;

    // The level meter is the function and SLM_DAILY_MEAS_ON is not 0.
    bool isEnabled() const override;
    // The same of the settings of a configuration being loaded.
    bool isEnabledInShadow() const;
    // Active, and the loaded settings switch it off or move the window.
    bool isDisablingRequired() const override;
    void initMeasurementStart(uint32_t u32StartSource = SRC_RESUME_OR_USER) override;
    // Ends the schedule; true when a running measurement is being stopped,
    // with the callback as the stop's last step.
    bool disable(void (*pfnCallback)()) override;
    void updateGlobalState();
    // Asked before every start: outside the window the next start is planned
    // and this start is refused.
    bool isMeasurementStartForbidden() override;
    void showForbiddenStartPopup() override;
    void startRestartTimer() override;
    void deactivateRestartTimer() override;
    int64_t getActivationTime() const { return m_i64ActivationTime; }
    // A firmware update waits 600 s for its install before the restart.
    void setUpdateInProgress();

    // The periodic-event timers.
    void onStartTimerExpired();
    void stopMeasurementNow();
    void closeForbiddenStartPopup();

    int64_t getStartTime() const { return m_i64StartTime; }
    // A daily measurement has been started: its start time is set.
    bool isStarted() const override { return m_i64StartTime != 0; }
    int64_t getEndTime() const { return m_i64EndTime; }
    uint32_t getWatchdogId() const { return m_u32WatchdogId; }
    bool isPopupShown() const { return m_bPopupShown; }
    // Tests: as after a program start.
    void reset();

private:
    void calcTodaysUtcTimes();
    bool isBeforeWindow() const;
    bool shouldMeasurementBeOngoing();
    bool isAfterWindow() const;
    void scheduleStartMeasurement(uint32_t u32Source);
    void scheduleStopMeasurement();
    void scheduleMesurementForTomorrow(uint32_t u32Source);
    void schedulePowerSaveSleep(uint32_t u32Source);
    void startMeasurementImmediately();
    void stopWait();
    void onPopupConfirm(CPopupButton::Enum eButton);

    static void prepareStartNow();
    static void startNow();
    static void scheduleNextMeasurement();
    static void startInitialPowerSaveSleepNow();

    int64_t m_i64StartTime = 0;
    int64_t m_i64EndTime = 0;
    int64_t m_i64ActivationTime = 0;
    uint32_t m_u32StartHour = 0;
    uint32_t m_u32StartMinute = 0;
    uint32_t m_u32EndHour = 0;
    uint32_t m_u32EndMinute = 0;
    uint32_t m_u32WatchdogId = 0;
    uint32_t m_u32PopupId = 0;
    bool m_bPopupShown = false;
};
extern CDailyMeasManager DailyMeasManagerObj;

// SLM_DAILY_MEAS_ON and SLM_DAILY_MEAS_POWER_SAVE: a configuration may set
// them, a display may not.
class CDailyMeasOnHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
};

// The hours, minutes and delay as a configuration sets them: above their
// range they fail with code 1; the rest goes the base's way.
class CDailyMeasRangeHandler : public CCoreParamHandler
{
public:
    explicit CDailyMeasRangeHandler(uint32_t u32Max) : m_u32Max(u32Max) {}
    void handleAsciiRemoteConfigParam(CStdMsg& msg) override;

private:
    uint32_t m_u32Max;
};
class CDailyMeasHoursHandler final : public CDailyMeasRangeHandler
{
public:
    CDailyMeasHoursHandler() : CDailyMeasRangeHandler(23) {}
    bool registerObjectToDispatcher() override;
};
class CDailyMeasMinutesHandler final : public CDailyMeasRangeHandler
{
public:
    CDailyMeasMinutesHandler() : CDailyMeasRangeHandler(59) {}
    bool registerObjectToDispatcher() override;
};
// 1440 minutes and more would not leave a day between two windows.
class CDailyMeasPwrSaveDelayHandler final : public CDailyMeasRangeHandler
{
public:
    CDailyMeasPwrSaveDelayHandler() : CDailyMeasRangeHandler(1439) {}
    bool registerObjectToDispatcher() override;
};

class CDailyMeasStartTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_DAILY_MEAS_START_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};
class CDailyMeasEndTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_DAILY_MEAS_END_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};
class CDailyMeasPowerSaveTriggerHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_DAILY_MEAS_POWER_SAVE_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};
class CDailyMeasPopupCloseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_DAILY_MEAS_POPUP_CLOSE); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

extern CDailyMeasOnHandler DailyMeasOnHandler;
extern CDailyMeasHoursHandler DailyMeasHoursHandler;
extern CDailyMeasMinutesHandler DailyMeasMinutesHandler;
extern CDailyMeasPwrSaveDelayHandler DailyMeasPwrSaveDelayHandler;
extern CDailyMeasStartTriggerHandler DailyMeasStartTriggerHandler;
extern CDailyMeasEndTriggerHandler DailyMeasEndTriggerHandler;
extern CDailyMeasPowerSaveTriggerHandler DailyMeasPowerSaveTriggerHandler;
extern CDailyMeasPopupCloseHandler DailyMeasPopupCloseHandler;
}  // namespace Qor_Engine
