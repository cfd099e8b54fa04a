#pragma once
// The live level spectrum of the sound-insulation function: the level as a
// line (series 0 in red) over the shaded band of the reference spectrum and
// its limits, with the level meter's wideband bars, frequency labels,
// overload indicator and zoom popups. The screen greys the line while it
// fades its content (EnablePositionLine).
//
// GUI thread only.

#include "Components/ComponentsAreaWithRangesDrawer.h"
#include "Components/ComponentsLineWithRangesDrawer.h"
#include "Components/ComponentsSpectrumDataProvider.h"
#include "Components/ComponentsSpectrumToleranceDataProvider.h"
#include "Components/ComponentsSpectrumViewComponent.h"

class ComponentsL2SpectrumForSIComponent : public ComponentsSpectrumViewComponent
{
    KIT_CLASS(ComponentsL2SpectrumForSIComponent, ComponentsSpectrumViewComponent,
              "Components::L2SpectrumForSIComponent")
public:
    // EnumsE_POPUPS X_Zoom and Y_Zoom.
    static constexpr uint16_t POPUP_X_ZOOM = 66;
    static constexpr uint16_t POPUP_Y_ZOOM = 67;

    ComponentsL2SpectrumForSIComponent();

    // The base's, then the overload indicator from RangeViolation.
    void UpdateParameterData4(KitObject* pSender) override;
    void DrawXLabels(KitObject* pSender) override;
    void onPressX(KitObject* pSender) override;
    void onPressY(KitObject* pSender) override;

    // A change redraws the band chart at once.
    void OnSetEnablePositionLine(bool bEnabled);

    void FillLabelIXdxValues();

    ComponentsAreaWithRangesDrawer ReferenceDrawer;
    ComponentsSpectrumToleranceDataProvider ReferenceProvider;
    ComponentsLineWithRangesDrawer LevelDrawer;
    ComponentsSpectrumDataProvider SpectrumProvider;
    bool EnablePositionLine = true;
    int32_t LabelIXdx[X_LABELS] = {};
};
