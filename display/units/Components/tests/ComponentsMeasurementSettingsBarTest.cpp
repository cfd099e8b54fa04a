// The settings bars under the measurement charts on the test clock: which
// popup and tab a touch asks for, what the conditions disable or hide,
// what the rows show for the received records, and how often the
// time-history bar takes the chart's values.
#include "Components/ComponentsMeasurementSettingsBar.h"
#include "CompilerQuirks.h"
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
#include <cstring>
#include <string>
#include <vector>

namespace components_measurement_settings_bar_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kDark = 1;
constexpr uint32_t kSeriesBit = 0x40000;             // bit 18 of word A
constexpr uint32_t kMeasuring = 0x2;                 // bit 1 of word B
constexpr uint32_t kConfigurationActive = 0x100;     // bit 8 of word B
constexpr int32_t kWeightingA = 8;                   // "L`A"
// at() adds this to y, so positions in the tests are relative to the bar.
constexpr int32_t kTop = 200;                        // where the bars lie on the bench

// Little-endian bytes made by shifts, so the result does not depend on the host's byte order:
// 0xFFFF0003 gives 03 00 FF FF.
Bytes word(uint32_t u32)
{
    return Bytes{static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24)};
}
// Built whole: GCC 12 at -O3 warns of an insert into the short vector.
Bytes measVal(float fValue)
{
    const uint32_t u32 = std::bit_cast<uint32_t>(fValue);
    return Bytes{static_cast<uint8_t>(u32), static_cast<uint8_t>(u32 >> 8), static_cast<uint8_t>(u32 >> 16),
                 static_cast<uint8_t>(u32 >> 24), 0, 0, 0, 4};
}
// A chart record whose lines start with the two values.
Bytes xtChart(float fLine1, float fLine2)
{
    // Two line blocks of 1560 bytes make 3120, and four more bytes follow, holding 1 in
    // little-endian order. The lines' first values therefore sit at offsets 0 and 1560. memcpy()
    // keeps the host's byte order, which matches word() on a little-endian host.
    Bytes b(3124, 0);
    const uint32_t u1 = std::bit_cast<uint32_t>(fLine1), u2 = std::bit_cast<uint32_t>(fLine2);
    std::memcpy(b.data(), &u1, 4);
    std::memcpy(b.data() + 1560, &u2, 4);
    b[3120] = 1;
    return b;
}
// Turns a position in the bar into a screen position. The bars start at x = 0, so only y is
// shifted: (220, 82) becomes (220, 282).
KitPoint at(int32_t x, int32_t y) { return KitPoint{x, kTop + y}; }

// Fixture for all the settings bars. addBar() puts a bar at one fixed place, records reach it
// through the shared parameters, and ReceiveGlobalState() sets the two condition words A and B as
// a whole, so a bit missing from a call is cleared. tapRequests() is the path for touches: it
// returns the popups a tap asked for and closes them, so taps can follow one another in a test.
class ComponentsMeasurementSettingsBarTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        KitSetStyles(kDark);
        // Added first, so it lies below every bar. The style is set before it, because the colour
        // variant is looked up for the style in force.
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    }
    // Adds a bar of the given type over the full width and 110 high, and drops the messages it
    // sends while it starts up. The bars share one rectangle, so a second one added without
    // removing the first lies over it.
    template <class T>
    T* addBar()
    {
        auto* p = AddWidget<T>(EwNewRect(0, kTop, 480, kTop + 110));
        Settle();
        Sent();
        return p;
    }
    // The popup requests that a tap leaves, the popups closed again.
    std::vector<SPopupRequest> tapRequests(KitPoint position)
    {
        // Drops older messages so that the result belongs to this tap alone.
        Sent();
        Tap(position, 80);
        RunFor(100);
        std::vector<SPopupRequest> requests = PopupRequests(Sent());
        // An open popup would carry over into the next tap, so every requested one is closed by
        // its ID.
        for (const SPopupRequest& r : requests)
            EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(r.Id);
        Settle();
        // Closing may send messages too; they must not show up in the caller's next check.
        Sent();
        return requests;
    }
    // Reads the view's own state flag, not the pixels, so a view lying under another one still
    // counts as shown.
    static bool shown(CoreView& view) { return view.HasState(KitViewStateVisible); }
    static bool enabled(CoreView& view) { return view.HasState(KitViewStateEnabled); }
};

