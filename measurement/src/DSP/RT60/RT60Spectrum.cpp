/*
 * Feeds each sample block to the reverberation-time analyser and prepares the live view's messages
 * from the same data. The run method filters, averages and marks which messages are due;
 * SendResultsToUI later sends those and takes back the marks. The live and cursor averages are
 * kept apart because each is read and restarted at its own interval. Constructing the front end
 * makes it reachable for the parameter handlers and for DspRT60RunState, which starts, pauses and
 * stops the analyser through it.
 */
#include "DSP/RT60/RT60Spectrum.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/RT60/DspRT60RunStateCtrl.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Thread/DspOutputs.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t LOCAL_DISPLAY_CLIENT = 0x00010000;
constexpr CParams::Enum SPECTRUM_UNIT = CParams::UNITS_LEVEL_SLM_SPECTRUM;

// Null until a front end is built and again after it is gone.
CRT60_SpectrumBase* g_pRT60Spectrum = nullptr;
}  // namespace

void SetRT60SpectrumRef2RT60ParamHandler(CRT60_SpectrumBase* pFrontEnd)
{
    g_pRT60Spectrum = pFrontEnd;
}

CRT60_SpectrumBase* GetRT60SpectrumRefOfRT60ParamHandler()
{
    return g_pRT60Spectrum;
}

// Logs the caller's place when no front end is registered; the false result lets the caller skip
// its work.
bool IsRT60ParentValid(const char* pszFile, int iLine, const char* pszFunction)
{
    if (g_pRT60Spectrum != nullptr)
        return true;
    ZEL_LOG(CRIT, "Fatal - CRT60_Spectrum Obj Not assigned (%s:%d %s)", pszFile, iLine, pszFunction);
    ZEL_ASSERT(false, "0");
    return false;
}

// ---------------------------------------------------------------------------

float CRT60_Wideband::run(const float* pf32Samples)
{
    // Returns the mean square of this block alone, while m_Leq goes on averaging over blocks until
    // it is read. Samples 1, -1, 3, -3 give 20 / 4 = 5; a block without samples gives 0 instead of
    // a division by zero.
    const unsigned n = m_gNSamples;
    float f32Sum = 0.0f;
    for (unsigned i = 0; i < n; ++i)
        f32Sum += pf32Samples[i] * pf32Samples[i];
    const float f32MeanSquare = n > 0 ? f32Sum / static_cast<float>(n) : 0.0f;
    m_Leq.addSample(&f32MeanSquare);
    return f32MeanSquare;
}

void CRT60ResultStatusVector::Set(const uint32_t* pu32Status, uint32_t u32Count)
{
    ZEL_ASSERT(u32Count <= m_u32MaxBands, "nBands <= m_MaxBands");
    u32Count = std::min(u32Count, m_u32MaxBands);
    m_u32nBands = u32Count;
    std::copy(pu32Status, pu32Status + u32Count, m_au32Status.begin());
}

void CRT60ResultStatusVector::Get(uint32_t* pu32Out, uint32_t u32Bands)
{
    // The whole row is cleared, so pu32Out must have room for BANDS_N entries whatever u32Bands
    // says.
    std::memset(pu32Out, 0, CSpectrumData::BANDS_N * sizeof(uint32_t));
    // Marks of another resolution mark nothing now; the count is kept.
    if (m_u32nBands != u32Bands)
        m_au32Status.fill(0);
    std::copy(m_au32Status.begin(), m_au32Status.begin() + std::min(m_u32nBands, m_u32MaxBands), pu32Out);
}

// ---------------------------------------------------------------------------

CRT60_Spectrum::CRT60_Spectrum(EThreadXID eSender, CCom_Spectrum& bank) : m_ComSpec(bank), m_eSender(eSender)
{
    // The cursor evaluation takes two spectra; this view has one, so the second stays undefined.
    m_af32SecondSpectrum.fill(CUndefFloat::VALUE);
    SetRT60SpectrumRef2RT60ParamHandler(this);
    DspRT60RunState.SetAnalyser(this);
}

CRT60_Spectrum::~CRT60_Spectrum()
{
    // Each registration is withdrawn only if it still names this object. A front end built before
    // this one goes keeps its own.
    if (GetRT60SpectrumRefOfRT60ParamHandler() == this)
        SetRT60SpectrumRef2RT60ParamHandler(nullptr);
    if (DspRT60RunState.GetAnalyser() == this)
        DspRT60RunState.SetAnalyser(nullptr);
}

