#pragma once
// The widget styles: one class per look, each with one shared instance that
// every widget of that look takes as its Appearance. A style holds fonts,
// bitmaps, colours and frame numbers for the kit's current styles; the
// colours follow the colour scheme, so a scheme change recolours every
// widget (each widget asks its style to load again when the kit's styles
// change).
//
// Loading: a class's OnStyleChanged runs its base's, then sets the fields
// its own rows of its family's table name (ConfigsStyles.cpp), so a class
// holds its base's values except where its rows say otherwise. The base of
// them all posts the invalidate that tells the widgets. The fields hold
// their values from the first load on: construction posts it, and a widget
// that takes the style runs it at once.
//
// Read-only fields (the two face tints of the push buttons, the five
// background colours of the list items) are read through OnGet…; their
// setters halt the program, as a style's values are only ever set by its
// own loading.
//
// GUI thread only.

#include "Components/ComponentsWidgetConfig.h"
#include "kit/Kit.h"

#include <cstdint>
#include <span>

// One field of one style class set to one value.
struct SConfigsSetting
{
    const KitClass* (*Class)();
    // Writes the value into an object of Class or of a class derived from it.
    void (*Apply)(ComponentsWidgetConfig* pStyle);
};

// Applies the settings of class pClass (and only those: not its bases').
void ConfigsApply(ComponentsWidgetConfig* pStyle, const KitClass* pClass, std::span<const SConfigsSetting> settings);

// The OnStyleChanged of every style class: the base's, then the class's own
// settings from its family's table (Self::Settings()).
template <class Self, class Base>
class TConfigsStyle : public Base
{
public:
    void OnStyleChanged(KitObject* pSender) override
    {
        Base::OnStyleChanged(pSender);
        ConfigsApply(this, Self::Class(), Self::Settings());
    }
};

// The style classes without fields of their own.
#define CONFIGS_STYLE(Cls, BaseCls, TypeName)                                                                          \
    class Cls : public TConfigsStyle<Cls, BaseCls>                                                                     \
    {                                                                                                                  \
        KIT_CLASS(Cls, BaseCls, TypeName)                                                                              \
    }

// The fields of one state of a push button's look.
struct SConfigsButtonLook
{
    ResourcesBitmap* pFace;
    int32_t iFrame;
    KitColor Tint;
    KitColor Text;
};

// Push buttons, menu branch displays, timer displays. A widget picks the
// fields of one state: pressed, focused, disabled or default.
class ConfigsPushButtonConfigClass : public TConfigsStyle<ConfigsPushButtonConfigClass, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsPushButtonConfigClass, ComponentsWidgetConfig, "Configs::PushButtonConfigClass")
    friend struct ConfigsStyleTables;

public:
    static std::span<const SConfigsSetting> Settings();

    KitColor OnGetFaceTintDisabled() { return FaceTintDisabled; }
    [[noreturn]] void OnSetFaceTintDisabled(KitColor value);
    KitColor OnGetFaceTintDefault() { return FaceTintDefault; }
    [[noreturn]] void OnSetFaceTintDefault(KitColor value);

    KitRef<ResourcesFont> LabelFont;
    // Null: no face bitmap in that state.
    KitRef<ResourcesBitmap> FacePressed;
    KitRef<ResourcesBitmap> FaceFocused;
    KitRef<ResourcesBitmap> FaceDisabled;
    KitRef<ResourcesBitmap> FaceDefault;
    KitRef<ResourcesFont> ScriptFont;
    KitColor TextColorPressed;
    KitColor TextColorDisabled;
    KitColor TextColorDefault;
    KitColor TextColorFocused;
    KitColor FaceTintPressed;
    KitColor FaceTintFocused;

protected:
    KitColor FaceTintDisabled;
    KitColor FaceTintDefault;

