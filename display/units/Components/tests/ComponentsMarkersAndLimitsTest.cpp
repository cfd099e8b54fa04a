// The STIPA rating bar, the marker keys and rows, and the limit block on the
// test clock: bar lengths and ticks from pixels and the tree, badge counts,
// press reports, the disabled reason of a row, and the limit viewers that
// follow "Limit active" and open their editors.
#include "Components/ComponentsLimitSetter.h"
#include "Components/ComponentsRatingBarStipa.h"
#include "Components/ComponentsSLMMarkerButton.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "SettingsBench.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace components_markers_and_limits_test
{
namespace
{
using namespace displaytest;

// Style set given to KitSetStyles() before widgets are added, so the colours come from one known
// scheme.
constexpr uint32_t kDark = 1;
// Screen row where the widgets under test begin; touch and pixel positions are counted from it.
constexpr int32_t kTop = 300;

// Wire form of a measured value: the float's bits in little-endian order, then the fixed bytes 0,
// 0, 0, 4. For example 0.62 is 0x3F1EB852 and gives 52 B8 1E 3F 00 00 00 04. Copying the bits lets
// NaN pass through too.
Bytes measVal(float fValue)
{
    const Bytes v = le32(std::bit_cast<uint32_t>(fValue));
    return {v[0], v[1], v[2], v[3], 0, 0, 0, 4};
}
// Two little-endian words, the rating for the letter first and the one for the words second: 12
// and 1 give 0C 00 00 00 01 00 00 00.
Bytes stiRating(uint32_t u32Value, uint32_t u32Bar)
{
    const Bytes v = le32(u32Value), b = le32(u32Bar);
    return {v[0], v[1], v[2], v[3], b[0], b[1], b[2], b[3]};
}

// Shared base of the tests for the rating bar, the marker keys, the marker rows and the limit
// block. Each test binds its widget to the shared parameter objects, then plays the peer with
// Receive() and the user with Tap() or Press(), and lets the test clock run. Results are read from
// three places: the widget tree, the rendered pixels and the messages drained by Sent(). SetUp()
// fixes the style and puts the background in first, so the widgets lie above it.
class ComponentsMarkersAndLimitsTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        KitSetStyles(kDark);
        AddScreenBackground(Container());
    }
    // Gives the parameter's ID the unsigned type that SSent carries, so expected messages can be
    // written directly.
    static uint32_t pidOf(ParameterParameter* p) { return static_cast<uint32_t>(p->Pid); }
};

// The STIPA rating bar.

class ComponentsRatingBarStipaTest : public ComponentsMarkersAndLimitsTest
{
protected:
    // Binds two separate inputs: the rating record feeds the letter and the words, the value feeds
    // the length of the bar. The bar starts at screen x = 0, so x positions inside it are also
    // screen positions.
    ComponentsRatingBarStipa* addBar()
    {
        auto* p = AddWidget<ComponentsRatingBarStipa>(EwNewRect(0, kTop, 480, kTop + 80));
        p->OnSetParameter(EwGetAutoObject(ParametersSTIPA_RATING));
        p->OnSetParameter1(EwGetAutoObject(ParametersSTIPA_VALUE));
        Settle();
        return p;
    }
    // Point2 is exclusive, so the difference is the number of pixel columns and 0 means that no
    // bar is drawn.
    static int32_t barWidth(ComponentsRatingBarStipa* p) { return p->ValueBar.Bounds.Point2.X - p->ValueBar.Bounds.Point1.X; }
};

