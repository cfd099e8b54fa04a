#pragma once
// A measurement whose clock has drifted from the system clock is stopped
// without asking and started again, with a popup that says why and closes
// by itself.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RecordingAcousticsNeighbours.h"
#include "ScreenFocus/PopupManager.h"

#include <cstdint>
#include <utility>

namespace Qor_Engine
{
class CSlmMeasRestartOnTimeSyncHandler final : public CCoreParamHandler
{
public:
    static constexpr unsigned CLOSE_AFTER_MS = 15000;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SLM_CLOSE_RESTART_ON_TIME_CORR_POPUP); }
    // The close timer.
    void handlePeriodicParam(CStdMsg& msg) override;

    void openPopup();
    void handleCloseEvent();
    bool isPopupOpen() const { return m_bOpen; }

private:
    void onEmit();
    void onConfirm(CPopupButton::Enum eButton);
    void removeTimer();

    bool m_bOpen = false;
    uint32_t m_u32Popup = 0;
};

// AUDIO_CLOCK_TIME_SHIFT. The next level-meter setup takes the shift that
// caused its restart; the popup keeps showing it after that.
class CAudioClockTimeShiftHandler final : public CCoreParamHandler, public CAudioClockTimeShiftItf
{
public:
    static constexpr uint32_t SUPPRESS_SWITCH = 14;  // "SuppressTimeShiftRestart.txt"

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::AUDIO_CLOCK_TIME_SHIFT); }
    // From the signal processing: the restart, then the system service hears
    // of the shift in any case.
    void handleDspParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    bool isRestartAllowed() const;
    void triggerMeasurementRestart();
    void restartMeasurement();
    uint32_t lastTimeShift() const { return m_u32TimeShift; }
    // The shift kept since the last setup (ms, the audio clock ahead is
    // positive); taking it clears it.
    int32_t takeTimeShift() override { return static_cast<int32_t>(std::exchange(m_u32ShiftForSetup, 0)); }

private:
    static void restartAfterSilentStop();

    uint32_t m_u32TimeShift = 0;
    uint32_t m_u32ShiftForSetup = 0;
};

extern CSlmMeasRestartOnTimeSyncHandler SlmMeasRestartOnTimeSyncHandler;
extern CAudioClockTimeShiftHandler AudioClockTimeShiftHandler;
}  // namespace Qor_Engine
