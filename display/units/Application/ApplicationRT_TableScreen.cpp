/*
 * Keeps the table's structure apart from its contents: updateTable lays out the rows from the band
 * range and the selected evaluations, then copies the result record into the cells. Changes arrive
 * through observe: a selection, the resolution or the function leads to RebuildTable, a new record
 * to RefillTable, a cursor move to updateCursorRow. FirstBand ties these together, as it turns a
 * row into a band index and back. RebuildPending carries a rebuild over to the next record when
 * the present one is incomplete.
 */
#include "Application/ApplicationRT_TableScreen.h"

#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

#include <algorithm>

namespace
{
constexpr int32_t kSoundInsulation = 1;   // EnumsE_MEAS_FUNCTION
constexpr int32_t kThirdOctaves = 1;      // EnumsE_RT60_SPECTRUM_OCTRES
// The header and the band rows use the same two weights, so that the cells stand under their
// titles; with all four results on, a row's weights add up to 2 + 4 * 3 = 14.
constexpr int32_t kFrequencyWeight = 2;
constexpr int32_t kResultWeight = 3;
constexpr uint32_t kFadeHiddenWhileRunning = 132;   // B1 set
constexpr uint32_t kFadeHiddenWithoutSeries = 73;   // A18 clear

struct SColumn
{
    int32_t Id;
    const char* Name;
};
// The table's order, left to right.
constexpr SColumn kaColumns[] = {
    {ApplicationRT_TableScreen::COLUMN_T30, "T30"},
    {ApplicationRT_TableScreen::COLUMN_T20, "T20"},
    {ApplicationRT_TableScreen::COLUMN_T15, "T15"},
    {ApplicationRT_TableScreen::COLUMN_EDT, "EDT"},
};

// An id other than the first three gives the EDT switch, even the frequency id, so callers pass
// ids from kaColumns only.
EnumsE_OFF_ON* selectOf(int32_t iColumn)
{
    switch (iColumn)
    {
    case ApplicationRT_TableScreen::COLUMN_T30:
        return EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30);
    case ApplicationRT_TableScreen::COLUMN_T20:
        return EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20);
    case ApplicationRT_TableScreen::COLUMN_T15:
        return EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15);
    default:
        return EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT);
    }
}

// The record of a result column; null for any other id or a record that
// has not arrived whole.
StructsS_RT60_RESULT* resultOf(StructsS_RT60_REPORT_DATA* pData, int32_t iColumn)
{
    switch (iColumn)
    {
    case ApplicationRT_TableScreen::COLUMN_T30:
        return pData->T30;
    case ApplicationRT_TableScreen::COLUMN_T20:
        return pData->T20;
    case ApplicationRT_TableScreen::COLUMN_T15:
        return pData->T15;
    case ApplicationRT_TableScreen::COLUMN_EDT:
        return pData->EDT;
    default:
        return nullptr;
    }
}

bool selected(int32_t iColumn)
{
    return selectOf(iColumn)->ID != 0;
}

int32_t heightOf(KitRect r)
{
    return r.Point2.Y - r.Point1.Y;
}
}  // namespace

