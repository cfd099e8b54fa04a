/*
 * Numbers the physical units and ties a user's choice of unit for one quantity to one of them.
 * CUnits is the global list, with parallel tables that say how a unit is ranged, formatted and
 * printed; a unit set numbers just the few choices of its own quantity. getCurrentUnit turns such
 * a choice into a CUnits value through the set's table, and getNativeUnit names the unit that the
 * stored number is in, so a caller holding a CDataTypeUnitSet knows from which unit to which a
 * value has to go. TUnitSet supplies these methods once, from constants and a table that a set
 * declares under fixed names. No value is converted here; the classes only name the two ends of a
 * conversion.
 */
#pragma once
// The units of every shown, reported or sent quantity (CUnits) and the unit
// sets: the units in which one quantity may be shown, with the unit in which
// the measurement program computes it.

#include "ValueSet.h"
#include "ValueSets/SpectrumSelections.h"

#include <cstdint>

namespace Qor_Engine
{
// Passing the class to its own base lets TValueSet reach the counts and tables below by name at
// compile time. An enumerator is the index into the parallel tables, so a new unit takes the next
// number, 43, raises ENUM_N and adds an entry to the tables of that size, and the id table pair
// must learn its id. An initializer list that is too short still compiles: C++ fills the rest with
// zeros, which in a text table means a null pointer.
class CUnits : public TValueSet<CUnits>
{
public:
    enum Enum : uint32_t
    {
        // Zero is a real entry, the quantity without a unit. Some sets below also give it as their
        // native unit, and then there is no unit to convert from.
        NONE = 0,
        VOLT = 1,
        DBV = 2,
        // The unit sets reuse these names with numbers of their own: DBU is 3 here but 1 in
        // CUnitSetLevel. Both enums are unscoped and turn into an unsigned int silently, so
        // passing CUnits::DBU to that set's getCurrentUnit compiles and reads entry 3, which
        // belongs to its member DBSPL.
        DBU = 3,
        DBSPL = 4,
        DB_RELATIVE = 5,
        DB_CALIBRATOR = 6,
        DB_HYSTERESIS = 7,
        RELATIVE_X1 = 8,
        // Differs from RELATIVE_X1 by a factor of 100: the ratio 0.01 is 1 in this unit.
        RELATIVE_PERCENT = 9,
        STI = 10,
        CIS = 11,
        MILLISECONDS = 12,
        DEG_CELSIUS = 13,
        DEG_FAHRENHEIT = 14,
        HERTZ = 15,
        WATT = 16,
        OHM = 17,
        METER = 18,
        DBM = 19,
        DBR = 20,
        DB_PROMINENCE = 21,
        DB_PENALTY = 22,
        VOLT_PER_PA = 23,
        // Squared voltages can be summed and averaged, which levels in dB cannot. 4 V^2 belongs to
        // 2 V, and 10*log10(4) gives about 6.02 dBV, the same as 20*log10(2); using the factor 20
        // on the square would double the level.
        VOLT_SQUARE = 24,
        PERCENTILE = 25,
        SECONDS = 26,
        SQUARE_METER = 27,
        CUBIC_METER = 28,
        METER_PER_SECOND = 29,
        MILES_PER_HOUR = 30,
        DEGREE = 31,
        HECTO_PA = 32,
        MM_PER_HOUR = 33,
        IN_PER_HOUR = 34,
        HITS_PER_SQR_CM_HOUR = 35,
        HITS_PER_SQR_IN_HOUR = 36,
        BYTE = 37,
        DB_TRIGGER = 38,
        VOLT_DC = 39,
        AMPERE_DC = 40,
        MEGABYTE = 41,
        SCORE_PER_SECOND = 42,
    };
    // Kept per unit because the two kinds need different arithmetic: doubling 1 V gives 2 V, while
    // the same step in dBV goes from 0 to about 6 and not to twice the number.
    enum ELogarithmic : uint8_t
    {
        LINEAR = 0,
        LOGARITHMIC = 1,
    };
    // The remote service prints fixed point with "%.1f" ("%.3f" with extended
    // decimals) and scientific with "%.3e" ("%.5e").
    enum ERemoteNumberFormat : uint32_t
    {
        // Suits values near or above 1. A value of 0.00123 comes out as "0.0", or as "0.001" with
        // extended decimals, so small quantities lose their digits.
        FIXED_POINT = 0,
        // Keeps the significant digits whatever the size: 0.00123 is printed as "1.230e-03".
        SCIENTIFIC = 1,
    };
    // One more than the highest enumerator, SCORE_PER_SECOND = 42, since the numbering starts at 0
    // and has no gaps. It sizes the tables that are indexed by unit.
    static constexpr unsigned ENUM_N = 43;
    // Counts ids instead of units and sizes m_eEnumTable. It equals ENUM_N here, but the two
    // differ once the ids have gaps, as in CUnitSetLevel with 4 members and 5 id slots.
    static constexpr unsigned ID_N = 43;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CUnits";
    // Goes from unit to id, while m_eEnumTable goes from id to unit. The pair must stay inverse
    // for the ids in use, or a unit that is sent and read back comes out as another one.
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    // Single-byte Latin-1 texts.
    static const char* const m_pi8ReportTextTable[ENUM_N];
    // The encoding matters to whoever passes such texts on: in Latin-1 the degree sign is the
    // single byte 0xB0, which is not valid UTF-8 on its own, so UTF-8 output needs a conversion
    // first.
    static const char* const m_pi8RemoteTextTable[ENUM_N];
    // The presentation of the unit: valid range, display format, prefixes.
    static const float m_f32ValMinTable[ENUM_N];
    static const float m_f32ValMaxTable[ENUM_N];
    static const uint8_t m_u8DecimalsTable[ENUM_N];
    static const uint8_t m_u8DigitsTable[ENUM_N];
    static const ELogarithmic m_eLogarithmicTable[ENUM_N];
    // The smallest and the largest prefix bound the scaling of a shown value, and the dimension
    // table below tells how strongly a prefix acts. With dimension 2, kilo means 1000 * 1000, so 1
    // km^2 is 1000000 m^2; with dimension 3, milli means 0.001 cubed, so 1 mm^3 is 0.000000001
    // m^3.
    static const CUnitScale::Enum m_eScaleMinTable[ENUM_N];
    static const CUnitScale::Enum m_eScaleMaxTable[ENUM_N];
    // 2 for an area, 3 for a volume: a prefix counts that many times.
    static const uint8_t m_u8ScaleDimensionTable[ENUM_N];
    // Chooses per unit between the two print formats, because the range that fits "%.1f" differs
    // from unit to unit.
    static const ERemoteNumberFormat m_eRemoteNumberFormatTable[ENUM_N];

