// The voice-note recorder on the test clock, opened from its row of the
// measurement display's popup table: which controls the reported recorder
// state allows, what each control sends, and that only OK closes it.
#include "Application/ApplicationPopupClasses.h"
#include "FrontisPopupTable.h"
#include "Parameters/Parameters.h"
#include "PopupBench.h"
#include "Popups/PopupsVoiceNotesPopup.h"

#include <gtest/gtest.h>

#include <vector>

namespace popups_voice_notes_popup_test
{
namespace
{
using namespace displaytest;

constexpr uint32_t kPidRec = 692;
constexpr uint32_t kPidPlay = 695;
constexpr uint32_t kPidGain = 698;
constexpr uint32_t kPidTimer = 701;
constexpr uint32_t kPidDelete = 704;
constexpr uint16_t kVoiceNote = 169;

class PopupsVoiceNotesPopupTest : public PopupBench
{
protected:
    void SetUp() override
    {
        PopupBench::SetUp();
        AddPopupLayer();
        // These references keep the parameters, and the values received below, alive for the whole
        // test.
        for (ParameterParameter* pParameter :
             {static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_REC)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_PLAY)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_TIMER)),
              static_cast<ParameterParameter*>(EwGetAutoObject(ParametersVOICE_NOTE_PLAYBACK_GAIN))})
            m_aKeep.push_back(pParameter);
        // The values arrive before the popup opens, so each test starts with an idle recorder, no
        // note and a gain of 50, from which the slider test counts.
        Receive(kPidRec, le32(0));
        Receive(kPidPlay, le32(0));
        Receive(kPidTimer, {0, 0, 0, 0});
        Receive(kPidGain, le32(50));
        Settle();
        m_pPopup = OpenRow<PopupsVoiceNotesPopup>(m_Table, kVoiceNote, m_aKeep);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use m_pPopup
        // without checking it again.
        ASSERT_NE(m_pPopup, nullptr);
    }
    static bool enabled(const CoreView& view) { return view.HasState(KitViewStateEnabled); }
    // The centre comes from the view's own Bounds with no owner offsets added, so this fits views
    // whose owners stand at the screen's origin. The run afterwards lets the press and its effects
    // finish before the caller reads Sent().
    void tap(const CoreRectView& view)
    {
        const KitRect r = view.Bounds;
        Tap(KitPoint{(r.Point1.X + r.Point2.X) / 2, (r.Point1.Y + r.Point2.Y) / 2}, 60);
        RunFor(300);
    }

    const ApplicationPopupClassTable m_Table = FrontisPopupClasses();
    std::vector<KitRef<KitObject>> m_aKeep;
    PopupsVoiceNotesPopup* m_pPopup = nullptr;
};

TEST_F(PopupsVoiceNotesPopupTest, TheControlsFollowTheRecordersState)
{
    struct SCase
    {
        uint32_t Rec, Play;
        uint8_t Defined;
        bool RecordOn, PlayOn, DeleteOn, OkOn;
    };
    // The rows run in order on one open popup, so they check the changes between states as well as
    // the states. The last row repeats the values of the first, now after a note has been recorded
    // and played.
    constexpr SCase kaCases[] = {
        {0, 0, 0, true, false, false, true},    // no note yet
        {1, 0, 0, true, false, false, false},   // recording
        {1, 0, 1, true, false, false, false},   // recording, the timer running
        {0, 0, 1, true, true, true, true},      // stopped with a note
        {0, 1, 1, false, true, false, false},   // playing
        {0, 0, 0, true, false, false, true},    // deleted
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "rec " << c.Rec << " play " << c.Play << " defined " << int(c.Defined));
        Receive(kPidRec, le32(c.Rec));
        Receive(kPidPlay, le32(c.Play));
        // The last byte is Defined; the other three stay the same in every row, so the flag alone
        // tells a note from none.
        Receive(kPidTimer, {0, 0, 7, c.Defined});
        Settle();
        EXPECT_EQ(enabled(m_pPopup->RecordButton), c.RecordOn);
        EXPECT_EQ(enabled(m_pPopup->PlayButton), c.PlayOn);
        EXPECT_EQ(enabled(m_pPopup->DeleteButton), c.DeleteOn);
        EXPECT_EQ(m_pPopup->OkEnabled, c.OkOn);
        // Enter confirms only while nothing records or plays.
        Key(UtilsPopup::KEYCODE_ENTER);
        RunFor(300);
        // Enter sends a request to close and leaves the popup open, which is why the following
        // rows can go on using m_pPopup. Reading Sent() here also clears the round's messages for
        // the next row.
        const std::vector<SPopupRequest> closes = PopupRequests(Sent());
        const std::vector<SPopupRequest> expected =
            c.OkOn ? std::vector<SPopupRequest>{{kVoiceNote, 2, 0}} : std::vector<SPopupRequest>{};
        EXPECT_EQ(closes, expected);
    }
}

