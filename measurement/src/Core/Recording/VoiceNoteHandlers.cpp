/*
 * Runs voice notes as a small state machine in VoiceNoteTimerHandler, with the stored record and
 * play parameters serving as button states. A display's command is checked against those
 * parameters, starts the counter and goes to the recorder or the signal processing. Stopping takes
 * two steps: the request is sent out, and the message that comes back ends the counting and
 * releases the button. Recording also ends by itself through a one-shot limit timer.
 */
#include "Core/Recording/VoiceNoteHandlers.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/SavePath.h"
#include "Core/SlmSettings/TimerSettings.h"
#include "Core/ThreadAccessors.h"
#include "GlobalStateBits.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <cstring>

namespace Qor_Engine
{
CVoiceNoteRecordHandler VoiceNoteRecordHandler;
CVoiceNoteRecordingStopHandler VoiceNoteRecordingStopHandler;
CVoiceNotePlayHandler VoiceNotePlayHandler;
CVoiceNotePlaybackGainHandler VoiceNotePlaybackGainHandler;
CVoiceNoteTimerHandler VoiceNoteTimerHandler;
CVoiceNoteCountHandler VoiceNoteCountHandler;
CVoiceNoteRecTimeOutHandler VoiceNoteRecTimeOutHandler;
CVoiceNoteDeleteHandler VoiceNoteDeleteHandler;
CVoiceNotePlayBackHandler VoiceNotePlayBackHandler;
CVoiceNotePlayBackDebugHandler VoiceNotePlayBackDebugHandler;

namespace
{
void sendToAllDisplays(CParams::Enum eId, uint32_t u32Value)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, u32Value, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToUi(msg);
}

void sendToRecorder(CParams::Enum eId)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, 0u, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToVoiceNoteRec(msg);
}

void sendPlayToDsp(uint32_t u32On)
{
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::VOICE_NOTE_PLAY, u32On, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDsp(msg);
}

// The stored button back to 0 on every display, when it was 1.
void releaseButton(CParams::Enum eId)
{
    // A button that is not pressed needs neither a write nor a message to the displays.
    if (ParamData.getValue(eId) != 1)
        return;
    const uint32_t u32Off = 0;
    ParamData.setValue(eId, &u32Off, sizeof(u32Off));
    sendToAllDisplays(eId, 0);
}

void store(CParams::Enum eId, uint32_t u32Value)
{
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
}
}  // namespace

// The seconds counter.

uint32_t CVoiceNoteTimerHandler::timerValue() const
{
    // Zero means no note at all; a note of zero seconds differs from it by its Defined byte.
    if (!m_bPresent)
        return 0;
    CTimer::SData rec{};
    // Outside playback the recorded length is shown, also when idle. For a 12 s note stopped 5 s
    // into playback the display goes from 5 back to 12.
    CTimerManager::getTimerFromValue(rec, m_eMode == PLAYING ? m_u32Played : m_u32Recorded);
    rec.Defined = 1;
    uint32_t u32Value = 0;
    // The record travels as a plain 32-bit value, so its first four bytes are copied as they are.
    std::memcpy(&u32Value, &rec, sizeof(u32Value));
    return u32Value;
}

void CVoiceNoteTimerHandler::update()
{
    sendToAllDisplays(CParams::VOICE_NOTE_TIMER, timerValue());
}

void CVoiceNoteTimerHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    CStdMsg msg = CCoreOutbox::makeMsg(eId, timerValue(), u32Client);
    CoreOutbox.sendToUi(msg);
}

