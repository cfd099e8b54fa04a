// The connections page and the Wi-Fi page on the widget bench, fed as the
// service feeds them: which rows the enable switches and the Wi-Fi-disabled
// bit leave, what the values show before and after the first value, what
// the buttons ask for, and the Wi-Fi page's network part and more-options
// button.
#include "Application/ApplicationGeneral_NetworkManagerMenu.h"
#include "Application/ApplicationWifiSettingsScreen.h"

#include "Utils/UtilsColors.h"
#include "SettingsPageBench.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace application_network_screens_test
{
namespace
{
using namespace displaytest;

// Wire ids of the network manager's values.
constexpr uint32_t kPidConnection = 90;
constexpr uint32_t kPidEnableWifi = 94;
constexpr uint32_t kPidWifiAddress = 119;
constexpr uint32_t kPidLanAddress = 120;
constexpr uint32_t kPidEnableLan = 121;
constexpr uint32_t kPidInternet = 312;
constexpr uint32_t kPidConnectKey = 358;
constexpr uint32_t kPidUrl = 359;
constexpr uint32_t kPidRemoteState = 370;
// The global state travels as two 32-bit words. Bit 42 lies in the second one, at 42 - 32 = 10, so
// the mask is 0x400 and goes into the second argument of ReceiveGlobalState.
constexpr uint32_t kWifiDisabledB = 1u << (42 - 32);

// NM_ACTIVE_CONNECTION_STATE
constexpr uint32_t kActivated = 10;
constexpr uint32_t kDisconnected = 3;

Bytes textRecord(const std::string& strText)
{
    // A text value is a fixed block of 116 bytes. At most 115 are copied, so the last byte stays
    // zero and ends the text even when a longer string is cut.
    Bytes payload(116, 0);
    std::memcpy(payload.data(), strText.data(), std::min<size_t>(strText.size(), 115));
    return payload;
}

// NewState, OldState, Reason, then the access point: SSID, secure, strength.
Bytes connectionRecord(uint32_t u32State, const std::string& strSsid)
{
    Bytes payload = le32(u32State);
    // The parts stand in wire order without gaps: 4 + 4 + 116 + 116 + 4 + 4 = 248 bytes. A part
    // left out or swapped would shift the SSID, which is the field the tests vary together with
    // the new state.
    for (const Bytes& part : {le32(0), textRecord(""), textRecord(strSsid), le32(1), le32(1)})
        payload.insert(payload.end(), part.begin(), part.end());
    return payload;
}

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

// Switches and enumerated states arrive as one 32-bit word through receiveEnum, texts as the
// 116-byte block of textRecord. Checks read either the widgets' own state or the messages and
// tooltips the bench collected.
class ApplicationNetworkScreensTest : public SettingsPageBench
{
protected:
    void receiveEnum(uint32_t u32Pid, uint32_t u32Value) { receive(u32Pid, le32(u32Value)); }
    static std::string shown(const ComponentsDisplay_StringValue& value) { return value.ValueString.ToUtf8(); }
    void tap(KitPoint at)
    {
        Tap(at, 80);
        RunFor(200);
    }

};

// One page lives through all the rows, so each row also checks the change from the row before it.
// The last row goes back to the first state, which proves that hidden parts return to their old
// places.
TEST_F(ApplicationNetworkScreensTest, TheWifiAndLanPartsFollowTheirSwitchesAndTheWifiDisabledBit)
{
    auto* pPage = addPage<ApplicationGeneral_NetworkManagerMenu>();
    const struct
    {
        const char* Name;
        uint32_t Wifi, Lan, WordB;
        bool WifiRows, LanRows;
        // The Wi-Fi part takes 110 pixels: the LAN title stands at 585 below it and at 585 - 110 =
        // 475 without it. Rows that hide the LAN part carry a value too, but it is not compared.
        int32_t LanTitleTop;   // the LAN part moves up into a hidden Wi-Fi part's room
    } aRows[] = {
        {"both on", 1, 1, 0, true, true, 585},
        {"Wi-Fi off", 0, 1, 0, false, true, 475},
        {"LAN off", 1, 0, 0, true, false, 585},
        {"both off", 0, 0, 0, false, false, 475},
        {"Wi-Fi on but disabled", 1, 1, kWifiDisabledB, false, true, 475},
        {"on again, enabled", 1, 1, 0, true, true, 585},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // All three inputs are sent on every row, because the Wi-Fi part needs both its switch on
        // and the disabled bit clear. The LAN part depends on its own switch alone.
        receiveEnum(kPidEnableWifi, row.Wifi);
        receiveEnum(kPidEnableLan, row.Lan);
        ReceiveGlobalState(0, row.WordB);
        for (const CoreView* pView : std::initializer_list<const CoreView*>{
                 &pPage->WifiLine, &pPage->WifiTitle, &pPage->WifiDetailsButton, &pPage->WifiAddressLabel,
                 &pPage->WifiAddressValue})
            EXPECT_EQ(visible(*pView), row.WifiRows);
        for (const CoreView* pView : std::initializer_list<const CoreView*>{
                 &pPage->LanLine, &pPage->LanTitle, &pPage->LanDetailsButton, &pPage->LanAddressLabel,
                 &pPage->LanAddressValue})
            EXPECT_EQ(visible(*pView), row.LanRows);
        if (row.LanRows)
        {
            EXPECT_EQ(pPage->LanTitle.Bounds.Point1.Y, row.LanTitleTop);
            EXPECT_EQ(pPage->LanAddressValue.Bounds.Point1.Y, row.LanTitleTop + 50);
        }
        // The button that leads to the Wi-Fi page follows the disabled bit and not the switch.
        // With Wi-Fi merely switched off it stays enabled while the Wi-Fi rows are gone.
        EXPECT_EQ(enabled(pPage->WifiButton), row.WordB == 0);
        // The rows above the network parts never move.
        EXPECT_EQ(pPage->InternetTitle.Bounds, EwNewRect(20, 415, 250, 465));
        EXPECT_EQ(pPage->InfoButton.Bounds.Point1, (KitPoint{180, 195}));
    }
    // On the picture: with Wi-Fi off the LAN details button stands where the
    // Wi-Fi one stood, and nothing is drawn where it stood before.
    const SRgb background = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
    // The disabled bit is still clear from the table's last row, and the pictures rely on that.
    // With the bit set, the Wi-Fi part would stay hidden whatever the switch says.
    receiveEnum(kPidEnableWifi, 1);
    receiveEnum(kPidEnableLan, 1);
    Gallery("General_NetworkManagerMenu-both-on");
    // The details buttons' icon, in the icon colour somewhere in the button.
    const SRgb button = RgbOf(EwGetVariantOfColor(ResColorBtnNormalBg));
    // If both colours were the same, finding the button colour in an area would prove nothing, so
    // this comes before the area checks.
    EXPECT_NE(button, background);
    EXPECT_TRUE(ShowsColour(EwNewRect(410, 475, 460, 525), button));
    EXPECT_TRUE(ShowsColour(EwNewRect(410, 585, 460, 635), button));
    receiveEnum(kPidEnableWifi, 0);
    Gallery("General_NetworkManagerMenu-wifi-off");
    EXPECT_TRUE(ShowsColour(EwNewRect(410, 475, 460, 525), button));
    // The point is the middle of the area 410..460 by 585..635, where the LAN details button stood
    // while Wi-Fi was on.
    EXPECT_EQ(Rgb(435, 610), background);
}

TEST_F(ApplicationNetworkScreensTest, AWifiButtonDisabledByTheDeviceSaysWhyAndOpensNothing)
{
    addPage<ApplicationGeneral_NetworkManagerMenu>();
    ReceiveGlobalState(0, kWifiDisabledB);
    // The result is dropped on purpose: taking the list empties it, so the next call returns only
    // what the tap caused and not the requests made while the page was built.
    Sent();
    ClearTooltips();
    tap(KitPoint{240, 45});
    EXPECT_TRUE(ScreenRequests(Sent()).empty());
    ASSERT_EQ(Tooltips().size(), 1u);
    EXPECT_EQ(Tooltips()[0].Text.ToUtf8(), "Disabled");

    // The same tap at the same place is repeated with the bit cleared. This shows that the first
    // tap did hit the button and that only the bit kept it from opening a screen.
    ReceiveGlobalState(0, 0);
    Sent();
    tap(KitPoint{240, 45});
    const std::vector<SScreenRequest> screens = ScreenRequests(Sent());
    ASSERT_FALSE(screens.empty());
    // Only the last screen request is compared, so earlier ones in the same list would not fail
    // the test.
    EXPECT_EQ(screens.back().Screen, 13);
}

TEST_F(ApplicationNetworkScreensTest, ValuesShowSamplesOrDashesUntilTheServiceSendsThem)
{
    auto* pPage = addPage<ApplicationGeneral_NetworkManagerMenu>();
    // The page asks for everything it shows.
    const std::vector<uint32_t> aRequested = RequestedIds(Sent());
    // The ids are looked up one by one, so the page may ask for more than these and in any order,
    // but a shown value that is never requested fails here.
    for (uint32_t u32Pid : {kPidEnableWifi, kPidEnableLan, kPidConnection, kPidInternet, kPidRemoteState, kPidUrl,
                            kPidConnectKey, kPidWifiAddress, kPidLanAddress})
        EXPECT_NE(std::find(aRequested.begin(), aRequested.end(), u32Pid), aRequested.end()) << u32Pid;

    // With both switches on, the Wi-Fi and LAN rows are part of the picture taken below.
    receiveEnum(kPidEnableWifi, 1);
    receiveEnum(kPidEnableLan, 1);
    // Two kinds of placeholder are in use before the first value: the URL and the connect key show
    // the page's own sample texts, the internet state and the two addresses show dashes.
    EXPECT_EQ(shown(pPage->UrlValue), ApplicationGeneral_NetworkManagerMenu::URL_SAMPLE);
    EXPECT_EQ(shown(pPage->KeyValue), ApplicationGeneral_NetworkManagerMenu::CONNECT_KEY_SAMPLE);
    // A range-for over a braced list needs one common element type, which the casts provide.
    for (const ComponentsDisplay_StringValue* pValue : {static_cast<ComponentsDisplay_StringValue*>(&pPage->InternetValue),
                                                         static_cast<ComponentsDisplay_StringValue*>(&pPage->WifiAddressValue),
                                                         static_cast<ComponentsDisplay_StringValue*>(&pPage->LanAddressValue)})
        EXPECT_EQ(shown(*pValue), "---");
    Gallery("General_NetworkManagerMenu-before-values");

    // The order of the rows matters. The LAN address is set before the empty text clears it, and
    // the internet state goes 1, 7, 1, so the dashes are seen to replace "Connected" and then to
    // give way to it again.
    const struct
    {
        uint32_t Pid;
        Bytes Payload;
        const ComponentsDisplay_StringValue* pValue;
        const char* Shown;
    } aValues[] = {
        {kPidUrl, textRecord("gw.example.net"), &pPage->UrlValue, "gw.example.net"},
        {kPidConnectKey, textRecord("QX7P2-9KD4M"), &pPage->KeyValue, "QX7P2-9KD4M"},
        {kPidWifiAddress, textRecord("10.1.2.3"), &pPage->WifiAddressValue, "10.1.2.3"},
        {kPidLanAddress, textRecord("10.9.8.7"), &pPage->LanAddressValue, "10.9.8.7"},
        {kPidInternet, le32(1), &pPage->InternetValue, "Connected"},
        // An address the manager drops reads as none again; a state outside
        // the enumeration is no state.
        {kPidLanAddress, textRecord(""), &pPage->LanAddressValue, "---"},
        {kPidInternet, le32(7), &pPage->InternetValue, "---"},
        {kPidInternet, le32(1), &pPage->InternetValue, "Connected"},
    };
    for (const auto& value : aValues)
    {
        receive(value.Pid, value.Payload);
        EXPECT_EQ(shown(*value.pValue), value.Shown) << value.Pid;
    }
}

TEST_F(ApplicationNetworkScreensTest, ATextFromThePeerIsShownAsItIsNeverAsMarkup)
{
    auto* pPage = addPage<ApplicationGeneral_NetworkManagerMenu>();
    receiveEnum(kPidEnableWifi, 1);
    // The text holds a percent sign, a caret and a tilde, characters that a format string or text
    // markup could consume. It must come out with all six characters in place.
    receive(kPidWifiAddress, textRecord("%s^1~2"));
    EXPECT_EQ(shown(pPage->WifiAddressValue), "%s^1~2");
}

TEST_F(ApplicationNetworkScreensTest, TheButtonsOpenTheirPopups)
{
    addPage<ApplicationGeneral_NetworkManagerMenu>();
    // Both parts have to be on for the tap points below to hit: the Wi-Fi details button is then
    // centred at (435, 500) and the LAN one at (435, 610). With Wi-Fi off, the LAN button would
    // move up to 500.
    receiveEnum(kPidEnableWifi, 1);
    receiveEnum(kPidEnableLan, 1);
    const struct
    {
        const char* Name;
        KitPoint At;
        uint16_t Popup;
    } aRows[] = {{"remote connection info", {198, 220}, 108},
                 {"Wi-Fi details", {435, 500}, 138},
                 {"LAN details", {435, 610}, 137},
                 {"web server password", {360, 160}, 35}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // Emptying the list before each tap makes the count of one below apply to this button
        // alone.
        Sent();
        tap(row.At);
        const std::vector<SPopupRequest> popups = PopupRequests(Sent());
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].Id, row.Popup);
        EXPECT_EQ(popups[0].Command, 1);
    }
}

