// The device-state widgets on the widget bench: the drive space and the
// clock through their parameter objects, the progress bar through a
// percentage parameter and its properties, its sweeps on the test clock;
// bars checked by pixel probes.

#include "Components/ComponentsDateTimeViewer.h"
#include "Components/ComponentsDriveSpace.h"
#include "Components/ComponentsGenericProgressBarView.h"
#include "Components/ComponentsListItem.h"
#include "Components/ComponentsScreenLock.h"
#include "Components/ComponentsSystemFunctions.h"
#include "Components/ComponentsWatingDot.h"
#include "Components/ComponentsWifiButton.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Configs/ConfigsStyles.h"
#include "Enums/Enums.h"
#include "Strings/Strings.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace components_system_status_test
{
namespace
{
using namespace displaytest;

// Counts how often a widget signals. Slot() binds to this very object, so the tests keep it in a
// KitRef for as long as the widget may signal.
class CSignalCount : public KitObject
{
    KIT_CLASS(CSignalCount, KitObject, "Test::StatusSignalCount")
public:
    void On(KitObject*) { ++Count; }
    KitSlot Slot() { return KitSlot(this, &CSignalCount::On); }
    int32_t Count = 0;
};

// The bits are copied with memcpy, because reading a float through an integer pointer breaks the
// aliasing rules. le32 then settles the byte order: 32.0 is 0x42000000 and goes out as 00 00 00
// 42. NaN passes through the same way.
Bytes Float(float f)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, &f, sizeof u32);
    return le32(u32);
}

// A drive-space record: scale id, capacity, percent free.
Bytes DriveSpace(uint32_t u32Scale, float fCapacity, float fFree)
{
    // The record is twelve bytes long, written in wire order: the scale at offset 0, the capacity
    // at 4 and the percentage at 8.
    Bytes bytes = le32(u32Scale);
    for (float f : {fCapacity, fFree})
    {
        const Bytes word = Float(f);
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    return bytes;
}

constexpr uint32_t kGiga = 7;
const KitString kGigaBytes = KitString("GB");   // the scale's text and the unit

class ComponentsDriveSpaceTest : public WidgetBench
{
protected:
    // The widget at (20, 100), its default size: the frame spans x 20 .. 456,
    // y 120 .. 130.
    static constexpr int32_t X0 = 20;
    static constexpr int32_t FRAME_W = 436;
    static constexpr int32_t PROBE_Y = 125;

    void SetUp() override
    {
        WidgetBench::SetUp();
        pSpace = AddWidget<ComponentsDriveSpace>(EwNewRect(X0, 100, X0 + FRAME_W, 130));
        pSpace->OnSetParameter(EwGetAutoObject(ParametersSELECTED_DRIVE_SPACE));
        Settle();
    }
    // Probes one pixel at the given share of the frame's width. A bar of 75 percent ends at 436 *
    // 75 / 100 = 327, so the probe for 74 at 322 hits it and the one for 76 at 331 does not. It
    // looks at the last rendering, so Show() has to come first.
    bool FilledAt(int32_t iPercent)
    {
        return Rgb(X0 + FRAME_W * iPercent / 100, PROBE_Y) == RgbOf(EwGetVariantOfColor(ResColorProgressBarBg));
    }
    // The value has to be received and settled before the drawing, or the probes would see the
    // previous bar.
    void Show(float fCapacity, float fFree)
    {
        Receive(EwGetAutoObject(ParametersSELECTED_DRIVE_SPACE), DriveSpace(kGiga, fCapacity, fFree));
        Settle();
        Render();
    }
    ComponentsDriveSpace* pSpace = nullptr;
};

TEST_F(ComponentsDriveSpaceTest, FillsTheUsedShareAndWritesUsedOfCapacity)
{
    // The record gives the free share while the widget shows the used one: 25 percent free of 32
    // leaves 75 percent used, which is 24.0.
    Show(32.0f, 25.0f);
    EXPECT_EQ(pSpace->ValueText.String, KitString("24.0") + kGigaBytes + KitString(" of 32.0") + kGigaBytes);
    EXPECT_EQ(pSpace->Caption.String, KitString("Space Used"));
    EXPECT_TRUE(FilledAt(2));
    EXPECT_TRUE(FilledAt(74));
    EXPECT_FALSE(FilledAt(76));
    EXPECT_EQ(Rgb(X0 + FRAME_W * 90 / 100, PROBE_Y), RgbOf(EwGetVariantOfColor(ResColorBarText)));
    Gallery("DriveSpace-75percent");
}

TEST_F(ComponentsDriveSpaceTest, UnknownFreeSpaceGivesAnEmptyBarAndDashes)
{
    Show(32.0f, 50.0f);
    // The bar has to be filled beforehand, otherwise finding it empty after the unknown value
    // would prove nothing.
    ASSERT_TRUE(FilledAt(40));
    // The capacity is a good number here, yet it is written as dashes too: with the free share
    // unknown neither figure is shown.
    Show(32.0f, NAN);
    EXPECT_EQ(pSpace->ValueText.String, KitString("--") + kGigaBytes + KitString(" of --") + kGigaBytes);
    EXPECT_FALSE(FilledAt(1));
    EXPECT_FALSE(FilledAt(40));
    // Once shown the bar stays shown: the next share draws without a new
    // visibility change.
    EXPECT_TRUE(pSpace->Bar.HasState(KitViewStateVisible));
    Gallery("DriveSpace-unknown");
}

TEST_F(ComponentsDriveSpaceTest, AFreeSpaceOutsideThePercentRangeStaysInTheFrame)
{
    struct SCase
    {
        float Free;
        bool FilledAt99;
        bool FilledAt1;
    };
    // The used share is 100 minus the free one, so -300 would be 400 percent and has to end at the
    // full frame, while 1e30 has to end at an empty one. The huge values lie beyond the range of
    // an int, where converting a float is undefined, so a limit has to act before the conversion.
    const SCase aCases[] = {{-300.0f, true, true}, {1e30f, false, false}, {-1e30f, true, true}, {100.0f, false, false}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "free " << c.Free);
        Show(32.0f, c.Free);
        EXPECT_EQ(FilledAt(99), c.FilledAt99);
        EXPECT_EQ(FilledAt(1), c.FilledAt1);
        EXPECT_LE(pSpace->Bar.Bounds.Point2.X, pSpace->Frame.Bounds.Point2.X);
        EXPECT_GE(pSpace->Bar.Bounds.Point2.X, pSpace->Frame.Bounds.Point1.X);
        // Past the frame's right edge the screen stays black.
        EXPECT_EQ(Rgb(X0 + FRAME_W + 2, PROBE_Y), (SRgb{0, 0, 0}));
    }
}

