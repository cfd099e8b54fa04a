#pragma once
// The core's part in every audio file: the setups from the signal
// processing and the voice-note recorder are completed here (hardware,
// general and path setup, file index, format by function) and event
// recordings are placed into numbered event folders; data and stops follow
// them to the recording thread.
//
// Core thread only.

#include "Core/CoreParamHandler.h"
#include "Core/Neighbours/RunStatusNeighbours.h"
#include "Payloads/RecordingSetup.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CAudioEventPath
{
public:
    static constexpr uint32_t MAX_EVENTS = 9999;
    static constexpr uint32_t EVENTS_PER_FOLDER = 100;
    struct SRange
    {
        uint32_t u32First;
        uint32_t u32Last;
    };
    // {1, 100}, {101, 200}, ..., {9901, 9999}: the events of each folder.
    static const std::array<SRange, 100> m_FolderIdx;

    void reset();
    void setContinuation(bool bContinuation) { m_bContinuation = bContinuation; }
    // Numbers the event of an event-driven setup and names its folder in
    // the path setup. False for the setup that would begin event 10000,
    // which must not reach the recording thread.
    bool setup(CRecordingAudioSetup::SData* pSetup);
    bool isLimitPassed() const { return m_u32Event > MAX_EVENTS; }
    uint32_t eventNumber() const { return m_u32Event; }

private:
    uint32_t m_u32EventsInFolder = 0;
    uint32_t m_u32Event = 0;
    uint32_t m_u32Folder = 0;
    bool m_bContinuation = false;
};

// RECORDING_AUDIO_START and RECORDING_AUDIO_SPLITTING.
class CAudioFileSetupHandler final : public CCoreParamHandler, public CAudioFileSetupItf
{
public:
    bool registerObjectToDispatcher() override;
    void handleDspParam(CStdMsg& msg) override { completeAndForward(msg); }
    void handleVoiceNoteRecParam(CStdMsg& msg) override { completeAndForward(msg); }
    void resetFileIndex() override;

    // Whether the setup goes on to the recording thread; the setup is
    // completed in place.
    bool completeSetup(CParams::Enum eId, CRecordingAudioSetup::SData* pSetup);
    const CAudioEventPath& eventPath() const { return m_EventPath; }
    uint32_t fileIndex() const { return m_u32FileIndex; }

private:
    void completeAndForward(CStdMsg& msg);
    static bool isAnyMarkerActive();
    static bool isEventSetupActive();

    CAudioEventPath m_EventPath;
    uint32_t m_u32FileIndex = 1;
};

// RECORDING_AUDIO_DATA and RECORDING_AUDIO_STOP.
class CAudioFileDataHandler final : public CCoreParamHandler
{
public:
    bool registerObjectToDispatcher() override;
    void handleDspParam(CStdMsg& msg) override { forward(msg); }
    void handleVoiceNoteRecParam(CStdMsg& msg) override { forward(msg); }

private:
    static void forward(CStdMsg& msg);
};

extern CAudioFileSetupHandler AudioFileSetupHandlerObj;
extern CAudioFileDataHandler AudioFileDataHandlerObj;
}  // namespace Qor_Engine
