#pragma once
// The widget base of every chart: a value range, a data provider and an
// optional background provider. Every change of the data redraws the
// chart's whole area in the frame after it; while a popup covers the
// screen the redraw waits 75 ms once, so that a stream of records does not
// redraw the screen under the popup at every arrival. The base draws only
// its child views; the charts derived from it draw their data.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

#include <cstdint>

class ComponentsChartDataProvider;

// The popup class under which charts still redraw at once (the one that
// shows cycle positions over the chart), chosen where the program is wired;
// null: every open popup holds the redraw back.
extern const KitClass* ComponentsCyclesPositionsPopupClass;

class ComponentsChart : public ComponentsGroup
{
    KIT_CLASS(ComponentsChart, ComponentsGroup, "Components::Chart")
public:
    static constexpr int32_t POPUP_REDRAW_DELAY_MS = 75;

    ComponentsChart();

    // The style's values are taken over, then everything is drawn again.
    void onConfigChanged(KitObject* pSender) override;

    // The slots of the method table, in order. The range setters store a
    // changed value and redraw; an equal value does nothing.
    virtual void OnSetMaxValue(float fValue);
    virtual void OnSetMinValue(float fValue);
    // Moves the data observation from the old provider to the new one; no
    // redraw until the provider tells a change.
    virtual void OnSetDataProvider(ComponentsChartDataProvider* pProvider);

    // The background's changes redraw at once, popup or not.
    void OnSetBackgroundDataProvider(ComponentsChartDataProvider* pProvider);
    void OnSetMinResolution(float fValue) { MinResolution = fValue; }
    float OnGetMaxValue() { return MaxValue; }
    float OnGetMinValue() { return MinValue; }
    KitObject* OnGetDataProvider();
    KitObject* OnGetBackgroundDataProvider();

    // The provider's notification: redraw now, or once 75 ms later while a
    // popup other than the cycle-positions one is open.
    void onUpdateData(KitObject* pSender);
    // Marks the whole chart for the next frame.
    void updateChartArea(KitObject* pSender);

    float MaxValue = 0.0f;
    float MinValue = 0.0f;
    // The smallest value step.
    float MinResolution = 5.0f;
    KitRef<ComponentsChartDataProvider> DataProvider;
    KitRef<ComponentsChartDataProvider> BackgroundDataProvider;
    // One shot: the postponed redraw.
    CoreTimer RedrawTimer;

protected:
    bool storeRange(float& fStored, float fValue);
};
