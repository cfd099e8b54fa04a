/*
 * Builds three pages around one shared detail record. Activating a list entry publishes its index
 * with the wanted action and then switches the device to one of the two detail screens. Both
 * detail pages hold the same record object, observe it from constructor to destructor and redraw
 * from whatever it contains at that moment. Since the record may describe a different accessory
 * than the page expects, the entry type decides what is shown. Leaving either detail page
 * publishes the closed message, after which details are no longer wanted.
 */
#include "Application/ApplicationAccessoryScreens.h"

#include "Components/ComponentsNetworkListItem.h"
#include "Configs/ConfigsStyles.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Strings/StringsSystem.h"
#include "Structs/Structs.h"
#include "Units/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
// EnumsE_ACCESSORY_DEVICE_TYPE
constexpr int32_t kKeypad = 3;
constexpr int32_t kNoiseLocator = 5;
// EnumsE_ACCESSORY_DETAILED_VIEW_ITEM rows that drive the compass.
constexpr int32_t kAzimuthKey = 20;
constexpr int32_t kElevationKey = 21;
constexpr int32_t kLevelLpKey = 23;
// EnumsE_UNIT_SCALE
constexpr int32_t kScalePico = 0;
constexpr int32_t kScaleNone = 4;
constexpr int32_t kScaleTera = 8;
constexpr int32_t kShowDetails = 0;   // EnumsE_ACCESSORY_EXPLORER_ENTRY_ACTION
constexpr uint8_t kDetailScreen = 42;
constexpr uint8_t kDigitalIOScreen = 44;

// Header and rows take their column weights and alignments from these constants, so the titles
// stay above their columns; changing one side alone would shift them apart.
constexpr int32_t kKeyWeight = 4;
constexpr int32_t kValueWeight = 3;
constexpr int32_t kCellTextInset = 10;
constexpr int32_t kAlignLeft = KitTextAlignLeft | KitTextAlignVertCenter;
constexpr int32_t kAlignRight = KitTextAlignRight | KitTextAlignVertCenter;
constexpr int32_t kMargin = 20;
constexpr int32_t kSwitchHeight = 60;

void placeTitle(ComponentsEntryTitle& title, KitRect bounds, ResourcesFont* pFont)
{
    title.OnSetBounds(bounds);
    title.OnSetFont(pFont);
}

// Moves a view without resizing it: a view at (30,40)-(130,90) placed at (20,20) becomes
// (20,20)-(120,70).
void keepTopLeft(CoreRectView& view, KitPoint topLeft)
{
    const KitRect b = view.Bounds;
    view.OnSetBounds(EwNewRect(topLeft.X, topLeft.Y, topLeft.X + b.Point2.X - b.Point1.X,
                               topLeft.Y + b.Point2.Y - b.Point1.Y));
}

// The service stops sending details once told; the value is the message.
void publishDetailsClosed()
{
    EwGetAutoObject(ParametersACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED)->Publish();
}

// The value text, and after a space the scaling prefix and the unit when
// the row has one.
KitString valueWithUnit(StructsS_ACCESSORY_DETAILED_INFO_ROW& row)
{
    KitString text = row.ValueText ? row.ValueText->String : KitString();
    // Member id 0 marks a row without a unit, so its text is returned bare, without a trailing
    // space.
    if (row.UnitMemberId == 0)
        return text;
    UnitsCUnits* pUnits = EwGetAutoObject(UnitsUnits);
    const int32_t iUnit = pUnits->GetUnitByMemberID(row.UnitMemberId);
    // A unit this display does not know shows the plain value.
    if (iUnit == 0)
        return text;
    KitString unit = pUnits->GetTextByUnit(iUnit);
    // Takes out the first space of the unit text and leaves later ones: for "x y z" the space is
    // at 1, Left gives "x" and Mid(2, 3) gives "y z", which join to "xy z".
    const int32_t iSpace = unit.FindChar(u' ');
    if (iSpace >= 0)
        unit = unit.Left(iSpace) + unit.Mid(iSpace + 1, unit.Length() - iSpace - 1);
    // A scaling outside EnumsE_UNIT_SCALE would show the enumeration's
    // not-found text as a prefix.
    const int32_t iScale = row.UnitScaling ? row.UnitScaling->ID : kScaleNone;
    const KitString prefix = iScale >= kScalePico && iScale <= kScaleTera ? row.UnitScaling->GetTextByEnum(iScale)
                                                                           : KitString();
    return text + KitString(" ") + prefix + unit;
}

