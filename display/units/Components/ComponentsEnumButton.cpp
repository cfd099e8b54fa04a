/*
 * Turns parameters into what a button shows: a caption, a subtitle or a count, an icon and badges.
 * A parameter update writes the text views and, where their places depend on the new values, lays
 * the button out again. The notification button shows a fixed enumeration value instead and uses
 * the inherited subtitle view for its count; a further class adds a second badge beside the first.
 * Layout and view-state overrides run an inherited step first and then adjust its result, so the
 * order within them matters.
 */
#include "Components/ComponentsEnumButton.h"

#include "Components/ComponentsTreeNode.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

#include <string>

namespace
{
constexpr int32_t kBadgeSize = 26;

void setShown(CoreView& view, bool bShown)
{
    if (bShown)
        view.ChangeViewState(KitViewStateVisible, 0);
    else
        view.ChangeViewState(0, KitViewStateVisible);
}

// Keeps the size and moves the rectangle to the top-right corner: 150..176 in a width of 180
// becomes 154..180, with the top at 0.
KitRect atTopRight(KitRect bounds, int32_t iWidth)
{
    const int32_t w = bounds.Point2.X - bounds.Point1.X;
    const int32_t h = bounds.Point2.Y - bounds.Point1.Y;
    return EwNewRect(iWidth - w, 0, iWidth, h);
}

void setUpBadge(ComponentsRoundedVectorRectangle& badge)
{
    badge.OnSetBounds(EwNewRect(150, 0, 150 + kBadgeSize, kBadgeSize));
    badge.OnSetVisible(false);
    badge.OnSetEdgeRadius(kBadgeSize / 2);
    badge.OnSetEdges(14);
}

void setUpCount(ComponentsTextView& count)
{
    count.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    count.OnSetColor(EwGetVariantOfColor(ResColorWHITE));
    setShown(count, false);
}
}  // namespace

ComponentsEnumButton::ComponentsEnumButton()
{
    OnSetBounds(EwNewRect(0, 0, 180, 60));
    OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    OnSetLabel(KitString("title"));
    SubtitleView.OnSetBounds(EwNewRect(0, 0, 180, 60));
    SubtitleView.OnSetAlignment(KitTextAlignTop | KitTextAlignHorzCenter);
    SubtitleView.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
    SubtitleView.OnSetFont(KitLoadFont(ResFontT7));
    SubtitleView.OnSetScriptFont(KitLoadFont(ResFontT6));
    SubtitleView.OnSetReplacement(KitPropRef<KitString>(static_cast<ComponentsPushButton*>(this),
                                                        &ComponentsPushButton::OnGetParamValue,
                                                        &ComponentsPushButton::OnSetParamValue));
    Add(&SubtitleView, 0);
    Restack(&IconImage, -1);
}

// The range is tested first, as shifting a 32-bit value by a negative count or by 32 and more is
// undefined in C++. A mask of 5 (binary 101) gives icons to the values 0 and 2.
bool ComponentsEnumButton::HasIcon(uint32_t u32Mask, int32_t iValue)
{
    return iValue >= 0 && iValue < 32 && ((u32Mask >> iValue) & 1u) != 0;
}

// Lays the button out at its present size at once; the call is virtual, so a derived class's
// layout runs too.
void ComponentsEnumButton::relayout()
{
    UpdateLayout(KitPoint{Bounds.Point2.X - Bounds.Point1.X, Bounds.Point2.Y - Bounds.Point1.Y});
}

void ComponentsEnumButton::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
    {
        OnSetLabel(KitString());
        return;
    }
    KitString caption = pEnum->GetValueAsString();
    ResourcesFont* pFont = captionFont();
    const int32_t iLabelWidth = Caption.Bounds.Point2.X - Caption.Bounds.Point1.X;
    // The full text is measured against the caption's present width, before this update's layout.
    // With 150 pixels, an advance of 150 still fits and 151 takes the short text; without a font
    // the full text stays.
    if (pFont && pFont->GetTextAdvance(caption) > iLabelWidth)
        caption = pEnum->GetTextShortByEnum(pEnum->ID);
    updateEnumShown(caption, pEnum->ID);
    relayout();
}

