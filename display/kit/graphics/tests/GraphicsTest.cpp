// Pixels drawn by the graphics engine, read back from PNG files by libpng and
// checked against values computed here, apart from the kit.

#include "kit/testing/KitHarness.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <unistd.h>
#include <vector>

namespace graphics_test
{
namespace
{
// Draws with the kit and compares the results with areas, advances and pixels worked out
// independently. The fixture gives a test black or coloured bitmaps, frees them afterwards and
// reads pictures back through a PNG file. Some tests skip the file and look at the memory
// directly, where exact bytes or untouched surroundings matter. The last ones run a viewport over
// two frame buffers, first with the commits the harness records and then with an update hook in
// charge of the frames.
constexpr KitColor kAmber = KitColor::FromWord(0xFF2FACF4);   // red F4, green AC, blue 2F
constexpr KitColor kBlack = KitColor::FromWord(0xFF000000);
constexpr KitColor kWhite = KitColor::FromWord(0xFFFFFFFF);

class GraphicsTest : public ::testing::Test
{
protected:
    GraphicsTest()
    {
        // The process id keeps test programs running side by side out of each other's files.
        m_Dir = std::filesystem::temp_directory_path() / ("kit-gfx-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Dir);
    }
    ~GraphicsTest() override
    {
        // The destructor body runs before the members are destroyed, so the bitmaps are freed
        // while m_Kit still exists.
        for (KitBitmap* p : m_Bitmaps)
            KitFreeBitmap(p);
        std::filesystem::remove_all(m_Dir);
    }
    // The fixture keeps the bitmap and frees it, so tests must not. The fill does not blend, so
    // the frame holds exactly the given colour.
    KitBitmap* NewBitmap(int32_t w, int32_t h, KitColor fill)
    {
        KitBitmap* p = KitCreateBitmap(KitPoint{w, h}, 1);
        m_Bitmaps.push_back(p);
        KitFillRectangle(p, 0, EwNewRect(0, 0, w, h), EwNewRect(0, 0, w, h), KitColors(fill), false);
        return p;
    }
    // Each call writes the same file name again, so the returned image is the only copy of an
    // earlier picture. EXPECT is used because ASSERT works only in functions that return void.
    KitPngImage ReadBack(KitBitmap* p)
    {
        const std::string path = (m_Dir / "frame.png").string();
        EXPECT_TRUE(KitWriteSurfacePng(KitGetFrame(p, 0), path.c_str()));
        KitPngImage image;
        EXPECT_TRUE(KitReadPng(path, image));
        return image;
    }
    KitHarness m_Kit;
    std::filesystem::path m_Dir;
    std::vector<KitBitmap*> m_Bitmaps;
};

TEST_F(GraphicsTest, FillRectangleCoversExactlyItsPixels)
{
    KitBitmap* pFrame = NewBitmap(200, 100, kBlack);
    GraphicsCanvas* pCanvas = KitNew<GraphicsCanvas>();
    pCanvas->AttachBitmap(pFrame);
    // 100 by 50 pixels make the 5000 counted below. Point2 is outside, so (109, 69) is the last
    // amber pixel and (110, 70) still black.
    pCanvas->FillRectangle(EwNewRect(0, 0, 200, 100), EwNewRect(10, 20, 110, 70), KitColors(kAmber), true);

    const KitPngImage image = ReadBack(pFrame);
    ASSERT_EQ(image.Width, 200);
    int iAmber = 0;
    for (int32_t y = 0; y < image.Height; ++y)
        for (int32_t x = 0; x < image.Width; ++x)
        {
            const uint8_t* p = image.At(x, y);
            // The image holds red, green, blue and alpha in that order, and an amber pixel must
            // match in all four.
            iAmber += p[0] == 0xF4 && p[1] == 0xAC && p[2] == 0x2F && p[3] == 0xFF;
        }
    EXPECT_EQ(iAmber, 5000);
    EXPECT_EQ(image.At(109, 69)[0], 0xF4);
    EXPECT_EQ(image.At(10, 20)[0], 0xF4);
    EXPECT_EQ(image.At(110, 70)[0], 0x00);
    EXPECT_EQ(image.At(9, 20)[0], 0x00);
    EXPECT_EQ(image.At(110, 69)[0], 0x00);
}

TEST_F(GraphicsTest, HalfWhiteOverBlackGivesHalfGrey)
{
    KitBitmap* pFrame = NewBitmap(20, 20, kBlack);
    // Alpha 0x80 is 128/255, so white over black comes to 128; the range below also allows 127 for
    // rounding.
    KitFillRectangle(pFrame, 0, EwNewRect(0, 0, 20, 20), EwNewRect(0, 0, 20, 20), KitColors(KitColor::FromWord(0x80FFFFFF)), true);
    const KitPngImage image = ReadBack(pFrame);
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_GE(image.At(5, 5)[c], 127);
        EXPECT_LE(image.At(5, 5)[c], 128);
    }
    EXPECT_EQ(image.At(5, 5)[3], 255);   // the frame stays opaque
}

// The surface lies in the middle of a larger block filled with 0xA5. The clips passed in reach far
// beyond the 40 by 30 surface, so only the kit's own limit to the frame keeps the drawing inside.
// A stray write shows up as a changed guard byte.
TEST_F(GraphicsTest, DrawsOverhangingTheSurfaceLeaveTheMemoryAroundIt)
{
    constexpr int32_t w = 40, h = 30, kGuard = 4096;
    // 4800 bytes of pixels with 4096 guard bytes on either side, 12992 in all.
    std::vector<uint8_t> memory(static_cast<size_t>(w * h * 4 + 2 * kGuard), 0xA5);
    KitSurface* pSurface = KitCreateConstSurface(w, h, memory.data() + kGuard, w * 4);
    ASSERT_NE(pSurface, nullptr);
    KitBitmap* pBitmap = KitCreateBitmapOver(pSurface);
    KitFont* pFont = KitCreateFont(EKitFontFace::Sans, 40);

    KitFillRectangle(pBitmap, 0, EwNewRect(-100, -100, 200, 200), EwNewRect(-10, -10, w + 10, h + 10), KitColors(kAmber), false);
    KitDrawText(pBitmap, 0, pFont, "WWWW", 0, -1, EwNewRect(-100, -100, 500, 500), EwNewRect(-20, -20, 400, 400), KitPoint{}, KitColors(kWhite),
                true);
    KitPath path;
    // The corners run from -50 to 90 in x and from -50 to 80 in y, past the surface on all four
    // sides, for the fill as well as the stroke.
    path.SubPaths.push_back(KitPath::SSubPath{{-50.0f, -50.0f, 90.0f, 10.0f, -10.0f, 80.0f}, 10, true});
    KitFillPath(pBitmap, 0, path, EwNewRect(-100, -100, 200, 200), 0, 0, KitColors(kWhite), true, true, KitFillRuleNonZero);
    KitStrokePath(pBitmap, 0, path, EwNewRect(-100, -100, 200, 200), 0, 0, 9, KitColors(kWhite), true, true, KitJoinRound, KitCapRound,
                  KitCapFlat, 0);
    // Left unfilled, as only where the copy writes matters here, not what it writes.
    KitBitmap* pSource = KitCreateBitmap(KitPoint{100, 100}, 1);
    EwCopyBitmap(pBitmap, 0, pSource, 0, EwNewRect(-100, -100, 200, 200), EwNewRect(-30, -30, 70, 70), KitPoint{}, KitColors(kWhite), false);

    for (int32_t i = 0; i < kGuard; ++i)
    {
        ASSERT_EQ(memory[static_cast<size_t>(i)], 0xA5) << "before, byte " << i;
        // Counts back from the end of the block, so one loop checks both guards.
        ASSERT_EQ(memory[memory.size() - 1 - static_cast<size_t>(i)], 0xA5) << "behind, byte " << i;
    }
    KitFreeBitmap(pSource);
    KitFreeFont(pFont);
    // The bitmap only borrows the surface, which is freed after it, and both go while the memory
    // is still there.
    KitFreeBitmap(pBitmap);
    KitFreeSurface(pSurface);
}

TEST_F(GraphicsTest, TextAdvanceIsFreeTypesAndTheInkStaysInside)
{
    constexpr int32_t kSize = 24;
    FT_Library pLibrary = nullptr;
    FT_Face pFace = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&pLibrary), 0);
    // Reads the font from the path that KIT_EMBED builds in, through a FreeType library of the
    // test's own.
    ASSERT_EQ(FT_New_Face(pLibrary, ZEL_KIT_FONT_SANS, 0, &pFace), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(pFace, 0, kSize), 0);
    int32_t iExpected = 0;
    for (const char c : std::string("Numerical"))
    {
        ASSERT_EQ(FT_Load_Char(pFace, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT), 0);
        // Rounded per glyph before adding, as the kit does; rounding the sum would differ. Two
        // advances of 666/64 = 10.4 pixels count as 10 + 10 = 20, not 21.
        iExpected += static_cast<int32_t>((pFace->glyph->advance.x + 32) >> 6);
    }
    FT_Done_Face(pFace);
    FT_Done_FreeType(pLibrary);

