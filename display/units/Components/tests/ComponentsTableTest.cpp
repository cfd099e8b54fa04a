// Result tables on the test clock: cell widths from their weights, the
// highlighted row scrolled into view, touchable cells, the number and
// frequency cells, the reverberation legend, the looks on the PNG, and the
// limits that halt the program.
#include "Components/ComponentsTable.h"
#include "Configs/ConfigsStyles.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace components_table_test
{
namespace
{
using namespace displaytest;

// Keeps the sender of each signal in arrival order, so a test can check both how often a slot was
// called and by which cell.
class CTouches : public KitObject
{
    KIT_CLASS(CTouches, KitObject, "Test::TableTouches")
public:
    void touched(KitObject* pSender) { Senders.push_back(pSender); }
    std::vector<KitObject*> Senders;
};

// Fixture for the table tests: makeTable() builds a filled, settled table at a fixed place on the
// screen, and the tests derive their pixel and touch positions from that place.
class ComponentsTableTest : public WidgetBench
{
protected:
    static constexpr int32_t kRowHeight = 35;

    // A table whose rows are 400 px wide (406 less the 3-px border) with
    // iRows rows of three cells weighted 2, 3, 3; its outline shows ten rows.
    ComponentsTable* makeTable(int32_t iRows, bool bHeader = false)
    {
        // The outline starts below the header, or below the 3-px border when there is none. With
        // ten rows and the bottom border the table is 55 + 350 + 3 = 408 px high, or 3 + 350 + 3 =
        // 356 px.
        const int32_t iHeader = bHeader ? 55 : 3;
        auto* pTable = AddWidget<ComponentsTable>(EwNewRect(37, 100, 37 + 406, 100 + iHeader + 10 * kRowHeight + 3));
        if (bHeader)
        {
            auto* pHeader = KitNew<ComponentsTableHeader>();
            for (const char* pszTitle : {"f / Hz", "T20", "T30"})
            {
                auto* pCell = KitNew<ComponentsTableHeaderCell>();
                pCell->OnSetLabelValue(KitString(pszTitle));
                // The header cells weigh 1 each, so their edges do not line up with those of the
                // 2, 3, 3 cells below.
                pHeader->AddCell(pCell, 1);
            }
            pTable->SetHeader(pHeader);
        }
        for (int32_t i = 0; i < iRows; ++i)
        {
            auto* pRow = KitNew<ComponentsTableRow>();
            pRow->RowIndex = i;
            auto* pFrequency = KitNew<ComponentsRT60ResultTableCell>();
            // Row 0 gets 100 Hz, row 1 gets 200 Hz and so on; from row 9 (1000 Hz) the cells
            // switch to the kilohertz form.
            pFrequency->OnSetLabelFrequencyValue(100.0f * static_cast<float>(i + 1));
            pRow->AddCell(pFrequency, 2);
            for (int32_t k = 0; k < 2; ++k)
            {
                auto* pValue = KitNew<ComponentsRT60ResultTableCell>();
                // The middle cell always has status 2, which shows no marker. The last one runs
                // through 4 to 9 and starts over at row 6, so six rows show each of these markers
                // once. The values rise by 0.01 per row from 0.50.
                pValue->FillCellWithData(k == 0 ? 2 : 4 + i % 6, 0.5f + 0.01f * static_cast<float>(i));
                pRow->AddCell(pValue, 3);
            }
            pTable->AddRow(pRow);
        }
        // The tests read bounds and press on cells right after this call, so the layout has to be
        // done before the table is returned.
        Settle();
        return pTable;
    }

    // Bottom edge of a row where it stands after scrolling, in the same coordinates as the table's
    // Outline.Bounds, so the two can be compared directly.
    static int32_t rowBottom(ComponentsTable* pTable, int32_t iRow)
    {
        return pTable->Rows[iRow]->GetExtent().Point2.Y;
    }
};

TEST_F(ComponentsTableTest, WeightsTwoThreeThreeSplitA400PxRowIntoHundredAndTwiceHundredFifty)
{
    ComponentsTable* pTable = makeTable(3);
    ComponentsTableRow* pRow = pTable->Rows[1];
    ASSERT_EQ(pRow->CellCount, 3);
    // The weights add up to 8, so one unit is 400 / 8 = 50 px: the cells are 100, 150 and 150 px
    // wide, with edges at 0, 100, 250 and 400 relative to the row.
    EXPECT_EQ(pRow->Bounds.Point2.X - pRow->Bounds.Point1.X, 400);
    EXPECT_EQ(pRow->Cells[0]->Bounds, EwNewRect(0, 0, 100, kRowHeight));
    EXPECT_EQ(pRow->Cells[1]->Bounds, EwNewRect(100, 0, 250, kRowHeight));
    EXPECT_EQ(pRow->Cells[2]->Bounds, EwNewRect(250, 0, 400, kRowHeight));

    // A held touchable cell shows its highlight over exactly its width.
    auto* pTouches = KitNew<CTouches>();
    pRow->Cells[1]->OnSetOnTouched(KitSlot(pTouches, &CTouches::touched));
    Settle();
    // Screen position of the rows' left edge: the table's 37 plus the 3-px border.
    const int32_t x0 = 40;
    // Middle of row 1: the rows start at 103, row 1 at 138, and 17 px further down is 155.
    const int32_t y = 103 + kRowHeight + 17;
    Press(KitPoint{x0 + 170, y});
    Settle();
    Render();
    const SRgb amber = RgbOf(EwGetVariantOfColor(ResSignalAmber));
    const SRgb odd = RgbOf(EwGetVariantOfColor(ResColorRowOdd));
    // The sample line is 2 px below the row's top edge. Right edges are exclusive: 99 is the last
    // pixel of the first cell, 100 and 249 are the first and last of the touched one, 250 is the
    // first of the next. Row 1 is odd, hence the ground colour on both sides.
    EXPECT_EQ(Rgb(x0 + 99, y - 15), odd);
    EXPECT_EQ(Rgb(x0 + 100, y - 15), amber);
    EXPECT_EQ(Rgb(x0 + 249, y - 15), amber);
    EXPECT_EQ(Rgb(x0 + 250, y - 15), odd);
    Release();
    Settle();
    // Comparing the whole list proves exactly one signal as well as its sender.
    EXPECT_EQ(pTouches->Senders, (std::vector<KitObject*>{pRow->Cells[1].get()}));
}

TEST_F(ComponentsTableTest, ACellSignalsItsTouchAtTheReleaseUnlessTheFingerWentToTheSliding)
{
    // Twenty rows are twice what the outline shows, so the drag further down has something to
    // scroll.
    ComponentsTable* pTable = makeTable(20);
    auto* pTouches = KitNew<CTouches>();
    ComponentsTableCell* pCell = pTable->Rows[2]->Cells[2];
    pCell->OnSetOnTouched(KitSlot(pTouches, &CTouches::touched));
    // Row 1's cell has no slot: touching it signals nothing.
    Settle();
    // Inside the third cell of row 2: that cell spans x 290 to 440 and the row y 173 to 208, and
    // the point is (340, 190).
    const KitPoint onCell{40 + 300, 103 + 2 * kRowHeight + 17};
    Press(onCell);
    Settle();
    EXPECT_TRUE(pTouches->Senders.empty()) << "nothing at the press";
    Release();
    Settle();
    EXPECT_EQ(pTouches->Senders.size(), 1u);

    Tap(KitPoint{40 + 300, 103 + kRowHeight + 17}, 50);
    Settle();
    EXPECT_EQ(pTouches->Senders.size(), 1u);

    // A drag upwards hands the finger to the table, which scrolls.
    m_Kit.Advance(1000);
    Press(onCell);
    // The finger climbs 100 px in steps of 5 with the clock running in between, so the table sees
    // a gradual drag and not one jump.
    for (int32_t dy = 5; dy <= 100; dy += 5)
    {
        MoveTo(KitPoint{onCell.X, onCell.Y - dy});
        RunFor(2, 2);
    }
    Release();
    RunFor(1000);
    // The count is still the one from the first touch: the release after the drag added nothing,
    // although it ended a press that began on the touchable cell. A negative offset means the
    // content moved up.
    EXPECT_EQ(pTouches->Senders.size(), 1u);
    EXPECT_LT(pTable->Outline.ScrollOffset.Y, 0);
}

TEST_F(ComponentsTableTest, TheDecayStatusPicksTheMarkerFrameAndTheValueHasTwoDecimals)
{
    struct SCase
    {
        int32_t iStatus;
        int32_t iFrame;
    };
    // 1 and 2 (measured) show no marker; a status is kept in 8 bits.
    const SCase aCases[] = {{2, 0}, {4, 4}, {1, 0}, {0, 0}, {3, 3}, {9, 9}, {256 + 5, 5}};
    // For the last case, 256 + 5 = 261 leaves 5 in its low 8 bits, so frame 5 is expected.
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "status " << c.iStatus);
        auto* pCell = AddWidget<ComponentsRT60ResultTableCell>(EwNewRect(0, 100, 150, 135));
        // Starts from a frame that no case expects, so the cases with frame 0 pass only if the
        // cell really writes it.
        pCell->Marker.OnSetFrameNumber(77);
        pCell->FillCellWithData(c.iStatus, 1.236f);
        Settle();
        EXPECT_EQ(pCell->Marker.FrameNumber, c.iFrame);
        // 1.236 is rounded to 1.24; cutting it off would give 1.23.
        EXPECT_EQ(pCell->Text.String, KitString("1.24"));
    }
}

