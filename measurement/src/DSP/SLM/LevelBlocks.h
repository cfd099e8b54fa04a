#pragma once
// What every level block of the signal processing shares: the block timing
// (CNSamples) and its change notifiers, the reset groups (CBandAndReset) and
// the back-erase archive (CBackErase). All of it belongs to the
// signal-processing thread; nothing here locks.
//
// Registries are fixed arrays filled while the objects are built at start-up.
// After that no operation here allocates: the archive's slices are allocated
// once by CBackErase::Init().

#include "ZelLog.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace Qor_Engine
{
// Accumulation period of a level result.
enum EMeasType : uint32_t
{
    MEAS_TYPE_MEASUREMENT = 0,  // the whole measurement
    MEAS_TYPE_LOGGING = 1,      // the current logging interval
    MEAS_TYPE_REMOTE = 2,       // the current remote-snapshot interval
};

// The undefined level value: -0.0 (bits 0x80000000). Being -0.0 it is also
// neutral in a sum, which the accumulators rely on.
struct CUndefFloat
{
    static constexpr float VALUE = -0.0f;
    static constexpr uint32_t BITS = 0x80000000u;
    static bool is(float f) { return std::bit_cast<uint32_t>(f) == BITS; }
    static void fill(float* pf32, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            pf32[i] = VALUE;
    }
};

// The start values of extremes: the largest float and its negative.
constexpr float LARGEST_FLOAT = std::numeric_limits<float>::max();

// Fixed-size registry of objects that add themselves on construction.
template <class T, unsigned MAX>
class TBlockRegistry
{
public:
    static constexpr unsigned MAXOBJECTS = MAX;

    // False (after logging the assertion text) when the registry is full.
    bool add(T* pObj, const char* pszFullAssert);
    // Removes the object itself, so an object destroyed out of order does
    // not leave a dangling entry behind.
    void remove(T* pObj, const char* pszEmptyAssert);
    unsigned count() const { return m_u32Count; }
    T* at(unsigned i) const { return m_apObj[i]; }

private:
    T* m_apObj[MAX] = {};
    unsigned m_u32Count = 0;
};

template <class T, unsigned MAX>
inline bool TBlockRegistry<T, MAX>::add(T* pObj, const char* pszFullAssert)
{
    ZEL_ASSERT(m_u32Count < MAX, pszFullAssert);
    if (m_u32Count >= MAX)
        return false;
    m_apObj[m_u32Count++] = pObj;
    return true;
}

template <class T, unsigned MAX>
inline void TBlockRegistry<T, MAX>::remove(T* pObj, const char* pszEmptyAssert)
{
    ZEL_ASSERT(m_u32Count != 0, pszEmptyAssert);
    // Objects go in reverse order of construction, so the search usually
    // ends at the first step; an object that never got in (registry full)
    // is simply not found.
    for (unsigned i = m_u32Count; i-- > 0;)
    {
        if (m_apObj[i] != pObj)
            continue;
        for (unsigned k = i + 1; k < m_u32Count; ++k)
            m_apObj[k - 1] = m_apObj[k];
        m_apObj[--m_u32Count] = nullptr;
        return;
    }
}

// ---------------------------------------------------------------------------
// Block timing

class CNSamples
{
public:
    static constexpr unsigned MAX_NSAMPLES = 960;
    static constexpr float SAMPLE_RATE_HZ = 96000.0f;

    // Every object of a derived class puts the timing back to 960 samples.
    CNSamples();

    // Samples per block; a larger n than 960 sets 960. Then every registered
    // notifier recomputes its block counts, list by list.
    static void SetNSamples(unsigned n);

    static unsigned m_gNSamples;       // samples per block and channel
    static float m_gFreqPerBlock;      // blocks per second
    static float m_gPeriodPerBlockMs;  // block period
};

inline float gPeriodPerBlockMs()
{
    return CNSamples::m_gPeriodPerBlockMs;
}

// Block counts of a millisecond interval: interval / block period + 0.5, truncated.
inline uint32_t blocksOfMs(float f32Ms)
{
    return static_cast<uint32_t>(f32Ms / CNSamples::m_gPeriodPerBlockMs + 0.5f);
}

// Notifier lists of a block-size change. Each class has one operation that
// its users implement; the static notifier calls it on every member.
class CUpdTimeWeightOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 20;
    CUpdTimeWeightOnNSamples();
    virtual ~CUpdTimeWeightOnNSamples();
    virtual void setTimeWeighting() = 0;
    static void UpdateTimeWeightOnNSamplesChange();

private:
    static TBlockRegistry<CUpdTimeWeightOnNSamples, MAXOBJECTS> m_Registry;
};

class CUpdTimerOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 2;
    CUpdTimerOnNSamples();
    virtual ~CUpdTimerOnNSamples();
    virtual void UpdateOnNSamplesChange() = 0;
    static void UpdateTimeCtrlOnNSamplesChange();

private:
    static TBlockRegistry<CUpdTimerOnNSamples, MAXOBJECTS> m_Registry;
};

class CUpdSampleBlockIntervalOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 50;
    CUpdSampleBlockIntervalOnNSamples();
    virtual ~CUpdSampleBlockIntervalOnNSamples();
    virtual void UpdateIntervalOnNSamplesChange() = 0;
    static void UpdateSampleBlockIntervalOnNSamplesChange();

private:
    static TBlockRegistry<CUpdSampleBlockIntervalOnNSamples, MAXOBJECTS> m_Registry;
};

class CUpdTransitionSmoothingOnNSamples
{
public:
    static constexpr unsigned MAXOBJECTS = 1;
    CUpdTransitionSmoothingOnNSamples();
    virtual ~CUpdTransitionSmoothingOnNSamples();
    virtual void GenerateExpTransition() = 0;
    static void UpdateTransitionOnNSamplesChange();

private:
    static TBlockRegistry<CUpdTransitionSmoothingOnNSamples, MAXOBJECTS> m_Registry;
};

// ---------------------------------------------------------------------------
// Reset groups

class CBandAndReset
{
public:
    // Kind of the last measurement start.
    enum eResetEnableType : uint32_t
    {
        RESET_AT_START = 0,        // a measurement start, or an explicit reset of the results
        RESET_AT_TIMER_CYCLE = 1,  // a new cycle of a repeating timer measurement
        RESET_AT_SPLIT = 2,        // a recording split starts a new series entry
    };
    // Which objects a group operation touches.
    enum eRST : uint32_t
    {
        RST_SPECTRAL = 0,  // more than one band in use
        RST_WIDEBAND = 1,  // exactly one band in use
        RST_ALL = 2,
    };
    static constexpr unsigned MAXOBJECTS = 194;

    CBandAndReset();
    CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType);
    CBandAndReset(uint32_t u32MaxBands, uint32_t u32Bands, EMeasType eMeasType, bool bResetAtStart,
                  bool bResetAtSeriesStart, bool bDisableOnSeriesFull);
    virtual ~CBandAndReset();
    CBandAndReset(const CBandAndReset&) = delete;
    CBandAndReset& operator=(const CBandAndReset&) = delete;

    virtual void reset() = 0;
    virtual void disable() {}

    uint32_t getMaxBands() const { return m_u32MaxBands; }
    uint32_t getnBands() const { return m_u32nBands; }
    EMeasType getMeasType() const { return m_eMeasType; }

    // Objects with more than one band take n (at most their maximum) and are reset.
    static void setnBands(uint32_t n);
    static void ResetObjects(eRST eSel);
    // Single-band objects of an interval type (1 or 2); type 0 resets nothing.
    static void ResetDtObjects(EMeasType eType);
    static void ResetObjectsOnMeasurementStart(eResetEnableType eStart, eRST eSel);
    static void ResetObjectsOnMeasSeriesStart(eRST eSel);
    static void DisableObjectOnMeasSeriesFull();
    static unsigned GetNumOfObjects() { return m_Registry.count(); }

    // The sample-block intervals that restart with a measurement belong to
    // the signal-processing thread; it hands their reset in here.
    using FnResetIntervals = void (*)();
    static void setIntervalResetOnMeasStart(FnResetIntervals pfn) { m_pfnResetIntervals = pfn; }

    static eResetEnableType m_StartType;

