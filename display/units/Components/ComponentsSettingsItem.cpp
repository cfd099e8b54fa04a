/*
 * Fills, places and colours list rows in three separate steps. UpdateData or UpdateParameterData
 * copies texts, icon frame and parameters into the child views and then invalidates the view
 * state; UpdateLayout derives the positions from the row's size; UpdateViewState picks colours
 * from the Appearance and, in the settings rows, sets where the title ends. The derived rows call
 * the base step first and then override parts of its result, so that order matters. RightMargin is
 * the value they share: a derived row sets it, and the base uses it for the right end of the
 * texts.
 */
#include "Components/ComponentsSettingsItem.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

namespace
{
// Callers test the result for null and then leave the colours as they are.
ConfigsListItemConfig* listItemStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsListItemConfig>(pStyle);
}

constexpr uint32_t kFollowAll = KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop |
                                KitLayoutAlignToBottom | KitLayoutResizeHorz | KitLayoutResizeVert;

void setRight(CoreRectView* pView, int32_t iRight)
{
    const KitRect b = pView->Bounds;
    pView->OnSetBounds(KitRect{b.Point1, {iRight, b.Point2.Y}});
}

// Stands in for an empty subtitle, so that the second line of a settings row is not blank.
const KitString& noSubTitle()
{
    static const KitString text(u"---");
    return text;
}
}  // namespace

// ComponentsSettingsItem

ComponentsSettingsItem::ComponentsSettingsItem()
{
    Icon.OnSetBounds(EwNewRect(0, 0, 70, 80));
    OnSetIconBitmap(KitLoadBitmap(ResSettingsListUpper));
    Add(&Icon, 0);

    Separator.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&Separator, 0);

    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    ReasonBadge.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorTopBar,
                                                &UtilsColorsHelperClass::OnSetColorTopBar));
    // Pill and reason text start hidden; UpdateViewState shows and hides the two together.
    ReasonBadge.OnSetVisible(false);
    Add(&ReasonBadge, 0);

    ReasonText.OnSetEllipsis(true);
    ReasonText.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    ReasonText.OnSetFont(KitLoadFont(ResFontT5));
    ComponentsShowView(ReasonText, false);
    Add(&ReasonText, 0);

    SubTitle.OnSetBounds(EwNewRect(20, 0, 480, 80));
    SubTitle.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    SubTitle.OnSetFormatString(KitString(u"Text g"));
    SubTitle.OnSetScrolling(true);
    SubTitle.OnSetFont(KitLoadFont(ResFontT4));
    Add(&SubTitle, 0);

    Caption.OnSetFormatString(KitString(u"Text g"));
    OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
}

void ComponentsSettingsItem::OnSetIconBitmap(ResourcesBitmap* pBitmap)
{
    IconBitmap = pBitmap;
    Icon.OnSetBitmap(pBitmap);
}

void ComponentsSettingsItem::UpdateData(int32_t iIndex)
{
    ComponentsListItem::UpdateData(iIndex);
    // Everything below is read from the provider, so without one the row keeps the texts it has.
    if (!MenuProvider)
        return;
    Caption.OnSetFormatString(MenuProvider->OnGetText());
    const KitString subTitle = MenuProvider->OnGetSubTitleText();
    SubTitle.OnSetFormatString(subTitle.IsEmpty() ? noSubTitle() : subTitle);
    const KitString reason = MenuProvider->OnGetDisabledText();
    if (!reason.IsEmpty())
        ReasonText.OnSetFormatString(reason);
    Screen = MenuProvider->OnGetScreen();
    // The entry's ID doubles as the frame number, so the frames of the icon bitmap must be in the
    // order of the entries.
    Icon.OnSetFrameNumber(MenuProvider->ID);
    OnSetParameter(MenuProvider->OnGetMenuParameter());
    OnSetParameter1(MenuProvider->OnGetMenuParameter1());
    // The reason read above decides whether the pill shows and where the title ends, and both are
    // set in UpdateViewState.
    InvalidateViewState();
}

