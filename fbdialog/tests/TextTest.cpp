#include "Canvas.h"
#include "PixdlgTesting.h"
#include "TempRoot.h"
#include "Text.h"

#include <gtest/gtest.h>

namespace text_test
{

using namespace Pixdlg;

namespace
{
constexpr CRGBA24 kYellow{0xFFFF00u};
constexpr CRGBA24 kBlue{0x0000FFu};
constexpr CRGBA24 kGrey{0x808080u};

// Glyphs 8 wide and 4 high for 'A' to 'Z', lit only in their left column,
// so the first lit column of a cell is where the cell starts.
class TextOnCanvas : public testing::Test
{
protected:
    void SetUp() override
    {
        pixdlgtest::STestFont font;
        font.i32Width = 8;
        font.i32Height = 4;
        for (uint32_t u = 'A'; u <= 'Z'; ++u)
        {
            font.au32Codes.push_back(u);
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 8; ++c)
                    font.au8Pixels.push_back(c == 0 ? 1 : 0);
        }
        const auto path = m_Root.path() / "font.tf";
        pixdlgtest::writeFile(path, pixdlgtest::tinyfontBytes(font));
        m_Font.ReadFont(path.c_str());
    }

    static std::vector<int> litColumns(const CCanvas& canvas, int y, const CRGBA24& colour)
    {
        std::vector<int> columns;
        for (int x = 0; x < canvas.getWidth(); ++x)
            if (canvas.getPixels()[static_cast<size_t>(y * canvas.getWidth() + x)] == colour.word())
                columns.push_back(x);
        return columns;
    }

    zeltest::CTempRoot m_Root;
    CBitmapFont m_Font;
};
}  // namespace

TEST_F(TextOnCanvas, AlignmentPlacesTheLine)
{
    struct SCase
    {
        int iAlign;
        int iStart;
    };
    // Two glyphs of 8 at (10, 4) on a canvas 100 wide.
    const SCase aCases[] = {
        {1, 10}, {2, 52}, {3, 74}, {17, 10}, {18, 52}, {19, 74}, {0, 10}, {4, 10}, {0x22, 10},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "alignment " << c.iAlign);
        CCanvas canvas(0, 0, 100, 12);
        CAsciiText text("AB", m_Font, CPoint(10, 4), kYellow, kBlue);
        text.setAlignment(static_cast<eAlignMode>(c.iAlign));
        EXPECT_EQ(text.Draw(canvas), 0);
        EXPECT_EQ(litColumns(canvas, 4, kYellow), (std::vector<int>{c.iStart, c.iStart + 8}));
        EXPECT_EQ(litColumns(canvas, 7, kYellow), (std::vector<int>{c.iStart, c.iStart + 8}));
        EXPECT_TRUE(litColumns(canvas, 8, kYellow).empty());
    }
}

TEST_F(TextOnCanvas, ACharacterWithoutGlyphLeavesItsCellAlone)
{
    CCanvas canvas(0, 0, 60, 6);
    canvas.setRectangle(CPoint(0, 0), CPoint(60, 6), kGrey);
    CAsciiText text("A?B", m_Font, CPoint(10, 1), kYellow, kBlue);
    text.Draw(canvas);
    EXPECT_EQ(litColumns(canvas, 1, kYellow), (std::vector<int>{10, 26}));
    // Background of 'A' at 11..17, the gap 18..25 untouched, 'B' from 26.
    std::vector<int> gap;
    for (int x = 18; x < 26; ++x)
        gap.push_back(x);
    std::vector<int> grey = litColumns(canvas, 1, kGrey);
    EXPECT_TRUE(std::includes(grey.begin(), grey.end(), gap.begin(), gap.end()));
    EXPECT_EQ(litColumns(canvas, 1, kBlue).size(), 14u);
}

