/*
 * Fills list rows from a menu provider, picks their colours and turns touches and keys into
 * activations. Loading an entry starts in the base class, which points the provider at it; the
 * derived UpdateData methods then read further fields of that same selected entry. The handlers
 * mostly just invalidate, and UpdateViewState later derives the look from the state flags, the
 * handlers and the two timers. FlashTimer has a double role: while it runs the row can look
 * pressed, and when it ends the row activates, so a handler that stops it must call onActivate
 * itself.
 */
#include "Components/ComponentsListItem.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"

namespace
{
// Gives null for an appearance of another style class; callers then return early or fall back to a
// default.
ConfigsListItemConfig* listItemStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsListItemConfig>(pStyle);
}

// A condition value of the widget base: device bit d, the "disable" kind,
// not inverted.
constexpr uint32_t disableCondition(int32_t iBit)
{
    // The kind takes the low two bits and the bit number the rest: bit 3 gives 3 * 4 + 2 = 14.
    return static_cast<uint32_t>(iBit) * 4u + 2u;
}

constexpr uint32_t kAllEdges =
    KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutAlignToBottom;
}  // namespace

// ComponentsListItemBase

KitString ComponentsListItemBase::getDisabledReason()
{
    if (HasState(KitViewStateEnabled))
        return KitString();
    int32_t iBit = 0;
    if (MenuProvider)
    {
        // The provider answers for one entry at a time, so this row's entry must be selected
        // before OnGetDisable.
        MenuProvider->OnSetID(ItemIndex);
        iBit = MenuProvider->OnGetDisable();
    }
    // 0 or less names no global-state bit, so the reason is left to the widget base.
    if (iBit <= 0)
        return ComponentsTouchControl::getDisabledReason();
    return ComponentsDisabledReason ? ComponentsDisabledReason(disableCondition(iBit)) : KitString();
}

void ComponentsListItemBase::onLongPress(KitObject* pSender)
{
    ComponentsTouchControl::onLongPress(pSender);
    longPressed = true;
    if (OnLongPress)
        EwPostSignal(OnLongPress, this);
}

void ComponentsListItemBase::UpdateData(int32_t iIndex)
{
    ItemIndex = iIndex;
    if (MenuProvider)
    {
        MenuProvider->OnSetID(iIndex);
        // Any value but 0 disables the row, and a positive one is also the bit that
        // getDisabledReason explains.
        OnSetEnabled(MenuProvider->OnGetDisable() == 0);
        OnSetVisible(!MenuProvider->OnGetHide());
    }
    InvalidateViewState();
}

void ComponentsListItemBase::Activate()
{
    EwPostSignal(KitSlot(static_cast<ComponentsTouchControl*>(this), &ComponentsTouchControl::onActivate), this);
}

// ComponentsListItem

ComponentsListItem::ComponentsListItem()
{
    OnSetBounds(EwNewRect(0, 0, 480, 85));

    // A period of 0 makes this a single shot. IsPressedLook reads Enabled and neither timer's slot
    // clears it, so the code relies on a timer being off once it has fired.
    FlashTimer.OnSetPeriod(0);
    FlashTimer.OnSetBegin(FLASH_MS);
    FlashTimer.OnTrigger = KitSlot(this, &ComponentsListItem::onFlashTimer);

    Background.OnSetLayout(kAllEdges | KitLayoutResizeHorz | KitLayoutResizeVert);
    Background.OnSetBounds(EwNewRect(0, 0, 480, 50));
    Add(&Background, 0);

    Caption.OnSetBounds(EwNewRect(0, 0, 480, 50));
    Caption.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Caption.OnSetScrolling(true);
    Caption.OnSetFont(KitLoadFont(ResFontH2));
    Add(&Caption, 0);

    KeyHandler.Filter = KitKeyEnter;
    KeyHandler.OnPress = KitSlot(this, &ComponentsListItem::onPressKey);
    KeyHandler.OnHold = KitSlot(this, &ComponentsListItem::onHold);
    KeyHandler.OnRelease = KitSlot(this, &ComponentsListItem::onReleaseTouch);
    KeyHandler.OnSetOwner(this);

    PressDelayTimer.OnSetPeriod(0);
    PressDelayTimer.OnSetBegin(PRESS_DELAY_MS);
    PressDelayTimer.OnTrigger = KitSlot(this, &ComponentsListItem::delayedPressedSlot);

    TouchHandler.OnEnter = KitSlot(this, &ComponentsListItem::onEnterLeaveTouch);
    TouchHandler.OnLeave = KitSlot(this, &ComponentsListItem::onEnterLeaveTouch);
    TouchHandler.OnPress = KitSlot(this, &ComponentsListItem::onPressTouch);
    // A vertical drag that starts on a row scrolls the list behind it.
    TouchHandler.RetargetCondition =
        KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;

    // Must agree with the initial m_iKeyCode: onConfigChanged touches the focusable flag only when
    // the key code changes between zero and non-zero.
    ChangeViewState(KitViewStateFocusable, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsListItemDefaultConfig));
}

