#include "StandIns/RunStatusNeighbourStandIns.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace Qor_Engine
{
namespace
{
// The SD card's first partition, where the system service mounts it.
constexpr const char* kpszSelectedMedium = "/media/SdCard1";
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
}  // namespace

CRecordingManager RecordingManager;
CAutorunRestartTimer AutorunRestartTimer;
CCicMeasControl CicMeasControl;
CCicScheduler CicScheduler;
CDailyMeasManager DailyMeasManager;

bool CSaveDialog::m_bAutoSaveRequest = false;
bool CSaveDialog::m_bRemote = false;
bool CSaveDialog::m_bStayOpen = false;
bool CStorageSelector::m_bPopupOpen = false;
CStorageSelector::FreeMiBReader CStorageSelector::m_pfnFreeMiB = &CStorageSelector::freeMiBOf;
bool CDailyMeasManager::m_bEnabled = false;

bool CSaveDialog::openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus)
{
    ZEL_LOG(DEBUG, "CSaveDialog::openAtMeasStop stand-in (disk status %u)", static_cast<unsigned>(eDiskStatus));
    if (m_bStayOpen)
        return true;
    RunStatusManager.handleSavingFinished();
    return false;
}

void CSaveDialog::setFileClosed()
{
    ZEL_LOG(DEBUG, "CSaveDialog::setFileClosed stand-in");
}

bool CSaveDialog::handleRemoteReset()
{
    ZEL_LOG(DEBUG, "CSaveDialog::handleRemoteReset stand-in");
    return false;
}

void CSaveDialog::notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action)
{
    ZEL_LOG(DEBUG, "CSaveDialog::notifyMeasSeriesLastCycleActionToDsp stand-in (%u)", u32Action);
}

void CRecordingManager::setupDsp()
{
    ZEL_LOG(DEBUG, "RecordingManager.setupDsp stand-in");
}

void CRecordingManager::openFiles()
{
    ZEL_LOG(DEBUG, "RecordingManager.openFiles stand-in");
}

bool CRecordingManager::closeFiles()
{
    ZEL_LOG(DEBUG, "RecordingManager.closeFiles stand-in");
    const bool bWereOpen = m_bFilesOpen;
    m_bFilesOpen = false;
    return bWereOpen;
}

void CRecordingManager::abortRecording()
{
    ZEL_LOG(DEBUG, "RecordingManager.abortRecording stand-in");
}

void CRecordingManager::setFileError(CFileError::Enum eError, bool bStopped)
{
    ZEL_LOG(DEBUG, "RecordingManager.setFileError stand-in (%u, %d)", static_cast<unsigned>(eError),
            bStopped ? 1 : 0);
}

std::string CStorageSelector::getSelectedPath()
{
    const std::string sPath = RuntimeEnv::path(kpszSelectedMedium);
    struct stat st{};
    if (::stat(sPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return sPath;
}

bool CStorageSelector::isMeasStartPossible()
{
    const std::string sPath = getSelectedPath();
    if (sPath.empty())
    {
        openPopup(CPopupWindow::MEAS_START_ERR_STORAGE_MISSING);
        return false;
    }
    const double dFreeMiB = m_pfnFreeMiB(sPath.c_str());
    // A medium whose free space cannot be read is no medium to record on.
    if (dFreeMiB < 0.0)
    {
        openPopup(CPopupWindow::MEAS_START_ERR_STORAGE_MISSING);
        return false;
    }
    if (dFreeMiB < MIN_FREE_MIB)
    {
        openPopup(CPopupWindow::MEAS_START_ERR_STORAGE_FULL);
        return false;
    }
    return true;
}

double CStorageSelector::freeMiBOf(const char* pszPath)
{
    struct statvfs fs{};
    if (::statvfs(pszPath, &fs) != 0)
        return -1.0;
    return static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize) / kBytesPerMiB;
}

void CStorageSelector::openPopup(CPopupWindow::Enum eWindow)
{
    // Nothing is queued while no popup is current, so without a current one
    // the selector's popup has been closed, confirmed or not.
    if (m_bPopupOpen && PopupManager.isPopupCurrent())
        return;
    static CStorageSelector selector;
    m_bPopupOpen = true;
    PopupManager.storePopup(eWindow, nullptr, new CTypedConfirm<CStorageSelector>(selector, &CStorageSelector::onConfirm));
}

void CStorageSelector::onConfirm(CPopupButton::Enum)
{
    m_bPopupOpen = false;
}

void CDailyMeasManager::showStartForbiddenPopup()
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::showStartForbiddenPopup stand-in");
}

