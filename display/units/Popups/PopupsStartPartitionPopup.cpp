/*
 * Builds labelled drop-downs over global parameter objects and keeps their values consistent with
 * each other. A change of the standard or the type runs settingsChanged(), which sets the hide
 * masks, replaces values that no longer apply, shows the matching rows and leaves the resizing to
 * an idle signal. OK sets the screen and the selected measurement before the base handles it; the
 * delayed handlers of OK and Cancel then send the response.
 */
#include "Popups/PopupsStartPartitionPopup.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsPopup.h"

namespace
{

constexpr int32_t kAirborne = 0, kImpact = 1, kFacade = 2;
constexpr int32_t kDocE = 2, kAstm = 3;
constexpr int32_t kTappingMachine = 0;
constexpr int32_t kElementSpeakers = 0, kGlobalSpeaker = 1, kCalibratedSource = 2;
// Bits of the hide masks.
constexpr uint32_t kHideFacade = 1u << kFacade;
constexpr uint32_t kHideRubberBall = 1u << 1;
// Bit n hides the member with id n: ids 2, 3 and 4 give 0x1C, and the mask below covers 0 and 1,
// so the two masks never overlap.
constexpr uint32_t kHideAstmFacadeMethods = (1u << 2) | (1u << 3) | (1u << 4);
constexpr uint32_t kHideOtherFacadeMethods = (1u << kElementSpeakers) | (1u << kGlobalSpeaker);
// Global-state conditions of the drop-downs, both disabling.
constexpr uint32_t kDisabledWhilePartition = 70;   // A17 set
constexpr uint32_t kDisabledWhileRunning = 134;    // B1 set
constexpr int32_t kRowHeight = 60;
constexpr int32_t kLabelWidth = 220;
constexpr int32_t kControlWidth = 180;

// The values index Labels, Menus and both caption tables, so a new row needs its place in each of
// them, a case in parameterOf() and a larger ROWS.
enum ERow
{
    STANDARD,
    TYPE,
    POSITIONS,
    METHOD,
    IMPACT_SOURCE
};
const char* const kapLabels[] = {"Standard", "Type", "Source Positions", "Meas. Method", "Impact Source"};
const char* const kapListTitles[] = {"Standard", "Type", "Source Positions", "Meas. Method", "Impact Source"};

// The default branch serves IMPACT_SOURCE, so a new row without its own case would silently edit
// the impact source.
ParameterTypeEnum* parameterOf(int32_t iRow)
{
    switch (iRow)
    {
    case STANDARD: return EwGetAutoObject(ParametersSI_STANDARD);
    case TYPE: return EwGetAutoObject(ParametersSI_PARTITION_TYPE);
    case POSITIONS: return EwGetAutoObject(ParametersSI_NUM_OF_SPEAKER_POSITIONS);
    case METHOD: return EwGetAutoObject(ParametersSI_FACADE_METHOD);
    default: return EwGetAutoObject(ParametersSI_IMPACT_SOURCE);
    }
}

bool isMember(ParameterTypeEnum* pEnum)
{
    return pEnum->HoldsMember();
}

template <class TView>
void embed(TView& view, int32_t iWidth, int32_t iHeight)
{
    view.OnSetBounds(EwNewRect(0, 0, iWidth, iHeight));
    view.OnSetEmbedded(true);
}

// Sends the button's id, or 0 without a button. If the response already holds 3 and the answer is
// 3 again, Publish() sends it, since the value itself does not change.
void answer(EnumsE_POPUP_BUTTON* pResponse, EnumsE_POPUP_BUTTON* pButton)
{
    const int32_t iButton = pButton ? pButton->OnGetID() : 0;
    // The measurement program acts on every answer, also a repeated one.
    if (pResponse->OnGetID() == iButton)
        pResponse->Publish();
    else
        pResponse->OnSetID(iButton);
}
}  // namespace

