/*
 * Keeps a face, outline, icon and caption in step with touch, a style object and bound parameters.
 * Touch handlers mark the view state stale, and UpdateViewState then picks one look from the
 * enabled, pressed and focused flags. UpdateLayout places the icon by measuring the label in the
 * caption's font, so a new label, icon or font asks for a layout. The caption holds the text
 * around a value, while the value itself reaches it through a reference to ParamValue.
 */
#include "Components/ComponentsPushButton.h"

#include "Components/ComponentsTreeNode.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <string>

namespace
{
constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kSoftHyphen = 0x00AD;

ConfigsPushButtonConfigClass* pushButtonStyle(ComponentsWidgetConfig* pStyle)
{
    return EwCastObject<ConfigsPushButtonConfigClass>(pStyle);
}
}  // namespace

// Escaping is not repeatable: "%" becomes "%%", and a second pass would make it "%%%%", so a text
// goes through here just once. "5 %" comes out as 5, a no-break space, "^", then "%%".
KitString ComponentsPushButton::EscapeText(const KitString& text)
{
    std::u16string out;
    out.reserve(static_cast<size_t>(text.Length()) + 8);
    for (const char16_t c : text.View())
    {
        if (c == u'%' || c == u'^' || c == u'~' || c == kSoftHyphen)
        {
            out += u'%';
            out += c;
        }
        else if (c == u' ')
        {
            out += kNoBreakSpace;
            out += u'^';
        }
        else
            out += c;
    }
    return KitString(std::u16string_view(out));
}

KitString ComponentsPushButton::ValueBeforeUnit(ParameterParameter* pParameter)
{
    // The closing space is added after the escaping, so it gets no break mark and the unit stays
    // on the number's line.
    return EscapeText(EwGetAutoObject(UtilsValueHelper)->GetValueFromFloatParameter(pParameter, true)) +
           EwNewStringChar(kNoBreakSpace);
}

ComponentsPushButton::ComponentsPushButton()
{
    OnSetBounds(EwNewRect(0, 0, 145, 48));

    Face.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop | KitLayoutAlignToBottom);
    Face.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalBg));
    Add(&Face, 0);

    Outline.OnSetFilled(false);
    Outline.OnSetWidth(2);
    Outline.OnSetEdgeRadius(6);
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    Outline.OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorInputOutline,
                                            &UtilsColorsHelperClass::OnSetColorInputOutline));
    Outline.OnSetVisible(false);
    Add(&Outline, 0);

    Add(&IconImage, 0);

    setCaptionFont(KitLoadFont(ResFontH4));
    Caption.OnSetScriptFont(KitLoadFont(ResFontT6));
    Caption.OnSetColor(EwGetVariantOfColor(ResColorBtnNormalText));
    Caption.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    // The caption reads ParamValue through this reference, which is why storeParamValue must
    // notify the reference's observers.
    Caption.OnSetReplacement(KitPropRef<KitString>(this, &ComponentsPushButton::OnGetParamValue, &ComponentsPushButton::OnSetParamValue));
    Add(&Caption, 0);

    FlashTimer.OnSetPeriod(0);
    FlashTimer.OnTrigger = KitSlot(this, &ComponentsPushButton::onFlashTimer);

    // A press only marks the button; the release activates it.
    TouchHandler.OnEnter = KitSlot(this, &ComponentsPushButton::onEnterLeaveTouch);
    TouchHandler.OnLeave = KitSlot(this, &ComponentsPushButton::onEnterLeaveTouch);
    TouchHandler.OnPress = KitSlot(this, &ComponentsPushButton::onPressTouch);
    // A drag in these directions may pass the touch to another handler; the release then finds
    // AutoDeflected set and does not activate.
    TouchHandler.RetargetCondition = KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;

    OnSetAppearance(EwGetAutoObject(ConfigsPushButtonMainConfig));
}

// Label and value.

void ComponentsPushButton::OnSetLabel(const KitString& label)
{
    m_RawLabel = label;
    const KitString escaped = EscapeText(label);
    if (escaped == Label)
        return;
    Label = escaped;
    Caption.OnSetFormatString(Label);
    RequestUpdate(KitViewStatePendingLayout);
    if (Parameter4)
        UpdateParameterData4(this);
}

void ComponentsPushButton::OnSetuseCapitalLetters(bool bCapitals)
{
    if (bCapitals == useCapitalLetters)
        return;
    useCapitalLetters = bCapitals;
    // Capitals are applied once, to the label already set, and OnSetLabel stores them as the raw
    // label; switching the flag off leaves them in place.
    if (bCapitals)
        OnSetLabel(EwGetStringUpper(m_RawLabel));
}

// Takes plain text, whereas the getter returns the escaped form; a text that is already escaped
// goes to storeParamValue instead.
void ComponentsPushButton::OnSetParamValue(KitString value)
{
    storeParamValue(EscapeText(value));
}

void ComponentsPushButton::storeParamValue(const KitString& escaped)
{
    if (escaped == ParamValue)
        return;
    ParamValue = escaped;
    EwNotifyRefObservers(KitPropRef<KitString>(this, &ComponentsPushButton::OnGetParamValue, &ComponentsPushButton::OnSetParamValue));
}

