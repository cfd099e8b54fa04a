// The values of every style class: per family one table of (class, field,
// value) rows; a class's rows give the fields that differ from its base's
// after the base has loaded. A value is a font or bitmap resource (loaded
// for the current styles), a scheme colour (its value for the current
// scheme), or a plain value: a colour #RRGGBBAA, a number, a flag.
#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"

#include <type_traits>

namespace
{
// Sets one field of a style of class Cls; the value's type must be the
// field's, or a resource of the field's kind.
template <class Cls, auto pField, auto value>
void Set(ComponentsWidgetConfig* pStyle)
{
    // The cast is unchecked, so pStyle must point to a Cls or to a class derived from it. A row
    // carries Cls::Class beside its setter for this, and CONFIGS_SET takes both from one argument,
    // so the two can't come apart. A field inherited from a base works too: &Cls::Field is then a
    // pointer to a member of that base, which can be applied to a Cls. The reference matters as
    // well: with a plain auto the assignments below would change a copy and leave the style as it
    // was.
    auto& field = static_cast<Cls*>(pStyle)->*pField;
    using Value = std::remove_cv_t<decltype(value)>;
    // The type of the template argument alone picks the branch, at compile time, and the match is
    // exact. The branches not taken are discarded for that row, as they must be: a number has no
    // *value to load. Resources are looked up when the setter runs, so a style holds the font,
    // bitmap or colour of that moment, and after a change of scheme the field keeps its old colour
    // until the row runs again. &ResColorScreenText, for instance, goes through
    // EwGetVariantOfColor(), &ResFontT3 through KitLoadFont().
    if constexpr (std::is_same_v<Value, const KitFontResource*>)
        field = KitLoadFont(*value);
    else if constexpr (std::is_same_v<Value, const KitBitmapResource*>)
        field = KitLoadBitmap(*value);
    else if constexpr (std::is_same_v<Value, const KitColorResource*>)
        field = EwGetVariantOfColor(*value);
    else
    {
        // The types must agree exactly here, where a bare assignment could convert silently. That
        // is why the rows write uint8_t{77} for DisabledAlpha: with a bare 77, Value would be int
        // and the row would not compile. field is declared auto&, so decltype(field) is a
        // reference type, and remove_cvref_t takes the reference off before the comparison. A
        // pointer to a new kind of resource also ends up in this branch and is refused, unless the
        // field holds just such a pointer; a new kind therefore needs a branch of its own above.
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(field)>, Value>,
                      "a value of another type than its field");
        // Plain values are template arguments and so have to be compile-time constants.
        // UtilsRgba() takes its digits as red, green, blue, alpha: 0xF4AC2FFF is red F4, green AC,
        // blue 2F and fully opaque, while 0xFFFFFF00 is white with alpha 0 and thus as invisible
        // as 0x00000000. A colour written this way is the same in every scheme; a row follows the
        // scheme only if it names a colour resource.
        field = value;
    }
}
}  // namespace

// A friend of the families whose read-only fields the rows name.
struct ConfigsStyleTables
{
    // The tables are static members because the initialiser of a static member lies in the scope
    // of its class: there the friendship granted to this struct lets a row name a field that a
    // table at namespace scope could not reach. They are declared without a size and get it from
    // their definitions below. The Settings() methods have to stand after those definitions, as no
    // span can be made from an array whose size isn't known yet. A new family needs a declaration
    // here, a definition and a Settings().
    static const SConfigsSetting kaPushButton[];
    // Items have five states, pressed, disabled, default, selected and focused, each with a
    // background and a text colour. ConfigsFileExplorerItemConfigClass sets all ten and its
    // LabelFont, which makes eleven rows. A class with fewer rows keeps its base's value for the
    // rest: ConfigsListItemDefaultConfigClass has no row for TextColorDisabled, so its disabled
    // text follows the base, and a change to the base's row shows there too.
    static const SConfigsSetting kaListItem[];
    // Each of the three toggle classes sets the same five fields, so none of them shows a value
    // taken over from another. A change to the rows of ConfigsToggleConfig stays with that class
    // and with those derived from it that have no row of their own; the two item classes have to
    // be changed separately.
    static const SConfigsSetting kaToggle[];
    // Both classes set both fields, track and thumb. Removing a row from
    // ConfigsVertScrollBarConfigClass would not leave its field unset but bring back whatever its
    // base had loaded, so a missing row shows as a wrong colour and not as an error.
    static const SConfigsSetting kaVertScrollBar[];
    // The font field of this family is called Font, not LabelFont as in the button and list
    // tables. A row has to spell the field as its class declares it, since the macro forms a
    // pointer to that member; a wrong name stops the build instead of being ignored at run time.
    static const SConfigsSetting kaProgressBar[];
    // The rows name a single class, the one whose Settings() hands them out. They therefore are
    // the family's starting look, and a further table class would need rows only for the fields in
    // which it departs from it.
    static const SConfigsSetting kaTable[];
    // At the cursor the spectrum class swaps its two colours: bars are ResColorRTABars and turn to
    // 0xF4AC2FFF, dashes are 0xF4AC2FFF and turn to ResColorRTABars. A dash thus differs from its
    // bar in both cases. The four rows belong together: changing just one of them could give a
    // dash the colour of the bar it is drawn with.
    static const SConfigsSetting kaChart[];
};

