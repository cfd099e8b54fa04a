/*
 * Converts measured values between units, singly or as arrays, in place. Each source unit has a
 * function that does the arithmetic and throws when the pair is not supported; the levels in dBu
 * and dB SPL are first reduced to dBV and share one set of formulas. The convert...InPlace
 * functions pick the source function, catch the exception, log it and return false. Microphone
 * sensitivity and reference impedance come in as pointers, which may be null as long as the pair
 * does not ask for them.
 */
#include "units/UnitConv.h"

#include "ZelLog.h"

#include <cmath>
#include <cstring>

namespace Qor_Engine
{
// The cause number is the index into this list, so its order has to follow the cause constants.
const char* const unitconversion_exception::m_whattextlist[CAUSE_N] = {
    "no exception",
    "Division by zero",
    "Missing mic sensitivity",
    "Missing Watt reference",
    "Invalid sqare root input value",
    "Destination unit not implemented",
    "Source unit not implemented",
    "This conversion has no vector method implemented",
    "unknown unit conv exception cause",
};

const char* unitconversion_exception::what() const noexcept
{
    // A cause outside the list gets the text for unknown causes instead of reading past either
    // end.
    return m_iCause >= 0 && m_iCause < CAUSE_N ? m_whattextlist[m_iCause] : m_whattextlist[UNKNOWN_CAUSE];
}

// Both forms of the sensitivity are stored and have to change together; the setter returns the one
// it derived. 0.02 V/Pa becomes 20 * log10(0.02), about -33.98 dB.
double CMicSensitivity::setValueVperPA(double f64VperPa)
{
    m_f64VperPa = f64VperPa;
    // A NaN is not positive either: the floor keeps every dB conversion finite.
    m_f64DBVperPa = f64VperPa > 0.0 ? 20.0 * std::log10(f64VperPa) : DB_FLOOR;
    return m_f64DBVperPa;
}

// The reverse of the setter above: -40 dB becomes 0.01 V/Pa.
double CMicSensitivity::setValueDBVperPA(double f64DBVperPa)
{
    m_f64DBVperPa = f64DBVperPa;
    m_f64VperPa = std::pow(10.0, f64DBVperPa / 20.0);
    return m_f64VperPa;
}

namespace UnitConv
{
namespace
{
// Units above this one have no conversion at all.
constexpr unsigned LAST_CONVERTIBLE_UNIT = CUnits::PERCENTILE;
// The dBu offset as the vector conversion into V^2 has always used it.
constexpr double U0_SINGLE = 2.2184875;

bool isUndefined(float f32Value)
{
    uint32_t u32Bits;
    // The bits are copied out and compared as an integer, so the result does not depend on how the
    // undefined pattern compares as a float. An ordinary NaN counts as undefined too.
    std::memcpy(&u32Bits, &f32Value, sizeof u32Bits);
    return u32Bits == FLOAT_UNDEF_BITS || std::isnan(f32Value);
}

const char* reportText(CUnits::Enum eUnit)
{
    return eUnit < CUnits::ENUM_N ? CUnits::m_pi8ReportTextTable[eUnit] : "";
}

// The sensitivity in dB re 1 V/Pa, or the error of the pair that needs it.
double needSensitivity(const CMicSensitivity* pSensitivity, CUnits::Enum eIn, CUnits::Enum eOut)
{
    if (pSensitivity == nullptr)
        throwConversionException(unitconversion_exception::MISSING_MIC_SENSITIVITY, eIn, eOut);
    return pSensitivity->getValueDBVperPA();
}

double needImpedance(const double* pf64Impedance, CUnits::Enum eIn, CUnits::Enum eOut)
{
    if (pf64Impedance == nullptr)
        throwConversionException(unitconversion_exception::MISSING_WATT_REFERENCE, eIn, eOut);
    return *pf64Impedance;
}

// Used where a power is computed by dividing by the impedance. The way back from watt multiplies,
// so it takes needImpedance() and accepts 0.
double needDivisor(const double* pf64Impedance, CUnits::Enum eIn, CUnits::Enum eOut)
{
    const double f64R = needImpedance(pf64Impedance, eIn, eOut);
    if (f64R == 0.0)
        throwConversionException(unitconversion_exception::DIVISION_BY_ZERO, eIn, eOut);
    return f64R;
}

// The attribute tells the compiler that control does not come back, which lets the functions below
// end in this call without returning a value.
[[noreturn]] void notImplemented(CUnits::Enum eIn, CUnits::Enum eOut)
{
    throwConversionException(unitconversion_exception::DESTINATION_NOT_IMPLEMENTED, eIn, eOut);
}

// From an RMS voltage that is already known; the floors stand for v <= 0.
double fromVolt(double v, CUnits::Enum eIn, CUnits::Enum eOut, const CMicSensitivity* pSensitivity)
{
    switch (eOut)
    {
    case CUnits::VOLT:
        return v;
    case CUnits::DBV:
        return v > 0.0 ? 20.0 * std::log10(v) : DB_FLOOR;
    case CUnits::DBU:
        return v > 0.0 ? 20.0 * std::log10(v) + U0 : DBU_FLOOR;
    case CUnits::DBSPL: {
        // The sensitivity is fetched before the voltage is looked at, so a missing one is reported
        // for a zero input as well. Whether a pair fails thus never depends on the value.
        const double S = needSensitivity(pSensitivity, eIn, eOut);
        // A voltage equal to the sensitivity stands for 1 Pa: 0.02 V at 0.02 V/Pa cancels S and
        // leaves L0.
        return v > 0.0 ? 20.0 * std::log10(v) + L0 - S : DBSPL_FLOOR_BEFORE_S - S;
    }
    default:
        notImplemented(eIn, eOut);
    }
}

// From a level in dBV, the form every logarithmic source reduces to.
double fromDbv(double d, CUnits::Enum eIn, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
               const double* pf64Impedance)
{
    switch (eOut)
    {
    case CUnits::VOLT:
        return std::pow(10.0, d / 20.0);
    case CUnits::DBV:
        return d;
    case CUnits::DBU:
        return d + U0;
    case CUnits::DBSPL:
        return d + L0 - needSensitivity(pSensitivity, eIn, eOut);
    case CUnits::WATT: {
        const double f64R = needDivisor(pf64Impedance, eIn, eOut);
        // 0 dBV is 1 V, which gives 1 / 8 = 0.125 W at 8 ohms.
        const double v = std::pow(10.0, d / 20.0);
        return v * v / f64R;
    }
    case CUnits::VOLT_SQUARE:
        // Dividing by 10 instead of 20 squares the voltage in the same step: 20 dBV is 10 V and
        // gives 100 V^2.
        return std::pow(10.0, d / 10.0);
    default:
        notImplemented(eIn, eOut);
    }
}

using FSingle = double (*)(double, CUnits::Enum, const CMicSensitivity*, const double*);

// An unsupported pair throws on the first defined value, before anything is written, because the
// errors do not depend on the value. The array is therefore converted as a whole or left
// untouched. One that is empty or holds only undefined values throws nothing, even for a pair
// without a conversion.
void convertEach(FSingle fConvert, float* pf32Values, int iCount, CUnits::Enum eOut,
                 const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    if (pf32Values == nullptr)
        return;
    for (int i = 0; i < iCount; ++i)
    {
        // Undefined entries keep their bits, so later code can still recognise them.
        if (isUndefined(pf32Values[i]))
            continue;
        pf32Values[i] = static_cast<float>(fConvert(pf32Values[i], eOut, pSensitivity, pf64Impedance));
    }
}

void logFailure(const char* pszForm, const unitconversion_exception& ex)
{
    ZEL_LOG(ERROR, "Failed to convert units (%s): %s (in: %s - out: %s)", pszForm, ex.what(),
            reportText(ex.unitIn()), reportText(ex.unitOut()));
    CZelLog::safe_printf("Failed to convert units (%s): %s (in: %s - out: %s)\n", pszForm, ex.what(),
                         reportText(ex.unitIn()), reportText(ex.unitOut()));
}

// A value in one of these units is left as it is and reported as converted, whatever the
// destination. The callers test this before choosing a conversion, so these units never reach the
// error for an unknown source.
bool isPassThrough(CUnits::Enum eIn)
{
    switch (eIn)
    {
    case CUnits::MILLISECONDS:
    case CUnits::HERTZ:
    case CUnits::OHM:
    case CUnits::METER:
    case CUnits::DBM:
    case CUnits::DBR:
    case CUnits::VOLT_PER_PA:
    case CUnits::PERCENTILE:
        return true;
    default:
        return false;
    }
}

// Serves only to choose the error text in the vector conversion: either the source has no
// conversion at all, or just no vector form.
bool isUnknownSource(CUnits::Enum eIn)
{
    return eIn == CUnits::DB_CALIBRATOR || eIn == CUnits::DB_HYSTERESIS || eIn > LAST_CONVERTIBLE_UNIT;
}

// The caller has already dealt with equal units, NONE and the pass-through units. The ratios,
// speech indices, temperatures and tonality units need neither sensitivity nor impedance, so their
// functions do not take them.
double convertOne(double x, CUnits::Enum eIn, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                  const double* pf64Impedance)
{
    switch (eIn)
    {
    case CUnits::VOLT_SQUARE:
        return voltsquareToUnit(x, eOut, pSensitivity, pf64Impedance);
    case CUnits::VOLT:
        return voltrmsToUnit(x, eOut, pSensitivity, pf64Impedance);
    case CUnits::DBV:
        return dbvoltToUnit(x, eOut, pSensitivity, pf64Impedance);
    case CUnits::DBU:
        return dbuToUnit(x, eOut, pSensitivity, pf64Impedance);
    case CUnits::DBSPL:
        return dbsplToUnit(x, eOut, pSensitivity, pf64Impedance);
    case CUnits::WATT:
        return wattToUnit(x, eOut, pSensitivity, pf64Impedance);
    case CUnits::DB_RELATIVE:
        return relativeDBToUnit(x, eOut);
    case CUnits::RELATIVE_X1:
        return relativeX1ToUnit(x, eOut);
    case CUnits::RELATIVE_PERCENT:
        return relativePercentToUnit(x, eOut);
    case CUnits::STI:
        return stiToUnit(x, eOut);
    case CUnits::CIS:
        return cisToUnit(x, eOut);
    case CUnits::DEG_CELSIUS:
        return degcelsiusToUnit(x, eOut);
    case CUnits::DEG_FAHRENHEIT:
        return degfahrenheitToUnit(x, eOut);
    case CUnits::DB_PROMINENCE:
        return prominenceToUnit(x, eOut);
    case CUnits::DB_PENALTY:
        return penaltyToUnit(x, eOut);
    default:
        throwConversionException(unitconversion_exception::SOURCE_NOT_IMPLEMENTED, eIn, eOut);
    }
}
}  // namespace

// All conversion errors are raised here, so each leaves a trace with its cause and unit numbers
// before the exception starts. The in-place functions add a second message with the unit names.
void throwConversionException(int iCause, CUnits::Enum eIn, CUnits::Enum eOut)
{
    ZEL_LOG(DEBUG, unitconversion_exception::m_strFmtExLog, iCause, static_cast<int>(eIn), static_cast<int>(eOut));
    CZelLog::safe_printf("Throwing a unitconversion_exception: cause %d - in: %d, out: %d\n", iCause,
                         static_cast<int>(eIn), static_cast<int>(eOut));
    throw unitconversion_exception(iCause, eIn, eOut);
}

// A mean square of zero or less has no level: the dB units take the floor,
// and an RMS voltage is 0 V (never the dB floor, never a negative voltage).
double voltsquareToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                        const double* /*pf64Impedance*/)
{
    constexpr CUnits::Enum IN = CUnits::VOLT_SQUARE;
    switch (eOut)
    {
    case CUnits::VOLT:
        return x > 0.0 ? std::sqrt(x) : 0.0;
    // The factor is 10 because the input is already squared: 4 V^2 gives 6.02 dBV, the same as 20
    // * log10 of 2 V.
    case CUnits::DBV:
        return x > 0.0 ? 10.0 * std::log10(x) : DB_FLOOR;
    case CUnits::DBU:
        return x > 0.0 ? 10.0 * std::log10(x) + U0 : DB_FLOOR;
    case CUnits::DBSPL: {
        const double S = needSensitivity(pSensitivity, IN, eOut);
        return x > 0.0 ? 10.0 * std::log10(x) + L0 - S : DB_FLOOR;
    }
    default:
        // There is no direct way from V^2 to watt or to V^2 itself, so both end here.
        notImplemented(IN, eOut);
    }
}

double voltrmsToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    constexpr CUnits::Enum IN = CUnits::VOLT;
    switch (eOut)
    {
    case CUnits::WATT:
        // 2 V at 8 ohms gives 4 / 8 = 0.5 W. A missing or zero impedance throws before the
        // division.
        return x * x / needDivisor(pf64Impedance, IN, eOut);
    case CUnits::VOLT_SQUARE:
        return x * x;
    default:
        return fromVolt(x, IN, eOut, pSensitivity);
    }
}

double dbvoltToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    constexpr CUnits::Enum IN = CUnits::DBV;
    // Asking for the same unit is an error at this level, although fromDbv() could answer it. The
    // general in-place functions return before they get here when both units are equal.
    if (eOut == CUnits::DBV)
        notImplemented(IN, eOut);
    return fromDbv(x, IN, eOut, pSensitivity, pf64Impedance);
}

double dbuToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    constexpr CUnits::Enum IN = CUnits::DBU;
    if (eOut == CUnits::DBU)
        notImplemented(IN, eOut);
    // Taking off the dBu offset gives dBV, so the dBu branches need no formulas of their own.
    return fromDbv(x - U0, IN, eOut, pSensitivity, pf64Impedance);
}

double dbsplToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    constexpr CUnits::Enum IN = CUnits::DBSPL;
    // Each dB SPL conversion needs the sensitivity, so it is checked first; without one, that
    // error is reported even if the destination is not supported either.
    const double S = needSensitivity(pSensitivity, IN, eOut);
    if (eOut == CUnits::DBSPL)
        notImplemented(IN, eOut);
    // This undoes the step in fromDbv(): a level of L0 becomes S in dBV, which is the voltage at 1
    // Pa.
    return fromDbv(x - L0 + S, IN, eOut, pSensitivity, pf64Impedance);
}

double wattToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    constexpr CUnits::Enum IN = CUnits::WATT;
    // Watt to watt is answered before the impedance is asked for, so it works without one.
    if (eOut == CUnits::WATT)
        return x;
    const double f64R = needImpedance(pf64Impedance, IN, eOut);
    // Power times impedance is the squared voltage: 0.5 W at 8 ohms gives 4 V^2.
    if (eOut == CUnits::VOLT_SQUARE)
        return x * f64R;
    // A negative power has no voltage: its NaN goes on as the result rather
    // than turning into a floor level.
    const double v = std::sqrt(x * f64R);
    // fromVolt() would turn a NaN into a floor, since NaN > 0 is false. The 1.0 takes its place so
    // that the call still checks the destination and the sensitivity and throws as for any other
    // value; its result is then dropped in favour of the NaN.
    const double f64Result = fromVolt(std::isnan(v) ? 1.0 : v, IN, eOut, pSensitivity);
    return std::isnan(v) ? v : f64Result;
}

double degcelsiusToUnit(double x, CUnits::Enum eOut)
{
    if (eOut != CUnits::DEG_FAHRENHEIT)
        notImplemented(CUnits::DEG_CELSIUS, eOut);
    // 25 degrees Celsius give 32 + 45 = 77 Fahrenheit.
    return 32.0 + 1.8 * x;
}

