#pragma once
// The colours of the display programs and the helper that hands them out.
// A scheme colour has one value per colour scheme: the default is the
// BLUE_LIGHT value (style 4, and no scheme style at all), style 1 selects
// the BLUE_DARK value and style 2 the BLACK_DARK one; a plain colour is the
// same in every scheme. Values are written #RRGGBBAA. Nothing is cached: a
// colour is read for the styles that are active when it is asked for.

#include "kit/Kit.h"

#include <cstdint>

// A colour written 0xRRGGBBAA.
constexpr KitColor UtilsRgba(uint32_t u32Rgba) noexcept
{
    return KitColor{static_cast<uint8_t>(u32Rgba >> 24), static_cast<uint8_t>(u32Rgba >> 16),
                    static_cast<uint8_t>(u32Rgba >> 8), static_cast<uint8_t>(u32Rgba)};
}

// SCHEME(resource, BLUE_LIGHT, BLUE_DARK, BLACK_DARK), PLAIN(resource, all).
// clang-format off
#define UTILS_COLOR_RESOURCES(SCHEME, PLAIN) \
    SCHEME(ResColorRTABars, 0x0060A9FF, 0xFFFFFFFF, 0xFFFFFFFF)           \
    PLAIN(ResSignalAmber, 0xF4AC2FFF)                                     \
    SCHEME(ResColorItemDisabledText, 0xA2A2A2FF, 0x3C3C3CFF, 0x5B5B5BFF)  \
    SCHEME(ResColorItemDisabledBg, 0xE3E3E3FF, 0xA7A7A7FF, 0xA7A7A7FF)    \
    PLAIN(ResColorTransparent, 0x00000000)                                \
    SCHEME(ResColoStatusBar, 0x0060A9FF, 0x0170B4FF, 0x5B5B5BFF)          \
    SCHEME(ResColorBtnFocusedBg, 0x1DADD2FF, 0x42CDF7FF, 0x42CDF7FF)      \
    SCHEME(ResColorScreenBg, 0xFFFFFFFF, 0x034D86FF, 0x1C1C1CFF)          \
    PLAIN(ResColorWHITE, 0xFFFFFFFF)                                      \
    SCHEME(ResColorStartBtnFocusedBg, 0x1DADD2FF, 0x42CDF7FF, 0x42CDF7FF) \
    SCHEME(ResColorTopBar, 0x3C3C3CFF, 0x003366FF, 0x2E2E2EFF)            \
    /* Black-dark faces #3F8FF2, a shade under #4B9DFF: white captions   \
       on them stand at 3.3:1, not 2.8:1 (also the two faces below). */ \
    SCHEME(ResColorBtnNormalBg, 0x0060A9FF, 0xB5E9FFFF, 0x3F8FF2FF)       \
    SCHEME(ResColorMenuTopBar, 0x034D86FF, 0x0060A9FF, 0x434343FF)        \
    SCHEME(ResColorScreenText, 0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF)        \
    SCHEME(ResColorItemSelectedBg, 0xE2F7FFFF, 0x003366FF, 0x2E2E2EFF)    \
    SCHEME(ResColorBtnDisabledBg, 0xA2A2A2FF, 0xA7A7A7FF, 0xA7A7A7FF)     \
    PLAIN(ResSignalBlue, 0x42CDF7FF)                                      \
    PLAIN(ResColorBarText, 0xFFFFFFFF)                                    \
    SCHEME(ResColorProgressBarBg, 0x1DADD2FF, 0x42CDF7FF, 0x42CDF7FF)     \
    PLAIN(ResTextColorOnDarkBG, 0xFFFFFFFF)                               \
    SCHEME(ResToggleBckgdOff, 0xA2A2A2FF, 0xA7A7A7FF, 0xA7A7A7FF)         \
    SCHEME(ResColorInputOutline, 0xC9DDE5FF, 0xC9DDE5FF, 0xE3E3E3FF)      \
    SCHEME(ResColorHeader, 0x034D86FF, 0x0060A9FF, 0x434343FF)            \
    SCHEME(ResColorItemFocusedBg, 0xE2FFFDFF, 0xE2F7FFFF, 0xDADADAFF)     \
    PLAIN(ResSignalRed, 0xF74242FF)                                       \
    PLAIN(ResSignalGreen, 0x83C183FF)                                     \
    /* The colours the widget styles name beside those the helper hands out. */ \
    SCHEME(ResColorBtnPressedBg, 0x034D86FF, 0x85DBFFFF, 0x417CFFFF)        \
    SCHEME(ResColorBtnPressedText, 0xFFFFFFFF, 0x003366FF, 0xFFFFFFFF)      \
    SCHEME(ResColorBtnNormalText, 0xFFFFFFFF, 0x003366FF, 0xFFFFFFFF)       \
    SCHEME(ResColorBtnPressedBgLight, 0xFFFFFFFF, 0x85DBFFFF, 0x417CFFFF)   \
    SCHEME(ResColorBtnPressedTextLight, 0x034D86FF, 0x003366FF, 0xFFFFFFFF) \
    SCHEME(ResColorBtnNormalBgLight, 0xE2F7FFFF, 0xB5E9FFFF, 0x3F8FF2FF)    \
    SCHEME(ResColorBtnNormalTextLight, 0x034D86FF, 0x003366FF, 0xFFFFFFFF)  \
    SCHEME(ResColorItemPressedBg, 0xE2F7FFFF, 0xB5E9FFFF, 0x417CFFFF)       \
    SCHEME(ResColorItemSelectedText, 0x000000FF, 0x000000FF, 0xFFFFFFFF)    \
    SCHEME(ResColorSubText, 0x767676FF, 0xC9DDE5FF, 0xE3E3E3FF)             \
    SCHEME(ResColorRowEven, 0xFFFFFFFF, 0x034D86FF, 0x1C1C1CFF)             \
    SCHEME(ResColorRowOdd, 0xE3E3E3FF, 0x003366FF, 0x2E2E2EFF)              \
    SCHEME(ResColorScrollBar, 0x00000080, 0x0000007D, 0x0000007D)           \
    SCHEME(ResColorScrollBarThumb, 0xADB4B6FF, 0x4371A1FF, 0x555555FF)      \
    SCHEME(ResColorSpaceMenuBtnBg, 0xE2F7FFFF, 0x034D86FF, 0x1C1C1CFF)      \
    SCHEME(ResColorStartBtnNormalBg, 0xE2F7FFFF, 0xB5E9FFFF, 0x3F8FF2FF)    \
    SCHEME(ResColorStartBtnPressedBg, 0xFFFFFFFF, 0x85DBFFFF, 0x417CFFFF)   \
    SCHEME(ResToggleBckgdOn, 0x034D86FF, 0x85DBFFFF, 0x417CFFFF)            \
    SCHEME(ResToggleThumbOn, 0x0060A9FF, 0xB5E9FFFF, 0x4B9DFFFF)            \
    SCHEME(ResToggleThumbOff, 0xE3E3E3FF, 0xC9DDE5FF, 0xE3E3E3FF)           \
    /* The warning buttons' caption: the amber itself on the light   \
       panel stood at 2:1, this darker amber at 3.8:1. */           \
    SCHEME(ResColorWarningText, 0xB87400FF, 0xF4AC2FFF, 0xF4AC2FFF)   \
    /* The text of a disabled entry, the same in every scheme. */ \
    PLAIN(ResColorDisabledText, 0xC7C7C7FF)
