// The generic message window on the widget bench: windows built from their
// rows as the root builds them, in the popup layer, answered by the keys and
// the buttons on the wire, and grown to fit what the peer inserts.

#include "Popups/PopupsGenericCorePopup.h"
#include "Application/ApplicationPopupClasses.h"
#include "Enums/Enums.h"
#include "FrontisPopupTable.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsPopupContainer.h"
#include "Structs/Structs.h"
#include "Utils/UtilsColors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace popups_generic_core_popup_test
{
namespace
{
using namespace displaytest;

// Goes into the data of the windows opened here and must come back as the second word of a
// CONFIRM_POPUP record. An answer that carried the right button with a different instance would
// therefore fail the comparisons.
constexpr uint32_t INSTANCE = 42;
// EnumsE_POPUP_BUTTON.
constexpr uint32_t CANCEL = 1;
constexpr uint32_t APPLY = 2;
constexpr uint32_t OK = 3;
constexpr uint32_t SAVE = 5;
constexpr uint32_t DISCARD = 11;
// Bit 14, value 0x4000. The tests pass it as the second argument of ReceiveGlobalState, with 0 as
// the first.
constexpr uint32_t CEM_RESTRICTIONS = 1u << 14;   // global state word B

// Builds a fixed-size text record: the characters, then zeros up to uSize. Text longer than uSize
// - 1 is cut so that the last byte stays zero as terminator, and uSize must be at least 1 for that
// subtraction to hold. "Hall" in 116 bytes gives 4 characters and 112 zeros.
Bytes textPayload(const std::string& text, size_t uSize)
{
    Bytes bytes(uSize, 0);
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), uSize - 1));
    return bytes;
}

// Builds an 8-byte record with the float in bytes 0 to 3, in the byte order of the machine running
// the test, and the attributes in bytes 4 to 7.
Bytes measPayload(float fValue)
{
    // The value, then the attributes: all zero, a plain value in range.
    Bytes bytes(8, 0);
    std::memcpy(bytes.data(), &fValue, sizeof fValue);
    bytes[7] = 4;   // unit scale X1, no prefix
    return bytes;
}

// Returns the rectangle by value, so a result taken before a layout change keeps the old position
// and can be compared with the new one. The bounds of the text views are compared with it
// directly, while those of the buttons are relative to its top left corner.
KitRect panelOf(PopupsGenericCorePopup* pPopup)
{
    return pPopup->Background.Bounds;
}

// Opens windows by their row number. Parameter values and the global state go in as received
// messages, the open popup is read through its members, and what it answers is read back from the
// sent records. The tests close a window themselves when they need another, because a pressed
// button leaves it open.
class PopupsGenericCorePopupTest : public PopupBench
{
protected:
    // The base sets up the bench before the popup layer is added to it. The table has to be filled
    // before the first open(), which looks its rows up there.
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        m_Table = FrontisPopupClasses();
        Settle();
    }

    // Turns a row into popup data and shows it. An id without a row gives no data and thus
    // nullptr, so a test must check the result before it reads a member.
    PopupsGenericCorePopup* open(int32_t iWindow)
    {
        KitRef<UtilsPopupData> data = ApplicationNewWindowData(iWindow, INSTANCE, m_Table);
        if (!data)
            return nullptr;
        // The local reference ends with this method, so the fixture holds another one for as long
        // as the test runs.
        m_aKeep.push_back(data.get());
        return OpenShown<PopupsGenericCorePopup>(data);
    }

    // The CONFIRM_POPUP records sent since the last look, as (button, instance).
    std::vector<std::pair<uint32_t, uint32_t>> confirmations()
    {
        // The id comes from the parameter object, not from a constant here, so the filter follows
        // the parameter table.
        const int32_t iPid = EwGetAutoObject(ParametersCONFIRM_POPUP)->Pid;
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const SSent& s : WithoutRequests(Sent()))
        {
            // The ids differ in signedness, hence the cast. A record that is not exactly 8 bytes
            // long is left out, so an answer of the wrong size shows up in the tests as a missing
            // one.
            if (static_cast<int32_t>(s.Pid) != iPid || s.Payload.size() != 8)
                continue;
            uint32_t u32Button = 0, u32Instance = 0;
            // The button is the first word and the instance the second: APPLY on a window opened
            // here reads as {2, 42}.
            std::memcpy(&u32Button, s.Payload.data(), 4);
            std::memcpy(&u32Instance, s.Payload.data() + 4, 4);
            out.emplace_back(u32Button, u32Instance);
        }
        return out;
    }

    // Empty until SetUp fills it. open() hands it on with each lookup.
    ApplicationPopupClassTable m_Table{};
    // Holds the data of the windows opened in one test. The fixture is built anew for the next
    // test, so nothing carries over.
    std::vector<KitRef<KitObject>> m_aKeep;
};

