/*
 * Draws two bars side by side over the base chart, with a short dash across each for a second set
 * of values. Both sets come from the data provider at every draw and are scaled to the range from
 * MinValue to MaxValue. The rectangles are kept in BarRects and DashRects, and a negative cursor
 * position picks the highlighted bar.
 */
#include "Components/ComponentsWidebandValuesChart.h"

#include "Components/ComponentsChartDataProvider.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsConvert.h"

#include <algorithm>
#include <cmath>

namespace
{
// Far outside any chart, yet every sum with its coordinates stays in int32.
constexpr double kMaxOffset = 1 << 22;

int32_t offsetOf(float fMin, float fValue, float fScale)
{
    // Negative for values above the minimum, as y grows downwards: minimum 0, value 50 and scale 2
    // give -100.
    const double dOffset = (static_cast<double>(fMin) - fValue) * fScale;
    if (std::isnan(dOffset))
        return 0;
    // Limited before the cast, because converting a double outside the int32 range is undefined.
    return static_cast<int32_t>(std::clamp(dOffset, -kMaxOffset, kMaxOffset));
}
}  // namespace

void ComponentsWidebandValuesChart::UpdateParameterData(KitObject*)
{
    if (auto* pPosition = EwCastObject<ParameterTypeInt32>(Parameter.get()))
        OnSetCursorPos(pPosition->Value);
}

void ComponentsWidebandValuesChart::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity,
                                         bool bBlend)
{
    ComponentsChart::Draw(pCanvas, clip, offset, iOpacity, bBlend);
    auto* pStyle = EwCastObject<ConfigsBarDashChartConfig>(Appearance.get());
    if (!DataProvider || !pStyle)
        return;
    // Before the spectrum view sets a range both ends are 0: there is no
    // scale, and dividing by the empty range would send the bars to
    // infinity.
    if (MaxValue == MinValue)
        return;
    // Inside the chart only, as the kit keeps a group's children.
    const KitRect area = KitIntersectRect(clip, KitMoveRect(Bounds, offset));
    if (KitIsRectEmpty(area))
        return;
    clip = area;
    const bool bBlended = bBlend && HasState(KitViewStateAlphaBlended);
    const KitPoint size = KitRectSize(Bounds);
    // Pixels per unit: a height of 200 over a range of 100 gives 2. The absolute value keeps the
    // scale positive when the two ends are swapped.
    const float fScale = std::fabs(static_cast<float>(size.Y) / (MaxValue - MinValue));
    // A range too small for a float result gives scale 0, which draws flat bars instead of
    // infinite ones.
    PixelScale = std::isfinite(fScale) ? fScale : 0.0f;
    const KitPoint origin{Bounds.Point1.X + offset.X, Bounds.Point1.Y + offset.Y};
    const int32_t iBottom = origin.Y + size.Y;
    // Cursor -1 selects bar 0 and -2 bar 1; zero or a positive position gives a negative index and
    // selects neither.
    const int32_t iSelected = ~CursorPos;
    // A width of 100 with spacing 10 gives bars of 45 at x 0 and 55.
    const int32_t b = (size.X - Spacing) / 2;
    UtilsConvertClass* pConvert = EwGetAutoObject(UtilsConvert);
    auto isBar = [pConvert](float v) { return pConvert->isFloatValueDefined(v) && v < NO_BAR_FROM; };

    for (int32_t j = 0; j < 2; ++j)
    {
        const int32_t x = origin.X + j * (b + Spacing);
        const float v = DataProvider->GetWb(0, j);
        // An undefined value, or one from NO_BAR_FROM up, gets no height and is skipped when the
        // bars are filled.
        const int32_t h = isBar(v) ? offsetOf(MinValue, v, PixelScale) : 0;
        BarRects[j] = EwNewRect(x, iBottom + h, x + b, iBottom);
    }
    for (int32_t j = 0; j < 2; ++j)
    {
        const KitRect& r = BarRects[j];
        KitColor fill = pStyle->BarColor;
        if (ShowCursor && j == iSelected)
        {
            fill = pStyle->BarCursorColor;
            const int32_t cx = (r.Point1.X + r.Point2.X) / 2;
            // The cursor line is drawn before its bar and also appears when the bar has no height.
            pCanvas->FillRectangle(clip, EwNewRect(cx - 1, clip.Point1.Y, cx + 1, clip.Point2.Y), KitColors(fill),
                                   bBlended);
        }
        if (r.Point1.Y != r.Point2.Y)
            pCanvas->FillRectangle(clip, r, KitColors(fill), bBlended);
    }

    // A separate loop after the bars, so that the dashes lie on top of them.
    for (int32_t j = 0; j < 2; ++j)
    {
        const int32_t x = origin.X + j * (b + Spacing);
        const float v = DataProvider->GetWb(1, j);
        // Centred on the value: offset -100 with a dash height of 4 spans -102 to -98.
        const int32_t iTop = offsetOf(MinValue, v, PixelScale) - DashHeight / 2;
        const int32_t iEnd = isBar(v) ? iTop + DashHeight : iTop;
        DashRects[j] = EwNewRect(x, iBottom + iTop, x + b, iBottom + iEnd);
        if (iEnd != iTop)
            pCanvas->FillRectangle(
                clip, DashRects[j],
                KitColors(ShowCursor && j == iSelected ? pStyle->DashCursorColor : pStyle->DashColor), bBlended);
    }
}