ApplicationRT_TableScreen::ApplicationRT_TableScreen()
{
    // Dimmed while the position's values are off, but only while a series
    // is enabled and nothing runs; over the table and the series row.
    FadeRect.GlobalState0 = kFadeHiddenWhileRunning;
    FadeRect.GlobalState1 = kFadeHiddenWithoutSeries;
    OnSetFadeScreenParameter(EwGetAutoObject(ParametersRT60_ENABLE_DISABLE_POS_VALUES));
    FadeRect.OnSetBounds(EwNewRect(0, 0, 480, 505));

    Table.OnSetBounds(EwNewRect(20, 20, 460, 485));
    Table.OnSetBorderWidth(3);
    Add(&Table, 0);

    SeriesRow.OnSetBounds(EwNewRect(0, 505, 480, 560));
    Add(&SeriesRow, 0);

    OverloadButton.OnSetBounds(EwNewRect(147, 148, 353, 235));
    OverloadButton.OnSetAppearance(EwGetAutoObject(ConfigsRTAOVLButtonConfig));
    OverloadButton.OnSetLabel(KitString("!!!"));
    OverloadButton.OnSetVisible(false);
    Add(&OverloadButton, 0);

    // Made before the key handlers get their owner, as they use it without a null check.
    CursorController = KitNew<ComponentsCursorController>();
    CursorController->IncrementParameter = EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT);
    // The table's cursor is always manual: no mode to switch.
    CursorController->KeepMode = true;
    CursorKeys.Filter = KitKeyCategoryCursorKeys;
    CursorKeys.OnPress = KitSlot(this, &ApplicationRT_TableScreen::onCursorPress);
    CursorKeys.OnHold = KitSlot(this, &ApplicationRT_TableScreen::onCursorHold);
    CursorKeys.OnRelease = KitSlot(this, &ApplicationRT_TableScreen::onCursorRelease);
    CursorKeys.OnSetOwner(this);

    OnSetParameter(EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION));

    ResultTable = EwGetAutoObject(ParametersRT60_RESULT_TABLE);
    for (size_t i = 0; i < std::size(kaColumns); ++i)
        Selections[i] = selectOf(kaColumns[i].Id);
    Resolution = EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION);
    Cursor = EwGetAutoObject(ParametersCURSOR_POSITION);
    // The range depends on the function too; without it a switch to sound
    // insulation would keep the range of the other function.
    MeasFunction = EwGetAutoObject(ParametersMEAS_FUNCTION);
    // Comes after the references are set, since observe takes the objects from them. The two calls
    // after it show the present state without waiting for a change.
    observe(true);
    RebuildTable(this);
    updateCursorRow(this);
}

// The slots point at this object, so the key handler and the observers are taken off while the
// members still exist.
ApplicationRT_TableScreen::~ApplicationRT_TableScreen()
{
    CursorKeys.OnSetOwner(nullptr);
    observe(false);
}

// One list serves both directions, so that what is attached is detached with the same slot and
// object.
void ApplicationRT_TableScreen::observe(bool bObserve)
{
    auto* pAttach = bObserve ? &EwAttachObjObserver : &EwDetachObjObserver;
    pAttach(KitSlot(this, &ApplicationRT_TableScreen::RefillTable), ResultTable.get(), 0);
    for (KitRef<ParameterParameter>& selection : Selections)
        pAttach(KitSlot(this, &ApplicationRT_TableScreen::RebuildTable), selection.get(), 0);
    pAttach(KitSlot(this, &ApplicationRT_TableScreen::RebuildTable), Resolution.get(), 0);
    pAttach(KitSlot(this, &ApplicationRT_TableScreen::RebuildTable), MeasFunction.get(), 0);
    pAttach(KitSlot(this, &ApplicationRT_TableScreen::updateCursorRow), Cursor.get(), 0);
}

void ApplicationRT_TableScreen::OnSetParameter(ParameterParameter* pParameter)
{
    auto* pIndication = EwCastObject<EnumsE_OFF_ON>(pParameter);
    // A null Parameter marks the first binding, so this check must come before the base call. The
    // lock encloses the reset to keep it local to the display; a later binding leaves the
    // indication as it is.
    if (!Parameter && pIndication)
    {
        pIndication->lockSending();
        pIndication->OnSetID(0);
        pIndication->unlockSending();
    }
    ApplicationMeasFunctionContentScreen::OnSetParameter(pParameter);
}

void ApplicationRT_TableScreen::UpdateParameterData(KitObject* pSender)
{
    auto* pIndication = EwCastObject<EnumsE_OFF_ON>(Parameter.get());
    // With no parameter bound, or one of another type, the cast gives null and the button stays
    // hidden.
    OverloadButton.OnSetVisible(pIndication && pIndication->ID == 1);
    if (OverloadButton.HasState(KitViewStateVisible))
        RestackTop(&OverloadButton);
    ApplicationMeasFunctionContentScreen::UpdateParameterData(pSender);
}

