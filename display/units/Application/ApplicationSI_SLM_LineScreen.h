#pragma once
// The live level spectrum of a sound-insulation level measurement (screen
// 22). A receiving-room measurement (L2-1..L2-4) carries a "B2" badge: its
// levels are corrected by the background noise.
//
// The screen does not dim its content for an excluded position as the other
// screens do: the live values may still be wanted. Only while neither the
// live values nor the position's values are on is the level line switched
// off and the settings bar's indicator greyed.
//
// GUI thread only.

#include "Application/ApplicationContentScreen.h"
#include "Components/ComponentsL2SpectrumForSIComponent.h"
#include "Components/ComponentsMeasurementSettingsBar.h"
#include "Components/ComponentsRoundedVectorRectangle.h"

class ApplicationSI_SLM_LineScreen : public ApplicationMeasFunctionContentScreen
{
    KIT_CLASS(ApplicationSI_SLM_LineScreen, ApplicationMeasFunctionContentScreen, "Application::SI_SLM_LineScreen")
public:
    ApplicationSI_SLM_LineScreen();

    // The selected measurement: the badge.
    void UpdateParameterData(KitObject* pSender) override;
    // The live values: the fade again.
    void UpdateParameterData1(KitObject* pSender) override;
    void FadeScreenSignal(KitObject* pSender) override;

    ComponentsL2SpectrumForSIComponent Spectrum;
    ComponentsSI_SLM_SettingsBar SettingsBar;
    ComponentsRoundedVectorRectangle Badge;
    ViewsText BadgeText;
};
