// The first-start setup on the widget bench: which page follows which under
// the skip rules, the keys and buttons that move between them, what the
// Wi-Fi page switches on and off, the web server's message, and the
// completion that "START" reports on every press.
#include "Application/ApplicationOnboardScreen.h"

#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace application_onboard_screen_test
{
namespace
{
using namespace displaytest;

// Bit 42 of the global state, counted from the start of its second word: 42 - 32 = 10.
constexpr uint32_t kWifiDisabled = 1u << (42 - 32);  // word B
// Stepping forward from the closing page, 5, gives this value instead of a page index.
constexpr int32_t kEnd = ApplicationOnboardScreen::PAGE_COUNT;

// Wire ids.
constexpr uint32_t kEnableWifi = 94;
constexpr uint32_t kWifiFocus = 225;
constexpr uint32_t kOnboardingCompleted = 467;
constexpr uint32_t kLanIpv4 = 120;

// The buffer starts as zeros, so a text shorter than uSize is ended by them. Callers must pass a
// text that fits, as nothing is cut here. The default of 116 is the size of the text values on the
// wire.
Bytes text(const std::string& strText, size_t uSize = 116)
{
    Bytes b(uSize, 0);
    std::copy(strText.begin(), strText.end(), b.begin());
    return b;
}

// A connection record: new and old state, reason, then the access point's
// SSID, security and strength.
Bytes connection(const std::string& strSsid)
{
    Bytes bytes;
    // In bytes this is 4 + 4 + 116 + 116 + 4 + 4 = 248. Only the SSID varies, since the Wi-Fi
    // page's behaviour in these tests turns on the network's name.
    for (const Bytes& part : {le32(10), le32(0), text(""), text(strSsid), le32(1), le32(3)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The page order is a plain function of state, page and direction, so it is tested without a bench
// or a screen. The indices are 0 preparation, 1 general, 2 LAN, 3 Wi-Fi, 4 web server and 5
// closing.
TEST(ApplicationOnboardNextPage, SkipsTheNetworkPagesThatDoNotApplyInBothDirections)
{
    const struct
    {
        const char* Name;
        // The first flag says that there is a LAN address, the second that Wi-Fi is disabled. Page
        // 2 is left out without the first, page 3 with the second. For {false, true} both drop
        // out, so 1 leads to 4 and 4 leads back to 1.
        SBoardingState State;
        // The table does not wrap: back from page 0 gives -1, and forward from -1 gives 0. Back
        // from the general page gives 0 here, although the screen itself offers no way back from
        // that page.
        int32_t Page, Next, Previous;
    } aCases[] = {
        {"first page", {}, -1, 0, -1},
        {"all pages: general", {true, false}, 1, 2, 0},
        {"all pages: LAN", {true, false}, 2, 3, 1},
        {"all pages: Wi-Fi", {true, false}, 3, 4, 2},
        {"no LAN address: general", {false, false}, 1, 3, 0},
        {"no LAN address: Wi-Fi back", {false, false}, 3, 4, 1},
        {"Wi-Fi disabled: LAN", {true, true}, 2, 4, 1},
        {"Wi-Fi disabled: web server back", {true, true}, 4, 5, 2},
        {"both skipped: general", {false, true}, 1, 4, 0},
        {"both skipped: web server back", {false, true}, 4, 5, 1},
        {"closing page leaves the table", {false, false}, 5, kEnd, 4},
        {"preparation back leaves the table", {true, true}, 0, 1, -1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ApplicationOnboardNextPage(c.State, c.Page, 1), c.Next);
        EXPECT_EQ(ApplicationOnboardNextPage(c.State, c.Page, -1), c.Previous);
        // Direction 0 ignores both the state and the page, which is why it is checked for every
        // row.
        EXPECT_EQ(ApplicationOnboardNextPage(c.State, c.Page, 0), 0) << "0 always starts over";
    }
}

class ApplicationOnboardScreenTest : public WidgetBench
{
protected:
    // Keeps the messages with the given ids in the order they were sent, so a comparison with the
    // result also checks the order between different ids. Requests are removed first, because the
    // screen asks for values on its own as it moves.
    static std::vector<SSent> only(const std::vector<SSent>& sent, std::initializer_list<uint32_t> pids)
    {
        std::vector<SSent> kept;
        for (const SSent& s : WithoutRequests(sent))
            for (uint32_t u32Pid : pids)
                if (s.Pid == u32Pid)
                    kept.push_back(s);
        return kept;
    }
    ApplicationOnboardScreen* open()
    {
        // The frame's background, which the screen leaves below its top.
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        auto* pScreen = AddWidget<ApplicationOnboardScreen>(EwNewRect(0, 0, 480, 760));
        // The member keeps a reference for as long as the tests work with the raw pointer. Tests
        // that open several screens clear it themselves after removing each one.
        m_Screen = pScreen;
        // Keys reach the screen along the focus, as in its frame.
        Root()->OnSetFocus(Container());
        Container()->OnSetFocus(pScreen);
        Settle();
        return pScreen;
    }
    // Past the preparation page: the network manager reports itself.
    ApplicationOnboardScreen* openAtGeneralPage()
    {
        auto* pScreen = open();
        // A value equal to the last one tells nobody.
        Receive(EwGetAutoObject(ParametersNM_AVAILABLE), le32(0));
        // The zero before it makes this a real change in every round of a loop: the value is held
        // across screens and would still be 1 from the round before, so the new screen would stay
        // on page 0.
        Receive(EwGetAutoObject(ParametersNM_AVAILABLE), le32(1));
        Settle();
        EXPECT_EQ(pScreen->PageIndex, 1);
        return pScreen;
    }
    // Taps the place of the button without asking whether it is shown, and then runs on so that
    // the page change is done when the caller reads PageIndex. back() works the same way, which
    // lets a test tap a hidden button.
    void next()
    {
        Tap(KitPoint{350, 722}, 80);
        RunFor(100);
    }
    void back()
    {
        Tap(KitPoint{39, 722}, 80);
        RunFor(100);
    }
    void SetUp() override
    {
        WidgetBench::SetUp();
        // What the tests set before the screen exists, held so that the
        // values outlast the passes.
        m_aHeld = {EwGetAutoObject(ParametersNM_LAN_IPV4),
                   EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4),
                   EwGetAutoObject(ParametersGATEWAY_SERVER),
                   EwGetAutoObject(ParametersCLOUD_ID),
                   EwGetAutoObject(ParametersNM_AVAILABLE),
                   EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT),
                   EwGetAutoObject(ParametersNM_ENABLE_WIFI),
                   EwGetAutoObject(ParametersONBOARDING_COMPLETED),
                   EwGetAutoObject(ParametersNM_INTERNET_STATUS),
                   EwGetAutoObject(ParametersNM_QOR_CONNECT_STATUS),
                   EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS)};
    }
    void TearDown() override
    {
        // The screen's reference goes first, then the held values, and the bench is taken down
        // only when the test holds neither.
        m_Screen = nullptr;
        m_aHeld.clear();
        WidgetBench::TearDown();
    }
    KitRef<ApplicationOnboardScreen> m_Screen;
    std::vector<KitRef<ParameterParameter>> m_aHeld;
};

TEST_F(ApplicationOnboardScreenTest, ThePreparationPageWaitsForTheNetworkManagerAndTheGeneralPageHasNoWayBack)
{
    auto* pScreen = open();
    ASSERT_EQ(pScreen->PageIndex, 0);
    EXPECT_TRUE(pScreen->CurrentPage->GetClass() == ApplicationPreparation::Class());
    EXPECT_FALSE(pScreen->NextButton.Visible);
    EXPECT_FALSE(pScreen->BackButton.Visible);
    Gallery("OnboardScreen-0-preparation");

    // Key 1 while next is hidden, and the one re-check after 3 s with the
    // network manager still away: the page stays.
    Key(1);
    // The run of 3500 ms in steps of 50 goes past the re-check at 3 s, so the page is judged after
    // the check has had its chance to move on.
    RunFor(3500, 50);
    EXPECT_EQ(pScreen->PageIndex, 0);
    EXPECT_FALSE(pScreen->NextButton.Visible);

    // It arrives later: on by itself, without a key.
    Receive(EwGetAutoObject(ParametersNM_AVAILABLE), le32(1));
    Settle();
    ASSERT_EQ(pScreen->PageIndex, 1);
    EXPECT_TRUE(pScreen->NextButton.Visible);
    EXPECT_FALSE(pScreen->BackButton.Visible);
    Gallery("OnboardScreen-1-general");

    // Key 150 is the counterpart of the back button, as key 1 is of the next button. Both the key
    // and the tap are tried, since hiding the button alone would not stop the key.
    Key(150);
    Settle();
    EXPECT_EQ(pScreen->PageIndex, 1) << "key 150 on the general page";
    back();
    EXPECT_EQ(pScreen->PageIndex, 1) << "the hidden back button";
}

TEST_F(ApplicationOnboardScreenTest, WithoutALanAddressTheGeneralPageLeadsToWifiAndBack)
{
    const struct
    {
        const char* Name;
        std::string Address;
        uint32_t WordB;
        // An empty text and dashes both count as no address. The disabled bit makes no difference
        // to the step from 1 to 2, but without an address it sends the step past page 3 as well,
        // from 1 to 4.
        int32_t AfterGeneral;
    } aCases[] = {
        {"empty address", "", 0, 3},
        {"dashes", "---", 0, 3},
        {"an address", "192.168.1.20", 0, 2},
        {"an address, Wi-Fi disabled", "192.168.1.20", kWifiDisabled, 2},
        {"no address, Wi-Fi disabled", "---", kWifiDisabled, 4},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // Address and state word are in place before the screen opens, so the route is already
        // settled when the general page is left.
        Receive(EwGetAutoObject(ParametersNM_LAN_IPV4), text(c.Address));
        ReceiveGlobalState(0, c.WordB);
        auto* pScreen = openAtGeneralPage();
        // Drops what opening the screen asked for. The LAN address request found below therefore
        // belongs to the move itself.
        Sent();
        next();
        EXPECT_EQ(pScreen->PageIndex, c.AfterGeneral);
        EXPECT_TRUE(pScreen->BackButton.Visible);
        // Each move asks for a fresh address.
        const std::vector<uint32_t> asked = RequestedIds(Sent());
        EXPECT_NE(std::find(asked.begin(), asked.end(), kLanIpv4), asked.end());
        // One step back must reach page 1 from page 2, 3 or 4 alike, so the way back skips the
        // same pages as the way forward.
        Key(150);
        Settle();
        EXPECT_EQ(pScreen->PageIndex, 1);
        // Each round needs a screen that starts at the preparation page, so the old one is removed
        // and its reference cleared before the next is opened.
        Container()->Remove(pScreen);
        m_Screen = nullptr;
        Settle();
    }
}

TEST_F(ApplicationOnboardScreenTest, LeavingTheWifiPageKeepsAJoinedNetworkAndAlwaysEndsTheFocus)
{
    const struct
    {
        const char* Name;
        // The case without a record has to come first. The connection value is held between
        // rounds, so after another case its name would still be there.
        const char* Ssid;  // null: no connection record
        int32_t WifiAfter;
    } aCases[] = {
        {"never connected", nullptr, 0},
        {"no network", "---", 0},
        {"empty", "empty", 0},
        {"connected", "Office", 1},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // Without a LAN address the general page leads straight to the Wi-Fi page, so a single
        // next() gets there.
        Receive(EwGetAutoObject(ParametersNM_LAN_IPV4), text("---"));
        ReceiveGlobalState(0, 0);
        auto* pScreen = openAtGeneralPage();
        Sent();
        next();
        ASSERT_EQ(pScreen->PageIndex, 3);
        // Entering switches Wi-Fi and the focus on, and says so.
        EXPECT_EQ(only(Sent(), {kEnableWifi, kWifiFocus}),
                  (std::vector<SSent>{{kEnableWifi, le32(1)}, {kWifiFocus, le32(1)}}));
        if (c.Ssid)
            Receive(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS), connection(c.Ssid));
        Settle();
        // The next button shows whether or not a network was joined, so the setup can go on
        // without Wi-Fi.
        EXPECT_EQ(pScreen->NextButton.Visible, true);
        auto* pPage = EwCastObject<ApplicationWifiSetup>(pScreen->CurrentPage.get());
        ASSERT_NE(pPage, nullptr);
        // The more-options button and the choice to keep Wi-Fi on go by the same question, whether
        // a network is named. Dashes and "empty" do not count as names.
        EXPECT_EQ(pPage->MoreOptions.Visible, c.WifiAfter == 1);
        if (c.WifiAfter)
            Gallery("OnboardScreen-3-wifi-connected");

        next();
        EXPECT_EQ(pScreen->PageIndex, 4);
        // The focus is ended in every case and is sent first. Wi-Fi is switched off after it, and
        // only when no network was joined.
        std::vector<SSent> expected{{kWifiFocus, le32(0)}};
        if (!c.WifiAfter)
            expected.push_back({kEnableWifi, le32(0)});
        EXPECT_EQ(only(Sent(), {kEnableWifi, kWifiFocus}), expected);
        // The local values must agree with what was sent, so other users of these parameters see
        // the same state as the service.
        EXPECT_EQ(EwGetAutoObject(ParametersNM_WIFI_FOCUS_SELECT)->ID, 0);
        EXPECT_EQ(EwGetAutoObject(ParametersNM_ENABLE_WIFI)->ID, c.WifiAfter);
        Container()->Remove(pScreen);
        m_Screen = nullptr;
        Settle();
    }
}

TEST_F(ApplicationOnboardScreenTest, TheWebServerPageTellsWhereTheRemoteUiIsOnlyWithInternet)
{
    Receive(EwGetAutoObject(ParametersNM_LAN_IPV4), text("10.0.0.5"));
    Receive(EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4), text("---"));
    Receive(EwGetAutoObject(ParametersGATEWAY_SERVER), text("gw.example"));
    Receive(EwGetAutoObject(ParametersCLOUD_ID), text("K-77"));
    // With a LAN address and Wi-Fi disabled the route is 1, 2, 4, so two next() calls end on the
    // web-server page and the Wi-Fi page's own switching stays out of this test.
    ReceiveGlobalState(0, kWifiDisabled);
    auto* pScreen = openAtGeneralPage();
    next();
    next();
    ASSERT_EQ(pScreen->PageIndex, 4);
    auto* pPage = EwCastObject<ApplicationQorConnect>(pScreen->CurrentPage.get());
    ASSERT_NE(pPage, nullptr);

    const struct
    {
        const char* Name;
        // Internet decides whether there is a message at all, and Remote whether the gateway and
        // connect key lines are added, for 1 and 2 alike. The last row takes internet away again,
        // which must empty the text and not just hide it.
        int32_t Internet, Remote;
        bool Shown;
        const char* Message;
    } aCases[] = {
        {"internet disconnected", 0, 1, false, ""},
        {"remote disconnected", 1, 0, true, "Remote UI: \nhttps://10.0.0.5\n"},
        {"remote connected", 1, 1, true, "Remote UI: \nhttps://10.0.0.5\n\ngw.example\nConnect key:  K-77"},
        {"remote throttled", 1, 2, true, "Remote UI: \nhttps://10.0.0.5\n\ngw.example\nConnect key:  K-77"},
        {"internet lost again", 0, 2, false, ""},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        Receive(EwGetAutoObject(ParametersNM_QOR_CONNECT_STATUS), le32(static_cast<uint32_t>(c.Remote)));
        Receive(EwGetAutoObject(ParametersNM_INTERNET_STATUS), le32(static_cast<uint32_t>(c.Internet)));
        Settle();
        EXPECT_EQ(pPage->Message.HasState(KitViewStateVisible), c.Shown);
        EXPECT_EQ(pPage->Frame.Visible, c.Shown);
        EXPECT_EQ(pPage->Message.String.ToUtf8(), c.Message);
        // Only the "remote connected" row meets both conditions, so one picture is taken.
        if (c.Remote == 1 && c.Shown)
            Gallery("OnboardScreen-4-webserver");
    }
    // The Wi-Fi address joins the lines once there is one.
    Receive(EwGetAutoObject(ParametersNM_WIFI_ACTIVE_IPV4), text("10.0.1.9"));
    // Internet was off after the last row, so this brings the message back. Remote is still 2 from
    // that row, which is why the gateway and key lines are expected along with both addresses, LAN
    // first.
    Receive(EwGetAutoObject(ParametersNM_INTERNET_STATUS), le32(1));
    Settle();
    EXPECT_EQ(pPage->Message.String.ToUtf8(),
              "Remote UI: \nhttps://10.0.0.5\nhttps://10.0.1.9\n\ngw.example\nConnect key:  K-77");
}

