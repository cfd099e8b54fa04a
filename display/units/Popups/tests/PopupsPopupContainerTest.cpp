// The popup layer's shadow on the test clock: how it fades in, where it lies
// while popups are stacked, and popups that want none.

#include "PopupBench.h"
#include "Popups/PopupsPopupContainer.h"
#include "Utils/UtilsPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace popups_popup_container_test
{
namespace
{
using namespace displaytest;

// A framed popup that dims the screen itself.
class UndimmedPopup : public UtilsPopupView
{
    // Gives the class its own Class(), which open() hands to the popup manager to create it.
    KIT_CLASS(UndimmedPopup, UtilsPopupView, "Test::UndimmedPopup")
public:
    // Set in the constructor, so the zero alpha is in place before the layer gets to see the
    // popup.
    UndimmedPopup() { ShadowColor = KitColor{0, 0, 0, 0}; }
};

// Outside every panel: the shadow alone covers it.
constexpr KitPoint PROBE{20, 700};

// Judges the shadow in two ways: by the colour of one pixel that no panel covers, and by the state
// and place of the layer's shadow view. Time moves with RunFor, so a fade can be stopped at any
// point.
class PopupsPopupContainerTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        // The screen under the layer: light, so that the shade shows.
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(KitColor{230, 200, 170, 255});
        AddPopupLayer();
        Settle();
    }

    // Builds the data by hand instead of from a table, and keeps it referenced for the test. The
    // clock is not run on purpose: callers look at the first moment after opening, when the fade
    // has not moved yet.
    UtilsPopup* open(const KitClass* pClass, uint8_t u8Id)
    {
        auto* pData = KitNew<UtilsPopupData>();
        m_aKeep.push_back(pData);
        pData->PopupClass = pClass;
        pData->PopupId = u8Id;
        UtilsPopup* pPopup = m_pManager->OpenPopup(pData);
        Settle();
        return pPopup;
    }

    // Renders first, so the pixel belongs to the current state and not to an earlier picture.
    SRgb probe()
    {
        Render();
        return Rgb(PROBE.X, PROBE.Y);
    }

    // The background under a black layer of the alpha.
    static SRgb darkened(SRgb background, int32_t iAlpha)
    {
        // For an alpha of 204 the factor is 51/255, one fifth: the background 230, 200, 170
        // becomes 46, 40, 34. The division cuts off the fraction.
        auto channel = [iAlpha](uint8_t u8) { return static_cast<uint8_t>(u8 * (255 - iAlpha) / 255); };
        return {channel(background.R), channel(background.G), channel(background.B)};
    }
    // Allows a difference of 2 in each channel, since blending may round differently from
    // darkened(). The values are printed as int, as a byte would come out as a character.
    static void expectNear(SRgb actual, SRgb expected)
    {
        EXPECT_LE(std::abs(actual.R - expected.R), 2) << int(actual.R) << " vs " << int(expected.R);
        EXPECT_LE(std::abs(actual.G - expected.G), 2) << int(actual.G) << " vs " << int(expected.G);
        EXPECT_LE(std::abs(actual.B - expected.B), 2) << int(actual.B) << " vs " << int(expected.B);
    }

    // The shadow must be the view immediately before the popup, so that it covers all that lies
    // below, earlier popups included, but not the popup itself.
    bool shadowDirectlyBehind(UtilsPopup* pPopup) const
    {
        return m_pLayer->Shadow.HasState(KitViewStateVisible) && pPopup->Prev() == &m_pLayer->Shadow;
    }

    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(PopupsPopupContainerTest, FirstPopupFadesTheShadowInOverTwoHundredMilliseconds)
{
    const SRgb background = probe();
    // The expected dark values are computed from this colour, so the test stops if the background
    // is not what SetUp painted.
    ASSERT_EQ(background, (SRgb{230, 200, 170}));

    UtilsPopup* pPopup = open(UtilsPopupView::Class(), 10);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(probe(), background);

    RunFor(100);
    // Half way through, red must lie strictly between 230 and 46. The exact value is left open, so
    // the shape of the fade may change.
    const SRgb half = probe();
    EXPECT_LT(half.R, background.R);
    EXPECT_GT(half.R, darkened(background, 204).R);

    RunFor(100);
    expectNear(probe(), darkened(background, 204));
    EXPECT_EQ(m_pLayer->Shadow.Color, (KitColor{0, 0, 0, 204}));
    EXPECT_TRUE(shadowDirectlyBehind(pPopup));
}

TEST_F(PopupsPopupContainerTest, StackedPopupDoesNotFadeAgainAndClosingLeavesTheShadowBehindTheRest)
{
    UtilsPopup* pFirst = open(UtilsPopupView::Class(), 10);
    RunFor(300);
    const SRgb dark = probe();

    UtilsPopup* pSecond = open(UtilsPopupView::Class(), 11);
    ASSERT_NE(pSecond, nullptr);
    // One shadow moves up instead of a second being added. Two of them would darken the red from
    // 46 to about 9, and a new fade would show the light background here.
    EXPECT_EQ(probe(), dark);
    EXPECT_TRUE(shadowDirectlyBehind(pSecond));

    m_pManager->ClosePopup(pSecond);
    Settle();
    // After the upper popup closes, the same shadow goes back behind the first at full strength;
    // it disappears once the last popup is gone.
    EXPECT_TRUE(shadowDirectlyBehind(pFirst));
    EXPECT_EQ(probe(), dark);

    m_pManager->ClosePopup(pFirst);
    Settle();
    EXPECT_FALSE(m_pLayer->Shadow.HasState(KitViewStateVisible));
}

TEST_F(PopupsPopupContainerTest, TransparentShadowShowsNoneAndClosingItBringsTheShadowBack)
{
    const SRgb background = probe();
    UtilsPopup* pDefault = open(UtilsPopupView::Class(), 10);
    RunFor(300);
    const SRgb dark = probe();

    UtilsPopup* pUndimmed = open(UndimmedPopup::Class(), 11);
    ASSERT_NE(pUndimmed, nullptr);
    EXPECT_FALSE(m_pLayer->Shadow.HasState(KitViewStateVisible));
    // The first popup's panel does not cover the probe: only its shadow would.
    EXPECT_EQ(probe(), background);

    m_pManager->ClosePopup(pUndimmed);
    Settle();
    EXPECT_TRUE(shadowDirectlyBehind(pDefault));
    // The shadow is back at full darkness without the clock having run, so its return is not
    // faded.
    EXPECT_EQ(probe(), dark);
}

TEST_F(PopupsPopupContainerTest, ReopeningFadesFromTransparentAgain)
{
    const SRgb background = probe();
    // Closed again at once, with the fade barely begun; a leftover of that first fade would show
    // as a darker pixel after reopening.
    m_pManager->ClosePopup(open(UtilsPopupView::Class(), 10));
    RunFor(300);

    open(UtilsPopupView::Class(), 10);
    EXPECT_EQ(probe(), background);
    RunFor(200);
    expectNear(probe(), darkened(background, 204));
}

TEST_F(PopupsPopupContainerTest, Gallery)
{
    open(UtilsPopupView::Class(), 10);
    RunFor(300);
    Gallery("PopupsPopupContainer-shadow");
    // Checks that the picture was really written, not what it shows.
    EXPECT_TRUE(std::ifstream(GalleryPath("PopupsPopupContainer-shadow")).good());
}
}  // namespace
}  // namespace popups_popup_container_test