// clang-format off
#define CONFIGS_SET(Cls, Field, Value) {&Cls::Class, &Set<Cls, &Cls::Field, Value>}

// Where a style writes #C7C7C7FF it names ResColorDisabledText, the same
// colour in every scheme.
const SConfigsSetting ConfigsStyleTables::kaPushButton[] = {
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, TextColorPressed, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, TextColorDefault, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, TextColorFocused, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, FaceTintPressed, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, FaceTintFocused, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, FaceTintDefault, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_ORANGE, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsButtonConfigClass_OVR, LabelFont, &ResFontT7),
    CONFIGS_SET(ConfigsButtonConfigClass_OVR, TextColorDefault, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, TextColorPressed, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, TextColorDefault, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, TextColorFocused, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, FaceTintPressed, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, FaceTintFocused, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, FaceTintDefault, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsButtonConfigClass_RED, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, FaceTintPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, FaceTintFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, FaceTintDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsButtonConfigClass_WHITE, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsCheckboxButtonClass, LabelFont, &ResFontT4),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FacePressed, &ResCheckBox36),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceDisabled, &ResCheckBox36),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceDefault, &ResCheckBox36),
    CONFIGS_SET(ConfigsCheckboxButtonClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsCheckboxButtonClass, TextColorDisabled, &ResColorItemDisabledText),
    CONFIGS_SET(ConfigsCheckboxButtonClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceTintPressed, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceTintDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceTintDefault, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceFramePressed, int32_t{1}),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceFrameDisabled, int32_t{0}),
    CONFIGS_SET(ConfigsCheckboxButtonClass, FaceFrameDefault, int32_t{0}),
    CONFIGS_SET(ConfigsCheckboxButtonOnDarkBgClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsCheckboxButtonOnDarkBgClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsCheckboxButtonOnDarkBgClass, FaceTintPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsCheckboxButtonOnDarkBgClass, FaceTintDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FacePressed, &ResRectangle),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceFocused, &ResRectangle),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, TextColorPressed, &ResColorItemSelectedText),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, TextColorDisabled, &ResColorItemDisabledText),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, TextColorFocused, &ResColorItemSelectedText),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceTintPressed, &ResColorItemPressedBg),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceTintFocused, &ResColorItemFocusedBg),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceTintDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceTintDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceFramePressed, int32_t{0}),
    CONFIGS_SET(ConfigsDropDownItemConfigClass, FaceFrameFocused, int32_t{0}),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, LabelFont, &ResFontT5),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, ScriptFont, &ResFontT9),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, TextColorDisabled, &ResColorItemDisabledText),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, FaceTintPressed, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, FaceTintFocused, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, FaceTintDisabled, &ResColorItemDisabledBg),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, FaceTintDefault, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsDropDownMenuConfigClass, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, TextColorDisabled, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, FaceTintPressed, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, FaceTintFocused, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, FaceTintDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, FaceTintDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsDropDownMenuConfigLockedClass, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, LabelFont, &ResFontT5),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, TextColorDisabled, &ResColorItemDisabledText),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, FaceTintPressed, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, FaceTintFocused, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, FaceTintDisabled, &ResColorItemDisabledBg),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, FaceTintDefault, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsEditTextButtonConfigClass, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsEntryConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsEntryConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigClassOnDarkBigClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigClassOnDarkBigClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigClassOnDarkBigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigClassOnDarkBigClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigOnDarkClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsEntryConfigOnDarkClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigOnDarkClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigOnDarkClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigOnDarkClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigSmallClass, LabelFont, &ResFontT8),
    CONFIGS_SET(ConfigsEntryConfigSmallClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigSmallClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigSmallClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigSmallClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigSmallOnDarkClass, LabelFont, &ResFontT8),
    CONFIGS_SET(ConfigsEntryConfigSmallOnDarkClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigSmallOnDarkClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigSmallOnDarkClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigSmallOnDarkClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldOnDarkClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldOnDarkClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldOnDarkClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigTitleBoldOnDarkClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigTitleClass, LabelFont, &ResFontH1),
    CONFIGS_SET(ConfigsEntryConfigTitleClass, ScriptFont, &ResFontT2),
    CONFIGS_SET(ConfigsEntryConfigTitleClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsEntryConfigTitleClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsEntryConfigTitleClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsEntryConfigTitleClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsEnumSelectedItemConfigClass, TextColorPressed, &ResColorBtnNormalText),
    CONFIGS_SET(ConfigsEnumSelectedItemConfigClass, FaceTintPressed, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsEnumSelectedItemConfigClass, FaceTintDisabled, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsEnumSelectedItemConfigClass, FaceFramePressed, int32_t{1}),
    CONFIGS_SET(ConfigsHeaderButtonConfigClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsHeaderButtonConfigClass, TextColorDisabled, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsHeaderButtonConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsHeaderButtonConfigClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsHighlightButtonConfigClass, LabelFont, &ResFontT5),
    CONFIGS_SET(ConfigsHighlightButtonConfigClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsHighlightButtonConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsHyperlinkButtonConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsListIconButtonConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsNoBackgroundB1Class, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsNoBackgroundB1Class, TextColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsNoBackgroundB1Class, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsNoBackgroundB1Class, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsNoBackgroundT3Class, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsNoBackgroundT3Class, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsNoBackgroundT3Class, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsNoBackgroundT3Class, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsNoBackgroundT3Class, TextColorFocused, &ResColorScreenText),
    // The disabled caption in its outline's grey: the disabled item text
    // stood at 1.3:1 on the blue-dark screen.
    CONFIGS_SET(ConfigsOnOffButtonOutlineClass, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsOnOffButtonOutlineClass, FaceTintDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsPanelSettingsButtonConfigClass, LabelFont, &ResFontT1),
    CONFIGS_SET(ConfigsPanelSettingsButtonConfigClass, ScriptFont, &ResFontT3),
    CONFIGS_SET(ConfigsPanelSettingsButtonConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsPanelSettingsButtonConfigClass, TextColorDisabled, &ResColorScreenText),
    CONFIGS_SET(ConfigsPanelSettingsButtonConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsPauseButtonConfigClass, TextColorPressed, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsPauseButtonConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsPauseButtonConfigClass, FaceTintPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsPauseButtonConfigClass, FaceTintFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsPauseButtonConfigClass, FaceTintDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsPopupButtonWarningConfigClass, TextColorPressed, &ResColorBtnNormalText),
    CONFIGS_SET(ConfigsPopupButtonWarningConfigClass, TextColorDefault, &ResColorWarningText),
    CONFIGS_SET(ConfigsPopupButtonWarningConfigClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, TextColorDisabled, &ResColorScreenText),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, FaceTintPressed, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, FaceTintFocused, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, FaceTintDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, FaceTintDefault, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsProjectEditTextConfigClass, ShowRoundedRect, true),
    CONFIGS_SET(ConfigsPushButtonConfigClass, LabelFont, &ResFontH4),
    CONFIGS_SET(ConfigsPushButtonConfigClass, ScriptFont, &ResFontT6),
    CONFIGS_SET(ConfigsPushButtonConfigClass, TextColorPressed, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, TextColorDisabled, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, TextColorDefault, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, TextColorFocused, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceTintPressed, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceTintFocused, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceTintDisabled, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceTintDefault, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceFramePressed, int32_t{-1}),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceFrameFocused, int32_t{-1}),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceFrameDisabled, int32_t{-1}),
    CONFIGS_SET(ConfigsPushButtonConfigClass, FaceFrameDefault, int32_t{-1}),
    CONFIGS_SET(ConfigsPushButtonConfigClass, ShowRoundedRect, false),
    CONFIGS_SET(ConfigsPushButtonConfigClass, MinPressedDuration, int32_t{50}),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FacePressed, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceFocused, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceDisabled, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceDefault, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, TextColorPressed, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, TextColorDisabled, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, TextColorDefault, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, TextColorFocused, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceTintPressed, &ResColorBtnPressedBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceTintFocused, &ResColorBtnFocusedBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceTintDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceTintDefault, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceFramePressed, int32_t{0}),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceFrameFocused, int32_t{0}),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceFrameDisabled, int32_t{0}),
    CONFIGS_SET(ConfigsPushButtonConfigOutline, FaceFrameDefault, int32_t{0}),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FacePressed, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceFocused, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceDisabled, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceDefault, &ResButton),
    CONFIGS_SET(ConfigsPushButtonConfigStd, TextColorPressed, &ResColorBtnPressedText),
    CONFIGS_SET(ConfigsPushButtonConfigStd, TextColorDisabled, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsPushButtonConfigStd, TextColorDefault, &ResColorBtnNormalText),
    CONFIGS_SET(ConfigsPushButtonConfigStd, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceTintPressed, &ResColorBtnPressedBg),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceTintFocused, &ResColorBtnFocusedBg),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceTintDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceTintDefault, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceFramePressed, int32_t{1}),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceFrameFocused, int32_t{1}),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceFrameDisabled, int32_t{1}),
    CONFIGS_SET(ConfigsPushButtonConfigStd, FaceFrameDefault, int32_t{1}),
    CONFIGS_SET(ConfigsPushButtonConfigStd, ShowRoundedRect, false),
    CONFIGS_SET(ConfigsPushButtonConfigText, TextColorPressed, &ResColorBtnPressedBg),
    CONFIGS_SET(ConfigsPushButtonConfigText, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsPushButtonConfigText, TextColorDefault, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsPushButtonConfigText, TextColorFocused, &ResColorBtnFocusedBg),
    CONFIGS_SET(ConfigsPushButtonConfigText, ShowRoundedRect, false),
    CONFIGS_SET(ConfigsPushButtonMainConfigClass, TextColorPressed, &ResColorBtnPressedBg),
    CONFIGS_SET(ConfigsPushButtonMainConfigClass, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsPushButtonMainConfigClass, TextColorFocused, &ResColorBtnFocusedBg),
    CONFIGS_SET(ConfigsQuickMenuButtonConfigClass, LabelFont, &ResFontT6),
    CONFIGS_SET(ConfigsQuickMenuButtonConfigClass, FaceTintFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsQuickMenuButtonConfigClass, FaceTintDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsRTAOVLButtonConfigClass, LabelFont, &ResQOR_Sonderzeichen_Z5),
    CONFIGS_SET(ConfigsRTAOVLButtonConfigClass, FaceDefault, &ResFrame_BG_Button),
    // The overload mark stands on a face in the screen's text colour: in the
    // screen's background colour it shows in every scheme (black, as first
    // written, vanished on the light scheme's black face).
    CONFIGS_SET(ConfigsRTAOVLButtonConfigClass, TextColorDefault, &ResColorScreenBg),
    CONFIGS_SET(ConfigsRTAOVLButtonConfigClass, FaceTintDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsRTASettingsConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsRTASettingsConfigClass, TextColorPressed, &ResColorScreenBg),
    CONFIGS_SET(ConfigsRTASettingsConfigClass, TextColorDisabled, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsRTASettingsConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsRTASettingsConfigClass, TextColorFocused, &ResColorScreenBg),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, LabelFont, &ResFontT4),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FacePressed, &ResRadioButton),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FaceFocused, &ResRadioButton),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FaceDisabled, &ResRadioButton),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FaceDefault, &ResRadioButton),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FaceTintDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FaceTintDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsRadioButtonConfigClass, FaceFramePressed, int32_t{1}),
    CONFIGS_SET(ConfigsSetMarkerButtonConfigClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsSetMarkerButtonConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsSetMarkerButtonConfigClass, FaceTintPressed, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsSetMarkerButtonConfigClass, FaceTintFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsSetMarkerButtonConfigClass, FaceTintDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsSoundInsulationMenuButtonClass, TextColorPressed, &ResColorBtnPressedTextLight),
    // White stood at under 3:1 on the light blue pill of every scheme.
    CONFIGS_SET(ConfigsSoundInsulationMenuButtonClass, TextColorDefault, UtilsRgba(0x000000FF)),
    CONFIGS_SET(ConfigsSoundInsulationMenuButtonClass, FaceTintPressed, &ResColorBtnPressedBgLight),
    CONFIGS_SET(ConfigsSoundInsulationMenuButtonClass, FaceTintDefault, &ResColorBtnFocusedBg),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, LabelFont, &ResFontT5),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, TextColorDisabled, &ResColorScreenText),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, FaceTintPressed, &ResColorSpaceMenuBtnBg),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, FaceTintFocused, &ResColorSpaceMenuBtnBg),
    CONFIGS_SET(ConfigsSpaceMenuEditButtonConfigClass, FaceTintDefault, &ResColorSpaceMenuBtnBg),
    CONFIGS_SET(ConfigsStartActionButtonInHeaderConfigClass, TextColorPressed, &ResColorBtnPressedTextLight),
    CONFIGS_SET(ConfigsStartActionButtonInHeaderConfigClass, TextColorDefault, &ResColorBtnNormalTextLight),
    CONFIGS_SET(ConfigsStartActionButtonInHeaderConfigClass, FaceTintPressed, &ResColorBtnPressedBgLight),
    CONFIGS_SET(ConfigsStartActionButtonInHeaderConfigClass, FaceTintDefault, &ResColorBtnNormalBgLight),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, LabelFont, &ResFontT5),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, TextColorPressed, &ResColorScreenBg),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, TextColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, TextColorDefault, &ResColorScreenBg),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, TextColorFocused, &ResColorScreenBg),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, FaceTintPressed, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, FaceTintFocused, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, FaceTintDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsTagEnumViewerConfigClass, FaceTintDefault, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsTimerConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsTimerConfigClass, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsTimerConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsTimerConfigClass, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsValueViewerOnDarkConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsValueViewerOnDarkConfigClass, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, TextColorPressed, &ResColorScreenBg),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, TextColorDisabled, &ResColorScreenBg),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, TextColorDefault, &ResColorScreenBg),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, TextColorFocused, &ResColorScreenBg),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, FaceTintPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, FaceTintFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, FaceTintDisabled, &ResColorScreenText),
    CONFIGS_SET(ConfigsZoomValueViewerConfigClass, FaceTintDefault, &ResColorScreenText),
};

