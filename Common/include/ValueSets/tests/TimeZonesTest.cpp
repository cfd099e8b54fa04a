/*
 * Checks the time zone set, whose members carry a name and an offset in seconds. Offsets are
 * compared with what the names say for the fixed zones, and with range and step limits for the
 * whole list. Name order is tested as well, because other code and tests address zones by number
 * and an inserted zone shifts those behind it.
 */
#include "ValueSets/TimeZones.h"
#include "ValueSets/tests/ControlSelectionsFamilyCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace time_zones_test
{

using namespace Qor_Engine;
using zeltest::errorOf;

TEST(TimeZone, FamilyContractAndBounds)
{
    zeltest::expectFamilyContract({&TimeZone, "CTimeZone", 374, 374, 0});
    EXPECT_EQ(errorOf([] { TimeZone.getEnumFromId(374); }), "CTimeZone: Id > 374");
    EXPECT_EQ(errorOf([] { TimeZone.getIdFromEnum(374); }), "CTimeZone: EnumMember >= 374");
}

TEST(TimeZone, UtcIsTheZoneOfTheTimeZoneDefault)
{
    // The TIME_ZONE parameter starts at member 283.
    EXPECT_STREQ(TimeZone.getReportText(283), "UTC");
    EXPECT_EQ(CTimeZone::m_i32OffsetTable[283], 0);
    // Text, offset and enumerator must meet at the same number; a zone inserted before UTC breaks
    // this.
    EXPECT_EQ(static_cast<unsigned>(CTimeZone::ET_UTC), 283u);
}

// The fixed zones carry their offset in their name: "GMT+n" is n hours east.
TEST(TimeZone, FixedZonesHaveTheOffsetTheirNameGives)
{
    EXPECT_EQ(CTimeZone::m_i32OffsetTable[257], 3600);
    EXPECT_EQ(CTimeZone::m_i32OffsetTable[271], -3600);
    for (unsigned u = 256; u <= 283; ++u)
    {
        const std::string strText = TimeZone.getReportText(u);
        SCOPED_TRACE(strText);
        int32_t i32Expected = 0;
        // The length test keeps a bare "GMT" away from stoi, which throws on an empty string.
        // "GMT+1" leaves "+1", giving 3600. The sign is the everyday one, opposite to the
        // database's own Etc names.
        if (strText.size() > 3 && strText.compare(0, 3, "GMT") == 0)
            i32Expected = std::stoi(strText.substr(3)) * 3600;
        else
            ASSERT_TRUE(strText == "GMT" || strText == "UTC");
        EXPECT_EQ(CTimeZone::m_i32OffsetTable[u], i32Expected);
    }
}

TEST(TimeZone, OrderedByZoneDatabaseNameWithPlausibleOffsets)
{
    std::string strPrevious;
    std::set<std::string> aSeen;
    for (unsigned u = 0; u < CTimeZone::ENUM_N; ++u)
    {
        const std::string strText = TimeZone.getReportText(u);
        SCOPED_TRACE(strText);
        // The fixed zones are the Etc zones of the database.
        const std::string strDbName = strText.find('/') == std::string::npos ? "Etc/" + strText : strText;
        // Strict byte order, so "GMT+10" comes before "GMT+2" and plus before minus.
        EXPECT_LT(strPrevious, strDbName);
        EXPECT_TRUE(aSeen.insert(strDbName).second);
        strPrevious = strDbName;
        const int32_t i32Offset = CTimeZone::m_i32OffsetTable[u];
        // Offsets are whole quarter hours: Kathmandu's 5:45 is 20700 = 23 * 900.
        EXPECT_EQ(i32Offset % 900, 0);
        EXPECT_GE(i32Offset, -12 * 3600);
        EXPECT_LE(i32Offset, 14 * 3600);
    }
    EXPECT_STREQ(TimeZone.getReportText(22), "America/Argentina - Buenos Aires");
    EXPECT_EQ(static_cast<unsigned>(CTimeZone::AM_AR_BUENOS_AIRES), 22u);
    EXPECT_EQ(CTimeZone::m_i32OffsetTable[CTimeZone::AM_ST_JOHNS], -(3 * 3600 + 30 * 60));
    EXPECT_EQ(CTimeZone::m_i32OffsetTable[CTimeZone::AS_KATHMANDU], 5 * 3600 + 45 * 60);
    EXPECT_EQ(CTimeZone::m_i32OffsetTable[CTimeZone::PA_MARQUESAS], -(9 * 3600 + 30 * 60));
}
}  // namespace time_zones_test