// Stacks title and subtitle to the right of the icon. In a row 480 by 80 with an icon bitmap and a
// RightMargin of 10, both texts run from x 76 to 470, the title from y 10 to 45 and the subtitle
// from 48 to 76, with the separator at y 79.
void ComponentsSettingsItem::UpdateLayout(KitPoint size)
{
    ComponentsListItem::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitPoint at = Icon.Bounds.Point1;
    // With a bitmap the icon fills the row's height from the top left corner; without one it keeps
    // its place and height and only gets the fixed width, so the texts still line up.
    if (IconBitmap)
        Icon.OnSetBounds(EwNewRect(0, 0, ICON_WIDTH, h));
    else
        Icon.OnSetBounds(KitRect{at, {at.X + ICON_WIDTH, Icon.Bounds.Point2.Y}});
    const int32_t x = Icon.Bounds.Point2.X;
    const int32_t iTextWidth = w - ICON_WIDTH - RightMargin;
    Caption.OnSetBounds(EwNewRect(x, 10, x + iTextWidth, 10 + 35));
    const int32_t y = Caption.Bounds.Point2.Y + 3;
    SubTitle.OnSetBounds(EwNewRect(x, y, x + iTextWidth, y + 28));
    Separator.OnSetPoint1(KitPoint{x, h - 1});
    Separator.OnSetPoint2(KitPoint{w, h - 1});
    // Centres the pill in the space above the subtitle: with y at 48 it spans 10 to 38. Half that
    // height as the radius, 14, makes its ends round.
    const int32_t iTop = (y - BADGE_HEIGHT) / 2;
    const int32_t iBottom = (y + BADGE_HEIGHT) / 2;
    ReasonBadge.OnSetBounds(EwNewRect(w - BADGE_MARGIN - BADGE_WIDTH, iTop, w - BADGE_MARGIN, iBottom));
    ReasonBadge.OnSetEdgeRadius((iBottom - iTop) / 2);
    ReasonText.OnSetBounds(ReasonBadge.Bounds);
}

void ComponentsSettingsItem::endTitleAt(int32_t iRight)
{
    setRight(&Caption, iRight);
}

// Runs after the base, so the colours set here win. The title's right end is set in both branches,
// because a row that is enabled again must get back the width the pill took.
void ComponentsSettingsItem::UpdateViewState(uint32_t u32State)
{
    ComponentsListItem::UpdateViewState(u32State);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle)
        return;
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    // A finger that has slid off the row no longer counts as a press, while a running FlashTimer
    // does, even with no finger down.
    const bool bPressed = (TouchHandler.Down && TouchHandler.Inside) || FlashTimer.Enabled;
    if (u32State & KitViewStateEnabled)
    {
        ComponentsShowView(ReasonText, false);
        ReasonBadge.OnSetVisible(false);
        endTitleAt(w - RightMargin);
        // The first match wins: pressed before selected, selected before focused.
        KitColor icon = pStyle->TextColorDefault;
        if (bPressed)
            icon = pStyle->TextColorPressed;
        else if (Selected)
            icon = pStyle->TextColorSelected;
        else if (u32State & KitViewStateFocused)
            icon = pStyle->TextColorFocused;
        Icon.OnSetColor(icon);
    }
    else
    {
        Background.OnSetColor(KitPropRef<KitColor>(pStyle, &ConfigsListItemConfig::OnGetBackgroundColorDisabled));
        Caption.OnSetColor(pStyle->TextColorDisabled);
        Icon.OnSetColor(pStyle->TextColorDisabled);
        const bool bReason = !ReasonText.FormatString.IsEmpty();
        ComponentsShowView(ReasonText, bReason);
        ReasonBadge.OnSetVisible(bReason);
        // In a row 480 wide the pill starts at 340, so the title ends at 330; without a reason it
        // ends at 470 for a RightMargin of 10.
        endTitleAt(bReason ? ReasonBadge.Bounds.Point1.X - BADGE_GAP : w - RightMargin);
    }
    // The subtitle is dim in both states, to stand back behind the title.
    SubTitle.OnSetColor(pStyle->TextColorDisabled);
    Separator.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

// ComponentsSettingsItemOnOff

ComponentsSettingsItemOnOff::ComponentsSettingsItemOnOff()
{
    Caption.OnSetBounds(EwNewRect(76, 10, 333, 45));
    // The switch's 80 plus a gap of 10. The base uses it in its layout and for the title's end, so
    // the texts stop short of the switch.
    RightMargin = 90;

    Toggle.OnSetBounds(EwNewRect(420, 0, 480, 80));
    Toggle.OnSetAppearance(EwGetAutoObject(ConfigsToggleItemDefaultConfig));
    Add(&Toggle, 0);

    // In front of the switch, so that the whole quarter flips it and the
    // switch's own handler sees no touch.
    ToggleTouch.OnSetLayout(kFollowAll);
    ToggleTouch.LimitToFinger = 0;
    ToggleTouch.MaxStrikeCount = 100;
    // A wipe that begins on the switch can go on to a list around the row, in all four directions;
    // onActivateToggle ignores the release after such a hand-over.
    ToggleTouch.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;
    ToggleTouch.OnRelease = KitSlot(this, &ComponentsSettingsItemOnOff::onActivateToggle);
    Add(&ToggleTouch, 0);
}

