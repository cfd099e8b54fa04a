/*
 * Builds the switch and, below it, a sub-block of two value viewers that open numeric popups. The
 * user's toggle runs onShowLimitSetter, which enables or disables the sub-block; its view-state
 * update then hands that state to both viewers. Bounds given in the constructors are starting
 * values, and the sub-block's layout pass places the viewers again from the right edge.
 */
#include "Components/ComponentsLimitSetter.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kViewerWidth = 160;
constexpr int32_t kViewerRightMargin = 20;

// Not in the string tables yet; the block's own until they are.
const KitStringConstant kLimitActiveText{{u"Limit active"}};
const KitStringConstant kRedText{{u"Red"}};
const KitStringConstant kAmberText{{u"Amber"}};
}  // namespace

ComponentsTabLimitsSetter::ComponentsTabLimitsSetter()
{
    OnSetBounds(EwNewRect(0, 0, 380, 140));
    RedLimit.OnSetBounds(EwNewRect(190, 20, 360, 60));
    RedLimit.OnSetParameter(EwGetAutoObject(ParametersSLM_WB_LIMIT_RED_LVL));
    RedLimit.OnActivate = KitSlot(this, &ComponentsTabLimitsSetter::OpenNumericalSelectionUpperLimit);
    AmberOffset.OnSetBounds(EwNewRect(190, 80, 360, 120));
    AmberOffset.OnSetParameter(EwGetAutoObject(ParametersSLM_WB_LIMIT_AMBER_LVL));
    AmberOffset.OnActivate = KitSlot(this, &ComponentsTabLimitsSetter::OpenNumericalSelectionLowerLimit);
    // Both viewers share appearance, scale and signal parameters; only the value parameter and the
    // popup differ. Viewers and titles are members added by address, so they live exactly as long
    // as the block.
    for (ComponentsGenericFloatParameterViewerWithTitle* pViewer : {&RedLimit, &AmberOffset})
    {
        pViewer->OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
        pViewer->OnSetParameter1(EwGetAutoObject(ParametersSLM_WB_LIMIT_LVL_SCALE));
        pViewer->OnSetParameter2(EwGetAutoObject(ParametersSLM_WB_LIMIT_SIGNAL));
        Add(pViewer, 0);
    }
    RedTitle.OnSetBounds(EwNewRect(20, 10, 240, 70));
    Add(&RedTitle, 0);
    AmberTitle.OnSetBounds(EwNewRect(20, 70, 240, 130));
    Add(&AmberTitle, 0);
    ReInit();
}

void ComponentsTabLimitsSetter::UpdateLayout(KitPoint size)
{
    ComponentsExpandMenuContentContainer::UpdateLayout(size);
    // Measured from the right edge, so the viewers move with the width: 390 gives 210 to 370, in
    // line with the switch's right edge in the enclosing block.
    const int32_t iLeft = size.X - kViewerRightMargin - kViewerWidth;
    for (ComponentsGenericFloatParameterViewerWithTitle* pViewer : {&RedLimit, &AmberOffset})
    {
        // Only the horizontal edges change; top and bottom stay as the constructor set them.
        KitRect r = pViewer->Bounds;
        r.Point1.X = iLeft;
        r.Point2.X = size.X - kViewerRightMargin;
        pViewer->OnSetBounds(r);
    }
}

void ComponentsTabLimitsSetter::UpdateViewState(uint32_t u32State)
{
    ComponentsExpandMenuContentContainer::UpdateViewState(u32State);
    AmberOffset.InvalidateViewState();
    RedLimit.InvalidateViewState();
    RedLimit.OnSetEnabled((u32State & KitViewStateEnabled) != 0);
    // Reads the red viewer's state back, so the red one has to be set first; in the other order
    // amber would take the state from before this update.
    AmberOffset.OnSetEnabled(RedLimit.Enabled);
}

void ComponentsTabLimitsSetter::ReInit()
{
    ComponentsExpandMenuContentContainer::ReInit();
    RedTitle.OnSetTextToShow(kRedText);
    AmberTitle.OnSetTextToShow(kAmberText);
}

void ComponentsTabLimitsSetter::OpenNumericalSelectionUpperLimit(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(LIMIT_POPUP);
}

void ComponentsTabLimitsSetter::OpenNumericalSelectionLowerLimit(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(OFFSET_POPUP);
}

// The block.

ComponentsLimitSetter::ComponentsLimitSetter()
{
    OnSetBounds(EwNewRect(0, 0, 390, 200));
    LimitSwitch.OnSetBounds(EwNewRect(20, 10, 370, 60));
    LimitSwitch.OnSetonUserInteraction(KitSlot(this, &ComponentsLimitSetter::onShowLimitSetter));
    Add(&LimitSwitch, 0);
    Limits.OnSetBounds(EwNewRect(0, 60, 390, 200));
    Add(&Limits, 0);
    ReInit();
}

void ComponentsLimitSetter::ReInit()
{
    ComponentsGroup::ReInit();
    LimitSwitch.OnSetTextForToggleButton(kLimitActiveText.Get());
}

void ComponentsLimitSetter::onShowLimitSetter(KitObject* /*pSender*/)
{
    // The toggle keeps its parameter in its switch.
    auto* pOnOff = EwCastObject<ParameterTypeEnum>(LimitSwitch.Switch.Parameter.get());
    // A missing parameter, or one that is not an enum, counts as off, as does any ID other than 1.
    Limits.OnSetEnabled(pOnOff && pOnOff->ID == 1);
}
