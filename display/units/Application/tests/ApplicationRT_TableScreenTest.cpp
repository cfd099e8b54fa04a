// The reverberation-time result table on the widget bench: which rows and
// columns the function, the resolution and the selections build, what the
// result record fills in, which row the band cursor highlights, and when
// the "!!!" of an overload shows. Values arrive as the measurement
// program's datagrams.
#include "Application/ApplicationRT_TableScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace application_rt_table_screen_test
{
namespace
{
using namespace displaytest;

ParameterParameter* measFunction() { return EwGetAutoObject(ParametersMEAS_FUNCTION); }
ParameterParameter* cursor() { return EwGetAutoObject(ParametersCURSOR_POSITION); }
ParameterParameter* resolution() { return EwGetAutoObject(ParametersRT60_OCTAVE_RESOLUTION); }
ParameterParameter* overload() { return EwGetAutoObject(ParametersRT60_INPUT_OVERLOAD_INDICATION); }
ParameterParameter* selectParameter(uint32_t u32Index)
{
    ParameterParameter* apSelect[] = {EwGetAutoObject(ParametersRT60_RESULT_SELECT_T30), EwGetAutoObject(ParametersRT60_RESULT_SELECT_T20),
                                      EwGetAutoObject(ParametersRT60_RESULT_SELECT_T15), EwGetAutoObject(ParametersRT60_RESULT_SELECT_EDT)};
    return apSelect[u32Index];
}
constexpr int32_t kRt = 2;
constexpr int32_t kSi = 1;
constexpr int32_t kOctaves = 0;
constexpr int32_t kThirds = 1;
// Selections, as bits.
constexpr uint32_t kT30 = 1, kT20 = 2, kT15 = 4, kEdt = 8, kAll = 15;

constexpr size_t kResultSize = 288;
constexpr size_t kTableSize = 1156;
// The value a quantity (0 T30, 1 T20, 2 T15, 3 EDT) holds at a band in the
// records the tests send: seconds with the quantity in the tenths.
float valueAt(int32_t iQuantity, int32_t iBand)
{
    return 1.0f + 0.1f * static_cast<float>(iQuantity) + 0.01f * static_cast<float>(iBand % 10);
}

void putLe32(Bytes& bytes, size_t offset, uint32_t u32)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(u32 >> (8 * i));
}

Bytes resultTable(uint32_t u32ValidBands)
{
    Bytes bytes(kTableSize, 0);
    putLe32(bytes, 0, u32ValidBands);
    for (int32_t q = 0; q < 4; ++q)
        for (int32_t b = 0; b < 36; ++b)
        {
            const float f = valueAt(q, b);
            uint32_t u32;
            std::memcpy(&u32, &f, 4);
            const size_t record = 4 + static_cast<size_t>(q) * kResultSize;
            putLe32(bytes, record + 4 * static_cast<size_t>(b), u32);
            putLe32(bytes, record + 144 + 4 * static_cast<size_t>(b), 1);   // measured
        }
    return bytes;
}

std::string text(const KitString& s)
{
    std::string out;
    for (int32_t i = 0; i < s.Length(); ++i)
        out += static_cast<char>(s[i]);
    return out;
}

class ApplicationRT_TableScreenTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // What the tests send before a screen opens must outlive the passes
        // in between, as the measurement program's values do.
        for (ParameterParameter* p : {measFunction(), cursor(), resolution(), overload(), selectParameter(0), selectParameter(1),
                                      selectParameter(2), selectParameter(3),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersRT60_RESULT_TABLE))})
            m_Held.emplace_back(p);
        receive(measFunction(), kRt);
        receive(resolution(), kOctaves);
        select(kAll);
    }
    void receive(ParameterParameter* pParameter, int32_t iValue)
    {
        Receive(pParameter, le32(static_cast<uint32_t>(iValue)));
        Settle();
    }
    void select(uint32_t u32Bits)
    {
        for (uint32_t i = 0; i < 4; ++i)
            receive(selectParameter(i), (u32Bits >> i) & 1);
    }
    void receiveTable(uint32_t u32ValidBands)
    {
        Receive(EwGetAutoObject(ParametersRT60_RESULT_TABLE), resultTable(u32ValidBands));
        Settle();
    }
    ApplicationRT_TableScreen* addScreen()
    {
        m_Screen = AddWidget<ApplicationRT_TableScreen>(EwNewRect(0, 0, 480, 560));
        Container()->ObtainFocus(m_Screen.get());
        Settle();
        return m_Screen;
    }
    const ComponentsTable& table() const { return m_Screen->Table; }
    int32_t bandRows() const { return table().RowCount - 1; }
    ComponentsRT60ResultTableCell* cell(int32_t iRow, int32_t iCell) const
    {
        return EwCastObject<ComponentsRT60ResultTableCell>(table().Rows[iRow]->Cells[iCell].get());
    }
    std::vector<int32_t> columnIds(int32_t iRow) const
    {
        std::vector<int32_t> ids;
        for (int32_t c = 0; c < table().Rows[iRow]->CellCount; ++c)
            ids.push_back(cell(iRow, c)->ColumnID);
        return ids;
    }
    std::vector<std::string> header() const
    {
        std::vector<std::string> texts;
        for (int32_t c = 0; c < table().Header->CellCount; ++c)
            texts.push_back(text(table().Header->Cells[c]->LabelValue));
        return texts;
    }

    KitRef<ApplicationRT_TableScreen> m_Screen;
    std::vector<KitRef<ParameterParameter>> m_Held;
};