void ComponentsListItem::UpdateLayout(KitPoint size)
{
    ComponentsListItemBase::UpdateLayout(size);
    Background.OnSetBounds(
        KitRect{Background.Bounds.Point1, {Background.Bounds.Point1.X + size.X, Background.Bounds.Point1.Y + size.Y}});
    // A row of 480 by 85 gives x 20 to 450: a margin of 20 on the left and 30 on the right.
    Caption.OnSetBounds(EwNewRect(20, 0, size.X - 30, size.Y));
}

bool ComponentsListItem::IsPressedLook() const
{
    // The delay masks both causes, so a flash started by an early release also stays unseen until
    // the delay has run out.
    return !PressDelayTimer.Enabled && ((TouchHandler.Down && TouchHandler.Inside) || FlashTimer.Enabled);
}

void ComponentsListItem::UpdateViewState(uint32_t u32State)
{
    ComponentsListItemBase::UpdateViewState(u32State);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle)
        return;
    Caption.OnSetFont(pStyle->LabelFont);

    // The first match wins: disabled, pressed, selected, focused, default. A selected row under
    // the finger therefore looks pressed, and a disabled one does not.
    KitColor (ConfigsListItemConfig::*background)() = &ConfigsListItemConfig::OnGetBackgroundColorDefault;
    KitColor text = pStyle->TextColorDefault;
    if (!(u32State & KitViewStateEnabled))
    {
        background = &ConfigsListItemConfig::OnGetBackgroundColorDisabled;
        text = pStyle->TextColorDisabled;
    }
    else if (IsPressedLook())
    {
        background = &ConfigsListItemConfig::OnGetBackgroundColorPressed;
        text = pStyle->TextColorPressed;
    }
    else if (Selected)
    {
        background = &ConfigsListItemConfig::OnGetBackgroundColorSelected;
        text = pStyle->TextColorSelected;
    }
    else if (u32State & KitViewStateFocused)
    {
        background = &ConfigsListItemConfig::OnGetBackgroundColorFocused;
        text = pStyle->TextColorFocused;
    }
    Background.OnSetColor(KitPropRef<KitColor>(pStyle, background));
    Caption.OnSetColor(text);
    // Kept for derived rows, whose own UpdateViewState runs after this one and tints the icon to
    // match.
    m_TextColor = text;
}

void ComponentsListItem::onConfigChanged(KitObject* pSender)
{
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    const int32_t iKey = pStyle ? pStyle->KeyCode : KitKeyEnter;
    KeyHandler.Filter = iKey;
    // Without a key the row cannot be reached by keys, so it must not take
    // the focus either.
    if (m_iKeyCode != 0 && iKey == 0)
        ChangeViewState(0, KitViewStateFocusable);
    else if (m_iKeyCode == 0 && iKey != 0)
        ChangeViewState(KitViewStateFocusable, 0);
    m_iKeyCode = iKey;
    if (pStyle)
    {
        Caption.OnSetFont(pStyle->LabelFont);
        Caption.OnSetScriptFont(pStyle->DescrFont);
    }
    ComponentsListItemBase::onConfigChanged(pSender);
}

void ComponentsListItem::onPressTouch(KitObject* /*pSender*/)
{
    if (TouchHandler.AutoDeflected)
        return;
    // A long press of an earlier touch (or of the key) is not this touch's.
    longPressed = false;
    if (FlashTimer.Enabled)
    {
        // Stopped first, so that the pending activation runs here once and not again from
        // onFlashTimer.
        FlashTimer.OnSetEnabled(false);
        onActivate(this);
    }
    EwPostSignal(KitSlot(this, &ComponentsListItem::startPressDelay), this);
}

void ComponentsListItem::startPressDelay(KitObject* /*pSender*/)
{
    PressDelayTimer.OnSetEnabled(true);
    // The look may have been taken before the delay began.
    InvalidateViewState();
}

void ComponentsListItem::delayedPressedSlot(KitObject* /*pSender*/)
{
    InvalidateViewState();
}

void ComponentsListItem::onEnterLeaveTouch(KitObject* /*pSender*/)
{
    InvalidateViewState();
}

void ComponentsListItem::onHold(KitObject* /*pSender*/)
{
    // Hold fires once per press, from the finger or from the key.
    TouchHandler.OnHold = KitSlot();
    KeyHandler.OnHold = KitSlot();
    LongPressTimer.OnSetEnabled(true);
}

