/*
 * Two inputs drive the screen: the rating fills the title, the value and the table, and the
 * partition type with the standard selects the room rows. Both schedule outlineUpdated at idle
 * time, which arranges the column, puts the backdrop and separator line in place and refreshes the
 * scroll bar. Sliding takes the shorter path through onSlide, which repeats only the placement and
 * the bar position. The constructor attaches the observers first and then runs the updates once by
 * hand; the destructor takes back the attachments.
 */
#include "Application/ApplicationSI_TableResultScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"

#include <algorithm>

namespace
{
constexpr int32_t kImpact = 1;   // EnumsE_SI_PARTITION_TYPE
constexpr int32_t kFacade = 2;
constexpr int32_t kAstm = 3;     // EnumsE_SI_STANDARD
constexpr int32_t kWidth = 440;
constexpr int32_t kLabelWidth = 260;
constexpr int32_t kRoomRowHeight = 40;
constexpr int32_t kLabelWeight = 2;
constexpr int32_t kValueWeight = 1;
constexpr int32_t kTermPadding = 20;
// Global-state conditions of the room values, both disabling.
constexpr uint32_t kDisabledWithoutPartition = 71;   // A17 clear
// The code is bit * 4, plus 2 to disable, plus 1 to hold while the bit is clear. So 71 is 17 * 4 +
// 3 and disables while bit 17 is clear, and 134 is 33 * 4 + 2 and disables while bit 33 is set.
constexpr uint32_t kDisabledWhileRunning = 134;      // B1 set
enum ERoom
{
    AREA,
    SOURCE,
    RECEIVING,
    ANGLE
};
// Indexed by ERoom. The setters, the parameters and ROOM_ICON_FRAMES use the same order, so a new
// or moved room row has to be changed in all of them.
const char* const kapRoomLabels[] = {"Common Area", "Source Room", "Receiving Room", "Angle of Incidence"};

template <class TView>
void embed(TView& view, KitRect bounds)
{
    view.OnSetBounds(bounds);
    view.ChangeViewState(KitViewStateEmbedded, 0);
}

void show(CoreView& view, bool bVisible)
{
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}

void openPopup(uint16_t u16Id)
{
    EwGetAutoObject(UtilsPopupManagerHelper)->OpenPopupByID(u16Id);
}

// A padding of 0 leaves the cell's own TextInset untouched; the term column passes 20, the value
// column 0.
ComponentsTableCell* newCell(bool bHeader, const KitString& text, int32_t iPadding)
{
    ComponentsTableCell* pCell = bHeader ? KitNew<ComponentsTableHeaderCell>() : KitNew<ComponentsTableCell>();
    pCell->OnSetTextAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    if (iPadding)
        pCell->TextInset = iPadding;
    pCell->OnSetLabelValue(text);
    return pCell;
}
}  // namespace

