#pragma once
// The user calibration of the measurement microphone as the core runs it:
// the calibration screen's state and its events to the signal processing,
// the result with its popups and the history entry, and the operations that
// restore the initial sensitivity or clear the sensor data.
//
// Core thread only.

#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"

#include <cstdint>

namespace Qor_Engine
{
class CSensorCalibRunStatus
{
public:
    enum EState : uint32_t
    {
        IDLE = 0,
        MENU_OPEN = 1,
        MEASURING = 2,
    };

    void handleMenuOpen(uint32_t u32Open);
    void handleStartButton();
    // The displays show popup 1: the measurement starts.
    void handleRunningPopupOpen();
    // Popup 1's button: the measurement is aborted.
    void handleMeasureAbort(CPopupButton::Enum eButton);
    // A result arrived: popup 1 goes.
    void closePopup();
    void sendCoreEventToDsp(COnCoreSensorCalstatEvent::Enum eEvent);

    EState getState() const { return m_eState; }

private:
    EState m_eState = IDLE;
    uint32_t m_u32PopupHandle = 0;
    bool m_bPopupOpen = false;
};
extern CSensorCalibRunStatus SensorCalibRunStatus;

class CSensorCalibResult
{
public:
    void handleNewSensitivity(float f32Sensitivity, uint32_t u32Status);
    void handleValidResult(float f32Sensitivity);
    void openErrorPopup(CPopupWindow::Enum eWindow);
    void openSuccessPopup(CPopupWindow::Enum eWindow, float f32Sensitivity);
    void onSuccessConfirm(CPopupButton::Enum eButton);
    void onErrorConfirm(CPopupButton::Enum eButton);
    void logCalibConfirmation(CSensorCalibType::Enum eType);

    // 20 lg(a / b) dB.
    static float getDelta_dB(float f32A, float f32B);
    // The class limit of the stored model.
    static float getMaxCalibDiff();

    float getNewSensitivity() const { return m_f32NewSensitivity; }

private:
    void emitNothing() {}

    float m_f32NewSensitivity = -0.0f;
};
extern CSensorCalibResult SensorCalibResult;

class CSensorReset
{
public:
    static constexpr unsigned RESET_N = 17;
    static constexpr unsigned UI_UPDATE_N = 8;
    static const CParams::Enum ResetTable[RESET_N];
    static const CParams::Enum UiUpdateTable[UI_UPDATE_N];

    void requestClear();
    void handleClearAllConfirm(CPopupButton::Enum eButton);
    void deleteUserCalib();
    void handleUsrDataDeleteConfirm(CPopupButton::Enum eButton);
    static void updateUi();
    static void updateDsp();
    static void resetSensorParamters();
};
extern CSensorReset SensorReset;
}  // namespace Qor_Engine