    KitFont* pFont = KitCreateFont(EKitFontFace::Sans, kSize);
    const int32_t iAdvance = KitFontTextAdvance(pFont, "Numerical");
    EXPECT_EQ(iAdvance, iExpected);

    KitBitmap* pFrame = NewBitmap(300, 60, kBlack);
    // The text starts at x = 20, the left edge of the target rectangle, which the limits below are
    // measured from.
    KitDrawText(pFrame, 0, pFont, "Numerical", 0, -1, EwNewRect(0, 0, 300, 60), EwNewRect(20, 10, 300, 60), KitPoint{}, KitColors(kWhite),
                true);
    const KitPngImage image = ReadBack(pFrame);
    // Start values that any lit pixel replaces; iMaxX still at -1 means that nothing was drawn.
    int32_t iMinX = 1000, iMaxX = -1;
    for (int32_t y = 0; y < image.Height; ++y)
        for (int32_t x = 0; x < image.Width; ++x)
            if (image.At(x, y)[0] > 0)
            {
                iMinX = std::min(iMinX, x);
                iMaxX = std::max(iMaxX, x);
            }
    ASSERT_GE(iMaxX, 0) << "no ink";
    // One pixel of room on each side for smoothed edges and glyphs that reach slightly past their
    // advance.
    EXPECT_GE(iMinX, 20 - 1);
    EXPECT_LE(iMaxX, 20 + iAdvance + 1);
    EXPECT_GT(iMaxX - iMinX, iAdvance * 3 / 4);   // the text was drawn whole
    KitFreeFont(pFont);
}

