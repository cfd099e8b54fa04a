// The numerical spinner on the test clock, through the root: stepping and
// wrapping at the limits, values set outside them, moving limits, the hold
// repeat, and what shows before the first value.
#include "Components/ComponentsNumericalSpinner.h"
#include "Components/ComponentsRoundedVectorRectangle.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_numerical_spinner_test
{
namespace
{
using namespace displaytest;

// Drives a spinner through touches and through its setters, and compares CurrentVal with the text
// its ValueView holds. addSpinner builds one on the bench with limits and a starting value, and
// tap() steps it through the root. The tests read CurrentVal straight after a setter, but call
// Settle() or let the clock run before they read the text. Bounds of the child views are relative
// to the spinner, while touch points and pixels are in display coordinates.
class ComponentsNumericalSpinnerTest : public WidgetBench
{
protected:
    // The spinner is 80 by 200. Both touch points lie in its middle column, kUp 25 px below the
    // top edge (100 + 25) and kDown 25 px above the bottom edge (300 - 25).
    static constexpr KitRect kBounds{{100, 100}, {180, 300}};
    static constexpr KitPoint kUp{140, 125};
    static constexpr KitPoint kDown{140, 275};

    ComponentsNumericalSpinner* addSpinner(int32_t iMin, int32_t iMax, int32_t iValue, bool bWrap = true)
    {
        // The wrap mode and both limits go in before the value, because a value outside the limits
        // is replaced when it is set.
        auto* pSpinner = AddWidget<ComponentsNumericalSpinner>(kBounds);
        pSpinner->wrapAround = bWrap;
        pSpinner->OnSetMinVal(iMin);
        pSpinner->OnSetMaxVal(iMax);
        pSpinner->OnSetCurrentVal(iValue);
        Settle();
        return pSpinner;
    }
    void tap(KitPoint at)
    {
        Tap(at);
        // Gives a step that comes a little after the release time to happen, so callers can check
        // the value as soon as tap() returns.
        RunFor(200);
        m_Kit.Advance(1000);   // the next tap is no double tap
    }
    // The text as the view holds it, padded to two digits: 0 reads "00" and 5 reads "05".
    static std::string shown(const ComponentsNumericalSpinner* pSpinner) { return pSpinner->ValueView.String.ToUtf8(); }
};

TEST_F(ComponentsNumericalSpinnerTest, TapsStepOnceAndWrapAtTheLimits)
{
    // Starts one below the maximum, so the first tap reaches the limit and the second crosses it:
    // 58, 59, 0. The two taps down then go back over the same edge.
    auto* pSpinner = addSpinner(0, 59, 58);
    EXPECT_EQ(shown(pSpinner), "58");
    tap(kUp);
    EXPECT_EQ(pSpinner->CurrentVal, 59);
    tap(kUp);
    EXPECT_EQ(pSpinner->CurrentVal, 0);
    EXPECT_EQ(shown(pSpinner), "00");
    tap(kDown);
    EXPECT_EQ(pSpinner->CurrentVal, 59);
    EXPECT_EQ(shown(pSpinner), "59");
    tap(kDown);
    EXPECT_EQ(shown(pSpinner), "58");
}

TEST_F(ComponentsNumericalSpinnerTest, AValueOutsideTheLimitsStoresALimit)
{
    struct SCase
    {
        bool Wrap;
        int32_t Given;
        int32_t Stored;
    };
    // With wrapping, a value past one limit stores the opposite limit and not a remainder: 70
    // becomes 0, not 10, and -3 becomes 59, not 57. Without wrapping it stores the nearer limit.
    for (const SCase& c : {SCase{true, 70, 0}, SCase{true, -3, 59}, SCase{false, 70, 59}, SCase{false, -3, 0}})
    {
        SCOPED_TRACE(testing::Message() << "wrap " << c.Wrap << " value " << c.Given);
        // Starting at 30, inside the limits, makes sure that the limit read back was stored by the
        // setter and is not left from the start.
        auto* pSpinner = addSpinner(0, 59, 30, c.Wrap);
        pSpinner->OnSetCurrentVal(c.Given);
        EXPECT_EQ(pSpinner->CurrentVal, c.Stored);
        // Taken out before the next spinner goes in at the same bounds, so that the tap at the end
        // can reach only the last one.
        Container()->Remove(pSpinner);
        Settle();
    }

    // Without wrapping the buttons stop at the limits.
    auto* pSpinner = addSpinner(0, 5, 5, false);
    tap(kUp);
    EXPECT_EQ(pSpinner->CurrentVal, 5);
}

TEST_F(ComponentsNumericalSpinnerTest, MovedLimitsTakeTheValueAlong)
{
    // Wrapping is on here, yet a moved limit pulls the value to itself: with 40 stored, a new
    // maximum of 30 gives 30 and not the minimum 0.
    auto* pSpinner = addSpinner(0, 59, 40);
    pSpinner->OnSetMaxVal(30);
    EXPECT_EQ(pSpinner->CurrentVal, 30);
    Settle();
    EXPECT_EQ(shown(pSpinner), "30");
    // The minimum passes the maximum of 30 for a moment. The value follows the limit moved last,
    // and the next maximum of 50 puts the range in order again.
    pSpinner->OnSetMinVal(35);
    EXPECT_EQ(pSpinner->CurrentVal, 35);
    // A limit that leaves the value inside changes nothing.
    pSpinner->OnSetMaxVal(50);
    EXPECT_EQ(pSpinner->CurrentVal, 35);
}

TEST_F(ComponentsNumericalSpinnerTest, HoldingStepsEveryIntervalAfterTheLongPressAndOnceMoreAtTheRelease)
{
    // The wide range keeps the held steps away from the maximum, so a wrap cannot upset the count.
    auto* pSpinner = addSpinner(0, 99, 10);
    pSpinner->OnSetHoldTimeInterval(200);
    Press(kUp);
    std::vector<uint32_t> au32StepAt;
    const uint32_t u32Start = KitGetTicks();
    int32_t iLast = pSpinner->CurrentVal;
    // Watches 1.5 s in slices of 10 ms. A step is dated at the end of its slice, which is why the
    // intervals below may be off by 10 ms.
    for (int32_t i = 0; i < 150; ++i)
    {
        RunFor(10, 10);
        if (pSpinner->CurrentVal != iLast)
        {
            au32StepAt.push_back(KitGetTicks() - u32Start);
            iLast = pSpinner->CurrentVal;
        }
    }
    ASSERT_GE(au32StepAt.size(), 3u);
    // The first step no earlier than the long press, then one per interval.
    EXPECT_GE(au32StepAt[0], 500u);
    for (size_t i = 1; i < au32StepAt.size(); ++i)
        EXPECT_NEAR(static_cast<double>(au32StepAt[i] - au32StepAt[i - 1]), 200.0, 10.0);
    // Also catches two steps within one slice, which the loop would have written down as one.
    EXPECT_EQ(pSpinner->CurrentVal, 10 + static_cast<int32_t>(au32StepAt.size()));
    Release();
    RunFor(200);
    // The release adds one step of its own: with n steps while held, the value goes from 10 + n to
    // 11 + n. The second check, a second later, shows that the repeat has ended.
    EXPECT_EQ(pSpinner->CurrentVal, 11 + static_cast<int32_t>(au32StepAt.size()));
    RunFor(1000);
    EXPECT_EQ(pSpinner->CurrentVal, 11 + static_cast<int32_t>(au32StepAt.size()));
}

TEST_F(ComponentsNumericalSpinnerTest, NothingShowsUntilTheValueIsFirstSet)
{
    // Made without addSpinner, which would already set a value.
    auto* pSpinner = AddWidget<ComponentsNumericalSpinner>(kBounds);
    Settle();
    EXPECT_TRUE(pSpinner->ValueView.String.IsEmpty());
    pSpinner->OnSetCurrentVal(5);
    Settle();
    EXPECT_EQ(shown(pSpinner), "05");
}

TEST_F(ComponentsNumericalSpinnerTest, CrossedLimitsNeitherLoopNorLeaveThem)
{
    // Minimum above maximum: every setter and step ends at once on a limit.
    auto* pSpinner = addSpinner(10, 0, 5);
    // Either limit is accepted, but not the 5 that was given, since it satisfies neither limit.
    EXPECT_TRUE(pSpinner->CurrentVal == 10 || pSpinner->CurrentVal == 0);
    for (KitPoint at : {kUp, kDown, kUp})
    {
        tap(at);
        EXPECT_TRUE(pSpinner->CurrentVal == 10 || pSpinner->CurrentVal == 0);
    }
    pSpinner->wrapAround = false;
    pSpinner->OnSetCurrentVal(-50);
    EXPECT_TRUE(pSpinner->CurrentVal == 10 || pSpinner->CurrentVal == 0);
}

TEST_F(ComponentsNumericalSpinnerTest, TheValueSitsBetweenTheButtonsInTheTextColour)
{
    // On the screen's background, so that the text's ink stands out.
    auto* pBackground = AddWidget<ComponentsRoundedVectorRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    pBackground->OnSetColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenBg,
                                                 &UtilsColorsHelperClass::OnSetColorScreenBg));
    auto* pSpinner = addSpinner(0, 59, 7);
    // The value keeps 70 px clear at the top and at the bottom: 70 to 130 in a height of 200, and
    // 70 to 230 in the height of 300 below.
    EXPECT_EQ(pSpinner->ValueView.Bounds, EwNewRect(0, 70, 80, 130));
    pSpinner->OnSetBounds(EwNewRect(100, 100, 220, 400));
    Settle();
    EXPECT_EQ(pSpinner->DownButton.Bounds, EwNewRect(0, 250, 120, 300));
    EXPECT_EQ(pSpinner->ValueView.Bounds, EwNewRect(0, 70, 120, 230));
    Gallery("NumericalSpinner-07");
    // Ink of the text colour in the value's rows only, between the buttons.
    const SRgb text = RgbOf(EwGetVariantOfColor(ResColorScreenText));
    // With equal colours every background pixel would count as ink and the row checks would mean
    // nothing.
    ASSERT_NE(text, RgbOf(EwGetVariantOfColor(ResColorScreenBg)));
    // Looks for the exact text colour in display rows y0 to y1 - 1 across the spinner's 120
    // columns. Blended pixels at the edge of a glyph do not count.
    auto inkedRows = [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 100; x < 220; ++x)
                if (Rgb(x, y) == text)
                    return true;
        return false;
    };
    // The spinner's top is at 100, so the value's rows 70 to 230 are display rows 170 to 330. The
    // two strips of 20 rows next to them must stay free of text.
    EXPECT_TRUE(inkedRows(170, 330));
    EXPECT_FALSE(inkedRows(150, 170));
    EXPECT_FALSE(inkedRows(330, 350));
}
}  // namespace
}  // namespace components_numerical_spinner_test
