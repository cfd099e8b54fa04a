/*
 * Runs the evaluation side of a reverberation time measurement: a pass of Run takes at most one
 * queued band decay, evaluates it, places it in the results container and raises update flags. The
 * same pass then consumes those flags and sends cursor, spectrum, table and level status messages.
 * Results are read through CRT60_TimeResultAccess, which lays per-band values out as display
 * vectors of 12 or 36 slots. Cycle reports, remote answers and the saving and loading of series
 * positions use the same vectors. The container, the parameters and the state controllers are
 * shared objects, so the order of steps within a pass matters.
 */
#include "DSP/PostProc/RT60/RT60TimeResult.h"

#include "DSP/PostProc/PostProcClock.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Band.h"
#include "DSP/PostProc/RT60/Analyzer/RT60DecayDetectionFSM.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"
#include "DSP/PostProc/RT60/PostProcRT60ParamHandlers.h"
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"
#include "DSP/PostProc/RT60/RT60CycleCount.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace Qor_Engine
{
CRT60UpdateEvent RT60UpdateEvent;

namespace
{
// Negative zero compares equal to 0.0f, so it never wins a maximum or reaches a positive
// threshold. Only its sign bit tells it from a real zero, so a zeroed payload is not the same as
// an undefined one.
constexpr float kUndefined = -0.0f;
constexpr uint32_t kCursorAttribute = 0x04010000;  // CMeasAttr of a reverberation time
constexpr uint32_t kLocalDisplay = 0x00010000;
constexpr unsigned kSpectrumBands = CSpectrumData::BANDS_N;

// A decay that was too short or curved still counts as usable here; only the level status uses
// this wider test.
bool isValidStatus(uint32_t u32Status)
{
    return u32Status == CToplineStatus::MEAS_OK || u32Status == CToplineStatus::DECAY_TOO_SHORT ||
           u32Status == CToplineStatus::DECAY_CURVATURE;
}

bool isErrorStatus(uint32_t u32Status)
{
    // The range check must come first, since it keeps an unknown status from indexing past the
    // table; such a status counts as no error.
    return u32Status < CToplineStatus::ENUM_N && CToplineStatus::m_eErrorTable[u32Status] == CBoolean::TRUE_;
}

// The record blocks in report order.
struct SBlock
{
    CRT60TMeas::Enum eResult;
    CRt60Result::SData CRt60ReportData::SData::*pBlock;
};
// Saving and loading both walk this table through the member pointers, so a range added here is
// reported and restored alike.
constexpr SBlock kaReportBlocks[] = {
    {CRT60TMeas::T30, &CRt60ReportData::SData::T30},
    {CRT60TMeas::T20, &CRt60ReportData::SData::T20},
    {CRT60TMeas::T15, &CRt60ReportData::SData::T15},
    {CRT60TMeas::EDT, &CRt60ReportData::SData::EDT},
};

// Hands back two things: the handle, which the message needs later, and a zeroed block for the
// caller to fill. It returns null when the heap gives no memory. The memset limits T to plain data
// structures.
template <class T>
T* allocPayload(hheapobj_t& h)
{
    h = hheapobj_t::alloc(sizeof(T));
    auto* p = static_cast<T*>(h.dataptr());
    if (p != nullptr)
        std::memset(p, 0, sizeof(T));
    return p;
}

// Callers still have to leave by their own return path after this call, since it only logs and
// asserts.
void logNoBuffer(const char* pszFunction)
{
    ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, pszFunction);
    ZEL_ASSERT(false);
}
}  // namespace

// --- Update events.

// Which outputs each parameter makes stale: cursor, time view, table, level
// status, running average.
const std::map<CParams::Enum, CRT60UpdateEvent::SRow> CRT60UpdateEvent::m_ParamFwdMap = {
    {CParams::RT60_T_MEAS_DASH, {1, 1, 1, 0, 0}},
    {CParams::RT60_T_MEAS_BAR, {1, 1, 1, 0, 0}},
    {CParams::CURSOR_POSITION, {1, 0, 0, 0, 0}},
    {CParams::RT60_CYCLE_INCR, {1, 1, 1, 1, 0}},
    {CParams::RT60_TIME_VISIBLE, {1, 1, 0, 0, 0}},
    {CParams::RT60_DECAY_BUFFER, {1, 1, 1, 1, 1}},
    {CParams::RT60_TABLE_VISIBLE, {0, 0, 1, 0, 0}},
    {CParams::RT60_MEAS_SERIES_POSITION_INCR, {1, 1, 1, 0, 0}},
    {CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION, {1, 1, 1, 0, 0}},
    {CParams::RT60_RESULT_SELECT_T20, {1, 1, 1, 1, 0}},
    {CParams::RT60_RESULT_SELECT_T30, {1, 1, 1, 1, 0}},
    {CParams::RT60_CYCLE_DELETION, {1, 1, 1, 0, 1}},
};

// Marks outputs as stale without sending anything; the flags wait until a pass takes them. A
// parameter that has no row in the map changes nothing.
void CRT60UpdateEvent::RaiseEvents(CParams::Enum eId)
{
    ZEL_ASSERT(!m_ParamFwdMap.empty());
    const auto it = m_ParamFwdMap.find(eId);
    if (it == m_ParamFwdMap.end())
        return;
    // The flags are merged by OR, so an event whose row holds 0 cannot cancel an update that is
    // still waiting. For example, CURSOR_POSITION after RT60_TABLE_VISIBLE leaves both the cursor
    // and the table flag raised.
    for (bool SRow::*pFlag : kapFlags)
        m_Flags.*pFlag = m_Flags.*pFlag || it->second.*pFlag;
}

