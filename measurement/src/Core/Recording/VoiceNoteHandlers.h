#pragma once
// The core's side of voice notes: the displays' record, play, delete and
// gain commands, the 5-minute limit, the seconds shown while a note is
// recorded or played, and the relays of the playback's block requests.
//
// Core thread only.

#include "Core/CoreParamHandler.h"

#include <cstdint>

namespace Qor_Engine
{
class CVoiceNoteTimerHandler final : public CCoreParamHandler
{
public:
    static constexpr unsigned COUNT_MS = 1000;
    static constexpr unsigned RECORD_LIMIT_MS = 300000;
    enum EMode : uint32_t
    {
        NONE = 0,
        RECORDING = 1,
        PLAYING = 2,
    };

    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_TIMER); }
    void handleUiParam(CStdMsg&) override {}
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override;

    void startRecord();
    void startPlay();
    void countSecond();
    // The buttons return to 0 on every display.
    void stopAutomatically();
    void stopManually();
    void reset();
    // The VOICE_NOTE_TIMER value: the seconds as a timer record with its
    // fourth byte 1, or 0 without a note.
    uint32_t timerValue() const;
    EMode mode() const { return m_eMode; }

private:
    void stop(bool bButtons);
    void update();

    uint32_t m_u32Recorded = 0;
    uint32_t m_u32Played = 0;
    EMode m_eMode = NONE;
    bool m_bPresent = false;
};

class CVoiceNoteRecordHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_REC); }
    void handleUiParam(CStdMsg& msg) override;
    static bool isRecordingAllowed();
};

class CVoiceNoteRecordingStopHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_RECORDING_STOP); }
    void handleVoiceNoteRecParam(CStdMsg& msg) override;
};

class CVoiceNotePlayHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_PLAY); }
    void handleUiParam(CStdMsg& msg) override;
    // The playback has ended.
    void handleDspParam(CStdMsg& msg) override;
    static bool isPlayAllowed();
};

class CVoiceNotePlaybackGainHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_PLAYBACK_GAIN); }
    void handleUiParam(CStdMsg& msg) override;
};

class CVoiceNoteCountHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_TIME_COUNT_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CVoiceNoteRecTimeOutHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_REC_TIMEOUT_TRIGGER); }
    void handlePeriodicParam(CStdMsg& msg) override;
};

class CVoiceNoteDeleteHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICE_NOTE_DELETE); }
    void handleUiParam(CStdMsg& msg) override;
};

// VOICENOTE_PLAY_NEXT_BLOCK_REQ from the signal processing to the
// recording thread.
class CVoiceNotePlayBackHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override { return registerMyParam(CParams::VOICENOTE_PLAY_NEXT_BLOCK_REQ); }
    void handleDspParam(CStdMsg& msg) override;
};

// VOICENOTE_PLAY_DEBUG_IS_BLOCK_FILLED_RESP from the recording thread to the
// software-test tool.
class CVoiceNotePlayBackDebugHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override
    {
        return registerMyParam(CParams::VOICENOTE_PLAY_DEBUG_IS_BLOCK_FILLED_RESP);
    }
    void handleRecordingParam(CStdMsg& msg) override;
};

extern CVoiceNoteTimerHandler VoiceNoteTimerHandler;
extern CVoiceNoteRecordHandler VoiceNoteRecordHandler;
extern CVoiceNoteRecordingStopHandler VoiceNoteRecordingStopHandler;
extern CVoiceNotePlayHandler VoiceNotePlayHandler;
extern CVoiceNotePlaybackGainHandler VoiceNotePlaybackGainHandler;
extern CVoiceNoteCountHandler VoiceNoteCountHandler;
extern CVoiceNoteRecTimeOutHandler VoiceNoteRecTimeOutHandler;
extern CVoiceNoteDeleteHandler VoiceNoteDeleteHandler;
extern CVoiceNotePlayBackHandler VoiceNotePlayBackHandler;
extern CVoiceNotePlayBackDebugHandler VoiceNotePlayBackDebugHandler;
}  // namespace Qor_Engine