TEST_F(ComponentsMeasurementSettingsBarTest, TheSpectrumBarOpensTheSettingsAtTheRowTouched)
{
    addBar<ComponentsSLM_SettingsBar>();
    struct SCase
    {
        const char* Piece;
        KitPoint Touch;
        SPopupRequest Request;
    };
    // The bar has two rows of 55 pixels, and y = 27 and y = 82 are their middles. In the middle
    // part the row touched selects the row of popup 18 (1 or 2), while the left end gives 0 in
    // both rows. The right side opens popup 19 whichever row is touched.
    for (const SCase& c : {SCase{"upper middle", at(220, 27), {18, 1, 1}}, SCase{"lower middle", at(220, 82), {18, 1, 2}},
                           SCase{"left end", at(60, 27), {18, 1, 0}}, SCase{"left end below", at(60, 82), {18, 1, 0}},
                           SCase{"right", at(400, 27), {19, 1, 0}}, SCase{"right below", at(400, 82), {19, 1, 0}}})
    {
        SCOPED_TRACE(c.Piece);
        EXPECT_EQ(tapRequests(c.Touch), (std::vector<SPopupRequest>{c.Request}));
    }
}

TEST_F(ComponentsMeasurementSettingsBarTest, TheConditionsDisableTheSettingsButtons)
{
    auto* p = addBar<ComponentsSLM_SettingsBar>();
    // A running measurement locks only the left end; the signal rows beside it can still be set.
    ReceiveGlobalState(0, kMeasuring);
    EXPECT_FALSE(enabled(p->LeftSettingsButton));
    EXPECT_TRUE(enabled(p->DashSettingsButton));
    EXPECT_TRUE(tapRequests(at(60, 27)).empty());
    EXPECT_EQ(tapRequests(at(220, 27)), (std::vector<SPopupRequest>{{18, 1, 1}}));

    // This call replaces both words, so the measuring bit is gone and the locked configuration
    // alone has to disable all four buttons.
    ReceiveGlobalState(0, kConfigurationActive);
    for (ComponentsPushButton* pButton :
         {&p->LeftSettingsButton, &p->DashSettingsButton, &p->BarSettingsButton, &p->RightSettingsButton})
        EXPECT_FALSE(enabled(*pButton));
    // The earlier tap on the disabled left end may have left a tooltip, which must not be counted
    // here.
    ClearTooltips();
    EXPECT_TRUE(tapRequests(at(220, 82)).empty());
    // The reason shown belongs to the condition now in force, at the place of the touch.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Configuration locked"), at(220, 82)}}));
    Gallery("SLM_SettingsBar-configuration-locked");
}

TEST_F(ComponentsMeasurementSettingsBarTest, WithoutCursorTheWeightingsLoseTheirSubscripts)
{
    auto* p = addBar<ComponentsSLM_SettingsBar>();
    // Dash and bar get the same weighting, so one expected label serves both viewers.
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_FWTW_VISUALIZE_DASH), word(kWeightingA));
    Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_FWTW_VISUALIZE_BAR), word(kWeightingA));
    struct SCase
    {
        int32_t Position;
        const char* Label;
    };
    // A negative position means no cursor, and the subscript after the backtick falls away. The
    // order switches between both states, so the labels must change in each direction. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (const SCase& c : {SCase{-1, "L"}, SCase{0, "L`A"}, SCase{-2147483647 - 1, "L"}, SCase{12, "L`A"}})
    {
        SCOPED_TRACE(c.Position);
        // The cast keeps the bit pattern: -1 travels as FF FF FF FF.
        Receive(EwGetAutoObject(ParametersCURSOR_POSITION), word(static_cast<uint32_t>(c.Position)));
        Settle();
        EXPECT_EQ(p->DashWeightingViewer.Label.ToUtf8(), c.Label);
        EXPECT_EQ(p->BarWeightingViewer.Label.ToUtf8(), c.Label);
    }
}

