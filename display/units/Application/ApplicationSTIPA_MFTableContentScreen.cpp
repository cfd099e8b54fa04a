#include "Application/ApplicationSTIPA_MFTableContentScreen.h"

#include "Parameters/Parameters.h"
#include "kit/Kit.h"
#include <algorithm>

#include <cmath>
#include <iterator>

namespace
{
constexpr int32_t kStatusValid = 1;
constexpr int32_t kStatusQuestionable = 2;
constexpr int32_t kAlignRight = 20;   // right | vertical centre, as the cells take it

struct SColumn
{
    const char* Title;
    int32_t Weight;
};
constexpr SColumn kaColumns[] = {{"Band [Hz]", 4}, {"LZeq [dB]", 4}, {"mr1", 3}, {"mr2", 3}, {" ", 2}};

KitString statusText(int32_t iStatus)
{
    if (iStatus == kStatusValid)
        return KitString(u"\u221A");
    if (iStatus == kStatusQuestionable)
        return KitString("?");
    // Whatever else a peer sends is no state to show.
    return KitString(" ");
}
}  // namespace

ApplicationSTIPA_MFTableContentScreen::ApplicationSTIPA_MFTableContentScreen()
{
    Table.OnSetBounds(EwNewRect(20, 20, 460, 460));
    Table.OnSetBorderWidth(3);
    Add(&Table, 0);

    MFTable = EwGetAutoObject(ParametersSTIPA_MF_TABLE_DATA);
    EwAttachObjObserver(KitSlot(this, &ApplicationSTIPA_MFTableContentScreen::RefillTable), MFTable.get(), 0);
    RebuildTable(this);
}

ApplicationSTIPA_MFTableContentScreen::~ApplicationSTIPA_MFTableContentScreen()
{
    EwDetachObjObserver(KitSlot(this, &ApplicationSTIPA_MFTableContentScreen::RefillTable), MFTable.get(), 0);
}

void ApplicationSTIPA_MFTableContentScreen::ReInit()
{
    ApplicationMeasFunctionStipaScreen::ReInit();
    RebuildTable(this);
}

void ApplicationSTIPA_MFTableContentScreen::RebuildTable(KitObject* /*pSender*/)
{
    RebuildPending = true;
    updateTable(true);
}

void ApplicationSTIPA_MFTableContentScreen::RefillTable(KitObject* /*pSender*/)
{
    updateTable(RebuildPending);
}

void ApplicationSTIPA_MFTableContentScreen::updateTable(bool bRebuild)
{
    StructsS_STIPA_MF_TABLE* pRecord = MFTable;
    if (!pRecord)
        return;
    if (bRebuild)
    {
        Table.ClearTable();
        createTableHeader();
        for (int32_t b = 0; b < BAND_COUNT; ++b)
            createTableRow(b);
        RebuildPending = false;
    }
    for (int32_t b = 0; b < std::min(BAND_COUNT, Table.RowCount); ++b)
    {
        ComponentsTableRow* pRow = Table.Rows[b];
        if (!pRow || pRow->CellCount < 5)
            continue;
        auto cell = [pRow](int32_t c) { return EwCastObject<ComponentsSTIPATableCell>(pRow->Cells[c].get()); };
        cell(1)->setFloatValue(1, pRecord->GetFloatData(b));
        cell(2)->setFloatValue(2, pRecord->GetFloatData_MF1(b));
        cell(3)->setFloatValue(2, pRecord->GetFloatData_MF2(b));
        cell(4)->OnSetLabelFormattedValue(statusText(pRecord->GetInt32Data_Status(b)));
    }
}

void ApplicationSTIPA_MFTableContentScreen::createTableHeader()
{
    auto* pHeader = KitNew<ComponentsTableHeader>();
    pHeader->OnSetBounds(EwNewRect(0, 0, pHeader->Bounds.Point2.X, HEADER_HEIGHT));
    for (const SColumn& column : kaColumns)
    {
        auto* pCell = KitNew<ComponentsTableHeaderCell>();
        pCell->OnSetFont(KitLoadFont(ResFontT5));
        pCell->OnSetLabelValue(KitString(column.Title));
        pHeader->AddCell(pCell, column.Weight);
    }
    Table.SetHeader(pHeader);
}

void ApplicationSTIPA_MFTableContentScreen::createTableRow(int32_t iBand)
{
    auto* pRow = KitNew<ComponentsTableRow>();
    pRow->RowIndex = iBand;
    pRow->OnSetBounds(EwNewRect(0, 0, pRow->Bounds.Point2.X, ROW_HEIGHT));
    for (int32_t c = 0; c < static_cast<int32_t>(std::size(kaColumns)); ++c)
    {
        auto* pCell = KitNew<ComponentsSTIPATableCell>();
        pCell->OnSetFont(KitLoadFont(ResFontT4));
        pCell->ColumnID = c;
        pCell->RowID = iBand;
        pCell->OnSetLabelFormattedValue(KitString());
        pRow->AddCell(pCell, kaColumns[c].Weight);
    }
    // 125 Hz doubled per band; ceil gives the band's whole number.
    auto* pBand = EwCastObject<ComponentsSTIPATableCell>(pRow->Cells[0].get());
    pBand->OnSetLabelFormattedValue(EwNewStringInt(static_cast<int32_t>(std::ceil(125.0 * std::pow(2.0, iBand))), 0, 10));
    EwCastObject<ComponentsSTIPATableCell>(pRow->Cells[4].get())->OnSetTextAlignment(kAlignRight);
    Table.AddRow(pRow);
}
