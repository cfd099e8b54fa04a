#pragma once
// Automatic restart of an autorun measurement that a user stopped: after
// 60 s without user interaction the level meter starts again. A firmware
// update requested by the system service stops the measurement and stretches
// the waits to 600 s, so that a failed update does not leave the instrument
// idle.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"

#include <cstdint>

namespace Qor_Engine
{
class CAutorunRestartTimer final : public CAutorunRestartTimerItf
{
public:
    static constexpr uint32_t RESTART_WAIT_S = 60;
    static constexpr uint32_t UPDATE_WAIT_S = 600;

    // The level meter with autorun on, a medium to record on, and no
    // measurement running (or only its save popup open).
    bool isStartNecessary() const;
    void start() override;
    void deactivate() override;
    void setUpdateInProgress();

    bool isActive() const { return m_bActive; }
    uint32_t getWatchdogId() const { return m_u32WatchdogId; }
    // Tests: as after a program start.
    void reset();

private:
    static void onWaitExpired();
    static void startMeasurement();

    uint32_t m_u32WatchdogId = 0;
    bool m_bActive = false;
};
extern CAutorunRestartTimer AutorunRestartTimerObj;

// FW_UPDATE_BUTTON_PRESSED from the system service: stop, plan the restart
// in case the update fails, then let the system service install.
class CFwUpdateBtnPressedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_BUTTON_PRESSED); }
    void handlePavoCoreParam(CStdMsg& msg) override;

private:
    static void respondToOsCore();

    bool m_bStoppedRunning = false;
};
extern CFwUpdateBtnPressedHandler FwUpdateBtnPressedHandler;
}  // namespace Qor_Engine
