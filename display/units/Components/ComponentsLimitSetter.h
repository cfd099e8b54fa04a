#pragma once
// The limit block of the panel settings popup: a "Limit active" switch and
// below it the red limit level and the amber offset, each opening its
// numeric editor. The two viewers are usable only while the limit is on.
//
// GUI thread only.

#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsMenuTopBar.h"

class ComponentsTabLimitsSetter : public ComponentsExpandMenuContentContainer
{
    KIT_CLASS(ComponentsTabLimitsSetter, ComponentsExpandMenuContentContainer, "Components::TabLimitsSetter")
public:
    static constexpr uint16_t LIMIT_POPUP = 21;    // PANEL_LIMIT_SETTER
    static constexpr uint16_t OFFSET_POPUP = 22;   // PANEL_OFFSET_SETTER

    ComponentsTabLimitsSetter();

    void UpdateLayout(KitPoint size) override;
    // The amber viewer follows the red one, which follows this block.
    void UpdateViewState(uint32_t u32State) override;
    void ReInit() override;

    void OpenNumericalSelectionUpperLimit(KitObject* pSender);
    void OpenNumericalSelectionLowerLimit(KitObject* pSender);

    ComponentsGenericFloatParameterViewerWithTitle RedLimit;
    ComponentsGenericFloatParameterViewerWithTitle AmberOffset;
    ComponentsEntry RedTitle;
    ComponentsEntry AmberTitle;
};

class ComponentsLimitSetter : public ComponentsGroup
{
    KIT_CLASS(ComponentsLimitSetter, ComponentsGroup, "Components::LimitSetter")
public:
    // The popup binds LimitSwitch.Parameter to the limit on/off setting.
    ComponentsLimitSetter();

    void ReInit() override;
    // The user toggled the switch.
    void onShowLimitSetter(KitObject* pSender);

    ComponentsGenericToggleButtonForParameter LimitSwitch;
    ComponentsTabLimitsSetter Limits;
};
