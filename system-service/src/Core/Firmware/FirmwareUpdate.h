#pragma once
// The firmware update between the network manager (download), the root
// service (installation), the measurement program (which must agree) and
// the system display: the status and what the display shows of it, the one
// update button, whether an installation may start, the update lock, the
// battery status that gates it, and update packages on a card the updater
// cannot read.

#include "Core/CoreParamHandler.h"
#include "Payloads/HealthBattery.h"
#include "Payloads/TextTimeNetwork.h"
#include "ValueSets/ScreenSelections.h"
#include "ValueSets/SensorSystemSets.h"

namespace Qor_Engine
{
// FW_UPDATE_STATUS: the status lives in the parameter memory.
class CFirmwareUpdateStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_STATUS); }
    void handleNwmParam(CStdMsg& msg) override;
    void handleRootServiceParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;

    // The one place where a status takes effect: stored, and what the
    // display shows of it derived and published (only stored when silent).
    static void updateUpdateStatus(CFirmwareUpdateStatus::Enum eStatus, bool bSilent);
    // READY_TO_INSTALL becomes _BATTERY_LOW or _RUNNING when it must.
    static void handleUpdateStatus(CFirmwareUpdateStatus::Enum eStatus, bool bSilent);
    // A ready status follows the power supply and the measurement.
    static void onUpdatedExternalStatus();
    static CFirmwareUpdateStatus::Enum storedStatus();
    // The status an install request meets now (5, 6 or 9 for a ready one).
    static CFirmwareUpdateStatus::Enum readyStatusNow();
};

// The events that re-evaluate or re-publish the update status.
namespace FirmwareUpdateStatusNotify
{
void doInitialSetup();
void rootServiceWasGoingUp();
void onNwmAvailabilityChanged(bool bAvailable);
void onMeasurementTerminated();
void onBatteryStatusChange();
}  // namespace FirmwareUpdateStatusNotify

// Derived parameters, answered from the parameter memory.
class CFirmwareUpdateStatusUiHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_STATUS_UI); }
};
class CFirmwareUpdateButtonStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_BUTTON_STATUS); }
    void handleNwmRequest(CParams::Enum eId) override;
};
class CFirmwareUpdateButtonDisableHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_BUTTON_DISABLE); }
};

// FW_UPDATE_BUTTON_PRESSED: installs only from READY_TO_INSTALL with the
// root service up; the measurement program agrees first.
class CUpdateButtonPressedHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_BUTTON_PRESSED); }
    void handleUiParam(CStdMsg& msg) override;
    void handleNwmParam(CStdMsg& msg) override;
    void handleMfCoreParam(CStdMsg& msg) override;
    void closeBlockingPopup();

private:
    // The checks of a press: power, no measurement, root service up.
    static bool mayInstallNow(const char* pszWho);

    unsigned m_u32PopupId = 0xFFFFFFFF;
};

class CFirmwareUpdateProgressHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_DOWNLOAD_PROGRESS); }
    void handleNwmParam(CStdMsg& msg) override { storeAndSendToAllUis(msg); }
};

// FW_UPDATE_NEW_FW_VERSION: stored as the network manager sends it; a
// release is shown without its build number.
class CFirmwareUpdateNewVersionHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_NEW_FW_VERSION); }
    void handleNwmParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleNwmRequest(CParams::Enum eId) override;
};

// BATT_STATUS: the battery thread's status, kept for the install decision.
class CHandleBatteryStatusParam final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::BATT_STATUS); }
    void handleHardwareParam(CStdMsg& msg) override;
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;

    // A supply (USB or wall adapter) or at least 10 % charge.
    bool isPowerSupplyValidForFwUpdate() const;
    const CBatteryStatus::SData& status() const { return m_Status; }

private:
    CBatteryStatus::SData m_Status{0, 0, -1, 0, 0, 0};
};

// FW_UPDATE_LOCK_STATUS, owned by the root service.
class CFwUpdateLockHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::FW_UPDATE_LOCK_STATUS); }
    void handleUiParam(CStdMsg& msg) override;
    void handleRootServiceParam(CStdMsg& msg) override { sendToUi(msg); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

private:
    uint32_t m_u32Simulated = CFwUpdateLockStatus::LOCKABLE;
};

// SIMULATE_TA from the measurement program.
class CSimulateTaHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SIMULATE_TA); }
    void handleMfCoreParam(CStdMsg& msg) override { m_bActive = msg.getUInt() == 1; }
    bool isActive() const { return m_bActive; }

private:
    bool m_bActive = false;
};

// SDCARD_BAD_FORMAT_FOR_UPDATE: update packages on a card the updater
// cannot read are offered for deletion, one popup each.
class CSDCardBadFormatForUpdatetHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SDCARD_BAD_FORMAT_FOR_UPDATE); }
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void checkForUpdatePackages();

private:
    void onShown() {}
    void onConfirmed(CPopupButton::Enum eButton);

    CString::SData m_Name{};
};

extern CHandleBatteryStatusParam HandleBatteryStatusParam;
extern CUpdateButtonPressedHandler UpdateButtonPressedHandler;
extern CSimulateTaHandler SimulateTaHandler;
extern CSDCardBadFormatForUpdatetHandler SDCardBadFormatForUpdatetHandler;
}  // namespace Qor_Engine
