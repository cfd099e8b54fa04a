/*
 * Fills a wrapping outline with label and value pairs, each menu bound to the parameter that
 * parameterOf returns for its row. The order of the Add calls is the order on the screen. Changes
 * to three observed partition parameters arrive at UpdateFieldsVisibility, which shows or hides
 * the method and impact-source rows; the constructor also calls it once for the starting state.
 * The other conditions are handed to the views as global-state codes and need no handler here.
 */
#include "Application/ApplicationSI_SettingsScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kImpact = 1, kFacade = 2;   // EnumsE_SI_PARTITION_TYPE
constexpr int32_t kAstm = 3;                  // EnumsE_SI_STANDARD
// Global-state conditions (bit n as condition n * 4, +2 disables instead
// of hiding, +1 holds while the bit is clear).
constexpr uint32_t kHiddenByBit2 = 8;
// Worked through: 28 is 7 * 4 with nothing added, so it hides while bit 7 is set; 70 is 17 * 4 +
// 2, so it disables while bit 17 is set.
constexpr uint32_t kHiddenByBit7 = 28;
constexpr uint32_t kDisabledWhilePartition = 70;   // A17 set
constexpr uint32_t kDisabledWhileRunning = 134;    // B1 set
constexpr int32_t kRowHeight = 60;
constexpr int32_t kLabelWidth = 240;
constexpr int32_t kValueWidth = 200;

// Indexed by ERow, like Labels and Menus, so the order here must follow the enumeration.
const char* const kapLabels[] = {"Standard",      "Type",           "Source Positions", "Meas. Method",
                                 "Impact Source", "Meas. Duration", "Reverb. Time"};

// The default case serves REVERBERATION. A row added to ERow without a case of its own would be
// bound to the reverberation mode as well.
ParameterParameter* parameterOf(int32_t iRow)
{
    switch (iRow)
    {
    case ApplicationSI_SettingsScreen::STANDARD: return EwGetAutoObject(ParametersSI_STANDARD);
    case ApplicationSI_SettingsScreen::TYPE: return EwGetAutoObject(ParametersSI_PARTITION_TYPE);
    case ApplicationSI_SettingsScreen::POSITIONS: return EwGetAutoObject(ParametersSI_NUM_OF_SPEAKER_POSITIONS);
    case ApplicationSI_SettingsScreen::METHOD: return EwGetAutoObject(ParametersSI_FACADE_METHOD);
    case ApplicationSI_SettingsScreen::IMPACT_SOURCE: return EwGetAutoObject(ParametersSI_IMPACT_SOURCE);
    case ApplicationSI_SettingsScreen::DURATION: return EwGetAutoObject(ParametersSI_MEAS_DURATION);
    default: return EwGetAutoObject(ParametersSI_RT_MODE);
    }
}

// Only the size counts here: the position stays at 0, 0 because the outline places the embedded
// views.
template <class TView>
void embed(TView& view, int32_t iWidth, int32_t iHeight)
{
    view.OnSetBounds(EwNewRect(0, 0, iWidth, iHeight));
    view.OnSetEmbedded(true);
}
}  // namespace