// Goes through lengths from the tree first, then proves one of them with pixels, edge by edge.
TEST_F(ComponentsRatingBarStipaTest, TheBarIsTheStiOnTheTrackAndNothingOutsideZeroToOne)
{
    ComponentsRatingBarStipa* p = addBar();
    struct SCase
    {
        float fSti;
        int32_t iWidth;   // 359 x min(STI, 1) - 4, whole pixels; none at or below 0
    };
    // 359 x 0.62 - 4 = 218.58, cut to 218. 1.3 is held at 1 and gives 359 - 4 = 355. 0.01 gives
    // 3.59 - 4, which is below zero and must end as 0, not as a negative width. NaN fails every
    // ordered comparison, so it needs its own case.
    const SCase aCases[] = {{0.62f, 218},
                            {1.3f, 355},
                            {0.0f, 0},
                            {std::numeric_limits<float>::quiet_NaN(), 0},
                            {-0.4f, 0},
                            {0.01f, 0}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "STI " << c.fSti);
        Receive(EwGetAutoObject(ParametersSTIPA_VALUE), measVal(c.fSti));
        Settle();
        EXPECT_EQ(barWidth(p), c.iWidth);
        // The upper left corner must stay put for every value, including those without a bar.
        EXPECT_EQ(p->ValueBar.Bounds.Point1, (KitPoint{103, 16}));
    }

    // The last case left the bar empty, so a visible length is received again before the pixels
    // are read.
    Receive(EwGetAutoObject(ParametersSTIPA_VALUE), measVal(0.62f));
    Settle();
    Render();
    const SRgb bar = RgbOf(p->ValueBar.Color), track = RgbOf(p->Track.Color);
    // If both colours were equal, the edge checks below would prove nothing.
    ASSERT_NE(bar, track);
    // Row 20 of the widget, below the bar's top at 16. With 218 columns from x = 103 the last bar
    // pixel is at 103 + 217 = 320, and 321 already shows the track.
    const int32_t y = kTop + 20, x0 = 103;
    EXPECT_EQ(Rgb(x0, y), bar);
    EXPECT_EQ(Rgb(x0 + 217, y), bar);
    EXPECT_EQ(Rgb(x0 + 218, y), track);
    EXPECT_EQ(Rgb(x0 - 1, y), track) << "the inset";
    EXPECT_EQ(Rgb(x0 + 100, kTop + 15), track) << "the inset above the bar";
    Gallery("RatingBarStipa-0.62");
}

TEST_F(ComponentsRatingBarStipaTest, TicksMarkTheBandLimitsAndTheRatingsReadAsLettersAndWords)
{
    ComponentsRatingBarStipa* p = addBar();
    // One x position per tick. The loop runs to TICK_COUNT, so this list must have at least that
    // many entries. Each tick rises from y = 14 to y = 10 and so ends above the bar, which starts
    // at 16.
    const int32_t aiX[] = {102, 208, 261, 315, 368, 459};
    for (int32_t i = 0; i < ComponentsRatingBarStipa::TICK_COUNT; ++i)
    {
        SCOPED_TRACE(testing::Message() << "tick " << i);
        EXPECT_EQ(p->Ticks[i].Point1, (KitPoint{aiX[i], 14}));
        EXPECT_EQ(p->Ticks[i].Point2, (KitPoint{aiX[i], 10}));
    }

    struct SCase
    {
        uint32_t u32Value, u32Bar;
        const char* pLetter;
        const char* pWords;
    };
    // Ratings beyond their enumerations, as a peer may send them: the
    // enumeration's own text for a missing name, never a read past a table.
    const SCase aCases[] = {{12, 1, "A+", "Bad"},
                            {1, 5, "U", "Excellent"},
                            {0, 0, "--", "--"},
                            {13, 6, "Name Not Found", "Name Not Found"},
                            {0xFFFFFFFF, 0x80000000, "Name Not Found", "Name Not Found"},
                            {2, 3, "J", "Fair"}};
    // 13 and 6 come right after the highest ratings named here, 12 and 5. 0x80000000 would turn
    // negative if it were read as signed. The first two cases pair a high rating with a low one,
    // so the words cannot be derived from the letter.
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "ratings " << c.u32Value << "/" << c.u32Bar);
        Receive(EwGetAutoObject(ParametersSTIPA_RATING), stiRating(c.u32Value, c.u32Bar));
        Settle();
        EXPECT_EQ(p->RatingLetter.String.ToUtf8(), c.pLetter);
        EXPECT_EQ(p->RatingText.String.ToUtf8(), c.pWords);
    }
}

// Marker keys.

class ComponentsSLMMarkerButtonTest : public ComponentsMarkersAndLimitsTest
{
protected:
    // Parameter carries the count for the badge, Parameter1 the status that decides whether the
    // key looks pressed. Both slots are attached before Settle(), so reports made during the
    // set-up are recorded as well; a test that counts exactly has to clear the lists first.
    ComponentsSLMMarkerButton* addKey(int32_t iTop)
    {
        auto* p = AddWidget<ComponentsSLMMarkerButton>(EwNewRect(70, iTop, 410, iTop + 70));
        p->OnSetLabel(KitString("Marker 1"));
        p->OnSetParameter(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_COUNT));
        p->OnSetParameter1(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_1_STATUS));
        p->OnPressChanged = m_Presses.Slot();
        p->OnCounterChanged = m_Counts.Slot();
        Settle();
        return p;
    }
    // The recorded senders show both which key reported and how often.
    CActivations m_Presses;
    CActivations m_Counts;
};

