#include "Application/ApplicationSTIPA_Settings.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"

namespace
{
// Global-state conditions (bit n of the words as condition n * 4, +2
// disables instead of hiding).
constexpr uint32_t kHiddenByBit2 = 8;                // A2 set
constexpr uint32_t kDisabledWhileSeriesActive = 66;  // A16 set
constexpr uint32_t kDisabledWhileRunning = 134;      // B1 set
constexpr int32_t kLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kRowHeight = 60;

void conditions(ComponentsGroup& widget, std::initializer_list<uint32_t> aConditions)
{
    uint32_t* apSlot[] = {&widget.GlobalState0, &widget.GlobalState1, &widget.GlobalState2};
    size_t i = 0;
    for (uint32_t u32Condition : aConditions)
        *apSlot[i++] = u32Condition;
}

// A label 240 wide on the left, its menu 200 wide on the right.
void row(CoreGroup& page, ComponentsEntryTitle& label, ComponentsDropDownMenuEnum& menu, int32_t iTop, ParameterParameter* pParameter)
{
    label.OnSetBounds(EwNewRect(20, iTop, 260, iTop + kRowHeight));
    label.OnSetAlignment(kLeftMiddle);
    // "Ambient noise time" is wider than the 240-pixel label in the title
    // face; the rows of the page share the entry face, which holds it.
    label.OnSetFont(KitLoadFont(ResFontT3));
    page.Add(&label, 0);
    menu.OnSetBounds(EwNewRect(260, iTop, 460, iTop + kRowHeight));
    menu.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    menu.OnSetParameter(pParameter);
    page.Add(&menu, 0);
}
}  // namespace

ApplicationSTIPA_Settings::ApplicationSTIPA_Settings()
{
    row(*this, EditionLabel, EditionMenu, 10, EwGetAutoObject(ParametersSTIPA_EDITION));
    // "ed5.0" closed, the full titles of the editions in the list.
    EditionMenu.OnSetuseShortTextInTitle(true);
    row(*this, UnitLabel, UnitMenu, 70, EwGetAutoObject(ParametersUNITS_STI));
    for (ComponentsGroup* p : {static_cast<ComponentsGroup*>(&EditionLabel), static_cast<ComponentsGroup*>(&EditionMenu),
                               static_cast<ComponentsGroup*>(&UnitLabel), static_cast<ComponentsGroup*>(&UnitMenu)})
        conditions(*p, {kDisabledWhileSeriesActive, kDisabledWhileRunning});

    Line.OnSetBounds(EwNewRect(20, 130, 460, 150));
    conditions(Line, {kHiddenByBit2});
    Add(&Line, 0);

    row(*this, NoiseTimeLabel, NoiseTimeMenu, 150, EwGetAutoObject(ParametersSTIPA_AN_MEASURE_TIME));
    conditions(NoiseTimeLabel, {kDisabledWhileSeriesActive, kDisabledWhileRunning});
    conditions(NoiseTimeMenu, {kDisabledWhileRunning});
    setTexts();
}

void ApplicationSTIPA_Settings::ReInit()
{
    ApplicationMeasFunctionSettingsOverview::ReInit();
    setTexts();
}

void ApplicationSTIPA_Settings::setTexts()
{
    EditionLabel.OnSetTitle(KitString("Edition"));
    EditionMenu.OnSetListTitle(KitString("Edition"));
    UnitLabel.OnSetTitle(KitString("Unit"));
    UnitMenu.OnSetListTitle(KitString("Unit"));
    NoiseTimeLabel.OnSetTitle(KitString("Ambient noise time"));
    NoiseTimeMenu.OnSetListTitle(KitString("Ambient noise time"));
}