// A background of 0x00000000 lets what lies behind the item show through.
// ConfigsListItemSelectableConfigClass paints a background only when pressed or selected;
// ConfigsListItemDefaultConfigClass paints one only when selected, so a press changes neither its
// background nor its text. ConfigsListItemConfig sets all ten colours to opaque white, which
// leaves text and background alike until a derived class gives at least one of them another
// colour. ConfigsPopupTabList makes its five backgrounds transparent and names just the disabled
// text, so its other text colours come from its base.
const SConfigsSetting ConfigsStyleTables::kaListItem[] = {
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, BackgroundColorPressed, &ResColorItemPressedBg),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, BackgroundColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, BackgroundColorDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, BackgroundColorSelected, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, TextColorDisabled, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, TextColorSelected, &ResColorScreenText),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, BackgroundColorFocused, &ResColorItemPressedBg),
    CONFIGS_SET(ConfigsFileExplorerItemConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemConfig, LabelFont, &ResFontH2),
    CONFIGS_SET(ConfigsListItemConfig, DescrFont, &ResFontT4),
    CONFIGS_SET(ConfigsListItemConfig, BackgroundColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, BackgroundColorDisabled, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, BackgroundColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, BackgroundColorSelected, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, TextColorPressed, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, TextColorDisabled, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, TextColorDefault, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, TextColorSelected, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, BackgroundColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, TextColorFocused, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsListItemConfig, KeyCode, int32_t{149}),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, LabelFont, &ResFontT4),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, BackgroundColorPressed, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, BackgroundColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, BackgroundColorDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, BackgroundColorSelected, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, TextColorSelected, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, BackgroundColorFocused, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemDefaultConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, BackgroundColorPressed, &ResColorItemPressedBg),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, BackgroundColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, BackgroundColorDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, BackgroundColorSelected, &ResColorItemSelectedBg),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, TextColorPressed, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, TextColorDisabled, &ResColorSubText),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, TextColorDefault, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, TextColorSelected, &ResColorScreenText),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, BackgroundColorFocused, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsListItemSelectableConfigClass, TextColorFocused, &ResColorScreenText),
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, LabelFont, &ResFontT3),
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, BackgroundColorPressed, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, BackgroundColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, BackgroundColorDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, BackgroundColorSelected, UtilsRgba(0x00000000)),
    // The subtitles of the settings menus are drawn in it: the dimmed text
    // colour that still reads on the screen background.
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, TextColorDisabled, &ResColorSubText),
    CONFIGS_SET(ConfigsMainMenuSettingsConfigClass, BackgroundColorFocused, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsPopupTabList, LabelFont, &ResFontH3),
    CONFIGS_SET(ConfigsPopupTabList, DescrFont, &ResFontT6),
    CONFIGS_SET(ConfigsPopupTabList, BackgroundColorPressed, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsPopupTabList, BackgroundColorDisabled, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsPopupTabList, BackgroundColorDefault, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsPopupTabList, BackgroundColorSelected, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsPopupTabList, TextColorDisabled, &ResColorDisabledText),
    CONFIGS_SET(ConfigsPopupTabList, BackgroundColorFocused, UtilsRgba(0x00000000)),
};

