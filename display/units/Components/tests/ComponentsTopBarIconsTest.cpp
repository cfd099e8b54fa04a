// The top bar's icons on the widget bench: records through their parameter
// objects, the device's seconds through the system-time record, effects on
// the test clock.

#include "Components/ComponentsTopBarIcons.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "Utils/UtilsHelper.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace components_top_bar_icons_test
{
namespace
{
using namespace displaytest;

// Feeds status icons with received values and checks their visibility, frames, labels and colours.
// Battery() and Text() build the bytes that Receive() hands to a parameter object, and Settle()
// lets the icons catch up before a check. Blinking, charge steps and the watchdog picture move
// with the time messages of Second() and SameSecond(), while traffic and screenshot effects run
// out as RunFor() moves the clock. Several tests end with an empty Published(), since the icons
// just display. Shown() reads a view's own visible flag, so a part can count as shown inside a
// hidden icon.
bool Shown(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}

// Builds six 32-bit words in the order the record is read: charging first, charge third, exception
// last, the rest 0. Battery(2, 150) is 2, 0, 150, 0, 0, 0. The charge is cast to unsigned just to
// share the list; its bits stay the same.
Bytes Battery(uint32_t u32Charging, int32_t iCharge, uint32_t u32Exception = 0)
{
    Bytes bytes;
    for (uint32_t u32 : {u32Charging, 0u, static_cast<uint32_t>(iCharge), 0u, 0u, u32Exception})
    {
        const Bytes word = le32(u32);
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    return bytes;
}

// Fills the text with zero bytes up to the record's fixed size. A text of that size or longer
// would be cut by resize() and end without a zero.
Bytes Text(const std::string& str)
{
    Bytes bytes(str.begin(), str.end());
    bytes.resize(StructsS_STRING::WIRE_SIZE, 0);
    return bytes;
}

class ComponentsTopBarIconsTest : public WidgetBench
{
protected:
    // A new second of the device's clock: the toggle turns on.
    void Second()
    {
        // Counting up before sending makes each call differ from the last message in the third
        // byte alone; the first call sends 1.
        ++m_u8Second;
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
    }
    // The same second again: the toggle turns off.
    void SameSecond()
    {
        // Sends exactly the bytes of the last Second(), so it has its meaning only after one.
        Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{10, 0, m_u8Second, 1});
        Settle();
    }
    std::vector<SSent> Published() { return WithoutRequests(Sent()); }

    // gtest builds a new fixture object for each test, so every test starts again at 0.
    uint8_t m_u8Second = 0;
};

TEST_F(ComponentsTopBarIconsTest, RemoteClientsShowTheirCount)
{
    auto* pIcon = AddWidget<ComponentsRemoteConnectionsIcon>(EwNewRect(10, 10, 50, 50));
    auto* pCount = EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT);
    pIcon->OnSetParameter(pCount);
    Settle();
    struct SCase
    {
        uint32_t Count;
        bool Visible;
        int32_t Frame;
        const char* Label;
    };
    // One and two clients have frames of their own and no label; from 3 on the frame is 2 and the
    // number is written out, up to 9, then "+". 0xFFFFFFFF would be -1 if the count were read as
    // signed. The final 3 shows that the label returns from "+" to a digit.
    const SCase aCases[] = {
        {0, false, 2, ""},  {1, true, 0, ""},           {2, true, 1, ""},  {9, true, 2, "9"},
        {10, true, 2, "+"}, {0xFFFFFFFF, true, 2, "+"}, {3, true, 2, "3"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Count << " clients");
        Receive(pCount, le32(c.Count));
        Settle();
        EXPECT_EQ(Shown(*pIcon), c.Visible);
        // The frame of a hidden icon is left open, so the 2 in the row for 0 clients is not
        // compared. The label is checked in either case.
        if (c.Visible)
        {
            EXPECT_EQ(pIcon->Icon.FrameNumber, c.Frame);
        }
        EXPECT_EQ(pIcon->LabelText.String, KitString(c.Label));
    }
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsTopBarIconsTest, AnEnumerationIconHidesAndColoursByValue)
{
    auto* pHiding = AddWidget<ComponentsEnumDrivenIcon>(EwNewRect(10, 10, 34, 34));
    auto* pWarning = AddWidget<ComponentsEnumDrivenIcon>(EwNewRect(40, 10, 64, 34));
    auto* pParameter = EwGetAutoObject(ParametersGPS_STATE);
    // The settings are bit masks over the values: 6 is binary 110 and hides 1 and 2, the 1 below
    // hides value 0, and the warning mask 4 colours value 2.
    pHiding->OnSetHideByIndexes(6);
    pHiding->OnSetDefaultColor(EwGetVariantOfColor(ResSignalBlue));
    pWarning->OnSetHideByIndexes(1);
    pWarning->OnSetItemsWithWarningColor(4);
    for (ComponentsEnumDrivenIcon* p : {pHiding, pWarning})
    {
        p->OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsMedium));
        p->OnSetParameter(pParameter);
    }
    Settle();
    struct SCase
    {
        int32_t Value;
        bool HidingShown;
        bool WarningShown;
        KitColor WarningColor;
    };
    const KitColor white = KitColor::FromWord(0xFFFFFFFF);
    // 32 and 40 lie beyond a 32-bit mask and must be shown in the normal colour. If the shift
    // count wrapped, 32 would act like 0 and hide pWarning. White is what pWarning uses without a
    // default colour being set.
    const SCase aCases[] = {
        {0, true, false, white}, {1, false, true, white}, {2, false, true, EwGetVariantOfColor(ResSignalAmber)},
        {3, true, true, white},  {32, true, true, white}, {40, true, true, white},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "value " << c.Value);
        // Both icons share this parameter, so one change must lead to two different results
        // according to their masks.
        pParameter->OnSetID(c.Value);
        Settle();
        EXPECT_EQ(Shown(*pHiding), c.HidingShown);
        EXPECT_EQ(Shown(*pWarning), c.WarningShown);
        // The value serves directly as the frame number, and it is kept up to date even while the
        // icon is hidden.
        EXPECT_EQ(pHiding->Icon.FrameNumber, c.Value);
        if (c.HidingShown)
        {
            EXPECT_EQ(pHiding->Icon.Color, EwGetVariantOfColor(ResSignalBlue));
        }
        if (c.WarningShown)
        {
            EXPECT_EQ(pWarning->Icon.Color, c.WarningColor);
        }
    }
    // A parameter that is no enumeration hides it.
    pWarning->OnSetParameter(EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT));
    Settle();
    EXPECT_FALSE(Shown(*pWarning));
}

