/*
 * Lays out the settings page from top to bottom, ties the editors to their RT60 parameters and
 * gives the widgets the global-state conditions that hide or disable them. The constructor does
 * the geometry, bindings and conditions, then calls __ReInit for the texts; ReInit repeats only
 * the texts, after the base. Edits go through the bound parameters, except the trigger level,
 * whose button opens a popup. The bindings have to precede __ReInit, because the trigger button's
 * label takes its unit from the bound parameter.
 */
#include "Application/ApplicationRT_Settings.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsPopup.h"

namespace
{
// Global-state conditions (bit n of the words as condition n * 4, +2
// disables instead of hiding, +1 holds while the bit is clear).
constexpr uint32_t kHiddenByBit2 = 8;               // A2 set
constexpr uint32_t kHiddenByBit7 = 28;              // A7 set
// 66 is 16 * 4 + 2: bit 16, disabling. The B word continues after the 32 A bits, so B1 is 33 * 4 +
// 2 = 134 and B8 is 40 * 4 + 2 = 162.
constexpr uint32_t kDisabledWhileSeriesActive = 66; // A16 set
constexpr uint32_t kHiddenByBit23 = 92;             // A23 set
constexpr uint32_t kDisabledWhileRunning = 134;     // B1 set
constexpr uint32_t kDisabledWhileLocked = 162;      // B8 set
constexpr int32_t kLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kEditButtonHeight = 40;

// Fills the widget's condition slots from GlobalState0 upwards in list order. There are four slots
// and no bounds check, so a list may hold at most four conditions; the longest here has three.
// Slots beyond the list keep their value, so a second call with a shorter list would not clear the
// earlier ones.
void conditions(ComponentsGroup& widget, std::initializer_list<uint32_t> aConditions)
{
    uint32_t* apSlot[] = {&widget.GlobalState0, &widget.GlobalState1, &widget.GlobalState2, &widget.GlobalState3};
    size_t i = 0;
    for (uint32_t u32Condition : aConditions)
        *apSlot[i++] = u32Condition;
}
}  // namespace

