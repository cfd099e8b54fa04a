/*
 * Sets up the base spectrum view for two curves read from one data provider, a solid line and a
 * dotted one, with the wideband chart switched off. The zoom record in Parameter3 sets the value
 * range of the charts and then has the level labels redrawn. Parameter5 supplies the octave
 * resolution, which is kept here until the next pass of DrawXLabels turns band indexes into
 * frequency texts. UpdateLayout depends on the base having placed its lines first, because the two
 * added lines are positioned from them.
 */
#include "Components/ComponentsSIResultChartViewComponent.h"

#include "Components/ComponentsSpectrumViewHelpers.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"
#include "Utils/UtilsPopup.h"

#include <cmath>

namespace
{
constexpr int32_t kLineLeft = 20;
constexpr int32_t kLineRight = 465;

void spanLine(ComponentsYLabel& line)
{
    line.OnSetBounds(EwNewRect(kLineLeft, line.Bounds.Point1.Y, kLineRight, line.Bounds.Point2.Y));
}

// Moves a line vertically while keeping its height and both horizontal edges. A line at 0 to 60
// moved to top 100 ends up at 100 to 160.
void moveTop(ComponentsYLabel& line, int32_t iTop)
{
    const int32_t iHeight = line.Bounds.Point2.Y - line.Bounds.Point1.Y;
    line.OnSetBounds(EwNewRect(line.Bounds.Point1.X, iTop, line.Bounds.Point2.X, iTop + iHeight));
}
}  // namespace

ComponentsSIResultChartViewComponent::ComponentsSIResultChartViewComponent()
{
    NoOfYLabels = DIVISIONS;
    // The top of 0 is provisional: UpdateLayout moves both added lines, and only their height of
    // 60 and their left and right edges carry over.
    AddedPlainLine.OnSetBounds(EwNewRect(kLineLeft, 0, kLineRight, 60));
    AddedPlainLine.OnSetString(KitString());
    Add(&AddedPlainLine, -11);
    AddedLabelledLine.OnSetBounds(EwNewRect(kLineLeft, 0, kLineRight, 60));
    Add(&AddedLabelledLine, -11);
    for (ComponentsYLabel_FullLine& line : LabelledLines)
        spanLine(line);
    for (ComponentsYLabel& line : PlainLines)
        spanLine(line);

    LineDrawer.ShowCursor = false;
    BandChart.OnSetChartDrawer1(&LineDrawer);
    DottedDrawer.Color = UTILS_COLOR_REF(ToggleBckgdOff);
    BandChart.OnSetChartDrawer2(&DottedDrawer);
    SpectrumProvider.OnSetData(EwGetAutoObject(ParametersSI_SPECTRUM_RESULT));
    OnSetDataProvider(&SpectrumProvider);

    OnSetBounds(EwNewRect(0, 0, 480, 450));
    BandChart.OnSetBounds(EwNewRect(70, 30, 460, 390));
    WidebandChart.OnSetEnabled(false);
    WidebandChart.OnSetVisible(false);
    ALabel.OnSetVisible(false);
    ZLabel.OnSetVisible(false);
    WidebandChart.OnSetParameter(EwGetAutoObject(ParametersCURSOR_POSITION));
    CursorController->KeepMode = true;
}

void ComponentsSIResultChartViewComponent::UpdateLayout(KitPoint size)
{
    ComponentsSpectrumViewComponent::UpdateLayout(size);
    // Integer division: a chart 360 pixels high gives a step of 30. With the plain line's top at
    // T, the three lines placed below get T - 30, T - 60 and T - 90.
    const int32_t iStep = (BandChart.Bounds.Point2.Y - BandChart.Bounds.Point1.Y) / DIVISIONS;
    // The base placed eleven lines from the bottom; the added two and the
    // base's top line continue above its highest plain line.
    int32_t iTop = PlainLines[0].Bounds.Point1.Y - iStep;
    moveTop(AddedLabelledLine, iTop);
    iTop -= iStep;
    moveTop(AddedPlainLine, iTop);
    iTop -= iStep;
    moveTop(LabelledLines[0], iTop);
    // Only the right edge changes, so the step computed from the chart's height above still holds.
    // A width of 480 puts the edge at 460.
    KitRect chart = BandChart.Bounds;
    chart.Point2.X = size.X - 20;
    BandChart.OnSetBounds(chart);
}