CRunStateClock& CRT60_Spectrum::clock() const
{
    return m_pClock != nullptr ? *m_pClock : SystemRunStateClock();
}

void CRT60_Spectrum::run(const float* pf32Z, const float* pf32A, const float* pf32ZWideband, CMeasAttr::SData attr)
{
    // Must come first: GetBlockBands below hands out the band values of this filter run.
    m_ComSpec.Run(pf32Z);

    const float f32ZMeanSquare = m_WbZLive.run(pf32ZWideband);
    m_WbZCursor.run(pf32ZWideband);
    m_WbALive.run(pf32A);
    m_WbACursor.run(pf32A);

    // The peak of a negative-going impulse counts as much as a positive one.
    m_Peak.runMagnitude(pf32A);
    // Read and reset in every block, so the analyser sees this block's peak and not a running
    // maximum.
    m_f32LastPeak = m_Peak.Get()[0];
    m_Peak.reset();

    const float* pf32Bands = CCom_Spectrum::GetBlockBands();
    m_LiveBandLeq.addSample(pf32Bands);
    m_CursorBandLeq.addSample(pf32Bands);
    m_BandBlockLeq.addSample(pf32Bands);
    // Added above and read with a restart here, so the average covers just this block.
    const float* pf32Block = m_BandBlockLeq.getLeq(true);

    m_RT60.AddSample(pf32Block, attr, m_f32LastPeak, f32ZMeanSquare);

    // Count() stands on the left so that it runs in every block. With the flag first, the short
    // circuit would stop the interval while a message is still waiting to be sent.
    m_bLiveDue = m_LiveInterval.Count() || m_bLiveDue;
    m_bOverloadDue = m_OverloadInterval.Count() || m_bOverloadDue;
}

void CRT60_Spectrum::updateOverloadHold(const CMeasAttr::SData& attr)
{
    const uint64_t u64Now = clock().monotonicMs();
    // Each overloaded block pushes the end of the hold further out. bNew is raised only when the
    // hold begins, so a lasting overload is announced at once a single time.
    if (attr.RangeViolation == CRangeViolation::SIGNAL_OVERLOAD)
    {
        m_Overload.u64UntilMs = u64Now + OVERLOAD_HOLD_MS;
        if (!m_Overload.bHeld)
            m_Overload.bNew = true;
        m_Overload.bHeld = true;
    }
    else
        m_Overload.bHeld = u64Now < m_Overload.u64UntilMs;
}

void CRT60_Spectrum::SendResultsToUI(CMeasAttr::SData attr)
{
    CCursor& cursor = m_ComSpec.GetCursor();
    // Asked once and used twice: it sends the cursor's parameters even while the live view is
    // hidden, and below it brings the cursor level forward without waiting for the display
    // interval.
    const bool bManualUpdate = cursor.IsManualCursorPosUpdateRequired();
    if (bManualUpdate)
        cursor.SendCursorParametertoUI(m_ComSpec.GetType());

    // The band averages are read and thrown away, so the view does not open with levels gathered
    // while it was hidden. Due marks and a marker request stay set and are served once it is
    // visible.
    if (!SLMParam.m_bRT60LiveVisible)
    {
        (void)m_LiveBandLeq.getLeq(true);
        (void)m_CursorBandLeq.getLeq(true);
        return;
    }

    if (m_ComSpec.IsDisplayIntervalComplete() || bManualUpdate)
        SendCursorSpectrumLevelResultsToUI(attr);

    if (m_bLiveDue)
    {
        m_bLiveDue = false;
        SendSpectrumLevelResultsToUI(attr);
    }

    updateOverloadHold(attr);
    // The regular message carries the current state, so it also settles a new overload. The other
    // branch sends one between two intervals without delay.
    if (m_bOverloadDue)
    {
        m_bOverloadDue = false;
        m_Overload.bNew = false;
        SendSpectrumOverloadToUI();
    }
    else if (m_Overload.bNew)
    {
        m_Overload.bNew = false;
        SendSpectrumOverloadToUI();
    }

    if (SLMParam.m_bRT60LevelMarkerRequest)
    {
        SLMParam.m_bRT60LevelMarkerRequest = false;
        SendSpectrumLevelMarkersToUI();
    }
}