// Coverage of white on black: the sum of the red channel in pixel units.
double Coverage(const KitPngImage& image)
{
    // An edge pixel that is half covered adds about 0.5, so the sum approximates the true area
    // even with smoothing.
    double d = 0;
    for (int32_t y = 0; y < image.Height; ++y)
        for (int32_t x = 0; x < image.Width; ++x)
            d += image.At(x, y)[0] / 255.0;
    return d;
}

TEST_F(GraphicsTest, StrokedCircleAndFilledTriangleCoverTheirAreas)
{
    GraphicsPath* pCircle = KitNew<GraphicsPath>();
    pCircle->SetMaxNoOfSubPaths(1);
    pCircle->InitSubPath(0, 360);
    pCircle->AddArc(0, 60, 60, 40, 40, 0, 360, 360);
    pCircle->Close(0);
    KitBitmap* pFrame = NewBitmap(120, 120, kBlack);
    GraphicsCanvas* pCanvas = KitNew<GraphicsCanvas>();
    pCanvas->AttachBitmap(pFrame);
    pCanvas->StrokePath(EwNewRect(0, 0, 120, 120), pCircle, 0, 0, 4, KitColors(kWhite), true, true, KitJoinRound, KitCapFlat, KitCapFlat, 0);
    // A ring of radius 40 and line width 4 has the area pi * (42 * 42 - 38 * 38), which equals 2 *
    // pi * 40 * 4, about 1005. The 5 percent allow for the arc's approximation and for smoothing.
    EXPECT_NEAR(Coverage(ReadBack(pFrame)), 2 * std::numbers::pi * 40 * 4, 0.05 * 2 * std::numbers::pi * 40 * 4);

    GraphicsPath* pTriangle = KitNew<GraphicsPath>();
    pTriangle->SetMaxNoOfSubPaths(1);
    pTriangle->InitSubPath(0, 3);
    pTriangle->Begin(0, 10.5f, 10.0f);
    pTriangle->AddLine(0, 110.0f, 30.25f);
    pTriangle->AddLine(0, 40.0f, 100.0f);
    pTriangle->Close(0);
    KitBitmap* pOther = NewBitmap(120, 120, kBlack);
    // The same canvas now draws on the second bitmap, so the circle does not add to the triangle's
    // coverage.
    pCanvas->AttachBitmap(pOther);
    pCanvas->FillPath(EwNewRect(0, 0, 120, 120), pTriangle, 0, 0, KitColors(kWhite), true, true, KitFillRuleNonZero);
    // Half the cross product of the two edges from the first corner: (99.5 * 90 - 29.5 * 20.25) /
    // 2 = 4178.8.
    const double dArea = std::fabs((110.0 - 10.5) * (100.0 - 10.0) - (40.0 - 10.5) * (30.25 - 10.0)) / 2;
    EXPECT_NEAR(Coverage(ReadBack(pOther)), dArea, 0.02 * dArea);
}

