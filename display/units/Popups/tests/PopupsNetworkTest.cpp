// The network popups on the popup bench, opened through the measurement
// display's table as the system display opens them: the details popups'
// editing rules and what APPLY and CANCEL send, the hidden-network popup's
// rows, OK button and record, the Wi-Fi menus and the data usage.
#include "Popups/PopupsNetwork.h"

#include "Application/ApplicationPopupClasses.h"
#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "FrontisPopupTable.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace popups_network_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidConnection = 90;
constexpr uint32_t kActivated = 10;
constexpr uint32_t kDisconnected = 3;
// Bit 6 of the first global state word, 64; the data usage test sets and clears it to switch the
// limit note.
constexpr uint32_t kLimitedA = 1u << 6;

// Builds a fixed 116-byte text field. At most 115 bytes are copied into the zeroed buffer, so the
// field ends in a zero even when the text is too long.
Bytes textRecord(const std::string& strText)
{
    Bytes payload(116, 0);
    std::memcpy(payload.data(), strText.data(), std::min<size_t>(strText.size(), 115));
    return payload;
}

// Lays out a connection message by hand: two words, two 116-byte texts and two more words, 248
// bytes together. The SSID is the second text and starts at byte 4 + 4 + 116 = 124; the other
// fields hold fixed filler, since the tests vary just the state and the name.
Bytes connectionRecord(uint32_t u32State, const std::string& strSsid)
{
    Bytes payload = le32(u32State);
    for (const Bytes& part : {le32(0), textRecord(""), textRecord(strSsid), le32(1), le32(1)})
        payload.insert(payload.end(), part.begin(), part.end());
    return payload;
}

// Reads one text field out of a sent record. The search for the end stops after 116 bytes, so a
// full field without a zero does not run into the next one; the caller must make sure that the
// payload reaches that far.
std::string textAt(const Bytes& payload, size_t uAt)
{
    const char* p = reinterpret_cast<const char*>(payload.data() + uAt);
    return std::string(p, strnlen(p, 116));
}

// Copies the bytes rather than casting the pointer, because a field may start at an address not
// aligned for a word. Four bytes must be present from uAt on.
uint32_t wordAt(const Bytes& payload, size_t uAt)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, payload.data() + uAt, sizeof u32);
    return u32;
}

// Parameter ids are compared with the unsigned ids of sent messages, so the conversion is done
// here once.
uint32_t pidOf(ParameterParameter* pParameter)
{
    return static_cast<uint32_t>(pParameter->Pid);
}

bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

// Works on the same popup table as the measurement display, so a test also covers the table row
// that maps an id to its class. Tests receive parameter values, tap or call setters, and then read
// what went out with Sent(), which also empties the list for the next check.
class PopupsNetworkTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table = FrontisPopupClasses();
        // Held, so that a state sent before a popup binds it has its object.
        m_aKeep.push_back(static_cast<ParameterParameter*>(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS)));
        Settle();
    }
    // Popups go first and the held references next, while the bench they live on still exists; the
    // base class then takes the bench down.
    void TearDown() override
    {
        CloseAllPopups();
        m_aKeep.clear();
        PopupBench::TearDown();
    }
    // T must be the class that the table gives for u16Id. The check here does not stop the test,
    // because a fatal one cannot be used in a function that returns a value; callers that go on to
    // use the pointer assert it themselves.
    template <class T>
    T* open(uint16_t u16Id)
    {
        T* pPopup = OpenRow<T>(m_Table, u16Id, m_aKeep);
        EXPECT_TRUE(pPopup) << u16Id;
        return pPopup;
    }
    // The popup requests among what went out: "open 46", "close 20".
    static std::vector<std::string> popupRequests(const std::vector<SSent>& sent)
    {
        std::vector<std::string> out;
        // Command 2 is written as "close" and any other command as "open". The order of sending is
        // kept, so comparing the list also checks which request went first.
        for (const SPopupRequest& r : PopupRequests(sent))
            out.push_back((r.Command == 2 ? "close " : "open ") + std::to_string(r.Id));
        return out;
    }
    static bool requested(const std::vector<uint32_t>& aIds, uint32_t u32Pid)
    {
        return std::find(aIds.begin(), aIds.end(), u32Pid) != aIds.end();
    }

    ApplicationPopupClassTable m_Table;
    std::vector<KitRef<KitObject>> m_aKeep;
};