void CVoiceNoteTimerHandler::startRecord()
{
    coreTimers()->registerTimer(CParams::VOICE_NOTE_TIME_COUNT_TRIGGER, COUNT_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_PERIODIC);
    // Runs beside the seconds counter and fires once, after 300 s, unless stop removes it earlier.
    coreTimers()->registerTimer(CParams::VOICE_NOTE_REC_TIMEOUT_TRIGGER, RECORD_LIMIT_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
    m_u32Recorded = 0;
    m_u32Played = 0;
    m_eMode = RECORDING;
    m_bPresent = true;
    update();
}

void CVoiceNoteTimerHandler::startPlay()
{
    coreTimers()->registerTimer(CParams::VOICE_NOTE_TIME_COUNT_TRIGGER, COUNT_MS, ICommQSCore(),
                                CPeriodicEvent::TIMER_PERIODIC);
    // Only the played seconds start afresh; the recorded length must survive, as it is shown again
    // after playback.
    m_u32Played = 0;
    m_eMode = PLAYING;
    sendPlayToDsp(1);
    update();
}

void CVoiceNoteTimerHandler::countSecond()
{
    // A tick that arrives after the stop finds NONE and counts nothing; the displays merely get
    // the same value again.
    if (m_eMode == RECORDING)
        ++m_u32Recorded;
    else if (m_eMode == PLAYING)
        ++m_u32Played;
    update();
}

void CVoiceNoteTimerHandler::stop(bool bButtons)
{
    // The mode tells which button to release and whether the limit timer was armed, so it may be
    // set to NONE only after these steps.
    if (bButtons && m_eMode == RECORDING)
        releaseButton(CParams::VOICE_NOTE_REC);
    if (bButtons && m_eMode == PLAYING)
        releaseButton(CParams::VOICE_NOTE_PLAY);
    coreTimers()->removeTimer(CParams::VOICE_NOTE_TIME_COUNT_TRIGGER);
    if (m_eMode == RECORDING)
        coreTimers()->removeTimer(CParams::VOICE_NOTE_REC_TIMEOUT_TRIGGER);
    m_eMode = NONE;
    update();
}

void CVoiceNoteTimerHandler::stopAutomatically()
{
    stop(true);
}

void CVoiceNoteTimerHandler::stopManually()
{
    stop(false);
}

void CVoiceNoteTimerHandler::reset()
{
    m_u32Recorded = 0;
    m_u32Played = 0;
    m_eMode = NONE;
    // Makes timerValue return 0, so the displays show no note instead of one with zero seconds.
    m_bPresent = false;
    update();
}

// Record and play.

bool CVoiceNoteRecordHandler::isRecordingAllowed()
{
    // Record and play shut each other out through their stored button values, so both must be back
    // at 0 in time or the other stays refused.
    return ParamData.getValue(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME) != 1 &&
           ParamData.getValue(CParams::VOICE_NOTE_PLAY) != 1 &&
           !GlobalStateA.isSet(CGlobalStateSetA::AUDIO_REC_PERMANENTLY_DISABLED);
}

void CVoiceNoteRecordHandler::handleUiParam(CStdMsg& msg)
{
    if (!isRecordingAllowed())
    {
        // The display that asked may already show its button pressed; the 0 puts it back.
        sendToAllDisplays(CParams::VOICE_NOTE_REC, 0);
        return;
    }
    const uint32_t u32Stored = ParamData.getValue(CParams::VOICE_NOTE_REC);
    // Any value other than 0 counts as pressed, so 5 is compared and handled as 1.
    const uint32_t u32Request = msg.getUInt() != 0 ? 1 : 0;
    // A repeated request changes nothing, and the displays are told what
    // the instrument does.
    if (u32Request == u32Stored)
    {
        sendToAllDisplays(CParams::VOICE_NOTE_REC, u32Stored);
        return;
    }
    // Only the start stores the new value. On a stop the stored 1 remains until the recorder's own
    // stop message reaches stopAutomatically, where releaseButton needs to find it. Until then
    // playback stays refused.
    if (u32Request == 1)
    {
        VoiceNoteTimerHandler.startRecord();
        sendToRecorder(CParams::VOICE_NOTE_RECORDING_START);
        store(CParams::VOICE_NOTE_REC, 1);
    }
    else
        sendToRecorder(CParams::VOICE_NOTE_RECORDING_STOP);
    sendToAllDisplays(CParams::VOICE_NOTE_REC, u32Request);
}

void CVoiceNoteRecordingStopHandler::handleVoiceNoteRecParam(CStdMsg&)
{
    // Reached after a requested stop as well as when the recorder ends by itself; both release the
    // button here.
    VoiceNoteTimerHandler.stopAutomatically();
}

bool CVoiceNotePlayHandler::isPlayAllowed()
{
    // The flag that disables audio recording is not asked, so an existing note can still be
    // played.
    return ParamData.getValue(CParams::TRIGGER_POWER_LOSS_MEAS_RESUME) != 1 &&
           ParamData.getValue(CParams::VOICE_NOTE_REC) != 1;
}

void CVoiceNotePlayHandler::handleUiParam(CStdMsg& msg)
{
    if (!isPlayAllowed())
    {
        sendToAllDisplays(CParams::VOICE_NOTE_PLAY, 0);
        return;
    }
    const uint32_t u32Stored = ParamData.getValue(CParams::VOICE_NOTE_PLAY);
    const uint32_t u32Request = msg.getUInt() != 0 ? 1 : 0;
    if (u32Request == u32Stored)
    {
        sendToAllDisplays(CParams::VOICE_NOTE_PLAY, u32Stored);
        return;
    }
    // As with recording, a stop leaves the stored 1 in place; the signal processing's answer in
    // handleDspParam clears it.
    if (u32Request == 1)
    {
        VoiceNoteTimerHandler.startPlay();
        store(CParams::VOICE_NOTE_PLAY, 1);
    }
    else
        sendPlayToDsp(0);
    sendToAllDisplays(CParams::VOICE_NOTE_PLAY, u32Request);
}

void CVoiceNotePlayHandler::handleDspParam(CStdMsg&)
{
    VoiceNoteTimerHandler.stopAutomatically();
}

void CVoiceNotePlaybackGainHandler::handleUiParam(CStdMsg& msg)
{
    storeMsgValue(msg);
    // The message keeps the sender's client number, which names the display to leave out: it has
    // the new gain already.
    CStdMsg others = CCoreOutbox::makeMsg(CParams::VOICE_NOTE_PLAYBACK_GAIN, msg.getUInt(), msg.getClient());
    CoreOutbox.sendToAllUisExceptClient(others);
    CStdMsg dsp = CCoreOutbox::makeMsg(CParams::VOICE_NOTE_PLAYBACK_GAIN, msg.getUInt(), CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToDsp(dsp);
}

// Timers.

void CVoiceNoteCountHandler::handlePeriodicParam(CStdMsg&)
{
    VoiceNoteTimerHandler.countSecond();
}

void CVoiceNoteRecTimeOutHandler::handlePeriodicParam(CStdMsg&)
{
    // Releases the button and ends the counting at once, without waiting for the recorder. When
    // its stop message follows, the mode is already NONE and no button is touched again.
    VoiceNoteTimerHandler.stopAutomatically();
    sendToRecorder(CParams::VOICE_NOTE_RECORDING_STOP);
}

// Delete: the note in the temporary folder goes.

void CVoiceNoteDeleteHandler::handleUiParam(CStdMsg&)
{
    VoiceNoteTimerHandler.reset();
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingPathSetup::SData));
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "VOICE_NOTE_DELETE: no payload buffer free");
        return;
    }
    auto* pSetup = static_cast<CRecordingPathSetup::SData*>(h.dataptr());
    // A heap buffer may hold old content, so it is cleared before getNow fills it in.
    std::memset(pSetup, 0, sizeof(*pSetup));
    try
    {
        SavePathObj.getNow(pSetup);
    }
    catch (const CSavePathException& e)
    {
        ZEL_LOG(ERROR, "VOICE_NOTE_DELETE: %s", e.what());
        // No message has taken the buffer yet, so it has to be given back here or it would be
        // lost.
        h.free();
        return;
    }
    CStdMsg msg = CCoreOutbox::makeMsg(CParams::VOICE_NOTE_REMOVE_FROM_DISK, h, CCoreOutbox::CLIENT_ALL);
    CoreOutbox.sendToRecording(msg);
}

// Playback relays.

void CVoiceNotePlayBackHandler::handleDspParam(CStdMsg& msg)
{
    // Passed on unread: the signal processing sets the pace by asking for each next block, and the
    // recording thread supplies it.
    CoreOutbox.sendToRecording(msg);
}

void CVoiceNotePlayBackDebugHandler::handleRecordingParam(CStdMsg& msg)
{
    CoreOutbox.sendToSwTest(msg);
}
}  // namespace Qor_Engine
