#pragma once
// The storage medium that measurements are written to. The system service
// decides which medium is current (SD card or USB drive) and tells the core;
// the selector keeps it and the SD card, refuses a start without a medium or
// with less than 50 MiB free, stops a measurement when the recording thread
// reports the medium gone or full, and triggers the periodic space query.
// The push-lock state decides at each start whether the measurement folder
// gets a push-lock file. The core handlers of the storage parameters are
// here too.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Payloads/StorageExplorer.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CStorageSelector final : public CStorageSelectorItf
{
public:
    static constexpr float MIN_FREE_MIB = 50.0f;
    static constexpr float BYTES_PER_MIB = 1048576.0f;
    static constexpr uint32_t POPUP_CLOSE_MS = 10000;
    static constexpr uint32_t NO_POPUP = 0xFFFFFFFFu;

    void setStorage(const CStorageDeviceItem::SData* pItem);
    void setSdCard(const CStorageDeviceItem::SData* pItem);
    const CStorageDeviceItem::SData& getCurrentItem() const { return m_Current; }
    const CStorageDeviceItem::SData& getSdCardItem() const { return m_SdCard; }
    // The current medium's mount path; empty without one.
    std::string getMountPath() const;
    bool hasMedium() const { return !getMountPath().empty(); }

    // The folder of the medium as the recording thread writes to it.
    std::string getSelectedPath() override { return getMountPath(); }
    // With a medium and at least 50 MiB free; else popup window 17 (no
    // medium, or a medium whose free space cannot be read) or 18 (full),
    // unless a popup of the selector is queued.
    bool isMeasStartPossible() override;
    bool isStorageFull();
    // Free MiB of the current medium, stored into its item; negative when
    // the medium's space cannot be read.
    float getFreeMegaBytes();
    // The recording thread's report: negative stops for a missing disk,
    // below 50 MiB for a full one.
    void checkFreeSpace(float f32MiB);

    void openPopup(CPopupWindow::Enum eWindow);
    void closeErrPopupByTimer();
    void setPopupClosedStatus();
    bool isPopupQueued();

    // The free space that the core's state of health reports, in MiB.
    float getStateOfHealthFreeMiB() const { return m_f32SohFreeMiB; }
    void setStateOfHealthFreeMiB(float f32MiB) { m_f32SohFreeMiB = f32MiB; }

private:
    void onPopupOpen();
    void onPopupConfirm(CPopupButton::Enum eButton);
    void forgetPopup();

    CStorageDeviceItem::SData m_Current{};
    CStorageDeviceItem::SData m_SdCard{};
    uint32_t m_u32Popup = NO_POPUP;
    bool m_bPopupTimer = false;
    float m_f32SohFreeMiB = 0.0f;
};

// Whether the folder of the measurement that starts gets a push-lock file.
class CPushLockState final : public CPushLockStateItf
{
public:
    // true: decided now for the measurement that starts; false: cleared.
    void set(bool bDecide) override { m_bLock = bDecide && isLockNecessary(); }
    bool isLockNeeded() const { return m_bLock; }
    bool isLockNecessary() const;

    static bool isMeasSeriesOff();
    static bool isAutoSaveModeOn();
    static bool isSlmLoggingOff();
    static bool isSlmSingleOrContinuousTimer();
    static bool isRt60AudioRecordingOff();

private:
    bool m_bLock = false;
};

// STORAGE_DEVICE_CURRENT (474) and STORAGE_DEVICE_SD_CARD (475).
template <CParams::Enum eId>
class CSetStorageHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(eId); }
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eRequested, uint32_t u32Client) override;
};

// STORAGE_INFO_REQUEST_TRIGGER: every 10 s the recording thread is asked for
// the medium's space.
class CSpaceInfoTriggerHandler final : public CCoreParamHandler
{
public:
    static constexpr uint32_t PERIOD_MS = 10000;
    // Also arms the repeating timer.
    bool registerObjectToDispatcher() override;
    void handlePeriodicParam(CStdMsg& msg) override;
};

// FREE_MEGABYTES_ON_DISK from the recording thread.
class CFreeMegabytesOnDiskHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FREE_MEGABYTES_ON_DISK); }
    void handleRecordingParam(CStdMsg& msg) override;
};

// RECORDING_ERROR_POPUP_CLOSE: the storage popup's 10 s are over.
class CStorageErrorPopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::RECORDING_ERROR_POPUP_CLOSE); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

// REMOVE_PUSH_LOCK_FILE to the recording thread, with the save path's setup
// when valid, else with a name made for it whose index goes back at once.
void sendRemovePushLockFile();

extern CStorageSelector StorageSelectorObj;
extern CPushLockState PushLockStateObj;
extern CSetStorageHandler<CParams::STORAGE_DEVICE_CURRENT> SetStorageHandler;
extern CSetStorageHandler<CParams::STORAGE_DEVICE_SD_CARD> SetSdCardHandler;
extern CSpaceInfoTriggerHandler SpaceInfoTriggerHandler;
extern CFreeMegabytesOnDiskHandler FreeMegabytesOnDiskHandler;
extern CStorageErrorPopupHandler StorageErrorPopupHandler;
}  // namespace Qor_Engine