PopupsStartPartitionPopup::PopupsStartPartitionPopup()
{
    Background.OnSetBounds(EwNewRect(20, 75, 460, 625));
    Body.OnSetBounds(EwNewRect(40, 158, 440, 560));
    // Left to right, wrapping into rows: a label and its control side by
    // side.
    Body.OnSetFormation(5);
    Add(&Body, 0);

    // The order of the Add() calls is the order on the screen. A label of 220 and a control of 180
    // fill the body's width of 400 exactly, so each pair takes one row; other widths would break
    // the pairing.
    const auto addRow = [&](int32_t i) {
        embed(Labels[i], kLabelWidth, kRowHeight);
        Add(&Labels[i], 0);
        ComponentsDropDownMenuEnum& menu = Menus[i];
        embed(menu, kControlWidth, kRowHeight);
        menu.OnSetListTitle(KitString(kapListTitles[i]));
        menu.GlobalState0 = kDisabledWhilePartition;
        menu.GlobalState1 = kDisabledWhileRunning;
        menu.OnSetParameter(parameterOf(i));
        Add(&menu, 0);
    };
    addRow(STANDARD);
    addRow(TYPE);
    // As wide as a full row, the line stands alone between the type and the rows that depend on
    // it.
    embed(TypeLine, kLabelWidth + kControlWidth, 20);
    Add(&TypeLine, 0);
    for (int32_t i : {POSITIONS, METHOD, IMPACT_SOURCE})
        addRow(i);
    // Only the standard and the type decide what the other rows offer, so the other menus need no
    // slot here.
    Menus[STANDARD].OnSetonContentChanged(KitSlot(this, &PopupsStartPartitionPopup::settingsChanged));
    Menus[TYPE].OnSetonContentChanged(KitSlot(this, &PopupsStartPartitionPopup::settingsChanged));

    embed(NameLabel, 180, kRowHeight);
    NameLabel.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfig));
    Add(&NameLabel, 0);
    embed(HistoryButton, 40, kRowHeight);
    HistoryButton.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    HistoryButton.OnSetIcon(KitLoadBitmap(ResSaveDialogIcons));
    HistoryButton.OnActivate = KitSlot(this, &PopupsStartPartitionPopup::onHistory);
    Add(&HistoryButton, 0);
    embed(PrefixEditor, kControlWidth, kRowHeight);
    PrefixEditor.OnSetAppearance(EwGetAutoObject(ConfigsProjectEditTextConfig));
    PrefixEditor.OnSetHeight(40);
    PrefixEditor.TapPopup = PREFIX_EDITOR;
    Add(&PrefixEditor, 0);
    embed(NameDisplay, kLabelWidth + kControlWidth, 34);
    NameDisplay.OnSetAlignment(KitTextAlignRight | KitTextAlignVertCenter);
    Add(&NameDisplay, 0);

    setLabels();
    // Run once by hand, so that masks and visible rows match the parameters' present values before
    // the first change.
    settingsChanged(nullptr);
}

void PopupsStartPartitionPopup::setLabels()
{
    for (int32_t i = 0; i < ROWS; ++i)
        Labels[i].OnSetTextToShow(KitString(kapLabels[i]));
    NameLabel.OnSetTextToShow(KitString("Name"));
}

void PopupsStartPartitionPopup::ReInit()
{
    PopupsMediumPopup::ReInit();
    setLabels();
}

void PopupsStartPartitionPopup::onUpdatePopup(KitObject* pSender)
{
    PopupsMediumPopup::onUpdatePopup(pSender);
    NameDisplay.OnSetParameter(Parameter1);
    PrefixEditor.OnSetParameter(Parameter4);
}

