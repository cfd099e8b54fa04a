#pragma once
// The panels of the level meter's numerical screen: one measured level in
// large digits with its unit and unit prefix, range marks and limit colour,
// and a button that names the reading and opens the panel's settings popup.
// The base is never built alone; SMALL, MIDDLE and BIG fix size and fonts,
// STIPA is a SMALL panel whose button does nothing.
//
// Parameter is the measured-value record, Parameter1 the level type (the
// reading), Parameter2 the unit set; Parameter4 is handed to the button.
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsPushButton.h"
#include "Components/ComponentsTextView.h"

class EnumsE_SLM_PANEL;

class ComponentsDisplay_MeasValue : public ComponentsGroup
{
    KIT_CLASS(ComponentsDisplay_MeasValue, ComponentsGroup, "Components::Display_MeasValue")
public:
    // Ends with Init.
    ComponentsDisplay_MeasValue();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void UpdateParameterData(KitObject* pSender) override;
    void UpdateParameterData1(KitObject* pSender) override;
    void UpdateParameterData2(KitObject* pSender) override;
    void OnSetParameter4(ParameterParameter* pParameter) override;

    // Each stores a changed value and shows prefix and unit again.
    void OnSetUnitString(const KitString& unit);
    void OnSetUnitStringPrefix(const KitString& prefix);
    // Binds value, reading and unit set of the panel's number.
    void OnSetPanelParameter(EnumsE_SLM_PANEL* pPanel);
    void Init();
    // Opens the settings popup of PanelIndex.
    void onPressSettings(KitObject* pSender);

    ViewsRectangle Background;
    ComponentsTextView ValueText;
    ComponentsTextView UnitText;
    ComponentsPushButton SettingsButton;

    KitString UnitString;
    KitString UnitStringPrefix;
    KitRef<EnumsE_SLM_PANEL> PanelParameter;
    int32_t PanelIndex = 0;
    // -1: the global precision.
    int32_t Decimals = 1;

private:
    void showUnit();
};

class ComponentsDisplay_MeasValue_SMALL : public ComponentsDisplay_MeasValue
{
    KIT_CLASS(ComponentsDisplay_MeasValue_SMALL, ComponentsDisplay_MeasValue, "Components::Display_MeasValue_SMALL")
public:
    ComponentsDisplay_MeasValue_SMALL();

    // A change of the styles loads the value font again and places the unit
    // under the value.
    KitObject* HandleEvent(CoreEvent* pEvent) override;
    void UpdateLayout(KitPoint size) override;
    // The global precision, unless the unit has no decimals.
    void UpdateParameterData(KitObject* pSender) override;

    // The unit's baseline on the lower edge of the vertically centred value.
    void updateUnitHeight(KitObject* pSender);
};

class ComponentsDisplay_MeasValue_MIDDLE : public ComponentsDisplay_MeasValue
{
    KIT_CLASS(ComponentsDisplay_MeasValue_MIDDLE, ComponentsDisplay_MeasValue, "Components::Display_MeasValue_MIDDLE")
public:
    ComponentsDisplay_MeasValue_MIDDLE();
    void UpdateLayout(KitPoint size) override;
};

class ComponentsDisplay_MeasValue_BIG : public ComponentsDisplay_MeasValue
{
    KIT_CLASS(ComponentsDisplay_MeasValue_BIG, ComponentsDisplay_MeasValue, "Components::Display_MeasValue_BIG")
public:
    ComponentsDisplay_MeasValue_BIG();
    void UpdateLayout(KitPoint size) override;
};

// The speech-intelligibility screen feeds its own parameters and unit.
class ComponentsDisplay_MeasValue_STIPA : public ComponentsDisplay_MeasValue_SMALL
{
    KIT_CLASS(ComponentsDisplay_MeasValue_STIPA, ComponentsDisplay_MeasValue_SMALL,
              "Components::Display_MeasValue_STIPA")
public:
    ComponentsDisplay_MeasValue_STIPA();
};
