// The popup frame on the test clock: where its separator runs, which
// buttons and separator show for the popup-button objects, the title bar,
// the slots the buttons activate and the conditions they share.
#include "Components/ComponentsPopupBackground.h"
#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace components_popup_background_test
{
namespace
{
using namespace displaytest;

// Builds popup frames on the bench, gives them button objects, titles and slots, and checks the
// state of their child views, the signals they send and single pixels. Button1 and onButton1
// belong to the right button, Button2 and onButton2 to the left one. A test sets properties, calls
// Settle() so that the frame applies them, and calls Render() before it reads pixels. CTapCounter
// receives both slots and counts them apart, so a swapped or repeated signal shows.
class CTapCounter : public KitObject
{
    KIT_CLASS(CTapCounter, KitObject, "Test::PopupTapCounter")
public:
    void right(KitObject*) { ++iRight; }
    void left(KitObject*) { ++iLeft; }
    int32_t iRight = 0;
    int32_t iLeft = 0;
};

class ComponentsPopupBackgroundTest : public WidgetBench
{
protected:
    // Display rows of the popup: it covers 100 to 359. HEIGHT here is the height of the popup, not
    // of the display.
    static constexpr int32_t TOP = 100;
    static constexpr int32_t HEIGHT = 260;

    ComponentsPopupBackground* addPopup(int32_t iWidth, int32_t iLeft = 0)
    {
        auto* pPopup = AddWidget<ComponentsPopupBackground>(EwNewRect(iLeft, TOP, iLeft + iWidth, TOP + HEIGHT));
        // A background that the separator's grey stands out from.
        UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
        pPopup->OnSetBackgroundColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenBg,
                                                          &UtilsColorsHelperClass::OnSetColorScreenBg));
        return pPopup;
    }
    // Makes a new object at each call. That matters, because the frame takes an object it already
    // holds for no change, whatever ID it carries by then.
    static KitRef<EnumsE_POPUP_BUTTON> button(int32_t iId)
    {
        KitRef<EnumsE_POPUP_BUTTON> pButton = KitNew<EnumsE_POPUP_BUTTON>();
        pButton->OnSetID(iId);
        return pButton;
    }
    // Samples row 300, which is 60 above the popup's bottom edge, where the separator runs. It
    // reads the last render, so Render() must come first.
    bool separatorAt(int32_t x) { return Rgb(x, TOP + HEIGHT - 60) == RgbOf(EwGetVariantOfColor(ResColorDisabledText)); }
};

TEST_F(ComponentsPopupBackgroundTest, TheSeparatorKeepsAMarginOnlyAtTheFullDisplayWidth)
{
    struct SCase
    {
        int32_t Width;
        int32_t Left;
        int32_t FirstInked;   // display x
        int32_t LastInked;
    };
    // At 480 the line keeps 25 px free on both sides: first column 25, last 480 - 25 - 1 = 454. At
    // 400, placed at 40, it runs from edge to edge: 40 to 40 + 400 - 1 = 439.
    for (const SCase& c : {SCase{480, 0, 25, 454}, SCase{400, 40, 40, 439}})
    {
        SCOPED_TRACE(c.Width);
        auto* pPopup = addPopup(c.Width, c.Left);
        // One visible button is needed, as the separator is hidden without any.
        pPopup->OnSetButton2(button(1));
        Settle();
        Render();
        EXPECT_TRUE(separatorAt(c.FirstInked));
        EXPECT_TRUE(separatorAt(c.LastInked));
        // The neighbours just outside prove that the line ends exactly there and does not merely
        // pass through the two columns.
        EXPECT_FALSE(separatorAt(c.FirstInked - 1));
        EXPECT_FALSE(separatorAt(c.LastInked + 1));
        Container()->Remove(pPopup);
        Settle();
    }
}

TEST_F(ComponentsPopupBackgroundTest, ButtonsAndSeparatorFollowThePopupButtonObjects)
{
    // An empty optional means that the setter is not called at all, while 0 passes an object whose
    // ID is 0. Both must leave the right button hidden.
    struct SCase
    {
        const char* Name;
        std::optional<int32_t> Button1;
        std::optional<int32_t> Button2;
        bool Right;
        bool Left;
        bool Separator;
    };
    // The separator follows the visible buttons and not the objects given: a right button of value
    // 0 alone shows none, and beside a left button the left one brings it.
    const SCase aCases[] = {
        {"none", std::nullopt, std::nullopt, false, false, false},
        {"value 0 right", 0, std::nullopt, false, false, false},
        {"left only", std::nullopt, 1, false, true, true},
        {"value 0 right beside a left", 0, 1, false, true, true},
        {"right only", 3, std::nullopt, true, false, true},
        {"both", 3, 1, true, true, true},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        auto* pPopup = addPopup(480);
        if (c.Button1)
            pPopup->OnSetButton1(button(*c.Button1));
        if (c.Button2)
            pPopup->OnSetButton2(button(*c.Button2));
        Settle();
        EXPECT_EQ(pPopup->RightButton.HasState(KitViewStateVisible), c.Right);
        EXPECT_EQ(pPopup->LeftButton.HasState(KitViewStateVisible), c.Left);
        EXPECT_EQ(pPopup->ButtonSeparator.HasState(KitViewStateVisible), c.Separator);
        Container()->Remove(pPopup);
        Settle();
    }

    // The label in capitals (the text is "Discard"); clearing the one button hides the separator again.
    auto* pPopup = addPopup(480);
    pPopup->OnSetButton1(button(11));
    Settle();
    EXPECT_EQ(pPopup->RightButton.Label, KitString("DISCARD"));
    // A new object with ID 0 clears the button. Changing the ID in the object given before would
    // go unnoticed.
    pPopup->OnSetButton1(button(0));
    Settle();
    EXPECT_FALSE(pPopup->RightButton.HasState(KitViewStateVisible));
    EXPECT_FALSE(pPopup->ButtonSeparator.HasState(KitViewStateVisible));
}

