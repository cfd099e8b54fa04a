#pragma once
// The level zoom of the level-over-time chart (popup 112): the level zoom
// with its controls at the right edge, beside that chart's level axis, and
// without the resolution button.
//
// GUI thread only.

#include "Popups/PopupsYZoom.h"

class PopupsYZoomRightAligned : public PopupsYZoom
{
    KIT_CLASS(PopupsYZoomRightAligned, PopupsYZoom, "Popups::YZoomRightAligned")
public:
    PopupsYZoomRightAligned();

    void UpdateLayout(KitPoint size) override;

protected:
    void placeControls(int32_t iWidth) override;
};
