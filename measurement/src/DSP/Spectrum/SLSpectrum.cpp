/*
 * Turns each block's band energies into the spectra of a measurement and hands them to the
 * display, the records, the remote side and the series store. run() comes first in a block: it
 * drives the bank, feeds the accumulators that the run state allows and advances the counters
 * which the display code later tests and clears. Spectra are held in bank order, highest band
 * first, and bandArray() and wbValue() choose between the running measurement, the series average
 * and a stored position. Display order and unit are applied on the way out, and the loaders undo
 * both on the way in.
 */
#include "DSP/Spectrum/SLSpectrum.h"

#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/ParamHandlers/SpectrumHandlerRefs.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/RemoteStreaming.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
namespace
{
using S = CSlmSpectrumSignalSelect;
using A = ESpectrumAccessor;
using W = ESpectrumWbAccessor;

constexpr uint32_t LOCAL_DISPLAY_CLIENT = 0x00010000;
constexpr CParams::Enum SPECTRUM_UNIT = CParams::UNITS_LEVEL_SLM_SPECTRUM;
constexpr uint8_t RANGE_OVERLOAD = 2;

// The undefined value is -0.0: adding to it leaves it undefined only when
// checked first.
float plusDb(float f32Db, float f32Offset)
{
    // An undefined band plus an offset of 6 would give -0.0 + 6 = 6, which reads like a real
    // level.
    return CUndefFloat::is(f32Db) ? CUndefFloat::VALUE : f32Db + f32Offset;
}

uint32_t blocksAtLeastOne(float f32Ms)
{
    // A period of 0 would make every test of the form counter >= period true, even when no block
    // has passed since the last one.
    return std::max<uint32_t>(1, blocksOfMs(f32Ms));
}

// The spectra that gather the whole measurement: one overloaded block stays
// in them. The live, instantaneous, held and captured spectra and the empty
// one show the current block's range.
bool isIntegrated(S::Enum eSignal)
{
    // The range test needs the percentile enumerators to stay consecutive, with nothing else
    // between the first and the last.
    return eSignal == S::EQ || eSignal == S::MIN || eSignal == S::MAX || eSignal == S::EXPOSURE ||
           (eSignal >= S::PERCENTILE_1 && eSignal <= S::PERCENTILE_7);
}

// The result can be nullptr, so getWb() and setWb() test it before use.
CSL_Wideband* widebandObject(eWeightingFilterType eWeighting)
{
    // The bars show A (weightings A and C) or Z.
    return eWeighting == WEIGHTING_Z ? pObjWB_ZWeight : pObjWB_AWeight;
}
}  // namespace

// ---------------------------------------------------------------------------
// CCapture

CCapture::CCapture(uint32_t u32Bands)
    : CBandAndReset(u32Bands, u32Bands, MEAS_TYPE_MEASUREMENT), m_af32Captured(u32Bands, CUndefFloat::VALUE)
{
}

// Only the current bands are written; entries from m_u32nBands up keep what they held. bReversed
// is for values in display order: with 36 bands, entry 0 then comes from value 35.
void CCapture::setCapture(const float* pf32Values, bool bReversed)
{
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        m_af32Captured[b] = bReversed ? pf32Values[m_u32nBands - 1 - b] : pf32Values[b];
}

void CCapture::reset()
{
    // The fill covers the maximum band count, so no old value shows up when a later resolution
    // uses more bands.
    CUndefFloat::fill(m_af32Captured.data(), m_u32MaxBands);
}

void CCapture::BackEraseSerialize(CBackEraseArchive& archive)
{
    // The maximum band count is passed on, not the current one, so the amount of data does not
    // depend on the resolution.
    archive.Serialize(m_af32Captured.data(), m_u32MaxBands);
}

// ---------------------------------------------------------------------------
// CSL_Spectrum

CSL_Spectrum::CSL_Spectrum(CCom_Spectrum& bank)
    : m_Bank(bank),
      m_aLeq{{{MAX_BANDS, MEAS_TYPE_MEASUREMENT}, {MAX_BANDS, MEAS_TYPE_LOGGING}, {MAX_BANDS, MEAS_TYPE_REMOTE}}},
      m_aExposure{{{MAX_BANDS, MEAS_TYPE_MEASUREMENT}, {MAX_BANDS, MEAS_TYPE_LOGGING}, {MAX_BANDS, MEAS_TYPE_REMOTE}}},
      m_aMinMax{{{MAX_BANDS, MEAS_TYPE_MEASUREMENT}, {MAX_BANDS, MEAS_TYPE_LOGGING}, {MAX_BANDS, MEAS_TYPE_REMOTE}}},
      m_Hold(MAX_BANDS),
      m_Percentiles(CLevelStatistics::SPECTRUM_RANGE_DB, CLevelStatistics::SPECTRUM_CLASS_DB, MAX_BANDS),
      m_MSAvgLeq(MAX_BANDS),
      m_MSAvgMax(MAX_BANDS),
      m_MSMinMax(MAX_BANDS),
      m_Capture(MAX_BANDS),
      m_CIC(bank, CDspCICStateCtrl::THIRD_OCTAVE_BANDS),
      m_B2(MAX_BANDS, MEAS_TYPE_MEASUREMENT),
      m_TopLine(bank),
      m_u32DisplayBlocks(blocksAtLeastOne(DISPLAY_INTERVAL_MS)),
      m_u32TopLineBlocks(blocksAtLeastOne(TOP_LINE_INTERVAL_MS)),
      m_u32SeriesBlocks(blocksAtLeastOne(SERIES_INTERVAL_MS)),
      m_RunningLeq(MAX_BANDS, MEAS_TYPE_MEASUREMENT),
      m_MSStore(MAX_BANDS)
{
    // The objects above were built with the maximum band count; they take
    // the bank's current one.
    CBandAndReset::setnBands(bank.GetNumBands());
    // This row stands in wherever getBands() has nothing to give, which lets the readers index
    // bands without a test for nullptr.
    CUndefFloat::fill(m_af32Undefined, CSpectrumData::BANDS_N);
    for (auto& row : m_aSnapshot0)
        CUndefFloat::fill(row.data(), CSpectrumData::BANDS_N);
    for (auto& row : m_aSnapshot2)
        CUndefFloat::fill(row.data(), CSpectrumData::BANDS_N);
    // This comes last because the parameter handler can reach the object from here on, and by now
    // its members are filled.
    SetSLSpectrumRef2SLMParamHandler(this);
}

