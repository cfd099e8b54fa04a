#pragma once
// A read-only pill that shows an enumeration parameter: an on/off value as
// one of two texts, on blue when on and amber when off; any other
// enumeration as its value text, blue for the values in EnumValuesToShowOn.
//
// GUI thread only.

#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsTextView.h"

class ComponentsOnOffViewer_Text : public ComponentsGroup
{
    KIT_CLASS(ComponentsOnOffViewer_Text, ComponentsGroup, "Components::OnOffViewer_Text")
public:
    ComponentsOnOffViewer_Text();

    // Whether the value is one of the mask's; values outside 0..31 are none.
    static bool ShownOn(uint32_t u32Mask, int32_t iValue);

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;

    // Shown at the next update.
    void OnSetOffText(const KitString& text);
    void OnSetOnText(const KitString& text);
    void OnSetFont(ResourcesFont* pFont);
    // Updates at once.
    void OnSetEnumValuesToShowOn(uint32_t u32Mask);

    ComponentsRoundedVectorRectangle Pill;
    ComponentsTextView Text;

    KitString OffText;
    KitString OnText;
    uint32_t EnumValuesToShowOn = 0;
    KitRef<ResourcesFont> Font;
    // Posted after every update.
    KitSlot OnValueShown;
    int32_t PillHeight = 35;
};
