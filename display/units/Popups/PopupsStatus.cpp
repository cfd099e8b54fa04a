/*
 * Implements messages that lie over the screen and differ in what ends them: a long Escape, a
 * timer, the end of a fade or a touch, while the offline screen lets no key end it. The lock
 * indicator and the tooltip are animated by effects that write into a property of the popup, from
 * which the views take their colour. The tooltip also keeps a pending layout slot in its text,
 * which decides whether the layout or the touch position places the bubble.
 */
#include "Popups/PopupsStatus.h"

#include "Configs/ConfigsPresets.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr KitColor TRANSPARENT{0, 0, 0, 0};
constexpr KitColor WHITE{255, 255, 255, 255};
constexpr uint8_t DIM_ALPHA = 204;

// Keeps the size and replaces the corner: the 24 by 24 symbol at (29, -1) moved to (100, 50) ends
// at (124, 74).
KitRect moved(KitRect r, int32_t iLeft, int32_t iTop)
{
    return EwNewRect(iLeft, iTop, iLeft + (r.Point2.X - r.Point1.X), iTop + (r.Point2.Y - r.Point1.Y));
}
}  // namespace

// Working message.

PopupsWorkingMessage::PopupsWorkingMessage()
{
    // It dims the screen itself: the layer's shadow stays hidden.
    ShadowColor = TRANSPARENT;

    DimLayer.OnSetBounds(ConfigsScreenSize);
    KitColor dim = KitColor::FromWord(0xB2000000);
    // The alpha is replaced right after: 204 of 255 is 80 percent, so a fifth of what lies behind
    // still shows through.
    dim.Alpha = DIM_ALPHA;
    DimLayer.OnSetColor(dim);
    // Above the outside-touch handler, behind everything else.
    Add(&DimLayer, 0);
    RestackBehind(&DimLayer, &Background);

    Background.OnSetBounds(EwNewRect(65, 363, 415, 438));
    Background.OnSetBackgroundColor(KitPropRef<KitColor>(this, &PopupsWorkingMessage::OnGetPanelColor));

    Text.OnSetBounds(EwNewRect(40, 363, 440, 438));
    Text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Text.OnSetFont(KitLoadFont(ResFontT3));
    Text.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Add(&Text, 0);

    EscapeHoldTimer.OnSetPeriod(ESCAPE_HOLD_MS);
    // The begin delay decides when the hold is long enough; the period never runs out, as
    // ClosePopup() stops the timer at its first trigger.
    EscapeHoldTimer.OnSetBegin(ESCAPE_HOLD_MS);
    EscapeHoldTimer.OnTrigger = KitSlot(this, &PopupsWorkingMessage::ClosePopup);

    // Nothing but a long Escape ends it.
    EscapeKeyHandler.OnPress = KitSlot(this, &PopupsWorkingMessage::EscPressed);
    EscapeKeyHandler.OnRelease = KitSlot(this, &PopupsWorkingMessage::EscReleased);
    // Repeats of the held key go to an empty handler. Sent to EscPressed() they would restart the
    // timer again and again, and the hold would never complete.
    EscapeKeyHandler.OnHold = KitSlot(this, &PopupsWorkingMessage::onCancel);
    for (CoreKeyPressHandler* pHandler : {&EnterKeyHandler, &OkKeyHandler})
    {
        pHandler->OnPress = KitSlot(this, &PopupsWorkingMessage::onCancel);
        pHandler->OnRelease = KitSlot(this, &PopupsWorkingMessage::onCancel);
        pHandler->OnHold = KitSlot(this, &PopupsWorkingMessage::onCancel);
    }
    OutsideTouchHandler.MaxStrikeCount = 9999;
}

void PopupsWorkingMessage::initSlot(KitObject* pSender)
{
    PopupsMediumPopup::initSlot(pSender);
    // The message follows this one parameter, whatever the popup data brings.
    OnSetParameter(EwGetAutoObject(ParametersWORKING_MESSAGE_TEXT));
}

void PopupsWorkingMessage::UpdateParameterData(KitObject*)
{
    // Shown, never edited: unlike an edit popup's value it is not held
    // back, as no OK or Cancel of this popup would release it again.
    if (auto* pText = EwCastObject<ParameterTypeEnum>(Parameter))
        Text.OnSetString(pText->GetTextByEnum(pText->ID));
}

void PopupsWorkingMessage::UpdateViewState(uint32_t u32State)
{
    PopupsMediumPopup::UpdateViewState(u32State);
    // Replaces the colour from the constructor, and fetches the current variant again at each
    // change of the view state.
    Text.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}