TEST_F(ComponentsTableTest, TheMarkerStandsSquareLeftOfTheValueThatHugsTheRightEdge)
{
    auto* pCell = AddWidget<ComponentsRT60ResultTableCell>(EwNewRect(0, 100, 150, 135));
    pCell->FillCellWithData(5, 0.75f);
    Settle();
    // The text's box is as wide as the text itself, and the marker is placed from the box's left
    // edge. A longer value therefore pushes the marker further left.
    const int32_t iAdvance = TextAdvance(ResFontT6, KitString("0.75"));
    EXPECT_EQ(pCell->Text.Bounds.Point2.X, 150 - ComponentsTableCell::TEXT_INSET);
    EXPECT_EQ(pCell->Text.Bounds.Point1.X, 150 - ComponentsTableCell::TEXT_INSET - iAdvance);
    const KitRect marker = pCell->Marker.Bounds;
    EXPECT_EQ(marker.Point2.X, pCell->Text.Bounds.Point1.X - ComponentsRT60ResultTableCell::MARKER_GAP);
    // Compares width with height instead of a fixed size, so the check holds for other row heights
    // too.
    EXPECT_EQ(marker.Point2.X - marker.Point1.X, marker.Point2.Y - marker.Point1.Y);
}

TEST_F(ComponentsTableTest, FrequenciesShowThreeSignificantDigitsAndKilohertzFromAThousand)
{
    struct SCase
    {
        float fHz;
        const char* pszShown;
    };
    // Three digits stay whatever the size, so the decimals shrink as the number grows: 63.0 has
    // one, 800 none. At 1000 the value is divided by 1000 and the count starts again: 1250 gives
    // 1.25k and 20000 gives 20.0k.
    const SCase aCases[] = {{1250.0f, "1.25k"}, {63.0f, "63.0"}, {1000.0f, "1.00k"}, {20000.0f, "20.0k"},
                            {12.5f, "12.5"},    {800.0f, "800"}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszShown);
        auto* pCell = AddWidget<ComponentsRT60ResultTableCell>(EwNewRect(0, 100, 100, 135));
        pCell->OnSetLabelFrequencyValue(c.fHz);
        Settle();
        EXPECT_EQ(pCell->Text.String.ToUtf8(), c.pszShown);
    }
}