TEST_F(TextOnCanvas, TheStripeCoversTheWholeWidthOnlyWithItsBit)
{
    for (const int iAlign : {1, 17})
    {
        SCOPED_TRACE(testing::Message() << "alignment " << iAlign);
        CCanvas canvas(0, 0, 50, 10);
        canvas.setRectangle(CPoint(0, 0), CPoint(50, 10), kGrey);
        CAsciiText text("AB", m_Font, CPoint(20, 3), kYellow, kBlue);
        text.setAlignment(static_cast<eAlignMode>(iAlign));
        text.Draw(canvas);
        for (int y = 0; y < 10; ++y)
        {
            const bool bLine = y >= 3 && y < 7;
            // 50 or 16 columns in the background, less the two lit ones.
            const size_t uExpected = !bLine ? 0u : iAlign == 17 ? 48u : 14u;
            EXPECT_EQ(litColumns(canvas, y, kBlue).size(), uExpected) << "row " << y;
        }
    }
}

TEST_F(TextOnCanvas, ACentredLineWiderThanItsCanvasIsClipped)
{
    CCanvas canvas(0, 0, 100, 4);
    CAsciiText text("ABCDEFGHIJKLMNOPQRST", m_Font, CPoint(0, 0), kYellow, kBlue);  // 160 wide
    text.setAlignment(ALIGN_CENTER);
    text.Draw(canvas);
    // Starts at (100 - 160) / 2 = -30: cell starts -30, -22, ... -> 2, 10, ..., 98.
    std::vector<int> expected;
    for (int x = 2; x < 100; x += 8)
        expected.push_back(x);
    EXPECT_EQ(litColumns(canvas, 0, kYellow), expected);
}

TEST_F(TextOnCanvas, SizeAndClear)
{
    CAsciiText none(m_Font);
    int iWidth = -1, iHeight = -1;
    none.getSize(iWidth, iHeight);
    EXPECT_EQ(iWidth, 0);
    EXPECT_EQ(iHeight, 0);
    CCanvas canvas(0, 0, 40, 8);
    canvas.setRectangle(CPoint(0, 0), CPoint(40, 8), kGrey);
    const std::vector<uint32_t> before = canvas.getPixels();
    const bool bDirty = canvas.isDirty();
    EXPECT_EQ(none.Clear(canvas), 0);
    EXPECT_EQ(canvas.getPixels(), before);
    EXPECT_EQ(canvas.isDirty(), bDirty);

    // Clear paints the unaligned cells, whatever the alignment.
    CAsciiText text("ABC", m_Font, CPoint(5, 2), kYellow, kBlue);
    text.setAlignment(ALIGN_RIGHT);
    text.getSize(iWidth, iHeight);
    EXPECT_EQ(iWidth, 24);
    EXPECT_EQ(iHeight, 4);
    text.Clear(canvas);
    EXPECT_EQ(litColumns(canvas, 2, kBlue).front(), 5);
    EXPECT_EQ(litColumns(canvas, 2, kBlue).back(), 28);
    EXPECT_TRUE(litColumns(canvas, 1, kBlue).empty());
    EXPECT_TRUE(litColumns(canvas, 6, kBlue).empty());

    text.setText(nullptr);
    text.getSize(iWidth, iHeight);
    EXPECT_EQ(iWidth, 0);
}

TEST_F(TextOnCanvas, AGlyphWithoutCodeDrawsNothing)
{
    CCanvas canvas(0, 0, 10, 5);
    EXPECT_EQ(CGlyph(m_Font, '?', CPoint(0, 0), kYellow, kBlue).Draw(canvas), -2);
    EXPECT_FALSE(canvas.isDirty());
    EXPECT_EQ(CGlyph(m_Font, 'A', CPoint(5, 2), kYellow, kBlue).Draw(canvas), 0);
    EXPECT_EQ(litColumns(canvas, 2, kYellow), std::vector<int>{5});
    EXPECT_EQ(litColumns(canvas, 4, kBlue).size(), 4u);  // cut at the right edge
}
}  // namespace text_test