CSL_Spectrum::~CSL_Spectrum()
{
    // The reference is cleared only while it still points here; another spectrum object that has
    // registered since stays registered.
    if (GetSLSpectrumRefOfSLMParamHandler() == this)
        SetSLSpectrumRef2SLMParamHandler(nullptr);
}

void CSL_Spectrum::run(const float* pf32Weighted, CMeasAttr::SData attr)
{
    // The bank has to run before anything else: the live and block arrays read below are static
    // results that it renews with each block.
    m_Bank.Run(pf32Weighted);
    const float* pf32Live = CCom_Spectrum::GetLiveBands();
    const float* pf32Block = CCom_Spectrum::GetBlockBands();
    const CWidebandContext& ctx = CSL_Wideband::Context();
    // The state is read once, so the whole block is handled under one state even where several
    // tests follow.
    const uint32_t u32State = ctx.GetRunState();
    // Only a running block sets the latch. An overload while stopped or paused shows in that
    // block's own range but is not kept for the integrated spectra.
    if (attr.RangeViolation == RANGE_OVERLOAD && u32State == WB_STATE_RUNNING)
        m_MeasOverload.set();

    // Pause and freeze hold the held spectrum still; in the other states it goes on, also without
    // a measurement. The percentiles take samples only while running.
    if (u32State != WB_STATE_PAUSED && u32State != WB_STATE_FREEZE)
    {
        m_Hold.run(pf32Live, ctx.NowMs());
        if (u32State == WB_STATE_RUNNING)
            m_Percentiles.addSample(pf32Live);
    }
    // Requests to m_CIC are served in the stopped state alone; in any other state they are refused
    // block by block, so none is left waiting for the end of the measurement.
    if (u32State == WB_STATE_STOPPED)
        m_CIC.Run(pf32Live, attr);
    else
        m_CIC.RefuseRequestWhileMeasuring();

    if (u32State == WB_STATE_RUNNING || u32State == WB_STATE_PAUSED)
    {
        // A paused measurement stands still; its intervals go on.
        const unsigned u32First = (u32State == WB_STATE_RUNNING) ? 0 : 1;
        // Index 0 is the measurement, 1 the logging interval and 2 the remote interval. In a pause
        // the loop starts at 1, so the measurement's own Leq, exposure and extremes take no
        // sample.
        for (unsigned t = u32First; t < 3; ++t)
        {
            // Leq and exposure need the unweighted mean square of each block, while minimum and
            // maximum are taken from the time-weighted live bands. Swapping the two sources would
            // change the meaning of the results.
            m_aLeq[t].addSample(pf32Block);
            m_aExposure[t].addSample(pf32Block);
            m_aMinMax[t].addSample(pf32Live);
        }
        // The series counter also advances outside a measurement, so after a long stop the first
        // running block already refreshes the position.
        if (m_u32SeriesCounter >= m_u32SeriesBlocks)
        {
            m_u32SeriesCounter = 0;
            setSeriesPosition();
        }
    }
    else
    {
        // The periodic refresh can lie several blocks back when a running measurement stops. This
        // last one brings the final Leq and maximum into the series position.
        if (m_u32PrevState == WB_STATE_RUNNING && u32State == WB_STATE_STOP_MEASUREMENT)
            setSeriesPosition();
        // This Leq takes the blocks that are neither running nor paused, including those of the
        // stopping states.
        m_RunningLeq.addSample(pf32Block);
    }
    // The previous state is stored only after the stop test above has used it; set earlier, the
    // change from running to stopping would never be seen.
    m_u32PrevState = u32State;
    // The counters count blocks and are cleared by whoever acts on them. They are compared with
    // >=, so an action that comes late still takes place.
    ++m_u32DisplayCounter;
    ++m_u32TopLineCounter;
    ++m_u32SeriesCounter;
}

void CSL_Spectrum::setSeriesPosition()
{
    // The current position is replaced, not added: AddPositionToCumulated() and
    // AddPositionToMinMax() are separate steps. Passing false leaves the measurement's
    // accumulators running.
    const float* pf32Leq = m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false);
    m_MSAvgLeq.SetPosition(pf32Leq);
    m_MSMinMax.SetPosition(pf32Leq);
    m_MSAvgMax.SetPosition(m_aMinMax[MEAS_TYPE_MEASUREMENT].getMax(false));
}

// ---------------------------------------------------------------------------
// Getters and setters by accessor

