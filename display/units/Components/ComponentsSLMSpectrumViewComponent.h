#pragma once
// The level meter's live spectrum: a bar (series 0) and a dash (series 1)
// per band of the level-meter results record, the two wideband bars, the
// frequency labels at the bands of the level meter's resolution, "!!!"
// while the results report an overload, and the zoom popups of both axes.
//
// GUI thread only.

#include "Components/ComponentsBarChartDrawer.h"
#include "Components/ComponentsDashChartDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumViewComponent.h"

class ComponentsSLMSpectrumViewComponent : public ComponentsSpectrumViewComponent
{
    KIT_CLASS(ComponentsSLMSpectrumViewComponent, ComponentsSpectrumViewComponent,
              "Components::SLMSpectrumViewComponent")
public:
    // EnumsE_POPUPS X_Zoom and Y_Zoom.
    static constexpr uint16_t POPUP_X_ZOOM = 66;
    static constexpr uint16_t POPUP_Y_ZOOM = 67;

    ComponentsSLMSpectrumViewComponent();

    // The base's, then the overload indicator from RangeViolation.
    void UpdateParameterData4(KitObject* pSender) override;
    void DrawXLabels(KitObject* pSender) override;
    void onPressX(KitObject* pSender) override;
    void onPressY(KitObject* pSender) override;

    void FillLabelIXdxValues();

    ComponentsBarChartDrawer BarDrawer;
    ComponentsDashChartDrawer DashDrawer;
    ComponentsSpectrumDataProvider SpectrumProvider;
    int32_t LabelIXdx[X_LABELS] = {};
};