TEST_F(ComponentsMeasurementSettingsBarTest, ASeriesPutsThePositionSelectorOverTheLowerRightCorner)
{
    auto* p = addBar<ComponentsSLM_SettingsBar>();
    // Without a series the selector must be hidden from the start, before any condition word was
    // received.
    EXPECT_FALSE(shown(p->PositionSelector));
    ReceiveGlobalState(kSeriesBit, 0);
    // The layout and the touches below make sense only with the selector shown, so the test stops
    // here if it is not.
    ASSERT_TRUE(shown(p->PositionSelector));
    EXPECT_EQ(p->PositionSelector.Bounds, EwNewRect(322, 55, 480, 110));
    EXPECT_EQ(p->PositionSelector.TitleText.FormatString.ToUtf8(), "Pos #");
    // The selector covers only the lower half of the right side: there popup 100 opens, while the
    // upper half still opens 19.
    EXPECT_EQ(tapRequests(at(400, 82)), (std::vector<SPopupRequest>{{100, 1, 0}}));
    EXPECT_EQ(tapRequests(at(400, 27)), (std::vector<SPopupRequest>{{19, 1, 0}}));

    // Two counts packed into one word add up; neither overflows the text.
    Receive(EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION), word(2));
    Receive(EwGetAutoObject(ParametersSLM_MEAS_SERIES_NUM_OF_POSITIONS), word(0xFFFF0003u));
    Settle();
    // 0xFFFF0003 holds 0xFFFF in its upper half and 3 in its lower: 65535 + 3 = 65538.
    EXPECT_EQ(p->PositionSelector.CountText.FormatString.ToUtf8(), "2/65538");
}

TEST_F(ComponentsMeasurementSettingsBarTest, TheDecayBarSwapsDecayAndPositionInOnePlace)
{
    auto* p = addBar<ComponentsRT_SettingsBar>();
    struct SCase
    {
        uint32_t A;
        const char* Title;
        uint16_t Popup;
    };
    // Without a series the corner holds the decay selector, with one the position selector. The
    // two must never be seen together, and they use the same bounds and the same touch point but
    // different popups.
    for (const SCase& c : {SCase{0, "Decay", 102}, SCase{kSeriesBit, "Pos #", 101}})
    {
        SCOPED_TRACE(c.Title);
        ReceiveGlobalState(c.A, 0);
        // References to the bar's own members, chosen by the series bit, so one set of checks
        // serves both cases.
        ComponentsCycleCountSelector& shownOne = c.A ? p->PositionSelector : p->CycleSelector;
        ComponentsCycleCountSelector& hiddenOne = c.A ? p->CycleSelector : p->PositionSelector;
        EXPECT_TRUE(shown(shownOne));
        EXPECT_FALSE(shown(hiddenOne));
        EXPECT_EQ(shownOne.Bounds, EwNewRect(322, 55, 480, 110));
        EXPECT_EQ(shownOne.TitleText.FormatString.ToUtf8(), c.Title);
        EXPECT_EQ(tapRequests(at(400, 82)), (std::vector<SPopupRequest>{{c.Popup, 1, 0}}));
    }
    // The series bit of the last case is still set here; the left part opens popup 97 at the upper
    // or lower row regardless.
    EXPECT_EQ(tapRequests(at(20, 27)), (std::vector<SPopupRequest>{{97, 1, 0}}));
    EXPECT_EQ(tapRequests(at(200, 82)), (std::vector<SPopupRequest>{{97, 1, 1}}));
    // The upper right corner takes no touch.
    EXPECT_TRUE(tapRequests(at(400, 27)).empty());
    // This bar leaves out two viewers that are members of it all the same, so their state is
    // checked instead of their absence.
    EXPECT_FALSE(shown(p->OctResViewer));
    EXPECT_FALSE(shown(p->DashWeightingViewer));
}

TEST_F(ComponentsMeasurementSettingsBarTest, TheSoundInsulationDashSignalNamesLiveValuesOrThePosition)
{
    auto* p = addBar<ComponentsSI_SLM_SettingsBar>();
    struct SCase
    {
        uint32_t Live;
        uint32_t Position;
        const char* Label;
    };
    // Live values win over any position: position 3 reads "live" while they are on and "# 3" once
    // they are off. Position 0 means none and gives dashes, but only with live values off. The
    // largest number must print unsigned.
    for (const SCase& c : {SCase{1, 3, "live"}, SCase{0, 3, "# 3"}, SCase{0, 0, "---"}, SCase{1, 0, "live"},
                           SCase{0, 0xFFFFFFFFu, "# 4294967295"}})
    {
        SCOPED_TRACE(c.Label);
        Receive(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY), word(c.Live));
        Receive(EwGetAutoObject(ParametersSLM_MEAS_SERIES_VISIBLE_POSITION), word(c.Position));
        Settle();
        // The label is stored escaped, so the expected text is escaped the same way.
        EXPECT_EQ(p->DashSignalButton.Label, ComponentsPushButton::EscapeText(KitString(c.Label)));
    }
}