TEST_F(GraphicsTest, WarpByAQuarterTurnMovesAMarkedPixel)
{
    KitBitmap* pSource = NewBitmap(20, 10, kBlack);
    // A single white pixel at (3, 1), off both axes of symmetry, so a mirrored or wrongly turned
    // result lands elsewhere.
    KitFillRectangle(pSource, 0, EwNewRect(0, 0, 20, 10), EwNewRect(3, 1, 4, 2), KitColors(kWhite), false);
    KitBitmap* pFrame = NewBitmap(100, 100, kBlack);
    // Turned clockwise by 90 degrees about the frame's point (50, 50), the
    // source's corner (0, 0) going there: (x, y) lands on (50 - y, 50 + x).
    const float afX[4] = {50.0f, 50.0f, 40.0f, 40.0f};
    // The corners go clockwise from the source's top left: (0, 0) to (50, 50), (20, 0) to (50,
    // 70), (20, 10) to (40, 70) and (0, 10) to (40, 50).
    const float afY[4] = {50.0f, 70.0f, 70.0f, 50.0f};
    // Without filtering the pixel stays whole; bilinear sampling could spread it over its
    // neighbours and upset the count below.
    KitWarpBitmap(pFrame, 0, pSource, 0, EwNewRect(0, 0, 100, 100), afX, afY, EwNewRect(0, 0, 20, 10), KitColors(), false, false);
    const KitPngImage image = ReadBack(pFrame);
    // The marked pixel covers (3..4, 1..2): turned, (48..49, 53..54).
    EXPECT_EQ(image.At(48, 53)[0], 255);
    int iLit = 0;
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x)
            iLit += image.At(x, y)[0] > 128;
    EXPECT_EQ(iLit, 1);
}