// The reverberation stop without a decay: its window says why and has OK
// only, in the light and a dark scheme.
TEST_F(PopupsGenericCorePopupTest, TheNoDecayWindowSaysWhyWithOkOnlyInEachScheme)
{
    // Remembered because the styles are global to the kit, and put back after the loop.
    const uint32_t u32Styles = KitGetStyles();
    for (const auto& [pszScheme, u32Style] : {std::pair{"light", 0x4u}, std::pair{"blue-dark", 0x1u}})
    {
        SCOPED_TRACE(pszScheme);
        // Clears the three lowest bits before setting one of them. Without the mask the second
        // pass would carry 0x4 and 0x1 together; the higher style bits stay as they were.
        KitSetStyles((u32Styles & ~0x7u) | u32Style);
        Settle();
        auto* pPopup = open(71);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_EQ(pPopup->Background.TitleText.String.ToUtf8(), "Info");
        EXPECT_EQ(pPopup->TextView1.String.ToUtf8(), "No decay was measured.\nNothing is saved.");
        EXPECT_TRUE(pPopup->Background.RightButton.Visible);
        EXPECT_EQ(pPopup->Background.RightButton.Label.ToUtf8(), "OK");
        EXPECT_FALSE(pPopup->Background.LeftButton.Visible);
        Gallery(std::string("PopupsGenericCorePopup-no-decay-") + pszScheme);
        // The window would otherwise still be open when the second scheme opens its own.
        m_pManager->ClosePopup(pPopup);
        Settle();
    }
    KitSetStyles(u32Styles);
}

TEST_F(PopupsGenericCorePopupTest, AWindowShowsTheTitleTextsAndButtonsOfItsRow)
{
    // Both values arrive before the window opens, so its first texts must already contain them.
    // They are rounded to one decimal: 0.24 gives 0.2 and -1.26 gives -1.3.
    Receive(EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_LAST_POPUP), measPayload(0.24f));
    Receive(EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_INITIAL_POPUP), measPayload(-1.26f));
    auto* pPopup = open(6);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->Background.TitleText.String.ToUtf8(), "Calibration");
    EXPECT_TRUE(pPopup->Background.RightButton.Visible);
    EXPECT_EQ(pPopup->Background.RightButton.Label.ToUtf8(), "APPLY");
    EXPECT_TRUE(pPopup->Background.LeftButton.Visible);
    EXPECT_EQ(pPopup->Background.LeftButton.Label.ToUtf8(), "CANCEL");
    EXPECT_EQ(pPopup->TextView1.String.ToUtf8(), "Calibration finished\nDelta from last calib.: 0.2 dB");
    EXPECT_EQ(pPopup->TextView2.String.ToUtf8(), "Delta from initial:  -1.3 dB");
    EXPECT_EQ(m_pLayer->CountDialogs(), 1);
    Gallery("PopupsGenericCorePopup-calibration-finished");

    // The values follow the parameters while the window is open.
    Receive(EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_LAST_POPUP), measPayload(3.06f));
    Settle();
    // 3.06 rounds to 3.1. The fixed words around the value must stay the same, so the whole text
    // is compared and not just the number.
    EXPECT_EQ(pPopup->TextView1.String.ToUtf8(), "Calibration finished\nDelta from last calib.: 3.1 dB");
}

