#pragma once
// The decay buffer: one band's recorded excitation and decay, the band's
// level history of the last 240 s and the evaluation record, and the pool of
// 100 such buffers that the analyser fills once at program start.
//
// Which thread may touch a buffer is told by its owner field: the band's
// real-time stage while it records (the signal-processing thread), the
// post-processing thread after the hand-over message. The buffer itself has
// no lock; the pool locks only its free list.

#include "DSP/PostProc/RT60/Analyzer/ItemsPool.h"
#include "DSP/PostProc/RT60/Analyzer/RT60DecayEvalInfo.h"

#include <cstdint>

namespace Qor_Engine
{
class CRT60BandIdentity;

class CRT60BandDecayBuffer : public CListItem<CRT60BandDecayBuffer>
{
public:
    enum ERT60BufferOwner : uint32_t
    {
        OWNER_FREE = 0,
        OWNER_REALTIME = 1,
        OWNER_POSTPROC = 2,
    };

    static constexpr int DECAY_SAMPLES_N = 12000;    // 120 s at 100 inputs per second
    static constexpr int HISTORY_SAMPLES_N = 24000;  // 240 s
    static constexpr int TRACE_WORDS_PER_METHOD = 8000;
    static constexpr int TRACE_WORDS_N = 3 * TRACE_WORDS_PER_METHOD;

    CRT60BandDecayBuffer();
    ~CRT60BandDecayBuffer() override;
    CRT60BandDecayBuffer(const CRT60BandDecayBuffer&) = delete;
    CRT60BandDecayBuffer& operator=(const CRT60BandDecayBuffer&) = delete;

    // Appends the record's current levels to the decay series: 0; -1 when
    // the series is full (nothing written), -2 for a buffer not owned by
    // the real-time side.
    int AddSample(int);
    // Appends the record's current levels, its two history values and the
    // detection's state key to the history rings: 0, or -2 for a buffer not
    // owned by the real-time side.
    int AddFullSample(int i32StateKey);
    // Counts back to 0 and the record cleared for a new decay; the series
    // themselves are left, the counts bound what is valid.
    void Clear();
    // The trigger time of the excitation: 0 when stored, 1 when the buffer
    // already holds one (which it keeps).
    int HandleWidebandTrigger(unsigned long long u64Time);
    // One method per range (the post-processing's last step).
    void SelectResults();

    // -1 without band.
    int GetBandID() const;
    // false without band.
    bool IsWideband() const;
    // Binds the buffer to its band: the record's level rate and both
    // regressions' sample interval follow the band's sample rate.
    void SetBand(const CRT60BandIdentity& band);
    const CRT60BandIdentity* GetBand() const { return m_pBand; }

    ERT60BufferOwner GetOwner() const { return m_eOwner; }
    void SetOwner(ERT60BufferOwner eOwner) { m_eOwner = eOwner; }
    int32_t GetResolutionFlag() const { return m_i32ResolutionFlag; }
    void SetResolutionFlag(int32_t i32Flag) { m_i32ResolutionFlag = i32Flag; }
    int32_t GetDecaySampleCount() const { return m_i32DecaySampleCount; }
    int32_t GetRawSampleCount() const { return m_i32RawSampleCount; }
    int32_t GetFullHistoryCount() const { return m_i32FullHistoryCount; }
    int32_t GetExcitationCount() const { return m_i32ExcitationCount; }
    // The decay detection restarts the series at an excitation.
    void StartExcitation()
    {
        m_i32ExcitationCount = m_i32FullHistoryCount;
        m_i32DecaySampleCount = 0;
        m_i32RawSampleCount = 0;
    }

    CRT60DecayEvalInfo& EvalInfo() { return m_EvalInfo; }
    const CRT60DecayEvalInfo& EvalInfo() const { return m_EvalInfo; }

    // Decay series, indexed by the decay (raw) sample count.
    float* DelayedLevelsDb() { return m_af32DelayedDb; }
    float* FilteredLevelsDb() { return m_af32FilteredDb; }
    // Delayed linear levels; the post-processing puts the Schroeder curve here.
    float* DelayedLevelsLinear() { return m_af32DelayedLinear; }
    const float* DelayedLevelsDb() const { return m_af32DelayedDb; }
    const float* FilteredLevelsDb() const { return m_af32FilteredDb; }
    const float* DelayedLevelsLinear() const { return m_af32DelayedLinear; }
    // History rings, indexed by the full-history count modulo 24000.
    enum EHistory
    {
        HISTORY_DELAYED_DB = 0,
        HISTORY_FILTERED_DB = 1,
        HISTORY_FLOOR = 2,
        HISTORY_NOISE_REFERENCE = 3,
        HISTORY_STATE_KEY = 4,
        HISTORIES_N = 5,
    };
    const float* History(EHistory eHistory) const { return m_aaf32History[eHistory]; }
    // Word 8000 x method + sample; byte (range - 1) holds the key of the
    // decay post-processing machine for that range.
    uint32_t* PostProcTrace() { return m_au32Trace; }
    const uint32_t* PostProcTrace() const { return m_au32Trace; }

