#pragma once
// The rows of the settings menus and of the measurement-function list.
//
// ComponentsSettingsItem: an icon, the entry's title and subtitle, and,
// while the entry is disabled and its provider gives a reason, the reason
// in a pill at the right; the title then ends 10 px before the pill.
// ComponentsSettingsItemOnOff adds an on/off switch: the right quarter of
// the row flips it, the rest activates the entry. ComponentsItemWithSecondIcon
// adds a second icon at the right. All three show entry UpdateData(i) of
// their MenuProvider, which must be set first.
//
// ComponentsConfigFunctionItem: one saved configuration of a parameter-fed
// list, its record (a StructsS_CONFIG_ENTRY) as Parameter. A name
// "Title{Sub}" shows "Title" over "Sub"; a single space the function's name
// alone; any other name the name over the function's name, dimmed.
//
// GUI thread only.

#include "Components/ComponentsGenericToggleButton.h"
#include "Components/ComponentsListItem.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"

class ComponentsSettingsItem : public ComponentsListItem
{
    KIT_CLASS(ComponentsSettingsItem, ComponentsListItem, "Components::SettingsItem")
public:
    static constexpr int32_t ICON_WIDTH = 76;
    // The reason pill: its width, height and distance from the right edge.
    static constexpr int32_t BADGE_WIDTH = 130;
    static constexpr int32_t BADGE_HEIGHT = 28;
    static constexpr int32_t BADGE_MARGIN = 10;
    // Between the title's end and the pill.
    static constexpr int32_t BADGE_GAP = 10;

    ComponentsSettingsItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateData(int32_t iIndex) override;

    void OnSetIconBitmap(ResourcesBitmap* pBitmap);

    ViewsImage Icon;
    ViewsLine Separator;
    ComponentsRoundedVectorRectangle ReasonBadge;
    ComponentsTextView ReasonText;
    ComponentsTextView SubTitle;

    KitRef<ResourcesBitmap> IconBitmap;
    // Kept free at the right of title and subtitle.
    int32_t RightMargin = 10;
    int32_t Screen = 0;   // EnumsE_SCREENS id of the entry, 0: none

protected:
    // The title's right end while the row is enabled.
    void endTitleAt(int32_t iRight);
};

class ComponentsSettingsItemOnOff : public ComponentsSettingsItem
{
    KIT_CLASS(ComponentsSettingsItemOnOff, ComponentsSettingsItem, "Components::SettingsItemOnOff")
public:
    static constexpr int32_t SWITCH_WIDTH = 80;

    ComponentsSettingsItemOnOff();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // The switch shows and changes the row's parameter.
    void OnSetParameter(ParameterParameter* pParameter) override;
    void UpdateParameterData1(KitObject* pSender) override;
    // A disabled row that leads to a screen still opens it.
    void onActivate(KitObject* pSender) override;

    // The release on the right quarter.
    void onActivateToggle(KitObject* pSender);

    ComponentsGenericToggleButton Toggle;
    CoreSimpleTouchHandler ToggleTouch;
    // Set by the settings menu when the entry has a screen.
    bool opensScreen = false;

private:
    void showReasonAt(KitPoint position);
};

class ComponentsItemWithSecondIcon : public ComponentsSettingsItem
{
    KIT_CLASS(ComponentsItemWithSecondIcon, ComponentsSettingsItem, "Components::ItemWithSecondIcon")
public:
    static constexpr int32_t SECOND_ICON_MARGIN = 20;

    ComponentsItemWithSecondIcon();

    void UpdateLayout(KitPoint size) override;
    void UpdateData(int32_t iIndex) override;

    void OnSetSecondIconBitmap(ResourcesBitmap* pBitmap);

    ViewsImage SecondIcon;
    KitRef<ResourcesBitmap> SecondIconBitmap;
};

class ComponentsConfigFunctionItem : public ComponentsMenuItem_Screen_Popup
{
    KIT_CLASS(ComponentsConfigFunctionItem, ComponentsMenuItem_Screen_Popup, "Components::ConfigFunctionItem")
public:
    static constexpr int32_t ICON_WIDTH = 76;
    static constexpr int32_t SEPARATOR_END_INSET = 15;

    ComponentsConfigFunctionItem();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    void OnSetMeasFunction(int32_t iFunction);

    ComponentsTextView SubTitle;
    ViewsLine Separator;

    int32_t MeasFunction = 0;   // EnumsE_MEAS_FUNCTION value, the icon's frame
    KitString Name;             // the configuration's name as received
};
