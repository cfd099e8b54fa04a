/*
 * Builds a menu of measurement positions and results for two rooms, sends the choice and closes
 * once the answer arrives. The partition parameters decide which rooms, positions and results are
 * shown, the ten counters which delete buttons are. A click publishes the selection, replaces it
 * locally by AWAITING_ANSWER and disables the popup until onUpdateTopMenu sees another value or
 * the timer runs out. The selection and delete parameters are shared objects, so the observers,
 * send lock and hide mask set on them here have to be undone in the destructor.
 */
#include "Popups/PopupsSI_TopMenu.h"

#include "Components/ComponentsInteractiveList.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

namespace
{
constexpr int32_t kAirborne = 0;
constexpr int32_t kImpact = 1;
constexpr int32_t kFacade = 2;
constexpr int32_t kAstm = 3;
constexpr int32_t kTappingMachine = 0;
constexpr int32_t kElementSpeakers = 0;
constexpr int32_t kNoAction = -1;
// Bit i hides action i: 31 (binary 11111) hides the five actions, 30 (11110) leaves action 0, L1.
constexpr uint32_t kHideAllActions = 31;
constexpr uint32_t kOnlyDeleteL1 = 30;
// Global-state conditions of the import and delete buttons.
constexpr uint32_t kHiddenWithoutPartition = 69;   // A17 clear
constexpr uint32_t kDisabledWhileRunning = 134;    // B1 set
constexpr int32_t kOutlineWidth = 360;
constexpr int32_t kSpace = 5;
constexpr int32_t kButtonHeight = 50;
// Four narrow buttons and three gaps take 4 * 85 + 3 * 5 = 355 of the outline's 360. A wide button
// covers two narrow ones and their gap: 2 * 85 + 5 = 175.
constexpr int32_t kNarrow = 85;
constexpr int32_t kWide = 175;
// A text advance of 70 still gets the narrow button, 71 already gets the wide one.
constexpr int32_t kNarrowTextLimit = 71;

// The order is the position index shared with PositionButtons and the selection values: 0 to 3 are
// L1, 4 to 7 L2, 8 is B2 and 9 is T2. Moving an entry would tie a button to another position's
// counter.
const KitAutoObject<ParameterTypeUint32>* const kapCounters[PopupsSI_TopMenu::POSITION_COUNT] = {
    &ParametersSI_NUM_OF_POSITIONS_L1_1, &ParametersSI_NUM_OF_POSITIONS_L1_2, &ParametersSI_NUM_OF_POSITIONS_L1_3,
    &ParametersSI_NUM_OF_POSITIONS_L1_4, &ParametersSI_NUM_OF_POSITIONS_L2_1, &ParametersSI_NUM_OF_POSITIONS_L2_2,
    &ParametersSI_NUM_OF_POSITIONS_L2_3, &ParametersSI_NUM_OF_POSITIONS_L2_4, &ParametersSI_NUM_OF_POSITIONS_B2,
    &ParametersSI_NUM_OF_POSITIONS_T2,
};

// Guards the reads of ID: a null pointer and a value that is no member both count as unknown.
bool isMember(ParameterTypeEnum* pEnum)
{
    return pEnum && pEnum->HoldsMember();
}

bool present(int32_t iPosition)
{
    return EwGetAutoObject(*kapCounters[iPosition])->Value != 0;
}

// The outline places embedded views, so the size of these bounds matters and not their origin. The
// order of the Add calls in the constructor gives the order on screen.
void embed(CoreGroup& view, KitRect bounds)
{
    view.OnSetBounds(bounds);
    view.OnSetEmbedded(true);
}

// A room's heading row is a title of 240, two of these buttons at 55 and two gaps of 5, together
// the 360 of the outline. OnOutlineUpdate widens the title when a button is hidden.
void setUpRoomButton(ComponentsPushButton& button, ResourcesBitmap* pIcon)
{
    embed(button, EwNewRect(0, 0, 55, 40));
    button.OnSetAppearance(EwGetAutoObject(ConfigsIconButtonConfig));
    button.OnSetIcon(pIcon);
    button.GlobalState0 = kHiddenWithoutPartition;
    button.GlobalState1 = kDisabledWhileRunning;
}

void setUpTitle(ComponentsEntryTitle& title, const char* pszText, int32_t iWidth)
{
    embed(title, EwNewRect(0, 0, iWidth, 40));
    title.OnSetTitle(KitString(pszText));
}

void setUpLine(ComponentsSeparationLine& line)
{
    embed(line, EwNewRect(0, 0, kOutlineWidth, 1));
}
}  // namespace

