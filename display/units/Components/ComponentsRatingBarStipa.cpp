/*
 * Draws a measured value as a bar on a 0 to 1 scale, with a letter and a text from a separate
 * rating record. The two inputs arrive independently: one handler sets the texts, the other only
 * the bar's width. UpdateLayout places the bar and the ticks from the track's bounds and BarInset
 * but leaves the bar's width alone, so a layout and a new value can come in either order. ReInit
 * runs both handlers again.
 */
#include "Components/ComponentsRatingBarStipa.h"

#include "Parameters/Parameters.h"
#include "Strings/StringsPopups.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr KitColor kGrey = KitColor::FromWord(0xFF8A8A8A);
// Shown and enabled only while measurement series are on (bit 18 of word A).
constexpr uint32_t kHiddenWithoutSeries = 75;
constexpr uint32_t kDisabledWithoutSeries = 73;
// Same as the upper edge of Track in the constructor, where the ticks end.
constexpr int32_t kTrackTop = 14;
// The band limits of the STI scale between its two end ticks.
constexpr float kafBandLimits[] = {0.30f, 0.45f, 0.60f, 0.75f};
// Starting positions only; UpdateLayout computes the ticks anew from the track.
constexpr int32_t kaiConstructedTickX[ComponentsRatingBarStipa::TICK_COUNT] = {114, 218, 272, 321, 374, 459};
}  // namespace

ComponentsRatingBarStipa::ComponentsRatingBarStipa()
{
    OnSetBounds(EwNewRect(0, 0, 480, 80));
    Background.OnSetBounds(EwNewRect(0, 0, 480, 50));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&Background, 0);
    Track.OnSetBounds(EwNewRect(101, 14, 460, 26));
    Track.OnSetColor(kGrey);
    Add(&Track, 0);
    // Left and right edge are equal, so no bar shows until a value arrives. The other edges lie 2
    // inside the track.
    ValueBar.OnSetBounds(EwNewRect(103, 16, 103, 24));
    Add(&ValueBar, 0);

    RatingLetter.OnSetBounds(EwNewRect(0, 0, 80, 80));
    RatingLetter.OnSetFont(KitLoadFont(ResFontZ4));
    Add(&RatingLetter, 0);
    RatingText.OnSetBounds(EwNewRect(101, 31, 322, 71));
    RatingText.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    RatingText.OnSetFont(KitLoadFont(ResFontT2));
    Add(&RatingText, 0);

    PositionSelector.OnSetBounds(EwNewRect(322, 26, 480, 79));
    PositionSelector.OnSetTitleString(StringsTXT_POSITION.Get());
    PositionSelector.GlobalState0 = kHiddenWithoutSeries;
    PositionSelector.GlobalState1 = kDisabledWithoutSeries;
    PositionSelector.OnSetParameter(EwGetAutoObject(ParametersRT60_MEAS_SERIES_NUM_OF_POSITIONS));
    PositionSelector.OnSetParameter1(EwGetAutoObject(ParametersRT60_MEAS_SERIES_VISIBLE_POSITION));
    Add(&PositionSelector, 0);

    Divider.OnSetPoint1(KitPoint{80, -1});
    Divider.OnSetPoint2(KitPoint{80, 79});
    Divider.OnSetWidth(2);
    Divider.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Divider, 0);

    for (int32_t i = 0; i < TICK_COUNT; ++i)
    {
        Ticks[i].OnSetPoint1(KitPoint{kaiConstructedTickX[i], 8});
        Ticks[i].OnSetPoint2(KitPoint{kaiConstructedTickX[i], kTrackTop});
        Ticks[i].OnSetWidth(2);
        Ticks[i].OnSetColor(kGrey);
        Add(&Ticks[i], 0);
    }
}

