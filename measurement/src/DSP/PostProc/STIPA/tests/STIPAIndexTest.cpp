// The speech transmission index of a modulation table: the edge cases of the
// band calculation and the masking of each edition, and random tables
// against an IEC 60268-16 computation in Python.

#include "DSP/PostProc/STIPA/STIPAMTICalculation.h"
#include "DSP/PostProc/STIPA/tests/StipaOracle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <sstream>

namespace stipa_index_test
{

using namespace Qor_Engine;

namespace
{
// The edition is a static member shared by all calculations, so a test that changes it must put it
// back, also when an ASSERT leaves the test early.
class CStipaEditionGuard
{
public:
    CStipaEditionGuard() : m_eSaved(CSTIPAMTICalculation::m_eStiEdition) {}
    ~CStipaEditionGuard() { CSTIPAMTICalculation::m_eStiEdition = m_eSaved; }

private:
    CStipaEdition::Enum m_eSaved;
};

CStipaMfTable::SData table(float f32M, float f32LevelDb)
{
    CStipaMfTable::SData t{};
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
    {
        t.MF1[j] = f32M;
        t.MF2[j] = f32M;
        t.LZeq[j] = f32LevelDb;
        t.Status[j] = CResultErrorState::OK;
    }
    return t;
}

// A table used only for its levels, as ambient noise; the zero modulation is a filler.
CStipaMfTable::SData levels(float f32LevelDb)
{
    return table(0.0f, f32LevelDb);
}

// Both setters take pointers, so the table and the noise stay alive until the calculation has
// returned. The default ambient level of 0 dB is not "no noise" but an intensity of 1, negligible
// beside 10^7 at 70 dB.
float indexOf(const CStipaMfTable::SData& t, float f32AmbientDb = 0.0f)
{
    CSTIPAFullResult full;
    full.SetMft(&t, CResultErrorState::OK);
    const CStipaMfTable::SData noise = levels(f32AmbientDb);
    full.setBackgroundNoiseLevel(&noise);
    return full.calcStipaValue();
}
}  // namespace

TEST(STIPAIndex, UniformTablesOfEditionFour)
{
    CStipaEditionGuard guard;
    CSTIPAMTICalculation::m_eStiEdition = CStipaEdition::EDITION_4;
    EXPECT_NEAR(indexOf(table(1.0f, 70.0f)), 1.0f, 5e-4f);
    // A ratio of 0.5 alone would give exactly 0.5. Masking at 70 dB adds 10^-2.48 = 0.0033 of the
    // band's intensity, so the ratio falls to about 0.4983, the signal-to-noise ratio to about
    // -0.03 dB and the index to (15 - 0.03) / 30 = 0.499. With a ratio of 1 the same loss does not
    // show, because the signal-to-noise ratio is clipped at 15 dB.
    EXPECT_EQ(RoundStipaIndex(indexOf(table(0.5f, 70.0f))), 0.499f);
    EXPECT_EQ(RoundStipaIndex(indexOf(table(0.0f, 70.0f))), 0.0f);

    // An undefined 8 kHz level makes the whole index undefined.
    CStipaMfTable::SData t = table(1.0f, 70.0f);
    // Negative zero is the marker for an undefined value.
    t.LZeq[6] = -0.0f;
    CSTIPAFullResult full;
    full.SetMft(&t, CResultErrorState::FAULT);
    const CMeasVal::SData v = full.getStipaValue();
    // The bits are compared because -0.0f == 0.0f holds, so a plain comparison would also accept a
    // real index of zero.
    EXPECT_EQ(std::bit_cast<uint32_t>(v.Value), 0x80000000u);
    EXPECT_EQ(v.Attr.RangeViolation, 0);
    EXPECT_EQ(v.Attr.LimitViolation, 0);
    // The state given to SetMft comes back in the attribute even though the value is undefined.
    EXPECT_EQ(v.Attr.State, CResultErrorState::FAULT);
    EXPECT_EQ(v.Attr.UnitScale, 4);
}

TEST(STIPAIndex, MaskingFactorOfEachEdition)
{
    CStipaEditionGuard guard;
    struct SCase
    {
        CStipaEdition::Enum eEdition;
        float f32LevelDb;
        double f64Factor;
    };
    // The levels sit on and just below the limits where the formula changes. For edition 4 at 62.9
    // dB the exponent is (31.45 - 65) / 10 = -3.355, and at 63.0 dB it is -3.35. An edition value
    // outside the enumeration has to give no masking at all.
    const SCase kaCases[] = {
        {CStipaEdition::EDITION_4, 40.0f, std::pow(10.0, -4.5)},
        {CStipaEdition::EDITION_4, 62.9f, std::pow(10.0, (0.5 * 62.9 - 65.0) / 10.0)},
        {CStipaEdition::EDITION_4, 63.0f, std::pow(10.0, -3.35)},
        {CStipaEdition::EDITION_4, 67.0f, std::pow(10.0, (0.5 * 67.0 - 59.8) / 10.0)},
        {CStipaEdition::EDITION_4, 99.9f, std::pow(10.0, (0.5 * 99.9 - 59.8) / 10.0)},
        {CStipaEdition::EDITION_4, 100.0f, 0.1},
        {CStipaEdition::EDITION_5, 63.0f, std::pow(10.0, -3.35)},
        {CStipaEdition::EDITION_3, 44.9f, 0.0},
        {CStipaEdition::EDITION_3, 45.0f, 0.0001},
        {CStipaEdition::EDITION_3, 64.9f, 0.000316},
        {CStipaEdition::EDITION_3, 95.0f, 0.1},
        {CStipaEdition::EDITION_2, 20.0f, 0.00031622776},
        {CStipaEdition::EDITION_2, 110.0f, 0.00031622776},
        {static_cast<CStipaEdition::Enum>(7), 70.0f, 0.0},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "edition " << c.eEdition << " at " << c.f32LevelDb << " dB");
        CSTIPAMTICalculation::m_eStiEdition = c.eEdition;
        // The tolerance is relative, with a small absolute part so that the cases expecting 0.0
        // still have one.
        EXPECT_NEAR(CSTIPAMTICalculation::getMaskingFact(c.f32LevelDb), c.f64Factor, 1e-6 * c.f64Factor + 1e-12);
    }
}