void CRT60UpdateEvent::RaiseAll()
{
    for (bool SRow::*pFlag : kapFlags)
        m_Flags.*pFlag = true;
}

// Reading a flag also lowers it, so a caller that takes it must do the work or raise it again.
// Conditions that should leave the flag waiting have to be tested before this call.
bool CRT60UpdateEvent::Take(EFlag eFlag)
{
    const bool b = m_Flags.*kapFlags[eFlag];
    m_Flags.*kapFlags[eFlag] = false;
    return b;
}

// --- Y zoom of the time view.

void CRT60_TimeZoomY::Reset(eReset eMode)
{
    // Only a full reset lets the zoom fall back to the first stop. Other modes keep the current
    // stop and merely have it sent again at the next update.
    if (eMode == RESET_FULL)
    {
        m_u32Index = 0;
        // No table index reaches this value, so the next comparison with the index is bound to
        // differ.
        m_u32LastSent = 0x7FFFFFFF;
    }
    m_bForce = true;
}

// Picks the zoom stop from the largest value in both curves and sends it only when it changed or a
// reset asked for it. Both arrays must hold u32N values.
void CRT60_TimeZoomY::UpdateZoomY(const float* pf32Bar, const float* pf32Dash, unsigned u32N)
{
    float f32Max = 0.0f;
    for (unsigned i = 0; i < u32N; ++i)
        f32Max = std::max({f32Max, pf32Bar[i], pf32Dash[i]});
    // The search starts at the current stop, so the zoom can only move up between full resets and
    // does not jump back when a later result is shorter. With thresholds 0, 2 and 5 and a maximum
    // of 3, index 0 moves to 1; a following maximum of 1 leaves it at 1.
    for (uint32_t i = m_u32Index; i < std::size(m_RT60TimeZoomThreshold); ++i)
        if (f32Max >= m_RT60TimeZoomThreshold[i])
            m_u32Index = i;
    if (m_u32Index != m_u32LastSent || m_bForce)
    {
        SendZoomYToUI();
        m_bForce = false;
        m_u32LastSent = m_u32Index;
    }
}

void CRT60_TimeZoomY::SendZoomYToUI()
{
    CStdMsg msg(CParams::RT60_TIME_ZOOM_PAN_Y, POSTPROC, static_cast<unsigned>(m_RT60TimeZoomStop[m_u32Index]));
    msg.setClient(0);
    PostProcOutputs().sendToAllClients(msg);
}

// --- Result access.

CRT60_TimeResultAccess::CRT60_TimeResultAccess()
{
    for (auto& row : m_aaf32Results)
        row.fill(kUndefined);
    // Registers this object as the result store for the rest of the program; the destructor takes
    // the pointer back so that nobody keeps one to a dead object.
    setRT60TimeResultGetAndSetterReference(this);
}

CRT60_TimeResultAccess::~CRT60_TimeResultAccess()
{
    setRT60TimeResultGetAndSetterReference(nullptr);
}

void setRT60TimeResultGetAndSetterReference(CRT60_TimeResultAccess* pAccess)
{
    setRt60ResultStore(pAccess);
}

// Copies the values out of the scratch row, so a later RunningResults call does not disturb what
// the caller holds. The copy is shared with getMSAvgResult, however: the next call of either for
// the same range overwrites it. A range beyond T30 uses row 0.
float* CRT60_TimeResultAccess::getResult(CRT60TMeas::Enum eRange, unsigned u32Cycle)
{
    const unsigned r = eRange <= CRT60TMeas::T30 ? static_cast<unsigned>(eRange) : 0u;
    std::copy_n(RunningResults(eRange, u32Cycle), BANDS_N, m_aaf32Store[r].begin());
    return m_aaf32Store[r].data();
}

// Shares its store rows with getMSAvgStatus in the same way as the results do, so the returned
// pointer is good only until the next call for that range.
unsigned* CRT60_TimeResultAccess::getStatus(CRT60TMeas::Enum eRange, unsigned u32Cycle)
{
    const unsigned r = eRange <= CRT60TMeas::T30 ? static_cast<unsigned>(eRange) : 0u;
    std::copy_n(RunningStatus(eRange, u32Cycle), BANDS_N, m_aau32Store[r].begin());
    return m_aau32Store[r].data();
}

float* CRT60_TimeResultAccess::getMSAvgResult(CRT60TMeas::Enum eRange)
{
    const unsigned r = eRange <= CRT60TMeas::T30 ? static_cast<unsigned>(eRange) : 0u;
    std::copy_n(m_MSAverage.GetAverageResult(eRange), BANDS_N, m_aaf32Store[r].begin());
    return m_aaf32Store[r].data();
}

unsigned* CRT60_TimeResultAccess::getMSAvgStatus(CRT60TMeas::Enum eRange)
{
    const unsigned r = eRange <= CRT60TMeas::T30 ? static_cast<unsigned>(eRange) : 0u;
    std::copy_n(m_MSAverage.GetAverageStatus(eRange), BANDS_N, m_aau32Store[r].begin());
    return m_aau32Store[r].data();
}

void CRT60_TimeResultAccess::setMSAvgResult(CRT60TMeas::Enum eRange, float* pf32Values)
{
    if (pf32Values != nullptr)
        m_MSAverage.SetResults(eRange, pf32Values, true);
}

