// The measurement explorer on the widget bench, fed with the service's
// content records as datagrams: the path bar and its progress, a path too
// long for the bar, the rows of a window and what opening one sends.
#include "Application/ApplicationMeasurementExplorer.h"

#include "Components/ComponentsFileExplorerItem.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace application_measurement_explorer_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidContent = 258;
constexpr uint32_t kPidAction = 259;
constexpr int32_t kEntryType = 7;   // a level-meter measurement

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes field(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

// A content record as the service sends it: u32Count entries in all, the
// window first..last named "Meas_<i>", the rest of the block zero.
Bytes content(const std::string& strPath, int32_t iProgress, uint32_t u32Count = 0, int32_t iFirst = 0,
              int32_t iLast = -1)
{
    Bytes bytes;
    for (int32_t r = 0; r < 13; ++r)
    {
        const int32_t i = iFirst + r;
        const bool bUsed = i <= iLast;
        bytes = concat({bytes, le32(bUsed ? kEntryType : 0), le32(0), field(bUsed ? "Meas_" + std::to_string(i) : ""),
                        field("")});
    }
    return concat({bytes, le32(u32Count), le32(static_cast<uint32_t>(iFirst)), le32(static_cast<uint32_t>(iLast)),
                   le32(0), field(strPath), le32(static_cast<uint32_t>(iProgress))});
}

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

class ApplicationMeasurementExplorerTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        m_Screen = AddWidget<ApplicationMeasurementExplorer>(EwNewRect(0, 0, 480, 700));
        Settle();
    }
    void TearDown() override
    {
        m_Screen = nullptr;
        WidgetBench::TearDown();
    }
    void receive(const Bytes& payload)
    {
        Receive(kPidContent, payload);
        Settle();
    }
    std::vector<std::string> rowNames()
    {
        std::vector<std::string> aNames;
        for (int32_t i = 0; i < 13; ++i)
            if (auto* pRow = EwCastObject<ComponentsFileExplorerItem>(m_Screen->EntryList.VerticalList.GetViewForItem(i)))
                if (visible(*pRow))
                    aNames.push_back(pRow->Caption.FormatString.ToUtf8());
        return aNames;
    }

    KitRef<ApplicationMeasurementExplorer> m_Screen;
};

TEST_F(ApplicationMeasurementExplorerTest, ThePathBarWaitsWithDashesAndShowsTheProgressFromOne)
{
    EXPECT_EQ(m_Screen->PathText.String.ToUtf8(), "---");
    EXPECT_FALSE(visible(m_Screen->ProgressBar));
    const struct
    {
        int32_t Progress;
        bool Shown;
    } aRows[] = {{1, true}, {0, false}, {55, true}, {-3, false}, {100, true}, {0, false}};
    for (const auto& row : aRows)
    {
        receive(content("/Measurements/Hall", row.Progress));
        EXPECT_EQ(m_Screen->PathText.String.ToUtf8(), "/Measurements/Hall");
        EXPECT_EQ(visible(m_Screen->ProgressBar), row.Shown) << row.Progress;
        if (row.Shown)
        {
            EXPECT_EQ(m_Screen->ProgressBar.Progress, row.Progress);
        }
    }
    receive(content("/Measurements/Hall", 40));
    Render();
    // The bar's colour over the part done, its background beyond.
    EXPECT_EQ(Rgb(5, 45), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar)));
    EXPECT_EQ(Rgb(470, 45), RgbOf(EwGetVariantOfColor(ResColorTopBar)));
    Gallery("MeasurementExplorer-progress");
}

TEST_F(ApplicationMeasurementExplorerTest, ALongPathIsCutAndScrolls)
{
    const std::string strLong = "/Measurements/Projects/2026/Concert hall north wing/Balcony seats/Row 12";
    receive(content(strLong, 0));
    ComponentsTextView& text = m_Screen->PathText;
    ASSERT_EQ(text.String.ToUtf8(), strLong);
    ASSERT_GT(TextAdvance(ResFontT3, KitString::FromUtf8(strLong)), 450);
    const KitPngImage before = Render();
    // Nothing is drawn past the bar's text area while it stands.
    for (int32_t x = 466; x < 480; ++x)
        EXPECT_EQ(Rgb(x, 25), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar))) << x;
    RunFor(static_cast<uint32_t>(text.ScrollingDelay) + 1500, 50);
    const KitPngImage later = Render();
    EXPECT_TRUE(Differs(before, later, EwNewRect(15, 0, 465, 50))) << "the path scrolls";
}

TEST_F(ApplicationMeasurementExplorerTest, RowsFollowTheWindowAndOpeningAnEntryTwiceSendsItTwice)
{
    receive(content("/", 0, 5, 0, 4));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Meas_0", "Meas_1", "Meas_2", "Meas_3", "Meas_4"}));
    Gallery("MeasurementExplorer-five");
    Sent();
    for (int i = 0; i < 2; ++i)
    {
        Tap(KitPoint{150, 50 + 2 * 65 + 30}, 80);
        RunFor(100);
    }
    const Bytes open2 = concat({le32(2), le32(0)});
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPidAction, open2}, {kPidAction, open2}}));
}

TEST_F(ApplicationMeasurementExplorerTest, ACountBeyondTheWindowFromThePeerShowsOnlyTheEntriesSent)
{
    // A count far beyond what was sent, and a window that claims more rows
    // than a record holds.
    receive(content("/", 0, 0xFFFFFFF0u, 0, 40));
    std::vector<std::string> aNames = rowNames();
    ASSERT_FALSE(aNames.empty());
    for (const std::string& strName : aNames)
        EXPECT_EQ(strName.rfind("Meas_", 0), 0u) << strName;
    EXPECT_LE(aNames.size(), 13u);
}
}  // namespace
}  // namespace application_measurement_explorer_test