void CRT60_Spectrum::SendSpectrumLevelResultsToUI(CMeasAttr::SData attr)
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSpectrumResults::SData));
    auto* pRec = static_cast<CSpectrumResults::SData*>(h.dataptr());
    // The averages have not been read yet at this point, so after a failed allocation they run on
    // into the next live record.
    if (pRec == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__,
                "SendSpectrumLevelResultsToUI");
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memset(pRec, 0, sizeof(*pRec));
    const uint32_t u32Bands = std::min<uint32_t>(m_ComSpec.GetNumBands(), BANDS_N);
    pRec->NumValidBands = u32Bands;
    // Zero would read as a real level; bands beyond the valid ones and the unused rows must be
    // marked undefined.
    CUndefFloat::fill(pRec->DataBar.Band, CSpectrumData::BANDS_N);
    CUndefFloat::fill(pRec->DataDash.Band, CSpectrumData::BANDS_N);
    CUndefFloat::fill(pRec->DataLine.Band, CSpectrumData::BANDS_N);
    const float* pf32Live = m_LiveBandLeq.getLeq(true);
    // The bank holds the highest band first; the displays want it last.
    for (uint32_t b = 0; b < u32Bands; ++b)
        pRec->DataBar.Band[b] = pf32Live[u32Bands - 1 - b];
    DSPUnit.convertVectorInPlace(SPECTRUM_UNIT, pRec->DataBar.Band, static_cast<int>(u32Bands));
    pRec->DataBar.Wb1 = m_WbALive.get(true);
    pRec->DataBar.Wb2 = m_WbZLive.get(true);
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, &pRec->DataBar.Wb1);
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, &pRec->DataBar.Wb2);
    pRec->DataDash.Wb1 = pRec->DataDash.Wb2 = CUndefFloat::VALUE;
    pRec->DataLine.Wb1 = pRec->DataLine.Wb2 = CUndefFloat::VALUE;
    // Marks set for a different number of bands come back as zeros.
    m_ResultStatus.Get(pRec->TopStatus.Band, u32Bands);
    pRec->TopStatus.Wb1 = pRec->TopStatus.Wb2 = 0;
    pRec->RangeViolation = attr.RangeViolation;
    CStdMsg msg(CParams::RT60_LEVEL_LIVE, m_eSender, h);
    msg.setClient(0);
    m_ComSpec.Outputs().sendToAllClients(msg);
}

void CRT60_Spectrum::SendSpectrumLevelMarkersToUI()
{
    // Computed again here because SetRT60TGuide changes the selected range without updating the
    // markers.
    m_Marker.UpdateMarkers();
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CSpectrumTolerance::SData));
    auto* pRec = static_cast<CSpectrumTolerance::SData*>(h.dataptr());
    if (pRec == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__,
                "SendSpectrumLevelMarkersToUI");
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memset(pRec, 0, sizeof(*pRec));
    for (CSpectrumData::SData* pRow : {&pRec->LowerLimit, &pRec->MiddleLimit, &pRec->UpperLimit})
    {
        CUndefFloat::fill(pRow->Band, CSpectrumData::BANDS_N);
        pRow->Wb1 = pRow->Wb2 = CUndefFloat::VALUE;
    }
    const uint32_t u32Bands = std::min<uint32_t>(m_ComSpec.GetNumBands(), BANDS_N);
    pRec->NumValidBands = u32Bands;
    const int i32First = RT60BandsContainer.GetFirstSpectrumIndex();
    const int i32Count = std::min<int>(RT60BandsContainer.GetBandCount(), CMarker::MAX_BANDS);
    // Analyser band k is bank band first + k: display index n - 1 - first - k.
    for (int k = 0; k < i32Count; ++k)
    {
        // With 30 bank bands and a first index of 2, analyser band 0 goes to row 27 and band 23 to
        // row 4. Rows that fall outside the display are skipped.
        const int i32Row = static_cast<int>(u32Bands) - 1 - i32First - k;
        if (i32Row < 0 || i32Row >= static_cast<int>(u32Bands))
            continue;
        pRec->LowerLimit.Band[i32Row] = m_Marker.GetLowerMarkers()[k];
        pRec->UpperLimit.Band[i32Row] = m_Marker.GetUpperMarkers()[k];
    }
    DSPUnit.convertVectorInPlace(CUnits::DBV, CUnits::DBSPL, pRec->LowerLimit.Band, static_cast<int>(u32Bands));
    DSPUnit.convertVectorInPlace(CUnits::DBV, CUnits::DBSPL, pRec->UpperLimit.Band, static_cast<int>(u32Bands));
    CStdMsg msg(CParams::RT60_LEVEL_MARKER, m_eSender, h);
    msg.setClient(0);
    m_ComSpec.Outputs().sendToAllClients(msg);
}

