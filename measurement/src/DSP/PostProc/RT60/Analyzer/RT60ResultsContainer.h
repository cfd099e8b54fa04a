#pragma once
// The analyser's store between the signal-processing and the post-processing
// thread, all of it class-wide:
// - the pool of decay buffers that the bands record into;
// - the post-processing queue: the handed-over buffers grouped by the
//   trigger time of their excitation, so that one excitation is evaluated as
//   one unit (ready when its broadband buffer came, or 3 s after the group
//   opened; the broadband buffer first);
// - the cycles: the results of all bands of one excitation. Valid cycles are
//   numbered 1..n in start-time order and averaged band by band; cycles
//   without a valid band result yet wait apart, and so do the cycles of
//   overloaded decays.
//
// Threads: everything runs in the post-processing thread, except
// GetRT60RunStateException (signal-processing thread: it reads the pools'
// free counts and whether a group exists, each under its own lock) and
// SetResolution, which any thread may call: the change is only noted, and
// the post-processing thread applies it between two of its passes
// (ApplyPendingResolution), so it never overlaps a walk of the cycle lists.
// The list walks of the post-processing thread read the links without a
// lock; changes take each list's mutex.

#include "DSP/PostProc/RT60/Analyzer/RT60BandDecayBuffer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60CycleResults.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/SpectrumSelections.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
// The decay buffers of one excitation waiting for evaluation.
class CRT60DecayBuffersPostProcessList : public CListItem<CRT60DecayBuffersPostProcessList>
{
public:
    CRT60DecayBuffersPostProcessList() { Clear(); }
    ~CRT60DecayBuffersPostProcessList() override;
    CRT60DecayBuffersPostProcessList(const CRT60DecayBuffersPostProcessList&) = delete;
    CRT60DecayBuffersPostProcessList& operator=(const CRT60DecayBuffersPostProcessList&) = delete;

    // Times 0, no broadband buffer; buffers still held go back to their pool
    // (dumped when "RtDumpBuf.txt" is on).
    void Clear();
    // The broadband buffer goes to the head, any other to the tail.
    void Add(CRT60BandDecayBuffer* pBuffer);

    unsigned long long m_u64TriggerTime = 0;  // epoch ms; 0 for buffers without trigger
    unsigned long long m_u64Opened = 0;       // uptime ms
    unsigned long long m_u64LastUpdate = 0;   // uptime ms
    CList<CRT60BandDecayBuffer> m_Buffers;
    bool m_bBroadbandReceived = false;
};

class CRT60DecayBuffersPostProcessListPool : public CItemsPool<CRT60DecayBuffersPostProcessList>
{
public:
    static constexpr int POOL_SIZE = 10;
    static constexpr int LOW_THRESHOLD = 1;
    CRT60DecayBuffersPostProcessListPool() : CItemsPool(POOL_SIZE, LOW_THRESHOLD) { Fill(); }
};

class CRT60CycleResultsPool : public CItemsPool<CRT60CycleResults>
{
public:
    static constexpr int POOL_SIZE = 61;
    static constexpr int LOW_THRESHOLD = 6;
    CRT60CycleResultsPool() : CItemsPool(POOL_SIZE, LOW_THRESHOLD) { Fill(); }
};

class CRT60ResultsContainer
{
public:
    static constexpr int32_t AVERAGE = 0x7FFFFFFF;
    static constexpr int32_t LAST_CYCLE = -1;
    static constexpr unsigned long long GROUP_READY_MS = 3000;
    static constexpr unsigned long long GROUP_KEEP_MS = 10000;
    static constexpr unsigned long long CYCLE_EXPIRY_MS = 10000;
    static constexpr float MAX_DECAY_TIME_S = 72.0f;
    static constexpr float MIN_BANDWIDTH_TIME = 16.0f;  // B x T
    static constexpr float CURVATURE_LIMIT = 0.1f;      // |T20 / T30 - 1|

    virtual ~CRT60ResultsContainer() = default;

    // Filled at program start, before the bands take their live buffers.
    static CRT60BandDecayBufferPool m_BandDecayBufferPool;