ApplicationSI_TableResultScreen::ApplicationSI_TableResultScreen()
    : Rating(EwGetAutoObject(ParametersSI_RATING_RESULT)),
      PartitionType(EwGetAutoObject(ParametersSI_PARTITION_TYPE)),
      Standard(EwGetAutoObject(ParametersSI_STANDARD)),
      TermNames(KitNew<EnumsE_SI_SPECTRUM_ADAPTION_TERMS>())
{
    // Added before the value so that it lies behind it. The starting rectangle from 50 to 160 is
    // where the value lands in an unscrolled column: below a title of 50, with a height of 110.
    ValueBackdrop.OnSetBounds(EwNewRect(20, 50, 460, 160));
    ValueBackdrop.OnSetEdges(15);
    ValueBackdrop.OnSetColor(UTILS_COLOR_REF(ColorStatusBar));
    Add(&ValueBackdrop, 0);

    Body.OnSetBounds(EwNewRect(20, 0, 460, 560));
    // Left to right, wrapping into rows: a room row's label and value side
    // by side, everything else a row of its own.
    Body.OnSetFormation(5);
    // Covers the whole 480 by 560 area, so a drag that starts beside the narrower column scrolls
    // it too.
    SlideHandler.OnSetBounds(EwNewRect(0, 0, 480, 560));
    Add(&SlideHandler, 0);
    Body.OnSetSlideHandler(&SlideHandler);
    Add(&Body, 0);

    embed(RatingTitle, EwNewRect(0, 0, kWidth, 50));
    RatingTitle.OnSetAlignment(KitTextAlignVertCenter);
    RatingTitle.OnSetFont(KitLoadFont(ResFontH4));
    Add(&RatingTitle, 0);
    embed(RatingValue, EwNewRect(0, 0, kWidth, 110));
    RatingValue.OnSetFont(KitLoadFont(ResFontZ3));
    RatingValue.OnSetScriptFont(KitLoadFont(ResFontZ4));
    RatingValue.OnSetAlignment(KitTextAlignHorzCenter | KitTextAlignVertCenter);
    Add(&RatingValue, 0);
    // Fully transparent: the spacers exist only to take up height in the column.
    embed(UpperSpacer, EwNewRect(0, 0, kWidth, 20));
    UpperSpacer.OnSetColor(KitColor{0, 0, 0, 0});
    Add(&UpperSpacer, 0);
    // 280 is the height for a full table; BuildTable reduces it to the rows actually present.
    embed(Table, EwNewRect(0, 0, kWidth, 280));
    Add(&Table, 0);
    embed(LowerSpacer, EwNewRect(0, 0, kWidth, 10));
    LowerSpacer.OnSetColor(KitColor{0, 0, 0, 0});
    Add(&LowerSpacer, 0);

    const KitSlot aSetters[ROOM_ROWS] = {KitSlot(this, &ApplicationSI_TableResultScreen::areaSetter),
                                         KitSlot(this, &ApplicationSI_TableResultScreen::sourceVolumeSetter),
                                         KitSlot(this, &ApplicationSI_TableResultScreen::receivingVolumeSetter),
                                         KitSlot(this, &ApplicationSI_TableResultScreen::angleSetter)};
    ParameterParameter* const apValues[ROOM_ROWS] = {EwGetAutoObject(ParametersSI_PARTITION_AREA_SIZE_UI),
                                                      EwGetAutoObject(ParametersSI_SENDING_ROOM_VOLUME_UI),
                                                      EwGetAutoObject(ParametersSI_RECEIVING_ROOM_VOLUME_UI),
                                                      EwGetAutoObject(ParametersSI_ANGLE_OF_INCIDENCE_UI)};
    for (int32_t i = 0; i < ROOM_ROWS; ++i)
    {
        ComponentsEntry& label = RoomLabels[i];
        embed(label, EwNewRect(0, 0, kLabelWidth, kRoomRowHeight));
        label.OnSetTextToShow(KitString(kapRoomLabels[i]));
        // Rows start hidden because updateInputFieldsVisibility leaves them alone until the
        // partition type holds a member.
        label.OnSetVisible(false);
        Add(&label, 0);
        ComponentsGenericFloatParameterViewerWithTitle& value = RoomValues[i];
        // 440 - 260 leaves 180 for the value, so label and value together fill one line of the
        // outline.
        embed(value, EwNewRect(0, 0, kWidth - kLabelWidth, kRoomRowHeight));
        value.OnSetAppearance(EwGetAutoObject(ConfigsEditTextButtonConfig));
        value.OnSetIcon(KitLoadBitmap(ResPartitionIcons));
        value.OnSetIconFrameNumber(ROOM_ICON_FRAMES[i]);
        value.GlobalState0 = kDisabledWithoutPartition;
        value.GlobalState1 = kDisabledWhileRunning;
        value.OnSetParameter(apValues[i]);
        value.OnActivate = aSetters[i];
        value.OnSetVisible(false);
        Add(&value, 0);
    }

    // The vertical position is provisional; placeDecorations derives the real one from the table.
    SeparatorLine.OnSetBounds(EwNewRect(20, 0, 460, 2));
    show(SeparatorLine, false);
    Add(&SeparatorLine, 0);

    Scrollbar.OnSetBounds(EwNewRect(465, 20, 475, 540));
    Scrollbar.OnSetVisible(false);
    Add(&Scrollbar, 0);
    SlideHandler.OnSlide = KitSlot(this, &ApplicationSI_TableResultScreen::onSlide);

    // Created before the key slots are connected, since the key handlers use the controller
    // without checking it.
    CursorController = KitNew<ComponentsCursorController>();
    CursorController->IncrementParameter = EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT);
    // No mode parameter here: the cursor is the measurement program's.
    CursorController->KeepMode = true;
    CursorKeys.Filter = KitKeyCategoryCursorKeys;
    CursorKeys.OnPress = KitSlot(this, &ApplicationSI_TableResultScreen::onCursorPress);
    CursorKeys.OnHold = KitSlot(this, &ApplicationSI_TableResultScreen::onCursorHold);
    CursorKeys.OnRelease = KitSlot(this, &ApplicationSI_TableResultScreen::onCursorRelease);
    // Ties the key handler to this screen; the destructor undoes it by passing null.
    CursorKeys.OnSetOwner(this);

    EwAttachObjObserver(KitSlot(this, &ApplicationSI_TableResultScreen::RatingResultUpdate), Rating.get(), 0);
    const KitSlot fields(this, &ApplicationSI_TableResultScreen::updateInputFieldsVisibility);
    EwAttachObjObserver(fields, PartitionType.get(), 0);
    EwAttachObjObserver(fields, Standard.get(), 0);
    // Requested after the observers are attached, so that the answer reaches RatingResultUpdate.
    // Until then the direct call below shows what the rating object already holds.
    EwGetAutoObject(DeviceDevice)->ParamRequest(Rating->Pid);
    RatingResultUpdate(nullptr);
    updateScrollbar(nullptr);
    updateInputFieldsVisibility(nullptr);
}

