#pragma once
// The bands of the reverberation-time analyser: 25 bands built once (octave
// or third-octave bands in use, plus the broadband band) and the broadband
// trigger, fed through CRT60 with one spectrum result per analyser input
// (100 per second).
//
// Signal-processing thread; other threads only read the band keys (under
// each machine's mutex), the pool's free count, the run mode and the start
// time (atomic), and ask for a dump of the live buffers, which this thread
// then writes at its next input, so that no buffer is read while written.

#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Band.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "DSP/PostProc/RT60/Analyzer/RT60WidebandTriggerFSM.h"
#include "Payloads/LevelSpectrum.h"
#include "StateMachine/ContainedObject.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace Qor_Engine
{
class CRT60BandsContainer : public CContainedObject<CRT60>
{
public:
    static constexpr int BANDS_N = 25;
    static constexpr int32_t NO_RUN_REQUEST = 14;

    CRT60BandsContainer();
    ~CRT60BandsContainer() override;
    CRT60BandsContainer(const CRT60BandsContainer&) = delete;
    CRT60BandsContainer& operator=(const CRT60BandsContainer&) = delete;

    // Feeds one input to the trigger and every band in use; the number of
    // decay-detection transitions since the previous call.
    int AddSamples(const float* pf32Levels, const CMeasAttr::SData& attr, float f32Peak, float f32BroadbandLevel);
    // The status most fractional bands are in: 0 waiting, 1 excitation, 2 decay.
    COnRt60DspRunstatEvent::Enum GetBandsRunStatus();
    // The status of the bucket with the most bands (bands per status 0, 1,
    // 2); a tie goes to the lower status.
    static COnRt60DspRunstatEvent::Enum RunStatusOfBuckets(const int aiBuckets[3]);
    // Octave (0) or third-octave (1) bands; any other value logs, throws
    // std::range_error and leaves no fractional band in use.
    void SetResolution(CTwelfthSpectrumOctRes::Enum eResolution);
    void Clear();
    // After a sensor change while a measurement runs: the trigger holds off
    // and every band learns its background again.
    void ResetRealtimeProcessing();
    // Any thread: with "RtDumpBuf.txt" on, the live buffers are written at
    // the next input.
    void DumpLiveDecayBuffers();
    int GetAvailableDecayBuffers() const;
    // Throws std::range_error for an id outside 0..band count.
    CRT60Band& GetBand(int i32Index);

    int GetBandCount() const { return m_i32BandCount; }
    int GetFirstSpectrumIndex() const { return m_i32FirstSpectrumIndex; }
    int GetSpectrumBandCount() const { return m_i32SpectrumBandCount; }
    CTwelfthSpectrumOctRes::Enum GetResolution() const { return m_eResolution; }
    // The band's record in the current table; nullptr without one.
    const CRT60BandParameters* GetBandParameters(int i32Id) const;
    CRT60TMeas::Enum GetSelectedRange() const { return m_eSelectedRange; }
    void SetSelectedRange(CRT60TMeas::Enum eRange) { m_eSelectedRange = eRange; }
    int32_t GetPendingRunRequest() const { return m_i32PendingRunRequest; }
    void SetPendingRunRequest(int32_t i32RunMode) { m_i32PendingRunRequest = i32RunMode; }
    CRT60WidebandTriggerFSM& GetTrigger() { return m_Trigger; }

private:
    void applyResolution(CTwelfthSpectrumOctRes::Enum eResolution);

    CTwelfthSpectrumOctRes::Enum m_eResolution = CTwelfthSpectrumOctRes::OCT_1_3;
    int m_i32BandCount = 0;
    int m_i32FirstSpectrumIndex = 0;
    int m_i32SpectrumBandCount = 0;
    CRT60TMeas::Enum m_eSelectedRange = CRT60TMeas::OFF;
    const CRT60BandParameters* m_pTable = nullptr;
    int m_i32TableRows = 0;
    CRT60WidebandTriggerFSM m_Trigger;
    std::array<std::unique_ptr<CRT60Band>, BANDS_N> m_apBands;
    int32_t m_i32PendingRunRequest = NO_RUN_REQUEST;
    std::atomic<bool> m_bDumpRequested{false};
};

// The analyser's bands, built at program start after the decay buffer pool.
extern CRT60BandsContainer RT60BandsContainer;
}  // namespace Qor_Engine