// Reads BANDS_N entries whatever the resolution, so the caller's array must be that long. The
// values are converted one by one because the average takes the enumeration type.
void CRT60_TimeResultAccess::setMSAvgStatus(CRT60TMeas::Enum eRange, unsigned* pu32Status)
{
    if (pu32Status == nullptr)
        return;
    CToplineStatus::Enum ae[BANDS_N];
    for (unsigned j = 0; j < BANDS_N; ++j)
        ae[j] = static_cast<CToplineStatus::Enum>(pu32Status[j]);
    m_MSAverage.SetStatus(eRange, ae, true);
}

// VectorLength, VectorOffset and BandCount describe one layout and must change together. With
// OCT_1_1 it is 3 empty slots, 8 bands and 1 empty slot; otherwise it is 9 empty slots, 24 bands
// and 3 empty slots. A resolution that has not been set yet also takes the second form.
unsigned CRT60_TimeResultAccess::VectorLength()
{
    return CRT60ResultsContainer::m_Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 12 : 36;
}

unsigned CRT60_TimeResultAccess::VectorOffset()
{
    return CRT60ResultsContainer::m_Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 1 : 3;
}

unsigned CRT60_TimeResultAccess::BandCount()
{
    return CRT60ResultsContainer::m_Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 8 : 24;
}

// Fetches the bands of one cycle into a scratch row per range. The pointer stays usable until the
// next call for the same range. Row 0 serves as the answer when there is no range, no cycle or no
// stored result, so callers need no null check.
const float* CRT60_TimeResultAccess::RunningResults(CRT60TMeas::Enum eResult, uint32_t u32Cycle)
{
    std::array<float, BANDS_N>& scratch = m_aaf32Results[eResult <= CRT60TMeas::T30 ? static_cast<unsigned>(eResult) : 0u];
    if (eResult == CRT60TMeas::OFF || eResult > CRT60TMeas::T30 || u32Cycle == 0)
        return m_aaf32Results[0].data();
    // Clears what the previous cycle left behind, so a band that the container does not write
    // reads as undefined and not as an old value.
    scratch.fill(kUndefined);
    if (CRT60ResultsContainer::GetRT60MeasResults(static_cast<int32_t>(u32Cycle), eResult, scratch.data()) == nullptr)
        return m_aaf32Results[0].data();
    return scratch.data();
}

const CToplineStatus::Enum* CRT60_TimeResultAccess::RunningStatus(CRT60TMeas::Enum eResult, uint32_t u32Cycle)
{
    std::array<CToplineStatus::Enum, BANDS_N>& scratch = m_aaeStatus[eResult <= CRT60TMeas::T30 ? static_cast<unsigned>(eResult) : 0u];
    if (eResult == CRT60TMeas::OFF || eResult > CRT60TMeas::T30 || u32Cycle == 0)
        return m_aaeStatus[0].data();
    // Same precaution as for the results: a band that is not written must read as not measured.
    scratch.fill(CToplineStatus::NO_MEAS);
    if (CRT60ResultsContainer::GetRT60MeasStatus(static_cast<int32_t>(u32Cycle), eResult, scratch.data()) == nullptr)
        return m_aaeStatus[0].data();
    return scratch.data();
}

// Builds a display vector from band values. The caller's array needs room for VectorLength()
// entries, and the length is reported back through pu32Len.
void CRT60_TimeResultAccess::GetTimeResults(CRT60TMeas::Enum eResult, float* pf32Out, unsigned* pu32Len,
                                            uint32_t u32Cycle, uint32_t u32Position)
{
    const unsigned n = VectorLength();
    const unsigned u32Offset = VectorOffset();
    *pu32Len = n;
    std::fill(pf32Out, pf32Out + n, kUndefined);
    const float* pf32Bands = m_MSTimeResult.GetMSTimeResultAddress(eResult, u32Cycle, u32Position);
    // Band 0 lands at the upper end and the order is reversed. With 12 slots, band 0 goes to slot
    // 12 - 1 - 1 - 0 = 10 and band 7 to slot 3; with 36 slots, band 0 goes to slot 32 and band 23
    // to slot 9.
    for (unsigned k = 0; k < BandCount(); ++k)
        pf32Out[n - u32Offset - 1 - k] = pf32Bands[k];
}

void CRT60_TimeResultAccess::GetTimeStatus(CRT60TMeas::Enum eResult, uint32_t* pu32Out, unsigned* pu32Len,
                                           uint32_t u32Cycle, uint32_t u32Position)
{
    const unsigned n = VectorLength();
    const unsigned u32Offset = VectorOffset();
    *pu32Len = n;
    // Slots outside the bands keep status 0. The band statuses must follow the same index formula
    // as the values, or a status would be shown beside the wrong band.
    std::fill(pu32Out, pu32Out + n, 0u);
    const CToplineStatus::Enum* peBands = m_MSTimeResult.GetMSTimeResultStatusAddress(eResult, u32Cycle, u32Position);
    for (unsigned k = 0; k < BandCount(); ++k)
        pu32Out[n - u32Offset - 1 - k] = peBands[k];
}

void CRT60_TimeResultAccess::SetTimeResults(CRT60TMeas::Enum eResult, const float* pf32In, uint32_t u32Cycle,
                                            uint32_t u32Position)
{
    (void)u32Cycle;
    // The bands' slice of the display vector, in rising frequency.
    const unsigned u32First = VectorLength() - VectorOffset() - BandCount();
    // The slice starts at slot 3 of 12 or slot 9 of 36, the lowest slot GetTimeResults fills. It
    // is passed on in display order, without the reversal done there.
    m_MSTimeResult.SetMSTimeResult(pf32In + u32First, eResult, u32Position);
}

