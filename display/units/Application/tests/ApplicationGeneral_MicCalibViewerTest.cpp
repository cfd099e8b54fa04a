// The microphone calibration page on the widget bench, fed as the
// measurement program feeds it: the open mark on entry and exit, the
// pictures for model, accessory and sound field, what the accessory and the
// detection lock, the page greyed during a measurement, and START as plain
// and as restricted button.
#include "Application/ApplicationGeneral_MicCalibViewer.h"

#include "Enums/Enums.h"
#include "Enums/EnumsRecording.h"
#include "Parameters/Parameters.h"
#include "SettingsPagesBench.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace application_general_mic_calib_viewer_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidDetected = 80;
constexpr uint32_t kPidModelString = 88;
constexpr uint32_t kPidCalibTime = 104;
constexpr uint32_t kPidSensitivityStatus = 178;
constexpr uint32_t kPidAccessory = 128;
constexpr uint32_t kPidSoundField = 129;
constexpr uint32_t kPidStartButton = 163;
constexpr uint32_t kPidMenuOpen = 164;
constexpr uint32_t kPidModelSelect = 166;
constexpr uint32_t kPidWasteVisible = 350;
constexpr uint32_t kRestrictedB = 1u << 14;   // B14, the legal-metrology restrictions

// The record is always 116 bytes. At most 115 are copied, so the last byte stays zero and the text
// is always terminated. "GRAS 40AE" fills 9 bytes and leaves 107 zeros.
Bytes textRecord(const std::string& strText)
{
    Bytes payload(116, 0);
    std::memcpy(payload.data(), strText.data(), std::min<size_t>(strText.size(), 115));
    return payload;
}

// A hidden picture counts as -1 whatever frame number it still holds, so visibility and frame are
// checked in one comparison.
int32_t frameShown(const ViewsImage& image)
{
    return image.HasState(KitViewStateVisible) ? image.FrameNumber : -1;
}

// Every test starts with the page already open over a ground in the screen's colour. The message
// from that opening is still in the list, and tests that count messages empty it first.
class ApplicationGeneral_MicCalibViewerTest : public SettingsPagesBench
{
protected:
    void SetUp() override
    {
        SettingsPagesBench::SetUp();
        // Added before the page, so it lies beneath it and the colour checks meet a known ground.
        auto* pBackground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        pBackground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        m_Screen = openScreen();
    }
    void TearDown() override
    {
        // The page is released before the base class takes the bench down.
        m_Screen = nullptr;
        SettingsPagesBench::TearDown();
    }
    // Adds a new page on each call and does not touch m_Screen. The caller keeps a reference and
    // removes the old page itself when it must go.
    ApplicationGeneral_MicCalibViewer* openScreen()
    {
        auto* pScreen = AddWidget<ApplicationGeneral_MicCalibViewer>(EwNewRect(0, 0, 480, 700));
        Settle();
        return pScreen;
    }
    void longPress(CoreView& view)
    {
        const KitRect r = displayRect(view);
        // Pressed at the view's centre in display coordinates, then held 200 ms past the
        // long-press limit so that the timer has surely run out before the release.
        Press(KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2});
        RunFor(ComponentsTouchControl::LONG_PRESS_MS + 200);
        Release();
        RunFor(200);
    }
    // The pointers lead into the current m_Screen. The list is made anew on each call, so it stays
    // right after the page has been replaced.
    std::vector<ComponentsGroup*> lockedWhileMeasuring()
    {
        ApplicationGeneral_MicCalibViewer& s = *m_Screen;
        return {&s.StartButton,     &s.RestrictedStartButton, &s.SensitivityEditor, &s.CalibratorLevel,
                &s.UnitScale,       &s.Accessory,             &s.SoundField,        &s.PhantomPower,
                &s.ResetButton};
    }

    KitRef<ApplicationGeneral_MicCalibViewer> m_Screen;
};