const float* CSL_Spectrum::getBands(ESpectrumAccessor eAccessor, EMeasType eType)
{
    // The type indexes arrays of three accumulators, so a larger value falls on the last one.
    const unsigned t = std::min<unsigned>(eType, 2);
    // Interval spectra restart when they are read.
    const bool bReset = t != MEAS_TYPE_MEASUREMENT;
    // The result is in bank order and in the bank's own energy unit, or nullptr where the accessor
    // has no spectrum. With an interval type, reading Eq, Min, Max or Exposition has a side
    // effect, so each consumer should read its own interval once per period.
    switch (eAccessor)
    {
    case A::Live:
    case A::Inst:
        return CCom_Spectrum::GetLiveBands();
    case A::Eq:
        return m_aLeq[t].getLeq(bReset);
    case A::Min:
        return m_aMinMax[t].getMin(bReset);
    case A::Max:
        return m_aMinMax[t].getMax(bReset);
    case A::Hold3:
        return m_Hold.getHeld();
    case A::Capture:
        return m_Capture.get();
    case A::Exposition:
        return m_aExposure[t].getLE(bReset);
    // The index is the distance from the first percentile: Percetiles3 gives 2. The seven
    // accessors must therefore stay consecutive, here and in setBands().
    case A::Percetiles1:
    case A::Percetiles2:
    case A::Percetiles3:
    case A::Percetiles4:
    case A::Percetiles5:
    case A::Percetiles6:
    case A::Percetiles7:
        return m_Percentiles.getResult(static_cast<unsigned>(eAccessor) - static_cast<unsigned>(A::Percetiles1));
    case A::EqMSAvg:
        return m_MSAvgLeq.getAverage();
    case A::MaxMSAvg:
        return m_MSAvgMax.getAverage();
    case A::OFF:
    default:
        return nullptr;
    }
}

// Reads the measurement's values without restarting them, so it can be called as often as needed.
// Live, minimum and maximum follow the spectrum's time weighting; Leq and exposure have none.
float CSL_Spectrum::getWb(ESpectrumWbAccessor eAccessor, eWeightingFilterType eWeighting) const
{
    CSL_Wideband* pObj = widebandObject(eWeighting);
    if (pObj == nullptr)
        return CUndefFloat::VALUE;
    const bool bFast = IsWeightingFast();
    switch (eAccessor)
    {
    case W::WbLive:
        return *pObj->getLiveCopy(bFast ? FAST : SLOW);
    case W::WbEq:
        return pObj->m_aLeq[MEAS_TYPE_MEASUREMENT].getLeq(false)[0];
    case W::WbMin:
        return (bFast ? pObj->m_aFastMinMax : pObj->m_aSlowMinMax)[MEAS_TYPE_MEASUREMENT].getMin(false)[0];
    case W::WbMax:
        return (bFast ? pObj->m_aFastMinMax : pObj->m_aSlowMinMax)[MEAS_TYPE_MEASUREMENT].getMax(false)[0];
    case W::WbExposition:
        return pObj->m_aExposure[MEAS_TYPE_MEASUREMENT].getLE(false)[0];
    case W::WbEqMSAvg:
        return pObj->m_MSAvgLeq.getAverage()[0];
    case W::WbMaxMSAvg:
        return (bFast ? pObj->m_MSAvgFastMax : pObj->m_MSAvgSlowMax).getAverage()[0];
    default:
        return CUndefFloat::VALUE;
    }
}

// Takes values in display order and stores them in bank order; the flag true passed to the setters
// asks for that reversal. With 36 bands, display value 0 ends in entry 35.
void CSL_Spectrum::setBands(ESpectrumAccessor eAccessor, const float* pf32Display)
{
    const unsigned n = m_Bank.GetNumBands();
    switch (eAccessor)
    {
    case A::Live:
        // The running energy is loaded together with the shown one. Otherwise the next block would
        // carry on from the old energy and the loaded spectrum would vanish at once.
        for (unsigned b = 0; b < n; ++b)
        {
            CFractOctLattice::m_f32live[b] = pf32Display[n - 1 - b];
            CFractOctLattice::m_RMSWeighted[b] = pf32Display[n - 1 - b];
        }
        break;
    case A::Eq:
        m_aLeq[MEAS_TYPE_MEASUREMENT].set(pf32Display, true);
        break;
    case A::Min:
        m_aMinMax[MEAS_TYPE_MEASUREMENT].setMin(pf32Display, true);
        break;
    case A::Max:
        m_aMinMax[MEAS_TYPE_MEASUREMENT].setMax(pf32Display, true);
        break;
    case A::Hold3:
        m_Hold.set(pf32Display, true);
        break;
    case A::Capture:
        m_Capture.setCapture(pf32Display, true);
        break;
    case A::Exposition:
        m_aExposure[MEAS_TYPE_MEASUREMENT].set(pf32Display, true);
        break;
    case A::Percetiles1:
    case A::Percetiles2:
    case A::Percetiles3:
    case A::Percetiles4:
    case A::Percetiles5:
    case A::Percetiles6:
    case A::Percetiles7:
        m_Percentiles.setResult(static_cast<unsigned>(eAccessor) - static_cast<unsigned>(A::Percetiles1), pf32Display,
                                true);
        break;
    case A::EqMSAvg:
        m_MSAvgLeq.Set(pf32Display, true);
        break;
    case A::MaxMSAvg:
        m_MSAvgMax.Set(pf32Display, true);
        break;
    default:
        // inst and "---" keep nothing.
        break;
    }
}

// Only the live value and the two series averages are written here; other accessors are ignored
// without a message.
void CSL_Spectrum::setWb(ESpectrumWbAccessor eAccessor, eWeightingFilterType eWeighting, float f32Value)
{
    CSL_Wideband* pObj = widebandObject(eWeighting);
    if (pObj == nullptr)
        return;
    const bool bFast = IsWeightingFast();
    switch (eAccessor)
    {
    case W::WbLive:
        pObj->m_af32LiveCopy[bFast ? FAST : SLOW] = f32Value;
        break;
    case W::WbEqMSAvg:
        pObj->m_MSAvgLeq.Set(&f32Value, false);
        // A single value has no band order, hence false for the reversal.
        break;
    case W::WbMaxMSAvg:
        (bFast ? pObj->m_MSAvgFastMax : pObj->m_MSAvgSlowMax).Set(&f32Value, false);
        break;
    default:
        // The other wideband values belong to the wideband levels' own records.
        break;
    }
}

// ---------------------------------------------------------------------------
// Positions