PopupsSI_TopMenu::PopupsSI_TopMenu()
{
    Background.OnSetBounds(EwNewRect(40, 127, 440, 737));

    TopBar.OnSetBounds(EwNewRect(40, 190, 440, 240));
    TopBar.OnSetColor(EwGetVariantOfColor(ResColorTopBar));
    Add(&TopBar, 0);
    TopBarImage.OnSetBounds(EwNewRect(50, 190, 100, 240));
    TopBarImage.OnSetBitmap(KitLoadBitmap(ResSystemFunctions));
    TopBarImage.OnSetFrameNumber(1);
    TopBarImage.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Add(&TopBarImage, 0);
    NameText.OnSetBounds(EwNewRect(99, 190, 440, 240));
    NameText.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    NameText.OnSetFont(KitLoadFont(ResFontT4));
    NameText.OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Add(&NameText, 0);

    DeleteMenu.OnSetBounds(EwNewRect(260, 65, 440, 125));
    DeleteMenu.ChangeViewState(0, KitViewStateVisible);
    EnumsE_SI_DEL_MEAS_ACTION* pDelete = EwGetAutoObject(ParametersSI_DELETE_MEAS_SERIES);
    // Only a chosen action may go out, never what the menu does on the way.
    pDelete->lockSending();
    DeleteMenu.OnSetParameter(pDelete);
    Add(&DeleteMenu, 0);

    Body.OnSetBounds(EwNewRect(60, 257, 420, 714));
    Body.OnSetSpaceHorz(kSpace);
    Body.OnSetSpaceVert(kSpace);
    // Left to right, wrapping into rows downwards.
    Body.OnSetFormation(5);
    Add(&Body, 0);

    EnumsE_SI_TOP_MENU_SELECT* pSelect = EwGetAutoObject(ParametersSI_TOP_MENU_SELECT);
    // The index i is the button's slot, its selection value and its counter's place in
    // kapCounters, all at once.
    const auto addPosition = [&](int32_t i) {
        ComponentsEnumButtonPosIndicators& button = PositionButtons[static_cast<size_t>(i)];
        embed(button, EwNewRect(0, 0, kNarrow, kButtonHeight));
        button.OnSetEnum(pSelect);
        button.OnSetEnumValue(i);
        button.OnSetParameter2(EwGetAutoObject(*kapCounters[i]));
        button.OnActivate = KitSlot(this, &PopupsSI_TopMenu::onButtonClick);
        button.OnNotificationsCountChanged = KitSlot(this, &PopupsSI_TopMenu::onPositionsCountChange);
        Add(&button, 0);
    };

    setUpTitle(SourceTitle, "Source Room", 240);
    Add(&SourceTitle, 0);
    // No import icon strip of its own yet: the symbol strip's frame stands
    // in for it.
    setUpRoomButton(SourceImportButton, KitLoadBitmap(ResSTIPAIcons36));
    SourceImportButton.OnSetIconFrameNumber(2);
    SourceImportButton.OnActivate = KitSlot(this, &PopupsSI_TopMenu::onImportSource);
    Add(&SourceImportButton, 0);
    setUpRoomButton(SourceDeleteButton, KitLoadBitmap(ResDelete));
    SourceDeleteButton.OnActivate = KitSlot(this, &PopupsSI_TopMenu::onDelete);
    Add(&SourceDeleteButton, 0);
    for (int32_t i = 0; i < 4; ++i)
        addPosition(i);
    setUpLine(SourceLine);
    Add(&SourceLine, 0);

    setUpTitle(ReceivingTitle, "Receiving Room", 240);
    Add(&ReceivingTitle, 0);
    setUpRoomButton(ReceivingImportButton, KitLoadBitmap(ResSTIPAIcons36));
    ReceivingImportButton.OnSetIconFrameNumber(2);
    ReceivingImportButton.OnActivate = KitSlot(this, &PopupsSI_TopMenu::onImportReceive);
    Add(&ReceivingImportButton, 0);
    setUpRoomButton(ReceivingDeleteButton, KitLoadBitmap(ResDelete));
    ReceivingDeleteButton.OnActivate = KitSlot(this, &PopupsSI_TopMenu::onDelete);
    Add(&ReceivingDeleteButton, 0);
    for (int32_t i = 4; i < 8; ++i)
        addPosition(i);
    setUpLine(ReceivingLine);
    Add(&ReceivingLine, 0);
    // B2 and T2 do not depend on the partition or the number of positions: the loops that hide and
    // show position buttons stop before index 8.
    addPosition(8);
    addPosition(9);
    setUpLine(ResultsLine);
    Add(&ResultsLine, 0);
    setUpTitle(ResultsTitle, "Results", kOutlineWidth);
    Add(&ResultsTitle, 0);

    // Hidden until the partition type says there is a source room, and
    // the positions until their count is known.
    showSourceRoom(false);
    for (int32_t i = 0; i < 8; ++i)
        PositionButtons[static_cast<size_t>(i)].OnSetVisible(false);

    // With a period of 0 the timer fires once for each time it is enabled, after the begin delay.
    AnswerTimer.OnSetPeriod(0);
    AnswerTimer.OnSetBegin(ANSWER_TIMEOUT_MS);
    AnswerTimer.OnTrigger = KitSlot(this, &PopupsSI_TopMenu::onAnswerTimeout);

    // Init: the partition's set-up, the result buttons made once.
    const KitSlot update(this, &PopupsSI_TopMenu::UpdateParameterData);
    EwAttachObjObserver(update, EwGetAutoObject(ParametersSI_IMPACT_SOURCE), 0);
    EwAttachObjObserver(update, EwGetAutoObject(ParametersSI_FACADE_METHOD), 0);
    EwAttachObjObserver(update, EwGetAutoObject(ParametersSI_STANDARD), 0);
    ResourcesFont* pFont = EwGetAutoObject(ConfigsEnumSelectedItemConfig)->LabelFont;
    // The result buttons are kept in ResultButtons for the popup's whole life and are only added
    // and removed later, so their widths are measured once. Value v sits in slot v - FIRST_RESULT.
    for (int32_t v = FIRST_RESULT; v < FIRST_RESULT + RESULT_SLOTS; ++v)
    {
        auto button = KitRef<ComponentsStaticEnumButtonWithNotification>(KitNew<ComponentsStaticEnumButtonWithNotification>());
        const KitString text = pSelect->GetTextByEnum(v);
        const int32_t iWidth = pFont && pFont->GetTextAdvance(text) >= kNarrowTextLimit ? kWide : kNarrow;
        embed(*button, EwNewRect(0, 0, iWidth, kButtonHeight));
        button->OnSetEnum(pSelect);
        button->OnSetEnumValue(v);
        button->OnActivate = KitSlot(this, &PopupsSI_TopMenu::onButtonClick);
        ResultButtons[static_cast<size_t>(v - FIRST_RESULT)] = button;
    }
    // Run once by hand, so the flags and delete buttons match the counts already held before a
    // counter changes.
    onPositionsCountChange(nullptr);
}