ApplicationSI_TableResultScreen::~ApplicationSI_TableResultScreen()
{
    CursorKeys.OnSetOwner(nullptr);
    EwDetachObjObserver(KitSlot(this, &ApplicationSI_TableResultScreen::RatingResultUpdate), Rating.get(), 0);
    const KitSlot fields(this, &ApplicationSI_TableResultScreen::updateInputFieldsVisibility);
    EwDetachObjObserver(fields, PartitionType.get(), 0);
    EwDetachObjObserver(fields, Standard.get(), 0);
}

void ApplicationSI_TableResultScreen::UpdateViewState(uint32_t u32State)
{
    // The two colours are looked up again on every view-state update, so they follow the active
    // colour variant.
    ApplicationMeasFunctionContentScreen::UpdateViewState(u32State);
    RatingValue.OnSetColor(EwGetVariantOfColor(ResColorWHITE));
    SeparatorLine.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
}

void ApplicationSI_TableResultScreen::ReInit()
{
    ApplicationMeasFunctionContentScreen::ReInit();
    for (int32_t i = 0; i < ROOM_ROWS; ++i)
        RoomLabels[i].OnSetTextToShow(KitString(kapRoomLabels[i]));
    // A full rebuild is needed because the header texts are set only when the header cells are
    // created; refilling would leave them in the old language.
    BuildTable(true);
}

void ApplicationSI_TableResultScreen::RatingResultUpdate(KitObject* /*pSender*/)
{
    StructsS_SI_RATING_RESULT* pRating = Rating;
    RatingTitle.OnSetTitle(pRating->Title ? pRating->Title->String : KitString());
    RatingValue.OnSetFormatString(pRating->ValueStr ? pRating->ValueStr->String : KitString());

    // The count comes from the peer; the table takes at most MAX_ROWS rows,
    // and one more would halt the program.
    const uint32_t u32Valid = pRating->ValidValues == NOT_DEFINED ? 0u : pRating->ValidValues;
    // The limit is applied while the count is still unsigned. A count of 0xFFFFFFFF becomes
    // MAX_ROWS, whereas casting first would turn it into -1. NOT_DEFINED has already become 0.
    const int32_t iRows = static_cast<int32_t>(std::min<uint32_t>(u32Valid, ComponentsTable::MAX_ROWS));
    const bool bTable = iRows > 0;
    Table.OnSetVisible(bTable);
    show(UpperSpacer, bTable);
    // The line belongs after the fourth term, so with four terms or fewer there is nothing to
    // separate.
    show(SeparatorLine, bTable && iRows > 4);
    if (bTable)
    {
        // Compared before TermRows is overwritten. With no terms the table is merely hidden and
        // TermRows keeps its count, so going from 5 terms to none and back to 5 refills the
        // existing rows.
        const bool bRebuild = iRows != TermRows;
        TermRows = iRows;
        BuildTable(bRebuild);
    }
    // Layout waits for idle time, so that it sees all visibility changes made before it runs. It
    // is scheduled without a table too, because hiding the table moves the room rows up.
    EwIdleSignal(KitSlot(this, &ApplicationSI_TableResultScreen::outlineUpdated), this);
}

