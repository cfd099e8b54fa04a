#pragma once
// The level meter of the speech-intelligibility measurement (STIPA), which
// the level engine runs for every block while STIPA is the function. It
// hands the Z-weighted block to the octave filter bank and the seven bands,
// integrates the band levels (LZeq) and the A-weighted LAeq, keeps the FAST
// level for the display, and every 500 ms sends the modulation table and
// levels to the post-processing thread (STIPA_MEAS_RESULT and the first-half,
// second-half and finished results, chosen from the bands' states) and the
// wideband level to the core (STIPA_LAS). In ambient-noise mode the bands
// are not fed: the results then carry only the levels, and the progress of
// the timed measurement goes to the displays.
//
// Signal-processing thread only. Nothing in a block allocates but the
// result payload every 500 ms.

#include "DSP/Calibration/DSPProgressBar.h"
#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/SLM/LevelAccumulators.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DSP/STIPA/STIPAFractOctFilterBank.h"
#include "DSP/STIPA/STIPAOctaveBands.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/StipaRecords.h"
#include "threads/ThreadXID.h"

#include <cstdint>

namespace Qor_Engine
{
class CCom_Spectrum;
class CDspOutputs;

// STIPA_MEASURE_MODE as the signal processing keeps it: 0 an index
// measurement, anything else an ambient-noise measurement.
class CStipaParam
{
public:
    CStipaParam();
    void SetMeasureMode(uint32_t u32Mode) { m_u32MeasureMode = u32Mode; }
    uint32_t GetMeasureMode() const { return m_u32MeasureMode; }
    bool IsAmbientNoiseMode() const { return m_u32MeasureMode != 0; }

private:
    uint32_t m_u32MeasureMode;
};
extern CStipaParam STIPAParam;

// When the running measurement started and how many blocks it has counted;
// the run-state and time control of the signal processing unless a test
// hands its own.
class CStipaRunTimes
{
public:
    virtual ~CStipaRunTimes() = default;
    virtual uint64_t StartTimeMs() const = 0;  // ms since 1970, UTC
    virtual uint32_t CountedBlocks() const = 0;
};

// The spectrum object of the analysis: the STIPA filter bank runs on the
// Z-weighted block and the block is counted in the engine's spectrum.
class CSTIPAComSpectrum
{
public:
    explicit CSTIPAComSpectrum(CCom_Spectrum& spectrum) : m_ComSpectrum(spectrum) {}
    void Run(const float* pf32Z);
    CSTIPAFractOctFilterBank& GetFilterBank() { return m_FilterBank; }

private:
    CCom_Spectrum& m_ComSpectrum;
    CSTIPAFractOctFilterBank m_FilterBank;
};

struct SStipaLinks
{
    CDspOutputs* pOutput = nullptr;        // DspOutputs()
    const CStipaRunTimes* pTimes = nullptr;  // DSPSLMRunState and TimeControl
};

class CSTIPASLM final : public CStipaSlmItf, public CNSamples
{
public:
    static constexpr float RESULT_INTERVAL_MS = 500.0f;
    static constexpr uint64_t HOLD_TIMEOUT_MS = 1500;
    static constexpr uint8_t UNIT_SCALE_NONE = 4;
    static constexpr unsigned LZEQ_CHANNELS = StipaDesign::LATTICES_N;

    CSTIPASLM(CCom_Spectrum& spectrum, EThreadXID eSender, const SStipaLinks& links = {});

    // CStipaSlmItf.
    void InitSpectrum() override;
    void run(const float* pf32A, const float* pf32Z, CMeasAttr::SData attr) override;
    void SendStipaResults(CMeasAttr::SData attr) override;
    void SetupAmbientNoiseProgress(float f32Ms) override { m_AmbientNoiseProgress.Setup(f32Ms); }

    void Reset() { m_OctaveBands.Reset(); }
    void GetMFTableLZeqResults(CStipaMfTable::SData* pTable);
    void GetMFTableModResults(CStipaMfTable::SData* pTable, EStipaEvalState eEvalState)
    {
        m_OctaveBands.GetMFTableModResults(pTable, eEvalState);
    }

    CSTIPAOctaveBands& GetOctaveBands() { return m_OctaveBands; }
    CSTIPAFractOctFilterBank& GetFilterBank() { return m_Spectrum.GetFilterBank(); }
    CDSPProgressBar& GetAmbientNoiseProgress() { return m_AmbientNoiseProgress; }
    EStipaEvalState GetPrevOverallState() const { return m_ePrevOverallState; }
    bool IsOverloadHeld() const { return m_OVHold.isHeld(); }

private:
    struct SDispHoldData
    {
        float f32Max;
        float f32Shown;
        uint64_t u64TimeMs;
    };

    CDspOutputs& output() const;
    bool isRunningOrPaused(uint32_t u32State) const;
    CMeasAttr::SData resultAttribute() const;
    // Hold entry 1: the maximum since the last read, or the current FAST
    // value when the last read is more than 1.5 s ago.
    float getAndResetMax();
    void sendLas();
    void SendStipaResultsToPostProc();

    EThreadXID m_eSender;
    CDspOutputs* m_pOutput;
    const CStipaRunTimes* m_pTimes;
    CSTIPAComSpectrum m_Spectrum;
    CSTIPAOctaveBands m_OctaveBands;
    CLeq m_BandLZeq{LZEQ_CHANNELS, MEAS_TYPE_MEASUREMENT};
    CLeq m_LAeq{1, MEAS_TYPE_MEASUREMENT};
    CSPLWideband m_Fast{FAST};
    SDispHoldData m_aHold[2]{};
    CSampleBlockInterval m_ResultInterval{"STIPA results", RESULT_INTERVAL_MS};
    bool m_bResultTickDue = false;
    COVHold m_OVHold;
    bool m_bOverloadLatched = false;
    CDSPProgressBar m_AmbientNoiseProgress;
    EStipaEvalState m_ePrevOverallState = STIPA_EVAL_WAITING;
    // The run state seen by the last block's run(), and by this block's.
    uint32_t m_u32PrevRunState = 0;
    uint32_t m_u32RunStateOfBlock = 0;
    float m_af32Energies[LZEQ_CHANNELS]{};
};
}  // namespace Qor_Engine