void PopupsWorkingMessage::ReInit()
{
    PopupsMediumPopup::ReInit();
    // The view holds a finished string, so the text is looked up again here instead of waiting for
    // the parameter to change.
    UpdateParameterData(this);
}

// These empty handlers stand in for those of the base, so neither OK nor Cancel closes the
// message; the way out is onExit(), called by ClosePopup().
void PopupsWorkingMessage::onCancel(KitObject*) {}
void PopupsWorkingMessage::onOk(KitObject*) {}

void PopupsWorkingMessage::EscPressed(KitObject*)
{
    // Off and on again starts the count from zero, so time from an earlier press is not added.
    EscapeHoldTimer.OnSetEnabled(false);
    EscapeHoldTimer.OnSetEnabled(true);
}

void PopupsWorkingMessage::EscReleased(KitObject*)
{
    // Letting go before the time is up cancels the close.
    EscapeHoldTimer.OnSetEnabled(false);
}

void PopupsWorkingMessage::ClosePopup(KitObject* pSender)
{
    // Stopped before leaving, so that a key still held down cannot trigger a second exit.
    EscapeHoldTimer.OnSetEnabled(false);
    onExit(pSender);
}

// Starting overlay.

PopupsStartingMessageOverlay::PopupsStartingMessageOverlay()
{
    DimLayer.OnSetColor(KitColor::FromWord(0xFF000000));
    RestackBack(&DimLayer);
    Background.OnSetBounds(EwNewRect(40, 363, 440, 438));
    Text.OnSetString(KitString("Working"));
}

// Empty, so that no parameter update overwrites the text given by the constructor or OnSetText().
void PopupsStartingMessageOverlay::UpdateParameterData(KitObject*) {}

void PopupsStartingMessageOverlay::OnSetText(const KitString& text)
{
    Text.OnSetString(text);
}

// Screen-lock indicator.

PopupsBitmapPopup_Timeout::PopupsBitmapPopup_Timeout()
{
    Background.OnSetBounds(EwNewRect(10, 250, 470, 550));
    Background.OnSetBackgroundColor(KitPropRef<KitColor>(this, &PopupsBitmapPopup_Timeout::OnGetImageColor));
    Background.ChangeViewState(0, KitViewStateVisible);

    Image.OnSetBounds(EwNewRect(20, 260, 460, 540));
    Add(&Image, 0);

    ImageFade.OnSetCycleDuration(1000);
    ImageFade.OnSetNoOfCycles(1);
    // The effect runs once from fully transparent to opaque white, so the image fades in and then
    // stays.
    ImageFade.Value1 = KitColor{255, 255, 255, 0};
    ImageFade.Value2 = WHITE;
    ImageFade.Outlet = KitPropRef<KitColor>(this, &PopupsBitmapPopup_Timeout::OnGetImageColor,
                                            &PopupsBitmapPopup_Timeout::OnSetImageColor);

    CloseTimer.OnTrigger = KitSlot(this, &PopupsBitmapPopup_Timeout::ClosePopup);
}

void PopupsBitmapPopup_Timeout::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    Image.OnSetBitmap(EwCastObject<ResourcesBitmap>(pData->Bitmap));
    Image.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    ImageFade.StartEffect();
    // The timer is stopped while its times change, so an update of a popup already shown starts
    // the full new timeout.
    CloseTimer.OnSetEnabled(false);
    CloseTimer.OnSetBegin(0);
    CloseTimer.OnSetPeriod(pData->Timeout);
    CloseTimer.OnSetEnabled(true);
    Image.OnSetFrameNumber(pData->Locked ? 1 : 0);
}

void PopupsBitmapPopup_Timeout::ClosePopup(KitObject* pSender)
{
    CloseTimer.OnSetEnabled(false);
    onExit(pSender);
}

// Blocking tooltip.

