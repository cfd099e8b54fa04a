#pragma once
// Conversion of values between the units of CUnits.
//
// Levels are computed as mean-square voltage (VOLT_SQUARE) and settings are
// kept in their own native units; a value is converted into the unit the user
// chose for its quantity only on its way to a display, a report or the remote
// service. The undefined float (-0.0) and NaN pass every conversion unchanged,
// so "no value" never turns into a number.
//
// Stateless: any thread may call these functions.

#include "ValueSets/Units.h"

#include <exception>

namespace Qor_Engine
{
// A conversion that is not defined for the pair of units, or that lacks the
// microphone sensitivity or the reference impedance it needs.
class unitconversion_exception : public std::exception
{
public:
    enum ECause : int
    {
        NO_EXCEPTION = 0,
        DIVISION_BY_ZERO = 1,
        MISSING_MIC_SENSITIVITY = 2,
        MISSING_WATT_REFERENCE = 3,
        INVALID_SQUARE_ROOT_INPUT = 4,
        DESTINATION_NOT_IMPLEMENTED = 5,
        SOURCE_NOT_IMPLEMENTED = 6,
        NO_VECTOR_METHOD = 7,
        UNKNOWN_CAUSE = 8,
    };
    static constexpr int CAUSE_N = 9;
    static const char* const m_whattextlist[CAUSE_N];
    static constexpr const char* m_strFmtExLog = "Throwing a unitconversion_exception: cause %d - in: %d, out: %d";

    unitconversion_exception(int iCause, CUnits::Enum eIn, CUnits::Enum eOut)
        : m_iCause(iCause), m_eIn(eIn), m_eOut(eOut)
    {
    }
    // A cause outside the list reads as the unknown cause.
    const char* what() const noexcept override;
    int cause() const { return m_iCause; }
    CUnits::Enum unitIn() const { return m_eIn; }
    CUnits::Enum unitOut() const { return m_eOut; }

private:
    int m_iCause;
    CUnits::Enum m_eIn;
    CUnits::Enum m_eOut;
};

// The microphone sensitivity, kept in V/Pa and in dB re 1 V/Pa at once; the
// conversions read the dB form.
class CMicSensitivity
{
public:
    // The floor that stands for a sensitivity that is not positive.
    static constexpr double DB_FLOOR = -146.0;

    // The instrument's nominal microphone until a sensor tells its own.
    CMicSensitivity() { setValueVperPA(0.02); }
    explicit CMicSensitivity(double f64VperPa) { setValueVperPA(f64VperPa); }

    // Returns the dB value it stored.
    double setValueVperPA(double f64VperPa);
    // Returns the V/Pa value it stored.
    double setValueDBVperPA(double f64DBVperPa);

    double getValueVperPA() const { return m_f64VperPa; }
    double getValueDBVperPA() const { return m_f64DBVperPa; }

private:
    double m_f64VperPa = 0.0;
    double m_f64DBVperPa = DB_FLOOR;
};

namespace UnitConv
{
// The level of 1 Pa in dB re 20 uPa.
constexpr double L0 = 93.97940008672037;
// dBu = dBV + U0 (0.775 V reference).
constexpr double U0 = 2.21848749616;
// The level that stands for a linear value of zero or less.
constexpr double DB_FLOOR = -146.0;
constexpr double DBU_FLOOR = -143.78151250384;
constexpr double DBSPL_FLOOR_BEFORE_S = -52.020599913279625;

// The in-place forms store single precision. Each returns true on success or
// when there is nothing to do (null pointer, equal units, NONE, an undefined
// value), false after a conversion error, which it logs; a failed single value
// keeps its old value, a failed vector keeps the elements converted before the
// error.
bool convertInPlace(float* pf32Value, CUnits::Enum eIn, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                    const double* pf64Impedance);
bool convertVectorInPlace(float* pf32Values, int iCount, CUnits::Enum eIn, CUnits::Enum eOut,
                          const CMicSensitivity* pSensitivity, const double* pf64Impedance);
bool convertVoltsquareVectorToUnitInPlace(float* pf32Values, int iCount, CUnits::Enum eOut,
                                          const CMicSensitivity* pSensitivity, const double* pf64Impedance);
bool convertUnitVectorToVoltsquareInPlace(float* pf32Values, int iCount, CUnits::Enum eIn,
                                          const CMicSensitivity* pSensitivity, const double* pf64Impedance);

// Single values by source unit: the converted value, or unitconversion_exception.
double voltsquareToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance);
double voltrmsToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance);
double dbvoltToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance);
double dbuToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance);
double dbsplToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance);
double wattToUnit(double x, CUnits::Enum eOut, const CMicSensitivity* pSensitivity, const double* pf64Impedance);
double degcelsiusToUnit(double x, CUnits::Enum eOut);
double degfahrenheitToUnit(double x, CUnits::Enum eOut);
double stiToUnit(double x, CUnits::Enum eOut);
// The speech-intelligibility results compare and compute in single precision.
float stiToUnitf(float x, CUnits::Enum eOut);
double cisToUnit(double x, CUnits::Enum eOut);
double relativeX1ToUnit(double x, CUnits::Enum eOut);
double relativePercentToUnit(double x, CUnits::Enum eOut);
double relativeDBToUnit(double x, CUnits::Enum eOut);
double prominenceToUnit(double x, CUnits::Enum eOut);
double penaltyToUnit(double x, CUnits::Enum eOut);

// Vectors by source unit: skip undefined and NaN elements, raise
// unitconversion_exception and leave the elements converted so far.
void voltsquareVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                            const double* pf64Impedance);
void unitVectorTovoltsquare(float* pf32Values, int iCount, CUnits::Enum eIn, const CMicSensitivity* pSensitivity,
                            const double* pf64Impedance);
void voltrmsVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                         const double* pf64Impedance);
void dbvoltVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                        const double* pf64Impedance);
void dbuVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                     const double* pf64Impedance);
void dbsplVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                       const double* pf64Impedance);
void wattVectorToUnit(float* pf32Values, int iCount, CUnits::Enum eOut, const CMicSensitivity* pSensitivity,
                      const double* pf64Impedance);

// Logs the error at DEBUG, prints it and throws it.
[[noreturn]] void throwConversionException(int iCause, CUnits::Enum eIn, CUnits::Enum eOut);
}  // namespace UnitConv
}  // namespace Qor_Engine