TEST_F(ApplicationGeneral_MicCalibViewerTest, EveryEntrySendsOnAndEveryExitOffWhateverTheObjectHeld)
{
    // The fixture's screen: the object held OFF.
    EXPECT_EQ(valuesSent(Sent(), kPidMenuOpen), (std::vector<uint32_t>{1}));
    // Called by hand with the page as sender, because no screen manager closes the page here.
    m_Screen->onLeaveFunc(m_Screen.get());
    EXPECT_EQ(valuesSent(Sent(), kPidMenuOpen), (std::vector<uint32_t>{0}));
    Container()->Remove(m_Screen.get());

    // Holding 1 before the entry and 0 before the exit are the telling cases: the page sends a
    // value the object already has.
    for (int32_t iHeld : {0, 1})
    {
        SCOPED_TRACE(iHeld);
        receiveValue(kPidMenuOpen, iHeld);
        // Feeding the held value is not what is tested, so its messages are dropped before the
        // page opens.
        Sent();
        // The reference keeps the page alive until the end of the round, also after the container
        // has removed it.
        KitRef<ApplicationGeneral_MicCalibViewer> screen = openScreen();
        EXPECT_EQ(valuesSent(Sent(), kPidMenuOpen), (std::vector<uint32_t>{1}));
        // A screen that was never left leaves the object ON: leaving still
        // sends OFF, and so does leaving after it already was OFF.
        receiveValue(kPidMenuOpen, iHeld);
        screen->onLeaveFunc(screen.get());
        EXPECT_EQ(valuesSent(Sent(), kPidMenuOpen), (std::vector<uint32_t>{0}));
        Container()->Remove(screen.get());
    }
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, ThePicturesFollowModelAccessoryAndSoundField)
{
    // The model, sound field and accessory go in; the last four numbers are the frames expected of
    // the four pictures, with -1 for a hidden one.
    struct SCase { const char* Model; int32_t SoundField, Accessory, Microphone, Field, WindShield, Weather; };
    // Accessory 3 gives windscreen frame 2 and 4 gives frame 1, both beside the microphone.
    // Accessories 7, 2 and 11 give weather frames 0, 1 and 2 and hide everything else. A sound
    // field of 3 or -1 hides only its own picture, while an accessory of 12 or -5 hides all four.
    const SCase aCases[] = {
        {"GRAS 40AE", 0, 0, 0, 1, -1, -1},
        {"MK3 half inch", 1, 0, 1, 0, -1, -1},
        {"K74 quarter inch", 2, 0, 2, 0, -1, -1},
        {"RV outdoor unit", 0, 0, -1, 1, -1, -1},
        {"GRAS 40AE", 0, 3, 0, 1, 2, -1},     // 90 mm windscreen beside microphone and field
        {"MK3 half inch", 1, 4, 1, 0, 1, -1},  // 50 mm windscreen
        {"GRAS 40AE", 0, 7, -1, -1, -1, 0},   // a weather protection alone
        {"K74 quarter inch", 0, 2, -1, -1, -1, 1},
        {"K74 quarter inch", 0, 11, -1, -1, -1, 2},
        // Outside their lists: no picture of theirs, never a frame past
        // the bitmap's.
        {"GRAS 40AE", 3, 0, 0, -1, -1, -1},
        {"GRAS 40AE", -1, 0, 0, -1, -1, -1},
        {"GRAS 40AE", 0, 12, -1, -1, -1, -1},
        {"GRAS 40AE", 0, -5, -1, -1, -1, -1},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.Model << " field " << c.SoundField << " accessory " << c.Accessory);
        // All three inputs are set for each case, so nothing but the page's own leftovers could
        // carry over from the case before.
        Receive(kPidModelString, textRecord(c.Model));
        receiveValue(kPidSoundField, c.SoundField);
        receiveValue(kPidAccessory, c.Accessory);
        EXPECT_EQ(frameShown(m_Screen->MicrophonePicture), c.Microphone);
        EXPECT_EQ(frameShown(m_Screen->SoundFieldPicture), c.Field);
        EXPECT_EQ(frameShown(m_Screen->WindShieldPicture), c.WindShield);
        EXPECT_EQ(frameShown(m_Screen->WeatherProtectionPicture), c.Weather);
    }
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, TheCalibrationStatusIsItsTextAndAStatusOutsideTheListItsPlainValue)
{
    // The time is sent once and must stay behind each status text, joined by a space.
    Receive(kPidCalibTime, textRecord("30.12.2026 12:00"));
    struct SCase { int32_t Status; const char* Shown; };
    // Status 4 and 0 have texts of their own. 9 and -3 have none and appear as numbers, the
    // negative one with its sign.
    for (const SCase& c : {SCase{4, "Calibrated 30.12.2026 12:00"}, SCase{0, "Please calibrate! 30.12.2026 12:00"},
                           SCase{9, "9 30.12.2026 12:00"}, SCase{-3, "-3 30.12.2026 12:00"}})
    {
        SCOPED_TRACE(c.Status);
        receiveValue(kPidSensitivityStatus, c.Status);
        EXPECT_EQ(m_Screen->CalibrationStatus.ValueString.ToUtf8(), c.Shown);
    }
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, AWeatherProtectionFixesTheSoundFieldAndADetectedSensorThePhantomPower)
{
    struct SCase { int32_t Accessory; bool ReadOnly; };
    // Accessories 1, 11 and 6 lock the sound field; 4, 0 and 3 leave it free. The order makes the
    // lock come, go and come again.
    for (const SCase& c : {SCase{1, true}, SCase{4, false}, SCase{0, false}, SCase{3, false}, SCase{11, true},
                           SCase{6, true}})
    {
        SCOPED_TRACE(c.Accessory);
        receiveValue(kPidAccessory, c.Accessory);
        EXPECT_EQ(m_Screen->SoundField.ReadOnly, c.ReadOnly);
        // Read-only: the list has one entry and does not open.
        tapOn(m_Screen->SoundField);
        EXPECT_EQ(m_Screen->SoundField.MenuOpen, !c.ReadOnly);
        if (m_Screen->SoundField.MenuOpen)
        {
            // This point lies below the page, which ends at y 700, so the tap closes the open list
            // without choosing an entry.
            Tap(KitPoint{10, 790}, 80);
            RunFor(300);
        }
        // The next case needs a closed list, or its tap would not show whether the field opens.
        EXPECT_FALSE(m_Screen->SoundField.MenuOpen);
    }

    // A detected sensor greys the phantom power, and losing it must free the control again.
    receiveValue(kPidDetected, 1);
    EXPECT_FALSE(enabled(m_Screen->PhantomPower));
    EXPECT_EQ(m_Screen->DetectionText.Text.FormatString.ToUtf8(), "Detected");
    receiveValue(kPidDetected, 0);
    EXPECT_TRUE(enabled(m_Screen->PhantomPower));
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, DuringAMeasurementEveryControlIsGreyedWithItsReason)
{
    // This value brings up the reset button, so it is on the page like the other controls when the
    // locks are judged.
    receiveValue(kPidWasteVisible, 1);
    ReceiveGlobalState(0, kMeasRunningB);
    for (size_t i = 0; i < lockedWhileMeasuring().size(); ++i)
        EXPECT_FALSE(enabled(*lockedWhileMeasuring()[i])) << "control " << i;
    Sent();
    // Older tooltips are dropped, so the one counted below belongs to this tap.
    ClearTooltips();
    // The greyed button still takes the tap: it sends nothing and gives the reason in a tooltip.
    tapOn(m_Screen->StartButton);
    EXPECT_TRUE(valuesSent(Sent(), kPidStartButton).empty());
    const std::vector<SShownTooltip> tips = Tooltips();
    // ASSERT, since the next line reads the first entry.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].Text.ToUtf8(), "Ongoing measurement");

    ReceiveGlobalState(0, 0);
    // The restricted START is hidden, not greyed, while the restrictions
    // are off.
    for (size_t i = 0; i < lockedWhileMeasuring().size(); ++i)
    {
        // Compared by address, as the list holds pointers to the page's own members.
        if (lockedWhileMeasuring()[i] != &m_Screen->RestrictedStartButton)
        {
            EXPECT_TRUE(enabled(*lockedWhileMeasuring()[i])) << "control " << i;
        }
    }
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, StartSendsZeroOnEveryPressAndTheRestrictedLongPressStartsNothing)
{
    EXPECT_TRUE(shown(m_Screen->StartButton));
    EXPECT_FALSE(shown(m_Screen->RestrictedStartButton));
    // The object holds 5, so the first press changes it to 0 and the second repeats a value it
    // already has. Both must be sent.
    receiveValue(kPidStartButton, 5);
    Sent();
    tapOn(m_Screen->StartButton);
    tapOn(m_Screen->StartButton);
    EXPECT_EQ(valuesSent(Sent(), kPidStartButton), (std::vector<uint32_t>{0, 0}));

    // The restriction bit exchanges the two START buttons; only one of them is on the page at a
    // time.
    ReceiveGlobalState(0, kRestrictedB);
    EXPECT_FALSE(shown(m_Screen->StartButton));
    ASSERT_TRUE(shown(m_Screen->RestrictedStartButton));
    longPress(m_Screen->RestrictedStartButton);
    // Kept in a variable because Sent() empties the list and two checks need the same messages.
    std::vector<SSent> sent = Sent();
    EXPECT_EQ(popupsOpened(sent), (std::vector<uint16_t>{ApplicationGeneral_MicCalibViewer::POPUP_SENSOR_ADJ_PASSWORD}));
    EXPECT_TRUE(valuesSent(sent, kPidStartButton).empty());
    // The tap after that starts as before.
    tapOn(m_Screen->RestrictedStartButton);
    // The long press must leave no mark behind: the short tap sends the start and opens no popup.
    sent = Sent();
    EXPECT_EQ(valuesSent(sent, kPidStartButton), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(popupsOpened(sent).empty());
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, ResetSendsOtherEvenWhenHeldAndTheEditorsOpenTheirPopups)
{
    // Hidden by default; the waste parameter alone decides whether it shows.
    EXPECT_FALSE(shown(m_Screen->ResetButton));
    receiveValue(kPidWasteVisible, 1);
    ASSERT_TRUE(shown(m_Screen->ResetButton));
    // Held already: the page creates the object only when it resets.
    Receive(EwGetAutoObject(ParametersSENSOR_MODEL_SELECT), le32(0));
    Settle();
    Sent();
    tapOn(m_Screen->ResetButton);
    // The object already holds 0, yet the reset must send 0 all the same.
    EXPECT_EQ(valuesSent(Sent(), kPidModelSelect), (std::vector<uint32_t>{0}));
    receiveValue(kPidWasteVisible, 0);
    EXPECT_FALSE(shown(m_Screen->ResetButton));

    struct SCase { CoreView* View; uint16_t Popup; };
    const SCase aCases[] = {
        {&m_Screen->SensorInfoButton, ApplicationGeneral_MicCalibViewer::POPUP_SENSOR_DETAILS},
        {&m_Screen->SensitivityEditor, ApplicationGeneral_MicCalibViewer::POPUP_SENSITIVITY},
        {&m_Screen->CalibratorLevel, ApplicationGeneral_MicCalibViewer::POPUP_CALIBRATOR_LEVEL},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Popup);
        tapOn(*c.View);
        // Equal to a list of one, so a second popup or a wrong one fails the case.
        EXPECT_EQ(popupsOpened(Sent()), (std::vector<uint16_t>{c.Popup}));
    }
}