void ComponentsSettingsItemOnOff::OnSetParameter(ParameterParameter* pParameter)
{
    ComponentsSettingsItem::OnSetParameter(pParameter);
    Toggle.OnSetParameter(pParameter);
}

// The second parameter's text replaces the subtitle from the provider. UpdateData sets the
// provider's text before it binds this parameter, so a value that arrives afterwards stays
// visible.
void ComponentsSettingsItemOnOff::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    if (!Parameter1)
        return;
    // A string record's GetValueAsString is its text.
    SubTitle.OnSetFormatString(Parameter1->GetValueAsString());
    InvalidateViewState();
    InvalidateArea(KitRect{{0, 0}, KitRectSize(Bounds)});
}

void ComponentsSettingsItemOnOff::UpdateLayout(KitPoint size)
{
    ComponentsSettingsItem::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    Toggle.OnSetBounds(EwNewRect(w - SWITCH_WIDTH, 0, w, h));
    setRight(&Caption, w - RightMargin);
    setRight(&SubTitle, w - RightMargin);
    // Both areas use the same expression for their common edge, so they meet without gap or
    // overlap at any width. At 480 the row takes 0 to 360 and the switch 360 to 480, more than the
    // 80 the switch is drawn in.
    TouchHandler.SetArea(EwNewRect(0, 0, 3 * w / 4, h));
    ToggleTouch.SetArea(EwNewRect(3 * w / 4, 0, w, h));
}

// Shows nothing when there is no reason to give.
void ComponentsSettingsItemOnOff::showReasonAt(KitPoint position)
{
    const KitString reason = getDisabledReason();
    if (!reason.IsEmpty())
        EwGetAutoObject(DeviceDevice)->EventuallyShowTooltip(reason, position.X, position.Y);
}

void ComponentsSettingsItemOnOff::onActivateToggle(KitObject* /*pSender*/)
{
    // A release counts only if the finger is still on the area and the touch was not passed on as
    // a wipe.
    if (!ToggleTouch.Inside || ToggleTouch.AutoDeflected)
        return;
    // The enabled state is checked here because the touch area also reports releases on a disabled
    // row, which then explains itself instead of flipping.
    if (HasState(KitViewStateEnabled))
        Toggle.Toggle();
    else
        showReasonAt(DisabledTouchPosition);
}

void ComponentsSettingsItemOnOff::onActivate(KitObject* /*pSender*/)
{
    // Only a disabled row without a screen stops here and gives its reason; the others go on to
    // activation.
    if (!HasState(KitViewStateEnabled) && !opensScreen)
    {
        showReasonAt(DisabledTouchPosition);
        return;
    }
    onActivateFunction(this);
    if (OnActivate)
        EwPostSignal(OnActivate, this);
}

void ComponentsSettingsItemOnOff::UpdateViewState(uint32_t u32State)
{
    ComponentsSettingsItem::UpdateViewState(u32State);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    // The switch follows the row's real state even when the entry opens a screen: it can be
    // entered, but not flipped.
    Toggle.OnSetEnabled(bEnabled);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle || bEnabled || !opensScreen)
        return;
    // The entry still leads somewhere, so it does not look dead.
    Icon.OnSetColor(pStyle->TextColorDefault);
    Caption.OnSetColor(pStyle->TextColorDefault);
}

// ComponentsItemWithSecondIcon

ComponentsItemWithSecondIcon::ComponentsItemWithSecondIcon()
{
    SecondIcon.OnSetBounds(EwNewRect(405, 0, 460, 85));
    SecondIcon.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&SecondIcon, 0);
    Caption.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
}

void ComponentsItemWithSecondIcon::OnSetSecondIconBitmap(ResourcesBitmap* pBitmap)
{
    SecondIconBitmap = pBitmap;
    SecondIcon.OnSetBitmap(pBitmap);
}

void ComponentsItemWithSecondIcon::UpdateData(int32_t iIndex)
{
    ComponentsSettingsItem::UpdateData(iIndex);
    // One ID picks the frame in both bitmaps, so the two must list the entries in the same order.
    if (MenuProvider)
        SecondIcon.OnSetFrameNumber(MenuProvider->ID);
}

void ComponentsItemWithSecondIcon::UpdateLayout(KitPoint size)
{
    ComponentsSettingsItem::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    KitRect icon = SecondIcon.Bounds;
    icon.Point2 = KitPoint{w - SECOND_ICON_MARGIN, h};
    if (SecondIconBitmap)
    {
        icon.Point1.X = w - SecondIconBitmap->FrameSize.X;
        RightMargin = w - icon.Point1.X - 10;
        // The base has placed the texts with the margin of the layout before, so their right ends
        // are moved again once the new one is known.
        setRight(&Caption, w - RightMargin);
        setRight(&SubTitle, w - RightMargin);
    }
    SecondIcon.OnSetBounds(icon);
}