unsigned CSL_Spectrum::displayPosition() const
{
    // 0 stands for the running measurement. It is also the answer without a series view, so no
    // stored position is looked up then.
    if (m_pSeriesView == nullptr)
        return 0;
    if (m_pSeriesView->IsAverageShown())
        return AVERAGE_POSITION;
    return m_pSeriesView->GetSelectedPosition();
}

// Picks the source of a spectrum and returns its bands in bank order. The result is never nullptr:
// whatever has no data gives the undefined row. An interval type reaches the accumulators only for
// position 0 or for live and hold, where the read restarts the interval.
const float* CSL_Spectrum::bandArray(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal, unsigned u32Position)
{
    // The result selects a table entry, so signals above OFF read the entry of OFF.
    const unsigned s = std::min<unsigned>(eSignal, S::OFF);
    const float* pf32Bands = nullptr;
    // Live and hold belong to the present moment, so they ignore the position, even a stored one
    // or the average.
    if (u32Position == 0 || eSignal == S::LIVE || eSignal == S::HOLD)
    {
        pf32Bands = getBands(S::m_eResultGetterFcnTable[s], eType);
    }
    else if (u32Position == AVERAGE_POSITION)
    {
        ZEL_ASSERT(eType == MEAS_TYPE_MEASUREMENT, "MeasType == MEASURE_ABS");
        pf32Bands = getBands(S::m_eMSAvgResultGetterFcnTable[s], MEAS_TYPE_MEASUREMENT);
    }
    else if (u32Position <= MS_MAX_NPOSITIONS)
    {
        const CSL_MSSpectrum::SRecord* pRec = m_MSStore.GetRecord(u32Position);
        // A row is readable only at the resolution it was stored with. A record of 36 bands read
        // while the bank runs 12 would give the wrong frequencies, so it is refused.
        const bool bSameBands = pRec != nullptr && pRec->Header.u32NumValidBands == m_Bank.GetNumBands();
        ZEL_ASSERT(bSameBands, "m_pMSData[MSPosition-1]->MeasRes.NumValidBands == m_u32nBands");
        if (bSameBands && s < CSL_MSSpectrum::SIGNALS_N)
            pf32Bands = pRec->af32Row[s];
    }
    else
    {
        ZEL_ASSERT(false, "MSPosition <= MS_MAX_NPOSITIONS || MSPosition == AVERAGE_POSITION_IDENT");
    }
    return pf32Bands != nullptr ? pf32Bands : m_af32Undefined;
}

float CSL_Spectrum::wbValue(CSlmSpectrumSignalSelect::Enum eSignal, eWeightingFilterType eWeighting,
                            unsigned u32Position)
{
    const unsigned s = std::min<unsigned>(eSignal, S::OFF);
    // Unlike in bandArray(), hold is not exempt here: at the average or a stored position its
    // wideband value comes from there.
    if (u32Position == 0 || eSignal == S::LIVE)
        return getWb(S::m_eWbResultGetterFcnTable[s], eWeighting);
    if (u32Position == AVERAGE_POSITION)
        return getWb(S::m_eMSAvgWbResultGetterFcnTable[s], eWeighting);
    // The range is tested before GetRecord() is called, so a wrong position gives the undefined
    // value without an assertion.
    if (u32Position > MS_MAX_NPOSITIONS || s >= CSL_MSSpectrum::SIGNALS_N)
        return CUndefFloat::VALUE;
    const CSL_MSSpectrum::SRecord* pRec = m_MSStore.GetRecord(u32Position);
    if (pRec == nullptr)
        return CUndefFloat::VALUE;
    // The two wideband columns stand behind the last possible band, at the same place for every
    // resolution. That is why the record's band count is not compared as in bandArray().
    return pRec->af32Row[s][eWeighting == WEIGHTING_Z ? CSL_MSSpectrum::WB_Z : CSL_MSSpectrum::WB_A];
}

// ---------------------------------------------------------------------------
// Results in the spectrum unit

void CSL_Spectrum::GetSpectrumResults(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal, float* pf32Out,
                                      unsigned* pNBands, unsigned u32Position)
{
    // The count is limited after the assertion as well, since pf32Out need not hold more than
    // BANDS_N values.
    unsigned n = m_Bank.GetNumBands();
    ZEL_ASSERT(n <= CSpectrumData::BANDS_N, "*pNBands<=SPECTRUM_BANDS_N");
    n = std::min<unsigned>(n, CSpectrumData::BANDS_N);
    const float* pf32Bands = bandArray(eType, eSignal, u32Position);
    // Bank order runs from the highest band down and the output from the lowest up: with 36 bands,
    // value 0 is entry 35. Only n values are written, so callers with a longer array fill it with
    // undefined first.
    for (unsigned i = 0; i < n; ++i)
        pf32Out[i] = pf32Bands[n - 1 - i];
    DSPUnit.convertVectorInPlace(SPECTRUM_UNIT, pf32Out, static_cast<int>(n));
    *pNBands = n;
}

void CSL_Spectrum::GetWidebandResults(eWeightingFilterType eWeighting, float* pf32Dash, float* pf32Bar,
                                      unsigned u32Position)
{
    *pf32Dash = wbValue(SLMParam.m_eSpectrumSignalDash, eWeighting, u32Position);
    *pf32Bar = wbValue(SLMParam.m_eSpectrumSignalBar, eWeighting, u32Position);
    // The conversion works on the caller's copies; the stored energies stay as they are for the
    // next reader.
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, pf32Dash);
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, pf32Bar);
}