void CRT60_TimeResultAccess::SetTimeStatus(CRT60TMeas::Enum eResult, const uint32_t* pu32In, uint32_t u32Cycle,
                                           uint32_t u32Position)
{
    (void)u32Cycle;
    const unsigned u32First = VectorLength() - VectorOffset() - BandCount();
    CToplineStatus::Enum aeStatus[BANDS_N];
    // Only BandCount() entries are converted; with 8 bands the rest of the local array stays unset
    // and must not be read.
    for (unsigned k = 0; k < BandCount(); ++k)
        aeStatus[k] = static_cast<CToplineStatus::Enum>(pu32In[u32First + k]);
    m_MSTimeResult.SetMSTimeResultStatus(aeStatus, eResult, u32Position);
}

// Files the current results under a series position, together with the start time and overload
// state that the run state controller holds for the last position.
void CRT60_TimeResultAccess::RT60MSCopyActPositionResultsToMS(uint32_t u32Position)
{
    SPositionParam param{};
    PostProcRT60RunStateCtrl.GetLastPositionTimeAndOV(&param);
    m_MSTimeResult.RT60CopyActPositionResultsToMS(u32Position, param);
}

void CRT60_TimeResultAccess::RT60ClearActResults()
{
    CRT60ResultsContainer::Clear();
}

// Adds one stored position to the average for each range from EDT to T30. A position without a
// record adds nothing.
void CRT60_TimeResultAccess::MSAvgLoadMSPositionToAverage(uint32_t u32Position)
{
    CRT60_MSTimeResult::SRecord* pRecord = m_MSTimeResult.GetRecord(u32Position);
    if (pRecord == nullptr)
        return;
    // The record keeps no entry for OFF, so its index is the range minus one; this relies on EDT
    // having the value 1.
    for (uint32_t t = CRT60TMeas::EDT; t <= CRT60TMeas::T30; ++t)
        m_MSAverage.LoadPositionToCumulated(static_cast<CRT60TMeas::Enum>(t), pRecord->af32Results[t - 1],
                                            pRecord->aeStatus[t - 1], false);
}

void CRT60_TimeResultAccess::GetMSPositionParam(uint32_t u32Position, CRt60MeasSeriesPosition::SData* pData)
{
    const SPositionParam param = m_MSTimeResult.GetMSPositionParam(u32Position);
    pData->PositionTime = static_cast<int64_t>(param.u64StartTime);
    pData->Duration = param.u32Param;
    pData->Position = u32Position;
    pData->Overload = 0;
}

void CRT60_TimeResultAccess::SetMSPositionParam(uint32_t u32Position, const CRt60MeasSeriesPosition::SData* pData)
{
    // Only an overload value of exactly 1 counts as an overload.
    const SPositionParam param{static_cast<uint64_t>(pData->PositionTime), pData->Duration, pData->Overload == 1};
    m_MSTimeResult.SetMSPositionParam(param, u32Position);
}

// --- The evaluation.

CRT60_TimeResult::CRT60_TimeResult(EThreadXID eSender, CRT60* pRT60)
    : m_eSender(eSender), m_pRT60(pRT60), m_u64NextAverageMs(CPostProcClock::UptimeMs() + AVERAGE_PERIOD_MS)
{
    // The parameter handlers and both state controllers call back through these pointers, so the
    // destructor has to clear all three before the object goes away.
    SetRT60TimeResultRef2PostProcRT60ParamHandler(this);
    PostProcRT60RunStateCtrl.SetTimeResult(this);
    PostProcRT60MSStateCtrl.SetTimeResult(this);
}

CRT60_TimeResult::~CRT60_TimeResult()
{
    SetRT60TimeResultRef2PostProcRT60ParamHandler(nullptr);
    PostProcRT60RunStateCtrl.SetTimeResult(nullptr);
    PostProcRT60MSStateCtrl.SetTimeResult(nullptr);
}

// One pass of the evaluation. The average is handled first and for any measurement function; the
// rest runs only for reverberation time.
void CRT60_TimeResult::Run()
{
    m_u64LastRunMs = CPostProcClock::UptimeMs();
    // A resolution change noted by the signal processing takes effect between passes.
    CRT60ResultsContainer::ApplyPendingResolution();
    // Comparing the signed difference with zero keeps the test right even if the counter wraps
    // around.
    if (static_cast<int64_t>(m_u64LastRunMs - m_u64NextAverageMs) >= 0)
    {
        // The next date counts from now and not from the missed one, so a late pass does not cause
        // a burst of catch-up averages.
        m_u64NextAverageMs = m_u64LastRunMs + AVERAGE_PERIOD_MS;
        // While a set-up is in progress the flag stays raised.
        if (!PostProcParam.IsAnySetupInProgress() && RT60UpdateEvent.Take(CRT60UpdateEvent::AVERAGE) &&
            PostProcRT60RunStateCtrl.GetState() == CPostProcRT60RunStateCtrl::RUNNING)
            m_Access.GetMSAverage().SetPositionToAverage();
    }
    if (PostProcParam.GetMeasFunction() != CMeasFunction::REVERBERATION_TIME)
        return;
    // During these set-ups nothing is evaluated or sent, and the queued buffers and raised flags
    // wait. The state controllers and the list maintenance below still run.
    if (!PostProcParam.IsSetupInProgress(CPostProcParam::DSP_SETUP) &&
        !PostProcParam.IsSetupInProgress(CPostProcParam::POSTPROC_SETUP) &&
        !PostProcParam.IsSetupInProgress(CPostProcParam::CORE_SETUP))
    {
        // Evaluating first lets a decay finished in this pass appear in the messages of the same
        // pass.
        evaluateOneDecay();
        SendResultsToUI();
    }
    PostProcRT60RunStateCtrl.UpdateState();
    PostProcRT60MSStateCtrl.UpdateState();
    CRT60ResultsContainer::PostProcessListMaintenance();
}

