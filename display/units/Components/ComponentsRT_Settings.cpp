/*
 * Builds two display groups out of child views and parameter objects. The settings bar is laid out
 * once in its constructor: its value viewers are bound to global parameters, and two buttons
 * covering its halves are added after them. The popup selector creates its buttons from the
 * enumeration and keeps them in Choices beside the on/off parameter that enables them. Changes of
 * those parameters and of the bound Parameter run through updateButtonsStatus, which sets the
 * enabled states first and the highlight second. A tap goes through onButtonClicked instead and
 * changes SelectedId without writing Parameter.
 */
#include "Components/ComponentsRT_Settings.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Strings/Strings.h"
#include "Utils/UtilsColors.h"

#include <utility>

namespace
{
constexpr uint32_t kDisabledWhileConfigurationActive = 162;
constexpr int32_t kLeftMiddle = KitTextAlignLeft | KitTextAlignVertCenter;
// Columns, each filled from top to bottom, from left to right.
constexpr int32_t kColumnsTopDown = 9;

// Not in the string tables yet; the selector's own until it is.
const KitStringConstant kReadingText{{u"Reading"}};
}  // namespace

ComponentsRT_Settings::ComponentsRT_Settings()
{
    OnSetBounds(EwNewRect(0, 0, 480, 55));
    Background.OnSetBounds(EwNewRect(0, 0, 480, 50));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&Background, 0);
    IconImage.OnSetBounds(EwNewRect(0, 0, 50, 55));
    IconImage.OnSetBitmap(KitLoadBitmap(ResIcon_RT60));
    IconImage.OnSetFrameNumber(1);
    IconImage.OnSetColor(EwGetVariantOfColor(ResTextColorOnDarkBG));
    Add(&IconImage, 0);

    CursorModeIndicator.OnSetBounds(EwNewRect(329, 0, 371, 55));
    CursorModeIndicator.OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
    Add(&CursorModeIndicator, 0);

    LiveValue.OnSetBounds(EwNewRect(169, 0, 315, 55));
    LiveValue.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    LiveValue.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    LiveValue.OnSetParameter(EwGetAutoObject(ParametersRT60_LIVE_CURSOR_VALUE));
    Add(&LiveValue, 0);

    FrequencyValue.OnSetBounds(EwNewRect(371, 0, 471, 55));
    FrequencyValue.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    FrequencyValue.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigOnDark));
    FrequencyValue.OnSetParameter(EwGetAutoObject(ParametersCURSOR_FREQUENCY));
    FrequencyValue.OnSetParameter1(EwGetAutoObject(ParametersSPECTRUM_CURSOR_WB_LABEL));
    Add(&FrequencyValue, 0);

    WeightingViewer.OnSetBounds(EwNewRect(50, 0, 120, 55));
    WeightingViewer.OnSetLabel(StringsTYP_SLCT_Z.Get());
    WeightingViewer.OnSetAlignment(kLeftMiddle);
    WeightingViewer.OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
    Add(&WeightingViewer, 0);

    SignalButton.OnSetBounds(EwNewRect(120, 0, 169, 55));
    SignalButton.OnSetAlignment(kLeftMiddle);
    SignalButton.OnSetDefaultSignalValue(0);
    SignalButton.OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
    Add(&SignalButton, 0);

    // The halves meet at x 321 and together span the full 480, so they lie over the viewers set up
    // above. The list holds pointers, so the loop configures the member buttons themselves and not
    // copies.
    for (auto [pButton, bounds] : {std::pair{&RightSettingsButton, EwNewRect(321, 0, 480, 55)},
                                   std::pair{&LeftSettingsButton, EwNewRect(0, 0, 321, 55)}})
    {
        pButton->OnSetBounds(bounds);
        pButton->OnSetAppearance(EwGetAutoObject(ConfigsRTASettingsConfig));
        pButton->GlobalState0 = kDisabledWhileConfigurationActive;
        Add(pButton, 0);
    }
    RightSettingsButton.OnActivate = KitSlot(this, &ComponentsRT_Settings::onChangeSettings_Right);
    LeftSettingsButton.OnActivate = KitSlot(this, &ComponentsRT_Settings::onChangeSettings_Left);

    // x 321 is the edge the two buttons share. Moving the split means changing both button bounds
    // and both points here.
    Divider.OnSetPoint1(KitPoint{321, 0});
    Divider.OnSetPoint2(KitPoint{321, 55});
    Divider.OnSetWidth(2);
    Divider.OnSetColor(EwGetVariantOfColor(ResColorBtnDisabledBg));
    Add(&Divider, 0);
}

void ComponentsRT_Settings::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    // Keeps the upper left corner and moves the lower right one to the new size. With the corner
    // at 0, 0 the background grows from the height of 50 set in the constructor to the full 55 of
    // the bar.
    Background.OnSetBounds(KitRect{Background.Bounds.Point1, size});
}

void ComponentsRT_Settings::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // Read again at each view-state update, so that the background follows when another variant of
    // the colour applies.
    Background.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
}

void ComponentsRT_Settings::onChangeSettings_Left(KitObject* /*pSender*/) {}

void ComponentsRT_Settings::onChangeSettings_Right(KitObject* /*pSender*/) {}

// The reading block.

