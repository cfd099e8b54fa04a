/*
 * Draws a compass rose with a needle for the azimuth, a bar on the same angle for the intensity,
 * and a marker beside a column of degree labels for the elevation. The setters bring values into
 * range and have the geometry recomputed, azimuth and intensity through a posted updateNeedle,
 * elevation by a direct updateElevation. After a size change UpdateLayout has to run before either
 * of them, since they read what it leaves behind: CompassSize and the bounds of the labels.
 */
#include "Components/ComponentsCompassElevation.h"

#include "Utils/UtilsColors.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
void setCorners(CoreQuadView& view, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    view.OnSetPoint1(KitPoint{x1, y1});
    view.OnSetPoint2(KitPoint{x2, y1});
    view.OnSetPoint3(KitPoint{x2, y2});
    view.OnSetPoint4(KitPoint{x1, y2});
}

// From 90 to -90 in steps of 15, with every second entry blank.
constexpr const char* kaLabelTexts[ComponentsCompassElevation::LABEL_COUNT] = {"90", "", "60", "", "30", "", "0",
                                                                                "", "-30", "", "-60", "", "-90"};
}  // namespace

ComponentsCompassElevation::ComponentsCompassElevation()
{
    OnSetBounds(EwNewRect(0, 0, 400, 300));
    const KitColor text = EwGetVariantOfColor(ResColorScreenText);
    DirectionNeedle.OnSetBitmap(KitLoadBitmap(ResRectangle));
    DirectionNeedle.OnSetColor(EwGetVariantOfColor(ResSignalBlue));
    Add(&DirectionNeedle, 0);
    CompassRose.OnSetBitmap(KitLoadBitmap(ResCompass));
    CompassRose.OnSetColor(text);
    setCorners(CompassRose, 3, 0, 203, 200);
    Add(&CompassRose, 0);
    IntensityBar.OnSetBitmap(KitLoadBitmap(ResRectangle));
    IntensityBar.OnSetColor(text);
    Add(&IntensityBar, 0);
    CentreDot.OnSetBitmap(KitLoadBitmap(ResKreis_20px));
    CentreDot.OnSetColor(text);
    setCorners(CentreDot, 58, 44, 158, 144);
    Add(&CentreDot, 0);
    ElevationMarker.OnSetBounds(EwNewRect(370, 103, 400, 123));
    ElevationMarker.OnSetBitmap(KitLoadBitmap(ResHorizontalSliderTrackMedium));
    ElevationMarker.OnSetColor(text);
    Add(&ElevationMarker, 0);
}

void ComponentsCompassElevation::initSlot(KitObject* pSender)
{
    ComponentsGroup::initSlot(pSender);
    // Numbers of degrees: not translated.
    for (int32_t i = 0; i < LABEL_COUNT; ++i)
        ElevationLabels[i].OnSetString(KitString(kaLabelTexts[i]));
}

// The angle is stored negated and without full turns: 450 becomes -450 % 360 = -90.
void ComponentsCompassElevation::OnSetDegreeAzimuth(int32_t iDegrees)
{
    // Compared with the value last set, not with the stored angle: -90
    // after 90 is a turn, though -90 is the angle 90 left.
    if (iDegrees == m_iAzimuthSet)
        return;
    m_iAzimuthSet = iDegrees;
    // In 64 bits: the negation of INT32_MIN does not fit 32.
    DegreeAzimuth = static_cast<int32_t>(-static_cast<int64_t>(iDegrees) % 360);
    EwPostSignal(KitSlot(this, &ComponentsCompassElevation::updateNeedle), this);
}

void ComponentsCompassElevation::OnSetDegreeElevation(int32_t iDegrees)
{
    if (iDegrees == DegreeElevation)
        return;
    // Input beyond the scale sticks to its end: 120 puts the marker at 90.
    DegreeElevation = std::clamp(iDegrees, -90, 90);
    updateElevation(this);
}

void ComponentsCompassElevation::OnSetDBIntensity(float fDb)
{
    if (fDb == DBIntensity)
        return;
    // A value that is no number shows no bar rather than reaching the
    // geometry.
    DBIntensity = std::isnan(fDb) ? static_cast<float>(IntensityMin)
                                  : std::clamp(fDb, static_cast<float>(IntensityMin), static_cast<float>(IntensityMax));
    EwPostSignal(KitSlot(this, &ComponentsCompassElevation::updateNeedle), this);
}

