// The upright zoom-and-scroll bar on the test clock, through the root: the
// bar's place and length, setters that ignore values out of range,
// scrolling against both ends, zoom steps by the knobs, hidden knobs and
// the halt of a horizontal layout; the looks on PNG renders and in the
// gallery.
#include "Components/ComponentsDoubleSlider_Vert.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace components_zoom_bar_test
{
namespace
{
using namespace displaytest;

// Counts the bar's three signals separately, so a test can tell scrolling, zooming and the end of
// a drag apart.
class CBarSignals : public KitObject
{
    KIT_CLASS(CBarSignals, KitObject, "Test::ZoomBarSignals")
public:
    void onEnd(KitObject*) { ++iEnd; }
    void onMoved(KitObject*) { ++iMoved; }
    void onZoom(KitObject*) { ++iZoom; }
    int32_t iEnd = 0, iMoved = 0, iZoom = 0;
};

class ComponentsDoubleSliderVertTest : public WidgetBench
{
protected:
    // 70 x 650 with its corner at (100, 50).
    static constexpr KitPoint kAt{100, 50};
    // The middle of the 70 pixel wide bar, x = 135. Presses stay on this column, so just their y
    // decides which part is hit.
    static constexpr int32_t kX = kAt.X + 35;

    ComponentsDoubleSlider_Vert* addBar()
    {
        auto* pBar = AddWidget<ComponentsDoubleSlider_Vert>(EwNewRect(kAt.X, kAt.Y, kAt.X + 70, kAt.Y + 650));
        // The fixture keeps the counter alive for the whole test, because the slots are given a
        // bare pointer to it.
        m_Signals = KitNew<CBarSignals>();
        pBar->OnDragEnd = KitSlot(m_Signals.get(), &CBarSignals::onEnd);
        pBar->OnWindowMoved = KitSlot(m_Signals.get(), &CBarSignals::onMoved);
        pBar->OnZoomChanged = KitSlot(m_Signals.get(), &CBarSignals::onZoom);
        Settle();
        return pBar;
    }
    // Turns the bar's upper edge, which is relative to the widget, into a display row. Call it
    // anew after each move: at the defaults it gives 50 + 214 = 264.
    static int32_t top(const ComponentsDoubleSlider_Vert* pBar) { return kAt.Y + pBar->Bar.Bounds.Point1.Y; }
    void drag(KitPoint from, KitPoint to)
    {
        Press(from);
        MoveTo(to);
        Release();
        Settle();
    }
    // Takes a colour getter of the colours object as a member pointer and calls it on the shared
    // instance, so the expectations follow the colour scheme in use.
    static SRgb scheme(KitColor (UtilsColorsHelperClass::*getColor)()) { return RgbOf((EwGetAutoObject(UtilsColors)->*getColor)()); }

    KitRef<CBarSignals> m_Signals;
};

TEST_F(ComponentsDoubleSliderVertTest, AtItsDefaultsTheBarStartsAtRow214)
{
    ComponentsDoubleSlider_Vert* pBar = addBar();
    // Length 150, window 3 of 10 steps: 3 x (650 - 150) / 7.
    EXPECT_EQ(pBar->Bar.Bounds.Point1.Y, 214);
    // The division is truncated: 3 x 500 / 7 = 214.28 gives 214, and the length of 150 leads to
    // 364. The 7 is the 10 divisions less the window's 3.
    EXPECT_EQ(pBar->Bar.Bounds.Point2.Y, 364);
    EXPECT_EQ(pBar->FirstKnob.Bounds.Point1.Y, 214);
    EXPECT_EQ(pBar->SecondKnob.Bounds.Point2.Y, 364);
    Render();
    // Row 214 is the first to show the bar's colour and row 213 still lacks it, which ties the
    // painted edge to the computed bounds.
    EXPECT_EQ(Rgb(kX, kAt.Y + 214), scheme(&UtilsColorsHelperClass::OnGetColorItemFocusedBg));
    EXPECT_NE(Rgb(kX, kAt.Y + 213), scheme(&UtilsColorsHelperClass::OnGetColorItemFocusedBg));
    pBar->OnSetAllowZoom(false);
    Settle();
    Render();
    EXPECT_EQ(Rgb(kX, kAt.Y + 216), scheme(&UtilsColorsHelperClass::OnGetColorItemDisabledBg));
    EXPECT_EQ(Rgb(kX, kAt.Y + 300), scheme(&UtilsColorsHelperClass::OnGetColorItemDisabledBg));
    EXPECT_NE(Rgb(kX, kAt.Y + 213), scheme(&UtilsColorsHelperClass::OnGetColorItemDisabledBg));
}

TEST_F(ComponentsDoubleSliderVertTest, SettersIgnoreValuesOutOfRange)
{
    ComponentsDoubleSlider_Vert* pBar = addBar();
    // Each value lies one beyond the range 0 to Divisions. Both calls are dropped whole, so the
    // window stays at 3 to 6.
    pBar->OnSetVal1(-1);
    pBar->OnSetVal2(pBar->Divisions + 1);
    EXPECT_EQ(pBar->Val1, 3);
    EXPECT_EQ(pBar->Val2, 6);
    EXPECT_EQ(pBar->Bar.Bounds.Point1.Y, 214);
    // The upper limit belongs to the range: 10 equals Divisions and is accepted.
    pBar->OnSetVal2(10);
    EXPECT_EQ(pBar->Val2, 10);
    // Divisions behave differently from the two values: 0 and negative numbers become 1 instead of
    // being ignored, which keeps the divisor of the step size above zero.
    pBar->OnSetDivisions(0);
    EXPECT_EQ(pBar->Divisions, 1);
    pBar->OnSetDivisions(-5);
    EXPECT_EQ(pBar->Divisions, 1);
    // No zoom steps are taken as one: the bar stays inside the widget.
    pBar->OnSetDivisions(10);
    pBar->OnSetSliderLengthDivisions(0);
    // With a single zoom step the length goes from 150 straight to 300.
    EXPECT_EQ(pBar->getPixelCursorExtension(1), 300);
    EXPECT_GE(pBar->Bar.Bounds.Point1.Y, 0);
    EXPECT_LE(pBar->Bar.Bounds.Point2.Y, 650);
}

TEST_F(ComponentsDoubleSliderVertTest, ScrollingPastEitherEndKeepsTheWindowsWidth)
{
    ComponentsDoubleSlider_Vert* pBar = addBar();
    // Steps of (650 - 75) / 10 = 57 pixels: 451 pixels down are 8 steps.
    drag({kX, top(pBar) + 75}, {kX, top(pBar) + 75 + 451});
    // The window stops as a whole when Val2 reaches 10. Val1 ends at 7, keeping the width of 3,
    // although the finger went further.
    EXPECT_EQ(pBar->Val2, 10);
    EXPECT_EQ(pBar->Val1, 7);
    EXPECT_EQ(pBar->Bar.Bounds.Point2.Y, 650);
    // How many move signals a drag raises depends on its moves, so just a minimum is checked; the
    // end of the drag is signalled once per release.
    EXPECT_GE(m_Signals->iMoved, 1);
    EXPECT_EQ(m_Signals->iEnd, 1);

    // From row 625 up to row 5 are 620 pixels, about ten steps where seven suffice, so the window
    // runs against the upper end.
    drag({kX, top(pBar) + 75}, {kX, 5});
    EXPECT_EQ(pBar->Val1, 0);
    EXPECT_EQ(pBar->Val2, 3);
    EXPECT_EQ(pBar->Bar.Bounds.Point1.Y, 0);
    EXPECT_EQ(m_Signals->iEnd, 2);

    // Less than a step moves nothing, but small moves add up.
    const int32_t iMoved = m_Signals->iMoved;
    Press({kX, top(pBar) + 75});
    MoveTo({kX, top(pBar) + 75 + 30});
    EXPECT_EQ(pBar->Val1, 0);
    // 58 pixels from the press exceed one step of 57. Had the first 30 been dropped, the remaining
    // 28 would move nothing.
    MoveTo({kX, top(pBar) + 75 + 58});
    EXPECT_EQ(pBar->Val1, 1);
    Release();
    Settle();
    EXPECT_EQ(m_Signals->iMoved, iMoved + 1);
}

TEST_F(ComponentsDoubleSliderVertTest, AKnobDraggedAwayFromTheMiddleRaisesTheZoomStepUpToTheLast)
{
    ComponentsDoubleSlider_Vert* pBar = addBar();
    // (300 - 150) / 4 = 37 pixels a step.
    const int32_t y0 = top(pBar) + 10;
    Press({kX, y0});
    EXPECT_EQ(pBar->PressedPiece(), ComponentsDoubleSlider_Vert::EPiece::FirstKnob);
    // 36 pixels are one short of a step; the next move, at 37, takes it.
    MoveTo({kX, y0 - 36});
    EXPECT_EQ(pBar->CurrentSliderValue, 0);
    MoveTo({kX, y0 - 37});
    EXPECT_EQ(pBar->CurrentSliderValue, 1);
    // 150 + 150 / 4, truncated to 187.
    EXPECT_EQ(pBar->Bar.Bounds.Point2.Y - pBar->Bar.Bounds.Point1.Y, 187);
    // Goes on to five steps where four exist. The fifth changes neither the value nor the length
    // and raises no signal, hence four zoom signals below.
    for (int32_t i = 2; i <= 5; ++i)
        MoveTo({kX, y0 - 37 * i});
    Release();
    Settle();
    EXPECT_EQ(pBar->CurrentSliderValue, 4);
    EXPECT_EQ(m_Signals->iZoom, 4);
    EXPECT_EQ(pBar->Bar.Bounds.Point2.Y - pBar->Bar.Bounds.Point1.Y, 300);

    // The second knob towards the middle shortens the bar.
    const int32_t yBottom = kAt.Y + pBar->Bar.Bounds.Point2.Y - 10;
    drag({kX, yBottom}, {kX, yBottom - 37});
    EXPECT_EQ(pBar->CurrentSliderValue, 3);
}

TEST_F(ComponentsDoubleSliderVertTest, HiddenKnobsLeaveTheirPlaceToTheBar)
{
    ComponentsDoubleSlider_Vert* pBar = addBar();
    // Ten pixels above the bar's lower edge, inside the second knob. The same point is pressed
    // again once the knobs are hidden.
    const KitPoint onSecondKnob{kX, kAt.Y + 364 - 10};
    Press(onSecondKnob);
    EXPECT_EQ(pBar->PressedPiece(), ComponentsDoubleSlider_Vert::EPiece::SecondKnob);
    Release();
    Settle();
    pBar->OnSetAllowZoom(false);
    Settle();
    EXPECT_FALSE(pBar->FirstKnob.HasState(KitViewStateVisible));
    EXPECT_FALSE(pBar->SecondKnob.HasState(KitViewStateVisible));
    Press(onSecondKnob);
    EXPECT_EQ(pBar->PressedPiece(), ComponentsDoubleSlider_Vert::EPiece::Bar);
    // 60 pixels are one scroll step of 57, so the window moves from 3 to 4 while the zoom value
    // stays at 0.
    MoveTo({kX, onSecondKnob.Y + 60});
    Release();
    Settle();
    EXPECT_EQ(pBar->Val1, 4);
    EXPECT_EQ(pBar->CurrentSliderValue, 0);
    // Beside the bar along the axis: no part.
    Press({kX, kAt.Y + 640});
    EXPECT_EQ(pBar->PressedPiece(), ComponentsDoubleSlider_Vert::EPiece::None);
    Release();
    Settle();
}

TEST_F(ComponentsDoubleSliderVertTest, AHorizontalLayoutHalts)
{
    // The threadsafe style starts the test binary anew for the child, which runs this test from
    // its beginning, including addBar.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ComponentsDoubleSlider_Vert* pBar = addBar();
    // The new bounds are 650 wide and 70 high, so the layout turns horizontal. This happens in the
    // child process, so the halt ends that one and not the test run; the text is matched against
    // its error output.
    EXPECT_EXIT(
        {
            pBar->OnSetBounds(EwNewRect(0, 50, 650, 120));
            Settle();
        },
        ::testing::ExitedWithCode(1), "to implement and check\nPANIC: System halted\n");
}

TEST_F(ComponentsDoubleSliderVertTest, Gallery)
{
    ComponentsDoubleSlider_Vert* pBar = addBar();
    const KitRect area{kAt, {kAt.X + 70, kAt.Y + 650}};
    const KitPngImage atRest = Gallery("DoubleSlider_Vert-rest");
    Press({kX, top(pBar) + 75});
    // 120 pixels are two scroll steps, enough to change the picture. It is taken while the bar is
    // still held, so it shows the pressed look.
    MoveTo({kX, top(pBar) + 75 + 120});
    Settle();
    EXPECT_TRUE(Differs(atRest, Gallery("DoubleSlider_Vert-dragged"), area));
    Release();
    Settle();
}
}  // namespace
}  // namespace components_zoom_bar_test
