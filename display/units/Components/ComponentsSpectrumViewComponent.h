#pragma once
// The chart area every fractional-octave spectrum screen is built on, 480 x
// 450: the band chart with its level axis of eleven grid lines and five
// frequency labels, the wideband chart with its "A" and "Z" bars, the
// per-band status marks over the band chart, an overload indicator, one
// touch area along each axis that opens the subclass's zoom popup, and the
// cursor keys.
//
// Never built alone: a subclass attaches the drawers and providers, places
// the frequency labels (DrawXLabels, ending with the base's tail), chooses
// the zoom popups (onPressX, onPressY) and drives the overload indicator.
// Band indices from the measurement program pass a range check against the
// 144 bands before they reach the band chart.
//
// GUI thread only.

#include "Components/ComponentsChartLabels.h"
#include "Components/ComponentsCursorController.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsMultiSpectrumChart.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsToplineStatusBar.h"
#include "Components/ComponentsWidebandValuesChart.h"

#include <cstdint>

class ComponentsChartDataProvider;

class ComponentsSpectrumViewComponent : public ComponentsGroup
{
    KIT_CLASS(ComponentsSpectrumViewComponent, ComponentsGroup, "Components::SpectrumViewComponent")
public:
    static constexpr int32_t X_LABELS = 5;
    static constexpr int32_t LABELLED_LINES = 6;
    static constexpr int32_t PLAIN_LINES = 5;
    static constexpr int32_t BANDS = 144;
    static constexpr int32_t OVLD_MS = 500;
    // The margins around the band chart.
    static constexpr int32_t LEFT = 70;
    static constexpr int32_t TOP = 40;
    static constexpr int32_t RIGHT = 60;
    static constexpr int32_t BOTTOM = 50;

    ComponentsSpectrumViewComponent();
    ~ComponentsSpectrumViewComponent() override;

    void UpdateLayout(KitPoint size) override;
    void OnSetAppearance(ComponentsWidgetConfig* pAppearance) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;
    void UpdateParameterData3(KitObject* pSender) override;
    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void UpdateParameterData6(KitObject* pSender) override;

    // The slots of the method table, in order.
    virtual void DrawYLabels(KitObject* pSender);
    // The base is the common tail of every subclass's placement: shows the
    // labels once they lie right of 0 and hands the window to the status
    // marks.
    virtual void DrawXLabels(KitObject* pSender);
    virtual void onPressX(KitObject* /*pSender*/) {}
    virtual void onPressY(KitObject* /*pSender*/) {}

    void OnSetDataProvider(ComponentsChartDataProvider* pProvider);
    void OnSetBackgroundDataProvider(ComponentsChartDataProvider* pProvider);
    void OnSetXZoomEnabled(bool bEnabled);
    void OnSetYZoomEnabled(bool bEnabled);
    // Empties both providers' series, the reverberation screen's leaving.
    void ResetData();
    void HideOVLD(KitObject* pSender);

    // The eleven grid lines from the top down: labelled, plain, labelled, ...
    ComponentsYLabel_FullLine LabelledLines[LABELLED_LINES];
    ComponentsYLabel PlainLines[PLAIN_LINES];
    ComponentsXLabel XLabels[X_LABELS];
    ComponentsMultiSpectrumChart BandChart;
    ComponentsWidebandValuesChart WidebandChart;
    ComponentsXLabel ALabel;
    ComponentsXLabel ZLabel;
    ComponentsPushButton OverloadIndicator;
    CoreTimer OverloadTimer;
    CoreKeyPressHandler CursorKeys;
    KitRef<ComponentsCursorController> CursorController;
    ComponentsToplineStatusBar StatusBar;
    ComponentsPushButton XTouchArea;
    ComponentsPushButton YTouchArea;

    KitRef<ComponentsChartDataProvider> DataProvider;
    KitRef<ComponentsChartDataProvider> BackgroundDataProvider;
    bool XZoomEnabled = true;
    bool YZoomEnabled = true;
    int32_t NoOfYLabels = 10;
    bool XLabelsPlaced = false;

private:
    void onCursorPress(KitObject* pSender);
    void onCursorHold(KitObject* pSender);
    void onCursorRelease(KitObject* pSender);
    void onTouchX(KitObject* pSender);
    void onTouchY(KitObject* pSender);
    // The grid line at position i from the top (0..10).
    ComponentsYLabel& line(int32_t i);
};
