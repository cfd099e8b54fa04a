#pragma once
// The level meter's numerical screen: five, three or one panels of wideband
// levels as SLM_PANEL_LAYOUT chooses, dimmed while a series is enabled, no
// measurement runs and the position values are switched off.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsSLM_Numerical_List.h"

class ApplicationSLM_NumericalContenScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationSLM_NumericalContenScreen, ApplicationMeasFunctionContentScreen,
              "Application::SLM_NumericalContenScreen")
public:
    ApplicationSLM_NumericalContenScreen();
    ~ApplicationSLM_NumericalContenScreen() override;

    // A layout value that is no member of the enumeration leaves the panels
    // as they were.
    void onLayout(KitObject* pSender);

    ComponentsSLM_Numerical_List NumericalList;

private:
    int32_t m_iLayout = 0;
};
