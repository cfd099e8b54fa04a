/*
 * Keeps track of the recording medium and turns its state into start permission, popups and forced
 * stops. Messages from the system service enter through CSetStorageHandler, land in
 * StorageSelectorObj and, for the current medium, are passed on to the recording thread. A
 * periodic trigger asks that thread about the medium's space, and CFreeMegabytesOnDiskHandler
 * feeds reported figures to checkFreeSpace. The selector holds one popup at a time; its id and
 * timer flag are shared by the open, confirm, timeout and close paths. The push-lock state reads
 * stored parameters only and does not depend on the selector.
 */
#include "Core/Recording/StorageSelector.h"

#include "Core/Recording/SaveDialog.h"
#include "Core/Recording/SavePathHandlers.h"
#include "Core/CoreOutbox.h"
#include "Core/MeasFunction/MeasFunction.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/Recording/SavePath.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartupMeasResume.h"
#include "Core/ThreadAccessors.h"
#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"
#include "ValueSets/RecordingSelections.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <cstring>

namespace Qor_Engine
{
CStorageSelector StorageSelectorObj;
CPushLockState PushLockStateObj;
CSetStorageHandler<CParams::STORAGE_DEVICE_CURRENT> SetStorageHandler;
CSetStorageHandler<CParams::STORAGE_DEVICE_SD_CARD> SetSdCardHandler;
CProjectNameHandler ProjectNameHandler;
CCleanUpIndicesHandler CleanUpIndicesHandler;
CCurrentMeasNameHandler CurrentMeasNameHandler;
CMeasNamePrefixHandler MeasNamePrefixHandler;
CSpaceInfoTriggerHandler SpaceInfoTriggerHandler;
CStorageErrorPopupHandler StorageErrorPopupHandler;
CStorageFullStopPopupHandler StorageFullStopPopupHandler;
CFreeMegabytesOnDiskHandler FreeMegabytesOnDiskHandler;

namespace
{
// The item of a message, or nullptr when the message carries too little.
const CStorageDeviceItem::SData* itemOf(const CStdMsg& msg)
{
    uint32_t u32Available = 0;
    const void* pValue = CCoreParamHandler::valueOf(msg, u32Available);
    // The size test protects the cast below: a shorter payload would let the reader run past its
    // end. The returned pointer lies inside the message, so it is good only as long as the message
    // is.
    if (!msg.hasPayload() || pValue == nullptr || u32Available < sizeof(CStorageDeviceItem::SData))
        return nullptr;
    return static_cast<const CStorageDeviceItem::SData*>(pValue);
}

// Copies the item into a heap payload. The message is returned even when no buffer was free, so a
// caller has to test bOk before sending it.
CStdMsg itemMessage(CParams::Enum eId, const CStorageDeviceItem::SData& item, uint32_t u32Client, bool& bOk)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(item));
    bOk = h.dataptr() != nullptr;
    if (bOk)
        std::memcpy(h.dataptr(), &item, sizeof(item));
    return CCoreOutbox::makeMsg(eId, h, u32Client);
}
}  // namespace

std::string CStorageSelector::getMountPath() const
{
    // Worked out from the item on each call, so path and item cannot disagree. An empty result is
    // what hasMedium takes as "no medium".
    return std::string(CStorageDeviceItem::mountPath(m_Current));
}

void CStorageSelector::setStorage(const CStorageDeviceItem::SData* pItem)
{
    // Copied before the path is looked at, so that an item without a mount path also replaces the
    // old one and hasMedium turns false. pItem is dereferenced unchecked; handlePavoCoreParam has
    // ruled out nullptr.
    m_Current = *pItem;
    const std::string strMount = getMountPath();
    if (strMount.empty())
    {
        StartupMeasResumeManager.setStorageInvalid();
        ZEL_LOG(INFO, "Storage set to invalid -> no storage available");
        return;
    }
    ZEL_LOG(INFO, "Storage set to %s\n", strMount.c_str());
    StartupMeasResumeManager.setStorageValid();
    sendRemovePushLockFile();
    // The item counts bytes, the state of health MiB: 104857600 bytes become 100. This figure
    // stands until the recording thread's next report.
    m_f32SohFreeMiB = m_Current.FreeSpace / BYTES_PER_MIB;
}

