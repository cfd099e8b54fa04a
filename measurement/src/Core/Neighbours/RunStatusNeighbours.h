#pragma once
// What the run-status manager, the silent stop, the start-up measurement
// resume and the measurement-function change call of their neighbours: save
// dialog, recording manager, storage selector, daily-measurement scheduler,
// autorun, CIC, push lock, series folder index, split-time view, audio file
// index, M8 digital I/O, the resume and configuration-load states, the
// sound-insulation partition and STIPA averaging. Each is reached through its
// accessor; the program chooses the object behind it where it is wired
// together (Core/StaticThreads.cpp).
//
// Core thread.

#include "Core/RunStatus/RunStatusManager.h"
#include "ValueSets/MeasFunction.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CSaveDialogItf
{
public:
    virtual ~CSaveDialogItf() = default;
    // Whether a dialog opened; otherwise the saving is finished at once.
    virtual bool openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus) = 0;
    virtual void setFileClosed() = 0;
    // True when it closed a dialog.
    virtual bool handleRemoteReset() = 0;
    virtual void notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action) = 0;
    virtual bool isPopupOpen() const = 0;
    // The next save is done without asking; it was asked for remotely.
    virtual void setAutoSaveRequest(bool bAuto) = 0;
    virtual void setRemote(bool bRemote) = 0;
    // A result that arrives after the measurement (STIPA) is offered for saving.
    virtual void openAtResultReceived() {}
    // No medium for the partition that is to start.
    virtual void openDiskMissingPartitionPopup() {}
};
CSaveDialogItf& SaveDialog();

class CRecordingManagerItf
{
public:
    virtual ~CRecordingManagerItf() = default;
    virtual void setupDsp() = 0;
    virtual void openFiles() = 0;
    // True when files were open and their closing was requested.
    virtual bool closeFiles() = 0;
    virtual void abortRecording() = 0;
    virtual void setFileError(CFileError::Enum eError, bool bStopped) = 0;
    virtual void changeRecordingFcn(CMeasFunction::Enum eFunction) = 0;
    // 1 while the measurement records ("Recording" instead of "Running").
    virtual uint32_t getMode() const = 0;
};
CRecordingManagerItf& RecordingManager();

class CStorageSelectorItf
{
public:
    virtual ~CStorageSelectorItf() = default;
    // The selected medium's folder, empty when there is none.
    virtual std::string getSelectedPath() = 0;
    // True with a medium that has room; otherwise it tells the user why not.
    virtual bool isMeasStartPossible() = 0;
};
CStorageSelectorItf& StorageSelector();

class CDailyMeasManagerItf
{
public:
    // Start source 4: the system clock jumped.
    static constexpr uint32_t START_SRC_TIME_JUMP = 4;

    virtual ~CDailyMeasManagerItf() = default;
    virtual bool isEnabled() const = 0;
    // Asked before every start; a refusal may plan the next start.
    virtual bool isMeasurementStartForbidden() = 0;
    virtual void showForbiddenStartPopup() = 0;
    virtual void startRestartTimer() = 0;
    virtual void deactivateRestartTimer() = 0;
    virtual void initMeasurementStart(uint32_t u32StartSource = 0) = 0;
    // A daily measurement has been started (its start time is set).
    virtual bool isStarted() const = 0;
    // The schedule must be restarted for the settings now in force.
    virtual bool isDisablingRequired() const = 0;
    // Ends the schedule; true when a running measurement is being stopped,
    // with pfnDone as the stop's last step.
    virtual bool disable(void (*pfnDone)()) = 0;
};
CDailyMeasManagerItf& DailyMeasManager();

// The user's interaction with the instrument: a configuration from the
// control API waits while the user works at the instrument.
class CUserInteractionWatchDogItf
{
public:
    virtual ~CUserInteractionWatchDogItf() = default;
    virtual bool isActive() const = 0;
};
CUserInteractionWatchDogItf& UserInteractionWatchDogState();

// Automatic restart of an autorun measurement.
class CAutorunRestartTimerItf
{
public:
    virtual ~CAutorunRestartTimerItf() = default;
    virtual void start() = 0;
    virtual void deactivate() = 0;
};
CAutorunRestartTimerItf& AutorunRestartTimer();

class CSlmAutoRunItf
{
public:
    virtual ~CSlmAutoRunItf() = default;
    virtual bool isAutorunActive() const = 0;
};
CSlmAutoRunItf& SlmAutoRunHandler();