TEST_F(ComponentsPopupBackgroundTest, TheSameButtonObjectAgainIsNoChangeEvenWithAnotherValue)
{
    auto* pPopup = addPopup(480);
    KitRef<EnumsE_POPUP_BUTTON> pOk = button(3);
    pPopup->OnSetButton1(pOk);
    Settle();
    // The ID changes inside the object the frame already holds. Giving the same object again is
    // then no change, so the button stays visible although 0 would hide it.
    pOk->OnSetID(0);
    pPopup->OnSetButton1(pOk);
    Settle();
    EXPECT_TRUE(pPopup->RightButton.HasState(KitViewStateVisible));
}

TEST_F(ComponentsPopupBackgroundTest, ATitleShowsTheBarWhichStaysWithAnEmptyText)
{
    auto* pPopup = addPopup(480);
    Settle();
    Render();
    const SRgb barColor = RgbOf(EwGetVariantOfColor(ResColoStatusBar));
    EXPECT_FALSE(pPopup->TitleBar.HasState(KitViewStateVisible));

    pPopup->OnSetTitle(KitString("Timer"));
    Settle();
    EXPECT_TRUE(pPopup->TitleBar.HasState(KitViewStateVisible));
    EXPECT_TRUE(pPopup->TitleText.HasState(KitViewStateVisible));
    EXPECT_EQ(pPopup->TitleText.String, KitString("Timer"));

    // An empty title is not the same as none: once a title was given, the bar stays and only its
    // text goes.
    pPopup->OnSetTitle(KitString());
    Settle();
    EXPECT_TRUE(pPopup->TitleBar.HasState(KitViewStateVisible));
    EXPECT_TRUE(pPopup->TitleText.String.IsEmpty());
    Render();
    // Away from the rounded corners, in the bar's 83 rows.
    EXPECT_EQ(Rgb(240, TOP + 40), barColor);
    // Row 80 is close to the bar's last row, 82, so this pixel checks its height as well as its
    // colour near the left edge.
    EXPECT_EQ(Rgb(10, TOP + 80), barColor);
}

TEST_F(ComponentsPopupBackgroundTest, AButtonTapSignalsItsSlotOnce)
{
    auto* pPopup = addPopup(480);
    KitRef<CTapCounter> counter = KitNew<CTapCounter>();
    // The slots are connected before the buttons get their objects, so the order here is slots
    // first, then buttons.
    pPopup->OnSetonButton1(KitSlot(counter.get(), &CTapCounter::right));
    pPopup->OnSetonButton2(KitSlot(counter.get(), &CTapCounter::left));
    pPopup->OnSetButton1(button(3));
    pPopup->OnSetButton2(button(1));
    Settle();

    // Aims at the middle of the right half, x from 240 to 480, and 30 px above the bottom edge.
    // The second tap uses the middle of the left half.
    Tap(KitPoint{360, TOP + HEIGHT - 30});
    RunFor(200);
    EXPECT_EQ(counter->iRight, 1);
    EXPECT_EQ(counter->iLeft, 0);
    // Keeps the second tap from counting as a double tap.
    m_Kit.Advance(1000);
    Tap(KitPoint{120, TOP + HEIGHT - 30});
    RunFor(200);
    // Still 1: the left tap must not reach the right slot.
    EXPECT_EQ(counter->iRight, 1);
    EXPECT_EQ(counter->iLeft, 1);
}

TEST_F(ComponentsPopupBackgroundTest, AConditionOnTheFrameDisablesBothButtons)
{
    auto* pPopup = addPopup(480);
    // Disables while state bit 3 of word A is set.
    pPopup->GlobalState0 = (3u << 2) | 2u;
    pPopup->OnSetButton1(button(3));
    pPopup->OnSetButton2(button(1));
    Settle();
    // The condition set above is 3 * 4 + 2 = 14, with the bit number above the two lowest bits.
    // This first state has the bit clear and gives the enabled starting point.
    ReceiveGlobalState(0, 0);
    EXPECT_FALSE(pPopup->RightButton.disabledByGlobalState);
    // Sets bit 3 of the first word. The condition was given to the frame only, so both buttons
    // changing shows that it is passed on to them.
    ReceiveGlobalState(1u << 3, 0);
    EXPECT_TRUE(pPopup->RightButton.disabledByGlobalState);
    EXPECT_TRUE(pPopup->LeftButton.disabledByGlobalState);
    ReceiveGlobalState(0, 0);
    EXPECT_FALSE(pPopup->LeftButton.disabledByGlobalState);
}

TEST_F(ComponentsPopupBackgroundTest, Gallery)
{
    auto* pPopup = addPopup(480);
    pPopup->OnSetTitle(KitString("Delete file"));
    pPopup->OnSetButton1(button(3));
    Settle();
    // The first picture has the right button only and is the base for the comparison.
    const KitPngImage one = Gallery("PopupBackground-one-button");
    pPopup->OnSetButton2(button(1));
    Settle();
    const KitPngImage two = Gallery("PopupBackground-two-buttons");
    // Compares only the left half of the bottom 60 rows, where the second button appears. A change
    // elsewhere would not make this pass.
    EXPECT_TRUE(Differs(one, two, EwNewRect(0, TOP + HEIGHT - 60, 240, TOP + HEIGHT)));
}
}  // namespace
}  // namespace components_popup_background_test