ApplicationSI_SettingsScreen::ApplicationSI_SettingsScreen()
{
    // The width of 440 is exactly one label (240) plus one value (200), so each pair fills a line
    // and the next label wraps.
    Body.OnSetBounds(EwNewRect(20, 8, 460, 552));
    // Left to right, wrapping into rows: a label and its value side by
    // side.
    Body.OnSetFormation(5);
    Add(&Body, 0);
    // Rows 0 to 4 get read-only menus; DURATION (5) and REVERBERATION (6) stay selectable. The two
    // separation lines are added inside the loop because they have to follow their row directly,
    // and at the full 440 they take a line of their own.
    for (int32_t i = 0; i < MENU_ROWS; ++i)
    {
        embed(Labels[i], kLabelWidth, kRowHeight);
        Add(&Labels[i], 0);
        ComponentsDropDownMenuEnum& menu = Menus[i];
        embed(menu, kValueWidth, kRowHeight);
        menu.OnSetParameter(parameterOf(i));
        // The partition is the measurement program's: shown, not chosen.
        menu.OnSetReadOnly(i < DURATION);
        Add(&menu, 0);
        if (i == TYPE)
        {
            embed(PartitionLine, kLabelWidth + kValueWidth, 20);
            Add(&PartitionLine, 0);
        }
        if (i == IMPACT_SOURCE)
        {
            embed(SetUpLine, kLabelWidth + kValueWidth, 20);
            Add(&SetUpLine, 0);
        }
    }
    Menus[DURATION].OnSetListTitle(KitString("Duration"));
    Menus[DURATION].GlobalState0 = kDisabledWhileRunning;
    Menus[REVERBERATION].OnSetListTitle(KitString("Reverberation Time"));
    Labels[REVERBERATION].GlobalState0 = kHiddenByBit7;
    // The menu carries three conditions at once, while its label needs only the hiding one. Both
    // use the same hiding code, so neither is left standing alone.
    Menus[REVERBERATION].GlobalState0 = kDisabledWhilePartition;
    Menus[REVERBERATION].GlobalState1 = kHiddenByBit7;
    Menus[REVERBERATION].GlobalState2 = kDisabledWhileRunning;

    embed(TriggerLabel, kLabelWidth, kRowHeight);
    TriggerLabel.GlobalState0 = kHiddenByBit2;
    Add(&TriggerLabel, 0);
    embed(TriggerLevel, kValueWidth, kRowHeight);
    TriggerLevel.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
    TriggerLevel.OnSetHeight(40);
    TriggerLevel.GlobalState0 = kHiddenByBit2;
    TriggerLevel.GlobalState1 = kDisabledWhileRunning;
    TriggerLevel.OnSetParameter(EwGetAutoObject(ParametersSI_MINIMUM_TRIGGER_LEVEL));
    TriggerLevel.OnActivate = KitSlot(this, &ApplicationSI_SettingsScreen::onEditTriggerLevel);
    Add(&TriggerLevel, 0);
    setLabels();

    // The partition can change while the screen is shown: the program sends
    // it, the read-only menus never do.
    Observed[0] = parameterOf(STANDARD);
    Observed[1] = parameterOf(TYPE);
    Observed[2] = parameterOf(IMPACT_SOURCE);
    for (KitRef<ParameterParameter>& p : Observed)
        EwAttachObjObserver(KitSlot(this, &ApplicationSI_SettingsScreen::UpdateFieldsVisibility), p.get(), 0);
    // Sets the starting visibility without waiting for a parameter to change.
    UpdateFieldsVisibility(nullptr);
}

ApplicationSI_SettingsScreen::~ApplicationSI_SettingsScreen()
{
    // Uses the same slot and the same held objects as the constructor, so each attachment has its
    // matching detachment.
    for (KitRef<ParameterParameter>& p : Observed)
        EwDetachObjObserver(KitSlot(this, &ApplicationSI_SettingsScreen::UpdateFieldsVisibility), p.get(), 0);
}

void ApplicationSI_SettingsScreen::setLabels()
{
    for (int32_t i = 0; i < MENU_ROWS; ++i)
        Labels[i].OnSetTextToShow(KitString(kapLabels[i]));
    TriggerLabel.OnSetTextToShow(KitString("Min Trigger Level"));
}

void ApplicationSI_SettingsScreen::ReInit()
{
    ApplicationMeasFunctionSettingsOverview::ReInit();
    setLabels();
}

// Reads the current IDs and not the sender, which is why one slot serves all observed parameters
// and a null sender is fine.
void ApplicationSI_SettingsScreen::UpdateFieldsVisibility(KitObject* /*pSender*/)
{
    const int32_t iType = EwGetAutoObject(ParametersSI_PARTITION_TYPE)->ID;
    const int32_t iStandard = EwGetAutoObject(ParametersSI_STANDARD)->ID;
    // Type 1 under standard 3 hides the impact source, type 1 under any other standard shows it.
    // Type 2 shows the method row instead, and other types show neither.
    const bool bImpactSource = iType == kImpact && iStandard != kAstm;
    const bool bMethod = iType == kFacade;
    Labels[IMPACT_SOURCE].OnSetVisible(bImpactSource);
    Menus[IMPACT_SOURCE].OnSetVisible(bImpactSource);
    Labels[METHOD].OnSetVisible(bMethod);
    Menus[METHOD].OnSetVisible(bMethod);
}

void ApplicationSI_SettingsScreen::onEditTriggerLevel(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(TRIGGER_LEVEL_KEYBOARD);
}