TEST_F(WidgetBench, DateTimeViewerWritesTheTimeThenTheDate)
{
    auto* pClock = AddWidget<ComponentsDateTimeViewer>(EwNewRect(10, 10, 310, 40));
    pClock->OnSetParameter1(EwGetAutoObject(ParametersSYSTEM_TIME));
    Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{7, 5, 9, 1});
    Settle();
    // The time is followed by its three blanks even while no date is bound.
    EXPECT_EQ(pClock->Text.FormatString, KitString("07:05:09   "));
    pClock->OnSetParameter(EwGetAutoObject(ParametersSYSTEM_DATE));
    // The year comes as two bytes, low byte first: 0x07E8 is 2024. Month and day follow as one
    // byte each and are padded with zeros in the text.
    Receive(EwGetAutoObject(ParametersSYSTEM_DATE), Bytes{0xE8, 0x07, 3, 1});
    Settle();
    EXPECT_EQ(pClock->Text.FormatString, KitString("07:05:09   2024-03-01"));
    // A new time replaces its own part of the text, and the date received earlier stays.
    Receive(EwGetAutoObject(ParametersSYSTEM_TIME), Bytes{23, 59, 0, 1});
    Settle();
    EXPECT_EQ(pClock->Text.FormatString, KitString("23:59:00   2024-03-01"));
    pClock->OnSetColor(EwGetVariantOfColor(ResColorBarText));
    Gallery("DateTimeViewer-timeAndDate");
}

