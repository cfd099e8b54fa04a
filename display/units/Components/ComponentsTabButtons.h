#pragma once
// The tabs of the tab bars: the screen tab switches the device to its
// screen and is highlighted while that screen is open; the tab of the big
// popups shows a title made of a tree node's level type and two parameter
// values, and marks the chosen tab with a bar that grows out of the middle
// of its bottom edge.
//
// GUI thread only.

#include "Components/ComponentsListItem.h"

class ComponentsTreeNode;

class ComponentsScreenSelectButton : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsScreenSelectButton, ComponentsMenuItem_Screen_Popup, "Components::ScreenSelectButton")
public:
    static constexpr uint8_t ALPHA_HIGHLIGHTED = 255;
    // Dimmed, yet the caption still reads 3:1 on the bar in every scheme.
    static constexpr uint8_t ALPHA_DIMMED = 160;

    ComponentsScreenSelectButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void initSlot(KitObject* pSender) override;
    // Then asks the device for this tab's screen.
    void onActivate(KitObject* pSender) override;
    void UpdateData(int32_t iIndex) override;

    // Whether the device shows this tab's screen (any system screen counts
    // for the system settings tab).
    bool isScreenOpen();
    void ShowHighlight();
    void DismissHighlight();
    void onScreenChanged(KitObject* pSender);

    ViewsFrame HighlightBar;
    bool Highlighted = false;
};

class ComponentsTabSelectButton : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsTabSelectButton, ComponentsMenuItem_Screen_Popup, "Components::TabSelectButton")
public:
    static constexpr int32_t GROW_MS = 100;

    ComponentsTabSelectButton();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void onActivateFunction(KitObject* pSender) override;
    void UpdateData(int32_t iIndex) override;

    void ShowHighlight();
    void DismissHighlight();
    // Stored escaped for the label's markup; observers of the property are
    // told.
    void OnSetParamValue(KitString text);
    KitString OnGetParamValue() { return ParamValue; }
    void OnSetDisplayedNode(ComponentsTreeNode* pNode);

    ViewsFrame HighlightBar;
    EffectsRectEffect HighlightEffect;
    KitString ParamValue;
    KitRef<ComponentsTreeNode> DisplayedNode;
    KitString LevelTypeText;
    bool Highlighted = false;

private:
    KitRect barRect() const;
};
