// The measured-value panels and the numerical list on the test clock: what
// the records received through the panel parameters show, in which colour
// and where the digits' ink lies on the render, which popup the button asks
// for, and how the list arranges its panels and the series row.
#include "Components/ComponentsDisplay_MeasValue.h"
#include "Components/ComponentsSLM_Numerical_List.h"
#include "Enums/Enums.h"
#include "Enums/EnumsMeasurement.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace components_display_meas_value_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kDark = 1;  // BLUE_DARK: white screen text
constexpr uint32_t kTwoDecimals = 8;
constexpr uint32_t kComma = 16;
constexpr uint32_t kSeriesBit = 0x40000;
constexpr uint32_t kConfigurationActive = 0x100;  // bit 8 of word B
// Not constexpr like its neighbour, because std::nanf is no constant expression.
const float kNaN = std::nanf("");
constexpr float kInf = std::numeric_limits<float>::infinity();

// Macros rather than constants, so that they join with a literal beside them, as in UNDERLOAD
// "12.0". The characters between the two accents are the ones the text view puts into its
// subscript segment.
#define UNDERLOAD "\u0060<\u00B4"
#define OVERLOAD "\u0060!!!\u00B4"

// A measured-value record as the measurement program sends it.
Bytes measVal(float fValue, uint8_t u8Range = 0, uint8_t u8Limit = 0, uint8_t u8Scale = 4)
{
    const uint32_t u32 = std::bit_cast<uint32_t>(fValue);
    // Eight bytes: the float's bit pattern with the lowest byte first, then range, limit, a zero
    // and the unit scale. 1.5 has the pattern 0x3FC00000 and goes out as 00 00 C0 3F. The default
    // scale 4 shows the unit without a prefix.
    return Bytes{static_cast<uint8_t>(u32),
                 static_cast<uint8_t>(u32 >> 8),
                 static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24),
                 u8Range,
                 u8Limit,
                 0,
                 u8Scale};
}

// Selects the panel class that addPanel() creates.
enum class EPanel
{
    Small,
    Middle,
    Big,
    Stipa
};

