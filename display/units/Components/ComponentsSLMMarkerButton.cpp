/*
 * Builds two widgets on ComponentsPushButton. The marker key separates touch from display: a
 * finger only changes pressed and signals it, while the selected look and the badge count come
 * back through its two parameters. The setting row holds no values of its own but passes its
 * parameters on to the name editor and the switch, and its view state decides whether these two
 * can be used. In both classes the base method runs first in UpdateLayout and UpdateViewState, and
 * the code here then overrides parts of its result.
 */
#include "Components/ComponentsSLMMarkerButton.h"

#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <string>

namespace
{
constexpr KitColor kWhite = KitColor::FromWord(0xFFFFFFFF);
constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;
constexpr int32_t kBadgeWidth = 50;
constexpr int32_t kBadgeHeight = 30;
constexpr int32_t kBadgeMargin = 5;
constexpr int32_t kFaceInset = 10;
constexpr int32_t kFaceRightInset = 30;
constexpr int32_t kEditorLeft = 60;
constexpr int32_t kSwitchWidth = 100;

// Only an enumeration with ID 1 counts as on; another ID or another parameter type gives false.
bool isOn(ParameterParameter* pParameter)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(pParameter);
    return pEnum && pEnum->ID == 1;
}
}  // namespace

ComponentsSLMMarkerButton::ComponentsSLMMarkerButton()
{
    OnSetBounds(EwNewRect(0, 0, 340, 70));
    Badge.OnSetBounds(EwNewRect(286, 0, 336, 26));
    Badge.OnSetEdgeRadius(13);
    Badge.OnSetEdges(14);
    Badge.OnSetColor(UTILS_COLOR_REF(ColorStartBtnFocusedBg));
    Add(&Badge, 0);
    BadgeText.OnSetBounds(EwNewRect(286, 0, 336, 30));
    BadgeText.OnSetFormatString(KitString("Test"));
    BadgeText.OnSetAlignment(kCentred);
    BadgeText.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
    BadgeText.OnSetScriptFont(KitLoadFont(ResFontT6));
    BadgeText.OnSetReplacement(
        KitPropRef<KitString>(static_cast<ComponentsPushButton*>(this), &ComponentsPushButton::OnGetParamValue, &ComponentsPushButton::OnSetParamValue));
    Add(&BadgeText, 0);

    TouchHandler.RetargetOffset = 80;
    OnSetAlignment(kCentred);
    Caption.OnSetWrapText(true);
    // The qualified call skips this class's own OnSetLabel and the view state invalidation it
    // adds.
    ComponentsPushButton::OnSetLabel(KitString("Test"));
    OnSetAppearance(EwGetAutoObject(ConfigsEnumSelectedItemConfig));
}

// At 340 by 70 the badge spans 285 to 335 across and 5 to 35 down, and the face 10 to 310 across
// and 10 to 60 down. The icon stops at the badge's left edge, 285, whereas the caption uses the
// whole face and so reaches under the badge.
void ComponentsSLMMarkerButton::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const KitRect badge = EwNewRect(size.X - kBadgeWidth - kBadgeMargin, kBadgeMargin, size.X - kBadgeMargin,
                                    kBadgeMargin + kBadgeHeight);
    Badge.OnSetBounds(badge);
    const KitRect face = EwNewRect(kFaceInset, kFaceInset, size.X - kFaceRightInset, size.Y - kFaceInset);
    Face.OnSetBounds(face);
    Caption.OnSetBounds(face);
    BadgeText.OnSetBounds(badge);
    IconImage.OnSetBounds(EwNewRect(face.Point1.X, face.Point1.Y, badge.Point1.X, face.Point2.Y));
}