// Mode 1 is the one that allows editing; 0 and the unknown value 5 both leave the editors
// read-only.
TEST_F(PopupsNetworkTest, LanDetailsEditTheAddressesOnlyWhenStatic)
{
    const uint32_t kPidMode = pidOf(EwGetAutoObject(ParametersNM_LAN_NETWORK_CONFIGURATION));
    ReceiveAndSettle(kPidMode, le32(0));
    auto* pPopup = open<PopupsLANNetworkDetails>(137);
    ASSERT_TRUE(pPopup);
    // The modes arrive while the popup is open, in both directions: 0, 1, 0, 5, 1. The last row
    // must stay an editable one, because the keyboard taps below rely on it.
    const struct
    {
        uint32_t Mode;
        bool ReadOnly;
    } aRows[] = {{0, true}, {1, false}, {0, true}, {5, true}, {1, false}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Mode);
        ReceiveAndSettle(kPidMode, le32(row.Mode));
        for (size_t i = 0; i < 4; ++i)
        {
            const ComponentsGenericStringEditor* apEditors[] = {&pPopup->AddressEditor, &pPopup->SubnetEditor,
                                                               &pPopup->GatewayEditor, &pPopup->DnsEditor};
            EXPECT_EQ(apEditors[i]->ReadOnly, row.ReadOnly) << i;
        }
    }
    // Editable: each address opens its own keyboard.
    const struct
    {
        const ComponentsGenericStringEditor* pEditor;
        const char* Opened;
    } aKeyboards[] = {{&pPopup->AddressEditor, "open 139"},
                      {&pPopup->SubnetEditor, "open 141"},
                      {&pPopup->GatewayEditor, "open 143"},
                      {&pPopup->DnsEditor, "open 145"}};
    for (const auto& keyboard : aKeyboards)
    {
        // The result is dropped on purpose: reading empties the list, so the comparison after the
        // tap sees the tap's requests alone.
        Sent();
        TapAndWait(Centre(*keyboard.pEditor));
        EXPECT_EQ(popupRequests(Sent()), std::vector<std::string>{keyboard.Opened});
        CloseAllPopups();
        // The popup was closed together with its keyboard and has to be opened again for the next
        // row. The table keeps pointing at the editors of the popup opened first, which supply the
        // tap positions; pPopup names the newest one.
        pPopup = open<PopupsLANNetworkDetails>(137);
    }
    // The mode falls back to 0 under the open popup, so the same tap that opened keyboard 139 must
    // now ask for nothing.
    ReceiveAndSettle(kPidMode, le32(0));
    Sent();
    TapAndWait(Centre(pPopup->AddressEditor));
    EXPECT_TRUE(popupRequests(Sent()).empty()) << "read-only in DHCP";
    Gallery("LANNetworkDetails-dhcp");
}