// The autorun failure indicator ("/unpriv_shm/AutoRunFail.txt").
class CAutorunFailIndicatorItf
{
public:
    virtual ~CAutorunFailIndicatorItf() = default;
    virtual void create(const char* pszReason) = 0;
    virtual void remove() = 0;
};
CAutorunFailIndicatorItf& AutorunFailIndicator();

// CIC: the automatic CIC measurement, its control and its scheduler.
class CCicAutoMeasOnItf
{
public:
    virtual ~CCicAutoMeasOnItf() = default;
    virtual bool isOn() const = 0;
};
CCicAutoMeasOnItf& CicAutoMeasOnHandler();
class CCicMeasControlItf
{
public:
    virtual ~CCicMeasControlItf() = default;
    virtual bool isBusy() const = 0;
};
CCicMeasControlItf& CicMeasControl();
class CCicSchedulerItf
{
public:
    static constexpr uint32_t STATE_START_PENDING = 3;

    virtual ~CCicSchedulerItf() = default;
    virtual uint32_t getState() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // Runs the verification, then the given step.
    virtual void startVerification(void (*pfnDone)()) = 0;
    virtual void reschedule() = 0;
};
CCicSchedulerItf& CicScheduler();

class CPushLockStateItf
{
public:
    virtual ~CPushLockStateItf() = default;
    virtual void set(bool bLocked) = 0;
};
CPushLockStateItf& PushLockState();

class CMeasSeriesFolderIdxItf
{
public:
    virtual ~CMeasSeriesFolderIdxItf() = default;
    virtual void increment() = 0;
    virtual void decrement() = 0;
};
CMeasSeriesFolderIdxItf& MeasSeriesFolderIdx();

class CSplitTimeUiViewItf
{
public:
    virtual ~CSplitTimeUiViewItf() = default;
    virtual void updateAtMeasStart() = 0;
    virtual void updateAtMeasStop() = 0;
};
CSplitTimeUiViewItf& SplitTimeUiViewHandler();

class CAudioFileSetupItf
{
public:
    virtual ~CAudioFileSetupItf() = default;
    virtual void resetFileIndex() = 0;
};
CAudioFileSetupItf& AudioFileSetupHandler();

class CM8DigitalIoItf
{
public:
    virtual ~CM8DigitalIoItf() = default;
    virtual void handleMeasStop() = 0;
};
CM8DigitalIoItf& M8DigitalIoHandler();

// Load or resume of stored settings: -1 while none is in progress.
class CResumeMeasurementItf
{
public:
    virtual ~CResumeMeasurementItf() = default;
    virtual int32_t getValue() const = 0;
};
CResumeMeasurementItf& ResumeMeasurementHandler();

// Start and elapsed time of a stored measurement that a result manager
// loaded back, for the displays (ms since 1970 UTC; elapsed ms, 0x7FFFFFFF
// when unknown).
class CLoadedMeasurementTimeItf
{
public:
    virtual ~CLoadedMeasurementTimeItf() = default;
    virtual void setLoadedStartTime(int64_t i64Ms) = 0;
    virtual void setLoadedElapsedTime(uint32_t u32Ms) = 0;
};
CLoadedMeasurementTimeItf& LoadedMeasurementTime();

// CONFIG_IS_LOADING from the system service: 1 while a configuration loads.
class CConfigLoadStateItf
{
public:
    virtual ~CConfigLoadStateItf() = default;
    virtual uint32_t getValue() const = 0;
};
CConfigLoadStateItf& ConfigLoadStateHandler();

// Sound insulation.
class CPartitionBtnPressedItf
{
public:
    virtual ~CPartitionBtnPressedItf() = default;
    virtual void openStartPartitionPopup() = 0;
    // A sound-insulation partition is measuring.
    virtual bool isPartitionRunning() const = 0;
    virtual void markPartitionToEnd() = 0;
    // For the series-finish handlers: the partition ends once the running
    // series has.
    virtual bool isPartitionFinishPending() const { return false; }
    virtual void triggerPartitionFinish() = 0;
};
CPartitionBtnPressedItf& PartitionBtnPressedHandler();
class CSiToggleLiveValuesVisibilityItf
{
public:
    virtual ~CSiToggleLiveValuesVisibilityItf() = default;
    virtual void sendSpectrumAndUpdateDspWithLiveStatus() = 0;
};
CSiToggleLiveValuesVisibilityItf& SiToggleLiveValuesVisibilityHandler();

class CStipaAveragingItf
{
public:
    virtual ~CStipaAveragingItf() = default;
    virtual bool isActive() const = 0;
};
CStipaAveragingItf& StipaAveragingHandler();
}  // namespace Qor_Engine