void ComponentsSIResultChartViewComponent::UpdateParameterData3(KitObject* pSender)
{
    // Calls ComponentsGroup's version directly, so any handling of this parameter in the direct
    // base class is bypassed.
    ComponentsGroup::UpdateParameterData3(pSender);
    auto* pZoom = EwCastObject<StructsS_SPECTRUM_ZOOM_Y_RESPONSE>(Parameter3.get());
    if (!pZoom)
        return;
    // Both locks must be held before the record is touched and are released in reverse order. A
    // return added between them would leave the record locked.
    pZoom->lockSending();
    pZoom->lockLocalUpdate();
    if (!pZoom->Resolution)
        pZoom->OnSetResolution(KitNew<EnumsE_ZOOM_RESOLUTION>());
    if (pZoom->Resolution)
        pZoom->Resolution->OnSetID(ZOOM_5);
    pZoom->unlockLocalUpdate();
    pZoom->unlockSending();
    // The span is 12 * 5 = 60, so a Start of 20 gives a range of 20 to 80. The range has to be set
    // before DrawYLabels, which reads MinValue back from the band chart.
    const float fMin = pZoom->Start, fMax = pZoom->Start + static_cast<float>(DIVISIONS) * DB_PER_DIVISION;
    BandChart.OnSetMinValue(fMin);
    BandChart.OnSetMaxValue(fMax);
    WidebandChart.OnSetMinValue(fMin);
    WidebandChart.OnSetMaxValue(fMax);
    DrawYLabels(this);
}

void ComponentsSIResultChartViewComponent::UpdateParameterData5(KitObject* pSender)
{
    ComponentsGroup::UpdateParameterData5(pSender);
    auto* pResolution = EwCastObject<EnumsE_RT60_SPECTRUM_OCTRES>(Parameter5.get());
    if (!pResolution)
        return;
    // The label texts depend on the resolution, so labels placed for the previous one no longer
    // count as placed.
    XLabelsPlaced = false;
    OctaveResolution = static_cast<uint32_t>(pResolution->ID);
}

void ComponentsSIResultChartViewComponent::OnSetParameter7(ParameterParameter* pParameter)
{
    componentsspectrum::BindOverloadSwitch(*this, pParameter);
}

void ComponentsSIResultChartViewComponent::UpdateParameterData7(KitObject* pSender)
{
    ComponentsSpectrumViewComponent::UpdateParameterData7(pSender);
    componentsspectrum::ShowOverloadSwitch(*this);
}

// Derives the added line's level from its position on the chart. With a minimum of 20, a
// resolution of 5 and 6 pixels per unit, one step is 30 pixels; a line centred 300 pixels above
// the chart's bottom is 10 steps up and reads 70. Rounding absorbs pixel offsets of the line. A
// step size of zero or less yields NAN, so no number is written.
void ComponentsSIResultChartViewComponent::DrawYLabels(KitObject* pSender)
{
    ComponentsSpectrumViewComponent::DrawYLabels(pSender);
    const float fMin = BandChart.MinValue, fStep = BandChart.MinResolution;
    const float fUnit = fStep * BandChart.PixelPerValue;
    const int32_t y = (AddedLabelledLine.Bounds.Point1.Y + AddedLabelledLine.Bounds.Point2.Y) / 2;
    const float fSteps =
        fUnit > 0.0f ? std::round(static_cast<float>(BandChart.Bounds.Point2.Y - y) / fUnit) : NAN;
    AddedLabelledLine.OnSetString(std::isfinite(fSteps) ? EwNewStringFloat(fMin + fStep * fSteps, 0, 0)
                                                        : KitString());
}

void ComponentsSIResultChartViewComponent::FillLabelIXdxValues()
{
    componentsspectrum::FillLabelIndexes(BandChart.StartIndex, BandChart.StopIndex, LabelIXdx);
}

void ComponentsSIResultChartViewComponent::DrawXLabels(KitObject* pSender)
{
    // The indexes follow the chart's current start and stop band, so they are refreshed before the
    // labels are placed from them.
    FillLabelIXdxValues();
    const auto iResolution = static_cast<int32_t>(OctaveResolution);
    UtilsHelperClass* pHelper = EwGetAutoObject(UtilsHelper);
    componentsspectrum::PlaceFrequencyLabels(
        *this, LabelIXdx, [&](int32_t iIndex) { return pHelper->GetFrequencyLabelValRT(iResolution, iIndex); });
    ComponentsSpectrumViewComponent::DrawXLabels(pSender);
}

void ComponentsSIResultChartViewComponent::onPressY(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_Y_ZOOM_SI_RESULT);
}
