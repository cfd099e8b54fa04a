/*
 * Holds the constant band table and finds a band's row and the start of its slice in the
 * filtered-sample buffer.
 */
#include "DSP/PostProc/STIPA/STIPABandDescr.h"

#include "ZelLog.h"

namespace Qor_Engine
{
// Reception thresholds of IEC 60268-16 in dB: 12, 8, 7.5, 6.5, 12, 27, 46.
const CSTIPABandDescr::SBand CSTIPABandDescr::m_STIPABandDescrTable[STIPA_OCTAVE_BANDS] = {
    {8000.0f, 48000.0f, 2.5f, 12.5f, 15.848932f, 1, 1, 480},
    {4000.0f, 24000.0f, 0.8f, 4.0f, 6.3095737f, 2, 1, 240},
    {2000.0f, 12000.0f, 1.25f, 6.25f, 5.6234133f, 4, 1, 120},
    {1000.0f, 6000.0f, 2.0f, 10.0f, 4.4668359f, 8, 1, 60},
    {500.0f, 3000.0f, 0.63f, 3.15f, 15.848932f, 16, 1, 30},
    {250.0f, 1500.0f, 1.0f, 5.0f, 501.18723f, 32, 1, 15},
    {125.0f, 750.0f, 1.6f, 8.0f, 39810.717f, 64, 2, 15},
};

const CSTIPABandDescr::SBand& CSTIPABandDescr::Get(unsigned u32BandIdx)
{
    ZEL_ASSERT(u32BandIdx < STIPA_OCTAVE_BANDS, "0UL <= bandIdx && bandIdx < STIPA_OCTAVE_BANDS");
    // The index is tested again here so that the read stays inside the table even if the assertion
    // returns.
    return m_STIPABandDescrTable[u32BandIdx < STIPA_OCTAVE_BANDS ? u32BandIdx : 0];
}

// Band 2 starts at 480 + 240 = 720; index 7 gives 960, the size of the whole buffer.
unsigned CSTIPABandDescr::SliceOffset(unsigned u32BandIdx)
{
    unsigned u32Offset = 0;
    for (unsigned b = 0; b < u32BandIdx && b < STIPA_OCTAVE_BANDS; ++b)
        u32Offset += m_STIPABandDescrTable[b].u32SamplesPerBlock;
    return u32Offset;
}
}  // namespace Qor_Engine