// ComponentsConfigFunctionItem

ComponentsConfigFunctionItem::ComponentsConfigFunctionItem()
{
    SubTitle.OnSetBounds(EwNewRect(20, 0, 480, 80));
    SubTitle.OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
    SubTitle.OnSetFormatString(KitString(u"Text"));
    SubTitle.OnSetScrolling(true);
    SubTitle.OnSetFont(KitLoadFont(ResFontT4));
    Add(&SubTitle, 0);

    Separator.OnSetWidth(2);
    Separator.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Separator, 0);

    IconImage.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    IconImage.OnSetBitmap(KitLoadBitmap(ResMeasFunctions));
    IconImage.OnSetFrameNumber(MeasFunction);
    OnSetAppearance(EwGetAutoObject(ConfigsListItemSelectableConfig));
}

void ComponentsConfigFunctionItem::OnSetMeasFunction(int32_t iFunction)
{
    // The constructor has already shown the frame of the initial value, so skipping an equal one
    // leaves no icon unset.
    if (iFunction == MeasFunction)
        return;
    MeasFunction = iFunction;
    IconImage.OnSetFrameNumber(iFunction);
}

// Splits the entry's name into title and subtitle. An entry without a function record leaves the
// row as it was; a missing name counts as empty, which gives an empty title over the function's
// name.
void ComponentsConfigFunctionItem::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pEntry = EwCastObject<StructsS_CONFIG_ENTRY>(Parameter.get());
    if (!pEntry || !pEntry->MeasFunction)
        return;
    // The record reads its text no further than its field, so a name that
    // fills it without a terminator arrives cut, never overlong.
    Name = pEntry->Name ? pEntry->Name->String : KitString();
    OnSetMeasFunction(pEntry->MeasFunction->ID);
    const KitString function = pEntry->MeasFunction->GetTextByEnum(pEntry->MeasFunction->ID);
    // The default for a plain name; the two special forms below overwrite it.
    SubTitle.OnSetFormatString(function);
    const int32_t iBrace = Name.FindChar(u'{');
    if (Name == KitString(u" "))
    {
        Caption.OnSetFormatString(function);
        SubTitle.OnSetFormatString(KitString());
    }
    else if (iBrace >= 0)
    {
        Caption.OnSetFormatString(Name.Left(iBrace));
        // Only the braces are dropped, and text behind the closing one is kept: "A{B}C" gives the
        // title "A", a rest of "B}C" and the subtitle "BC". Without a closing brace the whole rest
        // is the subtitle.
        KitString rest = Name.Mid(iBrace + 1, Name.Length() - iBrace - 1);
        const int32_t iClose = rest.FindChar(u'}');
        if (iClose >= 0)
            rest = rest.Left(iClose) + rest.Mid(iClose + 1, rest.Length() - iClose - 1);
        SubTitle.OnSetFormatString(rest);
    }
    else
        Caption.OnSetFormatString(Name);
    // UpdateViewState looks for a brace in Name to colour the subtitle, so a new name needs a new
    // pass.
    InvalidateViewState();
}

void ComponentsConfigFunctionItem::UpdateLayout(KitPoint size)
{
    ComponentsMenuItem_Screen_Popup::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitRect icon = IconImage.Bounds;
    // Only the width is set here; the icon's corner and lower edge stay as they were, and the
    // texts start at its right edge.
    IconImage.OnSetBounds(KitRect{icon.Point1, {icon.Point1.X + ICON_WIDTH, icon.Point2.Y}});
    const int32_t x = IconImage.Bounds.Point2.X;
    Caption.OnSetBounds(EwNewRect(x, 10, x + w - ICON_WIDTH, 10 + 35));
    const int32_t y = Caption.Bounds.Point2.Y + 3;
    SubTitle.OnSetBounds(EwNewRect(x, y, x + w - ICON_WIDTH, y + 28));
    Separator.OnSetPoint1(KitPoint{x, h - 1});
    Separator.OnSetPoint2(KitPoint{w - SEPARATOR_END_INSET, h - 1});
}

void ComponentsConfigFunctionItem::UpdateViewState(uint32_t u32State)
{
    ComponentsMenuItem_Screen_Popup::UpdateViewState(u32State);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle)
        return;
    // A subtitle taken from the name gets the normal colour while the row is enabled; the
    // function's name stays dim.
    const bool bOwnSubTitle = (u32State & KitViewStateEnabled) && Name.FindChar(u'{') >= 0;
    SubTitle.OnSetColor(bOwnSubTitle ? pStyle->TextColorDefault : pStyle->TextColorDisabled);
}
