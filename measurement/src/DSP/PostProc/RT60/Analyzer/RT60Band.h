#pragma once
// One band of the analyser and its real-time stage. Per input the stage
// smooths the band level, feeds the band's decay detection and records into
// the band's live decay buffer; when a decay is complete, or a new broadband
// trigger arrives while the live buffer still holds the previous one, the
// band posts the buffer to the post-processing thread (RT60_DECAY_BUFFER,
// the buffer's address as the value) and goes on with a fresh one from the
// pool. Nothing is copied and nothing allocated per input.
//
// Signal-processing thread only.

#include "DSP/LevelBlocks/RingBuffer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandDecayBuffer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandPostProcessing.h"
#include "DSP/PostProc/RT60/Analyzer/RT60DecayDetectionFSM.h"
#include "DSP/PostProc/RT60/Analyzer/RunningStatistics.h"
#include "Payloads/LevelSpectrum.h"
#include "StateMachine/ContainedObject.h"

namespace Qor_Engine
{
class CRT60Band;
class CRT60BandsContainer;

class CRT60BandRealtimeProcessing : public CContainedObject<CRT60Band>
{
public:
    // The linear level that stands for silence (2^-48, -144.4944 dB).
    static constexpr float FLOOR = CRuntimeRMSdB::DEFAULT_FLOOR;

    // taps: the band's RMS window; the buffer may be missing (empty pool).
    CRT60BandRealtimeProcessing(int i32Taps, CRT60BandDecayBuffer* pLiveBuffer);
    ~CRT60BandRealtimeProcessing() override = default;
    CRT60BandRealtimeProcessing(const CRT60BandRealtimeProcessing&) = delete;
    CRT60BandRealtimeProcessing& operator=(const CRT60BandRealtimeProcessing&) = delete;

    // One input: 1 when a trigger arrived for a live buffer that already
    // carries one (the input is then left for the next buffer), else 0.
    int ProcessSample(float f32Level, const CMeasAttr::SData& attr, bool bTriggered);
    // The input count, the running level and the delay line start again.
    void Clear();
    // A new RMS window (the delay line is half of it).
    void SetTaps(int i32Taps);

    CRT60BandDecayBuffer* GetLiveBuffer() { return m_pLiveBuffer; }
    void SetLiveBuffer(CRT60BandDecayBuffer* pBuffer);
    CRT60DecayDetectionFSM& GetDecayDetection() { return m_DecayDetection; }
    int GetTaps() const { return m_RunningLevel.GetTaps(); }

private:
    CRingBuffer<float> m_DelayLine;
    CRuntimeRMSdB m_RunningLevel;
    CRT60BandDecayBuffer* m_pLiveBuffer;
    CRT60DecayDetectionFSM m_DecayDetection;
};

class CRT60Band : public CContainedObject<CRT60BandsContainer>, public CRT60BandIdentity
{
public:
    // Takes a live buffer from the pool. A container without resolution
    // throws std::runtime_error, an id outside 0..band count std::range_error.
    CRT60Band(int i32Id, CRT60BandsContainer& container);
    ~CRT60Band() override;
    CRT60Band(const CRT60Band&) = delete;
    CRT60Band& operator=(const CRT60Band&) = delete;

    // After a resolution change: the container's record for this band.
    void SetParameters(const CRT60BandParameters& parameters);
    // One input: 0 nothing handed over, 1 the live buffer handed over, -1 no
    // live buffer or the hand-over could not be posted, -2 decay dropped
    // (no free buffer).
    int AddSample(float f32Level, const CMeasAttr::SData& attr, bool bTriggered);
    // The live buffer and the real-time stage start again.
    void Clear();
    // Post-processing thread: evaluates a decay this band handed over; 0.
    // A buffer the post-processing does not own may still be written by the
    // signal processing: it is refused (logged), -1.
    int PostProcess(CRT60BandDecayBuffer* pBuffer);
    // The refusal above, for every evaluation of a handed-over buffer.
    static bool IsOwnedByPostProcessing(const CRT60BandDecayBuffer* pBuffer, int i32Band);

    int GetBandID() const override { return m_i32Id; }
    bool IsWideband() const override;
    int GetBandCount() const override;
    const CRT60BandParameters& GetParameters() const override { return *m_pParameters; }

    CRT60BandRealtimeProcessing& GetRealtime() { return m_Realtime; }

private:
    int m_i32Id;
    const CRT60BandParameters* m_pParameters;
    CRT60BandRealtimeProcessing m_Realtime;
    CRT60BandPostProcessing m_PostProcessing;  // the post-processing thread's alone
};
}  // namespace Qor_Engine