    // The size of the buffer's image in a dump file.
    static constexpr unsigned DUMP_RECORD_SIZE = 721072;
    // Streams the dump image in order, chunk by chunk, without a buffer of
    // its size: fnWrite(bytes, count) returns false to stop.
    template <class TWrite>
    bool WriteDumpRecord(TWrite&& fnWrite) const;

private:
    int32_t m_i32DecaySampleCount = 0;
    int32_t m_i32RawSampleCount = 0;
    const CRT60BandIdentity* m_pBand = nullptr;
    int32_t m_i32ResolutionFlag = 1;
    CRT60DecayEvalInfo m_EvalInfo;
    ERT60BufferOwner m_eOwner = OWNER_FREE;
    float m_af32DelayedDb[DECAY_SAMPLES_N];
    float m_af32FilteredDb[DECAY_SAMPLES_N];
    float m_af32DelayedLinear[DECAY_SAMPLES_N];
    int32_t m_i32FullHistoryCount = 0;
    int32_t m_i32ExcitationCount = 0;
    float m_aaf32History[HISTORIES_N][HISTORY_SAMPLES_N];
    uint32_t m_au32Trace[TRACE_WORDS_N];
};

template <class TWrite>
bool CRT60BandDecayBuffer::WriteDumpRecord(TWrite&& fnWrite) const
{
    // The counts and flags of the record's head, with the words that hold
    // pointers on the instrument written as zero.
    int32_t ai32Head[8] = {0, 0, 0, m_i32DecaySampleCount, m_i32RawSampleCount, 0, m_i32ResolutionFlag, 0};
    uint8_t au8EvalInfo[CRT60DecayEvalInfo::DUMP_SIZE];
    m_EvalInfo.WriteDumpImage(au8EvalInfo);
    const uint32_t u32Owner = m_eOwner;
    const int32_t ai32Counts[2] = {m_i32FullHistoryCount, m_i32ExcitationCount};
    const uint32_t u32Tail = 0;
    return fnWrite(ai32Head, sizeof(ai32Head)) && fnWrite(au8EvalInfo, sizeof(au8EvalInfo)) &&
           fnWrite(&u32Owner, sizeof(u32Owner)) && fnWrite(m_af32DelayedDb, sizeof(m_af32DelayedDb)) &&
           fnWrite(m_af32FilteredDb, sizeof(m_af32FilteredDb)) &&
           fnWrite(m_af32DelayedLinear, sizeof(m_af32DelayedLinear)) && fnWrite(ai32Counts, sizeof(ai32Counts)) &&
           fnWrite(m_aaf32History, sizeof(m_aaf32History)) && fnWrite(m_au32Trace, sizeof(m_au32Trace)) &&
           fnWrite(&u32Tail, sizeof(u32Tail));
}

// The pool of decay buffers (100, low below 10).
class CRT60BandDecayBufferPool : public CItemsPool<CRT60BandDecayBuffer>
{
public:
    static constexpr int POOL_SIZE = 100;
    static constexpr int LOW_THRESHOLD = 10;

    CRT60BandDecayBufferPool();
    ~CRT60BandDecayBufferPool() override = default;

    using CItemsPool<CRT60BandDecayBuffer>::GetItem;
    using CItemsPool<CRT60BandDecayBuffer>::ReleaseItem;
    // A cleared buffer for that owner; nullptr (logged) when none is free.
    CRT60BandDecayBuffer* GetItem(CRT60BandDecayBuffer::ERT60BufferOwner eOwner);
    // Gives a buffer back, first dumping it when asked to and "RtDumpBuf.txt"
    // is on. A buffer already free is refused (logged), so it is never on
    // the free list twice.
    void ReleaseItem(CRT60BandDecayBuffer* pBuffer, bool bDump);

    // Writes the buffer to the storage card under
    // "/media/SdCard1/RT60DecayBuffers/Cycle_<trigger time UTC>/<name><band>.bin";
    // failures write nothing and are not reported.
    static void DumpDecayBuffer(const CRT60BandDecayBuffer* pBuffer, const char* pszName);
    // Removes every dump; errors are ignored.
    static void DeleteDecayBuffers();

    static constexpr const char* DUMP_FOLDER = "/media/SdCard1/RT60DecayBuffers";
    static constexpr uint32_t DUMP_MAGIC = 0x42445452;  // "RTDB"
    static constexpr uint32_t DUMP_VERSION = 0x00010007;
    static constexpr uint32_t DUMP_HEADER_SIZE = 32;
};
}  // namespace Qor_Engine