void CSL_Spectrum::GetLiveDataSpectrumResults(CLiveSpectrumData::SData& spectrum, bool bOverload)
{
    spectrum.SignalSelect = SLMParam.m_eSpectrumSignalBar;
    spectrum.Resolution = m_Bank.GetResolution();
    // Everything is set to undefined first, because the result call writes only the current bands
    // and no wideband value is filled in for live data.
    CUndefFloat::fill(spectrum.Spectrum.Band, CSpectrumData::BANDS_N);
    spectrum.Spectrum.Wb1 = spectrum.Spectrum.Wb2 = CUndefFloat::VALUE;
    unsigned n = 0;
    GetSpectrumResults(MEAS_TYPE_MEASUREMENT, SLMParam.m_eSpectrumSignalBar, spectrum.Spectrum.Band, &n);
    spectrum.NumOfBands = n;
    // An integrated bar spectrum keeps an overload until the next start, as
    // on the display.
    const bool bLatched = m_MeasOverload.isSet() && isIntegrated(SLMParam.m_eSpectrumSignalBar);
    spectrum.RangeViolation = (bOverload || bLatched) ? RANGE_OVERLOAD : 0u;
}

void CSL_Spectrum::GetAllSpectrumResults(EMeasType eType, bool bOverload, CSlmResultSpectrumData::SData* pRecord,
                                         unsigned u32Position)
{
    // The count is preset so that the record carries the right number even if the table skips
    // every signal.
    unsigned n = m_Bank.GetNumBands();
    for (unsigned s = 0; s < CSlmResultSpectrumData::SPECTRA_N; ++s)
    {
        // A skipped signal leaves its row in the record untouched and is not read, so its interval
        // does not restart here either.
        if (S::m_eReportLogTypeTable[s] == CLogTypes::NOT_LOGGED)
            continue;
        const auto eSignal = static_cast<S::Enum>(s);
        CSpectrumData::SData& row = pRecord->Spectra[s];
        CUndefFloat::fill(row.Band, CSpectrumData::BANDS_N);
        GetSpectrumResults(eType, eSignal, row.Band, &n, u32Position);
        row.Wb1 = wbValue(eSignal, WEIGHTING_A, u32Position);
        row.Wb2 = wbValue(eSignal, WEIGHTING_Z, u32Position);
        DSPUnit.convertValueInplace(SPECTRUM_UNIT, &row.Wb1);
        DSPUnit.convertValueInplace(SPECTRUM_UNIT, &row.Wb2);
    }
    pRecord->NumValidBands = n;
    // Just the caller's flag counts here; the latched overload of the measurement is not mixed in.
    pRecord->RangeViolation = bOverload ? RANGE_OVERLOAD : 0u;
}

// ---------------------------------------------------------------------------
// Loading stored results

void CSL_Spectrum::SetSpectrumResults(const float* pf32Display, CSlmSpectrumSignalSelect::Enum eSignal,
                                      unsigned u32Position)
{
    const unsigned s = std::min<unsigned>(eSignal, S::OFF);
    // The choice mirrors bandArray(), so a loaded spectrum is found again under the same signal
    // and position. The store gets the signal unclamped and rejects those it has no row for.
    if (u32Position == 0 || eSignal == S::LIVE || eSignal == S::HOLD)
        setBands(S::m_eResultSetterFcnTable[s], pf32Display);
    else if (u32Position == AVERAGE_POSITION)
        setBands(S::m_eMSAvgResultSetterFcnTable[s], pf32Display);
    else
        m_MSStore.SetMSSpectrumResult(pf32Display, eSignal, u32Position);
}

void CSL_Spectrum::SetWidebandResult(float f32Value, CSlmSpectrumSignalSelect::Enum eSignal,
                                     eWeightingFilterType eWeighting, unsigned u32Position)
{
    const unsigned s = std::min<unsigned>(eSignal, S::OFF);
    if (u32Position == 0 || eSignal == S::LIVE)
        setWb(S::m_eWbResultSetterFcnTable[s], eWeighting, f32Value);
    else if (u32Position == AVERAGE_POSITION)
        setWb(S::m_eMSAvgWbResultSetterFcnTable[s], eWeighting, f32Value);
    else
        m_MSStore.SetMSWBSpectrumResult(f32Value, eSignal, eWeighting == WEIGHTING_Z, u32Position);
}

