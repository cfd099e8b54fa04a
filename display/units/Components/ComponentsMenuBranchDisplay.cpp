/*
 * Draws and drives two kinds of menu button on top of the push button. A branch button mirrors one
 * tree node: the node's parameter supplies the value text, and its signals reset or remove the
 * button. Branches sharing an outlet coordinate through its value: the pressed one writes its
 * selector, and the others, on being notified, mark themselves as the other branch. The flags
 * opened, otherBranch and PreSelected then decide both the look and what the next press signals.
 * The expander title instead builds its label from an enum or unit-set parameter and tells its
 * listener whenever it has done so.
 */
#include "Components/ComponentsMenuBranchDisplay.h"

#include "Components/ComponentsTreeNode.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Structs/Structs.h"
#include "Units/Units.h"

namespace
{
ConfigsPushButtonConfigClass* pushButtonStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsPushButtonConfigClass>(pStyle);
}
}  // namespace

// ComponentsMenuBranchDisplay

ComponentsMenuBranchDisplay::ComponentsMenuBranchDisplay()
{
    CaptionText = KitString(u"Text");
    CaptionShort = KitString(u"Text");
    Face.OnSetBounds(EwNewRect(0, 0, 100, 50));
    TouchHandler.SetArea(EwNewRect(0, 0, 100, 50));
    Restack(&Face, -1);
    Restack(&IconImage, -2);
    Restack(&Caption, -2);
    OnSetAppearance(EwGetAutoObject(ConfigsEnumSelectedItemConfig));
    Caption.OnSetScriptFont(KitLoadFont(ResFontT6));
}

// Null when the node isn't a ComponentsTreeNodeParam, so callers must test the result before
// observing or reading it.
ParameterParameter* ComponentsMenuBranchDisplay::nodeParameter(ComponentsTreeNode* pNode)
{
    auto* pParam = EwCastObject<ComponentsTreeNodeParam>(pNode);
    return pParam ? pParam->FirstParameter.get() : nullptr;
}

void ComponentsMenuBranchDisplay::OnSetNode(ComponentsTreeNode* pNode)
{
    if (pNode == Node.get())
        return;
    const KitSlot deletion(this, &ComponentsMenuBranchDisplay::onNodeNotifyDeletion);
    const KitSlot enable(this, &ComponentsMenuBranchDisplay::onNodeNotifyEnable);
    const KitSlot parameter(this, &ComponentsMenuBranchDisplay::onNodeParameterChange);
    // The old parameter is reached through the old node, so detaching has to come before Node is
    // overwritten. Otherwise this button would go on receiving signals from a node it no longer
    // shows.
    if (Node)
    {
        EwDetachObjObserver(deletion, Node, ComponentsTreeNode::NODE_REMOVED);
        EwDetachObjObserver(enable, Node, ComponentsTreeNode::LEVEL_SELECTABLE);
        if (ParameterParameter* pOld = nodeParameter(Node))
            EwDetachObjObserver(parameter, pOld, 0);
    }
    Node = pNode;
    if (!pNode)
        return;
    EwAttachObjObserver(deletion, pNode, ComponentsTreeNode::NODE_REMOVED);
    EwAttachObjObserver(enable, pNode, ComponentsTreeNode::LEVEL_SELECTABLE);
    if (ParameterParameter* pNew = nodeParameter(pNode))
    {
        EwAttachObjObserver(parameter, pNew, 0);
        // Observing reports only later changes, so one posted call fetches the value the parameter
        // already has.
        EwPostSignal(parameter, this);
    }
}

// Both caption setters write the same label, so the text set last is the one shown. Each compares
// only with its own stored text.
void ComponentsMenuBranchDisplay::OnSetCaption(const KitString& text)
{
    if (text == CaptionText)
        return;
    CaptionText = text;
    OnSetLabel(text);
}

void ComponentsMenuBranchDisplay::OnSetCaptionShort(const KitString& text)
{
    if (text == CaptionShort)
        return;
    CaptionShort = text;
    OnSetLabel(text);
}

void ComponentsMenuBranchDisplay::OnSetPreSelected(bool bPreSelected)
{
    if (bPreSelected == PreSelected)
        return;
    PreSelected = bPreSelected;
    InvalidateViewState();
}

void ComponentsMenuBranchDisplay::onNodeParameterChange(KitObject* /*pSender*/)
{
    ParameterParameter* pParameter = nodeParameter(Node);
    OnSetParamValue(pParameter ? pParameter->GetValueAsString() : KitString());
}