PopupsBlockingTooltip::PopupsBlockingTooltip()
{
    OnSetBounds(ConfigsScreenSize);

    TouchHandler.SetArea(ConfigsScreenSize);
    TouchHandler.MaxStrikeCount = 0;
    TouchHandler.OnSetEnabled(false);
    Add(&TouchHandler, 0);

    Bubble.OnSetBounds(EwNewRect(130, 73, 230, 103));
    Bubble.OnSetEdgeRadius(10);
    Bubble.OnSetColor(KitPropRef<KitColor>(this, &PopupsBlockingTooltip::OnGetBubbleColor));
    Add(&Bubble, 0);

    Text.OnSetBounds(EwNewRect(29, 55, 232, 90));
    Text.OnSetPadding(PADDING);
    Text.OnSetRowDistance(26);
    Text.OnSetAutoSize(true);
    Text.OnSetWrapText(true);
    Text.OnSetColor(WHITE);
    Text.OnSetFont(KitLoadFont(ResFontH4));
    Add(&Text, 0);

    LockSymbol.OnSetBounds(EwNewRect(29, -1, 53, 23));
    LockSymbol.OnSetBitmap(KitLoadBitmap(ResLock24p));
    Add(&LockSymbol, 0);

    Fade.Value1 = 0;
    // The effect counts plain steps; the curve is applied in OnSetFadeStep().
    Fade.Value2 = FADE_STEPS;
    Fade.OnSetCycleDuration(FADE_MS);
    Fade.OnSetNoOfCycles(1);
    Fade.Outlet =
        KitPropRef<int32_t>(this, &PopupsBlockingTooltip::OnGetFadeStep, &PopupsBlockingTooltip::OnSetFadeStep);
    // The end of the fade takes the same way out as a touch: the tooltip removes itself from its
    // owner.
    Fade.OnFinished = KitSlot(this, &PopupsBlockingTooltip::onCancel);
}

void PopupsBlockingTooltip::OnSetFadeStep(int32_t iStep)
{
    m_iFadeStep = iStep;
    // Exponential in: almost opaque for most of the time, gone near the end.
    const double p = std::clamp(static_cast<double>(iStep) / FADE_STEPS, 0.0, 1.0);
    // Alpha is 255 at step 0 and 0 at the last step. With an exponent of 4, for instance, half of
    // the steps would still leave 239.
    OnSetAlpha(static_cast<int32_t>(std::lround(255.0 * (1.0 - std::pow(p, FADE_EXPONENT)))));
}

KitColor PopupsBlockingTooltip::OnGetBubbleColor()
{
    KitColor color = EwGetVariantOfColor(ResSignalAmber);
    color.Alpha = static_cast<uint8_t>(Alpha);
    return color;
}

// Restarts the fade, so a repeated message is fully visible again. For a new text the pending slot
// also tells OnSetTouchPosition() to store the position without posting a move of its own.
void PopupsBlockingTooltip::OnSetTooltipMessage(const KitString& text)
{
    Fade.StartEffect();
    // A new text is laid out first and places the bubble then; the same
    // text again is not laid out again.
    if (!(text == Text.String))
        Text.OnUpdate = KitSlot(this, &PopupsBlockingTooltip::moveTooltip);
    Text.OnSetAutoSize(true);
    Text.OnSetString(text);
    const int32_t iSymbolWidth = LockSymbol.Bounds.Point2.X - LockSymbol.Bounds.Point1.X;
    const int32_t iHalf = (Bounds.Point2.X - Bounds.Point1.X) / 2;
    int32_t iAdvance = 0;
    if (ResourcesFont* pFont = KitLoadFont(ResFontH4))
        iAdvance = pFont->GetTextAdvance(text);
    // The text is as wide as its single line plus padding, but with the symbol at most half the
    // screen: at a width of 480 the limit is 240 - 24 = 216, and longer texts wrap. Without a font
    // only the padding remains.
    const int32_t iWidth = std::min(iHalf - iSymbolWidth, iAdvance + 2 * PADDING);
    const KitRect r = Text.Bounds;
    Text.OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y, r.Point1.X + iWidth, r.Point2.Y));
}

void PopupsBlockingTooltip::OnSetTouchPosition(KitPoint position)
{
    // An unchanged position needs no move; a new text at the same place is still placed through
    // Text.OnUpdate.
    if (position == TouchPosition)
        return;
    TouchPosition = position;
    // A new message is placed when its text has been laid out.
    if (!Text.OnUpdate)
        EwPostSignal(KitSlot(this, &PopupsBlockingTooltip::moveTooltip), this);
}

void PopupsBlockingTooltip::moveTooltip(KitObject*)
{
    // Cleared first, so that setting the text's bounds below cannot call this again, and a later
    // touch position no longer sees a layout pending.
    Text.OnUpdate = KitSlot();
    const int32_t x = TouchPosition.X;
    const int32_t y = TouchPosition.Y;
    const int32_t iScreenWidth = Bounds.Point2.X - Bounds.Point1.X;
    const KitRect symbol = LockSymbol.Bounds;
    const KitRect text = Text.Bounds;
    const int32_t iWidth = (symbol.Point2.X - symbol.Point1.X) + PADDING + (text.Point2.X - text.Point1.X);
    const int32_t iHeight = (text.Point2.Y - text.Point1.Y) + 2 * PADDING;
    int32_t iLeft = x - iWidth / 2;
    int32_t iTop = y - FINGER_DISTANCE - iHeight;
    if (iTop < 0)
    {
        // No room above the finger: beside it, away from the nearer edge.
        iTop = y;
        iLeft = x > iScreenWidth / 2 ? x - FINGER_DISTANCE - iWidth : x + FINGER_DISTANCE;
    }
    // Keeps the bubble on the screen: 200 wide on a screen of 480, a finger at x = 50 gives -50
    // and so 0, while one at x = 460 gives 360 and so 280.
    if (iLeft < 0)
        iLeft = 0;
    else if (iLeft + iWidth > iScreenWidth)
        iLeft = iScreenWidth - iWidth;
    Bubble.OnSetBounds(EwNewRect(iLeft, iTop, iLeft + iWidth, iTop + iHeight));
    LockSymbol.OnSetBounds(moved(symbol, iLeft + PADDING, iTop + PADDING));
    // The text begins at the symbol's right edge and ends at the bubble's, which is how iWidth was
    // summed; it sits 2 pixels higher than the symbol.
    Text.OnSetBounds(moved(text, iLeft + (symbol.Point2.X - symbol.Point1.X) + PADDING, iTop + PADDING - 2));
}