TEST_F(ApplicationNetworkScreensTest, TheWifiPageShowsItsNetworksOnlyWhileWifiIsOn)
{
    auto* pPage = addPage<ApplicationWifiSettingsScreen>();
    const std::vector<uint32_t> aRequested = RequestedIds(Sent());
    for (uint32_t u32Pid : {kPidConnection, kPidEnableWifi})
        EXPECT_NE(std::find(aRequested.begin(), aRequested.end(), u32Pid), aRequested.end()) << u32Pid;
    EXPECT_FALSE(pPage->NetworkPartVisible()) << "hidden until the switch's value comes";
    // A named network is set first because the more-options button also needs one. Without it that
    // button would stay hidden with Wi-Fi on, and the loop could not expect the same visibility
    // for all six widgets.
    receive(kPidConnection, connectionRecord(kActivated, "Office"));

    const struct
    {
        // The value 2 counts as on, so the page hides its network part for zero and not for
        // everything other than 1.
        uint32_t Wifi;
        bool NetworkPart;
    } aRows[] = {{1, true}, {0, false}, {1, true}, {2, true}};
    for (const auto& row : aRows)
    {
        receiveEnum(kPidEnableWifi, row.Wifi);
        SCOPED_TRACE(row.Wifi);
        EXPECT_EQ(pPage->NetworkPartVisible(), row.NetworkPart);
        for (const CoreView* pView : std::initializer_list<const CoreView*>{
                 &pPage->CurrentTitle, &pPage->CurrentNetwork, &pPage->MoreButton, &pPage->AvailableTitle,
                 &pPage->NetworkList, &pPage->AdvancedLink})
            EXPECT_EQ(visible(*pView), row.NetworkPart);
        // The switch stays in view in every state, since it is the way to turn Wi-Fi on again.
        EXPECT_TRUE(visible(pPage->WifiSwitch));
    }
    receiveEnum(kPidEnableWifi, 0);
    const KitPngImage off = Gallery("WifiSettingsScreen-off");
    receiveEnum(kPidEnableWifi, 1);
    const KitPngImage on = Gallery("WifiSettingsScreen-on");
    EXPECT_TRUE(Differs(off, on, EwNewRect(20, 81, 460, 700)));
    // The strip at the top edge must be equal in both pictures, so the difference found above
    // comes from the network part and not from the whole page being drawn anew in another way.
    EXPECT_FALSE(Differs(off, on, EwNewRect(0, 0, 480, 8)));
}

