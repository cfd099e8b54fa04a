// String displays, the overrun overlay, the cycle-count selector and the
// timers on the test clock: the texts shown for the values received, their
// colours by state, and the timer's layout by FreeType's advances.
#include "Components/ComponentsDisplay_StringValue.h"
#include "Components/ComponentsCycleCountDisplay.h"
#include "Components/ComponentsTimerComponent.h"
#include "Configs/ConfigsStyles.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace components_display_string_value_test
{
namespace
{
using namespace displaytest;

// A text record of 116 bytes.
Bytes textRecord(const std::string& strText)
{
    // The zero fill ends the text and pads the record. The copy checks no length, so a text must
    // be shorter than 116 bytes to stay inside the record and keep its end mark.
    Bytes b(116, 0);
    std::copy(strText.begin(), strText.end(), b.begin());
    return b;
}

// Two members whose texts follow the language (German: 1).
class CLanguageEnum : public ParameterTypeEnum
{
    KIT_CLASS(CLanguageEnum, ParameterTypeEnum, "Test::LanguageEnum")
public:
    // The 2 here, in GetNumbersOfValidEntry and in GetIDByIndex must agree.
    CLanguageEnum() { NoOfEntries = 2; }
    KitString GetTextByEnum(int32_t iId) override
    {
        // The language is read on each call and nothing is cached, so a display keeps an old text
        // until it asks again. Any id other than 0 gives the "On" member.
        return KitString(KitGetLanguage() == 1 ? (iId ? "Ein" : "Aus") : (iId ? "On" : "Off"));
    }
    KitString GetTextShortByEnum(int32_t iId) override { return GetTextByEnum(iId); }
    KitString GetTypeByEnum(int32_t /*iId*/) override { return KitString("MEMBER"); }
    int32_t GetNumbersOfValidEntry() override { return 2; }
    bool GetHideByEnum(int32_t /*iId*/) override { return false; }
    bool GetDisableByEnum(int32_t /*iId*/) override { return false; }
    KitString GetEnumName(int32_t iId) override { return GetTextByEnum(iId); }
    // Index and id are the same for 0 and 1; any other index, negative ones included, gives -1.
    int32_t GetIDByIndex(int32_t iIndex) override { return iIndex >= 0 && iIndex < 2 ? iIndex : -1; }
};

// Base fixture for the display tests below. It owns the parameters the tests create, so that
// widgets on the bench can go on using them.
class ComponentsStringDisplaysTest : public WidgetBench
{
protected:
    template <class T>
    KitRef<T> unbound()
    {
        KitRef<T> p = KitNew<T>();
        // The second reference keeps the parameter alive after the test body's own one is gone,
        // until the fixture itself is destroyed. It also lets a test pass a temporary straight to
        // a display.
        m_aKeep.push_back(p.get());
        return p;
    }
    std::vector<KitRef<KitObject>> m_aKeep;
};

TEST_F(ComponentsStringDisplaysTest, AStringDisplayShowsTheTextBeforeABraceAndReplacesASingleSpace)
{
    struct SCase
    {
        const char* Received;
        const char* Shown;
    };
    // The brace cuts off itself and what follows it. With the brace in first place nothing is
    // left, and that empty result stays empty: the dashes stand for a received single space, not
    // for an empty text.
    const SCase aCases[] = {{"word{more", "word"}, {" ", "--"}, {"plain text", "plain text"}, {"{hidden", ""}};
    auto* pDisplay = AddWidget<ComponentsDisplay_StringValue>(EwNewRect(10, 100, 300, 160));
    KitRef<StructsS_STRING> record = unbound<StructsS_STRING>();
    pDisplay->OnSetParameter(record);
    Settle();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Received);
        Receive(record, textRecord(c.Received));
        // The texts are compared after Settle, once the display has handled the arrival.
        Settle();
        EXPECT_EQ(pDisplay->ValueString.ToUtf8(), c.Shown);
        EXPECT_EQ(pDisplay->ValueText.String.ToUtf8(), c.Shown);
    }
    // The owner's replacement shows at once, even over a value.
    Receive(record, textRecord("value"));
    Settle();
    // The display already shows "value" here, so the new text must come from this call and not
    // from another arrival.
    pDisplay->OnSetReplaceString(KitString("n/a"));
    Settle();
    EXPECT_EQ(pDisplay->ValueText.String.ToUtf8(), "n/a");
    // A single space would have given "--" before; with the owner's replacement set it gives
    // "n/a".
    Receive(record, textRecord(" "));
    Settle();
    EXPECT_EQ(pDisplay->ValueText.String.ToUtf8(), "n/a");

    // Any other parameter: its value text with unit.
    KitRef<ParameterTypeUint32> count = unbound<ParameterTypeUint32>();
    // The value is written into the object before binding and no record arrives, so the display
    // has to read it when the parameter is set. The expectation uses the parameter's own formatter
    // and so does not fix the format.
    count->Value = 42;
    pDisplay->OnSetParameter(count);
    Settle();
    EXPECT_EQ(pDisplay->ValueText.String, count->GetValueAsString());
}