TEST_F(PopupsGenericCorePopupTest, AMeasuredValueStandsBetweenTheParenthesesWithOneDecimalAndItsUnit)
{
    // 2.46 is shown as 2.5, which tells rounding from cutting off, as that would give 2.4.
    Receive(EwGetAutoObject(ParametersSENSOR_CALIB_DELTA_INITIAL_POPUP), measPayload(2.46f));
    auto* pPopup = open(4);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->TextView1.String, KitString("Calibration failed\nDelta from initial too big\n(2.5 dB)"));
    // This window has one text, so the second view must be hidden and not merely left empty.
    EXPECT_FALSE(pPopup->TextView2.HasState(KitViewStateVisible));
}

// One key press on one window. The table below fills the fields by position, so a new field
// belongs at the end or every row has to change.
struct SKeyCase
{
    const char* Name;
    int32_t Window;
    bool Cem;   // CEM restrictions set
    int32_t Key;
    std::optional<uint32_t> Pressed;   // the button answered, none: nothing sent
};

TEST_F(PopupsGenericCorePopupTest, KeysPressTheButtonTheyStandForAndTheWindowStays)
{
    // The restriction cases come in pairs with the free ones. On window 6 it silences Enter but
    // leaves Escape, since CANCEL is not greyed, and on window 9 Enter still answers OK. The
    // windows with one button show that the key of the absent button falls through to nothing.
    const SKeyCase aCases[] = {
        {"window 6: Enter presses APPLY", 6, false, UtilsPopup::KEYCODE_ENTER, APPLY},
        {"window 6: the Ok key too", 6, false, UtilsPopup::KEYCODE_OK, APPLY},
        {"window 6: Escape presses CANCEL", 6, false, UtilsPopup::KEYCODE_ESCAPE, CANCEL},
        {"window 6, CEM: Enter presses nothing", 6, true, UtilsPopup::KEYCODE_ENTER, std::nullopt},
        {"window 6, CEM: Escape presses CANCEL", 6, true, UtilsPopup::KEYCODE_ESCAPE, CANCEL},
        {"window 7, CEM: Enter presses nothing", 7, true, UtilsPopup::KEYCODE_ENTER, std::nullopt},
        {"window 9, CEM greys no other window", 9, true, UtilsPopup::KEYCODE_ENTER, OK},
        {"window 1: Escape presses its only CANCEL", 1, false, UtilsPopup::KEYCODE_ESCAPE, CANCEL},
        {"window 1: Enter presses nothing", 1, false, UtilsPopup::KEYCODE_ENTER, std::nullopt},
        {"window 12: Enter presses OK", 12, false, UtilsPopup::KEYCODE_ENTER, OK},
        {"window 12: Escape presses nothing", 12, false, UtilsPopup::KEYCODE_ESCAPE, std::nullopt},
        {"window 63: no buttons, Enter", 63, false, UtilsPopup::KEYCODE_ENTER, std::nullopt},
        {"window 63: no buttons, Escape", 63, false, UtilsPopup::KEYCODE_ESCAPE, std::nullopt},
        {"window 70: Enter presses SAVE", 70, false, UtilsPopup::KEYCODE_ENTER, SAVE},
        {"window 70: Escape presses DISCARD", 70, false, UtilsPopup::KEYCODE_ESCAPE, DISCARD},
    };
    for (const SKeyCase& c : aCases)
    {
        SCOPED_TRACE(c.Name);
        // Sent for the free cases too, with 0, because the state of the preceding case would
        // otherwise still hold.
        ReceiveGlobalState(0, c.Cem ? CEM_RESTRICTIONS : 0);
        auto* pPopup = open(c.Window);
        ASSERT_NE(pPopup, nullptr);
        Key(c.Key);
        // Taken once and kept, since a second look returns just what was sent after the first.
        const auto sent = confirmations();
        if (c.Pressed)
            EXPECT_EQ(sent, (std::vector<std::pair<uint32_t, uint32_t>>{{*c.Pressed, INSTANCE}}));
        else
            EXPECT_TRUE(sent.empty());
        // Only the service program closes the window.
        EXPECT_EQ(m_pManager->GetCurrentPopup(), pPopup);
        EXPECT_TRUE(PopupRequests(Sent()).empty());
        // No key closes the window, so it is removed here before the next case opens its own.
        m_pManager->ClosePopup(pPopup);
        Settle();
    }
}