TEST_F(ComponentsTableTest, ANumberCellShowsItsDecimalsAndNotDefinedForNaNAndStaysSoundForInfinities)
{
    struct SCase
    {
        int32_t iDecimals;
        float fValue;
        const char* pszShown;
    };
    // 12.5 without decimals must become 13, so halves round up here, where printf with its usual
    // rounding to even would give 12. A negative number of decimals leaves the text as it was.
    const float fInf = std::numeric_limits<float>::infinity();
    const SCase aCases[] = {{2, 0.456f, "0.46"},
                            {0, 12.5f, "13"},
                            {2, std::nanf(""), "-.--"},
                            {2, fInf, "inf"},
                            {2, -fInf, "-inf"},
                            {-1, 0.7f, "keep"}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszShown);
        auto* pCell = AddWidget<ComponentsSTIPATableCell>(EwNewRect(0, 100, 120, 135));
        // A known text set beforehand shows whether setFloatValue() replaced it or left it alone.
        pCell->OnSetLabelFormattedValue(KitString("keep"));
        Settle();
        pCell->setFloatValue(c.iDecimals, c.fValue);
        Settle();
        EXPECT_EQ(pCell->Text.String.ToUtf8(), c.pszShown);
        // Where a text was formatted, its box must fit that text exactly, also for the NaN and
        // infinity texts.
        if (c.iDecimals >= 0)
        {
            EXPECT_EQ(pCell->Text.Bounds.Point1.X,
                      pCell->Text.Bounds.Point2.X - TextAdvance(ResFontT6, pCell->Text.String));
        }
    }
}

