#pragma once
// Decides whether a measurement starts, pauses, stops and is saved, keeps the
// run status that the displays show and tells the signal processing what to
// do. Requests come from the displays, the system service, the remote
// service and internal users; acknowledgements from the signal processing
// and the recording thread.
//
// Core thread only.

#include "Payloads/SlmResults.h"
#include "ValueSets/ControlSelections.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CRunStatusManager
{
public:
    enum EStatus : uint32_t
    {
        STOPPED = 0,
        STARTING = 1,
        START_ABORTING = 2,
        FILE_ERR_ABORTING = 3,
        DSP_ERR_ABORTING = 4,
        RUNNING = 5,
        PAUSED = 6,
        FREEZE = 7,
        STOPPING = 8,
        CLOSE_FILES = 9,
        SAVING = 10,
        MANUAL_SAVING_SOPPED = 11,
        MANUAL_SAVING_FROZEN = 12,
        AUTO_CIC = 13,
    };
    static constexpr unsigned STATUS_N = 14;

    enum EDiskStatus : uint32_t
    {
        DISK_NONE = 0,
        DISK_FULL = 1,
        DISK_MISSING = 2,
    };

    enum EUiEventSrc : uint32_t
    {
        SRC_LOCAL = 0,
        SRC_REMOTE = 1,
        SRC_DISK_PERFORMANCE = 4,
    };

    static const char* const m_DbgTxtTable[STATUS_N];
    static const bool m_IsRunningTable[STATUS_N];
    static const bool m_PwrLossResumeTable[STATUS_N];

    CRunStatusManager() = default;

    void handleUiEvent(COnUiRunstatEvent::Enum eEvent, EUiEventSrc eSrc);
    void handleDspEvent(COnDspRunstatEvent::Enum eEvent);
    void handleFileEvent(const CFileRunstatEvent::SData& event);
    void mapRt60Runstatus(uint32_t u32Rt60State);
    void handleDiskFull();
    void handleDiskMissing();
    void handleRemoteReset();
    void stopFromInsufficientDiskPerformance();
    void handleSaveButtonPressed();
    void handleSavingFinished();
    void resetPauseAtMeasFunctionChange();
    void toggleRunStatusForEvent(bool bMarker);
    void setUiStatusToRunning();
    void updateUiRunstatus();
    void setBlockFileCloseEvent(bool bBlock);
    void sendRemoteResponse(CRemoteResponseError::Enum eError);
    void storeRemoteSource(EUiEventSrc eSrc);

    bool isMeasurementRunning() const;
    bool isMeasurementSaving() const;
    bool isStartTimeValid() const;
    bool isStopCommandNeededForStopping() const;
    bool isStorageNeeded() const;
    bool isAutoSaveManual() const;

    EStatus getStatus() const { return m_eStatus; }
    CRunStatus::Enum getUiRunStatus() const { return m_eUiRunStatus; }
    EDiskStatus getDiskStatus() const { return m_eDiskStatus; }

    // CLOSE_DRIVE_ERROR_POPUP, the close timer of the restart popup.
    void closeDriveErrorPopup();

private:
    static constexpr uint32_t NO_POPUP = 0xFFFFFFFF;

    void setStatus(EStatus eStatus);
    // Publishes only a value that differs from the last published one.
    void setUiStatus(CRunStatus::Enum eUiStatus);
    CRunStatus::Enum runningOrRecording() const;
    void sendToDsp(COnCoreRunstatEvent::Enum eEvent);

    bool isStartButtonBlocked();
    bool isStartRefusedByRule();
    bool isAutoSaveNeeded(EUiEventSrc eSrc);
    // True for a new start (not a continue).
    bool handleUiStart();
    // True when a stop was issued.
    bool handleUiStop();
    void handleUiPause();
    void handleDiskStop(EDiskStatus eDiskStatus);
    void skipSeriesPosition();

    void handleFileIoError(CFileError::Enum eError);
    void handleFilesClosed();
    void startSaving();
    void triggerSaving();
    void setStatusStop();
    void restartAfterDiskPerformanceStop();

    static void onAutoCicDone();
    void onRt60AbortConfirm(CPopupButton::Enum eButton);
    void onDiskPerformancePopupEmit();
    void onDiskPerformancePopupConfirm(CPopupButton::Enum eButton);
    void removeDriveErrorPopupTimer();

    EStatus m_eStatus = STOPPED;
    CRunStatus::Enum m_eUiRunStatus = CRunStatus::STOP;
    bool m_bRemoteResponsePending = false;
    bool m_bStartFromRemote = false;
    EDiskStatus m_eDiskStatus = DISK_NONE;
    bool m_bDiskPerformanceStop = false;
    bool m_bNoRestartTimers = false;
    bool m_bBlockFileCloseEvent = false;
    // The last refused start had a medium, too full to record on.
    uint32_t m_u32DiskPerformancePopup = NO_POPUP;
};
extern CRunStatusManager RunStatusManager;
}  // namespace Qor_Engine
