// The range sliders on the test clock, through the root: knob values at the
// ends of the travel, the least distance between the knobs, which part a
// press picks, the bar dragged against an end, the signals of a drag and
// owner updates under a finger; the looks on PNG renders and in the
// gallery.
#include "Components/ComponentsDoubleSlider_Hor.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace components_range_slider_test
{
namespace
{
using namespace displaytest;

// Counts what a widget signals to each slot.
class CSignals : public KitObject
{
    KIT_CLASS(CSignals, KitObject, "Test::RangeSignals")
public:
    void onKnob1(KitObject*) { ++iKnob1; }
    void onKnob2(KitObject*) { ++iKnob2; }
    void onBar(KitObject*) { ++iBar; }
    void onReleased(KitObject*) { ++iReleased; }
    int32_t iKnob1 = 0, iKnob2 = 0, iBar = 0, iReleased = 0;
};

class ComponentsDoubleSliderHorTest : public WidgetBench
{
protected:
    // 480 x 90 at the display's left edge: display x is the slider's x.
    static constexpr int32_t kTop = 200;
    static constexpr int32_t kY = kTop + 45;

    // Knobs 50 wide over 0 .. 150; the left knob at the left end.
    ComponentsDoubleSlider_Hor* addSlider(int32_t iUpper)
    {
        auto* pSlider = AddWidget<ComponentsDoubleSlider_Hor>(EwNewRect(0, kTop, 480, kTop + 90));
        Settle();
        pSlider->OnSetLowerValue(0);
        pSlider->OnSetUpperValue(iUpper);
        m_Signals = KitNew<CSignals>();
        pSlider->OnSetonDragSlotKnob1(KitSlot(m_Signals.get(), &CSignals::onKnob1));
        pSlider->OnSetonDragSlotKnob2(KitSlot(m_Signals.get(), &CSignals::onKnob2));
        pSlider->OnSetonDragSlotKnob3(KitSlot(m_Signals.get(), &CSignals::onBar));
        pSlider->OnSetreleased(KitSlot(m_Signals.get(), &CSignals::onReleased));
        Settle();
        return pSlider;
    }
    void drag(KitPoint from, KitPoint to)
    {
        Press(from);
        MoveTo(to);
        Release();
        Settle();
    }
    static KitColor scheme(KitColor (UtilsColorsHelperClass::*getColor)()) { return (EwGetAutoObject(UtilsColors)->*getColor)(); }

    KitRef<CSignals> m_Signals;
};

TEST_F(ComponentsDoubleSliderHorTest, KnobCentresGiveValuesFromTheEndsOfTheTravel)
{
    ComponentsDoubleSlider_Hor* pSlider = addSlider(150);
    EXPECT_FLOAT_EQ(pSlider->getFactor(), 150.0f / 430.0f);
    EXPECT_EQ(pSlider->LeftKnob.Bounds.Point1.X, 0);
    EXPECT_EQ(pSlider->RightKnob.Bounds.Point2.X, 480);

    struct SCase
    {
        int32_t FingerX;
        float Left;
    };
    // Value = floor((centre - 25) x 150 / 430); past the edge the centre
    // stays at half a knob.
    constexpr SCase kaCases[] = {{68, 15.0f}, {1, 0.0f}, {25, 0.0f}, {111, 30.0f}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.FingerX);
        drag({pSlider->Value1CenterPos, kY}, {c.FingerX, kY});
        EXPECT_EQ(pSlider->SettedValue1, c.Left);
        EXPECT_GE(pSlider->LeftKnob.Bounds.Point1.X, 0);
        EXPECT_EQ(pSlider->SettedValue2, 150.0f);
    }
    // The right knob against the right edge.
    drag({440, kY}, {479, kY});
    EXPECT_EQ(pSlider->RightKnob.Bounds.Point2.X, 480);
    EXPECT_EQ(pSlider->SettedValue2, 150.0f);
}

TEST_F(ComponentsDoubleSliderHorTest, AKnobStopsTheLeastDistanceShortOfTheOther)
{
    ComponentsDoubleSlider_Hor* pSlider = addSlider(150);
    drag({25, kY}, {440, kY});
    EXPECT_EQ(pSlider->Value1CenterPos, 455 - 100);
    EXPECT_EQ(pSlider->LeftKnob.Bounds.Point1.X, 330);
    EXPECT_EQ(pSlider->SettedValue1, 115.0f);   // floor(330 x 150 / 430)
    // And the right knob the least distance past the left one.
    drag({455, kY}, {300, kY});
    EXPECT_EQ(pSlider->Value2CenterPos, 355 + 100);
    EXPECT_EQ(pSlider->Bar.Bounds.Point1.X, 355);
    EXPECT_EQ(pSlider->Bar.Bounds.Point2.X, 455);
}

TEST_F(ComponentsDoubleSliderHorTest, APressPicksTheKnobOrTheBarByItsEdgesAndColoursIt)
{
    ComponentsDoubleSlider_Hor* pSlider = addSlider(150);
    using EPiece = ComponentsDoubleSlider_Hor::EPiece;
    struct SCase
    {
        int32_t X;
        EPiece Piece;
    };
    // Left knob 0..50, right knob 430..480: shared edges go to the left
    // knob and to the bar.
    constexpr SCase kaCases[] = {{0, EPiece::LeftKnob}, {50, EPiece::LeftKnob}, {51, EPiece::Bar}, {430, EPiece::Bar},
                                 {431, EPiece::RightKnob}, {479, EPiece::RightKnob}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.X);
        Press({c.X, kY});
        EXPECT_EQ(pSlider->PressedPiece(), c.Piece);
        Release();
        Settle();
        EXPECT_EQ(pSlider->PressedPiece(), EPiece::None);
    }

    const SRgb pressed = RgbOf(scheme(&UtilsColorsHelperClass::OnGetColorBtnFocusedBg));
    Press({20, kY});
    Settle();
    Render();
    EXPECT_EQ(Rgb(25, kY), pressed);
    EXPECT_EQ(Rgb(240, kY), RgbOf(scheme(&UtilsColorsHelperClass::OnGetColorItemDisabledBg)));
    EXPECT_EQ(Rgb(455, kY), RgbOf(scheme(&UtilsColorsHelperClass::OnGetColorItemFocusedBg)));
    Release();
    Settle();
    Render();
    EXPECT_EQ(Rgb(25, kY), RgbOf(scheme(&UtilsColorsHelperClass::OnGetColorItemFocusedBg)));
    Press({240, kY});
    Settle();
    Render();
    EXPECT_EQ(Rgb(240, kY), pressed);
    Release();
    Settle();
}

