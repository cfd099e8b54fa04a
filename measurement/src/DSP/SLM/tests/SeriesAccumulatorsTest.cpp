// Accumulators of a measurement series.

#include "DSP/SLM/SeriesAccumulators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace series_accumulators_test
{
namespace
{
using namespace Qor_Engine;

// The undefined value is negative zero, which compares equal to 0.0f, so the sign bit has to be
// tested too. A plain zero is a valid energy and yields false here.
bool isUndef(float f)
{
    return std::signbit(f) && f == 0.0f;
}

// The energy of a level when the energy 1 has the level dOneDb.
float energyAt(double dLevelDb, double dOneDb)
{
    return static_cast<float>(std::pow(10.0, (dLevelDb - dOneDb) / 10.0));
}

class CSeriesTest : public testing::Test
{
protected:
    // The level function is static state shared by all averages. Clearing it after each test keeps
    // a dB SPL reference from leaking into the next one, even when an assertion has failed.
    ~CSeriesTest() override { CMSAverage::setLevelOfUnitEnergy(nullptr); }
};

TEST_F(CSeriesTest, RoundingToATenthOfADecibel)
{
    struct SCase
    {
        float f32Value;
        // Factor on the amplitude, not on the energy: the level being rounded is 10 lg(value) + 20
        // lg(scale), so a scale of 1 adds 0 dB.
        float f32Scale;
        float f32Rounded;
    };
    const SCase aCases[] = {
        {2.0f, 1.0f, 1.9952623f},                       // 3.0103 dB -> 3.0 dB
        {energyAt(80.04, 0.0), 1.0f, energyAt(80.0, 0.0)},
        {energyAt(80.05, 0.0) * 1.000001f, 1.0f, energyAt(80.1, 0.0)},  // half up
        {energyAt(-20.06, 0.0), 1.0f, energyAt(-20.1, 0.0)},            // negative levels as well
        // dB SPL of a 50 mV/Pa microphone: the energy 1 is 20 lg(50000) = 93.98 dB.
        {energyAt(80.04, 93.9794), 50000.0f, energyAt(80.0, 93.9794)},
        {0.0f, 1.0f, 0.0f},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.f32Value);
        float v = c.f32Value;
        CMSAverage::dBRoundToTenth(&v, 1, c.f32Scale);
        // The tolerance is relative, because the energies span many decades. For the zero case it
        // becomes 0, so the result must compare equal to zero.
        EXPECT_NEAR(v, c.f32Rounded, std::fabs(c.f32Rounded) * 2e-6f);
    }
    // Checked outside the table because EXPECT_NEAR cannot tell negative zero from zero; only the
    // sign bit shows that the marker survived the rounding.
    float undefined = CUndefFloat::VALUE;
    CMSAverage::dBRoundToTenth(&undefined, 1, 1.0f);
    EXPECT_TRUE(isUndef(undefined));
}

TEST_F(CSeriesTest, AverageIsTheEnergeticMeanOfTheRoundedPositions)
{
    struct SCase
    {
        const char* pszName;
        // Null means that the energy 1 lies at 0 dB. A lambda without captures converts to this
        // plain function pointer.
        float (*pfnLevelOfOne)();
        double dOneDb;
    };
    const SCase aCases[] = {
        {"levels re 1", nullptr, 0.0},
        {"dB SPL", [] { return 93.9794f; }, 93.9794},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CMSAverage::setLevelOfUnitEnergy(c.pfnLevelOfOne);
        CMSAverage avg(1);
        EXPECT_TRUE(isUndef(avg.getAverage()[0]));
        // The two levels round in opposite directions, 80.04 down to 80.0 and 89.96 up to 90.0.
        // Averaging the unrounded energies would give about 87.371 dB instead of 87.4036 dB, well
        // outside the tolerance below.
        const float p80 = energyAt(80.04, c.dOneDb);
        const float p90 = energyAt(89.96, c.dOneDb);
        avg.SetPosition(&p80);
        EXPECT_FLOAT_EQ(avg.getAverage()[0], p80);  // a position not yet added counts as it is
        avg.AddPositionToCumulated();
        EXPECT_FALSE(avg.isPositionSet());
        avg.SetPosition(&p90);
        avg.AddPositionToCumulated();
        EXPECT_EQ(avg.getPositionsCumulated(), 2u);
        // For levels re 1 this is (1e8 + 1e9) / 2 = 5.5e8, or 87.4036 dB. The mean of the decibel
        // figures would be 85.
        const double dMean = (std::pow(10.0, (80.0 - c.dOneDb) / 10.0) + std::pow(10.0, (90.0 - c.dOneDb) / 10.0)) / 2.0;
        EXPECT_NEAR(avg.getAverage()[0], dMean, dMean * 1e-5);
        EXPECT_NEAR(10.0 * std::log10(avg.getAverage()[0]) + c.dOneDb, 87.4036, 1e-3);

        // A position shown and taken back leaves the average of the others.
        const float p100 = energyAt(100.0, c.dOneDb);
        avg.SetPosition(&p100);
        // With the third position shown, the mean rises to (1e8 + 1e9 + 1e10) / 3 = 3.7e9, nearly
        // seven times dMean.
        EXPECT_GT(avg.getAverage()[0], static_cast<float>(dMean * 1.5));
        avg.DeletePosition();
        EXPECT_NEAR(avg.getAverage()[0], dMean, dMean * 1e-5);
        EXPECT_EQ(avg.getPositionsCumulated(), 2u);
    }
}

TEST_F(CSeriesTest, LoadedPositionsAreRoundedInPlace)
{
    CMSAverage avg(3);
    float stored[3] = {energyAt(10.04, 0.0), energyAt(20.04, 0.0), energyAt(30.04, 0.0)};
    // The array is written to, so it must not be const. The flag true maps stored[0] to band 2 and
    // stored[2] to band 0.
    avg.LoadPositionToCumulated(stored, true);
    EXPECT_NEAR(stored[0], energyAt(10.0, 0.0), 1e-4f);
    EXPECT_NEAR(avg.getAverage()[0], energyAt(30.0, 0.0), 1e-1f);  // reversed band order
    EXPECT_NEAR(avg.getAverage()[2], energyAt(10.0, 0.0), 1e-4f);

    const float current[3] = {2000.0f, 2000.0f, 2000.0f};
    avg.SetPosition(current);
    // Zero energy is a defined value, so this position adds nothing to the sum but still raises
    // the divisor: band 2 gives (2000 + 10 + 0) / 3 = 670.
    float second[3] = {0.0f, 0.0f, 0.0f};
    avg.LoadPositionToCumulated(second, false);
    // With a position set it counts in the divisor: (position + two loaded) / 3.
    EXPECT_NEAR(avg.getAverage()[2], (2000.0f + energyAt(10.0, 0.0)) / 3.0f, 1e-3f);
}

TEST_F(CSeriesTest, AFullSeriesIgnoresPositionsUntilTheNextSeries)
{
    CMSAverage avg(1);
    CMSMinMax mm(1);
    const float a = 4.0f;
    const float b = 400.0f;
    avg.SetPosition(&a);
    avg.AddPositionToCumulated();
    mm.SetPosition(&a);
    mm.AddPositionToMinMax();
    // Read back instead of compared with a, because adding rounds 4.0 (6.02 dB) to 6.0 dB, about
    // 3.981. The extremes keep the unrounded 4.0.
    const float f32Before = avg.getAverage()[0];

    // A static call that names no object, yet it reaches the existing average.
    CBandAndReset::DisableObjectOnMeasSeriesFull();
    EXPECT_TRUE(avg.isDisabled());
    avg.SetPosition(&b);
    avg.AddPositionToCumulated();
    // Had the second position been taken, the average would be near 202.
    EXPECT_EQ(avg.getAverage()[0], f32Before);
    EXPECT_EQ(avg.getPositionsCumulated(), 1u);
    mm.LoadPositionToMinMax(&b);  // the extremes go on
    EXPECT_EQ(mm.getMax()[0], b);

    // A measurement start leaves the series alone; a series start clears it.
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
    EXPECT_EQ(avg.getAverage()[0], f32Before);
    EXPECT_EQ(mm.getMin()[0], a);
    CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL);
    EXPECT_FALSE(avg.isDisabled());
    EXPECT_TRUE(isUndef(avg.getAverage()[0]));
    EXPECT_TRUE(isUndef(mm.getMax()[0]));
    // Set but not added, so the value comes back exactly, without rounding.
    avg.SetPosition(&b);
    EXPECT_EQ(avg.getAverage()[0], b);
}

