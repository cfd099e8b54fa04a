// Unit conversion against textbook acoustics: dBV re 1 V, dBu re 0.6 V^2
// (0.7746 V), SPL re 20 uPa, a microphone of S V/Pa turning p Pa into p*S V,
// P = V^2/R. The expected values are computed here from those definitions,
// never from the converter's constants.

#include "units/UnitConv.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace unit_conv_test
{
namespace
{
using namespace Qor_Engine;
using U = CUnits;

constexpr double P_REF = 20e-6;   // Pa
// Kept as a square so that a mean square divides by it directly, with a factor of 10 and not 20: 1
// V^2 is 10*lg(1/0.6) = 2.218 dBu.
constexpr double U_REF_SQ = 0.6;  // V^2
constexpr double S_V_PER_PA = 0.02;
constexpr double R_OHM = 8.0;

double lg(double x) { return std::log10(x); }
// Volts over sensitivity gives pascals, and those over P_REF give the level: 0.1 V / 0.02 = 5 Pa,
// 5 / 20e-6 = 250000, which is 107.96 dB.
double splOfVolts(double v) { return 20.0 * lg(v / S_V_PER_PA / P_REF); }
double voltsOfSpl(double l) { return P_REF * std::pow(10.0, l / 20.0) * S_V_PER_PA; }

// The converter takes the sensitivity and the impedance by pointer, and a null pointer means "not
// available". These two are the ones most tests pass.
const CMicSensitivity kSensitivity{S_V_PER_PA};
const double kImpedance = R_OHM;

// Comparing representations is needed for the special values: NaN never equals itself, and the
// undefined -0.0 equals 0.0f.
uint32_t bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float undefinedFloat()
{
    const uint32_t u = FLOAT_UNDEF_BITS;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// Inputs and expectations are held in double; the input is narrowed to float only when a test
// hands it to the converter.
struct SConvCase
{
    U::Enum eIn;
    double f64In;
    U::Enum eOut;
    double f64Expected;
};

// One voltage, 0.1 V, seen in every unit; each row converts one of its forms
// into another.
const double V = 0.1;
// At 0.1 V the other forms are 0.01 V^2, -20 dBV, -7.78 dBu, 107.96 dB SPL and 0.00125 W into 8
// ohm. A few rows start from 1 V^2 or 94 dB instead. The table runs through both the single-value
// and the vector form, so a pair belongs here only if both can convert it.
const std::vector<SConvCase> kaVoltageForms = {
    {U::VOLT_SQUARE, 1.0, U::DBV, 0.0},
    {U::VOLT_SQUARE, 1.0, U::DBU, 10.0 * lg(1.0 / U_REF_SQ)},
    {U::VOLT_SQUARE, 1.0, U::DBSPL, splOfVolts(1.0)},
    {U::VOLT_SQUARE, V * V, U::VOLT, V},
    {U::VOLT, V, U::DBV, -20.0},
    {U::VOLT, V, U::DBU, 10.0 * lg(V * V / U_REF_SQ)},
    {U::VOLT, V, U::DBSPL, splOfVolts(V)},
    {U::VOLT, V, U::WATT, V * V / R_OHM},
    {U::VOLT, V, U::VOLT_SQUARE, V * V},
    {U::DBV, -20.0, U::VOLT, V},
    {U::DBV, -20.0, U::DBU, 10.0 * lg(V * V / U_REF_SQ)},
    {U::DBV, -20.0, U::DBSPL, splOfVolts(V)},
    {U::DBV, -20.0, U::WATT, V * V / R_OHM},
    {U::DBV, -20.0, U::VOLT_SQUARE, V * V},
    {U::DBU, 10.0 * lg(V * V / U_REF_SQ), U::VOLT, V},
    {U::DBU, 10.0 * lg(V * V / U_REF_SQ), U::DBV, -20.0},
    {U::DBU, 10.0 * lg(V * V / U_REF_SQ), U::DBSPL, splOfVolts(V)},
    {U::DBU, 10.0 * lg(V * V / U_REF_SQ), U::WATT, V * V / R_OHM},
    {U::DBU, 10.0 * lg(V * V / U_REF_SQ), U::VOLT_SQUARE, V * V},
    {U::DBSPL, 94.0, U::VOLT, voltsOfSpl(94.0)},
    {U::DBSPL, splOfVolts(V), U::DBV, -20.0},
    {U::DBSPL, splOfVolts(V), U::DBU, 10.0 * lg(V * V / U_REF_SQ)},
    {U::DBSPL, splOfVolts(V), U::WATT, V * V / R_OHM},
    {U::DBSPL, splOfVolts(V), U::VOLT_SQUARE, V * V},
    {U::WATT, V * V / R_OHM, U::VOLT, V},
    {U::WATT, V * V / R_OHM, U::DBV, -20.0},
    {U::WATT, V * V / R_OHM, U::DBU, 10.0 * lg(V * V / U_REF_SQ)},
    {U::WATT, V * V / R_OHM, U::DBSPL, splOfVolts(V)},
    {U::WATT, V * V / R_OHM, U::VOLT_SQUARE, V * V},
};

// Pairs that run as single values only. Ratios are amplitude ratios, hence the factor 20: 0.5 is
// -6.02 dB. The penalty line is 9/5 * (prominence - 5), so 10 dB gives 9 dB. A ratio or percentage
// of zero or less takes the -146 dB floor.
const std::vector<SConvCase> kaOtherPairs = {
    {U::DB_RELATIVE, 20.0 * lg(0.5), U::RELATIVE_X1, 0.5},
    {U::DB_RELATIVE, 20.0 * lg(0.5), U::RELATIVE_PERCENT, 50.0},
    {U::RELATIVE_X1, 0.5, U::RELATIVE_PERCENT, 50.0},
    {U::RELATIVE_X1, 0.5, U::DB_RELATIVE, 20.0 * lg(0.5)},
    {U::RELATIVE_X1, 0.0, U::DB_RELATIVE, -146.0},
    {U::RELATIVE_PERCENT, 50.0, U::RELATIVE_X1, 0.5},
    {U::RELATIVE_PERCENT, 50.0, U::DB_RELATIVE, 20.0 * lg(0.5)},
    {U::RELATIVE_PERCENT, -3.0, U::DB_RELATIVE, -146.0},
    // CIS = 1 + lg(STI)
    {U::STI, 0.5, U::CIS, 1.0 + lg(0.5)},
    {U::STI, 1.0, U::CIS, 1.0},
    {U::STI, 0.1, U::CIS, 0.0},
    {U::CIS, 1.0 + lg(0.5), U::STI, 0.5},
    {U::DEG_CELSIUS, 100.0, U::DEG_FAHRENHEIT, 212.0},
    {U::DEG_CELSIUS, -40.0, U::DEG_FAHRENHEIT, -40.0},
    {U::DEG_FAHRENHEIT, 212.0, U::DEG_CELSIUS, 100.0},
    {U::DEG_FAHRENHEIT, 32.0, U::DEG_CELSIUS, 0.0},
    // A prominence of 5 dB carries no penalty; 9 dB of penalty per 5 dB of prominence.
    {U::DB_PROMINENCE, 5.0, U::DB_PENALTY, 0.0},
    {U::DB_PROMINENCE, 10.0, U::DB_PENALTY, 9.0},
    {U::DB_PENALTY, 9.0, U::DB_PROMINENCE, 10.0},
};

// A failed ASSERT leaves only this helper, so the caller's loop goes on with the next row, and the
// trace names the row that failed. The tolerance is relative above a magnitude of 1 and a fixed
// 1e-5 below it, which keeps rows that expect 0 testable.
void expectSingle(const SConvCase& c)
{
    SCOPED_TRACE(testing::Message() << "in " << c.eIn << " value " << c.f64In << " out " << c.eOut);
    float f = static_cast<float>(c.f64In);
    ASSERT_TRUE(UnitConv::convertInPlace(&f, c.eIn, c.eOut, &kSensitivity, &kImpedance));
    EXPECT_NEAR(f, c.f64Expected, 1e-5 * std::max(1.0, std::fabs(c.f64Expected)));
}

TEST(UnitConvTest, SingleValuesFollowTheTextbookDefinitions)
{
    for (const SConvCase& c : kaVoltageForms)
        expectSingle(c);
    for (const SConvCase& c : kaOtherPairs)
        expectSingle(c);
}

TEST(UnitConvTest, OneVoltSquaredInTheLevelUnits)
{
    float f = 1.0f;
    ASSERT_TRUE(UnitConv::convertInPlace(&f, U::VOLT_SQUARE, U::DBV, &kSensitivity, &kImpedance));
    // Exact comparison is possible because the logarithm of 1 is exactly 0.
    EXPECT_EQ(f, 0.0f);
    f = 1.0f;
    ASSERT_TRUE(UnitConv::convertInPlace(&f, U::VOLT_SQUARE, U::DBU, &kSensitivity, &kImpedance));
    EXPECT_FLOAT_EQ(f, 2.2184875f);
    // 1 V from a 20 mV/Pa microphone is 50 Pa.
    f = 1.0f;
    ASSERT_TRUE(UnitConv::convertInPlace(&f, U::VOLT_SQUARE, U::DBSPL, &kSensitivity, &kImpedance));
    // 50 Pa over 20 uPa is 2.5e6, and 20*lg of that is 127.9588 dB. The plain number on the next
    // line guards against a mistake in the formula itself.
    EXPECT_NEAR(f, 20.0 * lg(50.0 / P_REF), 1e-4);
    EXPECT_NEAR(f, 127.96, 0.005);
}

// Both arguments differ from the file-wide constants, so a converter that used a built-in
// sensitivity or impedance would fail. 1 V at 50 mV/Pa is 20 Pa, or 120 dB; 4 V across 16 ohm is
// 16/16 = 1 W.
TEST(UnitConvTest, TheSensitivityAndImpedanceInUseAreTheOnesPassed)
{
    const CMicSensitivity fiftyMilliVolts(0.05);
    float f = 1.0f;
    ASSERT_TRUE(UnitConv::convertInPlace(&f, U::VOLT_SQUARE, U::DBSPL, &fiftyMilliVolts, &kImpedance));
    EXPECT_NEAR(f, 20.0 * lg(1.0 / 0.05 / P_REF), 1e-4);

    const double f64SixteenOhm = 16.0;
    f = 4.0f;
    ASSERT_TRUE(UnitConv::convertInPlace(&f, U::VOLT, U::WATT, &kSensitivity, &f64SixteenOhm));
    EXPECT_FLOAT_EQ(f, 1.0f);
}

// Zero or less has no level: the dB units take their floor, a voltage is 0 V.
TEST(UnitConvTest, NonPositiveLinearValuesTakeTheFloor)
{
    const double S = 20.0 * lg(S_V_PER_PA);
    // The floor depends on the source unit. A mean square goes straight to -146 in whichever level
    // unit is asked for. A voltage is floored as -146 dBV and then shifted like a normal level:
    // +2.22 gives -143.78 dBu, and +93.98 + 33.98 gives -18.04 dB SPL, where S is -33.98 dB.
    const std::vector<SConvCase> aCases = {
        {U::VOLT_SQUARE, 0.0, U::DBV, -146.0},
        {U::VOLT_SQUARE, 0.0, U::DBU, -146.0},
        {U::VOLT_SQUARE, 0.0, U::DBSPL, -146.0},
        {U::VOLT_SQUARE, -1e-9, U::DBV, -146.0},
        // -146 dBV in the other level units.
        {U::VOLT, 0.0, U::DBV, -146.0},
        {U::VOLT, 0.0, U::DBU, -146.0 + 10.0 * lg(1.0 / U_REF_SQ)},
        {U::VOLT, -1.0, U::DBSPL, -146.0 + 20.0 * lg(1.0 / P_REF) - S},
        {U::WATT, 0.0, U::DBV, -146.0},
    };
    for (const SConvCase& c : aCases)
        expectSingle(c);
}

// A mean square of zero used to come out as -146 "volts" from the single-value
// form while the vector form kept 0; both give 0 V, and no form gives a
// negative voltage.
TEST(UnitConvTest, ZeroOrNegativeMeanSquareIsZeroVolts)
{
    for (float fIn : {0.0f, -0.25f})
    {
        SCOPED_TRACE(fIn);
        float f = fIn;
        ASSERT_TRUE(UnitConv::convertInPlace(&f, U::VOLT_SQUARE, U::VOLT, &kSensitivity, &kImpedance));
        EXPECT_EQ(f, 0.0f);
        // The second element shows that the loop goes on after a value without a root: 0.25 V^2 is
        // 0.5 V.
        float af[] = {fIn, 0.25f};
        ASSERT_TRUE(UnitConv::convertVectorInPlace(af, 2, U::VOLT_SQUARE, U::VOLT, &kSensitivity, &kImpedance));
        EXPECT_EQ(af[0], 0.0f);
        EXPECT_FLOAT_EQ(af[1], 0.5f);
    }
}

TEST(UnitConvTest, UndefinedAndNanPassEveryConversionUnchanged)
{
    const float fNan = std::numeric_limits<float>::quiet_NaN();
    struct SPair
    {
        U::Enum eIn, eOut;
    };
    // The last rows would fail for a defined value.
    const SPair aPairs[] = {{U::VOLT_SQUARE, U::DBSPL}, {U::VOLT_SQUARE, U::VOLT}, {U::DBV, U::VOLT},
                            {U::STI, U::CIS},           {U::DBSPL, U::VOLT},       {U::DB_HYSTERESIS, U::DBV}};
    for (const SPair& p : aPairs)
    {
        SCOPED_TRACE(testing::Message() << p.eIn << " -> " << p.eOut);
        for (float fIn : {undefinedFloat(), fNan})
        {
            float f = fIn;
            // The sensitivity is null although the DBSPL pairs need one. An undefined value must
            // therefore be let through before a missing sensitivity or an unsupported pair can
            // raise an error.
            EXPECT_TRUE(UnitConv::convertInPlace(&f, p.eIn, p.eOut, nullptr, &kImpedance));
            EXPECT_EQ(bits(f), bits(fIn));
        }
    }
}

// A NaN element of a mean-square vector used to become -146 dB, a level out of
// nothing; it stays NaN like in every other form.
TEST(UnitConvTest, VectorsSkipUndefinedAndNanElements)
{
    const float fNan = std::numeric_limits<float>::quiet_NaN();
    for (U::Enum eIn : {U::VOLT_SQUARE, U::VOLT, U::DBV, U::DBU, U::DBSPL, U::WATT})
    {
        SCOPED_TRACE(eIn);
        // The units must differ, because equal units return at once and the middle element would
        // keep its 1.0.
        const U::Enum eOut = eIn == U::DBV ? U::DBU : U::DBV;
        // The valid element sits between the two skipped ones, so stopping at the first NaN would
        // leave it unconverted and fail the check below.
        float af[] = {fNan, 1.0f, undefinedFloat()};
        ASSERT_TRUE(UnitConv::convertVectorInPlace(af, 3, eIn, eOut, &kSensitivity, &kImpedance));
        EXPECT_TRUE(std::isnan(af[0]));
        EXPECT_NE(af[1], 1.0f);
        EXPECT_EQ(bits(af[2]), FLOAT_UNDEF_BITS);
    }
    // The 0.0f here is a real level, not the undefined value, which is -0.0: 0 dBV has to become 1
    // V^2. 100 dBV becomes 10^(100/10) = 1e10 V^2.
    float af[] = {fNan, 0.0f, 100.0f, undefinedFloat()};
    ASSERT_TRUE(UnitConv::convertUnitVectorToVoltsquareInPlace(af, 4, U::DBV, &kSensitivity, &kImpedance));
    EXPECT_TRUE(std::isnan(af[0]));
    EXPECT_FLOAT_EQ(af[1], 1.0f);
    EXPECT_FLOAT_EQ(af[2], 1e10f);
    EXPECT_EQ(bits(af[3]), FLOAT_UNDEF_BITS);
}

TEST(UnitConvTest, VectorsConvertLikeTheTextbook)
{
    for (const SConvCase& c : kaVoltageForms)
    {
        SCOPED_TRACE(testing::Message() << "in " << c.eIn << " out " << c.eOut);
        // Three equal elements, so that the first, a middle and the last position are all checked
        // against the same expectation.
        float af[3] = {static_cast<float>(c.f64In), static_cast<float>(c.f64In), static_cast<float>(c.f64In)};
        ASSERT_TRUE(UnitConv::convertVectorInPlace(af, 3, c.eIn, c.eOut, &kSensitivity, &kImpedance));
        for (float f : af)
            EXPECT_NEAR(f, c.f64Expected, 1e-5 * std::max(1.0, std::fabs(c.f64Expected)));
    }
}

// Levels of a spectrum go out to a display and come back for a restore.
TEST(UnitConvTest, MeanSquareVectorsRoundTripThroughEveryLevelUnit)
{
    // The smallest value is -120 dBV, still above the -146 dB floor; an element at the floor could
    // not be restored.
    const std::vector<float> aMeanSquare = {1e-12f, 3.3e-7f, 0.0004f, 1.0f, 25.0f};
    for (U::Enum eUnit : {U::VOLT, U::DBV, U::DBU, U::DBSPL})
    {
        SCOPED_TRACE(eUnit);
        std::vector<float> af = aMeanSquare;
        ASSERT_TRUE(UnitConv::convertVoltsquareVectorToUnitInPlace(af.data(), static_cast<int>(af.size()), eUnit,
                                                                   &kSensitivity, &kImpedance));
        // The way back needs the same sensitivity as the way out, since the dB SPL level is
        // shifted by it.
        ASSERT_TRUE(UnitConv::convertUnitVectorToVoltsquareInPlace(af.data(), static_cast<int>(af.size()), eUnit,
                                                                   &kSensitivity, &kImpedance));
        // The tolerance is scaled by each element because the values span more than 13 decades;
        // one absolute limit wide enough for 25 would accept anything for 1e-12.
        for (std::size_t i = 0; i < af.size(); ++i)
            EXPECT_NEAR(af[i], aMeanSquare[i], 2e-5 * aMeanSquare[i]) << "element " << i;
    }
}

TEST(UnitConvTest, MissingSensitivityFailsAndKeepsTheValue)
{
    // One failure leaves two messages: the throw logs the cause and the unit numbers at DEBUG, and
    // the in-place form that catches it logs the text and the unit names at ERROR. The numbers in
    // the expected text are the enum values, so renumbering CUnits changes them.
    zeltest::CLogCapture log;
    float f = 94.0f;
    EXPECT_FALSE(UnitConv::convertInPlace(&f, U::DBSPL, U::VOLT, nullptr, &kImpedance));
    EXPECT_EQ(f, 94.0f);
    EXPECT_EQ(log.count(ERROR, "Failed to convert units (value): Missing mic sensitivity (in: dB - out: V)"), 1u);
    EXPECT_EQ(log.count(DEBUG, "Throwing a unitconversion_exception: cause 2 - in: 4, out: 1"), 1u);

    float af[] = {1.0f, 2.0f};
    EXPECT_FALSE(UnitConv::convertVectorInPlace(af, 2, U::VOLT_SQUARE, U::DBSPL, nullptr, &kImpedance));
    // The missing sensitivity is noticed before the first element is written, so nothing is half
    // converted. The mean square has an empty unit name, which is why the text below has two
    // blanks after "in:".
    EXPECT_EQ(af[0], 1.0f);
    EXPECT_EQ(log.count(ERROR, "Failed to convert units (vector): Missing mic sensitivity (in:  - out: dB)"), 1u);
}

// The flag separates a null impedance pointer from a pointer to 0.0, which are different errors:
// cause 3 for the missing reference, cause 1 for the division by zero.
struct SErrorCase
{
    const char* pszName;
    U::Enum eIn;
    U::Enum eOut;
    bool bWithImpedance;
    double f64Impedance;
    int iCause;
};

// The cause is read from the DEBUG line that every raised error leaves.
TEST(UnitConvTest, UndefinedConversionsFailWithTheirCause)
{
    // An unsupported source gives cause 6, and a supported source with an unsupported destination
    // gives cause 5. Direction matters for the time units: SECONDS into MILLISECONDS is refused
    // here, while MILLISECONDS into SECONDS counts as nothing to do in a later test.
    const SErrorCase aCases[] = {
        {"no impedance", U::VOLT, U::WATT, false, 0.0, 3},
        {"zero impedance", U::DBV, U::WATT, true, 0.0, 1},
        {"no impedance from power", U::WATT, U::VOLT, false, 0.0, 3},
        {"destination not in the table", U::DBV, U::HERTZ, true, 8.0, 5},
        {"temperature into a level", U::DEG_CELSIUS, U::DBV, true, 8.0, 5},
        {"calibrator level", U::DB_CALIBRATOR, U::DBV, true, 8.0, 6},
        {"hysteresis", U::DB_HYSTERESIS, U::DBSPL, true, 8.0, 6},
        {"unit beyond the convertible ones", U::SECONDS, U::MILLISECONDS, true, 8.0, 6},
    };
    for (const SErrorCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        zeltest::CLogCapture log;
        // Any defined, non-zero value will do; an undefined one would pass unchanged and report
        // success.
        float f = 0.5f;
        EXPECT_FALSE(UnitConv::convertInPlace(&f, c.eIn, c.eOut, &kSensitivity,
                                              c.bWithImpedance ? &c.f64Impedance : nullptr));
        EXPECT_EQ(f, 0.5f);
        const std::string strCause = "cause " + std::to_string(c.iCause) + " - in: " + std::to_string(c.eIn) +
                                     ", out: " + std::to_string(c.eOut);
        EXPECT_EQ(log.count(DEBUG, strCause), 1u);
        // Looking the text up by the same number ties the ERROR message to the cause in the DEBUG
        // line, so the text list must stay in the order of ECause.
        EXPECT_EQ(log.count(ERROR, unitconversion_exception::m_whattextlist[c.iCause]), 1u);
    }
}

TEST(UnitConvTest, VectorsHaveNoMethodForTheSmallUnits)
{
    zeltest::CLogCapture log;
    float af[] = {20.0f, 30.0f};
    // Neither temperature unit needs a sensitivity or an impedance, so the null pointers play no
    // part in this failure.
    EXPECT_FALSE(UnitConv::convertVectorInPlace(af, 2, U::DEG_CELSIUS, U::DEG_FAHRENHEIT, nullptr, nullptr));
    EXPECT_EQ(af[0], 20.0f);
    EXPECT_EQ(log.count(DEBUG, "cause 7 - in: 13, out: 14"), 1u);
    EXPECT_EQ(log.count(ERROR, "(vector): This conversion has no vector method implemented"), 1u);
    // The single value converts.
    float f = 20.0f;
    EXPECT_TRUE(UnitConv::convertInPlace(&f, U::DEG_CELSIUS, U::DEG_FAHRENHEIT, nullptr, nullptr));
    // 20 * 1.8 + 32 = 68.
    EXPECT_FLOAT_EQ(f, 68.0f);

    // A source that has no conversion at all reports cause 6 even in the vector form; cause 7 is
    // kept for pairs that convert only as single values.
    float afHyst[] = {1.0f};
    EXPECT_FALSE(UnitConv::convertVectorInPlace(afHyst, 1, U::DB_HYSTERESIS, U::DBV, nullptr, nullptr));
    EXPECT_EQ(log.count(DEBUG, "cause 6 - in: 7, out: 2"), 1u);
}

TEST(UnitConvTest, NothingToDoIsASuccess)
{
    // Declared first so that its final count covers every call in this test: a success must not
    // log a conversion error either.
    zeltest::CLogCapture log;
    struct SPair
    {
        U::Enum eIn, eOut;
    };
    // Units without a conversion of their own, equal units, NONE on either side.
    const SPair aPairs[] = {{U::HERTZ, U::DBV},   {U::MILLISECONDS, U::SECONDS}, {U::PERCENTILE, U::NONE},
                            {U::OHM, U::WATT},    {U::VOLT_PER_PA, U::DBV},      {U::DBV, U::DBV},
                            {U::NONE, U::DBSPL},  {U::VOLT_SQUARE, U::NONE},     {U::DB_HYSTERESIS, U::NONE}};
    for (const SPair& p : aPairs)
    {
        SCOPED_TRACE(testing::Message() << p.eIn << " -> " << p.eOut);
        float f = 3.5f;
        EXPECT_TRUE(UnitConv::convertInPlace(&f, p.eIn, p.eOut, nullptr, nullptr));
        EXPECT_EQ(f, 3.5f);
        float af[] = {3.5f};
        EXPECT_TRUE(UnitConv::convertVectorInPlace(af, 1, p.eIn, p.eOut, nullptr, nullptr));
        EXPECT_EQ(af[0], 3.5f);
    }
    EXPECT_TRUE(UnitConv::convertInPlace(nullptr, U::VOLT_SQUARE, U::DBV, nullptr, nullptr));
    EXPECT_TRUE(UnitConv::convertVectorInPlace(nullptr, 4, U::VOLT_SQUARE, U::DBV, nullptr, nullptr));
    float af[] = {1.0f};
    // An empty vector succeeds although DBSPL lacks its sensitivity, so the count is looked at
    // before the needs of the unit. A negative count is treated the same way below.
    EXPECT_TRUE(UnitConv::convertVectorInPlace(af, 0, U::VOLT_SQUARE, U::DBSPL, nullptr, nullptr));
    EXPECT_TRUE(UnitConv::convertVoltsquareVectorToUnitInPlace(nullptr, 3, U::DBSPL, nullptr, nullptr));
    EXPECT_TRUE(UnitConv::convertUnitVectorToVoltsquareInPlace(af, -1, U::DBSPL, nullptr, nullptr));
    EXPECT_EQ(af[0], 1.0f);
    EXPECT_EQ(log.count(ERROR, "Failed to convert"), 0u);
}

TEST(UnitConvTest, DirectFunctionsRaiseToTheirCaller)
{
    try
    {
        // Called directly there is no in-place form to catch the error, so the exception itself
        // reaches the caller with its cause and both units.
        UnitConv::dbsplToUnit(94.0, U::VOLT, nullptr, &kImpedance);
        FAIL() << "no exception";
    }
    catch (const unitconversion_exception& ex)
    {
        EXPECT_EQ(ex.cause(), 2);
        EXPECT_EQ(ex.unitIn(), U::DBSPL);
        EXPECT_EQ(ex.unitOut(), U::VOLT);
        EXPECT_STREQ(ex.what(), "Missing mic sensitivity");
    }
    // The direct form raises even for a null vector of length 0, unlike the in-place forms, which
    // return true for it.
    EXPECT_THROW(UnitConv::unitVectorTovoltsquare(nullptr, 0, U::WATT, nullptr, nullptr), unitconversion_exception);
    // 42 lies outside the list of causes 0 to 8, so what() must not index the list with it but
    // fall back to the last text.
    EXPECT_STREQ(unitconversion_exception(42, U::NONE, U::NONE).what(), "unknown unit conv exception cause");
}

TEST(UnitConvTest, SpeechIntelligibilityInSinglePrecision)
{
    // Equal units hand the value back untouched, hence the exact comparison.
    EXPECT_EQ(UnitConv::stiToUnitf(0.62f, U::STI), 0.62f);
    EXPECT_FLOAT_EQ(UnitConv::stiToUnitf(0.5f, U::CIS), static_cast<float>(1.0 + lg(0.5)));
    // 0.1f lies slightly above 0.1, so a logarithm in double would leave about 6.5e-9. In single
    // precision it rounds to -1 and the sum is exactly 0.
    EXPECT_EQ(UnitConv::stiToUnitf(0.1f, U::CIS), 0.0f);
    EXPECT_THROW(UnitConv::stiToUnitf(0.5f, U::DBV), unitconversion_exception);
}

TEST(MicSensitivityTest, KeepsBothFormsTogether)
{
    CMicSensitivity s;
    // Each setter returns the form it derived, not the one it was given: 0.05 V/Pa returns -26.02
    // dB, and -40 dB returns 0.01 V/Pa.
    EXPECT_NEAR(s.setValueVperPA(0.05), 20.0 * lg(0.05), 1e-12);
    EXPECT_NEAR(s.getValueDBVperPA(), 20.0 * lg(0.05), 1e-12);
    EXPECT_NEAR(s.setValueDBVperPA(-40.0), 0.01, 1e-15);
    EXPECT_NEAR(s.getValueVperPA(), 0.01, 1e-15);
    // NaN fails every comparison, so a check for "zero or less" alone would miss it. Unlike a
    // level, a NaN sensitivity does not pass through but becomes the floor.
    for (double f64Bad : {0.0, -0.02, std::numeric_limits<double>::quiet_NaN()})
    {
        EXPECT_EQ(s.setValueVperPA(f64Bad), -146.0);
        EXPECT_EQ(s.getValueDBVperPA(), -146.0);
    }
}
}  // namespace
}  // namespace unit_conv_test
