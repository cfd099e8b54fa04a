#pragma once
// Audio recording of the calibrated input in the signal-processing thread:
// which samples go into a recording and when a file starts, splits and
// stops. Continuous recordings send every block; event recordings keep the
// last seconds in a pre-recording buffer, so that a file begins before the
// event that opens it, and drain that buffer at a measurement stop in rounds
// that the recording side acknowledges.
//
// The messages go to the core thread, which hands them to the recording
// thread; the files themselves are written there.
//
// Signal-processing thread only; the handlers that set the pre-recording
// length and take the acknowledgement run on it between two blocks.

#include "DSP/Filters/FadeInOut.h"
#include "DSP/RT60/DspRT60RunStateCtrl.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/SLM/LevelChainStages.h"
#include "threads/MsgPayloadHeap.h"

#include <cstdint>
#include <memory>

namespace Qor_Engine
{
class CStdMsg;

// What the recording control reaches outside its own objects: the run
// states, the event marker, the split interval, the shared heap and the core
// thread's queue. The program hands in its links where it is wired
// together; tests hand in fakes.
class CRecordingAudioLinks
{
public:
    template <class TState>
    struct TRunState
    {
        TState eNow;      // after this block's run-state step
        TState eAtEntry;  // before it
    };
    using SSlmRunState = TRunState<CDspRunStateCtrl::EState>;
    using SRT60RunState = TRunState<CDspRT60RunStateCtrl::EState>;

    virtual ~CRecordingAudioLinks() = default;
    virtual SSlmRunState slmRunState() = 0;
    virtual SRT60RunState rt60RunState() = 0;
    // The event marker's indications, each cleared as it is read.
    virtual bool takeMarkerStart() = 0;
    virtual bool takeMarkerStop() = 0;
    // Seconds of audio per file (5 .. 3600).
    virtual uint32_t audioSplitIntervalSeconds() = 0;
    // A buffer of the shared heap; INVALID_PAYLOAD_HEAPOBJECT with the code in
    // *piErr when there is none.
    virtual hheapobj_t allocPayload(unsigned u32Size, int* piErr) = 0;
    // 0, or negative when the message was lost (its payload is freed then).
    virtual int sendToCore(CStdMsg& msg) = 0;
};
// Null: links of nothing connected (no run, no marker, nothing sent).
void SetRecordingAudioLinks(CRecordingAudioLinks* pLinks);
CRecordingAudioLinks& RecordingAudioLinks();
bool IsRecordingAudioLinked();

// A ring of samples whose usable length can change between recordings. The
// storage for the longest length is taken once, at construction.
class CCircularAudioBuffer : public CNSamples
{
public:
    CCircularAudioBuffer(unsigned u32MinLength, unsigned u32MaxLength);

    // The oldest samples are overwritten when the ring is full.
    void Write(const float* pf32Samples, unsigned n);
    // Up to n samples, oldest first; the rest of out is 0. True when the ring
    // held at most n samples (it is empty now).
    bool Read(float* pf32Out, unsigned n);
    void Reset();
    // Fill and positions stay (a position beyond the new length wraps).
    void SetLength(unsigned u32Length);

    unsigned GetLength() const { return m_u32Length; }
    unsigned GetFill() const { return m_u32Fill; }
    unsigned GetMinLength() const { return m_u32MinLength; }
    unsigned GetMaxLength() const { return m_u32MaxLength; }

private:
    unsigned advance(unsigned u32Index, unsigned u32Step) const;

    std::unique_ptr<float[]> m_pf32Storage;
    unsigned m_u32Length;
    unsigned m_u32IndexLength;
    unsigned m_u32Fill = 0;
    unsigned m_u32WriteIdx = 0;
    unsigned m_u32PrevWriteIdx = 0;
    unsigned m_u32ReadIdx = 0;
    unsigned m_u32PrevReadIdx = 0;
    unsigned m_u32MinLength;
    unsigned m_u32MaxLength;
};

// The counters that place every message on the recording's sample axis, in
// samples at 96 kHz.
class CRecordingAudioSampleCount
{
public:
    static constexpr uint32_t SAMPLE_RATE_HZ = 96000;

    // Whether a new file is due in this block: (total - split base) is a
    // whole multiple of the samples per file. Before the split base (the
    // buffered audio has not reached a measurement split yet) none is.
    bool IsSplitDue() const;
    // The index of the next sample the recording receives.
    uint64_t SampleIndex() const { return m_u64Total - m_u64PreRecUsed; }