// Handles a single buffer per call, which keeps a pass short; further buffers wait for the next
// passes. After the ownership check, the buffer goes back to the pool whether or not its results
// could be placed.
void CRT60_TimeResult::evaluateOneDecay()
{
    CRT60BandDecayBuffer* pBuffer = CRT60ResultsContainer::GetNextBufferForPostProcessing();
    if (pBuffer == nullptr)
        return;
    const int i32Band = pBuffer->GetBandID();
    if (i32Band < 0 || i32Band > CRT60ResultsContainer::GetBandCount())
    {
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, true);
        return;
    }
    // Not handed over (owner still the signal processing or the pool): the
    // buffer is not this thread's to evaluate, place or give back.
    if (!CRT60Band::IsOwnedByPostProcessing(pBuffer, i32Band))
        return;
    m_Evaluation.PostProcess(pBuffer);
    const bool bPlaced = CRT60ResultsContainer::PlaceBandResults(pBuffer) == 1;
    // Must be read before the release, because afterwards the buffer belongs to the pool and may
    // be reused.
    const bool bWideband = pBuffer->IsWideband();
    CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, true);
    // Wideband decays and results that found no place leave the outputs as they are, so no redraw
    // is asked for.
    if (bPlaced && !bWideband)
        RT60UpdateEvent.RaiseEvents(CParams::RT60_DECAY_BUFFER);
}

// Chooses which series position the displays show: the average when all positions are shown,
// otherwise the one selected for comparison.
uint32_t CRT60_TimeResult::visiblePosition() const
{
    const CMSPosition& positions = PostProcRT60MSStateCtrl.getPositions();
    return positions.isShowAll() ? AVERAGE : positions.getComparePosition();
}

void CRT60_TimeResult::SendResultsToUI()
{
    // Visibility is tested before the flag is taken, so a hidden view keeps its flag and is
    // brought up to date once it is shown.
    if (PostProcParam.m_bTimeVisible)
    {
        if (RT60UpdateEvent.Take(CRT60UpdateEvent::CURSOR))
            SendCursorSpectrumTimeResultsToUI();
        if (RT60UpdateEvent.Take(CRT60UpdateEvent::TIME_RESULT))
            SendSpectrumTimeResultsToUI();
    }
    if (PostProcParam.m_bTableVisible && RT60UpdateEvent.Take(CRT60UpdateEvent::TABLE))
        SendTimeResultTableToUI(0);
    // The level status goes to the signal processing, so it does not depend on what is visible.
    if (RT60UpdateEvent.Take(CRT60UpdateEvent::LEVEL_STATUS))
        SendSpectrumLevelStatusToDSP();
}

void CRT60_TimeResult::SendCursorSpectrumTimeResultsToUI()
{
    const uint32_t u32Cursor = PostProcParam.m_u32CursorPosition;
    if (PostProcParam.IsAnySetupInProgress() || u32Cursor == CPostProcParam::NO_CURSOR)
    {
        // The caller has already taken the flag, so returning without raising it again would lose
        // the update. Without a cursor this repeats at each pass until one is set.
        RT60UpdateEvent.RaiseEvents(CParams::CURSOR_POSITION);  // again at the next pass
        return;
    }
    float af32Dash[kSpectrumBands];
    float af32Bar[kSpectrumBands];
    unsigned u32Len = 0;
    GetVisibleTimeResults(PostProcParam.m_eDash, af32Dash, &u32Len);
    GetVisibleTimeResults(PostProcParam.m_eBar, af32Bar, &u32Len);
    // The cursor comes from a display: one outside the vector shows nothing.
    const auto i32Cursor = static_cast<int32_t>(u32Cursor);
    // The signed conversion makes very large cursor values negative, so both bounds count. A
    // cursor of 12 on a 12-slot vector is already outside. This test also keeps the unset tail of
    // the two arrays from being read.
    const bool bInside = i32Cursor >= 0 && i32Cursor < static_cast<int32_t>(u32Len);
    const float f32Bar = bInside ? af32Bar[i32Cursor] : kUndefined;
    const float f32Dash = bInside ? af32Dash[i32Cursor] : kUndefined;
    for (const auto& [eId, f32Value] : {std::pair{CParams::RT60_TIME_CURSOR_BAR_VALUE, f32Bar},
                                        std::pair{CParams::RT60_TIME_CURSOR_DASH_VALUE, f32Dash}})
    {
        CStdMsg msg(eId, m_eSender);
        msg.setFloat(f32Value, kCursorAttribute);
        msg.setClient(kLocalDisplay);
        PostProcOutputs().sendToAllClients(msg);
    }
}