// The two item classes dim a disabled toggle to an alpha of 77 out of 255, about 30 percent, where
// ConfigsToggleConfig keeps the full 255. Names like ResToggleBckgdOff don't say what kind of
// resource they are, but they are colours: the first rows give the same fields UtilsRgba() values,
// and those compile only for a colour field. The item classes share their colours for off; on a
// dark background only the switch and knob colours for on are different, taken from the start
// button's colours.
const SConfigsSetting ConfigsStyleTables::kaToggle[] = {
    CONFIGS_SET(ConfigsToggleConfig, SwitchColorOff, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsToggleConfig, SwitchColorOn, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsToggleConfig, KnobColorOn, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsToggleConfig, KnobColorOff, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsToggleConfig, DisabledAlpha, uint8_t{255}),
    CONFIGS_SET(ConfigsToggleItemDefaultConfigClass, SwitchColorOff, &ResToggleBckgdOff),
    CONFIGS_SET(ConfigsToggleItemDefaultConfigClass, SwitchColorOn, &ResToggleBckgdOn),
    CONFIGS_SET(ConfigsToggleItemDefaultConfigClass, KnobColorOn, &ResToggleThumbOn),
    CONFIGS_SET(ConfigsToggleItemDefaultConfigClass, KnobColorOff, &ResToggleThumbOff),
    CONFIGS_SET(ConfigsToggleItemDefaultConfigClass, DisabledAlpha, uint8_t{77}),
    CONFIGS_SET(ConfigsToggleItemOnDarkBgClass, SwitchColorOff, &ResToggleBckgdOff),
    CONFIGS_SET(ConfigsToggleItemOnDarkBgClass, SwitchColorOn, &ResColorStartBtnPressedBg),
    CONFIGS_SET(ConfigsToggleItemOnDarkBgClass, KnobColorOn, &ResColorStartBtnNormalBg),
    CONFIGS_SET(ConfigsToggleItemOnDarkBgClass, KnobColorOff, &ResToggleThumbOff),
    CONFIGS_SET(ConfigsToggleItemOnDarkBgClass, DisabledAlpha, uint8_t{77}),
};

