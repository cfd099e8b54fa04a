#pragma once
// Per-band accumulators of the level computation: equivalent level and
// exposure, interval and gliding equivalent levels, extremes, sample peak and
// the display hold of a spectrum.
//
// Every value is a linear energy (mean square relative to the owner's
// reference); the owner forms decibels. -0.0 is the undefined value. Each
// object keeps one value per band (1 for a wideband level, up to 132 for a
// spectrum) in arrays sized once at construction, and is fed once per audio
// block: no per-block operation allocates, and divisions happen only when a
// result is read. Signal-processing thread only.

#include "DSP/SLM/LevelBlocks.h"
#include "ValueSets/LevelTypes.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
// Equivalent level and sound exposure.
class CLeq : public CBandAndReset, public CBackErase, public CNSamples
{
public:
    CLeq(uint32_t u32MaxBands, EMeasType eMeasType);

    void addSample(const float* pf32Values);
    // The results vector (n bands). isLeq: sum / blocks; else the exposure,
    // sum / blocks per second. Undefined in every band with no block counted.
    const float* get_result(bool bIsLeq, bool bReset);
    const float* getLeq(bool bReset) { return get_result(true, bReset); }
    const float* getLE(bool bReset) { return get_result(false, bReset); }
    // Seconds integrated up to the last read.
    float getLeqTime() const { return m_f32IntegrationBlocks / m_gFreqPerBlock; }
    // Shows results formed elsewhere until the next addSample.
    void set(const float* pf32Values, bool bReversed);

    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return 2 * m_u32MaxBands + 2; }

private:
    // Double sums: a day holds 8.64 million blocks, and a float sum of that
    // many steady values drifts by some tenths of a decibel.
    std::vector<double> m_adSum;
    std::vector<float> m_af32Result;
    uint64_t m_u64Blocks = 0;
    float m_f32IntegrationBlocks = 0.0f;
    bool m_bResultsSet = false;
};

// Equivalent level over fixed intervals; a result is defined only in the
// block that completes its interval.
class CLEQdt : public CBandAndReset, public CBackErase, public CNSamples
{
public:
    CLEQdt(uint32_t u32MaxBands, float f32Seconds);

    void add(const float* pf32Values);
    const float* getAndReset();
    uint32_t getBlocksPerInterval() const { return m_u32BlocksPerInterval; }

    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return 2 * m_u32MaxBands + 3; }

private:
    std::vector<float> m_af32Sum;
    std::vector<float> m_af32Result;
    float m_DtInMs = 0.0f;
    uint32_t m_u32BlocksPerInterval = 1;
    uint32_t m_u32Blocks = 0;
    bool m_bResetPending = false;
};

// Interval equivalent level that runs on across timer cycles and splits: only
// a fresh measurement start clears it.
class CLEQdtForcedReset : public CBandAndReset, public CBackErase, public CNSamples
{
public:
    CLEQdtForcedReset(uint32_t u32MaxBands, float f32Seconds);

    // The result of an interval of N blocks is formed when block N + 1 arrives.
    void add(const float* pf32Values);
    const float* getLastMeas() const { return m_af32IntervalResult.data(); }

    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return 2 * m_u32MaxBands + 2; }

private:
    void clear();

    std::vector<float> m_af32Sum;
    std::vector<float> m_af32IntervalResult;
    float m_DtInMs = 0.0f;
    uint32_t m_u32BlocksPerInterval = 1;
    uint32_t m_u32Blocks = 0;
};

// A ring of interval Leq entries (one per dt seconds) from which means over
// the last T seconds are formed.
class CLeqGlideHistory : public CBandAndReset, public CBackErase
{
public:
    CLeqGlideHistory(uint32_t u32Bands, float f32EntrySeconds, uint32_t u32Capacity);

    // True when this block completed an entry.
    bool add(const float* pf32Values);
    void appendHistory(const float* pf32Entry);
    // Mean over the entries from `from` to `to` seconds back (from > to).
    const float* getLeqFromInterval(float f32From, float f32To);
    // Mean over the last T seconds, or over every stored entry when fewer are stored.
    const float* getLeq(float f32T);
    void ResetAll();
    uint32_t getEntriesFilled() const { return m_u32Filled; }
    float getEntrySeconds() const { return m_f32Dt; }

    // Only the owner clears the history (ResetAll).
    void reset() override {}
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return m_u32Capacity * m_u32MaxBands + 2; }

private:
    std::vector<float> m_af32Ring;
    uint32_t m_u32Capacity;
    uint32_t m_u32WriteIdx;
    uint32_t m_u32Filled = 0;
    float m_f32Dt;
    std::vector<float> m_af32Out;
    CLEQdt m_Interval;
};

