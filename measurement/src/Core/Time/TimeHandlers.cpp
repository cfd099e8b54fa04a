/*
 * Drives the displays' clock from a repeating timer message and passes commands between the system
 * service and the displays. Each tick sends the time, sends the date if it has changed, looks for
 * jumps of the wall clock and retries refused database writes. The date handler works on the tick
 * handler's clock object, so both use one date-changed flag. The zone handlers combine the stored
 * zone number with the C library's daylight-saving rules.
 */
#include "Core/Time/TimeHandlers.h"

#include "Core/ClientIds.h"
#include "Core/CoreOutbox.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/ThreadAccessors.h"
#include "ValueSets/TimeZones.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

namespace Qor_Engine
{
// Constant-initialised, so it is ready before any dynamic initialiser runs, including those of the
// objects below that are built on it.
constinit CCoreClock CoreClock;
CTimeContinuumCheck TimeContinuumCheck(CoreClock);

CUiTimeHandler UiTimeHandler;
CUiDateHandler UiDateHandler;
CTimeZoneHandler TimeZoneHandler;
CTimeZoneSetSuccessHandler TimeZoneSetSuccessHandler;
CInputControlStatusHandler InputControlStatusHandler;
CTriggerScreenShotHandler TriggerScreenShotHandler;
COpenCalibScreenHandler OpenCalibScreenHandler;
CPavoMenuHandler PavoMenuHandler;

// Display clock.
bool CUiTimeHandler::registerObjectToDispatcher()
{
    const bool bRegistered = registerMyParam(CParams::TIME_TO_UI_TRIGGER);
    // The jump watch gets its starting time before the timer is requested, so no tick can come in
    // ahead of it.
    TimeContinuumCheck.setLastSystemTimeToNow();
    PeriodicEventThread()->registerTimer(CParams::TIME_TO_UI_TRIGGER, TICK_MS, ICommQSCore(),
                                         CPeriodicEvent::TIMER_PERIODIC);
    return bRegistered;
}

void CUiTimeHandler::handlePeriodicParam(CStdMsg& msg)
{
    const uint32_t u32MonotonicMs = msg.getUInt();
    // Read first: this is the call that notices a new day, which the date check below relies on.
    const uint32_t u32Time = m_UiTime.getTime();
    CoreOutbox.sendToAllUis(CParams::SYSTEM_TIME, u32Time);
    if (m_UiTime.isDateChanged())
    {
        m_UiTime.clearDateChanged();
        CoreOutbox.sendToAllUis(CParams::SYSTEM_DATE, m_UiTime.getDate());
    }
    if (SohStreamDataTickHandler().isStreamTick(u32Time))
        SohStreamDataTickHandler().onStreamTick();

    TimeContinuumCheck.trigger(u32MonotonicMs);
    if (!TimeContinuumCheck.isContinuous())
        onTimeJump();
    // The core's steady tick: settings the database refused are written
    // again from here.
    ParamData.retryPendingDataBaseWrites(u32MonotonicMs);
}

void CUiTimeHandler::onTimeJump()
{
    ZEL_LOG(INFO, "Time Continuum Check: found time jump of %lld ms",
            static_cast<long long>(TimeContinuumCheck.getLastJumpMs()));
    // A running measurement keeps its schedule; the next idle jump recomputes it.
    if (RunStatusManager.isMeasurementRunning())
        return;
    DailyMeasManager().initMeasurementStart(CDailyMeasManagerItf::START_SRC_TIME_JUMP);
    CicScheduler().reschedule();
}

// Answers the asking client alone and takes the pending change with it, so the next tick sends no
// date unless the day changes again.
void CUiDateHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CUiTime& uiTime = UiTimeHandler.uiTime();
    CoreOutbox.sendToUi(eId, uiTime.getDate(), u32Client);
    uiTime.clearDateChanged();
}

// Time zone.
void CTimeZoneHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // Stored as received; getTimeZoneOffset does the range check when it reads the number.
    const uint32_t u32Zone = msg.getUInt();
    ParamData.setValue(CParams::TIME_ZONE, &u32Zone, sizeof(u32Zone));
}

int32_t CTimeZoneHandler::getTimeZoneOffset() const
{
    const uint32_t u32Zone = ParamData.getValue(CParams::TIME_ZONE);
    // A zone beyond the table is none the system service offers: UTC.
    return u32Zone < CTimeZone::ENUM_N ? CTimeZone::m_i32OffsetTable[u32Zone] : 0;
}

bool CTimeZoneHandler::isDaylightSavingTimeActive(std::time_t t)
{
    std::tm tmLocal{};
    // A positive tm_isdst means daylight saving; zero, negative (unknown) and a failed conversion
    // count as none.
    return localtime_r(&t, &tmLocal) != nullptr && tmLocal.tm_isdst > 0;
}

// The base offset comes from the stored zone, the daylight-saving answer from the C library, so
// the sum is right only while both stand for the same zone. Berlin in July: 3600 + 3600 = 7200.
int32_t CTimeZoneHandler::getOffset(std::time_t t) const
{
    constexpr int32_t kDaylightSavingShift = 3600;
    return getTimeZoneOffset() + (isDaylightSavingTimeActive(t) ? kDaylightSavingShift : 0);
}

void CTimeZoneSetSuccessHandler::handlePavoCoreParam(CStdMsg& msg)
{
    ZEL_LOG(INFO, "Time Zone setting %s received from Pavo Core", msg.getUInt() == 1 ? "success" : "failure");
    // The system service has rewritten the zone; the C library reads it again.
    tzset();
}

// Display commands of the system service.
void CInputControlStatusHandler::handlePavoCoreParam(CStdMsg& msg)
{
    m_u32Value = msg.getUInt();
    CoreOutbox.sendToUi(msg);
    ParamData.setValue(CParams::INPUT_CONTROL_STATUS, &m_u32Value, sizeof(m_u32Value));
    TaManager().setLed();
}

void CInputControlStatusHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    // The system service owns the state and answers the display itself.
    CStdMsg request = CCoreOutbox::makeMsg(CParams::PARAM_REQUEST, static_cast<uint32_t>(eId), u32Client);
    CoreOutbox.sendToPavoCore(request);
}

void CTriggerScreenShotHandler::handlePavoCoreParam(CStdMsg& msg)
{
    // sendToUi goes by the client in the message, so overwriting it steers the command to the
    // local display.
    msg.setClient(CLIENT_ID_LOCAL_UI);
    CoreOutbox.sendToUi(msg);
}

void COpenCalibScreenHandler::handlePavoCoreParam(CStdMsg&)
{
    // Value-initialised because the whole record travels as one 64-bit number, which the unset
    // fields would otherwise disturb.
    CScreenFocusSelectManager::SData record{};
    record.Screen = CALIBRATION_SCREEN;
    ScreenFocusSelectManagerMf.set(&record);
    CStdMsg msg;
    msg.setup(CParams::SCREEN_FOCUS_SELECT, MFCORE, CLIENT_ALL);
    msg.setValue64ByRef(&record);
    CoreOutbox.sendToAllUis(msg);
}
}  // namespace Qor_Engine