    // Through the data-type interface a unit is a plain choice without texts;
    // whoever prints a unit reads the text tables above.
    const char* getReportText(unsigned int) const override { return ""; }
    // Ignores its argument and returns an empty text instead of null, so a generic caller may
    // print the result even for a number beyond ENUM_N.
    const char* getRemoteText(unsigned int) const override { return ""; }
};

// The base of the unit sets. A member of a set is the user's choice of unit
// for one quantity; the choice lives in a unit-set parameter.
class CDataTypeUnitSet : public CDataTypeBase
{
public:
    // The unit that a member stands for.
    virtual CUnits::Enum getCurrentUnit(unsigned int member) const = 0;
    // The unit in which the measurement program computes and stores the quantity.
    virtual CUnits::Enum getNativeUnit() const = 0;
    // The unit of the quantity before a unit-set parameter value is known.
    virtual CUnits::Enum getDefault() const = 0;

protected:
    // Protected, so that a unit set comes into being only as the base part of a derived class that
    // supplies the three answers.
    CDataTypeUnitSet() = default;
};

// Answers the three unit queries for a concrete set from names that TSet must declare: ENUM_N,
// m_eCurrentUnitTable, NATIVE_UNIT and DEFAULT_UNIT. A set that lacks one fails to compile instead
// of failing at run time. Naming CDataTypeUnitSet as second argument of TValueSet puts it among
// the bases, which makes the overrides here valid and lets a caller hold any set through a pointer
// to that class.
template <class TSet>
class TUnitSet : public TValueSet<TSet, CDataTypeUnitSet>
{
public:
    // Callers pass members only; anything beyond stands for member 0's unit,
    // which also gives a one-member set its one unit whatever it is asked.
    CUnits::Enum getCurrentUnit(unsigned int member) const override
    {
        // The bound is tested before the table is read. In CUnitSetSti, with 2 members, member 1
        // reads entry 1 and member 2 reads entry 0. The parameter is unsigned, so a negative
        // number arrives as a huge one and also ends at entry 0.
        return TSet::m_eCurrentUnitTable[member < TSet::ENUM_N ? member : 0];
    }
    // Takes no member, because the stored number keeps its unit when the user picks another one
    // for showing it.
    CUnits::Enum getNativeUnit() const override { return TSet::NATIVE_UNIT; }
    // Returns a CUnits value and not a member number, although DEFAULT in the same set is a
    // member. The two numberings must not be mixed.
    CUnits::Enum getDefault() const override { return TSet::DEFAULT_UNIT; }

protected:
    TUnitSet() = default;
};

// Held by UNITS_NONE.
class CUnitSetNone : public TUnitSet<CUnitSetNone>
{
public:
    enum Enum : uint32_t
    {
        NONE = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CUnitSetNone";
    // Native and default unit are both NONE, so a quantity without a unit can be asked the same
    // questions as the others and needs no special case for a missing set.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::NONE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    // Translates a member into its CUnits value. TUnitSet finds the table by this name, so the
    // name is part of the contract and the entries must follow the order of Enum.
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_LEVEL.
// Wire id 3, which no member sends, reads as DBV.
class CUnitSetLevel : public TUnitSet<CUnitSetLevel>
{
public:
    enum Enum : uint32_t
    {
        // The numbering belongs to this set alone. DBV is 0 here and 2 in CUnitSetLevelSpectrum,
        // DBSPL is 3 here and 0 there, so a member number stored for one set must not be used with
        // the other.
        DBV = 0,
        DBU = 1,
        VOLT = 2,
        DBSPL = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    // One more than ENUM_N, as the ids run from 0 to 4 and one of them has no member. Sizing the
    // id lookup by ENUM_N would leave id 4 without a slot.
    static constexpr unsigned ID_N = 5;
    static constexpr Enum DEFAULT = DBV;
    static constexpr const char* CLASS_NAME = "CUnitSetLevel";
    // Levels are stored in dBV. Volt and dBu follow by arithmetic alone, 0 dBV being 1 V or about
    // 2.22 dBu, while dBSPL also takes the sensitivity of the microphone.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::DBV;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DBV;
    static const uint32_t m_u32IdTable[ENUM_N];
    // Indexed by a received id. The slot of the unused id holds a valid member too, so that an
    // index below ID_N yields a usable choice.
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_LEVEL_SLM_SPECTRUM.
class CUnitSetLevelSpectrum : public TUnitSet<CUnitSetLevelSpectrum>
{
public:
    enum Enum : uint32_t
    {
        // Number 0 is also what TUnitSet falls back to for a number out of range, so in this set
        // such a number reads as the entry of DBSPL, where CUnitSetLevel gives that of DBV.
        DBSPL = 0,
        DBU = 1,
        DBV = 2,
        VOLT = 3,
    };
    static constexpr unsigned ENUM_N = 4;
    static constexpr unsigned ID_N = 4;
    // DEFAULT and DEFAULT_UNIT name the same choice in two numberings, member 0 and CUnits number
    // 4. Change them together, or the unit used before the parameter is known differs from the one
    // after it.
    static constexpr Enum DEFAULT = DBSPL;
    static constexpr const char* CLASS_NAME = "CUnitSetLevelSpectrum";
    // The stored number is a square, so a level takes 10*log10: 0.01 V^2 is -20 dBV. Showing VOLT
    // takes the square root instead, here 0.1 V.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::VOLT_SQUARE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DBSPL;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_LEVEL_SLM, UNITS_LEVEL_RT60, UNITS_LEVEL_HYSTERESIS.
class CUnitSetSpl : public TUnitSet<CUnitSetSpl>
{
public:
    enum Enum : uint32_t
    {
        // Three parameters share this set, so a new or renumbered member changes the choices and
        // the stored numbers of all three.
        DBSPL = 0,
        DB_HYSTERESIS = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DBSPL;
    static constexpr const char* CLASS_NAME = "CUnitSetSpl";
    // The native unit is given per set and not per member, so it is VOLT_SQUARE for DB_HYSTERESIS
    // as well as for DBSPL.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::VOLT_SQUARE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DBSPL;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_TIME_RT60, UNITS_TIME_SEC.
class CUnitSetTime : public TUnitSet<CUnitSetTime>
{
public:
    enum Enum : uint32_t
    {
        SECONDS = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = SECONDS;
    static constexpr const char* CLASS_NAME = "CUnitSetTime";
    // Stored and shown unit differ even though there is just one choice: a stored 1500 is 1.5 in
    // SECONDS. Having one member does not mean that the conversion can be left out.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::MILLISECONDS;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::SECONDS;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_DB.
class CUnitSetDb : public TUnitSet<CUnitSetDb>
{
public:
    enum Enum : uint32_t
    {
        DB_RELATIVE = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = DB_RELATIVE;
    static constexpr const char* CLASS_NAME = "CUnitSetDb";
    // Stored as a plain ratio and shown in dB. A ratio of 1 is 0 dB, and a ratio of 0 has no
    // finite value in dB, so a conversion has to treat it apart.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::RELATIVE_X1;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DB_RELATIVE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_PROMINENCE.
class CUnitSetProminence : public TUnitSet<CUnitSetProminence>
{
public:
    enum Enum : uint32_t
    {
        DB_PENALTY = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = DB_PENALTY;
    static constexpr const char* CLASS_NAME = "CUnitSetProminence";
    // The native unit is not among the members, so a stored number is not yet in the unit that the
    // set offers. Both names begin with DB, but they are separate CUnits entries with their own
    // ranges and texts.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::DB_PROMINENCE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DB_PENALTY;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_PERCENTILE.
class CUnitSetPercentile : public TUnitSet<CUnitSetPercentile>
{
public:
    enum Enum : uint32_t
    {
        PERCENTILE = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = PERCENTILE;
    static constexpr const char* CLASS_NAME = "CUnitSetPercentile";
    // Native and default unit are the same, so the stored number is shown without a change of
    // unit.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::PERCENTILE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::PERCENTILE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_FREQUENCY.
class CUnitSetFrequency : public TUnitSet<CUnitSetFrequency>
{
public:
    enum Enum : uint32_t
    {
        HERTZ = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = HERTZ;
    static constexpr const char* CLASS_NAME = "CUnitSetFrequency";
    // HERTZ is the base unit; larger frequencies are a matter of the prefix tables in CUnits and
    // need no member of their own. 1000 Hz and 1 kHz are the same unit with another prefix.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::HERTZ;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::HERTZ;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_SENSITIVITY.
class CUnitSetSensitivity : public TUnitSet<CUnitSetSensitivity>
{
public:
    enum Enum : uint32_t
    {
        VOLT_PER_PA = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = VOLT_PER_PA;
    static constexpr const char* CLASS_NAME = "CUnitSetSensitivity";
    // Linear sensitivity, in volts for a sound pressure of one pascal: 0.05 V/Pa equals 50 mV/Pa.
    // It is the link between a voltage and a sound pressure level.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::VOLT_PER_PA;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::VOLT_PER_PA;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_CALIBRATOR_LEVEL.
class CUnitSetCalibratorLevel : public TUnitSet<CUnitSetCalibratorLevel>
{
public:
    enum Enum : uint32_t
    {
        DB_CALIBRATOR = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = DB_CALIBRATOR;
    static constexpr const char* CLASS_NAME = "CUnitSetCalibratorLevel";
    // Native and shown unit are distinct CUnits entries, DB_RELATIVE being 5 and DB_CALIBRATOR 6,
    // so range, decimals and texts have to be looked up with the unit that is meant.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::DB_RELATIVE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DB_CALIBRATOR;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_AREA.
class CUnitSetArea : public TUnitSet<CUnitSetArea>
{
public:
    enum Enum : uint32_t
    {
        SQUARE_METER = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = SQUARE_METER;
    static constexpr const char* CLASS_NAME = "CUnitSetArea";
    // An area, so a prefix acts squared on this unit: 1 m^2 is 10000 cm^2 and not 100.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::SQUARE_METER;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::SQUARE_METER;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_VOLUME.
class CUnitSetVolume : public TUnitSet<CUnitSetVolume>
{
public:
    enum Enum : uint32_t
    {
        CUBIC_METER = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = CUBIC_METER;
    static constexpr const char* CLASS_NAME = "CUnitSetVolume";
    // A volume, so a prefix acts cubed on this unit: 1 m^3 is 1000000 cm^3.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::CUBIC_METER;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::CUBIC_METER;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_DB_TRIGGER.
class CUnitSetDBTrigger : public TUnitSet<CUnitSetDBTrigger>
{
public:
    enum Enum : uint32_t
    {
        DB_TRIGGER = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = DB_TRIGGER;
    static constexpr const char* CLASS_NAME = "CUnitSetDBTrigger";
    // NONE names no computed unit, while DEFAULT_UNIT still gives the unit to show. A caller must
    // not take the native unit as the start of a conversion here.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DB_TRIGGER;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_ANGLE.
class CUnitSetAngleOfIncidence : public TUnitSet<CUnitSetAngleOfIncidence>
{
public:
    enum Enum : uint32_t
    {
        DEGREE = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = DEGREE;
    static constexpr const char* CLASS_NAME = "CUnitSetAngleOfIncidence";
    // Shares its one choice with CUnitSetWindDirection but has DEGREE as native unit where that
    // set has NONE, which keeps the two apart as classes.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::DEGREE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DEGREE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Held by UNITS_STI.
class CUnitSetSti : public TUnitSet<CUnitSetSti>
{
public:
    enum Enum : uint32_t
    {
        // STI and CIS are two scales for the same result, linked by CIS = 1 + log10(STI): an STI
        // of 0.5 is a CIS of about 0.70, and an STI of 1 is 1 on both. An STI of 0 has no finite
        // CIS.
        STI = 0,
        CIS = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = STI;
    static constexpr const char* CLASS_NAME = "CUnitSetSti";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::STI;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::STI;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetThd : public TUnitSet<CUnitSetThd>
{
public:
    enum Enum : uint32_t
    {
        // The three members express one ratio of amplitudes: -40 dB is 0.01 as RELATIVE_X1 and 1
        // as RELATIVE_PERCENT.
        DB_RELATIVE = 0,
        RELATIVE_X1 = 1,
        RELATIVE_PERCENT = 2,
    };
    static constexpr unsigned ENUM_N = 3;
    static constexpr unsigned ID_N = 3;
    static constexpr Enum DEFAULT = DB_RELATIVE;
    static constexpr const char* CLASS_NAME = "CUnitSetThd";
    // The native unit is already in dB, the reverse of CUnitSetDb, where the ratio is native. A
    // conversion chosen by the shown unit alone would go wrong in one of the two sets.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::DB_RELATIVE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DB_RELATIVE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetTemperature : public TUnitSet<CUnitSetTemperature>
{
public:
    enum Enum : uint32_t
    {
        DEG_CELSIUS = 0,
        DEG_FAHRENHEIT = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = DEG_CELSIUS;
    static constexpr const char* CLASS_NAME = "CUnitSetTemperature";
    // Unlike the other sets for weather values, this one has a real native unit. Fahrenheit takes
    // a factor and an offset, F = C * 9 / 5 + 32, so 20 becomes 68; a difference of two
    // temperatures takes the factor alone.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::DEG_CELSIUS;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DEG_CELSIUS;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetWindSpeed : public TUnitSet<CUnitSetWindSpeed>
{
public:
    enum Enum : uint32_t
    {
        // 1 m/s is about 2.237 mph, so 10 in this member corresponds to about 22.4 in the other.
        // The member must travel along with the number, or the number cannot be read.
        METER_PER_SECOND = 0,
        MILES_PER_HOUR = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = METER_PER_SECOND;
    static constexpr const char* CLASS_NAME = "CUnitSetWindSpeed";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::METER_PER_SECOND;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetWindDirection : public TUnitSet<CUnitSetWindDirection>
{
public:
    enum Enum : uint32_t
    {
        DEGREE = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = DEGREE;
    static constexpr const char* CLASS_NAME = "CUnitSetWindDirection";
    // No computed unit is named for the direction, so the value is taken to be in the unit that
    // travels with it.
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::DEGREE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetAirPressure : public TUnitSet<CUnitSetAirPressure>
{
public:
    enum Enum : uint32_t
    {
        HECTO_PA = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    static constexpr Enum DEFAULT = HECTO_PA;
    static constexpr const char* CLASS_NAME = "CUnitSetAirPressure";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    // 1 hPa is 100 Pa, so the standard atmosphere of 101325 Pa is 1013.25 in this unit.
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::HECTO_PA;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetRelHumidity : public TUnitSet<CUnitSetRelHumidity>
{
public:
    enum Enum : uint32_t
    {
        RELATIVE_PERCENT = 0,
    };
    static constexpr unsigned ENUM_N = 1;
    static constexpr unsigned ID_N = 1;
    // The same unit is member 2 in CUnitSetThd and member 0 here, another case where a member
    // number means nothing without its set.
    static constexpr Enum DEFAULT = RELATIVE_PERCENT;
    static constexpr const char* CLASS_NAME = "CUnitSetRelHumidity";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::RELATIVE_PERCENT;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetRainIntensity : public TUnitSet<CUnitSetRainIntensity>
{
public:
    enum Enum : uint32_t
    {
        // One inch is 25.4 mm, so a rate of 25.4 in this member is 1 in the other; the number gets
        // smaller when the user goes to inches.
        MM_PER_HOUR = 0,
        IN_PER_HOUR = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = MM_PER_HOUR;
    static constexpr const char* CLASS_NAME = "CUnitSetRainIntensity";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::MM_PER_HOUR;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetHailIntensity : public TUnitSet<CUnitSetHailIntensity>
{
public:
    enum Enum : uint32_t
    {
        // Here the number grows when the user goes to inches, as the area is in the denominator:
        // one square inch is 6.4516 cm^2, so 10 hits per cm^2 and hour are about 64.5 per square
        // inch and hour.
        HITS_PER_SQR_CM_HOUR = 0,
        HITS_PER_SQR_IN_HOUR = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = HITS_PER_SQR_CM_HOUR;
    static constexpr const char* CLASS_NAME = "CUnitSetHailIntensity";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::HITS_PER_SQR_CM_HOUR;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// Travels with its value; no parameter holds it.
class CUnitSetRainScore : public TUnitSet<CUnitSetRainScore>
{
public:
    enum Enum : uint32_t
    {
        // NONE is a proper choice in this set and also its default, so a score may be given as a
        // bare number. Its number 0 happens to match CUnits::NONE, while SCORE_PER_SECOND is 1
        // here and 42 there.
        NONE = 0,
        SCORE_PER_SECOND = 1,
    };
    static constexpr unsigned ENUM_N = 2;
    static constexpr unsigned ID_N = 2;
    static constexpr Enum DEFAULT = NONE;
    static constexpr const char* CLASS_NAME = "CUnitSetRainScore";
    static constexpr CUnits::Enum NATIVE_UNIT = CUnits::NONE;
    static constexpr CUnits::Enum DEFAULT_UNIT = CUnits::NONE;
    static const uint32_t m_u32IdTable[ENUM_N];
    static const Enum m_eEnumTable[ID_N];
    static const CUnits::Enum m_eCurrentUnitTable[ENUM_N];
};

// One shared object per set. A const object at namespace scope has internal linkage unless it was
// declared extern before, so the source file that defines these must include this header;
// otherwise its objects stay private to it and other users fail to link.
extern const CUnits Units;
extern const CUnitSetNone UnitSetNone;
extern const CUnitSetLevel UnitSetLevel;
extern const CUnitSetLevelSpectrum UnitSetLevelSpectrum;
extern const CUnitSetSpl UnitSetSpl;
extern const CUnitSetTime UnitSetTime;
extern const CUnitSetDb UnitSetDb;
extern const CUnitSetProminence UnitSetProminence;
extern const CUnitSetPercentile UnitSetPercentile;
extern const CUnitSetFrequency UnitSetFrequency;
extern const CUnitSetSensitivity UnitSetSensitivity;
extern const CUnitSetCalibratorLevel UnitSetCalibratorLevel;
extern const CUnitSetArea UnitSetArea;
extern const CUnitSetVolume UnitSetVolume;
extern const CUnitSetDBTrigger UnitSetDBTrigger;
extern const CUnitSetAngleOfIncidence UnitSetAngleOfIncidence;
extern const CUnitSetSti UnitSetSti;
extern const CUnitSetThd UnitSetThd;
extern const CUnitSetTemperature UnitSetTemperature;
extern const CUnitSetWindSpeed UnitSetWindSpeed;
extern const CUnitSetWindDirection UnitSetWindDirection;
extern const CUnitSetAirPressure UnitSetAirPressure;
extern const CUnitSetRelHumidity UnitSetRelHumidity;
extern const CUnitSetRainIntensity UnitSetRainIntensity;
extern const CUnitSetHailIntensity UnitSetHailIntensity;
extern const CUnitSetRainScore UnitSetRainScore;
}  // namespace Qor_Engine
