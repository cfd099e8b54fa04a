#pragma once
// Which display program has the keys and the touch screen: 0 MF, the
// measurement display, or 1 OS, the system display. The status moves when
// the system display opens or closes a menu, a settings screen, the
// onboarding screens or a popup, and when the measurement program asks for
// one of its own screens.

#include "Core/CoreParamHandler.h"
#include "Payloads/ScreenFocus.h"
#include "ValueSets/ScreenSelections.h"

namespace Qor_Engine
{
// INPUT_CONTROL_STATUS.
class CInputControlStatusHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::INPUT_CONTROL_STATUS); }
    // Stores and publishes the status, also an unchanged one, and stops a
    // running measurement-explorer scan.
    void set(CInputControlStatus::Enum eStatus);
    // MF, but only while the system display's stack is at its bottom.
    void setToMf();
    bool isOnMf() const;

    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;
    void handleMfCoreRequest(CParams::Enum eId, uint32_t u32Client) override;
};

// The handlers that open system screens.
class CInputControlSetter : public CCoreParamHandler
{
public:
    // SCREEN_FOCUS_SELECT with the record as its 64-bit value, to all displays.
    static void sendScreenFocusSelect(const CScreenFocusSelectPopup::SData* pData);
};

// OPEN_MAIN_MENU, OPEN_QUICK_MENU: the menu keys of the measurement display.
class CPavoMenuHandler final : public CInputControlSetter
{
public:
    bool registerObjectToDispatcher() override;
    void handleMfCoreParam(CStdMsg& msg) override;
};

// OPEN_SETTINGS_SCREEN from the measurement program, while the input is on MF.
class COpenSettingsScreenHandler final : public CInputControlSetter
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::OPEN_SETTINGS_SCREEN); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

// OPEN_CALIB_SCREEN, TRIGGER_MF_SCREEN_SHOT from a display: the system
// display clears its stack and hands the input to the measurement display.
class CMfActionHandler final : public CInputControlSetter
{
public:
    bool registerObjectToDispatcher() override;
    void handleUiParam(CStdMsg& msg) override;
};

// ONBOARDING_COMPLETED.
class COnboardingCompleteHandler final : public CInputControlSetter
{
public:
    static const CScreenFocusSelectPopup::SData m_Onboarding;
    static const CScreenFocusSelectPopup::SData m_Undefined;

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::ONBOARDING_COMPLETED); }
    void handleUiParam(CStdMsg& msg) override;

    bool isCompleted() const;
    // Not while the production mode blocks onboarding.
    void openOnBoardingScreen();
    void closeOnBoardingScreen();
    static void sendScreen(const CScreenFocusSelectPopup::SData& data);
};

// SHOW_HIDDEN_MF_POPUP from the measurement program.
class CShowMfPopupHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::SHOW_HIDDEN_MF_POPUP); }
    void handleMfCoreParam(CStdMsg& msg) override;
};

extern CInputControlStatusHandler InputControlStatusHandler;
extern COnboardingCompleteHandler OnboardingCompleteHandler;
}  // namespace Qor_Engine
