#pragma once
// The used and total space of the current storage device: a caption, a bar
// over a frame and the text "<used><scale>B of <capacity><scale>B". The
// Parameter is a StructsS_DRIVE_SPACE record, FreeSpace the percent free
// (NaN while unknown).
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsRoundedVectorRectangle.h"

class ComponentsDriveSpace : public ComponentsGroup
{
    KIT_CLASS(ComponentsDriveSpace, ComponentsGroup, "Components::DriveSpace")
public:
    ComponentsDriveSpace();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    // The bar from the frame's left edge to p percent of its width, p kept
    // to 0 .. 100; once shown the bar stays shown, empty at 0.
    void changeProgressBarTo(float fPercent);

    ComponentsRoundedVectorRectangle Frame;
    ComponentsRoundedVectorRectangle Bar;
    ViewsText ValueText;
    ViewsText Caption;
};