void ComponentsCompassElevation::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    const int32_t w = size.X, h = size.Y;
    const int32_t D = std::min(w, h);
    CompassSize = D;
    setCorners(CompassRose, 0, 0, D, D);
    const int32_t b = BarWidth;
    setCorners(CentreDot, (D - b) / 2, (D - b) / 2, (D + b) / 2, (D + b) / 2);
    // The bars grow from the compass centre outward.
    for (ViewsWarpImage* pView : {&IntensityBar, &DirectionNeedle})
    {
        const KitPoint bitmap = pView->Bitmap ? pView->Bitmap->FrameSize : KitPoint{};
        // The middle of the bitmap's bottom edge is the point held at the compass centre, so a
        // change of the vertical scale moves only the outer end.
        pView->SourceAnchor = KitPoint{bitmap.X / 2, bitmap.Y};
    }
    const int32_t s = h / 7;
    for (int32_t i = 0; i < LABEL_COUNT; ++i)
    {
        const int32_t L = i % 2 == 0 ? 75 : 65;
        // At 400 x 300 a label is 42 px high and the next starts 21 px lower, so neighbours
        // overlap by half, with the blank ones between the numbers. The last label runs from 252
        // to 294.
        const int32_t y = static_cast<int32_t>(std::floor(i * s * 0.5 + 0.5));
        ElevationLabels[i].OnSetBounds(EwNewRect(w - 30 - L, y, w - 30, y + s));
        // Layout runs again for a new size, but a label is added only the first time; it goes
        // behind the marker.
        if (!ElevationLabels[i].Owner())
            AddBehind(&ElevationLabels[i], &ElevationMarker);
    }
    EwPostSignal(KitSlot(this, &ComponentsCompassElevation::updateNeedle), this);
    EwPostSignal(KitSlot(this, &ComponentsCompassElevation::updateElevation), this);
}

void ComponentsCompassElevation::updateNeedle(KitObject* /*pSender*/)
{
    const int32_t r = CompassSize / 2;
    const int32_t R = r - 10;
    // Share of the intensity range, from 0 to 1, that sets the bar's length. On a compass of 300
    // px R is 140, so a value halfway up the range gives a bar of 70 px, half the needle. The
    // max(1, ...) terms keep an empty range or bitmap from dividing by zero.
    const float f = static_cast<float>(DBIntensity - IntensityMin) / static_cast<float>(std::max(1, IntensityMax - IntensityMin));
    const KitPoint bar = IntensityBar.Bitmap ? IntensityBar.Bitmap->FrameSize : KitPoint{1, 1};
    const KitPoint needle = DirectionNeedle.Bitmap ? DirectionNeedle.Bitmap->FrameSize : KitPoint{1, 1};
    const float fAngle = static_cast<float>(DegreeAzimuth);
    DirectionNeedle.RotateAndScale(KitPoint{r, r}, fAngle, 2.0f / static_cast<float>(std::max(1, needle.X)),
                                   static_cast<float>(R) / static_cast<float>(std::max(1, needle.Y)));
    IntensityBar.RotateAndScale(KitPoint{r, r}, fAngle, static_cast<float>(BarWidth) / static_cast<float>(std::max(1, bar.X)),
                                f * static_cast<float>(R) / static_cast<float>(std::max(1, bar.Y)));
}

void ComponentsCompassElevation::updateElevation(KitObject* /*pSender*/)
{
    const KitRect top = ElevationLabels[0].Bounds, bottom = ElevationLabels[LABEL_COUNT - 1].Bounds;
    const int32_t c0 = (top.Point1.Y + top.Point2.Y) / 2, c12 = (bottom.Point1.Y + bottom.Point2.Y) / 2;
    const int32_t iSpan = c12 - c0;
    // Interpolates between the centres of the 90 and -90 labels. At 400 x 300 these lie at 21 and
    // 273; an elevation of 30 gives dy = 60 * 252 / 180 = 84, and a marker 20 px high starts at 21
    // + 84 - 10 = 95. Its middle is then at 105, the same as that of the label 30.
    const int32_t dy = (90 - DegreeElevation) * iSpan / 180;
    const int32_t iMarkerHeight = ElevationMarker.Bounds.Point2.Y - ElevationMarker.Bounds.Point1.Y;
    const int32_t iTop = (top.Point2.Y - top.Point1.Y) / 2 + dy - iMarkerHeight / 2;
    const int32_t iLeft = top.Point2.X - 5;
    ElevationMarker.OnSetBounds(EwNewRect(iLeft, iTop, Bounds.Point2.X - Bounds.Point1.X, iTop + iMarkerHeight));
}
