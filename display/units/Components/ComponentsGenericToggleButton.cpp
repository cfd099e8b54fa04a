#include "Components/ComponentsGenericToggleButton.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameter/Parameter.h"

#include <limits>

namespace
{
KitColor withAlpha(KitColor color, uint8_t u8Alpha)
{
    color.Alpha = u8Alpha;
    return color;
}
}  // namespace

ParameterTypeEnum* ComponentsGenericToggleButton::OnOffParameter(ParameterParameter* pParameter)
{
    if (EwCastObject<EnumsE_OFF_ON>(pParameter) || EwCastObject<EnumsE_BOOLEAN>(pParameter))
        return static_cast<ParameterTypeEnum*>(pParameter);
    return nullptr;
}

ComponentsGenericToggleButton::ComponentsGenericToggleButton()
{
    OnSetBounds(EwNewRect(0, 0, 60, 60));
    TouchHandler.OnSetLayout(KitLayoutAlignToLeft | KitLayoutAlignToRight | KitLayoutAlignToTop |
                             KitLayoutAlignToBottom);
    TouchHandler.RetargetCondition =
        KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;
    // Any number of quick taps, each one a switch.
    TouchHandler.MaxStrikeCount = std::numeric_limits<int32_t>::max();
    TouchHandler.OnPress = KitSlot(this, &ComponentsGenericToggleButton::onPressTouch);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsGenericToggleButton::onReleaseTouch);
    Add(&TouchHandler, 0);
    Track.OnSetBitmap(KitLoadBitmap(ResSwitchBackground));
    Add(&Track, 0);
    Knob.OnSetBitmap(KitLoadBitmap(ResKreis_30px));
    Knob.OnSetFrameNumber(0);
    Add(&Knob, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsToggleItemDefaultConfig));
}

void ComponentsGenericToggleButton::OnSetActive(bool bActive)
{
    Active = bActive;
    InvalidateViewState();
}

void ComponentsGenericToggleButton::OnSetReadOnly(bool bReadOnly)
{
    if (bReadOnly == ReadOnly)
        return;
    ReadOnly = bReadOnly;
    InvalidateViewState();
}

void ComponentsGenericToggleButton::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Track.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    const int32_t iKnobWidth = Knob.Bitmap ? Knob.Bitmap->FrameSize.X : 0;
    Knob.OnSetBounds(EwNewRect(Knob.Bounds.Point1.X, 0, Knob.Bounds.Point1.X + iKnobWidth, size.Y));
    TouchHandler.SetArea(KitRect{{0, 0}, size});
}

void ComponentsGenericToggleButton::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    auto* pStyle = EwCastObject<ConfigsToggleConfig>(Appearance.get());
    if (!pStyle)
        return;
    const int32_t w = Bounds.Point2.X - Bounds.Point1.X;
    const int32_t iKnobWidth = Knob.Bounds.Point2.X - Knob.Bounds.Point1.X;
    const uint8_t u8Alpha = (u32State & KitViewStateEnabled) ? 255 : pStyle->DisabledAlpha;
    KitColor knob = Active ? pStyle->KnobColorOn : pStyle->KnobColorOff;
    KitColor track = Active ? pStyle->SwitchColorOn : pStyle->SwitchColorOff;
    // The track bitmap is drawn turned by half a turn while on; its
    // placeholder frames are symmetric, so the turn shows no difference.
    const int32_t x = Active ? w / 2 : w / 2 - iKnobWidth;
    Knob.OnSetBounds(EwNewRect(x, Knob.Bounds.Point1.Y, x + iKnobWidth, Knob.Bounds.Point2.Y));
    Knob.OnSetColor(withAlpha(knob, u8Alpha));
    Track.OnSetColor(withAlpha(track, u8Alpha));
    Track.OnSetFrameNumber(ReadOnly ? 1 : 0);
    if (ReadOnly)
        Knob.ChangeViewState(0, KitViewStateVisible);
    else
        Knob.ChangeViewState(KitViewStateVisible, 0);
}

void ComponentsGenericToggleButton::onPressTouch(KitObject* /*pSender*/)
{
    InvalidateViewState();
}

void ComponentsGenericToggleButton::onReleaseTouch(KitObject* /*pSender*/)
{
    if (!TouchHandler.Inside || TouchHandler.AutoDeflected)
        return;
    // A touch on the disabled switch ends here: a switch shows no reason.
    if (DisabledTouchPosition.X >= 0)
    {
        DisabledTouchPosition = KitPoint{-1, 0};
        return;
    }
    if (ReadOnly)
        return;
    Toggle();
}

