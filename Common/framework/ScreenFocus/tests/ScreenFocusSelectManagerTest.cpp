/*
 * Drives a screen manager with focus and popup records and checks the resulting layer stack, hook
 * calls, log lines, LED requests and outgoing messages. Records are built by rec() and go in
 * through set(); stack() flattens the layers into comparable values, bottom layer first, and
 * wire() gives the 64-bit form expected on the link. The probe manager keeps its hook calls as
 * text, while the fake link keeps parameters and sends. Tests clear these records after their
 * set-up steps where just the effect of the next step counts.
 */
#include "DataTypeBase.h"
#include "LogCapture.h"
#include "ScreenFocus/ScreenFocusSelectManager.h"
#include "ScreenFocus/tests/FakeCoreUiLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen_focus_select_manager_test
{

using namespace Qor_Engine;
using zeltest::CFakeCoreUiLink;
using SData = CScreenFocusSelectManager::SData;

namespace
{
// Turns hook calls into strings such as "enter 2", so that their order can be compared; the bottom
// screen and the input-control state come from members a test can set.
class CProbeScreenManager final : public CScreenFocusSelectManager
{
public:
    explicit CProbeScreenManager(CCoreUiLink& link) : CScreenFocusSelectManager(&link) {}

    CScreens::Enum getBottomLayerScreen() override { return m_eBottom; }
    void onOldScreenLeave(CScreens::Enum e) override { m_aCalls.push_back("leave " + std::to_string(e)); }
    void onNewScreenEnter(CScreens::Enum e) override { m_aCalls.push_back("enter " + std::to_string(e)); }
    uint32_t getCurrentInputControlState() override { return m_u32InputControl; }
    void onPopupOpen(SLayer& l) override { m_aCalls.push_back("open " + std::to_string(l.ePopup)); }
    void onPopupClose(SLayer& l) override { m_aCalls.push_back("close " + std::to_string(l.ePopup)); }

    CScreens::Enum m_eBottom = static_cast<CScreens::Enum>(1);
    uint32_t m_u32InputControl = 0;
    std::vector<std::string> m_aCalls;
};

// Screen, popup, focus, select, input-control state.
struct SLayerView
{
    uint32_t u32Screen, u32Popup, u32Focus, u32Select, u32InputControl;
    bool operator==(const SLayerView&) const = default;
};
std::ostream& operator<<(std::ostream& os, const SLayerView& v)
{
    return os << "{" << v.u32Screen << "," << v.u32Popup << "," << v.u32Focus << "," << v.u32Select << ","
              << v.u32InputControl << "}";
}

SData rec(uint8_t u8Screen, uint8_t u8Focus, uint8_t u8Select, uint16_t u16Popup, uint8_t u8Command)
{
    SData d{};
    d.Screen = u8Screen;
    d.Focus = u8Focus;
    d.Select = u8Select;
    d.Popup.ID = u16Popup;
    d.Popup.Command = u8Command;
    return d;
}

constexpr uint8_t NONE = 0, OPEN = 1, CLOSE = 2;

// Screens and popups by the roles the stack rules give them.
constexpr uint8_t kNumerical = 1, kRta = 2;        // not stacked
constexpr uint8_t kSettings = 3, kSystem = 11;     // stacked
constexpr uint16_t kBlinkA = 9, kBlinkB = 10;      // the power LED blinks
constexpr uint16_t kPlain = 5, kPlain2 = 6;        // it does not
constexpr uint16_t kHidden = 1;                    // nothing stacks on it

// The record of SCREEN_FOCUS_SELECT as the displays read it: eight bytes in
// this order, little-endian popup id.
uint64_t wire(uint8_t s, uint8_t f, uint8_t sel, uint16_t p, uint8_t c)
{
    // The popup id takes bytes 4 and 5, low byte first: wire(3, 0, 0, 0x0102, 1) has the bytes 3,
    // 0, 0, 0, 2, 1, 1, 0 and gives 0x0001010200000003.
    const uint8_t au8[8] = {s, f, sel, 0, static_cast<uint8_t>(p & 0xFF), static_cast<uint8_t>(p >> 8), c, 0};
    uint64_t u64 = 0;
    // Going from the last byte down leaves au8[0] in the lowest byte, whatever the byte order of
    // the host.
    for (int i = 7; i >= 0; --i)
        u64 = (u64 << 8) | au8[i];
    return u64;
}

class CScreenFocusSelectManagerTest : public ::testing::Test
{
protected:
    std::vector<SLayerView> stack() const
    {
        std::vector<SLayerView> a;
        for (const auto& l : m_Manager.layers())
            a.push_back({l.eScreen, l.ePopup, l.u32Focus, l.u32Select, l.u32InputControlState});
        return a;
    }
    // d is a copy, so the caller's record stays as it was even if set() writes through the
    // pointer.
    bool apply(SData d) { return m_Manager.set(&d); }

    zeltest::CLogCapture m_Log;
    CFakeCoreUiLink m_Link;
    // Built from m_Link, so it must be declared after it.
    CProbeScreenManager m_Manager{m_Link};
};
}  // namespace

TEST(ScreenFocusTables, StackedScreensAndBlinkingPopupsAreTheListedOnes)
{
    std::vector<uint32_t> aStacked, aBlinking;
    // The bound lies well past the highest id in either list (44 and 104), so an extra id up to
    // 299 would fail the comparison.
    for (uint32_t u = 0; u < 300; ++u)
    {
        if (CScreenFocusSelectManager::isStackedScreen(u))
            aStacked.push_back(u);
        if (CScreenFocusSelectManager::isBlinkingPopup(u))
            aBlinking.push_back(u);
    }
    // Screen 16 is reserved: it lies in the range 11 to 17 but is no screen.
    EXPECT_EQ(aStacked, (std::vector<uint32_t>{3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 20, 37, 38, 39, 40, 41, 42,
                                               43, 44}));
    EXPECT_EQ(aBlinking, (std::vector<uint32_t>{1, 9, 10, 36, 60, 70, 71, 72, 73, 74, 80, 81, 83, 87, 88, 90, 91, 92,
                                                93, 104}));
}

TEST_F(CScreenFocusSelectManagerTest, AStackedScreenIsPushedOnceAndThenOnlyItsFocusChanges)
{
    EXPECT_FALSE(apply(rec(kNumerical, 2, 3, 0, NONE)));
    EXPECT_EQ(stack(), (std::vector<SLayerView>{{kNumerical, 0, 2, 3, 0}}));

    // The bottom layer, already made, keeps 0 while the pushed one gets 1. The second kSettings
    // record finds its screen on top and overwrites focus 4 and select 5 with 6 and 7 instead of
    // pushing again.
    m_Manager.m_u32InputControl = 1;
    apply(rec(kSettings, 4, 5, 0, NONE));
    apply(rec(kSettings, 6, 7, 0, NONE));
    EXPECT_EQ(stack(), (std::vector<SLayerView>{{kNumerical, 0, 2, 3, 0}, {kSettings, 0, 6, 7, 1}}));

    // A stacked screen requested together with a popup carries the popup.
    apply(rec(kSystem, 1, 1, kPlain, OPEN));
    EXPECT_EQ(m_Manager.getNumOfLayers(), 3u);
    // Screen and popup share one new layer here; a popup opened on the current screen gets a layer
    // of its own.
    EXPECT_EQ(stack().back(), (SLayerView{kSystem, kPlain, 1, 1, 1}));
    EXPECT_EQ(m_Manager.getUnderlyingScreen(), kSystem);
    EXPECT_EQ(m_Link.m_aSent.size(), 0u);  // set() answers nothing itself
}

TEST_F(CScreenFocusSelectManagerTest, ANewPlainScreenCollapsesTheStackAndIsRemembered)
{
    struct SCase
    {
        uint32_t u32MeasFunction;
        CParams::Enum eScreenParam;  // UNDEF: no function, nothing stored
    };
    const SCase aCases[] = {
        {0, CParams::SLM_SCREEN}, {1, CParams::SI_SCREEN},  {2, CParams::RT60_SCREEN},
        {3, CParams::STIPA_SCREEN}, {4, CParams::NC_SCREEN}, {5, CParams::UNDEF},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.u32MeasFunction);
        CFakeCoreUiLink link;
        CProbeScreenManager manager(link);
        // Written straight into the array, so it does not count as a setParamValue() call.
        link.m_au32Values[CParams::MEAS_FUNCTION] = c.u32MeasFunction;
        SData d = rec(kNumerical, 0, 0, 0, NONE);
        manager.set(&d);
        d = rec(kSettings, 0, 0, 0, NONE);
        manager.set(&d);
        d = rec(kSystem, 0, 0, 0, NONE);
        manager.set(&d);
        d = rec(kSystem, 0, 0, kPlain, OPEN);
        manager.set(&d);
        ASSERT_EQ(manager.getNumOfLayers(), 4u);
        manager.m_aCalls.clear();
        link.m_aSetParams.clear();
        m_Log.clear();

        d = rec(kRta, 8, 9, 0, NONE);
        manager.set(&d);
        ASSERT_EQ(manager.getNumOfLayers(), 1u);
        const auto& bottom = manager.layers()[0];
        EXPECT_EQ(bottom.eScreen, kRta);
        EXPECT_EQ(bottom.ePopup, 0u);
        EXPECT_EQ(bottom.u32Focus, 8u);
        EXPECT_EQ(bottom.u32Select, 9u);
        // Just the screen on top is left: there is one "leave 11" and no call for screens 3 and 1
        // or for popup 5, though the log line below names that popup.
        EXPECT_EQ(manager.m_aCalls, (std::vector<std::string>{"leave 11", "enter 2"}));
        EXPECT_EQ(m_Log.count(INFO, "Screen changed from 11 to 2, OldPopup=5 NewPopup=0"), 1u);
        if (c.eScreenParam == CParams::UNDEF)
        {
            EXPECT_TRUE(link.m_aSetParams.empty());
            continue;
        }
        // MEAS_FUNCTION chooses the parameter that remembers the screen: 2 gives RT60_SCREEN,
        // which then holds 2 (kRta).
        EXPECT_EQ(link.m_aSetParams, (std::vector<CParams::Enum>{c.eScreenParam}));
        EXPECT_EQ(link.m_au32Values[c.eScreenParam], kRta);
    }
}

