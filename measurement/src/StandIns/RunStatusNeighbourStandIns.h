#pragma once
// STAND-INS for what the run-status manager, the silent stop and the start-up
// measurement resume call of neighbours whose own issues have not landed yet:
// save dialog, recording manager, storage selector, daily-measurement
// scheduler, CIC, autorun, push lock, series folder index, split-time view,
// audio file index, M8 digital I/O, the sound-insulation partition and STIPA
// averaging. Each keeps the interface its callers use and the least behaviour
// that keeps a measurement's run sound without it; an operation without
// behaviour of its own logs at DEBUG that it was called ("<operation>
// stand-in"). Replace each by its real class and delete it here.
//
// Core thread only.

#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ValueSets/MeasFunction.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
// Save dialog: never opens; a stop reports its saving finished at once, so a
// stop returns to "STOPPED". Tests may keep it open (m_bStayOpen) and finish
// the saving themselves.
class CSaveDialog
{
public:
    static bool m_bStayOpen;

    static bool openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus);
    static void setFileClosed();
    // True when it closed a dialog; none is ever open.
    static bool handleRemoteReset();
    static void notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action);
    static bool isPopupOpen() { return false; }

    static bool m_bAutoSaveRequest;
    static bool m_bRemote;
};

// Recording manager: records nothing, so no files are ever open unless a
// test says so (m_bFilesOpen).
class CRecordingManager
{
public:
    void setupDsp();
    void openFiles();
    // True when files were open and their closing was requested.
    bool closeFiles();
    bool m_bFilesOpen = false;
    void abortRecording();
    void setFileError(CFileError::Enum eError, bool bStopped);
    void changeRecordingFcn(CMeasFunction::Enum eFunction);
    // 1 while the measurement records ("Recording" instead of "Running").
    uint32_t getMode() const { return 0; }
};
extern CRecordingManager RecordingManager;

// Storage selector: the SD card's first partition is the selected medium
// when its folder exists; free space from statvfs (or from a test's reader).
class CStorageSelector
{
public:
    static constexpr double MIN_FREE_MIB = 50.0;
    // Free MiB of the folder, negative when it cannot be read.
    using FreeMiBReader = double (*)(const char* pszPath);
    static double freeMiBOf(const char* pszPath);
    static FreeMiBReader m_pfnFreeMiB;
    // The selected medium's folder, empty when there is none.
    static std::string getSelectedPath();
    // True with a medium and at least 50 MiB free; otherwise popup window 17
    // (no medium) or 18 (full), unless a popup of the selector is open.
    static bool isMeasStartPossible();

private:
    static void openPopup(CPopupWindow::Enum eWindow);
    void onConfirm(CPopupButton::Enum eButton);
    static bool m_bPopupOpen;
};

// Daily-measurement scheduler: never enabled, unless a test says so.
class CDailyMeasManager
{
public:
    static bool m_bEnabled;
    static bool isEnabled() { return m_bEnabled; }
    static bool isMeasurementStartForbidden() { return false; }
    static void showStartForbiddenPopup();
    static void startRestartTimer();
    static void deactivateRestartTimer();
    // Start source 4: the system clock jumped.
    static constexpr uint32_t START_SRC_TIME_JUMP = 4;
    static void initMeasurementStart(uint32_t u32StartSource = 0);
};
extern CDailyMeasManager DailyMeasManager;

// Automatic restart of an autorun measurement.
class CAutorunRestartTimer
{
public:
    void start();
    void deactivate();
};
extern CAutorunRestartTimer AutorunRestartTimer;

// Level-meter autorun: never active.
class CSlmAutoRunHandler
{
public:
    static bool isAutorunActive() { return false; }
};

// The autorun failure indicator ("/unpriv_shm/AutoRunFail.txt").
class CAutorunFailIndicator
{
public:
    static void create(const char* pszReason);
    static void remove();
};

// CIC: automatic CIC measurement never on, never busy.
class CCicAutoMeasOnHandler
{
public:
    static bool isOn() { return false; }
};
class CCicMeasControl
{
public:
    bool isBusy() const { return false; }
};
extern CCicMeasControl CicMeasControl;
class CCicScheduler
{
public:
    static constexpr uint32_t STATE_START_PENDING = 3;
    uint32_t getState() const { return 0; }
    void start();
    void stop();
    // Runs the verification, then the given step.
    void startVerification(void (*pfnDone)());
    void reschedule();
};
extern CCicScheduler CicScheduler;

class CPushLockState
{
public:
    static void set(bool bLocked);
};

class CMeasSeriesFolderIdx
{
public:
    static void increment();
    static void decrement();
};

class CSplitTimeUiViewHandler
{
public:
    static void updateAtMeasStart();
    static void updateAtMeasStop();
};

class CAudioFileSetupHandler
{
public:
    static void resetFileIndex();
};

class CM8DigitalIoHandler
{
public:
    static void handleMeasStop();
};

// Load or resume of stored settings: none in progress (-1).
class CResumeMeasurementHandler
{
public:
    static int32_t getValue() { return -1; }
};

// CONFIG_IS_LOADING from the system service: never loading.
class CConfigLoadStateHandler
{
public:
    static uint32_t getValue() { return 0; }
};

// Sound insulation.
class CPartitionBtnPressedHandler
{
public:
    static void openStartPartitionPopup();
    // A sound-insulation partition measuring: never yet.
    static bool isPartitionRunning() { return false; }
    static void markPartitionToEnd();
};
class CSiToggleLiveValuesVisibilityHandler
{
public:
    static void sendSpectrumAndUpdateDspWithLiveStatus();
};

// STIPA averaging: never active.
class CStipaAveragingHandler
{
public:
    static bool isActive() { return false; }
};
}  // namespace Qor_Engine
