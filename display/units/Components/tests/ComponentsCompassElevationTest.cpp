// The sound-direction compass on the test clock: needle and intensity bar
// geometry and pixels at their rotated tips, the elevation scale and its
// marker, values limited at their setters (also values that are no number
// or past int32's negation), and the gallery.
//
// The kit's placeholder for the rose bitmap is a filled square that covers
// the needle below it; pictures that look at the needle hide the rose.
#include "Components/ComponentsCompassElevation.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace components_compass_elevation_test
{
namespace
{
using namespace displaytest;

class ComponentsCompassElevationTest : public WidgetBench
{
protected:
    // 400 x 300 with its corner at (0, 100).
    static constexpr KitPoint kAt{0, 100};

    // On the screens' background, where the scheme's text colour shows.
    ComponentsCompassElevation* addCompass()
    {
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        auto* pCompass = AddWidget<ComponentsCompassElevation>(EwNewRect(kAt.X, kAt.Y, kAt.X + 400, kAt.Y + 300));
        Settle();
        return pCompass;
    }
    // Whether the colour is within one pixel of the point (widget
    // coordinates) on the last render.
    bool colourNear(KitPoint p, SRgb colour) const
    {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (Rgb(kAt.X + p.X + dx, kAt.Y + p.Y + dy) == colour)
                    return true;
        return false;
    }
    static bool inside(const CoreQuadView& view)
    {
        for (const KitPoint p : {view.Point1, view.Point2, view.Point3, view.Point4})
            if (p.X < 0 || p.X > 400 || p.Y < 0 || p.Y > 300)
                return false;
        return true;
    }
    // The bar's length along its direction: from its anchor edge to its far
    // edge.
    static double length(const CoreQuadView& view)
    {
        const double dx = (view.Point1.X + view.Point2.X - view.Point3.X - view.Point4.X) / 2.0;
        const double dy = (view.Point1.Y + view.Point2.Y - view.Point3.Y - view.Point4.Y) / 2.0;
        return std::hypot(dx, dy);
    }
};

TEST_F(ComponentsCompassElevationTest, TheNeedleIs140PixelsFromTheCentreTowardsTheAzimuth)
{
    ComponentsCompassElevation* pCompass = addCompass();
    pCompass->CompassRose.ChangeViewState(0, KitViewStateVisible);
    const SRgb blue = RgbOf(EwGetVariantOfColor(ResSignalBlue));
    struct SCase
    {
        int32_t Azimuth;
        KitPoint Tip;      // 2 pixels in from the tip
        KitPoint Beyond;   // 4 pixels past it
    };
    constexpr SCase kaCases[] = {{0, {150, 12}, {150, 6}},
                                 {90, {288, 150}, {294, 150}},
                                 {180, {150, 288}, {150, 294}},
                                 {-90, {12, 150}, {6, 150}}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.Azimuth);
        pCompass->OnSetDegreeAzimuth(c.Azimuth);
        Settle();
        EXPECT_NEAR(length(pCompass->DirectionNeedle), 140.0, 1.0);
        Render();
        EXPECT_TRUE(colourNear(c.Tip, blue));
        EXPECT_FALSE(colourNear(c.Beyond, blue));
        // The centre end is at (150, 150).
        EXPECT_TRUE(colourNear({150 + (c.Tip.X - 150) / 10, 150 + (c.Tip.Y - 150) / 10}, blue));
    }
}

TEST_F(ComponentsCompassElevationTest, TheScaleHasLabels42High21ApartEndingAt370AndTheMarkerReachesTheEdge)
{
    ComponentsCompassElevation* pCompass = addCompass();
    for (int32_t i = 0; i < ComponentsCompassElevation::LABEL_COUNT; ++i)
    {
        SCOPED_TRACE(i);
        const KitRect r = pCompass->ElevationLabels[i].Bounds;
        EXPECT_EQ(r.Point1.Y, 21 * i);
        EXPECT_EQ(r.Point2.Y - r.Point1.Y, 42);
        EXPECT_EQ(r.Point2.X, 370);
        EXPECT_EQ(r.Point2.X - r.Point1.X, i % 2 == 0 ? 75 : 65);
        EXPECT_EQ(pCompass->ElevationLabels[i].Owner(), pCompass);
    }
    EXPECT_EQ(pCompass->ElevationLabels[0].String.ToUtf8(), "90");
    EXPECT_EQ(pCompass->ElevationLabels[6].String.ToUtf8(), "0");
    EXPECT_EQ(pCompass->ElevationLabels[12].String.ToUtf8(), "-90");
    EXPECT_EQ(pCompass->ElevationMarker.Bounds.Point1.X, 365);
    EXPECT_EQ(pCompass->ElevationMarker.Bounds.Point2.X, 400);
}

TEST_F(ComponentsCompassElevationTest, AnglesAreStoredNegatedWithinATurnAndElevationsLimited)
{
    ComponentsCompassElevation* pCompass = addCompass();
    struct SAzimuth
    {
        int32_t Set;
        int32_t Stored;
    };
    // -90 right after 450 stores 90: the stored angle of 450 is -90, which
    // must not pass for the value set.
    constexpr SAzimuth kaAzimuths[] = {{90, -90}, {-270, 270}, {450, -90}, {-90, 90}, {INT32_MIN, 128}, {INT32_MAX, -127}};
    for (const SAzimuth& c : kaAzimuths)
    {
        SCOPED_TRACE(c.Set);
        pCompass->OnSetDegreeAzimuth(c.Set);
        EXPECT_EQ(pCompass->DegreeAzimuth, c.Stored);
        Settle();
        EXPECT_TRUE(inside(pCompass->DirectionNeedle));
    }

    struct SElevation
    {
        int32_t Set;
        int32_t Stored;
        int32_t MarkerCentre;   // the centre of the line it is shown on
    };
    // Label centres: 21 (90), 147 (0), 273 (-90).
    constexpr SElevation kaElevations[] = {{120, 90, 21}, {0, 0, 147}, {-200, -90, 273}, {INT32_MIN, -90, 273}, {45, 45, 84}};
    for (const SElevation& c : kaElevations)
    {
        SCOPED_TRACE(c.Set);
        pCompass->OnSetDegreeElevation(c.Set);
        EXPECT_EQ(pCompass->DegreeElevation, c.Stored);
        const KitRect m = pCompass->ElevationMarker.Bounds;
        EXPECT_EQ((m.Point1.Y + m.Point2.Y) / 2, c.MarkerCentre);
    }
}

TEST_F(ComponentsCompassElevationTest, TheIntensityBarGrowsFromNothingAtTheMinimumToTheNeedleAtTheMaximum)
{
    ComponentsCompassElevation* pCompass = addCompass();
    // Before any intensity: no bar.
    EXPECT_NEAR(length(pCompass->IntensityBar), 0.0, 0.5);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct SCase
    {
        float Set;
        float Stored;
        double Length;
    };
    const SCase kaCases[] = {{10.0f, 15.0f, 0.0},  {100.0f, 80.0f, 140.0},     {47.5f, 47.5f, 70.0},
                             {kInf, 80.0f, 140.0}, {-kInf, 15.0f, 0.0},        {30.0f, 30.0f, 140.0 * 15 / 65},
                             {std::nanf(""), 15.0f, 0.0}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.Set);
        pCompass->OnSetDBIntensity(c.Set);
        Settle();
        EXPECT_EQ(pCompass->DBIntensity, c.Stored);
        EXPECT_NEAR(length(pCompass->IntensityBar), c.Length, 1.0);
        EXPECT_TRUE(inside(pCompass->IntensityBar));
    }
}

