/*
 * Passes time, date and time zone between the displays, the root service and the measurement
 * program. A periodic message drives the displays' clock, and a change of zone runs through two
 * handlers that share the list of open working messages.
 */
#include "Core/Time/TimeHandlers.h"

#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <ctime>

namespace Qor_Engine
{
CUiTimeHandler UiTimeHandler;
CUiDateHandler UiDateHandler;
CTimeZoneHandler TimeZoneHandler;
CTimeZoneSetSuccessHandler TimeZoneSetSuccessHandler;
CAsciiRemSystemSetDatetimeHandler AsciiRemSystemSetDatetimeHandler;
CAsciiRemSystemSetDatetimeResponseHandler AsciiRemSystemSetDatetimeResponseHandler;

bool CUiTimeHandler::registerObjectToDispatcher()
{
    // Without the timer thread there is no tick, but the parameter is still registered.
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->registerTimer(CParams::TIME_TO_UI_TRIGGER, TICK_MS, ICommQSCore(), CPeriodicEvent::TIMER_PERIODIC);
    return registerMyParam(CParams::TIME_TO_UI_TRIGGER);
}

void CUiTimeHandler::setClockSource(const IClockSource* pClock)
{
    // m_UiTime was built on m_Clock, so only the pointer inside is switched and m_UiTime stays as
    // it is.
    m_Clock.m_pClock = pClock;
}

void CUiTimeHandler::handlePeriodicParam(CStdMsg&)
{
    sendToAllUis(CParams::SYSTEM_TIME, m_UiTime.getTime());
    if (m_UiTime.isDateChanged())
    {
        // Cleared so that a change of date is sent once and not with every tick.
        m_UiTime.clearDateChanged();
        sendToAllUis(CParams::SYSTEM_DATE, m_UiTime.getDate());
    }
}

void CUiDateHandler::handleParam(CStdMsg&)
{
    // Nobody sets the date through the system service.
}

void CUiDateHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CUiTime& uiTime = UiTimeHandler.uiTime();
    uiTime.clearDateChanged();
    sendToUi(eId, uiTime.getDate(), u32Client);
}

void CTimeZoneHandler::handleUiParam(CStdMsg& msg)
{
    // Opened before the request goes out, so that the answer finds its message in the list.
    BlockingPopup.open(CWorkingMessage::WORKING, TimeZoneSetSuccessHandler.workingMessages());
    storeAndSendToAllUis(CParams::TIME_ZONE, msg.getUInt());
    sendToRootService(CParams::TIME_ZONE, msg.getUInt());
    sendToMfCore(CParams::TIME_ZONE, msg.getUInt());
}

void CTimeZoneHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToMfCore(eId, ParamData.getUint32Value(eId), u32Client);
}

void CTimeZoneSetSuccessHandler::handleRootServiceParam(CStdMsg& msg)
{
    ZEL_LOG(INFO, "Time Zone setting %s received from RootService", msg.getUInt() == 1 ? "success" : "failure");
    // Closes on failure too, or the display would stay blocked.
    BlockingPopup.close(m_WorkingMessages);
    CStdMsg toKolt;
    // Two receivers need two messages, so the copy is taken before msg is sent on.
    msg.plaincopy(toKolt);
    sendToMfCore(msg);
    sendToKoltSetup(toKolt);
    // Later local times of this process use the zone the root service set.
    tzset();
}
}  // namespace Qor_Engine
