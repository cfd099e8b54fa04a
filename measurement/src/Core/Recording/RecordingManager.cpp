/*
 * Prepares the setup of a measurement, has its recording files opened and closed by message, and
 * turns file errors into popups and a silent stop. The manager of the active function builds the
 * setup; setupDsp sends it to the signal processing and keeps a copy in m_hSetup while recording
 * is on. openFiles adds start time and path to that copy and gives it to the recording thread, so
 * it has to come after setupDsp. closeFiles or setFileError ends the cycle and clears the
 * recording state.
 */
#include "Core/Recording/RecordingManager.h"

#include "Core/CoreOutbox.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/SlmRecordingManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/SilentStop.h"
#include "Core/RunStatus/StartTime.h"
#include "Payloads/SlmResults.h"
#include "Payloads/TextTimeNetwork.h"
#include "ZelLog.h"
#include "recording/RecordingPath.h"
#include "sensor/VmdData.h"
#include "units/ScaleValue.h"

#include <cstring>
#include <ctime>
#include <exception>

namespace Qor_Engine
{
CDefaultRecordingManager DefaultRecordingManager;
constexpr CRecordingManager::CRecordingManager()
    : m_pActive(&SlmRecordingManager), m_hSetup(INVALID_PAYLOAD_HEAPOBJECT), m_u32RecordingOn(0)
{
}
// Constant-initialised: the program's wiring may set the function managers
// before this unit's dynamic initialisation.
constinit CRecordingManager RecordingManagerObj;

// Indexed by CFileError, so the entries must keep the order of that enum; its last two errors
// share one window.
const CPopupWindow::Enum CRecordingManager::m_aeFileErrRunning[CFileError::ENUM_N] = {
    NO_POPUP,
    CPopupWindow::OPEN_PERMISSION_ERROR_RUNNING,
    CPopupWindow::OPEN_PATH_ERROR_RUNNING,
    CPopupWindow::WRITE_ERROR_RUNNING,
    CPopupWindow::WRITE_ERROR_RUNNING,
};
const CPopupWindow::Enum CRecordingManager::m_aeFileErrSaving[CFileError::ENUM_N] = {
    NO_POPUP,
    CPopupWindow::OPEN_PERMISSION_ERROR_SAVING,
    CPopupWindow::OPEN_PATH_ERROR_SAVING,
    CPopupWindow::WRITE_ERROR_SAVING,
    CPopupWindow::WRITE_ERROR_SAVING,
};

namespace
{
template <class T>
void getStored(CParams::Enum eId, T& value)
{
    ParamData.get(eId, &value, sizeof(value));
}

// A second heap buffer with the same bytes; invalid when none is free.
hheapobj_t deepCopy(hheapobj_t hSource)
{
    // Takes the whole allocation, so the copy works for whichever setup type the active manager
    // has built.
    const uint32_t u32Size = hSource.getAllocatedSize();
    const hheapobj_t hCopy = hheapobj_t::alloc(u32Size);
    if (hCopy.dataptr() == nullptr)
        return hheapobj_t();
    std::memcpy(hCopy.dataptr(), hSource.dataptr(), u32Size);
    return hCopy;
}
}  // namespace

// The family's shared parts.

void CRecordingFcnBase::fillMeasSeriesIdx()
{
    // Default for functions without a series: the path gets no series index.
    SavePathObj.setMeasSeriesIdx(CRecordingPathSetup::NONE);
}

// Reports a file event without error straight to the run-status manager; this default sends
// nothing to the recording thread.
void CRecordingFcnBase::abortRecording()
{
    const CFileRunstatEvent::SData closed = {COnFileRunstatEvent::EVENT_1, CFileError::NONE};
    RunStatusManager.handleFileEvent(closed);
}

bool CRecordingFcnBase::isDaylightSavingTimeActive()
{
    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm_isdst is negative when the C library does not know, so only a positive value counts: 1
    // gives true, 0 and -1 give false.
    return local.tm_isdst > 0;
}

void CRecordingFcnBase::fillGeneralSetupBuffer(CRecordingGeneralSetup::SData* pSetup)
{
    // The start time is the one field that survives the memset: it is read before and put back
    // after.
    const int64_t i64StartTime = pSetup->StartTime;
    std::memset(pSetup, 0, sizeof(*pSetup));
    pSetup->StartTime = i64StartTime;
    pSetup->DecimalSeparator = ParamData.getValue(CParams::DECIMAL_SEPARATOR);
    pSetup->TimeZone = ParamData.getValue(CParams::TIME_ZONE);
    pSetup->DaylightSaving = isDaylightSavingTimeActive() ? 1 : 0;
    getStored(CParams::CURRENT_CONFIG, pSetup->ConfigName);
    // A stored name that fills the whole array would have no terminator, so the last byte is
    // forced to zero.
    pSetup->ConfigName.String[sizeof(pSetup->ConfigName.String) - 1] = '\0';
}

void CRecordingFcnBase::fillHwSetupBuffer(CRecordingHwsetup::SData* pSetup)
{
    std::memset(pSetup, 0, sizeof(*pSetup));
    float f32Sensitivity = 0.0f;
    getStored(CParams::SENSOR_SENSITIVITY, f32Sensitivity);
    pSetup->Sensitivity = CScaleValue::getScaled(f32Sensitivity);
    pSetup->SensitivityTime = CurrentSensitivity.getTime();
    pSetup->SensitivityStatus = CurrentSensitivity.getSensitivityStatus();
    pSetup->ManufacturerId = ParamData.getValue(CParams::SENSOR_MANUFACTURER_ID);
    pSetup->ModelNumber = ParamData.getValue(CParams::SENSOR_MODEL_NUMBER);
    pSetup->SerialNumber = ParamData.getValue(CParams::SENSOR_SERIAL_NUMBER);
    pSetup->SoundFieldCorrection = ParamData.getValue(CParams::SENSOR_SOUND_FIELD_CORRECTIONS);
    pSetup->AccessoryCorrection = ParamData.getValue(CParams::SENSOR_ACCESSORY_CORRECTION);
    CString::SData serial{};
    getStored(CParams::SERIAL_NUMBER_STR, serial);
    // Copies one byte less than the field holds; the last byte stays zero from the memset, which
    // terminates even a cut serial number.
    std::memcpy(pSetup->DeviceSerial, serial.String, sizeof(pSetup->DeviceSerial) - 1);
    pSetup->SensorDetected = ParamData.getValue(CParams::SENSOR_DETECTED) != 0 ? 1 : 0;
}

// The entry of the run-status manager.

void CRecordingManager::setFunctionManager(CMeasFunction::Enum eFunction, CRecordingFcnBase* pManager)
{
    if (eFunction < CMeasFunction::ENUM_N)
        m_apManagers[eFunction] = pManager;
}

// Functions other than these three, and one of the three without a manager set, get
// DefaultRecordingManager, so m_pActive is never null afterwards.
void CRecordingManager::changeRecordingFcn(CMeasFunction::Enum eFunction)
{
    const bool bOwn = eFunction == CMeasFunction::SLM || eFunction == CMeasFunction::REVERBERATION_TIME ||
                      eFunction == CMeasFunction::STIPA;
    CRecordingFcnBase* pOwn = bOwn ? m_apManagers[eFunction] : nullptr;
    m_pActive = pOwn != nullptr ? pOwn : &DefaultRecordingManager;
    ZEL_LOG(DEBUG, "changeRecordingFcn (%u)%s", static_cast<unsigned>(eFunction),
            pOwn != nullptr ? "" : ": records nothing");
}

void CRecordingManager::freeHeapHandle()
{
    if (m_hSetup.dataptr() != nullptr)
        m_hSetup.free();
    // With the handle reset, a second call finds no data and does not free the same buffer twice.
    m_hSetup = hheapobj_t();
}

void CRecordingManager::setupDsp()
{
    if (m_pActive == nullptr)
        changeRecordingFcn(CMeasFunction::SLM);
    // A setup left over from a measurement whose files were not opened is released before m_hSetup
    // is used again.
    freeHeapHandle();
    m_u32RecordingOn = m_pActive->isRecordingOn() ? 1 : 0;
    const hheapobj_t hSetup = m_pActive->getNewSetup();
    if (hSetup.dataptr() == nullptr)
        return;
    // The original buffer leaves with the message below, so the copy has to be made first. If no
    // buffer is free, m_hSetup stays invalid and openFiles sends nothing.
    if (m_u32RecordingOn != 0)
        m_hSetup = deepCopy(hSetup);
    CStdMsg msg = CCoreOutbox::makeMsg(m_pActive->getSetupParam(), hSetup, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDsp(msg);
}

void CRecordingManager::setStartTime()
{
    if (m_hSetup.dataptr() == nullptr)
        return;
    // A manager may return null here, and then no start time is written.
    if (int64_t* pi64Start = m_pActive->getpStartTime(m_hSetup); pi64Start != nullptr)
        *pi64Start = StartTime.get();
}

void CRecordingManager::getPathSetup()
{
    if (m_hSetup.dataptr() == nullptr)
        return;
    CRecordingPathSetup::SData* pPath = m_pActive->getPathSetup(m_hSetup);
    if (pPath == nullptr)
        return;
    // The series index goes to SavePathObj before get() fills in the path.
    m_pActive->fillMeasSeriesIdx();
    SavePathObj.get(pPath);
}

void CRecordingManager::openFiles()
{
    // Done even when nothing is recorded, hence ahead of the early return.
    SavePathObj.setCreateTimeAtStartup();
    if (m_u32RecordingOn == 0 || m_hSetup.dataptr() == nullptr)
        return;
    setStartTime();
    try
    {
        getPathSetup();
    }
    catch (const CSavePathException& e)
    {
        ZEL_LOG(ERROR, "Recording files not opened: %s", e.what());
        // Without a path the recording thread gets no message. m_bFilesOpen is not set, so
        // closeFiles later takes its branch for files that were not opened.
        freeHeapHandle();
        return;
    }
    // Reads the setup through m_hSetup, so it has to run before the buffer is given away below.
    m_pActive->triggerWeatherSetup(*static_cast<const CRecordingSlmSetup::SData*>(m_hSetup.dataptr()));
    CStdMsg msg = CCoreOutbox::makeMsg(m_pActive->getSetupParam(), m_hSetup, CCoreOutbox::CLIENT_ALL);
    m_hSetup = hheapobj_t();  // the recording thread's from now on
    CoreOutbox.sendToRecording(msg);
    m_bFilesOpen = true;
}

// Returns whether files were open on entry. After a successful openFiles the first call sends both
// close messages and returns true; a second call sends neither, runs handleMeasStop of the active
// manager and returns false.
bool CRecordingManager::closeFiles()
{
    const bool bWereOpen = m_bFilesOpen;
    if (m_bFilesOpen)
    {
        CoreOutbox.sendToRecording(CParams::RECORDING_CLOSE_FILE, 0u);
        CStdMsg weather = CCoreOutbox::makeMsg(CParams::RECORDING_WEATHER_CLOSE_FILE, 0u, CCoreOutbox::CLIENT_ALL);
        CoreOutbox.sendToKoltCore(weather);
        m_bFilesOpen = false;
    }
    else
    {
        m_pActive->handleMeasStop();
        freeHeapHandle();
    }
    m_u32RecordingOn = 0;
    return bWereOpen;
}

CPopupWindow::Enum CRecordingManager::getFileErrMsg(CFileError::Enum eError, bool bRunning)
{
    // Guards both tables: a value outside the enum gives no popup instead of an access past the
    // end.
    if (eError >= CFileError::ENUM_N)
        return NO_POPUP;
    return bRunning ? m_aeFileErrRunning[eError] : m_aeFileErrSaving[eError];
}

void CRecordingManager::setFileError(CFileError::Enum eError, bool bRunning)
{
    // The state is cleared before the error is looked at, so NONE also ends the recording state,
    // but without popup or stop.
    m_u32RecordingOn = 0;
    m_bFilesOpen = false;
    freeHeapHandle();
    if (eError == CFileError::NONE)
        return;
    // An error that arrives during a silent stop stores neither path nor popup, which leaves the
    // path of an earlier error in place.
    if (!SilentStop.isActive())
    {
        CString::SData path{};
        CLastErrorPathname::get(path.String, sizeof(path.String));
        ParamData.setValue(CParams::REPORTING_ERROR_PATH, &path, sizeof(path));
        const CPopupWindow::Enum eWindow = getFileErrMsg(eError, bRunning);
        if (eWindow != NO_POPUP)
            PopupManager.storePopup(
                eWindow, nullptr, new CTypedConfirm<CRecordingManager>(*this, &CRecordingManager::onErrorPopupConfirm));
    }
    SilentStop.exec();
}

void CRecordingManager::onErrorPopupConfirm(CPopupButton::Enum)
{
    // Whichever button was pressed, the stored path goes back to its default.
    ParamData.setValueToDefault(CParams::REPORTING_ERROR_PATH);
}

void CRecordingManager::deleteRecordedFiles()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData));
    auto* pSetup = static_cast<CRecordingPathSetup::SData*>(h.dataptr());
    if (pSetup == nullptr)
    {
        ZEL_LOG(ERROR, "DELETE_MEASUREMENT: no payload buffer free");
        return;
    }
    try
    {
        SavePathObj.get(pSetup);
    }
    catch (const std::exception&)
    {
        // The buffer still belongs to this method when get() throws, so it is freed before the
        // exception goes on to the caller, which has to handle it.
        h.free();
        throw;
    }
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::DELETE_MEASUREMENT, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}

void CRecordingManager::abortRecording()
{
    if (m_pActive != nullptr)
        m_pActive->abortRecording();
    // Steps the measurement index back after the active manager has aborted, and also when no
    // manager is active.
    SavePathObj.decrMeasIdx();
}
}  // namespace Qor_Engine
