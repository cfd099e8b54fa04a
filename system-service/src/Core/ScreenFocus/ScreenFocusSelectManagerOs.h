#pragma once
// The stack of screens and popups of the system display, on the framework's
// layer-stack manager: the onboarding screen at the bottom until onboarding
// is completed, the production mode, and what a change of the stack means
// for the measurement program, the file explorer and the power LED.
//
// Core thread only.

#include "ScreenFocus/ScreenFocusSelectManager.h"

namespace Qor_Engine
{
class CScreenFocusSelectManagerOs final : public CScreenFocusSelectManager
{
public:
    CScreenFocusSelectManagerOs() = default;

    // Screen 0 once onboarding is completed or the production switch is on,
    // otherwise the onboarding screen (BOARDING_SETUP).
    CScreens::Enum getBottomLayerScreen() override;

    // The base's set with what the change means around it; true when a
    // popup layer was removed.
    bool setAndTrigger(const SData* pData);
    // Hands the base's power-LED request to the power-LED logic.
    void triggerPopupOpenMessage(const SData* pData);
    // After the file switches were read: with the production switch on,
    // the onboarding screen goes and the shipping-mode thread starts.
    void handleProductionMode();
    bool isOnboardingBlockedInProductionMode() const { return m_bOnboardingBlocked; }

    bool isStackAtBottom() const { return getNumOfLayers() == 1; }
    std::size_t getStackSize() const { return getNumOfLayers(); }
    // The record to all displays as SCREEN_FOCUS_SELECT.
    static void sendToAllDisplays(const SData& data);

private:
    void logProductionModeMsg(const char* pszText) const;

    bool m_bOnboardingBlocked = false;
};

extern CScreenFocusSelectManagerOs ScreenFocusSelectManagerOs;
}  // namespace Qor_Engine
