// The save and series popups on the test clock, opened from the rows of the
// measurement display's popup table: what each answer sends and in which
// order, what Cancel asks for again, the name-prefix history, and the
// global states that grey the folder or hide the voice note.
#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsAutoSaveBase.h"
#include "Popups/PopupsFileHistoryList.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace popups_auto_save_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidScreenFocus = 6;   // the close request
constexpr uint32_t kPidFolder = 247;
constexpr uint32_t kPidName = 260;
constexpr uint32_t kPidPrefix = 270;
constexpr uint32_t kPidSaveResponse = 271;
constexpr uint32_t kPidComment = 274;
constexpr uint32_t kPidHistory = 323;
constexpr uint32_t kPidSeriesResponse = 351;
// Bits of the first word that ReceiveGlobalState takes.
constexpr uint32_t kNoiseFolderBit = 1u << 13;
constexpr uint32_t kNoAudioRecordingBit = 1u << 23;

// A text record of 116 bytes, zero-filled; at most 115 are copied, so the last byte stays zero
// whatever the length.
Bytes text116(const std::string& text)
{
    Bytes bytes(116, 0);
    std::memcpy(bytes.data(), text.data(), std::min<size_t>(text.size(), 115));
    return bytes;
}

class PopupsAutoSaveTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // The references hold these records for the whole test, so what is received below outlasts
        // the single popup. The casts give the braced list one element type.
        for (ParameterParameter* pParameter :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersPROJECT_NAME_SAVE)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersCURRENT_MEASUREMENT_NAME)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersREPORT_COMMENT)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersMEASUREMENT_NAME_PREFIX)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersFILE_HISTORY_CONTENT))})
            m_aKeep.push_back(pParameter);
        Receive(kPidFolder, text116("Site A"));
        Receive(kPidName, text116("Meas_0001"));
        Receive(kPidComment, text116("north side"));
        Receive(kPidPrefix, text116("Meas"));
        Settle();
    }
    // The default type serves the tests that look at no member of the popup.
    template <class T = UtilsPopup>
    T* openRow(uint16_t u16Id)
    {
        return OpenRow<T>(m_Table, u16Id, m_aKeep);
    }
    // The ids in the order they went out, repeats included, so a value sent twice fails a
    // comparison.
    static std::vector<uint32_t> pids(const std::vector<SSent>& sent)
    {
        std::vector<uint32_t> out;
        for (const SSent& s : WithoutRequests(sent))
            out.push_back(s.Pid);
        return out;
    }
    // Looks at the requests, which pids() leaves out.
    static bool asked(const std::vector<SSent>& sent, uint32_t u32Pid)
    {
        const std::vector<uint32_t> ids = RequestedIds(sent);
        return std::find(ids.begin(), ids.end(), u32Pid) != ids.end();
    }
    static bool shown(const CoreView& view) { return view.HasState(KitViewStateVisible); }

    const ApplicationPopupClassTable m_Table = FrontisPopupClasses();
    std::vector<KitRef<KitObject>> m_aKeep;
};

// SAVE, twice in a row as after two measurements: both answers go out,
// each after the close and the held-back values.
TEST_F(PopupsAutoSaveTest, SaveIsAnsweredEveryTimeAfterFolderNameAndComment)
{
    struct SCase
    {
        uint16_t PopupId;
        std::vector<uint32_t> Published;
    };
    // Popup 72 publishes no comment. The answer stands last in each list, so the receiver has the
    // folder and the name before it.
    const SCase aCases[] = {
        {70, {kPidScreenFocus, kPidFolder, kPidName, kPidComment, kPidSaveResponse}},
        {72, {kPidScreenFocus, kPidFolder, kPidName, kPidSaveResponse}},
        {73, {kPidScreenFocus, kPidFolder, kPidName, kPidComment, kPidSaveResponse}},
    };
    for (const SCase& c : aCases)
        for (int32_t iRound = 0; iRound < 2; ++iRound)
        {
            SCOPED_TRACE(testing::Message() << "popup " << c.PopupId << " round " << iRound);
            ASSERT_NE(openRow(c.PopupId), nullptr);
            Key(UtilsPopup::KEYCODE_ENTER);
            RunFor(300);
            const std::vector<SSent> sent = Sent();
            // In a popup request 2 asks to close and 1, as for popup 82 further down, to open.
            EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{c.PopupId, 2, 0}}));
            EXPECT_EQ(pids(sent), c.Published);
            // One answer per round, also in the second, where the same value 5 has already gone
            // out in the first.
            EXPECT_EQ(SentTo(kPidSaveResponse, sent), (std::vector<SSent>{{kPidSaveResponse, le32(5)}}));
            // The manager takes the popup down here, and what that sends is dropped, so the next
            // round starts with nothing open and an empty list.
            m_pManager->ClosePopup(nullptr);
            Settle();
            RunFor(300);
            Sent();
        }
}