TEST_F(ComponentsSLMMarkerButtonTest, TheBadgeShowsTheCountUpTo999AndAnEqualCountPostsNothing)
{
    // This key gets no parameter, so its badge must keep the text it was built with. It lies 100
    // pixels lower and does not overlap the key under test.
    auto* pFresh = AddWidget<ComponentsSLMMarkerButton>(EwNewRect(70, kTop + 100, 410, kTop + 170));
    Settle();
    EXPECT_EQ(pFresh->BadgeText.TextView.String.ToUtf8(), "Test") << "no count yet";
    ComponentsSLMMarkerButton* p = addKey(kTop);
    struct SCase
    {
        uint32_t u32Count;
        const char* pShown;
        bool bPosted;
    };
    // The cases run on one key, so their order matters. The second 7 equals the count before it
    // and posts nothing. 1500 is shown as 999, yet the real 999 after it still posts, because the
    // counts are compared and not the shown texts. 0 is shown as a number and does not empty the
    // badge.
    const SCase aCases[] = {{7, "7", true}, {7, "7", false}, {1500, "999", true}, {999, "999", true}, {0, "0", true}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "count " << c.u32Count);
        Receive(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_COUNT), le32(c.u32Count));
        // Cleared after Receive() and before Settle(), so only a report delivered while settling
        // is counted.
        m_Counts.Senders.clear();
        Settle();
        EXPECT_EQ(p->BadgeText.TextView.String.ToUtf8(), c.pShown);
        EXPECT_EQ(m_Counts.Senders, c.bPosted ? std::vector<KitObject*>{p} : std::vector<KitObject*>{});
    }
}

// Separates the finger from the look: the finger sets the pressed flag and is reported, while the
// look follows the status that the peer sends.
TEST_F(ComponentsSLMMarkerButtonTest, KeysReportTheFingerUnlessReadOnlyAndLookPressedOnlyWhileTheMarkerIsOn)
{
    ComponentsSLMMarkerButton* p = addKey(kTop);
    const KitPoint centre{240, kTop + 35};
    const KitRect key = EwNewRect(70, kTop, 410, kTop + 70);
    // Reference picture of the key with the marker off; the later comparisons are limited to the
    // key's rectangle.
    const KitPngImage off = Gallery("SLMMarkerButton-off");

    // Press without release, so the state while the finger is down can be checked.
    Press(centre);
    Settle();
    EXPECT_TRUE(p->pressed);
    EXPECT_EQ(m_Presses.Senders, (std::vector<KitObject*>{p}));
    EXPECT_FALSE(Differs(off, Render(), key)) << "the finger alone does not press the key's look";
    Release();
    Settle();
    EXPECT_FALSE(p->pressed);
    // One report for the press and one for the release.
    EXPECT_EQ(m_Presses.Senders.size(), 2u);

    Receive(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_1_STATUS), le32(1));
    Settle();
    EXPECT_TRUE(p->Selected);
    EXPECT_TRUE(Differs(off, Gallery("SLMMarkerButton-on"), key));
    // Off again must give exactly the first picture back, which shows that no trace of the on
    // state stays.
    Receive(EwGetAutoObject(ParametersSLM_MARKER_UI_BUTTON_1_STATUS), le32(0));
    Settle();
    EXPECT_FALSE(Differs(off, Render(), key));

    // In read-only mode a tap must neither set the flag nor be reported; the list is cleared so
    // that the two earlier reports do not count.
    p->OnSetReadOnly(true);
    m_Presses.Senders.clear();
    Tap(centre, 80);
    Settle();
    EXPECT_FALSE(p->pressed);
    EXPECT_TRUE(m_Presses.Senders.empty());
}

// Marker setting rows.

TEST_F(ComponentsMarkersAndLimitsTest, AMarkerRowLaysOutItsPartsAndWhenDisabledTellsWhyWhereverTouched)
{
    // The row is 340 wide, and its parts must fill it without gaps: caption 60, name editor 180,
    // switch 100.
    auto* p = AddWidget<ComponentsMarkerSettingItem>(EwNewRect(70, kTop, 410, kTop + 50));
    p->OnSetLabel(KitString("1"));
    p->OnSetPopupToOpenString(163);
    p->OnSetParameter(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_NAME));
    p->OnSetParameter1(EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_ACTIVE));
    p->GlobalState0 = 134;   // disabled during a measurement
    Settle();
    EXPECT_EQ(p->Caption.Bounds, EwNewRect(0, 0, 60, 50));
    EXPECT_EQ(p->NameEditor.Bounds, EwNewRect(60, 0, 240, 50));
    EXPECT_EQ(p->Switch.Bounds, EwNewRect(240, 0, 340, 50));
    EXPECT_EQ(p->Switch.Parameter.get(), EwGetAutoObject(ParametersSLM_MARKER_BUTTON_1_ACTIVE));

    // Enabled, the editor opens its popup.
    Sent();
    // x = 150 inside the row, which is in the name editor (60 to 240).
    Tap(KitPoint{70 + 150, kTop + 25}, 80);
    RunFor(100);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{163, 1, 0}}));

    ReceiveGlobalState(0, kWordBOngoing);
    EXPECT_FALSE(p->HasState(KitViewStateEnabled));
    // One touch per part: inside the row they lie at x = 10 (caption), 150 (editor) and 310
    // (switch). A disabled row has to answer for all of its parts, with the tooltip at the finger.
    for (KitPoint touch : {KitPoint{80, kTop + 25}, KitPoint{220, kTop + 25}, KitPoint{380, kTop + 25}})
    {
        SCOPED_TRACE(testing::Message() << "touch at x " << touch.X);
        ClearTooltips();
        Tap(touch, 80);
        RunFor(100);
        EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("Ongoing measurement"), touch}}));
        // Nothing is published either, so the touch on the switch did not change the parameter.
        EXPECT_TRUE(WithoutRequests(Sent()).empty());
    }
    // With the condition gone the same tap must open the popup again, so whatever took the touches
    // while disabled must no longer cover the editor.
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(p->HasState(KitViewStateEnabled));
    Tap(KitPoint{70 + 150, kTop + 25}, 80);
    RunFor(100);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{163, 1, 0}})) << "the editor is on top again";
}

