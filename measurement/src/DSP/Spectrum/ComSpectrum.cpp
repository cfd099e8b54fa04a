/*
 * Keeps the visible band range, the cursor and the display timing in step with the filter bank.
 * Bands are counted in two directions: zoom and cursor use display indices that rise with
 * frequency, while the value arrays are in bank order, so display band d sits at n - 1 - d. Zoom
 * and cursor also remember frequencies, because an index loses its meaning when the resolution
 * changes. On such a change the bank must switch first, then the band counts of the dependent
 * objects, then the zoom and last the cursor. Results leave as messages through Outputs().
 */
#include "DSP/Spectrum/ComSpectrum.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/SLM/ParamHandlers/SpectrumHandlerRefs.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/Series/MSStateCtrl.h"
#include "DSP/Spectrum/MarkerAndTopLineStatReset.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/UiPopupChartMarker.h"
#include "ValueSets/MidBandFrequencies.h"
#include "ZelLog.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Qor_Engine
{
namespace
{
constexpr uint32_t LOCAL_DISPLAY_CLIENT = 0x00010000;
constexpr uint32_t DISPLAY_ALL_CLIENTS = 0;

// Every type not listed here counts as fast.
bool isSlowType(CSlmSpectrumFwtw::Enum eType)
{
    return eType == CSlmSpectrumFwtw::A_SLOW || eType == CSlmSpectrumFwtw::C_SLOW ||
           eType == CSlmSpectrumFwtw::Z_SLOW || eType == CSlmSpectrumFwtw::INV_SLOW;
}

// Fast and slow of one weighting share a group, which lets SetSpectrumType see whether the
// frequency weighting itself changes. Types without a case of their own fall into group 2.
uint32_t weightingGroup(CSlmSpectrumFwtw::Enum eType)
{
    switch (eType)
    {
    case CSlmSpectrumFwtw::A_FAST:
    case CSlmSpectrumFwtw::A_SLOW:
        return 0;
    case CSlmSpectrumFwtw::C_FAST:
    case CSlmSpectrumFwtw::C_SLOW:
        return 1;
    case CSlmSpectrumFwtw::INV_FAST:
    case CSlmSpectrumFwtw::INV_SLOW:
        return 3;
    default:
        return 2;
    }
}

// An out-of-range resolution gets the octave table instead of reading past the pointer table.
const CDataTypeMidBandFrequencies& midBands(CTwelfthSpectrumOctRes::Enum eRes)
{
    return *CTwelfthSpectrumOctRes::m_peMidBandFreqObjTable[eRes < CTwelfthSpectrumOctRes::ENUM_N
                                                                 ? eRes
                                                                 : CTwelfthSpectrumOctRes::OCT_1_1];
}
}  // namespace

// ---------------------------------------------------------------------------
// CZoomX

CZoomX::CZoomX(CCom_Spectrum& bank, uint32_t u32Bands)
    : CBandAndReset(FractOct::MAX_BANDS, u32Bands, MEAS_TYPE_MEASUREMENT, false, false, false),
      m_Bank(bank),
      m_u32Start(4),
      m_u32Stop(u32Bands - 1),
      m_u32Span(u32Bands - 5),
      m_f32StartHz(bank.GetNominalMidBandFrequency(4)),
      m_f32StopHz(bank.GetNominalMidBandFrequency(u32Bands - 1))
{
}

// Must follow every change of the two band indices. The stored frequencies are what UpdateZoom
// later searches for. The span is a difference, not a count: bands 9 to 29 give 20, though 21
// bands are visible.
void CZoomX::renew()
{
    m_u32Span = m_u32Stop - m_u32Start;
    m_f32StartHz = m_Bank.GetNominalMidBandFrequency(m_u32Start);
    m_f32StopHz = m_Bank.GetNominalMidBandFrequency(m_u32Stop);
    m_bChanged = true;
}

// Takes the limits in either order and caps them at the last band. With 36 bands, SetZoom(40, 5)
// first becomes 35 and 5 and is then stored as start 5, stop 35. Start <= stop must hold, since
// the span is unsigned and the cursor clamps between the two.
void CZoomX::SetZoom(uint32_t u32Start, uint32_t u32Stop)
{
    const uint32_t u32Last = m_Bank.GetNumBands() - 1;
    u32Start = std::min(u32Start, u32Last);
    u32Stop = std::min(u32Stop, u32Last);
    m_u32Start = std::min(u32Start, u32Stop);
    m_u32Stop = std::max(u32Start, u32Stop);
    renew();
}

// Finds the old edge frequencies in the table of the new resolution, so the bank has to be
// switched before this call. renew() then stores the frequencies of the bands found; going to
// coarser bands and back may therefore not restore the former edges.
void CZoomX::UpdateZoom()
{
    m_u32Start = m_Bank.GetBandFromFrequency(m_f32StartHz);
    m_u32Stop = std::max(m_Bank.GetBandFromFrequency(m_f32StopHz), m_u32Start);
    renew();
    m_bRestore = false;
}

// The measuring function decides under which parameter the range is reported; for STIPA nothing is
// sent.
void CZoomX::SendZoomToUI()
{
    CParams::Enum eId;
    switch (SLMParam.GetMeasFunction())
    {
    case CMeasFunction::REVERBERATION_TIME:
        eId = CParams::RT60_ZOOM_PAN_X;
        break;
    case CMeasFunction::STIPA:
        return;
    default:
        eId = CParams::SLM_SPECTRUM_ZOOM_PAN_X;
        break;
    }
    CSpectrumZoomXResponse::SData zoom{m_u32Start, m_u32Stop};
    CStdMsg msg(eId, m_Bank.GetSender());
    msg.setValue64ByRef(&zoom);
    // The visible range is every display's: client 0, which the core passes
    // on to all of them.
    msg.setClient(0);
    m_Bank.Outputs().sendToCore(msg);
}

// ---------------------------------------------------------------------------
// CCursor

CCursor::CCursor(EThreadXID eOwner, CCom_Spectrum& bank, uint32_t u32MaxBands)
    : CBandAndReset(u32MaxBands, bank.GetNumBands(), MEAS_TYPE_MEASUREMENT, false, false, false),
      m_eOwner(eOwner),
      m_Bank(bank)
{
}

void CCursor::SetMode(CCursorMode::Enum eMode)
{
    const CCursorMode::Enum ePrev = m_eMode;
    // Set before SetPosition is called below, as that returns at once in any mode but MANUAL.
    m_eMode = eMode;
    if (eMode == CCursorMode::MANUAL)
    {
        // Coming from automatic, the manual cursor starts where the automatic one stood, or at the
        // highest band if none had been found. Setting MANUAL again leaves the position alone.
        if (ePrev == CCursorMode::AUTOMATIC)
            SetPosition(m_bAutoValid ? static_cast<int32_t>(m_u32AutoBand)
                                     : static_cast<int32_t>(m_Bank.GetNumBands()) - 1);
        return;
    }
    // The broadband bars can be selected in manual mode only, so the selection ends here along
    // with any unread manual update.
    m_i32Selection = 0;
    m_bManualUpdate = false;
    m_bAutoChanged = true;
}

// Zero and above is a display band; -1 and -2 select the first and second broadband bar, which lie
// just past the zoom stop. With stop 35, position -2 gives selection 2 and band 37, which the
// limit check brings back to 35. Lower values are treated as -2.
void CCursor::SetPosition(int32_t i32Position)
{
    if (m_eMode != CCursorMode::MANUAL)
        return;
    uint32_t u32Stop = 0, u32Start = 0;
    m_Bank.GetZoom(&u32Start, &u32Stop);
    int32_t i32Band, i32Sel;
    if (i32Position >= 0)
    {
        i32Band = std::min(i32Position, static_cast<int32_t>(m_Bank.GetNumBands()) - 1);
        i32Sel = 0;
    }
    else
    {
        ZEL_ASSERT(i32Position >= -2, "-2<=ActManualBand");
        i32Sel = -std::max(i32Position, -2);
        i32Band = static_cast<int32_t>(u32Stop) + i32Sel;
    }
    // Set here because the limit check flags only a difference; this way setting the same position
    // again also counts as an update.
    m_bManualUpdate = true;
    UpdateManualCursorAndCheckLimits(i32Band, i32Sel);
}

// Moves along one line made of the visible bands followed by the two bars. With stop 35, a step of
// +1 from band 35 gives band 36 and selection 1, stored as band 35 with the first bar selected; a
// step of -1 from there returns to band 35 without a selection.
void CCursor::PositionIncrement(int32_t i32Delta)
{
    if (m_eMode != CCursorMode::MANUAL)
        return;
    uint32_t u32Start = 0, u32Stop = 0;
    m_Bank.GetZoom(&u32Start, &u32Stop);
    const int32_t i32Stop = static_cast<int32_t>(u32Stop);
    int32_t i32Band, i32Sel;
    if (m_i32Selection != 0)
    {
        // May go below 0 when the step leaves the bars: from selection 2 with stop 35, a step of
        // -3 gives selection -1, clamped to 0, and band 34.
        i32Sel = m_i32Selection + i32Delta;
        i32Band = i32Stop + m_i32Selection + i32Delta;
    }
    else
    {
        // The stored band can lie above the stop after the zoom has been narrowed. From band 30
        // with stop 20, a step of -1 ends on band 20, not 19.
        int32_t i32From = static_cast<int32_t>(m_u32ManualBand);
        if (i32From > i32Stop)
        {
            // Pulled back to the zoom stop, which already is one step down.
            i32From = i32Stop;
            if (i32Delta < 0)
                ++i32Delta;
        }
        i32Band = i32From + i32Delta;
        // Steps beyond the stop become the selection; within the visible bands this is zero or
        // negative and is clamped to 0.
        i32Sel = i32From + i32Delta - i32Stop;
    }
    UpdateManualCursorAndCheckLimits(i32Band, i32Sel);
}

// The common end of every manual move: limits band and selection, stores them with the band's
// frequency and notes a change. Returns that frequency even while a bar is selected, and the
// undefined value in automatic mode.
float CCursor::UpdateManualCursorAndCheckLimits(int32_t i32Band, int32_t i32Selection)
{
    if (m_eMode != CCursorMode::MANUAL)
        return CUndefFloat::VALUE;
    i32Selection = std::clamp(i32Selection, 0, 2);
    const CMeasFunction::Enum eFunction = SLMParam.GetMeasFunction();
    // With these views a bar cannot stay selected.
    const bool bNoBars = (eFunction == CMeasFunction::REVERBERATION_TIME &&
                          (SLMParam.m_bRT60TimeVisible || SLMParam.m_bRT60TableVisible)) ||
                         SLMParam.m_bSISpectrumVisible;
    if (bNoBars && i32Selection != 0)
    {
        // The highest band of the bank; the clamp below moves it to the zoom stop.
        i32Band = static_cast<int32_t>(m_Bank.GetNumBands()) - 1;
        i32Selection = 0;
    }
    uint32_t u32Start = 0, u32Stop = 0;
    m_Bank.GetZoom(&u32Start, &u32Stop);
    // std::clamp needs start <= stop, which SetZoom and UpdateZoom ensure.
    i32Band = std::clamp(i32Band, static_cast<int32_t>(u32Start), static_cast<int32_t>(u32Stop));
    m_u32ManualBand = static_cast<uint32_t>(i32Band);
    m_i32Selection = i32Selection;
    m_f32ManualHz = m_Bank.GetNominalMidBandFrequency(m_u32ManualBand);
    // Only ever raises the flag, so an update not yet read is kept when the cursor does not move.
    if (m_u32ManualBand != m_u32PrevManualBand || m_i32Selection != m_i32PrevSelection)
        m_bManualUpdate = true;
    m_u32PrevManualBand = m_u32ManualBand;
    m_i32PrevSelection = m_i32Selection;
    return m_f32ManualHz;
}

// Call it after the bank has its new resolution. The manual cursor moves to the band nearest its
// old frequency. The automatic band has no such frequency and counts as not found until
// UpdateAndGetCursor sees a usable maximum.
void CCursor::UpdateCursorOnSpectralResolutionChange()
{
    if (m_eMode == CCursorMode::MANUAL)
    {
        m_u32ManualBand = m_Bank.GetBandFromFrequency(m_f32ManualHz);
        m_f32ManualHz = m_Bank.GetNominalMidBandFrequency(m_u32ManualBand);
        m_bManualUpdate = true;
        return;
    }
    m_bAutoValid = false;
}

// Sends the present position through the limit check again, which pulls it back if the zoom has
// moved, and reports an update even if nothing changed.
void CCursor::ForceManualCursorUpdate()
{
    if (m_eMode != CCursorMode::MANUAL)
        return;
    m_bManualUpdate = true;
    UpdateManualCursorAndCheckLimits(static_cast<int32_t>(m_u32ManualBand), m_i32Selection);
}

// Reading clears the flag, so one update is reported to one caller only.
bool CCursor::IsManualCursorPosUpdateRequired()
{
    const bool b = m_bManualUpdate;
    m_bManualUpdate = false;
    return b;
}

// Returns bars as -1 and -2, the same code SetPosition accepts. An automatic cursor without a band
// returns NO_BAND, for which the frequency lookup gives the undefined value.
int32_t CCursor::GetPosition(float* pf32Frequency) const
{
    uint32_t u32Band = NO_BAND;
    if (m_eMode == CCursorMode::MANUAL)
    {
        if (m_i32Selection != 0)
        {
            *pf32Frequency = CUndefFloat::VALUE;
            return -m_i32Selection;
        }
        u32Band = m_u32ManualBand;
    }
    else if (m_bAutoValid)
        u32Band = m_u32AutoBand;
    *pf32Frequency = m_Bank.GetNominalMidBandFrequency(u32Band);
    return static_cast<int32_t>(u32Band);
}

// Searches the visible bands only and returns a bank index. If all of them are undefined it
// returns 0 and sets the flag; a caller must check the flag, because 0 is also a valid result.
uint32_t CCursor::GetMaxCursorPosition(const float* pf32Values, bool* pbNoneDefined) const
{
    const uint32_t n = m_Bank.GetNumBands();
    uint32_t u32Start = 0, u32Stop = 0;
    m_Bank.GetZoom(&u32Start, &u32Stop);
    auto toBank = [n](uint32_t d) { return d < n ? n - 1 - d : n - 1; };
    // The order is reversed, so the zoom stop gives the first index: with 36 bands, zoom 9 to 29
    // becomes bank indices 6 to 26.
    const uint32_t u32First = toBank(u32Stop);
    const uint32_t u32Last = toBank(u32Start);
    bool bFound = false;
    uint32_t u32Best = 0;
    float f32Best = 0.0f;
    for (uint32_t b = u32First; b <= u32Last && b < n; ++b)
    {
        if (CUndefFloat::is(pf32Values[b]))
            continue;
        // >=: later bank indices (lower bands) win ties.
        if (!bFound || pf32Values[b] >= f32Best)
        {
            f32Best = pf32Values[b];
            u32Best = b;
            bFound = true;
        }
    }
    *pbNoneDefined = !bFound;
    return bFound ? u32Best : 0;
}

// In automatic mode this call also moves the cursor to the current maximum; in manual mode it only
// reads the values at the stored position. The four value pointers are read in bank order or by
// bar, while the return value is a display band or a negative bar code.
int32_t CCursor::UpdateAndGetCursor(const float* pf32Bar, const float* pf32Dash, const float* pf32BarWb,
                                    const float* pf32DashWb, float* pf32BarValue, float* pf32DashValue,
                                    float* pf32Frequency)
{
    const uint32_t n = m_Bank.GetNumBands();
    uint32_t u32BankIdx = 0;
    uint32_t u32Display = 0;
    if (m_eMode == CCursorMode::MANUAL)
    {
        ZEL_ASSERT(m_u32ManualBand < n, "m_ManualBand<m_u32nBands");
        u32Display = std::min(m_u32ManualBand, n - 1);
        u32BankIdx = n - 1 - u32Display;
    }
    else
    {
        m_u32PrevAutoBand = m_u32AutoBand;
        const bool bBar = SLMParam.m_eSpectrumSignalBar != CSlmSpectrumSignalSelect::OFF;
        const bool bDash = SLMParam.m_eSpectrumSignalDash != CSlmSpectrumSignalSelect::OFF;
        bool bNone = true;
        // The dash signal leads; the bar signal is searched if the dash is off or has no defined
        // value. With both off, bank index 0, the highest band, is taken and counts as found.
        if (!bDash)
        {
            if (!bBar)
                bNone = false;
            else
                u32BankIdx = GetMaxCursorPosition(pf32Bar, &bNone);
        }
        else
        {
            u32BankIdx = GetMaxCursorPosition(pf32Dash, &bNone);
            if (bNone && bBar)
                u32BankIdx = GetMaxCursorPosition(pf32Bar, &bNone);
        }
        // Never cleared here: when a block has no defined value, the band goes to the highest one
        // but the validity stays as it was.
        if (!bNone)
            m_bAutoValid = true;
        ZEL_ASSERT(u32BankIdx < n, "m_AutoBand<m_u32nBands");
        m_u32AutoBand = n - 1 - std::min(u32BankIdx, n - 1);
        if (m_u32AutoBand != m_u32PrevAutoBand)
            m_bAutoChanged = true;
        u32Display = m_u32AutoBand;
        u32BankIdx = n - 1 - u32Display;
    }
    // Selection 1 reads element 0 of the broadband arrays and selection 2 element 1, so both
    // arrays need two values.
    if (m_eMode == CCursorMode::MANUAL && m_i32Selection != 0)
    {
        *pf32BarValue = pf32BarWb[m_i32Selection - 1];
        *pf32DashValue = pf32DashWb[m_i32Selection - 1];
        *pf32Frequency = CUndefFloat::VALUE;
        return -m_i32Selection;
    }
    *pf32BarValue = pf32Bar[u32BankIdx];
    *pf32DashValue = pf32Dash[u32BankIdx];
    *pf32Frequency = m_Bank.GetNominalMidBandFrequency(u32Display);
    return static_cast<int32_t>(u32Display);
}

// Names the selected bar: the first is A-weighted, the second Z-weighted, with fast or slow taken
// from the spectrum type. Reverberation time has labels without a time weighting, and a band
// position has an empty label.
CSlmSpectrumFwtwVisualize::Enum CCursor::GetCursorLabel(CSlmSpectrumFwtw::Enum eType) const
{
    using V = CSlmSpectrumFwtwVisualize;
    const int32_t i32Sel = (m_eMode == CCursorMode::MANUAL) ? m_i32Selection : 0;
    switch (SLMParam.GetMeasFunction())
    {
    case CMeasFunction::SLM:
    case CMeasFunction::SOUND_INSULATION:
        if (i32Sel == 1)
            return isSlowType(eType) ? V::A_SLOW : V::A_FAST;
        if (i32Sel == 2)
            return isSlowType(eType) ? V::Z_SLOW : V::Z_FAST;
        return V::EMPTY;
    case CMeasFunction::REVERBERATION_TIME:
        if (i32Sel == 1)
            return V::A;
        if (i32Sel == 2)
            return V::Z;
        return V::EMPTY;
    case CMeasFunction::STIPA:
        return V::EMPTY;
    default:
        ZEL_ASSERT(false, "0");
        return V::EMPTY;
    }
}

void CCursor::SendCursorToPostProcThr()
{
    float f32Hz;
    CStdMsg msg(CParams::CURSOR_POSITION, m_eOwner, GetPosition(&f32Hz));
    m_Bank.Outputs().sendToPostProc(msg);
}

// Sends the position, then the frequency and the label. Position goes to the core and to
// post-processing, the other two to all clients.
void CCursor::SendCursorParametertoUI(CSlmSpectrumFwtw::Enum eType)
{
    float f32Hz;
    CStdMsg pos(CParams::CURSOR_POSITION, m_eOwner, GetPosition(&f32Hz));
    pos.setClient(LOCAL_DISPLAY_CLIENT);
    m_Bank.Outputs().sendToCore(pos);
    SendCursorToPostProcThr();

    CMeasVal::SData v{f32Hz,
                      {CRangeViolation::SIGNAL_IN_RANGE, CLimitViolation::NO_VIOLATION, CResultErrorState::OK,
                       static_cast<uint8_t>(CUnitScale::X1)}};
    // From 1000 Hz the value is sent in kilohertz: 1250 becomes 1.25 with scale KILO. The
    // undefined value is left out, since dividing it would make it look like a number.
    if (!CUndefFloat::is(f32Hz) && f32Hz >= 1000.0f)
    {
        v.Value = f32Hz / 1000.0f;
        v.Attr.UnitScale = static_cast<uint8_t>(CUnitScale::KILO);
    }
    CStdMsg freq(CParams::CURSOR_FREQUENCY, m_eOwner);
    freq.setValue64ByRef(&v);
    freq.setClient(DISPLAY_ALL_CLIENTS);
    m_Bank.Outputs().sendToAllClients(freq);

    CStdMsg label(CParams::SPECTRUM_CURSOR_WB_LABEL, m_eOwner, static_cast<unsigned>(GetCursorLabel(eType)));
    label.setClient(DISPLAY_ALL_CLIENTS);
    m_Bank.Outputs().sendToAllClients(label);
}

// ---------------------------------------------------------------------------
// CCom_Spectrum

CCom_Spectrum::CCom_Spectrum(EThreadXID eSender)
    : m_eSender(eSender),
      m_Zoom(*this, FractOct::Resolution(CTwelfthSpectrumOctRes::OCT_1_3).u32Bands),
      m_Cursor(eSender, *this, FractOct::MAX_BANDS),
      m_u32DisplayBlocks(blocksOfMs(DISPLAY_INTERVAL_MS))
{
    // The handlers reach this object through these pointers, so it has to unregister in the
    // destructor.
    SetCOMSpectrumRef2SLMParamHandler(this);
    SetCOMSpectrumRef2RT60ParamHandler(this);
    SetCOMSpectrumRef2DSPSetupHandlers(this);
}

CCom_Spectrum::~CCom_Spectrum()
{
    // Clears the pointer only if it still refers to this object; another spectrum registered since
    // then stays connected.
    if (GetCOMSpectrumRefOfSLMParamHandler() == this)
        SetCOMSpectrumRef2SLMParamHandler(nullptr);
    if (GetCOMSpectrumRefOfRT60ParamHandler() == this)
        SetCOMSpectrumRef2RT60ParamHandler(nullptr);
    SetCOMSpectrumRef2DSPSetupHandlers(nullptr);
}

// Without outputs of its own the object uses the shared DspOutputs().
CDspOutputs& CCom_Spectrum::Outputs() const
{
    return m_pOutputs != nullptr ? *m_pOutputs : DspOutputs();
}

void CCom_Spectrum::Run(const float* pf32Samples)
{
    m_Bank.Run(pf32Samples);
    CountBlock();
}

// The restart is delayed to the block after completion, so IsDisplayIntervalComplete stays true
// until the next count. With an interval of 4 blocks the counter runs 1, 2, 3, 4, 1.
void CCom_Spectrum::CountBlock()
{
    if (IsDisplayIntervalComplete())
        m_i32DisplayCounter = 0;
    ++m_i32DisplayCounter;
}

bool CCom_Spectrum::IsDisplayIntervalComplete() const
{
    // Compared as signed numbers; in an unsigned comparison a negative counter would look like a
    // finished interval.
    return m_i32DisplayCounter >= static_cast<int32_t>(m_u32DisplayBlocks);
}

// Writes the undefined value, not 0, which could be taken for a real result. Counts above
// MAX_BANDS are cut.
void CCom_Spectrum::InvalidateLiveBands(unsigned u32Bands)
{
    u32Bands = std::min(u32Bands, FractOct::MAX_BANDS);
    for (unsigned b = 0; b < u32Bands; ++b)
    {
        CFractOctLattice::m_f32live[b] = CUndefFloat::VALUE;
        CFractOctLattice::m_RMSWeighted[b] = CUndefFloat::VALUE;
    }
}

// Switches the bank and everything that depends on its band count. An unknown resolution becomes
// OCT_1_12. bForce repeats all steps even if the resolution stays the same.
void CCom_Spectrum::SetSpectrumResolution(CTwelfthSpectrumOctRes::Enum eResolution, bool bForce)
{
    if (eResolution >= CTwelfthSpectrumOctRes::ENUM_N)
        eResolution = CTwelfthSpectrumOctRes::OCT_1_12;
    const bool bChanged = eResolution != m_Bank.GetResolution();
    if (!bForce && !bChanged)
        return;
    // Has to come first: the band count and all frequency lookups below read the bank's current
    // resolution.
    m_Bank.SetResolution(eResolution);
    const uint32_t n = m_Bank.GetNumBands();
    CBandAndReset::setnBands(n);
    CMarkerAndTopLineStatReset::setnBands(n);
    // While DSPSlmMSStateCtrl is active, the reset goes through it instead of directly to the
    // spectral objects.
    if (DSPSlmMSStateCtrl.isActive())
        DSPSlmMSStateCtrl.Reset();
    else
        CBandAndReset::ResetObjects(CBandAndReset::RST_SPECTRAL);

    const CMeasFunction::Enum eFunction = SLMParam.GetMeasFunction();
    if (eFunction == CMeasFunction::REVERBERATION_TIME)
    {
        // The analyser has octave and third-octave bands only; the handlers
        // never pass it another resolution.
        if (eResolution == CTwelfthSpectrumOctRes::OCT_1_1 || eResolution == CTwelfthSpectrumOctRes::OCT_1_3)
            RT60BandsContainer.SetResolution(eResolution);
        else
            ZEL_ASSERT(false, "0");
    }
    // A plain change keeps zoom and cursor at their frequencies. A forced call outside the two
    // functions below instead keeps the start index and opens the range up to the highest band.
    bool bFollow = bChanged && !bForce;
    if (eFunction == CMeasFunction::REVERBERATION_TIME || eFunction == CMeasFunction::SOUND_INSULATION)
    {
        // SetZoom has already stored frequencies of the new table, so UpdateZoom in
        // followBandCount finds the same bands again and mainly the cursor is left to follow.
        SetFixedZoom(n);
        bFollow = true;
    }
    if (bFollow)
        followBandCount();
    else if (bForce)
        m_Zoom.SetZoom(std::min(m_Zoom.GetStart(), n - 1), n - 1);

    // Index pairs for fixed frequency limits, searched anew because the indices depend on the
    // resolution. With octave bands at 63 and 125 Hz, the limit of 100 Hz goes to 125 Hz, 25 Hz
    // away instead of 37.
    SIValidBandIdx = {nearestBand(100.0f), nearestBand(4000.0f)};
    m_WideBandIdx = {nearestBand(50.0f), nearestBand(5000.0f)};
}

// The zoom goes before the cursor. The display interval restarts and the marker statistics are
// cleared, as they belong to the former bands.
void CCom_Spectrum::followBandCount()
{
    m_Zoom.UpdateZoom();
    m_Cursor.UpdateCursorOnSpectralResolutionChange();
    m_i32DisplayCounter = COUNTER_RESTART;
    CMarkerAndTopLineStatReset::ResetObjects();
}

void CCom_Spectrum::SetSpectrumType(CSlmSpectrumFwtw::Enum eType, bool bForce)
{
    // Done before the early return below: otherwise choosing the type already set would leave the
    // reverberation time weighting in the bank.
    if (m_bRT60TookTimeWeight)
    {
        m_Bank.SetTimeWeight(m_u32TimeWeight);
        m_bRT60TookTimeWeight = false;
    }
    // m_bTypeSet lets the first call through even if the type equals the initial one.
    if (eType == m_eType && !bForce && m_bTypeSet)
        return;
    m_bTypeSet = true;
    m_u32TimeWeight = isSlowType(eType) ? 1u : 0u;
    m_Bank.SetTimeWeight(m_u32TimeWeight);
    const uint32_t u32Group = weightingGroup(eType);
    // Going from A_FAST to A_SLOW changes only the time weighting and leaves the filters running;
    // going from A to C resets them.
    if (u32Group != m_u32WeightingGroup || bForce)
        m_Bank.ResetFractOctFilter();
    m_u32WeightingGroup = u32Group;
    m_eType = eType;
    CBandAndReset::ResetObjects(CBandAndReset::RST_SPECTRAL);
    // The cursor label depends on the type, so a manual cursor is reported as updated even if it
    // has not moved.
    m_Cursor.ForceManualCursorUpdate();
}

// Leaves m_u32TimeWeight untouched, so the next SetSpectrumType can put the former weighting back.
void CCom_Spectrum::SetSpectrumTypeForRT60()
{
    m_Bank.SetTimeWeight(6);
    m_bRT60TookTimeWeight = true;
}

float CCom_Spectrum::GetNominalMidBandFrequency(uint32_t u32Band) const
{
    return GetNominalMidBandFrequency(u32Band, m_Bank.GetResolution());
}

// Looks the band up in any resolution, not just the bank's current one. A band beyond the table is
// logged and answered with the frequency of band 0.
float CCom_Spectrum::GetNominalMidBandFrequency(uint32_t u32Band, CTwelfthSpectrumOctRes::Enum eRes) const
{
    // NO_BAND is a permitted input meaning no cursor, so it is handled before the range check and
    // causes no log entry.
    if (u32Band == CCursor::NO_BAND)
        return CUndefFloat::VALUE;
    ZEL_ASSERT(eRes < CTwelfthSpectrumOctRes::ENUM_N, "0");
    const uint32_t n = FractOct::Resolution(eRes < CTwelfthSpectrumOctRes::ENUM_N ? eRes
                                                                                  : CTwelfthSpectrumOctRes::OCT_1_1)
                           .u32Bands;
    if (u32Band >= n)
    {
        char szTime[32] = {};
        const std::time_t t = std::time(nullptr);
        std::tm tmLocal{};
        // localtime_r fills the caller's own buffer; localtime would share one between threads.
        localtime_r(&t, &tmLocal);
        std::strftime(szTime, sizeof(szTime), "%H:%M:%S ", &tmLocal);
        ZEL_LOG(ERROR, "%sBandIdx=%i, GetMaxBands=%i\n", szTime, static_cast<int>(u32Band), static_cast<int>(n));
        ZEL_ASSERT(false, "0");
        u32Band = 0;
    }
    return midBands(eRes).getValue(u32Band);
}

// Compares linear distances in hertz: between 100 and 125 Hz, 110 Hz goes to 100. Frequencies
// outside the table go to its first or last band.
uint32_t CCom_Spectrum::GetBandFromFrequency(float f32Hz) const
{
    const uint32_t n = m_Bank.GetNumBands();
    const CDataTypeMidBandFrequencies& table = midBands(m_Bank.GetResolution());
    f32Hz = std::clamp(f32Hz, table.getValue(0), table.getValue(n - 1));
    uint32_t u32Best = 0;
    for (uint32_t b = 1; b < n; ++b)
    {
        // <=: exactly between two bands the upper one wins.
        if (std::fabs(table.getValue(b) - f32Hz) <= std::fabs(table.getValue(u32Best) - f32Hz))
            u32Best = b;
    }
    return u32Best;
}

uint32_t CCom_Spectrum::nearestBand(float f32Target) const
{
    const uint32_t n = m_Bank.GetNumBands();
    const CDataTypeMidBandFrequencies& table = midBands(m_Bank.GetResolution());
    f32Target = std::clamp(f32Target, table.getValue(0), table.getValue(n - 1));
    uint32_t b = 0;
    while (b < n - 1 && table.getValue(b) < f32Target)
        ++b;
    // The loop stopped at the first band not below the target; step back only if the lower
    // neighbour is strictly nearer. 900 Hz between 800 and 1000 stays at 1000, the same tie rule
    // as in GetBandFromFrequency.
    if (b > 0 && (f32Target - table.getValue(b - 1)) < (table.getValue(b) - f32Target))
        --b;
    return b;
}

void CCom_Spectrum::GetZoom(uint32_t* pu32Start, uint32_t* pu32Stop) const
{
    *pu32Start = m_Zoom.GetStart();
    *pu32Stop = m_Zoom.GetStop();
}

// Sets the range the measuring function prescribes, using the bank's current resolution. Functions
// without a fixed range keep their zoom.
void CCom_Spectrum::SetFixedZoom(uint32_t u32Bands)
{
    const CTwelfthSpectrumOctRes::Enum eRes = m_Bank.GetResolution();
    (void)u32Bands;
    switch (SLMParam.GetMeasFunction())
    {
    case CMeasFunction::SOUND_INSULATION:
        // Third-octave index 22 is 1 kHz, so 9 to 29 covers 50 Hz to 5 kHz.
        if (eRes == CTwelfthSpectrumOctRes::OCT_1_3)
            m_Zoom.SetZoom(9, 29);
        else
            ZEL_ASSERT(false, "0");
        break;
    case CMeasFunction::REVERBERATION_TIME:
        if (eRes == CTwelfthSpectrumOctRes::OCT_1_1)
            m_Zoom.SetZoom(3, 10);
        else if (eRes == CTwelfthSpectrumOctRes::OCT_1_3)
            m_Zoom.SetZoom(9, 32);
        else
            ZEL_ASSERT(false, "0");
        break;
    default:
        break;
    }
}

// Undefined while a broadband bar is selected or the automatic cursor has no band yet.
float CCom_Spectrum::GetCursorFrequency() const
{
    float f32Hz;
    m_Cursor.GetPosition(&f32Hz);
    return f32Hz;
}
}  // namespace Qor_Engine