// An observer, send lock or hide mask left on the shared parameters would still take effect after
// the popup is gone. stopWaiting also detaches the answer observer when the popup goes while a
// click is unanswered.
PopupsSI_TopMenu::~PopupsSI_TopMenu()
{
    const KitSlot update(this, &PopupsSI_TopMenu::UpdateParameterData);
    EwDetachObjObserver(update, EwGetAutoObject(ParametersSI_IMPACT_SOURCE), 0);
    EwDetachObjObserver(update, EwGetAutoObject(ParametersSI_FACADE_METHOD), 0);
    EwDetachObjObserver(update, EwGetAutoObject(ParametersSI_STANDARD), 0);
    stopWaiting();
    EnumsE_SI_DEL_MEAS_ACTION* pDelete = EwGetAutoObject(ParametersSI_DELETE_MEAS_SERIES);
    pDelete->unlockSending();
    pDelete->OnSetManualHideByID(0);
}

uint32_t PopupsSI_TopMenu::ReceivingRoomDeleteMask(bool bL2, bool bB2, bool bT2)
{
    // Bits: 0 L1, 1 B2, 2 T2, 3 L2, 4 all. "Delete all" only when there is
    // more than one kind to delete.
    uint32_t u32Mask = kHideAllActions;
    if (bB2)
        u32Mask &= ~(1u << 1);
    if (bT2)
        u32Mask &= ~(1u << 2);
    if (bL2)
        u32Mask &= ~(1u << 3);
    if (static_cast<int>(bL2) + static_cast<int>(bB2) + static_cast<int>(bT2) >= 2)
        u32Mask &= ~(1u << 4);
    return u32Mask;
}

