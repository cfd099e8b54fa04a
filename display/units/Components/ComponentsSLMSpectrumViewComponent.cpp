/*
 * Connects the base spectrum view to the level meter's results through one data provider and two
 * drawers. Each pass of DrawXLabels recomputes the band indexes from the visible range, places the
 * frequency texts and only then runs the base's drawing.
 */
#include "Components/ComponentsSLMSpectrumViewComponent.h"

#include "Components/ComponentsSpectrumViewHelpers.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"
#include "Utils/UtilsPopup.h"

ComponentsSLMSpectrumViewComponent::ComponentsSLMSpectrumViewComponent()
{
    // The two drawers use the same pair of colours the other way round, so at the cursor the bar
    // and the dash swap colours and stay distinguishable from each other.
    BarDrawer.Color = UTILS_COLOR_REF(ColorRTABars);
    BarDrawer.CursorColor = UTILS_COLOR_REF(SignalAmber);
    BandChart.OnSetChartDrawer1(&BarDrawer);
    DashDrawer.Color = UTILS_COLOR_REF(SignalAmber);
    DashDrawer.CursorColor = UTILS_COLOR_REF(ColorRTABars);
    BandChart.OnSetChartDrawer2(&DashDrawer);

    SpectrumProvider.OnSetData(EwGetAutoObject(ParametersSLM_SPECTRUM_RESULT));
    OnSetDataProvider(&SpectrumProvider);

    // Both touch areas to the very back, the wideband chart behind the band
    // chart.
    Restack(&XTouchArea, -23);
    Restack(&YTouchArea, -23);
    Restack(&WidebandChart, -2);
}

void ComponentsSLMSpectrumViewComponent::UpdateParameterData4(KitObject* pSender)
{
    ComponentsSpectrumViewComponent::UpdateParameterData4(pSender);
    componentsspectrum::ShowOverloadOf(*this, Parameter4);
}

void ComponentsSLMSpectrumViewComponent::FillLabelIXdxValues()
{
    componentsspectrum::FillLabelIndexes(BandChart.StartIndex, BandChart.StopIndex, LabelIXdx);
}

void ComponentsSLMSpectrumViewComponent::DrawXLabels(KitObject* pSender)
{
    FillLabelIXdxValues();
    // The resolution is read at each drawing and not stored, so a changed setting shows the next
    // time the labels are drawn.
    const int32_t iResolution = EwGetAutoObject(ParametersSLM_SPECTRUM_OCTRES)->ID;
    UtilsHelperClass* pHelper = EwGetAutoObject(UtilsHelper);
    componentsspectrum::PlaceFrequencyLabels(
        *this, LabelIXdx, [&](int32_t iIndex) { return pHelper->GetFrequencyLabelValSLM(iResolution, iIndex); });
    ComponentsSpectrumViewComponent::DrawXLabels(pSender);
}

void ComponentsSLMSpectrumViewComponent::onPressX(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_X_ZOOM);
}

void ComponentsSLMSpectrumViewComponent::onPressY(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_Y_ZOOM);
}
