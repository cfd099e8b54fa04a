/*
 * Defines the shared transitions and the large slider's look as named objects, each paired with a
 * function that fills in the kit object it is given. The small templates take duration, direction
 * and alignment as template arguments, so each set of values yields a plain function whose address
 * can be stored without any captured state. Whatever a function doesn't set stays at the kit's
 * default.
 */
#include "Configs/ConfigsPresets.h"
#include "Utils/UtilsColors.h"

namespace
{
// The kit's alignment bits: horizontally left, vertically centred.
constexpr int32_t kAlignLeftMiddle = 0x01 | 0x10;

// Works for any transition with a Duration; a duration of 0 makes the change immediate.
template <class T, int32_t iDuration>
void Timed(T* pTransition)
{
    pTransition->Duration = iDuration;
}

template <int32_t iDuration, int32_t iDirection, bool bLeftMiddle = false>
void Slide(EffectsSlideTransition* pSlide)
{
    pSlide->Duration = iDuration;
    pSlide->Direction = iDirection;
    // Without the flag the alignment isn't touched and the slide rests centred. Only the two
    // ConfigsSlide objects ask for left and middle.
    if constexpr (bLeftMiddle)
        pSlide->Alignment = kAlignLeftMiddle;
}

// Colours are looked up while this runs, so a later change of scheme doesn't reach a slider config
// already filled in.
void SliderLarge(WidgetSetHorizontalSliderConfig* pSlider)
{
    using Config = WidgetSetHorizontalSliderConfig;
    pSlider->OnSetKeyRepeatPeriod(100);
    pSlider->OnSetKeyRepeatDelay(500);
    pSlider->OnSetThumbUpdateAtTouch(true);
    pSlider->OnSetThumbMarginLeft(0);
    pSlider->OnSetThumbMarginRight(0);
    ResourcesBitmap* pThumb = KitLoadBitmap(ResKreis_33px);
    // The state shows in the thumb's colour alone; Focused and Default share one.
    pSlider->OnSetThumb(Config::Active, pThumb, 0, EwGetVariantOfColor(ResColorBtnPressedBg));
    pSlider->OnSetThumb(Config::Focused, pThumb, 0, EwGetVariantOfColor(ResColorBtnNormalBg));
    pSlider->OnSetThumb(Config::Disabled, pThumb, 0, EwGetVariantOfColor(ResColorBtnDisabledBg));
    pSlider->OnSetThumb(Config::Default, pThumb, 0, EwGetVariantOfColor(ResColorBtnNormalBg));
    ResourcesBitmap* pTrack = KitLoadBitmap(ResHorizontalSliderTrackMedium);
    // Every state gets the same track, so a disabled slider differs only in its thumb.
    for (const Config::EState eState : {Config::Active, Config::Focused, Config::Disabled, Config::Default})
    {
        pSlider->OnSetTrackRight(eState, pTrack, 0, EwGetVariantOfColor(ResColorBtnDisabledBg));
        pSlider->OnSetTrackLeft(eState, pTrack, 1, EwGetVariantOfColor(ResColorScreenText));
    }
    pSlider->OnSetWidgetMinSize(KitPoint{45, 39});
}
}  // namespace

const KitAutoObject<EffectsScaleTransition> ConfigsShowPopup{{"ConfigsShowPopup"}, &Timed<EffectsScaleTransition, 0>};
const KitAutoObject<EffectsScaleTransition> ConfigsHidePopup{{"ConfigsHidePopup"}, &Timed<EffectsScaleTransition, 0>};
const KitAutoObject<EffectsFadeInOutTransition> ConfigsShowPopupDropDown{{"ConfigsShowPopupDropDown"},
                                                                         &Timed<EffectsFadeInOutTransition, 100>};
const KitAutoObject<EffectsSlideTransition> ConfigsRollInKeyboard{{"ConfigsRollInKeyboard"}, &Slide<0, KitDirectionUp>};
const KitAutoObject<EffectsSlideTransition> ConfigsRollOutKeyboard{{"ConfigsRollOutKeyboard"},
                                                                   &Slide<0, KitDirectionDown>};
const KitAutoObject<EffectsSlideTransition> ConfigsRollInQuickMenu{{"ConfigsRollInQuickMenu"},
                                                                   &Slide<300, KitDirectionDown>};
const KitAutoObject<EffectsSlideTransition> ConfigsRollOutQuickMenu{{"ConfigsRollOutQuickMenu"},
                                                                    &Slide<100, KitDirectionUp>};
const KitAutoObject<EffectsSlideTransition> ConfigsSlideRight{{"ConfigsSlideRight"},
                                                              &Slide<300, KitDirectionRight, true>};
const KitAutoObject<EffectsSlideTransition> ConfigsSlideLeft{{"ConfigsSlideLeft"}, &Slide<100, KitDirectionLeft, true>};

const KitAutoObject<WidgetSetHorizontalSliderConfig> ConfigsHorizontalSlider_Large{{"ConfigsHorizontalSlider_Large"},
                                                                                   &SliderLarge};
