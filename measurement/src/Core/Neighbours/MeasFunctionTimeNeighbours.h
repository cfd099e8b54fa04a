#pragma once
// What a change of the measurement function and the display clock call of
// their neighbours: the remote handler of the recording folder structure and
// the state-of-health stream's minute tick. Each is reached through its
// accessor; the program chooses the object behind it where it is wired
// together (Core/StaticThreads.cpp).
//
// Core thread.

#include <cstdint>

namespace Qor_Engine
{
// SLM_RECORDING_FOLDER_STRUCTURE as the remote service's handler sees it.
class CRecordingFolderStructureItf
{
public:
    virtual ~CRecordingFolderStructureItf() = default;
    // 0 while the level meter is not the active function, else the stored
    // value.
    virtual uint32_t getValue() = 0;
    // Bit 13 of GLOBAL_STATE_SET_A follows getValue() == 1
    // ("noisemonitoring"), published when it changed.
    virtual void updateGlobalState() = 0;
};
CRecordingFolderStructureItf& AsciiRemRecordingFolderStructureHandler();

// The state-of-health stream's minute tick.
class CSohStreamDataTickItf
{
public:
    virtual ~CSohStreamDataTickItf() = default;
    // Whether the packed time (hour, minute, second bytes) starts a minute.
    virtual bool isStreamTick(uint32_t u32PackedTime) = 0;
    virtual void onStreamTick() = 0;
};
CSohStreamDataTickItf& SohStreamDataTickHandler();
}  // namespace Qor_Engine