void CStorageSelector::setSdCard(const CStorageDeviceItem::SData* pItem)
{
    m_SdCard = *pItem;
    // The SD card matters here only as the folder of the file switches; the current medium stays
    // as it is.
    FileSwitchManager.setFolder(std::string(CStorageDeviceItem::mountPath(m_SdCard)));
}

float CStorageSelector::getFreeMegaBytes()
{
    // Asks the file system now instead of using the last report. When that fails, the item keeps
    // its former FreeSpace and the caller gets -1.
    const RuntimeEnv::SSpaceInfo space = RuntimeEnv::space(getMountPath());
    if (!space.bOk)
        return -1.0f;
    m_Current.FreeSpace = static_cast<float>(space.u64Available);
    // Divided as double, so that the 64-bit byte count is rounded to float only once, at the end:
    // 52428800 bytes give exactly 50.
    return static_cast<float>(static_cast<double>(space.u64Available) / BYTES_PER_MIB);
}

bool CStorageSelector::isMeasStartPossible()
{
    const bool bMedium = hasMedium();
    // A medium whose free space cannot be read is no medium to record on.
    const float f32Free = bMedium ? getFreeMegaBytes() : -1.0f;
    // This test has to come before the one for a full medium: -1 is also below 50 and would
    // otherwise open the wrong popup.
    if (f32Free < 0.0f)
    {
        openPopup(CPopupWindow::MEAS_START_ERR_STORAGE_MISSING);
        return false;
    }
    // The limit itself is enough: 50.0 MiB may start, 49.9 may not.
    if (f32Free < MIN_FREE_MIB)
    {
        openPopup(CPopupWindow::MEAS_START_ERR_STORAGE_FULL);
        return false;
    }
    return true;
}

bool CStorageSelector::isStorageFull()
{
    // Space that cannot be read comes back as -1 and therefore counts as full here; no popup is
    // opened.
    return getFreeMegaBytes() < MIN_FREE_MIB;
}

void CStorageSelector::checkFreeSpace(float f32MiB)
{
    // Back to bytes for the item, 50 MiB being 52428800, so a display that asks for the current
    // medium gets the latest report.
    m_Current.FreeSpace = f32MiB * BYTES_PER_MIB;
    if (f32MiB < 0.0f)
    {
        RunStatusManager.handleDiskMissing();
        ZEL_LOG(INFO, "Measurement stopped because of missing disk");
    }
    else if (f32MiB < MIN_FREE_MIB)
    {
        // Read before handleDiskFull, because stopping the run can change the answer.
        const bool bWasRunning = RunStatusManager.isMeasurementRunning();
        RunStatusManager.handleDiskFull();
        ZEL_LOG(INFO, "Measurement stopped because of full disk");
        // A remote client that started the measurement reads only the run
        // status; its error queue is told why the run ended (no command of
        // its own waits for this answer, so it goes on the control link).
        if (bWasRunning)
        {
            // Error code in the upper 32 bits, the parameter concerned in the lower 32. The code
            // is widened first, since a 32-bit value cannot be shifted by 32. Code 3 with
            // parameter 100 would give 0x0000000300000064.
            CStdMsg msg(CParams::REMOTE_SET_RESPONSE, MFCORE,
                        (static_cast<uint64_t>(CRemoteResponseError::REQUEST_FORBIDDEN) << 32) |
                            CParams::CURRENT_STORAGE_INFO);
            CoreOutbox.sendToAsciiRemoteControl(msg);
        }
    }
}

bool CStorageSelector::isPopupQueued()
{
    // A popup that the popup manager dropped (all popups cleaned) is queued
    // no longer.
    if (m_u32Popup != NO_POPUP && !PopupManager.isPopupCurrent() && PopupManager.getQueuedCount() == 0)
        forgetPopup();
    return m_u32Popup != NO_POPUP;
}