void ComponentsListItem::onReleaseTouch(KitObject* pSender)
{
    ComponentsListItemBase::onReleaseTouch(pSender);
    // onHold cleared this slot to prevent repeats within one press; the release arms it for the
    // next.
    KeyHandler.OnHold = KitSlot(this, &ComponentsListItem::onHold);
    InvalidateViewState();
    if (!TouchHandler.Inside || TouchHandler.AutoDeflected)
        return;
    // The press already counted as a long one, so its release must not activate the row too.
    // Without an OnLongPress handler the release goes on to activate as usual.
    if (OnLongPress && longPressed)
    {
        longPressed = false;
        return;
    }
    auto* pStyle = EwCastObject<ConfigsPushButtonConfigClass>(Appearance);
    activateOrFlash(FlashTimer, pStyle ? pStyle->MinPressedDuration : 0);
}

void ComponentsListItem::onPressKey(KitObject* /*pSender*/)
{
    // Key repeats must not activate again, and a finger on the row has its own path to activation
    // through the release.
    if (TouchHandler.Down || KeyHandler.Repetition != 0)
        return;
    InvalidateViewState();
    if (FlashTimer.Enabled)
    {
        FlashTimer.OnSetEnabled(false);
        onActivate(this);
    }
    // The release path hands this timer on with the style's duration, so the short time is set
    // again before each key flash.
    FlashTimer.OnSetBegin(FLASH_MS);
    FlashTimer.OnSetEnabled(true);
}

void ComponentsListItem::onFlashTimer(KitObject* /*pSender*/)
{
    InvalidateViewState();
    onActivate(this);
}

void ComponentsListItem::UpdateData(int32_t iIndex)
{
    ComponentsListItemBase::UpdateData(iIndex);
    if (MenuProvider)
        Caption.OnSetFormatString(MenuProvider->OnGetText());
}

void ComponentsListItem::Activate()
{
    // Replaces the base's direct post: the flash runs first and onFlashTimer then activates the
    // row.
    FlashTimer.OnSetBegin(FLASH_MS);
    FlashTimer.OnSetEnabled(true);
    InvalidateViewState();
}

// ComponentsMenuItem_Screen_Popup

ComponentsMenuItem_Screen_Popup::ComponentsMenuItem_Screen_Popup()
{
    IconImage.OnSetBounds(EwNewRect(0, 0, 75, 75));
    Add(&IconImage, 0);
    Caption.OnSetBounds(EwNewRect(20, 0, 480, 80));
    Caption.OnSetScrolling(true);
    Caption.OnSetSubscriptAccepted(false);
    Caption.OnSetFont(KitLoadFont(ResFontH2));
}

void ComponentsMenuItem_Screen_Popup::OnSetBitmap(ResourcesBitmap* pBitmap)
{
    Bitmap = pBitmap;
    IconImage.OnSetBitmap(pBitmap);
}

void ComponentsMenuItem_Screen_Popup::UpdateLayout(KitPoint size)
{
    // The base applies its own caption margins, which the code below replaces. Without a bitmap
    // the icon keeps a strip of 20 pixels and a 480 wide row has its caption from 20 to 480.
    ComponentsListItem::UpdateLayout(size);
    const KitPoint origin = IconImage.Bounds.Point1;
    if (Bitmap)
        IconImage.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    else
        IconImage.OnSetBounds(KitRect{origin, {origin.X + 20, IconImage.Bounds.Point2.Y}});
    // With a picture the caption has no width: the row shows the picture.
    Caption.OnSetBounds(EwNewRect(IconImage.Bounds.Point2.X, 0, size.X, size.Y));
}

void ComponentsMenuItem_Screen_Popup::UpdateViewState(uint32_t u32State)
{
    ComponentsListItem::UpdateViewState(u32State);
    ConfigsListItemConfig* pStyle = listItemStyle(Appearance);
    if (!pStyle)
        return;
    // The icon answers the finger at once; background and text wait.
    KitColor icon = m_TextColor;
    const bool bPressedNow = (TouchHandler.Down && TouchHandler.Inside) || FlashTimer.Enabled;
    if ((u32State & KitViewStateEnabled) && bPressedNow)
        icon = pStyle->TextColorPressed;
    IconImage.OnSetColor(icon);
}

void ComponentsMenuItem_Screen_Popup::UpdateData(int32_t iIndex)
{
    ComponentsListItem::UpdateData(iIndex);
    if (!MenuProvider)
        return;
    Screen = MenuProvider->OnGetScreen();
    Popup = MenuProvider->OnGetPopup();
    // The provider's current id doubles as the frame number, so the frames of the bitmap must
    // follow the entry ids.
    IconImage.OnSetFrameNumber(MenuProvider->ID);
}