TEST_F(GraphicsTest, CopyFromAConstSurfaceIsByteExactAndTouchesNothingElse)
{
    std::vector<uint32_t> source(160 * 120);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);   // opaque, all different
    // The surface reads straight from the vector, which must therefore stay alive and keep its
    // size until the surface is freed.
    KitSurface* pConst = KitCreateConstSurface(160, 120, source.data(), 160 * 4);
    KitBitmap* pSource = KitCreateBitmapOver(pConst);
    KitBitmap* pFrame = NewBitmap(200, 150, KitColor::FromWord(0xFF123456));
    // The frame as it is before the copy, which pixels outside the target rectangle must still
    // match.
    std::vector<uint32_t> before;
    for (int32_t y = 0; y < 150; ++y)
    {
        const auto* pRow = reinterpret_cast<const uint32_t*>(KitGetSurfaceRow(KitGetFrame(pFrame, 0), y));
        before.insert(before.end(), pRow, pRow + 200);
    }

    // Takes columns 50 to 149 and rows 7 to 66 of the source, all within 160 by 120, so the whole
    // target rectangle is written.
    EwCopyBitmap(pFrame, 0, pSource, 0, EwNewRect(0, 0, 200, 150), EwNewRect(30, 40, 130, 100), KitPoint{50, 7}, KitColors(), false);

    for (int32_t y = 0; y < 150; ++y)
    {
        const auto* pRow = reinterpret_cast<const uint32_t*>(KitGetSurfaceRow(KitGetFrame(pFrame, 0), y));
        for (int32_t x = 0; x < 200; ++x)
        {
            const bool bInside = x >= 30 && x < 130 && y >= 40 && y < 100;
            // Target pixel (30, 40) expects source index 7 * 160 + 50 = 1170.
            const uint32_t u32Want =
                bInside ? source[static_cast<size_t>((y - 40 + 7) * 160 + (x - 30 + 50))] : before[static_cast<size_t>(y * 200 + x)];
            ASSERT_EQ(pRow[x], u32Want) << x << "," << y;
        }
    }
    KitFreeBitmap(pSource);
    KitFreeSurface(pConst);
}

// The picture after n changes: a grey ground, then the n coloured squares.
void DrawScene(KitBitmap* pBitmap, int32_t n, KitRect clip)
{
    // FromWord has red in the lowest byte, as kAmber shows, so these are opaque red and opaque
    // green.
    const KitColor aColors[] = {KitColor::FromWord(0xFF0000FF), KitColor::FromWord(0xFF00FF00)};
    const KitRect aSquares[] = {EwNewRect(10, 10, 60, 60), EwNewRect(100, 50, 180, 90)};
    KitFillRectangle(pBitmap, 0, clip, EwNewRect(0, 0, 200, 100), KitColors(KitColor::FromWord(0xFF808080)), false);
    // n may be at most 2, the number of squares.
    for (int32_t i = 0; i < n; ++i)
        KitFillRectangle(pBitmap, 0, clip, aSquares[i], KitColors(aColors[i]), false);
}

TEST_F(GraphicsTest, ViewportKeepsBothFramesEqualToAFullRedraw)
{
    // The buffers start out different from each other, so they can match the reference only if
    // both have been brought fully up to date.
    std::vector<uint32_t> frame1(200 * 100, 0), frame2(200 * 100, 0xDEADBEEF);
    KitViewport* pViewport =
        EwInitViewport(KitPoint{200, 100}, EwNewRect(0, 0, 200, 100), 0, 255, frame1.data(), frame2.data(), nullptr, nullptr);
    ASSERT_NE(pViewport, nullptr);
    // Entry n is the area that step n changes: first the whole ground, then one new square at a
    // time.
    const KitRect aAreas[] = {EwNewRect(0, 0, 200, 100), EwNewRect(10, 10, 60, 60), EwNewRect(100, 50, 180, 90)};
    for (int32_t n = 0; n < 3; ++n)
    {
        KitBitmap* pBack = EwBeginUpdate(pViewport);
        ASSERT_NE(pBack, nullptr);
        DrawScene(pBack, n, aAreas[n]);   // only the changed area is drawn
        EwEndUpdate(pViewport, aAreas[n]);
    }
    EXPECT_EQ(KitHarness::DisplayWaits(), 3);
    ASSERT_EQ(KitHarness::Commits().size(), 3u);
    EXPECT_EQ(KitHarness::Commits()[0], frame2.data());   // the frame not shown first
    // frame1 is committed only for the second step, yet at the end it must also hold the square
    // drawn in the third.
    EXPECT_EQ(KitHarness::Commits()[1], frame1.data());
    EXPECT_EQ(KitHarness::Commits()[2], frame2.data());

    KitBitmap* pReference = NewBitmap(200, 100, kBlack);
    DrawScene(pReference, 2, EwNewRect(0, 0, 200, 100));
    const auto* pWant = reinterpret_cast<const uint32_t*>(KitGetSurfaceRow(KitGetFrame(pReference, 0), 0));
    // Compares the whole picture in one go, which works because a 32-bit row of 200 pixels has a
    // stride of exactly 800 bytes, without padding.
    EXPECT_EQ(std::memcmp(frame1.data(), pWant, frame1.size() * 4), 0);
    EXPECT_EQ(std::memcmp(frame2.data(), pWant, frame2.size() * 4), 0);
    EwDoneViewport(pViewport);
}
}   // namespace

