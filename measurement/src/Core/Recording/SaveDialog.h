#pragma once
// What happens to a measurement when it stops: the save dialog decides by
// the auto-save mode, the series, the storage and where the stop came from
// whether the report is written, the user is asked, a discarded measurement
// is deleted or a storage popup is shown, and reports the end of saving to
// the run-status manager at the last pending event. Also the blocking
// "saving" popup, the save button and the small handlers around saving,
// screenshots and the project explorer lists.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>

namespace Qor_Engine
{
class CSaveDialog final : public CSaveDialogItf
{
public:
    static constexpr unsigned AUTO_SAVE_NOTICE_MS = 7000;
    static constexpr unsigned STORAGE_POPUP_MS = 10000;
    static constexpr uint32_t NO_POPUP = 0xFFFFFFFF;
    // Last-position actions of a series.
    static constexpr uint32_t KEEP_LAST_POSITION = 0;
    static constexpr uint32_t DISCARD_LAST_POSITION = 1;

    // For the run-status manager's tests: a stop that stays in its saving
    // state whatever the dialog would do, finished by the test itself.
    static bool m_bStayOpen;
    // Save without asking, and no popup at all (set for remote and
    // automatic stops; the second is cleared after each stop).
    static bool m_bAutoSaveRequest;
    static bool m_bRemote;

    bool openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus) override;
    void openAtResultReceived() override;
    void setFileClosed() override;
    bool handleRemoteReset() override;
    void notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action) override;
    bool isPopupOpen() const override { return m_bPopupOpen; }
    void setAutoSaveRequest(bool bAuto) override { m_bAutoSaveRequest = bAuto; }
    void setRemote(bool bRemote) override { m_bRemote = bRemote; }

    void sendReport();
    void storeReport();
    void removePushLockFile();
    void openAutoOnPopup();
    void closeAutoSavePopup();
    void openAutoAssistedPopup();
    void openAutoOffPopup();
    void openAtSaveButtonPress();
    void handleResponse(uint32_t u32Button);
    void handleMeasSeriesAddSkipResponse(uint32_t u32Button);
    void deleteUnusedVoiceNote();
    void setPopupClosed();
    CPopups::Enum getCurrentPopup() const;

    // Storage popups; a timed one closes itself after 10 s.
    void openDiskStatePopup(CPopupWindow::Enum eWindow, bool bTimed);
    void openDiskFullPopup();
    void openDiskMissingStopPopup() { openDiskStatePopup(CPopupWindow::STORAGE_MISSING_MEAS_STOP, true); }
    void openDiskMissingSavePopup() { openDiskStatePopup(CPopupWindow::STORAGE_MISSING_SAVE, false); }
    void openDiskMissingPartitionPopup() override
    {
        openDiskStatePopup(CPopupWindow::STORAGE_MISSING_PROJECT_START, false);
    }
    void openDiskMissingSeriesPopup() { openDiskStatePopup(CPopupWindow::STORAGE_MISSING_SERIES_START, false); }
    void closeDiskFullPopupByTimer();
    void setErrorPopupClosed();

    bool isReportPending() const { return m_bReportPending; }
    CRunStatusManager::EDiskStatus diskStatus() const { return m_eDiskStatus; }
    bool isSaveButtonPressAllowed() const;
    // Back to the state of program start.
    void reset();

private:
    bool isManuallySaving() const;
    bool wasDataRecorded() const;
    void finishWithoutPendingReport();
    void deleteRecording();
    void openUiPopup(CPopups::Enum ePopup);
    void closeUiPopup(CPopups::Enum ePopup);
    void handleAssistedResponse(uint32_t u32Button);
    void handleOffResponse(uint32_t u32Button);
    void onStoragePopupOpen();
    void onStoragePopupConfirm(CPopupButton::Enum eButton);

    uint32_t m_u32StoragePopup = NO_POPUP;
    CRunStatusManager::EDiskStatus m_eDiskStatus = CRunStatusManager::DISK_NONE;
    bool m_bStoragePopupTimed = false;
    bool m_bReportPending = false;
    bool m_bPopupOpen = false;
    bool m_bAssistedInManual = false;
};

