#pragma once
// The per-band analysis of the speech-intelligibility measurement (STIPA):
// in each of the seven octave bands the filtered signal is squared and
// low-pass filtered into its intensity envelope, which is demodulated at the
// band's two modulation frequencies; Fourier sums over whole modulation
// periods give the band's two modulation transfer ratios.
//
// Bands are numbered as the analysis numbers them (0 = 8 kHz .. 6 = 125 Hz);
// the tables written here run from 125 Hz (index 0) up, so band b goes to
// index 6 - b.
//
// Everything here belongs to the signal-processing thread: the first-half and
// latched records are written and read only there, so they need no lock.
// The per-sample work is float arithmetic on memory sized at construction;
// the sine table replaces trigonometric calls.

#include "DSP/PostProc/STIPA/STIPABandDescr.h"
#include "DSP/STIPA/STIPAFilterDesign.h"
#include "Payloads/StipaRecords.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
// The acquisition state of a band, and the state of the whole analysis.
enum EStipaEvalState : int
{
    STIPA_EVAL_WAITING = 0,
    STIPA_EVAL_FIRST_HALF = 1,        // the first half of the measurement runs
    STIPA_EVAL_SECOND_HALF = 2,       // the first half is complete
    STIPA_EVAL_COMPLETE = 3,          // every period is summed
    STIPA_EVAL_SECOND_HALF_SENT = 4,  // the result cycle sent the second half
    STIPA_EVAL_FINISHED = 5,
};

class COscillator
{
public:
    static constexpr unsigned TABLE_SIZE = 32768;
    static constexpr unsigned QUARTER = TABLE_SIZE / 4;

    // Entry k = sin(2 pi k / 32768); built once, on first use.
    static const float* BuildSineTable();

    COscillator(float f32FrequencyHz, float f32SampleRateHz);

    struct STrigonometrics
    {
        float f32Sine;
        float f32Cosine;
    };
    // The table values at the current phase, then one step on.
    STrigonometrics Next()
    {
        // (int)(phase + 0.5) is 32768 for a phase just below the end of the
        // table: the mask takes it back to entry 0.
        const unsigned u32Index = static_cast<unsigned>(static_cast<int>(m_f32Phase + 0.5f)) & (TABLE_SIZE - 1);
        const STrigonometrics t{m_pBaseSineWave[u32Index], m_pBaseSineWave[(u32Index + QUARTER) & (TABLE_SIZE - 1)]};
        // The increment is below one table length, so one subtraction is
        // what fmod would give.
        m_f32Phase += m_f32Increment;
        if (m_f32Phase >= static_cast<float>(TABLE_SIZE))
            m_f32Phase -= static_cast<float>(TABLE_SIZE);
        return t;
    }
    void Reset() { m_f32Phase = 0.0f; }
    void SetPhase(float f32Phase) { m_f32Phase = f32Phase; }
    float GetPhase() const { return m_f32Phase; }
    float GetIncrement() const { return m_f32Increment; }

private:
    const float* m_pBaseSineWave;
    [[maybe_unused]] float m_f32Frequency;
    [[maybe_unused]] float m_f32SampleRate;
    float m_f32Phase = 0.0f;
    float m_f32Increment;
};

class CDemodulator
{
public:
    struct SDemodulationResults
    {
        float f32Intensity;
        float f32IntensityCos;
        float f32IntensitySin;
    };
    CDemodulator(float f32FmHz, float f32SampleRateHz) : m_Oscillator(f32FmHz, f32SampleRateHz) {}
    SDemodulationResults Demodulate(float f32Intensity)
    {
        const COscillator::STrigonometrics t = m_Oscillator.Next();
        return {f32Intensity, f32Intensity * t.f32Cosine, f32Intensity * t.f32Sine};
    }
    COscillator& GetOscillator() { return m_Oscillator; }

private:
    COscillator m_Oscillator;
};

// Sums of one band: the sample count and the Fourier sums of the envelope I.
struct SSTIPARTFResults
{
    uint32_t u32Count;
    double f64SumI;
    double f64SumICos1;
    double f64SumICos2;
    double f64SumISin1;
    double f64SumISin2;
};

class CSTIPARTFResults
{
public:
    // The modulation depth of the test signal's envelope.
    static constexpr float TEST_SIGNAL_DEPTH = 0.55f;

    explicit CSTIPARTFResults(unsigned u32Band);

    // The smallest whole number of periods of fm lasting at least 7.5 s.
    static unsigned calcHalfPeriods(float f32FmHz);