void ComponentsGenericToggleButton::Toggle()
{
    if (!IsEnabledOnPath())
        return;
    ParameterTypeEnum* pEnum = OnOffParameter(Parameter);
    if (!pEnum)
    {
        // Only a parameter the switch cannot read is left alone.
        if (Parameter)
            return;
        Active = !Active;
        InvalidateViewState();
        if (OnChange)
            EwSignal(OnChange, this);
        return;
    }
    pEnum->SetIDPure(Active ? 0 : 1);
    if (!WaitForAnswer)
    {
        pEnum->Publish();
        pEnum->notifyThis();
        InvalidateViewState();
        return;
    }
    waitingForAnswer = true;
    enabledBeforeWait = Enabled;
    Enabled = false;
    updateEnable(this);
    pEnum->Publish();
    // Whatever the answer is, even the old value, it is a change.
    ConsumeValue(pEnum);
    InvalidateViewState();
}

void ComponentsGenericToggleButton::UpdateParameterData(KitObject* /*pSender*/)
{
    postOnUpdate();
    if (!Parameter)
        return;
    if (waitingForAnswer)
    {
        waitingForAnswer = false;
        ComponentsGroup::OnSetEnabled(enabledBeforeWait);
    }
    ParameterTypeEnum* pEnum = OnOffParameter(Parameter);
    if (!pEnum)
        return;
    Active = pEnum->ID != 0;
    InvalidateViewState();
    if (OnChange)
        EwSignal(OnChange, this);
}

void ComponentsGenericToggleButton::OnSetEnabled(bool bEnabled)
{
    enabledBeforeWait = bEnabled;
    if (waitingForAnswer)
        return;
    ComponentsGroup::OnSetEnabled(bEnabled);
}

// The row.

ComponentsGenericToggleButtonForParameter::ComponentsGenericToggleButtonForParameter()
{
    OnSetBounds(EwNewRect(0, 0, 323, 60));
    Title.OnSetFont(KitLoadFont(ResFontT3));
    Add(&Title, 0);
    // The row takes the touches itself, at the press.
    Switch.TouchHandler.OnSetEnabled(false);
    Switch.OnChange = KitSlot(this, &ComponentsGenericToggleButtonForParameter::updateFromToggle);
    Add(&Switch, 0);
    TextForToggleButton = KitString("Caption");
    Title.OnSetTitle(TextForToggleButton);
}

void ComponentsGenericToggleButtonForParameter::UpdateLayout(KitPoint size)
{
    ComponentsTouchControl::UpdateLayout(size);
    const int32_t w = size.X;
    const int32_t h = size.Y;
    const KitPoint origin = Title.Bounds.Point1;
    Title.OnSetBounds(KitRect{origin, {w - SWITCH_WIDTH, h}});
    Switch.OnSetBounds(EwNewRect(w - SWITCH_WIDTH, 0, w, h));
    TouchHandler.SetArea(EwNewRect(w / 2, 0, w, h));
}

void ComponentsGenericToggleButtonForParameter::UpdateViewState(uint32_t u32State)
{
    ComponentsTouchControl::UpdateViewState(u32State);
    Switch.OnSetEnabled((u32State & KitViewStateEnabled) != 0);
}

void ComponentsGenericToggleButtonForParameter::OnSetParameter(ParameterParameter* pParameter)
{
    Switch.OnSetParameter(pParameter);
}

void ComponentsGenericToggleButtonForParameter::onActivate(KitObject* pSender)
{
    if (ReadOnly)
        return;
    const bool bEnabled = HasState(KitViewStateEnabled);
    // Activation when enabled, the reason tooltip when not.
    ComponentsTouchControl::onActivate(pSender);
    if (!bEnabled)
        return;
    Switch.Toggle();
    OnSetActive(Switch.Active);
}

void ComponentsGenericToggleButtonForParameter::OnSetTextForToggleButton(const KitString& text)
{
    if (text == TextForToggleButton)
        return;
    TextForToggleButton = text;
    Title.OnSetTitle(text);
}

void ComponentsGenericToggleButtonForParameter::OnSetActive(bool bActive)
{
    if (bActive == Active)
        return;
    Active = bActive;
    Switch.OnSetActive(bActive);
}

void ComponentsGenericToggleButtonForParameter::OnSetReadOnly(bool bReadOnly)
{
    if (bReadOnly == ReadOnly)
        return;
    ReadOnly = bReadOnly;
    Switch.OnSetReadOnly(bReadOnly);
}

void ComponentsGenericToggleButtonForParameter::OnSetWaitForAnswer(bool bWait)
{
    if (bWait == WaitForAnswer)
        return;
    WaitForAnswer = bWait;
    Switch.WaitForAnswer = bWait;
}

void ComponentsGenericToggleButtonForParameter::OnSetonUserInteraction(const KitSlot& slot)
{
    if (slot == onUserInteraction)
        return;
    onUserInteraction = slot;
    EwIdleSignal(KitSlot(this, &ComponentsGenericToggleButtonForParameter::updateFromToggle), this);
}

void ComponentsGenericToggleButtonForParameter::updateFromToggle(KitObject* /*pSender*/)
{
    OnSetActive(Switch.Active);
    if (onUserInteraction)
        EwSignal(onUserInteraction, this);
}