    uint64_t m_u64Total = 0;
    uint64_t m_u64EventEnd = 0;
    uint64_t m_u64PreRecLength = 0;
    uint64_t m_u64PreRecUsed = 0;
    uint64_t m_u64SplitStart = 0;
    uint64_t m_u64SplitBase = 0;
    uint64_t m_SamplesToSplit = 0;
    uint32_t m_u32SampleRate = SAMPLE_RATE_HZ;
    bool m_bSplitMarked = false;
};

// Builds and sends the recording messages; fades every new recording in.
class CRecordingAudioMsgCtrl
{
public:
    static constexpr float FADE_IN_MS = 50.0f;

    CRecordingAudioMsgCtrl();

    // The counters for a new recording, or with bSplit (event modes) rebased
    // on the measurement split.
    void MeasurementStart(bool bSplit);
    bool recordingStart();
    bool recordingSplitting();
    bool recordingData(const float* pf32Samples, unsigned n);
    // Whether a recording was open.
    bool recordingStop();
    bool recordingDataSendWrittenAck(unsigned u32Count);
    bool sendToCore(CStdMsg& msg);

    bool IsRecordingOpen() const { return m_bRecordingOpen; }

private:
    // RECORDING_AUDIO_START or _SPLITTING with the current sample index.
    bool sendSetup(CParams::Enum eId);
    void fade(float* pf32Samples, unsigned n);

    bool m_bRecordingOpen = false;
    CFadeInOut m_FadeIn;
    unsigned m_u32FadeIdx = 0;
    bool m_bFadeDone = false;
};

class CRecordingAudioCtrl final : public CNSamples, public CRecordingAudioItf
{
public:
    static constexpr unsigned MAX_PRE_REC_SAMPLES = 2880000;  // 30 s
    // Data blocks per drain round, each round acknowledged by the recording.
    static constexpr unsigned DRAIN_BLOCKS_PER_ROUND = 50;
    // How long the drain waits for an acknowledgement before it gives up.
    static constexpr float ACK_WAIT_MS = 1000.0f;
    static constexpr int REMAINING_NOT_SET = -2000000000;

    enum EState : uint32_t
    {
        IDLE = 0,
        WAIT_FOR_EVENT = 1,
        SPLIT_WHILE_WAITING = 2,
        EVENT_BEGINS = 3,
        EVENT_BEGINS_AGAIN = 4,
        EVENT_RUNNING = 5,
        EVENT_ENDS = 6,
        TAIL = 7,
        STOP_DURING_EVENT = 8,
        DRAIN = 9,
        WAIT_FOR_WRITTEN_ACK = 10,
        FINISHED = 11,
    };

    CRecordingAudioCtrl();

    void Update(const float* pf32Samples, unsigned n) override;
    // Only while no measurement runs.
    void SetRecAudioCircularBufferLength(unsigned u32Ms);
    // The recording side has handled every message up to the sent count.
    void SetRecDataWrittenAck(uint32_t u32Count);
    // The measurement splits (not in its stop state).
    void MarkSplit();

    void RecordingAudioContinuous(const float* pf32Samples, unsigned n);
    void RecordingAudioOnEvent(const float* pf32Samples, unsigned n);

    EState GetState() const { return m_eState; }
    const CCircularAudioBuffer& GetBuffer() const { return m_Buffer; }

private:
    struct SDataSentOnStop
    {
        uint32_t NReceived = 0;
        uint32_t NSent = 0;
    };

    void recordingRT60(const float* pf32Samples, unsigned n);
    // The event state step; false when it ends the block.
    bool eventStep(unsigned n);
    void drainRound(unsigned n);
    void finishDrain();

    CCircularAudioBuffer m_Buffer;
    float m_af32Block[MAX_NSAMPLES] = {};
    EState m_eState = IDLE;
    bool m_bBuffering = false;
    bool m_bStreaming = false;
    bool m_bDraining = false;
    int m_iRemaining = 0;
    bool m_bSplitPending = false;
    bool m_bWrittenAckReceived = false;
    SDataSentOnStop m_RecDataSentOnStop;
    bool m_bBufferEmptied = false;
    unsigned m_u32AckWaitBlocks = 0;
};

extern CRecordingAudioSampleCount RecAudioSampleCount;
extern CRecordingAudioMsgCtrl recordingAudioMsgCtrl;
extern CRecordingAudioCtrl RecordingAudioCtrl;
}  // namespace Qor_Engine