// Cancel publishes the close request and the answer 1; folder, name and comment stay unsent.
// Popups 70 and 73 also request folder and name anew, popup 69 does not.
TEST_F(PopupsAutoSaveTest, CancelAnswersCancelAndOnlyAPopupWithCancelAsksForTheValuesAgain)
{
    struct SCase
    {
        uint16_t PopupId;
        bool AsksAgain;
    };
    constexpr SCase kaCases[] = {{69, false}, {70, true}, {73, true}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "popup " << c.PopupId);
        ASSERT_NE(openRow(c.PopupId), nullptr);
        Key(UtilsPopup::KEYCODE_ESCAPE);
        RunFor(300);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{c.PopupId, 2, 0}}));
        EXPECT_EQ(pids(sent), (std::vector<uint32_t>{kPidScreenFocus, kPidSaveResponse}));
        EXPECT_EQ(SentTo(kPidSaveResponse, sent), (std::vector<SSent>{{kPidSaveResponse, le32(1)}}));
        EXPECT_EQ(asked(sent, kPidFolder), c.AsksAgain);
        EXPECT_EQ(asked(sent, kPidName), c.AsksAgain);
        m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
        Sent();
    }
}

TEST_F(PopupsAutoSaveTest, TheSeriesAnswersOkWithThreeAndCancelWithOne)
{
    struct SCase
    {
        int32_t Key;
        uint32_t Answer;
    };
    // ENTER comes again after ESCAPE to show that a cancelled round leaves the next answer alone.
    constexpr SCase kaCases[] = {{UtilsPopup::KEYCODE_ENTER, 3}, {UtilsPopup::KEYCODE_ESCAPE, 1}, {UtilsPopup::KEYCODE_ENTER, 3}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "key " << c.Key);
        auto* pSeries = openRow<PopupsAutoSaveSeries>(90);
        ASSERT_NE(pSeries, nullptr);
        // c has to be a reference: its address tells the first row, and a copy's never would.
        if (&c == &kaCases[0])
            Gallery("PopupsAutoSaveSeries-open");
        Key(c.Key);
        RunFor(300);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(SentTo(kPidSeriesResponse, sent), (std::vector<SSent>{{kPidSeriesResponse, le32(c.Answer)}}));
        // The series has its own response id; the one of the save popups stays silent.
        EXPECT_TRUE(SentTo(kPidSaveResponse, sent).empty());
        m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
        Sent();
    }
}

TEST_F(PopupsAutoSaveTest, TheNoiseFolderGreysTheFolderEditorsAndNoRecordingHidesTheVoiceNote)
{
    // Popup 73 is checked for both effects, 90 for the greyed folder, and 70 and 72 for the hidden
    // voice note.
    ReceiveGlobalState(kNoiseFolderBit | kNoAudioRecordingBit, 0);
    auto* pOff = openRow<PopupsAutoSaveOff>(73);
    ASSERT_NE(pOff, nullptr);
    EXPECT_FALSE(pOff->FolderEditor.HasState(KitViewStateEnabled));
    EXPECT_FALSE(shown(pOff->VoiceNoteButton));
    // Copied, since the same spot is tapped again further down, after popup 73 has been closed and
    // reopened.
    const KitRect folder = pOff->FolderEditor.Bounds;
    // The disabled editor must not answer the tap: no request to open the selector goes out.
    Tap(KitPoint{(folder.Point1.X + folder.Point2.X) / 2, (folder.Point1.Y + folder.Point2.Y) / 2}, 60);
    RunFor(300);
    EXPECT_TRUE(PopupRequests(Sent()).empty());
    m_pManager->ClosePopup(nullptr);
    Settle();
    RunFor(300);

    auto* pSeries = openRow<PopupsAutoSaveSeries>(90);
    ASSERT_NE(pSeries, nullptr);
    EXPECT_FALSE(pSeries->FolderEditor.HasState(KitViewStateEnabled));
    m_pManager->ClosePopup(nullptr);
    Settle();
    RunFor(300);

    for (uint16_t u16Id : {70, 72})
    {
        auto* pPopup = openRow<PopupsAutoSaveBase>(u16Id);
        ASSERT_NE(pPopup, nullptr);
        EXPECT_FALSE(shown(pPopup->VoiceNoteButton)) << u16Id;
        m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
    }

    // Without the states: the folder opens the selector, the voice note shows.
    ReceiveGlobalState(0, 0);
    pOff = openRow<PopupsAutoSaveOff>(73);
    ASSERT_NE(pOff, nullptr);
    EXPECT_TRUE(shown(pOff->VoiceNoteButton));
    // The same tap now asks for popup 82, which shows that the first one hit the editor and failed
    // for its state alone.
    Tap(KitPoint{(folder.Point1.X + folder.Point2.X) / 2, (folder.Point1.Y + folder.Point2.Y) / 2}, 60);
    RunFor(300);
    EXPECT_EQ(PopupRequests(Sent()), (std::vector<SPopupRequest>{{82, 1, 0}}));
    Gallery("PopupsAutoSaveOff-open");
}

