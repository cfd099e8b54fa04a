#pragma once
// What the screens share: the transitions popups, keyboards and the quick
// menu come and go with, the content areas of the portrait screen, and the
// look of the large horizontal slider.
//
// GUI thread only.

#include "kit/Kit.h"

// Transitions. Those not said otherwise take the kit's defaults: 500 ms,
// soft start and end, centred.
// Popups by default: at once.
extern const KitAutoObject<EffectsScaleTransition> ConfigsShowPopup;
extern const KitAutoObject<EffectsScaleTransition> ConfigsHidePopup;
// Panel and signal settings, coming and going: 100 ms.
extern const KitAutoObject<EffectsFadeInOutTransition> ConfigsShowPopupDropDown;
// Keyboards and selectors, at once: in moving up, out moving down.
extern const KitAutoObject<EffectsSlideTransition> ConfigsRollInKeyboard;
extern const KitAutoObject<EffectsSlideTransition> ConfigsRollOutKeyboard;
// The quick menu rolls down in 300 ms and back up in 100 ms.
extern const KitAutoObject<EffectsSlideTransition> ConfigsRollInQuickMenu;
extern const KitAutoObject<EffectsSlideTransition> ConfigsRollOutQuickMenu;
// The system display's popups, resting at the left and vertically centred:
// in moving right in 300 ms, out moving left in 100 ms.
extern const KitAutoObject<EffectsSlideTransition> ConfigsSlideRight;
extern const KitAutoObject<EffectsSlideTransition> ConfigsSlideLeft;

// Content areas of the 480 x 800 screen.
inline constexpr KitRect ConfigsScreenSize{{0, 0}, {480, 800}};
inline constexpr KitRect ConfigsContentScreenSize{{0, 0}, {480, 800}};
inline constexpr KitRect ConfigsSettingsContentScreenSize{{0, 0}, {480, 700}};
inline constexpr KitRect ConfigsContenSize{{0, 0}, {480, 650}};
inline constexpr KitRect ConfigsMeasFuncSettingsSize{{0, 0}, {480, 590}};
inline constexpr KitRect ConfigsMeasFuncContentSize{{0, 0}, {480, 560}};
inline constexpr KitRect ConfigsPanelSizeMiddleBig{{0, 0}, {480, 560}};
inline constexpr KitRect ConfigsPanelSizeMiddle{{0, 0}, {480, 336}};
inline constexpr KitRect ConfigsPanelSizeSmall{{0, 0}, {480, 112}};

// The large horizontal slider: a round thumb that follows the finger, the
// track before it in the screen's text colour, the rest in the disabled
// colour; keys repeat every 100 ms after 500 ms. Its colours are those of
// the scheme that is active when it is made.
extern const KitAutoObject<WidgetSetHorizontalSliderConfig> ConfigsHorizontalSlider_Large;