class ComponentsProgressBarTest : public WidgetBench
{
protected:
    // The bar at (40, 200), 200 x 30: one percent is two pixels.
    static constexpr int32_t X0 = 40;
    static constexpr int32_t Y = 215;
    // The bar gets plain green and its ground plain blue, so that a probe can tell them apart
    // without the widget's own palette. The counter is connected before the parameter is bound, so
    // a signal set off by the binding would be counted as well.
    void SetUp() override
    {
        WidgetBench::SetUp();
        pBar = AddWidget<ComponentsGenericProgressBarView>(EwNewRect(X0, 200, X0 + 200, 230));
        pBar->OnSetColor(KitColor{0, 255, 0, 255});
        pBar->OnSetBgColor(KitColor{0, 0, 255, 255});
        signals = KitNew<CSignalCount>();
        pBar->OnMaxReached = signals->Slot();
        percent = KitNew<ParameterTypeUint32>();
        pBar->OnSetParameter(percent);
        Settle();
    }
    // Percent p begins at x 40 + 2p, on the middle row of the bar. At 40 percent the bar covers x
    // 40 to 120, so the probe for 39 at 118 is inside and the one for 41 at 122 is outside.
    bool BarAt(int32_t iPercent)
    {
        return Rgb(X0 + 2 * iPercent, Y) == (SRgb{0, 255, 0});
    }
    ComponentsGenericProgressBarView* pBar = nullptr;
    KitRef<CSignalCount> signals;
    KitRef<ParameterTypeUint32> percent;
};

TEST_F(ComponentsProgressBarTest, ClampsTheSentPercentAndSignalsTheEnds)
{
    struct SCase
    {
        uint32_t Sent;
        int32_t Shown;
        int32_t Signals;   // OnMaxReached so far
    };
    // The order matters, as the last column is a running total. It rises when the shown value
    // arrives at either end: 40 to 100 makes 1, a second 100 adds nothing, 0 makes 2, and
    // returning from 30 to 0 makes 3. 0xFFFFFFFB is -5 when read as signed and is shown as 0.
    const SCase aCases[] = {
        {40, 40, 0}, {250, 100, 1}, {100, 100, 1}, {0xFFFFFFFB, 0, 2}, {0, 0, 2}, {30, 30, 2}, {0, 0, 3},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "sent " << c.Sent);
        Receive(percent, le32(c.Sent));
        Settle();
        Render();
        EXPECT_EQ(pBar->Progress, c.Shown);
        EXPECT_EQ(pBar->PercentText.String, EwNewStringInt(c.Shown, 0, 10) + KitString("%%"));
        EXPECT_EQ(signals->Count, c.Signals);
        EXPECT_EQ(BarAt(0), c.Shown > 0);
        // At 0 the probe would fall to the left of the widget, at x 38. The condition further down
        // does the same for the other side, where 100 percent is x 240, the first column past the
        // bar.
        if (c.Shown > 1)
        {
            EXPECT_TRUE(BarAt(c.Shown - 1));
        }
        if (c.Shown < 99)
        {
            EXPECT_FALSE(BarAt(c.Shown + 1));
        }
    }
}

TEST_F(ComponentsProgressBarTest, IndefiniteSweepsKeepTheProgressAndRedrawItWhenOff)
{
    Receive(percent, le32(40));
    Settle();
    Render();
    ASSERT_TRUE(BarAt(39));
    Gallery("GenericProgressBarView-40percent");
    pBar->OnSetIndefiniteEnable(true);
    // The head alone until it passes 40, then the tail follows.
    bool bTailStarted = false;
    // Becomes true when the head is past TAIL_START although the tail is not running and has not
    // run yet. Once the tail was seen running, a later pause of it does not count.
    bool bHeadAloneAbove40 = false;
    int32_t iLeftMax = 0;
    // The sweeps are sampled in small steps, because the start of the tail would be lost between
    // coarse ones.
    for (int32_t i = 0; i < 150; ++i)
    {
        RunFor(10);
        if (pBar->HeadSweep.Value <= ComponentsGenericProgressBarView::TAIL_START)
        {
            EXPECT_FALSE(pBar->TailSweep.Enabled) << "head " << pBar->HeadSweep.Value;
        }
        else if (!pBar->TailSweep.Enabled && !bTailStarted)
            bHeadAloneAbove40 = true;
        bTailStarted = bTailStarted || pBar->TailSweep.Enabled;
        // The left edge has to leave 0 at some time, which shows that the tail really moves the
        // bar and is not merely enabled. The check after it makes sure that the tail does not
        // overtake the head.
        iLeftMax = std::max(iLeftMax, pBar->Bar.Bounds.Point1.X);
        EXPECT_LE(pBar->Bar.Bounds.Point1.X, pBar->Bar.Bounds.Point2.X);
    }
    EXPECT_TRUE(bTailStarted);
    EXPECT_FALSE(bHeadAloneAbove40);
    EXPECT_GT(iLeftMax, 0);
    // The sweep changes only what is drawn. The progress stays at 40, so the bar can be restored
    // from it once the sweep is off, without a new value being received.
    EXPECT_EQ(pBar->Progress, 40);
    EXPECT_EQ(pBar->PercentText.String, KitString("40%%"));
    Gallery("GenericProgressBarView-indefinite");

    pBar->OnSetIndefiniteEnable(false);
    // Both sweeps have to stop within the call itself, so they are checked before Settle(). The
    // bar's bounds and pixels are looked at only after settling and drawing.
    EXPECT_FALSE(pBar->HeadSweep.Enabled);
    EXPECT_FALSE(pBar->TailSweep.Enabled);
    Settle();
    Render();
    EXPECT_TRUE(BarAt(0));
    EXPECT_TRUE(BarAt(39));
    EXPECT_FALSE(BarAt(41));
}