// clang-format on

#define UTILS_DECLARE_COLOR(Name, ...) extern const KitColorResource Name;
UTILS_COLOR_RESOURCES(UTILS_DECLARE_COLOR, UTILS_DECLARE_COLOR)
#undef UTILS_DECLARE_COLOR

// The colours the helper hands out: property, resource.
// clang-format off
#define UTILS_COLORS_PROPERTIES(X)                           \
    X(ColorRTABars, ResColorRTABars)                         \
    X(SignalAmber, ResSignalAmber)                           \
    X(ItemDisabledText, ResColorItemDisabledText)            \
    X(ColorItemDisabledBg, ResColorItemDisabledBg)           \
    X(ColorTransparent, ResColorTransparent)                 \
    X(ColorStatusBar, ResColoStatusBar)                      \
    X(ColorBtnFocusedBg, ResColorBtnFocusedBg)               \
    X(ColorScreenBg, ResColorScreenBg)                       \
    X(ColorWHITE, ResColorWHITE)                             \
    X(ColorStartBtnFocusedBg, ResColorStartBtnFocusedBg)     \
    X(ColorTopBar, ResColorTopBar)                           \
    X(ColorBtnNormalBg, ResColorBtnNormalBg)                 \
    X(ColorMenuTopBar, ResColorMenuTopBar)                   \
    X(ColorScreenText, ResColorScreenText)                   \
    X(ColorItemSelectedBg, ResColorItemSelectedBg)           \
    X(ColorBtnDisabledBg, ResColorBtnDisabledBg)             \
    X(SignalBlue, ResSignalBlue)                             \
    X(ColorBarText, ResColorBarText)                         \
    X(ColorProgressBarBg, ResColorProgressBarBg)             \
    X(TextColorOnDarkBG, ResTextColorOnDarkBG)               \
    X(ToggleBckgdOff, ResToggleBckgdOff)                     \
    X(ColorInputOutline, ResColorInputOutline)               \
    X(ColorHeader, ResColorHeader)                           \
    X(ColorItemFocusedBg, ResColorItemFocusedBg)             \
    X(SignalRed, ResSignalRed)                               \
    X(SignalGreen, ResSignalGreen)
// clang-format on

// One read-only property per colour: the getter gives the resource's value
// for the active scheme, the setter does nothing.
class UtilsColorsHelperClass : public KitObject
{
    KIT_CLASS(UtilsColorsHelperClass, KitObject, "Utils::ColorsHelperClass")
public:
    // clang-format off
#define UTILS_COLORS_PROPERTY(Property, Resource)                            \
    KitColor OnGet##Property() { return EwGetVariantOfColor(Resource); } \
    void OnSet##Property(KitColor /*value*/) {}
    // clang-format on
    UTILS_COLORS_PROPERTIES(UTILS_COLORS_PROPERTY)
#undef UTILS_COLORS_PROPERTY
};

extern const KitAutoObject<UtilsColorsHelperClass> UtilsColors;

// A reference to one of the shared colour object's colours, so that a change
// of colour scheme reaches whatever holds it.
#define UTILS_COLOR_REF(Property)                                                                                      \
    KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGet##Property,                       \
                         &UtilsColorsHelperClass::OnSet##Property)
