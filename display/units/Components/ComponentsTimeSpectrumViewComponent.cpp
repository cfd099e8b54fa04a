/*
 * Adapts the inherited spectrum view to reverberation times. The constructor swaps the record and
 * drawer and switches off the parts that are not wanted, while the overrides run after the base
 * class and correct its result. A new axis top arrives through UpdateParameterData3, which sets
 * the chart's maximum and then has the lines relabelled.
 */
#include "Components/ComponentsTimeSpectrumViewComponent.h"

#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Units/Units.h"
#include "Utils/UtilsColors.h"


ComponentsTimeSpectrumViewComponent::ComponentsTimeSpectrumViewComponent()
{
    // The same provider, on the result instead of the live level.
    SpectrumProvider.OnSetData(EwGetAutoObject(ParametersRT60_TIME_RESULT));
    OnSetBackgroundDataProvider(nullptr);

    DashDrawer.Color = UTILS_COLOR_REF(SignalAmber);
    DashDrawer.CursorColor = UTILS_COLOR_REF(ColorRTABars);
    BandChart.OnSetChartDrawer2(&DashDrawer);

    BandChart.OnSetMaxValue(5.0f);
    BandChart.OnSetMinResolution(0.1f);

    // These views are still members of the base, so they are disabled as well as hidden.
    for (CoreGroup* pView : {static_cast<CoreGroup*>(&WidebandChart), static_cast<CoreGroup*>(&ALabel),
                             static_cast<CoreGroup*>(&ZLabel)})
    {
        pView->OnSetEnabled(false);
        pView->OnSetVisible(false);
    }
    WidebandChart.OnSetParameter(nullptr);
    WidebandChart.OnSetDataProvider(nullptr);

    // Only the horizontal span changes; the vertical positions from the base constructor stay.
    for (ComponentsYLabel_FullLine& line : LabelledLines)
        line.OnSetBounds(EwNewRect(20, line.Bounds.Point1.Y, 460, line.Bounds.Point2.Y));
    for (ComponentsYLabel& line : PlainLines)
        line.OnSetBounds(EwNewRect(20, line.Bounds.Point1.Y, 460, line.Bounds.Point2.Y));
    StatusBar.OnSetBounds(EwNewRect(70, 2, 443, 35));

    Restack(&XTouchArea, -24);
    Restack(&YTouchArea, -13);
    Restack(&ZLabel, -1);
    Restack(&OverloadIndicator, -1);
}

void ComponentsTimeSpectrumViewComponent::UpdateLayout(KitPoint size)
{
    // The base places everything first, then the right edges are moved: at a width of 480 the
    // chart ends at 460, level with the grid lines.
    ComponentsRTSpectrumViewComponent::UpdateLayout(size);
    KitRect chart = BandChart.Bounds;
    chart.Point2.X = size.X - 20;
    BandChart.OnSetBounds(chart);
    KitRect status = StatusBar.Bounds;
    status.Point2.X = chart.Point2.X;
    StatusBar.OnSetBounds(status);
}

void ComponentsTimeSpectrumViewComponent::UpdateParameterData3(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData3(pSender);
    auto* pTop = EwCastObject<ParameterTypeUint32>(Parameter3.get());
    if (!pTop)
        return;
    float fTop = static_cast<float>(pTop->Value);
    // With a minimum of 0 and steps of 0.1 the limit is 0.5, so a top of 0 becomes 2 s while a top
    // of 1 is kept.
    if (fTop - BandChart.MinValue < MIN_SPAN_STEPS * BandChart.MinResolution)
        fTop = DEFAULT_TOP;
    BandChart.OnSetMaxValue(fTop);
    DrawYLabels(this);
}

void ComponentsTimeSpectrumViewComponent::DrawYLabels(KitObject*)
{
    BandChart.labelLevelLines(LabelledLines, 1);
    if (Parameter4)
        LabelledLines[0].OnSetUnit(EwGetAutoObject(UnitsUnits)->GetTextByUnit(Parameter4->GetUnit()));
}