TEST_F(CScreenFocusSelectManagerTest, PopupsStackOnceAndNothingStacksOnTheHiddenPopup)
{
    apply(rec(kNumerical, 0, 0, 0, NONE));
    apply(rec(kNumerical, 0, 0, 0, OPEN));  // popup 0: nothing
    apply(rec(kNumerical, 0, 0, kPlain, OPEN));
    apply(rec(kNumerical, 0, 0, kPlain, OPEN));
    EXPECT_EQ(stack(), (std::vector<SLayerView>{{kNumerical, 0, 0, 0, 0}, {kNumerical, kPlain, 0, 0, 0}}));

    // A close for a popup that is not on top changes nothing.
    EXPECT_FALSE(apply(rec(kNumerical, 0, 0, kPlain2, CLOSE)));
    EXPECT_EQ(m_Manager.getNumOfLayers(), 2u);

    apply(rec(kNumerical, 0, 0, kHidden, OPEN));
    EXPECT_EQ(m_Manager.getNumOfLayers(), 3u);
    SData d = rec(kNumerical, 0, 0, kPlain2, OPEN);
    // A refusal also rewrites the record: the id asked for, 6, is replaced by that of the popup on
    // top, 1.
    EXPECT_FALSE(m_Manager.isAddPopupAllowed(d));
    EXPECT_EQ(d.Popup.ID, kHidden);
    apply(rec(kNumerical, 0, 0, kPlain2, OPEN));
    EXPECT_EQ(m_Manager.getNumOfLayers(), 3u);
    EXPECT_EQ(m_Manager.getTopLayer().Popup.ID, kHidden);

    EXPECT_TRUE(apply(rec(kNumerical, 0, 0, kHidden, CLOSE)));
    d = rec(kNumerical, 0, 0, kPlain2, OPEN);
    // With popup 1 gone, popup 5 is on top and 6 may stack. The question alone opens nothing, so
    // the call list below has no "open 6".
    EXPECT_TRUE(m_Manager.isAddPopupAllowed(d));
    EXPECT_EQ(d.Popup.ID, kPlain2);
    // The first entry leaves screen 0, the one a new manager starts with. Popup 5 was opened twice
    // but appears once, and the ignored close and the refused popup left no entry.
    EXPECT_EQ(m_Manager.m_aCalls, (std::vector<std::string>{"leave 0", "enter 1", "open 5", "open 1", "close 1"}));
}