public:
    // Frames of the face bitmaps; -1 the whole bitmap.
    int32_t FaceFramePressed = 0;
    int32_t FaceFrameFocused = 0;
    int32_t FaceFrameDisabled = 0;
    int32_t FaceFrameDefault = 0;
    // An enabled button also shows its rounded rectangle.
    bool ShowRoundedRect = false;
    // Milliseconds a touch shows the pressed look at least.
    int32_t MinPressedDuration = 0;

    SConfigsButtonLook PressedLook()
    {
        return {FacePressed.get(), FaceFramePressed, FaceTintPressed, TextColorPressed};
    }
    SConfigsButtonLook FocusedLook()
    {
        return {FaceFocused.get(), FaceFrameFocused, FaceTintFocused, TextColorFocused};
    }
    SConfigsButtonLook DisabledLook()
    {
        return {FaceDisabled.get(), FaceFrameDisabled, FaceTintDisabled, TextColorDisabled};
    }
    SConfigsButtonLook DefaultLook()
    {
        return {FaceDefault.get(), FaceFrameDefault, FaceTintDefault, TextColorDefault};
    }
};

CONFIGS_STYLE(ConfigsPushButtonConfigStd, ConfigsPushButtonConfigClass, "Configs::PushButtonConfigStd");
CONFIGS_STYLE(ConfigsPushButtonConfigOutline, ConfigsPushButtonConfigClass, "Configs::PushButtonConfigOutline");
CONFIGS_STYLE(ConfigsPushButtonConfigText, ConfigsPushButtonConfigClass, "Configs::PushButtonConfigText");
CONFIGS_STYLE(ConfigsMenuExpanderConfig, ConfigsPushButtonConfigStd, "Configs::MenuExpanderConfig");
CONFIGS_STYLE(ConfigsEnumSelectedItemConfigClass, ConfigsPushButtonConfigOutline,
              "Configs::EnumSelectedItemConfigClass");
CONFIGS_STYLE(ConfigsCheckboxButtonClass, ConfigsPushButtonConfigText, "Configs::CheckboxButtonClass");
CONFIGS_STYLE(ConfigsButtonConfigClass_ORANGE, ConfigsPushButtonConfigOutline, "Configs::ButtonConfigClass_ORANGE");
CONFIGS_STYLE(ConfigsButtonConfigClass_OVR, ConfigsPushButtonConfigText, "Configs::ButtonConfigClass_OVR");
CONFIGS_STYLE(ConfigsButtonConfigClass_RED, ConfigsPushButtonConfigOutline, "Configs::ButtonConfigClass_RED");
CONFIGS_STYLE(ConfigsButtonConfigClass_WHITE, ConfigsPushButtonConfigOutline, "Configs::ButtonConfigClass_WHITE");
CONFIGS_STYLE(ConfigsCheckboxButtonOnDarkBgClass, ConfigsCheckboxButtonClass, "Configs::CheckboxButtonOnDarkBgClass");
CONFIGS_STYLE(ConfigsDropDownItemConfigClass, ConfigsPushButtonConfigText, "Configs::DropDownItemConfigClass");
CONFIGS_STYLE(ConfigsDropDownMenuConfigClass, ConfigsMenuExpanderConfig, "Configs::DropDownMenuConfigClass");
CONFIGS_STYLE(ConfigsDropDownMenuConfigLockedClass, ConfigsMenuExpanderConfig,
              "Configs::DropDownMenuConfigLockedClass");
CONFIGS_STYLE(ConfigsEditTextButtonConfigClass, ConfigsPushButtonConfigStd, "Configs::EditTextButtonConfigClass");
CONFIGS_STYLE(ConfigsEntryConfigClass, ConfigsPushButtonConfigText, "Configs::EntryConfigClass");
CONFIGS_STYLE(ConfigsEntryConfigClassOnDarkBigClass, ConfigsPushButtonConfigText,
              "Configs::EntryConfigClassOnDarkBigClass");
