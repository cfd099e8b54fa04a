#pragma once
// The row of small per-band status marks above a spectrum view's band
// chart: one label per band shown, its frame the band's status code, its
// colour the code's meaning (disabled, normal, red for an overload, amber
// for the rest). The labels are made on demand and all dropped at each full
// redraw; a band whose code did not change keeps its label untouched.
//
// The codes come from the measurement program; only the first 144 bands
// are ever read or drawn, whatever count a record claims.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

#include <cstdint>

class StructsS_SPECTRUM_STATUS;

// The status marks: one frame per status code (low byte of the code).

class ComponentsToplineStatusBar : public ComponentsGroup
{
    KIT_CLASS(ComponentsToplineStatusBar, ComponentsGroup, "Components::ToplineStatusBar")
public:
    static constexpr int32_t MAX_BANDS = 144;
    static constexpr int32_t MAX_LABEL_SIZE = 20;
    static constexpr float MIN_SPACING = 10.0f;

    ComponentsToplineStatusBar();

    // The colour variant may have changed: everything again.
    void UpdateViewState(uint32_t u32State) override;

    // Copies the codes that changed and redraws their labels; null is
    // ignored.
    void OnSetStatusResult(StructsS_SPECTRUM_STATUS* pRecord);
    // A different value stores it and recounts the bands.
    void OnSetStartIndex(int32_t iIndex);
    void OnSetStopIndex(int32_t iIndex);
    // The x of the first and the last band shown, in the owner's
    // coordinates; a different point redraws at once.
    void OnSetAbsoluteXPositions(KitPoint positions);

    // Band count from the window, then a posted full redraw.
    void ResetStatuses();
    void RedrawTopLabels(KitObject* pSender);
    void RedrawLabelAtIndex(int32_t iIndex);
    void Init() {}

    // The colour a status code shows in.
    static KitColor ColorOfCode(int32_t iCode);
    // The label of a band, null while it has none.
    ViewsWarpImage* LabelAt(int32_t iIndex) const;

    int32_t StartIndex = 0;
    int32_t StopIndex = 0;
    KitPoint AbsoluteXPositions{10, 50};
    // The codes last taken over, one per band.
    int32_t Codes[MAX_BANDS] = {};
    int32_t BandCount = 0;
    float Spacing = 0.0f;
    int32_t LabelSize = 0;

private:
    KitRef<ViewsWarpImage> m_aLabels[MAX_BANDS];
};