TEST_F(ApplicationNetworkScreensTest, TheMoreOptionsButtonNeedsANamedNetwork)
{
    auto* pPage = addPage<ApplicationWifiSettingsScreen>();
    receiveEnum(kPidEnableWifi, 1);
    const struct
    {
        uint32_t State;
        const char* Ssid;
        // The state alone does not decide: "empty" arrives with the activated state and still
        // hides the button, just as dashes and an empty name do. A name made of format characters
        // is an ordinary name. The last row has to leave the button visible, because the tap after
        // the loop needs it.
        bool More;
    } aRows[] = {{kActivated, "Office", true}, {kDisconnected, "---", false}, {kActivated, "Lab 2", true},
                 {kDisconnected, "", false},   {kActivated, "empty", false},  {kActivated, "%d^~", true}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Ssid);
        receive(kPidConnection, connectionRecord(row.State, row.Ssid));
        EXPECT_EQ(visible(pPage->MoreButton), row.More);
    }
    Sent();
    tap(KitPoint{429, 160});
    const std::vector<SPopupRequest> popups = PopupRequests(Sent());
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Id, 95);

    Sent();
    // This second tap goes to the link for advanced settings and opens a different popup, 20
    // instead of 95.
    tap(KitPoint{80, 670});
    const std::vector<SPopupRequest> advanced = PopupRequests(Sent());
    ASSERT_EQ(advanced.size(), 1u);
    EXPECT_EQ(advanced[0].Id, 20);
}

