#include "PixdlgTesting.h"
#include "TempRoot.h"
#include "Windows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace windows_test
{

using namespace Pixdlg;

namespace
{
// The columns of one row that hold the colour.
std::vector<int> columnsOf(const CCanvas& canvas, int y, const CRGBA24& colour)
{
    std::vector<int> columns;
    for (int x = 0; x < canvas.getWidth(); ++x)
        if (canvas.getPixels()[static_cast<size_t>(y * canvas.getWidth() + x)] == colour.word())
            columns.push_back(x);
    return columns;
}

std::vector<int> range(int iFrom, int iTo)  // iFrom .. iTo - 1
{
    std::vector<int> v;
    for (int i = iFrom; i < iTo; ++i)
        v.push_back(i);
    return v;
}
}  // namespace

TEST(ProgressBar, FillsTruncatedPercentOfItsWidthLessTheLastColumn)
{
    struct SCase
    {
        float fValue;
        int iFilled;  // columns from the left edge, the left outline included
    };
    // 100 wide: n = trunc(100 * v / 100), n - 1 columns filled; a value not
    // above 0 fills nothing but the outline, and neither does one below a
    // column (n = 0), rather than the column left of the bar.
    const SCase aCases[] = {
        {50.0f, 49}, {150.0f, 99}, {100.0f, 99}, {-3.0f, 1}, {NAN, 1}, {0.0f, 1}, {0.5f, 1}, {1.9f, 1}, {2.0f, 1},
        {33.3f, 32},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "value " << c.fValue);
        CCanvas canvas(0, 0, 120, 30);
        CProgressBar bar(10, 5, 100, 15);
        bar.setProgress(c.fValue);
        EXPECT_GE(bar.getProgress(), 0.0f);
        EXPECT_LE(bar.getProgress(), 100.0f);
        bar.Draw(canvas);
        std::vector<int> expected = range(10, 10 + c.iFilled);
        expected.push_back(109);  // the right outline
        EXPECT_EQ(columnsOf(canvas, 10, kWhite), expected);
        EXPECT_EQ(columnsOf(canvas, 5, kWhite), range(10, 110));   // top outline
        EXPECT_EQ(columnsOf(canvas, 19, kWhite), range(10, 110));  // bottom outline
    }
}

TEST(ProgressBar, MovesWithItsSize)
{
    CProgressBar bar(4, 6, 0, -2);
    int iWidth = 0, iHeight = 0;
    bar.getSize(iWidth, iHeight);
    EXPECT_EQ(iWidth, 1);
    EXPECT_EQ(iHeight, 1);
    CProgressBar wide(1, 2, 30, 8);
    wide.setPosition(CPoint(10, 20));
    CPoint position;
    wide.getPosition(position);
    wide.getSize(iWidth, iHeight);
    EXPECT_EQ(position, CPoint(10, 20));
    EXPECT_EQ(iWidth, 30);
    EXPECT_EQ(iHeight, 8);
}

class WindowsWithFont : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto path = m_Root.path() / "font.tf";
        pixdlgtest::writeFile(path, pixdlgtest::tinyfontBytes(pixdlgtest::patternFont(8, 16, 32, 126, false)));
        m_Font.ReadFont(path.c_str());
    }
    zeltest::CTempRoot m_Root;
    CBitmapFont m_Font;
};