// Turns a row's text into a whole number for the compass. Text that does not parse gives 0. "12.6"
// gives 13, and "-2.5" gives -3 because lround rounds halves away from zero.
int32_t roundedNumber(const KitString& text)
{
    const float fValue = text.ParseFloat(0.0f);
    // The finite test comes first because clamping does not remove a NaN. The clamp then keeps the
    // result well inside int32_t: 5e9 becomes 1000000.
    return std::isfinite(fValue) ? static_cast<int32_t>(std::lround(std::clamp(fValue, -1.0e6f, 1.0e6f))) : 0;
}
}  // namespace

// The list.

ApplicationAccessoriesList::ApplicationAccessoriesList()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));
    List.OnSetBounds(EwNewRect(0, 0, 480, 700));
    List.OnSetDataPageLength(DATA_PAGE_LENGTH);
    // onEntryActivate casts the activated item to this class; with another item class, the cast
    // would fail and the activation would be ignored.
    List.OnSetItemClass(ComponentsAccessoryListItem::Class());
    List.OnSetParameter(EwGetAutoObject(ParametersACCESSORY_EXPLORER_CONTENT));
    List.OnSetParameter1(EwGetAutoObject(ParametersACCESSORY_SCAN));
    List.OnActivate = KitSlot(this, &ApplicationAccessoriesList::onEntryActivate);
    Add(&List, 0);
}

void ApplicationAccessoriesList::UpdateLayout(KitPoint size)
{
    ApplicationContentScreen::UpdateLayout(size);
    List.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
}

void ApplicationAccessoriesList::onEntryActivate(KitObject* pItem)
{
    // A negative index must stop here, since the cast to uint32_t below would turn -1 into
    // 4294967295 and request that entry.
    auto* pEntry = EwCastObject<ComponentsAccessoryListItem>(pItem);
    if (!pEntry || pEntry->ItemIndex < 0)
        return;
    // Composed with sending locked and published once, also when equal to
    // the last: the message is the request.
    StructsS_ACCESSORY_EXPLORER_LIST_ENTRY_ACTION* pAction = EwGetAutoObject(ParametersACCESSORY_EXPLORER_ITEM_SELECTED);
    pAction->lockSending();
    pAction->OnSetSelectedEntryIndex(static_cast<uint32_t>(pEntry->ItemIndex));
    KitRef<EnumsE_ACCESSORY_EXPLORER_ENTRY_ACTION> action = KitNew<EnumsE_ACCESSORY_EXPLORER_ENTRY_ACTION>();
    if (action)
        action->SetIDPure(kShowDetails);
    pAction->OnSetAction(action);
    pAction->unlockSending();
    pAction->Publish();
    // The page opens after the request is published. Device type 3 leads to screen 44, any other
    // type to the general detail table on screen 42.
    EwGetAutoObject(DeviceDevice)->OnSetScreen(pEntry->DeviceType == kKeypad ? kDigitalIOScreen : kDetailScreen);
}

// The detail table.

ApplicationAccessoryDetail::ApplicationAccessoryDetail()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));
    DetailedInfo = EwGetAutoObject(ParametersACCESSORY_EXPLORER_DETAILED_INFO);

    placeTitle(Title, EwNewRect(20, 20, 460, 80), KitLoadFont(ResFontH3));
    Title.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitle));
    Add(&Title, 0);
    // Starts with no height; RefillTable gives the table the height of its content once the rows
    // exist.
    Table.OnSetBounds(EwNewRect(20, 80, 460, 80));
    Table.OnSetBorderWidth(3);
    Add(&Table, 0);
    Compass.OnSetBounds(EwNewRect(20, 332, 460, 634));
    Compass.OnSetVisible(false);
    Add(&Compass, 0);

    // The observer covers later records. The direct call after it fills the page from a record
    // that is already there, which would otherwise stay unseen until the next notification.
    EwAttachObjObserver(KitSlot(this, &ApplicationAccessoryDetail::RefillTable), DetailedInfo.get(), 0);
    RefillTable(this);
}