struct STableRow
{
    const char* Name;
    int32_t Function;
    int32_t Resolution;
    uint32_t Selected;
    int32_t BandRows;
    float FirstHz;
    float LastHz;
    std::vector<int32_t> Columns;
    std::vector<std::string> Header;
};

TEST_F(ApplicationRT_TableScreenTest, FunctionResolutionAndSelectionsShapeTheTable)
{
    // In this order on one screen: each row is a rebuild of the one before.
    const STableRow aRows[] = {
        {"octaves, all", kRt, kOctaves, kAll, 8, 63.0f, 8000.0f, {0, 4, 3, 2, 1},
         {"Freq\n[Hz]", "T30\n[s]", "T20\n[s]", "T15\n[s]", "EDT\n[s]"}},
        {"octaves to thirds", kRt, kThirds, kAll, 24, 50.0f, 10000.0f, {0, 4, 3, 2, 1},
         {"Freq\n[Hz]", "T30\n[s]", "T20\n[s]", "T15\n[s]", "EDT\n[s]"}},
        {"only T20", kRt, kThirds, kT20, 24, 50.0f, 10000.0f, {0, 3}, {"Freq\n[Hz]", "T20\n[s]"}},
        {"T30 and EDT", kRt, kOctaves, kT30 | kEdt, 8, 63.0f, 8000.0f, {0, 4, 1}, {"Freq\n[Hz]", "T30\n[s]", "EDT\n[s]"}},
        {"nothing selected", kRt, kOctaves, 0, 8, 63.0f, 8000.0f, {0}, {"Freq\n[Hz]"}},
        {"sound insulation, octaves", kSi, kOctaves, kT15, 21, 50.0f, 5000.0f, {0, 2}, {"Freq\n[Hz]", "T15\n[s]"}},
        {"sound insulation, thirds", kSi, kThirds, kAll, 21, 50.0f, 5000.0f, {0, 4, 3, 2, 1},
         {"Freq\n[Hz]", "T30\n[s]", "T20\n[s]", "T15\n[s]", "EDT\n[s]"}},
    };
    addScreen();
    receiveTable(36);
    for (const STableRow& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        receive(measFunction(), row.Function);
        receive(resolution(), row.Resolution);
        select(row.Selected);
        receiveTable(36);
        ASSERT_EQ(bandRows(), row.BandRows);
        EXPECT_EQ(header(), row.Header);
        EXPECT_EQ(columnIds(0), row.Columns);
        EXPECT_EQ(columnIds(row.BandRows - 1), row.Columns);
        EXPECT_FLOAT_EQ(cell(0, 0)->LabelFrequencyValue, row.FirstHz);
        EXPECT_FLOAT_EQ(cell(row.BandRows - 1, 0)->LabelFrequencyValue, row.LastHz);
        // The last row is the legend, one cell.
        const ComponentsTableRow* pLegend = table().Rows[table().RowCount - 1];
        ASSERT_EQ(pLegend->CellCount, 1);
        EXPECT_NE(EwCastObject<ComponentsTableLegendCell>(pLegend->Cells[0].get()), nullptr);
        EXPECT_GE(pLegend->Bounds.Point2.Y - pLegend->Bounds.Point1.Y, ApplicationRT_TableScreen::LEGEND_MIN_HEIGHT);
    }
}

TEST_F(ApplicationRT_TableScreenTest, EachColumnShowsItsOwnQuantityAtItsBand)
{
    receive(resolution(), kThirds);
    addScreen();
    receiveTable(36);
    ASSERT_EQ(columnIds(3), (std::vector<int32_t>{0, 4, 3, 2, 1}));
    // Row 3 is band 12 (100 Hz); the record's quantities are T30, T20, T15,
    // EDT in this order.
    EXPECT_FLOAT_EQ(cell(3, 0)->LabelFrequencyValue, 100.0f);
    const char* apszExpected[] = {"1.02", "1.12", "1.22", "1.32"};
    for (int32_t c = 1; c <= 4; ++c)
        EXPECT_EQ(text(cell(3, c)->LabelFormattedValue), apszExpected[c - 1]) << c;
    EXPECT_EQ(text(cell(23, 2)->LabelFormattedValue), "1.12");   // band 32, T20
}

