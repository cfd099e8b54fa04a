// The quick menu's tiles on the test clock, through the root: what a tap
// closes, switches and publishes, the Wi-Fi tile while the network is not
// yet available, the battery frames and their stepping with the device's
// seconds, key activation, and the looks on PNG renders.
#include "Components/ComponentsMultiPushButton.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsFrames.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsPopup.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_multi_push_button_test
{
namespace
{
using namespace displaytest;

// The id SetUp puts into the menu's popup data. The tests expect it back in the popup request a
// tap sends, which shows that a tile finds its menu through those data.
constexpr uint16_t kQuickMenu = 41;
// Parameter id of the record the sensor tile sends first when tapped, ahead of the one that closes
// the menu.
constexpr uint32_t kPidOpenCalibScreen = 310;
// Condition 150 holds while word B bit 5 (the network is not yet
// available) is set.
constexpr uint32_t kNetworkNotAvailable = 1u << 5;

// A string field has a fixed width on the wire, so the rest is filled with zeros: "MK 255" is six
// characters and then zeros up to WIRE_SIZE. A longer text would be cut at that width without
// notice.
Bytes Text(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

// A connection record with its access point: new state, old state, reason,
// then SSID, secure and strength.
Bytes Connection(uint32_t u32New, uint32_t u32Old, const std::string& strSsid, uint32_t u32Strength = 3,
                 const std::string& strReason = "")
{
    Bytes bytes;
    // The order of this list is the record's layout, so a part moved here shifts all that follow
    // it. The le32(1) is the secure flag, the same for each caller.
    for (const Bytes& part : {le32(u32New), le32(u32Old), Text(strReason), Text(strSsid), le32(1), le32(u32Strength)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes Battery(uint32_t u32Charging, int32_t iCharge)
{
    Bytes bytes;
    // Of the six words only the first and the third carry a value; the others stay 0. The cast
    // lets a negative charge through as its two's complement, so -1 goes out as FF FF FF FF.
    for (uint32_t u32 : {u32Charging, 0u, static_cast<uint32_t>(iCharge), 0u, 0u, 0u})
    {
        const Bytes word = le32(u32);
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    return bytes;
}

class ComponentsMultiPushButtonTest : public WidgetBench
{
protected:
    // The menu starts at 0, 0, so a tile's rectangle in the menu is also its place on the screen
    // and a touch can use it directly. kMiddle follows from it: (20 + 170) / 2 = 95 and (50 + 200)
    // / 2 = 125. Change both together.
    static constexpr KitRect kTile{{20, 50}, {170, 200}};
    static constexpr KitPoint kMiddle{95, 125};

    void SetUp() override
    {
        WidgetBench::SetUp();
        // The quick menu as the shell opens it: its popup data name it.
        m_pMenu = AddWidget<PopupsRollDownPopup>(EwNewRect(0, 0, 480, 250));
        m_pMenu->PopupData = KitNew<UtilsPopupData>();
        m_pMenu->PopupData->PopupId = kQuickMenu;
        Settle();
        // Drops what the setup itself sent. Sent() hands over the records since the last call and
        // empties the list, so each test starts from nothing.
        Sent();
    }
    // The tile goes into the menu and not straight into the root, because the tests expect its tap
    // to close the menu around it. Each tile takes the same rectangle, so a test that shows
    // several has to remove one before it adds the next.
    template <class T>
    T* addTile()
    {
        T* pTile = AddWidget<T>(kTile, m_pMenu);
        Settle();
        return pTile;
    }
    ComponentsMultiButtonWifiMultiButton* addWifiTile()
    {
        auto* pTile = addTile<ComponentsMultiButtonWifiMultiButton>();
        // As the quick menu sets it up.
        pTile->OnSetIconFrameNumber(2);
        pTile->OnSetIcon(KitLoadBitmap(ResNetworkIcons_64px));
        // Ties the tile to condition 150, the one kNetworkNotAvailable switches. Without it the
        // global state would not reach the tile's enabled state.
        pTile->GlobalState0 = 150;
        pTile->OnSetParameter(EwGetAutoObject(ParametersNM_ICON_STATUS));
        pTile->OnSetParameter1(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS));
        pTile->OnSetParameter2(EwGetAutoObject(ParametersNM_ENABLE_LAN));
        pTile->OnSetParameter3(EwGetAutoObject(ParametersNM_ENABLE_WIFI));
        Settle();
        return pTile;
    }
    // Moves the device's time on by one second; the battery tile steps its picture on this and not
    // on the test clock. The counter does not wrap at 60. The longest run here takes 6 + 6 + 4 + 4
    // + 3 = 23 seconds, and each test starts again from 0.
    void second()
    {
        ++m_u8Second;
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
    }
    static KitString shown(const ComponentsMultiPushButton* pTile) { return pTile->Caption.String; }

    PopupsRollDownPopup* m_pMenu = nullptr;
    uint8_t m_u8Second = 0;
};

TEST_F(ComponentsMultiPushButtonTest, TheWifiTileWaitsForTheNetworkThenOpensTheConnections)
{
    auto* pTile = addWifiTile();
    ReceiveGlobalState(0, kNetworkNotAvailable);
    EXPECT_FALSE(pTile->HasState(KitViewStateEnabled));
    EXPECT_EQ(shown(pTile), KitString("Starting"));
    EXPECT_EQ(pTile->IconImage.FrameNumber, 1);
    // Records and tooltips from the setup are cleared first, so the checks below see only what the
    // tap brings about.
    Sent();
    ClearTooltips();
    Tap(kMiddle, 60);
    RunFor(100);
    // A tap on the disabled tile is not lost: it explains itself with a tooltip at the touched
    // point, while nothing goes to the device.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("The network is not yet available"), kMiddle}}));
    EXPECT_TRUE(WithoutRequests(Sent()).empty());

    ClearTooltips();
    ReceiveGlobalState(0, 0);
    EXPECT_TRUE(pTile->HasState(KitViewStateEnabled));
    Tap(kMiddle, 60);
    RunFor(100);
    // Kept in a variable because two checks read the same records and a second Sent() would return
    // an empty list.
    const std::vector<SSent> sent = WithoutRequests(Sent());
    // One screen-focus-select record closes the quick menu and names the
    // new screen.
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kQuickMenu, 2, 0}}));
    const std::vector<SScreenRequest> screens = ScreenRequests(sent);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].Screen, 12);
    EXPECT_EQ(Device()->Screen, 12);
    EXPECT_TRUE(Tooltips().empty());
}