TEST_F(ComponentsStringDisplaysTest, ALanguageChangeRebuildsTextsTakenFromEnumerations)
{
    auto* pDisplay = AddWidget<ComponentsDisplay_StringValue>(EwNewRect(10, 100, 300, 160));
    KitRef<CLanguageEnum> onOff = unbound<CLanguageEnum>();
    onOff->ID = 1;
    pDisplay->OnSetParameter(onOff);
    Settle();
    EXPECT_EQ(pDisplay->ValueString.ToUtf8(), "On");
    // The id stays 1 and no value arrives; the language change alone must make the display fetch
    // its text again.
    KitSetLanguage(1);
    Settle();
    EXPECT_EQ(pDisplay->ValueString.ToUtf8(), "Ein");
    // Going back tests the other direction and leaves language 0 set when the test ends.
    KitSetLanguage(0);
    Settle();
    EXPECT_EQ(pDisplay->ValueString.ToUtf8(), "On");
}

TEST_F(ComponentsStringDisplaysTest, ScrollingTurnsWrappingOffAndDisabledTakesTheStylesColour)
{
    auto* pDisplay = AddWidget<ComponentsDisplay_StringValue>(EwNewRect(10, 100, 300, 160));
    Settle();
    EXPECT_TRUE(pDisplay->ValueText.WrapText);
    // No Settle follows the scrolling calls: the setter itself must update the inner text view.
    pDisplay->OnSetScrolling(true);
    EXPECT_FALSE(pDisplay->ValueText.WrapText);
    EXPECT_TRUE(pDisplay->ValueText.Scrolling);
    pDisplay->OnSetScrolling(false);
    EXPECT_TRUE(pDisplay->ValueText.WrapText);

    auto* pStyle = EwGetAutoObject(ConfigsEntryConfig);
    // If both colours were equal, the check after disabling would pass without any change, so the
    // test stops here.
    ASSERT_NE(pStyle->TextColorDefault, pStyle->TextColorDisabled);
    EXPECT_EQ(pDisplay->ValueText.Color, pStyle->TextColorDefault);
    pDisplay->OnSetEnabled(false);
    Settle();
    EXPECT_EQ(pDisplay->ValueText.Color, pStyle->TextColorDisabled);
    // The text fills the widget.
    EXPECT_EQ(pDisplay->ValueText.Bounds, EwNewRect(0, 0, 290, 60));
}

