/*
 * Shows or hides the outline, then gives each group found among its views the same Enabled flag.
 */
#include "Components/ComponentsOutline.h"

void ComponentsOutline::OnSetVisible(bool bVisible)
{
    ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
    for (CoreView* p = FindNextView(nullptr, 0); p; p = FindNextView(p, 0))
        if (auto* pGroup = EwCastObject<CoreGroup>(p))
            pGroup->OnSetEnabled(bVisible);
}