void CStorageSelector::openPopup(CPopupWindow::Enum eWindow)
{
    // A second error while one is pending is dropped, not queued: repeated start attempts leave a
    // single popup, with the text of the first refusal.
    if (isPopupQueued())
        return;
    m_u32Popup =
        PopupManager.storePopup(eWindow, new CTypedEmit<CStorageSelector>(*this, &CStorageSelector::onPopupOpen),
                                new CTypedConfirm<CStorageSelector>(*this, &CStorageSelector::onPopupConfirm));
}

void CStorageSelector::onPopupOpen()
{
    // Armed on opening rather than on queuing, so a popup that waited behind others still gets its
    // full 10 s.
    m_bPopupTimer = true;
    coreTimers()->registerTimer(CParams::RECORDING_ERROR_POPUP_CLOSE, POPUP_CLOSE_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

void CStorageSelector::onPopupConfirm(CPopupButton::Enum)
{
    forgetPopup();
}

void CStorageSelector::forgetPopup()
{
    // Clears id, flag and timer together, since closeErrPopupByTimer and isPopupQueued rely on
    // their agreeing. The popup itself is not closed here.
    m_u32Popup = NO_POPUP;
    m_bPopupTimer = false;
    coreTimers()->removeTimer(CParams::RECORDING_ERROR_POPUP_CLOSE);
}

void CStorageSelector::closeErrPopupByTimer()
{
    // A timer message already under way when the popup was confirmed arrives with the flag cleared
    // and must not close anything.
    if (!m_bPopupTimer)
        return;
    // The id is saved because forgetPopup resets it to NO_POPUP. The state is cleared before
    // closePopup, so a callback from there would find it settled.
    const uint32_t u32Popup = m_u32Popup;
    forgetPopup();
    PopupManager.closePopup(u32Popup);
}

void CStorageSelector::setPopupClosedStatus()
{
    forgetPopup();
}

bool CPushLockState::isMeasSeriesOff()
{
    if (isMeasFunctionActive(CMeasFunction::SLM))
        return ParamData.getValue(CParams::SLM_MEAS_SERIES_ENABLED) == 0;
    if (isMeasFunctionActive(CMeasFunction::REVERBERATION_TIME))
        return ParamData.getValue(CParams::RT60_MEAS_SERIES_ENABLED) == 0;
    // Functions without a series setting here answer false, which keeps the auto-save exemption in
    // isLockNecessary from applying to them.
    return false;
}

bool CPushLockState::isAutoSaveModeOn()
{
    return ParamData.getValue(CParams::AUTO_SAVE_MODE) == CAutoSaveMode::ON;
}

bool CPushLockState::isSlmLoggingOff()
{
    return ParamData.getValue(CParams::SLM_RECORDING_INTERVAL) == 0;
}

bool CPushLockState::isSlmSingleOrContinuousTimer()
{
    // Modes 0 and 1 qualify, 2 and above do not.
    return ParamData.getValue(CParams::SLM_TIMER_MODE) < 2;
}

bool CPushLockState::isRt60AudioRecordingOff()
{
    return ParamData.getValue(CParams::RT60_RECORDING_AUDIO_MODE) == 0;
}

bool CPushLockState::isLockNecessary() const
{
    // A lock is the default and each test is an exemption. SLM with its series enabled, recording
    // interval 0 and timer mode 1 gets none; the same setup with interval 5 gets one.
    if (isMeasSeriesOff() && isAutoSaveModeOn())
        return false;
    if (isMeasFunctionActive(CMeasFunction::SLM) && isSlmLoggingOff() && isSlmSingleOrContinuousTimer())
        return false;
    if (isMeasFunctionActive(CMeasFunction::REVERBERATION_TIME) && isRt60AudioRecordingOff())
        return false;
    return !isMeasFunctionActive(CMeasFunction::SOUND_INSULATION);
}

template <CParams::Enum eId>
void CSetStorageHandler<eId>::handlePavoCoreParam(CStdMsg& msg)
{
    const CStorageDeviceItem::SData* pItem = itemOf(msg);
    if (pItem == nullptr)
    {
        ZEL_LOG(ERROR, "%s without a storage item", CParams::m_pi8ParamNameTable[eId]);
        return;
    }
    // Decided at compile time: the SD card's instance contains no forwarding, so the recording
    // thread hears from here of the current medium only.
    if constexpr (eId == CParams::STORAGE_DEVICE_CURRENT)
    {
        StorageSelectorObj.setStorage(pItem);
        CStdMsg toRecording;
        if (toRecording.copy(msg))
            CoreOutbox.sendToRecording(toRecording);
    }
    else
        StorageSelectorObj.setSdCard(pItem);
}

template <CParams::Enum eId>
void CSetStorageHandler<eId>::handleUiRequest(CParams::Enum, uint32_t u32Client)
{
    const CStorageDeviceItem::SData& item = eId == CParams::STORAGE_DEVICE_CURRENT ? StorageSelectorObj.getCurrentItem()
                                                                                   : StorageSelectorObj.getSdCardItem();
    bool bOk = false;
    CStdMsg answer = itemMessage(eId, item, u32Client, bOk);
    // Without a payload buffer the display gets no answer at all rather than an empty item.
    if (bOk)
        CoreOutbox.sendToUi(answer);
}

// The member bodies are in this source file, not in the header, so a further device parameter
// would need its own line here.
template class CSetStorageHandler<CParams::STORAGE_DEVICE_CURRENT>;
template class CSetStorageHandler<CParams::STORAGE_DEVICE_SD_CARD>;

bool CSpaceInfoTriggerHandler::registerObjectToDispatcher()
{
    // Registered before the timer is armed, so that the first tick already has its handler.
    const bool bOk = registerMyParam(CParams::STORAGE_INFO_REQUEST_TRIGGER);
    coreTimers()->registerTimer(CParams::STORAGE_INFO_REQUEST_TRIGGER, PERIOD_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_PERIODIC);
    return bOk;
}

void CSpaceInfoTriggerHandler::handlePeriodicParam(CStdMsg&)
{
    if (!StorageSelectorObj.hasMedium())
        return;
    bool bOk = false;
    // The request carries the whole item, which tells the recording thread the medium meant. If no
    // buffer is free, this tick is skipped and the next follows 10 s later.
    CStdMsg request =
        itemMessage(CParams::CURRENT_STORAGE_REQUEST, StorageSelectorObj.getCurrentItem(), CLIENT_ALL, bOk);
    if (bOk)
        CoreOutbox.sendToRecording(request);
}

void CFreeMegabytesOnDiskHandler::handleRecordingParam(CStdMsg& msg)
{
    const float f32MiB = msg.getFloat();
    StorageSelectorObj.setStateOfHealthFreeMiB(f32MiB);
    StorageSelectorObj.checkFreeSpace(f32MiB);
}

void CStorageErrorPopupHandler::handlePeriodicParam(CStdMsg&)
{
    StorageSelectorObj.closeErrPopupByTimer();
}

void sendRemovePushLockFile()
{
    CRecordingPathSetup::SData setup{};
    if (SavePathObj.isValid())
        SavePathObj.get(&setup);
    else
    {
        // getNow uses up a measurement index, but no measurement is made here; without the step
        // back each change of medium would leave a gap in the numbering.
        SavePathObj.getNow(&setup);
        SavePathObj.decrMeasIdx();
    }
    const hheapobj_t h = hheapobj_t::alloc(sizeof(setup));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "REMOVE_PUSH_LOCK_FILE: no payload buffer free");
        return;
    }
    // The setup lives on the stack, so the message needs a heap copy that outlasts this function.
    std::memcpy(h.dataptr(), &setup, sizeof(setup));
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::REMOVE_PUSH_LOCK_FILE, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}
}  // namespace Qor_Engine
