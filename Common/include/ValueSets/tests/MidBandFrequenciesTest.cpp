#include "ValueSets/MidBandFrequencies.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace mid_band_frequencies_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
// IEC 61260-1 nominal mid-band frequencies, one-third octave, 6.3 Hz to 20 kHz.
const float kafThirdOctaveNominal[] = {
    6.3f,    8.0f,    10.0f,   12.5f,   16.0f,   20.0f,   25.0f,   31.5f,   40.0f,    50.0f,    63.0f,    80.0f,
    100.0f,  125.0f,  160.0f,  200.0f,  250.0f,  315.0f,  400.0f,  500.0f,  630.0f,   800.0f,   1000.0f,  1250.0f,
    1600.0f, 2000.0f, 2500.0f, 3150.0f, 4000.0f, 5000.0f, 6300.0f, 8000.0f, 10000.0f, 12500.0f, 16000.0f, 20000.0f,
};
// IEC 61260-1 nominal octave mid-band frequencies, 8 Hz to 16 kHz.
const float kafOctaveNominal[] = {8.0f,   16.0f,   31.5f,   63.0f,   125.0f,  250.0f,
                                  500.0f, 1000.0f, 2000.0f, 4000.0f, 8000.0f, 16000.0f};

// Base-ten band frequency for b bands per octave, rounded as nominal values
// are: three significant digits when the leading digit is 1 to 4, else two.
double nominalByRule(int b, int band)
{
    const int x = band - (b == 6 ? 39 : 78);
    const double f = 1000.0 * std::pow(10.0, 0.3 * (2 * x + 1) / (2.0 * b));
    const int exponent = static_cast<int>(std::floor(std::log10(f)));
    const int leading = static_cast<int>(f / std::pow(10.0, exponent));
    const double step = std::pow(10.0, exponent - (leading <= 4 ? 3 : 2) + 1);
    return std::round(f / step) * step;
}

// IEC 61672-1 A-weighting in dB.
double aWeighting(double f)
{
    const double f2 = f * f;
    const double ra =
        12194.0 * 12194.0 * f2 * f2 /
        ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) * (f2 + 12194.0 * 12194.0));
    return 20.0 * std::log10(ra) + 2.0;
}
}  // namespace

TEST(MidBandFrequencies, WholeAndThirdOctavesAreTheNominalValues)
{
    ASSERT_EQ(MidBandFrequencies1_3.getNumOfMembers(), 36u);
    for (unsigned i = 0; i < 36; ++i)
        EXPECT_EQ(MidBandFrequencies1_3.getValue(i), kafThirdOctaveNominal[i]) << "band " << i;
    ASSERT_EQ(MidBandFrequencies1_1.getNumOfMembers(), 12u);
    for (unsigned i = 0; i < 12; ++i)
        EXPECT_EQ(MidBandFrequencies1_1.getValue(i), kafOctaveNominal[i]) << "band " << i;
    EXPECT_EQ(MidBandFrequencies1_3.getValue(0), 6.3f);
    EXPECT_EQ(MidBandFrequencies1_3.getValue(35), 20000.0f);
    EXPECT_EQ(MidBandFrequencies1_1.getValue(2), 31.5f);
}