CONFIGS_STYLE(ConfigsEntryConfigOnDarkClass, ConfigsPushButtonConfigText, "Configs::EntryConfigOnDarkClass");
CONFIGS_STYLE(ConfigsEntryConfigSmallClass, ConfigsPushButtonConfigText, "Configs::EntryConfigSmallClass");
CONFIGS_STYLE(ConfigsEntryConfigSmallOnDarkClass, ConfigsPushButtonConfigText, "Configs::EntryConfigSmallOnDarkClass");
CONFIGS_STYLE(ConfigsEntryConfigTitleBoldClass, ConfigsPushButtonConfigText, "Configs::EntryConfigTitleBoldClass");
CONFIGS_STYLE(ConfigsEntryConfigTitleBoldOnDarkClass, ConfigsPushButtonConfigText,
              "Configs::EntryConfigTitleBoldOnDarkClass");
CONFIGS_STYLE(ConfigsEntryConfigTitleClass, ConfigsPushButtonConfigText, "Configs::EntryConfigTitleClass");
CONFIGS_STYLE(ConfigsHeaderButtonConfigClass, ConfigsPushButtonConfigText, "Configs::HeaderButtonConfigClass");
CONFIGS_STYLE(ConfigsHighlightButtonConfigClass, ConfigsPushButtonConfigText, "Configs::HighlightButtonConfigClass");
CONFIGS_STYLE(ConfigsHyperlinkButtonConfigClass, ConfigsPushButtonConfigText, "Configs::HyperlinkButtonConfigClass");
CONFIGS_STYLE(ConfigsIconButtonConfigClass, ConfigsPushButtonConfigText, "Configs::IconButtonConfigClass");
CONFIGS_STYLE(ConfigsListIconButtonConfigClass, ConfigsPushButtonConfigText, "Configs::ListIconButtonConfigClass");
CONFIGS_STYLE(ConfigsMoreButtonConfigClass, ConfigsPushButtonConfigText, "Configs::MoreButtonConfigClass");
CONFIGS_STYLE(ConfigsNoBackgroundB1Class, ConfigsPushButtonConfigText, "Configs::NoBackgroundB1Class");
CONFIGS_STYLE(ConfigsNoBackgroundT3Class, ConfigsPushButtonConfigText, "Configs::NoBackgroundT3Class");
CONFIGS_STYLE(ConfigsOnOffButtonOutlineClass, ConfigsEnumSelectedItemConfigClass, "Configs::OnOffButtonOutlineClass");
CONFIGS_STYLE(ConfigsPanelSettingsButtonConfigClass, ConfigsPushButtonConfigText,
              "Configs::PanelSettingsButtonConfigClass");
CONFIGS_STYLE(ConfigsPauseButtonConfigClass, ConfigsPushButtonConfigStd, "Configs::PauseButtonConfigClass");
CONFIGS_STYLE(ConfigsPopupButtonConfigClass, ConfigsPushButtonConfigText, "Configs::PopupButtonConfigClass");
CONFIGS_STYLE(ConfigsPopupButtonWarningConfigClass, ConfigsPushButtonConfigText,
              "Configs::PopupButtonWarningConfigClass");
CONFIGS_STYLE(ConfigsProjectEditTextConfigClass, ConfigsPushButtonConfigStd, "Configs::ProjectEditTextConfigClass");
CONFIGS_STYLE(ConfigsPushButtonMainConfigClass, ConfigsPushButtonConfigOutline, "Configs::PushButtonMainConfigClass");
CONFIGS_STYLE(ConfigsQuickMenuButtonConfigClass, ConfigsPushButtonConfigText, "Configs::QuickMenuButtonConfigClass");
CONFIGS_STYLE(ConfigsRTAOVLButtonConfigClass, ConfigsPushButtonConfigOutline, "Configs::RTAOVLButtonConfigClass");
CONFIGS_STYLE(ConfigsRTASettingsConfigClass, ConfigsPushButtonConfigText, "Configs::RTASettingsConfigClass");
CONFIGS_STYLE(ConfigsRadioButtonConfigClass, ConfigsPushButtonConfigOutline, "Configs::RadioButtonConfigClass");
CONFIGS_STYLE(ConfigsSetMarkerButtonConfigClass, ConfigsPushButtonConfigStd, "Configs::SetMarkerButtonConfigClass");
CONFIGS_STYLE(ConfigsSoundInsulationMenuButtonClass, ConfigsPushButtonConfigStd,
              "Configs::SoundInsulationMenuButtonClass");