void ApplicationRT_TableScreen::ReInit()
{
    ApplicationMeasFunctionContentScreen::ReInit();
    RebuildTable(this);
}

// Virtual, but a call from this class's constructor reaches this version; a subclass with another
// range has to rebuild in its own constructor.
SUtilsBandRange ApplicationRT_TableScreen::bandRange(int32_t iResolution)
{
    return EwGetAutoObject(UtilsHelper)->GetStartStopIndexesRT60(iResolution);
}

void ApplicationRT_TableScreen::RebuildTable(KitObject* /*pSender*/)
{
    // Set before the attempt, since updateTable returns early without a complete record. Only a
    // finished rebuild clears the flag; until then RefillTable asks for the rebuild again.
    RebuildPending = true;
    updateTable(true);
}

void ApplicationRT_TableScreen::RefillTable(KitObject* /*pSender*/)
{
    updateTable(RebuildPending);
}

void ApplicationRT_TableScreen::updateTable(bool bRebuild)
{
    StructsS_RT60_RESULT_TABLE* pRecord = ResultTable;
    StructsS_RT60_REPORT_DATA* pData = pRecord ? pRecord->Data.get() : nullptr;
    // All four results must be there even if only some are shown. That lets the fill loop take the
    // band count from T30 and read a null from resultOf as the frequency column.
    if (!pData || !pData->T30 || !pData->T20 || !pData->T15 || !pData->EDT)
        return;
    const int32_t iResolution = EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION)->ID;
    const SUtilsBandRange range = bandRange(iResolution);
    // Stored before the rebuild, because createTableRow and updateCursorRow count from FirstBand.
    FirstBand = range.Start;
    LastBand = range.Stop;

    if (bRebuild)
    {
        Table.ClearTable();
        createTableHeader();
        // The table takes at most MAX_ROWS rows, the legend one of them; a
        // range beyond that, or an empty one, must not halt the program.
        m_iBandRows = std::clamp(LastBand - FirstBand + 1, 0, ComponentsTable::MAX_ROWS - 1);
        // If the table has room, a range from 9 to 29 gives 29 - 9 + 1 = 21 rows, row 0 for band 9
        // and row 20 for band 29.
        for (int32_t r = 0; r < m_iBandRows; ++r)
            createTableRow(FirstBand + r);
        createTableLegend();
        RebuildPending = false;
        // The rows and FirstBand may have changed, so the highlight has to be worked out again.
        EwIdleSignal(KitSlot(this, &ApplicationRT_TableScreen::updateCursorRow), this);
    }

    // The record holds 36 bands whatever it says it covers.
    const int32_t iRecordBands = pData->T30->GetNoOfData();
    // Compared unsigned, so that an oversized count is cut to the array before it becomes signed:
    // 4000000000 against 36 gives 36.
    const int32_t iValidBands = static_cast<int32_t>(std::min<uint32_t>(pRecord->NumValidBands, static_cast<uint32_t>(iRecordBands)));
    // Leaving here keeps the cells as they are: empty after a rebuild, with their former values
    // after a refill.
    if (LastBand > iValidBands || m_iBandRows == 0 || Table.RowCount == 0)
        return;

    // Sound insulation shows third octaves whatever the resolution says;
    // the octave table would name its bands wrongly.
    const bool bThirds = iResolution == kThirdOctaves || EwGetAutoObject(ParametersMEAS_FUNCTION)->ID == kSoundInsulation;
    // The legend is a table row too, added last; m_iBandRows ends the loop before it.
    for (int32_t r = 0; r < std::min(m_iBandRows, Table.RowCount); ++r)
    {
        ComponentsTableRow* pRow = Table.Rows[r];
        const int32_t iBand = FirstBand + r;
        if (!pRow || iBand < 0 || iBand >= iRecordBands)
            continue;
        for (int32_t c = 0; c < std::min(pRow->CellCount, ComponentsTableRow::MAX_CELLS); ++c)
        {
            auto* pCell = EwCastObject<ComponentsRT60ResultTableCell>(pRow->Cells[c].get());
            if (!pCell)
                continue;
            if (StructsS_RT60_RESULT* pResult = resultOf(pData, pCell->ColumnID))
                pCell->FillCellWithData(pResult->GetInt32Data_Status(iBand), pResult->GetFloatData(iBand));
            else
                pCell->OnSetLabelFrequencyValue(EwGetAutoObject(UtilsHelper)->GetFrequencyLabelValRT(bThirds ? 1 : 0, iBand));
        }
    }
}