class ComponentsDisplay_MeasValueTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The styles come before the background, since EwGetVariantOfColor picks the colour for
        // the styles in force. The ink helpers compare pixels with that same colour; with a
        // background from another scheme, every empty pixel would count as ink.
        KitSetStyles(kDark);
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    }

    // The enumeration maps a panel's number to its value parameter. It is a temporary that ends
    // with this call, and the plain pointer returned holds no reference, so the parameter has to
    // be kept alive elsewhere.
    static ParameterParameter* valueOf(int32_t iPanel)
    {
        KitRef<EnumsE_SLM_PANEL> panel = KitNew<EnumsE_SLM_PANEL>();
        panel->OnSetID(iPanel);
        return panel->OnGetValueParam();
    }
    static ParameterParameter* signalOf(int32_t iPanel)
    {
        KitRef<EnumsE_SLM_PANEL> panel = KitNew<EnumsE_SLM_PANEL>();
        panel->OnSetID(iPanel);
        return panel->OnGetSignalParam();
    }

    // A panel at the top, bound to panel iPanel as the list binds it.
    ComponentsDisplay_MeasValue* addPanel(EPanel eKind, int32_t iPanel = 0, int32_t iTop = 0)
    {
        ComponentsDisplay_MeasValue* p = nullptr;
        switch (eKind)
        {
        case EPanel::Small:
            p = KitNew<ComponentsDisplay_MeasValue_SMALL>();
            break;
        case EPanel::Middle:
            p = KitNew<ComponentsDisplay_MeasValue_MIDDLE>();
            break;
        case EPanel::Big:
            p = KitNew<ComponentsDisplay_MeasValue_BIG>();
            break;
        case EPanel::Stipa:
            p = KitNew<ComponentsDisplay_MeasValue_STIPA>();
            break;
        }
        // Each class brings its own size; the panel is only moved down by iTop, so its width and
        // height stay those of its kind.
        KitRect bounds = p->Bounds;
        bounds.Point1.Y += iTop;
        bounds.Point2.Y += iTop;
        p->OnSetBounds(bounds);
        Container()->Add(p, 0);
        KitRef<EnumsE_SLM_PANEL> panel = KitNew<EnumsE_SLM_PANEL>();
        panel->OnSetID(iPanel);
        p->OnSetPanelParameter(panel);
        Settle();
        // Drops the messages caused by the binding, so that a test's next Sent() starts empty.
        Sent();
        return p;
    }
    void receiveValue(int32_t iPanel, const Bytes& record)
    {
        // The record goes in through the parameter and not into the panel, so the panel's binding
        // to its number is tested along with the display.
        Receive(valueOf(iPanel), record);
        Settle();
    }

    // The columns of the render inside the area whose pixels differ from
    // the screen background: first and last, -1 when none.
    std::pair<int32_t, int32_t> inkColumns(KitRect area)
    {
        // Needs a Render() beforehand, as Rgb() reads the last picture. The area is in screen
        // coordinates and its right and lower edges are excluded.
        const SRgb background = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
        int32_t iFirst = -1, iLast = -1;
        for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
                if (Rgb(x, y) != background)
                {
                    if (iFirst < 0)
                        iFirst = x;
                    // One inked pixel settles a column: the break leaves the inner loop alone, and
                    // the scan goes on to the next column, so this ends as the last inked one.
                    iLast = x;
                    break;
                }
        return {iFirst, iLast};
    }
    // Whether a pixel of the area lies within ±2 of the colour in each
    // channel (a fully inked pixel of a text in that colour).
    bool hasPixelOf(KitRect area, SRgb rgb)
    {
        for (int32_t y = area.Point1.Y; y < area.Point2.Y; ++y)
            for (int32_t x = area.Point1.X; x < area.Point2.X; ++x)
            {
                const SRgb p = Rgb(x, y);
                // Text edges are blended with the background and miss this tolerance. For a red
                // channel of 0xF7 (247), values from 245 to 249 pass.
                if (std::abs(p.R - rgb.R) <= 2 && std::abs(p.G - rgb.G) <= 2 && std::abs(p.B - rgb.B) <= 2)
                    return true;
            }
        return false;
    }
    static KitRect absolute(CoreRectView& view, ComponentsDisplay_MeasValue* pPanel)
    {
        // A view's bounds are relative to its panel, and the panel's to the container. Adding the
        // panel's corner once is enough only for a panel that lies directly in the container, not
        // for one inside the list.
        const KitRect r = view.Bounds;
        const KitPoint o = pPanel->Bounds.Point1;
        return EwNewRect(o.X + r.Point1.X, o.Y + r.Point1.Y, o.X + r.Point2.X, o.Y + r.Point2.Y);
    }
};