double degfahrenheitToUnit(double x, CUnits::Enum eOut)
{
    if (eOut != CUnits::DEG_CELSIUS)
        notImplemented(CUnits::DEG_FAHRENHEIT, eOut);
    // The inverse: 77 gives 45 * 5 / 9 = 25.
    return (x - 32.0) * (5.0 / 9.0);
}

// Below an STI of 0.1 the CIS scale has no meaning and reads 0.
double stiToUnit(double x, CUnits::Enum eOut)
{
    if (eOut != CUnits::CIS)
        notImplemented(CUnits::STI, eOut);
    // An STI of 0.5 gives about 0.699. At 0.1 the formula itself reaches 0, so the scale has no
    // jump where the cut begins.
    return x > 0.1 ? std::log10(x) + 1.0 : 0.0;
}

float stiToUnitf(float x, CUnits::Enum eOut)
{
    // Unlike the double version, this one accepts STI as destination and returns the value
    // unchanged.
    if (eOut == CUnits::STI)
        return x;
    if (eOut != CUnits::CIS)
        notImplemented(CUnits::STI, eOut);
    return x > 0.1f ? std::log10(x) + 1.0f : 0.0f;
}

double cisToUnit(double x, CUnits::Enum eOut)
{
    if (eOut != CUnits::STI)
        notImplemented(CUnits::CIS, eOut);
    // A CIS of 0 gives 0.1, so an STI below 0.1 does not survive the way there and back.
    return std::pow(10.0, x - 1.0);
}

