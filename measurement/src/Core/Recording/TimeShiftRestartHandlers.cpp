/*
 * Restarts the level-meter measurement when the signal processing reports a clock shift. The shift
 * is stored, a silent stop runs, and its callback opens the popup and issues the new start. The
 * popup handler's open flag feeds back into isRestartAllowed, so no further restart begins until
 * that popup has gone.
 */
#include "Core/Recording/TimeShiftRestartHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

namespace Qor_Engine
{
CAudioClockTimeShiftHandler AudioClockTimeShiftHandler;
CSlmMeasRestartOnTimeSyncHandler SlmMeasRestartOnTimeSyncHandler;

// The restart popup.

void CSlmMeasRestartOnTimeSyncHandler::openPopup()
{
    if (m_bOpen)
        return;
    // Set on queuing, not on showing, so restarts are held off even while the popup waits its
    // turn.
    m_bOpen = true;
    m_u32Popup = PopupManager.storePopup(
        CPopupWindow::MEAS_RESTART_ON_TIME_CORRECTION,
        new CTypedEmit<CSlmMeasRestartOnTimeSyncHandler>(*this, &CSlmMeasRestartOnTimeSyncHandler::onEmit),
        new CTypedConfirm<CSlmMeasRestartOnTimeSyncHandler>(*this, &CSlmMeasRestartOnTimeSyncHandler::onConfirm));
}

void CSlmMeasRestartOnTimeSyncHandler::onEmit()
{
    coreTimers()->registerTimer(CParams::SLM_CLOSE_RESTART_ON_TIME_CORR_POPUP, CLOSE_AFTER_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CSlmMeasRestartOnTimeSyncHandler::onConfirm(CPopupButton::Enum)
{
    m_bOpen = false;
    removeTimer();
}

void CSlmMeasRestartOnTimeSyncHandler::removeTimer()
{
    coreTimers()->removeTimer(CParams::SLM_CLOSE_RESTART_ON_TIME_CORR_POPUP);
}

void CSlmMeasRestartOnTimeSyncHandler::handlePeriodicParam(CStdMsg&)
{
    // A tick that arrives after the popup was confirmed must not close by an outdated id.
    if (m_bOpen)
        PopupManager.closePopup(m_u32Popup);
    m_bOpen = false;
    removeTimer();
}

void CSlmMeasRestartOnTimeSyncHandler::handleCloseEvent()
{
    // Only the bookkeeping, with no closePopup. If the flag stayed set, isRestartAllowed would
    // refuse every later restart.
    m_bOpen = false;
    removeTimer();
}

// The restart.

bool CAudioClockTimeShiftHandler::isRestartAllowed() const
{
    return !FileSwitches().isOn(SUPPRESS_SWITCH) && !SilentStop.isActive() &&
           !SlmMeasRestartOnTimeSyncHandler.isPopupOpen();
}

void CAudioClockTimeShiftHandler::restartAfterSilentStop()
{
    // Static because SilentStop takes a plain function pointer; it leads back to the one global
    // instance.
    AudioClockTimeShiftHandler.restartMeasurement();
}

void CAudioClockTimeShiftHandler::triggerMeasurementRestart()
{
    SilentStop.start(&CAudioClockTimeShiftHandler::restartAfterSilentStop, CSilentStop::CIC_NORMAL);
}

void CAudioClockTimeShiftHandler::restartMeasurement()
{
    // Opened before the start, so that a shift reported early in the new run is already refused.
    SlmMeasRestartOnTimeSyncHandler.openPopup();
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
}

void CAudioClockTimeShiftHandler::handleDspParam(CStdMsg& msg)
{
    if (isRestartAllowed())
    {
        // Stored before the restart, whose setup takes it. With a shift of 120 both fields hold
        // 120; takeTimeShift returns 120 and leaves 0, while displays still read 120. A negative
        // shift survives as its bit pattern: 0xFFFFFF88 is taken as -120. A refused shift changes
        // neither field.
        m_u32TimeShift = msg.getUInt();
        m_u32ShiftForSetup = m_u32TimeShift;
        ZEL_LOG(WARNING, "Measure time is out of sync - restart SLM measurement");
        triggerMeasurementRestart();
    }
    CoreOutbox.sendToRootService(msg);
}

void CAudioClockTimeShiftHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, m_u32TimeShift, u32Client);
    CoreOutbox.sendToUi(msg);
}
}  // namespace Qor_Engine