TEST(STIPAIndex, MaskersThresholdsAndAmbientNoiseOfTheBands)
{
    CStipaEditionGuard guard;
    CSTIPAMTICalculation::m_eStiEdition = CStipaEdition::EDITION_4;
    CSTIPAFullResult full;
    const CStipaMfTable::SData t = table(0.8f, 70.0f);
    full.SetMft(&t, CResultErrorState::OK);
    const CStipaMfTable::SData noise = levels(0.0f);
    full.setBackgroundNoiseLevel(&noise);
    // The index is not needed; the call runs the band calculation before the intensities are read.
    full.calcStipaValue();
    // The 125 Hz band has no masker; every other band is masked by the next
    // lower band's level and noise: (10^7 + 1) * amf(70 dB).
    EXPECT_EQ(full.GetBand(6).GetMaskingIntensity(), 0.0f);
    // GetBand counts from the highest band down, the reverse of the table, where index 6 is 8 kHz.
    // Band k is therefore masked by band k + 1, here with about 10^7 * 0.00331 = 33,113.
    const double f64Mask = (1e7 + 1.0) * std::pow(10.0, (0.5 * 70.0 - 59.8) / 10.0);
    for (unsigned k = 0; k < 6; ++k)
        EXPECT_NEAR(full.GetBand(k).GetMaskingIntensity(), f64Mask, 1e-5 * f64Mask) << k;
    // An ambient-noise level of 0 dB is an intensity of 1.
    for (unsigned k = 0; k < STIPA_OCTAVE_BANDS; ++k)
        EXPECT_EQ(full.GetBand(k).GetAmbientIntensity(), 1.0f);
    // Quantisation: 70.04 dB counts as 70.0, 0.804 as 0.80.
    CStipaMfTable::SData near = t;
    for (unsigned j = 0; j < STIPA_BANDS_N; ++j)
    {
        near.LZeq[j] = 70.04f;
        near.MF1[j] = 0.804f;
    }
    // Exact equality is intended: after quantisation both tables feed identical numbers into the
    // calculation.
    EXPECT_EQ(indexOf(near), indexOf(t));
}