    // --- The post-processing queue.
    // 1 queued, 0 dropped (no free group: the buffer goes back to its pool).
    static int QueueBufferForPostProcessing(CRT60BandDecayBuffer* pBuffer);
    // The next buffer to evaluate, or nullptr. With the analyser stopped and
    // no valid cycle, everything waiting is given back instead.
    static CRT60BandDecayBuffer* GetNextBufferForPostProcessing();
    // Gives back the groups that are empty and no longer expected to grow.
    static void PostProcessListMaintenance();
    static bool IsPostProcessingIdle();
    // Only while the analyser is stopped: everything waiting goes back.
    static void ClearPostProcessQueue();
    // Signal-processing thread: 2 while pools run low (held until the queue
    // has drained and both pools recovered), 1 without a free cycle, else 0.
    static CRT60RunStateException::Enum GetRT60RunStateException();

    // --- The cycles.
    // 1 placed (or kept apart), 0 dropped. The caller gives the buffer back.
    static int PlaceBandResults(CRT60BandDecayBuffer* pBuffer);
    // Inserts by start time and renumbers; the cycle's number.
    static int AddCycleToValidList(CRT60CycleResults* pCycle);
    // A new empty valid cycle's number, -1 without a free cycle.
    static int CreateNewCycle(unsigned long long u64StartTime);
    // The cycle of that excitation: valid ones first, then temporary, then
    // overload cycles, each searched from the newest.
    static const CRT60CycleResults* GetCycleResultsByTimestamp(unsigned long long u64TriggerTime);
    // Temporary and overload cycles more than 10 s older than t go back.
    static void CleanUpExpiredCycles(unsigned long long u64Time);
    static void UpdateResultsAverage();
    // The average's status rules on four external rows (EDT, T15, T20, T30);
    // count < 0: the bands in use by the average. 0, or -13 for a missing row.
    static int UpdateRT60Status(float** ppf32Values, CToplineStatus::Enum** ppeStatus, int i32Count);
    // Cycle 1..n, LAST_CYCLE or AVERAGE: the fractional-band values of the
    // measure into out (8 or 24 entries); nullptr for another cycle number.
    static float* GetRT60MeasResults(int32_t i32Cycle, CRT60TMeas::Enum eMeasure, float* pf32Out);
    static CToplineStatus::Enum* GetRT60MeasStatus(int32_t i32Cycle, CRT60TMeas::Enum eMeasure,
                                                   CToplineStatus::Enum* peOut);
    static unsigned long long GetRT60CycleStartTimestamp_ms(int32_t i32Cycle);
    // The cycle of that number goes; the later ones move up. 1 deleted.
    static int DeleteResultCycle(int32_t i32Number);
    // The cycle at that position goes; the others keep their numbers. 1 deleted.
    static int DeletePosition(int32_t i32Position);
    static void Clear();
    // Any thread: applied by the post-processing thread at its next pass.
    static void SetResolution(CTwelfthSpectrumOctRes::Enum eResolution);
    // Post-processing thread, between passes: a resolution change noted by
    // SetResolution clears the cycles and takes effect.
    static void ApplyPendingResolution();

    static int GetNumberOfValidCycles() { return m_Cycles.GetCount(); }
    // The fractional bands of the results' resolution: 8, 24, or 0 before one is set.
    static int GetBandCount();
    static const CRT60CycleResults& GetCyclesAverage() { return m_CyclesAverage; }

    static CPooledList<CRT60DecayBuffersPostProcessList> m_DecayBuffersPostProcessList;
    static CRT60DecayBuffersPostProcessListPool m_DecayBuffersPostProcListPool;
    static CRT60RunStateException::Enum m_LastRunStateException;

    static CRT60CycleResultsPool m_CycleResultsPool;
    static CPooledList<CRT60CycleResults> m_Cycles;
    static CPooledList<CRT60CycleResults> m_Temp;
    static CPooledList<CRT60CycleResults> m_Overflowed;
    static CRT60CycleResults m_CyclesAverage;
    static int32_t m_Resolution;  // -1 until set

private:
    static void emptyQueue();
    static CRT60CycleResults* findFromTail(CList<CRT60CycleResults>& list, unsigned long long u64Time);
    static CRT60CycleResults* takeClearedCycle(int32_t i32Resolution);
    static void renumberValid();
    static float bandwidth(int32_t i32Resolution, int i32Band);

    static std::atomic<int32_t> s_i32PendingResolution;
};
}  // namespace Qor_Engine