TEST_F(ComponentsMultiPushButtonTest, TheWifiTileNamesTheConnectedNetworkOrTheLink)
{
    auto* pTile = addWifiTile();
    struct SCase
    {
        uint32_t IconState;
        uint32_t Lan;
        uint32_t Wifi;
        const char* Ssid;
        const char* Label;
        bool Connected;
    };
    // Each row sets all four inputs, so none depends on the row before. Icon state 2 with Wi-Fi on
    // gives the network's name in the connected colour; the same state with Wi-Fi off gives "LAN"
    // in the disabled one. Both "---" and "empty" stand for no name and are shown as "---".
    const SCase aCases[] = {
        {2, 0, 1, "Office", "Office", true},
        {3, 0, 1, "---", "---", true},
        {4, 0, 1, "empty", "---", true},
        {2, 0, 0, "Office", "LAN", false},   // Wi-Fi switched off: not up
        {1, 1, 0, "Office", "LAN", true},
        {0, 0, 0, "Office", "Wi-Fi", false},
        {6, 0, 0, "Office", "LAN", true},    // mobile
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "icon state " << c.IconState << " " << c.Ssid);
        Receive(EwGetAutoObject(ParametersNM_ENABLE_LAN), le32(c.Lan));
        Receive(EwGetAutoObject(ParametersNM_ENABLE_WIFI), le32(c.Wifi));
        Receive(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS), Connection(10, 0, c.Ssid));
        Receive(EwGetAutoObject(ParametersNM_ICON_STATUS), le32(c.IconState));
        // Settles only once all four parameters are in, so the checks see the tile for the whole
        // combination and not for a mix with the previous row.
        Settle();
        EXPECT_EQ(shown(pTile), KitString(c.Label));
        EXPECT_EQ(pTile->IconImage.FrameNumber, static_cast<int32_t>(c.IconState));
        // Caption and icon share one colour, and it depends on the connection alone, not on
        // whether the tile is enabled.
        const KitColor expected = EwGetVariantOfColor(c.Connected ? ResColorBtnNormalBg : ResColorBtnDisabledBg);
        EXPECT_EQ(pTile->Caption.Color, expected);
        EXPECT_EQ(pTile->IconImage.Color, expected);
    }
    EXPECT_TRUE(WithoutRequests(Sent()).empty()) << "a shown value is never sent back";
}