TEST_F(ComponentsDisplay_MeasValueTest, TheValueTextFollowsPanelStylesRangeAndUnit)
{
    struct SCase
    {
        const char* Name;
        EPanel Kind;
        uint32_t Styles;
        int32_t LevelType;  // -1: the panel's own (dB, one decimal)
        Bytes Record;
        const char* Value;
        const char* Unit;
    };
    // Range 1 puts its mark before the number, range 2 replaces the number, and 7 changes nothing.
    // -0.04 rounds to zero at one decimal and must lose its sign. Scale 5 adds the prefix k, while
    // 9 adds none. Level type 137 has no decimals, and the two-decimals style adds none to it.
    // 1234567936 is a multiple of 128, the spacing of floats at that size, so the float holds its
    // ten digits exactly.
    const SCase aCases[] = {
        {"NaN, middle", EPanel::Middle, 0, -1, measVal(kNaN), "--.-", "dB"},
        {"NaN, small, extended precision", EPanel::Small, kTwoDecimals, -1, measVal(kNaN), "--.--", "dB"},
        {"NaN, small, comma", EPanel::Small, kComma, -1, measVal(kNaN), "--,-", "dB"},
        {"value, small, comma", EPanel::Small, kComma, -1, measVal(94.34f), "94,3", "dB"},
        {"value, big, extended precision keeps the unit's decimal", EPanel::Big, kTwoDecimals, -1, measVal(94.34f),
         "94.3", "dB"},
        {"overload", EPanel::Middle, 0, -1, measVal(120.0f, 2), OVERLOAD, "dB"},
        {"underload", EPanel::Small, 0, -1, measVal(12.0f, 1), UNDERLOAD "12.0", "dB"},
        {"range violation beyond the enumeration reads as none", EPanel::Small, 0, -1, measVal(12.0f, 7), "12.0", "dB"},
        {"negative zero", EPanel::Middle, 0, -1, measVal(-0.04f), "0.0", "dB"},
        {"kilo prefix before dB", EPanel::Middle, 0, -1, measVal(1.5f, 0, 0, 5), "1.5", "kdB"},
        {"unit scale outside the prefixes", EPanel::Middle, 0, -1, measVal(1.5f, 0, 0, 9), "1.5", "dB"},
        {"unit without decimals, small", EPanel::Small, kTwoDecimals, 137, measVal(42.4f), "42", ""},
        {"infinity", EPanel::Middle, 0, -1, measVal(kInf), "--.-", "dB"},
        {"minus infinity", EPanel::Stipa, 0, -1, measVal(-kInf), "--.-", "dB"},
        // Ten significant digits hold no more integer digits: such a value
        // reads as not defined, never as 31 digits across the panel.
        {"huge value", EPanel::Big, 0, -1, measVal(1e30f), "--.-", "dB"},
        {"huge negative value, small, comma", EPanel::Small, kComma, -1, measVal(-1e30f), "--,-", "dB"},
        {"huge value in overload", EPanel::Middle, 0, -1, measVal(1e30f, 2), OVERLOAD, "dB"},
        {"ten integer digits are still written", EPanel::Big, 0, -1, measVal(1234567936.0f), "1234567936", "dB"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // Sets the whole style word, so kDark has to be given again. It comes before addPanel() so
        // that the panel is built under these styles.
        KitSetStyles(kDark | c.Styles);
        ComponentsDisplay_MeasValue* pPanel = addPanel(c.Kind, 1);
        if (c.LevelType >= 0)
        {
            // The level type decides decimals and unit, so it is in place before the value
            // arrives.
            Receive(signalOf(1), le32(static_cast<uint32_t>(c.LevelType)));
            Settle();
        }
        receiveValue(1, c.Record);
        // FormatString holds the text with its accents, so the range marks can be compared as
        // written.
        EXPECT_EQ(pPanel->ValueText.FormatString.ToUtf8(), c.Value);
        EXPECT_EQ(pPanel->UnitText.FormatString.ToUtf8(), c.Unit);
        // The next case puts its panel in the same place and on the same parameter.
        Container()->Remove(pPanel);
        Settle();
    }
}

TEST_F(ComponentsDisplay_MeasValueTest, RangeMarksAreDrawnInTheSymbolFont)
{
    ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Middle);
    receiveValue(0, measVal(120.0f, 2));
    Render();
    ASSERT_EQ(pPanel->ValueText.Rows().size(), 1u);
    // Empty segments and those that begin with U+FEFF, a character without width, show nothing and
    // are passed over. What remains has to be the mark alone, so no digit of the 120 may appear
    // beside it.
    for (const auto& segment : pPanel->ValueText.Rows()[0])
        if (segment.Text.Length() > 0 && segment.Text[0] != u'\uFEFF')
        {
            EXPECT_EQ(segment.Kind, ComponentsTextView::SEGMENT_SUBSCRIPT);
            EXPECT_EQ(segment.Text.ToUtf8(), "!!!");
        }
    receiveValue(0, measVal(12.0f, 1));
    Render();
    ASSERT_EQ(pPanel->ValueText.Rows().size(), 1u);
    // Gathers the row by kind, because the mark and the number may be spread over several
    // segments. The mark must be found among the script text and the number among the normal text.
    std::string strScript, strNormal;
    for (const auto& segment : pPanel->ValueText.Rows()[0])
        (segment.Kind == ComponentsTextView::SEGMENT_NORMAL ? strNormal : strScript) += segment.Text.ToUtf8();
    EXPECT_NE(strScript.find('<'), std::string::npos) << strScript;
    EXPECT_NE(strNormal.find("12.0"), std::string::npos) << strNormal;
    // A subscript segment would otherwise be written in a font for ordinary text; this ties the
    // kind checked above to the symbol font.
    EXPECT_EQ(pPanel->ValueText.getFont(ComponentsTextView::SEGMENT_SUBSCRIPT), KitLoadFont(ResQOR_Sonderzeichen_Z3));
}