TEST_F(ApplicationNetworkScreensTest, TheWifiSwitchIsDisabledWhileTheDeviceDisablesWifi)
{
    auto* pPage = addPage<ApplicationWifiSettingsScreen>();
    receiveEnum(kPidEnableWifi, 1);
    // Without the network manager nobody would answer a switch that waits
    // for its answer: it stays put and says why instead of greying out.
    const struct
    {
        uint32_t WordB;
        // The tooltip tells the two causes apart, so each bit is sent without the other: bit 10 of
        // the word in the first case, bit 5 in the second.
        const char* Reason;
    } aCases[] = {{kWifiDisabledB, "Disabled"}, {1u << 5, "The network is not yet available"}};
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.Reason);
        ReceiveGlobalState(0, c.WordB);
        EXPECT_FALSE(enabled(pPage->WifiSwitch));
        Sent();
        ClearTooltips();
        m_Kit.Advance(1000);
        tap(KitPoint{420, 35});
        // Requests for values are filtered out first. What remains would be a changed switch
        // value, and a disabled switch must send none.
        EXPECT_TRUE(WithoutRequests(Sent()).empty());
        ASSERT_EQ(Tooltips().size(), 1u);
        EXPECT_EQ(Tooltips()[0].Text.ToUtf8(), c.Reason);
    }
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(enabled(pPage->WifiSwitch));
    ReceiveGlobalState(0, kWifiDisabledB);
    // Entering or leaving the page sends nothing but whether it is in front
    // (the system display's build only).
    pPage->onEnterFunc(pPage);
    // The enter and leave functions are called directly on the page, with the disabled bit set
    // again just before.
    pPage->onLeaveFunc(pPage);
    Settle();
    // The loop accepts an empty list too, which is what a build that does not report the focus
    // gives. Any other id fails, above all the enable switch.
    for (const SSent& sent : WithoutRequests(Sent()))
        EXPECT_EQ(sent.Pid, 225u) << "NM_WIFI_FOCUS_SELECT alone";
}
}  // namespace
}  // namespace application_network_screens_test