// Runs the popup three times with one address edited each time. APPLY sends 1 and leaves the
// addresses alone; CANCEL sends 0 and requests all four addresses, because the edited one has
// already gone out and the shown values may no longer hold.
TEST_F(PopupsNetworkTest, ApplyAndCancelTellTheManagerAndCancelAsksForTheAddressesAgain)
{
    const uint32_t kPidApply = pidOf(EwGetAutoObject(ParametersNM_LAN_CONFIG_APPLY));
    const std::vector<uint32_t> aAddresses = {pidOf(EwGetAutoObject(ParametersNM_LAN_IP_ADDRESS_SET)),
                                              pidOf(EwGetAutoObject(ParametersNM_LAN_SUBNET_MASK_SET)),
                                              pidOf(EwGetAutoObject(ParametersNM_LAN_GATEWAY_IP_SET)),
                                              pidOf(EwGetAutoObject(ParametersNM_LAN_DNS_IP_SET))};
    // APPLY comes back after CANCEL, so anything a cancelled round leaves behind would show in the
    // third row.
    const struct
    {
        const char* Name;
        bool Apply;
        uint32_t Sent;
        bool RequestsAgain;
    } aRows[] = {{"APPLY", true, 1, false}, {"CANCEL", false, 0, true}, {"APPLY again", true, 1, false}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        ReceiveAndSettle(pidOf(EwGetAutoObject(ParametersNM_LAN_NETWORK_CONFIGURATION)), le32(1));
        auto* pPopup = open<PopupsLANNetworkDetails>(137);
        ASSERT_TRUE(pPopup);
        // An address keyboard's OK: the address goes out at once.
        StructsS_STRING* pAddress = EwGetAutoObject(ParametersNM_LAN_IP_ADDRESS_SET);
        // The two addresses alternate, so each row really changes the value: .99, then .98, then
        // .99 again.
        pAddress->OnSetString(KitString(row.Apply ? "10.0.0.99" : "10.0.0.98"));
        Settle();
        // Besides checking that the address went out once, this read takes it off the list. The
        // checks after the button therefore see nothing but what the button caused.
        EXPECT_EQ(PopupBench::SentTo(aAddresses[0], Sent()).size(), 1u);
        TapFrameButton(*pPopup, row.Apply ? pPopup->Background.RightButton : pPopup->Background.LeftButton);
        const std::vector<SSent> sent = Sent();
        // The whole list is compared, so a second apply message would fail just like a wrong
        // value.
        EXPECT_EQ(PopupBench::SentTo(kPidApply, sent), (std::vector<SSent>{{kPidApply, le32(row.Sent)}}));
        // Requests for a value are kept apart from values sent; an address must turn up here after
        // CANCEL and must not after APPLY.
        const std::vector<uint32_t> aRequested = RequestedIds(sent);
        for (uint32_t u32Pid : aAddresses)
            EXPECT_EQ(requested(aRequested, u32Pid), row.RequestsAgain) << u32Pid;
        // Nothing else for the network manager.
        for (const SSent& s : WithoutRequests(sent))
            EXPECT_TRUE(s.Pid == kPidApply || s.Pid == 6) << s.Pid;
        EXPECT_EQ(popupRequests(sent), std::vector<std::string>{"close 137"});
        CloseAllPopups();
    }
}

// The editors and the mode selection follow the connection state together, also when the state
// changes under the open popup.
TEST_F(PopupsNetworkTest, WlanDetailsCanBeChangedOnlyWhileTheConnectionIsActive)
{
    // Received before opening, so the popup finds an active connection from its first moment.
    ReceiveAndSettle(kPidConnection, connectionRecord(kActivated, "Office"));
    auto* pPopup = open<PopupsWLANNetworkDetails>(138);
    ASSERT_TRUE(pPopup);
    // The WLAN keyboards have ids of their own, one above the LAN ones: 140 beside 139 for the
    // address, 146 beside 145 for the DNS.
    EXPECT_EQ(pPopup->AddressEditor.TapPopup, 140);
    EXPECT_EQ(pPopup->DnsEditor.TapPopup, 146);
    // Every row starts from the state of the row before, so both enabling and disabling are
    // exercised. The value 77 must be treated like a connection that is not active.
    const struct
    {
        const char* Name;
        uint32_t State;
        bool Enabled;
    } aRows[] = {{"activated", kActivated, true},
                 {"disconnected while open", kDisconnected, false},
                 {"active again", kActivated, true},
                 {"a state outside the enumeration", 77, false}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        ReceiveAndSettle(kPidConnection, connectionRecord(row.State, "Office"));
        EXPECT_EQ(enabled(pPopup->Configuration), row.Enabled);
        for (const CoreView* pEditor : std::initializer_list<const CoreView*>{
                 &pPopup->AddressEditor, &pPopup->SubnetEditor, &pPopup->GatewayEditor, &pPopup->DnsEditor})
            EXPECT_EQ(enabled(*pEditor), row.Enabled);
    }
    ReceiveAndSettle(pidOf(EwGetAutoObject(ParametersNM_WLAN_MAC_ADDRESS)), textRecord("00:1A:2B:3C:4D:5E"));
    EXPECT_EQ(pPopup->MacValue.ValueString.ToUtf8(), "00:1A:2B:3C:4D:5E");
    // An emptied address has to replace the one shown before with dashes, not leave it standing.
    ReceiveAndSettle(pidOf(EwGetAutoObject(ParametersNM_WLAN_MAC_ADDRESS)), textRecord(""));
    EXPECT_EQ(pPopup->MacValue.ValueString.ToUtf8(), "---");
    Gallery("WLANNetworkDetails-disabled");
}