void CDailyMeasManager::startRestartTimer()
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::startRestartTimer stand-in");
}

void CDailyMeasManager::deactivateRestartTimer()
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::deactivateRestartTimer stand-in");
}

void CDailyMeasManager::initMeasurementStart(uint32_t u32StartSource)
{
    ZEL_LOG(DEBUG, "CDailyMeasManager::initMeasurementStart stand-in (%u)", static_cast<unsigned>(u32StartSource));
}

void CAutorunRestartTimer::start()
{
    ZEL_LOG(DEBUG, "AutorunRestartTimer.start stand-in");
}

void CAutorunRestartTimer::deactivate()
{
    ZEL_LOG(DEBUG, "AutorunRestartTimer.deactivate stand-in");
}

void CAutorunFailIndicator::create(const char* pszReason)
{
    ZEL_LOG(DEBUG, "CAutorunFailIndicator::create stand-in (%s)", pszReason);
}

void CAutorunFailIndicator::remove()
{
    ZEL_LOG(DEBUG, "CAutorunFailIndicator::remove stand-in");
}

void CCicScheduler::start()
{
    ZEL_LOG(DEBUG, "CicScheduler.start stand-in");
}

void CCicScheduler::stop()
{
    ZEL_LOG(DEBUG, "CicScheduler.stop stand-in");
}

void CCicScheduler::startVerification(void (*pfnDone)())
{
    ZEL_LOG(DEBUG, "CicScheduler.startVerification stand-in");
    if (pfnDone != nullptr)
        pfnDone();
}

void CPushLockState::set(bool bLocked)
{
    ZEL_LOG(DEBUG, "CPushLockState::set stand-in (%d)", bLocked ? 1 : 0);
}

void CMeasSeriesFolderIdx::increment()
{
    ZEL_LOG(DEBUG, "CMeasSeriesFolderIdx::increment stand-in");
}

void CMeasSeriesFolderIdx::decrement()
{
    ZEL_LOG(DEBUG, "CMeasSeriesFolderIdx::decrement stand-in");
}

void CSplitTimeUiViewHandler::updateAtMeasStart()
{
    ZEL_LOG(DEBUG, "CSplitTimeUiViewHandler::updateAtMeasStart stand-in");
}

void CSplitTimeUiViewHandler::updateAtMeasStop()
{
    ZEL_LOG(DEBUG, "CSplitTimeUiViewHandler::updateAtMeasStop stand-in");
}

void CAudioFileSetupHandler::resetFileIndex()
{
    ZEL_LOG(DEBUG, "CAudioFileSetupHandler::resetFileIndex stand-in");
}

void CM8DigitalIoHandler::handleMeasStop()
{
    ZEL_LOG(DEBUG, "CM8DigitalIoHandler::handleMeasStop stand-in");
}

void CPartitionBtnPressedHandler::openStartPartitionPopup()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::openStartPartitionPopup stand-in");
}

void CPartitionBtnPressedHandler::markPartitionToEnd()
{
    ZEL_LOG(DEBUG, "CPartitionBtnPressedHandler::markPartitionToEnd stand-in");
}

void CSiToggleLiveValuesVisibilityHandler::sendSpectrumAndUpdateDspWithLiveStatus()
{
    ZEL_LOG(DEBUG, "CSiToggleLiveValuesVisibilityHandler::sendSpectrumAndUpdateDspWithLiveStatus stand-in");
}
void CRecordingManager::changeRecordingFcn(CMeasFunction::Enum eFunction)
{
    ZEL_LOG(DEBUG, "CRecordingManager::changeRecordingFcn stand-in (%u)", static_cast<unsigned>(eFunction));
}

void CCicScheduler::reschedule()
{
    ZEL_LOG(DEBUG, "CCicScheduler::reschedule stand-in");
}
}  // namespace Qor_Engine
