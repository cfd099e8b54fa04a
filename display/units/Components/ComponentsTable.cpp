/*
 * Builds a scrolling table from rows of weighted cells, with an optional header that stays in
 * place. Cells go into a row through AddCell, and finished rows into the table through AddRow and
 * SetHeader. Widths travel downwards: ResizeTable sizes the rows, each row divides its width by
 * weight, and each cell places its text and touch area. Highlighting takes the same path, from
 * OnSetHighlightedRow to the row and from its view state pass to the cells. Several table methods
 * post ResizeTable instead of calling it, so new sizes arrive a little later.
 */
#include "Components/ComponentsTable.h"

#include "Components/ComponentsToplineStatusBar.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsConvert.h"

#include <algorithm>

namespace
{
// Wipes a cell hands to the table's sliding: all four directions.
constexpr uint32_t kAllWipes = KitRetargetWipeLeft | KitRetargetWipeRight | KitRetargetWipeUp | KitRetargetWipeDown;
// The legend's rows: left to right, then the next row down.
constexpr int32_t kFormationRowsDown = 5;

int32_t widthOf(const KitRect& r)
{
    return r.Point2.X - r.Point1.X;
}
int32_t heightOf(const KitRect& r)
{
    return r.Point2.Y - r.Point1.Y;
}

void show(CoreView& view, bool bVisible)
{
    // The first argument names the states to set and the second those to clear, so the flag is
    // passed in exactly one of them.
    view.ChangeViewState(bVisible ? KitViewStateVisible : 0, bVisible ? 0 : KitViewStateVisible);
}
}  // namespace

// Cells.

ComponentsTableCell::ComponentsTableCell()
{
    OnSetBounds(EwNewRect(0, 0, 80, 30));
    OnSetAppearance(EwGetAutoObject(ConfigsTableStandardConfig));
    // Kept in the cell as well as in the text view, because hugRightEdge measures with this one;
    // OnSetFont changes both together.
    Font = KitLoadFont(ResFontT6);

    Highlight.OnSetBounds(EwNewRect(0, 0, 50, 30));
    Highlight.OnSetColor(EwGetVariantOfColor(ResSignalAmber));
    show(Highlight, false);
    Add(&Highlight, 0);

    Text.OnSetAlignment(TextAlignment);
    Text.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Text.OnSetFont(Font);
    Add(&Text, 0);

    TouchHandler.SetArea(EwNewRect(0, 0, 50, 30));
    // Without this the cell would hold on to a drag that starts on it and the table could not be
    // scrolled from there.
    TouchHandler.RetargetCondition = kAllWipes;
    TouchHandler.OnPress = KitSlot(this, &ComponentsTableCell::touchPress);
    TouchHandler.OnRelease = KitSlot(this, &ComponentsTableCell::touchRelease);
    Add(&TouchHandler, 0);
}

ConfigsTableStandardConfigClass* ComponentsTableCell::style()
{
    // Null when the appearance is missing or of another type, so callers have to test the result
    // before use.
    return EwCastObject<ConfigsTableStandardConfigClass>(Appearance.get());
}

void ComponentsTableCell::OnSetFont(ResourcesFont* pFont)
{
    if (pFont == Font.get())
        return;
    Font = pFont;
    Text.OnSetFont(pFont);
    InvalidateViewState();
}

void ComponentsTableCell::OnSetLabelValue(const KitString& text)
{
    if (text == LabelValue)
        return;
    LabelValue = text;
    Text.OnSetString(text);
}

void ComponentsTableCell::OnSetLabelFormattedValue(const KitString& text)
{
    if (text == LabelFormattedValue)
        return;
    LabelFormattedValue = text;
    Text.OnSetFormatString(text);
}