TEST_F(ComponentsDisplay_MeasValueTest, TheDigitsAreInkedRightAlignedWithinTheirAdvance)
{
    ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Small, 0, 100);
    receiveValue(0, measVal(94.3f));
    ASSERT_EQ(pPanel->ValueText.String.ToUtf8(), "94.3");
    Render();
    const KitRect value = absolute(pPanel->ValueText, pPanel);
    // The text is right-aligned, so its ink has to lie between the column's right edge less this
    // advance and the edge itself, with one pixel to spare on either side.
    const int32_t iAdvance = TextAdvance(ResFontZ3, KitString("94.3"));
    // Keeps the quarter of the advance used below wide enough to mean something.
    ASSERT_GT(iAdvance, 40);
    // Right of the button's label and left of the unit.
    const auto [iFirst, iLast] = inkColumns(EwNewRect(205, value.Point1.Y, value.Point2.X + 3, value.Point2.Y));
    EXPECT_GE(iFirst, value.Point2.X - iAdvance - 1);
    EXPECT_LE(iLast, value.Point2.X + 1);
    // The ink must also reach into the last quarter of the advance. With an advance of 80 the last
    // inked column lies less than 20 pixels from the right edge, so a text shifted to the left
    // fails here.
    EXPECT_GT(iLast, value.Point2.X - iAdvance / 4);
}

// A level below zero (a peak level of silence on the digital input reads
// -146 dB) keeps its sign: the whole text, minus included, lies in the small
// panel's value column, in either scheme.
TEST_F(ComponentsDisplay_MeasValueTest, ANegativeLevelKeepsItsMinusInsideTheSmallColumn)
{
    const struct
    {
        const char* Scheme;
        uint32_t Styles;
    } aSchemes[] = {{"blue-dark", kDark}, {"light", 0}};
    for (const auto& scheme : aSchemes)
    {
        SCOPED_TRACE(scheme.Scheme);
        KitSetStyles(scheme.Styles);
        // Covers the background from SetUp(), whose colour was taken under the dark scheme and
        // would not match the light one.
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Settle();
        ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Small, 0, 100);
        receiveValue(0, measVal(-146.0f));
        ASSERT_EQ(pPanel->ValueText.String.ToUtf8(), "-146.0");
        Render();
        const KitRect value = absolute(pPanel->ValueText, pPanel);
        const int32_t iAdvance = TextAdvance(ResFontZ3, KitString("-146.0"));
        // The advance of the whole text fits the column, so nothing has to be cut off on the left,
        // where the minus stands.
        EXPECT_LE(iAdvance, value.Point2.X - value.Point1.X);
        // The minus is inked where the right-aligned text begins.
        const int32_t iStart = value.Point2.X - iAdvance;
        const int32_t iMinus = TextAdvance(ResFontZ3, KitString("-"));
        // inkColumns() gives -1 when it finds nothing, so zero or more means that something is
        // drawn in the width of the minus.
        EXPECT_GE(inkColumns(EwNewRect(iStart, value.Point1.Y, iStart + iMinus, value.Point2.Y)).first, 0);
        Gallery(std::string("ComponentsDisplay_MeasValue-negative-") + scheme.Scheme);
        Container()->Remove(pPanel);
        // Both views go, or the next scheme would be drawn among the remains of this one.
        Container()->Remove(pBackground);
        Settle();
    }
}