void ComponentsPushButton::OnSetIcon(ResourcesBitmap* pIcon)
{
    if (pIcon == Icon.get())
        return;
    Icon = pIcon;
    IconImage.OnSetBitmap(pIcon);
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsPushButton::OnSetIconFrameNumber(int32_t iFrame)
{
    if (iFrame == IconFrameNumber)
        return;
    IconFrameNumber = iFrame;
    IconImage.OnSetFrameNumber(iFrame);
}

void ComponentsPushButton::OnSetIconColor(KitColor color)
{
    if (color == IconColor)
        return;
    IconColor = color;
    InvalidateViewState();
}

void ComponentsPushButton::OnSetAlignment(int32_t iAlignment)
{
    if (iAlignment == Alignment)
        return;
    Alignment = iAlignment;
    Caption.OnSetAlignment(iAlignment);
}

void ComponentsPushButton::OnSetTextDirectionVertical(bool bVertical)
{
    if (bVertical == TextDirectionVertical)
        return;
    TextDirectionVertical = bVertical;
    Caption.OnSetWrapText(bVertical);
    Caption.OnSetRowDistance(bVertical ? WRAP_ROW_DISTANCE : 0);
}

void ComponentsPushButton::OnSetHeight(int32_t iHeight)
{
    if (iHeight == Height)
        return;
    Height = iHeight;
    RequestUpdate(KitViewStatePendingLayout);
}

// Selector trees.

void ComponentsPushButton::OnSetlastSelectedNode(ComponentsTreeNode* pNode)
{
    if (pNode == lastSelectedNode.get())
        return;
    lastSelectedNode = pNode;
    // Clears what the previous node left, so a branch with no parameter node shows no stale value;
    // a null node ends after this.
    OnSetParamValue(KitString());
    OnSetParameter5(nullptr);
    OnSetParameter4(nullptr);
    if (!pNode)
        return;
    KitRef<EnumsE_SLM_LEVEL_TYPE> levelTypes = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    // Set before the parameters below, because UpdateParameterData5 builds the caption from it.
    m_NodeText = levelTypes->GetTextByEnum(pNode->GetIdByMenuBranch());
    Caption.OnSetFormatString(m_NodeText);
    // The node nearest the root is visited last, so it decides.
    for (ComponentsTreeNode* p = pNode; p; p = p->Parent.get())
        if (auto* pParam = EwCastObject<ComponentsTreeNodeParam>(p))
        {
            OnSetParameter4(pParam->FirstParameter);
            OnSetParameter5(pParam->SecondParameter);
        }
}

void ComponentsPushButton::UpdateParameterData4(KitObject* /*pSender*/)
{
    postOnUpdate();
    // Float text arrives escaped and is stored directly; enumeration text is plain and goes
    // through the escaping setter. Another type leaves ParamValue as it was.
    if (EwCastObject<ParameterTypeFloat>(Parameter4.get()))
        storeParamValue(ValueBeforeUnit(Parameter4));   // the unit follows in the caption's own text
    else if (auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter4.get()))
        OnSetParamValue(pEnum->OnGetText());
    // Posted, not called, so the caption is put together after this update has returned.
    EwPostSignal(KitSlot(this, &ComponentsPushButton::UpdateParameterData5), this);
}

void ComponentsPushButton::UpdateParameterData5(KitObject* /*pSender*/)
{
    // Puts the value in place of the node text's first two characters: of 8 characters, 6 remain
    // behind it. Starting from m_NodeText, not the caption, keeps repeated updates from piling up
    // values.
    if (Parameter5)
        Caption.OnSetFormatString(Parameter5->GetValueAsString() + m_NodeText.Mid(2, m_NodeText.Length() - 2));
}

// Hiding.

void ComponentsPushButton::OnSetHideParameter(ParameterParameter* pParameter)
{
    if (pParameter == HideParameter.get())
        return;
    const KitSlot observer(this, &ComponentsPushButton::onHideParameter);
    // The old parameter is detached first, otherwise its changes would still call onHideParameter.
    if (HideParameter)
        EwDetachObjObserver(observer, HideParameter, 0);
    HideParameter = pParameter;
    if (pParameter)
        EwAttachObjObserver(observer, pParameter, 0);
    EwPostSignal(observer, this);
}

void ComponentsPushButton::onHideParameter(KitObject* /*pSender*/)
{
    auto* pEnum = EwCastObject<ParameterTypeEnum>(HideParameter.get());
    if (!pEnum)
        return;
    // Value 0 hides the button and another value shows it; without an enumeration the visibility
    // stays as it was.
    OnSetVisible(pEnum->ID != 0);
    ConsumeValue(pEnum);
}

// Layout and looks.

void ComponentsPushButton::setCaptionFont(ResourcesFont* pFont)
{
    m_CaptionFont = pFont;
    Caption.OnSetFont(pFont);
}

