#pragma once
// The displays' clock and date, the time zone that the system service
// chose, and a few display commands of the system service that live beside
// them: input-control status, screenshot, calibration screen, system menus.
//
// Core thread only.

#include "Core/CoreOutbox.h"
#include "Core/CoreParamHandler.h"
#include "time/DisplayClock.h"

#include <cstdint>
#include <ctime>

namespace Qor_Engine
{
// The clock that the core's time handlers read: the system's, unless a test
// puts its own in.
class CCoreClock final : public IClockSource
{
public:
    constexpr CCoreClock() = default;
    // nullptr goes back to the system clock.
    void use(const IClockSource* pClock) { m_pClock = pClock; }
    int64_t nowSinceEpochMs() const override { return source().nowSinceEpochMs(); }
    SLocalTime localTime() const override { return source().localTime(); }

private:
    const IClockSource& source() const { return m_pClock != nullptr ? *m_pClock : systemClockSource(); }
    const IClockSource* m_pClock = nullptr;
};
extern CCoreClock CoreClock;
extern CTimeContinuumCheck TimeContinuumCheck;

// TIME_TO_UI_TRIGGER: the 500 ms tick of the displays' clock.
class CUiTimeHandler final : public CCoreParamHandler
{
public:
    // The period that the jump watch judges the wall clock against.
    static constexpr unsigned TICK_MS = CTimeContinuumCheck::TICK_PERIOD_MS;

    // Also starts the tick: the repeating timer at the periodic-event thread.
    bool registerObjectToDispatcher() override;
    // The tick message carries the monotonic time in milliseconds.
    void handlePeriodicParam(CStdMsg& msg) override;

    CUiTime& uiTime() { return m_UiTime; }

private:
    void onTimeJump();

    CUiTime m_UiTime{CoreClock};
};

// SYSTEM_DATE: a display asks for the date.
class CUiDateHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SYSTEM_DATE); }
    // Nobody sets the date here; every message is dropped without a log.
    void handleParam(CStdMsg&) override {}
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// TIME_ZONE, as the system service chose it.
class CTimeZoneHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TIME_ZONE); }
    void handlePavoCoreParam(CStdMsg& msg) override;

    // Seconds east of UTC of the stored zone, without daylight saving.
    int32_t getTimeZoneOffset() const;
    // With an hour more while the C library's local rules have daylight
    // saving at t (seconds since 1970).
    int32_t getOffset(std::time_t t) const;
    int32_t getCurrentOffset() const { return getOffset(std::time(nullptr)); }
    static bool isDaylightSavingTimeActive(std::time_t t);
    static bool isDaylightSavingTimeCurrentlyActive() { return isDaylightSavingTimeActive(std::time(nullptr)); }
};

// TIME_ZONE_SET_SUCCESS: the system service has (or has not) changed the zone.
class CTimeZoneSetSuccessHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TIME_ZONE_SET_SUCCESS); }
    void handlePavoCoreParam(CStdMsg& msg) override;
};

// INPUT_CONTROL_STATUS: which program's screens take the input. The system
// service decides; the measurement program passes it on and keeps it.
class CInputControlStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::INPUT_CONTROL_STATUS); }
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    uint32_t getValue(CParams::Enum) override { return m_u32Value; }

private:
    uint32_t m_u32Value = 0;
};

// TRIGGER_MF_SCREEN_SHOT: only the local display can take a screenshot.
class CTriggerScreenShotHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TRIGGER_MF_SCREEN_SHOT); }
    void handlePavoCoreParam(CStdMsg& msg) override;
};

// OPEN_CALIB_SCREEN: the system service opens the calibration screen.
class COpenCalibScreenHandler final : public CCoreParamHandler
{
public:
    static constexpr uint8_t CALIBRATION_SCREEN = 9;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::OPEN_CALIB_SCREEN); }
    void handlePavoCoreParam(CStdMsg& msg) override;
};

// OPEN_MAIN_MENU and OPEN_QUICK_MENU: the system menus belong to the system
// service.
class CPavoMenuHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        static constexpr CParams::Enum kaeIds[] = {CParams::OPEN_MAIN_MENU, CParams::OPEN_QUICK_MENU};
        return registerMyParams(kaeIds);
    }
    void handleUiParam(CStdMsg& msg) override { CoreOutbox.sendToPavoCore(msg); }
};

extern CUiTimeHandler UiTimeHandler;
extern CUiDateHandler UiDateHandler;
extern CTimeZoneHandler TimeZoneHandler;
extern CTimeZoneSetSuccessHandler TimeZoneSetSuccessHandler;
extern CInputControlStatusHandler InputControlStatusHandler;
extern CTriggerScreenShotHandler TriggerScreenShotHandler;
extern COpenCalibScreenHandler OpenCalibScreenHandler;
extern CPavoMenuHandler PavoMenuHandler;
}  // namespace Qor_Engine