TEST_F(ComponentsTopBarIconsTest, OnOffIconShowsOnlyForOne)
{
    auto* pIcon = AddWidget<ComponentsOnOffIcon>(EwNewRect(10, 10, 34, 34));
    auto* pParameter = EwGetAutoObject(ParametersNOISELOC_CONNECTION_STATUS);
    pIcon->OnSetParameter(pParameter);
    // The first element names std::pair and thereby fixes the type of the other braces. The value
    // 2 shows that being non-zero is not enough, and the closing 1 that the icon comes back.
    for (const auto& [value, shown] : {std::pair{1, true}, {0, false}, {2, false}, {1, true}})
    {
        Receive(pParameter, le32(static_cast<uint32_t>(value)));
        Settle();
        EXPECT_EQ(Shown(*pIcon), shown) << value;
    }
}

TEST_F(ComponentsTopBarIconsTest, TheMicrophoneHidesForUnknownOrOtherModels)
{
    auto* pIcon = AddWidget<ComponentsMicrophoneIcon>(EwNewRect(10, 10, 34, 34));
    // Auto objects live while someone holds them.
    const KitRef<ParameterParameter> pDetected = EwGetAutoObject(ParametersSENSOR_DETECTED);
    const KitRef<ParameterParameter> pModel = EwGetAutoObject(ParametersSENSOR_MODEL_STRING);
    pIcon->OnSetParameter(pDetected);
    Settle();
    EXPECT_FALSE(Shown(*pIcon)) << "no model bound";
    // The model is a second parameter beside the detection flag, and the icon needs both before it
    // can appear.
    pIcon->OnSetParameter1(pModel);
    struct SCase
    {
        const char* Model;
        uint32_t Detected;
        bool Shown;
    };
    // "OTHER sensor" and "Unknown 2" show that neither upper or lower case nor text after the word
    // matters. The last row has an accepted model but no detected sensor, so the flag alone can
    // hide the icon.
    const SCase aCases[] = {
        {"MK 255", 1, true},   {"Other", 1, false},     {"OTHER sensor", 1, false},
        {"unknown", 1, false}, {"Unknown 2", 1, false}, {"MK 255", 0, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Model << " detected " << c.Detected);
        Receive(pDetected, le32(c.Detected));
        Receive(pModel, Text(c.Model));
        Settle();
        EXPECT_EQ(Shown(*pIcon), c.Shown);
        if (c.Shown)
        {
            EXPECT_TRUE(Shown(pIcon->Overlay));
        }
    }
}