TEST(MidBandFrequencies, SixthAndTwelfthOctavesFollowTheBaseTenRule)
{
    struct SSet
    {
        const CDataTypeMidBandFrequencies& set;
        int bandsPerOctave;
        unsigned numBands;
    };
    const SSet aSets[] = {{MidBandFrequencies1_6, 6, 66}, {MidBandFrequencies1_12, 12, 132}};
    for (const SSet& s : aSets)
    {
        ASSERT_EQ(s.set.getNumOfMembers(), s.numBands);
        for (unsigned i = 0; i < s.numBands; ++i)
        {
            EXPECT_FLOAT_EQ(s.set.getValue(i), static_cast<float>(nominalByRule(s.bandsPerOctave, static_cast<int>(i))))
                << "1/" << s.bandsPerOctave << " band " << i;
            EXPECT_NE(s.set.getValue(i), 1000.0f);
        }
    }

    struct SRow
    {
        const CDataTypeMidBandFrequencies& set;
        unsigned band;
        float fHz;
    };
    const SRow aRows[] = {
        {MidBandFrequencies1_6, 0, 11.9f},       {MidBandFrequencies1_6, 38, 940.0f},
        {MidBandFrequencies1_6, 39, 1060.0f},    {MidBandFrequencies1_6, 53, 5300.0f},
        {MidBandFrequencies1_6, 54, 6000.0f},    {MidBandFrequencies1_6, 65, 21100.0f},
        {MidBandFrequencies1_12, 0, 11.5f},      {MidBandFrequencies1_12, 77, 970.0f},
        {MidBandFrequencies1_12, 78, 1030.0f},   {MidBandFrequencies1_12, 106, 5200.0f},
        {MidBandFrequencies1_12, 131, 21800.0f},
    };
    for (const SRow& r : aRows)
        EXPECT_EQ(r.set.getValue(r.band), r.fHz) << "band " << r.band;
}

TEST(MidBandFrequencies, BandsAreTheirOwnWireIds)
{
    const CDataTypeMidBandFrequencies* apSets[] = {&MidBandFrequencies1_1, &MidBandFrequencies1_3,
                                                   &MidBandFrequencies1_6, &MidBandFrequencies1_12};
    for (const CDataTypeMidBandFrequencies* pSet : apSets)
    {
        const unsigned n = pSet->getNumOfMembers();
        for (unsigned i = 0; i < n; ++i)
        {
            EXPECT_EQ(pSet->getIdFromEnum(i), i);
            EXPECT_EQ(pSet->getEnumFromId(i), i);
            EXPECT_STREQ(pSet->getReportText(i), "");
            EXPECT_EQ(pSet->getDisableMaskA(i), 0u);
        }
        EXPECT_EQ(pSet->getDefaultValue(), 0u);
    }
    // Beyond the set a band reads as undefined (-0.0) and has no text.
    EXPECT_TRUE(std::signbit(MidBandFrequencies1_3.getValue(36)));
    EXPECT_EQ(MidBandFrequencies1_3.getValue(36), 0.0f);
    EXPECT_STREQ(MidBandFrequencies1_3.getReportText(36), "");
    EXPECT_EQ(MidBandFrequencies1_12.getEnumFromId(131u), 131u);
    EXPECT_EQ(errorOf([] { MidBandFrequencies1_12.getEnumFromId(132u); }), "CMidBandFrequencies1_12: Id > 132");
    EXPECT_EQ(errorOf([] { MidBandFrequencies1_3.getIdFromEnum(36u); }), "CMidBandFrequencies1_3: EnumMember >= 36");
    EXPECT_EQ(errorOf([] { MidBandFrequencies1_6.getEnumFromId(66u); }), "CMidBandFrequencies1_6: Id > 66");
    EXPECT_EQ(errorOf([] { MidBandFrequencies1_1.getIdFromEnum(12u); }), "CMidBandFrequencies1_1: EnumMember >= 12");
}

TEST(MidBandFrequencies, OctaveAWeightingMatchesTheStandardCurve)
{
    for (unsigned i = 0; i < 12; ++i)
    {
        // Tabulated at the exact base-ten octave frequency, to one decimal.
        const double fExact = 1000.0 * std::pow(10.0, 0.3 * (static_cast<int>(i) - 7));
        EXPECT_NEAR(CMidBandFrequencies1_1::m_f32AWeighting_dB_OffsetTable[i], aWeighting(fExact), 0.051)
            << "band " << i;
    }
    EXPECT_EQ(CMidBandFrequencies1_1::m_f32AWeighting_dB_OffsetTable[CMidBandFrequencies1_1::HZ_1000], 0.0f);
    EXPECT_EQ(CMidBandFrequencies1_1::m_f32AWeighting_dB_OffsetTable[CMidBandFrequencies1_1::HZ_16000], -6.6f);
}
}  // namespace mid_band_frequencies_test