// The limit block.

TEST_F(ComponentsMarkersAndLimitsTest, LimitActiveEnablesTheViewersWhichOpenTheirEditors)
{
    auto* p = AddWidget<ComponentsLimitSetter>(EwNewRect(45, kTop, 435, kTop + 200));
    ParameterParameter* pLimitOn = EwGetAutoObject(ParametersSLM_PANEL_1_LIMIT_ON);
    // The limit is on before the switch is bound, so the block has to take over a value that is
    // already there. Only the switch gets the parameter; the viewers have to follow it through the
    // block.
    Receive(pLimitOn, le32(1));
    p->LimitSwitch.OnSetParameter(pLimitOn);
    Settle();
    EXPECT_EQ(p->LimitSwitch.TextForToggleButton.ToUtf8(), "Limit active");
    EXPECT_EQ(p->Limits.RedLimit.Bounds, EwNewRect(210, 20, 370, 60));
    EXPECT_EQ(p->Limits.AmberOffset.Bounds, EwNewRect(210, 80, 370, 120));
    const KitPngImage on = Gallery("LimitSetter-on");

    // Centres of the two viewers. The limits part starts 60 below the block's top, and the red
    // viewer spans x 210 to 370 and y 20 to 60 in it, so its centre (290, 40) lies at (335, 400)
    // on the screen. The amber one is 60 lower.
    const KitPoint red{45 + 290, kTop + 60 + 40}, amber{45 + 290, kTop + 60 + 100};
    struct SCase
    {
        KitPoint Touch;
        uint16_t u16Popup;
    };
    for (const SCase& c : {SCase{red, ComponentsTabLimitsSetter::LIMIT_POPUP}, SCase{amber, ComponentsTabLimitsSetter::OFFSET_POPUP}})
    {
        SCOPED_TRACE(testing::Message() << "popup " << c.u16Popup);
        Sent();
        Tap(c.Touch, 80);
        RunFor(100);
        EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{c.u16Popup, 1, 0}}));
    }

    // The switch off: published, and both viewers off.
    Sent();
    // Touches the switch in the block's upper 60 pixels.
    Tap(KitPoint{45 + 330, kTop + 35}, 80);
    RunFor(100);
    // Exactly one message, the new value 0. The viewers must be disabled without any answer from
    // the peer.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{pidOf(pLimitOn), le32(0)}}));
    EXPECT_FALSE(p->Limits.RedLimit.HasState(KitViewStateEnabled));
    EXPECT_FALSE(p->Limits.AmberOffset.HasState(KitViewStateEnabled));
    // Leaves out the top 60 pixels, so the changed look of the switch alone cannot satisfy the
    // check.
    EXPECT_TRUE(Differs(on, Gallery("LimitSetter-off"), EwNewRect(45, kTop + 60, 435, kTop + 200)));
    // The same point that opened the limit editor before must now ask for nothing.
    Tap(red, 80);
    RunFor(100);
    EXPECT_TRUE(PopupRequests(Sent()).empty());

    // Switching on again publishes 1 and must bring both viewers back.
    Tap(KitPoint{45 + 330, kTop + 35}, 80);
    RunFor(100);
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{pidOf(pLimitOn), le32(1)}}));
    EXPECT_TRUE(p->Limits.RedLimit.HasState(KitViewStateEnabled));
    EXPECT_TRUE(p->Limits.AmberOffset.HasState(KitViewStateEnabled));
}
}  // namespace
}  // namespace components_markers_and_limits_test
