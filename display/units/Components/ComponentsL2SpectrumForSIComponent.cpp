#include "Components/ComponentsL2SpectrumForSIComponent.h"

#include "Components/ComponentsSpectrumViewHelpers.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"
#include "Utils/UtilsPopup.h"

ComponentsL2SpectrumForSIComponent::ComponentsL2SpectrumForSIComponent()
{
    ReferenceDrawer.Color = UTILS_COLOR_REF(SignalGreen);
    ReferenceDrawer.LowerAreaColor = UTILS_COLOR_REF(SignalGreen);
    ReferenceDrawer.Opacity = 0.5f;
    ReferenceDrawer.LowerAreaOpacity = 0.8f;
    ReferenceDrawer.ShowCursor = false;
    BandChart.OnSetBackgroundChartDrawer(&ReferenceDrawer);
    ReferenceProvider.OnSetData(EwGetAutoObject(ParametersSI_B2_SPECTRUM_RESULTS));
    OnSetBackgroundDataProvider(&ReferenceProvider);

    LevelDrawer.Color = UTILS_COLOR_REF(ColorRTABars);
    LevelDrawer.Series0Color = UTILS_COLOR_REF(SignalRed);
    LevelDrawer.Series2Color = UTILS_COLOR_REF(ColorTransparent);
    LevelDrawer.LineWidth = 3;
    LevelDrawer.Series0Width = 5;
    BandChart.OnSetChartDrawer1(&LevelDrawer);
    SpectrumProvider.OnSetData(EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT));
    OnSetDataProvider(&SpectrumProvider);

    // As the level meter's view: both touch areas at the very back, the
    // wideband chart behind the band chart.
    Restack(&XTouchArea, -23);
    Restack(&YTouchArea, -23);
    Restack(&WidebandChart, -2);
}

void ComponentsL2SpectrumForSIComponent::UpdateParameterData4(KitObject* pSender)
{
    ComponentsSpectrumViewComponent::UpdateParameterData4(pSender);
    componentsspectrum::ShowOverloadOf(*this, Parameter4);
}

void ComponentsL2SpectrumForSIComponent::OnSetEnablePositionLine(bool bEnabled)
{
    if (bEnabled == EnablePositionLine)
        return;
    EnablePositionLine = bEnabled;
    LevelDrawer.Color = bEnabled ? UTILS_COLOR_REF(ColorRTABars) : UTILS_COLOR_REF(ColorBtnDisabledBg);
    BandChart.updateChartArea(this);
}

void ComponentsL2SpectrumForSIComponent::FillLabelIXdxValues()
{
    componentsspectrum::FillLabelIndexes(BandChart.StartIndex, BandChart.StopIndex, LabelIXdx);
}

void ComponentsL2SpectrumForSIComponent::DrawXLabels(KitObject* pSender)
{
    FillLabelIXdxValues();
    const int32_t iResolution = EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES)->ID;
    UtilsHelperClass* pHelper = EwGetAutoObject(UtilsHelper);
    componentsspectrum::PlaceFrequencyLabels(
        *this, LabelIXdx, [&](int32_t iIndex) { return pHelper->GetFrequencyLabelValSLM(iResolution, iIndex); });
    ComponentsSpectrumViewComponent::DrawXLabels(pSender);
}

void ComponentsL2SpectrumForSIComponent::onPressX(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_X_ZOOM);
}

void ComponentsL2SpectrumForSIComponent::onPressY(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_Y_ZOOM);
}
