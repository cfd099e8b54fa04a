#pragma once
// The fractional-octave filter bank: 8th-order lattice-ladder band passes run
// as a multirate cascade. The highest bands filter the 96000 Hz input, then
// the signal is low-pass filtered and halved eight times, and each octave of
// bands runs at the lowest rate that still holds it. Per block every used
// band yields the mean square of its output (for the equivalent levels) and
// an exponentially time-weighted energy (the live band level).
//
// Inside the bank band 0 is the highest band. Everything here belongs to the
// signal-processing thread; the filters, their states and the work buffer are
// static or members, so a block allocates nothing.

#include "DSP/Filters/FilterLib.h"
#include "DSP/SLM/LevelBlocks.h"
#include "DSP/Spectrum/FractOctDesign.h"
#include "DSP/Spectrum/LatticeLanes.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// The work buffer the cascade decimates in place. One float in front of the
// data takes the sample a decimator carried over from an odd-length block.
class CTempBuffer
{
public:
    static float* GetTmpBuffer() { return &TempData[1]; }
    static float* GetTmpBufferReservated() { return &TempData[0]; }

protected:
    static float TempData[1 + CNSamples::MAX_NSAMPLES];
};

class CFractOctLattice : public CNELib, public CNSamples
{
public:
    CFractOctLattice();
    virtual ~CFractOctLattice() = default;
    CFractOctLattice(const CFractOctLattice&) = delete;
    CFractOctLattice& operator=(const CFractOctLattice&) = delete;

    // The band's coefficients of the current resolution, a cleared state, a
    // new settle deadline and undefined energies.
    virtual void Reset();
    // Settle time of the band for the current resolution, then Reset().
    void UpdateSetting();
    // n samples (at most 960) at the band's rate; n = 0 repeats the last
    // block's mean square.
    void Run(const float* pf32Src, unsigned n);
    // The block's energies from the sum of the n squared filter outputs, for
    // a bank that filtered the band elsewhere (in its lanes).
    void RunEnergy(float f32SumSquares, unsigned n);
    // Coefficient of the running weighted energy; the energy restarts.
    void SetTimeWeightCoef(float f32Coef);

    unsigned GetBand() const { return m_u32Band; }
    uint32_t GetSettleTimeMs() const { return m_u32SettleTimeMs; }
    uint64_t GetSettleDeadlineMs() const { return m_u64SettleDeadlineMs; }
    bool IsSettled() const { return m_bSettled; }

    // The tables and settle parameters of a resolution for every band.
    static void SetResolution(CTwelfthSpectrumOctRes::Enum eRes);
    static CTwelfthSpectrumOctRes::Enum GetResolution() { return m_Resolution; }

    static float m_f32live[FractOct::MAX_BANDS];      // time-weighted band energy shown live
    static float m_f32Eq_dt[FractOct::MAX_BANDS];     // mean square of the last block
    static float m_RMSWeighted[FractOct::MAX_BANDS];  // running time-weighted energy

private:
    void computeSettleTime();
    void initLattice();

    unsigned m_u32Band;
    FilterLib::SIirLatticeInstance m_Lattice;
    float m_af32State[FractOct::N_BAND_STAGES] = {};
    uint32_t m_u32SettleTimeMs = 0;
    uint64_t m_u64SettleDeadlineMs = 0;
    bool m_bSettled = false;
    float m_f32TimeWeightCoef = 0.0f;
    float m_f32LastMeanSquare = 0.0f;

    static unsigned m_BandCounter;
    static CTwelfthSpectrumOctRes::Enum m_Resolution;
    static const float* m_pfLatticeCoef_K;
    static const float* m_pfLatticeCoef_V;
    static float m_f32BWIncFact;
    static float m_f32SettleTimeBase;
    static uint32_t m_SettleTimeAbsOffset;
    static float m_af32Out[CNSamples::MAX_NSAMPLES];
};

// Halves the rate: the lattice low pass, then every second sample. An odd
// sample is carried into the next call, which must then read the work buffer.
class CDecimationFilterLattice : public CNELib, public CTempBuffer
{
public:
    CDecimationFilterLattice();
    CDecimationFilterLattice(const CDecimationFilterLattice&) = delete;
    CDecimationFilterLattice& operator=(const CDecimationFilterLattice&) = delete;

    // dst may be the work buffer that src is; *pOutCount = (n + carry) / 2.
    void Run(const float* pf32Src, unsigned n, float* pf32Dst, unsigned* pOutCount);