TEST_F(ComponentsTableTest, HighlightingARowBelowTheViewScrollsItToTheBottomEdgeAndAnIndexOutsideOnlyClears)
{
    ComponentsTable* pTable = makeTable(20);
    const int32_t iOutlineBottom = pTable->Outline.Bounds.Point2.Y;
    EXPECT_EQ(rowBottom(pTable, 9), iOutlineBottom) << "rows 0 to 9 show";

    // Row 12 is three rows below the last visible one, so the view moves by 3 * 35 = 105 px and
    // then shows rows 3 to 12. The next two steps rely on this: row 5 is inside that range, row 1
    // above it.
    pTable->OnSetHighlightedRow(12);
    Settle();
    EXPECT_EQ(pTable->HighlightedRow, 12);
    EXPECT_EQ(rowBottom(pTable, 12), iOutlineBottom);
    EXPECT_TRUE(pTable->Rows[12]->Highlighted);
    EXPECT_TRUE(pTable->Rows[12]->Cells[1]->Highlighted) << "the cells follow their row";

    // Row 5 shows already: the view stays.
    pTable->OnSetHighlightedRow(5);
    Settle();
    EXPECT_EQ(rowBottom(pTable, 12), iOutlineBottom);
    EXPECT_FALSE(pTable->Rows[12]->Highlighted);

    // Row 1 lies above: it comes to the top edge.
    pTable->OnSetHighlightedRow(1);
    Settle();
    EXPECT_EQ(pTable->Rows[1]->GetExtent().Point1.Y, pTable->Outline.Bounds.Point1.Y);

    // 20 is the first index after the last row, 100 equals the table's row limit, -5 is negative,
    // and 99 is below the limit but has no row.
    for (int32_t iOutside : {20, 100, -5, 99})
    {
        SCOPED_TRACE(iOutside);
        // Gives each pass a highlight to clear. Row 1 is already in view, so the offset read next
        // is not about to change.
        pTable->OnSetHighlightedRow(1);
        const KitPoint scroll = pTable->Outline.ScrollOffset;
        pTable->OnSetHighlightedRow(iOutside);
        Settle();
        EXPECT_EQ(pTable->HighlightedRow, -1);
        EXPECT_FALSE(pTable->Rows[1]->Highlighted);
        EXPECT_EQ(pTable->Outline.ScrollOffset, scroll);
    }
}

