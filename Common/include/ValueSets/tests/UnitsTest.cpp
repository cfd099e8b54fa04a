/*
 * Checks the table of units and the sets that offer a choice of them. Two numberings run side by
 * side, the member index used inside and the wire id used outside, and the tests fix how they
 * convert. Texts, ranges, scales and decimals are read straight from the static tables by member.
 * A unit set adds a further step: its own small member number leads through getCurrentUnit to a
 * unit, which then indexes those tables.
 */
#include "ValueSets/Units.h"
#include "DataTypeChecks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace units_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

namespace
{
using U = CUnits;
}  // namespace

TEST(Units, WireIdsOfTheMovedUnits)
{
    struct SCase
    {
        unsigned member;
        unsigned id;
    };
    // Pairs of member and wire id. The same number means different units on the two sides: member
    // 6 is sent as 24, while member 24 is sent as 22. Members 5 and 42 keep their number.
    const SCase aToWire[] = {{6, 24}, {7, 41}, {24, 22}, {8, 6}, {26, 25}, {41, 40}, {42, 42}, {5, 5}};
    for (const SCase& c : aToWire)
        EXPECT_EQ(Units.getIdFromEnum(c.member), c.id) << "member " << c.member;
    EXPECT_EQ(Units.getEnumFromId(41u), 7u);
    EXPECT_EQ(Units.getEnumFromId(6u), 8u);
    EXPECT_EQ(Units.getEnumFromId(24u), 6u);
    EXPECT_EQ(Units.getIdFromEnum(U::DEGREE), 30u);

    std::set<unsigned> ids;
    for (unsigned m = 0; m < U::ENUM_N; ++m)
    {
        const unsigned id = Units.getIdFromEnum(m);
        EXPECT_TRUE(ids.insert(id).second) << "wire id " << id << " sent twice";
        EXPECT_EQ(Units.getEnumFromId(id), m);
    }
    // 43 distinct ids with 42 as the highest leave no gap, so 0 to 42 are all in use.
    EXPECT_EQ(ids.size(), 43u);
    EXPECT_EQ(*ids.rbegin(), 42u);

    EXPECT_EQ(errorOf([] { Units.getIdFromEnum(43u); }), "CUnits: EnumMember >= 43");
    EXPECT_EQ(errorOf([] { Units.getEnumFromId(43u); }), "CUnits: Id > 43");
    uint32_t u32 = U::DB_HYSTERESIS;
    // This form converts in place: the member in u32 is overwritten by its wire id. The result 41
    // is the id of member 7 in the list above.
    Units.getIdFromEnum(&u32, 4);
    EXPECT_EQ(u32, 41u);
}