void ComponentsTableCell::OnSetTextAlignment(int32_t iAlignment)
{
    if (iAlignment == TextAlignment)
        return;
    TextAlignment = iAlignment;
    Text.OnSetAlignment(iAlignment);
    // The side that gets the inset depends on the alignment, so the text box has to be laid out
    // again.
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsTableCell::OnSetHighlighted(bool bHighlighted)
{
    if (bHighlighted == Highlighted)
        return;
    Highlighted = bHighlighted;
    InvalidateViewState();
}

void ComponentsTableCell::OnSetOnTouched(const KitSlot& slot)
{
    OnTouched = slot;
    // The view state pass shows or hides the highlight area only while a slot is set, so a new
    // slot calls for a fresh pass.
    InvalidateViewState();
}

void ComponentsTableCell::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    KitRect text = EwNewRect(0, 0, size.X, size.Y);
    // Only text aligned to a side is kept off that edge by TextInset; centred text uses the whole
    // width and so stays in the true middle.
    if (TextAlignment & KitTextAlignRight)
        text.Point2.X -= TextInset;
    else if (TextAlignment & KitTextAlignLeft)
        text.Point1.X += TextInset;
    Text.OnSetBounds(text);
    TouchHandler.SetArea(EwNewRect(0, 0, size.X, size.Y));
    Highlight.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
}

KitColor ComponentsTableCell::textColor()
{
    ConfigsTableStandardConfigClass* pStyle = style();
    // Without a table style the text keeps the colour it has.
    if (!pStyle)
        return Text.OnGetColor();
    return Highlighted ? pStyle->HighlightedTextColor : pStyle->CellTextColor;
}

void ComponentsTableCell::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // Pressing a highlighted cell takes its highlight away while held.
    if (OnTouched)
        show(Highlight, Highlighted != Pressed);
    // The text colour follows Highlighted alone and does not change during a press, whereas the
    // area behind it also appears under a pressed cell that is not highlighted.
    Text.OnSetColor(textColor());
}

void ComponentsTableCell::touchPress(KitObject* /*pSender*/)
{
    Pressed = true;
    InvalidateViewState();
}

void ComponentsTableCell::touchRelease(KitObject* /*pSender*/)
{
    Pressed = false;
    InvalidateViewState();
    // A touch that was handed over to the table's sliding also ends in a release, but it is no tap
    // and must not report one. Pressed is cleared in both cases.
    if (!TouchHandler.AutoDeflected)
        EwSignal(OnTouched, this);
}

bool ComponentsTableCell::showFloat(int32_t iDecimals, float fValue)
{
    // A negative number of decimals leaves the old text in place, and the result false tells the
    // callers to leave their layout alone.
    if (iDecimals < 0)
        return false;
    // Infinities come out as the kit writes them ("inf"); nothing converts
    // them to an integer on the way.
    const KitString text = EwGetAutoObject(UtilsConvert)->isFloatValueDefined(fValue)
                               ? EwNewStringFloat(fValue, 1, iDecimals)
                               : KitString(NOT_DEFINED);
    // With two decimals 0.5 is shown as "0.50"; an undefined value becomes the NOT_DEFINED text,
    // which is laid out like a number.
    OnSetLabelFormattedValue(text);
    return true;
}

void ComponentsTableCell::hugRightEdge()
{
    // The number texts carry no markup: the format string is the text shown
    // (the text view takes it over only in the next pass).
    KitRect box = Text.Bounds;
    // The right edge stays and the left one moves to the start of the text: a box from 0 to 76
    // with a text 30 wide becomes 46 to 76. The RT60 cell needs this left edge to place its
    // marker.
    const int32_t iAdvance = Font ? Font->GetTextAdvance(LabelFormattedValue) : 0;
    box.Point1.X = box.Point2.X - iAdvance;
    Text.OnSetBounds(box);
}

KitColor ComponentsTableHeaderCell::textColor()
{
    ConfigsTableStandardConfigClass* pStyle = style();
    // A header cell ignores Highlighted and keeps one text colour.
    return pStyle ? pStyle->HeaderTextColor : Text.OnGetColor();
}

