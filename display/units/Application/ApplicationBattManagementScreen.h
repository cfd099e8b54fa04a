#pragma once
// The battery page of the system settings: a large battery symbol whose
// fill, colour and movement follow the charge and the charging state, the
// percentage, the charging state, the power source and up to three
// warnings. Everything comes from the service's battery record; the page
// sets nothing. The symbol moves on the device's time-driven toggle, so
// it blinks and steps at the pace of the system-time updates.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsTextView.h"
#include "Components/ComponentsTopBarIcons.h"
#include "Utils/UtilsHelper.h"


class ApplicationBattManagementScreen : public ApplicationContentScreen
{
    KIT_CLASS(ApplicationBattManagementScreen, ApplicationContentScreen, "Application::BattManagementScreen")
public:
    // The last frame of the charge; a charging symbol steps up to it.
    static constexpr int32_t FRAME_FULL = 7;

    ApplicationBattManagementScreen();
    ~ApplicationBattManagementScreen() override;

    // Colours that a change of colour scheme must reach.
    void UpdateViewState(uint32_t u32State) override;
    // A received battery record; anything else bound changes nothing.
    void UpdateParameterData(KitObject* pSender) override;
    // One animation step, on every notification of the toggle.
    void triggerAnimation(KitObject* pSender);

    ViewsRectangle LowerPanel;
    ViewsImage BatteryIcon;
    ComponentsTextView Percentage;
    ComponentsTextView ChargingState;
    ComponentsTextView PowerSource;
    ComponentsTextView ChargerTitle;
    ViewsLine Divider;
    ComponentsSeparationLine SeparationLine;
    ComponentsTextView WarningCaption;
    ComponentsOutline WarningsOutline;
    ComponentsBatteryWarningLabel ChargeWarning;
    ComponentsBatteryWarningLabel ExceptionWarning;
    ComponentsBatteryWarningLabel TemperatureWarning;

    KitRef<UtilsBatteryUIStatus> BatteryUIStatus;
    int32_t StateOfCharge = 0;
    // Mode 2 steps on every second notification only.
    bool StepFlag = false;

private:
    void step();
};