TEST(Units, TextsAreSingleByteLatin1AndOnlyInTheTables)
{
    EXPECT_STREQ(U::m_pi8ReportTextTable[U::SQUARE_METER], "m\xB2");
    EXPECT_STREQ(U::m_pi8ReportTextTable[U::CUBIC_METER], "m\xB3");
    // The length shows that the raised 2 takes one byte; in UTF-8 it would take two and the length
    // would be 3.
    EXPECT_EQ(std::strlen(U::m_pi8ReportTextTable[U::SQUARE_METER]), 2u);
    // Plain char may be signed, and B3 would then compare as a negative number, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(U::m_pi8ReportTextTable[U::CUBIC_METER][1]), 0xB3u);
    EXPECT_STREQ(U::m_pi8RemoteTextTable[U::SQUARE_METER], "m\xB2");

    unsigned dB = 0;
    std::vector<unsigned> empty;
    for (unsigned m = 0; m < U::ENUM_N; ++m)
    {
        const std::string text = U::m_pi8ReportTextTable[m];
        // Adds one for an exact "dB". Units whose text merely starts that way are not counted,
        // unlike in the test of the logarithmic column.
        dB += text == "dB";
        if (text.empty())
            empty.push_back(m);
        // Through the interface a unit prints as nothing.
        EXPECT_STREQ(Units.getReportText(m), "");
        EXPECT_STREQ(Units.getRemoteText(m), "");
        EXPECT_STREQ(Units.getConfigText(m), "");
        EXPECT_EQ(Units.getDisableMaskA(m), 0u);
    }
    EXPECT_EQ(dB, 7u);
    // Filled in ascending member order, so the comparison also depends on NONE coming before
    // VOLT_SQUARE.
    EXPECT_EQ(empty, (std::vector<unsigned>{U::NONE, U::VOLT_SQUARE}));
    EXPECT_EQ(Units.getDefaultValue(), 0u);

    // The remote keyword differs from the report text only where it must be
    // plain upper-case ASCII.
    struct SCase
    {
        U::Enum eUnit;
        const char* pszRemote;
    };
    const SCase aDiffer[] = {
        {U::DEG_CELSIUS, "DEG_C"},
        {U::DEG_FAHRENHEIT, "DEG_F"},
        {U::MILES_PER_HOUR, "MPH"},
        {U::DEGREE, "DEG"},
        {U::HECTO_PA, "HPA"},
        {U::MM_PER_HOUR, "MM_PER_H"},
        {U::IN_PER_HOUR, "IN_PER_H"},
        {U::HITS_PER_SQR_CM_HOUR, "HITS_PER_SQR_CM_HOUR"},
        {U::HITS_PER_SQR_IN_HOUR, "HITS_PER_SQR_IN_HOUR"},
        {U::SCORE_PER_SECOND, "SCR_PER_SEC"},
    };
    // Remembers the listed units so that the loop below can demand equal texts for the rest. A new
    // unit with two different texts fails there until it is added to aDiffer.
    std::set<unsigned> differ;
    for (const SCase& c : aDiffer)
    {
        EXPECT_STREQ(U::m_pi8RemoteTextTable[c.eUnit], c.pszRemote);
        differ.insert(c.eUnit);
    }
    for (unsigned m = 0; m < U::ENUM_N; ++m)
    {
        if (differ.count(m) == 0)
        {
            EXPECT_STREQ(U::m_pi8RemoteTextTable[m], U::m_pi8ReportTextTable[m]) << "member " << m;
        }
    }
}

TEST(Units, PresentationColumns)
{
    for (unsigned m = 0; m < U::ENUM_N; ++m)
    {
        SCOPED_TRACE(m);
        // The decibel units, and only they, are logarithmic.
        const bool bDecibel = std::strncmp(U::m_pi8ReportTextTable[m], "dB", 2) == 0;
        // Tests both directions: a unit starting with "dB" must be marked logarithmic, and a
        // marked unit must start with "dB".
        EXPECT_EQ(U::m_eLogarithmicTable[m] == U::LOGARITHMIC, bDecibel);
        EXPECT_LT(U::m_f32ValMinTable[m], U::m_f32ValMaxTable[m]);
        // Equal bounds are allowed and mean a single scale. The comparison works because the scale
        // enumerators run from small to large.
        EXPECT_LE(U::m_eScaleMinTable[m], U::m_eScaleMaxTable[m]);
        // The dimension is the power of the length: a factor of 1000 in length is 1000^2 in area
        // and 1000^3 in volume.
        const unsigned dimension = m == U::SQUARE_METER ? 2 : m == U::CUBIC_METER ? 3 : 1;
        EXPECT_EQ(U::m_u8ScaleDimensionTable[m], dimension);
    }
    EXPECT_EQ(U::m_f32ValMinTable[U::DB_HYSTERESIS], 0.0f);
    EXPECT_EQ(U::m_f32ValMaxTable[U::DB_HYSTERESIS], 50.0f);
    EXPECT_EQ(U::m_u8DecimalsTable[U::DB_HYSTERESIS], 1u);
    // The bounds are compared exactly, which holds as long as the table uses the same float
    // values; 0.1 and 99.9 have no exact binary form.
    EXPECT_EQ(U::m_f32ValMinTable[U::PERCENTILE], 0.1f);
    EXPECT_EQ(U::m_f32ValMaxTable[U::PERCENTILE], 99.9f);
    EXPECT_EQ(U::m_u8DecimalsTable[U::VOLT_SQUARE], 10u);
    EXPECT_EQ(U::m_eScaleMinTable[U::MILLISECONDS], CUnitScale::MILLI);
    EXPECT_EQ(U::m_eScaleMaxTable[U::BYTE], CUnitScale::TERA);
    EXPECT_EQ(U::m_eScaleMinTable[U::SECONDS], CUnitScale::NANO);
    EXPECT_EQ(U::m_eRemoteNumberFormatTable[U::VOLT], U::SCIENTIFIC);
    EXPECT_EQ(U::m_eRemoteNumberFormatTable[U::DBSPL], U::FIXED_POINT);
}