ApplicationRT_Settings::ApplicationRT_Settings()
{
    ResultsTitle.OnSetBounds(EwNewRect(20, 10, 460, 55));
    ResultsTitle.OnSetAlignment(kLeftMiddle);
    Add(&ResultsTitle, 0);

    struct SCheck
    {
        ComponentsCheckboxSelector* Box;
        ParameterParameter* Selection;
        int32_t Left;
        bool HiddenByBit2;
    };
    // Four columns of 110 pixels: the last starts at 350 and ends at 460, the right edge of the
    // rows below. T15 and EDT also carry the bit 2 condition, so that bit leaves T30 and T20 on
    // the page.
    const SCheck aChecks[] = {
        {&T30Check, EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30), 20, false},
        {&T20Check, EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20), 130, false},
        {&T15Check, EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15), 240, true},
        {&EDTCheck, EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT), 350, true},
    };
    for (const SCheck& check : aChecks)
    {
        check.Box->OnSetBounds(EwNewRect(check.Left, 55, check.Left + 110, 105));
        check.Box->OnSetParameter(check.Selection);
        if (check.HiddenByBit2)
            conditions(*check.Box, {kDisabledWhileRunning, kHiddenByBit2});
        else
            conditions(*check.Box, {kDisabledWhileRunning});
        Add(check.Box, 0);
    }

    // Each row starts where the one above ends, so a changed height means moving every row below
    // it. A label, its editor and its line need matching hide conditions, or one would stay behind
    // alone.
    ResultsLine.OnSetBounds(EwNewRect(20, 105, 460, 125));
    conditions(ResultsLine, {kHiddenByBit7});
    Add(&ResultsLine, 0);

    ResolutionLabel.OnSetBounds(EwNewRect(20, 125, 260, 185));
    ResolutionLabel.OnSetAlignment(kLeftMiddle);
    conditions(ResolutionLabel, {kHiddenByBit7});
    Add(&ResolutionLabel, 0);
    ResolutionMenu.OnSetBounds(EwNewRect(260, 125, 460, 185));
    ResolutionMenu.OnSetParameter(EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION));
    conditions(ResolutionMenu, {kDisabledWhileRunning, kDisabledWhileLocked, kHiddenByBit7});
    Add(&ResolutionMenu, 0);

    TriggerLevelLabel.OnSetBounds(EwNewRect(20, 185, 260, 245));
    TriggerLevelLabel.OnSetAlignment(kLeftMiddle);
    conditions(TriggerLevelLabel, {kHiddenByBit2});
    Add(&TriggerLevelLabel, 0);
    TriggerLevelButton.OnSetBounds(EwNewRect(260, 185, 460, 245));
    TriggerLevelButton.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    TriggerLevelButton.OnSetHeight(kEditButtonHeight);
    // Set before __ReInit runs, which asks this parameter for the unit in the button's label.
    TriggerLevelButton.OnSetParameter4(EwGetAutoObject(ParametersRT60_MINIMUM_TRIGGER_LEVEL));
    conditions(TriggerLevelButton, {kDisabledWhileRunning, kHiddenByBit2});
    TriggerLevelButton.OnActivate = KitSlot(this, &ApplicationRT_Settings::onEditTriggerLevel);
    Add(&TriggerLevelButton, 0);

    TriggerLine.OnSetBounds(EwNewRect(20, 245, 460, 265));
    conditions(TriggerLine, {kHiddenByBit2, kHiddenByBit23});
    Add(&TriggerLine, 0);

    AudioLabel.OnSetBounds(EwNewRect(20, 265, 260, 325));
    AudioLabel.OnSetAlignment(kLeftMiddle);
    conditions(AudioLabel, {kHiddenByBit2, kHiddenByBit23});
    Add(&AudioLabel, 0);
    AudioMenu.OnSetBounds(EwNewRect(260, 265, 460, 325));
    AudioMenu.OnSetParameter(EwGetAutoObject(ParametersRT60_RECORDING_AUDIO_MODE));
    conditions(AudioMenu, {kDisabledWhileRunning, kHiddenByBit2, kHiddenByBit23});
    Add(&AudioMenu, 0);

    AudioLine.OnSetBounds(EwNewRect(20, 325, 460, 345));
    // Only the bit 2 condition here, unlike the audio label and menu: bit 23 hides those two and
    // the line above them but not this one.
    conditions(AudioLine, {kHiddenByBit2});
    Add(&AudioLine, 0);

    SeriesSwitch.OnSetBounds(EwNewRect(20, 345, 460, 405));
    SeriesSwitch.OnSetParameter(EwGetAutoObject(ParametersRT60_MEAS_SERIES_ENABLED));
    conditions(SeriesSwitch, {kDisabledWhileRunning, kDisabledWhileSeriesActive, kHiddenByBit2});
    Add(&SeriesSwitch, 0);

    __ReInit();
}

// Kept apart from ReInit so that the constructor can set the texts without running the base's
// ReInit.
void ApplicationRT_Settings::__ReInit()
{
    ResultsTitle.OnSetTitle(KitString("Results"));
    T30Check.OnSetLabel(KitString("T30"));
    T20Check.OnSetLabel(KitString("T20"));
    T15Check.OnSetLabel(KitString("T15"));
    EDTCheck.OnSetLabel(KitString("EDT"));
    ResolutionLabel.OnSetTitle(KitString("Resolution"));
    ResolutionMenu.OnSetListTitle(KitString("Resolution"));
    TriggerLevelLabel.OnSetTitle(KitString("Min Trigger Level"));
    // The value takes the place of the placeholder; its unit follows.
    // The value comes with its no-break space already.
    KitString unit = TriggerLevelButton.Parameter4 ? TriggerLevelButton.Parameter4->getUnitAsString() : KitString();
    // Strips leading plain and no-break spaces, testing for empty before reading the first
    // character. A unit of no-break space plus "dB" becomes "dB" and the label "§dB"; without a
    // parameter or unit the label is the placeholder alone.
    while (!unit.IsEmpty() && (unit[0] == u' ' || unit[0] == u'\u00A0'))
        unit = unit.Mid(1, unit.Length() - 1);
    TriggerLevelButton.OnSetLabel(KitString(u"\u00A7") + unit);
    AudioLabel.OnSetTitle(KitString("Audio"));
    AudioMenu.OnSetListTitle(KitString("Audio"));
    SeriesSwitch.OnSetTextForToggleButton(KitString("Measurement Series"));
}

void ApplicationRT_Settings::ReInit()
{
    ApplicationMeasFunctionSettingsOverview::ReInit();
    __ReInit();
}

// Changes no parameter itself; it only asks the popup manager to open the editor by its id.
void ApplicationRT_Settings::onEditTriggerLevel(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(TRIGGER_LEVEL_POPUP);
}