void ComponentsSTIPATableCell::setFloatValue(int32_t iDecimals, float fValue)
{
    if (showFloat(iDecimals, fValue))
        hugRightEdge();
}

ComponentsRT60ResultTableCell::ComponentsRT60ResultTableCell()
{
    OnSetLabelFormattedValue(KitString("4test"));
    Marker.OnSetBounds(EwNewRect(0, 0, 32, 32));
    Marker.OnSetBitmap(KitLoadBitmap(ResSpectrumTopLabels));
    Marker.OnSetScrollOffset(KitPoint{0, -2});
    Marker.OnSetAlignment(KitImageScaleToFit);
    Marker.OnSetFrameNumber(0);
    Marker.OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Add(&Marker, 0);
}

void ComponentsRT60ResultTableCell::SetFloatValue(int32_t iDecimals, float fValue)
{
    if (showFloat(iDecimals, fValue))
        layoutToLabel();
}

void ComponentsRT60ResultTableCell::FillCellWithData(int32_t iStatus, float fValue)
{
    SetFloatValue(2, fValue);
    const uint8_t u8Status = static_cast<uint8_t>(iStatus);
    // Only the low eight bits of the status count. Status 1 and 2 share frame 0 with status 0; a
    // higher one selects the frame of its own number, such as 3 for status 3.
    Marker.OnSetFrameNumber(u8Status == 1 || u8Status == 2 ? 0 : u8Status);
}

void ComponentsRT60ResultTableCell::OnSetLabelFrequencyValue(float fHz)
{
    if (fHz == LabelFrequencyValue)
        return;
    LabelFrequencyValue = fHz;
    UtilsConvertClass* pConvert = EwGetAutoObject(UtilsConvert);
    // From 1000 on the value is divided and marked with "k": 1250 is formatted as 1.25 with "k"
    // behind it, while 999 is formatted as it is.
    if (fHz >= 1000.0f)
        OnSetLabelFormattedValue(pConvert->FloatToConstDigitsString(3, 2, true, fHz / 1000.0f) + KitString("k"));
    else
        OnSetLabelFormattedValue(pConvert->FloatToConstDigitsString(3, 2, true, fHz));
}

void ComponentsRT60ResultTableCell::UpdateLayout(KitPoint size)
{
    // The base class spreads the text box over the cell again, so it has to run before
    // layoutToLabel narrows the box and places the marker.
    ComponentsTableCell::UpdateLayout(size);
    const int32_t iFont = Font ? Font->Ascent + Font->Descent : 0;
    // Centres the marker on the text line: a cell 30 high with a font of 20 has a margin of 5,
    // which puts the marker between 6 and 25.
    const int32_t iMargin = (size.Y - iFont) / 2;
    Marker.OnSetBounds(EwNewRect(Marker.Bounds.Point1.X, iMargin + 1, Marker.Bounds.Point2.X, size.Y - iMargin));
    layoutToLabel();
}

void ComponentsRT60ResultTableCell::layoutToLabel()
{
    hugRightEdge();
    const int32_t iRight = Text.Bounds.Point1.X - MARKER_GAP;
    // The marker's width is taken from its height, so the height must be set before this runs. A
    // marker 19 high becomes 19 wide and ends MARKER_GAP to the left of the text.
    const int32_t iSide = heightOf(Marker.Bounds);
    Marker.OnSetBounds(EwNewRect(iRight - iSide, Marker.Bounds.Point1.Y, iRight, Marker.Bounds.Point2.Y));
}

ComponentsTableLegendCell::ComponentsTableLegendCell()
{
    OnSetBounds(EwNewRect(0, 0, 300, 150));
    // Serves as the legend's background. It stays visible because no OnTouched slot is set here,
    // and without one the base class does not touch its visibility.
    show(Highlight, true);
    OnSetLabelFormattedValue(KitString());
    TouchHandler.OnSetEnabled(false);

    Outline.OnSetBounds(EwNewRect(20, 20, 280, 130));
    Outline.OnSetFormation(kFormationRowsDown);
    Add(&Outline, 0);
    for (ComponentsTextView& text : Texts)
    {
        text.OnSetEllipsis(true);
        text.OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
        text.OnSetFont(KitLoadFont(ResFontT6));
        // Embedded views are arranged by the outline, which is why the layout below sets their
        // size and leaves their position alone.
        text.ChangeViewState(KitViewStateEmbedded, 0);
        Add(&text, 0);
    }
    setTexts();
}

