/*
 * Computes the smoothed level of a band with its slope, and the straight-line fit of a decay. The
 * windowed part pushes each input into two rings of equal length: the level comes from the linear
 * one, the slope from the one in dB. The regression gathers samples into sums, and its queries
 * derive everything from those sums without changing them.
 */
#include "DSP/PostProc/RT60/Analyzer/RunningStatistics.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
namespace
{
float levelDb(float x)
{
    return 10.0f * std::log10(x);
}
}  // namespace

CRuntimeRMSdB::CRuntimeRMSdB(int nTaps, float f32Floor)
    : m_Linear(nTaps), m_Db(nTaps), m_f32Floor(f32Floor), m_f32FloorDb(levelDb(f32Floor))
{
    computeConstants(m_Linear.GetTaps());
    m_Linear.Fill(m_f32Floor);
    m_Db.Fill(m_f32FloorDb);
}

void CRuntimeRMSdB::computeConstants(int nTaps)
{
    const float n = static_cast<float>(nTaps);
    m_f32InvTaps = 1.0f / n;
    m_f32Log10InvTaps = std::log10(m_f32InvTaps);
    m_f32Si = n * (n + 1.0f) / 2.0f;
    // Closed sums over i = 1..N: N = 4 gives Si = 10, Sii = 9 * 10 / 3 = 30 and K = 1 / (30 - 10 *
    // 10 / 4) = 0.2.
    m_f32Sii = (2.0f * n + 1.0f) * m_f32Si / 3.0f;
    // A window of one input has no slope; K = 0 keeps it at 0 instead of NaN.
    const float f32Denominator = m_f32Sii - m_f32Si * m_f32InvTaps * m_f32Si;
    m_f32K = f32Denominator > 0.0f ? 1.0f / f32Denominator : 0.0f;
}

float CRuntimeRMSdB::Filter(float x)
{
    m_Linear.Push(x);
    // A zero input enters at the floor level: minus infinity would turn the running sum into NaN
    // once it was replaced.
    m_Db.Push(x != 0.0f ? levelDb(std::fabs(x)) : m_f32FloorDb);
    const float f32Sum = static_cast<float>(m_Linear.GetSum());
    if (f32Sum <= 0.0f)
        return m_f32FloorDb;
    // Adding log10(1/N) divides by N: a sum of 0.04 over 4 inputs gives 10 * (-1.398 - 0.602) =
    // -20 dB.
    return 10.0f * (std::log10(f32Sum) + m_f32Log10InvTaps);
}

float CRuntimeRMSdB::GetSlope() const
{
    const double f64Sd = m_Db.GetSum();
    // Levels 0, -1, -2, -3 have the cross sum -20 and the sum -6, so (-20 + 6 * 0.25 * 10) * 0.2 =
    // -1 dB per input.
    return static_cast<float>((m_Db.GetCrossSum() - f64Sd * m_f32InvTaps * m_f32Si) * m_f32K);
}

void CRuntimeRMSdB::Clear(float x)
{
    // A value of zero or less has no level: the ring is filled with the
    // current floor instead of minus infinity.
    if (!(x > 0.0f))
        x = m_f32Floor;
    if (x != DEFAULT_FLOOR)
    {
        m_f32Floor = x;
        m_f32FloorDb = levelDb(x);
    }
    m_Linear.Fill(x);
    m_Db.Fill(levelDb(x));
}

void CRuntimeRMSdB::SetTaps(int nTaps)
{
    if (nTaps == m_Linear.GetTaps())
        return;
    // Read before the resize, which sets the ring's sum back to 0.
    const float f32Mean = static_cast<float>(m_Linear.GetSum() / m_Linear.GetTaps());
    m_Linear.SetTaps(nTaps);
    if (m_Db.GetTaps() != m_Linear.GetTaps())
        m_Db.SetTaps(m_Linear.GetTaps());
    computeConstants(m_Linear.GetTaps());
    Clear(f32Mean);
}

void CRuntimeLinearRegression::Reset()
{
    m_f32N = 0.0f;
    m_f32SumY = 0.0f;
    m_f32SumTY = 0.0f;
    m_f32Mean = 0.0f;
    m_f32M2 = 0.0f;
}

void CRuntimeLinearRegression::AddSample(float y)
{
    const float n = m_f32N;
    // n is still the count before this sample, so the first one lies at t = 0 and adds nothing
    // here. The products already contain dt, so the interval must stay the same from the first
    // sample until Reset.
    m_f32SumTY += n * y * m_f32Dt;
    m_f32SumY += y;
    m_f32N = n + 1.0f;
    // Welford's update keeps the squared deviations exact enough for long
    // decays, where the sum of squares minus the squared sum would cancel.
    const float f32Mean = static_cast<float>(m_f32Mean + (static_cast<double>(y) - m_f32Mean) / m_f32N);
    // Needs the old and the new mean, so the member is updated afterwards: samples 1 and 3 give (3
    // - 2) * (3 - 1) = 2.
    m_f32M2 += static_cast<float>((static_cast<double>(y) - f32Mean) * (static_cast<double>(y) - m_f32Mean));
    m_f32Mean = f32Mean;
}