// The order of the messages is the point: the peer must learn that live values are off before it
// hears of the popup.
TEST_F(ComponentsMeasurementSettingsBarTest, ThePositionSelectorTurnsLiveValuesOffBeforeItOpens)
{
    addBar<ComponentsSI_SLM_SettingsBar>();
    // The position selector is shown only during a series, so the bit has to be set before the
    // tap.
    ReceiveGlobalState(kSeriesBit, 0);
    Receive(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY), word(1));
    Settle();
    Sent();
    // Taps directly instead of through tapRequests(), which would keep only the popup requests and
    // lose their place among the other messages.
    Tap(at(400, 82), 80);
    RunFor(100);
    const std::vector<SSent> sent = Sent();
    const uint32_t u32Live = static_cast<uint32_t>(EwGetAutoObject(ParametersSI_TOGGLE_LIVE_VALUES_VISIBILITY)->Pid);
    // Finds the first message for the live switch; it divides the list into the part before and
    // the part after.
    const auto live = std::find_if(sent.begin(), sent.end(), [&](const SSent& s) { return s.Pid == u32Live; });
    // The iterator is dereferenced and used as a border below, so the test cannot go on without
    // it.
    ASSERT_NE(live, sent.end());
    EXPECT_EQ(live->Payload, word(0));
    // The popup request has to be in the part after the switch message, and the part before must
    // hold none.
    EXPECT_EQ(PopupRequests(std::vector<SSent>(live + 1, sent.end())), (std::vector<SPopupRequest>{{100, 1, 0}}));
    EXPECT_TRUE(PopupRequests(std::vector<SSent>(sent.begin(), live)).empty());
}

TEST_F(ComponentsMeasurementSettingsBarTest, TheResultBarShowsTheReferenceAndTakesNoTouch)
{
    auto* p = addBar<ComponentsSIChartResultBar>();
    Receive(EwGetAutoObject(ParametersSI_TOP_MENU_SELECT), word(1));
    Receive(EwGetAutoObject(ParametersSI_CURSOR_DASH_VALUE), measVal(47.5f));
    Settle();
    EXPECT_EQ(p->ReferenceEntry.TextToShow.ToUtf8(), "Reference");
    // Compares with the parameter's own text, so a renamed choice does not break the test. The
    // next check rules out that both are merely empty.
    EXPECT_EQ(p->SelectionEntry.TextToShow, EwGetAutoObject(ParametersSI_TOP_MENU_SELECT)->GetValueAsString());
    EXPECT_FALSE(p->SelectionEntry.TextToShow.IsEmpty());
    EXPECT_EQ(p->DashValue.Text.String.ToUtf8(), "47.5 dB");
    // All four buttons are disabled, and touches on the left, the middle and the right must ask
    // for nothing.
    for (ComponentsPushButton* pButton :
         {&p->LeftSettingsButton, &p->DashSettingsButton, &p->BarSettingsButton, &p->RightSettingsButton})
        EXPECT_FALSE(enabled(*pButton));
    for (KitPoint touch : {at(20, 27), at(220, 82), at(400, 27)})
        EXPECT_TRUE(tapRequests(touch).empty());
    Gallery("SIChartResultBar-values");
}

