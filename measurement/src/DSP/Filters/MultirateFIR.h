#pragma once
// FIR decimators and interpolators between 96 kHz and the lower sample rates
// of the recording files and voice notes.
//
// Used by one thread each (the owner's). All state is allocated at
// construction; Run() does not allocate.

#include "DSP/Filters/FilterLib.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CDecimationFilterFIR : public CNELib
{
public:
    enum EFilterSelection : uint32_t
    {
        DEC_1_TO_2 = 0,
        DEC_1_TO_4 = 1,
        DEC_1_TO_8 = 2,
    };
    static constexpr unsigned BLOCK_SIZE = 960;
    static constexpr unsigned MAX_TAPS = 275;

    // Symmetric low-passes, gain 1 at 0 Hz.
    static const float m_pFIRWAVEDec1To2Coef[67];
    static const float m_pFIRWAVEDec1To4Coef[134];
    static const float m_pFIRWAVEDec1To8Coef[275];

    // A selection outside the set logs and decimates by 2.
    explicit CDecimationFilterFIR(EFilterSelection eSelection);
    CDecimationFilterFIR(const CDecimationFilterFIR&) = delete;
    CDecimationFilterFIR& operator=(const CDecimationFilterFIR&) = delete;

    // Zeroes the state.
    void Reset();
    // n input samples into n / factor output samples; returns the output count.
    // Samples beyond the last multiple of the factor are dropped. in and out
    // may be the same buffer.
    unsigned Run(const float* pf32In, float* pf32Out, unsigned n);

    unsigned GetFactor() const { return m_u32Factor; }
    unsigned GetNumTaps() const { return m_u32Taps; }
    const float* GetCoefs() const { return m_pf32Coefs; }

private:
    uint32_t m_u32Factor;
    uint32_t m_u32Taps;
    const float* m_pf32Coefs;
    FilterLib::SFirDecimateInstance m_Instance;
    bool m_bInitOk = false;
    std::array<float, FilterLib::firStateSize(MAX_TAPS, BLOCK_SIZE)> m_af32State{};
};

class CInterpolationFilterFIR : public CNELib
{
public:
    enum EInterpolFilterSelection : uint32_t
    {
        INTERPOL_2_TO_1 = 0,
        INTERPOL_4_TO_1 = 1,
        INTERPOL_8_TO_1 = 2,
    };
    static constexpr unsigned BLOCK_SIZE = 960;
    static constexpr unsigned MAX_TAPS = 264;

    // Symmetric low-passes, gain equal to the factor at 0 Hz; the tap counts
    // are multiples of the factor, as the polyphase form needs.
    static const float m_pFIRInterpol2To1Coef[68];
    static const float m_pFIRInterpol4To1Coef[136];
    static const float m_pFIRInterpol8To1Coef[264];

    // A selection outside the set logs and interpolates by 2.
    explicit CInterpolationFilterFIR(EInterpolFilterSelection eSelection);
    CInterpolationFilterFIR(const CInterpolationFilterFIR&) = delete;
    CInterpolationFilterFIR& operator=(const CInterpolationFilterFIR&) = delete;

    void Reset();
    // n input samples into n x factor output samples (out must not overlap
    // in); returns the output count.
    unsigned Run(const float* pf32In, float* pf32Out, unsigned n);

    unsigned GetFactor() const { return m_u32Factor; }
    unsigned GetNumTaps() const { return m_u32Taps; }
    const float* GetCoefs() const { return m_pf32Coefs; }

private:
    uint32_t m_u32Factor;
    uint32_t m_u32Taps;
    const float* m_pf32Coefs;
    FilterLib::SFirInterpolateInstance m_Instance;
    bool m_bInitOk = false;
    std::array<float, FilterLib::firStateSize(MAX_TAPS, BLOCK_SIZE)> m_af32State{};
};
}  // namespace Qor_Engine