// 20 random tables of editions 4 and 5 with random ambient noise against
// the Python computation.
TEST(STIPAIndex, AgreesWithAnIecComputationInPython)
{
    CStipaEditionGuard guard;
    // The fixed seed repeats the same tables on each run. The editions alternate, and the first
    // ten tables have 0 dB ambient noise. The print order of levels, both ratio sets and noise
    // must match the reading loops below.
    const std::string strProgram = zeltest::stipaOraclePython() + R"PY(
import random
random.seed(60268)
for i in range(20):
    ed = 1 if i % 2 == 0 else 0
    L = [random.uniform(40, 90) for _ in range(7)]
    m1 = [random.uniform(0.1, 1.0) for _ in range(7)]
    m2 = [random.uniform(0.1, 1.0) for _ in range(7)]
    Lan = [random.uniform(0, 60) if i >= 10 else 0.0 for _ in range(7)]
    print(ed, ' '.join(repr(v) for v in L + m1 + m2 + Lan), repr(sti(ed, L, m1, m2, Lan)))
)PY";
    const zeltest::SCommandResult r = zeltest::runPythonScript(strProgram);
    ASSERT_EQ(r.iExitCode, 0) << r.strOutput;
    const std::vector<std::string> lines = zeltest::splitLines(r.strOutput);
    // Without the count, a script that printed nothing would pass, since the loop would have no
    // line to check.
    ASSERT_EQ(lines.size(), 20u);
    for (const std::string& strLine : lines)
    {
        SCOPED_TRACE(strLine);
        std::istringstream in(strLine);
        unsigned u32Edition = 0;
        in >> u32Edition;
        CStipaMfTable::SData t{}, noise{};
        for (float& f : t.LZeq)
            in >> f;
        for (float& f : t.MF1)
            in >> f;
        for (float& f : t.MF2)
            in >> f;
        for (float& f : noise.LZeq)
            in >> f;
        double f64Expected = 0.0;
        in >> f64Expected;
        // One check is enough: once an extraction fails, the stream stays failed for those that
        // follow.
        ASSERT_FALSE(in.fail());
        CSTIPAMTICalculation::m_eStiEdition = static_cast<CStipaEdition::Enum>(u32Edition);
        CSTIPAFullResult full;
        full.SetMft(&t, CResultErrorState::OK);
        full.setBackgroundNoiseLevel(&noise);
        EXPECT_NEAR(full.calcStipaValue(), f64Expected, 0.001);
    }
}

TEST(STIPAIndex, RoundingToThreeDecimalsHalvesAwayFromZero)
{
    EXPECT_EQ(RoundStipaIndex(0.4996f), 0.5f);
    EXPECT_EQ(RoundStipaIndex(0.1234f), 0.123f);
    // 0.0625 * 1000 is exactly 62.5, so the rounding rule alone decides and no float error can tip
    // it.
    EXPECT_EQ(RoundStipaIndex(0.0625f), 0.063f);  // exactly representable half
    EXPECT_EQ(RoundStipaIndex(-0.0625f), -0.063f);
    // Rounding must keep the sign of negative zero, or an undefined index would turn into a valid
    // 0.
    EXPECT_EQ(std::bit_cast<uint32_t>(RoundStipaIndex(-0.0f)), 0x80000000u);
}
}  // namespace stipa_index_test