// Drives the security kind, the name and the password through one open popup and checks which rows
// appear, how high the panel gets and whether OK can be pressed.
TEST_F(PopupsNetworkTest, AddNetworkShowsTheRowsItsSecurityNeedsAndEnablesOkWhenComplete)
{
    auto* pPopup = open<PopupsAddHiddenNetwork>(61);
    ASSERT_TRUE(pPopup);
    StructsS_WIFI_HIDDEN_NETWORK* pRecord = EwGetAutoObject(ParametersNM_HIDDEN_NETWORK_CONNECT);
    // Takes the setter as a member pointer, so one helper serves several fields. The new object
    // gets its text before it is put into the record, so the record changes once and already with
    // the final text.
    const auto setText = [&](void (StructsS_WIFI_HIDDEN_NETWORK::*pfnSet)(StructsS_STRING*), const char* pszText) {
        // As a keyboard's OK sets it: a new text object in the record.
        KitRef<StructsS_STRING> pString = KitNew<StructsS_STRING>();
        pString->OnSetString(KitString(pszText));
        (pRecord->*pfnSet)(pString);
        Settle();
    };
    EXPECT_FALSE(enabled(pPopup->Background.RightButton)) << "no name yet";
    // The popup stays open across the rows, so each one starts from the layout of the one before,
    // growing and shrinking it. With 42 neither extra row is shown and OK stays off, even though a
    // name and a password are there.
    const struct
    {
        const char* Name;
        int32_t Security;
        const char* Ssid;
        const char* Password;
        bool User, PasswordRow, Ok;
    } aRows[] = {
        {"none, no name", 0, "", "", false, false, false},
        {"none, a name", 0, "Guest", "", false, false, true},
        {"enterprise without password", 6, "Guest", "", true, true, false},
        {"enterprise with password", 6, "Guest", "pw1", true, true, true},
        {"WPA3, name dropped", 4, "", "pw1", false, true, false},
        {"security outside the enumeration", 42, "Guest", "pw1", false, false, false},
        {"WEP", 1, "Guest", "pw1", false, true, true},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        setText(&StructsS_WIFI_HIDDEN_NETWORK::OnSetSSID, row.Ssid);
        // The user name is not set anywhere in this test, so OK for the enterprise kind depends on
        // the network name and the password, not on a user.
        setText(&StructsS_WIFI_HIDDEN_NETWORK::OnSetPASSWORD, row.Password);
        pPopup->Security->OnSetID(row.Security);
        Settle();
        EXPECT_EQ(visible(pPopup->UserTitle), row.User);
        EXPECT_EQ(visible(pPopup->UserEditor), row.User);
        EXPECT_EQ(visible(pPopup->PasswordTitle), row.PasswordRow);
        EXPECT_EQ(visible(pPopup->PasswordEditor), row.PasswordRow);
        EXPECT_EQ(enabled(pPopup->Background.RightButton), row.Ok);
        // The panel fits its rows, which end 70 px above its bottom.
        const int32_t iRows = 2 + (row.User ? 1 : 0) + (row.PasswordRow ? 1 : 0);
        const KitRect panel = pPopup->Background.Bounds;
        // Name and security rows are there at all times. With two rows the panel is 360 px high,
        // with a password row 460, and with user and password for the enterprise kind 560.
        EXPECT_EQ(panel.Point2.Y - panel.Point1.Y, iRows * 100 + 160);
        // The lowest visible view is the password editor, or the security menu when no password is
        // needed.
        const ComponentsGroup& last = row.PasswordRow ? static_cast<ComponentsGroup&>(pPopup->PasswordEditor)
                                                      : static_cast<ComponentsGroup&>(pPopup->SecurityMenu);
        // The editor ends 7 px above the end of its row, so its own bottom lies 77 px above the
        // panel's.
        EXPECT_EQ(last.Bounds.Point2.Y + 7, panel.Point2.Y - 70);
        // The password field never shows the pass phrase.
        EXPECT_EQ(pPopup->PasswordEditor.Label.ToUtf8().find("pw1"), std::string::npos);
        if (row.User)
            Gallery("AddHiddenNetwork-enterprise");
    }
}

