#pragma once
// Hours, minutes and seconds in five texts, centred in the widget, the hours
// optional: ComponentsTimerComponent lays them out by the font's advances of
// "9" and ":"; ComponentsTimerWithStructuredTimeParameter shows a time
// record (Parameter, a StructsS_TIMER) in them.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"

class ComponentsTimerComponent : public ComponentsGroup
{
    KIT_CLASS(ComponentsTimerComponent, ComponentsGroup, "Components::TimerComponent")
public:
    ComponentsTimerComponent();

    // Each field two "9" wide, each colon one ":" wide, the block centred;
    // without a font in HoursText only the group's own layout.
    void UpdateLayout(KitPoint size) override;
    // A push-button style gives font and colour of all five texts.
    void UpdateViewState(uint32_t u32State) override;

    // Stores a changed value and lays the widget out again at once.
    void OnSetHideHours(bool bHide);

    ViewsText HoursText;
    ViewsText MinutesText;
    ViewsText SecondsText;
    ViewsText HoursColon;
    ViewsText MinutesColon;
    bool HideHours = false;

protected:
    void layoutNow();
};

class ComponentsTimerWithStructuredTimeParameter : public ComponentsTimerComponent
{
    KIT_CLASS(ComponentsTimerWithStructuredTimeParameter, ComponentsTimerComponent,
              "Components::TimerWithStructuredTimeParameter")
public:
    ComponentsTimerWithStructuredTimeParameter();

    // The numbers take Font; the colons keep the style's.
    void UpdateViewState(uint32_t u32State) override;
    // "--" in each number while the record is not defined.
    void UpdateParameterData(KitObject* pSender) override;

    // Stores a changed font and looks again.
    void OnSetFont(ResourcesFont* pFont);

    KitRef<ResourcesFont> Font;
};