double relativeX1ToUnit(double x, CUnits::Enum eOut)
{
    switch (eOut)
    {
    case CUnits::RELATIVE_PERCENT:
        return 100.0 * x;
    case CUnits::DB_RELATIVE:
        // These are amplitude ratios, hence the factor 20: a ratio of 0.5 is 50 percent or about
        // -6.02 dB.
        return x > 0.0 ? 20.0 * std::log10(x) : DB_FLOOR;
    default:
        notImplemented(CUnits::RELATIVE_X1, eOut);
    }
}

double relativePercentToUnit(double x, CUnits::Enum eOut)
{
    switch (eOut)
    {
    case CUnits::RELATIVE_X1:
        return 0.01 * x;
    case CUnits::DB_RELATIVE:
        // The percentage is brought back to a ratio first, so 100 percent is 0 dB.
        return x > 0.0 ? 20.0 * std::log10(0.01 * x) : DB_FLOOR;
    default:
        notImplemented(CUnits::RELATIVE_PERCENT, eOut);
    }
}

double relativeDBToUnit(double x, CUnits::Enum eOut)
{
    switch (eOut)
    {
    case CUnits::RELATIVE_X1:
        return std::pow(10.0, x / 20.0);
    case CUnits::RELATIVE_PERCENT:
        // 20 dB is a ratio of 10 and so 1000 percent.
        return 100.0 * std::pow(10.0, x / 20.0);
    default:
        notImplemented(CUnits::DB_RELATIVE, eOut);
    }
}

double prominenceToUnit(double x, CUnits::Enum eOut)
{
    if (eOut != CUnits::DB_PENALTY)
        notImplemented(CUnits::DB_PROMINENCE, eOut);
    // A prominence of 15 dB gives a penalty of 18, and 5 dB gives 0. Nothing is clamped, so a
    // prominence below 5 dB gives a negative penalty.
    return (x - 5.0) * 1.8;
}

double penaltyToUnit(double x, CUnits::Enum eOut)
{
    if (eOut != CUnits::DB_PROMINENCE)
        notImplemented(CUnits::DB_PENALTY, eOut);
    // The inverse of the function above: 18 gives 5 + 10 = 15.
    return 5.0 + x * (5.0 / 9.0);
}

void voltsquareVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                            const double* pf64Impedance)
{
    convertEach(voltsquareToUnit, pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
}

void voltrmsVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                         const double* pf64Impedance)
{
    convertEach(voltrmsToUnit, pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
}

void dbvoltVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                        const double* pf64Impedance)
{
    convertEach(dbvoltToUnit, pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
}

void dbuVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                     const double* pf64Impedance)
{
    convertEach(dbuToUnit, pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
}

void dbsplVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                       const double* pf64Impedance)
{
    convertEach(dbsplToUnit, pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
}

void wattVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                      const double* pf64Impedance)
{
    convertEach(wattToUnit, pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
}

void unitVectorTovoltsquare(float* pf32Values, int iCount, CUnits::Enum eIn, const CMicSensitivity* pSensitivity,
                            const double* /*pf64Impedance*/)
{
    constexpr CUnits::Enum OUT = CUnits::VOLT_SQUARE;
    double f64Offset = 0.0;  // subtracted from a level before it becomes dBV
    switch (eIn)
    {
    case CUnits::VOLT:
    case CUnits::DBV:
        break;
    case CUnits::DBU:
        f64Offset = U0_SINGLE;
        break;
    case CUnits::DBSPL:
        // x minus this offset is x - L0 + S, the same dBV level that dbsplToUnit() computes. It is
        // the same for the whole array, so the sensitivity is fetched once before the loop.
        f64Offset = L0 - needSensitivity(pSensitivity, eIn, OUT);
        break;
    default:
        // The source is checked before the loop, so an unsupported one throws even when all
        // entries are undefined.
        throwConversionException(unitconversion_exception::SOURCE_NOT_IMPLEMENTED, eIn, OUT);
    }
    if (pf32Values == nullptr)
        return;
    for (int i = 0; i < iCount; ++i)
    {
        const float x = pf32Values[i];
        if (isUndefined(x))
            continue;
        if (eIn == CUnits::VOLT)
        {
            if (x > 0.0f)
                pf32Values[i] = x * x;
            continue;
        }
        pf32Values[i] = static_cast<float>(std::pow(10.0, (x - f64Offset) / 10.0));
    }
}

bool convertInPlace(float* pf32Value, CUnits::Enum eIn, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                    const double* pf64Impedance)
{
    // All of these mean there is nothing to do, which counts as success. Returning here for equal
    // units also keeps them away from the source functions, several of which throw for that case.
    if (pf32Value == nullptr || eIn == eOut || eIn == CUnits::NONE || eOut == CUnits::NONE)
        return true;
    // This comes before the pair is checked, so an undefined value is a success even between units
    // that have no conversion.
    if (isUndefined(*pf32Value))
        return true;
    if (isPassThrough(eIn))
        return true;
    // The value is written only after the conversion has returned, so a failure leaves it as it
    // was.
    try
    {
        *pf32Value = static_cast<float>(convertOne(*pf32Value, eIn, eOut, pSensitivity, pf64Impedance));
    }
    catch (const unitconversion_exception& ex)
    {
        logFailure("value", ex);
        return false;
    }
    return true;
}

bool convertVectorInPlace(float* pf32Values, int iCount, CUnits::Enum eIn, CUnits::Enum eOut,
                          const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    if (pf32Values == nullptr || iCount <= 0 || eIn == eOut || eIn == CUnits::NONE || eOut == CUnits::NONE)
        return true;
    if (isPassThrough(eIn))
        return true;
    try
    {
        // Only the electrical and sound level units have a vector form. The others are refused
        // here, although some of them can be converted value by value.
        switch (eIn)
        {
        case CUnits::VOLT_SQUARE:
            voltsquareVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
            break;
        case CUnits::VOLT:
            voltrmsVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
            break;
        case CUnits::DBV:
            dbvoltVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
            break;
        case CUnits::DBU:
            dbuVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
            break;
        case CUnits::DBSPL:
            dbsplVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
            break;
        case CUnits::WATT:
            wattVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
            break;
        default:
            throwConversionException(isUnknownSource(eIn) ? unitconversion_exception::SOURCE_NOT_IMPLEMENTED
                                                          : unitconversion_exception::NO_VECTOR_METHOD,
                                     eIn, eOut);
        }
    }
    catch (const unitconversion_exception& ex)
    {
        logFailure("vector", ex);
        return false;
    }
    return true;
}

// Equal units and NONE get no early return here, so a defined value with V^2 or NONE as
// destination is logged and gives false.
bool convertVoltsquareVectorToUnitInPlace(float* pf32Values, int iCount, CUnits::Enum eOut,
                                          const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    if (pf32Values == nullptr || iCount <= 0)
        return true;
    try
    {
        voltsquareVectorToUnit(pf32Values, iCount, eOut, pSensitivity, pf64Impedance);
    }
    catch (const unitconversion_exception& ex)
    {
        logFailure("vector", ex);
        return false;
    }
    return true;
}

// The same goes for this direction: the accepted sources are V, dBV, dBu and dB SPL, and V^2
// itself gives false.
bool convertUnitVectorToVoltsquareInPlace(float* pf32Values, int iCount, CUnits::Enum eIn,
                                          const CMicSensitivity* pSensitivity, const double* pf64Impedance)
{
    if (pf32Values == nullptr || iCount <= 0)
        return true;
    try
    {
        unitVectorTovoltsquare(pf32Values, iCount, eIn, pSensitivity, pf64Impedance);
    }
    catch (const unitconversion_exception& ex)
    {
        logFailure("vector", ex);
        return false;
    }
    return true;
}
}  // namespace UnitConv
}  // namespace Qor_Engine