    // The even run of samples the low pass filters this block, for a caller
    // that runs the lattice itself (GetLattice()): the sample carried from
    // the last block, written to pf32Front just before src, then src; an odd
    // last sample waits for the next block. The outputs of the run's samples
    // 0, 2, 4 ... are the halved signal. Without pf32Front (nullptr) a
    // carried sample is dropped, as Run() drops it from any buffer but the
    // work buffer.
    struct SInput
    {
        const float* pf32In;
        unsigned u32Count;
    };
    SInput TakeInput(const float* pf32Src, unsigned n, float* pf32Front);
    FilterLib::SIirLatticeInstance& GetLattice() { return m_Lattice; }
    // Clears the low pass; a carried sample stays.
    void Reset();

private:
    FilterLib::SIirLatticeInstance m_Lattice;
    float m_af32State[FractOct::N_DECIMATOR_STAGES] = {};
    float m_f32Carry = 0.0f;
    bool m_bCarry = false;
    float m_f32TmpDst[CNSamples::MAX_NSAMPLES + 1];
};

// The bank runs the band filters of each octave group in the lanes of
// FractOct::SLatticeLanes together with the decimation low pass of that rate,
// which reads the same samples; the band objects then take the energies. The
// decimator keeps the odd sample of a block as CDecimationFilterLattice does:
// its output at the even sample waits for the odd one of the next block.
class CFractOctFilterBank : public CTempBuffer, public CNSamples
{
public:
    static constexpr uint32_t READY_AFTER_CONSTRUCTION_MS = 100;

    CFractOctFilterBank();
    virtual ~CFractOctFilterBank() = default;
    CFractOctFilterBank(const CFractOctFilterBank&) = delete;
    CFractOctFilterBank& operator=(const CFractOctFilterBank&) = delete;

    // One block of m_gNSamples samples at 96000 Hz.
    virtual void Run(const float* pf32Samples);

    void SetResolution(CTwelfthSpectrumOctRes::Enum eRes);
    // 0 fast (125 ms), 1 slow (1 s), 6 25 ms; values above 6 are fast.
    void SetTimeWeight(uint32_t u32TimeWeight);
    void ResetOnAnalogHWChange(uint32_t u32Ms);
    void ResetFractOctFilter();
    void ResetFilterbank();
    // Until the later of the ready deadline and the last band's settle
    // deadline plus 1000 ms; 0 once both have passed.
    uint32_t GetActualSettlingTimeMs() const;

    CTwelfthSpectrumOctRes::Enum GetResolution() const { return m_eResolution; }
    unsigned GetNumBands() const { return m_u32Bands; }
    uint32_t GetTimeWeight() const { return m_u32TimeWeight; }
    bool IsReady() const { return m_bReady; }

    // The band filters, in bank order.
    static CFractOctLattice m_FractOctBand[FractOct::MAX_BANDS];

private:
    // The twelfth octave needs the most: 2 sets at the full rate, 4 for each
    // of the 7 octave groups below and 11 for the 43 bands at 375 Hz.
    static constexpr unsigned MAX_LANE_SETS = 48;
    static constexpr int NO_BAND = -1;
    static constexpr unsigned N_GROUPS = FractOct::N_DECIMATION_STAGES + 1;

    struct SLaneSet
    {
        int ai32Band[FractOct::LANES];  // bank band per lane, NO_BAND for the decimator or none
        bool bDecimator;                // lane 0 holds the decimation low pass of the group's rate
    };
    struct SGroup
    {
        unsigned u32First;
        unsigned u32Count;
    };
    // The decimator's output at an even sample whose odd partner has not
    // come yet, and the sample itself for a reset.
    struct SCarry
    {
        bool bPending = false;
        float f32Sample = 0.0f;
        float f32Output = 0.0f;
    };

    void buildLanes();
    void clearLaneStates();
    // Every second output of the group's decimator into the work buffer.
    void decimate(unsigned u32Stage, const float* pf32Src, unsigned n, unsigned* pOutCount);

    FractOct::SLatticeLanes m_aLanes[MAX_LANE_SETS];
    SLaneSet m_aLaneSet[MAX_LANE_SETS];
    SGroup m_aGroup[N_GROUPS];
    SCarry m_aCarry[FractOct::N_DECIMATION_STAGES];
    float m_af32DecimatorOut[CNSamples::MAX_NSAMPLES];
    CTwelfthSpectrumOctRes::Enum m_eResolution = CTwelfthSpectrumOctRes::OCT_1_3;
    unsigned m_u32Bands = 36;
    unsigned m_u32BandsPerOctave = 3;
    unsigned m_u32BandsAtFullRate = 1;
    uint32_t m_u32TimeWeight = 0;
    bool m_bReady = false;
    uint64_t m_u64ReadyDeadlineMs = 0;
};
}  // namespace Qor_Engine