// Covers the greyed button by touch: it explains itself with a tooltip and stays silent on the
// wire, then works again once the state lifts.
TEST_F(PopupsGenericCorePopupTest, AGreyedApplySaysWhyWhenTouchedAndSendsNothing)
{
    ReceiveGlobalState(0, CEM_RESTRICTIONS);
    auto* pPopup = open(6);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_FALSE(pPopup->Background.RightButton.HasState(KitViewStateEnabled));
    EXPECT_TRUE(pPopup->Background.LeftButton.HasState(KitViewStateEnabled));
    Gallery("PopupsGenericCorePopup-apply-greyed");
    // The button bounds count from the panel's corner, while a touch needs screen coordinates. The
    // centre is therefore moved by the panel's origin: a button from 200 to 400 on a panel
    // starting at 40 is touched at 340.
    const KitRect apply = pPopup->Background.RightButton.Bounds;
    const KitPoint origin = pPopup->Background.Bounds.Point1;
    const KitPoint at{origin.X + (apply.Point1.X + apply.Point2.X) / 2, origin.Y + (apply.Point1.Y + apply.Point2.Y) / 2};
    Tap(at, 80);
    RunFor(100);
    EXPECT_TRUE(confirmations().empty());
    // Exactly one tooltip, placed at the touched point itself.
    EXPECT_EQ(Tooltips(), (std::vector<SShownTooltip>{{KitString("CEM restrictions enabled"), at}}));

    // The state lifts while the window is open: APPLY takes presses again.
    ReceiveGlobalState(0, 0);
    // Checked right after the message, without reopening the window, so the button has to follow
    // the state by itself.
    EXPECT_TRUE(pPopup->Background.RightButton.HasState(KitViewStateEnabled));
    Tap(at, 80);
    RunFor(100);
    // One entry proves two things: the press now works, and the earlier press on the greyed button
    // was dropped and not sent late.
    EXPECT_EQ(confirmations(), (std::vector<std::pair<uint32_t, uint32_t>>{{APPLY, INSTANCE}}));
}

// The opposite change to the test above, and answered by key. Enter must respect a button that was
// still enabled when the window opened.
TEST_F(PopupsGenericCorePopupTest, CemRestrictionsSetWhileTheWindowIsOpenGreyApply)
{
    ReceiveGlobalState(0, 0);
    auto* pPopup = open(6);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(pPopup->Background.RightButton.HasState(KitViewStateEnabled));
    ReceiveGlobalState(0, CEM_RESTRICTIONS);
    EXPECT_FALSE(pPopup->Background.RightButton.HasState(KitViewStateEnabled));
    Key(UtilsPopup::KEYCODE_ENTER);
    EXPECT_TRUE(confirmations().empty());
}

