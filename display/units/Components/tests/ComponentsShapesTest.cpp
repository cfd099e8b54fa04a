// The rounded rectangle, the separation line and the dotted line on PNG
// renders: corners, outline inside the widget, alpha factor, when the path
// follows a change, and input that must not draw outside the widget.
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Components/ComponentsSeparationLine.h"
#include "Components/ComponentsdottedLineH.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace components_shapes_test
{
namespace
{
using namespace displaytest;

constexpr int32_t X0 = 100;
constexpr int32_t Y0 = 200;
const SRgb kAmber{0xF4, 0xAC, 0x2F};
const SRgb kBlack{0, 0, 0};

class ComponentsShapesTest : public WidgetBench
{
protected:
    // 200 x 100 at (X0, Y0) on the bench's black, in amber, radius 8.
    ComponentsRoundedVectorRectangle* addRectangle()
    {
        auto* pRect = AddWidget<ComponentsRoundedVectorRectangle>(EwNewRect(X0, Y0, X0 + 200, Y0 + 100));
        pRect->OnSetColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGetSignalAmber,
                                               &UtilsColorsHelperClass::OnSetSignalAmber));
        return pRect;
    }
    // A pixel of the widget, in its own coordinates.
    SRgb at(int32_t x, int32_t y) const { return Rgb(X0 + x, Y0 + y); }
    bool inked(int32_t x, int32_t y) const { return at(x, y) != kBlack; }
    // Nothing drawn in a 20-px band around the widget.
    bool cleanAround() const
    {
        for (int32_t y = Y0 - 20; y < Y0 + 120; ++y)
            for (int32_t x = X0 - 20; x < X0 + 220; ++x)
                if ((x < X0 || x >= X0 + 200 || y < Y0 || y >= Y0 + 100) && Rgb(x, y) != kBlack)
                    return false;
        return true;
    }
};

TEST_F(ComponentsShapesTest, RoundCornersWhereTheirBitIsSetAndSharpOnesElsewhere)
{
    auto* pRect = addRectangle();
    pRect->OnSetEdges(ComponentsRoundedVectorRectangle::EDGE_TOP_LEFT | ComponentsRoundedVectorRectangle::EDGE_TOP_RIGHT);
    Settle();
    Render();
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(199, 0), kBlack);
    EXPECT_EQ(at(0, 99), kAmber);
    EXPECT_EQ(at(199, 99), kAmber);
    EXPECT_EQ(at(100, 50), kAmber);
    EXPECT_EQ(at(100, 0), kAmber);
    EXPECT_TRUE(cleanAround());
}

TEST_F(ComponentsShapesTest, AnOutlineWithSquareCornersKeepsAllFourEdgesInside)
{
    // Each square corner is the point where its two edges meet, half the
    // line width in; none runs out of the widget, so every edge is inked.
    auto* pRect = addRectangle();
    pRect->OnSetFilled(false);
    pRect->OnSetWidth(4);
    pRect->OnSetEdges(0);
    Settle();
    Render();
    for (const KitPoint p : {KitPoint{1, 50}, KitPoint{198, 50}, KitPoint{100, 1}, KitPoint{100, 98}, KitPoint{1, 1}, KitPoint{198, 98}})
        EXPECT_EQ(at(p.X, p.Y), kAmber) << p.X << "," << p.Y;
    EXPECT_EQ(at(100, 50), kBlack);
    EXPECT_EQ(at(6, 50), kBlack);
    EXPECT_TRUE(cleanAround());
}

TEST_F(ComponentsShapesTest, ARoundOutlineIsCentredHalfTheLineWidthIn)
{
    // Width 2, radius 8: the top-left arc is centred at (9, 9); its
    // 45-degree point lies at 9 - 8 cos 45 = 3.3.
    auto* pRect = addRectangle();
    pRect->OnSetFilled(false);
    pRect->OnSetWidth(2);
    Settle();
    Render();
    EXPECT_TRUE(inked(3, 3) || inked(4, 4));
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(1, 1), kBlack);
    EXPECT_TRUE(inked(100, 1));
    EXPECT_EQ(at(100, 3), kBlack);
    EXPECT_TRUE(cleanAround());
}

TEST_F(ComponentsShapesTest, TheAlphaFactorScalesTheColoursAlphaAndIsKeptInRange)
{
    auto* pRect = addRectangle();
    pRect->OnSetColorAlphaFactor(0.5f);
    Settle();
    Render();
    // Alpha 255 * 0.5 truncated is 127, blended over black.
    const SRgb half = at(100, 50);
    EXPECT_LE(std::abs(half.R - 0xF4 * 127 / 255), 1);
    EXPECT_LE(std::abs(half.G - 0xAC * 127 / 255), 1);
    EXPECT_LE(std::abs(half.B - 0x2F * 127 / 255), 1);

    struct SCase
    {
        float Given, Stored;
    };
    for (const SCase c : {SCase{1.7f, 1.0f}, SCase{-0.2f, 0.0f}, SCase{0.25f, 0.25f}, SCase{NAN, 0.0f}})
    {
        pRect->OnSetColorAlphaFactor(c.Given);
        EXPECT_EQ(pRect->OnGetColorAlphaFactor(), c.Stored) << c.Given;
    }
    pRect->OnSetColorAlphaFactor(0.0f);
    Settle();
    Render();
    EXPECT_EQ(at(100, 50), kBlack);
    // A new colour keeps the factor.
    pRect->OnSetColorAlphaFactor(0.5f);
    pRect->OnSetColor(KitPropRef<KitColor>(EwGetAutoObject(UtilsColors), &UtilsColorsHelperClass::OnGetColorWHITE,
                                           &UtilsColorsHelperClass::OnSetColorWHITE));
    Settle();
    Render();
    EXPECT_LE(std::abs(at(100, 50).R - 127), 1);
}