// Works downwards from the standard to the type and then to source and method, because each step
// relies on the one before it.
void PopupsStartPartitionPopup::settingsChanged(KitObject* /*pSender*/)
{
    auto* pStandard = EwGetAutoObject(ParametersSI_STANDARD);
    auto* pType = EwGetAutoObject(ParametersSI_PARTITION_TYPE);
    auto* pSource = EwGetAutoObject(ParametersSI_IMPACT_SOURCE);
    auto* pMethod = EwGetAutoObject(ParametersSI_FACADE_METHOD);
    // One value outside its enumeration is enough to leave masks, rows and size as they are, so no
    // correction is based on an unknown id.
    if (!isMember(pStandard) || !isMember(pType) || !isMember(pSource) || !isMember(pMethod))
        return;
    const int32_t iStandard = pStandard->ID;

    if (!pStandard->OnGetFacadeAvailable())
    {
        pType->OnSetManualHideByID(kHideFacade);
        // The mask concerns the list; a facade already chosen has to be moved to airborne
        // separately.
        if (pType->ID == kFacade)
            pType->OnSetID(kAirborne);
    }
    else
        pType->OnSetManualHideByID(0);
    // Read only after the correction above, so the rows below follow the type that is really in
    // force.
    const int32_t iType = pType->ID;

    // With ASTM the row is hidden for impacts, while Document E keeps it visible although the
    // rubber ball is masked there too.
    const bool bImpactSource = iType == kImpact && iStandard != kAstm;
    Labels[IMPACT_SOURCE].OnSetVisible(bImpactSource);
    Menus[IMPACT_SOURCE].OnSetVisible(bImpactSource);
    Labels[METHOD].OnSetVisible(iType == kFacade);
    Menus[METHOD].OnSetVisible(iType == kFacade);

    if ((iStandard == kDocE || iStandard == kAstm) && iType == kImpact)
    {
        pSource->OnSetManualHideByID(kHideRubberBall);
        if (pSource->ID != kTappingMachine)
            pSource->OnSetID(kTappingMachine);
    }
    else
        pSource->OnSetManualHideByID(0);

    // The method is kept in the range of its mask even while its row is hidden: an ASTM facade
    // turns method 1 into 2, and leaving that combination turns 3 back into 0.
    if (iStandard == kAstm && iType == kFacade)
    {
        pMethod->OnSetManualHideByID(kHideOtherFacadeMethods);
        if (pMethod->ID < kCalibratedSource)
            pMethod->OnSetID(kCalibratedSource);
    }
    else
    {
        pMethod->OnSetManualHideByID(kHideAstmFacadeMethods);
        if (pMethod->ID > kGlobalSpeaker)
            pMethod->OnSetID(kElementSpeakers);
    }
    EwIdleSignal(KitSlot(this, &PopupsStartPartitionPopup::adaptPopupSize), this);
}

void PopupsStartPartitionPopup::adaptPopupSize(KitObject* /*pSender*/)
{
    // The rows are arranged first, as the content area is what gives the height: content 300 high
    // makes a popup of 463.
    Body.Arrange();
    const KitRect content = Body.GetContentArea();
    ChangeHeightTo(content.Point2.Y - content.Point1.Y + FRAME_HEIGHT);
}

void PopupsStartPartitionPopup::onOk(KitObject* pSender)
{
    EwGetAutoObject(DeviceDevice)->OnSetScreen(LEVEL_SCREEN);
    // An impact partition has no source room: it starts in the receiving
    // room.
    const bool bImpact = Menus[IMPACT_SOURCE].HasState(KitViewStateVisible);
    EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)->OnSetID(bImpact ? SELECT_L2_1 : SELECT_L1_1);
    PopupsMediumPopup::onOk(pSender);
}

// Answers with the first button of the popup data; without data or without that button the answer
// is 0, so the program still gets one.
void PopupsStartPartitionPopup::onOkDelayed(KitObject* /*pSender*/)
{
    UtilsPopupData* pData = PopupData;
    answer(EwGetAutoObject(ParametersSI_PARTITION_START_RESPONSE), pData ? pData->Button1.get() : nullptr);
}

// The same path with the second button, so the program can tell Cancel from OK by the id.
void PopupsStartPartitionPopup::onCancelDelayed(KitObject* /*pSender*/)
{
    UtilsPopupData* pData = PopupData;
    answer(EwGetAutoObject(ParametersSI_PARTITION_START_RESPONSE), pData ? pData->Button2.get() : nullptr);
}

void PopupsStartPartitionPopup::onHistory(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(FILE_HISTORY);
}
