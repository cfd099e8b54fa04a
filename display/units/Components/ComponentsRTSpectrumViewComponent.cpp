/*
 * Sets up the base spectrum view with two members that supply records and two that draw them, so
 * the chart works on objects owned by this view. A change of resolution picks a new band window
 * and marks the labels as not placed. DrawXLabels then turns that window into label indexes and
 * texts before the base class's own label step runs.
 */
#include "Components/ComponentsRTSpectrumViewComponent.h"

#include "Components/ComponentsSpectrumViewHelpers.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsHelper.h"
#include "Utils/UtilsPopup.h"

ComponentsRTSpectrumViewComponent::ComponentsRTSpectrumViewComponent()
{
    BandChart.OnSetChartDrawer1(&BarDrawer);
    BandChart.OnSetBackgroundChartDrawer(&MarkersDrawer);

    MarkerProvider.OnSetData(EwGetAutoObject(ParametersRT60_LEVEL_MARKER));
    OnSetBackgroundDataProvider(&MarkerProvider);
    SpectrumProvider.OnSetData(EwGetAutoObject(ParametersRT60_LEVEL_LIVE));
    OnSetDataProvider(&SpectrumProvider);

    // This view has no cursor mode: a key steps the cursor at once.
    CursorController->KeepMode = true;
    WidebandChart.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));

    Restack(&YTouchArea, -11);
}

void ComponentsRTSpectrumViewComponent::UpdateParameterData5(KitObject* pSender)
{
    ComponentsSpectrumViewComponent::UpdateParameterData5(pSender);
    // A parameter of another type leaves the resolution as it was, 0 at the start, and the window
    // is still set from it.
    if (auto* pResolution = EwCastObject<EnumsE_RT60_SPECTRUM_OCTRES>(Parameter5.get()))
        OctaveResolution = static_cast<uint32_t>(pResolution->ID);
    const SUtilsBandRange range =
        EwGetAutoObject(UtilsHelper)->GetStartStopIndexesRT60(static_cast<int32_t>(OctaveResolution));
    BandChart.OnSetStartIndex(range.Start);
    BandChart.OnSetStopIndex(range.Stop);
    // The old label places belong to the previous window.
    XLabelsPlaced = false;
}

void ComponentsRTSpectrumViewComponent::OnSetParameter7(ParameterParameter* pParameter)
{
    componentsspectrum::BindOverloadSwitch(*this, pParameter);
}

void ComponentsRTSpectrumViewComponent::UpdateParameterData7(KitObject* pSender)
{
    ComponentsSpectrumViewComponent::UpdateParameterData7(pSender);
    componentsspectrum::ShowOverloadSwitch(*this);
}

void ComponentsRTSpectrumViewComponent::FillLabelIXdxValues()
{
    componentsspectrum::FillLabelIndexes(BandChart.StartIndex, BandChart.StopIndex, LabelIXdx);
}

void ComponentsRTSpectrumViewComponent::DrawXLabels(KitObject* pSender)
{
    // The indexes come from the current start and stop, so they are filled first; the texts depend
    // on the resolution as well as the index.
    FillLabelIXdxValues();
    const auto iResolution = static_cast<int32_t>(OctaveResolution);
    UtilsHelperClass* pHelper = EwGetAutoObject(UtilsHelper);
    componentsspectrum::PlaceFrequencyLabels(
        *this, LabelIXdx, [&](int32_t iIndex) { return pHelper->GetFrequencyLabelValRT(iResolution, iIndex); });
    ComponentsSpectrumViewComponent::DrawXLabels(pSender);
}

void ComponentsRTSpectrumViewComponent::onPressY(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_Y_ZOOM_RT60);
}
