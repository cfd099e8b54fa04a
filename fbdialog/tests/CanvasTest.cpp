/*
 * Checks CCanvas drawing, clipping, resizing and its exchange with the screen, using plain vectors
 * in place of a frame buffer. Drawing coordinates count from the canvas's own corner, while its
 * frame holds screen coordinates with both corners included. Besides its pixels a canvas keeps a
 * restore buffer of the same area, and the screen tests follow the order that buffer needs: save
 * the background, draw, paint, restore. Expected images are mostly worked out pixel by pixel in
 * the tests.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace canvas_test
{

using namespace Pixdlg;

namespace
{
constexpr CRGBA24 kRed{0xFF0000u};
constexpr CRGBA24 kGreen{0x00FF00u};

// Rows follow one another without padding. There is no bounds check, so x and y must lie inside
// the canvas.
uint32_t at(const CCanvas& canvas, int x, int y)
{
    return canvas.getPixels()[static_cast<size_t>(y * canvas.getWidth() + x)];
}

// A frame buffer whose every pixel is different, so a misplaced copy shows.
std::vector<uint32_t> patternScreen(int iWidth, int iHeight)
{
    // Starting at 0x010000 keeps zero out of the pattern, so a zero in a restore buffer means that
    // nothing was saved there. On a screen 10 wide, pixel (3, 2) is number 23 and holds 0x010017.
    std::vector<uint32_t> screen(static_cast<size_t>(iWidth * iHeight));
    for (size_t i = 0; i < screen.size(); ++i)
        screen[i] = 0x010000u + static_cast<uint32_t>(i);
    return screen;
}
}  // namespace

TEST(Canvas, SetPointOnlyInside)
{
    // The corner is away from the origin to show that points are relative to the canvas: (7, 3) is
    // its last pixel, although it lies at (12, 9) on the screen.
    CCanvas canvas(5, 6, 8, 4);
    ASSERT_EQ(canvas.getWidth(), 8);
    ASSERT_EQ(canvas.getHeight(), 4);
    ASSERT_FALSE(canvas.isDirty());
    // The points lie just past each edge, plus one far away. (8, 0) matters most: as a bare index
    // it would be 8, a valid slot at the start of row 1.
    for (const CPoint& p : {CPoint(8, 0), CPoint(-1, 0), CPoint(0, 4), CPoint(0, -1), CPoint(100, 100)})
    {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(canvas.setPoint(p, kRed), -2);
        EXPECT_FALSE(canvas.isDirty());
        EXPECT_EQ(canvas.getPixels(), std::vector<uint32_t>(32, 0));
    }
    EXPECT_EQ(canvas.setPoint(7, 3, kRed), 0);
    EXPECT_TRUE(canvas.isDirty());
    EXPECT_EQ(canvas.getPixels()[3 * 8 + 7], kRed.word());
    EXPECT_EQ(canvas.clearPoint(CPoint(7, 3)), 0);
    EXPECT_EQ(canvas.getPixels()[3 * 8 + 7], 0u);
}

TEST(Canvas, CanvasesWithoutAreaNeverWritePastTheirBuffers)
{
    // A width or height below 1 gives a one-pixel frame, and buffers to match.
    CCanvas thin(3, 3, 0, -4);
    // Equal corners mean one pixel, because a frame includes its far corner.
    EXPECT_EQ(thin.getFrame(), CFrame(3, 3, 3, 3));
    EXPECT_EQ(thin.getPixels().size(), 1u);
    EXPECT_EQ(thin.getRestoreBuffer().size(), 1u);
    EXPECT_EQ(thin.setPoint(0, 0, kRed), 0);
    EXPECT_EQ(thin.setPoint(1, 0, kRed), -2);

    // The default canvas has a one-pixel frame but no buffers at all.
    CCanvas empty;
    // The frame alone would admit (0, 0), so the missing buffer has to be what refuses it.
    EXPECT_EQ(empty.setPoint(0, 0, kRed), -2);
    // Filling answers 0 even when no pixel could be stored, unlike setPoint and Paint.
    EXPECT_EQ(empty.setRectangle(CPoint(0, 0), CPoint(5, 5), kRed), 0);
    std::vector<uint32_t> screen(4, 7);
    EXPECT_EQ(empty.Paint(screen.data(), 2, 2), -2);
    EXPECT_EQ(screen, std::vector<uint32_t>(4, 7));
}

TEST(Canvas, RectanglesFillUpToButExcludingTheFarCorner)
{
    // Unequal sides make a mix-up of x and y visible.
    constexpr int W = 10, H = 7;
    struct SCase
    {
        const char* pszName;
        CPoint a, b;
        std::function<bool(int, int)> filled;  // independent of the normalisation code
    };
    // Corners may come in any order: the forward, reversed and crossed cases all fill columns 2 to
    // 4 of rows 1 to 3, nine pixels. The last case reaches past three edges and keeps columns 0
    // and 1 over the full height.
    const SCase aCases[] = {
        {"whole canvas", {0, 0}, {W, H}, [](int, int) { return true; }},
        {"zero width", {2, 2}, {2, 5}, [](int, int) { return false; }},
        {"forward", {2, 1}, {5, 4}, [](int x, int y) { return x >= 2 && x < 5 && y >= 1 && y < 4; }},
        {"reversed", {5, 4}, {2, 1}, [](int x, int y) { return x >= 2 && x < 5 && y >= 1 && y < 4; }},
        {"crossed", {5, 1}, {2, 4}, [](int x, int y) { return x >= 2 && x < 5 && y >= 1 && y < 4; }},
        {"over the edges", {-3, -3}, {2, 100}, [](int x, int) { return x < 2; }},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CCanvas canvas(0, 0, W, H);
        EXPECT_EQ(canvas.setRectangle(c.a, c.b, kRed), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(at(canvas, x, y), c.filled(x, y) ? kRed.word() : 0u) << x << "," << y;
    }
}

TEST(Canvas, RectangleFrameIsTheClosedOutline)
{
    CCanvas canvas(0, 0, 8, 6);
    // Here the far corner belongs to the shape, unlike in setRectangle. The box is 4 x 3 with a 2
    // x 1 hole, so 10 pixels turn green.
    canvas.setRectangleFrame(CPoint(1, 1), CPoint(4, 3), kGreen);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
        {
            const bool bOutline = ((x == 1 || x == 4) && y >= 1 && y <= 3) || ((y == 1 || y == 3) && x >= 1 && x <= 4);
            ASSERT_EQ(at(canvas, x, y), bOutline ? kGreen.word() : 0u) << x << "," << y;
        }
}

TEST(Canvas, NothingToDrawAnswersMinusTwo)
{
    CCanvas canvas(0, 0, 4, 4);
    std::vector<uint32_t> screen(16, 5);
    // The far corner is excluded, so equal corners cover no pixel; the next call has width but no
    // height. Both must leave the screen's 5s untouched.
    EXPECT_EQ(canvas.Paint(CPoint(2, 2), CPoint(2, 2), screen.data(), 4, 4), -2);
    EXPECT_EQ(canvas.Paint(CPoint(1, 3), CPoint(3, 3), screen.data(), 4, 4), -2);
    EXPECT_EQ(screen, std::vector<uint32_t>(16, 5));
    // The diagonal is refused before any pixel changes, and the canvas does not become dirty.
    EXPECT_EQ(canvas.setLine(CPoint(0, 0), CPoint(3, 3), 1, kRed), -2);
    EXPECT_EQ(canvas.getPixels(), std::vector<uint32_t>(16, 0));
    EXPECT_FALSE(canvas.isDirty());
}

TEST(Canvas, SetOffsetToTheSameCornerIsNoChange)
{
    CCanvas canvas(4, 5, 3, 3);
    EXPECT_FALSE(canvas.isDirty());
    canvas.setOffset(4, 5);
    EXPECT_FALSE(canvas.isDirty());
    canvas.setOffset(6, 5);
    EXPECT_TRUE(canvas.isDirty());
    // Moving keeps the size: 3 x 3 from (6, 5) ends at (8, 7).
    EXPECT_EQ(canvas.getFrame(), CFrame(6, 5, 8, 7));
}

TEST(Canvas, AutoresizeWithoutObjectsKeepsEverything)
{
    CCanvas canvas(4, 5, 3, 2);
    canvas.setPoint(1, 1, kRed);
    const std::vector<uint32_t> pixels = canvas.getPixels();
    // With no objects there is nothing to fit, so the margin of 3 is not applied and the frame
    // stays 3 x 2.
    EXPECT_EQ(canvas.Autoresize(3), -1);
    EXPECT_EQ(canvas.getFrame(), CFrame(4, 5, 6, 6));
    EXPECT_EQ(canvas.getPixels(), pixels);
    EXPECT_EQ(canvas.getRestoreBuffer().size(), 6u);
}

TEST(Canvas, AutoresizeFitsTheObjectsWithTheirMargins)
{
    CCanvas canvas(100, 200, 50, 50);
    canvas.AddObject(std::make_unique<CRectangle>(CFrame(10, 20, 14, 23), kRed, kRed));  // 5 x 4
    canvas.AddObject(std::make_unique<CRectangle>(CFrame(31, 26, 30, 25), kRed, kGreen));  // 2 x 2, corners crossed
    CFrame footprint;
    ASSERT_EQ(canvas.getFootprint(footprint), 0);
    // The footprint's far corner is one past the last pixel, unlike a frame's. The second
    // rectangle's largest corner is (31, 26), which gives (32, 27) and a content of 22 x 7.
    EXPECT_EQ(footprint, CFrame(10, 20, 32, 27));

    ASSERT_EQ(canvas.Autoresize(3), 0);
    CPoint first, second;
    canvas.getObjects()[0]->getPosition(first);
    canvas.getObjects()[1]->getPosition(second);
    // Both objects shift by (-7, -17), which brings the footprint's corner to (3, 3) and keeps
    // their distance: (30, 25) becomes (23, 8).
    EXPECT_EQ(first, CPoint(3, 3));
    EXPECT_EQ(second, CPoint(23, 8));
    // Content 22 x 7; margins 3 left and top, 4 right and bottom.
    EXPECT_EQ(canvas.getFrame(), CFrame(100, 200, 128, 213));
    EXPECT_EQ(canvas.getPixels().size(), 29u * 14u);
    EXPECT_EQ(canvas.getRestoreBuffer().size(), 29u * 14u);

    canvas.Refresh();
    // The starting values lie outside the canvas, so the first lit pixel replaces all four.
    int iLeft = 1000, iRight = -1, iTop = 1000, iBottom = -1;
    for (int y = 0; y < canvas.getHeight(); ++y)
        for (int x = 0; x < canvas.getWidth(); ++x)
            if (at(canvas, x, y) != 0)
                iLeft = std::min(iLeft, x), iRight = std::max(iRight, x), iTop = std::min(iTop, y),
                iBottom = std::max(iBottom, y);
    EXPECT_EQ(iLeft, 3);
    EXPECT_EQ(iTop, 3);
    // The last lit column is 3 + 22 - 1 = 24 and the canvas ends at column 28, which leaves 4.
    EXPECT_EQ(canvas.getWidth() - 1 - iRight, 4);
    EXPECT_EQ(canvas.getHeight() - 1 - iBottom, 4);
}

TEST(Canvas, SetSizeGivesBothBuffersTheNewArea)
{
    const std::vector<uint32_t> screen = patternScreen(20, 10);
    CCanvas canvas(2, 3, 3, 3);
    canvas.setPoint(0, 0, kRed);
    canvas.setSize(3, 3);  // unchanged: the content stays
    EXPECT_EQ(at(canvas, 0, 0), kRed.word());

    // A real change of size keeps the corner but discards the content: 5 x 4 gives 20 cleared
    // pixels.
    canvas.setSize(5, 4);
    EXPECT_EQ(canvas.getFrame(), CFrame(2, 3, 6, 6));
    EXPECT_EQ(canvas.getPixels(), std::vector<uint32_t>(20, 0));
    canvas.SaveBackground(screen.data(), 20, 10);
    std::vector<uint32_t> expected;
    // Collects the screen words under the frame row by row. The first is number 3 * 20 + 2 = 62,
    // so 0x01003E.
    for (int y = 3; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x)
            expected.push_back(screen[static_cast<size_t>(y * 20 + x)]);
    EXPECT_EQ(canvas.getRestoreBuffer(), expected);
}

TEST(Canvas, OnlyTheVisiblePartIsPaintedSavedAndRestored)
{
    constexpr int kFbW = 10, kFbH = 8;
    // The corners put the canvas over the top right, over the bottom left, wholly off the screen
    // and wholly inside. At (7, -2), columns 7 to 9 and rows 0 to 2 are visible.
    for (const CPoint& corner : {CPoint(7, -2), CPoint(-3, 6), CPoint(-20, 0), CPoint(4, 3)})
    {
        SCOPED_TRACE(testing::Message() << "canvas at " << corner.x << "," << corner.y);
        const std::vector<uint32_t> original = patternScreen(kFbW, kFbH);
        std::vector<uint32_t> screen = original;
        CCanvas canvas(corner.x, corner.y, 5, 5);
        // Has to come before Paint; saved later, the buffer would hold the red pixels and the
        // restore would bring those back.
        canvas.SaveBackground(screen.data(), kFbW, kFbH);
        canvas.setRectangle(CPoint(0, 0), CPoint(5, 5), kRed);
        // A canvas wholly off the screen still answers 0; the -2 is for an empty area or missing
        // buffers.
        EXPECT_EQ(canvas.Paint(screen.data(), kFbW, kFbH), 0);
        for (int y = 0; y < kFbH; ++y)
            for (int x = 0; x < kFbW; ++x)
            {
                const bool bUnder = x >= corner.x && x < corner.x + 5 && y >= corner.y && y < corner.y + 5;
                const size_t i = static_cast<size_t>(y * kFbW + x);
                ASSERT_EQ(screen[i], bUnder ? kRed.word() : original[i]) << x << "," << y;
            }
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
            {
                const int sx = corner.x + x, sy = corner.y + y;
                const bool bVisible = sx >= 0 && sx < kFbW && sy >= 0 && sy < kFbH;
                // The buffer is indexed by canvas position, not by what is visible. For the canvas
                // at (7, -2), entry 10 is its pixel (0, 2) and holds screen pixel (7, 0); hidden
                // entries stay 0.
                ASSERT_EQ(canvas.getRestoreBuffer()[static_cast<size_t>(y * 5 + x)],
                          bVisible ? original[static_cast<size_t>(sy * kFbW + sx)] : 0u);
            }
        canvas.RestoreBackground(screen.data(), kFbW, kFbH);
        EXPECT_EQ(screen, original);
    }
}

TEST(Canvas, RefreshRedrawsTheObjectsAndClearRemovesThem)
{
    CCanvas canvas(0, 0, 6, 4);
    canvas.AddObject(std::make_unique<CRectangle>(CFrame(1, 1, 2, 2), kWhite, kGreen));
    // A point set directly belongs to no object, so Refresh wipes it and cannot bring it back.
    canvas.setPoint(5, 3, kRed);
    canvas.Refresh();
    EXPECT_EQ(at(canvas, 5, 3), 0u);  // the clear colour first
    EXPECT_EQ(at(canvas, 1, 1), kGreen.word());
    EXPECT_EQ(at(canvas, 2, 2), kGreen.word());
    // The pixel just right of the rectangle, whose frame ends with column 2 included.
    EXPECT_EQ(at(canvas, 3, 2), 0u);
    canvas.Clear();
    EXPECT_TRUE(canvas.getObjects().empty());
    EXPECT_EQ(canvas.getPixels(), std::vector<uint32_t>(24, 0));
}
}  // namespace canvas_test