TEST_F(ComponentsStringDisplaysTest, TwoStringsJoinWithASpaceAndFallBackToTheReplacement)
{
    struct SCase
    {
        const char* First;
        const char* Second;
        const char* Shown;
    };
    // An empty first text still leaves the joining space, as in " 12:00". The replacement appears
    // when both texts are empty, and then two spaces follow the dashes.
    const SCase aCases[] = {
        {"Valid", "12:00", "Valid 12:00"},
        {"", "12:00", " 12:00"},
        {"", "", "--  "},
    };
    auto* pDisplay = AddWidget<ComponentsDisplay_2StringValues>(EwNewRect(10, 100, 300, 160));
    KitRef<StructsS_STRING> first = unbound<StructsS_STRING>();
    KitRef<StructsS_STRING> second = unbound<StructsS_STRING>();
    // The setters run against the reading order: OnSetParameter takes the text shown last,
    // OnSetParameter1 the one shown first.
    pDisplay->OnSetParameter(second);
    pDisplay->OnSetParameter1(first);
    Settle();
    // Numbers the first records. Rows two and three both have an empty first text, but send "{2"
    // and "{3", which differ as records and still show as empty.
    int32_t iRow = 0;
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Shown);
        // The second text must go in before the first. A new second text drops the first from the
        // display, and the first record arriving afterwards brings the joined text back.
        Receive(second, textRecord(c.Second));
        Settle();
        // What follows the brace makes each first record a change.
        Receive(first, textRecord(std::string(c.First) + "{" + std::to_string(++iRow)));
        Settle();
        EXPECT_EQ(pDisplay->ValueString.ToUtf8(), c.Shown);
    }
    // A new second text alone shows without the first until that changes.
    Receive(second, textRecord("13:00"));
    Settle();
    EXPECT_EQ(pDisplay->ValueString.ToUtf8(), "13:00");
    // This differs from the last first record, "{3", so it counts as a change and the two texts
    // are joined again.
    Receive(first, textRecord("Valid"));
    Settle();
    EXPECT_EQ(pDisplay->ValueString.ToUtf8(), "Valid 13:00");
}

TEST_F(ComponentsStringDisplaysTest, TheOverrunOverlayCountsArrivalsAfterTheAnswerAndPublishesNothing)
{
    auto* pOverlay = AddWidget<ComponentsDebugErrorsDisplay>(EwNewRect(10, 100, 200, 160));
    ParameterTypeUint32* pOverrun = EwGetAutoObject(ParametersNOTIFY_ALSA_OVERRUN);
    ParameterTypeUint32* pLost = EwGetAutoObject(ParametersMSG_Q_LOST_COUNTER);
    pOverlay->OnSetParameter(pOverrun);
    pOverlay->OnSetParameter1(pLost);
    Settle();
    // The result is dropped on purpose: it takes away what binding sent, so the later checks look
    // at what the arrivals cause.
    Sent();
    // Starting at -1 makes the first arrival, the answer to the request, bring the count to 0,
    // which shows nothing. The next arrival gives 1 and the text "A: 001".
    EXPECT_EQ(pOverlay->OverrunCount, -1);

    // The answer to the display's own request.
    Receive(pOverrun, le32(5));
    Settle();
    EXPECT_EQ(pOverlay->ValueString.ToUtf8(), "");
    // The display overwrites the consumed value with this marker. The stored value then differs
    // from the next 5, so an equal value can be told apart as a new arrival.
    EXPECT_EQ(pOverrun->Value, 0xFFFFFFFFu);
    // The value consumed is published nowhere.
    EXPECT_TRUE(WithoutRequests(Sent()).empty());

    // Equal values count as well.
    for (const char* pszShown : {"A: 001\n", "A: 002\n"})
    {
        Receive(pOverrun, le32(5));
        Settle();
        EXPECT_EQ(pOverlay->ValueString.ToUtf8(), pszShown);
    }
    // The second parameter's value is shown as it is, 7 as "007", whereas the "A" line shows the
    // number of arrivals and ignores their value.
    Receive(pLost, le32(7));
    Settle();
    EXPECT_EQ(pOverlay->ValueString.ToUtf8(), "A: 002\nM: 007\n");
    // A consumed value arriving again is no overrun.
    Receive(pOverrun, le32(0xFFFFFFFF));
    Settle();
    EXPECT_EQ(pOverlay->OverrunCount, 2);
    // Jumps ahead so that one more arrival gives 1234: three digits are the least width, and a
    // longer count is not cut.
    pOverlay->OverrunCount = 1233;
    Receive(pOverrun, le32(1));
    Settle();
    EXPECT_EQ(pOverlay->ValueString.ToUtf8(), "A: 1234\nM: 007\n");
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
}