// The calibrator level reads with its unit's two decimals; "114.00 dB" (and
// the highest level, "200.00 dB") fits the editor's caption whole, so its
// first digit is not cut at the caption's left edge into an "l".
TEST_F(ApplicationGeneral_MicCalibViewerTest, TheCalibratorLevelFitsItsFieldWithEveryDigit)
{
    const struct
    {
        const char* Scheme;
        uint32_t Styles;
    } aSchemes[] = {{"light", 0}, {"blue-dark", 1}};
    // One object serves both schemes, and it receives each level after the new page is open.
    ParameterParameter* pLevel = EwGetAutoObject(ParametersSENSOR_CALIBRATOR_LEVEL);
    for (const auto& scheme : aSchemes)
    {
        SCOPED_TRACE(scheme.Scheme);
        // The scheme is set before the ground and the page are built, so both take their colours
        // from it.
        KitSetStyles(scheme.Styles);
        // The page again over the scheme's own ground.
        Container()->Remove(m_Screen);
        // The new ground covers the one from the scheme before and lies below the page added next.
        AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT))->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        m_Screen = openScreen();
        for (const float fLevel : {114.0f, 200.0f})
        {
            uint32_t u32;
            // The float travels as its raw bits in a 32-bit word: 114.0 is sent as 0x42E40000.
            // Copying the bytes keeps them, where a cast would turn the value into the integer
            // 114.
            std::memcpy(&u32, &fLevel, sizeof u32);
            Receive(pLevel, le32(u32));
            Settle();
            ComponentsGenericFloatParameterEditor& editor = m_Screen->CalibratorLevel;
            const std::string strText = fLevel == 114.0f ? "114.00\u00A0dB" : "200.00\u00A0dB";
            const KitRect caption = editor.Caption.Bounds;
            // The caption's bounds count from the editor and the editor's from the page. The page
            // lies at the display's corner, so one addition gives display coordinates.
            const int32_t iLeft = editor.Bounds.Point1.X + caption.Point1.X;
            const int32_t iRight = editor.Bounds.Point1.X + caption.Point2.X;
            const int32_t iAdvance = TextAdvance(ResFontT5, KitString(fLevel == 114.0f ? "114.00 dB" : "200.00 dB"));
            // Both levels must fit by measured width; the pixels are looked at for 114 only.
            EXPECT_LE(iAdvance, iRight - iLeft) << strText;
            if (fLevel != 114.0f)
                continue;
            // Rgb reads the rendered picture, so the page is drawn with the new level before any
            // pixel is taken.
            Render();
            // The field's face left of the caption; no ink on the caption's
            // first columns (a cut glyph would leave some there), ink where
            // the right-aligned "1" begins.
            const SRgb face = Rgb(iLeft - 4, 660);
            // Looks through the columns from x0 up to but not including x1, in rows 645 to 675,
            // and stops at the first pixel that is not the face's colour.
            const auto inked = [&](int32_t x0, int32_t x1) {
                for (int32_t x = x0; x < x1; ++x)
                    for (int32_t y = 645; y < 676; ++y)
                        if (Rgb(x, y) != face)
                            return true;
                return false;
            };
            EXPECT_FALSE(inked(iLeft, iLeft + 2));
            // Right-aligned text starts its own width before the right edge. With a right edge at
            // 400 and a width of 100 it would start at 300.
            const int32_t iStart = iRight - iAdvance;
            // Only the width of the leading "1" is searched, so ink from later digits cannot
            // satisfy the check.
            EXPECT_TRUE(inked(iStart, iStart + TextAdvance(ResFontT5, KitString("1"))));
            Gallery(std::string("General_MicCalibViewer-calibrator-114dB-") + scheme.Scheme);
        }
    }
}