TEST_F(CSeriesTest, ExtremesAcrossPositions)
{
    CMSMinMax mm(2);
    const float first[2] = {5.0f, CUndefFloat::VALUE};
    mm.SetPosition(first);
    mm.Update();  // a position set counts for the update
    EXPECT_EQ(mm.getMin()[0], 5.0f);
    mm.DeletePosition();

    CMSMinMax fresh(2);
    fresh.SetPosition(first);
    EXPECT_TRUE(isUndef(fresh.getMin()[0]));  // undefined until a position is added
    EXPECT_TRUE(isUndef(fresh.getMax()[0]));
    fresh.AddPositionToMinMax();
    // Band 0 sees 5, 3, 9, 6 and band 1 only 7 and 1. Undefined entries must be skipped: taken as
    // a number, negative zero would win the minimum of band 1.
    const std::vector<std::vector<float>> positions = {{3.0f, 7.0f}, {9.0f, 1.0f}, {6.0f, CUndefFloat::VALUE}};
    for (const std::vector<float>& p : positions)
        fresh.LoadPositionToMinMax(p.data());
    EXPECT_EQ(fresh.getMin()[0], 3.0f);
    EXPECT_EQ(fresh.getMax()[0], 9.0f);
    EXPECT_EQ(fresh.getMin()[1], 1.0f);
    EXPECT_EQ(fresh.getMax()[1], 7.0f);
    fresh.AddPositionToMinMax();  // none set: nothing changes
    EXPECT_EQ(fresh.getMax()[0], 9.0f);
}

