/*
 * Mirrors the controls after the base class has placed them for the left edge: each keeps its size
 * and y position and gets its inset from the right, at width 480 the slider from 416 to 464.
 */
#include "Popups/PopupsYZoomRightAligned.h"

namespace
{
void atRight(CoreRectView& view, int32_t iWidth, int32_t iInset)
{
    const KitRect r = view.Bounds;
    const int32_t w = r.Point2.X - r.Point1.X;
    view.OnSetBounds(EwNewRect(iWidth - w - iInset, r.Point1.Y, iWidth - iInset, r.Point2.Y));
}
}  // namespace

PopupsYZoomRightAligned::PopupsYZoomRightAligned()
{
    // The base constructor's own call ran the base version.
    placeControls(480);
}

void PopupsYZoomRightAligned::UpdateLayout(KitPoint size)
{
    PopupsYZoom::UpdateLayout(size);
    placeControls(size.X);
}

void PopupsYZoomRightAligned::placeControls(int32_t iWidth)
{
    PopupsYZoom::placeControls(iWidth);
    atRight(Slider, iWidth, 16);
    atRight(ZoomGraphic, iWidth, 20);
    atRight(LowerLabel, iWidth, 70);
    atRight(UpperLabel, iWidth, 70);
    atRight(ResolutionButton, iWidth, 70);
}
