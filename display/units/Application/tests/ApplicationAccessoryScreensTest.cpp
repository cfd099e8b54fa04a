// The accessory pages on the widget bench: which page choosing an entry
// opens and what it tells the service, the detail table with its units,
// its twelve-row limit and the noise locator's compass, the digital I/O
// page's inputs and outputs, and the message that leaving a page sends.
#include "Application/ApplicationAccessoryScreens.h"

#include "Components/ComponentsNetworkListItem.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "SettingsPageBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace application_accessory_screens_test
{
namespace
{
using namespace displaytest;

// Parameter ids on the wire. The tests deliver records to the page under 718 and 721 and expect
// messages from it under 719 and 728; 761 goes both ways, as the page's request and as the
// adapter's answer.
constexpr uint32_t kPidContent = 718;
constexpr uint32_t kPidSelected = 719;
constexpr uint32_t kPidDetail = 721;
constexpr uint32_t kPidClosed = 728;
constexpr uint32_t kPidOutput1 = 761;
constexpr int32_t kListItemHeight = 85;

void append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// A text field of fixed size: at most 115 bytes are copied into 116 zeros, so the field ends in a
// zero whatever the length of the string.
Bytes text116(const std::string& str)
{
    Bytes bytes(116, 0);
    std::memcpy(bytes.data(), str.data(), std::min<size_t>(str.size(), 115));
    return bytes;
}

// One accessory per type, in the list's one page.
Bytes accessories(const std::vector<int32_t>& aTypes)
{
    Bytes bytes;
    // The record has 13 entries of 4 + 116 bytes whatever the number of types. Entries past the
    // given types carry type 0 but still a name, so only the count behind them tells where the
    // list ends.
    for (size_t r = 0; r < 13; ++r)
    {
        append(bytes, le32(static_cast<uint32_t>(r < aTypes.size() ? aTypes[r] : 0)));
        append(bytes, text116("device " + std::to_string(r)));
    }
    // The three closing words are the count, 0 and the count less one, so 7, 0 and 6 for seven
    // types. The types must not be empty: 0 - 1 would wrap to 0xFFFFFFFF.
    const uint32_t u32Count = static_cast<uint32_t>(aTypes.size());
    append(bytes, le32(u32Count));
    append(bytes, le32(0));
    append(bytes, le32(u32Count - 1));
    return bytes;
}

// What a test sets in one table row. The defaults are the neutral ones: member 0 shows no unit and
// scaling 4 puts no prefix before it, so a row may be written as key and value alone.
struct SRow
{
    int32_t Key = 0;
    std::string Value;
    int32_t UnitMemberId = 0;
    int32_t Scaling = 4;
};

// The detail record: 12 rows of 128 bytes whatever the count says.
Bytes detail(int32_t iType, uint32_t u32Count, const std::vector<SRow>& aRows, Bytes inputs = Bytes(4, 0))
{
    Bytes bytes = le32(0);
    append(bytes, le32(static_cast<uint32_t>(iType)));
    append(bytes, le32(u32Count));
    for (size_t r = 0; r < 12; ++r)
    {
        // Rows the test leaves out get their index as key and "v" with the index as value, so a
        // test can tell by the text which row of the record reached the screen.
        const SRow row = r < aRows.size() ? aRows[r] : SRow{static_cast<int32_t>(r), "v" + std::to_string(r)};
        append(bytes, le32(static_cast<uint32_t>(row.Key)));
        append(bytes, text116(row.Value));
        append(bytes, le32(static_cast<uint32_t>(row.UnitMemberId)));
        append(bytes, le32(static_cast<uint32_t>(row.Scaling)));
    }
    append(bytes, inputs);
    // 12 bytes of header, 12 * 128 = 1536 of rows and 4 of inputs make 1552. A caller passing
    // other than four input bytes fails here, at the record, and not later in the page.
    EXPECT_EQ(bytes.size(), 1552u);
    return bytes;
}

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

// Keeps the order of sending and drops other ids, so a test can compare one parameter's messages
// exactly while screen requests go out beside them.
std::vector<SSent> sentWith(const std::vector<SSent>& sent, uint32_t u32Pid)
{
    std::vector<SSent> aFound;
    for (const SSent& s : sent)
        if (s.Pid == u32Pid)
            aFound.push_back(s);
    return aFound;
}

class ApplicationAccessoryScreensTest : public SettingsPageBench
{
protected:
    static std::string cell(ApplicationAccessoryDetail* pPage, int32_t iRow, int32_t iColumn)
    {
        ComponentsTableRow* pRow = pPage->Table.Rows[iRow];
        return pRow && pRow->Cells[iColumn] ? pRow->Cells[iColumn]->LabelValue.ToUtf8() : "<none>";
    }

};

TEST_F(ApplicationAccessoryScreensTest, AKeypadOpensTheIOPageAnyOtherTypeTheDetailPage)
{
    addPage<ApplicationAccessoriesList>();
    // Unknown, weather station, GPS, keypad, health monitor, locator, and a
    // type outside the enumeration.
    const std::vector<int32_t> aTypes{0, 1, 2, 3, 4, 5, 17};
    receive(kPidContent, accessories(aTypes));
    // Screen 44 belongs to type 3 alone; the other types, the unknown 17 included, lead to 42.
    const uint8_t au8Expected[] = {42, 42, 42, 44, 42, 42, 42};
    for (size_t i = 0; i < aTypes.size(); ++i)
    {
        SCOPED_TRACE(aTypes[i]);
        // The previous round's tap asked for another screen, so each round first goes back to
        // screen 41. The Sent() after settling discards what this caused, leaving only the tap's
        // own messages to compare.
        Device()->OnSetScreen(41);
        Settle();
        Sent();
        // The middle of row i: row 3 is tapped at y = 3 * 85 + 42 = 297.
        Tap(KitPoint{240, static_cast<int32_t>(i) * kListItemHeight + kListItemHeight / 2}, 80);
        RunFor(200);
        const std::vector<SSent> sent = Sent();
        // The selection names the row and not the accessory's type: the last entry has type 17 but
        // sends 6, followed by a zero word.
        Bytes action = le32(static_cast<uint32_t>(i));
        append(action, le32(0));
        EXPECT_EQ(sentWith(sent, kPidSelected), (std::vector<SSent>{{kPidSelected, action}}));
        const std::vector<SScreenRequest> aScreens = ScreenRequests(sent);
        ASSERT_FALSE(aScreens.empty());
        EXPECT_EQ(aScreens.back().Screen, au8Expected[i]);
    }
    // A row that is no accessory item changes nothing.
    auto* pList = static_cast<ApplicationAccessoriesList*>(m_Page.get());
    Sent();
    pList->onEntryActivate(pList);
    Settle();
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    Gallery("AccessoriesList-page");
}

TEST_F(ApplicationAccessoryScreensTest, TheSameRowCountRefreshesTheCellsANewOneRebuilds)
{
    auto* pPage = addPage<ApplicationAccessoryDetail>();
    // The key picks the label in column 0 (0 is the vendor, 5 the air temperature), and the unit
    // member picks the text behind the value, 11 for °C and 31 for hPa.
    receive(kPidDetail, detail(1, 3, {{0, "Vaisala"}, {5, "21.5", 11}, {7, "1013", 31}}));
    ASSERT_EQ(pPage->Table.RowCount, 3);
    EXPECT_EQ(pPage->Title.Title.ToUtf8(), "Weather Station");
    EXPECT_EQ(cell(pPage, 0, 0), "Vendor");
    EXPECT_EQ(cell(pPage, 1, 0), "Air Temperature");
    EXPECT_EQ(cell(pPage, 1, 1), "21.5 °C");
    // The references keep the old row and cell alive. Without them a rebuilt table could get a new
    // row at the freed address, and the pointer comparisons below would prove nothing.
    const KitRef<ComponentsTableRow> first = pPage->Table.Rows[0];
    const KitRef<ComponentsTableCell> firstValue = first->Cells[1];

    receive(kPidDetail, detail(1, 3, {{0, "Vaisala"}, {5, "22.0", 11}, {7, "1012", 31}}));
    EXPECT_EQ(pPage->Table.Rows[0].get(), first.get()) << "the table was built again";
    EXPECT_EQ(pPage->Table.Rows[0]->Cells[1].get(), firstValue.get());
    EXPECT_EQ(cell(pPage, 1, 1), "22.0 °C");
    EXPECT_EQ(cell(pPage, 2, 1), "1012 hPa");

    // Two rows where there were three: now the table has to be rebuilt, so its first row must be
    // another object although its content is the same.
    receive(kPidDetail, detail(1, 2, {{0, "Vaisala"}, {5, "22.5", 11}}));
    EXPECT_EQ(pPage->Table.RowCount, 2);
    EXPECT_NE(pPage->Table.Rows[0].get(), first.get());
    EXPECT_EQ(cell(pPage, 1, 1), "22.5 °C");
    // The table is as high as its content, directly below the title.
    EXPECT_EQ(pPage->Table.Bounds.Point1.Y, pPage->Title.Bounds.Point2.Y);
    // The height has to follow the rebuild from three rows to two, or the table would keep the
    // space of the dropped row.
    EXPECT_EQ(pPage->Table.Bounds.Point2.Y - pPage->Table.Bounds.Point1.Y, pPage->Table.OnGetTotalContentHeight());
}

TEST_F(ApplicationAccessoryScreensTest, AUnitAppendsASpaceItsPrefixAndItsText)
{
    auto* pPage = addPage<ApplicationAccessoryDetail>();
    // Each row is key, value, unit member and scaling. Keys 5 and 7 occur twice, which does no
    // harm because the cells are looked up by position and not by key.
    const struct
    {
        SRow Row;
        const char* Shown;
    } aCases[] = {
        {{5, "21.5", 0, 4}, "21.5"},        // no unit
        {{5, "21.5", 11, 4}, "21.5 °C"},    // no prefix
        {{3, "2.5", 28, 5}, "2.5 km/s"},    // kilo
        {{13, "12.1", 38, 3}, "12.1 mV"},   // milli
        {{7, "998", 999, 4}, "998"},        // a unit the display does not know
        {{7, "998", 31, 42}, "998 hPa"},    // a scaling outside its enumeration
        {{0, "", 11, 4}, " °C"},            // no value
    };
    std::vector<SRow> aRows;
    for (const auto& c : aCases)
        aRows.push_back(c.Row);
    // All cases travel in one record, so there can be at most twelve of them.
    receive(kPidDetail, detail(1, static_cast<uint32_t>(aRows.size()), aRows));
    for (size_t i = 0; i < std::size(aCases); ++i)
        EXPECT_EQ(cell(pPage, static_cast<int32_t>(i), 1), aCases[i].Shown) << i;
}

TEST_F(ApplicationAccessoryScreensTest, APeersRowCountAboveTwelveShowsTheTwelveRowsTheRecordHolds)
{
    auto* pPage = addPage<ApplicationAccessoryDetail>();
    receive(kPidDetail, detail(2, 20, {}));
    ASSERT_EQ(pPage->Table.RowCount, 12);
    // No rows were given, so the record holds "v0" to "v11", and the last cell shows that the
    // table reaches the record's end and goes no further.
    EXPECT_EQ(cell(pPage, 11, 1), "v11");
    const KitRef<ComponentsTableRow> first = pPage->Table.Rows[0];
    // Still twelve: no rebuild, as for an equal count.
    receive(kPidDetail, detail(2, 0xFFFFFFFFu, {}));
    // 0xFFFFFFFF read as a signed number is -1, which a limit that only looks for values above
    // twelve would let through as a negative count.
    EXPECT_EQ(pPage->Table.RowCount, 12);
    EXPECT_EQ(pPage->Table.Rows[0].get(), first.get());
    // The real count of twelve after two limited ones: the page must compare the count after
    // limiting it, or 20 followed by 12 would look like a change and rebuild the table.
    receive(kPidDetail, detail(2, 12, {}));
    EXPECT_EQ(pPage->Table.Rows[0].get(), first.get());
}

TEST_F(ApplicationAccessoryScreensTest, ANoiseLocatorShowsTheCompassDrivenByItsRows)
{
    auto* pPage = addPage<ApplicationAccessoryDetail>();
    // Azimuth and elevation rows in a weather station's record: the accessory's type decides on
    // the compass, not the presence of the rows.
    receive(kPidDetail, detail(1, 2, {{20, "123.6"}, {21, "-30.4"}}));
    EXPECT_FALSE(visible(pPage->Compass));

    receive(kPidDetail, detail(5, 4, {{20, "123.6", 30}, {21, "-30.4", 30}, {22, "71"}, {23, "65.5", 24}}));
    EXPECT_TRUE(visible(pPage->Compass));
    // The azimuth is rounded and its sign turned: 123.6 becomes 124 and then -124, where cutting
    // off the fraction would give -123. The elevation keeps its sign, -30.4 becoming -30.
    EXPECT_EQ(pPage->Compass.DegreeAzimuth, -124);
    EXPECT_EQ(pPage->Compass.DegreeElevation, -30);
    // 65.5 is rounded up to 66. The row with key 22 holds 71 so that reading the wrong one of the
    // two levels shows.
    EXPECT_EQ(pPage->Compass.DBIntensity, 66.0f) << "the Lp row, not Li";
    // Below the table, to the page's margins.
    EXPECT_EQ(pPage->Compass.Bounds.Point1.Y, pPage->Table.Bounds.Point2.Y + 20);
    EXPECT_EQ(pPage->Compass.Bounds.Point2, (KitPoint{460, 680}));
    Gallery("AccessoryDetail-noise-locator");

    // Texts that are no number, the empty one among them, turn the compass to zero; the angles of
    // the record before must not stay.
    receive(kPidDetail, detail(5, 4, {{20, "n/a"}, {21, ""}, {22, "71"}, {23, "--"}}));
    EXPECT_EQ(pPage->Compass.DegreeAzimuth, 0);
    EXPECT_EQ(pPage->Compass.DegreeElevation, 0);

    // The row count is still four, so no rebuild is due and the compass has to be hidden because
    // of the type alone.
    receive(kPidDetail, detail(2, 4, {}));
    EXPECT_FALSE(visible(pPage->Compass));
}

TEST_F(ApplicationAccessoryScreensTest, LeavingADetailPageTellsTheServiceOnce)
{
    // Held: the passes would reclaim an object nobody refers to.
    const KitRef<ParameterTypeUint32> closed = EwGetAutoObject(ParametersACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED);
    // The message must carry what the parameter object holds, and 3 differs from a fresh value of
    // 0 or a plain flag of 1.
    closed->Value = 3;
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i == 0 ? "detail" : "digital I/O");
        // Both branches of the conditional need one common type; casting the first to the base
        // class lets the second convert to it.
        ApplicationContentScreen* pPage = i == 0 ? static_cast<ApplicationContentScreen*>(addPage<ApplicationAccessoryDetail>())
                                                 : addPage<ApplicationAccessoryDigitalIO>();
        Sent();
        // The leave handler is called directly, so no screen change adds messages of its own.
        pPage->onLeaveFunc(pPage);
        Settle();
        // Comparing the whole list also catches a second message.
        EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPidClosed, le32(3)}}));
        // The first page is taken out before the next one is added, so the second round sees only
        // the digital I/O page's message.
        Container()->Remove(pPage);
        Settle();
    }
}