// Cycle counts.

class ComponentsCycleCountSelectorTest : public ComponentsStringDisplaysTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because AddWidget below needs the bench.
        ComponentsStringDisplaysTest::SetUp();
        m_Count = unbound<ParameterTypeUint32>();
        m_Index = unbound<ParameterTypeUint32>();
        m_pSelector = AddWidget<ComponentsCycleCountSelector>(EwNewRect(100, 100, 258, 158));
        m_pSelector->OnSetParameter(m_Count);
        m_pSelector->OnSetParameter1(m_Index);
        Settle();
    }
    // Delivers both values before one Settle, so the selector is checked with the new pair and not
    // with a mix of old and new.
    void show(uint32_t u32Count, uint32_t u32Index)
    {
        Receive(m_Count, le32(u32Count));
        Receive(m_Index, le32(u32Index));
        Settle();
    }
    KitRef<ParameterTypeUint32> m_Count;
    KitRef<ParameterTypeUint32> m_Index;
    ComponentsCycleCountSelector* m_pSelector = nullptr;
};

TEST_F(ComponentsCycleCountSelectorTest, ShowsIndexOverCountOrTheAverage)
{
    // Right alignment goes with "index/count", centring with the average.
    constexpr int32_t kRight = KitTextAlignRight | KitTextAlignVertCenter;
    constexpr int32_t kCentred = KitTextAlignHorzCenter | KitTextAlignVertCenter;
    struct SCase
    {
        // The shown count is the sum of the upper and lower 16 bits: (3 << 16) | 2 gives 3 + 2 =
        // 5, and 0xFFFFFFFF gives 65535 + 65535 = 131070. A sum of 0 shows "---".
        uint32_t Count;
        // 0x7FFFFFFF asks for the average: the text becomes "av", centred, and the title is
        // hidden.
        uint32_t Index;
        const char* Shown;
        // A count of 0 changes the text but neither alignment nor title. So "---" is centred
        // without a title after "av", and right-aligned with its title after "3/7".
        int32_t Alignment;
        bool TitleShown;
    };
    // In order: each row starts from the state the row before left.
    const SCase aCases[] = {
        {5, 1, "1/5", kRight, true},
        {(3u << 16) | 2u, 2, "2/5", kRight, true},
        {5, 0x7FFFFFFF, "av", kCentred, false},
        {0, 3, "---", kCentred, false},  // keeps what the average left
        {7, 3, "3/7", kRight, true},
        {0, 1, "---", kRight, true},
        {0xFFFFFFFF, 4, "4/131070", kRight, true},
    };
    // The rows share one selector and must keep their order, since the two "---" rows depend on
    // the row before.
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Shown);
        show(c.Count, c.Index);
        EXPECT_EQ(m_pSelector->CountText.FormatString.ToUtf8(), c.Shown);
        EXPECT_EQ(m_pSelector->CountText.Alignment, c.Alignment);
        EXPECT_EQ(m_pSelector->TitleText.HasState(KitViewStateVisible), c.TitleShown);
    }
}

TEST_F(ComponentsCycleCountSelectorTest, TheFrameKeepsItsOwnColourUntilAnOwnerSetsAnother)
{
    UtilsColorsHelperClass* pColors = EwGetAutoObject(UtilsColors);
    // The owner passes a reference to a property, by getter and setter, and not a plain colour.
    // Passing the screen background leaves the frame in its own colour; signal red further down
    // replaces it.
    m_pSelector->OnSetBackgroundColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetColorScreenBg,
                                                           &UtilsColorsHelperClass::OnSetColorScreenBg));
    Settle();
    // The pixel checks read the drawn picture, so Render must come after Settle. The widget starts
    // at (100, 100), so the frame's top is at y 110 and the pixel tested at y 112 lies just below
    // it.
    Render();
    // Inside the frame (inset 7, 10) along its straight top edge, above the
    // texts' ink.
    EXPECT_EQ(Rgb(180, 112), RgbOf(EwGetVariantOfColor(ResColorStartBtnFocusedBg)));
    m_pSelector->OnSetBackgroundColor(KitPropRef<KitColor>(pColors, &UtilsColorsHelperClass::OnGetSignalRed,
                                                           &UtilsColorsHelperClass::OnSetSignalRed));
    Settle();
    Render();
    EXPECT_EQ(Rgb(180, 112), RgbOf(EwGetVariantOfColor(ResSignalRed)));
}

