// Views drawn through the root's update, read back as PNG by libpng.

#include "kit/testing/KitHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <unistd.h>

namespace views_test
{
namespace
{
// Gives each test a root of 200 x 120 and a canvas attached to a bitmap of the same size. The
// pixel loops and Pixels() repeat these numbers, so a new size must be changed in all of them.
class ViewsTest : public ::testing::Test
{
protected:
    ViewsTest()
    {
        m_pRoot = KitNew<CoreRoot>();
        EwLockObject(m_pRoot);
        m_pRoot->Initialize(KitPoint{200, 120});
        m_pFrame = KitCreateBitmap(KitPoint{200, 120}, 1);
        m_pCanvas = KitNew<GraphicsCanvas>();
        EwLockObject(m_pCanvas);
        m_pCanvas->AttachBitmap(m_pFrame);
        // The process id keeps test processes that run at the same time from overwriting each
        // other's image.
        m_Png = std::filesystem::temp_directory_path() / ("kit-views-" + std::to_string(getpid()) + ".png");
    }
    ~ViewsTest() override
    {
        // Removing a file that does not exist is no error here, so tests that never call ReadBack
        // need no special case.
        std::filesystem::remove(m_Png);
        KitFreeBitmap(m_pFrame);
    }
    // Returns the area the root redrew, or an empty rectangle when nothing was due. The pass comes
    // first, so anything it invalidates still counts for this update.
    KitRect Update()
    {
        m_Kit.Pass();
        return m_pRoot->DoesNeedUpdate() ? m_pRoot->UpdateGE20(m_pCanvas) : KitRect{};
    }
    KitPngImage ReadBack()
    {
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void. After a failure the test goes on with whatever image holds.
        EXPECT_TRUE(KitWriteSurfacePng(KitGetFrame(m_pFrame, 0), m_Png.c_str()));
        KitPngImage image;
        EXPECT_TRUE(KitReadPng(m_Png, image));
        return image;
    }
    // Copies the frame into one packed array, where pixel (x, y) is at y * 200 + x. Asking for
    // every row's address keeps the copy independent of how far apart rows lie in memory.
    std::vector<uint32_t> Pixels()
    {
        std::vector<uint32_t> out;
        for (int32_t y = 0; y < 120; ++y)
        {
            const auto* pRow = reinterpret_cast<const uint32_t*>(KitGetSurfaceRow(KitGetFrame(m_pFrame, 0), y));
            out.insert(out.end(), pRow, pRow + 200);
        }
        return out;
    }
    // Declared first, so it is constructed before the constructor's body makes any object and
    // destroyed after the other members.
    KitHarness m_Kit;
    CoreRoot* m_pRoot;
    KitBitmap* m_pFrame;
    GraphicsCanvas* m_pCanvas;
    std::filesystem::path m_Png;
};

TEST_F(ViewsTest, UpdateDrawsTheInvalidatedAreaAndNothingElse)
{
    auto* pBack = KitNew<ViewsRectangle>();
    pBack->OnSetBounds(EwNewRect(0, 0, 200, 120));
    pBack->OnSetColor(KitColor::FromWord(0xFF404040));
    m_pRoot->Add(pBack, 0);
    auto* pBox = KitNew<ViewsRectangle>();
    pBox->OnSetBounds(EwNewRect(30, 20, 90, 60));
    pBox->OnSetColor(KitColor::FromWord(0xFF0000FF));
    m_pRoot->Add(pBox, 0);
    EXPECT_EQ(Update(), EwNewRect(0, 0, 200, 120));   // everything at first
    EXPECT_EQ(Update(), KitRect{});                    // then nothing is due

    // Mark the frame outside the box, so any stray write shows.
    KitFillRectangle(m_pFrame, 0, EwNewRect(0, 0, 200, 120), EwNewRect(100, 0, 200, 120), KitColors(KitColor::FromWord(0xFF00FF00)), false);
    // Taken after the green strip was painted straight into the bitmap. No view knows of that
    // strip, so it must survive the next update unchanged.
    const std::vector<uint32_t> before = Pixels();
    // Only the colour changes, so the due area is exactly the box. The colour word 0xFFFF0000
    // reads back as 0xFF0000FF in the frame, with red and blue in swapped places.
    pBox->OnSetColor(KitColor::FromWord(0xFFFF0000));
    EXPECT_EQ(Update(), EwNewRect(30, 20, 90, 60));
    const std::vector<uint32_t> after = Pixels();
    for (int32_t y = 0; y < 120; ++y)
        for (int32_t x = 0; x < 200; ++x)
        {
            const size_t i = static_cast<size_t>(y * 200 + x);
            // The right and bottom edges are excluded, as in the rectangles: the box covers x 30
            // to 89 and y 20 to 59.
            if (x >= 30 && x < 90 && y >= 20 && y < 60)
                ASSERT_EQ(after[i], 0xFF0000FFu) << x << "," << y;   // blue in ARGB
            else
                ASSERT_EQ(after[i], before[i]) << x << "," << y;
        }

    // Moving the box redraws where it was and where it is.
    pBox->OnSetBounds(EwNewRect(40, 20, 100, 60));
    // The area that holds both the old 30..90 and the new 40..100 is 30..100, with the same rows.
    EXPECT_EQ(Update(), EwNewRect(30, 20, 100, 60));
    const KitPngImage image = ReadBack();
    EXPECT_EQ(image.At(35, 30)[0], 0x40);   // the background again
    EXPECT_EQ(image.At(95, 30)[2], 0xFF);
}

TEST_F(ViewsTest, GroupsClipAndOffsetTheirChildren)
{
    auto* pGroup = KitNew<CoreGroup>();
    pGroup->OnSetBounds(EwNewRect(50, 50, 100, 100));
    m_pRoot->Add(pGroup, 0);
    auto* pInside = KitNew<ViewsRectangle>();
    // Child bounds count from the group's corner: -10..20 inside a group at 50 is 40..70 on the
    // root, of which the group lets 50..70 through.
    pInside->OnSetBounds(EwNewRect(-10, -10, 20, 20));   // partly outside the group
    pInside->OnSetColor(KitColor::FromWord(0xFFFFFFFF));
    pGroup->Add(pInside, 0);
    Update();
    const KitPngImage image = ReadBack();
    // The first and the last visible pixel of the child, then one just past its corner but still
    // inside the group.
    EXPECT_EQ(image.At(50, 50)[0], 255);
    EXPECT_EQ(image.At(69, 69)[0], 255);
    EXPECT_EQ(image.At(70, 70)[0], 0);
    EXPECT_EQ(image.At(45, 45)[0], 0);   // clipped by the group

    // Half opacity halves the white over the black ground.
    pGroup->OnSetOpacity(128);
    Update();
    const KitPngImage faded = ReadBack();
    // White at opacity 128 over black is 255 * 128 / 255 = 128. The tolerance of 1 leaves room for
    // rounding.
    EXPECT_NEAR(faded.At(60, 60)[0], 128, 1);
}

// A separator line of one pixel fills its row or column and nothing beside.
TEST_F(ViewsTest, AOnePixelLineFillsExactlyItsRowOrColumn)
{
    // One horizontal and one vertical line, each with the pixels it must fill. The end point is
    // excluded: from x 10 to 110 the last filled column is 109.
    const struct
    {
        KitPoint From, To;
        KitRect Filled;
    } aCases[] = {
        {{10, 1}, {110, 1}, EwNewRect(10, 1, 110, 2)},
        {{20, 30}, {20, 90}, EwNewRect(20, 30, 21, 90)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Filled.Point1.X);
        auto* pLine = KitNew<ViewsLine>();
        pLine->OnSetPoint1(c.From);
        pLine->OnSetPoint2(c.To);
        pLine->OnSetColor(KitColor::FromWord(0xFFFFFFFF));
        m_pRoot->Add(pLine, 0);
        Update();
        const KitPngImage image = ReadBack();
        for (int32_t y = 0; y < 120; ++y)
            for (int32_t x = 0; x < 200; ++x)
            {
                const bool bInside = x >= c.Filled.Point1.X && x < c.Filled.Point2.X && y >= c.Filled.Point1.Y && y < c.Filled.Point2.Y;
                ASSERT_EQ(image.At(x, y)[0], bInside ? 255 : 0) << x << "," << y;
            }
        // The line is taken out and the frame updated before the next case, whose check covers the
        // whole frame and would count a leftover line as an error.
        m_pRoot->Remove(pLine);
        Update();
    }
}

TEST_F(ViewsTest, RotateAndScaleTurnsTheImageAboutItsAnchor)
{
    // A 20 x 10 image, black with one white pixel at (3, 1).
    KitBitmap* pPixels = KitCreateBitmap(KitPoint{20, 10}, 1);
    KitFillRectangle(pPixels, 0, EwNewRect(0, 0, 20, 10), EwNewRect(0, 0, 20, 10), KitColors(KitColor::FromWord(0xFF000000)), false);
    KitFillRectangle(pPixels, 0, EwNewRect(0, 0, 20, 10), EwNewRect(3, 1, 4, 2), KitColors(KitColor::FromWord(0xFFFFFFFF)), false);
    auto* pBitmap = KitNew<ResourcesBitmap>();
    pBitmap->Attach(pPixels, true);
    auto* pWarp = KitNew<ViewsWarpImage>();
    pWarp->OnSetBitmap(pBitmap);
    pWarp->Quality = false;
    m_pRoot->Add(pWarp, 0);

    const KitPoint at{100, 60};
    pWarp->RotateAndScale(at, 90.0f, 1.0f, 1.0f);
    Update();
    // Turned a quarter counter-clockwise about (0, 0) placed at (100, 60):
    // (x, y) goes to (100 + y, 60 - x); the pixel's square (3..4, 1..2) to
    // (101..102, 56..57).
    const KitPngImage image = ReadBack();
    EXPECT_EQ(image.At(101, 56)[0], 255);
    int iWhite = 0;
    // Counting over the whole frame shows that the turned pixel was neither doubled nor smeared
    // into bright neighbours, which the single check above could not tell.
    for (int32_t y = 0; y < 120; ++y)
        for (int32_t x = 0; x < 200; ++x)
            iWhite += image.At(x, y)[0] > 128;
    EXPECT_EQ(iWhite, 1);

    // Scaled by 2 the pixel becomes a 2 x 2 square.
    pWarp->RotateAndScale(at, 0.0f, 2.0f, 2.0f);
    Update();
    const KitPngImage big = ReadBack();
    // The source square 3..4, 1..2 doubles to 6..8, 2..4 and lands at 106..108, 62..64. The pixel
    // at 105 comes from a black one.
    for (const KitPoint p : {KitPoint{106, 62}, KitPoint{107, 62}, KitPoint{106, 63}, KitPoint{107, 63}})
        EXPECT_EQ(big.At(p.X, p.Y)[0], 255) << p.X << "," << p.Y;
    EXPECT_EQ(big.At(105, 62)[0], 0);
}

TEST_F(ViewsTest, TextLaysOutRowsAndDrawsInsideItsBounds)
{
    auto* pText = KitNew<ViewsText>();
    pText->OnSetBounds(EwNewRect(10, 10, 190, 110));
    pText->OnSetFont(KitLoadFont(ResFontT9));
    pText->OnSetWrapText(true);
    pText->OnSetAlignment(KitTextAlignLeft | KitTextAlignTop);
    pText->OnSetString("Numerical values wrap into rows");
    m_pRoot->Add(pText, 0);
    Update();
    // Only a lower bound, since the exact number of rows depends on the font's glyph widths.
    EXPECT_GE(pText->GetNoOfRows(), 2);
    const KitRect content = pText->GetContentArea();
    EXPECT_EQ(content.Point1, (KitPoint{10, 10}));
    EXPECT_LE(content.Point2.X, 190);

    const KitPngImage image = ReadBack();
    // The start values lie outside the frame, so if no pixel was drawn iMaxX stays -1 and the
    // assertion after the loop stops the test.
    int32_t iMinX = 1000, iMaxX = -1, iMaxY = -1;
    for (int32_t y = 0; y < 120; ++y)
        for (int32_t x = 0; x < 200; ++x)
            if (image.At(x, y)[0] > 0)
            {
                iMinX = std::min(iMinX, x);
                iMaxX = std::max(iMaxX, x);
                iMaxY = std::max(iMaxY, y);
            }
    ASSERT_GE(iMaxX, 0);
    EXPECT_GE(iMinX, 10);
    EXPECT_LT(iMaxX, 190);
    EXPECT_LE(iMaxY, content.Point2.Y + 2);

    // Row and column mapping round trip over the first row.
    const KitPoint second = pText->RowCol2Position(0, 2);
    // One pixel right of the column's edge is still in the left half of its glyph, so the same
    // column must come back. Exactly on half or beyond, the answer would be column 3.
    EXPECT_EQ(pText->Position2RowCol(KitPoint{second.X + 1, second.Y + 2}), (KitPoint{2, 0}));
    // The 1 is the space at the break, which belongs to neither row. This holds because the text
    // has single spaces and no escapes or break marks.
    EXPECT_EQ(pText->RowCol2StringIndex(1, 0), static_cast<int32_t>(pText->GetRowString(0).Length() + 1));
}
}   // namespace

namespace
{
// A warp group with a source area enlarges only that part of its group.
TEST_F(ViewsTest, AWarpGroupShowsOnlyItsSourceAreaEnlarged)
{
    auto* pGroup = KitNew<CoreGroup>();
    pGroup->OnSetBounds(EwNewRect(0, 0, 40, 20));
    m_pRoot->Add(pGroup, 0);
    auto* pLeft = KitNew<ViewsRectangle>();
    pLeft->OnSetBounds(EwNewRect(0, 0, 20, 20));
    pLeft->OnSetColor(KitColor::FromWord(0xFF0000FF));   // red
    pGroup->Add(pLeft, 0);
    auto* pRight = KitNew<ViewsRectangle>();
    pRight->OnSetBounds(EwNewRect(20, 0, 40, 20));
    pRight->OnSetColor(KitColor::FromWord(0xFF00FF00));   // green
    pGroup->Add(pRight, 0);

    auto* pGlass = KitNew<ViewsWarpGroup>();
    // The right half of the group, 20 x 20, goes to a target of 40 x 40. The group itself is also
    // drawn at 0..40, well away from the pixels checked.
    pGlass->SourceArea = EwNewRect(20, 0, 40, 20);
    pGlass->OnSetGroup(pGroup);
    pGlass->OnSetPoint1(KitPoint{100, 40});
    pGlass->OnSetPoint2(KitPoint{140, 40});
    pGlass->OnSetPoint3(KitPoint{140, 80});
    pGlass->OnSetPoint4(KitPoint{100, 80});
    m_pRoot->Add(pGlass, 0);
    Update();
    const KitPngImage image = ReadBack();
    // Two opposite corners and the middle. Full green without red shows that nothing of the left
    // half leaks in at the edges.
    for (const KitPoint at : {KitPoint{102, 42}, KitPoint{137, 77}, KitPoint{120, 60}})
    {
        EXPECT_EQ(image.At(at.X, at.Y)[0], 0) << at.X << "," << at.Y;
        EXPECT_EQ(image.At(at.X, at.Y)[1], 255) << at.X << "," << at.Y;
    }
    EXPECT_EQ(image.At(145, 60)[1], 0);   // nothing beyond twice the area

    // Written to the member directly, not through a setter. Removing the view and adding it again
    // makes its area due for the next update.
    pGlass->Opacity = 128;
    m_pRoot->Remove(pGlass);
    m_pRoot->Add(pGlass, 0);
    Update();
    EXPECT_NEAR(ReadBack().At(120, 60)[1], 128, 2);
}
}  // namespace
}  // namespace views_test