TEST_F(ComponentsDoubleSliderHorTest, TheBarDraggedToTheFarRightKeepsItsWidth)
{
    ComponentsDoubleSlider_Hor* pSlider = addSlider(50);
    // trunc(50 x 430 / 150) + 25.
    ASSERT_EQ(pSlider->Value2CenterPos, 168);
    const int32_t iWidth = pSlider->Value2CenterPos - pSlider->Value1CenterPos;
    drag({100, kY}, {479, kY});
    EXPECT_EQ(pSlider->RightKnob.Bounds.Point2.X, 480);
    EXPECT_EQ(pSlider->Value2CenterPos - pSlider->Value1CenterPos, iWidth);
    EXPECT_EQ(pSlider->Bar.Bounds.Point2.X - pSlider->Bar.Bounds.Point1.X, iWidth);
    EXPECT_EQ(pSlider->LeftKnob.Bounds.Point1.X + 25, pSlider->Value1CenterPos);
    EXPECT_EQ(pSlider->SettedValue2, 150.0f);
    // And back past the left end.
    drag({400, kY}, {1, kY});
    EXPECT_EQ(pSlider->LeftKnob.Bounds.Point1.X, 0);
    EXPECT_EQ(pSlider->Value2CenterPos - pSlider->Value1CenterPos, iWidth);
    EXPECT_EQ(pSlider->SettedValue1, 0.0f);
}

TEST_F(ComponentsDoubleSliderHorTest, ATapSignalsNothingAndADragEachStepAndReleasedOnce)
{
    addSlider(150);
    Tap({25, kY});
    Tap({240, kY});
    Settle();
    EXPECT_EQ(m_Signals->iKnob1 + m_Signals->iKnob2 + m_Signals->iBar + m_Signals->iReleased, 0);

    Press({25, kY});
    for (const int32_t x : {40, 60, 80})
        MoveTo({x, kY});
    Release();
    Settle();
    EXPECT_EQ(m_Signals->iKnob1, 3);
    EXPECT_EQ(m_Signals->iReleased, 1);
    drag({455, kY}, {400, kY});
    EXPECT_EQ(m_Signals->iKnob2, 1);
    drag({240, kY}, {250, kY});
    EXPECT_EQ(m_Signals->iBar, 1);
    EXPECT_EQ(m_Signals->iReleased, 3);
}

TEST_F(ComponentsDoubleSliderHorTest, AnOwnersValueWhileAFingerIsDownChangesNothing)
{
    ComponentsDoubleSlider_Hor* pSlider = addSlider(150);
    Press({240, kY});
    pSlider->OnSetLowerValue(40);
    pSlider->OnSetUpperValue(100);
    EXPECT_EQ(pSlider->LowerValue, 0);
    EXPECT_EQ(pSlider->UpperValue, 150);
    EXPECT_EQ(pSlider->LeftKnob.Bounds.Point1.X, 0);
    Release();
    Settle();
    pSlider->OnSetLowerValue(40);
    EXPECT_EQ(pSlider->LowerValue, 40);
    // trunc(40 x 430 / 150) + 25.
    EXPECT_EQ(pSlider->Value1CenterPos, 139);
    // A value far outside the range keeps the knob inside the slider.
    pSlider->OnSetLowerValue(INT32_MIN);
    EXPECT_EQ(pSlider->LeftKnob.Bounds.Point1.X, 0);
}

TEST_F(ComponentsDoubleSliderHorTest, Gallery)
{
    addSlider(80);
    const KitRect area{{0, kTop}, {480, kTop + 90}};
    const KitPngImage atRest = Gallery("DoubleSlider_Hor-rest");
    Press({100, kY});
    MoveTo({200, kY});
    Settle();
    EXPECT_TRUE(Differs(atRest, Gallery("DoubleSlider_Hor-dragged"), area));
    Release();
    Settle();
}
}  // namespace
}  // namespace components_range_slider_test
