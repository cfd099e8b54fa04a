#include "DSP/SLM/LevelStatistics.h"

#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace Qor_Engine
{
float CLevelStatistics::m_pPerzSorted[N_PERCENTILES] = {1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.0f, 99.0f};
float CLevelStatistics::m_pPerzUI[N_PERCENTILES] = {1.0f, 5.0f, 10.0f, 50.0f, 90.0f, 95.0f, 99.0f};
unsigned CLevelStatistics::m_ConvertSorted2UIIdx[N_PERCENTILES] = {0, 1, 2, 3, 4, 5, 6};
unsigned CLevelStatistics::m_ConvertUI2SortedIdx[N_PERCENTILES] = {0, 1, 2, 3, 4, 5, 6};
TBlockRegistry<CLevelStatistics, CLevelStatistics::MAXOBJECTS> CLevelStatistics::m_Registry;

CLevelStatistics::CLevelStatistics(float f32RangeDb, float f32ClassWidthDb, uint32_t u32Bands)
    : CBandAndReset(u32Bands, u32Bands, MEAS_TYPE_MEASUREMENT),
      // Single precision and truncated: 161 / 0.1 + 2 is 1612, 192.7 / 1 + 2 is 194.
      m_u32Classes(static_cast<unsigned>(f32RangeDb / f32ClassWidthDb + 2.0f)),
      m_f32WidthDb(f32ClassWidthDb),
      m_f32LowestDb(ANALOG_RANGE_MAX_DBV - f32RangeDb),
      m_af32Threshold(m_u32Classes),
      m_au32Histogram(static_cast<std::size_t>(u32Bands) * m_u32Classes, 0u),
      m_au32Cumulative(m_u32Classes, 0u),
      m_af32Results(static_cast<std::size_t>(N_PERCENTILES) * u32Bands, 0.0f),
      m_af32Undefined(u32Bands, CUndefFloat::VALUE)
{
    m_Registry.add(this, "m_nObjects <= MAXOBJECTS");
    // Levels in single precision, as the classes are counted: with the float
    // class width the edge 1150 of the wideband statistics is exactly 0 dB.
    for (unsigned k = 0; k < m_u32Classes; ++k)
    {
        const float f32Level = m_f32LowestDb + static_cast<float>(k) * m_f32WidthDb;
        m_af32Threshold[k] = static_cast<float>(std::pow(10.0, static_cast<double>(f32Level) / 10.0));
    }
    for (unsigned i = 0; i < N_PERCENTILES; ++i)
    {
        m_pPerzUI[i] = m_pPerzSorted[i];
        m_ConvertSorted2UIIdx[i] = i;
        m_ConvertUI2SortedIdx[i] = i;
    }
}

CLevelStatistics::~CLevelStatistics()
{
    m_Registry.remove(this, "m_nObjects != 0");
}

unsigned CLevelStatistics::classOf(float f32Value, bool& bCounted, bool& bAbove) const
{
    bCounted = true;
    bAbove = false;
    float f32Level = m_f32LowestDb;
    const bool bPositive = f32Value > 0.0f;
    if (bPositive)
    {
        errno = 0;
        f32Level = 10.0f * std::log10(f32Value);
        if (errno != 0)
        {
            ZEL_LOG(ERROR, "Log(%f) failed in Level Statistics", static_cast<double>(f32Value));
            bCounted = false;
            return 0;
        }
    }
    bAbove = !(f32Level <= ANALOG_RANGE_MAX_DBV);

    const float f32Class = std::floor((f32Level - m_f32LowestDb) / m_f32WidthDb + 1.0f);
    const unsigned u32Top = m_u32Classes - 1;
    if (!(f32Class > 0.0f))
        return 0;
    unsigned u32Class = (f32Class >= static_cast<float>(u32Top)) ? u32Top : static_cast<unsigned>(f32Class);
    // The logarithm of a value right on a class edge may land a hair on the
    // other side; the thresholds are the edges the results report, so they decide.
    if (bPositive)
    {
        if (u32Class >= 1 && f32Value < m_af32Threshold[u32Class - 1])
            --u32Class;
        else if (u32Class < u32Top && f32Value >= m_af32Threshold[u32Class])
            ++u32Class;
    }
    return u32Class;
}

void CLevelStatistics::addSample(const float* pf32Values)
{
    ++m_u32Samples;
    m_bRecompute = true;
    m_bSetFromOutside = false;
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        bool bCounted = false;
        bool bAbove = false;
        const unsigned u32Class = classOf(pf32Values[b], bCounted, bAbove);
        // An overloaded input stays above the range block after block: the
        // level counts in the top class, and one line says so.
        if (bAbove && m_u32AboveRange++ == 0)
            ZEL_ASSERT(false, "sample <= ANALOG_RANGE_MAX_DBV");
        if (bCounted)
            ++m_au32Histogram[static_cast<std::size_t>(b) * m_u32Classes + u32Class];
    }
}