int CRuntimeLinearRegression::ComputeLinearRegression(float& f32Slope, float& f32Intercept) const
{
    if (m_f32N > 2.0f)
    {
        const double n = m_f32N;
        const double dt = m_f32Dt;
        const double f64St = dt * n * (n - 1.0) / 2.0;                 // sum of the sample times
        const double f64Stt = (2.0 * n - 1.0) * f64St * dt / 3.0;      // sum of their squares
        // Samples 0, -2, -4 with dt = 1 give St = 3 and Stt = 5, so the slope is (-10 + 6) / (5 -
        // 3) = -2.
        double f64Slope = (m_f32SumTY - f64St * m_f32SumY / n) / (f64Stt - f64St * f64St / n);
        // Samples that are all equal have a slope of exactly zero; the sums
        // above would leave a rounding residue.
        if (m_f32M2 == 0.0f)
            f64Slope = 0.0;
        f32Slope = static_cast<float>(f64Slope);
        f32Intercept = static_cast<float>((m_f32SumY - f64Slope * f64St) / n);
        // A flat line has a valid slope and intercept but its own result code, so Slope(), RT60()
        // and CorrelationIndex() treat it as no fit.
        return f32Slope == 0.0f ? RESULT_ZERO_SLOPE : RESULT_OK;
    }
    if (m_f32N == 2.0f)
    {
        // The first sample has t = 0, so the sum of t * y is y1 * dt alone.
        const float y1 = m_f32SumTY / m_f32Dt;
        const float y0 = m_f32SumY - y1;
        f32Slope = m_f32M2 == 0.0f ? 0.0f : (y1 - y0) / m_f32Dt;
        f32Intercept = y0;
        return f32Slope == 0.0f ? RESULT_ZERO_SLOPE : RESULT_OK;
    }
    if (m_f32N == 1.0f)
    {
        f32Slope = NO_VALUE;
        f32Intercept = m_f32SumY;
        return RESULT_ONE_SAMPLE;
    }
    f32Slope = NO_VALUE;
    f32Intercept = NO_VALUE;
    return RESULT_NO_SAMPLES;
}

int CRuntimeLinearRegression::ComputeLinearRegression(float& f32Slope, float& f32Intercept,
                                                      float& f32Correlation) const
{
    const int iResult = ComputeLinearRegression(f32Slope, f32Intercept);
    f32Correlation = iResult == RESULT_OK ? CorrelationIndex() : 0.0f;
    return iResult;
}

float CRuntimeLinearRegression::Slope() const
{
    float f32Slope = 0.0f;
    float f32Intercept = 0.0f;
    return ComputeLinearRegression(f32Slope, f32Intercept) == RESULT_OK ? f32Slope : NO_VALUE;
}

float CRuntimeLinearRegression::RT60() const
{
    float f32Slope = 0.0f;
    float f32Intercept = 0.0f;
    if (ComputeLinearRegression(f32Slope, f32Intercept) == RESULT_OK && f32Slope < 0.0f)
        return -60.0f / f32Slope;
    return -NO_VALUE;
}

float CRuntimeLinearRegression::CorrelationIndex() const
{
    float f32Slope = 0.0f;
    float f32Intercept = 0.0f;
    if (ComputeLinearRegression(f32Slope, f32Intercept) != RESULT_OK)
        return 0.0f;
    if (m_f32N <= 2.0f)
        return 1.0f;
    if (m_f32M2 == 0.0f)
        return 1.0f;
    const double f64MeanY = static_cast<double>(m_f32SumY) / m_f32N;
    const long long n = static_cast<long long>(m_f32N);
    double f64Explained = 0.0;
    // The samples are not kept, so the fitted line is evaluated again at each sample time, at a
    // cost that grows with the count. Samples 0, 1, 1 with dt = 1 explain 0.5 of 0.667, which
    // gives 0.866.
    for (long long k = 0; k < n; ++k)
    {
        const double f64Deviation =
            f32Intercept + static_cast<double>(f32Slope) * static_cast<double>(k) * m_f32Dt - f64MeanY;
        f64Explained += f64Deviation * f64Deviation;
    }
    return static_cast<float>(std::min(1.0, std::sqrt(f64Explained / m_f32M2)));
}
}  // namespace Qor_Engine