TEST_F(ApplicationAccessoryScreensTest, TheIOPageShowsTheAdaptersInputsAndSendsItsOutputs)
{
    auto* pPage = addPage<ApplicationAccessoryDigitalIO>();
    // One byte per input: 01 00 00 01 switches on inputs 1 and 4. The arrays count from 0 and the
    // labels from 1, so Inputs[2] reads "Input 3".
    receive(kPidDetail, detail(3, 1, {}, Bytes{0x01, 0x00, 0x00, 0x01}));
    EXPECT_EQ(pPage->Title.Title.ToUtf8(), "Keypad / IO Adapter");
    const bool abExpected[] = {true, false, false, true};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(pPage->Inputs[i].Active, abExpected[i]) << "input " << i + 1;
    EXPECT_EQ(pPage->Inputs[2].TextForToggleButton.ToUtf8(), "Input 3");
    EXPECT_EQ(pPage->Outputs[3].TextForToggleButton.ToUtf8(), "Output 4");
    Gallery("AccessoryDigitalIO-inputs-1-and-4");

    // Another accessory's record leaves the page as it is.
    receive(kPidDetail, detail(1, 1, {}, Bytes{0, 0xFF, 0xFF, 0}));
    // The foreign record carries the opposite of all four states, so taking over even one byte
    // would show.
    EXPECT_TRUE(pPage->Inputs[0].Active);
    EXPECT_FALSE(pPage->Inputs[1].Active);

    // An input is only shown: a tap sends nothing.
    Sent();
    Tap(KitPoint{420, 160}, 80);
    RunFor(200);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_TRUE(pPage->Inputs[0].Active);

    // An output asks the adapter and shows the new state once it answers.
    Tap(KitPoint{420, 460}, 80);
    RunFor(200);
    // The output is off, so the tap asks for 1, and Active stays false until the same parameter
    // comes back with the new value.
    EXPECT_EQ(sentWith(Sent(), kPidOutput1), (std::vector<SSent>{{kPidOutput1, le32(1)}}));
    EXPECT_FALSE(pPage->Outputs[0].Active);
    receive(kPidOutput1, le32(1));
    EXPECT_TRUE(pPage->Outputs[0].Active);
}

TEST_F(ApplicationAccessoryScreensTest, Gallery)
{
    auto* pPage = addPage<ApplicationAccessoryDetail>();
    // Taken before any record arrives, as the background that the filled page is compared with.
    const KitPngImage empty = Gallery("AccessoryDetail-empty");
    // Eight rows are given for a count of twelve; detail() fills in the other four, so the table
    // is drawn at its full length.
    receive(kPidDetail, detail(1, 12, {{0, "Vaisala"}, {1, "H1234567"}, {2, "SDI-12"}, {3, "3.4", 28, 4},
                                       {4, "270", 30, 4}, {5, "21.5", 11, 4}, {6, "45", 7, 4}, {7, "1013", 31, 4}}));
    const KitPngImage full = Gallery("AccessoryDetail-weather-station");
    EXPECT_TRUE(Differs(empty, full, EwNewRect(20, 80, 460, 300)));
    // The table's rows ink the page below the title; the compass stays away.
    EXPECT_FALSE(Differs(empty, full, EwNewRect(0, pPage->Table.Bounds.Point2.Y + 5, 480, 700)));
}
}  // namespace
}  // namespace application_accessory_screens_test
