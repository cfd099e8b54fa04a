#pragma once
// The axis labels the chart components place around a chart:
// - ComponentsXLabel, one label of the frequency or time axis: a short
//   vertical tick with the number under it, in thousands with "k" from
//   1000 on (1250 shows as 1.25k);
// - ComponentsYLabel, one label of the level axis: the number beside a
//   dotted grid line through the label's middle;
// - ComponentsYLabel_FullLine, the same with a solid line and a second text
//   (the unit) under the number.
// Both are plain kit groups; their colours follow the active styles.
//
// GUI thread only.

#include "Components/ComponentsdottedLineH.h"
#include "kit/Kit.h"

#include <cstdint>

class ComponentsXLabel : public CoreGroup
{
    KIT_CLASS(ComponentsXLabel, CoreGroup, "Components::XLabel")
public:
    ComponentsXLabel();

    KitObject* HandleEvent(CoreEvent* pEvent) override;
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // Each stores a changed value and lays the text out again.
    void OnSetString(const KitString& text);
    void OnSetUnit(const KitString& unit);
    void OnSetLabelMaxWidth(int32_t iWidth);
    // The number as the label's text; an equal value changes nothing (the
    // NaN it starts with equals none, so the first value always shows).
    void OnSetLabelVal(float fValue);
    int32_t getTickYPadding() { return TickYPadding; }
    // The text centred under the tick, as if it were at most LabelMaxWidth
    // wide; a wider one overflows to the right.
    void updateLabelLayout();

    KitString String;
    KitString Unit;
    float LabelVal;
    int32_t LabelMaxWidth = 100;
    // From the label's bottom edge up to the tick's top.
    int32_t TickYPadding = 30;
    ViewsText ValueText;
    ViewsText UnitText;
    ViewsLine Tick;
};

class ComponentsYLabel : public CoreGroup
{
    KIT_CLASS(ComponentsYLabel, CoreGroup, "Components::YLabel")
public:
    ComponentsYLabel();

    KitObject* HandleEvent(CoreEvent* pEvent) override;
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    // The text with the user's decimal separator.
    void OnSetString(const KitString& text);
    virtual void OnSetVisibleLine(bool bVisible);
    // The number on the right and the line from the left edge, for charts
    // whose level axis stands on the right.
    void OnSetInvertDirection(bool bInvert);

    KitString String;
    bool VisibleLine = true;
    bool InvertDirection = false;
    ViewsText ValueText;
    ComponentsdottedLineH GridLine;
};

class ComponentsYLabel_FullLine : public ComponentsYLabel
{
    KIT_CLASS(ComponentsYLabel_FullLine, ComponentsYLabel, "Components::YLabel_FullLine")
public:
    ComponentsYLabel_FullLine();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Shows or hides the solid line; the dotted one never shows.
    void OnSetVisibleLine(bool bVisible) override;

    void OnSetUnit(const KitString& unit);

    KitString Unit;
    ViewsLine FullLine;
    ViewsText UnitText;
};
