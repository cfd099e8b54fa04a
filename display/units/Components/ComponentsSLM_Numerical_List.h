#pragma once
// The body of the level meter's numerical screen: one, three or five
// measured-value panels by the panel layout (Parameter, an
// EnumsE_SLM_PANEL_LAYOUT), and while a measurement series is enabled (bit 18
// of global state A) the series row at the bottom, the panels shrunk to make
// room. ComponentsSLM_MeasSeriesSingleRow is that row;
// ComponentsRT_MeasSeriesSingleRow its reverberation-time form, which shows
// the series position while the series is enabled and the decay otherwise.
//
// GUI thread only.

#include "Components/ComponentsCycleCountDisplay.h"
#include "Components/ComponentsDisplay_MeasValue.h"
#include "Components/ComponentsOutline.h"

class ComponentsSLM_MeasSeriesSingleRow : public ComponentsGroup
{
    KIT_CLASS(ComponentsSLM_MeasSeriesSingleRow, ComponentsGroup, "Components::SLM_MeasSeriesSingleRow")
public:
    static constexpr int32_t HEIGHT = 55;

    ComponentsSLM_MeasSeriesSingleRow();

    void UpdateLayout(KitPoint size) override;
    // After a change of language: the titles again.
    void ReInit() override;

    // The slot of the method table: opens the position setter.
    virtual void onPositionPressed(KitObject* pSender);

    ViewsRectangle Background;
    ComponentsCycleCountSelector PositionSelector;
};

class ComponentsRT_MeasSeriesSingleRow : public ComponentsSLM_MeasSeriesSingleRow
{
    KIT_CLASS(ComponentsRT_MeasSeriesSingleRow, ComponentsSLM_MeasSeriesSingleRow, "Components::RT_MeasSeriesSingleRow")
public:
    ComponentsRT_MeasSeriesSingleRow();

    void ReInit() override;
    void onPositionPressed(KitObject* pSender) override;
    void onCyclePressed(KitObject* pSender);

    // In the place of the position selector; exactly one of them shows.
    ComponentsCycleCountSelector CycleSelector;
};

class ComponentsSLM_Numerical_List : public ComponentsGroup
{
    KIT_CLASS(ComponentsSLM_Numerical_List, ComponentsGroup, "Components::SLM_Numerical_List")
public:
    static constexpr int32_t MAX_PANELS = 10;
    // Bit 18 of global state A: a measurement series is enabled.
    static constexpr uint32_t SERIES_ENABLED = 0x40000;

    ComponentsSLM_Numerical_List();

    void onGlobalStateEvent(KitObject* pSender) override;
    // A new layout value rebuilds the panels.
    void UpdateParameterData(KitObject* pSender) override;

    void CreateLayout1();
    void CreateLayout2();
    void CreateLayout3();
    void DeleteLayout();
    // Binds the panel to panel number iIndex and lets the outline arrange
    // it; an index of 10 or more halts the program.
    void createAddPanel(int32_t iIndex, ComponentsDisplay_MeasValue* pPanel);
    // Adds the series row when there is none and the series is enabled.
    void AddMeasSeriesController();

    ComponentsOutline Outline;
    KitRef<ComponentsDisplay_MeasValue> Panels[MAX_PANELS];
    int32_t PanelCount = 0;
    KitRef<ComponentsSLM_MeasSeriesSingleRow> SeriesRow;
    bool seriesEnabled = false;
};
