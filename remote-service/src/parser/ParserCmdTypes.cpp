/*
 * Supplies the unit suffix table and three small checks that the parser and its translators share.
 * The functions keep no state and report bad input through an empty view or false, so callers must
 * test the result before using it. A view from getKeyword points into the list it was given and
 * lives only as long as that list.
 */
#include "parser/ParserCmdTypes.h"

#include <cstring>

namespace Qor_Engine
{
// The exponent scales the typed number to the base unit: "5 MSEC" means 5 * 10^-3 seconds and "2
// KOHM" means 2 * 10^3 ohms. UNIT_SUFFIX_COUNT must grow with the rows, since a larger count than
// rows would leave entries with a null suffix.
const CParserCmdTypes::SUnitSuffix CParserCmdTypes::sSpecUnits[UNIT_SUFFIX_COUNT] = {
    {"PERCENT", UNIT_PERCENT, 0},
    {"PERCENT_FS", UNIT_PERCENT_FS, 0},
    {"PERCENT_FSP", UNIT_PERCENT_FSP, 0},
    {"PERCENT_TOL", UNIT_PERCENT_TOL, 0},
    {"UNITY", UNIT_UNITY, 0},
    {"A", UNIT_A, 0},
    {"DB", UNIT_DB, 0},
    {"DBFS", UNIT_DBFS, 0},
    {"DBFSP", UNIT_DBFSP, 0},
    {"DBM", UNIT_DBM, 0},
    {"DBMP", UNIT_DBMP, 0},
    {"DBPA", UNIT_DBPA, 0},
    {"DBR", UNIT_DBR, 0},
    {"DBSPL", UNIT_DBSPL, 0},
    {"DBU", UNIT_DBU, 0},
    {"DBUP", UNIT_DBUP, 0},
    {"DBV", UNIT_DBV, 0},
    {"DBVP", UNIT_DBVP, 0},
    {"DBV_PER_PA", UNIT_DBV_PER_PA, 0},
    {"DEG", UNIT_DEG, 0},
    {"DEG_C", UNIT_DEG_C, 0},
    {"DEG_F", UNIT_DEG_F, 0},
    {"FEET", UNIT_FEET, 0},
    {"FFS", UNIT_FFS, 0},
    {"FFSP", UNIT_FFSP, 0},
    {"HZ", UNIT_HZ, 0},
    {"KHZ", UNIT_HZ, 3},
    {"METER", UNIT_METER, 0},
    {"V_PER_PA", UNIT_V_PER_PA, 0},
    {"MV_PER_PA", UNIT_V_PER_PA, -3},
    {"OHM", UNIT_OHM, 0},
    {"MOHM", UNIT_OHM, -3},
    {"KOHM", UNIT_OHM, 3},
    {"PA_PER_SEC", UNIT_PA_PER_SEC, 0},
    {"PPM", UNIT_PPM, 0},
    {"PPMR", UNIT_PPMR, 0},
    {"RAD", UNIT_RAD, 0},
    {"SEC", UNIT_SEC, 0},
    {"MSEC", UNIT_SEC, -3},
    {"V", UNIT_V, 0},
    {"VP", UNIT_VP, 0},
    {"V_PER_SEC", UNIT_V_PER_SEC, 0},
    {"W", UNIT_W, 0},
    {"MW", UNIT_W, -3},
};

std::string_view CParserCmdTypes::getKeyword(const char* pszList, uint32_t u32Count, uint32_t u32Index) noexcept
{
    if (pszList == nullptr || u32Index >= u32Count) {
        return {};
    }
    const char* p = pszList;
    // Each round moves p just behind the next "|". For "OFF|ON|AUTO" and index 2, two rounds leave
    // p at "AUTO"; a list with fewer items than u32Count yields an empty view.
    for (uint32_t i = 0; i < u32Index; ++i) {
        p = std::strchr(p, '|');
        if (p == nullptr) {
            return {};
        }
        ++p;
    }
    const char* pEnd = std::strchr(p, '|');
    return pEnd ? std::string_view(p, static_cast<std::size_t>(pEnd - p)) : std::string_view(p);
}

bool CParserCmdTypes::validateDate(const SDate& date) noexcept
{
    static constexpr uint16_t au16Days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked first because it indexes au16Days below.
    if (date.u16Month < 1 || date.u16Month > 12 || date.u16Day < 1) {
        return false;
    }
    // Position in the 400-year cycle: 1900 gives 300 and is no leap year, 2000 gives 0 and is one.
    const uint32_t u32Century = date.u16Year % 400u;
    const bool bLeap = date.u16Year % 4u == 0 && u32Century != 100 && u32Century != 200 && u32Century != 300;
    const uint16_t u16Last = (date.u16Month == 2 && bLeap) ? 29 : au16Days[date.u16Month];
    return date.u16Day <= u16Last;
}

bool CParserCmdTypes::checkStdRange_dBSPLValue(double dValue) noexcept
{
    // NaN fails both comparisons and is therefore rejected.
    return dValue >= -100.0 && dValue <= 200.0;
}
}  // namespace Qor_Engine