TEST_F(ApplicationGeneral_MicCalibViewerTest, Gallery)
{
    Receive(kPidModelString, textRecord("GRAS 40AE"));
    receiveValue(kPidSoundField, 0);
    receiveValue(kPidAccessory, 3);
    // Kept as the reference for both comparisons below.
    const KitPngImage windscreen = Gallery("General_MicCalibViewer-windscreen");
    // The panel keeps its colour under the pictures' column.
    EXPECT_EQ(Rgb(10, 600), RgbOf(EwGetVariantOfColor(ResColorMenuTopBar)));
    // The pictures' column shows something besides the screen's ground.
    {
        const SRgb ground = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
        bool bPicture = false;
        // Searches the column from x 330 to the right edge and ends at the first pixel that
        // differs from the ground.
        for (int32_t y = 40; y < 530 && !bPicture; ++y)
            for (int32_t x = 330; x < 480 && !bPicture; ++x)
                bPicture = !(Rgb(x, y) == ground);
        EXPECT_TRUE(bPicture);
    }
    receiveValue(kPidAccessory, 7);
    // Accessory 7 swaps the windscreen, microphone and field pictures for a weather protection, so
    // the comparison is limited to the pictures' column.
    EXPECT_TRUE(Differs(windscreen, Gallery("General_MicCalibViewer-weather-protection"), EwNewRect(330, 0, 480, 530)));
    ReceiveGlobalState(0, kMeasRunningB | kRestrictedB);
    // The whole page is compared here, as the greying and the exchanged START button lie outside
    // the pictures' column.
    EXPECT_TRUE(Differs(windscreen, Gallery("General_MicCalibViewer-measuring-restricted"), EwNewRect(0, 0, 480, 700)));
}
}  // namespace
}  // namespace application_general_mic_calib_viewer_test