TEST_F(PopupsVoiceNotesPopupTest, EscapeAndOutsideTouchesDoNothing)
{
    Key(UtilsPopup::KEYCODE_ESCAPE);
    Tap(KitPoint{240, 100}, 60);
    RunFor(300);
    EXPECT_TRUE(WithoutRequests(Sent()).empty());
    EXPECT_EQ(m_pManager->GetCurrentPopup(), m_pPopup);
}

TEST_F(PopupsVoiceNotesPopupTest, RecordPlayAndDeleteSendTheirRequests)
{
    tap(m_pPopup->RecordButton);
    // The tap leaves the recorder value at 1. Until a 0 comes back, the Play button would stay
    // disabled, as in the recording rows of the state table.
    EXPECT_EQ(SentTo(kPidRec, Sent()), (std::vector<SSent>{{kPidRec, le32(1)}}));
    // The measurement program stops the recording with a note.
    Receive(kPidRec, le32(0));
    // Defined is 1 here, which is what enables Play and Delete once the recorder is idle.
    Receive(kPidTimer, {0, 0, 9, 1});
    Settle();
    tap(m_pPopup->PlayButton);
    EXPECT_EQ(SentTo(kPidPlay, Sent()), (std::vector<SSent>{{kPidPlay, le32(1)}}));
    // Delete is disabled while Play is 1, so playback has to be reported as ended before the taps
    // below.
    Receive(kPidPlay, le32(0));
    Settle();
    // Every press deletes, the value never changes.
    tap(m_pPopup->DeleteButton);
    tap(m_pPopup->DeleteButton);
    EXPECT_EQ(SentTo(kPidDelete, Sent()).size(), 2u);
    Gallery("PopupsVoiceNotesPopup-note");
}

TEST_F(PopupsVoiceNotesPopupTest, OneSliderStepChangesTheGainByFiveAtOnce)
{
    // The focus is set on two levels, the slider component in the popup and the inner slider in
    // that component, so that the arrow keys reach the inner one.
    m_pPopup->OnSetFocus(&m_pPopup->VolumeSlider);
    m_pPopup->VolumeSlider.OnSetFocus(&m_pPopup->VolumeSlider.Slider);
    Settle();
    Key(KitKeyRight);
    Settle();
    EXPECT_EQ(SentTo(kPidGain, Sent()), (std::vector<SSent>{{kPidGain, le32(55)}}));
    for (int32_t i = 0; i < 2; ++i)
    {
        Key(KitKeyLeft);
        Settle();
    }
    // The 55 was taken out by the earlier Sent(), so the list starts with the steps down from it:
    // 55 to 50, then 50 to 45, one message for each key.
    EXPECT_EQ(SentTo(kPidGain, Sent()), (std::vector<SSent>{{kPidGain, le32(50)}, {kPidGain, le32(45)}}));
}
}  // namespace
}  // namespace popups_voice_notes_popup_test