TEST_F(ComponentsDisplay_MeasValueTest, AStylesChangeSitsTheSmallUnitOnTheValuesLowerEdge)
{
    ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Small, 0, 100);
    receiveValue(0, measVal(94.3f));
    // Before the change the unit's box ends at the panel's lower edge; the panel is 112 high.
    ASSERT_EQ(pPanel->UnitText.Bounds.Point2.Y, 112);
    KitSetStyles(kDark | kComma);
    Settle();
    // The styles change moves the unit but does not write the value anew: the point stays although
    // the comma style is now set.
    ASSERT_EQ(pPanel->ValueText.String.ToUtf8(), "94.3");
    // The value's ink rows on the render: its height T.
    Render();
    const SRgb background = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
    int32_t iTop = -1, iBottom = -1;
    // The panel covers the rows 100 to 211. The columns start right of the button's label and stop
    // before the unit, whose own ink would otherwise stretch the height. The break ends a row at
    // its first inked pixel.
    for (int32_t y = 100; y < 212; ++y)
        for (int32_t x = 205; x < 396; ++x)
            if (Rgb(x, y) != background)
            {
                if (iTop < 0)
                    iTop = y;
                iBottom = y;
                break;
            }
    ASSERT_GT(iTop, 0);
    const int32_t iInk = iBottom - iTop + 1;
    // The value's ink is taken as centred in the 112 rows. An ink height of 60 leaves 26 rows
    // below it, so its lower edge is at 112 - 26 = 86. The unit's box ends lower by the descent of
    // its font, which puts the unit's baseline on that edge.
    const int32_t iExpected = 112 - (112 - iInk) / 2 + KitLoadFont(ResFontT2)->Descent;
    EXPECT_NEAR(pPanel->UnitText.Bounds.Point2.Y, iExpected, 1);
}

TEST_F(ComponentsDisplay_MeasValueTest, LimitColoursLastUntilTheViewStateChanges)
{
    struct SCase
    {
        uint8_t Limit;
        SRgb Colour;
    };
    // Limit 2 is shown in red and limit 1 in amber, on the value and on the unit alike.
    const SCase aCases[] = {{2, SRgb{0xF7, 0x42, 0x42}}, {1, SRgb{0xF4, 0xAC, 0x2F}}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(int(c.Limit));
        ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Middle);
        receiveValue(0, measVal(88.8f, 0, c.Limit));
        Render();
        EXPECT_TRUE(hasPixelOf(absolute(pPanel->ValueText, pPanel), c.Colour));
        EXPECT_TRUE(hasPixelOf(absolute(pPanel->UnitText, pPanel), c.Colour));

        // No new record is sent: the focus alone changes the panel's view state, and both texts go
        // back to their plain colour, which is white in the dark scheme.
        Container()->OnSetFocus(pPanel);
        Settle();
        Render();
        EXPECT_FALSE(hasPixelOf(absolute(pPanel->ValueText, pPanel), c.Colour));
        EXPECT_TRUE(hasPixelOf(absolute(pPanel->ValueText, pPanel), SRgb{255, 255, 255}));
        EXPECT_FALSE(hasPixelOf(absolute(pPanel->UnitText, pPanel), c.Colour));
        // Takes the focus away before the next record, so that the colour checked below belongs to
        // the unfocused panel.
        Container()->OnSetFocus(nullptr);
        // A limit value outside 0..2 is none.
        receiveValue(0, measVal(88.8f, 0, 3));
        Render();
        EXPECT_FALSE(hasPixelOf(absolute(pPanel->ValueText, pPanel), c.Colour));
        Container()->Remove(pPanel);
        Settle();
    }
}

TEST_F(ComponentsDisplay_MeasValueTest, AnObjectThatIsNoMeasuredValueLeavesThePanelAsItWasWithOneTrace)
{
    ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Middle);
    // A red value makes both text and colour differ from a fresh panel's, so a panel that was
    // reset would be noticed.
    receiveValue(0, measVal(77.7f, 0, 2));
    const KitString shown = pPanel->ValueText.FormatString;
    const KitColor colour = pPanel->ValueText.Color;
    KitRef<ParameterTypeUint32> pOther = KitNew<ParameterTypeUint32>();
    // What the set-up wrote must not be counted with the one line expected below.
    m_Kit.ClearConsole();
    pPanel->OnSetParameter(pOther);
    Settle();
    EXPECT_EQ(pPanel->ValueText.FormatString, shown);
    EXPECT_EQ(pPanel->ValueText.Color, colour);
    EXPECT_EQ(pPanel->UnitText.FormatString.ToUtf8(), "dB");
    const std::string strConsole = m_Kit.Console();
    // Each trace ends in a newline, so the count of newlines is the count of traces.
    EXPECT_EQ(std::count(strConsole.begin(), strConsole.end(), '\n'), 1) << strConsole;
    EXPECT_NE(strConsole.find(" is not type MeasValue"), std::string::npos) << strConsole;
}