void ComponentsTableLegendCell::setTexts()
{
    auto* pStatus = KitNew<EnumsE_TOPLINE_STATUS>();
    for (int32_t i = 0; i < CODE_COUNT; ++i)
    {
        const int32_t iCode = FIRST_CODE + i;
        Texts[i].OnSetFormatString(pStatus->GetTextShortByEnum(iCode) + KitString(u" \u2026 ") +
                                   pStatus->GetTextByEnum(iCode));
    }
}

void ComponentsTableLegendCell::ReInit()
{
    ComponentsTableCell::ReInit();
    // The texts are fetched anew on reinitialisation; otherwise those read in the constructor
    // would stay.
    setTexts();
}

void ComponentsTableLegendCell::UpdateLayout(KitPoint size)
{
    ComponentsTableCell::UpdateLayout(size);
    Outline.OnSetBounds(EwNewRect(15, 10, size.X - 5, size.Y));
    const int32_t iWidth = widthOf(Outline.Bounds) / 2;
    // Half the width and twice the share of the height make two columns. A legend of 300 by 150
    // has an outline of 280 by 140, so each text is 140 wide and 280 / CODE_COUNT high.
    const int32_t iHeight = 2 * heightOf(Outline.Bounds) / CODE_COUNT;
    for (ComponentsTextView& text : Texts)
    {
        const KitPoint at = text.Bounds.Point1;
        text.OnSetBounds(EwNewRect(at.X, at.Y, at.X + iWidth, at.Y + iHeight));
    }
}

void ComponentsTableLegendCell::UpdateViewState(uint32_t u32State)
{
    ComponentsTableCell::UpdateViewState(u32State);
    ConfigsTableStandardConfigClass* pStyle = style();
    if (!pStyle)
        return;
    // Replaces the amber of an ordinary cell's highlight with the border colour, against which the
    // texts use the header's text colour.
    Highlight.OnSetColor(pStyle->BorderColor);
    for (ComponentsTextView& text : Texts)
        text.OnSetColor(pStyle->HeaderTextColor);
}

// Rows.

ComponentsTableRow::ComponentsTableRow()
{
    OnSetBounds(EwNewRect(0, 0, 440, 35));
    // Lets the table's outline stack the row with the others and scroll it.
    ChangeViewState(KitViewStateEmbedded, 0);
    OnSetAppearance(EwGetAutoObject(ConfigsTableStandardConfig));
    Background.OnSetBounds(EwNewRect(0, 0, 300, 50));
    Background.OnSetColor(EwGetVariantOfColor(ResColorTransparent));
    Add(&Background, 0);
}

ConfigsTableStandardConfigClass* ComponentsTableRow::style()
{
    return EwCastObject<ConfigsTableStandardConfigClass>(Appearance.get());
}

void ComponentsTableRow::AddCell(ComponentsTableCell* pCell, int32_t iWidthWeight)
{
    // A weight that does not fit the 8 bits it is kept in would count as 0
    // and divide the row by nothing.
    if (iWidthWeight <= 0 || static_cast<uint8_t>(iWidthWeight) == 0)
        EwThrow("cannot set a non-positive widthWeight");
    if (!pCell)
        EwThrow("cannot set a null cell");
    // The count is tested first, so a full row never reads past the end of Cells. Both this and
    // the checks above come before any change to the row.
    if (CellCount > MAX_CELLS - 1 || Cells[CellCount])
        EwThrow("You are trying to add a cell out of index");
    Cells[CellCount] = pCell;
    Weights[CellCount] = static_cast<uint8_t>(iWidthWeight);
    TotalWeight += Weights[CellCount];
    Add(pCell, 0);
    ++CellCount;
    // Widths are worked out in the layout pass and not here, because each further cell changes
    // TotalWeight and with it the share of the cells before it.
    RequestUpdate(KitViewStatePendingLayout);
}

