// The core's voice-note commands: the guards of a record request, the
// answer to a repeated request, the 5-minute limit with its buttons, the
// seconds counter and delete.

#include "Core/GlobalState/GlobalState.h"
#include "Core/Recording/SavePath.h"
#include "Core/Recording/VoiceNoteHandlers.h"
#include "Core/RunStatus/tests/RunStatusTestFixture.h"
#include "GlobalStateBits.h"
#include "pevent/PeriodicEvent.h"

#include <gtest/gtest.h>

namespace voice_note_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CCoreTimers
{
public:
    CCoreTimers() { setCoreTimers(&m_Timers); }
    ~CCoreTimers() { setCoreTimers(nullptr); }
    CPeriodicEvent& timers() { return m_Timers; }

private:
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
};

class CVoiceNoteHandlersTest : public CRunStatusTest
{
protected:
    CVoiceNoteHandlersTest()
    {
        watchQueue(m_Recorder);
        watchQueue(m_Core);
        setStored(CParams::VOICE_NOTE_REC, 0);
        setStored(CParams::VOICE_NOTE_PLAY, 0);
        VoiceNoteTimerHandler.reset();
        m_Links.clear();
    }
    ~CVoiceNoteHandlersTest() override
    {
        VoiceNoteTimerHandler.stopManually();
        VoiceNoteTimerHandler.reset();
        setStored(CParams::VOICE_NOTE_REC, 0);
        setStored(CParams::VOICE_NOTE_PLAY, 0);
    }
    static void press(uint32_t u32Value)
    {
        CStdMsg msg(CParams::VOICE_NOTE_REC, LOCALUI, u32Value);
        VoiceNoteRecordHandler.handleParam(msg);
    }
    std::vector<uint32_t> toRecorder()
    {
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Recorder.takeAll())
            au32.push_back(s.u32Id);
        return au32;
    }
    // The periodic messages that reached the core, handled as the core does.
    void runTicks(unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
        {
            m_Timers.timers().tick();
            for (const SSent& s : m_Core.takeAll())
            {
                CStdMsg msg(static_cast<CParams::Enum>(s.u32Id), PEVENT, s.low());
                if (s.u32Id == CParams::VOICE_NOTE_TIME_COUNT_TRIGGER)
                    VoiceNoteCountHandler.handleParam(msg);
                else if (s.u32Id == CParams::VOICE_NOTE_REC_TIMEOUT_TRIGGER)
                    VoiceNoteRecTimeOutHandler.handleParam(msg);
            }
        }
    }

    CQueueReader m_Recorder{(ICommQSVoiceNoteRec(), "qorQueueVoiceNoteRec")};
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
    CCoreTimers m_Timers;
};

