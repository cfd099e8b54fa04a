// The screen bases: where they lie and what they do with touches no widget
// takes, on the widget bench.

#include "Application/ApplicationContentScreen.h"
#include "Parameter/Parameter.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

namespace application_content_screen_test
{
namespace
{
using namespace displaytest;

// Bare objects made with KitNew show the bounds the screen classes start with and how they rewrite
// those given; screens added to the bench show fading and touch handling. There a test feeds in
// parameter values or bounds, lets the bench settle, and then reads view flags, the grabbed view
// or rendered pixels. Sent() hands over what was sent and empties the log, so it is also called
// just to drop earlier traffic before an action.
class ApplicationContentScreenTest : public WidgetBench
{
};

TEST_F(ApplicationContentScreenTest, AScreenLiesAtTheTopWithTheHeightItIsGiven)
{
    struct SCase
    {
        KitRect Given;
        KitRect Taken;
    };
    // The top moves to 0 and the bottom moves with it, while X stays: 100..400 becomes 0..300 and
    // -50..600 becomes 0..650. The last row already lies at 0 and must come back unchanged.
    const SCase aCases[] = {
        {EwNewRect(0, 100, 480, 400), EwNewRect(0, 0, 480, 300)},
        {EwNewRect(10, -50, 470, 600), EwNewRect(10, 0, 470, 650)},
        {EwNewRect(0, 0, 480, 560), EwNewRect(0, 0, 480, 560)},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Given.Point1.Y << ".." << c.Given.Point2.Y);
        const KitRef<ApplicationContentScreen> screen = KitNew<ApplicationContentScreen>();
        screen->OnSetBounds(c.Given);
        EXPECT_EQ(screen->Bounds, c.Taken);
    }
    EXPECT_EQ(KitNew<ApplicationContentScreen>()->Bounds, EwNewRect(0, 0, 480, 650));
    EXPECT_EQ(KitNew<ApplicationMeasFunctionContentScreen>()->Bounds, EwNewRect(0, 0, 480, 560));
    EXPECT_EQ(KitNew<ApplicationMeasFunctionStipaScreen>()->Bounds, EwNewRect(0, 0, 480, 480));
    EXPECT_EQ(KitNew<ApplicationMeasFunctionContentScreenSettings>()->Bounds, EwNewRect(0, 0, 480, 590));
    EXPECT_EQ(KitNew<ApplicationMeasFunctionSettingsOverview>()->Bounds, EwNewRect(0, 0, 480, 650));
}

TEST_F(ApplicationContentScreenTest, AMeasurementScreenFadesWhileItsParameterIsZero)
{
    auto* pScreen = AddWidget<ApplicationMeasFunctionContentScreen>(EwNewRect(0, 0, 480, 560));
    const KitRef<ParameterTypeUint32> first = KitNew<ParameterTypeUint32>();
    first->OnSetPid(900);
    const KitRef<ParameterTypeUint32> second = KitNew<ParameterTypeUint32>();
    second->OnSetPid(901);
    Sent();
    EXPECT_FALSE(pScreen->FadeRect.Visible);

    // Held at 0: faded at once, and its value asked for.
    pScreen->OnSetFadeScreenParameter(first);
    EXPECT_TRUE(pScreen->FadeRect.Visible);
    EXPECT_EQ(pScreen->LastView(), &pScreen->FadeRect) << "on top of the screen";
    EXPECT_EQ(RequestedIds(Sent()), (std::vector<uint32_t>{900}));
    Render();
    const SRgb faded = Rgb(240, 200);
    // Starting from the faded state, 1, 0, 7 crosses the limit in both directions and ends
    // unfaded, which the pixel comparison after the loop needs.
    for (const auto& [u32Value, bFaded] : {std::pair{1u, false}, {0u, true}, {7u, false}})
    {
        SCOPED_TRACE(u32Value);
        Receive(first, le32(u32Value));
        Settle();
        EXPECT_EQ(pScreen->FadeRect.Visible, bFaded);
    }
    Render();
    EXPECT_NE(Rgb(240, 200), faded) << "the fade is drawn";
    // Moved to another: the first no longer counts.
    second->OnSetValue(5);
    pScreen->OnSetFadeScreenParameter(second);
    Receive(first, le32(0));
    Settle();
    EXPECT_FALSE(pScreen->FadeRect.Visible);
    Receive(second, le32(0));
    Settle();
    EXPECT_TRUE(pScreen->FadeRect.Visible);
    Render();
    EXPECT_EQ(Rgb(240, 200), faded);
    EXPECT_EQ(Rgb(240, 500), Rgb(240, 520)) << "below the fade nothing is drawn";
    Gallery("ApplicationMeasFunctionContentScreen-Faded");
}

TEST_F(ApplicationContentScreenTest, TheScreenTakesTouchesOnItsWholeAreaAfterEachLayout)
{
    // Taller than it was made.
    ApplicationContentScreen* pScreen = AddWidget<ApplicationContentScreen>(EwNewRect(0, 0, 480, 800));
    Settle();
    // 790 lies below the 650 a screen is made with, so the touch handler must have followed the
    // new bounds to take it.
    EXPECT_TRUE(Press(KitPoint{470, 790}));
    EXPECT_EQ(Root()->GetGrabbedView(0), &pScreen->TouchHandler);
    Release();

    // Smaller: below the screen nothing of it takes a touch.
    pScreen->OnSetBounds(EwNewRect(0, 0, 480, 300));
    Settle();
    Press(KitPoint{240, 290});
    EXPECT_EQ(Root()->GetGrabbedView(0), &pScreen->TouchHandler);
    Release();
    Press(KitPoint{240, 310});
    // Whatever else may take this touch, 10 below the new bottom edge, does not matter, as long as
    // it is not this screen's handler.
    EXPECT_NE(Root()->GetGrabbedView(0), &pScreen->TouchHandler);
    Release();
}
}  // namespace
}  // namespace application_content_screen_test