CONFIGS_STYLE(ConfigsSpaceMenuEditButtonConfigClass, ConfigsPushButtonConfigStd,
              "Configs::SpaceMenuEditButtonConfigClass");
CONFIGS_STYLE(ConfigsStartActionButtonInHeaderConfigClass, ConfigsPushButtonConfigStd,
              "Configs::StartActionButtonInHeaderConfigClass");
CONFIGS_STYLE(ConfigsTagEnumViewerConfigClass, ConfigsPushButtonConfigStd, "Configs::TagEnumViewerConfigClass");
CONFIGS_STYLE(ConfigsTimerConfigClass, ConfigsPushButtonConfigText, "Configs::TimerConfigClass");
CONFIGS_STYLE(ConfigsValueViewerOnDarkConfigClass, ConfigsPushButtonConfigText,
              "Configs::ValueViewerOnDarkConfigClass");
CONFIGS_STYLE(ConfigsZoomValueViewerConfigClass, ConfigsPushButtonConfigStd, "Configs::ZoomValueViewerConfigClass");

// List items and settings items. The background colours have property
// accessors, so that views can be bound to them.
class ConfigsListItemConfig : public TConfigsStyle<ConfigsListItemConfig, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsListItemConfig, ComponentsWidgetConfig, "Configs::ListItemConfig")
    friend struct ConfigsStyleTables;

public:
    static std::span<const SConfigsSetting> Settings();

    KitColor OnGetBackgroundColorPressed() { return BackgroundColorPressed; }
    [[noreturn]] void OnSetBackgroundColorPressed(KitColor value);
    KitColor OnGetBackgroundColorDisabled() { return BackgroundColorDisabled; }
    [[noreturn]] void OnSetBackgroundColorDisabled(KitColor value);
    KitColor OnGetBackgroundColorDefault() { return BackgroundColorDefault; }
    [[noreturn]] void OnSetBackgroundColorDefault(KitColor value);
    KitColor OnGetBackgroundColorSelected() { return BackgroundColorSelected; }
    [[noreturn]] void OnSetBackgroundColorSelected(KitColor value);
    KitColor OnGetBackgroundColorFocused() { return BackgroundColorFocused; }
    [[noreturn]] void OnSetBackgroundColorFocused(KitColor value);

    // The item's text and its second line.
    KitRef<ResourcesFont> LabelFont;
    KitRef<ResourcesFont> DescrFont;

protected:
    KitColor BackgroundColorPressed;
    KitColor BackgroundColorDisabled;
    KitColor BackgroundColorDefault;
    KitColor BackgroundColorSelected;

public:
    KitColor TextColorPressed;
    KitColor TextColorDisabled;
    KitColor TextColorDefault;
    KitColor TextColorSelected;

protected:
    KitColor BackgroundColorFocused;

public:
    KitColor TextColorFocused;
    // The device key that activates a focused item.
    int32_t KeyCode = 0;
};

CONFIGS_STYLE(ConfigsFileExplorerItemConfigClass, ConfigsListItemConfig, "Configs::FileExplorerItemConfigClass");
CONFIGS_STYLE(ConfigsListItemDefaultConfigClass, ConfigsListItemConfig, "Configs::ListItemDefaultConfigClass");
CONFIGS_STYLE(ConfigsListItemSelectableConfigClass, ConfigsListItemConfig, "Configs::ListItemSelectableConfigClass");
CONFIGS_STYLE(ConfigsMainMenuSettingsConfigClass, ConfigsListItemConfig, "Configs::MainMenuSettingsConfigClass");
CONFIGS_STYLE(ConfigsPopupTabList, ConfigsListItemConfig, "Configs::PopupTabList");