void ComponentsSLMMarkerButton::UpdateViewState(uint32_t u32State)
{
    // The base's looks without the finger and a pending flash, so that they
    // follow Selected (the marker) only. The handler's down state comes back
    // at once: without it the handler would drop the release, and the key
    // would never report the finger lifted.
    FlashTimer.OnSetEnabled(false);
    const bool bDown = TouchHandler.Down;
    TouchHandler.Down = false;
    ComponentsPushButton::UpdateViewState(u32State);
    TouchHandler.Down = bDown;
    // Read after the base call, so the icon gets the colour the caption holds for the new state.
    IconImage.OnSetColor(Caption.Color);
    ResourcesFont* pFont = KitLoadFont(ResFontH4);
    Caption.OnSetFont(pFont);
    BadgeText.OnSetFont(pFont);
    // The badge text is white in every state, which replaces the colour given in the constructor.
    BadgeText.OnSetColor(kWhite);
}

void ComponentsSLMMarkerButton::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pCount = EwCastObject<ParameterTypeUint32>(Parameter.get());
    // Counter starts at -1, so a first count of 0 already differs and replaces the badge's initial
    // text.
    if (pCount && static_cast<int32_t>(pCount->Value) != Counter)
        OnSetCounter(static_cast<int32_t>(pCount->Value));
}

void ComponentsSLMMarkerButton::UpdateParameterData1(KitObject* /*pSender*/)
{
    OnSetSelected(isOn(Parameter1));
}

void ComponentsSLMMarkerButton::OnSetCounter(int32_t iCount)
{
    if (iCount == Counter)
        return;
    // Counter keeps the full value and only the text is capped: 1500 is stored as such and shown
    // as 999. A later change to 1600 is still posted although the text stays the same.
    Counter = iCount;
    // Counts beyond int32 arrive negative; they are as large as 999 is.
    const int32_t iShown = (iCount < 0 || iCount > MAX_SHOWN_COUNT) ? MAX_SHOWN_COUNT : iCount;
    BadgeText.OnSetFormatString(KitString(std::to_string(iShown).c_str()));
    EwPostSignal(OnCounterChanged, this);
}

void ComponentsSLMMarkerButton::OnSetArrayIndex(int32_t iIndex)
{
    if (iIndex == ArrayIndex)
        return;
    ArrayIndex = iIndex;
    // With no parameter bound there is no count to read again, and the index is just stored.
    if (Parameter)
        UpdateParameterData(this);
}

void ComponentsSLMMarkerButton::OnSetReadOnly(bool bReadOnly)
{
    if (bReadOnly == ReadOnly)
        return;
    ReadOnly = bReadOnly;
    InvalidateViewState();
}

void ComponentsSLMMarkerButton::onPressTouch(KitObject* pSender)
{
    ComponentsPushButton::onPressTouch(pSender);
    // ReadOnly holds back only the report through OnPressChanged; the base handles the touch in
    // either case.
    if (!ReadOnly)
        setPressed(true);
}

void ComponentsSLMMarkerButton::onReleaseTouch(KitObject* pSender)
{
    ComponentsPushButton::onReleaseTouch(pSender);
    if (!ReadOnly)
        setPressed(false);
}

// Does not call the base, so a finger sliding off the key and back leaves pressed unchanged until
// the release.
void ComponentsSLMMarkerButton::onEnterLeaveTouch(KitObject* /*pSender*/) {}

void ComponentsSLMMarkerButton::OnSetLabel(const KitString& label)
{
    ComponentsPushButton::OnSetLabel(label);
    InvalidateViewState();
}

void ComponentsSLMMarkerButton::setPressed(bool bPressed)
{
    // Repeated calls with the same state signal nothing, so receivers see strictly alternating
    // presses and releases. The field is stored before the signal, which lets a receiver read the
    // new state from the sender.
    if (bPressed == pressed)
        return;
    pressed = bPressed;
    EwSignal(OnPressChanged, this);
}

// The setting row.

