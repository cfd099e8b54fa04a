/*
 * Turns brightness, lock and LED-status changes into two root-service parameters, a backlight
 * level and an eight-byte LED record. The handlers pass their messages to the one DisplayManager,
 * which keeps the lock flag and the LED status, while the brightness stays in ParamData and is
 * read when needed. A lock above the lowest brightness dims the display and starts a timer, whose
 * expiry comes back as a message and ends in shutDownDisplay(). init() has to run before the first
 * lock, as it registers that timer.
 */
#include "Core/Display/DisplayManager.h"

#include "Core/ClientIds.h"
#include "Core/Firmware/FirmwareUpdate.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <cstring>

namespace Qor_Engine
{
CDisplayManager DisplayManager;
CPowerLedStatusManager PowerLedStatusManager;
CDisplayBrightnessHandler DisplayBrightnessHandler;
CUiDisplayUnblockHandler UiDisplayUnblockHandler;
CDisplayTimeOutHandler DisplayTimeOutHandler;
CDisplayOffTimerEventHandler DisplayOffTimerEventHandler;

namespace
{
// Maps a brightness step to a backlight level; a step outside the table gets entry 0, so a value
// from a message cannot index past the end. Step 0 is still lit: only a plain level 0, sent
// without this table, makes the display dark.
uint32_t levelOf(uint32_t u32Brightness)
{
    return u32Brightness < CDisplayBrightness::ENUM_N ? CDisplayBrightness::m_u32LevelTable[u32Brightness]
                                                      : CDisplayBrightness::m_u32LevelTable[0];
}

uint32_t storedBrightness()
{
    return ParamData.getUint32Value(CParams::DISPLAY_BRIGHTNESS);
}
}  // namespace

void CDisplayManager::init()
{
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->registerTimer(CParams::DISPLAY_OFF_TIMER_EVENT, DISPLAY_OFF_DELAY_MS, ICommQSCore(),
                               CPeriodicEvent::TIMER_ONE_SHOT);
    unlockDisplay();
}

void CDisplayManager::sendLevel(uint32_t u32Level)
{
    CCoreParamHandler::sendToRootService(CParams::DISPLAY_BRIGHTNESS_ROOT_SVC, u32Level);
}

void CDisplayManager::setBrightness(CDisplayBrightness::Enum eBrightness)
{
    CCoreParamHandler::storeAndSendToAllUis(CParams::DISPLAY_BRIGHTNESS, static_cast<uint32_t>(eBrightness));
    // A locked display takes the new level when it is unlocked.
    if (!m_bLocked)
        sendLevel(levelOf(eBrightness));
}

void CDisplayManager::setLockTimeout(CDisplayOffTimes::Enum eTimeout)
{
    // Stored and passed on only: the delay between dimming and dark stays DISPLAY_OFF_DELAY_MS
    // whatever is chosen here.
    CCoreParamHandler::storeAndSendToAllUis(CParams::DISPLAY_OFF_TIME_VALUE, static_cast<uint32_t>(eTimeout));
    CCoreParamHandler::sendToMfCore(CParams::DISPLAY_OFF_TIME_VALUE, eTimeout);
}

void CDisplayManager::lockDisplay()
{
    // Set before anything else, because shutDownDisplay() returns at once while the flag is false.
    m_bLocked = true;
    if (storedBrightness() == 0)
    {
        // Already the dimmest: dark at once.
        shutDownDisplay();
        return;
    }
    sendLevel(levelOf(0));
    if (CPeriodicEvent* pTimers = PeriodicEventThread())
        pTimers->retriggerTimer(CParams::DISPLAY_OFF_TIMER_EVENT);
}

void CDisplayManager::shutDownDisplay()
{
    // A timer that fires after an unlock changes nothing.
    if (!m_bLocked)
        return;
    sendLevel(0);
    // A status that changed while the display was lit was only remembered; it shows from here on.
    writePowerLedSetup(m_PwrLedSetupTable[m_ePwrLedStatus]);
}

// Leaves a running display-off timer alone; clearing the flag is enough to make its expiry do
// nothing.
void CDisplayManager::unlockDisplay()
{
    m_bLocked = false;
    sendLevel(levelOf(storedBrightness()));
    // While the display is lit the LED shows nothing.
    CPowerLedSetup::SData setup = m_PwrLedSetupTable[m_ePwrLedStatus];
    // Works on a copy of the table entry and clears only its state, so the other fields go out as
    // in the pattern.
    setup.State = 0;
    writePowerLedSetup(setup);
}

void CDisplayManager::setPowerLedStatus(EPwrLedStatus eStatus)
{
    m_ePwrLedStatus = eStatus;
    if (m_bLocked)
        writePowerLedSetup(m_PwrLedSetupTable[eStatus]);
}

void CDisplayManager::writePowerLedSetup(const CPowerLedSetup::SData& setup)
{
    // The record travels as the raw bytes of one 64-bit value; a field that changes its size stops
    // the build here instead of being cut off or overrunning the value.
    static_assert(sizeof(CPowerLedSetup::SData) == 8);
    uint64_t u64Value = 0;
    std::memcpy(&u64Value, &setup, sizeof(setup));
    CCoreParamHandler::sendToRootService(CParams::POWER_LED_SETUP, u64Value);
}

bool CPowerLedStatusManager::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaIds[] = {CParams::POPUP_IS_OPEN_ON_MF, CParams::MEASUREMENT_IS_RUNNING};
    // handleMfCoreParam() takes whatever is not the popup parameter for the measurement one, so a
    // further id in this list needs its own branch there.
    return registerMyParams(kaIds);
}