// The message is one word for the security kind and three 116-byte texts: name at 4, user at 120,
// password at 236, together 352 bytes.
TEST_F(PopupsNetworkTest, AddNetworkOkSendsOneRecordWithAllFourFields)
{
    StructsS_WIFI_HIDDEN_NETWORK* pRecord = EwGetAutoObject(ParametersNM_HIDDEN_NETWORK_CONNECT);
    const uint32_t kPidHidden = pidOf(pRecord);
    auto* pPopup = open<PopupsAddHiddenNetwork>(61);
    ASSERT_TRUE(pPopup);
    // A user name is filled in although WPA2WPA3 shows no user row; it stands for a leftover of an
    // earlier choice, and the sent record must not carry it.
    for (auto [pfnSet, pszText] : {std::pair{&StructsS_WIFI_HIDDEN_NETWORK::OnSetSSID, "Hidden Lab"},
                                   std::pair{&StructsS_WIFI_HIDDEN_NETWORK::OnSetUSERNAME, "left from before"},
                                   std::pair{&StructsS_WIFI_HIDDEN_NETWORK::OnSetPASSWORD, "s3cret pass"}})
    {
        KitRef<StructsS_STRING> pString = KitNew<StructsS_STRING>();
        pString->OnSetString(KitString(pszText));
        (pRecord->*pfnSet)(pString);
    }
    pPopup->Security->OnSetID(3);   // WPA2WPA3
    Settle();
    EXPECT_TRUE(WithoutRequests(Sent()).empty() || PopupBench::SentTo(kPidHidden, Sent()).empty())
        << "nothing before OK";
    Gallery("AddHiddenNetwork-wpa2wpa3");
    TapFrameButton(*pPopup, pPopup->Background.RightButton);
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(popupRequests(sent), std::vector<std::string>{"close 61"});
    const std::vector<SSent> records = PopupBench::SentTo(kPidHidden, sent);
    ASSERT_EQ(records.size(), 1u);
    const Bytes& payload = records[0].Payload;
    // Asserted before the fields are read, because the password field runs from byte 236 to the
    // very end of the 352 bytes.
    ASSERT_EQ(payload.size(), 352u);
    EXPECT_EQ(wordAt(payload, 0), 3u);
    EXPECT_EQ(textAt(payload, 4), "Hidden Lab");
    EXPECT_EQ(textAt(payload, 120), "") << "no user row for WPA2WPA3";
    EXPECT_EQ(textAt(payload, 236), "s3cret pass");
}

// No name is set, so OK is disabled. The key reaches the popup by another way than a tap on the
// button and must be held back by the same rule.
TEST_F(PopupsNetworkTest, TheEnterKeyCannotSendAnIncompleteNetwork)
{
    const uint32_t kPidHidden = pidOf(EwGetAutoObject(ParametersNM_HIDDEN_NETWORK_CONNECT));
    auto* pPopup = open<PopupsAddHiddenNetwork>(61);
    ASSERT_TRUE(pPopup);
    pPopup->Security->OnSetID(3);
    Settle();
    Key(UtilsPopup::KEYCODE_ENTER);
    // Leaves time for a close or a send that should not happen, so the two checks below would
    // notice it.
    RunFor(300);
    EXPECT_TRUE(PopupBench::SentTo(kPidHidden, Sent()).empty());
    EXPECT_TRUE(m_pManager->IsPopupOpen());
}

