// The x-zoom slider of the spectrum popups on the test clock, through the
// root: the zoom record follows a drag at once and goes on the wire once,
// at the release; records under a finger and records out of the bands
// leave the knobs; the frame beside it on a PNG render and in the gallery.
#include "Components/ComponentsZoomSlider_Hor.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace components_zoom_slider_test
{
namespace
{
using namespace displaytest;

class ComponentsZoomSliderTest : public WidgetBench
{
protected:
    // 420 x 90 at the display's left edge; knobs 50 wide.
    static constexpr int32_t kTop = 200;
    static constexpr int32_t kY = kTop + 45;

    static StructsS_SPECTRUM_ZOOM_X_RESPONSE* zoom() { return EwGetAutoObject(ParametersSLM_SPECTRUM_ZOOM_PAN_X); }
    static Bytes record(uint32_t u32Start, uint32_t u32Stop)
    {
        Bytes bytes = le32(u32Start);
        const Bytes stop = le32(u32Stop);
        bytes.insert(bytes.end(), stop.begin(), stop.end());
        return bytes;
    }
    static std::vector<SSent> once(uint32_t u32Start, uint32_t u32Stop)
    {
        return {SSent{static_cast<uint32_t>(zoom()->Pid), record(u32Start, u32Stop)}};
    }
    std::vector<SSent> published() { return WithoutRequests(Sent()); }

    // Bands 0 .. 143, showing 10 .. 100.
    ComponentsZoomSlider_Hor* addSlider()
    {
        auto* pSlider = AddWidget<ComponentsZoomSlider_Hor>(EwNewRect(0, kTop, 420, kTop + 90));
        pSlider->OnSetParameter(zoom());
        pSlider->OnSetMaxValue(143);
        Receive(zoom(), record(10, 100));
        Settle();
        Sent();
        return pSlider;
    }
};

TEST_F(ComponentsZoomSliderTest, ADragMovesTheRangeAtOnceAndSendsItOnceAtTheRelease)
{
    ComponentsZoomSlider_Hor* pSlider = addSlider();
    // The record equals the inner slider's first values, yet the knobs
    // stand where this width and band count put them:
    // trunc(10 x 370 / 143) + 25 and trunc(100 x 370 / 143) + 25.
    ASSERT_EQ(pSlider->Slider.Value2CenterPos, 283);
    EXPECT_EQ(pSlider->Slider.RightKnob.Bounds.Point1.X, 283 - 25);
    EXPECT_EQ(pSlider->Slider.LeftKnob.Bounds.Point1.X, 50 - 25);
    Press({283, kY});
    MoveTo({330, kY});
    Settle();
    // floor((330 - 25) x 143 / 370) = 117.
    EXPECT_EQ(zoom()->idxStop, 117u);
    MoveTo({380, kY});
    Settle();
    EXPECT_EQ(zoom()->idxStop, 137u);
    EXPECT_TRUE(published().empty());
    Release();
    Settle();
    EXPECT_LE(zoom()->idxStart, zoom()->idxStop);
    EXPECT_EQ(published(), once(zoom()->idxStart, 137));

    // A tap moves nothing and sends nothing.
    Tap({100, kY});
    Tap({380, kY});
    Settle();
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsZoomSliderTest, ARecordWhileAKnobIsHeldLeavesTheKnobsAndTheNextOneMovesThem)
{
    ComponentsZoomSlider_Hor* pSlider = addSlider();
    Press({pSlider->Slider.Value1CenterPos, kY});
    MoveTo({pSlider->Slider.Value1CenterPos + 10, kY});
    Settle();
    const KitRect left = pSlider->Slider.LeftKnob.Bounds, right = pSlider->Slider.RightKnob.Bounds;
    Receive(zoom(), record(40, 130));
    Settle();
    EXPECT_EQ(pSlider->Slider.LeftKnob.Bounds, left);
    EXPECT_EQ(pSlider->Slider.RightKnob.Bounds, right);
    Release();
    Settle();
    Sent();
    Receive(zoom(), record(30, 100));
    Settle();
    EXPECT_EQ(pSlider->Slider.LowerValue, 30);
    EXPECT_EQ(pSlider->Slider.UpperValue, 100);
    EXPECT_EQ(pSlider->Slider.Value2CenterPos, 283);
    // Following the measurement program sends nothing back.
    EXPECT_TRUE(published().empty());
}

TEST_F(ComponentsZoomSliderTest, IndicesBeyondTheBandsLeaveTheKnobsWhereTheyAre)
{
    ComponentsZoomSlider_Hor* pSlider = addSlider();
    const KitRect left = pSlider->Slider.LeftKnob.Bounds, right = pSlider->Slider.RightKnob.Bounds;
    const std::vector<Bytes> kaBad = {record(5, 144), record(144, 50), record(0xFFFFFFFF, 10), record(20, 0x80000000)};
    for (const Bytes& bad : kaBad)
    {
        Receive(zoom(), bad);
        Settle();
        EXPECT_EQ(pSlider->Slider.LeftKnob.Bounds, left);
        EXPECT_EQ(pSlider->Slider.RightKnob.Bounds, right);
        EXPECT_EQ(pSlider->Slider.LowerValue, 10);
        EXPECT_EQ(pSlider->Slider.UpperValue, 100);
    }
}

TEST_F(ComponentsZoomSliderTest, TheHighestIndexLimitsTheUpperKnob)
{
    ComponentsZoomSlider_Hor* pSlider = addSlider();
    pSlider->OnSetMaxValue(29);
    Settle();
    Press({pSlider->Slider.Value2CenterPos, kY});
    MoveTo({419, kY});
    Release();
    Settle();
    EXPECT_EQ(zoom()->idxStop, 29u);
    EXPECT_EQ(published(), once(zoom()->idxStart, 29));
}

TEST_F(ComponentsZoomSliderTest, Gallery)
{
    ComponentsZoomSlider_Hor* pSlider = addSlider();
    auto* pFrame = AddWidget<ComponentsZoomLinear>(EwNewRect(430, 300, 480, 760));
    Settle();
    const KitPngImage atRest = Gallery("ZoomSlider_Hor-rest");
    // The inset bar inside the frame's bar.
    EXPECT_EQ(Rgb(455, 530), RgbOf(EwGetAutoObject(UtilsColors)->OnGetColorBtnDisabledBg()));
    EXPECT_EQ(Rgb(434, 530), RgbOf(EwGetAutoObject(UtilsColors)->OnGetColorScreenText()));
    Press({pSlider->Slider.Value1CenterPos, kY});
    MoveTo({pSlider->Slider.Value1CenterPos + 60, kY});
    Settle();
    EXPECT_TRUE(Differs(atRest, Gallery("ZoomSlider_Hor-dragged"), EwNewRect(0, kTop, 420, kTop + 90)));
    Release();
    Settle();
    Container()->Remove(pFrame);
    Settle();
}
}  // namespace
}  // namespace components_zoom_slider_test