TEST(UnitSets, MembersUnitsNativeAndDefault)
{
    // One expected unit set. The position in units is the member number, so the order matters.
    struct SSet
    {
        const CDataTypeUnitSet& set;
        const char* pszClass;
        std::vector<U::Enum> units;
        // Need not be one of the offered units: the time set offers seconds but is native in
        // milliseconds.
        U::Enum eNative;
        // In these rows it equals the first unit, in line with the default member being 0.
        U::Enum eDefault;
    };
    const SSet aSets[] = {
        {UnitSetNone, "CUnitSetNone", {U::NONE}, U::NONE, U::NONE},
        {UnitSetLevel, "CUnitSetLevel", {U::DBV, U::DBU, U::VOLT, U::DBSPL}, U::DBV, U::DBV},
        {UnitSetLevelSpectrum, "CUnitSetLevelSpectrum", {U::DBSPL, U::DBU, U::DBV, U::VOLT}, U::VOLT_SQUARE, U::DBSPL},
        {UnitSetSpl, "CUnitSetSpl", {U::DBSPL, U::DB_HYSTERESIS}, U::VOLT_SQUARE, U::DBSPL},
        {UnitSetTime, "CUnitSetTime", {U::SECONDS}, U::MILLISECONDS, U::SECONDS},
        {UnitSetDb, "CUnitSetDb", {U::DB_RELATIVE}, U::RELATIVE_X1, U::DB_RELATIVE},
        {UnitSetProminence, "CUnitSetProminence", {U::DB_PENALTY}, U::DB_PROMINENCE, U::DB_PENALTY},
        {UnitSetPercentile, "CUnitSetPercentile", {U::PERCENTILE}, U::PERCENTILE, U::PERCENTILE},
        {UnitSetFrequency, "CUnitSetFrequency", {U::HERTZ}, U::HERTZ, U::HERTZ},
        {UnitSetSensitivity, "CUnitSetSensitivity", {U::VOLT_PER_PA}, U::VOLT_PER_PA, U::VOLT_PER_PA},
        {UnitSetCalibratorLevel, "CUnitSetCalibratorLevel", {U::DB_CALIBRATOR}, U::DB_RELATIVE, U::DB_CALIBRATOR},
        {UnitSetArea, "CUnitSetArea", {U::SQUARE_METER}, U::SQUARE_METER, U::SQUARE_METER},
        {UnitSetVolume, "CUnitSetVolume", {U::CUBIC_METER}, U::CUBIC_METER, U::CUBIC_METER},
        {UnitSetDBTrigger, "CUnitSetDBTrigger", {U::DB_TRIGGER}, U::NONE, U::DB_TRIGGER},
        {UnitSetAngleOfIncidence, "CUnitSetAngleOfIncidence", {U::DEGREE}, U::DEGREE, U::DEGREE},
        {UnitSetSti, "CUnitSetSti", {U::STI, U::CIS}, U::STI, U::STI},
        {UnitSetThd,
         "CUnitSetThd",
         {U::DB_RELATIVE, U::RELATIVE_X1, U::RELATIVE_PERCENT},
         U::DB_RELATIVE,
         U::DB_RELATIVE},
        {UnitSetTemperature,
         "CUnitSetTemperature",
         {U::DEG_CELSIUS, U::DEG_FAHRENHEIT},
         U::DEG_CELSIUS,
         U::DEG_CELSIUS},
        {UnitSetWindSpeed, "CUnitSetWindSpeed", {U::METER_PER_SECOND, U::MILES_PER_HOUR}, U::NONE, U::METER_PER_SECOND},
        {UnitSetWindDirection, "CUnitSetWindDirection", {U::DEGREE}, U::NONE, U::DEGREE},
        {UnitSetAirPressure, "CUnitSetAirPressure", {U::HECTO_PA}, U::NONE, U::HECTO_PA},
        {UnitSetRelHumidity, "CUnitSetRelHumidity", {U::RELATIVE_PERCENT}, U::NONE, U::RELATIVE_PERCENT},
        {UnitSetRainIntensity, "CUnitSetRainIntensity", {U::MM_PER_HOUR, U::IN_PER_HOUR}, U::NONE, U::MM_PER_HOUR},
        {UnitSetHailIntensity,
         "CUnitSetHailIntensity",
         {U::HITS_PER_SQR_CM_HOUR, U::HITS_PER_SQR_IN_HOUR},
         U::NONE,
         U::HITS_PER_SQR_CM_HOUR},
        {UnitSetRainScore, "CUnitSetRainScore", {U::NONE, U::SCORE_PER_SECOND}, U::NONE, U::NONE},
    };
    for (const SSet& s : aSets)
    {
        SCOPED_TRACE(s.pszClass);
        const unsigned n = static_cast<unsigned>(s.units.size());
        // Keeps the loop from indexing units by a count the set does not share; a mismatch ends
        // the test for the remaining sets too.
        ASSERT_EQ(s.set.getNumOfMembers(), n);
        for (unsigned m = 0; m < n; ++m)
        {
            EXPECT_EQ(s.set.getCurrentUnit(m), s.units[m]) << "member " << m;
            EXPECT_EQ(s.set.getEnumFromId(s.set.getIdFromEnum(m)), m);
            EXPECT_STREQ(s.set.getReportText(m), "");
            EXPECT_STREQ(s.set.getRemoteText(m), "");
            EXPECT_EQ(s.set.getDisableMaskA(m), 0u);
            EXPECT_EQ(s.set.getDisableMaskB(m), 0u);
        }
        EXPECT_EQ(s.set.getNativeUnit(), s.eNative);
        // getDefault gives a unit, while getDefaultValue below gives a member number.
        EXPECT_EQ(s.set.getDefault(), s.eDefault);
        EXPECT_EQ(s.set.getDefaultValue(), 0u);
        if (n == 1)
        {
            // An index past the set yields member 0's unit instead of an error, so a one-unit set
            // answers with that unit for 7 as well. The id conversions, in contrast, do report an
            // error.
            EXPECT_EQ(s.set.getCurrentUnit(7), s.units[0]);
            EXPECT_EQ(errorOf([&] { s.set.getEnumFromId(1u); }), std::string(s.pszClass) + ": Id > 1");
        }
        // The level set is recognised by its address, which works because the row refers to the
        // global object. It accepts five ids for four members.
        const unsigned numIds = &s.set == &UnitSetLevel ? 5 : n;
        EXPECT_EQ(errorOf([&] { s.set.getEnumFromId(numIds); }),
                  std::string(s.pszClass) + ": Id > " + std::to_string(numIds));
        EXPECT_EQ(errorOf([&] { s.set.getIdFromEnum(n); }),
                  std::string(s.pszClass) + ": EnumMember >= " + std::to_string(n));
    }
}