// Follows the bar through one record taken, one dropped for coming too soon, and one taken after
// the pause, then a damaged record.
TEST_F(ComponentsMeasurementSettingsBarTest, TheTimeHistoryBarDropsUpdatesWithinAQuarterSecond)
{
    auto* p = addBar<ComponentsTimelineSettingsBar>();
    Receive(EwGetAutoObject(ParametersSLM_XT_CHART_DATA), xtChart(61.5f, 48.25f));
    Settle();
    // Graph 1's row is the lower one; it shows line 1 in graph 1's unit.
    EXPECT_EQ(p->DashValue.Text.String.ToUtf8(), "61.5 dB");
    // 48.25 has an exact float value, so this also fixes how a half is rounded: up to 48.3.
    EXPECT_EQ(p->BarValue.Text.String.ToUtf8(), "48.3 dB");
    // The lower row spans y 55 to 110. The dash value starts at x = 208, inside the button's
    // width, so the two overlap on purpose of the layout checked here.
    EXPECT_EQ(p->Graph1Button.Bounds, EwNewRect(55, 55, 261, 110));
    EXPECT_EQ(p->DashValue.Bounds, EwNewRect(208, 55, 345, 110));
    EXPECT_EQ(p->Graph1Button.Label, KitString(ComponentsPushButton::EscapeText(
                                         EwGetAutoObject(ParametersSLM_XT_CHART_GRAPH_1_SIGNAL)->OnGetText())));
    Gallery("TimelineSettingsBar-values");

    // The second record comes 100 ms after the first was shown, within the 250 ms in which updates
    // are dropped.
    RunFor(100);
    Receive(EwGetAutoObject(ParametersSLM_XT_CHART_DATA), xtChart(70.0f, 50.0f));
    Settle();
    EXPECT_EQ(p->DashValue.Text.String.ToUtf8(), "61.5 dB");   // dropped
    // More than 250 ms have passed since the first record now. The old value must remain, since a
    // dropped record is not kept for later; only a new one changes the text.
    RunFor(200);
    EXPECT_EQ(p->DashValue.Text.String.ToUtf8(), "61.5 dB");   // not deferred
    Receive(EwGetAutoObject(ParametersSLM_XT_CHART_DATA), xtChart(72.0f, 51.0f));
    Settle();
    EXPECT_EQ(p->DashValue.Text.String.ToUtf8(), "72.0 dB");

    // A record that lost a line is left alone.
    RunFor(300);
    // The record object is changed directly, without a message, so its observers have to be told
    // by hand. The 300 ms wait before it rules out that the update is ignored merely for coming
    // too soon.
    EwGetAutoObject(ParametersSLM_XT_CHART_DATA)->Line2 = nullptr;
    EwNotifyObjObservers(EwGetAutoObject(ParametersSLM_XT_CHART_DATA), 0);
    Settle();
    EXPECT_EQ(p->DashValue.Text.String.ToUtf8(), "72.0 dB");
    // The parameter object is shared, so it gets a whole line back before the test goes on with
    // touches.
    EwGetAutoObject(ParametersSLM_XT_CHART_DATA)->Line2 = KitNew<StructsS_XT_CHART_LINE>();

    // Both graph rows open popup 113, at row 0 for the upper and row 1 for the lower one.
    EXPECT_EQ(tapRequests(at(100, 27)), (std::vector<SPopupRequest>{{113, 1, 0}}));
    EXPECT_EQ(tapRequests(at(100, 82)), (std::vector<SPopupRequest>{{113, 1, 1}}));
    EXPECT_TRUE(tapRequests(at(420, 27)).empty());
}

// The panel switch must act on buttons alone: values, icons and labels on the left stay visible,
// and the right button keeps working.
TEST_F(ComponentsMeasurementSettingsBarTest, SwitchingTheLeftPanelOffDisablesItsButtonsOnly)
{
    auto* p = addBar<ComponentsSLM_SettingsBar>();
    p->OnSetLeftPanelEnabled(false);
    Settle();
    for (ComponentsPushButton* pButton : {&p->LeftSettingsButton, &p->DashSettingsButton, &p->BarSettingsButton})
        EXPECT_FALSE(enabled(*pButton));
    EXPECT_TRUE(enabled(p->RightSettingsButton));
    // The list type is written out because the pointers have different types, so the compiler
    // could not deduce a common one.
    for (CoreView* pView : std::initializer_list<CoreView*>{&p->DashValue, &p->BarValue, &p->DashSignalButton,
                                                            &p->DashWeightingViewer, &p->DashIcon, &p->BarIcon})
        EXPECT_TRUE(shown(*pView));
    EXPECT_TRUE(tapRequests(at(220, 27)).empty());
    // Switching on again has to bring back the touch as well as the state, so the same tap is
    // repeated.
    p->OnSetLeftPanelEnabled(true);
    Settle();
    EXPECT_EQ(tapRequests(at(220, 27)), (std::vector<SPopupRequest>{{18, 1, 1}}));
}