ApplicationAccessoryDetail::~ApplicationAccessoryDetail()
{
    // Slot, object and the last argument match those of the attach in the constructor. Without the
    // detach, the record, which outlives the page, would keep a slot to a destroyed object.
    EwDetachObjObserver(KitSlot(this, &ApplicationAccessoryDetail::RefillTable), DetailedInfo.get(), 0);
}

// Works from top to bottom, because the table's top comes from the title's lower edge and the
// compass's top from the table's. The table takes the new width but keeps the height its rows gave
// it.
void ApplicationAccessoryDetail::UpdateLayout(KitPoint size)
{
    ApplicationContentScreen::UpdateLayout(size);
    keepTopLeft(Title, {kMargin, kMargin});
    const KitRect table = Table.Bounds;
    Table.OnSetBounds(EwNewRect(kMargin, Title.Bounds.Point2.Y, size.X - kMargin,
                                Title.Bounds.Point2.Y + table.Point2.Y - table.Point1.Y));
    placeCompass();
}

// Gives the compass the space left under the table, with a margin of 20 on all sides. On a 480 by
// 700 page with a table ending at 312, it occupies (20,332)-(460,680). It has to run again after
// each change of the table's height.
void ApplicationAccessoryDetail::placeCompass()
{
    const KitRect table = Table.Bounds;
    const KitRect own = Bounds;
    Compass.OnSetBounds(EwNewRect(table.Point1.X, table.Point2.Y + kMargin, own.Point2.X - own.Point1.X - kMargin,
                                  own.Point2.Y - own.Point1.Y - kMargin));
}

void ApplicationAccessoryDetail::onLeaveFunc(KitObject* pSender)
{
    ApplicationContentScreen::onLeaveFunc(pSender);
    publishDetailsClosed();
}

void ApplicationAccessoryDetail::RefillTable(KitObject* /*pSender*/)
{
    StructsS_ACCESSORY_DETAILED_DEVICE_INFO* pInfo = DetailedInfo;
    if (!pInfo)
        return;
    if (pInfo->EntryType)
        Title.OnSetTitle(pInfo->EntryType->GetTextByEnum(pInfo->EntryType->ID));

    // InfoRows holds twelve rows whatever count the peer sends; a row past
    // them would be read beyond the record.
    const uint32_t u32Rows = std::min(pInfo->NumberOfRows, MAX_INFO_ROWS);
    // Rebuilding is tied to the count, so value updates reuse the existing cells. The header test
    // covers the first call: a first record with 0 rows equals the initial NumberOfRows of 0 and
    // would otherwise leave the table without its header.
    if (u32Rows != NumberOfRows || !Table.Header)
    {
        NumberOfRows = u32Rows;
        Table.ClearTable();
        Table.SetHeader(createTableHeader());
        for (uint32_t r = 0; r < u32Rows; ++r)
            Table.AddRow(createTableRow(static_cast<int32_t>(r)));
        // The top edge stays and the lower edge follows the new content height, so the compass
        // must be placed again afterwards.
        const KitRect table = Table.Bounds;
        Table.OnSetBounds(EwNewRect(table.Point1.X, table.Point1.Y, table.Point2.X,
                                    table.Point1.Y + Table.OnGetTotalContentHeight()));
        placeCompass();
    }

    const bool bLocator = pInfo->EntryType && pInfo->EntryType->ID == kNoiseLocator;
    Compass.OnSetVisible(bLocator);
    // Rows is a fixed array, so the loop is bounded by its capacity as well as by the row count.
    const int32_t iRows = std::min<int32_t>(Table.RowCount, ComponentsTable::MAX_ROWS);
    for (int32_t r = 0; r < iRows; ++r)
    {
        ComponentsTableRow* pRow = Table.Rows[r];
        if (!pRow)
            continue;
        // The record is asked for the index stored in the row by createTableRow, not for the loop
        // position. A missing row object leaves the old cell texts in place.
        const KitRef<StructsS_ACCESSORY_DETAILED_INFO_ROW> row =
            EwCastObject<StructsS_ACCESSORY_DETAILED_INFO_ROW>(pInfo->GetObjectData(pRow->RowIndex));
        if (!row)
            continue;
        // A row without a key gets -1, which matches none of the compass keys below.
        const int32_t iKey = row->ItemKey ? row->ItemKey->ID : -1;
        const int32_t iCells = std::min<int32_t>(pRow->CellCount, ComponentsTableRow::MAX_CELLS);
        for (int32_t c = 0; c < iCells; ++c)
        {
            ComponentsTableCell* pCell = pRow->Cells[c];
            if (!pCell)
                continue;
            if (pCell->ColumnID == 0)
                pCell->OnSetLabelValue(row->ItemKey ? row->ItemKey->GetTextByEnum(iKey) : KitString());
            else
                pCell->OnSetLabelValue(valueWithUnit(*row));
        }
        if (!bLocator || !row->ValueText)
            continue;
        // The compass gets the rounded number of the raw value text, without prefix or unit. If a
        // record lacks one of the three keys, the matching compass value keeps its last setting.
        const int32_t iValue = roundedNumber(row->ValueText->String);
        if (iKey == kAzimuthKey)
            Compass.OnSetDegreeAzimuth(iValue);
        else if (iKey == kElevationKey)
            Compass.OnSetDegreeElevation(iValue);
        else if (iKey == kLevelLpKey)
            Compass.OnSetDBIntensity(static_cast<float>(iValue));
    }
}

