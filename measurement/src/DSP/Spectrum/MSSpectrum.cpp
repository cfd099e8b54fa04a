/*
 * Keeps one fixed record per series position and writes band rows, wideband values and the
 * position header into it. Each access goes through GetRecord(), which turns the position into an
 * index or gives nullptr, and the setters then store nothing. Rows are in bank order, so values
 * given in display order are turned round on the way in.
 */
#include "DSP/Spectrum/MSSpectrum.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
CSL_MSSpectrum::CSL_MSSpectrum(uint32_t u32MaxBands)
    : CBandAndReset(u32MaxBands, u32MaxBands, MEAS_TYPE_MEASUREMENT, false, true, false),
      m_aRecords(MS_MAX_NPOSITIONS),
      m_af32Off(CSpectrumData::BANDS_N, CUndefFloat::VALUE)
{
    ZEL_ASSERT(u32MaxBands != CSpectrumData::BANDS_N, "SPECTRUM_BANDS_N != MaxnBands");
    reset();
}

CSL_MSSpectrum::SRecord* CSL_MSSpectrum::GetRecord(unsigned u32Position)
{
    const bool bStored = u32Position >= 1 && u32Position <= MS_MAX_NPOSITIONS;
    ZEL_ASSERT(bStored, "MSPosition <= MS_MAX_NPOSITIONS && MSPosition >= 1");
    // Position 1 is index 0 and position 99 index 98; position 0 gives nullptr.
    return bStored ? &m_aRecords[u32Position - 1] : nullptr;
}

const CSL_MSSpectrum::SRecord* CSL_MSSpectrum::GetRecord(unsigned u32Position) const
{
    return const_cast<CSL_MSSpectrum*>(this)->GetRecord(u32Position);
}

void CSL_MSSpectrum::SetMSSpectrumResult(const float* pf32Display, CSlmSpectrumSignalSelect::Enum eSignal,
                                         unsigned u32Position)
{
    SRecord* pRec = GetRecord(u32Position);
    if (pRec == nullptr || eSignal >= SIGNALS_N)
        return;
    const unsigned n = m_u32nBands;
    // With 36 bands, display value 0 goes to entry 35.
    for (unsigned b = 0; b < n; ++b)
        pRec->af32Row[eSignal][b] = pf32Display[n - 1 - b];
}

void CSL_MSSpectrum::SetMSWBSpectrumResult(float f32Value, CSlmSpectrumSignalSelect::Enum eSignal, bool bZ,
                                           unsigned u32Position)
{
    SRecord* pRec = GetRecord(u32Position);
    if (pRec == nullptr || eSignal >= SIGNALS_N)
        return;
    pRec->af32Row[eSignal][bZ ? WB_Z : WB_A] = f32Value;
}

void CSL_MSSpectrum::SetMSPositionParam(const SPositionParam& param, unsigned u32Position)
{
    SRecord* pRec = GetRecord(u32Position);
    if (pRec == nullptr)
        return;
    pRec->Header.u64StartTime = param.u64StartTime;
    pRec->Header.u32Param = param.u32Param;
    pRec->Header.u8Flag = param.bFlag ? 1 : 0;
    pRec->Header.u32NumValidBands = m_u32nBands;
}

void CSL_MSSpectrum::reset()
{
    // This also sets each header's valid band count to 0, which matches no bank resolution, so
    // CSL_Spectrum::bandArray() refuses the record until a position is stored.
    std::memset(m_aRecords.data(), 0, m_aRecords.size() * sizeof(SRecord));
}
}  // namespace Qor_Engine