TEST_F(ApplicationOnboardScreenTest, StartOnTheClosingPageReportsCompletionOnEveryPressAndKeepsItsLabel)
{
    // An address and a clear state word leave no page out, so the test passes through 2, 3, 4 and
    // 5 one by one.
    Receive(EwGetAutoObject(ParametersNM_LAN_IPV4), text("10.0.0.5"));
    ReceiveGlobalState(0, 0);
    auto* pScreen = openAtGeneralPage();
    next();
    ASSERT_EQ(pScreen->PageIndex, 2);
    Gallery("OnboardScreen-2-lan");
    next();
    ASSERT_EQ(pScreen->PageIndex, 3);
    Gallery("OnboardScreen-3-wifi");
    next();
    ASSERT_EQ(pScreen->PageIndex, 4);
    EXPECT_EQ(pScreen->NextButton.Label.ToUtf8(), "NEXT");
    next();
    ASSERT_EQ(pScreen->PageIndex, 5);
    EXPECT_EQ(pScreen->NextButton.Label.ToUtf8(), "START");
    Gallery("OnboardScreen-5-end");
    Sent();

    next();
    Key(1);
    Settle();
    // Both the tap and key 1 report completion, and the second report is sent although its value
    // equals the first. A service that missed one press gets the next.
    EXPECT_EQ(only(Sent(), {kOnboardingCompleted}),
              (std::vector<SSent>{{kOnboardingCompleted, le32(1)}, {kOnboardingCompleted, le32(1)}}));
    // The step function would give PAGE_COUNT here, but the screen keeps its index at 5 and stays
    // usable, as the step back below shows.
    EXPECT_EQ(pScreen->PageIndex, 5) << "the service program closes the screen";

    // Another language sets every text again; the closing page keeps
    // "START" (these texts have no other language than the default).
    KitSetLanguage(1);
    Settle();
    // Setting the texts again must not put "NEXT" back on the button, so the label has to be
    // chosen by the current page each time.
    EXPECT_EQ(pScreen->NextButton.Label.ToUtf8(), "START");
    EXPECT_EQ(pScreen->CurrentPage->Title.String.ToUtf8(), "FINISH");
    KitSetLanguage(0);
    Settle();
    // Back goes to the web-server page with its label back to "NEXT".
    back();
    EXPECT_EQ(pScreen->PageIndex, 4);
    EXPECT_EQ(pScreen->NextButton.Label.ToUtf8(), "NEXT");
}
}  // namespace
}  // namespace application_onboard_screen_test
