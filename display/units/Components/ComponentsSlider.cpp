#include "Components/ComponentsSlider.h"

#include "Configs/ConfigsPresets.h"
#include "Parameter/Parameter.h"

#include <algorithm>
#include <cstdint>

ComponentsSlider::ComponentsSlider()
{
    OnSetBounds(EwNewRect(0, 0, 300, 50));
    Slider.OnSetBounds(EwNewRect(0, 0, 300, 40));
    Slider.OnSetMaxValue(100);
    Slider.OnSetMinValue(0);
    Slider.OnSetAppearance(EwGetAutoObject(ConfigsHorizontalSlider_Large));
    Slider.OnSetOutlet(KitPropRef<int32_t>(this, &ComponentsSlider::OnGetValue, &ComponentsSlider::OnSetValue));
    Slider.OnChange = KitSlot(this, &ComponentsSlider::onChange);
    Slider.OnStart = KitSlot(this, &ComponentsSlider::onKnobStart);
    Slider.OnEnd = KitSlot(this, &ComponentsSlider::onKnobEnd);
    Add(&Slider, 0);
    WipeHandler.OnSetBounds(EwNewRect(0, 0, 300, 50));
    Add(&WipeHandler, 0);
    // Fixed: the layout leaves the tap area as it is.
    TouchHandler.SetArea(EwNewRect(0, 0, 300, 50));
    // The kit's touch handlers take no finger handed over by another, so
    // the tap area drags the knob itself; only an upright wipe goes on, to
    // a list or page the slider lies in.
    TouchHandler.RetargetCondition = KitRetargetWipeUp | KitRetargetWipeDown;
    TouchHandler.OnPress = KitSlot(this, &ComponentsSlider::slideTouch);
    TouchHandler.OnDrag = KitSlot(this, &ComponentsSlider::dragTouch);
    Add(&TouchHandler, 0);
}

bool ComponentsSlider::IsHeld() const
{
    return m_bKnobHeld || TouchHandler.Down;
}

void ComponentsSlider::OnSetValue(int32_t iValue)
{
    if (iValue == Value)
        return;
    Value = iValue;
    if (auto* pUint = EwCastObject<ParameterTypeUint32>(Parameter.get()))
        pUint->OnSetValue(static_cast<uint32_t>(std::max(iValue, 0)));
    else if (auto* pInt = EwCastObject<ParameterTypeInt32>(Parameter.get()))
        pInt->OnSetValue(iValue);
    else
        EwTrace("%s%*%s", "Cannot Slide", Parameter.get(), " because it is not a Number Value");
}

void ComponentsSlider::OnSetmaxValue(int32_t iValue)
{
    if (iValue == maxValue)
        return;
    maxValue = iValue;
    Slider.OnSetMaxValue(iValue);
}

void ComponentsSlider::OnSetminValue(int32_t iValue)
{
    if (iValue == minValue)
        return;
    minValue = iValue;
    Slider.OnSetMinValue(iValue);
}

void ComponentsSlider::OnSetStepSize(int32_t iValue)
{
    if (iValue == StepSize)
        return;
    StepSize = iValue;
    Slider.OnSetStepSize(iValue);
}

void ComponentsSlider::OnSetOnChange(const KitSlot& slot)
{
    OnChange = slot;
}

void ComponentsSlider::showPosition(int32_t iPosition)
{
    const int32_t iLow = std::min(Slider.MinValue, Slider.MaxValue), iHigh = std::max(Slider.MinValue, Slider.MaxValue);
    iPosition = std::clamp(iPosition, iLow, iHigh);
    Value = iPosition;
    Slider.OnSetCurrentValue(iPosition);
}