// A connection-state record: new state, old state 0, no reason, the access
// point's name.
Bytes WifiState(uint32_t u32NewState, const std::string& strSsid)
{
    Bytes bytes = le32(u32NewState);
    // resize fills the new bytes with zeros, which supplies the old state and the field between it
    // and the name. The last resize pads the record to its full length, and it would cut off a
    // name too long to fit.
    bytes.resize(4 + 4 + StructsS_STRING::WIRE_SIZE, 0);
    bytes.insert(bytes.end(), strSsid.begin(), strSsid.end());
    bytes.resize(StructsS_WIFI_CONNECTION_STATE::WIRE_SIZE, 0);
    return bytes;
}

TEST_F(WidgetBench, WifiButtonShowsTheNetworkOrTheStateBelowItsLabel)
{
    auto* pButton = AddWidget<ComponentsWifiButton>(EwNewRect(20, 300, 200, 360));
    // The network screen's style: without one the button has no text colours.
    pButton->OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    KitRef<StructsS_WIFI_CONNECTION_STATE> state = KitNew<StructsS_WIFI_CONNECTION_STATE>();
    pButton->OnSetParameter(state);
    Settle();
    EnumsE_NM_ACTIVE_CONNECTION_STATE names;
    // A blank in the network's name comes out as a no-break space followed by a caret.
    const KitString nbsp = KitString(u"\u00A0^");
    struct SCase
    {
        uint32_t State;
        const char* Ssid;
        KitString Subtitle;
    };
    // State 10 shows the name, except that an empty one, \"---\" and \"empty\" leave the line
    // blank. State 12 shows its own text although a name is sent along. The last case follows it
    // so that the state's text has to vanish again. A percent sign comes out doubled.
    const SCase aCases[] = {
        {10, "my net", KitString("my") + nbsp + KitString("net")},
        {10, "---", KitString()},
        {10, "100%", KitString("100%%")},
        {10, "empty", KitString()},
        {12, "my net", names.GetTextByEnum(12)},
        {10, "", KitString()},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "state " << c.State << " ssid " << c.Ssid);
        Receive(state, WifiState(c.State, c.Ssid));
        Settle();
        EXPECT_EQ(pButton->Subtitle, c.Subtitle);
        EXPECT_EQ(pButton->SubtitleView.FormatString, c.Subtitle);
        EXPECT_EQ(pButton->Caption.TextView.String, KitString("WLAN"));
    }
    // Without this the case of state 12 could pass by comparing two empty strings.
    EXPECT_FALSE(names.GetTextByEnum(12).IsEmpty());
    // The label takes the upper half, the subtitle the lower.
    EXPECT_EQ(pButton->Caption.Bounds.Point2.Y, 30);
    EXPECT_EQ(pButton->SubtitleView.Bounds.Point1.Y, 30);
    EXPECT_EQ(pButton->SubtitleView.Bounds.Point2.Y, 60);
    // The last case left the subtitle empty, so a name is sent again for the picture and the pixel
    // search.
    Receive(state, WifiState(10, "my net"));
    Settle();
    Gallery("WifiButton-subtitle");
    // Both lines are drawn: label colour in the upper and in the lower half.
    const SRgb text = RgbOf(pButton->Caption.Color);
    bool bUpper = false;
    bool bLower = false;
    // Row 330 is the middle of the button, where the label's half ends and the subtitle's begins.
    // Both flags are plain bool variables, so the conditional expression can stand on the left of
    // the assignment.
    for (int32_t y = 300; y < 360; ++y)
        for (int32_t x = 20; x < 200; ++x)
            if (Rgb(x, y) == text)
                (y < 330 ? bUpper : bLower) = true;
    EXPECT_TRUE(bUpper);
    EXPECT_TRUE(bLower);
}