TEST_F(ComponentsTableTest, TheHeaderSitsAboveTheRowsAndClearingForgetsEverything)
{
    ComponentsTable* pTable = makeTable(4, true);
    ASSERT_TRUE(pTable->Header);
    // The header takes the place of the top border: it starts at y 0, and the rows follow directly
    // at 55. At the sides it stays within the 3-px borders.
    EXPECT_EQ(pTable->Outline.Bounds.Point1.Y, 55);
    EXPECT_EQ(pTable->Header->Bounds, EwNewRect(3, 0, 403, 55));
    EXPECT_EQ(pTable->ContentHeight, 55 + 4 * kRowHeight);
    // The total height is the content height plus one 3-px border: 55 + 140 + 3 = 198.
    EXPECT_EQ(pTable->OnGetTotalContentHeight(), 3 + 55 + 4 * kRowHeight);
    EXPECT_EQ(pTable->Rows[0]->GetExtent().Point1.Y, 55);

    // A second header replaces the first.
    auto* pSecond = KitNew<ComponentsTableHeader>();
    pSecond->OnSetBounds(EwNewRect(0, 0, 300, 40));
    pTable->SetHeader(pSecond);
    Settle();
    // The second header keeps its own height of 40, and the content shrinks from 195 to 180 px.
    EXPECT_EQ(pTable->ContentHeight, 40 + 4 * kRowHeight);
    EXPECT_EQ(pTable->GetIndexOfView(pSecond) > 0, true);

    // Sets a highlight so that the -1 expected after clearing is a real change.
    pTable->OnSetHighlightedRow(2);
    // Held, so that the table's clearing passes do not reclaim what the test
    // still looks at.
    const KitRef<ComponentsTableHeader> second = pSecond;
    const KitRef<ComponentsTableRow> pRow = pTable->Rows[0].get();
    pTable->ClearTable();
    Settle();
    EXPECT_FALSE(pTable->Header);
    EXPECT_EQ(pSecond->Owner(), nullptr);
    EXPECT_EQ(pRow->Owner(), nullptr);
    EXPECT_EQ(pTable->RowCount, 0);
    EXPECT_EQ(pTable->HighlightedRow, -1);
    EXPECT_EQ(pTable->ContentHeight, 0);
    // Without a header the outline moves back up from 55 to just below the 3-px border.
    EXPECT_EQ(pTable->Outline.Bounds.Point1, (KitPoint{3, 3}));
    // And it fills again from slot 0.
    pTable->AddRow(KitNew<ComponentsTableRow>());
    EXPECT_EQ(pTable->RowCount, 1);
}

TEST_F(ComponentsTableTest, TheLegendShowsTheSixDecayCodesWithTheirShortAndLongTexts)
{
    auto* pLegend = AddWidget<ComponentsTableLegendCell>(EwNewRect(40, 100, 440, 250));
    Settle();
    const char* apszTexts[] = {"D \u2026 Insufficient SNR", "< \u2026 Decay too short", "> \u2026 Decay too long",
                               "L \u2026 Decay not linear", "C \u2026 Decay curvature",  "E \u2026 Generic error"};
    const KitRect outline = pLegend->Outline.Bounds;
    // The legend is 400 by 150 px; its outline leaves 15 px at the left, 10 px at the top, 5 px at
    // the right and nothing at the bottom.
    EXPECT_EQ(outline, EwNewRect(15, 10, 395, 150));
    for (int32_t i = 0; i < ComponentsTableLegendCell::CODE_COUNT; ++i)
    {
        SCOPED_TRACE(i);
        const ComponentsTextView& text = pLegend->Texts[i];
        EXPECT_EQ(text.String.ToUtf8(), apszTexts[i]);
        // Two columns of three rows.
        const int32_t iWidth = (outline.Point2.X - outline.Point1.X) / 2;
        // Multiplies before dividing: 2 * 140 / 6 gives 46 px per row in whole numbers. The
        // columns are 380 / 2 = 190 px wide.
        const int32_t iHeight = 2 * (outline.Point2.Y - outline.Point1.Y) / 6;
        EXPECT_EQ(text.Bounds.Point2.X - text.Bounds.Point1.X, iWidth);
        EXPECT_EQ(text.Bounds.Point2.Y - text.Bounds.Point1.Y, iHeight);
        // Even codes stand in the left column and odd ones in the right, so the list reads across:
        // D and < share the first row.
        EXPECT_EQ(text.Bounds.Point1.X, outline.Point1.X + (i % 2) * iWidth);
    }
    Render();
    // The point is 5 px inside the legend's corner and outside the outline, where no text covers
    // the ground.
    EXPECT_EQ(Rgb(45, 105), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar))) << "the legend's ground";
}

