#pragma once
// What the run-state control and the measurement series reach outside their
// own folders. Each is a small interface so that they run block by block in
// tests with fakes, and so that the level engine and the signal-processing
// thread plug in their own objects.

#include "DSP/SLM/LevelBlocks.h"
#include "ValueSets/RecordingSelections.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <cstdint>

namespace Qor_Engine
{
class CStdMsg;

// Messages of the signal-processing thread to the core; never blocks.
class CDspMsgSink
{
public:
    virtual ~CDspMsgSink() = default;
    virtual void send(CStdMsg& msg) = 0;
};

// Into the core thread's queue (a full queue costs the message, counted there).
class CDspToCoreSink final : public CDspMsgSink
{
public:
    void send(CStdMsg& msg) override;
};
CDspMsgSink& DspToCore();

// Monotonic and wall-clock time.
class CRunStateClock
{
public:
    virtual ~CRunStateClock() = default;
    virtual uint64_t monotonicMs() = 0;
    virtual uint64_t epochMs() = 0;  // 0 when the clock cannot be read
};
CRunStateClock& SystemRunStateClock();

// The level engine's part in a measurement run (implemented by the engine).
class CSLRunStateItf
{
public:
    enum ERecLine : uint32_t
    {
        REC_LINE_INTERVAL = 0,
        REC_LINE_FINAL = 1,
    };
    virtual ~CSLRunStateItf() = default;
    virtual unsigned GetActualSettlingTimeMsOnStart() = 0;
    virtual void DoFastSettlingOnStart() = 0;
    virtual void CopyPreLEQ() = 0;
    virtual void SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload, bool bPause,
                               ERecLine eLine) = 0;
    virtual void SendReporting(long long i64CycleStartMs, unsigned u32TimerMs, unsigned u32CycleLengthMs,
                               bool bOverload, CSlmResultReportStatus::Enum eStatus) = 0;
    // The result record of the running measurement so far, sent without
    // ending or resetting anything: what a power loss leaves to finish from.
    virtual void SendProvisionalReporting(long long i64StartMs, unsigned u32TimerMs, unsigned u32MeasMs,
                                          bool bOverload) = 0;
    virtual void SendWeatherRecording(unsigned u32TimerMs, unsigned u32MeasMs, unsigned u32IntervalMs) = 0;
    virtual void SendLumexLiveDataNow(unsigned u32MeasMs) = 0;
    virtual void ResetOVRemote() = 0;
    virtual void ResetLoggingAndXTChart() = 0;
};

// Neighbours of the run in the signal-processing thread: the active function,
// audio recording, marker statistics and the audio clock synchronisation.
class CRunStateNeighbours
{
public:
    virtual ~CRunStateNeighbours() = default;
    virtual bool isSpeechIntelligibility() = 0;
    virtual CRecordingAudioMode::Enum getRecordingAudioMode() = 0;
    virtual void markAudioRecordingSplit() = 0;
    virtual bool isEventAudioRecordingFinished() = 0;
    virtual void resetMarkerAndTopLineStatistics() = 0;
    virtual bool isAudioClockSyncEnabled() = 0;
    // Restart of its block count with the calibrate flag set.
    virtual void restartAudioClockSyncCalibration() = 0;
    virtual void enableAudioClockSync(bool bEnable) = 0;
};

// The DSP set-up handshake: while any of its flags is set, no result goes to
// the displays, while the levels and the run keep going.
class CDspSetupGate
{
public:
    virtual ~CDspSetupGate() = default;
    virtual bool isSetupPending() const = 0;
};

// Start time, length and overload of the position just closed, for the
// measurement series.
struct SPositionParam
{
    uint64_t u64StartTime;  // epoch ms
    uint32_t u32Param;      // length in ms
    bool bFlag;             // overload
};
}  // namespace Qor_Engine