void ComponentsEnumButton::updateEnumShown(const KitString& text, int32_t iValue)
{
    OnSetLabel(text);
    if (HasIcon(IconMask, iValue))
    {
        IconImage.OnSetBitmap(Icon);
        // The value doubles as the frame number: value 3 shows frame 3 of Icon.
        IconImage.OnSetFrameNumber(iValue);
    }
    else
        IconImage.OnSetBitmap(nullptr);
}

void ComponentsEnumButton::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    // Another type or null leaves the subtitle as it was. There is no short form here, unlike for
    // the caption.
    if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter1.get()))
        OnSetSubtitle(pEnum->GetTextByEnum(pEnum->ID));
}

void ComponentsEnumButton::OnSetSubtitle(const KitString& text)
{
    // Escaped before the comparison, because Subtitle holds the escaped form; a raw text that
    // needs escaping would look changed on every call.
    const KitString escaped = EscapeText(text);
    if (escaped == Subtitle)
        return;
    Subtitle = escaped;
    SubtitleView.OnSetFormatString(escaped);
    // Going from no subtitle to one, or back, changes the caption's height and alignment.
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsEnumButton::OnSetFocused(bool bFocused)
{
    if (bFocused == Focused)
        return;
    Focused = bFocused;
    if (bFocused)
        ChangeViewState(KitViewStateFocused, 0);
    else
        ChangeViewState(0, KitViewStateFocused);
}

void ComponentsEnumButton::ReInit()
{
    ComponentsPushButton::ReInit();
    UpdateParameterData(this);
    UpdateParameterData1(this);
}

void ComponentsEnumButton::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    if (Subtitle.IsEmpty())
    {
        // Undoes the bottom alignment that an earlier subtitle left on the caption.
        Caption.OnSetAlignment(Alignment);
        return;
    }
    KitRect label = Caption.Bounds;
    // The caption gets 11/20 of the height: at 60 that is 660 / 20 = 33, so with the caption's top
    // at 0 the subtitle runs from 33 to 60.
    label.Point2.Y = label.Point1.Y + 11 * size.Y / 20;
    Caption.OnSetBounds(label);
    SubtitleView.OnSetBounds(EwNewRect(0, label.Point2.Y, size.X, size.Y));
    SubtitleView.OnSetAlignment((SubtitleView.Alignment & ~(KitTextAlignVertCenter | KitTextAlignBottom)) |
                                KitTextAlignTop);
    // The caption sits on the dividing line and the subtitle hangs from it, so the two texts stay
    // together; the horizontal flags are kept.
    Caption.OnSetAlignment((Caption.Alignment & ~(KitTextAlignTop | KitTextAlignVertCenter)) | KitTextAlignBottom);
}

void ComponentsEnumButton::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    // Copies the colour the caption has after the base step, so this has to come second.
    SubtitleView.OnSetColor(Caption.Color);
}

// The signal name.

void ComponentsEnumButtonSignalName::OnSetDefaultSignalValue(int32_t iValue)
{
    DefaultSignalValue = iValue;
    // A temporary enumeration supplies the text, so the button can show a signal without a
    // parameter being set or changed.
    KitRef<EnumsE_SLM_SPECTRUM_SIGNAL_UI> signals = KitNew<EnumsE_SLM_SPECTRUM_SIGNAL_UI>();
    updateEnumShown(signals->GetTextByEnum(iValue), iValue);
    relayout();
}

void ComponentsEnumButtonSignalName::UpdateParameterData(KitObject* pSender)
{
    ComponentsEnumButton::UpdateParameterData(pSender);
    if (!Parameter)
        return;
    // Writes the value's full text over what the base put in the caption, which may have been the
    // short one.
    Caption.OnSetFormatString(Parameter->GetValueAsString());
    ComponentsTreeNode* pNode = nullptr;
    if (auto* pSignal = EwCastObject<EnumsE_SLM_SPECTRUM_SIGNAL_UI>(Parameter.get()))
        pNode = pSignal->GetMenuBranchByEnum(pSignal->ID);
    else if (auto* pLevel = EwCastObject<EnumsE_SLM_LEVEL_TYPE>(Parameter.get()))
        pNode = pLevel->GetMenuBranchByEnum(pLevel->ID);
    // Cleared before the node is handed over, since OnSetlastSelectedNode copies SecondParameter
    // into Parameter5. This writes to the node itself, so other users of the node see it too.
    if (auto* pParam = EwCastObject<ComponentsTreeNodeParam>(pNode))
        pParam->SecondParameter = nullptr;
    OnSetlastSelectedNode(pNode);
}