TEST_F(ComponentsTopBarIconsTest, TheBatteryShowsItsChargeAndStepsWhileCharging)
{
    auto* pIcon = AddWidget<ComponentsBatteryPowerIcon>(EwNewRect(300, 0, 380, 40));
    auto* pBattery = EwGetAutoObject(ParametersBATT_STATUS);
    pIcon->OnSetParameter(pBattery);
    Receive(pBattery, Battery(0, 45));
    Settle();
    EXPECT_EQ(pIcon->Icon.FrameNumber, 4);
    EXPECT_EQ(pIcon->Label, KitString("45%%"));
    EXPECT_TRUE(Shown(pIcon->Icon));
    // Without charging a tick must leave the frame alone; this is the counterpart to the stepping
    // below.
    Second();
    EXPECT_EQ(pIcon->Icon.FrameNumber, 4) << "steady";

    // Fast charging steps at every tick of the device's clock: 4 .. 7, then
    // 4 again, the frame of the charge.
    Receive(pBattery, Battery(2, 45));
    Settle();
    std::vector<int32_t> frames;
    for (int32_t i = 0; i < 5; ++i)
    {
        // The list is filled after each tick, so its first entry is already one step past the
        // frame of the charge, 4.
        Second();
        frames.push_back(pIcon->Icon.FrameNumber);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{5, 6, 7, 4, 5}));

    // Slow charging steps at every second tick (the phase was left set).
    Receive(pBattery, Battery(1, 45));
    Settle();
    frames.clear();
    for (int32_t i = 0; i < 4; ++i)
    {
        Second();
        frames.push_back(pIcon->Icon.FrameNumber);
    }
    // The new record puts the frame back from 5 to 4. The first tick is then skipped, the second
    // steps to 5, the third is skipped and the fourth steps to 6. The list depends on the phase
    // the fast run left behind, so a change to the number of ticks above can shift it.
    EXPECT_EQ(frames, (std::vector<int32_t>{4, 5, 5, 6}));

    // Above 100 % the full frame, and stepping never passes it.
    Receive(pBattery, Battery(2, 150));
    Settle();
    // 150 is limited to the last frame, 7. Stepping starts and ends there, so the ticks below have
    // no further frame to go to.
    EXPECT_EQ(pIcon->Icon.FrameNumber, 7);
    for (int32_t i = 0; i < 4; ++i)
    {
        Second();
        EXPECT_LE(pIcon->Icon.FrameNumber, 7);
    }

    // A battery fault blinks with the seconds.
    Receive(pBattery, Battery(0, 45, 1));
    Settle();
    Second();
    EXPECT_TRUE(Shown(pIcon->Icon));
    SameSecond();
    EXPECT_FALSE(Shown(pIcon->Icon));
    Second();
    EXPECT_TRUE(Shown(pIcon->Icon));
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsTopBarIconsTest, TheNetworkIconShowsTrafficAndTheWatchdog)
{
    auto* pIcon = AddWidget<ComponentsNetworkIcon>(EwNewRect(10, 0, 37, 40));
    auto* pState = EwGetAutoObject(ParametersNM_ICON_STATUS);
    auto* pWatchdog = EwGetAutoObject(ParametersNM_CONNECTION_WATCHDOG_ACTIVE);
    auto* pTransfer = EwGetAutoObject(ParametersNM_ICON_DATATRANSFER);
    // Only the state is bound here. The icon reacts to the watchdog and transfer messages as well,
    // although the test does not hand it those parameters.
    pIcon->OnSetParameter(pState);
    Receive(pState, le32(0));
    Receive(pWatchdog, le32(0));
    Settle();
    EXPECT_FALSE(Shown(*pIcon)) << "no network, no watchdog";

    // State 0 with an active watchdog: visible, the watchdog image instead
    // of the icon.
    Receive(pWatchdog, le32(1));
    Settle();
    EXPECT_TRUE(Shown(*pIcon));
    // The choice between watchdog picture and icon is checked after a tick of the device's clock,
    // not straight after the message.
    Second();
    EXPECT_TRUE(Shown(pIcon->WatchdogImage));
    EXPECT_FALSE(Shown(pIcon->Icon));
    // With a state, the two alternate with the even seconds.
    Receive(pState, le32(2));
    Settle();
    std::vector<bool> watchdog;
    for (int32_t i = 0; i < 4; ++i)
    {
        Second();
        watchdog.push_back(Shown(pIcon->WatchdogImage));
        // Exactly one of the two may be visible at any tick, never both or neither.
        EXPECT_NE(Shown(pIcon->WatchdogImage), Shown(pIcon->Icon));
    }
    // m_u8Second has its final value here, while the first entry was taken three seconds earlier
    // and so has the opposite parity. The loop ran through seconds 2 to 5: the watchdog shows at 2
    // and 4, and with the final 5 the list reads true, false, true, false.
    EXPECT_EQ(watchdog,
              (std::vector<bool>{m_u8Second % 2 == 1, m_u8Second % 2 == 0, m_u8Second % 2 == 1, m_u8Second % 2 == 0}));

    // Traffic for 24 ticks of 250 ms; an equal message restarts it.
    Receive(pTransfer, le32(1));
    Settle();
    EXPECT_TRUE(Shown(pIcon->TrafficImage));
    RunFor(4000, 250);
    Receive(pTransfer, le32(1));
    Settle();
    // 24 ticks of 250 ms last 6000 ms. At the end of this run 9750 ms have passed since the first
    // message but 5750 since the second, so the picture is visible only because the equal message
    // restarted the time. Another 750 ms make 6500 and it must be gone.
    RunFor(5750, 250);
    EXPECT_TRUE(Shown(pIcon->TrafficImage));
    RunFor(750, 250);
    EXPECT_FALSE(Shown(pIcon->TrafficImage));
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsTopBarIconsTest, TheScreenshotIconPlaysEachResult)
{
    auto* pIcon = AddWidget<ComponentsScreenShotIcon>(EwNewRect(10, 0, 50, 40));
    pIcon->OnSetVisible(false);
    auto* pResult = EwGetAutoObject(ParametersSTORE_SCREEN_SHOT_SUCCESS);
    // The result arrives before the icon is bound, so binding finds an old value that must not be
    // played.
    Receive(pResult, le32(1));
    pIcon->OnSetParameter(pResult);
    Settle();
    EXPECT_FALSE(Shown(*pIcon)) << "the first notification is an old result";

    // The second round sends the same value again: each message counts as a new result, even when
    // the value does not change.
    for (int32_t iRepeat = 0; iRepeat < 2; ++iRepeat)
    {
        SCOPED_TRACE(testing::Message() << "success " << iRepeat);
        Receive(pResult, le32(1));
        Settle();
        EXPECT_TRUE(Shown(*pIcon));
        EXPECT_EQ(pIcon->Icon.FrameNumber, 1);
        // 1900 ms and then 200 more bracket the end at about 2000 ms, with room for the clock's
        // steps on either side.
        RunFor(1900);
        EXPECT_TRUE(Shown(*pIcon));
        RunFor(200);
        EXPECT_FALSE(Shown(*pIcon));
    }
    // A failure is played too, so 0 must not be taken for "nothing happened".
    Receive(pResult, le32(0));
    Settle();
    EXPECT_TRUE(Shown(*pIcon));
    RunFor(1900);
    EXPECT_TRUE(Shown(*pIcon)) << "four cycles of 500 ms";
    RunFor(200);
    EXPECT_FALSE(Shown(*pIcon));
    EXPECT_TRUE(Published().empty());
}