TEST_F(WidgetBench, WifiButtonPutsItsIconBesideBothLines)
{
    auto* pButton = AddWidget<ComponentsWifiButton>(EwNewRect(20, 300, 200, 360));
    pButton->OnSetAppearance(EwGetAutoObject(ConfigsStartActionButtonInHeaderConfig));
    KitRef<StructsS_WIFI_CONNECTION_STATE> state = KitNew<StructsS_WIFI_CONNECTION_STATE>();
    pButton->OnSetParameter(state);
    Receive(state, WifiState(10, "my net"));
    Settle();
    const KitPngImage plain = Render();
    // A 30-px icon: centred on the left edge, both lines start past it.
    pButton->OnSetIcon(KitLoadBitmap(ResKreis_30px));
    Settle();
    EXPECT_EQ(pButton->IconImage.Bounds, EwNewRect(0, 15, 30, 45));
    // Both lines give up the same strip on the left, the icon's 30 pixels and the gap, and keep
    // their right edge at the button's width of 180.
    EXPECT_EQ(pButton->Caption.Bounds, EwNewRect(30 + ComponentsPushButton::ICON_GAP, 0, 180, 30));
    EXPECT_EQ(pButton->SubtitleView.Bounds, EwNewRect(30 + ComponentsPushButton::ICON_GAP, 30, 180, 60));
    const KitPngImage withIcon = Gallery("WifiButton-icon");
    // The icon takes the label's colour.
    const SRgb icon = RgbOf(pButton->Caption.Color);
    // In the button's coordinates the icon covers rows 15 to 45. Row 30 is its middle, rows 12 and
    // 48 lie three pixels outside it, and column 32 lies in the gap.
    EXPECT_EQ(Rgb(20 + 15, 300 + 30), icon);
    EXPECT_NE(Rgb(20 + 15, 300 + 12), icon) << "nothing above the icon";
    EXPECT_NE(Rgb(20 + 15, 300 + 48), icon) << "nothing below it";
    EXPECT_NE(Rgb(20 + 32, 300 + 30), icon) << "the gap before the lines";
    EXPECT_TRUE(Differs(plain, withIcon, EwNewRect(20, 300, 200, 360)));
}

// The centre of a view in display coordinates.
KitPoint CentreOf(CoreRectView* pView)
{
    KitPoint at{(pView->Bounds.Point1.X + pView->Bounds.Point2.X) / 2,
                (pView->Bounds.Point1.Y + pView->Bounds.Point2.Y) / 2};
    // Bounds are relative to the owner, so the origin of each owner up to the root is added. An
    // item whose middle is at x 41 in a row that starts at x 30 has its centre at 71.
    for (CoreGroup* p = pView->Owner(); p; p = p->Owner())
    {
        at.X += p->Bounds.Point1.X;
        at.Y += p->Bounds.Point1.Y;
    }
    return at;
}