void ComponentsRatingBarStipa::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Background.OnSetBounds(KitRect{Background.Bounds.Point1, size});

    const KitRect track = Track.Bounds;
    const int32_t iTrackWidth = track.Point2.X - track.Point1.X;
    KitRect bar = ValueBar.Bounds;
    // The width stands for the value and is carried over; only the position and height are taken
    // from the track.
    const int32_t iBarWidth = bar.Point2.X - bar.Point1.X;
    bar.Point1 = KitPoint{track.Point1.X + BarInset, track.Point1.Y + BarInset};
    bar.Point2 = KitPoint{bar.Point1.X + iBarWidth, track.Point2.Y - BarInset};
    ValueBar.OnSetBounds(bar);

    int32_t aiX[TICK_COUNT];
    // Half the inset from the track's end, so that a line of width BarInset finishes flush with
    // it: 101 + 1 = 102 on the left and 460 - 1 = 459 on the right.
    aiX[0] = track.Point1.X + BarInset / 2;
    // The four limits are spread over the track without its insets. For a track from 101 to 460
    // that is 355 wide, so 0.30 gives 1 + 106.5, cut to 107, and the tick stands at 208; 0.75
    // gives 267 and 368.
    for (int32_t i = 0; i < 4; ++i)
        aiX[i + 1] = track.Point1.X +
                     static_cast<int32_t>(static_cast<float>(BarInset) / 2.0f +
                                          static_cast<float>(iTrackWidth - 2 * BarInset) * kafBandLimits[i]);
    aiX[5] = track.Point2.X - BarInset / 2;
    for (int32_t i = 0; i < TICK_COUNT; ++i)
    {
        Ticks[i].OnSetWidth(BarInset);
        // A tick rises from the track's upper edge by twice the inset, from y 14 to 10 with an
        // inset of 2.
        Ticks[i].OnSetPoint1(KitPoint{aiX[i], track.Point1.Y});
        Ticks[i].OnSetPoint2(KitPoint{aiX[i], track.Point1.Y - 2 * BarInset});
    }
}

void ComponentsRatingBarStipa::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}

void ComponentsRatingBarStipa::UpdateParameterData(KitObject* /*pSender*/)
{
    // Posted before the type check, so OnUpdate is also announced when Parameter holds no rating
    // record.
    postOnUpdate();
    auto* pRating = EwCastObject<StructsS_STI_RATING>(Parameter.get());
    if (!pRating)
        return;
    // BarRating supplies the text under the bar and ValueRating the large letter. Either may be
    // null, and then its view keeps the previous text.
    if (pRating->BarRating)
        RatingText.OnSetFormatString(pRating->BarRating->GetValueAsString());
    if (pRating->ValueRating)
        RatingLetter.OnSetFormatString(pRating->ValueRating->GetValueAsString());
}

void ComponentsRatingBarStipa::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pValue = EwCastObject<StructsS_MEAS_VAL>(Parameter1.get());
    if (!pValue)
        return;
    KitRect bar = ValueBar.Bounds;
    // Starts from an empty bar, so a NaN value shows none. A Parameter1 of another type has
    // already returned above and leaves the old bar in place.
    bar.Point2.X = bar.Point1.X;
    // Tested first because std::min would pass a NaN on, and converting it to an integer is
    // undefined.
    if (!std::isnan(pValue->Value))
    {
        const int32_t iTrackWidth = Track.Bounds.Point2.X - Track.Bounds.Point1.X;
        // Values above 1 fill the track and go no further. On a track 359 wide, 1.0 gives 359 - 4
        // = 355 and the bar ends at 458, 2 before the track's end; 0.5 gives 175. A value as small
        // as 0.01 falls below zero after the insets and gives no bar.
        const float f = std::min(pValue->Value, 1.0f);
        // A value below zero would turn the bar inside out: no bar.
        bar.Point2.X += std::max(0, static_cast<int32_t>(static_cast<float>(iTrackWidth) * f -
                                                         static_cast<float>(2 * BarInset)));
    }
    ValueBar.OnSetBounds(bar);
}

void ComponentsRatingBarStipa::ReInit()
{
    ComponentsGroup::ReInit();
    PositionSelector.OnSetTitleString(StringsTXT_POSITION.Get());
    // Called directly, as neither the record nor the value has to change for the texts to need
    // reading again.
    UpdateParameterData(this);
    UpdateParameterData1(this);
}