// With bRebuild the header and TermRows empty rows are created anew; in both cases the second half
// then writes the texts into whatever rows the table holds.
void ApplicationSI_TableResultScreen::BuildTable(bool bRebuild)
{
    // Both borders are taken off before dividing. With a border of 2 a row is (280 - 4) / 9 = 30
    // high, and five terms give a table of 30 * 6 + 4 = 184.
    const int32_t iAllowance = 2 * Table.BorderWidth;
    const int32_t iRowHeight = (280 - iAllowance) / TABLE_LINES;
    StructsS_SI_RATING_RESULT* pRating = Rating;
    const int32_t iTerms = pRating->GetNoOfData();
    const int32_t iValues = pRating->GetNoOfData_SpecAdaptValues();
    // If either array is empty the table keeps its present contents, even when a rebuild was asked
    // for.
    if (iTerms <= 0 || iValues <= 0)
        return;
    if (bRebuild)
    {
        Table.ClearTable();
        if (TermRows > 0)
        {
            createTableHeader();
            for (int32_t i = 0; i < TermRows; ++i)
                createTableRow();
        }
        // Only the bottom edge moves. The outline then shifts what follows the table when it is
        // next arranged.
        const KitRect b = Table.Bounds;
        const int32_t iHeight = iRowHeight * (1 + TermRows) + iAllowance;
        Table.OnSetBounds(EwNewRect(b.Point1.X, b.Point1.Y, b.Point2.X, b.Point1.Y + iHeight));
    }

    EnumsE_SI_SPECTRUM_ADAPTION_TERMS* pNames = TermNames;
    for (int32_t i = 0; i < std::min(Table.RowCount, ComponentsTable::MAX_ROWS); ++i)
    {
        ComponentsTableRow* pRow = Table.Rows[i];
        // Both cells are written below, so a missing or shorter row has to be skipped.
        if (!pRow || pRow->CellCount < 2)
            continue;
        // Term 0 means no term, and so does an index past the array. Label and value then stay
        // empty, which also wipes the text left from an earlier rating.
        const int32_t iTerm = i < iTerms ? pRating->GetInt32Data(i) : 0;
        KitString label;
        KitString value;
        if (iTerm != 0)
        {
            label = pNames->GetTextByEnum(iTerm);
            if (i < iValues)
            {
                // An undefined value reads "--", while -3 reads "-3". A term without an entry in
                // the value array keeps its name and gets an empty value.
                const int32_t v = pRating->GetInt32Data_SpecAdaptValues(i);
                value = v == static_cast<int32_t>(NOT_DEFINED) ? KitString("--") : KitString(std::to_string(v).c_str());
            }
        }
        pRow->Cells[0]->OnSetLabelValue(label);
        pRow->Cells[1]->OnSetLabelValue(value);
    }
}

void ApplicationSI_TableResultScreen::createTableHeader()
{
    // The same formula as in BuildTable and createTableRow; the three must agree, or the rows no
    // longer match the height given to the table.
    const int32_t iRowHeight = (280 - 2 * Table.BorderWidth) / TABLE_LINES;
    auto* pHeader = KitNew<ComponentsTableHeader>();
    pHeader->OnSetBounds(EwNewRect(0, 0, kWidth, iRowHeight));
    pHeader->AddCell(newCell(true, KitString("Adaption terms"), kTermPadding), kLabelWeight);
    pHeader->AddCell(newCell(true, KitString("dB"), 0), kValueWeight);
    Table.SetHeader(pHeader);
}

void ApplicationSI_TableResultScreen::createTableRow()
{
    const int32_t iRowHeight = (280 - 2 * Table.BorderWidth) / TABLE_LINES;
    auto* pRow = KitNew<ComponentsTableRow>();
    pRow->OnSetBounds(EwNewRect(0, 0, kWidth, iRowHeight));
    // Taken before AddRow, so the count is this row's own position. The cells start empty and
    // BuildTable fills them afterwards.
    pRow->RowIndex = Table.RowCount;
    pRow->AddCell(newCell(false, KitString(), kTermPadding), kLabelWeight);
    pRow->AddCell(newCell(false, KitString(), 0), kValueWeight);
    Table.AddRow(pRow);
}