namespace
{
struct SHookCall
{
    KitViewport* pViewport;
    int32_t x, y, iWidth, iHeight;
    // Lets the recorded calls be compared as whole vectors.
    bool operator==(const SHookCall&) const = default;
};
// Global because the hook is a plain function without a context argument; the test clears it
// before use.
std::vector<SHookCall> g_aHookCalls;
void recordUpdate(KitViewport* pViewport, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight)
{
    g_aHookCalls.push_back({pViewport, x, y, iWidth, iHeight});
}

// A board with an update hook: the kit draws off screen, and the frames and
// the commit are the hook's alone.
TEST_F(GraphicsTest, AViewportWithAnUpdateHookDrawsOffScreenAndLeavesTheFramesToTheHook)
{
    g_aHookCalls.clear();
    // Two distinct fill values, so that a write to either buffer changes the counts at the end.
    std::vector<uint32_t> frame1(200 * 100, 0x11111111), frame2(200 * 100, 0x22222222);
    KitViewport* pViewport =
        EwInitViewport(KitPoint{200, 100}, EwNewRect(0, 0, 200, 100), 0, 255, frame1.data(), frame2.data(), nullptr, &recordUpdate);
    ASSERT_NE(pViewport, nullptr);
    KitBitmap* pDrawn = EwBeginUpdate(pViewport);
    ASSERT_NE(pDrawn, nullptr);
    // The drawing must go to a third bitmap, not to one over either frame buffer.
    EXPECT_NE(pDrawn, pViewport->Bitmaps[0]);
    EXPECT_NE(pDrawn, pViewport->Bitmaps[1]);
    EXPECT_EQ(KitGetSurfaceSize(KitGetFrame(pDrawn, 0)), (KitPoint{200, 100}));
    DrawScene(pDrawn, 1, EwNewRect(0, 0, 200, 100));
    EwEndUpdate(pViewport, EwNewRect(10, 20, 60, 25));
    // The hook gets a position and a size, not two corners: (10, 20)-(60, 25) arrives as 10, 20,
    // 50, 5.
    EXPECT_EQ(g_aHookCalls, (std::vector<SHookCall>{{pViewport, 10, 20, 50, 5}}));
    EXPECT_TRUE(KitHarness::Commits().empty());
    // All 20000 pixels of both buffers still hold their fill values, although the update drew the
    // whole scene.
    EXPECT_EQ(std::count(frame1.begin(), frame1.end(), 0x11111111u), 200 * 100);
    EXPECT_EQ(std::count(frame2.begin(), frame2.end(), 0x22222222u), 200 * 100);
    // The same surface every update: it holds the whole picture.
    EXPECT_EQ(EwBeginUpdate(pViewport), pDrawn);
    EwDoneViewport(pViewport);
}
}   // namespace
}  // namespace graphics_test