void ComponentsSlider::UpdateParameterData(KitObject* /*pSender*/)
{
    if (!Parameter || IsHeld())
        return;
    if (auto* pUint = EwCastObject<ParameterTypeUint32>(Parameter.get()))
        // Read wider than int32 so that a value past INT32_MAX is limited,
        // not wrapped to a negative position.
        showPosition(static_cast<int32_t>(std::min<int64_t>(pUint->Value, INT32_MAX)));
    else if (auto* pInt = EwCastObject<ParameterTypeInt32>(Parameter.get()))
        showPosition(pInt->Value);
}

void ComponentsSlider::onChange(KitObject* /*pSender*/)
{
    EwSignal(OnChange, this);
}

void ComponentsSlider::onKnobStart(KitObject* /*pSender*/)
{
    m_bKnobHeld = true;
}

void ComponentsSlider::onKnobEnd(KitObject* /*pSender*/)
{
    m_bKnobHeld = false;
}

int32_t ComponentsSlider::valueAt(int32_t x)
{
    const int32_t w = std::max(1, Bounds.Point2.X - Bounds.Point1.X);
    x = std::clamp(x, 0, w);
    const int64_t iSpan = static_cast<int64_t>(Slider.MaxValue) - Slider.MinValue + 1;
    // The right edge would be one past the range.
    return Slider.Snapped(static_cast<int32_t>(std::min<int64_t>(iSpan * x / w + Slider.MinValue, Slider.MaxValue)));
}

void ComponentsSlider::dragTouch(KitObject* /*pSender*/)
{
    const int32_t v = valueAt(TouchHandler.CurrentPos.X);
    if (v == Slider.CurrentValue)
        return;
    // Through the kit slider, whose outlet sets and publishes the value.
    Slider.OnSetCurrentValue(v);
    EwSignal(OnChange, this);
}

void ComponentsSlider::slideTouch(KitObject* /*pSender*/)
{
    const int32_t v = valueAt(TouchHandler.CurrentPos.X);
    if (v != Value)
        EwPostSignal(OnChange, this);
    Slider.OnSetCurrentValue(v);
    OnSetValue(v);
}

void ComponentsSlider::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    const bool bEnabled = (u32State & KitViewStateEnabled) != 0;
    Slider.OnSetEnabled(bEnabled);
    // The kit's wipe handler cannot hand touches on: while enabled it stands
    // aside, so that drags reach the kit slider; while disabled it keeps
    // every touch and the tap area takes none.
    WipeHandler.Enabled = !bEnabled;
    TouchHandler.Enabled = bEnabled;
}

void ComponentsSlider::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Slider.OnSetBounds(KitRect{Slider.Bounds.Point1, size});
    WipeHandler.OnSetBounds(KitRect{WipeHandler.Bounds.Point1, size});
}

void ComponentsEnumSlider::UpdateParameterData(KitObject* /*pSender*/)
{
    if (!Parameter || IsHeld())
        return;
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
        return;
    const int32_t n = pEnum->GetNoOfValidElements();
    // No valid entry: no range to slide over.
    Slider.OnSetVisible(n > 0);
    if (n <= 0)
        return;
    OnSetmaxValue(n - 1);
    OnSetminValue(0);
    showPosition(std::max(0, pEnum->GetValidIndexByID(pEnum->ID)));
}

void ComponentsEnumSlider::OnSetValue(int32_t iValue)
{
    if (iValue == Value)
        return;
    auto* pEnum = EwCastObject<ParameterTypeEnum>(Parameter.get());
    if (!pEnum)
    {
        Value = iValue;
        EwTrace("%s%*%s", "Cannot Slide", Parameter.get(), " because it is not a Number Value");
        return;
    }
    const int32_t iId = pEnum->GetValidIDByIndex(iValue);
    // A position past the valid entries (none at all, or a stale range)
    // names no entry.
    if (iId < 0)
        return;
    Value = iValue;
    pEnum->OnSetID(iId);
}

void ComponentsEnumSlider::UpdateViewState(uint32_t u32State)
{
    ComponentsSlider::UpdateViewState(u32State);
    Slider.InvalidateViewState();
}
