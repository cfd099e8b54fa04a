/*
 * Gathers the readiness reports of the signal processing, the storage, the sensor detection and
 * the noise locator, and decides about an automatic start when all four are in. Each report sets
 * its flag and ends in doResumeTrigger(), which returns early until the set is complete, so their
 * order does not matter. The first complete pass with valid storage sets m_bResumeDone and shuts
 * out later ones. With invalid storage the decision stays open, and a later setStorageValid() can
 * still start the measurement.
 */
#include "Core/RunStatus/StartupMeasResume.h"

#include "Core/GlobalState/GlobalState.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/Neighbours/CoreCollaborators.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "ScreenFocus/BlockingPopup.h"
#include "ZelLog.h"

namespace Qor_Engine
{
namespace
{
constexpr uint32_t kAutoMeasStartSwitch = 4;  // "AutoMeasStart.txt"
constexpr unsigned kEveryDisplay = 0;         // client id
}  // namespace

CStartupMeasResumeManager StartupMeasResumeManager;

void CStartupMeasResumeManager::setDspIsInitialzed()
{
    m_bDspInitialized = true;
    // The displays open with this report: a starting popup opened for an
    // earlier one was dropped on its way to them, so it is shown now.
    if (m_u32StartingPopupId != NO_POPUP)
        BlockingPopup.updateUiAtStartup(kEveryDisplay);
    openStartingPopup();
    doResumeTrigger();
}

void CStartupMeasResumeManager::setAsdInitialized()
{
    m_bVmdInitialized = true;
    openStartingPopup();
    doResumeTrigger();
}

void CStartupMeasResumeManager::setNoiseLocatorInitialized()
{
    m_bNoiseLocatorInitialized = true;
    openStartingPopup();
    doResumeTrigger();
}

void CStartupMeasResumeManager::setStorageValid()
{
    m_bStorageChecked = true;
    m_bStorageValid = true;
    doResumeTrigger();
}

void CStartupMeasResumeManager::setStorageInvalid()
{
    m_bStorageChecked = true;
    m_bStorageValid = false;
    doResumeTrigger();
}

bool CStartupMeasResumeManager::isEverythingInitialized() const
{
    // Storage has to be checked here, not valid: doResumeTrigger() deals with an invalid medium
    // itself.
    return m_bDspInitialized && m_bStorageChecked && m_bVmdInitialized && m_bNoiseLocatorInitialized;
}

bool CStartupMeasResumeManager::isMeasurementToResume(ELogMode eLogMode) const
{
    bool bResume = false;
    const char* pszReason = "start measurement not triggered";
    // The first match in this chain decides and gives the logged reason. Outside SLM nothing
    // resumes, even with the power-loss trigger set.
    if (!isMeasFunctionActive(CMeasFunction::SLM))
    {
        pszReason = "no resume because measurement function is not SLM";
    }
    else if (ParamData.getValue(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME) == CBoolean::TRUE_)
    {
        bResume = true;
        pszReason = "start measurement to resume after power loss";
    }
    else if (FileSwitches().isOn(kAutoMeasStartSwitch))
    {
        bResume = true;
        pszReason = "start measurement triggered by file switch";
    }
    else if (DailyMeasManager().isEnabled())
    {
        bResume = true;
        pszReason = "start measurement triggered by daily measurement";
    }
    else if (SlmAutoRunHandler().isAutorunActive())
    {
        bResume = true;
        pszReason = "start measurement triggered by SLM_AUTO_RUN parameter";
    }
    if (eLogMode == LOG_REASON)
        ZEL_LOG(DEBUG, "%s", pszReason);
    return bResume;
}

void CStartupMeasResumeManager::openStartingPopup()
{
    // Asked silently, because several reports come through here and the reason is to be logged
    // only with the decision.
    if (m_bResumeDone || m_u32StartingPopupId != NO_POPUP || !isMeasurementToResume(LOG_SILENT))
        return;
    m_u32StartingPopupId = BlockingPopup.open(CWorkingMessage::STARTING_MEASUREMENT);
}

void CStartupMeasResumeManager::doResumeTrigger()
{
    if (!isEverythingInitialized() || m_bResumeDone)
        return;
    if (m_bStorageValid)
    {
        // Set even if it turns out that nothing is to resume: the decision is taken once, not the
        // start.
        m_bResumeDone = true;
        triggerMeasurementResume();
    }
    else if (SlmAutoRunHandler().isAutorunActive())
    {
        AutorunFailIndicator().create("Storage is invalid");
    }
    // Reached with valid and invalid storage alike, so the popup does not outlast the first
    // complete set of reports.
    if (m_u32StartingPopupId != NO_POPUP)
        BlockingPopup.close(m_u32StartingPopupId);
}

void CStartupMeasResumeManager::triggerMeasurementResume()
{
    if (!isMeasurementToResume(LOG_REASON))
        return;
    // An enabled daily scheduler takes over the start whatever the reason was: with the power-loss
    // trigger set as well, initMeasurementStart() is called and no START event is sent.
    if (DailyMeasManager().isEnabled())
        DailyMeasManager().initMeasurementStart();
    else
        RunStatusManager.handleUiEvent(COnUiRunstatEvent::START, CRunStatusManager::SRC_LOCAL);
}

void CStartupMeasResumeManager::setPowerLossResumeTrigger(CBoolean::Enum eTrigger)
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        eTrigger = CBoolean::FALSE_;
    updatePowerLossResumeTrigger(eTrigger);
}

void CStartupMeasResumeManager::updatePowerLossResumeTrigger(CBoolean::Enum eTrigger)
{
    const uint32_t u32Trigger = eTrigger == CBoolean::TRUE_ ? 1u : 0u;
    // Called with every run-state change, so only a real change is logged and written.
    if (ParamData.getValue(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME) == u32Trigger)
        return;
    ZEL_LOG(DEBUG, "set power loss resume trigger to %s", u32Trigger != 0 ? "true" : "false");
    ParamData.setValue(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, &u32Trigger, sizeof(u32Trigger));
}
}  // namespace Qor_Engine