void ComponentsEnumButtonSignalName::OnSetlastSelectedNode(ComponentsTreeNode* pNode)
{
    if (pNode == lastSelectedNode.get())
        return;
    lastSelectedNode = pNode;
    // Cleared first, so that a null node or a branch without parameter nodes does not keep the
    // previous node's values.
    OnSetParamValue(KitString());
    OnSetParameter5(nullptr);
    OnSetParameter4(nullptr);
    // The node nearest the root is visited last, so it decides.
    for (ComponentsTreeNode* p = pNode; p; p = p->Parent.get())
        if (auto* pParam = EwCastObject<ComponentsTreeNodeParam>(p))
        {
            OnSetParameter4(pParam->FirstParameter);
            OnSetParameter5(pParam->SecondParameter);
        }
}

// With notifications.

ComponentsStaticEnumButtonWithNotification::ComponentsStaticEnumButtonWithNotification()
{
    OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    OnSetAppearance(EwGetAutoObject(ConfigsEnumSelectedItemConfig));
    setUpBadge(Badge);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    Badge.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorStartBtnFocusedBg,
                                          &UtilsColorsHelperClass::OnSetColorStartBtnFocusedBg));
    Add(&Badge, 0);
    Restack(&Badge, -1);
    // The inherited subtitle view becomes the count. showCount writes straight to it and leaves
    // Subtitle empty, so the base layout does not split the caption's height.
    setUpCount(SubtitleView);
}

bool ComponentsStaticEnumButtonWithNotification::hiddenByEnum()
{
    return Enum && Enum->GetHideByEnum(EnumValue);
}

void ComponentsStaticEnumButtonWithNotification::OnSetVisible(bool bVisible)
{
    ComponentsEnumButton::OnSetVisible(bVisible && !hiddenByEnum());
}

void ComponentsStaticEnumButtonWithNotification::OnSetEnum(ParameterTypeEnum* pEnum)
{
    if (pEnum == Enum.get())
        return;
    Enum = pEnum;
    showEnumLabel();
}

void ComponentsStaticEnumButtonWithNotification::OnSetEnumValue(int32_t iValue)
{
    if (iValue == EnumValue)
        return;
    EnumValue = iValue;
    showEnumLabel();
}

void ComponentsStaticEnumButtonWithNotification::showEnumLabel()
{
    // A value set before the enumeration waits here; OnSetEnum shows it later.
    if (!Enum)
        return;
    ComponentsEnumButton::OnSetVisible(!hiddenByEnum());
    OnSetLabel(Enum->GetTextByEnum(EnumValue));
}

void ComponentsStaticEnumButtonWithNotification::UpdateParameterData(KitObject* /*pSender*/) {}

void ComponentsStaticEnumButtonWithNotification::UpdateParameterData1(KitObject* /*pSender*/) {}

void ComponentsStaticEnumButtonWithNotification::UpdateParameterData2(KitObject* /*pSender*/)
{
    auto* pCounts = EwCastObject<ParameterTypeUint32>(Parameter2.get());
    if (pCounts && pCounts->Value != NotificationsCount)
        OnSetNotificationsCount(pCounts->Value);
}

void ComponentsStaticEnumButtonWithNotification::showCount(ComponentsRoundedVectorRectangle& badge,
                                                           ComponentsTextView& count, uint32_t u32Count)
{
    // Zero hides the badge and its number together.
    badge.OnSetVisible(u32Count != 0);
    setShown(count, u32Count != 0);
    count.OnSetFormatString(KitString(std::to_string(u32Count).c_str()));
}

void ComponentsStaticEnumButtonWithNotification::postCountChanged()
{
    if (OnNotificationsCountChanged)
        EwPostSignal(OnNotificationsCountChanged, this);
}

void ComponentsStaticEnumButtonWithNotification::OnSetNotificationsCount(uint32_t u32Count)
{
    if (u32Count == NotificationsCount)
        return;
    NotificationsCount = u32Count;
    showCount(Badge, SubtitleView, u32Count);
    postCountChanged();
}