ComponentsTableHeader* ApplicationAccessoryDetail::createTableHeader()
{
    auto* pHeader = KitNew<ComponentsTableHeader>();
    const struct
    {
        const KitStringConstant* pTitle;
        int32_t Alignment;
        int32_t Weight;
    } aColumns[] = {{&StringsTXT_ACCESSORY_DETAILED_VIEW_TITLE_PARAMETER, kAlignLeft, kKeyWeight},
                    {&StringsTXT_ACCESSORY_DETAILED_VIEW_TITLE_VALUE, kAlignRight, kValueWeight}};
    for (const auto& column : aColumns)
    {
        auto* pCell = KitNew<ComponentsTableHeaderCell>();
        // The column titles are the same in every language.
        pCell->OnSetLabelValue(KitString(column.pTitle->Texts[0]));
        pCell->OnSetTextAlignment(column.Alignment);
        pCell->TextInset = kCellTextInset;
        pHeader->AddCell(pCell, column.Weight);
    }
    return pHeader;
}

// Creates the cells without text; RefillTable writes them in the same pass, using RowIndex to find
// the data and ColumnID to tell key from value.
ComponentsTableRow* ApplicationAccessoryDetail::createTableRow(int32_t iIndex)
{
    auto* pRow = KitNew<ComponentsTableRow>();
    pRow->RowIndex = iIndex;
    const struct
    {
        int32_t Alignment;
        int32_t Weight;
    } aColumns[] = {{kAlignLeft, kKeyWeight}, {kAlignRight, kValueWeight}};
    for (int32_t c = 0; c < 2; ++c)
    {
        auto* pCell = KitNew<ComponentsTableCell>();
        pCell->ColumnID = c;
        pCell->RowID = iIndex;
        pCell->OnSetTextAlignment(aColumns[c].Alignment);
        pCell->TextInset = kCellTextInset;
        pCell->Text.OnSetScrolling(true);
        pCell->Text.OnSetScrollingCircular(true);
        pRow->AddCell(pCell, aColumns[c].Weight);
    }
    return pRow;
}

// The digital I/O page.