void ApplicationSI_TableResultScreen::updateInputFieldsVisibility(KitObject* /*pSender*/)
{
    auto* pType = EwCastObject<EnumsE_SI_PARTITION_TYPE>(PartitionType.get());
    auto* pStandard = EwCastObject<EnumsE_SI_STANDARD>(Standard.get());
    // Without a known type the rows stay as they are. A missing standard does not stop the update;
    // it only keeps the angle hidden.
    if (!pType || !pType->HoldsMember())
        return;
    // Type 1 leaves only the receiving room. Type 2 leaves area and receiving room, plus the angle
    // under standard 3. Any other type shows area, source room and receiving room.
    bool abShown[ROOM_ROWS] = {true, true, true, false};
    if (pType->ID == kImpact)
        abShown[AREA] = abShown[SOURCE] = false;
    if (pType->ID == kFacade)
        abShown[SOURCE] = false;
    abShown[ANGLE] = pType->ID == kFacade && pStandard && pStandard->ID == kAstm;
    for (int32_t i = 0; i < ROOM_ROWS; ++i)
    {
        RoomLabels[i].OnSetVisible(abShown[i]);
        RoomValues[i].OnSetVisible(abShown[i]);
    }
    EwIdleSignal(KitSlot(this, &ApplicationSI_TableResultScreen::outlineUpdated), this);
}

void ApplicationSI_TableResultScreen::outlineUpdated(KitObject* /*pSender*/)
{
    // The order matters: the decorations copy the bounds that Arrange has just set, and the scroll
    // bar measures the newly arranged content.
    Body.Arrange();
    placeDecorations();
    updateScrollbar(this);
}

void ApplicationSI_TableResultScreen::placeDecorations()
{
    // Not arranged by the outline: the backdrop behind the value and the
    // line after the fourth term follow what they belong to, also as the
    // column scrolls.
    ValueBackdrop.OnSetBounds(RatingValue.Bounds);
    // In an unscrolled column the table starts at 50 + 110 + 20 = 180, which puts the line at 336
    // to 338.
    const KitRect t = Table.Bounds;
    SeparatorLine.OnSetBounds(
        EwNewRect(t.Point1.X, t.Point1.Y + SEPARATOR_OFFSET, t.Point2.X, t.Point1.Y + SEPARATOR_OFFSET + 2));
}

void ApplicationSI_TableResultScreen::updateScrollbar(KitObject* /*pSender*/)
{
    const KitRect content = Body.GetContentArea();
    const int32_t iContent = std::max(0, content.Point2.Y - content.Point1.Y);
    const int32_t iView = Body.Bounds.Point2.Y - Body.Bounds.Point1.Y;
    Scrollbar.OnSetContentArea(iContent);
    Scrollbar.OnSetViewArea(iView);
    // The bar is shown whenever the column is visible, whether or not the content overflows.
    Scrollbar.OnSetVisible(Body.HasState(KitViewStateVisible));
    // A column that shrank back inside the screen (fewer terms, fewer room
    // rows) would otherwise stay scrolled past its top.
    if (iContent <= iView && Body.ScrollOffset.Y != 0)
    {
        // Handler and column each hold an offset, so both go back to zero; resetting only one
        // would leave them in disagreement.
        SlideHandler.OnSetOffset(KitPoint{0, 0});
        Body.OnSetScrollOffset(KitPoint{0, 0});
    }
    // Called directly because no slide may have happened: it passes on the current position and
    // moves the decorations again after a reset.
    onSlide(this);
}

void ApplicationSI_TableResultScreen::onSlide(KitObject* /*pSender*/)
{
    // The offset turns negative as the column scrolls down, so -120 gives position 120. A positive
    // offset, with the column pulled below its top, is held at 0.
    Scrollbar.OnSetPosition(std::max(0, -Body.ScrollOffset.Y));
    placeDecorations();
}

// The three key handlers pass the sender on unchanged; stepping the cursor is left to the
// controller.
void ApplicationSI_TableResultScreen::onCursorPress(KitObject* pSender)
{
    CursorController->onPressCursorKey(pSender);
}
void ApplicationSI_TableResultScreen::onCursorHold(KitObject* pSender)
{
    CursorController->onHoldCursorKey(pSender);
}
void ApplicationSI_TableResultScreen::onCursorRelease(KitObject* pSender)
{
    CursorController->onReleaseCursorKey(pSender);
}

// The four setters only open the keyboard for their row; none of them writes a value.
void ApplicationSI_TableResultScreen::areaSetter(KitObject* /*pSender*/)
{
    openPopup(AREA_KEYBOARD);
}
void ApplicationSI_TableResultScreen::sourceVolumeSetter(KitObject* /*pSender*/)
{
    openPopup(SOURCE_VOLUME_KEYBOARD);
}
void ApplicationSI_TableResultScreen::receivingVolumeSetter(KitObject* /*pSender*/)
{
    openPopup(RECEIVING_VOLUME_KEYBOARD);
}
void ApplicationSI_TableResultScreen::angleSetter(KitObject* /*pSender*/)
{
    openPopup(ANGLE_KEYBOARD);
}