// Returns the selection values whose buttons are shown, in display order. PopulateResultsButtons
// subtracts FIRST_RESULT and uses the result as an index unchecked, so a value added here must lie
// within the RESULT_SLOTS range. An unknown type gives an empty list.
std::vector<int32_t> PopupsSI_TopMenu::ResultValues(int32_t iStandard, int32_t iType, int32_t iImpactSource,
                                                    int32_t iFacadeMethod)
{
    // This standard is settled first and takes no account of the impact source or the facade
    // method.
    if (iStandard == kAstm)
    {
        switch (iType)
        {
        case kAirborne: return {24, 25, 26};
        case kImpact: return {27, 28, 29};
        case kFacade: return {30, 31};
        default: return {};
        }
    }
    // Every other standard value uses this table. The impact type with the tapping machine gives
    // 18 and 19, with another source 20 and 21.
    switch (iType)
    {
    case kAirborne: return {10, 11, 12, 13};
    case kImpact: return iImpactSource == kTappingMachine ? std::vector<int32_t>{18, 19} : std::vector<int32_t>{20, 21};
    case kFacade:
        return iFacadeMethod == kElementSpeakers ? std::vector<int32_t>{22, 23} : std::vector<int32_t>{14, 15, 16};
    default: return {};
    }
}

void PopupsSI_TopMenu::showSourceRoom(bool bVisible)
{
    // Kept because the source positions and the delete button combine it with conditions of their
    // own. The position buttons are not touched here; UpdateParameterData sets them afterwards.
    m_bSourceRoom = bVisible;
    SourceTitle.OnSetVisible(bVisible);
    SourceImportButton.OnSetVisible(bVisible);
    SourceLine.OnSetVisible(bVisible);
    if (!bVisible)
        SourceDeleteButton.OnSetVisible(false);
    else
        SourceDeleteButton.OnSetVisible(AnyL1);
}

// Runs for both slots and for the three observed parameters. The type comes before the positions,
// because showSourceRoom sets the flag that the source position buttons are tested against.
void PopupsSI_TopMenu::UpdateParameterData(KitObject* /*pSender*/)
{
    auto* pType = EwCastObject<EnumsE_SI_PARTITION_TYPE>(Parameter.get());
    if (isMember(pType))
    {
        showSourceRoom(pType->ID != kImpact);
        PopulateResultsButtons();
    }
    auto* pPositions = EwCastObject<EnumsE_NUM_OF_SPEAKER_POSITIONS>(Parameter1.get());
    if (isMember(pPositions))
    {
        // The ID counts from zero: n = 1 shows k = 0 and k = 1, which are buttons 0 and 1 in the
        // source room and 4 and 5 in the receiving room.
        const int32_t n = pPositions->ID;
        for (int32_t k = 0; k < 4; ++k)
        {
            PositionButtons[static_cast<size_t>(k)].OnSetVisible(n >= k && m_bSourceRoom);
            PositionButtons[static_cast<size_t>(4 + k)].OnSetVisible(n >= k);
        }
    }
    else if (pPositions)
    {
        // Unknown or out of range: only the first position of each room,
        // never a button beyond the eight.
        for (int32_t k = 0; k < 4; ++k)
        {
            PositionButtons[static_cast<size_t>(k)].OnSetVisible(k == 0 && m_bSourceRoom);
            PositionButtons[static_cast<size_t>(4 + k)].OnSetVisible(k == 0);
        }
    }
    EwPostSignal(KitSlot(this, &PopupsSI_TopMenu::highlightCurrentMenu), this);
}

void PopupsSI_TopMenu::UpdateParameterData1(KitObject* pSender)
{
    PopupsBigPopup::UpdateParameterData1(pSender);
    UpdateParameterData(pSender);
}

void PopupsSI_TopMenu::UpdateParameterData2(KitObject* /*pSender*/)
{
    // When the slot holds no string the name is emptied, so an earlier name does not stay on the
    // bar.
    auto* pName = EwCastObject<StructsS_STRING>(Parameter2.get());
    NameText.OnSetString(pName ? pName->String : KitString());
}

void PopupsSI_TopMenu::onUpdatePopup(KitObject* pSender)
{
    PopupsBigPopup::onUpdatePopup(pSender);
    // Without popup data the title is left as it was.
    if (UtilsPopupData* pData = PopupData)
        Background.OnSetTitle(pData->Text);
}