ApplicationAccessoryDigitalIO::ApplicationAccessoryDigitalIO()
{
    OnSetBounds(EwNewRect(0, 0, 480, 700));
    DetailedInfo = EwGetAutoObject(ParametersACCESSORY_EXPLORER_DETAILED_INFO);

    placeTitle(Title, EwNewRect(20, 20, 460, 70), KitLoadFont(ResFontH3));
    Title.OnSetAppearance(EwGetAutoObject(ConfigsEntryConfigTitle));
    Add(&Title, 0);
    UpperLine.OnSetBounds(EwNewRect(20, 70, 460, 80));
    Add(&UpperLine, 0);
    MiddleLine.OnSetBounds(EwNewRect(20, 370, 460, 380));
    Add(&MiddleLine, 0);
    placeTitle(InputsTitle, EwNewRect(20, 80, 460, 130), KitLoadFont(ResFontH4));
    InputsTitle.OnSetTitle(StringsTXT_KEYPAD_INPUTS_TITLE.Get());
    Add(&InputsTitle, 0);
    placeTitle(OutputsTitle, EwNewRect(20, 380, 460, 430), KitLoadFont(ResFontH4));
    OutputsTitle.OnSetTitle(StringsTXT_KEYPAD_OUTPUTS_TITLE.Get());
    Add(&OutputsTitle, 0);

    // The order is the channel order: index 0 is output 1, matching the label built from i + 1
    // below.
    EnumsE_OFF_ON* const apOutputs[CHANNELS] = {
        EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_1), EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_2),
        EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_3), EwGetAutoObject(ParametersACCESSORY_IO_ADAPTER_OUTPUT_4)};
    for (int32_t i = 0; i < CHANNELS; ++i)
    {
        const KitString number = KitString(" ") + EwNewStringInt(i + 1, 0, 10);
        ComponentsGenericToggleButtonForParameter& input = Inputs[i];
        // Four switches of 60 from 130 have their tops at 130, 190, 250 and 310, and the last ends
        // at 370, where the middle line starts. The outputs run from 430 to 670 in the same way.
        const int32_t iInputTop = 130 + i * kSwitchHeight;
        input.OnSetBounds(EwNewRect(20, iInputTop, 460, iInputTop + kSwitchHeight));
        input.OnSetTextForToggleButton(StringsTXT_INPUT.Get() + number);
        // The adapter's inputs are read, never switched from here.
        input.OnSetReadOnly(true);
        Add(&input, 0);

        ComponentsGenericToggleButtonForParameter& output = Outputs[i];
        const int32_t iOutputTop = 430 + i * kSwitchHeight;
        output.OnSetBounds(EwNewRect(20, iOutputTop, 460, iOutputTop + kSwitchHeight));
        output.OnSetTextForToggleButton(StringsTXT_OUTPUT.Get() + number);
        // The switch shows what the adapter did, not what was asked.
        output.OnSetWaitForAnswer(true);
        // Outputs are bound to their own parameters, while the inputs have none and are set from
        // the detail record in UpdateUI.
        output.OnSetParameter(apOutputs[i]);
        Add(&output, 0);
    }

    EwAttachObjObserver(KitSlot(this, &ApplicationAccessoryDigitalIO::UpdateUI), DetailedInfo.get(), 0);
    UpdateUI(this);
}

ApplicationAccessoryDigitalIO::~ApplicationAccessoryDigitalIO()
{
    EwDetachObjObserver(KitSlot(this, &ApplicationAccessoryDigitalIO::UpdateUI), DetailedInfo.get(), 0);
}

void ApplicationAccessoryDigitalIO::UpdateLayout(KitPoint size)
{
    ApplicationContentScreen::UpdateLayout(size);
    keepTopLeft(Title, {kMargin, kMargin});
}

void ApplicationAccessoryDigitalIO::onLeaveFunc(KitObject* pSender)
{
    ApplicationContentScreen::onLeaveFunc(pSender);
    publishDetailsClosed();
}

// A record of another accessory type leaves the title and switches as they are, which matters
// because the record object is shared with the detail table page. A record without input status
// still updates the title.
void ApplicationAccessoryDigitalIO::UpdateUI(KitObject* /*pSender*/)
{
    StructsS_ACCESSORY_DETAILED_DEVICE_INFO* pInfo = DetailedInfo;
    if (!pInfo || !pInfo->EntryType || pInfo->EntryType->ID != kKeypad)
        return;
    Title.OnSetTitle(pInfo->EntryType->GetTextByEnum(pInfo->EntryType->ID));
    StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS* pInputs = pInfo->IOAdapterInputStatus;
    if (!pInputs)
        return;
    const uint8_t au8Inputs[CHANNELS] = {pInputs->Input1, pInputs->Input2, pInputs->Input3, pInputs->Input4};
    // Any nonzero byte counts as on, so 1 and 255 show the same.
    for (int32_t i = 0; i < CHANNELS; ++i)
        Inputs[i].OnSetActive(au8Inputs[i] != 0);
}