void CPowerLedStatusManager::handleMfCoreParam(CStdMsg& msg)
{
    if (msg.getParam() == CParams::POPUP_IS_OPEN_ON_MF)
        m_bPopupOnAtMf = msg.getUInt() != 0;
    else
        handleMeasurementRunningNotifications(msg.getUInt() != 0);
    setStatus();
}

void CPowerLedStatusManager::handleMeasurementRunningNotifications(bool bRunning)
{
    m_bMeasurementRunning = bRunning;
    // Runs for each message that says "not running", even if no measurement was running before.
    if (!bRunning)
        FirmwareUpdateStatusNotify::onMeasurementTerminated();
}

void CPowerLedStatusManager::setPopupOnAtOs(bool bOn)
{
    m_bPopupOnAtOs = bOn;
    setStatus();
}

void CPowerLedStatusManager::setStatus()
{
    ZEL_LOG(DEBUG, "OS Popup; %d, MF Popup: %d, Running: %d\n", m_bPopupOnAtOs, m_bPopupOnAtMf,
            m_bMeasurementRunning);
    // A popup on either side counts once. Example: popup on the measurement program and a
    // measurement running give 2 + 1 = 3, the popup pattern; the measurement alone gives 1.
    const unsigned uIndex = ((m_bPopupOnAtOs || m_bPopupOnAtMf) ? 2u : 0u) + (m_bMeasurementRunning ? 1u : 0u);
    DisplayManager.setPowerLedStatus(m_LedStatusTable[uIndex]);
}

void CDisplayBrightnessHandler::handleUiParam(CStdMsg& msg)
{
    DisplayManager.setBrightness(static_cast<CDisplayBrightness::Enum>(msg.getUInt()));
    sendToMfCore(msg);
}

void CDisplayBrightnessHandler::initRootService()
{
    // Replays the stored step as if the local display had just chosen it, so the displays and the
    // measurement program are told again too; a locked display still gets no level.
    CStdMsg msg = makeMsg(CParams::DISPLAY_BRIGHTNESS, storedBrightness(), CLIENT_ID_LOCAL_UI);
    handleUiParam(msg);
}

bool CUiDisplayUnblockHandler::registerObjectToDispatcher()
{
    // Comes before the registration, so the timer exists when the first lock message is
    // dispatched.
    DisplayManager.init();
    return registerMyParam(CParams::DISPLAY_BACKLIGHT_ON);
}

void CUiDisplayUnblockHandler::handleUiParam(CStdMsg& msg)
{
    if (msg.getClient() != CLIENT_ID_LOCAL_UI)
        return;
    // Only 1 unlocks; every other value locks.
    if (msg.getUInt() == 1)
        DisplayManager.unlockDisplay();
    else
        DisplayManager.lockDisplay();
    CStdMsg echo;
    msg.plaincopy(echo);
    sendToUi(echo);
    sendToMfCore(msg);
}

// Unlike the display path this one has no client check: the measurement program may lock and
// unlock whatever client id its message carries.
void CUiDisplayUnblockHandler::handleMfCoreParam(CStdMsg& msg)
{
    if (msg.getUInt() == 1)
        DisplayManager.unlockDisplay();
    else
        DisplayManager.lockDisplay();
    CStdMsg toDisplays;
    msg.plaincopy(toDisplays);
    sendToUi(toDisplays);
    sendToMfCore(msg);
}

void CDisplayTimeOutHandler::handleUiParam(CStdMsg& msg)
{
    DisplayManager.setLockTimeout(static_cast<CDisplayOffTimes::Enum>(msg.getUInt()));
}

void CDisplayTimeOutHandler::handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client)
{
    sendToMfCore(eId, ParamData.getUint32Value(eId), u32Client);
}

void CDisplayOffTimerEventHandler::handlePeriodicParam(CStdMsg&)
{
    DisplayManager.shutDownDisplay();
}
}  // namespace Qor_Engine