TEST_F(ComponentsCycleCountSelectorTest, TheDisplayShowsTheCountsValueTextInsideItsFrame)
{
    // The style is chosen before the display is created, so it is in force from construction on.
    KitSetStyles(1);  // BLUE_DARK: white screen text
    auto* pDisplay = AddWidget<ComponentsCycleCountDisplay>(EwNewRect(100, 300, 300, 380));
    KitRef<ParameterTypeUint32> cycles = unbound<ParameterTypeUint32>();
    pDisplay->OnSetParameter(cycles);
    Settle();
    Receive(cycles, le32(12));
    Settle();
    EXPECT_EQ(pDisplay->CountText.String, cycles->GetValueAsString());
    // The widget is 200 by 80; an inset of 7 at the sides and 10 above and below leaves 7 to 193
    // and 10 to 70.
    EXPECT_EQ(pDisplay->Frame.Bounds, EwNewRect(7, 10, 193, 70));
    EXPECT_EQ(pDisplay->TitleText.Bounds, pDisplay->Frame.Bounds);
    EXPECT_EQ(pDisplay->CountText.Bounds.Point1.X, 7);
    EXPECT_EQ(pDisplay->CountText.Bounds.Point2.X, 193);
    EXPECT_EQ(pDisplay->CountText.Color, EwGetVariantOfColor(ResColorScreenText));
    EXPECT_EQ(pDisplay->TitleText.Color, EwGetVariantOfColor(ResColorScreenText));
}

TEST_F(ComponentsCycleCountSelectorTest, ATitleSetEmptyFirstKeepsTheConstructedTitle)
{
    auto* pDisplay = AddWidget<ComponentsCycleCountDisplay>(EwNewRect(100, 300, 258, 358));
    // An empty title given before any other is ignored and the constructed text stays; the
    // non-empty one below replaces it.
    pDisplay->OnSetTitleString(KitString(""));
    Settle();
    EXPECT_EQ(pDisplay->TitleText.String.ToUtf8(), "# Cycle:");
    pDisplay->OnSetTitleString(KitString("Decay:"));
    Settle();
    EXPECT_EQ(pDisplay->TitleText.String.ToUtf8(), "Decay:");
}

// Timers.

class ComponentsTimerTest : public ComponentsStringDisplaysTest
{
protected:
    static constexpr int32_t kLeft = 100;
    static constexpr int32_t kWidth = 200;

    // Creates a timer together with a fresh record. It must run before receive(), which writes to
    // m_Record, and a second call would redirect receive() to the newer timer.
    ComponentsTimerWithStructuredTimeParameter* addTimer()
    {
        auto* pTimer =
            AddWidget<ComponentsTimerWithStructuredTimeParameter>(EwNewRect(kLeft, 100, kLeft + kWidth, 160));
        m_Record = unbound<StructsS_TIMER>();
        pTimer->OnSetParameter(m_Record);
        Settle();
        return pTimer;
    }
    void receive(uint8_t h, uint8_t m, uint8_t s, uint8_t defined)
    {
        // The byte order is hours, minutes, seconds, then the defined flag; with the flag at 0 the
        // fields show dashes whatever the other bytes hold.
        Receive(m_Record, Bytes{h, m, s, defined});
        Settle();
    }
    // Returns the five texts from left to right, so one comparison covers the whole timer.
    static std::vector<std::string> texts(ComponentsTimerComponent* p)
    {
        return {p->HoursText.String.ToUtf8(), p->HoursColon.String.ToUtf8(), p->MinutesText.String.ToUtf8(),
                p->MinutesColon.String.ToUtf8(), p->SecondsText.String.ToUtf8()};
    }
    KitRef<StructsS_TIMER> m_Record;
};