TEST_F(CVoiceNoteHandlersTest, ARecordRequestIsRefusedWhilePlayingOrResumingOrDisabled)
{
    struct SCase
    {
        const char* pszName;
        CParams::Enum eId;
        uint32_t u32Value;
    };
    for (const SCase& c : {SCase{"playing", CParams::VOICE_NOTE_PLAY, 1},
                           SCase{"power-loss resume pending", CParams::TRIGGER_POWER_LOSS_MEAS_RESUME, 1}})
    {
        SCOPED_TRACE(c.pszName);
        setStored(c.eId, c.u32Value);
        press(1);
        setStored(c.eId, 0);
        EXPECT_EQ(sentValues(LOCALUI, CParams::VOICE_NOTE_REC), (std::vector<uint32_t>{0}));
        EXPECT_TRUE(toRecorder().empty());
        m_Links.clear();
    }
    GlobalStateA.setWord(CGlobalStateSetA::INITIAL | CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
    press(1);
    EXPECT_EQ(sentValues(LOCALUI, CParams::VOICE_NOTE_REC), (std::vector<uint32_t>{0}));
    EXPECT_TRUE(toRecorder().empty());
}

TEST_F(CVoiceNoteHandlersTest, ANoteStopsAfterFiveMinutesAndEveryButtonReturns)
{
    press(1);
    EXPECT_EQ(toRecorder(), (std::vector<uint32_t>{CParams::VOICE_NOTE_RECORDING_START}));
    EXPECT_EQ(ParamData.getValue(CParams::VOICE_NOTE_REC), 1u);
    EXPECT_EQ(sentValues(LOCALUI, CParams::VOICE_NOTE_REC), (std::vector<uint32_t>{1}));

    // A second press of record is no new note, and the button stays on.
    m_Links.clear();
    press(1);
    EXPECT_TRUE(toRecorder().empty());
    EXPECT_EQ(sentValues(LOCALUI, CParams::VOICE_NOTE_REC), (std::vector<uint32_t>{1}));

    // 65 s of ticks: the counter shows 00:01:05 (a tick either way) with its
    // defined byte.
    m_Links.clear();
    runTicks(651);
    const std::vector<uint32_t> shown = sentValues(LOCALUI, CParams::VOICE_NOTE_TIMER);
    ASSERT_FALSE(shown.empty());
    const uint32_t u32Last = shown.back();
    EXPECT_EQ(u32Last & 0xFF, 0u);
    EXPECT_EQ((u32Last >> 8) & 0xFF, 1u);
    EXPECT_NEAR(static_cast<double>((u32Last >> 16) & 0xFF), 5.0, 1.0);
    EXPECT_EQ(u32Last >> 24, 1u);

    // At 300 s the note ends by itself.
    m_Links.clear();
    runTicks(3000 - 651 + 2);
    EXPECT_EQ(toRecorder(), (std::vector<uint32_t>{CParams::VOICE_NOTE_RECORDING_STOP}));
    EXPECT_EQ(ParamData.getValue(CParams::VOICE_NOTE_REC), 0u);
    for (const EThreadXID eDisplay : {LOCALUI, REMOTEUI})
    {
        EXPECT_EQ(sentValues(eDisplay, CParams::VOICE_NOTE_REC), (std::vector<uint32_t>{0})) << eDisplay;
    }
    EXPECT_EQ(VoiceNoteTimerHandler.mode(), CVoiceNoteTimerHandler::NONE);
    m_Timers.timers().tick();
    EXPECT_EQ(m_Timers.timers().getTimer(CParams::VOICE_NOTE_TIME_COUNT_TRIGGER), nullptr);
    EXPECT_EQ(m_Timers.timers().getTimer(CParams::VOICE_NOTE_REC_TIMEOUT_TRIGGER), nullptr);
}

TEST_F(CVoiceNoteHandlersTest, TheTimerShowsThePlayedSecondsOfANote)
{
    press(1);
    runTicks(40);
    CStdMsg stopped(CParams::VOICE_NOTE_RECORDING_STOP, VOICNOTREC, 0u);
    VoiceNoteRecordingStopHandler.handleParam(stopped);
    m_Links.clear();

    CStdMsg play(CParams::VOICE_NOTE_PLAY, LOCALUI, 1u);
    VoiceNotePlayHandler.handleParam(play);
    EXPECT_EQ(sentValues(LOCALUI, CParams::VOICE_NOTE_PLAY), (std::vector<uint32_t>{1}));
    std::vector<uint32_t> toDsp;
    for (const SSent& sent : m_Dsp.takeAll())
        if (sent.u32Id == CParams::VOICE_NOTE_PLAY)
            toDsp.push_back(sent.low());
    EXPECT_EQ(toDsp, (std::vector<uint32_t>{1}));
    // 2 s of playing: 00:00:02, the played seconds, not the 4 s recorded.
    m_Links.clear();
    runTicks(21);
    const std::vector<uint32_t> shown = sentValues(LOCALUI, CParams::VOICE_NOTE_TIMER);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back() & 0xFFFF, 0u);
    EXPECT_EQ((shown.back() >> 16) & 0xFF, 2u);
    EXPECT_EQ(shown.back() >> 24, 1u);
    EXPECT_EQ(VoiceNoteTimerHandler.mode(), CVoiceNoteTimerHandler::PLAYING);
    CStdMsg finished(CParams::VOICE_NOTE_PLAY, DSP, 0u);
    VoiceNotePlayHandler.handleParam(finished);
    EXPECT_EQ(VoiceNoteTimerHandler.mode(), CVoiceNoteTimerHandler::NONE);
}

TEST_F(CVoiceNoteHandlersTest, DeleteForgetsTheNoteAndRemovesItsFile)
{
    SavePathObj = CSavePath();
    SavePathObj.init("P");
    press(1);
    CStdMsg stopped(CParams::VOICE_NOTE_RECORDING_STOP, VOICNOTREC, 0u);
    VoiceNoteRecordingStopHandler.handleParam(stopped);
    EXPECT_NE(VoiceNoteTimerHandler.timerValue(), 0u) << "a note of 0 s is there";
    m_Recording.takeAll();
    CStdMsg del(CParams::VOICE_NOTE_DELETE, LOCALUI, 1u);
    VoiceNoteDeleteHandler.handleParam(del);
    EXPECT_EQ(VoiceNoteTimerHandler.timerValue(), 0u);
    const std::vector<SSent> sent = m_Recording.takeAll();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::VOICE_NOTE_REMOVE_FROM_DISK));
    SavePathObj = CSavePath();
}
}  // namespace
}  // namespace voice_note_handlers_test