void ComponentsStaticEnumButtonWithNotification::UpdateLayout(KitPoint size)
{
    ComponentsEnumButton::UpdateLayout(size);
    // The badge is placed first because the count takes over its bounds below. At 180 by 60 the
    // badge covers 154..180 by 0..26 and the frame 0..170 by 10..60, so the badge overlaps the
    // frame's corner by 16 pixels each way.
    Badge.OnSetBounds(atTopRight(Badge.Bounds, size.X));
    const KitRect frame = EwNewRect(0, FRAME_INSET, size.X - FRAME_INSET, size.Y);
    Face.OnSetBounds(frame);
    Caption.OnSetBounds(frame);
    SubtitleView.OnSetBounds(Badge.Bounds);
}

void ComponentsStaticEnumButtonWithNotification::UpdateViewState(uint32_t u32State)
{
    // Skips the enum button's step, which would give the count the caption's colour; the count
    // stays white, enabled or not.
    ComponentsPushButton::UpdateViewState(u32State);
    SubtitleView.OnSetColor(EwGetVariantOfColor(ResColorWHITE));
}

// Position indicators.

ComponentsEnumButtonPosIndicators::ComponentsEnumButtonPosIndicators()
{
    setUpBadge(DisabledBadge);
    DisabledBadge.OnSetColorAlphaFactor(0.8f);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    DisabledBadge.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetItemDisabledText,
                                                  &UtilsColorsHelperClass::OnSetItemDisabledText));
    Add(&DisabledBadge, 0);
    DisabledCount.OnSetBounds(EwNewRect(0, 0, 180, 60));
    DisabledCount.OnSetFont(KitLoadFont(ResFontT7));
    DisabledCount.OnSetScriptFont(KitLoadFont(ResFontT6));
    DisabledCount.OnSetReplacement(KitPropRef<KitString>(static_cast<ComponentsPushButton*>(this),
                                                         &ComponentsPushButton::OnGetParamValue,
                                                         &ComponentsPushButton::OnSetParamValue));
    setUpCount(DisabledCount);
    Add(&DisabledCount, 0);
}

// Does not call the base, which would take the whole 32-bit value as one count. A value of
// 0x00020005 means 5 notifications and 2 disabled ones.
void ComponentsEnumButtonPosIndicators::UpdateParameterData2(KitObject* /*pSender*/)
{
    auto* pCounts = EwCastObject<ParameterTypeUint32>(Parameter2.get());
    if (!pCounts)
        return;
    const uint32_t u32Low = pCounts->Value & 0xFFFFu;
    const uint32_t u32High = pCounts->Value >> 16;
    if (u32Low != NotificationsCount)
        OnSetNotificationsCount(u32Low);
    if (u32High != NotificationsDisabledCount)
        OnSetNotificationsDisabledCount(u32High);
    // The second badge moves when the first appears or goes, so the layout has to follow the new
    // counts.
    relayout();
}

void ComponentsEnumButtonPosIndicators::OnSetNotificationsDisabledCount(uint32_t u32Count)
{
    if (u32Count == NotificationsDisabledCount)
        return;
    NotificationsDisabledCount = u32Count;
    showCount(DisabledBadge, DisabledCount, u32Count);
    postCountChanged();
}

void ComponentsEnumButtonPosIndicators::UpdateLayout(KitPoint size)
{
    ComponentsStaticEnumButtonWithNotification::UpdateLayout(size);
    // Starts from the corner on each layout, so the shift does not add up over repeated calls. In
    // a width of 180 the second badge lies at 128..154 beside a visible first one and at 154..180
    // without it.
    KitRect second = atTopRight(DisabledBadge.Bounds, size.X);
    if (Badge.Visible)
    {
        const int32_t iShift = Badge.Bounds.Point2.X - Badge.Bounds.Point1.X;
        second.Point1.X -= iShift;
        second.Point2.X -= iShift;
    }
    DisabledBadge.OnSetBounds(second);
    DisabledCount.OnSetBounds(second);
}

void ComponentsEnumButtonPosIndicators::UpdateViewState(uint32_t u32State)
{
    ComponentsStaticEnumButtonWithNotification::UpdateViewState(u32State);
    DisabledCount.OnSetColor(EwGetVariantOfColor(ResColorWHITE));
}