bool CSL_Spectrum::SetAllSpectrumResults(const CSlmResultSpectrumData::SData* pRecord, CUnits::Enum eUnit,
                                         unsigned u32Position)
{
    const unsigned n = m_Bank.GetNumBands();
    // The test comes before the first write, so a record of another resolution leaves the present
    // results unchanged.
    if (pRecord->NumValidBands != n)
    {
        ZEL_LOG(ERROR,
                "DSP: Set results do not have the same Resolution (as the active one) Or a Setter function Does not "
                "exists");
        return false;
    }
    // Records carry values in eUnit, while the accumulators and the store hold the native unit, so
    // each value is converted before it is set.
    const CUnits::Enum eNative = DSPUnit.GetUnitofUnitSet(SPECTRUM_UNIT).eNative;
    for (unsigned s = 0; s < CSlmResultSpectrumData::SPECTRA_N; ++s)
    {
        if (S::m_eReportLogTypeTable[s] == CLogTypes::NOT_LOGGED)
            continue;
        const auto eSignal = static_cast<S::Enum>(s);
        const CSpectrumData::SData& row = pRecord->Spectra[s];
        // The record is const and the conversion works in place, hence the copy. It stays in
        // display order, since the setters reverse it.
        std::copy_n(row.Band, n, m_af32Scratch);
        DSPUnit.convertVectorInPlace(eUnit, eNative, m_af32Scratch, static_cast<int>(n));
        SetSpectrumResults(m_af32Scratch, eSignal, u32Position);
        float f32A = row.Wb1, f32Z = row.Wb2;
        DSPUnit.convertValueInplace(eUnit, eNative, &f32A);
        DSPUnit.convertValueInplace(eUnit, eNative, &f32Z);
        SetWidebandResult(f32A, eSignal, WEIGHTING_A, u32Position);
        SetWidebandResult(f32Z, eSignal, WEIGHTING_Z, u32Position);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Measurement series

void CSL_Spectrum::MSAvgAddPositionToCumulated()
{
    // Leq and maximum averages must hold the same positions, so they are always added and deleted
    // as a pair. The minimum and maximum across positions have their own pair of calls.
    m_MSAvgLeq.AddPositionToCumulated();
    m_MSAvgMax.AddPositionToCumulated();
}

void CSL_Spectrum::MSAvgDelPosition()
{
    m_MSAvgLeq.DeletePosition();
    m_MSAvgMax.DeletePosition();
}

void CSL_Spectrum::MSMinMaxAddPosition()
{
    m_MSMinMax.AddPositionToMinMax();
}

void CSL_Spectrum::MSMinMaxDelPosition()
{
    m_MSMinMax.DeletePosition();
}

void CSL_Spectrum::MSAvgReset()
{
    // All three go together, or the extremes would still include positions that the averages have
    // dropped.
    m_MSAvgLeq.reset();
    m_MSAvgMax.reset();
    m_MSMinMax.reset();
}

void CSL_Spectrum::MSAvgLoadMSPositionToAverage(unsigned u32Position, unsigned u32RunTimeMs)
{
    (void)u32RunTimeMs;
    // A stored position of another resolution comes back from bandArray() as the undefined row, so
    // undefined values are then loaded and not those of other bands.
    const unsigned n = m_Bank.GetNumBands();
    // Copies: loading rounds the values in place.
    std::copy_n(bandArray(MEAS_TYPE_MEASUREMENT, S::EQ, u32Position), n, m_af32Scratch);
    std::copy_n(bandArray(MEAS_TYPE_MEASUREMENT, S::MAX, u32Position), n, m_af32Scratch2);
    // The minimum and maximum across positions are those of the Leq, as the
    // running series sets them.
    m_MSMinMax.LoadPositionToMinMax(m_af32Scratch);
    m_MSAvgLeq.LoadPositionToCumulated(m_af32Scratch, false);
    m_MSAvgMax.LoadPositionToCumulated(m_af32Scratch2, false);
}

// Freezes the running measurement in a stored position. Rows keep bank order and native unit, so
// they are copied without reversal or conversion, and reading the measurement type does not
// restart it.
void CSL_Spectrum::CopyActPositionResultsToMS(unsigned u32Position, const SPositionParam& param)
{
    CSL_MSSpectrum::SRecord* pRec = m_MSStore.GetRecord(u32Position);
    if (pRec == nullptr)
        return;
    const unsigned n = m_Bank.GetNumBands();
    for (unsigned s = 0; s < CSL_MSSpectrum::SIGNALS_N; ++s)
    {
        float* pRow = pRec->af32Row[s];
        // The row is cleared first: bands above the current count then read 0.0, as in a reset
        // store, and not values of an earlier measurement at this position.
        std::fill(pRow, pRow + CSL_MSSpectrum::ROW_N, 0.0f);
        const float* pf32Bands = getBands(S::m_eResultGetterFcnTable[s], MEAS_TYPE_MEASUREMENT);
        if (pf32Bands == nullptr)
            pf32Bands = m_af32Undefined;
        std::copy_n(pf32Bands, n, pRow);
        pRow[CSL_MSSpectrum::WB_A] = getWb(S::m_eWbResultGetterFcnTable[s], WEIGHTING_A);
        pRow[CSL_MSSpectrum::WB_Z] = getWb(S::m_eWbResultGetterFcnTable[s], WEIGHTING_Z);
    }
    // The header gets the band count that bandArray() later compares with the bank; without it the
    // rows just written would be refused.
    m_MSStore.SetMSPositionParam(param, u32Position);
}

// ---------------------------------------------------------------------------
// Settings

void CSL_Spectrum::SetPercentile(unsigned u32Index, float f32Percent)
{
    // The call is static: the percentage belongs to the statistics class and not to this spectrum
    // alone.
    CLevelStatistics::setPerzentile(u32Index, f32Percent);
}

void CSL_Spectrum::SetB2(CSiSpectrumData::SData* pB2)
{
    if (pB2 == nullptr)
    {
        // Without data the assertion fires and the B2 spectrum set before stays in use.
        ZEL_ASSERT(false, "0");
        return;
    }
    m_B2.setData(*pB2);
}

// ---------------------------------------------------------------------------
// Displays

void CSL_Spectrum::SendResultsToUI(CMeasAttr::SData attr)
{
    // The counters go on while the spectrum is hidden, so once it is visible again a record is
    // normally due at the first call.
    if (!SLMParam.m_bSpectrumVisible)
        return;
    CCursor& cursor = m_Bank.GetCursor();
    const bool bManual = cursor.GetMode() == CCursorMode::MANUAL;
    // The cursor values follow the bank's display interval, but a cursor moved by hand is answered
    // at once.
    if (m_Bank.IsDisplayIntervalComplete() || (bManual && cursor.IsManualCursorPosUpdateRequired()))
    {
        sendCursorValues(attr);
        // In the automatic modes the cursor's parameters are sent only when it has moved; in
        // manual mode they go with every update.
        if (bManual || cursor.HasAutoCursorChanged())
            cursor.SendCursorParametertoUI(m_Bank.GetType());
    }
    if (m_u32DisplayCounter >= m_u32DisplayBlocks)
    {
        m_u32DisplayCounter = 0;
        sendSpectrumRecord(attr);
        const bool bSI = SIIndication.IsActive();
        // The change mark is read only while it can be acted on.
        if (bSI && (m_B2.isB2Changed() || m_bB2UpdateRequest))
        {
            // The request is cleared whichever of the two conditions led here, so one sending
            // answers both.
            m_bB2UpdateRequest = false;
            SendSIB2SpectrumResultsToUI();
        }
    }
}

void CSL_Spectrum::sendCursorValues(CMeasAttr::SData attr)
{
    const unsigned u32Position = displayPosition();
    const S::Enum eBar = SLMParam.m_eSpectrumSignalBar;
    const S::Enum eDash = SLMParam.m_eSpectrumSignalDash;
    // With the sound-insulation indication active, the bar shows the series average. Live and hold
    // have no place in an average and keep the display position, which matters for hold because
    // wbValue() does not exempt it.
    const bool bBarFromAverage = SIIndication.IsActive() && eBar != S::LIVE && eBar != S::HOLD;
    const float* pf32Bar = bandArray(MEAS_TYPE_MEASUREMENT, eBar, bBarFromAverage ? AVERAGE_POSITION : u32Position);
    const float* pf32Dash = bandArray(MEAS_TYPE_MEASUREMENT, eDash, u32Position);
    const unsigned u32BarWbPos = bBarFromAverage ? AVERAGE_POSITION : u32Position;
    const float af32BarWb[2] = {wbValue(eBar, WEIGHTING_A, u32BarWbPos), wbValue(eBar, WEIGHTING_Z, u32BarWbPos)};
    const float af32DashWb[2] = {wbValue(eDash, WEIGHTING_A, u32Position), wbValue(eDash, WEIGHTING_Z, u32Position)};
    float f32Bar, f32Dash, f32Hz;
    // The cursor picks from the energies in bank order; only the two values it returns are
    // converted to the display unit.
    m_Bank.GetCursor().UpdateAndGetCursor(pf32Bar, pf32Dash, af32BarWb, af32DashWb, &f32Bar, &f32Dash, &f32Hz);
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, &f32Bar);
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, &f32Dash);
    for (auto [eId, f32Value] : {std::pair{CParams::SLM_SPECTRUM_CURSOR_BAR_VALUE, f32Bar},
                                 std::pair{CParams::SLM_SPECTRUM_CURSOR_DASH_VALUE, f32Dash}})
    {
        CMeasVal::SData v{f32Value, attr};
        CStdMsg msg(eId, m_Bank.GetSender());
        msg.setValue64ByRef(&v);
        msg.setClient(LOCAL_DISPLAY_CLIENT);
        m_Bank.Outputs().sendToAllClients(msg);
    }
}

