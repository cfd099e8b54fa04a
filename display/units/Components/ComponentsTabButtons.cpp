/*
 * Draws two kinds of tab that share the bar geometry and the two alpha levels, and whose look
 * follows their Highlighted flag. The screen tab derives that flag from the device's current
 * screen in onScreenChanged; the other tab changes it only through ShowHighlight and
 * DismissHighlight, which also animate the bar. The title of the second kind starts at
 * OnSetDisplayedNode, which stores the level type text and picks two parameters. The first
 * parameter's value reaches the caption as its replacement text, the second one's rewrites the
 * caption's format string.
 */
#include "Components/ComponentsTabButtons.h"

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTreeNode.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"

namespace
{
constexpr int32_t kScreenSystemSettings = 11;
constexpr int32_t kAlignCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;

KitColor withAlpha(KitColor color, uint8_t u8Alpha)
{
    // The colour arrives by value, so only this copy changes and red, green and blue stay as the
    // caller had them.
    color.Alpha = u8Alpha;
    return color;
}

// The bar along the bottom edge of a tab of the given size.
KitRect barIn(KitPoint size)
{
    // Four pixels high and ending four above the edge: a tab of 210 by 83 gets the bar from (0,
    // 75) to (210, 79).
    return EwNewRect(0, size.Y - 8, size.X, size.Y - 4);
}

KitPoint sizeOf(const KitRect& r)
{
    return KitRectSize(r);
}
}  // namespace

// ComponentsScreenSelectButton

ComponentsScreenSelectButton::ComponentsScreenSelectButton()
{
    OnSetBounds(EwNewRect(0, 0, 210, 45));
    Caption.OnSetAlignment(kAlignCentred);
    Caption.OnSetOpacity(150);
    Caption.OnSetVisible(false);
    IconImage.OnSetBounds(EwNewRect(0, 0, 210, 40));
    HighlightBar.OnSetBitmap(KitLoadBitmap(ResRectangle));
    HighlightBar.OnSetFrameNumber(0);
    HighlightBar.OnSetBounds(EwNewRect(0, 38, 210, 40));
    HighlightBar.ChangeViewState(0, KitViewStateVisible);
    Add(&HighlightBar, 0);
}

void ComponentsScreenSelectButton::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    IconImage.OnSetBounds(KitRect{IconImage.Bounds.Point1, size});
    Caption.OnSetBounds(KitRect{{0, 0}, size});
    HighlightBar.OnSetBounds(barIn(size));
}

void ComponentsScreenSelectButton::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    // Runs after the base class so that whatever colours it leaves on icon and caption keep their
    // hue; only the alpha is replaced.
    const uint8_t u8Alpha = Highlighted ? ALPHA_HIGHLIGHTED : ALPHA_DIMMED;
    IconImage.OnSetColor(withAlpha(IconImage.Color, u8Alpha));
    Caption.OnSetColor(withAlpha(Caption.Color, u8Alpha));
}

void ComponentsScreenSelectButton::initSlot(KitObject* pSender)
{
    ComponentsMenuItem_Screen_Popup::initSlot(pSender);
    // Compares with the device once at start, so a tab set up while its screen is already open is
    // highlighted without waiting for a change.
    onScreenChanged(this);
}

void ComponentsScreenSelectButton::onActivate(KitObject* pSender)
{
    // This override leaves the highlight alone: it follows the device's CurrentScreen through
    // onScreenChanged, not the tap.
    ComponentsMenuItem_Screen_Popup::onActivate(pSender);
    // A disabled tab only says why. The device ignores its own screen and 0.
    if (HasState(KitViewStateEnabled))
        EwGetAutoObject(DeviceDevice)->OnSetScreen(static_cast<uint8_t>(Screen));
}

void ComponentsScreenSelectButton::UpdateData(int32_t iIndex)
{
    ComponentsMenuItem_Screen_Popup::UpdateData(iIndex);
}

bool ComponentsScreenSelectButton::isScreenOpen()
{
    DeviceDeviceClass* pDevice = EwGetAutoObject(DeviceDevice);
    if (pDevice->CurrentScreen == Screen)
        return true;
    // Past the exact match, just the tab with Screen 11 can still be open: it also counts when the
    // current screen's type is 4 or 5. A tab with another Screen answers false without asking for
    // the type.
    if (Screen != kScreenSystemSettings)
        return false;
    const int32_t iType = EwGetAutoObject(DeviceScreenHelper)->ToScreenType(pDevice->CurrentScreen);
    return iType == 4 || iType == 5;
}