void ComponentsTableRow::ClearRow()
{
    for (KitRef<ComponentsTableCell>& cell : Cells)
    {
        // A cell may already have been taken out of its group, so the owner is asked for first.
        // Every slot is emptied, because AddCell refuses a slot that is still filled.
        if (cell && cell->Owner())
            cell->Owner()->Remove(cell);
        cell = nullptr;
    }
    CellCount = 0;
    TotalWeight = 0;
}

void ComponentsTableRow::OnSetHighlighted(bool bHighlighted)
{
    if (bHighlighted == Highlighted)
        return;
    Highlighted = bHighlighted;
    InvalidateViewState();
}

void ComponentsTableRow::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    redrawRow();
}

void ComponentsTableRow::redrawRow()
{
    const KitPoint size{widthOf(Bounds), heightOf(Bounds)};
    Background.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    // A weight of 0 cannot be stored (AddCell halts), so a row with cells has
    // a positive total; one wrapped to 0 by 8-bit weights draws no cells.
    if (TotalWeight <= 0)
        return;
    int32_t x = 0;
    for (int32_t i = 0; i < CellCount; ++i)
    {
        if (!Cells[i])
            continue;
        // Multiplying before dividing keeps the fraction until the end. Rounding down means the
        // cells never exceed the row: 440 shared by three equal weights gives 146 each and leaves
        // 2 pixels of background at the right.
        const int32_t w = size.X * Weights[i] / TotalWeight;
        Cells[i]->OnSetBounds(EwNewRect(x, 0, x + w, size.Y));
        x += w;
    }
}

void ComponentsTableRow::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    // The row's flag overwrites that of its cells in each pass, so a cell highlighted by itself
    // does not keep this beyond the row's next pass.
    for (int32_t i = 0; i < CellCount; ++i)
        if (Cells[i])
            Cells[i]->OnSetHighlighted(Highlighted);
    ConfigsTableStandardConfigClass* pStyle = style();
    // The highlight outranks the alternating colours, which follow RowIndex. AddRow does not set
    // that index, so it has to match the row's place for the stripes to alternate.
    if (Highlighted)
        Background.OnSetColor(HIGHLIGHT_COLOR);
    else if (pStyle)
        Background.OnSetColor(RowIndex % 2 == 0 ? pStyle->EvenRowColor : pStyle->OddRowColor);
}

ComponentsTableHeader::ComponentsTableHeader()
{
    OnSetBounds(EwNewRect(0, 0, 300, 55));
    // Undoes the row constructor's setting: the header stays out of the outline's stack and does
    // not scroll with the rows.
    ChangeViewState(0, KitViewStateEmbedded);
    Background.OnSetColor(EwGetVariantOfColor(ResColorMenuTopBar));
}

void ComponentsTableHeader::UpdateViewState(uint32_t u32State)
{
    ComponentsTableRow::UpdateViewState(u32State);
    // Must follow the base class, which has just painted the background as for an ordinary row.
    if (ConfigsTableStandardConfigClass* pStyle = style())
        Background.OnSetColor(pStyle->HeaderColor);
}

// The table.

