// The sound-insulation rating screen on the widget bench, fed with the
// measurement program's rating records: the term table for each count of
// valid terms, the empty cells of unused terms, the line after the fourth
// term, and the room rows each partition shows.
#include "Application/ApplicationSI_TableResultScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace application_si_table_result_screen_test
{
namespace
{
using namespace displaytest;

constexpr int32_t kTop = 150;
// The largest signed 32-bit number, used in two places: as the count of valid terms it gives no
// table, and as the value of a term it gives the text "--".
constexpr uint32_t kUndefined = 0x7FFFFFFF;
// The count is the last field of the record: it starts at 296 and takes four bytes.
constexpr size_t kRatingSize = 300;

// Writes the low byte first whatever the host's byte order: 150 becomes 0x96, 0, 0, 0. The caller
// must leave room for four bytes from the offset on, as nothing is checked here.
void putLe32(Bytes& bytes, size_t offset, uint32_t u32)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(u32 >> (8 * i));
}

// Builds a rating record: the title at 0, the value text at 116, eight terms from 232, their eight
// values from 264 and the count at 296. Each text must stay shorter than its 116 bytes, or it runs
// into the next field.
Bytes rating(const std::string& title, const std::string& value, const std::vector<int32_t>& terms,
             const std::vector<int32_t>& values, uint32_t u32Valid)
{
    Bytes bytes(kRatingSize, 0);
    // Only the characters are copied; the zeros the buffer was filled with end both texts.
    std::copy(title.begin(), title.end(), bytes.begin());
    std::copy(value.begin(), value.end(), bytes.begin() + 116);
    // A ninth term would land at 232 + 32 = 264, on the first value, so the list is cut at eight.
    for (size_t i = 0; i < terms.size() && i < 8; ++i)
        putLe32(bytes, 232 + 4 * i, static_cast<uint32_t>(terms[i]));
    for (size_t i = 0; i < values.size() && i < 8; ++i)
        putLe32(bytes, 264 + 4 * i, static_cast<uint32_t>(values[i]));
    // The count is independent of the two lists, so a test can announce more terms than it
    // supplies, or none although some are filled in.
    putLe32(bytes, 296, u32Valid);
    return bytes;
}

std::string text(const KitString& s)
{
    return s.ToUtf8();
}

// Tells whether the view is switched on, not whether it lies inside the scrolled part of the
// column.
bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

using Cells = std::vector<std::pair<std::string, std::string>>;

class ApplicationSI_TableResultScreenTest : public WidgetBench
{
protected:
    // The screen is built after the parameters are held, then focused, then settled. The key test
    // relies on this focus, as it sends its keys without choosing a target.
    void SetUp() override
    {
        WidgetBench::SetUp();
        for (ParameterParameter* p : {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_RATING_RESULT)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_PARTITION_TYPE)),
                                      static_cast<ParameterParameter*>(EwGetAutoObject(ParametersSI_STANDARD))})
            m_Held.emplace_back(p);
        m_Screen = AddWidget<ApplicationSI_TableResultScreen>(EwNewRect(0, kTop, 480, kTop + 560));
        // As the content container focuses its screen.
        Container()->ObtainFocus(m_Screen.get());
        Settle();
    }
    void receiveRating(const Bytes& payload)
    {
        Receive(EwGetAutoObject(ParametersSI_RATING_RESULT), payload);
        Settle();
    }
    // Both parameters are sent before the one Settle, so the room rows are checked for the
    // complete pair.
    void partition(int32_t iType, int32_t iStandard)
    {
        Receive(EwGetAutoObject(ParametersSI_STANDARD), le32(static_cast<uint32_t>(iStandard)));
        Receive(EwGetAutoObject(ParametersSI_PARTITION_TYPE), le32(static_cast<uint32_t>(iType)));
        Settle();
    }
    // Collects the label texts of the first two columns, term and value, for the rows in use. It
    // reads the built table and must therefore follow a Settle, which receiveRating provides.
    Cells cells() const
    {
        Cells out;
        for (int32_t r = 0; r < m_Screen->Table.RowCount; ++r)
        {
            const ComponentsTableRow* pRow = m_Screen->Table.Rows[r];
            out.emplace_back(text(pRow->Cells[0]->LabelValue), text(pRow->Cells[1]->LabelValue));
        }
        return out;
    }

    KitRef<ApplicationSI_TableResultScreen> m_Screen;
    std::vector<KitRef<KitObject>> m_Held;
};