void CRT60_TimeResult::SendSpectrumTimeResultsToUI()
{
    hheapobj_t h;
    auto* p = allocPayload<CSpectrumResults::SData>(h);
    if (p == nullptr)
    {
        logNoBuffer("SendSpectrumTimeResultsToUI");
        return;
    }
    // The payload comes zeroed, which would read as a real 0, so the three curves are first marked
    // undefined. DataLine and the wideband values receive nothing more here.
    for (CSpectrumData::SData* pBlock : {&p->DataBar, &p->DataDash, &p->DataLine})
    {
        std::fill(std::begin(pBlock->Band), std::end(pBlock->Band), kUndefined);
        pBlock->Wb1 = kUndefined;
        pBlock->Wb2 = kUndefined;
    }
    unsigned u32Len = 0;
    GetVisibleTimeResults(PostProcParam.m_eBar, p->DataBar.Band, &u32Len);
    GetVisibleTimeResults(PostProcParam.m_eDash, p->DataDash.Band, &u32Len);
    p->NumValidBands = u32Len;
    // The zoom is worked out from the very values being sent, and its message leaves before the
    // result, so the scale is set when the curve arrives.
    m_ZoomY.UpdateZoomY(p->DataBar.Band, p->DataDash.Band, u32Len);
    GetTopLineTimeResultStatus(p->TopStatus.Band, u32Len);
    CStdMsg msg(CParams::RT60_TIME_RESULT, m_eSender, h);
    msg.setClient(0);
    PostProcOutputs().sendToAllClients(msg);
}

void CRT60_TimeResult::GetVisibleTimeResults(CRT60TMeas::Enum eResult, float* pf32Out, unsigned* pu32Len)
{
    m_Access.GetTimeResults(eResult, pf32Out, pu32Len, RT60CycleCount.GetVisibleCycle(), visiblePosition());
}

void CRT60_TimeResult::GetVisibleTimeStatus(CRT60TMeas::Enum eResult, uint32_t* pu32Out, unsigned* pu32Len)
{
    m_Access.GetTimeStatus(eResult, pu32Out, pu32Len, RT60CycleCount.GetVisibleCycle(), visiblePosition());
}

// Uses the newest cycle and not the one on display, so browsing older cycles does not change this
// status.
void CRT60_TimeResult::GetLastTimeStatus(CRT60TMeas::Enum eResult, uint32_t* pu32Out, unsigned* pu32Len)
{
    m_Access.GetTimeStatus(eResult, pu32Out, pu32Len, RT60CycleCount.GetNumberOfCycles(), visiblePosition());
}

// Marks a slot as an error when any selected range failed there. Needs room for kSpectrumBands
// entries, since the whole array is cleared first.
void CRT60_TimeResult::GetTopLineTimeResultStatus(uint32_t* pu32Out, unsigned u32Len)
{
    (void)u32Len;
    std::fill(pu32Out, pu32Out + kSpectrumBands, 0u);
    if (PostProcParam.GetGuide() == CRT60TMeas::OFF)
        return;
    uint32_t au32[kSpectrumBands];
    for (uint32_t t = CRT60TMeas::EDT; t <= CRT60TMeas::T30; ++t)
    {
        const auto eResult = static_cast<CRT60TMeas::Enum>(t);
        if (PostProcParam.GetRT60ResultSelect(eResult) != COffOn::ON)
            continue;
        unsigned n = 0;
        GetVisibleTimeStatus(eResult, au32, &n);
        for (unsigned i = 0; i < n; ++i)
            if (isErrorStatus(au32[i]))
                pu32Out[i] = CToplineStatus::MEAS_ERROR;
    }
}

// Reports only the guide range, and only while that range is selected; otherwise the array stays
// cleared. Too short or curved decays are reported as MEAS_OK.
void CRT60_TimeResult::GetTopLineLevelResultStatus(uint32_t* pu32Out, unsigned u32Len)
{
    (void)u32Len;
    std::fill(pu32Out, pu32Out + kSpectrumBands, 0u);
    const CRT60TMeas::Enum eGuide = PostProcParam.GetGuide();
    if (eGuide == CRT60TMeas::OFF || PostProcParam.GetRT60ResultSelect(eGuide) != COffOn::ON)
        return;
    uint32_t au32[kSpectrumBands];
    unsigned n = 0;
    GetLastTimeStatus(eGuide, au32, &n);
    for (unsigned i = 0; i < n; ++i)
        if (isValidStatus(au32[i]))
            pu32Out[i] = CToplineStatus::MEAS_OK;
}

void CRT60_TimeResult::SendSpectrumLevelStatusToDSP()
{
    hheapobj_t h;
    auto* p = allocPayload<CSpectrumStatusData::SData>(h);
    if (p == nullptr)
    {
        logNoBuffer("SendSpectrumLevelStatusToDSP");
        return;
    }
    p->NumValidBands = CRT60_TimeResultAccess::VectorLength();
    GetTopLineLevelResultStatus(p->Status.Band, p->NumValidBands);
    CStdMsg msg(CParams::RT60_LEVEL_RESULT_STATUS, m_eSender, h);
    PostProcOutputs().sendToDsp(msg);
}

// Fills the four range blocks for a cycle or for a series position and returns the vector length.
// Cycle reports pass position 0, and series lines pass cycle 0.
unsigned CRT60_TimeResult::GetAllTimeAndStatusResults(CRt60ReportData::SData* pData, uint32_t u32Cycle,
                                                      uint32_t u32Position)
{
    unsigned u32Len = 0;
    for (const SBlock& block : kaReportBlocks)
    {
        CRt60Result::SData& r = pData->*block.pBlock;
        // GetTimeStatus writes only the valid slots, so the whole array is cleared here to leave
        // no stale entries behind them.
        std::fill(std::begin(r.Status), std::end(r.Status), 0u);
        m_Access.GetTimeResults(block.eResult, r.Data, &u32Len, u32Cycle, u32Position);
        m_Access.GetTimeStatus(block.eResult, r.Status, &u32Len, u32Cycle, u32Position);
        for (unsigned i = 0; i < u32Len; ++i)
            ZEL_ASSERT(r.Status[i] <= CToplineStatus::OVERLOAD);
    }
    return u32Len;
}

