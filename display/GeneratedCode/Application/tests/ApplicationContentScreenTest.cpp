// The screen bases: where they lie and what they do with touches no widget
// takes, on the widget bench.

#include "Application/ApplicationContentScreen.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

namespace
{
using namespace displaytest;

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
}

TEST_F(ApplicationContentScreenTest, TheScreenTakesTouchesOnItsWholeAreaAfterEachLayout)
{
    // Taller than it was made.
    ApplicationContentScreen* pScreen = AddWidget<ApplicationContentScreen>(EwNewRect(0, 0, 480, 800));
    Settle();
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
    EXPECT_NE(Root()->GetGrabbedView(0), &pScreen->TouchHandler);
    Release();
}
}  // namespace
