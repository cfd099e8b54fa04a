#pragma once
// Running statistics of the reverberation-time analyser: rings that keep
// their sums, a running mean, the running level in dB over a fixed window
// (the band smoothing) and a linear regression fed one sample at a time (the
// decay fits).
//
// They allocate only when built, resized or copied, and hold no locks: the
// owner's thread uses them alone.

#include "DSP/LevelBlocks/RingBuffer.h"

namespace Qor_Engine
{
// A ring that keeps the sum of its entries (in double, so that millions of
// pushes do not drift).
template <class T>
class CSummingRingBuffer : public CRingBuffer<T>
{
public:
    explicit CSummingRingBuffer(int nTaps) : CRingBuffer<T>(nTaps) {}
    CSummingRingBuffer(const CSummingRingBuffer&) = default;
    CSummingRingBuffer& operator=(const CSummingRingBuffer&) = default;

    T Push(T x) override
    {
        const T old = CRingBuffer<T>::Push(x);
        m_f64Sum += static_cast<double>(x) - static_cast<double>(old);
        return old;
    }
    // The sum starts again from 0; the entries stay.
    void Clear() override
    {
        CRingBuffer<T>::Clear();
        m_f64Sum = 0.0;
    }
    void Fill(T x) override
    {
        CRingBuffer<T>::Fill(x);
        m_f64Sum = static_cast<double>(this->m_nTaps) * static_cast<double>(x);
    }
    // Nothing for the same length; else the sum starts again from 0.
    void SetTaps(int nTaps) override
    {
        const int nOldTaps = this->m_nTaps;
        CRingBuffer<T>::SetTaps(nTaps);
        if (this->m_nTaps != nOldTaps)
            m_f64Sum = 0.0;
    }
    double GetSum() const { return m_f64Sum; }

protected:
    double m_f64Sum = 0.0;
};

// A summing ring that also keeps the sum of the squares of its entries.
template <class T>
class CSquareSummingRingBuffer : public CSummingRingBuffer<T>
{
public:
    explicit CSquareSummingRingBuffer(int nTaps) : CSummingRingBuffer<T>(nTaps) {}
    CSquareSummingRingBuffer(const CSquareSummingRingBuffer&) = default;
    CSquareSummingRingBuffer& operator=(const CSquareSummingRingBuffer&) = default;

    T Push(T x) override
    {
        const T old = CSummingRingBuffer<T>::Push(x);
        m_f64SumOfSquares += static_cast<double>(x) * x - static_cast<double>(old) * old;
        return old;
    }
    void Clear() override
    {
        CSummingRingBuffer<T>::Clear();
        m_f64SumOfSquares = 0.0;
    }
    void Fill(T x) override
    {
        CSummingRingBuffer<T>::Fill(x);
        m_f64SumOfSquares = static_cast<double>(this->m_nTaps) * x * x;
    }
    void SetTaps(int nTaps) override
    {
        const int nOldTaps = this->m_nTaps;
        CSummingRingBuffer<T>::SetTaps(nTaps);
        if (this->m_nTaps != nOldTaps)
            m_f64SumOfSquares = 0.0;
    }
    double GetSumOfSquares() const { return m_f64SumOfSquares; }

private:
    double m_f64SumOfSquares = 0.0;
};

// The mean of the last n inputs; until n inputs have come, the missing ones
// count as zero.
class CRunningMeanFilter : public CSummingRingBuffer<float>
{
public:
    explicit CRunningMeanFilter(int nTaps) : CSummingRingBuffer<float>(nTaps) {}

    float Filter(float x)
    {
        Push(x);
        return static_cast<float>(m_f64Sum) / static_cast<float>(m_nTaps);
    }
};

// The level in dB of the mean of the last N linear inputs, and the
// least-squares slope of the last N input levels in dB per input.
class CRuntimeRMSdB
{
public:
    // The floor is the linear value that stands for silence; both rings start
    // filled with it.
    CRuntimeRMSdB(int nTaps, float f32Floor);
    virtual ~CRuntimeRMSdB() = default;
    CRuntimeRMSdB(const CRuntimeRMSdB&) = default;
    CRuntimeRMSdB& operator=(const CRuntimeRMSdB&) = default;

    // One linear input (a mean square); the level of the window in dB.
    float Filter(float x);
    // dB per input over the window, oldest to newest.
    float GetSlope() const;
    // Both rings filled with x (linear) and its level; an x other than the
    // analyser's floor of 2^-48 becomes the new floor.
    void Clear(float x);
    // A new window: the rings start over, filled with the mean of the old one.
    void SetTaps(int nTaps);

    int GetTaps() const { return m_Linear.GetTaps(); }
    float GetFloorDb() const { return m_f32FloorDb; }
    // The ring of input levels in dB; the real-time stage reads its delayed
    // level from it.
    const CSummingRingBuffer<float>& GetDbRing() const { return m_Db; }

    static constexpr float DEFAULT_FLOOR = 3.5527136788005009e-15f;  // 2^-48

private:
    void computeConstants(int nTaps);

    CSquareSummingRingBuffer<float> m_Linear;
    CSummingRingBuffer<float> m_Db;
    float m_f32InvTaps = 0.0f;
    float m_f32Log10InvTaps = 0.0f;
    // Sums over the sample positions i = 1..N for the slope.
    float m_f32Si = 0.0f;
    float m_f32Sii = 0.0f;
    float m_f32K = 0.0f;
    float m_f32Floor;
    float m_f32FloorDb;
};

// Least-squares line through samples y(k) at the times t = k * dt, fed one
// sample at a time. Slopes are in units of y per second when dt is in
// seconds (dB/s for levels in dB).
class CRuntimeLinearRegression
{
public:
    // The value that stands for "no slope" (the largest float).
    static constexpr float NO_VALUE = 3.4028235e38f;

    enum EResult : int
    {
        RESULT_OK = 0,
        RESULT_ONE_SAMPLE = -1,
        RESULT_NO_SAMPLES = -2,
        RESULT_ZERO_SLOPE = -3,
    };

    explicit CRuntimeLinearRegression(float f32Dt) : m_f32Dt(f32Dt) {}

    // All sums back to zero; the sample interval stays.
    void Reset();
    void SetDt(float f32Dt) { m_f32Dt = f32Dt; }
    void AddSample(float y);

    // EResult; slope and intercept are set in every case (NO_VALUE where
    // there is none).
    int ComputeLinearRegression(float& f32Slope, float& f32Intercept) const;
    // As above, with the correlation index (0 unless the result is RESULT_OK).
    int ComputeLinearRegression(float& f32Slope, float& f32Intercept, float& f32Correlation) const;
    // The slope, NO_VALUE unless the fit succeeded.
    float Slope() const;
    // The time a decay of this slope needs for 60 dB; -NO_VALUE unless the
    // fit succeeded with a falling line.
    float RT60() const;
    // |r| of the fit, 0 to 1: the square root of the explained share of the
    // variance; 0 unless the fit succeeded, 1 for two samples.
    float CorrelationIndex() const;

    float GetCount() const { return m_f32N; }
    float GetDt() const { return m_f32Dt; }
    float GetSum() const { return m_f32SumY; }
    float GetSumTY() const { return m_f32SumTY; }
    float GetMean() const { return m_f32Mean; }
    float GetM2() const { return m_f32M2; }

private:
    float m_f32N = 0.0f;
    float m_f32Dt;
    float m_f32SumY = 0.0f;
    float m_f32SumTY = 0.0f;
    float m_f32Mean = 0.0f;
    float m_f32M2 = 0.0f;  // sum of squared deviations from the mean
};
}  // namespace Qor_Engine