void CRT60_TimeResult::SendTimeResultTableToUI(unsigned u32Client)
{
    hheapobj_t h;
    auto* p = allocPayload<CRt60ResultTable::SData>(h);
    if (p == nullptr)
    {
        ZEL_LOG(CRIT, "Heap Allocation Failed in file %s in Function %s", __FILE__, "SendTimeResultTableToUI");
        ZEL_ASSERT(false);
        return;
    }
    p->NumValidBands = GetAllTimeAndStatusResults(&p->Data, RT60CycleCount.GetVisibleCycle(), visiblePosition());
    CStdMsg msg(CParams::RT60_RESULT_TABLE, m_eSender, h);
    msg.setClient(u32Client);
    PostProcOutputs().sendToAllClients(msg);
}

// Sends one cycle, or the average when u32Cycle is AVERAGE. Returns false for cycle 0 and when no
// memory is available, in which case nothing is sent.
bool CRT60_TimeResult::SendCycleReport(unsigned u32Cycle)
{
    if (u32Cycle == 0)
        return false;
    hheapobj_t h;
    auto* p = allocPayload<CRt60ReportCycle::SData>(h);
    if (p == nullptr)
    {
        logNoBuffer("SendCycleReport");
        return false;
    }
    CParams::Enum eId = CParams::RT60_REPORT_AVERAGE;
    if (u32Cycle != AVERAGE)
    {
        eId = CParams::RT60_REPORT_CYCLE;
        const uint64_t u64CycleStart = CRT60ResultsContainer::GetRT60CycleStartTimestamp_ms(static_cast<int32_t>(u32Cycle));
        const uint64_t u64MeasStart = PostProcRT60RunStateCtrl.GetMeasStart();
        ZEL_ASSERT(u64CycleStart >= u64MeasStart);
        // The start is given relative to the start of the measurement: 12500 ms against 10000 ms
        // gives 2500. The comparison avoids an unsigned underflow by reporting 0 for a cycle dated
        // earlier. For the average the field stays 0 from the allocation.
        p->StartMs = u64CycleStart >= u64MeasStart ? static_cast<uint32_t>(u64CycleStart - u64MeasStart) : 0;
    }
    p->Cycle = u32Cycle;
    p->NumValidBands = GetAllTimeAndStatusResults(&p->Data, u32Cycle, 0);
    CStdMsg msg(eId, m_eSender, h);
    PostProcOutputs().sendToCore(msg);
    return true;
}

void CRT60_TimeResult::SendRemoteTimeResults(CRT60TMeas::Enum eResult)
{
    // Packs the answer into 64 bits, with the request's parameter in the lower half and the error
    // in the upper half. For example, parameter 0x10 with error 3 gives 0x300000010.
    const auto refuse = [this](CRemoteResponseError::Enum eError) {
        const uint64_t u64Answer =
            static_cast<uint64_t>(CParams::RT60_REM_AVERAGE_REQUEST) | (static_cast<uint64_t>(eError) << 32);
        CStdMsg msg(CParams::REMOTE_SET_RESPONSE, m_eSender, u64Answer);
        PostProcOutputs().sendToCore(msg);
    };
    // Until the analyser has been given its resolution it holds no result;
    // an answer naming no resolution would be refused on its way to the
    // remote service, which then waits out its time-out for nothing.
    if (CRT60ResultsContainer::m_Resolution < 0)
    {
        refuse(CRemoteResponseError::PARAMETER_NOT_AVAILABLE);
        return;
    }
    hheapobj_t h;
    auto* p = allocPayload<CRt60RemoteResult::SData>(h);
    if (p == nullptr)
    {
        refuse(CRemoteResponseError::INTERNAL_MEMORY_ERROR);
        ZEL_LOG(ERROR, "Heap Allocation Failed in file %s in Function %s", __FILE__, "SendRemoteTimeResults");
        return;
    }
    p->TMeas = eResult;
    p->Resolution = static_cast<uint32_t>(CRT60ResultsContainer::m_Resolution);
    unsigned u32Len = 0;
    m_Access.GetTimeResults(eResult, p->Result.Data, &u32Len, AVERAGE, 0);
    m_Access.GetTimeStatus(eResult, p->Result.Status, &u32Len, AVERAGE, 0);
    CStdMsg msg(CParams::RT60_REM_AVERAGE_RESPONSE, m_eSender, h);
    PostProcOutputs().sendToCore(msg);
}

bool CRT60_TimeResult::IsRT60PostProcessingFinished()
{
    // An empty queue is not enough, since a running detection can still deliver decays. The
    // relaxed load reads just the mode and gives no ordering for other data shared between the
    // threads.
    return CRT60ResultsContainer::IsPostProcessingIdle() &&
           CRT60DecayDetectionFSM::m_RunMode.load(std::memory_order_relaxed) != CRT60DecayDetectionFSM::RUN_MODE_RUNNING;
}

unsigned long long CRT60_TimeResult::GetRT60StartTimestamp()
{
    return CRT60::m_StartTimestamp.load();
}

