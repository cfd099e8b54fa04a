#include "Unattended/AutorunRestartTimer.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Unattended/DailyMeasManager.h"
#include "Unattended/UserInteractionWatchDog.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"

namespace Qor_Engine
{
CAutorunRestartTimer AutorunRestartTimerObj;
CFwUpdateBtnPressedHandler FwUpdateBtnPressedHandler;

bool CAutorunRestartTimer::isStartNecessary() const
{
    return ParamData.getValue(CParams::MEAS_FUNCTION) == CMeasFunction::SLM &&
           ParamData.getValue(CParams::SLM_AUTO_RUN) != 0 && !StorageSelector().getSelectedPath().empty() &&
           (SaveDialog().isPopupOpen() || !RunStatusManager.isMeasurementRunning());
}

void CAutorunRestartTimer::start()
{
    if (m_bActive || !isStartNecessary())
        return;
    ZEL_LOG(INFO, "autorun measurement was stopped by local interaction -> started timer to restart measurement "
                  "automatically");
    m_u32WatchdogId = UserInteractionWatchDog.startRetriggering(RESTART_WAIT_S, &CAutorunRestartTimer::onWaitExpired);
    m_bActive = true;
}

void CAutorunRestartTimer::deactivate()
{
    if (!m_bActive)
        return;
    m_bActive = false;
    UserInteractionWatchDog.stop(m_u32WatchdogId);
    m_u32WatchdogId = 0;
    ZEL_LOG(INFO, "autorun restart timer is deactivated");
}

void CAutorunRestartTimer::setUpdateInProgress()
{
    if (m_bActive)
        UserInteractionWatchDog.changeTimeOut(m_u32WatchdogId, UPDATE_WAIT_S);
}

void CAutorunRestartTimer::reset()
{
    UserInteractionWatchDog.stop(m_u32WatchdogId);
    *this = CAutorunRestartTimer{};
}

void CAutorunRestartTimer::onWaitExpired()
{
    // The watchdog removes the wait that ended.
    AutorunRestartTimerObj.m_u32WatchdogId = 0;
    SilentStop.start(&CAutorunRestartTimer::startMeasurement, CSilentStop::CIC_NORMAL);
}

void CAutorunRestartTimer::startMeasurement()
{
    ZEL_LOG(INFO, "autorun restart timer is elapsed -> start measurement");
    RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
}

void CFwUpdateBtnPressedHandler::handlePavoCoreParam(CStdMsg& /*msg*/)
{
    ZEL_LOG(INFO, "received firmware update button -> stop measurement if running");
    m_bStoppedRunning = RunStatusManager.isMeasurementRunning();
    SilentStop.start(&CFwUpdateBtnPressedHandler::respondToOsCore, CSilentStop::CIC_NORMAL);
}

void CFwUpdateBtnPressedHandler::respondToOsCore()
{
    if (FwUpdateBtnPressedHandler.m_bStoppedRunning)
    {
        ZEL_LOG(INFO, "measurement was stopped by remote firmware update -> started timer to restart measurement in "
                      "case of failing update");
        if (DailyMeasManagerObj.getActivationTime() != 0)
            DailyMeasManagerObj.startRestartTimer();
        else
            AutorunRestartTimerObj.start();
    }
    FwUpdateBtnPressedHandler.m_bStoppedRunning = false;
    DailyMeasManagerObj.setUpdateInProgress();
    AutorunRestartTimerObj.setUpdateInProgress();
    ZEL_LOG(INFO, "respond to firmware update button - trigger install process");
    CoreOutbox.sendToPavoCore(CParams::FW_UPDATE_BUTTON_PRESSED, 0u);
}
}  // namespace Qor_Engine
