/*
 * Answers questions about a unit from one constant table whose row index is the unit number.
 * GetUnitByMemberID turns a wire id into that number by searching the table, and the other methods
 * take the number and read one column of its row. They all go through unit(), which gives no row
 * for a number outside the table, and each then returns its own fallback. Nothing is written after
 * start-up, so the calls may come in any order.
 */
#include "Units/Units.h"

#include "Strings/Strings.h"

namespace
{
// One row of the unit table. The unit number is not stored: it is the row's position, so inserting
// or moving a row renumbers the units behind it, including those named in the unit sets.
struct SUnit
{
    // The wire id, which need not equal the row: row 6 has id 24, row 7 has id 41 and row 8 has id
    // 6.
    int32_t iMemberId;
    // Points to the text constant and not to a finished text, so the table can be constexpr and
    // the text is fetched at each call.
    const KitStringConstant* pText;
    int8_t i8Digits;
    int8_t i8Decimals;
    bool bSigned;
    // Lowest and highest allowed prefix. Equal bounds of 4 allow no prefix at all, while the byte
    // unit with 5 to 8 is shown with a prefix only.
    int32_t iScaleMin;
    int32_t iScaleMax;
    float fMin;
    float fMax;
};

// By unit; the digits, decimals, prefixes and limits are the measurement
// program's, the texts and the signed column the display's own.
constexpr SUnit kaUnits[UnitsCUnits::UNIT_COUNT] = {
    {0, &StringsEMPTY, 0, 0, false, 4, 4, 0.0f, 9999.0f},
    {1, &StringsUINT_VOLT, 4, 3, false, 0, 4, 0.0f, 999.0f},
    {2, &StringsUNIT_DBV, 4, 1, true, 4, 4, -200.0f, 60.0f},
    {3, &StringsUNIT_DBU, 4, 1, true, 4, 4, -200.0f, 60.0f},
    {4, &StringsUNIT_DB, 4, 1, true, 4, 4, -100.0f, 200.0f},
    {5, &StringsUNIT_DB, 4, 1, true, 4, 4, -200.0f, 200.0f},
    {24, &StringsUNIT_DB, 5, 2, true, 4, 4, -100.0f, 200.0f},
    {41, &StringsUNIT_DB, 3, 1, false, 4, 4, 0.0f, 50.0f},
    {6, &StringsUNIT_X1, 6, 5, false, 4, 4, 0.0f, 10.0f},
    {7, &StringsUNIT_PRCNT, 5, 4, false, 4, 4, 0.0f, 100.0f},
    {8, &StringsUNIT_STI, 3, 2, false, 4, 4, 0.0f, 1.0f},
    {9, &StringsUNIT_CIS, 3, 2, false, 4, 4, 0.0f, 1.0f},
    {10, &StringsUNIT_DELAY, 5, 1, true, 3, 3, 0.0f, 1000.0f},
    {11, &StringsUINT_CELSIUS, 3, 0, true, 4, 4, -50.0f, 100.0f},
    {12, &StringsUINT_FAHRENHEIT, 3, 0, true, 4, 4, -30.0f, 200.0f},
    {13, &StringsUNIT_HERTZ, 3, 2, false, 4, 5, 0.0f, 999.0f},
    {14, &StringsUNIT_WATT, 4, 3, false, 0, 5, 0.0f, 999.0f},
    {15, &StringsUNIT_OHM, 4, 1, false, 4, 4, 1.0f, 9999.0f},
    {16, &StringsUNIT_METER, 4, 1, true, 0, 4, 0.0f, 999.0f},
    {17, &StringsUNIT_DBM, 4, 1, true, 4, 4, -200.0f, 200.0f},
    {18, &StringsUNIT_DBR, 4, 1, true, 4, 4, -200.0f, 200.0f},
    {19, &StringsUNIT_DB, 4, 1, false, 4, 4, 0.0f, 100.0f},
    {20, &StringsUNIT_DB, 4, 1, false, 4, 4, 0.0f, 100.0f},
    {21, &StringsUNIT_V_P_PA, 4, 2, false, 2, 4, 0.0f, 999.0f},
    {22, &StringsEMPTY, 10, 10, false, 4, 4, 0.0f, 80000.0f},
    {23, &StringsUNIT_PRCNT, 3, 1, false, 4, 4, 0.1f, 99.9f},
    {25, &StringsUNIT_SECONDS, 3, 1, false, 1, 4, 0.0f, 100000.0f},
    {26, &StringsUNIT_SQUARE_METER, 5, 2, false, 4, 4, 0.0f, 10000.0f},
    {27, &StringsUNIT_CUBIC_METER, 5, 2, false, 4, 4, 0.0f, 10000.0f},
    {28, &StringsUNIT_METER_PER_SECOND, 4, 1, false, 4, 4, 0.0f, 100.0f},
    {29, &StringsUNIT_MILES_PER_HOUR, 4, 2, false, 4, 4, 0.0f, 1000.0f},
    {30, &StringsUNIT_DEGREE, 3, 0, false, 4, 4, 0.0f, 360.0f},
    {31, &StringsUNIT_HECTO_PA, 4, 0, false, 4, 4, 0.0f, 2000.0f},
    {32, &StringsUNIT_MM_PER_HOUR, 4, 1, false, 4, 4, 0.0f, 1000.0f},
    {33, &StringsUNIT_IN_PER_HOUR, 4, 1, false, 4, 4, 0.0f, 1000.0f},
    {34, &StringsUNIT_HITS_PER_SQR_CM_HOUR, 5, 0, false, 4, 4, 0.0f, 10000.0f},
    {35, &StringsUNIT_HITS_PER_SQR_IN_HOUR, 5, 0, false, 4, 4, 0.0f, 10000.0f},
    {36, &StringsUNITS_BYTE, 3, 1, false, 5, 8, 0.0f, 999999.0f},
    {37, &StringsUNIT_DB, 4, 1, true, 4, 4, 50.0f, 100.0f},
    {38, &StringsUNIT_VOLT_DC, 4, 3, true, 0, 4, 0.0f, 999.0f},
    {39, &StringsUNIT_AMPERE_DC, 4, 3, true, 0, 4, 0.0f, 999.0f},
    {40, &StringsUNIT_MEGABYTES, 1, 6, false, 4, 4, 0.0f, 999999.0f},
    {42, &StringsUNIT_SCORE_PER_SECONDS, 1, 1, false, 4, 4, 0.0f, 10.0f},
};

// The cast lets one comparison cover both ends: -1 becomes 4294967295 and fails the test just as
// 43 does. Callers have to check for null.
const SUnit* unit(int32_t iUnit)
{
    return static_cast<uint32_t>(iUnit) < static_cast<uint32_t>(UnitsCUnits::UNIT_COUNT) ? &kaUnits[iUnit] : nullptr;
}
}  // namespace

