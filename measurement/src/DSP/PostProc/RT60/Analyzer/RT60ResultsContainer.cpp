/*
 * Groups finished decay buffers by excitation, hands them out for evaluation and gathers the
 * results into numbered, averaged cycles. Control passes from QueueBufferForPostProcessing through
 * GetNextBufferForPostProcessing to PlaceBandResults, which joins a decay to a cycle by trigger
 * time and then refreshes the average. Cycles move between one shared pool and three lists, while
 * groups and buffers have pools of their own, so whatever leaves a list must go to its pool or to
 * another list. A change to the valid list has to be followed by UpdateResultsAverage, because the
 * readers take the stored average as it stands. ApplyPendingResolution must run between passes,
 * since it empties the lists.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"

#include "DSP/PostProc/PostProcClock.h"
#include "DSP/PostProc/RT60/Analyzer/RT60DecayDetectionFSM.h"
#include "DSP/PostProc/RT60/Analyzer/RT60Parameters.h"
#include "DSP/PostProc/RT60/RT60CycleCount.h"
#include "FileSwitch/FileSwitchManager.h"
#include "ZelLog.h"

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Qor_Engine
{
// The pools before the lists that give their objects back to them at exit.
CRT60DecayBuffersPostProcessListPool CRT60ResultsContainer::m_DecayBuffersPostProcListPool;
CPooledList<CRT60DecayBuffersPostProcessList> CRT60ResultsContainer::m_DecayBuffersPostProcessList{
    &CRT60ResultsContainer::m_DecayBuffersPostProcListPool};
// Remembers the previous answer of GetRT60RunStateException, which needs it to hold EXCEPTION_2
// until the load has gone.
CRT60RunStateException::Enum CRT60ResultsContainer::m_LastRunStateException = CRT60RunStateException::NO_EXCEPTION;
CRT60CycleResultsPool CRT60ResultsContainer::m_CycleResultsPool;
CPooledList<CRT60CycleResults> CRT60ResultsContainer::m_Cycles{&CRT60ResultsContainer::m_CycleResultsPool};
CPooledList<CRT60CycleResults> CRT60ResultsContainer::m_Temp{&CRT60ResultsContainer::m_CycleResultsPool};
CPooledList<CRT60CycleResults> CRT60ResultsContainer::m_Overflowed{&CRT60ResultsContainer::m_CycleResultsPool};
// Rebuilt from scratch by UpdateResultsAverage and never adjusted in place, so deleting a cycle
// needs no subtraction.
CRT60CycleResults CRT60ResultsContainer::m_CyclesAverage;
int32_t CRT60ResultsContainer::m_Resolution = -1;
std::atomic<int32_t> CRT60ResultsContainer::s_i32PendingResolution{-1};

namespace
{
// Negative zero marks a value that was not measured. It compares equal to 0.0f, so a plain
// comparison cannot tell it from a real zero; use isUndefined.
constexpr float kUndefined = -0.0f;
constexpr int32_t kNoPendingResolution = -1;

using K = CRT60DecayDetectionFSM;

// A relaxed load is enough because only the mode itself is used here; no other data is read on the
// strength of it.
int32_t runMode()
{
    return K::m_RunMode.load(std::memory_order_relaxed);
}

// Both tests are needed: the comparison alone accepts +0.0f, and the sign bit alone accepts any
// negative number.
bool isUndefined(float f32)
{
    return f32 == 0.0f && std::signbit(f32);
}

// A value that counts: valid, too short for the band filter, or curved.
bool isValidStatus(uint32_t u32Status)
{
    return u32Status == CToplineStatus::MEAS_OK || u32Status == CToplineStatus::DECAY_TOO_SHORT ||
           u32Status == CToplineStatus::DECAY_CURVATURE;
}

// The pool's state as the run-state exception rates it: 3 empty, 2 low, 1 fine.
int poolState(int i32Free, int i32Threshold)
{
    // Zero is tested first, so an empty pool gives 3 and not 2. With a threshold of 6, 6 free
    // items give 1, 5 give 2 and 0 gives 3.
    return i32Free == 0 ? 3 : (i32Free < i32Threshold ? 2 : 1);
}

// The status rules of an averaged value (the analyser rates its single
// decays itself): beyond 72 s, too short for the band filter, and for T30
// the disagreement with a valid T20.
CToplineStatus::Enum rateAverage(float f32Value, float f32Bandwidth)
{
    // Tested before the bandwidth rule, so a value above the limit is too long whatever the band.
    // Exactly 72 s still passes.
    if (f32Value > CRT60ResultsContainer::MAX_DECAY_TIME_S)
        return CToplineStatus::DECAY_TOO_LONG;
    // The shortest usable time depends on the band: a bandwidth of 50 needs at least 16 / 50 =
    // 0.32 s, so 0.2 s gives a product of 10 and counts as too short.
    if (f32Value * f32Bandwidth < CRT60ResultsContainer::MIN_BANDWIDTH_TIME)
        return CToplineStatus::DECAY_TOO_SHORT;
    return CToplineStatus::MEAS_OK;
}

// Compares the ratio, not the difference: T20 = 1.0 and T30 = 1.2 give |0.833 - 1| = 0.167, which
// is curved, while T30 = 1.05 gives 0.048, which is not. Callers rate T30 with rateAverage first,
// and since a zero fails the bandwidth rule there, the divisor is not zero here.
bool curved(float f32T20, float f32T30)
{
    return std::fabs(f32T20 / f32T30 - 1.0f) > CRT60ResultsContainer::CURVATURE_LIMIT;
}
}  // namespace

// --- Cycles.

void CRT60CycleResults::Clear()
{
    for (auto& row : m_aResults)
        for (CRT60BandUIResult& r : row)
        {
            r.f32Value = kUndefined;
            r.f32Level = CRT60BandUIResult::NO_SIGNAL_DB;
            r.eStatus = CToplineStatus::NO_MEAS;
        }
    // Zero means that no start time is known yet; AddBandResults then takes the first valid
    // trigger time.
    m_u64StartTime = 0;
    m_i32ValidBandCount = 0;
    m_i32CycleNumber = -1;
    m_eResolution = RESOLUTION_NONE;
}

bool CRT60CycleResults::Matches(unsigned long long u64Time) const
{
    // The smaller time is subtracted from the larger because the type is unsigned: 900 against a
    // start of 1000 must give 100, not a wrapped huge number.
    const unsigned long long u64Diff = u64Time > m_u64StartTime ? u64Time - m_u64StartTime : m_u64StartTime - u64Time;
    return u64Diff < MATCH_WINDOW_MS;
}

// Merges the selected result of each measure into this cycle. A cell that is already MEAS_OK is
// final, while any other cell may be overwritten by a later decay of the same band, so the first
// good result wins.
void CRT60CycleResults::AddBandResults(const CRT60BandDecayBuffer& buffer)
{
    const CRT60DecayEvalInfo& info = buffer.EvalInfo();
    const int i32Band = buffer.GetBandID();
    for (int t = 1; t <= 4; ++t)  // EDT .. T30
    {
        const auto eMeasure = static_cast<CRT60TMeas::Enum>(t);
        // The selected method is an index into the results of this measure; an index outside 0 to
        // METHODS_N - 1 leaves the cell untouched.
        const int32_t i32Method = info.m_ai32SelectedMethod[t - 1];
        CRT60BandUIResult& rMine = GetBandResult(eMeasure, i32Band);
        if (i32Method < 0 || i32Method >= CRT60DecayEvalInfo::METHODS_N || rMine.eStatus == CToplineStatus::MEAS_OK)
            continue;
        // Copied before the status is checked, so that a failed evaluation shows its own status in
        // the cycle instead of NO_MEAS.
        rMine = info.m_aResults[t - 1][i32Method];
        if (rMine.eStatus != CToplineStatus::MEAS_OK)
            continue;
        // Only valid results reach this point and may move the start time. A trigger inside the
        // match window leaves it alone; one outside moves it only if it is earlier.
        const unsigned long long u64Trigger = info.m_u64TriggerTime;
        if (m_u64StartTime == 0)
            m_u64StartTime = u64Trigger;
        else if (!Matches(u64Trigger))
            m_u64StartTime = u64Trigger < m_u64StartTime ? u64Trigger : m_u64StartTime;
        // Counted per measure, so one band can add up to four. The broadband band is left out,
        // which means a cycle holding nothing else stays at 0 and is not promoted to the valid
        // list by PlaceBandResults.
        if (!buffer.IsWideband())
            ++m_i32ValidBandCount;
    }
}

// --- Groups of the post-processing queue.

CRT60DecayBuffersPostProcessList::~CRT60DecayBuffersPostProcessList()
{
    Clear();
}

void CRT60DecayBuffersPostProcessList::Clear()
{
    m_u64TriggerTime = 0;
    m_u64Opened = 0;
    m_u64LastUpdate = 0;
    m_bBroadbandReceived = false;
    // The group owns the buffers it still holds. They must be returned here, because a recycled
    // group starts again from this state and the pool would otherwise lose them.
    while (CRT60BandDecayBuffer* pBuffer = m_Buffers.PopFront())
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, true);
}

void CRT60DecayBuffersPostProcessList::Add(CRT60BandDecayBuffer* pBuffer)
{
    // Buffers are taken from the head, so putting the broadband one there makes it the first to be
    // evaluated, even if it arrives after other bands.
    if (pBuffer->IsWideband())
    {
        m_Buffers.PushFront(pBuffer);
        m_bBroadbandReceived = true;
    }
    else
        m_Buffers.PushBack(pBuffer);
}

// --- The post-processing queue.

int CRT60ResultsContainer::QueueBufferForPostProcessing(CRT60BandDecayBuffer* pBuffer)
{
    if (pBuffer == nullptr)
        return 0;
    const unsigned long long u64Now = CPostProcClock::UptimeMs();
    // Groups are matched by the exact trigger time, unlike cycles, which accept a window. Buffers
    // without a trigger all carry 0 and therefore share one group.
    const unsigned long long u64Trigger = pBuffer->EvalInfo().m_u64TriggerTime;
    for (CRT60DecayBuffersPostProcessList* p = m_DecayBuffersPostProcessList.GetHead(); p != nullptr; p = p->m_pNext)
        if (p->m_u64TriggerTime == u64Trigger)
        {
            // Only the last update moves; the opening time stays, so a trickle of late bands
            // cannot postpone the moment the group becomes ready.
            p->m_u64LastUpdate = u64Now;
            p->Add(pBuffer);
            return 1;
        }

    CRT60DecayBuffersPostProcessList* pGroup = m_DecayBuffersPostProcListPool.GetItem();
    if (pGroup == nullptr)
    {
        ZEL_LOG(CRIT, "%s: out of process list buffers, decay buffer for band #%d dropped\n",
                "QueueBufferForPostProcessing", pBuffer->GetBandID());
        // The caller has handed the buffer over, so it has to be returned to the pool here when no
        // group can take it.
        m_BandDecayBufferPool.ReleaseItem(pBuffer, true);
        return 0;
    }
    // A group from the pool may carry the state of its last use, above all the broadband flag,
    // which would make the new group ready at once.
    pGroup->Clear();
    pGroup->m_u64Opened = u64Now;
    pGroup->m_u64LastUpdate = u64Now;
    pGroup->m_u64TriggerTime = u64Trigger;
    pGroup->Add(pBuffer);
    m_DecayBuffersPostProcessList.PushBack(pGroup);
    return 1;
}

// Walks the groups from the oldest and takes one buffer from the first that is ready. The buffer
// leaves the queue with this call and the caller must return it to its pool; the emptied group
// stays until PostProcessListMaintenance removes it.
CRT60BandDecayBuffer* CRT60ResultsContainer::GetNextBufferForPostProcessing()
{
    if (m_DecayBuffersPostProcessList.GetHead() == nullptr)
        return nullptr;
    // Decays that arrive after a measurement without any result have nothing
    // to join: they are given back rather than opening a cycle of their own.
    if (runMode() == K::RUN_MODE_STOPPED && m_Cycles.GetCount() == 0)
    {
        emptyQueue();
        return nullptr;
    }
    const unsigned long long u64Now = CPostProcClock::UptimeMs();
    for (CRT60DecayBuffersPostProcessList* p = m_DecayBuffersPostProcessList.GetHead(); p != nullptr; p = p->m_pNext)
    {
        if (p->m_Buffers.GetHead() == nullptr)
            continue;
        // The flag stays set after the broadband buffer has been taken, so the remaining and later
        // bands of that group are handed out without waiting. Without it, a group opened at 1000
        // ms becomes ready at 4001 ms.
        if (p->m_bBroadbandReceived || u64Now - p->m_u64Opened > GROUP_READY_MS)
            return p->m_Buffers.PopFront();
    }
    return nullptr;
}

// Run after buffers have been taken, since only empty groups are released. While the analyser
// runs, an empty group survives for GROUP_KEEP_MS after its last buffer, so that a late band finds
// it again; in any other mode it goes at once.
void CRT60ResultsContainer::PostProcessListMaintenance()
{
    const unsigned long long u64Now = CPostProcClock::UptimeMs();
    CRT60DecayBuffersPostProcessList* p = m_DecayBuffersPostProcessList.GetHead();
    while (p != nullptr)
    {
        // The link is read before the removal, as p may no longer be followed once it is back in
        // the pool.
        CRT60DecayBuffersPostProcessList* pNext = p->m_pNext;
        // While running, a late band of the same excitation may still come.
        const bool bKeep = p->m_Buffers.GetHead() != nullptr ||
                           (runMode() == K::RUN_MODE_RUNNING && u64Now - p->m_u64LastUpdate <= GROUP_KEEP_MS);
        if (!bKeep)
        {
            m_DecayBuffersPostProcessList.Remove(p);
            m_DecayBuffersPostProcListPool.ReleaseItem(p);
        }
        p = pNext;
    }
}

bool CRT60ResultsContainer::IsPostProcessingIdle()
{
    // Counts groups, not buffers: an empty group that is still waiting for late bands also makes
    // the queue busy.
    return m_DecayBuffersPostProcessList.GetCount() == 0;
}

void CRT60ResultsContainer::ClearPostProcessQueue()
{
    if (runMode() == K::RUN_MODE_STOPPED)
        emptyQueue();
}

// Buffers and groups belong to different pools, so each group is drained before it is released
// itself.
void CRT60ResultsContainer::emptyQueue()
{
    while (CRT60DecayBuffersPostProcessList* pGroup = m_DecayBuffersPostProcessList.PopFront())
    {
        while (CRT60BandDecayBuffer* pBuffer = pGroup->m_Buffers.PopFront())
            m_BandDecayBufferPool.ReleaseItem(pBuffer, true);
        m_DecayBuffersPostProcListPool.ReleaseItem(pGroup);
    }
}

// Works with hysteresis: one low pool is enough to raise EXCEPTION_2, but both pools must be back
// at state 1 and the queue empty before it is dropped. A lack of free cycles is tested first and
// outranks it.
CRT60RunStateException::Enum CRT60ResultsContainer::GetRT60RunStateException()
{
    const int a = poolState(m_BandDecayBufferPool.GetFreeItemCount(), m_BandDecayBufferPool.GetLowThreshold());
    const int b = poolState(m_DecayBuffersPostProcListPool.GetFreeItemCount(),
                            m_DecayBuffersPostProcListPool.GetLowThreshold());
    CRT60RunStateException::Enum eException = CRT60RunStateException::NO_EXCEPTION;
    if (m_CycleResultsPool.GetFreeItemCount() == 0)
        eException = CRT60RunStateException::EXCEPTION_1;
    else if (m_LastRunStateException == CRT60RunStateException::EXCEPTION_2)
    {
        // Held until the queue has drained and both pools have recovered.
        if (m_DecayBuffersPostProcessList.GetCount() != 0 || a != 1 || b != 1)
            eException = CRT60RunStateException::EXCEPTION_2;
    }
    else if (a != 1 || b != 1)
        eException = CRT60RunStateException::EXCEPTION_2;
    // Stored on every call, because the next call decides from it whether the hold applies.
    m_LastRunStateException = eException;
    return eException;
}

// --- Cycles.

CRT60CycleResults* CRT60ResultsContainer::findFromTail(CList<CRT60CycleResults>& list, unsigned long long u64Time)
{
    // Searched from the newest end, as a decay usually belongs to a recent excitation; if several
    // cycles lie within the window, the last in the list wins.
    for (CRT60CycleResults* p = list.GetTail(); p != nullptr; p = p->m_pPrev)
        if (p->Matches(u64Time))
            return p;
    return nullptr;
}

CRT60CycleResults* CRT60ResultsContainer::takeClearedCycle(int32_t i32Resolution)
{
    CRT60CycleResults* pCycle = m_CycleResultsPool.GetItem();  // logs when empty
    if (pCycle == nullptr)
        return nullptr;
    // Pool objects keep their old results. Clear also resets the resolution, so the resolution has
    // to be set after it.
    pCycle->Clear();
    pCycle->m_eResolution = static_cast<CTwelfthSpectrumOctRes::Enum>(i32Resolution);
    return pCycle;
}

// Looks for the cycle of the excitation among the valid ones first, then among the temporary ones,
// and opens a new one if neither has it. The cycle number is written back into the buffer's
// evaluation info; zero or a negative number stands for a cycle outside the valid list.
int CRT60ResultsContainer::PlaceBandResults(CRT60BandDecayBuffer* pBuffer)
{
    if (pBuffer == nullptr)
        return 0;
    CRT60DecayEvalInfo& info = pBuffer->EvalInfo();
    const int32_t i32Flag = pBuffer->GetResolutionFlag();
    // Buffers recorded before a resolution change can still be in the queue; their band numbers
    // would address the wrong columns of the current cycles.
    if (i32Flag != m_Resolution)
    {
        ZEL_LOG(ERROR, "Unexpected cycle results octave resolution (band #%d results dropped)", pBuffer->GetBandID());
        return 0;
    }
    const unsigned long long u64Trigger = info.m_u64TriggerTime;
    int iResult = 1;

    // With the file switch on, overloaded decays skip this branch and are treated like any other,
    // including their part in the average.
    if (info.m_i32AttributeStatus == 2 && !FileSwitchManager.isOn(CFileSwitchManager::FS_RT_ALLOW_OVLD))
    {
        // Decays recorded during a range violation are kept apart from the valid cycles.
        if (CRT60CycleResults* pCycle = findFromTail(m_Overflowed, u64Trigger))
        {
            pCycle->AddBandResults(*pBuffer);
            info.m_i32CycleNumber = pCycle->m_i32CycleNumber;
        }
        else if (CRT60CycleResults* pNew = takeClearedCycle(i32Flag))
        {
            pNew->m_i32CycleNumber = -m_Overflowed.GetCount();
            pNew->m_u64StartTime = u64Trigger;
            pNew->AddBandResults(*pBuffer);
            m_Overflowed.PushBack(pNew);
            info.m_i32CycleNumber = pNew->m_i32CycleNumber;
        }
    }
    else if (CRT60CycleResults* pValid = findFromTail(m_Cycles, u64Trigger))
    {
        pValid->AddBandResults(*pBuffer);
        info.m_i32CycleNumber = pValid->m_i32CycleNumber;
        UpdateResultsAverage();
    }
    else if (CRT60CycleResults* pTemp = findFromTail(m_Temp, u64Trigger))
    {
        pTemp->AddBandResults(*pBuffer);
        info.m_i32CycleNumber = pTemp->m_i32CycleNumber;
        // The first valid band result promotes a waiting cycle. It must leave m_Temp before it is
        // inserted elsewhere, since an item has only one pair of links.
        if (pTemp->m_i32ValidBandCount > 0)
        {
            m_Temp.Remove(pTemp);
            // The number is taken from the return value because the insertion renumbers the list,
            // and the cycle may not land at the end.
            info.m_i32CycleNumber = AddCycleToValidList(pTemp);
            UpdateResultsAverage();
        }
    }
    else if (CRT60CycleResults* pNew = takeClearedCycle(i32Flag))
    {
        // Provisional: AddCycleToValidList or the branch for waiting cycles below replaces it.
        pNew->m_i32CycleNumber = m_Cycles.GetCount() + 1;
        pNew->m_u64StartTime = u64Trigger;
        pNew->AddBandResults(*pBuffer);
        if (pNew->m_i32ValidBandCount > 0)
        {
            info.m_i32CycleNumber = AddCycleToValidList(pNew);
            UpdateResultsAverage();
        }
        else
        {
            m_Temp.PushBack(pNew);
            pNew->m_i32CycleNumber = -m_Temp.GetCount();
            info.m_i32CycleNumber = pNew->m_i32CycleNumber;
        }
    }
    else
        iResult = 0;

    // Expiry is measured against the trigger time of this decay, not the clock, so waiting cycles
    // do not age while no decays arrive.
    CleanUpExpiredCycles(u64Trigger);
    return iResult;
}

void CRT60ResultsContainer::renumberValid()
{
    // Numbers follow the list order, which AddCycleToValidList keeps sorted by start time. Callers
    // hold the list's mutex.
    int32_t i32Number = 1;
    for (CRT60CycleResults* p = m_Cycles.GetHead(); p != nullptr; p = p->m_pNext)
        p->m_i32CycleNumber = i32Number++;
}

// Takes over a cycle that is in no list and finds its place from the tail, where new cycles
// normally belong.
int CRT60ResultsContainer::AddCycleToValidList(CRT60CycleResults* pCycle)
{
    {
        std::lock_guard lock(m_Cycles.GetMutex());
        CRT60CycleResults* pEarlier = m_Cycles.GetTail();
        // Cycles with an equal start time are passed as well, so the new one goes before them.
        // With starts 100 and 300, a new 300 becomes number 2 and the old one number 3.
        while (pEarlier != nullptr && pEarlier->m_u64StartTime >= pCycle->m_u64StartTime)
            pEarlier = pEarlier->m_pPrev;
        if (pEarlier == nullptr)
            m_Cycles.PushFront(pCycle);
        else
            m_Cycles.InsertAfter(pEarlier, pCycle);
        renumberValid();
    }
    RT60CycleCount.SetMaxCycles(static_cast<uint32_t>(m_Cycles.GetCount()));
    return pCycle->m_i32CycleNumber;
}

// Makes an empty cycle that later decays can join, as PlaceBandResults finds it by its start time.
// The average is not refreshed, because the cycle has no values to add yet.
int CRT60ResultsContainer::CreateNewCycle(unsigned long long u64StartTime)
{
    CRT60CycleResults* pCycle = takeClearedCycle(m_Resolution);
    if (pCycle == nullptr)
        return -1;
    pCycle->m_i32CycleNumber = m_Cycles.GetCount() + 1;
    pCycle->m_u64StartTime = u64StartTime;
    return AddCycleToValidList(pCycle);
}

const CRT60CycleResults* CRT60ResultsContainer::GetCycleResultsByTimestamp(unsigned long long u64TriggerTime)
{
    for (CList<CRT60CycleResults>* pList : {static_cast<CList<CRT60CycleResults>*>(&m_Cycles),
                                            static_cast<CList<CRT60CycleResults>*>(&m_Temp),
                                            static_cast<CList<CRT60CycleResults>*>(&m_Overflowed)})
        if (const CRT60CycleResults* p = findFromTail(*pList, u64TriggerTime))
            return p;
    return nullptr;
}

// Each start time is compared as a sum, which avoids an unsigned underflow for cycles newer than
// u64Time. A cycle started at 50000 survives 60000 and goes at 60001.
void CRT60ResultsContainer::CleanUpExpiredCycles(unsigned long long u64Time)
{
    for (CPooledList<CRT60CycleResults>* pList : {&m_Temp, &m_Overflowed})
    {
        CRT60CycleResults* p = pList->GetHead();
        while (p != nullptr)
        {
            CRT60CycleResults* pNext = p->m_pNext;
            if (p->m_u64StartTime + CYCLE_EXPIRY_MS < u64Time)
            {
                pList->Remove(p);
                m_CycleResultsPool.ReleaseItem(p);
            }
            p = pNext;
        }
    }
}

// Accepts the broadband row as well, so 0 to 8 for octaves and 0 to 24 for third octaves. Throws
// std::range_error for any other band and also for a resolution without a table.
float CRT60ResultsContainer::bandwidth(int32_t i32Resolution, int i32Band)
{
    // The constant table of the resolution, not the live bands of the
    // signal-processing thread, which may already follow another one.
    int i32Rows = 0;
    const CRT60BandParameters* pTable =
        CRT60Parameters::GetTable(static_cast<CTwelfthSpectrumOctRes::Enum>(i32Resolution), i32Rows);
    if (pTable == nullptr || i32Band < 0 || i32Band >= i32Rows)
        throw std::range_error(std::string("GetBand") + ": Band ID out of range: " + std::to_string(i32Band));
    return pTable[i32Band].f32Bandwidth;
}

// Leaves out the broadband band, so it is one less than the rows of the parameter table.
int CRT60ResultsContainer::GetBandCount()
{
    return m_Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 8 : (m_Resolution == CTwelfthSpectrumOctRes::OCT_1_3 ? 24 : 0);
}

// Works in two passes: the first sums the usable values of the valid cycles and counts them per
// cell, the second divides and rates. Temporary and overload cycles do not take part.
void CRT60ResultsContainer::UpdateResultsAverage()
{
    CRT60CycleResults& avg = m_CyclesAverage;
    avg.Clear();
    avg.m_eResolution = static_cast<CTwelfthSpectrumOctRes::Enum>(m_Resolution);
    int aai32Count[CRT60UICycleResults::MEASURES_N][CRT60UICycleResults::BANDS_N] = {};
    for (const CRT60CycleResults* p = m_Cycles.GetHead(); p != nullptr; p = p->m_pNext)
        for (int m = 0; m < CRT60UICycleResults::MEASURES_N; ++m)
            for (int j = 0; j < p->GetBandsInUse(); ++j)
            {
                const CRT60BandUIResult& r = p->m_aResults[m][j];
                // Decays rated too short or curved still count towards the mean; only the mean
                // itself is rated afresh. Cells without a usable value keep the cleared state.
                if (!isValidStatus(r.eStatus) || isUndefined(r.f32Value))
                    continue;
                CRT60BandUIResult& a = avg.m_aResults[m][j];
                a.f32Value = aai32Count[m][j] == 0 ? r.f32Value : a.f32Value + r.f32Value;
                // Used as a mark that the cell holds a sum. The second pass divides only marked
                // cells, so the count there is at least 1.
                a.eStatus = CToplineStatus::MEAS_OK;
                ++aai32Count[m][j];
            }
    // Without a resolution there is no parameter table and bandwidth would throw.
    if (m_Resolution < 0)
        return;
    const int i32Bands = avg.GetBandsInUse();
    for (int m = 0; m < CRT60UICycleResults::MEASURES_N; ++m)
        for (int j = 0; j < i32Bands; ++j)
        {
            CRT60BandUIResult& a = avg.m_aResults[m][j];
            if (a.eStatus != CToplineStatus::MEAS_OK)
                continue;
            a.f32Value /= static_cast<float>(aai32Count[m][j]);
            a.eStatus = rateAverage(a.f32Value, bandwidth(m_Resolution, j));
            // The T20 row comes before the T30 row in this loop, so its mean and status are
            // already final when T30 is compared with it.
            const CRT60BandUIResult& t20 = avg.m_aResults[CRT60TMeas::T20 - 1][j];
            if (a.eStatus == CToplineStatus::MEAS_OK && m == CRT60TMeas::T30 - 1 && isValidStatus(t20.eStatus) &&
                curved(t20.f32Value, a.f32Value))
                a.eStatus = CToplineStatus::DECAY_CURVATURE;
        }
}

// Rates the caller's rows in place, changing statuses but not values. A status is only replaced by
// a stricter finding and never reset to MEAS_OK. A count beyond the table, such as 10 for octaves,
// makes bandwidth throw once such a column has a valid status.
int CRT60ResultsContainer::UpdateRT60Status(float** ppf32Values, CToplineStatus::Enum** ppeStatus, int i32Count)
{
    if (ppf32Values == nullptr || ppeStatus == nullptr)
        return -13;
    const int32_t i32Resolution = m_CyclesAverage.m_eResolution == CTwelfthSpectrumOctRes::OCT_1_1
                                      ? CTwelfthSpectrumOctRes::OCT_1_1
                                      : CTwelfthSpectrumOctRes::OCT_1_3;
    // The default includes the broadband column, so the rows need 9 or 25 entries.
    if (i32Count < 0)
        i32Count = i32Resolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 9 : CRT60UICycleResults::BANDS_N;
    constexpr int T20 = CRT60TMeas::T20 - 1;
    constexpr int T30 = CRT60TMeas::T30 - 1;
    for (int m = 0; m < CRT60UICycleResults::MEASURES_N; ++m)
    {
        float* pf32Row = ppf32Values[m];
        CToplineStatus::Enum* peRow = ppeStatus[m];
        // Rows are checked as they are reached. That covers the T20 row before T30 uses it, but
        // rows ahead of a missing one have already been rated when -13 is returned.
        if (pf32Row == nullptr || peRow == nullptr)
            return -13;
        for (int j = 0; j < i32Count; ++j)
        {
            if (!isValidStatus(peRow[j]))
                continue;
            const CToplineStatus::Enum eRated = rateAverage(pf32Row[j], bandwidth(i32Resolution, j));
            if (eRated != CToplineStatus::MEAS_OK)
                peRow[j] = eRated;
            else if (m == T30 && peRow[j] == CToplineStatus::MEAS_OK && isValidStatus(ppeStatus[T20][j]) &&
                     curved(ppf32Values[T20][j], pf32Row[j]))
                peRow[j] = CToplineStatus::DECAY_CURVATURE;
        }
    }
    return 0;
}

// Separates two kinds of nothing: a cycle number that does not exist gives nullptr, while
// LAST_CYCLE or AVERAGE without any valid cycle fills the array with the undefined value and
// returns it.
float* CRT60ResultsContainer::GetRT60MeasResults(int32_t i32Cycle, CRT60TMeas::Enum eMeasure, float* pf32Out)
{
    if (pf32Out == nullptr)
        return nullptr;
    const CRT60UICycleResults* pCycle = nullptr;
    if (i32Cycle == LAST_CYCLE)
        pCycle = m_Cycles.GetTail();
    else if (i32Cycle == AVERAGE)
        pCycle = m_Cycles.GetCount() > 0 ? &m_CyclesAverage : nullptr;
    else if (i32Cycle < 1 || i32Cycle > m_Cycles.GetCount())
    {
        ZEL_ASSERT(false, "0", "RT60ResultsContainer");
        return nullptr;
    }
    else
    {
        // i32Cycle is counted as a position from the head, not compared with m_i32CycleNumber; the
        // two can differ after DeletePosition.
        std::lock_guard lock(m_Cycles.GetMutex());
        const CRT60CycleResults* p = m_Cycles.GetHead();
        for (int32_t i = 1; i < i32Cycle && p != nullptr; ++i)
            p = p->m_pNext;
        pCycle = p;
    }
    if (pCycle == nullptr)
    {
        for (int j = 0; j < GetBandCount(); ++j)
            pf32Out[j] = kUndefined;
        return pf32Out;
    }
    // The size follows the cycle's own resolution, and the broadband value is not copied; pf32Out
    // needs room for 24 entries in third octaves.
    const int i32Bands = pCycle->m_eResolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 8 : 24;
    for (int j = 0; j < i32Bands; ++j)
        pf32Out[j] = pCycle->GetBandResult(eMeasure, j).f32Value;
    return pf32Out;
}

// Selects the cycle like GetRT60MeasResults, so both calls describe the same bands, but an unknown
// number returns nullptr without an assertion. With no cycle to show, the entries become NO_MEAS.
CToplineStatus::Enum* CRT60ResultsContainer::GetRT60MeasStatus(int32_t i32Cycle, CRT60TMeas::Enum eMeasure,
                                                               CToplineStatus::Enum* peOut)
{
    if (peOut == nullptr)
        return nullptr;
    const CRT60UICycleResults* pCycle = nullptr;
    if (i32Cycle == LAST_CYCLE)
        pCycle = m_Cycles.GetTail();
    else if (i32Cycle == AVERAGE)
        pCycle = m_Cycles.GetCount() > 0 ? &m_CyclesAverage : nullptr;
    else if (i32Cycle < 1 || i32Cycle > m_Cycles.GetCount())
        return nullptr;
    else
    {
        std::lock_guard lock(m_Cycles.GetMutex());
        const CRT60CycleResults* p = m_Cycles.GetHead();
        for (int32_t i = 1; i < i32Cycle && p != nullptr; ++i)
            p = p->m_pNext;
        pCycle = p;
    }
    if (pCycle == nullptr)
    {
        for (int j = 0; j < GetBandCount(); ++j)
            peOut[j] = CToplineStatus::NO_MEAS;
        return peOut;
    }
    const int i32Bands = pCycle->m_eResolution == CTwelfthSpectrumOctRes::OCT_1_1 ? 8 : 24;
    for (int j = 0; j < i32Bands; ++j)
        peOut[j] = pCycle->GetBandResult(eMeasure, j).eStatus;
    return peOut;
}

// Gives 0 when there is no such cycle. AVERAGE has no start time and also ends there, as its value
// lies above any cycle count.
unsigned long long CRT60ResultsContainer::GetRT60CycleStartTimestamp_ms(int32_t i32Cycle)
{
    if (i32Cycle == LAST_CYCLE)
    {
        const CRT60CycleResults* pLast = m_Cycles.GetTail();
        return pLast != nullptr ? pLast->m_u64StartTime : 0;
    }
    if (i32Cycle < 1 || i32Cycle > m_Cycles.GetCount())
        return 0;
    std::lock_guard lock(m_Cycles.GetMutex());
    const CRT60CycleResults* p = m_Cycles.GetHead();
    for (int32_t i = 1; i < i32Cycle && p != nullptr; ++i)
        p = p->m_pNext;
    return p != nullptr ? p->m_u64StartTime : 0;
}

// Finds the cycle by the number it carries and closes the gap: deleting 2 of 1, 2, 3 turns the old
// 3 into 2. The average and the cycle count follow after the lock is released.
int CRT60ResultsContainer::DeleteResultCycle(int32_t i32Number)
{
    if (i32Number < 1 || i32Number > m_Cycles.GetCount())
        return 0;
    {
        std::lock_guard lock(m_Cycles.GetMutex());
        CRT60CycleResults* p = m_Cycles.GetHead();
        while (p != nullptr && p->m_i32CycleNumber != i32Number)
            p = p->m_pNext;
        if (p == nullptr)
            return 0;
        m_Cycles.Remove(p);
        m_CycleResultsPool.ReleaseItem(p);
        renumberValid();
    }
    UpdateResultsAverage();
    RT60CycleCount.DeleteCycle(i32Number);
    return 1;
}

// Counts links from the head instead of comparing numbers, and does not renumber: removing
// position 2 of 1, 2, 3 leaves 1 and 3 until the next renumberValid.
int CRT60ResultsContainer::DeletePosition(int32_t i32Position)
{
    if (i32Position < 1 || i32Position > m_Cycles.GetCount())
        return 0;
    {
        std::lock_guard lock(m_Cycles.GetMutex());
        CRT60CycleResults* p = m_Cycles.GetHead();
        for (int32_t i = 1; i < i32Position && p != nullptr; ++i)
            p = p->m_pNext;
        if (p == nullptr)
            return 0;
        m_Cycles.Remove(p);
        m_CycleResultsPool.ReleaseItem(p);
    }
    UpdateResultsAverage();
    RT60CycleCount.SetMaxCycles(static_cast<uint32_t>(m_Cycles.GetCount()));
    return 1;
}

void CRT60ResultsContainer::Clear()
{
    for (CPooledList<CRT60CycleResults>* pList : {&m_Cycles, &m_Temp, &m_Overflowed})
    {
        std::lock_guard lock(pList->GetMutex());
        while (CRT60CycleResults* pLast = pList->GetTail())
        {
            pList->Remove(pLast);
            m_CycleResultsPool.ReleaseItem(pLast);
        }
    }
    // With the valid list empty this resets the average to undefined values while keeping the
    // current resolution in it.
    UpdateResultsAverage();
    RT60CycleCount.SetMaxCycles(0);
    CRT60BandDecayBufferPool::DeleteDecayBuffers();
}

void CRT60ResultsContainer::SetResolution(CTwelfthSpectrumOctRes::Enum eResolution)
{
    // Only the latest request is kept: two calls before the next pass leave just the second. The
    // release order pairs with the acquire in ApplyPendingResolution.
    s_i32PendingResolution.store(static_cast<int32_t>(eResolution), std::memory_order_release);
}

void CRT60ResultsContainer::ApplyPendingResolution()
{
    // Reading and resetting in one atomic step means that a request arriving at the same moment is
    // either taken now or left for the next pass, not overwritten.
    const int32_t i32Resolution = s_i32PendingResolution.exchange(kNoPendingResolution, std::memory_order_acquire);
    // Asking for the resolution already in use keeps the collected cycles.
    if (i32Resolution == kNoPendingResolution || i32Resolution == m_Resolution)
        return;
    // Clearing comes before the switch, so that no cycle of the old band layout remains under the
    // new resolution.
    Clear();
    m_Resolution = i32Resolution;
    // Clear has just stamped the average with the old resolution, so it must be set again here.
    m_CyclesAverage.m_eResolution = static_cast<CTwelfthSpectrumOctRes::Enum>(i32Resolution);
}
}  // namespace Qor_Engine