void ComponentsPushButton::UpdateLayout(KitPoint size)
{
    ComponentsTouchControl::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitPoint origin = Outline.Bounds.Point1;
    KitRect outline{origin, {origin.X + w, origin.Y + h}};
    Face.OnSetBounds(EwNewRect(0, 0, w, h));

    KitRect caption = EwNewRect(0, 0, w, h);
    if (Label.IsEmpty() || !Icon)
        IconImage.OnSetBounds(EwNewRect(0, 0, w, h));
    else
    {
        // With a width of 145, a height of 48, an icon 24 wide and text 60 wide, x is (145 - 24 -
        // 5 - 60) / 2 = 28 and y is 12: the icon covers 28 to 52 and the caption starts at 57. The
        // frame width serves for both sides, so the icon's box is square.
        const int32_t i = Icon->FrameSize.X;
        const int32_t t = m_CaptionFont ? m_CaptionFont->GetTextAdvance(Label) : 0;
        const int32_t x = (w - i - ICON_GAP - t) / 2;
        const int32_t y = (h - i) / 2;
        IconImage.OnSetBounds(EwNewRect(x, y, x + i, y + i));
        caption.Point1.X = x + i + ICON_GAP;
    }

    // A body of 30 in a height of 48 starts at (48 - 30) >> 1 = 9 and ends at 39.
    if (Height < 0 || Height >= h)
    {
        outline.Point1.Y = 0;
        outline.Point2.Y = h;
    }
    else
    {
        outline.Point1.Y = (h - Height) >> 1;
        outline.Point2.Y = outline.Point1.Y + Height;
    }
    Outline.OnSetBounds(outline);
    caption.Point1.Y = outline.Point1.Y;
    caption.Point2.Y = outline.Point2.Y;
    Caption.OnSetBounds(caption);
    // Replaces the full-height bounds given above, so the face, outline and caption share one
    // vertical span.
    Face.OnSetBounds(outline);
}

void ComponentsPushButton::UpdateViewState(uint32_t u32State)
{
    ComponentsTouchControl::UpdateViewState(u32State);
    if (IconColor.Alpha != 0)
        IconImage.OnSetColor(IconColor);
    ConfigsPushButtonConfigClass* pStyle = pushButtonStyle(Appearance);
    if (!pStyle)
        return;
    // The comparison keeps this from asking for a layout at each update; the layout is needed
    // because the icon's place depends on the text width.
    if (pStyle->LabelFont && pStyle->LabelFont.get() != m_CaptionFont.get())
    {
        setCaptionFont(pStyle->LabelFont);
        RequestUpdate(KitViewStatePendingLayout);
    }
    Caption.OnSetScriptFont(pStyle->ScriptFont);

    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    Outline.OnSetVisible(bEnabled && pStyle->ShowRoundedRect);
    // Touch stays on while the button is disabled, because the release shows the reason; a hidden
    // button has it turned off at the end.
    TouchHandler.OnSetEnabled(true);

    const bool bPressed = (TouchHandler.Down && TouchHandler.Inside) || FlashTimer.Enabled ||
                          (u32State & KitViewStateSelected) != 0 || Selected;
    // Disabled wins over pressed, and pressed over focused: a focused button under the finger gets
    // the pressed look.
    SConfigsButtonLook look = !bEnabled                          ? pStyle->DisabledLook()
                              : bPressed                         ? pStyle->PressedLook()
                              : (u32State & KitViewStateFocused) ? pStyle->FocusedLook()
                                                                 : pStyle->DefaultLook();
    // A checked button keeps its pressed frame when disabled.
    if (!bEnabled && Checked)
        look.iFrame = pStyle->FaceFramePressed;
    Face.OnSetBitmap(look.pFace);
    Face.OnSetFrameNumber(look.iFrame);
    Face.OnSetColor(look.Tint);
    Caption.OnSetColor(look.Text);
    IconImage.OnSetColor(look.Text);

    if (!(u32State & KitViewStateVisible))
        TouchHandler.OnSetEnabled(false);
}

// Touch.

void ComponentsPushButton::onEnterLeaveTouch(KitObject* /*pSender*/)
{
    InvalidateViewState();
}

void ComponentsPushButton::onPressTouch(KitObject* /*pSender*/)
{
    InvalidateViewState();
    // A running timer means an earlier tap still waits for its activation. It is stopped first, so
    // that the same tap cannot activate again when the time is up.
    if (FlashTimer.Enabled)
    {
        FlashTimer.OnSetEnabled(false);
        onActivate(this);
    }
}

void ComponentsPushButton::onReleaseTouch(KitObject* pSender)
{
    ComponentsTouchControl::onReleaseTouch(pSender);
    InvalidateViewState();
    if (!TouchHandler.Inside || TouchHandler.AutoDeflected)
        return;
    ConfigsPushButtonConfigClass* pStyle = pushButtonStyle(Appearance);
    activateOrFlash(FlashTimer, pStyle ? pStyle->MinPressedDuration : 0);
}

void ComponentsPushButton::onFlashTimer(KitObject* /*pSender*/)
{
    // Stopped before the new look is worked out, since UpdateViewState counts a running timer as
    // pressed.
    FlashTimer.OnSetEnabled(false);
    InvalidateViewState();
    onActivate(this);
}