TEST_F(CScreenFocusSelectManagerTest, ClosingAPopupResetsTheFocusOfTheLayerBelow)
{
    struct SCase
    {
        bool bInitScreen;
        uint32_t u32ScreenAfter;
        const char* pszScreenChange;  // nullptr: none
    };
    // Right after initScreen() a close keeps the screen of the layer below,
    // whatever screen the display names; later the display's screen counts.
    const SCase aCases[] = {
        {true, kRta, nullptr},
        {false, kNumerical, "Screen changed from 2 to 1, OldPopup=0 NewPopup=0"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.bInitScreen);
        CFakeCoreUiLink link;
        CProbeScreenManager manager(link);
        manager.m_eBottom = static_cast<CScreens::Enum>(kRta);
        SData d = rec(kRta, 4, 4, 0, NONE);
        manager.set(&d);
        d = rec(kRta, 0, 0, kPlain, OPEN);
        manager.set(&d);
        if (c.bInitScreen)
            manager.initScreen();
        m_Log.clear();

        // The close names screen 1 and focus 7 while the layer below has screen 2 and focus 4, so
        // the values left show which side won: the screen depends on the case, but focus and
        // select become 0 and take neither 4 nor 7.
        d = rec(kNumerical, 7, 7, kPlain, CLOSE);
        EXPECT_TRUE(manager.set(&d));
        ASSERT_EQ(manager.getNumOfLayers(), 1u);
        EXPECT_EQ(manager.layers()[0].eScreen, c.u32ScreenAfter);
        EXPECT_EQ(manager.layers()[0].u32Focus, 0u);
        EXPECT_EQ(manager.layers()[0].u32Select, 0u);
        // The expected line has OldPopup=0, not 5: the popup is gone by then, and the change is
        // that of the layer below.
        EXPECT_EQ(m_Log.count(INFO, c.pszScreenChange != nullptr ? c.pszScreenChange : "Screen changed"),
                  c.pszScreenChange != nullptr ? 1u : 0u);
    }
}