TEST_F(ComponentsMultiPushButtonTest, TheMicrophoneAndBatteryTilesCloseTheMenuAndOpenTheirSettings)
{
    auto* pMic = addTile<ComponentsMultiButtonSensorManagement>();
    pMic->OnSetParameter(EwGetAutoObject(ParametersSENSOR_DETECTED));
    pMic->OnSetParameter1(EwGetAutoObject(ParametersSENSOR_MODEL_STRING));
    Receive(EwGetAutoObject(ParametersSENSOR_DETECTED), le32(1));
    Receive(EwGetAutoObject(ParametersSENSOR_MODEL_STRING), Text("MK 255"));
    Settle();
    // The space of the model string arrives as a no-break space followed by ^, so the expected
    // caption differs from the text that was received.
    EXPECT_EQ(shown(pMic), KitString("MK\u00A0^255"));
    EXPECT_TRUE(pMic->MicIcon.HasState(KitViewStateVisible));
    EXPECT_EQ(pMic->IconImage.FrameNumber, 0);
    Sent();
    Tap(kMiddle, 60);
    RunFor(100);
    std::vector<SSent> sent = WithoutRequests(Sent());
    // The device sends its screen-focus-select record a pass later, so the
    // request goes out first.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (SSent{kPidOpenCalibScreen, le32(0)}));
    // The second record is looked at alone, which fixes the order: first the request for the
    // screen, then the closing of the menu.
    EXPECT_EQ(PopupRequests({sent[1]}), (std::vector<SPopupRequest>{{kQuickMenu, 2, 0}}));
    Receive(EwGetAutoObject(ParametersSENSOR_DETECTED), le32(0));
    Settle();
    EXPECT_FALSE(pMic->MicIcon.HasState(KitViewStateVisible));
    EXPECT_EQ(pMic->IconImage.FrameNumber, 1);
    // The next tile takes the same rectangle; with this one still there, the tap could land on the
    // wrong tile.
    m_pMenu->Remove(pMic);

    // No battery status is bound here, so the tap has to work without any charge to show.
    auto* pBattery = addTile<ComponentsStateOfCharge>();
    Tap(kMiddle, 60);
    RunFor(100);
    sent = WithoutRequests(Sent());
    EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{kQuickMenu, 2, 0}}));
    // Guards the back() below, which must not be called on an empty vector. The last request is
    // the one that counts for where the device ends up.
    ASSERT_FALSE(ScreenRequests(sent).empty());
    EXPECT_EQ(ScreenRequests(sent).back().Screen, 14);
    EXPECT_EQ(pBattery->Bounds, kTile);
}

TEST_F(ComponentsMultiPushButtonTest, TheBatteryFrameIsOnePlusTheChargeOverFifteen)
{
    auto* pTile = addTile<ComponentsStateOfCharge>();
    auto* pBattery = EwGetAutoObject(ParametersBATT_STATUS);
    pTile->OnSetParameter(pBattery);
    struct SCase
    {
        int32_t Charge;
        int32_t Frame;
        const char* Text;
    };
    // Above 100 the full frame; a negative charge is not known (frame 9).
    const SCase aCases[] = {
        {0, 1, "0%%"}, {14, 1, "14%%"}, {15, 2, "15%%"}, {100, 7, "100%%"}, {150, 7, "150%%"}, {-1, 9, "---"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Charge);
        Receive(pBattery, Battery(0, c.Charge));
        Settle();
        EXPECT_EQ(pTile->IconImage.FrameNumber, c.Frame);
        EXPECT_TRUE(pTile->IconImage.HasState(KitViewStateVisible));
        EXPECT_EQ(shown(pTile), KitString(c.Text));
        second();
        EXPECT_EQ(pTile->IconImage.FrameNumber, c.Frame) << "steady while not charging";
    }
}

TEST_F(ComponentsMultiPushButtonTest, ChargingStepsUpAndRestartsAtTheFrameOfTheCharge)
{
    auto* pTile = addTile<ComponentsStateOfCharge>();
    auto* pBattery = EwGetAutoObject(ParametersBATT_STATUS);
    pTile->OnSetParameter(pBattery);
    struct SCase
    {
        uint32_t Charging;   // 2 fast: every second; 1 slow: every other, from the first
        int32_t Charge;
        std::vector<int32_t> Frames;
    };
    // A charge of 45 belongs to frame 45 / 15 + 1 = 4. Fast charging steps from there through 5, 6
    // and 7 and then returns to 4, not to 1. Slow charging shows each step for two seconds. From
    // 90 up the charge's own frame is already 7, so there is nothing to step through.
    const SCase aCases[] = {
        {2, 45, {5, 6, 7, 4, 5, 6}},
        {1, 45, {5, 5, 6, 6, 7, 7}},
        {1, 90, {7, 7, 7, 7}},
        {2, 100, {7, 7, 7, 7}},
        {2, 150, {7, 7, 7}},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "charging " << c.Charging << " at " << c.Charge);
        // A new record starts the stepping afresh: the first row ends on frame 6, yet the second
        // begins with 5, one above the frame of its charge.
        Receive(pBattery, Battery(c.Charging, c.Charge));
        Settle();
        std::vector<int32_t> frames;
        for (size_t i = 0; i < c.Frames.size(); ++i)
        {
            second();
            frames.push_back(pTile->IconImage.FrameNumber);
        }
        EXPECT_EQ(frames, c.Frames);
    }
}