void ComponentsScreenSelectButton::onScreenChanged(KitObject* /*pSender*/)
{
    // The state is worked out afresh from the device and the sender is ignored, so the method may
    // be called at any moment, as initSlot does.
    if (isScreenOpen())
    {
        ShowHighlight();
        // The menu learns the selected tab and scrolls it into view. The
        // screen is not asked for again: the system settings tab is open
        // for every system screen, and asking would leave the one shown.
        ComponentsMenuItem_Screen_Popup::onActivate(this);
    }
    else if (Highlighted)
    {
        Highlighted = false;
        HighlightBar.ChangeViewState(0, KitViewStateVisible);
        InvalidateViewState();
    }
}

void ComponentsScreenSelectButton::ShowHighlight()
{
    // The flag has to be set along with the colours: the next UpdateViewState computes the alpha
    // from it and would dim them again.
    Highlighted = true;
    HighlightBar.ChangeViewState(KitViewStateVisible, 0);
    IconImage.OnSetColor(withAlpha(IconImage.Color, ALPHA_HIGHLIGHTED));
    Caption.OnSetColor(withAlpha(Caption.Color, ALPHA_HIGHLIGHTED));
    InvalidateViewState();
}

void ComponentsScreenSelectButton::DismissHighlight()
{
    if (!Highlighted)
        return;
    // The colours are not touched here; the view state pass requested below dims them from the
    // cleared flag.
    Highlighted = false;
    HighlightBar.ChangeViewState(0, KitViewStateVisible);
    InvalidateViewState();
}

// ComponentsTabSelectButton

ComponentsTabSelectButton::ComponentsTabSelectButton()
{
    OnSetBounds(EwNewRect(0, 0, 210, 83));
    Caption.OnSetAlignment(kAlignCentred);
    Caption.OnSetScrolling(false);
    Caption.OnSetSubscriptAccepted(true);
    Caption.OnSetFont(KitLoadFont(ResFontH3));
    // The caption reads its replacement text through this property reference, so a change of
    // ParamValue shows only once the reference's observers are notified.
    Caption.OnSetReplacement(KitPropRef<KitString>(this, &ComponentsTabSelectButton::OnGetParamValue,
                                                   &ComponentsTabSelectButton::OnSetParamValue));
    IconImage.OnSetBounds(EwNewRect(0, 0, 210, 40));
    HighlightBar.OnSetBitmap(KitLoadBitmap(ResRectangle));
    HighlightBar.OnSetFrameNumber(0);
    HighlightBar.OnSetBounds(EwNewRect(0, 38, 210, 40));
    HighlightBar.ChangeViewState(0, KitViewStateVisible);
    Add(&HighlightBar, 0);
    // The effect writes its animated rectangle straight into the bar's bounds. With one cycle it
    // runs once per start and does not repeat.
    HighlightEffect.Outlet = KitPropRef<KitRect>(static_cast<CoreRectView*>(&HighlightBar), &CoreRectView::OnGetBounds,
                                                 &CoreRectView::OnSetBounds);
    HighlightEffect.OnSetNoOfCycles(1);
    HighlightEffect.OnSetCycleDuration(GROW_MS);
}

KitRect ComponentsTabSelectButton::barRect() const
{
    return barIn(sizeOf(Bounds));
}

void ComponentsTabSelectButton::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    IconImage.OnSetBounds(KitRect{IconImage.Bounds.Point1, size});
    Caption.OnSetBounds(KitRect{{0, 0}, size});
    // While the bar grows or shrinks, the effect places it.
    if (!HighlightEffect.Enabled)
        HighlightBar.OnSetBounds(barIn(size));
}

void ComponentsTabSelectButton::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    const uint8_t u8Alpha =
        Highlighted ? ComponentsScreenSelectButton::ALPHA_HIGHLIGHTED : ComponentsScreenSelectButton::ALPHA_DIMMED;
    IconImage.OnSetColor(withAlpha(IconImage.Color, u8Alpha));
    Caption.OnSetColor(withAlpha(Caption.Color, u8Alpha));
}

void ComponentsTabSelectButton::OnSetParamValue(KitString text)
{
    if (text == ParamValue)
        return;
    ParamValue = ComponentsPushButton::EscapeText(text);
    EwNotifyRefObservers(KitPropRef<KitString>(this, &ComponentsTabSelectButton::OnGetParamValue,
                                               &ComponentsTabSelectButton::OnSetParamValue));
}

void ComponentsTabSelectButton::UpdateData(int32_t iIndex)
{
    ComponentsMenuItem_Screen_Popup::UpdateData(iIndex);
    // Without a provider, or when it offers no parameter, the tab keeps the parameter it had.
    if (MenuProvider)
        if (ParameterParameter* pParameter = MenuProvider->OnGetMenuParameter())
            OnSetParameter(pParameter);
}