TEST_F(WindowsWithFont, MenuLaysItsItemsOutByOrientation)
{
    struct SCase
    {
        int iOrientation;
        std::vector<CPoint> aPositions;
    };
    // Items "a", "bb", "ccc": 8, 16 and 24 wide, 16 high.
    const SCase aCases[] = {
        {0, {{5, 5}, {5, 29}, {5, 53}}},
        {1, {{5, 5}, {28, 5}, {59, 5}}},
        {2, {{0, 0}, {0, 0}, {0, 0}}},  // neither placed nor drawn
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "orientation " << c.iOrientation);
        CMenu menu(m_Font, nullptr);
        menu.setOrientation(static_cast<eMenuOrientation>(c.iOrientation));
        EXPECT_EQ(menu.Draw(), -1);
        menu.AddItem(7, "a", false);
        menu.AddItem(8, "bb", true);
        menu.AddItem(9, "ccc", false);
        EXPECT_EQ(menu.Draw(), 0);
        for (size_t i = 0; i < 3; ++i)
        {
            CPoint position;
            menu.getObjects()[i]->getPosition(position);
            EXPECT_EQ(position, c.aPositions[i]) << "item " << i;
        }
        ASSERT_NE(menu.getSelected(), nullptr);
        EXPECT_EQ(menu.getSelected()->getId(), 8);
        menu.AdjustColors();
        EXPECT_EQ(menu.getObjects()[1]->getForeground(), kBlack);
        EXPECT_EQ(menu.getObjects()[1]->getBackground(), kWhite);
        EXPECT_EQ(menu.getObjects()[0]->getForeground(), kWhite);
        EXPECT_EQ(menu.getObjects()[2]->getBackground(), kBlack);
        // A menu without a keypad could never be answered.
        std::vector<uint32_t> screen(100 * 100, 0);
        EXPECT_EQ(menu.QueryMenu(screen.data(), 100, 100, 0.0f), -2);
        menu.Clear();
        EXPECT_EQ(menu.getSelected(), nullptr);
        EXPECT_EQ(menu.AdjustColors(), 0);
        EXPECT_EQ(menu.QueryMenu(screen.data(), 100, 100, 0.0f), -1);
    }
}

TEST_F(WindowsWithFont, DialogButtonsSitInTheBottomRightCorner)
{
    struct SCase
    {
        int iType;
        std::vector<std::pair<int, std::string>> aButtons;
        int iSelected;
    };
    const SCase aCases[] = {
        {1, {{1, "Ok"}}, 1},
        {2, {{1, "Ok"}, {2, "Cancel"}}, 2},
        {3, {{1, "Yes"}, {2, "No"}}, 2},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.iType);
        CDialog dialog(50, 60, 300, 200, nullptr, m_Font, static_cast<eDialogType>(c.iType));
        EXPECT_EQ(dialog.CreateMenu(), 0);
        const CMenu& buttons = *dialog.getButtons();
        ASSERT_EQ(buttons.getObjects().size(), c.aButtons.size());
        // Items 15 apart, 3 pixels margin left and top, 4 right and bottom.
        int iTextWidth = 0;
        for (const auto& [iId, strText] : c.aButtons)
            iTextWidth += 8 * static_cast<int>(strText.size());
        const int iWidth = iTextWidth + 15 * (static_cast<int>(c.aButtons.size()) - 1) + 7;
        EXPECT_EQ(buttons.getWidth(), iWidth);
        EXPECT_EQ(buttons.getHeight(), 16 + 7);
        EXPECT_EQ(buttons.getFrame().bottomRight, CPoint(349 - 1, 259 - 1));
        EXPECT_EQ(const_cast<CMenu&>(buttons).getSelected()->getId(), c.iSelected);
    }
    CDialog none(0, 0, 10, 10, nullptr, m_Font, DIALOG_NO_BUTTONS);
    none.CreateMenu();
    EXPECT_TRUE(none.getButtons()->getObjects().empty());
}

TEST_F(WindowsWithFont, ProgressKeepsWorkingAfterClear)
{
    CProgress progress(0, 0, 200, 60, m_Font, "Progress:");
    ASSERT_NE(progress.getBar(), nullptr);
    ASSERT_NE(progress.getCaption(), nullptr);
    std::vector<uint32_t> screen(200 * 60, 0x111111u);
    progress.setProgress(50.0f);
    EXPECT_EQ(progress.getBar()->getProgress(), 50.0f);
    EXPECT_EQ(progress.PaintProgress(screen.data(), 200, 60), 0);
    progress.Clear();
    EXPECT_EQ(progress.getBar(), nullptr);
    EXPECT_EQ(progress.getCaption(), nullptr);
    EXPECT_EQ(progress.setProgress(70.0f), 0);
    EXPECT_EQ(progress.PaintProgress(screen.data(), 200, 60), -2);
    EXPECT_EQ(progress.setText("again", ALIGN_LEFT), 0);
    ASSERT_NE(progress.getCaption(), nullptr);
    EXPECT_EQ(progress.getBar(), nullptr);
    EXPECT_EQ(progress.ShowProgress(screen.data(), 200, 60), 0);
}
}  // namespace windows_test
