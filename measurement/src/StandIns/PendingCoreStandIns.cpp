#include "StandIns/PendingCoreStandIns.h"

#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "StandIns/CoreCollaboratorStandIns.h"
#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"

namespace Qor_Engine
{
std::atomic<bool> g_bPendingStandInMeasurementRunning{false};

// Run-status manager.
CRunStatusManager RunStatusManager;
void CRunStatusManager::handleUiEvent(COnUiRunstatEvent::Enum, EUiEventSrc) {}
void CRunStatusManager::handleDspEvent(COnDspRunstatEvent::Enum) {}
void CRunStatusManager::handleFileEvent(const CFileRunstatEvent::SData&) {}
void CRunStatusManager::mapRt60Runstatus(uint32_t) {}
void CRunStatusManager::handleDiskFull() {}
void CRunStatusManager::handleDiskMissing() {}
void CRunStatusManager::handleRemoteReset() {}
void CRunStatusManager::stopFromInsufficientDiskPerformance()
{
    if (isMeasurementRunning())
        ZEL_LOG(WARNING, "Stopping measurement because of disk performance problem");
}
void CRunStatusManager::handleSaveButtonPressed() {}
void CRunStatusManager::handleSavingFinished() {}
void CRunStatusManager::resetPauseAtMeasFunctionChange() {}
void CRunStatusManager::toggleRunStatusForEvent(bool) {}
void CRunStatusManager::setUiStatusToRunning() {}
void CRunStatusManager::updateUiRunstatus() {}
void CRunStatusManager::setBlockFileCloseEvent(bool bBlock) { m_bBlockFileCloseEvent = bBlock; }
void CRunStatusManager::sendRemoteResponse(CRemoteResponseError::Enum) {}
void CRunStatusManager::storeRemoteSource(EUiEventSrc) {}
bool CRunStatusManager::isMeasurementRunning() const { return g_bPendingStandInMeasurementRunning.load(); }
bool CRunStatusManager::isMeasurementSaving() const { return false; }
bool CRunStatusManager::isStartTimeValid() const { return false; }
bool CRunStatusManager::isStopCommandNeededForStopping() const { return isMeasurementRunning(); }
bool CRunStatusManager::isStorageNeeded() const { return false; }
bool CRunStatusManager::isAutoSaveManual() const { return true; }

// Silent stop: nothing ever runs, so the finishing step runs at once.
CSilentStop SilentStop;
void CSilentStop::start(FinishFn pfnFinish, ECic)
{
    if (pfnFinish != nullptr)
        pfnFinish();
}
void CSilentStop::exec() {}

// Start time.
CStartTime StartTime;
void CStartTime::setToNow() {}
void CStartTime::set(int64_t i64Ms)
{
    m_i64Ms = i64Ms;
    m_bValid = true;
}
void CStartTime::setInvalid() { m_bValid = false; }
}  // namespace Qor_Engine
