// The numeric keypad on the test clock: taps on its keys are touches
// through the root at the keys' rectangles, and what they type arrives in a
// focused text field; the decimal key and its number format, the OK and
// sign keys, and the keypad's looks on PNG renders.
#include "Components/ComponentsEditText.h"
#include "Components/ComponentsNumKeyboard.h"
#include "Enums/Enums.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsMeasValueHelper.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>

namespace components_num_keyboard_test
{
namespace
{
using namespace displaytest;

class CKeypadCounter : public KitObject
{
    KIT_CLASS(CKeypadCounter, KitObject, "Test::KeypadCounter")
public:
    void ok(KitObject*) { ++iOk; }
    void sign(KitObject*) { ++iSign; }
    int32_t iOk = 0;
    int32_t iSign = 0;
};

class ComponentsNumKeyboardTest : public WidgetBench
{
protected:
    static constexpr int32_t TOP = 400;

    void TearDown() override
    {
        KitSetStyles(0);
        WidgetBench::TearDown();
    }
    void SetUp() override
    {
        WidgetBench::SetUp();
        m_pEditor = AddWidget<ComponentsEditText>(EwNewRect(40, 100, 440, 140));
        Settle();
        Tap(KitPoint{240, 120});
        Settle();
        m_Kit.Advance(1000);
    }
    ComponentsNumKeyboard* addKeypad()
    {
        auto* pKeypad = AddWidget<ComponentsNumKeyboard>(EwNewRect(0, TOP, 480, TOP + 300));
        Settle();
        return pKeypad;
    }
    // A tap at the middle of a key, well apart from the last one.
    void tapKey(const ComponentsKeyBoardKey& key)
    {
        const KitRect r = key.Bounds;
        Tap(KitPoint{(r.Point1.X + r.Point2.X) / 2, TOP + (r.Point1.Y + r.Point2.Y) / 2});
        Settle();
        m_Kit.Advance(1000);
    }
    void tapAt(KitPoint at)
    {
        Tap(KitPoint{at.X, TOP + at.Y});
        Settle();
        m_Kit.Advance(1000);
    }
    std::u16string typed() { return std::u16string(m_pEditor->OnGetString().View()); }

    ComponentsEditText* m_pEditor = nullptr;
};

TEST_F(ComponentsNumKeyboardTest, DigitsDecimalAndBackspaceTypeIntoTheFocusedField)
{
    auto* pKeypad = addKeypad();
    for (const KitPoint at : {KitPoint{66, 41}, KitPoint{182, 41}, KitPoint{416, 41}, KitPoint{298, 185}, KitPoint{124, 257},
                              KitPoint{298, 257}, KitPoint{182, 113}})
        tapAt(at);
    // 1, 2, backspace, 9, 0, ".", 5
    EXPECT_EQ(typed(), u"190.5");

    // Outside every key nothing is typed.
    tapAt(KitPoint{2, 2});
    EXPECT_EQ(typed(), u"190.5");
    (void)pKeypad;
}

TEST_F(ComponentsNumKeyboardTest, WithoutDecimalsTheZeroKeyIsWideAndCentred)
{
    auto* pKeypad = addKeypad();
    pKeypad->OnSetDecimalsAllowed(false);
    Settle();
    EXPECT_FALSE(pKeypad->DecimalKey.HasState(KitViewStateVisible));
    EXPECT_EQ(pKeypad->DigitKeys[9].Bounds, EwNewRect(66, 222, 298, 292));
    // The decimal key's old place now types 0.
    tapAt(KitPoint{290, 257});
    EXPECT_EQ(typed(), u"0");

    // The 0 key's face spans its rectangle: its colour at both ends, the
    // ground just beyond.
    const KitPngImage& image = Gallery("NumKeyboard-no-decimals");
    (void)image;
    const SRgb face = RgbOf(pKeypad->DigitKeys[9].Color);
    EXPECT_EQ(Rgb(68, TOP + 257), face);
    EXPECT_EQ(Rgb(295, TOP + 257), face);
    EXPECT_NE(Rgb(64, TOP + 257), face);
    EXPECT_NE(Rgb(300, TOP + 257), face);

    pKeypad->OnSetDecimalsAllowed(true);
    Settle();
    EXPECT_EQ(pKeypad->DigitKeys[9].Bounds, EwNewRect(8, 222, 240, 292));
    Gallery("NumKeyboard-decimals");
}

TEST_F(ComponentsNumKeyboardTest, TheCommaFormatTypesAComma)
{
    KitSetStyles(UtilsMeasValueHelper::STYLE_DECIMAL_COMMA);
    auto* pKeypad = addKeypad();
    tapKey(pKeypad->DigitKeys[0]);
    tapKey(pKeypad->DecimalKey);
    tapKey(pKeypad->DigitKeys[4]);
    EXPECT_EQ(typed(), u"1,5");
}

TEST_F(ComponentsNumKeyboardTest, OkShowsOnceSetAndActsOnlyWhileEnabledTheSignSignalsAtOnce)
{
    auto* pKeypad = addKeypad();
    KitRef<CKeypadCounter> counter = KitNew<CKeypadCounter>();
    pKeypad->OnOk = KitSlot(counter.get(), &CKeypadCounter::ok);
    pKeypad->OnChangeSign = KitSlot(counter.get(), &CKeypadCounter::sign);
    EXPECT_FALSE(pKeypad->OkKey.HasState(KitViewStateVisible));
    tapKey(pKeypad->OkKey);
    EXPECT_EQ(counter->iOk, 0);

    KitRef<EnumsE_POPUP_BUTTON> apply = KitNew<EnumsE_POPUP_BUTTON>();
    apply->OnSetID(2);
    pKeypad->OnSetOkButton(apply);
    Settle();
    EXPECT_TRUE(pKeypad->OkKey.HasState(KitViewStateVisible));
    EXPECT_EQ(pKeypad->OkKey.Label.String, KitNew<EnumsE_POPUP_BUTTON>()->GetTextByEnum(2));
    tapKey(pKeypad->OkKey);
    EXPECT_EQ(counter->iOk, 1);
    EXPECT_EQ(typed(), u"");

    pKeypad->OnSetOkKeyEnabled(false);
    Settle();
    Render();
    EXPECT_EQ(Rgb(416, TOP + 160), RgbOf(EwGetVariantOfColor(ResColorBtnDisabledBg)));
    tapKey(pKeypad->OkKey);
    EXPECT_EQ(counter->iOk, 1);

    tapKey(pKeypad->SignKey);
    EXPECT_EQ(counter->iSign, 1);
    pKeypad->OnSetNegativeAllowed(false);
    Settle();
    EXPECT_EQ(pKeypad->OkKey.Bounds.Point1.Y, 78);
    tapAt(KitPoint{416, 113});   // where the sign key was: now the OK key
    EXPECT_EQ(counter->iSign, 1);
}
}  // namespace
}  // namespace components_num_keyboard_test
