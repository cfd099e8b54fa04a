/*
 * Looks up the factor, tap count and coefficient table for a selection and hands them to
 * FilterLib, which does the filtering. Each constructor copies the looked-up values into members
 * and then calls Reset, which binds them and the object's own state buffer to the library
 * instance. Run filters only when both the library and that binding report success; otherwise it
 * returns 0 and leaves the output unwritten.
 */
#include "DSP/Filters/MultirateFIR.h"

#include "ZelLog.h"

namespace Qor_Engine
{
namespace
{
struct SRateTable
{
    uint32_t u32Factor;
    uint32_t u32Taps;
    const float* pf32Coefs;
};

SRateTable decimationTable(CDecimationFilterFIR::EFilterSelection eSelection)
{
    switch (eSelection)
    {
    case CDecimationFilterFIR::DEC_1_TO_4:
        return {4, 134, CDecimationFilterFIR::m_pFIRWAVEDec1To4Coef};
    case CDecimationFilterFIR::DEC_1_TO_8:
        return {8, 275, CDecimationFilterFIR::m_pFIRWAVEDec1To8Coef};
    case CDecimationFilterFIR::DEC_1_TO_2:
        break;
    default:
        ZEL_ASSERT(false, "eSelection <= DEC_1_TO_8");
        break;
    }
    // Serves DEC_1_TO_2 and, after the assertion, values outside the enum, so Run has a nonzero
    // factor to divide by.
    return {2, 67, CDecimationFilterFIR::m_pFIRWAVEDec1To2Coef};
}

// Each tap count splits evenly into one polyphase branch per output phase: 68 / 2 = 34, 136 / 4 =
// 34 and 264 / 8 = 33 taps.
SRateTable interpolationTable(CInterpolationFilterFIR::EInterpolFilterSelection eSelection)
{
    switch (eSelection)
    {
    case CInterpolationFilterFIR::INTERPOL_4_TO_1:
        return {4, 136, CInterpolationFilterFIR::m_pFIRInterpol4To1Coef};
    case CInterpolationFilterFIR::INTERPOL_8_TO_1:
        return {8, 264, CInterpolationFilterFIR::m_pFIRInterpol8To1Coef};
    case CInterpolationFilterFIR::INTERPOL_2_TO_1:
        break;
    default:
        ZEL_ASSERT(false, "eSelection <= INTERPOL_8_TO_1");
        break;
    }
    return {2, 68, CInterpolationFilterFIR::m_pFIRInterpol2To1Coef};
}
}  // namespace

CDecimationFilterFIR::CDecimationFilterFIR(EFilterSelection eSelection)
{
    const SRateTable t = decimationTable(eSelection);
    m_u32Factor = t.u32Factor;
    m_u32Taps = t.u32Taps;
    m_pf32Coefs = t.pf32Coefs;
    // Done in the body, when the state array and the default m_bInitOk = false are already in
    // place; a result stored before that default would be overwritten.
    Reset();
}

void CDecimationFilterFIR::Reset()
{
    m_bInitOk = FilterLib::firDecimateInit(m_Instance, m_u32Taps, m_u32Factor, m_pf32Coefs, m_af32State.data(),
                                           BLOCK_SIZE) == FilterLib::OK;
}

unsigned CDecimationFilterFIR::Run(const float* pf32In, float* pf32Out, unsigned n)
{
    const unsigned NSamples = n;
    ZEL_ASSERT(NSamples % m_u32Factor == 0 || NSamples > 1, "NSamples%m_FIRDecFactor == 0|| NSamples > 1");
    if (!LibInitOK() || !m_bInitOk)
        return 0;
    FilterLib::firDecimate(m_Instance, pf32In, pf32Out, NSamples);
    return NSamples / m_u32Factor;
}

CInterpolationFilterFIR::CInterpolationFilterFIR(EInterpolFilterSelection eSelection)
{
    const SRateTable t = interpolationTable(eSelection);
    m_u32Factor = t.u32Factor;
    m_u32Taps = t.u32Taps;
    m_pf32Coefs = t.pf32Coefs;
    Reset();
}

void CInterpolationFilterFIR::Reset()
{
    // The factor comes before the tap count here, the reverse of firDecimateInit; both are
    // integers, so a swap would still compile.
    m_bInitOk = FilterLib::firInterpolateInit(m_Instance, m_u32Factor, m_u32Taps, m_pf32Coefs, m_af32State.data(),
                                              BLOCK_SIZE) == FilterLib::OK;
}

unsigned CInterpolationFilterFIR::Run(const float* pf32In, float* pf32Out, unsigned n)
{
    const unsigned NSamples = n;
    ZEL_ASSERT(NSamples > 1, "NSamples > 1");
    if (!LibInitOK() || !m_bInitOk)
        return 0;
    FilterLib::firInterpolate(m_Instance, pf32In, pf32Out, NSamples);
    return NSamples * m_u32Factor;
}
}  // namespace Qor_Engine