TEST_F(ApplicationRT_TableScreenTest, ValuesWaitForARecordCoveringTheRange)
{
    receive(resolution(), kThirds);
    addScreen();
    // Nothing arrived yet: no structure either; the first record builds it.
    ASSERT_EQ(table().RowCount, 0);
    receiveTable(31);   // one band short of 32, the range's last
    ASSERT_EQ(bandRows(), 24);
    for (int32_t r : {0, 23})
        EXPECT_EQ(text(cell(r, 1)->LabelFormattedValue), "") << r;
    receiveTable(32);
    EXPECT_EQ(text(cell(23, 1)->LabelFormattedValue), "1.02");
    // More bands than the record holds: as many as it holds.
    receiveTable(1000);
    EXPECT_EQ(text(cell(0, 2)->LabelFormattedValue), "1.19");
}

TEST_F(ApplicationRT_TableScreenTest, TheCursorHighlightsItsBandRowOnly)
{
    receive(resolution(), kThirds);
    receiveTable(36);
    addScreen();
    const struct
    {
        int32_t Cursor;
        int32_t Row;
    } aRows[] = {{12, 3}, {9, 0}, {32, 23}, {8, -1}, {33, -1}, {-5, -1}, {0x7FFFFFFF, -1}, {12, 3}};
    for (const auto& row : aRows)
    {
        receive(cursor(), row.Cursor);
        EXPECT_EQ(table().HighlightedRow, row.Row) << row.Cursor;
    }
    // A rebuild keeps the band under the cursor.
    receive(resolution(), kOctaves);
    receive(cursor(), 7);
    EXPECT_EQ(table().HighlightedRow, 4);   // 1 kHz
}

TEST_F(ApplicationRT_TableScreenTest, TheCursorKeysStepTheMeasurementProgramsCursor)
{
    addScreen();
    receiveTable(36);
    Sent();
    Key(KitKeyLeft);
    Key(KitKeyRight);
    const std::vector<SSent> sent = WithoutRequests(Sent());
    const auto kPidCursorIncrement = static_cast<uint32_t>(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT)->Pid);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (SSent{kPidCursorIncrement, le32(static_cast<uint32_t>(-1))}));
    EXPECT_EQ(sent[1], (SSent{kPidCursorIncrement, le32(1)}));
}

TEST_F(ApplicationRT_TableScreenTest, OnlyAnOverloadReportedWhileTheScreenIsOpenShows)
{
    receive(overload(), 1);   // before the screen opens
    addScreen();
    receiveTable(36);
    EXPECT_FALSE(m_Screen->OverloadButton.HasState(KitViewStateVisible));
    EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "forgetting the old report is no message";
    receive(overload(), 1);
    EXPECT_TRUE(m_Screen->OverloadButton.HasState(KitViewStateVisible));
    EXPECT_EQ(m_Screen->OverloadButton.Label, ComponentsPushButton::EscapeText(KitString("!!!")));
    receive(overload(), 0);
    EXPECT_FALSE(m_Screen->OverloadButton.HasState(KitViewStateVisible));
}

// A screen whose range is forced, as no function gives it.
class CForcedRangeScreen : public ApplicationRT_TableScreen
{
    KIT_CLASS(CForcedRangeScreen, ApplicationRT_TableScreen, "Test::ForcedRangeScreen")
public:
    static SUtilsBandRange s_Range;

protected:
    SUtilsBandRange bandRange(int32_t) override { return s_Range; }
};
SUtilsBandRange CForcedRangeScreen::s_Range;

TEST_F(ApplicationRT_TableScreenTest, NoRangeBuildsMoreRowsOrReadsMoreBandsThanThereAre)
{
    receiveTable(36);
    for (SUtilsBandRange range : {SUtilsBandRange{0, 500}, SUtilsBandRange{-300, 40}, SUtilsBandRange{20, 3}})
    {
        SCOPED_TRACE(testing::Message() << range.Start << ".." << range.Stop);
        CForcedRangeScreen::s_Range = range;
        auto* pScreen = AddWidget<CForcedRangeScreen>(EwNewRect(0, 0, 480, 560));
        KitRef<CForcedRangeScreen> hold(pScreen);
        Settle();
        receiveTable(36);
        EXPECT_LE(pScreen->Table.RowCount, ComponentsTable::MAX_ROWS);
        receive(cursor(), 5000);
        EXPECT_EQ(pScreen->Table.HighlightedRow, -1);
        Container()->Remove(pScreen);
        Settle();
    }
}

TEST_F(ApplicationRT_TableScreenTest, Gallery)
{
    receive(resolution(), kThirds);
    receiveTable(36);
    addScreen();
    receive(cursor(), 12);
    const KitPngImage full = Gallery("RT_TableScreen-thirds-all");
    select(kT20);
    receive(overload(), 1);
    const KitPngImage t20 = Gallery("RT_TableScreen-T20-overload");
    EXPECT_TRUE(Differs(full, t20, EwNewRect(147, 148, 353, 235)));
}
}  // namespace
}  // namespace application_rt_table_screen_test