TEST_F(CScreenFocusSelectManagerTest, TheLedBlinksFromTheFirstBlinkingPopupToTheLastOne)
{
    apply(rec(kNumerical, 0, 0, 0, NONE));
    std::vector<uint32_t> aCounts;
    std::vector<uint32_t> aRequests;
    // Clearing the request after reading it ties each entry of aRequests to one step.
    const auto note = [&] {
        aCounts.push_back(m_Manager.getBlinkingPopupCount());
        aRequests.push_back(m_Manager.getLedRequest());
        m_Manager.clearLedRequest();
    };
    apply(rec(kNumerical, 0, 0, kBlinkA, OPEN));
    note();
    apply(rec(kNumerical, 0, 0, kPlain, OPEN));  // no part in the count
    note();
    apply(rec(kNumerical, 0, 0, kBlinkB, OPEN));
    note();
    // Popups are closed from the top down, as a close for one that is not on top is ignored.
    apply(rec(kNumerical, 0, 0, kBlinkB, CLOSE));
    note();
    apply(rec(kNumerical, 0, 0, kPlain, CLOSE));
    note();
    apply(rec(kNumerical, 0, 0, kBlinkA, CLOSE));
    note();
    // Popup 9 takes the count from 0 to 1 and raises request 1; popup 10 makes it 2 and raises
    // none. Closing 10 and then 9 gives 1 and 0, and just the step to 0 raises request 2.
    EXPECT_EQ(aCounts, (std::vector<uint32_t>{1, 1, 2, 1, 1, 0}));
    EXPECT_EQ(aRequests, (std::vector<uint32_t>{1, 0, 0, 0, 0, 2}));
    EXPECT_EQ(m_Log.count(DEBUG, "Popup ID 10 decremented layer counter to 1"), 1u);
    EXPECT_EQ(m_Log.count(DEBUG, "Popup ID 9 decremented layer counter to 0"), 1u);
}

TEST_F(CScreenFocusSelectManagerTest, TheLedStopsWhenNoPopupIsLeftOnTop)
{
    apply(rec(kNumerical, 0, 0, 0, NONE));
    apply(rec(kNumerical, 0, 0, kBlinkA, OPEN));
    apply(rec(kSettings, 0, 0, 0, NONE));  // a stacked screen over the popup
    apply(rec(kSettings, 0, 0, kBlinkB, OPEN));
    ASSERT_EQ(m_Manager.getBlinkingPopupCount(), 2u);
    m_Manager.clearLedRequest();

    // This leaves screen 3 without a popup on top. The count goes from 2 straight to 0, although
    // popup 9 is still open further down.
    apply(rec(kSettings, 0, 0, kBlinkB, CLOSE));
    EXPECT_EQ(m_Manager.getBlinkingPopupCount(), 0u);
    EXPECT_EQ(m_Manager.getLedRequest(), CScreenFocusSelectManager::LED_STOP_BLINKING);
}