// The blocking "saving" popup: up at least one second, and until the saving
// is finished.
class CSavingPopup final : public CCoreParamHandler
{
public:
    static constexpr unsigned MIN_OPEN_MS = 1000;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CLOSE_SAVING_POPUP); }
    void handlePeriodicParam(CStdMsg& msg) override;
    void open();
    void setSavingFinished();
    void forceClose();
    bool isOpen() const { return m_u32PopupId != NO_ID; }

private:
    static constexpr unsigned NO_ID = 0xFFFFFFFF;
    void close();

    unsigned m_u32PopupId = NO_ID;
    bool m_bMinTimeElapsed = false;
    bool m_bSavingFinished = false;
};

class CSaveButtonStatus final : public CSaveButtonStatusItf
{
public:
    // SAVE_BUTTON_STATE and its subtitle, stored and shown.
    void setText(CSaveButtonState::Enum eState) override;
    // Bit 0x4 of GLOBAL_STATE_SET_B hides the button.
    void setVisible(bool bVisible);
};

class CSaveButtonStateHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SAVE_BUTTON_STATE); }
    // Not in sound insulation or in series mode, whose buttons say more.
    static void setUnsavedState();
    static void setSavedState();
};

class CAutoSaveModeHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handlePavoCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
    void initGlobalState() override;
};

class CSaveButtonPressedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SAVE_BUTTON_PRESSED); }
    void handleUiParam(CStdMsg& msg) override;
};

class CSaveDialogResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SAVE_DIALOG_RESPONSE); }
    void handleUiParam(CStdMsg& msg) override;
};

class CAutoSaveCloseEventHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CLOSE_AUTO_SAVE_MSG_EVENT); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CStorageFullStopPopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::CLOSE_STORAGE_FULL_POPUP_EVENT); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CStoreScreenshotHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORE_SCREEN_SHOT); }
    void handleUiParam(CStdMsg& msg) override;
    void handlePavoCoreParam(CStdMsg& msg) override;

private:
    void store(CStdMsg& msg);
};

class CStoreScreenshotResponseHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::STORE_SCREEN_SHOT_SUCCESS); }
    void handleRecordingParam(CStdMsg& msg) override;
};

// Lists the system service keeps: a display's set goes to it, its answer to
// the display that asked, a display's request becomes a request to it.
class CSystemServiceListHandler : public CCoreParamHandler
{
public:
    void handleUiParam(CStdMsg& msg) override;
    void handlePavoCoreParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
};

class CFileHistoryHandler final : public CSystemServiceListHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FILE_HISTORY_CONTENT); }
};

class CProjectExplorerListScrollIndexHandler final : public CSystemServiceListHandler
{
public:
    bool registerObjectToDispatcher() override;
};

extern CSaveDialog SaveDialogObj;
extern CSavingPopup SavingPopup;
extern CSaveButtonStatus SaveButtonStatusObj;
extern CSaveButtonStateHandler SaveButtonStateHandler;
extern CAutoSaveModeHandler AutoSaveModeHandler;
extern CSaveButtonPressedHandler SaveButtonPressedHandler;
extern CSaveDialogResponseHandler SaveDialogResponseHandler;
extern CAutoSaveCloseEventHandler AutoSaveCloseEventHandler;
extern CStorageFullStopPopupHandler StorageFullStopPopupHandler;
extern CStoreScreenshotHandler StoreScreenshotHandler;
extern CStoreScreenshotResponseHandler StoreScreenshotResponseHandler;
extern CFileHistoryHandler FileHistoryHandler;
extern CProjectExplorerListScrollIndexHandler ProjectExplorerListScrollIndexHandler;
}  // namespace Qor_Engine