TEST_F(CSeriesTest, BackgroundNoiseCopy)
{
    CB2InL2CorrectionData b2(36, MEAS_TYPE_MEASUREMENT);
    EXPECT_TRUE(b2.isDefault());
    // A new object reports a change before any data has been set.
    EXPECT_TRUE(b2.isB2Changed());
    EXPECT_FALSE(b2.isB2Changed());  // reading clears it

    CSiSpectrumData::SData record{};
    for (unsigned b = 0; b < CSpectrumData::BANDS_N; ++b)
        record.Spectrum.Band[b] = b < 132 ? 40.0f + static_cast<float>(b) : CUndefFloat::VALUE;
    record.NumOfAverages = 3;
    record.Valid = 1;
    b2.setData(record);
    EXPECT_TRUE(b2.isB2Changed());
    EXPECT_FALSE(b2.isDefault());
    EXPECT_EQ(b2.getData().NumOfAverages, 3u);
    // Band 100 lies beyond the 36 bands in use, so 40 + 100 = 140 shows that the whole record is
    // copied.
    EXPECT_EQ(b2.getData().Spectrum.Band[100], 140.0f);

    // A series start: nothing left of the old record, bands past the 36 in use included.
    CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL);
    EXPECT_TRUE(b2.isDefault());
    EXPECT_TRUE(isUndef(b2.getData().Spectrum.Band[100]));
    // Clearing counts as a change as well; the flag had been read, and so cleared, after setData.
    EXPECT_TRUE(b2.isB2Changed());
}
}  // namespace
}  // namespace series_accumulators_test
