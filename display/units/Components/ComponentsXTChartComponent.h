#pragma once
// The level meter's time history: two level curves drawn from now (the
// right edge) into the past over up to 390 time slots, a time-scale area
// that steps through the three zooms, a level-axis area that opens the
// level zoom popup, and time labels in seconds or minutes before now.
//
// GUI thread only.

#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTimeViewComponent.h"
#include "Components/ComponentsTimelineChartDrawer.h"

class ComponentsXTChartComponent : public ComponentsTimeViewComponent
{
    KIT_CLASS(ComponentsXTChartComponent, ComponentsTimeViewComponent, "Components::XTChartComponent")
public:
    // EnumsE_POPUPS Y_ZOOM_SLM_XT_CHART.
    static constexpr uint16_t POPUP_Y_ZOOM_XT = 112;
    // The slots of the history.
    static constexpr int32_t SLOTS = 390;
    // EnumsE_XT_CHART_SCALE.
    static constexpr int32_t ZOOM_1 = 0;
    static constexpr int32_t ZOOM_2 = 1;
    static constexpr int32_t ZOOM_3 = 2;
    // EnumsE_XT_CHART_RESOLUTION.
    static constexpr uint32_t TRES_1_SECOND = 0;
    static constexpr uint32_t TRES_100_MILLISECONDS = 1;

    ComponentsXTChartComponent();

    void UpdateLayout(KitPoint size) override;
    // The time scale: slots per step and the window of slots.
    void UpdateParameterData2(KitObject* pSender) override;
    // The resolution changes the scale at once.
    void UpdateParameterData5(KitObject* pSender) override;
    void DrawYLabels(KitObject* pSender) override;
    void DrawXLabels(KitObject* pSender) override;

    // The next valid zoom, cyclically, published.
    void onPressX(KitObject* pSender);
    void onPressY(KitObject* pSender);
    void FillLabelIXdxValues();

    ComponentsPushButton YTouchArea;
    ComponentsTimelineChartDrawer Curve1Drawer;
    ComponentsTimelineChartDrawer Curve2Drawer;
    ComponentsPushButton XTouchArea;
    int32_t SlotsPerStep = 1;
    uint32_t TimeResolution = TRES_1_SECOND;
    int32_t LabelIXdx[X_LABELS] = {};
};