// ConfigsVertScrollBarConfig has fixed colours: the track has alpha 0, so only the white thumb is
// seen, whatever the scheme. ConfigsVertScrollBarConfigClass names a colour resource for each of
// the two, so its bar follows the scheme. A bar that has to stay readable on a light background
// needs the second kind, as a white thumb would not stand out there.
const SConfigsSetting ConfigsStyleTables::kaVertScrollBar[] = {
    CONFIGS_SET(ConfigsVertScrollBarConfig, TrackColor, UtilsRgba(0xFFFFFF00)),
    CONFIGS_SET(ConfigsVertScrollBarConfig, ThumbColor, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsVertScrollBarConfigClass, TrackColor, &ResColorScrollBar),
    CONFIGS_SET(ConfigsVertScrollBarConfigClass, ThumbColor, &ResColorScrollBarThumb),
};

// Both classes name ResColorBtnNormalBg for BarColor, each in a row of its own, so a new bar
// colour for the whole family means changing two rows. They differ around the bar: the first has a
// transparent background and takes its second bar from ResColorBtnPressedBg, the other fills the
// background with ResColorBtnDisabledBg and uses ResColorHeader for the second bar. The
// transparent background is the family's one fixed colour; the others follow the scheme.
const SConfigsSetting ConfigsStyleTables::kaProgressBar[] = {
    CONFIGS_SET(ConfigsProgressBarConfig, Font, &ResFontT8),
    CONFIGS_SET(ConfigsProgressBarConfig, BackgroundColor, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsProgressBarConfig, BarColor, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsProgressBarConfig, SecondBarColor, &ResColorBtnPressedBg),
    CONFIGS_SET(ConfigsProgressBarDefaultConfigClass, Font, &ResFontT9),
    CONFIGS_SET(ConfigsProgressBarDefaultConfigClass, BackgroundColor, &ResColorBtnDisabledBg),
    CONFIGS_SET(ConfigsProgressBarDefaultConfigClass, BarColor, &ResColorBtnNormalBg),
    CONFIGS_SET(ConfigsProgressBarDefaultConfigClass, SecondBarColor, &ResColorHeader),
};

