#pragma once
// One parameter's value as a single text with its unit, written as the
// measured-value panels write numbers: ComponentsValueViewer (a measured
// value or a float parameter; the script mark of an overload placed beside
// the number) and ComponentsValueViewerForCursorFrequency (the band under a
// chart's cursor, or, on a wideband bar, the name of that wideband level).
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"

class ComponentsValueViewer : public ComponentsGroup
{
    KIT_CLASS(ComponentsValueViewer, ComponentsGroup, "Components::ValueViewer")
public:
    // The script padding of a value in range and of one in underload.
    static constexpr int32_t PADDING_IN_RANGE = 5;
    static constexpr int32_t PADDING_UNDERLOAD = 0;

    ComponentsValueViewer();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Parameter: a StructsS_MEAS_VAL or a ParameterTypeFloat; any other
    // object leaves the text as it was.
    void UpdateParameterData(KitObject* pSender) override;

    // Stores a changed alignment and hands it to the text view.
    void OnSetAlignment(int32_t iAlignment);
    // Posted after every value and every layout pass.
    void updateOverloadPadding(KitObject* pSender);

    ComponentsTextView Text;
    int32_t Alignment = 0;
    // -1: the formatter's own count.
    int32_t Decimals = -1;
    // A unit of UnitsCUnits; 0: the parameter's own.
    int32_t DisplayUnit = 0;

protected:
    void postOverloadPadding();
    void setScriptPadding(int32_t iPadding);
    void setScriptFont(ResourcesFont* pFont);
};

class ComponentsValueViewerForCursorFrequency : public ComponentsValueViewer
{
    KIT_CLASS(ComponentsValueViewerForCursorFrequency, ComponentsValueViewer,
              "Components::ValueViewerForCursorFrequency")
public:
    // The wideband label that names no level.
    static constexpr int32_t LABEL_EMPTY = 12;

    ComponentsValueViewerForCursorFrequency();

    // Parameter: the cursor frequency (a StructsS_MEAS_VAL); Parameter1: the
    // wideband level under the cursor (EnumsE_SLM_SPECTRUM_FWTW_VISUALIZE).
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;

    void updateLabel();
};