void ComponentsMenuBranchDisplay::onNodeNotifyDeletion(KitObject* /*pSender*/)
{
    CoreGroup* pOwner = Owner();
    if (!pOwner)
        return;
    // The headline goes first, from its own owner, which may differ from this button's. Without an
    // owner of its own the button leaves both in place.
    if (HeadLineView && HeadLineView->Owner())
        HeadLineView->Owner()->Remove(HeadLineView);
    pOwner->Remove(this);
}

// Returns the branch to its closed state: the next press is handled as a first one again, neither
// as a step back nor as a switch from another branch.
void ComponentsMenuBranchDisplay::onNodeNotifyEnable(KitObject* /*pSender*/)
{
    otherBranch = false;
    OnSetSelected(false);
    opened = false;
    InvalidateViewState();
}

void ComponentsMenuBranchDisplay::OnSetOutlet(const KitPropRef<int32_t>& outlet)
{
    if (outlet == Outlet)
        return;
    const KitSlot observer(this, &ComponentsMenuBranchDisplay::onOutlet);
    if (Outlet)
        EwDetachRefObserver(observer, Outlet);
    Outlet = outlet;
    if (Outlet)
        EwAttachRefObserver(observer, Outlet);
}

void ComponentsMenuBranchDisplay::onOutlet(KitObject* /*pSender*/)
{
    const int32_t iValue = Outlet.Get();
    // A matching value selects the branch but doesn't clear otherBranch. With selector 2, a value
    // of 3 sets the mark and deselects; a following 2 selects again, yet the mark stays until
    // onNodeNotifyEnable resets it.
    if (iValue != OutletSelector)
        otherBranch = true;
    OnSetSelected(iValue == OutletSelector);
    InvalidateViewState();
}

// One press has three meanings, tested in order: an opened branch asks to go back in its own tree,
// a branch beside an opened one asks to leave that other tree, and only otherwise does the branch
// open. Since opened is tested first, it wins when both flags are set.
void ComponentsMenuBranchDisplay::onActivate(KitObject* pSender)
{
    if (opened)
    {
        EwSignal(OnSelectedBackInTree, this);
        return;
    }
    if (otherBranch)
    {
        EwSignal(OnSelectedBackOtherTree, this);
        return;
    }
    ComponentsPushButton::onActivate(pSender);
    // A disabled branch has shown its reason and takes nothing.
    if (!HasState(KitViewStateEnabled))
        return;
    if (!Selected)
    {
        OnSetSelected(true);
        // Posted rather than signalled, so the handler runs after the outlet and opened have been
        // updated below.
        if (OnSelectedChanged)
            EwPostSignal(OnSelectedChanged, this);
        if (Outlet)
        {
            Outlet.Set(OutletSelector);
            // Setting the outlet alone informs nobody; this call makes the sibling branches run
            // onOutlet, and this one too, where the value matches and the selection stays.
            EwNotifyRefObservers(Outlet);
        }
    }
    opened = true;
}

void ComponentsMenuBranchDisplay::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    ConfigsPushButtonConfigClass* pStyle = pushButtonStyle(Appearance);
    // With any other kind of appearance, the push button's own look stands and the flags below
    // have no visual effect.
    if (!pStyle)
        return;
    if (pStyle->LabelFont)
        setCaptionFont(pStyle->LabelFont);
    enum class ELook { Default, Pressed, Disabled };
    ELook look = PreSelected ? ELook::Pressed : ELook::Default;
    // Runs after the base class so that its result prevails. A branch drawn as disabled must still
    // take touches, because onActivate answers them with a signal or the reason.
    if (!PreSelected)
        TouchHandler.OnSetEnabled(true);
    if (opened)
        look = ELook::Pressed;
    // The later test wins: otherBranch over opened over PreSelected. A branch with both opened and
    // otherBranch set is drawn disabled, though a press on it still signals OnSelectedBackInTree.
    if (otherBranch)
        look = ELook::Disabled;
    switch (look)
    {
    case ELook::Pressed:
        Face.OnSetBitmap(pStyle->FacePressed);
        Face.OnSetFrameNumber(pStyle->FaceFramePressed);
        Face.OnSetColor(pStyle->FaceTintPressed);
        Caption.OnSetColor(pStyle->TextColorPressed);
        IconImage.OnSetColor(pStyle->TextColorPressed);
        break;
    case ELook::Disabled:
        Face.OnSetBitmap(pStyle->FaceDisabled);
        Face.OnSetFrameNumber(pStyle->FaceFrameDisabled);
        Face.OnSetColor(pStyle->OnGetFaceTintDisabled());
        Caption.OnSetColor(pStyle->TextColorDisabled);
        IconImage.OnSetColor(pStyle->TextColorDisabled);
        break;
    case ELook::Default:
        // The finger's pressed look and the enabled state stay the push
        // button's.
        break;
    }
}