const KitAutoObject<UnitsCUnits> UnitsUnits{{"UnitsUnits"}, nullptr};

// Searches from row 1, because row 0 is also the answer when nothing matches. For example, wire id
// 24 is found in row 6, and wire id 6 in row 8.
int32_t UnitsCUnits::GetUnitByMemberID(int32_t iMemberId)
{
    for (int32_t i = 1; i < UNIT_COUNT; ++i)
        if (kaUnits[i].iMemberId == iMemberId)
            return i;
    // A caller cannot tell an unknown id from id 0, as both give the unit with the empty text.
    return 0;
}

KitString UnitsCUnits::GetTextByUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->pText->Get() : KitString();
}

int8_t UnitsCUnits::GetDigitsByUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->i8Digits : 0;
}

int8_t UnitsCUnits::GetDecimalsByUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->i8Decimals : 0;
}

bool UnitsCUnits::GetSignedByUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->bSigned : false;
}

// The fallback is 4 and not 0, since 0 is itself a prefix, pico. An unknown unit is thus treated
// like one that takes no prefix.
int32_t UnitsCUnits::GetScaleMinUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->iScaleMin : 4;
}

// Has the same fallback as the lower bound, so an unknown unit yields the range 4 to 4 and never
// an inverted one.
int32_t UnitsCUnits::GetScaleMaxUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->iScaleMax : 4;
}

// 0.0 does not reveal an unknown unit, because many rows have it as their real minimum.
float UnitsCUnits::GetValMinByUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->fMin : 0.0f;
}

// Every row has a maximum above 0, so 0.0 comes back only for a number outside the table.
float UnitsCUnits::GetValMaxByUnit(int32_t iUnit)
{
    const SUnit* p = unit(iUnit);
    return p ? p->fMax : 0.0f;
}
