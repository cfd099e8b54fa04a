/*
 * Maps zoom and resolution to a window of history slots and places time labels to match. Both
 * settings meet in UpdateParameterData2, which sets SlotsPerStep and the chart's window before
 * DrawXLabels computes the label values, units and positions from them. Slot 0 is the newest. A
 * press on the time axis changes only the scale parameter, and the window is recomputed in
 * UpdateParameterData2.
 */
#include "Components/ComponentsXTChartComponent.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
// Condition 162: disabled while bit 8 of word B is set (configuration
// locked).
constexpr uint32_t kConfigurationLocked = 162;
}  // namespace

ComponentsXTChartComponent::ComponentsXTChartComponent()
{
    YTouchArea.OnSetBounds(EwNewRect(410, 0, 480, 450));
    YTouchArea.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    YTouchArea.GlobalState0 = kConfigurationLocked;
    YTouchArea.OnActivate = KitSlot(this, &ComponentsXTChartComponent::onPressY);
    Add(&YTouchArea, 0);

    Curve1Drawer.Color = UTILS_COLOR_REF(SignalRed);
    Curve1Drawer.InvertDirection = true;
    Curve1Drawer.ShowCursor = false;
    BandChart.OnSetChartDrawer1(&Curve1Drawer);
    Curve2Drawer.Color = UTILS_COLOR_REF(ColorRTABars);
    Curve2Drawer.CursorColor = UTILS_COLOR_REF(ColorRTABars);
    Curve2Drawer.InvertDirection = true;
    Curve2Drawer.ShowCursor = false;
    BandChart.OnSetChartDrawer2(&Curve2Drawer);

    XTouchArea.OnSetBounds(EwNewRect(20, 400, 410, 450));
    XTouchArea.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    XTouchArea.GlobalState0 = kConfigurationLocked;
    XTouchArea.OnActivate = KitSlot(this, &ComponentsXTChartComponent::onPressX);
    Add(&XTouchArea, 0);

    // The level numbers stand on the right, beside the level-axis area.
    for (int32_t i = 0; i < LINES; ++i)
        line(i).OnSetInvertDirection(true);
    BandChart.OnSetStartIndex(0);
    // The history's cursor is stepped at once, whatever its mode.
    CursorController->KeepMode = true;
}

void ComponentsXTChartComponent::UpdateLayout(KitPoint size)
{
    ComponentsTimeViewComponent::UpdateLayout(size);
    const int32_t w = size.X, h = size.Y;
    // At 480 by 450 this gives 20 to 410 across and 40 to 400 down: 390 pixels, one for each slot
    // at the widest zoom, and flush with the two touch areas placed in the constructor.
    BandChart.OnSetBounds(EwNewRect(20, 40, w - 70, h - 50));
    for (int32_t i = 0; i < LINES; ++i)
    {
        ComponentsYLabel& grid = line(i);
        KitRect bounds = grid.Bounds;
        // Only the right end follows the width; the left end and the height stay as they were.
        bounds.Point2.X = w - 20;
        grid.OnSetBounds(bounds);
    }
    placeOverlay();
}

void ComponentsXTChartComponent::UpdateParameterData2(KitObject*)
{
    postOnUpdate();
    // The first zoom, an unknown one and a missing scale all keep this value.
    SlotsPerStep = 1;
    if (auto* pScale = EwCastObject<EnumsE_XT_CHART_SCALE>(Parameter2.get()))
    {
        if (pScale->ID == ZOOM_2)
            SlotsPerStep = 2;
        else if (pScale->ID == ZOOM_3)
            SlotsPerStep = TimeResolution == TRES_100_MILLISECONDS ? 5 : 6;
    }
    BandChart.OnSetStartIndex(0);
    // The stop index is inclusive. A factor of 6 gives 390 / 6 - 1 = 64, so slots 0 to 64 are
    // shown; a factor of 5 gives 0 to 77.
    BandChart.OnSetStopIndex(SLOTS / SlotsPerStep - 1);
    DrawXLabels(this);
}

void ComponentsXTChartComponent::UpdateParameterData5(KitObject* pSender)
{
    ComponentsTimeViewComponent::UpdateParameterData5(pSender);
    auto* pResolution = EwCastObject<EnumsE_XT_CHART_RESOLUTION>(Parameter5.get());
    if (!pResolution)
        return;
    TimeResolution = static_cast<uint32_t>(pResolution->ID);
    // The factor of the third zoom depends on the resolution, so the window has to be worked out
    // again along with the labels.
    UpdateParameterData2(this);
}