TEST_F(ComponentsCompassElevationTest, Gallery)
{
    ComponentsCompassElevation* pCompass = addCompass();
    pCompass->OnSetDBIntensity(60.0f);
    Settle();
    const KitRect area{kAt, {kAt.X + 400, kAt.Y + 300}};
    const KitPngImage first = Gallery("CompassElevation-rose");
    // The needle and bar, without the placeholder rose over the needle.
    pCompass->CompassRose.ChangeViewState(0, KitViewStateVisible);
    for (const int32_t iAzimuth : {0, 90, 180, 270})
    {
        pCompass->OnSetDegreeAzimuth(iAzimuth);
        Settle();
        EXPECT_TRUE(Differs(first, Gallery("CompassElevation-azimuth" + std::to_string(iAzimuth)), area)) << iAzimuth;
    }
    pCompass->CompassRose.ChangeViewState(KitViewStateVisible, 0);
    for (const int32_t iElevation : {90, 0, -90})
    {
        pCompass->OnSetDegreeElevation(iElevation);
        Settle();
        Gallery("CompassElevation-elevation" + std::to_string(iElevation));
    }
    pCompass->OnSetDegreeElevation(0);
    Settle();
    const KitPngImage middle = Render();
    pCompass->OnSetDegreeElevation(-90);
    Settle();
    EXPECT_TRUE(Differs(middle, Render(), EwNewRect(360, kAt.Y, 400, kAt.Y + 300)));
    // The marker in the text colour on the line of -90, not on that of 0.
    const SRgb text = RgbOf(EwGetVariantOfColor(ResColorScreenText));
    EXPECT_EQ(Rgb(390, kAt.Y + 273), text);
    EXPECT_NE(Rgb(390, kAt.Y + 147), text);
}
}  // namespace
}  // namespace components_compass_elevation_test