void ApplicationRT_TableScreen::createTableHeader()
{
    auto* pHeader = KitNew<ComponentsTableHeader>();
    auto addCell = [pHeader](const KitString& text, int32_t iWeight) {
        auto* pCell = KitNew<ComponentsTableHeaderCell>();
        pCell->OnSetLabelValue(text);
        pHeader->AddCell(pCell, iWeight);
    };
    addCell(KitString("Freq\n[Hz]"), kFrequencyWeight);
    for (const SColumn& column : kaColumns)
        if (selected(column.Id))
            addCell(KitString(column.Name) + KitString("\n[s]"), kResultWeight);
    Table.SetHeader(pHeader);
}

void ApplicationRT_TableScreen::createTableRow(int32_t iBand)
{
    auto* pRow = KitNew<ComponentsTableRow>();
    // In a range that starts at 9, band 12 gets row index 3, while its cells keep the band index
    // 12 as RowID.
    pRow->RowIndex = iBand - FirstBand;
    auto addCell = [pRow, iBand](int32_t iColumn, int32_t iWeight) {
        auto* pCell = KitNew<ComponentsRT60ResultTableCell>();
        pCell->ColumnID = iColumn;
        pCell->RowID = iBand;
        // Empty until a record covering the range fills it.
        pCell->OnSetLabelFormattedValue(KitString());
        pRow->AddCell(pCell, iWeight);
    };
    addCell(COLUMN_FREQUENCY, kFrequencyWeight);
    for (const SColumn& column : kaColumns)
        if (selected(column.Id))
            addCell(column.Id, kResultWeight);
    Table.AddRow(pRow);
}

void ApplicationRT_TableScreen::createTableLegend()
{
    auto* pRow = KitNew<ComponentsTableRow>();
    // The table is 485 - 20 = 465 high: content of 300 leaves a legend of 165, content of 400
    // would leave 65 and so gives the minimum of 100. The header and the band rows must be in the
    // table by now to be counted.
    const int32_t iHeight = std::max(LEGEND_MIN_HEIGHT, heightOf(Table.Bounds) - Table.OnGetTotalContentHeight());
    pRow->OnSetBounds(EwNewRect(0, 0, pRow->Bounds.Point2.X, iHeight));
    pRow->AddCell(KitNew<ComponentsTableLegendCell>(), 1);
    Table.AddRow(pRow);
}

void ApplicationRT_TableScreen::updateCursorRow(KitObject* /*pSender*/)
{
    // Only band rows: one past them is the legend, which is no band.
    const int32_t iRow = EwGetAutoObject(ParametersCURSOR_POSITION)->Value - FirstBand;
    // With FirstBand 9 and 21 band rows, the cursor on band 12 highlights row 3; on band 5 the
    // difference is -4, so -1 is passed for no row. Before the first build m_iBandRows is 0 and no
    // row qualifies.
    Table.OnSetHighlightedRow(iRow >= 0 && iRow < m_iBandRows ? iRow : -1);
}

// The three key handlers leave the highlight alone: they only pass the key to the controller, and
// the row moves when the cursor parameter changes and its observer runs updateCursorRow.
void ApplicationRT_TableScreen::onCursorPress(KitObject* pSender)
{
    CursorController->onPressCursorKey(pSender);
}

void ApplicationRT_TableScreen::onCursorHold(KitObject* pSender)
{
    CursorController->onHoldCursorKey(pSender);
}

void ApplicationRT_TableScreen::onCursorRelease(KitObject* pSender)
{
    CursorController->onReleaseCursorKey(pSender);
}
