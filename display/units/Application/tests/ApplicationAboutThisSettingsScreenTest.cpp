// The about page on the widget bench: the update status line as the
// service's states and progress arrive, the one update button and what its
// presses send, and what the long press on the versions reveals for 10 s.
#include "Application/ApplicationAboutThisSettingsScreen.h"

#include "Enums/Enums.h"
#include "Enums/EnumsSystem.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"
#include "WidgetBench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace application_about_this_settings_screen_test
{
namespace
{
using namespace displaytest;

// Parameter ids, under which the tests feed values to the page and pick out what it sends.
constexpr uint32_t kPidStatus = 452;
constexpr uint32_t kPidProgress = 424;
constexpr uint32_t kPidNewVersion = 423;
constexpr uint32_t kPidButtonDisable = 426;
constexpr uint32_t kPidFirmware = 255;
constexpr uint32_t kPidButtonStatus = 425;
constexpr uint32_t kPidButtonPressed = 427;
constexpr uint32_t kPidLockStatus = 499;
constexpr uint32_t kPidBootloader = 125;
constexpr uint32_t kPidAnchor = 382;
// Both are bits of the second 32-bit word of the global state. Bit 5 there is bit 37 of the whole
// state (32 + 5), which is set while the network manager has not reported itself.
constexpr uint32_t kRunningB = 1u << 1;
constexpr uint32_t kNetworkStartingB = 1u << 5;

// The record is 116 bytes of zeros, and at most 115 are overwritten, so a longer text is cut and
// the last byte still ends the string.
Bytes textRecord(const std::string& strText)
{
    Bytes payload(116, 0);
    std::memcpy(payload.data(), strText.data(), std::min<size_t>(strText.size(), 115));
    return payload;
}

// Sends the float's bit pattern, not its rounded value: 1.0 is 0x3F800000 and travels as 00 00 80
// 3F.
Bytes floatPayload(float fValue)
{
    uint32_t u32 = 0;
    std::memcpy(&u32, &fValue, sizeof u32);
    return le32(u32);
}

// Reads the view's own flag only; it says nothing about whether a parent is hidden.
bool visible(const CoreView& view)
{
    return view.HasState(KitViewStateVisible);
}
bool enabled(const CoreView& view)
{
    return view.HasState(KitViewStateEnabled);
}

// Keeps order and repeats, so a test can count presses that carry the same value.
std::vector<SSent> sentWith(const std::vector<SSent>& sent, uint32_t u32Pid)
{
    std::vector<SSent> aFound;
    for (const SSent& s : sent)
        if (s.Pid == u32Pid)
            aFound.push_back(s);
    return aFound;
}

// Each test starts with a fresh page in language 0. The messages of its construction are still in
// the log, so a test that counts messages empties it first with Sent().
class ApplicationAboutThisSettingsScreenTest : public WidgetBench
{
protected:
    void SetUp() override
    {
        WidgetBench::SetUp();
        // The settings frame's background, which the page itself leaves out.
        m_Ground = AddWidget<ViewsRectangle>(EwNewRect(0, 0, WIDTH, HEIGHT));
        // The colour is resolved once here; a test that changes the scheme has to set it again.
        m_Ground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        m_Screen = AddWidget<ApplicationAboutThisSettingsScreen>(EwNewRect(0, 0, 480, 700));
        Settle();
    }
    void TearDown() override
    {
        // The language is global and would otherwise carry over into the next test.
        KitSetLanguage(0);
        // The reference is dropped before the bench takes its widgets down.
        m_Screen = nullptr;
        WidgetBench::TearDown();
    }
    // Lets the page settle after each message, so the expectations see the finished result.
    void receive(uint32_t u32Pid, const Bytes& payload)
    {
        Receive(u32Pid, payload);
        Settle();
    }
    void receiveEnum(uint32_t u32Pid, int32_t iValue) { receive(u32Pid, le32(static_cast<uint32_t>(iValue))); }
    // This is the text before formatting, so a percent sign still appears doubled in the
    // expectations.
    std::string status() const { return m_Screen->StatusLine.TextToShow.ToUtf8(); }
    void longPressVersions()
    {
        // The point lies on the versions, and 600 ms is long enough to count as a long press.
        Press(KitPoint{330, 190});
        RunFor(600);
        Release();
        Settle();
    }

    KitRef<ApplicationAboutThisSettingsScreen> m_Screen;
    ViewsRectangle* m_Ground = nullptr;
};

TEST_F(ApplicationAboutThisSettingsScreenTest, AsksForTheUpdateStateAndTellsTheServiceWhenEntered)
{
    // A fresh page: the bench's first Sent() has the requests of the
    // construction.
    const std::vector<uint32_t> aRequested = RequestedIds(Sent());
    // The page may request more; the test only demands that these seven are among them.
    for (uint32_t u32Pid : {kPidStatus, kPidProgress, kPidNewVersion, kPidFirmware, kPidBootloader,
                            kPidButtonDisable, kPidLockStatus})
        EXPECT_NE(std::find(aRequested.begin(), aRequested.end(), u32Pid), aRequested.end()) << u32Pid;
    // A value other than zero shows that the message carries the parameter's content.
    EwGetAutoObject(ParametersFW_UPDATE_ANCHOR)->Value = 7;
    m_Screen->onEnterFunc(m_Screen.get());
    // The comparison is with the whole list: apart from requests, entering sends the anchor once
    // and nothing else.
    EXPECT_EQ(WithoutRequests(Sent()), (std::vector<SSent>{{kPidAnchor, le32(7)}}));
}

TEST_F(ApplicationAboutThisSettingsScreenTest, ADownloadStartsAtDotsWithoutSendingTheResetThenShowsPercent)
{
    receive(kPidNewVersion, textRecord("4.1.2"));
    receive(kPidProgress, floatPayload(0.8f));   // left from an earlier download
    receiveEnum(kPidStatus, 2);
    EXPECT_EQ(status(), "New firmware 4.1.2 available");
    // Empties the log, so the check below sees only what the start of the download causes.
    Sent();
    receiveEnum(kPidStatus, 3);
    EXPECT_EQ(status(), "Downloading firmware ...%%");
    // The 0.8 left over has to be gone, or the new download would open at 80 percent.
    EXPECT_EQ(EwGetAutoObject(ParametersFW_UPDATE_DOWNLOAD_PROGRESS)->Value, 0.0f);
    EXPECT_TRUE(sentWith(Sent(), kPidProgress).empty()) << "the reset is the display's own";

    // The row 0.005 shows that half a percent is rounded up to 1 and not cut to 0, and 0.0 shows
    // dots instead of a number.
    const struct
    {
        float Progress;
        const char* Shown;
    } aRows[] = {{0.42f, "42"}, {0.005f, "1"}, {0.0f, "..."}, {1.0f, "100"}};
    for (const auto& row : aRows)
    {
        receive(kPidProgress, floatPayload(row.Progress));
        EXPECT_EQ(status(), std::string("Downloading firmware ") + row.Shown + "%%") << row.Progress;
    }
}

TEST_F(ApplicationAboutThisSettingsScreenTest, ReadyToInstallShortensOnlyADevelopmentVersion)
{
    const struct
    {
        const char* Version;
        const char* Shown;
    } aRows[] = {
        {"2.3.99.4", "2.3"},       {"2.3.99.1-ta", "2.3-TA"}, {"2.3.7.1", "2.3.7.1"},
        {"2.3.990.1", "2.3.990.1"}, {"2.3.x.1", "2.3.x.1"},    {"2399", "2399"},
        {"2.3.99", "2.3.99"},       {"", ""},
    };
    // The state is sent once; after that each new version record has to refresh the line by
    // itself.
    receiveEnum(kPidStatus, 5);
    for (const auto& row : aRows)
    {
        receive(kPidNewVersion, textRecord(row.Version));
        EXPECT_EQ(status(), std::string(row.Shown) + " is ready to install") << row.Version;
    }
    // Other states leave the version out of it.
    receiveEnum(kPidStatus, 7);
    EXPECT_EQ(status(), "Installing");
}

TEST_F(ApplicationAboutThisSettingsScreenTest, InstallNowWaitsForTheMeasurementDownloadDoesNot)
{
    // The measurement stays running through all rows, so the button code alone decides whether the
    // button is enabled.
    ReceiveGlobalState(0, kRunningB);
    const struct
    {
        int32_t Button;
        const char* Label;
        bool Enabled;
    } aRows[] = {{3, "Install now", false}, {1, "Download", true}, {3, "Install now", false}, {2, "Cancel download", true}};
    // Code 3 comes twice, so the button is also seen going back to disabled after it was enabled
    // for a download.
    for (const auto& row : aRows)
    {
        receiveEnum(kPidButtonStatus, row.Button);
        SCOPED_TRACE(row.Label);
        EXPECT_TRUE(visible(m_Screen->UpdateButton));
        EXPECT_EQ(enabled(m_Screen->UpdateButton), row.Enabled);
        // The button stores its label escaped, so the expected text goes through the same
        // function.
        EXPECT_EQ(m_Screen->UpdateButton.Label, ComponentsPushButton::EscapeText(KitString(row.Label)));
        // Messages and tooltips of the previous row are discarded before the tap.
        Sent();
        ClearTooltips();
        // The tap is made on a disabled button too, because that is what brings up the reason.
        Tap(KitPoint{240, 326}, 80);
        RunFor(100);
        const std::vector<SSent> pressed = sentWith(Sent(), kPidButtonPressed);
        if (row.Enabled)
        {
            // A press sends back the same code the service used to choose the button, for example
            // 1 for the download.
            EXPECT_EQ(pressed, (std::vector<SSent>{{kPidButtonPressed, le32(static_cast<uint32_t>(row.Button))}}));
            EXPECT_TRUE(Tooltips().empty());
        }
        else
        {
            EXPECT_TRUE(pressed.empty());
            ASSERT_EQ(Tooltips().size(), 1u);
            EXPECT_EQ(Tooltips()[0].Text.ToUtf8(), "Ongoing measurement");
        }
    }
    Gallery("AboutThisSettingsScreen-install-during-measurement");
}

TEST_F(ApplicationAboutThisSettingsScreenTest, EveryPressIsSentUnlessTheServiceDisablesTheButton)
{
    receiveEnum(kPidButtonStatus, 1);
    Sent();
    // Two equal presses have to give two messages; a value sent only when it changes would lose
    // the second.
    for (int i = 0; i < 2; ++i)
    {
        Tap(KitPoint{240, 326}, 80);
        RunFor(100);
    }
    EXPECT_EQ(sentWith(Sent(), kPidButtonPressed),
              (std::vector<SSent>{{kPidButtonPressed, le32(1)}, {kPidButtonPressed, le32(1)}}));

    // The service's own veto, with the button code left at 1.
    receiveEnum(kPidButtonDisable, 1);
    EXPECT_FALSE(enabled(m_Screen->UpdateButton));
    Tap(KitPoint{240, 326}, 80);
    RunFor(100);
    // Calls the action past the disabled button, so the action has to check the veto itself.
    m_Screen->fwButtonPress(m_Screen.get());   // even a press that reaches the action
    Settle();
    EXPECT_TRUE(sentWith(Sent(), kPidButtonPressed).empty());

    receiveEnum(kPidButtonDisable, 0);
    EXPECT_TRUE(enabled(m_Screen->UpdateButton));
}

TEST_F(ApplicationAboutThisSettingsScreenTest, TheLongPressRevealsByLockStatusForTenSeconds)
{
    receive(kPidFirmware, textRecord("3.2.99.17"));
    receive(kPidBootloader, textRecord("1.0.99.3-TA"));
    // The short forms are asserted first, since the end of each row compares against them.
    ASSERT_EQ(m_Screen->FirmwareValue.ReplaceString.ToUtf8(), "3.2");
    ASSERT_EQ(m_Screen->BootloaderValue.ReplaceString.ToUtf8(), "1.0-TA");
    // Lock status 0 reveals only the full versions. Status 1 adds the links but keeps the
    // disabling one greyed, and status 2 enables it.
    const struct
    {
        const char* Name;
        int32_t Lock;
        bool Links;
        bool DisableEnabled;
    } aRows[] = {{"LOCKED", 1, true, false}, {"LOCKABLE", 2, true, true}, {"UNLOCKED", 0, false, false}};
    // Each row runs until its reveal has expired, so the next one starts from the short forms
    // again.
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        receiveEnum(kPidLockStatus, row.Lock);
        longPressVersions();
        EXPECT_EQ(visible(m_Screen->ChecksumLink), row.Links);
        EXPECT_EQ(visible(m_Screen->DisableLink), row.Links);
        EXPECT_EQ(visible(m_Screen->LowerLine), row.Links);
        // The enabled state is compared only where the link is shown.
        if (row.Links)
        {
            EXPECT_EQ(enabled(m_Screen->DisableLink), row.DisableEnabled);
        }
        EXPECT_FALSE(visible(m_Screen->RestrictionLink)) << "English";
        EXPECT_EQ(m_Screen->FirmwareValue.ReplaceString.ToUtf8(), "3.2.99.17");
        EXPECT_EQ(m_Screen->BootloaderValue.ReplaceString.ToUtf8(), "1.0.99.3-TA");
        if (row.Lock == 2)
            Gallery("AboutThisSettingsScreen-revealed");
        // The reveal can begin up to 600 ms before the release. Another 9 s makes 9.6 s at most,
        // which is still inside the limit, and the 1.2 s that follow go past it in any case.
        RunFor(9000, 100);
        EXPECT_EQ(visible(m_Screen->ChecksumLink), row.Links) << "still within 10 s";
        RunFor(1200, 100);
        EXPECT_FALSE(visible(m_Screen->ChecksumLink));
        EXPECT_FALSE(visible(m_Screen->DisableLink));
        EXPECT_FALSE(visible(m_Screen->LowerLine));
        EXPECT_EQ(m_Screen->FirmwareValue.ReplaceString.ToUtf8(), "3.2");
        EXPECT_EQ(m_Screen->BootloaderValue.ReplaceString.ToUtf8(), "1.0-TA");
    }
}

// Language 4 is the Spanish one, in which the restriction link joins the others.
TEST_F(ApplicationAboutThisSettingsScreenTest, AVersionChangeEndsTheRevealAtOnceAndSpanishShowsTheRestriction)
{
    receive(kPidFirmware, textRecord("3.2.99.17"));
    receiveEnum(kPidLockStatus, 2);
    KitSetLanguage(4);
    Settle();
    longPressVersions();
    EXPECT_TRUE(visible(m_Screen->RestrictionLink));
    EXPECT_TRUE(visible(m_Screen->ChecksumLink));
    // Arrives well inside the ten seconds, so only the new version can have ended the reveal. The
    // value is then the short form of the new version.
    receive(kPidFirmware, textRecord("3.3.99.1"));
    EXPECT_FALSE(visible(m_Screen->RestrictionLink));
    EXPECT_FALSE(visible(m_Screen->ChecksumLink));
    EXPECT_EQ(m_Screen->FirmwareValue.ReplaceString.ToUtf8(), "3.3");
}

// The service says "starting" while the network manager has not reported;
// one that has no network manager to wait for says "offline", which shows
// as such instead of a start that never ends.
TEST_F(ApplicationAboutThisSettingsScreenTest, ALockedUpdateOrAStartingServiceReplacesStatusAndButton)
{
    // The button code stays the same for all rows, so the button comes and goes only by update
    // status, lock and network state.
    receiveEnum(kPidButtonStatus, 4);
    constexpr int32_t kOffline = 0, kUpToDate = 1, kStarting = 12;
    // A lock of 1 wins over everything, even a starting service. The starting line needs the
    // status 12: with the same network bit and the status offline, the status line shows instead.
    // A lock of 2 behaves like no lock.
    const struct
    {
        const char* Name;
        int32_t Status;
        int32_t Lock;
        uint32_t WordB;
        bool StatusShown, Button, Starting, Locked;
    } aRows[] = {
        {"unlocked", kUpToDate, 0, 0, true, true, false, false},
        {"network starting", kStarting, 0, kNetworkStartingB, false, false, true, false},
        {"no network manager", kOffline, 0, kNetworkStartingB, true, false, false, false},
        {"locked", kUpToDate, 1, 0, false, false, false, true},
        {"locked, network starting", kStarting, 1, kNetworkStartingB, false, false, false, true},
        {"lockable", kUpToDate, 2, 0, true, true, false, false},
    };
    for (const auto& row : aRows)
    {
        SCOPED_TRACE(row.Name);
        receiveEnum(kPidStatus, row.Status);
        receiveEnum(kPidLockStatus, row.Lock);
        // The third message completes the row's combination; the checks wait until all three have
        // arrived.
        ReceiveGlobalState(0, row.WordB);
        EXPECT_EQ(visible(m_Screen->StatusLine), row.StatusShown);
        EXPECT_EQ(visible(m_Screen->UpdateButton), row.Button);
        EXPECT_EQ(visible(m_Screen->StartingLine), row.Starting);
        EXPECT_EQ(visible(m_Screen->LockedLine), row.Locked);
    }
    // The last row left the status at 1, so this is the text belonging to it.
    EXPECT_EQ(status(), "Firmware is up to date");
}

TEST_F(ApplicationAboutThisSettingsScreenTest, ALanguageChangeReadsEveryTitleAgain)
{
    ComponentsEntry* const apTitles[] = {&m_Screen->SerialTitle, &m_Screen->DeviceNameTitle,
                                         &m_Screen->FirmwareTitle, &m_Screen->StartingLine, &m_Screen->LockedLine};
    std::vector<std::string> texts;
    for (ComponentsEntry* pTitle : apTitles)
    {
        texts.push_back(pTitle->TextToShow.ToUtf8());
        // Both the stored text and the view's text are spoilt, so the language change has to renew
        // the two of them.
        pTitle->TextView.OnSetFormatString(KitString("stale"));
        pTitle->TextToShow = KitString("stale");
    }
    // The expected texts were read in language 0, so language 1 has to give the same words for
    // these five titles. The test is about reading again, not about translation.
    KitSetLanguage(1);
    Settle();
    for (std::size_t i = 0; i < std::size(apTitles); ++i)
    {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(apTitles[i]->TextToShow.ToUtf8(), texts[i]);
        EXPECT_EQ(apTitles[i]->TextView.String.ToUtf8(), texts[i]);
    }
}

// The page on a system without a network manager, in the light and a dark
// scheme: the status line holds the offline text where the starting line
// would stand.
TEST_F(ApplicationAboutThisSettingsScreenTest, WithoutANetworkManagerTheStatusLineShowsInEachScheme)
{
    // The styles are global, so they are kept here and put back at the end.
    const uint32_t u32Styles = KitGetStyles();
    receive(kPidFirmware, textRecord("1.0.0"));
    receiveEnum(kPidStatus, 0);
    ReceiveGlobalState(0, kNetworkStartingB);
    for (const auto& [pszScheme, u32Style] : {std::pair{"light", 0x4u}, std::pair{"blue-dark", 0x1u}})
    {
        SCOPED_TRACE(pszScheme);
        // The low three bits hold the scheme. They are cleared before one is set, and the other
        // bits stay: 0x14 with the scheme 0x1 becomes 0x11.
        KitSetStyles((u32Styles & ~0x7u) | u32Style);
        // The ground is the test's own view and has to be given the new scheme's colour by hand.
        m_Ground->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Settle();
        const KitPngImage shown = Gallery(std::string("AboutThisSettingsScreen-no-network-manager-") + pszScheme);
        EXPECT_EQ(status(), "Get online to check for updates");
        EXPECT_TRUE(visible(m_Screen->StatusLine));
        EXPECT_FALSE(visible(m_Screen->StartingLine));
        // Ink in the status band: the text shows against the page.
        const uint8_t* pGround = shown.At(10, 275);
        bool bInk = false;
        for (int32_t y = 245; y < 305 && !bInk; ++y)
            for (int32_t x = 25; x < 455 && !bInk; ++x)
            {
                const uint8_t* p = shown.At(x, y);
                // Adds up the differences of the three colour channels, 765 at most. A grey that
                // is 81 away in each gives 243 and counts as ink; 80 in each gives 240 and does
                // not. One such pixel ends both loops.
                bInk = std::abs(p[0] - pGround[0]) + std::abs(p[1] - pGround[1]) + std::abs(p[2] - pGround[2]) > 240;
            }
        EXPECT_TRUE(bInk);
    }
    // Reached even after a failed expectation, because EXPECT does not leave the test.
    KitSetStyles(u32Styles);
}

TEST_F(ApplicationAboutThisSettingsScreenTest, Gallery)
{
    receive(kPidFirmware, textRecord("3.2.99.17"));
    receive(kPidBootloader, textRecord("1.0.4"));
    receive(kPidNewVersion, textRecord("3.3.99.2"));
    // State 5 with button 3 gives the fullest unlocked page: the version that is ready and the
    // button to install it.
    receiveEnum(kPidStatus, 5);
    receiveEnum(kPidButtonStatus, 3);
    const KitPngImage ready = Gallery("AboutThisSettingsScreen-ready-to-install");
    receiveEnum(kPidLockStatus, 1);
    const KitPngImage locked = Gallery("AboutThisSettingsScreen-locked");
    // Only the status band and the button's change.
    EXPECT_TRUE(Differs(ready, locked, EwNewRect(20, 240, 460, 350)));
    // Locking must leave the part above y 235 as it was.
    EXPECT_FALSE(Differs(ready, locked, EwNewRect(0, 0, 480, 235)));
}
}  // namespace

