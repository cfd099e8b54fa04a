#pragma once
// STAND-INS for what the run-status manager, the silent stop and the start-up
// measurement resume call of neighbours that are not built yet
// (Core/Neighbours/RunStatusNeighbours.h). Each keeps the least behaviour
// that keeps a measurement's run sound without it; an operation without
// behaviour of its own logs at DEBUG that it was called ("<operation>
// stand-in"). Replace each by its real class in the program's wiring and
// delete it here.
//
// Core thread only.

#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Core/Popups/PopupManager.h"

#include <cstdint>
#include <string>

namespace Qor_Engine
{
// Save dialog: never opens; a stop reports its saving finished at once, so a
// stop returns to "STOPPED". Tests may keep it open (m_bStayOpen) and finish
// the saving themselves.
class CSaveDialog final : public CSaveDialogItf
{
public:
    static bool m_bStayOpen;

    bool openAtMeasStop(CRunStatusManager::EDiskStatus eDiskStatus) override;
    void setFileClosed() override;
    // None is ever open.
    bool handleRemoteReset() override;
    void notifyMeasSeriesLastCycleActionToDsp(uint32_t u32Action) override;
    bool isPopupOpen() const override { return false; }
    void setAutoSaveRequest(bool bAuto) override { m_bAutoSaveRequest = bAuto; }
    void setRemote(bool bRemote) override { m_bRemote = bRemote; }

    static bool m_bAutoSaveRequest;
    static bool m_bRemote;
};

// Daily-measurement scheduler: never enabled, unless a test says so.
class CDailyMeasManager final : public CDailyMeasManagerItf
{
public:
    static bool m_bEnabled;
    bool isEnabled() const override { return m_bEnabled; }
    bool isMeasurementStartForbidden() const override { return false; }
    void showStartForbiddenPopup() override;
    void startRestartTimer() override;
    void deactivateRestartTimer() override;
    void initMeasurementStart(uint32_t u32StartSource = 0) override;
    bool isStarted() const override { return m_bStarted; }
    bool isDisablingRequired() const override { return false; }
    // Nothing of a schedule runs: done at once.
    void disable(void (*pfnDone)()) override;

    static bool m_bStarted;
};

// The user-interaction watchdog: never active, unless a test says so.
class CUserInteractionWatchDog final : public CUserInteractionWatchDogItf
{
public:
    static bool m_bActive;
    bool isActive() const override { return m_bActive; }
};

class CAutorunRestartTimer final : public CAutorunRestartTimerItf
{
public:
    void start() override;
    void deactivate() override;
};

class CAutorunFailIndicator final : public CAutorunFailIndicatorItf
{
public:
    void create(const char* pszReason) override;
    void remove() override;
};

// CIC: automatic CIC measurement never on, never busy.
class CCicAutoMeasOnHandler final : public CCicAutoMeasOnItf
{
public:
    bool isOn() const override { return false; }
};
class CCicMeasControl final : public CCicMeasControlItf
{
public:
    bool isBusy() const override { return false; }
};
class CCicScheduler final : public CCicSchedulerItf
{
public:
    uint32_t getState() const override { return 0; }
    void start() override;
    void stop() override;
    void startVerification(void (*pfnDone)()) override;
    void reschedule() override;
};

class CSplitTimeUiViewHandler final : public CSplitTimeUiViewItf
{
public:
    void updateAtMeasStart() override;
    void updateAtMeasStop() override;
};

class CAudioFileSetupHandler final : public CAudioFileSetupItf
{
public:
    void resetFileIndex() override;
};

class CM8DigitalIoHandler final : public CM8DigitalIoItf
{
public:
    void handleMeasStop() override;
};

// Sound insulation: a partition is never measuring yet.
class CPartitionBtnPressedHandler final : public CPartitionBtnPressedItf
{
public:
    void openStartPartitionPopup() override;
    bool isPartitionRunning() const override { return false; }
    void markPartitionToEnd() override;
};
class CSiToggleLiveValuesVisibilityHandler final : public CSiToggleLiveValuesVisibilityItf
{
public:
    void sendSpectrumAndUpdateDspWithLiveStatus() override;
};

// STIPA averaging: never active.
class CStipaAveragingHandler final : public CStipaAveragingItf
{
public:
    bool isActive() const override { return false; }
};
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
extern CSaveDialog SaveDialog;
extern CDailyMeasManager DailyMeasManager;
extern CUserInteractionWatchDog UserInteractionWatchDog;
extern CAutorunRestartTimer AutorunRestartTimer;
extern CAutorunFailIndicator AutorunFailIndicator;
extern CCicAutoMeasOnHandler CicAutoMeasOnHandler;
extern CCicMeasControl CicMeasControl;
extern CCicScheduler CicScheduler;
extern CSplitTimeUiViewHandler SplitTimeUiViewHandler;
extern CAudioFileSetupHandler AudioFileSetupHandler;
extern CM8DigitalIoHandler M8DigitalIoHandler;
extern CPartitionBtnPressedHandler PartitionBtnPressedHandler;
extern CSiToggleLiveValuesVisibilityHandler SiToggleLiveValuesVisibilityHandler;
extern CStipaAveragingHandler StipaAveragingHandler;
}  // namespace Qor_Engine::StandIn