TEST_F(ComponentsTimerTest, FieldsAreTwoNinesWideAndCentred)
{
    ComponentsTimerWithStructuredTimeParameter* pTimer = addTimer();
    receive(5, 7, 9, 1);
    EXPECT_EQ(texts(pTimer), (std::vector<std::string>{"05", ":", "07", ":", "09"}));
    // The expected layout is built from measured advances instead of fixed pixels, so it follows
    // the font.
    const int32_t a = TextAdvance(ResFontT3, KitString("9"));
    const int32_t c = TextAdvance(ResFontT3, KitString(":"));
    // With an advance of 0 the fields would have no width and the checks below would say nothing.
    ASSERT_GT(a, 0);
    ASSERT_GT(c, 0);
    struct SField
    {
        const ViewsText* View;
        int32_t Left;
        int32_t Width;
    };
    // Six digits and two colons are centred in the width. With a = 20 and c = 8, for example, they
    // take 136 of 200, so x0 is 32. An odd remainder is rounded down, leaving the extra pixel on
    // the right.
    const int32_t x0 = (kWidth - 6 * a - 2 * c) / 2;
    // Each field starts where the one before ends, without a gap.
    for (const SField& f :
         {SField{&pTimer->HoursText, x0, 2 * a}, SField{&pTimer->HoursColon, x0 + 2 * a, c},
          SField{&pTimer->MinutesText, x0 + 2 * a + c, 2 * a}, SField{&pTimer->MinutesColon, x0 + 4 * a + c, c},
          SField{&pTimer->SecondsText, x0 + 4 * a + 2 * c, 2 * a}})
    {
        SCOPED_TRACE(f.View->String.ToUtf8());
        EXPECT_EQ(f.View->Bounds.Point1.X, f.Left);
        EXPECT_EQ(f.View->Bounds.Point2.X - f.View->Bounds.Point1.X, f.Width);
        EXPECT_EQ(f.View->Bounds.Point2.Y, 60);
    }
    // Drawn where laid out: the first digit's ink starts inside the hours.
    Render();
    // The reference colour comes from near the widget's corner, to the left of where the hours
    // start.
    const SRgb background = Rgb(kLeft + 1, 101);
    // Staying at -1 means no ink was found, and the lower bound check below then fails.
    int32_t iFirstInk = -1;
    // Columns are the outer loop, so the first hit is the leftmost ink and not the topmost. The
    // break leaves the column, and the loop condition then ends the search.
    for (int32_t x = kLeft; x < kLeft + kWidth && iFirstInk < 0; ++x)
        for (int32_t y = 100; y < 160; ++y)
            if (Rgb(x, y) != background)
            {
                iFirstInk = x;
                break;
            }
    EXPECT_GE(iFirstInk, kLeft + x0);
    EXPECT_LT(iFirstInk, kLeft + x0 + a);

    // Visibility and layout are checked without a Settle, so the setter must update both itself.
    pTimer->OnSetHideHours(true);
    EXPECT_FALSE(pTimer->HoursText.HasState(KitViewStateVisible));
    EXPECT_FALSE(pTimer->HoursColon.HasState(KitViewStateVisible));
    // Four digits and one colon remain and are centred anew: with a = 20 and c = 8 they take 88,
    // so x1 is 56.
    const int32_t x1 = (kWidth - 4 * a - c) / 2;
    EXPECT_EQ(pTimer->MinutesText.Bounds.Point1.X, x1);
    EXPECT_EQ(pTimer->MinutesColon.Bounds.Point1.X, x1 + 2 * a);
    EXPECT_EQ(pTimer->SecondsText.Bounds.Point1.X, x1 + 2 * a + c);
}

