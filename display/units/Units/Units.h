#pragma once
// Units and unit sets. A unit is a number 0..42 in the order of the
// measurement program's unit members (not their wire numbering); the table
// UnitsCUnits gives for each its text, digits and decimals, whether it may
// be negative, the allowed prefixes and the value range. A unit-set object
// holds the member the measurement program chose for one quantity and maps
// it to a unit.

#include "Parameter/Parameter.h"
#include "kit/Kit.h"

#include <cstdint>

class UnitsCUnits : public KitObject
{
    KIT_CLASS(UnitsCUnits, KitObject, "Units::CUnits")
public:
    static constexpr int32_t UNIT_COUNT = 43;

    // The unit whose member (wire) id this is; 0 for 0 and unknown ids.
    int32_t GetUnitByMemberID(int32_t iMemberId);
    // Outside 0..42: an empty text, 0, false, no prefix (4) or 0.0.
    KitString GetTextByUnit(int32_t iUnit);
    int8_t GetDigitsByUnit(int32_t iUnit);
    int8_t GetDecimalsByUnit(int32_t iUnit);
    bool GetSignedByUnit(int32_t iUnit);
    // Bounds of the EnumsE_UNIT_SCALE prefixes (0 pico .. 4 none .. 8 tera).
    int32_t GetScaleMinUnit(int32_t iUnit);
    int32_t GetScaleMaxUnit(int32_t iUnit);
    float GetValMinByUnit(int32_t iUnit);
    float GetValMaxByUnit(int32_t iUnit);
};

// The one unit table.
extern const KitAutoObject<UnitsCUnits> UnitsUnits;

// One unit-set class: its entry count and the unit of each member; a
// member beyond the table gives the unit of member 0.
template <int32_t... iUnits>
class TUnitsUnitSet : public ParameterTypeUnitSet
{
public:
    TUnitsUnitSet() { NoOfEntries = sizeof...(iUnits); }
    int32_t OnGetUnit() override
    {
        static constexpr int32_t aiUnit[] = {iUnits...};
        return ID >= 0 && ID < NoOfEntries ? aiUnit[ID] : aiUnit[0];
    }
};

#define UNITS_UNIT_SET(Name, ...)                                                     \
    class UnitsE_UNITSET_##Name final : public TUnitsUnitSet<__VA_ARGS__>             \
    {                                                                                 \
        KIT_CLASS(UnitsE_UNITSET_##Name, ParameterTypeUnitSet, "Units::E_UNITSET_" #Name) \
    }

UNITS_UNIT_SET(SPL, 4, 7);
UNITS_UNIT_SET(LEVEL_SPECTRUM, 4, 3, 2, 1);
UNITS_UNIT_SET(STI, 10, 11);
UNITS_UNIT_SET(NONE, 0);
UNITS_UNIT_SET(DB, 5);
UNITS_UNIT_SET(PROMINENCE, 22);
UNITS_UNIT_SET(PERCENTILE, 25);
UNITS_UNIT_SET(FREQUENCY, 15);
UNITS_UNIT_SET(SENSITIVITY, 23);
UNITS_UNIT_SET(CALIBRATOR_LEVEL, 6);
UNITS_UNIT_SET(TIME, 26);
UNITS_UNIT_SET(AREA, 27);
UNITS_UNIT_SET(VOLUME, 28);
UNITS_UNIT_SET(DB_TRIGGER, 38);
UNITS_UNIT_SET(ANGLE_OF_INCIDENCE, 31);

#undef UNITS_UNIT_SET