// HeaderColor and BorderColor name the same resource, so the borders match the header; to keep
// that, change both rows together. HeaderTextColor is white in every scheme and so relies on
// ResColorMenuTopBar being dark enough in each of them. HighlightedTextColor is the screen's
// background colour, the reverse of CellTextColor, and reads only on a highlight that contrasts
// with that background. The highlight's own fill is not set by these rows.
const SConfigsSetting ConfigsStyleTables::kaTable[] = {
    CONFIGS_SET(ConfigsTableStandardConfigClass, HeaderColor, &ResColorMenuTopBar),
    CONFIGS_SET(ConfigsTableStandardConfigClass, EvenRowColor, &ResColorRowEven),
    CONFIGS_SET(ConfigsTableStandardConfigClass, OddRowColor, &ResColorRowOdd),
    CONFIGS_SET(ConfigsTableStandardConfigClass, BorderColor, &ResColorMenuTopBar),
    CONFIGS_SET(ConfigsTableStandardConfigClass, HeaderTextColor, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsTableStandardConfigClass, CellTextColor, &ResColorScreenText),
    CONFIGS_SET(ConfigsTableStandardConfigClass, HighlightedTextColor, &ResColorScreenBg),
};

// The chart base and its default class keep no padding.
const SConfigsSetting ConfigsStyleTables::kaChart[] = {
    CONFIGS_SET(ConfigsBarChartConfig, BarColor, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsBarChartConfig, BarBackgroundColor, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsBarChartConfig, BarCursorColor, UtilsRgba(0xF74242FF)),
    CONFIGS_SET(ConfigsBarDashChartConfig, DashHeight, int32_t{1}),
    CONFIGS_SET(ConfigsBarDashChartConfig, DashColor, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsBarDashChartConfig, DashCursorColor, UtilsRgba(0xFFFFFFFF)),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, PaddingX, int32_t{5}),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, PaddingY, int32_t{0}),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, BarColor, &ResColorRTABars),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, BarBackgroundColor, UtilsRgba(0x00000000)),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, BarSpacing, int32_t{2}),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, CursorWidth, int32_t{2}),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, BarCursorColor, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, DashHeight, int32_t{3}),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, DashColor, UtilsRgba(0xF4AC2FFF)),
    CONFIGS_SET(ConfigsBarDashChartSpectrumConfigClass, DashCursorColor, &ResColorRTABars),
};
// clang-format on