TEST_F(ApplicationSI_TableResultScreenTest, TheTermTableFollowsTheValidTerms)
{
    // Shown matters only where Table is true; the rows without a table leave it empty.
    struct SRow
    {
        const char* What;
        std::vector<int32_t> Terms, Values;
        uint32_t Valid;
        bool Table, Separator;
        Cells Shown;
    };
    // The first two cases carry the same two terms but show no table, so the count decides and not
    // the fields. Four terms need no separator, the fifth brings it. In the last case term 0 gives
    // an empty row although its value is 7, and the later terms keep their places.
    const SRow aRows[] = {
        {"no terms", {1, 5}, {-1, -4}, 0, false, false, {}},
        {"not defined", {1, 5}, {-1, -4}, kUndefined, false, false, {}},
        {"four terms",
         {1, 5, 2, 6},
         {-1, -4, 0, -3},
         4,
         true,
         false,
         {{"C100-3150", "-1"}, {"Ctr,100-3150", "-4"}, {"C50-3150", "0"}, {"Ctr,50-3150", "-3"}}},
        {"five terms, one off in the middle, one value not defined",
         {1, 0, 3, 9, 10},
         {-2, 7, static_cast<int32_t>(kUndefined), 1, 2},
         5,
         true,
         true,
         {{"C100-3150", "-2"}, {"", ""}, {"C50-5000", "--"}, {"Ci,100-2500", "1"}, {"Ci,50-2500", "2"}}},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.What);
        // Title and value text are the same in each case and are checked even without a table, so
        // a count of zero must not blank the heading.
        receiveRating(rating("R'w", "52 dB", row.Terms, row.Values, row.Valid));
        EXPECT_EQ(text(m_Screen->RatingTitle.Title), "R'w");
        EXPECT_EQ(text(m_Screen->RatingValue.FormatString), "52 dB");
        EXPECT_EQ(visible(m_Screen->Table), row.Table);
        EXPECT_EQ(visible(m_Screen->UpperSpacer), row.Table);
        EXPECT_EQ(visible(m_Screen->SeparatorLine), row.Separator);
        // With the table hidden, any rows it may still hold are left out of the comparison.
        if (row.Table)
        {
            EXPECT_EQ(cells(), row.Shown);
        }
    }
}

TEST_F(ApplicationSI_TableResultScreenTest, ACountBeyondTheTableStopsAtItsLastRow)
{
    // The record claims 150 terms but supplies two. The size is asserted first because shown[99]
    // below is only valid with at least 100 rows.
    receiveRating(rating("R'w", "52 dB", {1, 2}, {-1, -2}, 150));
    ASSERT_EQ(m_Screen->Table.RowCount, ComponentsTable::MAX_ROWS);
    const Cells shown = cells();
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"C100-3150", "-1"}));
    // Beyond the record's eight terms: empty.
    EXPECT_EQ(shown[8], (std::pair<std::string, std::string>{"", ""}));
    // Index 99 lies far beyond the eight terms, so such a row must be left empty and not be filled
    // from the bytes that follow the terms.
    EXPECT_EQ(shown[99], (std::pair<std::string, std::string>{"", ""}));

    // The screen goes on: a smaller count rebuilds the table.
    receiveRating(rating("R'w", "53 dB", {1, 2}, {-1, -2}, 2));
    // Going from the full table to two rows shows that the oversized count left nothing behind
    // that blocks the next record.
    EXPECT_EQ(m_Screen->Table.RowCount, 2);
    EXPECT_EQ(text(m_Screen->RatingValue.FormatString), "53 dB");
}

TEST_F(ApplicationSI_TableResultScreenTest, ThePartitionChoosesTheRoomRows)
{
    constexpr int32_t kAirborne = 0, kImpact = 1, kFacade = 2;
    constexpr int32_t kIso16283 = 0, kIso140 = 1, kAstm = 3;
    struct SRow
    {
        int32_t Type, Standard;
        bool Area, Source, Receiving, Angle;
    };
    // The area goes with every type but impact, the source room with airborne only, and the
    // receiving room with all of them. The angle needs both the facade and ASTM: the facade under
    // ISO 16283 goes without it.
    const SRow aRows[] = {
        {kImpact, kIso16283, false, false, true, false}, {kImpact, kAstm, false, false, true, false},
        {kImpact, kIso140, false, false, true, false},   {kFacade, kAstm, true, false, true, true},
        {kFacade, kIso16283, true, false, true, false},  {kAirborne, kIso16283, true, true, true, false},
        {kAirborne, kAstm, true, true, true, false},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(testing::Message() << "type " << row.Type << " standard " << row.Standard);
        partition(row.Type, row.Standard);
        // The order must match the indices of RoomLabels and RoomValues, and the four entries must
        // cover ROOM_ROWS, since the loop below indexes this array with it.
        const bool abWanted[] = {row.Area, row.Source, row.Receiving, row.Angle};
        for (int32_t i = 0; i < ApplicationSI_TableResultScreen::ROOM_ROWS; ++i)
        {
            EXPECT_EQ(visible(m_Screen->RoomLabels[i]), abWanted[i]) << "row " << i;
            EXPECT_EQ(visible(m_Screen->RoomValues[i]), abWanted[i]) << "row " << i;
        }
    }
}