// On/off switches.
class ConfigsToggleConfig : public TConfigsStyle<ConfigsToggleConfig, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsToggleConfig, ComponentsWidgetConfig, "Configs::ToggleConfig")
public:
    static std::span<const SConfigsSetting> Settings();

    // The track while off and on, the knob while on and off.
    KitColor SwitchColorOff;
    KitColor SwitchColorOn;
    KitColor KnobColorOn;
    KitColor KnobColorOff;
    // The opacity of the switch's images while it is disabled.
    uint8_t DisabledAlpha = 0;
};

CONFIGS_STYLE(ConfigsToggleItemDefaultConfigClass, ConfigsToggleConfig, "Configs::ToggleItemDefaultConfigClass");
CONFIGS_STYLE(ConfigsToggleItemOnDarkBgClass, ConfigsToggleConfig, "Configs::ToggleItemOnDarkBgClass");

// Vertical scroll bars.
class ConfigsVertScrollBarConfig : public TConfigsStyle<ConfigsVertScrollBarConfig, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsVertScrollBarConfig, ComponentsWidgetConfig, "Configs::VertScrollBarConfig")
public:
    static std::span<const SConfigsSetting> Settings();

    KitColor TrackColor;
    KitColor ThumbColor;
};

CONFIGS_STYLE(ConfigsVertScrollBarConfigClass, ConfigsVertScrollBarConfig, "Configs::VertScrollBarConfigClass");

// Progress bars.
class ConfigsProgressBarConfig : public TConfigsStyle<ConfigsProgressBarConfig, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsProgressBarConfig, ComponentsWidgetConfig, "Configs::ProgressBarConfig")
public:
    static std::span<const SConfigsSetting> Settings();

    KitRef<ResourcesFont> Font;
    KitColor BackgroundColor;
    KitColor BarColor;
    KitColor SecondBarColor;
};

CONFIGS_STYLE(ConfigsProgressBarDefaultConfigClass, ConfigsProgressBarConfig, "Configs::ProgressBarDefaultConfigClass");

// Result tables.
class ConfigsTableStandardConfigClass : public TConfigsStyle<ConfigsTableStandardConfigClass, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsTableStandardConfigClass, ComponentsWidgetConfig, "Configs::TableStandardConfigClass")
public:
    static std::span<const SConfigsSetting> Settings();

    KitColor HeaderColor;
    KitColor EvenRowColor;
    KitColor OddRowColor;
    // The table's border, and the legend's.
    KitColor BorderColor;
    KitColor HeaderTextColor;
    KitColor CellTextColor;
    // The text of a highlighted cell, which lies on the amber highlight.
    KitColor HighlightedTextColor;
};

// Charts: the band chart reads the padding, the wide-band chart beside a
// spectrum the bar and dash colours.
class ConfigsChartConfig : public TConfigsStyle<ConfigsChartConfig, ComponentsWidgetConfig>
{
    KIT_CLASS(ConfigsChartConfig, ComponentsWidgetConfig, "Configs::ChartConfig")
public:
    static std::span<const SConfigsSetting> Settings();

    // Pixels kept free left and right, and above and below.
    int32_t PaddingX = 0;
    int32_t PaddingY = 0;
};

CONFIGS_STYLE(ConfigsChartDefaultConfigClass, ConfigsChartConfig, "Configs::ChartDefaultConfigClass");