TEST_F(PopupsGenericCorePopupTest, ALongFolderNameWrapsGrowsThePanelAndCentresItAgain)
{
    // The references hold both parameter objects from the first message to the last, so the window
    // and the test work on the same ones.
    const KitRef<StructsS_STRING> folder = EwGetAutoObject(ParametersPROJECT_NAME_SAVE);
    const KitRef<StructsS_STRING> measurement = EwGetAutoObject(ParametersCURRENT_MEASUREMENT_NAME);
    Receive(folder, textPayload("Hall", 116));
    Receive(measurement, textPayload("Meas_0007", 116));
    auto* pPopup = open(14);
    ASSERT_NE(pPopup, nullptr);
    // A copy from before the long name arrives, the measure for the growth checked below.
    const KitRect shortPanel = panelOf(pPopup);
    EXPECT_EQ(pPopup->TextView2.String.ToUtf8(), "as measurement\nMeas_0007");
    // Counts rows from the content height. N rows are N times ascent and descent plus N - 1
    // leadings, so adding one leading makes the height a multiple of the row pitch. With ascent
    // 20, descent 5 and leading 3, three rows are 81 high, and (81 + 3) / 28 is 3.
    const auto rows = [](ComponentsTextView& view) {
        const KitRect r = view.GetContentArea();
        const ResourcesFont& font = *view.Font;
        return (r.Point2.Y - r.Point1.Y + font.Leading) / (font.Ascent + font.Descent + font.Leading);
    };
    const int32_t iShortRows = rows(pPopup->TextView1);

    // 56 characters joined by underscores, without a space, so the text has to wrap inside what
    // looks like one word. It fits the record uncut.
    Receive(folder, textPayload("Long_project_folder_of_the_north_tower_and_the_west_wing", 116));
    Settle();
    const KitRect longPanel = panelOf(pPopup);
    EXPECT_GT(rows(pPopup->TextView1), iShortRows);
    EXPECT_GT(longPanel.Point2.Y - longPanel.Point1.Y, shortPanel.Point2.Y - shortPanel.Point1.Y);
    // Growing downwards alone would pass the height check, so the top edge is checked as well. The
    // division rounds down: 301 free rows leave 150 above the panel.
    EXPECT_EQ(longPanel.Point1.Y, (HEIGHT - (longPanel.Point2.Y - longPanel.Point1.Y)) / 2);
    // Both texts lie on the panel, between its title and its buttons.
    for (ComponentsTextView* pView : {&pPopup->TextView1, &pPopup->TextView2})
    {
        EXPECT_GE(pView->Bounds.Point1.Y, longPanel.Point1.Y + ComponentsPopupBackground::TITLE_HEIGHT);
        EXPECT_LE(pView->Bounds.Point2.Y, longPanel.Point2.Y - ComponentsPopupBackground::BUTTON_HEIGHT);
    }
    Gallery("PopupsGenericCorePopup-long-folder");
}

TEST_F(PopupsGenericCorePopupTest, TextsFromThePeerLongerThanTheScreenStayInsideThePanel)
{
    // Both names as long as the records carry, a row each character: more
    // rows than the screen has.
    std::string strLong;
    // 57 rounds of two characters make 114, which still fits a 116-byte record with its
    // terminating zero.
    for (int i = 0; i < 57; ++i)
        strLong += "f\n";
    for (StructsS_STRING* pName :
         {EwGetAutoObject(ParametersPROJECT_NAME_SAVE), EwGetAutoObject(ParametersCURRENT_MEASUREMENT_NAME)})
        Receive(pName, textPayload(strLong, static_cast<size_t>(pName->DataSize)));
    auto* pPopup = open(14);
    ASSERT_NE(pPopup, nullptr);
    const KitRect panel = panelOf(pPopup);
    // The panel stops growing at the margin on either side, however many rows the texts need.
    EXPECT_GE(panel.Point1.Y, PopupsGenericCorePopup::SCREEN_MARGIN);
    EXPECT_LE(panel.Point2.Y, HEIGHT - PopupsGenericCorePopup::SCREEN_MARGIN);
    for (ComponentsTextView* pView : {&pPopup->TextView1, &pPopup->TextView2})
    {
        EXPECT_GE(pView->Bounds.Point1.Y, panel.Point1.Y + ComponentsPopupBackground::TITLE_HEIGHT);
        EXPECT_LE(pView->Bounds.Point2.Y, panel.Point2.Y - ComponentsPopupBackground::BUTTON_HEIGHT);
    }
    Gallery("PopupsGenericCorePopup-overlong-path");

    // What is cut scrolls inside its view: a drag upwards shows the rest.
    int iCut = 0;
    for (auto [pView, pSlider] : {std::pair{&pPopup->TextView1, &pPopup->TextSlider1},
                                  std::pair{&pPopup->TextView2, &pPopup->TextSlider2}})
    {
        // A disabled slider marks a view whose text fits and has nothing to scroll.
        if (!pSlider->Enabled)
            continue;
        ++iCut;
        const KitRect bounds = pView->Bounds;
        // Starts in the middle of the view, at X 240, halfway between the panel edges 40 and 440
        // that the storage test checks.
        const KitPoint from{240, (bounds.Point1.Y + bounds.Point2.Y) / 2};
        // Moves the finger in ten steps, so a drag of -200 goes 20 rows at a time, and then runs
        // the clock on after the release so that the text has come to rest before its offset is
        // read.
        const auto drag = [&](int32_t iBy) {
            Press(from);
            for (int32_t i = 1; i <= 10; ++i)
            {
                // Counted from the starting point and not from the last step, so rounding cannot
                // add up and the tenth step lands exactly on iBy.
                MoveTo(KitPoint{from.X, from.Y + iBy * i / 10});
                RunFor(10);
            }
            Release();
            RunFor(500);
        };
        drag(-200);
        EXPECT_EQ(pView->ScrollOffset.Y, -200) << "the text follows the finger";
        EXPECT_EQ(pView->Bounds, bounds);
        // From -200 this would reach +200, so the expected 0 shows the limit at the first row. The
        // view itself must not move in either drag.
        drag(400);
        EXPECT_EQ(pView->ScrollOffset.Y, 0) << "and stops at its first row";
        // Scrolls away from the start again so that the picture taken after the loop shows the
        // text moved.
        drag(-200);
    }
    // Without this the test would pass with both views skipped and no scrolling tried.
    EXPECT_GE(iCut, 1);
    Gallery("PopupsGenericCorePopup-overlong-path-scrolled");
}

