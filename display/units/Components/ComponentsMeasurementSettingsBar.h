#pragma once
// The two-row bars under the measurement charts. Each row belongs to one
// curve of the chart (the dash curve above, the bar curve below): an icon,
// the weighting, the signal and the curve's value at the cursor; the right
// part shows the cursor mode, frequency and resolution. Invisible buttons
// over the bar open the settings popups, the left ones at the tab of the
// row touched (the button's IconFrameNumber). One subclass per screen:
// ComponentsSLM_SettingsBar (level-meter spectrum), ComponentsRT_SettingsBar
// (reverberation decay), ComponentsSI_SLM_SettingsBar (sound-insulation
// levels), ComponentsSIChartResultBar (sound-insulation result) and
// ComponentsTimelineSettingsBar (level over time).
//
// GUI thread only.

#include "Components/ComponentsCursorIndicator.h"
#include "Components/ComponentsCycleCountDisplay.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsEnumButton.h"
#include "Components/ComponentsGenericEnumViewer.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsValueViewer.h"
#include "Structs/Structs.h"

#include <vector>

class ComponentsMeasurementSettingsBar : public ComponentsGroup
{
    KIT_CLASS(ComponentsMeasurementSettingsBar, ComponentsGroup, "Components::MeasurementSettingsBar")
public:
    // Ends with ManageLeftRightPanelsVisibility.
    ComponentsMeasurementSettingsBar();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Parameter: the cursor position (int32); below 0 there is no cursor,
    // and the weightings lose their subscripts.
    void UpdateParameterData(KitObject* pSender) override;
    void ReInit() override;

    // The slots of the method table, in order.
    virtual void onChangeSettings_Left(KitObject* pSender);
    virtual void ManageLeftRightPanelsVisibility();

    void onChangeSettings_Right(KitObject* pSender);
    // Each ignores an unchanged value.
    void OnSetLeftPanelEnabled(bool bEnabled);
    void OnSetRightPanelEnabled(bool bEnabled);

    ViewsRectangle Background;
    ViewsImage DashIcon;
    ViewsImage BarIcon;
    ComponentsCursorIndicator CursorModeIndicator;
    ComponentsValueViewer DashValue;
    ComponentsValueViewer BarValue;
    ComponentsValueViewerForCursorFrequency FrequencyValue;
    ComponentsGenericEnumViewer OctResViewer;
    ComponentsGenericEnumViewer DashWeightingViewer;
    ComponentsGenericEnumViewer BarWeightingViewer;
    ComponentsEnumButtonSignalName DashSignalButton;
    ComponentsEnumButtonSignalName BarSignalButton;
    ViewsImage CursorIcon;
    ComponentsPushButton RightSettingsButton;
    ComponentsPushButton LeftSettingsButton;
    ComponentsPushButton BarSettingsButton;
    ComponentsPushButton DashSettingsButton;
    ViewsLine Divider;

    bool LeftPanelVisible = true;
    bool RightPanelVisible = true;
    bool LeftPanelEnabled = true;
    bool RightPanelEnabled = true;

protected:
    // A button the bar's layout leaves without a touch: disabled now and
    // whatever the panels' switches say later.
    void keepDisabled(ComponentsPushButton& button);

private:
    bool keptDisabled(const ComponentsPushButton& button) const;
    std::vector<const ComponentsPushButton*> m_aKeptDisabled;
};

class ComponentsSLM_SettingsBar : public ComponentsMeasurementSettingsBar
{
    KIT_CLASS(ComponentsSLM_SettingsBar, ComponentsMeasurementSettingsBar, "Components::SLM_SettingsBar")
public:
    ComponentsSLM_SettingsBar();

    void ReInit() override;

    virtual void onPositionPressed(KitObject* pSender);

    // Shown over the lower right corner while a series is enabled.
    ComponentsCycleCountSelector PositionSelector;
};

class ComponentsRT_SettingsBar : public ComponentsSLM_SettingsBar
{
    KIT_CLASS(ComponentsRT_SettingsBar, ComponentsSLM_SettingsBar, "Components::RT_SettingsBar")
public:
    ComponentsRT_SettingsBar();

    void ReInit() override;
    void onChangeSettings_Left(KitObject* pSender) override;
    void ManageLeftRightPanelsVisibility() override;
    void onPositionPressed(KitObject* pSender) override;

    void onCyclePressed(KitObject* pSender);

    // In the place of the position selector while no series is enabled.
    ComponentsCycleCountSelector CycleSelector;
};

class ComponentsSI_SLM_SettingsBar : public ComponentsMeasurementSettingsBar
{
    KIT_CLASS(ComponentsSI_SLM_SettingsBar, ComponentsMeasurementSettingsBar, "Components::SI_SLM_SettingsBar")
public:
    ComponentsSI_SLM_SettingsBar();

    void ReInit() override;
    void UpdateViewState(uint32_t u32State) override;
    // Parameter1: the shown series position (uint32); Parameter2: whether
    // live values are shown (EnumsE_OFF_ON).
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;

    void onPositionPressed(KitObject* pSender);
    void updateDashValue();

    ComponentsCycleCountSelector PositionSelector;
    KitColor DashIconColor;
};

class ComponentsSIChartResultBar : public ComponentsMeasurementSettingsBar
{
    KIT_CLASS(ComponentsSIChartResultBar, ComponentsMeasurementSettingsBar, "Components::SIChartResultBar")
public:
    ComponentsSIChartResultBar();

    void ReInit() override;
    void UpdateViewState(uint32_t u32State) override;
    // Parameter: the result chosen at the top (EnumsE_SI_TOP_MENU_SELECT).
    void UpdateParameterData(KitObject* pSender) override;

    ComponentsEntry ReferenceEntry;
    ComponentsEntry SelectionEntry;
};

class ComponentsTimelineSettingsBar : public ComponentsMeasurementSettingsBar
{
    KIT_CLASS(ComponentsTimelineSettingsBar, ComponentsMeasurementSettingsBar, "Components::TimelineSettingsBar")
public:
    // A chart update within this time of the last one shown is dropped.
    static constexpr int32_t UPDATE_INTERVAL_MS = 250;

    ComponentsTimelineSettingsBar();

    void UpdateViewState(uint32_t u32State) override;
    // Parameter: the chart record (StructsS_XT_CHART); the first value of
    // each line shows in its graph's row.
    void UpdateParameterData(KitObject* pSender) override;
    void onChangeSettings_Left(KitObject* pSender) override;

    void updateSignal(KitObject* pSender);

    ComponentsPushButton Graph1Button;
    ComponentsPushButton Graph2Button;
    KitRef<ParameterParameter> Graph1Signal;
    KitRef<ParameterParameter> Graph2Signal;
    // Unbound: the bar writes them, the value viewers show them.
    KitRef<StructsS_MEAS_VAL> Line1Value;
    KitRef<StructsS_MEAS_VAL> Line2Value;
    CoreTimer UpdateTimer;
};