TEST_F(ApplicationSI_TableResultScreenTest, TheScrollBarAndTheDecorationsFollowTheColumnAsItIsDragged)
{
    partition(0, 0);
    // Eight terms fill the record, and together with the airborne partition's rooms they make the
    // column tall enough to scroll.
    receiveRating(rating("R'w", "52 dB", {1, 5, 2, 6, 3, 7, 4, 8}, {-1, -4, 0, -3, -1, -5, -2, -6}, 8));
    RunFor(100);
    ComponentsVertScrollbar& bar = m_Screen->Scrollbar;
    // The view area is the height of the screen, from kTop to kTop + 560.
    ASSERT_TRUE(visible(bar));
    // Title, value, table with eight terms and three room rows: taller
    // than the screen.
    EXPECT_EQ(bar.ViewArea, 560);
    EXPECT_GT(bar.ContentArea, bar.ViewArea);
    EXPECT_EQ(bar.OnGetPosition(), 0);
    // The thumb at the track's top, the track's end free.
    constexpr int32_t kBarX = 470, kTrackTop = 25, kTrackEnd = 535;
    Gallery("SI_TableResultScreen-scrolled-top");
    // Both points lie on the bar, 25 pixels from either end of the 560 high screen. The two
    // colours serve as references for the same points after the drag.
    const SRgb thumb = Rgb(kBarX, kTrackTop);
    const SRgb track = Rgb(kBarX, kTrackEnd);
    EXPECT_NE(thumb, track);

    // The finger goes down at 550 and moves up in ten steps of 10 pixels, from 540 to 450, which
    // pulls the column up by a drag and not by one jump.
    Press({240, kTop + 400});
    for (int32_t y = kTop + 390; y >= kTop + 300; y -= 10)
        MoveTo({240, y});
    Release();
    // The second after the release gives any remaining motion time to end, so the offset and the
    // pixels belong to a column at rest.
    RunFor(1000);
    // The offset turns negative as the column moves up, while the bar counts from zero upwards,
    // hence the sign. The distance itself is not fixed, only that the two agree.
    const int32_t iScrolled = -m_Screen->Body.ScrollOffset.Y;
    EXPECT_GT(iScrolled, 0);
    EXPECT_EQ(bar.OnGetPosition(), iScrolled);
    // The backdrop stays behind the value, the line after the fourth term.
    EXPECT_EQ(m_Screen->ValueBackdrop.Bounds, m_Screen->RatingValue.Bounds);
    // The line is placed relative to the table's upper edge, so it has to move by the same amount
    // when the column scrolls.
    EXPECT_EQ(m_Screen->SeparatorLine.Bounds.Point1.Y,
              m_Screen->Table.Bounds.Point1.Y + ApplicationSI_TableResultScreen::SEPARATOR_OFFSET);
    Gallery("SI_TableResultScreen-scrolled-down");
    // The two reference colours have changed places: the thumb has left the top and now covers the
    // track's end.
    EXPECT_EQ(Rgb(kBarX, kTrackTop), track);
    EXPECT_EQ(Rgb(kBarX, kTrackEnd), thumb);
    EXPECT_EQ(Rgb(240, m_Screen->SeparatorLine.Bounds.Point1.Y), RgbOf(EwGetVariantOfColor(ResColorScreenText)));

    // No terms: everything fits again and the column is back at its top.
    receiveRating(rating("R'w", "52 dB", {}, {}, 0));
    // The column was still scrolled when its content shrank, so the offset has to be taken back
    // without another touch.
    RunFor(100);
    EXPECT_EQ(m_Screen->Body.ScrollOffset.Y, 0);
    EXPECT_EQ(bar.OnGetPosition(), 0);
}