TEST_F(ComponentsTopBarIconsTest, ALabelHidesTheImageAndBlinkingFollowsTheSeconds)
{
    auto* pIcon = AddWidget<ComponentsEnumDrivenIcon>(EwNewRect(10, 10, 34, 34));
    EXPECT_TRUE(Shown(pIcon->Icon));
    pIcon->OnSetLabel(KitString("REC"));
    // Label and image exclude each other: a text takes the image's place.
    EXPECT_FALSE(Shown(pIcon->Icon));
    EXPECT_EQ(pIcon->LabelText.String, KitString("REC"));

    pIcon->OnSetBlinking(true);
    Second();
    // Blinking sets the image's visibility by itself, so the tick brings it back although the
    // label had hidden it.
    EXPECT_TRUE(Shown(pIcon->Icon));
    SameSecond();
    EXPECT_FALSE(Shown(pIcon->Icon));
    pIcon->OnSetBlinking(false);
    // This tick would have shown the image while blinking was on; now it has no effect, and the
    // hidden phase stays.
    Second();
    EXPECT_FALSE(Shown(pIcon->Icon)) << "left as it was";
}

TEST_F(ComponentsTopBarIconsTest, TheBatteryWarningFramesItsTextInAmber)
{
    auto* pWarning = AddWidget<ComponentsBatteryWarningLabel>(EwNewRect(20, 400, 460, 470));
    Settle();
    // Every part takes the line's height; the widths stay.
    EXPECT_EQ(pWarning->Frame.Bounds, EwNewRect(0, 0, 440, 70));
    // The text begins at 65, where the warning icon's width ends, and takes the rest of the 440
    // pixels.
    EXPECT_EQ(pWarning->Text.Bounds, EwNewRect(65, 0, 440, 70));
    EXPECT_EQ(pWarning->WarningIcon.Bounds, EwNewRect(0, 0, 65, 70));
    // Until a text is set, the label shows this placeholder.
    EXPECT_EQ(pWarning->Text.FormatString, KitString("---"));
    pWarning->OnSetFormatString(KitString("Battery temperature too high"));
    pWarning->OnSetTextColor(EwGetVariantOfColor(ResSignalRed));
    Settle();
    EXPECT_EQ(pWarning->Text.FormatString, KitString("Battery temperature too high"));
    EXPECT_EQ(pWarning->Text.Color, EwGetVariantOfColor(ResSignalRed));
    Render();
    const SRgb amber = RgbOf(EwGetVariantOfColor(ResSignalAmber));
    // x = 240 is the middle of the line, 20 + 440 / 2. Its rows run from 400 to 469, since the
    // lower bound 470 no longer belongs to it.
    EXPECT_EQ(Rgb(240, 400), amber) << "the frame's top edge";
    EXPECT_EQ(Rgb(240, 469), amber) << "its bottom edge";
    Gallery("BatteryWarningLabel-temperature");
}

