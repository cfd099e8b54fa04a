#pragma once
// The rating strip of the speech-intelligibility (STIPA) control bar: the
// rating letter of the measured STI (U to A+), its verbal rating (Bad to
// Excellent) and a bar whose length is the STI on a 0 to 1 scale, with
// ticks at the band limits 0.30, 0.45, 0.60 and 0.75.
//
// Parameter: the rating record (StructsS_STI_RATING); Parameter1: the STI
// as a measured value (StructsS_MEAS_VAL).
//
// GUI thread only.

#include "Components/ComponentsCycleCountDisplay.h"
#include "Components/ComponentsGroup.h"
#include "Components/ComponentsTextView.h"

class ComponentsRatingBarStipa : public ComponentsGroup
{
    KIT_CLASS(ComponentsRatingBarStipa, ComponentsGroup, "Components::RatingBarStipa")
public:
    static constexpr int32_t TICK_COUNT = 6;

    ComponentsRatingBarStipa();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void ReInit() override;

    // The bar's inset inside its track, and the width of the tick lines.
    int32_t BarInset = 2;

    ViewsRectangle Background;
    ViewsRectangle Track;
    ViewsRectangle ValueBar;
    ComponentsTextView RatingLetter;
    ComponentsTextView RatingText;
    ComponentsCycleCountSelector PositionSelector;
    ViewsLine Divider;
    ViewsLine Ticks[TICK_COUNT];
};
