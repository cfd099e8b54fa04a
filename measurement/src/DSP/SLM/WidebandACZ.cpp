/*
 * Feeds each block to the A, C and Z level objects and turns their values into panel messages,
 * live data and remote answers. Run comes first in a block: it updates the levels, overload state
 * and markers, and counts the block towards the interval that SendWidebandResultsToUI tests.
 * Values stay linear until convert, so under-range checks come before it and limit checks after
 * it. Remote answers read the arrays filled by RemoteDoWidebandMeasurementSnapshot, so a snapshot
 * has to precede them to give defined values.
 */
#include "DSP/SLM/WidebandACZ.h"

#include "DSP/Ranging/UnderAndOverload.h"
#include "DSP/SLM/SlmLevelResults.h"
#include "DSP/Thread/DspOutputs.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/RunRecordingStreaming.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"

#include <algorithm>
#include <cstring>

namespace Qor_Engine
{
CSL_WbACZBase* CSL_WbACZBase::m_pRegistered = nullptr;

void CWidebandOutput::sendToCore(CStdMsg& msg)
{
    // The queue logs and counts a message it cannot take, and frees its payload.
    DspOutputs().sendToCore(msg);
}

// Each overloaded block moves the deadline on, so the hold counts from the last overload, not the
// first. With an overload at 5000 ms the deadline is 6000: a clean block at 5999 still reads held,
// one at 6000 does not.
void COVHold::update(bool bOverload, uint64_t u64NowMs)
{
    if (bOverload)
    {
        m_u64DeadlineMs = u64NowMs + HOLD_MS;
        m_bTimeOutRunning = true;
        // Only the step from not held to held counts as new; further overloads during a standing
        // hold just extend it.
        if (!m_bHeld)
            m_bNewOverload = true;
        m_bHeld = true;
        return;
    }
    m_bHeld = m_bTimeOutRunning && u64NowMs < m_u64DeadlineMs;
}

namespace
{
// The attribute bytes of a displayed value, from their value sets.
constexpr uint8_t RANGE_OK = CRangeViolation::SIGNAL_IN_RANGE;
constexpr uint8_t RANGE_UNDERLOAD = CRangeViolation::SIGNAL_UNDERLOAD;
constexpr uint8_t RANGE_OVERLOAD = CRangeViolation::SIGNAL_OVERLOAD;
constexpr uint8_t LIMIT_NONE = CLimitViolation::NO_VIOLATION;
constexpr uint8_t LIMIT_AMBER = CLimitViolation::AMBER;
constexpr uint8_t LIMIT_RED = CLimitViolation::RED;
constexpr uint8_t STATE_UNDEFINED = CResultErrorState::UNDEFINED;
constexpr uint8_t STATE_DEFINED = CResultErrorState::OK;

bool isLive(CSlmLevelType::Enum eType)
{
    // The type indexes the table unchecked, so callers must pass one below ENUM_N.
    return CSlmLevelType::m_eLiveResultTable[eType] == CSlmLevelType::RESULT_LIVE;
}

// k1 and k2 are settings, not measured: no range check.
bool isKValue(CSlmLevelType::Enum eType)
{
    return eType == CSlmLevelType::K1 || eType == CSlmLevelType::K2;
}

// The default attributes of a value: result defined, no unit prefix.
CMeasAttr::SData defaultAttr()
{
    return {RANGE_OK, LIMIT_NONE, STATE_DEFINED, CSL_WbACZ::UNIT_SCALE_NONE};
}

struct SPercentileSource
{
    eWeightingFilterType eWeighting;
    ETimeWeight eWeight;
};
// The selection value is the row index, so the row order must follow the enumeration.
constexpr SPercentileSource kaPercentileSource[CSlmWBPercentileSourceSelection::ENUM_N] = {
    {WEIGHTING_A, FAST}, {WEIGHTING_A, SLOW}, {WEIGHTING_A, LEQ_1S},
    {WEIGHTING_C, FAST}, {WEIGHTING_C, SLOW}, {WEIGHTING_C, LEQ_1S},
    {WEIGHTING_Z, FAST}, {WEIGHTING_Z, SLOW}, {WEIGHTING_Z, LEQ_1S},
};
}  // namespace

CSL_WbACZ::CSL_WbACZ(EThreadXID eSender, const SWidebandLinks& links,
                     CSlmWBPercentileSourceSelection::Enum ePercentileSource)
    : m_A(WEIGHTING_A),
      m_C(WEIGHTING_C),
      m_Z(WEIGHTING_Z),
      m_eSender(eSender),
      m_PanelInterval(PANEL_INTERVAL_MS),
      m_Links(links)
{
    // The latest object constructed takes over the registration from any earlier one.
    m_pRegistered = this;
    SetWBPercentileSourceSelection(ePercentileSource);
    // The arrays have no initial values of their own; filling them makes a remote request before
    // the first snapshot answer undefined rather than with stray memory.
    CUndefFloat::fill(m_af32Snapshot0, CSlmLevelType::ENUM_N);
    CUndefFloat::fill(m_af32Snapshot2, CSlmLevelType::ENUM_N);
}

CSL_WbACZ::~CSL_WbACZ()
{
    // An older object that is destroyed late must not unregister the newer one that replaced it.
    if (m_pRegistered == this)
        m_pRegistered = nullptr;
}

void CSL_WbACZ::Run(const float* pf32A, const float* pf32C, const float* pf32Z, CMeasAttr::SData attr)
{
    m_A.run(pf32A);
    m_C.run(pf32C);
    m_Z.run(pf32Z);
    const bool bOverload = attr.RangeViolation == RANGE_OVERLOAD;
    m_OVHold.update(bOverload, CSL_Wideband::Context().NowMs());
    // The hold above reacts in every run state, but the measurement is marked only while running:
    // an overload during a pause shows for its second and leaves the integrated values unmarked.
    if (bOverload && CSL_Wideband::Context().GetRunState() == WB_STATE_RUNNING)
        m_MeasOverload.set();
    // Triggers evaluate the wideband levels, so they run after all three objects have taken in
    // this block. Event markers run on every block, whatever the two activity switches say.
    if (CWidebandMarkers* pMarkers = m_Links.pMarkers)
    {
        if (pMarkers->IsLevelMarkerActive())
            pMarkers->RunLevelTrigger();
        if (pMarkers->IsPeriodicMarkerActive())
            pMarkers->RunPeriodicTrigger();
        pMarkers->RunEventMarkers();
    }
    m_PanelInterval.count();
}

void CSL_WbACZ::MarkAudioLost()
{
    const uint32_t u32State = CSL_Wideband::Context().GetRunState();
    // A gap while paused counts too, unlike an overload. The mark later turns the state of every
    // defined panel value that is not live into FAULT.
    if (u32State == WB_STATE_RUNNING || u32State == WB_STATE_PAUSED)
        m_AudioLost.set();
}

void CSL_WbACZ::convert(CParams::Enum eUnitSet, float* pf32Value) const
{
    // Without a converter the value stays a linear mean square.
    if (m_Links.pUnits != nullptr)
        m_Links.pUnits->convertValueInplace(eUnitSet, pf32Value);
}

float CSL_WbACZ::positionValue(unsigned u32Position, CSlmLevelType::Enum eType) const
{
    if (u32Position == 0)
        return *GetLevelGetter(eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
    // The average's identifier is far above 99, so it must be recognised before the range check
    // below, which would reject it as an invalid position.
    if (u32Position == CWidebandSeriesView::AVERAGE_POSITION_IDENT)
        return *GetLevelMSAvgGetter(eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
    ZEL_ASSERT(u32Position <= CWidebandSeriesView::MS_MAX_NPOSITIONS);
    if (u32Position > CWidebandSeriesView::MS_MAX_NPOSITIONS || m_Links.pSeries == nullptr)
        return CUndefFloat::VALUE;
    return m_Links.pSeries->GetStoredValue(u32Position, eType);
}

float CSL_WbACZ::panelSourceValue(CSlmLevelType::Enum eType) const
{
    const CWidebandSeriesView* pSeries = m_Links.pSeries;
    // Live readings always show the current level.
    if (isLive(eType))
        return *GetLevelGetter(eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_1);
    // The average takes precedence over a selected position.
    if (pSeries != nullptr && pSeries->IsAverageShown())
        return *GetLevelMSAvgGetter(eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
    const unsigned u32Position = (pSeries != nullptr) ? pSeries->GetSelectedPosition() : 0;
    // Position 0 is handled here because positionValue would read it from MAXHOLD_LIVE, while the
    // panels use hold slot MAXHOLD_1.
    if (u32Position == 0)
        return *GetLevelGetter(eType)(MEAS_TYPE_MEASUREMENT, MAXHOLD_1);
    return positionValue(u32Position, eType);
}

CMeasVal::SData CSL_WbACZ::panelValue(CWidebandPanel& panel, uint8_t u8UnitScale)
{
    const CSlmLevelType::Enum eType = panel.getLevelType();
    // The state starts undefined and becomes defined only if the converted value is.
    CMeasVal::SData v{panelSourceValue(eType), {RANGE_OK, LIMIT_NONE, STATE_UNDEFINED, u8UnitScale}};
    // The hold sees every value the panel shows, also while an overload
    // covers the sign, so that its second runs from what the user saw.
    const bool bUnderload = !isKValue(eType) && panel.showsUnderload(v.Value, CSL_Wideband::Context().NowMs());
    // The order sets the priority: settings carry no range sign, and overload hides underload.
    // Live levels show overload only during the hold, the others also for as long as the
    // measurement is marked.
    if (isKValue(eType))
        v.Attr.UnitScale = UNIT_SCALE_NONE;
    else if (m_OVHold.isHeld() || (!isLive(eType) && m_MeasOverload.isSet()))
        v.Attr.RangeViolation = RANGE_OVERLOAD;
    else if (bUnderload)
        v.Attr.RangeViolation = RANGE_UNDERLOAD;

    // The under-range test above needs the linear value and the limits below are in the panel's
    // unit, so the conversion belongs exactly here.
    convert(panel.getUnitSet(), &v.Value);
    if (!CUndefFloat::is(v.Value))
    {
        // Red is tested first and both comparisons are strict. With limits 100 and 90, a value of
        // 95 or exactly 100 is amber, 100.1 is red and 90 has no violation.
        if (panel.m_u32LimitsOn != 0 && v.Value > panel.m_f32RedLimit)
            v.Attr.LimitViolation = LIMIT_RED;
        else if (panel.m_u32LimitsOn != 0 && v.Value > panel.m_f32AmberLimit)
            v.Attr.LimitViolation = LIMIT_AMBER;
        v.Attr.State = STATE_DEFINED;
        // Integrated over a gap: the value is not what was there.
        if (!isLive(eType) && m_AudioLost.isSet())
            v.Attr.State = CResultErrorState::FAULT;
    }
    return v;
}

void CSL_WbACZ::SendWidebandResultsToUI(CMeasAttr::SData attr)
{
    if (!m_PanelInterval.isComplete())
        return;
    // Restarting before the link check keeps the 500 ms rhythm even while no panels are linked.
    m_PanelInterval.restart();
    if (m_Links.pPanels == nullptr)
        return;
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
    {
        CWidebandPanel& panel = m_Links.pPanels[i];
        if (panel.m_u32Visible != 1)
            continue;
        // Hidden panels never get here, so their under-range hold is not fed by this path.
        const CMeasVal::SData v = panelValue(panel, attr.UnitScale);
        CStdMsg msg(panel.getValueParam(), m_eSender);
        msg.setFloat(v.Value, v.Attr);
        if (m_Links.pOutput != nullptr)
            m_Links.pOutput->sendToAllClients(msg);
    }
}

void CSL_WbACZ::GetLiveDataWidebandResults(CLiveWbPanels::SData& panels)
{
    // Without linked panels the caller gets this zeroed structure.
    std::memset(&panels, 0, sizeof(panels));
    if (m_Links.pPanels == nullptr)
        return;
    for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
    {
        CWidebandPanel& panel = m_Links.pPanels[i];
        CLiveWbPanelData::SData& out = panels.Panels[i];
        out.LevelType = panel.getLevelType();
        // Uses the same hold slot and under-range hold as the periodic send, but covers hidden
        // panels too and does not wait for the interval.
        out.Value = panelValue(panel, UNIT_SCALE_NONE);
        out.LimitsOn = panel.m_u32LimitsOn;
        out.UpperLimit = panel.m_f32RedLimit;
        out.LowerLimit = panel.m_f32AmberLimit;
    }
}

void CSL_WbACZ::RemoteDoWidebandMeasurementSnapshot(bool bOverload)
{
    for (unsigned t = 0; t < CSlmLevelType::ENUM_N; ++t)
    {
        const FnLevelGetter pfnGet = GetLevelGetter(static_cast<CSlmLevelType::Enum>(t));
        m_af32Snapshot0[t] = *pfnGet(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE);
        m_af32Snapshot2[t] = *pfnGet(MEAS_TYPE_REMOTE, MAXHOLD_LIVE);
    }
    // One flag serves both arrays, so answers for either measurement type carry the overload sign
    // until the next snapshot.
    m_bSnapshotOverload = bOverload;
    // Must follow the loop: resetting first would discard the interval just about to be copied.
    CBandAndReset::ResetDtObjects(MEAS_TYPE_REMOTE);
}

float CSL_WbACZ::getSnapshotValue(EMeasType eType, CSlmLevelType::Enum eLevelType) const
{
    // The type is an array index below, hence the check first. Measurement types other than the
    // two kept give undefined.
    if (eLevelType >= CSlmLevelType::ENUM_N)
        return CUndefFloat::VALUE;
    if (eType == MEAS_TYPE_MEASUREMENT)
        return m_af32Snapshot0[eLevelType];
    if (eType == MEAS_TYPE_REMOTE)
        return m_af32Snapshot2[eLevelType];
    return CUndefFloat::VALUE;
}

void CSL_WbACZ::SendWidebandResultsToRemote(EMeasType eType, CSlmLevelType::Enum eLevelType)
{
    ZEL_ASSERT(eLevelType < CSlmLevelType::ENUM_N);
    if (eLevelType >= CSlmLevelType::ENUM_N)
        return;  // no row to answer from
    // Allocated only after the level type is accepted, so the early return has no buffer to
    // release.
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRemSlmWbResult::SData));
    auto* pResult = static_cast<CRemSlmWbResult::SData*>(h.dataptr());
    if (pResult == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, __func__);
        ZEL_ASSERT(0);
        return;
    }
    // Only the whole measurement and the snapshot interval are kept; the
    // empty level is answered all the same.
    if (eType != MEAS_TYPE_MEASUREMENT && eType != MEAS_TYPE_REMOTE)
        ZEL_ASSERT(0);
    if (CSlmLevelType::m_eLogTypeTable[eLevelType] == CLogTypes::NO_LEVEL)
        ZEL_ASSERT(0);

    float f32Value = getSnapshotValue(eType, eLevelType);
    CMeasAttr::SData attr = defaultAttr();
    if (m_bSnapshotOverload)
        attr.RangeViolation = RANGE_OVERLOAD;
    else if (UnderAndOverload.IsUnderRange(f32Value, eLevelType))
        attr.RangeViolation = RANGE_UNDERLOAD;
    // The remote client is told of a gap in the integration as the panels are.
    if (!isLive(eLevelType) && m_AudioLost.isSet())
        attr.State = CResultErrorState::FAULT;
    const CParams::Enum eUnitSet = CSlmLevelType::m_eUnitSetTable[eLevelType];
    convert(eUnitSet, &f32Value);

    pResult->Value = f32Value;
    pResult->LevelType = eLevelType;
    pResult->Unit = (m_Links.pUnits != nullptr) ? m_Links.pUnits->GetCurrentUnit(eUnitSet) : CUnits::NONE;
    pResult->Attr = attr;
    // The message carries the buffer, and sendToCore takes ownership even if sending fails, so
    // pResult must be completely filled before this point.
    CStdMsg msg(CParams::SLM_REM_WB_RESULT, m_eSender, h);
    // Without an output link the answer still goes to the core queue, which leaves the buffer with
    // an owner.
    if (m_Links.pOutput != nullptr)
        m_Links.pOutput->sendToCore(msg);
    else
        DspOutputs().sendToCore(msg);
}

uint32_t CSL_WbACZ::GetMaxSettlingTimeMs() const
{
    // The slowest of the three weightings decides.
    return std::max({m_A.GetActualSettlingTimeMs(), m_C.GetActualSettlingTimeMs(), m_Z.GetActualSettlingTimeMs()});
}

void CSL_WbACZ::CopyPreLEQ()
{
    m_A.CopyPreLEQ();
    m_C.CopyPreLEQ();
    m_Z.CopyPreLEQ();
}

void CSL_WbACZ::DoFastSettling()
{
    m_A.DoFastSettling();
    m_C.DoFastSettling();
    m_Z.DoFastSettling();
}

void CSL_WbACZ::MSAvgAddPositionToCumulated()
{
    // All three step together so that their averages cover the same positions.
    for (CSL_Wideband* p : {&m_A, &m_C, &m_Z})
        p->MSAvgAddPositionToCumulated();
}

void CSL_WbACZ::MSAvgDelPosition()
{
    for (CSL_Wideband* p : {&m_A, &m_C, &m_Z})
        p->MSAvgDelPosition();
}

void CSL_WbACZ::MSAvgReset()
{
    for (CSL_Wideband* p : {&m_A, &m_C, &m_Z})
        p->MSAvgReset();
}

void CSL_WbACZ::MSAvgLoadMSPositionToAverage(unsigned u32Position, unsigned u32RunTimeMs)
{
    struct SRow
    {
        CSL_Wideband* pObj;
        CSlmLevelType::Enum eLeq, eSlowMax, eFastMax;
    };
    // Each object gets the Leq and the slow and fast maxima of its own weighting. Position 3 loads
    // m_A with the stored LAEQ, LASMAX and LAFMAX; without a series link all three are undefined.
    const SRow aRows[] = {
        {&m_A, CSlmLevelType::LAEQ, CSlmLevelType::LASMAX, CSlmLevelType::LAFMAX},
        {&m_C, CSlmLevelType::LCEQ, CSlmLevelType::LCSMAX, CSlmLevelType::LCFMAX},
        {&m_Z, CSlmLevelType::LZEQ, CSlmLevelType::LZSMAX, CSlmLevelType::LZFMAX},
    };
    for (const SRow& r : aRows)
        r.pObj->MSAvgLoadPositionToAverage(positionValue(u32Position, r.eLeq), positionValue(u32Position, r.eSlowMax),
                                           positionValue(u32Position, r.eFastMax), u32RunTimeMs);
}

void CSL_WbACZ::setLeqGlideTime(unsigned u32Index, CGlidingTime::Enum eTime)
{
    // The gliding times are shared by every gliding object.
    CLeqGlide::setLeqGlideTime(u32Index, eTime);
}

void CSL_WbACZ::SetWBPercentileSourceSelection(CSlmWBPercentileSourceSelection::Enum eSelection)
{
    using E = CSlmWBPercentileSourceSelection;
    // A selection out of range falls back to A_FAST instead of reading past the table.
    const SPercentileSource& src = kaPercentileSource[eSelection < E::ENUM_N ? eSelection : E::A_FAST];
    CSL_Wideband* apObj[] = {&m_A, &m_C, &m_Z};
    // The weighting is used as an index, which relies on A, C and Z numbering 0, 1, 2. Selection 4
    // picks the row C, SLOW and so m_C. Both calls are class-wide, so one source applies at a
    // time.
    CSL_Wideband::StatisticsOnThis(apObj[src.eWeighting]);
    CSL_Wideband::StatisticsOnTwdt(src.eWeight);
}

// The marker settings belong to the triggers; without them they go nowhere.
void CSL_WbACZ::SetSignalType(CSlmLevelType::Enum eType)
{
    // Nothing is stored here, so linking markers later through SetLinks does not replay earlier
    // settings.
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetSignalType(eType);
}

void CSL_WbACZ::SetDiffSignalType(CSlmLevelType::Enum eType)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetDiffSignalType(eType);
}

void CSL_WbACZ::SetEvaluation(CMarkerLevelEvaluation::Enum eEvaluation)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetEvaluation(eEvaluation);
}

void CSL_WbACZ::SetThreshold(float f32Threshold)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetThreshold(f32Threshold);
}

void CSL_WbACZ::SetDiffThreshold(float f32Threshold)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetDiffThreshold(f32Threshold);
}

void CSL_WbACZ::SetThresholdHold(float f32Seconds)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetThresholdHold(f32Seconds);
}

void CSL_WbACZ::SetHysteresis(float f32Hysteresis)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetHysteresis(f32Hysteresis);
}

void CSL_WbACZ::SetHysteresisHold(float f32Seconds)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetHysteresisHold(f32Seconds);
}

void CSL_WbACZ::SetPeriodInterval(unsigned u32Ms)
{
    // Passed on in whole milliseconds, while the hold times above are float seconds; no conversion
    // happens here.
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetPeriodInterval(u32Ms);
}

void CSL_WbACZ::SetPeriodOffset(unsigned u32Ms)
{
    if (m_Links.pMarkers != nullptr)
        m_Links.pMarkers->SetPeriodOffset(u32Ms);
}
}  // namespace Qor_Engine