void ComponentsTabSelectButton::OnSetDisplayedNode(ComponentsTreeNode* pNode)
{
    if (pNode == DisplayedNode.get())
        return;
    DisplayedNode = pNode;
    // The old value and both parameters go first, so a node with no parameters on its branch does
    // not show those of the node before it.
    OnSetParamValue(KitString());
    OnSetParameter5(nullptr);
    OnSetParameter4(nullptr);
    if (!pNode)
        return;
    const KitRef<EnumsE_SLM_LEVEL_TYPE> levelType = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    // Set before the parameters are assigned below, because UpdateParameterData5 builds the
    // caption from this text.
    LevelTypeText = levelType ? levelType->GetTextByEnum(pNode->GetIdByMenuBranch()) : KitString();
    Caption.OnSetFormatString(LevelTypeText);
    // Parent by parent: the outermost node with parameters wins.
    for (ComponentsTreeNode* p = pNode; p; p = p->Parent)
        if (auto* pParam = EwCastObject<ComponentsTreeNodeParam>(p))
        {
            // The walk does not stop at a match: if both the parent and the grandparent carry
            // parameters, the parent's are set first and then replaced by the grandparent's.
            OnSetParameter4(pParam->FirstParameter);
            OnSetParameter5(pParam->SecondParameter);
        }
}

void ComponentsTabSelectButton::UpdateParameterData4(KitObject* pSender)
{
    ComponentsMenuItem_Screen_Popup::UpdateParameterData4(pSender);
    if (EwCastObject<ParameterTypeFloat>(Parameter4))
    {
        // The value without its unit, then one no-break space, whatever the
        // unit's length.
        ParamValue = ComponentsPushButton::ValueBeforeUnit(Parameter4);
        // ParamValue was written directly, without the setter's comparison and escaping, so the
        // observers must be told here.
        EwNotifyRefObservers(KitPropRef<KitString>(this, &ComponentsTabSelectButton::OnGetParamValue,
                                                   &ComponentsTabSelectButton::OnSetParamValue));
    }
    else if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter4))
        OnSetParamValue(pEnum->GetValueAsString());
    // The slot names the base class method, but the call is virtual and ends in the override
    // below. Posting it lets the format string be rebuilt after this update has finished.
    EwPostSignal(KitSlot(static_cast<ComponentsGroup*>(this), &ComponentsGroup::UpdateParameterData5), this);
}

void ComponentsTabSelectButton::UpdateParameterData5(KitObject* /*pSender*/)
{
    if (!Parameter5)
        return;
    // The value takes the place of the first two characters of the level type text: "abcdef" with
    // the value "X" becomes "Xcdef". With no second parameter the plain level type text stays the
    // format.
    Caption.OnSetFormatString(Parameter5->GetValueAsString() + LevelTypeText.Mid(2, LevelTypeText.Length()));
}

void ComponentsTabSelectButton::onActivateFunction(KitObject* /*pSender*/)
{
    // Unlike the screen tab, a tap here only marks the tab; no screen is requested and no other
    // tab loses its mark.
    ShowHighlight();
}

void ComponentsTabSelectButton::ShowHighlight()
{
    const KitPoint size = sizeOf(Bounds);
    // Growth starts from an empty rectangle at the middle of the bottom edge: for 210 by 83 from
    // (105, 83) to the full bar at (0, 75) to (210, 79). There is no check for an existing
    // highlight, so a repeated call plays the growth again.
    HighlightEffect.Value1 = EwNewRect(size.X / 2, size.Y, size.X / 2, size.Y);
    HighlightEffect.Value2 = barRect();
    Highlighted = true;
    // From the first frame on the bar grows; it never flashes at full width.
    HighlightBar.OnSetBounds(HighlightEffect.Value1);
    HighlightBar.ChangeViewState(KitViewStateVisible, 0);
    HighlightEffect.StartEffect();
    HighlightEffect.OnSetEnabled(true);
    InvalidateViewState();
}

void ComponentsTabSelectButton::DismissHighlight()
{
    if (!Highlighted)
        return;
    const KitPoint size = sizeOf(Bounds);
    // The reverse of ShowHighlight, ending on the empty rectangle from which the next growth
    // starts. The check above keeps an unmarked tab from running it.
    HighlightEffect.Value1 = barRect();
    HighlightEffect.Value2 = EwNewRect(size.X / 2, size.Y, size.X / 2, size.Y);
    Highlighted = false;
    HighlightBar.ChangeViewState(0, KitViewStateVisible);
    HighlightEffect.StartEffect();
    HighlightEffect.OnSetEnabled(true);
    InvalidateViewState();
}