TEST_F(WidgetBench, SystemFunctionsFillTheRowAndAskForTheCalibration)
{
    auto* pRow = AddWidget<ComponentsSystemFunctions>(EwNewRect(30, 400, 440, 460));
    KitRef<CSignalCount> selected = KitNew<CSignalCount>();
    pRow->OnFunctionSelected = selected->Slot();
    Settle();
    // An empty menu would let the loops below pass without checking anything.
    ASSERT_GT(pRow->Menu.CountItems(), 0);
    // The row is 440 - 30 = 410 pixels wide, and 82 is a fifth of that.
    EXPECT_EQ(pRow->Menu.ItemWidth, 82);
    for (int32_t i = 0; i < pRow->Menu.CountItems(); ++i)
    {
        const KitRect b = static_cast<CoreRectView*>(pRow->Menu.ItemAt(i))->Bounds;
        EXPECT_EQ(b.Point2.X - b.Point1.X, 82) << "item " << i;
    }
    // Each function shows its picture of the strip, the frame of its entry.
    Render();
    for (int32_t i = 0; i < pRow->Menu.CountItems(); ++i)
    {
        // static_cast does not check the type, so this relies on the row filling its menu with
        // items of this class.
        auto* pItem = static_cast<ComponentsMenuItem_Screen_Popup*>(pRow->Menu.ItemAt(i));
        SCOPED_TRACE(testing::Message() << "item " << i);
        ASSERT_NE(pItem->IconImage.Bitmap.get(), nullptr);
        EXPECT_EQ(pItem->IconImage.Bitmap.get(), KitLoadBitmap(ResSystemFunctions));
        EXPECT_EQ(pItem->IconImage.FrameNumber, pItem->ItemIndex);
        const KitPoint centre = CentreOf(pItem);
        // Ink of the picture somewhere about the centre.
        bool bInk = false;
        for (int32_t y = centre.Y - 20; y < centre.Y + 20; ++y)
            for (int32_t x = centre.X - 20; x < centre.X + 20; ++x)
                bInk = bInk || !(Rgb(x, y) == RgbOf(EwGetVariantOfColor(ResColorTopBar)));
        EXPECT_TRUE(bInk);
    }
    Gallery("SystemFunctions-row");
    Sent();
    const int32_t iCalibPid = EwGetAutoObject(ParametersOPEN_CALIB_SCREEN)->Pid;
    // The value is noted before the taps, because the calibration entry is expected to send its
    // parameter's value unchanged, as a request and not as a new setting.
    const uint32_t u32Calib = EwGetAutoObject(ParametersOPEN_CALIB_SCREEN)->Value;
    int32_t iSignals = 0;
    bool bCalibrationSeen = false;
    for (int32_t i = 0; i < pRow->Menu.CountItems(); ++i)
    {
        auto* pItem = static_cast<ComponentsMenuItem_Screen_Popup*>(pRow->Menu.ItemAt(i));
        SCOPED_TRACE(testing::Message() << "screen " << pItem->Screen);
        Tap(CentreOf(pItem));
        RunFor(500);
        // Reading empties the list, so it holds just what this one tap sent.
        const std::vector<SSent> sent = WithoutRequests(Sent());
        const std::vector<SScreenRequest> screens = ScreenRequests(sent);
        ++iSignals;
        EXPECT_EQ(selected->Count, iSignals);
        // The calibration is asked for through its own parameter and must not send a screen
        // request. The other entries send exactly one request, for their own screen.
        if (pItem->Screen == ComponentsSystemFunctions::CALIBRATION_SCREEN)
        {
            bCalibrationSeen = true;
            EXPECT_TRUE(screens.empty());
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(static_cast<int32_t>(sent[0].Pid), iCalibPid);
            EXPECT_EQ(sent[0].Payload, le32(u32Calib));
        }
        else
        {
            ASSERT_EQ(screens.size(), 1u);
            EXPECT_EQ(screens[0].Screen, pItem->Screen);
        }
    }
    // Makes sure that the branch for the calibration was taken at all.
    EXPECT_TRUE(bCalibrationSeen);
}