TEST_F(ComponentsTopBarIconsTest, Gallery)
{
    auto* pBattery = AddWidget<ComponentsBatteryPowerIcon>(EwNewRect(10, 10, 90, 50));
    pBattery->OnSetParameter(EwGetAutoObject(ParametersBATT_STATUS));
    auto* pClients = AddWidget<ComponentsRemoteConnectionsIcon>(EwNewRect(100, 10, 140, 50));
    pClients->OnSetParameter(EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT));
    auto* pGps = AddWidget<ComponentsEnumDrivenIcon>(EwNewRect(150, 10, 174, 34));
    pGps->OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsMedium));
    pGps->OnSetHideByIndexes(1);
    pGps->OnSetItemsWithWarningColor(2);
    pGps->OnSetParameter(EwGetAutoObject(ParametersGPS_STATE));
    auto* pNetwork = AddWidget<ComponentsNetworkIcon>(EwNewRect(180, 0, 207, 40));
    pNetwork->OnSetParameter(EwGetAutoObject(ParametersNM_ICON_STATUS));
    Receive(EwGetAutoObject(ParametersNM_ICON_STATUS), le32(1));
    Settle();
    // Taken after binding but before any battery or client message, this picture is what each
    // state below is compared with.
    const KitPngImage empty = Gallery("TopBarIcons-default");
    struct SState
    {
        const char* Name;
        Bytes Battery;
        uint32_t Clients;
        int32_t Gps;
    };
    const SState aStates[] = {
        {"TopBarIcons-charge45-clients1-gps0", Battery(0, 45), 1, 0},
        {"TopBarIcons-charge100-clients5-gpswarning", Battery(0, 100), 5, 2},
        {"TopBarIcons-fault-clientsmany-gps3", Battery(0, 10, 1), 12, 3},
    };
    for (const SState& s : aStates)
    {
        Receive(EwGetAutoObject(ParametersBATT_STATUS), s.Battery);
        Receive(EwGetAutoObject(ParametersWEBSOCKET_CLIENT_COUNT), le32(s.Clients));
        EwGetAutoObject(ParametersGPS_STATE)->OnSetID(s.Gps);
        // The transfer message is repeated for each state, so the traffic picture is running again
        // in every image.
        Receive(EwGetAutoObject(ParametersNM_ICON_DATATRANSFER), le32(1));
        Settle();
        const KitPngImage image = Gallery(s.Name);
        EXPECT_TRUE(Differs(empty, image, EwNewRect(0, 0, 210, 50))) << s.Name;
    }
}
TEST_F(ComponentsTopBarIconsTest, GalleryOfTheEventIcons)
{
    auto* pMic = AddWidget<ComponentsMicrophoneIcon>(EwNewRect(10, 10, 34, 34));
    // Held for the whole test, so that the later Receive() reaches the same object the icon is
    // bound to.
    const KitRef<ParameterParameter> pModel = EwGetAutoObject(ParametersSENSOR_MODEL_STRING);
    pMic->OnSetParameter(EwGetAutoObject(ParametersSENSOR_DETECTED));
    pMic->OnSetParameter1(pModel);
    auto* pLineOut = AddWidget<ComponentsOnOffIcon>(EwNewRect(40, 10, 64, 34));
    pLineOut->OnSetIcon(KitLoadBitmap(ResourcesSymbolIconsMedium));
    pLineOut->OnSetParameter(EwGetAutoObject(ParametersHEADPHONE_JACK_STATUS));
    auto* pShot = AddWidget<ComponentsScreenShotIcon>(EwNewRect(70, 0, 110, 40));
    // Hidden beforehand, because binding does not play the value it finds and the quiet picture
    // should not contain this icon.
    pShot->OnSetVisible(false);
    pShot->OnSetParameter(EwGetAutoObject(ParametersSTORE_SCREEN_SHOT_SUCCESS));
    auto* pNetwork = AddWidget<ComponentsNetworkIcon>(EwNewRect(120, 0, 147, 40));
    pNetwork->OnSetParameter(EwGetAutoObject(ParametersNM_ICON_STATUS));
    Settle();
    const KitPngImage quiet = Gallery("TopBarEventIcons-quiet");

    Receive(EwGetAutoObject(ParametersSENSOR_DETECTED), le32(1));
    Receive(pModel, Text("MK 255"));
    Receive(EwGetAutoObject(ParametersHEADPHONE_JACK_STATUS), le32(1));
    Receive(EwGetAutoObject(ParametersSTORE_SCREEN_SHOT_SUCCESS), le32(1));
    Receive(EwGetAutoObject(ParametersNM_ICON_STATUS), le32(2));
    Receive(EwGetAutoObject(ParametersNM_ICON_DATATRANSFER), le32(1));
    Settle();
    // 1000 ms lie within both the screenshot's 2000 ms and the traffic's 6000, so both effects are
    // still visible in the picture.
    RunFor(1000);
    const KitPngImage busy = Gallery("TopBarEventIcons-mic-lineout-screenshot-traffic");
    EXPECT_TRUE(Differs(quiet, busy, EwNewRect(0, 0, 150, 40)));
    Receive(EwGetAutoObject(ParametersSTORE_SCREEN_SHOT_SUCCESS), le32(0));
    Receive(EwGetAutoObject(ParametersNM_CONNECTION_WATCHDOG_ACTIVE), le32(1));
    Receive(EwGetAutoObject(ParametersNM_ICON_STATUS), le32(0));
    // State 0 with an active watchdog shows the watchdog picture after a tick of the device's
    // clock. The 250 ms that follow are well inside the failed screenshot's 2000 ms effect.
    Second();
    RunFor(250);
    const KitPngImage failed = Gallery("TopBarEventIcons-screenshotfailed-watchdog");
    // Compared with the busy picture and from x = 70 on, where the screenshot and network icons
    // are. The microphone and line-out icons to the left receive nothing new in between.
    EXPECT_TRUE(Differs(busy, failed, EwNewRect(70, 0, 150, 40)));
}
}  // namespace
}  // namespace components_top_bar_icons_test