    void Reset();
    // One envelope sample and its two demodulations; latches the running
    // sums at each whole period of fm1.
    void AccumulatePeriodic(const CDemodulator::SDemodulationResults& d1, const CDemodulator::SDemodulationResults& d2);
    // How many samples AccumulatePeriodic() takes before the one that
    // latches.
    uint32_t SamplesBeforeLatch() const
    {
        return m_u32NextLatch > m_Running.u32Count ? m_u32NextLatch - m_Running.u32Count - 1 : 0;
    }
    // n samples as AccumulatePeriodic() takes them one by one, none of them
    // latching (n <= SamplesBeforeLatch()), each from nextI() as the run
    // needs it: the sums and the oscillators' phases in registers for the
    // run, and the caller's envelope filter working beside them.
    template <class FNextI>
    void AccumulateRun(unsigned n, FNextI&& nextI, CDemodulator& demod1, CDemodulator& demod2)
    {
        CDemodulator d1 = demod1;
        CDemodulator d2 = demod2;
        SSTIPARTFResults r = m_Running;
        for (unsigned i = 0; i < n; ++i)
        {
            const float f32I = nextI();
            const CDemodulator::SDemodulationResults a = d1.Demodulate(f32I);
            const CDemodulator::SDemodulationResults b = d2.Demodulate(f32I);
            r.f64SumI += a.f32Intensity;
            r.f64SumICos1 += a.f32IntensityCos;
            r.f64SumICos2 += b.f32IntensityCos;
            r.f64SumISin1 += a.f32IntensitySin;
            r.f64SumISin2 += b.f32IntensitySin;
        }
        r.u32Count += n;
        m_Running = r;
        demod1 = d1;
        demod2 = d2;
    }
    // The whole-period snapshot into the first-half or the latched record.
    void LatchFirstHalf() { m_FirstHalf = m_Snapshot; }
    void Latch() { m_Latched = m_Snapshot; }
    // The two ratios of the record that the state names: the first-half
    // record in state 0, the latched one in 1..5, none (0, 0) otherwise; a
    // record without samples gives 0 too.
    void getBandResults(EStipaEvalState eState, float& f32Mf1, float& f32Mf2) const;
    static void evaluate(const SSTIPARTFResults& r, float& f32Mf1, float& f32Mf2);

    uint32_t GetCount() const { return m_Running.u32Count; }
    uint32_t GetTotalSamples() const { return m_u32TotalSamples; }
    uint32_t GetTotalPeriods() const { return m_u32TotalPeriods; }
    uint32_t GetNextLatch() const { return m_u32NextLatch; }
    uint32_t GetPeriodCounter() const { return m_u32PeriodCounter; }
    unsigned GetBand() const { return m_u32Band; }
    const SSTIPARTFResults& GetSnapshot() const { return m_Snapshot; }

private:
    unsigned m_u32Band;
    uint32_t m_u32NextLatch = 0;
    uint32_t m_u32PeriodCounter = 1;
    uint32_t m_u32TotalPeriods;
    uint32_t m_u32TotalSamples;
    SSTIPARTFResults m_Running{};
    SSTIPARTFResults m_Snapshot{};
    SSTIPARTFResults m_FirstHalf{};
    SSTIPARTFResults m_Latched{};
};

class CSTIPAOctaveBand
{
public:
    explicit CSTIPAOctaveBand(unsigned u32Band);

    // count samples of the band's slice; with bAccumulate (the measurement
    // runs or is paused) the envelope is also demodulated and summed.
    void AcquireAndDemodulate(const float* pf32Samples, unsigned u32Count, bool bAccumulate);
    void Reset();

    EStipaEvalState GetState() const { return static_cast<EStipaEvalState>(m_iState.load(std::memory_order_relaxed)); }
    void SetState(EStipaEvalState eState) { m_iState.store(eState, std::memory_order_relaxed); }
    CSTIPARTFResults& GetResults() { return m_Results; }
    const CSTIPARTFResults& GetResults() const { return m_Results; }
    unsigned GetBand() const { return m_u32Band; }
    // The envelope of the last block (count samples).
    const float* GetEnvelope() const { return m_af32Envelope.data(); }

private:
    void updateState();
    template <unsigned SECTIONS>
    void acquire(const float* pf32Samples, unsigned n, bool bAccumulate);
    template <unsigned... S>
    friend struct TAcquireTable;

    unsigned m_u32Band;
    std::atomic<int> m_iState{STIPA_EVAL_WAITING};
    CDemodulator m_Demod1;
    CDemodulator m_Demod2;
    CSTIPARTFResults m_Results;
    const StipaDesign::SEnvelopeFilter& m_Envelope;
    // w1, w2 of each section.
    std::array<float, 2 * StipaDesign::MAX_ENVELOPE_SECTIONS> m_af32State{};
    std::array<float, CSTIPABandDescr::FILTERED_SAMPLES_N> m_af32Envelope{};
};

class CSTIPAOctaveBands
{
public:
    CSTIPAOctaveBands();

    // Band b gets the slice at offset b and counts[b] samples.
    void AcquireAndDemodulate(const float* pf32FilteredSamples, const unsigned* pu32Counts, bool bAccumulate);
    void Reset();
    // s when every band is in state s, else the highest state present - 1.
    EStipaEvalState GetOverallState() const;
    void SetAllStates(EStipaEvalState eState);
    void LatchRTFResults();
    // MF1, MF2 of every band (latched first) and status 1 into the table.
    void GetMFTableModResults(CStipaMfTable::SData* pTable, EStipaEvalState eEvalState);

    CSTIPAOctaveBand& GetBand(unsigned u32Band) { return m_aBands[u32Band < STIPA_OCTAVE_BANDS ? u32Band : 0]; }
    // The band with the longest measurement time (the first of equals).
    const CSTIPAOctaveBand& GetLongestBand() const { return *m_pLongestBand; }

    // The longest measurement time of the bands: 16000 ms.
    static uint32_t m_STIPAMeasurementTime_ms;

private:
    std::array<CSTIPAOctaveBand, STIPA_OCTAVE_BANDS> m_aBands;
    const CSTIPAOctaveBand* m_pLongestBand;
};
}  // namespace Qor_Engine
