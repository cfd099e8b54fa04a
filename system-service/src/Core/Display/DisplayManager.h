#pragma once
// The backlight and the power LED of the instrument, driven through the root
// service: the user's brightness while the display is lit, a locked display
// that dims to the lowest level and goes dark 10 s later, and the LED
// pattern of "idle", "measuring" or "popup" while it is dark.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Payloads/AccessoryIo.h"
#include "ValueSets/ScreenSelections.h"

#include <array>

namespace Qor_Engine
{
class CDisplayManager
{
public:
    enum EPwrLedStatus : uint32_t
    {
        PWR_LED_IDLE = 0,
        PWR_LED_MEASURING = 1,
        PWR_LED_POPUP = 2,
    };
    static constexpr std::array<CPowerLedSetup::SData, 3> m_PwrLedSetupTable = {
        CPowerLedSetup::IDLE, CPowerLedSetup::MEASURING, CPowerLedSetup::POPUP};
    static constexpr unsigned DISPLAY_OFF_DELAY_MS = 10000;

    // Registers the display-off timer and unlocks the display.
    void init();
    void setBrightness(CDisplayBrightness::Enum eBrightness);
    void setLockTimeout(CDisplayOffTimes::Enum eTimeout);
    void lockDisplay();
    void unlockDisplay();
    // Dark: level 0 and the LED pattern; only while locked.
    void shutDownDisplay();
    void setPowerLedStatus(EPwrLedStatus eStatus);
    void writePowerLedSetup(const CPowerLedSetup::SData& setup);

    bool isLocked() const { return m_bLocked; }
    void powerKeySaveState() { m_bPowerKeySavedLocked = m_bLocked; }
    bool powerKeySavedStateIsLocked() const { return m_bPowerKeySavedLocked; }
    EPwrLedStatus getPowerLedStatus() const { return m_ePwrLedStatus; }

private:
    static void sendLevel(uint32_t u32Level);

    EPwrLedStatus m_ePwrLedStatus = PWR_LED_IDLE;
    bool m_bLocked = false;
    bool m_bPowerKeySavedLocked = false;
};

// POPUP_IS_OPEN_ON_MF and MEASUREMENT_IS_RUNNING from the measurement
// program, and the system display's popups: which LED pattern applies.
class CPowerLedStatusManager final : public CCoreParamHandler
{
public:
    // (2 when a popup is open) + (1 when a measurement runs): a popup wins.
    static constexpr std::array<CDisplayManager::EPwrLedStatus, 4> m_LedStatusTable = {
        CDisplayManager::PWR_LED_IDLE, CDisplayManager::PWR_LED_MEASURING, CDisplayManager::PWR_LED_POPUP,
        CDisplayManager::PWR_LED_POPUP};

    bool registerObjectToDispatcher() override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void setPopupOnAtOs(bool bOn);
    void setStatus();
    bool isMeasurementRunning() const { return m_bMeasurementRunning; }

private:
    void handleMeasurementRunningNotifications(bool bRunning);

    bool m_bPopupOnAtMf = false;
    bool m_bPopupOnAtOs = false;
    bool m_bMeasurementRunning = false;
};

// DISPLAY_BRIGHTNESS.
class CDisplayBrightnessHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DISPLAY_BRIGHTNESS); }
    void handleUiParam(CStdMsg& msg) override;
    // The stored level once the root service is up.
    void initRootService() override;
};

// DISPLAY_BACKLIGHT_ON: lock or unlock.
class CUiDisplayUnblockHandler final : public CCoreParamHandler
{
public:
    // Also initialises the display manager.
    bool registerObjectToDispatcher() override;
    // Only the local system display (client 0x10000) is heard.
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreParam(CStdMsg& msg) override;
};

// DISPLAY_OFF_TIME_VALUE.
class CDisplayTimeOutHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DISPLAY_OFF_TIME_VALUE); }
    void handleUiParam(CStdMsg& msg) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// DISPLAY_OFF_TIMER_EVENT from the periodic-event thread.
class CDisplayOffTimerEventHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::DISPLAY_OFF_TIMER_EVENT); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

extern CDisplayManager DisplayManager;
extern CPowerLedStatusManager PowerLedStatusManager;
}  // namespace Qor_Engine