TEST_F(WidgetBench, ScreenLockPlaysOnceThenLeavesAndAnnouncesTheScreenAgain)
{
    // Sets the screen in force, since the lock has to request this same triple 7, 2, 1 when it
    // goes.
    Receive(EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT), Bytes{7, 2, 1, 0, 0, 0, 0, 0});
    Settle();
    // The reference keeps the lock alive after it has left its container, so that its state can
    // still be looked at.
    KitRef<ComponentsScreenLock> lock = KitNew<ComponentsScreenLock>();
    Container()->Add(lock, 0);
    lock->TriggerAnimation(nullptr);
    Settle();
    Sent();
    RunFor(500);
    EXPECT_TRUE(lock->Animating);
    // Halfway the picture is at its fullest.
    EXPECT_GT(lock->LockImage.Color.Alpha, 200);
    EXPECT_EQ(lock->Owner(), Container());

    // A press meanwhile neither restarts nor lengthens the animation.
    Tap(KitPoint{240, 400});
    // This is 900 after the start but only 400 after the tap. Had the tap started the animation
    // anew, the picture would be close to its fullest instead of fading, and the end would not
    // come within the next 200.
    RunFor(400);
    EXPECT_TRUE(lock->Animating);
    EXPECT_LT(lock->LockImage.Color.Alpha, 128);
    EXPECT_TRUE(ScreenRequests(Sent()).empty());
    RunFor(200);
    EXPECT_FALSE(lock->Animating);
    EXPECT_EQ(lock->Owner(), nullptr);
    const std::vector<SScreenRequest> requests = ScreenRequests(Sent());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (SScreenRequest{7, 2, 1}));
}

TEST_F(WidgetBench, ScreenLockTakesEveryTouchAndStartsOnAPress)
{
    KitRef<ComponentsScreenLock> lock = KitNew<ComponentsScreenLock>();
    Container()->Add(lock, 0);
    Settle();
    // Two opposite corners of the display and a point near the top. The first press starts the
    // animation, so the other two show that touches are taken while it runs as well.
    for (KitPoint at : {KitPoint{1, 1}, KitPoint{479, 799}, KitPoint{240, 10}})
    {
        SCOPED_TRACE(testing::Message() << at.X << "," << at.Y);
        EXPECT_TRUE(Press(at));
        Release();
    }
    EXPECT_TRUE(lock->Animating);
    RunFor(1100);
    EXPECT_FALSE(lock->Animating);
    EXPECT_EQ(lock->Owner(), nullptr);
}

TEST_F(WidgetBench, WaitingDotsRunOnlyWhileOn)
{
    auto* pDots = AddWidget<ComponentsWatingDotParameter>(EwNewRect(200, 500, 280, 560));
    KitRef<EnumsE_OFF_ON> onOff = KitNew<EnumsE_OFF_ON>();
    pDots->OnSetParameter(onOff);
    Settle();
    struct SCase
    {
        uint32_t Value;
        bool Running;
    };
    // Just the value 1 runs the dots; 7 and 0xFFFFFFFF count as off, not as true. The second 1
    // shows that they start again after a stop.
    const SCase aCases[] = {{1, true}, {0, false}, {1, true}, {7, false}, {0xFFFFFFFF, false}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "value " << c.Value);
        Receive(onOff, le32(c.Value));
        Settle();
        EXPECT_EQ(pDots->Dot.HasState(KitViewStateVisible), c.Running);
        EXPECT_EQ(pDots->Dot.Animated, c.Running);
        if (c.Running)
        {
            const int32_t iFrame = pDots->Dot.FrameNumber;
            RunFor(250);
            EXPECT_NE(pDots->Dot.FrameNumber, iFrame);
        }
    }
    // The last case switched the dots off, so they are switched on again for the picture.
    Receive(onOff, le32(1));
    Settle();
    Gallery("WatingDot-on");
}

TEST_F(WidgetBench, WaitingDotPropertyRunsOnAnimate)
{
    auto* pDot = AddWidget<ComponentsWatingDotProperty>(EwNewRect(200, 500, 280, 560));
    Settle();
    EXPECT_TRUE(pDot->Dot.HasState(KitViewStateVisible));
    // Before OnSetAnimate is first called the dot is visible and rests on frame 3.
    EXPECT_EQ(pDot->Dot.FrameNumber, 3);
    pDot->OnSetAnimate(true);
    EXPECT_TRUE(pDot->Dot.Animated);
    pDot->OnSetAnimate(false);
    // Switching the animation off hides the dot as well, which differs from the state it starts
    // in. The checks follow without Settle(), so the property has to act at once.
    EXPECT_FALSE(pDot->Dot.HasState(KitViewStateVisible));
    EXPECT_FALSE(pDot->Dot.Animated);
    pDot->OnSetColor(KitColor{255, 0, 0, 255});
    EXPECT_EQ(pDot->Dot.Color, (KitColor{255, 0, 0, 255}));
}
}  // namespace
}  // namespace components_system_status_test