TEST_F(ComponentsTimerTest, UndefinedAndLongTimes)
{
    ComponentsTimerWithStructuredTimeParameter* pTimer = addTimer();
    // The same times as a defined record would show, so the dashes come from the flag alone.
    receive(5, 7, 9, 0);
    EXPECT_EQ(texts(pTimer), (std::vector<std::string>{"--", ":", "--", ":", "--"}));
    // Two digits are the least width, not a limit: 123 hours keep all three digits while 0 and 1
    // are padded.
    receive(123, 0, 1, 1);
    EXPECT_EQ(texts(pTimer), (std::vector<std::string>{"123", ":", "00", ":", "01"}));
    // Another kind of parameter changes nothing.
    pTimer->OnSetParameter(unbound<ParameterTypeUint32>());
    Settle();
    EXPECT_EQ(texts(pTimer), (std::vector<std::string>{"123", ":", "00", ":", "01"}));
}

TEST_F(ComponentsTimerTest, TheStyleColoursByStateDisabledWinningOverFocus)
{
    ComponentsTimerWithStructuredTimeParameter* pTimer = addTimer();
    auto* pStyle = EwGetAutoObject(ConfigsTimerConfig);
    pTimer->OnSetAppearance(pStyle);
    Settle();
    EXPECT_EQ(pTimer->MinutesText.Color, pStyle->TextColorDefault);
    // The digits are expected in ResFontT3, the font the layout test measures with, while the
    // colons take the label font of the style.
    EXPECT_EQ(pTimer->MinutesText.Font.get(), KitLoadFont(ResFontT3));
    EXPECT_EQ(pTimer->HoursColon.Font.get(), pStyle->LabelFont.get());
    Container()->OnSetFocus(pTimer);
    Settle();
    // The focus colour is checked if the timer has taken the focus; the disabled colour below must
    // hold in either case.
    if (pTimer->HasState(KitViewStateFocused))
    {
        EXPECT_EQ(pTimer->MinutesText.Color, pStyle->TextColorFocused);
    }
    pTimer->OnSetEnabled(false);
    Settle();
    EXPECT_EQ(pTimer->MinutesText.Color, pStyle->TextColorDisabled);
    EXPECT_EQ(pTimer->HoursColon.Color, pStyle->TextColorDisabled);
}

TEST_F(ComponentsTimerTest, Gallery)
{
    KitSetStyles(1);
    auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
    pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    // The rectangle covers the whole display, so it goes to the back, behind the widgets to be
    // pictured.
    Container()->RestackBack(pBackground);
    ComponentsTimerWithStructuredTimeParameter* pTimer = addTimer();
    receive(5, 7, 9, 1);
    const KitRect area = EwNewRect(kLeft, 100, kLeft + kWidth, 160);
    // Taken before the hours are hidden, as the picture to compare the second one with.
    const KitPngImage withHours = Gallery("TimerWithStructuredTimeParameter-hours");
    pTimer->OnSetHideHours(true);
    Settle();
    EXPECT_TRUE(Differs(withHours, Gallery("TimerWithStructuredTimeParameter-no-hours"), area));

    // The selector is placed at the same corner, so the timer has to go first or both would be in
    // the pictures.
    Container()->Remove(pTimer);
    auto* pSelector = AddWidget<ComponentsCycleCountSelector>(EwNewRect(100, 100, 258, 158));
    KitRef<ParameterTypeUint32> count = unbound<ParameterTypeUint32>();
    KitRef<ParameterTypeUint32> index = unbound<ParameterTypeUint32>();
    pSelector->OnSetParameter(count);
    pSelector->OnSetParameter1(index);
    pSelector->OnSetTitleString(KitString("Decay"));
    Receive(count, le32(5));
    Receive(index, le32(2));
    Settle();
    const KitPngImage counted = Gallery("CycleCountSelector-2of5");
    // The count stays at 5 and the index alone changes, so the difference comes from switching to
    // the average.
    Receive(index, le32(0x7FFFFFFF));
    Settle();
    EXPECT_TRUE(Differs(counted, Gallery("CycleCountSelector-av"), EwNewRect(100, 100, 258, 158)));
}
}  // namespace
}  // namespace components_display_string_value_test