TEST_F(ApplicationSI_TableResultScreenTest, TheCursorKeysStepTheMeasurementProgramsCursor)
{
    // Takes away what was sent while the screen was set up, so the second call returns only what
    // the two keys caused.
    Sent();
    Key(KitKeyLeft);
    Key(KitKeyRight);
    // Read requests are filtered out, and the comparison below then covers the exact messages and
    // their order: -1 for left, sent as four 0xFF bytes, then 1 for right.
    const std::vector<SSent> sent = WithoutRequests(Sent());
    const auto kPidCursorIncrement = static_cast<uint32_t>(EwGetAutoObject(ParametersCURSOR_POSITION_INCREMENT)->Pid);
    EXPECT_EQ(sent, (std::vector<SSent>{{kPidCursorIncrement, le32(static_cast<uint32_t>(-1))},
                                        {kPidCursorIncrement, le32(1)}}));
}

TEST_F(ApplicationSI_TableResultScreenTest, EachRoomValueShowsItsIconInFrontOfTheValue)
{
    // Frames of the partition icon strip: 0 a room's volume, 1 the common
    // area, 2 the angle.
    struct SRow
    {
        int32_t Type, Standard;
        // Each pair is a room row and the frame expected there. The row is an index into
        // RoomValues, so hidden rows are skipped and not counted out: the facade goes from 0 to 2.
        std::vector<std::pair<int32_t, int32_t>> RowFrames;
    };
    const SRow aRows[] = {
        {0, 0, {{0, 1}, {1, 0}, {2, 0}}},   // airborne: area, source, receiving
        {2, 3, {{0, 1}, {2, 0}, {3, 2}}},   // facade under ASTM: area, receiving, angle
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(testing::Message() << "type " << row.Type);
        partition(row.Type, row.Standard);
        RunFor(100);
        // The pixel search below reads the drawn picture, so the new partition must be rendered
        // first.
        Render();
        for (auto [iRoom, iFrame] : row.RowFrames)
        {
            SCOPED_TRACE(testing::Message() << "row " << iRoom);
            ComponentsGenericFloatParameterViewerWithTitle& value = m_Screen->RoomValues[iRoom];
            ASSERT_TRUE(visible(value));
            EXPECT_EQ(value.IconFrameNumber, iFrame);
            // The icon has its place, and the value begins after it.
            const KitRect icon = value.IconImage.Bounds;
            EXPECT_GT(icon.Point2.X - icon.Point1.X, 0);
            EXPECT_GE(value.Caption.Bounds.Point1.X, icon.Point2.X);
            // The icon's bounds are relative to the viewer, so the viewer's left edge is added to
            // them when pixels are read.
            const KitRect r = value.GetExtent();
            const int32_t y = (r.Point1.Y + r.Point2.Y) / 2;
            bool bIcon = false;
            // Searches the icon's columns in a band of 17 lines around the middle of the row. One
            // pixel that differs from the background, sampled 3 pixels inside the left edge, is
            // enough to show that an icon is drawn.
            for (int32_t x = r.Point1.X + icon.Point1.X; x < r.Point1.X + icon.Point2.X; ++x)
                for (int32_t dy = -8; dy <= 8; ++dy)
                    bIcon = bIcon || !(Rgb(x, y + dy) == Rgb(r.Point1.X + 3, y));
            EXPECT_TRUE(bIcon);
        }
    }
    Gallery("SI_TableResultScreen-facade-astm-rooms");
}

TEST_F(ApplicationSI_TableResultScreenTest, Gallery)
{
    partition(0, 0);
    // Six valid terms are more than four, so the separator is on for the picture and the pixel
    // checks.
    receiveRating(rating("R'w", "52 dB", {1, 5, 2, 6, 3, 7}, {-1, -4, 0, -3, -1, -5}, 6));
    RunFor(100);
    Gallery("SI_TableResultScreen-six-terms");
    // The line after the fourth term, across the table.
    const KitRect t = m_Screen->Table.Bounds;
    // The screen takes its place at the bench's top; the line lies on the
    // table's light rows.
    const int32_t y = t.Point1.Y + ApplicationSI_TableResultScreen::SEPARATOR_OFFSET;
    EXPECT_EQ(Rgb(240, y), RgbOf(EwGetVariantOfColor(ResColorScreenText)));
    // Four pixels lower the text colour must be gone, which tells a thin line from a filled area.
    EXPECT_NE(Rgb(240, y + 4), RgbOf(EwGetVariantOfColor(ResColorScreenText)));
}
}  // namespace
}  // namespace application_si_table_result_screen_test