void ComponentsMenuBranchDisplay::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const KitRect caption = Caption.Bounds;
    // Only the upper left corner moves to the origin; a caption from (10, 5) to (90, 45) becomes
    // (0, 0) to (90, 45).
    Caption.OnSetBounds(KitRect{{0, 0}, caption.Point2});
    Face.OnSetBounds(KitRect{{0, 0}, size});
}

// ComponentsMenuExpanderTitle

ComponentsMenuExpanderTitle::ComponentsMenuExpanderTitle()
{
    OnSetBounds(EwNewRect(0, 0, 460, 60));
    TouchHandler.SetArea(EwNewRect(0, 10, 460, 60));
    Face.OnSetBounds(EwNewRect(0, 10, 460, 54));
    IconImage.OnSetBounds(EwNewRect(0, 5, 460, 60));
    IconImage.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    OnSetIcon(KitLoadBitmap(ResourcesNavigationIconsSmall));
    OnSetIconFrameNumber(1);
    Caption.OnSetBounds(EwNewRect(7, 0, 460, 60));
    Caption.OnSetEllipsis(true);
    OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Caption.OnSetScrolling(true);
    Caption.OnSetScriptFont(KitLoadFont(ResFontT9));
    OnSetAppearance(EwGetAutoObject(ConfigsDropDownMenuConfig));
}

void ComponentsMenuExpanderTitle::OnSetonContentChanged(const KitSlot& slot)
{
    // Compared by slot content, so assigning an equal slot again leaves the stored one alone.
    if (EwCompSlot(slot, onContentChanged) != 0)
        onContentChanged = slot;
}

void ComponentsMenuExpanderTitle::OnMenuOpen()
{
    menuOpen = true;
    InvalidateViewState();
}

void ComponentsMenuExpanderTitle::OnMenuClose()
{
    menuOpen = false;
    InvalidateViewState();
}

// Handles enum and unit-set parameters; for other types the label stays as it is and
// onContentChanged isn't signalled. The signal is immediate and comes after the label is set, so a
// listener can already measure or copy the new text.
void ComponentsMenuExpanderTitle::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        KitString text = useShortText ? pEnum->GetTextShortByEnum(pEnum->ID) : pEnum->GetTextByEnum(pEnum->ID);
        // The unit is appended directly, with no separator added here.
        if (EwCastObject<StructsS_MEAS_VAL>(Parameter1.get()))
            text = text + Parameter1->getUnitAsString();
        OnSetLabel(text);
        EwSignal(onContentChanged, this);
    }
    else if (auto* pUnits = EwCastObject<ParameterTypeUnitSet>(Parameter.get()))
    {
        OnSetLabel(EwGetAutoObject(UnitsUnits)->GetTextByUnit(pUnits->OnGetUnit()));
        EwSignal(onContentChanged, this);
    }
}

// Parameter1 has two uses, told apart by type: a string feeds the caption's replacement through
// its getter and setter, while a measured value supplies the unit in UpdateParameterData.
void ComponentsMenuExpanderTitle::OnSetParameter1(ParameterParameter* pParameter)
{
    ComponentsPushButton::OnSetParameter1(pParameter);
    if (auto* pText = EwCastObject<StructsS_STRING>(pParameter))
        Caption.OnSetReplacement(KitPropRef<KitString>(pText, &StructsS_STRING::OnGetString, &StructsS_STRING::OnSetString));
}

void ComponentsMenuExpanderTitle::ReInit()
{
    ComponentsPushButton::ReInit();
    // The label holds finished text, so it has to be built again from the parameter; this also
    // signals onContentChanged.
    UpdateParameterData(this);
}

void ComponentsMenuExpanderTitle::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    // Aligned right in its bounds: the arrow sits 5 px inside the edge.
    IconImage.OnSetBounds(EwNewRect(0, 0, size.X - 5, size.Y));
    // At a width of 460 the caption ends at 430 and the icon's bounds at 455, which keeps 25 px
    // for the arrow clear of long text.
    Caption.OnSetBounds(EwNewRect(10, 0, size.X - 30, size.Y));
}