void CLevelStatistics::recompute()
{
    const unsigned C = m_u32Classes;
    for (uint32_t b = 0; b < m_u32nBands; ++b)
    {
        const uint32_t* h = m_au32Histogram.data() + static_cast<std::size_t>(b) * C;
        uint32_t* cum = m_au32Cumulative.data();
        // cum[k]: samples in class k or above; cum[0] is the total.
        cum[C - 1] = h[C - 1];
        for (unsigned k = C - 1; k >= 1; --k)
            cum[k - 1] = cum[k] + h[k - 1];
        const double dTotal = cum[0];

        // From the largest percentile down, each search goes on from the class
        // the previous one reached: one pass over the classes for all seven.
        unsigned a = 1;
        for (unsigned s = N_PERCENTILES; s-- > 0;)
        {
            float& result = row(s)[b];
            result = CUndefFloat::VALUE;
            if (a >= C)
                continue;
            const double dExceeded = std::floor(static_cast<double>(m_pPerzSorted[s]) / 100.0 * dTotal);
            while (a < C && !(dExceeded >= cum[a]))
                ++a;
            // a == 1: the quantile lies below the range; a == C: in the top class.
            if (a >= 2 && a < C)
                result = m_af32Threshold[a - 2];
        }
    }
    m_bRecompute = false;
}

const float* CLevelStatistics::getResult(unsigned u32Index)
{
    if (u32Index >= N_PERCENTILES)
        return m_af32Undefined.data();
    if (!m_bSetFromOutside)
    {
        if (m_u32Samples == 0)
            return m_af32Undefined.data();
        if (m_bRecompute)
            recompute();
    }
    return row(m_ConvertUI2SortedIdx[u32Index]);
}

void CLevelStatistics::setResult(unsigned u32Index, const float* pf32Values, bool bReversed)
{
    if (u32Index >= N_PERCENTILES)
        return;
    float* pRow = row(m_ConvertUI2SortedIdx[u32Index]);
    for (uint32_t b = 0; b < m_u32nBands; ++b)
        pRow[b] = bReversed ? pf32Values[m_u32nBands - 1 - b] : pf32Values[b];
    m_bSetFromOutside = true;
}

void CLevelStatistics::ClearResult(unsigned u32Row)
{
    if (u32Row < N_PERCENTILES)
        CUndefFloat::fill(row(u32Row), m_u32MaxBands);
}

void CLevelStatistics::setPerzentile(unsigned u32Index, float f32Percent)
{
    ZEL_ASSERT((f32Percent >= 0.1f) && (f32Percent <= 99.9f), "(PerzVal>=0.1f)&&(PerzVal<=99.9f)");
    ZEL_ASSERT(u32Index < N_PERCENTILES, "u32Index < N_PERCENTILES");
    if (u32Index >= N_PERCENTILES)
        return;
    m_pPerzUI[u32Index] = f32Percent;

    unsigned au32Order[N_PERCENTILES];
    for (unsigned i = 0; i < N_PERCENTILES; ++i)
        au32Order[i] = i;
    // Ties keep the settings order.
    std::stable_sort(au32Order, au32Order + N_PERCENTILES,
                     [](unsigned x, unsigned y) { return m_pPerzUI[x] < m_pPerzUI[y]; });
    for (unsigned s = 0; s < N_PERCENTILES; ++s)
    {
        m_pPerzSorted[s] = m_pPerzUI[au32Order[s]];
        m_ConvertSorted2UIIdx[s] = au32Order[s];
        m_ConvertUI2SortedIdx[au32Order[s]] = s;
    }
    for (unsigned i = 0; i < m_Registry.count(); ++i)
        m_Registry.at(i)->m_bRecompute = true;
}

void CLevelStatistics::reset()
{
    std::fill(m_au32Histogram.begin(), m_au32Histogram.end(), 0u);
    std::fill(m_af32Results.begin(), m_af32Results.end(), 0.0f);
    m_u32Samples = 0;
    m_u32AboveRange = 0;
    m_bRecompute = true;
    m_bSetFromOutside = false;
}

void CLevelStatistics::BackEraseSerialize(CBackEraseArchive& archive)
{
    archive.Serialize(m_au32Histogram.data(), m_u32MaxBands * m_u32Classes);
    archive.Serialize(m_af32Results.data(), m_u32MaxBands * N_PERCENTILES);
    // A histogram read back is a distribution the stored rows may not
    // describe yet (they may have been stale when written).
    if (archive.GetDirection() == CBackEraseArchive::DIR_READING)
        m_bRecompute = true;
}
}  // namespace Qor_Engine