namespace
{
constexpr uint32_t kPidSerial = 266;

// A text view with scripts keeps its rows in a list of its own, so the count is taken from there;
// otherwise the view is asked directly.
int32_t rowsOf(ComponentsTextView& text)
{
    return text.HasScripts() ? static_cast<int32_t>(text.Rows().size()) : text.GetNoOfRows();
}

// The identity rows as the live instrument fills them (a build of a changed
// tree names itself so): each value is one line in its row, scrolling when
// longer, never wrapped into it; and the stacked letters of the service link each stand
// in a row of their own inside the link's strip at the screen's edge.
TEST_F(ApplicationAboutThisSettingsScreenTest, TheIdentityValuesStayOnOneLineAndTheDebugLettersInTheirStrip)
{
    receive(kPidSerial, textRecord("B7R-20417-11"));
    // A value with a blank in it is where wrapping would break the line and give a second row.
    receive(kPidFirmware, textRecord("1.0.0 13a4a79502-modified"));
    receive(kPidBootloader, textRecord("2023.04-zel 1.0.4 13a4a79502-modified"));
    for (ComponentsDisplay_StringValue* pValue : {&m_Screen->SerialValue, &m_Screen->FirmwareValue, &m_Screen->BootloaderValue})
    {
        SCOPED_TRACE(pValue->ValueText.String.ToUtf8());
        EXPECT_EQ(rowsOf(pValue->ValueText), 1);
        // Expected of the short serial number too: it is a setting of the field and does not
        // depend on the length of the value.
        EXPECT_TRUE(pValue->ValueText.Scrolling);
    }

    ComponentsHyperLinkOpenPopup& link = m_Screen->DebugLink;
    ComponentsTextView& caption = link.Button.Caption.TextView;
    // Asserted because the loop below reads rows 0 to 4.
    ASSERT_EQ(rowsOf(caption), 5);
    const KitRect strip = link.Bounds;
    // The text view's content area in the strip's owner, the page.
    const int32_t iTop = strip.Point1.Y + link.Button.Bounds.Point1.Y + link.Button.Caption.Bounds.Point1.Y +
                         caption.GetContentArea().Point1.Y;
    // The distance from one baseline to the next.
    const int32_t iPitch = caption.RowDistance;
    // The lowest possible value lets the first letter, which has none above it, pass the overlap
    // check.
    int32_t iLastInkBottom = INT32_MIN;
    for (int32_t r = 0; r < 5; ++r)
    {
        const KitString letter = caption.GetRowString(r);
        SCOPED_TRACE(letter.ToUtf8());
        // The ink rectangle is measured from the baseline, so the baseline is added to get
        // positions on the page.
        const KitRect ink = caption.Font->GetTextExtent(letter);
        // With a top of 100, a pitch of 20 and an ascent of 15, the letter in row 2 would stand on
        // 100 + 40 + 15 = 155.
        const int32_t iBaseline = iTop + r * iPitch + caption.Font->Ascent;
        // The width is checked by the advance, which includes the space around the letter, against
        // the full width of the strip.
        EXPECT_LE(caption.Font->GetTextAdvance(letter), strip.Point2.X - strip.Point1.X);
        EXPECT_GE(iBaseline + ink.Point1.Y, strip.Point1.Y);
        EXPECT_LE(iBaseline + ink.Point2.Y, strip.Point2.Y);
        // No letter's ink reaches into the one above it.
        EXPECT_GE(iBaseline + ink.Point1.Y, iLastInkBottom);
        // Becomes the upper limit for the next letter's ink; touching it is allowed, crossing it
        // is not.
        iLastInkBottom = iBaseline + ink.Point2.Y;
    }
}
}  // namespace
}  // namespace application_about_this_settings_screen_test