TEST_F(ComponentsMultiPushButtonTest, EnterOnAFocusedTileActivatesAtOnce)
{
    auto* pTile = addTile<ComponentsStateOfCharge>();
    // Keys go to the focused view, so without this the Enter below would not reach the tile.
    m_pMenu->ObtainFocus(pTile);
    Settle();
    ASSERT_TRUE(KeyDown(KitKeyEnter));
    Settle();
    // Checked without letting time run first: a key has no press to wait for, unlike the taps
    // above, which are followed by RunFor.
    EXPECT_EQ(Device()->Screen, 14);
    // This also empties the list, so the check at the end of the test sees only what the repeats
    // sent.
    EXPECT_EQ(PopupRequests(WithoutRequests(Sent())), (std::vector<SPopupRequest>{{kQuickMenu, 2, 0}}));
    // Held: the repeats activate nothing more.
    for (int i = 0; i < 3; ++i)
    {
        RunFor(100);
        // Pressed again with no KeyUp in between, which is how a held key looks to the tile.
        KeyDown(KitKeyEnter);
    }
    KeyUp(KitKeyEnter);
    Settle();
    EXPECT_TRUE(PopupRequests(WithoutRequests(Sent())).empty());
}

TEST_F(ComponentsMultiPushButtonTest, Gallery)
{
    auto* pWifi = addWifiTile();
    Receive(EwGetAutoObject(ParametersNM_ENABLE_WIFI), le32(1));
    Receive(EwGetAutoObject(ParametersNM_ACTIVE_CONNECTION_STATUS), Connection(10, 0, "Office"));
    Receive(EwGetAutoObject(ParametersNM_ICON_STATUS), le32(2));
    Settle();
    // The icon in the middle of the tile, under the caption's band.
    constexpr KitPoint kIcon{95, 90};
    const KitPngImage connected = Gallery("MultiButtonWifiMultiButton-connected");
    // Looks for the colour in a window of 48 by 48 around the icon's middle, x 71 to 119 and y 66
    // to 114, so the caption's pixels cannot satisfy the check.
    EXPECT_TRUE(ShowsColour(EwNewRect(kIcon.X - 24, kIcon.Y - 24, kIcon.X + 24, kIcon.Y + 24), RgbOf(EwGetVariantOfColor(ResColorBtnNormalBg))));
    ReceiveGlobalState(0, kNetworkNotAvailable);
    EXPECT_TRUE(Differs(connected, Gallery("MultiButtonWifiMultiButton-starting"), kTile));
    EXPECT_TRUE(ShowsColour(EwNewRect(kIcon.X - 24, kIcon.Y - 24, kIcon.X + 24, kIcon.Y + 24), RgbOf(EwGetVariantOfColor(ResColorBtnDisabledBg))));
    // Makes the tile enabled again; otherwise the next picture would show the disabled look
    // instead of the pressed one.
    ReceiveGlobalState(0, 0);
    // The icon style's pressed look is the parameters' colouring again.
    Press(kMiddle);
    Settle();
    Gallery("MultiButtonWifiMultiButton-pressed");
    Release();
    RunFor(100);
    m_pMenu->Remove(pWifi);

    auto* pMic = addTile<ComponentsMultiButtonSensorManagement>();
    pMic->OnSetParameter(EwGetAutoObject(ParametersSENSOR_DETECTED));
    pMic->OnSetParameter1(EwGetAutoObject(ParametersSENSOR_MODEL_STRING));
    Receive(EwGetAutoObject(ParametersSENSOR_DETECTED), le32(1));
    Receive(EwGetAutoObject(ParametersSENSOR_MODEL_STRING), Text("MK 255"));
    Settle();
    const KitPngImage detected = Gallery("MultiButtonSensorManagement-detected");
    Receive(EwGetAutoObject(ParametersSENSOR_DETECTED), le32(0));
    Settle();
    // Only the tile's rectangle is compared, so a change elsewhere on the screen cannot make this
    // pass.
    EXPECT_TRUE(Differs(detected, Gallery("MultiButtonSensorManagement-none"), kTile));
    m_pMenu->Remove(pMic);

    auto* pBattery = addTile<ComponentsStateOfCharge>();
    pBattery->OnSetParameter(EwGetAutoObject(ParametersBATT_STATUS));
    Receive(EwGetAutoObject(ParametersBATT_STATUS), Battery(0, 80));
    Settle();
    const KitPngImage charged = Gallery("StateOfCharge-80");
    Receive(EwGetAutoObject(ParametersBATT_STATUS), Battery(0, -1));
    Settle();
    EXPECT_TRUE(Differs(charged, Gallery("StateOfCharge-unknown"), kTile));
}
}  // namespace
}  // namespace components_multi_push_button_test