void PopupsSI_TopMenu::PopulateResultsButtons()
{
    // The owner tells which buttons are on show; one that is not in this group must not be passed
    // to Remove. If the type is unknown, the removal stands and no result button is left.
    for (KitRef<ComponentsStaticEnumButtonWithNotification>& button : ResultButtons)
        if (button && button->Owner() == this)
            Remove(button.get());
    auto* pType = EwCastObject<EnumsE_SI_PARTITION_TYPE>(Parameter.get());
    if (!isMember(pType))
        return;
    const std::vector<int32_t> values =
        ResultValues(EwGetAutoObject(ParametersSI_STANDARD)->ID, pType->ID, EwGetAutoObject(ParametersSI_IMPACT_SOURCE)->ID,
                     EwGetAutoObject(ParametersSI_FACADE_METHOD)->ID);
    for (int32_t v : values)
        Add(ResultButtons[static_cast<size_t>(v - FIRST_RESULT)].get(), 0);
    EwIdleSignal(KitSlot(this, &PopupsSI_TopMenu::AdaptPopupHeight), this);
}

// The order matters: Arrange makes the content area current, OnOutlineUpdate may change the title
// widths and arrange again, and the height is measured last. Content ending at 600 below a
// background top of 127 gives 600 - 127 + 30 = 503, the 30 being the margin under the last row.
void PopupsSI_TopMenu::AdaptPopupHeight(KitObject* /*pSender*/)
{
    Body.Arrange();
    OnOutlineUpdate(nullptr);
    ChangeHeightTo(Body.GetContentArea().Point2.Y - Background.Bounds.Point1.Y + 30);
}

void PopupsSI_TopMenu::OnOutlineUpdate(KitObject* /*pSender*/)
{
    const int32_t w = Body.Bounds.Point2.X - Body.Bounds.Point1.X;
    // The title takes the width its visible buttons leave, which keeps them at the right edge.
    // Each costs 55 + 5 = 60, so of 360 the title gets 240 beside two buttons, 300 beside one and
    // 360 alone. An unchanged width skips the further Arrange.
    const auto fit = [&](ComponentsEntryTitle& title, ComponentsPushButton& a, ComponentsPushButton& b) {
        int32_t iWidth = w;
        for (ComponentsPushButton* p : {&a, &b})
            if (p->HasState(KitViewStateVisible))
                iWidth -= (p->Bounds.Point2.X - p->Bounds.Point1.X) + Body.SpaceHorz;
        const KitRect r = title.Bounds;
        if (r.Point2.X - r.Point1.X != iWidth)
        {
            title.OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y, r.Point1.X + iWidth, r.Point2.Y));
            Body.Arrange();
        }
    };
    fit(SourceTitle, SourceImportButton, SourceDeleteButton);
    fit(ReceivingTitle, ReceivingImportButton, ReceivingDeleteButton);
}

void PopupsSI_TopMenu::highlightCurrentMenu(KitObject* /*pSender*/)
{
    const int32_t iSelected = EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)->ID;
    for (ComponentsEnumButtonPosIndicators& button : PositionButtons)
        button.OnSetSelected(button.EnumValue == iSelected);
    // Buttons that are not added at the moment are updated as well, so one that comes back carries
    // the state of the last run.
    for (KitRef<ComponentsStaticEnumButtonWithNotification>& button : ResultButtons)
        if (button)
            button->OnSetSelected(button->EnumValue == iSelected);
}

void PopupsSI_TopMenu::onButtonClick(KitObject* pSender)
{
    // A second click during the wait would attach the answer observer again, while stopWaiting
    // detaches it once.
    if (m_bWaiting)
        return;
    OnSetEnabled(false);
    EnumsE_SI_TOP_MENU_SELECT* pSelect = EwGetAutoObject(ParametersSI_TOP_MENU_SELECT);
    pSelect->lockLocalUpdate();
    auto* pButton = EwCastObject<ComponentsStaticEnumButtonWithNotification>(pSender);
    // Equal: published again, so that a choice the program did not take
    // can be made again.
    if (pButton && pSelect->ID != pButton->EnumValue)
        pSelect->OnSetID(pButton->EnumValue);
    else
        pSelect->Publish();
    // The placeholder is set with sending locked, so it stays local. Because it replaces the
    // chosen value, an answer that repeats the choice still differs from what is held and is
    // recognised.
    pSelect->lockSending();
    pSelect->OnSetID(AWAITING_ANSWER);
    pSelect->unlockSending();
    pSelect->unlockLocalUpdate();
    m_bWaiting = true;
    // Attached after the writes above, so that they are not the changes being waited for.
    EwAttachObjObserver(KitSlot(this, &PopupsSI_TopMenu::onUpdateTopMenu), pSelect, 0);
    AnswerTimer.OnSetEnabled(true);
}