// Four gliding equivalent levels (one band) and their maxima.
class CLeqGlide : public CBandAndReset, public CBackErase
{
public:
    static constexpr unsigned N_GLIDE_LEQ_RESULTS = 4;
    static constexpr uint32_t HISTORY_ENTRIES = 3600;  // one hour of one-second entries

    CLeqGlide();

    // What one block is to the gliding levels, by the run state its owner
    // saw: the means run while stopped and while a measurement runs, the
    // maxima follow only a running measurement.
    enum EBlock : uint8_t
    {
        BLOCK_NOT_COUNTED,  // paused, settling, stopping: nothing changes
        BLOCK_STOPPED,      // the means go on, the maxima stand
        BLOCK_RUNNING,      // the means go on and raise the maxima
    };

    static void setLeqGlideTime(unsigned u32Index, CGlidingTime::Enum eTime);

    // Once per block. The run state comes with every block, so no maximum
    // can miss it; a reset between two blocks recomputes under the state of
    // the last one.
    void addSample(const float* pf32Values, EBlock eBlock);
    void calcResults();
    float getResult(unsigned i) const { return m_af32Result[i]; }
    float getMax(unsigned i) const { return m_af32Max[i]; }
    const float* getResults() const { return m_af32Result; }
    const float* getMaxima() const { return m_af32Max; }
    // Results loaded back from a stored measurement, shown until the next update.
    void setResult(unsigned i, float f32Value) { m_af32Result[i] = f32Value; }
    void setMax(unsigned i, float f32Value) { m_af32Max[i] = f32Value; }
    uint32_t getUpdateCount() const { return m_u32Updates; }

    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return 2 * N_GLIDE_LEQ_RESULTS + 1; }

    static float m_LeqGlideTimeInSec[N_GLIDE_LEQ_RESULTS];

private:
    CLeqGlideHistory m_History;
    float m_af32Max[N_GLIDE_LEQ_RESULTS];
    float m_af32Result[N_GLIDE_LEQ_RESULTS];
    uint32_t m_u32Updates = 0;
    bool m_bRunning = false;
};

// Minima and maxima per band.
class CArrMinMax : public CBandAndReset, public CBackErase
{
public:
    CArrMinMax(uint32_t u32MaxBands, EMeasType eMeasType);

    void addSample(const float* pf32Values);
    const float* getMin(bool bReset);
    const float* getMax(bool bReset);
    void setMin(const float* pf32Values, bool bReversed);
    void setMax(const float* pf32Values, bool bReversed);

    void reset() override;
    void BackEraseSerialize(CBackEraseArchive& archive) override;
    unsigned BackEraseGetNWords() override { return 2 * m_u32MaxBands; }

private:
    std::vector<float> m_af32Min;
    std::vector<float> m_af32Max;
    std::vector<float> m_af32OutMin;
    std::vector<float> m_af32OutMax;
};

// Largest sample value per band. The caller passes the values to be peaked
// (no absolute value is taken): band b's m_gNSamples samples start at
// pf32Samples + b * m_gNSamples.
class CArrPeak : public CBandAndReset, public CNSamples
{
public:
    explicit CArrPeak(uint32_t u32Bands);

    // The largest signed sample value of each band.
    void run(const float* pf32Samples);
    // The largest magnitude |x|: a negative-going peak counts as much as a
    // positive one, as peak levels do.
    void runMagnitude(const float* pf32Samples);
    const float* Get();
    const float* GetSquare();

    void reset() override;

private:
    std::vector<float> m_af32Peak;
    std::vector<float> m_af32Out;
};

// Display hold of a spectrum: a value is held for the hold time after its
// last rise and then falls by 0.91820616 (about -0.37 dB) per call.
class CHold : public CBandAndReset
{
public:
    static constexpr float DECAY_FACTOR = 0.91820616f;
    static constexpr uint32_t DEFAULT_HOLD_MS = 3000;

    explicit CHold(uint32_t u32Bands);

    // Reads the monotonic clock once.
    void run(const float* pf32Values);
    void run(const float* pf32Values, uint64_t u64NowMs);
    void setHoldTimeMs(uint32_t u32Ms) { m_u32HoldMs = u32Ms; }
    uint32_t getHoldTimeMs() const { return m_u32HoldMs; }
    // The owner reads the held values directly.
    const float* getHeld() const { return m_af32Held.data(); }
    // Held values loaded back from a stored measurement; they fall from the
    // next run on.
    void set(const float* pf32Values, bool bReversed);

    void reset() override;

private:
    std::vector<float> m_af32Held;
    std::vector<uint64_t> m_au64Deadline;
    uint32_t m_u32HoldMs = DEFAULT_HOLD_MS;
};
}  // namespace Qor_Engine