void ComponentsXTChartComponent::DrawYLabels(KitObject* pSender)
{
    ComponentsTimeViewComponent::DrawYLabels(pSender);
    // Set after the base has drawn its labels, so that this unit is the one that stands.
    if (Parameter4)
        LabelledLines[0].OnSetUnit(KitString(u"dB"));
}

void ComponentsXTChartComponent::FillLabelIXdxValues()
{
    // The slots between two labels at the first zoom: 100 slots of 100 ms are 10 seconds, 120
    // slots of one second are 2 minutes. These must agree with the times in DrawXLabels, or the
    // labels would stand at the wrong slots.
    const int32_t iSpan = TimeResolution == TRES_100_MILLISECONDS ? 100 : 120;
    const int32_t iStep = iSpan / (SlotsPerStep > 0 ? SlotsPerStep : 1);
    for (int32_t k = 0; k < X_LABELS; ++k)
        LabelIXdx[k] = BandChart.StartIndex + k * iStep;
}

void ComponentsXTChartComponent::DrawXLabels(KitObject* pSender)
{
    if (SlotsPerStep < 1)
        SlotsPerStep = 1;
    const auto s = static_cast<float>(SlotsPerStep);
    // The time before now of label 4 (the newest) down to label 1, in the
    // unit label 1 carries.
    float fPerStep = 2.0f / s;
    const char16_t* pUnit = u"min";
    if (TimeResolution == TRES_100_MILLISECONDS)
    {
        fPerStep = 10.0f / s;
        pUnit = u"sec";
    }
    else if (TimeResolution == TRES_1_SECOND)
    {
        if (auto* pScale = EwCastObject<EnumsE_XT_CHART_SCALE>(Parameter2.get()))
        {
            // The third zoom counts in seconds because 2 / 6 of a minute is no round label: 2 * 60
            // / 6 gives 20, so the labels read 0, -20, -40 and so on from the newest back.
            const float m = pScale->ID == ZOOM_3 ? 60.0f : 1.0f;
            fPerStep = 2.0f * m / s;
            pUnit = pScale->ID == ZOOM_3 ? u"sec" : u"min";
        }
    }
    for (int32_t k = 0; k < X_LABELS; ++k)
        XLabels[X_LABELS - 1 - k].OnSetLabelVal(-fPerStep * static_cast<float>(k));
    XLabels[0].OnSetUnit(KitString(pUnit));

    FillLabelIXdxValues();
    for (int32_t k = 0; k < X_LABELS; ++k)
    {
        // LabelIXdx runs from the newest slot back while XLabels runs from the oldest on, hence
        // the reversed index, the same as for the values above.
        ComponentsXLabel& label = XLabels[X_LABELS - 1 - k];
        const int32_t iIndex = LabelIXdx[k];
        // An index outside the window has no position in the chart; its label is centred on x = 0
        // instead.
        const int32_t x = iIndex >= BandChart.StartIndex && iIndex <= BandChart.StopIndex
                              ? BandChart.getXPosFromIndex(iIndex)
                              : 0;
        const KitRect bounds = label.Bounds;
        const int32_t iWidth = bounds.Point2.X - bounds.Point1.X;
        const int32_t iLeft = x - iWidth / 2;
        label.OnSetBounds(EwNewRect(iLeft, bounds.Point1.Y, iLeft + iWidth, bounds.Point2.Y));
    }
    // The base comes last here, so it runs with the new values and positions in place.
    ComponentsTimeViewComponent::DrawXLabels(pSender);
}

void ComponentsXTChartComponent::onPressX(KitObject*)
{
    auto* pScale = EwCastObject<ParameterTypeEnum>(Parameter2.get());
    if (!pScale)
        return;
    // A list without valid entries ends here, which also keeps the modulo below from dividing by
    // zero.
    const int32_t iCount = pScale->GetNumbersOfValidEntry();
    if (iCount <= 0)
        return;
    // Steps through positions in the list of valid entries, not through ids, so an id that is not
    // valid is passed over. With three valid entries, position 2 leads to (2 + 1) % 3 = 0.
    const int32_t iNext = (pScale->GetValidIndexByID(pScale->ID) + 1) % iCount;
    pScale->OnSetID(pScale->GetValidIDByIndex(iNext));
}

void ComponentsXTChartComponent::onPressY(KitObject*)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(POPUP_Y_ZOOM_XT);
}
