#pragma once
// Counts in a small tile: ComponentsCycleCountDisplay shows a title and a
// parameter's value text (the number of measurement cycles);
// ComponentsCycleCountSelector shows which of several cycles, decays or
// positions is shown as n/m, or "av" while the average is shown.
//
// GUI thread only.

#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"
#include "Components/ComponentsTouchControl.h"

class ComponentsCycleCountDisplay : public ComponentsTouchControl
{
    KIT_CLASS(ComponentsCycleCountDisplay, ComponentsTouchControl, "Components::CycleCountDisplay")
public:
    ComponentsCycleCountDisplay();

    // The frame inset 7 by 10; the title over it, the count across it.
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    // Stores a changed text and shows it.
    void OnSetTitleString(const KitString& title);

    ComponentsRoundedVectorRectangle Frame;
    ComponentsTextView CountText;
    ComponentsTextView TitleText;
    KitString TitleString;
};

class ComponentsCycleCountSelector : public ComponentsCycleCountDisplay
{
    KIT_CLASS(ComponentsCycleCountSelector, ComponentsCycleCountDisplay, "Components::CycleCountSelector")
public:
    // The shown index that stands for the average.
    static constexpr uint32_t AVERAGE = 0x7FFFFFFF;

    // Parameter: the count m, a uint32 parameter; a count of 65536 or more
    // carries two 16-bit counts, which add up. Parameter1: the shown index n.
    ComponentsCycleCountSelector();

    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;

    void updateLabel();
    // Stores a reference that differs and hands it to the frame; until an
    // owner sets one, the frame keeps its own colour.
    void OnSetBackgroundColor(const KitPropRef<KitColor>& color);

    KitPropRef<KitColor> BackgroundColor;
};
