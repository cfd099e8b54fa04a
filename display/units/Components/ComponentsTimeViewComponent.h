#pragma once
// The frame of a level-versus-time chart, 480 x 450: a band chart whose
// indices are time slots, a level axis of eleven grid lines, four time
// labels, the cursor keys, and an overlay message that stands in the
// chart's place (and over its three middle grid lines) when there is
// nothing to show. The drawers and the time labels' values are the
// subclass's.
//
// GUI thread only.

#include "Components/ComponentsChartLabels.h"
#include "Components/ComponentsCursorController.h"
#include "Components/ComponentsEntry.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsMultiSpectrumChart.h"
#include "Components/ComponentsTimelineDataProvider.h"

#include <cstdint>

class ComponentsTimeViewComponent : public ComponentsGroup
{
    KIT_CLASS(ComponentsTimeViewComponent, ComponentsGroup, "Components::TimeViewComponent")
public:
    static constexpr int32_t X_LABELS = 4;
    static constexpr int32_t LABELLED_LINES = 6;
    static constexpr int32_t PLAIN_LINES = 5;
    static constexpr int32_t LINES = LABELLED_LINES + PLAIN_LINES;

    ComponentsTimeViewComponent();
    ~ComponentsTimeViewComponent() override;

    void UpdateLayout(KitPoint size) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData3(KitObject* pSender) override;
    // The record goes to the provider; no OnUpdate.
    void UpdateParameterData4(KitObject* pSender) override;
    void UpdateParameterData5(KitObject* pSender) override;
    void UpdateParameterData6(KitObject* pSender) override;

    // The slots of the method table, in order.
    virtual void DrawYLabels(KitObject* pSender);
    // The base is the tail of the subclass's placement: the labels show once
    // the newest one lies right of 0.
    virtual void DrawXLabels(KitObject* pSender);

    // Empty shows the chart; a text hides it and the grid lines under it.
    void OnSetOverlayMessage(const KitString& text);

    // The grid line at position i from the top (0..10); labelled at even i.
    ComponentsYLabel& line(int32_t i);

    ComponentsXLabel XLabels[X_LABELS];
    // From the top down: labelled, plain, labelled, ...
    ComponentsYLabel_FullLine LabelledLines[LABELLED_LINES];
    ComponentsYLabel PlainLines[PLAIN_LINES];
    ComponentsMultiSpectrumChart BandChart;
    ComponentsEntry Overlay;
    CoreKeyPressHandler CursorKeys;
    KitRef<ComponentsCursorController> CursorController;
    ComponentsTimelineDataProvider TimelineProvider;

    KitString OverlayMessage;
    int32_t NoOfYLabels = 10;
    bool XLabelsPlaced = false;

protected:
    // Over the labelled line four steps up to the top of the one six steps
    // up: where the overlay stands.
    void placeOverlay();

private:
    void onCursorPress(KitObject* pSender);
    void onCursorHold(KitObject* pSender);
    void onCursorRelease(KitObject* pSender);
};