TEST_F(CScreenFocusSelectManagerTest, GoingBackPopsLayersAndSendsTheNewTopToEveryDisplay)
{
    apply(rec(kNumerical, 1, 2, 0, NONE));
    apply(rec(kSettings, 3, 4, 0, NONE));
    apply(rec(kSettings, 0, 0, kBlinkA, OPEN));
    apply(rec(kSystem, 5, 6, 0, NONE));
    m_Manager.clearLedRequest();

    // Takes off screen 11 and uncovers the layer with popup 9. The request was cleared just
    // before, so the stop comes from goBack() itself.
    m_Manager.goBack(CScreenHandling::SCREEN_BACK);
    EXPECT_EQ(m_Manager.getNumOfLayers(), 3u);
    EXPECT_EQ(m_Manager.getBlinkingPopupCount(), 0u);
    EXPECT_EQ(m_Manager.getLedRequest(), CScreenFocusSelectManager::LED_STOP_BLINKING);
    m_Manager.goBack(CScreenHandling::SCREEN_ALL_BACK);
    EXPECT_EQ(m_Manager.getNumOfLayers(), 1u);
    m_Manager.goBack(CScreenHandling::SCREEN_BACK);  // the bottom layer stays
    EXPECT_EQ(m_Manager.getNumOfLayers(), 1u);

    // One message for each goBack(), even the last, which removes nothing. The bottom layer
    // returns with its own focus 1 and select 2: going back keeps them, whereas closing a popup
    // sets them to 0.
    const std::vector<CFakeCoreUiLink::SSent> aExpected = {
        {CFakeCoreUiLink::VIA_CLIENT, CParams::SCREEN_FOCUS_SELECT, 0, wire(kSettings, 0, 0, kBlinkA, 1)},
        {CFakeCoreUiLink::VIA_CLIENT, CParams::SCREEN_FOCUS_SELECT, 0, wire(kNumerical, 1, 2, 0, 0)},
        {CFakeCoreUiLink::VIA_CLIENT, CParams::SCREEN_FOCUS_SELECT, 0, wire(kNumerical, 1, 2, 0, 0)},
    };
    EXPECT_EQ(m_Link.take(), aExpected);
}

TEST_F(CScreenFocusSelectManagerTest, AStartingDisplayGetsTheTopLayer)
{
    m_Manager.m_eBottom = static_cast<CScreens::Enum>(kRta);
    m_Manager.initializeClient(0x10000);  // only the bottom layer: it takes the program's screen
    apply(rec(kRta, 3, 1, 0, NONE));
    apply(rec(kSettings, 2, 0, 0, NONE));
    apply(rec(kSettings, 0, 0, 0x0102, OPEN));  // a popup id above 255 keeps both bytes
    m_Manager.initializeClient(5);
    // Client 5 gets just the top layer, the popup on screen 3, with that layer's focus 0 and not
    // the 2 of the layer below.
    const std::vector<CFakeCoreUiLink::SSent> aExpected = {
        {CFakeCoreUiLink::VIA_CLIENT, CParams::SCREEN_FOCUS_SELECT, 0x10000, wire(kRta, 0, 0, 0, 0)},
        {CFakeCoreUiLink::VIA_CLIENT, CParams::SCREEN_FOCUS_SELECT, 5, wire(kSettings, 0, 0, 0x0102, 1)},
    };
    EXPECT_EQ(m_Link.take(), aExpected);
    const SData top = m_Manager.getTopLayer();
    EXPECT_EQ(top.Screen, kSettings);
    EXPECT_EQ(top.Popup.ID, 0x0102);
    // The record returned has command 0, whereas the message for the same layer carries 1 (open).
    EXPECT_EQ(top.Popup.Command, 0);
}

TEST_F(CScreenFocusSelectManagerTest, APopupBeyondTheSetInAScreenChangeThrowsAndChangesNothing)
{
    apply(rec(kNumerical, 1, 1, 0, NONE));
    m_Link.m_aSetParams.clear();
    try
    {
        apply(rec(kRta, 0, 0, 172, NONE));
        FAIL() << "no exception";
    }
    catch (const CDataTypeException& ex)
    {
        EXPECT_STREQ(ex.what(), "CPopups: EnumMember >= 172");
    }
    apply(rec(kNumerical, 0, 0, 300, OPEN));  // opening does not check the id
    // The record itself has popup 0. What throws is the 300 on the top layer, checked as the old
    // popup.
    EXPECT_THROW(apply(rec(kRta, 0, 0, 0, NONE)), CDataTypeException);
    // The check comes before any change: both layers are as they were, no parameter is stored and
    // no screen change is logged.
    EXPECT_EQ(stack(), (std::vector<SLayerView>{{kNumerical, 0, 1, 1, 0}, {kNumerical, 300, 0, 0, 0}}));
    EXPECT_TRUE(m_Link.m_aSetParams.empty());
    EXPECT_EQ(m_Log.count(INFO, "Screen changed from 1 to 2"), 0u);
}
}  // namespace screen_focus_select_manager_test
