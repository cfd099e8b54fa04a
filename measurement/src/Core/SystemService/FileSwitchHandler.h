#pragma once
// The hand-over of the file switches from the system service to the
// signal-processing thread, and the audio-file split interval that one of
// them sets.
//
// FILE_SWITCH arrives in the core thread (one bit per switch file found on
// the storage card); the signal-processing thread waits for it at its start
// before it reads any switch (the program wires the handler to it as its
// CFileSwitchArrival). Both sides use the handler's lock; everything else of
// the handler runs in the core thread.

#include "Core/CoreParamHandler.h"
#include "DSP/Thread/FileSwitchArrival.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Qor_Engine
{
class CFileSwitchHandler final : public CCoreParamHandler, public CFileSwitchArrival
{
public:
    static constexpr unsigned WAIT_MS = 100;

    bool registerObjectToDispatcher() override;
    // FILE_SWITCH: stored in the parameter memory, the split interval read
    // from the card, the M8 pin-4 setting sent to the signal processing
    // again, and the signal processing woken.
    void handlePavoCoreParam(CStdMsg& msg) override;

    // Whether a FILE_SWITCH other than 0 has arrived.
    bool switchesReceived() const override;
    // The flag at once when set; else waits up to 100 ms for it.
    bool waitForFileSwitches() override;
    uint32_t receivedSwitches() const override;
    // A message of the id with its stored value from MFCORE to the signal
    // processing.
    void notifyDspM8(CParams::Enum eId);

private:
    mutable std::mutex m_Lock;
    std::condition_variable m_Received;
    bool m_bSwitchesReceived = false;
    uint32_t m_u32Switches = 0;
};

// The interval at which audio recordings are split into files: 3600 s, or
// what the switch file "AudioFileSplitSetup.txt" says when it names a valid
// interval. Written by the core thread, read by the signal-processing thread
// and the recording set-up.
class CAudioFileSplitSetup
{
public:
    static constexpr uint32_t DEFAULT_SECONDS = 3600;
    static constexpr uint32_t MIN_SECONDS = 5;
    static constexpr unsigned MAX_CHARACTERS = 9;

    // Back to 3600 s, then the switch file's number when it is valid.
    void readFromSdCard();
    // Valid: 5 .. 3600 and a whole divisor of 3600; an invalid value is
    // logged at INFO with the reason.
    static bool isValid(int32_t i32Seconds);

    uint32_t getIntervalSeconds() const { return m_u32IntervalSeconds.load(); }
    bool isFromCard() const { return m_bFromCard.load(); }

private:
    std::atomic<uint32_t> m_u32IntervalSeconds{DEFAULT_SECONDS};
    std::atomic<bool> m_bFromCard{false};
};

extern CFileSwitchHandler FileSwitchHandler;
extern CAudioFileSplitSetup AudioFileSplitSetup;
}  // namespace Qor_Engine