TEST_F(ComponentsShapesTest, ANewRadiusRebuildsAtOnceNewCornersWaitForTheNextLayout)
{
    auto* pRect = addRectangle();
    Settle();
    Render();
    ASSERT_EQ(at(1, 1), kBlack);

    pRect->OnSetEdgeRadius(30);
    Settle();
    Render();
    EXPECT_EQ(at(6, 6), kBlack);   // inside radius 8's corner, outside 30's

    pRect->OnSetEdges(0);
    Settle();
    Render();
    EXPECT_EQ(at(6, 6), kBlack);
    // A new size lays it out again: now the corners are square.
    pRect->OnSetBounds(EwNewRect(X0, Y0, X0 + 200, Y0 + 99));
    Settle();
    Render();
    EXPECT_EQ(at(0, 0), kAmber);
    EXPECT_EQ(at(6, 6), kAmber);
}

TEST_F(ComponentsShapesTest, OddCornerBitsAndOversizedRadiiDrawNothingOutside)
{
    auto* pRect = addRectangle();
    // Bits above the four corners have no effect.
    pRect->OnSetEdges(0xF0 | ComponentsRoundedVectorRectangle::EDGE_TOP_LEFT | ComponentsRoundedVectorRectangle::EDGE_TOP_RIGHT);
    Settle();
    Render();
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(0, 99), kAmber);
    EXPECT_TRUE(cleanAround());

    for (const int32_t iRadius : {80, 500, -20})
    {
        pRect->OnSetEdgeRadius(iRadius);
        pRect->OnSetFilled(iRadius != 80);
        pRect->OnSetWidth(6);
        Settle();
        Render();
        EXPECT_TRUE(cleanAround()) << iRadius;
    }
}

TEST_F(ComponentsShapesTest, ANewColourSchemeRecoloursTheReferencedColour)
{
    // The default colour: the screen background, white in BLUE_LIGHT.
    AddWidget<ComponentsRoundedVectorRectangle>(EwNewRect(X0, Y0, X0 + 200, Y0 + 100));
    Settle();
    Render();
    EXPECT_EQ(at(100, 50), (SRgb{0xFF, 0xFF, 0xFF}));
    KitSetStyles(1);   // BLUE_DARK
    Settle();
    Render();
    EXPECT_EQ(at(100, 50), (SRgb{0x03, 0x4D, 0x86}));
    KitSetStyles(0);
}

TEST_F(ComponentsShapesTest, TheSeparationLineRunsThroughTheMiddleRow)
{
    AddWidget<ComponentsSeparationLine>(EwNewRect(X0, Y0, X0 + 340, Y0 + 30));
    Settle();
    Render();
    for (const int32_t x : {0, 170, 339})
    {
        EXPECT_EQ(at(x, 15), RgbOf(EwGetVariantOfColor(ResColorBtnDisabledBg))) << x;
        EXPECT_EQ(at(x, 14), kBlack) << x;
        EXPECT_EQ(at(x, 16), kBlack) << x;
    }
    EXPECT_EQ(at(340, 15), kBlack);
}

TEST_F(ComponentsShapesTest, TheDottedLineTilesItsBitmapUpToTheSizeInItsColour)
{
    auto* pDots = KitNew<ComponentsdottedLineH>();
    pDots->OnSetBounds(EwNewRect(X0, Y0, X0 + 100, Y0 + 10));
    pDots->OnSetColor(KitColor::FromWord(0xFF0000FF));
    Container()->Add(pDots, 0);
    Settle();
    EXPECT_EQ(pDots->Dots.Bounds, EwNewRect(0, 0, 100, 10));
    Render();
    // The dotted line's step, a dash in the top two rows of its left half,
    // repeats along the size in the colour.
    const SRgb red{0xFF, 0, 0};
    const KitPoint step = KitLoadBitmap(ResDottedLineH_Small)->FrameSize;
    for (int32_t x0 = 0; x0 + step.X <= 100; x0 += step.X)
    {
        EXPECT_EQ(at(x0, 0), red) << x0;
        EXPECT_EQ(at(x0 + 1, 1), red) << x0;
        EXPECT_EQ(at(x0 + step.X - 1, 0), kBlack) << x0;
        EXPECT_EQ(at(x0, 2), kBlack) << x0;
    }
    for (int32_t y = 0; y < 10; ++y)
        EXPECT_EQ(at(100, y), kBlack);
}

TEST_F(ComponentsShapesTest, Gallery)
{
    auto* pFilled = addRectangle();
    pFilled->OnSetEdges(ComponentsRoundedVectorRectangle::EDGE_TOP_LEFT | ComponentsRoundedVectorRectangle::EDGE_BOTTOM_RIGHT);
    Settle();
    const KitPngImage filled = Gallery("RoundedVectorRectangle-filled");
    pFilled->OnSetFilled(false);
    pFilled->OnSetWidth(3);
    pFilled->OnSetEdges(0x0F);
    Settle();
    const KitPngImage& outlined = Gallery("RoundedVectorRectangle-outlined");
    EXPECT_TRUE(Differs(filled, outlined, EwNewRect(X0, Y0, X0 + 200, Y0 + 100)));
}
}  // namespace
}  // namespace components_shapes_test