void CSL_Spectrum::sendSpectrumRecord(CMeasAttr::SData attr)
{
    // The record travels as the heap payload of the message. When the allocation fails, nothing is
    // sent and the next attempt comes one display interval later, as the counter is already
    // cleared.
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSpectrumResults::SData));
    auto* pRec = static_cast<CSpectrumResults::SData*>(h.dataptr());
    if (pRec == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memset(pRec, 0, sizeof(*pRec));
    const bool bSI = SIIndication.IsActive();
    const unsigned u32Position = displayPosition();
    const S::Enum eBar = SLMParam.m_eSpectrumSignalBar;
    const S::Enum eDash = SLMParam.m_eSpectrumSignalDash;
    unsigned n = 0;
    // After the memset a band reads 0.0, which is a value and not undefined (-0.0), so bands
    // beyond the current count have to be marked here.
    CUndefFloat::fill(pRec->DataBar.Band, CSpectrumData::BANDS_N);
    CUndefFloat::fill(pRec->DataDash.Band, CSpectrumData::BANDS_N);
    CUndefFloat::fill(pRec->DataLine.Band, CSpectrumData::BANDS_N);
    // Bar and dash may show different positions: with the indication active the bar is the
    // average, while the dash stays at the selected position.
    GetSpectrumResults(MEAS_TYPE_MEASUREMENT, eBar, pRec->DataBar.Band, &n, bSI ? AVERAGE_POSITION : u32Position);
    GetSpectrumResults(MEAS_TYPE_MEASUREMENT, eDash, pRec->DataDash.Band, &n, u32Position);
    pRec->NumValidBands = n;
    if (bSI)
    {
        // The bar spectrum is the average here, but its wideband bars show the present level, read
        // at position 0.
        pRec->DataBar.Wb1 = wbValue(S::LIVE, WEIGHTING_A, 0);
        pRec->DataBar.Wb2 = wbValue(S::LIVE, WEIGHTING_Z, 0);
        pRec->DataDash.Wb1 = pRec->DataDash.Wb2 = CUndefFloat::VALUE;
    }
    else
    {
        pRec->DataBar.Wb1 = wbValue(eBar, WEIGHTING_A, u32Position);
        pRec->DataBar.Wb2 = wbValue(eBar, WEIGHTING_Z, u32Position);
        pRec->DataDash.Wb1 = wbValue(eDash, WEIGHTING_A, u32Position);
        pRec->DataDash.Wb2 = wbValue(eDash, WEIGHTING_Z, u32Position);
    }
    for (float* pf32 : {&pRec->DataBar.Wb1, &pRec->DataBar.Wb2, &pRec->DataDash.Wb1, &pRec->DataDash.Wb2})
        DSPUnit.convertValueInplace(SPECTRUM_UNIT, pf32);
    // The line spectrum stays undefined in this record; SendSIB2SpectrumResultsToUI() is the one
    // that fills it.
    pRec->DataLine.Wb1 = pRec->DataLine.Wb2 = CUndefFloat::VALUE;

    // The status is tested only when a record is built, so it is renewed with the first record
    // after its interval has passed. Records in between carry the last status again.
    if (m_u32TopLineCounter >= m_u32TopLineBlocks)
    {
        m_u32TopLineCounter = 0;
        // The bar bands are already in display order and display unit at this point, so the call
        // has to stay after GetSpectrumResults().
        m_TopLine.Update(eBar, pRec->DataBar.Band, m_B2.getData(), n);
    }
    unsigned u32StatusBands = 0;
    m_TopLine.GetStatus(pRec->TopStatus.Band, &u32StatusBands);
    // Like the wideband panels: the integrated spectra keep an overload until
    // the next measurement starts, the live ones show the block's own.
    const bool bLatched = m_MeasOverload.isSet() && (isIntegrated(eBar) || isIntegrated(eDash));
    // Without a latched overload the block's own range violation is passed on unchanged, including
    // values other than an overload.
    pRec->RangeViolation = bLatched ? RANGE_OVERLOAD : attr.RangeViolation;
    CStdMsg msg(CParams::SLM_SPECTRUM_RESULT, m_Bank.GetSender(), h);
    msg.setClient(0);
    m_Bank.Outputs().sendToAllClients(msg);
}

