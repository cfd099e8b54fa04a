#pragma once
// Buttons of the selector trees and of expandable choices.
//
// ComponentsMenuBranchDisplay: one branch of a selector tree in the signal
// picker. Its life follows its node: the node's NODE_REMOVED takes the
// button (and its headline) away, LEVEL_SELECTABLE makes it choosable
// again. The first activation takes the branch: it marks the button,
// writes OutletSelector into Outlet and posts OnSelectedChanged. Activated
// again, it signals OnSelectedBackInTree; while another branch holds the
// outlet it looks disabled and signals OnSelectedBackOtherTree.
//   fresh -> opened (first activation) -> fresh (LEVEL_SELECTABLE)
//
// ComponentsMenuExpanderTitle: the title row of an expandable choice, the
// text of an enumeration's member (or of a unit set's unit) with an arrow.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"

class ComponentsTreeNode;

class ComponentsMenuBranchDisplay : public ComponentsPushButton
{
    KIT_CLASS(ComponentsMenuBranchDisplay, ComponentsPushButton, "Components::MenuBranchDisplay")
public:
    ComponentsMenuBranchDisplay();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void onActivate(KitObject* pSender) override;

    void OnSetNode(ComponentsTreeNode* pNode);
    // The long and the short caption; either, when it changes, becomes the
    // label. (The push button's Caption is its text view, so the captions
    // are kept as CaptionText and CaptionShort.)
    void OnSetCaption(const KitString& text);
    KitString OnGetCaption() { return CaptionText; }
    void OnSetCaptionShort(const KitString& text);
    void OnSetOutlet(const KitPropRef<int32_t>& outlet);
    void OnSetPreSelected(bool bPreSelected);
    KitString GetNodeText() { return Label; }

    void onNodeNotifyDeletion(KitObject* pSender);
    void onNodeNotifyEnable(KitObject* pSender);
    void onNodeParameterChange(KitObject* pSender);
    void onOutlet(KitObject* pSender);

    KitRef<ComponentsTreeNode> Node;
    KitString CaptionText;
    KitString CaptionShort;
    KitPropRef<int32_t> Outlet;
    int32_t OutletSelector = 0;
    // Belongs to this button and leaves with it.
    KitRef<CoreView> HeadLineView;
    bool PreSelected = false;
    KitSlot OnSelectedBackInTree;
    KitSlot OnSelectedBackOtherTree;

    // Set by the first activation, cleared by LEVEL_SELECTABLE.
    bool opened = false;
    // Another branch's selector is in the outlet.
    bool otherBranch = false;

private:
    ParameterParameter* nodeParameter(ComponentsTreeNode* pNode);
};

class ComponentsMenuExpanderTitle : public ComponentsPushButton
{
    KIT_CLASS(ComponentsMenuExpanderTitle, ComponentsPushButton, "Components::MenuExpanderTitle")
public:
    ComponentsMenuExpanderTitle();

    void UpdateLayout(KitPoint size) override;
    void ReInit() override;
    // Parameter: an enumeration or a unit set; Parameter1: a measured value
    // whose unit follows the text, or a string record the label puts in
    // place of its placeholder.
    void UpdateParameterData(KitObject* pSender) override;
    void OnSetParameter1(ParameterParameter* pParameter) override;

    void OnMenuOpen();
    void OnMenuClose();
    void OnSetonContentChanged(const KitSlot& slot);
    void OnSetuseShortText(bool bShort) { useShortText = bShort; }

    bool useShortText = false;
    // Signalled at once, with the title as sender, after the text changed.
    KitSlot onContentChanged;
    bool menuOpen = false;
};
