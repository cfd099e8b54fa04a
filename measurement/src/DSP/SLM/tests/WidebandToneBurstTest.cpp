// The A-weighted wideband levels against the tone-burst responses of the
// sound level meter standard (IEC 61672-1): 4 kHz bursts at 96 kHz through
// the A-weighting filter, referred to the steady level of the same tone.
// Oracles: 10 lg(1 - e^(-Tb/tau)) for the maximum of a burst of length Tb,
// 10 lg(e) / tau for the decay rate, the steady level + 10 lg(Tb / 1 s) for
// the exposure.

#include "DSP/Filters/WeightingFilters.h"
#include "DSP/SLM/Wideband.h"
#include "DSP/SLM/tests/WidebandTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace wideband_tone_burst_test
{
namespace
{
using namespace Qor_Engine;
using namespace wbtest;

constexpr unsigned BLOCK = 960;
constexpr double FS = 96000.0;
constexpr double TONE_HZ = 4000.0;  // 24 samples per cycle: every burst here is whole cycles

// The tone from sample `from` (inclusive) to `to` (exclusive), silence elsewhere,
// starting on a zero crossing.
std::vector<float> toneBurst(unsigned u32Total, unsigned u32From, unsigned u32To)
{
    std::vector<float> v(u32Total, 0.0f);
    for (unsigned n = u32From; n < u32To && n < u32Total; ++n)
        v[n] = static_cast<float>(std::sin(2.0 * std::numbers::pi * TONE_HZ * (n - u32From) / FS));
    return v;
}

// The signal, block by block, through the A weighting into a wideband object.
class CAWeightedMeter
{
public:
    CAWeightedMeter() : m_Wb(WEIGHTING_A) {}

    // Calls after(block index) after each block.
    template <class TAfter>
    void run(const std::vector<float>& signal, TAfter after)
    {
        float block[BLOCK];
        for (unsigned b = 0; b * BLOCK < signal.size(); ++b)
        {
            std::copy_n(signal.begin() + b * BLOCK, BLOCK, block);
            m_Filters.Filter(block, BLOCK);
            m_Wb.run(m_Filters.GetWeightedSamples(CSlmSpectrumFwtw::A_FAST, false));
            after(b);
        }
    }
    void run(const std::vector<float>& signal)
    {
        run(signal, [](unsigned) {});
    }

    CWeightingFilters m_Filters;
    CSL_Wideband m_Wb;
};

class CToneBurstTest : public CWidebandFixture
{
protected:
    CToneBurstTest()
    {
        m_Ctx.m_u32State = WB_STATE_RUNNING;
        // The steady level of the tone: the mean square of one A-weighted
        // block after the filters have settled.
        CAWeightedMeter steady;
        steady.run(toneBurst(100 * BLOCK, 0, 100 * BLOCK));
        m_dSteadyDb = dB(steady.m_Wb.getLastMeanSquare());
    }

    double m_dSteadyDb = 0.0;
};

TEST_F(CToneBurstTest, SteadyLevelIsTheToneThroughTheAWeighting)
{
    // A(4 kHz) from the standard's formula, about +0.96 dB; a sine of
    // amplitude 1 has the mean square 1/2.
    const double f2 = TONE_HZ * TONE_HZ;
    const double c1 = 20.598997 * 20.598997, c2 = 107.65265 * 107.65265, c3 = 737.86223 * 737.86223,
                 c4 = 12194.217 * 12194.217;
    const double ra = c4 * f2 * f2 / ((f2 + c1) * std::sqrt((f2 + c2) * (f2 + c3)) * (f2 + c4));
    const double dA4k = 20.0 * std::log10(ra) + 2.0;
    EXPECT_NEAR(m_dSteadyDb, dB(0.5) + dA4k, 0.1);
}

TEST_F(CToneBurstTest, MaximaOfSingleBurstsFollowTheBurstResponse)
{
    struct SCase
    {
        const char* pszName;
        ETimeWeight eWeight;
        double dBurstS;
        double dTauS;
        double dStandardDb;  // the standard's table value
    };
    const SCase aCases[] = {
        {"LAFmax 200 ms", FAST, 0.200, 0.125, -1.0},
        {"LAFmax 10 ms", FAST, 0.010, 0.125, -11.1},
        {"LAFmax 1 ms", FAST, 0.001, 0.125, -21.0},
        {"LASmax 200 ms", SLOW, 0.200, 1.0, -7.4},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const double dReference = 10.0 * std::log10(1.0 - std::exp(-c.dBurstS / c.dTauS));
        EXPECT_NEAR(dReference, c.dStandardDb, 0.05);

        CAWeightedMeter meter;
        const unsigned u32Start = 50 * BLOCK;  // on a block boundary, after silence
        meter.run(toneBurst(400 * BLOCK, u32Start, u32Start + static_cast<unsigned>(c.dBurstS * FS)));
        CArrMinMax& extremes = (c.eWeight == FAST) ? meter.m_Wb.m_aFastMinMax[0] : meter.m_Wb.m_aSlowMinMax[0];
        EXPECT_NEAR(dB(extremes.getMax(false)[0]) - m_dSteadyDb, dReference, 0.3);
    }
}

TEST_F(CToneBurstTest, LevelsDecayAtTheirTimeConstantsAfterTheToneStops)
{
    struct SCase
    {
        ETimeWeight eWeight;
        double dDbPerSecond;
    };
    const SCase aCases[] = {{FAST, 34.7}, {SLOW, 4.3}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "weighting " << c.eWeight);
        CAWeightedMeter meter;
        std::vector<double> levels;
        meter.run(toneBurst(400 * BLOCK, 0, 300 * BLOCK), [&](unsigned) {
            levels.push_back(dB(*meter.m_Wb.getAndResetMax(c.eWeight, MAXHOLD_LIVE)));
        });
        // From 100 ms after the stop on, over half a second.
        const double dFrom = levels[309];
        const double dTo = levels[359];
        EXPECT_NEAR((dFrom - dTo) / 0.5, c.dDbPerSecond, 0.3);
        EXPECT_NEAR((dFrom - dTo) / 0.5, 10.0 * std::log10(std::numbers::e) / (c.eWeight == FAST ? 0.125 : 1.0), 0.05);
    }
}

TEST_F(CToneBurstTest, ExposureOfABurstIsTheSteadyLevelPlusTenLgOfItsDuration)
{
    struct SCase
    {
        double dBurstS;
        unsigned u32Offset;  // samples after the block boundary
    };
    const SCase aCases[] = {{0.200, 0}, {0.010, 0}, {0.010, 480}, {0.001, 0}, {0.001, 912}, {1.0, 240}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.dBurstS << " s at sample " << c.u32Offset);
        CAWeightedMeter meter;
        const unsigned u32Start = 50 * BLOCK + c.u32Offset;
        meter.run(toneBurst(300 * BLOCK, u32Start, u32Start + static_cast<unsigned>(c.dBurstS * FS + 0.5)));
        EXPECT_NEAR(dB(meter.m_Wb.m_aExposure[0].getLE(false)[0]), m_dSteadyDb + 10.0 * std::log10(c.dBurstS), 0.1);
    }
}
}  // namespace
}  // namespace wideband_tone_burst_test