void PopupsBlockingTooltip::OnSetAlpha(int32_t iAlpha)
{
    iAlpha = std::clamp(iAlpha, 0, 255);
    // Early in the fade many steps round to the same alpha, and these need no redraw.
    if (iAlpha == Alpha)
        return;
    Alpha = iAlpha;
    KitColor color = Text.Color;
    color.Alpha = static_cast<uint8_t>(iAlpha);
    Text.OnSetColor(color);
    // The bubble reads its colour through OnGetBubbleColor() and gets no setter call as the text
    // does, so it has to be redrawn explicitly.
    Bubble.drawRectangle();
}

KitObject* PopupsBlockingTooltip::HandleEvent(CoreEvent* pEvent)
{
    auto* pGrab = EwCastObject<CoreCursorGrabEvent>(pEvent);
    if (pGrab && pGrab->Down)
        onCancel(this);
    return DeviceTooltip::HandleEvent(pEvent);
}

// The removal is posted, not done here, because the owner's search through its views may still be
// running. A search that is dedicated to a view or has a retarget reason leaves the tooltip in
// place.
bool PopupsBlockingTooltip::CursorHitTest(KitRect area, int32_t iFinger, int32_t iStrikeCount, CoreView* pDedicated,
                                          uint32_t u32RetargetReason, CoreCursorHit& hit)
{
    // A new finger going down is searched for from the front: the bubble
    // goes, and the search carries on to the control under the finger.
    if (u32RetargetReason == 0 && !pDedicated)
        EwPostSignal(KitSlot(this, &PopupsBlockingTooltip::onCancel), this);
    return DeviceTooltip::CursorHitTest(area, iFinger, iStrikeCount, pDedicated, u32RetargetReason, hit);
}

// Reached from the fade, a touch and the hit test, possibly more than once for one tooltip:
// without an owner the second call removes nothing.
void PopupsBlockingTooltip::onCancel(KitObject*)
{
    Fade.StopEffect();
    if (CoreGroup* pOwner = Owner())
        pOwner->Remove(this);
}

// Offline screen.

PopupsNoConnection::PopupsNoConnection()
{
    Backdrop.OnSetColor(KitColor::FromWord(0xFF000000));
    Text.OnSetBounds(ConfigsScreenSize);
    Text.OnSetString(KitString("OFFLINE"));
    Text.OnSetFont(KitLoadFont(ResFontZ3));
    Text.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Text.OnSetColor(WHITE);
    Add(&Text, 0);

    KeyHandler.OnPress = KitSlot(this, &PopupsNoConnection::KeyWasPressed);
    KeyHandler.OnRelease = KitSlot(this, &PopupsNoConnection::KeyWasPressed);
    KeyHandler.OnHold = KitSlot(this, &PopupsNoConnection::KeyWasPressed);
    KeyHandler.OnSetOwner(this);
    // The base's keys would end it: they do nothing here either.
    for (CoreKeyPressHandler* pHandler : {&EscapeKeyHandler, &EnterKeyHandler, &OkKeyHandler})
    {
        pHandler->OnPress = KitSlot(this, &PopupsNoConnection::KeyWasPressed);
        pHandler->OnRelease = KitSlot(this, &PopupsNoConnection::KeyWasPressed);
        pHandler->OnHold = KitSlot(this, &PopupsNoConnection::KeyWasPressed);
    }
    // Without a press slot a touch outside the panel triggers no close either.
    OutsideTouchHandler.OnPress = KitSlot();
    OutsideTouchHandler.MaxStrikeCount = 99;
}

// Takes the keys and drops them, so none of the slots set above can end the offline screen.
void PopupsNoConnection::KeyWasPressed(KitObject*) {}
