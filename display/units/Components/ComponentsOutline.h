#pragma once
// An outline whose visibility also enables or disables the groups it
// arranges: hidden, its widgets take no input; shown again, they follow
// their own conditions.
//
// GUI thread only.

#include "kit/Kit.h"

class ComponentsOutline : public CoreOutline
{
    KIT_CLASS(ComponentsOutline, CoreOutline, "Components::Outline")
public:
    // Shows or hides the outline; every group it arranges (the embedded
    // views behind it in its owner, up to the next outline) gets Enabled :=
    // bVisible.
    void OnSetVisible(bool bVisible);
};