protected:
    uint32_t m_u32MaxBands = 0;
    uint32_t m_u32nBands = 0;
    EMeasType m_eMeasType = MEAS_TYPE_MEASUREMENT;
    bool m_bResetAtMeasStart = true;
    bool m_bResetAtMeasSeriesStart = true;
    bool m_bDisableOnMeasSeriesFull = false;

private:
    bool isSelected(eRST eSel) const;

    static TBlockRegistry<CBandAndReset, MAXOBJECTS> m_Registry;
    static FnResetIntervals m_pfnResetIntervals;
};

// A mark of the measurement on its integrated values (Leq, exposure,
// extremes, peaks, statistics, and their spectra): an overloaded block went
// into them, or audio was lost. They show it until the next measurement
// starts, as a class 1 meter must.
class CMeasStickyMark : public CBandAndReset
{
public:
    void set() { m_bSet = true; }
    bool isSet() const { return m_bSet; }
    // Only a measurement start clears it, not a timer cycle or a split.
    void reset() override
    {
        if (m_StartType == RESET_AT_START)
            m_bSet = false;
    }

private:
    bool m_bSet = false;
};

// ---------------------------------------------------------------------------
// Back-erase

// A ring of 21 snapshots of every participant's state, each a slice of the
// same number of 32-bit words.
class CBackEraseArchive
{
public:
    static constexpr unsigned RING_LENGTH = 21;
    enum EDirection : uint32_t
    {
        DIR_READING = 0,
        DIR_WRITING = 1,
    };

    void Create(unsigned u32Words);  // allocates; a second call also resets the access
    void ResetAccess();
    void Write(const void* pSrc, unsigned u32Words);
    void Read(void* pDst, unsigned u32Words);
    // Write or read, as the direction says: a participant's serialiser is one
    // function for both.
    void Serialize(void* p, unsigned u32Words);
    void SerializeU64(uint64_t& u64);
    void SerializeBool(bool& b);
    void SerializeU32(uint32_t& u32) { Serialize(&u32, 1); }
    void SerializeFloat(float& f32) { Serialize(&f32, 1); }

    void SetNextWriteSlice();
    // n snapshots back: n = 0 asks for the last one; n is set to the number
    // actually gone back (at most the slices written, at most 20).
    void SelectReadSlice(unsigned& n);
    void SetDirection(EDirection e) { m_eDirection = e; }
    EDirection GetDirection() const { return m_eDirection; }
    bool isCreated() const { return m_bCreated; }
    unsigned GetSliceWords() const { return m_u32SliceWords; }
    unsigned GetSlicesWritten() const { return m_u32SlicesWritten; }
    unsigned GetWriteIndex() const { return m_u32WriteIdx; }

private:
    std::vector<uint32_t> m_aSlices[RING_LENGTH];
    unsigned m_u32SliceWords = 0;
    unsigned m_u32WriteIdx = 0;
    unsigned m_u32WriteOffset = 0;
    unsigned m_u32ReadIdx = 0;
    unsigned m_u32ReadOffset = 0;
    unsigned m_u32SlicesWritten = 0;
    EDirection m_eDirection = DIR_WRITING;
    bool m_bCreated = false;
};

class CBackErase
{
public:
    static constexpr unsigned MAXOBJECTS = 200;

    CBackErase();
    virtual ~CBackErase();
    CBackErase(const CBackErase&) = delete;
    CBackErase& operator=(const CBackErase&) = delete;

    virtual void BackEraseSerialize(CBackEraseArchive& archive) = 0;
    virtual unsigned BackEraseGetNWords() = 0;

    // Once all participants exist: sizes and creates the archive.
    static void Init();
    static void WriteNextSlice();
    // Restores every participant from n snapshots back (n updated as in
    // SelectReadSlice). With nothing to go back to nothing is read.
    static void ReadSlice(unsigned& n);

    static CBackEraseArchive m_BackEraseArchive;

private:
    static TBlockRegistry<CBackErase, MAXOBJECTS> m_Registry;
};

// Index into a ring of m_Length entries, stepped by at most the length.
struct CCircularIndex
{
    static unsigned step(unsigned u32Act, int i32Delta, unsigned u32Length);
};
}  // namespace Qor_Engine