void CRT60_Spectrum::SendCursorSpectrumLevelResultsToUI(CMeasAttr::SData attr)
{
    const float af32BarWb[2] = {m_WbACursor.get(true), m_WbZCursor.get(true)};
    const float af32DashWb[2] = {CUndefFloat::VALUE, CUndefFloat::VALUE};
    // Passed in the bank's order, highest band first, unlike the live record, which is turned
    // round. Reading it starts the next cursor average.
    const float* pf32Bar = m_CursorBandLeq.getLeq(true);
    float f32Bar = CUndefFloat::VALUE;
    float f32Dash = CUndefFloat::VALUE;
    float f32Hz = CUndefFloat::VALUE;
    m_ComSpec.GetCursor().UpdateAndGetCursor(pf32Bar, m_af32SecondSpectrum.data(), af32BarWb, af32DashWb, &f32Bar,
                                             &f32Dash, &f32Hz);
    DSPUnit.convertValueInplace(SPECTRUM_UNIT, &f32Bar);
    CMeasVal::SData v{f32Bar, attr};
    CStdMsg msg(CParams::RT60_LIVE_CURSOR_VALUE, m_eSender);
    msg.setValue64ByRef(&v);
    msg.setClient(LOCAL_DISPLAY_CLIENT);
    m_ComSpec.Outputs().sendToAllClients(msg);
}

void CRT60_Spectrum::SendSpectrumOverloadToUI()
{
    CStdMsg msg(CParams::RT60_INPUT_OVERLOAD_INDICATION, m_eSender, m_Overload.bHeld ? 1u : 0u);
    msg.setClient(LOCAL_DISPLAY_CLIENT);
    m_ComSpec.Outputs().sendToAllClients(msg);
}

// ---------------------------------------------------------------------------
// Analyser control

uint32_t CRT60_Spectrum::GetFilterBankSettlingTimeMsOnStart()
{
    return m_ComSpec.GetRemainingSettlingTimeMs();
}

void CRT60_Spectrum::SetRT60StartStopState(CRT60::ERT60StartStop eState, unsigned long long u64StartTime)
{
    m_RT60.SetStartStopStatus(eState, u64StartTime);
}

COnRt60DspRunstatEvent::Enum CRT60_Spectrum::GetRT60AnalyzerRunStatus()
{
    return m_RT60.GetRunStatus();
}

uint32_t CRT60_Spectrum::GetRT60AnalyzerRunStateException()
{
    // RUNNING and PAUSED ask for this in every block; 0 means no exception, any other value ends
    // the run.
    return static_cast<uint32_t>(CRT60ResultsContainer::GetRT60RunStateException());
}

void CRT60_Spectrum::RT60TopLineStatusClearOnTrigger(COnRt60DspRunstatEvent::Enum eEvent)
{
    // The marks of the last decay stay on the display through other events and through noise
    // without a trigger; they go when a noise event comes with the trigger fired.
    if (eEvent != COnRt60DspRunstatEvent::NOISE)
        return;
    if (RT60BandsContainer.GetTrigger().GetContext().m_bTriggered)
        m_ResultStatus.Reset();
}

void CRT60_Spectrum::SetLevelResultStatus(const uint32_t* pu32Status, unsigned u32Count)
{
    m_ResultStatus.Set(pu32Status, u32Count);
}

void CRT60_Spectrum::SetRT60MinTrigLevel(float f32Db)
{
    // The sensitivity is the one in force at this call.
    RT60BandsContainer.GetTrigger().SetTriggerLevel(f32Db, DSPUnit.GetSensitivity());
}

void CRT60_Spectrum::SetRT60TGuide(CRT60TMeas::Enum eGuide)
{
    // The analyser and the marker must get the same range, or the upper marker would belong to
    // another evaluation. The markers themselves change when they are next sent.
    m_eTGuide = eGuide;
    RT60BandsContainer.SetSelectedRange(eGuide);
    m_Marker.SetSelectedOffset(eGuide);
}

void CRT60_Spectrum::SetRT60NewMarker()
{
    // Sets the bases only; the display gets them when SendResultsToUI finds a marker request.
    m_Marker.SetNewMarker();
}
}  // namespace Qor_Engine