// The menu's close request has to go out before the open request of the popup that takes its
// place; the lists are compared in order.
TEST_F(PopupsNetworkTest, WifiMoreReplacesItselfWithThePopupChosen)
{
    const struct
    {
        const char* Name;
        // A member pointer rather than an address, because each row opens a new menu and finds the
        // item in that one.
        ComponentsEnumListItem PopupsWifiMore::*pItem;
        std::vector<std::string> Requests;
    } aRows[] = {{"Forget all passwords", &PopupsWifiMore::ForgetAllItem, {"close 20", "open 46"}},
                 {"Add Network", &PopupsWifiMore::AddItem, {"close 20", "open 61"}}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        auto* pPopup = open<PopupsWifiMore>(20);
        ASSERT_TRUE(pPopup);
        // One picture is enough; it is taken in the first row, before the tap changes anything.
        if (row.Requests[1] == "open 46")
            Gallery("WifiMore");
        TapAndWait(Centre(pPopup->*row.pItem));
        EXPECT_EQ(popupRequests(Sent()), row.Requests);
        CloseAllPopups();
    }
}

// Both items send the name of the current connection, each to its own parameter, and then close
// the menu.
TEST_F(PopupsNetworkTest, TheCurrentNetworkMenuNamesTheAccessPointToLeaveOrForget)
{
    const struct
    {
        const char* Name;
        ComponentsEnumListItem PopupsConnectedWifiMenu::*pItem;
        uint32_t Target;
    } aRows[] = {{"Disconnect", &PopupsConnectedWifiMenu::DisconnectItem,
                  pidOf(EwGetAutoObject(ParametersNM_WIFI_DISCONNECT_AP))},
                 {"Forget network", &PopupsConnectedWifiMenu::ForgetItem,
                  pidOf(EwGetAutoObject(ParametersNM_WIFI_FORGET_AP))}};
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        // The name the menu has to send comes from this record, so it is received before the menu
        // opens.
        ReceiveAndSettle(kPidConnection, connectionRecord(kActivated, "Office 5G"));
        auto* pPopup = open<PopupsConnectedWifiMenu>(95);
        ASSERT_TRUE(pPopup);
        TapAndWait(Centre(pPopup->*row.pItem));
        const std::vector<SSent> sent = Sent();
        const std::vector<SSent> records = PopupBench::SentTo(row.Target, sent);
        ASSERT_EQ(records.size(), 1u);
        // The message to the network manager starts with the name itself, with no word in front of
        // it.
        EXPECT_EQ(textAt(records[0].Payload, 0), "Office 5G");
        EXPECT_EQ(popupRequests(sent), std::vector<std::string>{"close 95"});
        CloseAllPopups();
    }
}

// The limit note shows while the bit in the global state is clear and goes when the bit is set,
// with the popup open all the time.
TEST_F(PopupsNetworkTest, DataUsageShowsTheMonthAndItsOkSendsNothing)
{
    auto* pPopup = open<PopupsDataUsagePopup>(108);
    ASSERT_TRUE(pPopup);
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(visible(pPopup->LimitNote));
    Gallery("DataUsagePopup");
    ReceiveGlobalState(kLimitedA, 0);
    EXPECT_FALSE(visible(pPopup->LimitNote));
    // Drops what opening and the state changes sent, leaving the OK button's traffic to be judged
    // alone.
    Sent();
    TapFrameButton(*pPopup, pPopup->Background.RightButton);
    const std::vector<SSent> sent = Sent();
    EXPECT_EQ(popupRequests(sent), std::vector<std::string>{"close 108"});
    // Requests to open or close a popup travel as parameter 6; anything else here would be a
    // setting sent by mistake.
    for (const SSent& s : WithoutRequests(sent))
        EXPECT_EQ(s.Pid, 6u) << "only the close request";
}
}  // namespace
}  // namespace popups_network_test