void CSL_Spectrum::SendSIB2SpectrumResultsToUI()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSpectrumResults::SData));
    auto* pRec = static_cast<CSpectrumResults::SData*>(h.dataptr());
    if (pRec == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memset(pRec, 0, sizeof(*pRec));
    float f32Major = 0.0f, f32Minor = 0.0f;
    // Bar is the B2 spectrum itself, dash is B2 plus the first offset and line is B2 plus the
    // second. A band at 30 with offsets of 10 and 6 gives 30, 40 and 36.
    SIIndication.GetSIL2BackgroundNoiseIndicationValue(f32Major, f32Minor);
    const CSpectrumData::SData& b2 = m_B2.getData().Spectrum;
    pRec->NumValidBands = m_Bank.GetNumBands();
    pRec->DataBar = b2;
    // The loop runs over all possible bands, not just the current ones; undefined bands pass
    // through plusDb() as undefined.
    for (unsigned b = 0; b < CSpectrumData::BANDS_N; ++b)
    {
        pRec->DataDash.Band[b] = plusDb(b2.Band[b], f32Major);
        pRec->DataLine.Band[b] = plusDb(b2.Band[b], f32Minor);
    }
    pRec->DataDash.Wb1 = plusDb(b2.Wb1, f32Major);
    pRec->DataDash.Wb2 = plusDb(b2.Wb2, f32Major);
    pRec->DataLine.Wb1 = plusDb(b2.Wb1, f32Minor);
    pRec->DataLine.Wb2 = plusDb(b2.Wb2, f32Minor);
    CStdMsg msg(CParams::SI_B2_SPECTRUM_RESULTS, m_Bank.GetSender(), h);
    msg.setClient(0);
    m_Bank.Outputs().sendToAllClients(msg);
}

// ---------------------------------------------------------------------------
// Remote

void CSL_Spectrum::RemoteDoMeasurementSnapshot(bool bOverload)
{
    const unsigned n = m_Bank.GetNumBands();
    // The band count is kept with the copy, so SendResultsToRemote() can tell whether the
    // resolution has changed since.
    m_u32SnapshotBands = n;
    for (unsigned s = 0; s < N_SIGNALS; ++s)
    {
        const ESpectrumAccessor eAccessor = S::m_eResultGetterFcnTable[s];
        const float* pf32Type0 = getBands(eAccessor, MEAS_TYPE_MEASUREMENT);
        // Reading the remote type restarts its interval, so each snapshot ends one remote interval
        // and begins the next.
        const float* pf32Type2 = getBands(eAccessor, MEAS_TYPE_REMOTE);
        for (unsigned b = 0; b < n; ++b)
        {
            // An accessor without a spectrum gives undefined bands, not the rest of an earlier
            // snapshot.
            m_aSnapshot0[s][b] = pf32Type0 != nullptr ? pf32Type0[b] : CUndefFloat::VALUE;
            m_aSnapshot2[s][b] = pf32Type2 != nullptr ? pf32Type2[b] : CUndefFloat::VALUE;
        }
    }
    m_bSnapshotOverload = bOverload;
}

const float* CSL_Spectrum::GetSnapshot(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal) const
{
    const unsigned s = std::min<unsigned>(eSignal, N_SIGNALS - 1);
    // Each type but the remote one reads the measurement copy. Rows are in bank order and native
    // unit.
    return eType == MEAS_TYPE_REMOTE ? m_aSnapshot2[s].data() : m_aSnapshot0[s].data();
}

void CSL_Spectrum::SendResultsToRemote(EMeasType eType, CSlmSpectrumSignalSelect::Enum eSignal)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRemSlmSpectrumResult::SData));
    auto* pRes = static_cast<CRemSlmSpectrumResult::SData*>(h.dataptr());
    if (pRes == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memset(pRes, 0, sizeof(*pRes));
    const unsigned n = m_Bank.GetNumBands();
    // 0x04010000: result state 1, no unit prefix.
    pRes->Attr = {0, 0, 1, 4};
    if (m_u32SnapshotBands == n)
    {
        const float* pf32Row = GetSnapshot(eType == MEAS_TYPE_REMOTE ? MEAS_TYPE_REMOTE : MEAS_TYPE_MEASUREMENT, eSignal);
        // Order and unit are applied to the payload, so the snapshot stays unchanged and can
        // answer the same query again.
        for (unsigned b = 0; b < n; ++b)
            pRes->Values[b] = pf32Row[n - 1 - b];
        DSPUnit.convertVectorInPlace(SPECTRUM_UNIT, pRes->Values, static_cast<int>(n));
        pRes->NumOfBands = n;
    }
    else
    {
        // The resolution changed since the snapshot: nothing to answer with.
        CUndefFloat::fill(pRes->Values, MAX_BANDS);
        pRes->NumOfBands = 0;
        pRes->Attr.State = 0;
    }
    pRes->SignalSelect = eSignal;
    pRes->Unit = DSPUnit.GetCurrentUnit(SPECTRUM_UNIT);
    // The overload is that of the snapshot, not of the present block, so that it belongs to the
    // values sent.
    pRes->Attr.RangeViolation = m_bSnapshotOverload ? RANGE_OVERLOAD : 0;
    CStdMsg msg(CParams::SLM_REM_SPECTRUM_RESULT, m_Bank.GetSender(), h);
    m_Bank.Outputs().sendToCore(msg);
}
}  // namespace Qor_Engine