ComponentsTable::ComponentsTable()
{
    OnSetBounds(EwNewRect(0, 0, 300, 200));
    OnSetAppearance(EwGetAutoObject(ConfigsTableStandardConfig));

    SlideHandler.OnSetBounds(EwNewRect(0, 0, 300, 200));
    // The table scrolls vertically only.
    SlideHandler.SlideHorz = false;
    SlideHandler.OnStart = KitSlot(this, &ComponentsTable::onSlideStart);
    SlideHandler.OnEnd = KitSlot(this, &ComponentsTable::onSlideEnd);
    Add(&SlideHandler, 0);

    Outline.OnSetBounds(EwNewRect(BorderWidth, BorderWidth, 300 - BorderWidth, 200 - BorderWidth));
    Outline.OnSetFormation(1);
    // Connects the drag to the rows: the handler's movement scrolls the outline, while the header
    // and the border are outside it.
    Outline.OnSetSlideHandler(&SlideHandler);
    Add(&Outline, 0);

    Border.OnSetBounds(EwNewRect(0, 0, 300, 200));
    Border.OnSetWidth(BorderWidth);
    Border.OnSetColor(EwGetVariantOfColor(ResColorTransparent));
    Add(&Border, 0);
}

void ComponentsTable::AddRow(ComponentsTableRow* pRow)
{
    if (!pRow)
        EwThrow("cannot set a null cell");
    // As in AddCell, the limit is tested before the slot is read. A slot still in use halts as
    // well, so ClearTable has to come before a refill.
    if (RowCount > MAX_ROWS - 1 || Rows[RowCount])
        EwThrow("You are trying to set a cell out of index");
    Rows[RowCount] = pRow;
    // In the outline's order, under the border.
    AddBehind(pRow, &Border);
    ++RowCount;
    // The row's height is taken as it is now and ResizeTable changes only widths, so give the row
    // its height before adding it.
    ContentHeight += heightOf(pRow->Bounds);
    EwPostSignal(KitSlot(this, &ComponentsTable::ResizeTable), this);
}

void ComponentsTable::SetHeader(ComponentsTableHeader* pHeader)
{
    const int32_t iHeaderHeight = pHeader ? heightOf(pHeader->Bounds) : 0;
    // The rows begin directly below the header: one 55 high moves the outline's top to 55, and no
    // header moves it to 0.
    Outline.OnSetBounds(EwNewRect(Outline.Bounds.Point1.X, iHeaderHeight, Outline.Bounds.Point2.X, Outline.Bounds.Point2.Y));
    if (Header && Header->Owner() == this)
    {
        Remove(Header);
        // The old header's height leaves the total before the new one's is added, so replacing a
        // header does not count both.
        ContentHeight -= heightOf(Header->Bounds);
    }
    Header = pHeader;
    if (!pHeader)
        return;
    const KitRect b = pHeader->Bounds;
    // A first width equal to the table's; the posted ResizeTable then insets the header by the
    // border on both sides.
    pHeader->OnSetBounds(EwNewRect(b.Point1.X, b.Point1.Y, b.Point1.X + widthOf(Bounds), b.Point2.Y));
    ContentHeight += iHeaderHeight;
    AddBehind(pHeader, &Border);
    EwPostSignal(KitSlot(this, &ComponentsTable::ResizeTable), this);
}

void ComponentsTable::ClearTable()
{
    if (Header && Header->Owner())
        Header->Owner()->Remove(Header);
    Header = nullptr;
    for (KitRef<ComponentsTableRow>& row : Rows)
    {
        if (row && row->Owner())
            row->Owner()->Remove(row);
        row = nullptr;
    }
    HighlightedRow = -1;
    RowCount = 0;
    const KitRect o = Outline.Bounds;
    // With the header gone the outline moves back up to the border and keeps its size. The scroll
    // offset is reset next, so that new rows start at the top.
    Outline.OnSetBounds(EwNewRect(BorderWidth, BorderWidth, BorderWidth + widthOf(o), BorderWidth + heightOf(o)));
    Outline.OnSetScrollOffset(KitPoint{Outline.ScrollOffset.X, 0});
    ContentHeight = 0;
}

void ComponentsTable::OnSetBorderWidth(int32_t iWidth)
{
    if (iWidth == BorderWidth)
        return;
    BorderWidth = iWidth;
    Border.OnSetWidth(iWidth);
    EwPostSignal(KitSlot(this, &ComponentsTable::ResizeTable), this);
}