TEST_F(PopupsGenericCorePopupTest, TheStorageWindowLiesOnItsPanelOverTheDarkenedScreen)
{
    auto* pPopup = open(12);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->TextView1.String.ToUtf8(), "No data can be saved.");
    EXPECT_EQ(pPopup->TextView2.String.ToUtf8(), "No storage device found.");
    EXPECT_FALSE(pPopup->Background.LeftButton.Visible);
    const KitRect panel = panelOf(pPopup);
    // The panel is 400 wide at fixed edges; its height alone follows the texts.
    EXPECT_EQ(panel.Point1.X, 40);
    EXPECT_EQ(panel.Point2.X, 440);
    // Fitted to its two one-row texts and centred.
    EXPECT_EQ(panel.Point1.Y, (HEIGHT - (panel.Point2.Y - panel.Point1.Y)) / 2);
    Gallery("PopupsGenericCorePopup-storage-missing");
    // The plain screen colour, as the reference for how the shadow changes it.
    const SRgb bg = RgbOf(EwGetVariantOfColor(ResColorScreenBg));
    // Between the texts, on the panel; beside and above it, the shadow.
    const SRgb inside = Rgb(50, (panel.Point1.Y + panel.Point2.Y) / 2);
    // X 20 lies left of the panel, which begins at 40.
    const SRgb outside = Rgb(20, 100);
    EXPECT_NE(inside, outside);
    EXPECT_NE(outside, bg);
    // Adds up the three channels, and the + 1 turns "less than" into "not brighter than". Together
    // with the inequality above, the shadow must differ from the background without being lighter.
    EXPECT_LT(int{outside.R} + outside.G + outside.B, int{bg.R} + bg.G + bg.B + 1);
    // A point 20 rows below the panel has the same colour, so the shadow is even around it.
    EXPECT_EQ(Rgb(20, panel.Point2.Y + 20), outside);
}

TEST_F(PopupsGenericCorePopupTest, AWindowIdWithoutRowOpensNothing)
{
    // Numbers without a row between and next to used ones, a negative one and one far too large.
    // The lookup has to refuse them without reading outside the table.
    for (int32_t iWindow : {15, 27, 72, -1, 100000})
    {
        SCOPED_TRACE(iWindow);
        // Drops earlier output, so the exact comparison below sees one trace line for this id and
        // nothing else.
        m_Kit.ClearConsole();
        EXPECT_EQ(open(iWindow), nullptr);
        const std::string strTrace = m_Kit.Console();
        EXPECT_EQ(m_pLayer->CountDialogs(), 0);
        EXPECT_EQ(strTrace, "Unknown Popup Window " + std::to_string(iWindow) + "\n");
    }
}
}  // namespace
}  // namespace popups_generic_core_popup_test