int CRT60_TimeResult::DeleteResultCycle(int i32Cycle)
{
    return CRT60ResultsContainer::DeleteResultCycle(i32Cycle);
}

// The counts 24 and 8 must match BandCount(). The layout functions read the container's resolution
// and not the value stored in PostProcParam here.
void CRT60_TimeResult::SetRT60Resolution(CTwelfthSpectrumOctRes::Enum eResolution)
{
    CRT60_BandAndReset::setnBands(eResolution != CTwelfthSpectrumOctRes::OCT_1_1 ? 24 : 8);
    PostProcParam.m_eRT60Resolution = eResolution;
}

// Entry point for a recorded decay. It only queues the buffer; the evaluation follows when Run
// picks it up.
void CRT60_TimeResult::ProcessRT60Decay(CRT60BandDecayBuffer* pBuffer)
{
    if (pBuffer == nullptr)
        return;
    const int i32Band = pBuffer->GetBandID();
    if (i32Band < 0 || i32Band > CRT60ResultsContainer::GetBandCount())
    {
        // Not evaluable, but still the pool's: it must go back.
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, true);
        return;
    }
    CRT60ResultsContainer::QueueBufferForPostProcessing(pBuffer);
}

void CRT60_TimeResult::RT60ClearAllActResults()
{
    CRT60ResultsContainer::Clear();
}

// Counterpart of GetAllTimeAndStatusResults. The cycle is passed along but ignored by the setters,
// so the position alone decides where the values go.
unsigned CRT60_TimeResult::SetAllTimeAndStatusResults(const CRt60ReportData::SData* pData, uint32_t u32Cycle,
                                                      uint32_t u32Position)
{
    for (const SBlock& block : kaReportBlocks)
    {
        const CRt60Result::SData& r = pData->*block.pBlock;
        m_Access.SetTimeResults(block.eResult, r.Data, u32Cycle, u32Position);
        m_Access.SetTimeStatus(block.eResult, r.Status, u32Cycle, u32Position);
    }
    return CRT60_TimeResultAccess::VectorLength();
}

// Sends one line of the series report, with its own message type for the average. Returns false if
// no memory is available.
bool CRT60_TimeResult::SendMSFinalReportingLine(uint32_t u32Position)
{
    hheapobj_t h;
    auto* p = allocPayload<CRt60MeasSeriesPosition::SData>(h);
    if (p == nullptr)
    {
        logNoBuffer("SendMSFinalReportingLine");
        return false;
    }
    m_Access.GetMSPositionParam(u32Position, p);
    p->NumValidBands = GetAllTimeAndStatusResults(&p->Data, 0, u32Position);
    p->Used = PostProcRT60MSStateCtrl.getPositions().IsPositionEnabled(u32Position) ? 1 : 0;
    const CParams::Enum eId =
        u32Position == AVERAGE ? CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE : CParams::RT60_MEAS_SERIES_REP_POSITION;
    CStdMsg msg(eId, m_eSender, h);
    PostProcOutputs().sendToCore(msg);
    return true;
}

// Restores one saved position while a series is being loaded. A saved average line is skipped,
// because the average is built up again from the positions themselves.
void CRT60_TimeResult::LoadMSRT60Position(CRt60MeasSeriesPosition::SData* pData)
{
    if (pData == nullptr || pData->NumValidBands == 0 || pData->Position == AVERAGE ||
        !PostProcRT60MSStateCtrl.isLoading())
        return;
    ZEL_ASSERT(pData->Duration != 0);
    ZEL_ASSERT(pData->Position > 0);
    const unsigned u32Expected = CRT60_TimeResultAccess::VectorLength();
    // The values are cut out at fixed slots, so a line saved with another resolution cannot be
    // used: 12 slots do not fit where 36 are expected. Positions run from 1 to MS_MAX_NPOSITIONS.
    if (pData->NumValidBands != u32Expected || pData->Position == 0 ||
        pData->Position > CRT60_MSTimeResult::MS_MAX_NPOSITIONS)
    {
        ZEL_ASSERT(false, "0");
        return;
    }
    SetAllTimeAndStatusResults(&pData->Data, 0, pData->Position);
    CMSPosition& positions = PostProcRT60MSStateCtrl.getPositions();
    positions.Increment(pData->Used != 0);
    positions.Keep();
    m_Access.SetMSPositionParam(pData->Position, pData);
    // Must follow the storing of the results, because the average reads them back from the record.
    // An unused position is kept but does not count towards the average.
    if (pData->Used != 0)
        m_Access.MSAvgLoadMSPositionToAverage(pData->Position);
}

// Switches the visible position on or off and recomputes the average. Outside state 4 the request
// changes nothing and only the display is refreshed.
void CRT60_TimeResult::MSCalcAvgOnMSPositionEnableDisableEvent(bool bEnable)
{
    CPostProcRT60MSStateCtrl& series = PostProcRT60MSStateCtrl;
    if (series.getState() != 4)
    {
        series.UpdateUI();
        return;
    }
    series.getPositions().EnableVisiblePosition(bEnable);
    series.UpdateUI();
    // The average is rebuilt and not corrected by one position, so it has to be emptied first.
    // With five positions and the third switched off, positions 1, 2, 4 and 5 are loaded again.
    m_Access.RT60MSAvgReset();
    for (uint32_t p = 1; p <= series.getPositions().getNPositions(); ++p)
        if (series.getPositions().IsPositionEnabled(p))
            m_Access.MSAvgLoadMSPositionToAverage(p);
}
}  // namespace Qor_Engine