TEST_F(PopupsAutoSaveTest, PickingAHistoryNameMakesItThePrefixAlsoWhenItIsTheSame)
{
    // Ten names of 116 bytes and a count of 32 bits, 1164 bytes in all; the two names fill 232 and
    // the rest of the name area stays zero.
    Bytes history;
    for (const char* pszName : {"Meas", "Hall"})
    {
        const Bytes name = text116(pszName);
        history.insert(history.end(), name.begin(), name.end());
    }
    history.resize(10 * 116, 0);
    const Bytes count = le32(2);
    history.insert(history.end(), count.begin(), count.end());
    Receive(kPidHistory, history);
    Settle();
    struct SCase
    {
        int32_t Row;
        const char* Prefix;
    };
    // The first pick equals the prefix received in SetUp and the third the one just picked; both
    // must go out though nothing changes.
    constexpr SCase kaCases[] = {{0, "Meas"}, {1, "Hall"}, {1, "Hall"}};
    int32_t iRound = 0;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "row " << c.Row);
        auto* pList = openRow<PopupsFileHistoryList>(87);
        ASSERT_NE(pList, nullptr);
        // Received once more with the list open, so the tap meets rows laid out from this record.
        Receive(kPidHistory, history);
        Settle();
        if (iRound == 0)
            Gallery("PopupsFileHistoryList-names");
        const KitRect list = pList->List.Bounds;
        // 35 pixels below the upper edge of the row.
        Tap(KitPoint{240, list.Point1.Y + c.Row * PopupsFileHistoryList::ITEM_HEIGHT + 35}, 60);
        RunFor(400);
        const std::vector<SSent> sent = Sent();
        EXPECT_EQ(SentTo(kPidPrefix, sent), (std::vector<SSent>{{kPidPrefix, text116(c.Prefix)}}));
        EXPECT_EQ(PopupRequests(sent), (std::vector<SPopupRequest>{{87, 2, 0}}));
        ++iRound;
        m_pManager->ClosePopup(nullptr);
        Settle();
        RunFor(300);
        Sent();
    }
}
TEST_F(PopupsAutoSaveTest, TheHistoryAndVoiceNoteButtonsLieInsideTheirPanel)
{
    struct SCase
    {
        uint16_t Id;
        KitRect Panel;
    };
    // The panels' own extents, which the buttons at x 400..460 need.
    const SCase aCases[] = {{70, EwNewRect(20, 164, 460, 634)}, {72, EwNewRect(20, 220, 460, 580)}, {73, EwNewRect(20, 140, 460, 660)}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.Id);
        auto* pPopup = openRow<PopupsAutoSaveBase>(c.Id);
        ASSERT_NE(pPopup, nullptr);
        const KitRect panel = pPopup->Background.Bounds;
        EXPECT_EQ(panel.Point1.X, c.Panel.Point1.X);
        EXPECT_EQ(panel.Point2.X, c.Panel.Point2.X);
        for (const ComponentsPushButton* pButton : {&pPopup->VoiceNoteButton, &pPopup->HistoryButton})
        {
            // A popup that does not add the button leaves it without an owner, and there is no
            // place in the panel to check.
            if (!pButton->Owner())
                continue;
            const KitRect r = pButton->Bounds;
            EXPECT_GE(r.Point1.X, panel.Point1.X);
            EXPECT_LE(r.Point2.X, panel.Point2.X);
            // The panel's colour right of the button, where it ended before.
            Render();
            // Compares two pixels on one line, 4 above the button: 2 inside its right edge and 2
            // inside the panel's left edge. Equal colours mean the panel's ground reaches that
            // far; for a button ending at 460 in a panel starting at 20, the pixels are at x 458
            // and 22.
            EXPECT_EQ(Rgb(r.Point2.X - 2, r.Point1.Y - 4), Rgb(panel.Point1.X + 2, r.Point1.Y - 4));
        }
        Gallery("PopupsAutoSave-" + std::to_string(c.Id) + "-panel");
        CloseAllPopups();
    }
}
}  // namespace
}  // namespace popups_auto_save_test
