#pragma once
// Result tables: a header and up to MAX_ROWS rows of up to MAX_CELLS
// weighted cells, scrolling vertically, with one row that can be
// highlighted (and is scrolled into view). Screens build the header and the
// rows once and then write only cell values.
//
// The limits are the callers' to keep: a 101st row, an 11th cell, a null row
// or cell, or a weight of 0 halts the program. Everything else (a highlight
// index outside the table) only clears the highlight.
//
// Cells: plain or marked-up text (ComponentsTableCell), header text
// (ComponentsTableHeaderCell), a number hugging the right edge
// (ComponentsSTIPATableCell), a reverberation value with its decay-status
// marker or a band frequency (ComponentsRT60ResultTableCell), and the legend
// of the decay-status codes (ComponentsTableLegendCell).
//
// GUI thread only.

#include "Components/ComponentsGroup.h"
#include "Components/ComponentsOutline.h"
#include "Components/ComponentsTextView.h"

class ConfigsTableStandardConfigClass;

class ComponentsTableCell : public ComponentsGroup
{
    KIT_CLASS(ComponentsTableCell, ComponentsGroup, "Components::TableCell")
public:
    static constexpr int32_t TEXT_INSET = 5;

    ComponentsTableCell();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void OnSetFont(ResourcesFont* pFont);
    void OnSetLabelValue(const KitString& text);
    void OnSetLabelFormattedValue(const KitString& text);
    void OnSetTextAlignment(int32_t iAlignment);
    void OnSetHighlighted(bool bHighlighted);
    // A cell with OnTouched set is touchable. Every cell takes the finger,
    // so that a screen may also write the field directly; wipes go on to the
    // table's sliding.
    void OnSetOnTouched(const KitSlot& slot);

    void touchPress(KitObject* pSender);
    // Signals OnTouched unless the finger was handed to the table's sliding.
    void touchRelease(KitObject* pSender);

    KitRef<ResourcesFont> Font;
    KitString LabelValue;
    KitString LabelFormattedValue;
    int32_t TextAlignment = KitTextAlignRight | KitTextAlignVertCenter;
    bool Highlighted = false;
    int32_t ColumnID = 0;
    int32_t RowID = 0;
    KitSlot OnTouched;
    int32_t TextInset = TEXT_INSET;
    bool Pressed = false;

    ViewsRectangle Highlight;
    ComponentsTextView Text;
    CoreSimpleTouchHandler TouchHandler;

protected:
    ConfigsTableStandardConfigClass* style();
    // The text colour for the cell's state.
    virtual KitColor textColor();
    // The number cells: the value with iDecimals decimals, NaN as
    // NOT_DEFINED; then the text box from the text's advance left of the
    // right edge. False (nothing shown) for negative iDecimals.
    bool showFloat(int32_t iDecimals, float fValue);
    void hugRightEdge();

public:
    static constexpr const char* NOT_DEFINED = "-.--";
};

class ComponentsTableHeaderCell : public ComponentsTableCell
{
    KIT_CLASS(ComponentsTableHeaderCell, ComponentsTableCell, "Components::TableHeaderCell")
protected:
    KitColor textColor() override;
};

class ComponentsSTIPATableCell : public ComponentsTableCell
{
    KIT_CLASS(ComponentsSTIPATableCell, ComponentsTableCell, "Components::STIPATableCell")
public:
    // Nothing for negative iDecimals; NaN shows NOT_DEFINED.
    void setFloatValue(int32_t iDecimals, float fValue);
};

class ComponentsRT60ResultTableCell : public ComponentsTableCell
{
    KIT_CLASS(ComponentsRT60ResultTableCell, ComponentsTableCell, "Components::RT60ResultTableCell")
public:
    static constexpr int32_t MARKER_GAP = 3;

    ComponentsRT60ResultTableCell();

    void UpdateLayout(KitPoint size) override;

    void SetFloatValue(int32_t iDecimals, float fValue);
    // The value with two decimals and the marker of the decay status; the
    // statuses 1 and 2 (measured, partly measured) show no marker.
    void FillCellWithData(int32_t iStatus, float fValue);
    // From 1000 Hz in kilohertz with a "k"; three significant digits.
    void OnSetLabelFrequencyValue(float fHz);

    float LabelFrequencyValue = 0.0f;
    ViewsImage Marker;

private:
    void layoutToLabel();
};

class ComponentsTableLegendCell : public ComponentsTableCell
{
    KIT_CLASS(ComponentsTableLegendCell, ComponentsTableCell, "Components::TableLegendCell")
public:
    static constexpr int32_t FIRST_CODE = 4;
    static constexpr int32_t CODE_COUNT = 6;

    ComponentsTableLegendCell();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;
    void ReInit() override;

    ComponentsOutline Outline;
    ComponentsTextView Texts[CODE_COUNT];

private:
    void setTexts();
};

class ComponentsTableRow : public ComponentsGroup
{
    KIT_CLASS(ComponentsTableRow, ComponentsGroup, "Components::TableRow")
public:
    static constexpr int32_t MAX_CELLS = 10;
    static constexpr KitColor HIGHLIGHT_COLOR{0xF4, 0xAC, 0x2F, 0xFF};

    ComponentsTableRow();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void AddCell(ComponentsTableCell* pCell, int32_t iWidthWeight);
    // Removes the cells; the stored weights stay.
    void ClearRow();
    void OnSetHighlighted(bool bHighlighted);
    void redrawRow();

    KitRef<ComponentsTableCell> Cells[MAX_CELLS];
    uint8_t Weights[MAX_CELLS] = {};
    int32_t CellCount = 0;
    int32_t TotalWeight = 0;
    int32_t RowIndex = 0;
    bool Highlighted = false;

    ViewsRectangle Background;

protected:
    ConfigsTableStandardConfigClass* style();
};

class ComponentsTableHeader : public ComponentsTableRow
{
    KIT_CLASS(ComponentsTableHeader, ComponentsTableRow, "Components::TableHeader")
public:
    ComponentsTableHeader();

    void UpdateViewState(uint32_t u32State) override;
};

class ComponentsTable : public ComponentsGroup
{
    KIT_CLASS(ComponentsTable, ComponentsGroup, "Components::Table")
public:
    static constexpr int32_t MAX_ROWS = 100;

    ComponentsTable();

    void UpdateLayout(KitPoint size) override;
    void UpdateViewState(uint32_t u32State) override;

    void AddRow(ComponentsTableRow* pRow);
    void SetHeader(ComponentsTableHeader* pHeader);
    void ClearTable();
    void OnSetBorderWidth(int32_t iWidth);
    // An index outside the table only clears the highlight.
    void OnSetHighlightedRow(int32_t iRow);
    int32_t OnGetTotalContentHeight() const { return BorderWidth + ContentHeight; }
    void ResizeTable(KitObject* pSender);

    void onSlideStart(KitObject* pSender);
    void onSlideEnd(KitObject* pSender);

    KitRef<ComponentsTableRow> Rows[MAX_ROWS];
    int32_t RowCount = 0;
    KitRef<ComponentsTableHeader> Header;
    int32_t BorderWidth = 3;
    int32_t HighlightedRow = -1;
    int32_t ContentHeight = 0;
    KitSlot OnSlideStart;
    KitSlot OnSlideEnd;

    CoreSlideTouchHandler SlideHandler;
    ComponentsOutline Outline;
    ViewsBorder Border;
};