TEST_F(ComponentsTableTest, TheRowsTakeTheirColoursFromParityHighlightAndHeader)
{
    ComponentsTable* pTable = makeTable(4, true);
    pTable->OnSetHighlightedRow(2);
    Settle();
    Render();
    const int32_t x = 40 + 50;
    // Samples 3 px below a row's top edge, near the edge and away from the text in the middle.
    auto yOf = [&](int32_t iRow) { return 100 + 55 + iRow * kRowHeight + 3; };
    EXPECT_EQ(Rgb(x, 100 + 20), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar))) << "header";
    EXPECT_EQ(Rgb(x, yOf(0)), RgbOf(EwGetVariantOfColor(ResColorRowEven)));
    EXPECT_EQ(Rgb(x, yOf(1)), RgbOf(EwGetVariantOfColor(ResColorRowOdd)));
    // Row 2 is even, so this also proves that the highlight wins over the parity colour; row 3
    // shows that it does not spill over.
    EXPECT_EQ(Rgb(x, yOf(2)), RgbOf(EwGetVariantOfColor(ResSignalAmber)));
    EXPECT_EQ(Rgb(x, yOf(3)), RgbOf(EwGetVariantOfColor(ResColorRowOdd)));
    EXPECT_EQ(Rgb(38, yOf(1)), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar))) << "border";
    // The highlighted row's text takes the screen's ground colour.
    EXPECT_EQ(pTable->Rows[2]->Cells[1]->Text.Color, EwGetVariantOfColor(ResColorScreenBg));
    EXPECT_EQ(pTable->Rows[1]->Cells[1]->Text.Color, EwGetVariantOfColor(ResColorScreenText));
}

TEST_F(ComponentsTableTest, Gallery)
{
    ComponentsTable* pTable = makeTable(8, true);
    pTable->OnSetHighlightedRow(3);
    // The table ends at y 508, so the legend stands 12 px below it, with the same left and right
    // edges.
    auto* pLegend = AddWidget<ComponentsTableLegendCell>(EwNewRect(37, 520, 443, 670));
    (void)pLegend;
    Settle();
    Gallery("ComponentsTable-results");
}

TEST_F(ComponentsTableTest, TheLimitsHaltTheProgram)
{
    // In this style the child process starts the test program afresh and runs this test up to the
    // failing statement, instead of going on from a fork of the running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct SCase
    {
        const char* pszName;
        // Stored as a function so that the misuse runs only inside EXPECT_EXIT, in the child
        // process, and the test itself goes on to the next case.
        std::function<void()> misuse;
        const char* pszText;
    };
    // Some limits share a text: weights 0 and 256 give the same one, and a null row is reported as
    // a null cell. The case name in the trace tells them apart.
    const SCase aCases[] = {
        {"101st row",
         [] {
             auto* pTable = KitNew<ComponentsTable>();
             // The bound is inclusive, so the loop adds one row more than allowed, and only the
             // last AddRow() may halt.
             for (int32_t i = 0; i <= ComponentsTable::MAX_ROWS; ++i)
                 pTable->AddRow(KitNew<ComponentsTableRow>());
         },
         "You are trying to set a cell out of index"},
        {"11th cell",
         [] {
             auto* pRow = KitNew<ComponentsTableRow>();
             for (int32_t i = 0; i <= ComponentsTableRow::MAX_CELLS; ++i)
                 pRow->AddCell(KitNew<ComponentsTableCell>(), 1);
         },
         "You are trying to add a cell out of index"},
        {"weight 0", [] { KitNew<ComponentsTableRow>()->AddCell(KitNew<ComponentsTableCell>(), 0); },
         "cannot set a non-positive widthWeight"},
        {"weight 256", [] { KitNew<ComponentsTableRow>()->AddCell(KitNew<ComponentsTableCell>(), 256); },
         "cannot set a non-positive widthWeight"},
        {"null cell", [] { KitNew<ComponentsTableRow>()->AddCell(nullptr, 1); }, "cannot set a null cell"},
        {"null row", [] { KitNew<ComponentsTable>()->AddRow(nullptr); }, "cannot set a null cell"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The message must come first and the halt line after it, with any lines in between, and
        // the exit code must be 1. A crash by a signal does not pass.
        EXPECT_EXIT(c.misuse(), ::testing::ExitedWithCode(1), std::string(c.pszText) + "\n(.|\n)*PANIC: System halted");
    }
}
}  // namespace
}  // namespace components_table_test