TEST_F(ComponentsDisplay_MeasValueTest, TheButtonOpensThePanelsSettingsUnlessLockedOrStipa)
{
    ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Small, 2, 100);
    // Screen coordinates, inside the panel's button when the panel starts at 100.
    const KitPoint button{60, 150};
    Tap(button, 80);
    RunFor(100);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{15, 1, 0}}));
    // Closes the popup just requested, so that it is not in the way of the taps that follow;
    // Sent() then drops the messages of the closing.
    EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(15);
    Sent();

    // A configuration is active: disabled, with its reason.
    ReceiveGlobalState(0, kConfigurationActive);
    EXPECT_FALSE(pPanel->SettingsButton.HasState(KitViewStateEnabled));
    // Leaves room for the one tooltip that the tap on the disabled button brings up, at the point
    // of the tap.
    ClearTooltips();
    Tap(button, 80);
    RunFor(100);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Configuration locked"), button}}));
    // Lifts the lock first, so that the silence of the Stipa panel below comes from its kind and
    // not from the lock.
    ReceiveGlobalState(0, 0);
    Container()->Remove(pPanel);
    Settle();

    addPanel(EPanel::Stipa, 2, 100);
    Tap(button, 80);
    RunFor(100);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
}

TEST_F(ComponentsDisplay_MeasValueTest, TheButtonNamesTheReading)
{
    ComponentsDisplay_MeasValue* pPanel = addPanel(EPanel::Middle, 3);
    Receive(signalOf(3), le32(137));
    Settle();
    KitRef<EnumsE_SLM_LEVEL_TYPE> levels = KitNew<EnumsE_SLM_LEVEL_TYPE>();
    // The level's name may hold characters that a label reads as format, so the panel escapes it
    // and the comparison has to do the same.
    EXPECT_EQ(pPanel->SettingsButton.Label, ComponentsPushButton::EscapeText(levels->GetTextByEnum(137)));
    // Level type 137 has no unit, which matches the empty unit text expected for it in the table
    // of values.
    EXPECT_EQ(pPanel->Parameter2.get(), EwGetAutoObject(ParametersUNITS_NONE));
    // The panel hands its Parameter4 to the button.
    KitRef<ParameterTypeFloat> shownValue = KitNew<ParameterTypeFloat>();
    pPanel->OnSetParameter4(shownValue);
    EXPECT_EQ(pPanel->SettingsButton.Parameter4.get(), shownValue.get());
}

// The list.

class ComponentsSLM_Numerical_ListTest : public ComponentsDisplay_MeasValueTest
{
protected:
    // The list starts below the screen's top, so a mix-up of list and screen coordinates shows in
    // the positions.
    static constexpr int32_t kTop = 100;

    ComponentsSLM_Numerical_List* addList()
    {
        auto* pList = AddWidget<ComponentsSLM_Numerical_List>(EwNewRect(0, kTop, 480, kTop + 650));
        // The list takes its arrangement from this parameter, which layout() then feeds.
        pList->OnSetParameter(EwGetAutoObject(ParametersSLM_PANEL_LAYOUT));
        Settle();
        return pList;
    }
    static std::vector<int32_t> heights(ComponentsSLM_Numerical_List* pList)
    {
        std::vector<int32_t> found;
        // Walks the outline's views in their order and takes the measured-value panels alone, so a
        // series row or any other view does not count.
        for (CoreView* p = pList->Outline.FindNextView(nullptr, 0); p; p = pList->Outline.FindNextView(p, 0))
            if (auto* pPanel = EwCastObject<ComponentsDisplay_MeasValue>(p))
                found.push_back(pPanel->Bounds.Point2.Y - pPanel->Bounds.Point1.Y);
        return found;
    }
    void layout(int32_t iLayout)
    {
        Receive(EwGetAutoObject(ParametersSLM_PANEL_LAYOUT), le32(static_cast<uint32_t>(iLayout)));
        Settle();
    }
};