void ComponentsTable::OnSetHighlightedRow(int32_t iRow)
{
    if (iRow == HighlightedRow)
        return;
    if (HighlightedRow >= 0 && HighlightedRow < MAX_ROWS && Rows[HighlightedRow])
        Rows[HighlightedRow]->OnSetHighlighted(false);
    // An index out of range or an empty slot means no highlight, recorded as -1. The former row
    // has already lost its highlight by then.
    if (iRow < 0 || iRow >= MAX_ROWS || !Rows[iRow])
    {
        HighlightedRow = -1;
        return;
    }
    HighlightedRow = iRow;
    ComponentsTableRow* pRow = Rows[iRow];
    pRow->OnSetHighlighted(true);
    // Where the row lies now, in the table's coordinates: the outline
    // arranges its rows from its top, scrolled by its offset.
    const int32_t h = heightOf(pRow->Bounds);
    const KitRect o = Outline.Bounds;
    // Assumes that all rows are as high as this one. With an outline from 55 to 200, rows of 35
    // and no scrolling, row 5 starts at 230 and ends at 265, below the edge; the offset becomes
    // 145 - 210 = -65 and the row ends at 200. Going back to row 1 finds it at 25, above the edge,
    // and the offset -35 puts it at 55. A row already in full view does not scroll.
    const int32_t iTop = o.Point1.Y + Outline.ScrollOffset.Y + iRow * h;
    if (iTop < o.Point1.Y)
        Outline.OnSetScrollOffset(KitPoint{Outline.ScrollOffset.X, -iRow * h});
    else if (iTop + h > o.Point2.Y)
        Outline.OnSetScrollOffset(KitPoint{Outline.ScrollOffset.X, heightOf(o) - (iRow + 1) * h});
}

void ComponentsTable::UpdateLayout(KitPoint size)
{
    ComponentsGroup::UpdateLayout(size);
    Border.OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    EwPostSignal(KitSlot(this, &ComponentsTable::ResizeTable), this);
}

void ComponentsTable::ResizeTable(KitObject* /*pSender*/)
{
    const int32_t w = widthOf(Bounds);
    const int32_t h = heightOf(Bounds);
    const int32_t b = BorderWidth;
    SlideHandler.OnSetBounds(EwNewRect(0, 0, w, h));
    // The top edge is kept because SetHeader and ClearTable decide it; only the other three edges
    // follow the table's size and border. A table 300 wide with a border of 2 has rows 296 wide.
    Outline.OnSetBounds(EwNewRect(b, Outline.Bounds.Point1.Y, w - b, h - b));
    const int32_t iRowWidth = widthOf(Outline.Bounds);
    for (int32_t i = 0; i < RowCount; ++i)
    {
        if (!Rows[i])
            continue;
        const KitRect r = Rows[i]->Bounds;
        // Only the right edge changes, since the outline places the rows. The new width makes each
        // row divide its cells again in its own layout pass.
        Rows[i]->OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y, r.Point1.X + iRowWidth, r.Point2.Y));
    }
    if (Header)
    {
        const KitRect r = Header->Bounds;
        Header->OnSetBounds(EwNewRect(b, r.Point1.Y, w - b, r.Point2.Y));
    }
}

void ComponentsTable::UpdateViewState(uint32_t u32State)
{
    ComponentsGroup::UpdateViewState(u32State);
    if (auto* pStyle = EwCastObject<ConfigsTableStandardConfigClass>(Appearance.get()))
        Border.OnSetColor(pStyle->BorderColor);
}

void ComponentsTable::onSlideStart(KitObject* /*pSender*/)
{
    // Passed on with the table as sender, so a receiver gets the table and not its inner slide
    // handler.
    if (OnSlideStart)
        EwSignal(OnSlideStart, this);
}

void ComponentsTable::onSlideEnd(KitObject* /*pSender*/)
{
    if (OnSlideEnd)
        EwSignal(OnSlideEnd, this);
}