ComponentsMarkerSettingItem::ComponentsMarkerSettingItem()
{
    OnSetBounds(EwNewRect(0, 0, 340, 50));
    NameEditor.OnSetBounds(EwNewRect(80, 5, 289, 45));
    NameEditor.OnSetAppearance(EwGetAutoObject(ConfigsProjectEditTextConfig));
    Add(&NameEditor, 0);
    Switch.OnSetBounds(EwNewRect(0, 0, 80, 50));
    Switch.OnSetAppearance(EwGetAutoObject(ConfigsToggleItemDefaultConfig));
    Add(&Switch, 0);
    Caption.OnSetBounds(EwNewRect(47, 0, 77, 50));
    Caption.OnSetAlignment(kCentred);
    Caption.OnSetFont(KitLoadFont(ResFontT9));
    Restack(&IconImage, -1);
    Restack(&Caption, -1);
    TouchHandler.OnSetEnabled(false);
    OnSetAppearance(EwGetAutoObject(ConfigsListIconButtonConfig));
}

// At 340 by 50 the number takes 0 to 60, the editor 60 to 240 and the switch 240 to 340. The
// switch starts at the editor's right edge, so the two stay adjacent at any width.
void ComponentsMarkerSettingItem::UpdateLayout(KitPoint size)
{
    ComponentsPushButton::UpdateLayout(size);
    const KitRect editor = EwNewRect(kEditorLeft, 0, size.X - kSwitchWidth, size.Y);
    NameEditor.OnSetBounds(editor);
    Switch.OnSetBounds(EwNewRect(editor.Point2.X, 0, size.X, size.Y));
    Caption.OnSetBounds(EwNewRect(0, 0, editor.Point1.X, size.Y));
}

void ComponentsMarkerSettingItem::UpdateViewState(uint32_t u32State)
{
    ComponentsPushButton::UpdateViewState(u32State);
    Caption.OnSetFont(KitLoadFont(ResFontT3));
    // The disabled colour is the default; the last step replaces it only when the row is enabled
    // and not dimmed.
    Caption.OnSetColor(EwGetVariantOfColor(ResColorDisabledText));
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    IconImage.ChangeViewState(bEnabled ? KitViewStateVisible : 0, bEnabled ? 0 : KitViewStateVisible);
    // selectable is a plain field with no setter, so a change to it reaches the editor and the
    // switch only when the view state is next updated.
    NameEditor.OnSetEnabled(bEnabled && selectable);
    Switch.OnSetEnabled(bEnabled && selectable);
    if (bEnabled && !dimmed)
        Caption.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void ComponentsMarkerSettingItem::onGlobalStateEvent(KitObject* pSender)
{
    // The base handles the event first and disabledByGlobalState is tested afterwards. Sending the
    // handler to the back again lets touches reach the editor and the switch.
    ComponentsPushButton::onGlobalStateEvent(pSender);
    if (disabledByGlobalState)
        RestackTop(&TouchHandler);
    else
        RestackBack(&TouchHandler);
}

void ComponentsMarkerSettingItem::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    NameEditor.OnSetParameter(Parameter);
}

void ComponentsMarkerSettingItem::UpdateParameterData1(KitObject* /*pSender*/)
{
    postOnUpdate();
    Switch.OnSetParameter(Parameter1);
}

void ComponentsMarkerSettingItem::OnSetSelected(bool bSelected)
{
    // A row that is not selectable is forced to unselected, with neither a frame change nor a
    // signal.
    if (!selectable)
    {
        Selected = false;
        return;
    }
    ComponentsPushButton::OnSetSelected(bSelected);
    // The frame follows Selected as the base left it, not the argument. The signal below goes out
    // on each call that gets this far, even if the state did not change.
    IconImage.OnSetFrameNumber(Selected ? 1 : 0);
    EwSignal(OnSelectedChanged, this);
}

void ComponentsMarkerSettingItem::OnSetHeight(int32_t iHeight)
{
    if (iHeight != Height)
        ComponentsPushButton::OnSetHeight(iHeight);
    // Set even when the row's own height is unchanged, so the editor is brought into line with the
    // row regardless.
    NameEditor.OnSetHeight(iHeight);
}

void ComponentsMarkerSettingItem::OnSetPopupToOpenString(int32_t iPopup)
{
    PopupToOpenString = iPopup;
    NameEditor.TapPopup = iPopup;
}