TEST_F(ComponentsMeasurementSettingsBarTest, ThePanelSwitchesLeaveTheButtonsABarKeepsDisabledDisabled)
{
    // The three bars lie on top of each other in one rectangle. That does no harm here, because
    // the test reads states and makes no touch.
    auto* pRt = addBar<ComponentsRT_SettingsBar>();
    auto* pResult = addBar<ComponentsSIChartResultBar>();
    auto* pTimeline = addBar<ComponentsTimelineSettingsBar>();
    // Pairs each bar with the buttons it keeps disabled by itself. The bar is held by its base
    // type, as the panel switches are the same for all.
    const struct
    {
        ComponentsMeasurementSettingsBar* Bar;
        std::vector<ComponentsPushButton*> Kept;
    } aCases[] = {
        {pRt, {&pRt->LeftSettingsButton, &pRt->RightSettingsButton}},
        {pResult,
         {&pResult->LeftSettingsButton, &pResult->DashSettingsButton, &pResult->BarSettingsButton,
          &pResult->RightSettingsButton}},
        {pTimeline, {&pTimeline->DashSettingsButton, &pTimeline->RightSettingsButton}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Bar->GetClass()->TypeName);
        // Off first, then on: switching on is the critical step, since a plain enable would also
        // wake the buttons that the bar keeps off.
        for (bool bEnabled : {false, true})
        {
            c.Bar->OnSetLeftPanelEnabled(bEnabled);
            c.Bar->OnSetRightPanelEnabled(bEnabled);
            Settle();
            for (ComponentsPushButton* pButton : c.Kept)
                EXPECT_FALSE(enabled(*pButton)) << "panels " << bEnabled;
        }
    }
    // A button the bar does not keep follows its panel again.
    EXPECT_TRUE(enabled(pRt->BarSettingsButton));
}

TEST_F(ComponentsMeasurementSettingsBarTest, Gallery)
{
    struct SLook
    {
        const char* Name;
        float Frequency;
        uint32_t A;
    };
    // NaN as the frequency stands for the wideband look. The last entry adds the series bit, so
    // the position selector appears in the picture.
    for (const SLook& l : {SLook{"band", 1000.0f, 0}, SLook{"wideband", std::nanf(""), 0},
                           SLook{"band-series", 250.0f, kSeriesBit}})
    {
        SCOPED_TRACE(l.Name);
        ReceiveGlobalState(l.A, 0);
        // The values are received before any bar of this pass exists, so each bar has to fill
        // itself from the present parameters.
        Receive(EwGetAutoObject(ParametersSPECTRUM_CURSOR_WB_LABEL), word(kWeightingA));
        Receive(EwGetAutoObject(ParametersCURSOR_FREQUENCY), measVal(l.Frequency));
        Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_DASH_VALUE), measVal(72.4f));
        Receive(EwGetAutoObject(ParametersSLM_SPECTRUM_CURSOR_BAR_VALUE), measVal(65.1f));
        // A position of 0 or more means that there is a cursor, so the weightings keep their
        // subscripts in the pictures.
        Receive(EwGetAutoObject(ParametersCURSOR_POSITION), word(10));
        auto* pSpectrum = addBar<ComponentsSLM_SettingsBar>();
        // The background of the bar reaches to its bottom.
        Render();
        // Row 105 of 110, close to the lower edge, must still have the bar's background and not
        // the screen's.
        EXPECT_EQ(Rgb(240, kTop + 105), RgbOf(EwGetVariantOfColor(ResColorTopBar)));
        Gallery(std::string("SLM_SettingsBar-") + l.Name);
        // Each bar is removed before the next one goes to the same rectangle, so a picture shows
        // one bar only.
        Container()->Remove(pSpectrum);
        auto* pDecay = addBar<ComponentsRT_SettingsBar>();
        Gallery(std::string("RT_SettingsBar-") + l.Name);
        Container()->Remove(pDecay);
        auto* pSi = addBar<ComponentsSI_SLM_SettingsBar>();
        Gallery(std::string("SI_SLM_SettingsBar-") + l.Name);
        Container()->Remove(pSi);
    }
}
}  // namespace
}  // namespace components_measurement_settings_bar_test