ComponentsRT60MeasPopupSelector::ComponentsRT60MeasPopupSelector()
{
    OnSetBounds(EwNewRect(0, 0, 400, 180));
    OnUpdate = KitSlot(this, &ComponentsRT60MeasPopupSelector::updateButtonsStatus);
    SelectEdt = EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT);
    SelectT15 = EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15);
    SelectT20 = EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20);
    SelectT30 = EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30);

    Title.OnSetBounds(EwNewRect(20, 2, 267, 52));
    Title.OnSetTextToShow(kReadingText);
    Add(&Title, 0);
    // The area is 360 by 125. Two button rows of 40 with the gap of 10 need 90 and a third would
    // need 140, so a column has room for two buttons; four columns of 82 with three gaps need 358.
    ButtonArea.OnSetBounds(EwNewRect(20, 55, 380, 180));
    ButtonArea.OnSetSpaceHorz(10);
    ButtonArea.OnSetSpaceVert(10);
    ButtonArea.OnSetFormation(kColumnsTopDown);
    Add(&ButtonArea, 0);

    KitRef<EnumsE_RT60_T_MEAS> evaluations = KitNew<EnumsE_RT60_T_MEAS>();
    const KitSlot status(this, &ComponentsRT60MeasPopupSelector::updateButtonsStatus);
    for (ParameterParameter* pOnOff : {SelectEdt.get(), SelectT15.get(), SelectT20.get(), SelectT30.get()})
        EwAttachObjObserver(status, pOnOff, 0);
    // Indexed by evaluation ID, so the order must match the enumeration: 1 is EDT, 2 is T15, 3 is
    // T20 and 4 is T30. Slot 0 stands for the entry that has no setting.
    ParameterParameter* const apOnOff[] = {nullptr, SelectEdt, SelectT15, SelectT20, SelectT30};
    // Counts down, so the last valid entry becomes the first button and takes the first place in
    // ButtonArea. With five valid entries the indices run from 4 to 0; with none, no button is
    // made.
    for (int32_t i = evaluations->GetNumbersOfValidEntry() - 1; i >= 0; --i)
    {
        SChoice choice;
        choice.Id = evaluations->GetValidIDByIndex(i);
        choice.Button = KitNew<ComponentsEnumOnOff>();
        // Only the size matters here. All buttons start at the origin, and their places come from
        // ButtonArea.
        choice.Button->OnSetBounds(EwNewRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT));
        choice.Button->ChangeViewState(KitViewStateEmbedded, 0);
        choice.Button->OnSetAppearance(EwGetAutoObject(ConfigsOnOffButtonOutline));
        choice.Button->OnActivate = KitSlot(this, &ComponentsRT60MeasPopupSelector::onButtonClicked);
        choice.Button->OnSetLabel(evaluations->GetTextByEnum(choice.Id));
        // The on/off setting only enables the button; it is not bound to
        // it, because a bound on/off button would flip and publish the
        // evaluation's setting on a tap and show it as the highlight.
        if (choice.Id >= 1 && choice.Id <= 4)
            choice.OnOff = apOnOff[choice.Id];
        // The group and Choices refer to the same button: the record stored next copies the
        // reference, not the button.
        Add(choice.Button, 0);
        Choices.push_back(choice);
    }
    // Sets the enabled states for the settings as they are now, without waiting for a first
    // change. While no enumeration is bound as Parameter, this leaves the highlight alone.
    updateButtonsStatus(this);
}

void ComponentsRT60MeasPopupSelector::ReInit()
{
    ComponentsGroup::ReInit();
    Title.OnSetTextToShow(kReadingText);
}

// The order of the two steps matters, because highlightCorrectButton passes over disabled buttons.
// An evaluation that has just been switched on must be enabled first, or it would miss its
// highlight in the same call. An entry without an on/off setting keeps its enabled state.
void ComponentsRT60MeasPopupSelector::updateButtonsStatus(KitObject* /*pSender*/)
{
    for (SChoice& choice : Choices)
        if (auto* pOnOff = EwCastObject<ParameterTypeEnum>(choice.OnOff.get()))
            // The on/off button's own setter clears the highlight; a
            // switched-off evaluation keeps it.
            choice.Button->ComponentsPushButton::OnSetEnabled(pOnOff->ID == 1);
    if (auto* pSetting = EwCastObject<ParameterTypeEnum>(Parameter.get()))
    {
        // The bound parameter has precedence over a local tap: SelectedId takes its ID on every
        // call, also when the call came from one of the four settings.
        SelectedId = pSetting->ID;
        highlightCorrectButton(SelectedId);
    }
}

// Selects the enabled button whose ID matches and deselects the other enabled ones. With iId 3 the
// T20 button is selected. If no enabled button has the ID, none of them stays selected.
void ComponentsRT60MeasPopupSelector::highlightCorrectButton(int32_t iId)
{
    for (SChoice& choice : Choices)
        if (choice.Button->Enabled)
            choice.Button->OnSetSelected(choice.Id == iId);
}

// Finds the choice by comparing button pointers, as the sender carries no evaluation ID of its own
// here. A sender that is not in Choices changes nothing.
void ComponentsRT60MeasPopupSelector::onButtonClicked(KitObject* pSender)
{
    for (SChoice& choice : Choices)
        if (choice.Button.get() == pSender)
        {
            SelectedId = choice.Id;
            highlightCorrectButton(SelectedId);
            return;
        }
}
