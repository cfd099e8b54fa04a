#pragma once
// The small icon that shows a chart's cursor mode: "A" automatic or "M"
// manual in its top-right quarter. Its parameter (slot 0) is the chart's
// cursor-mode parameter; without one, or with one of another class, it
// shows "M".
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"

class ComponentsCursorIndicator : public ComponentsGroup
{
    KIT_CLASS(ComponentsCursorIndicator, ComponentsGroup, "Components::CursorIndicator")
public:
    ComponentsCursorIndicator();

    void UpdateParameterData(KitObject* pSender) override;
    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    ViewsImage Icon;
    ComponentsTextView Letter;
};

