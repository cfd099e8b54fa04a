/*
 * Defines the property tables behind the measurement units and the small unit sets that offer a
 * choice for one kind of quantity. The CUnits tables sized ENUM_N are indexed by unit and all
 * follow one row order, so a unit's text, range, precision, prefix limits and number format are
 * found at the same index. Ids have an order of their own, and the tables sized ID_N lead from an
 * id back to a member. A unit set numbers its members and ids independently of CUnits; its
 * m_eCurrentUnitTable turns the chosen member into a CUnits value, with which the property tables
 * are then read.
 */
#include "ValueSets/Units.h"

namespace Qor_Engine
{
// A const object at namespace scope is local to its source file unless an earlier declaration says
// extern, so other files can link to these objects only through declarations made before this
// point.
const CUnits Units;
const CUnitSetNone UnitSetNone;
const CUnitSetLevel UnitSetLevel;
const CUnitSetLevelSpectrum UnitSetLevelSpectrum;
const CUnitSetSpl UnitSetSpl;
const CUnitSetTime UnitSetTime;
const CUnitSetDb UnitSetDb;
const CUnitSetProminence UnitSetProminence;
const CUnitSetPercentile UnitSetPercentile;
const CUnitSetFrequency UnitSetFrequency;
const CUnitSetSensitivity UnitSetSensitivity;
const CUnitSetCalibratorLevel UnitSetCalibratorLevel;
const CUnitSetArea UnitSetArea;
const CUnitSetVolume UnitSetVolume;
const CUnitSetDBTrigger UnitSetDBTrigger;
const CUnitSetAngleOfIncidence UnitSetAngleOfIncidence;
const CUnitSetSti UnitSetSti;
const CUnitSetThd UnitSetThd;
const CUnitSetTemperature UnitSetTemperature;
const CUnitSetWindSpeed UnitSetWindSpeed;
const CUnitSetWindDirection UnitSetWindDirection;
const CUnitSetAirPressure UnitSetAirPressure;
const CUnitSetRelHumidity UnitSetRelHumidity;
const CUnitSetRainIntensity UnitSetRainIntensity;
const CUnitSetHailIntensity UnitSetHailIntensity;
const CUnitSetRainScore UnitSetRainScore;

namespace
{
using P = CUnitScale;
}  // namespace

// Id of each unit, indexed by unit. Ids stop following the row order at row 6: DB_CALIBRATOR has
// id 24 and DB_HYSTERESIS id 41, so RELATIVE_X1 in row 8 has id 6. A unit put in the middle must
// therefore take a fresh id while the existing ones stay as they are.
const uint32_t CUnits::m_u32IdTable[ENUM_N] = {
    /*   0 */ 0, 1, 2, 3, 4, 5, 24, 41, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26,
    /*  28 */ 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42,
};
// Inverse of the id table, indexed by id: id 24 gives DB_CALIBRATOR, whose row 6 above holds 24
// again. Both tables must change together. The compiler rejects too many entries but fills missing
// ones with zero, so a forgotten entry at the end would silently read as NONE.
const CUnits::Enum CUnits::m_eEnumTable[ID_N] = {
    /*   0 */ NONE, VOLT, DBV, DBU, DBSPL, DB_RELATIVE, RELATIVE_X1, RELATIVE_PERCENT, STI, CIS, MILLISECONDS,
    /*  11 */ DEG_CELSIUS, DEG_FAHRENHEIT, HERTZ, WATT, OHM, METER, DBM, DBR, DB_PROMINENCE, DB_PENALTY,
    /*  21 */ VOLT_PER_PA, VOLT_SQUARE, PERCENTILE, DB_CALIBRATOR, SECONDS, SQUARE_METER, CUBIC_METER,
    /*  28 */ METER_PER_SECOND, MILES_PER_HOUR, DEGREE, HECTO_PA, MM_PER_HOUR, IN_PER_HOUR, HITS_PER_SQR_CM_HOUR,
    /*  35 */ HITS_PER_SQR_IN_HOUR, BYTE, DB_TRIGGER, VOLT_DC, AMPERE_DC, MEGABYTE, DB_HYSTERESIS, SCORE_PER_SECOND,
};
// Latin-1 single bytes: 0xB2 and 0xB3 are the superscript two and three.
const char* const CUnits::m_pi8ReportTextTable[ENUM_N] = {
    "",  // 0 NONE
    "V",  // 1 VOLT
    "dBV",  // 2 DBV
    "dBu",  // 3 DBU
    "dB",  // 4 DBSPL
    "dB",  // 5 DB_RELATIVE
    "dB",  // 6 DB_CALIBRATOR
    "dB",  // 7 DB_HYSTERESIS
    "x1",  // 8 RELATIVE_X1
    "%",  // 9 RELATIVE_PERCENT
    "STI",  // 10 STI
    "CIS",  // 11 CIS
    "ms",  // 12 MILLISECONDS
    "degC",  // 13 DEG_CELSIUS
    "degF",  // 14 DEG_FAHRENHEIT
    "Hz",  // 15 HERTZ
    "W",  // 16 WATT
    "Ohm",  // 17 OHM
    "m",  // 18 METER
    "dBm",  // 19 DBM
    "dBr",  // 20 DBR
    "dB",  // 21 DB_PROMINENCE
    "dB",  // 22 DB_PENALTY
    "V/Pa",  // 23 VOLT_PER_PA
    "",  // 24 VOLT_SQUARE
    "%",  // 25 PERCENTILE
    "s",  // 26 SECONDS
    "m\xB2",  // 27 SQUARE_METER
    "m\xB3",  // 28 CUBIC_METER
    "m/s",  // 29 METER_PER_SECOND
    "mph",  // 30 MILES_PER_HOUR
    "deg",  // 31 DEGREE
    "hPa",  // 32 HECTO_PA
    "mm/h",  // 33 MM_PER_HOUR
    "in/h",  // 34 IN_PER_HOUR
    "hits/cm2_h",  // 35 HITS_PER_SQR_CM_HOUR
    "hits/in2_h",  // 36 HITS_PER_SQR_IN_HOUR
    "B",  // 37 BYTE
    "dB",  // 38 DB_TRIGGER
    "V",  // 39 VOLT_DC
    "A",  // 40 AMPERE_DC
    "MB",  // 41 MEGABYTE
    "1/s",  // 42 SCORE_PER_SECOND
};
// Same rows as the report texts, with plain upper-case words for some units, such as MM_PER_H for
// mm/h. The square and cubic metre keep their Latin-1 byte here too, so a reader must not take
// these strings for ASCII or UTF-8. A text does not identify a unit: seven units read dB, and V
// stands for both VOLT and VOLT_DC. Only the id is unique.
const char* const CUnits::m_pi8RemoteTextTable[ENUM_N] = {
    "",  // 0 NONE
    "V",  // 1 VOLT
    "dBV",  // 2 DBV
    "dBu",  // 3 DBU
    "dB",  // 4 DBSPL
    "dB",  // 5 DB_RELATIVE
    "dB",  // 6 DB_CALIBRATOR
    "dB",  // 7 DB_HYSTERESIS
    "x1",  // 8 RELATIVE_X1
    "%",  // 9 RELATIVE_PERCENT
    "STI",  // 10 STI
    "CIS",  // 11 CIS
    "ms",  // 12 MILLISECONDS
    "DEG_C",  // 13 DEG_CELSIUS
    "DEG_F",  // 14 DEG_FAHRENHEIT
    "Hz",  // 15 HERTZ
    "W",  // 16 WATT
    "Ohm",  // 17 OHM
    "m",  // 18 METER
    "dBm",  // 19 DBM
    "dBr",  // 20 DBR
    "dB",  // 21 DB_PROMINENCE
    "dB",  // 22 DB_PENALTY
    "V/Pa",  // 23 VOLT_PER_PA
    "",  // 24 VOLT_SQUARE
    "%",  // 25 PERCENTILE
    "s",  // 26 SECONDS
    "m\xB2",  // 27 SQUARE_METER
    "m\xB3",  // 28 CUBIC_METER
    "m/s",  // 29 METER_PER_SECOND
    "MPH",  // 30 MILES_PER_HOUR
    "DEG",  // 31 DEGREE
    "HPA",  // 32 HECTO_PA
    "MM_PER_H",  // 33 MM_PER_HOUR
    "IN_PER_H",  // 34 IN_PER_HOUR
    "HITS_PER_SQR_CM_HOUR",  // 35 HITS_PER_SQR_CM_HOUR
    "HITS_PER_SQR_IN_HOUR",  // 36 HITS_PER_SQR_IN_HOUR
    "B",  // 37 BYTE
    "dB",  // 38 DB_TRIGGER
    "V",  // 39 VOLT_DC
    "A",  // 40 AMPERE_DC
    "MB",  // 41 MEGABYTE
    "SCR_PER_SEC",  // 42 SCORE_PER_SECOND
};
// Lower end of each unit's range, paired by row with the maximum table. Not every range starts at
// zero: PERCENTILE runs from 0.1 to 99.9 and so leaves out 0 and 100, DB_TRIGGER runs from 50 to
// 100, and OHM starts at 1.
const float CUnits::m_f32ValMinTable[ENUM_N] = {
    /*   0 */ 0.0f, 0.0f, -200.0f, -200.0f, -100.0f, -200.0f, -100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -50.0f,
    /*  14 */ -30.0f, 0.0f, 0.0f, 1.0f, 0.0f, -200.0f, -200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, 0.0f,
    /*  29 */ 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};
// Upper end of each range. Rows are counted from the number at the start of each line, so an
// inserted value shifts every later unit; the row must be added at the same place in all tables
// indexed by unit.
const float CUnits::m_f32ValMaxTable[ENUM_N] = {
    /*   0 */ 9999.0f, 999.0f, 60.0f, 60.0f, 200.0f, 200.0f, 200.0f, 50.0f, 10.0f, 100.0f, 1.0f, 1.0f, 1000.0f,
    /*  13 */ 100.0f, 200.0f, 999.0f, 999.0f, 9999.0f, 999.0f, 200.0f, 200.0f, 100.0f, 100.0f, 999.0f, 80000.0f,
    /*  25 */ 99.9f, 100000.0f, 10000.0f, 10000.0f, 100.0f, 1000.0f, 360.0f, 2000.0f, 1000.0f, 1000.0f, 10000.0f,
    /*  36 */ 10000.0f, 999999.0f, 100.0f, 999.0f, 999.0f, 999999.0f, 10.0f,
};
// Digits after the decimal point. DB_CALIBRATOR has two where DBSPL has one, which keeps a
// calibrator level such as 94.05 from being rounded to a tenth.
const uint8_t CUnits::m_u8DecimalsTable[ENUM_N] = {
    /*   0 */ 0, 3, 1, 1, 1, 1, 2, 1, 5, 4, 2, 2, 1, 0, 0, 2, 3, 1, 1, 1, 1, 1, 1, 2, 10, 1, 1, 2, 2, 1, 2, 0, 0, 1,
    /*  34 */ 1, 0, 0, 1, 1, 3, 3, 6, 1,
};
// Number of digits, to be read together with the decimals. For DBSPL, 4 digits with 1 decimal fit
// the maximum 200.0; for DB_CALIBRATOR, 5 digits with 2 decimals fit 200.00; for PERCENTILE, 3
// digits with 1 decimal fit 99.9.
const uint8_t CUnits::m_u8DigitsTable[ENUM_N] = {
    /*   0 */ 0, 4, 4, 4, 4, 4, 5, 3, 6, 5, 3, 3, 5, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 10, 3, 3, 5, 5, 4, 4, 3, 4, 4,
    /*  34 */ 4, 5, 5, 3, 4, 4, 4, 1, 1,
};
// LOGARITHMIC marks exactly the decibel units, whatever their reference. Such values cannot be
// averaged or rescaled like linear ones: ten times the voltage adds 20 dB.
const CUnits::ELogarithmic CUnits::m_eLogarithmicTable[ENUM_N] = {
    /*   0 */ LINEAR, LINEAR, LOGARITHMIC, LOGARITHMIC, LOGARITHMIC, LOGARITHMIC, LOGARITHMIC, LOGARITHMIC, LINEAR,
    /*   9 */ LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LOGARITHMIC,
    /*  20 */ LOGARITHMIC, LOGARITHMIC, LOGARITHMIC, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR,
    /*  31 */ LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LINEAR, LOGARITHMIC, LINEAR, LINEAR, LINEAR, LINEAR,
};
// Smallest decimal prefix a unit may take; P is the short name for CUnitScale declared above.
// Decibel units stay at X1 in both this table and the next, since a prefix has no use on a
// logarithmic value.
const CUnitScale::Enum CUnits::m_eScaleMinTable[ENUM_N] = {
    /*   0 */ P::X1, P::PICO, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::MILLI, P::X1,
    /*  14 */ P::X1, P::X1, P::PICO, P::X1, P::PICO, P::X1, P::X1, P::X1, P::X1, P::MICRO, P::X1, P::X1, P::NANO,
    /*  27 */ P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::KILO, P::X1, P::PICO,
    /*  40 */ P::PICO, P::X1, P::X1,
};
// Largest prefix a unit may take, never below the smallest one. HERTZ goes from X1 to KILO and
// BYTE from KILO to TERA. MILLISECONDS has MILLI in both tables, which pins its prefix so that it
// cannot turn into seconds.
const CUnitScale::Enum CUnits::m_eScaleMaxTable[ENUM_N] = {
    /*   0 */ P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::MILLI, P::X1,
    /*  14 */ P::X1, P::KILO, P::KILO, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1,
    /*  28 */ P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::X1, P::TERA, P::X1, P::X1, P::X1, P::X1,
    /*  42 */ P::X1,
};
// Power to which the unit's length is raised: 2 for SQUARE_METER, 3 for CUBIC_METER and 1 for the
// rest. A prefix counts that many times, as one square millimetre is 0.001 times 0.001 square
// metres.
const uint8_t CUnits::m_u8ScaleDimensionTable[ENUM_N] = {
    /*   0 */ 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 1, 1, 1,
    /*  34 */ 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// SCIENTIFIC is used for linear units whose values can span many decades, such as VOLT, WATT and
// SECONDS, where a fixed number of decimals would lose small values. Decibel units are
// FIXED_POINT.
const CUnits::ERemoteNumberFormat CUnits::m_eRemoteNumberFormatTable[ENUM_N] = {
    /*   0 */ FIXED_POINT, SCIENTIFIC, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT,
    /*   8 */ SCIENTIFIC, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, SCIENTIFIC,
    /*  16 */ SCIENTIFIC, SCIENTIFIC, SCIENTIFIC, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, SCIENTIFIC,
    /*  24 */ FIXED_POINT, FIXED_POINT, SCIENTIFIC, SCIENTIFIC, SCIENTIFIC, FIXED_POINT, FIXED_POINT, FIXED_POINT,
    /*  32 */ FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, FIXED_POINT, SCIENTIFIC,
    /*  40 */ SCIENTIFIC, FIXED_POINT, FIXED_POINT,
};

// Each set below has the same three tables: member to id, id to member, and member to CUnits
// value.
const uint32_t CUnitSetNone::m_u32IdTable[ENUM_N] = {0};
// Unqualified names in these tables are the set's own enumerators, not those of CUnits.
const CUnitSetNone::Enum CUnitSetNone::m_eEnumTable[ID_N] = {NONE};
// The step to CUnits has to go through this table, because a set's member number is not the unit's
// row.
const CUnits::Enum CUnitSetNone::m_eCurrentUnitTable[ENUM_N] = {CUnits::NONE};

// Id 3 is left out, so DBSPL is member 3 but has id 4.
const uint32_t CUnitSetLevel::m_u32IdTable[ENUM_N] = {0, 1, 2, 4};
// The gap at id 3 reads as DBV. Such an id does not survive a round trip: it comes in as 3 and
// goes out as 0, the id of DBV.
const CUnitSetLevel::Enum CUnitSetLevel::m_eEnumTable[ID_N] = {DBV, DBU, VOLT, DBV, DBSPL};
const CUnits::Enum CUnitSetLevel::m_eCurrentUnitTable[ENUM_N] = {CUnits::DBV, CUnits::DBU, CUnits::VOLT, CUnits::DBSPL};

// Ids here are not interchangeable with those of CUnitSetLevel: id 0 is DBSPL here and DBV there,
// and id 2 is DBV here and VOLT there.
const uint32_t CUnitSetLevelSpectrum::m_u32IdTable[ENUM_N] = {0, 1, 2, 3};
const CUnitSetLevelSpectrum::Enum CUnitSetLevelSpectrum::m_eEnumTable[ID_N] = {DBSPL, DBU, DBV, VOLT};
const CUnits::Enum CUnitSetLevelSpectrum::m_eCurrentUnitTable[ENUM_N] = {CUnits::DBSPL, CUnits::DBU, CUnits::DBV,
                                                                         CUnits::VOLT};

const uint32_t CUnitSetSpl::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetSpl::Enum CUnitSetSpl::m_eEnumTable[ID_N] = {DBSPL, DB_HYSTERESIS};
// Both print as dB but differ in range: DBSPL runs from -100 to 200, DB_HYSTERESIS from 0 to 50.
const CUnits::Enum CUnitSetSpl::m_eCurrentUnitTable[ENUM_N] = {CUnits::DBSPL, CUnits::DB_HYSTERESIS};

const uint32_t CUnitSetTime::m_u32IdTable[ENUM_N] = {0};
const CUnitSetTime::Enum CUnitSetTime::m_eEnumTable[ID_N] = {SECONDS};
// SECONDS may take prefixes from NANO to X1.
const CUnits::Enum CUnitSetTime::m_eCurrentUnitTable[ENUM_N] = {CUnits::SECONDS};

const uint32_t CUnitSetDb::m_u32IdTable[ENUM_N] = {0};
const CUnitSetDb::Enum CUnitSetDb::m_eEnumTable[ID_N] = {DB_RELATIVE};
const CUnits::Enum CUnitSetDb::m_eCurrentUnitTable[ENUM_N] = {CUnits::DB_RELATIVE};

const uint32_t CUnitSetProminence::m_u32IdTable[ENUM_N] = {0};
const CUnitSetProminence::Enum CUnitSetProminence::m_eEnumTable[ID_N] = {DB_PENALTY};
// DB_PENALTY and DB_PROMINENCE have equal rows in the property tables above; only their ids, 20
// and 19, tell them apart.
const CUnits::Enum CUnitSetProminence::m_eCurrentUnitTable[ENUM_N] = {CUnits::DB_PENALTY};

const uint32_t CUnitSetPercentile::m_u32IdTable[ENUM_N] = {0};
const CUnitSetPercentile::Enum CUnitSetPercentile::m_eEnumTable[ID_N] = {PERCENTILE};
const CUnits::Enum CUnitSetPercentile::m_eCurrentUnitTable[ENUM_N] = {CUnits::PERCENTILE};

const uint32_t CUnitSetFrequency::m_u32IdTable[ENUM_N] = {0};
const CUnitSetFrequency::Enum CUnitSetFrequency::m_eEnumTable[ID_N] = {HERTZ};
const CUnits::Enum CUnitSetFrequency::m_eCurrentUnitTable[ENUM_N] = {CUnits::HERTZ};

const uint32_t CUnitSetSensitivity::m_u32IdTable[ENUM_N] = {0};
const CUnitSetSensitivity::Enum CUnitSetSensitivity::m_eEnumTable[ID_N] = {VOLT_PER_PA};
// VOLT_PER_PA allows prefixes from MICRO to X1, so small sensitivities stay readable.
const CUnits::Enum CUnitSetSensitivity::m_eCurrentUnitTable[ENUM_N] = {CUnits::VOLT_PER_PA};

const uint32_t CUnitSetCalibratorLevel::m_u32IdTable[ENUM_N] = {0};
const CUnitSetCalibratorLevel::Enum CUnitSetCalibratorLevel::m_eEnumTable[ID_N] = {DB_CALIBRATOR};
const CUnits::Enum CUnitSetCalibratorLevel::m_eCurrentUnitTable[ENUM_N] = {CUnits::DB_CALIBRATOR};

const uint32_t CUnitSetArea::m_u32IdTable[ENUM_N] = {0};
const CUnitSetArea::Enum CUnitSetArea::m_eEnumTable[ID_N] = {SQUARE_METER};
const CUnits::Enum CUnitSetArea::m_eCurrentUnitTable[ENUM_N] = {CUnits::SQUARE_METER};

const uint32_t CUnitSetVolume::m_u32IdTable[ENUM_N] = {0};
const CUnitSetVolume::Enum CUnitSetVolume::m_eEnumTable[ID_N] = {CUBIC_METER};
const CUnits::Enum CUnitSetVolume::m_eCurrentUnitTable[ENUM_N] = {CUnits::CUBIC_METER};

const uint32_t CUnitSetDBTrigger::m_u32IdTable[ENUM_N] = {0};
const CUnitSetDBTrigger::Enum CUnitSetDBTrigger::m_eEnumTable[ID_N] = {DB_TRIGGER};
const CUnits::Enum CUnitSetDBTrigger::m_eCurrentUnitTable[ENUM_N] = {CUnits::DB_TRIGGER};

const uint32_t CUnitSetAngleOfIncidence::m_u32IdTable[ENUM_N] = {0};
const CUnitSetAngleOfIncidence::Enum CUnitSetAngleOfIncidence::m_eEnumTable[ID_N] = {DEGREE};
// DEGREE is shared with CUnitSetWindDirection, so a change to its range of 0 to 360 or its zero
// decimals affects both.
const CUnits::Enum CUnitSetAngleOfIncidence::m_eCurrentUnitTable[ENUM_N] = {CUnits::DEGREE};

const uint32_t CUnitSetSti::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetSti::Enum CUnitSetSti::m_eEnumTable[ID_N] = {STI, CIS};
// STI and CIS have the same range, 0 to 1, and two decimals, so the number alone does not show
// which scale it is on.
const CUnits::Enum CUnitSetSti::m_eCurrentUnitTable[ENUM_N] = {CUnits::STI, CUnits::CIS};

const uint32_t CUnitSetThd::m_u32IdTable[ENUM_N] = {0, 1, 2};
const CUnitSetThd::Enum CUnitSetThd::m_eEnumTable[ID_N] = {DB_RELATIVE, RELATIVE_X1, RELATIVE_PERCENT};
// Three ways to express one ratio: 0.01 as RELATIVE_X1 is 1 percent or -40 dB. A value has to be
// converted when the member changes, not just relabelled.
const CUnits::Enum CUnitSetThd::m_eCurrentUnitTable[ENUM_N] = {CUnits::DB_RELATIVE, CUnits::RELATIVE_X1,
                                                               CUnits::RELATIVE_PERCENT};

const uint32_t CUnitSetTemperature::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetTemperature::Enum CUnitSetTemperature::m_eEnumTable[ID_N] = {DEG_CELSIUS, DEG_FAHRENHEIT};
// Each unit brings its own range: -50 to 100 for DEG_CELSIUS and -30 to 200 for DEG_FAHRENHEIT,
// both without decimals.
const CUnits::Enum CUnitSetTemperature::m_eCurrentUnitTable[ENUM_N] = {CUnits::DEG_CELSIUS, CUnits::DEG_FAHRENHEIT};

const uint32_t CUnitSetWindSpeed::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetWindSpeed::Enum CUnitSetWindSpeed::m_eEnumTable[ID_N] = {METER_PER_SECOND, MILES_PER_HOUR};
// The precision changes with the unit: one decimal for METER_PER_SECOND, two for MILES_PER_HOUR.
const CUnits::Enum CUnitSetWindSpeed::m_eCurrentUnitTable[ENUM_N] = {CUnits::METER_PER_SECOND, CUnits::MILES_PER_HOUR};

const uint32_t CUnitSetWindDirection::m_u32IdTable[ENUM_N] = {0};
const CUnitSetWindDirection::Enum CUnitSetWindDirection::m_eEnumTable[ID_N] = {DEGREE};
const CUnits::Enum CUnitSetWindDirection::m_eCurrentUnitTable[ENUM_N] = {CUnits::DEGREE};

const uint32_t CUnitSetAirPressure::m_u32IdTable[ENUM_N] = {0};
const CUnitSetAirPressure::Enum CUnitSetAirPressure::m_eEnumTable[ID_N] = {HECTO_PA};
const CUnits::Enum CUnitSetAirPressure::m_eCurrentUnitTable[ENUM_N] = {CUnits::HECTO_PA};

const uint32_t CUnitSetRelHumidity::m_u32IdTable[ENUM_N] = {0};
const CUnitSetRelHumidity::Enum CUnitSetRelHumidity::m_eEnumTable[ID_N] = {RELATIVE_PERCENT};
// RELATIVE_PERCENT also serves CUnitSetThd, so its four decimals and its range of 0 to 100 cannot
// be changed for humidity alone.
const CUnits::Enum CUnitSetRelHumidity::m_eCurrentUnitTable[ENUM_N] = {CUnits::RELATIVE_PERCENT};

const uint32_t CUnitSetRainIntensity::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetRainIntensity::Enum CUnitSetRainIntensity::m_eEnumTable[ID_N] = {MM_PER_HOUR, IN_PER_HOUR};
const CUnits::Enum CUnitSetRainIntensity::m_eCurrentUnitTable[ENUM_N] = {CUnits::MM_PER_HOUR, CUnits::IN_PER_HOUR};

const uint32_t CUnitSetHailIntensity::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetHailIntensity::Enum CUnitSetHailIntensity::m_eEnumTable[ID_N] = {HITS_PER_SQR_CM_HOUR,
                                                                               HITS_PER_SQR_IN_HOUR};
// Both hail units are whole numbers of up to five digits, enough for their maximum of 10000.
const CUnits::Enum CUnitSetHailIntensity::m_eCurrentUnitTable[ENUM_N] = {CUnits::HITS_PER_SQR_CM_HOUR,
                                                                         CUnits::HITS_PER_SQR_IN_HOUR};

const uint32_t CUnitSetRainScore::m_u32IdTable[ENUM_N] = {0, 1};
const CUnitSetRainScore::Enum CUnitSetRainScore::m_eEnumTable[ID_N] = {NONE, SCORE_PER_SECOND};
// Member 0 maps to NONE, so a score can also be shown without a unit, with no decimals and up to
// 9999; SCORE_PER_SECOND has one decimal and ends at 10.
const CUnits::Enum CUnitSetRainScore::m_eCurrentUnitTable[ENUM_N] = {CUnits::NONE, CUnits::SCORE_PER_SECOND};
}  // namespace Qor_Engine