TEST_F(ComponentsSLM_Numerical_ListTest, LayoutsAndTheSeriesRowShareTheList)
{
    struct SCase
    {
        int32_t Layout;
        bool Series;
        std::vector<int32_t> Heights;
    };
    // The panels of layouts 0 to 2 add up to 560 without the series row. The row takes 55, shared
    // in whole pixels: 112 - 55 / 5 = 101, 560 - 55 = 505, and for three panels 55 / 3 = 18, so
    // 336 becomes 318 and 112 becomes 94. The pixel lost to rounding leaves 506 in layout 1. The
    // other numbers give no panels, but the series row still appears when its bit is set.
    const SCase aCases[] = {
        {0, false, {112, 112, 112, 112, 112}},
        {0, true, {101, 101, 101, 101, 101}},
        {1, false, {336, 112, 112}},
        {1, true, {318, 94, 94}},
        {2, false, {560}},
        {2, true, {505}},
        {3, false, {}},
        {4, true, {}},
        {5, false, {}},
    };
    ComponentsSLM_Numerical_List* pList = addList();
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "layout " << c.Layout << " series " << c.Series);
        ReceiveGlobalState(c.Series ? kSeriesBit : 0, 0);
        layout(c.Layout);
        EXPECT_EQ(heights(pList), c.Heights);
        EXPECT_EQ(pList->SeriesRow != nullptr, c.Series);
        Render();
        // The panels lie one under the other from the list's top.
        int32_t y = kTop;
        for (int32_t i = 0; i < pList->PanelCount; ++i)
        {
            // The panels' bounds are relative to the list, and y runs in screen coordinates, hence
            // kTop. Each panel has to begin where the one before it ended, without gap or overlap.
            EXPECT_EQ(pList->Panels[i]->Bounds.Point1.Y + kTop, y) << i;
            y += c.Heights[static_cast<size_t>(i)];
        }
        if (c.Series)
        {
            // The row's top-bar colour fills the list's last 55 pixels.
            const SRgb bar = RgbOf(EwGetVariantOfColor(ResColorTopBar));
            // The list ends at 100 + 650 = 750: row 695 is the first of the bar, 749 the last, and
            // 694 must still be free of it.
            EXPECT_EQ(Rgb(100, kTop + 650 - 55), bar);
            EXPECT_EQ(Rgb(100, kTop + 649), bar);
            EXPECT_NE(Rgb(100, kTop + 650 - 56), bar);
        }
    }
    // Clearing the bit brings back the full heights.
    ReceiveGlobalState(kSeriesBit, 0);
    layout(1);
    ASSERT_EQ(heights(pList), (std::vector<int32_t>{318, 94, 94}));
    // The layout is not sent again. The change of the bit alone has to arrange the panels anew and
    // remove the row.
    ReceiveGlobalState(0, 0);
    EXPECT_EQ(heights(pList), (std::vector<int32_t>{336, 112, 112}));
    EXPECT_EQ(pList->SeriesRow, nullptr);
}

TEST_F(ComponentsSLM_Numerical_ListTest, ThePanelsShowTheirOwnPanelsValues)
{
    ComponentsSLM_Numerical_List* pList = addList();
    layout(0);
    // One record for one panel: the panel with that number shows it and its neighbour does not.
    receiveValue(3, measVal(61.2f));
    EXPECT_EQ(pList->Panels[3]->ValueText.FormatString.ToUtf8(), "61.2");
    EXPECT_EQ(pList->Panels[3]->PanelIndex, 3);
    EXPECT_NE(pList->Panels[2]->ValueText.FormatString.ToUtf8(), "61.2");
}

TEST_F(ComponentsSLM_Numerical_ListTest, APanelIndexBeyondTheArrayHalts)
{
    ComponentsSLM_Numerical_List* pList = addList();
    // The array has ten places, so 10 is the first index past it. The halt ends the process, which
    // EXPECT_EXIT runs as a child so that the other tests go on. The (.|\n)* lets further output
    // stand between the two messages.
    EXPECT_EXIT(pList->createAddPanel(10, KitNew<ComponentsDisplay_MeasValue_SMALL>()), ::testing::ExitedWithCode(1),
                "Array index 10 out of bounds 10\n(.|\n)*PANIC: System halted");
}