// Shared by the answer, the timeout and the destructor. The flag pairs one detach with the one
// attach in onButtonClick, and a call without a pending click does nothing.
void PopupsSI_TopMenu::stopWaiting()
{
    if (!m_bWaiting)
        return;
    m_bWaiting = false;
    AnswerTimer.OnSetEnabled(false);
    EwDetachObjObserver(KitSlot(this, &PopupsSI_TopMenu::onUpdateTopMenu), EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), 0);
}

void PopupsSI_TopMenu::onUpdateTopMenu(KitObject* /*pSender*/)
{
    // A notice that leaves the placeholder in place is no answer, so the wait goes on.
    if (!m_bWaiting || EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)->ID == AWAITING_ANSWER)
        return;
    stopWaiting();
    OnSetEnabled(true);
    onCancel(this);
}

void PopupsSI_TopMenu::onAnswerTimeout(KitObject* /*pSender*/)
{
    // The program never answered, or answered with no change: the user can
    // choose again, and the value held becomes the program's once more.
    EwTrace("%s", "SI_TopMenu: no answer to the selection, asking for it");
    // The wait ends before the value is requested, so the reply is not taken for an answer and
    // does not close the popup.
    stopWaiting();
    OnSetEnabled(true);
    EnumsE_SI_TOP_MENU_SELECT* pSelect = EwGetAutoObject(ParametersSI_TOP_MENU_SELECT);
    pSelect->delayedParamRequest(this);
}

// Reads the ten counters afresh whichever one changed, so the sender does not matter and the
// constructor can pass null.
void PopupsSI_TopMenu::onPositionsCountChange(KitObject* /*pSender*/)
{
    AnyL1 = present(0) || present(1) || present(2) || present(3);
    AnyL2 = present(4) || present(5) || present(6) || present(7);
    B2 = present(8);
    T2 = present(9);
    SourceDeleteButton.OnSetVisible(AnyL1 && m_bSourceRoom);
    ReceivingDeleteButton.OnSetVisible(B2 || T2 || AnyL2);
    // A delete button that appears or goes changes the width left for its title, so the layout is
    // run again.
    EwIdleSignal(KitSlot(this, &PopupsSI_TopMenu::AdaptPopupHeight), this);
}

void PopupsSI_TopMenu::onDelete(KitObject* pSender)
{
    EnumsE_SI_DEL_MEAS_ACTION* pDelete = EwGetAutoObject(ParametersSI_DELETE_MEAS_SERIES);
    // Everything starts hidden, so a sender that is neither delete button, or a source room
    // without L1, offers no action.
    uint32_t u32Mask = kHideAllActions;
    KitString title;
    if (pSender == &SourceDeleteButton)
    {
        if (AnyL1)
            u32Mask = kOnlyDeleteL1;
        title = KitString("Source Room");
    }
    else if (pSender == &ReceivingDeleteButton)
    {
        u32Mask = ReceivingRoomDeleteMask(AnyL2, B2, T2);
        title = KitString("Receiving Room");
    }
    pDelete->OnSetManualHideByID(u32Mask);
    DeleteMenu.OnSetListTitle(title);
    // Reset before onActionChange is connected, so the reset is not handled as a choice. From no
    // action, picking the same entry as last time is a change again.
    pDelete->OnSetID(kNoAction);
    DeleteMenu.OnSetonContentChanged(KitSlot(this, &PopupsSI_TopMenu::onActionChange));
    DeleteMenu.openMenu(this);
}

void PopupsSI_TopMenu::onActionChange(KitObject* /*pSender*/)
{
    EnumsE_SI_DEL_MEAS_ACTION* pDelete = EwGetAutoObject(ParametersSI_DELETE_MEAS_SERIES);
    if (pDelete->ID == kNoAction)
        return;
    // Sending is open just for this publish and is locked again at once. The handler is then
    // disconnected, so later changes of the shared value do not publish another delete; onDelete
    // connects it for the next menu.
    pDelete->unlockSending();
    pDelete->Publish();
    pDelete->lockSending();
    DeleteMenu.OnSetonContentChanged(KitSlot());
}

void PopupsSI_TopMenu::onImportSource(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(IMPORT_SOURCE_POPUP);
}

void PopupsSI_TopMenu::onImportReceive(KitObject* /*pSender*/)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(IMPORT_RECEIVE_POPUP);
}
