#pragma once
// Sliders bound to a parameter.
//
// ComponentsSlider: the kit's horizontal slider over an integer parameter
// (ParameterTypeUint32 or ParameterTypeInt32). The knob follows the
// parameter except while a finger holds it; a drag, a key step or a tap on
// the track sets the value and publishes it. A tap jumps the knob to the
// tapped place.
//
// ComponentsEnumSlider: the same over an enumeration; the positions of the
// slider are the enumeration's valid entries, in their order.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "kit/widgetset/WidgetSet.h"

class ParameterTypeEnum;

class ComponentsSlider : public ComponentsGroup
{
    KIT_CLASS(ComponentsSlider, ComponentsGroup, "Components::Slider")
public:
    ComponentsSlider();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    // Follows the parameter unless a finger holds the knob; never
    // publishes.
    void UpdateParameterData(KitObject* pSender) override;

    // Stores a changed value and writes it to the parameter, which
    // publishes it; a parameter that is no number is left alone, with a
    // trace.
    virtual void OnSetValue(int32_t iValue);
    int32_t OnGetValue() { return Value; }
    void OnSetmaxValue(int32_t iValue);
    void OnSetminValue(int32_t iValue);
    void OnSetStepSize(int32_t iValue);
    void OnSetOnChange(const KitSlot& slot);

    // Whether a finger holds the knob or the track.
    bool IsHeld() const;

    WidgetSetHorizontalSlider Slider;
    CoreWipeTouchHandler WipeHandler;
    CoreSimpleTouchHandler TouchHandler;

    int32_t Value = 0;
    int32_t maxValue = 100;
    int32_t minValue = 0;
    int32_t StepSize = 1;
    // Signalled (or posted, after a tap) when the user changed the value.
    KitSlot OnChange;

protected:
    // The knob without writing the outlet back into the parameter: Value
    // takes the position first, so the outlet's write is no change.
    void showPosition(int32_t iPosition);

private:
    void onChange(KitObject* pSender);
    void slideTouch(KitObject* pSender);
    void dragTouch(KitObject* pSender);
    // The value under the finger's x in the tap area.
    int32_t valueAt(int32_t x);
    void onKnobStart(KitObject* pSender);
    void onKnobEnd(KitObject* pSender);

    bool m_bKnobHeld = false;
};

class ComponentsEnumSlider : public ComponentsSlider
{
    KIT_CLASS(ComponentsEnumSlider, ComponentsSlider, "Components::EnumSlider")
public:
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    // v is a position among the valid entries; the enumeration takes that
    // entry's id and publishes it.
    void OnSetValue(int32_t iValue) override;
};