#undef CONFIGS_SET

// Gives the rows of the whole button family, not only those of this class. The classes stand in
// order of name, not of inheritance: ConfigsButtonConfigClass_ORANGE comes first,
// ConfigsPushButtonConfigClass far below it. A reader has to pick rows by their class and run the
// base's first. The text and face colours of ConfigsPushButtonConfigClass all have alpha 0, so
// running its rows last would blank the colours that a class built on it had just set.
std::span<const SConfigsSetting> ConfigsPushButtonConfigClass::Settings()
{
    // The span points at the static array: nothing is copied, and it stays valid after the return
    // for as long as the program runs. Its length comes from the array, so a row added to the
    // table is included with no change here. Each row writes a single field, so the button states
    // don't follow one another: a new TextColorDefault leaves TextColorPressed, TextColorFocused
    // and TextColorDisabled as they were, and a colour meant for all states takes four rows.
    return ConfigsStyleTables::kaPushButton;
}
// KeyCode has a single row, in ConfigsListItemConfig, so classes derived from it share its 149
// unless they get a row of their own. DescrFont has two, ResFontT4 in ConfigsListItemConfig and
// ResFontT6 in ConfigsPopupTabList; the other list classes here take theirs from their base.
std::span<const SConfigsSetting> ConfigsListItemConfig::Settings()
{
    // These rows must not be run from top to bottom on one object. Five of them set LabelFont, and
    // the last one, in ConfigsPopupTabList, would win and leave ResFontH3 on every item. The
    // setters would also cast the object to classes it doesn't belong to, which is undefined
    // behaviour. Only the rows of the object's own class and of its bases apply.
    return ConfigsStyleTables::kaListItem;
}
// A field may be written more than once while a style loads, and the most derived class has the
// last word. For ConfigsToggleItemOnDarkBgClass built on ConfigsToggleConfig, DisabledAlpha is
// first 255 from the base's row and then 77 from its own. In the opposite order it would end at
// 255, and a disabled toggle would look like an enabled one.
std::span<const SConfigsSetting> ConfigsToggleConfig::Settings()
{
    return ConfigsStyleTables::kaToggle;
}
// For a ConfigsVertScrollBarConfigClass built on ConfigsVertScrollBarConfig, TrackColor is first
// 0xFFFFFF00, which is transparent, and then the scheme's ResColorScrollBar. The result depends on
// the scheme active during the load, so these rows have to run again after a change of scheme,
// while those of ConfigsVertScrollBarConfig give the same two colours each time.
std::span<const SConfigsSetting> ConfigsVertScrollBarConfig::Settings()
{
    return ConfigsStyleTables::kaVertScrollBar;
}
// When ConfigsProgressBarDefaultConfigClass loads on top of ConfigsProgressBarConfig,
// KitLoadFont() is called twice: for ResFontT8 by the base's row, then for ResFontT9 by its own,
// which replaces the first in the field. An overridden resource is thus still loaded on the way,
// so it has to exist even if no style ends up showing it.
std::span<const SConfigsSetting> ConfigsProgressBarConfig::Settings()
{
    return ConfigsStyleTables::kaProgressBar;
}
// All seven fields are colours and six of them come from resources, so a change of scheme alters
// nearly the whole table once the rows have run again. HeaderTextColor is the exception and keeps
// its white.
std::span<const SConfigsSetting> ConfigsTableStandardConfigClass::Settings()
{
    return ConfigsStyleTables::kaTable;
}
// ConfigsChartConfig hands out the rows but has none itself: the first ones belong to
// ConfigsBarChartConfig. A search by class that finds nothing for it is therefore normal and
// leaves its fields as they were built. Values build up along the family: DashHeight is 1 from the
// row of ConfigsBarDashChartConfig and becomes 3 through that of
// ConfigsBarDashChartSpectrumConfigClass.
std::span<const SConfigsSetting> ConfigsChartConfig::Settings()
{
    // Of the classes in this table, only the spectrum class has rows for PaddingX, PaddingY,
    // BarSpacing and CursorWidth. The others take these four from their base or from their own
    // construction, so a change to the spectrum's spacing doesn't move any other chart's bars.
    return ConfigsStyleTables::kaChart;
}