class ConfigsBarChartConfig : public TConfigsStyle<ConfigsBarChartConfig, ConfigsChartConfig>
{
    KIT_CLASS(ConfigsBarChartConfig, ConfigsChartConfig, "Configs::BarChartConfig")
public:
    KitColor BarColor;
    KitColor BarBackgroundColor;
    // Pixels between two bars; width of the cursor line.
    int32_t BarSpacing = 0;
    int32_t CursorWidth = 0;
    // The bar under the cursor.
    KitColor BarCursorColor;
};

class ConfigsBarDashChartConfig : public TConfigsStyle<ConfigsBarDashChartConfig, ConfigsBarChartConfig>
{
    KIT_CLASS(ConfigsBarDashChartConfig, ConfigsBarChartConfig, "Configs::BarDashChartConfig")
public:
    int32_t DashHeight = 0;
    KitColor DashColor;
    // The dash under the cursor.
    KitColor DashCursorColor;
};

CONFIGS_STYLE(ConfigsBarDashChartSpectrumConfigClass, ConfigsBarDashChartConfig,
              "Configs::BarDashChartSpectrumConfigClass");

#undef CONFIGS_STYLE

// The shared instances: class, instance; an instance is named like its
// class without the ending "Class", with a few names of their own. The
// family bases have none, nor have the standard, outline and text looks of
// the push buttons and the menu expander, whose class names have no such
// ending to drop: the widgets take the looks derived from them.
// clang-format off
#define CONFIGS_STYLE_INSTANCES(X)                                                   \
    X(ConfigsButtonConfigClass_ORANGE, ConfigsIconButtonConfigORANGE)                \
    X(ConfigsButtonConfigClass_OVR, ConfigsButtonConfig_OVR)                         \
    X(ConfigsButtonConfigClass_RED, ConfigsIconButtonConfigRED)                      \
    X(ConfigsButtonConfigClass_WHITE, ConfigsIconButtonConfigWHITE)                  \
    X(ConfigsCheckboxButtonClass, ConfigsCheckboxButton)                             \
    X(ConfigsCheckboxButtonOnDarkBgClass, ConfigsCheckboxButtonOnDarkBg)             \
    X(ConfigsDropDownItemConfigClass, ConfigsDropDownItemConfig)                     \
    X(ConfigsDropDownMenuConfigClass, ConfigsDropDownMenuConfig)                     \
    X(ConfigsDropDownMenuConfigLockedClass, ConfigsDropDownMenuConfigLocked)         \
    X(ConfigsEditTextButtonConfigClass, ConfigsEditTextButtonConfig)                 \
    X(ConfigsEntryConfigClass, ConfigsEntryConfig)                                   \
    X(ConfigsEntryConfigClassOnDarkBigClass, ConfigsEntryConfigClassOnDarkBig)       \
    X(ConfigsEntryConfigOnDarkClass, ConfigsEntryConfigOnDark)                       \
    X(ConfigsEntryConfigSmallClass, ConfigsEntryConfigSmall)                         \
    X(ConfigsEntryConfigSmallOnDarkClass, ConfigsEntryConfigSmallOnDark)             \
    X(ConfigsEntryConfigTitleBoldClass, ConfigsEntryConfigTitleBold)                 \
    X(ConfigsEntryConfigTitleBoldOnDarkClass, ConfigsEntryConfigTitleBoldOnDark)     \
    X(ConfigsEntryConfigTitleClass, ConfigsEntryConfigTitle)                         \
    X(ConfigsEnumSelectedItemConfigClass, ConfigsEnumSelectedItemConfig)             \
    X(ConfigsHeaderButtonConfigClass, ConfigsHeaderButtonConfig)                     \
    X(ConfigsHighlightButtonConfigClass, ConfigsHighlightButtonConfig)               \
    X(ConfigsHyperlinkButtonConfigClass, ConfigsHyperlinkButtonConfig)               \
    X(ConfigsIconButtonConfigClass, ConfigsIconButtonConfig)                         \
    X(ConfigsListIconButtonConfigClass, ConfigsListIconButtonConfig)                 \
    X(ConfigsMoreButtonConfigClass, ConfigsMoreButtonConfig)                         \
    X(ConfigsNoBackgroundB1Class, ConfigsNoBackgroundB1)                             \
    X(ConfigsNoBackgroundT3Class, ConfigsNoBackgroundT3)                             \
    X(ConfigsOnOffButtonOutlineClass, ConfigsOnOffButtonOutline)                     \
    X(ConfigsPanelSettingsButtonConfigClass, ConfigsPanelSettingsButtonConfig)       \
    X(ConfigsPauseButtonConfigClass, ConfigsPauseButtonConfig)                       \
    X(ConfigsPopupButtonConfigClass, ConfigsPopupButtonConfig)                       \
    X(ConfigsPopupButtonWarningConfigClass, ConfigsPopupButtonWarningConfig)         \
    X(ConfigsProjectEditTextConfigClass, ConfigsProjectEditTextConfig)               \
    X(ConfigsPushButtonMainConfigClass, ConfigsPushButtonMainConfig)                 \
    X(ConfigsQuickMenuButtonConfigClass, ConfigsQuickMenuButtonConfig)               \
    X(ConfigsRTAOVLButtonConfigClass, ConfigsRTAOVLButtonConfig)                     \
    X(ConfigsRTASettingsConfigClass, ConfigsRTASettingsConfig)                       \
    X(ConfigsRadioButtonConfigClass, ConfigsRadioButtonConfig)                       \
    X(ConfigsSetMarkerButtonConfigClass, ConfigsSetMarkerButtonConfig)               \
    X(ConfigsSoundInsulationMenuButtonClass, ConfigsSoundInsulationMenuButton)       \
    X(ConfigsSpaceMenuEditButtonConfigClass, ConfigsSpaceMenuEditButtonConfig)       \
    X(ConfigsStartActionButtonInHeaderConfigClass, ConfigsStartActionButtonInHeaderConfig) \
    X(ConfigsTagEnumViewerConfigClass, ConfigsTagEnumViewerConfig)                   \
    X(ConfigsTimerConfigClass, ConfigsTimerConfig)                                   \
    X(ConfigsValueViewerOnDarkConfigClass, ConfigsValueViewerOnDarkConfig)           \
    X(ConfigsZoomValueViewerConfigClass, ConfigsZoomValueViewerConfig)               \
    X(ConfigsFileExplorerItemConfigClass, ConfigsFileExplorerItemConfig)             \
    X(ConfigsListItemDefaultConfigClass, ConfigsListItemDefaultConfig)               \
    X(ConfigsListItemSelectableConfigClass, ConfigsListItemSelectableConfig)         \
    X(ConfigsMainMenuSettingsConfigClass, ConfigsMenuItemMainMenuSettingsConfig)     \
    X(ConfigsPopupTabList, ConfigsPopupTabListConfig)                                \
    X(ConfigsToggleItemDefaultConfigClass, ConfigsToggleItemDefaultConfig)           \
    X(ConfigsToggleItemOnDarkBgClass, ConfigsToggleItemOnDarkBg)                     \
    X(ConfigsVertScrollBarConfigClass, ConfigsVertScrollBarDefaultConfig)            \
    X(ConfigsProgressBarDefaultConfigClass, ConfigsProgressBarDefaultConfig)         \
    X(ConfigsTableStandardConfigClass, ConfigsTableStandardConfig)                   \
    X(ConfigsChartDefaultConfigClass, ConfigsChartDefaultConfig)                     \
    X(ConfigsBarDashChartSpectrumConfigClass, ConfigsBarDashChartSpectrumConfig)
// clang-format on

#define CONFIGS_DECLARE_INSTANCE(Cls, Instance) extern const KitAutoObject<Cls> Instance;
CONFIGS_STYLE_INSTANCES(CONFIGS_DECLARE_INSTANCE)
#undef CONFIGS_DECLARE_INSTANCE