TEST(UnitSets, LevelSetHasAGapAtWireId3)
{
    // Member 3 is sent as 4. The unused id 3 is accepted and read as member 0, so it raises no
    // error, and the first refused id is 5.
    EXPECT_EQ(UnitSetLevel.getIdFromEnum(3u), 4u);
    EXPECT_EQ(UnitSetLevel.getEnumFromId(3u), 0u);
    EXPECT_EQ(UnitSetLevel.getEnumFromId(4u), 3u);
    // The full path of a received value: wire id 4 becomes member 3, and member 3 becomes dB SPL.
    EXPECT_EQ(UnitSetLevel.getCurrentUnit(UnitSetLevel.getEnumFromId(4u)), U::DBSPL);
    EXPECT_EQ(errorOf([] { UnitSetLevel.getEnumFromId(5u); }), "CUnitSetLevel: Id > 5");
    EXPECT_EQ(errorOf([] { UnitSetSpl.getEnumFromId(2u); }), "CUnitSetSpl: Id > 2");
    EXPECT_EQ(errorOf([] { UnitSetSpl.getIdFromEnum(2u); }), "CUnitSetSpl: EnumMember >= 2");

    // The hysteresis choice of the level set is a dB unit of its own range.
    const U::Enum eHysteresis = UnitSetSpl.getCurrentUnit(1);
    EXPECT_EQ(UnitSetSpl.getCurrentUnit(2), U::DBSPL);  // beyond the set: member 0's unit
    EXPECT_EQ(eHysteresis, U::DB_HYSTERESIS);
    // The chosen unit indexes the unit tables directly, so member 1 of this set ends up with the
    // upper limit 50.
    EXPECT_EQ(U::m_f32ValMaxTable[eHysteresis], 50.0f);
}
}  // namespace units_test
