// The signal processing's unit conversion at the point where levels leave
// the thread: no absolute level below the floor of no signal.

#include "DSP/SLM/DSPUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dsp_unit_test
{

using namespace Qor_Engine;

namespace
{
bool isUndef(float f)
{
    return std::signbit(f) && f == 0.0f;
}
}  // namespace

// Mean squares in V^2 at 0.02 V/Pa. 1 Pa RMS (0.02 V) is 93.98 dB SPL by
// definition; a tiny positive mean square, whose logarithm would read some
// hundreds of dB below zero, reads the floor of -146 dB, in every absolute
// level unit, in the single and the vector forms. Undefined stays so.
TEST(CDSPUnit, AbsoluteLevelsNeverLieBelowTheFloor)
{
    CDSPUnit unit;
    unit.SetSensitivity(0.02);
    struct SCase
    {
        float f32MeanSquare;
        CUnits::Enum eTo;
        double f64Expected;  // NaN: undefined
    };
    const SCase kaCases[] = {
        {0.0004f, CUnits::DBSPL, 20.0 * std::log10(1.0 / 20e-6)},
        {0.0004f, CUnits::DBV, 10.0 * std::log10(0.0004)},
        {1e-40f, CUnits::DBSPL, -146.0},
        {1e-40f, CUnits::DBV, -146.0},
        {1e-40f, CUnits::DBU, -146.0},
        {1e-30f, CUnits::DBSPL, -146.0},  // -300 dBV + 128 dB: still below
        {-0.0f, CUnits::DBSPL, std::nan("")},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.f32MeanSquare << " V^2 to unit " << c.eTo);
        float f32 = c.f32MeanSquare;
        EXPECT_TRUE(unit.convertValueInplace(CUnits::VOLT_SQUARE, c.eTo, &f32));
        std::vector<float> v(3, c.f32MeanSquare);
        EXPECT_TRUE(unit.convertVectorInPlace(CUnits::VOLT_SQUARE, c.eTo, v.data(), 3));
        for (float x : {f32, v[0], v[2]})
        {
            if (std::isnan(c.f64Expected))
            {
                EXPECT_TRUE(isUndef(x));
            }
            else
            {
                EXPECT_NEAR(x, c.f64Expected, 0.001);
            }
        }
    }
}
}  // namespace dsp_unit_test