TEST_F(ComponentsSLM_Numerical_ListTest, TheRtRowShowsAndOpensPositionOrDecayByTheSeriesBit)
{
    auto* pRow = AddWidget<ComponentsRT_MeasSeriesSingleRow>(EwNewRect(0, 300, 480, 355));
    Settle();
    struct SCase
    {
        uint32_t A;
        const char* Title;
        uint16_t Popup;
    };
    for (const SCase& c : {SCase{kSeriesBit, "Pos #", 101}, SCase{0, "Decay", 102}})
    {
        SCOPED_TRACE(c.Title);
        ReceiveGlobalState(c.A, 0);
        // Both selectors exist at all times and share the row; the series bit decides which one is
        // visible and therefore takes the tap.
        ComponentsCycleCountSelector* pShown = c.A ? &pRow->PositionSelector : &pRow->CycleSelector;
        ComponentsCycleCountSelector* pHidden = c.A ? &pRow->CycleSelector : &pRow->PositionSelector;
        EXPECT_TRUE(pShown->HasState(KitViewStateVisible));
        EXPECT_FALSE(pHidden->HasState(KitViewStateVisible));
        EXPECT_EQ(pShown->TitleText.FormatString.ToUtf8(), c.Title);
        Sent();
        // The middle of the row's height: it runs from 300 to 355.
        Tap(KitPoint{400, 327}, 80);
        RunFor(100);
        EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{c.Popup, 1, 0}}));
        // An open popup would be in the way of the second case's tap.
        EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(c.Popup);
        Sent();
    }
}

TEST_F(ComponentsSLM_Numerical_ListTest, TheLevelMeterRowOpensItsPositionSetter)
{
    // No global state is sent here, unlike for the row in the test above: this row has one popup
    // and needs no series bit to choose it.
    AddWidget<ComponentsSLM_MeasSeriesSingleRow>(EwNewRect(0, 300, 480, 355));
    Settle();
    Sent();
    Tap(KitPoint{400, 327}, 80);
    RunFor(100);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{100, 1, 0}}));
}

TEST_F(ComponentsSLM_Numerical_ListTest, Gallery)
{
    struct SLook
    {
        const char* State;
        Bytes Record;
    };
    // The order matters, because each look is compared with the one before it. Two neighbours that
    // look the same would fail.
    const SLook aLooks[] = {
        {"value", measVal(94.3f)},        {"nan", measVal(kNaN)},          {"overload", measVal(140.0f, 2)},
        {"underload", measVal(12.0f, 1)}, {"amber", measVal(85.1f, 0, 1)}, {"red", measVal(99.9f, 0, 2)},
    };
    struct SKind
    {
        const char* Name;
        EPanel Kind;
    };
    const SKind aKinds[] = {
        {"SMALL", EPanel::Small}, {"MIDDLE", EPanel::Middle}, {"BIG", EPanel::Big}, {"STIPA", EPanel::Stipa}};
    for (const SKind& k : aKinds)
    {
        ComponentsDisplay_MeasValue* pPanel = addPanel(k.Kind);
        const KitRect area = pPanel->Bounds;
        // Each look differs from the one before it.
        KitPngImage previous = Render();
        for (const SLook& l : aLooks)
        {
            receiveValue(0, l.Record);
            const std::string strName = std::string("Display_MeasValue_") + k.Name + "-" + l.State;
            const KitPngImage& image = Gallery(strName);
            EXPECT_TRUE(Differs(previous, image, area)) << strName;
            // Keeps a copy, as the reference ends with this turn of the loop.
            previous = image;
        }
        Container()->Remove(pPanel);
        Settle();
    }
    ComponentsSLM_Numerical_List* pList = addList();
    for (int32_t iLayout = 0; iLayout <= 2; ++iLayout)
        for (bool bSeries : {false, true})
        {
            ReceiveGlobalState(bSeries ? kSeriesBit : 0, 0);
            layout(iLayout);
            // Each panel gets its own value (50.0, 57.3, 64.6 and so on), so a swapped panel can
            // be seen in the picture.
            for (int32_t i = 0; i < pList->PanelCount; ++i)
                receiveValue(i, measVal(50.0f + static_cast<float>(i) * 7.3f));
            const std::string strName =
                "SLM_Numerical_List-layout" + std::to_string(iLayout) + (bSeries ? "-series" : "");
            Gallery(strName);
            EXPECT_TRUE(std::filesystem::exists(GalleryPath(strName)));
        }
}
}  // namespace
}  // namespace components_display_meas_value_test
