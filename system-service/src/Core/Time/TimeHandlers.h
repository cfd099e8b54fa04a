#pragma once
// The clock of the displays (the local time twice a second, the date when
// it changes), the time zone between the displays, the root service and
// the measurement program, and the remote date-and-time command.

#include "Core/CoreParamHandler.h"
#include "ScreenFocus/BlockingPopup.h"
#include "time/DisplayClock.h"

namespace Qor_Engine
{
// TIME_TO_UI_TRIGGER: the 500 ms tick of the displays' clock.
class CUiTimeHandler final : public CCoreParamHandler
{
public:
    static constexpr unsigned TICK_MS = 500;

    // Also starts the tick: a repeating timer at the periodic-event thread.
    bool registerObjectToDispatcher() override;
    void handlePeriodicParam(CStdMsg& msg) override;

    CUiTime& uiTime() { return m_UiTime; }
    // The clock the tick reads; nullptr goes back to the system clock.
    void setClockSource(const IClockSource* pClock);

private:
    class CSwitchableClock final : public IClockSource
    {
    public:
        int64_t nowSinceEpochMs() const override { return clock().nowSinceEpochMs(); }
        SLocalTime localTime() const override { return clock().localTime(); }
        const IClockSource* m_pClock = nullptr;

    private:
        const IClockSource& clock() const { return m_pClock != nullptr ? *m_pClock : systemClockSource(); }
    };
    CSwitchableClock m_Clock;
    CUiTime m_UiTime{m_Clock};
};

// SYSTEM_DATE: only a display's request is answered; the date is never set
// here.
class CUiDateHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SYSTEM_DATE); }
    void handleParam(CStdMsg& msg) override;
    // The last date, which consumes a pending change.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// TIME_ZONE: a display's choice goes to the root service, which sets it,
// and to the measurement program; a working message waits for the answer.
class CTimeZoneHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TIME_ZONE); }
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// TIME_ZONE_SET_SUCCESS from the root service: the oldest working message
// closes.
class CTimeZoneSetSuccessHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::TIME_ZONE_SET_SUCCESS); }
    void handleRootServiceParam(CStdMsg& msg) override;
    CPopupIdFifo& workingMessages() { return m_WorkingMessages; }

private:
    CPopupIdFifo m_WorkingMessages;
};

// REMOTE_SYSTEM_SET_DATE_TIME from the measurement program, to the root service.
class CAsciiRemSystemSetDatetimeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::REMOTE_SYSTEM_SET_DATE_TIME); }
    void handleMfCoreParam(CStdMsg& msg) override { sendToRootService(msg); }
};

// REMOTE_SYSTEM_SET_DATE_TIME_RESPONSE from the root service, to the
// measurement program.
class CAsciiRemSystemSetDatetimeResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::REMOTE_SYSTEM_SET_DATE_TIME_RESPONSE);
    }
    void handleRootServiceParam(CStdMsg& msg) override { sendToMfCore(msg); }
};

extern CUiTimeHandler UiTimeHandler;
extern CTimeZoneSetSuccessHandler TimeZoneSetSuccessHandler;
}  // namespace Qor_Engine
