// The marker keypad on the test clock, opened from popup 170's row as the
// root opens it: which buttons the panel info shows and where, the two
// backgrounds that follow them, the trigger records of a held button, and
// what the keypad sends when it closes.
#include "Popups/PopupsSLMMarkerKeypad.h"

#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace popups_slm_marker_keypad_test
{
namespace
{
using namespace displaytest;

constexpr uint16_t kKeypad = 170;
constexpr uint32_t kPidTrigger = 740;
constexpr uint32_t kPidPanelInfo = 741;
// With eight names of 116 bytes and eight values of 4 bytes, a whole record is 928 + 32 = 960
// bytes.
constexpr int32_t kNameBytes = 116;

// The panel-info record on the wire: eight names of 116 bytes, then eight
// visibility values.
Bytes panelInfo(const std::vector<std::string>& names, const std::vector<int32_t>& visible)
{
    Bytes b;
    for (size_t i = 0; i < 8; ++i)
    {
        // The buffer starts as zeros, so a short name is zero-padded and a slot without a name
        // stays all zero. Names must fit in 116 bytes, since the copy does not check the length.
        Bytes name(kNameBytes, 0);
        if (i < names.size())
            std::copy(names[i].begin(), names[i].end(), name.begin());
        b.insert(b.end(), name.begin(), name.end());
    }
    for (size_t i = 0; i < 8; ++i)
    {
        // A missing value counts as 0, which hides the button. The cast keeps the bit pattern, so
        // -1 goes out as four FF bytes.
        const Bytes v = le32(static_cast<uint32_t>(i < visible.size() ? visible[i] : 0));
        b.insert(b.end(), v.begin(), v.end());
    }
    return b;
}

// The record is the button number followed by the state, 1 for pressed and 0 for released, both
// little-endian. trigger(3, 1) gives 03 00 00 00 01 00 00 00.
Bytes trigger(uint32_t u32Index, uint32_t u32State)
{
    Bytes b = le32(u32Index);
    const Bytes s = le32(u32State);
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

class PopupsSLMMarkerKeypadTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        // The measurement screen's background behind the keypad.
        auto* pScreen = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        // A known colour behind the keypad lets the pixel test tell where a background ends. It is
        // added before the popup layer so that it lies beneath.
        pScreen->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        AddPopupLayer();
        m_Table = FrontisPopupClasses();
        m_Info = ParametersObjectByName("SLM_MARKER_UI_BUTTON_PANEL_INFO");
        Settle();
    }
    void TearDown() override
    {
        // Popups are closed while the bench still stands, before the base class takes it down.
        CloseAllPopups();
        PopupBench::TearDown();
    }
    // The panel info is received before the popup opens, so the keypad starts with the wanted
    // buttons. Returns null when the class table yields no data for popup 170.
    PopupsSLMMarkerKeypad* open(const Bytes& info)
    {
        Receive(m_Info, info);
        Settle();
        KitRef<UtilsPopupData> data = ApplicationNewPopupData(kKeypad, 0, m_Table);
        if (!data)
            return nullptr;
        m_aKeep.push_back(data.get());
        auto* pKeypad = OpenShown<PopupsSLMMarkerKeypad>(data);
        // The keypad is held as well as its data, so the raw pointer the test works with stays
        // valid after the popup closes.
        m_aKeep.push_back(pKeypad);
        return pKeypad;
    }
    // The keypad merely requests its closing; the test then plays the answering side and has the
    // manager close it. Without this the next open() would find the previous keypad still there.
    void closeAsAsked()
    {
        m_pManager->ClosePopup(nullptr);
        Settle();
    }
    static KitPoint centreOf(const KitRect& r) { return {(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2}; }

    ApplicationPopupClassTable m_Table{};
    KitRef<ParameterParameter> m_Info;
    std::vector<KitRef<KitObject>> m_aKeep;
};

// Six names for the six manual buttons; the two indicator slots after them stay empty in the
// record.
const std::vector<std::string> kNames = {"Dog", "Car", "Plane", "Train", "Bird", "Door"};

TEST_F(PopupsSLMMarkerKeypadTest, AHeldButtonSendsItsNumberPressedAtTheTouchAndReleasedAtTheLift)
{
    auto* pKeypad = open(panelInfo(kNames, {1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_NE(pKeypad, nullptr);
    // Button numbers in the trigger record start at 1, array positions at 0, hence the
    // subtraction. 1, 3 and 6 cover the first, a middle and the last manual button.
    for (uint32_t u32Button : {1u, 3u, 6u})
    {
        SCOPED_TRACE(u32Button);
        ComponentsSLMMarkerButton& button = pKeypad->Buttons[u32Button - 1];
        EXPECT_EQ(button.Label.ToUtf8(), kNames[u32Button - 1]);
        Press(centreOf(button.Bounds));
        Settle();
        EXPECT_EQ(SentTo(kPidTrigger, Sent()), (std::vector<SSent>{{kPidTrigger, trigger(u32Button, 1)}}));
        RunFor(1500);
        EXPECT_TRUE(SentTo(kPidTrigger, Sent()).empty()) << "nothing while held";
        Release();
        Settle();
        // Sent() empties the record as it is read, so the result is stored for the two checks that
        // need it.
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(SentTo(kPidTrigger, sent), (std::vector<SSent>{{kPidTrigger, trigger(u32Button, 0)}}));
        EXPECT_TRUE(PopupRequests(sent).empty()) << "the keypad stays";
    }
    // The indicators mark nothing.
    Tap(centreOf(pKeypad->Buttons[PopupsSLMMarkerKeypad::LEVEL_INDICATOR].Bounds), 200);
    Settle();
    const std::vector<SSent> sent = Sent();
    EXPECT_TRUE(SentTo(kPidTrigger, sent).empty());
    EXPECT_TRUE(PopupRequests(sent).empty());
}

TEST_F(PopupsSLMMarkerKeypadTest, TheShownButtonsStackFromTheBottomAndTheBackgroundsFollowThem)
{
    using K = PopupsSLMMarkerKeypad;
    struct SCase
    {
        const char* pWhat;
        // Values as received, one for each array position: 0 to 5 are the manual buttons, 6 the
        // level indicator, 7 the periodic one.
        std::vector<int32_t> Visible;
        std::vector<int32_t> Shown;   // array positions
        bool bBackgrounds;
        KitRect Top;
        int32_t iTopEdges;
        KitRect Lower;
        int32_t iLowerEdges;
    };
    // The expected rectangles follow from the stack. In "two buttons" the pair takes 2 x 90 up
    // from 790, so the top background starts at 610, is 70 high and ends at 680; the lower one
    // starts 25 higher, at 655. With all shown, the indicator row sits at 180 to 250 above six
    // buttons, and the lower background starts at 225. With a single indicator the top background
    // is just half as wide and the lower one starts exactly where it ends, without overlap.
    const SCase aCases[] = {
        {"all", {1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, true,
         EwNewRect(10, 180, 240, 250), 15, EwNewRect(10, 225, 240, 790), 15},
        {"none", {0, 0, 0, 0, 0, 0, 0, 0}, {}, false, {}, 0, {}, 0},
        {"buttons and the level indicator", {1, 1, 1, 1, 1, 1, 1, 0}, {0, 1, 2, 3, 4, 5, 6}, true,
         EwNewRect(10, 180, 125, 250), 6, EwNewRect(10, 250, 240, 790), 13},
        {"the periodic indicator alone", {0, 0, 0, 0, 0, 0, 0, 1}, {7}, true,
         EwNewRect(10, 720, 125, 790), 15, EwNewRect(10, 790, 240, 790), 13},
        {"two buttons", {0, 0, 0, 0, 1, 1, 0, 0}, {4, 5}, true,
         EwNewRect(10, 610, 240, 680), 15, EwNewRect(10, 655, 240, 790), 15},
        {"values other than 1 hide", {2, -1, 1, 0x7FFFFFFF, 0, 0, 3, 0}, {2}, true,
         EwNewRect(10, 700, 240, 770), 15, EwNewRect(10, 745, 240, 790), 15},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pWhat);
        auto* pKeypad = open(panelInfo(kNames, c.Visible));
        ASSERT_NE(pKeypad, nullptr);
        std::vector<int32_t> shown;
        for (int32_t i = 0; i < K::BUTTONS; ++i)
            if (pKeypad->Buttons[i].Visible)
                shown.push_back(i);
        EXPECT_EQ(shown, c.Shown);
        // From the bottom edge up: the shown manual buttons, highest number
        // lowest, each 90 high.
        int32_t iBottom = 790;
        // Hidden buttons take up no room, because the edge moves up only for a shown one. With
        // positions 4 and 5 shown, 5 fills 700 to 790 and 4 fills 610 to 700.
        for (int32_t i = K::MANUAL_BUTTONS - 1; i >= 0; --i)
        {
            if (!pKeypad->Buttons[i].Visible)
                continue;
            EXPECT_EQ(pKeypad->Buttons[i].Bounds, EwNewRect(10, iBottom - 90, 240, iBottom)) << "button " << i + 1;
            iBottom -= 90;
        }
        EXPECT_EQ(pKeypad->TopBackground.Visible, c.bBackgrounds);
        EXPECT_EQ(pKeypad->BottomBackground.Visible, c.bBackgrounds);
        // When nothing is shown the backgrounds are hidden and their bounds and edges are not
        // checked.
        if (c.bBackgrounds)
        {
            EXPECT_EQ(pKeypad->TopBackground.Bounds, c.Top);
            EXPECT_EQ(pKeypad->TopBackground.OnGetEdges(), c.iTopEdges);
            EXPECT_EQ(pKeypad->BottomBackground.Bounds, c.Lower);
            EXPECT_EQ(pKeypad->BottomBackground.OnGetEdges(), c.iLowerEdges);
        }
        EXPECT_TRUE(pKeypad->CloseButton.Visible);
        // The close button's bounds are in the keypad's own coordinates, so its bottom is compared
        // with the keypad's height less 15, not with the keypad's position on the screen.
        EXPECT_EQ(pKeypad->CloseButton.Bounds.Point2.Y, pKeypad->Bounds.Point2.Y - pKeypad->Bounds.Point1.Y - 15);
        Key(UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        // Each case needs a fresh keypad, so the old one is closed before the next record is
        // received.
        closeAsAsked();
    }
}

TEST_F(PopupsSLMMarkerKeypadTest, OneIndicatorsBackgroundCoversOnlyTheLeftHalfOfItsRow)
{
    // Only button 6 and the level indicator are shown. The button fills 700 to 790, which leaves
    // the indicator row directly above its 680 line.
    auto* pKeypad = open(panelInfo(kNames, {0, 0, 0, 0, 0, 1, 1, 0}));
    ASSERT_NE(pKeypad, nullptr);
    Gallery("PopupsSLMMarkerKeypad-one-indicator");
    // The indicator row spans y 610..680; left of the middle (125) the
    // background shows beside the indicator's face, right of it the screen.
    const SRgb screen = Rgb(300, 400);
    EXPECT_NE(Rgb(12, 645), screen);
    EXPECT_EQ(Rgb(200, 645), screen);
    EXPECT_EQ(Rgb(238, 645), screen);
    // The lower background runs the full width under the button.
    EXPECT_NE(Rgb(238, 785), screen);
}

TEST_F(PopupsSLMMarkerKeypadTest, CountsAndStatesFollowTheirParametersWhileOpen)
{
    KitRef<ParameterParameter> count = ParametersObjectByName("SLM_MARKER_BUTTON_2_COUNT");
    KitRef<ParameterParameter> state = ParametersObjectByName("SLM_MARKER_UI_BUTTON_2_STATUS");
    KitRef<ParameterParameter> periodic = ParametersObjectByName("SLM_MARKER_PERIODIC_COUNT");
    auto* pKeypad = open(panelInfo(kNames, {1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_NE(pKeypad, nullptr);
    // The values arrive after the keypad has opened, so this checks that it follows changes and
    // does not just read them once.
    Receive(count, le32(1234));
    Receive(state, le32(1));
    Receive(periodic, le32(12));
    Settle();
    // Position 1 is button number 2. Its badge stops at 999 for a count of 1234, while the
    // periodic count of 12 further down is shown as it is.
    EXPECT_EQ(pKeypad->Buttons[1].BadgeText.TextView.String.ToUtf8(), "999");
    EXPECT_TRUE(pKeypad->Buttons[1].Selected);
    // A neighbour must stay unselected, which shows that the state reaches only the button it
    // belongs to.
    EXPECT_FALSE(pKeypad->Buttons[0].Selected);
    EXPECT_EQ(pKeypad->Buttons[PopupsSLMMarkerKeypad::PERIODIC_INDICATOR].BadgeText.TextView.String.ToUtf8(), "12");
    Gallery("PopupsSLMMarkerKeypad-all");
}

TEST_F(PopupsSLMMarkerKeypadTest, EscapeAndTheCloseButtonSendNothingButTheCloseAndEnterSendsThePanelInfoBack)
{
    const Bytes info = panelInfo(kNames, {1, 1, 0, 0, 0, 0, 1, 1});
    struct SCase
    {
        const char* pWhat;
        bool bEnter;
        bool bCloseButton;
    };
    // All three ways of closing send the same single close request for popup 170. They differ in
    // the panel info alone, which Enter adds.
    for (const SCase& c : {SCase{"Escape", false, false}, SCase{"close button", false, true}, SCase{"Enter", true, false}})
    {
        SCOPED_TRACE(c.pWhat);
        auto* pKeypad = open(info);
        ASSERT_NE(pKeypad, nullptr);
        if (c.bCloseButton)
            Tap(centreOf(pKeypad->CloseButton.Bounds), 80);
        else
            Key(c.bEnter ? UtilsPopup::KEYCODE_ENTER : UtilsPopup::KEYCODE_ESCAPE);
        Settle();
        RunFor(200);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kKeypad, 2, 0}}));
        EXPECT_TRUE(SentTo(kPidTrigger, sent).empty());
        // After Enter the whole record must come back byte for byte as it was received, names and
        // visibility values included.
        const std::vector<SSent> expected = c.bEnter ? std::vector<SSent>{{kPidPanelInfo, info}} : std::vector<SSent>{};
        EXPECT_EQ(SentTo(kPidPanelInfo, sent), expected);
        closeAsAsked();
    }
}
}  // namespace
}  // namespace popups_slm_marker_keypad_test
